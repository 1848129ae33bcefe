// Tower-leg and inserted-angle views, drawn through the DXF writer.
#include "drawing/views/tower_leg.h"

#include <cmath>
#include <cstring>

#include "design/common/constants.h"
#include "drawing/bom/bom.h"
#include "drawing/frame/annot.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/symbols.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "drawing/views/stub_angle.h"

namespace {


double nonzero(double v, const char* what) {
    return bom_require_nonzero(v, g_drawing_paths.job_path.c_str(), what);
}

bool mirrored() { return g_inserted_angle.connection_form == 2; }

}  // namespace

// ---- Mirror routines -------------------------------------------------------

void view_mirror_line(double u1, double y1, double u2, double y2, double cx, double half) {
    if (mirrored()) dxf_line(cx - half + u1, y1, cx - half + u2, y2);
}
void view_mirror_line_dashed(double u1, double y1, double u2, double y2, double cx, double half) {
    if (mirrored()) dxf_line_dashed(cx - half + u1, y1, cx - half + u2, y2);
}
void view_mirror_line_center(double u1, double y1, double u2, double y2, double cx, double half) {
    if (mirrored()) dxf_line_center(cx - half + u1, y1, cx - half + u2, y2);
}
void view_mirror_wide_line(double u1, double y1, double u2, double y2, double w, double cx,
                           double half) {
    if (mirrored()) dxf_wide_line(cx - half + u1, y1, cx - half + u2, y2, w);
}
void view_mirror_tick_h(double u, double y, double cx, double half) {
    view_mirror_line(u, y, u + 1, y, cx, half);
}
void view_mirror_tick_v(double u, double y, double cx, double half) {
    view_mirror_line(u, y, u, y + 1, cx, half);
}
void view_mirror_bolt_hole(double u, double y, double cx, double half) {
    if (mirrored()) view_bolt_mark(cx - half + u, y);
}
void view_mirror_break_line(double u, double y, double w, double cx, double half) {
    view_mirror_line(u - 0.5, y + 1, u - 1, y, cx, half);
    view_mirror_line(u - 1, y, u - 1 - w / 2 - 3, y, cx, half);
    view_mirror_line(u - 0.5, y + 1, u, y - 1, cx, half);
    view_mirror_line(u, y - 1, u + 0.5, y, cx, half);
    view_mirror_line(u + 0.5, y, u + w / 2 + 3, y, cx, half);
}

void view_slope_tick(double x, double y, double f) {
    double sn = std::sin(std::atan(f));
    dxf_line(x + 1.5, y - 1.5 * sn, x - 1.5, y + 1.5 * sn);
}

// ---- Front and side views of the angle on its leg plate ------------------

namespace {

const double kHalf = 60;

// Placement and drawn sizes of the front and side views.
struct LegLayout {
    double y0, u0;      // foot of the angle axis: u0 in leg coordinates
    double s;           // scale of the lengths (raised for 211 and 311)
    double W, H;        // leg plate width and height
    double b_d, t_d;    // leg width and thickness
    double d2;          // lower end of the angle above the plate bottom
    double L;           // drawn angle length
    double e_d;         // end distance of the connecting bolts
    double e, p;        // end distance and pitch, mm
};

LegLayout leg_layout(double y, double s) {
    const InsertedAngleData& ia = g_inserted_angle;
    LegLayout l;
    int kind = g_foundation.drawing_kind;
    // Every kind that draws these views takes the one placement; the
    // two-step slab and the excavated inclined columns draw at a larger
    // denominator.
    l.y0 = y - 60;
    l.u0 = 20;
    if (kind == DRAWING_KIND_SLAB_INCLINED_2) s = s + 5;
    if (kind == DRAWING_KIND_HALF_DUG_INCLINED) s = s + 10;
    l.s = nonzero(s, "塔腿详图比例");
    const double r = 6;
    double sr = nonzero(s - r, "塔腿详图比例减6");
    l.W = ia.leg_view_dims[0] / sr;
    l.H = ia.leg_view_dims[1] / sr;
    l.b_d = ia.leg_width < 150 ? ia.leg_width / sr : ia.leg_width / s;
    l.L = ia.angle_length / (1.5 * s);
    l.t_d = ia.thickness / s;
    l.d2 = ia.leg_view_dims[2] / s;
    LinkBoltPitch lp = view_link_bolt_pitch(ia.link_bolt_rows, ia.link_bolt_dia);
    l.e = lp.end_distance;
    l.p = lp.pitch;
    l.e_d = l.e / s;
    return l;
}

// Parts shared by the front and the side view, in leg coordinates; fe is
// the horizontal run per unit height (front: +front slope, side: -side
// slope), dir the side the diagonal member leaves to (front +1, side -1).
void leg_axis_and_body(const LegLayout& l, double fe, double dir, double cx) {
    double u0 = l.u0, y0 = l.y0, L = l.L, b = l.b_d;
    // Axis and the slope triangle at its top.
    view_mirror_line_center(u0 - 3 * fe, y0 - 3, u0 + 1.25 * L * fe, y0 + 1.25 * L, cx, kHalf);
    double tx = u0 + (L + 10) * fe, ty = y0 + L + 10;
    double ax = u0 + 1.25 * L * fe, ay = y0 + 1.25 * L;
    view_mirror_line(tx, ty, ax, ay, cx, kHalf);
    view_mirror_line(ax, ay, ax, ty, cx, kHalf);
    view_mirror_line(ax, ty, tx, ty, cx, kHalf);
    // Body: heel, dashed inner face and toe, broken at L/4.
    double lo = y0 + l.d2, hi = y0 + L, b1 = y0 + L / 4 - 1, b2 = y0 + L / 4;
    double edges[3] = {u0 - b / 2, u0 - b / 2 + l.t_d, u0 + b / 2};
    for (int i = 0; i < 3; i++) {
        double u = edges[i];
        auto at = [&](double yy) { return u + (yy - y0) * fe; };
        if (i == 1) {
            view_mirror_line_dashed(at(lo), lo, at(b1), b1, cx, kHalf);
            view_mirror_line_dashed(at(b2), b2, at(hi), hi, cx, kHalf);
        } else {
            view_mirror_line(at(lo), lo, at(b1), b1, cx, kHalf);
            view_mirror_line(at(b2), b2, at(hi), hi, cx, kHalf);
        }
    }
    view_mirror_break_line(u0 + (L / 4 - 1) * fe, b1, b, cx, kHalf);
    view_mirror_break_line(u0 + (L / 4) * fe, b2, b, cx, kHalf);
    // Top end square to the axis.
    double th = std::atan(fe);
    double hx = u0 - b / 2 + L * fe;
    view_mirror_line(hx, hi, hx + b * std::cos(th), hi - b * std::sin(th), cx, kHalf);
    // Foundation-top line beside the angle.
    double yt = y0 + L / 3;
    double heel = u0 - b / 2 + (L / 3) * fe, toe = u0 + b / 2 + (L / 3) * fe;
    view_mirror_wide_line(heel, yt, heel - l.W / 2, yt, 0.3, cx, kHalf);
    view_mirror_wide_line(toe, yt, toe + l.W / 2, yt, 0.3, cx, kHalf);
    // Anchoring-angle holes along the axis, the grounding hole and the
    // centre line of the diagonal member.
    const InsertedAngleData& ia = g_inserted_angle;
    double hu = u0 + (L / 3 + 3) * fe, hy = y0 + L / 3 + 3;
    view_mirror_bolt_hole(hu, hy, cx, kHalf);
    for (int j = 1; j < ia.anchor_angle_dims[1]; j++)
        view_mirror_bolt_hole(hu + 4 * j * std::sin(th), hy + 4 * j * std::cos(th), cx, kHalf);
    view_mirror_bolt_hole(hu + 25 * fe, hy + 25, cx, kHalf);
    view_mirror_line_center(hu, hy, hu + dir * L / 4, hy + L / 4 + 5, cx, kHalf);
}

// Connecting bolts on the leg, measured down from the top of the angle.
void leg_link_bolts(const LegLayout& l, double fe, double cx) {
    const InsertedAngleData& ia = g_inserted_angle;
    double th = std::atan(fe), sn = std::sin(th);
    double rx = cx - kHalf + l.u0 - l.b_d / 2 + fe * l.L, ry = l.y0 + l.L;
    auto px = [&](double a) { return rx - a * fe; };
    auto py = [&](double a) { return ry - a; };
    double m = ia.link_bolts_per_row, e_d = l.e_d, b = l.b_d;
    long code = text_integer(ia.link_bolt_rows);
    if (code == 1 || code == 10) {
        bool odd = std::fmod(m, 2) != 0;
        double m2 = odd ? m / 2 - 1 : m / 2;
        double extra = odd ? 1 : 0;
        double tick0 = code == 1 ? e_d + 4 : e_d, hole0 = code == 1 ? e_d : e_d + 4;
        double ticks = code == 1 ? m2 : m2 + extra, holes = code == 1 ? m2 + extra : m2;
        for (int j = 0; j < ticks; j++) {
            double a = tick0 + 8 * j;
            view_slope_tick(px(a), py(a), fe);
        }
        for (int j = 0; j < holes; j++) {
            double a = hole0 + 8 * j;
            view_link_bolt_mark(px(a) + b / 2, py(a) - b * fe / 2);
        }
    } else if (code == 2 || code == 20) {
        bool rest = std::fmod(m, 4) != 0;
        double m4 = rest ? m / 4 - 1 : m / 4;
        double extra = rest ? 1 : 0;
        for (int j = 0; j < m / 2; j++) {
            double a = e_d + 4 * j;
            view_slope_tick(px(a), py(a), fe);
        }
        auto line = [&](double offset, double a0, double count, double drop) {
            double hx = px(e_d) + offset, hy = py(a0) - drop;
            for (int j = 0; j < count; j++) {
                view_link_bolt_mark(hx, hy);
                hx -= 8 * fe;
                hy -= 8;
            }
        };
        double first = code == 2 ? m4 : m4 + extra, second = code == 2 ? m4 + extra : m4;
        double a1 = code == 2 ? e_d + 4 : e_d, a2 = code == 2 ? e_d : e_d + 4;
        line(b / 2 - 2, a1, first, e_d * sn);
        line(b / 2 + 2, a2, second, (e_d + 4) * sn);
    }
}

// Slope label: the slope in percent over "100".
void slope_label(double x, double y, double slope) {
    text_format_decimal1(slope * 100);
    dxf_text(x, y, 2, 0, g_format_buffer.text);
    dxf_text(x + 4, y + 8, 2, 90, "100");
}

void balloon(const char* text, double angle, double x1, double y1, double dx, double dy) {
    sym_leader_bubble_angled(text, angle, x1, y1, x1 + dx, y1 + dy, x1 + dx, y1 + dy);
}

// Balloon led down to the left (angle 225) with the plate thickness "-t"
// right-aligned 1 left of its bubble, on the bubble's centre line.
void balloon_down_left_with_thickness(const char* text, double x1, double y1, double t) {
    balloon(text, 225, x1, y1, -10, -10);
    const double r = 4 * std::sqrt(0.5);   // bubble centre from the leader end
    double cx = x1 - 10 - r, cy = y1 - 10 - r;
    char label[kTextLongNumberSize + 2] = "-";
    char digits[kTextLongNumberSize];
    text_append(label, sizeof label, text_integer_digits(t, digits, sizeof digits));
    dxf_text_right_width(cx - 5, cy - 1.25, 2.5, 0, label, (double)std::strlen(label), 0.8);
}

}  // namespace

void view_leg_front(double x, double y, double s) {
    const InsertedAngleData& ia = g_inserted_angle;
    LegLayout l = leg_layout(y, s);
    double f = ia.front_slope, th = std::atan(f);
    double u0 = l.u0, y0 = l.y0, W = l.W, H = l.H, b = l.b_d, L = l.L;

    // Leg plate and the hidden lower end of the angle.
    view_mirror_line(u0 - W / 2, y0, u0 + W / 2, y0, x, kHalf);
    view_mirror_line(u0 + W / 2, y0, u0 + W / 2, y0 + H, x, kHalf);
    view_mirror_line(u0 + W / 2, y0 + H, u0 - W / 2, y0 + H, x, kHalf);
    view_mirror_line(u0 - W / 2, y0 + H, u0 - W / 2, y0, x, kHalf);
    view_mirror_line_dashed(u0 - W / 2, y0 + l.d2, u0 + W / 2, y0 + l.d2, x, kHalf);
    leg_axis_and_body(l, f, 1, x);
    // Hidden outline of the anchoring angle inside the plate.
    {
        double pu[6] = {u0 - W / 2 + 1, u0 - W / 2 + 1, u0 - b / 2 - 1 + f * b,
                        u0 - b / 2 + 1 + f * b + l.t_d, u0 + W / 2 - 1, u0 + W / 2 - 1};
        double pv[6] = {y0 + l.d2, y0 + 2 * l.d2, y0 + H + 1, y0 + H + 1, y0 + l.d2 + 1,
                        y0 + l.d2};
        for (int i = 0; i < 5; i++) view_mirror_line_dashed(pu[i], pv[i], pu[i + 1], pv[i + 1], x, kHalf);
    }
    // Weld strokes.
    // Across the plate width on the line of the angle's lower end.
    for (int j = 1; j <= 10; j++) view_mirror_tick_v(u0 - W / 2 + j * W / 10, y0 + l.d2, x, kHalf);
    for (int j = 1; j <= 10; j++)
        view_mirror_tick_v(u0 - b / 2 + H * f + j * b / 10, y0 + H, x, kHalf);
    for (int j = 1; j <= 10; j++) {
        double h = j * H / 10;
        view_mirror_tick_h(u0 - b / 2 - 1 + h * f, y0 + h, x, kHalf);
        view_mirror_tick_h(u0 + b / 2 + h * f, y0 + h, x, kHalf);
    }
    leg_link_bolts(l, f, x);

    // Texts and dimensions, once.
    double X = x - kHalf + u0, Y = y0;
    double deg = th * 180 / TFD_PI;
    slope_label(X + (L + 10) * f, Y + L + 6, f);
    double c = std::cos(th), sn = std::sin(th), ext = b / 2 + 13;
    double hs[3] = {0, L / 3, L / 3 + 3};
    for (double h : hs) dxf_line(X + h * f, Y + h, X + h * f - ext * c, Y + h + ext * sn);
    double aad0 = ia.anchor_angle_dims[0], holes = ia.anchor_angle_dims[1];
    double xa = X + f * (L / 3 + 3), ya = Y + L / 3 + 3;
    dim_inclined_along_left(X, Y, b / 2 + 8, L / 3 + 3, ia.angle_length - ia.extension + aad0, f);
    dim_inclined_along_left(xa, ya, b / 2 + 8, 2 * L / 3 - 3.5, ia.extension - aad0, f);
    dim_inclined_along_left(X + f * L / 3, Y + L / 3, b / 2, 3, aad0, f);
    double group = (holes - 1) * 4;
    dim_inclined_along_left(xa, ya, b / 2, group, 0, f);
    text_pair_centered(holes - 1, "x", ia.anchor_angle_dims[2], xa + group / 2 * sn - 19,
                       ya + group / 2 * c, 90 - deg);
    // Connecting bolts: end distance and group on the right, at the top.
    long code = text_integer(ia.link_bolt_rows);
    bool single = code == 1 || code == 10;
    double m = ia.link_bolts_per_row, mp = single ? m : m / 2;
    // From the top end of the angle down to the first hole, then the group.
    double ye = Y + L - l.e_d, xe = X + f * (L - l.e_d);
    dim_inclined_along_right(xe + b / 2, ye, b / 2, l.e_d, l.e, f);
    double bg = (mp - 1) * 4;
    dim_inclined_along_right(xe + b / 2 - bg * f, ye - bg, b / 2, bg, 0, f);
    text_pair_centered(mp - 1, "x", l.p / 2, xe + b + 19 - bg / 2 * f, ye - bg / 2, 90 - deg);
    // Across the angle: connecting-bolt gauges near the top, the
    // anchoring-angle gauge at the base.
    double topx = X - b / 2 + f * (L + 20), topy = Y + L + 20;
    double gl0 = ia.gauge_lines[0];
    if (single) {
        dim_inclined_across(topx, topy, b / 2, 5, ia.leg_extra.a, f);
    } else {
        dim_inclined_across(topx, topy, b / 2 - 2, 5, ia.leg_extra.a - gl0 / 2, f);
        dim_inclined_across(topx + b / 2 - 2, topy - (b / 2 - 2) * sn, 4, 5, gl0, f);
    }
    dim_inclined_across(X - b / 2, Y, b / 2, 5, ia.gauge, f);
    dim_inclined_along_right(xa, ya, b / 2, 25, ia.anchor_angle_dims[3], f);
    // Grounding hole.
    double gx = xa + 25 * f, gy = ya + 25;
    sym_leader_text_from_bend("接地孔%%c17.5", gx, gy, gx + 5, gy + 5, gx + 30, gy + 5);
    // Section marks B-B.
    double ys = Y + L / 4 - 3;
    dxf_wide_line(X - 5, ys, X - 13, ys, 0.25);
    dxf_line(X - 11, ys, X - 11, ys - 8);
    dxf_text_centered(X - 8, Y + L / 4 - 7, 3, 0, "B", 1);
    dxf_wide_line(X + b + 1, ys, X + b + 9, ys, 0.25);
    dxf_line(X + b + 7, ys, X + b + 7, ys - 8);
    dxf_text_centered(X + b + 4, Y + L / 4 - 7, 3, 0, "B", 1);
    // Leaders.
    {
        double px = X + f * L / 3 + b / 2 + 15, py = Y + L / 3;
        sym_leader_text_from_bend("基础顶面", px, py, px + 5, py + 5, px + 20, py + 5);
        sym_leader_text_from_bend("铁塔正面根开控制点", xa, ya, xa + 10, ya - 10, xa + 45, ya - 10);
        double dx = xa + L / 4, dy = ya + L / 4 + 5;
        sym_leader_text_from_bend("正面塔腿斜材钉线", dx, dy, dx + 5, dy + 5, dx + 35, dy + 5);
        // Led down and away, clear of "基础顶面" and the foundation-top line.
        double wx = X + b / 2 + 1, wy = Y + 2 * H / 3;
        sym_leader_text_from_bend("焊接", wx, wy, wx + 20, wy - 10, wx + 26, wy - 10);
    }
    // Balloons of the parts.
    double t4 = ia.stiffener_dims[3];
    // "2" straight out to the right, clear of the section mark B below it;
    // the "-t" texts outside the bubbles and the plate.
    balloon("2", 0, X + W / 2, Y + 2 * H / 3, 12, 0);
    balloon("1", 0, X + b / 2 + 0.8 * L * f, Y + 0.8 * L, 5, 0);
    balloon_down_left_with_thickness("3", X - W / 3, Y + H / 3, t4);
    balloon("4", -45, X + W / 3, Y + H / 4, 10, -10);
    text_prefixed_number("-", t4, X + W / 3 + 17, Y + H / 4 - 10);
}

void view_leg_side(double x, double y, double s) {
    const InsertedAngleData& ia = g_inserted_angle;
    LegLayout l = leg_layout(y, s);
    double f = ia.side_slope, fe = -f, th = std::atan(fe);
    double u0 = l.u0, y0 = l.y0, H = l.H, b = l.b_d, L = l.L;
    double uh = u0 - b / 2;

    // The leg plate seen edge-on.
    {
        double ax = uh + 1 + f * H / 10, ay = y0 + f * b / 4;
        double bx = ax - f * H, by = ay + H;
        view_mirror_line(ax, ay, bx, by, x, kHalf);
        view_mirror_line(bx, by, bx + 1, by, x, kHalf);
        view_mirror_line(bx + 1, by, uh + 2 + f * H / 10, y0 + f * b / 3, x, kHalf);
        view_mirror_line(ax, y0 + H, ax - 0.5 * f, y0 + H + 0.5, x, kHalf);
        view_mirror_line(uh + 0.5 + f * H / 10, y0 + H, uh + 0.5 + f * H / 10 - 0.5 * f,
                         y0 + H + 0.5, x, kHalf);
    }
    // Lower end of the angle.
    {
        double h = 0.66 * H;
        double pu[6], pv[6];
        pu[0] = uh;
        pv[0] = y0;
        pu[1] = uh + b;
        pv[1] = y0 + f * b;
        pu[2] = pu[1] - f * h;
        pv[2] = pv[1] + h;
        pu[3] = pu[2] + 0.6;
        pv[3] = pv[2] + 1;
        pu[4] = pu[3] + f * (h + 2);
        pv[4] = pv[3] - (h + 2);
        pu[5] = pu[4] - (b + 1.5);
        pv[5] = pv[4];
        for (int i = 0; i < 5; i++) view_mirror_line(pu[i], pv[i], pu[i + 1], pv[i + 1], x, kHalf);
        view_mirror_line(pu[5], pv[5], pu[0], pv[0], x, kHalf);
    }
    leg_axis_and_body(l, fe, -1, x);
    leg_link_bolts(l, fe, x);
    // Weld strokes.
    for (int j = 1; j <= 10; j++) {
        double h = j * H / 10;
        view_mirror_tick_h(uh - 1 + h * fe, y0 + h, x, kHalf);
        view_mirror_tick_h(uh + b + h * fe, y0 + h, x, kHalf);
    }
    for (int j = 1; j <= 8; j++) {
        double h = j * H / 8;
        view_mirror_tick_h(uh + f * H / 10 - h * f, y0 + f * b / 4 + h, x, kHalf);
    }

    // Texts.
    double X = x - kHalf + u0, Y = y0;
    double c = std::cos(th), sn = std::sin(th), deg = th * 180 / TFD_PI;
    slope_label(X + (L + 10) * fe, Y + L + 6, f);
    double heel_top = X - b / 2 + (L / 3) * fe;
    dxf_text(heel_top - 15, Y + L / 3 + 1, 3.5, 0, "基础顶面");
    double xa = X + fe * (L / 3 + 3), ya = Y + L / 3 + 3;
    sym_leader_text_from_end("铁塔侧面根开控制点", xa, ya, xa - 10, ya - 10, xa - 45, ya - 10);
    // The diagonal member leaves to the left in this view.
    double dx = xa - L / 4, dy = ya + L / 4 + 5;
    sym_leader_text_from_end("侧面塔腿斜材钉线", dx, dy, dx - 5, dy + 5, dx - 35, dy + 5);
    {
        double wx = X - b / 2 + 2, wy = Y + H / 2;
        sym_leader_text_from_bend("焊接", wx, wy, wx + 20, wy - 10, wx + 26, wy - 10);
    }
    double t4 = ia.stiffener_dims[3];
    balloon("2", -45, X + b / 2, Y + H / 2, 5, 1);
    // "1" from the toe at 0.8 L, which lies 0.8 L f left of its foot.
    balloon("1", 0, X + b / 2 - 0.8 * L * f, Y + 0.8 * L, 5, 0);
    balloon_down_left_with_thickness("3", X - b / 2 + 1, Y + H / 3, t4);
    // Anchoring-angle holes on the right.
    double holes = ia.anchor_angle_dims[1], group = (holes - 1) * 4;
    dim_inclined_along_right(X + fe * L / 3 + b / 2, Y + L / 3, b / 2, 3, ia.anchor_angle_dims[0],
                             fe);
    dim_inclined_along_right(xa + b / 2, ya, b / 2, group, 0, fe);
    text_pair_centered(holes - 1, "x", ia.anchor_angle_dims[2], xa + b + 19 + group / 2 * sn,
                       ya + group / 2 * c, 90 - deg);
}

// ---- Stiffening plates and section B-B -------------------------------------

void view_stiffener_plates(double x, double y, double s) {
    const InsertedAngleData& ia = g_inserted_angle;
    nonzero(s, "加劲板详图比例");
    double a = ia.stiffener_dims[0] / s, a4 = ia.stiffener_dims[1] / s;
    double h = ia.stiffener_dims[2] / s, e = h / 10;
    double p3x[6] = {x, x + e, x + e - 3, x - a, x - a, x};
    double p3y[6] = {y, y + h, y + h, y + 3, y, y};
    double x4 = x + 40;
    double p4x[6] = {x4, x4 + e, x4 + e + 3, x4 + a4, x4 + a4, x4};
    for (int i = 0; i < 5; i++) dxf_wide_line(p3x[i], p3y[i], p3x[i + 1], p3y[i + 1], 0.3);
    for (int i = 0; i < 5; i++) dxf_wide_line(p4x[i], p3y[i], p4x[i + 1], p3y[i + 1], 0.3);
    dim_offset_horizontal_above(x + e - 3, y + h, 3, 3, 30);
    dim_offset_horizontal_below(x - a, y, a, 3, ia.stiffener_dims[0]);
    dim_offset_vertical_left(x - a, y, 3, 3, 30);
    dim_offset_vertical_right(x + e, y, 5, h, ia.stiffener_dims[2]);
    dim_offset_horizontal_above(x4 + e, y + h, 3, 3, 30);
    dim_offset_horizontal_below(x4, y, a4, 3, ia.stiffener_dims[1]);
    dim_offset_vertical_left(x4, y, 3, h, ia.stiffener_dims[2]);
    dim_offset_vertical_right(x4 + a4, y, 3, 3, 30);
    double t4 = ia.stiffener_dims[3];
    double b3x = x - a, b4x = x4 + a4, by = y + 2 * h / 3;
    sym_leader_bubble_angled("3", 90, b3x, by, b3x, by, b3x, by);
    text_prefixed_number("-", t4, b3x + 3, by + 7);
    sym_leader_bubble_angled("4", 90, b4x, by, b4x, by, b4x, by);
    text_prefixed_number("-", t4, b4x + 3, by + 7);
}

void view_leg_section_bb(double x, double y, double s) {
    const InsertedAngleData& ia = g_inserted_angle;
    nonzero(s, "剖面B-B比例");
    double w = ia.leg_view_dims[0] / s, h1 = ia.leg_view_dims[1] / s;
    double b = ia.leg_width / s, g = ia.gauge / s;
    // Leg plate.
    dxf_line(x - w / 2, y, x + w / 2, y);
    dxf_line(x + w / 2, y, x + w / 2, y + h1);
    dxf_line(x + w / 2, y + h1, x - w / 2, y + h1);
    dxf_line(x - w / 2, y + h1, x - w / 2, y);
    dxf_line(x - w / 2, y + 1, x + w / 2, y + 1);
    // Angle section, 1 unit thick, corner at (cx, y + 1).
    double cx = x - g / 2;
    dxf_line(cx, y + 1, cx, y + 1 + b);
    dxf_line(cx, y + 1 + b, cx + 1, y + b);
    dxf_line(cx + 1, y + b, cx + 1, y + 2);
    dxf_line(cx + 1, y + 2, cx + b, y + 2);
    dxf_line(cx + b, y + 2, cx + b + 1, y + 1);
    // Bolt line.
    dxf_line_center(x - w / 2 - 3, y + h1 / 2, x + w / 2 + 3, y + h1 / 2);
    view_bolt_mark(x + g / 2, y + h1 / 2);
    // Stiffeners.
    double s0 = y + h1 - 3, s1 = y + h1 - 2;
    double ends[2][2] = {{x - w / 2 + 2, cx}, {cx + 1, x + w / 2 - 2}};
    for (auto& e : ends) {
        dxf_line(e[0], s0, e[1], s0);
        dxf_line(e[1], s0, e[1], s1);
        dxf_line(e[1], s1, e[0], s1);
        dxf_line(e[0], s1, e[0], s0);
    }
    // Weld strokes 0.6 long every 2 units.
    for (int j = 0; j < w / 2 - 2; j++) {
        double u = x - w / 2 + 3 + 2 * j;
        dxf_line(u, s1, u, s1 + 0.6);
        dxf_line(u, s0, u, s0 - 0.6);
    }
    for (int j = 0; j < b / 2 - 1; j++) {
        double u = cx + 2 + 2 * j;
        dxf_line(u, y + 2, u, y + 2.6);
    }
    for (int j = 0; j < b / 2 - 1; j++) {
        double v = y + 1 + 2 * j;
        dxf_line(cx + 1, v, cx + 1.6, v);
    }
    for (int j = 0; j < b / 2; j++) {
        double v = y + 1 + 2 * j;
        dxf_line(cx, v, cx - 0.6, v);
    }
    // Dimensions.
    double k = (double)(text_integer(ia.leg_view_dims[0] - ia.gauge) / 2);
    dim_offset_horizontal_below(x - w / 2, y, w / 2 - g / 2, 3, k);
    dim_offset_horizontal_below(x - g / 2, y, g, 3, ia.gauge);
    dim_offset_horizontal_below(x + g / 2, y, w / 2 - g / 2, 3,
                                ia.leg_view_dims[0] - ia.gauge - k);
    dim_offset_vertical_right(x + w / 2, y, 3, h1 / 2, ia.leg_view_dims[3]);
    dim_offset_vertical_right(x + w / 2, y + h1 - 2, 3, 2, 20);
    // Balloons 5 above the plate top.
    double top = y + h1, t4 = ia.stiffener_dims[3];
    sym_leader_bubble_angled("2", 90, x, top, x, top + 5, x, top + 5);
    sym_leader_bubble_angled("4", 90, x + w / 2 - 3, top, x + w / 2 - 3, top + 5, x + w / 2 - 3,
                             top + 5);
    text_prefixed_number("-", t4, x + w / 2, top + 12);
    sym_leader_bubble_angled("3", 90, x - w / 2 + 3, top, x - w / 2 + 3, top + 5, x - w / 2 + 3,
                             top + 5);
    text_prefixed_number("-", t4, x - w / 2 + 6, top + 12);
}

void view_leg_tag_detail(double x, double y) {
    const double rows[2] = {y, y + 31};
    for (int r = 0; r < 2; r++) {
        double yy = rows[r];
        for (int side = -1; side <= 1; side += 2) {
            double cx = x + side * 20;
            // Angle of 20 x 6 with its heel towards the middle.
            double hx = cx - side * 10;
            dxf_line(hx, yy, hx + side * 20, yy);
            dxf_line(hx, yy, hx, yy + 6);
            dxf_line(hx, yy + 6, hx + side * 1, yy + 6);
            dxf_line(hx + side * 1, yy + 6, hx + side * 1, yy + 1);
            dxf_line(hx + side * 1, yy + 1, hx + side * 20, yy + 1);
            dxf_line(hx + side * 20, yy + 1, hx + side * 20, yy);
            dxf_line_center(cx, yy - 3, cx, yy + 9);
            dxf_wide_line(hx, yy, hx, yy + 6, 0.4);
        }
        if (r == 0)
            sym_leader_bubble_angled("1A", 270, x, yy, x, yy - 3, x, yy - 3);
        else
            sym_leader_bubble_angled("1B", 90, x, yy + 6, x, yy + 9, x, yy + 9);
    }
}

// ---- Dispatch ------------------------------------------------------------------

void view_tower_leg(double x, double y, double s) {
    const InsertedAngleData& ia = g_inserted_angle;
    int kind = g_foundation.drawing_kind;
    bool a3 = g_control_settings.sheet_size == 3;
    int form = ia.connection_form;
    if (form == 1 || form == 3) {
        view_stub_angle(x, y, s);
        view_stub_bolts_on_plate(x, y, s);
        double q = ia.leg_width > 160 ? 12 : 7;
        double sx, sy, px, py;
        if (!a3) {
            if (kind == DRAWING_KIND_ROCK_EMBEDDED) {
                sx = x + 100; sy = y + 50; px = x + 100; py = y - 10;
            } else if (kind == DRAWING_KIND_HALF_DUG_INCLINED) {
                sx = x + 120; sy = y - 155; px = x + 130; py = y - 215;
            } else {
                sx = x + 170; sy = y - 205; px = x + 105; py = y + 50;
            }
        } else {
            if (kind == DRAWING_KIND_ROCK_EMBEDDED) {
                sx = x + 80; sy = y - 90;
            } else if (kind == DRAWING_KIND_HALF_DUG_INCLINED) {
                sx = x + 100; sy = y - 130;
            } else {
                sx = x + 80; sy = y - 60;
            }
            px = x;
            py = y - 130;
        }
        view_angle_section(sx, sy, q);
        view_locating_plate(px, py, q);
        return;
    }
    if (form != 2) return;
    if (!a3) {
        if (kind == DRAWING_KIND_ROCK_EMBEDDED) {
            view_leg_front(x + 30, y, 15);
            view_stiffener_plates(x + 100, y + 40, 15);
            view_leg_section_bb(x + 115, y - 50, 15);
            text_view_title(x + 115, y - 50, 30, 15, "B-B");
        } else {
            view_leg_front(x + 30, y, s);
            view_leg_side(x + 250, y, s);
            view_stiffener_plates(x + 80, y - 50, s);
            if (kind == DRAWING_KIND_HALF_DUG_INCLINED) {
                view_leg_section_bb(x + 95, y + 40, s);
                text_view_title(x + 90, y + 40, 30, s, "B-B");
            } else {
                view_leg_section_bb(x + 100, y + 40, s);
                text_view_title(x + 100, y + 40, 30, s, "B-B");
            }
        }
        return;
    }
    if (kind == DRAWING_KIND_ROCK_EMBEDDED) {
        view_leg_front(x + 30, y, 17);
        view_stiffener_plates(x + 90, y - 100, 10);
        view_leg_section_bb(x - 10, y - 120, 10);
        text_view_title(x - 10, y - 120, 30, 10, "B-B");
    } else if (kind == DRAWING_KIND_HALF_DUG_INCLINED) {
        view_leg_front(x + 30, y, 12);
        view_stiffener_plates(x + 80, y - 150, 10);
        view_leg_section_bb(x - 10, y - 135, 10);
        text_view_title(x - 10, y - 135, 30, 10, "B-B");
    } else {
        view_leg_front(x + 30, y, 17);
        view_stiffener_plates(x + 70, y - 50, 10);
        view_leg_section_bb(x - 10, y - 120, 10);
        text_view_title(x - 10, y - 120, 30, 10, "B-B");
    }
}
