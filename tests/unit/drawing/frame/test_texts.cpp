// Number and label texts: the format buffer's contents, the exact TEXT
// entities of every routine (first points worked out from the alignment
// point, the height and the byte count n), the cuts of texts longer than
// their buffers at character boundaries, the refusal of numbers that are
// not finite, and one drawing with every symbol, dimension and text
// routine audited by an independent reader.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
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

std::string joined(const Lines& v) {
    std::string s;
    for (const auto& l : v) s += l + "\n";
    return s;
}

std::string F(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%f", v);
    return b;
}

// Centred text with width factor 0.8, first point (p, q).
Lines Centred(double p, double q, double x, double y, double h, double a, const std::string& t) {
    return {"  0", "TEXT", "  8", "0", " 10", F(p), " 20", F(q), " 40", F(h), " 41", " 0.800000",
            "  1", t, " 50", F(a), " 72", "      1", " 11", F(x), " 21", F(y)};
}

// Right-aligned text with width factor 0.8, first point (p, q).
Lines Right(double p, double q, double x, double y, double h, double a, const std::string& t) {
    return {"  0", "TEXT", "  8", "0", " 10", F(p), " 20", F(q), " 40", F(h), " 41", " 0.800000",
            "  1", t, " 50", F(a), " 72", "      2", " 11", F(x), " 21", F(y)};
}

// Right-aligned at an angle other than 0 and 90: no first point.
Lines RightSlanted(double x, double y, double h, double a, const std::string& t) {
    return {"  0", "TEXT", "  8", "0", " 40", F(h), " 41", " 0.800000", "  1", t, " 50", F(a),
            " 72", "      2", " 11", F(x), " 21", F(y)};
}

// Left-aligned text with width factor 0.8.
Lines Left(double x, double y, double h, double a, const std::string& t) {
    return {"  0", "TEXT", "  8", "0", " 10", F(x), " 20", F(y), " 40", F(h), " 41", " 0.800000",
            "  1", t, " 50", F(a)};
}

// The plain writer: width factor 0.75, angle 0.
Lines Plain(double x, double y, double h, const std::string& t) {
    return {"  0", "TEXT", "  8", "0", " 10", F(x), " 20", F(y), " 40", F(h), " 41", "0.750000",
            "  1", t, " 50", "0.000000"};
}

struct Case {
    const char* name;
    std::function<void()> write;
    Lines expected;
};

void check(const std::vector<Case>& cases) {
    for (const auto& c : cases) EXPECT_EQ(capture(c.write), joined(c.expected)) << c.name;
}

// The rounding increment is added before the integer part is taken, so it
// carries into the integer part; negative values are written as their
// magnitude with a sign.  3.05 is held as 3.0499999999999998: with one
// decimal it stays 3.0, as "%.1f" writes it too.
TEST(Texts, FormattersRoundByTheirIncrement) {
    struct F1 {
        double v;
        const char* one;
        const char* two;
    };
    const F1 cases[] = {
        {2.96, "3.0", "2.96"},  {0.04, "0.0", "0.04"},  {12.25, "12.3", "12.25"},
        {0.95, "1.0", "0.95"},  {7, "7.0", "7.00"},     {3.05, "3.0", "3.05"},
        {3.5, "3.5", "3.50"},   {1.999, "2.0", "2.00"}, {0.1, "0.1", "0.10"},
        {0.07, "0.1", "0.07"},  {12.345, "12.3", "12.35"},
        {-1.26, "-1.3", "-1.26"}, {-0.04, "0.0", "-0.04"}, {-0.001, "0.0", "0.00"},
    };
    for (const auto& c : cases) {
        text_format_decimal1(c.v);
        EXPECT_STREQ(g_format_buffer.text, c.one) << c.v;
        text_format_decimal2(c.v);
        EXPECT_STREQ(g_format_buffer.text, c.two) << c.v;
    }
    text_format_prefixed("L=", 1500.9);
    EXPECT_STREQ(g_format_buffer.text, "L=1500");
    text_format_prefixed("", -20.5);
    EXPECT_STREQ(g_format_buffer.text, "-20");
}

TEST(Texts, FormatterOverwritesTheWholeBuffer) {
    text_format_prefixed("abcdefghijklmnopqrstuvw", 123456);  // 29 characters
    EXPECT_STREQ(g_format_buffer.text, "abcdefghijklmnopqrstuvw123456");
    text_format_decimal1(2.96);
    char expected[kTextBufferSize] = "3.0";
    EXPECT_EQ(std::memcmp(g_format_buffer.text, expected, sizeof expected), 0);
}

TEST(Texts, PrefixedFormatterTakesTheBufferAsItsOwnPrefix) {
    text_format_prefixed("L=", 1500);
    text_format_prefixed(g_format_buffer.text, 20);
    EXPECT_STREQ(g_format_buffer.text, "L=150020");
}

TEST(Texts, LongTextsAreCutAtACharacterBoundary) {
    // 27 ASCII characters and a double-byte one: 29 bytes fill the buffer,
    // the number has no room
    const std::string p27(27, 'a');
    text_format_prefixed((p27 + "钢").c_str(), 5);
    EXPECT_EQ(std::string(g_format_buffer.text), p27 + "钢");
    // 28 and a double-byte one: the character is not split, nothing follows
    const std::string p28(28, 'a');
    text_format_prefixed((p28 + "钢").c_str(), 5);
    EXPECT_EQ(std::string(g_format_buffer.text), p28);
    char buf[5] = "ab";
    EXPECT_FALSE(text_append(buf, sizeof buf, "钢筋"));
    EXPECT_STREQ(buf, "ab钢");
    EXPECT_TRUE(text_append(buf, sizeof buf, ""));
}

TEST(Texts, IntegersAreTruncatedTowardZeroAndClamped) {
    EXPECT_EQ(text_integer(1250.7), 1250);
    EXPECT_EQ(text_integer(-0.5), 0);
    EXPECT_EQ(text_integer(-1299.9), -1299);
    EXPECT_EQ(text_integer(3e10), 2147483647);
    EXPECT_EQ(text_integer(-3e10), -2147483648L);
    char buf[kTextNumberSize];
    EXPECT_STREQ(text_integer_digits(-3e10, buf, sizeof buf), "-21474836");
}

TEST(Texts, SingleIntegers) {
    check({
        // "1250", n 4, height 3: first point 50 - 3 * 4 / 2
        {"centered", [] { text_number_centered(1250.7, 0, 50, 20); },
         Centred(44, 20, 50, 20, 3, 0, "1250")},
        // -0.5 truncates to 0; at 90 degrees the first point is 3 * 1 below
        {"right", [] { text_number_right(-0.5, 90, 50, 20); }, Right(50, 17, 50, 20, 3, 90, "0")},
        {"left", [] { text_number_left(42, 45, 10, 20); }, Left(10, 20, 3, 45, "42")},
        {"centered_tiny", [] { text_number_centered_tiny(7, 90, 0, 10); },
         Centred(0, 9.5, 0, 10, 1, 90, "7")},
        {"right_tiny", [] { text_number_right_tiny(123, 0, 10, 0); },
         Right(7, 0, 10, 0, 1, 0, "123")},
        {"left_tiny", [] { text_number_left_tiny(-5.9, 0, 1, 2); }, Left(1, 2, 1, 0, "-5")},
        // a value beyond the integer range is written clamped, whole
        {"clamped", [] { text_number_left(3e10, 0, 0, 0); }, Left(0, 0, 3, 0, "2147483647")},
    });
}

TEST(Texts, CompoundLabels) {
    check({
        {"prefixed", [] { text_prefixed_number("L=", 1500, 10, 20); },
         Left(10, 20, 2.5, 0, "L=1500")},
        {"prefixed_rotated", [] { text_prefixed_number_rotated("H=", 800.5, 10, 20, 90, 3.5); },
         Left(10, 20, 3.5, 90, "H=800")},
        {"prefixed_plain", [] { text_prefixed_number_plain("N=", 12, 5, 6, 3); },
         Plain(5, 6, 3, "N=12")},
        {"wrapped", [] { text_wrapped_number("(", 350, ")", 1, 2, 0, 3); },
         Left(1, 2, 3, 0, "(350)")},
        // a 3-digit value and a 4-byte suffix fit the 9 characters
        {"suffixed", [] { text_suffixed_number(150, "kg/m", 1, 2, 0, 3); },
         Left(1, 2, 3, 0, "150kg/m")},
        {"suffixed_full", [] { text_suffixed_number(12345, "根钢", 1, 2, 0, 3); },
         Left(1, 2, 3, 0, "12345根钢")},
        // one byte too many: the double-byte character is left out whole
        {"suffixed_cut", [] { text_suffixed_number(123456, "根钢", 1, 2, 0, 3); },
         Left(1, 2, 3, 0, "123456根")},
        {"joined", [] { text_joined("基础", "平面图", 1, 2, 0, 5); },
         Left(1, 2, 5, 0, "基础平面图")},
        // "4M36", n 4, height 2.5: first point 50 - 2.5 * 4 / 2
        {"pair_centered", [] { text_pair_centered(4, "M", 36, 50, 20, 0); },
         Centred(45, 20, 50, 20, 2.5, 0, "4M36")},
        // at (49, 21); "3X200", n 5: 49 - 2.5 * 5
        {"pair_right_horizontal", [] { text_pair_right_horizontal(3, "X", 200, 50, 20); },
         Right(36.5, 21, 49, 21, 2.5, 0, "3X200")},
        {"pair_right_vertical", [] { text_pair_right_vertical(3, "X", 200, 50, 20); },
         Right(49, 8.5, 49, 21, 2.5, 90, "3X200")},
        {"prefixed_pair_right", [] { text_prefixed_pair_right("N", 2, "-", 4, 50, 20, 45); },
         RightSlanted(49, 21, 2.5, 45, "N2-4")},
        // "3X200=600", n 9: 49 - 2.5 * 9 / 2
        {"triple_centered", [] { text_triple_centered(3, "X", 200, "=", 600, 50, 20, 0); },
         Centred(37.75, 21, 49, 21, 2.5, 0, "3X200=600")},
        // "12%%c20@150", n 11: 49 - 2.5 * 11
        {"triple_right", [] { text_triple_right(12, "%%c", 20, "@", 150, 50, 20, 0); },
         Right(21.5, 21, 49, 21, 2.5, 0, "12%%c20@150")},
        {"triple_right_slanted", [] { text_triple_right(12, "%%c", 20, "@", 150, 50, 20, 30); },
         RightSlanted(49, 21, 2.5, 30, "12%%c20@150")},
        {"triple_right_horizontal",
         [] { text_triple_right_horizontal(8, "%%u%%c%%u", 16, "@", 200, 50, 20); },
         Right(9, 21, 49, 21, 2.5, 0, "8%%u%%c%%u16@200")},
        {"triple_right_vertical", [] { text_triple_right_vertical(12, "%%c", 20, "@", 150, 50, 20); },
         Right(49, -6.5, 49, 21, 2.5, 90, "12%%c20@150")},
        // 9 + 6 + 9 + 4 bytes fill 28; "间" would make 30: the text ends there
        {"triple_cut",
         [] { text_triple_right(123456789, "根直径", 123456789, "钢筋间距", 123456789, 50, 20, 30); },
         RightSlanted(49, 21, 2.5, 30, "123456789根直径123456789钢筋")},
        // a number cut in its 9 characters ends the text
        {"pair_number_cut", [] { text_pair_centered(-3e10, "X", 5, 50, 20, 45); },
         Centred(50, 20, 50, 20, 2.5, 45, "-21474836")},
        // "1 : 20", n 6, height 4: 100 - 4 * 6 / 2
        {"scale_ratio", [] { text_scale_ratio(100, 50, 20.9); },
         Centred(88, 50, 100, 50, 4, 0, "1 : 20")},
    });
}

TEST(Texts, DecimalTextCarriesIntoTheIntegerPart) {
    struct D {
        double k, v;
        const char* text;
    };
    const D cases[] = {
        {1, 4.97, "5.0"},   {1, 0.96, "1.0"},    {1, 2.25, "2.3"},   {1, 3.14, "3.1"},
        {1.9, 2.25, "2.3"}, {0, 3.14, "3.1"},    {5, 7, "7.0"},      {2, 1.996, "2.00"},
        {2, 0.07, "0.07"},  {2, 12.5, "12.50"},  {3, 1.005, "1.005"}, {3, 0.05, "0.050"},
        {3, 0.9996, "1.000"}, {1, -2.25, "-2.3"}, {2, -0.001, "0.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(capture([&] { text_decimal(c.k, c.v, 10, 20, 2.5); }),
                  joined(Plain(10, 20, 2.5, c.text)))
            << c.k << " " << c.v;
    }
}

TEST(TextsDeath, NumbersThatAreNotFiniteAreRefused) {
    g_dxf.path = "D:\\jobs\\A1.dxf";
    const std::string msg = box("DXF文件D:\\jobs\\A1.dxf中出现无效数值，图形未生成!");
    EXPECT_EXIT(capture([] { text_number_centered(NAN, 0, 0, 0); }), testing::ExitedWithCode(1),
                msg);
    EXPECT_EXIT(text_format_decimal1(INFINITY), testing::ExitedWithCode(1), msg);
    EXPECT_EXIT(text_format_decimal2(NAN), testing::ExitedWithCode(1), msg);
    EXPECT_EXIT(text_format_prefixed("L=", -INFINITY), testing::ExitedWithCode(1), msg);
    EXPECT_EXIT(capture([] { text_decimal(1, NAN, 0, 0, 3); }), testing::ExitedWithCode(1), msg);
    EXPECT_EXIT(capture([] { text_triple_right(1, "X", NAN, "=", 3, 0, 0, 0); }),
                testing::ExitedWithCode(1), msg);
    EXPECT_EXIT(capture([] { dim_offset_horizontal_above(0, 0, 10, 5, NAN); }),
                testing::ExitedWithCode(1), msg);
    EXPECT_EXIT(capture([] { dim_inclined_across(0, 0, 10, 5, NAN, 0.1); }),
                testing::ExitedWithCode(1), msg);
    g_dxf = DxfOutput();
}

// Every symbol, dimension and text routine once, in a complete drawing.
void draw_everything() {
    sym_dot_ring(50, 50, 8, 22.5, 40, 2);
    sym_dots_rect4(100, 50, 30, 20, 2);
    sym_dots_rect8(150, 50, 30, 20, 2);
    sym_dots_diamond4(200, 50, 20, 0, 0, 2);
    sym_rectangle(100, 50, 40, 30);
    view_weld_quarter_ul(250, 50, 2);
    view_weld_quarter_ur(250, 50, 2);
    view_weld_quarter_lr(250, 50, 2);
    view_weld_quarter_ll(250, 50, 2);
    dim_tick_slash(20, 100);
    dim_tick_backslash(30, 100);
    dim_mark_ext_up(40, 100);
    dim_mark_ext_down(50, 100);
    dim_mark_ext_right(60, 100);
    dim_mark_ext_left(70, 100);
    dim_mark_ext_up_long(80, 100);
    dim_mark_ext_right_long(90, 100);
    dim_mark_ext_up_two_rows(100, 100);
    dim_mark_ext_up_outer_row(110, 100);
    dim_mark_ext_down_two_rows(120, 100);
    dim_mark_ext_right_two_rows(130, 100);
    dim_mark_ext_right_outer_row(140, 100);
    dim_mark_ext_left_two_rows(150, 100);
    dim_mark_stroke(160, 100);
    dim_mark_diagonal_se(170, 100);
    dim_mark_diagonal_sw(180, 100);
    dim_mark_diagonal_ne(190, 100);
    sym_aggregate_triangle(200, 100);
    sym_ground_hatch(210, 100);
    sym_rock_hatch(220, 100);
    sym_bubble_right(20, 150, "1");
    sym_bubble_above(40, 150, "2");
    sym_bubble_below(60, 150, "3");
    sym_bubble_left(80, 150, "4");
    sym_bubble_pair(100, 150, "5", "6");
    dim_offset_horizontal_above(20, 200, 60, 5, 3000);
    dim_offset_horizontal_below(20, 200, 60, 5, 3000);
    dim_offset_vertical_left(20, 200, 5, 40, 2000);
    dim_offset_vertical_right(80, 200, 5, 40, 2000);
    dim_inclined_across_near(150, 200, 20, 5, 600, 0.1);
    dim_inclined_across(200, 200, 20, 5, 600, -0.1);
    dim_inclined_along_left(250, 200, 5, 40, 2400, 0.1);
    dim_inclined_along_right(300, 200, 5, 40, 0, 0.1);
    text_format_decimal1(12.25);
    dxf_text(20, 260, 3, 0, g_format_buffer.text);
    text_format_decimal2(3.05);
    dxf_text(40, 260, 3, 0, g_format_buffer.text);
    text_format_prefixed("L=", 1500);
    dxf_text(60, 260, 3, 0, g_format_buffer.text);
    text_number_centered(1250, 0, 20, 280);
    text_number_right(1250, 90, 40, 280);
    text_number_left(1250, 45, 60, 280);
    text_number_centered_tiny(3, 0, 80, 280);
    text_number_right_tiny(3, 90, 90, 280);
    text_number_left_tiny(3, 0, 100, 280);
    text_prefixed_number("H=", 800, 20, 300);
    text_prefixed_number_rotated("H=", 800, 60, 300, 90, 3);
    text_prefixed_number_plain("N=", 12, 80, 300, 3);
    text_wrapped_number("(", 350, ")", 100, 300, 0, 3);
    text_suffixed_number(150, "根", 120, 300, 0, 3);
    text_joined("基础", "平面图", 140, 300, 0, 5);
    text_pair_centered(4, "M", 36, 20, 320, 0);
    text_pair_right_horizontal(3, "X", 200, 60, 320);
    text_pair_right_vertical(3, "X", 200, 80, 320);
    text_prefixed_pair_right("N", 2, "-", 4, 100, 320, 45);
    text_triple_centered(3, "X", 200, "=", 600, 140, 320, 0);
    text_triple_right(12, "%%c", 20, "@", 150, 180, 320, 30);
    text_triple_right_horizontal(12, "%%c", 20, "@", 150, 220, 320);
    text_triple_right_vertical(8, "%%u%%c%%u", 16, "@", 200, 240, 320);
    text_scale_ratio(20, 340, 20);
    text_decimal(1, 4.97, 40, 340, 3);
    text_decimal(2, 1.996, 60, 340, 3);
    text_decimal(3, 1.005, 80, 340, 3);
}

TEST(Texts, DrawingWithEverySymbolDimensionAndTextPassesTheIndependentAudit) {
    const std::string root = h_make_root(false);
    ASSERT_FALSE(root.empty());
    const std::string path = root + "/symbols.dxf";
    dxf_open_path(path);
    dxf_write_header(0, 0, 600, 450);
    dxf_write_tables();
    dxf_begin_entities();
    draw_everything();
    dxf_end_section();
    dxf_close();
    DxfAuditOptions opt;
    opt.texts = {"12.3",  "3.05",  "L=1500", "1250",        "N=12",       "(350)",
                 h_utf8("150根"), h_utf8("基础平面图"), "4M36", "3X200=600", "12%%c20@150",
                 "1 : 20", "5.0",  "2.00",   "1.005",       "3000",       "2400"};
    // lines: rectangle 4, 6 single-row end marks, 6 two-row and outer-row
    // marks, stroke, 3 chamfers of 2, 3 + 6 + 3 hatch lines, 3 per offset
    // and per inclined dimension; texts: 3 format-buffer texts, 6 integers,
    // 6 prefixed/suffixed/joined, 8 pairs and triples, the scale, 3
    // decimals, 6 bubble labels, 8 dimension values; polylines: 24 dots, 4
    // weld quarters, 2 ticks, 6 + 10 ticks of the end marks, 2 per offset and
    // per inclined dimension
    opt.counts = {"LINE=" + std::to_string(4 + 6 + 6 + 1 + 6 + 12 + 4 * 3 + 4 * 3), "CIRCLE=6",
                  "TEXT=" + std::to_string(3 + 6 + 6 + 8 + 1 + 3 + 6 + 8),
                  "POLYLINE=" + std::to_string(24 + 4 + 2 + 6 + 10 + 8 + 8)};
    DxfAudit a = dxf_audit(path, opt);
    EXPECT_TRUE(a.passed) << a.output;
    g_dxf = DxfOutput();
    h_cleanup(root);
}

}  // namespace
