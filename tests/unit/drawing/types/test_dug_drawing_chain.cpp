// The drawing front end of the half-excavated straight column reads the
// drawing data file that half_dug_column_design writes for the sample job
// dug5.dat, and every value lands where it is meant.  Expected values: the
// job's own values (sample/c/TFD/jobs/dug5.dat) and the design results
// worked out by hand in tests/programs/test_dug_check_run.cpp (16 bars of
// 20 mm, 5 per side; M33 bolts at 200; pit radius 588 mm; scales 40/15).
#include <gtest/gtest.h>

#include <string>

#include "drawing/frame/frame.h"
#include "drawing/model/foundation.h"
#include "drawing/types/front.h"
#include "drawing/types/run.h"
#include "tests/support/harness.h"

namespace {

TEST(DugDrawingChain, FrontEndReadsTheDesignedFile) {
    std::string root = h_make_root(true);
    ASSERT_FALSE(root.empty());
    ProgRun r = h_run(root, "half_dug_column_design", {"C:\\TFD\\jobs\\dug5.dat"});
    ASSERT_EQ(r.exit_code, 0) << r.err;

    front_reset_run();
    g_drawing_paths.install_dir = root + "/c/TFD/";
    frame_read_settings();
    g_drawing_paths.job_path = h_host(root, "C:\\TFD\\jobs\\dug5.cad");
    front_read_half_dug_column();

    const FoundationGeometry& g = g_foundation;
    const AnchorBoltData& b = g_anchor_bolt;
    EXPECT_EQ(g.type_code, 5);
    EXPECT_EQ(g.load_kind, 1);
    EXPECT_EQ(g.column_steel_kind, 335);
    EXPECT_EQ(g.concrete_grade, 25);
    EXPECT_EQ(g.column_shape, 1);
    EXPECT_EQ(g.column_bar_dia, 20.0);
    EXPECT_EQ(g.column_bars_per_side, 5.0);
    EXPECT_EQ(g.foundation_count, 1.0);
    EXPECT_EQ(g.cover, 50.0);
    EXPECT_EQ(g.bottom_cover, 70.0);
    EXPECT_EQ(g.elevation_scale, 40.0);   // (2600 + 1000)/s <= 96: the title clears the plan
    EXPECT_EQ(g.section_scale, 15.0);
    EXPECT_EQ(g.outer_extent, 588.0);
    EXPECT_EQ(g.column_width, 800.0);
    EXPECT_EQ(g.column_height, 2000.0);
    EXPECT_EQ(g.exposure, 300.0);
    EXPECT_EQ(g.cylinder_dia, 1000.0);
    EXPECT_EQ(g.cylinder_height, 1700.0);
    EXPECT_EQ(g.frustum_height, 600.0);
    EXPECT_EQ(g.base_dia, 2000.0);
    EXPECT_EQ(g.plate_height, 300.0);
    EXPECT_EQ(g.base_thickness, 600.0 + 1700.0 + 300.0);
    EXPECT_EQ(b.bolt_grade, 35);
    EXPECT_EQ(b.bolt_count, 4.0);
    EXPECT_EQ(b.bolt_dia, 33.0);
    EXPECT_EQ(b.bolt_spacing, 200.0);
    EXPECT_EQ(g_tower_heights.row_count, 2.0);
    EXPECT_EQ(g_tower_heights.tower_height[1], 27.0);
    EXPECT_EQ(g_tower_heights.opening_b[1], 8600.0);
    h_cleanup(root);
}

}  // namespace
