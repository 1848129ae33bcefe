// Derived geometry, weights and volumes of a slab or stepped foundation,
// recomputed from the current trial sizes at every call (every check pass).
//
// Lengths in metres, areas m^2, volumes m^3, unit weights kN/m^3.  Step 1 is
// the top step, step n the bottom plate.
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

// Fills g_geom.  Returns 0, or 3 when ht/B exceeds 4.5 in an optimisation
// run (a check run ends with "ht/B > 4.5").  A check run whose burial depth
// is below the minimum ends with "基础埋深 < 最小埋深!".
int design_derive_geometry();
// The minimum-depth test (check runs end when depth < minimum).
void design_check_min_depth(double depth, double min_depth);
// design_derive_geometry, then fills g_vol; sets DesignContext.base_clash
// (or, in a check run, ends) when the base is too large for the openings.
void design_volumes();
// Corrected bearing capacity fa (kPa) for width b and depth d (m).
double design_bearing_capacity(int weak_layer, double b, double d, double fak, double gamma,
                               double gamma_m);
// Bars to add to c bars of diameter d (mm) so that the section area a (m^2)
// reaches the ratio rho (%); 1..200.
double design_bar_count(double rho, double d, double c, double a);
// Weighted unit weight gamma_m of the soil above the base.
double design_soil_avg_weight();
