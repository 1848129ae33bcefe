// Rock high column (type 71): a reinforced high column on a rock socket.
#include "drawing/types/front.h"
#include "drawing/types/layouts.h"

const FrontProgram FRONT_ROCK_HIGH_COLUMN = {
    "岩石高柱基础绘图程序", "岩石高柱基础绘图程序", {71, 0, 0}, DATA_FAMILY_ROCK, 0,
    "数据文件不是岩石高柱基础的!", "岩石高柱基础设置文件", "基础绘图程序",
    0.0, {1, 1, 1, 0, "D_071_ysgz.txt"}};

void front_read_rock_high_column() {
    const FrontProgram* p = &FRONT_ROCK_HIGH_COLUMN;
    FoundationGeometry& g = g_foundation;
    TypeSettings& ts = g_type_settings;
    front_begin(p);
    front_read_drawing_data(p);
    g.drawing_kind = DRAWING_KIND_ROCK_HIGH_COLUMN;

    // D_071_ysgz.txt: inner ring stirrups h3n (diameter, spacing).
    SettingsReader r = front_open_settings(p);
    ts.ring_bar_dia = frame_settings_double(&r);
    ts.ring_bar_spacing = frame_settings_double(&r);
    front_close_settings(&r);

    ts.cap_rise = 50.0;
    g.protect_ring_height = 50.0;
    ts.leg_connection = 1;
    ts.has_anchor_bolts = 1;
    ts.bolts_as_rods = 0;
    g_anchor_bolt.keep_table_length = 1.0;
    g.column_width = g.column_width_y = g.cylinder_dia;
    front_rock_body_sizes();
    front_round_anchor_count();
    // Size class of the base, which counts the erection bars s9.
    g.erection_bar_class = front_size_class(g.base_width);
}

void front_draw_rock_high_column() {
    front_read_rock_high_column();
    front_layout_rock_high_column();
}
