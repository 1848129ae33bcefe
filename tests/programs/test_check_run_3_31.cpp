// Whole program: check runs (CalcMode 1) of slab_inclined_design on the
// sample job slab3.dat and of slab_inclined_sunk_design on slab31.dat (the
// same foundation on a 25 degree hillside).  The complete calculation report
// <job>.res and drawing data file <job>.cad are compared byte for byte (GBK)
// with tests/data/expected/slab3.res, slab3.cad, slab31.res and slab31.cad,
// and the run must end with its closing box and exit code 0.
//
// The expected files were worked out independently of the programs by
// tests/data/expected/derive_slab3_31.py, which re-derives every value from
// the job file, the sample tables and the design formulas and writes each
// line with its line format (ties rounded away from zero); the programs'
// output was then compared with them line by line.  The test does not run
// the script.  Where the numbers come from, block by block:
//
// Job (both): Na 820.5, Nx 92.4, Ny 78.6, Te 615.0, Tx 86.2, Ty 71.3 kN;
//   soil class 4, bearing correction code 2, fak 180 kPa, layers 1.2 m
//   (17.0) and 3.8 m (18.5); no groundwater, no weak layer; C25; bars 335
//   (column 22 mm, steps 14, plate 14); cover 50 mm; openings 8600 mm;
//   column 600 x 2800 mm, exposure 200 mm, two steps 700 out / 400 high;
//   angle Q235 (2351) L160x14, gauge 60, 4329.6 mm^2, link bolts 2 rows of
//   2 M20, 500 mm above the top; slopes 0.1 / 0.1; anchors grade 235 M20.
//   slab31.dat adds: leg A, slope across the line (0 deg), column leaning
//   with the slope (+1), hillside 25 deg, edge distance 1500 mm.
// Sample tables: T_B5017 code 1: gamma_f 1.10 (column 3), overturning 1.10;
//   T_B5019 C25: fc 11.9, ft 1.27, Ec 28000; T_B5021 335: fy 300, xi 0.55;
//   T_B6311 class 4: hc = 3.0 B; T_B6312 class 4: gamma_s 16, alpha 22 deg;
//   T_B7220 code 2: eta_b 0, eta_d 1.0; T_B505: reinforced 24 kN/m^3;
//   T_Design: min depth 0.5 m, column rho 0.2 %, plate lambda 2.5, plate rho
//   0.15 %, eccentricity 1/6; T_Bhc70: 70 mm; T_xcJG 2351: 215 / 125 MPa;
//   T_xcMS 235: 140 MPa.
//
// Header: SOURCE_DATE_EPOCH 1700000000 = 2023-11-14 22:13 UTC.
// Loads in the column axes: n = (0.1, 0.1, 1) / sqrt(1.02) for compression
//   (quadrant 0, v = -Na) and (-0.1, -0.1, 1) / sqrt(1.02) for uplift
//   (quadrant 3), turned by the shortest rotation: Na' 829.35, Nx' 10.32,
//   Ny' 3.48; Te' 624.54, Tx' 24.53, Ty' 9.63 kN.
// Sizes: B = 0.6 + 2 x 1.4 = 3.4 m, H = 2.8 + 0.8 = 3.6 m, D = 3.4 m,
//   ht = 3.0 m, B1 = 2.0 m, column length L = 2.8 sqrt(1.02) = 2.82786 m.
// Volumes: column section 0.36 x 1.01 = 0.3636 m^2; Vc = 2.0^2 x 0.4 +
//   3.4^2 x 0.4 + 0.3636 x 2.8 = 7.24208 m^3; B' = 3.4 + 6 tan 22 = 5.82416,
//   Vt = 1.0 x (B^2 + B'^2 + B B') = 65.2829 m^3 (ht < hc = 10.2 m); the
//   openings 8600 + 2 x 0.1 x 3600 = 9320 mm > B': no overlap;
//   V0 = Vc - 0.3636 x 0.2 - 3.4^2 x 0.4 = 2.54536 m^3.
// 1 Uplift: x = |(86.2 - 61.5, 71.3 - 61.5)| / 615 = 0.0432: gamma_e 1.0;
//   T = 1.1 x 615 = 676.50 kN; level ground: R = (Vt - V0) x 16 + 24 Vc =
//   1177.61 kN.  Hillside: m = ht x 0.1 = 0.3 m, L = 3.0 / tan 25 - 1.7 -
//   1.5 - 0.3 = 2.93352 m, h' = L tan25 / (1 + tan22 tan25) = 1.15106 m
//   (prism 1.85 m); Vc' = 0.36 L + 2.0^2 x 0.4 + 3.4^2 x 0.4 = 7.24203 m^3;
//   V = h' (B^2 + 2B h' tan22 + 4/3 h'^2 tan^2 22) = 17.2783 m^3;
//   le = 0.2 sqrt(1.02); R = [(ht - h') B^2 + V - (Vc' - 0.36 le -
//   B^2 x 0.4)] x 16 + 24 Vc' = 751.52 kN.
// 2 Bearing: Gc = 24 Vc = 173.810, Gs = (B^2 ht - V0) x 17 = 546.289 kN;
//   Mx = 3.6 x 92.4 - 0.36 x 820.5 = 37.26, My = 3.6 x 78.6 - 295.38 =
//   -12.42 kNm (the lean outweighs Ny: the moment presses on the other
//   edge, so its magnitude counts); W = B^3 / 6 = 6.55067 m^3;
//   P = (1.2 (Gc + Gs) + 820.5) / B^2 = 145.73, Pmax / Pmin = P +- (37.26 +
//   12.42) / W = 153.31 / 138.14 kPa; fa = 180 + 1.0 x 17 x (3.4 - 0.5) =
//   229.3, / 0.75 = 305.73, x 1.2 = 366.88 kPa.
// 3 Uplift overturning: a = 3.4 x 0.707 = 2.4038, e = 0.36 sqrt 2;
//   Ms = (|Tx, Ty| x 3.2 + (a - e) x 615) x 1.1 = 1675.52; Mr = (24 Vc +
//   (Vt - V0) x 16) x 1.2 a = 3396.89 kNm.
// 4 Compression overturning: Ms = (|Nx, Ny| x 3.6 - a x 820.5) x 1.1 < 0:
//   0.00; Mr = (24 Vc + (D B^2 - Vc + 0.3636 x 0.2) x 17) x 1.2 a = 2077.17.
// Column bars (22 mm, h0 = 0.478 m): As = max(1.1 x 2000 (Nx' + Ny') L /
//   h0 / 300, 1.1 x 2000 (Tx' + Ty') L / h0 / 300) = 1482.0 mm^2; m0 = 4,
//   raised to 8; 3 bars a side; Asx = 2200 (Ty' L / h0 + 2 Tx' L / 3 / h0) /
//   300 = 1127, Asy = 2200 (2 Ty' L / 3 / h0 + Tx' L / h0) / 300 = 1343 <
//   2 x 3 x 380.13 = 2281 mm^2; ratio 3 x 380.13 / 0.36e6 = 0.3168 % >=
//   max(0.2, 0.45 x 1.27 / 300 x 100); stirrup 6; spacing (600 - 100 - 22) / 2.
// Plate bars (b' = 2.0, b = 3.4, hp = 0.4 m; Mp = (2b + b') ((pmax - pmin)
//   (b + b') / 2b + pmin + pmax) (b - b')^2 / 48): lower Na / b^2 +-
//   37.26 / W = 76.67 / 65.29 kPa, Mp 54.26 kNm, h0 = 0.4 - 0.091, As 807,
//   6 + 8 bars for 0.15 % of 0.4 x 3.4, 18 for spacings <= 200 mm; upper
//   (Te over b^2 - 0.3636, I = (b^4 - 2.0^4) / 12, lever 3.2 m, M = 3.2 x
//   (86.2 - 61.5)) 68.64 / 41.22 kPa, Mp 47.30, As 661, 5 + 9 -> 18 bars;
//   steps (hs = 0.8 m, I = (b^4 - 0.3636^2) / 12, lever 2.8 m, cantilever
//   from 0.6 / cos(atan 0.1)) 65.50 / 44.36 kPa, Mp 147.56, As 931, 7 + 9 bars
//   for 0.15 % of 2.0 x 0.8, spacing (2000 - 114) / 15.
// Punching (ft 1.27, beta_hp 1): 1-1 h0 0.329, am 2.329: R = 681.19, F =
//   0.5 (3.4 + 2.658) 0.371 x 76.67 = 86.15; 2-2 h0 0.729, am 1.329:
//   R = 861.30, F = 140.39 kN.
// Shear: 1-1 R = 0.6 x 3.4 x 0.329 x 1270 = 852.37, V from the upper layer
//   124.39; 2-2 R = 0.6 x 2.0 x 0.729 x 1270 = 1111.00, V from the step
//   layer 171.21 kN.
// Step tension (22 kN/m^3, H = Tx + Ty = 157.5, gamma_1 = 1.55 x 0.775):
//   N0 = 615 - 22 x 0.36 x 2.8; 1-1 N0 / 4 + 441 / (1.20125 x 8/6) = 423.54,
//   2-2 (N0 - 22 x 4 x 0.4) / 11.56 + 504 / (1.20125 x 6.5507) = 112.29 <
//   0.59 x 1270 = 749.30 kPa.
// Angle: sigma = Na' / 4329.6 = 191.55 (net section for Te': 167.5);
//   tau = 24.53 x 1000 x 1.5 / 160 / 14 = 16.43; principal
//   sqrt(191.55^2 + 3 x 16.43^2) = 193.65 MPa; anchors: n0 = ceil(829.35e3 /
//   (0.43 x 314.16 x sqrt(28000 x 11.9))) = 11, Nc = 140 x 314.16 / 1000 =
//   43.98 kN: 19 anchors (43.65 kN each), one row (160 < 180 mm).
// Drawing data: type 3 for job codes 3 and 31; DESI bars 22 14 14 14 and
//   counts 3 16 18 18; scales 25 (H 3600 > 2000) and 10 (column 600 <= 700).
#include <gtest/gtest.h>

#include <string>

#include "tests/support/harness.h"

namespace {

struct CheckRunCase {
    const char* program;
    const char* job;            // sample job, without extension
    const char* closing_text;   // GBK
};

class CheckRun331 : public testing::TestWithParam<CheckRunCase> {
protected:
    std::string root;
    void SetUp() override { root = h_make_root(true); }
    void TearDown() override { h_cleanup(root); }
};

std::string expected_file(const std::string& name) {
    return h_read(h_source_dir() + "/tests/data/expected/" + name);
}

// First differing line (UTF-8, numbered from 1), or "" when equal.
std::string first_difference(const std::string& got, const std::string& want) {
    size_t g = 0, w = 0;
    for (int line = 1;; ++line) {
        size_t ge = got.find('\n', g), we = want.find('\n', w);
        std::string gl = got.substr(g, ge == std::string::npos ? std::string::npos : ge - g);
        std::string wl = want.substr(w, we == std::string::npos ? std::string::npos : we - w);
        if (gl != wl || (ge == std::string::npos) != (we == std::string::npos))
            return "line " + std::to_string(line) + ":\n  got:  " + h_utf8(gl) +
                   "\n  want: " + h_utf8(wl);
        if (ge == std::string::npos) return got == want ? "" : "trailing bytes";
        g = ge + 1;
        w = we + 1;
    }
}

TEST_P(CheckRun331, CompleteReportAndDrawingData) {
    const CheckRunCase& c = GetParam();
    const std::string job = std::string("C:\\TFD\\jobs\\") + c.job;
    ProgRun r = h_run(root, c.program, {job + ".dat"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, h_box(job + ".dat", c.closing_text));

    for (const char* ext : {".res", ".cad"}) {
        const std::string want = expected_file(std::string(c.job) + ext);
        ASSERT_FALSE(want.empty()) << c.job << ext;
        ASSERT_TRUE(h_exists(h_host(root, job + ext))) << c.job << ext;
        const std::string got = h_read(h_host(root, job + ext));
        EXPECT_EQ(got, want) << c.job << ext << " differs at " << first_difference(got, want);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SampleJobs, CheckRun331,
    testing::Values(CheckRunCase{"slab_inclined_design", "slab3", "板式斜柱基础设计计算完成!"},
                    CheckRunCase{"slab_inclined_sunk_design", "slab31",
                                 "板式斜柱(下沉)基础设计计算完成!"}),
    [](const testing::TestParamInfo<CheckRunCase>& i) { return std::string(i.param.job); });

}  // namespace
