// Whole program: the calculation report's header, input and size sections
// and the drawing data file of a check run of the slab inclined-column
// program, on the sample installation (its tables) with a job of its own.
//
// Where the expected numbers come from:
//  - the job below: loads, soil, materials, sizes, angle, tower heights;
//  - the sample tables: T_B6312.txt class 4 (gamma_s 16 kN/m^3, uplift
//    angle 22 degrees), T_B7220.txt code 2 (eta_b 0, eta_d 1.0),
//    T_B505.txt (reinforced concrete 24 kN/m^3), T_B5017.txt code 1
//    (column 3, gamma_f 1.10), T_Bhc70.txt (70 mm), T_B5019.txt C25
//    (fc 11.9, Ec 28000), T_xcMS.txt grade 235 (shear 140);
//  - SOURCE_DATE_EPOCH 1700000000 = 2023-11-14 22:13:20 UTC;
//  - the loads in the column axes, by hand with fs = ss = 0.1:
//    r = sqrt(1.02), a = b = 0.1 / r = 0.0990148, c = 1 / r = 0.9901475,
//    k = a^2 / (1 + c) = 0.00980392 / 1.9901475 = 0.00492623.
//    Compression, quadrant 0, (v, x, y) = (-820.5, 92.4, 78.6):
//      v' = -a 92.4 - b 78.6 - c 820.5 = -9.14897 - 7.78256 - 812.41605 = -829.34758
//      x' = (1 - k) 92.4 - k 78.6 - a 820.5 = 91.94482 - 0.38720 - 81.24162 = 10.31600
//      y' = -k 92.4 + (1 - k) 78.6 - a 820.5 = -0.45518 + 78.21280 - 81.24162 = -3.48400
//    Uplift, quadrant 3 (nx = ny = -a), (v, x, y) = (615, 86.2, 71.3):
//      v' = a 86.2 + a 71.3 + c 615 = 8.53508 + 7.05975 + 608.94072 = 624.53555
//      x' = (1 - k) 86.2 - k 71.3 - a 615 = 85.77535 - 0.35124 - 60.89410 = 24.53001
//      y' = -k 86.2 + (1 - k) 71.3 - a 615 = -0.42464 + 70.94876 - 60.89410 = 9.63002
//  - geometry: B = 600 + 2 (700 + 500) = 3000 mm, H = 2800 + 400 + 300 =
//    3500 mm, D = H - 200 = 3300 mm; scales: H > 2000 mm gives 25, the
//    600 mm column gives 10;
//  - anchors through the angle: F = Na' = 829.35 kN, stud capacity
//    0.43 x 314.159 x sqrt(28000 x 11.9) = 77977.8 N, n0 = ceil(10.64) = 11;
//    Nc = 140 x 314.159 / 1000 = 43.98 kN; 829.35 / 18 = 46.08 >= Nc,
//    829.35 / 19 = 43.65 < Nc: 19 anchors, one row (160 mm < 180 mm).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/harness.h"

namespace {

const char* const kJob =
    "TYPE\n3 1 1\n"
    "LOAD\n820.5 92.4 78.6\n615.0 86.2 71.3\n"
    "SOIL\n4 2\n180 2\n1.2 3.8\n17.0 18.5\n0 0 0\n0 0\n9.5 0 0\n0 0 0\n"
    "MATERIAL\n1 25\n335 335 335\n22 14 14\n1 50\n8600 9100\n"
    "SIZE\n600 2800 200 2\n700 500\n400 300\n"
    "ANGLE\n2351 235 0 20\n160 14 60 4329.6\n20 3 2 500\n0.1 0.1\n"
    "2000 1400 1000 1200 1000\n150 80 1\n"
    "DRAW\n1 2\n24 27\n8600 9100\n8600 9100\n"
    "END\n";

// Header, input and size sections, written from the line formats.
const char* const kReportFrame =
    "\n                   板式斜柱基础设计计算书\n"
    "    **************************************************\n"
    "数据文件：C:\\TFD\\jobs\\rf3.dat\n"
    "日期时间：2023-11-14  22:13\t\t版本：V1.2.3\n"
    "\n             －－－－－（拉基础）－－－－－\n"
    "\n--------------------     原始数据     --------------------\n\n"
    "1、基础作用力:\n"
    "   Na =   820.50 kN   Nx =   92.40 kN   Ny =   78.60 kN\n"
    "   Te =   615.00 kN   Tx =   86.20 kN   Ty =   71.30 kN\n"
    "   斜插基础作用力坐标变换值:\n"
    "   Na'=   829.35 kN   Nx'=   10.32 kN   Ny'=    3.48 kN\n"
    "   Te'=   624.54 kN   Tx'=   24.53 kN   Ty'=    9.63 kN\n"
    "\n"
    "   正面坡度 = 0.1000  侧面坡度 = 0.1000\n"
    "   插入角钢钢种：Q235   角钢规格：L160x14\n"
    "   钉距：60 mm   截面积：4330 mm^2\n"
    "   插入角钢与塔腿连接螺栓：2排3M20\n"
    "   插入角钢伸出基础顶面长度：500 mm\n"
    "\n"
    "2、地质参数:\n"
    "   土的类别：4（计算重度：16 kN/m^3  计算上拔角：22°）\n"
    "   承载力修正系数：2（宽度修正：0.00 深度修正：1.00 ）\n"
    "   地基基本承载力: 180 kPa\n"
    "   土层数量：2 （土层厚度： 1.20 m  土壤重度：17.00 kN/m^3）\n"
    " （土层厚度： 3.80 m  土壤重度：18.50 kN/m^3）\n"
    "\n"
    "3、地下水及软弱下卧层:\n"
    "   无地下水;\n"
    "   无软弱下卧层;\n"
    "\n"
    "4、其它:\n"
    "   计算类型: 校验计算   钢筋混凝土重度： 24.0 kN/m^3\n"
    "   基础附加分项系数：1（γf =  1.1）\n"
    "\n"
    "\n--------------------     基础尺寸     --------------------\n\n"
    "   基础埋深:   3300 mm       底板宽度:   3000 mm\n"
    "   主柱宽度:    600 mm       主柱高度:   2800 mm\n"
    "   露    头:    200 mm       台 阶 数:      2\n"
    "   台阶[1]宽:   700 mm       台阶[1]高:   400 mm\n"
    "   台阶[2]宽:   500 mm       台阶[2]高:   300 mm\n"
    "   正面根开:   8600 mm       侧面根开:   9100 mm\n";

class ReportFrame : public testing::Test {
protected:
    std::string root;
    void SetUp() override {
        root = h_make_root(true);
        ASSERT_FALSE(root.empty());
        h_write(h_host(root, "C:\\TFD\\jobs\\rf3.dat"), kJob);
    }
    void TearDown() override { h_cleanup(root); }
};

TEST_F(ReportFrame, CheckRunWritesHeaderInputSizesAndDrawingData) {
    ProgRun r = h_run(root, "slab_inclined_design", {"C:\\TFD\\jobs\\rf3.dat"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, h_box("C:\\TFD\\jobs\\rf3.dat", "板式斜柱基础设计计算完成!"));

    const std::string report = h_read(h_host(root, "C:\\TFD\\jobs\\rf3.res"));
    const std::string frame = kReportFrame;
    ASSERT_GE(report.size(), frame.size()) << h_utf8(report);
    EXPECT_EQ(h_utf8(report.substr(0, frame.size())), h_utf8(frame));
    // The check blocks follow the size section; the closing line ends it.
    const std::string next = "\n--------------------     ";
    EXPECT_EQ(report.compare(frame.size(), next.size(), next), 0);
    const std::string closing = "\n-------------------------  结束  -------------------------\n";
    ASSERT_GE(report.size(), closing.size());
    EXPECT_EQ(report.substr(report.size() - closing.size()), closing);
    // The angle block of the closing section carries the anchors.
    EXPECT_NE(report.find("   锚栓个数: 19    锚栓等级: 235 级  锚栓直径: 20 mm\n"),
              std::string::npos);

    // Drawing data file: every line but the bar sizes and counts chosen by
    // the strength checks (DESI lines 2 and 3).
    const std::string cad = h_read(h_host(root, "C:\\TFD\\jobs\\rf3.cad"));
    const std::string head = "TYPE\n 3 1\nDESI\n 335 335 335 25\n";
    EXPECT_EQ(cad.substr(0, head.size()), head) << cad;
    // Elevation scale: the inclined column of 2800 mm with its root-opening
    // leaders needs (2800 + 5)/s <= 77: 40 (36.4 and up).
    const std::string tail =
        " 1 50 70\n"
        " 40 10\n"
        "SIZE\n"
        " 600 2800 200 2\n"
        " 700  500 \n"
        " 400  300 \n"
        "XCJG\n"
        " 0.1000 0.1000\n"
        " 2351 160 14 60 4330 500\n"
        " 235 20 19 1\n"
        " 20 3 2\n"
        " 150 80 1\n"
        "DRAW\n"
        " 1 2\n"
        "  24.00  27.00\n"
        " 8600 9100\n"
        " 8600 9100\n"
        "END\n";
    ASSERT_GE(cad.size(), tail.size()) << cad;
    EXPECT_EQ(cad.substr(cad.size() - tail.size()), tail) << cad;
    // Exactly two bar lines between them.
    std::string middle = cad.substr(head.size(), cad.size() - head.size() - tail.size());
    EXPECT_EQ(std::count(middle.begin(), middle.end(), '\n'), 2) << middle;
}

TEST_F(ReportFrame, ReportThatCannotBeCreatedEndsTheRunWithoutDrawingData) {
    // A folder where the report should be: the file cannot be created.
    ASSERT_EQ(h_shell("mkdir '" + h_host(root, "C:\\TFD\\jobs\\rf3.res") + "'").exit_code, 0);
    ProgRun r = h_run(root, "slab_inclined_design", {"C:\\TFD\\jobs\\rf3.dat"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box("铁塔基础优化设计程序", "不能创建计算书文件(C:\\TFD\\jobs\\rf3.res)!"));
    EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\jobs\\rf3.cad")));
}

TEST_F(ReportFrame, LinkBoltRowCodeOutsideTheListIsReported) {
    std::string job = kJob;
    job.replace(job.find("20 3 2 500"), 10, "20 3 4 500");
    h_write(h_host(root, "C:\\TFD\\jobs\\rf3.dat"), job);
    ProgRun r = h_run(root, "slab_inclined_design", {"C:\\TFD\\jobs\\rf3.dat"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box("铁塔基础优化设计程序",
                           "设计计算数据文件C:\\TFD\\jobs\\rf3.dat中插入角钢与塔腿连接螺栓排数4不对"
                           "(只能是1、2、10或20)!"));
    EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\jobs\\rf3.cad")));
}

}  // namespace
