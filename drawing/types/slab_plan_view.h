// Plan layout "平面布置图" of the slab straight-column, slab inclined-column
// and stepped programs: the four legs of a tower on a fixed 100 x 80 (70 on
// a tension or compression sheet) rectangle, each with its column symbol,
// anchor bolts or inserted angle and load tag, the centre lines, the
// leg-spacing dimensions "A", "B", "L" ("A1", "B1", "L1" at the column tops
// of inclined columns), the line-direction symbol and the title.
//
// The layout is schematic: leg spacing and column symbol have fixed drawn
// sizes (column 8, bolt square 3, cylinder 10); only the bolt dots use the
// scale denominator s.  The driver stores these sizes and the step widths
// divided by s in g_scaled before drawing.
#pragma once

// Load tags of a leg (LoadKind).
enum { PLAN_LEG_TENSION = 1, PLAN_LEG_COMPRESSION = 2 };

// The whole layout centred on (x, y); angle is the line-direction angle
// (TowerHeightTable.draw_param), s the scale denominator.  A scale that is
// not positive, or a step count beyond the step arrays, ends the program
// with a message.
void view_plan_layout_slab(double x, double y, double angle, double s);

// One upright leg at (x, y): bolt dots (when the anchor-bolt item exists),
// the 8 x 8 column square and, on a tension or compression sheet, the tag
// "（拉）" or "（压）" of tag (PLAN_LEG_*).  The bolt ring starts at
// + ControlSettings.bolt_start_angle; the mirror form at its negative.
void view_plan_leg_bolts(double x, double y, int tag, double s);
void view_plan_leg_bolts_mirror(double x, double y, int tag, double s);

// One inclined leg at (x, y), letter 'A', 'B', 'C' or 'D': foot square, top
// square shifted by (+-2.5, +-2.0) towards the leg's corner with its centre
// lines and two outer sides, angle mark or bolt dots, three corner lines.
void view_plan_leg_inclined(double x, double y, char letter);

// "A", "B" and the diagonal "L" of the lx x ly leg rectangle centred on
// (x, y).  column_top nonzero gives "A1", "B1", "L1" placed 5 further out.
void view_plan_leg_dims(double x, double y, double lx, double ly, int column_top);

// Line-direction symbol at (x, y) with the vertical text "线路方向"; a
// tension or compression sheet always opens it by 70 degrees.
void view_plan_line_direction(double x, double y, double angle);
