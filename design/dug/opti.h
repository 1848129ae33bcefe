// Cost optimisation of the excavated foundations (job CalcMode 0).
//
// The half-excavated straight column (type 5) searches its sizes on the
// 0.1 m grid: the cylinder term w (the cylinder height, and half the
// difference between cylinder and column diameter), the frustum height f
// and the column side, in that nesting.  Every plan gets a 0.1 m base plate
// whose outstand equals f + 0.1, so the flare ratio is exactly 1; the
// burial depth is deepened from the lower depth bound until the excavated
// check sequence passes.  Every feasible size set is priced and appended
// to program\Middle_Result.txt; at the end the file is read back and the
// first record of the lowest printed cost goes into the job's sizes.
//
// Files (under <installation folder>program\):
//   T_OptiTw.txt       four lines "lo hi" (mm): column side, cylinder term,
//                      frustum height, burial depth
//   T_OptiPrice.txt    the unit prices (read for the first recorded candidate)
//   Middle_Result.txt  candidates, seven lines each (written, read back)
//   OptiDat_TW.txt     the chosen sizes (mm) and the column bar diameter
//
// The fully excavated foundation (type 4) searches differently but shares
// the depth loop, the cost, the record, the read-back, the confirmation
// and the result file: it sets g_dug_opti.ranges and, if it has its own
// check sequence, g_dug_opti.check_sequence, then calls
// opti_begin_candidates_dug, its search (opti_try_depths_dug per plan),
// opti_end_search_dug, opti_pick_best_dug and opti_confirm_choice_dug.
//
// Names shared with the slab optimiser of the same library carry _dug.
#pragma once
#include "design/common/opti_kit.h"

#define DUG_OPTI_RANGE_FILE "T_OptiTw.txt"
#define DUG_OPTI_CANDIDATE_FILE "Middle_Result.txt"
#define DUG_OPTI_RESULT_FILE "OptiDat_TW.txt"

enum {
    DUG_OPTI_MAX_PASSES = 99,       // grid values of one plan range
    DUG_OPTI_MAX_DEPTH_TRIES = 49,  // depths tried per plan
    DUG_OPTI_RECORD_VALUES = 12,    // numbers of one candidate record
};

// Search ranges (m); the depth lower bound is raised to the minimum burial
// depth and stays raised.
struct DugOptiRanges {
    OptiRange column_dia;
    OptiRange cylinder_term;
    OptiRange frustum_height;
    OptiRange depth;
};

struct DugOptiState {
    DugOptiRanges ranges;
    OptiPrices prices;
    bool prices_read;  // prices holds the price file of this run
    OptiCandidate candidate;
    OptiOutFile file;      // the candidate file while the search runs
    long feasible_count;   // candidates recorded
    long records_read;     // complete records taken into the choice
    long chosen_record;    // 0-based index of the chosen record
    // Check sequence of every candidate (check_all_dug unless set);
    // 0 = every check passed.
    double (*check_sequence)();
};
extern DugOptiState g_dug_opti;

// Clears the optimiser state (tests); the check sequence becomes
// check_all_dug.
void opti_reset_dug();

// The optimiser of half_dug_column_design: reads T_OptiTw.txt, searches,
// reads the candidates back and confirms the choice.  On return the job's
// sizes (g_dug.sizes, mirrored into g_job.sizes) hold the cheapest record
// and its geometry has been derived and passed the check sequence.
void opti_run_dug();
// Reads the four ranges of T_OptiTw.txt (mm) into g_dug_opti.ranges (m).
// A plan range of more than 99 grid values is refused.
void opti_read_ranges_dug();
// Reads T_OptiPrice.txt into g_dug_opti.prices, once per run.
void opti_read_prices_dug();
// The grid search of type 5; ends the program with the no-solution message
// when nothing was recorded.
void opti_search_dug();
// Deepens the plan in the job's sizes: s is the height below the column
// (cylinder, frustum and plate for type 5; frustum and plate for type 4).
// The column height is set so that the burial depth runs from the lower
// depth bound in 0.1 m steps, at most 49 depths and none beyond the upper
// bound.  A depth at which ht/D would exceed 3.5 ends the plan (deeper ones
// only grow the ratio); one at which no soil stands above the base is
// skipped.  Returns 0 when a depth passed and the candidate was recorded,
// non-zero otherwise.
double opti_try_depths_dug(double s);
// Quantities and cost of the current sizes from the last check pass; fills
// g_dug_opti.candidate and returns the cost.
double opti_cost_dug();
// Appends the current candidate to the candidate file.
void opti_write_candidate_dug();
// Reads Middle_Result.txt back (at most 1999 complete records) and copies
// the first record of the lowest cost into the job's sizes.
void opti_pick_best_dug();
// Writes OptiDat_TW.txt; called after the drawing data file.
void opti_write_result_dug();

// Pieces for the searches of both types:
// creates the candidate file and zeroes the counter;
void opti_begin_candidates_dug();
// closes the candidate file; no record ends the program with
// "优化计算无解,请分析原始数据";
void opti_end_search_dug();
// derives the geometry of the chosen sizes and runs the check sequence;
// when it fails, the sequence runs once more as in a check run, which shows
// the failing clause and ends the program (exit code 1).
void opti_confirm_choice_dug();
// Copies the column of g_dug.sizes into g_job.sizes, where the template's
// sections and checks read it.
void opti_mirror_sizes_dug();
