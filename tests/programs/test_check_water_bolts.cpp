// Whole program: check runs (CalcMode 1) of slab_inclined_bolt_design on the
// sample job slab32.dat with groundwater, a weak underlying layer and the
// anchor bolts chosen by the program, and the failing paths of the weak
// layer and of a given bolt diameter.
//
// The job is slab32.dat with the soil block changed to groundwater (flag 1,
// buoyant weight 10 kN/m^3, high level 1.5 m, low level 2.5 m) and a weak
// layer (flag 1, depth 4.5 m, 120 kPa, spread angle 23 deg), and with 6
// bolts of diameter 0 (chosen) instead of 4 x M36.  Everything else is the
// sample's (see test_check_runs.cpp, jobs slab30 and slab32, for the sizes
// and tables): B = 3.6, H = 3.6, D = 3.4, ht = 3.0 m; column 0.8 m, section 0.64 x 1.01 =
// 0.6464 m^2; B1 = 2.2 m; Vc = 8.92992, Vt = 70.93744, V0 = 3.61664 m^3;
// gamma_s 16, tan 22 deg = 0.404026; reinforced concrete 24 / 14 (T_B505).
// Worked by hand from the formulas:
//  1 Uplift (gamma_e 1.0, x = 0.0432): the water table 1.5 m below ground
//    lies 1.5 m above the top of the bottom plate.  Soil below water =
//    frustum of 1.5 m over the base: Bw = 3.6 + 3 x 0.404026 = 4.812078,
//    1.5/3 (12.96 + Bw^2 + 3.6 Bw) = 26.719792; concrete below water (1.9 m
//    submerged): 3.6^2 x 0.4 + 2.2^2 x 0.4 + 0.6464 x (2.8 - 0.2 - 1.5) =
//    7.83104, above 1.09888; buried concrete below water 2.2^2 x 0.4 +
//    0.71104 = 2.64704, above 3.61664 - 2.64704 = 0.9696.
//    R = (70.937438 - 26.719792 - 0.9696) x 16 + (26.719792 - 2.64704) x 10
//      + 1.09888 x 24 + 7.83104 x 14 = 932.696260 + 136.00768 = 1068.70 kN.
//  2 Bearing: P, Pmax, Pmin as without water (Gc and Gs are not split):
//    138.66 / 145.05 / 132.27 kPa.  gamma_m = (1.5 x 17 + 1.9 x 10) / 3.4 =
//    13.088235; fa = 180 + 0 + 1.0 x 13.088235 x 2.9 = 217.955882, / 0.75 =
//    290.61, x 1.2 = 348.73 kPa.
//  Weak layer: z = 4.5 below the low water level 2.5, so the layers count
//    down to 2.5: gamma_z = (1.2 x 17 + 1.3 x 18.5 + 10 x 2.0) / 4.5 =
//    14.322222; fa_z = 120 + 13.088235 x 4.0 = 172.352941, / 0.75 = 229.80;
//    z - D = 1.1 > B/4 = 0.9: spread 3.6 + 2.2 tan 23 deg = 4.533845;
//    Pz = (138.661593 - 3.4 x 14.322222) x 12.96 / 4.533845^2 = 56.721843,
//    Pcz = 4.5 x 14.322222 = 64.45: 121.17 kPa.
//  3 Uplift overturning: Ms as without water, 1771.18; Mr = 1068.703940 x
//    1.2 x 2.5452 = 3264.08 kNm.
//  4 Compression overturning: Ms 0; prism soil 35.26336, below water
//    12.96 x 1.9 - 7.83104 = 16.79296, above 18.4704: Mr = (136.00768 +
//    167.9296 + 18.4704 x 17) x 1.2 x 2.5452 = 1887.32 kNm.
//  Bolts: Ar = 615000 / (190 x 6) = 539.47 mm^2; the first T_Bolt.txt row
//    with at least that area is M30 (561 mm^2, third value 180).
// The strength checks do not depend on the water and pass as in the sample.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/harness.h"

namespace {

const char* const kJob = "C:\\TFD\\jobs\\slab32.dat";

// The sample job with groundwater, a weak layer of bearing capacity weak_fa
// and the given bolt block.
std::string make_job(const std::string& root, const std::string& weak_fa,
                     const std::string& bolts) {
    std::string path = h_host(root, kJob);
    std::string text = h_read(path);
    const std::string soil = "17.0 18.5\n0 0 0\n0 0\n9.5 0 0\n0 0 0\n";
    size_t at = text.find(soil);
    EXPECT_NE(at, std::string::npos);
    if (at == std::string::npos) return "";
    text.replace(at, soil.size(),
                 "17.0 18.5\n0 1 1\n0 0\n10 1.5 2.5\n4.5 " + weak_fa + " 23\n");
    const std::string bolt = "BOLT\n35 4 36\n";
    at = text.find(bolt);
    EXPECT_NE(at, std::string::npos);
    if (at == std::string::npos) return "";
    text.replace(at, bolt.size(), "BOLT\n" + bolts + "\n");
    h_write(path, text);
    return path;
}

std::string report_of(const std::string& root) {
    return h_utf8(h_read(h_host(root, "C:\\TFD\\jobs\\slab32.res")));
}

// The part of text from the first occurrence of from up to (not including)
// the first occurrence of to after it.
std::string between(const std::string& text, const std::string& from, const std::string& to) {
    size_t a = text.find(from);
    if (a == std::string::npos) return "<" + from + " missing>";
    size_t b = text.find(to, a + from.size());
    if (b == std::string::npos) return "<" + to + " missing>";
    return text.substr(a, b - a);
}

bool ends_with(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

const std::string kStability = h_utf8(
    "--------------------     稳定计算     --------------------\n\n"
    "1、上拔稳定计算：  (水平荷载影响系数γe：1.0000)\n"
    "     γf·Te < [T]    (    676.50 kN <    1068.70 kN)\n"
    "\n"
    "2、地基承载力计算:\n"
    "   Pmin > 0             (  132.27 kPa > 0)\n"
    "   P    < fa/γrf       (  138.66 kPa <   290.61 kPa)\n"
    "   Pmax < 1.2·fa/γrf  (  145.05 kPa <   348.73 kPa)\n"
    "\n"
    "\n"
    "   软弱下卧层地基承载力计算:\n"
    "   Pz+Pcz < fa/γrf  (  121.17 kPa <   229.80 kPa)\n"
    "\n"
    "3、上拔倾覆计算:\n"
    "   γf*Ms < Mr    ( 1771.18 kNm <  3264.08 kNm)\n"
    "\n"
    "4、下压倾覆计算:\n"
    "   γf*Ms < Mr    (    0.00 kNm <  1887.32 kNm)\n"
    "\n");

TEST(CheckWaterBolts, GroundwaterWeakLayerAndChosenBolts) {
    std::string root = h_make_root(true);
    ASSERT_FALSE(make_job(root, "120", "35 6 0").empty());
    ProgRun r = h_run(root, "slab_inclined_bolt_design", {kJob});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, h_box("C:\\TFD\\jobs\\slab32.dat", "板式斜柱(地拴)基础设计计算完成!"));

    std::string report = report_of(root);
    EXPECT_EQ(between(report, h_utf8("--------------------     稳定计算"),
                      h_utf8("--------------------     强度计算")),
              kStability);
    // Vc = 8.930 m^3, one foundation; the chosen bolt row.
    EXPECT_EQ(between(report, h_utf8("---------------------  混凝土及地栓"),
                      h_utf8("-------------------------  结束")),
              h_utf8("---------------------  混凝土及地栓  ---------------------\n\n"
                     "1、混凝土等级：C25\n"
                     "   基础混凝土体积：   8.930 x 1 =    8.930 m^3\n"
                     "\n"
                     "2、地脚螺栓等级：35 \t地脚螺栓直径：30 mm\n"
                     "    （所选地栓面积＝561 mm^2 > 计算地栓面积＝539 mm^2）\n"
                     "   地脚螺栓数量：6 x 1 = 6\n"
                     "\n"));
    // The drawing data file carries the chosen diameter and its third value.
    std::string cad = h_read(h_host(root, "C:\\TFD\\jobs\\slab32.cad"));
    EXPECT_NE(cad.find("BOLT\n 35 1\n 6 30 180\n 0.1000 0.1000\n"), std::string::npos) << cad;
    h_cleanup(root);
}

TEST(CheckWaterBolts, WeakLayerFailureEndsTheRunAfterItsBlock) {
    // Weak layer of 20 kPa: fa_z = 20 + 52.352941 = 72.352941, / 0.75 =
    // 96.47 kPa < 121.17 kPa.
    std::string root = h_make_root(true);
    ASSERT_FALSE(make_job(root, "20", "35 6 0").empty());
    ProgRun r = h_run(root, "slab_inclined_bolt_design", {kJob});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(ends_with(r.err, h_box("铁塔基础设计程序", "Pz+Pcz > R 不满足!"))) << r.err;
    std::string report = report_of(root);
    EXPECT_TRUE(ends_with(report, h_utf8("   Pmax < 1.2·fa/γrf  (  145.05 kPa <   348.73 kPa)\n"
                                         "\n"
                                         "\n"
                                         "   软弱下卧层地基承载力计算:\n"
                                         "   Pz+Pcz > fa/γrf  (  121.17 kPa >    96.47 kPa)\n"
                                         "\n\n\t\t非正常结束！\n\n"
                                         "\n")))
        << report;
    EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\jobs\\slab32.cad")));
    h_cleanup(root);
}

// A given bolt diameter: M30 with 6 bolts is enough (561 >= 539.47 mm^2);
// with 4 bolts Ar = 615000 / 760 = 809.21 mm^2 is not, and M31 is no row of
// T_Bolt.txt.  A failing bolt check writes no lines: the report ends with
// the step-tension block (values of the sample, tests/data/expected/
// slab32.res).
struct GivenBoltCase {
    const char* bolts;
    const char* message;  // nullptr: the run passes
};

class GivenBolt : public testing::TestWithParam<GivenBoltCase> {};

TEST_P(GivenBolt, IsCheckedAgainstTheTable) {
    const GivenBoltCase& c = GetParam();
    std::string root = h_make_root(true);
    ASSERT_FALSE(make_job(root, "120", c.bolts).empty());
    ProgRun r = h_run(root, "slab_inclined_bolt_design", {kJob});
    std::string report = report_of(root);
    if (!c.message) {
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_NE(report.find(h_utf8("2、地脚螺栓等级：35 \t输入地栓直径：30 mm\n"
                                     "    （输入地栓面积＝561 mm^2 > 计算地栓面积＝539 mm^2）\n")),
                  std::string::npos)
            << report;
    } else {
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_TRUE(ends_with(r.err, h_box("基础计算程序", c.message))) << r.err;
        EXPECT_TRUE(ends_with(report, h_utf8("     2-2 Te/Ah+Ms/γ1/Wo < 0.59ft     (  95.08 kPa <  "
                                             "749.30 kPa)\n")))
            << report;
        EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\jobs\\slab32.cad")));
    }
    h_cleanup(root);
}

INSTANTIATE_TEST_SUITE_P(Bolts, GivenBolt,
                         testing::Values(GivenBoltCase{"35 6 30", nullptr},
                                         GivenBoltCase{"35 4 30", "输入的地脚螺栓规格不满足!"},
                                         GivenBoltCase{"35 4 31", "地脚螺栓无此规格，重新输入!"}));

}  // namespace
