// Shared pieces of the optimiser tests of every design family.
#pragma once
#include <cmath>
#include <cstdlib>
#include <string>

#include "tests/support/harness.h"

namespace opti_test {

// A fresh installation without the sample's candidate files: the root
// (TFD_ROOT set to it) and, in *program, its program folder.
inline std::string make_root(std::string* program) {
    std::string root = h_make_root(false);
    setenv("TFD_ROOT", root.c_str(), 1);
    *program = root + "/c/TFD/program";
    return root;
}

// v lies on the 0.1 m grid from lo (v = lo + 0.1 k for a whole k) and
// within [lo, hi].
inline bool on_grid(double v, double lo, double hi) {
    double k = (v - lo) / 0.1;
    return std::fabs(k - std::round(k)) < 1e-6 && v >= lo - 1e-9 && v <= hi + 1e-9;
}

}  // namespace opti_test
