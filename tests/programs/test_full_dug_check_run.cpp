// Whole program: check runs of the fully excavated design program (type 4)
// on the sample job dug4.dat, an elastic column refused, refused modes and
// zero values; then the drawing program of the same type draws from the
// drawing data file it wrote.  Last, optimisation runs on dug4_opt.dat,
// judged by the rules of the search (grid, bounds, cheapest record).
//
// Where the expected numbers come from (worked out by hand from the job and
// the sample tables; d = 1.0 m, Db = 2.2 m, Z = 0.2 m, m = 20000 kN/m^4):
//  - geometry: H = 4000 + 800 + 300 = 5100 mm (the column is the cylinder),
//    hb = 4900 mm, ht = 4900 - 200 - 300 = 4400 mm, lambda = ht/Db = 2.0;
//    V = pi/4 x 4.0 + pi x 0.8 x (4.84 + 2.2 + 1) / 12 + pi/4 x 4.84 x 0.3
//      = 3.141593 + 1.683894 + 1.140398 = 5.965884 m^3,
//    V0 = V - pi/4 x 0.2 = 5.808805 m^3;
//  - uplift: 18.03/350 < 0.15: gamma_e 1; flare atan(0.6/0.8) = 36.9 deg:
//    k_theta 1; ht >= Db: tangent 0.176, cone 2.2 + 8.8 x 0.176 = 3.75 m
//    < 8 m: kg 1; A1 3.06, A2 0.35 (phi 20, lambda 2); c' = 27 kPa;
//    [T] = 0.4 x 3.06 x 27 x 19.36 + 0.8 x 0.35 x 18 x 85.184 + 23 V
//        = 639.83 + 429.33 + 137.22 = 1206.35 kN; gamma_f Te = 385 kN;
//  - elastic test: b0 = 0.9 x (1.5 + 0.5) = 1.8; EI = 28000e3 x 0.8 x
//    pi/64 = 1099557 kN m^2; alpha_e = (20000 x 1.8 / EI)^0.2 = 0.50468,
//    x 4.0 m = 2.019 <= 2.5;
//  - bearing: b = sqrt(pi 2.2^2/4) = 1.949671; fa = 0.51 x 18 x b +
//    3.06 x 18 x 4.9 + 5.66 x 25 = 429.29, R = 572.39, 1.2 R = 686.86;
//    H = sqrt(15^2 + 10^2) = 18.028, M0 = 0.4 H = 7.211, L = 4.7 m,
//    W = pi 2.2^3 / 32 = 1.045365: phi = 12 (2HL + 3M0) / (m (180 Db W +
//    b0 L^4)) = 8.8722e-5, z = 3.64436 m, Mb = H L + M0 - m phi b0 L^3/12
//    (2z - L) = 20.404 kN m; N = 1.2 ((4.9 x 3.801327 - V0) x 18 + 23 V)
//    + 400 = 841.52 kN, P = N / 3.801327 = 221.38, Mb/W = 19.52:
//    Pmax = 240.89, Pmin = 201.86 kPa;
//  - column bars (uplift loads): L' = 4.0 - 0.4 = 3.6, L = 4.7:
//    M = 26.3035 kN m, e0 = M / 350 = 0.07515 m <= rs/2 = 0.22 m
//    (rs = 0.5 - 0.05 - 0.01): As = 1.1 x 350 / 300 x 1000 x (2 e0/rs + 1)
//    = 1722 mm^2 -> 6 bars of 20, at least 8; rho 0.32% below rho_min =
//    max(0.2 + 1000 x 0.00026471, 0.45 x 1.27 / 300 x 100) = 0.4647%:
//    12 bars, 3770 mm^2, 0.4800%; spacing pi x 880 / 11 = 251 mm;
//    stirrup 8 (d >= 800 mm);
//  - flared part (limit 300 kPa, ratio 1.1/0.6 = 1.83): compression
//    P0 = (400 + 24 x pi/4 x 4.0)/3.801327 = 125.07, Mb/W = 19.52,
//    Pf = 125.07 - 19.52 + 39.04 x 0.5 x 3.2/2.2 = 133.94, P = 139.26;
//    uplift A = pi (4.84 - 1)/4, W = pi (23.4256 - 1)/64/1.1, with M:
//    P = 135.17 kPa;
//  - bolts: 350000 / (190 x 4) = 461 mm^2 -> M30, 561 mm^2, spacing 180;
//  - pit radius d/2 = 500 mm; scales 25 (H > 2000), 15 (d > 700).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace {

const char* kJob = "C:\\TFD\\jobs\\dug4.dat";

TEST(FullDugCheckRun, SampleJobPassesWithTheHandValues) {
    std::string root = h_make_root(true);
    ProgRun r = h_run(root, "full_dug_design", {kJob});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, h_box(kJob, "全掏挖基础设计计算完成!"));

    std::string report = h_utf8(h_read(h_host(root, "C:\\TFD\\jobs\\dug4.res")));
    std::string expected = h_utf8(
        "\n                 全掏挖基础设计计算书\n"
        "    **************************************************\n"
        "数据文件：C:\\TFD\\jobs\\dug4.dat\n"
        "日期时间：2023-11-14  22:13\t\t版本：V1.2.3\n"
        "\n             －－－－－（拉基础）－－－－－\n"
        "\n--------------------     原始数据     --------------------\n\n"
        "1、基础作用力:\n"
        "   Na =   400.00 kN   Nx =   15.00 kN   Ny =   10.00 kN\n"
        "   Te =   350.00 kN   Tx =   15.00 kN   Ty =   10.00 kN\n"
        "\n2、地质参数:\n"
        "   土的类别：2\n"
        "   承载力修正系数：2（宽度修正：0.00 深度修正：1.00 ）\n"
        "   地基基本承载力: 200 kPa  土的内摩阻角: φ= 20°\n"
        "   土壤凝聚力：c = 25 kPa  地基系数: m = 20000 kN/m^4\n"
        "   地基土的实际饱和度：Sr = 0.80\n"
        "   混凝土      重度：23 kN/m^3\n"
        "   钢筋混凝土  重度：24 kN/m^3\n"
        "   土层数量：1 （土层厚度：8 m  土壤重度：18.00 kN/m^3）\n"
        "\n3、地下水及软弱下卧层:\n"
        "   无地下水;\n"
        "   无软弱下卧层;\n"
        "\n4、其它:\n"
        "   计算类型: 校验计算\n"
        "   基础附加分项系数γf：  1.10\n"
        "\n--------------------     基础尺寸     --------------------\n\n"
        "   基础埋深:   4900 mm       主柱露头:    200 mm\n"
        "   主柱直径:   1000 mm       主柱高度:   4000 mm\n"
        "                             圆台高度:    800 mm\n"
        "   底板直径:   2200 mm       底板高度:    300 mm\n"
        "   正面根开:   8000 mm       侧面根开:   8000 mm\n"
        "\n--------------------     稳定计算     --------------------\n\n"
        "1、上拔稳定计算：  (水平荷载影响系数γe：1.0000)\n"
        "     (无因次系数：A1 = 3.0600    A2 = 0.3500)\n"
        "     γf·Te < [T]    (    385.00 kN <    1206.35 kN)\n"
        "\n2、地基承载力计算:\n"
        "   Pmin > 0             (  201.86 kPa > 0)\n"
        "   P    < fa/γrf       (  221.38 kPa <   572.39 kPa)\n"
        "   Pmax < 1.2·fa/γrf  (  240.89 kPa <   686.86 kPa)\n"
        "\n--------------------     强度计算     --------------------\n\n"
        "1、主柱正截面承载力计算：\n"
        "   主筋种类：335    主筋直径：20 mm\n"
        "   箍筋直径：8 mm   保护层：50 mm\n"
        "   主筋根数：12   主筋间距：251 mm   配筋率: 0.4800% >= 0.465%\n"
        "      (As = 1722 mm^2 < 3770mm^2  N = 12 )\n"
        "\n2、底板下压承载力计算：\n"
        "     ( 139.26 kPa <  300.00 kPa)\n"
        "\n3、底板上拔剪切承载力计算:\n"
        "     ( 135.17 kPa <  300.00 kPa)\n"
        "\n---------------------  混凝土及地栓  ---------------------\n\n"
        "1、混凝土等级：C25\n"
        "   基础混凝土体积：   5.966 x 1 =    5.966 m^3\n"
        "\n2、地脚螺栓等级：35 \t地脚螺栓直径：30 mm\n"
        "    （所选地栓面积＝561 mm^2 > 计算地栓面积＝461 mm^2）\n"
        "   地脚螺栓数量：4 x 1 = 4\n"
        "\n-------------------------  结束  -------------------------\n");
    EXPECT_EQ(report, expected);

    // The column is written in place of the cylinder: SIZE line 2 holds two
    // zeros; DESI line 3 carries the bar count of the round column.
    // Elevation scale 40: the 4000 mm column needs (4000 + 200)/s <= 128.
    std::string cad = h_read(h_host(root, "C:\\TFD\\jobs\\dug4.cad"));
    EXPECT_EQ(cad,
              "TYPE\n 4 1\nDESI\n 335 25 0\n 20\n 12\n 1 50 70\n 40 15\n 500\n"
              "SIZE\n 1000 4000 200\n 0 0\n 800\n 2200 300\n"
              "BOLT\n 35 1\n 4 30 180\n"
              "DRAW\n 1 2\n  24.00  27.00\n 8000 8600\n 8000 8600\nEND\n");

    // The drawing program of the type reads that file to its end.
    h_write(h_host(root, "C:\\TFD\\program\\T_Name.txt"), "C:\\TFD\\jobs\\dug4.cad\n");
    ProgRun d = h_run(root, "full_dug_drawing");
    EXPECT_EQ(d.exit_code, 0) << d.err;
    EXPECT_EQ(d.err.find(h_utf8("有误")), std::string::npos) << d.err;
    EXPECT_TRUE(h_exists(h_host(root, "C:\\TFD\\jobs\\dug4.dxf")));
    h_cleanup(root);
}

// m = 100000 kN/m^4: alpha_e = (100000 x 1.8 / 1099557)^0.2 = 0.69636,
// x 4.0 m = 2.785 > 2.5.  The test stops the silent pass, before any report
// or drawing data is written.
TEST(FullDugCheckRun, ElasticColumnIsRefused) {
    std::string root = h_make_root(true);
    ProgRun r = h_run(root, "full_dug_design", {"C:\\TFD\\jobs\\dug4_elastic.dat"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box("铁塔基础优化设计程序", "l*alpha > 2.5（弹性基柱）"));
    EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\jobs\\dug4_elastic.res")));
    EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\jobs\\dug4_elastic.cad")));
    h_cleanup(root);
}

// Te raised to 1200 kN: gamma_f Te = 1320 kN > [T] = 1206.35 kN (the
// resistance does not depend on Te).
TEST(FullDugCheckRun, UpliftFailureEndsTheRun) {
    std::string root = h_make_root(true);
    std::string job = h_host(root, kJob);
    std::string text = h_read(job);
    text.replace(text.find("350.0 15.0 10.0"), 15, "1200.0 15.0 10.0");
    h_write(job, text);
    ProgRun r = h_run(root, "full_dug_design", {kJob});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box("铁塔基础设计程序", "上拔稳定计算不满足!!"));
    EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\jobs\\dug4.cad")));
    h_cleanup(root);
}

struct Refusal {
    const char* from;  // text of the job replaced
    const char* to;
    const char* text;  // GBK
};

class FullDugRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(FullDugRefusal, EndsBeforeAnyFileIsWritten) {
    std::string root = h_make_root(true);
    std::string job = h_host(root, kJob);
    std::string text = h_read(job);
    size_t at = text.find(GetParam().from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(GetParam().from).size(), GetParam().to);
    h_write(job, text);
    ProgRun r = h_run(root, "full_dug_design", {kJob});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box("铁塔基础优化设计程序", GetParam().text));
    EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\jobs\\dug4.res")));
    EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\jobs\\dug4.cad")));
    h_cleanup(root);
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, FullDugRefusal,
    testing::Values(
        Refusal{"4 1 1", "4 2 1",
                "设计计算数据文件C:\\TFD\\jobs\\dug4.dat中计算类型2有误(应为0或1)!"},
        Refusal{"4 1 1", "5 1 1", "数据文件类型不是全掏挖基础！"},
        Refusal{"25 20 20000 200", "25 20 0 200",
                "设计计算数据文件C:\\TFD\\jobs\\dug4.dat中地基系数m = 0，不能为0或负数!"},
        Refusal{"350.0 15.0 10.0", "0 15.0 10.0",
                "设计计算数据文件C:\\TFD\\jobs\\dug4.dat中上拔力Te = 0，不能为0或负数!"},
        Refusal{"1000 4000 200", "0 4000 200",
                "设计计算数据文件C:\\TFD\\jobs\\dug4.dat中主柱直径 = 0，不能为0或负数!"}));

}  // namespace

// ---- Optimisation (CalcMode 0) -------------------------------------------------
//
// dug4_opt.dat is dug4.dat with CalcMode 0; the sample T_OptiTw.txt searches
// column diameters 800 to 1000 mm, frustum heights 300 to 600 mm and burial
// depths 3000 to 4500 mm (its second pair is not used by this foundation).
namespace {

const char* kOptJob = "C:\\TFD\\jobs\\dug4_opt.dat";

struct Candidate {
    double cost, v[11];  // quantities (3), column d, height, e, cylinder d, h,
                         // frustum, base d, plate
};

std::vector<Candidate> candidates(const std::string& text) {
    std::istringstream in(text);
    std::vector<Candidate> out;
    Candidate c;
    while (in >> c.cost) {
        for (double& x : c.v) in >> x;
        if (in) out.push_back(c);
    }
    return out;
}

std::vector<double> cad_numbers(const std::string& cad, const char* section, int count) {
    std::istringstream in(cad.substr(cad.find(section) + std::strlen(section)));
    std::vector<double> v(count);
    for (double& x : v) in >> x;
    return v;
}

bool on_grid(double v, double lo, double hi) {
    double k = (v - lo) / 0.1;
    return v >= lo - 1e-9 && v <= hi + 1e-9 && std::fabs(k - std::round(k)) < 1e-6;
}

}  // namespace

TEST(FullDugOptiRun, ChoosesTheFirstCheapestCandidateOnTheGrid) {
    std::string root = h_make_root(true);
    ProgRun r = h_run(root, "full_dug_design", {kOptJob});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, h_box(kOptJob, "全掏挖基础设计计算完成（优化）!"));

    std::vector<Candidate> c =
        candidates(h_read(h_host(root, "C:\\TFD\\program\\Middle_Result.txt")));
    ASSERT_FALSE(c.empty());
    size_t best = 0;
    for (size_t i = 0; i < c.size(); ++i) {
        const double* v = c[i].v;
        // Column diameter and frustum height on their grids, both bounds
        // included; the cylinder is the column; a 0.1 m plate; the base
        // flares by frustum + plate each side; the depth within its range.
        EXPECT_TRUE(on_grid(v[3], 0.8, 1.0)) << i;
        EXPECT_TRUE(on_grid(v[8], 0.3, 0.6)) << i;
        EXPECT_DOUBLE_EQ(v[6], v[3]);
        EXPECT_DOUBLE_EQ(v[7], v[4]);
        EXPECT_DOUBLE_EQ(v[10], 0.1);
        EXPECT_NEAR(v[9], v[3] + 2 * (v[8] + 0.1), 1e-6) << i;
        const double depth = v[4] + v[8] + v[10] - v[5];
        EXPECT_TRUE(on_grid(depth, 3.0, 4.5)) << i << " " << depth;
        if (c[i].cost < c[best].cost) best = i;
    }
    // The chosen sizes are in the drawing data file and the result file.
    std::string cad = h_read(h_host(root, "C:\\TFD\\jobs\\dug4_opt.cad"));
    std::vector<double> size = cad_numbers(cad, "SIZE\n", 8);
    const double* v = c[best].v;
    EXPECT_EQ(size[0], std::round(v[3] * 1000));
    EXPECT_EQ(size[1], std::round(v[4] * 1000));
    EXPECT_EQ(size[2], std::round(v[5] * 1000));
    EXPECT_EQ(size[3], 0);
    EXPECT_EQ(size[4], 0);
    EXPECT_EQ(size[5], std::round(v[8] * 1000));
    EXPECT_EQ(size[6], std::round(v[9] * 1000));
    EXPECT_EQ(size[7], std::round(v[10] * 1000));
    std::vector<double> res =
        cad_numbers(" " + h_read(h_host(root, "C:\\TFD\\program\\OptiDat_TW.txt")), " ", 3);
    EXPECT_EQ(res[0], size[0]);
    EXPECT_EQ(res[1], size[1]);

    // The second pair of the range file changes nothing.
    std::string cands = h_read(h_host(root, "C:\\TFD\\program\\Middle_Result.txt"));
    h_write(h_host(root, "C:\\TFD\\program\\T_OptiTw.txt"),
            "800 1000\n100 9000\n300 600\n3000 4500\n");
    ProgRun again = h_run(root, "full_dug_design", {kOptJob});
    ASSERT_EQ(again.exit_code, 0) << again.err;
    EXPECT_EQ(h_read(h_host(root, "C:\\TFD\\program\\Middle_Result.txt")), cands);
    EXPECT_EQ(h_read(h_host(root, "C:\\TFD\\jobs\\dug4_opt.cad")), cad);

    // The chosen sizes pass as a check run.
    std::string job = h_read(h_host(root, kOptJob));
    size_t at = job.find("SIZE\n"), end = job.find("BOLT\n");
    char sizes[200];
    std::snprintf(sizes, sizeof sizes, "SIZE\n%.0f %.0f %.0f\n0 0\n%.0f\n%.0f %.0f\n", size[0],
                  size[1], size[2], size[5], size[6], size[7]);
    job = job.substr(0, at) + sizes + job.substr(end);
    job.replace(job.find("4 0 1"), 5, "4 1 1");
    h_write(h_host(root, kOptJob), job);
    ProgRun check = h_run(root, "full_dug_design", {kOptJob});
    EXPECT_EQ(check.exit_code, 0) << check.err;
    h_cleanup(root);
}

// m = 100000 kN/m^4 makes the sample column elastic (2.785 > 2.5, see the
// check run above); an optimisation run does not stop for that.
TEST(FullDugOptiRun, ElasticColumnDoesNotStopTheSearch) {
    std::string root = h_make_root(true);
    std::string job = h_read(h_host(root, "C:\\TFD\\jobs\\dug4_elastic.dat"));
    job.replace(job.find("4 1 1"), 5, "4 0 1");
    h_write(h_host(root, kOptJob), job);
    ProgRun r = h_run(root, "full_dug_design", {kOptJob});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    h_cleanup(root);
}

TEST(FullDugOptiRun, MissingRangeFileEndsTheRun) {
    std::string root = h_make_root(true);
    std::remove(h_host(root, "C:\\TFD\\program\\T_OptiTw.txt").c_str());
    ProgRun r = h_run(root, "full_dug_design", {kOptJob});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box("基础优化设计", "不能打开数据文件(T_OptiTw.txt)!"));
    h_cleanup(root);
}
