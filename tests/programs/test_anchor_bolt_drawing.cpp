// The anchor-bolt drawing program run whole on anchor-bolt data files
// B_<job> in a copy of the sample installation.
//
// Where the expected values come from:
// - The sample B_draw_slab.cad holds the M36 row of the sample
//   D_bolt_cad.txt as the bolt selection writes it for the slab job (grade
//   35, table length kept): rod 1350 long, 200 projecting, 10.79 kg written
//   "10.8"; nuts 0.78 kg "0.8"; washer 100 square, 18 thick, 1.24 kg "1.2".
//   A 36 mm bolt has three rows: designation length (1350 - 200 - 6.25 x 36)
//   / 10 = 92.5, whole part 92, so "M36-92"; set weight 10.8 + 0.8 + 1.2 =
//   12.8 kg.
// - The M42 file holds the M42 row (grade 45): (1500 - 230) / 10 = 127, no
//   hook reduction with anchor bars; 16.3 + 1.2 + 2.0 + 3.7 = 23.2 kg.
// - The M30 file with ControlSettings.large_bolt_detail 1 holds the M30 row
//   (grade 40, printed "(235)"): (1150 - 170) / 10 = 98; 6.4 + 0.5 + 0.9 +
//   1.9 = 9.7 kg.
// - Positions: the table's upper right corner is (215, 302), so the rows
//   start at (145, 284): row k has its base line at 284 - 6k + 1 (279, 273,
//   267, 261), names at x 157, numbers at 149, lengths right-aligned on 187,
//   counts on 197, weights on 212; the total at (185, 254), height 3.  A
//   right-aligned TEXT is written with its first point n x h to the left of
//   the alignment point (n the character count).
// - The summary box of the anchor-bolt sheet is the one bolt line with the
//   set weight, not divided by the foundation count; its caption is the job
//   path.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/fmt.h"
#include "tests/programs/test_drawing_support.h"
#include "tests/support/harness.h"

namespace {

using namespace drawing_test;

const char* const CAPTION = "地栓基础绘图程序";
const std::string JOB_DIR = "C:\\TFD\\jobs\\";

std::string num(double v) { return fmt_string("%f", v); }

// A left-aligned TEXT at angle 0 (width factor 0.75).
std::string text_left(double x, double y, double h, const std::string& t) {
    return "  0\nTEXT\n  8\n0\n 10\n" + num(x) + "\n 20\n" + num(y) + "\n 40\n" + num(h) +
           "\n 41\n0.750000\n  1\n" + t + "\n 50\n0.000000\n";
}

// A right-aligned TEXT at angle 0 ending at x.
std::string text_right(double x, double y, double h, const std::string& t) {
    return "  0\nTEXT\n  8\n0\n 10\n" + num(x - t.size() * h) + "\n 20\n" + num(y) + "\n 40\n" +
           num(h) + "\n  1\n" + t + "\n 50\n0.000000\n 72\n      2\n 11\n" + num(x) + "\n 21\n" +
           num(y) + "\n";
}

struct SheetRun {
    std::string root;
    ProgRun result;
    std::string dxf_host;
};

// Runs the program on the B_ file `name` in the jobs folder, written first
// when bytes is given; control replaces D_Control.txt when given.
SheetRun run(const std::string& name, const std::string* bytes, const char* control = nullptr) {
    SheetRun r;
    r.root = h_make_root();
    const std::string job = JOB_DIR + name;
    if (bytes) h_write(h_host(r.root, job), *bytes);
    if (control) h_write(h_host(r.root, "C:\\TFD\\program\\D_Control.txt"), control);
    h_write(h_host(r.root, "C:\\TFD\\program\\T_Name.txt"), job + "\n");
    r.result = h_run(r.root, "anchor_bolt_drawing");
    r.dxf_host = h_host(r.root, job.substr(0, job.size() - 3) + "dxf");
    return r;
}

struct DrawnCase {
    const char* label;
    std::string name;
    std::string bytes;             // empty: the sample file
    const char* control;           // null: the sample D_Control.txt
    std::string summary;           // GBK
    std::vector<std::string> entities;   // exact TEXT entities (GBK)
};

void PrintTo(const DrawnCase& c, std::ostream* os) { *os << c.label; }

std::vector<DrawnCase> drawn_cases() {
    return {
        {"sample_M36_three_rows", "B_draw_slab.cad", "", nullptr, "  地脚螺栓(kg): 12.8\n",
         {text_left(168, 294, 5, "材 料 表"), text_left(205, 294, 2, "(35)"),
          text_left(149, 279, 3, "1"), text_left(149, 267, 3, "3"),
          text_left(157, 279, 2.5, "M36-92"), text_left(157, 273, 2.5, "螺帽 M36"),
          text_left(157, 267, 2.0, "垫片 -18x100"), text_right(187, 279, 2.0, "1350"),
          text_right(197, 273, 2.0, "2"), text_right(187, 267, 2.0, "100"),
          text_right(212, 279, 2.0, "10.8"), text_right(212, 273, 2.0, "0.8"),
          text_right(212, 267, 2.0, "1.2"), text_left(148, 254, 4, "合计"),
          text_left(185, 254, 3, "12.8")}},
        {"M42_four_rows", "B_m42.cad",
         "8 45\n42 1500 230 210 16.3\n71.3 65 34 1.2\n120 20 45 2.0\n20 500 60 100 3.7\n",
         nullptr, "  地脚螺栓(kg): 23.2\n",
         {text_left(205, 294, 2, "(45)"), text_left(149, 261, 3, "4"),
          text_left(157, 279, 2.5, "M42-127"), text_left(157, 261, 2.5, "%%c20"),
          text_right(187, 279, 2.5, "1500"), text_right(187, 261, 2.5, "500"),
          text_right(197, 261, 2.5, "3"), text_right(212, 261, 2.5, "3.7"),
          text_left(185, 254, 3, "23.2")}},
        {"M30_large_detail_set", "B_m30.cad",
         "8 40\n30 1150 170 150 6.4\n50.9 46 25.6 0.5\n90 16 33 0.9\n16 400 50 80 1.9\n",
         "1 1 0 2 0 0 1\n0 1 45\n1 1 1\n", "  地脚螺栓(kg): 9.7\n",
         {text_left(205, 294, 2, "(235)"), text_left(157, 279, 2.5, "M30-98"),
          text_left(157, 261, 2.5, "%%c16"), text_right(212, 279, 2.5, "6.4"),
          text_left(185, 254, 3, "9.7")}},
    };
}

class AnchorBoltDrawn : public ::testing::TestWithParam<DrawnCase> {};

TEST_P(AnchorBoltDrawn, DrawsTableAndDetailAndShowsSetWeight) {
    const DrawnCase& c = GetParam();
    SheetRun r = run(c.name, c.bytes.empty() ? nullptr : &c.bytes, c.control);
    EXPECT_EQ(r.result.exit_code, 0) << r.result.err;
    EXPECT_EQ(r.result.err, h_box(JOB_DIR + c.name, c.summary));
    ASSERT_TRUE(h_exists(r.dxf_host));
    const std::string dxf = h_read(r.dxf_host);
    EXPECT_EQ(dxf.rfind("  0\nSECTION\n  2\nHEADER\n", 0), 0u);
    EXPECT_NE(dxf.find("  9\n$LIMMAX\n 10\n600.000000\n 20\n450.000000\n"), std::string::npos);
    for (const std::string& e : c.entities)
        EXPECT_NE(dxf.find(e), std::string::npos) << h_utf8(e);
    // Nothing beyond the drawing: no temporary file left.
    EXPECT_FALSE(h_exists(r.dxf_host + ".tmp"));
    ProgRun audit = audit_dxf(r.dxf_host);
    EXPECT_EQ(audit.exit_code, 0) << audit.out << audit.err;
    h_cleanup(r.root);
}

INSTANTIATE_TEST_SUITE_P(Sheets, AnchorBoltDrawn, ::testing::ValuesIn(drawn_cases()),
                         [](const ::testing::TestParamInfo<DrawnCase>& i) {
                             return std::string(i.param.label);
                         });

// A three-row table has no fourth row number nor anchor-bar text.
TEST(AnchorBoltDrawing, ThreeRowTableLeavesFourthRowEmpty) {
    SheetRun r = run("B_draw_slab.cad", nullptr);
    ASSERT_EQ(r.result.exit_code, 0) << r.result.err;
    const std::string dxf = h_read(r.dxf_host);
    EXPECT_EQ(dxf.find(" 20\n261.000000\n 40\n3.000000\n"), std::string::npos);
    EXPECT_EQ(dxf.find(" 21\n261.000000\n"), std::string::npos);
    h_cleanup(r.root);
}

struct FailCase {
    const char* label;
    const char* name;
    const char* bytes;   // null: no file
    std::string text;    // GBK message
};

void PrintTo(const FailCase& c, std::ostream* os) { *os << c.label; }

std::vector<FailCase> fail_cases() {
    const std::string bad = "地脚螺栓数据文件" + JOB_DIR;
    return {
        {"missing_file", "B_none.cad", nullptr, "不能打开绘图数据文件!"},
        {"kind_9", "B_k9.cad", "9 35\n36 1350 200 180 10.8\n60.8 55 31 0.8\n100 18 39 1.2\n0 0 0 0 0.0\n",
         "数据文件不是地栓的!"},
        // A foundation drawing data file named by mistake.
        {"drawing_data_file", "B_cad.cad", "TYPE\n 2 1\nDESI\n", "数据文件不是地栓的!"},
        {"empty_file", "B_empty.cad", "", bad + "B_empty.cad数据有误!"},
        {"grade_missing", "B_grade.cad", "8\n", bad + "B_grade.cad数据有误!"},
        {"truncated_line_5", "B_short.cad", "8 35\n36 1350 200 180 10.8\n60.8 55 31 0.8\n100 18 39 1.2\n",
         bad + "B_short.cad数据有误!"},
        {"value_not_a_number", "B_bad.cad",
         "8 35\n36 1350 200 180 1O.8\n60.8 55 31 0.8\n100 18 39 1.2\n0 0 0 0 0.0\n",
         bad + "B_bad.cad数据有误!"},
        {"grade_not_a_number", "B_gr.cad",
         "8 Q235\n36 1350 200 180 10.8\n60.8 55 31 0.8\n100 18 39 1.2\n0 0 0 0 0.0\n",
         bad + "B_gr.cad数据有误!"},
    };
}

class AnchorBoltRefused : public ::testing::TestWithParam<FailCase> {};

TEST_P(AnchorBoltRefused, ReportsAndWritesNoDrawing) {
    const FailCase& c = GetParam();
    std::string bytes = c.bytes ? c.bytes : "";
    SheetRun r = run(c.name, c.bytes ? &bytes : nullptr);
    EXPECT_EQ(r.result.exit_code, 1);
    EXPECT_EQ(r.result.err, h_box(CAPTION, c.text));
    EXPECT_FALSE(h_exists(r.dxf_host));
    EXPECT_FALSE(h_exists(r.dxf_host + ".tmp"));
    h_cleanup(r.root);
}

INSTANTIATE_TEST_SUITE_P(Files, AnchorBoltRefused, ::testing::ValuesIn(fail_cases()),
                         [](const ::testing::TestParamInfo<FailCase>& i) {
                             return std::string(i.param.label);
                         });

}  // namespace
