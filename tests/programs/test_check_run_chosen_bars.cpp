// Whole program: a check run of the slab straight-column program on a
// three-step foundation whose job leaves every bar diameter to the program
// (column, step and plate diameters 0).  The strength section of the report
// and the bar lines of the drawing data file are compared with texts worked
// out from the formulas of the strength checks and their line formats.
//
// The job is the sample slab2.dat (loads Na 820.5, Nx 92.4, Ny 78.6, Te 615,
// Tx 86.2, Ty 71.3; column 800 x 2800 mm) with the diameters set to 0 and
// three steps of 500 mm outstand, 350, 350 and 400 mm high.  Sample tables:
// C25 ft 1.27 (T_B5019.txt), bars 335 fy 300, xi 0.55 (T_B5021.txt), column
// minimum ratio 0.2 %, plate ratio limit 2.5, plate minimum ratio 0.15 %,
// eccentricity limit 6 (T_Design.txt), bottom cover 70 mm (T_Bhc70.txt), the
// diameter lists 10 12 14 16 18 20 22 25 28 32 (T_Steel.txt, T_Steel_DB.txt).
// Geometry: B1 = 1.8 m, B2 = 2.8 m, B = 3.8 m, H = 3.9 m, H1 = H2 = 0.35 m;
// with more than one step the plate section is b' = B1, b = B2, hp = H2.
//
// Column (h0 = 0.8 - 0.1 - d/1000; ex = 86.2 x 2.8 / 615 = 0.392455,
// ey = 0.324618; provided 2 m a(d), clear spacing (800 - 100 - d)/(m - 1) - d):
//   10 mm m 25 clear 18.75, 12 mm m 18 clear 28.47, 14 mm m 14 clear 38.77:
//   spacing below 50, measure 99999999 (x 1.12);
//   16 mm m 11: 4423.36 x 1.12 = 4954.16; 18 mm m 9: 4580.44 x 1.12 = 5130.09;
//   20 mm m 8: 5026.55 x 1.12 = 5629.74; 22 mm m 7 (no factor): 5321.86;
//   25 mm m 5: 4908.74, the smallest; 28 mm: 6157.52; 32 mm: 6433.98.
//   25 mm in detail: h0 = 0.675, k = 1.562331, As = 1.1 x 1230000 x k / 300 =
//   7046.11, m0 = ceil(14.354) = 15, m = ceil(4.75) = 5; Sx = 4627.18 and
//   Sy = 4899.13 below 2 x 5 x 490.87 = 4908.74; ratio 0.3835 % >= 0.2 %;
//   stirrup 8 mm (d > 22); spacing 675 / 4 = 168.75; 4 (5 - 1) = 16 bars.
// Lower plate layer: r = floor(10 x 1.0/2/0.35)/10 = 1.4, r2 = 1.4, e =
// 3.9 x 92.4 / 820.5 = 0.4392 < 3.8 / 6; A = 7.84, W = 3.658667, M = 360.36:
// p = 203.15 / 6.16 kPa, Mp = 57.215 kNm.  Provided area per diameter (the
// minimum ratio needs 0.0015 x 0.35 x 2.8 m^2 = 1470 mm^2):
//   10: 19 bars 1492.26; 12: 9 + 4 = 13 bars 1470.27 (the smallest);
//   14: 1539.38; 16: 1608.50; 18: 1526.81; 20: 1570.80; 22: 1520.53;
//   25: 3 bars 1472.62 (above 1470.27 by 2.35 mm^2); 28: 1847.26; 32: 1608.50.
//   12 mm: h0 = 0.35 - 0.088 = 0.262, As = 1004.04, nA = 9, 4 more; the
//   spacing (2800 - 112) / 12 = 224 -> 14 bars 206.8 -> 15 bars 192 mm.
// Upper layer (12 mm, the same field): A = 2.8^2 - 0.64 = 7.2, I = (2.8^4 -
// 1.8^4)/12 = 4.247333, W = 3.033810, z = 3.9 - 0.35 = 3.55, M = 306.01:
// p = 186.28 / -15.45 kPa, Mp = 51.88; 7 + 5 bars, 15 after the spacing rule.
// Step layer (hs = 0.7, section B1 x hs, minimum 1890 mm^2, spacing over
// B1): A = 7.2, I = (2.8^4 - 0.64^2)/12 = 5.088, W = 3.634286, z = 3.2,
// M = 275.84: p = 161.32 / 9.52 kPa, Mp = 143.156 kNm; provided areas
// 10: 1963.50, 12: 1922.65, 14: 2001.19, 16: 2010.62, 18: 2035.75,
// 20: 2199.11, 22: 5 bars 1900.66 (the smallest), 25: 1963.50, 28: 2463.01,
// 32: 2412.74.  22 mm: h0 = 0.7 - 0.083 = 0.617, As = 1066.76, nA = 3,
// 2 more; spacing 1678 / 4 = 419.5 ... -> 10 bars 186.4 mm.
// Punching 1-1: h 0.35, at 1.8, b 2.8, h0 = 0.282: R = 0.889 x 2.082 x
// 0.282 x 1000 = 521.95, F = 0.5 x 5.164 x 0.218 x 203.15 = 114.35; 2-2:
// h 0.7, at 0.8, b 2.8, h0 = 0.632: R = 804.57, F = 181.81.  Shear 1-1 (upper
// pressures, w = B2): V 193.51 < R 601.68; 2-2 (step pressures, w = B1):
// V 241.58 < R 866.85.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/harness.h"

namespace {

std::string replace_line(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(CheckRunChosenBars, ThreeStepFoundationWithEveryDiameterChosen) {
    std::string root = h_make_root(true);
    std::string job = h_host(root, "C:\\TFD\\jobs\\slab2.dat");
    std::string text = h_read(job);
    text = replace_line(text, "\n22 14 14\n", "\n0 0 0\n");
    text = replace_line(text, "\n800 2800 200 2\n700 700\n400 400\n",
                        "\n800 2800 200 3\n500 500 500\n350 350 400\n");
    h_write(job, text);

    ProgRun r = h_run(root, "slab_column_design", {"C:\\TFD\\jobs\\slab2.dat"});
    EXPECT_EQ(r.exit_code, 0) << r.err;

    // The report and the literals below are both GBK.
    std::string report = h_read(h_host(root, "C:\\TFD\\jobs\\slab2.res"));
    const std::string strength =
        "--------------------     强度计算     --------------------\n"
        "\n"
        "1、主柱正截面承载力计算：\n"
        "   主筋种类：335  主筋直径: 25 mm  箍筋直径: 8 mm\n"
        "   保护层: 50 mm   主筋根数: 16   主筋间距: 169 mm\n"
        "   配筋率: 0.3835% >= 0.200%\n"
        "      (Asx = 4627 mm^2 < 4909mm^2  Nx = 5 )\n"
        "      (Asy = 4899 mm^2 < 4909mm^2  Ny = 5 )\n"
        "\n"
        "2、柔性基础底板抗弯强度计算:\n"
        "   底板主筋种类：335   保护层：50 mm   底板下层保护层：70 mm\n"
        "   底板下层配筋直径: 12 mm  根数: 15 (其中构造配筋: 4)\n"
        "      配筋率: 0.1500% > 0.150%\t 钢筋间距: 192 mm\n"
        "      (Pmax = 203.15 kPa \t  Pmin = 6.16 kPa)\n"
        "      (M = 57.21 kNm \t  As = 1004 mm^2 < 1470 mm^2)\n"
        "\n"
        "   底板上层配筋直径: 12 mm  根数: 15 (其中构造配筋: 5)\n"
        "      配筋率: 0.1500% > 0.150%\t 钢筋间距: 192 mm\n"
        "      (Pmax = 186.28 kPa \t  Pmin = -15.45 kPa)\n"
        "      (M = 51.88 kNm \t  As = 846 mm^2 < 1470 mm^2)\n"
        "\n"
        "   台阶主筋种类：335\n"
        "   台阶上层配筋直径: 22 mm  根数: 10 (其中构造配筋: 2)\n"
        "      配筋率: 0.1508% > 0.150%\t 钢筋间距: 186 mm\n"
        "      (Pmax = 161.32 kPa \t  Pmin = 9.52 kPa)\n"
        "      (M = 143.16 kNm \t  As = 1067 mm^2 < 1901 mm^2)\n"
        "\n"
        "3、底板冲切计算:\n"
        "     1-1 F1 < 0.7BFtAmHo  (114.35 kN < 521.95 kN)\n"
        "     2-2 F2 < 0.7BFtAmHo  (181.81 kN < 804.57 kN)\n"
        "\n"
        "4、底板抗剪计算:\n"
        "     1-1 V1 < 0.6BoHoFt  (193.51 kN < 601.68 kN)\n"
        "     2-2 V2 < 0.6BoHoFt  (241.58 kN < 866.85 kN)\n"
        "\n"
        "5、";
    size_t at = report.find(strength.substr(0, 40));
    ASSERT_NE(at, std::string::npos) << h_utf8(report);
    EXPECT_EQ(h_utf8(report.substr(at, strength.size())), h_utf8(strength));

    // The chosen diameters and the bar counts of the last pass go to DESI:
    // column 25, step 22, plate top and bottom 12 mm; 5 bars per side, 10
    // step bars, 15 top and 15 bottom plate bars.
    std::string cad = h_read(h_host(root, "C:\\TFD\\jobs\\slab2.cad"));
    EXPECT_NE(cad.find("DESI\n 335 335 335 25\n 25 22 12 12\n 5 10 15 15\n 1 50 70\n"),
              std::string::npos)
        << cad;
    h_cleanup(root);
}

}  // namespace
