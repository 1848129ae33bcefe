// Whole program: stepped_column_design on the sample jobs step1.dat (code 1),
// step10.dat (gravity form, code 10) and their optimisation forms.
//
// Expected numbers are worked out by hand from the formulas of the checks
// and the sample tables (T_B5017 row 1: gamma_f 1.10, gravity 0.90,
// overturning 1.10; T_B6312 class 4: gamma_s 16, alpha 22 deg; T_B6311
// class 4: factor 3.0; T_B7220 code 4: eta_b 0.15, eta_d 1.4; C20: ft 1.10;
// plain concrete 23; bar steel 335: fy 300; T_B9410 C20 at ratio 1: 200 kPa;
// bolt grade 35: 190 N/mm^2), as noted at each value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/programs/test_stepped_support.h"
#include "tests/support/harness.h"

namespace {

using namespace variants_test;

const char* const kProgram = "stepped_column_design";
const char* const kStabilityMarker = "\n--------------------     稳定计算     --------------------\n";

class SteppedProgram : public testing::Test {
protected:
    std::string root;
    void SetUp() override { root = h_make_root(true); }
    void TearDown() override { h_cleanup(root); }
    std::string host(const std::string& win) { return h_host(root, win); }
    std::string job(const char* name) { return "C:\\TFD\\jobs\\" + std::string(name); }
    std::string file(const std::string& win) { return h_read(host(win)); }
};

// step1.dat: column 0.6 x 1.8 m, exposure 0.2 m, three steps 0.4 out and
// 0.4 high: B = 3.0 m, H = 3.0 m, D = 2.8 m, ht = 2.4 m.
// Vc = 0.36 x 1.8 + 1.4^2 x 0.4 + 2.2^2 x 0.4 + 3.0^2 x 0.4 = 6.968 m^3.
// Loads Na 600, Nx 60, Ny 50; Te 450, Tx 50, Ty 40.
TEST_F(SteppedProgram, CheckRunReportAndDrawingData) {
    ProgRun r = h_run(root, kProgram, {job("step1.dat")});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, h_box(job("step1.dat"), "台阶直柱基础设计计算完成!"));

    std::string res = file(job("step1.res"));
    EXPECT_NE(res.find("\n                   台阶直柱基础设计计算书\n"), std::string::npos);
    // Sizes: D = 2800, B = 3000.
    EXPECT_NE(res.find("   基础埋深:   2800 mm       底板宽度:   3000 mm\n"), std::string::npos);
    const std::string expected =
        "\n--------------------     稳定计算     --------------------\n\n"
        // x = sqrt(50^2 + 40^2) / 450 = 0.142 <= 0.15: gamma_e = 1.
        // B' = 3 + 2 x 2.4 x tan 22 = 4.9393; Vt = 0.8 x (9 + 24.397 +
        // 14.818) = 38.5719; V0 = 6.968 - 0.072 - 3.6 = 3.296;
        // R = (38.5719 - 3.296) x 16 + 6.968 x 23 = 724.68; T = 1.1 x 450.
        "1、上拔稳定计算：  (水平荷载影响系数γe：1.0000)\n"
        "     γf·Te < [T]    (    495.00 kN <     724.68 kN)\n"
        "\n2、地基承载力计算:\n"
        // Gc = 160.264, Gs = (21.6 - 3.296) x 17.5 = 320.32;
        // N' = 1.2 x 480.584 + 600 = 1176.70; P = N' / 9 = 130.74;
        // Mx / W + My / W = 180 / 4.5 + 150 / 4.5 = 73.33.
        // fa = 180 + 1.4 x 17.5 x (2.8 - 0.5) = 236.35; / 0.75 = 315.13.
        "   Pmin > 0             (   57.41 kPa > 0)\n"
        "   P    < fa/γrf       (  130.74 kPa <   315.13 kPa)\n"
        "   Pmax < 1.2·fa/γrf  (  204.08 kPa <   378.16 kPa)\n"
        "\n"
        // a = 3 x 0.707 = 2.121; Ms = (64.031 x 2.6 + 2.121 x 450) x 1.1;
        // Mr = (160.264 + 35.2759 x 16) x 1.2 x 2.121.
        "3、上拔倾覆计算:\n"
        "   γf*Ms < Mr    ( 1233.02 kNm <  1844.45 kNm)\n"
        "\n"
        // Prism soil 2.8 x 9 - 6.896 = 18.304 m^3 x 17.5.
        "4、下压倾覆计算:\n"
        "   γf*Ms < Mr    (    0.00 kNm <  1223.18 kNm)\n"
        "\n"
        "--------------------     强度计算     --------------------\n\n"
        // h0 = 0.48, ex = 0.2, ey = 0.16, As = 4125 -> 14 bars of 20, 5 per
        // side; Sx = 3300 x 0.8125 = 2681, Sy = 3300 x 0.8625 = 2846;
        // provided 10 x 314.16 = 3142; ratio 1570.8 / 360000 = 0.4363 %;
        // spacing (600 - 100 - 20) / 4 = 120.
        "1、主柱正截面承载力计算：\n"
        "   主筋种类：335  主筋直径: 20 mm  箍筋直径: 6 mm\n"
        "   保护层: 50 mm   主筋根数: 16   主筋间距: 120 mm\n"
        "   配筋率: 0.4363% >= 0.200%\n"
        "      (Asx = 2681 mm^2 < 3142mm^2  Nx = 5 )\n"
        "      (Asy = 2846 mm^2 < 3142mm^2  Ny = 5 )\n"
        // M = 60 x 3.0 = 180: p_max 106.67, p_min 26.67; sections from the
        // lowest step up (see the unit tests of the step checks).
        "\n2、底板正截面承载力计算：\n"
        "   3-3 P < [Po]   ( 101.33 kPa <  200.00 kPa)\n"
        "   2-2 P < [Po]   (  96.00 kPa <  200.00 kPa)\n"
        "   1-1 P < [Po]   (  90.67 kPa <  200.00 kPa)\n"
        // M = 50 x 2.6 = 130, W = 4.4928, q = 52.083; V_R = 0.4 b h0 x 1100.
        "\n3、底板上拔剪切承载力计算:\n"
        "   1-1 V < 0.4·bohxft   ( 150.00 kPa <  739.20 kPa)\n"
        "   2-2 V < 0.4·bohxft   ( 129.01 kPa <  774.40 kPa)\n"
        "   3-3 V < 0.4·bohxft   (  80.25 kPa <  528.00 kPa)\n"
        // N0 = 450 - 22 x 0.36 x 1.8 = 435.744, H = 90; 0.59 x 1.1 = 649.
        //   1-1: 435.744 / 1.96 + 162 / (1.21786 x 0.45733) = 513.18
        //   2-2: 418.496 / 4.84 + 198 / (1.20125 x 1.77467) = 179.34
        //   3-3: 393.152 / 9 + 198 / (1.20125 x 4.5) = 80.31
        "\n4、混凝土受拉构件正截面承载力计算：\n"
        "   1-1 Te/Ah + Ms/γ1/Wo < 0.59ft   ( 513.18 kPa <  649.00 kPa)\n"
        "   2-2 Te/Ah + Ms/γ1/Wo < 0.59ft   ( 179.34 kPa <  649.00 kPa)\n"
        "   3-3 Te/Ah + Ms/γ1/Wo < 0.59ft   (  80.31 kPa <  649.00 kPa)\n"
        "\n---------------------  混凝土及地栓  ---------------------\n\n"
        "1、混凝土等级：C20\n"
        "   基础混凝土体积：   6.968 x 1 =    6.968 m^3\n"
        // Ar = 450000 / (190 x 4) = 592.1: first row of area >= Ar is M33.
        "\n2、地脚螺栓等级：35 \t地脚螺栓直径：33 mm\n"
        "    （所选地栓面积＝694 mm^2 > 计算地栓面积＝592 mm^2）\n"
        "   地脚螺栓数量：4 x 1 = 4\n"
        "\n-------------------------  结束  -------------------------\n";
    EXPECT_EQ(h_utf8(from_marker(res, kStabilityMarker)), h_utf8(expected));

    // Drawing data: type 1; no plate or step bars; bottom cover 70 for a
    // stepped foundation; scales 25 (height 3000 > 2000) and 10 (column
    // 600 <= 700); the bolt row M33 with its spacing 200.
    EXPECT_EQ(file(job("step1.cad")),
              "TYPE\n 1 1\n"
              "DESI\n 335 235 235 20\n 20 0 0 0\n 5 0 0 0\n 1 50 70\n 25 10\n"
              "SIZE\n 600 1800 200 3\n 400  400  400 \n 400  400  400 \n"
              "BOLT\n 35 1\n 4 33 200\n"
              "DRAW\n 1 2\n  24.00  27.00\n 6500 7100\n 6500 7100\n"
              "END\n");
}

// step10.dat: the gravity form on the same sizes; loads Na 520, Nx 45,
// Ny 40; Te 250, Tx 30, Ty 25.  gamma_f 0.90, uplift angle 0.
TEST_F(SteppedProgram, GravityFormCheckRun) {
    ProgRun r = h_run(root, kProgram, {job("step10.dat")});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, h_box(job("step10.dat"), "台阶直柱基础设计计算完成!"));
    std::string res = file(job("step10.res"));
    EXPECT_NE(res.find("（γf =  0.9）\n   本基础为：重力式基础"), std::string::npos);
    // x = sqrt(30^2 + 25^2) / 250 = 0.15620: gamma_e = 1 - 0.0062 x 0.1 /
    // 0.25 = 0.99752; alpha = 0: Vt = ht B^2 = 21.6 m^3;
    // R = 0.99752 x (21.6 - 3.296) x 16 + 160.264 = 452.40; T = 0.9 x 250.
    EXPECT_NE(res.find("1、上拔稳定计算：  (水平荷载影响系数γe：0.9975)\n"
                       "  (重力式基础)     γf·Te < [T]    (    225.00 kN <     452.40 kN)\n"),
              std::string::npos)
        << h_utf8(res);
    // M = 45 x 3 = 135: p_max = 57.78 + 30, p_min = 27.78; p at the faces.
    EXPECT_NE(res.find("   3-3 P < [Po]   (  83.78 kPa <  200.00 kPa)\n"
                       "   2-2 P < [Po]   (  79.78 kPa <  200.00 kPa)\n"
                       "   1-1 P < [Po]   (  75.78 kPa <  200.00 kPa)\n"),
              std::string::npos);
    // M = 30 x 2.6 = 78; q = 250 / 8.64: V1 = 85.00.
    EXPECT_NE(res.find("   1-1 V < 0.4·bohxft   (  85.00 kPa <  739.20 kPa)\n"), std::string::npos);
    // Ar = 250000 / 760 = 328.9: M24 (353 mm^2, spacing 140); the column
    // takes 4 bars per side (As = 2429 -> 8 bars, m = 3, Sx = 1925 needs 4).
    std::string cad = file(job("step10.cad"));
    EXPECT_EQ(cad.substr(0, cad.find("SIZE")),
              "TYPE\n 1 1\nDESI\n 335 235 235 20\n 20 0 0 0\n 4 0 0 0\n 1 50 70\n 25 10\n");
    EXPECT_NE(cad.find("BOLT\n 35 1\n 4 24 140\n"), std::string::npos);
}

TEST_F(SteppedProgram, StepWiderThanHighIsRejected) {
    std::string t = file(job("step1.dat"));
    size_t a = t.find("400 400 400\n");
    t.replace(a, 12, "500 400 400\n");  // step 1 out 500 mm, 400 mm high
    h_write(host(job("wide.dat")), t);
    ProgRun r = h_run(root, kProgram, {job("wide.dat")});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box("铁塔基础优化设计程序", "台阶基础：台阶宽 ＞ 台阶高"));
    EXPECT_FALSE(h_exists(host(job("wide.res"))));
    EXPECT_FALSE(h_exists(host(job("wide.cad"))));
}

TEST_F(SteppedProgram, JobsOfOtherTypesAreRejected) {
    ProgRun r = h_run(root, kProgram, {job("slab2.dat")});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box("铁塔基础优化设计程序", "数据文件类型不是刚性基础的!"));
}

TEST_F(SteppedProgram, FailingStepCompressionEndsTheRunAfterItsBlock) {
    // Na = 1900 kN without horizontal forces on B = 3.0 m: 211.11 kPa at
    // every section against 200 kPa; a bearing capacity of 1500 kPa lets
    // the bearing check pass.
    std::string t = file(job("step1.dat"));
    t.replace(t.find("600.0 60.0 50.0"), 15, "1900.0 0.0 0.0");
    t.replace(t.find("180 1\n"), 6, "1500 1\n");
    h_write(host(job("heavy.dat")), t);
    ProgRun r = h_run(root, kProgram, {job("heavy.dat")});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box("铁塔基础设计程序", "台阶抗压不满足!（技术规定9.4.1）"));
    std::string res = file(job("heavy.res"));
    // The block shows the failing lowest section first, with its failure line.
    EXPECT_NE(res.find("2、底板正截面承载力计算：\n"
                       "   3-3 P > [Po]   ( 211.11 kPa >  200.00 kPa)\n"
                       "\n\n\t\t非正常结束！\n\n"),
              std::string::npos)
        << h_utf8(res);
    EXPECT_EQ(res.find("结束  ---"), std::string::npos);
    EXPECT_FALSE(h_exists(host(job("heavy.cad"))));
}

// Optimisation of step1opt.dat over the sample T_OptiGx.txt: projections
// 300 and 300 mm, column 500-800 mm, base 2000-3600 mm, depth 1500-3500 mm
// (the minimum depth 0.5 m of T_Design.txt lies below).
TEST_F(SteppedProgram, OptimisationRunProperties) {
    ProgRun r = h_run(root, kProgram, {job("step1opt.dat")});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, h_box(job("step1opt.dat"), "台阶直柱基础计算完成（优化）!"));
    std::vector<Record> recs = read_records(file("C:\\TFD\\program\\Optimize_Result.txt"));
    ASSERT_FALSE(recs.empty());
    bool cw_lo = false, cw_hi = false;
    for (const Record& c : recs) {
        const Plan& p = c.plan;
        EXPECT_TRUE(on_grid(p.cw, 0.5, 0.8)) << p.cw;
        EXPECT_TRUE(on_grid(p.base(), 2.0, 3.6)) << p.base();
        EXPECT_TRUE(on_grid(p.depth(), 1.5, 3.5)) << p.depth();
        EXPECT_DOUBLE_EQ(p.exp, 0.2);
        ASSERT_GE(p.w.size(), 2u);
        for (size_t i = 0; i < p.w.size(); ++i) EXPECT_DOUBLE_EQ(p.w[i], p.h[i]);
        EXPECT_DOUBLE_EQ(p.w.back(), 0.3);  // the lowest projection p2
        cw_lo |= std::fabs(p.cw - 0.5) < 1e-9;
        cw_hi |= std::fabs(p.cw - 0.8) < 1e-9;
    }
    EXPECT_TRUE(cw_lo && cw_hi);

    // The chosen sizes are the first record of the least cost.
    const Plan& best = recs[cheapest(recs)].plan;
    std::string result = file("C:\\TFD\\program\\OptiDat_GR.txt");
    std::string sizes = " " + mm(best.cw) + " " + mm(best.ch) + " " + mm(best.exp) + " " +
                        std::to_string(best.w.size()) + "\n";
    std::string w, h;
    for (double v : best.w) w += " " + mm(v) + " ";
    for (double v : best.h) h += " " + mm(v) + " ";
    EXPECT_EQ(result.substr(0, result.rfind(' ')),
              sizes + w + "\n" + h + "\n");
    std::string cad = file(job("step1opt.cad"));
    EXPECT_NE(cad.find("SIZE\n" + sizes + w + "\n" + h + "\n"), std::string::npos) << cad;

    // Every recorded candidate passes as a check run.
    std::string text = file(job("step1opt.dat"));
    for (size_t i = 0; i < recs.size(); ++i) {
        h_write(host(job("cand.dat")), job_with(text, recs[i].plan, 1));
        ProgRun c = h_run(root, kProgram, {job("cand.dat")});
        EXPECT_EQ(c.exit_code, 0) << "record " << i << ": " << c.err;
    }
}

TEST_F(SteppedProgram, GravityOptimisationRun) {
    ProgRun r = h_run(root, kProgram, {job("step10opt.dat")});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, h_box(job("step10opt.dat"), "台阶直柱基础计算完成（优化）!"));
    std::vector<Record> recs = read_records(file("C:\\TFD\\program\\Optimize_Result.txt"));
    ASSERT_FALSE(recs.empty());
    std::string text = file(job("step10opt.dat"));
    const Plan& best = recs[cheapest(recs)].plan;
    h_write(host(job("cand.dat")), job_with(text, best, 1));
    ProgRun c = h_run(root, kProgram, {job("cand.dat")});
    EXPECT_EQ(c.exit_code, 0) << c.err;
    EXPECT_NE(file(job("step10opt.res")).find("本基础为：重力式基础"), std::string::npos);
}

}  // namespace
