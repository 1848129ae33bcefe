// Base moments of an inclined column whose lean outweighs the horizontal
// force.  The vertical load sits at the column top, offset by slope x H from
// the base centre, and works against the horizontal force; what is left may
// turn either way, and it presses on the edge it turns to.  So the soil
// pressures, the eccentricity tests and the plate moments take its
// magnitude; a moment turned the other way must not lower the maximum
// pressure or hide an eccentricity.
//
// The worked foundation of check_fixture.h with a 0.5 m plate (so that the
// plate width/height ratio stays within 2.5): column 0.6 m, 2.0 m high,
// exposure 0.2 m; one step 1.2 m out, 0.5 m high.  B = 3.0 m, H = 2.5 m,
// A = 9 m^2, W = B^3 / 6 = 4.5 m^3.  No horizontal compression force: the
// whole moment is the lean's, -slope x H x Na.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/unit/design/slab/check_fixture.h"

namespace {

using check_test::CheckTest;
using check_test::box_re;

class LeanMoments : public CheckTest {
protected:
    void SetUp() override {
        CheckTest::SetUp();
        g_job.header.type_code = 3;
        g_job.sizes.step_height[1] = 0.5;
        g_job.materials.plate_bar_dia = 14;
        table_load_plate();
    }
    void slopes(double fs, double ss) {
        g_job.angle.front_slope = fs;
        g_job.angle.side_slope = ss;
    }
};

// Slopes 0.1 and 0.1, Na = 600 kN, Nx = Ny = 0: Mx = My = -0.25 x 600 =
// -150 kNm.  The corner pressures are P +- (150 + 150) / 4.5 = P +- 66.667.
TEST_F(LeanMoments, BearingPressuresTakeTheMagnitudeOfTheMoments) {
    slopes(0.1, 0.1);
    g_job.loads = JobLoads{600, 0, 0, 100, 0, 0};
    check_bearing();
    const StabilityResults& s = g_stability;
    EXPECT_NEAR(s.p_max - s.p_mean, 300.0 / 4.5, 1e-9);
    EXPECT_NEAR(s.p_mean - s.p_min, 300.0 / 4.5, 1e-9);
}

// Front slope 0.5: Mx = -1.25 x 600 = -750 kNm.  Column section
// 0.36 x sqrt(1.25) = 0.402492 m^2; Vc = 9 x 0.5 + 0.402492 x 2.0 =
// 5.304984 m^3, Gc = 24 Vc = 127.3196 kN; V0 = Vc - 0.402492 x 0.2 - 4.5 =
// 0.724486 m^3, Gs = (9 x 1.8 - V0) x 18 = 278.5593 kN; N = 1005.8789 kN;
// ex = 750 / N = 0.745617 m > B/6 = 0.5 m.
TEST_F(LeanMoments, BearingEccentricityOfAnOverLeaningColumnFails) {
    slopes(0.5, 0.0);
    g_job.loads = JobLoads{600, 0, 0, 100, 0, 0};
    EXPECT_NEAR(check_bearing(), 750.0 / 1005.8788789 - 0.5, 1e-8);
    g_job.header.calc_mode = 1;
    EXPECT_EXIT(check_bearing(), testing::ExitedWithCode(1),
                box_re("铁塔基础设计程序", "下压偏心距E0x > B/6"));
}

// Lower plate bars, plate b = 3.0 m: M = |-0.1 x 600 x 2.5| = 150 kNm;
// p = 600 / 9 +- 150 / 4.5 = 100.0 and 33.333 kPa.
TEST_F(LeanMoments, LowerPlatePressuresTakeTheMagnitude) {
    slopes(0.1, 0.1);
    g_job.loads = JobLoads{600, 0, 0, 0, 0, 0};
    design_derive_geometry();
    ASSERT_EQ(check_plate_lower_for_dia(), 0.0);
    EXPECT_NEAR(g_strength.lower_layer.p_max, 100.0, 1e-9);
    EXPECT_NEAR(g_strength.lower_layer.p_min, 100.0 / 3.0, 1e-9);
}

// Front slope 0.5: e = |-0.5 x 2.5 x 600| / 600 = 1.25 m > 3.0 / 6.
TEST_F(LeanMoments, PlateEccentricityOfAnOverLeaningColumnFails) {
    slopes(0.5, 0.0);
    g_job.loads = JobLoads{600, 0, 0, 0, 0, 0};
    design_derive_geometry();
    EXPECT_NEAR(check_plate_lower_for_dia(), 1.25 - 0.5, 1e-9);
}

// Upper plate bars under Te = 400 kN, Tx = Ty = 0, slopes 0.1: lever
// z = H - hp = 2.0 m, M = |-400 x 0.1 x 2.0| = 80 kNm; A = 9 - 0.36 x 1.01 =
// 8.6364 m^2, I = (3^4 - 0.6^4) / 12 = 6.7392 m^4, W = I / 1.5 = 4.4928 m^3:
// p = 46.3156 +- 17.8063 kPa.
TEST_F(LeanMoments, UpperPlatePressuresTakeTheMagnitude) {
    slopes(0.1, 0.1);
    g_job.loads = JobLoads{0, 0, 0, 400, 0, 0};
    design_derive_geometry();
    ASSERT_EQ(check_plate_lower_for_dia(), 0.0);  // sets the plate section
    ASSERT_EQ(check_plate_upper_for_dia(), 0.0);
    EXPECT_NEAR(g_strength.upper_layer.p_max, 400 / 8.6364 + 80 / 4.4928, 1e-9);
    EXPECT_NEAR(g_strength.upper_layer.p_min, 400 / 8.6364 - 80 / 4.4928, 1e-9);
}

}  // namespace
