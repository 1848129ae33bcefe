// Anchor bolts on a circle: the exact entities of the ring inside another
// view (mode 0) and of the layout view (mode 2) for four M30 bolts on a
// 440 mm circle at 1:20, the forms of the other modes, the angle texts by
// bolt count, a foundation without bolts, and an ezdxf audit.
//
// Mode 0 draws the circle at 440 / (1.1 x 20) = 20 (radius 10), the others
// at 440 / 20 = 22 (radius 11).  Bolt i lies at i x 90 degrees from the
// positive x axis.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "drawing/bom/bom.h"
#include "drawing/frame/annot.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "drawing/types/run.h"
#include "drawing/views/bolt_ring.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/drawing_fixture.h"
#include "tests/support/dxf_check.h"
#include "tests/support/harness.h"

namespace {

void reset_all() { front_reset_run(); }

void four_bolts() {
    reset_all();
    g_foundation.column_width = 800;
    g_foundation.column_width_y = 800;
    g_tower_heights.draw_param = 30;
    g_anchor_bolt.bolt_count = 4;
    g_anchor_bolt.bolt_dia = 30;
    g_anchor_bolt.bolt_spacing = 440;
    g_anchor_bolt.stirrup_count = 6;
    g_anchor_bolt.stirrup_dia = 8;
    g_anchor_bolt.stirrup_spacing = 100;
    g_bom_refs.anchor_bolts = 5;
    g_bom_refs.bolt_ring_br = 9;
    g_scaled.column_width_y = 40;   // set by the view the ring stands in
}

// 135 degrees on radius 10 around (100, 100).
const double x135 = 100 - 7.0710678118654755;
const double y135 = 100 + 7.0710678118654755;

// Balloons of the ring inside a view: leaders end at 100 + 40/2 + 15 = 135.
void inside_balloons() {
    sym_leader_bubble_above(5, 100, 110, 100, 135, 100, 135);   // from the second bolt
    text_pair_centered(4, "M", 30, 99, 131, 90);
    sym_leader_bubble_above(9, x135, y135, x135, 135, x135, 135);
    text_triple_right(6, "%%c", 8, "@", 100, x135 - 1, 131, 90);
}

class ViewBoltRing : public testing::Test {
protected:
    void SetUp() override { four_bolts(); }
    void TearDown() override { reset_all(); }
};

TEST_F(ViewBoltRing, RingInsideAViewEveryEntity) {
    std::string expected = capture([] {
        dxf_donut(110, 100, 0, 2);
        dxf_donut(100, 110, 0, 2);
        dxf_donut(90, 100, 0, 2);
        dxf_donut(100, 90, 0, 2);
        dxf_donut(100, 100, 21, 22);   // thick ring: bs + 1, bs + 2
        inside_balloons();
    });
    EXPECT_EQ(capture([] { view_bolt_layout_ring(100, 100, 20, 0); }), expected);
    EXPECT_DOUBLE_EQ(g_scaled.bolt_spacing, 20);
    EXPECT_DOUBLE_EQ(g_scaled.column_width_y, 40);   // not written in this form
}

TEST_F(ViewBoltRing, LayoutViewEveryEntity) {
    g_scaled.column_width_y = 0;
    std::string expected = capture([] {
        dxf_line_center(77, 100, 123, 100);   // 40/2 + 3 each side
        dxf_line_center(100, 77, 100, 123);
        sym_line_direction(100, 100, 30);
        text_view_title(100, 100, 43, 20, "地脚螺栓布置图");
        dxf_donut(111, 100, 0, 2);
        dxf_donut(100, 111, 0, 2);
        dxf_donut(89, 100, 0, 2);
        dxf_donut(100, 89, 0, 2);
        dxf_donut(100, 100, 22, 22.1);   // thin ring
        // 90 degrees at radius 11 + 20 = 31, angle 45: 31 x 0.7071068
        text_suffixed_number(90, "°", 121.92031021678297, 121.92031021678297, 0, 2);
        dim_arrowed(64, 111, 64, 89, 90);   // 100 - 11 - 25
        text_prefixed_number_rotated("Φ=", 440, 63, 96, 90, 3);
        dxf_line(100, 100, 131, 100);
        dxf_line(100, 100, 100, 131);
        dxf_arc(0, 100, 100, 27, 0, 90);   // radius 11 + 16
        sym_arrowhead(127, 100, 1, -45);
        sym_arrowhead(100, 127, 1, 135);
    });
    EXPECT_EQ(capture([] { view_bolt_layout_ring(100, 100, 20, 2); }), expected);
    EXPECT_DOUBLE_EQ(g_scaled.bolt_spacing, 22);
    EXPECT_DOUBLE_EQ(g_scaled.column_width, 40);
    EXPECT_DOUBLE_EQ(g_scaled.column_width_y, 40);
}

TEST_F(ViewBoltRing, HalfModeDrawsBothForms) {
    std::string out = capture([] { view_bolt_layout_ring(100, 100, 20, 0.5); });
    // the 1.1 reduction, the thick ring and the balloons of mode 0 ...
    EXPECT_TRUE(has(out, capture([] { dxf_donut(100, 100, 21, 22); })));
    EXPECT_TRUE(has(out, capture([] { inside_balloons(); })));
    EXPECT_FALSE(has(out, capture([] { dxf_donut(100, 100, 20, 20.1); })));
    // ... and the title and angle annotation of the layout (radius 10 + 20)
    EXPECT_TRUE(has(out, capture([] { text_view_title(100, 100, 43, 20, "地脚螺栓布置图"); })));
    EXPECT_TRUE(has(out, capture([] {
        text_suffixed_number(90, "°", 121.21320343559643, 121.21320343559643, 0, 2);
    })));
}

TEST_F(ViewBoltRing, NegativeModeSmallDotsOnly) {
    std::string expected = capture([] {
        dxf_donut(111, 100, 0, 1);
        dxf_donut(100, 111, 0, 1);
        dxf_donut(89, 100, 0, 1);
        dxf_donut(100, 89, 0, 1);
    });
    EXPECT_EQ(capture([] { view_bolt_layout_ring(100, 100, 20, -1); }), expected);
    // -0.5 truncates to 0: no 1.1 reduction (mode below 0), small dots,
    // but the thick ring and the balloons of a ring inside a view
    std::string out = capture([] { view_bolt_layout_ring(100, 100, 20, -0.5); });
    EXPECT_TRUE(has(out, capture([] { dxf_donut(111, 100, 0, 1); })));
    EXPECT_TRUE(has(out, capture([] { dxf_donut(100, 100, 23, 24); })));
    EXPECT_TRUE(has(out, capture([] { text_pair_centered(4, "M", 30, 99, 131, 90); })));
}

TEST_F(ViewBoltRing, AngleTextByBoltCount) {
    struct {
        double n;
        const char* text;
    } cases[] = {{16, "22.5°"}, {28, "12.86°"}, {32, "11.25°"}, {12, "30°"},
                 {7, "51°"},    {8, "45°"},     {6, "60°"}};
    for (const auto& c : cases) {
        g_anchor_bolt.bolt_count = c.n;
        std::string out = capture([] { view_bolt_layout_ring(100, 100, 20, 2); });
        EXPECT_TRUE(has(out, std::string("  1\n") + c.text + "\n")) << c.n;
        // the first bolt on the positive x axis whatever the count
        EXPECT_TRUE(has(out, capture([] { dxf_donut(111, 100, 0, 2); }))) << c.n;
    }
}

TEST_F(ViewBoltRing, WithoutBoltsNoDotsNoAngleNoBoltBalloon) {
    g_anchor_bolt.bolt_count = 0;
    std::string expected = capture([] {
        dxf_donut(100, 100, 21, 22);
        sym_leader_bubble_above(9, x135, y135, x135, 135, x135, 135);
        text_triple_right(6, "%%c", 8, "@", 100, x135 - 1, 131, 90);
    });
    EXPECT_EQ(capture([] { view_bolt_layout_ring(100, 100, 20, 0); }), expected);
    std::string layout = capture([] {
        dxf_line_center(77, 100, 123, 100);
        dxf_line_center(100, 77, 100, 123);
        sym_line_direction(100, 100, 30);
        text_view_title(100, 100, 43, 20, "地脚螺栓布置图");
        dxf_donut(100, 100, 22, 22.1);
        dim_arrowed(64, 111, 64, 89, 90);
        text_prefixed_number_rotated("Φ=", 440, 63, 96, 90, 3);
    });
    EXPECT_EQ(capture([] { view_bolt_layout_ring(100, 100, 20, 2); }), layout);
}

class ViewBoltRingDrawing : public DrawingFixture {
protected:
    void SetUp() override {
        four_bolts();
        open_drawing_job("B1");
    }
};

TEST_F(ViewBoltRingDrawing, EveryFormPassesTheIndependentAudit) {
    g_anchor_bolt.bolt_count = 16;
    dxf_open();
    dxf_write_header(0, 0, 420, 297);
    dxf_write_tables();
    dxf_begin_entities();
    view_bolt_layout_ring(100, 100, 20, 0);
    view_bolt_layout_ring(200, 100, 20, 2);
    view_bolt_layout_ring(300, 100, 20, 0.5);
    view_bolt_layout_ring(100, 200, 20, -1);
    dxf_end_section();
    dxf_close();
    DxfAuditOptions opt;
    opt.texts = {h_utf8("地脚螺栓布置图"), h_utf8("22.5°"), h_utf8("Φ=440"), "16M30",
                 "6%%c8@100", "5", "9"};
    DxfAudit a = dxf_audit(h_host(root_, "D:\\jobs\\B1.dxf"), opt);
    EXPECT_TRUE(a.passed) << a.output;
}

}  // namespace
