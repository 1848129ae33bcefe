// Sheet frames and the general-notes block.
#include "drawing/frame/sheet.h"

#include <cstdio>
#include <string>

#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "platform/fmt.h"
#include "platform/plat.h"

const SheetFormatTable g_sheet_format_table = {{
    {10, 594, 841, 10, "1号图"},
    {12, 594, 946.125, 10, nullptr},
    {13, 594, 1051.25, 10, nullptr},
    {20, 420, 594, 10, "2号图"},
    {21, 420, 668, 10, "2号加长1/8图"},
    {22, 420, 742, 10, nullptr},
    {23, 420, 816, 10, nullptr},
    {24, 420, 891, 10, "2号加长4/8图"},
    {30, 297, 420, 5, "3号图"},
    {31, 297, 525, 5, nullptr},
    {32, 297, 630, 5, nullptr},
    {40, 297, 210, 5, "4号图"},
}};

namespace {

const char* const kCaption = "铁塔基础绘图程序";
const double kBindingMargin = 25;
const double kLabelHeight = 0.001;
const double kNotesHeight = 5;
const double kNotesPitch = 7;

// Reads the first line of a text file (line end dropped, any length).
void read_first_line(FILE* f, std::string* line) {
    line->clear();
    char buf[512];
    bool eol = false;
    while (!eol && plat_read_line(f, buf, sizeof buf, &eol)) line->append(buf);
}

enum PartResult { PART_END, PART_OK, PART_BAD_BYTE, PART_READ_ERROR };

// Next part of a notes line into buf (FRAME_NOTES_LINE_CAPACITY bytes): the
// whole line when it has at most 149 bytes, otherwise its next 149 bytes,
// or 148 when the 149th would be the first byte of a double-byte character
// (that character then begins the next part).  The line end (LF or CR LF)
// is consumed and not stored; a line end that follows a full part belongs
// to it.  A NUL byte or a CR not followed by LF would break the drawing's
// line structure and is refused.
PartResult read_notes_part(FILE* f, char* buf) {
    const size_t max = FRAME_NOTES_LINE_CAPACITY - 1;
    size_t n = 0;
    buf[0] = 0;
    for (;;) {
        int c = fgetc(f);
        if (c == EOF) {
            if (ferror(f)) return PART_READ_ERROR;
            buf[n] = 0;
            return n > 0 ? PART_OK : PART_END;
        }
        if (c == '\n') break;
        if (c == '\r') {
            int d = fgetc(f);
            if (d == '\n') break;
            if (d == EOF && !ferror(f)) break;   // CR as the file's last byte
            return d == EOF ? PART_READ_ERROR : PART_BAD_BYTE;
        }
        if (c == 0) return PART_BAD_BYTE;
        if (n == max) {
            ungetc(c, f);
            break;
        }
        if (plat_gbk_lead((unsigned char)c)) {
            if (n + 2 > max) {
                ungetc(c, f);
                break;
            }
            int t = fgetc(f);
            buf[n++] = (char)c;
            if (t == EOF || t == '\n' || t == '\r' || t == 0) {
                // a lone lead byte: the next byte is read on its own
                if (t != EOF) ungetc(t, f);
            } else {
                buf[n++] = (char)t;
            }
            continue;
        }
        buf[n++] = (char)c;
    }
    buf[n] = 0;
    return PART_OK;
}

}  // namespace

const SheetFormat* frame_sheet_format(int code) {
    for (const SheetFormat& row : g_sheet_format_table.rows)
        if (row.code == code) return &row;
    return nullptr;
}

void frame_draw_sheet(int code, double x0, double y0) {
    const SheetFormat* row = frame_sheet_format(code);
    if (!row) {
        char text[80];
        fmt_snprintf(text, sizeof text, "图幅代号%d不在图幅表中，不能画图框!", code);
        plat_fatal(text, kCaption);
    }
    const double g = row->height - 2 * row->margin;
    const double l = row->width - kBindingMargin - row->margin;
    dxf_line(x0, y0, x0, y0 + g);
    dxf_line(x0, y0 + g, x0 + l, y0 + g);
    dxf_line(x0 + l, y0 + g, x0 + l, y0);
    dxf_line(x0 + l, y0, x0, y0);
    if (row->label) dxf_text(x0, y0, kLabelHeight, 0, row->label);
}

void frame_draw_notes(double x, double y) {
    const std::string name_file = g_drawing_paths.install_dir + "program\\D_NameSm.txt";
    FILE* f = plat_fopen(name_file.c_str(), "r");
    if (!f) plat_fatal("不能打开D_NameSm.txt文件!", kCaption);
    std::string notes_path;
    read_first_line(f, &notes_path);
    const bool failed = ferror(f) != 0;
    fclose(f);
    if (failed) plat_fatal("读D_NameSm.txt文件出错!", kCaption);

    FILE* notes = plat_fopen(notes_path.c_str(), "r");
    if (!notes) plat_fatal("说明文件的路径不正确，请您在参数维护里AUTOCAD项里指定!", kCaption);

    char part[FRAME_NOTES_LINE_CAPACITY];
    double y_line = y;
    for (;;) {
        PartResult r = read_notes_part(notes, part);
        if (r == PART_END) break;
        if (r != PART_OK) {
            fclose(notes);
            std::string text = r == PART_BAD_BYTE
                                   ? "说明文件" + notes_path + "中有无效字符(NUL或单独的回车)!"
                                   : "读说明文件" + notes_path + "出错!";
            plat_fatal(text.c_str(), kCaption);
        }
        std::string line = std::string(part) + "\n";
        dxf_text_raw(x, y_line, kNotesHeight, 0, line.c_str());
        y_line -= kNotesPitch;
    }
    fclose(notes);
}

void frame_draw_sheet_and_notes(int code, double x0, double y0, double x, double y) {
    frame_draw_sheet(code, x0, y0);
    frame_draw_notes(x, y);
}
