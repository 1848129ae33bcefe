// Tower-leg and inserted-angle views: the details of the connection of the
// tower leg to the inserted angle steel of an inclined column, chosen by the
// connection form of the angle (InsertedAngleData.connection_form):
//   1, 3  anchoring rods and locating plate: the stub-angle details
//         (drawing/views/stub_angle.h);
//   2     leg plate with stiffeners: front and side views of the angle with
//         the stiffening plates and the anchoring angle, the two plates
//         and the section B-B.
// Views take (x, y, s): the view origin on the sheet and the scale
// denominator; they read the foundation description (g_foundation,
// g_inserted_angle, g_control_settings) and write through the DXF writer.
#pragma once

// Tower-leg details at (x, y), scale s, by connection form, sheet size and
// drawing kind.  Any other connection form draws nothing.
void view_tower_leg(double x, double y, double s);

// Connection form 2.  The front and side views lean with the front and
// side slopes of the angle; the plate and angle widths are drawn larger
// than the lengths (see tower_leg.cpp).
void view_leg_front(double x, double y, double s);
void view_leg_side(double x, double y, double s);
void view_stiffener_plates(double x, double y, double s);
void view_leg_section_bb(double x, double y, double s);
// Tag detail of the leg angles 1A and 1B (library view, not placed by any
// layout).
void view_leg_tag_detail(double x, double y);

// ---- Mirror routines -------------------------------------------------------
// Elements of the front and side views given in the coordinate u of one leg
// (u = 0 at cx - half).  With connection form 2 each is drawn once at
// cx - half + u; with any other form nothing is drawn.

void view_mirror_line(double u1, double y1, double u2, double y2, double cx, double half);
void view_mirror_line_dashed(double u1, double y1, double u2, double y2, double cx, double half);
void view_mirror_line_center(double u1, double y1, double u2, double y2, double cx, double half);
void view_mirror_wide_line(double u1, double y1, double u2, double y2, double w, double cx,
                           double half);
void view_mirror_tick_h(double u, double y, double cx, double half);   // 1 unit to the right
void view_mirror_tick_v(double u, double y, double cx, double half);   // 1 unit up
void view_mirror_bolt_hole(double u, double y, double cx, double half);
// Break line across a member of width w at (u, y).
void view_mirror_break_line(double u, double y, double w, double cx, double half);

// A bolt line seen edge-on on a leg leaning with the slope f:
// (x + 1.5, y - 1.5 sin(atan f))-(x - 1.5, y + 1.5 sin(atan f)).
void view_slope_tick(double x, double y, double f);
