// Whole program: a check run of the slab inclined-column program whose
// final pass fails the bearing check ends with the check's message and exit
// code 1, after writing the failing block into the report; nothing is
// written after it (no concrete section, no drawing data file, no closing
// box).
//
// The job is the sample slab3.dat with the basic bearing capacity lowered
// from 180 to 20 kPa.  Where the expected numbers come from (by hand):
//  - geometry: B = 600 + 2 (700 + 700) = 3400 mm, H = 2800 + 800 = 3600 mm,
//    D = 3400 mm, ht = 3000 mm; column section 0.36 x sqrt(1.01)^2 = 0.3636;
//    Vc = 0.3636 x 2.8 + 2.0^2 x 0.4 + 3.4^2 x 0.4 = 7.24208 m^3;
//    V0 = 7.24208 - 0.3636 x 0.2 - 3.4^2 x 0.4 = 2.54536 m^3;
//  - sample tables: reinforced concrete 24 kN/m^3 (T_B505.txt), bearing
//    correction code 2: eta_b 0, eta_d 1.0 (T_B7220.txt);
//  - Gc = 7.24208 x 24 = 173.80992; Gs = (3.4^2 x 3.0 - 2.54536) x 17 =
//    546.28888; N' = 1.2 (Gc + Gs) + 820.5 = 1684.61856; P = N' / 3.4^2 =
//    145.728; Mx = 3.6 x 92.4 - 0.36 x 820.5 = 37.26, My = 3.6 x 78.6 -
//    295.38 = -12.42 (the lean outweighs Ny: the moment turns the other
//    way and presses on the other edge), W = 3.4^3 / 6 = 6.550667:
//    Pmax = P + (37.26 + 12.42) / W = 153.312, Pmin = 138.144;
//  - fa = 20 + 1.0 x 17 x (3.4 - 0.5) = 69.3; fa / 0.75 = 92.40, x 1.2 = 110.88.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/harness.h"

namespace {

TEST(CheckFailure, BearingFailureEndsTheRunAfterItsBlock) {
    std::string root = h_make_root(true);
    std::string job = h_host(root, "C:\\TFD\\jobs\\slab3.dat");
    std::string text = h_read(job);
    size_t at = text.find("180 2\n");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 3, "20");
    h_write(job, text);

    ProgRun r = h_run(root, "slab_inclined_design", {"C:\\TFD\\jobs\\slab3.dat"});
    EXPECT_EQ(r.exit_code, 1);
    std::string box = h_box("铁塔基础设计程序", "地基承载力(P > R)计算不满足!");
    ASSERT_GE(r.err.size(), box.size());
    EXPECT_EQ(r.err.substr(r.err.size() - box.size()), box) << r.err;

    std::string report = h_utf8(h_read(h_host(root, "C:\\TFD\\jobs\\slab3.res")));
    std::string block = h_utf8(
        "\n2、地基承载力计算:\n"
        "   Pmin > 0             (  138.14 kPa > 0)\n"
        "   P    > fa/γrf       (  145.73 kPa >    92.40 kPa)\n"
        "\n\n\t\t非正常结束！\n\n"
        "   Pmax > 1.2·fa/γrf  (  153.31 kPa >   110.88 kPa)\n"
        "\n\n\t\t非正常结束！\n\n"
        "\n");
    ASSERT_GE(report.size(), block.size());
    EXPECT_EQ(report.substr(report.size() - block.size()), block) << report;
    // The uplift block before it passed.
    EXPECT_NE(report.find(h_utf8("     γf·Te < [T]")), std::string::npos);
    EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\jobs\\slab3.cad")));
    h_cleanup(root);
}

}  // namespace
