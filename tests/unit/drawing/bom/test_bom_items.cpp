// Angle, rod and plate items and the concrete volumes.  Expected values are
// worked out by hand: L125x10 angle, section 24.373 cm2, 24.373 x 100 x
// 7.85e-6 = 0.019132805 kg/mm; plates 7.85e-6 kg/mm3; volumes mm3 x 1e-9
// with pi = 3.14159265358927, plus 0.0005 m3 where the body takes the
// rounding allowance.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawing/bom/bom.h"
#include "drawing/bom/items.h"
#include "drawing/frame/frame.h"
#include "drawing/model/foundation.h"
#include "drawing/types/run.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/harness.h"

namespace {

const double kPi = 3.14159265358927;
const double kAngleMass = 0.019132805;   // kg/mm of L125x10

struct ItemRow {
    const char* code;
    const char* spec;
    double dim_a, dim_b, length, count;
    const char* unit;
    double unit_weight;
};

void expect_row(int n, const ItemRow& r) {
    const BomTable& t = g_bom_table;
    SCOPED_TRACE(r.code);
    EXPECT_EQ(t.item_no[n], n);
    EXPECT_STREQ(t.code[n], r.code);
    EXPECT_STREQ(t.spec[n], r.spec);
    EXPECT_NEAR(t.dim_a[n], r.dim_a, 1e-9);
    EXPECT_NEAR(t.dim_b[n], r.dim_b, 1e-9);
    EXPECT_NEAR(t.length[n], r.length, 1e-9);
    EXPECT_EQ(t.count[n], r.count);
    EXPECT_STREQ(t.unit[n], r.unit);
    EXPECT_NEAR(t.unit_weight[n], r.unit_weight, 1e-9);
    EXPECT_NEAR(t.total_weight[n], r.unit_weight * r.count, 1e-9);
}

class AngleItems : public ::testing::Test {
protected:
    void SetUp() override {
        front_reset_run();
        // L125x10 Q345 leaning 1 in 10 to the front, two foundations.
        InsertedAngleData& a = g_inserted_angle;
        a.angle_grade = 3452;
        a.leg_width = 125;
        a.thickness = 10;
        a.gauge = 50;
        a.area = 24.373;
        a.extension = 100;
        a.front_slope = 0.1;
        a.anchor_dia = 20;
        a.anchor_count = 4;
        a.anchor_rows = 1;
        a.connection_form = 1;
        g_foundation.foundation_count = 2;
        g_foundation.cover = 50;
        g_rebar.column_slant_length = 3000.3;
        g_bar_masses.angle = bom_angle_mass(a.area);
        bom_anchor_angle_from_inserted();
    }
};

TEST_F(AngleItems, WorkingAnchorAngleAndSlopeOffset) {
    EXPECT_EQ(g_anchor_angle.leg_width, 125);
    EXPECT_EQ(g_anchor_angle.thickness, 10);
    EXPECT_EQ(g_anchor_angle.gauge, 50);
    EXPECT_EQ(g_anchor_angle.area, 24.373);
    EXPECT_NEAR(g_anchor_angle.mass, kAngleMass, 1e-12);
    // p = (125 - 50) x 0.1
    EXPECT_NEAR(bom_angle_slope_offset(), 7.5, 1e-12);
}

TEST_F(AngleItems, GradeTexts) {
    const int grades[][2] = {{2351, 235}, {2353, 235}, {3451, 345}, {3453, 345},
                             {3901, 390}, {2354, 390}, {0, 390}};
    for (const auto& g : grades) EXPECT_EQ(bom_angle_grade_number(g[0]), g[1]) << g[0];
}

TEST_F(AngleItems, InsertedAngleAlongTheColumn) {
    // L1 = 3000.3 - 50 - 7.5 + 100 + 0.5 = 3043.3, printed 3043; weight
    // 3043.3 x 0.019132805 = 58.22687 kg (not rounded).
    bom_item_inserted_angle(1);
    expect_row(1, {"j1", "Q345", 10, 7.5, 3043, 2, "根", 3043.3 * kAngleMass});
    EXPECT_NEAR(g_inserted_angle.angle_length, 3043.3, 1e-9);
    EXPECT_EQ(g_bom_refs.inserted_angle, 1);
    EXPECT_EQ(g_bom_flags.inserted_angle, 1);
}

struct RodAngleCase {
    const char* name;
    double rows, count, thickness;
    double length;   // L1
};

TEST_F(AngleItems, InsertedAngleHeldByRowsOfRods) {
    // Form 3: L1 = 100 + 125 + 8 h x 20 + 1.5 x 20 + 15 (+5 above 15 mm):
    // one row of 4 rods h = 2, two rows of 8 rods h = 2 -> 590; thickness
    // 15 stays 590, 16 gets 595.
    const RodAngleCase cases[] = {
        {"one row, t 10", 1, 4, 10, 590},
        {"two rows, t 10", 2, 8, 10, 590},
        {"one row, t 15", 1, 4, 15, 590},
        {"one row, t 16", 1, 4, 16, 595},
        {"two rows of 12, t 16", 2, 12, 16, 755},   // h = 3: 100+125+480+30+15+5
    };
    for (const RodAngleCase& c : cases) {
        g_inserted_angle.connection_form = 3;
        g_inserted_angle.anchor_rows = c.rows;
        g_inserted_angle.anchor_count = c.count;
        g_inserted_angle.thickness = c.thickness;
        g_inserted_angle.angle_length = -1;
        bom_item_inserted_angle(2);
        SCOPED_TRACE(c.name);
        expect_row(2, {"j1", "Q345", c.thickness, 7.5, c.length, 2, "根", c.length * kAngleMass});
        EXPECT_EQ(g_inserted_angle.angle_length, -1);   // only the column form sets it
    }
    // Three rows are not the rod form: the length follows the column.
    g_inserted_angle.anchor_rows = 3;
    bom_item_inserted_angle(2);
    EXPECT_EQ(g_bom_table.length[2], 3043);
}

TEST_F(AngleItems, AnchoringAngles) {
    // Stiffened form 2: drawn leg 400, sketch 80.6 -> 80, one per
    // foundation, 400 x 0.019132805 = 7.653122 kg.
    g_inserted_angle.connection_form = 2;
    g_inserted_angle.leg_view_dims[0] = 400;
    g_inserted_angle.leg_view_dims[2] = 80.6;
    bom_item_anchor_angle(3);
    expect_row(3, {"j2", "Q345", 80, 7.5, 400, 2, "根", 400 * kAngleMass});
    // Other forms: two short angles of the leg width, 2.391601 kg each.
    g_inserted_angle.connection_form = 1;
    bom_item_anchor_angle(3);
    expect_row(3, {"j2", "Q345", 0, 7.5, 125, 4, "根", 125 * kAngleMass});
    EXPECT_EQ(g_bom_refs.anchor_angle, 3);
    EXPECT_EQ(g_bom_flags.anchor_angle, 1);
}

TEST_F(AngleItems, AnchoringRods) {
    g_anchor_bolt.rod_weight = 0.30;
    const double dias[][2] = {{16, 120}, {20, 120}, {24, 135}};
    for (const auto& d : dias) {
        g_inserted_angle.anchor_dia = d[0];
        bom_item_anchor_rod(4);
        std::string spec = "M" + std::to_string((int)d[0]);
        expect_row(4, {"j3", spec.c_str(), 6.8, 7.5, d[1], 8, "根", 0.30});
    }
    EXPECT_EQ(g_bom_refs.anchor_rod, 4);
    EXPECT_EQ(g_bom_flags.anchor_rod, 1);
    g_inserted_angle.anchor_dia = 18;
    EXPECT_EXIT(bom_item_anchor_rod(4), testing::ExitedWithCode(1),
                box("锚固螺杆直径M18没有规定尺寸(只有M16、M20、M24)!"));
}

TEST_F(AngleItems, Plates) {
    // Positioning plate 2 x (50 - 10) = 80 square, 6 thick: 80 x 80 x 6 x
    // 7.85e-6 = 0.30144 kg.
    bom_item_locating_plate(5);
    expect_row(5, {"DW", "Q345", 0, 0, 80, 2, "块", 0.30144});
    // Stiffeners 300.7 (printed 300) and 200 long, 150 x 10: 3.5407425 and
    // 2.355 kg; always Q235.
    g_inserted_angle.stiffener_dims[0] = 300.7;
    g_inserted_angle.stiffener_dims[1] = 200;
    g_inserted_angle.stiffener_dims[2] = 150;
    g_inserted_angle.stiffener_dims[3] = 10;
    bom_item_stiffener_a(6);
    bom_item_stiffener_b(7);
    expect_row(6, {"j4", "Q235", 0, 7.5, 300, 2, "块", 3.5407425});
    expect_row(7, {"j5", "Q235", 0, 7.5, 200, 2, "块", 2.355});
    EXPECT_EQ(g_bom_refs.locating_plate, 5);
    EXPECT_EQ(g_bom_refs.stiffener_a, 6);
    EXPECT_EQ(g_bom_refs.stiffener_b, 7);
    EXPECT_EQ(g_bom_flags.locating_plate + g_bom_flags.stiffener_a + g_bom_flags.stiffener_b, 3);
}

// ---- Volumes ------------------------------------------------------------------------

class Volumes : public ::testing::Test {
protected:
    void SetUp() override {
        front_reset_run();
    }
    // Column 600 x 600 x 2000 on two steps (500 then 300 wide, 400 and
    // 300 high).
    void two_steps() {
        FoundationGeometry& g = g_foundation;
        g.column_width = g.column_width_y = 600;
        g.column_height = 2000;
        g.step_count = 2;
        g.step_width[0] = g.step_width_y[0] = 500;
        g.step_width[1] = g.step_width_y[1] = 300;
        g.step_height[0] = 400;
        g.step_height[1] = 300;
    }
    // Excavated body: column 600 x 1500, cylinder 1000 x 1000, frustum
    // 1000 -> 2000 over 800, base plate 2000 x 300.
    void dug() {
        FoundationGeometry& g = g_foundation;
        g.column_width = g.column_width_y = 600;
        g.column_height = 1500;
        g.cylinder_dia = 1000;
        g.cylinder_height = 1000;
        g.base_dia = 2000;
        g.frustum_height = 800;
        g.plate_height = 300;
    }
};

TEST_F(Volumes, SteppedBody) {
    // 600 x 600 x 2000 = 0.72e9; 1600^2 x 400 = 1.024e9; 2200^2 x 300 =
    // 1.452e9; 3.196 m3 + 0.0005.
    two_steps();
    bom_volume_stepped();
    EXPECT_NEAR(g_concrete_volumes.body, 3.1965, 1e-12);
}

TEST_F(Volumes, SteppedInclinedBody) {
    // Column 600 sqrt(1.01) x 600 sqrt(1.0025) x 2000 = 0.724995 e9 plus
    // the steps 2.476e9, + 0.0005.
    two_steps();
    g_inserted_angle.front_slope = 0.1;
    g_inserted_angle.side_slope = 0.05;
    bom_volume_stepped_inclined();
    double col = 600 * std::sqrt(1.01) * 600 * std::sqrt(1.0025) * 2000;
    EXPECT_NEAR(g_concrete_volumes.body, (col + 2.476e9) * 1e-9 + 0.0005, 1e-12);
    EXPECT_NEAR(g_concrete_volumes.body, 3.2009950, 1e-7);
}

TEST_F(Volumes, ExcavatedBodies) {
    // Column 0.54e9; frustum pi/4 (2e6 + 1e6 + 4e6) 800 / 3 = 1.466077e9;
    // cylinder and plate pi/4 (1e6 x 1000 + 300 x 4e6) = 1.727876e9.
    dug();
    bom_volume_dug();
    EXPECT_NEAR(g_concrete_volumes.body, 3.7344525, 1e-7);
    g_inserted_angle.front_slope = 0.1;
    g_inserted_angle.side_slope = 0.05;
    bom_volume_dug_inclined();
    EXPECT_NEAR(g_concrete_volumes.body, 3.7378238, 1e-7);
}

TEST_F(Volumes, FullyExcavatedBodyWithoutAllowance) {
    // Cylinder 1000 standing 200 out of the ground, 3000 long; frustum
    // (pi/3)(4e6 + 1e6 + 2e6)/4 x 800; plate pi/4 x 4e6 x 300.  Round top:
    // pi/4 1e6 200 = 0.157080e9 -> 4.764749 m3; square top: 1e6 x 200
    // -> 4.807669 m3.
    FoundationGeometry& g = g_foundation;
    g.cylinder_dia = 1000;
    g.base_dia = 2000;
    g.exposure = 200;
    g.column_height = 3000;
    g.frustum_height = 800;
    g.plate_height = 300;
    bom_volume_dug_shaped();
    EXPECT_NEAR(g_concrete_volumes.body, 4.7647489, 1e-7);
    g.column_shape = 1;
    bom_volume_dug_shaped();
    EXPECT_NEAR(g_concrete_volumes.body, 4.8076692, 1e-7);
}

TEST_F(Volumes, RockBodiesAndRings) {
    // Socket 800 -> 1200 over 2000, 300 above the rock, ring of radius 900
    // and 200 high.  Round: ring pi (810000 - 160000) 200 = 0.408407e9;
    // body pi/4 640000 300 + pi/4 (960000 + 640000 + 1440000) 2000/3.
    FoundationGeometry& g = g_foundation;
    g.drawing_kind = DRAWING_KIND_ROCK_EMBEDDED;
    g.cylinder_dia = 800;
    g.base_dia = 1200;
    g.outer_extent = 900;
    g.exposure = 300;
    g.plate_height = 2000;
    g.protect_ring_height = 200;
    g.protect_layer = 100;
    bom_volume_rock();
    EXPECT_NEAR(g_concrete_volumes.ring, 0.4084070, 1e-7);
    EXPECT_NEAR(g_concrete_volumes.body, 1.7425367, 1e-7);
    // Square top: 640000 x 300 above the rock, ring pi 810000 - 640000.
    g.column_shape = 1;
    bom_volume_rock();
    EXPECT_NEAR(g_concrete_volumes.ring, 0.3809380, 1e-7);
    EXPECT_NEAR(g_concrete_volumes.body, 1.7837403, 1e-7);
    // High column: the ring reaches through the protective layer (300);
    // a top of 900 or more has none.
    g.column_shape = 0;
    g.drawing_kind = DRAWING_KIND_ROCK_HIGH_COLUMN;
    bom_volume_rock();
    EXPECT_NEAR(g_concrete_volumes.ring, 0.6126106, 1e-7);
    g.cylinder_dia = 900;
    bom_volume_rock();
    EXPECT_EQ(g_concrete_volumes.ring, 0.0);
}

TEST_F(Volumes, RockDirectAnchor) {
    // Cap block 800 x 800 x (150 + 100) = 0.16 m3; grout of a 110 hole
    // over 50 + 1800 - 100 = 1750: pi/4 12100 1750 = 0.0166308 m3.
    FoundationGeometry& g = g_foundation;
    g.drawing_kind = DRAWING_KIND_ROCK_ANCHOR;
    g.outer_extent = 400;
    g.anchor_hole_dia = 110;
    g.anchor_hole_depth = 1800;
    g.bottom_cover = 50;
    g_type_settings.cap_rise = 150;
    g_type_settings.cap_embed = 100;
    bom_volume_rock();
    EXPECT_NEAR(g_concrete_volumes.ring, 0.16, 1e-12);
    EXPECT_NEAR(g_concrete_volumes.body, kPi / 4 * 12100 * 1750 * 1e-9, 1e-15);
    EXPECT_NEAR(g_concrete_volumes.body, 0.0166308, 1e-7);
}

TEST_F(Volumes, LeanLayer) {
    // Base 2600 x 2400, 100 beyond it each side, 100 thick: 2800 x 2600 x
    // 100 = 0.728 m3 + 0.0005.
    g_foundation.base_width = 2600;
    g_foundation.base_width_y = 2400;
    g_set_cad_settings.lean_margin = 100;
    g_set_cad_settings.lean_thickness = 100;
    bom_volume_lean();
    EXPECT_NEAR(g_concrete_volumes.lean, 0.7285, 1e-12);
}

struct CapCase {
    const char* name;
    double cap_width, cap_height, bolt_spacing, bolt_dia;
    double volume;
};

TEST_F(Volumes, ProtectiveCap) {
    const CapCase cases[] = {
        // 600^2 x 200 = 0.072 m3 + 0.0005.
        {"automatic, M48", 99, 300, 400, 48, 0.0725},
        {"automatic, M52", 0, 0, 400, 52, 0.0725},
        // 600^2 x 250 = 0.09 m3 + 0.0005.
        {"automatic, M56", 99.9, 300, 400, 56, 0.0905},
        // 100^2 x 150 = 0.0015 m3 + 0.0005.
        {"configured 100", 100, 150, 400, 48, 0.002},
        // 700^2 x 300 = 0.147 m3 + 0.0005.
        {"configured 700", 700, 300, 400, 56, 0.1475},
    };
    for (const CapCase& c : cases) {
        g_set_cad_settings.cap_width = c.cap_width;
        g_set_cad_settings.cap_height = c.cap_height;
        g_anchor_bolt.bolt_spacing = c.bolt_spacing;
        g_anchor_bolt.bolt_dia = c.bolt_dia;
        bom_volume_cap();
        EXPECT_NEAR(g_concrete_volumes.cap, c.volume, 1e-12) << c.name;
    }
}

}  // namespace
