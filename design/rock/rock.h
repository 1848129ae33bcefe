// Rock foundations: the embedded (socketed) body (type 7), the embedded body
// with a reinforced high column (type 71) and the direct anchor with bolts
// grouted into holes drilled in the rock (type 72).  One code base; every
// branch is taken on the job's type code, which the reader forces to equal
// the program's.
//
// The job keeps the fields the three layouts share with the slab layout in
// g_job (header, loads, gamma_f code, concrete grade, column steel kind, bar
// diameter and cover, foundation count, root openings, exposure, bolts and
// the tower-height table) so that the template's anchor-bolt choice and
// report header work on it unchanged; the fields only the rock layout has
// live in g_rock_job.  Lengths are metres after reading, except the bar
// diameter, the cover, the anchor hole diameter, the bolt spacing and the
// bolt diameter, which stay millimetres.
//
// Check result convention as the template: 0 when satisfied, else the
// deficit load - resistance (positive).  In a check run (calc mode 1) a
// failing check shows its message and ends the program with exit code 1.
#pragma once
#include "design/common/round_section.h"

// Rock parameters of the ground (kPa).
struct RockGround {
    double bond_bar_grout;   // tau_a: bolt steel to mortar / fine-aggregate concrete
    double bond_grout_rock;  // tau_b: mortar / fine-aggregate concrete to rock
    double rock_shear;       // tau_s: equivalent ultimate shear strength of the rock
};

// Materials only the rock layout has.
struct RockMaterials {
    long column_shape;       // 1 round column top (pi d^2 / 4), else square (d^2)
    long rock_class;         // type 72: 1 unweathered/slightly, 2 moderately, 3 strongly weathered
    double anchor_hole_dia;  // type 72: mm
    double bolt_spacing;     // type 72: mm
    double protect_layer;    // protective layer thickness (m)
};

// Sizes of the socketed body (m); the exposure is g_job.sizes.exposure.
struct RockSizes {
    double top_dia;
    double base_dia;
    double burial_depth;
};

struct RockJob {
    RockGround ground;
    RockMaterials materials;
    RockSizes sizes;
};
extern RockJob g_rock_job;

// Values one check pass derives (recomputed by every pass; values a type
// does not compute stay 0).
struct RockResults {
    double outer_extent;      // m (types 7, 71)
    double concrete_volume;   // m^3 (types 7, 71)
    double protect_volume;    // m^3 (types 7, 71)
    double anchor_length;     // lo, mm (type 72)
    double bolt_anchorage;    // La, mm (types 7, 71)
    double bolt_bond_load, bolt_bond_resistance;  // kN (type 72)
    double rock_bond_load, rock_bond_resistance;  // kN
    double shear_load, shear_resistance;          // kN
    double group_load, group_resistance;          // kN (type 72)
    double anchor_hole_dia, anchor_hole_depth;    // m (type 72)
};
extern RockResults g_rock;

// Main bars of the high column (type 71).
struct RockColumnResults {
    double bar_count;      // n, total main bars
    double required_area;  // As_req (mm^2)
    double provided_area;  // As_prov (mm^2)
    double ratio;          // rho (%)
    double min_ratio;      // rho_min (%)
    double spacing;        // s (mm)
    double stirrup_dia;    // mm
    int final_call;        // 1 while check_column_bars_rock evaluates its choice
};
extern RockColumnResults g_rock_column;

// ---- Job file, tables -----------------------------------------------------

// Reads the rock layout of the job file named by DesignContext.job_name.
void job_read_rock();
// Plausible ranges of the rock layout (values as the file gives them).
void job_check_ranges_rock();
// Loads the rock table set (T_Design, T_B5017, T_B5019, T_B5021, T_B6212,
// T_B9410, T_B505, T_Steel, T_Bolt with T_B5023, then T_B5023 again).
void table_load_all_rock();

// ---- Checks ---------------------------------------------------------------

// The rock check sequence: 0 when every check passed; 1 when the slope check
// failed in an optimisation run; 2 when any later check failed.
double check_all_rock();
// Outer extent, concrete and protective-layer volumes of the body.
void rock_volumes();
// Bolt bond (clause 10.2.2): type 72 compares; types 7 and 71 only derive
// the anchorage length La.
double check_bolt_bond();
// Hole diameter (10.3.5, type 72) and bond between grout and rock (10.2.3).
double check_rock_bond();
// Shear strength of the rock (10.2.4): single anchor and anchor group
// (type 72), or the socketed body (types 7, 71).
double check_rock_shear();
// Column main bars of type 71: chooses the diameter when the job gives 0
// (smallest provided area, first on ties; kept for later passes), then
// evaluates it.  0, or a negative value when the clear spacing stays below
// 50 mm (a check run ends with "主柱主筋净距＜50").
double check_column_bars_rock();
// One evaluation for JobMaterials.column_bar_dia: As_prov (mm^2), or -1
// when the clear spacing is below 50 mm.
double check_column_bars_for_dia_rock();

// ---- Report and drawing data ----------------------------------------------

void report_write_input_rock();
void report_write_sizes_rock();
void report_write_concrete_rock();
// part 1: bolts and bolt bond / anchorage; 2: rock bond; 3: rock shear.
void report_write_rock_strength(int part);
void report_write_rock_column_bars();
// Rock layout of <job>.cad.
void cad_write_rock();
// 'P': 20 when (burial depth + exposure) <= 2000 mm, else 25; any other
// kind: 10 when the top diameter <= 700 mm, else 15 (whole millimetres).
double cad_view_scale_rock(char kind);
