// Rock direct anchor (type 72): four anchor bolts grouted into holes drilled
// in the rock, under a concrete cap.
#include "drawing/types/front.h"
#include "drawing/types/layouts.h"

const FrontProgram FRONT_ROCK_ANCHOR = {
    "岩石直锚基础绘图程序", "岩石直锚基础绘图程序", {72, 0, 0}, DATA_FAMILY_ROCK, 0,
    "数据文件不是岩石直锚基础的!", "岩石直锚基础设置文件", "基础绘图程序",
    0.0, {1, 1, 1, 0, "D_072_yszm.txt"}};

void front_read_rock_anchor() {
    const FrontProgram* p = &FRONT_ROCK_ANCHOR;
    FoundationGeometry& g = g_foundation;
    TypeSettings& ts = g_type_settings;
    front_begin(p);
    front_read_drawing_data(p);
    g.drawing_kind = DRAWING_KIND_ROCK_ANCHOR;

    // D_072_yszm.txt: cap height above and below the rock top, cap grade.
    SettingsReader r = front_open_settings(p);
    ts.cap_rise = frame_settings_double(&r);
    ts.cap_embed = frame_settings_double(&r);
    ts.ring_grade = frame_settings_double(&r);
    front_close_settings(&r);

    g_anchor_bolt.bolt_count = 4;
    ts.leg_connection = 1;
    ts.has_anchor_bolts = 1;
    ts.bolts_as_rods = 1;
    g_control_settings.bolts_on_circle = 0;
    g.column_width = g.column_width_y = 2.0 * g.outer_extent;
    front_rock_body_sizes();
    front_round_anchor_count();
    // Size class of the base, which counts the erection bars s9.
    g.erection_bar_class = front_size_class(g.base_width);
}

void front_draw_rock_anchor() {
    front_read_rock_anchor();
    front_layout_rock_anchor();
}
