// Drawing symbols and linear dimensions: the exact DXF lines of every mark,
// pattern, bubble and dimension, with coordinates worked out by hand from
// the reference point, the sizes and the fixed offsets (tick half extent
// k = 0.7072135785007072, extension lines 13, ticks 3 or 10 from an end).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "drawing/frame/dxf.h"
#include "drawing/frame/symbols.h"
#include "drawing/frame/texts.h"
#include "platform/plat.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/dxf_check.h"
#include "tests/support/harness.h"

namespace {

using Lines = std::vector<std::string>;

// Each element becomes one output line ending in a line feed, so comparing with the captured text
// also catches a missing, extra or swapped group code.
std::string joined(const Lines& v) {
    std::string s;
    for (const auto& l : v) s += l + "\n";
    return s;
}

// The parts are joined in drawing order, and that order is compared too: marks in the right places
// but written in another sequence fail.
Lines cat(std::vector<Lines> parts) {
    Lines all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// "%f" of a hand-worked value (none of them is a rounding tie).
std::string F(double v) {
    // Six decimals set the precision of every coordinate comparison, so a hand-worked value must
    // be right to six places: 50 - 20 sin 120 has to be given as 32.679492, not 32.68.
    char b[64];
    std::snprintf(b, sizeof b, "%f", v);
    return b;
}

// Groups 10/20 hold the start and 11/21 the end. The direction counts: the same segment written
// from its other end gives different text.
Lines Line(double x1, double y1, double x2, double y2) {
    return {"  0", "LINE", "  8", "0", " 10", F(x1), " 20", F(y1), " 11", F(x2), " 21", F(y2)};
}

// Group 66 announces that VERTEX entities follow and SEQEND ends them; the 10/20/30 zeros in the
// header are fixed text, not a position. Groups 40 and 41 are the start and end width, equal here
// for an even stroke. Quarter inserts its bulges by index into this list, so adding or removing a
// line here moves them.
Lines Poly(double x1, double y1, double x2, double y2, double w) {
    return {"  0", "POLYLINE", "  8", "0", " 66", "     1", " 10", "0.0", " 20", "0.0", " 30",
            "0.0", " 40", F(w), " 41", F(w), "  0", "VERTEX", "  8", "0", " 10", F(x1), " 20",
            F(y1), "  0", "VERTEX", "  8", "0", " 10", F(x2), " 20", F(y2), "  0", "SEQEND",
            "  8", "0"};
}

// Slightly more than half the square root of two, and the difference shows in the output: this
// value prints as 0.707214, the exact one as 0.707107.
const double kk = 0.7072135785007072;
// Drawn from lower left to upper right; Back goes from lower right to upper left. Both are centred
// on the point and 0.2 wide.
Lines Slash(double x, double y) { return Poly(x - kk, y - kk, x + kk, y + kk, 0.2); }
Lines Back(double x, double y) { return Poly(x + kk, y - kk, x - kk, y + kk, 0.2); }

// Filled dot of diameter d: widths d/2, vertices cx -+ d/4 with bulge 1.
Lines Dot(double cx, double cy, double d) {
    // A bulge of 1 is a half circle, and flag 70 = 1 closes the polyline so that the second half
    // is drawn as well. The stroke's centre line has radius d/4 and width d/2, so it covers
    // everything from the centre out to d/2: for d = 2 the radius is 0.5 and the width 1, filling
    // from 0 to 1.
    return {"  0", "POLYLINE", "  8", "0", " 66", "     1", " 10", "0.0", " 20", "0.0", " 30",
            "0.0", " 70", "     1", " 40", F(d / 2), " 41", F(d / 2), "  0", "VERTEX", "  8",
            "0", " 10", F(cx - d / 4), " 20", F(cy), " 42", "1.0", "  0", "VERTEX", "  8", "0",
            " 10", F(cx + d / 4), " 20", F(cy), " 42", "1.0", "  0", "SEQEND", "  8", "0"};
}

Lines Circle(double cx, double cy, double r) {
    return {"  0", "CIRCLE", "  8", "0", " 10", F(cx), " 20", F(cy), " 40", F(r)};
}

// Bubble label: middle-aligned, height 4, angle 0, n 1: first point
// (x - 2, y - 2).
Lines Label(double x, double y, const char* text) {
    // With group 72 set, the text is placed by its alignment point 11/21; the first point 10/20 is
    // compared all the same. Its shift is 4 x 1 / 2 = 2 whatever the length of the label, so "12"
    // gets the same one as "3".
    return {"  0", "TEXT", "  8", "0", " 10", F(x - 2), " 20", F(y - 2), " 40", "4.000000",
            "  1", text, " 50", "0.000000", " 72", "      4", " 11", F(x), " 21", F(y)};
}

// Dimension value: centred, height 3, width factor 0.8; first point given.
Lines Value(double p, double q, double x, double y, double a, const char* text) {
    // The width factor carries a leading blank, unlike the other numbers. The first point is
    // passed in because it depends on the character count and on the direction of the text, while
    // x, y is the centre that group 72 = 1 refers to.
    return {"  0", "TEXT", "  8", "0", " 10", F(p), " 20", F(q), " 40", "3.000000", " 41",
            " 0.800000", "  1", text, " 50", F(a), " 72", "      1", " 11", F(x), " 21", F(y)};
}

struct Case {
    const char* name;
    std::function<void()> write;
    Lines expected;
};

// A mismatch does not stop the loop, so one run reports every failing case by its name.
void check(const std::vector<Case>& cases) {
    for (const auto& c : cases) EXPECT_EQ(capture(c.write), joined(c.expected)) << c.name;
}

// The first tick is spelled out as literal strings, without Poly or F, so a mistake in those
// helpers cannot hide behind an equal mistake in the expected text. The second tick then uses Poly
// with the rounded half extent, which prints the same six decimals.
TEST(Symbols, TicksAtTheOriginAsPercentFWritesThem) {
    EXPECT_EQ(capture([] { dim_tick_slash(0, 0); }),
              joined({"  0", "POLYLINE", "  8", "0", " 66", "     1", " 10", "0.0", " 20", "0.0",
                      " 30", "0.0", " 40", "0.200000", " 41", "0.200000", "  0", "VERTEX", "  8",
                      "0", " 10", "-0.707214", " 20", "-0.707214", "  0", "VERTEX", "  8", "0",
                      " 10", "0.707214", " 20", "0.707214", "  0", "SEQEND", "  8", "0"}));
    EXPECT_EQ(capture([] { dim_tick_backslash(0, 0); }),
              joined(Poly(0.707214, -0.707214, -0.707214, 0.707214, 0.2)));
}

// The ring size is a diameter: 100 puts the dots 50 from the centre. Angles count from the top, so
// a dot at angle t stands at (x - r sin t, y + r cos t); with r = 20 and t = 120 around (50, 50)
// that is (32.679492, 40).
TEST(Symbols, DotRingStartsAtTheTopAndTurnsCounterClockwise) {
    // count 4, start 0, ring 100: top, left, bottom, right
    EXPECT_EQ(capture([] { sym_dot_ring(100, 200, 4, 0, 100, 2); }),
              joined(cat({Dot(100, 250, 2), Dot(50, 200, 2), Dot(100, 150, 2), Dot(150, 200, 2)})));
    // count 3: 120 degrees apart, 20 sin 120 = 17.320508
    EXPECT_EQ(capture([] { sym_dot_ring(50, 50, 3, 0, 40, 1); }),
              joined(cat({Dot(50, 70, 1), Dot(32.679492, 40, 1), Dot(67.320508, 40, 1)})));
    // start 90: the first dot on the left
    EXPECT_EQ(capture([] { sym_dot_ring(0, 100, 2, 90, 10, 1); }),
              joined(cat({Dot(-5, 100, 1), Dot(5, 100, 1)})));
}

TEST(SymbolsDeath, DotRingRefusesACountItCannotDivideBy) {
    // Set before the exit checks because their statements run in a child process that needs the
    // same state; changes made in the child do not come back to this test.
    g_dxf.path = "D:\\jobs\\A1.dxf";
    EXPECT_EXIT(capture([] { sym_dot_ring(0, 0, 0, 0, 100, 2); }), testing::ExitedWithCode(1),
                box("圆周布点个数0不是正数，不能画布点!"));
    EXPECT_EXIT(capture([] { sym_dot_ring(0, 0, -4, 0, 100, 2); }), testing::ExitedWithCode(1),
                box("圆周布点个数-4不是正数，不能画布点!"));
    // NaN compares false with every number, so a plain "count <= 0" check would let it through.
    // The message has words in place of the number.
    EXPECT_EXIT(capture([] { sym_dot_ring(0, 0, NAN, 0, 100, 2); }), testing::ExitedWithCode(1),
                box("圆周布点个数无效数值不是正数，不能画布点!"));
    // The output state is global, so it goes back to its defaults for the tests that follow in the
    // same process.
    g_dxf = DxfOutput();
}

TEST(Symbols, DotPatternsAndRectangle) {
    // The point is the centre and the sizes are full extents: 8 by 6 around (10, 20) gives x 6 and
    // 14, y 17 and 23. The eight-dot pattern writes the side midpoints before the corners. The
    // diamond's factor is 1.414 as it stands; an exact root would give 28.284271 and fail.
    check({
        {"rect4", [] { sym_dots_rect4(10, 20, 8, 6, 1); },
         cat({Dot(6, 17, 1), Dot(6, 23, 1), Dot(14, 23, 1), Dot(14, 17, 1)})},
        {"rect8", [] { sym_dots_rect8(10, 20, 8, 6, 1); },
         cat({Dot(10, 17, 1), Dot(6, 20, 1), Dot(10, 23, 1), Dot(14, 20, 1), Dot(6, 17, 1),
              Dot(6, 23, 1), Dot(14, 23, 1), Dot(14, 17, 1)})},
        // e = 40 * 1.414 / 2 = 28.28; the two middle values are not read
        {"diamond4", [] { sym_dots_diamond4(0, 0, 40, 99, -99, 2); },
         cat({Dot(28.28, 0, 2), Dot(-28.28, 0, 2), Dot(0, 28.28, 2), Dot(0, -28.28, 2)})},
        {"rectangle", [] { sym_rectangle(10, 20, 8, 6); },
         cat({Line(6, 17, 14, 17), Line(14, 17, 14, 23), Line(14, 23, 6, 23), Line(6, 23, 6, 17)})},
    });
}

// Quarter arc clockwise with width s.
Lines Quarter(double x1, double y1, double x2, double y2, double w) {
    // The first bulge goes after the first vertex's coordinates, at index 24. It lengthens the
    // list by two, so the end of the second vertex is then at 34, and the inserts must stay in
    // this order. A bulge is the tangent of a quarter of the arc's angle, negative for clockwise:
    // tan 22.5 = 0.414214 for 90 degrees. The polyline is open, so the second bulge has no segment
    // to bend.
    Lines v = Poly(x1, y1, x2, y2, w);
    v.insert(v.begin() + 24, {" 42", "-0.414214"});
    v.insert(v.begin() + 34, {" 42", "-2.414214"});
    return v;
}

TEST(Symbols, WeldQuartersRunClockwiseAroundThePoint) {
    check({
        {"ul", [] { view_weld_quarter_ul(10, 20, 4); }, Quarter(8, 20, 10, 22, 4)},
        {"ur", [] { view_weld_quarter_ur(10, 20, 4); }, Quarter(10, 22, 12, 20, 4)},
        {"lr", [] { view_weld_quarter_lr(10, 20, 4); }, Quarter(12, 20, 10, 18, 4)},
        {"ll", [] { view_weld_quarter_ll(10, 20, 4); }, Quarter(10, 18, 8, 20, 4)},
    });
}

TEST(Symbols, EndMarksDrawTheirExtensionLineThenTheTicks) {
    // Vertical extension lines take the slash tick and horizontal ones the backslash. The lengths
    // differ: up and right run 3 before the point and 10 past it, down and left only 3 and 6, the
    // long forms 3 and 20. Two-row marks are 23 long with ticks 10 apart, and the outer-row forms
    // leave out the tick at the point itself.
    check({
        {"up", [] { dim_mark_ext_up(10, 20); }, cat({Line(10, 17, 10, 30), Slash(10, 20)})},
        {"down", [] { dim_mark_ext_down(10, 20); }, cat({Line(10, 23, 10, 14), Slash(10, 20)})},
        {"right", [] { dim_mark_ext_right(10, 20); }, cat({Line(7, 20, 20, 20), Back(10, 20)})},
        {"left", [] { dim_mark_ext_left(10, 20); }, cat({Line(13, 20, 4, 20), Back(10, 20)})},
        {"up_long", [] { dim_mark_ext_up_long(10, 20); },
         cat({Line(10, 17, 10, 40), Slash(10, 20)})},
        {"right_long", [] { dim_mark_ext_right_long(10, 20); },
         cat({Line(7, 20, 30, 20), Back(10, 20)})},
        {"up_two_rows", [] { dim_mark_ext_up_two_rows(10, 20); },
         cat({Line(10, 30, 10, 7), Slash(10, 20), Slash(10, 10)})},
        {"up_outer_row", [] { dim_mark_ext_up_outer_row(10, 20); },
         cat({Line(10, 30, 10, 7), Slash(10, 10)})},
        {"down_two_rows", [] { dim_mark_ext_down_two_rows(10, 20); },
         cat({Line(10, 23, 10, 0), Slash(10, 20), Slash(10, 10)})},
        {"right_two_rows", [] { dim_mark_ext_right_two_rows(10, 20); },
         cat({Line(20, 20, -3, 20), Back(10, 20), Back(0, 20)})},
        {"right_outer_row", [] { dim_mark_ext_right_outer_row(10, 20); },
         cat({Line(20, 20, -3, 20), Back(0, 20)})},
        {"left_two_rows", [] { dim_mark_ext_left_two_rows(10, 20); },
         cat({Line(0, 20, 23, 20), Back(10, 20), Back(20, 20)})},
        {"stroke", [] { dim_mark_stroke(10, 20); }, Line(10, 19, 10, 21)},
    });
}

TEST(Symbols, ChamferMarksStartThreeTicksFromThePoint) {
    // 3k = 2.121641, 10k = 7.072136 from (10, 10)
    check({
        {"se", [] { dim_mark_diagonal_se(10, 10); },
         cat({Line(7.878359, 12.121641, 14.950495, 5.049505), Line(10, 9, 10, 11)})},
        {"sw", [] { dim_mark_diagonal_sw(10, 10); },
         cat({Line(12.121641, 12.121641, 5.049505, 5.049505), Line(10, 9, 10, 11)})},
        {"ne", [] { dim_mark_diagonal_ne(10, 10); },
         cat({Line(7.878359, 7.878359, 14.950495, 14.950495), Line(10, 9, 10, 11)})},
    });
}

TEST(Symbols, HatchMarks) {
    // The triangle's third line returns to its first corner. In the ground hatch the last line
    // starts 1 lower and is shorter, so all six end 3 below the point. The three rock lines share
    // the slope 2 and reach 6 down.
    check({
        {"aggregate", [] { sym_aggregate_triangle(10, 20); },
         cat({Line(10.2, 19.4, 11, 20.6), Line(11, 20.6, 9.8, 20.4), Line(9.8, 20.4, 10.2, 19.4)})},
        {"ground", [] { sym_ground_hatch(10, 20); },
         cat({Line(10, 20, 7, 17), Line(9, 20, 6, 17), Line(8, 20, 5, 17), Line(10, 20, 13, 17),
              Line(11, 20, 14, 17), Line(10, 19, 12, 17)})},
        {"rock", [] { sym_rock_hatch(10, 20); },
         cat({Line(10, 20, 7, 14), Line(11.5, 20, 10.5, 18), Line(9.5, 16, 8.5, 14)})},
    });
}

TEST(Symbols, BubblesPutTheirCircleBesideThePoint) {
    // The radius is 4 and the centre lies 4 from the point, so the circle touches it. Single
    // labels stand 1 to the right of the centre, whereas the pair's stand exactly on it; its
    // centres are 8 apart, so the two circles touch at (18, 20).
    check({
        {"right", [] { sym_bubble_right(10, 20, "3"); },
         cat({Circle(14, 20, 4), Label(15, 20, "3")})},
        {"above", [] { sym_bubble_above(10, 20, "3"); },
         cat({Circle(10, 24, 4), Label(11, 24, "3")})},
        {"below", [] { sym_bubble_below(10, 20, "3"); },
         cat({Circle(10, 16, 4), Label(11, 16, "3")})},
        {"left", [] { sym_bubble_left(10, 20, "12"); },
         cat({Circle(6, 20, 4), Label(7, 20, "12")})},
        {"pair", [] { sym_bubble_pair(10, 20, "1", "2"); },
         cat({Circle(14, 20, 4), Label(14, 20, "1"), Circle(22, 20, 4), Label(22, 20, "2")})},
    });
}

TEST(Symbols, OffsetDimensionsPrintTheTruncatedValue) {
    check({
        // y0 = 25, y1 = 38; ticks and line at 35; text at (35, 36), n 4:
        // first point 35 - 3 * 4 / 2 = 29
        {"above", [] { dim_offset_horizontal_above(10, 20, 50, 5, 1234.9); },
         cat({Line(10, 25, 10, 38), Line(60, 25, 60, 38), Slash(10, 35), Slash(60, 35),
              Line(10, 35, 60, 35), Value(29, 36, 35, 36, 0, "1234")})},
        // -5.5 truncates toward zero: "-5"
        {"above_negative", [] { dim_offset_horizontal_above(0, 0, 20, 0, -5.5); },
         cat({Line(0, 0, 0, 13), Line(20, 0, 20, 13), Slash(0, 10), Slash(20, 10),
              Line(0, 10, 20, 10), Value(7, 11, 10, 11, 0, "-5")})},
        // y0 = 15, y1 = 2; ticks and line at 5; text at (35, 6)
        {"below", [] { dim_offset_horizontal_below(10, 20, 50, 5, 600); },
         cat({Line(10, 15, 10, 2), Line(60, 15, 60, 2), Slash(10, 5), Slash(60, 5),
              Line(10, 5, 60, 5), Value(30.5, 6, 35, 6, 0, "600")})},
        // x0 = 95, x1 = 82; ticks and line at 85; text at (84, 45), angle 90:
        // first point 45 - 3 * 4 / 2 = 39
        {"left", [] { dim_offset_vertical_left(100, 20, 5, 50, 2500); },
         cat({Line(95, 20, 82, 20), Line(95, 70, 82, 70), Back(85, 20), Back(85, 70),
              Line(85, 20, 85, 70), Value(84, 39, 84, 45, 90, "2500")})},
        // x0 = 105, x1 = 118; ticks and line at 115; text at (114, 45)
        {"right", [] { dim_offset_vertical_right(100, 20, 5, 50, 800.99); },
         cat({Line(105, 20, 118, 20), Line(105, 70, 118, 70), Back(115, 20), Back(115, 70),
              Line(115, 20, 115, 70), Value(114, 40.5, 114, 45, 90, "800")})},
    });
}

// Slope f = 0.75: theta = atan 0.75, sn = 0.6, cs = 0.8, 90 - theta =
// 53.130102 degrees.
TEST(Symbols, InclinedDimensionsFollowTheMember) {
    // The second end is shifted by the length times the sine, 20 x 0.6 = 12, with a sign that
    // follows the slope. Zero or negative values blank the text but still write the lines, ticks
    // and an empty TEXT, unlike the offset dimensions, which print "-5". First and alignment
    // points coincide for sloped members; only the plumb case moves the first point back, by 3 x 2
    // / 2 = 3.
    check({
        // P = (100 - 0.6 * 5, 100 - 0.8 * 5) = (97, 96); Q = P - 13 (0.6, 0.8)
        // = (89.2, 85.6); shift (20, -12); first tick P - 3 (0.6, 0.8) =
        // (95.2, 93.6); text at (95.2 + 10, 93.6 + 6 + 1), angle -5 (f > 0)
        {"across_near", [] { dim_inclined_across_near(100, 100, 20, 5, 300, 0.75); },
         cat({Line(97, 96, 89.2, 85.6), Line(117, 84, 109.2, 73.6), Back(95.2, 93.6),
              Back(115.2, 81.6), Line(95.2, 93.6, 115.2, 81.6),
              Value(105.2, 100.6, 105.2, 100.6, -5, "300")})},
        // ticks 10 from P: (91, 88); text at (101, 95)
        {"across", [] { dim_inclined_across(100, 100, 20, 5, 300.7, 0.75); },
         cat({Line(97, 96, 89.2, 85.6), Line(117, 84, 109.2, 73.6), Back(91, 88), Back(111, 76),
              Line(91, 88, 111, 76), Value(101, 95, 101, 95, -5, "300")})},
        // f = -0.75: sn = -0.6; P = (103, 96), Q = (110.8, 85.6), shift
        // (20, 12); first tick P - 3 (-0.6, 0.8) = (104.8, 93.6); text at
        // (114.8, 93.6 - 6 + 1),
        // angle +5; v = 0 leaves the text empty
        {"across_near_zero", [] { dim_inclined_across_near(100, 100, 20, 5, 0, -0.75); },
         cat({Line(103, 96, 110.8, 85.6), Line(123, 108, 130.8, 97.6), Back(104.8, 93.6),
              Back(124.8, 105.6), Line(104.8, 93.6, 124.8, 105.6),
              Value(114.8, 88.6, 114.8, 88.6, 5, "")})},
        // P = (100 - 0.8 * 5, 100 + 0.6 * 5) = (96, 103); lines towards
        // (-0.8, 0.6); shift (0.6 * 40, 40) = (24, 40); first tick P + 10
        // (-0.8, 0.6) = (88, 109); text at (88 + 12 - 1, 109 + 16)
        {"along_left", [] { dim_inclined_along_left(100, 100, 5, 40, 2500, 0.75); },
         cat({Line(96, 103, 85.6, 110.8), Line(120, 143, 109.6, 150.8), Back(88, 109),
              Back(112, 149), Line(88, 109, 112, 149),
              Value(99, 125, 99, 125, 53.130102, "2500")})},
        // P = (104, 97); lines towards (0.8, -0.6); first tick (112, 91)
        {"along_right", [] { dim_inclined_along_right(100, 100, 5, 40, -3, 0.75); },
         cat({Line(104, 97, 114.4, 89.2), Line(128, 137, 138.4, 129.2), Back(112, 91),
              Back(136, 131), Line(112, 91, 136, 131), Value(123, 107, 123, 107, 53.130102, "")})},
        // a member without slope: along lines horizontal, text upright
        {"along_left_plumb", [] { dim_inclined_along_left(0, 0, 5, 40, 40, 0); },
         cat({Line(-5, 0, -18, 0), Line(-5, 40, -18, 40), Back(-15, 0), Back(-15, 40),
              Line(-15, 0, -15, 40), Value(-16, 17, -16, 20, 90, "40")})},
    });
}

}  // namespace
