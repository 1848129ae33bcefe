// How the main bars are spread over a square column: two dimension rows,
// the outer one with the column width, the inner one with the cover plus
// half a bar at both ends and, between them, "<spaces>X<spacing>=<run>".
//
// (x, y) = centre of the column section; the calling view has stored
// g_scaled.column_width and column_width_y.  The inner marks stand 5.5
// units inside the outline whatever the scale.  With one bar per side or
// none there is no spacing to show: the middle text is left out.
#pragma once

// Below the column: inner row 13 below it, outer row 10 further.
void view_dim_rebar_spread_h(double x, double y);
// Left of the column, texts at 90 degrees.
void view_dim_rebar_spread_v(double x, double y);
