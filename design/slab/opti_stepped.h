// Cost optimiser of the stepped (rigid, plain-concrete) foundation.
//
// The step sizes are not searched: for every base width and column width of
// the grid the steps are laid out from the base width, every step as high
// as it projects (height = projection, so the rigid angle is met exactly).
// The steps above the lowest one project by the upper projection p1, the
// lowest one by p2; what p1 does not divide evenly is taken up by a wider
// top step or by one extra step (the remainder table of
// opti_step_layout).  Each layout is then deepened over the depth range by
// the template's depth loop and priced like every other candidate.
//
// Range file <installation folder>program\T_OptiGx.txt, five lines "lo hi"
// in millimetres:
//   1  upper step projection p1 (first value, clamped to 300..800 mm;
//      the second value is read and ignored)
//   2  lowest step projection p2 (first value, clamped to 300..500 mm;
//      the second value is read and ignored)
//   3  column width range
//   4  base width range
//   5  burial depth range (lower bound raised to the minimum burial depth)
//
// Lengths are metres in memory.
#pragma once
#include "design/common/opti_kit.h"

#define OPTI_STEPPED_RANGE_FILE "T_OptiGx.txt"
#define OPTI_STEPPED_CAPTION "基础优化设计"

// Clamps of the two projections (m).
constexpr double OPTI_STEP_PROJ_MIN = 0.3;
constexpr double OPTI_STEP_PROJ_MAX = 0.8;
constexpr double OPTI_BASE_PROJ_MIN = 0.3;
constexpr double OPTI_BASE_PROJ_MAX = 0.5;
// Largest multiple k of p1 the remainder table lays out (k = 0..9).
enum { OPTI_STEP_MAX_MULTIPLE = 9 };

// Search state of the stepped optimiser besides g_opti.ranges (slab/opti.h),
// which holds the two projections of T_OptiGx.txt and the column width,
// base width and depth ranges that the template's depth loop reads.
struct OptiSteppedRanges {
    double summed_height;         // Hs of the last layout (m)
    long layouts_skipped;         // base/column width pairs not laid out
};
extern OptiSteppedRanges g_opti_stepped;

// Reads T_OptiGx.txt: clamps the two projections into
// g_opti.ranges.step_projection (p1) and base_step_projection (p2) and sets
// g_opti.ranges.column_width, base_width and depth.  Missing:
// "不能打开数据文件(T_OptiGx.txt)!" (caption "基础优化设计"), exit code 1.
void opti_read_stepped_ranges();

// Lays the steps out for column width cw and base width b with upper
// projection p1 and lowest projection p2 (m): writes JobSizes.step_width
// and JobSizes.step_height (height = width) of steps 1..n, step 1 at the
// top, clears the slots above n, and returns n as a double.  Returns 0 and
// leaves the sizes alone when the remainder table defines no layout: p1 not
// one of 0.3, 0.4, 0.5, 0.6 m, p1 fitting 10 or more times, a negative
// projection to cover beyond one p1, or a remainder that matches no column
// (possible only off the 50 mm raster).  JobSizes.step_count is not set.
double opti_step_layout(double cw, double b, double p1, double p2);

// Sums the heights of steps 1..n into g_opti_stepped.summed_height and
// returns the column height that gives the lower depth bound:
// g_opti.ranges.depth.lo - Hs + JobSizes.exposure (negative when the steps
// alone reach deeper).  cw is not used by the formula.
double opti_column_height_at_min_depth(double cw, double n);

// The stepped program's optimiser: reads T_OptiGx.txt and the prices,
// creates the candidate file, searches, reads the candidates back, leaves
// the cheapest one in the job's sizes and confirms it with one more pass of
// the check sequence (slab/opti.h).  Every candidate runs g_opti.check_sequence,
// check_all_stepped when none is set.
void opti_run_stepped();
// The grid search: base widths (outer) and column widths (inner) on the
// 0.1 m grid with both bounds, the steps laid out for each pair, the depths
// of the template's depth loop.  A pair without a layout is skipped.  A
// layout whose steps alone reach below the lower depth bound (negative
// column height) ends the column-width loop for that base width; otherwise
// a layout whose base is wider than the base-width range allows is skipped.
// Ends the program with "优化计算无解,请分析原始数据" when nothing passed.
void opti_search_stepped();
