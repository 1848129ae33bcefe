// Sheet frames and the general-notes block.
//
// Every sheet gets an inner frame for a standard or lengthened paper size
// chosen by a sheet code; most sheets also get the general notes, whose text
// the installation provides in a notes file named by program\D_NameSm.txt.
// Sizes are sheet units (millimetres of paper); the binding margin on the
// left is 25, the other three margins are the row's margin.
//
//     code  height  width     margin  label
//      10    594     841       10     "1号图"           A1
//      12    594     946.125   10                       A1 lengthened
//      13    594    1051.25    10
//      20    420     594       10     "2号图"           A2
//      21    420     668       10     "2号加长1/8图"
//      22    420     742       10
//      23    420     816       10
//      24    420     891       10     "2号加长4/8图"
//      30    297     420        5     "3号图"           A3
//      31    297     525        5
//      32    297     630        5
//      40    297     210        5     "4号图"           A4
#pragma once

struct SheetFormat {
    int code;
    double height;
    double width;
    double margin;
    const char* label;   // GBK; null when the sheet has no label
};

enum { SHEET_FORMAT_COUNT = 12 };

struct SheetFormatTable {
    SheetFormat rows[SHEET_FORMAT_COUNT];
};
extern const SheetFormatTable g_sheet_format_table;

// Capacity of one notes line, terminator included.  A longer line is drawn
// in parts of at most 149 bytes, each cut at a character boundary.
enum { FRAME_NOTES_LINE_CAPACITY = 150 };

// The row of a sheet code; null when the code is not in the table.
const SheetFormat* frame_sheet_format(int code);

// Inner frame of sheet `code` with its lower-left corner at (x0, y0): inner
// height g = height - 2 margin, inner width l = width - 25 - margin; four
// LINEs on layer "0": left side up, top to the right, right side down,
// bottom back to the start.  A sheet with a label gets it as a TEXT of
// height 0.001 at (x0, y0), too small to see, naming the size in the
// drawing.  A code that is not in the table ends the program with a
// message (caption "铁塔基础绘图程序").
void frame_draw_sheet(int code, double x0, double y0);

// General notes: reads the notes file path from the first line of
// install_dir + "program\D_NameSm.txt" and writes each line of that file as
// a TEXT of height 5 at (x, y), (x, y - 7), (x, y - 14) ..., top line first,
// unchanged (GBK).  An empty notes file draws nothing.  Either file missing,
// or a notes file that cannot be read or holds a NUL byte or a lone CR, ends
// the program with an information box (caption "铁塔基础绘图程序").
void frame_draw_notes(double x, double y);

// frame_draw_sheet(code, x0, y0), then frame_draw_notes(x, y).
void frame_draw_sheet_and_notes(int code, double x0, double y0, double x, double y);
