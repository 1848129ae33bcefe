// Anchor-bolt layout "地脚螺栓布置图" for bolts that stand on a circle: a
// diagram of fixed drawn size (bolt circle 40 across) whose numbers carry
// the real values: the bolts as dots with a radial line to each, the angle
// between neighbours in degrees, the start angle of the first bolt measured
// from the top, and an aligned dimension with the bolt-circle diameter.
// A bolt at angle a (degrees) lies at (x - R sin a, y + R cos a): 0 at the
// top, counter-clockwise.
#pragma once

// Centre (x, y); the dots are 10 / dot_scale across.  Reads
// g_anchor_bolt.bolt_count and bolt_spacing and
// g_control_settings.bolt_start_angle; leaves g_scaled.bolt_spacing at 40.
// A bolt count that is not a positive number ends the program with a
// message, before anything is drawn.
void view_bolt_layout(double x, double y, double dot_scale);
