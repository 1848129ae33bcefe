// Check sequence of the slab and stepped design programs, the stability
// checks (uplift, bearing capacity, weak underlying layer, overturning) and
// the step checks of rigid foundations.  The policy every check follows
// (check_policy.h) and the anchor-bolt choice (anchor_bolts.h) are common to
// every family.
//
// Units: metres, kN, kN*m, kPa.
#pragma once
#include "design/common/check_policy.h"
#include "design/common/design.h"

// ---- Check sequence -------------------------------------------------------

// Runs every check on the current trial sizes in the fixed order; returns
// CHECK_PASSED, CHECK_FAILED_STABILITY or CHECK_FAILED_STRENGTH (as a
// double).  With DesignContext.report_on set, a pass that passes every check
// ends with the concrete and anchor-bolt (or angle-steel) report sections.
double check_all();
// The stability checks every slab sequence runs after the uplift: bearing,
// weak layer (when the job has one), overturning under uplift and under
// compression.  CHECK_PASSED, or CHECK_FAILED_STABILITY at the first that
// fails.
double check_bearing_and_overturning();
// End of a sequence that passed: the closing report sections when
// reporting; CHECK_PASSED.
double check_passed_with_closing();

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
// Step compression with the rigid-angle requirement (clause 9.4.1) and step
// shear (clause 9.4.2) of the stepped program (defined with its check
// sequence); 0 or the deficit.
double check_rigid_step_compression();
double check_rigid_step_shear();
