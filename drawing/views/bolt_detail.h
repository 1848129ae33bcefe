// Anchor-bolt detail: one anchor bolt of the foundation at an enlarged
// scale.  The upper end in elevation with its square washer plate and two
// nuts; a separate nut (side view and plan) and washer plate (plan) with
// their dimensions; an optional scale label; and below the foundation top
// the embedded shank with its anchorage, in one of three forms:
//   - a nut welded to the bolt end (rock direct anchor, drawing kind 403),
//   - three welded U-shaped anchor bars with the section "B"-"B" (a large
//     bolt: diameter above 36, or ControlSettings.large_bolt_detail set),
//   - a 180-degree hook (every other bolt).
//
// Views take (x, y, s): the bolt axis at the level of the foundation top
// on the sheet and the scale denominator.  Lengths of g_anchor_bolt are
// divided by s; the bend radius of hooks and anchor bars is the unscaled
// bar (or bolt) diameter divided by 3, so it does not change with s.
// Balloons print the item numbers of g_bom_refs (drawing kind 501, the
// anchor-bolt sheet: fixed 1 bolt, 2 nut, 3 washer, 4 anchor bars).
// The group writes DXF entities only.
#pragma once

// Scratch values of the circle-and-chord helpers: the roots x1 (the larger,
// with the positive square root) and x2 and the matching y1 and y2.  They
// hold the last result and are overwritten by every call.
struct ViewChordScratch {
    double x1, x2, y1, y2;
};
extern ViewChordScratch g_view_chord;

// Elevation, then anchorage.
void view_bolt_detail(double x, double y, double s);
// Upper bolt end, separate nut and washer details, balloons, scale label.
void view_bolt_elevation(double x, double y, double s);
// Embedded shank with break marks and the anchorage form.
void view_bolt_anchorage(double x, double y, double s);
// Side view of one nut seen across its corners, bottom face at height y,
// centred on x.  A bolt whose nut and washer sizes cannot form this view
// (bolt diameter 0, or nut height plus washer thickness not above the bolt
// radius: a diameter missing from the bolt table) ends the program with a
// message naming the diameter.
void view_bolt_nut_side(double x, double y, double s);
// One concrete section mark hanging below (x, y).
void view_concrete_hatch_cluster(double x, double y);

// Roots of qa t^2 + qb t + qc = 0 into g_view_chord.x1, x2 when the
// discriminant is positive; otherwise the scratch values keep what they held.
void view_solve_quadratic(double qa, double qb, double qc);
// The two points where a line meets the circle of radius R about the
// origin, into g_view_chord: angle 0 or 360 the line y = offset, 90 or 270
// the line x = offset, any other angle the line through (offset, 0) with
// slope tan(angle).
void view_arc_point(double R, double angle, double offset);
// Section hatching of the circle of radius R about (cx, cy): 2n - 1
// parallel chords at the given angle, R/n apart.  n <= 0 draws nothing.
void view_line_to_arc(double cx, double cy, double R, double angle, double n);
