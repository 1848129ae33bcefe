// Dimension groups that the plan, elevation and column-top views add to
// their outlines: the chain of plan widths under a stepped (or plain)
// foundation, the same chain left of it, the chain of elevation heights
// beside it, and the dimensions of the anchor-bolt square on a column-top
// plan.  They draw marks, lines and numbers only; the outline belongs to
// the calling view.
//
// Drawn sizes come from g_scaled, which the calling view fills before the
// call; the numbers printed are the real millimetres of g_foundation and
// g_anchor_bolt, truncated to whole numbers (height 3, width factor 0.8).
// The lean ring is drawn when TypeSettings.has_lean_layer is set and
// SetCadSettings.lean_margin_drawn is above 0.  A step count beyond the
// capacity of the step arrays (FRONT_MAX_STEPS) ends the program with a
// message, and so does a step count that is not a number.
#pragma once

// Horizontal chain under the outline centred on x; gap is the distance from
// y to the outline's lower edge.  Inner row at y - gap - 16 (- 19 with the
// lean ring), outer row 10 below.
void view_dim_step_plan_below(double x, double y, double gap);
// The same chain turned by 90 degrees, left of the outline centred on y,
// with the y-direction sizes.
void view_dim_step_plan_left(double x, double y, double gap);
// Vertical chain of the elevation heights left of an elevation whose step
// top is at y; s is the view's scale denominator.  Sets
// g_scaled.column_height and g_scaled.exposure.
void view_dim_step_elevation(double x, double y, double s);
// Half spacings and diagonal of the anchor-bolt square on a column-top plan
// centred on (x, y).  For drawing kinds 301, 302 and 401 it first sets
// element 0 of g_scaled.step_width and step_width_y for the plan layouts.
void view_dim_column_top(double x, double y);
// The same dimensions about (x + w/2, y - h/2), placed above and left; the
// third and fourth values are not read.
void view_dim_column_top_alt(double x, double y, double unused1, double unused2, double w,
                             double h);
