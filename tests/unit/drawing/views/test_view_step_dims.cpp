// Step and column-top dimension groups on a hand-made two-step foundation
// (column 600, steps 400 and 500, base 2400, step heights 300 and 400,
// column height 1500 with 200 exposed) drawn at 1:50: every mark, line and
// number worked out by hand from the chain rules; the lean ring, the
// inclined-column kinds, the ground split, the bolt square of 300 whose
// diagonal prints 424, the refused step count, and an audited drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/symbols.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "drawing/types/run.h"
#include "drawing/views/step_dims.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/dxf_check.h"
#include "tests/support/harness.h"

namespace {

// Runs before and after each test of the fixture, because the tests write straight into the global
// run state and do not put values back themselves.
void reset() {
    front_reset_run();
}

// Two steps at 1:50: drawn column 12, steps 8 and 10, base 48, step
// heights 6 and 8 (base thickness 14).
void two_steps() {
    // The sizes have to add up, since the expected marks are worked out from them: 600 + 2 x (400
    // + 500) = 2400 for the base, and 300 + 400 = 700 for its thickness. Index 0 is the step next
    // to the column, index 1 the lower and outer one.
    FoundationGeometry& f = g_foundation;
    f.drawing_kind = DRAWING_KIND_SLAB_COLUMN_2;
    f.step_count = 2;
    f.column_width = f.column_width_y = 600;
    f.step_width[0] = f.step_width_y[0] = 400;
    f.step_width[1] = f.step_width_y[1] = 500;
    f.base_width = f.base_width_y = 2400;
    f.step_height[0] = 300;
    f.step_height[1] = 400;
    f.base_thickness = 700;
    f.column_height = 1500;
    f.exposure = 200;
    // Drawn sizes are typed in, not computed, so a change to a real size above needs the matching
    // value here: 600 / 50 = 12, 2400 / 50 = 48. The drawn column height and exposure are left out
    // on purpose of the elevation test, which checks that the view fills them in.
    ScaledSizes& s = g_scaled;
    s.column_width = s.column_width_y = 12;
    s.step_width[0] = s.step_width_y[0] = 8;
    s.step_width[1] = s.step_width_y[1] = 10;
    s.base_width = s.base_width_y = 48;
    s.step_height[0] = 6;
    s.step_height[1] = 8;
    s.base_thickness = 14;
    // With this trait set, the plan groups dimension the column and both steps separately. The
    // tests of the inclined kinds clear it so that the drawing kind decides the layout.
    g_program_traits.bolted_column = 1;
}

// The drawn values are independent of the 1:50 scale: 100 would give 2, but 3 is stored. Expected
// positions therefore move by 3 while the printed text stays 100, which shows which of the two
// values a view used.
void lean_ring() {
    g_type_settings.has_lean_layer = 1;
    g_set_cad_settings.lean_margin = 100;
    g_set_cad_settings.lean_thickness = 100;
    g_set_cad_settings.lean_margin_drawn = 3;
    g_set_cad_settings.lean_thickness_drawn = 3;
}

// Every test starts from the same two-step foundation at 1:50 and changes just the globals it
// needs. Call reset before two_steps, or the reset would wipe the hand-made sizes.
class StepDims : public testing::Test {
protected:
    void SetUp() override {
        reset();
        two_steps();
    }
    void TearDown() override { reset(); }
};

TEST_F(StepDims, PlanBelowTwoStepsOfABoltedColumn) {
    // ye = 100 - 24 - 16 = 60; step edges at 100 +- 6 and +- 14, base +- 24
    std::string expected = capture([] {
        // The captured output is compared as one string, so the order of the calls matters as much
        // as their coordinates: right-hand marks, left-hand marks, the two lines, then the texts
        // from the middle outwards on each side.
        dim_mark_ext_up_two_rows(124, 60);
        dim_mark_ext_up(106, 60);
        dim_mark_ext_up(114, 60);
        dim_mark_ext_up_two_rows(76, 60);
        dim_mark_ext_up(94, 60);
        dim_mark_ext_up(86, 60);
        // The outer row lies 10 below the inner one (60 - 10 = 50) and each text sits 1 above its
        // own line, hence 51 and 61.
        dxf_line(76, 50, 124, 50);
        dxf_line(76, 60, 124, 60);
        text_number_centered(2400, 0, 100, 51);
        text_number_centered(600, 0, 100, 61);
        // step 1 centred at 100 + (12 + 8)/2, step 2 a further (8 + 10)/2
        text_number_centered(400, 0, 110, 61);
        text_number_centered(500, 0, 119, 61);
        text_number_centered(400, 0, 90, 61);
        text_number_centered(500, 0, 81, 61);
    });
    EXPECT_EQ(capture([] { view_dim_step_plan_below(100, 100, 24); }), expected);
}

TEST_F(StepDims, PlanBelowWithTheLeanRing) {
    lean_ring();
    // ye = 100 - 24 - 19 = 57; lean marks at 100 +- 27, margins at +- 33
    std::string expected = capture([] {
        dim_mark_ext_up_two_rows(124, 57);
        dim_mark_ext_up(106, 57);
        dim_mark_ext_up(114, 57);
        // The lean layer adds one mark per side at the base edge plus the drawn margin, 124 + 3 =
        // 127, with a single-row extension because the outer row ends at the base.
        dim_mark_ext_up(127, 57);
        dim_mark_ext_up_two_rows(76, 57);
        dim_mark_ext_up(94, 57);
        dim_mark_ext_up(86, 57);
        dim_mark_ext_up(73, 57);
        dxf_line(76, 47, 124, 47);
        // Only the inner line is lengthened to the lean edges, 73 to 127; the outer line above
        // keeps the base span of 76 to 124 and its value of 2400.
        dxf_line(73, 57, 127, 57);
        text_number_centered(2400, 0, 100, 48);
        text_number_centered(600, 0, 100, 58);
        // The margin text stands 6 outside the lean mark, 127 + 6 = 133, and on the left 73 - 6 =
        // 67, because a drawn margin of 3 is too narrow to hold it.
        text_number_centered(100, 0, 133, 58);
        text_number_centered(400, 0, 110, 58);
        text_number_centered(500, 0, 119, 58);
        text_number_centered(100, 0, 67, 58);
        text_number_centered(400, 0, 90, 58);
        text_number_centered(500, 0, 81, 58);
    });
    EXPECT_EQ(capture([] { view_dim_step_plan_below(100, 100, 24); }), expected);
    // a lean layer without a margin draws no ring
    g_set_cad_settings.lean_margin_drawn = 0;
    // Captured while the layer flag is still set. The flag is cleared afterwards, so the
    // comparison proves that a zero drawn margin gives the same output as no lean layer, including
    // the row position.
    std::string plain = capture([] { view_dim_step_plan_below(100, 100, 24); });
    g_type_settings.has_lean_layer = 0;
    EXPECT_EQ(plain, capture([] { view_dim_step_plan_below(100, 100, 24); }));
}

TEST_F(StepDims, PlanBelowInclinedColumnKinds) {
    // Must be cleared before the loop, otherwise the bolted layout would be drawn and the kinds
    // could not be told apart.
    g_program_traits.bolted_column = 0;
    struct {
        int kind;
        std::function<void()> expected;
    } cases[] = {
        {DRAWING_KIND_SLAB_INCLINED_2,
         [] {
             dim_mark_ext_up_two_rows(124, 60);
             // The column edge gets no mark of its own here. The first inner mark is the outer
             // edge of step 1, 100 + 12 / 2 + 8 = 114, so column and step 1 share the one text of
             // 1400.
             dim_mark_ext_up(114, 60);
             dim_mark_ext_up_two_rows(76, 60);
             dim_mark_ext_up(86, 60);
             dxf_line(76, 50, 124, 50);
             dxf_line(76, 60, 124, 60);
             text_number_centered(2400, 0, 100, 51);
             text_number_centered(1400, 0, 100, 61);  // 600 + 2 x 400
             // step 2 at 100 +- (8 + (12 + 10)/2)
             text_number_centered(500, 0, 119, 61);
             text_number_centered(500, 0, 81, 61);
         }},
        {DRAWING_KIND_SLAB_INCLINED,
         [] {
             dim_mark_ext_up_two_rows(124, 60);
             // The same centre mark is expected twice, once from the right-hand pass and once from
             // the left-hand pass. Dropping the repeat in the view would change the captured
             // string.
             dim_mark_ext_up(100, 60);
             dim_mark_ext_up_two_rows(76, 60);
             dim_mark_ext_up(100, 60);
             dxf_line(76, 50, 124, 50);
             dxf_line(76, 60, 124, 60);
             text_number_centered(2400, 0, 100, 51);
             // no middle text; 600/2 + 400 at 100 +- (6 + 8)/2
             text_number_centered(700, 0, 107, 61);
             text_number_centered(700, 0, 93, 61);
         }},
        {DRAWING_KIND_SLAB_COLUMN,
         [] {
             dim_mark_ext_up_two_rows(124, 60);
             dim_mark_ext_up_two_rows(76, 60);
             dxf_line(76, 50, 124, 50);
             dxf_line(76, 60, 124, 60);
             text_number_centered(2400, 0, 100, 51);
             text_number_centered(1400, 0, 100, 61);
         }},
    };
    for (const auto& c : cases) {
        // The kind is the one input that differs between the cases; the expected lambdas use fixed
        // coordinates and do not read it. It is printed on failure to identify the case.
        g_foundation.drawing_kind = c.kind;
        EXPECT_EQ(capture([] { view_dim_step_plan_below(100, 100, 24); }),
                  capture(c.expected))
            << c.kind;
    }
}

TEST_F(StepDims, PlanLeftIsTheGroupTurnedWithItsThreeDifferences) {
    // xe = 100 - 24 - 16 = 60 along y
    std::string bolted = capture([] {
        // Compared with the group below the plan, the coordinates of each mark are swapped, the
        // texts are turned by 90 degrees, and they stand 1 to the left of their line: 60 - 1 = 59
        // and 50 - 1 = 49.
        dim_mark_ext_right_two_rows(60, 124);
        dim_mark_ext_right(60, 106);
        dim_mark_ext_right(60, 114);
        dim_mark_ext_right_two_rows(60, 76);
        dim_mark_ext_right(60, 94);
        dim_mark_ext_right(60, 86);
        dxf_line(50, 76, 50, 124);  // the outer row spans the base, as below
        dxf_line(60, 76, 60, 124);
        text_number_centered(2400, 90, 49, 100);
        text_number_centered(600, 90, 59, 100);
        text_number_centered(400, 90, 59, 110);
        text_number_centered(500, 90, 59, 119);
        text_number_centered(400, 90, 59, 90);
        text_number_centered(500, 90, 59, 81);
    });
    EXPECT_EQ(capture([] { view_dim_step_plan_left(100, 100, 24); }), bolted);

    // kind 212: middle text printed, sides print 2401 / 2 in whole numbers
    g_program_traits.bolted_column = 0;
    g_foundation.drawing_kind = DRAWING_KIND_SLAB_INCLINED;
    // An odd width makes the halving visible: 2401 / 2 = 1200.5 has to print as 1200. The marks
    // stay at 76 and 124 because the half size of 24 is passed in as an argument.
    g_foundation.base_width_y = 2401;
    std::string inclined = capture([] {
        dim_mark_ext_right_two_rows(60, 124);
        dim_mark_ext_right(60, 100);
        dim_mark_ext_right_two_rows(60, 76);
        dim_mark_ext_right(60, 100);
        dxf_line(50, 76, 50, 124);
        dxf_line(60, 76, 60, 124);
        text_number_centered(2401, 90, 49, 100);
        text_number_centered(1400, 90, 59, 100);  // 600 + 2 x 400
        text_number_centered(1200, 90, 59, 107);
        text_number_centered(1200, 90, 59, 93);
    });
    EXPECT_EQ(capture([] { view_dim_step_plan_left(100, 100, 24); }), inclined);
}

TEST_F(StepDims, PlanGroupsWithoutSteps) {
    // Without steps just the column width is dimensioned, in a single row with no base value. The
    // row still stands at 100 - 24 - 16 = 60, so the half base passed in keeps setting its
    // distance.
    g_foundation.step_count = 0;
    EXPECT_EQ(capture([] { view_dim_step_plan_below(100, 100, 24); }), capture([] {
                  dim_mark_ext_up(94, 60);
                  dim_mark_ext_up(106, 60);
                  dxf_line(94, 60, 106, 60);
                  text_number_centered(600, 0, 100, 61);
              }));
    lean_ring();
    EXPECT_EQ(capture([] { view_dim_step_plan_left(100, 100, 24); }), capture([] {
                  dim_mark_ext_right(57, 94);
                  dim_mark_ext_right(57, 106);
                  // The lean marks are still measured from the base half, 100 +- (24 + 3),
                  // although no base dimension is drawn. The line then runs from lean edge to lean
                  // edge.
                  dim_mark_ext_right(57, 127);
                  dim_mark_ext_right(57, 73);
                  dxf_line(57, 73, 57, 127);
                  text_number_centered(600, 90, 56, 100);
                  text_number_centered(100, 90, 56, 133);
                  text_number_centered(100, 90, 56, 67);
              }));
}

TEST_F(StepDims, ElevationChain) {
    // 1:50: Hs 30, Es 4, T 14; y0 = 86, yt = 130, xd = 100 - 24 - 16 = 60;
    // the outer value 700 + 1500 stands at the middle of G = 30 - 4 + 14
    auto common_start = [] {
        // Base bottom and column top, 100 - 14 = 86 and 100 + 30 = 130, carry both rows. The level
        // y = 100 passed to the view is thus the top of the base.
        dim_mark_ext_right_two_rows(60, 86);
        dim_mark_ext_right_two_rows(60, 130);
        dxf_line(60, 86, 60, 130);
        dxf_line(50, 86, 50, 130);
    };
    auto inner = [] {
        // The chain is built upwards from the base bottom, so the steps come in reverse index
        // order. Each text stands at the middle of its step: 86 + 8 / 2 = 90, then 94 + 6 / 2 =
        // 97.
        dim_mark_ext_right(60, 94);  // bottom step 2: 86 + 8
        text_number_centered(400, 90, 59, 90);
        dim_mark_ext_right(60, 100);  // step 1: 94 + 6
        text_number_centered(300, 90, 59, 97);
        text_number_centered(1500, 90, 59, 115);  // 86 + 14 + 30 / 2
    };
    std::string plain = capture([&] {
        common_start();
        // The text sits at 86 + 40 / 2 = 106, half of the height below ground, and not at 108, the
        // middle of the whole line. It keeps this place whether or not the ground split is on.
        text_number_centered(2200, 90, 49, 106);
        inner();
    });
    EXPECT_EQ(capture([] { view_dim_step_elevation(100, 100, 50); }), plain);
    // The view writes these two drawn sizes into the shared state as a side effect: 1500 / 50 = 30
    // and 200 / 50 = 4, from the scale given as its third argument.
    EXPECT_EQ(g_scaled.column_height, 30);
    EXPECT_EQ(g_scaled.exposure, 4);

    g_control_settings.dim_above_ground = 1;
    lean_ring();
    std::string split = capture([&] {
        common_start();
        // The ground line crosses the outer row at x = 50 and ends 1 short of the inner row at 60.
        // The outer value splits into 2200 - 200 = 2000 below ground and 200 above it, the latter
        // starting 2 past the column top.
        dxf_line(47, 126, 59, 126);  // ground at 130 - 4
        dim_tick_backslash(50, 126);
        text_number_centered(2000, 90, 49, 106);
        text_number_left(200, 90, 49, 132);
        inner();
        // The lean piece comes after the inner chain and runs down by the drawn thickness, 86 - 3
        // = 83, with its text 5 lower. Unlike in the plan groups, the row itself does not move
        // outwards for the lean layer.
        dxf_line(60, 86, 60, 83);
        dim_mark_ext_right(60, 83);
        text_number_centered(100, 90, 59, 78);
    });
    EXPECT_EQ(capture([] { view_dim_step_elevation(100, 100, 50); }), split);
}

TEST_F(StepDims, ElevationWithoutStepsAndALeanLayerOfNoThickness) {
    g_foundation.step_count = 0;
    g_type_settings.has_lean_layer = 1;  // lean thickness 0: drawn 0
    // xd = 100 - 6 - 30 = 64
    std::string expected = capture([] {
        dim_mark_ext_right_two_rows(64, 86);
        dim_mark_ext_right_two_rows(64, 130);
        dxf_line(64, 86, 64, 130);
        dxf_line(54, 86, 54, 130);
        text_number_centered(2200, 90, 53, 106);
        text_number_centered(1500, 90, 63, 115);
        // A drawn thickness of 0 gives a line of no length, yet the mark remains 3 below the base
        // and the text prints 0. The layer flag alone switches this piece on.
        dxf_line(64, 86, 64, 86);
        dim_mark_ext_right(64, 83);
        text_number_centered(0, 90, 63, 78);
    });
    EXPECT_EQ(capture([] { view_dim_step_elevation(100, 100, 50); }), expected);
}

TEST_F(StepDims, ColumnTopBoltSquare) {
    // bolt square 300 at 1:10: Bs = Bsy = 30, column 60 drawn
    g_anchor_bolt.bolt_spacing = 300;
    g_scaled.bolt_spacing = g_scaled.bolt_spacing_y = 30;
    g_scaled.column_width = g_scaled.column_width_y = 60;
    g_foundation.drawing_kind = DRAWING_KIND_SLAB_COLUMN;
    const double k = 5.657708628005658;
    std::string expected = capture([&] {
        // The upper row stands 2 above the column face, 100 + 30 + 2 = 132, with marks at 100 +-
        // 15. The tick at 100 halves the spacing, so each side prints 300 / 2 = 150.
        dim_mark_ext_down(85, 132);
        dim_mark_ext_down(115, 132);
        dim_tick_slash(100, 132);
        dxf_line(85, 132, 115, 132);
        text_number_right(150, 0, 84, 131);
        text_number_left(150, 0, 116, 131);
        dim_mark_ext_left(133, 85);
        dim_mark_ext_left(133, 115);
        dim_tick_backslash(133, 100);
        dxf_line(133, 85, 133, 115);
        text_number_right(150, 90, 134, 84);
        text_number_left(150, 90, 134, 116);
        // P1 = (100 - 15 + 4 - 30 - k, 100 + 15 + 4 - 30 - k), P2 = P1 + (30, -30)
        dim_mark_diagonal_ne(59 - k, 89 - k);
        dim_mark_diagonal_ne(89 - k, 59 - k);
        dxf_line(89 - k, 59 - k, 59 - k, 89 - k);
        // The text is set 1 right of and 0.5 above the middle of P1 and P2, which is (74 - k, 74 -
        // k).
        text_number_centered(424, -45, 75 - k, 74.5 - k);  // 300 x sqrt 2 = 424.26
    });
    EXPECT_EQ(capture([] { view_dim_column_top(100, 100); }), expected);
    EXPECT_EQ(g_scaled.step_width[0], 8);  // not a dug kind: left alone

    // excavated column: Q = (90/3 + 10) x 2 = 80 sets the first step
    g_foundation.drawing_kind = DRAWING_KIND_FULL_DUG;
    g_scaled.cylinder_dia = 90;
    g_scaled.column_width_y = 50;
    // The output is thrown away; this call is made for its effect on the shared step widths. Views
    // that read them later therefore depend on whether this one has run.
    capture([] { view_dim_column_top(100, 100); });
    // Each width is 80 less the drawn column size in that direction, 80 - 60 = 20 and 80 - 50 =
    // 30. The unequal column sizes show that x and y are not mixed up.
    EXPECT_EQ(g_scaled.step_width[0], 20);
    EXPECT_EQ(g_scaled.step_width_y[0], 30);
    // kinds 101, 401 and 402 use the longer diagonal offset
    g_foundation.drawing_kind = DRAWING_KIND_STEPPED;
    // Makes the column square again, so that the diagonal ends match the first case except for the
    // longer offset. Just the diagonal line is searched for, not the whole output.
    g_scaled.column_width_y = 60;
    const double k2 = 10.608203677510609;
    std::string got = capture([] { view_dim_column_top(100, 100); });
    EXPECT_NE(got.find(capture([&] { dxf_line(89 - k2, 59 - k2, 59 - k2, 89 - k2); })),
              std::string::npos);
}

// A rectangular column 600 x 400 with bolts 300 x 200 at 1:10: the right
// group stands 3 beyond the right face, 100 + 30 + 3 = 133, and its upper
// half-spacing text 1 past the upper bolt row, 100 + 10 + 1 = 111.
TEST_F(StepDims, ColumnTopRectangularBolts) {
    g_anchor_bolt.bolt_spacing = 300;
    g_scaled.bolt_spacing = 30;
    g_scaled.bolt_spacing_y = 20;
    g_scaled.column_width = 60;
    g_scaled.column_width_y = 40;
    g_foundation.drawing_kind = DRAWING_KIND_SLAB_COLUMN;
    const double k = 5.657708628005658;
    std::string expected = capture([&] {
        // The upper row follows the column depth, 100 + 40 / 2 + 2 = 122, while the right-hand
        // group follows the width. In the diagonal, m is likewise half of the depth, against 30
        // for the square column.
        dim_mark_ext_down(85, 122);
        dim_mark_ext_down(115, 122);
        dim_tick_slash(100, 122);
        dxf_line(85, 122, 115, 122);
        text_number_right(150, 0, 84, 121);
        text_number_left(150, 0, 116, 121);
        dim_mark_ext_left(133, 90);
        dim_mark_ext_left(133, 110);
        dim_tick_backslash(133, 100);
        dxf_line(133, 90, 133, 110);
        text_number_right(150, 90, 134, 89);
        text_number_left(150, 90, 134, 111);
        // m = 20: P1 = (100 - 15 + 4 - 20 - k, 100 + 10 + 4 - 20 - k), P2 = P1 + (30, -20)
        dim_mark_diagonal_ne(69 - k, 94 - k);
        dim_mark_diagonal_ne(99 - k, 74 - k);
        dxf_line(99 - k, 74 - k, 69 - k, 94 - k);
        text_number_centered(424, -45, 85 - k, 84.5 - k);
    });
    EXPECT_EQ(capture([] { view_dim_column_top(100, 100); }), expected);
}

TEST_F(StepDims, ColumnTopAltAboutTheCornerPoint) {
    g_anchor_bolt.bolt_spacing = 300;
    g_scaled.bolt_spacing = g_scaled.bolt_spacing_y = 30;
    g_scaled.column_width = g_scaled.column_width_y = 60;
    const double c = 9.193776520509195;
    // centre (50 + 30, 150 - 30) = (80, 120)
    std::string expected = capture([&] {
        // Both rows stand 13 outside the corner point, 150 + 13 = 163 and 50 - 13 = 37, and their
        // marks are taken about the centre: 80 +- 15 and 120 +- 15.
        dim_mark_ext_down(65, 163);
        dim_mark_ext_down(95, 163);
        dim_tick_slash(80, 163);
        dxf_line(65, 163, 95, 163);
        text_number_right(150, 0, 64, 164);
        text_number_left(150, 0, 96, 164);
        dim_mark_ext_right(37, 105);
        dim_mark_ext_right(37, 135);
        dim_tick_backslash(37, 120);
        dxf_line(37, 105, 37, 135);
        text_number_right(150, 90, 36, 104);
        text_number_left(150, 90, 36, 136);
        // P1 = (80 - 15 - 30 - c, 120 - 15 + 30 + c), P2 = P1 + (30, 30)
        dim_mark_diagonal_se(35 - c, 135 + c);
        dim_mark_diagonal_se(65 - c, 165 + c);
        dxf_line(65 - c, 165 + c, 35 - c, 135 + c);
        // Set 3 left of and 3 above the middle of P1 and P2, (50 - c, 150 + c), which moves the
        // text square off the 45 degree line.
        text_number_centered(424, 45, 47 - c, 153 + c);
    });
    // A copy taken by value, so it keeps the step width from before the call and shows that this
    // view leaves it alone.
    ScaledSizes before = g_scaled;
    EXPECT_EQ(capture([] { view_dim_column_top_alt(50, 150, 7, 7, 60, 60); }), expected);
    EXPECT_EQ(g_scaled.step_width[0], before.step_width[0]);
}

TEST_F(StepDims, StepCountBeyondTheStepArraysIsRefused) {
    // 11 is the first count refused. EXPECT_EXIT runs the call in a child process, so the exit
    // with code 1 does not end the test program.
    g_foundation.step_count = 11;
    EXPECT_EXIT(capture([] { view_dim_step_plan_below(100, 100, 24); }),
                testing::ExitedWithCode(1), box("基础台阶数11超过10级，不能标注台阶尺寸!"));
    EXPECT_EXIT(capture([] { view_dim_step_elevation(100, 100, 50); }),
                testing::ExitedWithCode(1), box("基础台阶数11超过10级，不能标注台阶尺寸!"));
    // NaN compares false with any limit, so a plain range test would not catch it; it has its own
    // message.
    g_foundation.step_count = NAN;
    EXPECT_EXIT(capture([] { view_dim_step_plan_left(100, 100, 24); }),
                testing::ExitedWithCode(1), box("基础台阶数无效数值，不能标注台阶尺寸!"));
    // ten steps are drawn
    g_foundation.step_count = 10;
    // The upper limit itself must pass. Just the presence of output is checked, since the fixture
    // sets sizes for two steps.
    std::string got = capture([] { view_dim_step_elevation(100, 100, 50); });
    EXPECT_FALSE(got.empty());
}

TEST_F(StepDims, DrawingPassesTheIndependentAudit) {
    std::string root = h_make_root(false);
    // Stops here if no directory was made, because the path below would otherwise point at the
    // file system root.
    ASSERT_FALSE(root.empty());
    std::string path = root + "/steps.dxf";
    g_dxf.color_layer0 = 7;
    g_dxf.color_layer2 = 3;
    g_dxf.color_layer1 = 1;
    // Lean layer and ground split are both switched on so that their branches reach the audited
    // file too; the texts 2000 and 200 asked for below come from the split.
    lean_ring();
    g_control_settings.dim_above_ground = 1;
    g_anchor_bolt.bolt_spacing = 300;
    g_scaled.bolt_spacing = g_scaled.bolt_spacing_y = 30;
    // The order is fixed: open, header, tables, entities, then the views, and the section and file
    // are closed before the audit reads the file from disk.
    dxf_open_path(path);
    dxf_write_header(0, 0, 400, 300);
    dxf_write_tables();
    dxf_begin_entities();
    view_dim_step_plan_below(100, 100, 24);
    view_dim_step_plan_left(100, 100, 24);
    view_dim_step_elevation(250, 100, 50);
    view_dim_column_top(100, 220);
    view_dim_column_top_alt(250, 250, 0, 0, 60, 60);
    dxf_end_section();
    dxf_close();
    DxfAuditOptions opt;
    opt.texts = {"2400", "600", "400", "500", "2000", "200", "424", "150", "100"};
    DxfAudit a = dxf_audit(path, opt);
    EXPECT_TRUE(a.passed) << a.output;
    // Puts back a fresh output state, so the colours set above do not reach a later test.
    g_dxf = DxfOutput();
    h_cleanup(root);
}

}  // namespace
