// Overview drawing program: up to 30 foundations of a line section on one A1
// sheet, each drawn from its foundation summary file L_<job> as a small
// elevation with its main dimensions, name, scale and material box.
//
// Input: the list file named in program\T_Name.txt:
//   line 1: exactly four blank-separated integers: count of summary files,
//           foundations per grid row, column pitch, row pitch (sheet units)
//   lines 2 .. count + 1: the path of one L_ file each (the whole line;
//           a CR before the line end is not part of it)
// Output: the list path with its last three characters replaced by "dxf".
#pragma once
#include <string>

constexpr int kOverviewCapacity = 30;      // summary files on one sheet
constexpr int kOverviewStepCapacity = 10;  // steps of one slab entry
constexpr int kOverviewNameSize = 20;      // foundation name, terminator included
constexpr int kOverviewPathSize = 260;     // one path line of the list, terminator included

// The values of one summary file (zero for what the file does not hold).
struct OverviewEntry {
    long marker;                 // 81
    long drawing_kind;           // DrawingKind
    double scale;                // scale denominator of the view
    double foundation_count;     // read, not used
    char name[kOverviewNameSize];
    double main[4];              // column width, height, exposure, step count
                                 // (kind 403: hole diameter, hole depth, bolt spacing, 0)
    double step_width[kOverviewStepCapacity];
    double step_height[kOverviewStepCapacity];
    double section[2];           // cylinder (top) diameter, base diameter
    double heights[3];           // cylinder, frustum, base-plate heights
                                 // (kind 403: outer extent, cap rise, cap embedment)
    double steel[2];             // bolts or inserted angle, other steel (kg)
    double concrete[5];          // grade, body volume, lean grade, lean volume, total
};
extern OverviewEntry g_overview_entry;

struct OverviewList {
    long count;
    long per_row;
    long column_pitch;
    long row_pitch;
    std::string paths[kOverviewCapacity];
};

// Splits the first line of the list into blank-separated tokens (only the
// blank separates them; leading and trailing blanks are dropped).
int front_overview_split(const char* line, std::string* tokens, int capacity);

// Reads the list file.  Failures end the program (information box, exit
// code 1): the file missing, line 1 not four tokens, a token that is not a
// number, a count above 30 or below 0, a per-row count below 1 for a
// non-empty list, a path line too long; fewer path lines than announced
// ends as a summary file that cannot be opened ("不能打开一览图绘图数据文件!",
// caption "一览图绘图程序").
void front_overview_read_list(const std::string& path, OverviewList* out);

// Reads one summary file into *out (cleared first).  Failures end the
// program: the file missing, a first value other than 81, a value missing
// or not a number, a name of 20 or more characters, a step count above 10,
// a scale that is not a positive number for a kind that is drawn.
void front_overview_read_entry(const std::string& path, OverviewEntry* out);

// View origin of entry k (from 0): x = column pitch * column + 110,
// y = 560 - row * row pitch.  per_row must be at least 1.
void front_overview_position(long k, long per_row, long column_pitch, long row_pitch,
                             double* x, double* y);

// The driver: DXF, sheet frame, list, every entry.
void front_draw_overview();

// Program entry: paths, settings, driver, closing box; 0 after a normal run.
int front_overview_main();
