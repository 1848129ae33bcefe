// One reset per design family clears every record a run of that family
// fills, so that a test or a second run in the same process starts clean.
// Each case writes a marker into every record, resets, and expects zeros.
#include <gtest/gtest.h>

#include "design/common/anchor_bolts.h"
#include "design/common/design.h"
#include "design/common/inclined.h"
#include "design/common/results.h"
#include "design/common/round_section.h"
#include "design/common/run_state.h"
#include "design/common/tables.h"
#include "design/dug/dug.h"
#include "design/dug/full.h"
#include "design/dug/opti.h"
#include "design/dug/run_state.h"
#include "design/rock/opti.h"
#include "design/rock/rock.h"
#include "design/rock/run_state.h"
#include "design/slab/checks.h"
#include "design/slab/opti.h"
#include "design/slab/opti_stepped.h"
#include "design/slab/run_state.h"

namespace {

// The markers are non-zero, so a record the reset passes over shows up. A new shared record needs
// a line here and its counterpart in expect_common_clear; with one of them missing the check
// proves nothing or fails to notice the gap.
void mark_common() {
    g_ctx.report_on = 1;
    g_ctx.notices_shown = 3;
    g_ctx.base_clash = 1;
    g_job.header.calc_mode = 1;
    g_tables.bolt_strength = 160;
    g_table_scratch.rows = 4;
    g_bolt_choice.dia = 24;
    g_geom.base_width = 3;
    g_vol.concrete = 4.32;
    g_strength.column.bars_per_side = 5;
    g_tloads.te_t = 100;
    g_rotated.v[2] = 1;
    g_angle_steel.sigma = 50;
    g_rock_alpha.beta = 0.15;
}

// Comparing doubles with == is right here: the reset must leave zero itself, not a value close to
// it.
void expect_common_clear() {
    EXPECT_EQ(g_ctx.report_on, 0);
    EXPECT_EQ(g_ctx.notices_shown, 0u);
    EXPECT_EQ(g_ctx.base_clash, 0);
    EXPECT_EQ(g_job.header.calc_mode, 0);
    EXPECT_EQ(g_tables.bolt_strength, 0.0);
    EXPECT_EQ(g_table_scratch.rows, 0);
    EXPECT_EQ(g_bolt_choice.dia, 0.0);
    EXPECT_EQ(g_geom.base_width, 0.0);
    EXPECT_EQ(g_vol.concrete, 0.0);
    EXPECT_EQ(g_strength.column.bars_per_side, 0.0);
    EXPECT_EQ(g_tloads.te_t, 0.0);
    EXPECT_EQ(g_rotated.v[2], 0.0);
    EXPECT_EQ(g_angle_steel.sigma, 0.0);
    EXPECT_EQ(g_rock_alpha.beta, 0.0);
}

}  // namespace

TEST(RunState, DesignResetClearsTheSharedState) {
    mark_common();
    design_reset();
    expect_common_clear();
}

// The shared records are marked as well, because slab_reset has to clear them along with its own;
// a caller needs no separate design_reset.
TEST(RunState, SlabResetClearsTheSlabRun) {
    mark_common();
    g_stability.uplift_load = 10;
    g_steps.tension_count = 2;
    g_opti.feasible_count = 7;
    // Null is the marker because this field does not return to zero. A reset that merely zeroed
    // the record would leave null here and fail the comparison with check_all below.
    g_opti.check_sequence = nullptr;
    g_opti_stepped.layouts_skipped = 3;
    slab_reset();
    expect_common_clear();
    EXPECT_EQ(g_stability.uplift_load, 0.0);
    EXPECT_EQ(g_steps.tension_count, 0);
    EXPECT_EQ(g_opti.feasible_count, 0);
    EXPECT_EQ(g_opti.check_sequence, &check_all);  // the template's sequence
    EXPECT_EQ(g_opti_stepped.layouts_skipped, 0);
}

// Covers the excavated family's own records and also the round and elastic column results, which
// are not among those mark_common fills.
TEST(RunState, DugResetClearsTheExcavatedRun) {
    mark_common();
    g_dug.sizes.base_dia = 2;
    g_dug_geom.total_height = 3;
    g_dug_tables.mb = 1;
    g_dug_results.fa = 200;
    g_round_column.bar_count = 12;
    g_elastic_column.b0 = 1;
    g_dug_opti.feasible_count = 4;
    g_dug_opti.check_sequence = nullptr;
    dug_reset();
    expect_common_clear();
    EXPECT_EQ(g_dug.sizes.base_dia, 0.0);
    EXPECT_EQ(g_dug_geom.total_height, 0.0);
    EXPECT_EQ(g_dug_tables.mb, 0.0);
    EXPECT_EQ(g_dug_results.fa, 0.0);
    EXPECT_EQ(g_round_column.bar_count, 0.0);
    EXPECT_EQ(g_elastic_column.b0, 0.0);
    EXPECT_EQ(g_dug_opti.feasible_count, 0);
    // Compares function addresses: the family must get its own sequence back, and the slab's
    // check_all would fail here.
    EXPECT_EQ(g_dug_opti.check_sequence, &check_all_dug);
}

TEST(RunState, RockResetClearsTheRockRun) {
    mark_common();
    g_rock_job.sizes.top_dia = 1;
    g_rock.anchor_length = 500;
    g_rock_column.final_call = 1;
    // As in the other families, null stands for a pointer that the reset has to set again, in this
    // case to check_all_rock.
    g_opti_rock.check_sequence = nullptr;
    rock_reset();
    expect_common_clear();
    EXPECT_EQ(g_rock_job.sizes.top_dia, 0.0);
    EXPECT_EQ(g_rock.anchor_length, 0.0);
    EXPECT_EQ(g_rock_column.final_call, 0);
    EXPECT_EQ(g_opti_rock.check_sequence, &check_all_rock);
}
