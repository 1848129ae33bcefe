// Round column in plan: cross-section with bars, stirrups and bolt cage;
// column-top plan with bolts or inserted angle, outlines and diameters.
#include "drawing/views/column_section.h"

#include <cmath>
#include <cstring>

#include "design/common/constants.h"
#include "drawing/bom/bom.h"
#include "drawing/bom/rebar.h"
#include "drawing/frame/annot.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/symbols.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "drawing/views/step_dims.h"

namespace {

constexpr double kHook = 3.5360678925035365;

double rad(double deg) { return deg * TFD_PI / 180; }

const char* bar_symbol() { return g_foundation.column_steel_kind == 235 ? "%%c" : "%%u%%c%%u"; }

// Centre lines through (x, y), half length e on both axes.
void centre_cross(double x, double y, double e) {
    dxf_line_center(x - e, y, x + e, y);
    dxf_line_center(x, y - e, x, y + e);
}

// Point of the bar circle (radius r) at the angle a (radians) from the
// bottom, counter-clockwise.
double bar_x(double x, double r, double a) { return x + r * std::sin(a); }
double bar_y(double y, double r, double a) { return y - r * std::cos(a); }

// Main bars and the two rings of the section, centred on (x, y).
void bars_and_rings(double x, double y, double rb) {
    const double n = g_foundation.column_bars_per_side;
    if (n > 0) {
        const double alpha = rad(360 / n);
        for (long k = 0; k < n; k++)
            dxf_donut(bar_x(x, rb, k * alpha), bar_y(y, rb, k * alpha), 0, 2);
    }
    dxf_donut(x, y, 2 * rb + 2, 2 * rb + 3);
    dxf_donut(x, y, 2 * rb - 2, 2 * rb - 1);
}

// The spacing of the inner ring stirrups divides their height; a zero
// spacing in the type settings file is refused.
double ring_spacing() {
    return bom_require_nonzero(g_type_settings.ring_bar_spacing, g_program_traits.settings_file,
                               "内圈箍筋间距");
}

// Balloon on the right of the section: straight to x + 0.625 D on sheet
// size 3, otherwise straight to x + D.  Returns the leader end's y.
double right_balloon(double item, double x, double px, double py, double d) {
    const double xe = g_control_settings.sheet_size == 3 ? x + 0.625 * d : x + d;
    sym_leader_bubble_right(item, px, py, xe, py, xe, py);
    return py;
}

void stirrup_text(double x, double y) {
    const AnchorBoltData& b = g_anchor_bolt;
    text_triple_right(b.stirrup_count, "%%c", b.stirrup_dia, "@", b.stirrup_spacing, x, y, 90);
}

// Square cage of 4 or 8 bolts: stirrup 2 outside the bolt rectangle with
// rounded corners, hooks and the diagonal tie, and the three balloons.
void square_cage(double x, double y, double m) {
    const double bs = g_scaled.bolt_spacing;
    const double bsy = g_scaled.bolt_spacing_y;
    const double xl = x - bs / 2, xr = x + bs / 2;
    const double yl = y - bsy / 2, yu = y + bsy / 2;
    if (m == 4)
        sym_dots_rect4(x, y, bs, bsy, 3);
    else
        sym_dots_rect8(x, y, bs, bsy, 3);
    // the stirrup, clockwise from the top
    dxf_wide_line(xl, yu + 2, xr, yu + 2, 1);
    dxf_wide_line(xr + 2, yu, xr + 2, yl, 1);
    dxf_wide_line(xr, yl - 2, xl, yl - 2, 1);
    dxf_wide_line(xl - 2, yl, xl - 2, yu, 1);
    dxf_quarter_arc_cw(xr, yu + 2, xr + 2, yu, 1);
    dxf_quarter_arc_cw(xr + 2, yl, xr, yl - 2, 1);
    dxf_quarter_arc_cw(xl, yl - 2, xl - 2, yl, 1);
    dxf_quarter_arc_cw(xl - 2, yu, xl, yu + 2, 1);
    // hooks and the diagonal tie
    dxf_wide_line(xr + 2, yl + 0.6, xr + 2 - kHook, yl + 0.6 + kHook, 1);
    dxf_wide_line(xr - 0.6, yl - 2, xr - 0.6 - kHook, yl - 2 + kHook, 1);
    dxf_wide_line(xl + 0.6, yl - 2, xr - 0.6, yu + 2, 1);
    dxf_wide_line(xl - 2, yl + 0.6, xl - 2 + kHook, yl + 0.6 + kHook, 1);
    dxf_wide_line(xr + 2, yu - 0.6, xr + 2 - kHook, yu - 0.6 - kHook, 1);

    const double yb = y + g_scaled.cylinder_dia / 2 + 30;
    const AnchorBoltData& b = g_anchor_bolt;
    sym_leader_bubble_above(g_bom_refs.anchor_bolts, xr, yu, xr + 5, yu + 5, xr + 5, yb);
    text_pair_centered(b.bolt_count, "M", b.bolt_dia, xr + 5 - 1, yb - 16, 90);
    const double x7 = x - bs / 6;
    sym_leader_bubble_above(g_bom_refs.bolt_stirrup_b7, x7, yu + 2, x7, yb, x7, yb);
    stirrup_text(x7 - 1, yb - 4);
    const double x8 = x - bs / 2 - 7;
    sym_leader_bubble_above(g_bom_refs.bolt_stirrup_b8, x - bs / 4, y - bs / 4, x8, y - bs / 4, x8,
                            yb);
    stirrup_text(x8 - 1, yb - 4);
}

// Bolts on a circle with the ring cage: m chords outside the bolts, each
// end moved 0.3 along the direction 45 degrees past its bolt.
void ring_cage(double x, double y, double m) {
    const double bs = g_scaled.bolt_spacing;
    const double bsy = g_scaled.bolt_spacing_y;
    const double start = g_control_settings.bolt_start_angle;
    sym_dot_ring(x, y, m, start, bs, 3);
    const AnchorBoltData& b = g_anchor_bolt;
    const double xa = x + bs / 2 + 5;
    const double ye = y + bsy + 30;
    sym_leader_bubble_above(g_bom_refs.anchor_bolts, x + bs / 2, y + bsy / 2 - 3, xa,
                            y + bsy / 2 + 2, xa, ye);
    text_pair_centered(b.bolt_count, "M", b.bolt_dia, xa, ye - 8, 90);

    const double rc = bs / 2 + 2;
    for (long i = 0; i < m; i++) {
        const double a1 = rad(start + i * (360 / m));
        const double a2 = rad(start + (i + 1) * (360 / m));
        const double e1 = a1 + rad(45), e2 = a2 + rad(45);
        dxf_wide_line(x - rc * std::sin(a1) - 0.3 * std::sin(e1),
                      y + rc * std::cos(a1) + 0.3 * std::cos(e1),
                      x - rc * std::sin(a2) - 0.3 * std::sin(e2),
                      y + rc * std::cos(a2) + 0.3 * std::cos(e2), 1);
    }
    const double xs = x - bs / 6;
    sym_leader_bubble_above(g_bom_refs.bolt_ring_br, xs, y + bsy / 2 + 1, xs, ye, xs, ye);
    stirrup_text(xs - 1, ye - 4);
}

bool square_bolt_group(double m) {
    return (m == 4 || m == 8) && g_control_settings.bolts_on_circle != 1;
}

// Inserted angle at the column top: legs lx and ly long and 1 thick with
// 45-degree end cuts, heel at (hx, hy), legs along +x and +y.
void angle_outline(double hx, double hy, double lx, double ly) {
    dxf_line(hx + lx, hy, hx, hy);
    dxf_line(hx, hy, hx, hy + ly);
    dxf_line(hx, hy + ly, hx + 1, hy + ly - 1);
    dxf_line(hx + 1, hy + ly - 1, hx + 1, hy + 1);
    dxf_line(hx + 1, hy + 1, hx + lx - 1, hy + 1);
    dxf_line(hx + lx - 1, hy + 1, hx + lx, hy);
}

void centered_text(double x, double y, double a, const char* text) {
    dxf_text_centered_width(x, y, 3, a, text, (double)std::strlen(text), 0.8);
}

}  // namespace

void view_column_section(double x, double y, double s) {
    g_scaled.cylinder_dia = g_foundation.cylinder_dia / s;
    g_scaled.bolt_spacing = g_anchor_bolt.bolt_spacing / s;
    g_scaled.bolt_spacing_y = g_scaled.bolt_spacing;
    const double d = g_scaled.cylinder_dia;
    const bool embedded = g_foundation.drawing_kind == DRAWING_KIND_ROCK_EMBEDDED;
    if (embedded) {
        centre_cross(x, y, 0.6 * d + 3);
        dxf_circle(x, y, 0.6 * d);
    } else {
        view_column_section_rebar(x, y, s);
    }
    view_column_section_bolts(x, y, s);
    if (!embedded) dim_column_diameter_left(x, y, g_foundation.cylinder_dia);
    text_view_title(x, y, d / 2 + 23, s, "A-A");
}

void view_column_section_rebar(double x, double y, double /*s*/) {
    const FoundationGeometry& g = g_foundation;
    const double d = g_scaled.cylinder_dia;
    const double rb = d / 2 - 5;
    const double n = g.column_bars_per_side;
    const bool labels = g_control_settings.sheet_size != 3;

    centre_cross(x, y, d / 2 + 3);
    dxf_circle(x, y, d / 2);
    bars_and_rings(x, y, rb);

    if (n > 0) {
        const double a = std::floor(n / 4) * rad(360 / n);
        const double px = bar_x(x, rb, a), py = bar_y(y, rb, a);
        if (labels) {
            sym_leader_bubble_right(g_bom_refs.main_bars, px, py, px + 10, py + 10, x + d, py + 10);
            text_pair_centered(n, bar_symbol(), g.column_bar_dia, x + rb + 20, py + 10 + 1, 0);
        } else {
            sym_leader_bubble_right(g_bom_refs.main_bars, px, py, x + 0.625 * d, py, x + 0.625 * d,
                                    py);
        }
    }

    double ye = right_balloon(g_bom_refs.round_stirrups, x, bar_x(x, rb + 1, 1.0472),
                              bar_y(y, rb + 1, 1.0472), d);
    if (labels)
        text_triple_right(bom_column_stirrups(), "%%c", g_rebar.stirrup_dia, "@",
                          g_rebar.stirrup_pitch, x + rb + 30, ye + 1, 0);

    // On a column drawn narrower than 61 the inner ring's bubble would sit
    // on the stirrup's: its leader drops 10 first.
    const double rx = bar_x(x, rb - 1, 0.5234), ry = bar_y(y, rb - 1, 0.5234);
    if (d < 61) {
        const double xe = g_control_settings.sheet_size == 3 ? x + 0.625 * d : x + d;
        ye = ry - 10;
        sym_leader_bubble_right(g_bom_refs.ring_stirrups, rx, ry, rx + 10, ye, xe, ye);
    } else {
        ye = right_balloon(g_bom_refs.ring_stirrups, x, rx, ry, d);
    }
    if (labels) {
        const double spacing = ring_spacing();
        const double count =
            g.drawing_kind == DRAWING_KIND_ROCK_HIGH_COLUMN
                ? std::floor((g.exposure + g.column_height - 2 * g.bottom_cover) / spacing + 0.999)
                : std::floor((g.plate_height + g.column_height + g.frustum_height - 90) / spacing +
                             1);
        text_triple_right(count, "%%c", g_type_settings.ring_bar_dia, "@", spacing, x + rb + 30,
                          ye + 1, 0);
    }
}

void view_column_section_bolts(double x, double y, double /*s*/) {
    const int has = g_type_settings.has_anchor_bolts;
    if (!has) return;
    const double m = (double)text_integer(g_anchor_bolt.bolt_count);
    if (square_bolt_group(m)) {
        if (has == 1) square_cage(x, y, m);
    } else {
        ring_cage(x, y, m);
    }
}

void view_column_section_corner_bolts(double x, double y, double s) {
    const FoundationGeometry& g = g_foundation;
    g_scaled.cylinder_dia = 1.5 * g.cylinder_dia / s;
    g_scaled.bolt_spacing = 1.5 * g_anchor_bolt.bolt_spacing / s;
    g_scaled.bolt_spacing_y = g_scaled.bolt_spacing;
    const double d = g_scaled.cylinder_dia;
    const double bs = g_scaled.bolt_spacing, bsy = g_scaled.bolt_spacing_y;
    const double db = g.base_dia / s;
    const double xc = x + 20;
    const double rb = d / 2 - 5;
    const double n = g.column_bars_per_side;

    centre_cross(xc, y, db / 2 + 3);
    dxf_circle(xc, y, d / 2);
    dxf_circle(xc, y, db / 2);
    bars_and_rings(xc, y, rb);

    // four bolts near the corners, each with its centre lines
    const double px[4] = {xc - bs / 3, xc - bs / 3, xc + bs / 3, xc + bs / 3};
    const double py[4] = {y - bsy / 3, y + bsy / 3, y + bsy / 3, y - bsy / 3};
    for (int i = 0; i < 4; i++) dxf_circle(px[i], py[i], 1);
    dxf_line_center(xc - bs / 2 - 1, y - bsy / 3, xc + bs / 2 + 1, y - bsy / 3);
    dxf_line_center(xc - bs / 2 - 1, y + bsy / 3, xc + bs / 2 + 1, y + bsy / 3);
    dxf_line_center(xc - bs / 3, y - bsy / 2 - 1, xc - bs / 3, y + bsy / 2 + 1);
    dxf_line_center(xc + bs / 3, y - bsy / 2 - 1, xc + bs / 3, y + bsy / 2 + 1);

    const double xe = xc - 1.3 * d;
    if (n > 0) {
        const double alpha = rad(360 / n);
        const double x1 = xc - rb * std::sin(3 * alpha), y1 = y - rb * std::cos(3 * alpha) + 1;
        const double xk = x1 - 10, yk = y1 + 10;
        sym_leader_bubble_left(g_bom_refs.main_bars, x1, y1, xk, yk, xe, yk);
        dxf_line(xc - rb * std::sin(4 * alpha), y - rb * std::cos(4 * alpha) - 1, xk, yk);
        text_pair_centered(n, "%%c", g.column_bar_dia, xe + 5, yk + 1, 0);

        const double ys = y - rb * std::cos(2.5 * alpha);
        sym_leader_bubble_left(g_bom_refs.round_stirrups, xc - (rb + 1) * std::sin(2.5 * alpha), ys,
                               xe, ys, xe, ys);
        text_triple_centered(bom_column_stirrups(), "%%c", g_rebar.stirrup_dia, "@",
                             g_rebar.stirrup_pitch, xe + 20, ys, 0);
    }

    const double yr = y - rb / 1.414;
    sym_leader_bubble_left(g_bom_refs.ring_stirrups, xc - (rb - 2) / 1.414, yr, xe, yr, xe, yr);
    const double spacing = ring_spacing();
    text_triple_centered(std::floor((g.plate_height + g.column_height + g.frustum_height - 90) /
                                    spacing),
                         "%%c", g_type_settings.ring_bar_dia, "@", spacing, xe + 20, yr, 0);

    const double bx = xc + bs / 3 + 35, by = y - bsy / 3 - 40;
    dxf_line(xc + bs / 3, y - bsy / 3, bx, by);
    dxf_line(bx, by, bx + 20, by);
    dxf_text(bx, by + 1, 4, 0, "地脚螺栓");

    dim_vertical_ext_left(g.cylinder_dia, xc + 60, y - d / 2, xc + 60, y + d / 2);
    dim_vertical_ext_left(g.cylinder_dia - 90, xc + 50, y - d / 2 + 3, xc + 50, y + d / 2 - 3);
    dim_vertical_ext_left_text_above(45, xc + 50, y + d / 2 - 3, xc + 50, y + d / 2);
    dim_vertical_ext_left_text_below(45, xc + 50, y - d / 2, xc + 50, y - d / 2 + 3);
    dim_vertical_ext_left(g.base_dia, xc + 70, y - db / 2, xc + 70, y + db / 2);
    dxf_line(xc + 70, y - db / 2, xc, y - db / 2);
    dxf_line(xc + 70, y + db / 2, xc, y + db / 2);
}

void view_column_top_plan(double x, double y, double s) {
    const FoundationGeometry& g = g_foundation;
    const TypeSettings& ts = g_type_settings;
    ScaledSizes& z = g_scaled;
    const bool bolted = g_program_traits.bolted_column != 0;

    if (bolted) {
        z.bolt_spacing = g_anchor_bolt.bolt_spacing / s;
        z.bolt_spacing_y = g_anchor_bolt.bolt_spacing_copy / s;
    }
    z.cylinder_dia = g.cylinder_dia / s;
    z.column_width = g.column_width / s;
    z.column_width_y = g.column_width_y / s;
    z.base_dia = g.base_dia / s;
    z.cylinder_height = g.cylinder_height / s;
    z.frustum_height = g.frustum_height / s;
    z.plate_height = g.plate_height / s;
    if (!bolted) {
        z.column_top_offset[0] = g_rebar.column_top_offset[0] / s;
        z.column_top_offset[1] = g_rebar.column_top_offset[1] / s;
    }
    const double bs = z.bolt_spacing, bsy = z.bolt_spacing_y;
    const double d = z.cylinder_dia, db = z.base_dia;
    const double cw = z.column_width, ch = z.column_width_y;
    const double xo = x + z.column_top_offset[0], yo = y + z.column_top_offset[1];
    const double m = (double)text_integer(g_anchor_bolt.bolt_count);

    if (!bolted) {
        if (ts.has_inserted_angle == 1) {
            sym_rectangle(xo, yo, cw, ch);
            dxf_line(x - cw / 2, y - ch / 2, x + cw / 2, y - ch / 2);
            dxf_line(x - cw / 2, y - ch / 2, x - cw / 2, y + ch / 2);
            dxf_line(x - cw / 2, y - ch / 2, xo - cw / 2, yo - ch / 2);
            dxf_line(x - cw / 2, y + ch / 2, xo - cw / 2, yo + ch / 2);
            dxf_line(x + cw / 2, y - ch / 2, xo + cw / 2, yo - ch / 2);
            dxf_line_center(xo - cw / 2 - 3, yo, xo + cw / 2 + 3, yo);
            dxf_line_center(xo, yo - ch / 2 - 3, xo, yo + ch / 2 + 3);
            angle_outline(xo - 5, yo - 5, 10, 10);
        }
    } else {
        if (g.drawing_kind == DRAWING_KIND_HALF_DUG_COLUMN ||
            g.drawing_kind == DRAWING_KIND_HALF_DUG_INCLINED)
            sym_rectangle(xo, yo, cw, ch);
        if (ts.leg_connection == 2) {
            const double ax = x + bs / 4, ay = y + bsy / 4;
            const double lx = bs / 2 + 1, ly = bsy / 2 + 1;
            angle_outline(ax - lx / 2, ay - ly / 2, lx, ly);
            dxf_line_center(ax + 3, ay - 1, ax + 3, ay - 1 + bsy / 4 + 3);
            dxf_line_center(ax - 1, ay + 3, ax - 1 + bs / 4 + 3, ay + 3);
            if (ts.angle_layout_mode == 2) {
                const double h = g.plate_height / 2 + g.cylinder_height;
                dim_horizontal_ext_down(std::floor(h * g_inserted_angle.front_slope), x, y + 18,
                                        x + bs / 2 + 1, y + 18);
                dim_vertical_ext_left(std::floor(h * g_inserted_angle.side_slope), x + 18, y,
                                      x + 18, y + bsy / 2 + 1);
            }
        } else if (ts.has_anchor_bolts == 1) {
            if (square_bolt_group(m)) {
                if (m == 4)
                    sym_dots_rect4(x, y, bs, bsy, 2);
                else
                    sym_dots_rect8(x, y, bs, bsy, 2);
            } else {
                sym_dot_ring(x, y, m, g_control_settings.bolt_start_angle, bs, 2);
            }
        }
    }

    centre_cross(x, y, db / 2 + 6);
    if (g.column_shape != 0 && (g.drawing_kind == DRAWING_KIND_FULL_DUG ||
                                g.drawing_kind == DRAWING_KIND_ROCK_EMBEDDED)) {
        sym_rectangle(x, y, d, d);
        dxf_circle_dashed(x, y, ts.leg_connection == 2 ? d / 2 - 1 : d / 2);
    } else {
        dxf_circle(x, y, d / 2);
    }
    dxf_circle(x, y, db / 2);
    view_column_top_diameters(x, y, s);
    view_column_top_title(x, y, s);

    if (ts.leg_connection == 2) {
        dim_vertical_ext_left_prefixed("%%c", g.cylinder_dia, x + db / 2 + 10, y - d / 2,
                                       x + db / 2 + 10, y + d / 2);
    } else if (g.drawing_kind != DRAWING_KIND_SLAB_INCLINED_2 &&
               g.drawing_kind != DRAWING_KIND_SLAB_INCLINED &&
               g.drawing_kind != DRAWING_KIND_HALF_DUG_INCLINED && square_bolt_group(m) &&
               ts.has_anchor_bolts == 1) {
        view_dim_column_top(x, y);
    }
}

void view_column_top_diameters(double x, double y, double /*s*/) {
    const double d = g_scaled.cylinder_dia, db = g_scaled.base_dia;
    const double xr = x - db / 2 - 16;
    dim_mark_ext_right_outer_row(xr, y - db / 2);
    dim_mark_ext_right_outer_row(xr, y + db / 2);
    dim_mark_ext_right(xr, y - (d / 2 - 1));
    dim_mark_ext_right(xr, y + (d / 2 - 1));
    dxf_line(xr, y - d / 2 + 1, xr, y + d / 2 - 1);
    dxf_line(xr - 10, y - db / 2, xr - 10, y + db / 2);
    text_format_prefixed("%%c ", std::floor(g_foundation.base_dia));
    centered_text(xr - 11, y, 90, g_format_buffer.text);
    text_format_prefixed("%%C ", std::floor(g_foundation.cylinder_dia));
    centered_text(xr - 1, y, 90, g_format_buffer.text);
}

void view_column_top_title(double x, double y, double s) {
    const double d = g_scaled.cylinder_dia, db = g_scaled.base_dia;
    if (g_control_settings.sheet_size == 3) {
        text_view_title(x, y, db / 2 + 23, 0, "平 面 图");
        text_scale_ratio(x + 30, y - db / 2 - 20, s);
    } else {
        text_view_title(x, y, db / 2 + 23, s, "平面图");
    }
    if (g_program_traits.bolted_column != 0 || g_type_settings.has_inserted_angle == 0) return;

    const double ox = g_scaled.column_top_offset[0], oy = g_scaled.column_top_offset[1];
    const double yd = y + d / 2 + (db - d) / 4;
    dim_mark_ext_down(x + ox, yd);
    dxf_line(x, yd, x + ox, yd);
    dim_tick_slash(x, yd);
    text_number_centered(std::floor(g_rebar.column_top_offset[0]), 0, x + ox / 2, yd + 1);
    const double xd = x + d / 2 + (db - d) / 4;
    dim_mark_ext_left(xd, y + oy);
    dxf_line(xd, y, xd, y + oy);
    dim_tick_backslash(xd, y);
    text_number_centered(std::floor(g_rebar.column_top_offset[1]), 90, xd - 1, y + oy / 2);
}
