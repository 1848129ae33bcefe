// Angle, rod and plate items of the bill of materials (inserted angle,
// anchoring angles, anchoring rods, positioning plate, stiffening plates)
// and the concrete volumes of every foundation body, of the lean-concrete
// layer and of the protective cap.
//
// Units: lengths mm, weights kg, volumes m3 of one foundation (mm3 x 1e-9;
// most bodies then get the 0.0005 m3 rounding allowance before they are
// printed with three decimals).  Weights of these items are not rounded.
#pragma once

// Working values of the short anchoring angle.  They start as copies of
// the inserted angle (bom_anchor_angle_from_inserted, called by the list
// builder before the angle items) and the angle items read them.
struct AnchorAngleWork {
    double leg_width;   // mm
    double thickness;   // mm
    double gauge;       // mm, gauge line of the anchoring angle
    double area;        // cm2
    double mass;        // kg per mm: area x 100 x 7.85e-6
};
extern AnchorAngleWork g_anchor_angle;

// g_anchor_angle := leg width, thickness, gauge and area of
// g_inserted_angle, mass from that area.
void bom_anchor_angle_from_inserted();

// Slope offset of the angle items (their second sketch dimension):
// (anchoring-angle leg width - anchoring-angle gauge) x front_slope.
double bom_angle_slope_offset();

// Grade number of the angle and plate steel: 235 for angle grades 2351 to
// 2353, 345 for 3451 to 3453, 390 otherwise (printed after "Q").
int bom_angle_grade_number(int angle_grade);

// Item calculators (N = foundation_count).  Each fills entry n, sets its
// reference to n and its present flag to 1.
//   j1  inserted angle: thickness, p, whole part of L1, N "根", L1 x angle
//       mass; connection form 3 with one or two rows of anchoring rods:
//       L1 = extension + leg + 8 h dr + 1.5 dr + 15 (+5 above 15 mm
//       thickness), h = rods x 0.5 (one row) or x 0.25 (two rows);
//       otherwise L1 = column_slant_length - cover - p + extension + 0.5,
//       which is also g_inserted_angle.angle_length.
//   j2  anchoring angle: form 2: whole part of leg_view_dims[2], p,
//       leg_view_dims[0], N; other forms: 0, p, leg width, 2 N; "根",
//       length x anchoring-angle mass.
//   j3  anchoring rod "M"dr: 6.8, p, 120 (M16, M20) or 135 (M24),
//       anchor_count x N "根", g_anchor_bolt.rod_weight.  Other diameters
//       have no rod size: "锚固螺杆直径M<d>没有规定尺寸(只有M16、M20、M24)!",
//       exit code 1.
//   DW  positioning plate: 2 (gauge - thickness), N "块", length^2 x 6 x
//       7.85e-6 (a 6 mm plate).
//   j4, j5  stiffening plates "Q235": whole part of stiffener_dims[0]
//       (j4) or [1] (j5), p, N "块", that dimension x [2] x [3] x 7.85e-6.
void bom_item_inserted_angle(int n);
void bom_item_anchor_angle(int n);
void bom_item_anchor_rod(int n);
void bom_item_locating_plate(int n);
void bom_item_stiffener_a(int n);
void bom_item_stiffener_b(int n);

// Concrete volumes of one foundation into g_concrete_volumes.
//   stepped            body: column + every step block; + allowance
//   stepped_inclined   body: steps + inclined column; + allowance
//   dug                body: square column, frustum, cylinder, base plate;
//                      + allowance
//   dug_shaped         body of the fully excavated foundation (round or
//                      square part above ground); no allowance
//   dug_inclined       body: inclined column, frustum, cylinder, plate;
//                      + allowance
//   rock               body and ring (rock direct anchor: grout of the
//                      anchor hole and the cap block); no allowance
//   lean               lean layer; + allowance
//   cap                protective cap; + allowance
void bom_volume_stepped();
void bom_volume_stepped_inclined();
void bom_volume_dug();
void bom_volume_dug_shaped();
void bom_volume_dug_inclined();
void bom_volume_rock();
void bom_volume_lean();
void bom_volume_cap();
