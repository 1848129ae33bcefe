// Stub-angle connection details, drawn through the DXF writer.
#include "drawing/views/stub_angle.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "design/common/constants.h"
#include "drawing/bom/bom.h"
#include "drawing/frame/annot.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/symbols.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "drawing/model/gauge.h"
#include "platform/plat.h"
#include "platform/tokens.h"

const ViewConstants g_view_constants = {5.0};

namespace {


double tilt_sin() { return std::sin(g_view_constants.stub_tilt_deg * 2 * TFD_PI / 360); }
double tilt_cos() { return std::cos(g_view_constants.stub_tilt_deg * 2 * TFD_PI / 360); }

// Divisors that the drawing data can make zero are refused before use.
double nonzero(double v, const char* what) {
    return bom_require_nonzero(v, g_drawing_paths.job_path.c_str(), what);
}

// k + "x" + q as integers.
TextDigits group_text(double k, double q) {
    TextDigits d = text_digits(k);
    if (text_append(d.text, sizeof d.text, "x"))
        text_append(d.text, sizeof d.text, text_digits(q).text);
    return d;
}

// A slope in percent with one decimal and "%".
TextDigits percent_text(double slope) {
    TextDigits d;
    text_format_decimal1(slope * 100);
    d.text[0] = '\0';
    if (text_append(d.text, sizeof d.text, g_format_buffer.text))
        text_append(d.text, sizeof d.text, "%");
    return d;
}

void text_centered_85(double x, double y, double h, const char* text) {
    dxf_text_centered(x, y, h, 85, text, (double)std::strlen(text));
}

int row_code() { return (int)text_integer(g_inserted_angle.link_bolt_rows); }
bool single_line_code(int c) { return c == 1 || c == 10; }
bool two_rod_rows() { return g_inserted_angle.anchor_rows > 1; }

// Grains of the concrete mark around a triangle point.
void grains(double x, double y) {
    view_aggregate_triangle(x, y);
    dxf_circle(x - 0.5, y + 0.5, 0.15);
    dxf_circle(x + 0.5, y + 0.5, 0.15);
    dxf_circle(x - 1, y - 1.5, 0.1);
    dxf_circle(x + 1, y - 1.5, 0.1);
}

void concrete_mark_side(double x, double y, double dir) {
    double ca = tilt_cos();
    dxf_wide_line(x, y, x + dir * 10 * ca, y, 0.3);
    grains(x + dir * 3, y - 1.8);
    grains(x + dir * 5, y - 2.8);
    grains(x + dir * 7, y - 1.7);
    grains(x + dir * 9, y - 2.7);
}

}  // namespace

LinkBoltPitch view_link_bolt_pitch(double row_code_value, double bolt_dia) {
    long code = text_integer(row_code_value);
    long d = text_integer(bolt_dia);
    LinkBoltPitch r = {0, 0};
    if (d != 20 && d != 24) return r;
    if (code == 1 || code == 10) {
        r.end_distance = d == 20 ? 30 : 40;
        r.pitch = d == 20 ? 60 : 80;
    } else if (code == 2 || code == 20) {
        r.end_distance = d == 20 ? 30 : 40;
        r.pitch = d == 20 ? 100 : 120;
    }
    return r;
}

// ---- Shared marks ------------------------------------------------------------

void view_tilt_tick(double x, double y) {
    double sa = tilt_sin();
    dxf_line(x + 1.5, y - 1.5 * sa, x - 1.5, y + 1.5 * sa);
}

void view_bolt_mark(double x, double y) { dxf_circle(x, y, 1); }

void view_bolt_mark_large(double x, double y) {
    dxf_circle(x, y, 0.5);
    dxf_circle(x, y, 1);
}

void view_link_bolt_mark(double x, double y) {
    if (g_inserted_angle.link_bolt_dia >= 24)
        view_bolt_mark_large(x, y);
    else
        view_bolt_mark(x, y);
}

void view_tilted_rod_mark(double x, double y) {
    double sa = tilt_sin(), ca = tilt_cos();
    dxf_line(x, y, x - 5 * ca, y + 5 * sa);
    dxf_line(x - 5 * ca - sa, y - ca + 4 * sa, x - 5 * ca + sa, y + ca + 4 * sa);
}

void view_aggregate_triangle(double x, double y) {
    dxf_line(x, y, x + 0.5, y - 0.866);
    dxf_line(x + 0.5, y - 0.866, x - 0.5, y - 0.866);
    dxf_line(x - 0.5, y - 0.866, x, y);
}

void view_concrete_mark_left(double x, double y) { concrete_mark_side(x, y, -1); }
void view_concrete_mark_right(double x, double y) { concrete_mark_side(x, y, 1); }

void view_concrete_mark_up(double x, double y) {
    dxf_wide_line(x, y, x, y + 10, 0.3);
    grains(x - 1.8, y + 3);
    grains(x - 2.8, y + 5);
    grains(x - 1.7, y + 7);
    grains(x - 2.7, y + 9);
}

void view_concrete_mark_down(double x, double y) {
    dxf_wide_line(x, y, x, y - 10, 0.3);
    grains(x - 1.8, y - 1);
    grains(x - 2.8, y - 3);
    grains(x - 1.7, y - 5);
    grains(x - 2.7, y - 7);
}

void view_post_mark(double x, double y) {
    dxf_line(x, y, x, y + 5);
    dxf_line(x - 1, y + 5, x + 1, y + 5);
}

// ---- Elevation of the stub angle ------------------------------------------

void view_stub_angle(double x, double y, double s) {
    const InsertedAngleData& ia = g_inserted_angle;
    double sa = tilt_sin(), ca = tilt_cos();
    nonzero(s, "塔腿详图比例");
    double b = nonzero(ia.leg_width, "插入角钢肢宽");
    double t_s = ia.thickness / s;
    int code = row_code();
    bool single = single_line_code(code);
    LinkBoltPitch lp = view_link_bolt_pitch(ia.link_bolt_rows, ia.link_bolt_dia);
    double e = lp.end_distance, p = lp.pitch;
    double e_s = e / s, p_s = p / s;
    double m = ia.link_bolts_per_row;

    // Gauge lines: the stored single line, or the two lines of the table.
    if (!single) view_read_angle_gauges(g_drawing_paths.install_dir, ia.leg_width, ia.anchor_dia);
    double g0 = ia.gauge_lines[0], g1 = ia.gauge_lines[1], g2 = ia.gauge_lines[2];
    double q0 = g0, q1 = g1;
    if (ia.leg_extra.code == 0) {
        q0 -= ia.leg_extra.b;
        q1 -= ia.leg_extra.b;
    }

    // Outline, 60 long along the tilted heel; the lower end is broken off.
    double y1 = y + 63;
    dxf_line(x, y1, x - 60 * sa, y1 - 60 * ca);
    dxf_line_dashed(x + t_s * ca, y1 - t_s * sa, x + t_s * ca - 60 * sa, y1 - t_s * sa - 60 * ca);
    dxf_line(x + 12.5 * ca, y1 - 12.5 * sa, x + 12.5 * ca - 60 * sa, y1 - 12.5 * sa - 60 * ca);
    dxf_line(x, y1, x + 12.5 * ca, y1 - 12.5 * sa);
    {
        double hx = x - 60 * sa, hy = y1 - 60 * ca;
        double px[6] = {hx - 3, hx + 5.25 * ca, hx + 6.25 * ca, hx + 6.25 * ca,
                        hx + 6.25 * ca + 1, hx + 15.5 * ca};
        double py[6] = {hy + 3 * sa, hy - 5.25 * sa, hy - 5.25 * sa + 1, hy - 5.25 * sa - 1,
                        hy - 5.25 * sa, hy - 15.5 * sa};
        for (int i = 0; i < 5; i++) dxf_line(px[i], py[i], px[i + 1], py[i + 1]);
    }

    // Connecting bolts: ticks of the holes in the other leg, then the holes.
    auto tick = [&](double a) { view_tilt_tick(x - a * sa, y1 - a); };
    auto hole_line = [&](double u, double a0, double bound) {
        double hx = x + u - a0 * sa;
        double hy = single ? y1 - a0 * ca - (g0 / s) * sa : y1 - a0 - (g0 / s) * sa;
        double step_y = single ? p_s : p_s * ca;
        for (int j = 0; j == 0 || j < bound; j++) {
            view_link_bolt_mark(hx, hy);
            hx -= p_s * sa;
            hy -= step_y;
        }
    };
    auto centre_line = [&](double u, double len) {
        dxf_line_center(x + u + 3 * sa, y1 + 3 * ca, x + u - len * sa, y1 - len * ca);
    };
    if (single) {
        double cnt = std::floor(m / 2);
        double u = 12.5 * q0 * ca / b;
        double tick0 = code == 1 ? e_s + p_s / 2 : e_s;
        double hole0 = code == 1 ? e_s : e_s + p_s / 2;
        for (int j = 0; j == 0 || j < cnt; j++) tick(tick0 + j * p_s);
        hole_line(u, hole0, cnt);
        double z = m < 4 ? 2 : cnt + 1;
        centre_line(u, z * p_s + e_s + p_s / 2 + 10);
    } else {
        for (int j = 0; j < m / 2; j++) tick(e_s + j * p_s / 2);
        double r = std::fmod(m, 4);
        double q4 = r == 0 ? m / 4 : m / 4 - 1;
        double x4 = r == 0 ? 0 : 1;
        double u1 = 12.5 * q1 * ca / b;
        double u2 = 12.5 * (q1 + (g2 - g1) * ca) / b;
        if (code == 2) {
            hole_line(u1, e_s + p_s / 2, q4);
            hole_line(u2, e_s, q4 + x4);
        } else {
            hole_line(u1, e_s, q4 + x4);
            hole_line(u2, e_s + p_s / 2, q4);
        }
        double len = (m / 2 - 1) * p_s / 2 + 2 * e_s + 3;
        centre_line(12.5 * q1 * ca / b, len);
        centre_line(12.5 * (q1 + g2 - g1) * ca / b, len);
    }

    // Gauge dimensions across the top.
    if (single) {
        dim_inclined_across_near(x + 24 * sa, y1 + 24, 12.5 * g0 * ca / b, 5, g0, 0.09);
    } else {
        double w1 = 12.5 * g1 * ca / b;
        dim_inclined_across_near(x + 24 * sa, y1 + 24, w1, 5, 0, 0.09);
        dim_inclined_across_near(x + 24 * sa + w1, y1 + 24 - (g1 / s) * sa,
                                 12.5 * (g2 - g1) * ca / b, 5, 0, 0.09);
        dxf_text(x - 5.1, y1 + 18 - (g1 / s) * sa, 3, -5, text_digits(g1).text);
        dxf_text(x + 9.9, y1 + 16.5 - (g1 / s) * sa, 3, -5, text_digits(g2 - g1).text);
    }
    // End distance and bolt group along the toe.
    dim_inclined_along_right(x + 10.4, y1 - e_s * ca - 10.4 * sa, 5, e_s * ca, 0, 0.09);
    dxf_text(x + 24, y1 - 1, 3, 85, text_digits(e).text);
    double G = single ? (m - 1) * p_s / 2 : (m / 2 - 1) * p_s / 2;
    dim_inclined_along_right(x + 10.4 - (e_s + G) * sa, y1 - 10.4 * sa - (e_s + G) * ca, 5,
                             G * ca, 0, 0.09);
    double k = single ? std::floor(m - 1) : std::floor(m / 2 - 1);
    double h = single ? m * p_s / 4 : G / 2;
    text_centered_85(x + 25 - (e_s + G) * sa, y1 - 10.4 * sa - e_s * ca - h * ca, 3,
                     group_text(k, std::floor(p / 2)).text);

    // Lengths: the whole angle, the part above the foundation top and the
    // part cast in.
    double L = ia.angle_length;
    int rows = (int)text_integer(ia.anchor_rows);
    if (ia.connection_form == 3 && (rows == 1 || rows == 2)) {
        // The bill's length of the angle cut to the rods, in whole
        // millimetres as its row shows it; 5 more above 15 thick.
        double d = ia.anchor_dia, kr = ia.anchor_count * (rows == 1 ? 0.5 : 0.25);
        double l1 = ia.extension + b + 8.0 * kr * d + 1.5 * d + 15.0;
        if (ia.thickness > 15.0) l1 += 5.0;
        L = (double)tok_trunc(l1);
    }
    dim_inclined_along_right(x + 13, y1 - 120, 5, 118, L, 0.09);
    dim_inclined_along_left(x - 15, y1 - 55 * ca + 0.9, 5, 55 * ca, ia.extension, 0.09);
    dim_inclined_along_left(x - 16 - 54 * sa, y1 - 120 * ca + 23 * sa + 0.9, 5, 65 * ca - 23 * sa,
                            L - ia.extension, 0.09);

    // Item balloon of the inserted angle.
    dxf_line(x, y1, x - 7, y1 - 3);
    dxf_line(x - 7, y1 - 3, x - 8.6, y1 - 18);
    sym_bubble_left(x - 4.6, y1 - 22, text_digits(g_bom_refs.inserted_angle).text);
    if (ia.leg_extra.code == 0) dxf_text(x - 9.6, y1 - 15, 3, 85, "一端铲背");

    // Foundation top.
    view_concrete_mark_left(x - 4.8, y1 - 55);
    view_concrete_mark_right(x + 7.7, y1 - 55);
    dxf_text(x - 19.5, y1 - 54, 3, 0, "基础顶面线");

    // Slope pyramid with the front and side slopes in percent.
    double ax = x - 40, ay = y1 - 40;
    dxf_line(ax, ay, x - 40, y1 - 55);
    dxf_line(ax, ay, x - 42, y1 - 55);
    dxf_line(ax, ay, x - 45, y1 - 53);
    dxf_line(x - 40, y1 - 55, x - 42, y1 - 55);
    dxf_line(x - 42, y1 - 55, x - 45, y1 - 53);
    dxf_text(x - 36.5, y1 - 52, 2.5, 90, percent_text(ia.front_slope).text);
    dxf_text(x - 46, y1 - 50, 2.5, 75, percent_text(ia.side_slope).text);
}

// ---- Lower end with the anchoring rods -------------------------------------

namespace {

void rod_hole(double x, double y) {
    if (g_inserted_angle.anchor_dia >= 24)
        view_bolt_mark_large(x, y);
    else
        view_bolt_mark(x, y);
}

// Fixed sheet positions of the two-row rods in the standard tower-leg
// placement of the A2 (sheet size 2) and A3 (3) sheets.
struct TwoRowPlaces {
    double rod[2], line1[2], line2[2], centre1[2], centre2[2];
};
bool two_row_places(int form, long sheet, TwoRowPlaces* out) {
    if (sheet == 2) {
        *out = {{270.471, 270.6503}, {274.7472, 270.2744}, {278.9141, 269.9291},
                {272.7135, 247.1287}, {276.8349, 246.3288}};
        if (form == 3) {
            out->rod[0] = 270.7196;
            out->rod[1] = 270.6288;
            out->centre2[0] = 276.8143;
            out->centre2[1] = 246.0686;
        }
        return true;
    }
    if (sheet == 3) {
        *out = {{225.7624, 155.6732}, {229.7235, 155.2575}, {233.903, 154.8339},
                {228.0957, 136.5541}, {232.2605, 136.203}};
        if (form == 3) {
            out->centre2[0] = 232.2677;
            out->centre2[1] = 136.1944;
        }
        return true;
    }
    return false;
}

}  // namespace

void view_stub_bolts_on_plate(double x, double y, double s) {
    const InsertedAngleData& ia = g_inserted_angle;
    double sa = tilt_sin(), ca = tilt_cos();
    nonzero(s, "塔腿详图比例");
    double b = nonzero(ia.leg_width, "插入角钢肢宽");
    double g = ia.gauge, d = ia.anchor_dia, n = ia.anchor_count;
    double b_s = b / s;
    int form = ia.connection_form;
    bool two_rows = two_rod_rows();
    // Two rows on a sheet without standard positions are drawn as one row.
    TwoRowPlaces places;
    bool placed = two_rows && two_row_places(form, g_control_settings.sheet_size, &places);

    // Drawn rod pitch.
    double w;
    if (n <= 4)
        w = 15;
    else if (n <= 8)
        w = 11;
    else if (n <= 12)
        w = 6;
    else if (n <= 16)
        w = 5;
    else if (n <= 21)
        w = 4;
    else
        w = (60 - b_s - 25) / (n / 2 - 1);
    double st = 0;
    if (form == 3) {
        double per_line = std::floor(two_rows ? n / 4 : n / 2);
        st = 42.5 / nonzero(per_line, "锚固螺栓每排根数");
    }

    // Angle outline; the upper end is broken off.
    dxf_line(x - 63 * sa, y, x - 123 * sa, y - 60 * ca + 60 * sa);
    dxf_line_dashed(x + ca - 63 * sa, y - sa, x + ca - 123 * sa, y - 60 * ca + 59 * sa);
    dxf_line(x + 12.5 * ca - 63 * sa, y - 12.5 * sa, x + 12.5 * ca - 123 * sa,
             y - 60 * ca + 47.5 * sa);
    dxf_line(x - 123 * sa, y - 60 * ca + 60 * sa, x + 12.5 * ca - 123 * sa,
             y - 60 * ca + 47.5 * sa);
    {
        double hx = x - 63 * sa;
        double px[6] = {hx - 3, hx + 5.25 * ca, hx + 6.25 * ca, hx + 6.25 * ca,
                        hx + 6.25 * ca + 1, hx + 15.5 * ca};
        double py[6] = {y + 3 * sa, y - 5.25 * sa, y - 5.25 * sa + 1, y - 5.25 * sa - 1,
                        y - 5.25 * sa, y - 15.5 * sa};
        for (int i = 0; i < 5; i++) dxf_line(px[i], py[i], px[i + 1], py[i + 1]);
    }
    // Lines across the angle: the bottom plate and the anchoring angle.
    {
        double px[3] = {x - 121 * sa, x - 109.5 * sa, x - 110.5 * sa};
        double py[3] = {y - 58 * ca + 60 * sa, y - 42.5 * ca, y - 43.5 * ca};
        for (int i = 0; i < 3; i++) dxf_line(px[i], py[i], px[i] + 12.5 * ca, py[i] - 12.5 * sa);
    }
    // Weld hatching.
    for (int i = 0; i < 6; i++) {
        double px = x - 123 * sa + 2 + 2 * i * ca, py = y - 58 * ca + 58 * sa - 2 * i * sa;
        dxf_line(px, py, px - sa, py - ca);
    }
    for (int i = 0; i < 6; i++) {
        double px = x + 2 * ca - 111.5 * sa + 2 * i * ca, py = y - 44.5 * ca - 2 * sa - 2 * i * sa;
        dxf_line(px, py, px + sa, py + ca);
    }
    // Outstanding leg of the anchoring angle on the heel side.
    {
        double px[6] = {x - 121 * sa,          x - ca - 123 * sa,
                        x - ca - 116.75 * sa,  x - 11.5 * ca - 116.75 * sa,
                        x - 12.5 * ca - 116.75 * sa, x - 112.5 * sa};
        double py[6] = {y - 58 * ca + 60 * sa, y - 57 * ca + 60 * sa,
                        y - 43.5 * ca,          y - 43.5 * ca + 10.5 * sa + 0.2,
                        y - 42.5 * ca + 13.625 * sa + 0.3, y - 42.5 * ca + 3.125 * sa - 0.1};
        for (int i = 0; i < 5; i++) dxf_line(px[i], py[i], px[i + 1], py[i + 1]);
        view_weld_quarter_ll(x - 122 * sa + 0.1, y - 57.5 * ca + 60 * sa, 1);
        view_weld_quarter_ul(x - 108.5 * sa + 0.1, y - 42.5 * ca, 1);
    }

    // Rods and their holes.
    if (!placed) {
        double cnt = std::floor(n / 2);
        double rx = x - 107.5 * sa, ry = y - 39.5 * ca;
        double hx = form == 3 ? x - 108 * sa + g * ca / s : x - 108 * sa + 12.5 * g * ca / b;
        double hy = y - 40 * ca;
        double rdx = form == 3 ? st * sa : w * sa, rdy = form == 3 ? st * ca : w * ca;
        double hdx = rdx, hdy = form == 3 ? st * ca : w;
        for (int j = 0; j == 0 || j < cnt; j++) view_tilted_rod_mark(rx + j * rdx, ry + j * rdy);
        for (int j = 0; j == 0 || j < cnt; j++) rod_hole(hx + j * hdx, hy + j * hdy);
        if (form == 3) {
            double cx = x - 123 * sa + b_s * ca / 3 + 1.4, cy = y - 63 * ca;
            dxf_line_center(cx, cy, cx + 60 * sa, cy + 60 * ca);
        } else {
            double cx = x - 123 * sa + 12.5 * (g - 4) * ca / b, cy = y - 65 * ca + 60 * sa;
            double len = (cnt + 1) * w + 12;
            dxf_line_center(cx, cy, cx + len * sa, cy + len * ca);
        }
    } else {
        double rdx = form == 3 ? st * sa : w * sa, rdy = form == 3 ? st * ca : w * ca;
        double hdx = form == 3 ? st * sa : (sa + 0.01) * w, hdy = form == 3 ? st * ca : w * ca;
        for (int j = 0; j < n / 4; j++)
            view_tilted_rod_mark(places.rod[0] + j * rdx, places.rod[1] + j * rdy);
        for (int j = 0; j < n / 4; j++)
            rod_hole(places.line1[0] + j * hdx, places.line1[1] + j * hdy);
        for (int j = 0; j < n / 4; j++)
            rod_hole(places.line2[0] + j * hdx, places.line2[1] + j * hdy);
        double rx, ry;
        if (form == 3) {
            rx = 60 * sa;
            ry = 60 * ca;
        } else {
            double lc = (n / 4) * w + 27;
            rx = lc * (sa + 0.005);
            ry = lc * ca;
        }
        dxf_line_center(places.centre1[0], places.centre1[1], places.centre1[0] + rx,
                        places.centre1[1] + ry);
        dxf_line_center(places.centre2[0], places.centre2[1], places.centre2[0] + rx,
                        places.centre2[1] + ry);
    }

    // Dimensions across the angle.
    if (!two_rows) {
        double w1 = 12.5 * g * ca / b;
        dim_inclined_across(x - 123 * sa - 0.1, y - 60 * ca + 4, w1, 5, g, 0.09);
        dim_inclined_across(x - 123 * sa - 0.1 + w1, y - 60 * ca + 4 - 12.5 * g * sa / b,
                            12.5 * (b - g) * ca / b, 5, b - g, 0.09);
        dim_inclined_across(x - 133 * sa - 0.1, y - 60 * ca - 6, 12.5 * ca, 5, b, 0.09);
    } else {
        double px = x - 123 * sa - 0.3, py = y - 60 * ca + 2;
        for (int i = 0; i < 3; i++) {
            double step = i * 4.1666666667;
            dim_inclined_across(px + step * ca, py - step * sa, 4.16, 5, i == 1 ? 4 * d : 0, 0.09);
        }
        dim_inclined_across(x - 133 * sa - 0.3, y - 60 * ca - 8, 12.5 * ca, 5, b, 0.09);
        if ((b - 4 * d) / 2 - d / 2 <= 10)
            plat_fatal("底部锚栓两边距离太短，请您改用单排螺栓！", VIEW_STUB_CAPTION);
        TextDigits edge = text_digits(std::floor((b - 4 * d) / 2));
        dxf_text(x - 133 * sa - 6, y - 60 * ca - 11, 2.5, -5, edge.text);
        dxf_text(x - 133 * sa + 12.5 * ca + 1, y - 60 * ca - 12.5 * sa - 12, 2.5, -5, edge.text);
    }

    // Dimensions along the right side: end, plate, angle and rod group.
    dim_inclined_along_right(x - 3 * sa, y - 60 * ca + 4.2, 5, 2, 0, 0.1);
    dim_inclined_along_right(x - sa, y - 58 * ca + 4.2, 5, 10.25 * ca, 0, 0.1);
    dim_inclined_along_right(x + 9.25 * sa, y - 47.75 * ca + 4.2, 5, 3 * ca, 0, 0.1);
    double G;
    if (form == 3)
        G = two_rows ? 48.5251 : 53.75 * ca;
    else
        G = two_rows ? (n / 4 - 1) * w * ca : (n / 2 - 1) * w * ca;
    dim_inclined_along_right(x + 12.25 * sa, y - 44.75 * ca + 4.2, 5, G, 0, 0.1);
    double xe = x + 12.25 * sa + G * sa;
    {
        double k = std::floor(two_rows ? n / 4 - 1 : n / 2 - 1) + (form == 3 ? 1 : 0);
        double ty = y - 60 * ca + 23.5 + (two_rows ? 0 : 4) + (form == 3 ? 2 : 0);
        text_centered_85(x - 3 * sa + 15.5, ty, 2.5, group_text(k, std::floor(8 * d)).text);
        bool a2 = g_control_settings.sheet_size == 2;
        double dx1 = xe + 19, dy1 = y - 60 * ca + 16;
        double bx = xe + (two_rows ? 12 : 11), by = y - 60 * ca + 10.25;
        if (form == 3) {
            dx1 = a2 ? 302 : 257;
            dy1 = a2 ? 266 : 151;
            bx = a2 ? 294.2426 : 249;
            by = a2 ? 259.7943 : 145;
        }
        text_centered_85(dx1, dy1, 2.5, text_digits(std::floor(1.5 * d)).text);
        text_centered_85(bx, by, 2.5, text_digits(std::floor(b)).text);
        dxf_text(bx - 1, y - 60 * ca - 2, 2.5, 85, s < 15 ? "15" : "20");
    }
    // The rods need 32 d of anchorage in the column.
    {
        double f = s < 15 ? 15 : 20;
        double used = (n / 2 - 1) * 6 * d + 1.5 * d + f + b;
        if (g_rebar.column_slant_length - used < 32 * d) {
            std::fputs("(<32*boltm_n) 锚固螺栓排数太多\n", stdout);
            std::fflush(stdout);
        }
    }

    // Balloons of the anchoring angle and the anchoring rods.
    {
        double ax = x - 123 * sa - 11, ay = y - 60 * ca + 120 * sa + 8.4;
        double bx = ax - 2, by = ay + 2 * sa;
        dxf_line(ax, ay, bx, by);
        sym_bubble_above(bx - 4, by - 4, text_digits(g_bom_refs.anchor_angle).text);
    }
    {
        double yr = y - 60 * ca + 20.5 + (form == 3 ? 0 : w);
        double x1 = x - 3 * sa - 13;
        double x2 = x1 - 10, y2 = yr + 10;
        double ex = x2 + 24 * sa, ey = y2 + 24 * ca;
        dxf_line(x1, yr, x2, y2);
        dxf_line(x2, y2, ex, ey);
        sym_bubble_above(ex, ey, text_digits(g_bom_refs.anchor_rod).text);
        double drop = form == 3 ? 6 : 0;
        TextDigits rod = text_digits(n);
        if (text_append(rod.text, sizeof rod.text, "M"))
            text_append(rod.text, sizeof rod.text, text_digits(d).text);
        text_centered_85(ex + 4, ey - 12 - drop, 3, rod.text);
        dxf_text_centered(ex - 2, ey - 10 - drop, 3, 85, "双面穿透塞焊", 7);
    }

    // Fillet welds of the bottom plate.
    TextDigits tt = text_digits(std::floor(ia.thickness));
    {
        double x1 = x - 123 * sa, y1 = y - 60 * ca + 60 * sa + 2;
        double x2 = x1 - 10, y2 = y1 - 10;
        double wx = x2 - 13 * sa, wy = y2 - 13 * ca;
        dxf_line(x1, y1, x2, y2);
        dxf_line(x2, y2, wx, wy);
        dxf_line(wx, wy + 3, wx - 2, wy + 6);
        dxf_line(wx - 2, wy + 6, wx, wy + 6);
        dxf_text(wx - 1, wy + 8, 3, 90, tt.text);
    }
    {
        double x1 = x - 123 * sa + 1, y1 = y - 47.5 * ca + 5.5;
        double x2 = x1 - 10, y2 = y1 + 3;
        double wx = x2 + 13 * sa, wy = y2 + 13 * ca;
        dxf_line(x1, y1, x2, y2);
        dxf_line(x2, y2, wx, wy);
        dxf_line(wx - 0.3, wy - 3, wx - 2.3, wy - 6);
        dxf_line(wx - 2.3, wy - 6, wx - 0.3, wy - 6);
        dxf_text(wx - 1.3, wy - 12, 3, 85, tt.text);
    }

    // Section marks C-C and B-B.
    {
        double bx = x - 110 * sa, by = y - 60 * ca;
        dxf_wide_line(bx - 11.3, by - 26.75, bx - 11.3 - 7.2 * sa, by - 26.75 - 7.2, 0.1);
        dxf_wide_line(bx - 5.3, by - 32.75 - 7.2 * sa, bx - 12.5, by - 32.75, 0.1);
        double cx = x - 102.8 * sa + 17.7, cy = by - 28.75;
        dxf_wide_line(cx, cy, cx - 7.2 * sa, cy - 7.2, 0.1);
        dxf_wide_line(bx + 11.7, by - 34.75, bx + 18.9, by - 34.75 - 7.2 * sa, 0.1);
        dxf_text_centered(bx - 8.3, by - 30.75, 3, -5, "C", 1);
        dxf_text_centered(bx + 14.7, by - 32.75, 3, -5, "C", 1);
    }
    dxf_line(x - 7, y - 2 - 8 * sa, x - 15, y - 2);
    dxf_line(x - 13, y, x - 13.2 - 8 * sa, y - 8);
    // Left of its stroke, clear of the top anchoring-rod mark.
    dxf_text_centered(x - 16.5, y - 7, 3, -5, "B", 1);
    dxf_line(x + 10.5, y - 5, x + 18.5, y - 5 - 8 * sa);
    dxf_line(x + 16.5, y - 3 - 8 * sa, x + 16.5 - 8 * sa, y - 11 - 8 * sa);
    dxf_text_centered(x + 13.5 - 8 * sa, y - 11, 3, -5, "B", 1);
}

// ---- Cross-section of the angle -------------------------------------------

void view_angle_anchor_rods(double x, double y, double p, double s) {
    nonzero(s, "角钢断面比例");
    double b_s = g_inserted_angle.leg_width / s, t_s = g_inserted_angle.thickness / s;
    // Through the top leg: shank up from the outer face, head below the
    // inner face.
    double rx = x + p, yo = y + b_s, yi = y + b_s - t_s;
    dxf_line(rx - 0.5, yo, rx - 0.5, yo + 8);
    dxf_line(rx - 0.5, yo + 8, rx + 0.5, yo + 8);
    dxf_line(rx + 0.5, yo + 8, rx + 0.5, yo);
    dxf_line(rx - 0.5, yi, rx - 0.5, yi - 1);
    dxf_line(rx + 0.5, yi, rx + 0.5, yi - 1);
    dxf_line(rx - 1.5, yi - 1, rx + 1.5, yi - 1);
    dxf_line(rx + 1.5, yi - 1, rx + 1.5, yi - 2);
    dxf_line(rx + 1.5, yi - 2, rx - 1.5, yi - 2);
    dxf_line(rx - 1.5, yi - 2, rx - 1.5, yi - 1);
    view_weld_quarter_ul(rx - 0.5, yo, 1);
    view_weld_quarter_ur(rx + 0.5, yo, 1);
    view_weld_quarter_ll(rx - 0.5, yi, 1);
    view_weld_quarter_lr(rx + 0.5, yi, 1);
    // Through the side leg: shank to the left of the outer face, head
    // inside the inner face.
    double ry = y + b_s - p, xo = x, xi = x + t_s;
    dxf_line(xo, ry + 0.5, xo - 8, ry + 0.5);
    dxf_line(xo - 8, ry + 0.5, xo - 8, ry - 0.5);
    dxf_line(xo - 8, ry - 0.5, xo, ry - 0.5);
    dxf_line(xi, ry + 0.5, xi + 1, ry + 0.5);
    dxf_line(xi, ry - 0.5, xi + 1, ry - 0.5);
    dxf_line(xi + 1, ry - 1.5, xi + 1, ry + 1.5);
    dxf_line(xi + 1, ry + 1.5, xi + 2, ry + 1.5);
    dxf_line(xi + 2, ry + 1.5, xi + 2, ry - 1.5);
    dxf_line(xi + 2, ry - 1.5, xi + 1, ry - 1.5);
    view_weld_quarter_ul(xo, ry + 0.5, 1);
    view_weld_quarter_ll(xo, ry - 0.5, 1);
    view_weld_quarter_ur(xi, ry + 0.5, 1);
    view_weld_quarter_lr(xi, ry - 0.5, 1);
}

void view_angle_section(double x, double y, double s) {
    const InsertedAngleData& ia = g_inserted_angle;
    nonzero(s, "角钢断面比例");
    double b_s = ia.leg_width / s, t_s = ia.thickness / s;
    dxf_line(x, y, x, y + b_s);
    dxf_line(x, y + b_s, x + b_s, y + b_s);
    dxf_line(x + b_s, y + b_s, x + b_s - t_s, y + b_s - t_s);
    dxf_line(x + t_s, y + t_s, x, y);
    dxf_line(x + t_s, y + t_s, x + t_s, y + b_s - t_s);
    dxf_line(x + t_s, y + b_s - t_s, x + b_s - t_s, y + b_s - t_s);
    bool two_rows = !(ia.anchor_rows <= 1);
    if (two_rows) {
        view_angle_anchor_rods(x, y, b_s / 4, s);
        view_angle_anchor_rods(x, y, 3 * b_s / 4, s);
    } else {
        view_angle_anchor_rods(x, y, b_s / 2, s);
    }
    // Rod projections beyond the faces.
    const char* out = ia.anchor_dia >= 24 ? "96" : "80";
    double vx = x + b_s + 12;
    dim_mark_ext_left(vx, y + b_s);
    dim_mark_ext_left(vx, y + b_s + 8);
    dxf_line(vx, y + b_s, vx, y + b_s + 8);
    dxf_text(x + b_s + 11, y + b_s + 2, 3, 90, out);
    dim_mark_ext_up(x - 8, y - 12);
    dim_mark_ext_up(x, y - 12);
    dxf_line(x - 8, y - 12, x, y - 12);
    dxf_text(x - 6, y - 11, 3, 0, out);
    // Fillet weld of the rods.
    double yw = two_rows ? y + 3 * b_s / 4 : y + b_s / 2;
    dxf_line(x, yw, x - 10, yw + 10);
    dxf_line(x - 10, yw + 10, x - 23, yw + 10);
    dxf_line(x - 20, yw + 10, x - 17, yw + 12);
    dxf_line(x - 17, yw + 12, x - 17, yw + 10);
    dxf_text(x - 15, yw + 11, 3, 0, "8");
    // Title B-B.
    dxf_line(x + 20, y - 15, x + 40, y - 15);
    dxf_line(x + 26, y - 12, x + 34, y - 12);
    dxf_text(x + 21, y - 14, 4, 0, "B");
    dxf_text(x + 36, y - 14, 4, 0, "B");
}

// ---- Locating plate -----------------------------------------------------------

void view_locating_plate(double x, double y, double) {
    const InsertedAngleData& ia = g_inserted_angle;
    const double r = 2.0833333333333335;      // 25 mm hole at 1:12
    const double a = 10.833333333333332;      // 130 mm at 1:12
    dxf_circle(x, y, r);
    dxf_line(x - 1, y, x + 1, y);
    dxf_line(x, y - 1, x, y + 1);
    // Outline: the two outer edges wide, the inner edges along the angle.
    dxf_wide_line(x - 10, y + 10, x + a, y + 10, 0.35);
    dxf_wide_line(x + a, y + 10, x + a, y - a, 0.35);
    dxf_line(x - 10, y + 10, x - 10, y - 8);
    dxf_line(x - 8, y - a, x + a, y - a);
    dxf_line(x - 9, y + 9.75, x - 9, y - 8);
    dxf_line(x - 8, y - 9.75, x + 9.75, y - 9.75);
    dxf_quarter_arc_cw(x - 10, y - 8, x - 8, y - a, 0);
    dxf_quarter_arc_cw(x - 9, y - 8, x - 8, y - 9.75, 0);
    dxf_quarter_arc_cw(x - 10, y + 10, x - 9, y + 9.75, 0);
    // Weld hatching along the two inner edges, at one spacing on both so
    // that the last stroke stays on the plate.
    const double hs = 0.8666666666666666;
    for (int i = 0; i < 11; i++) {
        double hy = y + 9.75 - i * 0.17 * 10;
        dxf_line(x - 9, hy, x - 9 + hs, hy - hs);
        double hx = x - 8 + i * 0.17 * 10;
        dxf_line(hx, y - 9.75, hx + hs, y - 9.75 + hs);
    }
    // Hole position.
    double g0 = ia.gauge_lines[0];
    double rest = 2 * (ia.gauge - ia.thickness) - g0 / 2;
    dim_horizontal_ext_down(g0 / 2, x - 10, y + 16, x, y + 16);
    dim_horizontal_ext_down(rest, x, y + 16, x + a, y + 16);
    dim_vertical_ext_right(g0 / 2, x - 16, y + 10, x - 16, y);
    dim_vertical_ext_right(rest, x - 16, y, x - 16, y - a);
    dxf_line(x + 4, y, x + 15, y);
    dxf_line(x - 4, y, x - 15, y);
    dxf_line(x, y + 4, x, y + 15);
    dxf_line(x, y - 4, x, y - 15);
    sym_leader_straight_bubble_right(g_bom_refs.locating_plate, x + 7, y + 2, x + 22, y + 3);
    dxf_line(x, y, x + 12, y - 12);
    dxf_line(x + 12, y - 12, x + 30, y - 12);
    dxf_text(x + 21, y - 16, 3, 0, "定位孔");
    const char* hole = "%%c17.5";
    if (ia.locating_hole_dia == 21.5) hole = "%%c21.5";
    if (ia.locating_hole_dia == 25.5) hole = "%%c25.5";
    dxf_text(x + 20, y - 10, 3, 0, hole);
    dxf_text(x + 30, y + 8, 3, 0, "-6");
    // Title C-C.
    dxf_wide_line(x - 10, y - 25, x + 10, y - 25, 0.35);
    dxf_line(x - 4, y - 22, x + 4, y - 22);
    dxf_text(x - 9, y - 24, 4, 0, "C");
    dxf_text(x + 6, y - 24, 4, 0, "C");
}
