// Main bars of a square column (slab and excavated families).
#include "design/common/square_column.h"

#include <cmath>

#include "design/common/results.h"
#include "design/common/tables.h"

// Smallest count, not below start, for which 2 * count * a reaches s: the
// loop "count grows by 1 while 2 count a < s", entered close to its end so
// that a large requirement cannot keep it turning for long.
double column_pair_count(double start, double a, double s) {
    double n = start;
    if (!(s > 2.0 * n * a)) return n;
    double near = std::floor(s / (2.0 * a)) - 2.0;
    if (near >= 4503599627370496.0) return std::ceil(s / (2.0 * a));  // beyond whole steps
    if (near > n) n = near;
    while (2.0 * n * a < s) n += 1.0;
    return n;
}

double column_min_ratio(double fy) {
    DesignLimits& lim = g_tables.limits;
    double rho_min = 0.45 * g_tables.concrete.ft / fy * 100.0;
    if (lim.column_min_ratio > rho_min) rho_min = lim.column_min_ratio;
    lim.column_min_ratio = rho_min;
    g_strength.column_min_ratio = rho_min;
    return rho_min;
}

void column_store_bars(double sx, double sy, double m, double extra, double stirrup, double s,
                       double a) {
    ColumnBarResults& c = g_strength.column;
    c.required_x = sx;
    c.required_y = sy;
    c.bars_per_side = m;
    c.extra_bars = extra;
    c.stirrup_dia = stirrup;
    c.spacing = s;
    c.provided = 2.0 * m * a;
}
