// Fully excavated design: the moment of the laterally bedded column, the
// bearing check with its elastic-column test and the round-column bars, each
// on both sides of its limit.  The foundation is the sample job dug4.dat
// (its values worked out by hand in
// tests/programs/test_full_dug_check_run.cpp): d 1.0 m, Db 2.2 m, H 5.1 m,
// hb 4.9 m, Z 0.2 m, m 20000 kN/m^4, V 5.965884 m^3, V0 5.808805 m^3,
// base area A = 3.801327 m^2, W = 1.045365 m^3, R = 572.387 kPa.
// Unless a test says otherwise the checks run as in an optimisation pass
// (calc mode 0), so that a failing check returns its deficit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "design/common/constants.h"
#include "design/common/tables.h"
#include "design/dug/dug.h"
#include "design/dug/full.h"
#include "design/dug/run_state.h"
#include "design/slab/check_strength.h"
#include "design/slab/checks.h"
#include "tests/support/harness.h"
#include "tests/unit/design/dug/dug_fixture.h"

namespace {


class FullDugChecks : public testing::Test {
protected:
    std::string root;
    void SetUp() override {
        root = dug_test::make_job(4, JobLoads{400, 15, 10, 350, 15, 10}, 8.0, DugGround{1, 25, 20, 20000, 0.2, 0.8},
                                  DugSizes{1.0, 4.0, 0.2, 1.0, 4.0, 0.8, 2.2, 0.3});
        DesignJob& j = g_job;
        j.bolt = JobBolt{35, 4, 0};
        table_load_all_dug();
        design_derive_geometry_dug();
    }
    void TearDown() override { h_cleanup(root); }
};

using FullDugChecksDeath = FullDugChecks;

TEST_F(FullDugChecks, CalculationWidthBySize) {
    EXPECT_NEAR(column_calc_width(1.0), 0.9 * 2.0, 1e-12);  // 0.9 (1.5 d + 0.5)
    EXPECT_NEAR(column_calc_width(0.8), 0.9 * 1.7, 1e-12);
    EXPECT_NEAR(column_calc_width(1.2), 0.9 * 2.2, 1e-12);  // 0.9 (d + 1)
}

// H = sqrt(15^2 + 10^2) = 18.028 kN: compression case L' = L = 4.7 m,
// M0 = 0.4 H; uplift case L' = 3.6 m, L = 4.7 m.  Hand values: phi =
// 8.8722e-5, z = 3.64436 m, Mb = 20.404 kN m; M = 26.3035 kN m.
TEST_F(FullDugChecks, LateralMomentOfTheBeddedColumn) {
    const double h = std::sqrt(325.0), w = TFD_PI * 2.2 * 2.2 * 2.2 / 32.0;
    EXPECT_NEAR(column_lateral_moment(h, 0.4 * h, 4.7, 4.7, 20000, 2.2, 1.0, w), 20.4044, 1e-3);
    EXPECT_NEAR(column_lateral_moment(h, 0.4 * h, 3.6, 4.7, 20000, 2.2, 1.0, w), 26.3035, 1e-3);
    // Neither force nor moment: no moment (not 0/0).
    EXPECT_EQ(column_lateral_moment(0, 0, 3.6, 4.7, 20000, 2.2, 1.0, w), 0.0);
}

TEST_F(FullDugChecks, BearingValuesOfTheSampleJob) {
    EXPECT_EQ(check_bearing_elastic_column(), 0.0);
    const DugResults& r = g_dug_results;
    EXPECT_NEAR(g_elastic_column.stiffness, 28000e3 * 0.8 * TFD_PI / 64.0, 1e-6);
    EXPECT_NEAR(g_elastic_column.alpha_e, 0.504681, 1e-6);
    EXPECT_NEAR(r.fa, 429.290, 1e-3);
    EXPECT_NEAR(r.limit, 572.387, 1e-3);
    EXPECT_NEAR(g_elastic_column.load, 841.521, 1e-3);
    EXPECT_NEAR(r.p_mean, 221.375, 1e-3);
    EXPECT_NEAR(r.p_max, 240.894, 1e-3);
    EXPECT_NEAR(r.p_min, 201.857, 1e-3);
    EXPECT_NEAR(r.column_moment_down, 20.4044, 1e-3);
}

// P = (Na + 441.5207) / A against R = 572.387: Na 1730 passes (P 1.13 kPa
// below), Na 1740 fails by 1.497 kPa.
TEST_F(FullDugChecks, MeanPressureAroundItsLimit) {
    g_job.loads.na = 1730;
    EXPECT_EQ(check_bearing_elastic_column(), 0.0);
    g_job.loads.na = 1740;
    EXPECT_NEAR(check_bearing_elastic_column(), 1.4970, 1e-3);
}

// Mb grows with H (1.131832 kN m per kN): Pmax = 221.375 + Mb/W reaches
// 1.2 R = 686.864 at H = 429.93 kN.
TEST_F(FullDugChecks, MaximumPressureAroundItsLimit) {
    g_job.loads.ny = 0;
    g_job.loads.nx = 420;
    EXPECT_EQ(check_bearing_elastic_column(), 0.0);
    g_job.loads.nx = 440;
    EXPECT_NEAR(check_bearing_elastic_column(), 10.9056, 1e-3);
}

// alpha_e x 4.0 m = 2.5 at m = 58256 kN/m^4: 58000 gives 2.4978 and passes
// a check run, 58500 gives 2.5021 and ends it.
TEST_F(FullDugChecksDeath, ElasticColumnAroundItsLimit) {
    g_job.header.calc_mode = 1;
    g_dug.ground.soil_m = 58000;
    EXPECT_EQ(check_bearing_elastic_column(), 0.0);
    EXPECT_NEAR(g_elastic_column.alpha_e * 4.0, 2.49779, 1e-5);
    g_dug.ground.soil_m = 58500;
    EXPECT_EXIT(check_bearing_elastic_column(), testing::ExitedWithCode(1),
                h_utf8("铁塔基础优化设计程序.*l\\*alpha > 2.5"));
}

// An optimisation pass never stops for an elastic column.
TEST_F(FullDugChecks, ElasticColumnIgnoredInAnOptimisationPass) {
    g_dug.ground.soil_m = 100000;
    EXPECT_EQ(check_bearing_elastic_column(), 0.0);
    EXPECT_GT(g_elastic_column.alpha_e * 4.0, 2.5);
}

// Sample job: e0 = 26.3035 / 350 = 0.07515 m <= rs/2 = 0.22 m:
// As = 1.1 x 350 / 300 x 1000 x (2 e0 / 0.44 + 1) = 1721.7 mm^2; the
// minimum ratio 0.4647% gives 12 bars of 20 (0.4800%), spacing 251.3 mm.
TEST_F(FullDugChecks, ColumnBarsOfTheSampleJob) {
    check_bearing_elastic_column();
    EXPECT_NEAR(check_column_bars_for_dia_full_dug(), 12 * TFD_PI * 100, 1e-6);
    const RoundColumnResults& c = g_round_column;
    EXPECT_NEAR(c.moment, 26.3035, 1e-3);
    EXPECT_NEAR(c.required_area, 1721.725, 1e-3);
    EXPECT_EQ(c.bar_count, 12.0);
    EXPECT_NEAR(c.ratio, 0.48, 1e-9);
    EXPECT_NEAR(c.min_ratio, 0.2 + 1000 * 0.0002647058823529412, 1e-12);
    EXPECT_NEAR(c.spacing, TFD_PI * 880 / 11, 1e-9);
    EXPECT_EQ(c.stirrup_dia, 8.0);
    EXPECT_EQ(g_strength.column.bars_per_side, 12.0);
    EXPECT_NEAR(g_dug_results.column_moment_up, c.moment, 0);
}

// Te = M / (rs/2) puts e0 on the limit rs/2 = 0.22 m (M does not depend on
// Te): the small-eccentricity form still applies, As = 1.1 Te / 300 x 1000
// x (2 x 0.5 + 1).
TEST_F(FullDugChecks, EccentricityOnItsLimitUsesTheSmallForm) {
    check_column_bars_for_dia_full_dug();
    g_job.loads.te = g_round_column.moment / 0.22;
    check_column_bars_for_dia_full_dug();
    EXPECT_NEAR(g_round_column.eccentricity, 0.22, 1e-12);
    EXPECT_NEAR(g_round_column.required_area, 1.1 * g_job.loads.te / 300 * 1000 * 2, 1e-6);
}

// Te 3300: As = 12538.4 mm^2, 40 bars, clear spacing 70.887 - 20 = 50.89 mm
// passes; Te 3350: As = 12721.7, 41 bars, 69.115 - 20 = 49.12 mm fails.
TEST_F(FullDugChecks, ClearSpacingAroundFiftyMillimetres) {
    g_job.loads.te = 3300;
    EXPECT_EQ(check_column_bars_full_dug(), 0.0);
    EXPECT_EQ(g_round_column.bar_count, 40.0);
    g_job.loads.te = 3350;
    EXPECT_LT(check_column_bars_full_dug(), 0.0);
    EXPECT_EQ(g_round_column.bar_count, 41.0);
}

TEST_F(FullDugChecksDeath, ClearSpacingEndsACheckRun) {
    g_job.header.calc_mode = 1;
    g_job.loads.te = 3350;
    EXPECT_EXIT(check_column_bars_full_dug(), testing::ExitedWithCode(1),
                h_utf8("基础优化设计.*主柱主筋净距"));
}

// Diameter 0: the provided areas of T_Steel.txt's list are 10: 47 bars
// 3691.4, 12: 3732.2, 14: 3694.5, 16: 3820.2, 18: 3817.0, 20: 3769.9,
// 22: 3801.3, 25 to 32: 8 bars; 10 mm is the smallest and is kept.
TEST_F(FullDugChecks, DiameterChosenByTheSmallestArea) {
    g_job.materials.column_bar_dia = 0;
    EXPECT_EQ(check_column_bars_full_dug(), 0.0);
    EXPECT_EQ(g_job.materials.column_bar_dia, 10.0);
    EXPECT_EQ(g_round_column.bar_count, 47.0);
    EXPECT_NEAR(g_round_column.provided_area, 47 * TFD_PI * 25, 1e-6);
    EXPECT_EQ(g_round_column.stirrup_dia, 8.0);
    EXPECT_EQ(check_column_bars_full_dug(), 0.0);
    EXPECT_EQ(g_job.materials.column_bar_dia, 10.0);
}

// The flared-part checks of this program use the moments of the bedded
// column: compression P = 139.257 kPa, uplift P = 135.166 kPa.
TEST_F(FullDugChecks, FlaredPartUsesTheColumnMoments) {
    check_bearing_elastic_column();
    check_column_bars_full_dug();
    EXPECT_EQ(check_plate_compression(), 0.0);
    EXPECT_NEAR(g_dug_results.plate_pressure[1], 139.2567, 1e-3);
    EXPECT_EQ(check_plate_shear(), 0.0);
    EXPECT_NEAR(g_dug_results.plate_pressure[2], 135.1662, 1e-3);
}

TEST_F(FullDugChecks, SequencePassesTheSampleJob) {
    EXPECT_EQ(check_all_full_dug(), CHECK_PASSED);
    EXPECT_NEAR(g_dug_geom.outer_extent, 0.5, 1e-12);
    g_job.loads.na = 1740;
    EXPECT_EQ(check_all_full_dug(), CHECK_FAILED_STABILITY);
    // 10 mm bars under 60 mm cover: the minimum ratio still asks 47 bars,
    // spaced pi x 870 / 46 = 59.42 mm, clear 49.42 mm.
    g_job.loads.na = 400;
    g_job.materials.column_bar_dia = 10;
    g_job.materials.cover = 60;
    EXPECT_EQ(check_all_full_dug(), CHECK_FAILED_STRENGTH);
    EXPECT_EQ(g_round_column.bar_count, 47.0);
}

}  // namespace
