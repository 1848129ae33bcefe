// Column top: inserted angle, or anchor bolts in their protective cap.
#include "drawing/views/column_top.h"

#include <cmath>

#include "drawing/bom/bom.h"
#include "drawing/frame/annot.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/symbols.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "platform/plat.h"

namespace {

// Run and rise of the 45-degree leader of the cap label.
constexpr double kCapLeader = 10.608203677510609;
const char* const kCapLabel = "C10 混凝土保护帽";

const char* angle_grade_text(int code) {
    if (code == 2351 || code == 2352 || code == 2353) return "Q235L";
    if (code == 3451 || code == 3452 || code == 3453) return "Q345L";
    return "Q390L";
}

double cap_height_value() { return g_anchor_bolt.bolt_dia > 52 ? 250 : 200; }

void cap_label(double x, double y) {
    const double xl = x - kCapLeader, yl = y + kCapLeader;
    dxf_line(x, y, xl, yl);
    dxf_line(xl, yl, xl - 20, yl);
    dxf_text(xl - 20, yl + 2, 3, 0, kCapLabel);
}

// Hooked lower end of the right bolt: from (px, py) a length K down the
// axis, the half hook of 3 across it, and V back up.
void bolt_hook(double px, double py, double K, double V, double st, double ct) {
    const double x1 = px - K * st, y1 = py - K * ct;
    const double x2 = x1 + 3 * ct, y2 = y1 - 3 * st;
    dxf_wide_line(px, py, x1, y1, 1.2);
    dxf_half_arc_ccw(x1, y1, x2, y2, 1.2, 1.2);
    dxf_wide_line(x2, y2, x2 + V * st, y2 + V * ct, 1.2);
}

}  // namespace

void view_column_top_detail(double x, double y, double s) {
    if (!(s > 0)) plat_fatal("主柱柱顶详图的绘图比例必须大于0!", VIEW_COLUMN_TOP_CAPTION);
    const double T = g_scaled.base_thickness, Hs = g_scaled.column_height;
    const double W = g_scaled.column_width, B = g_scaled.base_width;
    const double H = T + Hs;
    if (!(H > 0)) plat_fatal("主柱高度与底板厚度之和为0，不能绘制柱顶详图!", VIEW_COLUMN_TOP_CAPTION);
    const double off = g_rebar.column_top_offset[0] / s;
    const double t = off / H;
    const double len = std::sqrt(off * off + H * H);
    const double st = off / len, ct = H / len;
    const double xt = x + off, yt = y + Hs;

    if (g_foundation.inclined_bolted == 0) {
        const InsertedAngleData& a = g_inserted_angle;
        dxf_line_dashed(xt - 2, yt, xt - 2 + 10 * st, yt + 10 * ct);
        const double q1x = xt - 3 + 10 * st, q1y = yt + 10 * ct;
        const double q2x = q1x + 5 * ct, q2y = q1y - 5 * st;
        dxf_line(xt - 3, yt, q1x, q1y);
        dxf_line(q1x, q1y, q2x, q2y);
        dxf_line(q2x, q2y, x + 3 * t + 2, y - T + 3);
        const double d = 200 / s;
        const double bx = x + (H + d + 3) * t + 1, by = y + Hs + d + 3;
        sym_leader_bubble_right(g_bom_refs.inserted_angle, bx, by, bx + 6, by + 10, x + B / 2 + 5,
                                y + Hs + d + 13);
        text_prefixed_pair_right(angle_grade_text(a.angle_grade), a.leg_width, "X", a.thickness,
                                 x + B / 2 + 5, y + Hs + d + 14, 0);
        char buf[kTextBufferSize] = "+";
        char digits[kTextNumberSize];
        text_append(buf, sizeof buf, text_integer_digits(a.extension, digits, sizeof digits));
        dxf_text(xt - 5, yt + 3, 3, 80, buf);
        return;
    }

    const double V = 100 / s, K = 1000 / s, Hc = 250 / s;
    const AnchorBoltData& b = g_anchor_bolt;
    const double xl = xt - W / 5, xr = xt + W / 5;
    double top;
    if (g_type_settings.column_top_option != 0) {
        dxf_line(xl - 1, yt + V - 1, xl + 1, yt + V - 1);
        dxf_line(xl - 1, yt + V - 3, xl + 1, yt + V - 3);
        dxf_line(xr - 1, yt + V - 1, xr + 1, yt + V - 1);
        dxf_line(xr - 1, yt + V - 3, xr + 1, yt + V - 3);
        dxf_wide_line(xl, yt, xl, yt + V, 1.2);
        dxf_wide_line(xr, yt + V, xr, yt - 1, 1.2);
        bolt_hook(xr, yt - 0.7, K, V, st, ct);
        dxf_line_dashed(xl - 2, yt, xl - 2, yt + Hc);
        dxf_line_dashed(xl - 2, yt + Hc, xr + 2, yt + Hc);
        dxf_line_dashed(xr + 2, yt + Hc, xr + 2, yt);
        dim_vertical_ext_right(cap_height_value(), xt - W / 2 - 13, yt, xt - W / 2 - 13, yt + Hc);
        dim_horizontal_ext_down(b.bolt_spacing + 200, xl - 2, yt + Hc + 13, xr + 2, yt + Hc + 13);
        cap_label(xl - 2, yt + Hc);
        top = yt + V;
    } else {
        const double fl = yt - 0.3 * W * st, fr = yt - 0.7 * W * st;   // feet on the top face
        dxf_wide_line(xl, fl, xl + V * st, fl + V, 1.2);
        dxf_wide_line(xr + V * st, fr + V, xr, fr, 1.2);
        bolt_hook(xr, fr + 0.3, K, V, st, ct);
        // nuts: 2 long, square to the bolt axis
        const double foot_x[2] = {xl, xr}, foot_y[2] = {fl, fr};
        for (int i = 0; i < 2; i++)
            for (double d : {V - 1, V - 3}) {
                const double px = foot_x[i] + d * st, py = foot_y[i] + d;
                dxf_line(px - ct, py + st, px + ct, py - st);
            }
        const double c1x = xl - 2, c1y = yt - (0.3 * W - 2) * st;
        const double c2x = c1x + Hc * st, c2y = c1y + Hc;
        const double c3x = xr + 2 + (W / 5 + 2) * st, c3y = c2y - 2 * (W / 5 + 2) * st;
        dxf_line_dashed(c1x, c1y, c2x, c2y);
        dxf_line_dashed(c2x, c2y, c3x, c3y);
        dxf_line_dashed(c3x, c3y, c3x - Hc * st, yt - (0.7 * W + 2) * st);
        dim_inclined_along_left(xt - W / 2 - 3 + 6 * st, yt, 3, Hc, cap_height_value(), t);
        dim_inclined_across_near(xl - 2 + (Hc + 23) * st, yt + Hc + 23, 2 * (W / 5 + 2), 3,
                                 b.bolt_spacing + 200, t);
        cap_label(c2x, c2y);
        top = yt + V - (0.7 * W + 2) * st;
    }
    sym_leader_bubble_right(g_bom_refs.anchor_bolts, xr, top, xr + 5, top + 15, xt + W / 4 + 40,
                            top + 15);
    text_pair_centered(b.bolt_count, "M", b.bolt_dia, xt + W / 4 + 30, top + 16, 0);
}
