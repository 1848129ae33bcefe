// Front ends of the nine foundation-type drawing programs.
//
// A front end reads the job's drawing data file <job>.cad (named by
// g_drawing_paths.job_path) into the foundation description, sets the
// drawing kind, reads its type settings file program\D_xx.txt, derives the
// dependent sizes (the size class of the base last) and writes the drawing.  Every failure ends the program
// with an information box and exit code 1.
//
// Drawing data file: sections TYPE, DESI, SIZE, then BOLT or XCJG, DRAW,
// END, each introduced by its keyword; values are white-space separated.
// A keyword that is not the expected one, a missing value (truncated file),
// a value that is not a number, and a step or row count outside 0..10 all
// stop the program with the message of the section being read,
// "数据文件有误，<section>段内!".
#pragma once
#include <cstdio>

#include "drawing/frame/frame.h"
#include "drawing/model/foundation.h"

// What differs between the nine front ends.
struct FrontProgram {
    const char* title;              // caption of the program's messages
    const char* open_caption;       // caption of "不能打开绘图数据文件!"
    int accepted[3];                // accepted TYPE codes (0 = unused)
    DataFamily family;
    int stepped;                    // stepped reading of the slab DESI lines
    const char* mismatch_text;      // "数据文件不是...基础的!"
    const char* settings_noun;      // "板式直柱基础设置文件" (open failure text)
    const char* settings_caption;
    double draw_param_default;      // DRAW parameter before reading
    ProgramTraits traits;           // with the settings file, e.g. "D_02_rx.txt"
};

extern const FrontProgram FRONT_ROCK_HIGH_COLUMN;
extern const FrontProgram FRONT_ROCK_EMBEDDED;
extern const FrontProgram FRONT_ROCK_ANCHOR;
extern const FrontProgram FRONT_SLAB_COLUMN;
extern const FrontProgram FRONT_HALF_DUG_COLUMN;
extern const FrontProgram FRONT_SLAB_INCLINED;
extern const FrontProgram FRONT_FULL_DUG;
extern const FrontProgram FRONT_STEPPED;
extern const FrontProgram FRONT_HALF_DUG_INCLINED;

// Section messages of the drawing data file.
#define FRONT_BAD_TYPE "数据文件有误，TYPE段内!"
#define FRONT_BAD_DESI "数据文件有误，DESI段内!"
#define FRONT_BAD_SIZE "数据文件有误，SIZE段内!"
#define FRONT_BAD_BOLT "数据文件有误，BOLT段内!"
#define FRONT_BAD_XCJG "数据文件有误，XCJG段内!"
#define FRONT_BAD_DRAW "数据文件有误，DRAW段内!"

// ---- The nine drawing drivers (frame_main calls one of them) --------------
void front_draw_rock_high_column();
void front_draw_rock_embedded();
void front_draw_rock_anchor();
void front_draw_slab_column();
void front_draw_half_dug_column();
void front_draw_slab_inclined();
void front_draw_full_dug();
void front_draw_stepped();
void front_draw_half_dug_inclined();

// The reading halves of the nine drivers: everything up to the drawing
// (drawing data file, drawing kind, type settings, hand-off file of the
// compression run, derived sizes).
void front_read_rock_high_column();
void front_read_rock_embedded();
void front_read_rock_anchor();
void front_read_slab_column();
void front_read_half_dug_column();
void front_read_slab_inclined();
void front_read_full_dug();
void front_read_stepped();
void front_read_half_dug_inclined();

// Figures of the closing box from the foundation description and the
// material totals (the FrameSummarySource of every drawing program).
void front_summary_figures(FrameSummary* out);

// ---- Shared steps ---------------------------------------------------------

// Sets the program's traits and the DRAW defaults; first step of a driver.
void front_begin(const FrontProgram* p);

// Reads g_drawing_paths.job_path from TYPE to END in the program's layout
// and closes it.  Checks the TYPE code against the accepted ones.  The
// compact sheet (ControlSettings.sheet_size 3) is drawn and listed for one
// foundation: the count read is checked, then taken as 1.
void front_read_drawing_data(const FrontProgram* p);

// Opens install_dir + "program\" + the program's settings file for reading;
// on failure "不能打开<settings_noun>!" and exit code 1.  The reader's
// values come through frame_settings_int / frame_settings_double.
SettingsReader front_open_settings(const FrontProgram* p);
void front_close_settings(SettingsReader* r);

// The three four-value lines of the angle block (connection form 2).
void front_read_angle_block(SettingsReader* r, double* first, double* second, double* third);

// Compression run of the slab straight-column and stepped programs: reads
// install_dir + "program\T_namely.txt" ("%ld %ld %d %d") into the namely
// fields of g_foundation.
void front_read_namely();

// Anchoring rods of the inserted angle rounded up to whole rows: four per
// row pair when anchor_rows > 1, else two.
void front_round_anchor_count();

// Base sizes of a slab or stepped foundation from its steps.
void front_slab_base_sizes();

// Sizes of a rock foundation's socket: the base is its bottom diameter, the
// cylinder height the exposure, the plate height the burial depth; the
// views read the copy of the bolt spacing.
void front_rock_body_sizes();

// Truncation of a length to whole millimetres, clamped to int.
int front_trunc_int(double v);
