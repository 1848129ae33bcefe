// Whole program: check runs (CalcMode 1) of slab_column_design on the sample
// job slab2.dat and of slab_column_sunk_design on slab21.dat (the same
// foundation sunk into a 20 degree hillside).  The complete calculation
// report <job>.res and drawing data file <job>.cad are compared byte for
// byte (GBK) with tests/data/expected/slab2.res, slab2.cad, slab21.res and
// slab21.cad, and the run must end with its closing box and exit code 0.
//
// The expected files were worked out independently of the programs by
// tests/data/expected/derive_slab2_21.py, which re-derives every value from
// the job file, the sample tables and the design formulas and writes each
// line with its line format (ties rounded away from zero); the programs'
// output was then compared with them line by line.  The test does not run
// the script.  Where the numbers come from, block by block:
//
// Job (both): Na 820.5, Nx 92.4, Ny 78.6, Te 615.0, Tx 86.2, Ty 71.3 kN;
//   soil class 4, bearing correction code 2, fak 180 kPa, layers 1.2 m
//   (17.0) and 3.8 m (18.5); no groundwater, no weak layer; C25; bars 335
//   (column 22 mm, steps 14, plate 14); cover 50 mm; openings 8600 mm;
//   column 800 x 2800 mm, exposure 200 mm, two steps 700 out / 400 high;
//   4 anchor bolts of grade 35, M36 given.  slab21.dat adds the hillside
//   line 1 0 0 20 1500: leg A, slope along the line (0 deg), straight
//   column, hillside 20 deg, edge distance 1500 mm.
// Sample tables: T_B5017 code 1: gamma_f 1.10 (column 3), overturning 1.10;
//   T_B5019 C25: ft 1.27; T_B5021 335: fy 300, xi 0.55; T_B6311 class 4:
//   hc = 3.0 B; T_B6312 class 4: gamma_s 16, alpha 22 deg; T_B7220 code 2:
//   eta_b 0, eta_d 1.0; T_B505: reinforced 24 kN/m^3; T_Design: min depth
//   0.5 m, column rho 0.2 %, plate lambda 2.5, plate rho 0.15 %,
//   eccentricity 1/6; T_Bhc70: 70 mm; T_B5023 grade 35: 190 N/mm^2;
//   T_Bolt M36: 817 mm^2, spacing 220.
//
// Header: SOURCE_DATE_EPOCH 1700000000 = 2023-11-14 22:13 UTC.
// Sizes: B = 0.8 + 2 x 1.4 = 3.6 m, H = 2.8 + 0.8 = 3.6 m, D = 3.4 m,
//   ht = 3.0 m, B1 = 2.2 m (straight column: no top offsets).
// Volumes: Vc = 0.64 x 2.8 + 2.2^2 x 0.4 + 3.6^2 x 0.4 = 8.912 m^3;
//   B' = 3.6 + 6 tan 22 = 6.02416, Vt = 1.0 x (B^2 + B'^2 + B B') =
//   70.9374 m^3 (ht < hc = 10.8 m); openings 8.6 m > B': no overlap;
//   V0 = 8.912 - 0.64 x 0.2 - 3.6^2 x 0.4 = 3.6 m^3.
// 1 Uplift: x = |Tx, Ty| / Te = 111.866 / 615 = 0.18190 in the first row
//   of T_B6212: gamma_e = 1 - 0.0319 x 0.1 / 0.25 = 0.98724; T = 1.1 x 615 =
//   676.50 kN.  Level ground (printed for code 2, silent for code 21):
//   R = gamma_e (Vt - V0) 16 + 24 Vc = 1277.54 kN.  Hillside (code 21
//   only): no lean, L = 3.0 / tan 20 - 1.8 - 1.5 = 4.94243 m, h' = L tan 20
//   / (1 + tan 22 tan 20) = 1.56828 m (prism 1.43 m); Vc' = 0.64 x 2.8 +
//   2.2^2 x 0.4 + 3.6^2 x 0.4 = 8.912 m^3; V = h' (B^2 + 2B h' tan 22 +
//   4/3 h'^2 tan^2 22) = 28.3190 m^3; le = 0.2 m; R = [(ht - h') B^2 + V -
//   (Vc' - 0.64 x 0.2 - 3.6^2 x 0.4)] x 16 x gamma_e + 24 Vc' = 897.44 kN.
// 2 Bearing: Gc = 24 Vc = 213.888, Gs = (B^2 ht - V0) x 17 = 599.76 kN;
//   Mx = 3.6 x 92.4 = 332.64, My = 3.6 x 78.6 = 282.96 kNm, W = B^3 / 6 =
//   7.776 m^3; P = (1.2 (Gc + Gs) + 820.5) / B^2 = 138.65, Pmax / Pmin =
//   P +- 615.6 / W = 217.81 / 59.48 kPa; fa = 180 + 1.0 x 17 x (3.4 - 0.5)
//   = 229.3, / 0.75 = 305.73, x 1.2 = 366.88 kPa.
// 3 Uplift overturning: a = 3.6 x 0.707 = 2.5452; Ms = (111.866 x 3.2 +
//   a x 615) x 1.1 = 2115.60; Mr = (24 Vc + (Vt - V0) x 16) x 1.2 a =
//   3943.90 kNm.
// 4 Compression overturning: Ms = (|Nx, Ny| x 3.6 - a x 820.5) x 1.1 < 0:
//   0.00; Mr = (24 Vc + (D B^2 - Vc + 0.64 x 0.2) x 17) x 1.2 a = 2485.08.
// Column bars (22 mm, h0 = 0.8 - 0.1 - 0.022 = 0.678 m): ex = 86.2 x 2.8 /
//   615, ey = 71.3 x 2.8 / 615; As = 1.1 x 2000 Te (ex/h0 + 0.5 + ey/h0) /
//   300 = 7025 mm^2: 19 bars, 6 a side; Sx = 4383 needs 7 a side, Sy =
//   4683 < 2 x 7 x 380.13 = 5322 mm^2; ratio 7 x 380.13 / 0.64e6 =
//   0.4158 % >= max(0.2, 0.45 x 1.27 / 300 x 100); stirrup 8 (column
//   800 mm); spacing (800 - 100 - 22) / 6 = 113 mm; 24 main bars.
// Plate bars (b' = 2.2, b = 3.6, hp = 0.4 m; Mp = (2b + b') ((pmax - pmin)
//   (b + b') / 2b + pmin + pmax) (b - b')^2 / 48): lower Na / b^2 +- 332.64
//   / W = 106.09 / 20.53 kPa, Mp 75.05 kNm, h0 = 0.4 - 0.091, As 1117:
//   8 + 7 bars for 0.15 % of 0.4 x 3.6, 19 for spacings <= 200 mm; upper
//   (Te over b^2 - 0.64, I = (b^4 - 2.2^4) / 12, lever 3.2 m) 91.14 / 8.70
//   kPa, Mp 63.81, As 892: 6 + 9 -> 19 bars; steps (hs = 0.8 m, I = (b^4 -
//   0.64^2) / 12, lever 2.8 m, cantilever from the 0.8 m column) 81.03 /
//   18.80 kPa, Mp 180.15, As 1136: 8 + 10 bars for 0.15 % of 2.2 x 0.8,
//   spacing (2200 - 114) / 17 = 123 mm.
// Punching (ft 1.27, beta_hp 1, h0 = h - 0.071): 1-1 at 2.2, ab 2.858:
//   F = 0.5 x 6.458 x 0.371 x 106.09 = 127.09 < R = 0.7 x 1.27 x 2.529 x
//   0.329 x 1000 = 739.68; 2-2 (h 0.8, at 0.8, h0 0.729): 208.50 < 990.92 kN.
// Shear: 1-1 R = 0.6 x 3.6 x 0.329 x 1270 = 902.51, V from the upper layer
//   168.75; 2-2 R = 0.6 x 2.2 x 0.729 x 1270 = 1222.10, V from the step
//   layer 212.32 kN.
// Step tension (22 kN/m^3, H = Tx + Ty = 157.5): N0 = 615 - 22 x 0.64 x 2.8
//   = 575.576; 1-1 (2.2 m, gamma_1 = 1.55 (0.7 + 120/1600)) N0 / 4.84 +
//   441 / (1.20125 x 1.77467) = 325.79; 2-2 (N0 - 22 x 4.84 x 0.4) / 12.96 +
//   504 / (1.20125 x 7.776) = 95.08 < 0.59 x 1270 = 749.30 kPa.
// Concrete and bolts: 8.912 x 1 m^3; Ar = 615000 / (190 x 4) = 809 mm^2
//   <= 817 mm^2 of the given M36; 4 x 1 bolts.
// Drawing data: type 2 for job codes 2 and 21; DESI bars 22 14 14 14 and
//   counts 7 18 19 19, bottom cover 70; scales 25 (H 3600 > 2000) and 15
//   (column 800 > 700); BOLT grade 35, 4 x M36 at spacing 220; the DRAW
//   table passed through.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/harness.h"

namespace {

struct CheckRunCase {
    const char* program;
    const char* job;            // sample job, without extension
    const char* closing_text;   // GBK
};

class CheckRun221 : public testing::TestWithParam<CheckRunCase> {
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

TEST_P(CheckRun221, CompleteReportAndDrawingData) {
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
    SampleJobs, CheckRun221,
    testing::Values(CheckRunCase{"slab_column_design", "slab2", "板式直柱基础设计计算完成!"},
                    CheckRunCase{"slab_column_sunk_design", "slab21",
                                 "板式直柱(下沉)基础设计计算完成!"}),
    [](const testing::TestParamInfo<CheckRunCase>& i) { return std::string(i.param.job); });

}  // namespace
