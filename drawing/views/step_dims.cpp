// Step and column-top dimension groups.
#include "drawing/views/step_dims.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/symbols.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "platform/fmt.h"
#include "platform/plat.h"

namespace {

const char* const kCaption = "基础绘图程序";

// Whole steps of the foundation: 0 below one step; more than the step
// arrays hold, or a count that is not a number, is refused.
int step_count() {
    double n = g_foundation.step_count;
    if (std::isnan(n)) plat_fatal("基础台阶数无效数值，不能标注台阶尺寸!", kCaption);
    if (!(n >= 1)) return 0;
    if (n > FRONT_MAX_STEPS) {
        std::string text = "基础台阶数" + fmt_string("%g", n) + "超过" +
                           fmt_string("%d", (int)FRONT_MAX_STEPS) + "级，不能标注台阶尺寸!";
        plat_fatal(text.c_str(), kCaption);
    }
    return (int)n;
}

bool lean_ring() {
    return g_type_settings.has_lean_layer != 0 && g_set_cad_settings.lean_margin_drawn > 0;
}

// One plan chain.  The horizontal group runs along x at the row height e;
// the vertical one along y at the row abscissa e.  Sizes: W column, B base,
// SW steps (drawn); real values cw, bw, sw (sw[0] = step 1).
struct Chain {
    bool vertical;
    double c;   // centre of the outline along the chain
    double e;   // inner row
    double W, B;
    const double* SW;
    double cw, bw;
    const double* sw;
    double bw_y;  // base_width_y (kind 212 side texts of the vertical group)
};

void mark(const Chain& k, double t) {
    if (k.vertical)
        dim_mark_ext_right(k.e, t);
    else
        dim_mark_ext_up(t, k.e);
}
void mark_two_rows(const Chain& k, double t) {
    if (k.vertical)
        dim_mark_ext_right_two_rows(k.e, t);
    else
        dim_mark_ext_up_two_rows(t, k.e);
}
void row_line(const Chain& k, double e, double t1, double t2) {
    if (k.vertical)
        dxf_line(e, t1, e, t2);
    else
        dxf_line(t1, e, t2, e);
}
// Number beside the row at e (1 above, or 1 left at angle 90).
void number(const Chain& k, double v, double e, double t) {
    if (k.vertical)
        text_number_centered(v, 90, e - 1, t);
    else
        text_number_centered(v, 0, t, e + 1);
}

void plan_chain(const Chain& k) {
    int n = step_count();
    bool lean = lean_ring();
    double c = k.c, e = k.e, W = k.W, B = k.B;
    double lm = g_set_cad_settings.lean_margin;
    int kind = g_foundation.drawing_kind;
    bool bolted = g_program_traits.bolted_column != 0;

    if (n < 1) {
        mark(k, c - W / 2);
        mark(k, c + W / 2);
        if (lean) {
            mark(k, c + (B / 2 + 3));
            mark(k, c - (B / 2 + 3));
            row_line(k, e, c - B / 2 - 3, c + B / 2 + 3);
        } else {
            row_line(k, e, c - W / 2, c + W / 2);
        }
        number(k, k.cw, e, c);
        if (lean) {
            number(k, lm, e, c + (B / 2 + 9));
            number(k, lm, e, c - (B / 2 + 9));
        }
        return;
    }

    for (int p = 1; p >= -1; p -= 2) {
        mark_two_rows(k, c + p * B / 2);
        if (bolted) {
            double t = W / 2;
            mark(k, c + p * t);
            for (int i = 1; i <= n - 1; i++) {
                t += k.SW[i - 1];
                mark(k, c + p * t);
            }
        } else if (kind == DRAWING_KIND_SLAB_INCLINED_2) {
            mark(k, c + p * (W / 2 + k.SW[0]));
        } else if (kind == DRAWING_KIND_SLAB_INCLINED) {
            mark(k, c);
        }
        if (lean) mark(k, c + p * (B / 2 + 3));
    }

    row_line(k, e - 10, c - B / 2, c + B / 2);
    if (lean)
        row_line(k, e, c - B / 2 - 3, c + B / 2 + 3);
    else
        row_line(k, e, c - B / 2, c + B / 2);

    if (k.vertical)
        text_number_centered(k.bw, 90, e - 11, c);
    else
        text_number_centered(k.bw, 0, c, e - 9);
    if (k.vertical || kind != DRAWING_KIND_SLAB_INCLINED)
        number(k, bolted ? k.cw : k.cw + 2 * k.sw[0], e, c);

    for (int p = 1; p >= -1; p -= 2) {
        if (lean) number(k, lm, e, c + p * (B / 2 + 9));
        if (bolted) {
            double t = c + p * (W + k.SW[0]) / 2;
            number(k, k.sw[0], e, t);
            for (int i = 1; i <= n - 1; i++) {
                t += p * (k.SW[i - 1] + k.SW[i]) / 2;
                number(k, k.sw[i], e, t);
            }
        } else if (kind == DRAWING_KIND_SLAB_INCLINED_2) {
            number(k, k.sw[1], e, c + p * (k.SW[0] + (W + k.SW[1]) / 2));
        } else if (kind == DRAWING_KIND_SLAB_INCLINED) {
            double v = k.vertical ? (double)(text_integer(k.bw_y) / 2) : k.cw / 2 + k.sw[0];
            number(k, v, e, c + p * (W / 2 + k.SW[0]) / 2);
        }
    }
}

double lean_drop() { return lean_ring() ? 19 : 16; }

}  // namespace

void view_dim_step_plan_below(double x, double y, double gap) {
    Chain k{false,
            x,
            y - gap - lean_drop(),
            g_scaled.column_width,
            g_scaled.base_width,
            g_scaled.step_width,
            g_foundation.column_width,
            g_foundation.base_width,
            g_foundation.step_width,
            g_foundation.base_width_y};
    plan_chain(k);
}

void view_dim_step_plan_left(double x, double y, double gap) {
    Chain k{true,
            y,
            x - gap - lean_drop(),
            g_scaled.column_width_y,
            g_scaled.base_width_y,
            g_scaled.step_width_y,
            g_foundation.column_width_y,
            g_foundation.base_width_y,
            g_foundation.step_width_y,
            g_foundation.base_width_y};
    plan_chain(k);
}

void view_dim_step_elevation(double x, double y, double s) {
    int n = step_count();
    g_scaled.column_height = g_foundation.column_height / s;
    g_scaled.exposure = g_foundation.exposure / s;
    double Hs = g_scaled.column_height, Es = g_scaled.exposure, T = g_scaled.base_thickness;
    double G = Hs - Es + T, y0 = y - T, yt = y0 + Hs + T;
    double xd = n < 1 ? x - g_scaled.column_width / 2 - 30 : x - g_scaled.base_width / 2 - 16;
    const FoundationGeometry& f = g_foundation;

    dim_mark_ext_right_two_rows(xd, y0);
    dim_mark_ext_right_two_rows(xd, yt);
    dxf_line(xd, y0, xd, yt);
    dxf_line(xd - 10, y0, xd - 10, yt);
    if (g_control_settings.dim_above_ground != 0) {
        double yg = yt - Es;
        dxf_line(xd - 13, yg, xd - 1, yg);
        dim_tick_backslash(xd - 10, yg);
        text_number_centered(f.base_thickness + f.column_height - f.exposure, 90, xd - 11,
                             y0 + G / 2);
        text_number_left(f.exposure, 90, xd - 11, yt + 2);
    } else {
        text_number_centered(f.base_thickness + f.column_height, 90, xd - 11, y0 + G / 2);
    }

    double yb = y0;
    for (int i = n; i >= 1; i--) {
        double ytop = yb + g_scaled.step_height[i - 1];
        dim_mark_ext_right(xd, ytop);
        text_number_centered(f.step_height[i - 1], 90, xd - 1, (yb + ytop) / 2);
        yb = ytop;
    }
    text_number_centered(f.column_height, 90, xd - 1, y0 + T + Hs / 2);

    if (g_type_settings.has_lean_layer != 0) {
        dxf_line(xd, y0, xd, y0 - g_set_cad_settings.lean_thickness_drawn);
        dim_mark_ext_right(xd, y0 - 3);
        text_number_centered(g_set_cad_settings.lean_thickness, 90, xd - 1, y0 - 8);
    }
}

void view_dim_column_top(double x, double y) {
    int kind = g_foundation.drawing_kind;
    if (kind == DRAWING_KIND_HALF_DUG_COLUMN || kind == DRAWING_KIND_FULL_DUG ||
        kind == DRAWING_KIND_ROCK_EMBEDDED) {
        double Q = (g_scaled.cylinder_dia / 3 + 10) * 2;
        g_scaled.step_width[0] = Q - g_scaled.column_width;
        g_scaled.step_width_y[0] = Q - g_scaled.column_width_y;
    }
    double Bs = g_scaled.bolt_spacing, Bsy = g_scaled.bolt_spacing_y,
           Wy = g_scaled.column_width_y;
    double half = g_anchor_bolt.bolt_spacing / 2;

    double yh = y + Wy / 2 + 2;
    dim_mark_ext_down(x - Bs / 2, yh);
    dim_mark_ext_down(x + Bs / 2, yh);
    dim_tick_slash(x, yh);
    dxf_line(x - Bs / 2, yh, x + Bs / 2, yh);
    text_number_right(half, 0, x - Bs / 2 - 1, yh - 1);
    text_number_left(half, 0, x + Bs / 2 + 1, yh - 1);

    // Right of the plan: 3 beyond the column's right face, the texts past
    // the ends of the spacing across.
    double xv = x + g_scaled.column_width / 2 + 3;
    dim_mark_ext_left(xv, y - Bsy / 2);
    dim_mark_ext_left(xv, y + Bsy / 2);
    dim_tick_backslash(xv, y);
    dxf_line(xv, y - Bsy / 2, xv, y + Bsy / 2);
    text_number_right(half, 90, xv + 1, y - Bsy / 2 - 1);
    text_number_left(half, 90, xv + 1, y + Bsy / 2 + 1);

    double k = (kind == DRAWING_KIND_STEPPED || kind == DRAWING_KIND_ROCK_EMBEDDED ||
                kind == DRAWING_KIND_ROCK_HIGH_COLUMN)
                   ? 10.608203677510609
                   : 5.657708628005658;
    double m = std::min(Bs, Bsy);
    double p1x = x - Bs / 2 + 4 - m - k, p1y = y + Bsy / 2 + 4 - m - k;
    double p2x = p1x + Bs, p2y = p1y - Bsy;
    dim_mark_diagonal_ne(p1x, p1y);
    dim_mark_diagonal_ne(p2x, p2y);
    dxf_line(p2x, p2y, p1x, p1y);
    double bs = g_anchor_bolt.bolt_spacing;
    text_number_centered(std::sqrt(2 * bs * bs) + 0.5, -45, p2x - Bs / 2 + 1, p2y + Bsy / 2 + 0.5);
}

void view_dim_column_top_alt(double x, double y, double unused1, double unused2, double w,
                             double h) {
    (void)unused1;
    (void)unused2;
    double xc = x + w / 2, yc = y - h / 2;
    double Bs = g_scaled.bolt_spacing, Bsy = g_scaled.bolt_spacing_y,
           Wy = g_scaled.column_width_y, W = g_scaled.column_width;
    double half = g_anchor_bolt.bolt_spacing / 2;

    double yh = yc + Wy / 2 + 13;
    dim_mark_ext_down(xc - Bs / 2, yh);
    dim_mark_ext_down(xc + Bs / 2, yh);
    dim_tick_slash(xc, yh);
    dxf_line(xc - Bs / 2, yh, xc + Bs / 2, yh);
    text_number_right(half, 0, xc - Bs / 2 - 1, yh + 1);
    text_number_left(half, 0, xc + Bs / 2 + 1, yh + 1);

    double xv = xc - W / 2 - 13;
    dim_mark_ext_right(xv, yc - Bsy / 2);
    dim_mark_ext_right(xv, yc + Bsy / 2);
    dim_tick_backslash(xv, yc);
    dxf_line(xv, yc - Bsy / 2, xv, yc + Bsy / 2);
    text_number_right(half, 90, xv - 1, yc - Bsy / 2 - 1);
    text_number_left(half, 90, xv - 1, yc + Bs / 2 + 1);

    const double c = 9.193776520509195;
    double m = std::min(Bs, Bsy);
    double p1x = xc - Bs / 2 - m - c, p1y = yc - Bsy / 2 + m + c;
    double p2x = p1x + Bs, p2y = p1y + Bsy;
    dim_mark_diagonal_se(p1x, p1y);
    dim_mark_diagonal_se(p2x, p2y);
    dxf_line(p2x, p2y, p1x, p1y);
    double bs = g_anchor_bolt.bolt_spacing;
    text_number_centered(std::sqrt(2 * bs * bs) + 0.5, 45, p2x - Bs / 2 - 3, p2y - Bsy / 2 + 3);
}
