// Cost optimisation of the slab foundations: range and price files, grid
// search, depth loop, cost, candidate file, choice of the cheapest record,
// result file.
#include "design/slab/opti.h"

#include <cmath>
#include <cstring>

#include "design/common/constants.h"
#include "design/common/tables.h"
#include "design/common/tolerance.h"
#include "design/slab/checks.h"
#include "design/slab/geometry.h"
#include "platform/plat.h"

OptiState g_opti;

namespace {

// Largest number of step values written per record line.
long record_steps() {
    long n = design_count(g_job.sizes.step_count);
    return n > (long)DESIGN_MAX_ITEMS ? (long)DESIGN_MAX_ITEMS : n;
}

// Sums of the heights and of the widths of the steps below the searched
// ones (steps 3..n of a job with more than two steps; they keep the job's
// sizes).
double fixed_step_heights(long first) {
    double h = 0;
    long n = record_steps();
    for (long i = first; i <= n; ++i) h += g_job.sizes.step_height[i];
    return h;
}

double fixed_step_widths(long first) {
    double w = 0;
    long n = record_steps();
    for (long i = first; i <= n; ++i) w += g_job.sizes.step_width[i];
    return w;
}

// One depth of a plan: 1 passes, 0 fails, -1 fails and so does every deeper
// one.  The caller has made sure that the run's clash flag is clear.
int candidate_passes() {
    // Fresh geometry for the first check of the sequence; ht/B beyond 4.5
    // refuses the candidate (and every deeper one: the ratio only grows).
    int ratio = design_derive_geometry();
    // The sequence runs in its own order, so a base that reaches the root
    // opening raises the run's clash flag wherever the sequence derives the
    // volumes, even for a candidate that then fails the ratio.
    double result = g_opti.check_sequence();
    // A base that reaches the root opening is no foundation, whatever the
    // checks say: it is never recorded.
    if (g_ctx.base_clash) return -1;
    if (ratio == 3) return -1;
    return result == 0 ? 1 : 0;
}

// Number of base widths searched from b0: 1 + the whole steps of 0.1 m to
// the upper bound, halved (rounded down): the lower half of the range.
long base_width_count(double b0, double hi) {
    long n = opti_grid_count(b0, hi);
    if (n <= 0) return 0;
    return (n - 1) / 2 + 1;
}

// Raises the base-width lower bound to x for good and returns it.
double raise_base_width(double x) {
    OptiRange& b = g_opti.ranges.base_width;
    if (x > b.lo) b.lo = x;
    return b.lo;
}

void two_step_search() {
    OptiRanges& r = g_opti.ranges;
    JobSizes& s = g_job.sizes;
    // Steps 3..n stand under the searched ones: the burial depth counts
    // their heights, and the foundation's base is wider than B by their
    // widths.
    double below = fixed_step_heights(3);
    double outside = 2 * fixed_step_widths(3);
    long n1 = opti_grid_count(r.upper_step_height.lo, r.upper_step_height.hi);
    for (long i = 0; i < n1; ++i) {
        double h1 = opti_grid_value(r.upper_step_height.lo, i);
        long n2 = opti_grid_count(r.base_step_height.lo, r.base_step_height.hi);
        for (long j = 0; j < n2; ++j) {
            double h2 = opti_grid_value(r.base_step_height.lo, j);
            long nc = opti_grid_count(r.column_width.lo, r.column_width.hi);
            for (long k = 0; k < nc; ++k) {
                double cw = opti_grid_value(r.column_width.lo, k);
                s.column_width = cw;
                double b0 = raise_base_width(cw + 2 * (h1 + h2) + 0.1);
                if (opti_exceeds(b0, r.base_width.hi)) break;
                long nb = base_width_count(b0, r.base_width.hi);
                for (long l = 0; l < nb; ++l) {
                    double b = opti_grid_value(b0, l);
                    if (opti_exceeds(b, r.base_width.hi)) break;
                    // A base that the fixed steps make wider than the range
                    // allows is no candidate.
                    if (opti_exceeds(b + outside, r.base_width.hi)) break;
                    double w1_min = cw + 2 * h1 + 0.1;
                    for (int d = 0; d < OPTI_MAX_UPPER_WIDTHS; ++d) {
                        double w1 = w1_min + 0.1 * d;
                        double p = (b - w1) * 0.5;
                        if (tol_less(p, h2 + 0.1)) break;
                        s.step_height[1] = h1;
                        s.step_height[2] = h2;
                        s.step_width[1] = (w1 - cw) * 0.5;
                        s.step_width[2] = p;
                        opti_try_depths(h1 + h2 + below);
                    }
                }
            }
            s.column_width = r.column_width.lo;
        }
    }
}

void one_step_search() {
    OptiRanges& r = g_opti.ranges;
    JobSizes& s = g_job.sizes;
    long n2 = opti_grid_count(r.base_step_height.lo, r.base_step_height.hi);
    for (long j = 0; j < n2; ++j) {
        double h = opti_grid_value(r.base_step_height.lo, j);
        long nc = opti_grid_count(r.column_width.lo, r.column_width.hi);
        for (long k = 0; k < nc; ++k) {
            double cw = opti_grid_value(r.column_width.lo, k);
            s.column_width = cw;
            double b0 = raise_base_width(cw + 2 * h + 0.1);
            if (opti_exceeds(b0, r.base_width.hi)) break;
            long nb = base_width_count(b0, r.base_width.hi);
            for (long l = 0; l < nb; ++l) {
                double b = opti_grid_value(b0, l);
                if (opti_exceeds(b, r.base_width.hi)) break;
                s.step_height[1] = h;
                s.step_width[1] = (b - cw) * 0.5;
                opti_try_depths(h);
            }
        }
        s.column_width = r.column_width.lo;
    }
}

// A record as read back.
struct ReadRecord {
    double head[8];  // cost, 3 quantities, column width, column height, exposure, step count
    long steps;
    double width[OPTI_MAX_RECORD_STEPS + 1];
    double height[OPTI_MAX_RECORD_STEPS + 1];
};

[[noreturn]] void candidate_file_bad() {
    plat_fatal("数据文件(" OPTI_CANDIDATE_FILE ")有误!", OPTI_CAPTION);
}

}  // namespace

void opti_reset() {
    std::memset(&g_opti, 0, sizeof g_opti);
    g_opti.check_sequence = check_all;
}

void opti_read_prices() { opti_read_price_file(&g_opti.prices); }

void opti_begin_candidates() {
    if (!g_opti.check_sequence) g_opti.check_sequence = check_all;
    g_opti.feasible_count = 0;
    opti_out_create(&g_opti.file, OPTI_CANDIDATE_FILE);
}

void opti_end_search() {
    if (g_opti.file.file) opti_out_close(&g_opti.file);
    if (g_opti.feasible_count == 0) plat_fatal(OPTI_NO_SOLUTION_TEXT, OPTI_CAPTION);
}

void opti_run() {
    OptiRange r[5];
    opti_read_ranges(OPTI_RANGE_FILE, OPTI_RANGE_CAPTION, r, 5);
    OptiRanges& o = g_opti.ranges;
    o.upper_step_height = r[0];
    o.base_step_height = r[1];
    o.column_width = r[2];
    o.base_width = r[3];
    o.depth = r[4];
    opti_read_prices();
    opti_begin_candidates();
    opti_search();
    opti_pick_best();
    opti_confirm_choice();
}

void opti_search() {
    if (g_tables.limits.min_depth > g_opti.ranges.depth.lo)
        g_opti.ranges.depth.lo = g_tables.limits.min_depth;
    if (g_job.sizes.exposure < 0.2) g_job.sizes.exposure = 0.2;
    if (g_job.sizes.step_count > 1)
        two_step_search();
    else
        one_step_search();
    opti_end_search();
}

double opti_try_depths(double hs) {
    JobSizes& s = g_job.sizes;
    const OptiRange& depth = g_opti.ranges.depth;
    // Once a base has reached the root opening, no later candidate of the
    // run goes through the checks.
    if (g_ctx.base_clash) return 1;
    for (int t = 0; t < OPTI_MAX_DEPTH_TRIES; ++t) {
        double d = opti_grid_value(depth.lo, t);
        if (opti_exceeds(d, depth.hi)) return 1;
        // Depths at which the steps would stand above the ground are no
        // foundation (the column would be shorter than its exposure).
        if (tol_less(d, hs)) continue;
        s.column_height = depth.lo - hs + s.exposure + 0.1 * t;
        g_geom.burial_depth = d;
        int pass = candidate_passes();
        if (pass < 0) return 1;
        if (pass > 0) {
            g_opti.feasible_count += 1;
            opti_cost();
            opti_write_candidate();
            return 0;
        }
    }
    return 1;
}

double opti_cost() {
    const JobSizes& s = g_job.sizes;
    OptiCandidate& c = g_opti.candidate;
    const OptiPrices& p = g_opti.prices;
    bool slab = g_job.header.type_code == 2 || g_job.header.type_code == 3;
    double b = g_geom.base_width;
    double d = g_geom.burial_depth;
    double t = g_geom.uplift_depth;

    c.concrete_qty = g_vol.concrete;
    if (slab) c.concrete_qty += 0.05 * (b + 0.1) * (b + 0.1);  // bedding under the base

    double dc = g_job.materials.column_bar_dia;
    double steel = 4 * (g_strength.column.bars_per_side - 1) * TFD_PI / 4 * dc * dc * 1e-6 *
                   g_geom.total_height;
    if (slab) {
        double w2 = s.step_count > 1 ? s.step_width[2] : 0;
        double ds = g_strength.step_layer.dia, dp = g_strength.lower_layer.dia;
        steel += 2 * (b - 2 * w2) * g_strength.step_layer.count * TFD_PI / 4 * ds * ds * 1e-6 +
                 4 * b * g_strength.lower_layer.count * TFD_PI / 4 * dp * dp * 1e-6;
    }
    c.steel_qty = steel;

    // Excavation: a frustum from the base (plus 50 mm working space each
    // side) with side slopes of 0.15 per metre, grown by the depth factor.
    double a = b + 0.1;
    double top = a + 0.3 * t;
    double e = d / 3 * (a * a + top * top + a * top);
    double f = tol_less_equal(t, 6.0) ? (t - 1.8) * p.excavation_factor
                                           : 4.2 * 1.25 * p.excavation_factor;
    c.earth_qty = e * (1 + f);

    c.cost = p.concrete_price * c.concrete_qty + p.steel_price * c.steel_qty +
             p.earth_price * c.earth_qty;
    return c.cost;
}

void opti_write_candidate() {
    const JobSizes& s = g_job.sizes;
    const OptiCandidate& c = g_opti.candidate;
    OptiOutFile* f = &g_opti.file;
    long n = record_steps();
    opti_out_printf(f, " %.lf\n", c.cost);
    opti_out_printf(f, " %6.3lf %6.3lf  %6.3lf\n", c.concrete_qty, c.steel_qty, c.earth_qty);
    opti_out_printf(f, " %6.3lf %6.3lf %6.3lf  %.lf\n", s.column_width, s.column_height,
                    s.exposure, s.step_count);
    opti_out_list(f, " %6.3lf ", s.step_width, n);
    opti_out_list(f, " %6.3lf ", s.step_height, n);
    opti_out_printf(f, "\n");
}

void opti_pick_best() {
    OptiInFile in;
    if (!opti_in_open(&in, OPTI_CANDIDATE_FILE))
        plat_fatal("不能打开数据文件(" OPTI_CANDIDATE_FILE ")!", OPTI_CAPTION);
    OptiBest best;
    opti_best_init(&best);
    ReadRecord cur = {}, pick = {};
    while (best.count < OPTI_MAX_RECORDS) {
        if (!opti_in_values(&in, cur.head, 8)) break;
        double n = cur.head[7];
        if (n < 0 || n != std::floor(n)) {
            opti_in_close(&in);
            candidate_file_bad();
        }
        // A record of more steps than a job can hold ends the read-back.
        if (n > OPTI_MAX_RECORD_STEPS) break;
        cur.steps = (long)n;
        if (!opti_in_values(&in, cur.width + 1, (int)cur.steps)) break;
        if (!opti_in_values(&in, cur.height + 1, (int)cur.steps)) break;
        if (opti_best_offer(&best, cur.head[0])) pick = cur;
    }
    opti_in_close(&in);
    g_opti.records_read = best.count;
    if (best.index < 0) candidate_file_bad();

    JobSizes& s = g_job.sizes;
    for (int i = 1; i <= DESIGN_MAX_ITEMS; ++i) {
        s.step_width[i] = 0;
        s.step_height[i] = 0;
    }
    s.column_width = pick.head[4];
    s.column_height = pick.head[5];
    s.exposure = pick.head[6];
    s.step_count = pick.head[7];
    for (long i = 1; i <= pick.steps; ++i) {
        s.step_width[i] = pick.width[i];
        s.step_height[i] = pick.height[i];
    }
}

void opti_confirm_choice() {
    // The chosen sizes are judged on their own: the run's clash flag, set by
    // some earlier candidate, says nothing of them (and stays set).
    int clash = g_ctx.base_clash;
    g_ctx.base_clash = 0;
    int pass = candidate_passes();
    g_ctx.base_clash |= clash;
    if (pass > 0) return;
    // Run the geometry and the sequence as a check run: the failing test
    // shows its message (ht/B, base clash or the clause of the check) and
    // ends the program.
    long mode = g_job.header.calc_mode;
    g_job.header.calc_mode = 1;
    design_derive_geometry();
    g_opti.check_sequence();
    g_job.header.calc_mode = mode;
    plat_fatal("优化结果校核不满足,请分析原始数据", OPTI_CAPTION);
}

void opti_write_result() {
    const JobSizes& s = g_job.sizes;
    long n = record_steps();
    double w[DESIGN_MAX_ITEMS + 1] = {0}, h[DESIGN_MAX_ITEMS + 1] = {0};
    for (long i = 1; i <= n; ++i) {
        w[i] = s.step_width[i] * 1000;
        h[i] = s.step_height[i] * 1000;
    }
    OptiOutFile f;
    opti_out_create(&f, OPTI_RESULT_FILE);
    opti_out_printf(&f, " %.lf %.lf %.lf %.lf\n", s.column_width * 1000, s.column_height * 1000,
                    s.exposure * 1000, s.step_count);
    opti_out_list(&f, " %.lf ", w, n);
    opti_out_list(&f, " %.lf ", h, n);
    opti_out_printf(&f, " %.lf\n", g_job.materials.column_bar_dia);
    opti_out_close(&f);
}
