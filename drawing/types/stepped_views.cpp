// Reinforcement drawing and plan of the stepped program.
#include "drawing/types/stepped_views.h"

#include <cmath>
#include <string>

#include "drawing/bom/bom.h"
#include "drawing/frame/annot.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/symbols.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "drawing/views/column_elevation.h"
#include "drawing/views/pedestal.h"
#include "drawing/views/step_dims.h"
#include "platform/fmt.h"
#include "platform/plat.h"

namespace {

constexpr double kOutline = 0.3;   // width of the step outline

// Steps of the base, counted as the loops over the step arrays count them
// (every i from 0 while i < n).  The hatch is sized by the lowest step and
// the bottom line starts at its end, so a base without steps cannot be
// drawn; neither can more steps than the arrays hold.
int stepped_steps(const char* view) {
    double n = g_foundation.step_count;
    if (std::isnan(n)) {
        std::string text = std::string("台阶式基础台阶数无效数值，不能绘制") + view + "!";
        plat_fatal(text.c_str(), VIEW_STEPPED_CAPTION);
    }
    if (!(n > 0)) {
        std::string text = std::string("台阶式基础没有台阶，不能绘制") + view + "!";
        plat_fatal(text.c_str(), VIEW_STEPPED_CAPTION);
    }
    if (n > FRONT_MAX_STEPS) {
        std::string text = "基础台阶数" + fmt_string("%g", n) + "超过" +
                           fmt_string("%d", (int)FRONT_MAX_STEPS) + "级，不能绘制" + view + "!";
        plat_fatal(text.c_str(), VIEW_STEPPED_CAPTION);
    }
    int count = 0;
    while (count < n) ++count;
    return count;
}

// Every size is divided by the scale denominator.
void require_scale(double s, const char* view) {
    if (!(s > 0) || !std::isfinite(s)) {
        std::string text = std::string(view) + "的绘图比例必须大于0!";
        plat_fatal(text.c_str(), VIEW_STEPPED_CAPTION);
    }
}

// Drawn sizes shared by both views; heights only for the elevation.
void store_scaled_sizes(double s, int n, bool heights) {
    const FoundationGeometry& f = g_foundation;
    ScaledSizes& z = g_scaled;
    z.column_width = f.column_width / s;
    z.column_width_y = f.column_width_y / s;
    z.bolt_spacing = g_anchor_bolt.bolt_spacing / s;
    z.bolt_spacing_y = g_anchor_bolt.bolt_spacing_copy / s;
    for (int i = 0; i < n; ++i) {
        z.step_width[i] = f.step_width[i] / s;
        z.step_width_y[i] = f.step_width_y[i] / s;
        if (heights) z.step_height[i] = f.step_height[i] / s;
    }
    z.base_width = f.base_width / s;
    z.base_width_y = f.base_width_y / s;
    z.base_thickness = f.base_thickness / s;
    if (heights) {
        z.column_height = f.column_height / s;
        z.exposure = f.exposure / s;
    }
}

const char* const kRebarView = "配筋图";
const char* const kPlanView = "平面图";

}  // namespace

void view_stepped_rebar(double x, double y, double s) {
    require_scale(s, kRebarView);
    const int n = stepped_steps(kRebarView);
    store_scaled_sizes(s, n, true);
    const double T = g_scaled.base_thickness;

    view_column_elevation_rebar(x, y, s);
    view_stepped_outline(x, y);
    if (g_bom_flags.anchor_bolts != 0) view_cap_elevation(x, y, s);
    view_dim_step_plan_below(x, y, T);
    view_dim_step_elevation(x, y, s);

    if (g_control_settings.sheet_size == 3) {
        text_view_title(x, y, T + 46, 0, "配 筋 图");
        text_scale_ratio(x + 30, y - T - 43, s);
    } else {
        text_view_title(x, y, T + 46, s, "配 筋 图");
    }
}

void view_stepped_outline(double x, double y) {
    const int n = stepped_steps(kRebarView);
    const ScaledSizes& z = g_scaled;
    const double Bw = z.base_width, T = z.base_thickness;
    const bool lean = g_type_settings.has_lean_layer != 0;
    const double lt = g_set_cad_settings.lean_thickness_drawn;
    const double yb = y - T;

    // Steps from the top one down; u is the half width of the face the
    // step stands out from, zt the step top.
    double u = z.column_width / 2, zt = y;
    for (int i = 0; i < n; ++i) {
        const double b = z.step_width[i], t = z.step_height[i];
        dxf_wide_line(x - u - b, zt - t, x - u - b, zt, kOutline);
        dxf_wide_line(x - u - b, zt, x, zt, kOutline);
        dxf_wide_line(x + u, zt, x + u + b, zt, kOutline);
        dxf_wide_line(x + u + b, zt, x + u + b, zt - t, kOutline);
        u += b;
        zt -= t;
    }
    dxf_wide_line(x + Bw / 2, yb, x - Bw / 2, yb, kOutline);

    if (lean)
        sym_rectangle(x, yb - lt / 2, Bw + 2 * g_set_cad_settings.lean_margin_drawn, lt);

    // Concrete hatch in the lower left corner, in units of the lowest
    // step's height; the aggregate circles keep their drawn radius.
    const double hb = z.step_height[n - 1];
    const double x0 = x - Bw / 2;
    static const double kBreak[5][2] = {{1.2, 1.0}, {1.45, 0.75}, {1.6, 0.5}, {1.9, 0.25}, {2.0, 0}};
    for (int i = 0; i < 4; ++i)
        dxf_line(x0 + kBreak[i][0] * hb, yb + kBreak[i][1] * hb, x0 + kBreak[i + 1][0] * hb,
                 yb + kBreak[i + 1][1] * hb);
    static const double kTriangles[4][2] = {{0.25, 0.3}, {0.6, 0.8}, {0.9, 0.4}, {1.4, 0.2}};
    for (const auto& p : kTriangles) sym_aggregate_triangle(x0 + p[0] * hb, yb + p[1] * hb);
    static const double kCircles[8][2] = {{0.15, 0.3}, {0.25, 0.5}, {0.4, 0.85}, {0.7, 0.2},
                                          {0.65, 0.45}, {1.1, 0.75}, {1.3, 0.5}, {1.6, 0.15}};
    for (const auto& p : kCircles) dxf_circle(x0 + p[0] * hb, yb + p[1] * hb, 0.15);

    // Bottom cover beside the base, clear of the lean layer.
    double xc = x + Bw / 2 + 13;
    if (lean) xc += lt / 2;
    dim_line_ext_left(xc, yb, xc, yb + 3);
    text_number_left(g_foundation.bottom_cover, 90, xc - 1, yb + 6);
    dxf_text_width(xc - 1, yb + 11, 3, 90, "保护层", 0.8);
}

void view_stepped_plan(double x, double y, double s) {
    require_scale(s, kPlanView);
    const int n = stepped_steps(kPlanView);
    store_scaled_sizes(s, n, false);
    const double Bw = g_scaled.base_width, Bwy = g_scaled.base_width_y;

    view_stepped_plan_outline(x, y, s);
    const bool small_sheet = g_control_settings.sheet_size == 3;
    if (!small_sheet) view_dim_step_plan_below(x, y, Bwy / 2);
    view_dim_step_plan_left(x, y, Bw / 2);

    if (small_sheet) {
        text_view_title(x, y, Bwy / 2 + 23, 0, "平 面 图");
        text_scale_ratio(x + 30, y - Bwy / 2 - 20, s);
    } else {
        text_view_title(x, y, Bwy / 2 + 46, s, "平 面 图");
    }
}

void view_stepped_plan_outline(double x, double y, double s) {
    require_scale(s, kPlanView);
    const int n = stepped_steps(kPlanView);
    const ScaledSizes& z = g_scaled;
    const double w = z.column_width, wy = z.column_width_y;
    const double Bw = z.base_width, Bwy = z.base_width_y;
    const double dd = 30 / s;

    dxf_line_center(x - Bw / 2 - 6, y, x + Bw / 2 + 6, y);
    dxf_line_center(x, y + Bwy / 2 + 6, x, y - Bwy / 2 - 6);
    sym_rectangle(x, y, w, wy);

    if (g_bom_flags.anchor_bolts != 0) {
        const double count = g_anchor_bolt.bolt_count;
        const bool square = g_control_settings.bolts_on_circle != 1 && (count == 4 || count == 8);
        if (square && count == 4)
            sym_dots_rect4(x, y, z.bolt_spacing, z.bolt_spacing_y, dd);
        else if (square)
            sym_dots_rect8(x, y, z.bolt_spacing, z.bolt_spacing_y, dd);
        else
            sym_dot_ring(x, y, count, g_control_settings.bolt_start_angle, z.bolt_spacing, dd);
        if (square) view_dim_column_top(x, y);
    }

    double sum = 0, sum_y = 0;
    for (int i = 0; i < n; ++i) {
        sum += z.step_width[i];
        sum_y += z.step_width_y[i];
        sym_rectangle(x, y, w + 2 * sum, wy + 2 * sum_y);
    }

    if (g_type_settings.has_lean_layer != 0) {
        const double lm = g_set_cad_settings.lean_margin_drawn;
        sym_rectangle(x, y, Bw + 2 * lm, Bwy + 2 * lm);
    }
}
