// Column reinforcement elevations: the exact entities of the general view
// (vertical bolted column) and of the straight view on small hand-made
// foundations, the leaning column of an inclined program (axis, outline,
// root-opening references, turned section marks), the anchorage warning
// and its cover rule, the short split bars, the balloon heights by the
// stirrup count, the refused bar counts, and one drawing audited by an
// independent reader.  Coordinates are worked out by hand from the drawn
// sizes (scale 20: T 20, Hs 60, Es 10, W 20, B 60, V 5, P 9.8).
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
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "drawing/types/run.h"
#include "drawing/views/column_elevation.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/drawing_fixture.h"
#include "tests/support/dxf_check.h"
#include "tests/support/harness.h"

namespace {

// First differing line, for readable failures.
std::string first_diff(const std::string& a, const std::string& b) {
    size_t i = 0, line = 1;
    while (i < a.size() && i < b.size() && a[i] == b[i]) {
        if (a[i] == '\n') ++line;
        ++i;
    }
    if (i == a.size() && i == b.size()) return "equal";
    size_t sa = a.rfind('\n', i ? i - 1 : 0), sb = b.rfind('\n', i ? i - 1 : 0);
    sa = sa == std::string::npos ? 0 : sa + 1;
    sb = sb == std::string::npos ? 0 : sb + 1;
    return "line " + std::to_string(line) + ": got '" + a.substr(sa, a.find('\n', sa) - sa) +
           "' want '" + b.substr(sb, b.find('\n', sb) - sb) + "'";
}

void reset_all() { front_reset_run(); }

// Slab straight column of one step (kind 201), scale 20: base 400 thick
// (bottom cover 50), column 1200 high, 200 above ground, 400 wide, base
// 1200 wide; 6 bars of 20 per side (pitch (20 - 4)/5 = 3.2), anchorage
// 300, 4 stirrup spaces at 200 with stirrups of 8.
void slab_column() {
    g_scaled.base_thickness = 20;
    g_scaled.column_height = 60;
    g_scaled.exposure = 10;
    g_scaled.column_width = 20;
    g_scaled.base_width = 60;
    g_foundation.drawing_kind = 201;
    g_foundation.step_count = 1;
    g_foundation.column_bars_per_side = 6;
    g_foundation.column_bar_dia = 20;
    g_foundation.column_steel_kind = 235;
    g_foundation.base_thickness = 400;
    g_foundation.cover = 50;
    g_foundation.bottom_cover = 50;
    g_rebar.anchorage_length = 300;
    g_rebar.stirrup_pitch = 200;
    g_rebar.stirrup_spaces = 4;
    g_rebar.stirrup_dia = 8;
    g_program_traits.bolted_column = 1;
    g_program_traits.slab_family = 1;
    g_bom_refs.main_bars = 3;
    g_bom_refs.stirrups = 4;
    g_bom_refs.inner_ties = 5;
}

class ColumnElevation : public testing::Test {
protected:
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

void stirrup(double x, double y) {
    dxf_line(x, y, x + 8.8, y);
    dxf_line_dashed(x, y - 1, x + 8.8, y - 1);
}

void hatch_and_ground(double xl, double xr, double yg, double side, int count) {
    dxf_wide_line(xl, yg, xl - side, yg, 0.35);
    dxf_wide_line(xr, yg, xr + side, yg, 0.35);
    for (int i = 0; i < count; ++i) sym_ground_hatch(xl - 4 - 9 * i, yg);
    for (int i = 0; i < count; ++i) sym_ground_hatch(xr + 5 + 9 * i, yg);
}

TEST_F(ColumnElevation, VerticalBoltedColumnExactEntities) {
    slab_column();
    testing::internal::CaptureStderr();
    std::string got = capture([] { view_column_elevation_rebar(100, 100, 20); });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");   // 400 - 50 >= 300
    std::string want = capture([] {
        dxf_line_center(100, 74, 100, 176);
        dxf_wide_line(90, 100, 90, 160, 0.3);
        dxf_wide_line(90, 160, 110, 160, 0.3);
        dxf_wide_line(110, 160, 110, 100, 0.3);
        // three bars of the right half, tops 1 under the perpendicular top
        dxf_wide_line(108, 159, 108, 82, 0.8);
        dxf_wide_line(104.8, 159, 104.8, 82, 0.8);
        dxf_wide_line(101.6, 159, 101.6, 82, 0.8);
        // bar ends: stirrup 4 above the bottom, and the half line at 5
        stirrup(100, 84);
        dxf_line(100, 85, 108.8, 85);
        stirrup(100, 105);
        stirrup(100, 95);
        stirrup(100, 114.8);   // m - 3 = 1 column stirrup
        hatch_and_ground(90, 110, 150, 20, 2);
        // section marks 2 P below the ground
        dxf_wide_line(120, 130.4, 130, 130.4, 0.3);
        dxf_wide_line(127, 133.4, 127, 123.4, 0.3);
        dxf_text_centered_width(123, 122.4, 5, 0, "A", 1, 0.8);
        dxf_wide_line(80, 130.4, 70, 130.4, 0.3);
        dxf_wide_line(73, 133.4, 73, 123.4, 0.3);
        dxf_text_centered_width(77, 122.4, 5, 0, "A", 1, 0.8);
        // one step: the 100 mm marks 13 left of the column
        dim_mark_ext_right(77, 100);
        dim_mark_ext_right(77, 105);
        dim_mark_ext_right(77, 95);
        dxf_line(77, 95, 77, 105);
        dxf_text_width(77, 107, 3, 90, "100", 0.8);
        dxf_text_width(72, 93, 3, 90, "100", 0.8);
        sym_leader_bubble_right(3, 108, 157, 120, 167, 130, 167);
        text_pair_centered(20, "%%c", 20, 125, 168, 0);
        // m = 4: both balloons 2 P above the 100 mm mark; the three stirrups
        // drawn (100 mm round the column foot and one up the run) and their
        // ties
        sym_leader_bubble_right(4, 106.4, 124.6, 106.4, 129.5, 130, 129.5);
        text_triple_right(3, "%%c", 8, "@", 200, 125, 130.5, 0);
        sym_leader_bubble_right(5, 106.4, 123.6, 106.4, 118.7, 130, 118.7);
        text_triple_right(3, "%%c", 8, "@", 200, 125, 119.7, 0);
    });
    EXPECT_TRUE(got == want) << first_diff(got, want);
}

bool has(const std::string& hay, const std::function<void()>& write) {
    return hay.find(capture(write)) != std::string::npos;
}

TEST_F(ColumnElevation, OddBarCountHorizontalTopCompressionLetterAndTwelveSpaces) {
    slab_column();
    g_foundation.drawing_kind = 101;
    g_foundation.column_bars_per_side = 5;   // pitch 4, thin middle bar
    g_foundation.column_steel_kind = 335;
    g_foundation.load_kind = 2;
    g_type_settings.column_top_option = 1;
    g_rebar.stirrup_spaces = 12;
    std::string got = capture([] { view_column_elevation_rebar(100, 100, 20); });
    EXPECT_TRUE(has(got, [] { dxf_wide_line(90, 160, 110, 160, 0.3); }));
    EXPECT_TRUE(has(got, [] {
        dxf_wide_line(108, 158, 108, 82, 0.8);
        dxf_wide_line(104, 158, 104, 82, 0.8);
        dxf_wide_line(100.2, 158, 100, 82, 0.4);
    }));
    EXPECT_TRUE(has(got, [] { dxf_text_centered_width(123, 122.4, 5, 0, "B", 1, 0.8); }));
    // 12 - 3 = 9 column stirrups, the last at 5 + 9 x 9.8 = 93.2
    EXPECT_TRUE(has(got, [] { stirrup(100, 193.2); }));
    EXPECT_FALSE(has(got, [] { stirrup(100, 203); }));
    EXPECT_TRUE(has(got, [] {
        sym_leader_bubble_right(3, 108, 157, 120, 167, 130, 167);
        text_pair_centered(16, "%%u%%c%%u", 20, 125, 168, 0);
    }));
    // m > 7: stirrups 4 P, ties 3 P above the 100 mm mark; both labels
    // count the 2 + 9 stirrups drawn
    EXPECT_TRUE(has(got, [] {
        sym_leader_bubble_right(4, 106, 144.2, 106, 149.1, 130, 149.1);
        text_triple_right(11, "%%c", 8, "@", 200, 125, 150.1, 0);
        sym_leader_bubble_right(5, 106, 133.4, 106, 128.5, 130, 128.5);
        text_triple_right(11, "%%c", 8, "@", 200, 125, 129.5, 0);
    }));
}

TEST_F(ColumnElevation, WithoutStepsTheStirrupsRunToTheColumnTop) {
    // A half-excavated column (no steps): m = 4 is the run's 3 spaces + 1.
    // The stirrups at 100 mm round the column foot (105, 95) and then 3 up
    // the run at 105 + k x 9.8, the last at 134.4; labels 5.
    slab_column();
    g_foundation.drawing_kind = 301;
    g_foundation.step_count = 0;
    std::string got = capture([] { view_column_elevation_rebar(100, 100, 20); });
    for (double y : {95.0, 105.0, 114.8, 124.6, 134.4}) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(has(got, [y] { stirrup(100, y); }));
    }
    EXPECT_FALSE(has(got, [] { stirrup(100, 144.2); }));
    EXPECT_TRUE(has(got, [] {
        sym_leader_bubble_right(4, 106.4, 124.6, 106.4, 129.5, 130, 129.5);
        text_triple_right(5, "%%c", 8, "@", 200, 125, 130.5, 0);
        sym_leader_bubble_right(5, 106.4, 123.6, 106.4, 118.7, 130, 118.7);
        text_triple_right(5, "%%c", 8, "@", 200, 125, 119.7, 0);
    }));
}

TEST_F(ColumnElevation, AnchorageWarningMeasuredAgainstTheCoverOfTheKind) {
    struct {
        int kind;
        double base, cover, bottom, la;
        bool warned;
    } cases[] = {
        {201, 600, 50, 70, 540, true},    // 530 < 540
        {201, 600, 50, 70, 520, false},   // 530 >= 520
        {201, 600, 50, 70, 530, false},   // equal: enough
        {101, 600, 50, 70, 540, false},   // 101: 600 - 50 = 550
        {101, 600, 70, 50, 540, true},    // 101: 530 < 540
    };
    for (const auto& c : cases) {
        reset_all();
        slab_column();
        g_foundation.drawing_kind = c.kind;
        g_foundation.base_thickness = c.base;
        g_foundation.cover = c.cover;
        g_foundation.bottom_cover = c.bottom;
        g_rebar.anchorage_length = c.la;
        testing::internal::CaptureStderr();
        std::string got = capture([] { view_column_elevation_rebar(100, 100, 20); });
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err, c.warned ? h_box(VIEW_COLUMN_CAPTION, VIEW_ANCHORAGE_WARNING, "notice")
                                : std::string())
            << c.kind << " " << c.la;
        // the view is drawn to its end either way
        EXPECT_NE(got.find("@"), std::string::npos);
    }
}

TEST_F(ColumnElevation, SplitMainBarsStopLaBelowTheStepTopWhenTheBaseIsDeepEnough) {
    slab_column();
    g_program_traits.split_main_bars = 1;
    g_bom_refs.side_bars = 6;
    // 300 < 350: bars end 300/20 = 15 below the step top, bar-end stirrup 2 above
    std::string got = capture([] { view_column_elevation_rebar(100, 100, 20); });
    EXPECT_TRUE(has(got, [] { dxf_wide_line(108, 159, 108, 85, 0.8); }));
    EXPECT_TRUE(has(got, [] {
        stirrup(100, 87);
        dxf_line(100, 85, 108.8, 85);
    }));
    // corner bars counted 4; side bars 4 (n - 2) on a leader at V + P/2
    EXPECT_TRUE(has(got, [] { text_pair_centered(4, "%%c", 20, 125, 168, 0); }));
    EXPECT_TRUE(has(got, [] {
        sym_leader_straight_bubble_right(6, 104.8, 109.9, 130, 109.9);
        text_pair_centered(16, "%%c", 20, 125, 110.9, 0);
    }));
    // anchorage longer than the depth: the bars run to 2 above the bottom
    g_rebar.anchorage_length = 360;
    testing::internal::CaptureStderr();
    got = capture([] { view_column_elevation_rebar(100, 100, 20); });
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(has(got, [] {
        dxf_wide_line(108, 159, 108, 82, 0.8);
        dxf_wide_line(104.8, 159, 104.8, 82, 0.8);
        dxf_wide_line(101.6, 159, 101.6, 82, 0.8);
        stirrup(100, 84);
        stirrup(100, 105);
    }));
}

// Slab inclined column with inserted angle steel (kind 211): the column top
// leans 1200 mm, 60 drawn over H = 80, so t = 0.75, L = 100, sin 0.6,
// cos 0.8.
TEST_F(ColumnElevation, LeaningColumnAxisOutlineRootOpeningsAndTurnedMarks) {
    slab_column();
    g_foundation.drawing_kind = 211;
    g_program_traits.bolted_column = 0;
    g_rebar.column_top_offset[0] = 1200;
    g_inserted_angle.gauge_lines[0] = 30;
    g_inserted_angle.gauge_lines[1] = 55;
    g_inserted_angle.link_bolt_rows = 2;
    g_bom_refs.main_bars_inclined = 7;
    std::string got = capture([] { view_column_elevation_rebar(100, 100, 20); });
    std::string head = capture([] {
        dxf_line_center(95.5, 74, 172, 176);
        dxf_wide_line(105, 100, 150, 160, 0.3);
        dxf_wide_line(150, 160, 166, 148, 0.3);   // perpendicular to the axis
        dxf_wide_line(166, 148, 125, 100, 0.3);
        dxf_line(160, 158, 160, 198);
        dxf_line(160, 198, 179, 198);
        dxf_text_centered(171, 198.5, 4, 0, "基础根开", 7);
        dim_horizontal_ext_down_overrun(40, 160, 180, 161, 180);   // two rows: 55 - 15
        dxf_line(161, 158, 161, 190);
        dxf_line(161, 190, 179, 190);
        dxf_text_centered(171, 190.5, 4, 0, "铁塔根开", 7);
    });
    EXPECT_EQ(got.substr(0, head.size()), head) << first_diff(got.substr(0, head.size()), head);
    // outer bar: top (100 + 8 + 78 x 0.75, 159 - (18 + 58.5) x 0.6), foot (109.5, 82)
    EXPECT_TRUE(has(got, [] { dxf_wide_line(166.5, 113.1, 109.5, 82, 0.8); }));
    // section marks at yA = 130.4, turned with the axis; ground from 90 + 70 x 0.75
    EXPECT_TRUE(has(got, [] {
        dxf_wide_line(142.5, 150, 122.5, 150, 0.35);
        dxf_wide_line(162.5, 150, 182.5, 150, 0.35);
    }));
    EXPECT_TRUE(has(got, [] {
        // the axis crosses yA at xa = 100 + (70 - 19.6) x 0.75 = 137.8;
        // right: R0 = (xa + 3 + 20 x 0.8, 128.4 - 20 x 0.6) = (156.8, 116.4)
        dxf_wide_line(156.8, 116.4, 164.8, 110.4, 0.3);
        dxf_wide_line(164.2, 114.6, 158.2, 106.6, 0.3);
        dxf_text_centered_width(154.2, 109.6, 5, -10, "A", 1, 0.8);
        // left: R0 = (xa + 3 - 16, 128.4 + 12) = (124.8, 140.4), outside the
        // left face (127.8 at that height)
        dxf_wide_line(124.8, 140.4, 116.8, 146.4, 0.3);
        dxf_wide_line(121, 147, 115, 139, 0.3);
        dxf_text_centered_width(119, 136, 5, -10, "A", 1, 0.8);
    }));
    // kinds 211/212: leader end 5 beyond the base edge, label at B/2 - 5
    EXPECT_TRUE(has(got, [] {
        sym_leader_bubble_right(7, 168, 111.1, 120, 167, 135, 167);
        text_pair_centered(20, "%%c", 20, 125, 168, 0);
    }));
}

// The parts drawn across a leaning column start on its axis at their own
// height, x + (height above the foundation bottom) t, t = 60/80 = 0.75, so
// that they stay inside the column: 5 bars per side (pitch 4), 4 spaces.
TEST_F(ColumnElevation, LeaningColumnStirrupsAndBarEndsStartOnTheAxis) {
    slab_column();
    g_foundation.drawing_kind = 211;
    g_foundation.column_bars_per_side = 5;
    g_program_traits.bolted_column = 0;
    g_rebar.column_top_offset[0] = 1200;
    std::string got = capture([] { view_column_elevation_rebar(100, 100, 20); });
    // the one column stirrup at y + V + P = 114.8: axis at 100 + 34.8 x
    // 0.75 = 126.1, its twin 1 lower at 125.35; half stirrup 8.8 along
    // (0.8, -0.6)
    EXPECT_TRUE(has(got, [] {
        dxf_line(126.1, 114.8, 133.14, 109.52);
        dxf_line_dashed(125.35, 113.8, 132.39, 108.52);
    }));
    // middle bar: top 0.2 right of the third position (158.5 + 0.2 at
    // 159 - 76.5 x 0.6 + 8 x 0.6 = 117.9), foot on the axis at yb = 82:
    // 100 + 2 x 0.75 = 101.5
    EXPECT_TRUE(has(got, [] { dxf_wide_line(158.7, 117.9, 101.5, 82, 0.4); }));
    // bar ends at y - T + 4 = 84: axis 103, twin at 83: 102.25
    EXPECT_TRUE(has(got, [] {
        dxf_line(103, 84, 110.04, 78.72);
        dxf_line_dashed(102.25, 83, 109.29, 77.72);
    }));
}

// The excavated inclined column (kind 311) is labelled like a straight
// column, with the numbers its bill gives: the inclined main bars 7 and
// their second item 8 (its bill has no plain main or side bars).
TEST_F(ColumnElevation, ExcavatedInclinedColumnReadsTheInclinedBarItems) {
    slab_column();
    g_foundation.drawing_kind = 311;
    g_program_traits.bolted_column = 0;
    g_program_traits.split_main_bars = 1;
    g_bom_refs.main_bars = 0;
    g_bom_refs.side_bars = 0;
    g_bom_refs.main_bars_inclined = 7;
    g_bom_refs.main_bars_inclined_alt = 8;
    std::string got = capture([] { view_column_elevation_rebar(100, 100, 20); });
    // main bars from (108, 157) via (120, 167) to x + B/2 = 130; side bars at
    // y + V + P/2 = 109.9 from 108 - 3.2
    EXPECT_TRUE(has(got, [] { sym_leader_bubble_right(7, 108, 157, 120, 167, 130, 167); }));
    EXPECT_TRUE(has(got, [] { sym_leader_straight_bubble_right(8, 104.8, 109.9, 130, 109.9); }));
    EXPECT_FALSE(has(got, [] { sym_leader_bubble_right(0, 108, 157, 120, 167, 130, 167); }));
}

TEST_F(ColumnElevation, FewerThanTwoBarsPerSideAreRefused) {
    slab_column();
    g_foundation.column_bars_per_side = 1;
    const std::string box = h_utf8("主柱每边主筋根数少于2根");
    EXPECT_EXIT(capture([] { view_column_elevation_rebar(100, 100, 20); }),
                testing::ExitedWithCode(1), box);
    EXPECT_EXIT(capture([] { view_column_elevation_straight(100, 100, 20); }),
                testing::ExitedWithCode(1), box);
    g_foundation.column_bars_per_side = 2;   // two bars: pitch W - 4
    EXPECT_FALSE(capture([] { view_column_elevation_straight(100, 100, 20); }).empty());
    g_foundation.column_bars_per_side = 6;
    EXPECT_EXIT(capture([] { view_column_elevation_rebar(100, 100, 0); }),
                testing::ExitedWithCode(1), h_utf8("绘图比例必须大于0"));
}

// Stepped program: 5 bars of 20 per side (pitch 4), 4 stirrup spaces,
// bottom cover 50, lean layer drawn 3 wider each side.
TEST_F(ColumnElevation, StraightColumnExactEntities) {
    slab_column();
    g_foundation.drawing_kind = 101;
    g_foundation.column_bars_per_side = 5;
    g_type_settings.has_lean_layer = 1;
    g_set_cad_settings.lean_margin_drawn = 3;
    g_bom_table.item_no[4] = 4;
    g_bom_table.item_no[5] = 5;
    g_bom_table.item_no[6] = 6;
    std::string got = capture([] { view_column_elevation_straight(100, 100, 20); });
    std::string want = capture([] {
        dxf_line_center(100, 77, 100, 173);
        dxf_wide_line(90, 100, 90, 160, 0.3);
        dxf_wide_line(90, 160, 110, 160, 0.3);
        dxf_wide_line(110, 160, 110, 100, 0.3);
        dxf_wide_line(110, 100, 90, 100, 0.3);
        dxf_wide_line(108, 158, 108, 82, 0.8);
        dxf_wide_line(104, 158, 104, 82, 0.8);
        dxf_wide_line(100.2, 158, 100, 82, 0.4);
        stirrup(100, 104);
        stirrup(100, 113.8);
        stirrup(100, 123.6);
        stirrup(100, 133.4);
        sym_rectangle(100, 78.5, 26, 3);
        dxf_wide_line(90, 150, 70, 150, 0.35);
        dxf_wide_line(110, 150, 130, 150, 0.35);
        sym_ground_hatch(86, 150);
        sym_ground_hatch(77, 150);
        sym_ground_hatch(115, 150);
        sym_ground_hatch(124, 150);
        dxf_wide_line(120, 130.4, 130, 130.4, 0.3);
        dxf_wide_line(127, 133.4, 127, 123.4, 0.3);
        dxf_text_centered(123, 122.4, 5, 0, "A", 1);
        dxf_wide_line(80, 130.4, 70, 130.4, 0.3);
        dxf_wide_line(73, 133.4, 73, 123.4, 0.3);
        dxf_text_centered(77, 122.4, 5, 0, "A", 1);
        sym_leader_bubble_right(4, 108, 157, 120, 167, 155, 167);
        text_pair_centered(16, "%%c", 20, 150, 168, 0);
        sym_leader_bubble_right(5, 106, 144.2, 106, 149.1, 155, 149.1);
        text_triple_right(4, "%%c", 8, "@", 200, 150, 150.1, 0);
        sym_leader_bubble_right(6, 106, 133.4, 106, 128.5, 155, 128.5);
        text_triple_right(4, "%%c", 8, "@", 200, 150, 129.5, 0);
        dim_line_ext_left(123, 100, 123, 103);
        text_number_left(50, 90, 122, 106);
        dxf_text_width(122, 111, 3, 90, "保护层", 0.8);
    });
    EXPECT_TRUE(got == want) << first_diff(got, want);
}

class ColumnElevationDrawing : public DrawingFixture {
protected:
    void SetUp() override {
        open_drawing_job("E1");
    }
};

TEST_F(ColumnElevationDrawing, EveryFormPassesTheIndependentAudit) {
    g_foundation.base_width = 3000;
    dxf_open();
    dxf_write_header(0, 0, 600, 300);
    dxf_write_tables();
    dxf_begin_entities();
    slab_column();
    view_column_elevation_rebar(100, 100, 20);
    g_foundation.column_bars_per_side = 5;
    g_type_settings.has_lean_layer = 1;
    view_column_elevation_straight(250, 100, 20);
    g_foundation.drawing_kind = 211;
    g_program_traits.bolted_column = 0;
    g_rebar.column_top_offset[0] = 300;
    g_inserted_angle.gauge_lines[0] = 30;
    view_column_elevation_rebar(400, 100, 20);
    dxf_end_section();
    dxf_close();
    DxfAuditOptions opt;
    opt.texts = {"100", "A", h_utf8("保护层"), h_utf8("基础根开"), h_utf8("铁塔根开"),
                 "20%%c20", "4%%c8@200"};
    DxfAudit a = dxf_audit(h_host(root_, "D:\\jobs\\E1.dxf"), opt);
    EXPECT_TRUE(a.passed) << a.output;
}

}  // namespace
