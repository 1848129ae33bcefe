// Stepped foundation (type 1): a straight column on a plain-concrete stepped
// base, held by anchor bolts.
#include "drawing/types/front.h"
#include "drawing/types/layouts.h"

const FrontProgram FRONT_STEPPED = {
    "台阶式基础绘图程序", "台阶式基础绘图程序", {1, 0, 0}, DATA_FAMILY_SLAB, 1,
    "数据文件不是台阶式基础的!", "台阶式基础设置文件", "基础绘图程序",
    0.0, {1, 1, 0, 1, "D_01_gx.txt"}};

void front_read_stepped() {
    const FrontProgram* p = &FRONT_STEPPED;
    FoundationGeometry& g = g_foundation;
    TypeSettings& ts = g_type_settings;
    front_begin(p);
    front_read_drawing_data(p);
    g.drawing_kind = DRAWING_KIND_STEPPED;
    g.column_bars_per_side_y = g.column_bars_per_side;
    g.column_width_y = g.column_width;
    g_anchor_bolt.bolt_spacing_copy = g_anchor_bolt.bolt_spacing;
    for (int i = 0; i < FRONT_MAX_STEPS; ++i) g.step_width_y[i] = g.step_width[i];
    if (g_anchor_bolt.bolt_count == 4) g_control_settings.bolts_on_circle = 0;

    // D_01_gx.txt: lean layer, anchor bolts, bolts as rods.
    SettingsReader r = front_open_settings(p);
    ts.has_lean_layer = frame_settings_int(&r);
    ts.has_anchor_bolts = frame_settings_int(&r);
    ts.bolts_as_rods = frame_settings_int(&r);
    front_close_settings(&r);

    if (g.load_kind == 1 || g.load_kind == 2) ts.bolts_as_rods = 0;
    if (g.load_kind == 2) front_read_namely();
    front_slab_base_sizes();
    // Size class of the base, which counts the erection bars s9.
    g.erection_bar_class = front_size_class(g.base_width);
}

void front_draw_stepped() {
    front_read_stepped();
    front_layout_stepped();
}
