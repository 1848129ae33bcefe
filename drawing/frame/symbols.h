// Drawing symbols and linear dimensions: anchor-bolt dot patterns,
// rectangles, weld marks, 45-degree dimension ticks and the extension-line
// marks that end a dimension, chamfer and hatch marks, item bubbles, and
// complete dimensions (offset ones, and ones along or across an inclined
// member) that place their own extension lines, ticks, dimension line and
// value text.
//
// Every function is stateless: it writes its entities through the DXF
// writer and returns nothing.  Coordinates and sizes are sheet units,
// angles degrees; every line is a dxf_line on layer "0".
#pragma once

// Half extent of the 45-degree tick: it runs from (x - k, y - k) to
// (x + k, y + k).
constexpr double kSymTick = 0.7072135785007072;
constexpr double kSymTickWidth = 0.2;
// Chamfer-mark offsets: 3k and 10k.
constexpr double kSymChamfer3 = 2.1216407355021216;
constexpr double kSymChamfer10 = 7.072135785007072;
constexpr double kSymDiamond = 1.414;

// ---- Dot patterns and outlines (dots: dxf_donut, inner 0, outer d) --------

// count dots on a circle of diameter ring_dia around (x, y); dot i (from 0)
// at a = start_angle + i * 360 / count degrees, at (x - R sin a, y + R cos a):
// angle 0 at the top, angles growing counter-clockwise.  A count that is not
// a positive number ends the program with a message.
void sym_dot_ring(double x, double y, double count, double start_angle, double ring_dia,
                  double d);
// Corners of a w x h rectangle centred on (x, y): lower left, upper left,
// upper right, lower right.
void sym_dots_rect4(double x, double y, double w, double h, double d);
// Edge midpoints (bottom, left, top, right), then the corners as above.
void sym_dots_rect8(double x, double y, double w, double h, double d);
// (x + e, y), (x - e, y), (x, y + e), (x, y - e) with e = w * 1.414 / 2;
// the two middle values are not read.
void sym_dots_diamond4(double x, double y, double w, double unused1, double unused2, double d);
// Outline of a w x h rectangle centred on (x, y): bottom, right, top, left.
void sym_rectangle(double x, double y, double w, double h);

// ---- Weld marks (dxf_quarter_arc_cw, width s) -----------------------------

void view_weld_quarter_ul(double x, double y, double s);  // (x - s/2, y) to (x, y + s/2)
void view_weld_quarter_ur(double x, double y, double s);  // (x, y + s/2) to (x + s/2, y)
void view_weld_quarter_lr(double x, double y, double s);  // (x + s/2, y) to (x, y - s/2)
void view_weld_quarter_ll(double x, double y, double s);  // (x, y - s/2) to (x - s/2, y)

// ---- Ticks and end marks ---------------------------------------------------
// An end mark is the extension line of a dimension plus a tick at the
// dimension point (x, y).

void dim_tick_slash(double x, double y);      // "/": width-0.2 polyline (x-k, y-k) to (x+k, y+k)
void dim_tick_backslash(double x, double y);  // "\": (x+k, y-k) to (x-k, y+k)
void dim_mark_ext_up(double x, double y);     // (x, y-3)-(x, y+10), "/" at (x, y)
void dim_mark_ext_down(double x, double y);   // (x, y+3)-(x, y-6), "/"
void dim_mark_ext_right(double x, double y);  // (x-3, y)-(x+10, y), "\"
void dim_mark_ext_left(double x, double y);   // (x+3, y)-(x-6, y), "\"
void dim_mark_ext_up_long(double x, double y);     // (x, y-3)-(x, y+20), "/"
void dim_mark_ext_right_long(double x, double y);  // (x-3, y)-(x+20, y), "\"
// Shared end of two stacked rows: (x, y+10)-(x, y-13), "/" at (x, y) and
// (x, y-10).
void dim_mark_ext_up_two_rows(double x, double y);
void dim_mark_ext_up_outer_row(double x, double y);    // same line, "/" at (x, y-10) only
void dim_mark_ext_down_two_rows(double x, double y);   // (x, y+3)-(x, y-20), "/" at y, y-10
void dim_mark_ext_right_two_rows(double x, double y);  // (x+10, y)-(x-13, y), "\" at x, x-10
void dim_mark_ext_right_outer_row(double x, double y); // same line, "\" at (x-10, y) only
void dim_mark_ext_left_two_rows(double x, double y);   // (x-10, y)-(x+13, y), "\" at x, x+10
void dim_mark_stroke(double x, double y);              // (x, y-1)-(x, y+1)
// Chamfer marks: a 10k diagonal starting 3k from the point, then a stroke.
void dim_mark_diagonal_se(double x, double y);  // from (x-3k, y+3k) by (+10k, -10k)
void dim_mark_diagonal_sw(double x, double y);  // from (x+3k, y+3k) by (-10k, -10k)
void dim_mark_diagonal_ne(double x, double y);  // from (x-3k, y-3k) by (+10k, +10k)

// ---- Hatch marks -------------------------------------------------------------

void sym_aggregate_triangle(double x, double y);  // concrete section hatch
void sym_ground_hatch(double x, double y);
void sym_rock_hatch(double x, double y);

// ---- Item bubbles: circle radius 4, label dxf_text_middle height 4, n 1 ------

void sym_bubble_right(double x, double y, const char* label);  // centre (x+4, y)
void sym_bubble_above(double x, double y, const char* label);  // centre (x, y+4)
void sym_bubble_below(double x, double y, const char* label);  // centre (x, y-4)
void sym_bubble_left(double x, double y, const char* label);   // centre (x-4, y)
// Circles centred (x+4, y) and (x+12, y), each label at its centre.
void sym_bubble_pair(double x, double y, const char* label1, const char* label2);

// ---- Offset dimensions ----------------------------------------------------
// Extension lines 13 long starting o away from the object, "/" or "\" ticks
// 3 from their outer ends, the dimension line between the ticks and v
// truncated to a whole number (height 3, width factor 0.8, centred).

void dim_offset_horizontal_above(double x, double y, double length, double offset, double v);
void dim_offset_horizontal_below(double x, double y, double length, double offset, double v);
void dim_offset_vertical_left(double x, double y, double offset, double length, double v);
void dim_offset_vertical_right(double x, double y, double offset, double length, double v);

// ---- Inclined dimensions ------------------------------------------------
// For a member leaning by the slope f (horizontal run per unit height):
// theta = atan f.  The text is v truncated to a whole number when v > 0,
// otherwise empty (height 3, width factor 0.8, centred).

void dim_inclined_across_near(double x, double y, double w, double offset, double v, double f);
void dim_inclined_across(double x, double y, double w, double offset, double v, double f);
void dim_inclined_along_left(double x, double y, double offset, double length, double v,
                             double f);
void dim_inclined_along_right(double x, double y, double offset, double length, double v,
                              double f);
