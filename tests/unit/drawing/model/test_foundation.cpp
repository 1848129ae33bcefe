// The foundation description of a drawing run: the size class of the base
// and the one reset that clears every floor's records of the run.
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/bom/bom.h"
#include "drawing/bom/items.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "drawing/types/overview.h"
#include "drawing/types/run.h"
#include "drawing/views/bolt_detail.h"

namespace {

TEST(Foundation, SizeClassFromBaseWidth) {
    struct { double b, cls; } cases[] = {
        {0, 5}, {3000, 5}, {3000.1, 6}, {4000, 6}, {4000.5, 7}, {5000, 7}, {6000, 8},
        {6000.1, 9}, {12000, 9},
        // equal to the limit in exact arithmetic, one unit in the last place above
        {std::nextafter(3000.0, 1e9), 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.b);
        EXPECT_EQ(front_size_class(c.b), c.cls);
    }
}

TEST(Foundation, OneResetClearsEveryRecordOfTheRun) {
    // one value in a record of each floor, as a first run leaves them
    g_foundation.base_width = 2500;
    g_tower_heights.row_count = 3;
    g_anchor_bolt.bolt_count = 4;
    g_inserted_angle.leg_width = 125;
    g_type_settings.has_anchor_bolts = 1;
    g_program_traits.settings_file = "D_02_rx.txt";
    g_scaled.column_width = 30;
    g_rebar.stirrup_dia = 8;
    g_drawing_paths.install_dir = "C:\\TFD\\";
    g_control_settings.sheet_size = 2;
    g_set_cad_settings.lean_margin = 100;
    g_draw_settings.summary_mode = 2;
    g_dxf.color_layer0 = 7;
    g_format_buffer.text[0] = '1';
    g_bom_table.count[1] = 8;
    g_bom_rows.count = 5;
    g_concrete_volumes.body = 1.5;
    g_material_totals.steel_total = 300;
    g_bom_refs.main_bars = 2;
    g_bom_flags.main_bars = 1;
    g_bar_masses.main_bar = 0.002;
    g_anchor_angle.leg_width = 125;
    g_view_chord.x1 = 3;
    g_overview_entry.drawing_kind = 201;

    front_reset_run();

    EXPECT_EQ(g_foundation.base_width, 0);
    EXPECT_EQ(g_tower_heights.row_count, 0);
    EXPECT_EQ(g_anchor_bolt.bolt_count, 0);
    EXPECT_EQ(g_inserted_angle.leg_width, 0);
    EXPECT_EQ(g_type_settings.has_anchor_bolts, 0);
    EXPECT_EQ(g_program_traits.settings_file, nullptr);
    EXPECT_EQ(g_scaled.column_width, 0);
    EXPECT_EQ(g_rebar.stirrup_dia, 0);
    EXPECT_EQ(g_drawing_paths.install_dir, "");
    EXPECT_EQ(g_control_settings.sheet_size, 0);
    EXPECT_EQ(g_set_cad_settings.lean_margin, 0);
    EXPECT_EQ(g_draw_settings.summary_mode, 0);
    EXPECT_EQ(g_dxf.color_layer0, 0);
    EXPECT_EQ(g_format_buffer.text[0], '\0');
    EXPECT_EQ(g_bom_table.count[1], 0);
    EXPECT_EQ(g_bom_rows.count, 0);
    EXPECT_EQ(g_concrete_volumes.body, 0);
    EXPECT_EQ(g_material_totals.steel_total, 0);
    EXPECT_EQ(g_bom_refs.main_bars, 0);
    EXPECT_EQ(g_bom_flags.main_bars, 0);
    EXPECT_EQ(g_bar_masses.main_bar, 0);
    EXPECT_EQ(g_anchor_angle.leg_width, 0);
    EXPECT_EQ(g_view_chord.x1, 0);
    EXPECT_EQ(g_overview_entry.drawing_kind, 0);
}

}  // namespace
