// Optimiser kit: size grid, tolerances, range and price files, candidate
// file writer and reader, choice of the cheapest record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "design/common/design.h"
#include "design/common/opti_kit.h"
#include "design/common/run_state.h"
#include "platform/fmt.h"
#include "tests/support/harness.h"

namespace {

// A message text as a death-test pattern: UTF-8, regex characters escaped.
std::string pattern(const char* gbk) {
    // Conversion comes first because the second byte of a GBK character can equal an ASCII one
    // such as '\' or '|'. In UTF-8 the bytes of a Chinese character are all 0x80 or above, so the
    // byte loop escapes real punctuation and leaves the characters whole.
    std::string u = h_utf8(gbk), out;
    for (char c : u) {
        if (std::strchr("()[]{}.*+?^$|\\", c)) out += '\\';
        out += c;
    }
    return out;
}

// Gives a test its own installation tree. The test writes files by host path under program, while
// the code under test reaches them through TFD_ROOT and the Windows-style install folder, so the
// two must name the same place.
class OptiKitFiles : public testing::Test {
protected:
    std::string root;
    std::string program;  // host folder of C:\TFD\program
    void SetUp() override {
        root = h_make_root(false);
        setenv("TFD_ROOT", root.c_str(), 1);
        // The reset clears fields of g_ctx, so the install folder is set after it.
        design_reset();
        std::strcpy(g_ctx.install_dir, "C:\\TFD\\");
        program = root + "/c/TFD/program";
        // The placeholder brings the program folder into being. The writer tests need it, since
        // opti_out_create ends the run when the folder is missing.
        h_write(program + "/.keep", "");
    }
    void TearDown() override { h_cleanup(root); }
};

}  // namespace

// ------------------------------------------------------------------ grid

TEST(OptiGrid, CountIncludesBothBoundsAndNothingBeyond) {
    // The step is 100 mm and both ends count: 800 to 1600 gives (1600 - 800) / 100 + 1 = 9. Equal
    // bounds give one value, and a range whose upper bound is below the lower gives none.
    struct Case {
        double lo_mm, hi_mm;
        long count;
    } cases[] = {
        {800, 1600, 9}, {1000, 1000, 1}, {300, 700, 5}, {1000, 2000, 11},
        {200, 300, 2},  {1000, 900, 0},  {0, 0, 1},     {1500, 4500, 31},
    };
    for (const Case& c : cases) {
        // The division leaves bounds that are not exact in binary. Truncating (0.7 - 0.3) / 0.1
        // gives 3, so without an allowance for rounding the 300-700 case would count four values,
        // not five.
        double lo = c.lo_mm / 1000.0, hi = c.hi_mm / 1000.0;
        EXPECT_EQ(opti_grid_count(lo, hi), c.count) << c.lo_mm << "-" << c.hi_mm;
    }
}

TEST(OptiGrid, EveryMillimetreRangeOnTheGridEndsExactlyAtItsUpperBound) {
    // Bounds as the range files give them (whole 100 mm, divided by 1000):
    // the last grid value is the upper bound to within rounding, never a
    // step short of it and never beyond it.
    for (int lo_mm = 0; lo_mm <= 5000; lo_mm += 100) {
        for (int hi_mm = lo_mm; hi_mm <= 6000; hi_mm += 100) {
            double lo = lo_mm / 1000.0, hi = hi_mm / 1000.0;
            long n = opti_grid_count(lo, hi);
            // ASSERT stops at the first bad pair; the loops cover 1836 of them, and EXPECT could
            // print a message for each.
            ASSERT_EQ(n, (hi_mm - lo_mm) / 100 + 1) << lo_mm << "-" << hi_mm;
            double last = opti_grid_value(lo, n - 1);
            ASSERT_NEAR(last, hi, 1e-9);
            ASSERT_FALSE(opti_exceeds(last, hi));
            // Grid values are indexed from 0, so index n is the first one past the range: for
            // 800-1600, n is 9, value 8 is 1.6 and value 9 is 1.7.
            ASSERT_TRUE(opti_exceeds(opti_grid_value(lo, n), hi));
        }
    }
}

TEST(OptiGrid, OffGridUpperBoundStopsBelowIt) {
    // 800-1650 mm: 0.8 ... 1.6 (nine values); 1.7 would exceed 1.65.
    EXPECT_EQ(opti_grid_count(0.8, 1.65), 9);
    EXPECT_DOUBLE_EQ(opti_grid_value(0.8, 8), 1.6);
}

TEST(OptiGrid, ExceedsAllowsOnlyRoundingAboveTheBound) {
    EXPECT_FALSE(opti_exceeds(1.6, 1.6));
    EXPECT_FALSE(opti_exceeds(0.8 + 8 * 0.1, 1.6));  // 1.6000000000000001
    // This line and the next bracket the allowance between 5e-7 and 2e-6, far above rounding noise
    // and far below the 0.1 step.
    EXPECT_FALSE(opti_exceeds(1.6 + 5e-7, 1.6));
    EXPECT_TRUE(opti_exceeds(1.6 + 2e-6, 1.6));
    EXPECT_TRUE(opti_exceeds(1.7, 1.6));
}

TEST(OptiGrid, CeilTenthKeepsGridValuesAndRoundsOthersUp) {
    struct Case {
        double h, up;
    } cases[] = {
        {0.1 + 0.2, 0.3},   // 0.30000000000000004 stays 0.3
        {0.7 * 3, 2.1},     // 2.0999999999999996 stays 2.1
        {1.2, 1.2},         {0.31, 0.4}, {0.3000011, 0.4},
        {0.0, 0.0},         {2.05, 2.1},
    };
    // A bare ceiling would turn 0.30000000000000004 into 0.4, a whole step too much. The allowance
    // must still be small enough that 0.3000011 goes up to 0.4.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(tol_ceil_tenth(c.h), c.up) << c.h;
}

TEST(OptiTolerance, ExactLimitsCountAsEqual) {
    // Values equal in exact arithmetic but a unit in the last place apart.
    EXPECT_TRUE(tol_equal(0.1 / 0.8, 0.125));
    EXPECT_TRUE(tol_equal(0.7 - 0.6, 0.1));
    // A plain < would be true here and would treat a value lying exactly on its limit as below it.
    EXPECT_FALSE(tol_less(0.7 - 0.6, 0.1));   // 0.09999999999999998
    EXPECT_TRUE(tol_less_equal(0.1 + 0.2, 0.3));
    EXPECT_FALSE(tol_greater(0.1 + 0.2, 0.3));
    EXPECT_TRUE(tol_greater_equal(0.7 - 0.6, 0.1));
    // Real differences still count.
    EXPECT_TRUE(tol_less(0.0999, 0.1));
    EXPECT_TRUE(tol_greater(0.1001, 0.1));
    EXPECT_TRUE(tol_equal(0.0, 0.0));
    // Near zero the allowance is smaller than 1e-12, so a tiny non-zero value does not pass for
    // zero.
    EXPECT_FALSE(tol_equal(0.0, 1e-12));
}

// ------------------------------------------------------- range and price

TEST_F(OptiKitFiles, RangesAreReadAsMillimetrePairs) {
    // The lines end in CR LF, which the reader has to accept as white space. Pair i of the file
    // goes to r[i], and 200 mm becomes 0.2.
    h_write(program + "/T_OptiRx.txt", "200 500\r\n300 800\r\n400 1000\r\n1000 4000\r\n1500 3500\r\n");
    OptiRange r[5];
    opti_read_ranges("T_OptiRx.txt", "基础优化设计", r, 5);
    EXPECT_DOUBLE_EQ(r[0].lo, 0.2);
    EXPECT_DOUBLE_EQ(r[0].hi, 0.5);
    EXPECT_DOUBLE_EQ(r[3].lo, 1.0);
    EXPECT_DOUBLE_EQ(r[3].hi, 4.0);
    EXPECT_DOUBLE_EQ(r[4].hi, 3.5);
}

TEST_F(OptiKitFiles, RangeFileFailuresNameTheFile) {
    OptiRange r[5];
    // EXPECT_EXIT runs the call in a child process, so the exit does not end this test, and the
    // pattern is matched against the child's stderr. The file has not been written yet, hence the
    // message about opening.
    EXPECT_EXIT(opti_read_ranges("T_OptiRx.txt", "基础优化设计", r, 5),
                testing::ExitedWithCode(1),
                "\\[" + h_utf8("基础优化设计") + "\\] info\n" +
                    pattern("不能打开数据文件(T_OptiRx.txt)!"));
    // Four lines where five are read: reported, not searched with zeros.
    h_write(program + "/T_OptiRx.txt", "200 500\n300 800\n400 1000\n1000 4000\n");
    EXPECT_EXIT(opti_read_ranges("T_OptiRx.txt", "基础优化设计", r, 5),
                testing::ExitedWithCode(1), pattern("数据文件(T_OptiRx.txt)有误或不完整!"));
    // The fourth line holds a letter O in 4O00. A malformed number gets the same message as a
    // short file.
    h_write(program + "/T_OptiRx.txt", "200 500\n300 800\n400 1000\n1000 4O00\n1500 3500\n");
    EXPECT_EXIT(opti_read_ranges("T_OptiRx.txt", "基础优化设计", r, 5),
                testing::ExitedWithCode(1), pattern("数据文件(T_OptiRx.txt)有误或不完整!"));
}

TEST_F(OptiKitFiles, PricesAreReadInOrder) {
    h_write(program + "/T_OptiPrice.txt", "650 47100 45 0.08\n");
    OptiPrices p;
    opti_read_price_file(&p);
    EXPECT_DOUBLE_EQ(p.concrete_price, 650);
    EXPECT_DOUBLE_EQ(p.steel_price, 47100);
    EXPECT_DOUBLE_EQ(p.earth_price, 45);
    EXPECT_DOUBLE_EQ(p.excavation_factor, 0.08);
}

TEST_F(OptiKitFiles, PriceFileFailures) {
    OptiPrices p;
    EXPECT_EXIT(opti_read_price_file(&p), testing::ExitedWithCode(1),
                "\\[" + h_utf8("基础设计程序") + "\\] info\n" + pattern("不能打开T_OptiPrice.txt"));
    // Three values where four are read: the run must end rather than go on with an excavation
    // factor that was never read.
    h_write(program + "/T_OptiPrice.txt", "650 47100 45\n");
    EXPECT_EXIT(opti_read_price_file(&p), testing::ExitedWithCode(1),
                pattern("数据文件(T_OptiPrice.txt)有误或不完整!"));
}

// ------------------------------------------------------ writer and reader

TEST_F(OptiKitFiles, WriterFormatsWithTiesAwayFromZeroAndReaderReadsItBack) {
    OptiOutFile out;
    opti_out_create(&out, "Optimize_Result.txt");
    opti_out_printf(&out, " %.lf\n", 2980.5);  // an exact tie: 2981, not 2980
    double w[3] = {0, 0.7, 0.0625};  // 0.0625 is a tie at three decimals
    // The list is taken from index 1, so w[0] is a filler and the 2 asks for w[1] and w[2]. The
    // expected text shows that the list ends with a newline of its own.
    opti_out_list(&out, " %6.3lf ", w, 2);
    opti_out_close(&out);
    EXPECT_EQ(h_read(program + "/Optimize_Result.txt"), " 2981\n  0.700   0.063 \n");

    OptiInFile in;
    ASSERT_TRUE(opti_in_open(&in, "Optimize_Result.txt"));
    double v[3];
    // The two values come from different lines: a record is a count of numbers, and line breaks do
    // not bound it. Unlike the list writer, the reader fills its array from index 0.
    EXPECT_TRUE(opti_in_values(&in, v, 2));
    EXPECT_DOUBLE_EQ(v[0], 2981);
    EXPECT_DOUBLE_EQ(v[1], 0.7);
    // One value left where two are asked: a record cut short is no record.
    EXPECT_FALSE(opti_in_values(&in, v, 2));
    // The short request has already used up the 0.063, so not even one value is left.
    EXPECT_FALSE(opti_in_values(&in, v, 1));
    opti_in_close(&in);
}

TEST_F(OptiKitFiles, FileThatCannotBeCreatedEndsTheRun) {
    OptiOutFile out;
    std::strcpy(g_ctx.install_dir, "C:\\NoSuchFolder\\");
    EXPECT_EXIT(opti_out_create(&out, "Optimize_Result.txt"), testing::ExitedWithCode(1),
                "\\[" + h_utf8("基础设计程序") + "\\] info\n" +
                    pattern("不能创建数据文件(Optimize_Result.txt)!"));
}

TEST_F(OptiKitFiles, WriteErrorIsReportedAtClose) {
    // /dev/full accepts the open and fails every write.
    OptiOutFile out;
    // opti_out_create is bypassed here, so the name that the error message quotes has to be filled
    // in by hand.
    std::strcpy(out.name, "OptiDat_GR.txt");
    out.file = fopen("/dev/full", "w");
    ASSERT_NE(out.file, nullptr);
    EXPECT_EXIT(
        {
            opti_out_printf(&out, " %.lf\n", 600.0);
            opti_out_close(&out);
        },
        testing::ExitedWithCode(1), pattern("写数据文件(OptiDat_GR.txt)出错!"));
    // The close above took place in the child process; the parent's stream is still open.
    fclose(out.file);
}

TEST_F(OptiKitFiles, TokenThatIsNotANumberIsReported) {
    h_write(program + "/Optimize_Result.txt", " 2981\n 1.2 x.5 3\n");
    OptiInFile in;
    ASSERT_TRUE(opti_in_open(&in, "Optimize_Result.txt"));
    double v[4];
    // A bad token ends the run, whereas reaching the end of the file merely returns false. A
    // caller can therefore take false as the end of the records.
    EXPECT_EXIT(opti_in_values(&in, v, 4), testing::ExitedWithCode(1),
                pattern("数据文件(Optimize_Result.txt)有误!"));
    opti_in_close(&in);
    // A missing file is reported by the return value here, while opti_read_ranges ends the run for
    // one.
    EXPECT_FALSE(opti_in_open(&in, "Middle_Result.txt"));
}

// Numbers read back are the doubles strtod gives, bit for bit: the
// records' own short decimals (read without strtod) and every other form
// (exponents, long digit strings, signs), across a file longer than one
// read block.
TEST_F(OptiKitFiles, ReaderGivesTheDoublesOfStrtod) {
    // The list has cases on both sides of 2^53, about 9.007e15: 999999999999999 is held exactly as
    // a double, 9999999999999999 is not.
    std::vector<std::string> tokens = {"0", "-0", "+0", "5494", "-5494", "0.036", "-0.036",
                                       "32.942", "1.", ".5", "-.5", "0.1", "0.3", "2.675",
                                       "999999999999999", "9999999999999999", "0.000000000000001",
                                       "123456789012.345", "1234567890123.456", "1e5", "2.5E-3",
                                       "-1.25e+2", "00000000000000000001", "3.14159265358927",
                                       "0.30000000000000004"};
    std::mt19937_64 rng(42);
    std::uniform_real_distribution<double> cost(0, 99999), qty(0, 999);
    char buf[64];
    for (int i = 0; i < 3000; ++i) {
        std::snprintf(buf, sizeof buf, i % 2 ? "%.0f" : "%.3f", i % 2 ? cost(rng) : qty(rng));
        tokens.push_back(buf);
        // Draws 0 to 16 decimals and values from -500 up to 499, so signs and long fractions are
        // mixed with the short forms above.
        std::snprintf(buf, sizeof buf, "%.*f", (int)(rng() % 17), qty(rng) - 500);
        tokens.push_back(buf);
    }
    std::string text;
    for (size_t i = 0; i < tokens.size(); ++i) text += (i % 3 ? " " : "\n ") + tokens[i];
    ASSERT_GT(text.size(), 8192u);
    h_write(program + "/Optimize_Result.txt", text + "\n");
    OptiInFile in;
    ASSERT_TRUE(opti_in_open(&in, "Optimize_Result.txt"));
    for (const std::string& t : tokens) {
        double v = 1.0;
        ASSERT_TRUE(opti_in_values(&in, &v, 1)) << t;
        const double expected = std::strtod(t.c_str(), nullptr);
        // Comparing bytes tells -0 from 0, which == would not, and shows a difference of one unit
        // in the last place.
        EXPECT_EQ(std::memcmp(&v, &expected, sizeof v), 0) << t;
    }
    double v;
    EXPECT_FALSE(opti_in_values(&in, &v, 1));
    opti_in_close(&in);
}

TEST_F(OptiKitFiles, NumbersThatAreNoNumbersAreReported) {
    // Several of these begin with a valid number: strtod would stop after "1.2" in "1.2.3" and
    // after "1" in "1-2". The token must be used up entirely to count.
    for (const char* bad : {"-", "+", ".", "1.2.3", "1e", "--1", "1-2", "e5"}) {
        h_write(program + "/Optimize_Result.txt", std::string(" 1 ") + bad + " 2\n");
        OptiInFile in;
        ASSERT_TRUE(opti_in_open(&in, "Optimize_Result.txt"));
        double v[3];
        EXPECT_EXIT(opti_in_values(&in, v, 3), testing::ExitedWithCode(1),
                    pattern("数据文件(Optimize_Result.txt)有误!"))
            << bad;
        opti_in_close(&in);
    }
}

// ------------------------------------------------------------------ choice

TEST(OptiBestChoice, StrictlyCheaperWinsAndTheFirstOfEqualCostsStays) {
    OptiBest b;
    opti_best_init(&b);
    // Trace: 5230 and 5120 are taken, the second 5120 ties and is refused, 5300 is dearer,
    // 5119.9999 wins at index 4, and the last 5120 loses to it.
    double costs[] = {5230, 5120, 5120, 5300, 5119.9999, 5120};
    bool took[6];
    for (int i = 0; i < 6; ++i) took[i] = opti_best_offer(&b, costs[i]);
    EXPECT_TRUE(took[0]);
    EXPECT_TRUE(took[1]);
    EXPECT_FALSE(took[2]);
    EXPECT_FALSE(took[3]);
    EXPECT_TRUE(took[4]);
    EXPECT_EQ(b.index, 4);
    // Refused offers are counted too, which keeps the index equal to the position in the order of
    // offering.
    EXPECT_EQ(b.count, 6);
}

TEST_F(OptiKitFiles, WriterGivesTheBytesOfTheEngineersRounding) {
    // Values of every kind the records hold, and exact ties: the writer's
    // output must equal fmt_snprintf's, line by line.
    const char* formats[] = {" %.lf\n", " %6.3lf %6.3lf  %6.3lf\n", " %6.3lf ", "%.2f|%5.1lf\n"};
    std::vector<double> values = {2.5, -2.5, 0.0625, 0.125, 1.25, 2980.5, 0.0, 1e-7, 123456.5};
    unsigned seed = 12345;
    for (int i = 0; i < 3000; ++i) {
        seed = seed * 1103515245u + 12345u;
        // The cast comes before the subtraction because seed is unsigned: 0 - 3 would wrap to a
        // huge exponent. The factor runs from 0.001 to 100000.
        double mag = std::pow(10.0, (int)(seed % 9) - 3);
        seed = seed * 1103515245u + 12345u;
        values.push_back(mag * (seed % 100000) / 997.0 * ((seed >> 16) % 2 ? 1 : -1));
        values.push_back(std::round(values.back() * 1000) / 1000 + 0.0005);  // near-ties
    }
    OptiOutFile out;
    opti_out_create(&out, "fmt_check.txt");
    std::string expect;
    char buf[256];
    // The 9 fixed and 6000 generated values make 2003 full triples. A value's place in its triple
    // decides its formats: 2.5 comes first and meets the whole-number format as a tie, 0.0625
    // comes third and ties at three decimals.
    for (size_t i = 0; i + 2 < values.size(); i += 3) {
        double a = values[i], b = values[i + 1], c = values[i + 2];
        opti_out_printf(&out, formats[0], a);
        fmt_snprintf(buf, sizeof buf, formats[0], a);
        expect += buf;
        opti_out_printf(&out, formats[1], a, b, c);
        fmt_snprintf(buf, sizeof buf, formats[1], a, b, c);
        expect += buf;
        opti_out_printf(&out, formats[2], b);
        fmt_snprintf(buf, sizeof buf, formats[2], b);
        expect += buf;
        opti_out_printf(&out, formats[3], c, a);
        fmt_snprintf(buf, sizeof buf, formats[3], c, a);
        expect += buf;
    }
    opti_out_close(&out);
    EXPECT_EQ(h_read(program + "/fmt_check.txt"), expect);
}
