// Whole program: check runs of the half-excavated straight-column design
// program (type 5) on the sample job dug5.dat, a failing check, a refused
// calculation mode and a job of the inclined type; then the drawing
// program of the same type draws from the drawing data file it wrote.
//
// Where the expected numbers come from (worked out by hand from the job and
// the sample tables):
//  - geometry: H = 2000 + 1700 + 600 + 300 = 4600 mm, h = 4300 mm,
//    ht = 4300 - 0 - 300 = 4000 mm, D = 2000 mm (lambda = ht/D = 2.0);
//    V = 0.8^2 x 2.0 + pi/4 x 1.7 + pi x 0.6 x (4 + 2 + 1) / 12 + pi x 0.3
//      = 1.28 + 1.335177 + 1.099557 + 0.942478 = 4.657212 m^3;
//    V0 = V - 0.64 x 0.3 = 4.465212 m^3; B = sqrt(pi) = 1.772454 m;
//  - uplift: horizontal share 25/450 < 0.15 gives gamma_e 1 (T_B6212.txt);
//    flare angle atan(0.5/0.6) = 39.8 deg: k_theta 1; ht >= D: cone tangent
//    0.176 (T_B6232.txt at 20 deg); cone at the ground 2 + 8 x 0.176 =
//    3.408 m < 8 m root opening: kg = 1; A1 = 3.06, A2 = 0.35 (T_TableA1/2
//    at phi 20, lambda 2.0); c' = 25 + 20 x |0.8 - 0.9| = 27 kPa;
//    [T] = 0.4 x 3.06 x 27 x 16 + 0.8 x 0.35 x 18 x 64 + 23 x 4.657212
//        = 528.768 + 322.56 + 107.116 = 958.44 kN; gamma_f Te = 1.10 x 450 = 495;
//  - bearing: Mb 0.51, Md 3.06, Mc 5.66 at 20 deg (T_B7230.txt);
//    fa = 0.51 x 18 x 1.772454 + 3.06 x 18 x 4.3 + 5.66 x 25 = 394.61,
//    R = fa / 0.75 = 526.15, 1.2 R = 631.38;
//    G = 23 V + 18 (4.3 pi - V0) = 269.90; P = (500 + G) / pi = 245.07;
//    M = 25 x 4.6 = 115, W = pi 8 / 32: Pmin = 98.64, Pmax = 391.49;
//  - column bars (d 20, fy 300, cover 50): h0 = 0.68; ex = 0.0889,
//    ey = 0.0667, m = 3; Sx = 1849, Sy = 1885 mm^2 (2 x 3 x 314.16 = 1885
//    suffices); ratio 0.147% < 0.200% (T_Design.txt): 2 bars added, m = 5,
//    spacing (800 - 100 - 20) / 4 = 170 mm, ratio 0.2454%, 16 bars;
//  - flared part (T_B9410.txt, C25, flare ratio 0.9/0.5 = 1.8: 300 kPa):
//    compression P0 = (500 + 24 x 0.64 x 2.0)/pi = 168.93, M/W = 92/0.785398
//    = 117.14, Pf = 51.79 + 234.28 x 0.75 = 227.50, P = 256.79;
//    uplift P0 = 450/2.356194 = 190.99, M/W = 92/0.736311 = 124.95,
//    Pmax 315.94, Pmin 66.04, Pf 253.46, P = 284.70;
//  - bolts: 450000 / (190 x 4) = 592 mm^2 -> M33, 694 mm^2, spacing 200
//    (T_B5023.txt, T_Bolt.txt);
//  - pit radius: alpha = (2/8.6)^2 x 55 = 2.9746 deg,
//    0.5 + tan(alpha) x 1.7 = 0.588 m; scales 25 (H > 2000), 15 (side > 700).
#include <gtest/gtest.h>

#include <string>

#include "tests/support/harness.h"

namespace {

const char* kJob = "C:\\TFD\\jobs\\dug5.dat";

std::string tail(const std::string& s, size_t n) { return s.size() < n ? s : s.substr(s.size() - n); }

TEST(DugCheckRun, SampleJobPassesWithTheHandValues) {
    std::string root = h_make_root(true);
    ProgRun r = h_run(root, "half_dug_column_design", {kJob});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, h_box(kJob, "半掏挖直柱基础设计计算完成!"));

    std::string report = h_utf8(h_read(h_host(root, "C:\\TFD\\jobs\\dug5.res")));
    std::string expected = h_utf8(
        "\n               半掏挖直柱基础设计计算书\n"
        "    **************************************************\n"
        "数据文件：C:\\TFD\\jobs\\dug5.dat\n"
        "日期时间：2023-11-14  22:13\t\t版本：V1.2.3\n"
        "\n             －－－－－（拉基础）－－－－－\n"
        "\n--------------------     原始数据     --------------------\n\n"
        "1、基础作用力:\n"
        "   Na =   500.00 kN   Nx =   20.00 kN   Ny =   15.00 kN\n"
        "   Te =   450.00 kN   Tx =   20.00 kN   Ty =   15.00 kN\n"
        "\n2、地质参数:\n"
        "   土的类别：2\n"
        "   承载力修正系数：2（宽度修正：0.00 深度修正：1.00 ）\n"
        "   地基基本承载力: 200 kPa  土的内摩阻角: φ= 20°\n"
        "   土壤凝聚力：c = 25 kPa\n"
        "   地基土的实际饱和度：Sr = 0.80\n"
        "   混凝土      重度：23 kN/m^3\n"
        "   钢筋混凝土  重度：24 kN/m^3\n"
        "   土层数量：1 （土层厚度：6 m  土壤重度：18.00 kN/m^3）\n"
        "\n3、地下水及软弱下卧层:\n"
        "   无地下水;\n"
        "   无软弱下卧层;\n"
        "\n4、其它:\n"
        "   计算类型: 校验计算\n"
        "   基础附加分项系数γf：  1.10\n"
        "\n--------------------     基础尺寸     --------------------\n\n"
        "   基础埋深:   4300 mm       主柱露头:    300 mm\n"
        "   主柱直径:    800 mm       主柱高度:   2000 mm\n"
        "   圆柱直径:   1000 mm       圆柱高度:   1700 mm\n"
        "                             圆台高度:    600 mm\n"
        "   底板直径:   2000 mm       底板高度:    300 mm\n"
        "   正面根开:   8000 mm       侧面根开:   8000 mm\n"
        "\n--------------------     稳定计算     --------------------\n\n"
        "1、上拔稳定计算：  (水平荷载影响系数γe：1.0000)\n"
        "     (无因次系数：A1 = 3.0600    A2 = 0.3500)\n"
        "     γf·Te < [T]    (    495.00 kN <     958.44 kN)\n"
        "\n2、地基承载力计算:\n"
        "   Pmin > 0             (   98.64 kPa > 0)\n"
        "   P    < fa/γrf       (  245.07 kPa <   526.15 kPa)\n"
        "   Pmax < 1.2·fa/γrf  (  391.49 kPa <   631.38 kPa)\n"
        "\n--------------------     强度计算     --------------------\n\n"
        "1、主柱正截面承载力计算：\n"
        "   主筋种类：335  主筋直径: 20 mm  箍筋直径: 8 mm\n"
        "   保护层: 50 mm   主筋根数: 16   主筋间距: 170 mm\n"
        "   配筋率: 0.2454% > 0.200%  (其中构造配筋: 2)\n"
        "      (Asx = 1849 mm^2 < 3142mm^2  Nx = 5 )\n"
        "      (Asy = 1885 mm^2 < 3142mm^2  Ny = 5 )\n"
        "\n2、底板下压承载力计算：\n"
        "     ( 256.79 kPa <  300.00 kPa)\n"
        "\n3、底板上拔剪切承载力计算:\n"
        "     ( 284.70 kPa <  300.00 kPa)\n"
        "\n---------------------  混凝土及地栓  ---------------------\n\n"
        "1、混凝土等级：C25\n"
        "   基础混凝土体积：   4.657 x 1 =    4.657 m^3\n"
        "\n2、地脚螺栓等级：35 \t地脚螺栓直径：33 mm\n"
        "    （所选地栓面积＝694 mm^2 > 计算地栓面积＝592 mm^2）\n"
        "   地脚螺栓数量：4 x 1 = 4\n"
        "\n-------------------------  结束  -------------------------\n");
    EXPECT_EQ(report, expected);

    // Elevation scale 40: below the column the body 1700 + 600 + 300 and
    // half the 2000 base give 3600/s <= 96 (37.5 and up), so that the
    // elevation's title clears the top plan.
    std::string cad = h_read(h_host(root, "C:\\TFD\\jobs\\dug5.cad"));
    EXPECT_EQ(cad,
              "TYPE\n 5 1\nDESI\n 335 25 1\n 20\n 5\n 1 50 70\n 40 15\n 588\n"
              "SIZE\n 800 2000 300\n 1000 1700\n 600\n 2000 300\n"
              "BOLT\n 35 1\n 4 33 200\n"
              "DRAW\n 1 2\n  24.00  27.00\n 8000 8600\n 8000 8600\nEND\n");

    // The drawing program of the type reads that file to its end.
    h_write(h_host(root, "C:\\TFD\\program\\T_Name.txt"), "C:\\TFD\\jobs\\dug5.cad\n");
    ProgRun d = h_run(root, "half_dug_column_drawing");
    EXPECT_EQ(d.exit_code, 0) << d.err;
    EXPECT_EQ(d.err.find(h_utf8("有误")), std::string::npos) << d.err;
    EXPECT_TRUE(h_exists(h_host(root, "C:\\TFD\\jobs\\dug5.dxf")));
    EXPECT_EQ(h_read(h_host(root, "C:\\TFD\\jobs\\dug5.cad")), cad);
    h_cleanup(root);
}

// No tower-height rows: the DRAW section keeps its three (empty) lines.
TEST(DugCheckRun, EmptyTowerHeightTableWritesThreeEmptyLines) {
    std::string root = h_make_root(true);
    std::string job = h_host(root, kJob);
    std::string text = h_read(job);
    size_t at = text.find("DRAW\n");
    ASSERT_NE(at, std::string::npos);
    h_write(job, text.substr(0, at) + "DRAW\n1 0\nEND\n");
    ProgRun r = h_run(root, "half_dug_column_design", {kJob});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    std::string cad = h_read(h_host(root, "C:\\TFD\\jobs\\dug5.cad"));
    const std::string end = " 4 33 200\nDRAW\n 1 0\n\n\n\nEND\n";
    EXPECT_EQ(tail(cad, end.size()), end);
    h_cleanup(root);
}

// A buoyant weight of 9 with the job's groundwater flag 0: the water is
// reported (the flag follows the value), with the buoyant unit weights of
// T_B505.txt (13 and 14).  The checks still pass: gamma_m =
// (18 x 2 + 9 x 2.3) / 4.3 = 13.19, gamma = 9 below the base.
TEST(DugCheckRun, WaterIsReportedWhenItsWeightIsGiven) {
    std::string root = h_make_root(true);
    std::string job = h_host(root, kJob);
    std::string text = h_read(job);
    size_t at = text.find("0.8\n0 0 0\n");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 10, "0.8\n9 1.0 2.0\n");
    h_write(job, text);
    ProgRun r = h_run(root, "half_dug_column_design", {kJob});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    std::string report = h_utf8(h_read(h_host(root, "C:\\TFD\\jobs\\dug5.res")));
    EXPECT_NE(report.find(h_utf8("   混凝土      重度：23 kN/m^3   浮重度：13 kN/m^3\n"
                                 "   钢筋混凝土  重度：24 kN/m^3   浮重度：14 kN/m^3\n")),
              std::string::npos)
        << report;
    EXPECT_NE(report.find(h_utf8("3、地下水及软弱下卧层:\n"
                                 "   高水位:1.0 m   低水位:2.0 m   浮容重:  9.0 kN/m^3\n"
                                 "   无软弱下卧层;\n")),
              std::string::npos)
        << report;
    h_cleanup(root);
}

// Te raised to 1200 kN: gamma_f Te = 1320 kN > [T] = 958.44 kN (the
// resistance does not depend on Te).
TEST(DugCheckRun, UpliftFailureEndsTheRunAfterItsBlock) {
    std::string root = h_make_root(true);
    ProgRun r = h_run(root, "half_dug_column_design", {"C:\\TFD\\jobs\\dug5_fail.dat"});
    EXPECT_EQ(r.exit_code, 1);
    std::string box = h_box("铁塔基础设计程序", "上拔稳定计算不满足!!");
    EXPECT_EQ(tail(r.err, box.size()), box) << r.err;
    std::string report = h_utf8(h_read(h_host(root, "C:\\TFD\\jobs\\dug5_fail.res")));
    std::string block = h_utf8(
        "     γf·Te > [T]    ( 1320.00 kN >   958.44 kN)\n\n\n\t\t非正常结束！\n\n");
    EXPECT_EQ(tail(report, block.size()), block) << report;
    EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\jobs\\dug5_fail.cad")));
    h_cleanup(root);
}

struct Refusal {
    const char* line2;  // replaces "5 1 1"
    const char* text;   // GBK
};

class DugRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(DugRefusal, EndsBeforeAnyFileIsWritten) {
    std::string root = h_make_root(true);
    std::string job = h_host(root, kJob);
    std::string text = h_read(job);
    text.replace(text.find("5 1 1"), 5, GetParam().line2);
    h_write(job, text);
    ProgRun r = h_run(root, "half_dug_column_design", {kJob});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box("铁塔基础优化设计程序", GetParam().text));
    EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\jobs\\dug5.res")));
    EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\jobs\\dug5.cad")));
    h_cleanup(root);
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, DugRefusal,
    testing::Values(
        Refusal{"60 1 1", "数据文件类型不是半掏挖直柱基础！"},
        Refusal{"4 1 1", "数据文件类型不是半掏挖直柱基础！"},
        Refusal{"5 2 1", "设计计算数据文件C:\\TFD\\jobs\\dug5.dat中计算类型2有误(应为0或1)!"}));

// A job cut short inside its size block is reported, not computed on.
TEST(DugCheckRun, TruncatedJobIsReported) {
    std::string root = h_make_root(true);
    std::string job = h_host(root, kJob);
    std::string text = h_read(job);
    h_write(job, text.substr(0, text.find("1000 1700")));
    ProgRun r = h_run(root, "half_dug_column_design", {kJob});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box("铁塔基础优化设计程序",
                           "设计计算数据文件C:\\TFD\\jobs\\dug5.dat有误或不完整!"));
    h_cleanup(root);
}

}  // namespace
