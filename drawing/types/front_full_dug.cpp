// Fully excavated foundation (type 4): the column is the excavated cylinder,
// flaring through a frustum into the base plate; held by anchor bolts.
#include "drawing/types/front.h"
#include "drawing/types/layouts.h"

const FrontProgram FRONT_FULL_DUG = {
    "全掏挖基础绘图程序", "全掏挖基础绘图程序", {4, 0, 0}, DATA_FAMILY_DUG, 0,
    "数据文件不是全掏挖基础的!", "全掏挖基础设置文件", "全掏挖基础绘图程序",
    0.0, {1, 1, 0, 0, "D_04_qz.txt"}};

void front_read_full_dug() {
    const FrontProgram* p = &FRONT_FULL_DUG;
    FoundationGeometry& g = g_foundation;
    TypeSettings& ts = g_type_settings;
    front_begin(p);
    front_read_drawing_data(p);
    g.drawing_kind = DRAWING_KIND_FULL_DUG;
    g.column_width_y = g.cylinder_dia = g.column_width;
    g.cylinder_height = g.column_height;
    // The column bars of the other face, as in the other excavated programs.
    g.column_bars_per_side_y = g.column_bars_per_side;
    g_anchor_bolt.bolt_spacing_copy = g_anchor_bolt.bolt_spacing;
    if (g_anchor_bolt.bolt_count == 4) g_control_settings.bolts_on_circle = 0;

    // D_04_qz.txt: bolt option, anchor bolts, bolts as rods; inner ring
    // stirrups h3n (diameter, spacing).
    SettingsReader r = front_open_settings(p);
    ts.bolt_option = frame_settings_int(&r);
    ts.has_anchor_bolts = frame_settings_int(&r);
    ts.bolts_as_rods = frame_settings_int(&r);
    ts.ring_bar_dia = frame_settings_double(&r);
    ts.ring_bar_spacing = frame_settings_double(&r);
    front_close_settings(&r);

    g.base_width = g.base_width_y = g.base_dia;
    g.base_thickness = g.plate_height + g.frustum_height;
    // Size class of the base, which counts the erection bars s9.
    g.erection_bar_class = front_size_class(g.base_width);
}

void front_draw_full_dug() {
    front_read_full_dug();
    front_layout_full_dug();
}
