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
