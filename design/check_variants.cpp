// Check sequences of the slab straight-column and stepped programs.
//
// A stepped foundation is plain concrete: its steps are not reinforced, so
// instead of the plate bars, punching and plate shear of a slab it checks
// that every step section stays within the allowable base pressure of its
// height/projection ratio (step compression with the rigid-angle
// requirement) and that the concrete of every step carries the uplift shear
// at the step's face (step shear); both are in checks.h.
#include <algorithm>

#include "design/check_strength.h"
#include "design/checks.h"
#include "design/design.h"
#include "design/geometry.h"
#include "design/variants.h"

namespace {

long step_count() {
    long n = design_count(g_job.sizes.step_count);
    return std::min(n, (long)DESIGN_MAX_ITEMS);
}

}  // namespace

// ---- Check sequences ------------------------------------------------------

double check_all_slab_column() {
    const bool two_steps = step_count() > 1;

    design_volumes();
    if (check_uplift() != 0.0) return CHECK_FAILED_STABILITY;
    // On a slope the foundation must also hold against the hillside uplift.
    if (g_job.header.type_code == 21 && check_uplift_sunk() != 0.0)
        return CHECK_FAILED_STABILITY;

    design_volumes();
    if (check_bearing() != 0.0) return CHECK_FAILED_STABILITY;
    if (g_job.ground.weak_layer_flag == 1 && check_weak_layer() != 0.0)
        return CHECK_FAILED_STABILITY;
    if (check_overturn_uplift() != 0.0) return CHECK_FAILED_STABILITY;
    if (check_overturn_down() != 0.0) return CHECK_FAILED_STABILITY;

    if (check_column_bars() != 0.0) return CHECK_FAILED_STRENGTH;
    if (check_plate_lower_bars() != 0.0) return CHECK_FAILED_STRENGTH;
    if (check_plate_upper_bars() != 0.0) return CHECK_FAILED_STRENGTH;
    if (two_steps && check_step_bars() != 0.0) return CHECK_FAILED_STRENGTH;

    // Both sections are evaluated; either failing fails the foundation.
    double punch_1 = check_punching(1);
    double punch_2 = two_steps ? check_punching(2) : 0.0;
    if (punch_1 != 0.0 || punch_2 != 0.0) return CHECK_FAILED_STRENGTH;
    double shear_1 = check_shear(1);
    double shear_2 = two_steps ? check_shear(2) : 0.0;
    if (shear_1 != 0.0 || shear_2 != 0.0) return CHECK_FAILED_STRENGTH;

    if (check_step_tension() != 0.0) return CHECK_FAILED_STRENGTH;
    if (check_bolts() != 0.0) return CHECK_FAILED_STRENGTH;

    if (check_reporting()) {
        report_write_concrete();
        report_write_tail();
    }
    return CHECK_PASSED;
}

double check_all_stepped() {
    // The uplift and bearing checks derive the volumes themselves.
    if (check_uplift() != 0.0) return CHECK_FAILED_STABILITY;
    if (check_bearing() != 0.0) return CHECK_FAILED_STABILITY;
    if (g_job.ground.weak_layer_flag == 1 && check_weak_layer() != 0.0)
        return CHECK_FAILED_STABILITY;
    if (check_overturn_uplift() != 0.0) return CHECK_FAILED_STABILITY;
    if (check_overturn_down() != 0.0) return CHECK_FAILED_STABILITY;

    if (check_column_bars() != 0.0) return CHECK_FAILED_STRENGTH;
    if (check_rigid_step_compression() != 0.0) return CHECK_FAILED_STRENGTH;
    if (check_rigid_step_shear() != 0.0) return CHECK_FAILED_STRENGTH;
    if (check_step_tension() != 0.0) return CHECK_FAILED_STRENGTH;
    if (check_bolts() != 0.0) return CHECK_FAILED_STRENGTH;

    if (check_reporting()) {
        report_write_concrete();
        report_write_tail();
    }
    return CHECK_PASSED;
}
