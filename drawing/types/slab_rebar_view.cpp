// Reinforcement drawing of the slab programs.
#include "drawing/types/slab_rebar_view.h"

#include <cmath>
#include <cstring>
#include <string>

#include "drawing/bom/bom.h"
#include "drawing/frame/annot.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/symbols.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "drawing/views/column_elevation.h"
#include "drawing/views/column_top.h"
#include "drawing/views/pedestal.h"
#include "drawing/views/step_dims.h"
#include "platform/fmt.h"
#include "platform/plat.h"

namespace {

const char* const kCaption = "基础绘图程序";

constexpr double kOutline = 0.3;   // width of the base outline
constexpr double kBar = 0.8;       // width of a bar line, diameter of a bar dot

// Whole steps of the slab; a count beyond the step arrays or one that is
// not a number is refused before any array is indexed.
int whole_steps() {
    double n = g_foundation.step_count;
    if (std::isnan(n)) plat_fatal("基础台阶数无效数值，不能绘制配筋图!", kCaption);
    if (!(n >= 1)) return 0;
    if (n > FRONT_MAX_STEPS) {
        std::string text = "基础台阶数" + fmt_string("%g", n) + "超过" +
                           fmt_string("%d", (int)FRONT_MAX_STEPS) + "级，不能绘制配筋图!";
        plat_fatal(text.c_str(), kCaption);
    }
    return (int)n;
}

// Every part of the view divides real sizes by the scale denominator.
void require_scale(double s) {
    if (!(s > 0)) plat_fatal("配筋图的绘图比例必须大于0!", kCaption);
}

// Lean of an inclined column per unit of height above the foundation
// bottom: its top offset over the height of base and column.  Programs
// with a bolted (vertical) column, and a body without height, have none.
double slope_ratio(double s) {
    if (g_program_traits.bolted_column != 0) return 0;
    double height = g_scaled.base_thickness + g_scaled.column_height;
    if (!(height > 0)) return 0;
    return g_rebar.column_top_offset[0] / s / height;
}

// Bar positions of the base mats: a third of the upper bars (at least 6,
// otherwise 7 are drawn) and their pitch across half the base.
struct MatLayout {
    double m;
    double p;
};
MatLayout mat_layout() {
    MatLayout l;
    l.m = g_foundation.plate_top_bar_count / 3.0;
    if (l.m < 6) l.m = 7;
    l.p = (g_scaled.base_width / 2 - 4) / l.m;
    return l;
}

void lean_layer(double x, double y_bottom) {
    if (g_type_settings.has_lean_layer == 0) return;
    double lt = g_set_cad_settings.lean_thickness_drawn;
    sym_rectangle(x, y_bottom - lt / 2, g_scaled.base_width + 2 * g_set_cad_settings.lean_margin_drawn,
                  lt);
}

// Lower mat on the base bottom: bar line and the cross bars above it.
void lower_mat(double x, double y_bottom, const MatLayout& l) {
    double B = g_scaled.base_width;
    dxf_wide_line(x, y_bottom + 2, x + B / 2 - 2, y_bottom + 2, kBar);
    for (int i = 1; i < l.m; ++i)
        dxf_donut(x + B / 2 - 3 - (i - 1) * l.p, y_bottom + 2.8, 0, kBar);
}

// Upper mat 2 below the top of the lowest step (yu = its bar line).
void upper_mat(double x_start, double x, double yu, const MatLayout& l) {
    double B = g_scaled.base_width;
    dxf_wide_line(x_start, yu, x + B / 2 - 2, yu, kBar);
    for (int i = 1; i <= l.m; ++i) dxf_donut(x + B / 2 - 3 - (i - 1) * l.p, yu - 0.8, 0, kBar);
}

// Chair holding the upper mat: up from the lower bar line to yh, across
// p + 0.8 to the left, and down again; x0 is its right leg.
void chair(double x0, double y_low, double yh, double p) {
    double xl = x0 - (p + 0.8);
    dxf_line(x0, y_low, x0, yh);
    dxf_line(x0, yh, xl, yh);
    dxf_line(xl, yh, xl, y_low);
}

// Cover chain beside the mats: bottom cover, the clear height between the
// mats, top cover; the step height is that of the lowest step.
void cover_chain(double x, double y_bottom, double t_low_drawn, double t_low) {
    const FoundationGeometry& f = g_foundation;
    double B = g_scaled.base_width;
    dim_vertical_ext_left_chain3_outside(f.bottom_cover + f.plate_bar_dia / 2,
                                         t_low - (f.bottom_cover + f.cover + f.plate_bar_dia),
                                         f.plate_bar_dia / 2 + f.cover, x + B / 2 + 16, y_bottom,
                                         y_bottom + 2, y_bottom + t_low_drawn - 2,
                                         y_bottom + t_low_drawn);
}

// Leader (x1, y1)-(x2, y2) ending in the numbered bubble above (x2, y2).
void bubble(double item, double x1, double y1, double x2, double y2) {
    dxf_line(x1, y1, x2, y2);
    sym_bubble_above(x2, y2, text_digits(item).text);
}

}  // namespace

void view_slab_base_rebar_two_step(double x, double y, double s) {
    require_scale(s);
    const FoundationGeometry& f = g_foundation;
    const double w = g_scaled.column_width;
    const double b1 = g_scaled.step_width[0], b2 = g_scaled.step_width[1];
    const double t1 = g_scaled.step_height[0], t2 = g_scaled.step_height[1];
    const double B = g_scaled.base_width, T = g_scaled.base_thickness;
    const double k = slope_ratio(s);
    const int kind = f.drawing_kind;
    const bool inclined = kind == DRAWING_KIND_SLAB_INCLINED_2;
    const MatLayout l = mat_layout();
    const double yb = y - T;

    // Outline, top step first.
    if (kind == DRAWING_KIND_SLAB_COLUMN_2 || inclined) {
        double u = w / 2, z = y;
        for (int i = 0; i < 2; ++i) {
            double b = g_scaled.step_width[i], t = g_scaled.step_height[i];
            double axis = x, right = x + u;
            if (inclined) {
                axis = x + k * (i == 0 ? t2 + t1 : t2);
                if (i == 0) right = x + w / 2 + k * (t2 + t1);
            }
            dxf_wide_line(x - u - b, z - t, x - u - b, z, kOutline);
            dxf_wide_line(x - u - b, z, axis, z, kOutline);
            dxf_wide_line(right, z, x + u + b, z, kOutline);
            dxf_wide_line(x + u + b, z, x + u + b, z - t, kOutline);
            u += b;
            z -= t;
        }
    }
    dxf_wide_line(x + B / 2, yb, x - B / 2, yb, kOutline);
    lean_layer(x, yb);

    lower_mat(x, yb, l);
    upper_mat(inclined ? x + k * t2 : x, x, yb + t2 - 2, l);
    double x0 = x + B / 2 - 3 - l.p + 0.4;
    chair(x0, yb + 2, yb + t2 - 5.5, l.p);
    chair(x0 - 3 * l.p, yb + 2, yb + t2 - 5.5, l.p);

    // Step bars under the top of the upper step, bent down at their end.
    double xe = x + w / 2 + b1 - 2;
    if (kind == DRAWING_KIND_SLAB_COLUMN_2 || inclined) {
        double q = f.step_bar_count / 3.0;
        dxf_wide_line(inclined ? x + k * (t2 + t1) : x, y - 2, xe, y - 2, kBar);
        double y_end = g_type_settings.step_bar_option == 0 ? y - 0.8 * t2 : y - t1 - t2 + 2;
        dxf_wide_line(xe, y - 2, xe, y_end, kBar);
        for (int i = 1; i < q; ++i)
            dxf_donut(xe - 2 - (i - 1) * ((w / 2 + b1 - 4) / q), y - 2.8, 0, kBar);
    }

    dim_vertical_ext_left_text_right(f.step_bar_dia / 2 + f.cover, x + w / 2 + b1 + 13, y - 2,
                                     x + w / 2 + b1 + 13, y);
    cover_chain(x, yb, t2, f.step_height[1]);

    const double xc = x + w / 2;
    if (kind == DRAWING_KIND_SLAB_COLUMN_2 || inclined)
        bubble(g_bom_refs.step_bars, xc + 5, y - 2, xc + 5, y + 5);
    bubble(g_bom_refs.slab_top_bars, xc + b1 + b2 / 2, y - t1 - 2, xc + b1 + b2 / 2, y + 5);
    bubble(g_bom_refs.slab_bottom_bars, xc + b1 + b2 - 3, y - t1 - t2 + 2, xc + b1 + b2 + 4,
           y + 5 - t1);
    bubble(g_bom_refs.erection_bars, xc + b1 + b2 - 3 - l.p + 0.4 - 3.4 * l.p, y - t1 - 3.5,
           xc + b1 + 2, y + 5);
}

void view_slab_base_rebar(double x, double y, double s) {
    require_scale(s);
    const FoundationGeometry& f = g_foundation;
    const double w = g_scaled.column_width;
    const double b1 = g_scaled.step_width[0], t1 = g_scaled.step_height[0];
    const double B = g_scaled.base_width, T = g_scaled.base_thickness;
    const double k = slope_ratio(s);
    const int kind = f.drawing_kind;
    const bool inclined = kind == DRAWING_KIND_SLAB_INCLINED;
    const MatLayout l = mat_layout();
    const double yb = y - T;

    if (kind == DRAWING_KIND_SLAB_COLUMN || inclined) {
        double axis = inclined ? x + k * t1 : x;
        double right = inclined ? x + w / 2 + k * t1 : x + w / 2;
        dxf_wide_line(x - w / 2 - b1, y - t1, x - w / 2 - b1, y, kOutline);
        dxf_wide_line(x - w / 2 - b1, y, axis, y, kOutline);
        dxf_wide_line(right, y, x + w / 2 + b1, y, kOutline);
        dxf_wide_line(x + w / 2 + b1, y, x + w / 2 + b1, y - t1, kOutline);
    }
    dxf_wide_line(x + B / 2, y - t1, x - B / 2, y - t1, kOutline);
    lean_layer(x, yb);

    lower_mat(x, yb, l);
    upper_mat(inclined ? x + k * t1 : x, x, yb + t1 - 2, l);
    double x0 = x + B / 2 - 3 - l.p + 0.4;
    chair(x0, yb + 2, yb + t1 - 5.5, l.p);
    chair(x0 - 3 * l.p, yb + 2, yb + t1 - 5.5, l.p);
    if (l.m > 10) chair(x0 - 6 * l.p, yb + 2, yb + t1 - 5.5, l.p);

    cover_chain(x, yb, t1, f.step_height[0]);

    const double xc = x + w / 2;
    bubble(g_bom_refs.slab_top_bars, xc + b1 / 2, y - 2, xc + b1 / 2, y + 5);
    bubble(g_bom_refs.slab_bottom_bars, xc + b1 - 3, y - t1 + 2, xc + b1 + 4, y + 10 - t1);
    double xs = xc + b1 - 3 - l.p + 0.4 - 3.4 * l.p;
    bubble(g_bom_refs.erection_bars, xs, y - 3, xs + 1, y + 5);
}

void view_slab_bolt_incline_detail(double x, double y, double s) {
    require_scale(s);
    const double H = g_scaled.base_thickness + g_scaled.column_height;
    const double o = g_rebar.column_top_offset[0] / s;
    const double len = std::sqrt(H * H + o * o);
    // Direction of the column axis; a body without height stands upright.
    const double sx = len > 0 ? o / len : 0.0;
    const double sy = len > 0 ? H / len : 1.0;
    const double v = 100 / s;
    const bool horizontal_top = g_type_settings.column_top_option != 0;

    dxf_line(x - 20, y, x + 20, y);

    // Nut marks 1 and 3 below the nut level: across the bolt along the
    // top face perpendicular to the axis, or level for a horizontal top.
    const double yn = y + v;
    for (int j = 1; j <= 3; j += 2) {
        if (!horizontal_top) {
            double x1 = x - 1 + (200 / s - j) * sx;
            dxf_line(x1, yn - j, x1 + 2 * sy, yn - j - 2 * sx);
        } else {
            dxf_line(x - 1, yn - j, x + 1, yn - j);
        }
    }

    // Bolt: from its top down to 100 mm under the reference line, along
    // the column for 1500 mm, the hook and its return leg.
    double xt = horizontal_top ? x : x + 200 / s * sx;
    dxf_wide_line(xt, yn, x, y - v, 1.2);
    double p1x = x - 1500 / s * sx, p1y = y - v - 1500 / s * sy;
    dxf_wide_line(x, y - v, p1x, p1y, 1.2);
    double p2x = p1x + 3 * sy, p2y = p1y - 3 * sx;
    dxf_half_arc_ccw(p1x, p1y, p2x, p2y, 1.2, 1.2);
    dxf_wide_line(p2x, p2y, p2x + v * sx, p2y + v * sy, 1.2);

    // Slope marks: a vertical reference and the two slopes from its top.
    dxf_line(x - 20, y - 20, x - 20, y - 35);
    dxf_line(x - 20, y - 20, x - 22, y - 35);
    dxf_line(x - 20, y - 20, x - 25, y - 33);
    text_format_decimal1(g_inserted_angle.front_slope * 100);
    text_append(g_format_buffer.text, sizeof g_format_buffer.text, "%");
    dxf_text(x - 16.5, y - 32, 2.5, 90, g_format_buffer.text);
    text_format_decimal1(g_inserted_angle.side_slope * 100);
    text_append(g_format_buffer.text, sizeof g_format_buffer.text, "%");
    dxf_text(x - 26, y - 30, 2.5, 75, g_format_buffer.text);

    dim_vertical_ext_right(g_anchor_bolt.projecting_length, x - 20, yn, x - 20, y);
    if (horizontal_top) {
        const char* bend = "火曲线";
        dxf_text_centered(x + 15, y + 1, 4, 0, bend, (double)std::strlen(bend));
    }
    text_prefixed_number_rotated("M", g_anchor_bolt.bolt_dia, x - 7, y + 10, 0, 3);
    text_wrapped_number("(", g_anchor_bolt.bolt_grade, ")", x, y + 10, 0, 3);
}

void view_slab_rebar(double x, double y, double s) {
    require_scale(s);
    const FoundationGeometry& f = g_foundation;
    ScaledSizes& z = g_scaled;
    z.column_width = f.column_width / s;
    z.column_width_y = f.column_width_y / s;
    z.column_height = f.column_height / s;
    z.exposure = f.exposure / s;
    if (g_program_traits.bolted_column != 0) {
        z.bolt_spacing = g_anchor_bolt.bolt_spacing / s;
        z.bolt_spacing_y = g_anchor_bolt.bolt_spacing_copy / s;
    }
    const int n = whole_steps();
    for (int i = 0; i < n; ++i) {
        z.step_width[i] = f.step_width[i] / s;
        z.step_width_y[i] = f.step_width_y[i] / s;
        z.step_height[i] = f.step_height[i] / s;
    }
    z.base_width = f.base_width / s;
    z.base_width_y = f.base_width_y / s;
    z.base_thickness = f.base_thickness / s;
    const double T = z.base_thickness;

    view_column_elevation_rebar(x, y, s);
    if (n == 2)
        view_slab_base_rebar_two_step(x, y, s);
    else
        view_slab_base_rebar(x, y, s);

    if (g_program_traits.bolted_column == 0) {
        if (g_type_settings.has_inserted_angle != 0) view_column_top_detail(x, y, s);
    } else if (g_type_settings.has_anchor_bolts != 0) {
        view_cap_elevation(x, y, s);
    }

    view_dim_step_plan_below(x, y, T);
    view_dim_step_elevation(x, y, s);

    if (g_control_settings.sheet_size == 3) {
        text_view_title(x, y, T + 46, 0, "配 筋 图");
        text_scale_ratio(x + 30, y - T - 43, s);
    } else {
        text_view_title(x, y, T + 46, s, "配 筋 图");
    }

    if (f.inclined_bolted != 0 && g_type_settings.has_inserted_angle != 0)
        view_slab_bolt_incline_detail(x + z.base_width / 2 + 70, y + z.column_height, s);
}

namespace {

constexpr double kErectionBar = 0.5;   // width of the erection-bar lines

// Height of the plate layer that the erection bars stand in: the second
// step of a two-step slab, else the first.
double erection_layer_height() {
    const FoundationGeometry& f = g_foundation;
    return whole_steps() == 2 ? f.step_height[1] : f.step_height[0];
}

// Title under a sketch: a 0.25 wide line and "<n>号钢筋" centred above it.
void erection_title(double x1, double x2, double y_line, double xt, double yt) {
    dxf_wide_line(x1, y_line, x2, y_line, 0.25);
    char text[kTextLongNumberSize + 8];
    text_integer_digits(g_bom_refs.erection_bars, text, sizeof text);
    text_append(text, sizeof text, "号钢筋");
    dxf_text_centered_width(xt, yt, 5, 0, text, (double)std::strlen(text), 0.8);
}

// Z-shaped bar.  The sloping middle runs from the inner end of the upper
// leg through the hook at (x + 30, y) down to the lower leg's level; the
// lower leg of length a ends there.  Its vertical extent stands for the
// clear height between the mats less the bar diameters.
void erection_bar_z(double x, double y) {
    const FoundationGeometry& f = g_foundation;
    const TypeSettings& ts = g_type_settings;
    const bool a3 = g_control_settings.sheet_size == 3;
    const double a = a3 ? 15 : 20, c = a3 ? 10 : 15, d = a3 ? 6 : 10;
    const double yl = y - 20 - d;                        // lower leg level
    const double xu = x + 2 * a;                         // inner end of the upper leg
    const double xb = xu + (x + 30 - xu) * (y + c - yl) / c;  // foot of the slope
    dxf_wide_line(xu, y + c, x + 3 * a, y + c, kErectionBar);
    dxf_wide_line(xu, y + c, xb, yl, kErectionBar);
    dxf_wide_line(xb, yl, xb - a, yl, kErectionBar);
    dxf_circle(x + 30, y, 1);

    // Legs of 100 above and below, the vertical leg on the left, each 13
    // off the shape.
    const double height = erection_layer_height() - 2 * f.cover - 3 * f.plate_bar_dia -
                          0.5 * ts.erection_bar_dia;
    const double xl = std::fmin(xb - a, xu) - 13;
    dim_horizontal_ext_down(100, xu, y + c + 13, x + 3 * a, y + c + 13);
    dim_horizontal_ext_up(100, xb - a, yl - 13, xb, yl - 13);
    dim_vertical_ext_right(height, xl, yl, xl, y + c);

    erection_title(x + 25, x + 55, y - 35, x + 41, y - 33);
    if (f.load_kind == 1) dxf_text(x + 33, y - 44, 5, 0, "（拉）");
    if (f.load_kind == 2) dxf_text(x + 33, y - 44, 5, 0, "（压）");
}

// Frame of two legs: welded (closed, with the weld dot on its left side)
// and, at x + 40, tied (two legs and two cross bars lapped past them, a
// tie stroke at every crossing).
void erection_bar_frame(double x, double y) {
    const FoundationGeometry& f = g_foundation;
    const TypeSettings& ts = g_type_settings;
    dxf_wide_line(x, y, x + 15, y, kErectionBar);
    dxf_wide_line(x + 15, y, x + 15, y + 20, kErectionBar);
    dxf_wide_line(x + 15, y + 20, x, y + 20, kErectionBar);
    dxf_wide_line(x, y + 20, x, y, kErectionBar);
    dxf_donut(x, y + 10, 0, 1.5);
    dxf_line(x, y + 10, x - 10, y + 10);
    dxf_text(x - 6, y + 10.5, 3, 0, "焊接");

    const double clear = whole_steps() == 2
                             ? f.step_height[1] - f.cover - f.bottom_cover
                             : f.step_height[0] - 2 * f.cover;
    const double height = clear - 3 * f.plate_bar_dia - ts.erection_bar_dia;
    dim_horizontal_ext_up(ts.erection_bar_leg, x, y - 13, x + 15, y - 13);
    dim_vertical_ext_left(height, x + 25, y, x + 25, y + 20);

    const double xt = x + 40;
    dxf_wide_line(xt, y, xt, y + 20, kErectionBar);
    dxf_wide_line(xt + 20, y, xt + 20, y + 20, kErectionBar);
    dxf_wide_line(xt - 2, y + 2, xt + 22, y + 2, kErectionBar);
    dxf_wide_line(xt - 2, y + 18, xt + 22, y + 18, kErectionBar);
    const double ties[][2] = {{xt, y + 2}, {xt + 20, y + 2}, {xt, y + 18}, {xt + 20, y + 18}};
    for (const auto& t : ties) dxf_line(t[0] - 1, t[1] - 1, t[0] + 1, t[1] + 1);
    dxf_line(xt + 20, y + 10, x + 71, y + 10);
    dxf_text(x + 65, y + 10.5, 3, 0, "绑扎");

    erection_title(x + 20, x + 50, y - 20, x + 35, y - 18);
}

}  // namespace

void view_slab_rebar_marks(double x, double y) {
    // A slab whose bill lists no erection bars (more than two steps) has no
    // item to sketch: its title would name item 0.
    if (g_bom_flags.erection_bars == 0) return;
    if (g_type_settings.erection_bar_shape == 1)
        erection_bar_z(x, y);
    else if (g_type_settings.erection_bar_shape == 2)
        erection_bar_frame(x, y);
}
