// DXF writer: the exact lines of every writer, the header and tables, the
// file's life cycle (temporary name, rename, nothing partial left behind)
// and an independent load and audit of a drawing with every entity.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/model/foundation.h"
#include "drawing/types/run.h"
#include "platform/plat.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/drawing_fixture.h"
#include "tests/support/dxf_check.h"
#include "tests/support/harness.h"

namespace {

// Rows are closed with "\n" including the last, matching what the writers put in the file, so
// expected and captured text can be compared as whole strings.
std::string lines(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& l : v) s += l + "\n";
    return s;
}

const std::vector<std::string> kVertex0 = {"  0", "VERTEX", "  8", "0"};
// Vertices follow the POLYLINE header as entities of their own, and this row group ends them; a
// reader would otherwise take what comes next as part of the polyline.
const std::vector<std::string> kSeqend = {"  0", "SEQEND", "  8", "0"};

// Joins header, vertices and end group in the order given, which is the order a reader needs.
std::vector<std::string> cat(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Group 66 announces that vertices follow. The closed flag, group 70, is expected between the
// point and the widths and is left out altogether for an open polyline, not written as 0.
std::vector<std::string> poly_head(const char* layer, const char* w1, const char* w2,
                                   bool closed = false) {
    std::vector<std::string> v = {"  0", "POLYLINE", "  8", layer, " 66", "     1",
                                  " 10", "0.0", " 20", "0.0", " 30", "0.0"};
    if (closed) v.insert(v.end(), {" 70", "     1"});
    v.insert(v.end(), {" 40", w1, " 41", w2});
    return v;
}

// A bulge is the tangent of a quarter of the arc's angle, positive for counter-clockwise: 1.0 is a
// half circle and 0.414214 a quarter. Without one the segment is straight and there is no group 42
// row.
std::vector<std::string> vtx(const char* x, const char* y, const char* bulge = nullptr) {
    std::vector<std::string> v = kVertex0;
    v.insert(v.end(), {" 10", x, " 20", y});
    if (bulge) v.insert(v.end(), {" 42", bulge});
    return v;
}

// The writer is kept as a function so that it runs inside capture, when the test reaches its row.
struct WriterCase {
    const char* name;
    std::function<void()> write;
    std::vector<std::string> expected;
};

// Expected lines follow the entity layouts: every real "%f", the group
// codes with their leading blanks, the aligned texts' first points worked
// out from x, y, h and the character count n.
std::vector<WriterCase> writer_cases() {
    // The texts' first points follow the count passed in, not the string: "12" with n = 4 still
    // shifts by 2.5 * 4 / 2 = 5. At 45 degrees the middle and right forms leave out groups 10/20,
    // while the centred form writes (x, y) there. For the tie, a printf that rounds ties to even
    // would print 0.007812, so the expected 0.007813 pins the rounding rule.
    return {
        {"line", [] { dxf_line(1, 2, 3.5, 4); },
         {"  0", "LINE", "  8", "0", " 10", "1.000000", " 20", "2.000000", " 11", "3.500000",
          " 21", "4.000000"}},
        {"line_layer", [] { dxf_line_layer(0, -1, 2.25, 3, 2); },
         {"  0", "LINE", "  8", "2", " 10", "0.000000", " 20", "-1.000000", " 11", "2.250000",
          " 21", "3.000000"}},
        {"line_center", [] { dxf_line_center(5, 5, 5, 25); },
         {"  0", "LINE", "  8", "1", " 10", "5.000000", " 20", "5.000000", " 11", "5.000000",
          " 21", "25.000000"}},
        {"line_dashed", [] { dxf_line_dashed(0, 0, 10, 0); },
         {"  0", "LINE", "  8", "2", " 10", "0.000000", " 20", "0.000000", " 11", "10.000000",
          " 21", "0.000000"}},
        {"circle", [] { dxf_circle(5, 6, 2.25); },
         {"  0", "CIRCLE", "  8", "0", " 10", "5.000000", " 20", "6.000000", " 40", "2.250000"}},
        {"circle_dashed", [] { dxf_circle_dashed(0, 0, 12); },
         {"  0", "CIRCLE", "  8", "2", " 10", "0.000000", " 20", "0.000000", " 40", "12.000000"}},
        {"arc", [] { dxf_arc(1, 10, 20, 5, 0, 90); },
         {"  0", "ARC", "  8", "1", " 10", "10.000000", " 20", "20.000000", " 30", "0.0", " 40",
          "5.000000", " 50", "0.000000", " 51", "90.000000"}},
        {"wide_line", [] { dxf_wide_line(0, 0, 10, 0, 0.5); },
         cat({poly_head("0", "0.500000", "0.500000"), vtx("0.000000", "0.000000"),
              vtx("10.000000", "0.000000"), kSeqend})},
        {"wide_line2", [] { dxf_wide_line2(1, 2, 3, 4, 0.35); },
         cat({poly_head("0", "0.350000", "0.350000"), vtx("1.000000", "2.000000"),
              vtx("3.000000", "4.000000"), kSeqend})},
        {"tapered_line", [] { dxf_tapered_line(0, 0, 4, 0, 1.2, 0); },
         cat({poly_head("0", "1.200000", "0.000000"), vtx("0.000000", "0.000000"),
              vtx("4.000000", "0.000000"), kSeqend})},
        // inner 0, outer 1: widths (1 - 0) / 2, vertices at cx -+ (1 + 0) / 4
        {"donut_dot", [] { dxf_donut(10, 20, 0, 1); },
         cat({poly_head("0", "0.500000", "0.500000", true), vtx("9.750000", "20.000000", "1.0"),
              vtx("10.250000", "20.000000", "1.0"), kSeqend})},
        // inner 2, outer 4: widths 1, vertices at -+ 1.5; header on layer 1 only
        {"donut_layer1", [] { dxf_donut_layer1(0, 0, 2, 4); },
         cat({poly_head("1", "1.000000", "1.000000", true), vtx("-1.500000", "0.000000", "1.0"),
              vtx("1.500000", "0.000000", "1.0"), kSeqend})},
        {"half_arc_ccw", [] { dxf_half_arc_ccw(0, 0, 2, 0, 0.3, 0.1); },
         cat({poly_head("0", "0.300000", "0.100000"), vtx("0.000000", "0.000000", "1.0"),
              vtx("2.000000", "0.000000", "1.0"), kSeqend})},
        {"half_arc_cw", [] { dxf_half_arc_cw(0, 0, 2, 0, 0.3, 0.1); },
         cat({poly_head("0", "0.300000", "0.100000"), vtx("0.000000", "0.000000", "-1.0"),
              vtx("2.000000", "0.000000", "-1.0"), kSeqend})},
        {"quarter_arc_cw", [] { dxf_quarter_arc_cw(0, 0, 1, 1, 0.2); },
         cat({poly_head("0", "0.200000", "0.200000"), vtx("0.000000", "0.000000", "-0.414214"),
              vtx("1.000000", "1.000000", "-2.414214"), kSeqend})},
        {"quarter_arc_ccw", [] { dxf_quarter_arc_ccw(0, 0, 1, 1, 0.2); },
         cat({poly_head("0", "0.200000", "0.200000"), vtx("0.000000", "0.000000", "0.414214"),
              vtx("1.000000", "1.000000", "2.414214"), kSeqend})},
        {"text", [] { dxf_text(1, 2, 3.5, 0, "基础"); },
         {"  0", "TEXT", "  8", "0", " 10", "1.000000", " 20", "2.000000", " 40", "3.500000",
          " 41", "0.750000", "  1", "基础", " 50", "0.000000"}},
        {"text_width", [] { dxf_text_width(1, 2, 3.5, 90, "A", 0.8); },
         {"  0", "TEXT", "  8", "0", " 10", "1.000000", " 20", "2.000000", " 40", "3.500000",
          " 41", " 0.800000", "  1", "A", " 50", "90.000000"}},
        // rotation 90.7 written "%d" as whole degrees: 90
        {"text_raw", [] { dxf_text_raw(5, 6, 2.5, 90.7, "说明\n"); },
         {"  0", "TEXT", "  8", "0", " 10", "5.000000", " 20", "6.000000", " 40", "2.500000",
          " 41", " 0.750000", "  1", "说明", " 50", "90"}},
        // x 50, y 20, h 2.5, n 4: h n / 2 = 5
        {"centered_0", [] { dxf_text_centered(50, 20, 2.5, 0, "1200", 4); },
         {"  0", "TEXT", "  8", "0", " 10", "45.000000", " 20", "20.000000", " 40", "2.500000",
          "  1", "1200", " 50", "0.000000", " 72", "      1", " 11", "50.000000", " 21",
          "20.000000"}},
        {"centered_90", [] { dxf_text_centered(50, 20, 2.5, 90, "1200", 4); },
         {"  0", "TEXT", "  8", "0", " 10", "50.000000", " 20", "15.000000", " 40", "2.500000",
          "  1", "1200", " 50", "90.000000", " 72", "      1", " 11", "50.000000", " 21",
          "20.000000"}},
        {"centered_45", [] { dxf_text_centered(50, 20, 2.5, 45, "1200", 4); },
         {"  0", "TEXT", "  8", "0", " 10", "50.000000", " 20", "20.000000", " 40", "2.500000",
          "  1", "1200", " 50", "45.000000", " 72", "      1", " 11", "50.000000", " 21",
          "20.000000"}},
        {"centered_width", [] { dxf_text_centered_width(50, 20, 2.5, 0, "1200", 4, 0.7); },
         {"  0", "TEXT", "  8", "0", " 10", "45.000000", " 20", "20.000000", " 40", "2.500000",
          " 41", " 0.700000", "  1", "1200", " 50", "0.000000", " 72", "      1", " 11",
          "50.000000", " 21", "20.000000"}},
        // middle: (x - h n / 2, y - h / 2) at 0, (x + h / 2, y - h n / 2) at 90
        {"middle_0", [] { dxf_text_middle(50, 20, 2.5, 0, "12", 4); },
         {"  0", "TEXT", "  8", "0", " 10", "45.000000", " 20", "18.750000", " 40", "2.500000",
          "  1", "12", " 50", "0.000000", " 72", "      4", " 11", "50.000000", " 21",
          "20.000000"}},
        {"middle_90", [] { dxf_text_middle(50, 20, 2.5, 90, "12", 4); },
         {"  0", "TEXT", "  8", "0", " 10", "51.250000", " 20", "15.000000", " 40", "2.500000",
          "  1", "12", " 50", "90.000000", " 72", "      4", " 11", "50.000000", " 21",
          "20.000000"}},
        {"middle_45", [] { dxf_text_middle(50, 20, 2.5, 45, "12", 4); },
         {"  0", "TEXT", "  8", "0", " 40", "2.500000", "  1", "12", " 50", "45.000000", " 72",
          "      4", " 11", "50.000000", " 21", "20.000000"}},
        // right: (x - h n, y) at 0, (x, y - h n) at 90
        {"right_0", [] { dxf_text_right(50, 20, 2.5, 0, "1200", 4); },
         {"  0", "TEXT", "  8", "0", " 10", "40.000000", " 20", "20.000000", " 40", "2.500000",
          "  1", "1200", " 50", "0.000000", " 72", "      2", " 11", "50.000000", " 21",
          "20.000000"}},
        {"right_90", [] { dxf_text_right(50, 20, 2.5, 90, "1200", 4); },
         {"  0", "TEXT", "  8", "0", " 10", "50.000000", " 20", "10.000000", " 40", "2.500000",
          "  1", "1200", " 50", "90.000000", " 72", "      2", " 11", "50.000000", " 21",
          "20.000000"}},
        {"right_45", [] { dxf_text_right(50, 20, 2.5, 45, "1200", 4); },
         {"  0", "TEXT", "  8", "0", " 40", "2.500000", "  1", "1200", " 50", "45.000000",
          " 72", "      2", " 11", "50.000000", " 21", "20.000000"}},
        {"right_width", [] { dxf_text_right_width(50, 20, 2.5, 0, "1200", 4, 0.7); },
         {"  0", "TEXT", "  8", "0", " 10", "40.000000", " 20", "20.000000", " 40", "2.500000",
          " 41", " 0.700000", "  1", "1200", " 50", "0.000000", " 72", "      2", " 11",
          "50.000000", " 21", "20.000000"}},
        // an exact binary tie, 1/128 = 0.0078125, rounds away from zero
        {"tie_rounding", [] { dxf_circle(0.0078125, -0.0078125, 1); },
         {"  0", "CIRCLE", "  8", "0", " 10", "0.007813", " 20", "-0.007813", " 40",
          "1.000000"}},
    };
}

TEST(DxfWriter, EveryEntityWriterWritesItsExactLines) {
    for (const auto& c : writer_cases()) {
        // Names the case in each failure message; the rows alone would not tell which writer they
        // came from.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(capture(c.write), lines(c.expected));
    }
}

TEST(DxfWriter, RawTextGetsExactlyOneLineEnd) {
    // A DXF file is a strict sequence of code and value rows. One extra line end after the text
    // would make each following code be read as a value, hence a single expected result for all
    // three inputs.
    const std::string want = lines({"  0", "TEXT", "  8", "0", " 10", "0.000000", " 20",
                                    "0.000000", " 40", "3.000000", " 41", " 0.750000", "  1",
                                    "1.基础", " 50", "0"});
    // as the notes block reads its lines, without a line end, and with CR LF
    for (const char* text : {"1.基础\n", "1.基础", "1.基础\r\n"}) {
        SCOPED_TRACE(text);
        // The line end belongs to the writer: it has to drop "\n" or "\r\n" from the input and add
        // its own, also when the input has none.
        EXPECT_EQ(capture([&] { dxf_text_raw(0, 0, 3, 0, text); }), want);
    }
    // a negative rotation truncates toward zero
    EXPECT_NE(capture([] { dxf_text_raw(0, 0, 3, -45.9, "x"); }).find(" 50\n-45\n"),
              std::string::npos);
}

TEST(DxfWriter, HeaderWritesLimitsAndCodePage) {
    // AC1009 is the R12 format, and the code page tells readers that the texts are GBK. The four
    // arguments become the lower left and upper right drawing limits.
    EXPECT_EQ(capture([] { dxf_write_header(0, 0, 600, 450); }),
              lines({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009",
                     "  9", "$DWGCODEPAGE", "  3", "ANSI_936", "  9", "$LIMMIN", " 10", "0.000000", " 20", "0.000000", "  9", "$LIMMAX",
                     " 10", "600.000000", " 20", "450.000000", "  0", "ENDSEC"}));
}

TEST(DxfWriter, TablesWriteLineTypesLayersAndStyle) {
    // Three different colours, so that two layers with swapped values would be noticed. Layer 0
    // comes out as "   7", layer 1 as "   1" and layer 2 as "   3".
    g_dxf.color_layer0 = 7;
    g_dxf.color_layer1 = 1;
    g_dxf.color_layer2 = 3;
    const std::string out = capture([] { dxf_write_tables(); });
    // Reset right after the capture and before the comparison, so the colours do not stay behind
    // for later tests whatever the result.
    g_dxf = DxfOutput();
    // The 67 rows of the TABLES section; row 10 is "   65" like rows 17 and 28.
    EXPECT_EQ(out,
              lines({"  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LTYPE", " 70",
                     "     3", "  0", "LTYPE", "  2", "CONTINUOUS", " 70", "   64", "  3",
                     "Solid line", " 72", "   65", " 73", "    0", " 40", "0.0", "  0", "LTYPE",
                     "  2", "CENTER", " 70", "   64", "  3", "____ . ____ . ____", " 72", "   65",
                     " 73", "    4", " 40", "20", " 49", "13", " 49", "-3", " 49", "1", " 49", "-3",
                     "  0", "LTYPE", "  2", "DASHED", " 70", "   64", "  3", "__ __ __ __ __",
                     " 72", "   65", " 73", "    2", " 40", "7", " 49", "5", " 49", "-2", "  0",
                     "ENDTAB", "  0", "TABLE", "  2", "LAYER", " 70", "     3", "  0", "LAYER",
                     "  2", "0", " 70", "    0", " 62", "   7", "  6", "CONTINUOUS", "  0",
                     "LAYER", "  2", "1", " 70", "    64", " 62", "   1", "  6", "CENTER", "  0",
                     "LAYER", "  2", "2", " 70", "    64", " 62", "   3", "  6", "DASHED", "  0",
                     "ENDTAB", "  0", "TABLE", "  2", "STYLE", " 70", "     1", "  0", "STYLE",
                     "  2", "STANDARD", " 70", "    0", " 40", "0.0", " 41", "0.5", " 50", "45.0",
                     " 71", "     0", " 42", "0.2", "  3", "txt", "  4", "HZTXT", "  0", "ENDTAB",
                     "  0", "ENDSEC"}));
}

TEST(DxfWriter, SectionWriters) {
    // The codes differ in form: "  0" with blanks when the entities begin, a bare "0" in the two
    // general section writers. Readers take both as group 0, but the rows are compared exactly.
    EXPECT_EQ(capture([] { dxf_begin_entities(); }), lines({"  0", "SECTION", "  2", "ENTITIES"}));
    EXPECT_EQ(capture([] { dxf_end_section(); }), lines({"0", "ENDSEC"}));
    EXPECT_EQ(capture([] { dxf_begin_section(); }), lines({"0", "SECTION"}));
}

TEST(DxfWriter, DrawingNameFromJobPath) {
    // The rule is to drop the last three bytes and add "dxf", without looking at the dot:
    // "A1.cadx" loses "adx" and becomes "A1.cdxf". "D:\基础" is refused because three bytes off its
    // end would leave half of the first character.
    struct { const char* job; bool ok; const char* dxf; } cases[] = {
        {"D:\\jobs\\A1.cad", true, "D:\\jobs\\A1.dxf"},
        {"a.cad", true, "a.dxf"},
        {"D:\\基础\\基础.cad", true, "D:\\基础\\基础.dxf"},
        // not a 3-character extension: still loses its last 3 characters
        {"D:\\jobs\\A1.cadx", true, "D:\\jobs\\A1.cdxf"},
        // too short for the extension, or a cut through a double-byte character
        {"", false, ""}, {"cad", false, ""}, {"ab", false, ""}, {"D:\\基础", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.job);
        // A known starting value shows that a refused name leaves the caller's string untouched,
        // instead of clearing it or leaving a partial name in it.
        std::string out = "unchanged";
        EXPECT_EQ(dxf_name_for_job(c.job, &out), c.ok);
        EXPECT_EQ(out, c.ok ? std::string(c.dxf) : std::string("unchanged"));
    }
}

TEST(DxfWriterDeath, RefusesNonFiniteNumbers) {
    // The message quotes this path, so it is set before the child processes start and cleared
    // again at the end.
    g_dxf.path = "D:\\jobs\\A1.dxf";
    const std::string msg = box("DXF文件D:\\jobs\\A1.dxf中出现无效数值，图形未生成!");
    EXPECT_EXIT(capture([] { dxf_line(0, 0, NAN, 1); }), testing::ExitedWithCode(1), msg);
    EXPECT_EXIT(capture([] { dxf_circle(0, 0, INFINITY); }), testing::ExitedWithCode(1), msg);
    // The rotation is written as whole degrees, and converting NAN to an integer is undefined in
    // C++, so the check has to come before the conversion.
    EXPECT_EXIT(capture([] { dxf_text_raw(0, 0, 3, NAN, "x\n"); }), testing::ExitedWithCode(1),
                msg);
    // The infinite value reaches the file only through derived widths and vertices, such as (outer
    // - inner) / 2.
    EXPECT_EXIT(capture([] { dxf_donut(0, 0, 0, -INFINITY); }), testing::ExitedWithCode(1), msg);
    g_dxf = DxfOutput();
}

// No capture here: the call meets g_dxf as it stands, with no file open. It relies on the other
// tests having put g_dxf back to its initial state.
TEST(DxfWriterDeath, NothingIsWrittenWithoutAnOpenFile) {
    EXPECT_EXIT(dxf_line(0, 0, 1, 1), testing::ExitedWithCode(1),
                box("DXF文件没有打开，不能写入图形!"));
}

// A temporary installation C:\TFD\ with D_Color.txt and a job folder D:\jobs.
class DxfFile : public DrawingFixture {
protected:
    // The reset comes before the job is opened, so that it cannot act on what open_drawing_job
    // sets up.
    void SetUp() override {
        front_reset_run();
        open_drawing_job("A1");
    }
    // Turns a drive path as the program uses it into the real path below this test's temporary
    // root.
    std::string host(const char* win) { return h_host(root_, win); }
};

// Follows one drawing through its life: dxf_open reads the colours and derives the name from the
// job, the writers fill the temporary file, and dxf_close completes it and gives it its final
// name.
TEST_F(DxfFile, OpenReadsColoursAndWritesTheJobsDrawingOnClose) {
    dxf_open();
    // D_Color.txt gives the colours of layers 0, 2 and 1 in that order
    EXPECT_EQ(g_dxf.color_layer0, 7);
    // Layer 2 is the second number of the file and layer 1 the third; the different values 3 and 1
    // would show it if the two were read in numerical order.
    EXPECT_EQ(g_dxf.color_layer2, 3);
    EXPECT_EQ(g_dxf.color_layer1, 1);
    EXPECT_EQ(g_dxf.path, "D:\\jobs\\A1.dxf");
    dxf_write_header(0, 0, 600, 450);
    dxf_write_tables();
    dxf_begin_entities();
    dxf_line(0, 0, 1, 1);
    // until it is complete only the temporary file exists
    EXPECT_FALSE(h_exists(host("D:\\jobs\\A1.dxf")));
    // Everything written so far goes to the .tmp name, so a run that stops here leaves no half
    // drawing under the real name.
    EXPECT_TRUE(h_exists(host("D:\\jobs\\A1.dxf.tmp")));
    dxf_end_section();
    dxf_close();
    EXPECT_FALSE(h_exists(host("D:\\jobs\\A1.dxf.tmp")));
    const std::string dxf = h_read(host("D:\\jobs\\A1.dxf"));
    // The first two rows come from dxf_end_section and the EOF pair from dxf_close, so a caller
    // must not write EOF itself.
    const std::string tail = "0\nENDSEC\n  0\nEOF\n";
    // An assertion and not an expectation: for a shorter file the unsigned subtraction in the next
    // line would wrap and substr would throw.
    ASSERT_GE(dxf.size(), tail.size());
    EXPECT_EQ(dxf.substr(dxf.size() - tail.size()), tail);
    // Follows the colours all the way from the file through g_dxf into the layer table: 7 for
    // layer 0, 1 for layer 1 and 3 for layer 2.
    EXPECT_NE(dxf.find(" 62\n   7\n  6\nCONTINUOUS\n"), std::string::npos);
    EXPECT_NE(dxf.find(" 62\n   1\n  6\nCENTER\n"), std::string::npos);
    EXPECT_NE(dxf.find(" 62\n   3\n  6\nDASHED\n"), std::string::npos);
}

// Too few numbers is not an error: layer 0 takes the 5 and the two layers without a number end up
// as 0. Compare the next test, where a word in place of a number ends the run.
TEST_F(DxfFile, ShortColourFileKeepsZero) {
    h_write(host("C:\\TFD\\program\\D_Color.txt"), "5\n");
    dxf_read_layer_colors();
    EXPECT_EQ(g_dxf.color_layer0, 5);
    EXPECT_EQ(g_dxf.color_layer2, 0);
    EXPECT_EQ(g_dxf.color_layer1, 0);
}

TEST_F(DxfFile, ColourFileErrors) {
    h_write(host("C:\\TFD\\program\\D_Color.txt"), "7 red 1\n");
    // The first number is valid and the second is a word, so it must not be treated like a file
    // that simply ends early.
    EXPECT_EXIT(dxf_read_layer_colors(), testing::ExitedWithCode(1),
                box("D_Color.txt文件数据有误!"));
    std::remove(host("C:\\TFD\\program\\D_Color.txt").c_str());
    // Goes through dxf_open to show that a missing colour file also stops the drawing from being
    // opened. The file has to be removed in this process first, before the child starts.
    EXPECT_EXIT(dxf_open(), testing::ExitedWithCode(1), box("不能打开D_Color.txt文件!"));
}

TEST_F(DxfFile, JobPathTooShortIsRejected) {
    // Three characters are only enough for the extension, so nothing would be left for a name.
    g_drawing_paths.job_path = "cad";
    EXPECT_EXIT(dxf_open(), testing::ExitedWithCode(1),
                box("绘图数据文件名cad太短，不能生成DXF文件名!"));
}

TEST_F(DxfFile, DrawingThatCannotBeCreatedIsReported) {
    // The folder does not exist, so creating the file fails. The message shows the drawing's final
    // name, not the temporary one.
    g_drawing_paths.job_path = "D:\\nowhere\\A1.cad";
    EXPECT_EXIT(dxf_open(), testing::ExitedWithCode(1),
                box("不能建立DXF文件D:\\nowhere\\A1.dxf!"));
}

TEST_F(DxfFile, RunEndingWithAnErrorLeavesThePreviousDrawing) {
    // The child processes below work on the same disk, so the parent can check afterwards what
    // they did to this file.
    h_write(host("D:\\jobs\\A1.dxf"), "previous drawing\n");
    // an error of any part of the program after the drawing was begun
    EXPECT_EXIT(
        {
            dxf_open();
            dxf_write_header(0, 0, 600, 450);
            dxf_begin_entities();
            dxf_line(0, 0, 1, 1);
            plat_fatal("数据文件有误，TYPE段内!", "基础绘图程序");
        },
        testing::ExitedWithCode(1), "");
    // and the writer's own refusal of a number that is not finite
    EXPECT_EXIT(
        {
            dxf_open();
            dxf_line(0, 0, 1, NAN);
        },
        testing::ExitedWithCode(1), "");
    // Neither run reached dxf_close, so the older drawing must be unchanged.
    EXPECT_EQ(h_read(host("D:\\jobs\\A1.dxf")), "previous drawing\n");
    // The unfinished file has to go even though the runs ended inside an error exit, once from
    // another part of the program and once from the writer itself.
    EXPECT_FALSE(h_exists(host("D:\\jobs\\A1.dxf.tmp")));
}

TEST_F(DxfFile, FailedWriteIsReportedAndNothingIsRenamed) {
    h_write(host("D:\\jobs\\A1.dxf"), "previous drawing\n");
    // /dev/full accepts an open and fails writes with "no space left". Because output is buffered,
    // the error may appear only when the file is flushed or closed, so dxf_close has to check for
    // it before the rename. The fields are filled by hand because dxf_open would create a normal
    // file.
    EXPECT_EXIT(
        {
            g_dxf.path = "D:\\jobs\\A1.dxf";
            g_dxf.temp_path = "D:\\jobs\\A1.dxf.tmp";
            g_dxf.file = std::fopen("/dev/full", "w");
            dxf_line(0, 0, 1, 1);
            dxf_close();
        },
        testing::ExitedWithCode(1), box("写DXF文件D:\\jobs\\A1.dxf失败!"));
    // The old content proves that the failed drawing was not moved over it.
    EXPECT_EQ(h_read(host("D:\\jobs\\A1.dxf")), "previous drawing\n");
}

// Every writer once, in a complete drawing, loaded and audited by ezdxf.
void write_every_entity() {
    // Opening and closing the file is left to the caller, since one section of everything is
    // needed by two tests. A call added or removed here changes the entity counts expected in the
    // audit test.
    dxf_write_header(0, 0, 600, 450);
    dxf_write_tables();
    dxf_begin_entities();
    dxf_line(0, 0, 100, 100);
    dxf_line_layer(0, 10, 100, 10, 0);
    dxf_line_center(50, 0, 50, 100);
    dxf_line_dashed(0, 50, 100, 50);
    dxf_circle(50, 50, 20);
    dxf_circle_dashed(50, 50, 30);
    dxf_arc(0, 50, 50, 10, 0, 90);
    dxf_wide_line(0, 0, 100, 0, 0.5);
    dxf_wide_line2(0, 1, 100, 1, 0.5);
    dxf_tapered_line(0, 2, 3, 2, 1, 0);
    dxf_donut(20, 20, 0, 1);
    dxf_donut_layer1(25, 20, 0.5, 1);
    dxf_half_arc_ccw(0, 5, 2, 5, 0.2, 0.2);
    dxf_half_arc_cw(0, 6, 2, 6, 0.2, 0.2);
    dxf_quarter_arc_cw(0, 7, 1, 8, 0.1);
    dxf_quarter_arc_ccw(0, 9, 1, 10, 0.1);
    dxf_text(10, 10, 3.5, 0, "基础平面图");
    dxf_text_width(10, 20, 3.5, 0, "1-1", 0.7);
    dxf_text_raw(10, 30, 3, 0, "1.混凝土强度等级C25。\n");
    // a last notes line without its line end, at a fractional angle
    dxf_text_raw(10, 35, 3, 90.5, "2.回填土分层夯实。");
    // The count passed in is the text's length in bytes, 4 for "1200" and 5 for "%%c20" further
    // down.
    dxf_text_centered(60, 40, 2.5, 90, "1200", 4);
    dxf_text_centered_width(60, 45, 2.5, 0, "600", 3, 0.7);
    dxf_text_middle(70, 40, 2.5, 0, "3", 1);
    // At 45 degrees this writes no first point, only the alignment point, so the reader is also
    // tested on that form.
    dxf_text_middle(70, 45, 2.5, 45, "4", 1);
    dxf_text_right(80, 40, 2.5, 0, "%%c20", 5);
    dxf_text_right_width(80, 45, 2.5, 45, "@200", 4, 0.7);
    dxf_end_section();
}

// The literals in this source are in GBK as the writers need them, while the audit reports UTF-8.
std::string utf8(const char* gbk) { return h_utf8(gbk); }

TEST_F(DxfFile, DrawingWithEveryEntityPassesTheIndependentAudit) {
    dxf_open();
    write_every_entity();
    dxf_close();
    DxfAuditOptions opt;
    opt.texts = {utf8("基础平面图"), utf8("1.混凝土强度等级C25。"), utf8("2.回填土分层夯实。"),
                 "1200"};
    // The counts catch an entity the reader dropped without an error. POLYLINE=9 is made up of
    // three wide or tapered lines, two donuts and four arcs; TEXT=10 includes both raw lines.
    opt.counts = {"LINE=4", "CIRCLE=2", "ARC=1", "POLYLINE=9", "TEXT=10"};
    DxfAudit a = dxf_audit(host("D:\\jobs\\A1.dxf"), opt);
    EXPECT_TRUE(a.passed) << a.output;
}

// Tests the audit itself: a good drawing is damaged in three ways, one at a time, and each copy
// must fail. An audit that passed everything would make the test above worthless.
TEST_F(DxfFile, AuditCatchesTheTabbedLineTypeRowAMissingCodePageAndAMissingVersion) {
    dxf_open();
    write_every_entity();
    dxf_close();
    const std::string good = h_read(host("D:\\jobs\\A1.dxf"));
    // row 10 of the tables written with two tabs, as strict readers reject it
    const std::string row = "Solid line\n 72\n   65\n";
    size_t at = good.find(row);
    // Must stop the test here: with npos the following replace would throw instead of reporting
    // that the row was not found.
    ASSERT_NE(at, std::string::npos);
    std::string tabbed = good;
    tabbed.replace(at, row.size(), "Solid line\n 72\n\t\t 65\n");
    h_write(host("D:\\jobs\\tabbed.dxf"), tabbed);
    DxfAudit a = dxf_audit(host("D:\\jobs\\tabbed.dxf"));
    EXPECT_FALSE(a.passed);
    // Checks the reason as well as the result, so a copy rejected for something else does not
    // count.
    EXPECT_NE(a.output.find("group 72"), std::string::npos) << a.output;
    // without $DWGCODEPAGE the GBK texts do not decode
    std::string plain = good;
    // Both pairs are removed whole, variable name and value, so the remaining rows still alternate
    // between code and value.
    const std::string cp = "  9\n$DWGCODEPAGE\n  3\nANSI_936\n";
    at = plain.find(cp);
    ASSERT_NE(at, std::string::npos);
    plain.erase(at, cp.size());
    h_write(host("D:\\jobs\\plain.dxf"), plain);
    DxfAuditOptions opt;
    opt.texts = {utf8("基础平面图")};
    EXPECT_FALSE(dxf_audit(host("D:\\jobs\\plain.dxf"), opt).passed);
    // The control: the same options pass on the undamaged file, so the failure just above comes
    // from the missing code page and not from the requested text.
    EXPECT_TRUE(dxf_audit(host("D:\\jobs\\A1.dxf"), opt).passed);
    // without $ACADVER the recovering reader ignores the code page: the texts
    // come out garbled there although the strict reader still decodes them
    std::string unversioned = good;
    const std::string ver = "  9\n$ACADVER\n  1\nAC1009\n";
    at = unversioned.find(ver);
    ASSERT_NE(at, std::string::npos);
    // Here the code page stays in place and only the version pair goes, which separates this case
    // from the one before.
    unversioned.erase(at, ver.size());
    h_write(host("D:\\jobs\\unversioned.dxf"), unversioned);
    DxfAudit u = dxf_audit(host("D:\\jobs\\unversioned.dxf"), opt);
    EXPECT_FALSE(u.passed);
    // The word shows that the recovering reader was the one to object, which is the point of this
    // case.
    EXPECT_NE(u.output.find("recover"), std::string::npos) << u.output;
}

}  // namespace
