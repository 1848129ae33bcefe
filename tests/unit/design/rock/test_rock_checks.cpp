// Rock checks on both sides of their limits, the volumes, the column bars of
// the high column, the view scales and the report lines the Part's edge
// cases name.  The tables are set in memory (gamma_f 1.1, C25 fc 11.9
// ft 1.27, bolt steel 190 N/mm^2, plain concrete 23 kN/m^3, bars fy 300);
// every expected value is worked out by hand from the formulas in the
// comments (pi = 3.14159265358927).  Optimisation mode (calc mode 0) so
// that a failing check returns its deficit instead of ending the process.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "design/common/anchor_bolts.h"
#include "design/common/constants.h"
#include "design/common/design.h"
#include "design/common/report_kit.h"
#include "design/common/tables.h"
#include "design/rock/rock.h"
#include "design/rock/run_state.h"
#include "design/slab/checks.h"
#include "platform/plat.h"

namespace {


class RockCheck : public testing::Test {
protected:
    void SetUp() override {
        rock_reset();
        g_job.header.calc_mode = 0;
        g_job.header.type_code = 7;
        g_tables.gamma_f.gamma_f = 1.1;
        g_tables.concrete.fc = 11.9;
        g_tables.concrete.ft = 1.27;
        g_tables.bolt_strength = 190;
        g_tables.unit_weights.concrete = 23;
        g_tables.column_steel.fy = 300;
        g_job.loads.te = 250;
        // A body that passes every rock check by far.
        RockJob& k = g_rock_job;
        k.sizes.top_dia = 1.0;
        k.sizes.base_dia = 1.6;
        k.sizes.burial_depth = 2.0;
        g_job.sizes.exposure = 0.5;
        k.materials.protect_layer = 0.05;
        k.materials.column_shape = 1;
        k.ground = RockGround{2000, 500, 40};
    }
    void anchor() {
        g_job.header.type_code = 72;
        g_job.bolt.bolt_count = 4;
        g_bolt_choice.dia = 24;
        g_rock_job.materials.rock_class = 2;
        g_rock_job.materials.anchor_hole_dia = 60;
        g_rock_job.materials.bolt_spacing = 200;
    }
};

// Slope (Db - d) / 2 / hb must lie within 1/8 and 1/6 (0.16667); the bounds
// pass.  d 1.0: Db 1.6 and hb 2.0 give 0.15; hb 2.5 gives 0.12; Db 1.5 at
// hb 2.0 gives exactly 1/8; Db 1.6 at hb 1.8 gives 1/6; at hb 1.79 0.1676.
TEST_F(RockCheck, SlopeLimits) {
    struct Case { double db, hb, result; };
    for (Case c : {Case{1.6, 2.0, 0}, Case{1.6, 2.5, 1}, Case{1.5, 2.0, 0}, Case{1.6, 1.8, 0},
                   Case{1.6, 1.79, 1}, Case{1.49, 2.0, 1}}) {
        g_rock_job.sizes.base_dia = c.db;
        g_rock_job.sizes.burial_depth = c.hb;
        EXPECT_EQ(check_all_rock(), c.result) << c.db << " " << c.hb;
    }
}

// d 1.0, Db 1.6, hb 2.0, e 0.5, t 0.05: frustum pi 2 (2.56 + 1 + 1.6) / 12 =
// 2.70177; round top At = 0.785398, square 1.0; outer extent 0.8 + 2.0 =
// 2.8, ring pi 2.8^2 - At.
TEST_F(RockCheck, VolumesOfRoundAndSquareTops) {
    rock_volumes();
    const double frustum = TFD_PI * 2.0 * 5.16 / 12;
    EXPECT_NEAR(g_rock.outer_extent, 2.8, 1e-12);
    EXPECT_NEAR(g_rock.concrete_volume, frustum + 0.785398163 * 0.5, 1e-8);
    EXPECT_NEAR(g_rock.protect_volume, (TFD_PI * 7.84 - 0.785398163) * 0.05, 1e-8);
    g_rock_job.materials.column_shape = 0;
    rock_volumes();
    EXPECT_NEAR(g_rock.concrete_volume, frustum + 0.5, 1e-12);
    EXPECT_NEAR(g_rock.protect_volume, (TFD_PI * 7.84 - 1.0) * 0.05, 1e-12);
    // The high column's ring is 50 mm thicker.
    g_job.header.type_code = 71;
    rock_volumes();
    EXPECT_NEAR(g_rock.protect_volume, (TFD_PI * 7.84 - 1.0) * 0.10, 1e-12);
}

// La = k 0.16 fb / ft d_b: k 1.0 up to 25 mm (598.43 mm), 1.1 above
// (27 mm: 710.93 mm); nothing is compared.
TEST_F(RockCheck, BoltAnchorageLength) {
    g_bolt_choice.dia = 25;
    EXPECT_EQ(check_bolt_bond(), 0);
    EXPECT_NEAR(g_rock.bolt_anchorage, 0.16 * 190 / 1.27 * 25, 1e-9);
    g_bolt_choice.dia = 27;
    EXPECT_EQ(check_bolt_bond(), 0);
    EXPECT_NEAR(g_rock.bolt_anchorage, 1.1 * 0.16 * 190 / 1.27 * 27, 1e-9);
}

// Direct anchor, d_b 30: lo 750 / 1050 / 1350 mm for rock classes 1 / 2 / 3.
// Class 2, Te 363.64 (per bolt 100 kN): tau_a 1000 gives pi 0.03 x 1.05 x
// 1000 = 98.96 < 100 (deficit 1.04); tau_a 1100 gives 108.86.
TEST_F(RockCheck, BoltBondOfTheDirectAnchor) {
    anchor();
    g_bolt_choice.dia = 30;
    for (long cls : {1L, 2L, 3L}) {
        g_rock_job.materials.rock_class = cls;
        check_bolt_bond();
        EXPECT_EQ(g_rock.anchor_length, 30.0 * (cls == 1 ? 25 : cls == 2 ? 35 : 45));
    }
    g_rock_job.materials.rock_class = 2;
    g_job.loads.te = 400.0 / 1.1;
    g_rock_job.ground.bond_bar_grout = 1000;
    EXPECT_NEAR(check_bolt_bond(), 100 - TFD_PI * 0.03 * 1.05 * 1000, 1e-9);
    g_rock_job.ground.bond_bar_grout = 1100;
    EXPECT_EQ(check_bolt_bond(), 0);
    EXPECT_NEAR(g_rock.bolt_bond_resistance, TFD_PI * 0.03 * 1.05 * 1100, 1e-9);
}

// Socketed body: pi (d + Db) / 2 x L x tau_b with L = sqrt(0.3^2 + 2^2) =
// 2.02237: 4129.76 kN at tau_b 500; Te gamma_f just above fails by the excess.
TEST_F(RockCheck, RockBondOfTheBody) {
    const double r = TFD_PI * 1.3 * std::sqrt(0.09 + 4.0) * 500;
    g_job.loads.te = r / 1.1 - 1e-6;
    EXPECT_EQ(check_rock_bond(), 0);
    g_job.loads.te = (r + 2.0) / 1.1;
    EXPECT_NEAR(check_rock_bond(), 2.0, 1e-6);
}

// Direct anchor, hole 60 mm, from lo 840 mm, per bolt 68.75 kN: tau_b 300
// gives 56.549 h and passes on the fifth try, h 1.24 m (70.12 kN); tau_b 10
// fails with the 50th try's resistance, h 5.74 m: 1.88496 x 5.74 = 10.820.
TEST_F(RockCheck, RockBondDepthSearch) {
    anchor();
    g_rock.anchor_length = 840;
    g_rock_job.ground.bond_grout_rock = 300;
    EXPECT_EQ(check_rock_bond(), 0);
    EXPECT_NEAR(g_rock.rock_bond_resistance, TFD_PI * 0.06 * 1.24 * 300, 1e-9);
    g_rock_job.ground.bond_grout_rock = 10;
    const double last = TFD_PI * 0.06 * 5.74 * 10;
    EXPECT_NEAR(check_rock_bond(), 68.75 - last, 1e-9);
    EXPECT_NEAR(g_rock.rock_bond_resistance, last, 1e-9);
}

// Body shear: pi hb tau_s (Db + hb) + gamma_c V = pi 2 x 40 x 3.6 + 23 V.
TEST_F(RockCheck, RockShearOfTheBody) {
    rock_volumes();
    const double r = TFD_PI * 2.0 * 40 * 3.6 + 23 * g_rock.concrete_volume;
    g_job.loads.te = (r - 1.0) / 1.1;
    EXPECT_EQ(check_rock_shear(), 0);
    EXPECT_NEAR(g_rock.shear_resistance, r, 1e-9);
    EXPECT_EQ(g_rock.group_load, 0);
    g_job.loads.te = (r + 3.0) / 1.1;
    EXPECT_NEAR(check_rock_shear(), 3.0, 1e-9);
}

// Single anchor from 0.93 m passes at once (tau_s 100: pi 0.93 x 100 x
// 0.99 = 289.25 >= 68.75); the group starts at 1.0 m: a = 0.06 + 1.4142 x
// 0.2 = 0.34284, pi 1.0 x 100 x 1.34284 = 421.86 >= 275, depth 1.0 m.
// From exactly 1.0 m the group starts at 1.0 m, not 1.1 m.
TEST_F(RockCheck, AnchorGroupStartsAtTheNextTenthOfAMetre) {
    anchor();
    g_rock_job.ground.rock_shear = 100;
    for (double lo : {930.0, 1000.0}) {
        g_rock.anchor_length = lo;
        EXPECT_EQ(check_rock_shear(), 0);
        EXPECT_NEAR(g_rock.group_resistance, TFD_PI * 1.0 * 100 * 1.34284, 1e-9) << lo;
        EXPECT_NEAR(g_rock.anchor_hole_depth, 1.0, 1e-12) << lo;
        EXPECT_EQ(g_rock.anchor_hole_dia, 0.06);
    }
}

// Single anchor fails after 50 tries: tau_s 0.1, last h 5.74 m:
// pi 5.74 x 0.1 x 5.80 = 10.459 < 68.75.
TEST_F(RockCheck, SingleAnchorShearFails) {
    anchor();
    g_rock.anchor_length = 840;
    g_rock_job.ground.rock_shear = 0.1;
    const double last = TFD_PI * 5.74 * 0.1 * 5.80;
    EXPECT_NEAR(check_rock_shear(), 68.75 - last, 1e-9);
    EXPECT_NEAR(g_rock.shear_resistance, last, 1e-9);
}

TEST_F(RockCheck, MinimumRatioByDiameter) {
    EXPECT_EQ(min_ratio_by_diameter_rock(0.299), 0.65);
    EXPECT_NEAR(min_ratio_by_diameter_rock(0.300), 0.65, 1e-12);
    EXPECT_NEAR(min_ratio_by_diameter_rock(2.0), 0.2, 1e-12);
    EXPECT_EQ(min_ratio_by_diameter_rock(2.5), 0.2);
}

// 16 mm bars (201.06 mm^2) in 1.0 m (785398 mm^2): 0.4647 % needs 18.15
// bars: from 8, 11 are added; the count stops at 50.
TEST_F(RockCheck, BarsAddedForTheMinimumRatio) {
    EXPECT_EQ(rock_bar_count(0.4647, 16, 8, TFD_PI / 4), 11);
    EXPECT_EQ(rock_bar_count(50.0, 10, 8, TFD_PI / 4), 50);
}

class RockColumn : public RockCheck {
protected:
    void SetUp() override {
        RockCheck::SetUp();
        g_job.header.type_code = 71;
        g_job.loads.tx = g_job.loads.ty = 25;
        g_job.materials.cover = 50;
        g_tables.concrete.fc = 14.3;
        g_tables.concrete.ft = 1.43;
    }
};

// 25 mm bars in the 1.0 m column: As_req 1241.6 needs 3 bars: at least 8,
// which give 0.5 % >= 0.4647 %: no bar added; s = pi (1.0 - 2 x 0.0625) x
// 1000 / 7 = 392.70 mm.
TEST_F(RockColumn, AtLeastEightBars) {
    g_job.materials.column_bar_dia = 25;
    EXPECT_NEAR(check_column_bars_for_dia_rock(), 8 * TFD_PI * 625 / 4, 1e-9);
    EXPECT_EQ(g_rock_column.bar_count, 8);
    EXPECT_NEAR(g_rock_column.spacing, TFD_PI * 875 / 7, 1e-9);
    EXPECT_EQ(g_rock_column.stirrup_dia, 8);
}

// A 0.28 m column with 25 mm bars: rs = 0.14 - 0.05 - 0.0125 = 0.0775 and
// e0 = 35.355 x 0.55 / 250 = 0.0778 > rs / 2: the section coefficient is
// solved; 8 bars at pi (0.28 - 0.125) x 1000 / 7 = 69.56 mm: clear 44.6 <
// 50 fails (-1).  At 0.30 m: 78.54 mm, clear 53.5 passes.
TEST_F(RockColumn, ClearSpacingOfFiftyMillimetres) {
    g_job.materials.column_bar_dia = 25;
    g_rock_job.sizes.top_dia = 0.28;
    EXPECT_EQ(check_column_bars_for_dia_rock(), -1);
    EXPECT_NEAR(g_rock_column.spacing, TFD_PI * 155 / 7, 1e-9);
    // The large-eccentricity area uses beta: 1.28 beta A fc / fy x 1e6.
    const double area = TFD_PI * 0.28 * 0.28 / 4;
    EXPECT_NEAR(g_rock_column.required_area, 1.28 * g_rock_alpha.beta * area * 14.3 / 300 * 1e6,
                1e-6);
    EXPECT_LT(g_rock_alpha.r1 * g_rock_alpha.r1 + g_rock_alpha.r2 * g_rock_alpha.r2, 1e-8);
    g_rock_job.sizes.top_dia = 0.30;
    EXPECT_GT(check_column_bars_for_dia_rock(), 0);
    EXPECT_NEAR(g_rock_column.spacing, TFD_PI * 175 / 7, 1e-9);
}

// Stirrups: 6 mm for bars up to 22 mm in a column below 800 mm, else 8.
TEST_F(RockColumn, StirrupDiameter) {
    struct Case { double dia, d, stirrup; };
    for (Case c : {Case{22, 0.79, 6}, Case{22, 0.80, 8}, Case{25, 0.70, 8}, Case{22, 1.0, 8}}) {
        g_job.materials.column_bar_dia = c.dia;
        g_rock_job.sizes.top_dia = c.d;
        check_column_bars_for_dia_rock();
        EXPECT_EQ(g_rock_column.stirrup_dia, c.stirrup) << c.dia << " " << c.d;
    }
}

// Choice among 16, 20, 25 mm: As_prov 19 x 201.06 = 3820.2, 12 x 314.16 =
// 3769.9, 8 x 490.87 = 3927.0: 20 mm is kept for later passes.
TEST_F(RockColumn, ChoiceOfTheSmallestProvidedArea) {
    g_tables.column_bars.count = 3;
    g_tables.column_bars.dia[1] = 16;
    g_tables.column_bars.dia[2] = 20;
    g_tables.column_bars.dia[3] = 25;
    EXPECT_EQ(check_column_bars_rock(), 0);
    EXPECT_EQ(g_job.materials.column_bar_dia, 20);
    EXPECT_EQ(g_rock_column.bar_count, 12);
    EXPECT_NEAR(g_rock_column.provided_area, 12 * TFD_PI * 100, 1e-9);
    EXPECT_EQ(check_column_bars_rock(), 0);
    EXPECT_EQ(g_job.materials.column_bar_dia, 20);
}

// Elevation: 20 up to 2000 mm of height, else 25; section: 10 up to a
// 700 mm top, else 15.
TEST_F(RockCheck, ViewScales) {
    g_rock_job.sizes.burial_depth = 1.5;
    g_job.sizes.exposure = 0.5;
    g_rock_job.sizes.top_dia = 0.7;
    EXPECT_EQ(cad_view_scale_rock('P'), 20);
    EXPECT_EQ(cad_view_scale_rock('A'), 10);
    g_rock_job.sizes.burial_depth = 1.501;
    g_rock_job.sizes.top_dia = 0.701;
    EXPECT_EQ(cad_view_scale_rock('P'), 25);
    EXPECT_EQ(cad_view_scale_rock('A'), 15);
}

std::string read_all(FILE* f) {
    std::string s;
    std::rewind(f);
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    return s;
}

// Direct anchor of rock class 4: the concrete section names no class; no
// size section.
TEST_F(RockCheck, AnchorReportSections) {
    anchor();
    g_rock_job.materials.rock_class = 4;
    g_job.materials.concrete_grade = 25;
    g_job.materials.foundation_count = 2;
    g_rock.anchor_hole_dia = 0.06;
    g_rock.anchor_hole_depth = 1.4;
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    g_ctx.out_file = f;
    report_write_sizes_rock();
    report_write_concrete_rock();
    g_ctx.out_file = nullptr;
    EXPECT_EQ(read_all(f),
              "\n---------------------  混凝土及防护层  ---------------------\n\n"
              "1、锚孔直径:    60 mm 锚孔深度:  1400 mm 地栓间距:   200 mm\n\n"
              "   岩石分化程度：无\n\n"
              "2、混凝土标号：C25\n\n"
              "3、混凝土体积：   0.432 x 2 =    0.864 m^3\n");
    std::fclose(f);
}

}  // namespace
