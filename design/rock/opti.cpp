// Cost optimisation of the rock foundations: range file, grid search over
// top diameter, bottom diameter and burial depth, cost, candidate file,
// choice of the cheapest record, result file.
#include "design/rock/opti.h"

#include <cstring>

#include "design/common/anchor_bolts.h"
#include "design/common/constants.h"
#include "design/common/design.h"
#include "design/common/tables.h"
#include "design/rock/rock.h"
#include "platform/plat.h"

OptiRockState g_opti_rock;

namespace {

// Numbers of one candidate record: cost, three quantities, top and bottom
// diameter, exposure, burial depth.
enum { RECORD_VALUES = 8 };

long min_count(long a, long b) { return a < b ? a : b; }

}  // namespace

void opti_reset_rock() {
    std::memset(&g_opti_rock, 0, sizeof g_opti_rock);
    g_opti_rock.check_sequence = check_all_rock;
}

void opti_run_rock() {
    OptiRange r[3];
    opti_read_ranges(OPTI_ROCK_RANGE_FILE, OPTI_RANGE_CAPTION, r, 3);
    OptiRockRanges& o = g_opti_rock.ranges;
    o.top_dia = r[0];
    o.base_dia = r[1];
    o.depth = r[2];
    if (!g_opti_rock.check_sequence) g_opti_rock.check_sequence = check_all_rock;
    g_opti_rock.feasible_count = 0;
    opti_out_create(&g_opti_rock.file, OPTI_ROCK_CANDIDATE_FILE);
    opti_search_rock();
    opti_pick_best_rock();
    opti_confirm_choice_rock();
}

void opti_search_rock() {
    OptiRockRanges& r = g_opti_rock.ranges;
    RockSizes& s = g_rock_job.sizes;
    if (g_job.sizes.exposure < OPTI_ROCK_MIN_EXPOSURE) g_job.sizes.exposure = OPTI_ROCK_MIN_EXPOSURE;
    if (g_tables.limits.min_depth > r.depth.lo) r.depth.lo = g_tables.limits.min_depth;

    const long nt = opti_grid_count(r.top_dia.lo, r.top_dia.hi);
    for (long i = 0; i < nt; ++i) {
        const double d = opti_grid_value(r.top_dia.lo, i);
        // A body without a top section is no foundation.
        if (!(d > 0)) continue;
        s.top_dia = d;
        // Bottom diameters from 0.3 m above the top, at most 2.3 m above it,
        // never beyond the range's upper bound.
        const double b0 = d + OPTI_ROCK_BOTTOM_START;
        const long nb = min_count(opti_grid_count(b0, r.base_dia.hi),
                                  opti_grid_count(b0, d + OPTI_ROCK_BOTTOM_SPAN));
        for (long j = 0; j < nb; ++j) {
            s.base_dia = opti_grid_value(b0, j);
            opti_try_depths_rock();
        }
    }

    if (g_opti_rock.file.file) opti_out_close(&g_opti_rock.file);
    if (g_opti_rock.feasible_count == 0) plat_fatal(OPTI_NO_SOLUTION_TEXT, OPTI_CAPTION);
}

void opti_try_depths_rock() {
    const OptiRange& depth = g_opti_rock.ranges.depth;
    RockSizes& s = g_rock_job.sizes;
    const long n = min_count(opti_grid_count(depth.lo, depth.hi), OPTI_ROCK_MAX_DEPTHS);
    for (long k = 0; k < n; ++k) {
        const double hb = opti_grid_value(depth.lo, k);
        // A depth of zero has no body (and nothing to divide the slope by).
        if (!(hb > 0)) continue;
        s.burial_depth = hb;
        if (g_opti_rock.check_sequence() != 0) continue;
        g_opti_rock.feasible_count += 1;
        opti_read_prices_rock();
        opti_cost_rock();
        opti_write_candidate_rock();
    }
}

// The prices are read once, for the first recorded candidate, and kept for
// every later one.
void opti_read_prices_rock() {
    if (g_opti_rock.prices_read) return;
    opti_read_price_file(&g_opti_rock.prices);
    g_opti_rock.prices_read = true;
}

double opti_cost_rock() {
    OptiCandidate& c = g_opti_rock.candidate;
    const OptiPrices& p = g_opti_rock.prices;
    const double db = g_bolt_choice.dia;  // mm
    const double height = g_rock_job.sizes.burial_depth + g_job.sizes.exposure;
    // The direct anchor derives no volume: its concrete is 0 here.
    c.concrete_qty = g_rock.concrete_volume;
    c.steel_qty = TFD_PI * g_job.bolt.bolt_count * db * db / 4 * 1e-6 * height;
    c.earth_qty = 0;
    c.cost = p.concrete_price * c.concrete_qty + p.steel_price * c.steel_qty;
    return c.cost;
}

void opti_write_candidate_rock() {
    const OptiCandidate& c = g_opti_rock.candidate;
    const RockSizes& s = g_rock_job.sizes;
    OptiOutFile* f = &g_opti_rock.file;
    opti_out_printf(f, " %.lf\n", c.cost);
    opti_out_printf(f, " %6.3lf %6.3lf %6.3lf\n", c.concrete_qty, c.steel_qty, c.earth_qty);
    opti_out_printf(f, " %6.3lf %6.3lf\n", s.top_dia, s.base_dia);
    opti_out_printf(f, " %6.3lf %6.3lf\n", g_job.sizes.exposure, s.burial_depth);
    opti_out_printf(f, "\n");
}

void opti_pick_best_rock() {
    OptiInFile in;
    if (!opti_in_open(&in, OPTI_ROCK_CANDIDATE_FILE))
        plat_fatal("不能打开数据文件(" OPTI_ROCK_CANDIDATE_FILE ")!", OPTI_CAPTION);
    OptiBest best;
    opti_best_init(&best);
    double cur[RECORD_VALUES], pick[RECORD_VALUES] = {0};
    while (best.count < OPTI_ROCK_MAX_RECORDS) {
        // A record cut short at the end of the file is no record.
        if (!opti_in_values(&in, cur, RECORD_VALUES)) break;
        if (opti_best_offer(&best, cur[0])) std::memcpy(pick, cur, sizeof pick);
    }
    opti_in_close(&in);
    g_opti_rock.records_read = best.count;
    if (best.index < 0) plat_fatal("数据文件(" OPTI_ROCK_CANDIDATE_FILE ")有误!", OPTI_CAPTION);

    RockSizes& s = g_rock_job.sizes;
    s.top_dia = pick[4];
    s.base_dia = pick[5];
    g_job.sizes.exposure = pick[6];
    s.burial_depth = pick[7];
}

void opti_confirm_choice_rock() {
    if (!g_opti_rock.check_sequence) g_opti_rock.check_sequence = check_all_rock;
    if (g_opti_rock.check_sequence() == 0) return;
    // Run the sequence as a check run: the failing check shows its clause
    // message and ends the program.
    const long mode = g_job.header.calc_mode;
    g_job.header.calc_mode = 1;
    g_opti_rock.check_sequence();
    g_job.header.calc_mode = mode;
    plat_fatal("优化结果校核不满足,请分析原始数据", OPTI_CAPTION);
}

void opti_write_result_rock() {
    const RockSizes& s = g_rock_job.sizes;
    const double bar = g_job.header.type_code == 71 ? g_job.materials.column_bar_dia : 0.0;
    OptiOutFile f;
    opti_out_create(&f, OPTI_ROCK_RESULT_FILE);
    opti_out_printf(&f, " %.lf %.lf\n", s.top_dia * 1000, s.base_dia * 1000);
    opti_out_printf(&f, " %.lf %.lf\n", g_job.sizes.exposure * 1000, s.burial_depth * 1000);
    opti_out_printf(&f, " %.lf\n", bar);
    opti_out_close(&f);
}
