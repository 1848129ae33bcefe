// Derived geometry, weights and volumes of a slab or stepped foundation,
// recomputed from the current trial sizes at every call (every check pass).
//
// Lengths in metres, areas m^2, volumes m^3, unit weights kN/m^3.  Step 1 is
// the top step, step n the bottom plate.
#pragma once
#include "design/common/results.h"

// Steps of the job (JobSizes.step_count as entries), at most 19.
long design_step_count();
// Fills g_geom.  Returns 0, or 3 when ht/B exceeds 4.5 in an optimisation
// run (a check run ends with "ht/B > 4.5").  A check run whose burial depth
// is below the minimum ends with "基础埋深 < 最小埋深!".
int design_derive_geometry();
// The minimum-depth test (check runs end when depth < minimum).
void design_check_min_depth(double depth, double min_depth);
// design_derive_geometry, then fills g_vol; sets DesignContext.base_clash
// (or, in a check run, ends) when the base is too large for the openings.
void design_volumes();
// Bars to add to c bars of diameter d (mm) so that the section area a (m^2)
// reaches the ratio rho (%); 1..200.
double design_bar_count(double rho, double d, double c, double a);
// Weighted unit weight gamma_m of the soil above the base.
double design_soil_avg_weight();
