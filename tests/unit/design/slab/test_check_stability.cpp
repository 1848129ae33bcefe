// Stability checks: uplift (level ground and hillside), bearing capacity
// with the eccentricity tests, weak underlying layer, overturning.
//
// Every expected value is worked out by hand from the formulas on the
// foundation described in check_fixture.h (B = 3.0, H = 2.4, D = 2.2,
// ht = 1.8, Vt = 43.416, Vc = 4.32, V0 = 0.648).
#include "tests/unit/design/slab/check_fixture.h"

namespace {

using check_test::box_re;
using check_test::CheckTest;
using testing::ExitedWithCode;

// ---- Uplift on level ground ------------------------------------------------

// R = gamma_e (Vt - V0) gamma_s + Vc gamma_rc = gamma_e x 42.768 x 16 + 103.68
//   = gamma_e x 684.288 + 103.68;  T = 1.1 Te.
// Horizontal force sqrt(30^2 + 40^2) = 50 kN, so x = 50 / Te.
struct UpliftCase {
    double te;
    double gamma_e;   // from the three T_B6212 rows
    double expected;  // result of the check
};

class Uplift : public CheckTest, public testing::WithParamInterface<UpliftCase> {};

TEST_P(Uplift, ResistanceAgainstFactoredUplift) {
    const UpliftCase& c = GetParam();
    g_job.loads.te = c.te;
    design_volumes();
    EXPECT_NEAR(check_uplift(), c.expected, 1e-6);
    EXPECT_NEAR(g_stability.gamma_e, c.gamma_e, 1e-9);
    EXPECT_NEAR(g_stability.uplift_load, 1.1 * c.te, 1e-9);
    EXPECT_NEAR(g_stability.uplift_resistance, c.gamma_e * 684.288 + 103.68, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    BothSides, Uplift,
    testing::Values(
        // x = 0.5: 0.9 + (0.5 - 0.4)(0.8 - 0.9)/0.3 = 0.866667; R = 696.7296 > 110.
        UpliftCase{100, 0.9 - 0.1 / 3.0, 0.0},
        // x = 0.0714 <= 0.15: gamma_e 1.0; R = 787.968 > T = 770.
        UpliftCase{700, 1.0, 0.0},
        // T = 880 > R = 787.968: deficit 92.032.
        UpliftCase{800, 1.0, 92.032}));

TEST_F(CheckTest, UpliftFailureEndsACheckRunAfterItsReportBlock) {
    g_job.loads.te = 800;
    g_job.header.calc_mode = 1;
    design_volumes();
    EXPECT_EXIT(check_uplift(), ExitedWithCode(1),
                box_re("铁塔基础设计程序", "上拔稳定计算不满足!!"));
    // The block that the dying pass writes first (seen here through the
    // optimisation path, which returns instead of ending).
    g_job.header.calc_mode = 0;
    start_report();
    check_uplift();
    EXPECT_EQ(report_text(), h_utf8("\n--------------------     稳定计算     --------------------\n\n"
              "1、上拔稳定计算：  (水平荷载影响系数γe：1.0000)\n"
              "     γf·Te > [T]    (  880.00 kN >   787.97 kN)\n"
              "\n\n\t\t非正常结束！\n\n"));
}

TEST_F(CheckTest, UpliftPassingBlock) {
    start_report();
    g_ctx.gravity = 1;  // only the note changes here: the tables were loaded without it
    design_volumes();
    EXPECT_EQ(check_uplift(), 0.0);
    EXPECT_EQ(report_text(), h_utf8("\n--------------------     稳定计算     --------------------\n\n"
              "1、上拔稳定计算：  (水平荷载影响系数γe：0.8667)\n"
              "  (重力式基础)     γf·Te < [T]    (    110.00 kN <     696.73 kN)\n"));
}

TEST_F(CheckTest, InclinedColumnRatioFollowsTheLean) {
    // Type 3, front slope 0.1, Tx = 10, Ty = 0, Te = 100: x = |10 - 0.1 x 100| / 100
    // = 0, so gamma_e = 1.0 (x <= 0.15).
    g_job.header.type_code = 3;
    g_job.angle.front_slope = 0.1;
    g_job.loads = JobLoads{600, 0, 0, 100, 10, 0};
    design_volumes();
    check_uplift();
    EXPECT_DOUBLE_EQ(g_stability.gamma_e, 1.0);
}

// Groundwater (buoyant soil 10, buoyant reinforced concrete 14).  The water
// table hw below ground splits every volume (tan a = 1, ht = 1.8, D = 2.2):
//   hw = 1.0: soil below = frustum of 0.8 over the base, 0.8/3 (9 + 4.6^2 +
//     3 x 4.6) = 11.722667, above 43.416 - 11.722667 = 31.693333; concrete
//     below = 9 x 0.4 + 0.36 (2.0 - 0.2 - 1.0) = 3.888, above 0.432; buried
//     concrete below = 0.36 x 0.8 = 0.288, above 0.648 - 0.288 = 0.36.
//     R = gamma_e [(31.693333 - 0.36) 16 + (11.722667 - 0.288) 10]
//       + 0.432 x 24 + 3.888 x 14 = 615.68 gamma_e + 64.8.
//   Openings 5.0 m (B' = 6.6 > 5.0): overlap (6.6 - 5)^2 (13.2 + 5) / 24 =
//     1.941333, wholly above water while hw > 0: R = 584.618667 + 64.8.
//   hw = 0 (water at the ground): all soil and the overlap below water,
//     concrete below 3.6 + 0.36 x 1.8 = 4.248 (above 0.072 x 24), buried
//     concrete below 0.648: R = (43.416 - 1.941333 - 0.648) 10 + 1.728 +
//     59.472 = 408.266667 + 61.2.
// Every Te below makes x = 50/Te <= 0.15, so gamma_e = 1.
struct WaterUpliftCase {
    const char* name;
    double hw, opening, te;
    double resistance, expected;
};

class WaterUplift : public CheckTest, public testing::WithParamInterface<WaterUpliftCase> {};

TEST_P(WaterUplift, BuoyantWeightsBelowTheWaterTable) {
    const WaterUpliftCase& c = GetParam();
    g_job.ground.groundwater_flag = 1;
    g_job.ground.water_high = c.hw;
    g_job.ground.water_low = c.hw + 1.0;
    g_job.materials.opening_front = g_job.materials.opening_side = c.opening;
    g_job.loads.te = c.te;
    design_volumes();
    EXPECT_NEAR(check_uplift(), c.expected, 1e-6) << c.name;
    EXPECT_DOUBLE_EQ(g_stability.gamma_e, 1.0);
    EXPECT_NEAR(g_stability.uplift_resistance, c.resistance, 1e-6) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    BothSides, WaterUplift,
    testing::Values(WaterUpliftCase{"hw 1.0, passes", 1.0, 20, 610, 680.48, 0},  // T 671
                    WaterUpliftCase{"hw 1.0, fails", 1.0, 20, 620, 680.48, 1.52},  // T 682
                    WaterUpliftCase{"overlap, passes", 1.0, 5, 590, 649.418667, 0},  // T 649
                    WaterUpliftCase{"overlap, fails", 1.0, 5, 600, 649.418667, 10.581333},
                    WaterUpliftCase{"hw 0, passes", 0.0, 5, 400, 469.466667, 0},  // T 440
                    WaterUpliftCase{"hw 0, fails", 0.0, 5, 450, 469.466667, 25.533333}));

TEST_F(CheckTest, PlainConcreteForTheSteppedFoundation) {
    // Type 1 weighs its concrete at 23 kN/m^3 (13 below water):
    // R = 0.866667 x 684.288 + 4.32 x 23 = 593.0496 + 99.36 at Te = 100;
    // bearing Gc = 99.36: N' = 1.2 (99.36 + 279.936) + 600, P = 117.239467.
    g_job.header.type_code = 1;
    design_volumes();
    EXPECT_EQ(check_uplift(), 0.0);
    EXPECT_NEAR(g_stability.uplift_resistance, 593.0496 + 99.36, 1e-6);
    EXPECT_EQ(check_bearing(), 0.0);
    EXPECT_NEAR(g_stability.p_mean, 117.239467, 1e-6);
    // With water at 1.0 m: 0.432 x 23 + 3.888 x 13 = 60.48 for the concrete.
    g_job.ground.groundwater_flag = 1;
    g_job.ground.water_high = 1.0;
    g_job.ground.water_low = 2.0;
    g_job.loads.te = 600;
    design_volumes();
    EXPECT_EQ(check_uplift(), 0.0);
    EXPECT_NEAR(g_stability.uplift_resistance, 615.68 + 60.48, 1e-6);
}

TEST_F(CheckTest, ZeroUpliftForceTakesTheBoundOfTheRatio) {
    // Te = 0 with a horizontal force: the ratio is taken at its bound, gamma_e
    // 0.75; T = 0, so the check passes.  Without any force gamma_e is 1.0.
    g_job.loads.te = 0;
    design_volumes();
    EXPECT_EQ(check_uplift(), 0.0);
    EXPECT_DOUBLE_EQ(g_stability.gamma_e, 0.75);
    EXPECT_NEAR(g_stability.uplift_resistance, 0.75 * 684.288 + 103.68, 1e-6);
    g_job.loads.tx = g_job.loads.ty = 0;
    EXPECT_EQ(check_uplift(), 0.0);
    EXPECT_DOUBLE_EQ(g_stability.gamma_e, 1.0);
}

TEST_F(CheckTest, UpliftApplicabilityLimit) {
    // ht / B above 4.5 returns 3 in an optimisation run.  Column height 14.0:
    // ht = 14.0 + 0.4 - 0.2 - 0.4 = 13.8, 13.8 / 3.0 = 4.6.  design_volumes is
    // not called first, so the test sees only the stored geometry.
    g_job.sizes.column_height = 14.0;
    design_derive_geometry();
    EXPECT_EQ(check_uplift(), 3.0);
    g_job.header.calc_mode = 1;
    EXPECT_EXIT(check_uplift(), ExitedWithCode(1),
                box_re("铁塔基础设计程序", "适用条件不满足（ht/b > 4.5）。"));
}

// ---- Uplift on a hillside --------------------------------------------------

// Slope 20 deg, edge distance 1.0 m, straight column (direction 0), type 21.
// tan b = 0.363970, tan a = 1:
//   L = ht / tan b - B/2 - 1.0 = 4.945463 - 2.5 = 2.445463;
//   h' = (1/tan a) / (1/L + (1/tan a)/(tan b L)) = 1 / (0.408921 + 1.123479)
//      = 0.652561 m  (= (ht - tan b x 2.5) / (1 + tan a tan b)).
//   ht = 1.8 <= hc = 3.0: V = h' (B^2 + 2B h' + 4/3 h'^2) = 8.798585 m^3.
//   Vc' = 0.36 x 2.0 + 9 x 0.4 = 4.32 (one step: no second step term);
//   le = 0.2 (no slopes).
//   R = [(ht - h') 9 + V - (4.32 - 0.072 - 3.6)] x 16 x gamma_e + 24 x 4.32
//     = [10.326949 + 8.798585 - 0.648] x 16 gamma_e + 103.68
//     = 295.640537 gamma_e + 103.68.
class SunkUplift : public CheckTest {
protected:
    void SetUp() override {
        CheckTest::SetUp();
        g_job.header.type_code = 21;
        g_job.slope.slope_angle = 20;
        g_job.slope.slope_line_angle = 0;
        g_job.slope.column_direction = 0;
        g_job.slope.edge_distance = 1.0;
    }
};

TEST_F(SunkUplift, FrustumHeightAndResistance) {
    // Te = 300: x = 50/300 = 0.1667, gamma_e = 1.0 - 0.0167 x 0.1/0.25 = 0.993333.
    g_job.loads.te = 300;
    EXPECT_EQ(check_uplift_sunk(), 0.0);
    EXPECT_NEAR(g_stability.frustum_height, 0.652561, 1e-6);
    EXPECT_NEAR(g_stability.soil_height, 1.8, 1e-12);
    EXPECT_NEAR(g_stability.uplift_resistance, 295.640537 * 0.993333333 + 103.68, 1e-4);
}

TEST_F(SunkUplift, FailsWhenTheSlopeCutsTheSoilBody) {
    // Te = 400: gamma_e = 1.0, R = 399.3205 < T = 440: deficit 40.6795.
    g_job.loads.te = 400;
    EXPECT_NEAR(check_uplift_sunk(), 440.0 - (295.640537 + 103.68), 1e-4);
    g_job.header.calc_mode = 1;
    EXPECT_EXIT(check_uplift_sunk(), ExitedWithCode(1),
                box_re("铁塔基础设计程序", "上拔稳定计算不满足!!"));
}

TEST_F(SunkUplift, LevelGroundEqualsTheLevelUpliftCheck) {
    // A slope of 0 gives h' = ht and V = Vt: the level-ground resistance
    // 0.866667 x 684.288 + 103.68 = 696.7296 at Te = 100.
    g_job.slope.slope_angle = 0;
    EXPECT_EQ(check_uplift_sunk(), 0.0);
    EXPECT_NEAR(g_stability.frustum_height, 1.8, 1e-9);
    EXPECT_NEAR(g_stability.uplift_resistance, 696.7296, 1e-6);
}

TEST_F(SunkUplift, ReportShowsFrustumAndPrismHeights) {
    g_job.loads.te = 300;
    start_report();
    check_uplift_sunk();
    EXPECT_EQ(report_text(), h_utf8("\n--------------------     稳定计算     --------------------\n\n"
              "1、上拔稳定计算：  (水平荷载影响系数γe：0.9933)\n"
              "     (上拔台体高 =   0.65 m   立方土体高 =   1.15 m)\n"
              "     γf·Te < [T]    (    330.00 kN <     397.35 kN)\n"));
}

TEST_F(SunkUplift, SteepSlopeLeavesNoFrustum) {
    // Slope 40 deg: L = 1.8 / 0.839100 - 1.5 - 1.0 = -0.354844 < 0, so h' = 0
    // and V = 0: R = [1.8 x 9 - 0.648] x 16 gamma_e + 103.68 = 248.832 gamma_e
    // + 103.68.  Te 300: gamma_e 0.993333, R = 350.85312 > 330.  Te 320:
    // x = 0.15625, gamma_e = 1 - 0.00625 x 0.4 = 0.9975, R = 351.88992 < 352:
    // deficit 0.11008.
    g_job.slope.slope_angle = 40;
    g_job.loads.te = 300;
    start_report();
    EXPECT_EQ(check_uplift_sunk(), 0.0);
    EXPECT_EQ(g_stability.frustum_height, 0.0);
    EXPECT_NEAR(g_stability.uplift_resistance, 350.85312, 1e-6);
    EXPECT_EQ(report_text(), h_utf8("\n--------------------     稳定计算     --------------------\n\n"
              "1、上拔稳定计算：  (水平荷载影响系数γe：0.9933)\n"
              "     (上拔台体高 =   0.00 m   立方土体高 =   1.80 m)\n"
              "     γf·Te < [T]    (    330.00 kN <     350.85 kN)\n"));
    clear_report();
    g_job.loads.te = 320;
    EXPECT_NEAR(check_uplift_sunk(), 0.11008, 1e-6);
    // A failing block has no frustum line.
    EXPECT_EQ(report_text(), h_utf8("\n--------------------     稳定计算     --------------------\n\n"
              "1、上拔稳定计算：  (水平荷载影响系数γe：0.9975)\n"
              "     γf·Te > [T]    (  352.00 kN >   351.89 kN)\n"
              "\n\n\t\t非正常结束！\n\n"));
}

TEST_F(SunkUplift, DeepBaseBelowTheCriticalDepth) {
    // Critical-depth factor 0.1: hc = 0.3 < ht = 1.8, so V = hc (B^2 + 2B hc
    // + 4/3 hc^2) + (h' - hc) B^2 = 3.276 + (0.652561 - 0.3) x 9 = 6.449049
    // and R = [(1.8 - 0.652561) 9 + 6.449049 - 0.648] x 16 gamma_e + 103.68 =
    // 258.048 gamma_e + 103.68 (h' drops out).  Te 300 (gamma_e 0.993333):
    // 360.00768 > 330.  Te 340 (x 0.147, gamma_e 1): 361.728 < 374.
    check_test::write_table(root, "T_B6311.txt", "1\n1 0.1 0.1\n");
    table_reset();  // a run with the changed table
    table_load_all();
    g_job.loads.te = 300;
    EXPECT_EQ(check_uplift_sunk(), 0.0);
    EXPECT_NEAR(g_geom.critical_depth, 0.3, 1e-12);
    EXPECT_NEAR(g_stability.uplift_resistance, 360.00768, 1e-6);
    g_job.loads.te = 340;
    EXPECT_NEAR(check_uplift_sunk(), 374.0 - 361.728, 1e-6);
}

// Inclined column on a hillside (type 3 with the sunk flag): column 0.6 m
// wide, 2.0 m high, exposure 0.2; two steps 0.5 / 0.7 m out, 0.3 / 0.4 m
// high; front slope 0.1, no side slope; slope 20 deg, edge 1.0 m, the slope
// line along the front (90 deg), the column leaning away from the slope
// (direction -1).  B = 3.0, H = 2.7, D = 2.5, ht = 2.1 <= hc = 3.0.
//   m = ht x front slope = 0.21; L = 2.1 / 0.363970 - 1.5 - 1.0 + 0.21 =
//   3.479703; h' = L tan b / (1 + tan b) = 0.928545;
//   V = h' (9 + 6 h' + 4/3 h'^2) = 14.597537;
//   Vc' = 0.36 x 2.0 sqrt(1.01) + 1.6^2 x 0.3 + 9 x 0.4 = 5.091591
//   (w = B - 2 x 0.7 = 1.6 over the step above the plate);
//   le = 0.2 sqrt(1.01) = 0.200998;
//   R = [(2.1 - h') 9 + V - (Vc' - 0.36 le - 3.6)] 16 gamma_e + 24 Vc'
//     = 379.542362 gamma_e + 122.198185.
// Loads Te, Tx = 0.2 Te, Ty 0: the lean-corrected ratio is (0.2 - 0.1) =
// 0.1, gamma_e 1.0 (the uncorrected 0.2 would give 0.98).
class SunkInclined : public CheckTest {
protected:
    void SetUp() override {
        CheckTest::SetUp();
        g_job.header.type_code = 3;
        g_ctx.sunk = 1;
        JobSizes& z = g_job.sizes;
        z.step_count = 2;
        z.step_width[1] = 0.5;
        z.step_width[2] = 0.7;
        z.step_height[1] = 0.3;
        z.step_height[2] = 0.4;
        g_job.angle.front_slope = 0.1;
        g_job.slope.slope_angle = 20;
        g_job.slope.slope_line_angle = 90;
        g_job.slope.column_direction = -1;
        g_job.slope.edge_distance = 1.0;
    }
    void set_uplift(double te) { g_job.loads = JobLoads{600, 0, 0, te, 0.2 * te, 0}; }
};

TEST_F(SunkInclined, LeanAlongTheSlopeLineAndTwoSteps) {
    set_uplift(450);  // T = 495
    EXPECT_EQ(check_uplift_sunk(), 0.0);
    EXPECT_DOUBLE_EQ(g_stability.gamma_e, 1.0);
    EXPECT_NEAR(g_stability.frustum_height, 0.928545, 1e-6);
    EXPECT_NEAR(g_stability.soil_height, 2.1, 1e-12);
    EXPECT_NEAR(g_stability.uplift_resistance, 501.740547, 1e-6);
    set_uplift(460);  // T = 506
    EXPECT_NEAR(check_uplift_sunk(), 506.0 - 501.740547, 1e-6);
}

TEST_F(SunkInclined, OtherSlopeLineAnglesTakeNoLean) {
    // 45 deg: m = 0, L = 3.269703, h' = 0.872508, V = 13.305804:
    // R = 366.944052 + 122.198185 = 489.142237.
    g_job.slope.slope_line_angle = 45;
    set_uplift(300);
    EXPECT_EQ(check_uplift_sunk(), 0.0);
    EXPECT_NEAR(g_stability.frustum_height, 0.872508, 1e-6);
    EXPECT_NEAR(g_stability.uplift_resistance, 489.142237, 1e-6);
}

// ---- Bearing capacity --------------------------------------------------------

// Gc = 4.32 x 24 = 103.68; Gs = (9 x 1.8 - 0.648) x 18 = 279.936;
// N = 383.616 + Na; N' = 1.2 x 383.616 + Na; W = 27/6 = 4.5; P = N'/9.
// fa = fak + 0.3 x 18 x (3 - 3) + 1.6 x 18 x (2.2 - 0.5) = fak + 48.96.
// With Na = 600: N = 983.616, N' = 1060.3392, P = 117.815467.
struct BearingCase {
    const char* name;
    double nx, ny, fak;
    double p_max, p_min, fa_limit;
    double expected;
};

class Bearing : public CheckTest, public testing::WithParamInterface<BearingCase> {};

TEST_P(Bearing, PressuresAgainstTheCorrectedCapacity) {
    const BearingCase& c = GetParam();
    g_job.loads.nx = c.nx;
    g_job.loads.ny = c.ny;
    g_job.ground.fak = c.fak;
    EXPECT_NEAR(check_bearing(), c.expected, 1e-4) << c.name;
    EXPECT_NEAR(g_stability.p_mean, 117.815467, 1e-6);
    EXPECT_NEAR(g_stability.p_max, c.p_max, 1e-4);
    EXPECT_NEAR(g_stability.p_min, c.p_min, 1e-4);
    EXPECT_NEAR(g_stability.fa_limit, c.fa_limit, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    BothSides, Bearing,
    testing::Values(
        // No moment: Pmax = Pmin = P = 117.8155 < 108.96/0.75 = 145.28.
        BearingCase{"centric", 0, 0, 60, 117.815467, 117.815467, 145.28, 0},
        // fak 30: limit 78.96/0.75 = 105.28 < P: deficit 12.535467.
        BearingCase{"P over R", 0, 0, 30, 117.815467, 117.815467, 105.28, 12.535467},
        // Nx 150: Mx = 360, ex = 0.366 < 0.5; Pmax = P + 80 = 197.8155 >
        // 1.2 x 145.28 = 174.336: deficit 23.479467; P itself passes.
        BearingCase{"Pmax over 1.2R", 150, 0, 60, 197.815467, 37.815467, 145.28, 23.479467},
        // Nx 150, Ny 100: Pmin = P - 80 - 53.3333 = -15.5179 < 0, so
        // Pmax = 0.35 N' / ((1.5 - 240/N')(1.5 - 360/N')) = 371.11872 /
        // (1.273657 x 1.160486) = 251.08476.
        BearingCase{"Pmin below 0", 150, 100, 60, 251.084760, -15.517867, 145.28,
                    251.084760 - 174.336},
        // Pmax exactly at the limit side: Nx 100 gives Pmax = 171.1488 < 174.336.
        BearingCase{"Pmax under 1.2R", 100, 0, 60, 171.148800, 64.482133, 145.28, 0}));

TEST_F(CheckTest, BearingEccentricityBeyondASixth) {
    // Nx 220: Mx = 528, ex = 528 / 983.616 = 0.536795 > B/6 = 0.5.
    g_job.loads.nx = 220;
    EXPECT_NEAR(check_bearing(), 0.036795, 1e-6);
    g_job.loads.nx = 0;
    g_job.loads.ny = 220;
    EXPECT_NEAR(check_bearing(), 0.036795, 1e-6);
    g_job.header.calc_mode = 1;
    EXPECT_EXIT(check_bearing(), ExitedWithCode(1),
                box_re("铁塔基础设计程序", "下压偏心距E0y > B/6"));
    g_job.loads.ny = 0;
    g_job.loads.nx = 220;
    EXPECT_EXIT(check_bearing(), ExitedWithCode(1),
                box_re("铁塔基础设计程序", "下压偏心距E0x > B/6"));
}

TEST_F(CheckTest, BearingFailureMessagesAndBlock) {
    g_job.header.calc_mode = 1;
    g_job.ground.fak = 30;
    EXPECT_EXIT(check_bearing(), ExitedWithCode(1),
                box_re("铁塔基础设计程序", "地基承载力(P > R)计算不满足!"));
    g_job.ground.fak = 60;
    g_job.loads.nx = 150;
    EXPECT_EXIT(check_bearing(), ExitedWithCode(1),
                box_re("铁塔基础设计程序", "地基承载力(Pmax > 1.2*R)计算不满足!"));
    g_job.header.calc_mode = 0;
    start_report();
    check_bearing();
    EXPECT_EQ(report_text(), h_utf8("\n2、地基承载力计算:\n"
              "   Pmin > 0             (   37.82 kPa > 0)\n"
              "   P    < fa/γrf       (  117.82 kPa <   145.28 kPa)\n"
              "   Pmax > 1.2·fa/γrf  (  197.82 kPa >   174.34 kPa)\n"
              "\n\n\t\t非正常结束！\n\n"
              "\n"));
}

TEST_F(CheckTest, BearingBlockWithNegativeEdgePressure) {
    g_job.loads.nx = 150;
    g_job.loads.ny = 100;
    g_job.ground.fak = 200;  // limit 248.96/0.75 = 331.9467, 1.2 x = 398.336
    start_report();
    EXPECT_EQ(check_bearing(), 0.0);
    EXPECT_EQ(report_text(), h_utf8("\n2、地基承载力计算:\n"
              "   Pmin < 0             (  -15.52 kPa < 0)\n"
              "   P    < fa/γrf       (  117.82 kPa <   331.95 kPa)\n"
              "   Pmax < 1.2·fa/γrf  (  251.08 kPa <   398.34 kPa)\n"
              "\n"));
}

// Groundwater under a wider base: the bottom plate 1.5 m out, B = 3.6 m,
// so the width term counts.  Vc = 0.36 x 2.0 + 12.96 x 0.4 = 5.904,
// V0 = 0.648; Gc = 141.696, Gs = (12.96 x 1.8 - 0.648) x 18 = 408.24;
// N' = 1.2 x 549.936 + 600 = 1259.9232, P = 97.216296; W = 7.776.
// Water at 1.0 m: gamma below the base 10, gamma_m = (1.0 x 18 + 1.2 x 10)
// / 2.2 = 13.636364: fa = fak + 0.3 x 10 x 0.6 + 1.6 x 13.636364 x 1.7 =
// fak + 38.890909.  Dry it would be fak + 3.24 + 48.96 = fak + 52.2.
struct WaterBearingCase {
    const char* name;
    double nx, fak;
    double p_max, fa_limit, expected;
};

class WaterBearing : public CheckTest, public testing::WithParamInterface<WaterBearingCase> {};

TEST_P(WaterBearing, BuoyantSoilBelowTheBase) {
    const WaterBearingCase& c = GetParam();
    g_job.sizes.step_width[1] = 1.5;
    g_job.ground.groundwater_flag = 1;
    g_job.ground.water_high = 1.0;
    g_job.ground.water_low = 2.0;
    g_job.loads.nx = c.nx;
    g_job.ground.fak = c.fak;
    EXPECT_NEAR(check_bearing(), c.expected, 1e-5) << c.name;
    EXPECT_NEAR(g_stability.p_mean, 97.216296, 1e-6);
    EXPECT_NEAR(g_stability.p_max, c.p_max, 1e-6);
    EXPECT_NEAR(g_stability.fa_limit, c.fa_limit, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    BothSides, WaterBearing,
    testing::Values(
        // fak 40: limit 78.890909 / 0.75 = 105.187879 > P.
        WaterBearingCase{"P passes", 0, 40, 97.216296, 105.187879, 0},
        // fak 30: limit 91.854545 < P (dry it would be 109.6 and pass).
        WaterBearingCase{"P fails", 0, 30, 97.216296, 91.854545, 5.361751},
        // Nx 100: Mx = 240, Pmax = P + 30.864198 = 128.080494 >
        // 1.2 x 105.187879 = 126.225455.
        WaterBearingCase{"Pmax fails", 100, 40, 128.080494, 105.187879, 1.855039},
        // fak 60: 1.2 x 131.854545 = 158.225455 > Pmax.
        WaterBearingCase{"Pmax passes", 100, 60, 128.080494, 131.854545, 0}));

// ---- Weak underlying layer -------------------------------------------------

// P is the mean pressure of the bearing check (117.815467 with Na = 600).
// Without water, z = 2.7: gamma_z = (18 x 1.0 + 20 x 1.7) / 2.7 = 19.259259;
// fa_z = fa_w + 18 x (2.7 - 0.5) = fa_w + 39.6; z - D = 0.5 <= B/4 = 0.75, so
// theta = 0: Pz = P - 2.2 x 19.259259 = 75.445096; Pcz = 52.0; sum 127.445096.
struct WeakCase {
    const char* name;
    double z, fa_w, theta;
    double gamma_z, limit, pressure;
    double expected;
};

class WeakLayer : public CheckTest, public testing::WithParamInterface<WeakCase> {};

TEST_P(WeakLayer, SpreadPressureAgainstTheLayersCapacity) {
    const WeakCase& c = GetParam();
    g_job.ground.weak_layer_flag = 1;
    g_job.ground.weak_depth = c.z;
    g_job.ground.weak_fa = c.fa_w;
    g_job.ground.spread_angle = c.theta;
    ASSERT_EQ(check_bearing(), 0.0);
    EXPECT_NEAR(check_weak_layer(), c.expected, 1e-5) << c.name;
    EXPECT_NEAR(g_stability.weak_avg_weight, c.gamma_z, 1e-6);
    EXPECT_NEAR(g_stability.weak_limit, c.limit, 1e-6);
    EXPECT_NEAR(g_stability.weak_pressure, c.pressure, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    BothSides, WeakLayer,
    testing::Values(
        // fa_w 60: limit 99.6/0.75 = 132.8 > 127.4451.
        WeakCase{"near, passes", 2.7, 60, 30, 19.259259, 132.8, 127.445096, 0},
        // fa_w 52: limit 91.6/0.75 = 122.1333: deficit 5.311763.
        WeakCase{"near, fails", 2.7, 52, 30, 19.259259, 122.133333, 127.445096, 5.311763},
        // z = 4.0: gamma_z = (18 + 60)/4 = 19.5; z - D = 1.8 > 0.75, theta 45:
        // spread width 3 + 2 x 1.8 = 6.6; Pz = (P - 42.9) x 9/43.56 = 15.478402;
        // Pcz = 78; limit (60 + 18 x 3.5)/0.75 = 164.
        WeakCase{"deep, spread", 4.0, 60, 45, 19.5, 164.0, 93.478402, 0},
        // z = 2.95: z - D = 0.75 = B/4 (0.7500000000000004 in floating
        // point) still takes theta = 0.  gamma_z = (18 + 20 x 1.95) / 2.95 =
        // 19.322034; Pz = P - 2.2 gamma_z = 75.306992, Pcz = 57;
        // limit (60 + 18 x 2.45) / 0.75 = 138.8.
        WeakCase{"spread limit", 2.95, 60, 30, 19.322034, 138.8, 132.306992, 0},
        // z = 5.0 below the last layer (layers end at 4.0): the last layer
        // counts down to z, gamma_z = (18 + 20 x 4.0) / 5 = 19.6; theta 0:
        // Pz = P - 43.12 = 74.695467, Pcz = 98; limit (fa_w + 81) / 0.75.
        WeakCase{"below the layers, passes", 5.0, 50, 0, 19.6, 174.666667, 172.695467, 0},
        WeakCase{"below the layers, fails", 5.0, 48, 0, 19.6, 172.0, 172.695467, 0.695467}));

TEST_F(CheckTest, WeakLayerBelowTheWaterTable) {
    // Water: high level 1.0 m, low level 2.0 m, buoyant weight 10; z = 2.7.
    // The layers count down to the low water level: 18 x 1.0 + 20 x 1.0 = 38,
    // gamma_z = (38 + 10 x 0.7) / 2.7 = 16.666667.  gamma_m = (1.0 x 18 +
    // 1.2 x 10) / 2.2 = 13.636364; fa_z = 60 + 13.636364 x 2.2 = 90; limit 120.
    // With P = 100: Pz = 100 - 2.2 x 16.666667 = 63.333333, Pcz = 45.
    g_job.ground.groundwater_flag = 1;
    g_job.ground.water_high = 1.0;
    g_job.ground.water_low = 2.0;
    g_job.ground.weak_layer_flag = 1;
    g_job.ground.weak_depth = 2.7;
    g_job.ground.weak_fa = 60;
    design_derive_geometry();
    g_stability.p_mean = 100;
    EXPECT_EQ(check_weak_layer(), 0.0);
    EXPECT_NEAR(g_stability.weak_avg_weight, 16.666667, 1e-6);
    EXPECT_NEAR(g_stability.weak_limit, 120.0, 1e-9);
    EXPECT_NEAR(g_stability.weak_pressure, 108.333333, 1e-6);
    // fa_w 50: fa_z = 80, limit 106.666667 < 108.333333.
    g_job.ground.weak_fa = 50;
    EXPECT_NEAR(check_weak_layer(), 108.333333 - 106.666667, 1e-6);
}

TEST_F(CheckTest, WeakLayerAboveTheLowWaterLevel) {
    // Low water level 3.0 m below the layer at z = 2.7: the layers count down
    // to z as without water, gamma_z = (18 + 20 x 1.7) / 2.7 = 19.259259, but
    // gamma_m carries the water (high level 1.0 m): 13.636364, so fa_z =
    // fa_w + 13.636364 x 2.2 = fa_w + 30.  The bearing check (it passes:
    // limit (60 + 1.6 x 13.636364 x 1.7) / 0.75 = 129.45) leaves P =
    // 117.815467: Pz = 75.445096 (theta 0), Pcz = 52, sum 127.445096.
    g_job.ground.groundwater_flag = 1;
    g_job.ground.water_high = 1.0;
    g_job.ground.water_low = 3.0;
    g_job.ground.weak_layer_flag = 1;
    g_job.ground.weak_depth = 2.7;
    g_job.ground.spread_angle = 30;
    ASSERT_EQ(check_bearing(), 0.0);
    g_job.ground.weak_fa = 70;  // limit 100 / 0.75 = 133.333333
    EXPECT_EQ(check_weak_layer(), 0.0);
    EXPECT_NEAR(g_stability.weak_avg_weight, 19.259259, 1e-6);
    EXPECT_NEAR(g_stability.weak_limit, 133.333333, 1e-6);
    EXPECT_NEAR(g_stability.weak_pressure, 127.445096, 1e-5);
    g_job.ground.weak_fa = 65;  // limit 95 / 0.75 = 126.666667
    EXPECT_NEAR(check_weak_layer(), 127.445096 - 126.666667, 1e-5);
}

TEST_F(CheckTest, WeakLayerFailureAndBlocks) {
    g_job.ground.weak_layer_flag = 1;
    g_job.ground.weak_depth = 2.7;
    g_job.ground.weak_fa = 60;
    check_bearing();
    start_report();
    EXPECT_EQ(check_weak_layer(), 0.0);
    EXPECT_EQ(report_text(), h_utf8("\n   软弱下卧层地基承载力计算:\n"
              "   Pz+Pcz < fa/γrf  (  127.45 kPa <   132.80 kPa)\n\n"));
    clear_report();
    g_job.ground.weak_fa = 52;
    check_weak_layer();
    EXPECT_EQ(report_text(), h_utf8("\n   软弱下卧层地基承载力计算:\n"
              "   Pz+Pcz > fa/γrf  (  127.45 kPa >   122.13 kPa)\n"
              "\n\n\t\t非正常结束！\n\n\n"));
    g_job.header.calc_mode = 1;
    EXPECT_EXIT(check_weak_layer(), ExitedWithCode(1),
                box_re("铁塔基础设计程序", "Pz+Pcz > R 不满足!"));
}

TEST_F(CheckTest, WeakLayerAtZeroDepthIsRejected) {
    g_job.ground.weak_layer_flag = 1;
    g_job.ground.weak_depth = 0;
    design_derive_geometry();
    EXPECT_EXIT(check_weak_layer(), ExitedWithCode(1),
                box_re("铁塔基础设计程序",
                       "设计计算数据文件C:\\TFD\\jobs\\t.dat中软弱下卧层深度 = 0，不能为0或负数!"));
}

// ---- Overturning -----------------------------------------------------------

// a = 3.0 x 1.414 x 0.5 = 2.121; no lean (e = 0); factor 1.3.
// Uplift: Ms = [50 x (2.4 - 0.4) + 2.121 Te] x 1.3;
//         Mr = [103.68 + 684.288] x 1.2 x 2.121 = 2005.536154.
// Compression: Ms = [sqrt(Nx^2 + Ny^2) x 2.4 - 2.121 Na] x 1.3 (0 if negative);
//   prism soil = 2.2 x 9 - (4.32 - 0.072) = 15.552;
//   Mr = [103.68 + 15.552 x 18] x 1.2 x 2.121 = 976.379443.
TEST_F(CheckTest, OverturnUnderUplift) {
    design_volumes();
    EXPECT_EQ(check_overturn_uplift(), 0.0);
    EXPECT_NEAR(g_stability.uplift_moment, (100 + 212.1) * 1.3, 1e-9);
    EXPECT_NEAR(g_stability.uplift_resisting_moment, 2005.536154, 1e-5);
    g_job.loads.te = 1000;  // Ms = (100 + 2121) x 1.3 = 2887.3
    EXPECT_NEAR(check_overturn_uplift(), 2887.3 - 2005.536154, 1e-5);
    g_job.header.calc_mode = 1;
    EXPECT_EXIT(check_overturn_uplift(), ExitedWithCode(1),
                box_re("铁塔基础设计程序", "上拔倾复计算不满足!"));
}

TEST_F(CheckTest, OverturnUnderCompression) {
    design_volumes();
    g_job.loads = JobLoads{100, 150, 0, 100, 30, 40};  // Ms = (360 - 212.1) x 1.3
    EXPECT_EQ(check_overturn_down(), 0.0);
    EXPECT_NEAR(g_stability.down_moment, 192.27, 1e-9);
    EXPECT_NEAR(g_stability.down_resisting_moment, 976.379443, 1e-5);
    g_job.loads = JobLoads{0, 500, 0, 100, 30, 40};  // Ms = 1200 x 1.3 = 1560
    EXPECT_NEAR(check_overturn_down(), 1560 - 976.379443, 1e-5);
    g_job.header.calc_mode = 1;
    EXPECT_EXIT(check_overturn_down(), ExitedWithCode(1),
                box_re("铁塔基础设计程序", "下压倾复计算不满足!"));
}

TEST_F(CheckTest, OverturnBlocksAndANegativeMomentReportedAsZero) {
    design_volumes();
    start_report();
    check_overturn_uplift();  // Te 100: Ms = 405.73
    g_job.loads.nx = 0;       // Na 600: 0 - 1272.6 < 0, reported as 0
    check_overturn_down();
    EXPECT_EQ(g_stability.down_moment, 0.0);
    g_job.loads = JobLoads{0, 500, 0, 100, 30, 40};
    check_overturn_down();
    EXPECT_EQ(report_text(), h_utf8("3、上拔倾覆计算:\n"
              "   γf*Ms < Mr    (  405.73 kNm <  2005.54 kNm)\n\n"
              "4、下压倾覆计算:\n"
              "   γf*Ms < Mr    (    0.00 kNm <   976.38 kNm)\n\n"
              "4、下压倾覆计算:\n"
              "   γf*Ms > Mr    ( 1560.00 kNm >   976.38 kNm)\n"
              "\n\n\t\t非正常结束！\n\n\n"));
}

TEST_F(CheckTest, OverturnWithGroundwater) {
    // Water at 1.0 m (volumes as in the groundwater uplift cases):
    // uplift Mr = (64.8 + 615.68) x 1.2 x 2.121 = 1731.957696;
    // compression: prism soil 15.552, below water 9 x 1.2 - 3.888 = 6.912,
    // above 8.64: Mr = (64.8 + 6.912 x 10 + 8.64 x 18) x 1.2 x 2.121 =
    // 289.44 x 2.5452 = 736.682688.
    g_job.ground.groundwater_flag = 1;
    g_job.ground.water_high = 1.0;
    g_job.ground.water_low = 2.0;
    g_job.loads = JobLoads{100, 300, 0, 550, 30, 40};
    design_volumes();
    // Te 550: Ms = (100 + 1166.55) x 1.3 = 1646.515 < Mr.
    EXPECT_EQ(check_overturn_uplift(), 0.0);
    EXPECT_NEAR(g_stability.uplift_resisting_moment, 1731.957696, 1e-6);
    // Nx 300, Na 100: Ms = (720 - 212.1) x 1.3 = 660.27 < Mr.
    EXPECT_EQ(check_overturn_down(), 0.0);
    EXPECT_NEAR(g_stability.down_resisting_moment, 736.682688, 1e-6);
    // Te 600: Ms = 1784.38; Nx 330: Ms = (792 - 212.1) x 1.3 = 753.87.
    g_job.loads.te = 600;
    g_job.loads.nx = 330;
    EXPECT_NEAR(check_overturn_uplift(), 1784.38 - 1731.957696, 1e-6);
    EXPECT_NEAR(check_overturn_down(), 753.87 - 736.682688, 1e-6);
}

}  // namespace
