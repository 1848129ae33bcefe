// Half-excavated straight column (type 5): a square column in an open pit on
// an excavated cylinder, frustum and base plate, held by anchor bolts.
#include "drawing/types/front.h"
#include "drawing/types/layouts.h"

const FrontProgram FRONT_HALF_DUG_COLUMN = {
    "半掏挖直柱基础绘图程序", "掏挖基础绘图程序", {5, 0, 0}, DATA_FAMILY_DUG, 0,
    "数据文件不是半掏挖直柱基础的!", "半掏挖直柱基础设置文件", "半掏挖直柱基础绘图程序",
    0.0, {1, 1, 0, 0, "D_05_bz.txt"}};

void front_read_half_dug_column() {
    const FrontProgram* p = &FRONT_HALF_DUG_COLUMN;
    FoundationGeometry& g = g_foundation;
    TypeSettings& ts = g_type_settings;
    front_begin(p);
    front_read_drawing_data(p);
    g.drawing_kind = DRAWING_KIND_HALF_DUG_COLUMN;
    g.column_width_y = g.column_width;
    g_anchor_bolt.bolt_spacing_copy = g_anchor_bolt.bolt_spacing;
    g.column_bars_per_side_y = g.column_bars_per_side;
    if (g_anchor_bolt.bolt_count == 4) g_control_settings.bolts_on_circle = 0;

    // D_05_bz.txt: anchor bolts, bolts as rods.
    SettingsReader r = front_open_settings(p);
    ts.has_anchor_bolts = frame_settings_int(&r);
    ts.bolts_as_rods = frame_settings_int(&r);
    front_close_settings(&r);

    g.base_width = g.base_width_y = g.base_dia;
    g.base_thickness = g.frustum_height + g.cylinder_height + g.plate_height;
    // Size class of the base, which counts the erection bars s9.
    g.erection_bar_class = front_size_class(g.base_width);
}

void front_draw_half_dug_column() {
    front_read_half_dug_column();
    front_layout_half_dug_column();
}
