// Soil formulas shared by the slab and excavated families.
#include "design/common/soil.h"

#include <algorithm>

#include "design/common/tables.h"

// Corrects fak for width and depth, holding b to 3 to 6 m and d to at least 0.5 m; weak_layer 1
// drops the width term. Width 8 counts as 6.
double design_bearing_capacity(int weak_layer, double b, double d, double fak, double gamma,
                               double gamma_m) {
    double bb = std::min(std::max(b, 3.0), 6.0);
    double dd = std::max(d, 0.5);
    if (weak_layer == 1) return fak + gamma_m * (dd - 0.5);
    return fak + g_tables.bearing_fix.eta_b * gamma * (bb - 3.0) +
           g_tables.bearing_fix.eta_d * gamma_m * (dd - 0.5);
}
