// Plan view with the anchor-bolt layout: the exact entities of the outline,
// the inclined column and the mesh labels on small hand-made foundations,
// the bars of the broken-out corners, the order of the parts of the view
// and its title forms, and one drawing audited by an independent reader.
//
// Expected entities are written as the writer calls the view must make,
// every coordinate worked out by hand; the dimension groups the view calls
// are tested with those groups.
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
#include "drawing/types/bolt_plan_view.h"
#include "drawing/types/run.h"
#include "drawing/views/step_dims.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/drawing_fixture.h"
#include "tests/support/dxf_check.h"
#include "tests/support/harness.h"

namespace {

int count_of(const std::string& hay, const std::string& needle) {
    int n = 0;
    for (size_t p = hay.find(needle); p != std::string::npos; p = hay.find(needle, p + 1)) ++n;
    return n;
}

void reset_all() { front_reset_run(); }

// Slab straight column 600 x 600 on four bolts 300 apart, two steps of 600
// and 800: base 3400 x 3400.  At 1:50: w 12, bolts 6, b1 12, b2 16, B 68.
void bolted_foundation() {
    reset_all();
    FoundationGeometry& f = g_foundation;
    f.drawing_kind = DRAWING_KIND_SLAB_COLUMN_2;
    f.load_kind = 1;
    f.column_width = f.column_width_y = 600;
    f.step_count = 2;
    f.step_width[0] = f.step_width_y[0] = 600;
    f.step_width[1] = f.step_width_y[1] = 800;
    f.base_width = f.base_width_y = 3400;
    f.base_thickness = 800;
    f.plate_bar_dia = 14;
    f.step_bar_dia = 12;
    f.plate_steel_kind = 335;
    f.step_steel_kind = 235;
    f.plate_top_bar_count = 20;
    f.plate_bottom_bar_count = 24;
    f.step_bar_count = 12;
    g_rebar.plate_top_pitch = 170;
    g_rebar.plate_bottom_pitch = 140;
    g_rebar.step_bar_pitch = 150;
    g_bom_refs.slab_bottom_bars = 5;
    g_bom_refs.slab_top_bars = 6;
    g_bom_refs.step_bars = 7;
    g_anchor_bolt.bolt_count = 4;
    g_anchor_bolt.bolt_spacing = g_anchor_bolt.bolt_spacing_copy = 300;
    g_type_settings.has_anchor_bolts = 1;
    g_program_traits.bolted_column = 1;
}

// The same slab with an inclined column on inserted angle steel, its top
// 250 along and 150 across from the foot: 5 and 3 at 1:50.
void inclined_foundation() {
    bolted_foundation();
    g_foundation.drawing_kind = DRAWING_KIND_SLAB_INCLINED_2;
    g_type_settings.has_anchor_bolts = 0;
    g_program_traits.bolted_column = 0;
    g_rebar.column_top_offset[0] = 250;
    g_rebar.column_top_offset[1] = 150;
}

class ViewBoltPlan : public testing::Test {
protected:
    void SetUp() override { bolted_foundation(); }
    void TearDown() override { reset_all(); }
};

// ---- Scaled sizes and the order of the parts ------------------------------------

TEST_F(ViewBoltPlan, ScaledSizesAndOrderOfTheParts) {
    std::string got = capture([] { view_plan_bolts(100, 200, 50); });
    EXPECT_DOUBLE_EQ(g_scaled.column_width, 12);
    EXPECT_DOUBLE_EQ(g_scaled.bolt_spacing, 6);
    EXPECT_DOUBLE_EQ(g_scaled.bolt_spacing_y, 6);
    EXPECT_DOUBLE_EQ(g_scaled.step_width[0], 12);
    EXPECT_DOUBLE_EQ(g_scaled.step_width_y[1], 16);
    EXPECT_DOUBLE_EQ(g_scaled.base_width, 68);
    EXPECT_DOUBLE_EQ(g_scaled.base_thickness, 16);
    std::string expected = capture([] {
        view_plan_outline(100, 200, 50);
        view_plan_mesh(100, 200);
        view_plan_mesh_labels(100, 200);
        view_dim_step_plan_below(100, 200, 34);
        view_dim_step_plan_left(100, 200, 34);
        text_view_title(100, 200, 80, 50, "平 面 图");
    });
    EXPECT_EQ(got, expected);
}

TEST_F(ViewBoltPlan, SheetMode3HasNoChainBelowAndAScaleOfItsOwn) {
    g_control_settings.sheet_size = 3;
    std::string got = capture([] { view_plan_bolts(100, 200, 50); });
    std::string expected = capture([] {
        view_plan_outline(100, 200, 50);
        view_plan_mesh(100, 200);
        view_plan_mesh_labels(100, 200);
        view_dim_step_plan_left(100, 200, 34);
        text_view_title(100, 200, 57, 0, "平 面 图");
        text_scale_ratio(130, 146, 50);
    });
    EXPECT_EQ(got, expected);
}

TEST_F(ViewBoltPlan, InclinedProgramScalesTheColumnTopOffset) {
    inclined_foundation();
    capture([] { view_plan_bolts(100, 200, 50); });
    EXPECT_DOUBLE_EQ(g_scaled.column_top_offset[0], 5);
    EXPECT_DOUBLE_EQ(g_scaled.column_top_offset[1], 3);
}

// ---- Outline --------------------------------------------------------------------

TEST_F(ViewBoltPlan, FourBoltsOffTheCircleWithStepsLeanLayerAndColumnTopDims) {
    capture([] { view_plan_bolts(100, 200, 50); });
    g_type_settings.has_lean_layer = 1;
    g_set_cad_settings.lean_margin_drawn = 3;
    std::string expected = capture([] {
        sym_rectangle(100, 200, 12, 12);
        sym_dots_rect4(100, 200, 6, 6, 2);
        sym_rectangle(100, 200, 36, 36);   // 12 + 2 x 12
        sym_rectangle(100, 200, 68, 68);   // 12 + 2 x 28
        sym_rectangle(100, 200, 74, 74);   // lean layer, 3 each side
        view_dim_column_top(100, 200);
    });
    EXPECT_EQ(capture([] { view_plan_outline(100, 200, 50); }), expected);
}

TEST_F(ViewBoltPlan, BoltsOnACircleHaveNoColumnTopDims) {
    capture([] { view_plan_bolts(100, 200, 50); });
    g_control_settings.bolts_on_circle = 1;
    g_control_settings.bolt_start_angle = 45;
    std::string expected = capture([] {
        sym_rectangle(100, 200, 12, 12);
        sym_dot_ring(100, 200, 4, 45, 6, 2);
        sym_rectangle(100, 200, 36, 36);
        sym_rectangle(100, 200, 68, 68);
    });
    EXPECT_EQ(capture([] { view_plan_outline(100, 200, 50); }), expected);
}

TEST_F(ViewBoltPlan, InclinedColumnOnInsertedAngle) {
    inclined_foundation();
    capture([] { view_plan_bolts(100, 200, 50); });
    // Top at (105, 203); foot 94..106 x 194..206.
    std::string expected = capture([] {
        dxf_line_center(114, 203, 96, 203);
        dxf_line_center(105, 212, 105, 194);
        sym_rectangle(105, 203, 12, 12);
        dxf_line(94, 194, 106, 194);
        dxf_line(94, 194, 94, 206);
        dxf_line(94, 194, 99, 197);
        dxf_line(94, 206, 99, 209);
        dxf_line(106, 194, 111, 197);
        dxf_line(110, 198, 100, 198);
        dxf_line(100, 198, 100, 208);
        dxf_line(100, 208, 101, 207);
        dxf_line(101, 207, 101, 199);
        dxf_line(101, 199, 109, 199);
        dxf_line(109, 199, 110, 198);
        // two steps: 200 + 6 + 12 + 13 = 231 and 100 + 6 + 12 + 13 = 131
        dim_line_ext_down(100, 231, 105, 231);
        text_number_left(250, 0, 108, 227);
        dim_line_ext_left(131, 200, 131, 203);
        text_number_left(150, 90, 128, 206);
    });
    EXPECT_EQ(capture([] { view_plan_inclined_column(100, 200); }), expected);
}

TEST_F(ViewBoltPlan, InclinedColumnOnBoltsOtherStepCounts) {
    inclined_foundation();
    g_foundation.drawing_kind = DRAWING_KIND_SLAB_INCLINED;
    g_foundation.step_count = 1;
    g_foundation.inclined_bolted = 1;
    g_type_settings.has_inserted_angle = 1;
    g_type_settings.has_anchor_bolts = 1;
    capture([] { view_plan_bolts(100, 200, 50); });
    // Base 12 + 24 = 36 after the mesh: lines at 0.35 x 36 = 12.6.
    std::string expected = capture([] {
        dxf_line_center(114, 203, 96, 203);
        dxf_line_center(105, 212, 105, 194);
        sym_rectangle(105, 203, 12, 12);
        dxf_line(94, 194, 106, 194);
        dxf_line(94, 194, 94, 206);
        dxf_line(94, 194, 99, 197);
        dxf_line(94, 206, 99, 209);
        dxf_line(106, 194, 111, 197);
        sym_dots_rect4(105, 203, 6, 6, 1.5);
        dim_line_ext_down(100, 212.6, 105, 212.6);
        text_number_left(250, 0, 108, 208.6);
        dim_line_ext_left(112.6, 200, 112.6, 203);
        text_number_left(150, 90, 109.6, 206);
    });
    EXPECT_EQ(capture([] { view_plan_inclined_column(100, 200); }), expected);
    // The outline adds the column-top dimensions at the offset top.
    std::string outline = capture([] { view_plan_outline(100, 200, 50); });
    std::string dims = capture([] { view_dim_column_top(105, 203); });
    EXPECT_EQ(outline.substr(outline.size() - dims.size()), dims);
}

// ---- Meshes ---------------------------------------------------------------------

TEST_F(ViewBoltPlan, MeshCentreLinesAndBarsTrimmedOnTheBreakLine) {
    capture([] { view_plan_bolts(100, 200, 50); });
    g_scaled.base_width = g_scaled.base_width_y = 70;   // reset by the mesh
    std::string got = capture([] { view_plan_mesh(100, 200); });
    std::string lines = capture([] {
        dxf_line_center(59, 200, 141, 200);
        dxf_line_center(100, 241, 100, 159);
    });
    EXPECT_EQ(got.substr(0, lines.size()), lines);
    EXPECT_DOUBLE_EQ(g_scaled.base_width, 68);
    EXPECT_DOUBLE_EQ(g_scaled.base_width_y, 68);
    // Lower right corner inside at (132, 168).  Break line of two steps:
    // U = 1.1 x 12 = 13.2, V = 0.7 x 16 = 11.2, jog 1.12 between t = 0.35
    // and 0.65: the first bar, u = 5.00825, meets the segment from
    // (5.48, 4.48) to (4.62, 7.28) at v = 4.48 + 0.47175 / 0.86 x 2.8.
    std::string bar = capture([] {
        dxf_wide_line(132 - 5.00825, 168, 132 - 5.00825, 168 + 4.48 + 0.47175 / 0.86 * 2.8, 0.5);
    });
    EXPECT_NE(got.find(bar), std::string::npos);
    // Bars: 2 + 2 in each plate corner (pitch 5.00825 within 13.2 and
    // 11.2); the step corner at (83, 183) reaches u = 15 and v = 12.714:
    // 3 bars each way (3.75, 7.5, 11.25; the one at 15 would end on the edge).
    EXPECT_EQ(count_of(got, "\nPOLYLINE\n"), 14);
}

TEST_F(ViewBoltPlan, BarCountsStopAtTheirLimits) {
    // A huge base (steps of 20 m at 1:1) would hold hundreds of bars.
    g_foundation.step_width[0] = g_foundation.step_width_y[0] = 20000;
    g_foundation.step_width[1] = g_foundation.step_width_y[1] = 20000;
    g_foundation.base_width = g_foundation.base_width_y = 80600;
    capture([] { view_plan_bolts(0, 0, 1); });
    std::string got = capture([] { view_plan_mesh(0, 0); });
    EXPECT_EQ(count_of(got, "\nPOLYLINE\n"), 2 * 2 * kPlanPlateBars + 2 * kPlanStepBars);
}

TEST_F(ViewBoltPlan, OneStepSlabHasNoStepMeshNorStepLabel) {
    g_foundation.drawing_kind = DRAWING_KIND_SLAB_COLUMN;
    g_foundation.step_count = 1;
    g_foundation.base_width = g_foundation.base_width_y = 1800;
    capture([] { view_plan_bolts(100, 200, 50); });
    // One step of 12: U = V = 9.6, one bar each way per corner.
    EXPECT_EQ(count_of(capture([] { view_plan_mesh(100, 200); }), "\nPOLYLINE\n"), 4);
    std::string labels = capture([] { view_plan_mesh_labels(100, 200); });
    EXPECT_EQ(labels.find("%%c12@150"), std::string::npos);
    EXPECT_NE(labels.find("20%%u%%c%%u14@170"), std::string::npos);
}

TEST_F(ViewBoltPlan, MeshLabelsOfPlateAndStepBars) {
    capture([] { view_plan_bolts(100, 200, 50); });
    // B = 68: xa = 134 - 2 - 2.504125, ya = 166 + 2 + 2.504125, xr = 154.
    std::string expected = capture([] {
        const double xa = 129.495875, ya = 170.504125;
        dxf_line(xa, ya, xa, 185.528875);
        dxf_line(xa, ya, 114.471125, ya);
        dim_tick_backslash(xa, 173.00825);
        dim_tick_backslash(xa, 178.0165);
        dim_tick_backslash(xa, 183.02475);
        dim_tick_slash(126.99175, ya);
        dim_tick_slash(121.9835, ya);
        dim_tick_slash(116.97525, ya);
        sym_leader_bubble_above(5, xa, ya, 154, 168, 154, 193);
        text_triple_right(24, "%%u%%c%%u", 14, "@", 140, 153, 190, 90);
        // upper: yt = 234 - 4.2603125
        const double yt = 229.7396875;
        dxf_line(xa, yt, xa, 219.7231875);
        dxf_line(xa, yt, 114.471125, yt);
        dim_tick_backslash(xa, 226.99175);
        dim_tick_backslash(xa, 221.9835);
        dim_tick_slash(126.99175, yt);
        dim_tick_slash(121.9835, yt);
        dim_tick_slash(116.97525, yt);
        sym_leader_bubble_above(6, xa, 219.7231875, 154, 214.7149375, 154, 239.7149375);
        text_triple_right(20, "%%u%%c%%u", 14, "@", 170, 153, 236.7149375, 90);
        // step bars: step corner (82, 182), start 1 + 1.875 inside
        dxf_line(84.875, 184.875, 84.875, 192.375);
        dxf_line(84.875, 184.875, 92.375, 184.875);
        dim_tick_backslash(84.875, 186.75);
        dim_tick_backslash(84.875, 190.5);
        dim_tick_slash(86.75, 184.875);
        dim_tick_slash(90.5, 184.875);
        sym_leader_bubble_above(7, 84.875, 184.875, 72, 182, 72, 222);
        text_triple_right(12, "%%c", 12, "@", 150, 71, 219, 90);
    });
    EXPECT_EQ(capture([] { view_plan_mesh_labels(100, 200); }), expected);
}

TEST_F(ViewBoltPlan, ScaleNotPositiveIsRefused) {
    EXPECT_EXIT(capture([] { view_plan_bolts(100, 200, 0); }), testing::ExitedWithCode(1), "");
}

TEST_F(ViewBoltPlan, StepCountBeyondTheArraysIsRefused) {
    g_foundation.step_count = FRONT_MAX_STEPS + 1;
    EXPECT_EXIT(capture([] { view_plan_bolts(100, 200, 50); }), testing::ExitedWithCode(1), "");
}

// ---- One drawing audited independently -------------------------------------

class ViewBoltPlanDrawing : public DrawingFixture {
protected:
    void SetUp() override {
        bolted_foundation();
        open_drawing_job("Q1");
    }
};

TEST_F(ViewBoltPlanDrawing, BothPlansPassTheIndependentAudit) {
    dxf_open();
    dxf_write_header(0, 0, 594, 420);
    dxf_write_tables();
    dxf_begin_entities();
    view_plan_bolts(150, 220, 50);
    next_foundation(inclined_foundation);
    g_control_settings.sheet_size = 3;
    view_plan_bolts(400, 220, 50);
    dxf_end_section();
    dxf_close();
    DxfAuditOptions opt;
    opt.texts = {h_utf8("平 面 图"), "24%%u%%c%%u14@140", "12%%c12@150", "250", "150"};
    DxfAudit a = dxf_audit(h_host(root_, "D:\\jobs\\Q1.dxf"), opt);
    EXPECT_TRUE(a.passed) << a.output;
}

}  // namespace
