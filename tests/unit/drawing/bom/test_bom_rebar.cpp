// Reinforcement items: the stirrup table D_Steel.txt and the anchorage
// length from the strength tables, the stirrup layout, every bar item kind
// with its dimensions, length, count and weight, the thin-base refusals and
// the Yes/No question of the ties beside the anchor bolts.
//
// Expected values are worked out by hand from the formulas: bar mass
// m(d) = d x d x 0.25 x pi x 7.85e-6 kg/mm (pi = 3.14159265358927), so
// m(6) = 0.000221954, m(8) = 0.000394584, m(10) = 0.000616537,
// m(12) = 0.000887826, m(14) = 0.001208430, m(16) = 0.001578336,
// m(20) = 0.002466150; unit weights rounded half up to 0.01 kg; the
// anchorage length la = d x alpha x k x fy / ft with alpha 0.16 (steel 235)
// or 0.14, k 1.1 above 25 mm, ft and fy of the sample strength tables
// (C20 1.10, C25 1.27, C30 1.43 N/mm2; steel 235 210, 335 300, 400 360).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "design/common/constants.h"
#include "drawing/bom/bom.h"
#include "drawing/bom/rebar.h"
#include "drawing/frame/frame.h"
#include "drawing/model/foundation.h"
#include "drawing/types/front.h"
#include "drawing/types/run.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/harness.h"

namespace {

std::string box(const std::string& caption, const std::string& text, const char* kind = "info") {
    return literal(h_box(caption, text, kind));
}
std::string box(const std::string& text) { return box("基础绘图程序", text); }

const char* const kJob = "C:\\TFD\\jobs\\g1.cad";
const char* const kQuestion = "地栓箍筋与主柱箍筋相碰，程序是否继续？";

// A drawing run with the sample installation's tables.
class Rebar : public ::testing::Test {
protected:
    void SetUp() override {
        front_reset_run();
        g_drawing_paths.install_dir = h_source_dir() + "/sample/c/TFD/";
        g_drawing_paths.job_path = kJob;
        FoundationGeometry& g = g_foundation;
        g.drawing_kind = DRAWING_KIND_SLAB_COLUMN;
        g.concrete_grade = 20;
        g.column_steel_kind = 335;
        g.column_bar_dia = 20;
        g.column_bars_per_side = 6;
        g.column_bars_per_side_y = 6;
        g.column_width = 600;
        g.column_width_y = 600;
        g.column_height = 1800;
        g.base_thickness = 600;
        g.cover = 50;
        g.bottom_cover = 70;   // a = 530
        g.foundation_count = 2;
        g_bar_masses.main_bar = bom_bar_mass(20);
    }
};

// A run whose tables are written by the test into a fresh installation.
class RebarTables : public Rebar {
protected:
    std::string root;
    void SetUp() override {
        Rebar::SetUp();
        root = h_make_root(false);
        g_drawing_paths.install_dir = root + "/c/TFD/";
        put("T_B5019.txt", "2\n20 9.6 1.10 25500\n30 14.3 1.43 30000\n");
        put("T_B5021.txt", "2\n235 210 210 0.614 210000\n335 300 300 0.550 200000\n");
        put("D_Steel.txt", "3\n20 6 200 260\n25 8 375 350\n26 8 390 350\n");
    }
    void TearDown() override { h_cleanup(root); }
    void put(const char* name, const std::string& text) {
        h_write(root + "/c/TFD/program/" + name, text);
    }
    void drop(const char* name) { std::remove((root + "/c/TFD/program/" + name).c_str()); }
    std::string answers(const std::string& lines) {
        std::string path = root + "/answers.txt";
        h_write(path, lines);
        return path;
    }
};

// Every field of one bill entry.
void expect_item(int n, const char* code, const char* spec, double dim_a, double dim_b,
                 double length, double count, double unit_weight) {
    const BomTable& t = g_bom_table;
    EXPECT_EQ(t.item_no[n], n);
    ASSERT_NE(t.code[n], nullptr);
    EXPECT_STREQ(t.code[n], code);
    EXPECT_STREQ(t.spec[n], spec);
    EXPECT_NEAR(t.dim_a[n], dim_a, 1e-6);
    EXPECT_NEAR(t.dim_b[n], dim_b, 1e-6);
    EXPECT_NEAR(t.length[n], length, 1e-6);
    EXPECT_NEAR(t.count[n], count, 1e-9);
    EXPECT_STREQ(t.unit[n], "根");
    EXPECT_DOUBLE_EQ(t.unit_weight[n], unit_weight);
    EXPECT_DOUBLE_EQ(t.total_weight[n], unit_weight * count);
}

// ---- Stirrup table and anchorage ------------------------------------------

struct SteelRow {
    double dia, stirrup, limit, lap;
};

TEST_F(Rebar, SampleStirrupTableReadAsMeant) {
    // Stirrups of at least a quarter of the main bar and 6 mm (8 mm for bars
    // above 22, as the design programs choose them); spacing at most 15 d
    // and 400 mm (GB 50010, 9.3.2); lap of a circular stirrup: la of an
    // HPB235 stirrup in C20 (0.16 x 210 / 1.10 = 30.5 d) plus 12.5 d of
    // hooks, up to 10 mm: 6 mm 183.3 + 75 -> 260, 8 mm 244.4 + 100 -> 350.
    const SteelRow rows[] = {{10, 6, 150, 260}, {12, 6, 180, 260}, {14, 6, 210, 260},
                             {16, 6, 240, 260}, {18, 6, 270, 260}, {20, 6, 300, 260},
                             {22, 6, 330, 260}, {25, 8, 375, 350}, {28, 8, 400, 350},
                             {32, 8, 400, 350}};
    for (const SteelRow& row : rows) {
        SCOPED_TRACE(row.dia);
        g_foundation.column_bar_dia = row.dia + 0.7;   // keyed by the whole part
        bom_anchorage_length();
        EXPECT_EQ(g_rebar.stirrup_dia, row.stirrup);
        EXPECT_EQ(g_rebar.stirrup_spacing_limit, row.limit);
        EXPECT_EQ(g_rebar.ring_lap, row.lap);
    }
}

struct AnchorCase {
    double dia;
    int steel, grade;
    double la;
};

TEST_F(Rebar, AnchorageLengthFromTheSampleStrengthTables) {
    const AnchorCase cases[] = {
        {20, 335, 20, 763.636363636},    // 20 x 0.14 x 300 / 1.10
        {16, 235, 25, 423.307086614},    // 16 x 0.16 x 210 / 1.27
        {28, 400, 30, 1085.538461538},   // 28 x 0.14 x 1.1 x 360 / 1.43
        {25, 335, 20, 954.545454545},    // 25 x 0.14 x 1.0 x 300 / 1.10
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.dia);
        g_foundation.column_bar_dia = c.dia;
        g_foundation.column_steel_kind = c.steel;
        g_foundation.concrete_grade = c.grade;
        bom_anchorage_length();
        EXPECT_NEAR(g_rebar.anchorage_length, c.la, 1e-6);
    }
}

TEST_F(RebarTables, BarsAbove25GetTheFactor1Point1) {
    // C20, steel 335: 25 x 0.14 x 300 / 1.10 = 954.55; 26 x 0.14 x 1.1 x 300
    // / 1.10 = 1092.
    g_foundation.column_bar_dia = 25;
    bom_anchorage_length();
    EXPECT_NEAR(g_rebar.anchorage_length, 954.545454545, 1e-6);
    g_foundation.column_bar_dia = 26;
    bom_anchorage_length();
    EXPECT_NEAR(g_rebar.anchorage_length, 1092.0, 1e-6);
}

struct RunCase {
    const char* name;
    int kind;
    double step_count, column_height, exposure;
    double spaces, pitch;
};

TEST_F(Rebar, StirrupRunSpacesAndPitch) {
    // d 20: stirrup 6, limit 300 (sample table); cover 50, bottom cover 70.
    const RunCase cases[] = {
        // 1800 - 2 (50 + 6 + 20) = 1648: 5.49 + 0.999 -> 6; 274.67 + 0.555 -> 275
        {"no steps", DRAWING_KIND_SLAB_COLUMN, 0, 1800, 0, 6, 275},
        // 1800 - 76 - 100 = 1624: 6 spaces; 270.67 + 0.555 -> 271
        {"steps", DRAWING_KIND_SLAB_COLUMN, 2, 1800, 0, 6, 271},
        // 500 + 3000 - 2 (6 + 20) - 50 - 70 = 3328: 11.09 + 0.999 -> 12;
        // 277.33 + 0.555 -> 277
        {"high column", DRAWING_KIND_ROCK_HIGH_COLUMN, 0, 3000, 500, 12, 277},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_foundation.drawing_kind = c.kind;
        g_foundation.step_count = c.step_count;
        g_foundation.column_height = c.column_height;
        g_foundation.exposure = c.exposure;
        bom_anchorage_length();
        EXPECT_EQ(g_rebar.stirrup_spaces, c.spaces);
        EXPECT_EQ(g_rebar.stirrup_pitch, c.pitch);
    }
}

TEST_F(RebarTables, RunOf1000And1010AtLimit200) {
    // Limit 200: a run of 1000 (column 1152 - 152) is 5 spaces of 200, a run
    // of 1010 (column 1162) 6 spaces: 168.33 + 0.555 -> 168.
    g_foundation.column_height = 1152;
    bom_anchorage_length();
    EXPECT_EQ(g_rebar.stirrup_spaces, 5);
    EXPECT_EQ(g_rebar.stirrup_pitch, 200);
    g_foundation.column_height = 1162;
    bom_anchorage_length();
    EXPECT_EQ(g_rebar.stirrup_spaces, 6);
    EXPECT_EQ(g_rebar.stirrup_pitch, 168);
}

TEST_F(RebarTables, EmptyStirrupTableKeepsTheValues) {
    put("D_Steel.txt", "0\n");
    g_rebar.stirrup_dia = 8;
    g_rebar.stirrup_spacing_limit = 200;
    g_rebar.ring_lap = 350;
    g_foundation.column_height = 1156;   // 1156 - 2 (50 + 8 + 20) = 1000
    bom_anchorage_length();
    EXPECT_EQ(g_rebar.stirrup_dia, 8);
    EXPECT_EQ(g_rebar.ring_lap, 350);
    EXPECT_EQ(g_rebar.stirrup_spaces, 5);
    EXPECT_EQ(g_rebar.stirrup_pitch, 200);
}

struct TableFault {
    const char* name;
    const char* file;
    const char* content;   // nullptr: the file is missing
    const char* caption;
    const char* message;
};

TEST_F(RebarTables, TableFaultsEndTheRun) {
    const TableFault faults[] = {
        {"no stirrup table", "D_Steel.txt", nullptr, "基础绘图程序", "不能打开D_Steel.txt文件!"},
        // The first row matches, the second is cut short: still refused.
        {"short stirrup table", "D_Steel.txt", "2\n20 6 200 260\n22 6\n", "基础绘图程序",
         "D_Steel.txt文件数据有误!"},
        {"not a number", "D_Steel.txt", "1\n20 6 x 260\n", "基础绘图程序",
         "D_Steel.txt文件数据有误!"},
        {"negative count", "D_Steel.txt", "-1\n", "基础绘图程序", "D_Steel.txt文件数据有误!"},
        {"no such bar", "D_Steel.txt", "1\n22 6 330 260\n", "基础绘图程序",
         "没有该直径的主筋，请重新选择主筋直径!"},
        // A table of no rows leaves the zero limit of a fresh run.
        {"no rows", "D_Steel.txt", "0\n", "基础绘图程序",
         "D_Steel.txt文件数据有误：主筋直径20的箍筋间距必须大于0!"},
        {"zero limit", "D_Steel.txt", "1\n20 6 0 260\n", "基础绘图程序",
         "D_Steel.txt文件数据有误：主筋直径20的箍筋间距必须大于0!"},
        {"no concrete table", "T_B5019.txt", nullptr, "基础设计程序",
         "不能打开数据文件(T_B5019.txt)!"},
        {"no steel table", "T_B5021.txt", nullptr, "基础设计程序",
         "不能打开数据文件(T_B5021.txt)!"},
        {"short concrete table", "T_B5019.txt", "2\n20 9.6 1.10 25500\n30 14.3\n",
         "基础设计程序", "数据文件(T_B5019.txt)有误或不完整!"},
        {"grade missing", "T_B5019.txt", "1\n30 14.3 1.43 30000\n", "基础设计程序",
         "数据文件(T_B5019.txt)中无混凝土等级C20的数据!"},
        {"kind missing", "T_B5021.txt", "1\n235 210 210 0.614 210000\n", "基础设计程序",
         "数据文件(T_B5021.txt)中无钢筋种类335的数据!"},
        {"zero ft", "T_B5019.txt", "1\n20 9.6 0 25500\n", "基础设计程序",
         "数据文件(T_B5019.txt)中混凝土等级C20的抗拉强度设计值不能为0或负数!"},
        {"zero fy", "T_B5021.txt", "1\n335 0 300 0.550 200000\n", "基础设计程序",
         "数据文件(T_B5021.txt)中钢筋种类335的强度设计值不能为0或负数!"},
    };
    for (const TableFault& f : faults) {
        SCOPED_TRACE(f.name);
        h_cleanup(root);   // a fresh installation for each fault
        SetUp();
        if (f.content)
            put(f.file, f.content);
        else
            drop(f.file);
        EXPECT_EXIT(bom_anchorage_length(), testing::ExitedWithCode(1),
                    box(f.caption, f.message));
    }
}

TEST_F(RebarTables, ColumnTooShortForOneStirrupSpace) {
    // 150 - 2 (50 + 6 + 20) = -2: no space to divide the pitch by.
    g_foundation.column_height = 150;
    EXPECT_EXIT(bom_anchorage_length(), testing::ExitedWithCode(1),
                box(std::string(kJob) + "文件数据有误：主柱箍筋布置长度-2太短，不能布置箍筋!"));
}

// ---- Main and side bars -----------------------------------------------------

TEST_F(Rebar, StraightMainBarsWhenTheBaseHoldsTheAnchorage) {
    // a = 600 - 70 = 530 >= la 500: 1800 + 600 - 50 - 70 = 2280, straight;
    // 2280 x m(20) = 5.623 -> 5.62; 4 (6 - 1) x 2 = 40 bars.
    g_rebar.anchorage_length = 500;
    bom_item_main_bars(4);
    expect_item(4, "r1", "%%u%%c%%u20", 2280, 0, 2280, 40, 5.62);
    EXPECT_EQ(g_bom_refs.main_bars, 4);
    EXPECT_EQ(g_bom_flags.main_bars, 1);
}

TEST_F(Rebar, BentMainBarsTakeTheLongerHook) {
    // a = 530, la = 800: 0.45 la = 360 <= 530, a + 22 d = 970 >= 800; hook
    // max(15 x 20 = 300, 800 - 530 = 270) = 300; 2280 + 300 + 0.5 = 2580.5,
    // x m(20) = 6.364 -> 6.36.
    g_rebar.anchorage_length = 800;
    bom_item_main_bars(4);
    expect_item(4, "r2", "%%u%%c%%u20", 2280, 300, 2580.5, 40, 6.36);
    EXPECT_EQ(g_rebar.hook_length, 300);
    // Plain bars add 12.5 d = 250 of hooks: 2830.5 -> 6.980 -> 6.98.
    g_foundation.column_steel_kind = 235;
    bom_item_main_bars(4);
    expect_item(4, "r2", "%%c20", 2280, 300, 2830.5, 40, 6.98);
    // An anchorage depth of exactly 250 mm is enough (la 500: 0.45 la = 225,
    // 250 + 440 >= 500): hook max(300, 250) = 300; 1800 + 320 - 120 + 300.5.
    g_foundation.column_steel_kind = 335;
    g_foundation.base_thickness = 320;
    g_rebar.anchorage_length = 500;
    bom_item_main_bars(4);
    EXPECT_EQ(g_rebar.hook_length, 300);
    EXPECT_NEAR(g_bom_table.length[4], 2300.5, 1e-9);
}

struct CountCase {
    int kind;
    double count;
};

TEST_F(Rebar, MainBarCountByDrawingKind) {
    // 6 bars a side, 2 foundations: corner bars 4 x 2; a slab column's
    // 4 (6 - 1) x 2; a round column's 6 x 2.
    const CountCase cases[] = {{DRAWING_KIND_STEPPED, 8},        {DRAWING_KIND_HALF_DUG_COLUMN, 8},
                               {DRAWING_KIND_SLAB_COLUMN_2, 40}, {DRAWING_KIND_SLAB_COLUMN, 40},
                               {DRAWING_KIND_FULL_DUG, 12},      {DRAWING_KIND_ROCK_HIGH_COLUMN, 12}};
    g_rebar.anchorage_length = 500;
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.kind);
        g_foundation.drawing_kind = c.kind;
        bom_item_main_bars(1);
        EXPECT_EQ(g_bom_table.count[1], c.count);
    }
}

TEST_F(Rebar, HighColumnBarsBendWithoutHook) {
    // Kind 402, no base to speak of (a = -70 < la): no thin-base refusal,
    // hook 0, code r1; 500 + 3000 - 50 - 70 = 3380, + 0.5; x m(20) = 8.337.
    g_foundation.drawing_kind = DRAWING_KIND_ROCK_HIGH_COLUMN;
    g_foundation.exposure = 500;
    g_foundation.column_height = 3000;
    g_foundation.base_thickness = 0;
    g_rebar.anchorage_length = 763.6;
    g_rebar.hook_length = 77;   // left by nothing in a real run; overwritten
    bom_item_main_bars(3);
    expect_item(3, "r1", "%%u%%c%%u20", 3380, 0, 3380.5, 12, 8.34);
}

struct ThinCase {
    const char* name;
    double dia, base_thickness, la;
};

TEST_F(Rebar, ThinBaseRefusedForEachReason) {
    const ThinCase cases[] = {
        // a = 530 < 0.45 x 1180 = 531; 530 + 22 x 32 = 1234 >= 1180
        {"less than 0.45 la", 32, 600, 1180},
        // a = 240 < 250; 0.45 x 500 = 225; 240 + 440 = 680 >= 500
        {"less than 250", 20, 310, 500},
        // a + 22 d = 530 + 264 = 794 < 1000; 0.45 x 1000 = 450 <= 530
        {"hook too short", 12, 600, 1000},
    };
    for (const ThinCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_foundation.column_bar_dia = c.dia;
        g_foundation.base_thickness = c.base_thickness;
        g_rebar.anchorage_length = c.la;
        EXPECT_EXIT(bom_item_main_bars(4), testing::ExitedWithCode(1),
                    box("铁塔基础绘图程序", "基础底板太薄，锚固不满足。"));
        EXPECT_EXIT(bom_item_main_bars_inclined(4), testing::ExitedWithCode(1),
                    box("铁塔基础绘图程序", "基础底板太薄,锚固不满足。"));
    }
}

TEST_F(Rebar, SideBarsStopAtTheAnchorageOrRepeatTheBentBars) {
    // Straight: 1800 - 50 + 500 = 2250, x m(20) = 5.549 -> 5.55; bars
    // (2 x 6 + 2 (6 - 2) - 4) x 2 = 32.
    g_rebar.anchorage_length = 500;
    bom_item_side_bars(5);
    expect_item(5, "r1", "%%u%%c%%u20", 2250, 0, 2250, 32, 5.55);
    EXPECT_EQ(g_bom_refs.side_bars, 5);
    EXPECT_EQ(g_bom_flags.side_bars, 1);
    // Plain bars: + 250 -> 2500, 6.165 -> 6.17.
    g_foundation.column_steel_kind = 235;
    bom_item_side_bars(5);
    expect_item(5, "r1", "%%c20", 2250, 0, 2500, 32, 6.17);
    // Bent (la 800): the shape of the main bars numbered just before.
    g_foundation.column_steel_kind = 335;
    g_rebar.anchorage_length = 800;
    bom_item_main_bars(4);
    bom_item_side_bars(5);
    expect_item(5, "r2", "%%u%%c%%u20", 2280, 300, 2580.5, 32, 6.36);
}

TEST_F(Rebar, InclinedMainBarsAlongTheSlantLength) {
    // 2500 - 50 - 70 = 2380, straight at la 500; x m(20) = 5.869 -> 5.87.
    g_foundation.drawing_kind = DRAWING_KIND_SLAB_INCLINED;
    g_rebar.column_slant_length = 2500;
    g_rebar.anchorage_length = 500;
    bom_item_main_bars_inclined(2);
    expect_item(2, "r1", "%%u%%c%%u20", 2380, 0, 2380, 40, 5.87);
    EXPECT_EQ(g_bom_refs.main_bars_inclined, 2);
    EXPECT_EQ(g_bom_flags.main_bars_inclined, 1);
    // Half-excavated inclined column: 4 corner bars a foundation.
    g_foundation.drawing_kind = DRAWING_KIND_HALF_DUG_INCLINED;
    bom_item_main_bars_inclined(2);
    EXPECT_EQ(g_bom_table.count[2], 8);
    // Bent: 2380 + 300 + 0.5.
    g_rebar.anchorage_length = 800;
    bom_item_main_bars_inclined(2);
    expect_item(2, "r2", "%%u%%c%%u20", 2380, 300, 2680.5, 8, 6.61);   // 6.6104
}

TEST_F(Rebar, SecondInclinedMainBars) {
    // Straight: 2500 x 1800 / 2400 - 50 + 500 = 2325, ribbed: no hooks,
    // 5.734 -> 5.73; counted as side bars: 32.
    g_foundation.drawing_kind = DRAWING_KIND_HALF_DUG_INCLINED;
    g_rebar.column_slant_length = 2500;
    g_rebar.anchorage_length = 500;
    bom_item_main_bars_inclined_alt(3);
    expect_item(3, "r1", "%%u%%c%%u20", 2325, 0, 2325, 32, 5.73);
    EXPECT_EQ(g_bom_refs.main_bars_inclined_alt, 3);
    EXPECT_EQ(g_bom_flags.main_bars_inclined_alt, 1);
    // Plain bars: + 12.5 d.
    g_foundation.column_steel_kind = 235;
    bom_item_main_bars_inclined_alt(3);
    expect_item(3, "r1", "%%c20", 2325, 0, 2575, 32, 6.35);   // 6.3503
    // Bent: the inclined main bars' shape.
    g_foundation.column_steel_kind = 335;
    g_rebar.anchorage_length = 800;
    bom_item_main_bars_inclined(2);
    bom_item_main_bars_inclined_alt(3);
    expect_item(3, "r2", "%%u%%c%%u20", 2380, 300, 2680.5, 32, 6.61);
}

// ---- Stirrups and ties --------------------------------------------------------

TEST_F(Rebar, ClosedStirrupsAndTheirCountByKind) {
    // Side 600 - 100 = 500; 4 x 500 + 25.1 x 8 = 2200.8; x m(8) = 0.868 ->
    // 0.87; 2 foundations.  After the list prologue m = 9 (the run's 6
    // spaces + 3 on a stepped or slab base, 8 spaces + 1 without steps):
    // the elevation draws the run's spaces + 1 and the one below the column
    // foot, 8 with steps and 10 without.
    g_rebar.stirrup_dia = 8;
    g_rebar.stirrup_count = g_rebar.stirrup_spaces = 9;
    g_bar_masses.stirrup = bom_bar_mass(8);
    struct Case {
        int kind;
        double steps, count;
    } cases[] = {{DRAWING_KIND_STEPPED, 1, 16},          {DRAWING_KIND_HALF_DUG_COLUMN, 0, 20},
                 {DRAWING_KIND_HALF_DUG_INCLINED, 0, 20}, {DRAWING_KIND_SLAB_COLUMN_2, 2, 16},
                 {DRAWING_KIND_SLAB_COLUMN, 1, 16},       {DRAWING_KIND_SLAB_INCLINED_2, 2, 16},
                 {DRAWING_KIND_SLAB_INCLINED, 3, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        g_foundation.drawing_kind = c.kind;
        g_foundation.step_count = c.steps;
        bom_item_stirrups(6);
        expect_item(6, "h1", "%%c8", 500, 500, 2200.8, c.count, 0.87);
    }
    EXPECT_EQ(g_bom_refs.stirrups, 6);
    EXPECT_EQ(g_bom_flags.stirrups, 1);
}

TEST_F(Rebar, ColumnStirrupsAsTheElevationsDrawThem) {
    // m = 12 after the prologue.  Rectangular columns: 2 round the column
    // foot and m - 3 (steps) or m - 1 (no steps) up the run; rock high
    // column: k = 0 .. m; fully excavated: 1 in the plate, 2 round the foot
    // and m - 3 up the column, + 2 without bolts (3 at 50 mm at the top).
    g_rebar.stirrup_spaces = 12;
    struct Case {
        int kind;
        double steps;
        int bolt_option;
        double count;
    } cases[] = {
        {DRAWING_KIND_SLAB_COLUMN, 1, 0, 11},  {DRAWING_KIND_STEPPED, 1, 0, 11},
        {DRAWING_KIND_SLAB_INCLINED, 2, 0, 11}, {DRAWING_KIND_HALF_DUG_COLUMN, 0, 0, 13},
        {DRAWING_KIND_HALF_DUG_INCLINED, 0, 0, 13}, {DRAWING_KIND_ROCK_HIGH_COLUMN, 0, 0, 13},
        {DRAWING_KIND_FULL_DUG, 0, 0, 12},     {DRAWING_KIND_FULL_DUG, 0, 2, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        g_foundation.drawing_kind = c.kind;
        g_foundation.step_count = c.steps;
        g_type_settings.bolt_option = c.bolt_option;
        EXPECT_EQ(bom_column_stirrups(), c.count);
    }
}

struct TieCase {
    double bars;
    const char* code;
    double dim_a, dim_b, length, unit_weight;
};

TEST_F(Rebar, InnerTiesByBarsPerSide) {
    // w0 = 500, d 20 (D = 8), sd 6, 7 stirrup spaces, 2 foundations.
    const TieCase cases[] = {
        // 20 + 0.5 x 480 x 1.414 + 12 = 371.36; 4 x 371.36 + 150.6 = 1636.04
        {3, "h1", 371.36, 371.36, 1636.04, 0.36},
        // p = 166.67: 174.67; (166.67 - 4) x 1.4142 = 230.0432;
        // 4 x 404.7099 + 223.8 = 1842.64
        {4, "h2", 174.666667, 230.0432, 1842.639467, 0.41},
        // p = 100: 108; (200 - 4) x 1.4142 = 277.1832; 1764.5328
        {6, "h2", 108, 277.1832, 1764.5328, 0.39},
        // p = 33.33: 3p + 8 = 108; (6p - 4) x 1.4142 = 277.1832
        {16, "h2", 108, 277.1832, 1764.5328, 0.39},
    };
    // One tie in each stirrup: m = 8 on a slab base, 7 drawn, 14 for two.
    g_rebar.stirrup_dia = 6;
    g_rebar.stirrup_count = g_rebar.stirrup_spaces = 8;
    g_foundation.step_count = 1;
    g_bar_masses.stirrup = bom_bar_mass(6);
    for (const TieCase& c : cases) {
        SCOPED_TRACE(c.bars);
        g_foundation.column_bars_per_side = c.bars;
        bom_item_inner_ties(7);
        expect_item(7, c.code, "%%c6", c.dim_a, c.dim_b, c.length, 14, c.unit_weight);
    }
    EXPECT_EQ(g_bom_refs.inner_ties, 7);
    EXPECT_EQ(g_bom_flags.inner_ties, 1);
}

TEST_F(Rebar, SecondInnerTies) {
    const TieCase cases[] = {
        // p = 62.5: 4p + 8 = 258; (2p - 4) x 1.4142 = 171.1182; 1940.2728
        {9, "h2", 258, 171.1182, 1940.2728, 0.43},
        // p = 55.56: 5p + 8 = 285.78; (2p - 4) x 1.4142 = 151.4765
        {10, "h2", 285.777778, 151.476533, 1972.817244, 0.44},
        // p = 33.33: 9p + 8 = 308; (3p - 4) x 1.4142 = 135.7632
        {16, "h2", 308, 135.7632, 1998.8528, 0.44},
    };
    // m = 8 on a slab base: 7 ties drawn, 14 for two foundations.
    g_rebar.stirrup_dia = 6;
    g_rebar.stirrup_count = g_rebar.stirrup_spaces = 8;
    g_foundation.step_count = 1;
    g_bar_masses.stirrup = bom_bar_mass(6);
    for (const TieCase& c : cases) {
        SCOPED_TRACE(c.bars);
        g_foundation.column_bars_per_side = c.bars;
        bom_item_inner_ties_alt(8);
        expect_item(8, c.code, "%%c6", c.dim_a, c.dim_b, c.length, 14, c.unit_weight);
    }
    EXPECT_EQ(g_bom_refs.inner_ties_alt, 8);
    EXPECT_EQ(g_bom_flags.inner_ties_alt, 1);
}

TEST(RebarClearance, TieClearanceTable) {
    const double listed[][2] = {{12, 5},  {14, 6},  {16, 7},  {18, 8},  {20, 8},  {22, 9},
                                {24, 10}, {25, 10}, {26, 11}, {28, 12}, {30, 12}, {32, 13}};
    for (const auto& r : listed) EXPECT_EQ(bom_tie_clearance(r[0]), r[1]) << r[0];
    // Not listed: the next larger diameter's; below 12 and above 32 the ends.
    EXPECT_EQ(bom_tie_clearance(10), 5);
    EXPECT_EQ(bom_tie_clearance(23), 10);
    EXPECT_EQ(bom_tie_clearance(36), 13);
}

TEST_F(Rebar, TiesRefuseBarCountsWithoutTieShape) {
    for (double bars : {2.0, 17.0}) {
        g_foundation.column_bars_per_side = bars;
        std::string text = std::string(kJob) + "文件数据有误：主柱每边钢筋根数" +
                           (bars == 2.0 ? "2" : "17") + "不在3至16之间，不能计算内箍筋!";
        EXPECT_EXIT(bom_item_inner_ties(7), testing::ExitedWithCode(1), box(text));
    }
}

// Bolt cage of 4 M30 bolts beside the ties: the question is asked when the
// clear space is below 0.5 spacing + 0.5 x 30 + 8.
TEST_F(RebarTables, ClashQuestionAnsweredYesGoesOn) {
    // 6 bars a side: clear space 1.5 x 500 / 5 = 150 < 130 + 15 + 8 = 153.
    g_foundation.column_bars_per_side = 6;
    g_anchor_bolt.bolt_dia = 30;
    g_anchor_bolt.bolt_spacing = 260;
    g_rebar.stirrup_dia = 6;
    g_rebar.stirrup_count = 7;
    std::string yes = answers("y\n");
    EXPECT_EXIT(
        {
            if (!std::freopen(yes.c_str(), "r", stdin)) std::exit(3);
            bom_item_inner_ties(7);
            std::exit(g_bom_table.code[7] && g_bom_refs.inner_ties == 7 ? 0 : 2);
        },
        testing::ExitedWithCode(0), box("基础绘图程序", kQuestion, "question"));
}

TEST_F(RebarTables, ClashQuestionAnsweredNoEndsTheRun) {
    g_foundation.column_bars_per_side = 6;
    g_anchor_bolt.bolt_dia = 30;
    g_anchor_bolt.bolt_spacing = 260;
    for (const char* answer : {"n\n", "", "否\n"}) {
        SCOPED_TRACE(answer);
        std::string no = answers(answer);
        EXPECT_EXIT(
            {
                if (!std::freopen(no.c_str(), "r", stdin)) std::exit(3);
                bom_item_inner_ties(7);
                std::exit(0);
            },
            testing::ExitedWithCode(1), box("基础绘图程序", kQuestion, "question"));
    }
}

TEST_F(RebarTables, ClashQuestionAskedOnceARun) {
    // One Yes answer: a second question would read the end of input (No).
    g_foundation.column_bars_per_side = 6;
    g_anchor_bolt.bolt_dia = 30;
    g_anchor_bolt.bolt_spacing = 260;
    std::string yes = answers("y\n");
    EXPECT_EXIT(
        {
            if (!std::freopen(yes.c_str(), "r", stdin)) std::exit(3);
            bom_item_inner_ties(7);
            bom_item_inner_ties(7);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "^" + box("基础绘图程序", kQuestion, "question") + "$");
}

struct NoClashCase {
    const char* name;
    double bars, spacing;
};

TEST_F(RebarTables, NoQuestionWhenTheCageHasRoom) {
    const NoClashCase cases[] = {
        // 150 = 127 + 15 + 8: equal is not a clash
        {"equal", 6, 254},
        {"room", 6, 250},
        // 9 bars: no question for the first tie item whatever the cage
        {"9 bars", 9, 400},
    };
    g_anchor_bolt.bolt_dia = 30;
    for (const NoClashCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_foundation.column_bars_per_side = c.bars;
        g_anchor_bolt.bolt_spacing = c.spacing;
        std::string none = answers("");   // any question would be answered No
        EXPECT_EXIT(
            {
                if (!std::freopen(none.c_str(), "r", stdin)) std::exit(3);
                bom_item_inner_ties(7);
                std::exit(0);
            },
            testing::ExitedWithCode(0), "^$");
    }
}

TEST_F(RebarTables, SecondTiesOf9BarsAskToo) {
    // 9 bars: clear space 0.25 x 500 = 125 < 120 + 15 + 8 = 143.
    g_foundation.column_bars_per_side = 9;
    g_anchor_bolt.bolt_dia = 30;
    g_anchor_bolt.bolt_spacing = 240;
    std::string no = answers("n\n");
    EXPECT_EXIT(
        {
            if (!std::freopen(no.c_str(), "r", stdin)) std::exit(3);
            bom_item_inner_ties(7);
            bom_item_inner_ties_alt(8);
            std::exit(0);
        },
        testing::ExitedWithCode(1), "^" + box("基础绘图程序", kQuestion, "question") + "$");
}

// ---- Round columns ------------------------------------------------------------

TEST_F(Rebar, CircularStirrups) {
    // Column 1000, cover 50, sd 8: e = 16 + 900 = 916; (916 + 8) pi + 350 =
    // 3252.83, x m(8) = 1.2835 -> 1.28; 12 x 2, or (12 + 2) x 2 without bolts.
    g_foundation.drawing_kind = DRAWING_KIND_FULL_DUG;
    g_foundation.column_width = 1000;
    g_rebar.stirrup_dia = 8;
    g_rebar.ring_lap = 350;
    g_rebar.stirrup_count = g_rebar.stirrup_spaces = 12;
    g_bar_masses.stirrup = bom_bar_mass(8);
    bom_item_round_stirrups(2);
    expect_item(2, "h3", "%%c8", 0, 900, 924 * TFD_PI + 350, 24, 1.28);
    g_type_settings.bolt_option = 2;
    bom_item_round_stirrups(2);
    EXPECT_EQ(g_bom_table.count[2], 28);
    // The rock high column draws one at each end of its 12 spaces: 13 x 2.
    g_type_settings.bolt_option = 0;
    g_foundation.drawing_kind = DRAWING_KIND_ROCK_HIGH_COLUMN;
    bom_item_round_stirrups(2);
    EXPECT_EQ(g_bom_table.count[2], 26);
    EXPECT_EQ(g_bom_refs.round_stirrups, 2);
    EXPECT_EQ(g_bom_flags.round_stirrups, 1);
}

TEST_F(Rebar, InnerRingsAtBothEndsAndEverySpacing) {
    // e = 1000 - 100 - 40 - 16 = 844; (844 + 10) pi + 350 = 3032.92, x m(10)
    // = 1.8699 -> 1.87.  Height 400 + 3000 + 600 - 90 = 3910 at 500: 7
    // spaces, 8 rings, 16 for two foundations.
    FoundationGeometry& g = g_foundation;
    g.drawing_kind = DRAWING_KIND_FULL_DUG;
    g.column_width = 1000;
    g.column_height = 3000;
    g.plate_height = 400;
    g.frustum_height = 600;
    g_rebar.stirrup_dia = 8;
    g_rebar.ring_lap = 350;
    g_type_settings.ring_bar_dia = 10;
    g_type_settings.ring_bar_spacing = 500;
    g_bar_masses.ring_bar = bom_bar_mass(10);
    g_bar_masses.stirrup = bom_bar_mass(8);
    bom_item_ring_stirrups(3);
    expect_item(3, "h3n", "%%c10", 0, 844, 854 * TFD_PI + 350, 16, 1.87);
    EXPECT_EQ(g_bom_refs.ring_stirrups, 3);
    EXPECT_EQ(g_bom_flags.ring_stirrups, 1);
    EXPECT_EQ(g_bar_masses.stirrup, bom_bar_mass(8));
    // A height of whole spacings: 4000 / 500 = 8 spaces, 9 rings.
    g.frustum_height = 690;
    bom_item_ring_stirrups(3);
    EXPECT_EQ(g_bom_table.count[3], 18);
    // High column: 500 + 3000 - 140 = 3360: 6 spaces, 7 rings.
    g.drawing_kind = DRAWING_KIND_ROCK_HIGH_COLUMN;
    g.exposure = 500;
    bom_item_ring_stirrups(3);
    EXPECT_EQ(g_bom_table.count[3], 14);
    // Without bolts the circular stirrups weigh as ring bars.
    g_type_settings.bolt_option = 2;
    bom_item_ring_stirrups(3);
    EXPECT_EQ(g_bar_masses.stirrup, bom_bar_mass(10));
}

TEST_F(Rebar, InnerRingsRefuseAZeroSpacing) {
    // The message names the settings file of the program's traits.
    g_foundation.drawing_kind = DRAWING_KIND_FULL_DUG;
    g_program_traits = FRONT_FULL_DUG.traits;
    EXPECT_EXIT(bom_item_ring_stirrups(3), testing::ExitedWithCode(1),
                box("D_04_qz.txt文件数据有误：内箍筋间距不能为0!"));
    g_foundation.drawing_kind = DRAWING_KIND_ROCK_HIGH_COLUMN;
    g_program_traits = FRONT_ROCK_HIGH_COLUMN.traits;
    EXPECT_EXIT(bom_item_ring_stirrups(3), testing::ExitedWithCode(1),
                box("D_071_ysgz.txt文件数据有误：内箍筋间距不能为0!"));
}

// ---- Base bars ------------------------------------------------------------------

TEST_F(Rebar, StepBars) {
    // 2 x 300 + 600 - 100 = 1100; legs 20 x 16 = 320: 1740, x m(16) = 2.746
    // -> 2.75; plain: + 200 = 1940 -> 3.062 -> 3.06; legs from the heights:
    // 300 + 400 - 100 = 600: 2300 -> 3.630 -> 3.63; 2 x 10 x 2 = 40 bars.
    FoundationGeometry& g = g_foundation;
    g.step_width[0] = 300;
    g.step_height[0] = 400;
    g.step_height[1] = 300;
    g.step_bar_dia = 16;
    g.step_bar_count = 10;
    g.step_steel_kind = 335;
    g_bar_masses.step_bar = bom_bar_mass(16);
    bom_item_step_bars(7);
    expect_item(7, "s1", "%%u%%c%%u16", 1100, 320, 1740, 40, 2.75);
    g.step_steel_kind = 235;
    bom_item_step_bars(7);
    expect_item(7, "s1", "%%c16", 1100, 320, 1940, 40, 3.06);
    g.step_steel_kind = 335;
    g_type_settings.step_bar_option = 1;
    bom_item_step_bars(7);
    expect_item(7, "s1", "%%u%%c%%u16", 1100, 600, 2300, 40, 3.63);
    EXPECT_EQ(g_bom_refs.step_bars, 7);
    EXPECT_EQ(g_bom_flags.step_bars, 1);
}

TEST_F(Rebar, BasePlateBars) {
    // 2600 - 100 = 2500; plain 12: + 150 = 2650, x m(12) = 2.353 -> 2.35;
    // 2 x 13 x 2 = 52 upper and 2 x 15 x 2 = 60 lower bars.
    FoundationGeometry& g = g_foundation;
    g.base_width = 2600;
    g.plate_bar_dia = 12;
    g.plate_steel_kind = 235;
    g.plate_top_bar_count = 13;
    g.plate_bottom_bar_count = 15;
    g_bar_masses.plate_bar = bom_bar_mass(12);
    bom_item_slab_top_bars(8);
    expect_item(8, "s2", "%%c12", 2500, 0, 2650, 52, 2.35);
    bom_item_slab_bottom_bars(9);
    expect_item(9, "s2_D", "%%c12", 2500, 0, 2650, 60, 2.35);
    // Ribbed 14: no hooks, 2500 x m(14) = 3.021 -> 3.02.
    g.plate_bar_dia = 14;
    g.plate_steel_kind = 335;
    g_bar_masses.plate_bar = bom_bar_mass(14);
    bom_item_slab_bottom_bars(9);
    expect_item(9, "s2_D", "%%u%%c%%u14", 2500, 0, 2500, 60, 3.02);
    EXPECT_EQ(g_bom_refs.slab_top_bars, 8);
    EXPECT_EQ(g_bom_refs.slab_bottom_bars, 9);
    EXPECT_EQ(g_bom_flags.slab_top_bars, 1);
    EXPECT_EQ(g_bom_flags.slab_bottom_bars, 1);
}

TEST_F(Rebar, ErectionBars) {
    // p 12, e 12, cover 50, base 2600, 13 top bars, class 6, 2 foundations.
    FoundationGeometry& g = g_foundation;
    g.base_width = 2600;
    g.plate_bar_dia = 12;
    g.plate_top_bar_count = 13;
    g.erection_bar_class = 6;
    g.step_count = 2;
    g.step_height[0] = 500;
    g.step_height[1] = 300;
    g_type_settings.erection_bar_dia = 12;
    g_type_settings.erection_bar_leg = 100;
    g_type_settings.erection_bar_shape = 1;
    g_bar_masses.erection_bar = bom_bar_mass(12);
    // Two steps, H = 300: h = 300 - 100 - 36 - 6 = 158, l = sqrt(158^2 +
    // 100) = 158.3161; 2 l + 12 + (2600 - 136) / 12 + 12 + 20 + 200 =
    // 765.9656, x m(12) = 0.680 -> 0.68; 6 x 6 x 2 = 72.
    bom_item_erection_bars(10);
    expect_item(10, "s9", "%%c12", 0, 0, 765.965612, 72, 0.68);
    EXPECT_EQ(g_bom_refs.erection_bars, 10);
    EXPECT_EQ(g_bom_flags.erection_bars, 1);
    // Other shape, two steps: o = 300 - 50 - 70 = 180; 3 (200 + 2 (180 - 36
    // - 12)) = 1392 -> 1.236 -> 1.24.
    g_type_settings.erection_bar_shape = 0;
    bom_item_erection_bars(10);
    expect_item(10, "s9", "%%c12", 0, 0, 1392, 72, 1.24);
    // One step: o = 500 - 100 = 400; 3 (200 + 2 (400 - 48)) = 2712 -> 2.408
    // -> 2.41.
    g.step_count = 1;
    bom_item_erection_bars(10);
    expect_item(10, "s9", "%%c12", 0, 0, 2712, 72, 2.41);
}

TEST_F(Rebar, ErectionBarsNeedTwoTopBars) {
    g_foundation.plate_top_bar_count = 1;
    g_type_settings.erection_bar_shape = 1;
    EXPECT_EXIT(bom_item_erection_bars(10), testing::ExitedWithCode(1),
                box(std::string(kJob) +
                    "文件数据有误：底板上筋根数1少于2根，不能计算架立钢筋!"));
}

}  // namespace
