// Check sequences of the slab straight-column programs (types 2 and 21) and
// of the stepped program: which checks run, and that a failure of any one
// of them fails the foundation.  Optimisation-run policy (calc mode 0), so
// that a failing check only returns its deficit.
//
// The foundation of the check fixture (column 0.6 m, 2.0 m high, exposure
// 0.2 m, C25, anchor bolts 4 x grade 35) with the sizes of each test.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "design/common/check_policy.h"
#include "design/slab/variants.h"
#include "tests/unit/design/slab/check_fixture.h"

namespace {

class SlabColumnSequence : public check_test::CheckTest {
protected:
    void SetUp() override {
        CheckTest::SetUp();
        table_load_plate();
        std::memset(&g_strength, 0, sizeof g_strength);
        g_job.materials.column_bar_dia = 20;
        g_job.materials.plate_bar_dia = 14;
        g_job.materials.step_bar_dia = 14;
        g_job.ground.fak = 300;
    }
    void one_step() {
        // 0.9 m out, 0.4 m high: B = 2.4 m, plate ratio 2.2.
        JobSizes& s = g_job.sizes;
        s.step_count = 1;
        s.step_width[1] = 0.9;
        s.step_height[1] = 0.4;
    }
    void two_steps() {
        // Upper step 0.6 m out, 0.6 m high; base plate 0.5 m out, 0.2 m
        // thin: B1 = 1.8 m, B2 = 2.8 m.
        JobSizes& s = g_job.sizes;
        s.step_count = 2;
        s.step_width[1] = 0.6;
        s.step_height[1] = 0.6;
        s.step_width[2] = 0.5;
        s.step_height[2] = 0.2;
    }
};

TEST_F(SlabColumnSequence, OneStepRunsNoStepBarsAndOneSectionEach) {
    one_step();
    start_report();
    EXPECT_EQ(check_all_slab_column(), CHECK_PASSED);
    // The step layer was never evaluated.
    EXPECT_EQ(g_strength.step_layer.count, 0);
    EXPECT_EQ(g_strength.step_layer.dia, 0);
    EXPECT_EQ(g_strength.sections.punch_load[2], 0);
    EXPECT_EQ(g_strength.sections.shear_load[2], 0);
    std::string r = report_text();
    EXPECT_NE(r.find("1-1 F1"), std::string::npos);
    EXPECT_NE(r.find("1-1 V1"), std::string::npos);
    EXPECT_EQ(r.find("2-2 F2"), std::string::npos);
    EXPECT_EQ(r.find("2-2 V2"), std::string::npos);
    EXPECT_EQ(r.find(h_utf8("台阶上层配筋")), std::string::npos);
    // Closing sections: anchor bolts, never the inserted angle.
    EXPECT_NE(r.find(h_utf8("混凝土及地栓")), std::string::npos);
    EXPECT_NE(r.find(h_utf8("地脚螺栓数量")), std::string::npos);
}

TEST_F(SlabColumnSequence, TwoStepsFailWhenOnlySectionOnePunches) {
    // Na = 2500 kN on B2 = 2.8 m: p_max = 2500 / 7.84 = 318.88 kPa.
    // Section 1 (h = 0.2, h0 = 0.2 - (21 + 50) / 1000 = 0.129 m, at = 1.8,
    // ab = 2.058): F = 0.5 x 4.858 x 0.371 x 318.88 = 287.36 kN against
    // R = 0.7 x 1.27 x 1.929 x 0.129 x 1000 = 221.22 kN: fails.
    // Section 2 (h = 0.8, h0 = 0.729, at = 0.6, ab = 2.058): the same F
    // against 0.7 x 1.27 x 1.329 x 0.729 x 1000 = 861.30 kN: passes.
    two_steps();
    g_job.ground.fak = 500;
    g_job.loads.na = 2500;
    EXPECT_EQ(check_all_slab_column(), CHECK_FAILED_STRENGTH);
    const SectionResults& s = g_strength.sections;
    EXPECT_NEAR(s.punch_load[1], 287.36, 0.01);
    EXPECT_NEAR(s.punch_resistance[1], 221.22, 0.01);
    // Section 2 was still evaluated, and passes.
    EXPECT_NEAR(s.punch_load[2], 287.36, 0.01);
    EXPECT_NEAR(s.punch_resistance[2], 861.30, 0.01);
    // The shear checks do not run after the failed punching.
    EXPECT_EQ(s.shear_load[1], 0);
    // The step bars were evaluated (two steps).
    EXPECT_GT(g_strength.step_layer.count, 0);
}

TEST_F(SlabColumnSequence, SunkJobMustPassBothUpliftChecks) {
    // Slope 30 deg, 1.0 m edge distance: the hillside uplift resists far
    // less than the level ground (about 216 against 531 kN at Te = 100).
    one_step();
    g_job.slope = JobSlope{1, 0, 0, 30, 1.0};
    g_job.loads.te = 300;  // T = 330 kN
    g_job.bolt.bolt_count = 8;  // 300 kN / 8 bolts of grade 35: 234 mm^2
    g_job.header.type_code = 2;
    EXPECT_EQ(check_all_slab_column(), CHECK_PASSED);
    EXPECT_EQ(g_stability.frustum_height, 0);  // no hillside check for type 2

    g_job.header.type_code = 21;
    g_ctx.program_type = 21;
    EXPECT_EQ(check_all_slab_column(), CHECK_FAILED_STABILITY);
    EXPECT_GT(g_stability.frustum_height, 0);
    EXPECT_LT(g_stability.uplift_resistance, g_stability.uplift_load);

    // The level-ground check comes first: when it fails the hillside
    // check is not reached.
    g_stability = StabilityResults{};
    g_job.loads.te = 600;
    EXPECT_EQ(check_all_slab_column(), CHECK_FAILED_STABILITY);
    EXPECT_EQ(g_stability.frustum_height, 0);
}

TEST_F(SlabColumnSequence, SteppedSequenceSkipsThePlateChecks) {
    // A stepped foundation of three 0.4 m steps: no plate, step bar,
    // punching or plate shear evaluation; its own step checks instead.
    g_ctx.program_type = 1;
    g_job.header.type_code = 1;
    JobSizes& s = g_job.sizes;
    s.column_height = 1.8;
    s.step_count = 3;
    for (int i = 1; i <= 3; ++i) s.step_width[i] = s.step_height[i] = 0.4;
    design_derive_geometry();
    EXPECT_EQ(check_all_stepped(), CHECK_PASSED);
    EXPECT_EQ(g_strength.lower_layer.count, 0);
    EXPECT_EQ(g_strength.step_layer.count, 0);
    EXPECT_EQ(g_strength.sections.punch_load[1], 0);
    EXPECT_EQ(g_steps.compression_count, 3);
    EXPECT_EQ(g_steps.shear_count, 3);
    EXPECT_EQ(g_steps.tension_count, 3);
    g_steps = StepResults{};
    // A failing step compression fails the foundation: Na = 1900 kN with
    // no horizontal force gives 211.1 kPa against 200 kPa at ratio 1.
    g_job.loads.na = 1900;
    g_job.loads.nx = g_job.loads.ny = 0;
    g_job.ground.fak = 2000;
    EXPECT_EQ(check_all_stepped(), CHECK_FAILED_STRENGTH);
    EXPECT_NEAR(g_steps.compression_pressure[1], 1900.0 / 9, 1e-9);
    EXPECT_EQ(g_steps.shear_count, 0);  // not reached
}

TEST_F(SlabColumnSequence, FinalPassThatFailedEndsTheRun) {
    check_require_final_pass(CHECK_PASSED);
    EXPECT_EXIT(check_require_final_pass(CHECK_FAILED_STRENGTH), testing::ExitedWithCode(1),
                check_test::box_re("铁塔基础设计程序", "校验计算不满足,请查看计算书!"));
}

}  // namespace
