// Plan layout of the four foundations of one tower.
#include "drawing/views/plan_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "design/common/constants.h"
#include "drawing/frame/annot.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/symbols.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "platform/fmt.h"
#include "platform/plat.h"

namespace {

constexpr double kDimK = 7.072135785007073;   // 10 x the tick's half extent
constexpr double kTextWidth = 0.8;

// The scale denominator divides every footprint size.
void require_scale(double s) {
    if (!std::isfinite(s) || s <= 0)
        plat_fatal("平面布置图的绘图比例必须大于0!", "基础绘图程序");
}

// Steps whose widths are copied: the step count (whole part).  A count
// beyond the capacity of the step arrays is refused.
int step_total() {
    long n = text_integer(g_foundation.step_count);
    if (n > FRONT_MAX_STEPS) {
        std::string text = "基础台阶数" + fmt_string("%ld", n) + "超过" +
                           fmt_string("%d", (int)FRONT_MAX_STEPS) + "级，不能绘制平面布置图!";
        plat_fatal(text.c_str(), "基础绘图程序");
    }
    return n < 0 ? 0 : (int)n;
}

// Drawn column sizes: a column above 1000 mm is drawn 1000/s square.
void scale_column(double s) {
    if (g_foundation.column_width > 1000) {
        g_scaled.column_width = 1000 / s;
        g_scaled.column_width_y = 1000 / s;
    } else {
        g_scaled.column_width = g_foundation.column_width / s;
        g_scaled.column_width_y = g_foundation.column_width_y / s;
    }
}

void scale_steps(double s) {
    int n = step_total();
    for (int i = 0; i < n; ++i) {
        g_scaled.step_width[i] = g_foundation.step_width[i] / s;
        g_scaled.step_width_y[i] = g_foundation.step_width_y[i] / s;
    }
}

void dim_text(double x, double y, double angle, const char* text) {
    dxf_text_centered_width(x, y, 3, angle, text, 1, kTextWidth);
}

// One set of opening dimensions on a w x h grid centred on (x, y); hx and
// hy are the half footprint sizes the marks keep clear of.
void opening_dims(double x, double y, double w, double h, double hx, double hy, const char* a,
                  const char* b, const char* l) {
    double x0 = x - w / 2, y0 = y - h / 2;
    double ya = y0 - hy - 16;
    dim_mark_ext_up(x0, ya);
    dim_mark_ext_up(x0 + w, ya);
    dxf_line(x0, ya, x0 + w, ya);
    dim_text(x, ya + 1, 0, a);

    double xb = x0 - hx - 16;
    dim_mark_ext_right(xb, y0);
    dim_mark_ext_right(xb, y0 + h);
    dxf_line(xb, y0, xb, y0 + h);
    dim_text(xb - 1, y, 90, b);

    double m = std::min(2 * hx, 2 * hy);
    double px = x0 - m / 2 - kDimK, py = y0 + m / 2 + kDimK;
    dim_mark_diagonal_se(px, py);
    dim_mark_diagonal_se(px + w, py + h);
    dxf_line(px, py, px + w, py + h);
    dim_text(x - hx - kDimK - 1, y + hy + kDimK + 1, 45, l);
}

// Anchor bolts of one leg centred on (lx, ly).
void bolt_pattern(double lx, double ly) {
    if (g_type_settings.has_anchor_bolts != 1) return;
    long count = text_integer(g_anchor_bolt.bolt_count);
    double bs = g_scaled.bolt_spacing, bsy = g_scaled.bolt_spacing_y;
    if (count == 4 && g_control_settings.bolts_on_circle != 1)
        sym_dots_rect4(lx, ly, bs, bsy, 1.0);
    else if (count == 8 && g_control_settings.bolts_on_circle != 1)
        sym_dots_rect8(lx, ly, bs, bsy, 1.0);
    else
        sym_dot_ring(lx, ly, (double)count, g_control_settings.bolt_start_angle, bs, 1.0);
}

// Centre lines of the grid: rows at y - h/2, y, y + h/2, columns at x - 50,
// x, x + 50, reaching 3 beyond the footprints.
void grid_centre_lines(double x, double y, double h) {
    double w = g_scaled.column_width, wy = g_scaled.column_width_y;
    for (int i = -1; i <= 1; ++i)
        dxf_line_center(x - 50 - w / 2 - 3, y + i * h / 2, x + 50 + w / 2 + 3, y + i * h / 2);
    for (int i = -1; i <= 1; ++i)
        dxf_line_center(x + i * 50, y - h / 2 - wy / 2 - 3, x + i * 50, y + h / 2 + wy / 2 + 3);
}

}  // namespace

void view_plan_layout(double x, double y, double direction, double s) {
    int kind = g_foundation.drawing_kind;
    if (g_program_traits.bolted_column != 0) {
        switch (kind) {
        case 101: case 201: case 202: case 301: case 302:
            view_plan_layout_four_leg(x, y, direction, s);
            break;
        case 401: case 402: case 403:
            if (g_type_settings.leg_connection == 1)
                view_plan_layout_four_leg(x, y, direction, s);
            else if (g_type_settings.leg_connection == 2)
                view_plan_layout_two_leg(x, y, direction, s);
            break;
        default:
            break;
        }
    } else if (kind == 211 || kind == 212 || kind == 311) {
        view_plan_layout_two_leg(x, y, direction, s);
    }
}

void view_plan_layout_four_leg(double x, double y, double direction, double s) {
    require_scale(s);
    g_scaled.cylinder_dia = g_foundation.column_width / s;
    scale_column(s);
    if (g_program_traits.bolted_column != 0) {
        g_scaled.bolt_spacing = g_anchor_bolt.bolt_spacing / s;
        g_scaled.bolt_spacing_y = g_anchor_bolt.bolt_spacing / s;
    }
    scale_steps(s);

    double w = g_scaled.column_width, wy = g_scaled.column_width_y;
    double d = g_scaled.cylinder_dia;
    double h = g_foundation.load_kind == 0 ? 80 : 70;
    const double legs[4][2] = {
        {x - 50, y - h / 2}, {x - 50, y + h / 2}, {x + 50, y + h / 2}, {x + 50, y - h / 2}};
    int kind = g_foundation.drawing_kind;
    for (int i = 0; i < 4; ++i) {
        double lx = legs[i][0], ly = legs[i][1];
        switch (kind) {
        case 401: case 402: case 403: case 302:
            bolt_pattern(lx, ly);
            if (g_program_traits.slab_family == 0) {
                if (g_foundation.column_shape == 0) {
                    if (kind == 403)
                        sym_rectangle(lx, ly, d, d);
                    else
                        dxf_circle(lx, ly, d / 2);
                } else {
                    sym_rectangle(lx, ly, d, d);
                    dxf_circle_dashed(lx, ly, d / 2);
                }
            }
            break;
        case 101: case 201: case 301: case 202:
            bolt_pattern(lx, ly);
            sym_rectangle(lx, ly, w, wy);
            if (g_foundation.load_kind != 0)
                dxf_text_width(lx + 3, ly - wy - 3, 6, 0, i < 2 ? "（拉）" : "（压）",
                               kTextWidth);
            break;
        default:
            break;
        }
    }
    grid_centre_lines(x, y, h);
    view_plan_layout_four_leg_dims(x, y, 100, h);
    text_view_title(x, y, h / 2 + 46, 0, "平面布置图");
    view_line_direction(x, y, direction);
}

void view_plan_layout_two_leg(double x, double y, double direction, double s) {
    require_scale(s);
    scale_column(s);
    if (g_program_traits.bolted_column != 0) {
        g_scaled.bolt_spacing = g_anchor_bolt.bolt_spacing / s;
        g_scaled.bolt_spacing_y = g_anchor_bolt.bolt_spacing_copy / s;
    }
    double ox = 308 / s, oy = 208 / s;
    g_scaled.column_top_offset[0] = ox;
    g_scaled.column_top_offset[1] = oy;
    scale_steps(s);
    if (g_foundation.drawing_kind != 311)
        g_scaled.cylinder_dia = g_foundation.column_width / s;
    else if (g_program_traits.slab_family == 0)
        g_scaled.cylinder_dia = g_foundation.cylinder_dia / s;
    double a = 160 / s;

    double w = g_scaled.column_width, wy = g_scaled.column_width_y;
    // Bases in drawing order with the outward direction of each leg.
    const double legs[4][4] = {
        {x - 50, y - 40, -1, -1}, {x + 50, y - 40, 1, -1}, {x + 50, y + 40, 1, 1},
        {x - 50, y + 40, -1, 1}};
    for (const auto& leg : legs) {
        double bx = leg[0], by = leg[1], sx = leg[2], sy = leg[3];
        double tx = bx - sx * ox, ty = by - sy * oy;
        // Column top with its centre lines.
        sym_rectangle(tx, ty, w, wy);
        dxf_line_center(tx + sx * (w / 2 + 3), ty, tx - sx * (w / 2 + 3), ty);
        dxf_line_center(tx, ty + sy * (wy / 2 + 3), tx, ty - sy * (wy / 2 + 3));
        // Outer edges of the base outline.
        double ex = bx + sx * w / 2, ey = by + sy * wy / 2;
        dxf_line(ex, ey, bx - sx * w / 2, ey);
        dxf_line(ex, ey, ex, by - sy * wy / 2);
        // Visible column edges, base corner to top corner.
        dxf_line(ex, ey, tx + sx * w / 2, ty + sy * wy / 2);
        dxf_line(ex, by - sy * wy / 2, tx + sx * w / 2, ty - sy * wy / 2);
        dxf_line(bx - sx * w / 2, ey, tx - sx * w / 2, ty + sy * wy / 2);
        if (g_type_settings.has_inserted_angle == 1) {
            // L of leg a and thickness 0.5, its corner on the outer side.
            double cx = tx + sx * a / 2, cy = ty + sy * a / 2;
            double px[7] = {tx - sx * a / 2, cx, cx, cx - sx * 0.5, cx - sx * 0.5,
                            tx - sx * (a / 2 - 0.5), tx - sx * a / 2};
            double py[7] = {cy, cy, ty - sy * a / 2, ty - sy * (a / 2 - 0.5), cy - sy * 0.5,
                            cy - sy * 0.5, cy};
            for (int i = 0; i < 6; ++i) dxf_line(px[i], py[i], px[i + 1], py[i + 1]);
        }
    }
    grid_centre_lines(x, y, 80);
    view_plan_layout_two_leg_dims(x, y, 100, 80, s);
    text_view_title(x, y, 86, 0, "平面布置图");
    view_line_direction(x, y, direction);
}

void view_plan_layout_four_leg_dims(double x, double y, double w, double h) {
    opening_dims(x, y, w, h, g_scaled.column_width / 2, g_scaled.column_width_y / 2, "A", "B",
                 "L");
}

void view_plan_layout_two_leg_dims(double x, double y, double w, double h, double s) {
    require_scale(s);
    if (g_program_traits.slab_family == 0) {
        g_scaled.step_width[0] = g_foundation.cylinder_dia / s / 2;
        g_scaled.step_width_y[0] = g_foundation.cylinder_dia / s / 2;
    }
    double cw = g_scaled.column_width, cwy = g_scaled.column_width_y;
    double wa = cw, wya = cwy;
    if (text_integer(g_foundation.step_count) == 2) {
        wa = 2 * g_scaled.step_width[0];
        wya = 2 * g_scaled.step_width_y[0];
    }
    opening_dims(x, y, w, h, (wa + cw) / 2, (wya + cwy) / 2, "A2", "B2", "L2");
    opening_dims(x, y, w - 2 * 308 / s, h - 2 * 208 / s, cw / 2, cwy / 2, "A1", "B1", "L1");
}

void view_line_direction(double x, double y, double angle) {
    view_line_direction_arrows(x, y, angle);
    view_line_direction_text(x, y);
}

void view_line_direction_arrows(double x, double y, double angle) {
    if (g_foundation.load_kind != 0) angle = 70;
    if (text_integer(angle) == 0) {
        dxf_line(x, y + 25, x, y - 25);
        dxf_tapered_line(x, y + 25, x, y + 20, 0, 1.5);
        for (int i = 0; i < 4; ++i) dxf_line(x, y - 25 + 4 * i, x + 4, y - 27 + 4 * i);
        dxf_line(x + 4, y - 15, x + 4, y - 27);
    } else {
        double b = angle / 2 * TFD_PI / 180;
        double sn = std::sin(b), cs = std::cos(b);
        for (int k = 1; k >= -1; k -= 2) {
            double tx = x + 25 * sn, ty = y + k * 25 * cs;
            dxf_line(x, y, tx, ty);
            dxf_tapered_line(tx, ty, x + 20 * sn, y + k * 20 * cs, 0, 1.5);
        }
    }
}

void view_line_direction_text(double x, double y) {
    dxf_text_width(x - 8, y + 10, 5, 0, "线", kTextWidth);
    dxf_text_width(x - 8, y + 2, 5, 0, "路", kTextWidth);
    dxf_text_width(x - 8, y - 7, 5, 0, "方", kTextWidth);
    dxf_text_width(x - 8, y - 15, 5, 0, "向", kTextWidth);
}
