// Column top: the exact entities of the inserted angle leaving a leaning
// column, of an upright one, of the two anchor bolts in the cap with a
// horizontal top and with a top square to the leaning axis, the cap
// height texts of M52 and M53 bolts, the angle grade texts, the refusals
// and an ezdxf audit.
//
// Column at 1:20: base 400 thick (T = 20), column 1600 high (Hs = 80),
// 600 wide (W = 30), base 2000 wide (B = 100), top offset 1500 mm
// (off = 75).  H = 100, so the axis leans with t = 0.75, sin 0.6,
// cos 0.8 (75 / 125, 100 / 125).  The column top lies at (175, 180) for a
// reference point (100, 100).  Bolts: V = 100/20 = 5, K = 50, Hc = 12.5;
// the bolts stand W/5 = 6 either side of the axis.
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
#include "drawing/views/column_top.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/drawing_fixture.h"
#include "tests/support/dxf_check.h"
#include "tests/support/harness.h"

namespace {

void reset_all() { front_reset_run(); }

void leaning_column() {
    reset_all();
    g_scaled.base_thickness = 20;
    g_scaled.column_height = 80;
    g_scaled.column_width = 30;
    g_scaled.base_width = 100;
    g_rebar.column_top_offset[0] = 1500;
    g_inserted_angle.angle_grade = 3452;
    g_inserted_angle.leg_width = 100;
    g_inserted_angle.thickness = 10;
    g_inserted_angle.extension = 300.7;   // printed whole: 300
    g_anchor_bolt.bolt_count = 4;
    g_anchor_bolt.bolt_dia = 52;
    g_anchor_bolt.bolt_spacing = 300;
    g_type_settings.column_top_option = 1;
    g_bom_refs.inserted_angle = 7;
    g_bom_refs.anchor_bolts = 8;
}

const double k = 10.608203677510609;

class ViewColumnTop : public testing::Test {
protected:
    void SetUp() override { leaning_column(); }
    void TearDown() override { reset_all(); }
};

TEST_F(ViewColumnTop, InsertedAngleOfALeaningColumnEveryEntity) {
    std::string out = capture([] { view_column_top_detail(100, 100, 20); });
    EXPECT_EQ(out, capture([] {
        dxf_line_dashed(173, 180, 179, 188);          // 10 along (0.6, 0.8)
        dxf_line(172, 180, 178, 188);                 // Q1
        dxf_line(178, 188, 182, 185);                 // Q2 = Q1 + 5 (0.8, -0.6)
        dxf_line(182, 185, 104.25, 83);               // x + 3t + 2, y - T + 3
        // (H + 10 + 3) t + 1 = 85.75; y + Hs + 13 = 193
        sym_leader_bubble_right(7, 185.75, 193, 191.75, 203, 155, 203);
        text_prefixed_pair_right("Q345L", 100, "X", 10, 155, 204, 0);
        dxf_text(170, 183, 3, 80, "+300");
    }));
}

TEST_F(ViewColumnTop, UprightAngleAndGradeTexts) {
    g_rebar.column_top_offset[0] = 0;
    g_inserted_angle.angle_grade = 2351;
    std::string out = capture([] { view_column_top_detail(100, 100, 20); });
    EXPECT_EQ(out, capture([] {
        dxf_line_dashed(98, 180, 98, 190);
        dxf_line(97, 180, 97, 190);
        dxf_line(97, 190, 102, 190);
        dxf_line(102, 190, 102, 83);
        sym_leader_bubble_right(7, 101, 193, 107, 203, 155, 203);
        text_prefixed_pair_right("Q235L", 100, "X", 10, 155, 204, 0);
        dxf_text(95, 183, 3, 80, "+300");
    }));
    struct Case { int code; const char* text; } cases[] = {
        {2353, "Q235L"}, {3451, "Q345L"}, {3453, "Q345L"}, {3901, "Q390L"}, {0, "Q390L"}};
    for (const Case& c : cases) {
        g_inserted_angle.angle_grade = c.code;
        EXPECT_TRUE(has(capture([] { view_column_top_detail(100, 100, 20); }),
                        std::string("  1\n") + c.text + "100X10\n"))
            << c.code;
    }
}

void horizontal_top_bolts(double cap_value) {
    dxf_line(168, 184, 170, 184);
    dxf_line(168, 182, 170, 182);
    dxf_line(180, 184, 182, 184);
    dxf_line(180, 182, 182, 182);
    dxf_wide_line(169, 180, 169, 185, 1.2);
    dxf_wide_line(181, 185, 181, 179, 1.2);
    dxf_wide_line(181, 179.3, 151, 139.3, 1.2);   // 50 down (-0.6, -0.8)
    dxf_half_arc_ccw(151, 139.3, 153.4, 137.5, 1.2, 1.2);
    dxf_wide_line(153.4, 137.5, 156.4, 141.5, 1.2);
    dxf_line_dashed(167, 180, 167, 192.5);
    dxf_line_dashed(167, 192.5, 183, 192.5);
    dxf_line_dashed(183, 192.5, 183, 180);
    dim_vertical_ext_right(cap_value, 147, 180, 147, 192.5);   // xt - W/2 - 13
    dim_horizontal_ext_down(500, 167, 205.5, 183, 205.5);       // 300 + 200
    dxf_line(167, 192.5, 167 - k, 192.5 + k);
    dxf_line(167 - k, 192.5 + k, 147 - k, 192.5 + k);
    dxf_text(147 - k, 194.5 + k, 3, 0, "C10 混凝土保护帽");
    // xt + W/4 + 40 = 222.5
    sym_leader_bubble_right(8, 181, 185, 186, 200, 222.5, 200);
}

TEST_F(ViewColumnTop, BoltsWithAHorizontalTopEveryEntity) {
    g_foundation.inclined_bolted = 1;
    std::string out = capture([] { view_column_top_detail(100, 100, 20); });
    EXPECT_EQ(out, capture([] {
        horizontal_top_bolts(200);
        text_pair_centered(4, "M", 52, 212.5, 201, 0);
    }));
    g_anchor_bolt.bolt_dia = 53;   // the cap is drawn as high; only its text changes
    out = capture([] { view_column_top_detail(100, 100, 20); });
    EXPECT_EQ(out, capture([] {
        horizontal_top_bolts(250);
        text_pair_centered(4, "M", 53, 212.5, 201, 0);
    }));
}

TEST_F(ViewColumnTop, BoltsWithATopSquareToTheAxisEveryEntity) {
    g_foundation.inclined_bolted = 1;
    g_type_settings.column_top_option = 0;
    // feet 0.3W and 0.7W along the top face: 180 - 5.4, 180 - 12.6
    std::string out = capture([] { view_column_top_detail(100, 100, 20); });
    EXPECT_EQ(out, capture([] {
        dxf_wide_line(169, 174.6, 172, 179.6, 1.2);
        dxf_wide_line(184, 172.4, 181, 167.4, 1.2);
        dxf_wide_line(181, 167.7, 151, 127.7, 1.2);
        dxf_half_arc_ccw(151, 127.7, 153.4, 125.9, 1.2, 1.2);
        dxf_wide_line(153.4, 125.9, 156.4, 129.9, 1.2);
        // nuts 4 and 2 up the bolt, 2 long along (0.8, -0.6)
        dxf_line(170.6, 179.2, 172.2, 178.0);
        dxf_line(169.4, 177.2, 171.0, 176.0);
        dxf_line(182.6, 172.0, 184.2, 170.8);
        dxf_line(181.4, 170.0, 183.0, 168.8);
        dxf_line_dashed(167, 175.8, 174.5, 188.3);
        dxf_line_dashed(174.5, 188.3, 187.8, 178.7);
        dxf_line_dashed(187.8, 178.7, 180.3, 166.2);
        dim_inclined_along_left(160.6, 180, 3, 12.5, 200, 0.75);
        dim_inclined_across_near(188.3, 215.5, 16, 3, 500, 0.75);
        dxf_line(174.5, 188.3, 174.5 - k, 188.3 + k);
        dxf_line(174.5 - k, 188.3 + k, 154.5 - k, 188.3 + k);
        dxf_text(154.5 - k, 190.3 + k, 3, 0, "C10 混凝土保护帽");
        // top 185 - 13.8 = 171.2
        sym_leader_bubble_right(8, 181, 171.2, 186, 186.2, 222.5, 186.2);
        text_pair_centered(4, "M", 52, 212.5, 187.2, 0);
    }));
}

TEST_F(ViewColumnTop, NoScaleOrNoColumnHeightRefused) {
    EXPECT_EXIT(capture([] { view_column_top_detail(100, 100, 0); }), testing::ExitedWithCode(1),
                box("主柱柱顶详图的绘图比例必须大于0!"));
    g_scaled.base_thickness = 0;
    g_scaled.column_height = 0;
    EXPECT_EXIT(capture([] { view_column_top_detail(100, 100, 20); }), testing::ExitedWithCode(1),
                box("主柱高度与底板厚度之和为0，不能绘制柱顶详图!"));
}

class ViewColumnTopDrawing : public DrawingFixture {
protected:
    void SetUp() override {
        leaning_column();
        open_drawing_job("C1");
    }
};

TEST_F(ViewColumnTopDrawing, EveryFormPassesTheIndependentAudit) {
    dxf_open();
    dxf_write_header(0, 0, 594, 420);
    dxf_write_tables();
    dxf_begin_entities();
    view_column_top_detail(100, 100, 20);
    g_foundation.inclined_bolted = 1;
    view_column_top_detail(250, 100, 20);
    g_type_settings.column_top_option = 0;
    view_column_top_detail(400, 100, 20);
    dxf_end_section();
    dxf_close();
    DxfAuditOptions opt;
    opt.texts = {"Q345L100X10", "+300", "4M52", h_utf8("C10 混凝土保护帽")};
    DxfAudit a = dxf_audit(h_host(root_, "D:\\jobs\\C1.dxf"), opt);
    EXPECT_TRUE(a.passed) << a.output;
}

}  // namespace
