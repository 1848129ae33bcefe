// Design programs: run-wide state shared by every step of a design run.
//
// A design program is one process-wide state: one DesignContext and one
// DesignJob per run.  Lengths are metres after the job is read (the files
// hold millimetres), forces kN, pressures kPa, angles degrees.  Arrays are
// numbered from 1 (index 0 is never used) and hold at most 19 entries.
#pragma once
#include <cstdio>

#include "platform/tokens.h"

enum { DESIGN_MAX_ITEMS = 19 };
enum { DESIGN_NAME_SIZE = 100 };

// Captions of the design programs' message boxes.
#define DESIGN_CAPTION_START "铁塔基础优化设计软件"
#define DESIGN_CAPTION "铁塔基础优化设计程序"

struct DesignContext {
    long program_type;               // the program's own FoundationType code
    char install_dir[DESIGN_NAME_SIZE];  // ends with a backslash
    char job_name[DESIGN_NAME_SIZE];     // as named, normally ending ".dat"
    char out_path[DESIGN_NAME_SIZE];     // scratch for every file name built
    FILE* out_file;                  // the open report (then the drawing data file)
    int report_on;                   // 1 during the final, printing check pass
    int gravity;                     // job coded 10
    int variant;                     // job coded 30 or 32
    int sunk;                        // job coded 31
    int bolted;                      // job coded 32
    int choose_column_dia;           // job's column bar diameter was 0
    int choose_step_dia;             // step bar diameter chosen by the program
    int choose_plate_dia;            // plate bar diameter chosen by the program
    int column_report_flag, plate_report_flag, step_report_flag;  // strength report switches, never cleared
    int base_clash;                  // base too large for the root openings (set, never cleared)
    unsigned notices_shown;          // check notices already shown in this run (bits)
};

struct JobHeader {
    long type_code;
    long calc_mode;  // 0 optimise, 1 check
    long load_kind;  // 1 tension, 2 compression
};

struct JobLoads {
    double na, nx, ny;  // compression and its horizontal forces
    double te, tx, ty;  // uplift and its horizontal forces
};

struct JobGround {
    long soil_class;
    long bearing_fix_code;
    double fak;
    double layer_count;
    double layer_thickness[DESIGN_MAX_ITEMS + 1];
    double layer_unit_weight[DESIGN_MAX_ITEMS + 1];
    long spare;
    long groundwater_flag;
    long weak_layer_flag;
    double spare2[2];
    double buoyant_weight;
    double water_high, water_low;
    double weak_depth, weak_fa, spread_angle;
};

struct JobMaterials {
    long gamma_f_code;
    long concrete_grade;
    long column_steel_kind, step_steel_kind, plate_steel_kind;
    double column_bar_dia, step_bar_dia, plate_bar_dia;  // mm
    double foundation_count;
    double cover;  // mm
    double opening_front, opening_side;
};

struct JobSizes {
    double column_width, column_height, exposure;
    double step_count;
    double step_width[DESIGN_MAX_ITEMS + 1];
    double step_height[DESIGN_MAX_ITEMS + 1];
};

struct JobSlope {
    double leg_position;
    double slope_line_angle;
    double column_direction;
    double slope_angle;
    double edge_distance;
};

struct JobBolt {
    long bolt_grade;
    double bolt_count;
    double bolt_dia;  // mm
};

struct JobAngle {
    long angle_grade;
    long anchor_grade;
    double spare;
    double anchor_dia;
    double leg_width, thickness, gauge, area;
    double link_bolt_dia, link_bolts_per_row, link_bolt_rows, extension;
    double front_slope, side_slope;
    double slope_h, x1, x2, y1, y2;
    double leg_extra[4];  // [1..3]
};

struct JobDrawTable {
    double draw_param;
    double row_count;
    double tower_height[DESIGN_MAX_ITEMS + 1];
    double opening_a[DESIGN_MAX_ITEMS + 1];
    double opening_b[DESIGN_MAX_ITEMS + 1];
};

struct DesignJob {
    JobHeader header;
    JobLoads loads;
    JobGround ground;
    JobMaterials materials;
    JobSizes sizes;
    JobSlope slope;
    JobBolt bolt;
    JobAngle angle;
    JobDrawTable draw;
};

extern DesignContext g_ctx;
extern DesignJob g_job;

// Number of entries a real count n stands for: element i is read while
// i < n + 1, so 2.5 stands for three and 0.5 for one.
long design_count(double n);

// Builds g_ctx.out_path from a prefix and a suffix; a name that does not fit
// the buffer is rejected (information box, exit code 1).
void design_build_path(const char* prefix, const char* suffix);
// Builds g_ctx.out_path as the job name minus its 4-character extension plus
// ext; a job name too short to have one is rejected.
void design_build_job_path(const char* ext);

// Checks that the job name carries a 4-character extension that can be cut.
bool design_job_name_has_ext(const char* name);
// Rejects a name that does not fit its buffer: "<what>过长(超过99个字符):
// <name>" (caption given), exit code 1.
[[noreturn]] void design_name_too_long(const char* what, const char* name, const char* caption);
