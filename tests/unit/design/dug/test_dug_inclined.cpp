// Half-excavated inclined column (type 6): the leaning column in the
// excavated geometry, the bearing moment of the top offsets, the column bars
// from the loads in the column axes, the inserted angle in the excavated
// sequence, the view scales of the drawing data file, and the drawing front
// end reading what the design program writes.
//
// The foundation is the sample job dug6.dat (its values worked out by hand
// in tests/programs/test_dug_inclined_check_run.cpp): the body of dug5.dat,
// slopes 0.1 and 0.1, loads 500 25 20 / 450 20 15, angle L160x14 of
// 4329.6 mm^2 with two rows of M20 link bolts and 20 mm anchors.  Further
// values below are worked out by hand from the same formulas.  The checks
// run as in an optimisation pass (calc mode 0), so that a failing check
// returns its deficit instead of ending the process.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "design/common/anchor_bolts.h"
#include "design/common/constants.h"
#include "design/common/inclined.h"
#include "design/common/tables.h"
#include "design/dug/dug.h"
#include "design/dug/run_state.h"
#include "design/slab/check_strength.h"
#include "design/slab/checks.h"
#include "design/slab/geometry.h"
#include "drawing/frame/frame.h"
#include "drawing/model/foundation.h"
#include "drawing/types/front.h"
#include "tests/support/harness.h"
#include "tests/unit/design/dug/dug_fixture.h"

namespace {


class DugInclined : public testing::Test {
protected:
    std::string root;
    void SetUp() override {
        root = dug_test::make_job(6, JobLoads{500, 25, 20, 450, 20, 15}, 6.0, DugGround{1, 25, 20, 0, 0, 0.8},
                                  DugSizes{0.8, 2.0, 0.3, 1.0, 1.7, 0.6, 2.0, 0.3});
        DesignJob& j = g_job;
        JobAngle& a = j.angle;
        a.angle_grade = 2351;
        a.anchor_grade = 235;
        a.anchor_dia = 20;
        a.leg_width = 160;
        a.thickness = 14;
        a.gauge = 60;
        a.area = 4329.6;
        a.link_bolt_dia = 20;
        a.link_bolts_per_row = 2;
        a.link_bolt_rows = 2;
        a.extension = 500;
        a.front_slope = a.side_slope = 0.1;
        table_load_all_dug();
        table_load_angle();
        design_transform_loads();
        design_derive_geometry_dug();
    }
    void TearDown() override { h_cleanup(root); }
};

TEST_F(DugInclined, LeaningColumnInTheGeometry) {
    // Section 0.8^2 x (1 + 0.01) over 2.0 m, plus the body of dug5.dat.
    EXPECT_NEAR(g_dug_geom.concrete, 1.2928 + 3.3772121, 1e-6);
    EXPECT_NEAR(g_dug_geom.buried_concrete, 1.2928 + 3.3772121 - 0.192, 1e-6);
    EXPECT_NEAR(g_geom.column_length, 2.0 * std::sqrt(1.02), 1e-12);
    EXPECT_NEAR(g_geom.top_offset_front, 0.46, 1e-12);
    EXPECT_NEAR(g_geom.top_offset_side, 0.46, 1e-12);
}

TEST_F(DugInclined, StraightColumnKeepsItsSquareSection) {
    g_job.header.type_code = 5;  // the slopes of the job do not count
    design_derive_geometry_dug();
    EXPECT_NEAR(g_dug_geom.concrete, 4.657212, 1e-6);
    EXPECT_EQ(g_geom.column_length, 2.0);
    EXPECT_EQ(g_geom.top_offset_front, 0.0);
}

TEST_F(DugInclined, LoadsInTheColumnAxes) {
    EXPECT_NEAR(g_tloads.na_t, 499.5294, 1e-4);
    EXPECT_NEAR(g_tloads.nx_t, 24.7291, 1e-4);
    EXPECT_NEAR(g_tloads.ny_t, 29.7291, 1e-4);
    EXPECT_NEAR(g_tloads.te_t, 449.0319, 1e-4);
}

// The lean's moment sqrt(2) x 0.46 x Na works against the horizontal forces.
TEST_F(DugInclined, BearingMomentCountsTheTopOffsets) {
    EXPECT_EQ(check_bearing_dug(), 0.0);
    const DugResults& r = g_dug_results;
    EXPECT_NEAR(r.p_mean, 245.0876, 1e-4);
    EXPECT_NEAR(r.p_min, 18.4544, 1e-4);  // M = 325.27 - 147.27 = 178.00
    EXPECT_NEAR(r.p_max, 471.7207, 1e-4);
    // Nx = Ny = 50: 50 sqrt(2) x 4.6 = 230 sqrt(2) = the lean's moment.
    g_job.loads.nx = g_job.loads.ny = 50;
    EXPECT_EQ(check_bearing_dug(), 0.0);
    EXPECT_NEAR(r.p_min, r.p_mean, 1e-9);
    EXPECT_NEAR(r.p_max, r.p_mean, 1e-9);
}

// No horizontal force: the lean alone tilts the base, M = 325.27 kN m, and
// the pressure grows on the edge the column leans to, as it does for the
// horizontal forces that outweigh the lean as much (Nx = Ny = 100).
TEST_F(DugInclined, LeanAloneLoadsTheEdgeLikeAnEqualMomentTheOtherWay) {
    g_job.loads.nx = g_job.loads.ny = 0;
    check_bearing_dug();
    const double p_max = g_dug_results.p_max;
    EXPECT_NEAR(g_dug_results.p_min, 245.0876 - 325.2691 / (TFD_PI / 4.0), 1e-3);
    EXPECT_GT(p_max, g_dug_results.p_mean);
    g_job.loads.nx = g_job.loads.ny = 100;
    check_bearing_dug();
    EXPECT_NEAR(g_dug_results.p_max, p_max, 1e-9);
}

// Nx alone: M = 4.6 Nx - 325.27.  Nx = 112: Pmin = 3.26 >= 0, Pmax = 486.92
// < 631.38; Nx = 113: Pmin < 0, e = 194.53 / 823.96 = 0.2361 m, Pmax =
// 0.35 x 823.96 / (0.886227 - 0.2361)^2 = 682.29 > 631.38.
TEST_F(DugInclined, BearingMaximumPressureAroundItsLimit) {
    g_job.loads.ny = 0;
    g_job.loads.nx = 112;
    EXPECT_EQ(check_bearing_dug(), 0.0);
    EXPECT_NEAR(g_dug_results.p_max, 486.9151, 1e-3);
    g_job.loads.nx = 113;
    double r = check_bearing_dug();
    EXPECT_NEAR(g_dug_results.p_max, 682.2881, 1e-3);
    EXPECT_NEAR(r, g_dug_results.p_max - 1.2 * g_dug_results.limit, 1e-9);
}

TEST_F(DugInclined, ColumnBarsFromTheLoadsInTheColumnAxes) {
    EXPECT_EQ(check_column_bars_dug(), 0.0);
    const ColumnBarResults& c = g_strength.column;
    EXPECT_NEAR(c.required_x, 1006.7148, 1e-3);
    EXPECT_NEAR(c.required_y, 970.4094, 1e-3);
    EXPECT_EQ(c.bars_per_side, 5.0);  // 3 by strength, 2 for the minimum ratio
    EXPECT_EQ(c.extra_bars, 2.0);
    EXPECT_NEAR(c.spacing, 170.0, 1e-12);
}

// Side 0.4 m (h0 0.28 m), Tx raised: Tx' = 44.93 kN for Tx = 90 gives 5 bars
// per side at (400 - 100 - 20) / 4 = 70 mm, clear 50 (passes); Tx = 100
// (Tx' = 54.88) gives 6 at 56 mm, clear 36 (fails).
TEST_F(DugInclined, ColumnClearSpacingAroundItsLimit) {
    g_dug.sizes.column_dia = 0.4;
    for (double tx : {90.0, 100.0}) {
        g_job.loads.tx = tx;
        design_transform_loads();
        design_derive_geometry_dug();
        double r = check_column_bars_dug();
        if (tx == 90.0) {
            EXPECT_EQ(r, 0.0);
            EXPECT_EQ(g_strength.column.bars_per_side, 5.0);
            EXPECT_NEAR(g_strength.column.spacing, 70.0, 1e-12);
        } else {
            EXPECT_LT(r, 0.0);
            EXPECT_EQ(g_strength.column.bars_per_side, 6.0);
            EXPECT_NEAR(g_strength.column.spacing, 56.0, 1e-12);
        }
    }
}

// The sequence ends with the inserted angle instead of anchor bolts:
// 12 anchors of 20 mm in one row (hand values in the whole-program test).
TEST_F(DugInclined, SequenceChecksTheInsertedAngle) {
    g_job.bolt = JobBolt{35, 4, 0};  // would be chosen if the bolts were checked
    EXPECT_EQ(check_all_dug(), 0.0);
    EXPECT_NEAR(g_angle_steel.sigma, 120.4614, 1e-3);
    EXPECT_EQ(g_angle_steel.anchor_count, 12.0);
    EXPECT_EQ(g_angle_steel.anchor_rows, 1.0);
    EXPECT_EQ(g_bolt_choice.dia, 0.0);
    EXPECT_NEAR(g_dug_geom.outer_extent, 0.588337, 1e-6);
}

// sigma = 449.03e3 / (A - 602): A = 2700 gives 214.03 MPa (passes),
// A = 2680 gives 216.09 MPa > 215, which ends even an optimisation pass.
TEST_F(DugInclined, AngleNormalStressAroundItsLimit) {
    g_job.angle.area = 2700;
    EXPECT_EQ(check_all_dug(), 0.0);
    EXPECT_NEAR(g_angle_steel.sigma, 214.0285, 1e-3);
    g_job.angle.area = 2680;
    EXPECT_EXIT(check_all_dug(), testing::ExitedWithCode(1), "");
}

struct ScaleCase {
    double total_mm, column_mm, elevation, section;
};

class DugInclinedScales : public DugInclined, public testing::WithParamInterface<ScaleCase> {};

// The leaning column's finer bands; a 2.6 m foundation with a 1.1 m
// column gives 30 and 20.
TEST_P(DugInclinedScales, Bands) {
    const ScaleCase& c = GetParam();
    g_dug_geom.total_height = c.total_mm / 1000.0;
    g_dug.sizes.column_dia = c.column_mm / 1000.0;
    EXPECT_EQ(cad_view_scale_dug('P'), c.elevation);
    EXPECT_EQ(cad_view_scale_dug('A'), c.section);
}

INSTANTIATE_TEST_SUITE_P(
    Heights, DugInclinedScales,
    testing::Values(ScaleCase{2000, 700, 20, 10}, ScaleCase{2001, 701, 25, 15},
                    ScaleCase{2500, 1000, 25, 15}, ScaleCase{2501, 1001, 30, 20},
                    ScaleCase{2600, 1100, 30, 20}, ScaleCase{3000, 1000, 30, 15},
                    ScaleCase{3001, 800, 35, 15}, ScaleCase{3500, 800, 35, 15},
                    ScaleCase{3501, 800, 40, 15}, ScaleCase{4600, 800, 40, 15}));

TEST_F(DugInclined, StraightColumnKeepsItsTwoBands) {
    g_job.header.type_code = 5;
    g_dug_geom.total_height = 2.6;
    g_dug.sizes.column_dia = 1.1;
    // a shallow body that leaves the title clear of the plan
    g_dug.sizes.column_height = 1.6;
    g_dug.sizes.cylinder_height = 0.3;
    g_dug.sizes.frustum_height = 0.4;
    g_dug.sizes.plate_height = 0.3;
    g_dug.sizes.base_dia = 1.8;
    EXPECT_EQ(cad_view_scale_dug('P'), 25.0);
    EXPECT_EQ(cad_view_scale_dug('A'), 15.0);
}

// The straight excavated columns step on to 30, 40, 50 while the column
// with its axis and balloons, (hc + 200)/s, would rise above the frame:
// fully excavated 128, half-excavated 101 (paper mm); the half-excavated
// one also while its title would fall on the top plan: (body + base/2)/s
// at most 96, with the body the cylinder, frustum and plate heights.
TEST_F(DugInclined, StraightColumnsStepOnUntilTheColumnFitsTheSheet) {
    struct Case {
        long type_code;
        double hc, below, scale;   // mm; below: body + base / 2
    };
    const Case cases[] = {
        {4, 3000, 0, 25},    {4, 3001, 0, 30},    {4, 3640, 0, 30},    {4, 3641, 0, 40},
        {4, 4000, 0, 40},    {4, 1000, 9000, 25}, // the fully excavated sheet has no top plan
        {5, 2325, 0, 25},    {5, 2326, 0, 30},    {5, 2700, 0, 30},    {5, 2830, 0, 30},
        {5, 2831, 0, 40},    {5, 4841, 0, 50},    {5, 9000, 0, 50},
        {5, 1000, 2400, 25}, {5, 1000, 2401, 30}, {5, 1000, 2880, 30}, {5, 1000, 2881, 40},
        {5, 1000, 3600, 40}, {5, 1000, 3841, 50},
    };
    g_dug_geom.total_height = 4.0;
    g_dug.sizes.column_dia = 0.8;
    g_dug.sizes.cylinder_height = g_dug.sizes.frustum_height = 0;
    g_dug.sizes.base_dia = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type_code << " " << c.hc << " " << c.below);
        g_job.header.type_code = c.type_code;
        g_dug.sizes.column_height = c.hc / 1000;
        g_dug.sizes.plate_height = c.below / 1000;
        EXPECT_EQ(cad_view_scale_dug('P'), c.scale);
    }
}

// The drawing front end of the type reads the file that
// half_dug_inclined_design writes for dug6.dat, every value in its place.
TEST(DugInclinedDrawingChain, FrontEndReadsTheDesignedFile) {
    std::string root = h_make_root(true);
    ASSERT_FALSE(root.empty());
    ProgRun r = h_run(root, "half_dug_inclined_design", {"C:\\TFD\\jobs\\dug6.dat"});
    ASSERT_EQ(r.exit_code, 0) << r.err;

    front_reset_foundation();
    g_drawing_paths.install_dir = root + "/c/TFD/";
    frame_read_settings();
    g_drawing_paths.job_path = h_host(root, "C:\\TFD\\jobs\\dug6.cad");
    front_read_half_dug_inclined();

    const FoundationGeometry& g = g_foundation;
    const InsertedAngleData& a = g_inserted_angle;
    EXPECT_EQ(g.type_code, 6);
    EXPECT_EQ(g.load_kind, 1);
    EXPECT_EQ(g.drawing_kind, DRAWING_KIND_HALF_DUG_INCLINED);
    EXPECT_EQ(g.column_steel_kind, 335);
    EXPECT_EQ(g.concrete_grade, 25);
    EXPECT_EQ(g.column_bar_dia, 20.0);
    EXPECT_EQ(g.column_bars_per_side, 5.0);
    EXPECT_EQ(g.elevation_scale, 40.0);
    EXPECT_EQ(g.section_scale, 15.0);
    EXPECT_EQ(g.outer_extent, 588.0);
    EXPECT_EQ(g.column_width, 800.0);
    EXPECT_EQ(g.column_height, 2000.0);
    EXPECT_EQ(g.cylinder_dia, 1000.0);
    EXPECT_EQ(g.cylinder_height, 1700.0);
    EXPECT_EQ(g.frustum_height, 600.0);
    EXPECT_EQ(g.base_dia, 2000.0);
    EXPECT_EQ(g.plate_height, 300.0);
    EXPECT_EQ(a.front_slope, 0.1);
    EXPECT_EQ(a.side_slope, 0.1);
    EXPECT_EQ(a.angle_grade, 2351);
    EXPECT_EQ(a.leg_width, 160.0);
    EXPECT_EQ(a.thickness, 14.0);
    EXPECT_EQ(a.gauge, 60.0);
    EXPECT_NEAR(a.area, 43.30, 1e-12);  // 4330 mm^2 in cm^2
    EXPECT_EQ(a.extension, 500.0);
    EXPECT_EQ(a.anchor_grade, 235);
    EXPECT_EQ(a.anchor_dia, 20.0);
    EXPECT_EQ(a.anchor_rows, 1.0);
    EXPECT_GE(a.anchor_count, 12.0);  // whole rows of the 12 designed
    EXPECT_EQ(a.link_bolt_dia, 20.0);
    EXPECT_EQ(a.link_bolts_per_row, 2.0);
    EXPECT_EQ(a.link_bolt_rows, 2.0);
    // Column top offsets: H = 4600 mm times each slope.
    EXPECT_NEAR(g_rebar.column_top_offset[0], 460.0, 1e-9);
    EXPECT_NEAR(g_rebar.column_top_offset[1], 460.0, 1e-9);
    EXPECT_EQ(g_tower_heights.row_count, 2.0);
    EXPECT_EQ(g_tower_heights.tower_height[1], 27.0);
    EXPECT_EQ(g_tower_heights.opening_b[1], 8600.0);
    h_cleanup(root);
}

}  // namespace
