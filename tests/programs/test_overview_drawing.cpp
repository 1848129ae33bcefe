// The overview drawing program run whole on a list of summary files in a
// copy of the sample installation.
//
// Where the expected values come from: the messages are the program's texts
// and captions; the drawn numbers are worked out by hand from the sample
// summary files sample/c/TFD/jobs/L_draw_slab.cad (kind 201: column 600 x
// 1500, exposure 200, steps 650/300 wide and 300/200 high) and
// L_draw_dug.cad (kind 301: column 800 x 1200, exposure 200, cylinder 1000,
// base 1500, heights 1800/600/300):
//   slab base width 600 + 2 (650 + 300) = 2500, depth below ground
//   1500 - 200 + 300 + 200 = 1800, steel 124.6 + 398.2 = 522.8 kg, concrete
//   2.87 + 0.73 = 3.60 m3 shown "3.6";
//   dug depth below ground 1200 - 200 + 1800 + 600 + 300 = 3700, steel
//   78.4 + 356.9 = 435.3 kg, concrete 3.46 shown "3.5".
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/dxf_check.h"
#include "tests/support/harness.h"

namespace {

const char* const LIST = "C:\\TFD\\jobs\\overview.txt";
const char* const START = "铁塔基础绘图程序";
const char* const ENTRY = "一览图绘图程序";

struct OverviewRun {
    std::string root;
    ProgRun r;
};

// Writes the list (and any extra files, host path relative to jobs/) and runs.
OverviewRun run_list(const std::string& list_bytes,
             const std::vector<std::pair<std::string, std::string>>& files = {}) {
    OverviewRun out;
    out.root = h_make_root();
    h_write(h_host(out.root, "C:\\TFD\\program\\T_Name.txt"), std::string(LIST) + "\n");
    if (!list_bytes.empty())
        h_write(h_host(out.root, LIST), list_bytes);
    else
        std::remove(h_host(out.root, LIST).c_str());   // the sample list is not there
    for (const auto& f : files) h_write(out.root + "/c/TFD/jobs/" + f.first, f.second);
    out.r = h_run(out.root, "overview_drawing");
    return out;
}

std::string dxf_of(const OverviewRun& run) { return h_host(run.root, "C:\\TFD\\jobs\\overview.dxf"); }

const std::string SLAB_LINE = "C:\\TFD\\jobs\\L_draw_slab.cad\n";
const std::string DUG_LINE = "C:\\TFD\\jobs\\L_draw_dug.cad\n";

TEST(OverviewDrawing, SampleListIsDrawnAndAuditsClean) {
    OverviewRun run;
    run.root = h_make_root();
    h_write(h_host(run.root, "C:\\TFD\\program\\T_Name.txt"), std::string(LIST) + "\n");
    run.r = h_run(run.root, "overview_drawing");
    EXPECT_EQ(run.r.exit_code, 0) << run.r.err;
    EXPECT_EQ(run.r.err, h_box(LIST, "一览图图形生成成功!"));
    DxfAuditOptions opt;
    opt.texts = {"draw_slab", "draw_dug", "1 : 50", "2500", "1800", "3700", "522.8", "435.3",
                 "3.6",       "3.5",      "底脚螺栓", "其它钢材", "C25",  "C10",  "50"};
    for (auto& t : opt.texts) t = h_utf8(t);
    DxfAudit a = dxf_audit(dxf_of(run));
    EXPECT_TRUE(a.passed) << a.output;
    DxfAudit t = dxf_audit(dxf_of(run), opt);
    EXPECT_TRUE(t.passed) << t.output;
    h_cleanup(run.root);
}

TEST(OverviewDrawing, ExtraBlanksCrLfAndAnEntryOfAnotherKind) {
    // Kind 501 is read up to line 2 and leaves its cell empty; the dug entry
    // after it is still drawn.  The line ends are CR LF.
    std::string other = "81 501 50 1  bolt\r\n100 200 300 0\r\n";
    OverviewRun run = run_list("  2   3  130   150  \r\nC:\\TFD\\jobs\\L_bolt.cad\r\n" +
                           DUG_LINE.substr(0, DUG_LINE.size() - 1) + "\r\n",
                       {{"L_bolt.cad", other}});
    EXPECT_EQ(run.r.exit_code, 0) << run.r.err;
    DxfAuditOptions opt;
    opt.texts = {"draw_dug", "3700"};
    DxfAudit a = dxf_audit(dxf_of(run), opt);
    EXPECT_TRUE(a.passed) << a.output;
    std::string dxf = h_read(dxf_of(run));
    EXPECT_EQ(dxf.find("\nbolt\n"), std::string::npos);
    h_cleanup(run.root);
}

TEST(OverviewDrawing, EveryKindOfViewAuditsClean) {
    // One summary file of each drawn kind besides the sample's 201 and 301,
    // written as the drawing programs write them; ten entries, five a row.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"L_k101.cad", "81 101 50 1  k101\n600 2000 200 3\n400 400 300 \n300 300 300 \n50.0 300.0 \n20 6.10"},
        {"L_k202.cad", "81 202 50 1  k202\n600 1500 200 1\n900 \n400 \n40.0 200.0 \n25 2.50 10 0.40"},
        {"L_k211.cad", "81 211 50 1  k211\n500 2000 200 2\n700 400 \n300 250 \n60.0 250.0 \n25 3.00 15 0.50"},
        {"L_k212.cad", "81 212 50 1  k212\n500 2000 200 1\n900 \n350 \n55.0 240.0 \n25 2.80 10 0.45"},
        {"L_k302.cad", "81 302 50 1  k302\n1000 1500 200 0\n1000 1600\n0 600 300\n70.0 300.0 \n25 3.20"},
        {"L_k311.cad", "81 311 50 1  k311\n700 1500 200 0\n1000 1600\n1500 600 300\n65.0 320.0 \n25 3.80"},
        {"L_k401.cad", "81 401 50 1  k401\n800 2500 500 0\n800 1200\n0 0 0\n90.0 150.0 \n25 2.10"},
        {"L_k403.cad", "81 403 50 1  k403\n100 1500 400 0\n0 0\n500 300 200\n80.0 0.0 \n25 0.60"},
    };
    std::string list = "10 5 110 150\n" + SLAB_LINE + DUG_LINE;
    for (const auto& f : files) list += "C:\\TFD\\jobs\\" + f.first + "\n";
    OverviewRun run = run_list(list, files);
    EXPECT_EQ(run.r.exit_code, 0) << run.r.err;
    DxfAuditOptions opt;
    // Inserted angle steel in the boxes of 211, 212 and 311; the lean layer
    // of grade 15 of k211; the rock anchor's outer extent 2 x 500.
    opt.texts = {"k101", "k202", "k211", "k212", "k302", "k311", "k401", "k403",
                 "插入角钢", "C15", "1000"};
    for (auto& t : opt.texts) t = h_utf8(t);
    DxfAudit a = dxf_audit(dxf_of(run), opt);
    EXPECT_TRUE(a.passed) << a.output;
    h_cleanup(run.root);
}

TEST(OverviewDrawing, ThirtyEntriesAreAccepted) {
    std::string list = "30 6 90 110\n";
    for (int i = 0; i < 30; ++i) list += SLAB_LINE;
    OverviewRun run = run_list(list);
    EXPECT_EQ(run.r.exit_code, 0) << run.r.err;
    DxfAudit a = dxf_audit(dxf_of(run));
    EXPECT_TRUE(a.passed) << a.output;
    h_cleanup(run.root);
}

struct BadCase {
    const char* what;
    std::string list;
    std::vector<std::pair<std::string, std::string>> files;
    std::string caption;
    std::string text;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.what; }

std::string thirty_one() {
    std::string s = "31 6 90 150\n";
    for (int i = 0; i < 31; ++i) s += SLAB_LINE;
    return s;
}

std::vector<BadCase> bad_cases() {
    const std::string L = "C:\\TFD\\jobs\\L_x.cad";
    const std::string LX = L + "\n";
    auto one = [&](const std::string& body) {
        return std::vector<std::pair<std::string, std::string>>{{"L_x.cad", body}};
    };
    return {
        {"list missing", "", {}, START, std::string("不能打开一览图列表文件") + LIST + "!"},
        {"three tokens", "6 3 130\n", {}, START, "数据有误，请检查数据文件！"},
        {"five tokens", "6 3 130 150 9\n", {}, START, "数据有误，请检查数据文件！"},
        {"empty list", "\n", {}, START, "数据有误，请检查数据文件！"},
        {"token not a number", "2 x 130 150\n" + SLAB_LINE + DUG_LINE, {}, START,
         std::string("一览图列表文件") + LIST + "第一行数据有误：x不是有效数值!"},
        {"31 entries", thirty_one(), {}, START,
         std::string("一览图列表文件") + LIST + "列出31个基础，超过一张一览图的30个!"},
        {"per row 0", "2 0 130 150\n" + SLAB_LINE + DUG_LINE, {}, START,
         std::string("一览图列表文件") + LIST + "的每行基础数0无效，至少为1!"},
        // the third path is empty: its summary file cannot be opened
        {"fewer paths than count", "3 3 130 150\n" + SLAB_LINE + DUG_LINE, {}, ENTRY,
         "不能打开一览图绘图数据文件!"},
        {"summary file missing", "1 3 130 150\n" + LX, {}, ENTRY, "不能打开一览图绘图数据文件!"},
        {"marker not 81", "1 3 130 150\n" + LX, one("80 201 50 1  a\n600 1500 200 0\n"), ENTRY,
         "数据文件不是一览图数据文件!"},
        {"empty summary file", "1 3 130 150\n" + LX, one(""), ENTRY, "数据文件不是一览图数据文件!"},
        {"truncated after line 2", "1 3 130 150\n" + LX, one("81 201 50 1  a\n600 1500 200 1\n"),
         ENTRY, "一览图绘图数据文件" + L + "数据不全!"},
        {"steel missing", "1 3 130 150\n" + LX,
         one("81 301 50 1  a\n800 1200 200 0\n1000 1500\n1800 600 300\n"), ENTRY,
         "一览图绘图数据文件" + L + "数据不全!"},
        {"value not a number", "1 3 130 150\n" + LX,
         one("81 201 50 1  a\n600 1500 2O0 0\n1.0 2.0 \n25 1.00"), ENTRY,
         "一览图绘图数据文件" + L + "数据有误：2O0不是有效数值!"},
        {"name of 20 characters", "1 3 130 150\n" + LX,
         one("81 201 50 1  abcdefghijabcdefghij\n600 1500 200 0\n1.0 2.0 \n25 1.00"), ENTRY,
         "一览图绘图数据文件" + L + "的基础名abcdefghijabcdefghij超过19个字符!"},
        {"eleven steps", "1 3 130 150\n" + LX, one("81 101 50 1  a\n600 1500 200 11\n"), ENTRY,
         "一览图绘图数据文件" + L + "的台阶数11超过10!"},
        {"scale 0", "1 3 130 150\n" + LX, one("81 201 0 1  a\n600 1500 200 0\n1.0 2.0 \n25 1.00"),
         ENTRY, "一览图绘图数据文件" + L + "的比例0无效!"},
    };
}

class OverviewBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(OverviewBad, IsReportedAndLeavesNoDrawing) {
    const BadCase& c = GetParam();
    OverviewRun run = run_list(c.list, c.files);
    EXPECT_EQ(run.r.exit_code, 1) << run.r.err;
    EXPECT_EQ(run.r.err, h_box(c.caption, c.text));
    EXPECT_FALSE(h_exists(dxf_of(run)));
    EXPECT_FALSE(h_exists(dxf_of(run) + ".tmp"));
    h_cleanup(run.root);
}

INSTANTIATE_TEST_SUITE_P(Messages, OverviewBad, ::testing::ValuesIn(bad_cases()));

TEST(OverviewDrawing, StartUpMessages) {
    std::string root = h_make_root();
    std::remove(h_host(root, "C:\\TFD\\program\\T_Name.txt").c_str());
    ProgRun r = h_run(root, "overview_drawing");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box(START, "不能打开T_Name.txt文件!"));
    std::remove((root + "/c/Vekmar/ZuliPath.txt").c_str());
    r = h_run(root, "overview_drawing");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box(START, "不能打开c:\\Vekmar\\ZuliPath.txt文件!"));
    h_cleanup(root);
}

}  // namespace
