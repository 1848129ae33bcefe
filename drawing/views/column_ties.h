// Square column in section: main bars as solid dots along the four faces,
// the stirrup with rounded corners and its hook, and the inner ties that
// hold the intermediate bars.
//
// The drawn section size comes from g_scaled.column_width (W) and
// column_width_y (Wy), stored by the caller.  Bar centres lie 5.5 inside
// each face; the drawn bar pitch along a face is e = (W - 11)/(n - 1) with
// n = g_foundation.column_bars_per_side.  The ties reach out to
// qx = W/2 - 4 and qy = Wy/2 - 4 from the centre; every tie stroke is a
// width-1.0 polyline on layer "0".
#pragma once

// Caption of the column cross-section messages.
#define VIEW_TIES_CAPTION "基础绘图程序"

// Inner ties about the section centre (x, y).  Returns 1 when n is above 16
// (nothing drawn), else 0.  Bar counts the tie tables do not hold (n below
// 3, or not a whole number) draw no ties.
int view_tie_pattern_a(double x, double y);
// One diamond of inner ties about (x, y).  Returns 0; no ties for n below 3
// or not a whole number.
int view_tie_pattern_b(double x, double y);
// Complete section centred on (x, y) with balloons to the right; s sets the
// dot size 30/s.  Needs s > 0 and at least two bars on each face (n and
// column_bars_per_side_y); otherwise the program ends with a message.
void view_column_cross_section(double x, double y, double s);
