// Whole program: check runs (CalcMode 1) of stepped_column_design on the
// sample jobs step1.dat (rigid stepped foundation, job code 1) and
// step10.dat (its gravity form, job code 10).  The complete calculation
// report <job>.res and drawing data file <job>.cad are compared byte for
// byte (GBK) with tests/data/expected/step1.res, step1.cad, step10.res and
// step10.cad, and the run must end with its closing box and exit code 0.
// (test_stepped_program.cpp checks selected values of the same runs.)
//
// The expected files were worked out independently of the program by
// tests/data/expected/derive_step1_10.py, which re-derives every value from
// the job file, the sample tables and the design formulas and writes each
// line with its line format (ties rounded away from zero); the program's
// output was then compared with them line by line.  The test does not run
// the script.  Where the numbers come from, block by block:
//
// Jobs (same soil, materials and sizes): soil class 4, bearing correction
//   code 4, fak 180 kPa, one layer 3.5 m of 17.5 kN/m^3; no groundwater, no
//   weak layer; C20 plain concrete; column bars 335, 20 mm; cover 50 mm;
//   openings 6500 mm; column 600 x 1800 mm, exposure 200 mm, three steps
//   400 out / 400 high; 4 anchor bolts of grade 35, diameter chosen.
//   step1.dat:  Na 600, Nx 60, Ny 50; Te 450, Tx 50, Ty 40 kN.
//   step10.dat: Na 520, Nx 45, Ny 40; Te 250, Tx 30, Ty 25 kN (gravity).
// Sample tables: T_B5017 code 1: gamma_f 1.10 (column 3; the gravity form
//   takes column 2: 0.90), overturning 1.10; T_B5019 C20: ft 1.10;
//   T_B5021 335: fy 300; T_B6311 class 4: hc = 3.0 B; T_B6312 class 4:
//   gamma_s 16, alpha 22 deg (0 for the gravity form); T_B7220 code 4:
//   eta_b 0.15, eta_d 1.4; T_B505: plain concrete 23 kN/m^3; T_Design:
//   min depth 0.5 m, column rho 0.2 %; T_B9410 C20: 200 kPa at ratio 1.0;
//   T_B5023 grade 35: 190 N/mm^2.
//
// Header: SOURCE_DATE_EPOCH 1700000000 = 2023-11-14 22:13 UTC.
// Sizes: B = 0.6 + 2 x 1.2 = 3.0 m, H = 1.8 + 1.2 = 3.0 m, D = 2.8 m,
//   ht = 2.4 m, hc = 9.0 m; step widths 1.4, 2.2, 3.0 m.
// Volumes: Vc = 0.36 x 1.8 + (1.96 + 4.84 + 9.0) x 0.4 = 6.968 m^3;
//   V0 = 6.968 - 0.36 x 0.2 - 9 x 0.4 = 3.296; prism soil 2.8 x 9 - 6.896 =
//   18.304 m^3.  step1: B' = 3 + 4.8 tan 22 = 4.9393 < 6.5 m (no overlap),
//   Vt = 0.8 (9 + B'^2 + 3 B') = 38.5719; step10: Vt = ht B^2 = 21.6 m^3.
// 1 Uplift: step1 x = |50, 40| / 450 = 0.142: gamma_e 1; T = 1.1 x 450 =
//   495.00; R = (38.5719 - 3.296) x 16 + 23 Vc = 724.68 kN.  step10
//   x = |30, 25| / 250 = 0.1562: gamma_e = 1 - 0.0062 x 0.1 / 0.25 = 0.9975;
//   T = 0.9 x 250 = 225.00; R = 0.99752 x 18.304 x 16 + 160.264 = 452.40.
// 2 Bearing: Gc = 23 Vc = 160.264, Gs = (21.6 - 3.296) x 17.5 = 320.32;
//   W = 4.5 m^3; step1 P = (1.2 x 480.584 + 600) / 9 = 130.74, +- (180 +
//   150) / W: 204.08 / 57.41; step10 P = 121.86, +- (135 + 120) / W:
//   178.52 / 65.19 kPa; fa = 180 + 1.4 x 17.5 x (2.8 - 0.5) = 236.35 (no
//   width term at B = 3 m), / 0.75 = 315.13, x 1.2 = 378.16 kPa.
// 3 Uplift overturning: a = 3 x 0.707 = 2.121; step1 Ms = (64.031 x 2.6 +
//   2.121 x 450) x 1.1 = 1233.02, Mr = (160.264 + 35.2759 x 16) x 1.2 a =
//   1844.45; step10 Ms = (39.051 x 2.6 + 2.121 x 250) x 1.1 = 694.96,
//   Mr = (160.264 + 18.304 x 16) x 1.2 a = 1153.30 kNm.
// 4 Compression overturning: Ms = (|Nx, Ny| x 3 - a Na) x 1.1 < 0: 0.00;
//   Mr = (160.264 + 18.304 x 17.5) x 1.2 a = 1223.18 kNm (both jobs).
// Column bars (20 mm, h0 = 0.48 m, stirrup 6): step1 ex 0.2, ey 0.16,
//   As = 1.1 x 900000 x 1.25 / 300 = 4125 -> 14 bars, 5 a side;
//   Sx = 3300 x 0.8125 = 2681, Sy = 3300 x 0.8625 = 2846 < 10 x 314.16 =
//   3142; ratio 0.4363 %; spacing (600 - 100 - 20) / 4 = 120; 16 bars.
//   step10 ex 0.216, ey 0.18, As = 2429 -> 8 bars, 3 a side; Sx = 1925 >
//   1885 needs 4 a side, Sy = 1856; provided 2513; ratio 0.3491 %;
//   spacing 160; 12 bars.
// Step compression: M = max(Nx, Ny) x H over W = 4.5; p at each step's
//   face averaged with the edge pressure, from the lowest step up; ratio
//   height / projection 1.0: 200 kPa.  step1 106.67 / 26.67 kPa: 101.33,
//   96.00, 90.67; step10 87.78 / 27.78: 83.78, 79.78, 75.78.
// Step shear: ring W = (3^4 - 0.6^4) / 18 = 4.4928, lever 2.6 m,
//   q = Te / 8.64; V_R = 0.4 x (1.4, 2.2, 3.0) x (1.2, 0.8, 0.4) x 1100 =
//   739.20, 774.40, 528.00.  step1 (M = 130) 150.00, 129.01, 80.25;
//   step10 (M = 78) 85.00, 73.33, 45.74.
// Step tension (22 kN/m^3, limit 0.59 x 1100 = 649): step1 N0 = 450 -
//   22 x 0.36 x 1.8 = 435.744, H = 90: 513.18, 179.34, 80.31; step10
//   N0 = 235.744, H = 55: 298.03, 101.90, 43.85 kPa.
// Anchor bolts: step1 Ar = 450000 / (190 x 4) = 592.1 -> M33 (694 mm^2,
//   spacing 200); step10 Ar = 328.9 -> M24 (353 mm^2, spacing 140).
// Drawing data: type 1 for job codes 1 and 10; no plate or step bars (DESI
//   20 0 0 0, counts 5 or 4 then 0 0 0), bottom cover 70 for a stepped
//   foundation; scales 25 (H 3000 > 2000) and 10 (column 600 <= 700).
#include <gtest/gtest.h>

#include <string>

#include "tests/support/harness.h"

namespace {

struct SteppedCase {
    const char* job;  // sample job, without extension
};

class CheckRun110 : public testing::TestWithParam<SteppedCase> {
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

TEST_P(CheckRun110, CompleteReportAndDrawingData) {
    const SteppedCase& c = GetParam();
    const std::string job = std::string("C:\\TFD\\jobs\\") + c.job;
    ProgRun r = h_run(root, "stepped_column_design", {job + ".dat"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    // Check runs of the stepped program close with the same text for both
    // job codes (chosen by the program's type, not the job's).
    EXPECT_EQ(r.err, h_box(job + ".dat", "台阶直柱基础设计计算完成!"));

    for (const char* ext : {".res", ".cad"}) {
        const std::string want = expected_file(std::string(c.job) + ext);
        ASSERT_FALSE(want.empty()) << c.job << ext;
        ASSERT_TRUE(h_exists(h_host(root, job + ext))) << c.job << ext;
        const std::string got = h_read(h_host(root, job + ext));
        EXPECT_EQ(got, want) << c.job << ext << " differs at " << first_difference(got, want);
    }
}

INSTANTIATE_TEST_SUITE_P(SampleJobs, CheckRun110,
                         testing::Values(SteppedCase{"step1"}, SteppedCase{"step10"}),
                         [](const testing::TestParamInfo<SteppedCase>& i) {
                             return std::string(i.param.job);
                         });

}  // namespace
