// Size search of the fully excavated foundation (type 4).
#include "design/common/tables.h"
#include "design/dug/dug.h"
#include "design/dug/full.h"
#include "design/dug/opti.h"

void opti_search_full_dug() {
    DugOptiRanges& r = g_dug_opti.ranges;
    DugSizes& s = g_dug.sizes;
    s.cylinder_height = s.column_height;
    s.frustum_height = r.frustum_height.lo;
    s.plate_height = 0.1;
    if (s.exposure < 0.2) s.exposure = 0.2;
    if (g_tables.limits.min_depth > r.depth.lo) r.depth.lo = g_tables.limits.min_depth;

    long nf = opti_grid_count(r.frustum_height.lo, r.frustum_height.hi);
    long nd = opti_grid_count(r.column_dia.lo, r.column_dia.hi);
    if (nf > FULL_DUG_OPTI_PASSES) nf = FULL_DUG_OPTI_PASSES;
    if (nd > FULL_DUG_OPTI_PASSES) nd = FULL_DUG_OPTI_PASSES;
    for (long a = 0; a < nf; ++a) {
        s.frustum_height = opti_grid_value(r.frustum_height.lo, a);
        for (long b = 0; b < nd; ++b) {
            const double dia = opti_grid_value(r.column_dia.lo, b);
            const double below = s.frustum_height + s.plate_height;
            s.base_dia = dia + 2.0 * below;
            s.column_dia = s.cylinder_dia = dia;
            s.column_height = s.cylinder_height = r.depth.lo - below + s.exposure;
            opti_try_depths_dug(below);
        }
    }
    opti_end_search_dug();
}

void opti_run_full_dug() {
    g_dug_opti.check_sequence = check_all_full_dug;
    // Column diameter, a pair this foundation does not use, frustum height,
    // burial depth (mm).
    OptiRange r[4];
    opti_read_ranges(DUG_OPTI_RANGE_FILE, OPTI_RANGE_CAPTION, r, 4);
    DugOptiRanges& o = g_dug_opti.ranges;
    o.column_dia = r[0];
    o.cylinder_term = OptiRange{0.0, 0.0};
    o.frustum_height = r[2];
    o.depth = r[3];
    opti_begin_candidates_dug();
    opti_search_full_dug();
    opti_pick_best_dug();
    opti_confirm_choice_dug();
}
