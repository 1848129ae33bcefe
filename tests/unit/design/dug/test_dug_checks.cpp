// Excavated design: tables of the shear method, geometry and every check on
// both sides of its limit.  The foundation is the sample job dug5.dat (its
// values worked out by hand in tests/programs/test_dug_check_run.cpp):
// H 4.6 m, h 4.3 m, ht 4.0 m, D 2.0 m, V 4.657212 m^3, [T] = 958.444 kN,
// R = 526.15 kPa, G = 269.90 kN, flare-part limit 300 kPa (C25, ratio 1.8).
// The checks run as in an optimisation pass (calc mode 0), so that a
// failing check returns its deficit instead of ending the process.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "design/common/constants.h"
#include "design/common/tables.h"
#include "design/dug/dug.h"
#include "design/dug/run_state.h"
#include "design/slab/check_strength.h"
#include "design/slab/checks.h"
#include "design/slab/geometry.h"
#include "tests/support/harness.h"
#include "tests/unit/design/dug/dug_fixture.h"

namespace {


class DugChecks : public testing::Test {
protected:
    std::string root;
    void SetUp() override {
        root = dug_test::make_job(5, JobLoads{500, 20, 15, 450, 20, 15}, 6.0, DugGround{1, 25, 20, 0, 0, 0.8},
                                  DugSizes{0.8, 2.0, 0.3, 1.0, 1.7, 0.6, 2.0, 0.3});
        DesignJob& j = g_job;
        j.bolt = JobBolt{35, 4, 0};
        table_load_all_dug();
        design_derive_geometry_dug();
    }
    void TearDown() override { h_cleanup(root); }
};

TEST_F(DugChecks, GeometryOfTheSampleFoundation) {
    EXPECT_NEAR(g_dug_geom.total_height, 4.6, 1e-12);
    EXPECT_NEAR(g_dug_geom.uplift_depth, 4.0, 1e-12);
    EXPECT_NEAR(g_dug_geom.concrete, 4.657212, 1e-6);
    EXPECT_NEAR(g_dug_geom.buried_concrete, 4.465212, 1e-6);
    EXPECT_NEAR(g_dug_geom.equivalent_width, std::sqrt(TFD_PI), 1e-12);
    EXPECT_NEAR(g_vol.concrete, g_dug_geom.concrete, 0);
}

TEST_F(DugChecks, FlagsFollowTheValues) {
    g_job.ground.groundwater_flag = 0;
    g_job.ground.buoyant_weight = 9;
    g_job.ground.weak_layer_flag = 1;
    design_derive_geometry_dug();
    EXPECT_EQ(g_job.ground.groundwater_flag, 1);
    EXPECT_EQ(g_job.ground.weak_layer_flag, 0);
}

TEST_F(DugChecks, SoilClassFactorRead) {
    EXPECT_EQ(g_dug_tables.b6211_factor, 2.0);  // T_B6211.txt, class 2
}

TEST_F(DugChecks, ConeTangentBands) {
    // T_B6232.txt: 0 0, 10 0.087, 20 0.176, 30 0.268, 40 0.364, 45 0.414.
    EXPECT_NEAR(table_b6232_value(0), 0.0, 1e-12);
    EXPECT_NEAR(table_b6232_value(15), 0.1315, 1e-12);
    EXPECT_NEAR(table_b6232_value(20), 0.176, 1e-12);
    EXPECT_NEAR(table_b6232_value(42.5), 0.389, 1e-12);
    EXPECT_NEAR(table_b6232_value(50), 0.414, 1e-12);
    EXPECT_NEAR(table_b6232_value(-5), 0.0, 1e-12);  // below the table: row 1
    EXPECT_NEAR(g_dug_tables.cone_tangent, 0.176, 1e-12);
}

TEST_F(DugChecks, BearingCoefficientsInterpolated) {
    // GB 50007 table 5.2.5: 20 deg 0.51 3.06 5.66; 22 deg 0.61 3.44 6.04.
    EXPECT_NEAR(g_dug_tables.mb, 0.51, 1e-12);
    table_read_b7230(21);
    EXPECT_NEAR(g_dug_tables.mb, 0.56, 1e-12);
    EXPECT_NEAR(g_dug_tables.md, 3.25, 1e-12);
    EXPECT_NEAR(g_dug_tables.mc, 5.85, 1e-12);
    table_read_b7230(45);  // beyond the last row: the last row
    EXPECT_NEAR(g_dug_tables.mc, 11.73, 1e-12);
}

TEST_F(DugChecks, UpliftCoefficientRanges) {
    // A1 (phi 20): lambda 0.8 -> 2.04, 1.0 -> 2.21; A2 (phi 20, 25).
    EXPECT_EQ(table_uplift_coefficient(1, 0.79 * 2.0, 2.0), 0.0);
    EXPECT_NEAR(table_uplift_coefficient(1, 0.8 * 2.0, 2.0), 2.04, 1e-8);
    EXPECT_NEAR(table_uplift_coefficient(1, 0.9 * 2.0, 2.0), 2.125, 1e-8);
    EXPECT_NEAR(table_uplift_coefficient(2, 4.0, 2.0), 0.35, 1e-8);
    g_dug.ground.friction_angle = 25;
    EXPECT_EQ(table_uplift_coefficient(1, 6.0, 2.0), 0.0);  // phi above 20
    EXPECT_NEAR(table_uplift_coefficient(2, 6.0, 2.0), 0.531, 1e-8);  // row 25, lambda 3
    g_dug.ground.friction_angle = 22.5;  // between rows 20 and 25, lambda 2.0
    EXPECT_NEAR(table_uplift_coefficient(2, 4.0, 2.0), 0.5 * (0.35 + 0.425), 1e-8);
    EXPECT_EQ(table_uplift_coefficient(2, 8.2, 2.0), 0.0);  // lambda above 4
}

// The uplift check looks A1 and A2 up on every pass: they are read from
// disk once per run (the copy serves even when the files have gone), and
// again after the tables are cleared.
TEST_F(DugChecks, UpliftTablesAreReadOncePerRun) {
    EXPECT_NEAR(table_uplift_coefficient(1, 0.8 * 2.0, 2.0), 2.04, 1e-8);
    EXPECT_NEAR(table_uplift_coefficient(2, 4.0, 2.0), 0.35, 1e-8);
    std::remove((root + "/c/TFD/program/T_TableA1.txt").c_str());
    std::remove((root + "/c/TFD/program/T_TableA2.txt").c_str());
    EXPECT_NEAR(table_uplift_coefficient(1, 0.9 * 2.0, 2.0), 2.125, 1e-8);
    EXPECT_NEAR(table_uplift_coefficient(2, 4.0, 2.0), 0.35, 1e-8);
    table_reset();
    EXPECT_EXIT(table_uplift_coefficient(1, 0.8 * 2.0, 2.0), testing::ExitedWithCode(1),
                "T_TableA1\\.txt");
}

TEST_F(DugChecks, UpliftPassesAndFailsAroundItsResistance) {
    EXPECT_EQ(check_uplift_dug(), 0.0);
    const DugResults& r = g_dug_results;
    EXPECT_NEAR(r.uplift_resistance, 958.44388, 1e-4);
    EXPECT_NEAR(r.cohesion_used, 27.0, 1e-12);
    EXPECT_EQ(r.k_theta, 1.0);
    EXPECT_EQ(r.overlap_factor, 1.0);
    g_job.loads.te = 871;  // 958.1 kN
    EXPECT_EQ(check_uplift_dug(), 0.0);
    g_job.loads.te = 872;  // 959.2 kN
    EXPECT_NEAR(check_uplift_dug(), 959.2 - 958.44388, 1e-4);
}

TEST_F(DugChecks, SaturationRaisesCohesionEitherWay) {
    for (double sr : {0.8, 1.0}) {
        g_dug.ground.saturation = sr;
        check_uplift_dug();
        EXPECT_NEAR(g_dug_results.cohesion_used, 27.0, 1e-12) << sr;
    }
}

TEST_F(DugChecks, FlareAngleOfExactly45DegreesKeepsFactorOne) {
    g_dug.sizes.base_dia = 2.2;  // outstand 0.6 over a frustum of 0.6
    check_uplift_dug();
    EXPECT_EQ(g_dug_results.k_theta, 1.0);
    g_dug.sizes.frustum_height = 0.6 / std::tan(46.0 * TFD_PI / 180.0);
    check_uplift_dug();
    EXPECT_EQ(g_dug_results.k_theta, 1.2);
}

TEST_F(DugChecks, OverlapFactor) {
    EXPECT_EQ(design_overlap_factor(0.176), 1.0);  // cone 3.408 m inside 8 m
    g_job.materials.opening_front = 3.0;
    EXPECT_NEAR(design_overlap_factor(0.176), 0.7 + 0.3 * 1.0 / 1.408, 1e-12);
    g_job.materials.opening_side = 1.5;  // openings narrower than the base
    EXPECT_NEAR(design_overlap_factor(0.176), 0.176, 1e-12);
}

TEST_F(DugChecks, BearingMeanPressureAroundItsLimit) {
    g_job.loads.nx = g_job.loads.ny = 0;  // Pmax = P
    EXPECT_EQ(check_bearing_dug(), 0.0);
    EXPECT_NEAR(g_dug_results.limit, 526.15, 0.01);
    g_job.loads.na = 1380;  // P = 525.17
    EXPECT_EQ(check_bearing_dug(), 0.0);
    g_job.loads.na = 1390;  // P = 528.35
    double r = check_bearing_dug();
    EXPECT_NEAR(r, g_dug_results.p_mean - g_dug_results.limit, 1e-9);
    EXPECT_GT(g_dug_results.p_mean, g_dug_results.limit);
}

TEST_F(DugChecks, BearingMaximumPressureAroundItsLimit) {
    EXPECT_EQ(check_bearing_dug(), 0.0);
    EXPECT_NEAR(g_dug_results.p_max, 391.49, 0.01);
    g_job.loads.na = 1250;  // Pmax = 630.22 < 631.38
    EXPECT_EQ(check_bearing_dug(), 0.0);
    g_job.loads.na = 1260;  // Pmax = 633.41
    double r = check_bearing_dug();
    EXPECT_NEAR(r, g_dug_results.p_max - 1.2 * g_dug_results.limit, 1e-9);
    EXPECT_GT(r, 0.0);
    EXPECT_LT(g_dug_results.p_mean, g_dug_results.limit);
}

TEST_F(DugChecks, ColumnClearSpacingOfExactly50Passes) {
    // Side 0.4 m, d 20: m = 5 bars per side, spacing 280/4 = 70, clear 50.
    g_dug.sizes.column_dia = 0.4;
    EXPECT_EQ(check_column_bars_dug(), 0.0);
    EXPECT_EQ(g_strength.column.bars_per_side, 5.0);
    EXPECT_NEAR(g_strength.column.spacing, 70.0, 1e-12);
    g_job.loads.te = 1500;  // more bars: clear spacing below 50
    EXPECT_LT(check_column_bars_dug(), 0.0);
    EXPECT_GE(g_strength.column.bars_per_side, 6.0);
}

TEST_F(DugChecks, ColumnDiameterChosenOnceFromTheList) {
    g_job.materials.column_bar_dia = 0;
    EXPECT_EQ(check_column_bars_dug(), 0.0);
    double chosen = g_job.materials.column_bar_dia;
    EXPECT_GT(chosen, 0.0);
    EXPECT_LT(g_strength.column.bars_per_side, 13.0);
    check_column_bars_dug();
    EXPECT_EQ(g_job.materials.column_bar_dia, chosen);
}

TEST_F(DugChecks, PlateCompressionAroundItsLimit) {
    EXPECT_EQ(check_plate_compression(), 0.0);
    EXPECT_NEAR(g_dug_results.plate_pressure[1], 256.79, 0.005);
    EXPECT_NEAR(g_dug_results.plate_limit[1], 300.0, 1e-9);
    g_job.loads.na = 630;  // P rises by 130 / pi = 41.38
    EXPECT_EQ(check_plate_compression(), 0.0);
    g_job.loads.na = 640;  // by 44.56: 301.35
    double r = check_plate_compression();
    EXPECT_NEAR(r, g_dug_results.plate_pressure[1] - 300.0, 1e-9);
    EXPECT_GT(g_dug_results.plate_pressure[1], 300.0);
}

TEST_F(DugChecks, FlareRatioBelowOneRejectsWithoutTheTable) {
    g_dug.sizes.frustum_height = 0.1;  // (0.3 + 0.1) / 0.5 = 0.8
    g_tables.b9410.rows = 0;           // the rigid-angle table would refuse
    EXPECT_EQ(check_plate_compression(), 1.0);
}

TEST_F(DugChecks, PlateShearAroundItsLimit) {
    EXPECT_EQ(check_plate_shear(), 0.0);
    EXPECT_NEAR(g_dug_results.plate_pressure[2], 284.70, 0.005);
    g_job.loads.te = 480;  // P rises by 30 / 2.356194 = 12.73
    EXPECT_EQ(check_plate_shear(), 0.0);
    g_job.loads.te = 490;  // by 16.98: 301.68
    double r = check_plate_shear();
    EXPECT_NEAR(r, g_dug_results.plate_pressure[2] - 300.0, 1e-9);
    EXPECT_GT(r, 0.0);
}

TEST_F(DugChecks, SequenceStopsAtTheFirstFailure) {
    EXPECT_EQ(check_all_dug(), 0.0);
    EXPECT_NEAR(g_dug_geom.outer_extent, 0.588337, 1e-6);
    g_job.loads.te = 1200;
    EXPECT_EQ(check_all_dug(), 1.0);
    g_job.loads.te = 450;
    g_job.loads.na = 640;
    EXPECT_EQ(check_all_dug(), 2.0);
}

using DugChecksDeath = DugChecks;

TEST_F(DugChecksDeath, DeepFoundationEndsEveryRun) {
    g_dug.sizes.column_height = 5.2;  // ht = 7.2 m: ht/D = 3.6
    EXPECT_EXIT(design_derive_geometry_dug(), testing::ExitedWithCode(1), "ht/D > 3.5");
}

}  // namespace
