// Stability checks of a slab or stepped foundation: uplift on level ground
// and on a hillside, eccentricity and bearing capacity of the soil, the weak
// underlying layer, overturning under uplift and under compression.
//
// Resistances are built from the volumes of the current trial sizes (soil
// lifted with the foundation, concrete, both split at the water table) and
// the unit weights: gamma_s of the uplift soil, the soil's buoyant weight
// below water, plain concrete for stepped foundations (type 1) and
// reinforced concrete for every other type.
#include <cmath>

#include "design/common/soil.h"
#include "design/common/tables.h"
#include "design/common/tolerance.h"
#include "design/slab/checks.h"
#include "design/slab/geometry.h"
#include "platform/fmt.h"
#include "platform/plat.h"

StabilityResults g_stability;

namespace {

const double kBearingDivisor = 0.75;  // gamma_rf
const double kWeightFactor = 1.2;
const double kHalfDiagonal = 1.414 * 0.5;

double tan_deg(double deg) { return std::tan(deg * TFD_PI / 180.0); }

// Unit weight of the foundation's concrete above and below water.
double concrete_weight() {
    const TableUnitWeights& u = g_tables.unit_weights;
    return g_job.header.type_code == 1 ? u.concrete : u.reinforced;
}
double concrete_buoyant_weight() {
    const TableUnitWeights& u = g_tables.unit_weights;
    return g_job.header.type_code == 1 ? u.concrete_buoyant : u.reinforced_buoyant;
}

// Ratio of the horizontal to the uplift force; for an inclined column the
// horizontal components are taken relative to the column's lean.  Without
// an uplift force the ratio has no value: with a horizontal force it is
// taken at its bound 1 (gamma_e 0.75, the smallest), without one as 0.
double uplift_ratio() {
    const JobLoads& l = g_job.loads;
    double hx = l.tx, hy = l.ty;
    if (g_job.header.type_code == 3) {
        hx = l.tx - g_job.angle.front_slope * l.te;
        hy = l.ty - g_job.angle.side_slope * l.te;
    }
    double h = std::sqrt(hx * hx + hy * hy);
    if (l.te == 0.0) return h > 0.0 ? 1.0 : 0.0;
    return h / l.te;
}

// Weight of the uplift soil body (minus the overlap with the neighbour and
// the concrete inside it), split at the water table.
double uplift_soil_weight() {
    const DesignVolumes& v = g_vol;
    double gs = g_tables.soil_uplift.unit_weight;
    double gb = g_job.ground.buoyant_weight;
    return (v.soil_above_water - v.overlap_above_water - v.buried_above_water) * gs +
           (v.soil_below_water - v.overlap_below_water - v.buried_below_water) * gb;
}

double foundation_weight() {
    return g_vol.concrete_above_water * concrete_weight() +
           g_vol.concrete_below_water * concrete_buoyant_weight();
}

double uplift_judge() {
    StabilityResults& s = g_stability;
    if (s.uplift_resistance >= s.uplift_load) return 0;
    return check_fail(check_excess(s.uplift_load, s.uplift_resistance), "上拔稳定计算不满足!!",
                      CHECK_CAPTION);
}

void moment_lines(FILE* f, double ms, double mr) {
    if (mr >= ms) {
        fmt_fprintf(f, "   γf*Ms < Mr");
        fmt_fprintf(f, "    (%8.2lf kNm < %8.2lf kNm)\n", ms, mr);
    } else {
        fmt_fprintf(f, "   γf*Ms > Mr");
        fmt_fprintf(f, "    (%8.2lf kNm > %8.2lf kNm)\n", ms, mr);
        fmt_fprintf(f, CHECK_FAIL_LINE);
    }
    fmt_fprintf(f, "\n");
}

}  // namespace

namespace {

// The uplift check; derive_volumes false when the caller has just worked
// out the volumes of the current sizes (the values would come out the same).
double uplift_check(bool derive_volumes) {
    const DesignGeometry& g = g_geom;
    StabilityResults& s = g_stability;
    check_require_positive(g.base_width, "底板宽度");
    if (tol_greater(g.uplift_depth / g.base_width, 4.5)) {
        if (check_is_check_run()) plat_fatal("适用条件不满足（ht/b > 4.5）。", CHECK_CAPTION);
        return 3;
    }
    s.gamma_e = table_gamma_e(uplift_ratio());
    if (derive_volumes) design_volumes();
    s.uplift_load = g_tables.gamma_f.gamma_f * g_job.loads.te;
    s.uplift_resistance = s.gamma_e * uplift_soil_weight() + foundation_weight();
    long type = g_job.header.type_code;
    if (type != 21 && type != 31 && check_reporting()) report_write_stability(1);
    return uplift_judge();
}

}  // namespace

double check_uplift() { return uplift_check(true); }

double check_uplift_on_volumes() { return uplift_check(false); }

double check_uplift_sunk() {
    StabilityResults& s = g_stability;
    const JobSizes& z = g_job.sizes;
    const JobSlope& sl = g_job.slope;
    double fs = g_job.angle.front_slope, ss = g_job.angle.side_slope;

    s.gamma_e = table_gamma_e(uplift_ratio());
    design_derive_geometry();
    const DesignGeometry& g = g_geom;
    double B = g.base_width;
    double ht = g.uplift_depth;
    double hc = g.critical_depth;
    long n = design_count(z.step_count);

    // Lean of the column over the depth ht, in the direction of the slope.
    double m = 0.0;
    if (sl.slope_line_angle == 0.0)
        m = ht * ss;
    else if (sl.slope_line_angle == 90.0)
        m = ht * fs;

    // Height of the uplift frustum until its side meets the slope surface.
    // With L = ht / tan(beta) - B/2 - edge - dir * m the horizontal distance
    // to the slope, h' = (1/tan a) / (1/L + (1/tan a) / (tan b * L)), which
    // is the same as L tan b / (1 + tan a tan b): that form stays defined on
    // level ground (tan b = 0 gives h' = ht) and for an uplift angle of 0.
    double ta = tan_deg(g_tables.soil_uplift.angle);
    double tb = tan_deg(sl.slope_angle);
    double h1 = (ht - tb * (0.5 * B + sl.edge_distance + sl.column_direction * m)) / (1.0 + ta * tb);
    if (h1 < 0.0) h1 = 0.0;

    // Concrete of the column and of the two lowest steps.
    double cw = z.column_width;
    double hn = n >= 1 ? z.step_height[n] : 0.0;
    double hn1 = n >= 2 ? z.step_height[n - 1] : 0.0;
    double w = n >= 1 ? B - 2.0 * z.step_width[n] : 0.0;
    double vc = cw * cw * g.column_length + w * w * hn1 + B * B * hn;

    double vs;
    if (ht > hc)
        vs = hc * (B * B + 2.0 * B * hc * ta + 4.0 / 3.0 * hc * hc * ta * ta) + (h1 - hc) * B * B;
    else
        vs = h1 * (B * B + 2.0 * B * h1 * ta + 4.0 / 3.0 * h1 * h1 * ta * ta);
    s.frustum_height = h1;
    s.soil_height = ht;

    double e = z.exposure;
    double le = std::sqrt(e * e + (fs * e) * (fs * e) + (ss * e) * (ss * e));
    s.uplift_load = g_tables.gamma_f.gamma_f * g_job.loads.te;
    s.uplift_resistance =
        ((ht - h1) * B * B + vs - (vc - cw * cw * le - B * B * hn)) *
            g_tables.soil_uplift.unit_weight * s.gamma_e +
        g_tables.unit_weights.reinforced * vc;
    if (check_reporting()) report_write_stability(1);
    return uplift_judge();
}

double check_bearing() {
    StabilityResults& s = g_stability;
    const JobLoads& l = g_job.loads;
    design_volumes();
    const DesignGeometry& g = g_geom;
    s.weight_factor = kWeightFactor;
    s.top_soil_weight = g_job.ground.layer_unit_weight[1];
    double ga = s.top_soil_weight;
    double B = g.base_width;
    check_require_positive(B, "底板宽度");

    double gc = g_vol.concrete * concrete_weight();
    double gsoil = (B * B * g.uplift_depth - g_vol.buried_concrete) * ga;
    double H = g.total_height;
    // Moments about the base centre.  For an inclined column the lean of the
    // vertical load works against the horizontal force, and what is left may
    // turn either way: the edge it presses on is the one of its magnitude.
    double mx = std::fabs(H * l.nx - g.top_offset_front * l.na);
    double my = std::fabs(H * l.ny - g.top_offset_side * l.na);
    double W = B * B * B / 6.0;

    // Eccentricity of the vertical load.  N holds the weights of concrete
    // and soil as well as the compression, so it vanishes only with them.
    double N = gc + l.na + gsoil;
    check_require_positive(N, "基础底面竖向力");
    double ex = mx / N;
    if (ex > B / 6.0)
        return check_fail(check_excess(ex, B / 6.0), "下压偏心距E0x > B/6", CHECK_CAPTION);
    double ey = my / N;
    if (ey > B / 6.0)
        return check_fail(check_excess(ey, B / 6.0), "下压偏心距E0y > B/6", CHECK_CAPTION);

    double n1 = kWeightFactor * (gsoil + gc) + l.na;
    s.p_mean = n1 / (B * B);
    s.p_max = s.p_mean + mx / W + my / W;
    s.p_min = s.p_mean - mx / W - my / W;
    if (s.p_min < 0.0) s.p_max = 0.35 * n1 / ((0.5 * B - my / n1) * (0.5 * B - mx / n1));

    double gm = design_soil_avg_weight();
    double gamma = g_job.ground.groundwater_flag == 1 ? g_job.ground.buoyant_weight : ga;
    double fa = design_bearing_capacity(0, B, g.burial_depth, g_job.ground.fak, gamma, gm);
    s.fa_limit = fa / kBearingDivisor;

    if (check_reporting()) report_write_stability(21);
    if (s.p_mean > s.fa_limit)
        return check_fail(check_excess(s.p_mean, s.fa_limit), "地基承载力(P > R)计算不满足!",
                          CHECK_CAPTION);
    if (s.p_max > 1.2 * s.fa_limit)
        return check_fail(check_excess(s.p_max, 1.2 * s.fa_limit),
                          "地基承载力(Pmax > 1.2*R)计算不满足!", CHECK_CAPTION);
    return 0;
}

double check_weak_layer() {
    StabilityResults& s = g_stability;
    const JobGround& gr = g_job.ground;
    const DesignGeometry& g = g_geom;
    double z = gr.weak_depth;
    double B = g.base_width;
    double D = g.burial_depth;
    check_require_positive(z, "软弱下卧层深度");
    long layers = design_count(gr.layer_count);
    check_require_positive((double)layers, "土层数");

    // Average unit weight of the soil above the weak layer, taken to the
    // water table when that lies above the layer (buoyant weight below it).
    bool to_water = gr.groundwater_flag == 1 && z > gr.water_low;
    double b = to_water ? gr.water_low : z;
    double sum_w = 0.0, sum_t = 0.0, top = 0.0;
    for (long i = 1; i <= layers && i <= DESIGN_MAX_ITEMS; ++i) {
        double t = gr.layer_thickness[i];
        // The layer in which b falls, and the last layer when the layers end
        // above b, count down to b.
        if (top + t >= b || i == layers) t = b - top;
        if (t < 0.0) t = 0.0;
        sum_w += gr.layer_unit_weight[i] * t;
        sum_t += t;
        top += t;
        if (top >= b) break;
    }
    double gz;
    if (to_water) {
        gz = (sum_w + gr.buoyant_weight * (z - sum_t)) / z;
    } else {
        check_require_positive(sum_t, "软弱下卧层以上土层厚度");
        gz = sum_w / sum_t;
    }
    s.weak_avg_weight = gz;

    double gm = design_soil_avg_weight();
    double faz = design_bearing_capacity(1, B, z, gr.weak_fa, gz, gm);
    s.weak_limit = faz / kBearingDivisor;

    double theta = gr.spread_angle;
    if (!tol_greater(z - D, 0.25 * B)) theta = 0.0;
    double spread = B + 2.0 * (z - D) * tan_deg(theta);
    check_require_positive(spread, "软弱下卧层顶面扩散宽度");
    double pz = (s.p_mean - D * gz) * B * B / (spread * spread);
    double pcz = z * gz;
    s.weak_pressure = pz + pcz;

    if (check_reporting()) report_write_stability(22);
    if (s.weak_pressure <= s.weak_limit) return 0;
    return check_fail(check_excess(s.weak_pressure, s.weak_limit), "Pz+Pcz > R 不满足!",
                      CHECK_CAPTION);
}

double check_overturn_uplift() {
    StabilityResults& s = g_stability;
    const DesignGeometry& g = g_geom;
    const JobLoads& l = g_job.loads;
    long n = design_count(g_job.sizes.step_count);
    double hn = n >= 1 ? g_job.sizes.step_height[n] : 0.0;
    double a = g.base_width * kHalfDiagonal;
    double e = std::sqrt(g.top_offset_side * g.top_offset_side +
                         g.top_offset_front * g.top_offset_front);
    s.uplift_moment = (std::sqrt(l.ty * l.ty + l.tx * l.tx) * (g.total_height - hn) +
                       (a - e) * l.te) *
                      g_tables.gamma_f.gamma_f_overturn;
    s.uplift_resisting_moment = (foundation_weight() + uplift_soil_weight()) * kWeightFactor * a;
    if (check_reporting()) report_write_stability(3);
    if (s.uplift_resisting_moment >= s.uplift_moment) return 0;
    return check_fail(check_excess(s.uplift_moment, s.uplift_resisting_moment),
                      "上拔倾复计算不满足!", CHECK_CAPTION);
}

double check_overturn_down() {
    StabilityResults& s = g_stability;
    const DesignGeometry& g = g_geom;
    const JobLoads& l = g_job.loads;
    double a = g.base_width * kHalfDiagonal;
    double ms = (std::sqrt(l.nx * l.nx + l.ny * l.ny) * g.total_height - a * l.na) *
                g_tables.gamma_f.gamma_f_overturn;
    if (!(ms > 0.0)) ms = 0.0;  // also turns -0 into 0
    s.down_moment = ms;
    double ga = g_job.ground.layer_unit_weight[1];
    s.down_resisting_moment = (foundation_weight() + g_vol.prism_soil_below_water * g_job.ground.buoyant_weight +
                               g_vol.prism_soil_above_water * ga) *
                              kWeightFactor * a;
    if (check_reporting()) report_write_stability(4);
    if (s.down_resisting_moment >= s.down_moment) return 0;
    return check_fail(check_excess(s.down_moment, s.down_resisting_moment), "下压倾复计算不满足!",
                      CHECK_CAPTION);
}

void report_write_stability(int item) {
    const StabilityResults& s = g_stability;
    FILE* f = check_report_file();
    switch (item) {
    case 1:
        fmt_fprintf(f, "\n--------------------     稳定计算     --------------------\n\n");
        fmt_fprintf(f, "1、上拔稳定计算：");
        fmt_fprintf(f, "  (水平荷载影响系数γe：%6.4lf)\n", s.gamma_e);
        if (g_ctx.gravity) fmt_fprintf(f, "  (重力式基础)");
        if (s.uplift_resistance >= s.uplift_load) {
            if (g_job.header.type_code == 21 || g_ctx.sunk) {
                fmt_fprintf(f, "     (上拔台体高 = %6.2lf m", s.frustum_height);
                fmt_fprintf(f, "   立方土体高 = %6.2lf m)\n", s.soil_height - s.frustum_height);
            }
            fmt_fprintf(f, "     γf·Te < [T]");
            fmt_fprintf(f, "    (%10.2lf kN < %10.2lf kN)\n", s.uplift_load, s.uplift_resistance);
        } else {
            fmt_fprintf(f, "     γf·Te > [T]");
            fmt_fprintf(f, "    (%8.2lf kN > %8.2lf kN)\n", s.uplift_load, s.uplift_resistance);
            fmt_fprintf(f, CHECK_FAIL_LINE);
        }
        break;
    case 21:
        fmt_fprintf(f, "\n");
        fmt_fprintf(f, "2、地基承载力计算:\n");
        if (s.p_min >= 0.0) {
            fmt_fprintf(f, "   Pmin > 0      ");
            fmt_fprintf(f, "       (%8.2lf kPa > 0)\n", s.p_min);
        } else {
            fmt_fprintf(f, "   Pmin < 0      ");
            fmt_fprintf(f, "       (%8.2lf kPa < 0)\n", s.p_min);
        }
        if (s.p_mean <= s.fa_limit) {
            fmt_fprintf(f, "   P    < fa/γrf");
            fmt_fprintf(f, "       (%8.2lf kPa < %8.2lf kPa)\n", s.p_mean, s.fa_limit);
        } else {
            fmt_fprintf(f, "   P    > fa/γrf");
            fmt_fprintf(f, "       (%8.2lf kPa > %8.2lf kPa)\n", s.p_mean, s.fa_limit);
            fmt_fprintf(f, CHECK_FAIL_LINE);
        }
        if (s.p_max <= 1.2 * s.fa_limit) {
            fmt_fprintf(f, "   Pmax < 1.2·fa/γrf");
            fmt_fprintf(f, "  (%8.2lf kPa < %8.2lf kPa)\n", s.p_max, 1.2 * s.fa_limit);
        } else {
            fmt_fprintf(f, "   Pmax > 1.2·fa/γrf");
            fmt_fprintf(f, "  (%8.2lf kPa > %8.2lf kPa)\n", s.p_max, 1.2 * s.fa_limit);
            fmt_fprintf(f, CHECK_FAIL_LINE);
        }
        fmt_fprintf(f, "\n");
        break;
    case 22:
        if (g_job.ground.weak_layer_flag != 1) break;
        fmt_fprintf(f, "\n");
        fmt_fprintf(f, "   软弱下卧层地基承载力计算:\n");
        if (s.weak_pressure <= s.weak_limit) {
            fmt_fprintf(f, "   Pz+Pcz < fa/γrf  (%8.2lf kPa < %8.2lf kPa)\n", s.weak_pressure,
                        s.weak_limit);
        } else {
            fmt_fprintf(f, "   Pz+Pcz > fa/γrf  (%8.2lf kPa > %8.2lf kPa)\n", s.weak_pressure,
                        s.weak_limit);
            fmt_fprintf(f, CHECK_FAIL_LINE);
        }
        fmt_fprintf(f, "\n");
        break;
    case 3:
        fmt_fprintf(f, "3、上拔倾覆计算:\n");
        moment_lines(f, s.uplift_moment, s.uplift_resisting_moment);
        break;
    case 4:
        fmt_fprintf(f, "4、下压倾覆计算:\n");
        moment_lines(f, s.down_moment, s.down_resisting_moment);
        break;
    default:
        break;
    }
}
