// Cost optimisation of the excavated foundations: range file, grid search,
// depth loop, cost, candidate file, choice of the cheapest record, result
// file.
#include "design/dug/opti.h"

#include <cstring>
#include <string>

#include "design/common/constants.h"
#include "design/common/results.h"
#include "design/common/tables.h"
#include "design/common/tolerance.h"
#include "design/dug/dug.h"
#include "platform/fmt.h"
#include "platform/plat.h"

DugOptiState g_dug_opti;

namespace {

constexpr double DUG_OPTI_PLATE = 0.1;     // base plate of every candidate (m)
constexpr double DUG_OPTI_EXPOSURE = 0.2;  // smallest exposure of the column (m)

std::string g_msg;

bool full_dug() { return g_job.header.type_code == 4; }

double (*sequence())() {
    if (!g_dug_opti.check_sequence) g_dug_opti.check_sequence = check_all_dug;
    return g_dug_opti.check_sequence;
}

// Grid values of a plan range; more than 99 are refused (a range wider
// than 9.8 m is no foundation size).
long plan_count(const OptiRange& r, int line) {
    long n = opti_grid_count(r.lo, r.hi);
    if (n > DUG_OPTI_MAX_PASSES) {
        g_msg = fmt_string("数据文件(%s)第%d行的优化范围超过%d个取值!", DUG_OPTI_RANGE_FILE,
                           line, (int)DUG_OPTI_MAX_PASSES);
        plat_fatal(g_msg.c_str(), OPTI_RANGE_CAPTION);
    }
    return n;
}

// Uplift depth and ht/D of the current sizes, as the geometry pass forms
// them.
double uplift_depth() {
    const DugSizes& s = g_dug.sizes;
    double total = s.column_height + (full_dug() ? 0.0 : s.cylinder_height) + s.frustum_height +
                   s.plate_height;
    return total - s.exposure - g_dug.ground.cone_depth - s.plate_height;
}

[[noreturn]] void candidate_file_bad() {
    plat_fatal("数据文件(" DUG_OPTI_CANDIDATE_FILE ")有误!", OPTI_CAPTION);
}

}  // namespace

void opti_reset_dug() {
    std::memset(&g_dug_opti, 0, sizeof g_dug_opti);
    g_dug_opti.check_sequence = check_all_dug;
}

void opti_mirror_sizes_dug() {
    g_job.sizes.column_width = g_dug.sizes.column_dia;
    g_job.sizes.column_height = g_dug.sizes.column_height;
    g_job.sizes.exposure = g_dug.sizes.exposure;
}

void opti_read_ranges_dug() {
    OptiRange r[4];
    opti_read_ranges(DUG_OPTI_RANGE_FILE, OPTI_RANGE_CAPTION, r, 4);
    DugOptiRanges& o = g_dug_opti.ranges;
    o.column_dia = r[0];
    o.cylinder_term = r[1];
    o.frustum_height = r[2];
    o.depth = r[3];
    plan_count(o.column_dia, 1);
    plan_count(o.cylinder_term, 2);
    plan_count(o.frustum_height, 3);
}

// The prices are read once, for the first recorded candidate, and kept for
// every later one.
void opti_read_prices_dug() {
    if (g_dug_opti.prices_read) return;
    opti_read_price_file(&g_dug_opti.prices);
    g_dug_opti.prices_read = true;
}

void opti_begin_candidates_dug() {
    sequence();
    g_dug_opti.feasible_count = 0;
    opti_out_create(&g_dug_opti.file, DUG_OPTI_CANDIDATE_FILE);
}

void opti_end_search_dug() {
    if (g_dug_opti.file.file) opti_out_close(&g_dug_opti.file);
    if (g_dug_opti.feasible_count == 0) plat_fatal(OPTI_NO_SOLUTION_TEXT, OPTI_CAPTION);
}

void opti_run_dug() {
    opti_read_ranges_dug();
    opti_begin_candidates_dug();
    opti_search_dug();
    opti_pick_best_dug();
    opti_confirm_choice_dug();
}

void opti_search_dug() {
    DugOptiRanges& r = g_dug_opti.ranges;
    DugSizes& s = g_dug.sizes;
    s.plate_height = DUG_OPTI_PLATE;
    if (s.exposure < DUG_OPTI_EXPOSURE) s.exposure = DUG_OPTI_EXPOSURE;
    if (g_tables.limits.min_depth > r.depth.lo) r.depth.lo = g_tables.limits.min_depth;

    const long nw = plan_count(r.cylinder_term, 2);
    const long nf = plan_count(r.frustum_height, 3);
    const long nc = plan_count(r.column_dia, 1);
    for (long a = 0; a < nw; ++a) {
        const double w = opti_grid_value(r.cylinder_term.lo, a);
        s.cylinder_height = w;
        for (long b = 0; b < nf; ++b) {
            const double f = opti_grid_value(r.frustum_height.lo, b);
            s.frustum_height = f;
            for (long c = 0; c < nc; ++c) {
                const double cd = opti_grid_value(r.column_dia.lo, c);
                s.column_dia = cd;
                s.cylinder_dia = cd + 2 * w;
                s.base_dia = cd + 2 * w + 2 * (f + DUG_OPTI_PLATE);
                const double below = w + f + DUG_OPTI_PLATE;
                s.column_height = r.depth.lo - below + s.exposure;
                opti_try_depths_dug(below);
            }
        }
    }
    opti_end_search_dug();
}

double opti_try_depths_dug(double below) {
    DugSizes& s = g_dug.sizes;
    const OptiRange& depth = g_dug_opti.ranges.depth;
    for (int t = 0; t < DUG_OPTI_MAX_DEPTH_TRIES; ++t) {
        if (opti_exceeds(opti_grid_value(depth.lo, t), depth.hi)) return 1;
        s.column_height = depth.lo - below + s.exposure + OPTI_GRID_STEP * t;
        if (full_dug()) s.cylinder_height = s.column_height;
        opti_mirror_sizes_dug();
        // The geometry pass ends the run on these; in the search they only
        // rule out this depth.  No soil above the base: try deeper.  A
        // slender cone beyond ht/D = 3.5: every deeper one is more slender.
        const double ht = uplift_depth();
        if (!(ht > 0.0)) continue;
        if (tol_greater(ht / s.base_dia, 3.5)) return 1;
        design_derive_geometry_dug();
        if (sequence()() == 0) {
            g_dug_opti.feasible_count += 1;
            opti_read_prices_dug();
            opti_cost_dug();
            opti_write_candidate_dug();
            return 0;
        }
    }
    return 1;
}

double opti_cost_dug() {
    const DugGeometry& g = g_dug_geom;
    const OptiPrices& p = g_dug_opti.prices;
    OptiCandidate& c = g_dug_opti.candidate;

    c.concrete_qty = g.concrete;

    // Column main bars over the whole height; the stored bars-per-side
    // value is taken as it stands.
    const double d = g_job.materials.column_bar_dia;
    c.steel_qty = g_strength.column.bars_per_side * TFD_PI * d * d / 4 * 1e-6 * g.total_height;

    // Excavation: a pit from the equivalent base side (plus 50 mm working
    // space each side) with side slopes of 0.15 per metre of uplift depth,
    // grown by the depth factor.
    const double ht = g.uplift_depth;
    const double a = g.equivalent_width + 0.1;
    const double b = a + 0.3 * ht;
    const double e = (a * a + a * b + b * b) * g.burial_depth / 3;
    const double factor = tol_less_equal(ht, 6.0) ? 1 + (ht - 1.8) * p.excavation_factor
                                                       : 1 + 4.2 * 1.25 * p.excavation_factor;
    c.earth_qty = e * factor;

    c.cost = p.concrete_price * c.concrete_qty + p.steel_price * c.steel_qty +
             p.earth_price * c.earth_qty;
    return c.cost;
}

void opti_write_candidate_dug() {
    const DugSizes& s = g_dug.sizes;
    const OptiCandidate& c = g_dug_opti.candidate;
    OptiOutFile* f = &g_dug_opti.file;
    opti_out_printf(f, " %.lf\n", c.cost);
    opti_out_printf(f, " %6.3lf %6.3lf %6.3lf\n", c.concrete_qty, c.steel_qty, c.earth_qty);
    opti_out_printf(f, " %6.3lf %6.3lf %6.3lf\n", s.column_dia, s.column_height, s.exposure);
    opti_out_printf(f, " %6.3lf %6.3lf\n", s.cylinder_dia, s.cylinder_height);
    opti_out_printf(f, " %6.3lf\n", s.frustum_height);
    opti_out_printf(f, " %6.3lf %6.3lf\n", s.base_dia, s.plate_height);
    opti_out_printf(f, "\n");
}

void opti_pick_best_dug() {
    OptiInFile in;
    if (!opti_in_open(&in, DUG_OPTI_CANDIDATE_FILE))
        plat_fatal("不能打开数据文件(" DUG_OPTI_CANDIDATE_FILE ")!", OPTI_CAPTION);
    OptiBest best;
    opti_best_init(&best);
    double cur[DUG_OPTI_RECORD_VALUES], pick[DUG_OPTI_RECORD_VALUES] = {0};
    while (best.count < OPTI_MAX_RECORDS) {
        // A record cut short at the end of the file is no record.
        if (!opti_in_values(&in, cur, DUG_OPTI_RECORD_VALUES)) break;
        if (opti_best_offer(&best, cur[0])) std::memcpy(pick, cur, sizeof pick);
    }
    opti_in_close(&in);
    g_dug_opti.records_read = best.count;
    g_dug_opti.chosen_record = best.index;
    if (best.index < 0) candidate_file_bad();

    DugSizes& s = g_dug.sizes;
    s.column_dia = pick[4];
    s.column_height = pick[5];
    s.exposure = pick[6];
    s.cylinder_dia = pick[7];
    s.cylinder_height = pick[8];
    s.frustum_height = pick[9];
    s.base_dia = pick[10];
    s.plate_height = pick[11];
    opti_mirror_sizes_dug();
}

void opti_confirm_choice_dug() {
    opti_mirror_sizes_dug();
    design_derive_geometry_dug();
    if (sequence()() == 0) return;
    // The sizes as read back (to the millimetre) fail: run the sequence as
    // a check run, so that the failing check shows its clause and ends the
    // program.
    long mode = g_job.header.calc_mode;
    g_job.header.calc_mode = 1;
    design_derive_geometry_dug();
    sequence()();
    g_job.header.calc_mode = mode;
    plat_fatal("优化结果校核不满足,请分析原始数据", OPTI_CAPTION);
}

void opti_write_result_dug() {
    const DugSizes& s = g_dug.sizes;
    OptiOutFile f;
    opti_out_create(&f, DUG_OPTI_RESULT_FILE);
    opti_out_printf(&f, " %.lf %.lf %.lf\n", s.column_dia * 1000, s.column_height * 1000,
                    s.exposure * 1000);
    opti_out_printf(&f, " %.lf %.lf\n", s.cylinder_dia * 1000, s.cylinder_height * 1000);
    opti_out_printf(&f, " %.lf\n", s.frustum_height * 1000);
    opti_out_printf(&f, " %.lf %.lf\n", s.base_dia * 1000, s.plate_height * 1000);
    opti_out_printf(&f, " %.lf\n", g_job.materials.column_bar_dia);
    opti_out_close(&f);
}
