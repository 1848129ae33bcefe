// Check sequences of the slab straight-column and stepped programs, and the
// stepped foundation's own checks: step compression with the rigid-angle
// requirement (clause 9.4.1) and step shear (clause 9.4.2).
//
// A stepped foundation is plain concrete: its steps are not reinforced, so
// instead of the plate bars, punching and plate shear of a slab it checks
// that every step section stays within the allowable base pressure of its
// height/projection ratio (T_B9410.txt) and that the concrete of every step
// carries the uplift shear at the step's face.
#include <algorithm>

#include "design/common/anchor_bolts.h"
#include "design/common/report_kit.h"
#include "design/common/tables.h"
#include "design/slab/check_strength.h"
#include "design/slab/checks.h"
#include "design/slab/geometry.h"
#include "platform/plat.h"

// ---- Check sequences ------------------------------------------------------

double check_all_slab_column() {
    const bool two_steps = design_step_count() > 1;

    design_volumes();
    if (check_uplift_on_volumes() != 0.0) return CHECK_FAILED_STABILITY;
    // On a slope the foundation must also hold against the hillside uplift.
    if (g_job.header.type_code == 21 && check_uplift_sunk() != 0.0)
        return CHECK_FAILED_STABILITY;

    // The bearing check works out the volumes itself.
    if (check_bearing_and_overturning() != 0.0) return CHECK_FAILED_STABILITY;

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

    return check_passed_with_closing();
}

double check_all_stepped() {
    // The uplift and bearing checks derive the volumes themselves.
    if (check_uplift() != 0.0) return CHECK_FAILED_STABILITY;
    if (check_bearing_and_overturning() != 0.0) return CHECK_FAILED_STABILITY;

    if (check_column_bars() != 0.0) return CHECK_FAILED_STRENGTH;
    if (check_rigid_step_compression() != 0.0) return CHECK_FAILED_STRENGTH;
    if (check_rigid_step_shear() != 0.0) return CHECK_FAILED_STRENGTH;
    if (check_step_tension() != 0.0) return CHECK_FAILED_STRENGTH;
    if (check_bolts() != 0.0) return CHECK_FAILED_STRENGTH;

    return check_passed_with_closing();
}

// ---- Step checks of the stepped program -----------------------------------
//
// Every section is evaluated and stored before the first is judged, so that
// the report block shows each section with its own comparison; the first
// failing section, in the order of evaluation, gives the result or message.

double check_rigid_step_compression() {
    const JobSizes& s = g_job.sizes;
    const JobLoads& l = g_job.loads;
    StepResults& st = g_steps;
    const long n = design_step_count();
    st.compression_count = 0;
    if (n == 0) return 0;

    // Base pressures of the compression case, the moment taken over the
    // whole height of the foundation.
    const double b = g_geom.base_width;
    check_require_positive(b, "底板宽度");
    const double m = std::max(l.nx, l.ny) * (g_geom.burial_depth + s.exposure);
    const double w = b * b * b / 6.0;
    const double p_max = l.na / (b * b) + m / w;
    const double p_min = l.na / (b * b) - m / w;

    // From the lowest step up: the section at the face of step k carries
    // the ground pressure beyond it; its allowance depends on the
    // height/projection ratio of the steps k..n.
    double sum_h = 0, sum_w = 0;
    for (long k = n; k >= 1; --k) {
        sum_h += s.step_height[k];
        sum_w += s.step_width[k];
        check_require_positive(sum_w, "台阶宽");
        const double allowed = table_rigid_pressure_limit(sum_h / sum_w);
        double p;
        if (p_min >= 0.0) {
            // Mean of the edge pressure and the pressure at the step's face.
            const double p_face = p_min + (b - sum_w) * (p_max - p_min) / b;
            p = (p_max + p_face) / 2.0;
        } else {
            p = (p_max + p_max * p_max / (p_max - p_min)) / 2.0;
        }
        const int slot = ++st.compression_count;
        st.compression_label[slot] = (double)k;
        st.compression_pressure[slot] = p;
        st.compression_allowed[slot] = allowed;
    }
    if (check_reporting()) report_write_steps(1);
    for (int i = 1; i <= st.compression_count; ++i) {
        const double p = st.compression_pressure[i], allowed = st.compression_allowed[i];
        if (p > allowed)
            return check_fail(check_excess(p, allowed), "台阶抗压不满足!（技术规定9.4.1）",
                              CHECK_CAPTION);
    }
    return 0;
}

double check_rigid_step_shear() {
    const JobSizes& s = g_job.sizes;
    const JobLoads& l = g_job.loads;
    StepResults& st = g_steps;
    const long n = design_step_count();
    st.shear_count = 0;
    if (n == 0) return 0;

    const double cw = s.column_width;
    const double ch = s.column_height;
    double sum_w = 0, sum_h = 0;
    for (long i = 1; i <= n; ++i) {
        sum_w += s.step_width[i];
        sum_h += s.step_height[i];
    }
    // Uplift pressure on the ring of the steps around the column.
    check_require_positive(sum_w, "台阶宽");
    const double b = cw + 2.0 * sum_w;
    const double m = std::max(l.tx, l.ty) * (sum_h + ch - s.step_height[n]);
    const double w = (b * b * b * b - cw * cw * cw * cw) / (6.0 * b);
    const double q = l.te / (b * b - cw * cw);
    const double p_max = q + m / w;
    const double p_min = q - m / w;
    const double ft = g_tables.concrete.ft;

    // From the top step down: the shear at the face of step i, carried by
    // the concrete of steps i..n over the width at the step's foot.
    double top = cw;  // width at the top of step i
    for (long i = 1; i <= n; ++i) {
        double h0 = 0;  // summed height of steps i..n
        for (long j = i; j <= n; ++j) h0 += s.step_height[j];
        const double bi = top + 2.0 * s.step_width[i];
        const double v = ((p_max - p_min) * (b / 2.0 + top / 2.0) / b + p_min + p_max) * 0.5 *
                         (top + b) * 0.5 * (b / 2.0 - top / 2.0);
        const double vr = 0.4 * bi * h0 * ft * 1000.0;
        const int slot = ++st.shear_count;
        st.shear_label[slot] = (double)i;
        st.shear_load[slot] = v;
        st.shear_allowed[slot] = vr;
        top = bi;
    }
    if (check_reporting()) report_write_steps(2);
    for (int i = 1; i <= st.shear_count; ++i) {
        const double v = st.shear_load[i], vr = st.shear_allowed[i];
        if (vr < v)
            return check_fail(check_excess(v, vr), "台阶抗剪不满足!（技术规定9.4.2）",
                              CHECK_CAPTION);
    }
    return 0;
}
