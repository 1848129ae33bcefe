// Round column in plan: the exact entities of the section "A-A" (bars,
// rings, square and ring bolt cages, balloons), of the enlarged section of
// the fully excavated program with corner bolts, and of the column-top
// plan (bolt square, offset top of an inclined column, inserted angle of
// the rock embedded program), on a small hand-made foundation; the zero
// ring spacing refused; an ezdxf audit.
//
// Foundation: column 800 on a base of 1600, 8 main bars of 20 mm (steel
// 335), four M36 bolts on 300 mm, section and plan at 1:20: D = 40,
// Db = 80, bolt square 15, bar circle radius 40/2 - 5 = 15.  Inner ring
// stirrups of 10 mm at 2000 over 600 + 2500 + 400 - 90 = 3410 mm:
// floor(3410 / 2000 + 1) = 2 in the section.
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
#include "drawing/types/front.h"
#include "drawing/types/run.h"
#include "drawing/views/column_section.h"
#include "drawing/views/step_dims.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/drawing_fixture.h"
#include "tests/support/dxf_check.h"
#include "tests/support/harness.h"

namespace {

// Runs before the foundation is filled and again in TearDown, because the tests write straight
// into globals that outlive a single test.
void reset_all() { front_reset_run(); }

// Fills the globals that the view functions read, since those take only a centre and a scale as
// arguments. The reset must come first, so that each test starts from these values alone and then
// states just the fields it changes.
void small_foundation() {
    reset_all();
    FoundationGeometry& g = g_foundation;
    g.drawing_kind = DRAWING_KIND_FULL_DUG;
    g.cylinder_dia = 800;
    g.column_width = 800;
    g.column_width_y = 800;
    g.base_dia = 1600;
    g.column_bars_per_side = 8;
    g.column_bar_dia = 20;
    g.column_steel_kind = 335;
    g.plate_height = 600;
    g.column_height = 2500;
    g.frustum_height = 400;
    g.cylinder_height = 1000;
    g_anchor_bolt.bolt_count = 4;
    g_anchor_bolt.bolt_dia = 36;
    g_anchor_bolt.bolt_spacing = 300;
    // Equal to bolt_spacing, so that the expected cage is square: 300 / 20 = 15 in both
    // directions.
    g_anchor_bolt.bolt_spacing_copy = 300;
    g_anchor_bolt.stirrup_count = 6;
    g_anchor_bolt.stirrup_dia = 8;
    g_anchor_bolt.stirrup_spacing = 100;
    g_rebar.stirrup_spaces = 10;
    g_rebar.stirrup_dia = 8;
    g_rebar.stirrup_pitch = 200;
    g_type_settings.has_anchor_bolts = 1;
    g_type_settings.leg_connection = 1;
    g_type_settings.ring_bar_dia = 10;
    g_type_settings.ring_bar_spacing = 2000;
    g_program_traits.bolted_column = 1;
    g_control_settings.sheet_size = 2;
    // The item numbers are all different, so a balloon that takes the number of another item
    // changes the output and fails the comparison.
    BomItemRefs& b = g_bom_refs;
    b.main_bars = 1;
    b.round_stirrups = 2;
    b.ring_stirrups = 3;
    b.anchor_bolts = 4;
    b.bolt_stirrup_b7 = 5;
    b.bolt_stirrup_b8 = 6;
    b.bolt_ring_br = 7;
}

const double k45 = 10.606601717796826;   // 15 sin 45

// Section centred on (200, 200): outline, 8 bars from the bottom
// counter-clockwise, stirrup ring 2 x 15 + 2, inner ring 2 x 15 - 2.
void section_bars() {
    // The centre lines pass the column's outline by 3 at each end: 40/2 + 3 = 23, hence 177 to
    // 223.
    dxf_line_center(177, 200, 223, 200);
    dxf_line_center(200, 177, 200, 223);
    dxf_circle(200, 200, 20);
    dxf_donut(200, 185, 0, 2);
    dxf_donut(200 + k45, 200 - k45, 0, 2);
    dxf_donut(215, 200, 0, 2);
    dxf_donut(200 + k45, 200 + k45, 0, 2);
    dxf_donut(200, 215, 0, 2);
    dxf_donut(200 - k45, 200 + k45, 0, 2);
    dxf_donut(185, 200, 0, 2);
    dxf_donut(200 - k45, 200 - k45, 0, 2);
    // The two last arguments are inner and outer diameter. 32 is radius 16, the outer edge of the
    // bar dots (15 + 2/2), so the stirrup lies against the bars from outside.
    dxf_donut(200, 200, 32, 33);
    dxf_donut(200, 200, 28, 29);
}

// Stirrup from 1.0472 rad on radius 16, inner ring from 0.5234 rad on
// radius 14, both to x + D = 240; on this column, drawn narrower than 61,
// the two bubbles would overlap (4.1 apart): the ring's leader drops 10.
const double stir_x = 213.8564260509367, stir_y = 192.00003393163928;
// Angles count from the bottom of the circle towards the right, so x takes the sine and y the
// cosine: 200 + 14 sin 0.5234 = 206.998 and 200 - 14 cos 0.5234 = 187.874. The angles are rounded
// radians, which is why the stirrup's y is 192.00003 and not 192.
const double ring_x = 206.99758983567588, ring_y = 187.87425315736613;
// With the drop the two leaders end 14.1 apart: 192.00 - 177.87.
const double ring_ye = ring_y - 10;

// Expected balloons of the 8 bar column on sheet size 2, in drawing order: bars, stirrup, inner
// ring. The tests compare whole outputs, so a changed order fails just as a changed coordinate
// does.
void section_balloons() {
    // bar floor(8/4) = 2 at (215, 200), by (10, 10), to 240
    sym_leader_bubble_right(1, 215, 200, 225, 210, 240, 210);
    text_pair_centered(8, "%%u%%c%%u", 20, 235, 211, 0);   // x + 15 + 20
    // The stirrup's leader is level, so its bend and its end are the same point; the bar's leader
    // above first rises by (10, 10).
    sym_leader_bubble_right(2, stir_x, stir_y, 240, stir_y, 240, stir_y);
    text_triple_right(10, "%%c", 8, "@", 200, 245, stir_y + 1, 0);
    // The drop is made on the first stretch, 10 to the right and 10 down; the rest runs level to
    // 240.
    sym_leader_bubble_right(3, ring_x, ring_y, ring_x + 10, ring_ye, 240, ring_ye);
    text_triple_right(2, "%%c", 10, "@", 2000, 245, ring_ye + 1, 0);
}

// Square cage of four bolts at 200 -+ 7.5; balloons end at 200 + 20 + 30.
void square_cage() {
    sym_dots_rect4(200, 200, 15, 15, 3);
    // The sides run 2 outside the bolt centres, 7.5 + 2 = 9.5 from the middle, and stop level with
    // the bolts. The quarter arcs of radius 2 around each bolt then join them, for example (207.5,
    // 209.5) to (209.5, 207.5).
    dxf_wide_line(192.5, 209.5, 207.5, 209.5, 1);
    dxf_wide_line(209.5, 207.5, 209.5, 192.5, 1);
    dxf_wide_line(207.5, 190.5, 192.5, 190.5, 1);
    dxf_wide_line(190.5, 192.5, 190.5, 207.5, 1);
    dxf_quarter_arc_cw(207.5, 209.5, 209.5, 207.5, 1);
    dxf_quarter_arc_cw(209.5, 192.5, 207.5, 190.5, 1);
    dxf_quarter_arc_cw(192.5, 190.5, 190.5, 192.5, 1);
    dxf_quarter_arc_cw(190.5, 207.5, 192.5, 209.5, 1);
    // This is 5 / 1.414, with the rounded root of two, and not 5 sin 45 = 3.53553. It makes each
    // hook about 5 long at 45 degrees.
    const double h = 3.5360678925035365;
    // Two hooks of the outer stirrup at the lower right bolt. They start 0.6 from the bolt's
    // centre lines (192.5 + 0.6 and 207.5 - 0.6) and run parallel, up and to the left into the
    // cage.
    dxf_wide_line(209.5, 193.1, 209.5 - h, 193.1 + h, 1);
    dxf_wide_line(206.9, 190.5, 206.9 - h, 190.5 + h, 1);
    // The diagonal tie from the lower left to the upper right bolt. The next two strokes are its
    // end hooks, each starting on the other side of the bolt from the tie: (193.1, 190.5) against
    // (190.5, 193.1).
    dxf_wide_line(193.1, 190.5, 206.9, 209.5, 1);
    dxf_wide_line(190.5, 193.1, 190.5 + h, 193.1 + h, 1);
    dxf_wide_line(209.5, 206.9, 209.5 - h, 206.9 - h, 1);
    sym_leader_bubble_above(4, 207.5, 207.5, 212.5, 212.5, 212.5, 250);
    // Labels along upright leaders are turned by 90 degrees and stand 1 to the left of the line:
    // 212.5 - 1 = 211.5. This one starts 16 below the leader's end at 250, the stirrup labels 4
    // below it.
    text_pair_centered(4, "M", 36, 211.5, 234, 90);
    sym_leader_bubble_above(5, 197.5, 209.5, 197.5, 250, 197.5, 250);
    text_triple_right(6, "%%c", 8, "@", 100, 196.5, 246, 90);
    // The tie's leader goes left past the cage side at 190.5 before it turns up, so that it stands
    // 12 from the stirrup's leader at 197.5 and leaves room for the turned label between them.
    sym_leader_bubble_above(6, 196.25, 196.25, 185.5, 196.25, 185.5, 250);
    text_triple_right(6, "%%c", 8, "@", 100, 184.5, 246, 90);
}

// Gives each test the small foundation and clears the globals afterwards. Tests that call a part
// of the section directly must also set the g_scaled fields it reads, which view_column_section
// would otherwise have filled.
class ViewColumnSection : public testing::Test {
protected:
    void SetUp() override { small_foundation(); }
    void TearDown() override { reset_all(); }
};

// Both sides are text written through the same drawing calls, so this pins which entities appear,
// where and in what order, but not how a single entity is written.
TEST_F(ViewColumnSection, SectionWithBarsAndSquareCageEveryEntity) {
    std::string out = capture([] { view_column_section(200, 200, 20); });
    std::string expected = capture([] {
        section_bars();
        section_balloons();
        square_cage();
        dim_column_diameter_left(200, 200, 800);
        // The title's 43 is the column's drawn radius and 23 more: 40/2 + 23. The plan's title
        // follows the base in the same way, 80/2 + 23 = 63.
        text_view_title(200, 200, 43, 20, "A-A");
    });
    EXPECT_EQ(out, expected);
    // The view leaves the drawn sizes in g_scaled as a side effect, so they are checked after the
    // call: 800/20 = 40 and 300/20 = 15.
    EXPECT_DOUBLE_EQ(g_scaled.cylinder_dia, 40);
    EXPECT_DOUBLE_EQ(g_scaled.bolt_spacing, 15);
    EXPECT_DOUBLE_EQ(g_scaled.bolt_spacing_y, 15);
    // Checked as raw text, because a fault inside the label helper would show equally on both
    // sides of the comparison above. Group code 1 carries the text of a DXF entity.
    EXPECT_TRUE(has(out, "  1\n8%%u%%c%%u20\n"));
    EXPECT_TRUE(has(out, "  1\n2%%c10@2000\n"));
}

// At the foundation's spacing of 2000 this count and that of the excavated column are both 2, so
// the test uses 1000, where they differ: 3 against 4.
TEST_F(ViewColumnSection, RockHighColumnCountsItsRingsOverTheExposedHeight) {
    // (exposure 500 + 2500 - 2 x 50) / 2000 + 0.999 = 2.449: 2
    g_foundation.drawing_kind = DRAWING_KIND_ROCK_HIGH_COLUMN;
    g_foundation.exposure = 500;
    g_foundation.bottom_cover = 50;
    g_type_settings.ring_bar_spacing = 1000;   // 2900 / 1000 + 0.999 = 3.899: 3
    std::string out = capture([] { view_column_section(200, 200, 20); });
    EXPECT_TRUE(has(out, capture([] {
        text_triple_right(3, "%%c", 10, "@", 1000, 245, ring_ye + 1, 0);
    })));
    // Only the kind changes here; spacing, exposure and cover stay, so the other label count comes
    // from the choice of formula.
    g_foundation.drawing_kind = DRAWING_KIND_FULL_DUG;   // 3410 / 1000 + 1: 4
    out = capture([] { view_column_section(200, 200, 20); });
    EXPECT_TRUE(has(out, capture([] {
        text_triple_right(4, "%%c", 10, "@", 1000, 245, ring_ye + 1, 0);
    })));
}

// The bars, rings, their balloons and the diameter dimension are all absent; the outline, the bolt
// cage and the title remain. The whole output is compared, so anything extra fails.
TEST_F(ViewColumnSection, RockEmbeddedSectionIsAPlainCircleOf12Times) {
    g_foundation.drawing_kind = DRAWING_KIND_ROCK_EMBEDDED;
    std::string expected = capture([] {
        dxf_line_center(173, 200, 227, 200);   // 0.6 x 40 + 3
        dxf_line_center(200, 173, 200, 227);
        dxf_circle(200, 200, 24);
        // The cage is the same as in the ordinary section: its leaders still end at 250 and the
        // title stays at 43, both from the drawn diameter of 40 and not from the enlarged circle.
        square_cage();
        text_view_title(200, 200, 43, 20, "A-A");
    });
    EXPECT_EQ(capture([] { view_column_section(200, 200, 20); }), expected);
}

TEST_F(ViewColumnSection, SheetSize3BalloonsWithoutLabels) {
    g_control_settings.sheet_size = 3;
    // Set by hand because the reinforcement part is called directly, without the view that scales
    // 800 to 40.
    g_scaled.cylinder_dia = 40;
    std::string expected = capture([] {
        section_bars();
        sym_leader_bubble_right(1, 215, 200, 225, 200, 225, 200);   // to x + 0.625 D
        sym_leader_bubble_right(2, stir_x, stir_y, 225, stir_y, 225, stir_y);
        // The ring's leader drops by 10 on this sheet too, since the column is still narrower than
        // 61; only its end moves in, to 200 + 0.625 x 40 = 225.
        sym_leader_bubble_right(3, ring_x, ring_y, ring_x + 10, ring_ye, 225, ring_ye);
    });
    EXPECT_EQ(capture([] { view_column_section_rebar(200, 200, 20); }), expected);
}

// A column drawn 62 wide (1240 at 1:20) keeps both leaders straight: rb =
// 26, the ring from (200 + 25 sin 30, 200 - 25 cos 30) lies 8.2 below the
// stirrup's point (200 + 27 sin 60, 200 - 27 cos 60).
TEST_F(ViewColumnSection, WideColumnKeepsTheRingLeaderStraight) {
    // Size and drawn size are changed together to keep 1240 / 20 = 62, just above the 61 where the
    // leader stops dropping.
    g_foundation.cylinder_dia = 1240;
    g_scaled.cylinder_dia = 62;
    std::string out = capture([] { view_column_section_rebar(200, 200, 20); });
    const double rx = 200 + 25 * std::sin(0.5234), ry = 200 - 25 * std::cos(0.5234);
    // The leader ends at 200 + 62 = 262, because its end follows the drawn diameter. Only this
    // balloon is checked, as the rest of the section moves with the width as well.
    EXPECT_TRUE(has(out, capture([&] { sym_leader_bubble_right(3, rx, ry, 262, ry, 262, ry); })));
}

TEST_F(ViewColumnSection, BarBalloonStartsAtBarQuarterCount) {
    g_scaled.cylinder_dia = 40;
    // n = 3: floor(3/4) = 0, the bar at the bottom (200, 185)
    g_foundation.column_bars_per_side = 3;
    // With steel 235 the label has a plain %%c; the 335 of the foundation wraps the sign in %%u,
    // which switches underlining on and off.
    g_foundation.column_steel_kind = 235;
    std::string out = capture([] { view_column_section_rebar(200, 200, 20); });
    EXPECT_TRUE(has(out, capture([] {
        // The leader keeps its rise of (10, 10) from the new start, which brings the label to 195
        // + 1 = 196.
        sym_leader_bubble_right(1, 200, 185, 210, 195, 240, 195);
        text_pair_centered(3, "%%c", 20, 235, 196, 0);
    })));
    // no bars: no dots and no bar balloon, the rings and their balloons stay
    g_foundation.column_bars_per_side = 0;
    std::string expected = capture([] {
        dxf_line_center(177, 200, 223, 200);
        dxf_line_center(200, 177, 200, 223);
        dxf_circle(200, 200, 20);
        dxf_donut(200, 200, 32, 33);
        dxf_donut(200, 200, 28, 29);
        sym_leader_bubble_right(2, stir_x, stir_y, 240, stir_y, 240, stir_y);
        text_triple_right(10, "%%c", 8, "@", 200, 245, stir_y + 1, 0);
        sym_leader_bubble_right(3, ring_x, ring_y, ring_x + 10, ring_ye, 240, ring_ye);
        text_triple_right(2, "%%c", 10, "@", 2000, 245, ring_ye + 1, 0);
    });
    EXPECT_EQ(capture([] { view_column_section_rebar(200, 200, 20); }), expected);
}

TEST_F(ViewColumnSection, FourBoltsOnACircleGetTheRingCage) {
    g_control_settings.bolts_on_circle = 1;
    // The bolt part reads these three drawn sizes, and nothing has scaled them when it is called
    // alone.
    g_scaled.cylinder_dia = 40;
    g_scaled.bolt_spacing = 15;
    g_scaled.bolt_spacing_y = 15;
    // chords on radius 15/2 + 2 = 9.5 between the bolts at 0, 90, 180, 270
    // degrees (0 at the top), each end moved 0.3 along the bolt angle + 45:
    // (-0.212132, +0.212132) at 0, (-, -) at 90, (+, -) at 180, (+, +) at 270
    const double e = 0.21213203435593653;
    std::string expected = capture([e] {
        sym_dot_ring(200, 200, 4, 0, 15, 3);
        // All leaders of the ring cage end at 245, 5 lower than those of the square cage, so the
        // label heights are derived from 245: 237 is 8 below it and 241 is 4 below.
        sym_leader_bubble_above(4, 207.5, 204.5, 212.5, 209.5, 212.5, 245);
        text_pair_centered(4, "M", 36, 212.5, 237, 90);
        // The chords go counter-clockwise: top, left, bottom, right and back to the top. Each
        // starts at the exact end of the one before, so four strokes close the ring without corner
        // arcs.
        dxf_wide_line(200 - e, 209.5 + e, 190.5 - e, 200 - e, 1);
        dxf_wide_line(190.5 - e, 200 - e, 200 + e, 190.5 - e, 1);
        dxf_wide_line(200 + e, 190.5 - e, 209.5 + e, 200 + e, 1);
        dxf_wide_line(209.5 + e, 200 + e, 200 - e, 209.5 + e, 1);
        // A single item, 7, stands for the ring cage, where the square cage has two, its stirrup 5
        // and its tie 6.
        sym_leader_bubble_above(7, 197.5, 208.5, 197.5, 245, 197.5, 245);
        text_triple_right(6, "%%c", 8, "@", 100, 196.5, 241, 90);
    });
    EXPECT_EQ(capture([] { view_column_section_bolts(200, 200, 20); }), expected);
}

// The output is compared with the empty string, so a leader or a label left behind without its
// bolts would fail too.
TEST_F(ViewColumnSection, BoltsLeftOutWithoutAnchorBolts) {
    g_scaled.cylinder_dia = 40;
    g_type_settings.has_anchor_bolts = 0;
    EXPECT_EQ(capture([] { view_column_section_bolts(200, 200, 20); }), "");
    // the square cage needs exactly 1
    g_type_settings.has_anchor_bolts = 2;
    EXPECT_EQ(capture([] { view_column_section_bolts(200, 200, 20); }), "");
}

// EXPECT_EXIT runs its statement in a child process: the refusal may end that process with code 1
// while the tests go on, and whatever the call changes in the globals is lost with the child.
TEST_F(ViewColumnSection, ZeroRingSpacingIsRefused) {
    // The message names the settings file of the program's traits.
    g_type_settings.ring_bar_spacing = 0;
    // The traits are replaced as a whole, since small_foundation sets just one of their fields and
    // the message needs the file name they hold.
    g_program_traits = FRONT_FULL_DUG.traits;
    EXPECT_EXIT(capture([] { view_column_section(200, 200, 20); }), testing::ExitedWithCode(1),
                box("D_04_qz.txt文件数据有误：内圈箍筋间距不能为0!"));
    // Kind and traits are switched together. The refusal stays the same, but the message must now
    // name the other program's file.
    g_foundation.drawing_kind = DRAWING_KIND_ROCK_HIGH_COLUMN;
    g_program_traits = FRONT_ROCK_HIGH_COLUMN.traits;
    EXPECT_EXIT(capture([] { view_column_section(200, 200, 20); }), testing::ExitedWithCode(1),
                box("D_071_ysgz.txt文件数据有误：内圈箍筋间距不能为0!"));
    g_foundation.drawing_kind = DRAWING_KIND_FULL_DUG;
    g_program_traits = FRONT_FULL_DUG.traits;
    // The enlarged section is called on its own here, to show that it refuses the zero as well and
    // does not depend on view_column_section for that.
    EXPECT_EXIT(capture([] { view_column_section_corner_bolts(200, 200, 20); }),
                testing::ExitedWithCode(1), box("D_04_qz.txt文件数据有误：内圈箍筋间距不能为0!"));
}

TEST_F(ViewColumnSection, CornerBoltSectionEveryEntity) {
    // 1.5 times larger: D = 60, bolts 22.5, Db = 1600/20 = 80, centre
    // xc = 220, bar circle 25; leaders end at 220 - 1.3 x 60 = 142
    const double b = 17.677669529663689;   // 25 sin 45
    std::string expected = capture([b] {
        // These centre lines follow the base, not the column: 80/2 + 3 = 43 on each side of (220,
        // 200).
        dxf_line_center(177, 200, 263, 200);
        dxf_line_center(220, 157, 220, 243);
        dxf_circle(220, 200, 30);
        dxf_circle(220, 200, 40);
        dxf_donut(220, 175, 0, 2);
        dxf_donut(220 + b, 200 - b, 0, 2);
        dxf_donut(245, 200, 0, 2);
        dxf_donut(220 + b, 200 + b, 0, 2);
        dxf_donut(220, 225, 0, 2);
        dxf_donut(220 - b, 200 + b, 0, 2);
        dxf_donut(195, 200, 0, 2);
        dxf_donut(220 - b, 200 - b, 0, 2);
        // The rings keep their rule with the larger bar circle: 2 x 25 + 2 = 52 and 2 x 25 - 2 =
        // 48.
        dxf_donut(220, 200, 52, 53);
        dxf_donut(220, 200, 48, 49);
        // bolts at 220 -+ 7.5, 200 -+ 7.5 and their centre lines (-+ 12.25)
        dxf_circle(212.5, 192.5, 1);
        dxf_circle(212.5, 207.5, 1);
        dxf_circle(227.5, 207.5, 1);
        dxf_circle(227.5, 192.5, 1);
        dxf_line_center(207.75, 192.5, 232.25, 192.5);
        dxf_line_center(207.75, 207.5, 232.25, 207.5);
        dxf_line_center(212.5, 187.75, 212.5, 212.25);
        dxf_line_center(227.5, 187.75, 227.5, 212.25);
        // bar n - 3 at 135 degrees, 1 above; bar n - 4 at 180, 1 below
        sym_leader_bubble_left(1, 202.32233047032938, 218.67766952965675, 192.32233047032938,
                               228.67766952965675, 142, 228.67766952965675);
        // A second line from the top bar to the bend of the leader, so that one balloon points at
        // two bars.
        dxf_line(220, 224, 192.32233047032938, 228.67766952965675);
        text_pair_centered(8, "%%c", 20, 147, 229.67766952965675, 0);
        // stirrups from 2.5 x 45 degrees: the bill's 10 + 2 of a column
        // without anchor bolts (three at 50 mm at the top)
        sym_leader_bubble_left(2, 195.97913215470328, 209.5670858091197, 142, 209.5670858091197,
                               142, 209.5670858091197);
        // The label is centred 20 from the leader's end, 142 + 20 = 162, at the leader's own
        // height; the bar label is 5 from the end and 1 above the line.
        text_triple_centered(12, "%%c", 8, "@", 200, 162, 209.5670858091197, 0);
        // inner rings: floor(3410 / 2000) = 1
        sym_leader_bubble_left(3, 203.73408769448372, 182.31966053748232, 142,
                               182.31966053748232, 142, 182.31966053748232);
        // Section A-A of the same foundation shows 2 rings, because 1 is added there before
        // rounding down; 3410 / 2000 = 1.705 alone gives 1.
        text_triple_centered(1, "%%c", 10, "@", 2000, 162, 182.31966053748232, 0);
        // "地脚螺栓" from the lower right bolt by (35, -40), shoulder 20
        dxf_line(227.5, 192.5, 262.5, 152.5);
        dxf_line(262.5, 152.5, 282.5, 152.5);
        dxf_text(262.5, 153.5, 4, 0, "地脚螺栓");
        // The dimension shows the real 800 although it spans 60 on the sheet, which is the
        // enlarged 1.5 x 40. The base dimension below spans 80 for 1600, so the base stays at
        // 1:20.
        dim_vertical_ext_left(800, 280, 170, 280, 230);
        // 710 is 800 - 2 x 45. On the sheet the covers are drawn 3 wide, from 170 to 173 and from
        // 227 to 230, and each gets its own text of 45, above and below.
        dim_vertical_ext_left(710, 270, 173, 270, 227);
        dim_vertical_ext_left_text_above(45, 270, 227, 270, 230);
        dim_vertical_ext_left_text_below(45, 270, 170, 270, 173);
        dim_vertical_ext_left(1600, 290, 160, 290, 240);
        dxf_line(290, 160, 220, 160);
        dxf_line(290, 240, 220, 240);
    });
    g_type_settings.bolt_option = 2;   // the sheet that draws this section
    EXPECT_EQ(capture([] { view_column_section_corner_bolts(200, 200, 20); }), expected);
    // The enlarged sizes remain in g_scaled after the call, so a view drawn next has to scale its
    // own, as view_column_section does with its 40 and 15.
    EXPECT_DOUBLE_EQ(g_scaled.cylinder_dia, 60);
    EXPECT_DOUBLE_EQ(g_scaled.bolt_spacing, 22.5);
}

// ---- Column-top plan centred on (100, 100) -------------------------------

// Centre lines 80/2 + 6, the base, the diameters at xr = 100 - 40 - 16.
void plan_outlines_after_column() {
    dxf_circle(100, 100, 40);
    dim_mark_ext_right_outer_row(44, 60);
    dim_mark_ext_right_outer_row(44, 140);
    // The column's marks stand at 100 -+ 19, 1 inside the drawn edges at 80 and 120, and the
    // dimension line joins these same points.
    dim_mark_ext_right(44, 81);
    dim_mark_ext_right(44, 119);
    dxf_line(44, 81, 44, 119);
    dxf_line(34, 60, 34, 140);
    // The 8 and the 7 are the character counts of the two strings, with %%c counted as three. The
    // small and the capital c give the same diameter sign, but the comparison is exact, so the
    // spelling matters.
    dxf_text_centered_width(33, 100, 3, 90, "%%c 1600", 8, 0.8);
    dxf_text_centered_width(43, 100, 3, 90, "%%C 800", 7, 0.8);
}

TEST_F(ViewColumnSection, PlanWithBoltSquareEveryEntity) {
    std::string out = capture([] { view_column_top_plan(100, 100, 20); });
    std::string expected = capture([] {
        sym_dots_rect4(100, 100, 15, 15, 2);
        dxf_line_center(54, 100, 146, 100);
        dxf_line_center(100, 54, 100, 146);
        dxf_circle(100, 100, 20);
        plan_outlines_after_column();
        text_view_title(100, 100, 63, 20, "平面图");
        // The square's dimensions come from a view function of their own, so this test pins only
        // that they follow the title and use the plan's centre.
        view_dim_column_top(100, 100);
    });
    EXPECT_EQ(out, expected);
    // The plan scales heights that it does not draw as well: 1000/20 = 50, 400/20 = 20 and 600/20
    // = 30.
    const ScaledSizes& z = g_scaled;
    EXPECT_DOUBLE_EQ(z.bolt_spacing, 15);
    EXPECT_DOUBLE_EQ(z.bolt_spacing_y, 15);
    EXPECT_DOUBLE_EQ(z.cylinder_dia, 40);
    EXPECT_DOUBLE_EQ(z.base_dia, 80);
    EXPECT_DOUBLE_EQ(z.column_width, 40);
    EXPECT_DOUBLE_EQ(z.column_width_y, 40);
    EXPECT_DOUBLE_EQ(z.cylinder_height, 50);
    EXPECT_DOUBLE_EQ(z.frustum_height, 20);
    EXPECT_DOUBLE_EQ(z.plate_height, 30);
}

// The same column_shape of 1 is tried on two kinds. The first replaces the solid circle by a
// rectangle with a dashed one; the second keeps the solid circle and puts the rectangle before the
// bolts.
TEST_F(ViewColumnSection, PlanColumnShapeSquareOnlyForKinds302And401) {
    g_foundation.column_shape = 1;
    std::string out = capture([] { view_column_top_plan(100, 100, 20); });
    EXPECT_TRUE(has(out, capture([] {
        sym_rectangle(100, 100, 40, 40);
        dxf_circle_dashed(100, 100, 20);
        plan_outlines_after_column();
    })));
    // kind 301: still a circle, and the column rectangle at the top
    g_foundation.drawing_kind = DRAWING_KIND_HALF_DUG_COLUMN;
    out = capture([] { view_column_top_plan(100, 100, 20); });
    EXPECT_TRUE(has(out, capture([] {
        sym_rectangle(100, 100, 40, 40);
        sym_dots_rect4(100, 100, 15, 15, 2);
        dxf_line_center(54, 100, 146, 100);
        dxf_line_center(100, 54, 100, 146);
        dxf_circle(100, 100, 20);
        plan_outlines_after_column();
    })));
    EXPECT_FALSE(has(out, "DASHED"));
    // Group code 8 is the layer, so this also rules out a CIRCLE entity that starts with layer 2,
    // which the search for a linetype name alone would not show.
    EXPECT_FALSE(has(out, "CIRCLE\n  8\n2\n"));
}

TEST_F(ViewColumnSection, PlanOfBoltsOnACircleHasNoSquareDimensions) {
    g_control_settings.bolts_on_circle = 1;
    // The start angle is handed to the dot ring unchanged; the section test above leaves it at 0.
    g_control_settings.bolt_start_angle = 45;
    std::string expected = capture([] {
        sym_dot_ring(100, 100, 4, 45, 15, 2);
        dxf_line_center(54, 100, 146, 100);
        dxf_line_center(100, 54, 100, 146);
        dxf_circle(100, 100, 20);
        plan_outlines_after_column();
        text_view_title(100, 100, 63, 20, "平面图");
    });
    EXPECT_EQ(capture([] { view_column_top_plan(100, 100, 20); }), expected);
}

TEST_F(ViewColumnSection, PlanTitleOnSheetSize3) {
    g_control_settings.sheet_size = 3;
    g_scaled.cylinder_dia = 40;
    g_scaled.base_dia = 80;
    std::string expected = capture([] {
        // On this sheet the title gets 0 where the others pass the scale, and the ratio is written
        // by a separate call at (100 + 30, 100 - 60).
        text_view_title(100, 100, 63, 0, "平 面 图");
        text_scale_ratio(130, 40, 20);
    });
    EXPECT_EQ(capture([] { view_column_top_title(100, 100, 20); }), expected);
}

TEST_F(ViewColumnSection, PlanOfAnInclinedColumnWithInsertedAngle) {
    FoundationGeometry& g = g_foundation;
    g.drawing_kind = DRAWING_KIND_HALF_DUG_INCLINED;
    g.column_width = 600;
    g.column_width_y = 600;
    // Neither bolts nor their dimensions are expected here, and the drawn spacing is then not
    // computed either, which the value stored further down shows.
    g_program_traits.bolted_column = 0;
    g_type_settings.has_inserted_angle = 1;
    g_type_settings.has_anchor_bolts = 0;
    g_rebar.column_top_offset[0] = 200.7;   // printed 200 and 100
    g_rebar.column_top_offset[1] = 100.2;
    g_scaled.bolt_spacing = 7;              // kept as stored
    // drawn offsets 10.035 and 5.01; column 30 x 30 at the top (110.035,
    // 105.01), at the ground (100, 100)
    const double xo = 110.035, yo = 105.01;
    std::string expected = capture([xo, yo] {
        sym_rectangle(xo, yo, 30, 30);
        // Only two sides of the ground square are drawn, with three edges up to the top. The
        // fourth ground corner, (115, 115), lies under the top square, which spans 95.035 to
        // 125.035 by 90.01 to 120.01.
        dxf_line(85, 85, 115, 85);
        dxf_line(85, 85, 85, 115);
        dxf_line(85, 85, xo - 15, yo - 15);
        dxf_line(85, 115, xo - 15, yo + 15);
        dxf_line(115, 85, xo + 15, yo - 15);
        dxf_line_center(xo - 18, yo, xo + 18, yo);
        dxf_line_center(xo, yo - 18, xo, yo + 18);
        // The angle's outline closes in six strokes from its heel at (xo - 5, yo - 5): legs 10
        // long and 1 thick, with slanted ends such as (xo - 5, yo + 5) to (xo - 4, yo + 4).
        dxf_line(xo + 5, yo - 5, xo - 5, yo - 5);
        dxf_line(xo - 5, yo - 5, xo - 5, yo + 5);
        dxf_line(xo - 5, yo + 5, xo - 4, yo + 4);
        dxf_line(xo - 4, yo + 4, xo - 4, yo - 4);
        dxf_line(xo - 4, yo - 4, xo + 4, yo - 4);
        dxf_line(xo + 4, yo - 4, xo + 5, yo - 5);
        dxf_line_center(54, 100, 146, 100);
        dxf_line_center(100, 54, 100, 146);
        dxf_circle(100, 100, 20);
        plan_outlines_after_column();
        text_view_title(100, 100, 63, 20, "平面图");
        // offsets at 100 + 20 + (80 - 40) / 4 = 130
        dim_mark_ext_down(xo, 130);
        dxf_line(100, 130, xo, 130);
        dim_tick_slash(100, 130);
        // The printed number is cut to whole millimetres, 200.7 to 200 where rounding would give
        // 201, while the drawn offset keeps the fraction: 200.7 / 20 = 10.035. The text stands at
        // the middle of that length.
        text_number_centered(200, 0, 100 + 10.035 / 2, 131);
        dim_mark_ext_left(130, yo);
        dxf_line(130, 100, 130, yo);
        dim_tick_backslash(130, 100);
        text_number_centered(100, 90, 129, 100 + 5.01 / 2);
    });
    EXPECT_EQ(capture([] { view_column_top_plan(100, 100, 20); }), expected);
    EXPECT_DOUBLE_EQ(g_scaled.bolt_spacing, 7);
    EXPECT_DOUBLE_EQ(g_scaled.column_top_offset[0], 10.035);
    EXPECT_DOUBLE_EQ(g_scaled.column_top_offset[1], 5.01);
}

TEST_F(ViewColumnSection, PlanOfTheRockEmbeddedInsertedAngle) {
    FoundationGeometry& g = g_foundation;
    g.drawing_kind = DRAWING_KIND_ROCK_EMBEDDED;
    g.column_shape = 1;
    g_type_settings.leg_connection = 2;
    g_type_settings.angle_layout_mode = 2;
    g_inserted_angle.front_slope = 0.1;
    g_inserted_angle.side_slope = 0.05;
    // angle centred at (103.75, 103.75), legs 15/2 + 1 = 8.5, heel (99.5, 99.5)
    std::string expected = capture([] {
        // Six strokes close the angle, 1 thick, from 103.75 - 4.25 = 99.5 to 103.75 + 4.25 = 108.
        // No bolt dots precede it although has_anchor_bolts is still 1.
        dxf_line(108, 99.5, 99.5, 99.5);
        dxf_line(99.5, 99.5, 99.5, 108);
        dxf_line(99.5, 108, 100.5, 107);
        dxf_line(100.5, 107, 100.5, 100.5);
        dxf_line(100.5, 100.5, 107, 100.5);
        dxf_line(107, 100.5, 108, 99.5);
        dxf_line_center(106.75, 102.75, 106.75, 109.5);
        dxf_line_center(102.75, 106.75, 109.5, 106.75);
        // (600 / 2 + 1000) x 0.1 = 130 and x 0.05 = 65
        dim_horizontal_ext_down(130, 100, 118, 108.5, 118);
        dim_vertical_ext_left(65, 118, 100, 118, 108.5);
        dxf_line_center(54, 100, 146, 100);
        dxf_line_center(100, 54, 100, 146);
        sym_rectangle(100, 100, 40, 40);
        // The dashed circle has radius 19 here, 1 less than the 20 of the excavated kind with the
        // same column_shape.
        dxf_circle_dashed(100, 100, 19);
        plan_outlines_after_column();
        text_view_title(100, 100, 63, 20, "平面图");
        dim_vertical_ext_left_prefixed("%%c", 800, 150, 80, 150, 120);
    });
    EXPECT_EQ(capture([] { view_column_top_plan(100, 100, 20); }), expected);
}

// ---- One drawing audited independently ----------------------------------------

class ViewColumnSectionDrawing : public DrawingFixture {
protected:
    void SetUp() override {
        // The foundation comes first because it begins with the reset; the job is opened on the
        // globals that are then in place.
        small_foundation();
        open_drawing_job("C1");
    }
};

TEST_F(ViewColumnSectionDrawing, SectionsAndPlansPassTheIndependentAudit) {
    dxf_open();
    dxf_write_header(0, 0, 594, 420);
    dxf_write_tables();
    dxf_begin_entities();
    view_column_section(100, 300, 20);
    view_column_top_plan(100, 120, 20);
    view_column_section_corner_bolts(250, 300, 20);
    // The second half draws the same views with six bolts on a circle, which is where the text
    // 6M36 comes from; the first half supplies 4M36. The globals are changed between calls, so the
    // order of these lines decides what each view shows.
    g_control_settings.bolts_on_circle = 1;
    g_anchor_bolt.bolt_count = 6;
    view_column_section(450, 300, 20);
    view_column_top_plan(450, 120, 20);
    dxf_end_section();
    dxf_close();
    DxfAuditOptions opt;
    // Each string is text that the audit has to find. The Chinese ones go through h_utf8, and the
    // file name has to match the job name C1 given in SetUp.
    opt.texts = {"A-A", h_utf8("平面图"), h_utf8("地脚螺栓"), "%%c 1600", "%%C 800",
                 "8%%u%%c%%u20", "4M36", "6M36", "6%%c8@100"};
    DxfAudit a = dxf_audit(h_host(root_, "D:\\jobs\\C1.dxf"), opt);
    EXPECT_TRUE(a.passed) << a.output;
}

}  // namespace
