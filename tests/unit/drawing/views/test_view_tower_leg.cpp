// Tower-leg and inserted-angle views: the mirror routines and the slope
// tick as exact lines, the placement and drawn sizes of the front view by
// drawing kind and leg width, the choice of details by connection form,
// sheet size and leg width, the anchoring-hole group text, the section B-B
// and plate dimensions, and drawings of every layout audited by an
// independent reader.
//
// Hand-made leg-plate connection (form 2): leg 140 x 10, anchoring-angle
// gauge 100, extension 400, leg plate 360 x 450 with the angle 60 above its
// bottom, stiffeners 120 / 100 wide, 300 high, 10 thick, anchoring-angle
// holes 50 from the end, 3 at 80, grounding hole 100 away; angle 2400 long;
// M20 connecting bolts, 6 in one line (code 1).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "drawing/bom/bom.h"
#include "drawing/frame/annot.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/symbols.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "drawing/types/run.h"
#include "drawing/views/stub_angle.h"
#include "drawing/views/tower_leg.h"
#include "platform/fmt.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/dxf_check.h"
#include "tests/support/harness.h"

namespace {

using Lines = std::vector<std::string>;

std::string joined(const Lines& v) {
    std::string s;
    for (const auto& l : v) s += l + "\n";
    return s;
}

Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string f(double v) { return fmt_string("%f", v); }

Lines line(double x1, double y1, double x2, double y2, const char* layer = "0") {
    return {"  0", "LINE", "  8", layer, " 10", f(x1), " 20", f(y1), " 11", f(x2), " 21", f(y2)};
}
Lines poly(double x1, double y1, double x2, double y2, double w) {
    return {"  0", "POLYLINE", "  8", "0", " 66", "     1", " 10", "0.0", " 20", "0.0", " 30",
            "0.0", " 40", f(w), " 41", f(w), "  0", "VERTEX", "  8", "0", " 10", f(x1),
            " 20", f(y1), "  0", "VERTEX", "  8", "0", " 10", f(x2), " 20", f(y2), "  0",
            "SEQEND", "  8", "0"};
}
Lines circle(double cx, double cy, double r) {
    return {"  0", "CIRCLE", "  8", "0", " 10", f(cx), " 20", f(cy), " 40", f(r)};
}

size_t count_of(const std::string& hay, const std::string& needle) {
    size_t n = 0;
    for (size_t p = hay.find(needle); p != std::string::npos; p = hay.find(needle, p + 1)) n++;
    return n;
}
bool holds(const std::string& out, const Lines& entity) {
    return out.find(joined(entity)) != std::string::npos;
}
size_t texts_of(const std::string& out, const std::string& t) {
    return count_of(out, "  1\n" + t + "\n");
}

class TowerLeg : public testing::Test {
protected:
    void SetUp() override {
        front_reset_run();
        g_control_settings.sheet_size = 2;
        g_drawing_paths.job_path = "D:\\jobs\\A1.cad";
        g_foundation.drawing_kind = DRAWING_KIND_SLAB_INCLINED;
        InsertedAngleData& ia = g_inserted_angle;
        ia.connection_form = 2;
        ia.leg_width = 140;
        ia.thickness = 10;
        ia.gauge = 100;
        ia.extension = 400;
        ia.anchor_dia = 20;
        ia.anchor_count = 8;
        ia.anchor_rows = 1;
        ia.link_bolt_dia = 20;
        ia.link_bolts_per_row = 6;
        ia.link_bolt_rows = 1;
        ia.leg_extra.code = 1;
        ia.leg_extra.a = 70;
        ia.gauge_lines[0] = 55;
        ia.angle_length = 2400;
        double sd[4] = {120, 100, 300, 10}, lv[4] = {360, 450, 60, 225}, aa[4] = {50, 3, 80, 100};
        for (int i = 0; i < 4; i++) {
            ia.stiffener_dims[i] = sd[i];
            ia.leg_view_dims[i] = lv[i];
            ia.anchor_angle_dims[i] = aa[i];
        }
        g_rebar.column_slant_length = 5000;
    }
    void TearDown() override {
        front_reset_run();
    }
};

// ---- Mirror routines and the slope tick -----------------------------------------

TEST_F(TowerLeg, MirrorRoutinesDrawOnceAtTheLegWithFormTwoOnly) {
    struct Case {
        const char* name;
        std::function<void()> draw;
        Lines expected;
    } cases[] = {
        {"line", [] { view_mirror_line(5, 10, 8, 12, 100, 60); }, line(45, 10, 48, 12)},
        {"dashed", [] { view_mirror_line_dashed(5, 10, 8, 12, 100, 60); },
         line(45, 10, 48, 12, "2")},
        {"centre", [] { view_mirror_line_center(5, 10, 8, 12, 100, 60); },
         line(45, 10, 48, 12, "1")},
        {"wide", [] { view_mirror_wide_line(5, 10, 8, 10, 0.3, 100, 60); },
         poly(45, 10, 48, 10, 0.3)},
        {"tick h", [] { view_mirror_tick_h(5, 10, 100, 60); }, line(45, 10, 46, 10)},
        {"tick v", [] { view_mirror_tick_v(5, 10, 100, 60); }, line(45, 10, 45, 11)},
        {"hole", [] { view_mirror_bolt_hole(5, 10, 100, 60); }, circle(45, 10, 1)},
        // Width 4: the straight parts end w/2 + 3 = 5 from u (u - 1 - 5 and
        // u + 5: sheet 39 and 50).
        {"break", [] { view_mirror_break_line(5, 10, 4, 100, 60); },
         line(44.5, 11, 44, 10) + line(44, 10, 39, 10) + line(44.5, 11, 45, 9) +
             line(45, 9, 45.5, 10) + line(45.5, 10, 50, 10)},
    };
    for (auto& c : cases) {
        g_inserted_angle.connection_form = 2;
        EXPECT_EQ(capture(c.draw), joined(c.expected)) << c.name;
        for (int form : {1, 3, 0}) {
            g_inserted_angle.connection_form = form;
            EXPECT_EQ(capture(c.draw), "") << c.name << " form " << form;
        }
    }
}

TEST(TowerLegMarks, SlopeTickLeansWithTheSlope) {
    // sin(atan 0.75) = 0.6.
    EXPECT_EQ(capture([] { view_slope_tick(10, 20, 0.75); }),
              joined(line(11.5, 19.1, 8.5, 20.9)));
}

// ---- Front view placement ------------------------------------------------------------

// Kind 211 draws at s + 5 = 15 and the widths at 15 - 6 = 9: plate 40 x 50
// around u0 = 20 (sheet x 100 - 60 + 20 = 60), its foot at y - 60 = 140,
// and the lower end of the angle 60 / 15 = 4 above it.  Kind 212 keeps
// s = 16: widths at 10 (36 x 45), the end 60 / 16 = 3.75 up.
TEST_F(TowerLeg, FrontViewPlateBySizeAndKind) {
    struct Row {
        int kind;
        double s, W, H, d2;
    } rows[] = {{DRAWING_KIND_SLAB_INCLINED_2, 10, 40, 50, 4},
                {DRAWING_KIND_SLAB_INCLINED, 16, 36, 45, 3.75},
                {DRAWING_KIND_HALF_DUG_INCLINED, 6, 36, 45, 3.75}};
    for (const Row& r : rows) {
        g_foundation.drawing_kind = r.kind;
        double s = r.s;
        std::string out = capture([s] { view_leg_front(100, 200, s); });
        double l = 60 - r.W / 2, rt = 60 + r.W / 2;
        Lines plate = line(l, 140, rt, 140) + line(rt, 140, rt, 140 + r.H) +
                      line(rt, 140 + r.H, l, 140 + r.H) + line(l, 140 + r.H, l, 140) +
                      line(l, 140 + r.d2, rt, 140 + r.d2, "2");
        EXPECT_EQ(out.compare(0, joined(plate).size(), joined(plate)), 0) << r.kind;
    }
}

// A leg of 150 is drawn at 1:s, 149 at 1:(s - 6): with s = 16 the
// foundation-top line (at L/3 = 2400 / 24 / 3 above the foot, slope 0)
// starts at the heel 60 - b_d / 2 and runs W/2 = 18 outwards.
TEST_F(TowerLeg, LegWidthOf150IsDrawnAtTheScale) {
    struct Row {
        double b, b_d;
    } rows[] = {{150, 150 / 16.0}, {149, 14.9}};
    for (const Row& r : rows) {
        g_inserted_angle.leg_width = r.b;
        std::string out = capture([] { view_leg_front(100, 200, 16); });
        double yt = 140 + 100.0 / 3, heel = 60 - r.b_d / 2, toe = 60 + r.b_d / 2;
        EXPECT_TRUE(holds(out, poly(heel, yt, heel - 18, yt, 0.3))) << r.b;
        EXPECT_TRUE(holds(out, poly(toe, yt, toe + 18, yt, 0.3))) << r.b;
    }
}

TEST_F(TowerLeg, FrontViewTexts) {
    g_inserted_angle.front_slope = 0.1;
    std::string out = capture([] { view_leg_front(100, 200, 16); });
    // Base to the first hole 2400 - 400 + 50, hole to the top 400 - 50,
    // step 50, holes (3 - 1) "x" 80, bolts (6 - 1) "x" 30, end distance 30;
    // gauges 70 and 100, grounding-hole distance 100; slope 10.0.
    for (const char* t : {"2050", "350", "50", "2x80", "5x30", "30", "70", "10.0", "100",
                          "接地孔%%c17.5", "基础顶面", "铁塔正面根开控制点", "正面塔腿斜材钉线",
                          "焊接", "1", "2", "3", "4"})
        EXPECT_GE(texts_of(out, t), 1u) << t;
    EXPECT_EQ(texts_of(out, "-10"), 2u);
    EXPECT_EQ(texts_of(out, "B"), 2u);
}

// Labels and dimensions of the front view that measure what they name and
// do not overprint, at (100, 200) with s = 16 and no slope: X = 60, Y = 140,
// W = 360/10 = 36, H = 45, b_d = 14, L = 2400/24 = 100, lower end of the
// angle d2 = 60/16 = 3.75, end distance 30/16 = 1.875.
TEST_F(TowerLeg, FrontViewWeldsBoltDimensionsAndLabelsInPlace) {
    std::string out = capture([] { view_leg_front(100, 200, 16); });
    auto has = [&](const std::function<void()>& w) { return out.find(capture(w)) != std::string::npos; };
    // weld strokes across the plate width: 42 + 3.6 j on the lower end's line
    for (int j = 1; j <= 10; j++)
        EXPECT_TRUE(holds(out, line(42 + 3.6 * j, 143.75, 42 + 3.6 * j, 144.75))) << j;
    EXPECT_FALSE(holds(out, line(42 + 4.5, 143.75, 42 + 4.5, 144.75)));
    // end distance from the top end (240) down to the first hole (238.125),
    // then the group of 5 pitches of 4 below it
    EXPECT_TRUE(has([] {
        dim_inclined_along_right(67, 238.125, 7, 1.875, 30, 0);
        dim_inclined_along_right(67, 218.125, 7, 20, 0, 0);
    }));
    // "焊接" led down to the right from (68, 170); "2" straight out from the
    // plate edge (78, 170)
    EXPECT_TRUE(has([] { sym_leader_text_from_bend("焊接", 68, 170, 88, 160, 94, 160); }));
    EXPECT_TRUE(has([] { sym_leader_bubble_angled("2", 0, 78, 170, 90, 170, 90, 170); }));
    // "-10" of balloon 3 right-aligned 1 left of its bubble (centre 4 along
    // 225 degrees from the leader end (38, 145)); of balloon 4 at
    // (60 + 12 + 17, 140 + 11.25 - 10)
    const double r = 4 * std::sqrt(0.5);
    EXPECT_TRUE(has([&] {
        sym_leader_bubble_angled("3", 225, 48, 155, 38, 145, 38, 145);
        dxf_text_right_width(38 - r - 5, 145 - r - 1.25, 2.5, 0, "-10", 3, 0.8);
    }));
    EXPECT_TRUE(has([] { text_prefixed_number("-", 10, 89, 141.25); }));
}

// Side view with a side slope of 0.1: a point h higher lies h / 10 further
// left.  The first anchoring hole at L/3 + 3 = 36.33 lies at 60 - 3.633.
TEST_F(TowerLeg, SideViewDiagonalLeaderAndBalloonsFollowTheMirroredLeg) {
    g_inserted_angle.side_slope = 0.1;
    std::string out = capture([] { view_leg_side(100, 200, 16); });
    auto has = [&](const std::function<void()>& w) { return out.find(capture(w)) != std::string::npos; };
    const double xa = 60 + (100.0 / 3 + 3) * -0.1, ya = 140 + 100.0 / 3 + 3;
    // the diagonal member leaves to the left, L/4 = 25, and its leader
    // starts at its end
    EXPECT_TRUE(has([&] { dxf_line_center(xa, ya, xa - 25, ya + 30); }));
    EXPECT_TRUE(has([&] {
        sym_leader_text_from_end("侧面塔腿斜材钉线", xa - 25, ya + 30, xa - 30, ya + 35, xa - 60,
                                 ya + 35);
    }));
    // "1" from the toe at 0.8 L: 60 + 7 - 80 x 0.1 = 59
    EXPECT_TRUE(has([] { sym_leader_bubble_angled("1", 0, 59, 220, 64, 220, 64, 220); }));
    // "焊接" led down from (55, 162.5); "-10" of balloon 3 left of its bubble
    EXPECT_TRUE(has([] { sym_leader_text_from_bend("焊接", 55, 162.5, 75, 152.5, 81, 152.5); }));
    const double r = 4 * std::sqrt(0.5);
    EXPECT_TRUE(has([&] {
        sym_leader_bubble_angled("3", 225, 54, 155, 44, 145, 44, 145);
        dxf_text_right_width(44 - r - 5, 145 - r - 1.25, 2.5, 0, "-10", 3, 0.8);
    }));
}

// One anchoring hole: the group text is 0 "x" the pitch.
TEST_F(TowerLeg, OneAnchoringHoleGivesAGroupOfNone) {
    g_inserted_angle.anchor_angle_dims[1] = 1;
    std::string out = capture([] { view_leg_front(100, 200, 16); });
    EXPECT_EQ(texts_of(out, "0x80"), 1u);
}

TEST_F(TowerLeg, ScaleThatLeavesNoWidthIsRefused) {
    EXPECT_EXIT(capture([] { view_leg_front(100, 200, 6); }), testing::ExitedWithCode(1),
                h_utf8("塔腿详图比例减6不能为0"));
}

// ---- Choice of details ---------------------------------------------------------------

// Form 2 on an A3 sheet (size 3) draws no side view.
TEST_F(TowerLeg, SideViewOnlyOnTheLargerSheet) {
    std::string out = capture([] { view_tower_leg(100, 250, 10); });
    EXPECT_EQ(texts_of(out, "铁塔侧面根开控制点"), 1u);
    EXPECT_EQ(texts_of(out, "铁塔正面根开控制点"), 1u);
    EXPECT_EQ(texts_of(out, "B-B"), 1u);
    g_control_settings.sheet_size = 3;
    out = capture([] { view_tower_leg(100, 250, 10); });
    EXPECT_EQ(texts_of(out, "铁塔侧面根开控制点"), 0u);
    EXPECT_EQ(texts_of(out, "铁塔正面根开控制点"), 1u);
    // Rock embedded column on the larger sheet: no side view either.
    g_control_settings.sheet_size = 2;
    g_foundation.drawing_kind = DRAWING_KIND_ROCK_EMBEDDED;
    out = capture([] { view_tower_leg(100, 250, 10); });
    EXPECT_EQ(texts_of(out, "铁塔侧面根开控制点"), 0u);
}

// Stub-angle forms: the section is drawn at 7 up to a leg of 160 and at 12
// above; kind 212 on sheet size 2 puts it at (x + 170, y - 205), heel line
// b / q long.
TEST_F(TowerLeg, StubAngleFormsPlaceTheSectionByLegWidth) {
    g_inserted_angle.connection_form = 1;
    struct Row {
        double b, q;
    } rows[] = {{160, 7}, {160.5, 12}};
    for (const Row& r : rows) {
        g_inserted_angle.leg_width = r.b;
        std::string out = capture([] { view_tower_leg(100, 250, 10); });
        EXPECT_TRUE(holds(out, line(270, 45, 270, 45 + r.b / r.q))) << r.b;
        EXPECT_EQ(texts_of(out, "基础顶面线"), 1u);
        EXPECT_EQ(texts_of(out, "定位孔"), 1u);
    }
    g_inserted_angle.connection_form = 4;
    EXPECT_EQ(capture([] { view_tower_leg(100, 250, 10); }), "");
}

// ---- Plates and section B-B ---------------------------------------------------------

// s = 10: plate 3 is 12 wide, 30 high, its top edge leaning e = 3.
TEST_F(TowerLeg, StiffenerPlateOutlinesAndDimensions) {
    std::string out = capture([] { view_stiffener_plates(100, 50, 10); });
    Lines plate3 = poly(100, 50, 103, 80, 0.3) + poly(103, 80, 100, 80, 0.3) +
                   poly(100, 80, 88, 53, 0.3) + poly(88, 53, 88, 50, 0.3) +
                   poly(88, 50, 100, 50, 0.3);
    EXPECT_EQ(out.compare(0, joined(plate3).size(), joined(plate3)), 0);
    EXPECT_TRUE(holds(out, poly(140, 50, 143, 80, 0.3)));
    EXPECT_EQ(texts_of(out, "30"), 4u);
    EXPECT_EQ(texts_of(out, "120"), 1u);
    EXPECT_EQ(texts_of(out, "100"), 1u);
    EXPECT_EQ(texts_of(out, "300"), 2u);
    EXPECT_EQ(texts_of(out, "-10"), 2u);
}

// The plate's 361 less the gauge 100 is split into 261 / 2 = 130 and 131.
TEST_F(TowerLeg, SectionBBSplitsThePlateAroundTheGauge) {
    g_inserted_angle.leg_view_dims[0] = 361;
    std::string out = capture([] { view_leg_section_bb(100, 50, 10); });
    for (const char* t : {"130", "100", "131", "225", "20", "2", "3", "4"})
        EXPECT_EQ(texts_of(out, t), 1u) << t;
    EXPECT_TRUE(holds(out, line(100 - 18.05 - 3, 72.5, 100 + 18.05 + 3, 72.5, "1")));
    EXPECT_TRUE(holds(out, circle(105, 72.5, 1)));
}

// ---- Drawings audited -----------------------------------------------------------------

TEST_F(TowerLeg, EveryLayoutPassesTheIndependentAudit) {
    struct Layout {
        long sheet;
        int kind;
        int form;
    } layouts[] = {{2, DRAWING_KIND_SLAB_INCLINED, 2},     {2, DRAWING_KIND_HALF_DUG_INCLINED, 2},
                   {2, DRAWING_KIND_ROCK_EMBEDDED, 2},     {3, DRAWING_KIND_SLAB_INCLINED_2, 2},
                   {3, DRAWING_KIND_HALF_DUG_INCLINED, 2}, {3, DRAWING_KIND_ROCK_EMBEDDED, 2},
                   {3, DRAWING_KIND_HALF_DUG_INCLINED, 1}, {2, DRAWING_KIND_ROCK_EMBEDDED, 3}};
    g_inserted_angle.front_slope = 0.12;
    g_inserted_angle.side_slope = 0.08;
    for (const Layout& l : layouts) {
        std::string root = h_make_root(false);
        setenv("TFD_ROOT", root.c_str(), 1);
        h_write(h_host(root, "D:\\jobs\\A1.cad"), "TYPE\n");
        g_control_settings.sheet_size = l.sheet;
        g_foundation.drawing_kind = l.kind;
        g_inserted_angle.connection_form = l.form;
        dxf_open_path(h_host(root, "D:\\jobs\\A1.dxf"));
        dxf_write_header(0, 0, 594, 420);
        dxf_write_tables();
        dxf_begin_entities();
        view_tower_leg(150, 280, 10);
        view_leg_tag_detail(60, 60);
        dxf_end_section();
        dxf_close();
        DxfAuditOptions opt;
        if (l.form == 2) opt.texts = {"B-B", h_utf8("铁塔正面根开控制点"), "1A", "1B"};
        DxfAudit a = dxf_audit(h_host(root, "D:\\jobs\\A1.dxf"), opt);
        EXPECT_TRUE(a.passed) << l.sheet << " " << l.kind << " " << a.output;
        unsetenv("TFD_ROOT");
        h_cleanup(root);
    }
}

}  // namespace
