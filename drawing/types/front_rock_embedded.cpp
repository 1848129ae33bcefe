// Rock embedded straight column (type 7): a column socketed into rock, held
// by anchor bolts or an inserted angle.
#include "drawing/types/front.h"
#include "drawing/types/layouts.h"

const FrontProgram FRONT_ROCK_EMBEDDED = {
    "岩石基础绘图程序", "岩石基础绘图程序", {7, 0, 0}, DATA_FAMILY_ROCK, 0,
    "数据文件不是岩石基础的!", "岩石基础设置文件", "基础绘图程序",
    0.0, {1, 1, 1, 0, "D_07_ys.txt"}};

void front_read_rock_embedded() {
    const FrontProgram* p = &FRONT_ROCK_EMBEDDED;
    FoundationGeometry& g = g_foundation;
    TypeSettings& ts = g_type_settings;
    InsertedAngleData& a = g_inserted_angle;
    front_begin(p);
    front_read_drawing_data(p);
    g.drawing_kind = DRAWING_KIND_ROCK_EMBEDDED;
    if (g_anchor_bolt.bolt_count == 4) g_control_settings.bolts_on_circle = 0;

    // D_07_ys.txt: leg connection; bolts as rods; ring heights and grade;
    // connection form, angle layout, tower-leg view; angle block for form 2.
    SettingsReader r = front_open_settings(p);
    ts.leg_connection = frame_settings_int(&r);
    ts.bolts_as_rods = frame_settings_int(&r);
    ts.ring_concrete_height = frame_settings_double(&r);
    ts.ring_gravel_height = frame_settings_double(&r);
    ts.ring_grade = frame_settings_double(&r);
    a.connection_form = frame_settings_int(&r);
    ts.angle_layout_mode = frame_settings_int(&r);
    ts.draw_tower_leg = frame_settings_int(&r);
    if (a.connection_form == 2)
        front_read_angle_block(&r, a.stiffener_dims, a.anchor_angle_dims, a.leg_view_dims);
    front_close_settings(&r);

    ts.has_anchor_bolts = 1;
    g.column_width = g.column_width_y = g.cylinder_dia;
    front_rock_body_sizes();
    g.protect_ring_height = ts.ring_concrete_height + ts.ring_gravel_height;
    a.leg_width_int = front_trunc_int(a.leg_width);
    a.thickness_int = front_trunc_int(a.thickness);
    front_round_anchor_count();
    // Size class of the base, which counts the erection bars s9.
    g.erection_bar_class = front_size_class(g.base_width);
}

void front_draw_rock_embedded() {
    front_read_rock_embedded();
    front_layout_rock_embedded();
}
