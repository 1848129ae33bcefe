// Fully excavated foundation (type 4): a round column cast in an excavated
// hole, widening through a frustum into a round base, without steps.  The
// job layout, tables, geometry, uplift and flared-part checks, report
// sections and drawing data file are those of the excavated variant
// (design/dug/dug.h); this program adds its run driver, the reinforcement of
// the round column and a bearing check that treats the column as a rigid
// body laterally bedded in the soil (m method) and refuses an elastic one.
//
// The round-section coefficients (the "alpha1" iteration), the minimum
// ratio by diameter and the bar-adding step are shared with the rock
// high-column program: alpha_solve_rock, min_ratio_by_diameter_rock and
// rock_bar_count (design/common/round_section.h).
//
// Units: metres, kN, kN*m, kPa; bar sizes mm, areas mm^2, ratios %.
#pragma once
#include "design/common/design.h"

// Grid values of the frustum height and of the column diameter searched.
enum { FULL_DUG_OPTI_PASSES = 29 };

// Column reinforcement of the last evaluation (report, drawing data).
struct RoundColumnResults {
    double required_area;  // As_req (mm^2)
    double bar_count;      // n
    double provided_area;  // As_prov (mm^2)
    double ratio;          // rho (%)
    double min_ratio;      // rho_min (%)
    double spacing;        // s (mm), bar circle divided by n - 1
    double stirrup_dia;    // mm
    double moment;         // M of the uplift case (kN*m)
    double eccentricity;   // e0 = M / Te (m)
    int final_call;        // 1 while check_column_bars_full_dug evaluates its choice
};
extern RoundColumnResults g_round_column;

// Values of the bearing check of the laterally bedded column.
struct ElasticColumnResults {
    double b0;         // calculation width of the column (m)
    double stiffness;  // EI (kN*m^2)
    double alpha_e;    // (m b0 / EI)^0.2 (1/m)
    double moment;     // Mb of the compression case (kN*m)
    double load;       // N (kN)
};
extern ElasticColumnResults g_elastic_column;

// Run driver of full_dug_design (program type 4); a job of CalcMode 0 is
// optimised first.
void design_run_full_dug();
// The size search of CalcMode 0 (program\T_OptiTw.txt: column diameter, an
// unused pair, frustum height, burial depth, "lo hi" in mm): for each
// frustum height and column diameter on the 0.1 m grid (at most 29 values
// each, both bounds included) a 0.1 m base plate with Db = d + 2 (frustum +
// plate), deepened by the excavated depth loop; the cheapest candidate of
// program\Middle_Result.txt ends up in the job's sizes, confirmed by the
// check sequence.  No candidate: "优化计算无解,请分析原始数据".
void opti_run_full_dug();
void opti_search_full_dug();
// The check sequence of the excavated variant with this program's bearing
// and column-bar checks: 0, 1 (stability or bearing) or 2 (strength).
double check_all_full_dug();
// Chooses the bar diameter when the job gives 0 (smallest provided area,
// first on ties; kept for every later pass), then evaluates it.  0, or a
// negative value (clear spacing below 50 mm) in an optimisation run; a
// check run ends with "主柱主筋净距＜50".
double check_column_bars_full_dug();
// One evaluation for JobMaterials.column_bar_dia: As_prov (mm^2), or -1
// when the clear spacing is below 50 mm.
double check_column_bars_for_dia_full_dug();
// Report lines of the round column (written by the final evaluation of the
// report pass).
void report_write_round_column_bars();
// Calculation width b0 of a round column of diameter d (m).
double column_calc_width(double d);
// Moment (kN*m) at the depth L' of a rigid column of bedded length L under
// the horizontal force H and the moment M0 at the level where the lateral
// resistance starts; m soil coefficient (kN/m^4), Db base diameter, d
// column diameter, W base section modulus (m^3).  0 when there is neither
// force nor moment.
double column_lateral_moment(double h, double m0, double lp, double l, double m, double db,
                             double d, double w);
// Bearing of the base under the compression loads with the moment of the
// bedded column; refuses an elastic column in a check run.  0 or the
// positive deficit (kPa).
double check_bearing_elastic_column();
