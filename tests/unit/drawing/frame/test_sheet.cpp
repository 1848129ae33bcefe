// Sheet frames and the notes block: the exact lines of the frame of every
// sheet code (corners worked out from the paper sizes and margins), the
// notes read from the file named by D_NameSm.txt (sample installation and
// small fixtures), long notes lines, the failures, and one drawing per sheet
// code loaded and audited by ezdxf.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/sheet.h"
#include "drawing/model/foundation.h"
#include "drawing/types/run.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/dxf_check.h"
#include "tests/support/harness.h"

namespace {

const char* const kCaption = "铁塔基础绘图程序";

std::string lines(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& l : v) s += l + "\n";
    return s;
}

// Pattern of the information box with the start-up caption.
std::string frame_box(const std::string& text) { return literal(h_box(kCaption, text)); }

std::vector<std::string> line_entity(const char* x1, const char* y1, const char* x2,
                                     const char* y2) {
    return {"  0", "LINE", "  8", "0", " 10", x1, " 20", y1, " 11", x2, " 21", y2};
}

// The four sides from (x0, y0) with the top-right corner (x1, y1).
std::vector<std::string> frame_lines(const char* x0, const char* y0, const char* x1,
                                     const char* y1) {
    std::vector<std::string> v;
    for (auto side : {line_entity(x0, y0, x0, y1), line_entity(x0, y1, x1, y1),
                      line_entity(x1, y1, x1, y0), line_entity(x1, y0, x0, y0)})
        v.insert(v.end(), side.begin(), side.end());
    return v;
}

std::vector<std::string> label_text(const char* x, const char* y, const char* label) {
    return {"  0", "TEXT", "  8", "0", " 10", x, " 20", y, " 40", "0.001000", " 41",
            "0.750000", "  1", label, " 50", "0.000000"};
}

// One notes line: height 5, width factor " 0.750000", rotation "0", the
// text followed by its line end.
std::vector<std::string> notes_text(const char* x, const char* y, const std::string& text) {
    return {"  0", "TEXT", "  8", "0", " 10", x, " 20", y, " 40", "5.000000", " 41",
            " 0.750000", "  1", text, " 50", "0"};
}

std::vector<std::string> cat(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

}  // namespace

// ---- Frames -----------------------------------------------------------------

struct FrameCase {
    int code;
    double x0, y0;
    const char* xs;   // x0, y0 as written
    const char* ys;
    const char* x1;   // top-right corner: x0 + (width - 25 - margin), y0 + (height - 2 margin)
    const char* y1;
    const char* label;
};

// Corners: A1 594 x 841 with margin 10 gives 574 x 806 inside; A2 420 high
// gives 400 and 594 - 35 = 559 wide (so at (35, 20) the corner is (594,
// 420), and the lengthened A2 sheets end at their paper widths); A3 297 x
// 420 with margin 5 gives 287 x 390 (corner (425, 302) at (35, 15)); A4
// 297 x 210 gives 287 x 180.
const FrameCase kFrameCases[] = {
    {10, 35, 20, "35.000000", "20.000000", "841.000000", "594.000000", "1号图"},
    {12, 35, 20, "35.000000", "20.000000", "946.125000", "594.000000", nullptr},
    {13, 35, 20, "35.000000", "20.000000", "1051.250000", "594.000000", nullptr},
    {20, 35, 20, "35.000000", "20.000000", "594.000000", "420.000000", "2号图"},
    {21, 35, 20, "35.000000", "20.000000", "668.000000", "420.000000", "2号加长1/8图"},
    {22, 35, 20, "35.000000", "20.000000", "742.000000", "420.000000", nullptr},
    {23, 35, 20, "35.000000", "20.000000", "816.000000", "420.000000", nullptr},
    {24, 35, 20, "35.000000", "20.000000", "891.000000", "420.000000", "2号加长4/8图"},
    {30, 35, 15, "35.000000", "15.000000", "425.000000", "302.000000", "3号图"},
    {31, 35, 15, "35.000000", "15.000000", "530.000000", "302.000000", nullptr},
    {32, 35, 15, "35.000000", "15.000000", "635.000000", "302.000000", nullptr},
    {40, 35, 15, "35.000000", "15.000000", "215.000000", "302.000000", "4号图"},
};

TEST(SheetFrame, EveryCodeDrawsItsInnerFrameAndLabel) {
    for (const FrameCase& c : kFrameCases) {
        SCOPED_TRACE(c.code);
        std::vector<std::string> want = frame_lines(c.xs, c.ys, c.x1, c.y1);
        if (c.label) want = cat({want, label_text(c.xs, c.ys, c.label)});
        EXPECT_EQ(capture([&] { frame_draw_sheet(c.code, c.x0, c.y0); }), lines(want));
    }
}

TEST(SheetFrame, A2AndLengthenedA3AtTheLayoutsCorners) {
    // code 20 at (35, 20): 400 high, 559 wide, the label "2号图" at the corner
    EXPECT_EQ(capture([] { frame_draw_sheet(20, 35, 20); }),
              lines(cat({line_entity("35.000000", "20.000000", "35.000000", "420.000000"),
                         line_entity("35.000000", "420.000000", "594.000000", "420.000000"),
                         line_entity("594.000000", "420.000000", "594.000000", "20.000000"),
                         line_entity("594.000000", "20.000000", "35.000000", "20.000000"),
                         label_text("35.000000", "20.000000", "2号图")})));
    // code 31 at (35, 15): 287 high, 525 - 25 - 5 = 495 wide, no label
    EXPECT_EQ(capture([] { frame_draw_sheet(31, 35, 15); }),
              lines(frame_lines("35.000000", "15.000000", "530.000000", "302.000000")));
    // a fractional corner: code 12 at (0.5, 0) is 574 high, 946.125 - 35 = 911.125 wide
    EXPECT_EQ(capture([] { frame_draw_sheet(12, 0.5, 0); }),
              lines(frame_lines("0.500000", "0.000000", "911.625000", "574.000000")));
}

TEST(SheetFrame, FormatLookup) {
    const SheetFormat* a3 = frame_sheet_format(30);
    ASSERT_NE(a3, nullptr);
    EXPECT_EQ(a3->height, 297);
    EXPECT_EQ(a3->width, 420);
    EXPECT_EQ(a3->margin, 5);
    EXPECT_STREQ(a3->label, "3号图");
    for (int code : {0, 11, 14, 25, 33, 41, -20})
        EXPECT_EQ(frame_sheet_format(code), nullptr) << code;
}

TEST(SheetFrameDeath, CodeOutsideTheTableDrawsNothingAndStops) {
    EXPECT_EXIT(capture([] { frame_draw_sheet(25, 35, 20); }), testing::ExitedWithCode(1),
                frame_box("图幅代号25不在图幅表中，不能画图框!"));
}

// ---- Notes ------------------------------------------------------------------

// The sample installation copied into a temporary root, C:\TFD\ as the
// installation folder.  notes() replaces the notes file by a fixture.
class SheetNotes : public testing::Test {
protected:
    void SetUp() override {
        root_ = h_make_root(true);
        ASSERT_FALSE(root_.empty());
        setenv("TFD_ROOT", root_.c_str(), 1);
        g_drawing_paths = DrawingPaths();
        g_drawing_paths.install_dir = "C:\\TFD\\";
    }
    void TearDown() override {
        front_reset_run();
        h_cleanup(root_);
    }
    std::string host(const std::string& win) { return h_host(root_, win); }
    // D_NameSm.txt names C:\TFD\program\notes.txt, which holds bytes.
    void notes(const std::string& bytes) {
        h_write(host("C:\\TFD\\program\\D_NameSm.txt"), "C:\\TFD\\program\\notes.txt\n");
        h_write(host("C:\\TFD\\program\\notes.txt"), bytes);
    }
    std::string root_;
};

TEST_F(SheetNotes, SampleNotesFileGivesOneTextPerLineSevenApart) {
    // the sample D_NameSm.txt names C:\TFD\program\D_Shuoming.txt: a title
    // line and eight numbered notes wrapped to 13 lines
    const std::string dxf = capture([] { frame_draw_notes(449, 250); });
    const std::string first = lines(notes_text("449.000000", "250.000000", "说明："));
    ASSERT_GE(dxf.size(), first.size());
    EXPECT_EQ(dxf.substr(0, first.size()), first);
    size_t count = 0;
    for (size_t at = dxf.find("TEXT\n"); at != std::string::npos; at = dxf.find("TEXT\n", at + 1))
        ++count;
    EXPECT_EQ(count, 13u);
    // the thirteenth line at 250 - 12 x 7 = 166, and the file's last entity
    const std::string last = lines(notes_text("449.000000", "166.000000",
                                              "8. 施工及验收按GB 50233执行。"));
    ASSERT_GE(dxf.size(), last.size());
    EXPECT_EQ(dxf.substr(dxf.size() - last.size()), last);
    EXPECT_NE(dxf.find(lines(notes_text("449.000000", "243.000000",
                                        "1. 尺寸以毫米计，标高以米计。"))),
              std::string::npos);
}

TEST_F(SheetNotes, SampleNotesFitTheNarrowestAndLowestNotesBlock) {
    // Text of height 5 at the width factor 0.75 of the notes: a character of
    // two GBK bytes takes about 5 x 0.75 = 3.75 mm, an ASCII one 0.7 of it.
    // The narrowest block is the compact slab column sheet's, at x = 315
    // with the frame's right edge at 35 + 390 = 425: 110 mm.  The lowest
    // ones stand 90 mm above the frame's bottom (compression sheet, 110
    // over 20): 13 lines 7 apart.
    std::string text = h_read(host("C:\\TFD\\program\\D_Shuoming.txt"));
    int lines_count = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        double width = 0;
        for (size_t i = start; i < end; ++i) {
            if ((unsigned char)text[i] >= 0x81 && i + 1 < end) {
                width += 3.75;
                ++i;
            } else {
                width += 0.7 * 3.75;
            }
        }
        EXPECT_LE(width, 110.0) << text.substr(start, end - start);
        ++lines_count;
        start = end + 1;
    }
    EXPECT_LE(lines_count, 13);
}

TEST_F(SheetNotes, ThreeLinesTheLastWithoutLineEnd) {
    notes("说明：\n1.混凝土C25。\n2.回填土分层夯实。");
    EXPECT_EQ(capture([] { frame_draw_notes(315, 155); }),
              lines(cat({notes_text("315.000000", "155.000000", "说明："),
                         notes_text("315.000000", "148.000000", "1.混凝土C25。"),
                         notes_text("315.000000", "141.000000", "2.回填土分层夯实。")})));
}

TEST_F(SheetNotes, CrLfLinesBlankLinesAndAnEmptyFile) {
    // CR LF line ends give the same texts as LF; a blank line keeps its place
    notes("说明：\r\n\r\n1.混凝土C25。\r\n");
    EXPECT_EQ(capture([] { frame_draw_notes(0, 0); }),
              lines(cat({notes_text("0.000000", "0.000000", "说明："),
                         notes_text("0.000000", "-7.000000", ""),
                         notes_text("0.000000", "-14.000000", "1.混凝土C25。")})));
    notes("");
    EXPECT_EQ(capture([] { frame_draw_notes(0, 0); }), "");
}

TEST_F(SheetNotes, NotesFileWithAChineseNameAndCrLfPathFile) {
    h_write(host("C:\\TFD\\program\\D_NameSm.txt"), "C:\\TFD\\jobs\\说明.txt\r\n");
    // host names are UTF-8
    h_write(h_utf8(host("C:\\TFD\\jobs\\说明.txt")), "1.垫层C15。\n");
    EXPECT_EQ(capture([] { frame_draw_notes(10, 20); }),
              lines(notes_text("10.000000", "20.000000", "1.垫层C15。")));
}

struct LongLineCase {
    const char* name;
    std::string file;
    std::vector<std::string> parts;
};

TEST_F(SheetNotes, LongLinesComeInPartsCutAtCharacterBoundaries) {
    const std::string a149(149, 'a'), a150(150, 'a'), a148(148, 'a');
    std::string zh74, zh75;   // 74 and 75 double-byte characters
    for (int i = 0; i < 74; ++i) zh74 += "基";
    zh75 = zh74 + "础";
    const std::vector<LongLineCase> cases = {
        // 149 bytes fit the buffer with its terminator: one text, and the
        // line end after them gives no empty text
        {"149 with LF", a149 + "\nb\n", {a149, "b"}},
        {"149 with CR LF", a149 + "\r\nb\r\n", {a149, "b"}},
        {"148 with CR LF", a148 + "\r\n", {a148}},
        {"150", a150 + "\n", {a149, "a"}},
        {"300", std::string(300, 'a') + "\n", {a149, a149, "aa"}},
        // 150 bytes of Chinese: the 149th byte would start a character, so
        // the first part ends after 148 bytes
        {"75 characters", zh75 + "\n", {zh74, "础"}},
        {"1 + 74 characters = 149", "a" + zh74 + "\n", {"a" + zh74}},
        {"1 + 75 characters", "a" + zh75 + "\n", {"a" + zh74, "础"}},
        {"last line of 150 without LF", a150, {a149, "a"}},
        // a lead byte without its trail byte keeps the line end after it
        {"lone lead byte", "a\xB0\nb\n", {"a\xB0", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        notes(c.file);
        std::vector<std::string> want;
        double y = 100;
        for (const auto& p : c.parts) {
            char ys[32];
            std::snprintf(ys, sizeof ys, "%f", y);
            want = cat({want, notes_text("5.000000", ys, p)});
            y -= 7;
        }
        EXPECT_EQ(capture([] { frame_draw_notes(5, 100); }), lines(want));
    }
}

TEST_F(SheetNotes, SheetAndNotesDrawsTheFrameFirst) {
    notes("1.混凝土C25。\n");
    EXPECT_EQ(capture([] { frame_draw_sheet_and_notes(30, 35, 15, 315, 155); }),
              lines(cat({frame_lines("35.000000", "15.000000", "425.000000", "302.000000"),
                         label_text("35.000000", "15.000000", "3号图"),
                         notes_text("315.000000", "155.000000", "1.混凝土C25。")})));
}

TEST_F(SheetNotes, MissingFiles) {
    std::remove(host("C:\\TFD\\program\\D_Shuoming.txt").c_str());
    EXPECT_EXIT(capture([] { frame_draw_notes(0, 0); }), testing::ExitedWithCode(1),
                frame_box("说明文件的路径不正确，请您在参数维护里AUTOCAD项里指定!"));
    // an empty D_NameSm.txt names no file
    h_write(host("C:\\TFD\\program\\D_NameSm.txt"), "");
    EXPECT_EXIT(capture([] { frame_draw_notes(0, 0); }), testing::ExitedWithCode(1),
                frame_box("说明文件的路径不正确，请您在参数维护里AUTOCAD项里指定!"));
    std::remove(host("C:\\TFD\\program\\D_NameSm.txt").c_str());
    EXPECT_EXIT(capture([] { frame_draw_sheet_and_notes(20, 35, 20, 449, 250); }),
                testing::ExitedWithCode(1), frame_box("不能打开D_NameSm.txt文件!"));
}

TEST_F(SheetNotes, BytesThatWouldBreakTheDrawingAreRefused) {
    const std::string text =
        "说明文件C:\\TFD\\program\\notes.txt中有无效字符(NUL或单独的回车)!";
    static const char with_nul[] = "1.混凝土\0C25\n";
    notes(std::string(with_nul, sizeof with_nul - 1));
    EXPECT_EXIT(capture([] { frame_draw_notes(0, 0); }), testing::ExitedWithCode(1), frame_box(text));
    notes("1.混凝土\rC25\n");
    EXPECT_EXIT(capture([] { frame_draw_notes(0, 0); }), testing::ExitedWithCode(1), frame_box(text));
    // a CR as the file's very last byte is a line end
    notes("1.C25\r");
    EXPECT_EQ(capture([] { frame_draw_notes(0, 0); }),
              lines(notes_text("0.000000", "0.000000", "1.C25")));
}

TEST_F(SheetNotes, RunEndingInTheNotesLeavesNoDrawing) {
    h_write(host("C:\\TFD\\jobs\\A1.cad"), "TYPE\n");
    g_drawing_paths.job_path = "C:\\TFD\\jobs\\A1.cad";
    std::remove(host("C:\\TFD\\program\\D_Shuoming.txt").c_str());
    EXPECT_EXIT(
        {
            dxf_open();
            dxf_write_header(0, 0, 600, 450);
            dxf_write_tables();
            dxf_begin_entities();
            frame_draw_sheet_and_notes(20, 35, 20, 449, 250);
        },
        testing::ExitedWithCode(1), "");
    EXPECT_FALSE(h_exists(host("C:\\TFD\\jobs\\A1.dxf")));
    EXPECT_FALSE(h_exists(host("C:\\TFD\\jobs\\A1.dxf.tmp")));
}

// One drawing per sheet code with the sample notes, loaded and audited.
TEST_F(SheetNotes, DrawingOfEverySheetCodePassesTheIndependentAudit) {
    for (const FrameCase& c : kFrameCases) {
        SCOPED_TRACE(c.code);
        char job[64];
        std::snprintf(job, sizeof job, "C:\\TFD\\jobs\\S%d.cad", c.code);
        h_write(host(job), "TYPE\n");
        g_drawing_paths.job_path = job;
        g_foundation = FoundationGeometry();
        dxf_open();
        dxf_write_header(0, 0, 600, 450);
        dxf_write_tables();
        dxf_begin_entities();
        frame_draw_sheet_and_notes(c.code, c.x0, c.y0, c.x0 + 20, c.y0 + 100);
        dxf_end_section();
        dxf_close();
        DxfAuditOptions opt;
        opt.texts = {h_utf8("说明："), h_utf8("7. 保护帽在铁塔组立、螺栓紧固后浇筑。")};
        if (c.label) opt.texts.push_back(h_utf8(c.label));
        opt.counts = {"LINE=4", c.label ? "TEXT=14" : "TEXT=13"};
        std::string dxf_name = job;
        dxf_name.replace(dxf_name.size() - 3, 3, "dxf");
        DxfAudit a = dxf_audit(host(dxf_name), opt);
        EXPECT_TRUE(a.passed) << a.output;
    }
    g_foundation = FoundationGeometry();
}
