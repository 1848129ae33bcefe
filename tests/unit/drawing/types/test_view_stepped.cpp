// Views of the stepped program: the exact entities of the step outline and
// of the plan outline on a small hand-made foundation, the drawn sizes the
// drivers store, the order of their parts, the title forms, the bolt
// patterns, the refused descriptions and one drawing audited by an
// independent reader.
//
// Expected entities are written as the writer calls the view must make,
// every coordinate worked out by hand from the view's geometry; the shared
// views the drivers call (column elevation, cap, dimension chains) are
// tested with those views, here only their place in the sequence.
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
#include "drawing/types/stepped_views.h"
#include "drawing/views/column_elevation.h"
#include "drawing/views/pedestal.h"
#include "drawing/views/step_dims.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/drawing_fixture.h"
#include "tests/support/dxf_check.h"
#include "tests/support/harness.h"

namespace {

bool contains(const std::string& hay, const std::function<void()>& write) {
    return hay.find(capture(write)) != std::string::npos;
}

void reset_all() { front_reset_run(); }

// Column 600 x 600, 1800 high with 200 exposed, on two steps of 300 and
// 200 wide, 400 and 300 high: base 600 + 2 x 500 = 1600 wide, 700 thick.
// At 1:20: w 30, b 15 and 10, t 20 and 15, Bw 80, T 35.  Four bolts
// M30 on a 300 (across 240) square; lean layer drawn 3 thick, 3 wide.
void stepped_foundation() {
    reset_all();
    FoundationGeometry& f = g_foundation;
    f.drawing_kind = DRAWING_KIND_STEPPED;
    f.type_code = 1;
    f.load_kind = 1;
    f.column_width = f.column_width_y = 600;
    f.column_height = 1800;
    f.exposure = 200;
    f.step_count = 2;
    f.step_width[0] = f.step_width_y[0] = 300;
    f.step_width[1] = f.step_width_y[1] = 200;
    f.step_height[0] = 400;
    f.step_height[1] = 300;
    f.base_width = f.base_width_y = 1600;
    f.base_thickness = 700;
    f.cover = 50;
    f.bottom_cover = 100;
    f.column_bar_dia = 16;
    f.column_steel_kind = 335;
    f.column_bars_per_side = f.column_bars_per_side_y = 4;
    g_program_traits.bolted_column = 1;
    g_program_traits.split_main_bars = 1;
    g_program_traits.slab_family = 1;
    g_type_settings.has_lean_layer = 1;
    g_type_settings.has_anchor_bolts = 1;
    g_set_cad_settings.lean_margin = 100;
    g_set_cad_settings.lean_thickness = 100;
    g_set_cad_settings.lean_margin_drawn = 3;
    g_set_cad_settings.lean_thickness_drawn = 3;
    g_anchor_bolt.bolt_count = 4;
    g_anchor_bolt.bolt_dia = 30;
    g_anchor_bolt.bolt_grade = 35;
    g_anchor_bolt.bolt_spacing = 300;
    g_anchor_bolt.bolt_spacing_copy = 240;
    g_rebar.anchorage_length = 400;   // 700 - 50 = 650 >= 400: no warning
    g_rebar.stirrup_dia = 8;
    g_rebar.stirrup_pitch = 200;
    g_rebar.stirrup_spaces = 8;
    g_bom_flags.anchor_bolts = 1;
    g_bom_refs.anchor_bolts = 1;
    g_bom_refs.main_bars = 4;
    g_bom_refs.side_bars = 5;
    g_bom_refs.stirrups = 6;
    g_scaled = ScaledSizes();
}

// The drawn sizes the drivers store at 1:20.
void store_drawn_sizes() {
    ScaledSizes& z = g_scaled;
    z.column_width = z.column_width_y = 30;
    z.step_width[0] = z.step_width_y[0] = 15;
    z.step_width[1] = z.step_width_y[1] = 10;
    z.step_height[0] = 20;
    z.step_height[1] = 15;
    z.base_width = z.base_width_y = 80;
    z.base_thickness = 35;
    z.bolt_spacing = 15;
    z.bolt_spacing_y = 12;
}

class ViewStepped : public testing::Test {
protected:
    void SetUp() override { stepped_foundation(); }
    void TearDown() override { reset_all(); }
};

// Outline at (100, 200): foundation bottom 165.  The hatch is sized by the
// lowest step, hb = 15, from the corner (60, 165).
TEST_F(ViewStepped, OutlineEveryEntity) {
    store_drawn_sizes();
    std::string expected = capture([] {
        // step 1: u = 15, z = 200
        dxf_wide_line(70, 180, 70, 200, 0.3);
        dxf_wide_line(70, 200, 100, 200, 0.3);
        dxf_wide_line(115, 200, 130, 200, 0.3);
        dxf_wide_line(130, 200, 130, 180, 0.3);
        // step 2: u = 30, z = 180
        dxf_wide_line(60, 165, 60, 180, 0.3);
        dxf_wide_line(60, 180, 100, 180, 0.3);
        dxf_wide_line(130, 180, 140, 180, 0.3);
        dxf_wide_line(140, 180, 140, 165, 0.3);
        // bottom line from the right end of the last step
        dxf_wide_line(140, 165, 60, 165, 0.3);
        // lean layer 80 + 6 wide, 3 high, centred 1.5 below the bottom
        sym_rectangle(100, 163.5, 86, 3);
        // break line through (1.2, 1.0) .. (2.0, 0) x 15
        dxf_line(78, 180, 81.75, 176.25);
        dxf_line(81.75, 176.25, 84, 172.5);
        dxf_line(84, 172.5, 88.5, 168.75);
        dxf_line(88.5, 168.75, 90, 165);
        sym_aggregate_triangle(63.75, 169.5);
        sym_aggregate_triangle(69, 177);
        sym_aggregate_triangle(73.5, 171);
        sym_aggregate_triangle(81, 168);
        dxf_circle(62.25, 169.5, 0.15);
        dxf_circle(63.75, 172.5, 0.15);
        dxf_circle(66, 177.75, 0.15);
        dxf_circle(70.5, 168, 0.15);
        dxf_circle(69.75, 171.75, 0.15);
        dxf_circle(76.5, 176.25, 0.15);
        dxf_circle(79.5, 172.5, 0.15);
        dxf_circle(84, 167.25, 0.15);
        // bottom cover at 100 + 40 + 13 + 3/2
        dim_line_ext_left(154.5, 165, 154.5, 168);
        text_number_left(100, 90, 153.5, 171);
        dxf_text_width(153.5, 176, 3, 90, "保护层", 0.8);
    });
    EXPECT_EQ(capture([] { view_stepped_outline(100, 200); }), expected);
}

TEST_F(ViewStepped, OutlineWithoutLeanLayerKeepsTheCoverBesideTheBase) {
    store_drawn_sizes();
    g_type_settings.has_lean_layer = 0;
    std::string out = capture([] { view_stepped_outline(100, 200); });
    EXPECT_FALSE(contains(out, [] { sym_rectangle(100, 163.5, 86, 3); }));
    EXPECT_TRUE(contains(out, [] {
        dim_line_ext_left(153, 165, 153, 168);
        text_number_left(100, 90, 152, 171);
        dxf_text_width(152, 176, 3, 90, "保护层", 0.8);
    }));
}

TEST_F(ViewStepped, RebarStoresTheDrawnSizes) {
    capture([] { view_stepped_rebar(100, 200, 20); });
    const ScaledSizes& z = g_scaled;
    EXPECT_DOUBLE_EQ(z.column_width, 30);
    EXPECT_DOUBLE_EQ(z.column_width_y, 30);
    EXPECT_DOUBLE_EQ(z.bolt_spacing, 15);
    EXPECT_DOUBLE_EQ(z.bolt_spacing_y, 12);
    EXPECT_DOUBLE_EQ(z.step_width[0], 15);
    EXPECT_DOUBLE_EQ(z.step_width[1], 10);
    EXPECT_DOUBLE_EQ(z.step_width_y[1], 10);
    EXPECT_DOUBLE_EQ(z.step_height[0], 20);
    EXPECT_DOUBLE_EQ(z.step_height[1], 15);
    EXPECT_DOUBLE_EQ(z.base_width, 80);
    EXPECT_DOUBLE_EQ(z.base_width_y, 80);
    EXPECT_DOUBLE_EQ(z.base_thickness, 35);
    EXPECT_DOUBLE_EQ(z.column_height, 90);
    EXPECT_DOUBLE_EQ(z.exposure, 10);
}

// The column, outline, cap and chains all read the sizes stored first:
// the captured sequence of each with those sizes in place.
TEST_F(ViewStepped, RebarDrawsItsPartsInOrder) {
    std::string out = capture([] { view_stepped_rebar(100, 200, 20); });
    std::string expected = capture([] {
        view_column_elevation_rebar(100, 200, 20);
        view_stepped_outline(100, 200);
        view_cap_elevation(100, 200, 20);
        view_dim_step_plan_below(100, 200, 35);
        view_dim_step_elevation(100, 200, 20);
        text_view_title(100, 200, 81, 20, "配 筋 图");
    });
    EXPECT_EQ(out, expected);
}

TEST_F(ViewStepped, RebarWithoutBoltItemsHasNoCap) {
    g_bom_flags.anchor_bolts = 0;
    std::string out = capture([] { view_stepped_rebar(100, 200, 20); });
    std::string expected = capture([] {
        view_column_elevation_rebar(100, 200, 20);
        view_stepped_outline(100, 200);
        view_dim_step_plan_below(100, 200, 35);
        view_dim_step_elevation(100, 200, 20);
        text_view_title(100, 200, 81, 20, "配 筋 图");
    });
    EXPECT_EQ(out, expected);
}

TEST_F(ViewStepped, RebarOnTheSmallSheetWritesTheScaleApart) {
    g_control_settings.sheet_size = 3;
    std::string out = capture([] { view_stepped_rebar(100, 200, 20); });
    // scale 30 right of the axis, 200 - 35 - 43 = 122
    std::string tail = capture([] {
        text_view_title(100, 200, 81, 0, "配 筋 图");
        text_scale_ratio(130, 122, 20);
    });
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
}

// Plan at (100, 300): dots of 30/20 = 1.5 on the 15 x 12 bolt square.
TEST_F(ViewStepped, PlanOutlineEveryEntity) {
    store_drawn_sizes();
    std::string expected = capture([] {
        dxf_line_center(54, 300, 146, 300);
        dxf_line_center(100, 346, 100, 254);
        sym_rectangle(100, 300, 30, 30);
        sym_dots_rect4(100, 300, 15, 12, 1.5);
        view_dim_column_top(100, 300);
        sym_rectangle(100, 300, 60, 60);
        sym_rectangle(100, 300, 80, 80);
        sym_rectangle(100, 300, 86, 86);
    });
    EXPECT_EQ(capture([] { view_stepped_plan_outline(100, 300, 20); }), expected);
}

// Bolt pattern by bolt count and the circle setting.
TEST_F(ViewStepped, PlanBoltPatterns) {
    struct Case {
        double count;
        long on_circle;
        int flag;
        std::function<void()> bolts;
    };
    const Case cases[] = {
        {4, 0, 1, [] { sym_dots_rect4(100, 300, 15, 12, 1.5); view_dim_column_top(100, 300); }},
        {8, 0, 1, [] { sym_dots_rect8(100, 300, 15, 12, 1.5); view_dim_column_top(100, 300); }},
        {8, 2, 1, [] { sym_dots_rect8(100, 300, 15, 12, 1.5); view_dim_column_top(100, 300); }},
        {4, 1, 1, [] { sym_dot_ring(100, 300, 4, 45, 15, 1.5); }},
        {8, 1, 1, [] { sym_dot_ring(100, 300, 8, 45, 15, 1.5); }},
        {6, 0, 1, [] { sym_dot_ring(100, 300, 6, 45, 15, 1.5); }},
        {4, 0, 0, [] {}},
    };
    for (const Case& c : cases) {
        store_drawn_sizes();
        g_anchor_bolt.bolt_count = c.count;
        g_control_settings.bolts_on_circle = c.on_circle;
        g_control_settings.bolt_start_angle = 45;
        g_bom_flags.anchor_bolts = c.flag;
        std::string expected = capture([&] {
            dxf_line_center(54, 300, 146, 300);
            dxf_line_center(100, 346, 100, 254);
            sym_rectangle(100, 300, 30, 30);
            c.bolts();
            sym_rectangle(100, 300, 60, 60);
            sym_rectangle(100, 300, 80, 80);
            sym_rectangle(100, 300, 86, 86);
        });
        EXPECT_EQ(capture([] { view_stepped_plan_outline(100, 300, 20); }), expected)
            << "bolts " << c.count << " on circle " << c.on_circle << " flag " << c.flag;
    }
}

TEST_F(ViewStepped, PlanStepsAtFullSize) {
    // 600 column, steps 300 and 200: rectangles 1200 and 1600 at 1:1
    g_type_settings.has_lean_layer = 0;
    g_bom_flags.anchor_bolts = 0;
    std::string out = capture([] { view_stepped_plan(0, 0, 1); });
    EXPECT_TRUE(contains(out, [] {
        sym_rectangle(0, 0, 600, 600);
        sym_rectangle(0, 0, 1200, 1200);
        sym_rectangle(0, 0, 1600, 1600);
    }));
}

TEST_F(ViewStepped, PlanDrawsItsPartsInOrder) {
    std::string out = capture([] { view_stepped_plan(100, 300, 20); });
    const ScaledSizes& z = g_scaled;
    EXPECT_DOUBLE_EQ(z.column_width, 30);
    EXPECT_DOUBLE_EQ(z.bolt_spacing_y, 12);
    EXPECT_DOUBLE_EQ(z.step_width[1], 10);
    EXPECT_DOUBLE_EQ(z.base_width_y, 80);
    EXPECT_DOUBLE_EQ(z.base_thickness, 35);
    EXPECT_DOUBLE_EQ(z.step_height[0], 0);   // no heights in the plan
    EXPECT_DOUBLE_EQ(z.column_height, 0);
    std::string expected = capture([] {
        view_stepped_plan_outline(100, 300, 20);
        view_dim_step_plan_below(100, 300, 40);
        view_dim_step_plan_left(100, 300, 40);
        text_view_title(100, 300, 86, 20, "平 面 图");
    });
    EXPECT_EQ(out, expected);
}

TEST_F(ViewStepped, PlanOnTheSmallSheetHasNoLowerChain) {
    g_control_settings.sheet_size = 3;
    std::string out = capture([] { view_stepped_plan(100, 300, 20); });
    // title 40 + 23 below the centre, scale at (130, 300 - 40 - 20)
    std::string expected = capture([] {
        view_stepped_plan_outline(100, 300, 20);
        view_dim_step_plan_left(100, 300, 40);
        text_view_title(100, 300, 63, 0, "平 面 图");
        text_scale_ratio(130, 240, 20);
    });
    EXPECT_EQ(out, expected);
}

// Descriptions the views cannot draw end with a message and exit code 1,
// before any shared view is reached.
TEST_F(ViewStepped, UndrawableDescriptionsAreRefused) {
    const double counts[] = {0, -1, 11, NAN};
    for (double n : counts) {
        g_foundation.step_count = n;
        EXPECT_EXIT(capture([] { view_stepped_rebar(100, 200, 20); }),
                    testing::ExitedWithCode(1), h_utf8("info\n.*台阶.*不能绘制配筋图!")) << n;
        EXPECT_EXIT(capture([] { view_stepped_plan(100, 300, 20); }),
                    testing::ExitedWithCode(1), h_utf8("info\n.*台阶.*不能绘制平面图!")) << n;
        EXPECT_EXIT(capture([] { view_stepped_outline(100, 200); }),
                    testing::ExitedWithCode(1), h_utf8("不能绘制配筋图!")) << n;
    }
    g_foundation.step_count = 2;
    EXPECT_EXIT(capture([] { view_stepped_rebar(100, 200, 0); }), testing::ExitedWithCode(1),
                h_utf8("info\n配筋图的绘图比例必须大于0!"));
    EXPECT_EXIT(capture([] { view_stepped_plan(100, 300, -20); }), testing::ExitedWithCode(1),
                h_utf8("info\n平面图的绘图比例必须大于0!"));
    EXPECT_EXIT(capture([] { view_stepped_plan_outline(100, 300, 0); }),
                testing::ExitedWithCode(1), h_utf8("平面图的绘图比例必须大于0!"));
}

// ---- One drawing audited independently -------------------------------------

class ViewSteppedDrawing : public DrawingFixture {
protected:
    void SetUp() override {
        stepped_foundation();
        open_drawing_job("J1");
    }
};

TEST_F(ViewSteppedDrawing, SteppedViewsPassTheIndependentAudit) {
    dxf_open();
    dxf_write_header(0, 0, 420, 297);
    dxf_write_tables();
    dxf_begin_entities();
    view_stepped_plan(120, 220, 20);
    view_stepped_rebar(120, 100, 20);
    g_anchor_bolt.bolt_count = 8;
    g_control_settings.bolts_on_circle = 1;
    view_stepped_plan(300, 220, 20);
    dxf_end_section();
    dxf_close();
    DxfAuditOptions opt;
    opt.texts = {h_utf8("配 筋 图"), h_utf8("平 面 图"), h_utf8("保护层"), "1600", "2500", "424"};
    DxfAudit a = dxf_audit(h_host(root_, "D:\\jobs\\J1.dxf"), opt);
    EXPECT_TRUE(a.passed) << a.output;
}

}  // namespace
