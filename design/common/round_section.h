// Round column sections: the section coefficients of the "alpha1"
// iteration, the minimum reinforcement ratio by diameter and the bar-adding
// step, shared by the rock high column (type 71) and the fully excavated
// column (type 4).
//
// Units: diameters m (bar diameters mm), areas m^2, ratios %.
#pragma once

// Section coefficients of the round column (the "alpha1" iteration).
struct RockAlphaState {
    double beta, alpha;  // start 0.15, 0.08
    double r1, r2;
};
extern RockAlphaState g_rock_alpha;

// Round-section coefficients: beta for a = relative axial force, b = e0 / D,
// D diameter (m), t = distance of the bar circle from the edge (m).  No
// convergence in 300 iterations ends the program in any run.
double alpha_solve_rock(double a, double b, double D, double t);
void alpha_iterate_rock(double a, double b, double D, double t);
double alpha_residual_rock(int count, double a, double b, double D, double t);
// Minimum reinforcement ratio (%) of a round column of diameter d (m).
double min_ratio_by_diameter_rock(double d);
// Bars to add to c bars of dia mm so that the area a (m^2) reaches rho (%);
// 1..50.
double rock_bar_count(double rho, double dia, double c, double a);
