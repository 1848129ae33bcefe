// Constants of the whole suite.  The design programs and the drawing
// programs compute with these values, so an area, a weight or a limit test is
// the same number wherever it is worked out.  Nothing else may define them.
#pragma once

// The suite's value of pi: every area, volume and angle uses it.
constexpr double TFD_PI = 3.14159265358927;

// Steel weighs 7.85e-6 kg per cubic millimetre wherever a weight is computed.
constexpr double TFD_STEEL_KG_PER_MM3 = 7.85e-6;

// Tolerance of every 0.1 m size grid: a bound test "exceeds hi" is
// v > hi + 1e-6, a grid count floor((hi - lo) / 0.1 + 1e-6) + 1, and
// rounding up to the next 0.1 m ceil(10 h - 1e-6) / 10.
constexpr double TFD_GRID_EPS = 1e-6;

// Relative tolerance of comparisons of computed geometry with a limit that
// the sizes can meet exactly (a slope of exactly 1/8, a ratio of exactly 1):
// a value equal in exact arithmetic counts as equal.
constexpr double TFD_REL_TOL = 1e-9;
