// Rock direct-anchor views: the exact entities of the section, the
// elevation detail with its bolts in their holes, the dot rows and the
// schematic elevation on a small hand-made foundation, the label texts by
// grade, the scale behaviour, and one drawing audited by an independent
// reader.
//
// Expected entities are written as the writer calls the view must make,
// every coordinate worked out by hand from the foundation below.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "drawing/frame/annot.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/symbols.h"
#include "drawing/model/foundation.h"
#include "drawing/types/rock_anchor_views.h"
#include "drawing/types/run.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/drawing_fixture.h"
#include "tests/support/dxf_check.h"
#include "tests/support/harness.h"

namespace {

// The views read their input from global records, so a value left over from one test would change
// the drawing of the next. anchor_foundation sets just the fields these views need and relies on
// this reset for the rest.
void reset_all() { front_reset_run(); }

// Pad 600 out from the axis (1200 square) on four bolts 300 apart in holes
// of 90 drilled 2000 deep; cap 400 wide and 200 high of grade 15, rising
// 100 above the rock and embedded 200 into it; pad concrete C25.
// At 1:20: R 30, S 15, k 5, W 20, H 10, a 5, b 10, c2 10.
void anchor_foundation() {
    reset_all();
    g_foundation.drawing_kind = DRAWING_KIND_ROCK_ANCHOR;
    g_foundation.load_kind = 1;
    // Measured from the axis, so it is half the side of the square: 600 / 20 = 30 on paper each
    // way in the section, and 60 each way in the detail, where horizontal sizes are doubled.
    g_foundation.outer_extent = 600;
    g_foundation.anchor_hole_dia = 90;
    g_foundation.anchor_hole_depth = 2000;
    g_foundation.concrete_grade = 25;
    g_anchor_bolt.bolt_spacing = 300;
    g_set_cad_settings.cap_width = 400;
    g_set_cad_settings.cap_height = 200;
    g_set_cad_settings.cap_grade = 15;
    // In the detail these two sizes place the concrete slab, not the cap on top of it: its top is
    // 100 / 20 = 5 above the rock line and its bottom 200 / 20 = 10 below, so it is 15 thick (390
    // down to 375).
    g_type_settings.cap_rise = 100;
    g_type_settings.cap_embed = 200;
}

// Every test starts from the same foundation. A test that needs another grade or size changes the
// globals after SetUp, and TearDown clears them again.
class ViewRockAnchor : public testing::Test {
protected:
    void SetUp() override { anchor_foundation(); }
    void TearDown() override { reset_all(); }
};

// ---- Section ------------------------------------------------------------------

// Centre (100, 200): square 70..130 by 170..230, bolts at 92.5 / 107.5,
// rig-fixing bolts 5 in from the edges.
TEST_F(ViewRockAnchor, SectionEntities) {
    std::string got = capture([] { view_rock_anchor_section(100, 200, 20); });
    // The view leaves its paper sizes in g_scaled, so these checks must follow the capture: 600 /
    // 20 = 30 and 300 / 20 = 15.
    EXPECT_DOUBLE_EQ(g_scaled.base_width, 30);
    EXPECT_DOUBLE_EQ(g_scaled.bolt_spacing, 15);
    // The expected text comes from the same writers as the view's own output and is compared as
    // one string. The order of the calls therefore counts as much as the coordinates, and moving a
    // line here fails the test.
    std::string expected = capture([] {
        dxf_line_center(132, 200, 68, 200);
        dxf_line_center(100, 232, 100, 168);
        // Half the bolt spacing, 15 / 2 = 7.5, on either side of the centre. The order is lower
        // row first, left before right, and each bolt is a dot followed by its ring.
        const double p[4][2] = {{92.5, 192.5}, {107.5, 192.5}, {92.5, 207.5}, {107.5, 207.5}};
        for (auto& q : p) {
            dxf_donut(q[0], q[1], 0, 2);
            dxf_donut(q[0], q[1], 3, 3);
        }
        // The rig-fixing bolts sit 30 - 5 = 25 from the centre and 2 off the centre lines, in the
        // order right, top, left, bottom.
        dxf_circle(125, 202, 0.75);
        dxf_circle(102, 225, 0.75);
        dxf_circle(75, 202, 0.75);
        dxf_circle(102, 175, 0.75);
        dxf_line(70, 170, 130, 170);
        dxf_line(130, 170, 130, 230);
        dxf_line(130, 230, 70, 230);
        dxf_line(70, 230, 70, 170);
        dim_horizontal_ext_up(300, 92.5, 158, 107.5, 158);
        // Dimensions take the real size as their first argument and paper positions after it. The
        // chain must add up: 100 + 1000 + 100 = 1200, where the 100 is the edge distance of 5 on
        // paper times 20.
        dim_horizontal_ext_up(1000, 75, 148, 125, 148);
        dim_horizontal_ext_up(100, 70, 148, 75, 148);
        dim_horizontal_ext_up(100, 125, 148, 130, 148);
        dim_horizontal_ext_up(1200, 70, 138, 130, 138);
        // The vertical set stands 12, 22 and 30 right of the edge at 130, while the horizontal set
        // lies 12, 22 and 32 below the edge at 170. The outermost distances differ, so one set
        // cannot be derived by mirroring the other.
        dim_vertical_ext_left(300, 142, 192.5, 142, 207.5);
        dim_vertical_ext_left(1000, 152, 175, 152, 225);
        dim_vertical_ext_left(100, 152, 170, 152, 175);
        dim_vertical_ext_left(100, 152, 225, 152, 230);
        dim_vertical_ext_left(1200, 160, 170, 160, 230);
        text_view_title_sized(100, 200, 15, 80, 20, "剖面图");
        // The leader starts at the upper rig-fixing bolt (102, 225). Its shelf runs from 112 to
        // 138, so the text is centred on 125, one unit above the shelf.
        sym_leader_bubble_right(4, 102, 225, 112, 240, 138, 240);
        dxf_text_centered(125, 241, 2.5, 0, "固定钻机的嵌固螺栓", 1);
    });
    EXPECT_EQ(got, expected);
}

// ---- Dot rows -------------------------------------------------------------------

TEST_F(ViewRockAnchor, DotRowsZigzag) {
    // 5 dots over 10: four dots 2 apart, the first raised 0.3.
    std::string got = capture([] { view_rock_anchor_dots_h(10, 20, 10, 5); });
    std::string expected = capture([] {
        dxf_donut(12, 20.3, 0, 0.4);
        dxf_donut(14, 20, 0, 0.4);
        dxf_donut(16, 20.3, 0, 0.4);
        dxf_donut(18, 20, 0, 0.4);
    });
    EXPECT_EQ(got, expected);
    // 4 dots over 30 downward: three dots 7.5 apart, the first moved 0.4 right.
    got = capture([] { view_rock_anchor_dots_v(10, 20, 30, 4); });
    expected = capture([] {
        dxf_donut(10.4, 12.5, 0, 0.4);
        dxf_donut(10, 5, 0, 0.4);
        dxf_donut(10.4, -2.5, 0, 0.4);
    });
    EXPECT_EQ(got, expected);
}

// ---- Bolt in its hole -----------------------------------------------------------

// Bolt axis 285, cap top 400: y1 390, yh 387.5, hole top y1 - 250/20 = 377.5.
TEST_F(ViewRockAnchor, BoltDetailEntities) {
    // Only the bolt and its hole are drawn here. The elevation detail calls this view once per
    // bolt, so this test is the one that pins the entities themselves.
    std::string got = capture([] { view_rock_anchor_bolt_detail(285, 400, 20); });
    std::string expected = capture([] {
        dxf_line_center(285, 402, 285, 295.5);
        dxf_line(284, 398, 286, 398);
        dxf_line(283, 396, 287, 396);
        dxf_line(283, 394, 287, 394);
        dxf_line(283, 392, 287, 392);
        dxf_line(283, 392, 283, 396);
        dxf_line(287, 392, 287, 396);
        // The shank is broken to shorten the drawing: the upper part stops at 327.5 and the lower
        // one starts 2 further down, at 325.5. The hole walls below break at the same two heights.
        dxf_line(284, 398, 284, 327.5);
        dxf_line(286, 398, 286, 327.5);
        dxf_line(284, 325.5, 284, 297.5);
        dxf_line(286, 325.5, 286, 297.5);
        dxf_line(284, 297.5, 286, 297.5);
        // The hole is drawn 3 either side of the axis, 6 in all, although 90 / 20 would give 4.5.
        // Its true size is given by the dimension text in the elevation detail.
        dxf_line(282, 377.5, 282, 327.5);
        dxf_line(288, 377.5, 288, 327.5);
        dxf_line(282, 325.5, 282, 295.5);
        dxf_line(288, 325.5, 288, 295.5);
        dxf_line(282, 295.5, 288, 295.5);
        dxf_line(283, 298.5, 287, 298.5);
        dxf_line(283, 299.5, 287, 299.5);
        // 60 - 200/20 = 50 of grout above the break, 30 below it.
        view_rock_anchor_dots_v(283, 377.5, 50, 20);
        view_rock_anchor_dots_v(287, 377.5, 50, 20);
        // The lower run starts 1 below the break at 325.5. Its pitch is 30 / 10 = 3, so nine dots
        // run from 321.5 to 297.5 and stay above the hole bottom at 295.5. The x values 283 and
        // 287 are midway between bolt and hole wall.
        view_rock_anchor_dots_v(283, 324.5, 30, 10);
        view_rock_anchor_dots_v(287, 324.5, 30, 10);
    });
    EXPECT_EQ(got, expected);
}

// ---- Elevation detail ------------------------------------------------------------

// Cap top (300, 400): y1 390, y2 385, y3 295; pad 240..360 (2R = 60).
TEST_F(ViewRockAnchor, ConcreteDetailEntities) {
    std::string got = capture([] { view_rock_anchor_concrete(300, 400, 20); });
    EXPECT_DOUBLE_EQ(g_scaled.column_width, 20);
    EXPECT_DOUBLE_EQ(g_scaled.column_height, 10);
    std::string expected = capture([] {
        dxf_line_center(300, 404, 300, 291);
        // The bolts stand at 300 - 15 and 300 + 15, a full S each way, because horizontal sizes
        // are doubled here. An error inside the bolt detail would appear on both sides of this
        // comparison, so it is left to BoltDetailEntities to catch.
        view_rock_anchor_bolt_detail(285, 400, 20);
        view_rock_anchor_bolt_detail(315, 400, 20);
        dxf_line(240, 390, 360, 390);
        dxf_line(240, 375, 360, 375);
        dxf_line(240, 390, 240, 375);
        dxf_line(360, 390, 360, 375);
        dxf_line(280, 400, 320, 400);
        dxf_line(280, 400, 280, 390);
        dxf_line(320, 400, 320, 390);
        dxf_line(250, 390, 250, 392);
        dxf_line(350, 390, 350, 392);
        dxf_line(360, 385, 380, 385);
        dxf_line(240, 385, 220, 385);
        // The hatching below the slab is not symmetric: it starts 23 right of the axis but 21 left
        // of it. The strokes along the rock line do mirror, starting 4 outside each slab edge.
        // Each loop runs outward, and that order is part of the expected text.
        for (double hx : {323, 326, 329, 332}) sym_rock_hatch(hx, 375);
        for (double hx : {279, 276, 273, 270}) sym_rock_hatch(hx, 375);
        for (double hx : {364, 367, 370, 373, 376}) sym_rock_hatch(hx, 385);
        for (double hx : {236, 233, 230, 227, 224}) sym_rock_hatch(hx, 385);
        // The break mark reaches 5 inward and 15 outward from the bolt axis at 285, with its end
        // ticks on the outer side. The right-hand mark mirrors this about 300, except for the
        // slash, which leans the same way on both sides.
        dxf_line(290, 325, 270, 325);
        dxf_line(290, 323, 270, 323);
        dxf_line(270, 325, 270, 326);
        dxf_line(270, 323, 270, 322);
        dxf_line(284, 323, 286, 325);
        dxf_line(310, 325, 330, 325);
        dxf_line(310, 323, 330, 323);
        dxf_line(330, 325, 330, 326);
        dxf_line(330, 323, 330, 322);
        dxf_line(314, 323, 316, 325);
        // Heights 387.5, 385, 381, 378; lengths 2R - S = 45 and 2S = 30.
        view_rock_anchor_dots_h(243, 387.5, 45, 5);
        view_rock_anchor_dots_h(249, 385, 45, 5);
        view_rock_anchor_dots_h(246, 381, 45, 5);
        view_rock_anchor_dots_h(252, 378, 45, 5);
        view_rock_anchor_dots_h(288, 387.5, 30, 5);
        view_rock_anchor_dots_h(289.5, 385, 30, 5);
        view_rock_anchor_dots_h(287.25, 381, 30, 5);
        view_rock_anchor_dots_h(291, 378, 30, 5);
        view_rock_anchor_dots_h(317, 387.5, 45, 5);
        view_rock_anchor_dots_h(317.5, 385, 45, 5);
        view_rock_anchor_dots_h(316.5, 381, 45, 5);
        view_rock_anchor_dots_h(318, 378, 45, 5);
        dim_horizontal_ext_up(90, 282, 280, 288, 280);
        dim_horizontal_ext_up(90, 312, 280, 318, 280);
        dim_horizontal_ext_up(300, 285, 269, 315, 269);
        // Horizontal and vertical dimensions convert differently: the cap width of 400 spans 40 on
        // paper, while its height of 200 spans 10.
        dim_horizontal_ext_down(400, 280, 410, 320, 410);
        dim_horizontal_ext_down(1000, 250, 417, 350, 417);
        dim_horizontal_ext_down(100, 240, 417, 250, 417);
        dim_horizontal_ext_down(100, 350, 417, 360, 417);
        dim_vertical_ext_left(200, 383, 385, 383, 375);
        dim_vertical_ext_left_text_right(100, 387, 390, 387, 385);
        dim_vertical_ext_left_text_below(200, 387, 390, 387, 400);
        // The text says 2000 but the span drawn is 385 - 295 = 90, not 100, because the length is
        // broken.
        dim_vertical_ext_left(2000, 387, 385, 387, 295);
        dim_vertical_ext_left_text_below(50, 387, 295, 387, 297);
        dxf_line(317, 340, 340, 340);
        dxf_text_centered(331, 341, 2.5, 0, "C25细石混凝土", 1);
        dxf_line(319, 395, 342, 405);
        dxf_line(342, 405, 357, 405);
        dxf_text_centered(350, 406, 2.5, 0, "C15保护帽", 1);
    });
    EXPECT_EQ(got, expected);
}

// Concrete label by pad grade (none for grades without a label) and cap
// label by the integer part of the cap grade (C10 for every other value).
TEST_F(ViewRockAnchor, LabelsByGrade) {
    // A null concrete_text means that no concrete label may appear at all.
    struct Case { int concrete; double cap; const char* concrete_text; const char* cap_text; };
    const Case cases[] = {
        {15, 15.7, "C15细石混凝土", "C15保护帽"},
        {20, 20, "C20细石混凝土", "C20保护帽"},
        {30, 10, "C30细石混凝土", "C10保护帽"},
        {35, 25, "C35细石混凝土", "C10保护帽"},
        {40, 0, "C40细石混凝土", "C10保护帽"},
        {45, NAN, nullptr, "C10保护帽"},
        {0, 1e300, nullptr, "C10保护帽"},
    };
    // The grade 45 and 0 rows have no concrete label. The cap values NAN and 1e300 do not fit an
    // int, and converting them directly would be undefined in C++, so they check that such a grade
    // still ends in C10.
    for (const Case& c : cases) {
        g_foundation.concrete_grade = c.concrete;
        g_set_cad_settings.cap_grade = c.cap;
        std::string got = capture([] { view_rock_anchor_concrete(300, 400, 20); });
        const std::string fine = "细石混凝土";
        if (c.concrete_text) {
            // The newlines on both sides make the label match as a whole line, so a longer text
            // that merely contains it does not count.
            EXPECT_NE(got.find(std::string("\n") + c.concrete_text + "\n"), std::string::npos)
                << c.concrete;
        } else {
            // Searching for the part shared by all the concrete labels rules out a label of any
            // grade, not just of the one set.
            EXPECT_EQ(got.find(fine), std::string::npos) << c.concrete;
        }
        EXPECT_NE(got.find(std::string("\n") + c.cap_text + "\n"), std::string::npos) << c.cap;
    }
}

// The detail scales with s (horizontal sizes at twice the factor); the
// section too.
TEST_F(ViewRockAnchor, SizesFollowTheScale) {
    // At 1:40 the sizes halve: R = 600 / 40 = 15, so the slab spans 300 - 30 to 300 + 30, and H =
    // 200 / 40 = 5 puts its top at 395.
    std::string got = capture([] { view_rock_anchor_concrete(300, 400, 40); });
    EXPECT_DOUBLE_EQ(g_scaled.base_width, 15);
    EXPECT_DOUBLE_EQ(g_scaled.bolt_spacing, 7.5);
    // Pad top from x - 2R to x + 2R at y - H = 395.
    std::string pad = capture([] { dxf_line(270, 395, 330, 395); });
    EXPECT_NE(got.find(pad), std::string::npos);
    got = capture([] { view_rock_anchor_section(100, 200, 40); });
    std::string square = capture([] { dxf_line(85, 185, 115, 185); });
    EXPECT_NE(got.find(square), std::string::npos);
}

// Zero, a negative scale and NaN are each tried on a different view. NaN matters because every
// ordered comparison with it is false: a test written as s <= 0 would let it through, while one
// that demands s > 0 refuses it. Each call ends its process, so it runs as a death test.
TEST_F(ViewRockAnchor, ScaleMustBePositive) {
    EXPECT_EXIT(capture([] { view_rock_anchor_section(100, 200, 0); }),
                testing::ExitedWithCode(1), h_utf8("info\n剖面图的绘图比例必须大于0!"));
    EXPECT_EXIT(capture([] { view_rock_anchor_concrete(100, 200, -20); }),
                testing::ExitedWithCode(1), h_utf8("info\n锚栓详图的绘图比例必须大于0!"));
    EXPECT_EXIT(capture([] { view_rock_anchor_bolt_detail(100, 200, NAN); }),
                testing::ExitedWithCode(1), h_utf8("锚栓详图的绘图比例必须大于0!"));
}

// ---- Schematic elevation ----------------------------------------------------------

// Rod top (10, 100): upper part to 53.333..., gap 1, lower part to 29.
TEST_F(ViewRockAnchor, RodEntities) {
    std::string got = capture([] { view_rock_anchor_rod(10, 100, 20); });
    std::string expected = capture([] {
        // A rod length of 70 is split two to one around the gap: 46.667 + 1 + 23.333 = 71, which
        // puts the lower end at 100 - 71 = 29.
        dxf_wide_line(10, 100, 10, 100 - 46.666666666666664, 0.5);
        dxf_wide_line(10, 100 - 47.666666666666664, 10, 29, 0.5);
        dxf_wide_line(9.3, 29.5, 10.7, 29.5, 0.5);
        dxf_line_center(10, 101, 10, 30);
        dxf_line(9, 99, 11, 99);
        dxf_line(9, 98.5, 11, 98.5);
        dxf_line(9, 98, 11, 98);
        dxf_line(9, 100, 9, 29.5);
        dxf_line(11, 100, 11, 29.5);
    });
    EXPECT_EQ(got, expected);
}

// Head group at (100, 200): rods at 98 and 102 from 198; gap at
// 200 - 48.667 and 200 - 49.667.
TEST_F(ViewRockAnchor, BoltPairEntities) {
    std::string got = capture([] { view_rock_anchor_bolt_pair(100, 200, 20); });
    std::string expected = capture([] {
        view_rock_anchor_rod(98, 198, 20);
        view_rock_anchor_rod(102, 198, 20);
        dxf_line(96, 198.5, 104, 198.5);
        dxf_line(96, 198.5, 96, 195.5);
        dxf_line(104, 198.5, 104, 195.5);
        dxf_line(90, 195.5, 110, 195.5);
        dxf_line(90, 195.5, 90, 193);
        dxf_line(110, 195.5, 110, 193);
        dxf_line(90, 193, 110, 193);
        dxf_line(91, 193, 91, 192);
        dxf_line(109, 193, 109, 192);
        // The break lines slope by 0.4 and cross the axis at 151.333 and 150.333. Those are the
        // ends of the rod gaps, 198 - 46.667 and 198 - 47.667, so moving the rods means moving
        // these lines too.
        dxf_line(95, 151.533, 105, 151.133);
        dxf_line(95, 150.533, 105, 150.133);
        dxf_line(99, 150.333, 101, 151.333);
    });
    EXPECT_EQ(got, expected);
}

// Fixed size: the same entities at 1:20 and 1:100.
TEST_F(ViewRockAnchor, ElevationEntitiesAtEveryScale) {
    std::string got = capture([] { view_rock_anchor_elevation(135, 350, 20); });
    // The scale is an argument of this view but must leave its output unchanged, so the two
    // captures are compared directly.
    EXPECT_EQ(got, capture([] { view_rock_anchor_elevation(135, 350, 100); }));
    std::string expected = capture([] {
        dxf_line_center(135, 357, 135, 278);
        dxf_line_center(105, 356, 105, 280);
        dxf_line_center(165, 356, 165, 280);
        view_rock_anchor_bolt_pair(105, 355, 20);
        view_rock_anchor_bolt_pair(165, 355, 20);
        // The line is left open for 10 either side of each bolt axis, the width of the head plate.
        // Its height, 349.25, is the middle of that plate, which spans 350.5 to 348.
        dxf_line(95, 349.25, 90, 349.25);
        dxf_line(175, 349.25, 180, 349.25);
        dxf_line(115, 349.25, 155, 349.25);
        dim_line_ext_up(105, 259, 165, 259);
        dxf_text_centered(135, 260, 2.5, 0, "A", 1);
        text_view_title(135, 315, 75, 0, "立 面 图");
    });
    EXPECT_EQ(got, expected);
}

// ---- Independent audit ------------------------------------------------------------

class ViewRockAnchorDrawing : public DrawingFixture {
protected:
    void SetUp() override {
        // anchor_foundation begins by resetting the run, so it comes before the job is opened.
        anchor_foundation();
        open_drawing_job("R1");
    }
};

TEST_F(ViewRockAnchorDrawing, ThreeViewsPassTheIndependentAudit) {
    // The views write entities only, so they must run between dxf_begin_entities and
    // dxf_end_section, after the header and tables. The file is closed before the audit reads it
    // from disk.
    dxf_open();
    dxf_write_header(0, 0, 420, 297);
    dxf_write_tables();
    dxf_begin_entities();
    view_rock_anchor_section(265, 130, 20);
    view_rock_anchor_concrete(265, 350, 20);
    view_rock_anchor_elevation(135, 350, 20);
    dxf_end_section();
    dxf_close();
    DxfAuditOptions opt;
    // The texts cover all three views: 1200 is the overall width in the section, 2000 the hole
    // depth in the detail, and A the spacing in the elevation.
    opt.texts = {h_utf8("剖面图"), h_utf8("立 面 图"), h_utf8("C25细石混凝土"),
                 h_utf8("C15保护帽"), h_utf8("固定钻机的嵌固螺栓"), "A", "1200", "2000"};
    DxfAudit a = dxf_audit(h_host(root_, "D:\\jobs\\R1.dxf"), opt);
    EXPECT_TRUE(a.passed) << a.output;
}

}  // namespace
