// Mini views of the overview sheet.
#include "drawing/types/overview_views.h"

#include <cmath>
#include <cstring>

#include "design/common/constants.h"
#include "drawing/frame/annot.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/symbols.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "drawing/types/overview.h"

namespace {

// Draws the small elevations of the overview sheet, one view function per family of foundation,
// with dimensions, a material box and a title. A view takes its input from g_overview_entry;
// common_sizes clears the shared g_mini and fills in the basic sizes, the slab and dug views add
// their own, and then the dimension functions read them back. So a dimension function is valid
// only after its view has set up g_mini for the same foundation. Positions are in sheet units,
// that is millimetres divided by the scale, while the printed numbers are millimetres. In all the
// views the y passed in is ground level.
const double kWide = 0.35;
const double kBoxWide = 0.4;

// Sizes of the view being drawn: millimetres (for the texts) and sheet
// units (divided by the scale).
struct MiniSizes {
    // The _mm fields feed the dimension texts, and the fields without that ending are the same
    // lengths divided by s for drawing. Mixing the two gives a view that is wrong by the scale
    // factor.
    long kind;
    double s;
    double w_mm, h_mm, e_mm;
    double w, h, e;
    int n;                                   // steps of a slab view
    double b_mm[kOverviewStepCapacity], t_mm[kOverviewStepCapacity];
    double b[kOverviewStepCapacity], t[kOverviewStepCapacity];
    // B is the full base width, T the summed step height, and L is 50 mm on the sheet, the
    // projection and thickness of the layer drawn under the slab.
    double B, T, L;
    // D and Db are the top and base diameters of a dug body; hc, hf and hp are its cylinder,
    // frustum and base-plate heights from the top down, and Hb is their sum.
    double D, Db, hc, hf, hp, Hb;
    double k;                                // horizontal offset per unit of height
};
MiniSizes g_mini;

// These kinds lean by 5 degrees. The same test gives them the inserted-angle label instead of
// anchor bolts in the material box.
bool inclined(long kind) { return kind == 211 || kind == 212 || kind == 311; }

void wide(double x1, double y1, double x2, double y2) { dxf_wide_line(x1, y1, x2, y2, kWide); }

// An integer dimension text (truncated), centred, height 3.
void number(double value, double x, double y, double angle) {
    char buf[kTextPlainNumberSize];
    text_integer_digits(value, buf, sizeof buf);
    dxf_text_centered(x, y, 3, angle, buf, (double)std::strlen(buf));
}
// A derived sum from sheet units: value * s + 0.01, truncated.
void sum_number(double scaled, double x, double y, double angle) {
    // Dividing by the scale and multiplying back can land just under a whole number. A sum that
    // returns as 1499.9999 would be cut to 1499; with 0.01 added it prints 1500.
    number(scaled * g_mini.s + 0.01, x, y, angle);
}
void number_left(double value, double x, double y, double angle) {
    char buf[kTextPlainNumberSize];
    text_integer_digits(value, buf, sizeof buf);
    dxf_text(x, y, 3, angle, buf);
}

// Scale, underline and name under the lowest point yb of the body; the
// rock-anchor view keeps them closer.
void title(double x, double yb, bool anchor) {
    // The distances count down from yb: the name stands just above the line and the ratio below
    // it. The larger set clears the two dimension rows under a slab, the lower of which lies 26
    // units below the base.
    double ratio = anchor ? 28 : 43, under = anchor ? 23 : 37, name = anchor ? 21 : 35;
    text_scale_ratio(x, yb - ratio, g_mini.s);
    wide(x - 10, yb - under, x + 10, yb - under);
    dxf_text_centered(x, yb - name, 4, 0, g_overview_entry.name, 10);
}

void common_sizes(double s) {
    const OverviewEntry& E = g_overview_entry;
    // Wipes the previous foundation, so that step sizes or diameters from another kind cannot leak
    // into this view.
    std::memset(&g_mini, 0, sizeof g_mini);
    g_mini.kind = E.drawing_kind;
    g_mini.s = s;
    g_mini.w_mm = E.main[0];
    g_mini.h_mm = E.main[1];
    g_mini.e_mm = E.main[2];
    // For these kinds the file's height leaves out the part above ground. With 3000 and an
    // exposure of 200, h_mm becomes 3200, and h - e is again the 3000 below ground that the view
    // counts on.
    if (g_mini.kind == 401 || g_mini.kind == 402) g_mini.h_mm += g_mini.e_mm;
    g_mini.w = g_mini.w_mm / s;
    g_mini.h = g_mini.h_mm / s;
    g_mini.e = g_mini.e_mm / s;
    g_mini.L = 50 / s;
    // tan 5 degrees is about 0.0875, so a leaning axis moves 0.875 units sideways over 10 units of
    // height. With 0 the shared formulas draw an upright column.
    g_mini.k = inclined(g_mini.kind) ? std::tan(5 * TFD_PI / 180) : 0;
}

// Hatch marks every 9 units outside both faces at ground level.
void ground_hatches(double xl, double xr, double y, double left0, double right0, int count) {
    for (int i = 0; i < count; ++i) {
        // The first mark stands left0 or right0 off the face and the rest follow outwards, so
        // count is per side.
        sym_ground_hatch(xl - left0 - 9 * i, y);
        sym_ground_hatch(xr + right0 + 9 * i, y);
    }
}

int hatch_count(double half_span) {
    // A span of 20 gives 2 + 1 = 3 marks, and a span under 9 still gives one. A negative span,
    // where the column is wider than the base, gives none, and the cap bounds the conversion to
    // int and the number of marks drawn.
    double m = std::floor(half_span / 9);
    if (m < 0) return 0;
    if (m > 1000) m = 1000;
    return (int)m + 1;
}

// Column outline inclined by k from the base bottom (depth below the foot
// of the column: base), upright when k is 0.
void column_outline(double x, double y0, double base) {
    const MiniSizes& m = g_mini;
    double k = m.k;
    // The axis passes through x at the base bottom, not at the column foot. With base 10 and
    // height 30 the foot is shifted by 0.875 and the top by about 3.5. The width stays w measured
    // horizontally, and the foot edge is left open because the body below draws its own top edge.
    double xl0 = x + k * base - m.w / 2, xl1 = x + k * (base + m.h) - m.w / 2;
    wide(xl0, y0, xl1, y0 + m.h);
    wide(xl1, y0 + m.h, xl1 + m.w, y0 + m.h);
    wide(xl1 + m.w, y0 + m.h, xl0 + m.w, y0);
}

void column_top_marks(double x, double y0, double base) {
    const MiniSizes& m = g_mini;
    // base must be the value given to column_outline, or the marks leave the column top.
    double xc = x + m.k * (base + m.h);
    double top = y0 + m.h;
    if (m.k == 0) {
        // An upright column gets two short stubs a quarter of the width apart, for the bolts; a
        // leaning one gets a 6 unit outline that continues the slope of the column.
        wide(xc - m.w / 8, top, xc - m.w / 8, top + 2);
        wide(xc + m.w / 8, top, xc + m.w / 8, top + 2);
    } else {
        double len = 6;
        double dx = m.k * len;
        dxf_line(xc - m.w / 8, top, xc - m.w / 8 + dx, top + len);
        dxf_line(xc + m.w / 8, top, xc + m.w / 8 + dx, top + len);
        dxf_line(xc - m.w / 8 + dx, top + len, xc + m.w / 8 + dx, top + len);
    }
}

}  // namespace

// ---- Material box -----------------------------------------------------------

void view_overview_material_box(double x, double y) {
    OverviewEntry& E = g_overview_entry;
    double steel_total = E.steel[0] + E.steel[1];
    // Writes the total volume back into the shared entry, which is why the entry is not const
    // here. The value is printed in the last row below.
    E.concrete[4] = E.concrete[1] + E.concrete[3];

    // The frame starts 10 units right of the x passed in and is 40 by 40, with steel in the upper
    // half and concrete in the lower. Callers must allow for that gap when they place the box.
    dxf_wide_line(x + 10, y, x + 50, y, kBoxWide);
    dxf_wide_line(x + 50, y, x + 50, y - 40, kBoxWide);
    dxf_wide_line(x + 50, y - 40, x + 10, y - 40, kBoxWide);
    dxf_wide_line(x + 10, y - 40, x + 10, y, kBoxWide);
    dxf_wide_line(x + 10, y - 20, x + 50, y - 20, kBoxWide);
    dxf_line(x + 20, y, x + 20, y - 40);
    dxf_line(x + 35, y, x + 35, y - 40);
    // Offsets down from the top edge: 6 and 12 divide the steel half, 26 and 32 the concrete half.
    // The halves themselves are parted by the wide line at 20.
    const double rows[] = {6, 12, 26, 32};
    for (double r : rows) dxf_line(x + 20, y - r, x + 50, y - r);

    dxf_text(x + 12.5, y - 6, 4.5, 0, "钢");
    dxf_text(x + 12.5, y - 12, 4.5, 0, "材");
    dxf_text(x + 11, y - 18, 2.6, 0, "(kg)");
    dxf_text(x + 13.6, y - 24, 3, 0, "混");
    dxf_text(x + 13.6, y - 28, 3, 0, "凝");
    dxf_text(x + 13.6, y - 32, 3, 0, "土");
    dxf_text(x + 11, y - 38, 2.8, 0, "(m )");
    // The exponent is a separate small text, raised 2 units above the baseline and set into the
    // gap left in the unit text.
    dxf_text(x + 16, y - 36, 1, 0, "3");

    dxf_text(x + 21, y - 5, 3, 0, inclined(E.drawing_kind) ? "插入角钢" : "底脚螺栓");
    dxf_text(x + 21, y - 11, 3, 0, "其它钢材");
    dxf_text(x + 21, y - 18, 4, 0, "合 计");

    const char* grade = "C20";
    switch (text_integer(E.concrete[0])) {
        case 15: grade = "C15"; break;
        case 20: grade = "C20"; break;
        case 25: grade = "C25"; break;
        case 30: grade = "C30"; break;
        case 40: grade = "C40"; break;
        default: break;
    }
    dxf_text(x + 22, y - 25, 3, 0, grade);
    // The lean layer of another grade is C10 or C15 in the summary file.
    dxf_text(x + 22, y - 30, 3, 0, text_integer(E.concrete[2]) == 15 ? "C15" : "C10");
    dxf_text(x + 21, y - 38, 4, 0, "合 计");

    // Pairs of a value and the distance of its text below the top edge, matched to the labels
    // above. A new row needs a label, a divider and a pair here.
    const double values[6][2] = {{E.steel[0], 5},     {E.steel[1], 11},     {steel_total, 18},
                                 {E.concrete[1], 25}, {E.concrete[3], 31}, {E.concrete[4], 38}};
    for (const auto& v : values) {
        // The result lands in the shared g_format_buffer, so it has to be drawn before the next
        // value is formatted.
        text_format_decimal1(v[0]);
        dxf_text_right(x + 48.5, y - v[1], 2.5, 0, g_format_buffer.text,
                       (double)std::strlen(g_format_buffer.text));
    }
}

// ---- Slab view ----------------------------------------------------------------

void view_overview_slab(double x, double y, double s) {
    const OverviewEntry& E = g_overview_entry;
    common_sizes(s);
    MiniSizes& m = g_mini;
    double n = std::ceil(E.main[3]);
    // Same rounding as the reader, so the steps drawn are the steps that were read; the clamp
    // keeps the index inside the arrays.
    m.n = n > 0 ? (int)(n > kOverviewStepCapacity ? kOverviewStepCapacity : n) : 0;
    for (int i = 0; i < kOverviewStepCapacity; ++i) {
        m.b_mm[i] = E.step_width[i];
        m.t_mm[i] = E.step_height[i];
    }
    // Kind 202 has a second step no wider than the first, and kind 212 has no second step at all.
    // Setting the sizes to 0 lets the common drawing code handle both.
    if (m.kind == 202 || m.kind == 212) m.b_mm[1] = 0;
    if (m.kind == 212) m.t_mm[1] = 0;
    bool two = m.kind == 211 || m.kind == 212;
    // The leaning kinds are drawn with two steps whatever the count in the file says; other kinds
    // use their count.
    int used = two ? 2 : m.n;
    double sb = 0, st = 0;
    for (int i = 0; i < kOverviewStepCapacity; ++i) {
        m.b[i] = m.b_mm[i] / s;
        m.t[i] = m.t_mm[i] / s;
        if (i < used) {
            sb += m.b[i];
            st += m.t[i];
        }
    }
    m.B = m.w + 2 * sb;
    m.T = st;
    // y0 is the column foot and the top of the steps. With h = 20 and e = 5 it lies 15 below
    // ground level y, and the column top ends 5 above it.
    double y0 = y - (m.h - m.e);

    column_outline(x, y0, m.T);
    dxf_line_center(x, y0 - m.T - 3, x + m.k * (m.T + m.h + m.e), y0 + m.h + m.e + 3);

    double outer = m.w / 2 + m.b[0] + m.b[1];
    if (!two) {
        // Works from the top step down: u is the half width so far and z the top of the current
        // step. Each pass draws two sides and a top edge but no bottom, since the next step's top
        // edge closes it.
        double u = m.w / 2, z = y0;
        for (int i = 0; i < m.n; ++i) {
            u += m.b[i];
            wide(x - u, z - m.t[i], x - u, z);
            wide(x - u, z, x + u, z);
            wide(x + u, z, x + u, z - m.t[i]);
            z -= m.t[i];
        }
        // Kind 101 has no layer below it, so its base needs a bottom edge of its own. For the
        // other kinds the top edge of the layer closes the outline.
        if (m.kind == 101) wide(x - m.B / 2, y0 - m.T, x + m.B / 2, y0 - m.T);
    } else {
        double u1 = m.w / 2 + m.b[0];
        wide(x - u1, y0 - m.t[0], x - u1, y0);
        wide(x + u1, y0 - m.t[0], x + u1, y0);
        wide(x - u1, y0, x + u1, y0);
        // For kind 212 outer equals the first step's half width and t[1] is 0, so this line
        // becomes the base bottom and the two sides after it shrink to points.
        wide(x - outer, y0 - m.t[0], x + outer, y0 - m.t[0]);
        wide(x - outer, y0 - m.t[0], x - outer, y0 - m.t[0] - m.t[1]);
        wide(x + outer, y0 - m.t[0], x + outer, y0 - m.t[0] - m.t[1]);
    }
    if (m.kind != 101) {
        // The layer projects 50 mm past the base on both sides and is 50 mm thick; at scale 100
        // that is 0.5 units.
        double xl = x - (outer + m.L), xr = x + (outer + m.L);
        double yt = y0 - m.T, ybot = y0 - m.T - m.L;
        dxf_line(xl, yt, xr, yt);
        dxf_line(xr, yt, xr, ybot);
        dxf_line(xr, ybot, xl, ybot);
        dxf_line(xl, ybot, xl, yt);
    }
    column_top_marks(x, y0, m.T);
    view_overview_slab_width_dims(x, y0);
    view_overview_slab_height_dims(x, y0);
    // The box hangs from ground level, and a third of the base width plus its own 10 unit gap
    // moves it off the axis.
    view_overview_material_box(x + m.B / 3, y);
    title(x, y0 - m.T, false);
}

void view_overview_slab_width_dims(double x, double y0) {
    const MiniSizes& m = g_mini;
    // The upper row, 16 below the base, carries the single widths, and the row 10 further down
    // carries the total.
    double yd = y0 - m.T - 16;
    bool two = m.kind == 211 || m.kind == 212;
    double outer = m.w / 2 + m.b[0] + m.b[1];
    if (!two) {
        dim_mark_ext_up_two_rows(x - m.B / 2, yd);
        dim_mark_ext_up_two_rows(x + m.B / 2, yd);
        dim_mark_ext_up(x - m.w / 2, yd);
        dim_mark_ext_up(x + m.w / 2, yd);
        double u = m.w / 2;
        // Stops before the last step, because its outer edges are the base edges, already marked
        // across both rows above.
        for (int i = 0; i + 1 < m.n; ++i) {
            u += m.b[i];
            dim_mark_ext_up(x - u, yd);
            dim_mark_ext_up(x + u, yd);
        }
        if (m.kind == 101) {
            dxf_line(x - m.B / 2, yd, x + m.B / 2, yd);
        } else {
            dxf_line(x - m.B / 2 - m.L, yd, x + m.B / 2 + m.L, yd);
        }
        dxf_line(x - m.B / 2, yd - 10, x + m.B / 2, yd - 10);
        if (m.kind != 101) {
            double xe = outer + m.L;
            dxf_line(x - xe, yd - 3, x - xe, yd + 10);
            dxf_line(x + xe, yd - 3, x + xe, yd + 10);
            dim_tick_slash(x - xe, yd);
            dim_tick_slash(x + xe, yd);
        }
        sum_number(m.B, x, yd - 9, 0);
        number(m.w_mm, x, yd + 1, 0);
        if (m.kind != 101) {
            // The 50 is too short on the sheet to hold its text, so the number is set further out,
            // at four times the layer projection.
            dxf_text_centered(x - (outer + 4 * m.L), yd + 1, 3, 0, "50", 2);
            dxf_text_centered(x + (outer + 4 * m.L), yd + 1, 3, 0, "50", 2);
        }
        double a = m.w / 2;
        // a and b are the inner and outer edge of the current step, and the text goes midway. With
        // a half column width of 5 and a step of 10, a = 5, b = 15 and the text stands 10 from the
        // axis.
        for (int i = 0; i < m.n; ++i) {
            double b = a + m.b[i];
            // The second step of kind 202 has width 0, and a text for it would print a stray 0
            // over the step edge.
            if (!(m.kind == 202 && i == 1)) {
                number(m.b_mm[i], x - (a + b) / 2, yd + 1, 0);
                number(m.b_mm[i], x + (a + b) / 2, yd + 1, 0);
            }
            a = b;
        }
    } else {
        double u1 = m.w / 2 + m.b[0];
        dim_mark_ext_up_two_rows(x - outer, yd);
        dim_mark_ext_up_two_rows(x + outer, yd);
        dim_mark_ext_up(x - u1, yd);
        dim_mark_ext_up(x + u1, yd);
        double xe = outer + m.L;
        dxf_line(x - xe, yd, x + xe, yd);
        dxf_line(x - outer, yd - 10, x + outer, yd - 10);
        dxf_line(x - xe, yd - 3, x - xe, yd + 10);
        dxf_line(x + xe, yd - 3, x + xe, yd + 10);
        dim_tick_slash(x - xe, yd);
        dim_tick_slash(x + xe, yd);
        // These sums are made from the millimetre values, so they need no 0.01 correction. b_mm[1]
        // is 0 for kind 212, so its total equals the first step width.
        if (m.kind == 211)
            number(m.w_mm + 2 * (m.b_mm[0] + m.b_mm[1]), x, yd - 11, 0);
        else
            number(m.w_mm + 2 * m.b_mm[0], x, yd - 11, 0);
        number(m.w_mm + 2 * m.b_mm[0], x, yd - 1, 0);
        dxf_text_centered(x - (outer + 5), yd - 1, 3, 0, "50", 2);
        dxf_text_centered(x + (outer + 5), yd - 1, 3, 0, "50", 2);
        if (m.kind == 211) {
            number(m.b_mm[1], x - (u1 + outer) / 2, yd - 1, 0);
            number(m.b_mm[1], x + (u1 + outer) / 2, yd - 1, 0);
        }
    }
}

void view_overview_slab_height_dims(double x, double y0) {
    const MiniSizes& m = g_mini;
    bool two = m.kind == 211 || m.kind == 212;
    int used = two ? 2 : m.n;
    // Dg runs from ground level down to the base bottom, and Dt adds the part above ground. With h
    // = 20, e = 5 and T = 8, Dg is 23 and Dt is 28.
    double Dg = (m.h - m.e) + m.T;
    double Dt = Dg + m.e;
    double xd = x - m.B / 2 - (two ? 15 : 16);
    double yb = y0 - m.T;

    dim_mark_ext_right_two_rows(xd, yb);
    dim_mark_ext_right_two_rows(xd, yb + Dt);
    // The outer row splits the full height at ground level into Dg and the exposure; the inner row
    // at xd shows the steps and the column.
    dxf_line(xd - 10, yb, xd - 10, yb + Dt);
    dxf_line(xd - 13, yb + Dt - m.e, xd - 1, yb + Dt - m.e);
    dim_tick_backslash(xd - 10, yb + Dt - m.e);
    sum_number(Dg, xd - 11, yb + Dg / 2, 90);
    number_left(m.e_mm, xd - 11, yb + Dt + 2, 90);

    double z = yb;
    // Steps are stored from the top down but the row is built up from the base bottom, hence the
    // reversed loop. The empty second step of kind 212 is skipped so that it gets neither a mark
    // nor a 0.
    for (int i = used - 1; i >= 0; --i) {
        if (m.kind == 212 && i == 1) continue;
        z += m.t[i];
        dim_mark_ext_right(xd, z);
    }
    dxf_line(xd, yb - m.L, xd, yb + Dt);
    // The second pass must start again from the base bottom and skip the same step, or the texts
    // drift away from their marks.
    z = yb;
    for (int i = used - 1; i >= 0; --i) {
        if (m.kind == 212 && i == 1) continue;
        number(m.t_mm[i], xd - 1, z + m.t[i] / 2, 90);
        z += m.t[i];
    }
    number(m.h_mm, xd - 1, yb + m.T + m.h / 2, 90);
    if (m.kind == 201 || m.kind == 211) {
        dxf_line(xd - 1, yb - m.L, xd + 10, yb - m.L);
        dim_tick_backslash(xd, yb - m.L);
        dxf_text_centered(xd, yb - 4 * m.L, 3, 90, "50", 2);
    }

    // Ground line and hatch at ground level y0 + (h - e).
    double yg = y0 + m.h - m.e;
    // A leaning column crosses the ground away from x, so the ground lines start from its faces at
    // that height.
    double xc = x + m.k * (m.h - m.e + m.T);
    double xl = xc - m.w / 2, xr = xc + m.w / 2;
    double out = (m.B - m.w) / 2;
    wide(xl, yg, xl - out, yg);
    wide(xr, yg, xr + out, yg);
    double marks = std::floor(out / 9);
    // Without this test a gap under 9 units would still get a mark, as hatch_count returns at
    // least 1 for any span from 0 up. A gap of 20 gives three marks per side, at 5, 14 and 23
    // units from the face.
    if (marks >= 1) ground_hatches(xl, xr, yg, 5, 5, hatch_count(out));
}

// ---- Dug and rock-embedded view ------------------------------------------------

void view_overview_dug(double x, double y, double s) {
    const OverviewEntry& E = g_overview_entry;
    common_sizes(s);
    MiniSizes& m = g_mini;
    m.D = E.section[0] / s;
    m.Db = E.section[1] / s;
    m.hc = E.heights[0] / s;
    m.hf = E.heights[1] / s;
    m.hp = E.heights[2] / s;
    m.Hb = m.hc + m.hf + m.hp;
    // For kinds 301, 302 and 311 y0 is the top of the cylinder, with the body hanging below it.
    // For 401 and 402 it is the bottom of the body, which is drawn upwards.
    double y0 = y - (m.h - m.e);
    long kind = m.kind;

    if (kind == 301 || kind == 302 || kind == 401 || kind == 402) {
        dxf_line_center(x, y0 - m.Hb - 3, x, y0 + m.h + m.e + 3);
        column_top_marks(x, y0, 0);
    }
    if (kind == 301) column_outline(x, y0, 0);
    if (kind == 302) {
        // Kind 302 has no narrower column: the shaft keeps the cylinder diameter up to the top, so
        // these sides run on from the cylinder in one piece and the block below leaves them out.
        wide(x - m.D / 2, y0 - m.hc, x - m.D / 2, y0 + m.h);
        wide(x + m.D / 2, y0 - m.hc, x + m.D / 2, y0 + m.h);
        wide(x - m.D / 2, y0 + m.h, x + m.D / 2, y0 + m.h);
    }
    if (kind == 311) {
        // Passing Hb puts the leaning axis through x at the base bottom, while the cylinder and
        // base below stay upright about x.
        column_outline(x, y0, m.Hb);
        dxf_line_center(x, y0 - m.Hb - 3, x + m.k * (m.Hb + m.h + m.e), y0 + m.h + m.e + 3);
        column_top_marks(x, y0, m.Hb);
    }
    if (kind == 301 || kind == 302 || kind == 311) {
        if (kind != 302) {
            wide(x - m.D / 2, y0 - m.hc, x - m.D / 2, y0);
            wide(x + m.D / 2, y0 - m.hc, x + m.D / 2, y0);
        }
        wide(x - m.D / 2, y0, x + m.D / 2, y0);
        // yf is the top of the base plate. With hc = 20, hf = 4 and hp = 2 the frustum widens from
        // D at y0 - 20 to Db at y0 - 24, and the plate ends at y0 - 26.
        double yf = y0 - m.hc - m.hf;
        wide(x - m.Db / 2, yf, x - m.D / 2, y0 - m.hc);
        wide(x + m.Db / 2, yf, x + m.D / 2, y0 - m.hc);
        wide(x - m.D / 2, y0 - m.hc, x + m.D / 2, y0 - m.hc);
        wide(x - m.Db / 2, y0 - m.Hb, x - m.Db / 2, yf);
        wide(x + m.Db / 2, y0 - m.Hb, x + m.Db / 2, yf);
        wide(x - m.Db / 2, yf, x + m.Db / 2, yf);
        wide(x - m.Db / 2, y0 - m.Hb, x + m.Db / 2, y0 - m.Hb);
    } else if (kind == 401 || kind == 402) {
        double top = y0 + m.h, yg = y0 + m.h - m.e;
        wide(x - m.D / 2, top, x - m.D / 2, yg);
        wide(x + m.D / 2, top, x + m.D / 2, yg);
        wide(x - m.D / 2, top, x + m.D / 2, top);
        wide(x - m.D / 2, yg, x + m.D / 2, yg);
        // Below ground the sides slope outwards from D at ground level to Db at the bottom; above
        // ground the body is straight.
        wide(x - m.Db / 2, y0, x - m.D / 2, yg);
        wide(x + m.Db / 2, y0, x + m.D / 2, yg);
        wide(x - m.Db / 2, y0, x + m.Db / 2, y0);
    }
    // The diameter dimensions take their drawn sizes from the shared
    // scaled sizes, which nothing else sets on the overview.
    g_scaled.cylinder_dia = m.D;
    g_scaled.base_dia = m.Db;
    // Has to follow the two assignments above: the drawn widths come from g_scaled, while the
    // arguments carry the millimetre values for the texts.
    dim_column_diameters_below(x, y0 - m.Hb - 3, E.section[0], E.section[1]);
    view_overview_dug_dims(x, y0, s);
    // The wider kind 302 shaft needs the box moved out to the base edge; the others fit with a
    // third of the base diameter.
    view_overview_material_box(x + (kind == 302 ? m.Db / 2 : m.Db / 3), y);
    title(x, y0 - m.Hb, false);
}

void view_overview_dug_dims(double x, double y0, double s) {
    (void)s;
    const MiniSizes& m = g_mini;
    long kind = m.kind;
    // Full height from the base bottom to the column top, so yb + Dt is the level of the top.
    double Dt = m.h + m.Hb;
    double yb = y0 - m.Hb;
    double yg = yb + Dt - m.e;   // ground level
    // These kinds have one dimension row, split at ground level into exposure and buried depth,
    // and return before the rows for cylinder and frustum.
    if (kind == 401 || kind == 402) {
        double xd2 = x - m.Db / 2 - 32;
        double top = y0 + Dt;
        dxf_line(xd2, y0, xd2, top);
        dxf_line(xd2 + 10, y0, xd2 - 13, y0);
        dxf_line(xd2 + 10, top, xd2 - 13, top);
        dim_tick_backslash(xd2, y0);
        dim_tick_backslash(xd2, top);
        dim_tick_backslash(xd2, yg);
        dxf_line(xd2 - 13, yg, xd2 - 1, yg);
        // An exposure of up to 8 units is too short for its text, which then goes above the top
        // end; a longer one holds it near the middle. The small tolerance keeps an exposure of
        // exactly 8 in the first case despite rounding.
        if (m.e <= 8 + 1e-9)
            number_left(m.e_mm, xd2 - 1, top + 2, 90);
        else
            number_left(m.e_mm, xd2 - 1, top - m.e / 2 - 2, 90);
        sum_number(Dt - m.e, xd2 - 1, y0 + (Dt - m.e) / 2, 90);
        double xl = x - m.D / 2, xr = x + m.D / 2;
        wide(xl, yg, x - (m.Db / 2 + 3), yg);
        wide(xr, yg, x + (m.Db / 2 + 3), yg);
        ground_hatches(xl, xr, yg, 4, 5, hatch_count((m.Db - m.w) / 2));
        return;
    }
    double xd = x - m.Db / 2 - (kind == 302 ? 22 : 16);
    dxf_line(xd, yb, xd, yb + Dt);
    dxf_line(xd - 10, yb, xd - 10, yb + Dt);
    dim_mark_ext_right_two_rows(xd, yb);
    dim_mark_ext_right_two_rows(xd, yb + Dt);
    dxf_line(xd - 13, yg, xd - 1, yg);
    dim_tick_backslash(xd - 10, yg);
    dim_mark_ext_right(xd, yb + m.hp + m.hf);
    dim_mark_ext_right(xd, yb + m.hp);
    // For kind 302 the shaft passes y0 without a change of width, so no mark is set there and the
    // next text gives h + hc as one length.
    if (kind != 302) dim_mark_ext_right(xd, yb + m.hp + m.hf + m.hc);
    number_left(m.e_mm, xd - 11, yb + Dt + 2, 90);
    sum_number(Dt - m.e, xd - 11, yb + (Dt - m.e) / 2, 90);
    if (kind == 302) {
        sum_number(m.h + m.hc, xd - 1, yb + m.Hb + m.h / 2, 90);
    } else {
        number(m.h_mm, xd - 1, yb + m.Hb + m.h / 2, 90);
        // Converted back from sheet units, so it takes the same 0.01 as sum_number against
        // truncation.
        number(m.hc * m.s + 0.01, xd - 1, yb + m.hp + m.hf + m.hc / 2, 90);
    }
    number(g_overview_entry.heights[1], xd - 1, yb + m.hp + m.hf / 2, 90);
    // The plate height is written 5 units below the base bottom, not inside its own span.
    number(g_overview_entry.heights[2], xd - 1, yb - 5, 90);

    double xl, xr, reach;
    if (kind == 302) {
        xl = x - m.D / 2;
        xr = x + m.D / 2;
        reach = m.Db / 2 + 9;
    } else {
        // The column face at ground level, shifted by the lean over the height from the base
        // bottom up to the ground; upright kinds have k = 0 and keep x.
        double xc = x + m.k * (m.Hb + m.h - m.e);
        xl = xc - m.w / 2;
        xr = xc + m.w / 2;
        reach = m.Db / 2 + 3;
    }
    wide(xl, yg, x - reach, yg);
    wide(xr, yg, x + reach, yg);
    ground_hatches(xl, xr, yg, 4, 5, hatch_count((m.Db - m.w) / 2));
}

// ---- Rock direct-anchor view ----------------------------------------------------

void view_overview_rock_anchor(double x, double y, double s) {
    const OverviewEntry& E = g_overview_entry;
    // The title needs the scale that this stores in g_mini; the view's own lengths are the locals
    // below.
    common_sizes(s);
    double d = E.main[0] / s, H = E.main[1] / s, S = E.main[2] / s;
    // For this kind heights holds the half width of the cap, its rise above ground and its depth
    // below ground. R is measured from the axis, so the width dimension further down prints twice
    // the value.
    double R = E.heights[0] / s, c1 = E.heights[1] / s, c2 = E.heights[2] / s;

    // One pass per hole, at S / 2 to the left and right of the axis. The bolt runs from 2 units
    // above the cap top to 1 unit above the hole bottom, and the hole sides start at the cap
    // underside because the cap covers what lies above.
    for (int side = -1; side <= 1; side += 2) {
        double xb = x + side * S / 2;
        wide(xb, y + c1 + 2, xb, y - H + 1);
        wide(xb - d / 2, y - c2, xb - d / 2, y - H);
        wide(xb + d / 2, y - c2, xb + d / 2, y - H);
        wide(xb - d / 2, y - H, xb + d / 2, y - H);
    }
    dxf_line_center(x, y - H - 3, x, y + 3);
    wide(x - R, y + c1, x + R, y + c1);
    wide(x + R, y + c1, x + R, y - c2);
    wide(x + R, y - c2, x - R, y - c2);
    wide(x - R, y - c2, x - R, y + c1);
    wide(x - R, y, x - R - 20, y);
    wide(x + R, y, x + R + 20, y);
    for (int i = 0; i < 4; ++i) {
        sym_rock_hatch(x + R + 5 + 3 * i, y);
        sym_rock_hatch(x - R - 4 - 3 * i, y);
    }
    // These calls take the number to print in millimetres and the end points in sheet units, so
    // both forms of a length are needed.
    dim_horizontal_ext_down(2 * E.heights[0], x - R, y + 18, x + R, y + 18);
    dim_horizontal_ext_down(E.main[2], x - S / 2, y + 12, x + S / 2, y + 12);
    double yh = y - H - 12;
    dim_horizontal_ext_up_text_right(E.main[0], x + S / 2 - d / 2, yh, x + S / 2 + d / 2, yh);
    // The left hole's text stands left of it: the far end leads.
    dim_horizontal_ext_up_text_left(E.main[0], x - S / 2 + d / 2, yh, x - S / 2 - d / 2, yh);
    // Embedment and rise share one line, meeting at ground level y, with their texts pushed apart
    // below and above. The hole depth stands 10 units further out, so it does not run over them.
    dim_vertical_ext_right_text_below(E.heights[2], x - R - 25, y - c2, x - R - 25, y);
    dim_vertical_ext_right_text_above(E.heights[1], x - R - 25, y, x - R - 25, y + c1);
    dim_vertical_ext_right(E.main[1], x - R - 35, y, x - R - 35, y - H);
    // The box adds its own 10 units, so its frame starts at R + 23, just past the ground line that
    // ends at R + 20.
    view_overview_material_box(x + R + 13, y);
    title(x, y - H, true);
}
