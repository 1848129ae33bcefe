// Square column section: bars, stirrup, hook, inner ties and balloons.
#include "drawing/views/column_ties.h"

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

constexpr double kHook = 3.5360678925035365;

// Whole bar count n between 3 and 99, else 0 (no ties then).
int tie_count() {
    const double n = g_foundation.column_bars_per_side;
    if (!(n >= 3 && n < 100) || n != std::floor(n)) return 0;
    return (int)n;
}

double bar_pitch(int n) { return (g_scaled.column_width - 11) / (n - 1); }

void stroke(double x1, double y1, double x2, double y2) { dxf_wide_line(x1, y1, x2, y2, 1.0); }

// Diamond of ties with the offset a about (x, y), then its hook on the right.
void diamond(double x, double y, double a) {
    const double qx = g_scaled.column_width / 2 - 4;
    const double qy = g_scaled.column_width_y / 2 - 4;
    const double u = a + 0.6;
    for (int sg = 1; sg >= -1; sg -= 2) {
        stroke(x + sg * u, y - qy, x + sg * qx, y - u);
        stroke(x + sg * u, y + qy, x + sg * qx, y + u);
    }
    stroke(x + qx, y - a + 0.6, x + qx - 4, y - a + 3.6);
    stroke(x + qx - 1, y - a - 1.8, x + qx - 5, y - a + 1.2);
}

const char* bar_mark() { return g_foundation.column_steel_kind == 235 ? "%%c" : "%%u%%c%%u"; }

bool inclined_kind(int kind) {
    return kind == DRAWING_KIND_SLAB_INCLINED_2 || kind == DRAWING_KIND_SLAB_INCLINED ||
           kind == DRAWING_KIND_HALF_DUG_INCLINED;
}

}  // namespace

int view_tie_pattern_a(double x, double y) {
    if (g_foundation.column_bars_per_side > 16) return 1;
    const int n = tie_count();
    if (n == 0) return 0;
    const double e = bar_pitch(n);
    if (n == 3 || n == 5 || n == 9) {
        const double qx = g_scaled.column_width / 2 - 4;
        const double qy = g_scaled.column_width_y / 2 - 4;
        for (int sg = 1; sg >= -1; sg -= 2) {
            stroke(x + 0.6 * sg, y - qy, x + sg * qx, y - 0.6);
            stroke(x + 0.6 * sg, y + qy, x + sg * qx, y + 0.6);
        }
        stroke(x + qx - 1.5, y + 1.5, x + qx - 5.5, y + 1.5);
        stroke(x + qx - 1.5, y - 1.5, x + qx - 5.5, y - 1.5);
    } else {
        double a = 0;
        switch (n) {
            case 4: case 6: case 10: case 14: a = 0.5 * e; break;
            case 7: case 11: a = e; break;
            case 8: case 12: a = 1.5 * e; break;
            case 13: a = 3 * e; break;
            case 15: a = 4 * e; break;
            default: a = 4.5 * e; break;   // 16
        }
        diamond(x, y, a);
    }
    if (n >= 9) {
        double a = 0;
        switch (n) {
            case 9: a = 2 * e; break;
            case 10: a = 2.5 * e; break;
            case 11: a = 3 * e; break;
            case 12: case 14: a = 3.5 * e; break;
            case 13: case 15: a = e; break;
            default: a = 1.5 * e; break;   // 16
        }
        diamond(x, y, a);
    }
    return 0;
}

int view_tie_pattern_b(double x, double y) {
    const int n = tie_count();
    if (n == 0) return 0;
    const double e = bar_pitch(n);
    double a;
    if (n == 3 || n == 5 || n == 7 || n == 9)
        a = 2 * e;
    else if (n == 4 || n == 6 || n == 8)
        a = 1.5 * e;
    else if (n == 10)
        a = 2.5 * e;
    else if (n == 11)
        a = 3 * e;
    else if (n == 12)
        a = 3.5 * e;
    else
        a = 4 * e;
    diamond(x, y, a);
    return 0;
}

void view_column_cross_section(double x, double y, double s) {
    const FoundationGeometry& f = g_foundation;
    if (!(s > 0)) plat_fatal("主柱截面图的绘图比例必须大于0!", VIEW_TIES_CAPTION);
    if (!(f.column_bars_per_side >= 2) || !(f.column_bars_per_side_y >= 2))
        plat_fatal("主柱每边主筋根数少于2根，不能绘制主柱截面图!", VIEW_TIES_CAPTION);
    const double W = g_scaled.column_width, Wy = g_scaled.column_width_y;
    const double n = f.column_bars_per_side, ny = f.column_bars_per_side_y;
    const double e = (W - 11) / (n - 1);
    const double ey = (Wy - 11) / (ny - 1);
    const double g = 30 / s;

    dxf_line_center(x - W / 2 - 3, y, x + W / 2 + 3, y);
    dxf_line_center(x, y - Wy / 2 - 3, x, y + Wy / 2 + 3);
    sym_rectangle(x, y, W, Wy);

    // bar centre lines
    const double bl = x - W / 2 + 5.5, br = x + W / 2 - 5.5;
    const double bb = y - Wy / 2 + 5.5, bt = y + Wy / 2 - 5.5;
    for (long i = 0; i < (long)n; i++) dxf_donut(bl + i * e, bt, 0, g);
    for (long i = 0; i < (long)n; i++) dxf_donut(bl + i * e, bb, 0, g);
    for (long j = 1; j <= (long)ny - 2; j++) dxf_donut(br, bb + j * ey, 0, g);
    for (long j = 1; j <= (long)ny - 2; j++) dxf_donut(bl, bb + j * ey, 0, g);

    // stirrup, clockwise from the lower end of the left side
    const double r = (g + 1) / 2;
    dxf_wide_line(bl - r, bb, bl - r, bt, 1.0);
    dxf_quarter_arc_cw(bl - r, bt, bl, bt + r, 1.0);
    dxf_wide_line(bl, bt + r, br, bt + r, 1.0);
    dxf_quarter_arc_cw(br, bt + r, br + r, bt, 1.0);
    dxf_wide_line(br + r, bt, br + r, bb, 1.0);
    dxf_quarter_arc_cw(br + r, bb, br, bb - r, 1.0);
    dxf_wide_line(br, bb - r, bl, bb - r, 1.0);
    dxf_quarter_arc_cw(bl, bb - r, bl - r, bb, 1.0);
    // hook at the lower-left corner
    dxf_wide_line(bl - r, bb + g / 5, bl - r + kHook, bb + g / 5 + kHook, 1.0);
    dxf_wide_line(bl + g / 5, bb - r, bl + g / 5 + kHook, bb - r + kHook, 1.0);

    // balloons from the upper-right corner bar downwards
    const bool compact = g_control_settings.sheet_size == 3;
    const double xe = x + W / 2 + (compact ? 10 : 31);
    const BomItemRefs& refs = g_bom_refs;
    const RebarResults& rb = g_rebar;
    const int kind = f.drawing_kind;
    const double m = bom_column_stirrups();   // stirrups and ties as drawn and billed
    double yb = bt;
    auto balloon = [&](double item) {
        sym_leader_bubble_right(item, br, yb, xe, yb, xe, yb);
    };
    balloon(inclined_kind(kind) ? refs.main_bars_inclined : refs.main_bars);
    if (!compact)
        text_pair_right_horizontal(g_program_traits.split_main_bars ? 4 : 4 * (n - 1), bar_mark(),
                                   f.column_bar_dia, xe - 2, yb);
    if (g_program_traits.split_main_bars) {
        yb -= ey;
        balloon(kind == DRAWING_KIND_HALF_DUG_INCLINED ? refs.main_bars_inclined_alt
                                                        : refs.side_bars);
        if (!compact) text_pair_right_horizontal(4 * (n - 2), bar_mark(), f.column_bar_dia, xe - 2, yb);
    }
    yb -= ey;
    balloon(refs.stirrups);
    if (!compact)
        text_triple_right(m, "%%c", rb.stirrup_dia, "@",
                          rb.stirrup_pitch, xe - 3, yb + 1, 0);
    yb -= ey;
    balloon(refs.inner_ties);
    if (!compact) text_triple_right(m, "%%c", rb.stirrup_dia, "@", rb.stirrup_pitch, xe - 3, yb + 1, 0);
    if (n >= 9) {
        yb -= ey;
        balloon(refs.inner_ties_alt);
        if (!compact)
            text_triple_right(m, "%%c", rb.stirrup_dia, "@", rb.stirrup_pitch, xe - 3, yb + 1, 0);
    }
}
