// Cost optimisation of the slab foundations (job CalcMode 0).
//
// Instead of checking the sizes the job gives, the optimiser searches them on
// a 0.1 m grid: step heights, column width, base width, the width of the
// upper step, and for every plan the burial depth, deepened from the lower
// depth bound until the whole check sequence passes.  Every feasible plan is
// priced and appended to program\Optimize_Result.txt; at the end the file is
// read back and the cheapest record (cost as printed, in whole units; the
// first of equal costs) goes into the job's sizes for the report, the final
// check pass and the drawing data file.  The search keeps nothing in memory
// between candidates but the counter and the raised range bounds.
//
// Files (under <installation folder>program\):
//   T_OptiRx.txt     five lines "lo hi" (mm): upper step height, lowest
//                    step height, column width, base width, burial depth
//   T_OptiPrice.txt  concrete per m3, steel per m3, excavation per m3,
//                    excavation depth factor
//   Optimize_Result.txt  candidates, one record each (written, read back)
//   OptiDat_GR.txt   the chosen sizes (mm) and the column bar diameter
//
// The optimisers of other foundation types reuse the candidate machinery:
// opti_begin_candidates, opti_try_depths (on g_opti.ranges.depth with the
// check sequence of g_opti.check_sequence), opti_end_search, opti_pick_best,
// opti_confirm_choice and opti_write_result.
#pragma once
#include "design/common/opti_kit.h"

#define OPTI_RANGE_FILE "T_OptiRx.txt"
#define OPTI_CANDIDATE_FILE "Optimize_Result.txt"
#define OPTI_RESULT_FILE "OptiDat_GR.txt"

enum {
    OPTI_MAX_DEPTH_TRIES = 50,    // depths tried per plan
    OPTI_MAX_UPPER_WIDTHS = 30,   // widths of the upper step per base width
    OPTI_MAX_RECORD_STEPS = 19,   // steps of one record (a job's capacity)
};

// Search ranges (m); the lower bounds of base_width and depth are raised
// during the run and stay raised.
struct OptiRanges {
    OptiRange upper_step_height;  // step 1, only for jobs of two or more steps
    OptiRange base_step_height;   // step 2 of such jobs, else step 1
    OptiRange column_width;
    OptiRange base_width;         // B = column width + 2 x the step widths
    OptiRange depth;              // burial depth D
    // Stepped foundation only (T_OptiGx.txt, in place of the two step
    // heights): the projection of every step above the lowest one and the
    // projection of the lowest step (m), clamped.
    double step_projection;
    double base_step_projection;
};

struct OptiState {
    OptiRanges ranges;
    OptiPrices prices;
    OptiCandidate candidate;
    OptiOutFile file;      // the candidate file while the search runs
    long feasible_count;   // candidates recorded
    long records_read;     // complete records taken into the choice
    // Check sequence run for every candidate (check_all unless a program
    // sets its own); 0 = every check passed.
    double (*check_sequence)();
};
extern OptiState g_opti;

// Clears the optimiser state (start of a run, tests); the check sequence
// becomes check_all.
void opti_reset();

// The optimiser of the slab programs: called by the run driver when
// CalcMode is 0, after the tables are loaded (and the loads transformed),
// before the geometry is derived.  On return the job's sizes hold the
// cheapest recorded candidate, and that candidate has passed the check
// sequence once more (otherwise the run has ended with the failing check's
// message).
void opti_run();
// Reads T_OptiPrice.txt into g_opti.prices.
void opti_read_prices();
// The grid search; ends the program with "优化计算无解,请分析原始数据" when
// nothing was recorded.
void opti_search();
// Evaluates the plan in the job's sizes over the depths of
// g_opti.ranges.depth: the column height is set so that the burial depth
// runs from the lower depth bound in 0.1 m steps.  hs is the sum of the
// step heights under the column (every step of the job, so that the
// burial depth stays within the depth range); depths shallower than hs
// (steps standing above the ground) are not tried.  Once any candidate's
// base has reached the root opening (the run's clash flag), no plan goes
// through the checks any more, and the clashing one itself is never
// recorded; a depth beyond ht/B = 4.5 ends the plan.  Returns 0 when a
// depth passed and the candidate was recorded, non-zero otherwise.
double opti_try_depths(double hs);
// Quantities and cost of the current sizes from the last check pass; fills
// g_opti.candidate and returns the cost.
double opti_cost();
// Appends the current candidate to the candidate file.
void opti_write_candidate();
// Reads the candidate file back (at most 1999 complete records) and copies
// the cheapest record into the job's sizes.
void opti_pick_best();
// Writes OptiDat_GR.txt; called after the drawing data file.
void opti_write_result();

// Pieces of opti_run for the optimisers that search differently:
// creates the candidate file and zeroes the counter;
void opti_begin_candidates();
// closes the candidate file and ends the program with the no-solution
// message when nothing was recorded;
void opti_end_search();
// runs the check sequence on the chosen sizes: when it fails, the failing
// check is run once more as in a check run, which shows its clause message
// and ends the program with exit code 1.
void opti_confirm_choice();
