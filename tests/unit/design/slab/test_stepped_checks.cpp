// Step checks of the stepped program: step compression with the rigid-angle
// requirement (clause 9.4.1) and step shear (clause 9.4.2), each on both
// sides of its limit, with values worked out by hand from the formulas.
//
// Tables of the check fixture: C25 (ft = 1.27 N/mm^2); T_B9410.txt row 0
// ratios 1.0 1.2 1.4 1.6 1.8, grade 25 pressures 200 250 280 300 320 kPa.
#include <gtest/gtest.h>

#include <string>

#include "tests/unit/design/slab/check_fixture.h"

namespace {

using check_test::box_re;

class SteppedChecks : public check_test::CheckTest {
protected:
    void SetUp() override {
        CheckTest::SetUp();
        g_ctx.program_type = 1;
        g_job.header.type_code = 1;
        // Column 0.6 m wide, 1.8 m high, exposure 0.2 m; three steps of
        // 0.4 m out and 0.4 m high.  B = 3.0 m, H = 3.0 m, D = 2.8 m.
        g_job.sizes.column_height = 1.8;
        steps({0.4, 0.4, 0.4}, {0.4, 0.4, 0.4});
    }
    void steps(std::initializer_list<double> w, std::initializer_list<double> h) {
        JobSizes& s = g_job.sizes;
        int i = 0;
        for (double v : w) s.step_width[++i] = v;
        s.step_count = i;
        i = 0;
        for (double v : h) s.step_height[++i] = v;
        design_derive_geometry();
    }
    void loads(double na, double nx, double ny, double te, double tx, double ty) {
        g_job.loads = JobLoads{na, nx, ny, te, tx, ty};
    }
};

// ------------------------------------------------------------ compression

TEST_F(SteppedChecks, CompressionWithoutMomentOnBothSidesOfTheAllowance) {
    // No horizontal force: p = Na / B^2 at every section; ratio 1 at every
    // section allows 200 kPa.  Na = 1791 kN: 199 kPa; 1809 kN: 201 kPa.
    loads(1791, 0, 0, 0, 0, 0);
    EXPECT_EQ(check_rigid_step_compression(), 0.0);
    EXPECT_NEAR(g_steps.compression_pressure[1], 199.0, 1e-9);
    EXPECT_NEAR(g_steps.compression_allowed[1], 200.0, 1e-9);
    loads(1809, 0, 0, 0, 0, 0);
    EXPECT_NEAR(check_rigid_step_compression(), 1.0, 1e-9);
}

TEST_F(SteppedChecks, CompressionFailureEndsACheckRun) {
    g_job.header.calc_mode = 1;
    loads(1809, 0, 0, 0, 0, 0);
    EXPECT_EXIT(check_rigid_step_compression(), testing::ExitedWithCode(1),
                box_re("铁塔基础设计程序", "台阶抗压不满足!（技术规定9.4.1）"));
}

TEST_F(SteppedChecks, CompressionSectionsFromTheLowestStepUp) {
    // Na = 600, Nx = 60, Ny = 50: M = 60 x (2.8 + 0.2) = 180 kNm,
    // W = 27 / 6 = 4.5 m^3; Na / B^2 = 66.667, M / W = 40:
    // p_max = 106.667, p_min = 26.667 kPa.  At the face of step k the
    // summed outstand s gives p_face = 26.667 + (3 - s) x 80 / 3 and
    // p = (106.667 + p_face) / 2:
    //   k = 3, s = 0.4: p_face = 96.000,  p = 101.333
    //   k = 2, s = 0.8: p_face = 85.333,  p = 96.000
    //   k = 1, s = 1.2: p_face = 74.667,  p = 90.667
    loads(600, 60, 50, 450, 50, 40);
    start_report();
    EXPECT_EQ(check_rigid_step_compression(), 0.0);
    ASSERT_EQ(g_steps.compression_count, 3);
    EXPECT_EQ(g_steps.compression_label[1], 3);
    EXPECT_EQ(g_steps.compression_label[3], 1);
    EXPECT_NEAR(g_steps.compression_pressure[1], 304.0 / 3, 1e-9);
    EXPECT_NEAR(g_steps.compression_pressure[2], 96.0, 1e-9);
    EXPECT_NEAR(g_steps.compression_pressure[3], 272.0 / 3, 1e-9);
    EXPECT_EQ(report_text(),
              h_utf8("\n2、底板正截面承载力计算：\n"
              "   3-3 P < [Po]   ( 101.33 kPa <  200.00 kPa)\n"
              "   2-2 P < [Po]   (  96.00 kPa <  200.00 kPa)\n"
              "   1-1 P < [Po]   (  90.67 kPa <  200.00 kPa)\n"));
}

TEST_F(SteppedChecks, CompressionAllowanceFollowsTheRatioOfTheStepsBelow) {
    // Top step 0.3 out, 0.3 high; lowest step 0.2 out, 0.4 high.
    // Section 2: 0.4 / 0.2 = 2.0 > 1.8: 320 kPa.
    // Section 1: 0.7 / 0.5 = 1.4: 280 kPa (column 4 at its own ratio).
    steps({0.3, 0.2}, {0.3, 0.4});
    loads(100, 0, 0, 0, 0, 0);
    EXPECT_EQ(check_rigid_step_compression(), 0.0);
    EXPECT_NEAR(g_steps.compression_allowed[1], 320.0, 1e-9);
    EXPECT_NEAR(g_steps.compression_allowed[2], 280.0, 1e-9);
}

TEST_F(SteppedChecks, CompressionWithTheBaseLiftedAtOneEdge) {
    // Na = 90, Nx = 30: Na / B^2 = 10, M / W = 90 / 4.5 = 20;
    // p_max = 30, p_min = -10: p = (30 + 30^2 / 40) / 2 = 26.25 kPa.
    loads(90, 30, 0, 0, 0, 0);
    EXPECT_EQ(check_rigid_step_compression(), 0.0);
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(g_steps.compression_pressure[i], 26.25, 1e-9);
}

TEST_F(SteppedChecks, StepFlatterThanTheRigidAngleEndsEveryRun) {
    // 0.4 out, 0.3 high: ratio 0.75 < 1, in an optimisation run too.
    steps({0.4}, {0.3});
    loads(100, 0, 0, 0, 0, 0);
    EXPECT_EXIT(check_rigid_step_compression(), testing::ExitedWithCode(1),
                box_re("基础设计程序", "不满足刚性角要求！"));
}

TEST_F(SteppedChecks, StepWithoutOutstandIsRejected) {
    steps({0.4, 0.0}, {0.4, 0.4});
    loads(100, 0, 0, 100, 0, 0);
    EXPECT_EXIT(check_rigid_step_compression(), testing::ExitedWithCode(1),
                check_test::literal_re(h_utf8("台阶宽")));
    steps({0.0}, {0.4});
    EXPECT_EXIT(check_rigid_step_shear(), testing::ExitedWithCode(1),
                check_test::literal_re(h_utf8("台阶宽")));
}

// ------------------------------------------------------------------ shear

TEST_F(SteppedChecks, ShearWithoutMomentOnBothSidesOfTheResistance) {
    // One step 0.4 out and high on a 0.6 m column: B = 1.4 m,
    // q = Te / (1.96 - 0.36) = Te / 1.6; with no moment
    // V = 2q x 0.5 x (0.6 + 1.4) x 0.5 x (0.7 - 0.3) = 0.4 q = Te / 4.
    // V_R = 0.4 x 1.4 x 0.4 x 1.27 x 1000 = 284.48 kN.
    steps({0.4}, {0.4});
    loads(0, 0, 0, 1130, 0, 0);  // V = 282.5
    EXPECT_EQ(check_rigid_step_shear(), 0.0);
    EXPECT_NEAR(g_steps.shear_load[1], 282.5, 1e-9);
    EXPECT_NEAR(g_steps.shear_allowed[1], 284.48, 1e-9);
    loads(0, 0, 0, 1140, 0, 0);  // V = 285
    EXPECT_NEAR(check_rigid_step_shear(), 0.52, 1e-9);
}

TEST_F(SteppedChecks, ShearFailureEndsACheckRun) {
    g_job.header.calc_mode = 1;
    steps({0.4}, {0.4});
    loads(0, 0, 0, 1140, 0, 0);
    EXPECT_EXIT(check_rigid_step_shear(), testing::ExitedWithCode(1),
                box_re("铁塔基础设计程序", "台阶抗剪不满足!（技术规定9.4.2）"));
}

TEST_F(SteppedChecks, ShearSectionsFromTheTopStepDown) {
    // Te = 450, Tx = 50, Ty = 40 on the three-step foundation:
    // M = 50 x (1.2 + 1.8 - 0.4) = 130 kNm; W = (81 - 0.1296) / 18
    // = 4.4928 m^3; q = 450 / 8.64 = 52.083; p_max = 81.019, p_min = 23.148.
    // V = ((p_max - p_min)(1.5 + b/2)/3 + p_min + p_max) x 0.5 (b + 3)
    //     x 0.5 (1.5 - b/2) at the top width b of each step:
    //   b = 0.6: 138.889 x 1.08 = 150.00;  V_R = 0.4 x 1.4 x 1.2 x 1270 = 853.44
    //   b = 1.4: 146.605 x 0.88 = 129.01;  V_R = 0.4 x 2.2 x 0.8 x 1270 = 894.08
    //   b = 2.2: 154.321 x 0.52 =  80.25;  V_R = 0.4 x 3.0 x 0.4 x 1270 = 609.60
    loads(600, 60, 50, 450, 50, 40);
    start_report();
    EXPECT_EQ(check_rigid_step_shear(), 0.0);
    EXPECT_NEAR(g_steps.shear_load[1], 150.0, 1e-9);
    EXPECT_EQ(report_text(),
              h_utf8("\n3、底板上拔剪切承载力计算:\n"
              "   1-1 V < 0.4·bohxft   ( 150.00 kPa <  853.44 kPa)\n"
              "   2-2 V < 0.4·bohxft   ( 129.01 kPa <  894.08 kPa)\n"
              "   3-3 V < 0.4·bohxft   (  80.25 kPa <  609.60 kPa)\n"));
}

}  // namespace
