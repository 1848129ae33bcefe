// Rock-column reinforcement view: every entity of a high column with a thin
// protective layer and a gravel band, anchor bolts and 12 main bars; the
// thick layer, the automatic cap size and 16 bars; the embedded column
// with the plain ring and the bolt cage (with and without its balloons);
// the inserted angle in both layouts; the compact-sheet title; the
// aggregate mark; the refusals and an ezdxf audit.
//
// Foundation at 1:20 with the rock surface at (200, 200): column 1200
// (D = 60) on a socket of 1600 at the bottom (Bd = 80), 3000 deep
// (P = 150), 500 exposed (E = Hc = 25); cap 250 x 500 drawn (hc = 12.5,
// wc = 25); M36 bolts on 300 (bs = 15) of 1800 (90 drawn); 12 main bars of
// 25 (steel 335); 10 stirrup spaces, stirrups 10 at 300.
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
#include "drawing/views/rock_column.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/drawing_fixture.h"
#include "tests/support/dxf_check.h"
#include "tests/support/harness.h"

namespace {

// Default state of the run. high_column starts with it, so no setting of an earlier form is left
// when the standard column is filled in.
void reset_all() { front_reset_run(); }

// Fills the globals that view_rock_column reads. The tests change single fields afterwards and
// give their expected numbers on that basis, so a value changed here moves coordinates in many of
// them.
void high_column() {
    reset_all();
    FoundationGeometry& f = g_foundation;
    f.drawing_kind = DRAWING_KIND_ROCK_HIGH_COLUMN;
    f.cylinder_dia = 1200;
    f.base_dia = 1600;
    f.cylinder_height = 500;
    f.exposure = 500;
    f.plate_height = 3000;
    f.column_height = 3000;
    f.protect_layer = 50;   // exactly 50: still a thin layer
    f.outer_extent = 800;
    f.bottom_cover = 50;
    // A total in spite of its name: 12 is printed in the balloon, while 12/4 = 3 heavy bars are
    // drawn.
    f.column_bars_per_side = 12;
    f.column_bar_dia = 25;
    f.column_steel_kind = 335;
    TypeSettings& t = g_type_settings;
    t.leg_connection = 1;
    t.has_anchor_bolts = 1;
    t.ring_concrete_height = 150;
    t.ring_gravel_height = 50;   // exactly 50: a gravel band
    t.ring_grade = 25;           // not a listed grade: C10
    t.cap_rise = 60;
    AnchorBoltData& b = g_anchor_bolt;
    b.bolt_count = 4;
    b.bolt_dia = 36;
    b.bolt_spacing = 300;
    b.rod_length = 1800;
    b.stirrup_count = 3;
    b.stirrup_dia = 8;
    b.stirrup_spacing = 200;
    g_rebar.stirrup_spaces = 10;
    g_rebar.stirrup_dia = 10;
    g_rebar.stirrup_pitch = 300;
    // 600 x 300 appears only as numbers in the dimensions; the cap is drawn 25 x 12.5 both for
    // this size and for the automatic one.
    g_set_cad_settings.cap_width = 600;
    g_set_cad_settings.cap_height = 300;
    g_set_cad_settings.cap_grade = 30;   // not a listed grade: C10
    g_control_settings.sheet_size = 2;
    // Balloon numbers. They differ from each other, so a balloon that takes the wrong reference
    // changes the output.
    g_bom_refs.main_bars = 1;
    g_bom_refs.round_stirrups = 2;
    g_bom_refs.anchor_bolts = 4;
    g_bom_refs.bolt_stirrup_b7 = 5;
    g_bom_refs.bolt_stirrup_b8 = 6;
    g_inserted_angle.leg_width = 200;
    g_inserted_angle.front_slope = 0.1;
}

// Run in x and in y of the 45-degree leaders to the ring label and the cap label. Slightly more
// than 10/sqrt(2), so keep the digits as they are.
const double k = 7.072135785007073;

// The second mark lies 3 to the left of the first on both sides of the column. It is not mirrored,
// which is why the positions passed for left and right are not symmetrical about x = 200.
void hatch_pair(double x, double y) {
    sym_rock_hatch(x, y);
    sym_rock_hatch(x - 3, y);
}

// Column, socket and stubs of the high column (thin layer: from y).
void high_column_body(double yf) {
    dxf_line_center(200, 47, 200, 240.5);   // y - P - 3 to y + E + hc + 3
    // Sides at 60/2 = 30 from the axis, up to 200 + 25 = 225. yf is the level where column and
    // socket meet: 200 with a thin layer, 195 under a thick one of 5.
    dxf_line(170, yf, 170, 225);
    dxf_line(230, yf, 230, 225);
    dxf_line(170, 225, 230, 225);
    // The socket widens downwards, from 60 at yf to 80 at 200 - 150 = 50.
    dxf_line(170, yf, 160, 50);
    dxf_line(160, 50, 240, 50);
    dxf_line(240, 50, 230, yf);
    // Stubs of the rock surface, 10 long, starting where the ring ends at 140 and 260.
    dxf_wide_line(140, 200, 130, 200, 0.3);
    dxf_wide_line(260, 200, 270, 200, 0.3);
}

// Thin ring with the gravel band: t = tan((80 - 60) / (2 x 150)).
void thin_gravel_ring() {
    const double t = std::tan(1.0 / 15);
    // The three inner pairs on each side hang from the lower edge of the band, 200 - 2.08; the
    // outermost pair lies beyond the ring and stays at the surface.
    hatch_pair(168, 197.92);
    hatch_pair(158, 197.92);
    hatch_pair(148, 197.92);
    hatch_pair(137, 200);
    hatch_pair(237, 197.92);
    hatch_pair(248, 197.92);
    hatch_pair(258, 197.92);
    hatch_pair(267, 200);
    // The thin ring is not to scale: 150 of concrete and 50 of gravel are both drawn 2.08 deep,
    // where 1:20 would give 7.5 and 2.5. The real sizes appear only as dimension numbers.
    dxf_line(170, 202.08, 140, 202.08);
    dxf_line(140, 202.08, 140, 200);
    dxf_line(230, 202.08, 260, 202.08);
    dxf_line(260, 202.08, 260, 200);
    dxf_circle(167, 201.48, 0.1);
    dxf_circle(165, 199.48, 0.15);
    dxf_circle(161, 200.98, 0.15);
    dxf_circle(158, 198.48, 0.1);
    dxf_circle(157, 201.78, 0.15);
    dxf_circle(154, 200.28, 0.1);
    dxf_circle(151, 201.78, 0.1);
    dxf_circle(148, 199.78, 0.15);
    dxf_circle(145, 199.48, 0.1);
    dxf_circle(142, 201.48, 0.1);
    // The lower edge starts on the sloping socket wall, not below the column side: 2 x tan(1/15) =
    // 0.134 further out, and likewise on the right.
    dxf_line(170 - 2 * t, 197.92, 140, 197.92);
    dxf_line(140, 197.92, 140, 200);
    dxf_line(230 + 2 * t, 197.92, 260, 197.92);
    dxf_line(260, 197.92, 260, 200);
    // The dots on the right have their own offsets and order; they do not mirror those on the
    // left.
    dxf_circle(232.5, 201.22, 0.1);
    dxf_circle(234.5, 199.22, 0.15);
    dxf_circle(238.5, 200.72, 0.1);
    dxf_circle(241.5, 198.22, 0.15);
    dxf_circle(242.5, 201.52, 0.15);
    dxf_circle(245.5, 200.02, 0.1);
    dxf_circle(248.5, 201.52, 0.1);
    dxf_circle(251.5, 199.52, 0.15);
    dxf_circle(254.5, 199.22, 0.1);
    dxf_circle(257.5, 201.22, 0.1);
    // gravel band 2.08 deep: its number written below it, clear of the marks
    dim_vertical_ext_right_text_below(50, 120, 197.92, 120, 200);
    dim_vertical_ext_right_text_above(150, 120, 200, 120, 202.08);
}

// Outer extent, ring label and fall (leg connection 1).
void labels() {
    dim_horizontal_ext_down_diameter(1600, 140, 255, 260, 255);
    // A leader at 45 degrees, then 20 horizontally; the concrete grade is written above that line
    // and the name of the layer below it.
    dxf_line(248, 201, 248 + k, 201 + k);
    dxf_line(248 + k, 201 + k, 268 + k, 201 + k);
    dxf_text_width(250 + k, 202 + k, 3, 0, "C10 混凝土", 0.8);
    dxf_text_width(251 + k, 196 + k, 3, 0, "防风化层", 0.8);
    dxf_line(233, 203, 246, 203);
    dxf_tapered_line(246, 203, 244, 203, 0, 0.5);
    dxf_text_width(234, 204, 2.5, 0, "1:200 坡度", 0.8);
}

// Cap at the column top yt, bolts whose right rod ends at yb.
void cap_and_bolts(double yt, double yb) {
    // Three sides only, since the column top closes the cap from below. It is centred on the axis:
    // 200 - 25/2 = 187.5.
    dxf_line_dashed(187.5, yt, 187.5, yt + 12.5);
    dxf_line_dashed(187.5, yt + 12.5, 212.5, yt + 12.5);
    dxf_line_dashed(212.5, yt + 12.5, 212.5, yt);
    // Short bars 3 wide, centred on the two bolts at 200 - 15/2 = 192.5 and 200 + 15/2 = 207.5.
    dxf_wide_line(191, yt + 5.25, 194, yt + 5.25, 0.6);
    dxf_wide_line(191, yt + 1.5, 194, yt + 1.5, 0.6);
    dxf_wide_line(206, yt + 5.25, 209, yt + 5.25, 0.6);
    dxf_wide_line(206, yt + 1.5, 209, yt + 1.5, 0.6);
    // The left rod stops at the column top. Only the right one goes on down to yb, where a hook
    // turns 3 to the right and 3 up. Both begin at half the cap height, 12.5/2 = 6.25.
    dxf_wide_line(192.5, yt + 6.25, 192.5, yt, 1.2);
    dxf_wide_line(207.5, yt + 6.25, 207.5, yb, 1.2);
    dxf_half_arc_ccw(207.5, yb, 210.5, yb, 1.2, 1.2);
    dxf_wide_line(210.5, yb, 210.5, yb + 3, 1.2);
}

void bolt_balloon(double yt) {
    // to x + 0.6 Bd = 248
    sym_leader_bubble_right(4, 207.5, yt + 6.25, 217.5, yt + 16.25, 248, yt + 16.25);
    // This 4 is the bolt count, while the 4 in the balloon is the reference number; they are equal
    // only in this test data. With six bolts the text changes and the balloon does not.
    text_pair_right_horizontal(4, "M", 36, 248, yt + 16.25);
}

// h and w are just the numbers to be written. The points stay those of the cap as drawn, 12.5 high
// and 25 wide, so given and automatic sizes share these coordinates.
void cap_dims(double yt, double h, double w, const char* label) {
    dim_vertical_ext_right(h, 142, yt, 142, yt + 12.5);   // x - D/2 - 28
    dim_horizontal_ext_down(w, 187.5, yt + 25.5, 212.5, yt + 25.5);
    dxf_line(187.5, yt + 12.5, 187.5 - k, yt + 12.5 + k);
    dxf_line(187.5 - k, yt + 12.5 + k, 167.5 - k, yt + 12.5 + k);
    dxf_text_width(169.5 - k, yt + 14.5 + k, 3, 0, label, 0.8);
}

// Stirrups: p = ((3000 + 500)/20 - 6)/10 - 0.15 = 16.75 from y - P + 5 = 55.
void stirrups_and_balloons(double n) {
    // Ten spaces give eleven lines, drawn from the axis to the right only. The last one is at 55 +
    // 10 x 16.75 = 222.5, or 2.5 below the column top.
    for (int i = 0; i <= 10; i++) dxf_line(200, 55 + i * 16.75, 228.8, 55 + i * 16.75);
    sym_leader_bubble_right(1, 228, 220, 238, 230, 248, 230);
    // In DXF text %%u switches underlining on and off and %%c is the diameter sign, so the sign
    // before 25 comes out underlined.
    text_pair_centered(n, "%%u%%c%%u", 25, 243, 231, 0);
    // Uses n - 1, not the spacing of the bars as drawn: 12 bars give 228 - 5.09 = 222.91, and 16
    // give 224.27. The leader's elbow is half a space higher, 105.25 + 16.75/2 = 113.625.
    const double xs = 228 - 56.0 / (n - 1);   // x + D/2 - 2 - (D - 4)/(n - 1)
    sym_leader_bubble_right(2, xs, 105.25, xs, 113.625, 320, 113.625);   // ys = 55 + 3p
    // One stirrup more than there are spaces: 10 + 1 = 11.
    text_triple_right(11, "%%c", 10, "@", 300, 317, 114.625, 0);
}

// marks is false for the inserted angle, where the two widths are written as diameters before this
// call and the section marks A are left out.
void closing(bool marks) {
    if (marks) {
        dim_horizontal_ext_up(1200, 171, 37, 229, 37);
        dim_horizontal_ext_up_long(1600, 160, 27, 240, 27);
    }
    dim_vertical_ext_right_chain2(3000, 500, 110, 50, 200, 225);
    if (marks) {
        // Each section mark is a horizontal stroke from the socket outwards with a vertical one
        // across it, at 200 - 150/4 = 162.5; the left mark mirrors the right.
        dxf_wide_line(240, 162.5, 250, 162.5, 0.5);   // ye = y - P/4
        dxf_wide_line(247, 165.5, 247, 155.5, 0.5);
        dxf_text_centered_width(240, 154.5, 5, 0, "A", 1, 0.8);
        dxf_wide_line(160, 162.5, 150, 162.5, 0.5);
        dxf_wide_line(153, 165.5, 153, 155.5, 0.5);
        dxf_text_centered_width(160, 154.5, 5, 0, "A", 1, 0.8);
    }
    // The bottom cover of 50 is written beside a gap drawn just 1 high, from the socket bottom at
    // 50 to 51, where the main bars end.
    dim_vertical_ext_left_text_right(50, 253, 50, 253, 51);
}

// Every test begins with the complete high column and changes only the fields it is about.
class ViewRockColumn : public testing::Test {
protected:
    void SetUp() override { high_column(); }
    void TearDown() override { reset_all(); }
};

// The whole output is compared, so the sequence is fixed as well: body, ring, labels, cap and
// bolts, main bars, stirrups, closing dimensions and marks, title.
TEST_F(ViewRockColumn, HighColumnThinLayerGravelBandEveryEntity) {
    std::string out = capture([] { view_rock_column(200, 200, 20); });
    EXPECT_EQ(out, capture([] {
        high_column_body(200);
        thin_gravel_ring();
        labels();
        cap_and_bolts(225, 141.25);   // yt + hc/2 - 1800/20
        bolt_balloon(225);
        cap_dims(225, 300, 600, "C10保护帽");
        // 12 bars: 3 of width 0.8 every (60 - 4)/5 = 11.2, a thin one 0.2
        // right of the fourth place since 3 is odd
        dxf_wide_line(228, 223, 228, 51, 0.8);
        // The divisor 5 is 12/2 - 1. The first bar lies 2 inside the column side, and the bars run
        // from 2 below the column top to 1 above the socket bottom.
        dxf_wide_line(216.8, 223, 216.8, 51, 0.8);
        dxf_wide_line(205.6, 223, 205.6, 51, 0.8);
        // 228 - 3 x 11.2 = 194.4, moved by 0.2 to 194.6 and drawn at half the width of the others.
        dxf_wide_line(194.6, 223, 194.6, 51, 0.4);
        stirrups_and_balloons(12);
        closing(true);
        text_view_title(200, 200, 190, 20, "配 筋 图");
    }));
    EXPECT_DOUBLE_EQ(g_scaled.cylinder_dia, 60);
    EXPECT_DOUBLE_EQ(g_scaled.base_dia, 80);
    EXPECT_DOUBLE_EQ(g_scaled.cylinder_height, 25);
    EXPECT_DOUBLE_EQ(g_scaled.plate_height, 150);
    EXPECT_DOUBLE_EQ(g_scaled.exposure, 25);
    EXPECT_DOUBLE_EQ(g_scaled.bolt_spacing, 15);
    // Still the true 50/20 = 2.5, although the thin ring is drawn with its fixed depth of 2.08.
    EXPECT_DOUBLE_EQ(g_scaled.protect_layer, 2.5);
    // Group code 1 carries the content of a DXF text, so these two lines check the words as
    // written, independently of the text helpers used for the reference.
    EXPECT_TRUE(has(out, "  1\n12%%u%%c%%u25\n"));
    EXPECT_TRUE(has(out, "  1\n11%%c10@300\n"));
}

// The high column's program sets no ring height (0) and no gravel band: its
// thin layer of 0 gets no "0" dimension beside the ring.
TEST_F(ViewRockColumn, ThinLayerWithoutRingHeightIsNotDimensioned) {
    g_foundation.protect_layer = 0;
    g_type_settings.ring_concrete_height = 0;
    g_type_settings.ring_gravel_height = 0;
    std::string out = capture([] { view_rock_column(200, 200, 20); });
    // First the exact dimension with number 0 is ruled out, then a text of just 0 at any place in
    // the drawing.
    EXPECT_FALSE(has(out, capture([] { dim_vertical_ext_right_text_above(0, 120, 200, 120, 202.08); })));
    EXPECT_EQ(out.find("  1\n0\n"), std::string::npos);
    // The layer is still 0 but the dimension is back, so it hangs on the ring height and not on
    // the layer.
    g_type_settings.ring_concrete_height = 150;
    out = capture([] { view_rock_column(200, 200, 20); });
    EXPECT_TRUE(has(out, capture([] { dim_vertical_ext_right_text_above(150, 120, 200, 120, 202.08); })));
}

TEST_F(ViewRockColumn, ThickLayerAutomaticCapSixteenBars) {
    // Above 50 the layer is thick and drawn to scale. The ring over it then takes its height from
    // cap_rise, 60, and not from ring_concrete_height, 150; no gravel band is expected although
    // its height is still 50.
    g_foundation.protect_layer = 100;   // pl = 5, hr = 60/20 = 3
    g_foundation.column_bars_per_side = 16;
    g_set_cad_settings.cap_width = 99;   // automatic: 250 x 500
    g_set_cad_settings.cap_grade = 20;
    g_type_settings.ring_grade = 15;
    std::string out = capture([] { view_rock_column(200, 200, 20); });
    // has looks for one unbroken piece of output, so the entities inside it must still follow each
    // other exactly.
    EXPECT_TRUE(has(out, capture([] {
        high_column_body(195);
        hatch_pair(168, 195);
        hatch_pair(158, 195);
        hatch_pair(148, 195);
        hatch_pair(137, 200);
        hatch_pair(237, 195);
        hatch_pair(248, 195);
        hatch_pair(258, 195);
        hatch_pair(267, 200);
        dxf_line(170, 203, 140, 203);
        dxf_line(140, 203, 140, 200);
        dxf_line(230, 203, 260, 203);
        dxf_line(260, 203, 260, 200);
        dxf_circle(169, 200, 0.1);
        dxf_circle(167, 197.5, 0.15);
        dxf_circle(163, 200.5, 0.15);
        dxf_circle(160, 195.5, 0.1);
        dxf_circle(155, 196, 0.15);
        dxf_circle(152, 200.9, 0.1);
        dxf_circle(149, 200.5, 0.15);
        dxf_circle(145, 198.5, 0.1);
        dxf_circle(142, 200.3, 0.1);
        dxf_circle(159, 199.5, 0.1);
        // The lower edge starts right at the column side, without the slope allowance of the thin
        // ring, because here the column itself reaches down to 195.
        dxf_line(170, 195, 140, 195);
        dxf_line(140, 195, 140, 200);
        dxf_line(230, 195, 260, 195);
        dxf_line(260, 195, 260, 200);
        dxf_circle(232.5, 198.3, 0.1);   // 3.3 - pl
        dxf_circle(234.5, 195.8, 0.15);  // 3.3 - 1.5 pl
        dxf_circle(238.5, 200.5, 0.15);
        dxf_circle(241.5, 195.5, 0.1);
        dxf_circle(246.5, 196, 0.15);
        dxf_circle(249.5, 200.9, 0.1);
        dxf_circle(252.5, 200.5, 0.15);
        dxf_circle(256.5, 198.5, 0.1);
        dxf_circle(259.5, 200.3, 0.1);
        dxf_circle(241, 199.5, 0.1);
        dim_vertical_ext_right_text_above(60, 120, 200, 120, 203);
        // the protective layer, 5 deep, written below it
        dim_vertical_ext_right_text_below(100, 120, 195, 120, 200);
    })));
    EXPECT_TRUE(has(out, capture([] { dxf_text_width(250 + k, 202 + k, 3, 0, "C15 混凝土", 0.8); })));
    EXPECT_TRUE(has(out, capture([] {
        cap_dims(225, 250, 500, "C20保护帽");
        // 16 bars: four every (60 - 4)/7 = 8, no thin one (4 is even)
        dxf_wide_line(228, 223, 228, 51, 0.8);
        dxf_wide_line(220, 223, 220, 51, 0.8);
        dxf_wide_line(212, 223, 212, 51, 0.8);
        dxf_wide_line(204, 223, 204, 51, 0.8);
        stirrups_and_balloons(16);
    })));
}

// Embedded column (kind 401): the column is a rectangle of Hc; the ring is
// always the thin one.  Without a gravel band: 14 marks a side and the
// ground line.
TEST_F(ViewRockColumn, EmbeddedColumnPlainRingAndBoltCage) {
    g_foundation.drawing_kind = DRAWING_KIND_ROCK_EMBEDDED;
    g_foundation.protect_layer = 200;
    // Just below the 50 that gives a gravel band in the test of the full high column.
    g_type_settings.ring_gravel_height = 49.9;
    std::string out = capture([] { view_rock_column(200, 200, 20); });
    std::string ring = capture([] {
        dxf_line_center(200, 47, 200, 240.5);   // y + Hc + hc + 3
        // Centre at 200 + 25/2 = 212.5, so the rectangle stands on the surface and the socket
        // starts there.
        sym_rectangle(200, 212.5, 60, 25);
        dxf_line(170, 200, 160, 50);
        dxf_line(160, 50, 240, 50);
        dxf_line(240, 50, 230, 200);
        dxf_wide_line(140, 200, 130, 200, 0.3);
        dxf_wide_line(260, 200, 270, 200, 0.3);
        // The same positions as with a gravel band, but all at the surface 200, as there is no
        // band to hang them from.
        for (double xh : {168, 158, 148, 137, 237, 248, 258, 267}) hatch_pair(xh, 200);
        dxf_line(170, 202.08, 140, 202.08);
        dxf_line(140, 202.08, 140, 200);
        dxf_line(230, 202.08, 260, 202.08);
        dxf_line(260, 202.08, 260, 200);
        // Two apart, from 167 to 141 on the left and from 231 to 257 on the right. The reference
        // uses view_gravel_dots too; its six circles are checked in a test of their own.
        for (int i = 0; i <= 13; i++) {
            view_gravel_dots(167 - 2 * i, 202.08);
            view_gravel_dots(231 + 2 * i, 202.08);
        }
        dxf_wide_line(140, 200, 260, 200, 0.3);
        dim_vertical_ext_right_text_above(150, 120, 200, 120, 202.08);
        labels();
    });
    // The output is checked in two pieces, this beginning and the remainder further down, which
    // together cover all of it.
    EXPECT_EQ(out.compare(0, ring.size(), ring), 0);
    // cage: q = 10, from y - P + 5 + 2 = 57; rod down to y - P + 3 = 53;
    // balloons at X = 248 + 18 = 266, Y7 = 57 + 35 = 92, Y8 = 92 - 11 = 81
    std::string cage = capture([] {
        // The rod goes down to 53, near the socket bottom, and not to the 141.25 that its length
        // of 1800 gives in the high column.
        cap_and_bolts(225, 53);
        // Three stirrups, from stirrup_count, each a solid line with a dashed one 1 below it. They
        // are 9 apart, one less than q, and run from the axis to 2 outside the right bolt.
        dxf_line(200, 57, 209.5, 57);
        dxf_line_dashed(200, 56, 209.5, 56);
        dxf_line(200, 66, 209.5, 66);
        dxf_line_dashed(200, 65, 209.5, 65);
        dxf_line(200, 75, 209.5, 75);
        dxf_line_dashed(200, 74, 209.5, 74);
        bolt_balloon(225);
        sym_leader_bubble_right(5, 207.5, 92, 207.5, 97, 266, 97);
        text_triple_right(3, "%%c", 8, "@", 200, 261, 98, 0);
        sym_leader_bubble_right(6, 207.5, 81, 207.5, 76, 266, 76);
        text_triple_right(3, "%%c", 8, "@", 200, 262, 77, 0);
        cap_dims(225, 300, 600, "C10保护帽");
        // Follows the cap directly: the embedded column has no main bars, column stirrups or
        // balloons for them in between.
        closing(true);
        text_view_title(200, 200, 190, 20, "配 筋 图");
    });
    EXPECT_EQ(out.compare(ring.size(), std::string::npos, cage), 0);

    g_anchor_bolt.bolt_count = 6;   // no cage balloons
    out = capture([] { view_rock_column(200, 200, 20); });
    EXPECT_FALSE(has(out, capture([] { text_triple_right(3, "%%c", 8, "@", 200, 261, 98, 0); })));
    EXPECT_TRUE(has(out, capture([] {
        // The last cage line is followed at once by the bolt balloon. So with six bolts the cage
        // stays, its two balloons go, and the balloon text counts 6.
        dxf_line_dashed(200, 74, 209.5, 74);
        sym_leader_bubble_right(4, 207.5, 231.25, 217.5, 241.25, 248, 241.25);
        text_pair_right_horizontal(6, "M", 36, 248, 241.25);
        cap_dims(225, 300, 600, "C10保护帽");
    })));
}

// Inserted angle leaning 8 degrees, width 200/20 = 10.
void angle(double ox, double oy, double a, double b) {
    // 8 degrees in radians. (su, cu) points up along the leaning axis and (vx, vy) is half the
    // width across it; a and b are distances from the origin along the axis, negative downwards.
    const double su = std::sin(0.1396263401595231), cu = std::cos(0.1396263401595231);
    const double vx = 5 * cu, vy = -5 * su;
    // The two long sides come first, then the end at a and the end at b.
    dxf_line(ox + a * su - vx, oy + a * cu - vy, ox + b * su - vx, oy + b * cu - vy);
    dxf_line(ox + a * su + vx, oy + a * cu + vy, ox + b * su + vx, oy + b * cu + vy);
    dxf_line(ox + a * su - vx, oy + a * cu - vy, ox + a * su + vx, oy + a * cu + vy);
    dxf_line(ox + b * su - vx, oy + b * cu - vy, ox + b * su + vx, oy + b * cu + vy);
}

void angle_axis(double ox, double oy, double a, double b) {
    // The same lean as in angle, so the centre line lies midway between its long sides when both
    // get the same origin.
    const double su = std::sin(0.1396263401595231), cu = std::cos(0.1396263401595231);
    dxf_line_center(ox + a * su, oy + a * cu, ox + b * su, oy + b * cu);
}

TEST_F(ViewRockColumn, InsertedAngleInBothLayouts) {
    g_foundation.drawing_kind = DRAWING_KIND_ROCK_EMBEDDED;
    g_type_settings.leg_connection = 2;
    g_type_settings.angle_layout_mode = 1;
    std::string out = capture([] { view_rock_column(200, 200, 20); });
    // The end of the drawing, common to all three modes. It is appended to each expected piece,
    // which also shows that nothing else comes between the angle and the diameters.
    const std::string diameters = capture([] {
        dim_horizontal_ext_up_diameter("%%c", 1200, 171, 37, 229);
        dim_horizontal_ext_up_diameter("%%c", 1600, 160, 27, 240);
        closing(false);
        text_view_title(200, 200, 190, 20, "配 筋 图");
    });
    EXPECT_TRUE(has(out, capture([] {
        dxf_text_width(234, 204, 2.5, 0, "1:200 坡度", 0.8);
        // origin at the column top (200, 225): axis 15 up to 175 + 5 down
        angle_axis(200, 225, 15, -180);
        angle(200, 225, 10, -173);
    }) + diameters));
    EXPECT_TRUE(has(out, capture([] {
        // In this form the socket starts 1 inside the column sides, at 171 and 229, and the
        // surface stubs run 20 outwards from there.
        dxf_line(171, 200, 160, 50);
        dxf_line(160, 50, 240, 50);
        dxf_line(240, 50, 229, 200);
        dxf_wide_line(171, 200, 151, 200, 0.3);
        dxf_wide_line(229, 200, 249, 200, 0.3);
    })));
    EXPECT_TRUE(has(out, capture([] { dim_horizontal_ext_down_diameter(1200, 170, 225, 230, 225); })));
    // A text of just A would be a section mark, which this form does not have.
    EXPECT_FALSE(has(out, "  1\nA\n"));

    // mode 2: origin at mid-depth (200, 125); (0.5 x 3000 + 500) x 0.1 = 200
    // over (75 + 25) tan 8
    g_type_settings.angle_layout_mode = 2;
    out = capture([] { view_rock_column(200, 200, 20); });
    EXPECT_TRUE(has(out, capture([] {
        // The axis reaches from 85 below the origin to 95 above it. The dimension writes the true
        // offset of 200, but its drawn length is 100 x tan 8 = 14.05, following the lean as drawn
        // and not the slope 0.1, which would give 10.
        angle_axis(200, 125, -85, 95);
        angle(200, 125, 95, -73);
        dim_horizontal_ext_down(200, 200, 218, 200 + 100 * std::tan(0.1396263401595231), 218);
    }) + diameters));

    g_type_settings.angle_layout_mode = 3;   // no angle
    out = capture([] { view_rock_column(200, 200, 20); });
    // The slope text is followed immediately by the diameters, so neither axis nor angle is drawn
    // between them.
    EXPECT_TRUE(has(out, capture([] {
        dxf_text_width(234, 204, 2.5, 0, "1:200 坡度", 0.8);
    }) + diameters));
}

TEST_F(ViewRockColumn, CompactSheetPutsTheScaleBesideTheTitle) {
    g_control_settings.sheet_size = 3;
    std::string out = capture([] { view_rock_column(200, 200, 20); });
    const std::string tail = capture([] {
        // The title gets 0 where the other sheet passes the scale 20, and the ratio is written by
        // a call of its own at 200 - 150 - 37 = 13.
        text_view_title(200, 200, 190, 0, "配 筋 图");
        text_scale_ratio(230, 13, 20);   // y - P - 37
    });
    // Without this check a shorter output would make the unsigned subtraction below wrap around,
    // and substr would throw.
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
}

TEST_F(ViewRockColumn, GravelDotsSixCirclesInOrder) {
    // Six offsets to the right of and below the given point. The embedded column test builds its
    // reference with view_gravel_dots itself, so a moved dot shows up here and not there.
    EXPECT_EQ(capture([] { view_gravel_dots(10, 20); }), capture([] {
        dxf_circle(10.4, 19.8, 0.15);
        dxf_circle(11.2, 19, 0.15);
        dxf_circle(10.4, 18.6, 0.15);
        dxf_circle(10.6, 19, 0.15);
        dxf_circle(11.8, 19.6, 0.15);
        dxf_circle(11.6, 19, 0.15);
    }));
}

TEST_F(ViewRockColumn, UndrawableInputRefused) {
    // The bars are spaced by (D - 4) / (n/2 - 1), which is 56/5 for 12 bars and 56/7 for 16; two
    // bars would make the divisor 0.
    g_foundation.column_bars_per_side = 2;
    EXPECT_EXIT(capture([] { view_rock_column(200, 200, 20); }), testing::ExitedWithCode(1),
                box("主柱主筋根数少于3根，不能绘制配筋图!"));
    g_foundation.column_bars_per_side = 12;
    // The number of spaces divides the height of the column in the stirrup pitch, so 0 cannot be
    // drawn. Each case first restores the value before it, so only one input is wrong at a time.
    g_rebar.stirrup_spaces = 0;
    EXPECT_EXIT(capture([] { view_rock_column(200, 200, 20); }), testing::ExitedWithCode(1),
                box("主柱箍筋间隔数为0，不能绘制配筋图!"));
    g_rebar.stirrup_spaces = 10;
    g_foundation.plate_height = 0;
    EXPECT_EXIT(capture([] { view_rock_column(200, 200, 20); }), testing::ExitedWithCode(1),
                box("嵌固深度为0，不能绘制配筋图!"));
    g_foundation.plate_height = 3000;
    EXPECT_EXIT(capture([] { view_rock_column(200, 200, 0); }), testing::ExitedWithCode(1),
                box("配筋图的绘图比例必须大于0!"));
    // the embedded column draws no bars: its bar count is not asked for
    g_foundation.drawing_kind = DRAWING_KIND_ROCK_EMBEDDED;
    g_foundation.column_bars_per_side = 0;
    // Refused above for the high column, accepted here because no column stirrups are drawn.
    g_rebar.stirrup_spaces = 0;
    EXPECT_FALSE(capture([] { view_rock_column(200, 200, 20); }).empty());
}

// Fills in the standard column and opens job C1, whose name returns in the path given to the
// audit.
class ViewRockColumnDrawing : public DrawingFixture {
protected:
    void SetUp() override {
        high_column();
        open_drawing_job("C1");
    }
};

TEST_F(ViewRockColumnDrawing, EveryFormPassesTheIndependentAudit) {
    dxf_open();
    dxf_write_header(0, 0, 1189, 841);
    dxf_write_tables();
    dxf_begin_entities();
    // Four forms in one file, 300 apart in x. Settings carry over from one to the next, so only
    // the changes are given; the layer of 100 stays in force for the embedded forms, whose ring is
    // thin anyway.
    view_rock_column(150, 300, 20);
    g_foundation.protect_layer = 100;
    view_rock_column(450, 300, 20);
    g_foundation.drawing_kind = DRAWING_KIND_ROCK_EMBEDDED;
    g_type_settings.ring_gravel_height = 0;
    view_rock_column(750, 300, 20);
    // Turns the third form's bolts into the inserted angle with its origin at mid-depth.
    g_type_settings.leg_connection = 2;
    g_type_settings.angle_layout_mode = 2;
    view_rock_column(1050, 300, 20);
    dxf_end_section();
    dxf_close();
    DxfAuditOptions opt;
    // The texts come from different forms: the 12 bars from the high column, the stirrups
    // 3%%c8@200 from the bolt cage of the third drawing. All of them must be drawn before the file
    // is closed and audited.
    opt.texts = {h_utf8("配 筋 图"), h_utf8("防风化层"), h_utf8("C10保护帽"), "12%%u%%c%%u25",
                 "4M36", "3%%c8@200", "A"};
    DxfAudit a = dxf_audit(h_host(root_, "D:\\jobs\\C1.dxf"), opt);
    EXPECT_TRUE(a.passed) << a.output;
}

}  // namespace
