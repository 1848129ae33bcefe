// Half-excavated inclined column (types 6 and 60): an inclined column on the
// excavated body, carrying an inserted angle.
#include "drawing/types/front.h"
#include "drawing/types/layouts.h"

const FrontProgram FRONT_HALF_DUG_INCLINED = {
    "半掏挖斜插基础绘图程序", "掏挖基础绘图程序", {6, 60, 0}, DATA_FAMILY_DUG, 0,
    "数据文件不是半掏挖斜插基础的!", "半掏挖斜柱基础设置文件", "半掏挖斜插基础绘图程序",
    0.0, {0, 1, 0, 0, "D_06_bx.txt"}};

void front_read_half_dug_inclined() {
    const FrontProgram* p = &FRONT_HALF_DUG_INCLINED;
    FoundationGeometry& g = g_foundation;
    TypeSettings& ts = g_type_settings;
    InsertedAngleData& a = g_inserted_angle;
    front_begin(p);
    front_read_drawing_data(p);
    g.drawing_kind = DRAWING_KIND_HALF_DUG_INCLINED;
    g.column_width_y = g.column_width;
    g.column_bars_per_side_y = g.column_bars_per_side;
    a.area /= 100.0;  // mm^2 -> cm^2

    // D_06_bx.txt: connection form, tower-leg views, inserted angle,
    // locating hole; angle block for form 2.
    SettingsReader r = front_open_settings(p);
    a.connection_form = frame_settings_int(&r);
    ts.draw_leg_option = frame_settings_int(&r);
    ts.has_inserted_angle = frame_settings_int(&r);
    a.locating_hole_dia = frame_settings_double(&r);
    if (a.connection_form == 2)
        front_read_angle_block(&r, a.stiffener_dims, a.leg_view_dims, a.anchor_angle_dims);
    front_close_settings(&r);

    if (g.type_code == 60) {
        g.type_code = 6;
        a.connection_form = 3;
    }
    front_round_anchor_count();
    double h = g.column_height + g.cylinder_height + g.frustum_height + g.plate_height;
    g_rebar.column_top_offset[0] = h * a.front_slope;
    g_rebar.column_top_offset[1] = h * a.side_slope;
    a.leg_width_int = front_trunc_int(a.leg_width);
    a.thickness_int = front_trunc_int(a.thickness);
    g.base_width = g.base_width_y = g.base_dia;
    g.base_thickness = g.cylinder_height + g.frustum_height + g.plate_height;
    // Size class of the base, which counts the erection bars s9.
    g.erection_bar_class = front_size_class(g.base_width);
}

void front_draw_half_dug_inclined() {
    front_read_half_dug_inclined();
    front_layout_half_dug_inclined();
}
