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

// Column main bars, written by check_column_bars_for_dia.
struct ColumnBarResults {
    double required_x;    // steel area required across x (mm^2)
    double required_y;    // steel area required across y (mm^2)
    double provided;      // 2 * m * a(d) (mm^2)
    double bars_per_side; // m, corner bars counted on both sides: 4 (m - 1) bars
    double extra_bars;    // bars per side added for the minimum ratio
    double stirrup_dia;   // 6 or 8 mm
    double spacing;       // centre spacing of the main bars (mm)
    double ratio;         // m * a(d) / column area (%)
};

// One bar layer of the base plate or of the steps.
struct BarLayerResults {
    double dia;            // mm
    double count;          // bars across the width, after the spacing rule
    double ratio;          // %
    double spacing;        // mm
    double extra_bars;     // bars added for the minimum ratio
    double moment;         // Mp (kN*m)
    double required_area;  // As (mm^2)
    double provided_area;  // bars before the spacing rule * a(d) (mm^2)
    double p_max, p_min;   // edge pressures used (kPa)
};

// Cantilever section of the base plate (set by the lower layer).
struct PlateSection {
    double inner_width;  // b': column width with one step, B1 with more
    double outer_width;  // b:  B1 with one step, B2 with more
    double thickness;    // hp: H1 with one step, H2 with more
};

// Punching and shear of sections 1-1 and 2-2 (index 1 and 2; 0 unused).
struct SectionResults {
    double punch_load[3];
    double punch_resistance[3];
    double shear_load[3];
    double shear_resistance[3];
};

// Everything the strength checks leave for the report, the drawing data
// file and the optimiser; overwritten by every evaluation.
struct StrengthResults {
    ColumnBarResults column;
    BarLayerResults lower_layer;  // base-plate bottom bars
    BarLayerResults upper_layer;  // base-plate top bars
    BarLayerResults step_layer;   // step bars
    PlateSection plate;
    SectionResults sections;
    double column_min_ratio;      // rho_min of the last column evaluation (%)
};

extern StrengthResults g_strength;

// Area of one bar of diameter d (mm^2), with the suite's pi.
double check_bar_area(double d);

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

// Formats into a message buffer of CHECK_MESSAGE_SIZE characters (printf
// format, engineers' rounding).  buf must not be one of the arguments.
enum { CHECK_MESSAGE_SIZE = 300 };
void format_message(char* buf, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// Punching (clause 9.3.3) and shear (clause 9.3.4) of section 1 or 2:
// 0, or the deficit load - resistance.
double check_punching(int section);
double check_shear(int section);
