// Excavated foundations: geometry of one pass, uplift by the shear method,
// bearing on the round base, column main bars, the flared part under
// compression and uplift, and their report blocks.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "design/common/anchor_bolts.h"
#include "design/common/check_policy.h"
#include "design/common/inclined.h"
#include "design/common/report_kit.h"
#include "design/common/results.h"
#include "design/common/round_section.h"
#include "design/common/soil.h"
#include "design/common/square_column.h"
#include "design/common/tables.h"
#include "design/common/tolerance.h"
#include "design/dug/dug.h"
#include "platform/fmt.h"
#include "platform/plat.h"

// Derives the geometry of an excavated foundation and checks uplift, bearing, column bars and the
// flared part, writing a report block for each when reporting is on. Results pass from step to
// step through globals: the uplift check derives the geometry that the later checks read, so it
// has to run first. A check returns 0.0 when it passes, and the sequence stops at the first one
// that does not. Type 4 shares the uplift and flare checks but has its own sequence, while type 6
// adds the terms of a leaning column.
DugGeometry g_dug_geom;
DugResults g_dug_results;

namespace {

#define COLUMN_CAPTION "基础优化设计"

// Holds formatted messages outside the functions, so the pointer from c_str() stays valid after
// the function that built the text.
std::string g_msg;

bool full_dug() { return g_job.header.type_code == 4; }

// A size that a formula divides by must be positive (job file named).
void require_positive(double v, const char* what) { check_require_positive(v, what); }

// Column moment of the flared-part checks: the larger horizontal force over
// the whole height.
double plate_moment(double hx, double hy) { return std::max(hx, hy) * g_dug_geom.total_height; }

// Flare ratio L = (plate + frustum height) / outstand of the base.
double flare_ratio() {
    const DugSizes& s = g_dug.sizes;
    // Outstand on one side: a base of 2.4 m under a cylinder of 1.2 m gives 0.6, and plate 0.2
    // plus frustum 0.4 then give a ratio of 1.0.
    double out = (s.base_dia - s.cylinder_dia) * 0.5;
    double h = s.plate_height + s.frustum_height;
    if (!(out > 0.0)) return HUGE_VAL;  // no flare: no rigid-angle limit to meet
    return h / out;
}

// Both formats must take the same two doubles in the same order, since ok merely selects one of
// them; the failure line follows a failed pair.
void write_pair(FILE* f, const char* pass, const char* fail, bool ok, double a, double b) {
    fmt_fprintf(f, ok ? pass : fail, a, b);
    if (!ok) fmt_fprintf(f, "%s", CHECK_FAIL_LINE);
}

}  // namespace

// ---- Geometry ---------------------------------------------------------------

void design_derive_geometry_dug() {
    const DugSizes& s = g_dug.sizes;
    DugGeometry& g = g_dug_geom;
    const bool four = full_dug();
    // Type 4 has no separate column on top of the cylinder, so its column height stays out of the
    // sum. Column 1.5, cylinder 1.0, frustum 0.4 and plate 0.2 give 3.1 m, or 1.6 m for type 4.
    g.total_height = s.column_height + (four ? 0.0 : s.cylinder_height) + s.frustum_height +
                     s.plate_height;
    g.burial_depth = g.total_height - s.exposure;
    // The uplift depth leaves out the top cone_depth of soil and the plate: burial 2.8, cone depth
    // 0.3 and plate 0.2 give 2.3 m.
    g.uplift_depth = g.burial_depth - g_dug.ground.cone_depth - s.plate_height;
    require_positive(s.base_dia, "底板直径");
    if (tol_above(g.uplift_depth / s.base_dia, 3.5)) plat_fatal("ht/D > 3.5", CHECK_CAPTION);
    if (tol_below(g.burial_depth, g_tables.limits.min_depth))
        plat_fatal("基础埋深 < 最小埋深!", CHECK_CAPTION);
    // The shear method needs a soil body above the base.
    if (!(g.uplift_depth > 0.0)) {
        g_msg = fmt_string("设计计算数据文件%s中基础上拔深度ht = %.3f m，不能为0或负数!",
                           g_ctx.job_name, g.uplift_depth);
        plat_fatal(g_msg.c_str(), CHECK_CAPTION);
    }

    // Side of the square with the same area as the round base, for the formulas written for square
    // bases: a diameter of 2.0 m gives 1.772 m.
    g.equivalent_width = std::sqrt(TFD_PI * s.base_dia * s.base_dia / 4.0);
    // The column is square with side column_dia, whereas the cylinder below it is round.
    double column = s.column_dia * s.column_dia;
    double cylinder = TFD_PI * s.cylinder_dia * s.cylinder_dia / 4.0;
    // The leaning column (type 6) is cut horizontally in a section that is
    // longer along each slope.
    const bool leaning = g_job.header.type_code == 6;
    // Slopes of zero for the other types turn the leaning terms further down into no-ops: the
    // column length becomes the plain height and the top offsets become 0.
    const double fs = leaning ? g_job.angle.front_slope : 0.0;
    const double ss = leaning ? g_job.angle.side_slope : 0.0;
    const double column_section = leaning ? s.column_dia * std::sqrt(1.0 + fs * fs) * s.column_dia *
                                                std::sqrt(1.0 + ss * ss)
                                          : column;
    // Column, cylinder, frustum and plate in that order. The frustum uses pi h (D² + D d + d²) /
    // 12: h = 0.4, D = 2.4 and d = 1.2 give about 1.056 m³. For type 4 the cylinder term is the
    // whole shaft.
    g.concrete = (four ? 0.0 : column_section * s.column_height) + cylinder * s.cylinder_height +
                 TFD_PI * s.frustum_height *
                     (s.base_dia * s.base_dia + s.base_dia * s.cylinder_dia +
                      s.cylinder_dia * s.cylinder_dia) /
                     12.0 +
                 TFD_PI * s.base_dia * s.base_dia / 4.0 * s.plate_height;
    g.buried_concrete = g.concrete - (four ? cylinder : column) * s.exposure;

    // The template's closing sections and shared checks read these.
    g_geom.total_height = g.total_height;
    g_geom.burial_depth = g.burial_depth;
    g_geom.uplift_depth = g.uplift_depth;
    g_geom.base_width = g.equivalent_width;
    g_geom.column_length = s.column_height * std::sqrt(1.0 + fs * fs + ss * ss);
    g_geom.top_offset_front = fs * g.total_height;
    g_geom.top_offset_side = ss * g.total_height;
    g_vol.concrete = g.concrete;
    g_vol.buried_concrete = g.buried_concrete;

    // A buoyant weight or a weak layer depth of practically zero means that the feature is absent.
    // The average soil weight reads the groundwater flag, so the geometry must be derived before
    // it is called.
    g_job.ground.groundwater_flag = g_job.ground.buoyant_weight >= 0.0001 ? 1 : 0;
    g_job.ground.weak_layer_flag = g_job.ground.weak_depth >= 0.0001 ? 1 : 0;
}

double design_overlap_factor(double t) {
    const double d = g_dug.sizes.base_dia;
    const double ht = g_dug_geom.uplift_depth;
    const double l = std::min(g_job.materials.opening_front, g_job.materials.opening_side);
    // Width of the soil cone at the height ht above the base, opening by t on each side; it is
    // compared with the smaller footing opening l to find whether neighbouring cones meet.
    double g = d + 2.0 * ht * t;
    double f = g <= l ? 1.0 : t;
    // A cone that does not widen gets its factor from the depth ratio instead: d = 2 and ht = 5
    // lie on the 2.5 d bound and give 0.7.
    if (std::fabs(g - d) <= 1e-5) {
        if (ht <= 2.5 * d) f = 0.7;
        else if (ht <= 3.0 * d) f = 0.65;
        else if (ht <= 4.0 * d) f = 0.55;
    }
    // Neighbouring cones overlap although the bases do not. The factor falls linearly from 1.0 at
    // g = l to 0.7 at d = l: d = 2, l = 3 and g = 4 give 0.85. Both conditions together ensure g >
    // d, so the divisor is positive.
    if (g > l && d < l) f = 0.7 + 0.3 * (l - d) / (g - d);
    // A NaN tangent fails the comparisons above and, with f as first argument, std::min hands the
    // NaN back, so the finiteness test in check_uplift_dug can catch it. Swapping the arguments
    // would hide it as 1.0.
    return std::min(f, 1.0);
}

double design_soil_avg_weight_dug(double* below) {
    const JobGround& gr = g_job.ground;
    const double h = g_dug_geom.burial_depth;
    long n = design_count(gr.layer_count);
    if (n > DESIGN_MAX_ITEMS) n = DESIGN_MAX_ITEMS;  // the reader rejects more
    if (n < 1) {
        g_msg = fmt_string("设计计算数据文件%s中土层数为0，无法计算土的平均重度!", g_ctx.job_name);
        plat_fatal(g_msg.c_str(), CHECK_CAPTION);
    }
    // Layers cut (or the last one extended) so that they end at depth h.
    double t[DESIGN_MAX_ITEMS + 1];
    long used = n;
    double top = 0.0;
    for (long i = 1; i <= n; ++i) {
        t[i] = gr.layer_thickness[i];
        // Thicknesses 2 and 4 with h = 3 become 2 and 1; thicknesses 1 and 1 become 1 and 2,
        // because the last layer is stretched. Either way they add up to h, which the division at
        // the end needs. Layers count from 1.
        if (top + t[i] > h || i == n) {
            t[i] = h - top;
            used = i;
            break;
        }
        top += t[i];
    }
    const bool water = gr.groundwater_flag == 1;
    const double hw = gr.water_low;
    double sum = 0.0;
    if (!water || hw >= h) {
        for (long i = 1; i <= used; ++i) sum += gr.layer_unit_weight[i] * t[i];
    } else {
        // Above the water each layer counts with its own weight, below it the single buoyant
        // weight applies to all soil. Layers of 2 m at 16 and then 18, h = 3, hw = 2.5 and a
        // buoyant weight of 10 give (32 + 9 + 5) / 3 = 15.33.
        double z = 0.0;
        for (long i = 1; i <= used && z < hw; ++i) {
            double part = std::min(t[i], hw - z);
            if (part > 0.0) sum += gr.layer_unit_weight[i] * part;
            z += t[i];
        }
        // A negative water depth counts as water at the surface, so the submerged height cannot
        // exceed h.
        sum += gr.buoyant_weight * (h - std::max(hw, 0.0));
    }
    // The weight below the base follows the groundwater flag alone, even if the water stands
    // deeper than h. Callers that do not need it may pass null.
    if (below) *below = water ? gr.buoyant_weight : gr.layer_unit_weight[used];
    return sum / h;
}

// Sums a width, a depth and a cohesion term with coefficients from g_dug_tables. The averaging
// call must come first because it fills in below. It averages down to the derived burial depth,
// not to d, so the two have to agree, as they do in both bearing checks.
double design_bearing_capacity_strength(double b, double d) {
    double below = 0.0;
    double gm = design_soil_avg_weight_dug(&below);
    const DugTables& t = g_dug_tables;
    return t.mb * below * b + t.md * gm * d + t.mc * g_dug.ground.cohesion;
}

void design_outer_extent() {
    const DugSizes& s = g_dug.sizes;
    if (full_dug()) {
        g_dug_geom.outer_extent = s.column_dia / 2.0;
        return;
    }
    double h = g_dug_geom.burial_depth;
    double ratio = s.base_dia / (2.0 * h);
    // Angle in degrees, shrinking with the square of the depth. D = 2.4, h = 3 and a friction
    // angle of 30 give 0.16 * 60 = 9.6; over 1.2 m of buried column that adds about 0.20 m to the
    // cylinder radius.
    double alpha = ratio * ratio * (45.0 + g_dug.ground.friction_angle / 2.0);
    g_dug_geom.outer_extent =
        s.cylinder_dia / 2.0 + std::tan(alpha * TFD_PI / 180.0) * (s.column_height - s.exposure);
}

// ---- Uplift -----------------------------------------------------------------

double check_uplift_dug() {
    DugResults& r = g_dug_results;
    const JobLoads& l = g_job.loads;
    const DugSizes& s = g_dug.sizes;
    table_read_gamma_f();
    design_derive_geometry_dug();
    table_read_unit_weights();

    // Without an uplift force there is nothing to lift: gamma_e of no
    // horizontal share.
    double horizontal = std::sqrt(l.tx * l.tx + l.ty * l.ty);
    // The share is horizontal over uplift force. Zero uplift would divide by zero, so it is set to
    // 1.0 with a horizontal force and to 0.0 without one.
    r.gamma_e = table_gamma_e(l.te > 0.0 ? horizontal / l.te : (horizontal > 0.0 ? 1.0 : 0.0));
    // Angle from the vertical. An outstand of 0.6 over a frustum of 0.4 gives 56.3 degrees and the
    // factor 1.2; over 0.6 it gives 45, which the tolerance keeps at 1.0 despite rounding.
    r.flare_angle =
        s.base_dia > s.cylinder_dia
            ? std::atan((s.base_dia - s.cylinder_dia) * 0.5 / s.frustum_height) * 180.0 / TFD_PI
            : 0.0;
    r.k_theta = tol_above(r.flare_angle, 45.0) ? 1.2 : 1.0;

    const double d = s.base_dia;
    const double ht = g_dug_geom.uplift_depth;
    if (ht >= d) {
        r.cone_tangent = g_dug_tables.cone_tangent;
    } else {
        // For a base shallower than its diameter the tangent comes from the friction angle and d /
        // (2 ht). With 30 degrees, d = 2 and ht = 1.6, x is 23.4 degrees and the tangent about
        // 0.89. At ht = d / 2 numerator and denominator both vanish, which is why the result is
        // tested for finiteness later.
        double pr = g_dug.ground.friction_angle * TFD_PI / 180.0;
        double q = d / (2.0 * ht);
        double x = q * q * (TFD_PI / 4.0 + pr / 2.0);
        r.cone_tangent = (std::cos(x) - std::sin(TFD_PI / 4.0 - pr / 2.0)) /
                         (std::cos(TFD_PI / 4.0 - pr / 2.0) - std::sin(x));
    }
    r.overlap_factor = design_overlap_factor(r.cone_tangent);
    r.a1 = table_uplift_coefficient(1, ht, d);
    r.a2 = table_uplift_coefficient(2, ht, d);
    const double gs = g_job.ground.layer_unit_weight[1];
    r.cohesion_used = g_dug.ground.cohesion + 20.0 * std::fabs(g_dug.ground.saturation - 0.9);
    // The shape and overlap factors reduce or raise the soil part alone, a cohesion term growing
    // with ht² and a weight term growing with ht³; the concrete weight is added in full.
    r.uplift_resistance =
        r.k_theta * r.gamma_e * r.overlap_factor *
            (0.4 * r.a1 * r.cohesion_used * ht * ht + 0.8 * r.a2 * gs * ht * ht * ht) +
        g_tables.unit_weights.concrete * g_dug_geom.concrete;
    r.uplift_load = g_tables.gamma_f.gamma_f * l.te;
    // This must precede the report and the comparison, since a NaN would otherwise be printed and
    // then judged as an ordinary failure.
    if (!std::isfinite(r.uplift_resistance)) {
        g_msg = fmt_string("上拔稳定计算有误(锥体系数无法计算)，请检查设计计算数据文件%s!",
                           g_ctx.job_name);
        plat_fatal(g_msg.c_str(), CHECK_CAPTION);
    }
    // The block is written before the verdict, so a failed check still shows its numbers. Equality
    // passes, here and in the block.
    if (check_reporting()) report_write_stability_dug(1);
    if (r.uplift_load <= r.uplift_resistance) return 0.0;
    return check_fail(check_excess(r.uplift_load, r.uplift_resistance), "上拔稳定计算不满足!!",
                      CHECK_CAPTION);
}

// ---- Bearing ----------------------------------------------------------------

// The last bearing pass found the load resultant at or beyond the edge of
// the base (eccentricity e against half the equivalent width b / 2).
struct ResultantOutside {
    bool outside;
    double e, half_width;
};
// Static storage starts this as not outside. Report item 22 depends on that when the type 4
// bearing check calls it, because that check does not set it.
ResultantOutside g_outside;

double check_bearing_dug() {
    DugResults& r = g_dug_results;
    const JobLoads& l = g_job.loads;
    const DugSizes& s = g_dug.sizes;
    const DugGeometry& g = g_dug_geom;
    table_read_bearing_fix();
    double below = 0.0;
    r.gamma_m = design_soil_avg_weight_dug(&below);
    r.gamma_below = below;
    const double b = g.equivalent_width, h = g.burial_depth;
    if (g_dug.ground.bearing_method == 1)
        r.fa = design_bearing_capacity_strength(b, h);
    else
        r.fa = design_bearing_capacity(0, b, h, g_job.ground.fak, below, r.gamma_m);
    r.limit = r.fa / 0.75;

    const double area = TFD_PI * s.base_dia * s.base_dia / 4.0;
    const double gs = g_job.ground.layer_unit_weight[1];
    // Concrete plus the soil standing on the base, the soil volume being the full prism over the
    // base less the concrete buried in it.
    const double weight =
        g_tables.unit_weights.concrete * g.concrete + gs * (h * area - g.buried_concrete);
    r.p_mean = (l.na + weight) / area;
    // The leaning column's load acts at its top, off the base centre: that
    // moment works against the one of the horizontal forces.  Should it
    // outweigh them, the base is pressed harder on the other edge, alike.
    const double offset = std::sqrt(g_geom.top_offset_front * g_geom.top_offset_front +
                                    g_geom.top_offset_side * g_geom.top_offset_side);
    const double m =
        std::fabs(std::sqrt(l.nx * l.nx + l.ny * l.ny) * g.total_height - offset * l.na);
    const double w = TFD_PI * s.base_dia * s.base_dia * s.base_dia / 32.0;
    r.p_min = r.p_mean - m / w;
    bool resultant_outside = false;
    // Reset on each pass, so a resultant found outside for an earlier size does not reach the
    // report of this one.
    g_outside = ResultantOutside{false, 0.0, b / 2.0};
    if (r.p_min >= 0.0) {
        r.p_max = r.p_mean + m / w;
    } else {
        // Part of the base lifts off, so the linear formula no longer holds and the edge pressure
        // follows from the distance to the edge. With n = 600, m = 300 and b = 2, e and arm are
        // both 0.5 and p_max is 0.35 * 600 / 0.25 = 840.
        double n = 1.2 * weight + l.na;
        double e = m / n;
        double arm = b / 2.0 - e;
        // The resultant at or beyond the edge of the base: no pressure can
        // carry it (the formula divides by zero there).
        if (!(arm > 0.0)) {
            // r.p_max is not updated here and still holds its earlier value, so the test of this
            // flag must return before p_max is compared.
            resultant_outside = true;
            g_outside = ResultantOutside{true, e, b / 2.0};
        } else {
            r.p_max = 0.35 * n / (arm * arm);
        }
    }

    if (check_reporting()) report_write_stability_dug(21);
    // Returning here skips item 22, so the edge pressure line appears only once the mean pressure
    // has passed.
    if (r.p_mean > r.limit)
        return check_fail(check_excess(r.p_mean, r.limit), "地基承载力(P > R)计算不满足!",
                          CHECK_CAPTION);
    if (check_reporting()) report_write_stability_dug(22);
    // There is no edge pressure to form an excess from, so the largest double stands for it.
    if (resultant_outside)
        return check_fail(DBL_MAX, "地基承载力(Pmax > 1.2*R)计算不满足!", CHECK_CAPTION);
    if (r.p_max > 1.2 * r.limit)
        return check_fail(check_excess(r.p_max, 1.2 * r.limit),
                          "地基承载力(Pmax > 1.2*R)计算不满足!", CHECK_CAPTION);
    return 0.0;
}

// ---- Column main bars -------------------------------------------------------

double check_column_bars_for_dia_dug() {
    ColumnBarResults& c = g_strength.column;
    const JobMaterials& mat = g_job.materials;
    const JobLoads& l = g_job.loads;
    const double d = mat.column_bar_dia, cov = mat.cover;
    const double cw = g_dug.sizes.column_dia, ch = g_dug.sizes.column_height;
    const double fy = g_tables.column_steel.fy;
    require_positive(d, "主柱主筋直径");
    require_positive(cw, "主柱直径");
    if (!(fy > 0.0)) {
        g_msg = fmt_string("数据文件(T_B5021.txt)中主柱钢筋强度设计值 = %g，不能为0或负数!", fy);
        plat_fatal(g_msg.c_str(), DESIGN_CAPTION);
    }
    const double a = check_bar_area(d);
    // The stirrup is 8 mm for bars over 22 mm or columns from 800 mm, otherwise 6 mm.
    const double stirrup = (d > 22.0 || !tol_below(cw * 1000.0, 800.0)) ? 8.0 : 6.0;
    // Distance between the centres of opposite bar rows, in metres: a column of 0.8 m with cover
    // 50 and bars of 20 gives 0.68.
    const double h0 = cw - 2.0 * cov / 1000.0 - d / 1000.0;
    if (!(h0 > 0.0)) {
        // Cover and bar use up the whole column. A consistent layout of 3 bars per side is still
        // stored, so g_strength.column does not keep the values of another diameter, and -1.0
        // marks it as failed.
        column_store_bars(0.0, 0.0, 3.0, 0.0, stirrup, (cw * 1000.0 - 2.0 * cov - d) / 2.0, a);
        return -1.0;
    }
    // Without uplift the moments N e = 2000 T ch stay finite.
    const bool no_uplift = l.te == 0.0;
    const double ex = no_uplift ? 0.0 : l.tx * ch / l.te;
    const double ey = no_uplift ? 0.0 : l.ty * ch / l.te;
    const double nmx = 2000.0 * l.tx * ch, nmy = 2000.0 * l.ty * ch;
    const double k = ex / h0 + 0.5 + ey / h0;
    const double n = 2000.0 * l.te;
    // Both forms agree as the uplift force goes to zero: n * ex becomes the moment nmx, and the
    // 0.5 term, which belongs to the axial force, disappears.
    double as = no_uplift ? 1.1 * (nmx / h0 + nmy / h0) / fy : 1.1 * n * k / fy;

    // The leaning column (type 6) bends under the transverse forces in its
    // own axes over its length, in the compression and the uplift case.
    const bool leaning = g_job.header.type_code == 6;
    const TransformedLoads& t = g_tloads;
    const double len = g_geom.column_length;
    const double mxc = t.nx_t * len, myc = t.ny_t * len;
    const double mxt = t.tx_t * len, myt = t.ty_t * len;
    if (leaning)
        as = std::max(1.1 * 2000.0 * (mxc / h0 + myc / h0) / fy,
                      1.1 * 2000.0 * (myt / h0 + mxt / h0) / fy);

    // First the total count, at least 8, then the bars per side with shared corners: 8 gives 3 and
    // 10 gives 4, since a side of m makes 4 (m - 1) bars in all.
    double m0 = std::ceil(as / a);
    if (m0 < 8.0) m0 = 8.0;
    double m = std::ceil(m0 / 4.0 + 1.0);
    // Part of all bars that lies on one side, corners included: 3 of 8 gives 0.375.
    const double corner = m / (4.0 * (m - 1.0));
    double sx = no_uplift ? 1.1 * ((2.0 * nmx / m) / h0 + nmy / h0) / fy
                          : 1.1 * n * ((2.0 * ex / m) / h0 + corner + ey / h0) / fy;
    if (leaning)
        sx = std::max(1.1 * 2000.0 * (myt / h0 + (2.0 * mxt / m) / h0) / fy,
                      1.1 * 2000.0 * (myc / h0 + (2.0 * mxc / m) / h0) / fy);
    // The order matters: the x direction uses the estimated m, and the y direction then uses mx,
    // the count just found. The larger of the two goes on both sides.
    const double mx = column_pair_count(m, a, sx);
    double sy = no_uplift ? 1.1 * ((2.0 * nmy / mx) / h0 + nmx / h0) / fy
                          : 1.1 * n * (corner + (2.0 * ey / mx) / h0 + ex / h0) / fy;
    if (leaning)
        sy = std::max(1.1 * 2000.0 * ((2.0 * myt / mx) / h0 + mxt / h0) / fy,
                      1.1 * 2000.0 * (mxc / h0 + (2.0 * myc / mx) / h0) / fy);
    const double my = column_pair_count(m, a, sy);
    m = mx > my ? mx : my;

    const double rho_min = column_min_ratio(fy);
    const double area = cw * cw;
    double extra = 0.0;
    // Bars of one side against the column area: 5 bars of 314.16 mm² in 0.64 m² give 0.245 %. If
    // that is under the minimum, the missing bars are added before the spacing is computed.
    if (m * a / area / 1e6 * 100.0 < rho_min) extra = rock_bar_count(rho_min, d, m, area);
    m += extra;
    const double s = (cw * 1000.0 - 2.0 * cov - d) / (m - 1.0);

    // Stored before the spacing verdict, because the diameter search reads bars_per_side after a
    // failed trial too. The clear distance s - d must reach 50 mm, within the tolerance.
    column_store_bars(sx, sy, m, extra, stirrup, s, a);
    if (tol_below(s - d, 50.0)) return -1.0;
    c.ratio = m * a / area / 1e6 * 100.0;
    return c.provided;
}

double check_column_bars_dug() {
    JobMaterials& mat = g_job.materials;
    // Zero means that the diameter is to be chosen. The choice is written into the job, so a later
    // call skips the search unless the field is set back to zero.
    if (mat.column_bar_dia == 0.0) {
        const BarDiameterList& list = g_tables.column_bars;
        long n = list.count > TABLE_MAX_DIAS ? (long)TABLE_MAX_DIAS : list.count;
        if (n < 1) plat_fatal("钢筋文件(T_Steel.txt)中没有钢筋直径，无法选择主柱主筋直径!",
                              COLUMN_CAPTION);
        double best = 99999999.0, choice = 0.0, best_any = HUGE_VAL, any = list.dia[1];
        for (long i = 1; i <= n; ++i) {
            mat.column_bar_dia = list.dia[i];
            double r = check_column_bars_for_dia_dug();
            // A failed trial gets the starting value of best, which the strict comparison cannot
            // accept, so it can win only through best_any.
            if (r < 0.0) r = 99999999.0;
            // More than 7 bars per side costs 10 %: 8 bars with a measure of 1600 count as 1760
            // and lose to 7 bars with 1700. From 13 bars on a diameter is not eligible as best.
            if (g_strength.column.bars_per_side > 7.0) r *= 1.1;
            if (r < best && g_strength.column.bars_per_side < 13.0) {
                best = r;
                choice = list.dia[i];
            }
            if (r < best_any) {
                best_any = r;
                any = list.dia[i];
            }
        }
        // No diameter qualifies: the one of the smallest measure, so that
        // the evaluation below judges a real bar.
        mat.column_bar_dia = choice != 0.0 ? choice : any;
    }
    g_ctx.column_report_flag = 1;
    // Evaluated again because the search leaves the results of its last trial, not of the chosen
    // diameter, in g_strength.column.
    double r = check_column_bars_for_dia_dug();
    if (r >= 0.0) {
        if (check_reporting()) report_write_column_bars_dug();
        return 0.0;
    }
    return check_fail(r, "主柱主筋净距＜50", COLUMN_CAPTION);
}

void report_write_column_bars_dug() {
    FILE* f = check_report_file();
    const double rho_min = g_tables.limits.column_min_ratio;
    // A ratio equal to the minimum meets it.
    report_write_square_column_bars(f, !tol_below(g_strength.column.ratio, rho_min), ">");
}

// ---- Flared part ------------------------------------------------------------

namespace {

// Edge and face pressures of the flare: design pressure (Pmax + Pf) / 2.
double flare_pressure(double p0, double m, double w) {
    const double big = g_dug.sizes.base_dia, small = g_dug.sizes.cylinder_dia;
    double pmax = p0 + m / w;
    // Soil cannot pull, so a negative edge pressure is cut to zero before interpolating.
    double pmin = std::max(p0 - m / w, 0.0);
    // Linear pressure under the far edge of the cylinder. Widths 2.4 and 1.2 give the factor 0.75,
    // so p0 = 200 with m / w = 100 runs from 100 to 300, pf is 250 and the design pressure 275.
    double pf = pmin + (pmax - pmin) * 0.5 * (big + small) / big;
    return (pmax + pf) / 2.0;
}

}  // namespace

double check_plate_compression() {
    DugResults& r = g_dug_results;
    const JobLoads& l = g_job.loads;
    const DugSizes& s = g_dug.sizes;
    const bool four = full_dug();
    const double big = s.base_dia;
    double section = four ? TFD_PI * s.column_dia * s.column_dia / 4.0 : s.column_dia * s.column_dia;
    double height = four ? s.cylinder_height : s.column_height;
    double p0 = (l.na + g_tables.unit_weights.reinforced * section * height) /
                (TFD_PI * big * big / 4.0);
    double w = TFD_PI * big * big * big / 32.0;
    // For type 4 the moment was stored by its bearing check, which therefore has to run earlier in
    // the pass.
    const double m = four ? r.column_moment_down : plate_moment(l.nx, l.ny);
    r.plate_pressure[1] = flare_pressure(p0, m, w);
    r.flare_ratio = flare_ratio();
    // In a design run a flare flatter than 1.0 rejects the size at once, with neither message nor
    // report. A check run goes on and judges the given size by the table limit.
    if (!check_is_check_run() && tol_below(r.flare_ratio, 1.0)) return 1.0;
    r.plate_limit[1] = table_rigid_pressure_limit(r.flare_ratio);
    if (check_reporting()) report_write_plate_checks(1);
    if (r.plate_pressure[1] <= r.plate_limit[1]) return 0.0;
    return check_fail(check_excess(r.plate_pressure[1], r.plate_limit[1]),
                      "台阶抗压不满足!（技术规定9.4.1）", CHECK_CAPTION);
}

double check_plate_shear() {
    DugResults& r = g_dug_results;
    const JobLoads& l = g_job.loads;
    const DugSizes& s = g_dug.sizes;
    const double big = s.base_dia, small = s.cylinder_dia;
    // In uplift the soil bears on the ring outside the cylinder, so area and section modulus are
    // those of a ring: diameters 2.4 and 1.2 give 3.393 m² and 1.272 m³. Both are zero or less
    // unless the base is wider, hence the stop below.
    double area = TFD_PI * (big * big - small * small) / 4.0;
    double w = TFD_PI * (std::pow(big, 4) - std::pow(small, 4)) / 64.0 / (big / 2.0);
    if (!(area > 0.0) || !(w > 0.0)) {
        g_msg = fmt_string("设计计算数据文件%s中底板直径应大于圆柱直径!", g_ctx.job_name);
        plat_fatal(g_msg.c_str(), CHECK_CAPTION);
    }
    // The type 4 moment comes from its column bar check, so that one must precede this.
    const double m = full_dug() ? r.column_moment_up : plate_moment(l.tx, l.ty);
    r.plate_pressure[2] = flare_pressure(l.te / area, m, w);
    r.flare_ratio = flare_ratio();
    r.plate_limit[2] = table_rigid_pressure_limit(r.flare_ratio);
    if (check_reporting()) report_write_plate_checks(2);
    if (r.plate_limit[2] >= r.plate_pressure[2]) return 0.0;
    return check_fail(check_excess(r.plate_pressure[2], r.plate_limit[2]),
                      "台阶抗剪不满足!（技术规定9.4.2）", CHECK_CAPTION);
}

// ---- Sequence ---------------------------------------------------------------

double check_all_dug() {
    if (check_uplift_dug() != 0.0) return CHECK_FAILED_STABILITY;
    if (check_bearing_dug() != 0.0) return CHECK_FAILED_STABILITY;
    if (check_column_bars_dug() != 0.0) return CHECK_FAILED_STRENGTH;
    if (check_plate_compression() != 0.0) return CHECK_FAILED_STRENGTH;
    if (check_plate_shear() != 0.0) return CHECK_FAILED_STRENGTH;
    // Type 6 is fixed by an inserted angle and has no bolts to check.
    if (g_job.header.type_code == 6)
        check_angle_steel();  // every failure of it ends the program
    else if (check_bolts() != 0.0)
        return CHECK_FAILED_STRENGTH;
    // Reached after all checks have passed; the drawing data file takes its value from here.
    design_outer_extent();
    return CHECK_PASSED;
}

// ---- Report blocks ----------------------------------------------------------

void report_write_stability_dug(int item) {
    FILE* f = check_report_file();
    const DugResults& r = g_dug_results;
    // Item 1 is uplift, 21 the mean and least pressure, 22 the edge pressure. Other numbers write
    // nothing.
    switch (item) {
    case 1:
        fmt_fprintf(f, "\n--------------------     稳定计算     --------------------\n\n");
        fmt_fprintf(f, "1、上拔稳定计算：");
        fmt_fprintf(f, "  (水平荷载影响系数γe：%6.4lf)\n", r.gamma_e);
        fmt_fprintf(f, "     (无因次系数：A1 = %6.4lf    A2 = %6.4lf)\n", r.a1, r.a2);
        if (r.uplift_resistance >= r.uplift_load) {
            fmt_fprintf(f, "     γf·Te < [T]");
            fmt_fprintf(f, "    (%10.2lf kN < %10.2lf kN)\n", r.uplift_load, r.uplift_resistance);
        } else {
            fmt_fprintf(f, "     γf·Te > [T]");
            fmt_fprintf(f, "    (%8.2lf kN > %8.2lf kN)\n", r.uplift_load, r.uplift_resistance);
            fmt_fprintf(f, "%s", CHECK_FAIL_LINE);
        }
        break;
    case 21:
        fmt_fprintf(f, "\n");
        fmt_fprintf(f, "2、地基承载力计算:\n");
        if (r.p_min >= 0.0) {
            fmt_fprintf(f, "   Pmin > 0      ");
            fmt_fprintf(f, "       (%8.2lf kPa > 0)\n", r.p_min);
        } else {
            fmt_fprintf(f, "   Pmin < 0      ");
            fmt_fprintf(f, "       (%8.2lf kPa < 0)\n", r.p_min);
        }
        // A mean pressure equal to the limit meets it.
        if (r.p_mean <= r.limit) {
            fmt_fprintf(f, "   P    < fa/γrf");
            fmt_fprintf(f, "       (%8.2lf kPa < %8.2lf kPa)\n", r.p_mean, r.limit);
        } else {
            fmt_fprintf(f, "   P    > fa/γrf");
            fmt_fprintf(f, "       (%8.2lf kPa > %8.2lf kPa)\n", r.p_mean, r.limit);
            fmt_fprintf(f, "%s", CHECK_FAIL_LINE);
        }
        break;
    case 22:
        // Tested before p_max, which holds no value for this case.
        if (g_outside.outside) {
            // No edge pressure exists: the line says why the check fails.
            fmt_fprintf(f, "   Pmax > 1.2·fa/γrf");
            fmt_fprintf(f, "  (e = %6.3lf m ≥ b/2 = %6.3lf m，合力在基础底面以外)\n",
                        g_outside.e, g_outside.half_width);
            fmt_fprintf(f, "%s", CHECK_FAIL_LINE);
        } else if (r.p_max <= 1.2 * r.limit) {
            fmt_fprintf(f, "   Pmax < 1.2·fa/γrf");
            fmt_fprintf(f, "  (%8.2lf kPa < %8.2lf kPa)\n", r.p_max, 1.2 * r.limit);
        } else {
            fmt_fprintf(f, "   Pmax > 1.2·fa/γrf");
            fmt_fprintf(f, "  (%8.2lf kPa > %8.2lf kPa)\n", r.p_max, 1.2 * r.limit);
            fmt_fprintf(f, "%s", CHECK_FAIL_LINE);
        }
        fmt_fprintf(f, "\n");
        break;
    default: break;
    }
}

void report_write_plate_checks(int item) {
    FILE* f = check_report_file();
    const DugResults& r = g_dug_results;
    // The item is also the index into the pressure and limit arrays, so other values must not get
    // past this line.
    if (item != 1 && item != 2) return;
    fmt_fprintf(f, "\n");
    fmt_fprintf(f, item == 1 ? "2、底板下压承载力计算：\n" : "3、底板上拔剪切承载力计算:\n");
    // A pressure equal to its limit meets it.
    write_pair(f, "     (%7.2lf kPa < %7.2lf kPa)\n", "     (%7.2lf kPa > %7.2lf kPa)\n",
               r.plate_pressure[item] <= r.plate_limit[item], r.plate_pressure[item],
               r.plate_limit[item]);
}
