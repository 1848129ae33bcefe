// Check sequence of the slab design template.
#include "design/common/anchor_bolts.h"
#include "design/common/inclined.h"
#include "design/common/report_kit.h"
#include "design/slab/check_strength.h"
#include "design/slab/checks.h"
#include "design/slab/geometry.h"

// ---- Check sequence -------------------------------------------------------

double check_all() {
    design_volumes();

    double r = g_ctx.sunk ? check_uplift_sunk() : check_uplift_on_volumes();
    if (r != 0.0) return CHECK_FAILED_STABILITY;

    // The bearing check works out the volumes itself.
    if (check_bearing_and_overturning() != 0.0) return CHECK_FAILED_STABILITY;

    if (check_column_bars() != 0.0) return CHECK_FAILED_STRENGTH;
    if (check_plate_lower_bars() != 0.0) return CHECK_FAILED_STRENGTH;
    if (check_plate_upper_bars() != 0.0) return CHECK_FAILED_STRENGTH;
    if (check_step_bars() != 0.0) return CHECK_FAILED_STRENGTH;

    bool two_sections = design_count(g_job.sizes.step_count) > 1;
    if (check_punching(1) != 0.0) return CHECK_FAILED_STRENGTH;
    if (two_sections && check_punching(2) != 0.0) return CHECK_FAILED_STRENGTH;
    if (check_shear(1) != 0.0) return CHECK_FAILED_STRENGTH;
    if (two_sections && check_shear(2) != 0.0) return CHECK_FAILED_STRENGTH;

    if (check_step_tension() != 0.0) return CHECK_FAILED_STRENGTH;

    if (g_ctx.bolted) {
        if (check_bolts() != 0.0) return CHECK_FAILED_STRENGTH;
    } else {
        check_angle_steel();  // every failure of it ends the program
    }

    return check_passed_with_closing();
}

double check_bearing_and_overturning() {
    if (check_bearing() != 0.0) return CHECK_FAILED_STABILITY;
    if (g_job.ground.weak_layer_flag == 1 && check_weak_layer() != 0.0)
        return CHECK_FAILED_STABILITY;
    if (check_overturn_uplift() != 0.0) return CHECK_FAILED_STABILITY;
    if (check_overturn_down() != 0.0) return CHECK_FAILED_STABILITY;
    return CHECK_PASSED;
}

double check_passed_with_closing() {
    if (check_reporting()) {
        report_write_concrete();
        report_write_tail();
    }
    return CHECK_PASSED;
}
