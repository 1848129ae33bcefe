// Spread of the main bars over a square column: two dimension rows.
#include "drawing/views/distribution.h"

#include "drawing/frame/dxf.h"
#include "drawing/frame/symbols.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"

namespace {

struct Spread {
    double end;       // cover + half a bar
    double run;       // column width - 2 x end
    double spaces;    // n - 1
    bool has_spacing; // more than one bar per side
};

Spread spread() {
    const FoundationGeometry& g = g_foundation;
    Spread sp;
    sp.end = g.cover + g.column_bar_dia / 2;
    sp.run = g.column_width - 2 * sp.end;
    sp.spaces = g.column_bars_per_side - 1;
    sp.has_spacing = g.column_bars_per_side > 1;
    return sp;
}

}  // namespace

void view_dim_rebar_spread_h(double x, double y) {
    const double w = g_scaled.column_width;
    const double h = g_scaled.column_width_y;
    const double yd = y - h / 2 - 13;
    for (double p : {1.0, -1.0}) {
        dim_mark_ext_up_two_rows(x + p * w / 2, yd);
        dim_mark_ext_up(x + p * (w / 2 - 5.5), yd);
    }
    dxf_line(x - w / 2, yd, x + w / 2, yd);
    dxf_line(x - w / 2, yd - 10, x + w / 2, yd - 10);

    const Spread sp = spread();
    text_number_centered(g_foundation.column_width, 0, x, yd - 9);
    text_number_right(sp.end, 0, x - w / 2 - 2, yd + 1);
    text_number_left(sp.end, 0, x + w / 2 + 2, yd + 1);
    if (sp.has_spacing)
        text_triple_centered(sp.spaces, "X", sp.run / sp.spaces, "=", sp.run, x + 1, yd + 1, 0);
}

void view_dim_rebar_spread_v(double x, double y) {
    const double w = g_scaled.column_width;
    const double h = g_scaled.column_width_y;
    const double xd = x - w / 2 - 13;
    for (double p : {1.0, -1.0}) {
        dim_mark_ext_right_two_rows(xd, y + p * h / 2);
        dim_mark_ext_right(xd, y + p * (h / 2 - 5.5));
    }
    dxf_line(xd, y - h / 2, xd, y + h / 2);
    dxf_line(xd - 10, y - h / 2, xd - 10, y + h / 2);

    const Spread sp = spread();
    text_number_centered(g_foundation.column_width, 90, xd - 11, y);
    text_number_right(sp.end, 90, xd - 1, y - h / 2 - 2);
    text_number_left(sp.end, 90, xd - 1, y + h / 2 + 2);
    if (sp.has_spacing)
        text_triple_centered(sp.spaces, "X", sp.run / sp.spaces, "=", sp.run, xd - 1, y, 90);
}
