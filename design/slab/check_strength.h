// Strength checks of a slab (flexible) foundation: column main bars, the
// lower and upper bar layers of the base plate, the step bars, punching and
// shear of the plate.  The bar checks also choose the bar diameters the job
// leaves open (0) and count the bars; their results go to the calculation
// report, the drawing data file (DESI section) and the optimiser's cost.
//
// Units: geometry in metres, bar diameters, covers and spacings in mm,
// forces kN, moments kN*m, pressures kPa, steel areas mm^2, strengths
// N/mm^2, reinforcement ratios in percent.
//
// Result convention of every check: 0 when it passes, non-zero when it
// fails.  In a check run (calc mode 1) a failing check shows its message and
// ends the program with exit code 1; in an optimisation run it returns the
// failure value and the candidate is rejected.
#pragma once
#include <cstddef>

#include "design/common/results.h"

// Column main bars: chooses the diameter when DesignContext.choose_column_dia
// is 1, then evaluates it.  0, or a negative value when the clear spacing of
// the bars is below 50 mm (optimisation run; a check run ends the program).
double check_column_bars();
// Evaluates the column for JobMaterials.column_bar_dia: returns the provided
// area, or -1 when the clear spacing of the bars is below 50 mm.
double check_column_bars_for_dia();
// Column block of the report.
void report_write_column_bars();

// Base-plate and step bar layers: choose (when the job's diameter is 0) and
// check.  check_plate_lower_bars returns 0, or 3 when the plate fails its
// width/height or eccentricity limits; the other two return 0.
double check_plate_lower_bars();
double check_plate_upper_bars();
double check_step_bars();
// One evaluation for the current diameter; 0 when evaluated.  The lower
// layer returns the positive deficit against the limit that failed.
double check_plate_lower_for_dia();
double check_plate_upper_for_dia();
double check_step_bars_for_dia();
// One report block: item 11 lower layer, 12 upper layer, 13 steps.
void report_write_plate_bars(int item);

// Punching (clause 9.3.3) and shear (clause 9.3.4) of section 1 or 2:
// 0, or the deficit load - resistance.
double check_punching(int section);
double check_shear(int section);
