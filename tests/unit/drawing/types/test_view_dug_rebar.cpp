// Reinforcement drawing of the half-excavated programs: the exact entities
// of the outline, the height dimensions and the excavation lines on a small
// hand-made foundation (upright and leaning), the stored drawn sizes, the
// order of the parts, the sheet without title, and one drawing audited by
// an independent reader.
//
// Foundation: column 600 x 600, 2000 high (200 exposed), cylinder 1000
// across and 1000 high, frustum 500 high, base plate 2000 across and 200
// high, outer extent 1500, bottom cover 100.  At 1:50 and (x, y) =
// (100, 200): w 12, h 40, e 4, D 20, hc 20, hf 10, Db 40, hp 4, T 34, E 30;
// the cylinder top at y = 200, the frustum top at 180, the plate top at 170
// and the bottom at 166.  Every expected coordinate below is worked out
// from these.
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
#include "drawing/types/dug_rebar_views.h"
#include "drawing/types/run.h"
#include "drawing/views/column_elevation.h"
#include "drawing/views/column_top.h"
#include "drawing/views/pedestal.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/drawing_fixture.h"
#include "tests/support/dxf_check.h"
#include "tests/support/harness.h"

namespace {

void reset_all() { front_reset_run(); }

void dug_foundation() {
    reset_all();
    FoundationGeometry& f = g_foundation;
    f.drawing_kind = DRAWING_KIND_HALF_DUG_COLUMN;
    f.type_code = 4;
    f.load_kind = 1;
    f.column_shape = 1;
    f.column_width = f.column_width_y = 600;
    f.column_height = 2000;
    f.exposure = 200;
    f.cylinder_dia = 1000;
    f.cylinder_height = 1000;
    f.frustum_height = 500;
    f.base_dia = 2000;
    f.plate_height = 200;
    f.outer_extent = 1500;
    f.base_thickness = 1700;   // body height, as the front end gives it
    f.cover = 50;
    f.bottom_cover = 100;
    f.column_bar_dia = 20;
    f.column_bars_per_side = 6;
    f.column_bars_per_side_y = 6;
    f.column_steel_kind = 335;
    g_rebar.anchorage_length = 600;
    g_rebar.stirrup_dia = 8;
    g_rebar.stirrup_pitch = 200;
    g_rebar.stirrup_spaces = 9;
    g_bom_refs.main_bars = 3;
    g_bom_refs.stirrups = 4;
    g_bom_refs.inner_ties = 5;
    g_program_traits.bolted_column = 0;
    g_anchor_bolt.bolt_spacing = 300;
    g_scaled = ScaledSizes();
}

// Sizes as the driver stores them (the parts are also drawn on their own).
void store_sizes(double k_offset) {
    capture([] { view_dug_rebar(100, 200, 50); });
    EXPECT_DOUBLE_EQ(g_scaled.column_top_offset[0], k_offset);
}

// Outline of cylinder, frustum and plate for the slope factor k (the axis
// at the cylinder top lies T k = 34 k right of x, at the frustum top
// (hp + hf) k = 14 k).
void outline_expected(double k) {
    dxf_wide_line(90, 180, 90, 200, 0.3);
    dxf_wide_line(90, 200, 100 + 34 * k, 200, 0.3);
    dxf_wide_line(106 + 34 * k, 200, 110, 200, 0.3);
    dxf_wide_line(110, 200, 110, 180, 0.3);
    dxf_wide_line(80, 170, 90, 180, 0.3);
    dxf_wide_line(90, 180, 100 + 14 * k, 180, 0.3);
    dxf_wide_line(110, 180, 120, 170, 0.3);
    dxf_wide_line(80, 166, 80, 170, 0.3);
    dxf_wide_line(80, 170, 100, 170, 0.3);
    dxf_wide_line(120, 166, 120, 170, 0.3);
    dxf_wide_line(80, 166, 120, 166, 0.3);
    // bottom cover: 100/s = 2 above the bottom, at x + Db/2 + 13 = 133
    dim_line_ext_left(133, 166, 133, 168);
    text_number_left(100, 90, 132, 171);
    dxf_text(132, 176, 3, 90, "保护层");
    dim_column_diameters_below(100, 166, 1000, 2000);
}

// Dt = h + T = 74, Dg = 70, xd = 100 - 20 - 16 = 64, yb = 166; ground at
// y + h - e = 236.  Hatch marks: (Db - w)/2 / 9 + 1 = 14/9 + 1 -> 2 a side.
// The column faces at the ground lie Dg k = 70 k right of x -/+ 6.
void height_dims_expected(double k) {
    dxf_line(54, 166, 54, 240);
    dxf_line(64, 166, 64, 240);
    dim_mark_ext_right_two_rows(64, 166);
    dim_mark_ext_right_two_rows(64, 240);
    dxf_line(51, 236, 63, 236);
    dim_tick_backslash(54, 236);
    dim_mark_ext_right(64, 200);
    dim_mark_ext_right(64, 180);
    dim_mark_ext_right(64, 170);
    text_number_left(200, 90, 53, 242);
    text_number_centered(3500, 90, 53, 201);   // 2000 - 200 + 1000 + 500 + 200
    text_number_centered(2000, 90, 63, 220);
    text_number_centered(1000, 90, 63, 190);
    text_number_centered(500, 90, 63, 175);
    text_number_centered(200, 90, 63, 161);
    double xl = 94 + 70 * k, xr = 106 + 70 * k;
    dxf_wide_line(xl, 236, 77, 236, 0.35);
    dxf_wide_line(xr, 236, 123, 236, 0.35);
    sym_ground_hatch(xl - 4, 236);
    sym_ground_hatch(xl - 13, 236);
    sym_ground_hatch(xr + 5, 236);
    sym_ground_hatch(xr + 14, 236);
}

// yd = y + h + 33 = 273; E = 1500/50 = 30.
void excavation_expected() {
    dxf_line_center(100, 163, 100, 243);
    dim_mark_ext_down(100, 273);
    dim_mark_ext_down_two_rows(130, 283);
    dim_mark_ext_down_two_rows(70, 283);
    dxf_line(70, 283, 130, 283);
    dxf_line(70, 273, 130, 273);
    dxf_text_centered_width(100, 284, 3, 0, "%%c 3000", 8, 0.8);
    text_number_centered(1500, 0, 85, 274);
    text_number_centered(1500, 0, 115, 274);
    dxf_line_dashed(90, 200, 70, 236);
    dxf_line_dashed(110, 200, 130, 236);
    dxf_text_width(135, 221, 5, 60, "开挖线", 0.8);
}

class ViewDugRebar : public testing::Test {
protected:
    void SetUp() override { dug_foundation(); }
    void TearDown() override { reset_all(); }
};

TEST_F(ViewDugRebar, DriverStoresTheDrawnSizes) {
    g_program_traits.bolted_column = 1;
    capture([] { view_dug_rebar(100, 200, 50); });
    EXPECT_DOUBLE_EQ(g_scaled.column_width, 12);
    EXPECT_DOUBLE_EQ(g_scaled.column_width_y, 12);
    EXPECT_DOUBLE_EQ(g_scaled.column_height, 40);
    EXPECT_DOUBLE_EQ(g_scaled.exposure, 4);
    EXPECT_DOUBLE_EQ(g_scaled.cylinder_dia, 20);
    EXPECT_DOUBLE_EQ(g_scaled.base_dia, 40);
    EXPECT_DOUBLE_EQ(g_scaled.base_width, 40);
    EXPECT_DOUBLE_EQ(g_scaled.base_width_y, 40);
    EXPECT_DOUBLE_EQ(g_scaled.cylinder_height, 20);
    EXPECT_DOUBLE_EQ(g_scaled.frustum_height, 10);
    EXPECT_DOUBLE_EQ(g_scaled.plate_height, 4);
    EXPECT_DOUBLE_EQ(g_scaled.base_thickness, 34);
    EXPECT_DOUBLE_EQ(g_scaled.bolt_spacing, 6);
    EXPECT_DOUBLE_EQ(g_scaled.bolt_spacing_y, 6);
}

TEST_F(ViewDugRebar, UprightHeightDimsEveryEntity) {
    store_sizes(0);
    EXPECT_EQ(capture([] { view_dug_height_dims(100, 200); }),
              capture([] { height_dims_expected(0); }));
}

TEST_F(ViewDugRebar, ExcavationEveryEntity) {
    store_sizes(0);
    EXPECT_EQ(capture([] { view_dug_excavation(100, 200, 50); }), capture(excavation_expected));
}

// The whole view: column elevation first, no column top (no inserted
// angle), the outline, the dimensions and the title 34 + 46 = 80 below.
TEST_F(ViewDugRebar, UprightDriverEveryOwnEntityInOrder) {
    std::string out = capture([] { view_dug_rebar(100, 200, 50); });
    std::string expected = capture([] {
        view_column_elevation_rebar(100, 200, 50);
        outline_expected(0);
        height_dims_expected(0);
        excavation_expected();
        text_view_title(100, 200, 80, 50, "配 筋 图");
    });
    EXPECT_EQ(out, expected);
}

// Leaning column: top offset 370 mm -> 7.4 drawn over T + h = 74, k = 0.1.
// The cylinder top stops at the axis 100 + 3.4 and resumes at the right
// face 106 + 3.4; the frustum joint ends at 101.4; the ground line starts
// at the faces 94 + 7 and 106 + 7.
TEST_F(ViewDugRebar, LeaningDriverShiftsTheOutlineAndGroundLine) {
    g_rebar.column_top_offset[0] = 370;
    g_foundation.drawing_kind = DRAWING_KIND_HALF_DUG_INCLINED;
    std::string out = capture([] { view_dug_rebar(100, 200, 50); });
    EXPECT_DOUBLE_EQ(g_scaled.column_top_offset[0], 7.4);
    std::string expected = capture([] {
        view_column_elevation_rebar(100, 200, 50);
        outline_expected(0.1);
        height_dims_expected(0.1);
        excavation_expected();
        text_view_title(100, 200, 80, 50, "配 筋 图");
    });
    EXPECT_EQ(out, expected);
}

// Bolted column: no lean (the top offsets are not used) and the bolt cap
// right after the column elevation.
TEST_F(ViewDugRebar, BoltedDriverDrawsTheCapAndNoLean) {
    g_program_traits.bolted_column = 1;
    g_type_settings.has_anchor_bolts = 1;
    g_rebar.column_top_offset[0] = 370;
    std::string out = capture([] { view_dug_rebar(100, 200, 50); });
    EXPECT_DOUBLE_EQ(g_scaled.column_top_offset[0], 0);
    std::string expected = capture([] {
        view_column_elevation_rebar(100, 200, 50);
        view_cap_elevation(100, 200, 50);
        outline_expected(0);
        height_dims_expected(0);
        excavation_expected();
        text_view_title(100, 200, 80, 50, "配 筋 图");
    });
    EXPECT_EQ(out, expected);
}

// Leaning column with an inserted angle: the column-top detail right
// after the column elevation.
TEST_F(ViewDugRebar, InsertedAngleDriverDrawsTheColumnTop) {
    g_rebar.column_top_offset[0] = 370;
    g_foundation.drawing_kind = DRAWING_KIND_HALF_DUG_INCLINED;
    g_type_settings.has_inserted_angle = 1;
    std::string out = capture([] { view_dug_rebar(100, 200, 50); });
    std::string expected = capture([] {
        view_column_elevation_rebar(100, 200, 50);
        view_column_top_detail(100, 200, 50);
        outline_expected(0.1);
        height_dims_expected(0.1);
        excavation_expected();
        text_view_title(100, 200, 80, 50, "配 筋 图");
    });
    EXPECT_EQ(out, expected);
}

TEST_F(ViewDugRebar, SheetModeThreeDrawsNoTitle) {
    g_control_settings.sheet_size = 3;
    std::string out = capture([] { view_dug_rebar(100, 200, 50); });
    std::string tail = capture(excavation_expected);
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
}

TEST_F(ViewDugRebar, ScaleNotPositiveIsRefused) {
    EXPECT_EXIT(capture([] { view_dug_rebar(100, 200, 0); }), testing::ExitedWithCode(1), "");
}

// ---- Fully excavated program -------------------------------------------------
//
// Column (= cylinder) 1000 across and 3000 high (200 exposed), frustum 500
// high, base plate 2000 across and 200 high, cover 50, bolts 300 apart.
// At 1:50 and (x, y) = (100, 200) on the frustum top: w = D 20, hc 60,
// e 4, Db = B 40, hf 10, hp 4, T 14; the bottom at 186, the column top at
// 260, the ground at 256.  Stirrup pitch 200 -> p 4, 100 mm -> 2.

void full_dug_foundation() {
    dug_foundation();
    FoundationGeometry& f = g_foundation;
    f.drawing_kind = DRAWING_KIND_FULL_DUG;
    f.type_code = 5;
    f.column_shape = 0;
    f.column_height = 3000;
    f.cylinder_height = 0;
    f.column_width = f.column_width_y = 0;
    f.column_bars_per_side = 12;
    g_rebar.anchorage_length = 600;   // 200 + 500 - 50 = 650: long enough
    g_type_settings.ring_bar_dia = 8;
    g_type_settings.ring_bar_spacing = 200;
    g_type_settings.has_anchor_bolts = 1;
    g_program_traits.bolted_column = 1;
    g_bom_refs.round_stirrups = 6;
    g_bom_refs.ring_stirrups = 7;
    g_bom_refs.anchor_bolts = 1;
    g_anchor_bolt.bolt_count = 4;
    g_anchor_bolt.bolt_dia = 36;
}

// 12 bars: q = (20 - 4)/(12/2 - 1) = 3.2, n/4 = 3 -> bars at 108, 104.8,
// 101.6, 98.4 from 258 down to 188.
void full_column_expected(int bars_case) {
    dxf_line_center(100, 183, 100, 263);
    dxf_wide_line(90, 200, 90, 260, 0.4);
    dxf_wide_line(110, 200, 110, 260, 0.4);
    dxf_wide_line(90, 260, 110, 260, 0.4);
    dxf_wide_line(80, 190, 90, 200, 0.4);
    dxf_wide_line(120, 190, 110, 200, 0.4);
    dxf_wide_line(90, 200, 100, 200, 0.4);
    dxf_wide_line(80, 186, 80, 190, 0.4);
    dxf_wide_line(120, 186, 120, 190, 0.4);
    dxf_wide_line(80, 190, 100, 190, 0.4);
    dxf_wide_line(80, 186, 120, 186, 0.4);
    double q;
    if (bars_case == 12) {
        q = 3.2;
        for (double xb : {108.0, 104.8, 101.6, 98.4}) dxf_wide_line(xb, 258, xb, 188, 0.8);
    } else {
        // 10 bars: q = 16/4 = 4, n/4 = 2.5 -> three bars and a thin one at
        // 108 - 3 x 4 + 0.2
        q = 4;
        for (double xb : {108.0, 104.0, 100.0}) dxf_wide_line(xb, 258, xb, 188, 0.8);
        dxf_wide_line(96.2, 258, 96.2, 188, 0.3);
    }
    // stirrups to 110 - 1.2; 9 spaces -> 6 at 202 + 3.8 i
    dxf_line(100, 191, 108.8, 191);
    dxf_line(100, 198, 108.8, 198);
    dxf_line(100, 202, 108.8, 202);
    for (double ys : {205.8, 209.6, 213.4, 217.2, 221.0, 224.8}) dxf_line(100, ys, 108.8, ys);
    // rings every 4 from 255 while 200 i <= 3000 + 200 + 500 - 90: i = 0..18,
    // of which those above the bars' foot at 188 are drawn: i = 0..16 (191)
    for (int i = 0; i <= 16; ++i) dxf_line_dashed(100, 255 - 4 * i, 108.8, 255 - 4 * i);
    double x2 = 108 - q;
    sym_leader_bubble_right(7, x2, 255, x2, 258, 132, 258);   // 0.8 B = 32
    text_prefixed_pair_right("%%c", 8, "@", 200, 127, 258, 0);
    dxf_wide_line(90, 256, 80, 256, 0.35);
    dxf_wide_line(110, 256, 120, 256, 0.35);
    sym_ground_hatch(86, 256);   // (40 - 20)/2 / 9 + 1 -> 2 marks a side
    sym_ground_hatch(77, 256);
    sym_ground_hatch(115, 256);
    sym_ground_hatch(124, 256);
    // section marks at 256 - 2p = 248
    dxf_wide_line(80, 248, 70, 248, 0.3);
    dxf_wide_line(73, 251, 73, 241, 0.3);
    dxf_text_centered(77, 240, 5, 0, "A", 1);
    dxf_wide_line(120, 248, 130, 248, 0.3);
    dxf_wide_line(127, 251, 127, 241, 0.3);
    dxf_text_centered(123, 240, 5, 0, "A", 1);
    // 100 mm marks at 100 - 10 - 13 = 77
    dim_mark_ext_right(77, 200);
    dim_mark_ext_right(77, 202);
    dim_mark_ext_right(77, 198);
    dxf_line(77, 198, 77, 202);
    text_number_left(100, 90, 76, 204);
    text_number_left(100, 90, 76, 190);
    sym_leader_bubble_right(3, 108, 257, 120, 267, 132, 267);
    text_pair_centered(bars_case, "%%u%%c%%u", 20, 127, 267, 0);
    // stirrup label from 202 + 3p = 214, up p/2
    sym_leader_bubble_right(6, x2, 214, x2, 216, 132, 216);
    text_triple_right(9, "%%c", 8, "@", 200, 127, 216, 0);
}

// xd = 64, yb = 186, Dg = 60 - 4 + 14 = 70, Dt = 74.
void full_height_dims_expected() {
    dim_mark_ext_right_two_rows(64, 186);
    dim_mark_ext_right_two_rows(64, 260);
    dxf_line(54, 186, 54, 260);
    dxf_line(51, 256, 63, 256);
    dim_tick_backslash(54, 256);
    text_number_centered(3500, 90, 53, 221);   // 3000 - 200 + 500 + 200
    text_number_left(200, 90, 53, 262);
    dim_mark_ext_right(64, 190);
    dim_mark_ext_right(64, 200);
    dxf_line(64, 186, 64, 260);
    text_number_centered(200, 90, 63, 181);
    text_number_centered(500, 90, 63, 195);
    text_number_centered(3000, 90, 63, 230);
}

class ViewFullDugRebar : public testing::Test {
protected:
    void SetUp() override {
        full_dug_foundation();
        capture([] { view_full_dug_rebar(100, 200, 50); });   // store the sizes
    }
    void TearDown() override { reset_all(); }
};

TEST_F(ViewFullDugRebar, DriverStoresTheDrawnSizes) {
    EXPECT_DOUBLE_EQ(g_foundation.cylinder_height, 3000);
    EXPECT_DOUBLE_EQ(g_scaled.column_height, 60);
    EXPECT_DOUBLE_EQ(g_scaled.cylinder_height, 60);
    EXPECT_DOUBLE_EQ(g_scaled.column_width, 20);
    EXPECT_DOUBLE_EQ(g_scaled.cylinder_dia, 20);
    EXPECT_DOUBLE_EQ(g_scaled.base_dia, 40);
    EXPECT_DOUBLE_EQ(g_scaled.base_width, 40);
    EXPECT_DOUBLE_EQ(g_scaled.base_width_y, 40);
    EXPECT_DOUBLE_EQ(g_scaled.frustum_height, 10);
    EXPECT_DOUBLE_EQ(g_scaled.plate_height, 4);
    EXPECT_DOUBLE_EQ(g_scaled.exposure, 4);
    EXPECT_DOUBLE_EQ(g_scaled.bolt_spacing, 6);
    EXPECT_DOUBLE_EQ(g_scaled.bolt_spacing_y, 6);
    EXPECT_DOUBLE_EQ(g_scaled.base_thickness, 14);
}

TEST_F(ViewFullDugRebar, ColumnEveryEntity) {
    for (int bars : {12, 10}) {
        g_foundation.column_bars_per_side = bars;
        EXPECT_EQ(capture([] { view_full_dug_column_rebar(100, 200, 50); }),
                  capture([bars] { full_column_expected(bars); }))
            << bars << " bars";
    }
}

TEST_F(ViewFullDugRebar, HeightDimsEveryEntity) {
    EXPECT_EQ(capture([] { view_full_dug_height_dims(100, 200); }),
              capture(full_height_dims_expected));
}

// Bottom cover at x + Db/2 + 13 = 133 from 186 to 188, the parts, the title
// 14 + 46 = 60 below.
TEST_F(ViewFullDugRebar, DriverDrawsItsPartsInOrder) {
    std::string out = capture([] { view_full_dug_rebar(100, 200, 50); });
    std::string expected = capture([] {
        dim_line_ext_left(133, 186, 133, 188);
        text_number_left(100, 90, 132, 191);
        dxf_text(132, 196, 3, 90, "保护层");
        full_column_expected(12);
        view_cap_elevation(100, 200, 50);
        dim_column_diameters_below(100, 186, 1000, 2000);
        full_height_dims_expected();
        text_view_title(100, 200, 60, 50, "配 筋 图");
    });
    EXPECT_EQ(out, expected);
    g_control_settings.sheet_size = 3;
    std::string untitled = capture([] { view_full_dug_rebar(100, 200, 50); });
    std::string tail = capture(full_height_dims_expected);
    ASSERT_GE(untitled.size(), tail.size());
    EXPECT_EQ(untitled.substr(untitled.size() - tail.size()), tail);
}

// 200 + 500 - 50 = 650 against the anchorage length: 650 draws silently,
// 651 warns and the drawing goes on unchanged.
TEST_F(ViewFullDugRebar, ShortAnchorageWarnsAndGoesOn) {
    g_rebar.anchorage_length = 650;
    testing::internal::CaptureStderr();
    std::string quiet = capture([] { view_full_dug_column_rebar(100, 200, 50); });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    g_rebar.anchorage_length = 651;
    testing::internal::CaptureStderr();
    std::string warned = capture([] { view_full_dug_column_rebar(100, 200, 50); });
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(h_utf8("[基础绘图程序]")), std::string::npos) << err;
    EXPECT_NE(err.find(h_utf8("主筋垂直锚固长度不满足，程序已弯钩处理!")), std::string::npos) << err;
    EXPECT_EQ(warned, quiet);
}

// Two bars leave no pitch across the half (n/2 - 1 = 0), and a ring
// spacing of 0 no end to the ring stirrups: both are refused.
TEST_F(ViewFullDugRebar, NoBarPitchOrRingSpacingIsRefused) {
    g_foundation.column_bars_per_side = 2;
    EXPECT_EXIT(capture([] { view_full_dug_column_rebar(100, 200, 50); }),
                testing::ExitedWithCode(1), "");
    g_foundation.column_bars_per_side = 12;
    g_type_settings.ring_bar_spacing = 0;
    EXPECT_EXIT(capture([] { view_full_dug_column_rebar(100, 200, 50); }),
                testing::ExitedWithCode(1), "");
}

// ---- Main section of the fully excavated foundation -------------------------

TEST(ViewFullDugSectionScale, HeightBands) {
    struct Case {
        double height, scale;
    } cases[] = {{3000, 20}, {4000, 20}, {4000.4, 20}, {4500, 25}, {5000, 25}, {5600, 30},
                 {6000, 30}, {8000, 40},  {8000.6, 48}, {8001, 48}, {12000, 48}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(view_full_dug_section_scale(c.height), c.scale) << c.height;
}

// Cylinder 1400 and base 2800 across -> D 70, Db 140 at 1:20; column 3000,
// frustum 320, plate 200, exposure 200 at 1:20 vertically (3000 <= 4000):
// hc 150, hf 16, hp 10, e 10, Ht 176.  At (200, 100): the cage from 167 to
// 233 and 102 to 274, Ht - 6 = 170 so u = 10; bars at D/20 = 3.5, D/7 = 10,
// D/7 + D/10 = 17 and D/7 + D/5 = 24 in from the cage.
void section_expected() {
    dxf_line(130, 100, 270, 100);
    dxf_line(130, 100, 130, 110);
    dxf_line(270, 100, 270, 110);
    dxf_line(130, 110, 165, 126);
    dxf_line(270, 110, 235, 126);
    dxf_line(165, 126, 165, 276);
    dxf_line(235, 126, 235, 276);
    dxf_line(165, 276, 235, 276);
    dxf_line(167, 102, 233, 102);
    dxf_line(233, 102, 233, 274);
    dxf_line(233, 274, 167, 274);
    dxf_line(167, 274, 167, 102);
    dxf_line(170.5, 102, 170.5, 274);
    dxf_line(229.5, 102, 229.5, 274);
    dxf_line(177, 102, 177, 274);
    dxf_line(223, 102, 223, 274);
    dxf_line(184, 102, 184, 261.375);   // 102 + 170 x 0.9375
    dxf_line(216, 102, 216, 274);
    dxf_line(191, 102, 191, 274);
    dxf_line(209, 102, 209, 274);
    for (int i = 1; i <= 17; ++i) {
        dxf_line(167, 102 + 10 * i, 233, 102 + 10 * i);
        dim_tick_backslash(184, 102 + 10 * i);
    }
    dim_tick_backslash(184, 274);
    dim_horizontal_ext_up(1400, 165, 85, 235, 85);
    dim_horizontal_ext_up(700, 130, 85, 165, 85);
    dim_horizontal_ext_up(700, 235, 85, 270, 85);
    dim_horizontal_ext_up(2800, 130, 80, 270, 80);
    dim_vertical_ext_left(3420, 290, 102, 290, 274);   // 200 + 320 + 3000 - 100
    dim_vertical_ext_left_text_below(50, 290, 100, 290, 102);
    dim_vertical_ext_left_text_above(50, 290, 274, 290, 276);
    dim_vertical_ext_right(200, 115, 100, 115, 110);
    dim_vertical_ext_right(320, 115, 110, 115, 126);
    dim_vertical_ext_right(2800, 115, 126, 115, 266);
    dim_vertical_ext_right(200, 115, 266, 115, 276);
    dim_vertical_ext_right(3320, 110, 100, 110, 266);
    dxf_wide_line(165, 266, 130, 266, 0.3);
    dxf_wide_line(235, 266, 270, 266, 0.3);
    for (double xh : {161, 152, 143, 134}) sym_ground_hatch(xh, 266);   // 35/9 + 1 -> 4
    for (double xh : {240, 249, 258, 267}) sym_ground_hatch(xh, 266);
    // main bars: ym = 272 - 0.3125 x 170 = 218.875, xe = 167 + 70 + 10 + 12
    sym_leader_straight_bubble_right(3, 167, 218.875, 259, 218.875);
    text_pair_centered(12, "%%c", 20, 253, 220.875, 0);
    for (double xt : {167.0, 170.5, 177.5, 184.5, 191.5}) dim_tick_slash(xt, 218.875);
    for (double xt : {233.0, 229.5, 222.5, 215.5, 208.5}) dim_tick_slash(xt, 218.875);
    // upper stirrups from (184, 272) up 6 and left to 184 - 35 - 10
    sym_leader_bubble_left(6, 184, 272, 184, 278, 139, 278);
    text_triple_right(3, "%%c", 8, "@", 50, 157, 278, 0);
    // lower stirrups at yh = 272 - 85: the rest of the bill's 9 + 2 (no
    // anchor bolts) after the three at the top
    sym_leader_straight_bubble_left(6, 184, 187, 137, 187);
    text_triple_right(8, "%%c", 8, "@", 200, 155, 187, 0);
    // rings: (3520 - 90) / 200 -> 17
    sym_leader_straight_bubble_right(7, 216, 187, 261, 187);
    text_triple_right(17, "%%c", 8, "@", 200, 261, 187, 0);
    for (double yt : {102, 132, 162, 192, 232, 274}) dim_tick_backslash(216, yt);
}

TEST(ViewFullDugSection, EveryEntity) {
    full_dug_foundation();
    g_foundation.cylinder_dia = 1400;
    g_foundation.base_dia = 2800;
    g_foundation.frustum_height = 320;
    g_foundation.column_bar_dia = 20;
    g_type_settings.bolt_option = 2;   // the sheet that draws this section
    EXPECT_EQ(capture([] { view_full_dug_section(200, 100); }), capture(section_expected));
    EXPECT_DOUBLE_EQ(g_foundation.cylinder_height, 3000);
    EXPECT_DOUBLE_EQ(g_scaled.column_width, 70);
    EXPECT_DOUBLE_EQ(g_scaled.column_height, 150);
    EXPECT_DOUBLE_EQ(g_scaled.base_width, 140);
    EXPECT_DOUBLE_EQ(g_scaled.base_width_y, 140);
    g_type_settings.ring_bar_spacing = 0;
    EXPECT_EXIT(capture([] { view_full_dug_section(200, 100); }), testing::ExitedWithCode(1), "");
    reset_all();
}

// ---- One drawing audited independently -------------------------------------

class ViewDugRebarDrawing : public DrawingFixture {
protected:
    void SetUp() override {
        dug_foundation();
        open_drawing_job("H1");
    }
};

TEST_F(ViewDugRebarDrawing, DugViewsPassTheIndependentAudit) {
    dxf_open();
    dxf_write_header(0, 0, 594, 420);
    dxf_write_tables();
    dxf_begin_entities();
    view_dug_rebar(100, 200, 50);
    g_rebar.column_top_offset[0] = 370;
    g_foundation.drawing_kind = DRAWING_KIND_HALF_DUG_INCLINED;
    view_dug_rebar(300, 200, 50);
    next_foundation(full_dug_foundation);
    view_full_dug_rebar(480, 200, 50);
    g_foundation.column_height = 4500;
    view_full_dug_section(480, 30);
    dxf_end_section();
    dxf_close();
    DxfAuditOptions opt;
    opt.texts = {h_utf8("配 筋 图"), h_utf8("开挖线"), h_utf8("保护层"), "%%c 3000", "3500"};
    DxfAudit a = dxf_audit(h_host(root_, "D:\\jobs\\H1.dxf"), opt);
    EXPECT_TRUE(a.passed) << a.output;
}

}  // namespace
