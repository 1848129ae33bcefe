// Reinforcement drawing of the slab programs: the exact entities of the
// two base sections and of the inclined bolt detail on small hand-made
// foundations, the driver's scaled sizes and the order of its parts, the
// title forms, and one drawing audited by an independent reader.
//
// Expected entities are written as the writer calls the view must make,
// every coordinate worked out by hand from the view's geometry; the
// shared views the driver calls are tested with those views.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "drawing/bom/bom.h"
#include "drawing/frame/annot.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/symbols.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "drawing/types/run.h"
#include "drawing/types/slab_rebar_view.h"
#include "drawing/views/column_elevation.h"
#include "drawing/views/column_top.h"
#include "drawing/views/pedestal.h"
#include "drawing/views/step_dims.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/drawing_fixture.h"
#include "tests/support/dxf_check.h"
#include "tests/support/harness.h"

namespace {

int count_of(const std::string& hay, const std::string& needle) {
    int n = 0;
    for (size_t p = hay.find(needle); p != std::string::npos; p = hay.find(needle, p + 1)) ++n;
    return n;
}

void reset_all() { front_reset_run(); }

// Slab straight column 600 x 600, 2000 high (200 exposed), two steps of
// 600 and 800 wide and 400 high each: base 600 + 2 x 1400 = 3400 wide and
// 800 thick.  At 1:50: w 12, b1 12, b2 16, t1 = t2 = 8, B 68, T 16.
// 24 upper bars: m = 8, p = (34 - 4)/8 = 3.75; 12 step bars: q = 4.
void two_step_foundation() {
    reset_all();
    FoundationGeometry& f = g_foundation;
    f.drawing_kind = DRAWING_KIND_SLAB_COLUMN_2;
    f.load_kind = 1;
    f.column_width = f.column_width_y = 600;
    f.column_height = 2000;
    f.exposure = 200;
    f.step_count = 2;
    f.step_width[0] = f.step_width_y[0] = 600;
    f.step_width[1] = f.step_width_y[1] = 800;
    f.step_height[0] = f.step_height[1] = 400;
    f.base_width = f.base_width_y = 3400;
    f.base_thickness = 800;
    f.cover = 50;
    f.bottom_cover = 70;
    f.step_bar_dia = 12;
    f.plate_bar_dia = 14;
    f.column_bar_dia = 20;
    f.column_steel_kind = 335;
    f.column_bars_per_side = f.column_bars_per_side_y = 4;
    f.step_bar_count = 12;
    f.plate_top_bar_count = 24;
    f.plate_bottom_bar_count = 24;
    g_type_settings.has_lean_layer = 1;
    g_set_cad_settings.lean_margin_drawn = 3;
    g_set_cad_settings.lean_thickness_drawn = 3;
    g_bom_refs.step_bars = 9;
    g_bom_refs.slab_top_bars = 10;
    g_bom_refs.slab_bottom_bars = 11;
    g_bom_refs.erection_bars = 12;
    g_scaled.column_width = 12;
    g_scaled.step_width[0] = 12;
    g_scaled.step_width[1] = 16;
    g_scaled.step_height[0] = g_scaled.step_height[1] = 8;
    g_scaled.base_width = 68;
    g_scaled.base_thickness = 16;
    g_scaled.column_height = 40;
}

// The expected two-step section at (100, 200): yb = 184.
void two_step_expected() {
    // top step (u = 6, z = 200), then the second (u = 18, z = 192)
    dxf_wide_line(82, 192, 82, 200, 0.3);
    dxf_wide_line(82, 200, 100, 200, 0.3);
    dxf_wide_line(106, 200, 118, 200, 0.3);
    dxf_wide_line(118, 200, 118, 192, 0.3);
    dxf_wide_line(66, 184, 66, 192, 0.3);
    dxf_wide_line(66, 192, 100, 192, 0.3);
    dxf_wide_line(118, 192, 134, 192, 0.3);
    dxf_wide_line(134, 192, 134, 184, 0.3);
    dxf_wide_line(134, 184, 66, 184, 0.3);
    sym_rectangle(100, 182.5, 74, 3);
    // lower mat: line at 186, 7 dots (i < 8) from 131 every 3.75 at 186.8
    dxf_wide_line(100, 186, 132, 186, 0.8);
    const double low[] = {131, 127.25, 123.5, 119.75, 116, 112.25, 108.5};
    for (double xd : low) dxf_donut(xd, 186.8, 0, 0.8);
    // upper mat: line at 184 + 8 - 2 = 190, 8 dots at 189.2
    dxf_wide_line(100, 190, 132, 190, 0.8);
    for (double xd : low) dxf_donut(xd, 189.2, 0, 0.8);
    dxf_donut(104.75, 189.2, 0, 0.8);
    // chairs: x0 = 134 - 3 - 3.75 + 0.4 = 127.65, 4.55 wide, up to 186.5
    dxf_line(127.65, 186, 127.65, 186.5);
    dxf_line(127.65, 186.5, 123.1, 186.5);
    dxf_line(123.1, 186.5, 123.1, 186);
    dxf_line(116.4, 186, 116.4, 186.5);
    dxf_line(116.4, 186.5, 111.85, 186.5);
    dxf_line(111.85, 186.5, 111.85, 186);
    // step bars to 100 + 6 + 12 - 2 = 116, bent down to 200 - 0.8 x 8;
    // dots every (6 + 12 - 4)/4 = 3.5 from 114
    dxf_wide_line(100, 198, 116, 198, 0.8);
    dxf_wide_line(116, 198, 116, 193.6, 0.8);
    dxf_donut(114, 197.2, 0, 0.8);
    dxf_donut(110.5, 197.2, 0, 0.8);
    dxf_donut(107, 197.2, 0, 0.8);
    // covers: 12/2 + 50 = 56; 70 + 7 = 77, 400 - (70 + 50 + 14) = 266, 7 + 50 = 57
    dim_vertical_ext_left_text_right(56, 131, 198, 131, 200);
    dim_vertical_ext_left_chain3_outside(77, 266, 57, 150, 184, 186, 190, 192);
    // bubbles, xc = 106
    dxf_line(111, 198, 111, 205);
    sym_bubble_above(111, 205, "9");
    dxf_line(126, 190, 126, 205);
    sym_bubble_above(126, 205, "10");
    dxf_line(131, 186, 138, 197);
    sym_bubble_above(138, 197, "11");
    // erection: from 134 - 3 - 3.75 + 0.4 - 12.75 = 114.9 at 200 - 8 - 3.5
    dxf_line(114.9, 188.5, 120, 205);
    sym_bubble_above(120, 205, "12");
}

class ViewSlabRebar : public testing::Test {
protected:
    void SetUp() override { two_step_foundation(); }
    void TearDown() override { reset_all(); }
};

TEST_F(ViewSlabRebar, TwoStepSectionEveryEntity) {
    EXPECT_EQ(capture([] { view_slab_base_rebar_two_step(100, 200, 50); }),
              capture(two_step_expected));
}

TEST_F(ViewSlabRebar, TwoStepBentStepBarsReachTheBottomMat) {
    g_type_settings.step_bar_option = 1;
    std::string out = capture([] { view_slab_base_rebar_two_step(100, 200, 50); });
    // down to 200 - 8 - 8 + 2 = 186
    EXPECT_NE(out.find(capture([] { dxf_wide_line(116, 198, 116, 186, 0.8); })),
              std::string::npos);
    EXPECT_EQ(out.find(capture([] { dxf_wide_line(116, 198, 116, 193.6, 0.8); })),
              std::string::npos);
}

TEST_F(ViewSlabRebar, InclinedTwoStepTopLinesStopAtTheLeaningAxis) {
    // offset 560 mm: 11.2 drawn over T + h = 16 + 40 = 56 gives k = 0.2
    g_foundation.drawing_kind = DRAWING_KIND_SLAB_INCLINED_2;
    g_rebar.column_top_offset[0] = 560;
    std::string out = capture([] { view_slab_base_rebar_two_step(100, 200, 50); });
    auto has = [&](const std::function<void()>& w) {
        return out.find(capture(w)) != std::string::npos;
    };
    EXPECT_TRUE(has([] { dxf_wide_line(82, 200, 103.2, 200, 0.3); }));
    EXPECT_TRUE(has([] { dxf_wide_line(109.2, 200, 118, 200, 0.3); }));
    EXPECT_TRUE(has([] { dxf_wide_line(66, 192, 101.6, 192, 0.3); }));
    EXPECT_TRUE(has([] { dxf_wide_line(118, 192, 134, 192, 0.3); }));
    EXPECT_TRUE(has([] { dxf_wide_line(101.6, 190, 132, 190, 0.8); }));
    EXPECT_TRUE(has([] { dxf_wide_line(103.2, 198, 116, 198, 0.8); }));
    // a bolted program has no lean: the lines reach the axis
    g_program_traits.bolted_column = 1;
    out = capture([] { view_slab_base_rebar_two_step(100, 200, 50); });
    EXPECT_TRUE(has([] { dxf_wide_line(82, 200, 100, 200, 0.3); }));
}

// One step 775 wide and 500 high on the 600 column: base 2150 x 500.  At
// 1:50: b1 15.5, t1 = T = 10, B 43; 12 upper bars give m = 4, drawn as 7,
// p = (21.5 - 4)/7 = 2.5.
void one_step_foundation() {
    two_step_foundation();
    FoundationGeometry& f = g_foundation;
    f.drawing_kind = DRAWING_KIND_SLAB_COLUMN;
    f.step_count = 1;
    f.step_width[0] = f.step_width_y[0] = 775;
    f.step_height[0] = 500;
    f.base_width = f.base_width_y = 2150;
    f.base_thickness = 500;
    f.plate_top_bar_count = 12;
    g_type_settings.has_lean_layer = 0;
    g_scaled.step_width[0] = 15.5;
    g_scaled.step_height[0] = 10;
    g_scaled.base_width = 43;
    g_scaled.base_thickness = 10;
}

TEST_F(ViewSlabRebar, SingleStepSectionEveryEntity) {
    one_step_foundation();
    std::string expected = capture([] {
        dxf_wide_line(78.5, 190, 78.5, 200, 0.3);
        dxf_wide_line(78.5, 200, 100, 200, 0.3);
        dxf_wide_line(106, 200, 121.5, 200, 0.3);
        dxf_wide_line(121.5, 200, 121.5, 190, 0.3);
        dxf_wide_line(121.5, 190, 78.5, 190, 0.3);
        // lower mat: 6 dots (i < 7) from 118.5 every 2.5
        dxf_wide_line(100, 192, 119.5, 192, 0.8);
        for (int i = 0; i < 6; ++i) dxf_donut(118.5 - 2.5 * i, 192.8, 0, 0.8);
        // upper mat at 190 + 10 - 2 = 198: 7 dots
        dxf_wide_line(100, 198, 119.5, 198, 0.8);
        for (int i = 0; i < 7; ++i) dxf_donut(118.5 - 2.5 * i, 197.2, 0, 0.8);
        // chairs from x0 = 121.5 - 3 - 2.5 + 0.4 = 116.4, 3.3 wide, to 194.5
        dxf_line(116.4, 192, 116.4, 194.5);
        dxf_line(116.4, 194.5, 113.1, 194.5);
        dxf_line(113.1, 194.5, 113.1, 192);
        dxf_line(108.9, 192, 108.9, 194.5);
        dxf_line(108.9, 194.5, 105.6, 194.5);
        dxf_line(105.6, 194.5, 105.6, 192);
        // 77, 500 - 134 = 366, 57 at 100 + 21.5 + 16
        dim_vertical_ext_left_chain3_outside(77, 366, 57, 137.5, 190, 192, 198, 200);
        dxf_line(113.75, 198, 113.75, 205);
        sym_bubble_above(113.75, 205, "10");
        dxf_line(118.5, 192, 125.5, 200);
        sym_bubble_above(125.5, 200, "11");
        // erection from 121.5 - 3 - 2.5 + 0.4 - 8.5 = 107.9, rising 8 and 1
        dxf_line(107.9, 197, 108.9, 205);
        sym_bubble_above(108.9, 205, "12");
    });
    EXPECT_EQ(capture([] { view_slab_base_rebar(100, 200, 50); }), expected);
}

TEST_F(ViewSlabRebar, SingleStepWithManyBarsHasAThirdChair) {
    // 35 upper bars: m = 11.67 (> 10), p = 17.5/11.67 = 1.5; 11 dots in
    // each mat; chairs at x0 = 121.5 - 3 - 1.5 + 0.4 = 117.4, 3p and 6p left
    one_step_foundation();
    g_foundation.plate_top_bar_count = 35;
    std::string out = capture([] { view_slab_base_rebar(100, 200, 50); });
    EXPECT_NE(out.find(capture([] { dxf_line(108.4, 192, 108.4, 194.5); })), std::string::npos);
    EXPECT_EQ(count_of(out, capture([] { dxf_line(108.4, 194.5, 106.1, 194.5); })), 1);
    EXPECT_NE(out.find(capture([] { dxf_donut(103.5, 192.8, 0, 0.8); })), std::string::npos);
    EXPECT_EQ(out.find(capture([] { dxf_donut(102, 192.8, 0, 0.8); })), std::string::npos);
    EXPECT_NE(out.find(capture([] { dxf_donut(103.5, 197.2, 0, 0.8); })), std::string::npos);
    EXPECT_EQ(out.find(capture([] { dxf_donut(102, 197.2, 0, 0.8); })), std::string::npos);
}

// Bolt detail at (300, 240), 1:50: H = 16 + 40 = 56, offset 2100 mm = 42
// drawn, so the axis runs along (0.6, 0.8); 100 mm = 2 drawn.
void bolt_detail_foundation() {
    g_rebar.column_top_offset[0] = 2100;
    g_inserted_angle.front_slope = 0.15;
    g_inserted_angle.side_slope = 0.1;
    g_anchor_bolt.projecting_length = 200;
    g_anchor_bolt.bolt_dia = 36;
    g_anchor_bolt.bolt_grade = 35;
}

void bolt_detail_tail() {
    dxf_line(280, 220, 280, 205);
    dxf_line(280, 220, 278, 205);
    dxf_line(280, 220, 275, 207);
    dxf_text(283.5, 208, 2.5, 90, "15.0%");
    dxf_text(274, 210, 2.5, 75, "10.0%");
    dim_vertical_ext_right(200, 280, 242, 280, 240);
}

TEST_F(ViewSlabRebar, BoltDetailPerpendicularTopEveryEntity) {
    bolt_detail_foundation();
    std::string expected = capture([] {
        dxf_line(280, 240, 320, 240);
        // nut marks 1 and 3 below 242, across the bolt: (0.8, -0.6) x 2
        dxf_line(300.8, 241, 302.4, 239.8);
        dxf_line(299.6, 239, 301.2, 237.8);
        // bolt from (300 + 4 x 0.6, 242) to (300, 238), 1500 mm = 30 along
        // the axis to (282, 214), hook 3 across to (284.4, 212.2), leg 2 up
        dxf_wide_line(302.4, 242, 300, 238, 1.2);
        dxf_wide_line(300, 238, 282, 214, 1.2);
        dxf_half_arc_ccw(282, 214, 284.4, 212.2, 1.2, 1.2);
        dxf_wide_line(284.4, 212.2, 285.6, 213.8, 1.2);
        bolt_detail_tail();
        text_prefixed_number_rotated("M", 36, 293, 250, 0, 3);
        text_wrapped_number("(", 35, ")", 300, 250, 0, 3);
    });
    EXPECT_EQ(capture([] { view_slab_bolt_incline_detail(300, 240, 50); }), expected);
}

TEST_F(ViewSlabRebar, BoltDetailHorizontalTopEveryEntity) {
    bolt_detail_foundation();
    g_type_settings.column_top_option = 1;
    std::string expected = capture([] {
        dxf_line(280, 240, 320, 240);
        dxf_line(299, 241, 301, 241);
        dxf_line(299, 239, 301, 239);
        dxf_wide_line(300, 242, 300, 238, 1.2);
        dxf_wide_line(300, 238, 282, 214, 1.2);
        dxf_half_arc_ccw(282, 214, 284.4, 212.2, 1.2, 1.2);
        dxf_wide_line(284.4, 212.2, 285.6, 213.8, 1.2);
        bolt_detail_tail();
        dxf_text_centered(315, 241, 4, 0, "火曲线", 6);
        text_prefixed_number_rotated("M", 36, 293, 250, 0, 3);
        text_wrapped_number("(", 35, ")", 300, 250, 0, 3);
    });
    EXPECT_EQ(capture([] { view_slab_bolt_incline_detail(300, 240, 50); }), expected);
}

// ---- Driver ------------------------------------------------------------------

void driver_settings() {
    g_program_traits.bolted_column = 1;
    g_program_traits.slab_family = 1;
    g_type_settings.has_anchor_bolts = 1;
    g_anchor_bolt.bolt_count = 4;
    g_anchor_bolt.bolt_dia = 36;
    g_anchor_bolt.bolt_spacing = 300;
    g_anchor_bolt.bolt_spacing_copy = 250;
    g_rebar.anchorage_length = 300;
    g_rebar.stirrup_dia = 8;
    g_rebar.stirrup_pitch = 200;
    g_rebar.stirrup_spaces = 9;
    g_bom_refs.anchor_bolts = 1;
    g_bom_refs.main_bars = 5;
    g_bom_refs.stirrups = 6;
    g_scaled = ScaledSizes();
}

TEST_F(ViewSlabRebar, DriverStoresTheDrawnSizes) {
    driver_settings();
    capture([] { view_slab_rebar(100, 200, 50); });
    EXPECT_DOUBLE_EQ(g_scaled.column_width, 12);
    EXPECT_DOUBLE_EQ(g_scaled.column_width_y, 12);
    EXPECT_DOUBLE_EQ(g_scaled.column_height, 40);
    EXPECT_DOUBLE_EQ(g_scaled.exposure, 4);
    EXPECT_DOUBLE_EQ(g_scaled.bolt_spacing, 6);
    EXPECT_DOUBLE_EQ(g_scaled.bolt_spacing_y, 5);
    EXPECT_DOUBLE_EQ(g_scaled.step_width[1], 16);
    EXPECT_DOUBLE_EQ(g_scaled.step_width_y[1], 16);
    EXPECT_DOUBLE_EQ(g_scaled.step_height[1], 8);
    EXPECT_DOUBLE_EQ(g_scaled.base_width, 68);
    EXPECT_DOUBLE_EQ(g_scaled.base_width_y, 68);
    EXPECT_DOUBLE_EQ(g_scaled.base_thickness, 16);
}

TEST_F(ViewSlabRebar, DriverDrawsItsPartsInOrder) {
    driver_settings();
    std::string out = capture([] { view_slab_rebar(100, 200, 50); });
    // the sizes are those stored above; title drop T + 46 = 62
    std::string expected = capture([] {
        view_column_elevation_rebar(100, 200, 50);
        view_slab_base_rebar_two_step(100, 200, 50);
        view_cap_elevation(100, 200, 50);
        view_dim_step_plan_below(100, 200, 16);
        view_dim_step_elevation(100, 200, 50);
        text_view_title(100, 200, 62, 50, "配 筋 图");
    });
    EXPECT_EQ(out, expected);
    EXPECT_NE(out.find(capture(two_step_expected)), std::string::npos);
}

TEST_F(ViewSlabRebar, DriverOnTheSmallSheetWritesTheScaleApart) {
    driver_settings();
    g_control_settings.sheet_size = 3;
    std::string out = capture([] { view_slab_rebar(100, 200, 50); });
    std::string tail = capture([] {
        text_view_title(100, 200, 62, 0, "配 筋 图");
        text_scale_ratio(130, 141, 50);
    });
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
}

TEST_F(ViewSlabRebar, DriverSingleStepSlabUsesTheSingleStepSection) {
    one_step_foundation();
    driver_settings();
    std::string out = capture([] { view_slab_rebar(100, 200, 50); });
    EXPECT_NE(out.find(capture([] { view_slab_base_rebar(100, 200, 50); })), std::string::npos);
}

// Inclined column held by anchor bolts (TYPE 32) with a column-top detail:
// the column top by the shared detail, then the bolt detail at
// (100 + 34 + 70, 200 + 40).
TEST_F(ViewSlabRebar, DriverInclinedBoltedAddsTheBoltDetail) {
    driver_settings();
    bolt_detail_foundation();
    g_program_traits.bolted_column = 0;
    g_foundation.drawing_kind = DRAWING_KIND_SLAB_INCLINED_2;
    g_foundation.inclined_bolted = 1;
    g_type_settings.has_inserted_angle = 1;
    std::string out = capture([] { view_slab_rebar(100, 200, 50); });
    std::string expected = capture([] {
        view_column_elevation_rebar(100, 200, 50);
        view_slab_base_rebar_two_step(100, 200, 50);
        view_column_top_detail(100, 200, 50);
        view_dim_step_plan_below(100, 200, 16);
        view_dim_step_elevation(100, 200, 50);
        text_view_title(100, 200, 62, 50, "配 筋 图");
        view_slab_bolt_incline_detail(204, 240, 50);
    });
    EXPECT_EQ(out, expected);
}

TEST_F(ViewSlabRebar, StepCountBeyondTheArraysIsRefused) {
    driver_settings();
    g_foundation.step_count = 11;
    EXPECT_EXIT(capture([] { view_slab_rebar(100, 200, 50); }), testing::ExitedWithCode(1),
                "");
}

TEST_F(ViewSlabRebar, ScaleNotPositiveIsRefused) {
    EXPECT_EXIT(capture([] { view_slab_base_rebar(100, 200, 0); }), testing::ExitedWithCode(1),
                "");
}

// ---- One drawing audited independently -------------------------------------

// Erection-bar sketch on the two-step slab of two_step_foundation(): plate
// bars 14, cover 50, bottom cover 70, second step 400 high; erection bars
// of 12 with legs of 300, item 12.
//   Z shape: vertical leg 400 - 2 x 50 - 3 x 14 - 0.5 x 12 = 252 (the
//   bill's h), frame: 400 - 50 - 70 - 3 x 14 - 12 = 226 (the bill's leg
//   height o - 3p - e).
void erection_settings(int shape) {
    g_type_settings.erection_bar_shape = shape;
    g_type_settings.erection_bar_leg = 300;
    g_type_settings.erection_bar_dia = 12;
    g_bom_flags.erection_bars = 1;
}

TEST_F(ViewSlabRebar, ErectionBarZOnTheLargeSheetEveryEntity) {
    // a, c, d = 20, 15, 10 at (500, 100): upper leg 540..560 at 115; the
    // slope from (540, 115) through the hook (530, 100) runs 10 left for
    // every 15 down; at 70, 45 lower, x = 540 - 30 = 510; lower leg 510..490
    // at 70.  The vertical dimension stands 13 left of x 490.
    erection_settings(1);
    g_control_settings.sheet_size = 2;
    std::string expected = capture([] {
        dxf_wide_line(540, 115, 560, 115, 0.5);
        dxf_wide_line(540, 115, 510, 70, 0.5);
        dxf_wide_line(510, 70, 490, 70, 0.5);
        dxf_circle(530, 100, 1);
        dim_horizontal_ext_down(100, 540, 128, 560, 128);
        dim_horizontal_ext_up(100, 490, 57, 510, 57);
        dim_vertical_ext_right(252, 477, 70, 477, 115);
        dxf_wide_line(525, 65, 555, 65, 0.25);
        dxf_text_centered_width(541, 67, 5, 0, "12号钢筋", 8, 0.8);
        dxf_text(533, 56, 5, 0, "（拉）");
    });
    EXPECT_EQ(capture([] { view_slab_rebar_marks(500, 100); }), expected);
}

TEST_F(ViewSlabRebar, ErectionBarZOnTheA3SheetEveryEntity) {
    // a, c, d = 15, 10, 6 at (225, 245) for the compression foundation of a
    // single-step slab 500 high: the slope from (255, 255) through the hook
    // (255, 245) is upright down to 219; lower leg 255..240.  Vertical leg
    // 500 - 100 - 42 - 6 = 352.
    one_step_foundation();
    erection_settings(1);
    g_control_settings.sheet_size = 3;
    g_foundation.load_kind = 2;
    g_bom_refs.erection_bars = 9;
    std::string expected = capture([] {
        dxf_wide_line(255, 255, 270, 255, 0.5);
        dxf_wide_line(255, 255, 255, 219, 0.5);
        dxf_wide_line(255, 219, 240, 219, 0.5);
        dxf_circle(255, 245, 1);
        dim_horizontal_ext_down(100, 255, 268, 270, 268);
        dim_horizontal_ext_up(100, 240, 206, 255, 206);
        dim_vertical_ext_right(352, 227, 219, 227, 255);
        dxf_wide_line(250, 210, 280, 210, 0.25);
        dxf_text_centered_width(266, 212, 5, 0, "9号钢筋", 7, 0.8);
        dxf_text(258, 201, 5, 0, "（压）");
    });
    EXPECT_EQ(capture([] { view_slab_rebar_marks(225, 245); }), expected);
    // an ordinary sheet (load kind 0) names neither foundation
    g_foundation.load_kind = 0;
    std::string plain = capture([] { view_slab_rebar_marks(225, 245); });
    EXPECT_EQ(plain.find(capture([] { dxf_text(258, 201, 5, 0, "（压）"); })), std::string::npos);
    EXPECT_EQ(count_of(plain, "TEXT"), count_of(expected, "TEXT") - 1);
}

// The frame at (475, 110): welded 15 x 20 with the weld dot on its left
// side, tied at 515..535 with the cross bars lapped 2 past the legs.
std::string erection_frame_expected() {
    return capture([] {
        dxf_wide_line(475, 110, 490, 110, 0.5);
        dxf_wide_line(490, 110, 490, 130, 0.5);
        dxf_wide_line(490, 130, 475, 130, 0.5);
        dxf_wide_line(475, 130, 475, 110, 0.5);
        dxf_donut(475, 120, 0, 1.5);
        dxf_line(475, 120, 465, 120);
        dxf_text(469, 120.5, 3, 0, "焊接");
        dim_horizontal_ext_up(300, 475, 97, 490, 97);
        dim_vertical_ext_left(226, 500, 110, 500, 130);
        dxf_wide_line(515, 110, 515, 130, 0.5);
        dxf_wide_line(535, 110, 535, 130, 0.5);
        dxf_wide_line(513, 112, 537, 112, 0.5);
        dxf_wide_line(513, 128, 537, 128, 0.5);
        dxf_line(514, 111, 516, 113);
        dxf_line(534, 111, 536, 113);
        dxf_line(514, 127, 516, 129);
        dxf_line(534, 127, 536, 129);
        dxf_line(535, 120, 546, 120);
        dxf_text(540, 120.5, 3, 0, "绑扎");
        dxf_wide_line(495, 90, 525, 90, 0.25);
        dxf_text_centered_width(510, 92, 5, 0, "12号钢筋", 8, 0.8);
    });
}

TEST_F(ViewSlabRebar, ErectionBarFrameEveryEntityOnBothSheets) {
    erection_settings(2);
    for (int sheet : {2, 3}) {
        SCOPED_TRACE(sheet);
        g_control_settings.sheet_size = sheet;
        EXPECT_EQ(capture([] { view_slab_rebar_marks(475, 110); }), erection_frame_expected());
    }
}

TEST_F(ViewSlabRebar, ErectionBarFrameOfASingleStepSlab) {
    // clear height 500 - 2 x 50 = 400 between the mats: leg 400 - 42 - 12
    one_step_foundation();
    erection_settings(2);
    std::string out = capture([] { view_slab_rebar_marks(475, 110); });
    EXPECT_NE(out.find(capture([] { dim_vertical_ext_left(346, 500, 110, 500, 130); })),
              std::string::npos);
}

TEST_F(ViewSlabRebar, ErectionBarOfAnotherShapeDrawsNothing) {
    for (int shape : {0, 3, -1}) {
        erection_settings(shape);
        EXPECT_EQ(capture([] { view_slab_rebar_marks(475, 110); }), "") << shape;
    }
}

TEST_F(ViewSlabRebar, ErectionBarMissingFromTheBillIsNotSketched) {
    // A slab of three steps lists no erection bars: no "0号钢筋".
    erection_settings(1);
    g_bom_flags.erection_bars = 0;
    g_bom_refs.erection_bars = 0;
    EXPECT_EQ(capture([] { view_slab_rebar_marks(475, 110); }), "");
}

class ViewSlabRebarDrawing : public DrawingFixture {
protected:
    void SetUp() override {
        two_step_foundation();
        driver_settings();
        open_drawing_job("S1");
    }
};

TEST_F(ViewSlabRebarDrawing, SlabViewsPassTheIndependentAudit) {
    dxf_open();
    dxf_write_header(0, 0, 594, 420);
    dxf_write_tables();
    dxf_begin_entities();
    view_slab_rebar(100, 200, 50);
    next_foundation(one_step_foundation);
    driver_settings();
    view_slab_rebar(300, 200, 50);
    next_foundation(bolt_detail_foundation);
    g_type_settings.column_top_option = 1;
    view_slab_bolt_incline_detail(450, 240, 50);
    erection_settings(1);
    view_slab_rebar_marks(500, 100);
    erection_settings(2);
    view_slab_rebar_marks(475, 250);
    dxf_end_section();
    dxf_close();
    DxfAuditOptions opt;
    opt.texts = {h_utf8("配 筋 图"), h_utf8("火曲线"), "15.0%", "10.0%", "266", "366",
                 h_utf8("12号钢筋"), h_utf8("焊接"), h_utf8("绑扎")};
    DxfAudit a = dxf_audit(h_host(root_, "D:\\jobs\\S1.dxf"), opt);
    EXPECT_TRUE(a.passed) << a.output;
}

}  // namespace
