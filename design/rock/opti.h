// Cost optimisation of the rock foundations (job CalcMode 0): embedded body
// (type 7), embedded body with high column (type 71), direct anchor (72).
//
// The search runs over top diameter d, bottom diameter Db and burial depth
// hb on the 0.1 m grid, every range with both of its bounds:
//   d   over line 1 of the range file;
//   Db  from d + 0.3 m upwards, at most to d + 2.3 m (21 values) and never
//       beyond the upper bound of line 2 (its lower bound is not used);
//   hb  over line 3, its lower bound raised to the minimum burial depth of
//       T_Design.txt, at most 50 depths.
// Every depth of a plan that passes the rock check sequence is priced and
// appended to the candidate file (not only the first one).  At the end the
// file is read back and the cheapest record (cost as printed, in whole
// units; the first of equal costs) goes into the job's sizes; it is then
// run through the check sequence once more before the report's final pass.
//
// Cost: concrete price x body volume (none for the direct anchor) + steel
// price x anchor-bolt steel over the foundation height,
//   pi x bolt count x d_b^2 / 4 x 1e-6 x (hb + exposure)  (d_b in mm).
//
// Files (under <installation folder>program\):
//   T_OptiYs.txt       three lines "lo hi" (mm): top diameter, bottom
//                      diameter, burial depth
//   T_OptiPrice.txt    unit prices (read for the first recorded candidate)
//   Middle_Result.txt  candidates, one record each (written, read back):
//                        " %.lf\n"                 cost
//                        " %6.3lf %6.3lf %6.3lf\n" concrete, steel, earth (0)
//                        " %6.3lf %6.3lf\n"        top and bottom diameter (m)
//                        " %6.3lf %6.3lf\n"        exposure and burial depth (m)
//                        "\n"
//   OptiDat_YS.txt     the chosen sizes (mm) and the column bar diameter
//                      (type 71; 0 for the other types)
//
// Lengths are metres in memory, millimetres in the range and result files.
#pragma once
#include "design/common/opti_kit.h"

#define OPTI_ROCK_RANGE_FILE "T_OptiYs.txt"
#define OPTI_ROCK_CANDIDATE_FILE "Middle_Result.txt"
#define OPTI_ROCK_RESULT_FILE "OptiDat_YS.txt"

// The bottom diameters of a top diameter d run from d + 0.3 m to at most
// d + 2.3 m.
constexpr double OPTI_ROCK_BOTTOM_START = 0.3;
constexpr double OPTI_ROCK_BOTTOM_SPAN = 2.3;
// Exposure of an optimised foundation: at least 0.2 m.
constexpr double OPTI_ROCK_MIN_EXPOSURE = 0.2;

enum {
    OPTI_ROCK_MAX_DEPTHS = 50,     // depths tried per plan
    OPTI_ROCK_MAX_RECORDS = 1000,  // records read back into the choice
};

// Search ranges (m); the depth's lower bound is raised to the minimum
// burial depth and stays raised.
struct OptiRockRanges {
    OptiRange top_dia;
    OptiRange base_dia;  // only hi is used
    OptiRange depth;
};

struct OptiRockState {
    OptiRockRanges ranges;
    OptiPrices prices;
    bool prices_read;  // prices holds the price file of this run
    OptiCandidate candidate;  // earth_qty stays 0
    OptiOutFile file;         // the candidate file while the search runs
    long feasible_count;      // candidates recorded
    long records_read;        // complete records taken into the choice
    // Check sequence run for every candidate (check_all_rock unless a test
    // sets its own); 0 = every check passed.
    double (*check_sequence)();
};
extern OptiRockState g_opti_rock;

// Clears the optimiser state; the check sequence becomes check_all_rock.
void opti_reset_rock();

// The optimiser of the rock programs: called by the run driver when
// CalcMode is 0, after the report's size section.  Reads T_OptiYs.txt,
// creates the candidate file, searches, reads the candidates back and
// confirms the choice.  On return the job's sizes (g_rock_job.sizes and
// g_job.sizes.exposure) hold the cheapest recorded candidate, and that
// candidate has passed the check sequence once more (otherwise the run has
// ended with the failing check's message).
void opti_run_rock();
// The grid search; ends the program with "优化计算无解,请分析原始数据" when
// nothing was recorded.
void opti_search_rock();
// Runs the depths of g_opti_rock.ranges.depth for the top and bottom
// diameters in the job's sizes and records every depth that passes.
void opti_try_depths_rock();
// Reads T_OptiPrice.txt into g_opti_rock.prices, once per run.
void opti_read_prices_rock();
// Quantities and cost of the current sizes from the last check pass
// (g_rock.concrete_volume, the bolt diameter of check_bolts); fills
// g_opti_rock.candidate and returns the cost.
double opti_cost_rock();
// Appends the current candidate to the candidate file.
void opti_write_candidate_rock();
// Reads the candidate file back (at most 1000 complete records) and copies
// the cheapest record into the job's sizes.
void opti_pick_best_rock();
// Runs the check sequence on the chosen sizes; when it fails, runs it once
// more as a check run, which shows the failing check's message and ends the
// program with exit code 1.
void opti_confirm_choice_rock();
// Writes OptiDat_YS.txt; called after the drawing data file.
void opti_write_result_rock();
