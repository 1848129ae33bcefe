// Angle, rod and plate items and the concrete volumes of the foundation
// bodies, the lean layer and the protective cap.
#include "drawing/bom/items.h"

#include <cmath>
#include <string>

#include "design/common/constants.h"
#include "drawing/bom/bom.h"
#include "drawing/frame/frame.h"
#include "drawing/model/foundation.h"
#include "platform/fmt.h"
#include "platform/plat.h"
#include "platform/tokens.h"

AnchorAngleWork g_anchor_angle;

namespace {

double count_all(double per_foundation) {
    return per_foundation * g_foundation.foundation_count;
}

void put_grade(int n) {
    bom_spec_prefix_number("Q", bom_angle_grade_number(g_inserted_angle.angle_grade), n);
}

// Steps of a slab or stepped base as the drawing data gives them (step 1,
// next to the column, first), within the capacity of the description.
int step_total() {
    int k = 0;
    while (k < FRONT_MAX_STEPS && k < g_foundation.step_count) ++k;
    return k;
}

// Sum over the steps of the blocks (column + 2 x the projections up to
// this step) x step height, mm3.
double steps_mm3() {
    const FoundationGeometry& g = g_foundation;
    double sum_x = 0.0, sum_y = 0.0, v = 0.0;
    for (int i = 0; i < step_total(); ++i) {
        sum_x += g.step_width[i];
        sum_y += g.step_width_y[i];
        v += (g.column_width + 2.0 * sum_x) * (g.column_width_y + 2.0 * sum_y) * g.step_height[i];
    }
    return v;
}

// Inclined column: the section of a column leaning by both slopes.
double inclined_column_mm3() {
    const FoundationGeometry& g = g_foundation;
    const InsertedAngleData& a = g_inserted_angle;
    return (g.column_width * std::sqrt(1.0 + a.front_slope * a.front_slope)) *
           (g.column_width_y * std::sqrt(1.0 + a.side_slope * a.side_slope)) * g.column_height;
}

// Frustum (mean of the three areas), cylinder and base plate of an
// excavated body, mm3.
double dug_lower_mm3() {
    const FoundationGeometry& g = g_foundation;
    double dt = g.cylinder_dia, db = g.base_dia;
    return TFD_PI / 4.0 * (db * dt + dt * dt + db * db) * g.frustum_height / 3.0 +
           TFD_PI / 4.0 * (dt * dt * g.cylinder_height + g.plate_height * db * db);
}

}  // namespace

void bom_anchor_angle_from_inserted() {
    const InsertedAngleData& a = g_inserted_angle;
    g_anchor_angle.leg_width = a.leg_width;
    g_anchor_angle.thickness = a.thickness;
    g_anchor_angle.gauge = a.gauge;
    g_anchor_angle.area = a.area;
    g_anchor_angle.mass = bom_angle_mass(a.area);
}

double bom_angle_slope_offset() {
    return (g_anchor_angle.leg_width - g_anchor_angle.gauge) * g_inserted_angle.front_slope;
}

int bom_angle_grade_number(int angle_grade) {
    if (angle_grade >= 2351 && angle_grade <= 2353) return 235;
    if (angle_grade >= 3451 && angle_grade <= 3453) return 345;
    return 390;
}

void bom_item_inserted_angle(int n) {
    InsertedAngleData& a = g_inserted_angle;
    double p = bom_angle_slope_offset();
    double l1;
    if (a.connection_form == 3 && (a.anchor_rows == 1.0 || a.anchor_rows == 2.0)) {
        double h = a.anchor_count * (a.anchor_rows == 1.0 ? 0.5 : 0.25);
        l1 = a.extension + a.leg_width + 8.0 * h * a.anchor_dia + 1.5 * a.anchor_dia + 15.0;
        if (a.thickness > 15.0) l1 += 5.0;
    } else {
        l1 = g_rebar.column_slant_length - g_foundation.cover - p + a.extension + 0.5;
        a.angle_length = l1;
    }
    bom_put_item(n, "j1", a.thickness, p, (double)tok_trunc(l1), count_all(1.0), "根",
                 l1 * g_bar_masses.angle);
    put_grade(n);
    g_bom_refs.inserted_angle = n;
    g_bom_flags.inserted_angle = 1;
}

void bom_item_anchor_angle(int n) {
    const InsertedAngleData& a = g_inserted_angle;
    double p = bom_angle_slope_offset();
    if (a.connection_form == 2) {
        double l2 = a.leg_view_dims[0];
        bom_put_item(n, "j2", (double)tok_trunc(a.leg_view_dims[2]), p, l2, count_all(1.0), "根",
                     l2 * g_anchor_angle.mass);
    } else {
        double l2 = g_anchor_angle.leg_width;
        bom_put_item(n, "j2", 0, p, l2, count_all(2.0), "根", l2 * g_anchor_angle.mass);
    }
    put_grade(n);
    g_bom_refs.anchor_angle = n;
    g_bom_flags.anchor_angle = 1;
}

void bom_item_anchor_rod(int n) {
    const InsertedAngleData& a = g_inserted_angle;
    long d = tok_trunc(a.anchor_dia);
    double length;
    if (d == 16 || d == 20)
        length = 120.0;
    else if (d == 24)
        length = 135.0;
    else {
        // Only these rods have a standard length and thread.
        std::string text =
            fmt_string("锚固螺杆直径M%ld没有规定尺寸(只有M16、M20、M24)!", d);
        plat_fatal(text.c_str(), BOM_CAPTION);
    }
    bom_put_item(n, "j3", 6.8, bom_angle_slope_offset(), length, count_all(a.anchor_count), "根",
                 g_anchor_bolt.rod_weight);
    bom_spec_prefix_number("M", a.anchor_dia, n);
    g_bom_refs.anchor_rod = n;
    g_bom_flags.anchor_rod = 1;
}

void bom_item_locating_plate(int n) {
    const InsertedAngleData& a = g_inserted_angle;
    double length = 2.0 * (a.gauge - a.thickness);
    bom_put_item(n, "DW", 0, 0, length, count_all(1.0), "块",
                 length * length * 6.0 * 7.85 * 1e-6);
    put_grade(n);
    g_bom_refs.locating_plate = n;
    g_bom_flags.locating_plate = 1;
}

namespace {

void stiffener(int n, const char* code, double side) {
    const InsertedAngleData& a = g_inserted_angle;
    bom_put_item(n, code, 0, bom_angle_slope_offset(), (double)tok_trunc(side), count_all(1.0),
                 "块", side * a.stiffener_dims[2] * a.stiffener_dims[3] * 7.85 * 1e-6);
    bom_spec_prefix_number("Q", 235, n);
}

}  // namespace

void bom_item_stiffener_a(int n) {
    stiffener(n, "j4", g_inserted_angle.stiffener_dims[0]);
    g_bom_refs.stiffener_a = n;
    g_bom_flags.stiffener_a = 1;
}

void bom_item_stiffener_b(int n) {
    stiffener(n, "j5", g_inserted_angle.stiffener_dims[1]);
    g_bom_refs.stiffener_b = n;
    g_bom_flags.stiffener_b = 1;
}

void bom_volume_stepped() {
    const FoundationGeometry& g = g_foundation;
    double v = g.column_width * g.column_width_y * g.column_height + steps_mm3();
    g_concrete_volumes.body = bom_volume_m3(v, true);
}

void bom_volume_stepped_inclined() {
    g_concrete_volumes.body = bom_volume_m3(steps_mm3() + inclined_column_mm3(), true);
}

void bom_volume_dug() {
    const FoundationGeometry& g = g_foundation;
    double v = g.column_width * g.column_width * g.column_height + dug_lower_mm3();
    g_concrete_volumes.body = bom_volume_m3(v, true);
}

void bom_volume_dug_shaped() {
    const FoundationGeometry& g = g_foundation;
    double dt = g.cylinder_dia, db = g.base_dia, e = g.exposure;
    double above = g.column_shape == 1 ? dt * dt * e : TFD_PI / 4.0 * dt * dt * e;
    double v = above + TFD_PI / 4.0 * dt * dt * (g.column_height - e) +
               (TFD_PI / 3.0) * (db * db + dt * dt + db * dt) / 4.0 * g.frustum_height +
               TFD_PI / 4.0 * db * db * g.plate_height;
    g_concrete_volumes.body = bom_volume_m3(v, false);
}

void bom_volume_dug_inclined() {
    g_concrete_volumes.body = bom_volume_m3(inclined_column_mm3() + dug_lower_mm3(), true);
}

void bom_volume_rock() {
    const FoundationGeometry& g = g_foundation;
    double dt = g.cylinder_dia, db = g.base_dia, r = g.outer_extent;
    if (g.drawing_kind == DRAWING_KIND_ROCK_ANCHOR) {
        const TypeSettings& t = g_type_settings;
        double hole = g.anchor_hole_dia;
        g_concrete_volumes.ring = bom_volume_m3((2.0 * r) * (2.0 * r) * (t.cap_rise + t.cap_embed),
                                                false);
        g_concrete_volumes.body = bom_volume_m3(
            TFD_PI / 4.0 * hole * hole * (g.bottom_cover + g.anchor_hole_depth - t.cap_embed),
            false);
        return;
    }
    bool square = g.column_shape == 1;
    double column = square ? dt * dt * g.exposure : TFD_PI / 4.0 * dt * dt * g.exposure;
    double ring_area = square ? TFD_PI * r * r - dt * dt : TFD_PI * r * r - TFD_PI / 4.0 * dt * dt;
    double ring;
    if (g.drawing_kind == DRAWING_KIND_ROCK_HIGH_COLUMN)
        ring = dt < r ? ring_area * (g.protect_layer + g.protect_ring_height) : 0.0;
    else
        ring = ring_area * g.protect_ring_height;
    g_concrete_volumes.ring = bom_volume_m3(ring, false);
    g_concrete_volumes.body =
        bom_volume_m3(column + TFD_PI / 4.0 * (db * dt + dt * dt + db * db) * g.plate_height / 3.0,
                      false);
}

void bom_volume_lean() {
    const FoundationGeometry& g = g_foundation;
    const SetCadSettings& s = g_set_cad_settings;
    double m = s.lean_margin;
    g_concrete_volumes.lean =
        bom_volume_m3((2.0 * m + g.base_width) * (2.0 * m + g.base_width_y) * s.lean_thickness, true);
}

void bom_volume_cap() {
    const SetCadSettings& s = g_set_cad_settings;
    double v;
    if (s.cap_width >= 100.0) {
        v = s.cap_width * s.cap_width * s.cap_height;
    } else {
        double side = g_anchor_bolt.bolt_spacing + 200.0;
        v = side * side * (g_anchor_bolt.bolt_dia > 52.0 ? 250.0 : 200.0);
    }
    g_concrete_volumes.cap = bom_volume_m3(v, true);
}
