// Stub-angle connection details of an inclined column whose inserted angle
// is held in the concrete by anchoring rods and a locating plate
// (InsertedAngleData.connection_form 1 or 3): the elevation of the stub
// angle with its connecting-bolt holes and lengths, its lower end with the
// anchoring rods through the bottom of the angle, the cross-section of the
// angle with the rods and the locating plate; and the small marks these
// details share.
//
// The elevation and the lower end are pictograms: the angle is always drawn
// 12.5 sheet units wide and tilted by g_view_constants.stub_tilt_deg; the
// real sizes appear only in their texts, and positions across the leg are
// scaled into the 12.5-unit width.  Views take (x, y, s): the view origin
// on the sheet and the scale denominator; they read the foundation
// description (g_inserted_angle, g_rebar, g_bom_refs, g_control_settings)
// and write through the DXF writer only.
#pragma once

// Constants of the drawing library.
struct ViewConstants {
    double stub_tilt_deg;   // tilt of the pictorial stub angle: 5 degrees
};
extern const ViewConstants g_view_constants;

// Caption of the stub-angle messages (the same in every program).
#define VIEW_STUB_CAPTION "板式斜柱基础绘图程序"

// End distance e and pitch p (mm) of the connecting bolts on the tower leg,
// by the row code (InsertedAngleData.link_bolt_rows truncated) and the bolt
// diameter (InsertedAngleData.link_bolt_dia truncated):
//   codes 1, 10 (one line per leg):      M20 e 30 p 60,  M24 e 40 p 80
//   codes 2, 20 (two staggered lines):   M20 e 30 p 100, M24 e 40 p 120
// any other code or diameter: e 0, p 0.
struct LinkBoltPitch {
    double end_distance;
    double pitch;
};
LinkBoltPitch view_link_bolt_pitch(double row_code, double bolt_dia);

// ---- Shared marks (layer "0") -------------------------------------------

// A hole seen edge-on in the other leg: (x+1.5, y-1.5 sa)-(x-1.5, y+1.5 sa).
void view_tilt_tick(double x, double y);
void view_bolt_mark(double x, double y);         // CIRCLE r 1
void view_bolt_mark_large(double x, double y);   // CIRCLE r 0.5 and r 1
// view_bolt_mark_large for connecting bolts of 24 mm and more, else
// view_bolt_mark.
void view_link_bolt_mark(double x, double y);
// Anchoring rod seen along the tilt: (x, y)-(x-5ca, y+5sa) and its cross
// bar (x-5ca-sa, y-ca+4sa)-(x-5ca+sa, y+ca+4sa).
void view_tilted_rod_mark(double x, double y);
// Triangle (x, y), (x+0.5, y-0.866), (x-0.5, y-0.866).
void view_aggregate_triangle(double x, double y);
// Foundation-top line 10 ca long (width 0.3) with four aggregate triangles
// and their grains below it, to the left or to the right of (x, y).
void view_concrete_mark_left(double x, double y);
void view_concrete_mark_right(double x, double y);
// The same standing up or hanging down (library marks, no view uses them).
void view_concrete_mark_up(double x, double y);
void view_concrete_mark_down(double x, double y);
// Post mark (x, y)-(x, y+5) and (x-1, y+5)-(x+1, y+5).
void view_post_mark(double x, double y);

// ---- Details ---------------------------------------------------------------

// Elevation of the upper part of the stub angle (top at y + 63): outline,
// connecting-bolt ticks, holes and centre lines, gauge, end-distance,
// bolt-group and length dimensions, item balloon, foundation-top line and
// the slope pyramid.  Row codes 2 and 20 read the gauge lines of D_Jg.txt
// first (view_read_angle_gauges).
void view_stub_angle(double x, double y, double s);
// Lower end of the stub angle with the anchoring angle and the anchoring
// rods.  Two rod rows whose outer rods lie 10 mm or less from the edge end
// the program ("底部锚栓两边距离太短，请您改用单排螺栓！"); a column slant
// length too short for the rods writes "(<32*boltm_n) 锚固螺栓排数太多\n"
// on standard output and the drawing goes on.
void view_stub_bolts_on_plate(double x, double y, double s);
// Cross-section B-B of the angle with its rods (s: 12 for legs above
// 160 mm, else 7).
void view_angle_section(double x, double y, double s);
// The two rods of one row in the section: through the top leg at x + p and
// through the side leg at y + b/s - p.
void view_angle_anchor_rods(double x, double y, double p, double s);
// Locating plate C-C, drawn at a fixed size (1:12); s is not read.
void view_locating_plate(double x, double y, double s);
