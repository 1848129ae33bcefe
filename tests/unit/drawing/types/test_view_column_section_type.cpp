// Column cross-section of the slab, stepped and half-excavated programs:
// the exact entities of the anchor bolts in the section (square cage of
// four bolts, bolts on a circle with the ring stirrup) and of the inserted
// angle, the angle grade texts, the driver's scaled sizes, parts and title
// by drawing kind and sheet, and one drawing audited by an independent
// reader.
//
// Expected entities are written as the writer calls the view must make,
// every coordinate worked out by hand; the shared section, tie and spread
// views are tested with those views.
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
#include "drawing/types/column_section_view.h"
#include "drawing/types/run.h"
#include "drawing/views/column_ties.h"
#include "drawing/views/distribution.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/drawing_fixture.h"
#include "tests/support/dxf_check.h"
#include "tests/support/harness.h"

namespace {

// The views read their input from globals, so both fixtures start from this reset and the plain
// one also ends with it. A value left over from one test would otherwise show up in the next
// drawing.
void reset_all() { front_reset_run(); }

// Equals 5 / 1.414 and is used as the step in both x and y, so each hook leg runs at 45 degrees
// and is about 5 drawn units long.
constexpr double kHook = 3.5360678925035365;

// Column 600 x 600 at 1:20 (30 x 30 drawn), four M36 bolts on a 300
// square (15 drawn), cage stirrups 4 %%c8 @100; items: bolts 3, b7 5,
// b8 6, ring 7, angle 8.
void small_section() {
    // The reset must come first, as everything set below would be lost after it. Fields not set
    // here keep their reset values, and several tests rely on that for the sheet size and the bolt
    // start angle.
    reset_all();
    FoundationGeometry& f = g_foundation;
    f.drawing_kind = DRAWING_KIND_SLAB_COLUMN_2;
    f.load_kind = 1;
    f.column_width = f.column_width_y = 600;
    f.column_bars_per_side = f.column_bars_per_side_y = 4;
    f.column_bar_dia = 20;
    f.column_steel_kind = 335;
    f.cover = 50;
    g_rebar.stirrup_dia = 8;
    g_rebar.stirrup_pitch = 200;
    g_rebar.stirrup_spaces = 9;
    g_anchor_bolt.bolt_count = 4;
    g_anchor_bolt.bolt_dia = 36;
    // The first spacing feeds the drawn x size and the copy the drawn y size; the driver test sets
    // them apart to show it.
    g_anchor_bolt.bolt_spacing = g_anchor_bolt.bolt_spacing_copy = 300;
    g_anchor_bolt.stirrup_count = 4;
    g_anchor_bolt.stirrup_dia = 8;
    g_anchor_bolt.stirrup_spacing = 100;
    g_type_settings.has_anchor_bolts = 1;
    g_bom_flags.anchor_bolts = 1;
    g_bom_refs.anchor_bolts = 3;
    g_bom_refs.bolt_stirrup_b7 = 5;
    g_bom_refs.bolt_stirrup_b8 = 6;
    g_bom_refs.bolt_ring_br = 7;
    g_bom_refs.inserted_angle = 8;
    g_bom_refs.main_bars = 1;
    g_bom_refs.stirrups = 2;
    // These are the sizes the driver would store at 1:20 (600 / 20 = 30, 300 / 20 = 15). They are
    // filled in by hand because most tests call the section parts directly, without the driver.
    g_scaled.column_width = g_scaled.column_width_y = 30;
    g_scaled.bolt_spacing = g_scaled.bolt_spacing_y = 15;
}

class ViewColumnSectionType : public testing::Test {
protected:
    void SetUp() override { small_section(); }
    void TearDown() override { reset_all(); }
};

// (100, 100), 1:20: d = 45/20 = 2.25, t = 0.75, e = 1.5; bolts at
// 92.5 / 107.5; leaders end at 100 + 15 + 30 = 145.
TEST_F(ViewColumnSectionType, FourBoltsInTheSquareCageEveryEntity) {
    // Both sides are captured text and are compared whole, so the order of the calls counts as
    // much as their coordinates.
    std::string expected = capture([] {
        sym_dots_rect4(100, 100, 15, 15, 2.25);
        // to 107.5 + 1.5 + 3 = 112, up to 145
        sym_leader_bubble_above(3, 107.5, 107.5, 112, 107.5, 112, 145);
        // The text stands 1 left of the leader at 112 and 8 below its end at 145.
        text_pair_centered(4, "M", 36, 111, 137, 90);
        // cage 1.5 outside the bolt square, clockwise from the lower left
        dxf_wide_line(91, 92.5, 91, 107.5, 0.75);
        dxf_quarter_arc_cw(91, 107.5, 92.5, 109, 0.75);
        dxf_wide_line(92.5, 109, 107.5, 109, 0.75);
        dxf_quarter_arc_cw(107.5, 109, 109, 107.5, 0.75);
        dxf_wide_line(109, 107.5, 109, 92.5, 0.75);
        dxf_quarter_arc_cw(109, 92.5, 107.5, 91, 0.75);
        dxf_wide_line(107.5, 91, 92.5, 91, 0.75);
        dxf_quarter_arc_cw(92.5, 91, 91, 92.5, 0.75);
        sym_leader_bubble_above(5, 97.5, 109, 97.5, 145, 97.5, 145);
        // Stirrup labels stand 1 left of their leader and 4 below its end: 97.5 - 1 = 96.5 and 145
        // - 4 = 141.
        text_triple_right(4, "%%c", 8, "@", 100, 96.5, 141, 90);
        // hooks d/5 = 0.45 in from the lower-left and upper-right corners
        dxf_wide_line(91, 92.95, 91 + kHook, 92.95 + kHook, 0.75);
        dxf_wide_line(92.95, 91, 92.95 + kHook, 91 + kHook, 0.75);
        dxf_wide_line(109, 107.05, 109 - kHook, 107.05 - kHook, 0.75);
        dxf_wide_line(107.05, 109, 107.05 - kHook, 109 - kHook, 0.75);
        // The diagonal tie joins the foot of the hook on the bottom edge to the foot of the hook
        // on the top edge.
        dxf_wide_line(92.95, 91, 107.05, 109, 0.75);
        // b8 from (100 - 3.75, 100 - 3.75) to 92.5 - 1.5 - 5 = 86
        sym_leader_bubble_above(6, 96.25, 96.25, 86, 96.25, 86, 145);
        text_triple_right(4, "%%c", 8, "@", 100, 85, 141, 90);
    });
    EXPECT_EQ(capture([] { view_stub_section_bolts(100, 100, 20); }), expected);
}

// Eight bolts set on a circle: d = 2.25/1.5 = 1.5, t = 0.5; the ring
// stirrup between 15 + 1.5 and 17.5.
TEST_F(ViewColumnSectionType, BoltsOnACircleWithTheRingStirrupEveryEntity) {
    // More than six bolts take the smaller dot, and the line width follows it as d/3: 1.5 / 3 =
    // 0.5.
    g_anchor_bolt.bolt_count = 8;
    g_control_settings.bolts_on_circle = 1;
    g_control_settings.bolt_start_angle = 22.5;
    std::string expected = capture([] {
        sym_dot_ring(100, 100, 8, 22.5, 15, 1.5);
        // from 2 below (107.5, 107.5) to 107.5 + 1 + 3 = 111.5
        sym_leader_bubble_above(3, 107.5, 105.5, 111.5, 105.5, 111.5, 145);
        text_pair_centered(8, "M", 36, 110.5, 137, 90);
        // 15 + 1.5 = 16.5 clears the dots by their own size, and two line widths of 0.5 more give
        // 17.5. The ring takes the place of the square cage, its hooks and the diagonal tie, so
        // items 5 and 6 are not labelled here.
        dxf_donut(100, 100, 16.5, 17.5);
        sym_leader_bubble_above(7, 97.5, 107.7, 97.5, 145, 97.5, 145);
        text_triple_right(4, "%%c", 8, "@", 100, 96.5, 141, 90);
    });
    EXPECT_EQ(capture([] { view_stub_section_bolts(100, 100, 20); }), expected);
}

// Pins the limit between the dot sizes: six bolts still get 45/20 = 2.25, seven get 2.25/1.5 =
// 1.5. Searching for a fragment works only while an entity's captured text does not depend on what
// was written before it.
TEST_F(ViewColumnSectionType, DotSizeBySixOrSevenBolts) {
    g_control_settings.bolts_on_circle = 1;
    g_anchor_bolt.bolt_count = 6;
    EXPECT_NE(capture([] { view_stub_section_bolts(100, 100, 20); })
                  .find(capture([] { sym_dot_ring(100, 100, 6, 0, 15, 2.25); })),
              std::string::npos);
    g_anchor_bolt.bolt_count = 7;
    EXPECT_NE(capture([] { view_stub_section_bolts(100, 100, 20); })
                  .find(capture([] { sym_dot_ring(100, 100, 7, 0, 15, 1.5); })),
              std::string::npos);
}

TEST_F(ViewColumnSectionType, EightBoltsInASquareUseTheEightDotPattern) {
    g_anchor_bolt.bolt_count = 8;
    std::string out = capture([] { view_stub_section_bolts(100, 100, 20); });
    // Position 0 means the dots must be the first thing the view writes, not merely be present.
    EXPECT_EQ(out.find(capture([] { sym_dots_rect8(100, 100, 15, 15, 1.5); })), 0u);
}

TEST_F(ViewColumnSectionType, NoBoltItemAndNoBoltedColumnDrawNothing) {
    g_bom_flags.anchor_bolts = 0;
    EXPECT_EQ(capture([] { view_stub_section_bolts(100, 100, 20); }), "");
    // The bill flag is still 0 here, so the bolted inclined column alone is enough to have the
    // bolts drawn.
    g_foundation.inclined_bolted = 1;
    EXPECT_NE(capture([] { view_stub_section_bolts(100, 100, 20); }), "");
}

// L140x10 at 1:20: l = 7, r = 10/10 = 1; gauge 55 prints 27.
TEST_F(ViewColumnSectionType, InsertedAngleEveryEntity) {
    g_inserted_angle.leg_width = 140;
    g_inserted_angle.thickness = 10;
    g_inserted_angle.angle_grade = 3452;
    g_inserted_angle.gauge_lines[0] = 55;
    g_control_settings.sheet_size = 2;
    // The part that does not change with the sheet: the angle centred on (100, 100), its corners
    // at 100 -/+ 7/2, and the two gauge dimensions from the heel to the centre. The gauge is
    // passed halved, 55 / 2 = 27.5.
    auto outline = [] {
        dxf_line(103.5, 96.5, 96.5, 96.5);
        dxf_line(96.5, 96.5, 96.5, 103.5);
        dxf_quarter_arc_cw(96.5, 103.5, 97.5, 102.5, 0);
        // inner face down to 103.5 - 1 - (7 - 3) = 98.5
        dxf_line(97.5, 102.5, 97.5, 98.5);
        dxf_quarter_arc_ccw(97.5, 98.5, 98.5, 97.5, 0);
        dxf_line(98.5, 97.5, 102.5, 97.5);
        dxf_quarter_arc_cw(102.5, 97.5, 103.5, 96.5, 0);
        dim_line_ext_down(96.5, 128, 100, 128);
        text_number_left(27.5, 0, 103, 124);
        dim_line_ext_left(124, 96.5, 124, 100);
        text_number_left(27.5, 90, 121, 103);
    };
    std::string expected = capture([&] {
        outline();
        sym_leader_bubble_right(8, 103.5, 96.5, 120, 85, 146, 85);
        text_prefixed_pair_right("Q345L", 140, "X", 10, 144, 86, 0);
    });
    EXPECT_EQ(capture([] { view_stub_section_angle(100, 100, 20); }), expected);
    // On sheet size 3 the leader ends at 125 instead of 146 and the size text is dropped, but the
    // item bubble stays.
    g_control_settings.sheet_size = 3;
    expected = capture([&] {
        outline();
        sym_leader_bubble_right(8, 103.5, 96.5, 120, 85, 125, 85);
    });
    EXPECT_EQ(capture([] { view_stub_section_angle(100, 100, 20); }), expected);
}

TEST_F(ViewColumnSectionType, WideAngleThicknessDrawnByEighteenAndGradeTexts) {
    g_inserted_angle.leg_width = 200;   // l = 10, r = 18/18 = 1
    g_inserted_angle.thickness = 18;
    std::string out = capture([] { view_stub_section_angle(100, 100, 20); });
    // The arc runs from the leg end (95, 105) in by the drawn thickness of 1. Dividing 18 by 10,
    // as for the thinner angle, would put its end at (96.8, 103.2).
    EXPECT_NE(out.find(capture([] { dxf_quarter_arc_cw(95, 105, 96, 104, 0); })),
              std::string::npos);
    struct Case {
        int code;
        const char* text;
    };
    // The last case, code 0, shows that a code in neither the 235 nor the 345 group falls through
    // to Q390L instead of being refused.
    const Case cases[] = {{2351, "Q235L"}, {2352, "Q235L"}, {2353, "Q235L"}, {3451, "Q345L"},
                          {3453, "Q345L"}, {3901, "Q390L"}, {3902, "Q390L"}, {0, "Q390L"}};
    for (const Case& c : cases) {
        g_inserted_angle.angle_grade = c.code;
        std::string o = capture([] { view_stub_section_angle(100, 100, 20); });
        EXPECT_NE(o.find(capture([&] { text_prefixed_pair_right(c.text, 200, "X", 18, 144, 86, 0); })),
                  std::string::npos)
            << c.code;
    }
}

// ---- Driver -------------------------------------------------------------------

std::string straight_parts() {
    // Expected parts of a straight column, in drawing order. They are drawn from the globals as
    // they stand at the call, so set the case up first. C++ does not fix whether this or the
    // driver runs first inside EXPECT_EQ; the result is the same because small_section already
    // holds the sizes the driver stores.
    return capture([] {
        view_column_cross_section(100, 100, 20);
        view_tie_pattern_a(100, 100);
        view_stub_section_bolts(100, 100, 20);
        view_dim_rebar_spread_h(100, 100);
        view_dim_rebar_spread_v(100, 100);
    });
}

TEST_F(ViewColumnSectionType, DriverStoresTheDrawnSizes) {
    g_anchor_bolt.bolt_spacing_copy = 250;
    g_foundation.column_width_y = 500;
    // Clears the sizes preset by small_section, so the values checked below can only come from the
    // driver.
    g_scaled = ScaledSizes();
    capture([] { view_stub_elevation(100, 100, 20); });
    EXPECT_DOUBLE_EQ(g_scaled.bolt_spacing, 15);
    EXPECT_DOUBLE_EQ(g_scaled.bolt_spacing_y, 12.5);
    EXPECT_DOUBLE_EQ(g_scaled.column_width, 30);
    EXPECT_DOUBLE_EQ(g_scaled.column_width_y, 25);
}

// Straight columns: tension "A-A", compression "B-B", drop 15 + 46.
TEST_F(ViewColumnSectionType, DriverStraightColumnTitleByLoadKind) {
    // The title drop is half the drawn column, 30 / 2 = 15, plus 46.
    const int kinds[] = {DRAWING_KIND_STEPPED, DRAWING_KIND_SLAB_COLUMN_2, DRAWING_KIND_SLAB_COLUMN,
                         DRAWING_KIND_HALF_DUG_COLUMN};
    for (int kind : kinds) {
        g_foundation.drawing_kind = kind;
        g_foundation.load_kind = 1;
        EXPECT_EQ(capture([] { view_stub_elevation(100, 100, 20); }),
                  straight_parts() + capture([] { text_view_title(100, 100, 61, 20, "A-A"); }))
            << kind;
        g_foundation.load_kind = 2;
        EXPECT_EQ(capture([] { view_stub_elevation(100, 100, 20); }),
                  straight_parts() + capture([] { text_view_title(100, 100, 61, 20, "B-B"); }))
            << kind;
    }
}

TEST_F(ViewColumnSectionType, DriverSmallSheetWritesTheScaleApart) {
    g_control_settings.sheet_size = 3;
    EXPECT_EQ(capture([] { view_stub_elevation(100, 100, 20); }),
              straight_parts() + capture([] {
                  // The title gets scale 0 and a drop of 15 + 37 = 52; the ratio is a separate
                  // text 30 to the right and 1 above the title's level, 100 - 52 + 1 = 49.
                  text_view_title(100, 100, 52, 0, "A-A");
                  text_scale_ratio(130, 49, 20);
              }));
}

// Inclined columns: the angle (or the bolts of a bolted column) only with
// the inserted-angle setting, the title only on the large sheet.
TEST_F(ViewColumnSectionType, DriverInclinedColumnByAngleAndSheet) {
    g_foundation.drawing_kind = DRAWING_KIND_SLAB_INCLINED_2;
    g_inserted_angle.leg_width = 140;
    g_inserted_angle.thickness = 10;
    g_type_settings.has_inserted_angle = 1;
    // The middle part goes between the tie pattern and the bar spreads, so its place in the order
    // is tested too.
    auto parts = [](const std::function<void()>& middle) {
        return capture([&] {
            view_column_cross_section(100, 100, 20);
            view_tie_pattern_a(100, 100);
            middle();
            view_dim_rebar_spread_h(100, 100);
            view_dim_rebar_spread_v(100, 100);
        });
    };
    auto angle = [] { view_stub_section_angle(100, 100, 20); };
    auto bolts = [] { view_stub_section_bolts(100, 100, 20); };
    std::string title = capture([] { text_view_title(100, 100, 61, 20, "A-A"); });
    g_control_settings.sheet_size = 2;
    EXPECT_EQ(capture([] { view_stub_elevation(100, 100, 20); }), parts(angle) + title);
    // Size 1 drops only the title; the parts stay as on size 2.
    g_control_settings.sheet_size = 1;
    EXPECT_EQ(capture([] { view_stub_elevation(100, 100, 20); }), parts(angle));
    // With the column bolted, the bolts replace the angle although the inserted-angle setting is
    // still on.
    g_foundation.drawing_kind = DRAWING_KIND_HALF_DUG_INCLINED;
    g_foundation.inclined_bolted = 1;
    EXPECT_EQ(capture([] { view_stub_elevation(100, 100, 20); }), parts(bolts));
    // Without the setting neither angle nor bolts appear, even though the column is still marked
    // as bolted.
    g_type_settings.has_inserted_angle = 0;
    EXPECT_EQ(capture([] { view_stub_elevation(100, 100, 20); }), parts([] {}));
}

// The refusal ends the process with status 1, so the check runs it in a child process and the test
// run itself goes on.
TEST_F(ViewColumnSectionType, ScaleNotPositiveIsRefused) {
    EXPECT_EXIT(capture([] { view_stub_elevation(100, 100, 0); }), testing::ExitedWithCode(1), "");
}

// ---- One drawing audited independently -------------------------------------

class ViewColumnSectionTypeDrawing : public DrawingFixture {
protected:
    void SetUp() override {
        // Goes before opening the job because it starts by resetting the run.
        small_section();
        open_drawing_job("C1");
    }
};

TEST_F(ViewColumnSectionTypeDrawing, SectionsPassTheIndependentAudit) {
    // Here the entities go into a real DXF file, so the header, the tables and the entity section
    // must be written in this order before any view draws.
    dxf_open();
    dxf_write_header(0, 0, 594, 420);
    dxf_write_tables();
    dxf_begin_entities();
    // Gives the first two sections, both on straight columns, the title "B-B".
    g_foundation.load_kind = 2;
    view_stub_elevation(100, 200, 20);
    g_anchor_bolt.bolt_count = 8;
    g_control_settings.bolts_on_circle = 1;
    view_stub_elevation(250, 200, 20);
    g_foundation.drawing_kind = DRAWING_KIND_SLAB_INCLINED_2;
    g_type_settings.has_inserted_angle = 1;
    g_inserted_angle.leg_width = 140;
    g_inserted_angle.thickness = 10;
    g_inserted_angle.angle_grade = 2352;
    g_inserted_angle.gauge_lines[0] = 55;
    // The inclined section gets its title only on this sheet size. It reads "A-A" although the
    // load kind is still 2, and it is the one source of that text in the audit list.
    g_control_settings.sheet_size = 2;
    view_stub_elevation(400, 200, 20);
    dxf_end_section();
    dxf_close();
    DxfAuditOptions opt;
    // The first section gives 4M36, the second 8M36 and the third the angle text, where grade 2352
    // prints as Q235L. Changing a section above means changing its text here.
    opt.texts = {"B-B", "A-A", "4M36", "8M36", "4%%c8@100", "Q235L140X10"};
    DxfAudit a = dxf_audit(h_host(root_, "D:\\jobs\\C1.dxf"), opt);
    EXPECT_TRUE(a.passed) << a.output;
}

}  // namespace
