// Reinforcement drawing "配 筋 图" of the slab straight-column and slab
// inclined-column programs: the column with its bars, a section through
// the base plate with its two bar mats, the column top, the step
// dimensions, the title and, for an inclined column held by anchor bolts,
// the bolt along the column.
//
// (x, y) is the column axis at the top of the base, s the scale
// denominator.  Outlines of the base are 0.3 wide polylines, bars 0.8 wide
// polylines, bar sections solid dots of 0.8.  The driver stores the drawn
// sizes of the column, bolts, steps and base in g_scaled before any part is
// drawn; the base sections and the bolt detail read them.
#pragma once

// The whole view: scaled sizes, column elevation, base section (two-step or
// single-step), column top, step dimensions, title, inclined bolt detail.
// A step count beyond the step arrays, or one that is not a number, ends
// the program with a message.
void view_slab_rebar(double x, double y, double s);

// Base section of a slab with two steps (drawing kinds 201, 211): both
// steps, bottom line, lean layer, lower and upper mats with their chairs,
// step bars, cover dimensions and the item bubbles.
void view_slab_base_rebar_two_step(double x, double y, double s);

// Base section of a slab with any other step count (kinds 202, 212): the
// top step only, the mats, chairs, cover chain and bubbles.
void view_slab_base_rebar(double x, double y, double s);

// Anchor bolt along an inclined column: reference line at y, nut marks,
// bolt with its bend and hook, slope marks, projecting length, "火曲线"
// for a horizontal column top, and the bolt size and grade.
void view_slab_bolt_incline_detail(double x, double y, double s);

// Sketch of the erection bar that holds the upper mat, at fixed size (not
// to scale), with its leg lengths in millimetres and its title "<n>号钢筋".
// Shape 1 is a bar bent into a Z: upper leg from (x + 2a, y + c), a sloping
// middle through its hook at (x + 30, y) down to y - 20 - d and a lower leg
// of length a, with a, c, d = 20, 15, 10 (15, 10, 6 on the A3 sheet); the
// tension or compression foundation is named under the title.  Shape 2 is
// a frame of two legs, 15 by 20 from (x, y), shown welded and, at x + 40,
// tied.  Bar lines are 0.5 wide.  Any other shape, and a bill without an
// erection-bar item, draws nothing.
void view_slab_rebar_marks(double x, double y);
