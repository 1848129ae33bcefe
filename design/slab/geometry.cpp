// Derived geometry, weights and volumes of a slab or stepped foundation.
//
// Everything is recomputed from the current trial sizes at each call: the
// optimiser changes the job's sizes between check passes.  Step 1 is the top
// step, step n the bottom plate; w_0 is the column width and
// w_i = w_(i-1) + 2 x outstand i.
#include "design/slab/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "design/common/constants.h"
#include "design/common/design.h"
#include "design/common/tables.h"
#include "platform/plat.h"

namespace {

const char* const kCaption = "铁塔基础设计程序";

bool check_run() { return g_job.header.calc_mode == 1; }

// tan of an angle in degrees.  The soil's uplift angle is the same on every
// check pass of a run: its tangent is worked out again only when the angle
// (to the last bit) changes.
double tan_deg(double deg) {
    static uint64_t last_bits = 0;
    static double last_tan = 0.0;
    static bool have = false;
    uint64_t bits;
    std::memcpy(&bits, &deg, sizeof bits);
    if (!have || bits != last_bits) {
        last_tan = std::tan(deg * TFD_PI / 180.0);
        last_bits = bits;
        have = true;
    }
    return last_tan;
}

// Width of step i (w_0 = column width).
double step_width_at(long i) {
    double w = g_job.sizes.column_width;
    for (long k = 1; k <= i; ++k) w += 2.0 * g_job.sizes.step_width[k];
    return w;
}

// Volume of the frustum of height h over a square base of width b whose
// sides spread outwards at tan_a on the way up.
double frustum(double h, double b, double tan_a) {
    double top = b + 2.0 * h * tan_a;
    return h / 3.0 * (b * b + top * top + b * top);
}

// Volume of the lifted soil body from the base up to h above it (h at most
// ht): its frustum up to the critical depth hc, and above that the prism of
// the base's section.
double body_below(double h, double b, double hc, double tan_a) {
    if (h <= hc) return frustum(h, b, tan_a);
    return frustum(hc, b, tan_a) + b * b * (h - hc);
}

// Concrete below a water table that lies `submerged` above the bottom of
// step `from`: walks the steps from `from` up to the top, then the column.
// The column's part below the water is its length below the water table
// (column height - exposure - hw), at most the whole column (a water table
// above the column top submerges the column, no more).
double concrete_below(double submerged, long from, double column_area, double hw) {
    const JobSizes& s = g_job.sizes;
    double v = 0.0;
    double left = submerged;
    for (long i = from; i >= 1 && left > 0.0; --i) {
        double w = step_width_at(i);
        double part = std::min(left, s.step_height[i]);
        v += w * w * part;
        left -= s.step_height[i];
    }
    if (left > 0.0)
        v += column_area * std::min(s.column_height - s.exposure - hw, s.column_height);
    return v;
}

}  // namespace

// Steps of the current sizes (the arrays hold at most 19).
long design_step_count() {
    long n = design_count(g_job.sizes.step_count);
    return std::min<long>(n, DESIGN_MAX_ITEMS);
}

void design_check_min_depth(double depth, double min_depth) {
    if (depth + 0.000009 < min_depth && check_run())
        plat_fatal("基础埋深 < 最小埋深!", kCaption);
}

int design_derive_geometry() {
    const JobSizes& s = g_job.sizes;
    DesignGeometry& g = g_geom;
    long n = design_step_count();
    double out = 0.0, steps_h = 0.0;
    for (long i = 1; i <= n; ++i) {
        out += s.step_width[i];
        steps_h += s.step_height[i];
    }
    g.base_width = s.column_width + 2.0 * out;
    g.total_height = s.column_height + steps_h;
    g.burial_depth = g.total_height - s.exposure;
    g.uplift_depth = g.burial_depth - (n >= 1 ? s.step_height[n] : 0.0);
    g.width_1 = s.column_width + 2.0 * s.step_width[1];
    g.height_1 = s.step_height[1];
    if (n >= 2) {
        g.width_2 = g.width_1 + 2.0 * s.step_width[2];
        g.height_2 = s.step_height[2];
    } else {
        g.width_2 = 0.0;
        g.height_2 = 0.0;
    }

    // The critical depth follows the current base width (the table factor
    // itself never changes); the column follows the leg slopes.
    g.critical_depth = g_tables.soil_factor.factor * g.base_width;
    double fs = g_job.angle.front_slope, ss = g_job.angle.side_slope;
    g.column_length = s.column_height * std::sqrt(1.0 + fs * fs + ss * ss);
    g.top_offset_front = fs * g.total_height;
    g.top_offset_side = ss * g.total_height;

    // Applicability of the soil-weight method: ht / B at most 4.5 (a base
    // of no width never qualifies).
    double b = g.base_width;
    bool too_deep = b <= 0.0 || g.uplift_depth / b > 4.5 * (1.0 + TFD_REL_TOL);
    if (too_deep) {
        if (check_run()) plat_fatal("ht/B > 4.5", kCaption);
        return 3;
    }

    design_check_min_depth(g.burial_depth, g_tables.limits.min_depth);
    return 0;
}

void design_volumes() {
    design_derive_geometry();
    const JobSizes& s = g_job.sizes;
    const DesignGeometry& g = g_geom;
    DesignVolumes& v = g_vol;
    long n = design_step_count();
    bool inclined = g_job.header.type_code == 3;
    double cw = s.column_width;
    double fs = g_job.angle.front_slope, ss = g_job.angle.side_slope;
    double b = g.base_width, ht = g.uplift_depth, hc = g.critical_depth, d = g.burial_depth;
    double h_n = n >= 1 ? s.step_height[n] : 0.0;

    v.column_area = cw * cw;
    if (inclined) v.column_area *= std::sqrt(1.0 + fs * fs) * std::sqrt(1.0 + ss * ss);
    v.concrete = v.column_area * s.column_height;
    for (long i = 1; i <= n; ++i) {
        double w = step_width_at(i);
        v.concrete += w * w * s.step_height[i];
    }

    double tan_a = tan_deg(g_tables.soil_uplift.angle);
    v.tan_alpha = tan_a;

    // Soil lifted with the foundation: the frustum over the base up to the
    // critical depth, and above it the prism of the base's section.
    if (ht <= hc) {
        v.uplift_top_width = b + 2.0 * ht * tan_a;
        v.uplift_soil = frustum(ht, b, tan_a);
    } else {
        v.uplift_top_width = b + 2.0 * hc * tan_a;
        v.uplift_soil = frustum(hc, b, tan_a) + b * b * (ht - hc);
    }

    // Soil shared with the neighbouring foundation.  Without a spreading
    // angle the soil bodies are vertical prisms over the bases, which share
    // nothing unless the bases clash (tested below).
    double of = g_job.materials.opening_front, os = g_job.materials.opening_side;
    if (inclined) {
        of += 2.0 * fs * g.total_height;
        os += 2.0 * ss * g.total_height;
    }
    double o = std::min(of, os);
    v.opening = o;
    double bt = v.uplift_top_width;
    if (bt > o && tan_a > 0.0)
        v.overlap = (bt - o) * (bt - o) * (2.0 * bt + o) / (24.0 * tan_a);
    else
        v.overlap = 0.0;

    v.buried_concrete = v.concrete - v.column_area * s.exposure - h_n * b * b;

    if (o < b + 0.099) {
        if (check_run()) plat_fatal("基础底板太大相碰!（底板宽度＋100 ＞ 基础根开）", kCaption);
        g_ctx.base_clash = 1;
    }

    v.prism_soil = d * b * b - (v.concrete - v.column_area * s.exposure);
    if (g_job.ground.groundwater_flag == 1) {
        double hw = g_job.ground.water_high;
        // Soil and buried concrete lie below the ground: a water table above
        // the ground (hw < 0) submerges them whole, no more.
        double hw_ground = std::max(hw, 0.0);
        // Lifted soil below the water table: the frustum of height ht - hw
        // over the base.  When the body reaches deeper than the critical
        // depth that frustum can outgrow the body itself (more soil below
        // the water than the whole body, a negative part above it); then the
        // body's own shape is split at the water table instead.
        double sub = ht - hw;
        if (sub <= 0.0) {
            v.soil_below_water = 0.0;
        } else {
            v.soil_below_water = frustum(sub, b, tan_a);
            if (v.soil_below_water > v.uplift_soil)
                v.soil_below_water = body_below(std::min(sub, ht), b, hc, tan_a);
        }
        v.soil_above_water = v.uplift_soil - v.soil_below_water;

        if (hw > 0.0) {
            v.overlap_above_water = v.overlap;
            v.overlap_below_water = 0.0;
        } else {
            v.overlap_above_water = 0.0;
            v.overlap_below_water = v.overlap;
        }

        v.concrete_below_water = concrete_below(d - hw, n, v.column_area, hw);
        v.concrete_above_water = v.concrete - v.concrete_below_water;

        v.buried_below_water =
            ht > hw_ground ? concrete_below(ht - hw_ground, n - 1, v.column_area, hw_ground) : 0.0;
        v.buried_above_water = v.buried_concrete - v.buried_below_water;

        double concrete_below_ground = hw == hw_ground ? v.concrete_below_water
                                                       : concrete_below(d, n, v.column_area, 0.0);
        v.prism_soil_below_water =
            d > hw_ground ? b * b * (d - hw_ground) - concrete_below_ground : 0.0;
        v.prism_soil_above_water = v.prism_soil - v.prism_soil_below_water;
    } else {
        v.soil_below_water = 0.0;
        v.soil_above_water = v.uplift_soil;
        if (ht > 0.0) {
            v.overlap_above_water = v.overlap;
            v.overlap_below_water = 0.0;
        } else {
            v.overlap_above_water = 0.0;
            v.overlap_below_water = v.overlap;
        }
        v.concrete_below_water = 0.0;
        v.concrete_above_water = v.concrete;
        v.buried_below_water = 0.0;
        v.buried_above_water = v.buried_concrete;
        v.prism_soil_below_water = 0.0;
        v.prism_soil_above_water = v.prism_soil;
    }
}

double design_bar_count(double rho, double d, double c, double a) {
    // No section: no ratio can be formed, report the limit of the search.
    if (!(a > 0.0)) return 200;
    double bar = TFD_PI * d * d / 4.0;
    for (int k = 1; k <= 200; ++k)
        if ((c + k) * bar * 100.0 / (a * 1e6) >= rho) return k;
    return 200;
}

double design_soil_avg_weight() {
    double ga = g_job.ground.layer_unit_weight[1];
    if (g_job.ground.groundwater_flag != 1) return ga;
    double d = g_geom.burial_depth;
    if (!(d > 0.0)) return ga;
    // Only the soil above the base counts: a water table below the base
    // leaves the whole depth at the natural unit weight, one above the
    // ground the whole depth at the buoyant weight.
    double hw = std::min(std::max(g_job.ground.water_high, 0.0), d);
    return (hw * ga + (d - hw) * g_job.ground.buoyant_weight) / d;
}
