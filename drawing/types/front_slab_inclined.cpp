// Slab inclined column (types 3, 30 and 32): an inclined column on a slab
// base carrying an inserted angle (3, 30) or held by anchor bolts (32).
#include <cmath>

#include "drawing/types/front.h"
#include "drawing/types/layouts.h"

const FrontProgram FRONT_SLAB_INCLINED = {
    "板式斜柱基础绘图程序", "板式斜柱基础绘图程序", {3, 30, 32}, DATA_FAMILY_SLAB, 0,
    "数据文件不是板式斜柱基础的!", "板式斜柱基础设置文件", "板式斜柱基础绘图程序",
    0.0, {0, 0, 0, 1, "D_03_xc.txt"}};

void front_read_slab_inclined() {
    const FrontProgram* p = &FRONT_SLAB_INCLINED;
    FoundationGeometry& g = g_foundation;
    TypeSettings& ts = g_type_settings;
    InsertedAngleData& a = g_inserted_angle;
    TowerHeightTable& t = g_tower_heights;
    front_begin(p);
    front_read_drawing_data(p);
    int two_steps = std::floor(g.step_count) == 2;
    g.drawing_kind = two_steps ? DRAWING_KIND_SLAB_INCLINED_2 : DRAWING_KIND_SLAB_INCLINED;
    a.area /= 100.0;  // mm^2 -> cm^2

    // D_03_xc.txt: connection form, tower-leg views, lean layer, inserted
    // angle; erection bars; step-bar option, locating hole, column-top
    // option; angle block for form 2.
    SettingsReader r = front_open_settings(p);
    a.connection_form = frame_settings_int(&r);
    ts.draw_leg_option = frame_settings_int(&r);
    ts.has_lean_layer = frame_settings_int(&r);
    ts.has_inserted_angle = frame_settings_int(&r);
    ts.erection_bar_shape = frame_settings_int(&r);
    ts.erection_bar_leg = frame_settings_double(&r);
    ts.erection_bar_dia = frame_settings_double(&r);
    ts.step_bar_option = frame_settings_int(&r);
    a.locating_hole_dia = frame_settings_double(&r);
    ts.column_top_option = frame_settings_int(&r);
    if (a.connection_form == 2)
        front_read_angle_block(&r, a.stiffener_dims, a.leg_view_dims, a.anchor_angle_dims);
    front_close_settings(&r);

    ts.has_anchor_bolts = ts.has_inserted_angle;
    if (g.type_code == 30) {
        g.type_code = 3;
        a.connection_form = 3;
        ts.skip_bolt_rows = 1;
    } else if (g.type_code == 32) {
        g.type_code = 3;
        g.inclined_bolted = 1;
        g_control_settings.write_overview_data = 0;
        ts.skip_bolt_rows = 0;
    } else {
        ts.skip_bolt_rows = 1;
    }

    // The root openings are given at the column top; the inclined column
    // widens them towards the foundation top.
    if (t.row_count >= 1) {
        double rise = g_set_cad_settings.line3_value;
        for (int i = 0; i < t.row_count; ++i) {
            t.opening_a[i] += 2.0 * rise * a.front_slope;
            t.opening_b[i] += 2.0 * rise * a.side_slope;
        }
    }
    front_round_anchor_count();
    g.column_bars_per_side_y = g.column_bars_per_side;
    g.column_width_y = g.column_width;
    for (int i = 0; i < FRONT_MAX_STEPS; ++i) g.step_width_y[i] = g.step_width[i];

    double h = g.column_height + g.step_height[0];
    if (two_steps) h += g.step_height[1];
    g_rebar.column_top_offset[0] = h * a.front_slope;
    g_rebar.column_top_offset[1] = h * a.side_slope;

    front_slab_base_sizes();
    if (g.inclined_bolted) {
        g_control_settings.bolts_on_circle = 0;
        g_anchor_bolt.bolt_spacing_copy = g_anchor_bolt.bolt_spacing;
    }
    a.leg_width_int = front_trunc_int(a.leg_width);
    a.thickness_int = front_trunc_int(a.thickness);
    // Size class of the base, which counts the erection bars s9.
    g.erection_bar_class = front_size_class(g.base_width);
}

void front_draw_slab_inclined() {
    front_read_slab_inclined();
    front_layout_slab_inclined();
}
