// Whole program: a check run of the slab straight-column program whose final
// pass fails a strength check ends with that check's message and exit code
// 1.  The blocks of the checks that passed stay in the report; nothing of the
// failing plate check is written, and nothing after it (no concrete section,
// no closing line, no drawing data file, no closing box).
//
// The job is the sample slab2.dat with the second step lowered from 400 to
// 250 mm.  Where the expected values come from (by hand):
//  - geometry: column 0.8 m, outstands 0.7 and 0.7 m: B1 = 2.2 m, B2 = 3.6 m;
//    with two steps the plate's cantilever runs from b' = B1 to b = B2 over
//    the thickness hp = H2 = 0.25 m: r = floor(10 x (3.6 - 2.2)/2/0.25)/10 =
//    2.8 > 2.5 (T_Design.txt), "底板宽高比 > 2.5", caption
//    "铁塔基础优化设计程序";
//  - the column block is that of the sample job (same column and loads;
//    worked out in test_slab_column_program.cpp): 22 mm, 7 bars per side.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/harness.h"

namespace {

TEST(CheckFailureStrength, PlateRatioFailureEndsTheRunAfterTheColumnBlock) {
    std::string root = h_make_root(true);
    std::string job = h_host(root, "C:\\TFD\\jobs\\slab2.dat");
    std::string text = h_read(job);
    size_t at = text.find("\n400 400\n");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 9, "\n400 250\n");
    h_write(job, text);

    ProgRun r = h_run(root, "slab_column_design", {"C:\\TFD\\jobs\\slab2.dat"});
    EXPECT_EQ(r.exit_code, 1);
    std::string box = h_box("铁塔基础优化设计程序", "底板宽高比 > 2.5");
    ASSERT_GE(r.err.size(), box.size());
    EXPECT_EQ(r.err.substr(r.err.size() - box.size()), box) << r.err;
    EXPECT_EQ(r.err.find(h_utf8("计算完成")), std::string::npos) << r.err;

    std::string report = h_utf8(h_read(h_host(root, "C:\\TFD\\jobs\\slab2.res")));
    std::string tail = h_utf8(
        "--------------------     强度计算     --------------------\n\n"
        "1、主柱正截面承载力计算：\n"
        "   主筋种类：335  主筋直径: 22 mm  箍筋直径: 8 mm\n"
        "   保护层: 50 mm   主筋根数: 24   主筋间距: 113 mm\n"
        "   配筋率: 0.4158% >= 0.200%\n"
        "      (Asx = 4383 mm^2 < 5322mm^2  Nx = 7 )\n"
        "      (Asy = 4683 mm^2 < 5322mm^2  Ny = 7 )\n");
    ASSERT_GE(report.size(), tail.size());
    EXPECT_EQ(report.substr(report.size() - tail.size()), tail) << report;
    EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\jobs\\slab2.cad")));
    h_cleanup(root);
}

}  // namespace
