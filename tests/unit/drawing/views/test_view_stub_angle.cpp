// Stub-angle connection details: the connecting-bolt pitch table, the exact
// lines of the shared marks, the ticks, holes, texts and lengths of the
// stub-angle elevation on a small hand-made angle, the rod pitches and the
// two failure paths of the lower end (edge distance refused, anchorage
// note on standard output), the section and the locating plate, and one
// drawing of every detail audited by an independent reader.
//
// Hand-made angle: leg b = 100, t = 10, s = 10 (so b/s = 10, t/s = 1),
// M20 connecting bolts (e 30, p 60: drawn 3 and 6), gauge line g0 = 55.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "drawing/bom/bom.h"
#include "drawing/bom/items.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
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
Lines circle(double cx, double cy, double r) {
    return {"  0", "CIRCLE", "  8", "0", " 10", f(cx), " 20", f(cy), " 40", f(r)};
}
// dxf_text: plain writer, width factor 0.75.
Lines ptext(double x, double y, double h, double a, const std::string& t) {
    return {"  0", "TEXT", "  8", "0", " 10", f(x), " 20", f(y), " 40", f(h), " 41", "0.750000",
            "  1", t, " 50", f(a)};
}

size_t count_of(const std::string& hay, const std::string& needle) {
    size_t n = 0;
    for (size_t p = hay.find(needle); p != std::string::npos; p = hay.find(needle, p + 1)) n++;
    return n;
}
bool holds(const std::string& out, const Lines& entity) {
    return out.find(joined(entity)) != std::string::npos;
}
// TEXT entities whose string is t.
size_t texts_of(const std::string& out, const std::string& t) {
    return count_of(out, "  1\n" + t + "\n");
}

const double kPi = 3.14159265358927;
const double sa = std::sin(5.0 * 2 * kPi / 360);
const double ca = std::cos(5.0 * 2 * kPi / 360);

class StubAngle : public testing::Test {
protected:
    void SetUp() override {
        front_reset_run();
        g_control_settings.sheet_size = 2;
        g_drawing_paths.job_path = "D:\\jobs\\A1.cad";
        InsertedAngleData& ia = g_inserted_angle;
        ia.connection_form = 1;
        ia.leg_width = 100;
        ia.thickness = 10;
        ia.gauge = 60;
        ia.extension = 500;
        ia.anchor_dia = 20;
        ia.anchor_count = 8;
        ia.anchor_rows = 1;
        ia.link_bolt_dia = 20;
        ia.link_bolts_per_row = 7;
        ia.link_bolt_rows = 1;
        ia.leg_extra.code = 1;
        ia.front_slope = 0.1234;
        ia.side_slope = 0.0951;
        ia.gauge_lines[0] = 55;
        ia.angle_length = 2650.7;
        g_bom_refs.inserted_angle = 12;
        g_bom_refs.anchor_angle = 13;
        g_bom_refs.anchor_rod = 14;
        g_bom_refs.locating_plate = 15;
        g_rebar.column_slant_length = 5000;
    }
    void TearDown() override {
        front_reset_run();
    }
};

// ---- Pitch table and marks ---------------------------------------------------

TEST(StubAnglePitch, EndDistanceAndPitchByRowCodeAndDiameter) {
    struct Row {
        double code, dia, e, p;
    } rows[] = {{1, 20, 30, 60},   {10, 20, 30, 60},  {1, 24, 40, 80},   {10.9, 24.5, 40, 80},
                {2, 20, 30, 100},  {20, 20, 30, 100}, {2, 24, 40, 120},  {20, 24, 40, 120},
                {1, 16, 0, 0},     {2, 30, 0, 0},     {3, 20, 0, 0},     {0, 24, 0, 0}};
    for (const Row& r : rows) {
        LinkBoltPitch lp = view_link_bolt_pitch(r.code, r.dia);
        EXPECT_EQ(lp.end_distance, r.e) << r.code << " M" << r.dia;
        EXPECT_EQ(lp.pitch, r.p) << r.code << " M" << r.dia;
    }
}

TEST_F(StubAngle, SharedMarksAreTheirExactLines) {
    EXPECT_EQ(g_view_constants.stub_tilt_deg, 5.0);
    EXPECT_EQ(capture([] { view_tilt_tick(10, 20); }),
              joined(line(11.5, 20 - 1.5 * sa, 8.5, 20 + 1.5 * sa)));
    EXPECT_EQ(capture([] { view_bolt_mark_large(3, 4); }),
              joined(circle(3, 4, 0.5) + circle(3, 4, 1)));
    EXPECT_EQ(capture([] { view_tilted_rod_mark(10, 20); }),
              joined(line(10, 20, 10 - 5 * ca, 20 + 5 * sa) +
                     line(10 - 5 * ca - sa, 20 - ca + 4 * sa, 10 - 5 * ca + sa, 20 + ca + 4 * sa)));
    EXPECT_EQ(capture([] { view_aggregate_triangle(1, 2); }),
              joined(line(1, 2, 1.5, 2 - 0.866) + line(1.5, 2 - 0.866, 0.5, 2 - 0.866) +
                     line(0.5, 2 - 0.866, 1, 2)));
    EXPECT_EQ(capture([] { view_post_mark(1, 2); }), joined(line(1, 2, 1, 7) + line(0, 7, 2, 7)));
    // Connecting bolts of 24 mm and more get the large mark.
    EXPECT_EQ(capture([] { view_link_bolt_mark(3, 4); }), joined(circle(3, 4, 1)));
    g_inserted_angle.link_bolt_dia = 24;
    EXPECT_EQ(capture([] { view_link_bolt_mark(3, 4); }),
              joined(circle(3, 4, 0.5) + circle(3, 4, 1)));
}

// ---- Elevation -------------------------------------------------------------------

// Row code 1, m = 7, M20, s = 10: floor(7/2) = 3 ticks at 6, 12, 18 below
// the top (e_s + p_s/2 + j p_s) and 3 holes from e_s = 3, each 6 lower and
// 6 sa further left; the hole offset is 12.5 x 55 x ca / 100.
TEST_F(StubAngle, RowCodeOneDrawsThreeTicksAndThreeHolesAndTheGroupText) {
    std::string out = capture([] { view_stub_angle(100, 100, 10); });
    double y1 = 163, u = 12.5 * 55 * ca / 100;
    for (double a : {6.0, 12.0, 18.0})
        EXPECT_TRUE(holds(out, line(100 - a * sa + 1.5, y1 - a - 1.5 * sa, 100 - a * sa - 1.5,
                                    y1 - a + 1.5 * sa)))
            << a;
    for (int j = 0; j < 3; j++) {
        double hx = 100 + u - 3 * sa - j * 6 * sa, hy = y1 - 3 * ca - 5.5 * sa - j * 6;
        EXPECT_TRUE(holds(out, circle(hx, hy, 1))) << j;
    }
    EXPECT_EQ(count_of(out, " 40\n1.000000\n"), 3u);
    // Centre line: z = 3 + 1, length 4 x 6 + 3 + 3 + 10 = 40.
    EXPECT_TRUE(holds(out, line(100 + u + 3 * sa, y1 + 3 * ca, 100 + u - 40 * sa, y1 - 40 * ca, "1")));
    // Group text: (7 - 1) "x" (60 / 2); G = 6 x 6 / 2 = 18, h = 7 x 6 / 4.
    EXPECT_EQ(texts_of(out, "6x30"), 1u);
    EXPECT_NE(out.find(" 10\n" + f(125 - 21 * sa) + "\n 20\n" +
                       f(y1 - 10.4 * sa - 3 * ca - 10.5 * ca) + "\n 40\n3.000000\n  1\n6x30\n"),
              std::string::npos);
    // End distance 30 at (x + 24, y1 - 1); lengths L = 2650, 500, 2150.
    EXPECT_TRUE(holds(out, ptext(124, 162, 3, 85, "30")));
    EXPECT_EQ(texts_of(out, "2650"), 1u);
    EXPECT_EQ(texts_of(out, "500"), 1u);
    EXPECT_EQ(texts_of(out, "2150"), 1u);
    EXPECT_EQ(texts_of(out, "55"), 1u);   // gauge across the top
    // Balloon 12, foundation top and slopes 12.3% and 9.5%.
    EXPECT_EQ(texts_of(out, "12"), 1u);
    EXPECT_TRUE(holds(out, ptext(80.5, 109, 3, 0, "基础顶面线")));
    EXPECT_TRUE(holds(out, ptext(63.5, 111, 2.5, 90, "12.3%")));
    EXPECT_TRUE(holds(out, ptext(54, 113, 2.5, 75, "9.5%")));
    // A leg with its back planed on one end is not the default here.
    EXPECT_EQ(texts_of(out, "一端铲背"), 0u);
}

TEST_F(StubAngle, UnplanedLegMovesTheBoltLineAndSaysSo) {
    g_inserted_angle.leg_extra.code = 0;
    g_inserted_angle.leg_extra.b = 5;
    std::string out = capture([] { view_stub_angle(100, 100, 10); });
    EXPECT_TRUE(holds(out, ptext(90.4, 148, 3, 85, "一端铲背")));
    // Holes on 55 - 5 = 50; the vertical place keeps the stored 55.
    double u = 12.5 * 50 * ca / 100;
    EXPECT_TRUE(holds(out, circle(100 + u - 3 * sa, 163 - 3 * ca - 5.5 * sa, 1)));
    EXPECT_EQ(texts_of(out, "55"), 1u);
}

// Row code 10: ticks from e_s, holes from e_s + p_s/2.
TEST_F(StubAngle, RowCodeTenSwapsTicksAndHoles) {
    g_inserted_angle.link_bolt_rows = 10;
    g_inserted_angle.link_bolts_per_row = 4;
    std::string out = capture([] { view_stub_angle(100, 100, 10); });
    double y1 = 163, u = 12.5 * 55 * ca / 100;
    EXPECT_TRUE(holds(out, line(100 - 3 * sa + 1.5, y1 - 3 - 1.5 * sa, 100 - 3 * sa - 1.5,
                                y1 - 3 + 1.5 * sa)));
    EXPECT_TRUE(holds(out, circle(100 + u - 6 * sa, y1 - 6 * ca - 5.5 * sa, 1)));
    EXPECT_EQ(count_of(out, " 40\n1.000000\n"), 2u);
    EXPECT_EQ(texts_of(out, "3x30"), 1u);
}

// Row code 2, m = 6, M24 (e 40, p 120: drawn 4 and 12): 3 ticks every 6;
// m mod 4 = 2, so q4 = 0.5 with one extra hole: the g1 line draws 1 hole
// from 4 + 6, the g2 line 2 holes from 4.  Gauges 45 and 100 from D_Jg.txt.
TEST_F(StubAngle, RowCodeTwoReadsTheGaugeTableAndStaggersTheLines) {
    std::string root = h_make_root(false);
    g_drawing_paths.install_dir = root + "/c/TFD/";
    h_write(root + "/c/TFD/program/D_Jg.txt", "1\n100 55 45 100\n1\n20 0.30\n");
    g_inserted_angle.link_bolt_rows = 2;
    g_inserted_angle.link_bolts_per_row = 6;
    g_inserted_angle.link_bolt_dia = 24;
    std::string out = capture([] { view_stub_angle(100, 100, 10); });
    h_cleanup(root);
    EXPECT_EQ(g_inserted_angle.gauge_lines[1], 45);
    double y1 = 163, u1 = 12.5 * 45 * ca / 100, u2 = 12.5 * (45 + 55 * ca) / 100;
    EXPECT_EQ(count_of(out, "  0\nLINE\n  8\n0\n 10\n" + f(100 - 4 * sa + 1.5)), 1u);
    EXPECT_TRUE(holds(out, circle(100 + u1 - 10 * sa, y1 - 10 - 5.5 * sa, 1)));
    EXPECT_TRUE(holds(out, circle(100 + u2 - 4 * sa, y1 - 4 - 5.5 * sa, 1)));
    EXPECT_TRUE(holds(out, circle(100 + u2 - 16 * sa, y1 - 4 - 12 * ca - 5.5 * sa, 1)));
    EXPECT_EQ(count_of(out, " 40\n0.500000\n"), 3u);   // large marks: three holes
    EXPECT_TRUE(holds(out, ptext(94.9, y1 + 18 - 4.5 * sa, 3, -5, "45")));
    EXPECT_TRUE(holds(out, ptext(109.9, y1 + 16.5 - 4.5 * sa, 3, -5, "55")));
    EXPECT_EQ(texts_of(out, "2x60"), 1u);
}

// Connection form 3: L = extension + b + (n/2) 8 d + 1.5 d + 15, and 5 more
// above 15 thick, as the bill's row j1 has it: 500 + 100 + 640 + 30 + 15 =
// 1285; with two rows (n/4) 500 + 100 + 320 + 30 + 15 = 965.  The detail
// prints the bill's number, also for an angle exactly 15 thick.
TEST_F(StubAngle, FormThreeLengthFromTheRods) {
    g_inserted_angle.connection_form = 3;
    struct Row {
        double t, rows;
        const char* L;
        const char* cast_in;
        double bill;  // the bill's whole length, 0: not cut to the rods
    } rows[] = {{14.9, 1, "1285", "785", 1285}, {15, 1, "1285", "785", 1285},
                {16, 1, "1290", "790", 1290},   {15, 2, "965", "465", 965},
                {16, 2, "970", "470", 970},     {15, 3, "2650", "2150", 0}};
    for (const Row& r : rows) {
        g_inserted_angle.thickness = r.t;
        g_inserted_angle.anchor_rows = r.rows;
        std::string out = capture([] { view_stub_angle(100, 100, 10); });
        EXPECT_EQ(texts_of(out, r.L), 1u) << r.t << " " << r.rows;
        EXPECT_EQ(texts_of(out, r.cast_in), 1u) << r.t << " " << r.rows;
        if (r.bill > 0) {
            bom_item_inserted_angle(1);
            EXPECT_EQ(g_bom_table.length[1], r.bill) << r.t << " " << r.rows;
        }
    }
}

TEST_F(StubAngle, ZeroLegWidthIsRefused) {
    g_inserted_angle.leg_width = 0;
    EXPECT_EXIT(capture([] { view_stub_angle(100, 100, 10); }), testing::ExitedWithCode(1),
                h_utf8("插入角钢肢宽不能为0"));
    g_inserted_angle.leg_width = 100;
    EXPECT_EXIT(capture([] { view_stub_bolts_on_plate(100, 100, 0); }),
                testing::ExitedWithCode(1), h_utf8("塔腿详图比例不能为0"));
}

// ---- Lower end ------------------------------------------------------------------

// Drawn rod pitch by the rod count: the second rod mark lies w sa to the
// right and w ca above the first at (x - 107.5 sa, y - 39.5 ca).
TEST_F(StubAngle, RodPitchByCount) {
    struct Row {
        double n, w;
    } rows[] = {{4, 15}, {8, 11}, {12, 6}, {16, 5}, {21, 4}, {22, (60 - 10 - 25) / 10.0}};
    for (const Row& r : rows) {
        g_inserted_angle.anchor_count = r.n;
        std::string out = capture([] { view_stub_bolts_on_plate(100, 100, 10); });
        double rx = 100 - 107.5 * sa + r.w * sa, ry = 100 - 39.5 * ca + r.w * ca;
        EXPECT_TRUE(holds(out, line(rx, ry, rx - 5 * ca, ry + 5 * sa))) << r.n;
    }
}

TEST_F(StubAngle, OneRowTextsAndBalloons) {
    std::string out = capture([] { view_stub_bolts_on_plate(100, 100, 10); });
    // Gauges across: 60, 40, 100; rods (8/2 - 1) "x" 160, 1.5 d = 30,
    // b = 100, "15" below scale 15, thickness 10 at both welds.
    for (const char* t : {"60", "40", "3x160", "30", "15", "13", "14", "8M20"})
        EXPECT_EQ(texts_of(out, t), 1u) << t;
    EXPECT_EQ(texts_of(out, "100"), 2u);   // the dimension across and the text beside the rods
    EXPECT_EQ(texts_of(out, "10"), 2u);
    EXPECT_EQ(texts_of(out, "双面穿透塞焊"), 1u);
    EXPECT_EQ(texts_of(out, "C"), 2u);
    EXPECT_EQ(texts_of(out, "B"), 2u);
    // Rod group G = (4 - 1) x 11 x ca; the b text at xe + 11.
    double xe = 100 + 12.25 * sa + 33 * ca * sa;
    EXPECT_NE(out.find(" 11\n" + f(xe + 11) + "\n 21\n" + f(100 - 60 * ca + 10.25) + "\n"),
              std::string::npos);
}

// The rods need 32 d = 640 in the column beyond (8/2 - 1) 6 d + 1.5 d + 15
// + b = 505: a slant length below 1145 writes the note and goes on.
TEST_F(StubAngle, ShortColumnWritesTheNoteOnStandardOutput) {
    struct Row {
        double slant;
        const char* out;
    } rows[] = {{1144.9, "(<32*boltm_n) 锚固螺栓排数太多\n"}, {1145, ""}};
    for (const Row& r : rows) {
        g_rebar.column_slant_length = r.slant;
        testing::internal::CaptureStdout();
        std::string dxf = capture([] { view_stub_bolts_on_plate(100, 100, 10); });
        EXPECT_EQ(testing::internal::GetCapturedStdout(), r.out) << r.slant;
        EXPECT_EQ(texts_of(dxf, "8M20"), 1u);
    }
}

// Two rows of M20 rods: the outer rods stand (b - 80)/2 - 10 from the edge;
// 10 or less is refused, 10.25 passes and prints floor((b - 80)/2) twice.
TEST_F(StubAngle, TwoRowsNeedAnEdgeDistanceAboveTen) {
    g_inserted_angle.anchor_rows = 2;
    g_inserted_angle.leg_width = 120;
    std::string re = "底部锚栓两边距离太短，请您改用单排螺栓！";
    EXPECT_EXIT(capture([] { view_stub_bolts_on_plate(100, 100, 10); }),
                testing::ExitedWithCode(1), h_utf8(re));
    g_inserted_angle.leg_width = 120.5;
    std::string out = capture([] { view_stub_bolts_on_plate(100, 100, 10); });
    EXPECT_EQ(texts_of(out, "20"), 2u);
    EXPECT_EQ(texts_of(out, "80"), 1u);      // 4 d across the middle
    EXPECT_EQ(texts_of(out, "1x160"), 1u);   // 8/4 - 1
    // A2 sheet: the rod marks start at the fixed place of the tower leg.
    EXPECT_TRUE(holds(out, line(270.471, 270.6503, 270.471 - 5 * ca, 270.6503 + 5 * sa)));
}

// ---- Section and locating plate -----------------------------------------------------

TEST_F(StubAngle, SectionOutlineAndRodProjection) {
    std::string out = capture([] { view_angle_section(50, 60, 10); });
    Lines outline = line(50, 60, 50, 70) + line(50, 70, 60, 70) + line(60, 70, 59, 69) +
                    line(51, 61, 50, 60) + line(51, 61, 51, 69) + line(51, 69, 59, 69);
    EXPECT_EQ(out.compare(0, joined(outline).size(), joined(outline)), 0);
    EXPECT_EQ(texts_of(out, "80"), 2u);
    g_inserted_angle.anchor_dia = 24;
    out = capture([] { view_angle_section(50, 60, 10); });
    EXPECT_EQ(texts_of(out, "96"), 2u);
    EXPECT_TRUE(holds(out, ptext(35, 76, 3, 0, "8")));   // weld at mid-leg (y + 5), one row
}

// The left letter of the section mark B-B stands left of its stroke, clear
// of the top anchoring-rod mark (8 rods).
TEST_F(StubAngle, LeftSectionLetterClearsTheRods) {
    std::string out = capture([] { view_stub_bolts_on_plate(100, 100, 10); });
    auto has = [&](const std::function<void()>& w) { return out.find(capture(w)) != std::string::npos; };
    EXPECT_TRUE(has([] { dxf_text_centered(83.5, 93, 3, -5, "B", 1); }));
    EXPECT_FALSE(has([] { dxf_text_centered(89, 93, 3, -5, "B", 1); }));
}

// Weld hatching of the locating plate at (100, 100): 11 strokes 1.7 apart on
// both inner edges; the last one on the lower edge starts at 92 + 17 = 109
// and ends at 109.87, on the plate (its edge at 100 + 130/12 = 110.83).
TEST_F(StubAngle, LocatingPlateHatchStaysOnThePlate) {
    std::string out = capture([] { view_locating_plate(100, 100, 7); });
    const double hs = 0.8666666666666666;
    for (int i = 0; i < 11; i++) {
        double hx = 100 - 8 + i * 0.17 * 10, hy = 100 + 9.75 - i * 0.17 * 10;
        EXPECT_TRUE(holds(out, line(91, hy, 91 + hs, hy - hs))) << i;
        EXPECT_TRUE(holds(out, line(hx, 90.25, hx + hs, 90.25 + hs))) << i;
    }
    EXPECT_LT(100 - 8 + 10 * 1.7 + hs, 100 + 10.833333333333332);
}

TEST_F(StubAngle, LocatingPlateHoleText) {
    struct Row {
        double dia;
        const char* text;
    } rows[] = {{21.5, "%%c21.5"}, {25.5, "%%c25.5"}, {17.5, "%%c17.5"}, {0, "%%c17.5"},
                {22, "%%c17.5"}};
    for (const Row& r : rows) {
        g_inserted_angle.locating_hole_dia = r.dia;
        std::string out = capture([] { view_locating_plate(100, 100, 7); });
        EXPECT_TRUE(holds(out, ptext(120, 90, 3, 0, r.text))) << r.dia;
        EXPECT_TRUE(holds(out, circle(100, 100, 2.0833333333333335)));
        EXPECT_EQ(texts_of(out, "15"), 1u);   // balloon of the plate
    }
}

// ---- One drawing audited ----------------------------------------------------------

TEST_F(StubAngle, DrawingOfEveryDetailPassesTheIndependentAudit) {
    std::string root = h_make_root(false);
    setenv("TFD_ROOT", root.c_str(), 1);
    g_drawing_paths.install_dir = "C:\\TFD\\";
    h_write(h_host(root, "C:\\TFD\\program\\D_Jg.txt"), "1\n100 55 45 100\n1\n20 0.30\n");
    h_write(h_host(root, "D:\\jobs\\A1.cad"), "TYPE\n");
    dxf_open_path(h_host(root, "D:\\jobs\\A1.dxf"));
    dxf_write_header(0, 0, 594, 420);
    dxf_write_tables();
    dxf_begin_entities();
    g_foundation.drawing_kind = DRAWING_KIND_SLAB_INCLINED;
    view_tower_leg(150, 250, 10);
    g_inserted_angle.connection_form = 3;
    g_inserted_angle.anchor_rows = 2;
    g_inserted_angle.leg_width = 160;
    g_inserted_angle.link_bolt_rows = 20;
    g_inserted_angle.link_bolts_per_row = 8;
    view_tower_leg(240, 300, 10);
    view_concrete_mark_up(20, 20);
    view_concrete_mark_down(40, 40);
    dxf_end_section();
    dxf_close();
    DxfAuditOptions opt;
    opt.texts = {"2650", h_utf8("基础顶面线"), "%%c17.5", h_utf8("定位孔"), "8M20"};
    DxfAudit a = dxf_audit(h_host(root, "D:\\jobs\\A1.dxf"), opt);
    EXPECT_TRUE(a.passed) << a.output;
    unsetenv("TFD_ROOT");
    h_cleanup(root);
}

}  // namespace
