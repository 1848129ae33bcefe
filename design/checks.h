// Check sequence of the slab and stepped design programs, the policy every
// check follows, the anchor-bolt choice, the stability checks (uplift,
// bearing capacity, weak underlying layer, overturning) and the step checks
// of rigid foundations.
//
// Result convention of every check: a double, 0 when the check passes and
// non-zero when it fails, as a rule the deficit (load effect minus
// resistance, or the value minus the limit that failed).  check_all treats
// every non-zero value as a failure.
//
// Policy: while DesignContext.report_on is 1 a check writes its report lines
// before it judges ("<" when it passes; ">" followed by CHECK_FAIL_LINE when
// it fails).  In a check run (calc mode 1) a failing check shows its message
// in an information box and ends the program with exit code 1; in an
// optimisation run (calc mode 0) it only returns its deficit.
//
// Units: metres, kN, kN*m, kPa; bolt diameters mm, bolt areas mm^2.
#pragma once
#include "design/design.h"

// Results of check_all.
enum : int {
    CHECK_PASSED = 0,
    CHECK_FAILED_STABILITY = 1,  // a stability or bearing check failed
    CHECK_FAILED_STRENGTH = 2,   // a strength, step, anchor or angle check failed
};

// Captions of the check messages.
#define CHECK_CAPTION "铁塔基础设计程序"
#define CHECK_BOLT_CAPTION "基础计算程序"
#define CHECK_RIGID_CAPTION "基础设计程序"
// Report line that follows a failing comparison.
#define CHECK_FAIL_LINE "\n\n\t\t非正常结束！\n\n"

// ---- Policy helpers -------------------------------------------------------

// True in a check run (calc mode 1): a failing check ends the program.
bool check_is_check_run();
// True while the checks print their report lines (the final pass).
bool check_reporting();
// A check failed with the given deficit: in a check run shows text (caption)
// and exits with code 1; otherwise returns the deficit, made non-zero (an
// exact 0 or a NaN becomes a small positive failure value) so that the
// caller can never mistake a failure for a pass.
double check_fail(double deficit, const char* text, const char* caption);
// value - limit for a value that exceeded its limit, never 0.
double check_excess(double value, double limit);
// Rejects a value that a formula divides by when the job makes it zero (or
// negative): information box naming the job file and the value, exit code 1.
// what names the value in the message.
void check_require_positive(double value, const char* what);

// The open calculation report that the check blocks are written to (a
// missing one is reported, exit code 1).
FILE* check_report_file();

// Notices that a check may meet on every evaluation are shown at most once
// per run; each has its bit in DesignContext.notices_shown.
enum : unsigned {
    CHECK_NOTICE_ECCENTRICITY = 1u,  // "偏心距已突破1/6底板宽度，请注意！"
    CHECK_NOTICE_PLATE_RATIO = 2u,   // plate width/height ratio limit above 2.5
};
// Shows text (information icon, caption) unless this notice was shown
// already in this run.
void check_notice_once(unsigned notice, const char* text, const char* caption);

// ---- Check sequence and anchor bolts --------------------------------------

// Runs every check on the current trial sizes in the fixed order; returns
// CHECK_PASSED, CHECK_FAILED_STABILITY or CHECK_FAILED_STRENGTH (as a
// double).  With DesignContext.report_on set, a pass that passes every check
// ends with the concrete and anchor-bolt (or angle-steel) report sections.
double check_all();

// Anchor bolts of the job (T_Bolt.txt rows).
struct BoltChoice {
    double required_area;  // te * 1000 / (bolt strength * bolt count) (mm^2)
    double dia;            // diameter of the chosen (or given) row (mm)
    double area;           // its effective area (mm^2)
    double spacing;        // its third value, written with the bolt (BOLT section)
};
extern BoltChoice g_bolt_choice;

// Chooses (JobBolt.bolt_dia 0) or checks (given diameter) the anchor bolts;
// 0 when adequate, else a positive value.  Captions CHECK_BOLT_CAPTION.
double check_bolts();

// Closing report sections: concrete volume, then anchor bolts or the
// inserted angle steel.
void report_write_concrete();
void report_write_tail();

// ---- Stability checks -----------------------------------------------------

// Values the stability checks derive, printed by report_write_stability.
struct StabilityResults {
    double gamma_e;             // horizontal-load factor of the uplift check
    double uplift_load;         // T = gamma_f * Te (kN)
    double uplift_resistance;   // R (kN)
    double frustum_height;      // h' (hillside uplift) (m)
    double soil_height;         // ht (hillside uplift) (m)
    double p_min, p_mean, p_max;  // base pressures (kPa)
    double fa_limit;            // fa / 0.75 (kPa)
    double weak_pressure;       // Pz + Pcz (kPa)
    double weak_limit;          // fa_z / 0.75 (kPa)
    double uplift_moment, uplift_resisting_moment;  // kN*m
    double down_moment, down_resisting_moment;      // kN*m
    double weight_factor;       // 1.2, set by the bearing check
    double top_soil_weight;     // gamma_a: unit weight of soil layer 1
    double weak_avg_weight;     // gamma_z of the weak-layer check
};
extern StabilityResults g_stability;

// Uplift stability on level ground / on a hillside (instead of check_uplift
// when DesignContext.sunk is set).
double check_uplift();
double check_uplift_sunk();
// check_uplift right after design_volumes() on the same sizes: the volumes
// are taken as they stand instead of being worked out a second time.
double check_uplift_on_volumes();
// Eccentricity and bearing capacity of the soil under compression.
double check_bearing();
// Bearing capacity of the weak underlying layer (after check_bearing).
double check_weak_layer();
// Overturning under uplift and under compression.
double check_overturn_uplift();
double check_overturn_down();
// Report block of item 1 (uplift), 21 (bearing), 22 (weak layer),
// 3 (uplift overturning) or 4 (compression overturning).
void report_write_stability(int item);

// ---- Step checks of rigid foundations -------------------------------------

// Section results of the step checks, slots 1..count in the order the
// sections were evaluated (index 0 unused); each slot's label is its step
// number, printed twice joined by a hyphen ("2-2").  The report blocks print
// the slots in order, each with "<" or, when it fails, ">" and the failure
// line.
struct StepResults {
    double label[DESIGN_MAX_ITEMS + 1];           // section number i
    double tension_stress[DESIGN_MAX_ITEMS + 1];  // kPa
    double tension_limit[DESIGN_MAX_ITEMS + 1];   // 0.59 ft * 1000 (kPa)
    int tension_count;                            // sections filled
    // Compression of the stepped program (clause 9.4.1).
    double compression_label[DESIGN_MAX_ITEMS + 1];
    double compression_pressure[DESIGN_MAX_ITEMS + 1];  // kPa
    double compression_allowed[DESIGN_MAX_ITEMS + 1];   // kPa
    int compression_count;
    // Shear of the stepped program (clause 9.4.2).
    double shear_label[DESIGN_MAX_ITEMS + 1];
    double shear_load[DESIGN_MAX_ITEMS + 1];     // kN
    double shear_allowed[DESIGN_MAX_ITEMS + 1];  // kN
    int shear_count;
};
extern StepResults g_steps;

// Tension and bending of every step section (plain concrete, 0.59 ft,
// clause 9.2.1); 0, or the excess of the first failing section.
double check_step_tension();
// Report block: 1 compression, 2 shear, 3 tension.
void report_write_steps(int item);
// Allowed base pressure of a rigid foundation (kPa) for the ratio
// x = summed step height / summed projection (T_B9410.txt).
double table_rigid_pressure_limit(double x);
// Step compression with the rigid-angle requirement (clause 9.4.1) and step
// shear (clause 9.4.2) of the stepped program (defined with its check
// sequence); 0 or the deficit.
double check_rigid_step_compression();
double check_rigid_step_shear();
