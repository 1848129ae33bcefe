// Mini views of the overview sheet: a small elevation of one foundation with
// its main dimensions, its title (name and scale) and its material box, all
// from the current g_overview_entry.  (x, y) is the column axis at ground
// level, s the scale denominator of the entry; the body is drawn downward,
// the exposed column upward.  Texts print the unscaled millimetre values.
#pragma once

// Kinds 101, 201, 202, 211, 212.
void view_overview_slab(double x, double y, double s);
// Kinds 301, 302, 311, 401, 402.
void view_overview_dug(double x, double y, double s);
// Kind 403.
void view_overview_rock_anchor(double x, double y, double s);

// Parts of the slab view, on the sizes of the last view_overview_slab call
// (y0 is the foot of the column).
void view_overview_slab_width_dims(double x, double y0);
void view_overview_slab_height_dims(double x, double y0);
// Height dimensions, ground line and hatch of a dug or rock-embedded view.
void view_overview_dug_dims(double x, double y0, double s);
// Steel and concrete box, upper left reference (x, y); stores the concrete
// total as the fifth concrete value of g_overview_entry.
void view_overview_material_box(double x, double y);
