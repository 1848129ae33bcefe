// Rock-column reinforcement view and its aggregate mark.
#include "drawing/views/rock_column.h"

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

// Run and rise of the 45-degree leaders of the ring and cap labels.
constexpr double kLeader = 7.072135785007073;
// Drawn height of the ring and of the gravel band.
constexpr double kRing = 2.08;
// Lean of the inserted angle in the socket: 8 degrees.
constexpr double kAngleLean = 0.1396263401595231;

struct Dot {
    double dx, dy, r;
};

// Aggregate circles of the ring band: offsets from the column edge on that
// side and from the rock surface.  Thick-layer rows carry pl terms and are
// built at drawing time.
const Dot kGravelLeft[10] = {{-3, 1.48, 0.1},   {-5, -0.52, 0.15}, {-9, 0.98, 0.15},
                             {-12, -1.52, 0.1}, {-13, 1.78, 0.15}, {-16, 0.28, 0.1},
                             {-19, 1.78, 0.1},  {-22, -0.22, 0.15}, {-25, -0.52, 0.1},
                             {-28, 1.48, 0.1}};
const Dot kGravelRight[10] = {{2.5, 1.22, 0.1},   {4.5, -0.78, 0.15}, {8.5, 0.72, 0.1},
                              {11.5, -1.78, 0.15}, {12.5, 1.52, 0.15}, {15.5, 0.02, 0.1},
                              {18.5, 1.52, 0.1},   {21.5, -0.48, 0.15}, {24.5, -0.78, 0.1},
                              {27.5, 1.22, 0.1}};

void circles(const Dot* dots, int count, double xe, double y) {
    for (int i = 0; i < count; i++) dxf_circle(xe + dots[i].dx, y + dots[i].dy, dots[i].r);
}

// Rock hatching: eight groups of two, the second 3 left of the first; the
// six inner groups at y_inner, the outermost two at y.
void rock_hatching(double x, double y, double D, double y_inner) {
    const double firsts[8] = {x - D / 2 - 2,  x - D / 2 - 12, x - D / 2 - 22, x - D / 2 - 33,
                              x + D / 2 + 7,  x + D / 2 + 18, x + D / 2 + 28, x + D / 2 + 37};
    for (int i = 0; i < 8; i++) {
        const double yy = (i == 3 || i == 7) ? y : y_inner;
        sym_rock_hatch(firsts[i], yy);
        sym_rock_hatch(firsts[i] - 3, yy);
    }
}

// Ring outline from the column edges at height yr, 30 outwards and back to y.
void ring_outline(double x, double y, double D, double yr) {
    dxf_line(x - D / 2, yr, x - D / 2 - 30, yr);
    dxf_line(x - D / 2 - 30, yr, x - D / 2 - 30, y);
    dxf_line(x + D / 2, yr, x + D / 2 + 30, yr);
    dxf_line(x + D / 2 + 30, yr, x + D / 2 + 30, y);
}

const char* ring_grade_text(double grade) {
    if (grade == 15) return "C15 混凝土";
    if (grade == 20) return "C20 混凝土";
    return "C10 混凝土";
}

const char* cap_grade_text(double grade) {
    if (grade == 15) return "C15保护帽";
    if (grade == 20) return "C20保护帽";
    return "C10保护帽";
}

const char* bar_mark() { return g_foundation.column_steel_kind == 235 ? "%%c" : "%%u%%c%%u"; }

// Cap dimensions and label.
void cap_dimensions(double x, double D, double yt, double hc, double wc) {
    const SetCadSettings& c = g_set_cad_settings;
    const bool automatic = c.cap_width < 100;
    dim_vertical_ext_right(automatic ? 250 : c.cap_height, x - D / 2 - 28, yt, x - D / 2 - 28,
                           yt + hc);
    dim_horizontal_ext_down(automatic ? 500 : c.cap_width, x - wc / 2, yt + hc + 13, x + wc / 2,
                            yt + hc + 13);
    const double x1 = x - wc / 2, y1 = yt + hc;
    const double x2 = x1 - kLeader, y2 = y1 + kLeader;
    dxf_line(x1, y1, x2, y2);
    dxf_line(x2, y2, x2 - 20, y2);
    dxf_text_width(x2 - 20 + 2, y2 + 2, 3, 0, cap_grade_text(c.cap_grade), 0.8);
}

// Inserted angle of width w along u = (sin, cos) between the stations a
// (upper) and b (lower) from the origin (ox, oy): the two sides, then the
// two ends.
void angle_outline(double ox, double oy, double a, double b, double w) {
    const double su = std::sin(kAngleLean), cu = std::cos(kAngleLean);
    const double vx = cu * w / 2, vy = -su * w / 2;
    const double ax = ox + a * su, ay = oy + a * cu;
    const double bx = ox + b * su, by = oy + b * cu;
    dxf_line(ax - vx, ay - vy, bx - vx, by - vy);
    dxf_line(ax + vx, ay + vy, bx + vx, by + vy);
    dxf_line(ax - vx, ay - vy, ax + vx, ay + vy);
    dxf_line(bx - vx, by - vy, bx + vx, by + vy);
}

void angle_axis(double ox, double oy, double a, double b) {
    const double su = std::sin(kAngleLean), cu = std::cos(kAngleLean);
    dxf_line_center(ox + a * su, oy + a * cu, ox + b * su, oy + b * cu);
}

}  // namespace

void view_gravel_dots(double x, double y) {
    dxf_circle(x + 0.4, y - 0.2, 0.15);
    dxf_circle(x + 1.2, y - 1, 0.15);
    dxf_circle(x + 0.4, y - 1.4, 0.15);
    dxf_circle(x + 0.6, y - 1, 0.15);
    dxf_circle(x + 1.8, y - 0.4, 0.15);
    dxf_circle(x + 1.6, y - 1, 0.15);
}

void view_rock_column(double x, double y, double s) {
    const FoundationGeometry& f = g_foundation;
    const TypeSettings& ts = g_type_settings;
    const AnchorBoltData& bolt = g_anchor_bolt;
    if (!(s > 0)) plat_fatal("配筋图的绘图比例必须大于0!", VIEW_ROCK_COLUMN_CAPTION);
    if (!(f.plate_height > 0)) plat_fatal("嵌固深度为0，不能绘制配筋图!", VIEW_ROCK_COLUMN_CAPTION);
    const int kind = f.drawing_kind;
    const bool high = kind == DRAWING_KIND_ROCK_HIGH_COLUMN;
    const int leg = ts.leg_connection;
    const double n = f.column_bars_per_side;
    const double m = g_rebar.stirrup_spaces;
    if (high && leg == 1) {
        if (!(n >= 3)) plat_fatal("主柱主筋根数少于3根，不能绘制配筋图!", VIEW_ROCK_COLUMN_CAPTION);
        if (!(m >= 1)) plat_fatal("主柱箍筋间隔数为0，不能绘制配筋图!", VIEW_ROCK_COLUMN_CAPTION);
    }

    ScaledSizes& sc = g_scaled;
    sc.cylinder_dia = f.cylinder_dia / s;
    sc.base_dia = f.base_dia / s;
    sc.cylinder_height = f.cylinder_height / s;
    sc.plate_height = f.plate_height / s;
    sc.exposure = f.exposure / s;
    sc.bolt_spacing = bolt.bolt_spacing / s;
    sc.protect_layer = f.protect_layer / s;
    const double D = sc.cylinder_dia, Bd = sc.base_dia, Hc = sc.cylinder_height;
    const double P = sc.plate_height, E = sc.exposure, bs = sc.bolt_spacing;
    const double pl = sc.protect_layer;
    const double hc = 250 / s, wc = 500 / s, w = g_inserted_angle.leg_width / s;
    const double yt = high ? y + E : y + Hc;
    const bool thin = (f.protect_layer >= 0 && f.protect_layer <= 50) ||
                      kind == DRAWING_KIND_ROCK_EMBEDDED;
    const bool gravel = ts.ring_gravel_height >= 50;
    const double yf = thin ? y : y - pl;

    // column
    if (high) {
        dxf_line_center(x, y - P - 3, x, y + E + hc + 3);
        dxf_line(x - D / 2, yf, x - D / 2, y + E);
        dxf_line(x + D / 2, yf, x + D / 2, y + E);
        dxf_line(x - D / 2, y + E, x + D / 2, y + E);
    } else {
        dxf_line_center(x, y - P - 3, x, y + Hc + hc + 3);
        sym_rectangle(x, y + Hc / 2, D, Hc);
    }

    // socket and ground stubs
    if (leg == 2) {
        dxf_line(x - D / 2 + 1, y, x - Bd / 2, y - P);
        dxf_line(x - Bd / 2, y - P, x + Bd / 2, y - P);
        dxf_line(x + Bd / 2, y - P, x + D / 2 - 1, y);
        dxf_wide_line(x - D / 2 + 1, y, x - D / 2 + 1 - 20, y, 0.3);
        dxf_wide_line(x + D / 2 - 1, y, x + D / 2 - 1 + 20, y, 0.3);
    } else {
        dxf_line(x - D / 2, yf, x - Bd / 2, y - P);
        dxf_line(x - Bd / 2, y - P, x + Bd / 2, y - P);
        dxf_line(x + Bd / 2, y - P, x + D / 2, yf);
        dxf_wide_line(x - D / 2 - 30, y, x - D / 2 - 40, y, 0.3);
        dxf_wide_line(x + D / 2 + 30, y, x + D / 2 + 40, y, 0.3);
    }

    // anti-weathering ring
    if (thin) {
        rock_hatching(x, y, D, gravel ? y - kRing : y);
        ring_outline(x, y, D, y + kRing);
        if (!gravel) {
            for (int k = 0; k <= 13; k++) {
                view_gravel_dots(x - D / 2 - 3 - 2 * k, y + kRing);
                view_gravel_dots(x + D / 2 + 1 + 2 * k, y + kRing);
            }
            dxf_wide_line(x - D / 2 - 30, y, x + D / 2 + 30, y, 0.3);
        } else {
            circles(kGravelLeft, 10, x - D / 2, y);
            const double t = std::tan((Bd - D) / (2 * P));
            dxf_line(x - D / 2 - 2 * t, y - kRing, x - D / 2 - 30, y - kRing);
            dxf_line(x - D / 2 - 30, y - kRing, x - D / 2 - 30, y);
            dxf_line(x + D / 2 + 2 * t, y - kRing, x + D / 2 + 30, y - kRing);
            dxf_line(x + D / 2 + 30, y - kRing, x + D / 2 + 30, y);
            circles(kGravelRight, 10, x + D / 2, y);
            // The band is thinner than its number: written below it, as
            // the ring height above.
            dim_vertical_ext_right_text_below(ts.ring_gravel_height, x - D / 2 - 50, y - kRing,
                                              x - D / 2 - 50, y);
        }
        // The high column sets no ring height: a layer of 0 is not
        // dimensioned.
        if (ts.ring_concrete_height != 0)
            dim_vertical_ext_right_text_above(ts.ring_concrete_height, x - D / 2 - 50, y,
                                              x - D / 2 - 50, y + kRing);
    } else {
        const double hr = ts.cap_rise / s;
        rock_hatching(x, y, D, y - pl);
        ring_outline(x, y, D, y + hr);
        const Dot left[10] = {{-1, 0, 0.1},         {-3, -0.5 * pl, 0.15}, {-7, 0.5, 0.15},
                              {-10, -0.9 * pl, 0.1}, {-15, -0.8 * pl, 0.15}, {-18, 0.9, 0.1},
                              {-21, 0.5, 0.15},      {-25, -0.3 * pl, 0.1},  {-28, 0.3, 0.1},
                              {-11, -0.1 * pl, 0.1}};
        const Dot right[10] = {{2.5, 3.3 - pl, 0.1},    {4.5, 3.3 - 1.5 * pl, 0.15},
                               {8.5, 0.5, 0.15},        {11.5, -0.9 * pl, 0.1},
                               {16.5, -0.8 * pl, 0.15}, {19.5, 0.9, 0.1},
                               {22.5, 0.5, 0.15},       {26.5, -0.3 * pl, 0.1},
                               {29.5, 0.3, 0.1},        {11, -0.1 * pl, 0.1}};
        circles(left, 10, x - D / 2, y);
        ring_outline(x, y, D, y - pl);
        circles(right, 10, x + D / 2, y);
        dim_vertical_ext_right_text_above(ts.cap_rise, x - D / 2 - 50, y, x - D / 2 - 50, y + hr);
        dim_vertical_ext_right_text_below(f.protect_layer, x - D / 2 - 50, y - pl, x - D / 2 - 50,
                                          y);
    }

    // outer extent and, for an inserted angle, the column diameter
    dim_horizontal_ext_down_diameter(2 * f.outer_extent, x - D / 2 - 30, y + E + 30, x + D / 2 + 30,
                                     y + E + 30);
    if (leg == 2)
        dim_horizontal_ext_down_diameter(f.cylinder_dia, x - D / 2, y + 25, x + D / 2, y + 25);

    // ring label
    {
        const double x1 = x + D / 2 + 18, y1 = y + 1;
        const double xl = x1 + kLeader, yl = y1 + kLeader;
        dxf_line(x1, y1, xl, yl);
        dxf_line(xl, yl, xl + 20, yl);
        dxf_text_width(xl + 2, yl + 1, 3, 0, ring_grade_text(ts.ring_grade), 0.8);
        dxf_text_width(xl + 3, yl - 5, 3, 0, "防风化层", 0.8);
    }

    // fall of the ring top
    dxf_line(x + D / 2 + 3, y + 3, x + D / 2 + 16, y + 3);
    dxf_tapered_line(x + D / 2 + 16, y + 3, x + D / 2 + 14, y + 3, 0, 0.5);
    dxf_text_width(x + D / 2 + 4, y + 4, 2.5, 0, "1:200 坡度", 0.8);

    if (leg == 1) {
        dxf_line_dashed(x - wc / 2, yt, x - wc / 2, yt + hc);
        dxf_line_dashed(x - wc / 2, yt + hc, x + wc / 2, yt + hc);
        dxf_line_dashed(x + wc / 2, yt + hc, x + wc / 2, yt);
        const double xl = x - bs / 2, xr = x + bs / 2;
        const bool bolts = ts.has_anchor_bolts == 1;
        if (bolts) {
            for (double xb : {xl, xr}) {
                dxf_wide_line(xb - 1.5, yt + hc / 2 - 1, xb + 1.5, yt + hc / 2 - 1, 0.6);
                dxf_wide_line(xb - 1.5, yt + 1.5, xb + 1.5, yt + 1.5, 0.6);
            }
            const double yb = high ? yt + hc / 2 - bolt.rod_length / s : y - P + 3;
            dxf_wide_line(xl, yt + hc / 2, xl, yt, 1.2);
            dxf_wide_line(xr, yt + hc / 2, xr, yb, 1.2);
            dxf_half_arc_ccw(xr, yb, xr + 3, yb, 1.2, 1.2);
            dxf_wide_line(xr + 3, yb, xr + 3, yb + 3, 1.2);
        }
        auto bolt_balloon = [&] {
            if (!bolts) return;
            const double yb = yt + hc / 2;
            sym_leader_bubble_right(g_bom_refs.anchor_bolts, xr, yb, xr + 10, yb + 10, x + 0.6 * Bd,
                                    yb + 10);
            text_pair_right_horizontal(bolt.bolt_count, "M", bolt.bolt_dia, x + 0.6 * Bd, yb + 10);
        };
        if (high) {
            bolt_balloon();
            cap_dimensions(x, D, yt, hc, wc);
            // main bars of the right half
            const double top = y + E - 2, foot = y - P + 1;
            const double q = (D - 4) / (n / 2 - 1);
            double xb = x + D / 2 - 2;
            dxf_wide_line(xb, top, xb, foot, 0.8);
            for (int i = 2; i <= n / 4; i++) {
                xb -= q;
                dxf_wide_line(xb, top, xb, foot, 0.8);
            }
            const long quarter = text_integer(n / 4);
            if (quarter % 2 > 0) dxf_wide_line(xb - q + 0.2, top, xb - q + 0.2, foot, 0.4);
            // stirrups
            const double p = ((f.column_height + f.exposure) / s - 6) / m - 0.15;
            for (long k = 0; k <= m; k++) dxf_line(x, y - P + 5 + k * p, x + D / 2 - 1.2, y - P + 5 + k * p);
            sym_leader_bubble_right(g_bom_refs.main_bars, x + D / 2 - 2, y + E - 5, x + D / 2 + 8,
                                    y + E + 5, x + 0.6 * Bd, y + E + 5);
            text_pair_centered(n, bar_mark(), f.column_bar_dia, x + 0.6 * Bd - 5, y + E + 6, 0);
            const double xs = x + D / 2 - 2 - (D - 4) / (n - 1), ys = y - P + 5 + 3 * p;
            sym_leader_bubble_right(g_bom_refs.round_stirrups, xs, ys, xs, ys + p / 2, x + 2 * D,
                                    ys + p / 2);
            text_triple_right(bom_column_stirrups(), "%%c", g_rebar.stirrup_dia, "@", g_rebar.stirrup_pitch,
                              x + 2 * D - 3, ys + p / 2 + 1, 0);
        } else {
            const double q = bolt.stirrup_spacing / s;
            double Y = y - P + 100 / s + 2;
            for (long k = 0; k < bolt.stirrup_count; k++) {
                dxf_line(x, Y, x + bs / 2 + 2, Y);
                dxf_line_dashed(x, Y - 1, x + bs / 2 + 2, Y - 1);
                Y = Y - 1 + q;
            }
            bolt_balloon();
            if (bolt.bolt_count == 4 || bolt.bolt_count == 8) {
                const double X = x + 0.6 * Bd + 18;
                const double Y7 = y - P + 100 / s + 2 + 3.5 * q;
                const double Y8 = Y7 - 1 - q;
                sym_leader_bubble_right(g_bom_refs.bolt_stirrup_b7, xr, Y7, xr, Y7 + q / 2, X,
                                        Y7 + q / 2);
                text_triple_right(bolt.stirrup_count, "%%c", bolt.stirrup_dia, "@",
                                  bolt.stirrup_spacing, X - 5, Y7 + q / 2 + 1, 0);
                sym_leader_bubble_right(g_bom_refs.bolt_stirrup_b8, xr, Y8, xr, Y8 - q / 2, X,
                                        Y8 - q / 2);
                text_triple_right(bolt.stirrup_count, "%%c", bolt.stirrup_dia, "@",
                                  bolt.stirrup_spacing, X - 4, Y8 - q / 2 + 1, 0);
            }
            cap_dimensions(x, D, yt, hc, wc);
        }
    } else if (leg == 2) {
        if (ts.angle_layout_mode == 1) {
            const double oy = y + Hc;
            angle_axis(x, oy, 15, -(P + Hc + 5));
            angle_outline(x, oy, 10, -(P + Hc - 2), w);
        } else if (ts.angle_layout_mode == 2) {
            const double oy = y - P / 2;
            angle_axis(x, oy, -(P / 2 + 10), P / 2 + 20);
            angle_outline(x, oy, P / 2 + 20, -(P / 2 - 2), w);
            const double run = (double)text_integer(0.5 * f.plate_height + f.cylinder_height);
            dim_horizontal_ext_down(run * g_inserted_angle.front_slope, x, y + 18,
                                    x + (P / 2 + Hc) * std::tan(kAngleLean), y + 18);
        }
    }

    // diameters below the socket
    if (leg == 2) {
        dim_horizontal_ext_up_diameter("%%c", f.cylinder_dia, x - D / 2 + 1, y - P - 13, x + D / 2 - 1);
        dim_horizontal_ext_up_diameter("%%c", f.base_dia, x - Bd / 2, y - P - 23, x + Bd / 2);
    } else {
        dim_horizontal_ext_up(f.cylinder_dia, x - D / 2 + 1, y - P - 13, x + D / 2 - 1, y - P - 13);
        dim_horizontal_ext_up_long(f.base_dia, x - Bd / 2, y - P - 23, x + Bd / 2, y - P - 23);
    }
    dim_vertical_ext_right_chain2(f.plate_height, f.cylinder_height, x - Bd / 2 - 50, y - P, y,
                                  y + E);

    // section marks
    if (leg != 2) {
        for (int k = 1; k >= -1; k -= 2) {
            const double xe = x + k * Bd / 2, ye = y - P / 4;
            dxf_wide_line(xe, ye, xe + 10 * k, ye, 0.5);
            dxf_wide_line(xe + 7 * k, ye + 3, xe + 7 * k, ye - 7, 0.5);
            dxf_text_centered_width(xe, ye - 8, 5, 0, "A", 1, 0.8);
        }
    }
    dim_vertical_ext_left_text_right(f.bottom_cover, x + Bd / 2 + 13, y - P, x + Bd / 2 + 13,
                                     y - P + 1);

    if (g_control_settings.sheet_size == 3) {
        text_view_title(x, y, P + 40, 0, "配 筋 图");
        text_scale_ratio(x + 30, y - P - 37, s);
    } else {
        text_view_title(x, y, P + 40, s, "配 筋 图");
    }
}
