// Reinforcement view "配 筋 图" of the rock embedded (drawing kind 401) and
// rock high-column (402) programs: the column above the rock, the tapered
// socket below the rock surface, the anti-weathering ring (or the thick
// protective layer with the ring above it) with rock and aggregate
// hatching, its label and the 1:200 fall of its top, then by
// TypeSettings.leg_connection the anchor bolts in their protective cap with
// the column bars (402) or the bolt-cage stirrups (401), or the inserted
// angle leaning 8 degrees in the socket; dimensions, the section marks "A"
// and the title.  Only the right half of the reinforcement is drawn.
#pragma once

// Caption of the rock-column view messages.
#define VIEW_ROCK_COLUMN_CAPTION "基础绘图程序"

// The view with the column axis at x and the rock surface at y, scale
// denominator s.  Stores g_scaled.cylinder_dia, base_dia, cylinder_height,
// plate_height, exposure, bolt_spacing and protect_layer (sizes / s) first.
// Refused with a message (exit code 1): a scale that is not positive, a
// socket without depth, and for kind 402 with anchor bolts fewer than 3
// main bars or no stirrup space.
void view_rock_column(double x, double y, double s);

// Aggregate mark: six circles of radius 0.15 about (x, y).
void view_gravel_dots(double x, double y);
