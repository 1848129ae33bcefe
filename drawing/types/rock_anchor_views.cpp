// Section, elevation detail and schematic elevation of the rock direct
// anchor.
#include "drawing/types/rock_anchor_views.h"

#include <cmath>
#include <string>

#include "drawing/frame/annot.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/symbols.h"
#include "drawing/model/foundation.h"
#include "platform/plat.h"

namespace {

// Every size is divided by the scale denominator.
void require_scale(double s, const char* view) {
    if (!(s > 0) || !std::isfinite(s)) {
        std::string text = std::string(view) + "的绘图比例必须大于0!";
        plat_fatal(text.c_str(), VIEW_ROCK_ANCHOR_CAPTION);
    }
}

void store_scaled_sizes(double s) {
    ScaledSizes& z = g_scaled;
    z.base_width = z.base_width_y = g_foundation.outer_extent / s;
    z.bolt_spacing = z.bolt_spacing_y = g_anchor_bolt.bolt_spacing / s;
    z.column_width = g_set_cad_settings.cap_width / s;
    z.column_height = g_set_cad_settings.cap_height / s;
}

// Integer part of the cap grade; a value out of every integer range or not
// a number names no grade.
long cap_grade_integer(double g) {
    if (!std::isfinite(g) || g > 1e9 || g < -1e9) return 0;
    return (long)g;
}

}  // namespace

void view_rock_anchor_section(double x, double y, double s) {
    require_scale(s, "剖面图");
    store_scaled_sizes(s);
    const double R = g_scaled.base_width;
    const double S = g_scaled.bolt_spacing;
    const double k = 100 / s;
    const double outer = g_foundation.outer_extent;

    dxf_line_center(x + R + 2, y, x - R - 2, y);
    dxf_line_center(x, y + R + 2, x, y - R - 2);

    const double bx[4] = {x - S / 2, x + S / 2, x - S / 2, x + S / 2};
    const double by[4] = {y - S / 2, y - S / 2, y + S / 2, y + S / 2};
    for (int i = 0; i < 4; ++i) {
        dxf_donut(bx[i], by[i], 0, 2);
        dxf_donut(bx[i], by[i], 3, 3);
    }

    dxf_circle(x + R - k, y + 2, 0.75);
    dxf_circle(x + 2, y + R - k, 0.75);
    dxf_circle(x - R + k, y + 2, 0.75);
    dxf_circle(x + 2, y - R + k, 0.75);

    dxf_line(x - R, y - R, x + R, y - R);
    dxf_line(x + R, y - R, x + R, y + R);
    dxf_line(x + R, y + R, x - R, y + R);
    dxf_line(x - R, y + R, x - R, y - R);

    dim_horizontal_ext_up(g_anchor_bolt.bolt_spacing, x - S / 2, y - R - 12, x + S / 2, y - R - 12);
    dim_horizontal_ext_up(2 * outer - 200, x - R + k, y - R - 22, x + R - k, y - R - 22);
    dim_horizontal_ext_up(100, x - R, y - R - 22, x - R + k, y - R - 22);
    dim_horizontal_ext_up(100, x + R - k, y - R - 22, x + R, y - R - 22);
    dim_horizontal_ext_up(2 * outer, x - R, y - R - 32, x + R, y - R - 32);

    dim_vertical_ext_left(g_anchor_bolt.bolt_spacing, x + R + 12, y - S / 2, x + R + 12, y + S / 2);
    dim_vertical_ext_left(2 * outer - 200, x + R + 22, y - R + k, x + R + 22, y + R - k);
    dim_vertical_ext_left(100, x + R + 22, y - R, x + R + 22, y - R + k);
    dim_vertical_ext_left(100, x + R + 22, y + R - k, x + R + 22, y + R);
    dim_vertical_ext_left(2 * outer, x + R + 30, y - R, x + R + 30, y + R);

    text_view_title_sized(x, y, 15, R + 50, s, "剖面图");

    sym_leader_bubble_right(4, x + 2, y + R - k, x + 12, y + R - k + 15, x + 38, y + R - k + 15);
    dxf_text_centered(x + 25, y + R - k + 16, 2.5, 0, "固定钻机的嵌固螺栓", 1);
}

void view_rock_anchor_concrete(double x, double y, double s) {
    require_scale(s, "锚栓详图");
    store_scaled_sizes(s);
    const double R = g_scaled.base_width;
    const double S = g_scaled.bolt_spacing;
    const double W = g_scaled.column_width;
    const double H = g_scaled.column_height;
    const double a = g_type_settings.cap_rise / s;
    const double b = g_type_settings.cap_embed / s;
    const double c2 = 200 / s;
    const double y1 = y - H;
    const double y2 = y1 - a;
    const double y3 = y2 - 90;
    const double outer = g_foundation.outer_extent;

    dxf_line_center(x, y + 4, x, y3 - 4);

    view_rock_anchor_bolt_detail(x - S, y, s);
    view_rock_anchor_bolt_detail(x + S, y, s);

    // Pad and cap.
    dxf_line(x - 2 * R, y1, x + 2 * R, y1);
    dxf_line(x - 2 * R, y2 - b, x + 2 * R, y2 - b);
    dxf_line(x - 2 * R, y1, x - 2 * R, y2 - b);
    dxf_line(x + 2 * R, y1, x + 2 * R, y2 - b);
    dxf_line(x - W, y, x + W, y);
    dxf_line(x - W, y, x - W, y1);
    dxf_line(x + W, y, x + W, y1);
    dxf_line(x - (2 * R - c2), y1, x - (2 * R - c2), y1 + 2);
    dxf_line(x + (2 * R - c2), y1, x + (2 * R - c2), y1 + 2);

    // Rock surface beside the pad and rock hatch.
    dxf_line(x + 2 * R, y2, x + 2 * R + 20, y2);
    dxf_line(x - 2 * R, y2, x - 2 * R - 20, y2);
    for (double d : {8.0, 11.0, 14.0, 17.0}) sym_rock_hatch(x + S + d, y2 - b);
    for (double d : {6.0, 9.0, 12.0, 15.0}) sym_rock_hatch(x - S - d, y2 - b);
    for (double d : {4.0, 7.0, 10.0, 13.0, 16.0}) sym_rock_hatch(x + 2 * R + d, y2);
    for (double d : {4.0, 7.0, 10.0, 13.0, 16.0}) sym_rock_hatch(x - 2 * R - d, y2);

    // Break marks of the shortened holes: two lines, a tick at the outer
    // end of each and a diagonal across them on the bolt axis.
    const double ya = y2 - 60, yb = y2 - 62;
    const double xl = x - S + 5, xr = x + S - 5;
    dxf_line(xl, ya, xl - 20, ya);
    dxf_line(xl, yb, xl - 20, yb);
    dxf_line(xl - 20, ya, xl - 20, ya + 1);
    dxf_line(xl - 20, yb, xl - 20, yb - 1);
    dxf_line(x - S - 1, yb, x - S + 1, ya);
    dxf_line(xr, ya, xr + 20, ya);
    dxf_line(xr, yb, xr + 20, yb);
    dxf_line(xr + 20, ya, xr + 20, ya + 1);
    dxf_line(xr + 20, yb, xr + 20, yb - 1);
    dxf_line(x + S - 1, yb, x + S + 1, ya);

    // Grout and gravel dots.
    const double hy[4] = {y1 - a / 2, y2, y2 - 0.4 * b, y2 - 0.7 * b};
    const double left[4] = {1.9, 1.7, 1.8, 1.6};
    const double mid[4] = {0.8, 0.7, 0.85, 0.6};
    const double right[4] = {2, 2.5, 1.5, 3};
    for (int i = 0; i < 4; ++i) view_rock_anchor_dots_h(x - left[i] * R, hy[i], 2 * R - S, 5);
    for (int i = 0; i < 4; ++i) view_rock_anchor_dots_h(x - mid[i] * S, hy[i], 2 * S, 5);
    for (int i = 0; i < 4; ++i) view_rock_anchor_dots_h(x + S + right[i], hy[i], 2 * R - S, 5);

    // Dimensions.
    const double hole = g_foundation.anchor_hole_dia;
    dim_horizontal_ext_up(hole, x - S - 3, y3 - 15, x - S + 3, y3 - 15);
    dim_horizontal_ext_up(hole, x + S - 3, y3 - 15, x + S + 3, y3 - 15);
    dim_horizontal_ext_up(g_anchor_bolt.bolt_spacing, x - S, y3 - 26, x + S, y3 - 26);
    dim_horizontal_ext_down(g_set_cad_settings.cap_width, x - W, y + 10, x + W, y + 10);
    dim_horizontal_ext_down(2 * outer - 200, x - 2 * R + c2, y + 17, x + 2 * R - c2, y + 17);
    dim_horizontal_ext_down(100, x - 2 * R, y + 17, x - 2 * R + c2, y + 17);
    dim_horizontal_ext_down(100, x + 2 * R - c2, y + 17, x + 2 * R, y + 17);
    const double xd1 = x + 2 * R + 23, xd2 = x + 2 * R + 27;
    dim_vertical_ext_left(g_type_settings.cap_embed, xd1, y2, xd1, y2 - b);
    dim_vertical_ext_left_text_right(g_type_settings.cap_rise, xd2, y1, xd2, y1 - a);
    dim_vertical_ext_left_text_below(g_set_cad_settings.cap_height, xd2, y1, xd2, y);
    dim_vertical_ext_left(g_foundation.anchor_hole_depth, xd2, y2, xd2, y3);
    dim_vertical_ext_left_text_below(50, xd2, y3, xd2, y3 + 2);

    // Fine-aggregate concrete of the pad.
    dxf_line(x + S + 2, y2 - 45, x + S + 25, y2 - 45);
    const char* concrete = nullptr;
    switch (g_foundation.concrete_grade) {
    case 15: concrete = "C15细石混凝土"; break;
    case 20: concrete = "C20细石混凝土"; break;
    case 25: concrete = "C25细石混凝土"; break;
    case 30: concrete = "C30细石混凝土"; break;
    case 35: concrete = "C35细石混凝土"; break;
    case 40: concrete = "C40细石混凝土"; break;
    default: break;
    }
    if (concrete) dxf_text_centered(x + S + 16, y2 - 44, 2.5, 0, concrete, 1);

    // Protective cap.
    const double yc = y - H / 2;
    dxf_line(x + W - 1, yc, x + W + 22, yc + 10);
    dxf_line(x + W + 22, yc + 10, x + W + 37, yc + 10);
    long grade = cap_grade_integer(g_set_cad_settings.cap_grade);
    const char* cap = grade == 15 ? "C15保护帽" : grade == 20 ? "C20保护帽" : "C10保护帽";
    dxf_text_centered(x + W + 30, yc + 11, 2.5, 0, cap, 1);
}

void view_rock_anchor_bolt_detail(double xb, double y, double s) {
    require_scale(s, "锚栓详图");
    const double H = g_set_cad_settings.cap_height / s;
    const double y1 = y - H;
    const double yh = y1 - 50 / s;
    const double e = (g_type_settings.cap_embed + 50) / s;

    dxf_line_center(xb, y + 2, xb, yh - 92);

    // Nut and thread.
    dxf_line(xb - 1, y - 0.2 * H, xb + 1, y - 0.2 * H);
    dxf_line(xb - 2, y - 0.4 * H, xb + 2, y - 0.4 * H);
    dxf_line(xb - 2, y - 0.6 * H, xb + 2, y - 0.6 * H);
    dxf_line(xb - 2, y - 0.8 * H, xb + 2, y - 0.8 * H);
    dxf_line(xb - 2, y - 0.8 * H, xb - 2, y - 0.4 * H);
    dxf_line(xb + 2, y - 0.8 * H, xb + 2, y - 0.4 * H);

    // Rod, broken between yh - 60 and yh - 62.
    dxf_line(xb - 1, y - 0.2 * H, xb - 1, yh - 60);
    dxf_line(xb + 1, y - 0.2 * H, xb + 1, yh - 60);
    dxf_line(xb - 1, yh - 62, xb - 1, yh - 90);
    dxf_line(xb + 1, yh - 62, xb + 1, yh - 90);
    dxf_line(xb - 1, yh - 90, xb + 1, yh - 90);

    // Hole and the anchor plate at the rod end.
    dxf_line(xb - 3, y1 - e, xb - 3, yh - 60);
    dxf_line(xb + 3, y1 - e, xb + 3, yh - 60);
    dxf_line(xb - 3, yh - 62, xb - 3, yh - 92);
    dxf_line(xb + 3, yh - 62, xb + 3, yh - 92);
    dxf_line(xb - 3, yh - 92, xb + 3, yh - 92);
    dxf_line(xb - 2, yh - 89, xb + 2, yh - 89);
    dxf_line(xb - 2, yh - 88, xb + 2, yh - 88);

    // Grout.
    const double upper = 60 - g_type_settings.cap_embed / s;
    view_rock_anchor_dots_v(xb - 2, y1 - e, upper, 20);
    view_rock_anchor_dots_v(xb + 2, y1 - e, upper, 20);
    view_rock_anchor_dots_v(xb - 2, yh - 63, 30, 10);
    view_rock_anchor_dots_v(xb + 2, yh - 63, 30, 10);
}

void view_rock_anchor_dots_h(double x, double y, double length, double n) {
    if (!(n > 1) || !std::isfinite(n) || n > 1000) return;
    const double step = length / n;
    double px = x, py = y;
    for (int i = 1; i < n; ++i) {
        px += step;
        py = (i % 2) ? y + 0.3 : y;
        dxf_donut(px, py, 0, 0.4);
    }
}

void view_rock_anchor_dots_v(double x, double y, double length, double n) {
    if (!(n > 1) || !std::isfinite(n) || n > 1000) return;
    const double step = length / n;
    double px = x, py = y;
    for (int i = 1; i < n; ++i) {
        py -= step;
        px = (i % 2) ? x + 0.4 : x;
        dxf_donut(px, py, 0, 0.4);
    }
}

void view_rock_anchor_elevation(double x, double y, double s) {
    dxf_line_center(x, y + 7, x, y - 72);
    dxf_line_center(x - 30, y + 6, x - 30, y - 70);
    dxf_line_center(x + 30, y + 6, x + 30, y - 70);

    view_rock_anchor_bolt_pair(x - 30, y + 5, s);
    view_rock_anchor_bolt_pair(x + 30, y + 5, s);

    dxf_line(x - 40, y - 0.75, x - 45, y - 0.75);
    dxf_line(x + 40, y - 0.75, x + 45, y - 0.75);
    dxf_line(x - 20, y - 0.75, x + 20, y - 0.75);

    dim_line_ext_up(x - 30, y - 91, x + 30, y - 91);
    dxf_text_centered(x, y - 90, 2.5, 0, "A", 1);

    text_view_title(x, y - 35, 75, 0, "立 面 图");
}

void view_rock_anchor_bolt_pair(double xb, double yb, double s) {
    view_rock_anchor_rod(xb - 2, yb - 2, s);
    view_rock_anchor_rod(xb + 2, yb - 2, s);

    // Nut block.
    dxf_line(xb - 4, yb - 1.5, xb + 4, yb - 1.5);
    dxf_line(xb - 4, yb - 1.5, xb - 4, yb - 4.5);
    dxf_line(xb + 4, yb - 1.5, xb + 4, yb - 4.5);
    // Base plate.
    dxf_line(xb - 10, yb - 4.5, xb + 10, yb - 4.5);
    dxf_line(xb - 10, yb - 4.5, xb - 10, yb - 7);
    dxf_line(xb + 10, yb - 4.5, xb + 10, yb - 7);
    dxf_line(xb - 10, yb - 7, xb + 10, yb - 7);
    dxf_line(xb - 9, yb - 7, xb - 9, yb - 8);
    dxf_line(xb + 9, yb - 7, xb + 9, yb - 8);

    // Break marks across both rods in their gap.
    const double ya = yb - 46.667 - 2, yl = yb - 46.667 - 3;
    dxf_line(xb - 5, ya + 0.2, xb + 5, ya - 0.2);
    dxf_line(xb - 5, yl + 0.2, xb + 5, yl - 0.2);
    dxf_line(xb - 1, yl, xb + 1, ya);
}

void view_rock_anchor_rod(double xr, double yr, double /*s*/) {
    const double upper = 46.666666666666664;
    const double lower = 23.333333333333332;
    dxf_wide_line(xr, yr, xr, yr - upper, 0.5);
    dxf_wide_line(xr, yr - upper - 1, xr, yr - upper - 1 - lower, 0.5);
    dxf_wide_line(xr - 0.7, yr - 70.5, xr + 0.7, yr - 70.5, 0.5);
    dxf_line_center(xr, yr + 1, xr, yr - 70);
    dxf_line(xr - 1, yr - 1, xr + 1, yr - 1);
    dxf_line(xr - 1, yr - 1.5, xr + 1, yr - 1.5);
    dxf_line(xr - 1, yr - 2, xr + 1, yr - 2);
    dxf_line(xr - 1, yr, xr - 1, yr - 70.5);
    dxf_line(xr + 1, yr, xr + 1, yr - 70.5);
}
