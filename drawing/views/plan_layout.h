// Plan layout of the four foundations of one tower ("平面布置图"): the
// footprints on the corners of a fixed 100-unit grid (row pitch 80, or 70
// on a tension/compression sheet), their centre lines, the opening
// dimensions A, B and the diagonal L (their values stand in the
// tower-height table), the line-direction symbol and the title.
//
// Two layouts: anchor-bolt columns (four legs seen from above with their
// bolt patterns) and inclined columns / inserted angle steel, whose column
// tops lean 308/s and 208/s towards the tower centre and which are
// dimensioned both at the foundation and at the column top.
//
// The grid does not scale; the footprints are the real sizes divided by the
// scale denominator s.  The views store the drawn sizes they use in
// g_scaled before drawing (column widths, cylinder diameter, bolt spacings,
// step widths, column-top offset); the values stay there after the call.
#pragma once

// Chooses the layout by ProgramTraits.bolted_column, the drawing kind and
// (rock programs) TypeSettings.leg_connection, and draws it centred on
// (x, y); direction is TowerHeightTable.draw_param.  Kinds without a plan
// layout draw nothing.
void view_plan_layout(double x, double y, double direction, double s);
// Anchor-bolt layout.
void view_plan_layout_four_leg(double x, double y, double direction, double s);
// Inclined-column / inserted-angle layout.
void view_plan_layout_two_leg(double x, double y, double direction, double s);
// Opening dimensions "A", "B", "L" of a w x h grid centred on (x, y),
// placed outside the footprints g_scaled.column_width x column_width_y.
void view_plan_layout_four_leg_dims(double x, double y, double w, double h);
// "A2", "B2", "L2" at the foundation level of the w x h grid and "A1",
// "B1", "L1" on the column-top grid (w - 2 x 308/s) x (h - 2 x 208/s).
void view_plan_layout_two_leg_dims(double x, double y, double w, double h, double s);
// The "线路方向" symbol at (x, y): a vertical arrow with a feathered tail
// when the angle is 0 (whole part), otherwise two arrows opening by the
// angle.  A tension or compression sheet always opens it by 70 degrees.
void view_line_direction(double x, double y, double angle);
// Its two halves, for a symbol that adds marks between them: the arrows
// (with the 70 degrees of a tension or compression sheet) and the four
// characters "线", "路", "方", "向" left of the line.
void view_line_direction_arrows(double x, double y, double angle);
void view_line_direction_text(double x, double y);
