// Fully excavated foundation (type 4): the round-column reinforcement, the
// bearing check of the laterally bedded column, the column report lines and
// the check sequence.
#include <cmath>

#include "design/dug/full.h"

#include "design/common/anchor_bolts.h"
#include "design/common/check_policy.h"
#include "design/common/constants.h"
#include "design/common/report_kit.h"
#include "design/common/results.h"
#include "design/common/round_section.h"
#include "design/common/soil.h"
#include "design/common/tables.h"
#include "design/common/tolerance.h"
#include "design/dug/dug.h"
#include "platform/fmt.h"
#include "platform/plat.h"

// Checks the fully excavated foundation, whose round column is held sideways by the soil along its
// depth. One moment function serves both load cases: the bearing check uses it for compression,
// the bar check for uplift, and each leaves its moment in g_dug_results for the flare checks that
// follow. The uplift check comes first because it derives the geometry. Bar results stay in
// g_round_column and are printed once, for the final diameter.
RoundColumnResults g_round_column;
ElasticColumnResults g_elastic_column;

namespace {

#define COLUMN_CAPTION "基础优化设计"

}  // namespace

// ---- Lateral moment of the bedded column -----------------------------------

double column_calc_width(double d) { return d <= 1.0 ? 0.9 * (1.5 * d + 0.5) : 0.9 * (d + 1.0); }

// Moment in the column at depth lp, from a horizontal force h and a moment m0 at the top of the
// bedded length l, less the relief by soil whose stiffness grows with depth. At lp = 0 it is m0.
// The soil factor m must not be zero, as it divides in phi, although it cancels in the result.
double column_lateral_moment(double h, double m0, double lp, double l, double m, double db,
                             double d, double w) {
    // The effective width has two formulas that meet at d = 1, where both give 1.8, so there is no
    // jump.
    const double b0 = column_calc_width(d);
    const double load = 2.0 * h * l + 3.0 * m0;
    // Neither force nor moment: the column carries no moment (the depth of
    // the turning point would be 0/0).
    if (load == 0.0) return 0.0;
    // Rotation phi, then depth z of the turning point. With h = 50, m0 = 25, l = 3, d = 1.2, db =
    // 2.4, m * phi is about 6.03 and z about 2.93; at lp = 3 the moment is 175 - 76.9 = 98.1.
    const double phi = 12.0 * load / (m * (180.0 * db * w + b0 * std::pow(l, 4)));
    const double z = (b0 * l * l * l * (3.0 * h * l + 4.0 * m0) + 60.0 * h * db * w) /
                     (2.0 * b0 * l * l * load);
    return h * lp + m0 - (m * phi * b0 * lp * lp * lp / 12.0) * (2.0 * z - lp);
}

// ---- Column main bars -------------------------------------------------------

double check_column_bars_for_dia_full_dug() {
    RoundColumnResults& c = g_round_column;
    const JobLoads& l = g_job.loads;
    const DugSizes& s = g_dug.sizes;
    const double dia = g_job.materials.column_bar_dia, cv = g_job.materials.cover;
    const double d = s.column_dia;
    const double fc = g_tables.concrete.fc, ft = g_tables.concrete.ft;
    const double fy = g_tables.column_steel.fy;
    check_require_positive(dia, "主柱主筋直径");
    check_require_positive(fc, "混凝土抗压强度设计值(T_B5019.txt)");
    check_require_positive(fy, "主筋抗拉强度设计值(T_B5021.txt)");

    const double h = std::sqrt(l.tx * l.tx + l.ty * l.ty);
    // The top cone_depth of soil gives no side support, so the force acts at this height above the
    // bedded part.
    const double lever = g_dug.ground.cone_depth + s.exposure;
    const double m0 = h * lever;
    const double db = s.base_dia;
    const double w = TFD_PI * db * db * db / 32.0;
    // The moment is taken at the foot of the cylinder, while the bedded length reaches down to the
    // underside of the base.
    c.moment = column_lateral_moment(h, m0, s.cylinder_height - lever,
                                     g_dug_geom.total_height - lever, g_dug.ground.soil_m, db, d, w);
    // Stored for the uplift check of the flare, check_plate_shear.
    g_dug_results.column_moment_up = c.moment;
    const double e0 = c.moment / l.te;
    c.eccentricity = e0;
    const double r = d / 2.0;
    // Radius of the circle through the bar centres: d = 1.2, cover 50 and bars of 20 give 0.54 m.
    // It divides below, so it must be positive.
    const double rs = r - cv / 1000.0 - dia / 2000.0;
    check_require_positive(rs, "主筋圆半径(主柱直径/2-保护层-主筋半径)");
    const double area = TFD_PI * d * d / 4.0;
    const double beta = alpha_solve_rock(0.86 * l.te / area / (fc * 1000.0), e0 / d, d, r - rs);
    // A small eccentricity that equals rs/2 exactly is still small.
    if (!tol_above(e0, rs / 2.0))
        c.required_area = 1.1 * l.te / fy * 1000.0 * (2.0 * e0 / rs + 1.0);
    else
        c.required_area = 1.28 * beta * area * fc * 1000.0 / fy * 1000.0;

    const double bar = TFD_PI * dia * dia / 4.0;
    // The small deduction keeps a quotient that is whole in exact arithmetic from being rounded up
    // to one bar more.
    double n = std::ceil(c.required_area / bar - TFD_REL_TOL);
    // At least 8 bars; written as a negation so that a NaN count also becomes 8.
    if (!(n >= 8.0)) n = 8.0;
    c.ratio = n * bar / (area * 1e6) * 100.0;
    // The larger of a minimum by column diameter and one by strengths: ft = 1.1 and fy = 300 give
    // 0.165 %. It is copied to the shared globals as well.
    c.min_ratio = std::fmax(min_ratio_by_diameter_rock(d), 0.45 * ft / fy * 100.0);
    g_tables.limits.column_min_ratio = c.min_ratio;
    g_strength.column_min_ratio = c.min_ratio;
    if (tol_below(c.ratio, c.min_ratio)) {
        n += rock_bar_count(c.min_ratio, dia, n, area);
        c.ratio = n * bar / (area * 1e6) * 100.0;
    }
    c.bar_count = n;
    c.provided_area = n * bar;
    c.spacing = TFD_PI * (d - 2.0 * (dia / 2000.0 + cv / 1000.0)) * 1000.0 / (n - 1.0);
    // The drawing data file carries the bar count of the round column here.
    g_strength.column.bars_per_side = n;
    double result = c.provided_area;
    // The layout is stored even if the clear distance is under 50 mm; -1.0 tells the caller.
    if (tol_below(c.spacing - dia, 50.0)) result = -1.0;
    c.stirrup_dia = dia <= 22.0 ? 6.0 : 8.0;
    if (!tol_below(d * 1000.0, 800.0)) c.stirrup_dia = 8.0;
    // Trial diameters of the search must not print, so the block also waits for final_call.
    if (check_reporting() && c.final_call) report_write_round_column_bars();
    return result;
}

double check_column_bars_full_dug() {
    RoundColumnResults& c = g_round_column;
    c.final_call = 0;
    JobMaterials& mat = g_job.materials;
    if (mat.column_bar_dia == 0.0) {
        const BarDiameterList& list = g_tables.column_bars;
        const long n = list.count > TABLE_MAX_DIAS ? (long)TABLE_MAX_DIAS : list.count;
        if (n < 1)
            plat_fatal("钢筋文件(T_Steel.txt)中没有钢筋直径，无法选择主柱主筋直径!", COLUMN_CAPTION);
        double best = 0.0, choice = 0.0;
        for (long i = 1; i <= n; ++i) {
            mat.column_bar_dia = list.dia[i];
            double r = check_column_bars_for_dia_full_dug();
            // Failed trials rank behind real areas but can still be chosen, since the first
            // diameter is accepted whatever its result. An equal result keeps the earlier
            // diameter.
            if (r < 0.0) r = 999999.0;
            if (choice == 0.0 || r < best) {
                best = r;
                choice = list.dia[i];
            }
        }
        mat.column_bar_dia = choice;
    }
    // The chosen diameter is evaluated once more, because the globals hold the last trial, and
    // this time it may print. The flag is then cleared for the next pass.
    c.final_call = 1;
    const double r = check_column_bars_for_dia_full_dug();
    c.final_call = 0;
    if (r >= 0.0) return 0.0;
    return check_fail(r, "主柱主筋净距＜50", COLUMN_CAPTION);
}

void report_write_round_column_bars() {
    FILE* f = check_report_file();
    const RoundColumnResults& c = g_round_column;
    const JobMaterials& mat = g_job.materials;
    fmt_fprintf(f, "--------------------     强度计算     --------------------\n\n");
    fmt_fprintf(f, "1、主柱正截面承载力计算：\n");
    fmt_fprintf(f, "   主筋种类：%ld    主筋直径：%.lf mm\n", mat.column_steel_kind,
                mat.column_bar_dia);
    fmt_fprintf(f, "   箍筋直径：%.lf mm   保护层：%.lf mm\n", c.stirrup_dia, mat.cover);
    fmt_fprintf(f, "   主筋根数：%.lf   主筋间距：%.lf mm", c.bar_count, c.spacing);
    // Same tolerant comparison as in the bar check, so the printed verdict cannot contradict the
    // added bars.
    if (!tol_below(c.ratio, c.min_ratio))
        fmt_fprintf(f, "   配筋率: %5.4lf%% >= %4.3lf%%", c.ratio, c.min_ratio);
    else
        fmt_fprintf(f, "   配筋率: %5.4lf%% < %4.3lf%% 不满足", c.ratio, c.min_ratio);
    fmt_fprintf(f, "\n");
    report_write_round_bar_area(f, c.required_area, c.provided_area, c.bar_count);
}

// ---- Bearing of the bedded column -------------------------------------------

double check_bearing_elastic_column() {
    DugResults& r = g_dug_results;
    ElasticColumnResults& e = g_elastic_column;
    const JobLoads& l = g_job.loads;
    const DugSizes& s = g_dug.sizes;
    const DugGeometry& g = g_dug_geom;
    const double d = s.column_dia, db = s.base_dia, hb = g.burial_depth;
    const double z = g_dug.ground.cone_depth, m = g_dug.ground.soil_m;

    table_read_bearing_fix();
    double below = 0.0;
    r.gamma_m = design_soil_avg_weight_dug(&below);
    r.gamma_below = below;
    const double b = std::sqrt(TFD_PI * db * db / 4.0);
    if (g_dug.ground.bearing_method == 1)
        r.fa = design_bearing_capacity_strength(b, hb);
    else
        r.fa = design_bearing_capacity(0, b, hb, g_job.ground.fak, below, r.gamma_m);

    e.b0 = column_calc_width(d);
    const double k = g_job.materials.gamma_f_code == 1 ? 0.8 : 0.667;
    // Stiffness EI with I = pi d⁴ / 64, reduced by k; it divides in the next step and so must be
    // positive.
    e.stiffness = g_tables.concrete.ec * 1000.0 * k * TFD_PI * std::pow(d, 4) / 64.0;
    check_require_positive(e.stiffness, "主柱刚度EI(T_B5019.txt弹性模量)");
    e.alpha_e = std::pow(m * e.b0 / e.stiffness, 0.2);
    // The limit on column height times alpha_e is enforced in a check run; a design run passes
    // over it.
    if (check_is_check_run() && tol_above(e.alpha_e * s.column_height, 2.5))
        plat_fatal("l*alpha > 2.5（弹性基柱）", DESIGN_CAPTION);

    const double h = std::sqrt(l.nx * l.nx + l.ny * l.ny);
    const double m0 = (s.exposure + z) * h;
    const double len = hb - z;
    const double w = TFD_PI * db * db * db / 32.0;
    // Here both depths are the full bedded length, which gives the moment at the underside of the
    // base.
    e.moment = column_lateral_moment(h, m0, len, len, m, db, d, w);
    // Stored before any return, for check_plate_compression.
    r.column_moment_down = e.moment;

    const double area = TFD_PI * db * db / 4.0;
    const double gs = g_job.ground.layer_unit_weight[1];
    // The weight of soil and concrete is raised by 1.2, while the column load enters as given.
    e.load = 1.2 * ((hb * area - g.buried_concrete) * gs +
                    g_tables.unit_weights.concrete * g.concrete) +
             l.na;
    r.p_mean = e.load / area;
    r.p_max = r.p_mean + e.moment / w;
    r.p_min = r.p_mean - e.moment / w;
    r.limit = r.fa / 0.75;

    if (check_reporting()) report_write_stability_dug(21);
    if (r.p_mean > r.limit)
        return check_fail(check_excess(r.p_mean, r.limit), "地基承载力(P > R)计算不满足!",
                          CHECK_CAPTION);
    if (check_reporting()) report_write_stability_dug(22);
    if (r.p_max > 1.2 * r.limit)
        return check_fail(check_excess(r.p_max, 1.2 * r.limit),
                          "地基承载力(Pmax > 1.2*R)计算不满足!", CHECK_CAPTION);
    return 0.0;
}

// ---- Sequence -----------------------------------------------------------------

double check_all_full_dug() {
    if (check_uplift_dug() != 0.0) return CHECK_FAILED_STABILITY;
    if (check_bearing_elastic_column() != 0.0) return CHECK_FAILED_STABILITY;
    if (check_column_bars_full_dug() != 0.0) return CHECK_FAILED_STRENGTH;
    if (check_plate_compression() != 0.0) return CHECK_FAILED_STRENGTH;
    if (check_plate_shear() != 0.0) return CHECK_FAILED_STRENGTH;
    if (check_bolts() != 0.0) return CHECK_FAILED_STRENGTH;
    // Left until all checks have passed; for type 4 it is half the column diameter.
    design_outer_extent();
    return CHECK_PASSED;
}
