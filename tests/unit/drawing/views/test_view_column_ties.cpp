// Square column in section: the exact strokes of the inner ties for the
// counts that the tie tables name (straight ties of 3, 5 and 9 bars, the
// first and second diamond of 14, the single diamond of the second
// pattern), no ties beyond 16 bars or below 3, the complete section with
// bars, stirrup, hook and balloons, the refusals and an ezdxf audit.
//
// Section of 800 x 800 mm at 1:20: W = Wy = 40, qx = qy = 40/2 - 4 = 16,
// bar centres 5.5 inside the faces.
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
#include "drawing/views/column_ties.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/drawing_fixture.h"
#include "tests/support/dxf_check.h"
#include "tests/support/harness.h"

namespace {

void reset_all() { front_reset_run(); }

// w is the drawn width, already at 1:20, and goes straight into g_scaled, because the tie
// functions take only a centre and scale nothing themselves. Width and bar count are set alike in
// both directions, so the section is square.
void small_section(double w, double n) {
    reset_all();
    g_scaled.column_width = w;
    g_scaled.column_width_y = w;
    g_foundation.column_bars_per_side = n;
    g_foundation.column_bars_per_side_y = n;
    g_foundation.column_bar_dia = 20;
    g_foundation.column_steel_kind = 335;
    g_foundation.drawing_kind = DRAWING_KIND_SLAB_COLUMN;
    g_foundation.step_count = 1;
    // m = 10 on a slab base: 9 stirrups (and ties) drawn in the elevation
    g_rebar.stirrup_spaces = 10;
    g_rebar.stirrup_dia = 8;
    g_rebar.stirrup_pitch = 200;
    g_control_settings.sheet_size = 2;
    // Seven different numbers, so that a test can tell which item a balloon was given, above all
    // the plain and the inclined main bars.
    g_bom_refs.main_bars = 1;
    g_bom_refs.side_bars = 2;
    g_bom_refs.stirrups = 3;
    g_bom_refs.inner_ties = 4;
    g_bom_refs.inner_ties_alt = 5;
    g_bom_refs.main_bars_inclined = 6;
    g_bom_refs.main_bars_inclined_alt = 7;
}

// Stirrups and ties are both drawn 1 wide, so the expectations below leave the width out.
void w1(double x1, double y1, double x2, double y2) { dxf_wide_line(x1, y1, x2, y2, 1.0); }

class ViewColumnTies : public testing::Test {
protected:
    void SetUp() override { small_section(40, 5); }
    void TearDown() override { reset_all(); }
};

TEST_F(ViewColumnTies, FiveBarsGiveStraightTiesWithTwoHooks) {
    // Starts at a value that the function is not expected to return, so that a 0 afterwards must
    // have come from the call.
    int rc = 9;
    std::string out = capture([&] { rc = view_tie_pattern_a(100, 100); });
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(out, capture([] {
        // The four strokes join the middles of the sides. Each end stays 0.6 from the centre line:
        // (100 + 0.6, 100 - 16) to (100 + 16, 100 - 0.6). The later diamonds follow the same rule
        // with 0.6 added to their offset.
        w1(100.6, 84, 116, 99.4);
        w1(100.6, 116, 116, 100.6);
        w1(99.4, 84, 84, 99.4);
        w1(99.4, 116, 84, 100.6);
        // Two level hooks, 4 long, 1.5 above and below the centre line at the right corner,
        // starting 1.5 inside it: 116 - 1.5 = 114.5.
        w1(114.5, 101.5, 110.5, 101.5);
        w1(114.5, 98.5, 110.5, 98.5);
    }));
}

// The first six strokes are the complete result for five bars; the diamond is added after them, so
// the order of the two groups is part of the check.
TEST_F(ViewColumnTies, NineBarsAddADiamondAtTwoPitches) {
    // e = (40 - 11)/8 = 3.625, a = 7.25, u = 7.85
    g_foundation.column_bars_per_side = 9;
    std::string out = capture([] { view_tie_pattern_a(100, 100); });
    EXPECT_EQ(out, capture([] {
        w1(100.6, 84, 116, 99.4);
        w1(100.6, 116, 116, 100.6);
        w1(99.4, 84, 84, 99.4);
        w1(99.4, 116, 84, 100.6);
        w1(114.5, 101.5, 110.5, 101.5);
        w1(114.5, 98.5, 110.5, 98.5);
        w1(107.85, 84, 116, 92.15);
        w1(107.85, 116, 116, 107.85);
        w1(92.15, 84, 84, 92.15);
        w1(92.15, 116, 84, 107.85);
        // The diamond's hooks lean by (-4, +3), 5 long. They start at y = 100 - a + 0.6 = 93.35 on
        // the corner and, 1 further in, at 100 - a - 1.8 = 90.95.
        w1(116, 93.35, 112, 96.35);
        w1(115, 90.95, 111, 93.95);
    }));
}

TEST_F(ViewColumnTies, FourteenBarsHalfAPitchThenThreeAndAHalf) {
    // W = 50: e = 39/13 = 3, qx = qy = 21; a = 1.5 (u 2.1), then 10.5 (u 11.1)
    small_section(50, 14);
    std::string out = capture([] { view_tie_pattern_a(100, 100); });
    EXPECT_EQ(out, capture([] {
        w1(102.1, 79, 121, 97.9);
        w1(102.1, 121, 121, 102.1);
        w1(97.9, 79, 79, 97.9);
        w1(97.9, 121, 79, 102.1);
        w1(121, 99.1, 117, 102.1);
        w1(120, 96.7, 116, 99.7);
        w1(111.1, 79, 121, 88.9);
        w1(111.1, 121, 121, 111.1);
        w1(88.9, 79, 79, 88.9);
        w1(88.9, 121, 79, 111.1);
        w1(121, 90.1, 117, 93.1);
        w1(120, 87.7, 116, 90.7);
    }));
}

TEST_F(ViewColumnTies, SecondPatternOffsetsByBarCount) {
    // (W, n, offset a): e = (W - 11)/(n - 1) chosen whole.
    struct Case { double w, n, a; } cases[] = {
        {41, 4, 15},     // 1.5e, e = 10
        {35, 7, 8},      // 2e, e = 4
        {47, 10, 10},    // 2.5e, e = 4
        {44, 12, 10.5},  // 3.5e, e = 3
        {50, 14, 12},    // 4e, e = 3
    };
    // The set-up runs again in each round, so no width or count of the previous case is left in
    // the globals.
    for (const Case& c : cases) {
        small_section(c.w, c.n);
        // The ties are drawn around (0, 0), so the strokes read directly as offsets: q is the
        // stirrup's distance from the middle, for example 41/2 - 4 = 16.5, and u the tie's, 15 +
        // 0.6 = 15.6.
        const double q = c.w / 2 - 4, u = c.a + 0.6;
        int rc = 9;
        std::string out = capture([&] { rc = view_tie_pattern_b(0, 0); });
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(out, capture([&] {
            w1(u, -q, q, -u);
            w1(u, q, q, u);
            w1(-u, -q, -q, -u);
            w1(-u, q, -q, u);
            w1(q, -c.a + 0.6, q - 4, -c.a + 3.6);
            // A single diamond is expected per count, and the bar count is printed on failure
            // because all cases share this one comparison.
            w1(q - 1, -c.a - 1.8, q - 5, -c.a + 1.2);
        })) << "n = " << c.n;
    }
}

// The return value tells the cases apart: 17 bars give 1, while counts too small for ties give 0
// with nothing drawn. A caller therefore can't read 0 as a sign that ties exist.
TEST_F(ViewColumnTies, NoTiesBeyondSixteenOrBelowThreeBars) {
    g_foundation.column_bars_per_side = 17;
    int rc = 0;
    EXPECT_EQ(capture([&] { rc = view_tie_pattern_a(100, 100); }), "");
    EXPECT_EQ(rc, 1);
    // 4.5 is among them because the count is a double: a fraction matches none of the counts that
    // have ties and draws nothing, where rounding would pick 4 or 5.
    for (double n : {2.0, 1.0, 0.0, 4.5}) {
        g_foundation.column_bars_per_side = n;
        rc = 9;
        EXPECT_EQ(capture([&] { rc = view_tie_pattern_a(100, 100); }), "") << n;
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(capture([&] { rc = view_tie_pattern_b(100, 100); }), "") << n;
        EXPECT_EQ(rc, 0);
    }
}

// Section of 3 x 3 bars at 1:20: e = 14.5, dots 30/20 = 1.5, stirrup radius
// (1.5 + 1)/2 = 1.25, bar centre lines 85.5 and 114.5.
void section_body() {
    // 5 / 1.414 with the rounded root of two, as in the round column's cage, so the hooks are
    // about 5 long.
    const double h = 3.5360678925035365;
    dxf_line_center(77, 100, 123, 100);
    dxf_line_center(100, 77, 100, 123);
    sym_rectangle(100, 100, 40, 40);
    // The upper and the lower row hold the corner bars; the two dots after them are the remaining
    // side bars. No corner is drawn twice: 3 + 3 + 1 + 1 = 8.
    dxf_donut(85.5, 114.5, 0, 1.5);
    dxf_donut(100, 114.5, 0, 1.5);
    dxf_donut(114.5, 114.5, 0, 1.5);
    dxf_donut(85.5, 85.5, 0, 1.5);
    dxf_donut(100, 85.5, 0, 1.5);
    dxf_donut(114.5, 85.5, 0, 1.5);
    dxf_donut(114.5, 100, 0, 1.5);
    dxf_donut(85.5, 100, 0, 1.5);
    // The stirrup goes clockwise from the left side, 1.25 outside the bar centres (85.5 - 1.25 =
    // 84.25). Each quarter arc starts where the side before it ended.
    w1(84.25, 85.5, 84.25, 114.5);
    dxf_quarter_arc_cw(84.25, 114.5, 85.5, 115.75, 1);
    w1(85.5, 115.75, 114.5, 115.75);
    dxf_quarter_arc_cw(114.5, 115.75, 115.75, 114.5, 1);
    w1(115.75, 114.5, 115.75, 85.5);
    dxf_quarter_arc_cw(115.75, 85.5, 114.5, 84.25, 1);
    w1(114.5, 84.25, 85.5, 84.25);
    dxf_quarter_arc_cw(85.5, 84.25, 84.25, 85.5, 1);
    // Both hooks leave the lower left corner at 45 degrees into the section, starting 0.3 past the
    // ends of the corner arc: 85.5 + 0.3 = 85.8.
    w1(84.25, 85.8, 84.25 + h, 85.8 + h);
    w1(85.8, 84.25, 85.8 + h, 84.25 + h);
}

TEST_F(ViewColumnTies, CrossSectionEveryEntity) {
    small_section(40, 3);
    std::string out = capture([] { view_column_cross_section(100, 100, 20); });
    // balloons end at 100 + 20 + 31 = 151, labels right-aligned at 148
    EXPECT_EQ(out, capture([] {
        section_body();
        // The balloons start at the upper right bar and step down by one bar pitch of 14.5, so
        // they stay level with the side bars: 114.5, 100, 85.5.
        sym_leader_bubble_right(1, 114.5, 114.5, 151, 114.5, 151, 114.5);
        text_pair_right_horizontal(8, "%%u%%c%%u", 20, 149, 114.5);   // 4(3 - 1)
        sym_leader_bubble_right(3, 114.5, 100, 151, 100, 151, 100);
        text_triple_right(9, "%%c", 8, "@", 200, 148, 101, 0);
        sym_leader_bubble_right(4, 114.5, 85.5, 151, 85.5, 151, 85.5);
        text_triple_right(9, "%%c", 8, "@", 200, 148, 86.5, 0);
    }));
    // The finished strings are checked too, since the comparison above uses the same label helpers
    // on both sides.
    EXPECT_TRUE(has(out, "  1\n8%%u%%c%%u20\n"));
    EXPECT_TRUE(has(out, "  1\n9%%c8@200\n"));
}

// Split bars on the inclined kind take items 6 and 7 in place of 1 and 2. That makes four balloons
// for three bars, so the last, at 85.5 - 14.5 = 71, lies below the section's edge at 80.
TEST_F(ViewColumnTies, CompactSheetInclinedSplitBarsNoLabels) {
    small_section(40, 3);
    g_control_settings.sheet_size = 3;
    g_program_traits.split_main_bars = 1;
    g_foundation.drawing_kind = DRAWING_KIND_HALF_DUG_INCLINED;
    std::string out = capture([] { view_column_cross_section(100, 100, 20); });
    EXPECT_EQ(out, capture([] {
        section_body();
        sym_leader_bubble_right(6, 114.5, 114.5, 130, 114.5, 130, 114.5);
        sym_leader_bubble_right(7, 114.5, 100, 130, 100, 130, 100);
        sym_leader_bubble_right(3, 114.5, 85.5, 130, 85.5, 130, 85.5);
        sym_leader_bubble_right(4, 114.5, 71, 130, 71, 130, 71);
    }));
}

// Split bars give the four corner bars a label of their own, and 4 + 28 is again the 32 of the
// whole column. The leaders end at 100 + 25.5 + 31 = 156.5.
TEST_F(ViewColumnTies, NineBarsAddTheSecondTieBalloon) {
    // W = 51: e = ey = 40/8 = 5; the upper-right bar at 120, balloons every 5
    small_section(51, 9);
    g_program_traits.split_main_bars = 1;
    std::string out = capture([] { view_column_cross_section(100, 100, 20); });
    EXPECT_TRUE(has(out, capture([] {
        sym_leader_bubble_right(1, 120, 120, 156.5, 120, 156.5, 120);
        text_pair_right_horizontal(4, "%%u%%c%%u", 20, 154.5, 120);
        sym_leader_bubble_right(2, 120, 115, 156.5, 115, 156.5, 115);
        text_pair_right_horizontal(28, "%%u%%c%%u", 20, 154.5, 115);   // 4(9 - 2)
        sym_leader_bubble_right(3, 120, 110, 156.5, 110, 156.5, 110);
        text_triple_right(9, "%%c", 8, "@", 200, 153.5, 111, 0);
        sym_leader_bubble_right(4, 120, 105, 156.5, 105, 156.5, 105);
        text_triple_right(9, "%%c", 8, "@", 200, 153.5, 106, 0);
        sym_leader_bubble_right(5, 120, 100, 156.5, 100, 156.5, 100);
        text_triple_right(9, "%%c", 8, "@", 200, 153.5, 101, 0);
    })));
}

// Too few bars in one direction are enough for the refusal: the x count is still 5.
TEST_F(ViewColumnTies, TooFewBarsOrNoScaleRefused) {
    g_foundation.column_bars_per_side_y = 1;
    EXPECT_EXIT(capture([] { view_column_cross_section(100, 100, 20); }),
                testing::ExitedWithCode(1), box("主柱每边主筋根数少于2根，不能绘制主柱截面图!"));
    // Back to a valid count, so that the scale of 0 is the only reason left to refuse.
    g_foundation.column_bars_per_side_y = 5;
    EXPECT_EXIT(capture([] { view_column_cross_section(100, 100, 0); }),
                testing::ExitedWithCode(1), box("主柱截面图的绘图比例必须大于0!"));
}

class ViewColumnTiesDrawing : public DrawingFixture {
protected:
    void SetUp() override {
        // The set-up resets the globals, so it comes before the job is opened.
        small_section(51, 9);
        open_drawing_job("C1");
    }
};

TEST_F(ViewColumnTiesDrawing, SectionWithTiesPassesTheIndependentAudit) {
    dxf_open();
    dxf_write_header(0, 0, 594, 420);
    dxf_write_tables();
    dxf_begin_entities();
    // The ties are separate calls: the cross section shown above consists of bars, stirrup and
    // balloons. The first pattern is laid over it at the same centre, the second stands alone at
    // 300.
    view_column_cross_section(100, 200, 20);
    view_tie_pattern_a(100, 200);
    view_tie_pattern_b(300, 200);
    dxf_end_section();
    dxf_close();
    DxfAuditOptions opt;
    // 32 is 4(9 - 1): without split bars, all main bars share one label.
    opt.texts = {"32%%u%%c%%u20", "9%%c8@200"};
    DxfAudit a = dxf_audit(h_host(root_, "D:\\jobs\\C1.dxf"), opt);
    EXPECT_TRUE(a.passed) << a.output;
}

}  // namespace
