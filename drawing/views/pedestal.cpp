// Column top with anchor bolts and protective cap.
#include "drawing/views/pedestal.h"

#include "drawing/bom/bom.h"
#include "drawing/frame/annot.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"

namespace {

// Material leader: from the cap corner up-left at 45 degrees, then a
// 20-unit shoulder to the left.  Returns the shoulder end.
void cap_leader(double xc, double yc, double* xe, double* ye) {
    double xb = xc - 10.608203677510609;
    double yb = yc + 10.608203677510609;
    dxf_line(xc, yc, xb, yb);
    dxf_line(xb, yb, xb - 20, yb);
    *xe = xb - 20;
    *ye = yb;
}

// Cap outline (dashed), from the column top at the left up to yc, across
// and down again.
void cap_outline(double xl, double xr, double yt, double yc) {
    dxf_line_dashed(xl, yt, xl, yc);
    dxf_line_dashed(xl, yc, xr, yc);
    dxf_line_dashed(xr, yc, xr, yt);
}

double default_cap_height() { return g_anchor_bolt.bolt_dia <= 52 ? 200.0 : 250.0; }

}  // namespace

CapSize view_cap_size() {
    CapSize c;
    if (g_set_cad_settings.cap_width >= 100) {
        c.height = g_set_cad_settings.cap_height;
        c.width = g_set_cad_settings.cap_width;
    } else {
        c.height = default_cap_height();
        c.width = g_anchor_bolt.bolt_spacing + 200;
    }
    return c;
}

void view_cap_elevation(double x, double y, double s) {
    const double yt = y + g_scaled.column_height;
    const double bs = g_scaled.bolt_spacing;
    const double cw = g_scaled.column_width;
    const double k = 100 / s;
    const bool bolts = g_type_settings.has_anchor_bolts != 0;

    if (bolts) {
        const double xl = x - bs / 2;
        const double xr = x + bs / 2;
        for (double xb : {xl, xr}) {
            dxf_line(xb - 1.6, yt + k - 1, xb + 1.6, yt + k - 1);
            dxf_line(xb - 1.6, yt + k - 3, xb + 1.6, yt + k - 3);
        }
        dxf_wide_line(xl, yt, xl, yt + k, 1.2);
        const double yb = yt - 1000 / s;
        dxf_wide_line(xr, yt + k, xr, yb, 1.2);
        dxf_half_arc_ccw(xr, yb, xr + 3, yb, 1.2, 1.2);
        dxf_wide_line(xr + 3, yb, xr + 3, yb + k, 1.2);
    }

    const double xl = x - bs / 2 - k;
    const double xr = x + bs / 2 + k;
    const double yc = yt + 200 / s;
    cap_outline(xl, xr, yt, yc);

    const CapSize cap = view_cap_size();
    dim_vertical_ext_right(cap.height, x - cw / 2 - 13, yt, x - cw / 2 - 13, yc);
    dim_horizontal_ext_down(cap.width, xl, yc + 13, xr, yc + 13);

    double xe, ye;
    cap_leader(xl, yc, &xe, &ye);
    long grade = text_integer(g_set_cad_settings.cap_grade);
    const char* concrete = grade == 10   ? "C10保护帽"
                           : grade == 15 ? "C15保护帽"
                           : grade == 20 ? "C20保护帽"
                                         : nullptr;
    if (concrete) {
        dxf_text_width(xe + 2, ye + 2, 3, 0, concrete, 0.8);
    } else {
        dxf_text_width(xe + 2, ye + 2, 3, 0, "1:3水泥砂浆", 0.8);
        dxf_text_width(xe + 4, ye - 5, 3, 0, "保护帽", 0.8);
    }

    if (bolts) {
        const double q = g_foundation.drawing_kind == DRAWING_KIND_FULL_DUG ? 0.8 : 0.5;
        const double x3 = x + q * g_scaled.base_width;
        const double y3 = yt + k + 15;
        sym_leader_bubble_right(g_bom_refs.anchor_bolts, x + bs / 2, yt + k, x + cw / 2 + 10, y3,
                                x3, y3);
        text_pair_centered(g_anchor_bolt.bolt_count, "M", g_anchor_bolt.bolt_dia, x3 - 5, y3 + 1,
                           0);
    }
}

void view_cap_elevation_simple(double x, double y, double s) {
    const double yt = y + g_scaled.column_height;
    const double cw = g_scaled.column_width;
    const double k = 100 / s;
    g_scaled.bolt_spacing = 2 * cw / 3;
    const double bs = g_scaled.bolt_spacing;

    for (int j = 0; j <= 4; j++) view_cap_bolt(x - bs / 2 + j * bs / 4, yt, s);

    const double xl = x - bs / 2 - k;
    const double xr = x + bs / 2 + k;
    const double yc = yt + 200 / s;
    cap_outline(xl, xr, yt, yc);
    dim_vertical_ext_right(default_cap_height(), x - cw / 2 - 13, yt, x - cw / 2 - 13, yc);
    dim_horizontal_ext_down(g_anchor_bolt.bolt_spacing + 200, xl, yc + 13, xr, yc + 13);

    double xe, ye;
    cap_leader(xl, yc, &xe, &ye);
    dxf_text(xe + 2, ye + 2, 3, 0, "1:3水泥砂");
    dxf_text(xe + 4, ye - 5, 3, 0, "浆保护帽");

    const double x3 = x + cw / 4 + 50;
    const double y3 = yt + k + 15;
    sym_leader_bubble_right(g_bom_refs.anchor_bolts, x + bs / 2, yt + k, x + cw / 2 + 10, y3, x3,
                            y3);
    text_pair_centered(g_anchor_bolt.bolt_count, "M", g_anchor_bolt.bolt_dia, x3 - 5, y3 + 1, 0);
}

void view_cap_bolt(double xb, double yt, double s) {
    const double top = yt + 120 / s;
    dxf_wide_line(xb, yt, xb, top, 0.8);
    dxf_line(xb - 1, top - 1, xb + 1, top - 1);
    dxf_line(xb - 1, top - 2, xb + 1, top - 2);
}
