// Inclined column: loads in the column axes and the inserted-angle check.
//
// Expected values are worked out by hand from the formulas:
//   column axis n = (sx fs, sy ss, 1) / sqrt(1 + fs^2 + ss^2),
//   v' = -nx x - ny y + nz v, x' = (1 - nx^2/(1+nz)) x - nx ny/(1+nz) y + nx v,
//   y' = -nx ny/(1+nz) x + (1 - ny^2/(1+nz)) y + ny v;
//   sigma = max(Na' / A, Te' / (A - (d_link + 1.5) m t)),
//   tau = V (b^2 t / 8) / (t b^3 / 12) / t = 1.5 V / (b t),
//   sigma_p = sqrt((F / A)^2 + 3 tau^2),
//   anchors n0 = ceil(F / (0.43 As sqrt(Ec fc))), one more while F / n >= Nc.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "design/common/constants.h"
#include "design/common/design.h"
#include "design/common/inclined.h"
#include "design/common/run_state.h"
#include "design/common/tables.h"
#include "tests/support/harness.h"

namespace {


void set_loads(double na, double nx, double ny, double te, double tx, double ty) {
    g_job.loads = JobLoads{na, nx, ny, te, tx, ty};
}

class TransformLoads : public testing::Test {
protected:
    void SetUp() override {
        design_reset();
    }
};

TEST_F(TransformLoads, CompressionOfTheFrontSlopeExample) {
    // fs = 0.1, ss = 0.05: r = sqrt(1.0125) = 1.0062306, a = 0.0993808,
    // b = 0.0496904, c = 0.9938080.  (v, x, y) = (-100, 10, 0):
    // v' = -0.993808 - 99.38080 = -100.37461;
    // x' = (1 - a^2/(1+c)) 10 - 9.93808 = 9.950464 - 9.938080 = 0.012384;
    // y' = -(a b/(1+c)) 10 - 4.96904 = -0.024768 - 4.969040 = -4.993808.
    g_job.angle.front_slope = 0.1;
    g_job.angle.side_slope = 0.05;
    set_loads(100, 10, 0, 0, 0, 0);
    design_transform_loads();
    EXPECT_NEAR(g_tloads.na_t, 100.37461, 5e-5);
    EXPECT_NEAR(g_tloads.nx_t, 0.012384, 5e-6);
    EXPECT_NEAR(g_tloads.ny_t, 4.993808, 5e-6);
    // No uplift: the largest axial value is the zero vector of quadrant 1.
    EXPECT_EQ(g_tloads.te_t, 0.0);
    EXPECT_EQ(g_tloads.tx_t, 0.0);
    EXPECT_EQ(g_tloads.ty_t, 0.0);
}

TEST_F(TransformLoads, PureUpliftOnEqualSlopes) {
    // fs = ss = 0.2: r = sqrt(1.08) = 1.0392305, a = b = 0.1924501,
    // c = 0.9622504.  Quadrant 3, (v, x, y) = (100, 0, 0):
    // v' = 96.22504, x' = -a 100 = -19.24501, y' = -19.24501.
    g_job.angle.front_slope = 0.2;
    g_job.angle.side_slope = 0.2;
    set_loads(0, 0, 0, 100, 0, 0);
    design_transform_loads();
    EXPECT_NEAR(g_tloads.te_t, 96.22504, 5e-5);
    EXPECT_NEAR(g_tloads.tx_t, 19.24501, 5e-5);
    EXPECT_NEAR(g_tloads.ty_t, 19.24501, 5e-5);
    EXPECT_EQ(g_tloads.na_t, 0.0);
}

TEST_F(TransformLoads, UpliftWithHorizontalForcesLeansIntoTheAxis) {
    // fs = ss = 0.2, (v, x, y) = (100, 10, 0) in quadrant 3 (nx = ny = -a):
    // v' = a 10 + 96.22504 = 98.14954;
    // x' = (1 - a^2/(1+c)) 10 - a 100 = 9.811252 - 19.245009 = -9.433757;
    // y' = -(a^2/(1+c)) 10 - 19.245009 = -0.188748 - 19.245009 = -19.433757.
    g_job.angle.front_slope = 0.2;
    g_job.angle.side_slope = 0.2;
    set_loads(0, 0, 0, 100, 10, 0);
    design_transform_loads();
    EXPECT_NEAR(g_tloads.te_t, 98.14954, 5e-5);
    EXPECT_NEAR(g_tloads.tx_t, 9.433757, 5e-6);
    EXPECT_NEAR(g_tloads.ty_t, 19.433757, 5e-6);
}

TEST_F(TransformLoads, ZeroSlopesKeepTheLoads) {
    // A vertical column: the rotation is the identity.
    set_loads(500, 30, 20, 400, 25, 15);
    design_transform_loads();
    EXPECT_DOUBLE_EQ(g_tloads.na_t, 500);
    EXPECT_DOUBLE_EQ(g_tloads.nx_t, 30);
    EXPECT_DOUBLE_EQ(g_tloads.ny_t, 20);
    EXPECT_DOUBLE_EQ(g_tloads.te_t, 400);
    EXPECT_DOUBLE_EQ(g_tloads.tx_t, 25);
    EXPECT_DOUBLE_EQ(g_tloads.ty_t, 15);
}

TEST_F(TransformLoads, RotationKeepsTheLengthOfLargeLoads) {
    // Rounding of a 50000 kN load must not be taken for a wrong rotation.
    g_job.angle.front_slope = 0.137;
    g_job.angle.side_slope = 0.093;
    for (int q = 0; q < 4; ++q) {
        design_rotate_loads(q, -50000.3, 4000.7, -3000.1);
        double n = std::sqrt(g_rotated.v[q] * g_rotated.v[q] + g_rotated.x[q] * g_rotated.x[q] +
                             g_rotated.y[q] * g_rotated.y[q]);
        EXPECT_NEAR(n, std::sqrt(50000.3 * 50000.3 + 4000.7 * 4000.7 + 3000.1 * 3000.1), 1e-8);
    }
}

// ---- Inserted angle -----------------------------------------------------

// L140x12 (A = 3251.2 mm^2), two link-bolt rows of M20, C25 concrete
// (fc = 11.9, Ec = 2.80e4 N/mm^2), anchors M20, allowable stresses set per
// case.  Net section for the uplift: 3251.2 - (20 + 1.5) 2 12 = 2735.2 mm^2.
class AngleCheck : public testing::Test {
protected:
    void SetUp() override {
        design_reset();
        std::strcpy(g_ctx.job_name, "C:\\jobs\\a.dat");
        JobAngle& a = g_job.angle;
        a.angle_grade = 2351;
        a.anchor_grade = 235;
        a.anchor_dia = 20;
        a.leg_width = 140;
        a.thickness = 12;
        a.gauge = 55;
        a.area = 3251.2;
        a.link_bolt_dia = 20;
        a.link_bolts_per_row = 3;
        a.link_bolt_rows = 2;
        g_job.materials.concrete_grade = 25;
        g_tables.concrete.fc = 11.9;
        g_tables.concrete.ec = 2.80e4;
        g_tables.angle_steel.sigma_allowed = 215;
        g_tables.angle_steel.tau_allowed = 125;
        g_tables.anchor_steel.shear = 140;
        g_tloads = TransformedLoads{500, 30, 20, 400, 25, 15};
    }
};

TEST_F(AngleCheck, StressesAndAnchorsOfAPassingAngle) {
    // sigma1 = 500000 / 3251.2 = 153.78937, sigma2 = 400000 / 2735.2 =
    // 146.24159; V = 30 kN: tau = 45000 / 1680 = 26.785714;
    // sigma_p = sqrt(153.78937^2 + 3 x 26.785714^2) = 160.63497.
    // Anchors: 0.43 x 314.15927 x sqrt(333200) = 77977.77 N per stud, so
    // n0 = ceil(6.412) = 7; Nc = 140 x 314.15927 / 1000 = 43.98230 kN;
    // 500 / 11 = 45.45 >= Nc, 500 / 12 = 41.67 < Nc: 12 anchors.
    EXPECT_EQ(check_angle_steel(), 0.0);
    EXPECT_NEAR(g_angle_steel.sigma, 153.78937, 5e-5);
    EXPECT_NEAR(g_angle_steel.tau, 26.785714, 5e-6);
    EXPECT_NEAR(g_angle_steel.sigma_principal, 160.63497, 5e-5);
    EXPECT_EQ(g_angle_steel.sigma_allowed, 215);
    EXPECT_EQ(g_angle_steel.tau_allowed, 125);
    EXPECT_EQ(g_angle_steel.anchor_count, 12);
    EXPECT_EQ(g_angle_steel.anchor_dia, 20);
    EXPECT_EQ(g_angle_steel.anchor_rows, 1);
    EXPECT_NEAR(g_angle_steel.anchor_capacity, 43.98230, 5e-5);
    EXPECT_NEAR(g_angle_steel.anchor_load, 500.0 / 12, 1e-9);
}

struct LimitCase {
    const char* name;
    double na_t, te_t, shear;    // compression, uplift, transverse force (kN)
    double sigma_allowed, tau_allowed;
    const char* message;         // null when the angle passes
};

TEST_F(AngleCheck, EachLimitOnBothSides) {
    const LimitCase cases[] = {
        // sigma1 = 153.78937 (no shear: sigma_p = sigma1 too).
        {"normal stress just over", 500, 0, 0, 153.78, 125, "正应力：σ >"},
        {"normal stress just under", 500, 0, 0, 153.80, 125, nullptr},
        // Uplift on the net section: sigma2 = 146.24159, sigma_p = 123.03.
        {"net section just over", 0, 400, 0, 146.24, 125, "正应力：σ >"},
        {"net section just under", 0, 400, 0, 146.25, 125, nullptr},
        // tau = 26.785714.
        {"shear just over", 500, 0, 30, 215, 26.78, "剪应力: τ >"},
        {"shear just under", 500, 0, 30, 215, 26.79, nullptr},
        // sigma_p = 160.63497 while sigma = 153.78937 passes.
        {"principal just over", 500, 0, 30, 160.63, 125, "主应力: σ >"},
        {"principal just under", 500, 0, 30, 160.64, 125, nullptr},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_tloads = TransformedLoads{c.na_t, c.shear, 0, c.te_t, 0, 0};
        g_tables.angle_steel.sigma_allowed = c.sigma_allowed;
        g_tables.angle_steel.tau_allowed = c.tau_allowed;
        if (c.message)
            EXPECT_EXIT(check_angle_steel(), testing::ExitedWithCode(1), h_utf8(c.message));
        else
            EXPECT_EQ(check_angle_steel(), 0.0);
    }
}

TEST_F(AngleCheck, LoadPerBoltEqualToTheCapacityTakesOneMoreBolt) {
    // Nc = 200 x 314.15927 / 1000 = 62.83185 kN; F = 4 Nc = 251.3274 kN gives
    // n0 = ceil(251327 / 77977.8) = ceil(3.22) = 4 and F / 4 = Nc exactly, so
    // a fifth bolt is added (50.27 kN < Nc).
    g_tables.anchor_steel.shear = 200;
    g_tables.angle_steel.sigma_allowed = 1000;
    const double nc = 200 * TFD_PI * 20 * 20 / 4.0 / 1000.0;
    g_tloads = TransformedLoads{4 * nc, 0, 0, 0, 0, 0};
    EXPECT_EQ(check_angle_steel(), 0.0);
    EXPECT_EQ(g_angle_steel.anchor_count, 5);
}

TEST_F(AngleCheck, TooWeakAnchorsEndTheRun) {
    // Nc = 10 x 314.16 / 1000 = 3.14 kN: 7 + 19 = 26 bolts still carry
    // 500 / 26 = 19.2 kN each.
    g_tables.anchor_steel.shear = 10;
    EXPECT_EXIT(check_angle_steel(), testing::ExitedWithCode(1),
                h_utf8("锚固螺栓抗剪无法满足!"));
}

TEST_F(AngleCheck, AnchorRowsFollowTheLegWidth) {
    // Wider legs lower the shear stress; the stresses stay within limits.
    g_job.angle.leg_width = 180;
    EXPECT_EQ(check_angle_steel(), 0.0);
    EXPECT_EQ(g_angle_steel.anchor_rows, 2);
    g_job.angle.leg_width = 175;
    EXPECT_EQ(check_angle_steel(), 0.0);
    EXPECT_EQ(g_angle_steel.anchor_rows, 1);
}

TEST_F(AngleCheck, LinkBoltRowCodes) {
    EXPECT_EQ(check_angle_link_rows(1), 1);
    EXPECT_EQ(check_angle_link_rows(10), 1);
    EXPECT_EQ(check_angle_link_rows(2), 2);
    EXPECT_EQ(check_angle_link_rows(20), 2);
    // Code 10 weakens the uplift section by one row of holes only:
    // 400000 / (3251.2 - 21.5 x 12) = 400000 / 2993.2 = 133.63624.
    g_tloads = TransformedLoads{0, 0, 0, 400, 0, 0};
    g_job.angle.link_bolt_rows = 10;
    EXPECT_EQ(check_angle_steel(), 0.0);
    EXPECT_NEAR(g_angle_steel.sigma, 133.63624, 5e-5);
    g_job.angle.link_bolt_rows = 20;
    EXPECT_EQ(check_angle_steel(), 0.0);
    EXPECT_NEAR(g_angle_steel.sigma, 146.24159, 5e-5);
}

TEST_F(AngleCheck, OtherLinkBoltRowCodesAreRejected) {
    for (double code : {0.0, 3.0, 5.0, 11.0, 30.0}) {
        g_job.angle.link_bolt_rows = code;
        EXPECT_EXIT(check_angle_steel(), testing::ExitedWithCode(1),
                    h_utf8("a.dat中插入角钢与塔腿连接螺栓排数"));
    }
}

TEST_F(AngleCheck, ValuesTheFormulasDivideByAreRejected) {
    struct Case {
        const char* name;
        void (*set)();
        const char* message;
    };
    const Case cases[] = {
        {"area 0", [] { g_job.angle.area = 0; }, "插入角钢截面积0 mm"},
        {"holes take the whole section",
         [] { g_job.angle.link_bolt_dia = 200; }, "扣除连接螺栓孔后的截面积"},
        {"thickness 0", [] { g_job.angle.thickness = 0; }, "插入角钢规格L140x0不对"},
        {"anchor diameter 0", [] { g_job.angle.anchor_dia = 0; }, "锚栓直径0 mm不对"},
        {"no concrete strength",
         [] { g_tables.concrete.ec = 0; }, "T_B5019.txt中混凝土等级C25的强度为0"},
        {"no load", [] { g_tloads = TransformedLoads{0, 0, 0, 0, 0, 0}; }, "基础作用力为0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.set();
        EXPECT_EXIT(check_angle_steel(), testing::ExitedWithCode(1), h_utf8(c.message));
    }
}

TEST(AngleGradeName, CodesOfTheThreeSteels) {
    EXPECT_STREQ(design_angle_grade_name(2351), "Q235");
    EXPECT_STREQ(design_angle_grade_name(2353), "Q235");
    EXPECT_STREQ(design_angle_grade_name(3452), "Q345");
    EXPECT_STREQ(design_angle_grade_name(3903), "Q390");
    EXPECT_EQ(design_angle_grade_name(2354), nullptr);
    EXPECT_EQ(design_angle_grade_name(0), nullptr);
}

TEST(AngleReport, LinesOfAPassingAngle) {
    design_reset();
    std::string root = h_make_root(false);
    std::string path = root + "/r.res";
    g_ctx.out_file = fopen(path.c_str(), "w");
    ASSERT_NE(g_ctx.out_file, nullptr);
    g_job.angle.angle_grade = 3452;
    g_job.angle.anchor_grade = 88;
    g_angle_steel = AngleSteelResults{};
    g_angle_steel.sigma = 153.78937;
    g_angle_steel.tau = 26.785714;
    g_angle_steel.sigma_principal = 160.625;  // a tie: rounds up to 160.63
    g_angle_steel.sigma_allowed = 310;
    g_angle_steel.tau_allowed = 180;
    g_angle_steel.anchor_count = 12;
    g_angle_steel.anchor_dia = 20;
    report_write_angle_steel();
    fclose(g_ctx.out_file);
    g_ctx.out_file = nullptr;
    const std::string expected =
        "\n"
        "2、主角钢强度计算:\t"
        "   角钢钢种: Q345\n"
        "   正应力: σ= 153.79 MPa < [σ] = 310.00 MPa\n"
        "   剪应力: τ=  26.79 MPa < [τ] = 180.00 MPa\n"
        "   主应力: σ= 160.63 MPa < [σ] = 310.00 MPa\n"
        "\n"
        "3、主角钢锚固计算:\n"
        "   锚栓个数: 12    锚栓等级: 88 级  锚栓直径: 20 mm\n";
    EXPECT_EQ(h_read(path), expected);
    h_cleanup(root);
}

}  // namespace
