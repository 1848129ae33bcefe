// Excavated foundations (half-excavated straight column, type 5; the fully
// excavated foundation, type 4, shares the reader, the report sections and
// the drawing data writer): a column standing in an open pit, continued
// below by an excavated cylinder, a frustum that flares out and a round
// base plate.
//
// The values the excavated layout shares with the slab layout (header,
// loads, soil layers, groundwater, weak layer, materials, anchor bolts,
// tower-height table) live in g_job as for every design program; the
// values only this layout has live in g_dug.  The template's closing
// sections (concrete, anchor bolts) and check_bolts work unchanged: the
// geometry pass fills g_geom.total_height, g_geom.burial_depth,
// g_geom.uplift_depth and g_vol.concrete as well, and mirrors the column
// into g_job.sizes.
//
// Units: metres after reading (the job file holds millimetres), kN, kPa,
// degrees.  Names that the slab programs of the same library already use
// carry the suffix _dug.
#pragma once
#include "design/common/design.h"

// Values of the excavated layout that the slab layout does not have.
struct DugGround {
    long bearing_method;    // 1: fa from c and phi; else from fak with corrections
    double cohesion;        // c, kPa
    double friction_angle;  // phi, degrees
    double soil_m;          // lateral resistance coefficient m, kN/m^4
    double cone_depth;      // depth from which the lateral resistance counts, m
    double saturation;      // degree of saturation Sr
};

struct DugSizes {
    double column_dia;       // side of the square column (type 4: its diameter)
    double column_height, exposure;
    double cylinder_dia, cylinder_height;
    double frustum_height;
    double base_dia, plate_height;
};

struct DugJob {
    DugGround ground;
    long column_shape;  // passed to the drawing data file only
    DugSizes sizes;
};

// Geometry of one pass (metres, m^2, m^3).
struct DugGeometry {
    double total_height;      // H
    double burial_depth;      // h = H - exposure
    double uplift_depth;      // ht = h - cone depth - plate height
    double equivalent_width;  // B = sqrt(pi D^2 / 4)
    double concrete;          // V
    double buried_concrete;   // V0 = V - column section x exposure
    double outer_extent;      // radius of the open pit at the ground
};

// Excavated tables (read once per run).
enum { DUG_TABLE_MAX_ROWS = 49, DUG_UPLIFT_MAX = 50 };
struct DugTables {
    double b6211_factor;  // T_B6211.txt, by soil class (not used by a check)
    double b6232_phi[DUG_TABLE_MAX_ROWS + 1], b6232_value[DUG_TABLE_MAX_ROWS + 1];
    long b6232_rows;
    double cone_tangent;  // T_B6232.txt value for the job's phi
    double mb, md, mc;    // T_B7230.txt for the job's phi
};

// Values the checks derive, for the report blocks and the tests.
struct DugResults {
    double gamma_e, k_theta, flare_angle, cone_tangent, overlap_factor;
    double a1, a2, cohesion_used;
    double uplift_load, uplift_resistance;  // gamma_f Te, [T]
    double fa, limit, p_mean, p_min, p_max;  // bearing (R = fa / 0.75 in limit)
    double gamma_below, gamma_m;
    double plate_pressure[3], plate_limit[3];  // [1] compression, [2] uplift
    double flare_ratio;
    // Type 4: moments of the laterally bedded column (compression, uplift)
    // that the flared-part checks use.
    double column_moment_down, column_moment_up;
};

extern DugJob g_dug;
extern DugGeometry g_dug_geom;
extern DugTables g_dug_tables;
extern DugResults g_dug_results;

// ---- Job file, report, drawing data -----------------------------------------

// Reads the excavated job layout (types 4, 5 and 6) into g_job and g_dug.
void job_read_dug();
// Plausible ranges of the excavated layout (values as the file gives them);
// code: the type code as read (60 taken as 6).
void job_check_ranges_dug(long code);
// "原始数据" and "基础尺寸" sections of the excavated report.
void report_write_input_dug();
void report_write_sizes_dug();
// The excavated drawing data file <job>.cad.
void cad_write_dug();
// 'P': 20 when H <= 2000 mm, else 25, stepping on to 30, 40 and 50 while
// the column (height hc above the cylinder or frustum top) with its axis,
// balloons and labels would rise above the sheet's frame: (hc + 200)/s at
// most 128 for the fully excavated column (elevation at 275 under the frame
// top 420) and 101 for the half-excavated one (at 280), whose title below
// the body must also clear the top plan: (cylinder + frustum + plate
// heights + half the base diameter)/s at most 96; other kinds: 10
// when the column side <= 700 mm, else 15 (sizes rounded to whole
// millimetres).  The leaning
// column (type 6) has finer bands: 'P' 20, 25, 30, 35 up to 2000, 2500,
// 3000, 3500 mm, else 40; other kinds 10, 15 up to 700, 1000 mm, else 20.
double cad_view_scale_dug(char kind);

// ---- Tables -----------------------------------------------------------------

void table_load_all_dug();
// Clears the excavated tables (g_dug_tables and the A1/A2 table read last).
void table_reset_dug();
double table_read_b6211();
double table_read_b6232(double phi);  // reads the file, returns the value for phi
void table_read_b7230(double phi);    // sets g_dug_tables.mb/md/mc
// Value of the loaded T_B6232.txt for phi (bands 0-10-20-30-40-45).
double table_b6232_value(double phi);
// A1 (k = 1) or A2 for the job's phi; 0 outside the coefficient's range.
double table_uplift_coefficient(int k, double ht, double d);
// Reads T_TableA1.txt (k = 1) or T_TableA2.txt and interpolates bilinearly.
double table_read_uplift_a(int k, double lambda, double phi);

// ---- Geometry ---------------------------------------------------------------

// Geometry pass on the current sizes; ends the program on ht/D > 3.5 and on
// a burial depth below the minimum (every kind of run).
void design_derive_geometry_dug();
// Reduction of the uplift for overlapping cones of neighbouring legs.
double design_overlap_factor(double t);
// gamma_m above the base (result) and gamma below it (*below).
double design_soil_avg_weight_dug(double* below);
// fa = Mb gamma b + Md gamma_m d + Mc c.
double design_bearing_capacity_strength(double b, double d);
// Sets g_dug_geom.outer_extent.
void design_outer_extent();

// ---- Checks (0, or a positive deficit) ----------------------------------------

double check_uplift_dug();
double check_bearing_dug();
double check_column_bars_dug();
double check_column_bars_for_dia_dug();  // provided area, or -1 on spacing < 50
double check_plate_compression();
double check_plate_shear();
// 0, 1 (stability or bearing) or 2 (strength).
double check_all_dug();
// Report blocks: 1 uplift, 21 bearing, 22 maximum pressure; 1 compression,
// 2 uplift shear of the flared part; the column block.
void report_write_stability_dug(int item);
void report_write_plate_checks(int item);
void report_write_column_bars_dug();
