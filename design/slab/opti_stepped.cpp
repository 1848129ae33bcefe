// Cost optimiser of the stepped foundation: range file, step layout from the
// base width, grid search over base width, column width and depth.
#include "design/slab/opti_stepped.h"

#include <cmath>

#include "design/common/design.h"
#include "design/common/tables.h"
#include "design/common/tolerance.h"
#include "design/slab/geometry.h"
#include "design/slab/opti.h"
#include "design/slab/variants.h"

OptiSteppedRanges g_opti_stepped;

namespace {

// Remainders are compared with the 50 mm raster values to 0.01 mm.
constexpr double LAYOUT_EPS = 1e-5;

bool near(double r, double v) { return std::fabs(r - v) < LAYOUT_EPS; }

double summed_width(double n) {
    double w = 0;
    for (long i = 1; i <= (long)n; ++i) w += g_job.sizes.step_width[i];
    return w;
}

double clamp(double v, double lo, double hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

}  // namespace

void opti_read_stepped_ranges() {
    OptiRange r[5];
    opti_read_ranges(OPTI_STEPPED_RANGE_FILE, OPTI_STEPPED_CAPTION, r, 5);
    // Only the first value of each projection line counts.
    g_opti.ranges.step_projection = clamp(r[0].lo, OPTI_STEP_PROJ_MIN, OPTI_STEP_PROJ_MAX);
    g_opti.ranges.base_step_projection = clamp(r[1].lo, OPTI_BASE_PROJ_MIN, OPTI_BASE_PROJ_MAX);
    g_opti.ranges.column_width = r[2];
    g_opti.ranges.base_width = r[3];
    g_opti.ranges.depth = r[4];
}

double opti_step_layout(double cw, double b, double p1, double p2) {
    // The upper projections are laid out in whole multiples of 100 mm up to
    // 600 mm; other values of p1 have no layout.
    if (!(p1 == 0.3 || p1 == 0.4 || p1 == 0.5 || p1 == 0.6)) return 0;

    // Projection per side that the steps above the lowest one must cover.
    double p = ((b - cw) - 2.0 * p2) * 0.5;
    double q = std::trunc(p / p1 + LAYOUT_EPS);
    if (!(q >= 0.0) || q > OPTI_STEP_MAX_MULTIPLE) return 0;
    long k = (long)q;
    double r = std::fmod(p, p1);

    double w[DESIGN_MAX_ITEMS + 1];
    long n = 0;
    auto put = [&](double v, long times) {
        for (long i = 0; i < times; ++i) w[++n] = v;
    };
    if (k == 0) {
        put(p1, 1);
        put(p2, 1);
    } else if (near(r, 0.0) || near(r, p1)) {
        put(p1, k);
        put(p2, 1);
    } else if (near(r, 0.05) || near(r, 0.1)) {
        // A remainder up to 100 mm widens the top step by 100 mm.
        put(p1 + 0.1, 1);
        put(p1, k - 1);
        put(p2, 1);
    } else if (near(r, 0.15) || near(r, 0.2)) {
        put(p1 + 0.2, 1);
        put(p1, k - 1);
        put(p2, 1);
    } else {
        // Larger remainders get a step of their own above the lowest one,
        // rounded up to the next 100 mm but not beyond p1.
        double extra = 0;
        if (near(r, 0.25) || (p1 >= 0.4 && near(r, 0.3)))
            extra = 0.3;
        else if (p1 >= 0.4 && (near(r, 0.35) || (p1 >= 0.5 && near(r, 0.4))))
            extra = 0.4;
        else if (p1 >= 0.5 && (near(r, 0.45) || (p1 >= 0.6 && near(r, 0.5))))
            extra = 0.5;
        else if (p1 >= 0.6 && near(r, 0.55))
            extra = 0.6;
        else
            return 0;
        put(p1, k);
        put(extra, 1);
        put(p2, 1);
    }

    JobSizes& s = g_job.sizes;
    for (long i = 1; i <= DESIGN_MAX_ITEMS; ++i) {
        s.step_width[i] = i <= n ? w[i] : 0.0;
        s.step_height[i] = s.step_width[i];
    }
    return (double)n;
}

double opti_column_height_at_min_depth(double cw, double n) {
    (void)cw;
    const JobSizes& s = g_job.sizes;
    long count = design_count(n);
    if (count > DESIGN_MAX_ITEMS) count = DESIGN_MAX_ITEMS;
    double heights = 0;
    for (long i = 1; i <= count; ++i) heights += s.step_height[i];
    g_opti_stepped.summed_height = heights;
    return g_opti.ranges.depth.lo - heights + s.exposure;
}

void opti_run_stepped() {
    opti_read_stepped_ranges();
    opti_read_prices();
    if (!g_opti.check_sequence) g_opti.check_sequence = check_all_stepped;
    opti_begin_candidates();
    opti_search_stepped();
    opti_pick_best();
    opti_confirm_choice();
}

void opti_search_stepped() {
    JobSizes& s = g_job.sizes;
    OptiRanges& r = g_opti.ranges;
    const double p1 = r.step_projection;
    const double p2 = r.base_step_projection;

    s.step_count = 0;
    g_geom.burial_depth = 0;
    for (int i = 0; i <= DESIGN_MAX_ITEMS; ++i) {
        s.step_width[i] = 0;
        s.step_height[i] = 0;
    }
    if (s.exposure < 0.2) s.exposure = 0.2;
    if (g_tables.limits.min_depth > r.depth.lo) r.depth.lo = g_tables.limits.min_depth;

    g_opti_stepped.layouts_skipped = 0;
    const long nb = opti_grid_count(r.base_width.lo, r.base_width.hi);
    const long nc = opti_grid_count(r.column_width.lo, r.column_width.hi);
    for (long i = 0; i < nb; ++i) {
        const double b = opti_grid_value(r.base_width.lo, i);
        g_geom.base_width = b;
        for (long k = 0; k < nc; ++k) {
            const double cw = opti_grid_value(r.column_width.lo, k);
            s.column_width = cw;
            const double n = opti_step_layout(cw, b, p1, p2);
            // A projection the remainder table does not lay out: no
            // candidate (the step count would be undefined).
            if (n == 0) {
                g_opti_stepped.layouts_skipped += 1;
                continue;
            }
            s.step_count = n;
            const double ch = opti_column_height_at_min_depth(cw, n);
            const double hs = g_opti_stepped.summed_height;
            // The steps alone reach below the lowest depth (negative column
            // height): a wider column of this base width is not tried either.
            if (tol_less(r.depth.lo + s.exposure, hs)) break;
            // The layout rounds the projection up; a base that ends up
            // wider than the range allows is no candidate.
            if (opti_exceeds(cw + 2.0 * summed_width(n), r.base_width.hi)) {
                g_opti_stepped.layouts_skipped += 1;
                continue;
            }
            s.column_height = ch;
            opti_try_depths(hs);
        }
    }
    opti_end_search();
}
