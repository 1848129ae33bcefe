// Annotation toolkit of the foundation views: linear dimensions with their
// end marks and value texts (single spans and chains, horizontal and
// vertical, text inside, beside or beyond the dimension line), diameter
// dimensions of round columns, arrowed and aligned dimensions, leaders that
// end in a text or a numbered balloon, the line-direction symbol and the
// view titles with their scale and the tension/compression tag.
//
// Every routine draws at once through the DXF writer (layer "0") and the end
// marks and bubbles of symbols.h, and keeps no state.  Coordinates and
// lengths are sheet units; the dimension VALUES are the foundation's own
// millimetres and are printed as integers: truncated toward zero, never
// rounded (1299.9 prints 1299, -0.5 prints 0).  Dimension texts are height
// 2.5 (diameter dimensions 3), width factor 0.8, centred on their point with
// the byte length of the text as character count.  Compound texts (prefix
// or diameter code plus digits) hold at most 29 bytes and are cut at a
// whole GBK character beyond that.  A value that is not finite ends the
// program with a message; nothing non-finite is written.
#pragma once

// ---- Linear dimensions without text ---------------------------------------
// The end mark at both points, then the dimension line from p1 to p2.

void dim_line_ext_up(double x1, double y1, double x2, double y2);
void dim_line_ext_left(double x1, double y1, double x2, double y2);
void dim_line_ext_down(double x1, double y1, double x2, double y2);
void dim_line_ext_right(double x1, double y1, double x2, double y2);

// ---- Horizontal dimensions (text angle 0, height 2.5) ---------------------
// xm = x1 + (x2 - x1) * 0.5.  Marks at both points, the dimension line
// from (x1, y1) to (x2, y2), any extra line, then the text.

// dim_mark_ext_up at both points; the value at (xm, y1 + 1.5).
void dim_horizontal_ext_up(double value, double x1, double y1, double x2, double y2);
// As dim_horizontal_ext_up, the text being the value with one decimal
// (text_format_decimal1, printed from g_format_buffer).
void dim_horizontal_ext_up_decimal(double value, double x1, double y1, double x2, double y2);
// dim_mark_ext_up_long at both points.
void dim_horizontal_ext_up_long(double value, double x1, double y1, double x2, double y2);
// x2 < x1: extra line (x2, y2)-(x2 - 3, y2), text at (x2 - 4, y1 + 1.5).
void dim_horizontal_ext_up_text_left(double value, double x1, double y1, double x2, double y2);
// x2 > x1: extra line (x2, y2)-(x2 + 3, y2), text at (x2 + 4, y1 + 1.5).
void dim_horizontal_ext_up_text_right(double value, double x1, double y1, double x2,
                                      double y2);
// Points (x1, y) and (x2, y); text "%%c " + value.  The prefix is not read.
void dim_horizontal_ext_up_diameter(const char* prefix, double value, double x1, double y,
                                    double x2);
// Two spans x1-xm and xm-x2 at y (the middle point is the LAST argument):
// marks at x1, x2, xm, the line x1-x2, value1 and value2 centred over their
// spans at y + 1.5.
void dim_horizontal_ext_up_chain2(double value1, double value2, double x1, double y, double x2,
                                  double xm);
// dim_mark_ext_down at both points; the value at (xm, y1 + 1.5).
void dim_horizontal_ext_down(double value, double x1, double y1, double x2, double y2);
// The dimension line starts 3 before x1; the value at (xm - 3, y1 + 1.0).
void dim_horizontal_ext_down_overrun(double value, double x1, double y1, double x2, double y2);
// Text "%%c " + value at (xm, y1 + 1.5).
void dim_horizontal_ext_down_diameter(double value, double x1, double y1, double x2, double y2);

// ---- Vertical dimensions (text angle 90, height 2.5) ----------------------
// ym = y1 + (y2 - y1) * 0.5.

// dim_mark_ext_left at both points; the value at (x1 - 2, ym).
void dim_vertical_ext_left(double value, double x1, double y1, double x2, double y2);
// Extra line (x1, y1)-(x1, y1 + 5); the value at (x1 - 1, y1 + 6).
void dim_vertical_ext_left_text_above(double value, double x1, double y1, double x2, double y2);
// Extra line (x2, y2)-(x2, y2 - 4); the value at (x1 - 1, y2 - 4).
void dim_vertical_ext_left_text_below(double value, double x1, double y1, double x2, double y2);
// The value at (x1 + 6, ym).
void dim_vertical_ext_left_text_right(double value, double x1, double y1, double x2, double y2);
// The value not centred: starting at (x1 - 2, y2 + 2).
void dim_vertical_ext_left_text_past_end(double value, double x1, double y1, double x2,
                                         double y2);
// Spans y1-ym and ym-y2 at x: marks at y1, y2, ym, the line y1-y2, the
// values centred on their spans at x - 2.
void dim_vertical_ext_left_chain2(double value1, double value2, double x, double y1, double ym,
                                  double y2);
// Three spans y1-y2, y2-y3, y3-y4 with short end spans (callers pass
// y2 = y1 + 2 and y3 = y4 - 2): marks at the four points, the line from
// (x, y1 - 2) to (x, y4 + 2), value1 at (x - 1.5, y1 - 2.5), value2 centred
// between y2 and y3 at x - 1.5, value3 at (x - 1.5, y3 + 4.5).
void dim_vertical_ext_left_chain3_outside(double value1, double value2, double value3, double x,
                                          double y1, double y2, double y3, double y4);
// Text prefix + value at (x1 - 1, ym).
void dim_vertical_ext_left_prefixed(const char* prefix, double value, double x1, double y1,
                                    double x2, double y2);
// dim_mark_ext_right at both points; the value at (x1 - 2, ym).
void dim_vertical_ext_right(double value, double x1, double y1, double x2, double y2);
// Extra line (x1, y1)-(x1, y1 - 3); the value at (x1 - 1, y1 - 3).
void dim_vertical_ext_right_text_below(double value, double x1, double y1, double x2, double y2);
// Extra line (x2, y2)-(x2, y2 + 3); the value at (x1 - 1, y2 + 3).
void dim_vertical_ext_right_text_above(double value, double x1, double y1, double x2, double y2);
void dim_vertical_ext_right_chain2(double value1, double value2, double x, double y1, double ym,
                                   double y2);
// Spans y1-ya, ya-yb, yb-y2 at x: marks at y1, ya, yb, y2.  The sixth
// argument is not read (callers pass x again).
void dim_vertical_ext_right_chain3(double value1, double value2, double value3, double x,
                                   double y1, double unused, double y2, double ya, double yb);
void dim_vertical_ext_right_prefixed(const char* prefix, double value, double x1, double y1,
                                     double x2, double y2);
// dim_mark_ext_right_long at both points.
void dim_vertical_ext_right_long_prefixed(const char* prefix, double value, double x1,
                                          double y1, double x2, double y2);

// ---- Diameter dimensions of a round column centred on (x, y) --------------
// D = g_scaled.cylinder_dia, Do = g_scaled.base_dia (stored by the column
// view before).  Texts height 3, centred: "%%C " + inner, "%%c " + outer.

void dim_column_diameter_left(double x, double y, double value);
void dim_column_diameters_left(double x, double y, double inner, double outer);
void dim_column_diameters_below(double x, double y, double inner, double outer);

// ---- Leaders and balloons ---------------------------------------------------
// A leader is the two lines (x1, y1)-(x2, y2) and (x2, y2)-(x3, y3) (the
// straight ones only the first).  Numbers in balloons are integers.

// Text height 3.5, plain writer, starting at (x2, y2 + 1).
void sym_leader_text_from_bend(const char* text, double x1, double y1, double x2, double y2,
                               double x3, double y3);
// Text starting at (x3, y2 + 1): a shoulder that runs to the left.
void sym_leader_text_from_end(const char* text, double x1, double y1, double x2, double y2,
                              double x3, double y3);
// Circle radius 4 centred (x3 + 4 cos a, y3 + 4 sin a), the text
// middle-aligned at the centre, height 3.5.
void sym_leader_bubble_angled(const char* text, double angle, double x1, double y1, double x2,
                              double y2, double x3, double y3);
void sym_leader_bubble_left(double value, double x1, double y1, double x2, double y2, double x3,
                            double y3);
// The common part-number marker.
void sym_leader_bubble_right(double value, double x1, double y1, double x2, double y2,
                             double x3, double y3);
void sym_leader_bubble_above(double value, double x1, double y1, double x2, double y2,
                             double x3, double y3);
void sym_leader_bubble_below(double value, double x1, double y1, double x2, double y2,
                             double x3, double y3);
void sym_leader_bubble_pair(double value1, double value2, double x1, double y1, double x2,
                            double y2, double x3, double y3);
void sym_leader_straight_bubble_left(double value, double x1, double y1, double x2, double y2);
void sym_leader_straight_bubble_right(double value, double x1, double y1, double x2, double y2);
// Riser (x1, y1)-(x1, y1 + 2), then to (x2, y2); sym_bubble_centered there.
void sym_leader_riser_bubble(double value, double x1, double y1, double x2, double y2);
// Line (x1, y1)-(x2 + 3, y2); sym_bubble_tiny at (x2, y2).
void sym_leader_tiny_bubble(double value, double x1, double y1, double x2, double y2);
// Circle radius 4 centred (x + 4, y); the text middle-aligned there, height 4.
void sym_bubble_centered(double x, double y, const char* text);
// Circle radius 1 centred (x + 4, y); the text middle-aligned there, height 1.
void sym_bubble_tiny(double x, double y, const char* text);

// ---- Arrows and special dimensions ---------------------------------------

// Tapered polyline from the tip (x, y), width 0, back along the angle a by
// L to the given width: L = 3 for widths of integer part 1 (4 for exactly
// 1.5), 5 for integer part 2, otherwise 2.
void sym_arrowhead(double x, double y, double width, double angle);
// Arrowheads (width 1) at p1 (angle a) and p2 (a + 180), the line p1-p2,
// then extension lines at both points: horizontal (x - 3 to x + 10) when
// the integer part of a is 90, otherwise vertical (y - 3 to y + 10).
void dim_arrowed(double x1, double y1, double x2, double y2, double angle);
// Dimension aligned with the angle a, offset s along u = (-sin a, cos a):
// extension lines p to p + s u, the dimension line at s - 3, a vertical
// stroke at each of its ends, and the value (text_number_centered, angle
// a) at p1 + (s - 2) u + (L / 2)(cos a, sin a), L = |p1 p2|.
void dim_aligned_points(double x1, double y1, double x2, double y2, double offset, double value,
                        double angle);
// Line-direction symbol at (x, y): two arrows 25 long opening by a (one
// straight double-headed arrow when a <= 0) and the four characters of the
// words "line direction" stacked at x - 8.
void sym_line_direction(double x, double y, double angle);

// ---- View titles -----------------------------------------------------------

// Title centred at (x, y - drop), height 8; underline (width 0.8) 20 each
// side when the title is not empty; when scale > 1 the tension or
// compression tag of g_foundation.load_kind (1, 2) at (x + 28, ty - 5) and
// "M 1 : " + scale centred at (x, ty - 11), height 5.
void text_view_title(double x, double y, double drop, double scale, const char* title);
// The same with an underline of the given half length.
void text_view_title_sized(double x, double y, double half_length, double drop, double scale,
                           const char* title);
