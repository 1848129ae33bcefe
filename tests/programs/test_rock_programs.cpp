// Whole program: check runs (calc mode 1) of the three rock design programs
// on the sample jobs rock7.dat, rock71.dat and rock72.dat; the report and
// the drawing data file are compared byte for byte, the drawing program of
// the same type then draws from that file; failing checks and refused jobs
// end with their message and exit code 1.
//
// Where the expected numbers come from (worked by hand from the job, the
// sample tables and the regulation's formulas; pi = 3.14159265358927):
// Tables: T_B5017 code 1: gamma_f 1.10; T_B5019 C25 ft 1.27, C30 fc 14.3,
//   ft 1.43; T_B5021 335: fy 300; T_B505 plain concrete 23 kN/m^3;
//   T_B5023 grade 35: 190 N/mm^2; T_Bolt: M24 353 mm^2, spacing 140.
// All three jobs: Te 250 kN (Tx = Ty = 25), 4 bolts of grade 35 chosen by
//   the program: required area 250000 / (190 x 4) = 328.95 mm^2 -> M24
//   (353 mm^2, first row reaching it); tau_a 2000, tau_b 500, tau_s 40 kPa;
//   gamma_f Te = 275 kN.
// rock7 (d 0.8, Db 1.28, hb 1.6, e 0.2, t 0.05 m, round top):
//   slope 0.24 / 1.6 = 0.15; La = 1.0 x 0.16 x 190 / 1.27 x 24 = 574.49;
//   L = sqrt(0.24^2 + 1.6^2) = 1.61790; rock bond pi x 1.04 x L x 500 =
//   2643.05; At = pi 0.64 / 4 = 0.50265; V = pi 1.6 (1.6384 + 0.64 +
//   1.024) / 12 + 0.50265 x 0.2 = 1.48384 (x 4 = 5.935); outer extent
//   0.64 + 1.6 = 2.24 m; protective ring (pi 2.24^2 - At) x 0.05 = 0.76303
//   (x 4 = 3.052); shear pi 1.6 x 40 x 2.88 + 23 x 1.48384 = 613.19;
//   scales: 1800 mm <= 2000 -> 20, top 800 > 700 -> 15.
// rock71 (d 1.0, Db 1.6, hb 2.0, e 0.5, t 0.05, square top, C30, 335 bars
//   of 16 mm, cover 50): La = 0.16 x 190 / 1.43 x 24 = 510.21; rock bond
//   pi 1.3 x sqrt(0.09 + 4) x 500 = 4129.76; V = pi 2 x 5.16 / 12 + 1 x
//   0.5 = 3.20177 (12.807); extent 2.8; ring (pi 2.8^2 - 1) x 0.10 =
//   2.36301 (9.452); shear pi 2 x 40 x 3.6 + 23 x 3.20177 = 978.42;
//   column: H = 35.355, M = H x 0.55, e0 = 0.077782 <= rs / 2 = 0.221
//   (rs = 0.5 - 0.05 - 0.008): As = 1.1 x 250 / 300 x 1000 x (2 e0 / rs + 1)
//   = 1239.29; 7 bars -> at least 8; rho 8 x 201.06 / 785398 = 0.2048 % <
//   rho_min = max(0.2 + 1000 x 0.00026471, 0.45 x 1.43 / 300 x 100) =
//   0.4647 %: 11 bars added (19 x 201.06 x 100 / 785398 = 0.4864 %);
//   As_prov = 3820.18; s = pi (1.0 - 2 x 0.058) x 1000 / 18 = 154.29;
//   stirrup 8 (d >= 800 mm); scales 2500 mm -> 25, 1000 mm -> 15.
// rock72 (rock class 2, hole 60 mm, bolt spacing 200 mm): lo = 24 x 35 =
//   840 mm; per bolt 275 / 4 = 68.75 kN; bolt bond pi 0.024 x 0.84 x 2000 =
//   126.67; hole 48..72 mm: 60 accepted; rock bond pi 0.06 x 0.84 x 500 =
//   79.17 (first try); single anchor pi 0.84 x 40 x 0.90 = 95.00 (first
//   try); group a = 0.06 + 1.4142 x 0.2 = 0.34284, from 0.9 m: 140.56,
//   168.75, 199.44, 232.65, 268.37, then 1.4 m: pi 1.4 x 40 x 1.74284 =
//   306.62 >= 275: hole depth 1400 mm.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/programs/test_drawing_support.h"
#include "tests/support/harness.h"

namespace {

using namespace drawing_test;

const char* const CAPTION = "铁塔基础优化设计程序";
const char* const CHECK_CAPTION = "铁塔基础设计程序";

std::string head(const char* title, const char* job) {
    return std::string("\n              ") + title +
           "\n    **************************************************\n"
           "数据文件：C:\\TFD\\jobs\\" + job +
           ".dat\n日期时间：2023-11-14  22:13\t\t版本：V1.2.3\n";
}

const std::string INPUT =
    "\n             －－－－－（拉基础）－－－－－\n"
    "\n--------------------     原始数据     --------------------\n\n"
    "1、基础作用力:\n"
    "   Na =   300.00 kN   Nx =   30.00 kN   Ny =   30.00 kN\n"
    "   Te =   250.00 kN   Tx =   25.00 kN   Ty =   25.00 kN\n"
    "\n2、地质参数:\n"
    "   钢筋与砂浆或细石砼间的粘结强度 = 2000 kPa\n"
    "   砂浆或细石砼与岩石间的粘结强度 = 500 kPa\n"
    "   岩石等代极限剪切强度 =  40 kPa\n"
    "\n3、其它:\n"
    "   计算类型: 校验计算\n"
    "   基础附加分项系数：1（γf =  1.1）\n";

const std::string BOLT_LINES =
    "\n--------------------     强度计算     --------------------\n\n"
    "1、地脚螺栓选取：\n"
    "     地栓种类：35号   计算地栓直径：24 mm  地栓数量：4\n";

const std::string END = "\n-------------------------  结束  -------------------------\n";

const std::string SIZES7 =
    "\n\n--------------------     基础尺寸     --------------------\n\n"
    "   基础高度:   1800 mm       基础埋深:   1600 mm\n"
    "   基顶直径:    800 mm       基底直径:   1280 mm\n"
    "   主柱露头:    200 mm       防护层厚:     50 mm\n"
    "   正面根开:   6130 mm       侧面根开:   6130 mm\n";

const std::string STRENGTH7 =
    BOLT_LINES +
    "2、地脚螺栓锚固长度：\n"
    "     La = 574 mm    (主柱不配筋时，地脚螺栓伸入底部)\n"
    "3、岩石粘结强度：\n"
    "     γfT1 <= π*D*ho*τb    ( 275.00 kN < 2643.05 kN )\n";

const std::string RES7 =
    head("岩石嵌固基础设计计算书", "rock7") + INPUT + SIZES7 + STRENGTH7 +
    "4、岩石抗剪强度：\n"
    "     γfTe <= π*ho*τs*(D+ho)+Qf ( 275.00 kN < 613.19 kN )\n"
    "\n---------------------  混凝土及防护层  ---------------------\n\n"
    "1、混凝土标号：    C25\n"
    "     基础混凝土：   1.484 x 4 =    5.935 m^3\n"
    "2、防护层体积：     0.763 x 4 =    3.052 m^3\n" + END;

const std::string DRAW2 = "DRAW\n 0 2\n  27.00  30.00\n 6130 6760\n 6130 6760\nEND\n";

const std::string CAD7 =
    "TYPE\n 7 1\nDESI\n 25 1\n 4 50 50\n 20 15\n 2240\nSIZE\n 800  1280\n 200  1600\n"
    "BOLT\n 35 0\n 4 24 140\n" + DRAW2;

const std::string RES71 =
    head("岩石嵌固_高柱基础设计计算书", "rock71") + INPUT +
    "\n\n--------------------     基础尺寸     --------------------\n\n"
    "   基础高度:   2500 mm       基础埋深:   2000 mm\n"
    "   基顶直径:   1000 mm       基底直径:   1600 mm\n"
    "   主柱露头:    500 mm       防护层厚:     50 mm\n"
    "   正面根开:   6130 mm       侧面根开:   6130 mm\n" +
    BOLT_LINES +
    "2、地脚螺栓锚固长度：\n"
    "     La = 510 mm    (主柱不配筋时，地脚螺栓伸入底部)\n"
    "3、岩石粘结强度：\n"
    "     γfT1 <= π*D*ho*τb    ( 275.00 kN < 4129.76 kN )\n"
    "4、岩石抗剪强度：\n"
    "     γfTe <= π*ho*τs*(D+ho)+Qf ( 275.00 kN < 978.42 kN )\n"
    "\n5、主柱正截面承载力计算：\n"
    "   保护层: 50 mm  主筋直径: 16 mm  箍筋直径: 8 mm\n"
    "   主筋根数: 19   主筋间距: 154 mm  配筋率: 0.486% > 0.465%\n"
    "      (As = 1239 mm^2 < 3820mm^2  N = 19 )\n"
    "\n---------------------  混凝土及防护层  ---------------------\n\n"
    "1、混凝土标号：    C30\n"
    "     基础混凝土：   3.202 x 4 =   12.807 m^3\n"
    "2、防护层体积：     2.363 x 4 =    9.452 m^3\n" + END;

// The column-shape code 0 (square for the design) is carried unchanged.
const std::string CAD71 =
    "TYPE\n 71 1\nDESI\n 30 0\n 335 16 19 50\n 4 50 50\n 25 15\n 2800\nSIZE\n 1000  1600\n"
    " 500  2000\nBOLT\n 35 0\n 4 24 140\n" + DRAW2;

const std::string RES72 =
    head("岩石直锚基础设计计算书", "rock72") + INPUT + BOLT_LINES +
    "2、地脚螺栓粘结强度：\n"
    "     γfT1 <= π*d*lo*τa    ( 68.75 kN < 126.67 kN )\n"
    "3、岩石粘结强度：\n"
    "     γfT1 <= π*D*ho*τb    ( 68.75 kN < 79.17 kN )\n"
    "4、岩石抗剪强度：\n"
    "   单根锚桩：\n"
    "     γfT1 <= π*ho*τs*(D+ho) ( 68.75 kN < 95.00 kN )\n"
    "   群锚桩：\n"
    "     γfTe <= π*ho*τs*(a+ho) ( 275.00 kN < 306.62 kN )\n"
    "\n---------------------  混凝土及防护层  ---------------------\n\n"
    "1、锚孔直径:    60 mm 锚孔深度:  1400 mm 地栓间距:   200 mm\n\n"
    "   岩石分化程度：中等分化岩石。\n"
    "\n2、混凝土标号：C25\n"
    "\n3、混凝土体积：   0.432 x 4 =    1.728 m^3\n" + END;

// Sizes all 0 in the job: scales 20 and 10, outer extent 0.
const std::string CAD72 =
    "TYPE\n 72 1\nDESI\n 25 1\n 60 1400 600\n 4 0 50\n 20 10\n 0\nSIZE\n 0  0\n 0  0\n"
    "BOLT\n 35 0\n 4 24 140\nDRAW\n 0 1\n  27.00\n 6130\n 6130\nEND\n";

struct RockRun {
    const char* job;
    const char* design;
    const char* box;
    std::string res, cad;
    const char* drawing;
    std::string summary;
};
void PrintTo(const RockRun& c, std::ostream* os) { *os << c.job; }

class RockProgram : public testing::Test {
protected:
    std::string root;
    void SetUp() override {
        root = h_make_root(true);
        ASSERT_FALSE(root.empty());
    }
    void TearDown() override { h_cleanup(root); }
    std::string win(const char* job, const char* ext) const {
        return std::string("C:\\TFD\\jobs\\") + job + ext;
    }
    std::string host(const char* job, const char* ext) const { return h_host(root, win(job, ext)); }
    // Replaces the first occurrence of from in the job file.
    void edit(const char* job, const std::string& from, const std::string& to) {
        std::string text = h_read(host(job, ".dat"));
        size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        h_write(host(job, ".dat"), text);
    }
};

class RockCheckRun : public RockProgram, public testing::WithParamInterface<RockRun> {};

TEST_P(RockCheckRun, ReportAndDrawingDataAsWorkedOutThenDrawn) {
    const RockRun& c = GetParam();
    ProgRun r = h_run(root, c.design, {win(c.job, ".dat")});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, h_box(win(c.job, ".dat"), c.box));
    EXPECT_EQ(h_read(host(c.job, ".res")), c.res);
    const std::string cad = h_read(host(c.job, ".cad"));
    EXPECT_EQ(cad, c.cad);

    // The drawing program of the same type reads that file.
    h_write(h_host(root, "C:\\TFD\\program\\T_Name.txt"), win(c.job, ".cad") + "\n");
    ProgRun d = h_run(root, c.drawing);
    EXPECT_EQ(d.exit_code, 0) << d.err;
    EXPECT_EQ(d.err, h_box(win(c.job, ".cad"), c.summary));
    ASSERT_TRUE(h_exists(host(c.job, ".dxf")));
    ProgRun audit = audit_dxf(host(c.job, ".dxf"));
    EXPECT_EQ(audit.exit_code, 0) << audit.out << audit.err;
    EXPECT_EQ(h_read(host(c.job, ".cad")), cad);
}

INSTANTIATE_TEST_SUITE_P(
    SampleJobs, RockCheckRun,
    testing::Values(
        RockRun{"rock7", "rock_embedded_design", "岩石嵌固基础设计计算完成!", RES7, CAD7,
                "rock_embedded_drawing",
                R"(岩石嵌固直柱：单基材料统计
------------------------
  地脚螺栓(kg): 31.6
  其它钢材(kg): 4.2
  *******************
  基础体积(m3): 1.512
  垫层体积(m3): 0.000
  保 护 帽(m3): 0.022
  防风化层(m3): 3.025
)"},
        // The high column's elevation draws its round stirrups at both ends
        // of the spaces: one more per foundation than the former bill (1.25
        // kg): 94.1 + 1.25.
        RockRun{"rock71", "rock_high_column_design", "岩石嵌固高柱基础设计计算完成!", RES71, CAD71,
                "rock_high_column_drawing",
                R"(岩石嵌固高柱：单基材料统计
------------------------
  地脚螺栓(kg): 16.1
  其它钢材(kg): 95.3
  *******************
  基础体积(m3): 3.095
  垫层体积(m3): 0.000
  保 护 帽(m3): 0.022
  防风化层(m3): 2.385
)"},
        RockRun{"rock72", "rock_anchor_design", "岩石直锚基础设计计算完成!", RES72, CAD72,
                "rock_anchor_drawing",
                R"(岩石直锚直柱：单基材料统计
------------------------
  地脚螺栓(kg): 28.6
  *******************
  基础体积(m3): 0.005
  垫层体积(m3): 0.000
  保 护 帽(m3): 0.022
  防风化层(m3): 0.432
)"}),
    [](const testing::TestParamInfo<RockRun>& info) { return std::string(info.param.job); });

// rock7 with tau_s 10 kPa: shear resistance pi 1.6 x 10 x 2.88 + 23 x
// 1.48384 = 144.76 + 34.13 = 178.89 < 275: the report ends with the shear
// block (relation signs unchanged), no concrete section, no drawing data.
TEST_F(RockProgram, BodyShearFailureEndsAfterItsBlock) {
    edit("rock7", "2000 500 40", "2000 500 10");
    ProgRun r = h_run(root, "rock_embedded_design", {win("rock7", ".dat")});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box(CHECK_CAPTION, "γfTe >πhoτb(D+ho)+Qf不满足（技术规定10.2.4）"));
    std::string expected = head("岩石嵌固基础设计计算书", "rock7") + INPUT + SIZES7 + STRENGTH7 +
                           "4、岩石抗剪强度：\n"
                           "     γfTe <= π*ho*τs*(D+ho)+Qf ( 275.00 kN < 178.89 kN )\n";
    size_t at = expected.find("=  40 kPa");
    ASSERT_NE(at, std::string::npos);
    expected.replace(at, 9, "=  10 kPa");
    EXPECT_EQ(h_read(host("rock7", ".res")), expected);
    EXPECT_FALSE(h_exists(host("rock7", ".cad")));
}

// rock7 buried 2500 mm: slope 0.24 / 2.5 = 0.096 < 1/8.  The report holds
// the input and sizes; no strength block.
TEST_F(RockProgram, SlopeOutsideItsLimitsEndsACheckRun) {
    edit("rock7", "200 1600", "200 2500");
    ProgRun r = h_run(root, "rock_embedded_design", {win("rock7", ".dat")});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box(CHECK_CAPTION, "坡度不满足(1/8--1/6)"));
    const std::string res = h_read(host("rock7", ".res"));
    EXPECT_NE(res.find("基础埋深:   2500 mm"), std::string::npos);
    EXPECT_EQ(res.find("强度计算"), std::string::npos);
    EXPECT_FALSE(h_exists(host("rock7", ".cad")));
}

// rock72 with tau_s 0.66 kPa: the single anchor passes on its 50th try
// (h = 0.84 + 4.9 = 5.74 m: pi 5.74 x 0.66 x 5.80 = 69.03 >= 68.75; at
// 5.64 m 66.66 falls short); the group starts at 5.8 m and its 50th try,
// 10.7 m, gives pi 10.7 x 0.66 x (0.34284 + 10.7) = 245.00 < 275.
TEST_F(RockProgram, AnchorGroupFailureAfterFiftyTries) {
    edit("rock72", "2000 500 40", "2000 500 0.66");
    ProgRun r = h_run(root, "rock_anchor_design", {win("rock72", ".dat")});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box(CHECK_CAPTION, "群锚桩：γfTe >πhoτb(D+ho)不满足（技术规定10.2.4）"));
    const std::string res = h_read(host("rock72", ".res"));
    EXPECT_NE(res.find("     γfT1 <= π*ho*τs*(D+ho) ( 68.75 kN < 69.03 kN )\n"),
              std::string::npos) << h_utf8(res);
    EXPECT_NE(res.find("     γfTe <= π*ho*τs*(a+ho) ( 275.00 kN < 245.00 kN )\n"),
              std::string::npos) << h_utf8(res);
    EXPECT_EQ(res.find("混凝土及防护层"), std::string::npos);
    EXPECT_FALSE(h_exists(host("rock72", ".cad")));
}

// M24 bolts: the hole must lie within 48..72 mm; 47 and 73 end the run.
TEST_F(RockProgram, HoleDiameterOutsideTwoToThreeBoltDiameters) {
    for (const char* dia : {"47", "73"}) {
        std::string text = h_read(h_source_dir() + "/sample/c/TFD/jobs/rock72.dat");
        text.replace(text.find("2 60 200"), 8, std::string("2 ") + dia + " 200");
        h_write(host("rock72", ".dat"), text);
        ProgRun r = h_run(root, "rock_anchor_design", {win("rock72", ".dat")});
        EXPECT_EQ(r.exit_code, 1) << dia;
        EXPECT_EQ(r.err, h_box(CHECK_CAPTION, "锚孔直径不满足(2～3)d（技术规定10.3.5）")) << dia;
    }
    for (const char* dia : {"48", "72"}) {
        std::string text = h_read(h_source_dir() + "/sample/c/TFD/jobs/rock72.dat");
        text.replace(text.find("2 60 200"), 8, std::string("2 ") + dia + " 200");
        h_write(host("rock72", ".dat"), text);
        ProgRun r = h_run(root, "rock_anchor_design", {win("rock72", ".dat")});
        EXPECT_EQ(r.exit_code, 0) << dia << r.err;
    }
}

TEST_F(RockProgram, JobOfAnotherRockTypeIsRefused) {
    struct Case { const char* job; const char* program; };
    for (Case c : {Case{"rock7", "rock_anchor_design"}, Case{"rock72", "rock_embedded_design"},
                   Case{"rock71", "rock_embedded_design"}}) {
        ProgRun r = h_run(root, c.program, {win(c.job, ".dat")});
        EXPECT_EQ(r.exit_code, 1) << c.job;
        EXPECT_EQ(r.err, h_box(CAPTION, "数据文件类型不是岩石嵌固基础！")) << c.job;
        EXPECT_FALSE(h_exists(host(c.job, ".res")));
    }
}

TEST_F(RockProgram, FaultyJobFilesAreReported) {
    const std::string bad = std::string("设计计算数据文件") + "C:\\TFD\\jobs\\rock71.dat" +
                            "有误或不完整!";
    struct Case { std::string from, to, text; };
    const Case cases[] = {
        // Cut off after the bolt grade: nothing is computed on zeros.
        {"4 0\nDRAW", "", bad},
        // A letter where a number stands.
        {"335 16 50", "335 x6 50", bad},
        // More tower-height rows than the table holds.
        {"0 2\n", "0 20\n",
         "设计计算数据文件C:\\TFD\\jobs\\rock71.dat中塔高表行数超过19!"},
    };
    for (const Case& c : cases) {
        std::string text = h_read(h_source_dir() + "/sample/c/TFD/jobs/rock71.dat");
        size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text = c.to.empty() ? text.substr(0, at) : text.replace(at, c.from.size(), c.to);
        h_write(host("rock71", ".dat"), text);
        ProgRun r = h_run(root, "rock_high_column_design", {win("rock71", ".dat")});
        EXPECT_EQ(r.exit_code, 1) << c.from;
        EXPECT_EQ(r.err, h_box(CAPTION, c.text)) << c.from;
    }
}

// Rock class 4 has no anchorage length: the job is refused.
TEST_F(RockProgram, AnchorOfUnknownRockClassIsRefused) {
    edit("rock72", "2 60 200", "4 60 200");
    ProgRun r = h_run(root, "rock_anchor_design", {win("rock72", ".dat")});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box(CHECK_CAPTION, "设计计算数据文件C:\\TFD\\jobs\\rock72.dat中岩石分化程度 = "
                                          "4，应为1、2或3!"));
}

TEST_F(RockProgram, MissingJobFile) {
    ProgRun r = h_run(root, "rock_high_column_design", {win("none", ".dat")});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box(CAPTION, "不能打开设计计算数据文件(*.dat)!"));
}

}  // namespace
