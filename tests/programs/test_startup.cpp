// Design program start-up: path file, job name, type check, closing box.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/harness.h"

namespace {

const char* kStart = "铁塔基础优化设计软件";
const char* kDesign = "铁塔基础优化设计程序";

class Startup : public testing::Test {
protected:
    std::string root;
    void SetUp() override { root = h_make_root(true); }
    void TearDown() override { h_cleanup(root); }
    std::string host(const char* win) { return h_host(root, win); }
};

TEST_F(Startup, TypeMismatchMessagesFollowTheProgram) {
    ProgRun r = h_run(root, "slab_inclined_sunk_design", {"C:\\TFD\\jobs\\slab3.dat"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box(kDesign, "数据文件类型不对!"));
    r = h_run(root, "slab_inclined_design", {"C:\\TFD\\jobs\\slab31.dat"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box(kDesign, "数据文件类型不是斜插基础的!"));
    r = h_run(root, "slab_inclined_bolt_design", {"C:\\TFD\\jobs\\slab30.dat"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box(kDesign, "数据文件类型不对!"));
}

TEST_F(Startup, MissingPathFile) {
    std::string empty = h_make_root(false);
    ProgRun r = h_run(empty, "slab_inclined_design");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box(kStart, "不能打开c:\\Vekmar\\ZuliPath.txt文件!"));
    h_cleanup(empty);
}

TEST_F(Startup, MissingNameFileWhenTheCommandLineNamesNoJob) {
    std::remove(host("C:\\TFD\\program\\T_Name.txt").c_str());
    ProgRun r = h_run(root, "slab_inclined_design");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box(kStart, "不能打开T_Name.txt文件!"));
}

TEST_F(Startup, MissingJobFile) {
    ProgRun r = h_run(root, "slab_inclined_design", {"C:\\TFD\\jobs\\none.dat"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box(kDesign, "不能打开设计计算数据文件(*.dat)!"));
}

TEST_F(Startup, EmptyNameFileNamesNoJobFileToOpen) {
    // No word in T_Name.txt: the empty job name opens nothing (not even the
    // working folder).
    h_write(host("C:\\TFD\\program\\T_Name.txt"), "\r\n");
    ProgRun r = h_run(root, "slab_inclined_design");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box(kDesign, "不能打开设计计算数据文件(*.dat)!"));
}

TEST_F(Startup, NameFileGivesOnlyThePathBeforeTheFirstBlank) {
    h_write(host("C:\\TFD\\program\\T_Name.txt"), "C:\\TFD\\jobs\\slab30.dat further words\r\n");
    ProgRun r = h_run(root, "slab_inclined_design");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.err.find("[C:\\TFD\\jobs\\slab30.dat] info\n"), std::string::npos) << r.err;
}

TEST_F(Startup, OneCharacterCommandLineIsIgnored) {
    h_write(host("C:\\TFD\\program\\T_Name.txt"), "C:\\TFD\\jobs\\slab31.dat\n");
    ProgRun r = h_run(root, "slab_inclined_sunk_design", {"x"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.err.find("[C:\\TFD\\jobs\\slab31.dat] info\n"), std::string::npos) << r.err;
}

TEST_F(Startup, CommandLineWordsAreJoinedIntoOneName) {
    // "C:\TFD\my jobs\a.dat" comes as two arguments and is one name.
    h_write(host("C:\\TFD\\my jobs\\a.dat"), h_read(host("C:\\TFD\\jobs\\slab3.dat")));
    ProgRun r = h_run(root, "slab_inclined_design", {"C:\\TFD\\my", "jobs\\a.dat"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.err.find("[C:\\TFD\\my jobs\\a.dat] info\n"), std::string::npos) << r.err;
}

TEST_F(Startup, SunkAndBoltedJobsCloseWithTheirOwnTexts) {
    struct Case {
        const char* program;
        const char* job;
        const char* text;
    } cases[] = {
        {"slab_inclined_sunk_design", "C:\\TFD\\jobs\\slab31.dat", "板式斜柱(下沉)基础设计计算完成!"},
        {"slab_inclined_bolt_design", "C:\\TFD\\jobs\\slab32.dat", "板式斜柱(地拴)基础设计计算完成!"},
        {"slab_inclined_design", "C:\\TFD\\jobs\\slab3.dat", "板式斜柱基础设计计算完成!"},
    };
    for (const Case& c : cases) {
        ProgRun r = h_run(root, c.program, {c.job});
        EXPECT_EQ(r.exit_code, 0) << c.program << r.err;
        std::string closing = h_box(c.job, c.text);
        ASSERT_GE(r.err.size(), closing.size()) << r.err;
        EXPECT_EQ(r.err.substr(r.err.size() - closing.size()), closing) << c.program;
    }
}

TEST_F(Startup, PathFileWithoutLineEndKeepsItsBackslash) {
    // The folder written without a final line end loses nothing.
    h_write(host("c:\\Vekmar\\ZuliPath.txt"), "C:\\TFD\\");
    ProgRun r = h_run(root, "slab_inclined_design");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    // And with CR LF only the line end goes.
    h_write(host("c:\\Vekmar\\ZuliPath.txt"), "C:\\TFD\\\r\nsecond line\n");
    r = h_run(root, "slab_inclined_design");
    EXPECT_EQ(r.exit_code, 0) << r.err;
}

TEST_F(Startup, EmptyPathFileIsRejected) {
    h_write(host("c:\\Vekmar\\ZuliPath.txt"), "");
    ProgRun r = h_run(root, "slab_inclined_design", {"C:\\TFD\\jobs\\slab3.dat"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box(kStart, "c:\\Vekmar\\ZuliPath.txt文件中没有安装目录!"));
}

TEST_F(Startup, OverlongNamesAreRejected) {
    std::string long_job = "C:\\TFD\\jobs\\" + std::string(90, 'a') + ".dat";  // 106 characters
    ProgRun r = h_run(root, "slab_inclined_design", {long_job});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find(h_utf8("作业名过长")), std::string::npos) << r.err;

    h_write(host("C:\\TFD\\program\\T_Name.txt"), long_job + "\n");
    r = h_run(root, "slab_inclined_design");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find(h_utf8("作业名过长")), std::string::npos) << r.err;

    h_write(host("c:\\Vekmar\\ZuliPath.txt"), "C:\\" + std::string(120, 'd') + "\\\n");
    r = h_run(root, "slab_inclined_design", {"C:\\TFD\\jobs\\slab3.dat"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find(h_utf8("安装目录名过长")), std::string::npos) << r.err;
}

TEST_F(Startup, JobNameWithoutExtensionIsRejected) {
    h_write(host("C:\\TFD\\jobs\\slab3"), h_read(host("C:\\TFD\\jobs\\slab3.dat")));
    ProgRun r = h_run(root, "slab_inclined_design", {"C:\\TFD\\jobs\\slab3"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find(h_utf8("没有4个字符的扩展名")), std::string::npos) << r.err;
}

}  // namespace
