// Column top with anchor bolts and protective cap: the exact entities of
// both cap views on a small hand-made foundation (600 mm column, bolts
// M36 on 300 mm, elevation 1:20), the cap sizes and texts by the settings,
// and one drawing audited by an independent reader.
//
// Expected entities are written as the writer calls the view must make,
// with every coordinate worked out by hand from the view's geometry; the
// writers' own layouts are tested with the writers.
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
#include "drawing/views/pedestal.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/drawing_fixture.h"
#include "tests/support/dxf_check.h"
#include "tests/support/harness.h"

namespace {

void reset_all() { front_reset_run(); }

// Column 600 wide and 1000 high at 1:20 (30 x 50 drawn), base 2000
// (100 drawn), four M36 bolts on 300 (15 drawn), bolt item 3.
void small_foundation() {
    reset_all();
    g_foundation.drawing_kind = DRAWING_KIND_SLAB_COLUMN;
    g_type_settings.has_anchor_bolts = 1;
    g_anchor_bolt.bolt_count = 4;
    g_anchor_bolt.bolt_dia = 36;
    g_anchor_bolt.bolt_spacing = 300;
    g_bom_refs.anchor_bolts = 3;
    g_scaled.column_height = 50;
    g_scaled.column_width = 30;
    g_scaled.bolt_spacing = 15;
    g_scaled.base_width = 100;
    g_set_cad_settings.cap_grade = 15.7;
}

// View at (100, 200), scale 20: column top yt = 250, k = 100/20 = 5; the
// bolts at 100 -+ 7.5; cap outline from x 87.5 to 112.5, up to
// yc = 250 + 200/20 = 260; material leader from (87.5, 260) by
// (-10.608204, +10.608204) to (76.891796, 270.608204), shoulder to
// xe = 56.891796.
void cap_common(double height, double width) {
    dxf_line_dashed(87.5, 250, 87.5, 260);
    dxf_line_dashed(87.5, 260, 112.5, 260);
    dxf_line_dashed(112.5, 260, 112.5, 250);
    // at 100 - 30/2 - 13 = 72; width row at 260 + 13
    dim_vertical_ext_right(height, 72, 250, 72, 260);
    dim_horizontal_ext_down(width, 87.5, 273, 112.5, 273);
    dxf_line(87.5, 260, 76.891796322489391, 270.608203677510609);
    dxf_line(76.891796322489391, 270.608203677510609, 56.891796322489391, 270.608203677510609);
}

void bolts_in_elevation() {
    dxf_line(90.9, 254, 94.1, 254);   // nuts at yt + k - 1 and yt + k - 3
    dxf_line(90.9, 252, 94.1, 252);
    dxf_line(105.9, 254, 109.1, 254);
    dxf_line(105.9, 252, 109.1, 252);
    dxf_wide_line(92.5, 250, 92.5, 255, 1.2);
    // right bolt down to 250 - 1000/20 = 200 with its hook
    dxf_wide_line(107.5, 255, 107.5, 200, 1.2);
    dxf_half_arc_ccw(107.5, 200, 110.5, 200, 1.2, 1.2);
    dxf_wide_line(110.5, 200, 110.5, 205, 1.2);
}

// Balloon from the right bolt top (107.5, 255) to (100 + 15 + 10, 270) and
// to x + q * 100 at 270; label "4M36" at 5 left of the end, 1 above.
void bolt_balloon(double x_end) {
    sym_leader_bubble_right(3, 107.5, 255, 125, 270, x_end, 270);
    text_pair_centered(4, "M", 36, x_end - 5, 271, 0);
}

class ViewPedestal : public testing::Test {
protected:
    void SetUp() override { small_foundation(); }
    void TearDown() override { reset_all(); }
};

TEST_F(ViewPedestal, CapElevationWithBoltsEveryEntity) {
    std::string expected = capture([] {
        bolts_in_elevation();
        cap_common(200, 500);   // M36 <= 52: 200 high; 300 + 200 wide
        // grade 15.7 truncates to 15
        dxf_text_width(58.891796322489391, 272.608203677510609, 3, 0, "C15保护帽", 0.8);
        bolt_balloon(150);      // q = 0.5
    });
    EXPECT_EQ(capture([] { view_cap_elevation(100, 200, 20); }), expected);
}

TEST_F(ViewPedestal, CapElevationOfTheFullyExcavatedFoundationReachesFurther) {
    g_foundation.drawing_kind = DRAWING_KIND_FULL_DUG;
    g_set_cad_settings.cap_grade = 20;
    std::string expected = capture([] {
        bolts_in_elevation();
        cap_common(200, 500);
        dxf_text_width(58.891796322489391, 272.608203677510609, 3, 0, "C20保护帽", 0.8);
        bolt_balloon(180);      // q = 0.8: 100 + 0.8 * 100
    });
    EXPECT_EQ(capture([] { view_cap_elevation(100, 200, 20); }), expected);
}

TEST_F(ViewPedestal, WithoutAnchorBoltsOnlyTheCapItsSizesAndMaterial) {
    g_type_settings.has_anchor_bolts = 0;
    g_set_cad_settings.cap_grade = 25;   // not a concrete grade: mortar
    std::string expected = capture([] {
        cap_common(200, 500);
        dxf_text_width(58.891796322489391, 272.608203677510609, 3, 0, "1:3水泥砂浆", 0.8);
        dxf_text_width(60.891796322489391, 265.608203677510609, 3, 0, "保护帽", 0.8);
    });
    EXPECT_EQ(capture([] { view_cap_elevation(100, 200, 20); }), expected);
}

TEST_F(ViewPedestal, CapSizeBySettingsAndBoltDiameter) {
    struct {
        double cap_width, cap_height, bolt_dia, height, width;
    } cases[] = {
        {99.9, 350, 56, 250, 500},   // below 100: automatic, M56 above 52
        {99.9, 350, 52, 200, 500},   // M52 is still the small cap
        {100, 350, 56, 350, 100},    // 100: the settings hold
        {0, 0, 36, 200, 500},
    };
    for (const auto& c : cases) {
        g_set_cad_settings.cap_width = c.cap_width;
        g_set_cad_settings.cap_height = c.cap_height;
        g_anchor_bolt.bolt_dia = c.bolt_dia;
        CapSize s = view_cap_size();
        EXPECT_EQ(s.height, c.height) << c.cap_width << " " << c.bolt_dia;
        EXPECT_EQ(s.width, c.width) << c.cap_width << " " << c.bolt_dia;
    }
    // and the dimensions print them
    g_set_cad_settings.cap_width = 100;
    g_set_cad_settings.cap_height = 350;
    g_anchor_bolt.bolt_dia = 56;
    std::string out = capture([] { view_cap_elevation(100, 200, 20); });
    EXPECT_NE(out.find(capture([] { dim_vertical_ext_right(350, 72, 250, 72, 260); })),
              std::string::npos);
    EXPECT_NE(out.find(capture([] { dim_horizontal_ext_down(100, 87.5, 273, 112.5, 273); })),
              std::string::npos);
}

TEST_F(ViewPedestal, CapTextByGrade) {
    struct {
        double grade;
        const char* text;
    } cases[] = {{10, "C10保护帽"}, {10.9, "C10保护帽"}, {15.7, "C15保护帽"}, {20, "C20保护帽"}};
    for (const auto& c : cases) {
        g_set_cad_settings.cap_grade = c.grade;
        std::string out = capture([] { view_cap_elevation(100, 200, 20); });
        EXPECT_NE(out.find(std::string("  1\n") + c.text + "\n"), std::string::npos) << c.grade;
        EXPECT_EQ(out.find("水泥砂浆"), std::string::npos) << c.grade;
    }
    for (double g : {0.0, 9.9, 25.0, 30.0}) {
        g_set_cad_settings.cap_grade = g;
        std::string out = capture([] { view_cap_elevation(100, 200, 20); });
        EXPECT_NE(out.find("1:3水泥砂浆\n"), std::string::npos) << g;
        EXPECT_NE(out.find("  1\n保护帽\n"), std::string::npos) << g;
    }
}

TEST_F(ViewPedestal, SimpleCapFiveBoltsAndMortarEveryEntity) {
    // bs = 2 * 30 / 3 = 20: bolts at 90, 95, 100, 105, 110; cap outline
    // from 90 - 5 = 85 to 115; leader from (85, 260) to (74.391796,
    // 270.608204), shoulder end 54.391796
    g_set_cad_settings.cap_width = 300;   // the simple view ignores the settings
    g_set_cad_settings.cap_height = 400;
    g_set_cad_settings.cap_grade = 20;
    std::string expected = capture([] {
        for (double xb : {90.0, 95.0, 100.0, 105.0, 110.0}) {
            dxf_wide_line(xb, 250, xb, 256, 0.8);   // 120 / 20 = 6 high
            dxf_line(xb - 1, 255, xb + 1, 255);
            dxf_line(xb - 1, 254, xb + 1, 254);
        }
        dxf_line_dashed(85, 250, 85, 260);
        dxf_line_dashed(85, 260, 115, 260);
        dxf_line_dashed(115, 260, 115, 250);
        dim_vertical_ext_right(200, 72, 250, 72, 260);
        dim_horizontal_ext_down(500, 85, 273, 115, 273);
        dxf_line(85, 260, 74.391796322489391, 270.608203677510609);
        dxf_line(74.391796322489391, 270.608203677510609, 54.391796322489391,
                 270.608203677510609);
        dxf_text(56.391796322489391, 272.608203677510609, 3, 0, "1:3水泥砂");
        dxf_text(58.391796322489391, 265.608203677510609, 3, 0, "浆保护帽");
        // from (110, 255) to (125, 270) and to 100 + 30/4 + 50 = 157.5
        sym_leader_bubble_right(3, 110, 255, 125, 270, 157.5, 270);
        text_pair_centered(4, "M", 36, 152.5, 271, 0);
    });
    EXPECT_EQ(capture([] { view_cap_elevation_simple(100, 200, 20); }), expected);
    // later views see the schematic bolt spacing
    EXPECT_DOUBLE_EQ(g_scaled.bolt_spacing, 20);
}

TEST_F(ViewPedestal, SimpleCapOfLargeBoltsIs250High) {
    g_anchor_bolt.bolt_dia = 56;
    std::string out = capture([] { view_cap_elevation_simple(100, 200, 20); });
    EXPECT_NE(out.find(capture([] { dim_vertical_ext_right(250, 72, 250, 72, 260); })),
              std::string::npos);
}

TEST_F(ViewPedestal, OneSchematicBoltLineByLine) {
    // 120 / 25 = 4.8 high from (10, 20); nuts at 23.8 and 22.8
    const std::string expected =
        "  0\nPOLYLINE\n  8\n0\n 66\n     1\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 40\n0.800000\n"
        " 41\n0.800000\n  0\nVERTEX\n  8\n0\n 10\n10.000000\n 20\n20.000000\n  0\nVERTEX\n"
        "  8\n0\n 10\n10.000000\n 20\n24.800000\n  0\nSEQEND\n  8\n0\n"
        "  0\nLINE\n  8\n0\n 10\n9.000000\n 20\n23.800000\n 11\n11.000000\n 21\n23.800000\n"
        "  0\nLINE\n  8\n0\n 10\n9.000000\n 20\n22.800000\n 11\n11.000000\n 21\n22.800000\n";
    EXPECT_EQ(capture([] { view_cap_bolt(10, 20, 25); }), expected);
}

// ---- One drawing audited independently -------------------------------------

class ViewPedestalDrawing : public DrawingFixture {
protected:
    void SetUp() override {
        small_foundation();
        open_drawing_job("P1");
    }
};

TEST_F(ViewPedestalDrawing, BothCapViewsPassTheIndependentAudit) {
    dxf_open();
    dxf_write_header(0, 0, 420, 297);
    dxf_write_tables();
    dxf_begin_entities();
    view_cap_elevation(100, 100, 20);
    g_set_cad_settings.cap_grade = 0;
    view_cap_elevation(250, 100, 20);
    view_cap_elevation_simple(100, 200, 20);
    dxf_end_section();
    dxf_close();
    DxfAuditOptions opt;
    opt.texts = {h_utf8("C15保护帽"), h_utf8("1:3水泥砂浆"), h_utf8("保护帽"),
                 h_utf8("1:3水泥砂"), h_utf8("浆保护帽"), "4M36", "200", "500", "3"};
    DxfAudit a = dxf_audit(h_host(root_, "D:\\jobs\\P1.dxf"), opt);
    EXPECT_TRUE(a.passed) << a.output;
}

}  // namespace
