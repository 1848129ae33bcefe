// Plan layout of the slab and stepped programs: the exact entities of the
// legs, the leg-spacing dimensions and the line-direction symbol on small
// hand-made foundations, the order of the parts of the layout, its scaled
// sizes, and one drawing audited by an independent reader.
//
// Expected entities are written as the writer calls the view must make;
// every coordinate is worked out by hand from the fixed layout sizes
// (legs 100 apart, rows 70 or 80, column square 8, bolt square 3).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "drawing/bom/bom.h"
#include "drawing/frame/annot.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/symbols.h"
#include "drawing/model/foundation.h"
#include "drawing/types/run.h"
#include "drawing/types/slab_plan_view.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/drawing_fixture.h"
#include "tests/support/dxf_check.h"
#include "tests/support/harness.h"

namespace {

// Both foundations below begin with this reset, so one can replace the other in the middle of a
// test without inheriting its bolts, flags or steps.
void reset_all() { front_reset_run(); }

// Slab straight column on a tension sheet: four M36 bolts on a square (not
// on a circle), two steps 600 and 800 wide (700 and 900 across).
void bolted_foundation() {
    reset_all();
    g_foundation.drawing_kind = DRAWING_KIND_SLAB_COLUMN_2;
    // Load kind 1 has three effects in these tests: the legs carry a tension or compression tag,
    // the rows are 70 apart instead of 80, and the line direction opens by 70 degrees whatever
    // angle is passed.
    g_foundation.load_kind = 1;
    g_foundation.step_count = 2;
    g_foundation.step_width[0] = 600;
    g_foundation.step_width[1] = 800;
    g_foundation.step_width_y[0] = 700;
    g_foundation.step_width_y[1] = 900;
    g_anchor_bolt.bolt_count = 4;
    g_anchor_bolt.bolt_spacing = 300;
    // This flag decides whether the straight-column legs show any bolts. With it at 0 only the
    // column square is left.
    g_bom_flags.anchor_bolts = 1;
    g_type_settings.has_anchor_bolts = 1;
}

// Slab inclined column with inserted angle steel on an ordinary sheet.
void inclined_foundation() {
    reset_all();
    g_foundation.drawing_kind = DRAWING_KIND_SLAB_INCLINED_2;
    g_foundation.load_kind = 0;
    g_foundation.step_count = 1;
    g_foundation.step_width[0] = g_foundation.step_width_y[0] = 500;
    g_type_settings.has_inserted_angle = 1;
}

// SetUp always installs the bolted foundation. Tests of the inclined column call
// inclined_foundation themselves, which resets everything first.
class ViewSlabPlan : public testing::Test {
protected:
    void SetUp() override { bolted_foundation(); }
    void TearDown() override { reset_all(); }
};

// ---- Legs ---------------------------------------------------------------------

TEST_F(ViewSlabPlan, FourBoltsOffTheCircleAreASquareOfDotsWithTheTag) {
    // 15/s = 0.3 at 1:50; the tag at (150 + 3, 100 - 11).
    std::string expected = capture([] {
        sym_dots_rect4(150, 100, 3, 3, 0.3);
        sym_rectangle(150, 100, 8, 8);
        dxf_text_width(153, 89, 6, 0, "（拉）", 0.8);
    });
    EXPECT_EQ(capture([] { view_plan_leg_bolts(150, 100, PLAN_LEG_TENSION, 50); }), expected);
}

// The cases share one foundation and change it step by step, so their order matters: the circle
// flag and load kind set for the third case still hold in the last one.
TEST_F(ViewSlabPlan, BoltPatternsByCountCircleFlagAndStartAngle) {
    g_control_settings.bolt_start_angle = 30;
    g_anchor_bolt.bolt_count = 8;
    EXPECT_EQ(capture([] { view_plan_leg_bolts(150, 100, PLAN_LEG_COMPRESSION, 60); }),
              capture([] {
                  // Eight bolts take the square pattern, and the start angle of 30 has no effect
                  // on it. The dot size follows the scale, 15 / 60 = 0.25, while the pattern and
                  // the column keep their fixed sizes.
                  sym_dots_rect8(150, 100, 3, 3, 0.25);
                  sym_rectangle(150, 100, 8, 8);
                  dxf_text_width(153, 89, 6, 0, "（压）", 0.8);
              }));
    // Six bolts go on a ring; the mirror form turns it the other way.
    g_anchor_bolt.bolt_count = 6;
    EXPECT_EQ(capture([] { view_plan_leg_bolts_mirror(150, 100, PLAN_LEG_COMPRESSION, 50); }),
              capture([] {
                  // The mirror form negates the start angle, 30 becoming -30. The plain form in
                  // the next case passes 30 unchanged.
                  sym_dot_ring(150, 100, 6, -30, 3, 0.3);
                  sym_rectangle(150, 100, 8, 8);
                  dxf_text_width(153, 89, 6, 0, "（压）", 0.8);
              }));
    // Four bolts on a circle when asked; no tag on an ordinary sheet.
    g_anchor_bolt.bolt_count = 4;
    g_control_settings.bolts_on_circle = 1;
    g_foundation.load_kind = 0;
    EXPECT_EQ(capture([] { view_plan_leg_bolts(150, 100, PLAN_LEG_TENSION, 50); }),
              capture([] {
                  sym_dot_ring(150, 100, 4, 30, 3, 0.3);
                  sym_rectangle(150, 100, 8, 8);
              }));
    // Without the anchor-bolt item only the column square.
    g_bom_flags.anchor_bolts = 0;
    EXPECT_EQ(capture([] { view_plan_leg_bolts(150, 100, PLAN_LEG_TENSION, 50); }),
              capture([] { sym_rectangle(150, 100, 8, 8); }));
}

// The top of an inclined leg is shifted 2.5 in x and 2 in y from its base. The letter sets the
// signs: A is (+, +), B (-, +), C (-, -) and D (+, -).
TEST_F(ViewSlabPlan, InclinedLegAWithInsertedAngle) {
    inclined_foundation();
    // Top centre (152.5, 102); top square 148.5..156.5 x 98..106.
    std::string expected = capture([] {
        sym_rectangle(150, 100, 8, 8);
        dxf_line_center(159.5, 102, 145.5, 102);
        dxf_line_center(152.5, 109, 152.5, 95);
        // Only the two sides of the top square on the side of the lean are drawn, followed by
        // three of the four edges joining it to the base square, 146..154 by 96..104.
        dxf_line(148.5, 106, 156.5, 106);   // top
        dxf_line(156.5, 106, 156.5, 98);    // right
        // The inserted angle is an L with legs of 2.5, centred on the base at (150, 100), with its
        // corner at the upper right, the direction in which leg A leans.
        dxf_wide_line(148.75, 101.25, 151.25, 101.25, 0.3);
        dxf_wide_line(151.25, 101.25, 151.25, 98.75, 0.3);
        dxf_line(154, 104, 156.5, 106);     // upper right
        dxf_line(146, 104, 148.5, 106);     // upper left
        dxf_line(154, 96, 156.5, 98);       // lower right
    });
    EXPECT_EQ(capture([] { view_plan_leg_inclined(150, 100, 'A'); }), expected);
}

TEST_F(ViewSlabPlan, InclinedLegCOnFourBolts) {
    inclined_foundation();
    // The bolted flag takes precedence: inclined_foundation also sets has_inserted_angle, yet the
    // dots are drawn and the angle is not.
    g_foundation.inclined_bolted = 1;
    g_anchor_bolt.bolt_count = 4;
    // Top centre (47.5, 98); bottom and left sides; dots 8/3 apart.
    std::string expected = capture([] {
        sym_rectangle(50, 100, 8, 8);
        dxf_line_center(54.5, 98, 40.5, 98);
        dxf_line_center(47.5, 105, 47.5, 91);
        dxf_line(43.5, 94, 51.5, 94);       // bottom
        dxf_line(43.5, 102, 43.5, 94);      // left
        // The pattern is centred on the base, not on the shifted top. Its dots have a fixed size
        // of 0.7, as this view takes no scale, unlike the 15/s of the straight column.
        sym_dots_rect4(50, 100, 8.0 / 3, 8.0 / 3, 0.7);
        dxf_line(46, 104, 43.5, 102);       // upper left
        dxf_line(46, 96, 43.5, 94);         // lower left
        dxf_line(54, 96, 51.5, 94);         // lower right
    });
    EXPECT_EQ(capture([] { view_plan_leg_inclined(50, 100, 'C'); }), expected);
}

TEST_F(ViewSlabPlan, InclinedLegsBAndDLeaveOutTheCornerOppositeTheLean) {
    inclined_foundation();
    // With neither an angle nor bolts nothing is drawn inside the base square, which leaves just
    // the outlines to compare.
    g_type_settings.has_inserted_angle = 0;
    EXPECT_EQ(capture([] { view_plan_leg_inclined(50, 100, 'B'); }), capture([] {
                  sym_rectangle(50, 100, 8, 8);
                  dxf_line_center(54.5, 102, 40.5, 102);
                  dxf_line_center(47.5, 109, 47.5, 95);
                  dxf_line(43.5, 106, 51.5, 106);   // top
                  dxf_line(43.5, 106, 43.5, 98);    // left
                  dxf_line(54, 104, 51.5, 106);     // upper right
                  dxf_line(46, 104, 43.5, 106);     // upper left
                  dxf_line(46, 96, 43.5, 98);       // lower left
              }));
    EXPECT_EQ(capture([] { view_plan_leg_inclined(150, 100, 'D'); }), capture([] {
                  sym_rectangle(150, 100, 8, 8);
                  dxf_line_center(159.5, 98, 145.5, 98);
                  dxf_line_center(152.5, 105, 152.5, 91);
                  dxf_line(148.5, 94, 156.5, 94);   // bottom
                  dxf_line(156.5, 102, 156.5, 94);  // right
                  dxf_line(154, 104, 156.5, 102);   // upper right
                  dxf_line(146, 96, 148.5, 94);     // lower left
                  dxf_line(154, 96, 156.5, 94);     // lower right
              }));
}

// ---- Leg-spacing dimensions ---------------------------------------------------

TEST_F(ViewSlabPlan, LegDimensionsOfA100By70Rectangle) {
    // yd = 150 - 35 - 20 = 95, xd = 200 - 50 - 20 = 130; the diagonal
    // starts at (200 - 54 - 7.0721..., 150 - 31 + 7.0721...).
    std::string expected = capture([] {
        dim_mark_ext_up(150, 95);
        dim_mark_ext_up(250, 95);
        dxf_line(150, 95, 250, 95);
        dxf_text_centered_width(200, 96, 3, 0, "A", 1, 0.8);
        dim_mark_ext_right(130, 115);
        dim_mark_ext_right(130, 185);
        dxf_line(130, 115, 130, 185);
        dxf_text_centered_width(129, 150, 3, 90, "B", 1, 0.8);
        // The diagonal is the line from the lower left leg (150, 115) to the upper right one (250,
        // 185), moved up and to the left by 4 + 7.0721 = 11.0721 in both x and y.
        dim_mark_diagonal_se(138.927864214992927, 126.072135785007073);
        dim_mark_diagonal_se(238.927864214992927, 196.072135785007073);
        dxf_line(138.927864214992927, 126.072135785007073, 238.927864214992927,
                 196.072135785007073);
        // The text is always turned by 45 degrees here, although a 100 by 70 diagonal rises at
        // only about 35. It is centred at 12.0721 left of and above the middle of the rectangle, 1
        // more than the shift of the line.
        dxf_text_centered_width(187.927864214992927, 162.072135785007073, 3, 45, "L", 1, 0.8);
    });
    EXPECT_EQ(capture([] { view_plan_leg_dims(200, 150, 100, 70, 0); }), expected);
}

TEST_F(ViewSlabPlan, ColumnTopDimensionsAre5FurtherOut) {
    // 105 x 74: yd = 150 - 37 - 25 = 88, xd = 200 - 52.5 - 25 = 122.5; the
    // diagonal 5.2585... further up-left: start (131.66932..., 129.33067...).
    std::string expected = capture([] {
        // The flag moves each dimension line from 20 to 25 outside the rectangle, so that both
        // sets can be drawn around the same centre without falling on each other.
        dim_mark_ext_up(147.5, 88);
        dim_mark_ext_up(252.5, 88);
        dxf_line(147.5, 88, 252.5, 88);
        dxf_text_centered_width(200, 89, 3, 0, "A1", 2, 0.8);
        dim_mark_ext_right(122.5, 113);
        dim_mark_ext_right(122.5, 187);
        dxf_line(122.5, 113, 122.5, 187);
        dxf_text_centered_width(121.5, 150, 3, 90, "B1", 2, 0.8);
        // The 45 degree shift gains 5.2585 over the base set, which gives x1 = 131.169319 and y1 =
        // 129.330681. The end point adds the full spacings of 105 and 74.
        double x1 = 200 - 52.5 - 4 - 7.072135785007073 - 5.25854513584575;
        double y1 = 150 - 37 + 4 + 7.072135785007073 + 5.25854513584575;
        dim_mark_diagonal_se(x1, y1);
        dim_mark_diagonal_se(x1 + 105, y1 + 74);
        dxf_line(x1, y1, x1 + 105, y1 + 74);
        dxf_text_centered_width(200 - 12.072135785007073 - 5.25854513584575,
                                150 + 12.072135785007073 + 5.25854513584575, 3, 45, "L1", 2,
                                0.8);
    });
    // Ties the long expression for x1 to the number worked out by hand, so that a slip in one of
    // its terms shows up here and not just as a difference between two long strings.
    EXPECT_NEAR(200 - 52.5 - 4 - 7.072135785007073 - 5.25854513584575, 131.169319, 1e-6);
    EXPECT_EQ(capture([] { view_plan_leg_dims(200, 150, 105, 74, 1); }), expected);
}

// ---- Line direction -----------------------------------------------------------

void words() {
    dxf_text_width(92, 110, 5, 0, "线", 0.8);
    dxf_text_width(92, 102, 5, 0, "路", 0.8);
    dxf_text_width(92, 93, 5, 0, "方", 0.8);
    dxf_text_width(92, 85, 5, 0, "向", 0.8);
}

TEST_F(ViewSlabPlan, LineDirectionAlongTheLine) {
    g_foundation.load_kind = 0;
    std::string expected = capture([] {
        // With 0.4 passed on an ordinary sheet the symbol stays a single straight line, 25 up and
        // 25 down, with no opening and no angle labels.
        dxf_line(100, 125, 100, 75);
        dxf_tapered_line(100, 125, 100, 120, 0, 1.5);
        // Four tail strokes, 4 apart, each run 4 to the right and 2 down. The line at x = 104
        // joins their outer ends from 85 to 73.
        dxf_line(100, 75, 104, 73);
        dxf_line(100, 79, 104, 77);
        dxf_line(100, 83, 104, 81);
        dxf_line(100, 87, 104, 85);
        dxf_line(104, 85, 104, 73);
        words();
    });
    EXPECT_EQ(capture([] { view_plan_line_direction(100, 100, 0.4); }), expected);
}

TEST_F(ViewSlabPlan, TensionSheetOpensTheDirectionBy70Degrees) {
    // Load kind 1: 70 whatever is passed; half angle 35 degrees,
    // 25 sin 35 = 14.33941, 25 cos 35 = 20.47880.
    std::string expected = capture([] {
        // The opening of 70 is shared equally by the two arms. The check on the next line ties the
        // sine to the hand-worked 14.339411.
        double sn = std::sin(35 * 3.14159265358927 / 180), cs = std::cos(35 * 3.14159265358927 / 180);
        EXPECT_NEAR(25 * sn, 14.339411, 1e-6);
        dxf_line(100, 100, 100 + 25 * sn, 100 + 25 * cs);
        // The arrowhead takes up the last 5 of the arm, from radius 25 back to radius 20, and
        // widens from 0 at the tip to 1.5. The upper tip is at about (114.339, 120.479).
        dxf_tapered_line(100 + 25 * sn, 100 + 25 * cs, 100 + 20 * sn, 100 + 20 * cs, 0, 1.5);
        dxf_line(100, 100, 100 + 25 * sn, 100 - 25 * cs);
        dxf_tapered_line(100 + 25 * sn, 100 - 25 * cs, 100 + 20 * sn, 100 - 20 * cs, 0, 1.5);
        // Three separate texts build the fraction θ/2, one for each half of the opening. The arcs
        // mirror about y = 100 (108 and 92, 107 and 93), but the texts have positions of their
        // own.
        dxf_text(102, 114, 5, 0, "θ");
        dxf_text(102.5, 111.5, 5, 0, "-");
        dxf_text(103, 110, 3, 0, "2");
        dxf_quarter_arc_cw(100, 108, 105, 107, 0.1);
        dxf_text(102, 85, 5, 0, "θ");
        dxf_text(102.5, 82.5, 5, 0, "-");
        dxf_text(103, 81, 3, 0, "2");
        dxf_quarter_arc_ccw(100, 92, 105, 93, 0.1);
        words();
    });
    EXPECT_EQ(capture([] { view_plan_line_direction(100, 100, 0); }), expected);
}

// ---- The layout ---------------------------------------------------------------

TEST_F(ViewSlabPlan, BoltedLayoutOnATensionSheet) {
    // Ly = 70: legs at (250, 235), (150, 235), (150, 165), (250, 165).
    std::string expected = capture([] {
        // The mirror form goes to the upper right and lower left legs, the plain form to the other
        // two, so bolt rings on neighbouring legs turn opposite ways. Compression is on the right
        // and tension on the left.
        view_plan_leg_bolts_mirror(250, 235, PLAN_LEG_COMPRESSION, 50);
        view_plan_leg_bolts(150, 235, PLAN_LEG_TENSION, 50);
        view_plan_leg_bolts_mirror(150, 165, PLAN_LEG_TENSION, 50);
        view_plan_leg_bolts(250, 165, PLAN_LEG_COMPRESSION, 50);
        // Each centre line runs 7 past the outer legs, for example 250 + 7 = 257 and 150 - 7 =
        // 143. There are three each way: one through each row of legs and one through the centre.
        dxf_line_center(257, 235, 143, 235);
        dxf_line_center(257, 200, 143, 200);
        dxf_line_center(257, 165, 143, 165);
        dxf_line_center(250, 242, 250, 158);
        dxf_line_center(200, 242, 200, 158);
        dxf_line_center(150, 242, 150, 158);
        view_plan_leg_dims(200, 200, 100, 70, 0);
        // The layout is called with an angle of 0, but 70 here is no contradiction: on a tension
        // sheet the direction view uses 70 for either value.
        view_plan_line_direction(200, 200, 70);
        text_view_title(200, 200, 81, 0, "平面布置图");
    });
    // A deliberately wrong spacing is planted before the layout runs. The layout must overwrite it
    // with 3, otherwise the dots would depend on what an earlier view left in g_scaled.
    g_scaled.bolt_spacing = 99;
    EXPECT_EQ(capture([] { view_plan_layout_slab(200, 200, 0, 50); }), expected);
    // Fixed symbol sizes and the step widths at 1:50.
    EXPECT_EQ(g_scaled.column_width, 8);
    EXPECT_EQ(g_scaled.column_width_y, 8);
    EXPECT_EQ(g_scaled.bolt_spacing, 3);
    EXPECT_EQ(g_scaled.bolt_spacing_y, 3);
    EXPECT_EQ(g_scaled.cylinder_dia, 10);
    // The step widths do follow the scale, unlike the symbols: 600 / 50 = 12 and 800 / 50 = 16,
    // then 700 / 50 = 14 and 900 / 50 = 18 across.
    EXPECT_DOUBLE_EQ(g_scaled.step_width[0], 12);
    EXPECT_DOUBLE_EQ(g_scaled.step_width[1], 16);
    EXPECT_DOUBLE_EQ(g_scaled.step_width_y[0], 14);
    EXPECT_DOUBLE_EQ(g_scaled.step_width_y[1], 18);
}

TEST_F(ViewSlabPlan, InclinedLayoutHasBothDimensionSets) {
    inclined_foundation();
    // Ordinary sheet: Ly = 80, legs at y +- 40, the angle passed in.
    std::string expected = capture([] {
        view_plan_leg_inclined(250, 240, 'A');
        view_plan_leg_inclined(150, 240, 'B');
        view_plan_leg_inclined(150, 160, 'C');
        view_plan_leg_inclined(250, 160, 'D');
        dxf_line_center(257, 240, 143, 240);
        dxf_line_center(257, 200, 143, 200);
        dxf_line_center(257, 160, 143, 160);
        dxf_line_center(250, 247, 250, 153);
        dxf_line_center(200, 247, 200, 153);
        dxf_line_center(150, 247, 150, 153);
        view_plan_leg_dims(200, 200, 100, 80, 0);
        // The tops lean outward from the centre on all four legs, so the column-top spacings are
        // larger by twice the shift: 100 + 2 * 2.5 = 105 and 80 + 2 * 2 = 84.
        view_plan_leg_dims(200, 200, 105, 84, 1);
        view_plan_line_direction(200, 200, 60);
        // The title distance follows the row spacing as half of it plus 46: 40 + 46 = 86 here and
        // 35 + 46 = 81 on the tension sheet.
        text_view_title(200, 200, 86, 0, "平面布置图");
    });
    EXPECT_EQ(capture([] { view_plan_layout_slab(200, 200, 60, 60); }), expected);
    EXPECT_DOUBLE_EQ(g_scaled.step_width[0], 500.0 / 60);
}

TEST_F(ViewSlabPlan, StepCountBeyondTheArraysIsRefused) {
    // One step more than the limit is the smallest count that must be refused. The layout has to
    // end the program with code 1 and not scale a step for which there is no room.
    g_foundation.step_count = FRONT_MAX_STEPS + 1;
    EXPECT_EXIT(capture([] { view_plan_layout_slab(200, 200, 0, 50); }),
                testing::ExitedWithCode(1), "");
}

TEST_F(ViewSlabPlan, ScaleNotPositiveIsRefused) {
    // The sizes are divided by the scale, so zero must stop the layout before any of them is
    // computed.
    EXPECT_EXIT(capture([] { view_plan_layout_slab(200, 200, 0, 0); }),
                testing::ExitedWithCode(1), "");
}

// ---- One drawing audited independently -------------------------------------

class ViewSlabPlanDrawing : public DrawingFixture {
protected:
    void SetUp() override {
        bolted_foundation();
        open_drawing_job("P1");
    }
};

TEST_F(ViewSlabPlanDrawing, BothLayoutsPassTheIndependentAudit) {
    dxf_open();
    dxf_write_header(0, 0, 594, 420);
    dxf_write_tables();
    dxf_begin_entities();
    view_plan_layout_slab(150, 250, 0, 50);
    // The foundation changes while the DXF file is still open, and inclined_foundation starts with
    // a reset of the run. The switch therefore goes through next_foundation and not through a
    // direct call.
    next_foundation(inclined_foundation);
    view_plan_layout_slab(400, 250, 60, 60);
    dxf_end_section();
    dxf_close();
    DxfAuditOptions opt;
    // The tension and compression tags can come only from the bolted layout on its tension sheet,
    // A1 and L1 only from the inclined one, so the list shows that both reached the file.
    opt.texts = {h_utf8("平面布置图"), h_utf8("（拉）"), h_utf8("（压）"), h_utf8("θ"), "A1",
                 "L1"};
    DxfAudit a = dxf_audit(h_host(root_, "D:\\jobs\\P1.dxf"), opt);
    EXPECT_TRUE(a.passed) << a.output;
}

}  // namespace
