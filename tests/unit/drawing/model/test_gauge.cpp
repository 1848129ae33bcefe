// Angle gauge table D_Jg.txt: the sample table read as meant, the lookup
// rules (whole-millimetre keys, first row wins, no match keeps the values,
// the file read again on every call) and the refusal of a table that is
// too long, short of its counts or not numeric.
#include <gtest/gtest.h>

#include <string>

#include "drawing/frame/frame.h"
#include "drawing/model/foundation.h"
#include "drawing/model/gauge.h"
#include "drawing/types/run.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/harness.h"

namespace {

// Gauge lines and rod weight after one lookup.
struct Found {
    double single, first, second, rod;
};

Found lookup(double leg_width, double anchor_dia) {
    g_inserted_angle.leg_width = leg_width;
    view_read_angle_gauges(g_drawing_paths.install_dir, leg_width, anchor_dia);
    return {g_inserted_angle.gauge_lines[0], g_inserted_angle.gauge_lines[1],
            g_inserted_angle.gauge_lines[2], g_anchor_bolt.rod_weight};
}

class SampleGauges : public ::testing::Test {
protected:
    void SetUp() override {
        front_reset_run();
        g_drawing_paths.install_dir = h_source_dir() + "/sample/c/TFD/";
    }
};

struct SampleRow {
    double leg, single, first, second;
};

TEST_F(SampleGauges, EveryLegWidthOfTheSampleTable) {
    // Bolt gauge lines of equal-leg angles, mm from the heel: single lines
    // of the steel-structure gauge table for legs 40 to 125 (a second line
    // does not fit a leg narrower than 125: 0, the heel); staggered double
    // lines of that table for 125 to 200 (55/90, 60/100, 70/120, 70/140,
    // 80/160).  Legs of 140 and more carry a single line on the middle of
    // the leg; 220 and 250 continue the double lines (first line about 0.4
    // of the leg, second 40 mm from the toe).
    const SampleRow rows[] = {
        {40, 25, 0, 0},      {45, 25, 0, 0},      {50, 30, 0, 0},      {56, 30, 0, 0},
        {63, 35, 0, 0},      {70, 40, 0, 0},      {75, 40, 0, 0},      {80, 45, 0, 0},
        {90, 50, 0, 0},      {100, 55, 0, 0},     {110, 60, 0, 0},     {125, 70, 55, 90},
        {140, 70, 60, 100},  {160, 80, 70, 120},  {180, 90, 70, 140},  {200, 100, 80, 160},
        {220, 110, 90, 180}, {250, 125, 100, 210},
    };
    for (const SampleRow& r : rows) {
        Found f = lookup(r.leg, 0);
        EXPECT_EQ(f.single, r.single) << r.leg;
        EXPECT_EQ(f.first, r.first) << r.leg;
        EXPECT_EQ(f.second, r.second) << r.leg;
        // Every gauge line lies on the leg.
        EXPECT_LT(f.second, r.leg);
        EXPECT_LT(f.single, r.leg);
    }
}

TEST_F(SampleGauges, AnchoringRodWeights) {
    // One rod of the printed length (120 mm for M16 and M20, 135 mm for
    // M24): 201.06 x 120 x 7.85e-6 = 0.189 kg, 314.16 x 120 x 7.85e-6 =
    // 0.296 kg, 452.39 x 135 x 7.85e-6 = 0.479 kg, to 0.01 kg.
    EXPECT_EQ(lookup(125, 16).rod, 0.19);
    EXPECT_EQ(lookup(125, 20).rod, 0.30);
    EXPECT_EQ(lookup(125, 24).rod, 0.48);
}

// Fixture tables in a temporary installation.
class GaugeTable : public ::testing::Test {
protected:
    std::string root;
    void SetUp() override {
        front_reset_run();
        root = h_make_root(false);
        g_drawing_paths.install_dir = root + "/c/TFD/";
    }
    void TearDown() override { h_cleanup(root); }
    void table(const std::string& text) { h_write(root + "/c/TFD/program/D_Jg.txt", text); }
};

TEST_F(GaugeTable, KeysCompareAsWholeMillimetres) {
    table("2\n140.9 70 60 100\n160 80 70 120\n1\n20.7 0.30\n");
    Found f = lookup(140.0, 20.0);   // 140.9 truncates to 140, 20.7 to 20
    EXPECT_EQ(f.single, 70);
    EXPECT_EQ(f.first, 60);
    EXPECT_EQ(f.second, 100);
    EXPECT_EQ(f.rod, 0.30);
    f = lookup(160.8, 20.2);
    EXPECT_EQ(f.single, 80);
}

TEST_F(GaugeTable, FirstOfTwoEqualKeysWins) {
    table("2\n125 70 55 90\n125 60 50 80\n2\n16 0.19\n16 0.25\n");
    Found f = lookup(125, 16);
    EXPECT_EQ(f.single, 70);
    EXPECT_EQ(f.second, 90);
    EXPECT_EQ(f.rod, 0.19);
}

TEST_F(GaugeTable, NoMatchKeepsThePreviousValues) {
    table("1\n125 70 55 90\n1\n16 0.19\n");
    Found f = lookup(125, 16);
    // A leg and a rod that the table lacks: the values of the last match stay.
    f = lookup(63, 30);
    EXPECT_EQ(f.single, 70);
    EXPECT_EQ(f.first, 55);
    EXPECT_EQ(f.second, 90);
    EXPECT_EQ(f.rod, 0.19);
    // A first lookup without a match leaves the zeros of the start.
    front_reset_foundation();
    f = lookup(63, 30);
    EXPECT_EQ(f.single, 0);
    EXPECT_EQ(f.rod, 0);
}

TEST_F(GaugeTable, EmptyGaugeTableStillLooksUpTheRod) {
    table("0\n2\n16 0.19\n20 0.30\n");
    g_inserted_angle.gauge_lines[0] = 45;
    g_inserted_angle.gauge_lines[1] = 35;
    g_inserted_angle.gauge_lines[2] = 65;
    Found f = lookup(90, 20);
    EXPECT_EQ(f.single, 45);
    EXPECT_EQ(f.first, 35);
    EXPECT_EQ(f.second, 65);
    EXPECT_EQ(f.rod, 0.30);
}

TEST_F(GaugeTable, KeyIsTheLegWidthNotTheWidthHint) {
    table("2\n100 55 0 0\n200 100 80 160\n0\n");
    g_inserted_angle.leg_width = 200;
    view_read_angle_gauges(g_drawing_paths.install_dir, 100, 0);
    EXPECT_EQ(g_inserted_angle.gauge_lines[0], 100);
}

TEST_F(GaugeTable, ReadAgainOnEveryCall) {
    table("1\n125 70 55 90\n0\n");
    EXPECT_EQ(lookup(125, 0).single, 70);
    table("1\n125 65 50 85\n0\n");
    EXPECT_EQ(lookup(125, 0).single, 65);
}

TEST_F(GaugeTable, TwentyRowsAreTheCapacity) {
    std::string text = "20\n";
    for (int i = 1; i <= 20; ++i) text += std::to_string(10 * i) + " " + std::to_string(i) + " 0 0\n";
    text += "20\n";
    for (int i = 1; i <= 20; ++i) text += std::to_string(i) + " " + std::to_string(i) + ".5\n";
    table(text);
    Found f = lookup(200, 20);   // the last row of each table
    EXPECT_EQ(f.single, 20);
    EXPECT_EQ(f.rod, 20.5);
}

struct BadTable {
    const char* name;
    const char* text;
    const char* message;
};

TEST_F(GaugeTable, TablesThatCannotBeReadEndTheProgram) {
    std::string rows21 = "21\n";
    for (int i = 1; i <= 21; ++i) rows21 += std::to_string(10 * i) + " 5 0 0\n";
    rows21 += "0\n";
    const std::string too_many_rods = "1\n125 70 55 90\n21\n16 0.19\n";
    const BadTable cases[] = {
        {"21 gauge rows", rows21.c_str(), "D_Jg.txt文件表格超过20行!"},
        {"21 rod rows", too_many_rods.c_str(), "D_Jg.txt文件表格超过20行!"},
        {"fewer gauge rows than counted", "3\n125 70 55 90\n140 70 60 100\n", "D_Jg.txt文件数据有误!"},
        {"row cut short", "1\n125 70 55\n", "D_Jg.txt文件数据有误!"},
        {"rod table missing", "1\n125 70 55 90\n", "D_Jg.txt文件数据有误!"},
        {"fewer rod rows than counted", "0\n2\n16 0.19\n", "D_Jg.txt文件数据有误!"},
        {"not a number", "1\n125 70 abc 90\n0\n", "D_Jg.txt文件数据有误!"},
        {"negative count", "-1\n0\n", "D_Jg.txt文件数据有误!"},
        {"empty file", "", "D_Jg.txt文件数据有误!"},
    };
    for (const BadTable& c : cases) {
        table(c.text);
        EXPECT_EXIT(lookup(125, 16), testing::ExitedWithCode(1), box(c.message)) << c.name;
    }
}

TEST_F(GaugeTable, MissingFileEndsTheProgram) {
    EXPECT_EXIT(lookup(125, 16), testing::ExitedWithCode(1), box("不能打开D_Jg.txt文件!"));
}

}  // namespace
