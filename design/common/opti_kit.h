// Shared machinery of every cost optimiser of the design programs.
//
// An optimiser enumerates foundation sizes on a 0.1 m grid, runs the check
// sequence for each size set, appends every feasible one to a candidate file
// and, at the end, reads that file back and takes the cheapest record.  The
// costs are compared as they were printed (whole units), so the candidate
// file, not the search's memory, decides the winner.
//
// This kit holds what the optimisers of all foundation types share:
//  - the size grid over [lo, hi] with its bound tolerance (the tolerant
//    comparisons and the rounding up to 0.1 m are in tolerance.h);
//  - the range file reader (pairs of millimetre bounds) and the price file;
//  - the candidate and result file writer (checked when created and when
//    closed) and the read-back reader (complete records only);
//  - the choice of the minimum over the printed costs (first record wins).
//
// Lengths are metres in memory, millimetres in the range and result files.
#pragma once
#include <cstdio>

#include "design/common/tolerance.h"

// Captions and texts of the optimisers' messages.
#define OPTI_RANGE_CAPTION "基础优化设计"
#define OPTI_CAPTION "基础设计程序"
#define OPTI_NO_SOLUTION_TEXT "优化计算无解,请分析原始数据"

// Records read back from a candidate file into the choice.
enum { OPTI_MAX_RECORDS = 1999 };

// The current candidate; its sizes live in the job's size fields.
struct OptiCandidate {
    double cost;
    double concrete_qty;  // m3
    double steel_qty;     // m3
    double earth_qty;     // m3
};

// Grid step of every size search (m); the tolerance of its bound tests is
// TFD_GRID_EPS (constants.h).
constexpr double OPTI_GRID_STEP = 0.1;
// Largest number of grid values one range may give (a guard against absurd
// ranges, far beyond any foundation size).
enum { OPTI_GRID_MAX = 100000 };

// Number of grid values of [lo, hi]: floor((hi - lo) / 0.1 + 1e-6) + 1, so
// both bounds are included and nothing beyond hi; 0 for an empty range
// (hi below lo by more than the tolerance).
long opti_grid_count(double lo, double hi);
// Value i of the grid that starts at lo: lo + 0.1 * i (not accumulated).
double opti_grid_value(double lo, long i);
// A grid value "exceeds hi": v > hi + 1e-6.
bool opti_exceeds(double v, double hi);
// Rounding up to the next 0.1 m and the tolerant comparisons of computed
// geometry with a limit: tolerance.h.

// One search range (m).
struct OptiRange {
    double lo, hi;
};

// Reads count pairs "lo hi" (mm) from <installation folder>program\<file>
// and divides them by 1000.  A file that cannot be opened ends the run with
// "不能打开数据文件(<file>)!"; a file that ends early or holds a token that is
// not a number ends it with "数据文件(<file>)有误或不完整!"; both with the
// caption given, exit code 1.
void opti_read_ranges(const char* file_name, const char* caption, OptiRange* ranges, int count);

// Unit prices of the installation (program\T_OptiPrice.txt, one line:
// concrete per m3, steel per m3, excavation per m3, excavation depth factor).
struct OptiPrices {
    double concrete_price;
    double steel_price;
    double earth_price;
    double excavation_factor;
};

// Reads T_OptiPrice.txt.  Missing: "不能打开T_OptiPrice.txt"; short or not a
// number: "数据文件(T_OptiPrice.txt)有误或不完整!"; caption "基础设计程序",
// exit code 1.
void opti_read_price_file(OptiPrices* prices);

// A candidate or result file being written under <installation
// folder>program\.  Every number goes through the engineers' rounding.
struct OptiOutFile {
    FILE* file;
    char name[40];  // file name for messages, e.g. "Optimize_Result.txt"
};

// Creates (truncates) the file; one that cannot be created ends the run with
// "不能创建数据文件(<file>)!" (caption "基础设计程序", exit code 1).
void opti_out_create(OptiOutFile* out, const char* file_name);
// printf-formatted output (fixed-point ties away from zero).
void opti_out_printf(OptiOutFile* out, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// n times the one-value format item (e.g. " %6.3lf "), values[1..n], then
// a line end.
void opti_out_list(OptiOutFile* out, const char* item, const double* values, long n);
// Closes the file; a write error or a failed close ends the run with
// "写数据文件(<file>)出错!" (caption "基础设计程序", exit code 1).
void opti_out_close(OptiOutFile* out);

// A candidate file being read back.  The records are read as a stream of
// numbers (line ends carry no meaning).
struct OptiInFile {
    FILE* file;
    char name[40];
    // The file is read in blocks: buf[pos..len) is read but not yet taken.
    char buf[4096];
    size_t pos, len;
};

// Opens <installation folder>program\<file> for reading; false when it
// cannot be opened (the caller shows its own message).
bool opti_in_open(OptiInFile* in, const char* file_name);
// Reads n numbers into out[0..n-1].  True when all n were read; false when
// the file ended first (a record cut short at the end is no record).  A
// token that is not a number ends the run with "数据文件(<file>)有误!"
// (caption "基础设计程序", exit code 1).
bool opti_in_values(OptiInFile* in, double* out, int n);
void opti_in_close(OptiInFile* in);

// Choice of the cheapest record over the costs as read back.
struct OptiBest {
    long count;   // records offered so far
    long index;   // 0-based index of the best record, -1 before the first
    double cost;  // its cost
};
void opti_best_init(OptiBest* best);
// Offers the next record's cost; true when it becomes the best, that is
// when it is strictly cheaper than every earlier record (so of equal costs
// the first stays).
bool opti_best_offer(OptiBest* best, double cost);
