// Whole program: check runs of the half-excavated inclined design program
// (type 6) on the sample job dug6.dat, failing checks, refused jobs; then the
// drawing program of the same type draws from the drawing data file it wrote.
// The optimisation runs are in test_dug_inclined_opti_run.cpp.
//
// dug6.dat is dug5.dat (the straight column; its hand values are in
// test_dug_check_run.cpp) with a column leaning 0.1 to the front and to the
// side, an inserted angle L160x14 (area 4329.6 mm^2, Q235, two rows of M20
// link bolts, 20 mm anchors of grade 235) instead of anchor bolts, and
// Nx = 25, Ny = 20 kN.  Where the expected numbers come from (worked out by
// hand from the formulas and the sample tables):
//  - loads in the column axes: r = sqrt(1.02), n = (0.1, 0.1, 1) / r for
//    the compression leg, (-0.1, -0.1, 1) / r for the uplift leg, rotated
//    by the shortest rotation from the vertical onto n:
//    (-500, 25, 20) -> v' = -499.53, x' = -24.73, y' = -29.73;
//    (450, 20, 15) -> v' = 449.03, x' = -24.73, y' = -29.73;
//  - geometry: H = 4.6 m, h = 4.3 m, ht = 4.0 m, D = 2.0 m as dug5; the
//    leaning column's section 0.8^2 x 1.01 = 0.6464 m^2 over 2.0 m:
//    V = 1.2928 + 3.377212 = 4.670012 m^3, V0 = V - 0.64 x 0.3 = 4.478012;
//    column length 2.0 x sqrt(1.02) = 2.019901 m; top offsets 0.46 m each;
//  - uplift: gamma_e 1 (25 / 450), A1 3.06, A2 0.35, c' = 27 kPa as dug5;
//    [T] = 528.768 + 322.56 + 23 x 4.670012 = 958.74 kN > 1.10 x 450 = 495;
//  - bearing: R = 526.15 as dug5; G = 23 V + 18 (4.3 pi - V0) = 269.97;
//    P = (500 + G) / pi = 245.09; the lean's moment sqrt(2) x 0.46 x 500 =
//    325.27 outweighs sqrt(25^2 + 20^2) x 4.6 = 147.27: M = 178.00 kN m,
//    M/W = 178.00 / 0.785398 = 226.63: Pmin = 18.45, Pmax = 471.72 < 631.38;
//  - column bars (d 20, fy 300, h0 0.68, L 2.019901): moments of the
//    transverse forces over L: As = 1.1 x 2000 x (24.73 + 29.73) L / 0.68
//    / 300 = 1186 -> m0 8, m = 3; Sx = 1.1 x 2000 x (29.73 + 2 x 24.73 / 3)
//    L / 0.68 / 300 = 1007, Sy = 1.1 x 2000 x (24.73 + 2 x 29.73 / 3) L /
//    0.68 / 300 = 970 (< 2 x 3 x 314.16 = 1885); ratio 0.147% < 0.200%:
//    two bars added, 5 per side, 16 bars at 170 mm, 0.2454%;
//  - flared part: compression P0 = (500 + 24 x 0.64 x 2.0) / pi = 168.93,
//    M/W = 25 x 4.6 / 0.785398 = 146.42, Pmax 315.35, Pmin 22.51,
//    Pf = 22.51 + 292.84 x 0.75 = 242.14, P = 278.75 < 300 (T_B9410.txt at
//    the flare ratio 1.8, C25); uplift 284.70 < 300 as dug5;
//  - inserted angle ([sigma] 215, [tau] 125 MPa for 2351, T_xcJG.txt):
//    sigma = 449.03e3 / (4329.6 - 21.5 x 2 x 14) = 120.46 (compression
//    499.53e3 / 4329.6 = 115.38); tau = 29.73e3 x 1.5 / (160 x 14) = 19.91;
//    principal sqrt(115.38^2 + 3 x 19.91^2) = 120.42;
//    anchors: 499.53e3 / (0.43 x 314.16 x sqrt(28000 x 11.9)) = 6.41 -> 7,
//    Nc = 140 x 314.16 / 1000 = 43.98 kN (T_xcMS.txt grade 235): 499.53 / 11
//    = 45.41 >= Nc, 499.53 / 12 = 41.63 < Nc: 12 anchors, one row (160 mm);
//  - pit radius 588 mm as dug5; scales: H = 4600 > 3500 gives 40, the
//    column 800 (700 < c <= 1000) gives 15; area 4329.6 written as 4330.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/harness.h"

namespace {

const char* kJob = "C:\\TFD\\jobs\\dug6.dat";

std::string tail(const std::string& s, size_t n) { return s.size() < n ? s : s.substr(s.size() - n); }

// The sample job with one piece of text replaced.
std::string make_job(const std::string& root, const std::string& from, const std::string& to) {
    std::string job = h_host(root, kJob);
    std::string text = h_read(job);
    size_t at = text.find(from);
    if (at == std::string::npos) return "";
    text.replace(at, from.size(), to);
    h_write(job, text);
    return text;
}

const char* kCad =
    "TYPE\n 6 1\nDESI\n 335 25 1\n 20\n 5\n 1 50 70\n 40 15\n 588\n"
    "SIZE\n 800 2000 300\n 1000 1700\n 600\n 2000 300\n"
    "XCJG\n 0.1000 0.1000\n 2351 160 14 60 4330 500\n 235 20 12 1\n 20 2 2\n 0 0 0\n"
    "DRAW\n 1 2\n  24.00  27.00\n 8000 8600\n 8000 8600\nEND\n";

TEST(DugInclinedCheckRun, SampleJobPassesWithTheHandValuesAndIsDrawn) {
    std::string root = h_make_root(true);
    ProgRun r = h_run(root, "half_dug_inclined_design", {kJob});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, h_box(kJob, "半掏挖斜柱基础设计计算完成!"));

    std::string report = h_utf8(h_read(h_host(root, "C:\\TFD\\jobs\\dug6.res")));
    std::string expected = h_utf8(
        "\n               半掏挖斜柱基础设计计算书\n"
        "    **************************************************\n"
        "数据文件：C:\\TFD\\jobs\\dug6.dat\n"
        "日期时间：2023-11-14  22:13\t\t版本：V1.2.3\n"
        "\n             －－－－－（拉基础）－－－－－\n"
        "\n--------------------     原始数据     --------------------\n\n"
        "1、基础作用力:\n"
        "   Na =   500.00 kN   Nx =   25.00 kN   Ny =   20.00 kN\n"
        "   Te =   450.00 kN   Tx =   20.00 kN   Ty =   15.00 kN\n"
        "   斜插基础作用力坐标变换值:\n"
        "   Na'=   499.53 kN   Nx'=   24.73 kN   Ny'=   29.73 kN\n"
        "   Te'=   449.03 kN   Tx'=   24.73 kN   Ty'=   29.73 kN\n"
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
        "     γf·Te < [T]    (    495.00 kN <     958.74 kN)\n"
        "\n2、地基承载力计算:\n"
        "   Pmin > 0             (   18.45 kPa > 0)\n"
        "   P    < fa/γrf       (  245.09 kPa <   526.15 kPa)\n"
        "   Pmax < 1.2·fa/γrf  (  471.72 kPa <   631.38 kPa)\n"
        "\n--------------------     强度计算     --------------------\n\n"
        "1、主柱正截面承载力计算：\n"
        "   主筋种类：335  主筋直径: 20 mm  箍筋直径: 8 mm\n"
        "   保护层: 50 mm   主筋根数: 16   主筋间距: 170 mm\n"
        "   配筋率: 0.2454% > 0.200%  (其中构造配筋: 2)\n"
        "      (Asx = 1007 mm^2 < 3142mm^2  Nx = 5 )\n"
        "      (Asy = 970 mm^2 < 3142mm^2  Ny = 5 )\n"
        "\n2、底板下压承载力计算：\n"
        "     ( 278.75 kPa <  300.00 kPa)\n"
        "\n3、底板上拔剪切承载力计算:\n"
        "     ( 284.70 kPa <  300.00 kPa)\n"
        "\n---------------------  混凝土及角钢  ---------------------\n\n"
        "1、混凝土等级：C25\n"
        "   基础混凝土体积：   4.670 x 1 =    4.670 m^3\n"
        "\n2、主角钢强度计算:\t   角钢钢种: Q235\n"
        "   正应力: σ= 120.46 MPa < [σ] = 215.00 MPa\n"
        "   剪应力: τ=  19.91 MPa < [τ] = 125.00 MPa\n"
        "   主应力: σ= 120.42 MPa < [σ] = 215.00 MPa\n"
        "\n3、主角钢锚固计算:\n"
        "   锚栓个数: 12    锚栓等级: 235 级  锚栓直径: 20 mm\n"
        "\n-------------------------  结束  -------------------------\n");
    EXPECT_EQ(report, expected);

    std::string cad = h_read(h_host(root, "C:\\TFD\\jobs\\dug6.cad"));
    EXPECT_EQ(cad, kCad);

    // The drawing program of the type reads that file to its end.
    h_write(h_host(root, "C:\\TFD\\program\\T_Name.txt"), "C:\\TFD\\jobs\\dug6.cad\n");
    ProgRun d = h_run(root, "half_dug_inclined_drawing");
    EXPECT_EQ(d.exit_code, 0) << d.err;
    EXPECT_EQ(d.err.find(h_utf8("有误")), std::string::npos) << d.err;
    EXPECT_TRUE(h_exists(h_host(root, "C:\\TFD\\jobs\\dug6.dxf")));
    h_cleanup(root);
}

// A job coded 60 is designed as type 6 and written with TYPE 6.
TEST(DugInclinedCheckRun, JobCoded60IsDesignedAsType6) {
    std::string root = h_make_root(true);
    ASSERT_FALSE(make_job(root, "6 1 1", "60 1 1").empty());
    ProgRun r = h_run(root, "half_dug_inclined_design", {kJob});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(h_read(h_host(root, "C:\\TFD\\jobs\\dug6.cad")), kCad);
    h_cleanup(root);
}

// Slopes 0.0005 and 0.08: both come from the leg widths at two levels,
// (1400 - 1000) / 2 / 2000 = 0.1 and (1200 - 1000) / 2 / 2000 = 0.05.
TEST(DugInclinedCheckRun, SlopeBelowTheLimitReplacesBothSlopes) {
    std::string root = h_make_root(true);
    ASSERT_FALSE(make_job(root, "\n0.1 0.1\n", "\n0.0005 0.08\n").empty());
    ProgRun r = h_run(root, "half_dug_inclined_design", {kJob});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    std::string cad = h_read(h_host(root, "C:\\TFD\\jobs\\dug6.cad"));
    EXPECT_NE(cad.find("XCJG\n 0.1000 0.0500\n"), std::string::npos) << cad;
    h_cleanup(root);
}

// An inserted angle of 1500 mm^2: sigma = 449.03e3 / (1500 - 602) = 500 MPa
// > 215 MPa.  The checks before it have written their blocks; the run ends
// without the closing sections and without a drawing data file.
TEST(DugInclinedCheckRun, OverstressedAngleEndsTheRun) {
    std::string root = h_make_root(true);
    ASSERT_FALSE(make_job(root, "160 14 60 4329.6", "160 14 60 1500").empty());
    ProgRun r = h_run(root, "half_dug_inclined_design", {kJob});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box("铁塔基础优化设计程序", "正应力：σ > [σ] 不满足!（插入角钢面积太小）"));
    std::string report = h_utf8(h_read(h_host(root, "C:\\TFD\\jobs\\dug6.res")));
    std::string block = h_utf8("\n3、底板上拔剪切承载力计算:\n     ( 284.70 kPa <  300.00 kPa)\n");
    EXPECT_EQ(tail(report, block.size()), block) << report;
    EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\jobs\\dug6.cad")));
    h_cleanup(root);
}

// The straight column's horizontal forces (Nx 20, Ny 15): the lean's moment
// 325.27 less 25 x 4.6 = 115 leaves M = 210.27 kN m, Pmin = 245.09 - 267.72
// < 0; e = 210.27 / (1.2 x 269.97 + 500) = 0.25519 m, B/2 - e = 0.63103 m,
// Pmax = 0.35 x 823.96 / 0.63103^2 = 724.22 kPa > 631.38 kPa.
TEST(DugInclinedCheckRun, LeanOfTheColumnOverloadsTheBaseEdge) {
    std::string root = h_make_root(true);
    ASSERT_FALSE(make_job(root, "500.0 25.0 20.0", "500.0 20.0 15.0").empty());
    ProgRun r = h_run(root, "half_dug_inclined_design", {kJob});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box("铁塔基础设计程序", "地基承载力(Pmax > 1.2*R)计算不满足!"));
    std::string report = h_utf8(h_read(h_host(root, "C:\\TFD\\jobs\\dug6.res")));
    std::string block = h_utf8(
        "   Pmin < 0             (  -22.64 kPa < 0)\n"
        "   P    < fa/γrf       (  245.09 kPa <   526.15 kPa)\n"
        "   Pmax > 1.2·fa/γrf  (  724.22 kPa >   631.38 kPa)\n"
        "\n\n\t\t非正常结束！\n\n"
        "\n");  // the bearing block's closing line end
    EXPECT_EQ(tail(report, block.size()), block) << report;
    EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\jobs\\dug6.cad")));
    h_cleanup(root);
}

struct Refusal {
    const char* line2;  // replaces "6 1 1"
    const char* text;   // GBK
};

class DugInclinedRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(DugInclinedRefusal, EndsBeforeAnyFileIsWritten) {
    std::string root = h_make_root(true);
    ASSERT_FALSE(make_job(root, "6 1 1", GetParam().line2).empty());
    ProgRun r = h_run(root, "half_dug_inclined_design", {kJob});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box("铁塔基础优化设计程序", GetParam().text));
    EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\jobs\\dug6.res")));
    EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\jobs\\dug6.cad")));
    h_cleanup(root);
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, DugInclinedRefusal,
    testing::Values(
        Refusal{"5 1 1", "数据文件类型不是半掏挖斜柱基础！"},
        Refusal{"3 1 1", "数据文件类型不是半掏挖斜柱基础！"},
        Refusal{"6 2 1", "设计计算数据文件C:\\TFD\\jobs\\dug6.dat中计算类型2有误(应为0或1)!"}));

// A grade that the strength table does not hold is refused naming the
// table, before the report is begun.
struct MissingGrade {
    const char* from;
    const char* to;
    const char* text;  // GBK
};

class DugInclinedMissingGrade : public testing::TestWithParam<MissingGrade> {};

TEST_P(DugInclinedMissingGrade, IsRefusedNamingTheTable) {
    std::string root = h_make_root(true);
    ASSERT_FALSE(make_job(root, GetParam().from, GetParam().to).empty());
    ProgRun r = h_run(root, "half_dug_inclined_design", {kJob});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box("基础设计程序", GetParam().text));
    EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\jobs\\dug6.res")));
    h_cleanup(root);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, DugInclinedMissingGrade,
    testing::Values(MissingGrade{"2351 235 0 20", "2354 235 0 20",
                                 "数据文件(T_xcJG.txt)中没有插入角钢钢种2354的强度设计值!"},
                    MissingGrade{"2351 235 0 20", "2351 45 0 20",
                                 "数据文件(T_xcMS.txt)中没有锚栓等级45的强度设计值!"}));

// A job cut short inside its inserted-angle block is reported, not computed on.
TEST(DugInclinedCheckRun, TruncatedJobIsReported) {
    std::string root = h_make_root(true);
    std::string job = h_host(root, kJob);
    std::string text = h_read(job);
    h_write(job, text.substr(0, text.find("20 2 2 500")));
    ProgRun r = h_run(root, "half_dug_inclined_design", {kJob});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box("铁塔基础优化设计程序",
                           "设计计算数据文件C:\\TFD\\jobs\\dug6.dat有误或不完整!"));
    h_cleanup(root);
}

}  // namespace
