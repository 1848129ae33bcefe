// Plan layout of the four foundations: the exact entities of both layouts
// on small hand-made foundations (coordinates worked out by hand from the
// grid, the leg positions, the column-top offsets 308/s and 208/s and the
// dimension placement), the choice of layout per program and drawing kind,
// the line-direction symbol, the drawn sizes left in g_scaled, and one
// drawing audited by an independent reader.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "design/common/constants.h"
#include "drawing/frame/annot.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/symbols.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "drawing/types/run.h"
#include "drawing/views/plan_layout.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/drawing_fixture.h"
#include "tests/support/dxf_check.h"
#include "tests/support/harness.h"

namespace {

// Run in x and in y of the 45-degree shift that carries a diagonal dimension line off the corners
// it measures. It is slightly more than 10/sqrt(2) = 7.07107, so keep the literal: the tests
// compare the drawn output as text.
const double k = 7.072135785007073;

// The views read their input from the g_ globals and leave sizes in g_scaled, so a test has to
// start from a reset state. Also handed to next_foundation when one drawing holds two foundations.
void reset_all() { front_reset_run(); }

// Resets before and after each test, because a field set by one helper, such as load_kind, would
// otherwise reach the layout drawn by the next test.
class PlanLayout : public testing::Test {
protected:
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

// Centred dimension letter: height 3, width factor 0.8, count 1.
void letter(double x, double y, double a, const char* t) {
    dxf_text_centered_width(x, y, 3, a, t, 1, 0.8);
}

// The four characters stand one below another, 8 left of the symbol's centre. The steps between
// them are 8, 9 and 8, not uniform.
void words(double x, double y) {
    dxf_text_width(x - 8, y + 10, 5, 0, "线", 0.8);
    dxf_text_width(x - 8, y + 2, 5, 0, "路", 0.8);
    dxf_text_width(x - 8, y - 7, 5, 0, "方", 0.8);
    dxf_text_width(x - 8, y - 15, 5, 0, "向", 0.8);
}

// Slab straight column of two steps, tension sheet: column 600 x 600,
// four bolts on a 300 square, scale 60 (W = Wy = 10, Bs = 5), pitch 70.
void slab_column_tension() {
    g_foundation.drawing_kind = 201;
    // Load kind 1 makes this a tension sheet: leg rows 70 apart instead of 80, tags beside the
    // legs and a 70-degree direction symbol. Tests of the ordinary sheet put it back to 0.
    g_foundation.load_kind = 1;
    g_foundation.column_width = 600;
    g_foundation.column_width_y = 600;
    g_foundation.step_count = 2;
    g_foundation.step_width[0] = 300;
    g_foundation.step_width_y[0] = 300;
    g_foundation.step_width[1] = 600;
    g_foundation.step_width_y[1] = 600;
    g_anchor_bolt.bolt_count = 4;
    g_anchor_bolt.bolt_spacing = 300;
    g_type_settings.has_anchor_bolts = 1;
    // With 1, view_plan_layout gives kind 201 the four-leg layout; with 0 it draws nothing for
    // this kind.
    g_program_traits.bolted_column = 1;
    g_program_traits.slab_family = 1;
}

// The expected output is built with the same dxf and symbol calls from numbers worked out by hand,
// and the two captured texts are compared whole. The order of the entities therefore counts as
// much as their coordinates.
TEST_F(PlanLayout, FourLegTensionSheetExactEntities) {
    slab_column_tension();
    std::string got = capture([] { view_plan_layout_four_leg(200, 200, 0, 60); });
    std::string want = capture([] {
        // legs L1 (150,165), L2 (150,235), L3 (250,235), L4 (250,165)
        const double legs[4][2] = {{150, 165}, {150, 235}, {250, 235}, {250, 165}};
        for (int i = 0; i < 4; ++i) {
            // Bolt dots at 300/60 = 5, then the column square of 600/60 = 10. The legs run
            // clockwise from the lower left, so i < 2 picks the two left ones for the tension tag.
            sym_dots_rect4(legs[i][0], legs[i][1], 5, 5, 1.0);
            sym_rectangle(legs[i][0], legs[i][1], 10, 10);
            dxf_text_width(legs[i][0] + 3, legs[i][1] - 13, 6, 0, i < 2 ? "（拉）" : "（压）",
                           0.8);
        }
        // Centre lines run 3 past the outer column edges: 150 - 10/2 - 3 = 142 in x and 165 - 10/2
        // - 3 = 157 in y. The middle line of each three passes through the layout centre.
        dxf_line_center(142, 165, 258, 165);
        dxf_line_center(142, 200, 258, 200);
        dxf_line_center(142, 235, 258, 235);
        dxf_line_center(150, 157, 150, 243);
        dxf_line_center(200, 157, 200, 243);
        dxf_line_center(250, 157, 250, 243);
        // A 21 below the lower row, B 21 left of the left column, L on the diagonal
        dim_mark_ext_up(150, 144);
        // The 21 is half the drawn column plus 16: 165 - 5 - 16 = 144 here, and 150 - 5 - 16 = 129
        // for B. The letter sits 1 off its line.
        dim_mark_ext_up(250, 144);
        dxf_line(150, 144, 250, 144);
        letter(200, 145, 0, "A");
        dim_mark_ext_right(129, 165);
        dim_mark_ext_right(129, 235);
        dxf_line(129, 165, 129, 235);
        letter(128, 200, 90, "B");
        // Runs from the upper left corner of L1, (150 - 5, 165 + 5), to the same corner of L3,
        // both shifted by k. The letter is 1 left of and 1 above the midpoint (195 - k, 205 + k);
        // it is turned 45 degrees although the line rises only 70 in 100.
        dim_mark_diagonal_se(145 - k, 170 + k);
        dim_mark_diagonal_se(245 - k, 240 + k);
        dxf_line(145 - k, 170 + k, 245 - k, 240 + k);
        letter(194 - k, 206 + k, 45, "L");
        // The title distance follows the row pitch: 35 + 46 = 81 here, 40 + 46 = 86 on the sheets
        // with rows 80 apart.
        text_view_title(200, 200, 81, 0, "平面布置图");
        // a tension sheet opens the symbol by 70 degrees whatever the argument
        double sn = std::sin(35 * TFD_PI / 180), cs = std::cos(35 * TFD_PI / 180);
        // Each arm is 25 long, and its head widens from 0 at the tip to 1.5 at a point 5 back
        // along the arm. The lower arm mirrors the upper one in y.
        dxf_line(200, 200, 200 + 25 * sn, 200 + 25 * cs);
        dxf_tapered_line(200 + 25 * sn, 200 + 25 * cs, 200 + 20 * sn, 200 + 20 * cs, 0, 1.5);
        dxf_line(200, 200, 200 + 25 * sn, 200 - 25 * cs);
        dxf_tapered_line(200 + 25 * sn, 200 - 25 * cs, 200 + 20 * sn, 200 - 20 * cs, 0, 1.5);
        words(200, 200);
    });
    EXPECT_EQ(got, want);
    // drawn sizes left for the later views
    EXPECT_DOUBLE_EQ(g_scaled.cylinder_dia, 10);
    EXPECT_DOUBLE_EQ(g_scaled.column_width, 10);
    // 300/60 = 5 in both directions, although the helper sets bolt_spacing only.
    EXPECT_DOUBLE_EQ(g_scaled.bolt_spacing, 5);
    EXPECT_DOUBLE_EQ(g_scaled.bolt_spacing_y, 5);
    EXPECT_DOUBLE_EQ(g_scaled.step_width[0], 5);
    EXPECT_DOUBLE_EQ(g_scaled.step_width_y[1], 10);
}

TEST_F(PlanLayout, OrdinarySheetRowPitch80NoTagsAndWideColumnDrawn1000) {
    slab_column_tension();
    g_foundation.load_kind = 0;
    g_foundation.column_width = 1200;   // above 1000: drawn 1000/60 both ways
    // 900 alone is below the limit, but the x width decides for both sides: y is drawn 1000/60 =
    // 16.67 and not 900/60 = 15, which the g_scaled check at the end confirms.
    g_foundation.column_width_y = 900;
    g_anchor_bolt.bolt_count = 8;
    g_control_settings.bolts_on_circle = 1;   // 8 bolts on a circle of Bs
    g_control_settings.bolt_start_angle = 22.5;
    std::string got = capture([] { view_plan_layout_four_leg(200, 200, 0, 60); });
    const double w = 1000.0 / 60;
    std::string want = capture([&] {
        const double legs[4][2] = {{150, 160}, {150, 240}, {250, 240}, {250, 160}};
        for (const auto& l : legs) {
            // Eight dots on a ring take the place of the square of four; the ring size 5 is again
            // 300/60.
            sym_dot_ring(l[0], l[1], 8, 22.5, 5, 1.0);
            sym_rectangle(l[0], l[1], w, w);
        }
        // The same overshoot of 3 as on the tension sheet, now from the limited width: 150 - 8.33
        // - 3 = 138.67.
        for (double yy : {160.0, 200.0, 240.0})
            dxf_line_center(150 - w / 2 - 3, yy, 250 + w / 2 + 3, yy);
        for (double xx : {150.0, 200.0, 250.0})
            dxf_line_center(xx, 160 - w / 2 - 3, xx, 240 + w / 2 + 3);
        // This reference comes from the view code itself, so it proves only that the dimensions
        // are drawn at this point for pitches 100 and 80. The tension sheet test spells out their
        // entities.
        view_plan_layout_four_leg_dims(200, 200, 100, 80);
        text_view_title(200, 200, 86, 0, "平面布置图");
        // direction 0 on an ordinary sheet: vertical arrow with a feathered tail
        dxf_line(200, 225, 200, 175);
        dxf_tapered_line(200, 225, 200, 220, 0, 1.5);
        // Four feathers 4 apart, each going 4 right and 2 down; the last line joins their outer
        // ends from 185 to 173.
        dxf_line(200, 175, 204, 173);
        dxf_line(200, 179, 204, 177);
        dxf_line(200, 183, 204, 181);
        dxf_line(200, 187, 204, 185);
        dxf_line(204, 185, 204, 173);
        words(200, 200);
    });
    EXPECT_EQ(got, want);
    EXPECT_DOUBLE_EQ(g_scaled.column_width_y, w);
    EXPECT_DOUBLE_EQ(g_scaled.cylinder_dia, 20);   // column_width / s, not limited
}

TEST_F(PlanLayout, RockEmbeddedRoundAndSquareColumnsAndAnchorDepthKind) {
    g_foundation.drawing_kind = 401;
    g_foundation.column_width = 1200;
    g_foundation.column_width_y = 1200;
    g_anchor_bolt.bolt_count = 6;
    g_anchor_bolt.bolt_spacing = 600;
    g_type_settings.has_anchor_bolts = 1;
    g_type_settings.leg_connection = 1;
    g_program_traits.bolted_column = 1;
    const double w = 1000.0 / 60;   // footprint of the centre lines
    struct {
        int kind, shape;
        // Draws the column at a leg centre, the one part that differs between the cases: a circle,
        // a square with a dashed circle inside, or a plain square.
        std::function<void(double, double)> column;
    } cases[] = {
        {401, 0, [](double lx, double ly) { dxf_circle(lx, ly, 10); }},
        {401, 1, [](double lx, double ly) {
             sym_rectangle(lx, ly, 20, 20);
             dxf_circle_dashed(lx, ly, 10);
         }},
        {403, 0, [](double lx, double ly) { sym_rectangle(lx, ly, 20, 20); }},
    };
    for (const auto& c : cases) {
        // There is no reset between the cases; kind and shape are the only inputs that change.
        // They must be stored before the capture, since the view reads them from the global.
        g_foundation.drawing_kind = c.kind;
        g_foundation.column_shape = c.shape;
        std::string got = capture([] { view_plan_layout(200, 200, 0, 60); });
        std::string want = capture([&] {
            const double legs[4][2] = {{150, 160}, {150, 240}, {250, 240}, {250, 160}};
            for (const auto& l : legs) {
                sym_dot_ring(l[0], l[1], 6, 0, 10, 1.0);   // D 1200/60 = 20, Bs 600/60
                c.column(l[0], l[1]);
            }
            // The column is drawn 20 wide, but the centre lines still follow the 1000 limit, so
            // they end at 138.67, just 1.33 beyond the column edge at 140.
            for (double yy : {160.0, 200.0, 240.0})
                dxf_line_center(150 - w / 2 - 3, yy, 250 + w / 2 + 3, yy);
            for (double xx : {150.0, 200.0, 250.0})
                dxf_line_center(xx, 160 - w / 2 - 3, xx, 240 + w / 2 + 3);
            view_plan_layout_four_leg_dims(200, 200, 100, 80);
            text_view_title(200, 200, 86, 0, "平面布置图");
            view_line_direction(200, 200, 0);
        });
        EXPECT_EQ(got, want) << c.kind << " shape " << c.shape;
    }
}

// Slab inclined column of two steps with inserted angle steel, scale 20:
// W = Wy = 10, first step 300 -> 15, column tops 15.4 and 10.4 inwards,
// angle mark 8.
void slab_inclined_two_steps() {
    g_foundation.drawing_kind = 211;
    g_foundation.column_width = 200;
    g_foundation.column_width_y = 200;
    g_foundation.step_count = 2;
    g_foundation.step_width[0] = 300;
    g_foundation.step_width_y[0] = 300;
    g_type_settings.has_inserted_angle = 1;
    // 0 sends kind 211 to the two-leg layout; with 1 the same kind draws nothing.
    g_program_traits.bolted_column = 0;
    g_program_traits.slab_family = 1;
}

TEST_F(PlanLayout, TwoLegInclinedColumnsExactEntities) {
    slab_inclined_two_steps();
    std::string got = capture([] { view_plan_layout(200, 200, 0, 20); });
    std::string want = capture([] {
        // Expected geometry of one leg. In e come two outer base edges, then three column edges
        // from base corners to the matching corners of the top; the fourth is not drawn. a is a
        // closed outline with its first point repeated, so seven points give six lines. On the
        // right legs hx1 is greater than hx2: the mirrored legs reverse the direction of drawing,
        // and the text comparison sees that.
        struct Leg {
            double tx, ty;                 // column top
            double hx1, hx2, vy1, vy2;     // its centre lines
            double e[5][4];                // base edges, column edges
            double a[7][2];                // inserted angle
        } legs[4] = {
            {165.4, 170.4, 157.4, 173.4, 162.4, 178.4,
             {{145, 155, 155, 155}, {145, 155, 145, 165}, {145, 155, 160.4, 165.4},
              {145, 165, 160.4, 175.4}, {155, 155, 170.4, 165.4}},
             {{169.4, 166.4}, {161.4, 166.4}, {161.4, 174.4}, {161.9, 173.9}, {161.9, 166.9},
              {168.9, 166.9}, {169.4, 166.4}}},
            {234.6, 170.4, 242.6, 226.6, 162.4, 178.4,
             {{255, 155, 245, 155}, {255, 155, 255, 165}, {255, 155, 239.6, 165.4},
              {255, 165, 239.6, 175.4}, {245, 155, 229.6, 165.4}},
             {{230.6, 166.4}, {238.6, 166.4}, {238.6, 174.4}, {238.1, 173.9}, {238.1, 166.9},
              {231.1, 166.9}, {230.6, 166.4}}},
            {234.6, 229.6, 242.6, 226.6, 237.6, 221.6,
             {{255, 245, 245, 245}, {255, 245, 255, 235}, {255, 245, 239.6, 234.6},
              {255, 235, 239.6, 224.6}, {245, 245, 229.6, 234.6}},
             {{230.6, 233.6}, {238.6, 233.6}, {238.6, 225.6}, {238.1, 226.1}, {238.1, 233.1},
              {231.1, 233.1}, {230.6, 233.6}}},
            {165.4, 229.6, 157.4, 173.4, 237.6, 221.6,
             {{145, 245, 155, 245}, {145, 245, 145, 235}, {145, 245, 160.4, 234.6},
              {145, 235, 160.4, 224.6}, {155, 245, 170.4, 234.6}},
             {{169.4, 233.6}, {161.4, 233.6}, {161.4, 225.6}, {161.9, 226.1}, {161.9, 233.1},
              {168.9, 233.1}, {169.4, 233.6}}},
        };
        // Leg L1 as an example: base centre (150, 160) plus 15.4 and 10.4 gives the top centre
        // (165.4, 170.4). Its square is 10 wide, so its centre lines reach 5 + 3 = 8 either way,
        // 157.4 to 173.4, and the angle mark of 8 reaches 4 either way.
        for (const auto& l : legs) {
            sym_rectangle(l.tx, l.ty, 10, 10);
            dxf_line_center(l.hx1, l.ty, l.hx2, l.ty);
            dxf_line_center(l.tx, l.vy1, l.tx, l.vy2);
            for (const auto& e : l.e) dxf_line(e[0], e[1], e[2], e[3]);
            for (int i = 0; i < 6; ++i) dxf_line(l.a[i][0], l.a[i][1], l.a[i + 1][0], l.a[i + 1][1]);
        }
        // The base centre lines follow after all four legs: 150 - 5 - 3 = 142 and 160 - 5 - 3 =
        // 152.
        for (double yy : {160.0, 200.0, 240.0}) dxf_line_center(142, yy, 258, yy);
        for (double xx : {150.0, 200.0, 250.0}) dxf_line_center(xx, 152, xx, 248);
        // foundation level: two steps widen the footprint to 2 x 15 + 10 = 40
        dim_mark_ext_up(150, 124);
        // Lower row less half the footprint less 16: 160 - 20 - 16 = 124, and 150 - 20 - 16 = 114
        // for B2. L2 starts from the footprint corner (150 - 20, 160 + 20) before the shift by k.
        dim_mark_ext_up(250, 124);
        dxf_line(150, 124, 250, 124);
        letter(200, 125, 0, "A2");
        dim_mark_ext_right(114, 160);
        dim_mark_ext_right(114, 240);
        dxf_line(114, 160, 114, 240);
        letter(113, 200, 90, "B2");
        dim_mark_diagonal_se(130 - k, 180 + k);
        dim_mark_diagonal_se(230 - k, 260 + k);
        dxf_line(130 - k, 180 + k, 230 - k, 260 + k);
        letter(179 - k, 221 + k, 45, "L2");
        // column tops: grid 69.2 x 59.2 from (165.4, 170.4)
        dim_mark_ext_up(165.4, 149.4);
        // The same rule from the column tops, where only the square of 10 has to be cleared: 170.4
        // - 5 - 16 = 149.4 and 165.4 - 5 - 16 = 144.4. The grid is 100 - 2 x 15.4 = 69.2 by 80 - 2
        // x 10.4 = 59.2.
        dim_mark_ext_up(234.6, 149.4);
        dxf_line(165.4, 149.4, 234.6, 149.4);
        letter(200, 150.4, 0, "A1");
        dim_mark_ext_right(144.4, 170.4);
        dim_mark_ext_right(144.4, 229.6);
        dxf_line(144.4, 170.4, 144.4, 229.6);
        letter(143.4, 200, 90, "B1");
        dim_mark_diagonal_se(160.4 - k, 175.4 + k);
        dim_mark_diagonal_se(229.6 - k, 234.6 + k);
        dxf_line(160.4 - k, 175.4 + k, 229.6 - k, 234.6 + k);
        letter(194 - k, 206 + k, 45, "L1");
        text_view_title(200, 200, 86, 0, "平面布置图");
        view_line_direction(200, 200, 0);
    });
    EXPECT_EQ(got, want);
    // 308/20 = 15.4 for x and 208/20 = 10.4 for y.
    EXPECT_DOUBLE_EQ(g_scaled.column_top_offset[0], 15.4);
    EXPECT_DOUBLE_EQ(g_scaled.column_top_offset[1], 10.4);
    EXPECT_DOUBLE_EQ(g_scaled.cylinder_dia, 10);
    EXPECT_DOUBLE_EQ(g_scaled.step_width[0], 15);
}

TEST_F(PlanLayout, TwoLegOtherStepCountsUseColumnWidthAndExcavatedHalfCylinder) {
    slab_inclined_two_steps();
    g_foundation.step_count = 3;
    // The dimension function is called here without the view that otherwise fills g_scaled, so the
    // drawn column sizes have to be stored by hand.
    g_scaled.column_width = 10;
    g_scaled.column_width_y = 10;
    std::string three = capture([] { view_plan_layout_two_leg_dims(200, 200, 100, 80, 20); });
    // Wa = W = 10: A2 at 160 - (10 + 10)/2 - 16 = 134
    std::string plain = capture([] {
        dim_mark_ext_up(150, 134);
        dim_mark_ext_up(250, 134);
        dxf_line(150, 134, 250, 134);
        letter(200, 135, 0, "A2");
    });
    // A2 is the first dimension drawn, so comparing the beginning checks it without spelling out
    // the rest.
    EXPECT_EQ(three.substr(0, plain.size()), plain);

    // excavated inclined column (311, not slab family): the first step is
    // taken as half the cylinder, 800 / 20 / 2 = 20, and D = 800/20
    reset_all();
    g_foundation.drawing_kind = 311;
    g_foundation.column_width = 200;
    g_foundation.column_width_y = 200;
    g_foundation.cylinder_dia = 800;
    g_foundation.step_count = 2;
    std::string got = capture([] { view_plan_layout(200, 200, 0, 20); });
    EXPECT_DOUBLE_EQ(g_scaled.cylinder_dia, 40);
    EXPECT_DOUBLE_EQ(g_scaled.step_width[0], 20);
    // Wa = 40: A2 at 160 - (40 + 10)/2 - 16 = 119
    std::string a2 = capture([] {
        dim_mark_ext_up(150, 119);
        dim_mark_ext_up(250, 119);
        dxf_line(150, 119, 250, 119);
        letter(200, 120, 0, "A2");
    });
    // Searched for anywhere in the output, because the legs are drawn before the dimensions.
    EXPECT_NE(got.find(a2), std::string::npos);
    // Group code 8 holds the layer name in DXF, so this string would mean an entity on layer 2.
    EXPECT_EQ(got.find("  8\n2\n"), std::string::npos);   // no hidden lines, no angle asked
}

TEST_F(PlanLayout, LayoutChosenByProgramKindAndLegConnection) {
    slab_column_tension();
    g_foundation.load_kind = 0;
    g_type_settings.has_anchor_bolts = 0;
    // In this table leg_connection decides for kinds 401 to 403: 1 gives four-leg, 2 two-leg and 3
    // nothing. The inclined kinds 211, 212 and 311 are drawn with bolted_column 0, the straight
    // ones with 1.
    struct {
        int bolted, kind, leg;
        char expect;   // '4' four-leg, '2' two-leg, '-' nothing
    } cases[] = {
        {1, 101, 0, '4'}, {1, 201, 0, '4'}, {1, 202, 0, '4'}, {1, 301, 0, '4'},
        {1, 302, 0, '4'}, {1, 401, 1, '4'}, {1, 402, 1, '4'}, {1, 403, 1, '4'},
        {1, 401, 2, '2'}, {1, 403, 2, '2'}, {1, 402, 3, '-'}, {1, 211, 0, '-'},
        {1, 311, 0, '-'}, {0, 211, 0, '2'}, {0, 212, 0, '2'}, {0, 311, 0, '2'},
        {0, 201, 0, '-'}, {0, 401, 2, '-'},
    };
    for (const auto& c : cases) {
        g_program_traits.bolted_column = c.bolted;
        g_foundation.drawing_kind = c.kind;
        g_type_settings.leg_connection = c.leg;
        std::string got = capture([] { view_plan_layout(200, 200, 0, 60); });
        std::string want;
        // The reference is drawn under the same globals as got, so a difference can come only from
        // the choice of layout.
        if (c.expect == '4') want = capture([] { view_plan_layout_four_leg(200, 200, 0, 60); });
        if (c.expect == '2') want = capture([] { view_plan_layout_two_leg(200, 200, 0, 60); });
        EXPECT_EQ(got, want) << c.bolted << " " << c.kind << " " << c.leg;
        // Equality would also hold if both calls drew nothing, so a chosen layout has to leave
        // some output.
        if (c.expect != '-') {
            EXPECT_FALSE(got.empty());
        }
    }
}

TEST_F(PlanLayout, LineDirectionFollowsItsAngleOnAnOrdinarySheet) {
    // 60 degrees: arrows at +-30 degrees from the vertical
    std::string got = capture([] { view_line_direction(0, 0, 60.7); });
    // The angle is halved with its fraction kept: 60.7 / 2 = 30.35. Cutting it to 60 first would
    // put the arms at 30 and fail here.
    std::string want = capture([] {
        double sn = std::sin(30.35 * TFD_PI / 180), cs = std::cos(30.35 * TFD_PI / 180);
        dxf_line(0, 0, 25 * sn, 25 * cs);
        dxf_tapered_line(25 * sn, 25 * cs, 20 * sn, 20 * cs, 0, 1.5);
        dxf_line(0, 0, 25 * sn, -25 * cs);
        dxf_tapered_line(25 * sn, -25 * cs, 20 * sn, -20 * cs, 0, 1.5);
        words(0, 0);
    });
    EXPECT_EQ(got, want);
    // below one degree counts as none: the vertical arrow
    EXPECT_EQ(capture([] { view_line_direction(0, 0, 0.6); }),
              capture([] { view_line_direction(0, 0, 0); }));
    // Two empty captures would also be equal above, so this makes sure that the arrow is really
    // drawn.
    EXPECT_NE(capture([] { view_line_direction(0, 0, 0); }).find("POLYLINE"),
              std::string::npos);
}

TEST_F(PlanLayout, ScaleThatIsNotPositiveIsRefused) {
    slab_column_tension();
    // EXPECT_EXIT runs the statement in a child process: the refusal ends only that child, and the
    // globals stay set for the second call. Zero is tried on one layout and a negative scale on
    // the other.
    EXPECT_EXIT(capture([] { view_plan_layout_four_leg(200, 200, 0, 0); }),
                testing::ExitedWithCode(1), "");
    EXPECT_EXIT(capture([] { view_plan_layout_two_leg(200, 200, 0, -60); }),
                testing::ExitedWithCode(1), "");
}

TEST_F(PlanLayout, StepCountBeyondTheStepArraysIsRefused) {
    slab_column_tension();
    g_foundation.step_count = FRONT_MAX_STEPS;   // at the capacity: drawn
    EXPECT_FALSE(capture([] { view_plan_layout_four_leg(200, 200, 0, 60); }).empty());
    g_foundation.step_count = FRONT_MAX_STEPS + 1;
    // The message spells out 11 and 10, so a change of FRONT_MAX_STEPS needs a change of this text
    // too.
    EXPECT_EXIT(capture([] { view_plan_layout_four_leg(200, 200, 0, 60); }),
                testing::ExitedWithCode(1), h_utf8("基础台阶数11超过10级"));
}

// Draws into a real file. The job name P1 returns in the path given to the audit, so the two must
// change together.
class PlanLayoutDrawing : public DrawingFixture {
protected:
    void SetUp() override {
        open_drawing_job("P1");
    }
};

TEST_F(PlanLayoutDrawing, BothLayoutsPassTheIndependentAudit) {
    g_foundation.base_width = 3000;
    // The calls follow the order of a DXF file: header, tables, entities, end of section. The
    // audit reads the file, so it comes after dxf_close.
    dxf_open();
    dxf_write_header(0, 0, 600, 300);
    dxf_write_tables();
    dxf_begin_entities();
    slab_column_tension();
    view_plan_layout(150, 150, 0, 60);
    // slab_inclined_two_steps does not set load_kind, so the 1 of the tension sheet has to be
    // cleared before the second foundation is filled in.
    next_foundation(reset_all);
    slab_inclined_two_steps();
    view_plan_layout(400, 150, 50, 60);
    dxf_end_section();
    dxf_close();
    DxfAuditOptions opt;
    // Plain letters and the two tags come from the tension sheet, numbered letters from the
    // two-leg layout, so the list covers both drawings.
    opt.texts = {"A", "B", "L", "A1", "B1", "L1", "A2", "B2", "L2", h_utf8("平面布置图"),
                 h_utf8("（拉）"), h_utf8("（压）"), h_utf8("线")};
    DxfAudit a = dxf_audit(h_host(root_, "D:\\jobs\\P1.dxf"), opt);
    EXPECT_TRUE(a.passed) << a.output;
}

}  // namespace
