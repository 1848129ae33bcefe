// Views of the rock direct-anchor program (drawing kind 403): the tower leg
// is anchored straight into rock by four anchor bolts grouted into drilled
// holes under a small concrete pad and a protective cap.
//
// - the section "剖面图": plan section through the pad with the four bolts
//   and the four bolts that fix the drilling rig; (x, y) is the centre;
// - the elevation detail of pad, cap, two bolts in their holes, concrete
//   and cap labels and every height; (x, y) is the cap top on the axis; its
//   horizontal sizes are drawn at twice the factor of the vertical ones;
// - the schematic elevation "立 面 图" of the bolts, a pictogram of fixed
//   drawn size (s is not used for its sizes).
//
// The section and the detail store their drawn sizes (real millimetres / s)
// in g_scaled before drawing: base_width / base_width_y the pad half side,
// bolt_spacing / bolt_spacing_y the bolt square, column_width the cap half
// width, column_height the cap height.  A scale denominator that is not a
// positive finite number ends the program with a message.
#pragma once

// Caption of the messages of these views.
#define VIEW_ROCK_ANCHOR_CAPTION "基础绘图程序"

// Section through the pad; (x, y) is the centre.
void view_rock_anchor_section(double x, double y, double s);
// Elevation detail of pad, cap, bolts and holes; (x, y) is the cap top on
// the axis.
void view_rock_anchor_concrete(double x, double y, double s);
// Schematic elevation of the bolts at fixed size.
void view_rock_anchor_elevation(double x, double y, double s);
// One bolt in its hole inside the detail; xb the bolt axis, y the cap top.
void view_rock_anchor_bolt_detail(double xb, double y, double s);
// Grout and gravel dots: n - 1 filled dots (diameter 0.4) stepping
// length / n to the right, every other one raised 0.3 ...
void view_rock_anchor_dots_h(double x, double y, double length, double n);
// ... or stepping downward, every other one moved 0.4 right.
void view_rock_anchor_dots_v(double x, double y, double length, double n);
// Head group of two rods, nut block and base plate of the schematic
// elevation; (xb, yb) is the top on the bolt axis.
void view_rock_anchor_bolt_pair(double xb, double yb, double s);
// One rod of the schematic elevation; (xr, yr) is its top.
void view_rock_anchor_rod(double xr, double yr, double s);
