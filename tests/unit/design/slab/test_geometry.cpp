// Derived geometry, weights and volumes, worked out by hand for small
// foundations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "design/common/constants.h"
#include "design/common/design.h"
#include "design/common/soil.h"
#include "design/common/tables.h"
#include "design/slab/geometry.h"
#include "design/slab/run_state.h"
#include "tests/support/harness.h"

namespace {


std::string re(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (std::strchr("()[]{}.*+?|^$\\", c)) out += '\\';
        out += c;
    }
    return out;
}

class Geometry : public testing::Test {
protected:
    void SetUp() override {
        slab_reset();
        g_job.header.type_code = 2;
        g_job.header.calc_mode = 1;
        g_tables.limits.min_depth = 0.5;
    }
    // Two steps: column 0.6 m wide and 2.5 m high, 0.2 m exposed; step 1
    // (top) outstand 0.8 m, height 0.3 m; step 2 (bottom plate) outstand
    // 0.4 m, height 0.25 m.  Openings 8.0 m; critical-depth factor 2.0;
    // uplift angle 45 degrees (tan 1).
    static void two_steps() {
        JobSizes& s = g_job.sizes;
        s.column_width = 0.6;
        s.column_height = 2.5;
        s.exposure = 0.2;
        s.step_count = 2;
        s.step_width[1] = 0.8;
        s.step_height[1] = 0.3;
        s.step_width[2] = 0.4;
        s.step_height[2] = 0.25;
        g_job.materials.opening_front = 8.0;
        g_job.materials.opening_side = 8.0;
        g_tables.soil_factor.factor = 2.0;
        g_tables.soil_uplift.angle = 45;
    }
    // One step: column w x h (0.2 m exposed), one plate of outstand o and
    // height hp.
    static void one_step(double w, double h, double o, double hp) {
        JobSizes& s = g_job.sizes;
        s.column_width = w;
        s.column_height = h;
        s.exposure = 0.2;
        s.step_count = 1;
        s.step_width[1] = o;
        s.step_height[1] = hp;
        g_job.materials.opening_front = 8.0;
        g_job.materials.opening_side = 8.0;
    }
    static void water(double hw) {
        g_job.ground.groundwater_flag = 1;
        g_job.ground.water_high = hw;
        g_job.ground.buoyant_weight = 9.5;
    }
};

TEST_F(Geometry, TwoStepFoundationWorkedByHand) {
    two_steps();
    ASSERT_EQ(design_derive_geometry(), 0);
    const DesignGeometry& g = g_geom;
    // B = 0.6 + 2 (0.8 + 0.4) = 3.0; H = 2.5 + 0.3 + 0.25 = 3.05;
    // D = 3.05 - 0.2 = 2.85; ht = 2.85 - 0.25 = 2.6;
    // width_1 = 0.6 + 1.6 = 2.2, width_2 = 2.2 + 0.8 = 3.0; hc = 2.0 x 3.0.
    EXPECT_NEAR(g.base_width, 3.0, 1e-12);
    EXPECT_NEAR(g.total_height, 3.05, 1e-12);
    EXPECT_NEAR(g.burial_depth, 2.85, 1e-12);
    EXPECT_NEAR(g.uplift_depth, 2.6, 1e-12);
    EXPECT_NEAR(g.width_1, 2.2, 1e-12);
    EXPECT_NEAR(g.height_1, 0.3, 1e-12);
    EXPECT_NEAR(g.width_2, 3.0, 1e-12);
    EXPECT_NEAR(g.height_2, 0.25, 1e-12);
    EXPECT_NEAR(g.critical_depth, 6.0, 1e-12);
    EXPECT_NEAR(g.column_length, 2.5, 1e-12);  // straight column
    EXPECT_EQ(g.top_offset_front, 0.0);

    design_volumes();
    const DesignVolumes& v = g_vol;
    // Vc = 2.2^2 x 0.3 + 3.0^2 x 0.25 + 0.6^2 x 2.5 = 1.452 + 2.25 + 0.9.
    EXPECT_NEAR(v.column_area, 0.36, 1e-12);
    EXPECT_NEAR(v.concrete, 4.602, 1e-12);
    // ht <= hc: B' = 3.0 + 2 x 2.6 x 1 = 8.2;
    // Vt = 2.6/3 (9 + 67.24 + 24.6) = 87.394667.
    EXPECT_NEAR(v.tan_alpha, 1.0, 1e-12);
    EXPECT_NEAR(v.uplift_top_width, 8.2, 1e-9);
    EXPECT_NEAR(v.uplift_soil, 2.6 / 3 * 100.84, 1e-9);
    // o = 8.0 < B': dV = 0.2^2 (16.4 + 8.0) / 24 = 0.040667.
    EXPECT_NEAR(v.opening, 8.0, 1e-12);
    EXPECT_NEAR(v.overlap, 0.04 * 24.4 / 24, 1e-9);
    // V0 = 4.602 - 0.36 x 0.2 - 0.25 x 9 = 2.28.
    EXPECT_NEAR(v.buried_concrete, 2.28, 1e-12);
    // Prism B x B x D less the buried concrete: 25.65 - (4.602 - 0.072).
    EXPECT_NEAR(v.prism_soil, 21.12, 1e-12);
    // No groundwater: everything above water.
    EXPECT_EQ(v.soil_below_water, 0.0);
    EXPECT_NEAR(v.soil_above_water, v.uplift_soil, 1e-12);
    EXPECT_NEAR(v.overlap_above_water, v.overlap, 1e-12);
    EXPECT_NEAR(v.concrete_above_water, 4.602, 1e-12);
    EXPECT_NEAR(v.buried_above_water, 2.28, 1e-12);
    EXPECT_NEAR(v.prism_soil_above_water, 21.12, 1e-12);
    EXPECT_EQ(g_ctx.base_clash, 0);
}

TEST_F(Geometry, GroundwaterSplitsOfTheTwoStepFoundation) {
    two_steps();
    water(1.0);
    design_volumes();
    const DesignVolumes& v = g_vol;
    // Soil below water: frustum of 2.6 - 1.0 = 1.6 m over the base,
    // Bw = 3.0 + 3.2 = 6.2: 1.6/3 (9 + 38.44 + 18.6) = 35.221333.
    EXPECT_NEAR(v.soil_below_water, 1.6 / 3 * 66.04, 1e-9);
    EXPECT_NEAR(v.soil_above_water, 2.6 / 3 * 100.84 - 1.6 / 3 * 66.04, 1e-9);
    EXPECT_NEAR(v.overlap_above_water, v.overlap, 1e-12);  // hw > 0
    EXPECT_EQ(v.overlap_below_water, 0.0);
    // Concrete below water, submerged depth 2.85 - 1.0 = 1.85: plate
    // 9 x 0.25 = 2.25, step 1 4.84 x 0.3 = 1.452, column 0.36 x (2.5 - 0.2
    // - 1.0) = 0.468: 4.17; above water the column's upper 1.2 m, 0.432.
    EXPECT_NEAR(v.concrete_below_water, 4.17, 1e-12);
    EXPECT_NEAR(v.concrete_above_water, 0.432, 1e-12);
    // Buried concrete below water (from the top of the plate, 1.6 m):
    // 1.452 + 0.468 = 1.92; above: the column's 1.0 m below ground, 0.36.
    EXPECT_NEAR(v.buried_below_water, 1.92, 1e-12);
    EXPECT_NEAR(v.buried_above_water, 0.36, 1e-12);
    // Prism soil below water: 9 x 1.85 - 4.17 = 12.48; above 9 x 1.0 - 0.36.
    EXPECT_NEAR(v.prism_soil_below_water, 12.48, 1e-12);
    EXPECT_NEAR(v.prism_soil_above_water, 8.64, 1e-12);
}

TEST_F(Geometry, WaterTableInsideTheBottomPlate) {
    two_steps();
    water(2.7);
    design_volumes();
    const DesignVolumes& v = g_vol;
    // Submerged 2.85 - 2.7 = 0.15 m of the plate: 9 x 0.15 = 1.35; the top
    // of the plate (2.6 m) is above the water: no buried concrete nor soil
    // below it.
    EXPECT_NEAR(v.concrete_below_water, 1.35, 1e-12);
    EXPECT_EQ(v.buried_below_water, 0.0);
    EXPECT_EQ(v.soil_below_water, 0.0);
    EXPECT_NEAR(v.prism_soil_below_water, 9 * 0.15 - 1.35, 1e-12);
}

TEST_F(Geometry, SoilBodyDeeperThanTheCriticalDepth) {
    // B = 0.6 + 1.4 = 2.0, D = 2.6 - 0.2 = 2.4, ht = 2.0; hc = 0.5 x 2.0 =
    // 1.0; tan(alpha) = 0.5.  B' = 2 + 2 x 1.0 x 0.5 = 3.0;
    // Vt = 1/3 (4 + 9 + 6) + 4 x (2.0 - 1.0) = 10.333333.
    one_step(0.6, 2.2, 0.7, 0.4);
    g_tables.soil_factor.factor = 0.5;
    g_tables.soil_uplift.angle = std::atan(0.5) * 180 / TFD_PI;
    design_volumes();
    EXPECT_NEAR(g_geom.uplift_depth, 2.0, 1e-12);
    EXPECT_NEAR(g_geom.critical_depth, 1.0, 1e-12);
    EXPECT_NEAR(g_vol.uplift_top_width, 3.0, 1e-9);
    EXPECT_NEAR(g_vol.uplift_soil, 19.0 / 3 + 4.0, 1e-9);

    // Water 1.5 m down: the 0.5 m of soil body above the base lies in its
    // frustum: top 2.0 + 0.5 = 2.5, 0.5/3 (4 + 6.25 + 5) = 2.541667.
    water(1.5);
    design_volumes();
    EXPECT_NEAR(g_vol.soil_below_water, 0.5 / 3 * 15.25, 1e-9);
    // Water 0.5 m down: the frustum of 1.5 m over the base, 1.5/3 (4 +
    // 12.25 + 7) = 11.625, would be more than the whole body (10.333); the
    // body's own frustum (19/3) and 0.5 m of its prism (4 x 0.5) are
    // submerged: 8.333333.
    water(0.5);
    design_volumes();
    EXPECT_NEAR(g_vol.soil_below_water, 19.0 / 3 + 2.0, 1e-9);
    EXPECT_NEAR(g_vol.soil_above_water, 2.0, 1e-9);
    // Water at ground level: the whole body is below water, none above.
    water(0.0);
    design_volumes();
    EXPECT_NEAR(g_vol.soil_below_water, g_vol.uplift_soil, 1e-9);
    EXPECT_NEAR(g_vol.soil_above_water, 0.0, 1e-9);
    EXPECT_NEAR(g_vol.overlap_below_water, g_vol.overlap, 1e-12);  // hw = 0
}

TEST_F(Geometry, FrustumBelowTheWaterIsKeptWhileTheBodyHoldsIt) {
    // B = 2.0, ht = 2.0, hc = 1.0 as above, but tan(alpha) = 0.1: B' = 2.2,
    // Vt = 1/3 (4 + 4.84 + 4.4) + 4 x 1.0 = 8.413333.
    one_step(0.6, 2.2, 0.7, 0.4);
    g_tables.soil_factor.factor = 0.5;
    g_tables.soil_uplift.angle = std::atan(0.1) * 180 / TFD_PI;
    design_volumes();
    EXPECT_NEAR(g_vol.uplift_soil, 13.24 / 3 + 4.0, 1e-9);
    // Water 0.5 m down: the frustum of ht - hw = 1.5 m over the base, top
    // 2.0 + 0.3 = 2.3: 1.5/3 (4 + 5.29 + 4.6) = 6.945, which the body holds
    // (1.468333 above the water).
    water(0.5);
    design_volumes();
    EXPECT_NEAR(g_vol.soil_below_water, 0.5 * 13.89, 1e-9);
    EXPECT_NEAR(g_vol.soil_above_water, 13.24 / 3 + 4.0 - 6.945, 1e-9);
    // Water 0.1 m down: the frustum of 1.9 m, top 2.38, 1.9/3 (4 + 5.6644 +
    // 4.76) = 9.135453, is more than the whole body; the body's own shape
    // below the water counts: 13.24/3 + 4 x 0.9 = 8.013333, 0.4 above.
    water(0.1);
    design_volumes();
    EXPECT_NEAR(g_vol.soil_below_water, 13.24 / 3 + 3.6, 1e-9);
    EXPECT_NEAR(g_vol.soil_above_water, 0.4, 1e-9);
}

TEST_F(Geometry, WaterAboveTheGroundSubmergesNoMoreThanTheFoundationAndItsSoil) {
    two_steps();  // Vc 4.602, V0 2.28, prism soil 21.12; column 0.2 m exposed
    // 0.1 m of water above the ground stays below the column top: the
    // column is submerged 2.3 + 0.1 m, 0.36 x 2.4 = 0.864; 0.036 above.
    water(-0.1);
    design_volumes();
    const DesignVolumes& v = g_vol;
    EXPECT_NEAR(v.concrete_below_water, 2.25 + 1.452 + 0.864, 1e-12);
    EXPECT_NEAR(v.concrete_above_water, 0.036, 1e-12);
    // 0.5 m of water covers the column top: the whole column, not 2.8 m of it.
    water(-0.5);
    design_volumes();
    EXPECT_NEAR(v.concrete_below_water, 4.602, 1e-12);
    EXPECT_NEAR(v.concrete_above_water, 0.0, 1e-12);
    // Below the ground everything is submerged: the soil body, the buried
    // concrete (step 1 1.452 and the column's 2.3 m, 0.828) and the prism
    // soil; nothing above the water, and no part larger than its whole.
    EXPECT_NEAR(v.soil_below_water, v.uplift_soil, 1e-12);
    EXPECT_NEAR(v.soil_above_water, 0.0, 1e-12);
    EXPECT_NEAR(v.buried_below_water, 2.28, 1e-12);
    EXPECT_NEAR(v.buried_above_water, 0.0, 1e-12);
    EXPECT_NEAR(v.prism_soil_below_water, 21.12, 1e-12);
    EXPECT_NEAR(v.prism_soil_above_water, 0.0, 1e-12);
    EXPECT_NEAR(v.overlap_below_water, v.overlap, 1e-12);
}

TEST_F(Geometry, CriticalDepthFollowsTheBaseWidthWithoutChangingTheFactor) {
    two_steps();
    for (int i = 0; i < 5; ++i) design_volumes();
    EXPECT_NEAR(g_geom.critical_depth, 6.0, 1e-12);
    EXPECT_DOUBLE_EQ(g_tables.soil_factor.factor, 2.0);
    g_job.sizes.step_width[2] = 0.5;  // B = 3.2
    design_volumes();
    EXPECT_NEAR(g_geom.critical_depth, 6.4, 1e-12);
}

TEST_F(Geometry, DepthToWidthRatioAbove45FailsTheCandidate) {
    // B = 0.6 + 2 x 1.2 = 3.0, plate 0.5 m: ht = column height - 0.2.
    g_job.header.calc_mode = 0;
    g_tables.soil_factor.factor = 2.0;
    one_step(0.6, 13.7, 1.2, 0.5);  // ht = 13.5: 4.5 passes
    EXPECT_EQ(design_derive_geometry(), 0);
    one_step(0.6, 13.71, 1.2, 0.5);  // ht = 13.51: 4.503
    EXPECT_EQ(design_derive_geometry(), 3);
    g_job.header.calc_mode = 1;
    EXPECT_EXIT(design_derive_geometry(), testing::ExitedWithCode(1),
                re(h_box("铁塔基础设计程序", "ht/B > 4.5")));
}

TEST_F(Geometry, MinimumDepthStopsOnlyACheckRun) {
    two_steps();  // D = 2.85
    g_tables.limits.min_depth = 2.85;
    EXPECT_EQ(design_derive_geometry(), 0);  // equal passes
    g_tables.limits.min_depth = 2.9;
    EXPECT_EXIT(design_derive_geometry(), testing::ExitedWithCode(1),
                re(h_box("铁塔基础设计程序", "基础埋深 < 最小埋深!")));
    g_job.header.calc_mode = 0;
    EXPECT_EQ(design_derive_geometry(), 0);
}

TEST_F(Geometry, BaseClashesWithTheSmallerRootOpening) {
    // B = 0.6 + 2 x 0.4 = 1.4; clash when o < 1.499.
    one_step(0.6, 2.5, 0.4, 0.3);
    g_tables.soil_uplift.angle = 25;
    g_tables.soil_factor.factor = 2.0;
    g_job.materials.opening_front = 1.60;
    g_job.materials.opening_side = 2.0;
    design_volumes();
    EXPECT_EQ(g_ctx.base_clash, 0);
    g_job.materials.opening_side = 1.45;
    EXPECT_EXIT(design_volumes(), testing::ExitedWithCode(1),
                re(h_box("铁塔基础设计程序", "基础底板太大相碰!（底板宽度＋100 ＞ 基础根开）")));
    g_job.header.calc_mode = 0;
    design_volumes();
    EXPECT_EQ(g_ctx.base_clash, 1);
    g_job.materials.opening_side = 2.0;
    design_volumes();
    EXPECT_EQ(g_ctx.base_clash, 1);  // stays set for the run
}

TEST_F(Geometry, InclinedColumnFollowsTheLegSlopes) {
    two_steps();
    g_job.header.type_code = 3;
    g_job.angle.front_slope = 0.75;  // sqrt(1 + 0.75^2) = 1.25
    g_job.materials.opening_side = 20.0;
    design_volumes();
    // Column length 2.5 x 1.25; top offset 0.75 x 3.05; section 0.36 x 1.25.
    EXPECT_NEAR(g_geom.column_length, 3.125, 1e-12);
    EXPECT_NEAR(g_geom.top_offset_front, 2.2875, 1e-12);
    EXPECT_EQ(g_geom.top_offset_side, 0.0);
    EXPECT_NEAR(g_vol.column_area, 0.45, 1e-12);
    EXPECT_NEAR(g_vol.concrete, 1.452 + 2.25 + 0.45 * 2.5, 1e-12);
    // The front opening widens by 2 x 0.75 x 3.05 at the base: 12.575.
    EXPECT_NEAR(g_vol.opening, 12.575, 1e-12);
    EXPECT_EQ(g_vol.overlap, 0.0);  // B' = 8.2 < o
}

TEST_F(Geometry, GravityFoundationWithoutUpliftAngleHasNoOverlapCone) {
    // alpha = 0: the soil body is the prism ht x B^2 = 2.6 x 9; the base
    // (3.0 m) is wider than the opening (2.9 m): an optimisation candidate
    // gets the clash flag and a finite, zero overlap instead of a division
    // by tan 0.
    two_steps();
    g_ctx.gravity = 1;
    g_tables.soil_uplift.angle = 0;
    g_job.header.calc_mode = 0;
    g_job.materials.opening_front = 2.9;
    design_volumes();
    EXPECT_NEAR(g_vol.uplift_soil, 23.4, 1e-12);
    EXPECT_EQ(g_vol.overlap, 0.0);
    EXPECT_EQ(g_ctx.base_clash, 1);
}

TEST_F(Geometry, BearingCapacityCorrections) {
    g_tables.bearing_fix = {0.3, 1.6};
    struct Case { int weak; double b, d, fa; } cases[] = {
        // 180 + 0.3 x 18 x (4 - 3) + 1.6 x 17 x (2 - 0.5) = 226.2
        {0, 4.0, 2.0, 226.2},
        // b = 2 counts as 3 (no width term): 180 + 40.8
        {0, 2.0, 2.0, 220.8},
        // b = 8 counts as 6: 180 + 0.3 x 18 x 3 + 40.8 = 237.0
        {0, 8.0, 2.0, 237.0},
        // d = 0.3 counts as 0.5 (no depth term): 180 + 5.4
        {0, 4.0, 0.3, 185.4},
        // weak layer: depth term only, factor 1: 180 + 17 x 2.5
        {1, 4.0, 3.0, 222.5},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(design_bearing_capacity(c.weak, c.b, c.d, 180, 18, 17), c.fa, 1e-9) << c.b;
}

TEST_F(Geometry, BarCountForAReinforcementRatio) {
    // 12 mm bars (113.097 mm^2) in 1.0 m^2 at 0.15 %: 1500 mm^2 need 13.26,
    // so 14 bars: 4 more than 10.  0.013 % needs 1.15 bars: 2 more than 0.
    EXPECT_EQ(design_bar_count(0.15, 12, 10, 1.0), 4);
    EXPECT_EQ(design_bar_count(0.013, 12, 0, 1.0), 2);
    // Already reached: one bar is still added.
    EXPECT_EQ(design_bar_count(0.15, 12, 20, 1.0), 1);
    // Out of reach within 200 bars (200 x 113 mm^2 < 10 % of 1 m^2).
    EXPECT_EQ(design_bar_count(10, 12, 0, 1.0), 200);
}

TEST_F(Geometry, AveragedSoilWeightAboveTheBase) {
    two_steps();  // D = 2.85
    design_derive_geometry();
    g_job.ground.layer_unit_weight[1] = 17;
    EXPECT_DOUBLE_EQ(design_soil_avg_weight(), 17);
    // Water 1.0 m down: (1.0 x 17 + 1.85 x 9.5) / 2.85 = 12.131579.
    water(1.0);
    EXPECT_NEAR(design_soil_avg_weight(), (17 + 1.85 * 9.5) / 2.85, 1e-12);
    // Water below the base (4.0 m): the soil above the base is all above
    // water, 17 kN/m^3 (not (4 x 17 - 1.15 x 9.5) / 2.85 = 20.03).
    water(4.0);
    EXPECT_DOUBLE_EQ(design_soil_avg_weight(), 17);
    // Water 0.5 m above the ground: all of it buoyant, 9.5 (not
    // (-0.5 x 17 + 3.35 x 9.5) / 2.85 = 8.18, lighter than buoyant soil).
    water(-0.5);
    EXPECT_DOUBLE_EQ(design_soil_avg_weight(), 9.5);
}

}  // namespace
