// Tolerant comparisons of the design programs (tolerances: constants.h).
//
// Two families of comparison:
//  - tol_equal and its orderings scale the tolerance by the larger of the
//    two magnitudes, for two computed values;
//  - tol_above and tol_below scale it by the limit alone, for a value
//    against a fixed limit (a slope limit, a minimum ratio).
// Near the limit both agree; each caller keeps the form its check uses.
#pragma once
#include <cmath>

#include "design/common/constants.h"

// a and b within a relative TFD_REL_TOL of each other.
inline bool tol_equal(double a, double b) {
    double scale = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) <= TFD_REL_TOL * scale;
}
inline bool tol_less(double a, double b) { return a < b && !tol_equal(a, b); }
inline bool tol_less_equal(double a, double b) { return a < b || tol_equal(a, b); }
inline bool tol_greater(double a, double b) { return a > b && !tol_equal(a, b); }
inline bool tol_greater_equal(double a, double b) { return a > b || tol_equal(a, b); }

// v beyond limit by more than TFD_REL_TOL of the limit.
inline bool tol_above(double v, double limit) { return v > limit + TFD_REL_TOL * std::fabs(limit); }
inline bool tol_below(double v, double limit) { return v < limit - TFD_REL_TOL * std::fabs(limit); }

// h rounded up to the next 0.1 m: ceil(10 h - 1e-6) / 10, so that a value
// on the grid in exact arithmetic stays where it is.
inline double tol_ceil_tenth(double h) { return std::ceil(10.0 * h - TFD_GRID_EPS) / 10.0; }
