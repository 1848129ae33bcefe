// Step checks of rigid foundations: tension of the step sections, the
// allowed pressure by the rigid angle (T_B9410.txt) and the step blocks.
//
// Expected values are worked out by hand from the formulas:
//   w_i = cw + 2 (W_1 + ... + W_i), N0 = Te - 22 cw^2 ch, H = Tx + Ty,
//   N_i = N0 - 22 w_(i-1)^2 h_(i-1), M_i = (h_(i-1) + ch) H,
//   h = 1000 w_i limited to [400, 1600], g1 = 1.55 (0.7 + 120/h),
//   sigma_i = N_i / w_i^2 + M_i / (g1 w_i^3 / 6), limit 0.59 x 1.27 x 1000 = 749.3.
#include "design/common/tables.h"
#include "tests/unit/design/slab/check_fixture.h"

namespace {

using check_test::box_re;
using check_test::CheckTest;
using testing::ExitedWithCode;

const double kLimit = 749.3;

// One step (the bottom plate only): w_1 = 3.0, h = 1600 -> g1 = 1.20125,
// A = 9, W = 4.5, N_1 = N0 = Te - 22 x 0.36 x 2.0 = Te - 15.84,
// M_1 = ch H = 2.0 x 70 = 140: sigma = (Te - 15.84)/9 + 140/5.405625.
struct TensionCase {
    double te;
    double sigma;
    double expected;
};

class StepTension : public CheckTest, public testing::WithParamInterface<TensionCase> {};

TEST_P(StepTension, SingleStepSection) {
    const TensionCase& c = GetParam();
    g_job.loads.te = c.te;
    EXPECT_NEAR(check_step_tension(), c.expected, 1e-6);
    EXPECT_NEAR(g_steps.tension_stress[1], c.sigma, 1e-6);
    EXPECT_NEAR(g_steps.tension_limit[1], kLimit, 1e-9);
    EXPECT_EQ(g_steps.tension_count, 1);
}

INSTANTIATE_TEST_SUITE_P(
    BothSides, StepTension,
    testing::Values(TensionCase{100, 84.16 / 9 + 140 / 5.405625, 0},
                    TensionCase{6000, 5984.16 / 9 + 140 / 5.405625, 0},
                    // 753.795556 + 25.898913 = 779.694503 > 749.3
                    TensionCase{6800, 6784.16 / 9 + 140 / 5.405625,
                                6784.16 / 9 + 140 / 5.405625 - kLimit}));

// Three steps: cw 0.2, ch 1.0, outstands 0.05, 0.85, 0.2, heights 0.3, 0.5,
// 0.6; Te 50, Tx = tx, Ty 0.  w = 0.3, 2.0, 2.4; N0 = 50 - 0.88 = 49.12.
//   1: h = 400 (w 0.3 is below it), g1 = 1.55; N = 49.12, A = 0.09,
//      W = 0.0045, M = 1.0 tx: sigma = 545.777778 + 143.369176 tx.
//   2: g1 = 1.20125 (w 2.0 -> 1600); N = 49.12 - 22 x 0.09 x 0.3 = 48.526,
//      A = 4, W = 1.333333, M = 1.3 tx: sigma = 12.1315 + 0.811655 tx.
//   3: only step 2 is deducted: N = 49.12 - 22 x 4 x 0.5 = 5.12, A = 5.76,
//      W = 2.304, lever h_2 + ch = 1.5: sigma = 0.888889 + 0.541971 tx.
class ThreeSteps : public CheckTest {
protected:
    void SetUp() override {
        CheckTest::SetUp();
        JobSizes& s = g_job.sizes;
        s.column_width = 0.2;
        s.column_height = 1.0;
        s.step_count = 3;
        s.step_width[1] = 0.05;
        s.step_width[2] = 0.85;
        s.step_width[3] = 0.2;
        s.step_height[1] = 0.3;
        s.step_height[2] = 0.5;
        s.step_height[3] = 0.6;
        g_job.loads = JobLoads{600, 0, 0, 50, 1, 0};
    }
};

TEST_F(ThreeSteps, EachSectionDeductsTheStepAboveIt) {
    EXPECT_EQ(check_step_tension(), 0.0);
    EXPECT_NEAR(g_steps.tension_stress[1], 545.777778 + 143.369176, 1e-5);
    EXPECT_NEAR(g_steps.tension_stress[2], 12.1315 + 0.811655, 1e-5);
    EXPECT_NEAR(g_steps.tension_stress[3], 0.888889 + 0.541971, 1e-5);
    EXPECT_EQ(g_steps.tension_count, 3);
}

TEST_F(ThreeSteps, AFailingSectionEndsTheBlockWithItsFailureLine) {
    // Tx = 2: sigma_1 = 545.777778 + 286.738351 = 832.516129 > 749.3.  The
    // check stops at that section: the block shows it with ">" and the
    // failure line, and no section below it; the result is its excess.
    g_job.loads.tx = 2;
    start_report();
    EXPECT_NEAR(check_step_tension(), 832.516129 - kLimit, 1e-5);
    EXPECT_EQ(g_steps.tension_count, 1);
    EXPECT_EQ(report_text(), h_utf8("\n5、混凝土受拉构件正截面承载力计算：\n"
              "     1-1 Te/Ah+Ms/γ1/Wo > 0.59ft     ( 832.52 kPa >  749.30 kPa)\n"
              "\n\n\t\t非正常结束！\n\n"));
    g_job.header.calc_mode = 1;
    EXPECT_EXIT(check_step_tension(), ExitedWithCode(1),
                box_re("铁塔基础设计程序", "台阶抗拉不满足!（技术规定9.2.1）"));
}

TEST_F(ThreeSteps, StepFoundationBlockLayout) {
    g_job.header.type_code = 1;
    start_report();
    check_step_tension();
    EXPECT_EQ(report_text(), h_utf8("\n4、混凝土受拉构件正截面承载力计算：\n"
              "   1-1 Te/Ah + Ms/γ1/Wo < 0.59ft   ( 689.15 kPa <  749.30 kPa)\n"
              "   2-2 Te/Ah + Ms/γ1/Wo < 0.59ft   (  12.94 kPa <  749.30 kPa)\n"
              "   3-3 Te/Ah + Ms/γ1/Wo < 0.59ft   (   1.43 kPa <  749.30 kPa)\n"));
}

// A lower section that fails while the one above it passes: column 1.0 m
// wide, 0.5 m high; outstands 0.1, 0.01, 1.0; heights 1.0, 0.3, 0.4;
// Te 100, Tx 180, Ty 0.  N0 = 100 - 22 x 1.0 x 0.5 = 89.
//   1: w 1.2 (h 1200, g1 = 1.55 x 0.8 = 1.24), A 1.44, W 0.288, M 0.5 x 180
//      = 90: sigma = 61.805556 + 252.016129 = 313.821685 < 749.3.
//   2: w 1.22 (h 1220, g1 = 1.55 (0.7 + 120/1220) = 1.237459), N = 89 - 22 x
//      1.44 x 1.0 = 57.32, A 1.4884, W 0.302641, M 1.5 x 180 = 270:
//      sigma = 38.511153 + 720.949256 = 759.460409 > 749.3.
//   3 (w 3.22, sigma 29.18) is never reached.
// With two steps section 2 is the last one: the block that the final
// section's own comparison closes shows ">" there too.
class LowerSectionFails : public CheckTest {
protected:
    void SetUp() override {
        CheckTest::SetUp();
        JobSizes& s = g_job.sizes;
        s.column_width = 1.0;
        s.column_height = 0.5;
        s.step_count = 3;
        s.step_width[1] = 0.1;
        s.step_width[2] = 0.01;
        s.step_width[3] = 1.0;
        s.step_height[1] = 1.0;
        s.step_height[2] = 0.3;
        s.step_height[3] = 0.4;
        g_job.loads = JobLoads{600, 0, 0, 100, 180, 0};
    }
    const std::string kBlock = h_utf8(
        "\n5、混凝土受拉构件正截面承载力计算：\n"
        "     1-1 Te/Ah+Ms/γ1/Wo < 0.59ft     ( 313.82 kPa <  749.30 kPa)\n"
        "     2-2 Te/Ah+Ms/γ1/Wo > 0.59ft     ( 759.46 kPa >  749.30 kPa)\n"
        "\n\n\t\t非正常结束！\n\n");
};

TEST_F(LowerSectionFails, ThreeSteps) {
    start_report();
    EXPECT_NEAR(check_step_tension(), 759.460409 - kLimit, 1e-5);
    EXPECT_NEAR(g_steps.tension_stress[1], 313.821685, 1e-5);
    EXPECT_EQ(g_steps.tension_count, 2);
    EXPECT_EQ(report_text(), kBlock);
}

TEST_F(LowerSectionFails, LastOfTwoSteps) {
    g_job.sizes.step_count = 2;
    start_report();
    EXPECT_NEAR(check_step_tension(), 759.460409 - kLimit, 1e-5);
    EXPECT_EQ(report_text(), kBlock);
    // Tx 170: section 2 = 38.511153 + 680.896520 = 719.407673 passes.
    clear_report();
    g_job.loads.tx = 170;
    EXPECT_EQ(check_step_tension(), 0.0);
    EXPECT_NEAR(g_steps.tension_stress[2], 719.407673, 1e-5);
    g_job.header.calc_mode = 1;
    g_job.loads.tx = 180;
    EXPECT_EXIT(check_step_tension(), ExitedWithCode(1),
                box_re("铁塔基础设计程序", "台阶抗拉不满足!（技术规定9.2.1）"));
}

TEST_F(CheckTest, NoStepsNoSection) {
    g_job.sizes.step_count = 0;
    EXPECT_EQ(check_step_tension(), 0.0);
    EXPECT_EQ(g_steps.tension_count, 0);
}

// ---- Allowed pressure by the rigid angle -----------------------------------

// Fixture rows: ratios 1.0 1.2 1.4 1.6 1.8; C25: 200 250 280 300 320;
// C20: 190 240 270 290 300.
struct PressureCase {
    long grade;
    double x;
    double expected;
};

class RigidPressure : public CheckTest, public testing::WithParamInterface<PressureCase> {};

TEST_P(RigidPressure, InterpolatesBetweenTheRatioColumns) {
    const PressureCase& c = GetParam();
    g_job.materials.concrete_grade = c.grade;
    EXPECT_NEAR(table_rigid_pressure_limit(c.x), c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, RigidPressure,
    testing::Values(PressureCase{25, 1.0, 200},       // column 2 itself
                    PressureCase{25, 1.0 - 5e-11, 200},  // counts as 1
                    PressureCase{25, 1.1, 225},       // 200 + 0.1 x 50/0.2
                    PressureCase{25, 1.3, 265},       // 250 + 0.1 x 30/0.2
                    PressureCase{25, 1.5, 290},
                    PressureCase{25, 1.7, 310},
                    PressureCase{25, 1.8, 320},       // end of the last pair
                    PressureCase{25, 2.5, 320},       // beyond: column 6
                    PressureCase{20, 1.1, 215},       // C20 row
                    PressureCase{40, 1.1, 215}));     // no row: row 1 (C20)

TEST_F(CheckTest, RigidAngleBelowOneEndsEveryRun) {
    EXPECT_EXIT(table_rigid_pressure_limit(0.99), ExitedWithCode(1),
                box_re("基础设计程序", "不满足刚性角要求！"));
}

TEST_F(CheckTest, RigidPressureTableWithoutGradeRowsIsRejected) {
    g_tables.b9410.rows = 1;
    EXPECT_EXIT(table_rigid_pressure_limit(1.2), ExitedWithCode(1),
                box_re("基础设计程序", "数据文件(T_B9410.txt)有误或不完整!"));
}

// ---- Compression and shear blocks -------------------------------------------

TEST_F(CheckTest, CompressionAndShearBlocks) {
    StepResults& r = g_steps;
    r.compression_count = 2;
    r.compression_label[1] = 2;
    r.compression_pressure[1] = 150.456;
    r.compression_allowed[1] = 200;
    r.compression_label[2] = 1;
    r.compression_pressure[2] = 210;
    r.compression_allowed[2] = 205.5;
    r.shear_count = 1;
    r.shear_label[1] = 1;
    r.shear_load[1] = 75.125;
    r.shear_allowed[1] = 1200;
    start_report();
    report_write_steps(1);
    report_write_steps(2);
    EXPECT_EQ(report_text(), h_utf8("\n2、底板正截面承载力计算：\n"
              "   2-2 P < [Po]   ( 150.46 kPa <  200.00 kPa)\n"
              "   1-1 P > [Po]   ( 210.00 kPa >  205.50 kPa)\n"
              "\n\n\t\t非正常结束！\n\n"
              "\n3、底板上拔剪切承载力计算:\n"
              "   1-1 V < 0.4·bohxft   (  75.13 kPa < 1200.00 kPa)\n"));
}

}  // namespace
