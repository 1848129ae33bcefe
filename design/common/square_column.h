// Main bars of a square column, shared by the slab and excavated families:
// the pairs of bars a side, the minimum reinforcement ratio and the results
// in g_strength.column.
//
// Units: bar areas and steel areas mm^2, strengths N/mm^2, ratios %.
#pragma once

// Bars a side, from start up, until two sides of them (2 n a) carry the
// steel area s; a the area of one bar.
double column_pair_count(double start, double a, double s);
// The column's minimum ratio: T_Design.txt's or 0.45 ft / fy, whichever is
// larger; the larger one stays in the limits for the rest of the run and in
// g_strength.column_min_ratio.
double column_min_ratio(double fy);
// Stores one evaluation in g_strength.column: the required areas across x
// and y, m bars a side (extra of them for the minimum ratio), the stirrup
// diameter, the bar spacing s and the provided area 2 m a.
void column_store_bars(double sx, double sy, double m, double extra, double stirrup, double s,
                       double a);
