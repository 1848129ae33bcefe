// Check sequence, check policy helpers and the anchor-bolt choice.
#include <cfloat>
#include <cmath>

#include "design/common/anchor_bolts.h"
#include "design/common/inclined.h"
#include "design/common/report_kit.h"
#include "design/slab/job.h"
#include "design/slab/run_state.h"
#include "tests/unit/design/slab/check_fixture.h"

namespace {

using check_test::box_re;
using check_test::CheckTest;
using testing::ExitedWithCode;

// ---- Policy helpers ----------------------------------------------------------

TEST_F(CheckTest, AFailureIsNeverReturnedAsZero) {
    EXPECT_EQ(check_fail(2.5, "x", "y"), 2.5);
    EXPECT_EQ(check_fail(-1.0, "x", "y"), -1.0);
    EXPECT_EQ(check_fail(0.0, "x", "y"), DBL_MIN);
    EXPECT_EQ(check_fail(std::nan(""), "x", "y"), DBL_MIN);
    EXPECT_EQ(check_excess(3.0, 1.0), 2.0);
    EXPECT_NE(check_excess(1.0, 1.0), 0.0);
    g_job.header.calc_mode = 1;
    EXPECT_EXIT(check_fail(1.0, "上拔稳定计算不满足!!", "铁塔基础设计程序"), ExitedWithCode(1),
                box_re("铁塔基础设计程序", "上拔稳定计算不满足!!"));
}

TEST_F(CheckTest, ANoticeIsShownOncePerRun) {
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i)
        check_notice_once(CHECK_NOTICE_ECCENTRICITY, "偏心距已突破1/6底板宽度，请注意！",
                          "铁塔基础优化设计程序");
    check_notice_once(CHECK_NOTICE_PLATE_RATIO, "比值", "铁塔基础优化设计程序");
    check_notice_once(CHECK_NOTICE_PLATE_RATIO, "比值", "铁塔基础优化设计程序");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              h_box("铁塔基础优化设计程序", "偏心距已突破1/6底板宽度，请注意！") +
                  h_box("铁塔基础优化设计程序", "比值"));
}

// ---- Anchor bolts --------------------------------------------------------------

// Fixture: T_Bolt rows (16, 157, 100), (20, 245, 120), (24, 353, 140);
// grade 35 -> 160 N/mm^2; 4 bolts.  Ar = Te x 1000 / (160 x 4) = 1.5625 Te.
struct BoltCase {
    double te, given;
    double dia, area, spacing;
};

class BoltChoose : public CheckTest, public testing::WithParamInterface<BoltCase> {};

TEST_P(BoltChoose, FirstRowThatReachesTheRequiredArea) {
    const BoltCase& c = GetParam();
    g_job.loads.te = c.te;
    g_job.bolt.bolt_dia = c.given;
    EXPECT_EQ(check_bolts(), 0.0);
    EXPECT_NEAR(g_bolt_choice.required_area, 1.5625 * c.te, 1e-9);
    EXPECT_EQ(g_bolt_choice.dia, c.dia);
    EXPECT_EQ(g_bolt_choice.area, c.area);
    EXPECT_EQ(g_bolt_choice.spacing, c.spacing);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BoltChoose,
    testing::Values(BoltCase{156.8, 0, 20, 245, 120},   // Ar = 245: area >= Ar
                    BoltCase{156.9, 0, 24, 353, 140},   // Ar = 245.16
                    BoltCase{50, 0, 16, 157, 100},      // Ar = 78.1: first row
                    BoltCase{156.8, 24, 24, 353, 140},  // given and large enough
                    BoltCase{156.8, 20, 20, 245, 120}));  // given, exactly enough

TEST_F(CheckTest, NoRowLargeEnough) {
    // Ar = 300 x 1.5625 = 468.75 > 353, the largest of the three rows: an
    // optimisation run gets the row count, 3.
    g_job.loads.te = 300;
    EXPECT_EQ(check_bolts(), 3.0);
    EXPECT_NEAR(g_bolt_choice.required_area, 468.75, 1e-9);
    g_job.header.calc_mode = 1;
    EXPECT_EXIT(check_bolts(), ExitedWithCode(1), box_re("基础计算程序", "地脚螺栓无法选择计算!"));
}

TEST_F(CheckTest, GivenDiameterNotInTheTable) {
    g_job.bolt.bolt_dia = 18;
    EXPECT_EQ(check_bolts(), 4.0);  // the bolt count, as an optimisation result
    g_job.header.calc_mode = 1;
    EXPECT_EXIT(check_bolts(), ExitedWithCode(1),
                box_re("基础计算程序", "地脚螺栓无此规格，重新输入!"));
}

TEST_F(CheckTest, UndersizedGivenDiameterEndsEveryRun) {
    g_job.loads.te = 156.8;  // Ar = 245 > 157
    g_job.bolt.bolt_dia = 16;
    EXPECT_EXIT(check_bolts(), ExitedWithCode(1),
                box_re("基础计算程序", "输入的地脚螺栓规格不满足!"));
}

TEST_F(CheckTest, NoBoltsOrNoRows) {
    g_job.bolt.bolt_count = 0;
    EXPECT_EQ(check_bolts(), 0.0);
    // A table without rows offers nothing: the choice fails with Ar itself,
    // and with Ar = 0 still with a non-zero result.
    g_job.bolt.bolt_count = 4;
    g_tables.bolt.rows = 0;
    g_job.loads.te = 156.8;
    EXPECT_NEAR(check_bolts(), 245.0, 1e-9);
    g_job.loads.te = 0;
    EXPECT_NE(check_bolts(), 0.0);
    g_job.bolt.bolt_dia = 20;  // a given diameter is then not in the table
    EXPECT_EQ(check_bolts(), 4.0);
}

TEST_F(CheckTest, ConcreteAndBoltSections) {
    g_job.loads.te = 156.8;
    ASSERT_EQ(check_bolts(), 0.0);
    design_volumes();
    start_report();
    report_write_concrete();
    report_write_tail();
    g_job.bolt.bolt_dia = 24;
    ASSERT_EQ(check_bolts(), 0.0);
    report_write_tail();
    // Vc = 4.32 m^3, 4 foundations; 4 bolts each.
    EXPECT_EQ(report_text(),
              h_utf8("\n---------------------  混凝土及地栓  ---------------------\n\n"
                     "1、混凝土等级：C25\n"
                     "   基础混凝土体积：   4.320 x 4 =   17.280 m^3\n"
                     "\n2、地脚螺栓等级：35 \t地脚螺栓直径：20 mm\n"
                     "    （所选地栓面积＝245 mm^2 > 计算地栓面积＝245 mm^2）\n"
                     "   地脚螺栓数量：4 x 4 = 16\n"
                     "\n2、地脚螺栓等级：35 \t输入地栓直径：24 mm\n"
                     "    （输入地栓面积＝353 mm^2 > 计算地栓面积＝245 mm^2）\n"
                     "   地脚螺栓数量：4 x 4 = 16\n"));
}

// ---- The sequence on the sample jobs ------------------------------------------

// The sample installation as it stands and its inclined-column job
// slab3.dat (type 3, two steps 700/400 mm, column 600 x 2800 mm).
class Sequence : public testing::Test {
protected:
    std::string root;
    std::string report_path;

    void SetUp() override {
        root = h_make_root(true);
        setenv("TFD_ROOT", root.c_str(), 1);
        slab_reset();
        std::strcpy(g_ctx.install_dir, "C:\\TFD\\");
        std::strcpy(g_ctx.job_name, "C:\\TFD\\jobs\\slab3.dat");
        g_ctx.program_type = 3;
        job_read();
        table_load_all();
        table_load_plate();
        table_load_angle();
        design_transform_loads();
        design_derive_geometry();
        g_job.header.calc_mode = 0;
    }
    void TearDown() override {
        if (g_ctx.out_file) std::fclose(g_ctx.out_file);
        g_ctx.out_file = nullptr;
        h_cleanup(root);
    }
    // The final pass writes into a report file in the installation.
    void start_report() {
        report_path = root + "/c/TFD/jobs/slab3.res";
        g_ctx.out_file = std::fopen(report_path.c_str(), "w");
        ASSERT_NE(g_ctx.out_file, nullptr);
        g_ctx.report_on = 1;
    }
    std::string report_text() {
        std::fflush(g_ctx.out_file);
        return h_utf8(h_read(report_path));
    }
};

TEST_F(Sequence, SampleJobPassesAndClosesWithConcreteAndAngle) {
    start_report();
    EXPECT_EQ(check_all(), CHECK_PASSED);
    std::string r = report_text();
    // Vc = 0.36 x 1.01 x 2.8 (column along both slopes of 0.1) + 2.0^2 x 0.4
    //    + 3.4^2 x 0.4 = 1.01808 + 1.6 + 4.624 = 7.24208 m^3, one foundation.
    std::string tail = h_utf8("\n---------------------  混凝土及角钢  ---------------------\n\n"
                              "1、混凝土等级：C25\n"
                              "   基础混凝土体积：   7.242 x 1 =    7.242 m^3\n"
                              "\n2、主角钢强度计算:\t");
    EXPECT_NE(r.find(tail), std::string::npos) << r;
    // Every block of the sequence is there, in order.
    const char* order[] = {"1、上拔稳定计算", "2、地基承载力计算", "3、上拔倾覆计算",
                           "4、下压倾覆计算", "1、主柱正截面承载力计算", "3、底板冲切计算",
                           "4、底板抗剪计算", "5、混凝土受拉构件正截面承载力计算",
                           "3、主角钢锚固计算"};
    size_t at = 0;
    for (const char* t : order) {
        size_t p = r.find(h_utf8(t), at);
        ASSERT_NE(p, std::string::npos) << t;
        at = p;
    }
    // No weak layer in the job: no weak-layer block.
    EXPECT_EQ(r.find(h_utf8("软弱下卧层")), std::string::npos);
}

TEST_F(Sequence, OneStepChecksSectionOneOnly) {
    // The two steps of the sample become one bottom plate 1.4 m out,
    // 0.8 m high (same base width 3.4 m and depth).
    g_job.sizes.step_count = 1;
    g_job.sizes.step_width[1] = 1.4;
    g_job.sizes.step_height[1] = 0.8;
    g_job.sizes.step_width[2] = g_job.sizes.step_height[2] = 0;
    EXPECT_EQ(check_all(), CHECK_PASSED);
    EXPECT_GT(g_strength.sections.punch_load[1], 0.0);
    EXPECT_GT(g_strength.sections.shear_load[1], 0.0);
    EXPECT_EQ(g_strength.sections.punch_load[2], 0.0);
    EXPECT_EQ(g_strength.sections.shear_load[2], 0.0);
    EXPECT_EQ(g_steps.tension_count, 1);
}

TEST_F(Sequence, BearingFailureStopsBeforeAnyStrengthCheck) {
    g_job.ground.fak = 20;
    EXPECT_EQ(check_all(), CHECK_FAILED_STABILITY);
    EXPECT_EQ(g_strength.column.provided, 0.0);
    EXPECT_EQ(g_steps.tension_count, 0);
}

TEST_F(Sequence, UpliftFailureReturnsOne) {
    g_job.loads.te = 5000;
    EXPECT_EQ(check_all(), CHECK_FAILED_STABILITY);
    EXPECT_EQ(g_stability.fa_limit, 0.0);  // the bearing check never ran
}

TEST_F(Sequence, WeakLayerOnlyWhenFlagged) {
    // A weak layer at depth 0 would be rejected; without the flag it is
    // never looked at.
    g_job.ground.weak_depth = 0;
    EXPECT_EQ(check_all(), CHECK_PASSED);
    g_job.ground.weak_layer_flag = 1;
    EXPECT_EXIT(check_all(), ExitedWithCode(1), check_test::literal_re(h_utf8("软弱下卧层深度")));
}

TEST_F(Sequence, BoltedJobChecksBoltsInsteadOfTheAngle) {
    // Bolts: grade 35 (190 N/mm^2 in the sample), 4 bolts, Te 615 kN:
    // Ar = 615000 / 760 = 809.21 mm^2; M36 offers 817 mm^2.
    g_ctx.bolted = 1;
    g_job.bolt = JobBolt{35, 4, 36};
    table_read_bolt_steel();  // the job read had no bolt grade
    g_angle_steel = AngleSteelResults{};
    EXPECT_EQ(check_all(), CHECK_PASSED);
    EXPECT_NEAR(g_bolt_choice.required_area, 615000.0 / 760.0, 1e-9);
    EXPECT_EQ(g_bolt_choice.area, 817);
    EXPECT_EQ(g_angle_steel.anchor_count, 0.0);  // no angle check
    g_job.bolt.bolt_dia = 37;  // not a row: the candidate is rejected
    EXPECT_EQ(check_all(), CHECK_FAILED_STRENGTH);
    g_job.bolt.bolt_dia = 0;  // chosen: the first row of at least 809.21 mm^2
    EXPECT_EQ(check_all(), CHECK_PASSED);
    EXPECT_EQ(g_bolt_choice.dia, 36);
}

TEST_F(Sequence, FailingFinalPassWritesNoConcreteSection) {
    g_job.header.calc_mode = 1;
    g_job.ground.fak = 20;
    start_report();
    EXPECT_EXIT(check_all(), ExitedWithCode(1),
                box_re("铁塔基础设计程序", "地基承载力(P > R)计算不满足!"));
    std::string r = report_text();
    EXPECT_NE(r.find(h_utf8("   P    > fa/γrf")), std::string::npos) << r;
    EXPECT_NE(r.find(h_utf8("非正常结束！")), std::string::npos);
    EXPECT_EQ(r.find(h_utf8("混凝土及")), std::string::npos);
}

}  // namespace
