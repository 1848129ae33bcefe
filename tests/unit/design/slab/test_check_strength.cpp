// Strength checks: column main bars, plate and step bar layers and their
// choosers, punching and shear, report blocks.
//
// Expected values are worked out by hand from the formulas of the checks
// (pi = 3.14159265358927, a(d) = pi d^2 / 4); each case states its
// intermediate values so that a reader can redo them with a calculator.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "design/common/constants.h"
#include "design/common/design.h"
#include "design/common/inclined.h"
#include "design/common/tables.h"
#include "design/slab/check_strength.h"
#include "design/slab/checks.h"
#include "design/slab/geometry.h"
#include "design/slab/run_state.h"
#include "tests/support/harness.h"

namespace {

double area(double d) { return TFD_PI * d * d / 4; }

// Regular expression that matches text literally.
std::string literal(const std::string& text) {
    std::string r;
    for (char c : text) {
        if (std::strchr(".[]{}()*+?|^$\\", c)) r += '\\';
        r += c;
    }
    return r;
}
// Death-test pattern of an information box (caption and text are GBK).
std::string box(const char* caption, const char* text) {
    return literal(h_box(caption, text, "info"));
}

// Common state: concrete C25 (ft 1.27), bars 335 (fy 300, xi 0.55), column
// minimum ratio 0.2 %, plate ratio limit 2.5, plate minimum ratio 0.15 %,
// eccentricity limit 6, bottom cover 70 mm, cover 50 mm (the sample tables).
// One step: column 0.6 m x 2.5 m, outstand 0.8 m, step height 0.4 m, so
// B1 = B = 2.2 m, H = 2.9 m.
class Strength : public testing::Test {
protected:
    FILE* report = nullptr;

    void SetUp() override {
        slab_reset();
        std::strcpy(g_ctx.job_name, "C:\\TFD\\jobs\\t.dat");
        g_job.header.type_code = 2;
        g_job.header.calc_mode = 0;
        DesignTables& t = g_tables;
        t.concrete.ft = 1.27;
        t.column_steel = t.plate_steel = t.step_steel = TableRebarSteel{300, 300, 0.55};
        t.limits.column_min_ratio = 0.2;
        t.limits.plate_ratio_limit = 2.5;
        t.limits.plate_min_ratio = 0.15;
        t.limits.eccentricity_limit = 6;
        t.bottom_cover.cover = 70;
        const double cols[] = {10, 12, 14, 16, 18, 20, 22, 25, 28, 32};
        t.column_bars.count = t.plate_bars.count = 10;
        for (int i = 0; i < 10; ++i) t.column_bars.dia[i + 1] = t.plate_bars.dia[i + 1] = cols[i];
        JobMaterials& m = g_job.materials;
        m.column_steel_kind = m.plate_steel_kind = m.step_steel_kind = 335;
        m.cover = 50;
        one_step();
    }
    void TearDown() override {
        if (report) std::fclose(report);
    }

    void one_step() {
        JobSizes& s = g_job.sizes;
        s.column_width = 0.6;
        s.column_height = 2.5;
        s.step_count = 1;
        s.step_width[1] = 0.8;
        s.step_height[1] = 0.4;
        g_geom.width_1 = 2.2;
        g_geom.height_1 = 0.4;
        g_geom.width_2 = g_geom.height_2 = 0;
        g_geom.base_width = 2.2;
        g_geom.total_height = 2.9;
        g_geom.column_length = 2.5;
    }
    // Two steps: outstands o1, o2 and heights h1, h2 under the 0.6 m column.
    void two_steps(double o1, double h1, double o2, double h2) {
        JobSizes& s = g_job.sizes;
        s.step_count = 2;
        s.step_width[1] = o1;
        s.step_height[1] = h1;
        s.step_width[2] = o2;
        s.step_height[2] = h2;
        g_geom.width_1 = 0.6 + 2 * o1;
        g_geom.height_1 = h1;
        g_geom.width_2 = g_geom.width_1 + 2 * o2;
        g_geom.height_2 = h2;
        g_geom.base_width = g_geom.width_2;
        g_geom.total_height = 2.5 + h1 + h2;
    }
    void start_report() {
        report = std::tmpfile();
        ASSERT_NE(report, nullptr);
        g_ctx.out_file = report;
        g_ctx.report_on = 1;
    }
    std::string report_text() {
        std::fflush(report);
        std::rewind(report);
        std::string s;
        char buf[512];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, report)) > 0) s.append(buf, n);
        std::fclose(report);
        report = nullptr;
        g_ctx.out_file = nullptr;
        return s;
    }
    void loads(double na, double nx, double ny, double te, double tx, double ty) {
        g_job.loads = JobLoads{na, nx, ny, te, tx, ty};
    }
};

// ---- Column main bars -------------------------------------------------------

// Straight column 0.6 m, height 2.5 m, bar 20 mm, uplift Te 300, Tx 30, Ty 20:
// h0 = 0.6 - 0.1 - 0.02 = 0.48; ex = 0.25, ey = 0.16667; k = 1.368056;
// As = 1.1 x 600000 x k / 300 = 3009.72; m0 = ceil(9.58) = 10, m = ceil(3.5) = 4;
// Sx = 2200 x (0.125/0.48 + 1/3 + 0.16667/0.48) = 2070.14 <= 2 x 4 x 314.16;
// Sy = 2200 x (1/3 + 0.083333/0.48 + 0.25/0.48) = 2261.11; m = 4;
// ratio = 4 x 314.16 / 0.36e6 x 100 = 0.3491 % >= 0.2; spacing 480 / 3 = 160.
TEST_F(Strength, ColumnBarsOfAStraightColumn) {
    loads(0, 0, 0, 300, 30, 20);
    g_job.materials.column_bar_dia = 20;
    double provided = check_column_bars_for_dia();
    const ColumnBarResults& c = g_strength.column;
    EXPECT_NEAR(provided, 8 * area(20), 1e-9);
    EXPECT_NEAR(c.required_x, 2070.1389, 1e-3);
    EXPECT_NEAR(c.required_y, 2261.1111, 1e-3);
    EXPECT_EQ(c.bars_per_side, 4);
    EXPECT_EQ(c.extra_bars, 0);
    EXPECT_EQ(c.stirrup_dia, 6);
    EXPECT_NEAR(c.spacing, 160, 1e-9);
    EXPECT_NEAR(c.ratio, 0.349066, 1e-6);
    EXPECT_EQ(check_column_bars(), 0.0);
}

// Column 0.7 m with Te 300, Tx 120: h0 = 0.58, ex = 1.0, As = 2200 x 2.224138 =
// 4893.10, m0 = 16, m = 5; Sx = 2200 x (0.4/0.58 + 0.3125) = 2204.74 needs no
// more bars (3141.59); Sy = 2200 x (0.3125 + 1/0.58) = 4480.60 needs
// my = ceil(4480.60 / 628.32) = 8; spacing 580 / 7 = 82.86 (clear 62.86).
TEST_F(Strength, ColumnBarsGrowInTheDirectionThatNeedsThem) {
    g_job.sizes.column_width = 0.7;
    loads(0, 0, 0, 300, 120, 0);
    g_job.materials.column_bar_dia = 20;
    EXPECT_NEAR(check_column_bars_for_dia(), 16 * area(20), 1e-9);
    EXPECT_EQ(g_strength.column.bars_per_side, 8);
    EXPECT_NEAR(g_strength.column.required_y, 4480.6034, 1e-3);
    EXPECT_NEAR(g_strength.column.spacing, 580.0 / 7, 1e-9);
}

// Inclined column (type 3), transformed loads nx' 40, ny' 30, tx' 20, ty' 10,
// length 2.5 m: Mxc 100, Myc 75, Mxt 50, Myt 25; As1 = 2200/300 x 175/0.48 =
// 2673.61 > As2 = 1145.83; m0 = 9, m = 4; Sx = max(763.89, 7.3333 x (156.25 +
// 104.17) = 1909.72); Sy = max(954.86, 7.3333 x (208.33 + 78.125) = 2100.69).
TEST_F(Strength, ColumnBarsOfAnInclinedColumnUseTheColumnAxes) {
    g_job.header.type_code = 3;
    g_tloads = TransformedLoads{0, 40, 30, 300, 20, 10};
    loads(0, 0, 0, 300, 30, 20);
    g_job.materials.column_bar_dia = 20;
    EXPECT_NEAR(check_column_bars_for_dia(), 8 * area(20), 1e-9);
    EXPECT_NEAR(g_strength.column.required_x, 1909.7222, 1e-3);
    EXPECT_NEAR(g_strength.column.required_y, 2100.6944, 1e-3);
    EXPECT_EQ(g_strength.column.bars_per_side, 4);
}

// Variant (jobs 30, 32): T1 = 2000 te' k with k = 1.368056 of the job's loads
// and te' = 250: As1 = 2508.10, m0 = 8, m = 3; Sx = 1833.33 x (0.5/3/0.48 +
// 0.375 + 0.16667/0.48) = 1960.65 > 2 x 3 x 314.16 = 1884.96, so mx = 4; Sy
// with m = 3 in the corner term and mx = 4: 1833.33 x 1.069444 = 1960.65, my = 4.
TEST_F(Strength, ColumnBarsOfTheVariantUseTheAxialUplift) {
    g_job.header.type_code = 3;
    g_ctx.variant = 1;
    g_tloads = TransformedLoads{0, 40, 30, 250, 20, 10};
    loads(0, 0, 0, 300, 30, 20);
    g_job.materials.column_bar_dia = 20;
    EXPECT_NEAR(check_column_bars_for_dia(), 8 * area(20), 1e-9);
    EXPECT_NEAR(g_strength.column.required_x, 1960.6481, 1e-3);
    EXPECT_NEAR(g_strength.column.required_y, 1960.6481, 1e-3);
}

// Zero uplift: the moments N e = 2000 T ch stay finite.  Te 0, Tx 30, Ty 20:
// As = 1.1 x (150000 + 100000) / 0.48 / 300 = 1909.72, m = 3; Sx = 1.1 x
// (100000 + 100000/0.48 ... ) = 1527.78, Sy = 1655.09, both below 1884.96.
TEST_F(Strength, ZeroUpliftIsTheLimitOfASmallUplift) {
    loads(0, 0, 0, 0, 30, 20);
    g_job.materials.column_bar_dia = 20;
    EXPECT_NEAR(check_column_bars_for_dia(), 6 * area(20), 1e-9);
    EXPECT_NEAR(g_strength.column.required_x, 1527.7778, 1e-3);
    EXPECT_NEAR(g_strength.column.required_y, 1655.0926, 1e-3);
    double x0 = g_strength.column.required_x;
    loads(0, 0, 0, 1e-9, 30, 20);
    check_column_bars_for_dia();
    EXPECT_NEAR(g_strength.column.required_x, x0, 1e-6);
    EXPECT_TRUE(std::isfinite(g_strength.column.required_y));
}

TEST_F(Strength, ZeroUpliftWithHorizontalForcesIsRejectedForTheAxialVariant) {
    g_job.header.type_code = 3;
    g_ctx.variant = 1;
    loads(0, 0, 0, 0, 30, 20);
    g_job.materials.column_bar_dia = 20;
    EXPECT_EXIT(check_column_bars_for_dia(), testing::ExitedWithCode(1),
                literal(h_utf8("上拔力Te = 0，不能为0或负数!")));
}

// Stirrups: 8 mm from a column width of 800 mm or a bar above 22 mm.
TEST_F(Strength, StirrupDiameterFollowsColumnWidthAndBar) {
    loads(0, 0, 0, 10, 0, 0);
    struct Case {
        double width, dia, stirrup;
    } cases[] = {{0.8, 20, 8}, {0.7, 22, 6}, {0.7, 25, 8}, {0.799, 20, 6}};
    for (const Case& c : cases) {
        g_job.sizes.column_width = c.width;
        g_job.materials.column_bar_dia = c.dia;
        check_column_bars_for_dia();
        EXPECT_EQ(g_strength.column.stirrup_dia, c.stirrup) << c.width << " " << c.dia;
    }
}

// Light load (Te 10): m = 3 bars per side; spacing (w - 100 - 20) / 2.
// Width 0.26 m: 70 mm, clear 50 mm passes; 0.2598 m: clear 49.9 mm fails.
TEST_F(Strength, ClearSpacingOfFiftyPassesAndBelowFails) {
    loads(0, 0, 0, 10, 0, 0);
    g_job.materials.column_bar_dia = 20;
    g_job.sizes.column_width = 0.26;
    EXPECT_NEAR(check_column_bars_for_dia(), 6 * area(20), 1e-9);
    g_job.sizes.column_width = 0.2598;
    EXPECT_EQ(check_column_bars_for_dia(), -1.0);
    EXPECT_NEAR(g_strength.column.spacing, 69.9, 1e-9);
    EXPECT_EQ(check_column_bars(), -1.0);  // optimisation run: the candidate fails
    // Covers and bar wider than the column (h0 = 0.1 - 0.1 - 0.02 < 0): no
    // room for bars, the same failure instead of a division by h0.
    g_job.sizes.column_width = 0.1;
    EXPECT_EQ(check_column_bars_for_dia(), -1.0);
    EXPECT_TRUE(std::isfinite(g_strength.column.spacing));
    g_job.header.calc_mode = 1;
    EXPECT_EXIT(check_column_bars(), testing::ExitedWithCode(1),
                box("基础优化设计", "主柱主筋净距＜50"));
}

// Choice over pure axial uplift Te 1350 in a 1.2 m column (As = 4950 mm^2;
// minimum ratio set low, 0.45 x 0.5 / 300 = 0.075 %, to isolate the choice):
//   10 mm: m0 64, m 17 (clear 58 mm): measure 2670.35 x 1.12, but 17 > 16;
//   12 mm: m0 44, m 12: 2714.34 x 1.12 = 3040.06;
//   14 mm: m0 33, m 10: 3078.76 x 1.12 = 3448.21;
//   20 mm: m0 16, m 5: 3141.59 (no factor).
TEST_F(Strength, ColumnChoiceSkipsMoreThanSixteenBarsAndPenalisesMoreThanSeven) {
    g_tables.concrete.ft = 0.5;
    g_tables.limits.column_min_ratio = 0;
    g_job.sizes.column_width = 1.2;
    loads(0, 0, 0, 1350, 0, 0);
    g_ctx.choose_column_dia = 1;
    struct Case {
        std::vector<double> list;
        double chosen;
    } cases[] = {{{10, 12}, 12}, {{14, 20}, 20}, {{10, 14, 20, 12}, 12}, {{20, 14}, 20}};
    for (const Case& c : cases) {
        g_tables.column_bars.count = (long)c.list.size();
        for (size_t i = 0; i < c.list.size(); ++i) g_tables.column_bars.dia[i + 1] = c.list[i];
        g_job.materials.column_bar_dia = 0;
        EXPECT_EQ(check_column_bars(), 0.0);
        EXPECT_EQ(g_job.materials.column_bar_dia, c.chosen) << c.list.size();
    }
}

// The two limits of the column choice on both sides (pure axial uplift, so
// As = 1.1 x 2000 Te x 0.5 / 300 and Sx = Sy = As x m / (2 (m - 1)); the
// same low minimum ratio of 0.075 %):
//  - 16 bars per side still compete, 17 do not.  1.2 m column, Te 1200:
//    As = 4400; 10 mm: m0 = ceil(56.02) = 57, m = ceil(15.25) = 16,
//    clear (1090/15) - 10 = 62.7, measure 2 x 16 x 78.54 x 1.12 = 2814.87;
//    14 mm: m0 29, m 9, 2770.88 x 1.12 = 3103.39: 10 mm is chosen.
//    Te 1350: As = 4950, 10 mm needs m0 64, m 17 and drops out although its
//    measure 2990.80 is the smaller; 14 mm (m 10, 3448.21) is chosen.
//  - 7 bars per side keep their measure, 8 are penalised.  1.0 m column,
//    Te 1450: As = 5316.67; 16 mm: m0 = ceil(26.44) = 27, m = ceil(7.75) = 8,
//    Sx = 5316.67 x 8/14 = 3038.10 <= 3216.99, measure 3216.99 x 1.12 =
//    3603.03; 18 mm: m0 21, m 7, Sx = 3101.39 <= 3562.57, measure 3562.57.
//    18 mm is chosen (16 mm would win without the factor).
TEST_F(Strength, ColumnChoiceLimitsOnBothSides) {
    g_tables.concrete.ft = 0.5;
    g_tables.limits.column_min_ratio = 0;
    g_ctx.choose_column_dia = 1;
    struct Case {
        double width, te, first, second, chosen, bars;
    } cases[] = {{1.2, 1200, 10, 14, 10, 16}, {1.2, 1350, 10, 14, 14, 10},
                 {1.0, 1450, 16, 18, 18, 7}, {1.0, 1450, 18, 16, 18, 7}};
    for (const Case& c : cases) {
        g_job.sizes.column_width = c.width;
        loads(0, 0, 0, c.te, 0, 0);
        g_tables.column_bars.count = 2;
        g_tables.column_bars.dia[1] = c.first;
        g_tables.column_bars.dia[2] = c.second;
        g_job.materials.column_bar_dia = 0;
        EXPECT_EQ(check_column_bars(), 0.0);
        EXPECT_EQ(g_job.materials.column_bar_dia, c.chosen) << c.te << " " << c.first;
        EXPECT_EQ(g_strength.column.bars_per_side, c.bars) << c.te << " " << c.first;
        EXPECT_NEAR(g_strength.column.provided, 2 * c.bars * area(c.chosen), 1e-9);
    }
}

// When no diameter qualifies the final evaluation still judges a real bar:
// in a 0.3 m column every diameter fails the clear spacing.
TEST_F(Strength, ColumnChoiceWithoutQualifyingDiameterReportsTheFailure) {
    g_job.sizes.column_width = 0.3;
    loads(0, 0, 0, 1350, 0, 0);
    g_ctx.choose_column_dia = 1;
    g_tables.column_bars.count = 2;
    g_tables.column_bars.dia[1] = 20;
    g_tables.column_bars.dia[2] = 25;
    EXPECT_LT(check_column_bars(), 0.0);
    EXPECT_EQ(g_job.materials.column_bar_dia, 20);
    g_job.header.calc_mode = 1;
    EXPECT_EXIT(check_column_bars(), testing::ExitedWithCode(1),
                box("基础优化设计", "主柱主筋净距＜50"));
}

TEST_F(Strength, ColumnChooserRejectsAnEmptyListOrAZeroDiameter) {
    loads(0, 0, 0, 300, 30, 20);
    g_ctx.choose_column_dia = 1;
    g_tables.column_bars.count = 0;
    EXPECT_EXIT(check_column_bars(), testing::ExitedWithCode(1),
                box("基础优化设计", "钢筋文件(T_Steel.txt)中没有钢筋直径，无法选择主柱主筋直径!"));
    g_tables.column_bars.count = 2;
    g_tables.column_bars.dia[2] = 0;
    EXPECT_EXIT(check_column_bars(), testing::ExitedWithCode(1),
                box("基础优化设计", "钢筋文件(T_Steel.txt)中第2个钢筋直径 = 0，不能为0或负数!"));
}

// The minimum ratio is raised to 0.45 ft / fy when that is larger, and stays.
TEST_F(Strength, ColumnMinimumRatioIsRaisedInPlace) {
    g_tables.concrete.ft = 1.71;  // C40: 0.45 x 1.71 / 300 x 100 = 0.2565 %
    loads(0, 0, 0, 300, 30, 20);
    g_job.materials.column_bar_dia = 20;
    check_column_bars_for_dia();
    EXPECT_NEAR(g_tables.limits.column_min_ratio, 0.2565, 1e-12);
}

// Column block of the first case.
TEST_F(Strength, ColumnReportBlock) {
    loads(0, 0, 0, 300, 30, 20);
    g_job.materials.column_bar_dia = 20;
    start_report();
    EXPECT_EQ(check_column_bars(), 0.0);
    EXPECT_EQ(g_ctx.column_report_flag, 1);
    std::string expected =
        "--------------------     强度计算     --------------------\n\n"
        "1、主柱正截面承载力计算：\n"
        "   主筋种类：335  主筋直径: 20 mm  箍筋直径: 6 mm\n"
        "   保护层: 50 mm   主筋根数: 12   主筋间距: 160 mm\n"
        "   配筋率: 0.3491% >= 0.200%\n"
        "      (Asx = 2070 mm^2 < 2513mm^2  Nx = 4 )\n"
        "      (Asy = 2261 mm^2 < 2513mm^2  Ny = 4 )\n";
    EXPECT_EQ(report_text(), expected);
}

// The choice loop writes nothing; only the final evaluation does, once.
TEST_F(Strength, ColumnChoiceWritesOneBlock) {
    loads(0, 0, 0, 300, 30, 20);
    g_ctx.choose_column_dia = 1;
    g_ctx.column_report_flag = 1;  // set by an earlier pass
    start_report();
    check_column_bars();
    std::string text = report_text();
    EXPECT_EQ(text.find("1、主柱正截面承载力计算："), text.rfind("1、主柱正截面承载力计算："));
    EXPECT_NE(text.find("1、主柱正截面承载力计算："), std::string::npos);
}

// ---- Base-plate lower layer ---------------------------------------------------

// One step, Na 500, Nx 40, Ny 30, bar 14 mm:
// r = floor(10 x 1.6/2/0.4)/10 = 2.0; e = 116/500 = 0.232 < 2.2/6;
// A = 4.84, W = 1.774667, M = 116: p = 103.3058 +- 65.3643 = 168.6702 / 37.9414;
// Mp = 5 x (130.7288 x 1.4 / 2.2 + 206.6116) / 48 x 2.56 = 77.2807;
// h0 = 0.4 - (21 + 70)/1000 = 0.309; As = 77280.7 / (0.224025 x 300) = 1149.88;
// nA = 8, ratio 0.13994 % < 0.15 -> 1 more (9 x 153.94 = 1385.44, 0.15744 %);
// spacing (2200 - 114)/8 = 260.75 -> 10: 231.8 -> 11: 208.6 -> 12: 189.64.
TEST_F(Strength, PlateLowerLayer) {
    loads(500, 40, 30, 0, 0, 0);
    g_job.materials.plate_bar_dia = 14;
    EXPECT_EQ(check_plate_lower_for_dia(), 0.0);
    const BarLayerResults& L = g_strength.lower_layer;
    EXPECT_NEAR(L.p_max, 168.67017, 1e-4);
    EXPECT_NEAR(L.p_min, 37.94140, 1e-4);
    EXPECT_NEAR(L.moment, 77.28070, 1e-4);
    EXPECT_NEAR(L.required_area, 1149.8820, 1e-3);
    EXPECT_EQ(L.extra_bars, 1);
    EXPECT_NEAR(L.provided_area, 9 * area(14), 1e-9);
    EXPECT_NEAR(L.ratio, 0.157437, 1e-6);
    EXPECT_EQ(L.count, 12);
    EXPECT_NEAR(L.spacing, 2086.0 / 11, 1e-9);
    EXPECT_EQ(g_strength.plate.inner_width, 0.6);
    EXPECT_EQ(g_strength.plate.outer_width, 2.2);
    EXPECT_EQ(g_strength.plate.thickness, 0.4);
}

// Provided areas of the lower layer of the case above: 12 mm 12 x 113.10 =
// 1357.17, 14 mm 1385.44, 16 mm 7 x 201.06 = 1407.43: 12 mm is chosen, and
// stays for later candidates (the field is no longer 0).
TEST_F(Strength, PlateChooserTakesTheSmallestAreaOnce) {
    loads(500, 40, 30, 0, 0, 0);
    g_tables.plate_bars.count = 3;
    g_tables.plate_bars.dia[1] = 14;
    g_tables.plate_bars.dia[2] = 12;
    g_tables.plate_bars.dia[3] = 16;
    EXPECT_EQ(check_plate_lower_bars(), 0.0);
    EXPECT_EQ(g_job.materials.plate_bar_dia, 12);
    EXPECT_NEAR(g_strength.lower_layer.provided_area, 12 * area(12), 1e-9);
    EXPECT_EQ(g_ctx.plate_report_flag, 1);
    loads(900, 40, 30, 0, 0, 0);
    g_tables.plate_bars.dia[2] = 10;
    EXPECT_EQ(check_plate_lower_bars(), 0.0);
    EXPECT_EQ(g_job.materials.plate_bar_dia, 12);
}

// When the plate fails its limits in the first candidate, the first diameter
// of the list is kept.
TEST_F(Strength, PlateChooserKeepsTheFirstDiameterWhenTheLimitsFail) {
    loads(500, 40, 30, 0, 0, 0);
    g_job.sizes.step_width[1] = 0.78;
    g_geom.width_1 = g_geom.base_width = 2.16;
    g_geom.height_1 = 0.3;  // r = floor(10 x 0.78/0.3)/10 = 2.6 > 2.5
    g_tables.plate_bars.count = 2;
    g_tables.plate_bars.dia[1] = 16;
    g_tables.plate_bars.dia[2] = 12;
    EXPECT_EQ(check_plate_lower_bars(), 3.0);
    EXPECT_EQ(g_job.materials.plate_bar_dia, 16);
}

TEST_F(Strength, PlateChooserRejectsAnEmptyListOrAZeroDiameter) {
    loads(500, 40, 30, 0, 0, 0);
    g_tables.plate_bars.count = 0;
    EXPECT_EXIT(check_plate_lower_bars(), testing::ExitedWithCode(1),
                box("基础优化设计", "钢筋文件(T_Steel_DB.txt)中没有钢筋直径，无法选择底板钢筋直径!"));
    EXPECT_EXIT(check_step_bars(), testing::ExitedWithCode(1),
                box("基础优化设计", "钢筋文件(T_Steel_DB.txt)中没有钢筋直径，无法选择台阶钢筋直径!"));
    g_tables.plate_bars.count = 1;
    g_tables.plate_bars.dia[1] = 0;
    EXPECT_EXIT(check_plate_lower_bars(), testing::ExitedWithCode(1),
                box("基础优化设计", "钢筋文件(T_Steel_DB.txt)中第1个钢筋直径 = 0，不能为0或负数!"));
}

// Width/height ratio of the cantilever, thickness 0.3 m: outstand 0.75 m
// gives 2.5 exactly (passes), 0.771 m gives 2.57, rounded down to 2.5
// (passes), 0.78 m gives 2.6 (fails by 0.1).
TEST_F(Strength, PlateRatioIsRoundedDownAndTestedAgainstTheLimit) {
    loads(500, 40, 30, 0, 0, 0);
    g_job.materials.plate_bar_dia = 14;
    g_geom.height_1 = 0.3;
    struct Case {
        double outstand;
        bool pass;
    } cases[] = {{0.75, true}, {0.771, true}, {0.78, false}};
    for (const Case& c : cases) {
        g_geom.width_1 = g_geom.base_width = 0.6 + 2 * c.outstand;
        double r = check_plate_lower_for_dia();
        if (c.pass) EXPECT_EQ(r, 0.0) << c.outstand;
        else EXPECT_NEAR(r, 0.1, 1e-9) << c.outstand;
    }
    g_job.header.calc_mode = 1;
    EXPECT_EXIT(check_plate_lower_for_dia(), testing::ExitedWithCode(1),
                box("铁塔基础优化设计程序", "底板宽高比 > 2.5"));
}

// A limit above 2.5: the check run shows the notice once and goes on.
TEST_F(Strength, PlateRatioLimitAboveTwoAndAHalfIsANotice) {
    loads(500, 40, 30, 0, 0, 0);
    g_job.materials.plate_bar_dia = 14;
    g_tables.limits.plate_ratio_limit = 3.0;
    g_job.header.calc_mode = 1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(check_plate_lower_for_dia(), 0.0);
    EXPECT_EQ(check_plate_lower_for_dia(), 0.0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, h_box("铁塔基础优化设计程序",
                         "请注意：您设置的底板宽高比＝3.00 ＞ 2.50\n\n"
                         "　　　　现在基础底板宽高比＝2.00\n"));
}

// Two steps, outstands 1.4 and 0.6 m, heights 0.4 and 0.4 m: r = 0.6/0.4 = 1.5,
// r2 = floor(10 x 2.0/0.8)/10 = 2.5.  Against a limit of 2.0 the stepped
// ratio fails by 0.5 (not by r2 - 2.5 = 0, which would read as a pass);
// against a limit of 3.0 (notice in check runs) it is still tested.
TEST_F(Strength, SteppedPlateRatioFailsWithItsDeficitAgainstTheLimit) {
    loads(500, 40, 30, 0, 0, 0);
    g_job.materials.plate_bar_dia = 14;
    two_steps(1.4, 0.4, 0.6, 0.4);
    g_tables.limits.plate_ratio_limit = 2.0;
    EXPECT_NEAR(check_plate_lower_for_dia(), 0.5, 1e-9);
    g_tables.limits.plate_ratio_limit = 2.5;
    EXPECT_EQ(check_plate_lower_for_dia(), 0.0);
    two_steps(1.64, 0.4, 0.6, 0.4);  // r2 = floor(10 x 2.24/0.8)/10 = 2.8
    g_tables.limits.plate_ratio_limit = 3.0;
    EXPECT_EQ(check_plate_lower_for_dia(), 0.0);
    two_steps(1.88, 0.4, 0.6, 0.4);  // r2 = floor(10 x 4.96/1.6)/10 = 3.1
    EXPECT_NEAR(check_plate_lower_for_dia(), 0.1, 1e-9);
    two_steps(1.64, 0.4, 0.6, 0.4);
    g_tables.limits.plate_ratio_limit = 2.7;
    EXPECT_NEAR(check_plate_lower_for_dia(), 0.1, 1e-9);
    g_job.header.calc_mode = 1;
    EXPECT_EXIT(check_plate_lower_for_dia(), testing::ExitedWithCode(1),
                box("铁塔基础优化设计程序", "台阶底板宽高比 > 2.5"));
}

// Eccentricity: B 2.4 m, H 2.0 m, Na 500, Nx 100: e = 200/500 = 0.4 = B/6
// passes; Nx 101 gives e = 0.404 and fails by 0.004.  With a limit of 7 an
// eccentricity of B/6 fails by B/6 - B/7 = 0.057143 (not e - B/6 = 0).
TEST_F(Strength, EccentricityAtTheLimitPassesAndBeyondFails) {
    g_job.materials.plate_bar_dia = 14;
    g_job.sizes.step_width[1] = 0.9;
    g_geom.width_1 = g_geom.base_width = 2.4;
    g_geom.height_1 = 0.4;
    g_geom.total_height = 2.0;
    loads(500, 100, 0, 0, 0, 0);
    EXPECT_EQ(check_plate_lower_for_dia(), 0.0);
    loads(500, 101, 0, 0, 0, 0);
    EXPECT_NEAR(check_plate_lower_for_dia(), 0.004, 1e-9);
    loads(500, 100, 0, 0, 0, 0);
    g_tables.limits.eccentricity_limit = 7;
    EXPECT_NEAR(check_plate_lower_for_dia(), 2.4 / 6 - 2.4 / 7, 1e-9);
    g_job.header.calc_mode = 1;
    EXPECT_EXIT(check_plate_lower_for_dia(), testing::ExitedWithCode(1),
                box("铁塔基础优化设计程序", "偏心距e > 1/6底板宽度"));
}

// Top offsets of an inclined column count against the moment.
TEST_F(Strength, EccentricityTakesTheColumnTopOffsets) {
    g_job.materials.plate_bar_dia = 14;
    g_geom.total_height = 2.0;
    g_geom.top_offset_front = 0.2;  // e = (2.0 x 150 - 0.2 x 500) / 500 = 0.4 > 2.2/6
    loads(500, 150, 0, 0, 0, 0);
    EXPECT_NEAR(check_plate_lower_for_dia(), 0.4 - 2.2 / 6, 1e-9);
}

// No compression: a moment alone is an unbounded eccentricity (fails); no
// load at all is centred (passes).
TEST_F(Strength, ZeroCompressionWithAMomentFails) {
    g_job.materials.plate_bar_dia = 14;
    loads(0, 10, 0, 0, 0, 0);
    EXPECT_GT(check_plate_lower_for_dia(), 0.0);
    loads(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(check_plate_lower_for_dia(), 0.0);
    loads(0, 10, 0, 0, 0, 0);
    g_job.header.calc_mode = 1;
    EXPECT_EXIT(check_plate_lower_for_dia(), testing::ExitedWithCode(1),
                box("铁塔基础优化设计程序", "偏心距e > 1/6底板宽度"));
}

// A limit below 6 shows the eccentricity notice once per run, in every run.
TEST_F(Strength, EccentricityLimitBelowSixIsANotice) {
    loads(500, 40, 30, 0, 0, 0);
    g_job.materials.plate_bar_dia = 14;
    g_tables.limits.eccentricity_limit = 5;
    testing::internal::CaptureStderr();
    check_plate_lower_for_dia();
    check_plate_lower_for_dia();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              h_box("铁塔基础优化设计程序", "偏心距已突破1/6底板宽度，请注意！"));
}

// The other side of both notices: a ratio limit of 2.5 and an eccentricity
// limit of 6 show nothing, even in a check run; with the limit 5 an
// eccentricity that fails shows its failure only (Nx 80: e = 2.9 x 80 / 500
// = 0.464 > 2.2 / 5 = 0.44, deficit 0.024), not the notice.
TEST_F(Strength, NoNoticeAtTheLimitsOrWhenTheEccentricityFails) {
    loads(500, 40, 30, 0, 0, 0);
    g_job.materials.plate_bar_dia = 14;
    g_job.header.calc_mode = 1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(check_plate_lower_for_dia(), 0.0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    g_job.header.calc_mode = 0;
    g_tables.limits.eccentricity_limit = 5;
    loads(500, 80, 30, 0, 0, 0);
    testing::internal::CaptureStderr();
    EXPECT_NEAR(check_plate_lower_for_dia(), 0.464 - 0.44, 1e-9);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Strength, ZeroEccentricityLimitIsRejected) {
    loads(500, 40, 30, 0, 0, 0);
    g_job.materials.plate_bar_dia = 14;
    g_tables.limits.eccentricity_limit = 0;
    EXPECT_EXIT(check_plate_lower_for_dia(), testing::ExitedWithCode(1),
                box("铁塔基础优化设计程序", "数据文件(T_Design.txt)中偏心距限值 = 0，不能为0或负数!"));
}

// A plate too thin for its bars (h0 = 0.09 - 0.091 < 0) fails instead of
// dividing by the effective depth.
TEST_F(Strength, PlateTooThinForItsBarsFails) {
    loads(500, 40, 30, 0, 0, 0);
    g_job.materials.plate_bar_dia = 14;
    loads(500, 0, 0, 0, 0, 0);
    g_geom.height_1 = 0.09;
    g_geom.width_1 = g_geom.base_width = 0.9;
    EXPECT_GT(check_plate_lower_for_dia(), 0.0);
    EXPECT_EQ(check_plate_lower_bars(), 3.0);
    g_job.header.calc_mode = 1;
    EXPECT_EXIT(check_plate_lower_for_dia(), testing::ExitedWithCode(1),
                literal(h_utf8("底板截面尺寸不足：底板下层有效高度h0 = -0.0010")));
}

// A single bar has no spacing: the 200 mm rule adds bars, at most ten
// (minimum ratio 0; Na 5 kN gives As = 8.2 mm^2, one 14 mm bar): after ten
// more the spacing 2086/10 = 208.6 mm is still above 200.
TEST_F(Strength, SingleBarGetsTenMoreAndMayStayAboveTwoHundred) {
    g_tables.limits.plate_min_ratio = 0;
    loads(5, 0, 0, 0, 0, 0);
    g_job.materials.plate_bar_dia = 14;
    check_plate_lower_for_dia();
    const BarLayerResults& L = g_strength.lower_layer;
    EXPECT_NEAR(L.provided_area, area(14), 1e-9);
    EXPECT_EQ(L.count, 11);
    EXPECT_NEAR(L.spacing, 208.6, 1e-9);
}

// The 200 mm rule on both sides of its limit.  Column 0.4 m, one step 0.64 m
// out and 0.4 m high: b = 0.4 + 2 x 0.64 = 1.68 m (r = 1.6); Na 5 kN alone,
// p = 5 / 1.68^2 = 1.7715 kPa, Mp = 3.76 x 3.5431 x 0.5 / 24 x 1.6384 =
// 0.4547 kNm; 10 mm bars, h0 = 0.4 - (15 + 70)/1000 = 0.315, As = 454.7 /
// (0.228375 x 300) = 6.64 mm^2: one bar (minimum ratio 0), then bars are
// added while the spacing is above 200 mm.
//   cover 35:   (1680 - 10 - 70) / 8 = 1600 / 8 = 200 mm exactly with 9 bars
//               (the division leaves 200.00000000000003): 9 bars stay;
//   cover 34.5: 1601 / 8 = 200.125 > 200, one more: 10 bars at 177.89 mm.
TEST_F(Strength, SpacingOfExactlyTwoHundredKeepsItsBars) {
    g_tables.limits.plate_min_ratio = 0;
    loads(5, 0, 0, 0, 0, 0);
    g_job.materials.plate_bar_dia = 10;
    g_job.sizes.column_width = 0.4;
    g_job.sizes.step_width[1] = 0.64;
    g_geom.width_1 = g_geom.base_width = 0.4 + 2 * 0.64;
    const BarLayerResults& L = g_strength.lower_layer;
    struct Case {
        double cover, count, spacing;
    } cases[] = {{35, 9, 200.0}, {34.5, 10, 1601.0 / 9}};
    for (const Case& c : cases) {
        g_job.materials.cover = c.cover;
        EXPECT_EQ(check_plate_lower_for_dia(), 0.0);
        EXPECT_NEAR(L.required_area, 6.637, 1e-3);
        EXPECT_NEAR(L.provided_area, area(10), 1e-9);
        EXPECT_EQ(L.count, c.count) << c.cover;
        EXPECT_NEAR(L.spacing, c.spacing, 1e-9) << c.cover;
    }
}

// ---- Upper and step layers ------------------------------------------------------

// Upper layer, Te 400, Tx 40, Ty 30: A = 4.84 - 0.36 = 4.48, I = (23.4256 -
// 0.1296)/12 = 1.941333, W = 1.764848; z = 2.9 - 0.4 = 2.5, M = 100;
// p = 89.2857 +- 56.6621; Mp = 66.8498; h0 = 0.4 - 0.071 = 0.329;
// As = 66849.8 / (0.238525 x 300) = 934.21; nA = 7 (0.12245 %) -> 9 bars
// (1385.44), spacing rule -> 12.
TEST_F(Strength, PlateUpperLayer) {
    loads(0, 0, 0, 400, 40, 30);
    g_job.materials.plate_bar_dia = 14;
    ASSERT_EQ(check_plate_lower_for_dia(), 0.0);  // sets the plate section
    EXPECT_EQ(check_plate_upper_for_dia(), 0.0);
    const BarLayerResults& L = g_strength.upper_layer;
    EXPECT_NEAR(L.p_max, 145.94780, 1e-4);
    EXPECT_NEAR(L.p_min, 32.62363, 1e-4);
    EXPECT_NEAR(L.moment, 66.84982, 1e-4);
    EXPECT_NEAR(L.required_area, 934.2112, 1e-3);
    EXPECT_EQ(L.extra_bars, 2);
    EXPECT_NEAR(L.provided_area, 9 * area(14), 1e-9);
    EXPECT_EQ(L.count, 12);
}

// Step layer with one step: hs = H1 = 0.4, section b' x hs = 0.6 x 0.4, 12 mm
// bars: same pressures and moment as the upper layer; h0 = 0.332;
// As = 66849.8 / (0.2407 x 300) = 925.77; nA = 9, ratio 0.4241 % (no extra);
// spacing over B1: (2200 - 112)/8 = 261 -> 12 bars at 189.82.
TEST_F(Strength, StepLayerWithOneStepIsEvaluatedButNotReported) {
    loads(0, 0, 0, 400, 40, 30);
    g_job.materials.plate_bar_dia = 14;
    g_job.materials.step_bar_dia = 12;
    ASSERT_EQ(check_plate_lower_for_dia(), 0.0);
    start_report();
    g_ctx.step_report_flag = 1;
    EXPECT_EQ(check_step_bars_for_dia(), 0.0);
    const BarLayerResults& L = g_strength.step_layer;
    EXPECT_NEAR(L.required_area, 925.7695, 1e-3);
    EXPECT_EQ(L.extra_bars, 0);
    EXPECT_NEAR(L.ratio, 0.424115, 1e-6);
    EXPECT_EQ(L.count, 12);
    EXPECT_NEAR(L.spacing, 2088.0 / 11, 1e-9);
    EXPECT_EQ(report_text(), "");
}

// Step chooser over the case above: 12 mm gives 9 x 113.10 = 1017.88;
// 10 mm: h0 = 0.335, As = 66849.8 / (0.242875 x 300) = 917.48, 12 bars,
// 942.48; 14 mm: h0 = 0.329, As = 934.21, 7 bars, 1077.57.  10 mm is chosen.
TEST_F(Strength, StepChooserTakesTheSmallestArea) {
    loads(0, 0, 0, 400, 40, 30);
    g_job.materials.plate_bar_dia = 14;
    ASSERT_EQ(check_plate_lower_for_dia(), 0.0);
    g_tables.plate_bars.count = 3;
    g_tables.plate_bars.dia[1] = 12;
    g_tables.plate_bars.dia[2] = 10;
    g_tables.plate_bars.dia[3] = 14;
    EXPECT_EQ(check_step_bars(), 0.0);
    EXPECT_EQ(g_job.materials.step_bar_dia, 10);
    EXPECT_NEAR(g_strength.step_layer.provided_area, 12 * area(10), 1e-9);
    EXPECT_EQ(g_ctx.step_report_flag, 1);
}

// Report blocks of the lower and upper layers (cases above, the lower layer
// with Na 500, Nx 40, Ny 30 and the upper layer with Te 400, Tx 40, Ty 30).
TEST_F(Strength, PlateReportBlocks) {
    loads(500, 40, 30, 400, 40, 30);
    g_job.materials.plate_bar_dia = 14;
    start_report();
    EXPECT_EQ(check_plate_lower_bars(), 0.0);
    EXPECT_EQ(check_plate_upper_bars(), 0.0);
    std::string expected =
        "\n2、柔性基础底板抗弯强度计算:\n"
        "   底板主筋种类：335   保护层：50 mm   底板下层保护层：70 mm\n"
        "   底板下层配筋直径: 14 mm  根数: 12 (其中构造配筋: 1)\n"
        "      配筋率: 0.1574% > 0.150%\t 钢筋间距: 190 mm\n"
        "      (Pmax = 168.67 kPa \t  Pmin = 37.94 kPa)\n"
        "      (M = 77.28 kNm \t  As = 1150 mm^2 < 1385 mm^2)\n"
        "\n   底板上层配筋直径: 14 mm  根数: 12 (其中构造配筋: 2)\n"
        "      配筋率: 0.1574% > 0.150%\t 钢筋间距: 190 mm\n"
        "      (Pmax = 145.95 kPa \t  Pmin = 32.62 kPa)\n"
        "      (M = 66.85 kNm \t  As = 934 mm^2 < 1385 mm^2)\n";
    EXPECT_EQ(report_text(), expected);
}

// Step block with two steps; a ratio not above the minimum gets the failing
// form; a bottom cover of 45 mm is not printed.
TEST_F(Strength, StepReportBlockAndFailingRatioForm) {
    g_job.sizes.step_count = 2;
    g_tables.bottom_cover.cover = 45;
    g_job.materials.step_steel_kind = 400;
    g_job.materials.plate_steel_kind = 500;
    BarLayerResults& L = g_strength.step_layer;
    L = BarLayerResults{12, 9, 0.15, 201.5, 0, 10.25, 800.4, 1017.9, 60.125, 20.5};
    g_strength.lower_layer = L;
    start_report();
    report_write_plate_bars(11);
    report_write_plate_bars(13);
    std::string expected =
        "\n2、柔性基础底板抗弯强度计算:\n"
        "   底板主筋种类：其它   保护层：50 mm\n"
        "   底板下层配筋直径: 12 mm  根数: 9\n"
        "      配筋率: 0.1500% < 0.150%\t 钢筋间距: 202 mm 不满足\n"
        "      (Pmax = 60.13 kPa \t  Pmin = 20.50 kPa)\n"
        "      (M = 10.25 kNm \t  As = 800 mm^2 < 1018 mm^2)\n"
        "\n   台阶主筋种类：400\n"
        "   台阶上层配筋直径: 12 mm  根数: 9\n"
        "      配筋率: 0.1500% < 0.150%\t 钢筋间距: 202 mm 不满足\n"
        "      (Pmax = 60.13 kPa \t  Pmin = 20.50 kPa)\n"
        "      (M = 10.25 kNm \t  As = 800 mm^2 < 1018 mm^2)\n";
    EXPECT_EQ(report_text(), expected);
}

// ---- Punching and shear -----------------------------------------------------------

// One step: h = 0.4, at = 0.6, b = 2.2; h0 = 0.329, ab = 1.258, am = 0.929;
// R = 0.7 x 1.27 x 0.929 x 0.329 x 1000 = 271.715 kN;
// F = 0.5 x 3.458 x 0.471 x p = 0.814359 p.  p 300: F 244.31 passes;
// p 400: F 325.74 fails by 54.029; F = R passes.
TEST_F(Strength, PunchingOfOneStep) {
    g_job.materials.plate_bar_dia = 14;
    g_strength.lower_layer.p_max = 300;
    EXPECT_EQ(check_punching(1), 0.0);
    EXPECT_NEAR(g_strength.sections.punch_resistance[1], 271.714849, 1e-6);
    EXPECT_NEAR(g_strength.sections.punch_load[1], 244.3077, 1e-4);
    g_strength.lower_layer.p_max = 271.714849 / 0.814359;
    EXPECT_EQ(check_punching(1), 0.0);
    g_strength.lower_layer.p_max = 400;
    EXPECT_NEAR(check_punching(1), 54.028751, 1e-6);
    g_job.header.calc_mode = 1;
    EXPECT_EXIT(check_punching(1), testing::ExitedWithCode(1),
                box("铁塔基础设计程序", "1-1 底板下压不满足!（技术规定9.3.3）"));
}

// beta_hp: 1.0 up to 0.8 m, 0.95 at 1.4 m, 0.9 from 2.0 m.  One step of
// height h under the 0.6 m column (bar 14 mm): h0 = h - 0.071,
// R = 0.7 beta 1.27 (0.6 + h0) h0 1000.
TEST_F(Strength, PunchingDepthFactor) {
    g_job.materials.plate_bar_dia = 14;
    g_geom.width_1 = 6.0;
    struct Case {
        double h, beta;
    } cases[] = {{0.8, 1.0}, {1.4, 0.95}, {2.0, 0.9}, {2.5, 0.9}};
    for (const Case& c : cases) {
        g_geom.height_1 = c.h;
        check_punching(1);
        double h0 = c.h - 0.071;
        EXPECT_NEAR(g_strength.sections.punch_resistance[1],
                    0.7 * c.beta * 1.27 * (0.6 + h0) * h0 * 1000, 1e-6)
            << c.h;
    }
}

// Two steps (outstands 0.5, 0.6 m; heights 0.4, 0.4 m; p_max 200):
// 1-1: h 0.4, at 1.6, b 2.8: R = 564.20, F = 0.5 x 5.058 x 0.271 x 200 = 137.07;
// 2-2: h 0.8, at 0.6, b 2.8: R = 861.30, F = 0.5 x 4.858 x 0.371 x 200 = 180.23.
// The block is written after section 2.
TEST_F(Strength, PunchingOfTwoStepsWritesItsBlockAfterSectionTwo) {
    g_job.materials.plate_bar_dia = 14;
    two_steps(0.5, 0.4, 0.6, 0.4);
    g_strength.lower_layer.p_max = 200;
    start_report();
    EXPECT_EQ(check_punching(1), 0.0);
    std::fflush(report);
    EXPECT_EQ(std::ftell(report), 0L);
    EXPECT_EQ(check_punching(2), 0.0);
    EXPECT_EQ(report_text(),
              "\n3、底板冲切计算:\n"
              "     1-1 F1 < 0.7BFtAmHo  (137.07 kN < 564.20 kN)\n"
              "     2-2 F2 < 0.7BFtAmHo  (180.23 kN < 861.30 kN)\n");
    g_strength.lower_layer.p_max = 1000;  // 2-2: F = 901.16 > 861.30
    g_job.header.calc_mode = 1;
    EXPECT_EXIT(check_punching(2), testing::ExitedWithCode(1),
                box("铁塔基础设计程序", "2-2 底板下压不满足!（技术规定9.3.3）"));
}

// Shear of one step: a 0.6, b = w = 2.2, l = 0.8, h0 = 0.329:
// R = 0.6 x 2.2 x 0.329 x 1.27 x 1000 = 551.5356; uniform p: V = 0.25 x 2p x
// 2.8 x 0.8 = 1.12 p: p 490 -> 548.8 passes, p 500 -> 560 fails by 8.4644.
// The upper-layer pressures of the plate case give V = 140.38.
TEST_F(Strength, ShearOfOneStep) {
    g_job.materials.plate_bar_dia = 14;
    BarLayerResults& U = g_strength.upper_layer;
    U.p_max = 145.9478022;
    U.p_min = 32.6236264;
    start_report();
    EXPECT_EQ(check_shear(1), 0.0);
    EXPECT_NEAR(g_strength.sections.shear_load[1], 140.384615, 1e-5);
    EXPECT_EQ(report_text(), "\n4、底板抗剪计算:\n     1-1 V1 < 0.6BoHoFt  (140.38 kN < 551.54 kN)\n");
    U.p_max = U.p_min = 490;
    EXPECT_EQ(check_shear(1), 0.0);
    U.p_max = U.p_min = 500;
    EXPECT_NEAR(check_shear(1), 8.4644, 1e-9);
    g_job.header.calc_mode = 1;
    EXPECT_EXIT(check_shear(1), testing::ExitedWithCode(1),
                box("铁塔基础设计程序", "1-1 底板抗剪不满足!（技术规定9.3.4）"));
}

// V = R passes: with the case above a uniform 492.4425 kPa gives V = 1.12 x
// 492.4425 = 551.5356 kN = R (to the last place of the arithmetic);
// 492.45 kPa gives V = 551.544 and fails by 0.0084 kN.
TEST_F(Strength, ShearEqualToTheResistancePasses) {
    g_job.materials.plate_bar_dia = 14;
    BarLayerResults& U = g_strength.upper_layer;
    U.p_max = U.p_min = 492.4425;
    EXPECT_EQ(check_shear(1), 0.0);
    EXPECT_NEAR(g_strength.sections.shear_load[1], 551.5356, 1e-9);
    U.p_max = U.p_min = 492.45;
    EXPECT_NEAR(check_shear(1), 0.0084, 1e-9);
}

// Shear of section 2-2 takes the step-layer pressures and the width B1:
// two steps 0.5/0.4, 0.6/0.4: a 0.6, b 2.8, w 1.6, l 1.1, h0 0.729;
// R = 0.6 x 1.6 x 0.729 x 1.27 x 1000 = 888.80 kN; uniform 100 kPa:
// V = 0.25 x 200 x 3.4 x 1.1 = 187 kN.
TEST_F(Strength, ShearOfSectionTwoUsesTheStepLayer) {
    g_job.materials.plate_bar_dia = 14;
    two_steps(0.5, 0.4, 0.6, 0.4);
    g_strength.step_layer.p_max = g_strength.step_layer.p_min = 100;
    g_strength.upper_layer.p_max = g_strength.upper_layer.p_min = 9999;
    EXPECT_EQ(check_shear(2), 0.0);
    EXPECT_NEAR(g_strength.sections.shear_resistance[2], 888.7968, 1e-6);
    EXPECT_NEAR(g_strength.sections.shear_load[2], 187.0, 1e-9);
}

// ---- Messages -----------------------------------------------------------------------

TEST_F(Strength, FormatMessageMayFormatItsOwnText) {
    char buf[CHECK_MESSAGE_SIZE];
    format_message(buf, "比＝%.2f\n", 1.125);
    format_message(buf, "%s\n", buf);
    format_message(buf, "%s现在＝%.2f\n", buf, 2.5);
    EXPECT_STREQ(buf, "比＝1.13\n\n现在＝2.50\n");
    // A text longer than the buffer is cut at a character boundary.
    std::string longer(400, 'x');
    longer[298] = '\xB1';  // a double-byte character across the end
    longer[299] = '\xED';
    format_message(buf, "%s", longer.c_str());
    EXPECT_EQ(std::strlen(buf), 298u);
}

}  // namespace
