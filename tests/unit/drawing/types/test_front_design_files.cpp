// The drawing front ends read the drawing data files that the design
// programs write for the sample jobs, and every value lands where it is
// meant: the sizes, bars and bolts of the job as designed, and the sizes
// the drawing derives from them.  The files are the design programs' own
// output for slab3.dat, slab32.dat (tests/data/expected/, derived by hand),
// slab2.dat and step1.dat (tests/support/front_fixtures.h);
// tests/programs/test_design_drawing_chain.cpp checks that the programs
// write exactly these files.  Expected values are the job's values
// (sample/c/TFD/jobs/<job>.dat), the design results named in those
// derivations, and the drawing's rules worked by hand; the settings are
// the sample installation's (D_SetCad.txt line 3: 200 mm; D_Control.txt
// asks for the summary files).
#include <gtest/gtest.h>

#include <string>

#include "drawing/frame/frame.h"
#include "drawing/model/foundation.h"
#include "drawing/types/front.h"
#include "drawing/types/run.h"
#include "tests/support/front_fixtures.h"
#include "tests/support/harness.h"

namespace {

class DesignedFile : public ::testing::Test {
protected:
    std::string root;
    void SetUp() override {
        root = h_make_root(false);
        ASSERT_FALSE(root.empty());
        front_reset_run();
        g_drawing_paths.install_dir = h_source_dir() + "/sample/c/TFD/";
        frame_read_settings();
    }
    void TearDown() override { h_cleanup(root); }
    void expected_file(const char* name) {
        g_drawing_paths.job_path = h_source_dir() + "/tests/data/expected/" + name;
    }
    void text(const std::string& cad) {
        g_drawing_paths.job_path = root + "/job.cad";
        h_write(g_drawing_paths.job_path, cad);
    }
};

// slab3.dat (code 3): column 600 x 2800, exposure 200, two steps 700 out
// and 400 high; angle Q235 L160x14, gauge 60, 4329.6 mm2, 500 above the
// top, link bolts 2 rows of 2 M20; slopes 0.1 / 0.1; anchors grade 235 M20.
TEST_F(DesignedFile, SlabInclinedWithInsertedAngle) {
    expected_file("slab3.cad");
    front_read_slab_inclined();
    const FoundationGeometry& g = g_foundation;
    const InsertedAngleData& a = g_inserted_angle;
    EXPECT_EQ(g.type_code, 3);
    EXPECT_EQ(g.load_kind, 0);
    EXPECT_EQ(g.drawing_kind, 211);
    EXPECT_EQ(g.inclined_bolted, 0);
    EXPECT_EQ(g.column_steel_kind, 335);
    EXPECT_EQ(g.step_steel_kind, 335);
    EXPECT_EQ(g.plate_steel_kind, 335);
    EXPECT_EQ(g.concrete_grade, 25);
    EXPECT_EQ(g.column_bar_dia, 22);
    EXPECT_EQ(g.step_bar_dia, 14);
    EXPECT_EQ(g.plate_bar_dia, 14);
    // Design results: 3 column bars a side, 7 + 9 step bars, 18 bars in
    // each plate layer.
    EXPECT_EQ(g.column_bars_per_side, 3);
    EXPECT_EQ(g.column_bars_per_side_y, 3);
    EXPECT_EQ(g.step_bar_count, 16);
    EXPECT_EQ(g.plate_top_bar_count, 18);
    EXPECT_EQ(g.plate_bottom_bar_count, 18);
    EXPECT_EQ(g.foundation_count, 1);
    EXPECT_EQ(g.cover, 50);
    EXPECT_EQ(g.bottom_cover, 70);      // T_Bhc70.txt
    EXPECT_EQ(g.elevation_scale, 40);   // the 2800 mm column: (2800 + 5)/s <= 77
    EXPECT_EQ(g.section_scale, 10);     // column 600 mm <= 700
    EXPECT_EQ(g.column_width, 600);
    EXPECT_EQ(g.column_width_y, 600);
    EXPECT_EQ(g.column_height, 2800);
    EXPECT_EQ(g.exposure, 200);
    EXPECT_EQ(g.step_count, 2);
    EXPECT_EQ(g.step_width[1], 700);
    EXPECT_EQ(g.step_height[1], 400);
    // The design's B = 0.6 + 2 x 1.4 = 3.4 m and H - column = 0.8 m.
    EXPECT_EQ(g.base_width, 3400);
    EXPECT_EQ(g.base_width_y, 3400);
    EXPECT_EQ(g.base_thickness, 800);
    EXPECT_DOUBLE_EQ(a.front_slope, 0.1);
    EXPECT_DOUBLE_EQ(a.side_slope, 0.1);
    EXPECT_EQ(a.angle_grade, 2351);
    EXPECT_EQ(a.leg_width_int, 160);
    EXPECT_EQ(a.thickness_int, 14);
    EXPECT_EQ(a.gauge, 60);
    EXPECT_DOUBLE_EQ(a.area, 43.30);    // 4329.6 mm2 written 4330, in cm2
    EXPECT_EQ(a.extension, 500);
    EXPECT_EQ(a.anchor_grade, 235);
    EXPECT_EQ(a.anchor_dia, 20);
    // The angle check's 19 rods in one row: 2 x floor(19 x 0.5 + 0.999).
    EXPECT_EQ(a.anchor_count, 20);
    EXPECT_EQ(a.anchor_rows, 1);
    EXPECT_EQ(a.link_bolt_dia, 20);
    EXPECT_EQ(a.link_bolts_per_row, 2);
    EXPECT_EQ(a.link_bolt_rows, 2);
    EXPECT_EQ(a.leg_extra.code, 0);
    // The column top leans over h = 2800 + 400 + 400 = 3600 mm: the
    // design's offsets 0.1 x H.
    EXPECT_DOUBLE_EQ(g_rebar.column_top_offset[0], 360);
    EXPECT_DOUBLE_EQ(g_rebar.column_top_offset[1], 360);
    const TowerHeightTable& t = g_tower_heights;
    EXPECT_EQ(t.draw_param, 1);
    EXPECT_EQ(t.row_count, 2);
    EXPECT_DOUBLE_EQ(t.tower_height[0], 24);
    EXPECT_DOUBLE_EQ(t.tower_height[1], 27);
    // Openings 8600 and 9100 + 2 x 200 x 0.1.
    EXPECT_DOUBLE_EQ(t.opening_a[0], 8640);
    EXPECT_DOUBLE_EQ(t.opening_a[1], 9140);
    EXPECT_DOUBLE_EQ(t.opening_b[1], 9140);
    EXPECT_EQ(g_type_settings.has_anchor_bolts, 1);  // D_03_xc: inserted angle
    EXPECT_EQ(g_type_settings.skip_bolt_rows, 1);
    EXPECT_EQ(g_control_settings.write_overview_data, 1);
}

// slab32.dat (code 32): the slab of slab3 under an 800 mm column, held by
// four M36 anchor bolts; slopes 0.1 / 0.1 after the bolt line.
TEST_F(DesignedFile, SlabInclinedHeldByAnchorBolts) {
    expected_file("slab32.cad");
    g_control_settings.bolts_on_circle = 1;
    front_read_slab_inclined();
    const FoundationGeometry& g = g_foundation;
    EXPECT_EQ(g.type_code, 3);
    EXPECT_EQ(g.inclined_bolted, 1);
    EXPECT_EQ(g.drawing_kind, 211);
    EXPECT_EQ(g.column_bars_per_side, 7);
    EXPECT_EQ(g.step_bar_count, 18);
    EXPECT_EQ(g.plate_bottom_bar_count, 19);
    EXPECT_EQ(g.section_scale, 15);  // column 800 mm > 700
    EXPECT_EQ(g.base_width, 3600);   // 800 + 2 x 1400
    EXPECT_EQ(g_anchor_bolt.bolt_grade, 35);
    EXPECT_EQ(g_anchor_bolt.keep_table_length, 1);
    EXPECT_EQ(g_anchor_bolt.bolt_count, 4);
    EXPECT_EQ(g_anchor_bolt.bolt_dia, 36);
    EXPECT_EQ(g_anchor_bolt.bolt_spacing, 220);  // T_Bolt.txt, M36
    EXPECT_EQ(g_anchor_bolt.bolt_spacing_copy, 220);
    EXPECT_DOUBLE_EQ(g_inserted_angle.front_slope, 0.1);
    EXPECT_DOUBLE_EQ(g_inserted_angle.side_slope, 0.1);
    EXPECT_DOUBLE_EQ(g_rebar.column_top_offset[0], 360);
    EXPECT_DOUBLE_EQ(g_tower_heights.opening_b[0], 8640);
    EXPECT_EQ(g_inserted_angle.anchor_count, 0);
    EXPECT_EQ(g_control_settings.bolts_on_circle, 0);
    EXPECT_EQ(g_control_settings.write_overview_data, 0);
    EXPECT_EQ(g_type_settings.skip_bolt_rows, 0);
}

// slab2.dat (code 2): the foundation of slab32 with a straight column.
TEST_F(DesignedFile, SlabStraightColumn) {
    text(CAD_DESIGNED_SLAB2);
    g_control_settings.bolts_on_circle = 1;
    front_read_slab_column();
    const FoundationGeometry& g = g_foundation;
    EXPECT_EQ(g.type_code, 2);
    EXPECT_EQ(g.load_kind, 1);
    EXPECT_EQ(g.drawing_kind, 201);
    EXPECT_EQ(g.column_bar_dia, 22);
    EXPECT_EQ(g.column_bars_per_side, 7);
    EXPECT_EQ(g.plate_top_bar_count, 19);
    EXPECT_EQ(g.elevation_scale, 40);   // tension sheet: (2800 + 200)/s <= 95
    EXPECT_EQ(g.section_scale, 15);
    EXPECT_EQ(g.column_width, 800);
    EXPECT_EQ(g.base_width, 3600);
    EXPECT_EQ(g.base_width_y, 3600);
    EXPECT_EQ(g.base_thickness, 800);
    EXPECT_EQ(g_anchor_bolt.bolt_count, 4);
    EXPECT_EQ(g_anchor_bolt.bolt_dia, 36);
    EXPECT_EQ(g_anchor_bolt.bolt_spacing_copy, 220);
    EXPECT_EQ(g_control_settings.bolts_on_circle, 0);
    // The job's DRAW parameter replaces the program's 30; openings as given.
    EXPECT_EQ(g_tower_heights.draw_param, 1);
    EXPECT_EQ(g_tower_heights.opening_a[1], 9100);
    EXPECT_EQ(g_type_settings.bolts_as_rods, 0);  // tension foundation
}

// step1.dat (code 1): column 600 x 1800, exposure 200, three steps of
// 400 x 400, C20, four M33 bolts.
TEST_F(DesignedFile, Stepped) {
    text(CAD_DESIGNED_STEP1);
    front_read_stepped();
    const FoundationGeometry& g = g_foundation;
    EXPECT_EQ(g.type_code, 1);
    EXPECT_EQ(g.drawing_kind, 101);
    EXPECT_EQ(g.column_steel_kind, 335);
    EXPECT_EQ(g.step_steel_kind, 0);  // the stepped body has no step bars
    EXPECT_EQ(g.concrete_grade, 20);
    EXPECT_EQ(g.column_bar_dia, 20);
    EXPECT_EQ(g.column_bars_per_side, 5);
    EXPECT_EQ(g.bottom_cover, 70);
    EXPECT_EQ(g.elevation_scale, 25);  // 1800 + 1200 = 3000 mm > 2000
    EXPECT_EQ(g.section_scale, 10);
    EXPECT_EQ(g.step_count, 3);
    EXPECT_EQ(g.step_width[2], 400);
    // 600 + 2 x 1200 and 3 x 400.
    EXPECT_EQ(g.base_width, 3000);
    EXPECT_EQ(g.base_thickness, 1200);
    EXPECT_EQ(g_anchor_bolt.bolt_dia, 33);
    EXPECT_EQ(g_anchor_bolt.bolt_spacing_copy, 200);  // T_Bolt.txt, M33
    EXPECT_EQ(g_tower_heights.opening_a[0], 6500);
    EXPECT_EQ(g_tower_heights.opening_b[1], 7100);
}

}  // namespace
