// Whole program: check runs (CalcMode 1) of the slab inclined-column
// programs on the sample jobs slab30.dat (slab_inclined_design, job code 30:
// inserted angle, axial form of the column check, compression foundation)
// and slab32.dat (slab_inclined_bolt_design, job code 32: anchor bolts,
// tension foundation).  The complete calculation report <job>.res and the
// complete drawing data file <job>.cad are compared byte for byte (GBK)
// with the files stored in tests/data/expected/, together with the closing
// message and the exit code.
//
// The stored files were worked out by hand: tests/data/expected/
// derive_slab30_32.py re-derives every value from the job, the sample
// tables and the design formulas and writes the files with the report's
// line formats (fixed point, ties away from zero).  The test does not run
// it.  Where each block's numbers come from (both jobs have the same loads,
// soil, materials and sizes; they differ in the type block and load kind):
//
// Tables: T_B5017 code 1 (gamma_f 1.10, overturning 1.10); T_B5019 C25
// (fc 11.9, ft 1.27, Ec 28000); T_B5021 335 (fy 300, xi 0.550); T_B6312
// class 4 (gamma_s 16, uplift angle 22 deg); T_B6311 class 4 (hc = 3.0 B);
// T_B7220 code 2 (eta_b 0, eta_d 1.0); T_B505 (reinforced concrete 24);
// T_Design (column minimum 0.2 %, plate ratio limit 2.5, plate minimum
// 0.15 %, eccentricity limit 6); T_Bhc70 70 mm; T_xcJG 2351 ([sigma] 215,
// [tau] 125); T_xcMS 235 (anchor shear 140); T_B5023 grade 35 (190);
// T_Bolt M36 (817 mm^2, spacing 220).  Date: SOURCE_DATE_EPOCH
// 1700000000 = 2023-11-14 22:13 UTC.
//
// Header and input: the job's values with the line formats.  Loads in the
// column axes (slopes 0.1 / 0.1): r = sqrt(1.02), column axis n = (+-0.1 /
// r, +-0.1 / r, 1 / r), shortest rotation of the vertical onto n:
//   compression (quadrant 0, v = -820.5, x = 92.4, y = 78.6):
//     v' = -n_x x - n_y y + n_z v = -829.348, x' = 10.316, y' = -3.484;
//   uplift (quadrant 3, v = 615, x = 86.2, y = 71.3):
//     v' = 624.536, x' = 24.530, y' = 9.630.
//
// Sizes: column 800 x 2800 mm, exposure 200, two steps 700 out and 400
// high: B = 0.8 + 2 x 1.4 = 3.6 m, H = 3.6, D = 3.4, ht = 3.0 m,
// B1 = 2.2 m, B2 = 3.6 m.
//
// 1 Uplift: x = |(86.2 - 61.5, 71.3 - 61.5)| / 615 = 0.0432 <= 0.15, so
//   gamma_e = 1.  ht = 3.0 <= hc = 10.8: B' = 3.6 + 6 tan 22 = 6.02416,
//   Vt = (B^2 + B'^2 + B B') = 70.9374 m^3; openings 8.6 + 2 x 0.1 x 3.6 =
//   9.32 m > B', no overlap.  Column area 0.64 x 1.01 = 0.6464 m^2,
//   Vc = 2.2^2 x 0.4 + 3.6^2 x 0.4 + 0.6464 x 2.8 = 8.92992 m^3,
//   V0 = Vc - 0.6464 x 0.2 - 0.4 x 12.96 = 3.61664 m^3.
//   T = 1.1 x 615 = 676.50; R = (70.9374 - 3.61664) x 16 + 8.92992 x 24 =
//   1291.45 kN.
// 2 Bearing: Gc = 214.318, Gs = (12.96 x 3.0 - 3.61664) x 17 = 599.477;
//   Mx = |3.6 x 92.4 - 0.36 x 820.5| = 37.26, My = |3.6 x 78.6 - 295.38|
//   = 12.42 (the lean of Na outweighs Ny: the moment turns the other way
//   and presses on the opposite edge), W = 3.6^3 / 6 = 7.776;
//   N' = 1.2 (Gs + Gc) + 820.5 = 1797.054, P = N' / 12.96 = 138.66,
//   Pmax / Pmin = P +- (Mx + My) / W = 145.05 / 132.27;
//   fa = 180 + 1.0 x 17 x (3.4 - 0.5) = 229.3, / 0.75 = 305.73, x 1.2 =
//   366.88 kPa.
// 3 Uplift overturning: a = 3.6 x 1.414 / 2 = 2.5452, e = 0.36 sqrt 2;
//   Ms = (111.874 x 3.2 + (a - e) x 615) x 1.1 = 1771.18; Mr = 1291.45 x
//   1.2 x a = 3944.40 kNm.
// 4 Compression overturning: 121.31 x 3.6 - a x 820.5 < 0, so Ms = 0;
//   prism soil 3.4 x 12.96 - (8.92992 - 0.12928) = 35.2634 m^3;
//   Mr = (214.318 + 35.2634 x 17) x 1.2 x a = 2485.53 kNm.
//
// Column main bars (22 mm given, axial form of codes 30 and 32):
//   h0 = 0.8 - 0.1 - 0.022 = 0.678; ex = 86.2 x 2.8 / 615 = 0.39246,
//   ey = 0.32462, k = ex / h0 + 0.5 + ey / h0 = 1.55763; As = 1.1 x 2000 x
//   624.536 x k / 300 = 7134 (the moment form, 1045, is smaller): 19 bars,
//   6 per side; Sx = 1.1 x 2000 x Te' ((2 ex / 6) / h0 + 6 / 20 + ey / h0) /
//   300 = 4450 (2 x 6 x 380.13 = 4562 covers it); Sy with mx = 6 = 4756
//   needs 7 per side; 2 x 7 x 380.13 = 5322 mm^2; ratio 7 x 380.13 /
//   640000 = 0.4158 % >= 0.2 %; spacing (800 - 100 - 22) / 6 = 113 mm;
//   stirrups 8 mm (800 mm column).  24 main bars, 7 per side in the DESI
//   section.
// Plate, lower layer (downward): b' = 2.2, b = 3.6, hp = 0.4 (ratio
//   floor(17.5) / 10 = 1.7 <= 2.5); eccentricity 37.26 / 820.5 = 0.045 <
//   B / 6; M = the larger of |3.6 x 92.4 - 0.1 x 820.5 x 3.6| = 37.26 and
//   |3.6 x 78.6 - 295.38| = 12.42; p = 820.5 / 12.96 +- 37.26 / 7.776 = 68.10 / 58.52; Mp = 51.56;
//   h0 = 0.4 - (21 + 70) / 1000 = 0.309; As = Mp x 1000 / ((h0 - 0.55 h0 /
//   2) 300) = 767 -> 5 bars of 14, 0.15 % of 0.4 x 3.6 adds 10 (15 bars,
//   2309 mm^2, 0.1604 %), the 200 mm rule adds 4: 19 at 193.7 mm.
// Plate, upper layer (uplift): A = 12.96 - 0.6464, I = (3.6^4 - 2.2^4) /
//   12, lever 3.2: M = (86.2 - 61.5) x 3.2 = 79.04; p = 615 / A +- M / W
//   = 61.76 / 38.13; Mp = 45.65; h0 = 0.329; As = 638 -> 5 + 10, 19 bars.
// Step layer: hs = 0.8, I = (3.6^4 - 0.6464^2) / 12, lever 2.8:
//   M = 69.16; p = 58.86 / 41.03; Mp (inner width 0.8 sqrt 1.01) = 144.43;
//   h0 = 0.729; As = 911 -> 6 + 12 for 0.15 % of 2.2 x 0.8; spacing
//   (2200 - 114) / 17 = 123 mm: 18 bars.
// Punching (h0 = h - 0.071, beta 1): section 1 h 0.4, at 2.2, ab 2.858:
//   F = 0.5 x 6.458 x 0.371 x 68.10 = 81.58, R = 0.7 x 1.27 x 2.529 x 0.329
//   x 1000 = 739.68; section 2 h 0.8, at 0.8, ab 2.258: 133.84 / 990.92.
// Shear: section 1 (a 2.2, b 3.6, w 3.6, upper-layer pressures) 120.70 /
//   902.51; section 2 (a 0.8, w 2.2, step-layer pressures) 170.61 /
//   1222.10 kN.
// Plain-concrete tension: N0 = 615 - 22 x 0.64 x 2.8 = 575.576,
//   H = 86.2 + 71.3 = 157.5; section 1 (2.2 m, gamma1 1.20125):
//   575.576 / 4.84 + 2.8 H / (1.20125 x 2.2^3 / 6) = 325.79; section 2
//   (3.6 m): (575.576 - 22 x 4.84 x 0.4) / 12.96 + 3.2 H / (1.20125 x
//   7.776) = 95.08; limit 0.59 x 1.27 x 1000 = 749.30 kPa.
// Concrete: 8.930 m^3 x 1.
// slab30, inserted angle L160x14 (A 4329.6), two link-bolt rows of M20:
//   sigma = max(829.35e3 / 4329.6, 624.54e3 / (4329.6 - 21.5 x 2 x 14)) =
//   191.55; tau = 1.5 x 24.53e3 / (160 x 14) = 16.43; principal
//   sqrt(191.55^2 + 3 tau^2) = 193.65 MPa; anchors M20: start
//   ceil(829.35e3 / (0.43 x 314.16 x sqrt(28000 x 11.9))) = 11, capacity
//   140 x 314.16 / 1000 = 43.98 kN, 829.35 / 19 = 43.65 < 43.98: 19
//   anchors, one row (160 < 180 mm).  Drawing type 30, load kind 2.
// slab32, anchor bolts: Ar = 615000 / (190 x 4) = 809 mm^2 < 817 mm^2 of
//   the given M36.  Drawing type 32, load kind 1, BOLT with the slopes.
// Drawing scales: H = 3600 > 2000 mm gives 25, the 800 mm column 15.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace {

struct CheckRunCase {
    const char* program;
    const char* job;            // job base name under C:\TFD\jobs
    const char* closing_text;   // GBK
};

const CheckRunCase kCases[] = {
    {"slab_inclined_design", "slab30", "板式斜柱基础设计计算完成!"},
    {"slab_inclined_bolt_design", "slab32", "板式斜柱(地拴)基础设计计算完成!"},
};

std::string expected_file(const std::string& name) {
    return h_read(h_source_dir() + "/tests/data/expected/" + name);
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) out.push_back(line);
    return out;
}

// Byte equality, with the first differing line named for the reader.
void expect_same_file(const std::string& got, const std::string& want, const std::string& name) {
    ASSERT_FALSE(want.empty()) << "missing expected file " << name;
    if (got == want) return;
    std::vector<std::string> g = lines_of(got), w = lines_of(want);
    size_t i = 0;
    while (i < g.size() && i < w.size() && g[i] == w[i]) ++i;
    ADD_FAILURE() << name << " differs at line " << i + 1 << "\n  expected: "
                  << (i < w.size() ? h_utf8(w[i]) : "<end of file>") << "\n  written:  "
                  << (i < g.size() ? h_utf8(g[i]) : "<end of file>");
    EXPECT_EQ(h_utf8(got), h_utf8(want)) << name;
}

class CheckRun3032 : public testing::TestWithParam<CheckRunCase> {
protected:
    std::string root;
    void SetUp() override { root = h_make_root(true); }
    void TearDown() override { h_cleanup(root); }
};

TEST_P(CheckRun3032, ReportAndDrawingDataAreTheHandWorkedFiles) {
    const CheckRunCase& c = GetParam();
    std::string job = std::string("C:\\TFD\\jobs\\") + c.job;
    ProgRun r = h_run(root, c.program, {job + ".dat"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, h_box(job + ".dat", c.closing_text));
    EXPECT_EQ(r.out, "");
    expect_same_file(h_read(h_host(root, job + ".res")), expected_file(std::string(c.job) + ".res"),
                     std::string(c.job) + ".res");
    expect_same_file(h_read(h_host(root, job + ".cad")), expected_file(std::string(c.job) + ".cad"),
                     std::string(c.job) + ".cad");
}

INSTANTIATE_TEST_SUITE_P(SampleJobs, CheckRun3032, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CheckRunCase>& i) {
                             return std::string(i.param.job);
                         });

}  // namespace
