// The rock layout of the drawing data file, written by the design side and
// read back by the drawing front ends of the three rock programs: every
// value lands where the drawing expects it.  The design state is set by
// hand (a type-7 body of 800 / 1280 mm, 1600 mm deep with 200 mm exposure,
// the type-71 column of the sample job rock71.dat with its 19 bars of
// 16 mm, and a direct anchor with a 60 mm hole 1400 mm deep); the bytes of
// each file follow the line formats of the layout.  The column-shape code
// is carried unchanged: the design takes 1 as round, the drawing 0.
#include <gtest/gtest.h>

#include <string>

#include "design/common/anchor_bolts.h"
#include "design/common/design.h"
#include "design/common/tables.h"
#include "design/rock/rock.h"
#include "design/rock/run_state.h"
#include "design/slab/checks.h"
#include "drawing/frame/frame.h"
#include "drawing/model/foundation.h"
#include "drawing/types/front.h"
#include "tests/support/harness.h"

namespace {

class RockDrawingData : public testing::Test {
protected:
    std::string root;
    void SetUp() override {
        root = h_make_root(false);
        ASSERT_FALSE(root.empty());
        rock_reset();
        std::snprintf(g_ctx.job_name, sizeof g_ctx.job_name, "%s/job.dat", root.c_str());
        DesignJob& j = g_job;
        j.header.load_kind = 1;
        j.materials.concrete_grade = 25;
        j.materials.foundation_count = 4;
        j.bolt.bolt_grade = 35;
        j.bolt.bolt_count = 4;
        g_bolt_choice.dia = 24;
        g_bolt_choice.spacing = 140;
        j.draw.draw_param = 0;
        j.draw.row_count = 2;
        j.draw.tower_height[1] = 27;
        j.draw.tower_height[2] = 30;
        j.draw.opening_a[1] = j.draw.opening_b[1] = 6130;
        j.draw.opening_a[2] = j.draw.opening_b[2] = 6760;
        g_rock_job.materials.protect_layer = 0.05;
    }
    void TearDown() override { h_cleanup(root); }
    // Writes the file and prepares the drawing side to read it.
    std::string write_and_open() {
        cad_write_rock();
        front_reset_foundation();
        g_drawing_paths.install_dir = h_source_dir() + "/sample/c/TFD/";
        frame_read_settings();
        g_drawing_paths.job_path = root + "/job.cad";
        return h_read(root + "/job.cad");
    }
};

TEST_F(RockDrawingData, EmbeddedBody) {
    g_job.header.type_code = 7;
    g_rock_job.materials.column_shape = 1;
    g_rock_job.sizes = RockSizes{0.8, 1.28, 1.6};
    g_job.sizes.exposure = 0.2;
    g_rock.outer_extent = 2.24;
    EXPECT_EQ(write_and_open(),
              "TYPE\n 7 1\nDESI\n 25 1\n 4 50 50\n 20 15\n 2240\nSIZE\n 800  1280\n 200  1600\n"
              "BOLT\n 35 0\n 4 24 140\nDRAW\n 0 2\n  27.00  30.00\n 6130 6760\n 6130 6760\nEND\n");
    front_read_rock_embedded();
    const FoundationGeometry& g = g_foundation;
    EXPECT_EQ(g.type_code, 7);
    EXPECT_EQ(g.load_kind, 1);
    EXPECT_EQ(g.concrete_grade, 25);
    EXPECT_EQ(g.column_shape, 1);
    EXPECT_EQ(g.foundation_count, 4);
    EXPECT_EQ(g.cover, 50);  // the protective layer takes the cover's place
    EXPECT_EQ(g.bottom_cover, 50);
    EXPECT_EQ(g.elevation_scale, 20);
    EXPECT_EQ(g.section_scale, 15);
    EXPECT_EQ(g.outer_extent, 2240);
    EXPECT_EQ(g.cylinder_dia, 800);
    EXPECT_EQ(g.base_dia, 1280);
    EXPECT_EQ(g.exposure, 200);
    EXPECT_EQ(g.column_height, 1600);
    EXPECT_EQ(g_anchor_bolt.bolt_grade, 35);
    EXPECT_EQ(g_anchor_bolt.bolt_count, 4);
    EXPECT_EQ(g_anchor_bolt.bolt_dia, 24);
    EXPECT_EQ(g_anchor_bolt.bolt_spacing, 140);
    EXPECT_EQ(g_tower_heights.row_count, 2);
    EXPECT_EQ(g_tower_heights.tower_height[1], 30);
    EXPECT_EQ(g_tower_heights.opening_b[1], 6760);
}

TEST_F(RockDrawingData, HighColumn) {
    g_job.header.type_code = 71;
    g_job.materials.concrete_grade = 30;
    g_rock_job.materials.column_shape = 0;
    g_job.materials.column_steel_kind = 335;
    g_job.materials.column_bar_dia = 16;
    g_job.materials.cover = 50;
    g_rock_column.bar_count = 19;
    g_rock_job.sizes = RockSizes{1.0, 1.6, 2.0};
    g_job.sizes.exposure = 0.5;
    g_rock.outer_extent = 2.8;
    EXPECT_EQ(write_and_open(),
              "TYPE\n 71 1\nDESI\n 30 0\n 335 16 19 50\n 4 50 50\n 25 15\n 2800\nSIZE\n"
              " 1000  1600\n 500  2000\nBOLT\n 35 0\n 4 24 140\nDRAW\n 0 2\n  27.00  30.00\n"
              " 6130 6760\n 6130 6760\nEND\n");
    front_read_rock_high_column();
    const FoundationGeometry& g = g_foundation;
    EXPECT_EQ(g.type_code, 71);
    EXPECT_EQ(g.column_shape, 0);
    EXPECT_EQ(g.column_steel_kind, 335);
    EXPECT_EQ(g.column_bar_dia, 16);
    EXPECT_EQ(g.column_bars_per_side, 19);
    EXPECT_EQ(g.cover, 50);
    EXPECT_EQ(g.protect_layer, 50);
    EXPECT_EQ(g.bottom_cover, 50);
    EXPECT_EQ(g.elevation_scale, 25);
    EXPECT_EQ(g.section_scale, 15);
    EXPECT_EQ(g.outer_extent, 2800);
    EXPECT_EQ(g.cylinder_dia, 1000);
    EXPECT_EQ(g.column_height, 2000);
    EXPECT_EQ(g_anchor_bolt.bolt_dia, 24);
}

// With no tower-height rows the DRAW section is its first line and three
// empty lines.
TEST_F(RockDrawingData, DirectAnchorWithoutTowerHeights) {
    g_job.header.type_code = 72;
    g_job.draw.row_count = 0;
    g_rock_job.materials.protect_layer = 0;
    g_rock.anchor_hole_dia = 0.06;
    g_rock.anchor_hole_depth = 1.4;
    g_rock.outer_extent = 5.0;  // not written for the direct anchor
    EXPECT_EQ(write_and_open(),
              "TYPE\n 72 1\nDESI\n 25 0\n 60 1400 600\n 4 0 50\n 20 10\n 0\nSIZE\n 0  0\n 0  0\n"
              "BOLT\n 35 0\n 4 24 140\nDRAW\n 0 0\n\n\n\nEND\n");
    front_read_rock_anchor();
    const FoundationGeometry& g = g_foundation;
    EXPECT_EQ(g.type_code, 72);
    EXPECT_EQ(g.anchor_hole_dia, 60);
    EXPECT_EQ(g.anchor_hole_depth, 1400);
    EXPECT_EQ(g.outer_extent, 600);
    EXPECT_EQ(g.foundation_count, 4);
    EXPECT_EQ(g.bottom_cover, 50);
    EXPECT_EQ(g.elevation_scale, 20);
    EXPECT_EQ(g.section_scale, 10);
    EXPECT_EQ(g_tower_heights.row_count, 0);
    EXPECT_EQ(g_anchor_bolt.bolt_dia, 24);
}

}  // namespace
