// Tables on the sheet: the exact entities of the material-table header,
// item rows with their sketches, the total row, both forms of the concrete
// table and the tower-height table, drawn from hand-made read-back rows and
// totals; the texts of heights, volumes and grades; the refusals of a row
// count, a value or a height table beyond their capacities; and one sheet
// with every table audited by an independent reader.
//
// Every coordinate is worked out by hand from the table's grid (x, x+10,
// x+35, x+45, x+75, x+90, x+100, x+110, x+125, x+140) and the sketch
// corner X = x0 + 9, T = y0 + 10; the entity layouts are those of the DXF
// writer (tested with the writer).  Right-aligned texts start h x n to the
// left of their alignment point (n the byte count).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "drawing/bom/bom.h"
#include "drawing/bom/tables.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/model/foundation.h"
#include "drawing/types/run.h"
#include "platform/fmt.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/dxf_check.h"
#include "tests/support/harness.h"

namespace {

using Lines = std::vector<std::string>;

// Ends each element with a newline, the last one too, so the result can be compared with a whole
// capture or searched for as a fragment that finishes on a line boundary. An empty list gives an
// empty string, which is how a case expects no drawing output at all.
std::string joined(const Lines& v) {
    std::string s;
    for (const auto& l : v) s += l + "\n";
    return s;
}

// Lets a test append entities in drawing order, which matters because the captures are compared as
// whole strings. The two vectors must be different objects: inserting a vector's own range into
// itself is undefined.
Lines& operator+=(Lines& a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Six decimals, so 14 - 3.625 becomes 10.375000. Expected and captured coordinates therefore agree
// as text once they agree to the sixth decimal.
std::string f(double v) { return fmt_string("%f", v); }

// Group codes and values alternate, one per line, with the codes right-justified to three
// characters. Those blanks are part of the comparison.
Lines line(double x1, double y1, double x2, double y2) {
    return {"  0", "LINE", "  8", "0", " 10", f(x1), " 20", f(y1), " 11", f(x2), " 21", f(y2)};
}

// Two-vertex polyline of constant width w, given once as start width and once as end width. The
// dummy point in the header is the literal "0.0" and not f(0), because the comparison is on text.
// The bulge is passed as text too and goes on both vertices; in an open polyline the one on the
// last vertex bends nothing. A null bulge leaves group 42 out altogether.
Lines poly(double x1, double y1, double x2, double y2, double w, const char* bulge = nullptr) {
    Lines l = {"  0", "POLYLINE", "  8", "0", " 66", "     1", " 10", "0.0", " 20", "0.0",
               " 30", "0.0", " 40", f(w), " 41", f(w), "  0", "VERTEX", "  8", "0", " 10", f(x1),
               " 20", f(y1)};
    if (bulge) l += {" 42", bulge};
    l += {"  0", "VERTEX", "  8", "0", " 10", f(x2), " 20", f(y2)};
    if (bulge) l += {" 42", bulge};
    l += {"  0", "SEQEND", "  8", "0"};
    return l;
}
// Width 0.4 marks the heavy table lines, while the bars of the sketches below use 0.5.
Lines wide(double x1, double y1, double x2, double y2) { return poly(x1, y1, x2, y2, 0.4); }
Lines bar(double x1, double y1, double x2, double y2) { return poly(x1, y1, x2, y2, 0.5); }
// A bulge is the tangent of a quarter of the arc's angle, so 1.0 is a half circle run
// counter-clockwise and -1.0 a half circle run clockwise. The order of the end points decides the
// side: from (5,8) down to (5,5), ccw swells to the left.
Lines ccw(double x1, double y1, double x2, double y2) { return poly(x1, y1, x2, y2, 0.5, "1.0"); }
Lines cw(double x1, double y1, double x2, double y2) { return poly(x1, y1, x2, y2, 0.5, "-1.0"); }

// The first bulge is -tan(22.5°), a clockwise quarter circle. The second, -tan(67.5°), is the
// other three quarters of the same circle; it sits on the last vertex of a polyline with no closed
// flag, so it shows no arc, but its text must still match. The two bulges differ, so poly() cannot
// build this.
Lines quarter_cw(double x1, double y1, double x2, double y2) {
    return {"  0", "POLYLINE", "  8", "0", " 66", "     1", " 10", "0.0", " 20", "0.0", " 30",
            "0.0", " 40", f(0.5), " 41", f(0.5), "  0", "VERTEX", "  8", "0", " 10", f(x1),
            " 20", f(y1), " 42", "-0.414214", "  0", "VERTEX", "  8", "0", " 10", f(x2),
            " 20", f(y2), " 42", "-2.414214", "  0", "SEQEND", "  8", "0"};
}

Lines circle(double cx, double cy, double r) {
    return {"  0", "CIRCLE", "  8", "0", " 10", f(cx), " 20", f(cy), " 40", f(r)};
}

// Left-aligned TEXT (width factor 0.75).
Lines text(double x, double y, double h, double a, const std::string& t) {
    // The angle a is in degrees and comes last, after the string; 90 is used for dimensions that
    // read upwards.
    return {"  0", "TEXT", "  8", "0", " 10", f(x), " 20", f(y), " 40", f(h), " 41", f(0.75),
            "  1", t, " 50", f(a)};
}

// Right-aligned at angle 0.
Lines rtext(double x, double y, double h, const std::string& t) {
    // Counts bytes, not characters. For "2900" at height 2.5 aligned on 97, the start point is 97
    // - 2.5 x 4 = 87, while 97 itself goes into group 11. Unlike text(), this layout has no width
    // factor.
    double n = (double)t.size();
    return {"  0", "TEXT", "  8", "0", " 10", f(x - h * n), " 20", f(y), " 40", f(h), "  1", t,
            " 50", f(0), " 72", "      2", " 11", f(x), " 21", f(y)};
}

void reset_all() { front_reset_run(); }

void put_row(int i, const char* no, const char* code, const char* spec, const char* a,
             const char* b, const char* length, const char* unit, const char* count,
             const char* one, const char* total) {
    BomRow& r = g_bom_rows.rows[i];
    std::snprintf(r.item_no, sizeof r.item_no, "%s", no);
    std::snprintf(r.code, sizeof r.code, "%s", code);
    std::snprintf(r.spec, sizeof r.spec, "%s", spec);
    std::snprintf(r.dim_a, sizeof r.dim_a, "%s", a);
    std::snprintf(r.dim_b, sizeof r.dim_b, "%s", b);
    std::snprintf(r.length, sizeof r.length, "%s", length);
    std::snprintf(r.unit, sizeof r.unit, "%s", unit);
    std::snprintf(r.count, sizeof r.count, "%s", count);
    std::snprintf(r.unit_weight, sizeof r.unit_weight, "%s", one);
    std::snprintf(r.total_weight, sizeof r.total_weight, "%s", total);
}

class SheetTables : public testing::Test {
protected:
    // The drawing functions take their input from globals, so the run state is reset both before
    // and after a test; nothing a test sets then reaches the next one, in this fixture or in
    // another.
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

// ---- Material table ----------------------------------------------------------

TEST_F(SheetTables, HeaderAtItsCorner) {
    // The header is 30 high: title from 200 to 185, column heads from 185 to 170. The table draws
    // its heavy left and bottom edges itself, and no line is expected along its top or right side.
    Lines e;
    e += wide(10, 200, 10, 170);
    e += wide(10, 170, 150, 170);
    e += line(10, 185, 150, 185);
    for (double c : {20.0, 45.0, 55.0, 85.0, 100.0, 110.0, 120.0}) e += line(c, 185, c, 170);
    // The weight column is split in two below 177.5, so its inner line at x0 + 125 is half as tall
    // as the other column lines.
    e += line(135, 177.5, 135, 170);
    e += line(120, 177.5, 150, 177.5);
    e += text(62, 188, 7, 0, "材 料 表");
    e += text(13, 178, 5, 0, "编");
    e += text(13, 171, 5, 0, "号");
    e += text(26.5, 175, 5, 0, "名 称");
    e += text(48, 178, 5, 0, "规");
    e += text(48, 171, 5, 0, "格");
    e += text(60, 175, 5, 0, "简图及尺寸");
    e += text(88, 178, 5, 0, "长度");
    e += text(89, 171, 3, 0, "(mm)");
    e += text(103, 178, 5, 0, "数");
    e += text(103, 171, 5, 0, "量");
    e += text(113, 178, 5, 0, "单");
    e += text(113, 171, 5, 0, "位");
    e += text(129, 178, 5, 0, "重 量");
    e += text(142, 179, 2.5, 0, "(kg)");
    e += text(123.5, 171, 5, 0, "一件");
    e += text(138.5, 171, 5, 0, "小计");
    EXPECT_EQ(capture([] { bom_table_header(10, 200); }), joined(e));
}

// One row of ribbed main bars (steel 400, 20 mm: 0.0024662 kg/mm x 2900 mm
// = 7.15 kg, 16 bars 114.4 kg): the wide bottom line lies at y - 10.
TEST_F(SheetTables, OneRowOfStraightMainBars) {
    g_foundation.column_steel_kind = 400;
    g_bom_rows.count = 1;
    put_row(1, "1", "r1", "%%u%%c%%u20", "2900", "0", "2900", "根", "16", "7.15", "114.4");
    Lines e;
    // With one row there is no thin separator, just the heavy line at the bottom.
    e += wide(10, 160, 150, 160);
    e += wide(10, 170, 10, 160);
    // Eight lines here against seven in the header loop: in the item rows the line at x0 + 125
    // runs the full height.
    for (double c : {20.0, 45.0, 55.0, 85.0, 100.0, 110.0, 120.0, 135.0}) e += line(c, 170, c, 160);
    e += text(14, 162, 5, 0, "1");
    e += text(24.5, 162, 5, 0, "主  筋");
    e += text(48, 163, 3, 0, "%%u%%c%%u20");
    e += bar(59, 163, 81, 163);   // x0 + 4 .. x0 + 26 at T - 7
    e += text(68, 165, 2, 0, "2900");
    e += rtext(97, 163, 2.5, "2900");
    e += rtext(107, 163, 2.5, "16");
    e += text(113.5, 162, 5, 0, "根");
    e += rtext(132, 163, 2.5, "7.15");
    e += rtext(149, 163, 2.5, "114.4");
    EXPECT_EQ(capture([] { bom_draw_steel_rows(10, 170); }), joined(e));
}

// Two rows: a bent plain bar r2 (steel 235, drawn one unit higher) and an
// inserted angle whose grade "Q345" moves two units left.
TEST_F(SheetTables, TwoRowsBentBarAndAngle) {
    g_foundation.column_steel_kind = 235;
    // The size text L100x8 in the second row comes from these two globals, not from the bill row,
    // whose two dimensions are "0".
    g_inserted_angle.leg_width_int = 100;
    g_inserted_angle.thickness_int = 8;
    g_bom_rows.count = 2;
    put_row(1, "1", "r2", "%%c12", "1500", "300", "1800", "根", "8", "1.60", "12.8");
    put_row(2, "2", "j1", "Q345", "0", "0", "3200", "根", "4", "48.32", "193.3");
    Lines e;
    // The thin line between the rows is written before the heavy bottom line. Two rows of 10 bring
    // the table from 100 down to 80, and the vertical lines cross both rows in one stroke.
    e += line(0, 90, 140, 90);
    e += wide(0, 80, 140, 80);
    e += wide(0, 100, 0, 80);
    for (double c : {10.0, 35.0, 45.0, 75.0, 90.0, 100.0, 110.0, 125.0}) e += line(c, 100, c, 80);
    // row 1, b = 90; sketch corner (45, 91): X = 54, T = 101
    e += text(4, 92, 5, 0, "1");
    e += text(14.5, 92, 5, 0, "主  筋");
    e += text(38, 93, 3, 0, "%%c12");
    // The bent bar runs along y = 94, turns up 4 units at x = 70 and ends in a half-circle hook
    // back down to (68,96). The other end is hooked below the bar, from (50,94) round to (50,91).
    e += bar(50, 94, 70, 94);
    e += bar(70, 94, 70, 98);
    e += ccw(70, 98, 68, 98);
    e += bar(68, 98, 68, 96);
    e += bar(54, 91, 50, 91);
    e += ccw(50, 94, 50, 91);
    e += text(56, 96, 2, 0, "1500");
    // The second dimension is turned by 90 degrees and stands beside the upright leg, at corner +
    // 28.5.
    e += text(73.5, 93, 2, 90, "300");
    e += rtext(87, 93, 2.5, "1800");
    e += rtext(97, 93, 2.5, "8");
    e += text(103.5, 92, 5, 0, "根");
    e += rtext(122, 93, 2.5, "1.60");
    e += rtext(139, 93, 2.5, "12.8");
    // row 2, b = 80
    e += text(4, 82, 5, 0, "2");
    e += text(14.5, 82, 5, 0, "插入角钢");
    e += text(36, 83, 3, 0, "Q345");
    e += text(55, 83, 2.8, 0, "L100x8");
    e += rtext(87, 83, 2.5, "3200");
    e += rtext(97, 83, 2.5, "4");
    e += text(103.5, 82, 5, 0, "根");
    e += rtext(122, 83, 2.5, "48.32");
    e += rtext(139, 83, 2.5, "193.3");
    EXPECT_EQ(capture([] { bom_draw_steel_rows(0, 100); }), joined(e));
}

// EXPECT_EXIT runs the statement in a child process, since the refusal ends the program with code
// 1. No rows are filled: the count alone must stop the drawing. 29 is the highest accepted count.
TEST_F(SheetTables, RowCountBeyondTheBillIsRefused) {
    g_bom_rows.count = 30;
    EXPECT_EXIT(capture([] { bom_draw_steel_rows(0, 100); }), testing::ExitedWithCode(1),
                box("材料表行数30超出0至29的范围!"));
}

TEST_F(SheetTables, ValueLongerThanACellIsRefused) {
    g_bom_rows.count = 1;
    // The length has 15 characters, one more than a cell takes. The message quotes it whole, so
    // the field in BomRow must hold all 15 and the terminator; a shorter field would cut the value
    // before the check sees it.
    put_row(1, "1", "r1", "%%c12", "0", "0", "123456789012345", "根", "8", "1.60", "12.8");
    EXPECT_EXIT(capture([] { bom_draw_steel_rows(0, 100); }), testing::ExitedWithCode(1),
                box("材料表第1行的数据123456789012345超过14个字符!"));
}

TEST_F(SheetTables, TotalRow) {
    // Weights of the total row are shown with one decimal: 1234.56 becomes 1234.6.
    g_material_totals.steel_total = 1234.56;
    Lines e;
    e += line(45, 50, 45, 40);
    e += wide(0, 50, 0, 40);
    e += wide(0, 40, 140, 40);
    e += text(10, 41, 4, 0, "合 计");
    e += text(25, 42, 2.5, 0, "(kg)");
    e += text(75, 41, 3.5, 0, "1234.6");
    EXPECT_EQ(capture([] { bom_table_total(0, 50); }), joined(e));
}

// ---- Sketches ----------------------------------------------------------------

struct SketchCase {
    const char* name;
    const char* code;
    // Sets the globals that this code's sketch depends on; it runs after a reset, so a case names
    // just what it needs.
    std::function<void()> setup;
    Lines expected;   // at x0 = 0, y0 = 0: X = 9, T = 10
};

TEST_F(SheetTables, SketchOfEveryKind) {
    auto none = [] {};
    // Closed stirrup, 16 wide and 6 high, followed by two short bars that cross near the lower
    // right corner as its hooks. The texts "A" and "B" stand for the two dimensions passed by the
    // caller.
    Lines h1 = bar(9, 8, 25, 8);
    h1 += bar(25, 8, 25, 2);
    h1 += bar(25, 2, 9, 2);
    h1 += bar(9, 2, 9, 8);
    h1 += bar(25, 4, 22, 4);
    h1 += bar(23, 2, 23, 5);
    h1 += text(16, 5, 2, 0, "A");
    h1 += text(6, 3, 2, 90, "B");
    // The hooks turn opposite ways: the left one swells outwards counter-clockwise from 8 to 5,
    // the right one clockwise from 5 to 2, which gives an S-shaped bar.
    Lines h4 = bar(9, 8, 5, 8);
    h4 += ccw(5, 8, 5, 5);
    h4 += bar(5, 5, 25, 5);
    h4 += cw(25, 5, 25, 2);
    h4 += bar(25, 2, 21, 2);
    h4 += text(14, 6, 2, 0, "A");
    // Written out in full because poly() has no closed flag (group 70 = 1). Closed, the two
    // half-circle bulges make a full circle of radius 3.625 about (14,5). With width 0.25 the
    // inner edge lies at radius 3.5, and so the diameter line that follows runs from 10.5 to 17.5.
    Lines br = {"  0", "POLYLINE", "  8", "0", " 66", "     1", " 10", "0.0", " 20", "0.0",
                " 30", "0.0", " 70", "     1", " 40", f(0.25), " 41", f(0.25), "  0", "VERTEX",
                "  8", "0", " 10", f(14 - 3.625), " 20", f(5), " 42", "1.0", "  0", "VERTEX",
                "  8", "0", " 10", f(14 + 3.625), " 20", f(5), " 42", "1.0", "  0", "SEQEND",
                "  8", "0"};
    br += line(10.5, 5, 17.5, 5);
    br += text(13, 5.2, 1.5, 0, "A");
    br += text(13, 3, 1.5, 0, "内径");
    // The ring takes the second dimension for its label; "A" must not appear in the output.
    Lines h3 = circle(20, 5, 4);
    h3 += text(14, 3, 2, 90, "B");
    Lines b2 = circle(20, 5, 4);
    b2 += circle(20, 5, 3);
    b2 += text(10, 1.5, 2, 90, "B");
    // step bars, plain steel: A = 11
    Lines s1 = bar(11, 4, 11, 2);
    s1 += quarter_cw(11, 2, 9, 2);
    s1 += bar(9, 2, 9, 8);
    s1 += bar(9, 8, 25, 8);
    s1 += bar(25, 8, 25, 2);
    s1 += quarter_cw(25, 2, 23, 2);
    s1 += bar(23, 2, 23, 4);
    s1 += text(14, 5, 2, 0, "A");
    s1 += text(28.5, 2, 2, 90, "B");
    // Ribbed bars lose the hooks and keep the same three sides and both texts, so the steel kind
    // alone separates this case from the plain one.
    Lines s1_ribbed = bar(9, 2, 9, 8);
    s1_ribbed += bar(9, 8, 25, 8);
    s1_ribbed += bar(25, 8, 25, 2);
    s1_ribbed += text(14, 5, 2, 0, "A");
    s1_ribbed += text(28.5, 2, 2, 90, "B");
    // bottom plate bars, plain steel: hooks at both ends
    Lines s2 = bar(9, 6, 5, 6);
    s2 += ccw(5, 6, 5, 3);
    s2 += bar(5, 3, 25, 3);
    s2 += ccw(25, 3, 25, 6);
    s2 += bar(25, 6, 21, 6);
    s2 += text(13, 5, 2, 0, "A");

    // Several codes share a sketch (b7 is drawn as h1), and others draw a text built from globals.
    // Bolt grade 0 is expected as "235", and anchor grades are held in tenths: 68 is written 6.8
    // and 109 is written 10.9. An empty list means that the code must draw nothing and must not be
    // refused.
    std::vector<SketchCase> cases = {
        {"stirrup h1", "h1", none, h1},
        {"bolt stirrup b7 as h1", "b7", none, h1},
        {"bolt stirrup b8", "b8", none, h4},
        {"bolt ring br", "br", none, br},
        {"ring stirrup h3n", "h3n", none, h3},
        {"locating disc b2", "b2", none, b2},
        {"bolt grade 35", "b1", [] { g_anchor_bolt.bolt_grade = 35; }, text(14, 3, 2.5, 0, "35")},
        {"bolt grade 45", "b1", [] { g_anchor_bolt.bolt_grade = 45; }, text(14, 3, 2.5, 0, "45")},
        {"bolt grade 235", "b1", [] { g_anchor_bolt.bolt_grade = 0; }, text(14, 3, 2.5, 0, "235")},
        {"step bars plain", "s1", [] { g_foundation.step_steel_kind = 235; }, s1},
        {"step bars ribbed", "s1", [] { g_foundation.step_steel_kind = 335; }, s1_ribbed},
        {"bottom plate bars plain", "s2_D", [] { g_foundation.plate_steel_kind = 235; }, s2},
        {"anchor angle of form 2", "j2",
         [] {
             g_inserted_angle.connection_form = 2;
             // Fractions are cut, not rounded: 125.7 and 10.2 give L125x10. Rounding would give
             // 126.
             g_inserted_angle.leg_view_dims[1] = 125.7;
             g_inserted_angle.leg_view_dims[2] = 10.2;
         },
         text(10, 3, 2.8, 0, "L125x10")},
        {"anchor rod 6.8", "j3", [] { g_inserted_angle.anchor_grade = 68; },
         text(10, 3, 2.8, 0, "6.8 级")},
        {"anchor rod 8.8", "j3", [] { g_inserted_angle.anchor_grade = 88; },
         text(10, 3, 2.8, 0, "8.8 级")},
        {"anchor rod other", "j3", [] { g_inserted_angle.anchor_grade = 109; },
         text(10, 3, 2.8, 0, "10.9 级")},
        // 2 x (gauge 45 - thickness 5) = 80
        {"locating plate", "DW",
         [] {
             g_inserted_angle.gauge = 45;
             g_inserted_angle.thickness = 5;
         },
         text(10, 3, 2.8, 0, "-6x80")},
        {"stiffener", "j5",
         [] {
             // Element 3 is written first and element 2 second, again cut to whole numbers: 12 and
             // 180.9 give -12x180.
             g_inserted_angle.stiffener_dims[3] = 12;
             g_inserted_angle.stiffener_dims[2] = 180.9;
         },
         text(10, 3, 2.8, 0, "-12x180")},
        {"nuts have no sketch", "m1", none, {}},
        {"unknown code", "zz", none, {}},
    };
    for (const SketchCase& c : cases) {
        // Without this reset a steel kind or grade set by one case would stay in force for the
        // following ones and make the result depend on their order.
        reset_all();
        c.setup();
        // A non-fatal check, so one wrong sketch does not hide the others; the case name is added
        // to the failure text.
        EXPECT_EQ(capture([&] { bom_draw_sketch(c.code, 0, 0, "A", "B"); }), joined(c.expected))
            << c.name;
    }
}

// ---- Concrete table ----------------------------------------------------------

TEST_F(SheetTables, VolumeTextsAndGrades) {
    // The volume is the total for all foundations, and the text shows count x single = total. Each
    // number is rounded on its own: 1.00 for 3 gives "3x0.33=1.00", where the total stays 1.00
    // although 3 x 0.33 is 0.99.
    struct Case {
        double count, volume;
        const char* text;
    } cases[] = {
        {2, 3.50, "2x1.75=3.50"}, {1, 0.404, "1x0.40=0.40"}, {4, 8.0, "4x2.00=8.00"},
        {3, 1.00, "3x0.33=1.00"}, {5, 3.50, "5x0.70=3.50"},
    };
    for (const Case& c : cases) {
        // The count is read from the global, not passed, so it has to be set before the call.
        g_foundation.foundation_count = c.count;
        char buf[64];
        bom_volume_text(c.volume, buf, sizeof buf);
        EXPECT_STREQ(buf, c.text) << c.count;
    }
    // The function returns the text it produced, which lets one buffer serve all three checks as
    // long as each result is compared before the next call.
    char g[30];
    EXPECT_STREQ(bom_concrete_grade_text(15, g, sizeof g), "C15");
    EXPECT_STREQ(bom_concrete_grade_text(40, g, sizeof g), "C40");
    EXPECT_STREQ(bom_concrete_grade_text(50, g, sizeof g), "C50");
}

TEST_F(SheetTables, ZeroFoundationCountIsRefused) {
    g_drawing_paths.job_path = "D:\\jobs\\T1.cad";
    // The single volume is the total divided by this count, so zero has no meaningful result and
    // must be refused. The message names the job file, hence the path above.
    g_foundation.foundation_count = 0;
    EXPECT_EXIT(capture([] { bom_draw_concrete_table(0, 50); }), testing::ExitedWithCode(1),
                box("D:\\jobs\\T1.cad文件数据有误：基础个数不能为0!"));
}

TEST_F(SheetTables, ShortConcreteTable) {
    // The detailed-table setting is left as the reset leaves it, and the expected result is the
    // short form, a single row 10 high.
    g_foundation.foundation_count = 2;
    g_foundation.concrete_grade = 20;
    g_material_totals.body_volume = 3.50;
    g_material_totals.steel_total = 1234.56;
    Lines e;
    e += wide(0, 40, 140, 40);
    e += wide(0, 50, 0, 40);
    for (double c : {35.0, 45.0, 75.0, 100.0}) e += line(c, 50, c, 40);
    e += text(9, 42, 5, 0, "混 凝 土");
    e += text(38, 43.5, 3, 0, "C20");
    e += text(47, 43.5, 3, 0, "2x1.75=3.50");
    // The cubic metre is two texts: an "m" and a smaller "3" set higher beside it.
    e += text(71, 43.5, 3, 0, "m");
    e += text(72.5, 44, 1.5, 0, "3");
    e += text(82, 42, 5, 0, "钢 材");
    e += text(114, 43, 3, 0, "1234.6");
    e += text(130, 43, 2.5, 0, "kg");
    EXPECT_EQ(capture([] { bom_draw_concrete_table(0, 50); }), joined(e));
}

// Four bolted foundations, C25 body 8.00, lean layer C7.5 0.80, cap C20
// 0.20: sum 9.00.
TEST_F(SheetTables, LongConcreteTableWithLeanLayerAndCap) {
    // Selects the long form: three rows of 10, so the table reaches from 50 down to 20.
    g_control_settings.detailed_concrete_table = 1;
    g_program_traits.bolted_column = 1;
    g_foundation.foundation_count = 4;
    g_foundation.concrete_grade = 25;
    // Grade 75 is written C7.5, while 20 and 25 are written as they stand.
    g_set_cad_settings.lean_grade = 75;
    g_set_cad_settings.cap_grade = 20;
    g_material_totals.body_volume = 8.00;
    g_material_totals.lean_volume = 0.80;
    g_material_totals.cap_volume = 0.20;
    g_material_totals.steel_total = 2000.04;
    Lines e;
    // The row lines stop at x = 90 because the sum and the steel total to the right span all three
    // rows. The heavy line at 110 parts concrete from steel.
    e += line(10, 40, 90, 40);
    e += line(10, 30, 90, 30);
    e += wide(0, 20, 140, 20);
    e += wide(0, 50, 0, 20);
    for (double c : {10.0, 35.0, 45.0, 90.0}) e += line(c, 50, c, 20);
    e += wide(110, 50, 110, 20);
    e += text(3, 41, 5, 0, "混");
    e += text(3, 34, 5, 0, "凝");
    e += text(3, 27, 5, 0, "土");
    // The blank inside the brackets leaves room for the raised "3" that the next text places
    // there.
    e += text(3, 22, 2, 0, "(m )");
    e += text(5.5, 23, 1.5, 0, "3");
    e += text(15, 42, 5, 0, "基  础");
    e += text(15, 32, 5, 0, "垫  层");
    e += text(15, 22, 5, 0, "地栓护帽");
    e += text(38, 43, 3, 0, "C25");
    e += text(38, 33, 3, 0, "C7.5");
    e += text(38, 23, 3, 0, "C20");
    // Single volumes are 8.00 / 4 = 2.00, 0.80 / 4 = 0.20 and 0.20 / 4 = 0.05.
    e += text(59, 43, 3, 0, "4x2.00=8.00");
    e += text(59, 33, 3, 0, "4x0.20=0.80");
    e += text(59, 23, 3, 0, "4x0.05=0.20");
    e += text(96, 38, 5, 0, "合计");
    e += text(96, 28, 3, 0, "9.00");
    e += text(117, 40, 5, 0, "钢材合计");
    e += text(123, 36, 2, 0, "(kg)");
    e += text(121, 24, 3, 0, "2000.0");
    EXPECT_EQ(capture([] { bom_draw_concrete_table(0, 50); }), joined(e));
}

// Rock high column: the second row is the pile cap with the ring grade;
// no cap volume, no bolts: rows 3 stays without name and volume.
TEST_F(SheetTables, LongConcreteTableOfTheRockHighColumn) {
    g_control_settings.detailed_concrete_table = 1;
    g_program_traits.has_weathering_layer = 1;
    g_foundation.drawing_kind = DRAWING_KIND_ROCK_HIGH_COLUMN;
    g_foundation.foundation_count = 1;
    g_foundation.concrete_grade = 30;
    g_type_settings.ring_grade = 30;
    g_material_totals.body_volume = 2.35;
    g_material_totals.lean_volume = 0.50;   // not shown with a weathering layer
    g_material_totals.ring_volume = 1.25;
    // This test looks for fragments instead of comparing the whole output, since just the second
    // and third rows and the sum differ in kind from the long table above.
    std::string out = capture([] { bom_draw_concrete_table(0, 50); });
    EXPECT_NE(out.find(joined(text(15, 32, 5, 0, "承 台"))), std::string::npos);
    EXPECT_NE(out.find(joined(text(38, 33, 3, 0, "C30"))), std::string::npos);
    EXPECT_NE(out.find(joined(text(59, 33, 3, 0, "1x1.25=1.25"))), std::string::npos);
    // The third row still carries a grade text although this test sets no cap grade and expects
    // neither a name nor a volume there.
    EXPECT_NE(out.find(joined(text(38, 23, 3, 0, "C10"))), std::string::npos);
    // 2.35 + 1.25 = 3.60. If the lean volume were counted as well, the sum would read 4.10.
    EXPECT_NE(out.find(joined(text(96, 28, 3, 0, "3.60"))), std::string::npos);
    EXPECT_EQ(out.find("地栓护帽"), std::string::npos);
    // Rebuilds the tail of a text() entity from its y value onwards, so a volume in the third row
    // is caught at whatever x it stands. The pattern depends on the group order and number format
    // of text(); if those change and this does not, the check can no longer fail.
    EXPECT_EQ(out.find(f(23) + "\n 40\n" + f(3) + "\n 41\n" + f(0.75) + "\n  1\n1x"),
              std::string::npos);
    // This searches coordinates too: a value such as 10.5 is written 10.500000 and would match.
    // Moving the table or its texts can therefore trip this check without any lean volume being
    // shown.
    EXPECT_EQ(out.find("0.50"), std::string::npos);
}

// ---- Tower-height table ------------------------------------------------------

TEST_F(SheetTables, HeightTexts) {
    struct Case {
        double h;
        const char* text;
    } cases[] = {{24.05, "24.05"}, {24.5, "24.50"}, {24, "24.00"},
                 {33.1, "33.10"},  {9.999, "10.00"}, {18.004, "18.00"}};
    for (const Case& c : cases) {
        char buf[30];
        bom_height_text(c.h, buf, sizeof buf);
        EXPECT_STREQ(buf, c.text) << c.h;
    }
}

// Openings 5000 x 5000 give L = 7071; 6200.7 x 5400.2 give 8222.58 + 0.5,
// L = 8223 (from the unrounded openings; 6200 x 5400 would give 8222).
TEST_F(SheetTables, HeightTableOfAStraightColumn) {
    g_foundation.drawing_kind = DRAWING_KIND_SLAB_COLUMN;
    g_tower_heights.row_count = 2;
    g_tower_heights.tower_height[0] = 24.05;
    g_tower_heights.opening_a[0] = 5000;
    g_tower_heights.opening_b[0] = 5000;
    g_tower_heights.tower_height[1] = 24.5;
    g_tower_heights.opening_a[1] = 6200.7;
    g_tower_heights.opening_b[1] = 5400.2;
    Lines e;
    // The head takes 20 and each tower height 10, so two rows end at 100 - 20 - 20 = 60.
    e += wide(0, 100, 0, 60);
    e += wide(0, 60, 140, 60);
    e += line(0, 80, 140, 80);
    e += line(35, 90, 140, 90);
    e += line(35, 100, 35, 60);
    // The lines at 70 and 105 start at 90, below the shared title; the one at 35 starts at the top
    // because it separates the height column from that title.
    e += line(70, 90, 70, 60);
    e += line(105, 90, 105, 60);
    e += line(0, 70, 140, 70);
    e += text(4, 86, 5, 0, "塔呼称高");
    e += text(27, 86, 2.5, 0, "(m)");
    e += text(70, 92, 5, 0, "基 础 根 开");
    e += text(107, 92, 3, 0, "(mm)");
    e += text(51, 82, 4, 0, "A");
    e += text(86, 82, 4, 0, "B");
    e += text(121, 82, 4, 0, "L");
    e += text(13, 72, 3, 0, "24.05");
    e += text(48, 72, 3, 0, "5000");
    e += text(83, 72, 3, 0, "5000");
    e += text(118, 72, 3, 0, "7071");
    e += text(13, 62, 3, 0, "24.50");
    // The openings are printed cut to whole numbers, 6200.7 as 6200 and 5400.2 as 5400, whereas L
    // beside them comes from the uncut values. A reader recomputing L from the printed pair can be
    // off by one.
    e += text(48, 62, 3, 0, "6200");
    e += text(83, 62, 3, 0, "5400");
    e += text(118, 62, 3, 0, "8223");
    EXPECT_EQ(capture([] { bom_draw_height_table(0, 100); }), joined(e));
}

// Inclined column with its top 150 and 100 off the foot: A1 = 5300,
// B1 = 5200, L1 = whole part of (7424.96 + 0.5) = 7425.
TEST_F(SheetTables, HeightTableOfAnInclinedColumn) {
    g_foundation.drawing_kind = DRAWING_KIND_HALF_DUG_INCLINED;
    // Each offset counts twice, once per side: 5000 + 2 x 150 = 5300 and 5000 + 2 x 100 = 5200. L
    // stays the diagonal of the foot openings and L1 is that of the top ones.
    g_rebar.column_top_offset[0] = 150;
    g_rebar.column_top_offset[1] = 100;
    g_tower_heights.row_count = 1;
    g_tower_heights.tower_height[0] = 30;
    g_tower_heights.opening_a[0] = 5000;
    g_tower_heights.opening_b[0] = 5000;
    Lines e;
    e += wide(0, 100, 0, 70);
    e += wide(0, 70, 140, 70);
    e += line(0, 80, 140, 80);
    e += line(35, 90, 140, 90);
    e += line(35, 100, 35, 70);
    e += line(70, 90, 70, 70);
    e += line(105, 90, 105, 70);
    // Each 35-wide column is halved at 17.5 to hold the foot value and the top value side by side.
    // These lines come after the main ones, and the head letters shrink from 4 to 3.5.
    e += line(52.5, 90, 52.5, 70);
    e += line(87.5, 90, 87.5, 70);
    e += line(122.5, 90, 122.5, 70);
    e += text(4, 86, 5, 0, "塔呼称高");
    e += text(27, 86, 2.5, 0, "(m)");
    e += text(70, 92, 5, 0, "基 础 根 开");
    e += text(107, 92, 3, 0, "(mm)");
    e += text(42, 82, 3.5, 0, "A");
    e += text(59.5, 82, 3.5, 0, "A1");
    e += text(77, 82, 3.5, 0, "B");
    e += text(94.5, 82, 3.5, 0, "B1");
    e += text(112, 82, 3.5, 0, "L");
    e += text(129.5, 82, 3.5, 0, "L1");
    e += text(12, 72, 3, 0, "30.00");
    e += text(39, 72, 3, 0, "5000");
    e += text(56.5, 72, 3, 0, "5300");
    e += text(74, 72, 3, 0, "5000");
    e += text(91.5, 72, 3, 0, "5200");
    e += text(109, 72, 3, 0, "7071");
    e += text(126.5, 72, 3, 0, "7425");
    EXPECT_EQ(capture([] { bom_draw_height_table(0, 100); }), joined(e));
}

TEST_F(SheetTables, HeightTableBeyondTenRowsIsRefused) {
    g_drawing_paths.job_path = "D:\\jobs\\T1.cad";
    // One above the limit of 10. Heights and openings stay unset, since the count alone must lead
    // to the refusal.
    g_tower_heights.row_count = 11;
    EXPECT_EXIT(capture([] { bom_draw_height_table(0, 100); }), testing::ExitedWithCode(1),
                box("绘图数据文件D:\\jobs\\T1.cad的塔高表行数超出0至10的范围!"));
}

// ---- One sheet audited independently ---------------------------------------

class SheetTablesDrawing : public testing::Test {
protected:
    void SetUp() override {
        // The Windows-style paths of the run are mapped below this temporary root by h_host. The
        // fatal check comes first so that nothing is written below an empty root.
        root_ = h_make_root(false);
        ASSERT_FALSE(root_.empty());
        setenv("TFD_ROOT", root_.c_str(), 1);
        // Resets before the paths are set, so the paths assigned next are the ones the drawing
        // uses.
        reset_all();
        g_drawing_paths.install_dir = "C:\\TFD\\";
        g_drawing_paths.job_path = "D:\\jobs\\T1.cad";
        h_write(h_host(root_, "C:\\TFD\\program\\D_Color.txt"), "7 3 1\n");
        h_write(h_host(root_, "D:\\jobs\\T1.cad"), "TYPE\n");
    }
    void TearDown() override {
        // Replaces the output state with a fresh one, so a test that stopped between open and
        // close leaves no half-written drawing to the next test.
        g_dxf = DxfOutput();
        reset_all();
        h_cleanup(root_);
    }
    std::string root_;
};

TEST_F(SheetTablesDrawing, EveryTablePassesTheIndependentAudit) {
    g_foundation.column_steel_kind = 235;
    g_foundation.step_steel_kind = 235;
    g_foundation.plate_steel_kind = 335;
    // An inclined kind, which brings in the wider head with A1, B1 and L1 in the height table.
    g_foundation.drawing_kind = DRAWING_KIND_SLAB_INCLINED;
    g_foundation.foundation_count = 4;
    g_foundation.concrete_grade = 20;
    g_program_traits.bolted_column = 1;
    g_control_settings.detailed_concrete_table = 1;
    g_set_cad_settings.lean_grade = 10;
    g_set_cad_settings.cap_grade = 15;
    g_anchor_bolt.bolt_grade = 35;
    // Six rows with different codes, so several sketch kinds and both plain and ribbed steel come
    // together in one file. The count has to match the put_row calls below.
    g_bom_rows.count = 6;
    put_row(1, "1", "b1", "M36", "0", "0", "1650", "套", "16", "16.85", "269.6");
    put_row(2, "2", "br", "%%c8", "420", "0", "1420", "根", "24", "0.56", "13.4");
    put_row(3, "3", "r2", "%%c20", "2600", "300", "2900", "根", "64", "7.15", "457.6");
    put_row(4, "4", "h1", "%%c8", "560", "560", "2340", "根", "48", "0.92", "44.2");
    put_row(5, "5", "s1", "%%c12", "2400", "350", "3100", "根", "96", "2.75", "264.0");
    put_row(6, "6", "s2_D", "%%u%%c%%u14", "3800", "0", "3800", "根", "80", "4.60", "368.0");
    g_material_totals.steel_total = 1416.8;
    g_material_totals.body_volume = 22.40;
    g_material_totals.lean_volume = 1.60;
    g_material_totals.cap_volume = 0.36;
    g_tower_heights.row_count = 2;
    g_tower_heights.tower_height[0] = 24;
    g_tower_heights.tower_height[1] = 27;
    g_tower_heights.opening_a[0] = g_tower_heights.opening_b[0] = 6120;
    g_tower_heights.opening_a[1] = g_tower_heights.opening_b[1] = 6780;
    g_rebar.column_top_offset[0] = g_rebar.column_top_offset[1] = 120;

    // The order is fixed by the file format: header, then tables, then the entity section, which
    // must be open before any table is drawn and ended before closing.
    dxf_open();
    dxf_write_header(0, 0, 594, 420);
    dxf_write_tables();
    dxf_begin_entities();
    // The tables hang from the upper right corner: 140 is their width, so they start at x = 454
    // and grow downwards from y = 420.
    double x = 594 - 140, y = 420;
    bom_table_header(x, y);
    bom_draw_steel_rows(x, y - 30);
    // Header 30 and six rows of 10 put the concrete table at 420 - 30 - 60 = 330. Its long form is
    // 30 high, so the height table starts at 300. A change in either height must be carried into
    // these offsets or the tables overlap.
    double y2 = y - 30 - 10 * g_bom_rows.count;
    bom_draw_concrete_table(x, y2);
    bom_draw_height_table(x, y2 - 30);
    bom_table_total(x, 100);
    dxf_end_section();
    dxf_close();
    DxfAuditOptions opt;
    // Worked values: 22.40 / 4 = 5.60; the diagonal of 6120 x 6120 is 8654.99, shown as 8655; and
    // 22.40 + 1.60 + 0.36 = 24.36.
    opt.texts = {h_utf8("材 料 表"), h_utf8("地脚螺栓"), h_utf8("底板下筋"), "4x5.60=22.40",
                 "24.00", "8655", "24.36", "1416.8"};
    // The drawing lies next to the job file, with the extension changed from cad to dxf. It is
    // audited after dxf_close, when the file is complete.
    DxfAudit a = dxf_audit(h_host(root_, "D:\\jobs\\T1.dxf"), opt);
    EXPECT_TRUE(a.passed) << a.output;
}

}  // namespace
