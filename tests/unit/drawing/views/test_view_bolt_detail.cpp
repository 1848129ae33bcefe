// Anchor-bolt detail of a hand-made M30 bolt at 1:5, chosen so that the
// drawn sizes are round: bolt 6 across (r 3), projecting 40, thread 20,
// nut across corners 10, across flats 9, height 4, washer plate 20 square
// and 1 thick, rod length 1200.  The nut's side view then has R = 1 + 4 = 5,
// h = 5 - sqrt(25 - 9) = 1, w = (10 - 6)/2 = 2, side-curve radius
// (4 + 4)/8 = 1, chamfer angle acos(3/5) and side angle 2 atan(1) = 90.
// Every entity of the elevation and of the hook is worked out by hand; the
// anchor-bar and welded-nut forms by their distinctive parts; the chord
// helpers; fixed balloon numbers of the anchor-bolt sheet; a bolt missing
// from the table refused; every form audited.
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
#include "drawing/views/bolt_detail.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/dxf_check.h"
#include "tests/support/harness.h"

namespace {

bool has(const std::string& all, const std::function<void()>& part) {
    return all.find(capture(part)) != std::string::npos;
}

size_t count(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) n++;
    return n;
}

const double kPi = 3.14159265358927;
const double kChamfer = std::acos(0.6) * 180 / kPi;  // 53.13 degrees
// 2 atan(2h/w) = 2 atan(1): 90 degrees with the suite's pi, a hair above 90,
// so the arc starts at -0.000000
const double kSide = 2 * std::atan(1.0) * 180 / kPi;

void reset() {
    front_reset_run();
}

void m30() {
    AnchorBoltData& b = g_anchor_bolt;
    b.bolt_dia = 30;
    b.projecting_length = 200;
    b.thread_length = 100;
    b.nut_across_corners = 50;
    b.nut_across_flats = 45;
    b.nut_height = 20;
    b.washer_width = 100;
    b.washer_thickness = 5;
    b.washer_hole_dia = 33.5;
    b.rod_length = 1200;
    b.anchor_bar_dia = 30;
    b.anchor_bar_inner_extra = 50;
    b.anchor_bar_outer_leg = 100;
    g_foundation.drawing_kind = DRAWING_KIND_SLAB_COLUMN;
    g_bom_refs.anchor_bolts = 7;
    g_bom_refs.nuts = 8;
    g_bom_refs.washers = 9;
    g_bom_refs.anchor_bars = 10;
}

// The nut side view of the M30 at bottom height y, centred on x.
void nut(double x, double y) {
    dxf_line(x - 5, y, x + 5, y);
    dxf_arc(0, x, y - 1, 5, kChamfer, 180 - kChamfer);
    dxf_line(x - 3, y, x - 3, y + 3);
    dxf_line(x + 3, y, x + 3, y + 3);
    dxf_arc(0, x + 4, y + 3, 1, 90 - kSide, 90 + kSide);
    dxf_arc(0, x - 4, y + 3, 1, 90 - kSide, 90 + kSide);
    dxf_line(x - 5, y, x - 5, y + 3);
    dxf_line(x + 5, y, x + 5, y + 3);
    dxf_line(x - 4, y + 4, x + 4, y + 4);
}

class BoltDetail : public testing::Test {
protected:
    void SetUp() override {
        reset();
        m30();
    }
    void TearDown() override { reset(); }
};

TEST_F(BoltDetail, NutSideView) {
    EXPECT_EQ(capture([] { view_bolt_nut_side(40, 10, 5); }), capture([] { nut(40, 10); }));
}

// Elevation at (100, 150): thread from y1 = 150 + 40 - 20 = 170 to the top
// 190; separate details from (150, 105), axis 185.
void elevation(double bolt_no, double nut_no, double washer_no, bool scale_label) {
    dxf_line(97, 150, 97, 170);
    dxf_line(103, 150, 103, 170);
    dxf_line(90, 170, 90, 171);
    dxf_line(90, 171, 110, 171);
    dxf_line(110, 171, 110, 170);
    dxf_line(110, 170, 90, 170);
    nut(100, 171);
    nut(100, 175);
    // separate nut, side view
    nut(185, 101);
    dxf_line_center(185, 99, 185, 107);
    dim_vertical_ext_left(20, 203, 101, 203, 105);
    // plan about (185, 128.5): 105 + 4 + 15 + 4.5
    dxf_line_center(185, 122, 185, 135);
    dxf_line_center(178, 128.5, 192, 128.5);
    dxf_circle(185, 128.5, 2);
    dxf_circle_dashed(185, 128.5, 3);
    dxf_circle(185, 128.5, 4.5);
    dxf_line(182, 124, 188, 124);
    dxf_line(188, 124, 190, 128.5);
    dxf_line(190, 128.5, 188, 133);
    dxf_line(188, 133, 182, 133);
    dxf_line(182, 133, 180, 128.5);
    dxf_line(180, 128.5, 182, 124);
    dim_vertical_ext_left(45, 203, 124, 203, 133);
    dim_horizontal_ext_up_decimal(50, 180, 111, 190, 111);
    sym_leader_straight_bubble_left(nut_no, 185 - 0.707 * 4.5, 128.5 - 0.707 * 4.5, 160, 111);
    dxf_line(180, 103, 160, 111);
    // washer plate about (185, 75): 105 - 10 - 20
    dxf_line_center(185, 63, 185, 87);
    dxf_line_center(173, 75, 197, 75);
    dxf_circle(185, 75, 3);
    dxf_line(175, 65, 195, 65);
    dxf_line(195, 65, 195, 85);
    dxf_line(195, 85, 175, 85);
    dxf_line(175, 85, 175, 65);
    dim_vertical_ext_left_chain2(50, 50, 208, 65, 75, 85);
    dim_horizontal_ext_up_chain2(50, 50, 175, 52, 195, 185);
    // hole 33.5 printed 33, leader from (185 - 1.8, 75 + 2.4)
    dxf_line(186.8, 72.6, 189.8, 68.6);
    dxf_tapered_line(186.8, 72.6, 188, 71, 0, 0.5);
    dxf_tapered_line(183.2, 77.4, 182, 79, 0, 0.5);
    dxf_line(183.2, 77.4, 175.4, 87.8);  // 0.6 x 13 across, 0.8 x 13 up
    dxf_line(175.4, 87.8, 165.4, 87.8);
    dxf_text(165.4, 88.8, 2.5, 0, "%%c33");
    sym_leader_straight_bubble_left(washer_no, 175, 70, 160, 62);
    if (scale_label) {
        dxf_wide_line(174, 25, 195, 25, 0.3);
        dxf_text(175, 27, 4, 0, "比例 1:5");
    }
    // threaded end from the top of the upper nut, 170 + 1 + 8
    dxf_line(97, 179, 97, 189);
    dxf_line(103, 179, 103, 189);
    dxf_line_dashed(98, 179, 98, 189);
    dxf_line_dashed(102, 179, 102, 189);
    dxf_line(97, 189, 103, 189);
    dxf_line(98, 190, 102, 190);
    dxf_line(102, 190, 103, 189);
    dxf_line(98, 190, 97, 189);
    dim_vertical_ext_left_prefixed("丝扣长", 100, 123, 170, 123, 190);
    sym_leader_straight_bubble_left(bolt_no, 97, 187, 82, 197);
    sym_leader_straight_bubble_left(nut_no, 95, 177, 82, 182);
    sym_leader_straight_bubble_left(washer_no, 90, 170.5, 82, 172.5);
}

TEST_F(BoltDetail, ElevationEveryEntity) {
    EXPECT_EQ(capture([] { view_bolt_elevation(100, 150, 5); }),
              capture([] { elevation(7, 8, 9, false); }));
    // the A2 sheet adds the scale label; the anchor-bolt sheet numbers 1, 2, 3
    g_control_settings.sheet_size = 2;
    g_foundation.drawing_kind = DRAWING_KIND_ANCHOR_BOLT;
    EXPECT_EQ(capture([] { view_bolt_elevation(100, 150, 5); }),
              capture([] { elevation(1, 2, 3, true); }));
}

// Shank, break marks and bolt diameter, common to every form: ya 120, yb
// 115, drawn end 65, top 190.
void shank() {
    dxf_line_center(100, 193, 100, 65);
    dxf_wide_line(97, 150, 72, 150, 1.0);
    dxf_wide_line(103, 150, 128, 150, 1.0);
    for (int i = 0; i < 5; i++) view_concrete_hatch_cluster(92.5 - 4 * i, 150);
    for (int i = 0; i < 5; i++) view_concrete_hatch_cluster(108.5 + 4 * i, 150);
    dxf_line(97, 150, 97, 120);
    dxf_line(103, 150, 103, 120);
    dxf_line(97, 115, 97, 65);
    dxf_line(103, 115, 103, 65);
    for (double h : {120.0, 115.0}) {
        dxf_line(94, h, 99, h);
        dxf_line(99, h, 100, h + 2);
        dxf_line(100, h + 2, 100, h - 2);
        dxf_line(100, h - 2, 101, h);
        dxf_line(101, h, 106, h);
    }
    dxf_line(97, 130, 87, 130);
    dxf_tapered_line(97, 130, 95, 130, 0, 0.5);
    dxf_line(103, 130, 113, 130);
    dxf_tapered_line(103, 130, 105, 130, 0, 0.5);
    dxf_text(106, 131, 2.5, 0, "%%c30");
}

TEST_F(BoltDetail, HookEveryEntity) {
    // bend radius 30/3 = 10, hook height 5 x 6 = 30
    std::string expected = capture([] {
        shank();
        dxf_line_dashed(103, 65, 103, 25);
        dxf_line_dashed(103, 25, 97, 25);
        // up to where the outer bend face (radius 13 about (90, 65)) meets
        // x = 97: 65 - sqrt(13^2 - 7^2) = 65 - 2 sqrt(30)
        dxf_line_dashed(97, 25, 97, 65 - 2 * std::sqrt(30.0));
        dxf_line_center(80, 65, 80, 88);
        dxf_line(77, 65, 77, 85);
        dxf_line(83, 65, 83, 85);
        dxf_line(77, 85, 83, 85);
        dxf_arc(1, 90, 65, 10, 180, 0);
        dxf_arc(0, 90, 65, 13, 180, 0);
        dxf_arc(0, 90, 65, 7, 180, 0);
        dxf_line(90, 65, 82.93, 57.93);
        dxf_tapered_line(82.93, 57.93, 82.93 + 0.707 * 1.5, 57.93 + 0.707 * 1.5, 0, 0.5);
        dxf_text(90 - 0.707 * 4 - 1, 65 - 0.707 * 4, 2.5, 45, "R52");  // 1.75 x 30
        // 6.25 x 30 = 187.5, 1200 - 200 - 187.5 = 812.5
        dim_vertical_ext_right_chain3(187.5, 812.5, 200, 64, 25, 64, 190, 52, 150);
        dim_vertical_ext_right(1200, 54, 25, 54, 190);
    });
    EXPECT_EQ(capture([] { view_bolt_anchorage(100, 150, 5); }), expected);
    // 36 is not large
    g_anchor_bolt.bolt_dia = 36;
    EXPECT_EQ(count(capture([] { view_bolt_anchorage(100, 150, 5); }), "\nB\n"), 0u);
}

TEST_F(BoltDetail, AnchorBarsOfALargeBolt) {
    // bars 30 (drawn 6, bend radius 10), legs 100 and 50 (20 and 10):
    // q = 6, yp = 85, yq = 95
    g_control_settings.large_bolt_detail = 1;
    g_foundation.drawing_kind = DRAWING_KIND_ANCHOR_BOLT;
    std::string got = capture([] { view_bolt_anchorage(100, 150, 5); });
    EXPECT_EQ(got.find(capture(shank)), 0u);
    // left bar: inner leg on 94, outer leg on 74, bend about (84, 65)
    EXPECT_TRUE(has(got, [] {
        dxf_line_center(94, 65, 94, 98);
        dxf_line(97, 95, 91, 95);
        dxf_line(91, 95, 91, 65);
        dxf_line_center(74, 65, 74, 88);
        dxf_line(77, 65, 77, 85);
        dxf_line(77, 85, 71, 85);
        dxf_line(71, 85, 71, 65);
        dxf_arc(1, 84, 65, 10, 180, 0);
        dxf_arc(0, 84, 65, 13, 180, 0);
        dxf_arc(0, 84, 65, 7, 180, 0);
    }));
    // middle bar seen end-on, welds along the bolt, bolt end between bars
    EXPECT_TRUE(has(got, [] {
        dxf_arc(0, 100, 55, 3, 180, 0);
        dxf_arc(2, 100, 55, 3, 360, 180);
        dxf_line(97, 65, 97, 65);
        dxf_line(98.5, 65, 101.5, 65);
        dxf_line(103, 65, 103, 65);
    }));
    // bar diameter and leg chain at the right outer leg (126, 85 - 20/3)
    EXPECT_TRUE(has(got, [] {
        dxf_text(116, 85 - 20.0 / 3 + 1, 2.5, 0, "%%c30");
        dim_vertical_ext_left_chain2(100, 50, 142, 65, 85, 95);
    }));
    // lengths: xd = 100 - 3 - 6 - 20 - 13 = 58
    EXPECT_TRUE(has(got, [] {
        dim_vertical_ext_right_chain2(1000, 200, 58, 65, 150, 190);
        dim_vertical_ext_right(1200, 48, 65, 48, 190);
    }));
    // section B-B about (185, 185): bolt hatched with 7 chords, balloons of
    // the anchor-bolt sheet 1 and 4
    EXPECT_TRUE(has(got, [] { dxf_circle(185, 185, 3); }));
    EXPECT_TRUE(has(got, [] {
        sym_leader_straight_bubble_right(1, 185 + 0.707 * 3, 185 - 0.707 * 3,
                                         185 + 0.707 * 3 + 15, 185 - 0.707 * 3);
        sym_leader_straight_bubble_left(4, 182, 169, 167, 169);
    }));
    EXPECT_EQ(count(got, "\nB\n"), 4u);
    // d 37 takes the bars without the setting
    g_control_settings.large_bolt_detail = 0;
    g_anchor_bolt.bolt_dia = 37;
    EXPECT_EQ(count(capture([] { view_bolt_anchorage(100, 150, 5); }), "\nB\n"), 4u);
}

TEST_F(BoltDetail, WeldedNutOfARockAnchor) {
    g_foundation.drawing_kind = DRAWING_KIND_ROCK_ANCHOR;
    g_foundation.anchor_hole_depth = 1500;
    g_foundation.bottom_cover = 50;
    g_type_settings.cap_rise = 100;
    std::string expected = capture([] {
        shank();
        nut(100, 68);
        dxf_line(97, 65, 103, 65);
        sym_leader_straight_bubble_left(8, 91, 69, 80, 79);
        dim_vertical_ext_left_text_above(30, 120, 65, 120, 68);
        dim_vertical_ext_right(1550, 55, 65, 55, 150);  // 1500 - 50 + 100
        dim_vertical_ext_right(200, 55, 150, 55, 190);
        dim_vertical_ext_right(1750, 48, 65, 48, 190);
        view_weld_quarter_ul(97, 72, 1.0);
        view_weld_quarter_ur(103, 72, 1.0);
        view_weld_quarter_ll(97, 68, 1.0);
        view_weld_quarter_lr(103, 68, 1.0);
        sym_leader_text_from_bend("两面贴角焊", 103, 67, 113, 57, 129, 57);
    });
    EXPECT_EQ(capture([] { view_bolt_anchorage(100, 150, 5); }), expected);
    // the separate details move to (65, -35): the nut side view at (100, -39)
    EXPECT_TRUE(has(capture([] { view_bolt_elevation(100, 150, 5); }), [] { nut(100, -39); }));
    // a large bolt of a rock anchor still gets the nut: no bars, no hook
    g_anchor_bolt.bolt_dia = 48;
    std::string large = capture([] { view_bolt_anchorage(100, 150, 5); });
    EXPECT_EQ(count(large, "\nB\n"), 0u);
    EXPECT_EQ(count(large, "R84"), 0u);
}

TEST_F(BoltDetail, ConcreteMark) {
    EXPECT_EQ(capture([] { view_concrete_hatch_cluster(10, 20); }), capture([] {
                  dxf_line(10, 20, 7, 14);
                  sym_aggregate_triangle(11, 18.2);
                  sym_aggregate_triangle(9, 17);
                  sym_aggregate_triangle(10, 15.2);
                  dxf_circle(10.5, 17.9, 0.15);
                  dxf_circle(10.9, 16.4, 0.15);
                  dxf_circle(10.3, 17, 0.15);
                  dxf_circle(9, 14.6, 0.15);
                  dxf_circle(8.5, 15.8, 0.15);
                  dxf_circle(8, 15.2, 0.15);
              }));
}

TEST_F(BoltDetail, ChordHelpers) {
    // horizontal line y = 3 on the circle of radius 5: x = +-4
    view_arc_point(5, 0, 3);
    EXPECT_DOUBLE_EQ(g_view_chord.x1, 4);
    EXPECT_DOUBLE_EQ(g_view_chord.x2, -4);
    EXPECT_DOUBLE_EQ(g_view_chord.y1, 3);
    // vertical line x = 3
    view_arc_point(5, 90, 3);
    EXPECT_DOUBLE_EQ(g_view_chord.x1, 3);
    EXPECT_DOUBLE_EQ(g_view_chord.y1, 4);
    EXPECT_DOUBLE_EQ(g_view_chord.y2, -4);
    // t^2 - t - 6 = 0: roots 3 and -2; no real root keeps them
    view_solve_quadratic(1, -1, -6);
    EXPECT_DOUBLE_EQ(g_view_chord.x1, 3);
    EXPECT_DOUBLE_EQ(g_view_chord.x2, -2);
    view_solve_quadratic(1, 0, 1);
    EXPECT_DOUBLE_EQ(g_view_chord.x1, 3);
    // 45 degrees through (sqrt 2, 0) on the circle of radius 2:
    // x^2 - sqrt2 x - 1 = 0, x = (sqrt2 +- sqrt6)/2, y = x - sqrt2
    view_arc_point(2, 45, std::sqrt(2.0));
    EXPECT_NEAR(g_view_chord.x1, (std::sqrt(2.0) + std::sqrt(6.0)) / 2, 1e-9);
    EXPECT_NEAR(g_view_chord.y2, (-std::sqrt(2.0) - std::sqrt(6.0)) / 2, 1e-9);

    // hatching at angle 0, R 4, n 2: chords at 0, +2, -2
    EXPECT_EQ(capture([] { view_line_to_arc(10, 10, 4, 0, 2); }), capture([] {
                  dxf_line(14, 10, 6, 10);
                  dxf_line(10 + std::sqrt(12.0), 12, 10 - std::sqrt(12.0), 12);
                  dxf_line(10 + std::sqrt(12.0), 8, 10 - std::sqrt(12.0), 8);
              }));
    EXPECT_EQ(count(capture([] { view_line_to_arc(0, 0, 3, 45, 4); }), "LINE"), 7u);
    EXPECT_EQ(count(capture([] { view_line_to_arc(0, 0, 3, 135, 2); }), "LINE"), 3u);
    EXPECT_EQ(capture([] { view_line_to_arc(0, 0, 3, 45, 0); }), "");
}

TEST_F(BoltDetail, BoltMissingFromTheTableIsRefused) {
    // a 42 mm bolt whose row the table lacks: nut and washer sizes zero
    AnchorBoltData b;
    b = AnchorBoltData();
    b.bolt_dia = 42;
    g_anchor_bolt = b;
    EXPECT_EXIT(capture([] { view_bolt_detail(100, 150, 5); }), testing::ExitedWithCode(1),
                box("地脚螺栓直径42的螺母或垫板尺寸有误(螺栓表中没有该直径?)，不能画地脚螺栓详图!"));
    g_anchor_bolt = AnchorBoltData();
    EXPECT_EXIT(capture([] { view_bolt_nut_side(0, 0, 5); }), testing::ExitedWithCode(1),
                box("地脚螺栓直径0的螺母或垫板尺寸有误(螺栓表中没有该直径?)，不能画地脚螺栓详图!"));
}

TEST_F(BoltDetail, EveryFormPassesTheIndependentAudit) {
    std::string root = h_make_root(false);
    ASSERT_FALSE(root.empty());
    std::string path = root + "/bolt.dxf";
    g_dxf.color_layer0 = 7;
    g_dxf.color_layer2 = 3;
    g_dxf.color_layer1 = 1;
    g_control_settings.sheet_size = 2;
    dxf_open_path(path);
    dxf_write_header(0, 0, 900, 400);
    dxf_write_tables();
    dxf_begin_entities();
    view_bolt_detail(100, 250, 5);  // hook
    g_control_settings.large_bolt_detail = 1;
    view_bolt_detail(400, 250, 5);  // anchor bars
    g_foundation.drawing_kind = DRAWING_KIND_ROCK_ANCHOR;
    g_foundation.anchor_hole_depth = 1500;
    view_bolt_detail(700, 250, 11);  // welded nut
    dxf_end_section();
    dxf_close();
    DxfAuditOptions opt;
    opt.texts = {"%%c30", "%%c33", "R52", "B", "50.0", h_utf8("两面贴角焊"),
                 h_utf8("丝扣长100"), h_utf8("比例 1:5"), h_utf8("比例 1:11")};
    DxfAudit a = dxf_audit(path, opt);
    EXPECT_TRUE(a.passed) << a.output;
    g_dxf = DxfOutput();
    h_cleanup(root);
}

}  // namespace
