// Slab straight column (type 2): a straight column on a reinforced slab base
// of one or more steps, held by anchor bolts.
#include <cmath>

#include "drawing/types/front.h"
#include "drawing/types/layouts.h"

const FrontProgram FRONT_SLAB_COLUMN = {
    "板式直柱基础绘图程序", "板式直柱基础绘图程序", {2, 0, 0}, DATA_FAMILY_SLAB, 0,
    "数据文件不是板式直柱基础的!", "板式直柱基础设置文件", "板式直柱基础绘图程序",
    30.0, {1, 0, 0, 1, "D_02_rx.txt"}};

void front_read_slab_column() {
    const FrontProgram* p = &FRONT_SLAB_COLUMN;
    FoundationGeometry& g = g_foundation;
    TypeSettings& ts = g_type_settings;
    front_begin(p);
    front_read_drawing_data(p);
    g.drawing_kind = std::floor(g.step_count) == 2 ? DRAWING_KIND_SLAB_COLUMN_2
                                                    : DRAWING_KIND_SLAB_COLUMN;
    g.column_bars_per_side_y = g.column_bars_per_side;
    g.column_width_y = g.column_width;
    g_anchor_bolt.bolt_spacing_copy = g_anchor_bolt.bolt_spacing;
    for (int i = 0; i < FRONT_MAX_STEPS; ++i) g.step_width_y[i] = g.step_width[i];
    if (g_anchor_bolt.bolt_count == 4) g_control_settings.bolts_on_circle = 0;
    front_slab_base_sizes();

    // D_02_rx.txt: lean layer, anchor bolts, bolts as rods; erection bars
    // (shape, leg, diameter); step-bar option.
    SettingsReader r = front_open_settings(p);
    ts.has_lean_layer = frame_settings_int(&r);
    ts.has_anchor_bolts = frame_settings_int(&r);
    ts.bolts_as_rods = frame_settings_int(&r);
    ts.erection_bar_shape = frame_settings_int(&r);
    ts.erection_bar_leg = frame_settings_double(&r);
    ts.erection_bar_dia = frame_settings_double(&r);
    ts.step_bar_option = frame_settings_int(&r);
    front_close_settings(&r);

    // A tower's tension and compression foundations share one sheet: the
    // compression run continues from the tension run's hand-off file.
    if (g.load_kind == 1 || g.load_kind == 2) ts.bolts_as_rods = 0;
    if (g.load_kind == 2) front_read_namely();
    // Size class of the base, which counts the erection bars s9.
    g.erection_bar_class = front_size_class(g.base_width);
}

void front_draw_slab_column() {
    front_read_slab_column();
    front_layout_slab_column();
}
