// Anchor-bolt detail: elevation of the upper end, separate nut and washer
// plate, and the anchorage below the foundation top.
#include "drawing/views/bolt_detail.h"

#include <cmath>
#include <string>

#include "design/common/constants.h"
#include "drawing/bom/bom.h"
#include "drawing/frame/annot.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/symbols.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "platform/fmt.h"
#include "platform/plat.h"

ViewChordScratch g_view_chord;

namespace {

const char* const kCaption = "基础绘图程序";

double deg(double rad) { return rad * 180 / TFD_PI; }
double rad(double deg) { return deg * TFD_PI / 180; }

// Item number of a balloon: fixed numbers on the anchor-bolt sheet.
double item(int ref, int fixed) {
    return g_foundation.drawing_kind == DRAWING_KIND_ANCHOR_BOLT ? fixed : ref;
}

bool large_bolt() {
    return g_control_settings.large_bolt_detail != 0 || g_anchor_bolt.bolt_dia > 36;
}

// Bend radius of hooks and anchor bars (sheet units, not scaled).
double bend_radius() {
    return large_bolt() ? g_anchor_bolt.anchor_bar_dia / 3 : g_anchor_bolt.bolt_dia / 3;
}

// prefix + the integer of value, plain text.
void prefixed_text(const char* prefix, double value, double x, double y, double h, double a) {
    text_format_prefixed(prefix, value);
    dxf_text(x, y, h, a, g_format_buffer.text);
}

// Break mark of the shank at height h.
void break_mark(double x, double r, double h) {
    dxf_line(x - r - 3, h, x - 1, h);
    dxf_line(x - 1, h, x, h + 2);
    dxf_line(x, h + 2, x, h - 2);
    dxf_line(x, h - 2, x + 1, h);
    dxf_line(x + 1, h, x + r + 3, h);
}

// The nut on the foundation top of a rock direct anchor.
void anchorage_welded_nut(double x, double s, double yc, double r, double M, double P) {
    const AnchorBoltData& b = g_anchor_bolt;
    double yn = yc + 3;
    view_bolt_nut_side(x, yn, s);
    dxf_line(x - r, yc, x + r, yc);
    sym_leader_straight_bubble_left(g_bom_refs.nuts, x - 9, yc + 4, x - 20, yc + 14);
    dim_vertical_ext_left_text_above(30, x + 20, yc, x + 20, yn);
    double embed = g_foundation.anchor_hole_depth - g_foundation.bottom_cover +
                   g_type_settings.cap_rise;
    dim_vertical_ext_right(embed, x - 45, yc, x - 45, yc + 85);
    dim_vertical_ext_right(b.projecting_length, x - 45, yc + 85, x - 45, yc + 85 + P);
    dim_vertical_ext_right(g_foundation.anchor_hole_depth + b.projecting_length -
                               g_foundation.bottom_cover + g_type_settings.cap_rise,
                           x - 52, yc, x - 52, yc + 85 + P);
    view_weld_quarter_ul(x - r, yn + M, 1.0);
    view_weld_quarter_ur(x + r, yn + M, 1.0);
    view_weld_quarter_ll(x - r, yn, 1.0);
    view_weld_quarter_lr(x + r, yn, 1.0);
    sym_leader_text_from_bend("两面贴角焊", x + r, yc + 2, x + r + 10, yc - 8, x + r + 26, yc - 8);
}

// One U-shaped anchor bar seen from the side: inner leg on xi against the
// bolt, outer leg on xo, side k (-1 left, +1 right).
void anchor_bar_side(double xi, double xo, double k, double yc, double yp, double yq,
                     double A, double rho) {
    double hA = A / 2;
    dxf_line_center(xi, yc, xi, yq + 3);
    dxf_line(xi - k * hA, yq, xi - k * hA + k * A, yq);
    dxf_line(xi + k * hA, yq, xi + k * hA, yc);
    dxf_line_center(xo, yc, xo, yp + 3);
    dxf_line(xo - k * hA, yc, xo - k * hA, yp);
    dxf_line(xo - k * hA, yp, xo + k * hA, yp);
    dxf_line(xo + k * hA, yp, xo + k * hA, yc);
    double xm = (xi + xo) / 2;
    dxf_arc(1, xm, yc, rho, 180, 0);
    dxf_arc(0, xm, yc, rho + hA, 180, 0);
    dxf_arc(0, xm, yc, rho - hA, 180, 0);
}

void anchorage_bars(double x, double y, double s, double yc, double yT, double r, double D) {
    const AnchorBoltData& b = g_anchor_bolt;
    double A = b.anchor_bar_dia / s, U = b.anchor_bar_inner_extra / s,
           V = b.anchor_bar_outer_leg / s;
    double rho = bend_radius();
    double q = (A + D) / 2, hA = A / 2, yp = yc + V, yq = yp + U;

    anchor_bar_side(x - q, x - q - 2 * rho, -1, yc, yp, yq, A, rho);
    anchor_bar_side(x + q, x + q + 2 * rho, +1, yc, yp, yq, A, rho);

    // Middle bar, seen end-on, welded along the bolt.
    dxf_line_center(x, yc - rho - hA - 3, x, yc);
    dxf_wide_line(x - hA, yc, x - hA, yq, 0.5);
    dxf_wide_line(x + hA, yc, x + hA, yq, 0.5);
    dxf_wide_line(x - r, yc, x - r, yq, 0.5);
    dxf_wide_line(x + r, yc, x + r, yq, 0.5);
    dxf_line(x - hA, yc - rho, x - hA, yq);
    dxf_line(x + hA, yc - rho, x + hA, yq);
    dxf_line(x - hA, yq, x + hA, yq);
    dxf_line(x - hA, yp, x + hA, yp);
    dxf_arc(0, x, yc - rho, hA, 180, 0);
    dxf_arc(2, x, yc - rho, hA, 360, 180);

    // Bolt end between the bars.
    dxf_line(x - r, yc, x - hA, yc);
    dxf_line(x - A / 4, yc, x + A / 4, yc);
    dxf_line(x + hA, yc, x + r, yc);

    // Bend radius of the left bar.
    double bx = x - q - 1.707 * rho, by = yc - 0.707 * rho;
    dxf_line(x - q - rho, yc, bx, by);
    dxf_tapered_line(bx, by, bx + 0.707 * A / 4, by + 0.707 * A / 4, 0, 0.5);
    prefixed_text("R", 1.75 * b.anchor_bar_dia, x - q - rho - 0.707 * (rho - A) - 1,
                  yc - 0.707 * (rho - A), 2.5, 45);

    // Bar diameter at the right outer leg.
    double xo = x + q + 2 * rho, yo = yp - V / 3;
    dxf_line(xo - hA, yo, xo - hA - 6, yo);
    dxf_tapered_line(xo - hA, yo, xo - hA - 2, yo, 0, 0.5);
    dxf_line(xo + hA, yo, xo + hA + 4, yo);
    dxf_tapered_line(xo + hA, yo, xo + hA + 2, yo, 0, 0.5);
    prefixed_text("%%c", b.anchor_bar_dia, xo - 10, yo + 1, 2.5, 0);
    dim_vertical_ext_left_chain2(b.anchor_bar_outer_leg, b.anchor_bar_inner_extra,
                                 xo + hA + 13, yc, yp, yq);

    // Weld sign.
    double xw = x + q - hA;
    dxf_tapered_line(xw, yp, xw + 1.5, yp + 2.4, 0, 0.5);
    dxf_line(xw, yp, xw + 10, yp + 16);
    dxf_line(xw + 10, yp + 16, xw + 18, yp + 16);
    dxf_arc(0, xw + 16, yp + 16, 2, 90, 270);
    dxf_arc(0, xw + 11, yp + 16, 2, 270, 90);

    // Section marks B-B.
    double yk = yq - 3;
    for (int k = 1; k >= -1; k -= 2) {
        double xs = x + k * (2 * rho + r);
        dxf_wide_line(xs, yk, xs + 10 * k, yk, 0.5);
        dxf_wide_line(xs + 7 * k, yk + 3, xs + 7 * k, yk - 7, 0.5);
        dxf_text_centered(xs, yk - 8, 5, 0, "B", 1);
    }

    // Lengths.
    double xd = x - r - A - 2 * rho - 13;
    dim_vertical_ext_right_chain2(b.rod_length - b.projecting_length, b.projecting_length, xd,
                                  yc, y, yT);
    dim_vertical_ext_right(b.rod_length, xd - 10, yc, xd - 10, yT);

    // Section B-B: the bolt and the three bars at 270, 30 and 150 degrees.
    double xs0 = x + 85, ys0 = yq + 90, L9 = r + A + 2 * rho + 3;
    dxf_line_center(xs0, ys0, xs0, ys0 - L9);
    dxf_line_center(xs0, ys0, xs0 + 0.866 * L9, ys0 + 0.5 * L9);
    dxf_line_center(xs0, ys0, xs0 - 0.866 * L9, ys0 + 0.5 * L9);
    dxf_circle(xs0, ys0, r);
    view_line_to_arc(xs0, ys0, r, 45, 4);
    // Ray directions (cos, sin) as the centre lines give them.
    const double ray[3][2] = {{0, -1}, {0.866, 0.5}, {-0.866, 0.5}};
    for (const auto& u : ray) {
        double cx = xs0 + q * u[0], cy = ys0 + q * u[1];
        double ox = cx + 2 * rho * u[0], oy = cy + 2 * rho * u[1];
        dxf_circle(cx, cy, hA);
        view_line_to_arc(cx, cy, hA, 135, 2);
        dxf_circle(ox, oy, hA);
        // Tangent lines: the points at +-hA across the ray, run by 2 rho.
        double nx = -u[1] * hA, ny = u[0] * hA;
        dxf_line(cx + nx, cy + ny, ox + nx, oy + ny);
        dxf_line(cx - nx, cy - ny, ox - nx, oy - ny);
    }
    dxf_wide_line(xs0 + 10, ys0 - 20, xs0 + 20, ys0 - 20, 0.3);
    dxf_text_centered(xs0 + 11, ys0 - 19, 2.5, 0, "B", 1);
    dxf_text_centered(xs0 + 19, ys0 - 19, 2.5, 0, "B", 1);
    dxf_line(xs0 + 13, ys0 - 17.5, xs0 + 17, ys0 - 17.5);

    sym_leader_straight_bubble_right(item(g_bom_refs.anchor_bolts, 1), xs0 + 0.707 * r,
                                     ys0 - 0.707 * r, xs0 + 0.707 * r + 1.5 * rho,
                                     ys0 - 0.707 * r);
    sym_leader_straight_bubble_left(item(g_bom_refs.anchor_bars, 4), xs0 - hA, ys0 - D - rho,
                                    xs0 - hA - 1.5 * rho, ys0 - D - rho);
}

void anchorage_hook(double x, double y, double yc, double yT, double r, double D) {
    const AnchorBoltData& b = g_anchor_bolt;
    double d = b.bolt_dia, rho = bend_radius(), H = 5 * D;
    dxf_line_dashed(x + r, yc, x + r, yc - H - rho);
    dxf_line_dashed(x + r, yc - H - rho, x - r, yc - H - rho);
    // Up the bar's inner side to where the outer face of the bend meets it:
    // (rho - r)^2 + dy^2 = (rho + r)^2 about the bend's centre (x - rho, yc).
    dxf_line_dashed(x - r, yc - H - rho, x - r, yc - 2 * std::sqrt(rho * r));

    double xl = x - 2 * rho, top = yc + H - rho;
    dxf_line_center(xl, yc, xl, top + 3);
    dxf_line(xl - r, yc, xl - r, top);
    dxf_line(xl + r, yc, xl + r, top);
    dxf_line(xl - r, top, xl + r, top);

    dxf_arc(1, x - rho, yc, rho, 180, 0);
    dxf_arc(0, x - rho, yc, rho + r, 180, 0);
    dxf_arc(0, x - rho, yc, rho - r, 180, 0);

    double bx = x - 1.707 * rho, by = yc - 0.707 * rho;
    dxf_line(x - rho, yc, bx, by);
    dxf_tapered_line(bx, by, bx + 0.707 * D / 4, by + 0.707 * D / 4, 0, 0.5);
    prefixed_text("R", 1.75 * d, x - rho - 0.707 * (rho - D) - 1, yc - 0.707 * (rho - D), 2.5,
                  45);

    double xd = x - r - 2 * rho - 13, y0 = yc - rho - H;
    dim_vertical_ext_right_chain3(6.25 * d, b.rod_length - b.projecting_length - 6.25 * d,
                                  b.projecting_length, xd, y0, xd, yT, yc - rho - r, y);
    dim_vertical_ext_right(b.rod_length, xd - 10, y0, xd - 10, yT);
}

}  // namespace

void view_bolt_detail(double x, double y, double s) {
    view_bolt_elevation(x, y, s);
    view_bolt_anchorage(x, y, s);
}

void view_bolt_nut_side(double x, double y, double s) {
    const AnchorBoltData& b = g_anchor_bolt;
    double D = b.bolt_dia / s, r = D / 2, E = b.nut_across_corners / s, M = b.nut_height / s,
           Tw = b.washer_thickness / s;
    double R = Tw + M;
    // The chamfer curve needs a circle wider than the bolt and the side
    // curves a chamfer of some height: a bolt row missing from the table
    // (zeros) gives neither.
    if (!(r > 0) || !(R > r)) {
        std::string text = "地脚螺栓直径" + fmt_string("%g", b.bolt_dia) +
                           "的螺母或垫板尺寸有误(螺栓表中没有该直径?)，不能画地脚螺栓详图!";
        plat_fatal(text.c_str(), kCaption);
    }
    double h = R - std::sqrt(R * R - r * r), w = (E - D) / 2;
    double rho = (w * w + 4 * h * h) / (8 * h);
    double a = deg(std::acos(r / R));
    double bb = deg(2 * std::atan(2 * h / w));
    dxf_line(x - E / 2, y, x + E / 2, y);
    dxf_arc(0, x, y - Tw, R, a, 180 - a);
    dxf_line(x - r, y, x - r, y + M - h);
    dxf_line(x + r, y, x + r, y + M - h);
    dxf_arc(0, x + r + w / 2, y + M - rho, rho, 90 - bb, 90 + bb);
    dxf_arc(0, x - r - w / 2, y + M - rho, rho, 90 - bb, 90 + bb);
    dxf_line(x - E / 2, y, x - E / 2, y + M - h);
    dxf_line(x + E / 2, y, x + E / 2, y + M - h);
    dxf_line(x - r - w / 2, y + M, x + r + w / 2, y + M);
}

void view_bolt_elevation(double x, double y, double s) {
    const AnchorBoltData& b = g_anchor_bolt;
    double D = b.bolt_dia / s, r = D / 2;
    double P = b.projecting_length / s, T = b.thread_length / s, E = b.nut_across_corners / s,
           S = b.nut_across_flats / s, M = b.nut_height / s, B = b.washer_width / s,
           Tw = b.washer_thickness / s;
    double y1 = y + P - T, yT = y + P;

    // Shank, washer plate at the start of the thread, two nuts.
    dxf_line(x - r, y, x - r, y1);
    dxf_line(x + r, y, x + r, y1);
    dxf_line(x - B / 2, y1, x - B / 2, y1 + Tw);
    dxf_line(x - B / 2, y1 + Tw, x + B / 2, y1 + Tw);
    dxf_line(x + B / 2, y1 + Tw, x + B / 2, y1);
    dxf_line(x + B / 2, y1, x - B / 2, y1);
    view_bolt_nut_side(x, y1 + Tw, s);
    view_bolt_nut_side(x, y1 + Tw + M, s);

    // Separate details.
    double xb, yb;
    if (g_foundation.drawing_kind == DRAWING_KIND_ROCK_ANCHOR) {
        xb = x - 35;
        yb = y - 185;
    } else {
        xb = x + 50;
        yb = y - 45;
    }
    double xc = xb + 35;

    // Nut, side view.
    view_bolt_nut_side(xc, yb - M, s);
    dxf_line_center(xc, yb - M - 2, xc, yb + 2);
    dim_vertical_ext_left(b.nut_height, xc + E / 2 + 13, yb - M, xc + E / 2 + 13, yb);

    // Nut, plan.
    double yn = yb + M + 15 + S / 2;
    dxf_line_center(xc, yn - S / 2 - 2, xc, yn + S / 2 + 2);
    dxf_line_center(xc - E / 2 - 2, yn, xc + E / 2 + 2, yn);
    if (r - 1 > 0) dxf_circle(xc, yn, r - 1);
    dxf_circle_dashed(xc, yn, r);
    dxf_circle(xc, yn, S / 2);
    const double hex[7][2] = {{xc - r, yn - S / 2}, {xc + r, yn - S / 2}, {xc + E / 2, yn},
                              {xc + r, yn + S / 2}, {xc - r, yn + S / 2}, {xc - E / 2, yn},
                              {xc - r, yn - S / 2}};
    for (int i = 0; i < 6; i++) dxf_line(hex[i][0], hex[i][1], hex[i + 1][0], hex[i + 1][1]);
    dim_vertical_ext_left(b.nut_across_flats, xc + E / 2 + 13, yn - S / 2, xc + E / 2 + 13,
                          yn + S / 2);
    dim_horizontal_ext_up_decimal(b.nut_across_corners, xc - E / 2, yn - S / 2 - 13, xc + E / 2,
                                  yn - S / 2 - 13);
    double nut_no = item(g_bom_refs.nuts, 2);
    sym_leader_straight_bubble_left(nut_no, xc - 0.707 * S / 2, yn - 0.707 * S / 2,
                                    xc - B / 2 - 15, yn - S / 2 - 13);
    dxf_line(xc - E / 2, yb - M / 2, xc - B / 2 - 15, yn - S / 2 - 13);

    // Washer plate, plan.
    double yw = yb - B / 2 - 20;
    dxf_line_center(xc, yw - B / 2 - 2, xc, yw - B / 2 - 2 + B + 4);
    dxf_line_center(xc - B / 2 - 2, yw, xc - B / 2 - 2 + B + 4, yw);
    dxf_circle(xc, yw, r);
    sym_rectangle(xc, yw, B, B);
    dim_vertical_ext_left_chain2(b.washer_width / 2, b.washer_width / 2, xc + B / 2 + 13,
                                 yw - B / 2, yw, yw + B / 2);
    dim_horizontal_ext_up_chain2(b.washer_width / 2, b.washer_width / 2, xc - B / 2,
                                 yw - B / 2 - 13, xc + B / 2, xc);

    // Hole diameter.
    double hx = xc + 0.6 * r, hy = yw - 0.8 * r;
    dxf_line(hx, hy, hx + 3, hy - 4);
    dxf_tapered_line(hx, hy, hx + 1.2, hy - 1.6, 0, 0.5);
    double gx = xc - 0.6 * r, gy = yw + 0.8 * r;
    dxf_tapered_line(gx, gy, gx - 1.2, gy + 1.6, 0, 0.5);
    double xq = gx - 0.6 * (B / 2 + 3), yq = gy + 0.8 * (B / 2 + 3);
    dxf_line(gx, gy, xq, yq);
    dxf_line(xq, yq, xq - 10, yq);
    prefixed_text("%%c", b.washer_hole_dia, xq - 10, yq + 1, 2.5, 0);
    double washer_no = item(g_bom_refs.washers, 3);
    sym_leader_straight_bubble_left(washer_no, xc - B / 2, yw - B / 4, xc - B / 2 - 15,
                                    yw - B / 4 - 8);

    // Scale label on the A2 sheet.
    if (g_control_settings.sheet_size == 2) {
        dxf_wide_line(xb + 24, yb - 80, xb + 45, yb - 80, 0.3);
        prefixed_text("比例 1:", s, xb + 25, yb - 78, 4, 0);
    }

    // Threaded end above the nuts, chamfered.
    double y0 = y1 + Tw + 2 * M;
    dxf_line(x - r, y0, x - r, yT - 1);
    dxf_line(x + r, y0, x + r, yT - 1);
    dxf_line_dashed(x - r + 1, y0, x - r + 1, yT - 1);
    dxf_line_dashed(x + r - 1, y0, x + r - 1, yT - 1);
    dxf_line(x - r, yT - 1, x + r, yT - 1);
    dxf_line(x - r + 1, yT, x + r - 1, yT);
    dxf_line(x + r - 1, yT, x + r, yT - 1);
    dxf_line(x - r + 1, yT, x - r, yT - 1);
    dim_vertical_ext_left_prefixed("丝扣长", b.thread_length, x + B / 2 + 13, y1, x + B / 2 + 13,
                                   yT);

    // Balloons on the elevation.
    double xe = x - B / 2 - 8;
    sym_leader_straight_bubble_left(item(g_bom_refs.anchor_bolts, 1), x - r, yT - 3, xe, yT + 7);
    sym_leader_straight_bubble_left(nut_no, x - E / 2, y1 + Tw + M + 2, xe, y1 + Tw + M + 7);
    sym_leader_straight_bubble_left(washer_no, x - B / 2, y1 + Tw / 2, xe, y1 + Tw / 2 + 2);
}

void view_bolt_anchorage(double x, double y, double s) {
    const AnchorBoltData& b = g_anchor_bolt;
    double D = b.bolt_dia / s, r = D / 2, P = b.projecting_length / s, M = b.nut_height / s;
    double ya = y - 30, yb = y - 35, yc = y - 85, yT = y + P;

    dxf_line_center(x, yT + 3, x, yc);
    dxf_wide_line(x - r, y, x - r - 25, y, 1.0);
    dxf_wide_line(x + r, y, x + r + 25, y, 1.0);
    for (int i = 0; i < 5; i++) view_concrete_hatch_cluster(x - D / 4 - 6 - 4 * i, y);
    for (int i = 0; i < 5; i++) view_concrete_hatch_cluster(x + D / 4 + 7 + 4 * i, y);
    dxf_line(x - r, y, x - r, ya);
    dxf_line(x + r, y, x + r, ya);
    dxf_line(x - r, yb, x - r, yc);
    dxf_line(x + r, yb, x + r, yc);
    break_mark(x, r, ya);
    break_mark(x, r, yb);

    // Bolt diameter between the arrows.
    double h = ya + 10;
    dxf_line(x - r, h, x - r - 10, h);
    dxf_tapered_line(x - r, h, x - r - 2, h, 0, 0.5);
    dxf_line(x + r, h, x + r + 10, h);
    dxf_tapered_line(x + r, h, x + r + 2, h, 0, 0.5);
    prefixed_text("%%c", b.bolt_dia, x + r + 3, h + 1, 2.5, 0);

    if (g_foundation.drawing_kind == DRAWING_KIND_ROCK_ANCHOR)
        anchorage_welded_nut(x, s, yc, r, M, P);
    else if (large_bolt())
        anchorage_bars(x, y, s, yc, yT, r, D);
    else
        anchorage_hook(x, y, yc, yT, r, D);
}

void view_concrete_hatch_cluster(double x, double y) {
    dxf_line(x, y, x - 3, y - 6);
    sym_aggregate_triangle(x + 1, y - 1.8);
    sym_aggregate_triangle(x - 1, y - 3);
    sym_aggregate_triangle(x, y - 4.8);
    dxf_circle(x + 0.5, y - 2.1, 0.15);
    dxf_circle(x + 0.9, y - 3.6, 0.15);
    dxf_circle(x + 0.3, y - 3, 0.15);
    dxf_circle(x - 1, y - 5.4, 0.15);
    dxf_circle(x - 1.5, y - 4.2, 0.15);
    dxf_circle(x - 2, y - 4.8, 0.15);
}

void view_solve_quadratic(double qa, double qb, double qc) {
    double disc = qb * qb - 4 * qa * qc;
    if (disc > 0) {
        g_view_chord.x1 = (std::sqrt(disc) - qb) / (2 * qa);
        g_view_chord.x2 = (-qb - std::sqrt(disc)) / (2 * qa);
    }
}

void view_arc_point(double R, double angle, double offset) {
    if (angle == 0 || angle == 360) {
        double c = std::sqrt(R * R - offset * offset);
        g_view_chord.y1 = g_view_chord.y2 = offset;
        g_view_chord.x1 = c;
        g_view_chord.x2 = -c;
    } else if (angle == 90 || angle == 270) {
        double c = std::sqrt(R * R - offset * offset);
        g_view_chord.x1 = g_view_chord.x2 = offset;
        g_view_chord.y1 = c;
        g_view_chord.y2 = -c;
    } else {
        double t = std::tan(rad(angle));
        view_solve_quadratic(t * t + 1, -2 * t * t * offset, t * t * offset * offset - R * R);
        g_view_chord.y1 = (g_view_chord.x1 - offset) * t;
        g_view_chord.y2 = (g_view_chord.x2 - offset) * t;
    }
}

void view_line_to_arc(double cx, double cy, double R, double angle, double n) {
    if (!(n > 0)) return;
    bool axis = angle == 0 || angle == 90 || angle == 270 || angle == 360;
    for (int sigma = 1; sigma >= -1; sigma -= 2) {
        for (long k = sigma > 0 ? 0 : 1; k < n; k++) {
            double dist = k * R / n;
            double offset = axis ? sigma * dist : sigma * dist / std::sin(rad(angle));
            view_arc_point(R, angle, offset);
            dxf_line(cx + g_view_chord.x1, cy + g_view_chord.y1, cx + g_view_chord.x2,
                     cy + g_view_chord.y2);
        }
    }
}
