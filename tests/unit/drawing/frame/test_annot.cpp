// Annotation toolkit: the exact lines of every dimension, leader, balloon,
// arrow and view title, worked out by hand from the marks, the text
// placement rules and the DXF entity layouts; integer texts truncated, the
// 29-byte label limit, and one drawing with every routine audited by an
// independent reader.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "drawing/frame/annot.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "drawing/types/run.h"
#include "platform/fmt.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/drawing_fixture.h"
#include "tests/support/dxf_check.h"
#include "tests/support/harness.h"

namespace {

using Lines = std::vector<std::string>;

// Each row ends in "\n", the last one too, and the tests compare whole strings, so an expected
// list must cover the complete output: a row too many, missing or out of order fails the
// comparison.
std::string joined(const Lines& v) {
    std::string s;
    for (const auto& l : v) s += l + "\n";
    return s;
}

// The left list is taken by value, so shared lists such as legs or head stay unchanged and can be
// reused in several cases. The order of the operands is the order in which the entities must
// appear in the output.
Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Reals are compared as text with six decimals: smaller differences vanish, larger ones show. For
// example 10 - k becomes "9.292786".
std::string f(double v) { return fmt_string("%f", v); }

// ---- Expected entities (layouts of the DXF writer) -------------------------

Lines line(double x1, double y1, double x2, double y2) {
    // Groups 10/20 hold the first point and 11/21 the second, so the same line drawn from its
    // other end counts as a mismatch. The end marks below therefore fix the drawing direction as
    // well as the position.
    return {"  0", "LINE", "  8", "0", " 10", f(x1), " 20", f(y1), " 11", f(x2), " 21", f(y2)};
}

// w1 is the width at the first vertex and w2 at the second. Ticks and underlines pass two equal
// widths; arrowheads pass 0 first, which puts the tip at (x1, y1) and the broad end at (x2, y2).
// The header's own 10/20/30 rows are the literal "0.0" and do not go through f.
Lines poly(double x1, double y1, double x2, double y2, double w1, double w2) {
    return {"  0", "POLYLINE", "  8", "0", " 66", "     1", " 10", "0.0", " 20", "0.0", " 30",
            "0.0", " 40", f(w1), " 41", f(w2), "  0", "VERTEX", "  8", "0", " 10", f(x1),
            " 20", f(y1), "  0", "VERTEX", "  8", "0", " 10", f(x2), " 20", f(y2), "  0",
            "SEQEND", "  8", "0"};
}

// Centre in 10/20 and radius in 40, with no group 30 row.
Lines circle(double cx, double cy, double r) {
    return {"  0", "CIRCLE", "  8", "0", " 10", f(cx), " 20", f(cy), " 40", f(r)};
}

// Centred, width factor 0.8: first point from the byte count n.
Lines ctext(double x, double y, double h, double a, const std::string& t) {
    // Bytes, not characters: the five characters of a title like "基础平面图" count 10, so at height 8
    // the first point lies 8 * 10 / 2 = 40 before the centre, at 160 for x 200.
    double n = (double)t.size();
    double p = x, q = y;
    // Only exactly 0 and 90 move the first point back along the writing direction; at another
    // angle it stays at (x, y). "1250" at height 2.5 shifts by 5: from x 30 to 25 at angle 0, from
    // y 50 to 45 at angle 90.
    if (a == 0) p = x - h * n / 2;
    if (a == 90) q = y - h * n / 2;
    // Group 72 = 1 means centred, and readers then place the text by the second point, 11/21,
    // which is the centre passed in. The blank before 0.800000 is part of the row and must match
    // too.
    return {"  0", "TEXT", "  8", "0", " 10", f(p), " 20", f(q), " 40", f(h), " 41", " 0.800000",
            "  1", t, " 50", f(a), " 72", "      1", " 11", f(x), " 21", f(y)};
}

// Starting at (x, y), width factor 0.8.
Lines wtext(double x, double y, double h, double a, const std::string& t) {
    // There are no 72 or 11/21 rows, so the text begins at (x, y) and its length has no effect on
    // the coordinates.
    return {"  0", "TEXT", "  8", "0", " 10", f(x), " 20", f(y), " 40", f(h), " 41", " 0.800000",
            "  1", t, " 50", f(a)};
}

// Plain writer, width factor 0.75.
Lines ptext(double x, double y, double h, const std::string& t) {
    // Two details set these rows apart from wtext: the factor "0.750000" has no leading blank, and
    // the angle is fixed at 0, the only one the leader texts need here.
    return {"  0", "TEXT", "  8", "0", " 10", f(x), " 20", f(y), " 40", f(h), " 41", "0.750000",
            "  1", t, " 50", "0.000000"};
}

// Middle-aligned at angle 0, n = 1.
Lines mtext(double x, double y, double h, const std::string& t) {
    // The shift is half a height whatever the text, even for "11" or "12", because the character
    // count is taken as 1 and not measured. At (34, 10) with height 4 the first point is (32, 8).
    // No width factor row stands between 40 and 1.
    return {"  0", "TEXT", "  8", "0", " 10", f(x - h / 2), " 20", f(y - h / 2), " 40", f(h),
            "  1", t, " 50", "0.000000", " 72", "      4", " 11", f(x), " 21", f(y)};
}

// ---- End marks: extension line, then the width-0.2 tick ----------------------

const double k = 0.7072135785007072;
// k needs its many digits: around 10 it must give 9.292786 and 10.707214, so a coarser value would
// show in the rows. The tick starts at its lower left end.
Lines slash(double x, double y) { return poly(x - k, y - k, x + k, y + k, 0.2, 0.2); }
// The mirror image of slash, for vertical dimension lines. It starts at the lower right end;
// starting from the top would swap the two VERTEX blocks.
Lines backslash(double x, double y) { return poly(x + k, y - k, x - k, y + k, 0.2, 0.2); }
// The extension line passes the dimension line by 3 and reaches 10 toward the object: at (10, 20)
// it runs from y 17 to 30.
Lines up(double x, double y) { return line(x, y - 3, x, y + 10) + slash(x, y); }
Lines up_long(double x, double y) { return line(x, y - 3, x, y + 20) + slash(x, y); }
// Takes the y of the inner row and draws downward from the object side. With y 87 the line runs
// from 97 to 74 and the tick sits at 77, on the outer dimension line, so callers pass the same y
// for inner and outer marks.
Lines up_outer(double x, double y) { return line(x, y + 10, x, y - 13) + slash(x, y - 10); }
// Not simply up with the signs changed: the long side is only 6 here, as it is in left, against 10
// in up and right.
Lines down(double x, double y) { return line(x, y + 3, x, y - 6) + slash(x, y); }
Lines left(double x, double y) { return line(x + 3, y, x - 6, y) + backslash(x, y); }
Lines right(double x, double y) { return line(x - 3, y, x + 10, y) + backslash(x, y); }
Lines right_long(double x, double y) { return line(x - 3, y, x + 20, y) + backslash(x, y); }
// The sideways counterpart of up_outer: with x 57 the line runs from 67 to 44 and the tick sits at
// 47.
Lines right_outer(double x, double y) {
    return line(x + 10, y, x - 13, y) + backslash(x - 10, y);
}

// Bubbles of radius 4, number at height 4.
Lines bubble(double cx, double cy, double tx, double ty, const std::string& t) {
    // The number has its own centre because several leader routines set it 1 to the right of the
    // circle's centre, while others put both at the same point.
    return circle(cx, cy, 4) + mtext(tx, ty, 4, t);
}

// The routine is held back as a function so that check can run it inside capture. The expected
// rows, in contrast, are built while the table is being set up, before anything is drawn.
struct Case {
    const char* name;
    std::function<void()> write;
    Lines expected;
};

// EXPECT_EQ does not stop the loop, so one run reports each failing routine by name. Global values
// that a routine reads must be set before this call, since the whole table runs here.
void check(const std::vector<Case>& cases) {
    for (const auto& c : cases) EXPECT_EQ(capture(c.write), joined(c.expected)) << c.name;
}

// Tests of this fixture write to g_scaled and g_foundation and do not put the old values back
// themselves; the reset on both sides is there to keep such values from passing between tests.
class Annot : public testing::Test {
protected:
    void SetUp() override {
        front_reset_run();
    }
    // Googletest calls TearDown after a failed assertion too, so a test that stops early still
    // goes through the reset.
    void TearDown() override {
        front_reset_run();
    }
};

// ---- The base member, every line written out ----------------------------------

TEST_F(Annot, HorizontalDimensionBelowItsObjectLineByLine) {
    // marks at (10, 20) and (50, 20), the line, "1250" centred at (30, 21.5):
    // first point 30 - 2.5 * 4 / 2 = 25
    const Lines expected = {
        "  0", "LINE", "  8", "0", " 10", "10.000000", " 20", "17.000000", " 11", "10.000000",
        " 21", "30.000000",
        "  0", "POLYLINE", "  8", "0", " 66", "     1", " 10", "0.0", " 20", "0.0", " 30", "0.0",
        " 40", "0.200000", " 41", "0.200000",
        "  0", "VERTEX", "  8", "0", " 10", "9.292786", " 20", "19.292786",
        "  0", "VERTEX", "  8", "0", " 10", "10.707214", " 20", "20.707214",
        "  0", "SEQEND", "  8", "0",
        "  0", "LINE", "  8", "0", " 10", "50.000000", " 20", "17.000000", " 11", "50.000000",
        " 21", "30.000000",
        "  0", "POLYLINE", "  8", "0", " 66", "     1", " 10", "0.0", " 20", "0.0", " 30", "0.0",
        " 40", "0.200000", " 41", "0.200000",
        "  0", "VERTEX", "  8", "0", " 10", "49.292786", " 20", "19.292786",
        "  0", "VERTEX", "  8", "0", " 10", "50.707214", " 20", "20.707214",
        "  0", "SEQEND", "  8", "0",
        "  0", "LINE", "  8", "0", " 10", "10.000000", " 20", "20.000000", " 11", "50.000000",
        " 21", "20.000000",
        "  0", "TEXT", "  8", "0", " 10", "25.000000", " 20", "21.500000", " 40", "2.500000",
        " 41", " 0.800000", "  1", "1250", " 50", "0.000000", " 72", "      1", " 11",
        "30.000000", " 21", "21.500000"};
    // 1250.7 is truncated, not rounded
    EXPECT_EQ(capture([] { dim_horizontal_ext_up(1250.7, 10, 20, 50, 20); }), joined(expected));
}

// ---- Values as integers ---------------------------------------------------------

TEST_F(Annot, ValuesAreTruncatedTowardZero) {
    // The rows tell truncation from other conversions: rounding would turn 1299.9 into 1300,
    // flooring would turn -12.9 into -13, and -0.5 has to appear as "0" without a sign.
    struct {
        double value;
        const char* text;
    } cases[] = {{1250.7, "1250"}, {1299.9, "1299"}, {-0.5, "0"}, {-12.9, "-12"}, {0, "0"}};
    for (const auto& c : cases) {
        std::string t = c.text;
        // The text counts twice, as a string and through its length: "1250" starts at 20 - 5 = 15,
        // "-12" at 16.25 and "0" at 18.75. A wrong number of digits therefore moves the first
        // point as well.
        EXPECT_EQ(capture([&] { dim_horizontal_ext_up(c.value, 0, 0, 40, 0); }),
                  joined(up(0, 0) + up(40, 0) + line(0, 0, 40, 0) + ctext(20, 1.5, 2.5, 0, t)))
            << c.value;
    }
}

// ---- Linear dimensions without text and the horizontal family ------------------

TEST_F(Annot, LinesAndHorizontalDimensions) {
    // The shared order is end marks, dimension line, extra line if there is one, then text. Unless
    // a case notes otherwise, the text stands at the middle of its span and 1.5 above the line:
    // from 10 to 50 at y 20 that is (30, 21.5). The diameter forms of ext_up take x1, y, x2, with
    // one y for both ends.
    check({
        {"line_ext_up", [] { dim_line_ext_up(10, 20, 50, 20); },
         up(10, 20) + up(50, 20) + line(10, 20, 50, 20)},
        {"line_ext_down", [] { dim_line_ext_down(10, 20, 50, 20); },
         down(10, 20) + down(50, 20) + line(10, 20, 50, 20)},
        {"line_ext_left", [] { dim_line_ext_left(100, 10, 100, 90); },
         left(100, 10) + left(100, 90) + line(100, 10, 100, 90)},
        {"line_ext_right", [] { dim_line_ext_right(20, 10, 20, 90); },
         right(20, 10) + right(20, 90) + line(20, 10, 20, 90)},
        // one decimal through the format buffer: 12.25 + 0.05 -> "12.3"
        {"ext_up_decimal", [] { dim_horizontal_ext_up_decimal(12.25, 10, 20, 50, 20); },
         up(10, 20) + up(50, 20) + line(10, 20, 50, 20) + ctext(30, 21.5, 2.5, 0, "12.3")},
        {"ext_up_long", [] { dim_horizontal_ext_up_long(600, 0, 0, 30, 0); },
         up_long(0, 0) + up_long(30, 0) + line(0, 0, 30, 0) + ctext(15, 1.5, 2.5, 0, "600")},
        // x2 < x1: the extra line runs 3 further left, the text 4 left of x2
        {"ext_up_text_left", [] { dim_horizontal_ext_up_text_left(450, 50, 20, 10, 20); },
         up(50, 20) + up(10, 20) + line(50, 20, 10, 20) + line(10, 20, 7, 20) +
             ctext(6, 21.5, 2.5, 0, "450")},
        {"ext_up_text_right", [] { dim_horizontal_ext_up_text_right(450, 10, 20, 50, 20); },
         up(10, 20) + up(50, 20) + line(10, 20, 50, 20) + line(50, 20, 53, 20) +
             ctext(54, 21.5, 2.5, 0, "450")},
        // the prefix argument is not read
        {"ext_up_diameter", [] { dim_horizontal_ext_up_diameter("R", 800.6, 10, 20, 50); },
         up(10, 20) + up(50, 20) + line(10, 20, 50, 20) + ctext(30, 21.5, 2.5, 0, "%%c 800")},
        // middle point last: marks at x1, x2, xm; spans 0-30 and 30-80
        {"ext_up_chain2", [] { dim_horizontal_ext_up_chain2(300, 500, 0, 10, 80, 30); },
         up(0, 10) + up(80, 10) + up(30, 10) + line(0, 10, 80, 10) +
             ctext(15, 11.5, 2.5, 0, "300") + ctext(55, 11.5, 2.5, 0, "500")},
        {"ext_down", [] { dim_horizontal_ext_down(1000, 0, 5, 40, 5); },
         down(0, 5) + down(40, 5) + line(0, 5, 40, 5) + ctext(20, 6.5, 2.5, 0, "1000")},
        // the line starts 3 before x1, the text 3 left of the middle and 1 up
        {"ext_down_overrun", [] { dim_horizontal_ext_down_overrun(1000, 0, 5, 40, 5); },
         down(0, 5) + down(40, 5) + line(-3, 5, 40, 5) + ctext(17, 6, 2.5, 0, "1000")},
        {"ext_down_diameter", [] { dim_horizontal_ext_down_diameter(1200, 0, 5, 40, 5); },
         down(0, 5) + down(40, 5) + line(0, 5, 40, 5) + ctext(20, 6.5, 2.5, 0, "%%c 1200")},
    });
}

// ---- Vertical family ------------------------------------------------------------

TEST_F(Annot, VerticalDimensions) {
    // Texts are turned by 90 degrees and centred on the span, so 10 to 90 gives y 50. Plain values
    // stand 2 left of the line and prefixed labels 1 left, also when the extension lines go right:
    // x 20 gives 18. For a span as short as 10 to 14 the value moves past an end:
    // ext_left_text_above adds a line up to 15 and puts the text at 16.
    check({
        {"ext_left", [] { dim_vertical_ext_left(2000, 100, 10, 100, 90); },
         left(100, 10) + left(100, 90) + line(100, 10, 100, 90) +
             ctext(98, 50, 2.5, 90, "2000")},
        {"ext_left_text_above", [] { dim_vertical_ext_left_text_above(150, 100, 10, 100, 14); },
         left(100, 10) + left(100, 14) + line(100, 10, 100, 14) + line(100, 10, 100, 15) +
             ctext(99, 16, 2.5, 90, "150")},
        {"ext_left_text_below", [] { dim_vertical_ext_left_text_below(150, 100, 10, 100, 14); },
         left(100, 10) + left(100, 14) + line(100, 10, 100, 14) + line(100, 14, 100, 10) +
             ctext(99, 10, 2.5, 90, "150")},
        {"ext_left_text_right", [] { dim_vertical_ext_left_text_right(2000, 100, 10, 100, 90); },
         left(100, 10) + left(100, 90) + line(100, 10, 100, 90) +
             ctext(106, 50, 2.5, 90, "2000")},
        // not centred: the text starts 2 left of x1 and 2 past the end
        {"ext_left_text_past_end",
         [] { dim_vertical_ext_left_text_past_end(2000, 100, 10, 100, 90); },
         left(100, 10) + left(100, 90) + line(100, 10, 100, 90) +
             wtext(98, 92, 2.5, 90, "2000")},
        {"ext_left_chain2", [] { dim_vertical_ext_left_chain2(400, 1600, 100, 10, 30, 90); },
         left(100, 10) + left(100, 90) + left(100, 30) + line(100, 10, 100, 90) +
             ctext(98, 20, 2.5, 90, "400") + ctext(98, 60, 2.5, 90, "1600")},
        // short end spans 10-12 and 88-90: their values stand beyond the ends
        {"ext_left_chain3_outside",
         [] { dim_vertical_ext_left_chain3_outside(50, 1200, 50, 100, 10, 12, 88, 90); },
         left(100, 10) + left(100, 12) + left(100, 88) + left(100, 90) + line(100, 8, 100, 92) +
             ctext(98.5, 7.5, 2.5, 90, "50") + ctext(98.5, 50, 2.5, 90, "1200") +
             ctext(98.5, 92.5, 2.5, 90, "50")},
        {"ext_left_prefixed", [] { dim_vertical_ext_left_prefixed("H=", 1500, 100, 10, 100, 90); },
         left(100, 10) + left(100, 90) + line(100, 10, 100, 90) +
             ctext(99, 50, 2.5, 90, "H=1500")},
        {"ext_right", [] { dim_vertical_ext_right(2000, 20, 10, 20, 90); },
         right(20, 10) + right(20, 90) + line(20, 10, 20, 90) + ctext(18, 50, 2.5, 90, "2000")},
        {"ext_right_text_below", [] { dim_vertical_ext_right_text_below(100, 20, 10, 20, 14); },
         right(20, 10) + right(20, 14) + line(20, 10, 20, 14) + line(20, 10, 20, 7) +
             ctext(19, 7, 2.5, 90, "100")},
        {"ext_right_text_above", [] { dim_vertical_ext_right_text_above(100, 20, 10, 20, 14); },
         right(20, 10) + right(20, 14) + line(20, 10, 20, 14) + line(20, 14, 20, 17) +
             ctext(19, 17, 2.5, 90, "100")},
        {"ext_right_chain2", [] { dim_vertical_ext_right_chain2(400, 1600, 20, 10, 30, 90); },
         right(20, 10) + right(20, 90) + right(20, 30) + line(20, 10, 20, 90) +
             ctext(18, 20, 2.5, 90, "400") + ctext(18, 60, 2.5, 90, "1600")},
        // marks in the order y1, ya, yb, y2; spans 10-20, 20-80, 80-90
        {"ext_right_chain3",
         [] { dim_vertical_ext_right_chain3(100, 800, 100, 20, 10, 20, 90, 20, 80); },
         right(20, 10) + right(20, 20) + right(20, 80) + right(20, 90) + line(20, 10, 20, 90) +
             ctext(18, 15, 2.5, 90, "100") + ctext(18, 50, 2.5, 90, "800") +
             ctext(18, 85, 2.5, 90, "100")},
        {"ext_right_prefixed", [] { dim_vertical_ext_right_prefixed("L=", 1800, 20, 10, 20, 90); },
         right(20, 10) + right(20, 90) + line(20, 10, 20, 90) + ctext(19, 50, 2.5, 90, "L=1800")},
        {"ext_right_long_prefixed",
         [] { dim_vertical_ext_right_long_prefixed("L=", 1800, 20, 10, 20, 90); },
         right_long(20, 10) + right_long(20, 90) + line(20, 10, 20, 90) +
             ctext(19, 50, 2.5, 90, "L=1800")},
    });
}

// The ignored argument stands where dim_vertical_ext_right takes its second x, so a caller may
// easily expect it to matter.
TEST_F(Annot, ThreeSpanChainDoesNotReadItsSixthArgument) {
    auto chain = [](double ignored) {
        return capture([=] { dim_vertical_ext_right_chain3(100, 800, 100, 20, 10, ignored, 90, 20, 80); });
    };
    EXPECT_EQ(chain(20), chain(-1e6));
    // NAN is the stronger probe: a number that is not finite ends the run when it reaches the
    // writer, so equal output means the argument enters neither a coordinate nor a label.
    EXPECT_EQ(chain(20), chain(NAN));
}

// ---- Compound labels: 29 bytes at most, cut between characters --------------------

TEST_F(Annot, PrefixedLabelIsCutAtTwentyNineBytesOnACharacterBoundary) {
    // 2 + 14 * 2 = 30 bytes of prefix: the 29th byte would split a character,
    // so the label keeps "AB" and 13 characters (28 bytes) and no digits
    const std::string chars14 = "长度长度长度长度长度长度长度";
    // The prefix alone is already over the limit. These counts rest on string literals that store
    // each Chinese character in two bytes, as GBK does; with another width the substr positions
    // would not fall between characters.
    const std::string prefix = "AB" + chars14;
    const std::string kept = "AB" + chars14.substr(0, 26);
    // The cut shows in the position as well as in the string: 28 bytes put the first point at 50 -
    // 2.5 * 28 / 2 = 15.
    EXPECT_EQ(capture([&] { dim_vertical_ext_left_prefixed(prefix.c_str(), 1500, 100, 10, 100, 90); }),
              joined(left(100, 10) + left(100, 90) + line(100, 10, 100, 90) +
                     ctext(99, 50, 2.5, 90, kept)));
    // 27 bytes of prefix leave room for two digits: "…15"
    const std::string p27 = "A" + chars14.substr(0, 26);
    // 27 + 2 = 29 bytes is exactly the limit, so the value 1500 loses its last two digits and the
    // first point is 50 - 2.5 * 29 / 2 = 13.75.
    EXPECT_EQ(capture([&] { dim_vertical_ext_right_prefixed(p27.c_str(), 1500, 20, 10, 20, 90); }),
              joined(right(20, 10) + right(20, 90) + line(20, 10, 20, 90) +
                     ctext(19, 50, 2.5, 90, p27 + "15")));
    // a full 32-bit value keeps all its digits
    EXPECT_EQ(capture([] { dim_horizontal_ext_down_diameter(-2147483648.0, 0, 5, 40, 5); }),
              joined(down(0, 5) + down(40, 5) + line(0, 5, 40, 5) +
                     ctext(20, 6.5, 2.5, 0, "%%c -2147483648")));
}

TEST(AnnotDeath, ValueThatIsNotFiniteEndsTheDrawing) {
    // The message names the drawing, so the path has to be set before the child process of the
    // death test starts.
    g_dxf.path = "D:\\jobs\\A1.dxf";
    std::string box = h_box("基础绘图程序", "DXF文件D:\\jobs\\A1.dxf中出现无效数值，图形未生成!");
    std::string re;
    // EXPECT_EXIT takes a regular expression, in which the backslashes and the dot of the path
    // have a meaning of their own. Each special byte gets a backslash so that the box matches
    // literally.
    for (char c : box) {
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) re += '\\';
        re += c;
    }
    // Converting NAN to an integer is undefined in C++, so the value has to be refused before it
    // is truncated for the label. The statement runs in a child process, and its exit with status
    // 1 leaves the test program running.
    EXPECT_EXIT(capture([] { dim_horizontal_ext_up(NAN, 0, 0, 40, 0); }),
                testing::ExitedWithCode(1), re);
    // Here the balloon's number is infinite while all coordinates are finite, so the check has to
    // cover label values too.
    EXPECT_EXIT(capture([] { sym_leader_bubble_right(INFINITY, 0, 0, 5, 5, 10, 5); }),
                testing::ExitedWithCode(1), re);
    // The path was set in this process and not just in the child, so without this it would stay in
    // place for later tests.
    g_dxf = DxfOutput();
}

// ---- Diameter dimensions of a round column -------------------------------------------

TEST_F(Annot, ColumnDiameters) {
    // The geometry comes from these scaled values and the labels from the arguments: 40 puts the
    // marks at 100 - 20 and 100 + 20, while the 800 passed in is only printed.
    g_scaled.cylinder_dia = 40;  // D: 800 mm at 1:20
    g_scaled.base_dia = 60;      // Do: 1200 mm at 1:20
    // The rows at the left lie a radius plus 13 from the centre, but the rows below lie 13 under
    // the given y with no radius taken off. The order of the marks differs too: outer before inner
    // at the left, inner before outer below. In both double forms the inner line comes before the
    // outer one, and the outer label before the inner one.
    check({
        // xr = 100 - 20 - 13 = 67
        {"diameter_left", [] { dim_column_diameter_left(100, 100, 800); },
         right(67, 80) + right(67, 120) + line(67, 80, 67, 120) +
             ctext(66, 100, 3, 90, "%%C 800")},
        // xr = 100 - 30 - 13 = 57; outer row 10 further left
        {"diameters_left", [] { dim_column_diameters_left(100, 100, 800, 1200); },
         right_outer(57, 70) + right(57, 80) + right_outer(57, 130) + right(57, 120) +
             line(57, 80, 57, 120) + line(47, 70, 47, 130) +
             ctext(46, 100, 3, 90, "%%c 1200") + ctext(56, 100, 3, 90, "%%C 800")},
        // yr = 100 - 13 = 87; outer row at 77
        {"diameters_below", [] { dim_column_diameters_below(100, 100, 800, 1200); },
         up(80, 87) + up_outer(70, 87) + up(120, 87) + up_outer(130, 87) +
             line(80, 87, 120, 87) + line(70, 77, 130, 77) + ctext(100, 78, 3, 0, "%%c 1200") +
             ctext(100, 88, 3, 0, "%%C 800")},
    });
}

// ---- Leaders and balloons ------------------------------------------------------

TEST_F(Annot, LeadersAndBalloons) {
    // Start, bend and end point, in the order in which the bent leaders take them; the second leg
    // is the horizontal one.
    const Lines legs = line(0, 0, 10, 10) + line(10, 10, 30, 10);
    // A radius 4 bubble has its centre 4 from the leader's end, so the end lies on the circle. In
    // the pair the second centre is 8 further on, at 42, and the circles touch at 38. Numbers
    // passed as reals are truncated as in the dimensions, so 12.9 becomes "12". The riser first
    // climbs 2 straight up before it slants to the end.
    check({
        {"text_from_bend", [] { sym_leader_text_from_bend("2-2", 0, 0, 10, 10, 30, 10); },
         legs + ptext(10, 11, 3.5, "2-2")},
        {"text_from_end", [] { sym_leader_text_from_end("2-2", 40, 0, 30, 10, 10, 10); },
         line(40, 0, 30, 10) + line(30, 10, 10, 10) + ptext(10, 11, 3.5, "2-2")},
        // angle 0: centre 4 right of the end; text height 3.5
        {"bubble_angled_0", [] { sym_leader_bubble_angled("5", 0, 0, 0, 10, 10, 30, 10); },
         legs + circle(34, 10, 4) + mtext(34, 10, 3.5, "5")},
        // angle 90: centre 4 above the end
        {"bubble_angled_90", [] { sym_leader_bubble_angled("5", 90, 0, 0, 10, 10, 30, 10); },
         legs + circle(30, 14, 4) + mtext(30, 14, 3.5, "5")},
        {"bubble_left", [] { sym_leader_bubble_left(3, 0, 0, 10, 10, 30, 10); },
         legs + bubble(26, 10, 27, 10, "3")},
        {"bubble_right", [] { sym_leader_bubble_right(12.9, 0, 0, 10, 10, 30, 10); },
         legs + bubble(34, 10, 35, 10, "12")},
        {"bubble_above", [] { sym_leader_bubble_above(4, 0, 0, 10, 10, 30, 10); },
         legs + bubble(30, 14, 31, 14, "4")},
        {"bubble_below", [] { sym_leader_bubble_below(4, 0, 0, 10, 10, 30, 10); },
         legs + bubble(30, 6, 31, 6, "4")},
        {"bubble_pair", [] { sym_leader_bubble_pair(7, 8, 0, 0, 10, 10, 30, 10); },
         legs + bubble(34, 10, 34, 10, "7") + bubble(42, 10, 42, 10, "8")},
        {"straight_left", [] { sym_leader_straight_bubble_left(9, 0, 0, 20, 10); },
         line(0, 0, 20, 10) + bubble(16, 10, 17, 10, "9")},
        {"straight_right", [] { sym_leader_straight_bubble_right(9, 0, 0, 20, 10); },
         line(0, 0, 20, 10) + bubble(24, 10, 25, 10, "9")},
        {"riser", [] { sym_leader_riser_bubble(6, 0, 0, 20, 10); },
         line(0, 0, 0, 2) + line(0, 2, 20, 10) + bubble(24, 10, 24, 10, "6")},
        // the leader stops at the tiny circle's left edge
        {"tiny", [] { sym_leader_tiny_bubble(2, 0, 0, 20, 10); },
         line(0, 0, 23, 10) + circle(24, 10, 1) + mtext(24, 10, 1, "2")},
        {"bubble_centered", [] { sym_bubble_centered(10, 10, "11"); },
         circle(14, 10, 4) + mtext(14, 10, 4, "11")},
        {"bubble_tiny", [] { sym_bubble_tiny(10, 10, "1"); },
         circle(14, 10, 1) + mtext(14, 10, 1, "1")},
    });
}

// ---- Arrows and special dimensions -------------------------------------------------

TEST_F(Annot, ArrowheadLengthByWidth) {
    // The length does not grow steadily with the width: 1.5 gives 4 while 1.2 and 1.9 on either
    // side give 3, and 3 drops back to 2 like 0 and 0.9. A smooth formula in place of the steps
    // would fail these rows.
    struct {
        double width, length;
    } cases[] = {{0.9, 2}, {1, 3}, {1.2, 3}, {1.5, 4}, {1.9, 3}, {2, 5}, {2.5, 5}, {3, 2}, {0, 2}};
    for (const auto& c : cases) {
        // The tip is the first vertex and has width 0. For width 2 the head runs from (10, 5) back
        // to (5, 5), where it is 2 wide.
        EXPECT_EQ(capture([&] { sym_arrowhead(10, 5, c.width, 0); }),
                  joined(poly(10, 5, 10 - c.length, 5, 0, c.width)))
            << c.width;
    }
    // pointing up (angle 90): the head runs down from the tip
    EXPECT_EQ(capture([] { sym_arrowhead(10, 5, 2, 90); }), joined(poly(10, 5, 10, 0, 0, 2)));
}

TEST_F(Annot, ArrowedAndAlignedDimensions) {
    check({
        // horizontal: heads at angles 0 and 180, vertical extension lines
        {"arrowed_0", [] { dim_arrowed(10, 5, 60, 5, 0); },
         poly(10, 5, 7, 5, 0, 1) + poly(60, 5, 63, 5, 0, 1) + line(10, 5, 60, 5) +
             line(10, 2, 10, 15) + line(60, 2, 60, 15)},
        // angle 90 (integer part 90): heads at 90 and 270, horizontal extension lines
        {"arrowed_90", [] { dim_arrowed(10, 5, 10, 45, 90); },
         poly(10, 5, 10, 2, 0, 1) + poly(10, 45, 10, 48, 0, 1) + line(10, 5, 10, 45) +
             line(7, 5, 20, 5) + line(7, 45, 20, 45)},
        // along the x axis, offset 10: extension lines up 10, dimension line at 7,
        // strokes at its ends, "1200" (height 3) at (20, 8)
        {"aligned_0", [] { dim_aligned_points(10, 5, 50, 5, 10, 1200, 0); },
         line(10, 5, 10, 15) + line(50, 5, 50, 15) + line(10, 12, 50, 12) +
             line(10, 13, 10, 11) + line(50, 13, 50, 11) + ctext(30, 13, 3, 0, "1200")},
        // along the y axis: u = (-1, 0), the text at (10 - 8, 5 + 20), angle 90
        {"aligned_90", [] { dim_aligned_points(10, 5, 10, 45, 10, 1200, 90); },
         line(10, 5, 0, 5) + line(10, 45, 0, 45) + line(3, 5, 3, 45) + line(3, 6, 3, 4) +
             line(3, 46, 3, 44) + ctext(2, 25, 3, 90, "1200")},
    });
}

TEST_F(Annot, ArrowedExtensionLinesFollowTheIntegerPartOfTheAngle) {
    // Only the last rows are compared, since the extension lines are written last and the slightly
    // turned heads before them do not matter here. The size test must come first: the unsigned
    // subtraction would wrap for an output shorter than the tail.
    auto ends_with = [](const std::string& s, const Lines& tail) {
        std::string t = joined(tail);
        return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
    };
    // 90.6 has the integer part 90: horizontal extension lines
    EXPECT_TRUE(ends_with(capture([] { dim_arrowed(10, 5, 10, 45, 90.6); }),
                          line(7, 5, 20, 5) + line(7, 45, 20, 45)));
    // 89.9 and 91 do not: vertical ones
    for (double a : {89.9, 91.0}) {
        // 89.9 is nearer to 90 than 90.6 is and still gives vertical lines, because its integer
        // part is 89. The choice rests on truncation, not on a tolerance.
        EXPECT_TRUE(ends_with(capture([=] { dim_arrowed(10, 5, 10, 45, a); }),
                              line(10, 2, 10, 15) + line(10, 42, 10, 55)))
            << a;
    }
}

TEST_F(Annot, LineDirectionSymbol) {
    // Four single texts 8 left of the centre, at +10, +2, -7 and -15 from it. The steps are 8, 9
    // and 8, so one common spacing would not reproduce them. They follow the arrows in both forms.
    const Lines words = wtext(92, 110, 5, 0, "线") + wtext(92, 102, 5, 0, "路") +
                        wtext(92, 93, 5, 0, "方") + wtext(92, 85, 5, 0, "向");
    // opening 0 (and below): one straight double-headed arrow, heads 5 long
    const Lines straight = line(100, 125, 100, 75) + poly(100, 125, 100, 120, 0, 1.5) +
                           poly(100, 75, 100, 80, 0, 1.5) + words;
    // opening 90: 45 degrees each side of the vertical; 25 sin 45 = 17.677670,
    // 20 sin 45 = 14.142136
    const Lines opened = line(100, 100, 117.677670, 117.677670) +
                         poly(117.677670, 117.677670, 114.142136, 114.142136, 0, 1.5) +
                         line(100, 100, 117.677670, 82.322330) +
                         poly(117.677670, 82.322330, 114.142136, 85.857864, 0, 1.5) + words;
    // The heads are 5 long at width 1.5, where sym_arrowhead gives 4, so the two are not
    // interchangeable. At 90 degrees the half opening is 45, whose sine and cosine are equal,
    // which is why both offsets are 17.677670.
    check({
        {"opening_0", [] { sym_line_direction(100, 100, 0); }, straight},
        {"opening_negative", [] { sym_line_direction(100, 100, -30); }, straight},
        {"opening_90", [] { sym_line_direction(100, 100, 90); }, opened},
    });
}

// ---- View titles ----------------------------------------------------------------

TEST_F(Annot, ViewTitles) {
    // x 200, y 100, drop 10: ty = 90; "基础平面图" is 10 bytes
    const std::string t = "基础平面图";
    // The title stands at y 90 and its underline 3 lower, 40 long and centred on x.
    const Lines head = ctext(200, 90, 8, 0, t) + poly(180, 87, 220, 87, 0.8, 0.8);
    // The scale row is centred under the title, 11 below it.
    const Lines scale20 = ctext(200, 79, 5, 0, "M 1 : 20");
    // Two conditions work together: load_kind 1 or 2 chooses the tag, and a scale above 1 lets
    // both the tag and the scale row appear. Kind 2 at scale 1 or 0.5 therefore draws neither.
    struct {
        const char* name;
        int load_kind;
        double scale;
        Lines expected;
    } cases[] = {
        {"compression", 2, 20, head + wtext(228, 85, 6, 0, "（压）") + scale20},
        {"tension", 1, 25, head + wtext(228, 85, 6, 0, "（拉）") + ctext(200, 79, 5, 0, "M 1 : 25")},
        {"ordinary sheet", 0, 20, head + scale20},
        {"unknown kind", 3, 20, head + scale20},
        // the scale prints as an integer
        {"scale 20.9", 0, 20.9, head + scale20},
        {"scale 1", 2, 1, head},
        {"scale below 1", 2, 0.5, head},
    };
    for (const auto& c : cases) {
        // The kind of load is read from this global and is not an argument, so it has to be set
        // before the title is drawn.
        g_foundation.load_kind = c.load_kind;
        double scale = c.scale;
        EXPECT_EQ(capture([&] { text_view_title(200, 100, 10, scale, t.c_str()); }),
                  joined(c.expected))
            << c.name;
    }
    // an empty title at scale 1: one empty centred text and nothing else
    g_foundation.load_kind = 2;
    // With 0 bytes the shift is 0, so the first point and the centre are both (200, 90).
    EXPECT_EQ(capture([] { text_view_title(200, 100, 10, 1, ""); }),
              joined(ctext(200, 90, 8, 0, "")));
    // an empty title with a scale: no underline, tag and scale stand
    EXPECT_EQ(capture([] { text_view_title(200, 100, 10, 20, ""); }),
              joined(ctext(200, 90, 8, 0, "") + wtext(228, 85, 6, 0, "（压）") + scale20));
    // the sized form: underline of half length 30
    g_foundation.load_kind = 1;
    // The third argument is half the underline: 200 - 30 to 200 + 30. The tag keeps its fixed
    // place 28 right of the centre and does not follow the longer line.
    EXPECT_EQ(capture([&] { text_view_title_sized(200, 100, 30, 10, 20, t.c_str()); }),
              joined(ctext(200, 90, 8, 0, t) + poly(170, 87, 230, 87, 0.8, 0.8) +
                     wtext(228, 85, 6, 0, "（拉）") + scale20));
}

// ---- One drawing with every routine, audited independently --------------------------

class AnnotDrawing : public DrawingFixture {
protected:
    void SetUp() override {
        // The job name decides the drawing's path, which the test reads back as D:\jobs\A1.dxf.
        open_drawing_job("A1");
    }
};

// The calls keep the order a DXF file needs: header, tables, entities, end of section. The exact
// rows are the business of the tests above; here the question is whether an outside reader accepts
// everything together and finds the listed texts.
TEST_F(AnnotDrawing, EveryRoutineInOneDrawingPassesTheIndependentAudit) {
    // Kind 2 makes the title at scale 20 write the tag "（压）", which the list of required texts
    // below asks for.
    g_foundation.load_kind = 2;
    g_foundation.base_width = 3000;
    // Without these two the column dimensions would have no diameters to work from, since their
    // arguments supply only the labels.
    g_scaled.cylinder_dia = 40;
    g_scaled.base_dia = 60;
    dxf_open();
    dxf_write_header(0, 0, 600, 450);
    dxf_write_tables();
    dxf_begin_entities();
    // The horizontal dimensions each get their own y and, further down, the vertical ones their
    // own x in steps of 10, so an entity that the audit complains about can be traced to its call.
    dim_line_ext_up(10, 20, 50, 20);
    dim_line_ext_left(100, 10, 100, 90);
    dim_line_ext_down(10, 30, 50, 30);
    dim_line_ext_right(20, 10, 20, 90);
    dim_horizontal_ext_up(1250.7, 10, 40, 50, 40);
    dim_horizontal_ext_up_decimal(12.25, 10, 50, 50, 50);
    dim_horizontal_ext_up_long(600, 10, 60, 40, 60);
    dim_horizontal_ext_up_text_left(450, 50, 70, 10, 70);
    dim_horizontal_ext_up_text_right(450, 10, 80, 50, 80);
    // The prefix is ignored by this routine, so an empty one still gives "%%c 800". The spelling
    // with a capital C comes from the column dimensions.
    dim_horizontal_ext_up_diameter("", 800, 10, 90, 50);
    dim_horizontal_ext_up_chain2(300, 500, 0, 100, 80, 30);
    dim_horizontal_ext_down(1000, 0, 110, 40, 110);
    dim_horizontal_ext_down_overrun(1000, 0, 120, 40, 120);
    dim_horizontal_ext_down_diameter(1200, 0, 130, 40, 130);
    dim_vertical_ext_left(2000, 150, 10, 150, 90);
    dim_vertical_ext_left_text_above(150, 160, 10, 160, 14);
    dim_vertical_ext_left_text_below(150, 170, 10, 170, 14);
    dim_vertical_ext_left_text_right(2000, 180, 10, 180, 90);
    dim_vertical_ext_left_text_past_end(2000, 190, 10, 190, 90);
    dim_vertical_ext_left_chain2(400, 1600, 200, 10, 30, 90);
    dim_vertical_ext_left_chain3_outside(50, 1200, 50, 210, 10, 12, 88, 90);
    dim_vertical_ext_left_prefixed("H=", 1500, 220, 10, 220, 90);
    dim_vertical_ext_right(2000, 230, 10, 230, 90);
    dim_vertical_ext_right_text_below(100, 240, 10, 240, 14);
    dim_vertical_ext_right_text_above(100, 250, 10, 250, 14);
    dim_vertical_ext_right_chain2(400, 1600, 260, 10, 30, 90);
    dim_vertical_ext_right_chain3(100, 800, 100, 270, 10, 270, 90, 20, 80);
    dim_vertical_ext_right_prefixed("L=", 1800, 280, 10, 280, 90);
    dim_vertical_ext_right_long_prefixed("L=", 1800, 290, 10, 290, 90);
    // With the scaled diameter 40 the dimension line stands at 350 - 20 - 13 = 317.
    dim_column_diameter_left(350, 100, 800);
    dim_column_diameters_left(450, 100, 800, 1200);
    dim_column_diameters_below(550, 100, 800, 1200);
    sym_leader_text_from_bend("2-2", 300, 200, 310, 210, 330, 210);
    sym_leader_text_from_end("3-3", 340, 200, 330, 220, 310, 220);
    // 45 degrees is an angle the exact cases leave out.
    sym_leader_bubble_angled("5", 45, 300, 230, 310, 240, 330, 240);
    sym_leader_bubble_left(1, 350, 200, 360, 210, 380, 210);
    sym_leader_bubble_right(2, 350, 220, 360, 230, 380, 230);
    sym_leader_bubble_above(3, 350, 240, 360, 250, 380, 250);
    sym_leader_bubble_below(4, 350, 260, 360, 270, 380, 270);
    sym_leader_bubble_pair(5, 6, 400, 200, 410, 210, 430, 210);
    sym_leader_straight_bubble_left(7, 400, 220, 420, 230);
    sym_leader_straight_bubble_right(8, 400, 240, 420, 250);
    sym_leader_riser_bubble(9, 400, 260, 420, 270);
    sym_leader_tiny_bubble(10, 400, 280, 420, 290);
    sym_bubble_centered(450, 200, "11");
    sym_bubble_tiny(450, 220, "12");
    sym_arrowhead(500, 200, 1.5, 30);
    dim_arrowed(500, 220, 550, 220, 0);
    dim_arrowed(560, 220, 560, 260, 90);
    // The sides 40 and 30 give a length of 50 at 36.8699 degrees, so the angle passed in agrees
    // with the two points.
    dim_aligned_points(500, 270, 540, 300, 10, 500, 36.8699);
    // A second opening besides 90: at a half angle of 30 sine and cosine differ. The next call
    // draws the straight form.
    sym_line_direction(100, 300, 60);
    sym_line_direction(150, 300, 0);
    text_view_title(300, 400, 10, 20, "基础平面图");
    // At scale 1 the sized form writes neither a tag nor a scale row, just the title and its
    // underline.
    text_view_title_sized(450, 400, 30, 10, 1, "1-1");
    // Leaves one TEXT entity with an empty string, which the reader has to accept as well.
    text_view_title(100, 400, 10, 1, "");
    dxf_end_section();
    // The audit opens the finished file, so it must come after this call: until then the drawing
    // exists only under its temporary name.
    dxf_close();
    DxfAuditOptions opt;
    // The drawing holds GBK text and the audit reports UTF-8, so the Chinese entries are converted
    // first; the ASCII ones are the same in both.
    opt.texts = {"1250",         "12.3",     "%%c 800", "%%C 800",         "%%c 1200",
                 "H=1500",       "M 1 : 20", "2-2",     h_utf8("（压）"), h_utf8("基础平面图"),
                 h_utf8("线"), h_utf8("向"), "1-1"};
    DxfAudit a = dxf_audit(h_host(root_, "D:\\jobs\\A1.dxf"), opt);
    // The reader's own output is attached, since a bare false would not tell which entity or text
    // failed.
    EXPECT_TRUE(a.passed) << a.output;
}

}  // namespace
