// Results of one check pass that every design family fills or reads: the
// derived geometry and volumes of the template (the excavated family mirrors
// its own into them for the closing report sections) and the strength
// results (the column bars of the square columns, the bar layers of the
// slab plates), read by the report, the drawing data file and the
// optimisers.  Recomputed by every pass.
//
// Lengths in metres, areas m^2, volumes m^3; bar sizes mm, steel areas mm^2,
// ratios in percent.
#pragma once

struct DesignGeometry {
    double base_width;        // B = cw + 2 x sum of the outstands
    double total_height;      // H = column height + sum of the step heights
    double burial_depth;      // D = H - exposure
    double uplift_depth;      // ht = D - height of the bottom plate
    double width_1, height_1; // cw + 2 x outstand 1; height of step 1
    double width_2, height_2; // width_1 + 2 x outstand 2; height of step 2 (0 with one step)
    double column_length;     // column height x sqrt(1 + fs^2 + ss^2)
    double top_offset_front;  // front slope x H
    double top_offset_side;   // side slope x H
    double critical_depth;    // hc = soil factor x B
};

struct DesignVolumes {
    double column_area;     // column section (inclined: along the slopes)
    double concrete;        // Vc
    double uplift_soil;     // Vt: soil lifted with the foundation
    double overlap;         // dV: part of Vt shared with the neighbour
    double buried_concrete; // V0: concrete between ground and top of the bottom plate
    double soil_below_water, soil_above_water;
    double overlap_below_water, overlap_above_water;
    double concrete_below_water, concrete_above_water;
    double buried_below_water, buried_above_water;
    double prism_soil;      // soil in the prism B x B x D over the base
    double prism_soil_below_water, prism_soil_above_water;
    double tan_alpha;       // tangent of the uplift angle
    double uplift_top_width;  // B': width of the uplift soil body at its top
    double opening;         // root-opening distance o
};

extern DesignGeometry g_geom;
extern DesignVolumes g_vol;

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
