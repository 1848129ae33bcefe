// Outputs written whole or not at all, read-only outputs, temporary files
// removed at exit and on signals, the formatter's refusal of numbers that
// are not finite, and the plausible-range tables.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "design/common/design.h"
#include "design/slab/checks.h"
#include "platform/fmt.h"
#include "platform/outfile.h"
#include "platform/plat.h"
#include "platform/ranges.h"
#include "tests/support/harness.h"

namespace {

class OutputSafety : public testing::Test {
protected:
    void SetUp() override {
        root_ = h_make_root(false);
        setenv("TFD_ROOT", root_.c_str(), 1);
        h_write(root_ + "/c/out/keep.txt", "previous\n");
    }
    void TearDown() override {
        h_shell("chmod -R u+w '" + root_ + "'");
        h_cleanup(root_);
    }
    std::string host(const char* rel) { return root_ + "/c/out/" + rel; }
    std::string root_;
};

TEST_F(OutputSafety, CommitReplacesThePreviousFileAndLeavesNoTemporary) {
    OutFile o;
    ASSERT_TRUE(outfile_open(&o, "C:\\out\\keep.txt"));
    fmt_fprintf(o.file, "new %d\n", 2);
    EXPECT_EQ(h_read(host("keep.txt")), "previous\n");  // untouched until complete
    EXPECT_TRUE(h_exists(host("keep.txt.tmp")));
    EXPECT_TRUE(outfile_commit(&o));
    EXPECT_EQ(h_read(host("keep.txt")), "new 2\n");
    EXPECT_FALSE(h_exists(host("keep.txt.tmp")));
}

TEST_F(OutputSafety, DiscardKeepsThePreviousFile) {
    OutFile o;
    ASSERT_TRUE(outfile_open(&o, "C:\\out\\keep.txt"));
    fmt_fprintf(o.file, "half");
    outfile_discard(&o);
    EXPECT_EQ(h_read(host("keep.txt")), "previous\n");
    EXPECT_FALSE(h_exists(host("keep.txt.tmp")));
}

// A run that ends with an error half-way: the exit removes the temporary
// file and the previous output stands.
TEST_F(OutputSafety, FatalEndHalfWayKeepsThePreviousFile) {
    EXPECT_EXIT(
        {
            OutFile o;
            if (!outfile_open(&o, "C:\\out\\keep.txt")) std::exit(3);
            fmt_fprintf(o.file, "half");
            std::fflush(o.file);
            plat_fatal("stop", "test");
        },
        testing::ExitedWithCode(1), "stop");
    EXPECT_EQ(h_read(host("keep.txt")), "previous\n");
    EXPECT_FALSE(h_exists(host("keep.txt.tmp")));
}

void write_whole(const char* path, const char* text) {
    OutFile o;
    if (!outfile_open(&o, path)) std::exit(3);
    fmt_fprintf(o.file, "%s", text);
    if (!outfile_commit(&o)) std::exit(4);
}

// A run that defers its renames replaces its outputs together at its end:
// refused after one output is complete, it keeps every previous one.
TEST_F(OutputSafety, DeferredRenamesWaitForTheEndOfTheRun) {
    h_write(host("b.txt"), "previous b\n");
    EXPECT_EXIT(
        {
            outfile_defer_renames();
            OutFile a;
            OutFile b;
            if (!outfile_open(&a, "C:\\out\\keep.txt")) std::exit(3);
            fmt_fprintf(a.file, "new a\n");
            if (!outfile_commit(&a)) std::exit(4);
            if (outfile_read_name("C:\\out\\KEEP.txt") != a.temp_path) std::exit(5);
            if (!outfile_open(&b, "C:\\out\\b.txt")) std::exit(6);
            plat_fatal("refused", "test");
        },
        testing::ExitedWithCode(1), "refused");
    EXPECT_EQ(h_read(host("keep.txt")), "previous\n");
    EXPECT_EQ(h_read(host("b.txt")), "previous b\n");
    EXPECT_FALSE(h_exists(host("keep.txt.tmp")));
    EXPECT_FALSE(h_exists(host("b.txt.tmp")));

    EXPECT_EXIT(
        {
            outfile_defer_renames();
            // Written twice: the later file stands.
            write_whole("C:\\out\\keep.txt", "first\n");
            write_whole("C:\\out\\keep.txt", "second\n");
            std::string failed;
            std::exit(outfile_finish_run(&failed) ? 0 : 7);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(h_read(host("keep.txt")), "second\n");
    EXPECT_FALSE(h_exists(host("keep.txt.tmp")));
}

// The read-only attribute binds every user: judged by the write bits, so a
// test run as root sees it too.
TEST_F(OutputSafety, ReadOnlyOutputIsRefusedNotReplaced) {
    ASSERT_EQ(chmod(host("keep.txt").c_str(), 0444), 0);
    EXPECT_TRUE(plat_file_read_only("C:\\out\\keep.txt"));
    OutFile o;
    EXPECT_FALSE(outfile_open(&o, "C:\\out\\keep.txt"));
    EXPECT_FALSE(h_exists(host("keep.txt.tmp")));
    EXPECT_EQ(plat_fopen("C:\\out\\keep.txt", "w"), nullptr);
    EXPECT_EQ(plat_fopen("C:\\out\\keep.txt", "a"), nullptr);
    FILE* r = plat_fopen("C:\\out\\keep.txt", "r");  // reading is not writing
    ASSERT_NE(r, nullptr);
    std::fclose(r);
    EXPECT_EQ(h_read(host("keep.txt")), "previous\n");
}

TEST_F(OutputSafety, WritableAndMissingFilesAreNotReadOnly) {
    EXPECT_FALSE(plat_file_read_only("C:\\out\\keep.txt"));
    EXPECT_FALSE(plat_file_read_only("C:\\out\\none.txt"));
    ASSERT_EQ(chmod(host("keep.txt").c_str(), 0464), 0);  // group may write
    EXPECT_FALSE(plat_file_read_only("C:\\out\\keep.txt"));
}

TEST_F(OutputSafety, FolderInPlaceOfTheOutputIsRefused) {
    h_write(host("dir.txt/x"), "");
    OutFile o;
    EXPECT_FALSE(outfile_open(&o, "C:\\out\\dir.txt"));
    EXPECT_FALSE(h_exists(host("dir.txt.tmp")));
}

// SIGINT, SIGTERM and SIGHUP: the handler unlinks the registered names and
// the signal then ends the process as it would have.
TEST_F(OutputSafety, SignalRemovesRegisteredTemporaryFiles) {
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        pid_t pid = fork();
        if (pid == 0) {
            OutFile o;
            if (!outfile_open(&o, "C:\\out\\keep.txt")) _exit(3);
            fmt_fprintf(o.file, "half");
            std::fflush(o.file);
            raise(sig);
            _exit(4);
        }
        int st = 0;
        ASSERT_EQ(waitpid(pid, &st, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(st)) << "signal " << sig;
        EXPECT_EQ(WTERMSIG(st), sig);
        EXPECT_FALSE(h_exists(host("keep.txt.tmp"))) << "signal " << sig;
        EXPECT_EQ(h_read(host("keep.txt")), "previous\n");
    }
}

TEST_F(OutputSafety, UnregisteredNamesStayAtExit) {
    EXPECT_EXIT(
        {
            plat_temp_register("C:\\out\\keep.txt");
            plat_temp_unregister("C:\\out\\keep.txt");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_TRUE(h_exists(host("keep.txt")));
}

// ---- numbers that are not finite ------------------------------------------

struct TokenCase {
    const char* text;
    bool nonfinite;
};

class NonFiniteToken : public testing::TestWithParam<TokenCase> {};

TEST_P(NonFiniteToken, IsFoundAsANumberNotInsideAWord) {
    const TokenCase& c = GetParam();
    std::string s = c.text;
    EXPECT_EQ(fmt_has_nonfinite(s.data(), s.size()), c.nonfinite) << '"' << c.text << '"';
}

// What printf writes for NaN and infinity ("nan", "-nan", "inf", "-inf", and
// in capitals for %F/%E/%G), against words that hold the letters.
INSTANTIATE_TEST_SUITE_P(
    Table, NonFiniteToken,
    testing::Values(TokenCase{"nan", true}, TokenCase{"-nan", true}, TokenCase{"  inf mm", true},
                    TokenCase{"τ= -nan MPa", true}, TokenCase{"( 275.00 kN < inf kN )", true},
                    TokenCase{"-INF", true}, TokenCase{"NAN\n", true}, TokenCase{"x=inf,", true},
                    TokenCase{"information", false}, TokenCase{"finance", false},
                    TokenCase{"banana", false}, TokenCase{"T_nan", false},
                    TokenCase{"1.5e+308", false}, TokenCase{"", false}, TokenCase{"in", false}));

TEST_F(OutputSafety, FormatterRefusesNonFiniteNumbersNamingTheFile) {
    fmt_set_refusal_caption("test");
    EXPECT_EXIT(
        {
            FILE* f = plat_fopen("C:\\out\\report.res", "w");
            fmt_fprintf(f, "%8.2lf kN\n", std::nan(""));
            std::exit(0);
        },
        testing::ExitedWithCode(1), "C:\\\\out\\\\report.res");
    // Nothing of the refused line reached the file.
    EXPECT_EQ(h_read(host("report.res")), "");
    EXPECT_EXIT(
        {
            FILE* f = plat_fopen("C:\\out\\list.txt", "w");
            (void)f;
            std::string s = fmt_string("%f", -INFINITY);
            std::exit(0);
        },
        testing::ExitedWithCode(1), "list.txt");
    EXPECT_EXIT(
        {
            OutFile o;
            if (!outfile_open(&o, "C:\\out\\sheet.dxf")) std::exit(3);
            fmt_fprintf(o.file, "%f\n", std::nan(""));
            std::exit(0);
        },
        testing::ExitedWithCode(1), "sheet\\.dxf\\)");
    EXPECT_FALSE(h_exists(host("sheet.dxf.tmp")));
    EXPECT_EXIT(
        {
            char buf[32];
            fmt_snprintf(buf, sizeof buf, "%g", INFINITY);
            std::exit(0);
        },
        testing::ExitedWithCode(1), "");
}

TEST(FormatterFinite, LargeFiniteNumbersAndWordsPass) {
    EXPECT_EQ(fmt_string("%.0f", 1e20), "100000000000000000000");
    EXPECT_EQ(fmt_string("%s %g", "information", 1.5e308), "information 1.5e+308");
}

// ---- plausible ranges -------------------------------------------------------

TEST(Ranges, FirstValueOutsideIsFound) {
    double a = 5, b = 0, arr[4] = {1, 2, 300, 4}, count = 2.5;
    long w = 7;
    int k = -1;
    const RangeRow rows[] = {
        range_real("a", 1, 10, &a),
        range_real("b", 1, 10, &b, true),  // 0 stands: chosen by the program
        range_whole("w", 0, 19, &w),
        range_array("arr", 0, 100, arr, &count, 4),  // 2.5 stands for three elements
        range_int("k", 0, 5, &k),
    };
    RangeFault f = range_find(rows, 4);
    ASSERT_NE(f.row, nullptr);
    EXPECT_STREQ(f.row->what, "arr");
    EXPECT_EQ(f.index, 3);
    EXPECT_EQ(f.value, 300);
    count = 2.0;  // the third element is not read
    EXPECT_EQ(range_find(rows, 4).row, nullptr);
    f = range_find(rows, 5);
    ASSERT_NE(f.row, nullptr);
    EXPECT_STREQ(f.row->what, "k");
}

TEST(Ranges, BoundsAreIncludedAndTinyDivisorsAreNot) {
    double v = 10, tiny = 1e-320;
    const RangeRow at_bound = range_real("v", 1, 10, &v);
    EXPECT_EQ(range_find(&at_bound, 1).row, nullptr);
    const RangeRow small = range_real("d", 10, 200, &tiny, true);
    EXPECT_NE(range_find(&small, 1).row, nullptr);
}

TEST(Ranges, MessageNamesFileValueAndRange) {
    double v = 1e20;
    const RangeRow row = range_real("上拔水平力Tx", -1e5, 1e5, &v);
    RangeFault f = range_find(&row, 1);
    EXPECT_EQ(h_utf8(range_message("设计计算数据文件C:\\a.dat", f)),
              h_utf8("设计计算数据文件C:\\a.dat中上拔水平力Tx = 1e+20超出合理范围-100000～100000!"));
    double arr[2] = {1, -5}, n = 2;
    const RangeRow ar = range_array("台阶宽", 0, 1e5, arr, &n, 2);
    EXPECT_EQ(h_utf8(range_message("F", range_find(&ar, 1))),
              h_utf8("F中台阶宽[2] = -5超出合理范围0～100000!"));
}

// A divisor test asks for a quotient that stays finite: a subnormal value
// is positive, but a length divided by it is infinite.
TEST(DivisorTest, SubnormalAndNonFiniteDivisorsAreRefused) {
    std::strcpy(g_ctx.job_name, "C:\\TFD\\jobs\\j.dat");
    check_require_positive(1e-3, "d");
    check_require_positive(DBL_MIN, "d");
    EXPECT_EXIT(check_require_positive(1e-320, "d"), testing::ExitedWithCode(1),
                "j.dat.*d = 9.99989e-321");
    EXPECT_EXIT(check_require_positive(INFINITY, "d"), testing::ExitedWithCode(1), "j.dat");
    EXPECT_EXIT(check_require_positive(0.0, "d"), testing::ExitedWithCode(1), "d = 0");
}

}  // namespace
