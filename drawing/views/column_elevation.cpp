// Elevations of the foundation column with its reinforcement.
#include "drawing/views/column_elevation.h"

#include <cmath>

#include "drawing/bom/bom.h"
#include "drawing/bom/rebar.h"
#include "drawing/frame/annot.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/symbols.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "platform/plat.h"

namespace {

constexpr double kTextWidth = 0.8;

void require_inputs(double s) {
    if (!std::isfinite(s) || s <= 0)
        plat_fatal("主柱配筋图的绘图比例必须大于0!", VIEW_COLUMN_CAPTION);
    // The bar pitch divides by n - 1.
    if (!(g_foundation.column_bars_per_side >= 2))
        plat_fatal("主柱每边主筋根数少于2根，不能绘制主柱配筋图!", VIEW_COLUMN_CAPTION);
}

const char* main_bar_mark() {
    return g_foundation.column_steel_kind == 235 ? "%%c" : "%%u%%c%%u";
}

// Direction of the column axis and the drawn sizes of one elevation.
struct Elevation {
    double x, y;
    double t_b, hs, es, w, b;   // T, Hs, Es, W, B
    double h, hb;               // column top and ground above the foundation bottom
    double off, t, sn, cs;      // lean at the top, shift per unit height, sin/cos
    double n, sp, p, v;         // bars per side, bar pitch, stirrup pitch, 100 mm
    double half;                // half stirrup: W/2 - 1.2
};

// The sizes of an upright column drawn at scale s with its foot at (x, y);
// a leaning column adds its lean.
Elevation upright_elevation(double x, double y, double s) {
    Elevation e = {};
    e.x = x;
    e.y = y;
    e.t_b = g_scaled.base_thickness;
    e.hs = g_scaled.column_height;
    e.es = g_scaled.exposure;
    e.w = g_scaled.column_width;
    e.cs = 1;
    e.n = g_foundation.column_bars_per_side;
    e.sp = (e.w - 4) / (e.n - 1);
    e.p = g_rebar.stirrup_pitch / s - 0.2;
    e.v = 100 / s;
    e.half = e.w / 2 - 1.2;
    return e;
}

// A stirrup as a half-width line across the column, perpendicular to the
// axis, with its hidden twin starting at (tx, ty).
void stirrup_twin(const Elevation& e, double px, double py, double tx, double ty) {
    double dx = e.half * e.cs, dy = -e.half * e.sn;
    dxf_line(px, py, px + dx, py + dy);
    dxf_line_dashed(tx, ty, tx + dx, ty + dy);
}

void stirrup(const Elevation& e, double px, double py) { stirrup_twin(e, px, py, px, py - 1); }

void half_line(const Elevation& e, double px, double py, int layer) {
    dxf_line_layer(px, py, px + e.half * e.cs, py - e.half * e.sn, layer);
}

// Section mark pair at yA, vertical form (columns held by anchor bolts and
// the straight elevation).
void section_marks_vertical(const Elevation& e, double ya, const char* letter, bool widened) {
    for (int k = 1; k >= -1; k -= 2) {
        double x = e.x, w = e.w;
        dxf_wide_line(x + k * (w / 2 + 10), ya, x + k * (w / 2 + 20), ya, 0.3);
        dxf_wide_line(x + k * (w / 2 + 17), ya + 3, x + k * (w / 2 + 17), ya - 7, 0.3);
        if (widened)
            dxf_text_centered_width(x + k * (w / 2 + 13), ya - 8, 5, 0, letter, 1, kTextWidth);
        else
            dxf_text_centered(x + k * (w / 2 + 13), ya - 8, 5, 0, letter, 1);
    }
}

// Section mark of a leaning column: a stroke 10 across the axis from (x0,
// y0) (direction k u, u = (cos, -sin)), a stroke 10 down the axis starting
// 3 back and 3 up from its end, the letter 5 beyond that.
void section_mark_turned(const Elevation& e, double x0, double y0, int k) {
    double ux = k * e.cs, uy = -k * e.sn;   // across the axis, outwards
    double ax = e.sn, ay = e.cs;            // along the axis, upwards
    double x1 = x0 + 10 * ux, y1 = y0 + 10 * uy;
    dxf_wide_line(x0, y0, x1, y1, 0.3);
    double x2 = x1 - 3 * ux + 3 * ax, y2 = y1 - 3 * uy + 3 * ay;
    double x3 = x2 - 10 * ax, y3 = y2 - 10 * ay;
    dxf_wide_line(x2, y2, x3, y3, 0.3);
    dxf_text_centered_width(x3 - 5 * ux, y3 - 5 * uy, 5, -10, "A", 1, kTextWidth);
}

// The 100 mm marks above and below the step top at xd.
void hundred_marks(double xd, double y, double v) {
    dim_mark_ext_right(xd, y);
    dim_mark_ext_right(xd, y + v);
    dim_mark_ext_right(xd, y - v);
    dxf_line(xd, y - v, xd, y + v);
    dxf_text_width(xd, y + v + 2, 3, 90, "100", kTextWidth);
    dxf_text_width(xd - 5, y - v - 2, 3, 90, "100", kTextWidth);
}

}  // namespace

void view_column_elevation_rebar(double x, double y, double s) {
    require_inputs(s);
    const FoundationGeometry& g = g_foundation;
    Elevation e = upright_elevation(x, y, s);
    e.b = g_scaled.base_width;
    e.h = e.t_b + e.hs;
    e.hb = e.h - e.es;
    e.off = g_program_traits.bolted_column == 0 ? g_rebar.column_top_offset[0] / s : 0;
    // A column of no height cannot lean: its axis stays vertical.
    e.t = e.h != 0 ? e.off / e.h : 0;
    double len = std::sqrt(e.off * e.off + e.h * e.h);
    e.sn = len > 0 ? e.off / len : 0;
    e.cs = len > 0 ? e.h / len : 1;

    const double T = e.t_b, Hs = e.hs, W = e.w, B = e.b, H = e.h, t = e.t;
    const double sn = e.sn, cs = e.cs, sp = e.sp, P = e.p, V = e.v;
    const bool perpendicular_top = g_type_settings.column_top_option == 0;
    const double la = g_rebar.anchorage_length;
    const bool short_bars =
        g_program_traits.split_main_bars != 0 && la < g.base_thickness - g.bottom_cover;
    const double yb = short_bars ? y - la / s : y - T + 2;

    // 1. Axis.
    dxf_line_center(x - 6 * t, y - T - 6, x + (200 / s + H + 6) * t, y + Hs + 200 / s + 6);

    // 2. Outline.
    double lx0 = x - W / 2 + T * t, lx1 = x - W / 2 + H * t, ly1 = y + Hs;
    dxf_wide_line(lx0, y, lx1, ly1, 0.3);
    double rx1 = perpendicular_top ? lx1 + W * cs : lx1 + W;
    double ry1 = perpendicular_top ? ly1 - W * sn : ly1;
    dxf_wide_line(lx1, ly1, rx1, ry1, 0.3);
    dxf_wide_line(rx1, ry1, x + W / 2 + T * t, y, 0.3);

    // 3. Root-opening references of inserted-angle columns.
    if (g.inclined_bolted == 0 && g_program_traits.bolted_column == 0) {
        double xa = x + H * t, ya = y + Hs - 2;
        dxf_line(xa, ya, xa, ya + 40);
        dxf_line(xa, ya + 40, xa + 19, ya + 40);
        dxf_text_centered(xa + 11, ya + 40.5, 4, 0, "基础根开", 7);
        long rows = text_integer(g_inserted_angle.link_bolt_rows);
        const double* gl = g_inserted_angle.gauge_lines;
        double value = (rows == 2 || rows == 20) ? gl[1] - gl[0] / 2 : gl[0] / 2;
        dim_horizontal_ext_down_overrun(value, xa, y + Hs + 20, xa + 1, y + Hs + 20);
        dxf_line(xa + 1, ya, xa + 1, ya + 32);
        dxf_line(xa + 1, ya + 32, xa + 19, ya + 32);
        dxf_text_centered(xa + 11, ya + 32.5, 4, 0, "铁塔根开", 7);
    }

    // 4. Vertical anchorage of the main bars.
    double cv = g.drawing_kind == 101 ? g.cover : g.bottom_cover;
    if (g.base_thickness - cv < la)
        plat_message_box(VIEW_ANCHORAGE_WARNING, VIEW_COLUMN_CAPTION, PLAT_MB_OK);

    // 5. Main bars of the right half, outer bar first.
    auto bar_top_x = [&](int k) { return x + W / 2 - 2 + (H - 2) * t - k * sp; };
    auto bar_top_y = [&](int k) {
        return perpendicular_top ? y + Hs - 1 - ((W - 2) + (H - 2) * t) * sn + k * sp * sn
                                 : y + Hs - 2;
    };
    auto bar_foot_x = [&](int k) { return x + W / 2 - 2 + 2 * t - k * sp; };
    dxf_wide_line(bar_top_x(0), bar_top_y(0), bar_foot_x(0), yb, 0.8);
    int i = 2;
    for (; i <= e.n / 2; ++i) dxf_wide_line(bar_top_x(i - 1), bar_top_y(i - 1), bar_foot_x(i - 1), yb, 0.8);
    // The axis of a leaning column passes (x, y - T) at the foundation
    // bottom: at height yy it lies at x + (yy - (y - T)) t.
    auto axis_x = [&](double yy) { return x + (yy - (y - T)) * t; };
    // The middle bar of an odd count runs down the axis to its foot.
    if (text_integer(e.n) % 2 != 0)
        dxf_wide_line(bar_top_x(i - 1) + 0.2, bar_top_y(i - 1), axis_x(yb), yb, 0.4);

    // 6. Bar ends in the base, from the axis at their height.
    double yh = short_bars ? yb + 2 : y - T + 4;
    stirrup_twin(e, axis_x(yh), yh, axis_x(yh - 1), yh - 1);
    if (la < g.base_thickness - g.bottom_cover) {
        half_line(e, x + 5 * t, y - T + 5, 0);
        if (t != 0) half_line(e, x + 4 * t, y - T + 4, 2);
    }

    // 7. Stirrups 100 mm above and below the step top.
    for (int k = 1; k >= -1; k -= 2) stirrup(e, x + (T + k * V) * t, y + k * V);

    // 8. Column stirrups, each from the axis at its height y + Y, one at
    // each pitch up the run: its spaces are m - 3 on a stepped or slab base
    // and m - 1 without steps, so that the stirrups reach the top of the
    // column.
    long m = text_integer(g_rebar.stirrup_spaces);
    long run = g.step_count >= 1.0 ? m - 3 : m - 1;
    double Y = V;
    for (long j = 1; j <= run; ++j) {
        Y += P;
        stirrup_twin(e, x + (T + Y) * t, y + Y, x + (T + Y - 1) * t, y + Y - 1);
    }

    // 9. Ground line with its hatch.
    double yg = y + Hs - e.es;
    double xl = x - W / 2 + e.hb * t, xr = x + W / 2 + e.hb * t;
    double side = (B - W) / 2;
    dxf_wide_line(xl, yg, xl - side, yg, 0.35);
    dxf_wide_line(xr, yg, xr + side, yg, 0.35);
    long hatches = text_integer(side / 9);
    for (long k = 0; k < hatches; ++k) sym_ground_hatch(xl - 4 - 9 * k, yg);
    for (long k = 0; k < hatches; ++k) sym_ground_hatch(xr + 5 + 9 * k, yg);

    // 10. Section marks.
    double yA = yg - 2 * P;
    if (g_program_traits.bolted_column != 0) {
        section_marks_vertical(e, yA, g.load_kind == 2 ? "B" : "A", true);
    } else {
        // Both marks stand (W/2 + 10) off the axis where it crosses yA.
        double xa = x + (e.hb - 2 * P) * t;
        section_mark_turned(e, xa + 3 + (W / 2 + 10) * cs, yA - 2 - (W / 2 + 10) * sn, 1);
        section_mark_turned(e, xa + 3 - (W / 2 + 10) * cs, yA - 2 + (W / 2 + 10) * sn, -1);
    }

    // 11. The 100 mm marks at the step top.
    double xd;
    if (text_integer(g.step_count) == 1)
        xd = x - W / 2 - 13;
    else
        xd = (g_program_traits.slab_family == 1 ? x - W / 2 - g_scaled.step_width[0]
                                                : x - g_scaled.cylinder_dia / 2) - 13;
    hundred_marks(xd, y, V);

    // 12. Balloons and bar labels.
    int kind = g.drawing_kind;
    bool plain = kind == 101 || kind == 201 || kind == 202 || kind == 301 || kind == 311;
    double d = g.column_bar_dia, sd = g_rebar.stirrup_dia, pitch = g_rebar.stirrup_pitch;
    double x_end = plain ? x + B / 2 : x + B / 2 + 5;
    double x_label = plain ? x + B / 2 - 5 : x + B / 2;
    double n = e.n;
    bool split = g_program_traits.split_main_bars != 0;
    // The bills of the inclined columns number the inclined main bars, also
    // for the excavated inclined column that is labelled like a straight one.
    bool inclined_items = !plain || kind == DRAWING_KIND_HALF_DUG_INCLINED;

    double y_start = y + Hs - 3;
    if (!plain && perpendicular_top) y_start -= ((W - 2) + (H - 2) * t) * sn;
    sym_leader_bubble_right(inclined_items ? g_bom_refs.main_bars_inclined : g_bom_refs.main_bars,
                            x + W / 2 - 2 + e.off, y_start, x + W / 2 + 10, y + Hs + 7, x_end,
                            y + Hs + 7);
    text_pair_centered(split ? 4 : 4 * (n - 1), main_bar_mark(), d, x + B / 2 - 5, y + Hs + 8,
                       0);

    if (split) {
        double ys = y + V + P / 2;
        sym_leader_straight_bubble_right(
            inclined_items ? g_bom_refs.main_bars_inclined_alt : g_bom_refs.side_bars,
            x + W / 2 - 2 - sp, ys, x_end, ys);
        text_pair_centered(4 * (n - 2), main_bar_mark(), d, x_label, ys + 1, 0);
    }

    double xs = x + W / 2 - 2 - sp / 2 + (t != 0 ? 2 * e.off / 3 : 0);
    double G = (!plain || m > 7) ? 4 * P : 2 * P;
    double ys1 = y + V + G, ys2 = ys1 + P / 2;
    sym_leader_bubble_right(g_bom_refs.stirrups, xs, ys1, xs, ys2, x_end, ys2);
    // The stirrups and the ties inside them as drawn (and billed).
    const double count = bom_column_stirrups();
    text_triple_right(count, "%%c", sd, "@", pitch, x_label, ys2 + 1, 0);

    double G2 = (!plain || m > 7) ? 3 * P : 2 * P;
    double yt1 = y + V + G2 - 1, yt2 = yt1 - P / 2;
    sym_leader_bubble_right(g_bom_refs.inner_ties, xs, yt1, xs, yt2, x_end, yt2);
    text_triple_right(count, "%%c", sd, "@", pitch, x_label, yt2 + 1, 0);
}

void view_column_elevation_straight(double x, double y, double s) {
    require_inputs(s);
    const FoundationGeometry& g = g_foundation;
    const Elevation e = upright_elevation(x, y, s);
    const double T = e.t_b, Hs = e.hs, W = e.w, sp = e.sp, P = e.p, V = e.v, n = e.n;

    // 1, 2. Axis and outline.
    dxf_line_center(x, y - T - 3, x, y + Hs + 200 / s + 3);
    dxf_wide_line(x - W / 2, y, x - W / 2, y + Hs, 0.3);
    dxf_wide_line(x - W / 2, y + Hs, x + W / 2, y + Hs, 0.3);
    dxf_wide_line(x + W / 2, y + Hs, x + W / 2, y, 0.3);
    dxf_wide_line(x + W / 2, y, x - W / 2, y, 0.3);

    // 3. Main bars of the right half.
    double top = y + Hs - 2, foot = y - T + 2;
    dxf_wide_line(x + W / 2 - 2, top, x + W / 2 - 2, foot, 0.8);
    int i = 2;
    for (; i <= n / 2; ++i)
        dxf_wide_line(x + W / 2 - 2 - (i - 1) * sp, top, x + W / 2 - 2 - (i - 1) * sp, foot,
                      0.8);
    if (text_integer(n) % 2 != 0)
        dxf_wide_line(x + W / 2 - 2 - (i - 1) * sp + 0.2, top, x, foot, 0.4);

    // 4. Stirrups.
    long m = text_integer(g_rebar.stirrup_spaces);
    for (long j = 1; j <= m; ++j) stirrup(e, x, y + 4 + (j - 1) * P);

    // 5. Lean-concrete layer.
    if (g_type_settings.has_lean_layer)
        sym_rectangle(x, y - T - 1.5, W + 2 * g_set_cad_settings.lean_margin_drawn, 3);

    // 6. Ground line.
    double yg = y + Hs - e.es;
    dxf_wide_line(x - W / 2, yg, x - W / 2 - 20, yg, 0.35);
    dxf_wide_line(x + W / 2, yg, x + W / 2 + 20, yg, 0.35);
    sym_ground_hatch(x - W / 2 - 4, yg);
    sym_ground_hatch(x - W / 2 - 13, yg);
    sym_ground_hatch(x + W / 2 + 5, yg);
    sym_ground_hatch(x + W / 2 + 14, yg);

    // 7. Section marks.
    section_marks_vertical(e, yg - 2 * P, "A", false);

    // 8. Balloons of the main bars, stirrups and inner ties (entries 4, 5, 6).
    double x_end = x + W / 4 + 50, x_label = x + W / 4 + 45;
    double d = g.column_bar_dia, sd = g_rebar.stirrup_dia, pitch = g_rebar.stirrup_pitch;
    sym_leader_bubble_right(g_bom_table.item_no[4], x + W / 2 - 2, y + Hs - 3, x + W / 2 + 10,
                            y + Hs + 7, x_end, y + Hs + 7);
    text_pair_centered(4 * (n - 1), "%%c", d, x_label, y + Hs + 8, 0);
    double xs = x + W / 2 - 2 - sp / 2;
    double ys1 = y + V + 4 * P, ys2 = ys1 + P / 2;
    sym_leader_bubble_right(g_bom_table.item_no[5], xs, ys1, xs, ys2, x_end, ys2);
    text_triple_right((double)m, "%%c", sd, "@", pitch, x_label, ys2 + 1, 0);
    double yt1 = y + V + 3 * P - 1, yt2 = yt1 - P / 2;
    sym_leader_bubble_right(g_bom_table.item_no[6], xs, yt1, xs, yt2, x_end, yt2);
    text_triple_right((double)m, "%%c", sd, "@", pitch, x_label, yt2 + 1, 0);

    // 9. Bottom cover.
    dim_line_ext_left(x + W / 2 + 13, y, x + W / 2 + 13, y + 3);
    text_number_left(g.bottom_cover, 90, x + W / 2 + 12, y + 6);
    dxf_text_width(x + W / 2 + 12, y + 11, 3, 90, "保护层", kTextWidth);
}
