// Whole program: slab_column_design (code 2) and slab_column_sunk_design
// (code 21) on the sample jobs slab2.dat, slab21.dat and their optimisation
// forms.
//
// Expected numbers are worked out by hand from the formulas of the checks
// and the sample tables: T_B5017 row 1 (gamma_f 1.10, overturning 1.10),
// T_B6312 class 4 (gamma_s 16, alpha 22 deg), T_B6311 class 4 (factor 3.0),
// T_B7220 code 2 (eta_b 0, eta_d 1.0), C25 (ft 1.27), bar steel 335 (fy 300,
// xi 0.550), reinforced concrete 24, T_Design.txt (column minimum 0.2 %,
// plate ratio limit 2.5, plate minimum 0.15 %), bottom cover 70 mm, bolt
// grade 35 (190 N/mm^2), T_B6212.txt for gamma_e.
//
// The foundation: column 0.8 x 2.8 m, exposure 0.2 m, two steps 0.7 m out
// and 0.4 m high: B1 = 2.2, B = B2 = 3.6, H = 3.6, D = 3.4, ht = 3.0 m;
// Vc = 0.64 x 2.8 + 2.2^2 x 0.4 + 3.6^2 x 0.4 = 8.912 m^3.  Loads Na 820.5,
// Nx 92.4, Ny 78.6; Te 615, Tx 86.2, Ty 71.3 kN.  Bars 22 (column), 14
// (steps and plate), cover 50 mm; 4 bolts of 36 mm given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/programs/test_stepped_support.h"
#include "tests/support/harness.h"

namespace {

using namespace variants_test;

const char* const kSlab = "slab_column_design";
const char* const kSunk = "slab_column_sunk_design";
const char* const kStabilityMarker = "\n--------------------     稳定计算     --------------------\n";

// Everything of the report after the uplift block is the same for both
// jobs (the slope changes only the hillside uplift check).
const char* const kAfterUplift =
    "\n2、地基承载力计算:\n"
    // Gc = 8.912 x 24 = 213.888; V0 = 8.912 - 0.128 - 5.184 = 3.6;
    // Gs = (12.96 x 3.0 - 3.6) x 17 = 599.76; N' = 1.2 x 813.648 + 820.5
    // = 1796.88; P = N' / 12.96 = 138.65; (Mx + My) / W = (332.64 +
    // 282.96) / 7.776 = 79.17.  fa = 180 + 1.0 x 17 x 2.9 = 229.3; / 0.75.
    "   Pmin > 0             (   59.48 kPa > 0)\n"
    "   P    < fa/γrf       (  138.65 kPa <   305.73 kPa)\n"
    "   Pmax < 1.2·fa/γrf  (  217.81 kPa <   366.88 kPa)\n"
    "\n"
    // a = 3.6 x 0.707 = 2.5452; Ms = (111.874 x 3.2 + 2.5452 x 615) x 1.1.
    "3、上拔倾覆计算:\n"
    "   γf*Ms < Mr    ( 2115.60 kNm <  3943.90 kNm)\n"
    "\n"
    "4、下压倾覆计算:\n"
    "   γf*Ms < Mr    (    0.00 kNm <  2485.08 kNm)\n"
    "\n"
    "--------------------     强度计算     --------------------\n\n"
    // h0 = 0.8 - 0.1 - 0.022 = 0.678; ex = 0.39245, ey = 0.32462;
    // As = 1.1 x 1.23e6 x 1.55769 / 300 = 7025 -> 19 bars of 22 -> 6 per
    // side; Sx = 4382.5 needs 7; Sy = 4683.4; provided 14 x 380.13 = 5322;
    // ratio 7 x 380.13 / 640000 = 0.4158 %; spacing (800 - 122) / 6 = 113;
    // stirrups 8 mm (column 800 mm).
    "1、主柱正截面承载力计算：\n"
    "   主筋种类：335  主筋直径: 22 mm  箍筋直径: 8 mm\n"
    "   保护层: 50 mm   主筋根数: 24   主筋间距: 113 mm\n"
    "   配筋率: 0.4158% >= 0.200%\n"
    "      (Asx = 4383 mm^2 < 5322mm^2  Nx = 7 )\n"
    "      (Asy = 4683 mm^2 < 5322mm^2  Ny = 7 )\n"
    // Lower layer: b' = 2.2, b = 3.6, hp = 0.4; M = 3.6 x 92.4 = 332.64;
    // p = 820.5 / 12.96 +- 332.64 / 7.776 = 106.09 / 20.53; Mp = 75.05;
    // h0 = 0.4 - 0.091 = 0.309; As = 1116.8 -> 8 bars, minimum 0.15 % of
    // 0.4 x 3.6 adds 7: 15 (2309 mm^2), then 4 more for the 200 mm rule:
    // 19 at 193.7 mm.
    "\n2、柔性基础底板抗弯强度计算:\n"
    "   底板主筋种类：335   保护层：50 mm   底板下层保护层：70 mm\n"
    "   底板下层配筋直径: 14 mm  根数: 19 (其中构造配筋: 7)\n"
    "      配筋率: 0.1604% > 0.150%\t 钢筋间距: 194 mm\n"
    "      (Pmax = 106.09 kPa \t  Pmin = 20.53 kPa)\n"
    "      (M = 75.05 kNm \t  As = 1117 mm^2 < 2309 mm^2)\n"
    // Upper layer: A = 12.96 - 0.64, W from (3.6^4 - 2.2^4) / 12, lever
    // 3.6 - 0.4 = 3.2: p = 91.14 / 8.70; h0 = 0.329; As = 891.8 -> 6 + 9.
    "\n   底板上层配筋直径: 14 mm  根数: 19 (其中构造配筋: 9)\n"
    "      配筋率: 0.1604% > 0.150%\t 钢筋间距: 194 mm\n"
    "      (Pmax = 91.14 kPa \t  Pmin = 8.70 kPa)\n"
    "      (M = 63.81 kNm \t  As = 892 mm^2 < 2309 mm^2)\n"
    // Step layer: hs = 0.8, I = (3.6^4 - 0.64^2) / 12, lever 2.8:
    // p = 81.03 / 18.80; Mp = 180.15 (inner width 0.8); h0 = 0.729;
    // As = 1136.2 -> 8 + 10 for 0.15 % of 2.2 x 0.8; spacing over B1.
    "\n   台阶主筋种类：335\n"
    "   台阶上层配筋直径: 14 mm  根数: 18 (其中构造配筋: 10)\n"
    "      配筋率: 0.1574% > 0.150%\t 钢筋间距: 123 mm\n"
    "      (Pmax = 81.03 kPa \t  Pmin = 18.80 kPa)\n"
    "      (M = 180.15 kNm \t  As = 1136 mm^2 < 2771 mm^2)\n"
    // Punching, h0 = h - 0.071: section 1 (h 0.4, at 2.2, ab 2.858):
    // F = 0.5 x 6.458 x 0.371 x 106.09, R = 0.7 x 1.27 x 2.529 x 0.329 x
    // 1000; section 2 (h 0.8, at 0.8, ab 2.258, beta 1).
    "\n3、底板冲切计算:\n"
    "     1-1 F1 < 0.7BFtAmHo  (127.09 kN < 739.68 kN)\n"
    "     2-2 F2 < 0.7BFtAmHo  (208.50 kN < 990.92 kN)\n"
    // Shear: section 1 with the upper-layer pressures, w = 3.6;
    // section 2 with the step-layer pressures, w = 2.2.
    "\n4、底板抗剪计算:\n"
    "     1-1 V1 < 0.6BoHoFt  (168.75 kN < 902.51 kN)\n"
    "     2-2 V2 < 0.6BoHoFt  (212.32 kN < 1222.10 kN)\n"
    // N0 = 615 - 22 x 0.64 x 2.8 = 575.576, H = 157.5; 0.59 x 1.27 = 749.3.
    "\n5、混凝土受拉构件正截面承载力计算：\n"
    "     1-1 Te/Ah+Ms/γ1/Wo < 0.59ft     ( 325.79 kPa <  749.30 kPa)\n"
    "     2-2 Te/Ah+Ms/γ1/Wo < 0.59ft     (  95.08 kPa <  749.30 kPa)\n"
    "\n---------------------  混凝土及地栓  ---------------------\n\n"
    "1、混凝土等级：C25\n"
    "   基础混凝土体积：   8.912 x 1 =    8.912 m^3\n"
    // Ar = 615000 / (190 x 4) = 809.2; the given M36 has 817 mm^2.
    "\n2、地脚螺栓等级：35 \t输入地栓直径：36 mm\n"
    "    （输入地栓面积＝817 mm^2 > 计算地栓面积＝809 mm^2）\n"
    "   地脚螺栓数量：4 x 1 = 4\n"
    "\n-------------------------  结束  -------------------------\n";

// Drawing data of both jobs (the type line writes 2 for code 21 too):
// bars from the blocks above; scales 40 (3600 > 2000 gives 25 at first, and
// the tension sheet holds the 2800 mm column only at (2800 + 200)/s <= 95)
// and 15 (800 > 700);
// bolt M36 with its spacing 220.
const char* const kCad =
    "TYPE\n 2 1\n"
    "DESI\n 335 335 335 25\n 22 14 14 14\n 7 18 19 19\n 1 50 70\n 40 15\n"
    "SIZE\n 800 2800 200 2\n 700  700 \n 400  400 \n"
    "BOLT\n 35 1\n 4 36 220\n"
    "DRAW\n 1 2\n  24.00  27.00\n 8600 9100\n 8600 9100\n"
    "END\n";

class SlabColumnProgram : public testing::Test {
protected:
    std::string root;
    void SetUp() override { root = h_make_root(true); }
    void TearDown() override { h_cleanup(root); }
    std::string host(const std::string& win) { return h_host(root, win); }
    std::string job(const char* name) { return "C:\\TFD\\jobs\\" + std::string(name); }
    std::string file(const std::string& win) { return h_read(host(win)); }
};

TEST_F(SlabColumnProgram, CheckRunOfCodeTwo) {
    ProgRun r = h_run(root, kSlab, {job("slab2.dat")});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, h_box(job("slab2.dat"), "板式直柱基础设计计算完成!"));
    std::string res = file(job("slab2.res"));
    EXPECT_NE(res.find("\n                   板式直柱基础设计计算书\n"), std::string::npos);
    EXPECT_EQ(res.find("下沉斜坡基础参数"), std::string::npos);
    std::string expected = std::string(
                               "\n--------------------     稳定计算     --------------------\n\n"
                               // x = 111.874 / 615 = 0.18191: gamma_e = 1 - 0.03191 x 0.4 =
                               // 0.98724.  B' = 3.6 + 6 x tan 22 = 6.0242; Vt = 1.0 x (12.96 +
                               // 36.291 + 21.687) = 70.938; no overlap (8.6 m openings);
                               // R = 0.98724 x (70.938 - 3.6) x 16 + 8.912 x 24 = 1277.54.
                               "1、上拔稳定计算：  (水平荷载影响系数γe：0.9872)\n"
                               "     γf·Te < [T]    (    676.50 kN <    1277.54 kN)\n") +
                           kAfterUplift;
    EXPECT_EQ(h_utf8(from_marker(res, kStabilityMarker)), h_utf8(expected));
    EXPECT_EQ(file(job("slab2.cad")), kCad);
}

TEST_F(SlabColumnProgram, CheckRunOfCodeTwentyOneOnTheSlope) {
    ProgRun r = h_run(root, kSunk, {job("slab21.dat")});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, h_box(job("slab21.dat"), "板式直柱(下沉)基础设计计算完成!"));
    std::string res = file(job("slab21.res"));
    EXPECT_NE(res.find("\n               板式直柱基础（下沉）设计计算书\n"), std::string::npos);
    // Slope line 1 0 0 20 1500: leg A, slope along the line, straight
    // column, 20 deg, 1500 mm edge distance.
    EXPECT_NE(res.find("   下沉斜坡基础参数：\n"
                       "     基础塔腿位置：A    山坡方向与线路方向夹角为: 0 度\n"
                       "     主柱倾角方向：  直柱式基础\n"
                       "     基础所在山坡的计算倾角：20.0°  边缘保证距离：1500 mm\n"),
              std::string::npos)
        << h_utf8(res);
    std::string expected =
        std::string(
            "\n--------------------     稳定计算     --------------------\n\n"
            // The level-ground check passes silently (R = 1277.54); the
            // hillside check prints: L = 3.0 / tan 20 - 1.8 - 1.5 = 4.9424;
            // h' = 2.4751 / (1 / 4.9424 + 2.4751 / (0.36397 x 4.9424))
            // = 1.5683; ht - h' = 1.4317.  Vc' = 0.64 x 2.8 + 2.2^2 x 0.4 +
            // 3.6^2 x 0.4 = 8.912; V = h' (12.96 + 7.2 h' tan 22 + 4/3 h'^2
            // tan^2 22) = 28.3190; R = (1.4317 x 12.96 + 27.1307 - (8.912 -
            // 0.128 - 5.184)) x 16 x 0.98724 + 24 x 8.912 = 897.44.
            "1、上拔稳定计算：  (水平荷载影响系数γe：0.9872)\n"
            "     (上拔台体高 =   1.57 m   立方土体高 =   1.43 m)\n"
            "     γf·Te < [T]    (    676.50 kN <     897.44 kN)\n") +
        kAfterUplift;
    EXPECT_EQ(h_utf8(from_marker(res, kStabilityMarker)), h_utf8(expected));
    EXPECT_EQ(file(job("slab21.cad")), kCad);
}

TEST_F(SlabColumnProgram, SteepSlopeFailsTheHillsideUplift) {
    // Te = 750 kN (x = 0.149: gamma_e = 1; T = 825 kN) passes on level
    // ground: R = (70.938 - 3.6) x 16 + 213.888 = 1291.3 kN.  On a 35 deg
    // slope with 3000 mm edge distance L = 3.0 / tan 35 - 1.8 - 3.0 < 0,
    // so h' = 0: R = (3.0 x 12.96 - 3.6) x 16 + 213.888 = 778.4 kN < T.
    std::string t = file(job("slab21.dat"));
    t.replace(t.find("1 0 0 20 1500"), 13, "1 0 0 35 3000");
    t.replace(t.find("615.0 86.2 71.3"), 15, "750.0 86.2 71.3");
    h_write(host(job("steep.dat")), t);
    ProgRun r = h_run(root, kSunk, {job("steep.dat")});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box("铁塔基础设计程序", "上拔稳定计算不满足!!"));
    std::string res = file(job("steep.res"));
    EXPECT_NE(res.find("     γf·Te > [T]    (  825.00 kN >   778.37 kN)\n\n\n\t\t非正常结束！\n\n"),
              std::string::npos)
        << h_utf8(res);
}

TEST_F(SlabColumnProgram, JobsOfOtherTypesAreRejected) {
    ProgRun r = h_run(root, kSlab, {job("slab21.dat")});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box("铁塔基础优化设计程序", "数据文件类型不是柔性基础的!"));
    r = h_run(root, kSunk, {job("slab2.dat")});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box("铁塔基础优化设计程序", "数据文件类型不对!"));
    r = h_run(root, kSlab, {job("step1.dat")});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box("铁塔基础优化设计程序", "数据文件类型不是柔性基础的!"));
}

// Optimisation with a narrower T_OptiRx.txt than the sample's, so that every
// record can be run as a check run: step heights 300-400 mm, column
// 700-800 mm, base 2500-3500 mm, depth 2500-3500 mm.
class SlabColumnOpti : public SlabColumnProgram {
protected:
    void SetUp() override {
        SlabColumnProgram::SetUp();
        h_write(host("C:\\TFD\\program\\T_OptiRx.txt"),
                "300 400\n300 400\n700 800\n2500 3500\n2500 3500\n");
    }
    void check_properties(const char* program, const char* name, const char* closing) {
        ProgRun r = h_run(root, program, {job(name)});
        ASSERT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(r.err, h_box(job(name), closing));
        std::vector<Record> recs = read_records(file("C:\\TFD\\program\\Optimize_Result.txt"));
        ASSERT_FALSE(recs.empty());
        bool h_lo = false, h_hi = false, cw_lo = false, cw_hi = false;
        for (const Record& c : recs) {
            const Plan& p = c.plan;
            ASSERT_EQ(p.w.size(), 2u);
            EXPECT_TRUE(on_grid(p.h[0], 0.3, 0.4)) << p.h[0];
            EXPECT_TRUE(on_grid(p.h[1], 0.3, 0.4)) << p.h[1];
            EXPECT_TRUE(on_grid(p.cw, 0.7, 0.8)) << p.cw;
            EXPECT_TRUE(on_grid(p.depth(), 2.5, 3.5)) << p.depth();
            EXPECT_LE(p.base(), 3.5 + 1e-9);
            EXPECT_GE(p.base(), 2.5 - 1e-9);
            h_lo |= std::fabs(p.h[1] - 0.3) < 1e-9;
            h_hi |= std::fabs(p.h[1] - 0.4) < 1e-9;
            cw_lo |= std::fabs(p.cw - 0.7) < 1e-9;
            cw_hi |= std::fabs(p.cw - 0.8) < 1e-9;
        }
        EXPECT_TRUE(h_lo && h_hi && cw_lo && cw_hi);

        // The first record of the least cost is the one reported and drawn.
        const Plan& best = recs[cheapest(recs)].plan;
        std::string sizes = " " + mm(best.cw) + " " + mm(best.ch) + " " + mm(best.exp) + " 2\n";
        std::string w = " " + mm(best.w[0]) + "  " + mm(best.w[1]) + " \n";
        std::string h = " " + mm(best.h[0]) + "  " + mm(best.h[1]) + " \n";
        std::string base(name, std::string(name).size() - 4);
        EXPECT_NE(file(job((base + ".cad").c_str())).find("SIZE\n" + sizes + w + h),
                  std::string::npos);
        EXPECT_EQ(file("C:\\TFD\\program\\OptiDat_GR.txt"), sizes + w + h + " 22\n");

        // Every recorded candidate passes as a check run.
        std::string text = file(job(name));
        for (size_t i = 0; i < recs.size(); ++i) {
            h_write(host(job("cand.dat")), job_with(text, recs[i].plan, 1));
            ProgRun c = h_run(root, program, {job("cand.dat")});
            EXPECT_EQ(c.exit_code, 0) << "record " << i << ": " << c.err;
        }
    }
};

TEST_F(SlabColumnOpti, CodeTwo) {
    check_properties(kSlab, "slab2opt.dat", "板式直柱基础计算完成（优化）!");
}

TEST_F(SlabColumnOpti, CodeTwentyOne) {
    check_properties(kSunk, "slab21opt.dat", "基础设计计算完成（优化）!");
}

}  // namespace
