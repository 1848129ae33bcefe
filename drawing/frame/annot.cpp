// Annotation toolkit: dimensions assembled from the end marks of
// symbols.h, leaders and balloons, the line-direction symbol and the view
// titles.  Every routine writes at once and keeps no state.
#include "drawing/frame/annot.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

#include "design/common/constants.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/symbols.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"

namespace {

constexpr double kDimHeight = 2.5;      // linear dimension texts
constexpr double kDiameterHeight = 3;   // diameter dimensions of round columns
constexpr double kWidthFactor = 0.8;
constexpr double kLeaderHeight = 3.5;

double radians(double degrees) { return degrees * TFD_PI / 180; }

// A label built in the 30-character buffer: prefix, then the value's
// digits.  The digits are converted whole (a 32-bit value has at most 11
// characters); the label is cut at 29 bytes on a character boundary.
struct Label {
    char text[kTextBufferSize];
};

Label prefixed(const char* prefix, double value) {
    char digits[kTextLongNumberSize];
    text_integer_digits(value, digits, sizeof digits);
    // the whole text is cut once, so no digit follows a cut prefix
    std::string whole = std::string(prefix ? prefix : "") + digits;
    Label l;
    l.text[0] = '\0';
    text_append(l.text, sizeof l.text, whole.c_str());
    return l;
}

// Centred text, width factor 0.8, the byte length as character count.
void centred(double x, double y, double h, double a, const char* text) {
    dxf_text_centered_width(x, y, h, a, text, (double)std::strlen(text), kWidthFactor);
}

void horizontal_value(double value, double x, double y) {
    centred(x, y, kDimHeight, 0, text_digits(value).text);
}

void vertical_value(double value, double x, double y) {
    centred(x, y, kDimHeight, 90, text_digits(value).text);
}

double mid(double a, double b) { return a + (b - a) * 0.5; }

using Mark = void (*)(double, double);

// End marks at both points and the dimension line between them.
void marked_line(Mark mark, double x1, double y1, double x2, double y2) {
    mark(x1, y1);
    mark(x2, y2);
    dxf_line(x1, y1, x2, y2);
}

void leader(double x1, double y1, double x2, double y2, double x3, double y3) {
    dxf_line(x1, y1, x2, y2);
    dxf_line(x2, y2, x3, y3);
}

// Tapered arrowhead from the tip back to the point 5 along the shaft,
// 0 to 1.5 wide (line-direction symbol).
void shaft_head(double tip_x, double tip_y, double back_x, double back_y) {
    dxf_tapered_line(tip_x, tip_y, back_x, back_y, 0, 1.5);
}

void title(double x, double y, double half_length, double drop, double scale,
           const char* text) {
    const char* t = text ? text : "";
    double ty = y - drop;
    dxf_text_centered_width(x, ty, 8, 0, t, (double)std::strlen(t), kWidthFactor);
    if (t[0] != '\0') dxf_wide_line(x - half_length, ty - 3, x + half_length, ty - 3, 0.8);
    if (!(scale > 1)) return;
    const char* tag = nullptr;
    if (g_foundation.load_kind == 1) tag = "（拉）";
    if (g_foundation.load_kind == 2) tag = "（压）";
    if (tag) dxf_text_width(x + 28, ty - 5, 6, 0, tag, kWidthFactor);
    centred(x, ty - 11, 5, 0, prefixed("M 1 : ", scale).text);
}

}  // namespace

// ---- Linear dimensions without text ---------------------------------------

void dim_line_ext_up(double x1, double y1, double x2, double y2) {
    marked_line(dim_mark_ext_up, x1, y1, x2, y2);
}

void dim_line_ext_left(double x1, double y1, double x2, double y2) {
    marked_line(dim_mark_ext_left, x1, y1, x2, y2);
}

void dim_line_ext_down(double x1, double y1, double x2, double y2) {
    marked_line(dim_mark_ext_down, x1, y1, x2, y2);
}

void dim_line_ext_right(double x1, double y1, double x2, double y2) {
    marked_line(dim_mark_ext_right, x1, y1, x2, y2);
}

// ---- Horizontal dimensions --------------------------------------------------

void dim_horizontal_ext_up(double value, double x1, double y1, double x2, double y2) {
    marked_line(dim_mark_ext_up, x1, y1, x2, y2);
    horizontal_value(value, mid(x1, x2), y1 + 1.5);
}

void dim_horizontal_ext_up_decimal(double value, double x1, double y1, double x2, double y2) {
    marked_line(dim_mark_ext_up, x1, y1, x2, y2);
    text_format_decimal1(value);
    centred(mid(x1, x2), y1 + 1.5, kDimHeight, 0, g_format_buffer.text);
}

void dim_horizontal_ext_up_long(double value, double x1, double y1, double x2, double y2) {
    marked_line(dim_mark_ext_up_long, x1, y1, x2, y2);
    horizontal_value(value, mid(x1, x2), y1 + 1.5);
}

void dim_horizontal_ext_up_text_left(double value, double x1, double y1, double x2, double y2) {
    marked_line(dim_mark_ext_up, x1, y1, x2, y2);
    dxf_line(x2, y2, x2 - 3, y2);
    horizontal_value(value, x2 - 4, y1 + 1.5);
}

void dim_horizontal_ext_up_text_right(double value, double x1, double y1, double x2,
                                      double y2) {
    marked_line(dim_mark_ext_up, x1, y1, x2, y2);
    dxf_line(x2, y2, x2 + 3, y2);
    horizontal_value(value, x2 + 4, y1 + 1.5);
}

void dim_horizontal_ext_up_diameter(const char* /*prefix*/, double value, double x1, double y,
                                    double x2) {
    marked_line(dim_mark_ext_up, x1, y, x2, y);
    centred(mid(x1, x2), y + 1.5, kDimHeight, 0, prefixed("%%c ", value).text);
}

void dim_horizontal_ext_up_chain2(double value1, double value2, double x1, double y, double x2,
                                  double xm) {
    dim_mark_ext_up(x1, y);
    dim_mark_ext_up(x2, y);
    dim_mark_ext_up(xm, y);
    dxf_line(x1, y, x2, y);
    horizontal_value(value1, mid(x1, xm), y + 1.5);
    horizontal_value(value2, mid(xm, x2), y + 1.5);
}

void dim_horizontal_ext_down(double value, double x1, double y1, double x2, double y2) {
    marked_line(dim_mark_ext_down, x1, y1, x2, y2);
    horizontal_value(value, mid(x1, x2), y1 + 1.5);
}

void dim_horizontal_ext_down_overrun(double value, double x1, double y1, double x2, double y2) {
    dim_mark_ext_down(x1, y1);
    dim_mark_ext_down(x2, y2);
    dxf_line(x1 - 3, y1, x2, y2);
    horizontal_value(value, mid(x1, x2) - 3, y1 + 1.0);
}

void dim_horizontal_ext_down_diameter(double value, double x1, double y1, double x2,
                                      double y2) {
    marked_line(dim_mark_ext_down, x1, y1, x2, y2);
    centred(mid(x1, x2), y1 + 1.5, kDimHeight, 0, prefixed("%%c ", value).text);
}

// ---- Vertical dimensions ------------------------------------------------------

void dim_vertical_ext_left(double value, double x1, double y1, double x2, double y2) {
    marked_line(dim_mark_ext_left, x1, y1, x2, y2);
    vertical_value(value, x1 - 2, mid(y1, y2));
}

void dim_vertical_ext_left_text_above(double value, double x1, double y1, double x2,
                                      double y2) {
    marked_line(dim_mark_ext_left, x1, y1, x2, y2);
    dxf_line(x1, y1, x1, y1 + 5);
    vertical_value(value, x1 - 1, y1 + 6);
}

void dim_vertical_ext_left_text_below(double value, double x1, double y1, double x2,
                                      double y2) {
    marked_line(dim_mark_ext_left, x1, y1, x2, y2);
    dxf_line(x2, y2, x2, y2 - 4);
    vertical_value(value, x1 - 1, y2 - 4);
}

void dim_vertical_ext_left_text_right(double value, double x1, double y1, double x2,
                                      double y2) {
    marked_line(dim_mark_ext_left, x1, y1, x2, y2);
    vertical_value(value, x1 + 6, mid(y1, y2));
}

void dim_vertical_ext_left_text_past_end(double value, double x1, double y1, double x2,
                                         double y2) {
    marked_line(dim_mark_ext_left, x1, y1, x2, y2);
    dxf_text_width(x1 - 2, y2 + 2, kDimHeight, 90, text_digits(value).text, kWidthFactor);
}

void dim_vertical_ext_left_chain2(double value1, double value2, double x, double y1, double ym,
                                  double y2) {
    dim_mark_ext_left(x, y1);
    dim_mark_ext_left(x, y2);
    dim_mark_ext_left(x, ym);
    dxf_line(x, y1, x, y2);
    vertical_value(value1, x - 2, mid(y1, ym));
    vertical_value(value2, x - 2, mid(ym, y2));
}

void dim_vertical_ext_left_chain3_outside(double value1, double value2, double value3, double x,
                                          double y1, double y2, double y3, double y4) {
    dim_mark_ext_left(x, y1);
    dim_mark_ext_left(x, y2);
    dim_mark_ext_left(x, y3);
    dim_mark_ext_left(x, y4);
    dxf_line(x, y1 - 2, x, y4 + 2);
    vertical_value(value1, x - 1.5, y1 - 2.5);
    vertical_value(value2, x - 1.5, mid(y2, y3));
    vertical_value(value3, x - 1.5, y3 + 4.5);
}

void dim_vertical_ext_left_prefixed(const char* prefix, double value, double x1, double y1,
                                    double x2, double y2) {
    marked_line(dim_mark_ext_left, x1, y1, x2, y2);
    centred(x1 - 1, mid(y1, y2), kDimHeight, 90, prefixed(prefix, value).text);
}

void dim_vertical_ext_right(double value, double x1, double y1, double x2, double y2) {
    marked_line(dim_mark_ext_right, x1, y1, x2, y2);
    vertical_value(value, x1 - 2, mid(y1, y2));
}

void dim_vertical_ext_right_text_below(double value, double x1, double y1, double x2,
                                       double y2) {
    marked_line(dim_mark_ext_right, x1, y1, x2, y2);
    dxf_line(x1, y1, x1, y1 - 3);
    vertical_value(value, x1 - 1, y1 - 3);
}

void dim_vertical_ext_right_text_above(double value, double x1, double y1, double x2,
                                       double y2) {
    marked_line(dim_mark_ext_right, x1, y1, x2, y2);
    dxf_line(x2, y2, x2, y2 + 3);
    vertical_value(value, x1 - 1, y2 + 3);
}

void dim_vertical_ext_right_chain2(double value1, double value2, double x, double y1,
                                   double ym, double y2) {
    dim_mark_ext_right(x, y1);
    dim_mark_ext_right(x, y2);
    dim_mark_ext_right(x, ym);
    dxf_line(x, y1, x, y2);
    vertical_value(value1, x - 2, mid(y1, ym));
    vertical_value(value2, x - 2, mid(ym, y2));
}

void dim_vertical_ext_right_chain3(double value1, double value2, double value3, double x,
                                   double y1, double /*unused*/, double y2, double ya,
                                   double yb) {
    dim_mark_ext_right(x, y1);
    dim_mark_ext_right(x, ya);
    dim_mark_ext_right(x, yb);
    dim_mark_ext_right(x, y2);
    dxf_line(x, y1, x, y2);
    vertical_value(value1, x - 2, mid(y1, ya));
    vertical_value(value2, x - 2, mid(ya, yb));
    vertical_value(value3, x - 2, mid(yb, y2));
}

void dim_vertical_ext_right_prefixed(const char* prefix, double value, double x1, double y1,
                                     double x2, double y2) {
    marked_line(dim_mark_ext_right, x1, y1, x2, y2);
    centred(x1 - 1, mid(y1, y2), kDimHeight, 90, prefixed(prefix, value).text);
}

void dim_vertical_ext_right_long_prefixed(const char* prefix, double value, double x1,
                                          double y1, double x2, double y2) {
    marked_line(dim_mark_ext_right_long, x1, y1, x2, y2);
    centred(x1 - 1, mid(y1, y2), kDimHeight, 90, prefixed(prefix, value).text);
}

// ---- Diameter dimensions of a round column -----------------------------------

void dim_column_diameter_left(double x, double y, double value) {
    double r = g_scaled.cylinder_dia / 2;
    double xr = x - r - 13;
    dim_mark_ext_right(xr, y - r);
    dim_mark_ext_right(xr, y + r);
    dxf_line(xr, y - r, xr, y + r);
    centred(xr - 1, y, kDiameterHeight, 90, prefixed("%%C ", value).text);
}

void dim_column_diameters_left(double x, double y, double inner, double outer) {
    double r = g_scaled.cylinder_dia / 2;
    double ro = g_scaled.base_dia / 2;
    double xr = x - ro - 13;
    for (double sign : {-1.0, 1.0}) {
        dim_mark_ext_right_outer_row(xr, y + sign * ro);
        dim_mark_ext_right(xr, y + sign * r);
    }
    dxf_line(xr, y - r, xr, y + r);
    dxf_line(xr - 10, y - ro, xr - 10, y + ro);
    centred(xr - 11, y, kDiameterHeight, 90, prefixed("%%c ", outer).text);
    centred(xr - 1, y, kDiameterHeight, 90, prefixed("%%C ", inner).text);
}

void dim_column_diameters_below(double x, double y, double inner, double outer) {
    double r = g_scaled.cylinder_dia / 2;
    double ro = g_scaled.base_dia / 2;
    double yr = y - 13;
    for (double sign : {-1.0, 1.0}) {
        dim_mark_ext_up(x + sign * r, yr);
        dim_mark_ext_up_outer_row(x + sign * ro, yr);
    }
    dxf_line(x - r, yr, x + r, yr);
    dxf_line(x - ro, yr - 10, x + ro, yr - 10);
    centred(x, yr - 9, kDiameterHeight, 0, prefixed("%%c ", outer).text);
    centred(x, yr + 1, kDiameterHeight, 0, prefixed("%%C ", inner).text);
}

// ---- Leaders and balloons --------------------------------------------------------

void sym_leader_text_from_bend(const char* text, double x1, double y1, double x2, double y2,
                               double x3, double y3) {
    leader(x1, y1, x2, y2, x3, y3);
    dxf_text(x2, y2 + 1, kLeaderHeight, 0, text ? text : "");
}

void sym_leader_text_from_end(const char* text, double x1, double y1, double x2, double y2,
                              double x3, double y3) {
    leader(x1, y1, x2, y2, x3, y3);
    dxf_text(x3, y2 + 1, kLeaderHeight, 0, text ? text : "");
}

void sym_leader_bubble_angled(const char* text, double angle, double x1, double y1, double x2,
                              double y2, double x3, double y3) {
    leader(x1, y1, x2, y2, x3, y3);
    double a = radians(angle);
    double cx = x3 + 4 * std::cos(a);
    double cy = y3 + 4 * std::sin(a);
    dxf_circle(cx, cy, 4);
    dxf_text_middle(cx, cy, kLeaderHeight, 0, text ? text : "", 1);
}

void sym_leader_bubble_left(double value, double x1, double y1, double x2, double y2, double x3,
                            double y3) {
    leader(x1, y1, x2, y2, x3, y3);
    sym_bubble_left(x3, y3, text_digits(value).text);
}

void sym_leader_bubble_right(double value, double x1, double y1, double x2, double y2,
                             double x3, double y3) {
    leader(x1, y1, x2, y2, x3, y3);
    sym_bubble_right(x3, y3, text_digits(value).text);
}

void sym_leader_bubble_above(double value, double x1, double y1, double x2, double y2,
                             double x3, double y3) {
    leader(x1, y1, x2, y2, x3, y3);
    sym_bubble_above(x3, y3, text_digits(value).text);
}

void sym_leader_bubble_below(double value, double x1, double y1, double x2, double y2,
                             double x3, double y3) {
    leader(x1, y1, x2, y2, x3, y3);
    sym_bubble_below(x3, y3, text_digits(value).text);
}

void sym_leader_bubble_pair(double value1, double value2, double x1, double y1, double x2,
                            double y2, double x3, double y3) {
    leader(x1, y1, x2, y2, x3, y3);
    sym_bubble_pair(x3, y3, text_digits(value1).text, text_digits(value2).text);
}

void sym_leader_straight_bubble_left(double value, double x1, double y1, double x2, double y2) {
    dxf_line(x1, y1, x2, y2);
    sym_bubble_left(x2, y2, text_digits(value).text);
}

void sym_leader_straight_bubble_right(double value, double x1, double y1, double x2,
                                      double y2) {
    dxf_line(x1, y1, x2, y2);
    sym_bubble_right(x2, y2, text_digits(value).text);
}

void sym_leader_riser_bubble(double value, double x1, double y1, double x2, double y2) {
    dxf_line(x1, y1, x1, y1 + 2);
    dxf_line(x1, y1 + 2, x2, y2);
    sym_bubble_centered(x2, y2, text_digits(value).text);
}

void sym_leader_tiny_bubble(double value, double x1, double y1, double x2, double y2) {
    dxf_line(x1, y1, x2 + 3, y2);
    sym_bubble_tiny(x2, y2, text_digits(value).text);
}

void sym_bubble_centered(double x, double y, const char* text) {
    dxf_circle(x + 4, y, 4);
    dxf_text_middle(x + 4, y, 4, 0, text ? text : "", 1);
}

void sym_bubble_tiny(double x, double y, const char* text) {
    dxf_circle(x + 4, y, 1);
    dxf_text_middle(x + 4, y, 1, 0, text ? text : "", 1);
}

// ---- Arrows and special dimensions ---------------------------------------------

void sym_arrowhead(double x, double y, double width, double angle) {
    // head length by the integer part of the width
    double whole = std::trunc(width);
    double length = 2;
    if (whole == 1) length = (width == 1.5) ? 4 : 3;
    else if (whole == 2) length = 5;
    double a = radians(angle);
    dxf_tapered_line(x, y, x - length * std::cos(a), y - length * std::sin(a), 0, width);
}

void dim_arrowed(double x1, double y1, double x2, double y2, double angle) {
    sym_arrowhead(x1, y1, 1, angle);
    sym_arrowhead(x2, y2, 1, angle + 180);
    dxf_line(x1, y1, x2, y2);
    if (std::trunc(angle) == 90) {
        dxf_line(x1 - 3, y1, x1 + 10, y1);
        dxf_line(x2 - 3, y2, x2 + 10, y2);
    } else {
        dxf_line(x1, y1 - 3, x1, y1 + 10);
        dxf_line(x2, y2 - 3, x2, y2 + 10);
    }
}

void dim_aligned_points(double x1, double y1, double x2, double y2, double offset, double value,
                        double angle) {
    double a = radians(angle);
    double ux = -std::sin(a), uy = std::cos(a);
    double s = offset;
    dxf_line(x1, y1, x1 + s * ux, y1 + s * uy);
    dxf_line(x2, y2, x2 + s * ux, y2 + s * uy);
    double ax = x1 + (s - 3) * ux, ay = y1 + (s - 3) * uy;
    double bx = x2 + (s - 3) * ux, by = y2 + (s - 3) * uy;
    dxf_line(ax, ay, bx, by);
    dxf_line(ax, ay + 1, ax, ay - 1);
    dxf_line(bx, by + 1, bx, by - 1);
    double half = std::hypot(x2 - x1, y2 - y1) / 2;
    text_number_centered(value, angle, x1 + (s - 2) * ux + half * std::cos(a),
                         y1 + (s - 2) * uy + half * std::sin(a));
}

void sym_line_direction(double x, double y, double angle) {
    if (angle > 0) {
        double h = radians(angle / 2);
        double sn = std::sin(h), cs = std::cos(h);
        dxf_line(x, y, x + 25 * sn, y + 25 * cs);
        shaft_head(x + 25 * sn, y + 25 * cs, x + 20 * sn, y + 20 * cs);
        dxf_line(x, y, x + 25 * sn, y - 25 * cs);
        shaft_head(x + 25 * sn, y - 25 * cs, x + 20 * sn, y - 20 * cs);
    } else {
        dxf_line(x, y + 25, x, y - 25);
        shaft_head(x, y + 25, x, y + 20);
        shaft_head(x, y - 25, x, y - 20);
    }
    dxf_text_width(x - 8, y + 10, 5, 0, "线", kWidthFactor);
    dxf_text_width(x - 8, y + 2, 5, 0, "路", kWidthFactor);
    dxf_text_width(x - 8, y - 7, 5, 0, "方", kWidthFactor);
    dxf_text_width(x - 8, y - 15, 5, 0, "向", kWidthFactor);
}

// ---- View titles ------------------------------------------------------------------

void text_view_title(double x, double y, double drop, double scale, const char* text) {
    title(x, y, 20, drop, scale, text);
}

void text_view_title_sized(double x, double y, double half_length, double drop, double scale,
                           const char* text) {
    title(x, y, half_length, drop, scale, text);
}
