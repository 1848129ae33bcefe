// Anchor bolts on a circle: the layout view and the ring inside a plan or
// section.
#include "drawing/views/bolt_ring.h"

#include <cmath>

#include "design/common/constants.h"
#include "drawing/bom/bom.h"
#include "drawing/frame/annot.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/symbols.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"

namespace {

double rad(double deg) { return deg * TFD_PI / 180; }

// The angle between bolts, written beside the first one.
void angle_text(double n, double step, double x, double y) {
    if (n == 16)
        text_joined("22.5", "°", x, y, 0, 2);
    else if (n == 28)
        text_joined("12.86", "°", x, y, 0, 2);
    else if (n == 32)
        text_joined("11.25", "°", x, y, 0, 2);
    else
        text_suffixed_number(step, "°", x, y, 0, 2);
}

}  // namespace

void view_bolt_layout_ring(double x, double y, double s, double mode) {
    const AnchorBoltData& b = g_anchor_bolt;
    const bool inside = text_integer(mode) == 0;   // ring inside another view
    const bool layout = mode > 0;

    const double bs = mode >= 0 && inside ? b.bolt_spacing / (1.1 * s) : b.bolt_spacing / s;
    g_scaled.bolt_spacing = bs;
    const double r = bs / 2;
    const double n = b.bolt_count;
    // Without bolts there is no pitch to divide the circle by.
    const bool has_bolts = n > 0;
    const double step = has_bolts ? 360 / n : 0;

    if (layout) {
        g_scaled.column_width = g_foundation.column_width / s;
        g_scaled.column_width_y = g_foundation.column_width_y / s;
        const double hw = g_scaled.column_width / 2 + 3;
        const double hh = g_scaled.column_width_y / 2 + 3;
        dxf_line_center(x - hw, y, x + hw, y);
        dxf_line_center(x, y - hh, x, y + hh);
        sym_line_direction(x, y, g_tower_heights.draw_param);
        text_view_title(x, y, g_scaled.column_width_y / 2 + 23, s, "地脚螺栓布置图");
    }

    const double dot = mode >= 0 ? 2 : 1;
    if (has_bolts)
        for (long i = 0; i < n; i++)
            dxf_donut(x + r * std::cos(rad(i * step)), y + r * std::sin(rad(i * step)), 0, dot);

    if (inside)
        dxf_donut(x, y, bs + 1, bs + 2);
    else if (layout)
        dxf_donut(x, y, bs, bs + 0.1);

    if (layout) {
        const double rt = r + 20;
        const double ra = r + 16;
        if (has_bolts)
            angle_text(n, step, x + rt * std::cos(rad(step / 2)), y + rt * std::sin(rad(step / 2)));
        dim_arrowed(x - r - 25, y + r, x - r - 25, y - r, 90);
        text_prefixed_number_rotated("Φ=", b.bolt_spacing, x - r - 26, y - 4, 90, 3);
        if (has_bolts) {
            dxf_line(x, y, x + rt, y);
            dxf_line(x, y, x + rt * std::cos(rad(step)), y + rt * std::sin(rad(step)));
            dxf_arc(0, x, y, ra, 0, step);
            sym_arrowhead(x + ra, y, 1, -(180 - step) / 2);
            sym_arrowhead(x + ra * std::cos(rad(step)), y + ra * std::sin(rad(step)), 1,
                          180 - (180 - step) / 2);
        }
    }

    if (inside) {
        const double ye = y + g_scaled.column_width_y / 2 + 15;
        if (has_bolts) {
            const double xb = x + r * std::cos(rad(step));
            const double yb = y + r * std::sin(rad(step));
            sym_leader_bubble_above(g_bom_refs.anchor_bolts, xb, yb, xb, ye, xb, ye);
            text_pair_centered(b.bolt_count, "M", b.bolt_dia, xb - 1, ye - 4, 90);
        }
        // The ring stirrup of the bolt cage is item br of the bill.
        const double xs = x + r * std::cos(rad(135));
        const double ys = y + r * std::sin(rad(135));
        sym_leader_bubble_above(g_bom_refs.bolt_ring_br, xs, ys, xs, ye, xs, ye);
        text_triple_right(b.stirrup_count, "%%c", b.stirrup_dia, "@", b.stirrup_spacing, xs - 1,
                          ye - 4, 90);
    }
}
