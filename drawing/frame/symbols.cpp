// Drawing symbols and linear dimensions, drawn through the DXF writer.
#include "drawing/frame/symbols.h"

#include <cmath>
#include <cstring>
#include <string>

#include "design/common/constants.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/texts.h"
#include "platform/fmt.h"
#include "platform/plat.h"

namespace {

const char* const kCaption = "基础绘图程序";
const double k = kSymTick;

void dot(double x, double y, double d) { dxf_donut(x, y, 0, d); }

// Dimension value text: height 3, width factor 0.8, centred; n is the
// byte length of the text.
void value_text(double x, double y, double angle, const char* text) {
    dxf_text_centered_width(x, y, 3, angle, text, (double)std::strlen(text), 0.8);
}

// Whole-number text of an offset dimension (20-character buffer).
void whole_text(double v, char* buf, size_t size) { text_integer_digits(v, buf, size); }

// Inclined dimensions print positive values only.
void positive_text(double v, char* buf, size_t size) {
    text_integer(v);  // refuses a value that is not finite
    buf[0] = '\0';
    if (v > 0) text_integer_digits(v, buf, size);
}

}  // namespace

// ---- Dot patterns and outlines --------------------------------------------

void sym_dot_ring(double x, double y, double count, double start_angle, double ring_dia,
                  double d) {
    // The pitch of the dots divides by the count.
    if (!(count > 0) || !std::isfinite(count)) {
        std::string num = std::isfinite(count) ? fmt_string("%g", count) : "无效数值";
        std::string text = "圆周布点个数" + num + "不是正数，不能画布点!";
        plat_fatal(text.c_str(), kCaption);
    }
    double r = ring_dia / 2;
    for (long i = 0; i < count; i++) {
        double a = start_angle * TFD_PI / 180 + i * (360 / count) * TFD_PI / 180;
        dot(x - r * std::sin(a), y + r * std::cos(a), d);
    }
}

void sym_dots_rect4(double x, double y, double w, double h, double d) {
    dot(x - w / 2, y - h / 2, d);
    dot(x - w / 2, y + h / 2, d);
    dot(x + w / 2, y + h / 2, d);
    dot(x + w / 2, y - h / 2, d);
}

void sym_dots_rect8(double x, double y, double w, double h, double d) {
    dot(x, y - h / 2, d);
    dot(x - w / 2, y, d);
    dot(x, y + h / 2, d);
    dot(x + w / 2, y, d);
    sym_dots_rect4(x, y, w, h, d);
}

void sym_dots_diamond4(double x, double y, double w, double, double, double d) {
    double e = w * kSymDiamond / 2;
    dot(x + e, y, d);
    dot(x - e, y, d);
    dot(x, y + e, d);
    dot(x, y - e, d);
}

void sym_rectangle(double x, double y, double w, double h) {
    double l = x - w / 2, r = x + w / 2, b = y - h / 2, t = y + h / 2;
    dxf_line(l, b, r, b);
    dxf_line(r, b, r, t);
    dxf_line(r, t, l, t);
    dxf_line(l, t, l, b);
}

// ---- Weld marks -----------------------------------------------------------

void view_weld_quarter_ul(double x, double y, double s) {
    dxf_quarter_arc_cw(x - s / 2, y, x, y + s / 2, s);
}
void view_weld_quarter_ur(double x, double y, double s) {
    dxf_quarter_arc_cw(x, y + s / 2, x + s / 2, y, s);
}
void view_weld_quarter_lr(double x, double y, double s) {
    dxf_quarter_arc_cw(x + s / 2, y, x, y - s / 2, s);
}
void view_weld_quarter_ll(double x, double y, double s) {
    dxf_quarter_arc_cw(x, y - s / 2, x - s / 2, y, s);
}

// ---- Ticks and end marks --------------------------------------------------

void dim_tick_slash(double x, double y) { dxf_wide_line(x - k, y - k, x + k, y + k, kSymTickWidth); }

void dim_tick_backslash(double x, double y) {
    dxf_wide_line(x + k, y - k, x - k, y + k, kSymTickWidth);
}

void dim_mark_ext_up(double x, double y) {
    dxf_line(x, y - 3, x, y + 10);
    dim_tick_slash(x, y);
}

void dim_mark_ext_down(double x, double y) {
    dxf_line(x, y + 3, x, y - 6);
    dim_tick_slash(x, y);
}

void dim_mark_ext_right(double x, double y) {
    dxf_line(x - 3, y, x + 10, y);
    dim_tick_backslash(x, y);
}

void dim_mark_ext_left(double x, double y) {
    dxf_line(x + 3, y, x - 6, y);
    dim_tick_backslash(x, y);
}

void dim_mark_ext_up_long(double x, double y) {
    dxf_line(x, y - 3, x, y + 20);
    dim_tick_slash(x, y);
}

void dim_mark_ext_right_long(double x, double y) {
    dxf_line(x - 3, y, x + 20, y);
    dim_tick_backslash(x, y);
}

void dim_mark_ext_up_two_rows(double x, double y) {
    dxf_line(x, y + 10, x, y - 13);
    dim_tick_slash(x, y);
    dim_tick_slash(x, y - 10);
}

void dim_mark_ext_up_outer_row(double x, double y) {
    dxf_line(x, y + 10, x, y - 13);
    dim_tick_slash(x, y - 10);
}

void dim_mark_ext_down_two_rows(double x, double y) {
    dxf_line(x, y + 3, x, y - 20);
    dim_tick_slash(x, y);
    dim_tick_slash(x, y - 10);
}

void dim_mark_ext_right_two_rows(double x, double y) {
    dxf_line(x + 10, y, x - 13, y);
    dim_tick_backslash(x, y);
    dim_tick_backslash(x - 10, y);
}

void dim_mark_ext_right_outer_row(double x, double y) {
    dxf_line(x + 10, y, x - 13, y);
    dim_tick_backslash(x - 10, y);
}

void dim_mark_ext_left_two_rows(double x, double y) {
    dxf_line(x - 10, y, x + 13, y);
    dim_tick_backslash(x, y);
    dim_tick_backslash(x + 10, y);
}

void dim_mark_stroke(double x, double y) { dxf_line(x, y - 1, x, y + 1); }

void dim_mark_diagonal_se(double x, double y) {
    dxf_line(x - kSymChamfer3, y + kSymChamfer3, x - kSymChamfer3 + kSymChamfer10,
             y + kSymChamfer3 - kSymChamfer10);
    dim_mark_stroke(x, y);
}

void dim_mark_diagonal_sw(double x, double y) {
    dxf_line(x + kSymChamfer3, y + kSymChamfer3, x + kSymChamfer3 - kSymChamfer10,
             y + kSymChamfer3 - kSymChamfer10);
    dim_mark_stroke(x, y);
}

void dim_mark_diagonal_ne(double x, double y) {
    dxf_line(x - kSymChamfer3, y - kSymChamfer3, x - kSymChamfer3 + kSymChamfer10,
             y - kSymChamfer3 + kSymChamfer10);
    dim_mark_stroke(x, y);
}

// ---- Hatch marks ------------------------------------------------------------

void sym_aggregate_triangle(double x, double y) {
    dxf_line(x + 0.2, y - 0.6, x + 1.0, y + 0.6);
    dxf_line(x + 1.0, y + 0.6, x - 0.2, y + 0.4);
    dxf_line(x - 0.2, y + 0.4, x + 0.2, y - 0.6);
}

void sym_ground_hatch(double x, double y) {
    for (int i = 0; i < 3; i++) dxf_line(x - i, y, x - 3 - i, y - 3);
    dxf_line(x, y, x + 3, y - 3);
    dxf_line(x + 1, y, x + 4, y - 3);
    dxf_line(x, y - 1, x + 2, y - 3);
}

void sym_rock_hatch(double x, double y) {
    dxf_line(x, y, x - 3, y - 6);
    dxf_line(x + 1.5, y, x + 0.5, y - 2);
    dxf_line(x - 0.5, y - 4, x - 1.5, y - 6);
}

// ---- Item bubbles -----------------------------------------------------------

namespace {
void bubble(double cx, double cy, double tx, double ty, const char* label) {
    dxf_circle(cx, cy, 4);
    dxf_text_middle(tx, ty, 4, 0, label, 1);
}
}  // namespace

void sym_bubble_right(double x, double y, const char* label) { bubble(x + 4, y, x + 5, y, label); }
void sym_bubble_above(double x, double y, const char* label) {
    bubble(x, y + 4, x + 1, y + 4, label);
}
void sym_bubble_below(double x, double y, const char* label) {
    bubble(x, y - 4, x + 1, y - 4, label);
}
void sym_bubble_left(double x, double y, const char* label) { bubble(x - 4, y, x - 3, y, label); }

void sym_bubble_pair(double x, double y, const char* label1, const char* label2) {
    bubble(x + 4, y, x + 4, y, label1);
    bubble(x + 12, y, x + 12, y, label2);
}

// ---- Offset dimensions ------------------------------------------------------

void dim_offset_horizontal_above(double x, double y, double length, double offset, double v) {
    char text[kTextLongNumberSize];
    whole_text(v, text, sizeof text);
    double y0 = y + offset, y1 = y0 + 13;
    dxf_line(x, y0, x, y1);
    dxf_line(x + length, y0, x + length, y1);
    dim_tick_slash(x, y1 - 3);
    dim_tick_slash(x + length, y1 - 3);
    dxf_line(x, y1 - 3, x + length, y1 - 3);
    value_text(x + length / 2, y1 - 2, 0, text);
}

void dim_offset_horizontal_below(double x, double y, double length, double offset, double v) {
    char text[kTextLongNumberSize];
    whole_text(v, text, sizeof text);
    double y0 = y - offset, y1 = y0 - 13;
    dxf_line(x, y0, x, y1);
    dxf_line(x + length, y0, x + length, y1);
    dim_tick_slash(x, y1 + 3);
    dim_tick_slash(x + length, y1 + 3);
    dxf_line(x, y1 + 3, x + length, y1 + 3);
    value_text(x + length / 2, y1 + 4, 0, text);
}

void dim_offset_vertical_left(double x, double y, double offset, double length, double v) {
    char text[kTextLongNumberSize];
    whole_text(v, text, sizeof text);
    double x0 = x - offset, x1 = x0 - 13;
    dxf_line(x0, y, x1, y);
    dxf_line(x0, y + length, x1, y + length);
    dim_tick_backslash(x1 + 3, y);
    dim_tick_backslash(x1 + 3, y + length);
    dxf_line(x1 + 3, y, x1 + 3, y + length);
    value_text(x1 + 2, y + length / 2, 90, text);
}

void dim_offset_vertical_right(double x, double y, double offset, double length, double v) {
    char text[kTextLongNumberSize];
    whole_text(v, text, sizeof text);
    double x0 = x + offset, x1 = x0 + 13;
    dxf_line(x0, y, x1, y);
    dxf_line(x0, y + length, x1, y + length);
    dim_tick_backslash(x1 - 3, y);
    dim_tick_backslash(x1 - 3, y + length);
    dxf_line(x1 - 3, y, x1 - 3, y + length);
    value_text(x1 - 4, y + length / 2, 90, text);
}

// ---- Inclined dimensions ------------------------------------------------------

namespace {

// Across the member: extension lines 13 long from P against (sn, cs), the
// second one shifted by (w, -sn w); ticks tick_at from P.
void inclined_across(double x, double y, double w, double offset, double v, double f,
                     double tick_at) {
    char text[kTextLongNumberSize];
    positive_text(v, text, sizeof text);
    double t = std::atan(f), sn = std::sin(t), cs = std::cos(t);
    double px = x - sn * offset, py = y - cs * offset;
    double qx = px - 13 * sn, qy = py - 13 * cs;
    double dx = w, dy = -sn * w;
    dxf_line(px, py, qx, qy);
    dxf_line(px + dx, py + dy, qx + dx, qy + dy);
    double t1x = px - tick_at * sn, t1y = py - tick_at * cs;
    dim_tick_backslash(t1x, t1y);
    dim_tick_backslash(t1x + dx, t1y + dy);
    dxf_line(t1x, t1y, t1x + dx, t1y + dy);
    value_text(t1x + w / 2, t1y + sn * w / 2 + 1, f > 0 ? -5 : 5, text);
}

// Along the member: extension lines 13 long from P along (ex, ey), the
// second one shifted by (sn L, L); ticks 10 from P.
void inclined_along(double px, double py, double ex, double ey, double length, double v,
                    double sn, double cs, double t) {
    char text[kTextLongNumberSize];
    positive_text(v, text, sizeof text);
    double dx = sn * length, dy = length;
    dxf_line(px, py, px + 13 * ex, py + 13 * ey);
    dxf_line(px + dx, py + dy, px + dx + 13 * ex, py + dy + 13 * ey);
    double t1x = px + 10 * ex, t1y = py + 10 * ey;
    dim_tick_backslash(t1x, t1y);
    dim_tick_backslash(t1x + dx, t1y + dy);
    dxf_line(t1x, t1y, t1x + dx, t1y + dy);
    value_text(t1x + sn * length / 2 - 1, t1y + cs * length / 2, 90 - t * 180 / TFD_PI, text);
}

}  // namespace

void dim_inclined_across_near(double x, double y, double w, double offset, double v, double f) {
    inclined_across(x, y, w, offset, v, f, 3);
}

void dim_inclined_across(double x, double y, double w, double offset, double v, double f) {
    inclined_across(x, y, w, offset, v, f, 10);
}

void dim_inclined_along_left(double x, double y, double offset, double length, double v,
                             double f) {
    double t = std::atan(f), sn = std::sin(t), cs = std::cos(t);
    inclined_along(x - cs * offset, y + sn * offset, -cs, sn, length, v, sn, cs, t);
}

void dim_inclined_along_right(double x, double y, double offset, double length, double v,
                              double f) {
    double t = std::atan(f), sn = std::sin(t), cs = std::cos(t);
    inclined_along(x + cs * offset, y - sn * offset, cs, -sn, length, v, sn, cs, t);
}
