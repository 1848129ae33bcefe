// The sample installation's drawing settings, type settings files, notes
// text and drawing data files are read as meant.  Expected values are the
// files' own contents, field by field.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/model/foundation.h"
#include "drawing/types/front.h"
#include "drawing/types/run.h"
#include "platform/plat.h"
#include "tests/support/front_fixtures.h"
#include "tests/support/harness.h"

namespace {

class SampleInstallation : public ::testing::Test {
protected:
    void SetUp() override {
        front_reset_run();
        g_drawing_paths.install_dir = h_source_dir() + "/sample/c/TFD/";
        frame_read_settings();
    }
    void job(const char* name) {
        g_drawing_paths.job_path = h_source_dir() + "/sample/c/TFD/jobs/" + name;
    }
};

TEST_F(SampleInstallation, DrawingSettings) {
    // D_Control.txt "1 1 0 2 0 0 1 / 0 1 45 / 1 1 0": bolt data and summary
    // files written, A2 sheet, items from 1; bolts on a circle only when
    // not 4 or 8, layout view, first bolt at 45 degrees; ground-line split,
    // long totals table, large-bolt detail off.
    EXPECT_EQ(g_control_settings.write_bolt_data, 1);
    EXPECT_EQ(g_control_settings.write_overview_data, 1);
    EXPECT_EQ(g_control_settings.sheet_size, 2);
    EXPECT_EQ(g_control_settings.item_number_base, 1);
    EXPECT_EQ(g_control_settings.bolts_on_circle, 0);
    EXPECT_EQ(g_control_settings.draw_bolt_layout, 1);
    EXPECT_EQ(g_control_settings.bolt_start_angle, 45);
    EXPECT_EQ(g_control_settings.dim_above_ground, 1);
    EXPECT_EQ(g_control_settings.detailed_concrete_table, 1);
    EXPECT_EQ(g_control_settings.large_bolt_detail, 0);
    // D_SetCad.txt: C15 lean layer 100 thick projecting 100; automatic cap
    // of C20; openings taken 200 above the foundation top.
    EXPECT_EQ(g_set_cad_settings.lean_margin, 100);
    EXPECT_EQ(g_set_cad_settings.lean_thickness, 100);
    EXPECT_EQ(g_set_cad_settings.lean_grade, 15);
    EXPECT_EQ(g_set_cad_settings.cap_width, 0);
    EXPECT_EQ(g_set_cad_settings.cap_grade, 20);
    EXPECT_EQ(g_set_cad_settings.line3_value, 200);
    EXPECT_EQ(g_set_cad_settings.lean_margin_drawn, 3.0);
    // D_draw.txt: the one-line summary is written too.
    EXPECT_EQ(g_draw_settings.summary_mode, 2);
}

TEST_F(SampleInstallation, LayerColours) {
    dxf_read_layer_colors();
    EXPECT_EQ(g_dxf.color_layer0, 7);  // outlines white
    EXPECT_EQ(g_dxf.color_layer2, 2);  // hidden lines yellow
    EXPECT_EQ(g_dxf.color_layer1, 1);  // centre lines red
}

TEST_F(SampleInstallation, NotesFileNamedByDNameSm) {
    std::string path = g_drawing_paths.install_dir + "program/D_NameSm.txt";
    std::string named = h_read(path);
    ASSERT_EQ(named, "C:\\TFD\\program\\D_Shuoming.txt\n");
    std::string notes = h_read(g_drawing_paths.install_dir + "program/D_Shuoming.txt");
    // GBK text: converting to UTF-8 and back gives the same bytes.
    EXPECT_EQ(h_gbk(h_utf8(notes)), notes);
    EXPECT_EQ(notes.rfind("说明：\n", 0), 0u);
    // Every line fits the notes block's 150-character line buffer.
    size_t start = 0, lines = 0;
    while (start < notes.size()) {
        size_t end = notes.find('\n', start);
        ASSERT_NE(end, std::string::npos);
        EXPECT_LE(end - start, 148u) << notes.substr(start, end - start);
        start = end + 1;
        ++lines;
    }
    EXPECT_EQ(lines, 13u);   // wrapped to the room of the notes block
}

TEST_F(SampleInstallation, SlabFileAndItsSettings) {
    job("draw_slab.cad");
    front_read_slab_column();
    EXPECT_EQ(g_foundation.drawing_kind, 201);
    EXPECT_EQ(g_foundation.base_width, 2500);
    EXPECT_EQ(g_tower_heights.row_count, 3);
    // Four M36 bolts on the spacing of their T_Bolt.txt row.
    EXPECT_EQ(g_anchor_bolt.bolt_dia, 36);
    EXPECT_EQ(g_anchor_bolt.bolt_spacing_copy, 220);
    // D_02_rx.txt "1 1 0 / 1 300 12 / 0".
    EXPECT_EQ(g_type_settings.has_lean_layer, 1);
    EXPECT_EQ(g_type_settings.has_anchor_bolts, 1);
    EXPECT_EQ(g_type_settings.erection_bar_leg, 300);
    EXPECT_EQ(g_type_settings.erection_bar_dia, 12);
}

TEST_F(SampleInstallation, DugFileAndItsSettings) {
    job("draw_dug.cad");
    front_read_half_dug_column();
    EXPECT_EQ(g_foundation.drawing_kind, 301);
    EXPECT_EQ(g_foundation.base_thickness, 2400);
    EXPECT_EQ(g_anchor_bolt.bolt_spacing_copy, 250);  // T_Bolt.txt, M42
    // D_05_bz.txt "1 0": bolt sets.
    EXPECT_EQ(g_type_settings.has_anchor_bolts, 1);
    EXPECT_EQ(g_type_settings.bolts_as_rods, 0);
}

TEST_F(SampleInstallation, RockFileAndItsSettings) {
    job("draw_rock.cad");
    front_read_rock_embedded();
    EXPECT_EQ(g_foundation.drawing_kind, 401);
    EXPECT_EQ(g_foundation.outer_extent, 2240);
    EXPECT_EQ(g_anchor_bolt.bolt_spacing_copy, 220);  // T_Bolt.txt, M36
    // D_07_ys.txt: anchor bolts as sets, ring of 150 concrete over 50
    // gravel in C15, connection form 1.
    EXPECT_EQ(g_type_settings.leg_connection, 1);
    EXPECT_EQ(g_type_settings.bolts_as_rods, 0);
    EXPECT_EQ(g_foundation.protect_ring_height, 200);
    EXPECT_EQ(g_type_settings.ring_grade, 15);
    EXPECT_EQ(g_inserted_angle.connection_form, 1);
}

// The other type settings files, read by their front ends on fixture data
// files of their types.
TEST_F(SampleInstallation, OtherTypeSettingsFiles) {
    std::string root = h_make_root(false);
    g_drawing_paths.job_path = root + "/job.cad";
    const TypeSettings& ts = g_type_settings;
    const InsertedAngleData& a = g_inserted_angle;

    // D_01_gx.txt "1 1 0".
    h_write(g_drawing_paths.job_path, CAD_STEPPED_1);
    front_read_stepped();
    EXPECT_EQ(ts.has_lean_layer, 1);
    EXPECT_EQ(ts.has_anchor_bolts, 1);
    EXPECT_EQ(ts.bolts_as_rods, 0);

    // D_03_xc.txt "1 1 1 1 / 1 300 12 / 0 26 0".
    front_reset_foundation();
    h_write(g_drawing_paths.job_path, CAD_SLAB_INCLINED_3);
    front_read_slab_inclined();
    EXPECT_EQ(a.connection_form, 1);
    EXPECT_EQ(ts.draw_leg_option, 1);
    EXPECT_EQ(ts.has_lean_layer, 1);
    EXPECT_EQ(ts.has_inserted_angle, 1);
    EXPECT_EQ(ts.erection_bar_shape, 1);
    EXPECT_EQ(ts.erection_bar_leg, 300);
    EXPECT_EQ(ts.erection_bar_dia, 12);
    EXPECT_EQ(a.locating_hole_dia, 26);
    EXPECT_EQ(ts.column_top_option, 0);

    // D_04_qz.txt "1 1 0 / 14 2000".
    front_reset_foundation();
    h_write(g_drawing_paths.job_path, CAD_FULL_DUG_4);
    front_read_full_dug();
    EXPECT_EQ(ts.bolt_option, 1);
    EXPECT_EQ(ts.has_anchor_bolts, 1);
    EXPECT_EQ(ts.ring_bar_dia, 14);
    EXPECT_EQ(ts.ring_bar_spacing, 2000);

    // D_06_bx.txt "1 1 1 26".
    front_reset_foundation();
    h_write(g_drawing_paths.job_path, CAD_HALF_DUG_INCLINED_6);
    front_read_half_dug_inclined();
    EXPECT_EQ(a.connection_form, 1);
    EXPECT_EQ(ts.draw_leg_option, 1);
    EXPECT_EQ(ts.has_inserted_angle, 1);
    EXPECT_EQ(a.locating_hole_dia, 26);

    // D_071_ysgz.txt "14 2000".
    front_reset_foundation();
    h_write(g_drawing_paths.job_path, CAD_ROCK_HIGH_71);
    front_read_rock_high_column();
    EXPECT_EQ(ts.ring_bar_dia, 14);
    EXPECT_EQ(ts.ring_bar_spacing, 2000);

    // D_072_yszm.txt "200 100 20".
    front_reset_foundation();
    h_write(g_drawing_paths.job_path, CAD_ROCK_ANCHOR_72);
    front_read_rock_anchor();
    EXPECT_EQ(ts.cap_rise, 200);
    EXPECT_EQ(ts.cap_embed, 100);
    EXPECT_EQ(ts.ring_grade, 20);
    h_cleanup(root);
}

}  // namespace
