// Spread of the main bars over a square column: the exact entities of
// both dimension groups for a column of 800 mm with 5 bars of 25 mm per
// side and 50 mm cover (end value 50 + 12.5 = 62.5, run 800 - 125 = 675,
// spacing 675 / 4 = 168.75), the texts as truncated integers, one bar per
// side without a middle text, and an ezdxf audit.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/symbols.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "drawing/types/run.h"
#include "drawing/views/distribution.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/drawing_fixture.h"
#include "tests/support/dxf_check.h"
#include "tests/support/harness.h"

namespace {

// Column 800 at 1:20 drawn 40 wide; the other drawn side 30 so that the
// two sides cannot be mixed up.
void small_column(double bars_per_side) {
    front_reset_foundation();
    g_foundation.column_width = 800;
    g_foundation.column_width_y = 800;
    g_foundation.cover = 50;
    g_foundation.column_bar_dia = 25;
    g_foundation.column_bars_per_side = bars_per_side;
    g_scaled.column_width = 40;
    g_scaled.column_width_y = 30;
}

// Below the column centred on (100, 100): inner row yd = 100 - 15 - 13 = 72.
void horizontal_rows() {
    dim_mark_ext_up_two_rows(120, 72);
    dim_mark_ext_up(114.5, 72);
    dim_mark_ext_up_two_rows(80, 72);
    dim_mark_ext_up(85.5, 72);
    dxf_line(80, 72, 120, 72);
    dxf_line(80, 62, 120, 62);
    text_number_centered(800, 0, 100, 63);
    text_number_right(62.5, 0, 78, 73);
    text_number_left(62.5, 0, 122, 73);
}

// Left of it: inner row xd = 100 - 20 - 13 = 67, ends at 100 -+ 15.
void vertical_rows() {
    dim_mark_ext_right_two_rows(67, 115);
    dim_mark_ext_right(67, 109.5);
    dim_mark_ext_right_two_rows(67, 85);
    dim_mark_ext_right(67, 90.5);
    dxf_line(67, 85, 67, 115);
    dxf_line(57, 85, 57, 115);
    text_number_centered(800, 90, 56, 100);
    text_number_right(62.5, 90, 66, 83);
    text_number_left(62.5, 90, 66, 117);
}

class ViewDistribution : public testing::Test {
protected:
    void SetUp() override { small_column(5); }
    void TearDown() override { front_reset_foundation(); }
};

TEST_F(ViewDistribution, HorizontalGroupEveryEntity) {
    std::string expected = capture([] {
        horizontal_rows();
        text_triple_centered(4, "X", 168.75, "=", 675, 101, 73, 0);
    });
    std::string out = capture([] { view_dim_rebar_spread_h(100, 100); });
    EXPECT_EQ(out, expected);
    // as printed: 62 at both ends, 4X168=675 in the middle, 800 outside
    EXPECT_NE(out.find("  1\n4X168=675\n"), std::string::npos);
    EXPECT_NE(out.find("  1\n62\n"), std::string::npos);
    EXPECT_EQ(out.find("62.5"), std::string::npos);
    EXPECT_NE(out.find("  1\n800\n"), std::string::npos);
}

TEST_F(ViewDistribution, VerticalGroupEveryEntity) {
    std::string expected = capture([] {
        vertical_rows();
        text_triple_centered(4, "X", 168.75, "=", 675, 66, 100, 90);
    });
    EXPECT_EQ(capture([] { view_dim_rebar_spread_v(100, 100); }), expected);
}

TEST_F(ViewDistribution, NoSpacingToShowWithOneBarOrNone) {
    for (double n : {1.0, 0.0}) {
        small_column(n);
        EXPECT_EQ(capture([] { view_dim_rebar_spread_h(100, 100); }),
                  capture([] { horizontal_rows(); }))
            << n;
        EXPECT_EQ(capture([] { view_dim_rebar_spread_v(100, 100); }),
                  capture([] { vertical_rows(); }))
            << n;
    }
    // two bars: one space over the whole run
    small_column(2);
    EXPECT_NE(capture([] { view_dim_rebar_spread_h(100, 100); }).find("  1\n1X675=675\n"),
              std::string::npos);
}

class ViewDistributionDrawing : public DrawingFixture {
protected:
    void SetUp() override {
        small_column(5);
        open_drawing_job("R1");
    }
};

TEST_F(ViewDistributionDrawing, BothGroupsPassTheIndependentAudit) {
    dxf_open();
    dxf_write_header(0, 0, 420, 297);
    dxf_write_tables();
    dxf_begin_entities();
    sym_rectangle(100, 100, 40, 30);
    view_dim_rebar_spread_h(100, 100);
    view_dim_rebar_spread_v(100, 100);
    dxf_end_section();
    dxf_close();
    DxfAuditOptions opt;
    opt.texts = {"800", "62", "4X168=675"};
    DxfAudit a = dxf_audit(h_host(root_, "D:\\jobs\\R1.dxf"), opt);
    EXPECT_TRUE(a.passed) << a.output;
}

}  // namespace
