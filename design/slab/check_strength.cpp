// Strength checks of a slab foundation: column main bars, base-plate and
// step bar layers with their bar choosers, punching and shear of the plate,
// and their blocks of the calculation report.
#include "design/slab/check_strength.h"

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstring>

#include "design/common/report_kit.h"

#include "design/common/check_policy.h"
#include "design/common/design.h"
#include "design/common/inclined.h"
#include "design/common/square_column.h"
#include "design/common/tables.h"
#include "design/common/tolerance.h"
#include "design/slab/geometry.h"
#include "platform/fmt.h"
#include "platform/plat.h"

namespace {

// Captions: the column check speaks as the optimiser, the plate checks as
// the optimising design program, punching and shear as the design program.
#define COLUMN_CAPTION "基础优化设计"
#define PLATE_CAPTION DESIGN_CAPTION
#define SECTION_CAPTION CHECK_CAPTION

// Measures a chooser starts from (larger than any real one).
const double kColumnNoMeasure = 99999999.0;
const double kLayerNoMeasure = 999999.0;

// Set while a chooser tries the diameters of its list: only the final
// evaluation of the chosen diameter writes its report block.
bool g_choosing = false;

char g_msg[CHECK_MESSAGE_SIZE];

bool more_than_one_step() { return design_count(g_job.sizes.step_count) > 1; }

bool inclined_column() {
    long t = g_job.header.type_code;
    return t == 3 || t == 6;
}

bool writing_report() { return !g_choosing && check_reporting() && g_ctx.out_file != nullptr; }

// A table value that a formula divides by and that is zero or negative: the
// table cannot be used (information box naming the file, exit code 1).
void require_table_positive(double value, const char* file, const char* what) {
    if (value > 0.0) return;
    format_message(g_msg, "数据文件(%s)中%s = %g，不能为0或负数!", file, what, value);
    plat_fatal(g_msg, DESIGN_CAPTION);
}

// The diameters a chooser runs over: the list must offer at least one, and
// every one must be a real bar (a zero diameter has no area to count with).
long usable_list(const BarDiameterList& list, const char* file, const char* member) {
    long n = list.count;
    if (n > TABLE_MAX_DIAS) n = TABLE_MAX_DIAS;
    if (n < 1) {
        format_message(g_msg, "钢筋文件(%s)中没有钢筋直径，无法选择%s直径!", file, member);
        plat_fatal(g_msg, COLUMN_CAPTION);
    }
    for (long i = 1; i <= n; ++i) {
        double d = list.dia[i];
        if (!(d > 0.0) || !std::isfinite(d)) {
            format_message(g_msg, "钢筋文件(%s)中第%ld个钢筋直径 = %g，不能为0或负数!", file, i, d);
            plat_fatal(g_msg, COLUMN_CAPTION);
        }
    }
    return n;
}

// A plate or step section too small to carry its bars (a thickness, an
// effective depth, an area or a section modulus that is not positive): a
// check run ends with the message, an optimisation run rejects the size.
double section_fail(const char* what, double value) {
    format_message(g_msg, "底板截面尺寸不足：%s = %.4f，不能为0或负数!", what, value);
    return check_fail(check_excess(0.0, value), g_msg, PLATE_CAPTION);
}

// Cantilever moment of the plate outside a section of width inner, over the
// outer width outer, under the edge pressures p_max and p_min (kN*m).
double plate_moment(double outer, double inner, double p_max, double p_min) {
    double b = outer, bi = inner;
    return (2.0 * b + bi) * ((p_max - p_min) * (b + bi) * 0.5 / b + p_min + p_max) * 0.5 / 24.0 *
           (b - bi) * (b - bi);
}

// Centre spacing of n bars over width (m) with cover cov and diameter d (mm);
// a single bar (or none) has no spacing to keep it below a limit.
double layer_spacing(double width, double d, double cov, double n) {
    if (n <= 1.0) return HUGE_VAL;
    return (width * 1000.0 - 2.0 * (d / 2.0 + cov)) / (n - 1.0);
}

// Bars of one layer for the moment mp over the effective depth h0: area,
// count, the minimum ratio over the section area (m^2) and the 200 mm rule
// over spacing_width.  Fills everything of the layer but the pressures.
void layer_bars(BarLayerResults& L, double mp, double h0, double fy, double xi, double d,
                double section_area, double spacing_width, double cov) {
    double a = check_bar_area(d);
    double min_ratio = g_tables.limits.plate_min_ratio;
    double as = mp * 1000.0 / ((h0 - xi * h0 * 0.5) * fy);
    double na = std::ceil(as / a);
    double extra = 0.0;
    if (na * a * 100.0 / (section_area * 1e6) < min_ratio)
        extra = design_bar_count(min_ratio, d, na, section_area);
    double n = na + extra;
    L.dia = d;
    L.moment = mp;
    L.required_area = as;
    L.extra_bars = extra;
    L.provided_area = n * a;
    L.ratio = n * a * 100.0 / (section_area * 1e6);
    // At most 200 mm between bars: a spacing of exactly 200 mm (whole
    // millimetre sizes meet it) passes although the division may leave it
    // one unit in the last place above.
    double s = layer_spacing(spacing_width, d, cov, n);
    for (int k = 0; k < 10 && (std::isinf(s) || tol_greater(s, 200.0)); ++k) {
        n += 1.0;
        s = layer_spacing(spacing_width, d, cov, n);
    }
    L.count = n;
    L.spacing = s;
}

// cos(atan(slope)) of a leg slope.  The two slopes of a job stay the same
// over every check pass: each is worked out again only when it changes (to
// the last bit).
double slope_cosine(int which, double slope) {
    static uint64_t bits[2];
    static double value[2];
    static bool have[2];
    uint64_t b;
    std::memcpy(&b, &slope, sizeof b);
    if (!have[which] || bits[which] != b) {
        value[which] = std::cos(std::atan(slope));
        bits[which] = b;
        have[which] = true;
    }
    return value[which];
}

// Inner widths of an inclined column's section at the plate (along the
// slopes), the column width otherwise.
void column_section_widths(double* cf, double* cs) {
    double cw = g_job.sizes.column_width;
    if (g_job.header.type_code == 3) {
        *cf = cw / slope_cosine(0, g_job.angle.front_slope);
        *cs = cw / slope_cosine(1, g_job.angle.side_slope);
    } else {
        *cf = cw;
        *cs = cw;
    }
}

// Moments of the uplift case about a section at lever z (kN*m).
double uplift_moment(double z) {
    const JobLoads& l = g_job.loads;
    double mx = l.tx * z, my = l.ty * z;
    if (g_job.header.type_code == 3) {
        mx = l.tx * z - l.te * g_job.angle.front_slope * z;
        my = l.ty * z - l.te * g_job.angle.side_slope * z;
    }
    // The lean's share may outweigh the horizontal force: either way round
    // the moment bends the plate alike.
    mx = std::fabs(mx);
    my = std::fabs(my);
    return mx > my ? mx : my;
}

const char* steel_kind_text(long kind, const char* t235, const char* t335, const char* t400,
                            const char* other) {
    switch (kind) {
    case 235: return t235;
    case 335: return t335;
    case 400: return t400;
    default: return other;
    }
}

void write_layer_tail(FILE* f, const BarLayerResults& L) {
    if (L.extra_bars > 0) fmt_fprintf(f, " (其中构造配筋: %.lf)\n", L.extra_bars);
    else fmt_fprintf(f, "\n");
    double min_ratio = g_tables.limits.plate_min_ratio;
    if (L.ratio > min_ratio)
        fmt_fprintf(f, "      配筋率: %5.4lf%% > %4.3lf%%\t 钢筋间距: %.lf mm\n", L.ratio, min_ratio,
                    L.spacing);
    else
        fmt_fprintf(f, "      配筋率: %5.4lf%% < %4.3lf%%\t 钢筋间距: %.lf mm 不满足\n", L.ratio,
                    min_ratio, L.spacing);
    fmt_fprintf(f, "      (Pmax = %.2lf kPa \t  Pmin = %.2lf kPa)\n", L.p_max, L.p_min);
    fmt_fprintf(f, "      (M = %.2lf kNm \t  As = %.lf mm^2 < %.lf mm^2)\n", L.moment,
                L.required_area, L.provided_area);
}

// Chooser of a plate or step layer: tries every diameter of the plate-and-
// step list (dia is the job's field) and keeps the first with the smallest
// provided area; the first diameter of the list when none improves on the
// starting measure.
void choose_layer_dia(double* dia, double (*evaluate)(), const BarLayerResults* layer,
                      const char* member) {
    const BarDiameterList& list = g_tables.plate_bars;
    long n = usable_list(list, "T_Steel_DB.txt", member);
    double best = kLayerNoMeasure;
    double choice = list.dia[1];
    g_choosing = true;
    for (long i = 1; i <= n; ++i) {
        *dia = list.dia[i];
        evaluate();
        double measure = layer->provided_area;
        if (measure < best) {
            best = measure;
            choice = list.dia[i];
        }
    }
    g_choosing = false;
    *dia = choice;
}

}  // namespace

// ---- Column main bars -----------------------------------------------------

double check_column_bars_for_dia() {
    ColumnBarResults& c = g_strength.column;
    const JobMaterials& mat = g_job.materials;
    const JobLoads& l = g_job.loads;
    const TransformedLoads& t = g_tloads;
    double d = mat.column_bar_dia;
    double cov = mat.cover;
    double cw = g_job.sizes.column_width;
    double ch = g_job.sizes.column_height;
    double fy = g_tables.column_steel.fy;
    check_require_positive(d, "主柱主筋直径");
    check_require_positive(cw, "主柱宽度");
    require_table_positive(fy, "T_B5021.txt", "主柱钢筋强度设计值");
    double a = check_bar_area(d);
    double stirrup = (d > 22.0 || tol_greater_equal(cw * 1000.0, 800.0)) ? 8.0 : 6.0;

    double h0 = cw - 2.0 * cov / 1000.0 - d / 1000.0;
    if (!(h0 > 0.0)) {
        // Covers and bar leave no room: fewest bars, no clear spacing at all.
        column_store_bars(0.0, 0.0, 3.0, 0.0, stirrup, (cw * 1000.0 - 2.0 * cov - d) / 2.0, a);
        return -1.0;
    }

    // Eccentricities of the uplift.  Without an uplift force the
    // eccentricities are unbounded but the moments N e are not: the straight
    // column's formulas then take the moments 2000 T ch.  The axial form of
    // the inclined variant needs a finite eccentricity: there a zero uplift
    // with horizontal forces is rejected.
    bool no_uplift = l.te == 0.0;
    if (no_uplift && g_ctx.variant && inclined_column() && (l.tx != 0.0 || l.ty != 0.0))
        check_require_positive(l.te, "上拔力Te");
    double ex = no_uplift ? 0.0 : l.tx * ch / l.te;
    double ey = no_uplift ? 0.0 : l.ty * ch / l.te;
    double nmx = 2000.0 * l.tx * ch;  // N ex with N = 2000 Te
    double nmy = 2000.0 * l.ty * ch;
    double k = ex / h0 + 0.5 + ey / h0;
    double N = 2000.0 * l.te;
    double as = no_uplift ? 1.1 * (nmx / h0 + nmy / h0) / fy : 1.1 * N * k / fy;

    double len = g_geom.column_length;
    double mxc = 0, myc = 0, mxt = 0, myt = 0;
    bool inclined = inclined_column();
    if (inclined) {
        mxc = t.nx_t * len;
        myc = t.ny_t * len;
        mxt = t.tx_t * len;
        myt = t.ty_t * len;
        double t1 = g_ctx.variant ? 2000.0 * t.te_t * k : 2000.0 * (mxc / h0 + myc / h0);
        double as1 = 1.1 * t1 / fy;
        double as2 = 1.1 * 2000.0 * (myt / h0 + mxt / h0) / fy;
        as = as1 > as2 ? as1 : as2;
    }

    double m0 = std::ceil(as / a);
    if (m0 < 8.0) m0 = 8.0;
    double m = std::ceil(m0 / 4.0 + 1.0);
    double corner = m / (4.0 * (m - 1.0));

    double sx;
    if (!inclined) {
        sx = no_uplift ? 1.1 * ((2.0 * nmx / m) / h0 + nmy / h0) / fy
                       : 1.1 * N * ((2.0 * ex / m) / h0 + corner + ey / h0) / fy;
    } else {
        double st = 1.1 * 2000.0 * (myt / h0 + (2.0 * mxt / m) / h0) / fy;
        double s1 = g_ctx.variant
                        ? 1.1 * 2000.0 * t.te_t * ((2.0 * ex / m) / h0 + corner + ey / h0) / fy
                        : 1.1 * 2000.0 * (myc / h0 + (2.0 * mxc / m) / h0) / fy;
        sx = st > s1 ? st : s1;
    }
    double mx = column_pair_count(m, a, sx);

    double sy;
    if (!inclined) {
        sy = no_uplift ? 1.1 * ((2.0 * nmy / mx) / h0 + nmx / h0) / fy
                       : 1.1 * N * (corner + (2.0 * ey / mx) / h0 + ex / h0) / fy;
    } else {
        double st = 1.1 * 2000.0 * ((2.0 * myt / mx) / h0 + mxt / h0) / fy;
        double s1 = g_ctx.variant
                        ? 1.1 * 2000.0 * t.te_t * (corner + (2.0 * ey / mx) / h0 + ex / h0) / fy
                        : 1.1 * 2000.0 * (mxc / h0 + (2.0 * myc / mx) / h0) / fy;
        sy = st > s1 ? st : s1;
    }
    double my = column_pair_count(m, a, sy);
    m = mx > my ? mx : my;

    // Minimum ratio: the table's or 0.45 ft / fy, whichever is larger; the
    // larger one stays in the limits for the rest of the run.
    const double rho_min = column_min_ratio(fy);
    double area = cw * cw;
    double extra = 0.0;
    if (m * a / area / 1e6 * 100.0 < rho_min) extra = design_bar_count(rho_min, d, m, area);
    m += extra;

    double s = (cw * 1000.0 - 2.0 * cov - d) / (m - 1.0);

    column_store_bars(sx, sy, m, extra, stirrup, s, a);
    if (tol_less(s - d, 50.0)) return -1.0;

    c.ratio = m * a / area / 1e6 * 100.0;
    if (g_ctx.column_report_flag && writing_report()) report_write_column_bars();
    return c.provided;
}

double check_column_bars() {
    JobMaterials& mat = g_job.materials;
    if (g_ctx.choose_column_dia == 1) {
        const BarDiameterList& list = g_tables.column_bars;
        long n = usable_list(list, "T_Steel.txt", "主柱主筋");
        double best = kColumnNoMeasure, choice = 0.0;
        // Fallback when no diameter qualifies (every one fails the clear
        // spacing or needs more than 16 bars per side): the first with the
        // smallest measure, so that the final evaluation judges a real bar.
        double best_any = HUGE_VAL, any = list.dia[1];
        g_choosing = true;
        for (long i = 1; i <= n; ++i) {
            mat.column_bar_dia = list.dia[i];
            double r = check_column_bars_for_dia();
            if (r < 0.0) r = kColumnNoMeasure;
            if (g_strength.column.bars_per_side > 7.0) r *= 1.12;
            if (r < best && g_strength.column.bars_per_side <= 16.0) {
                best = r;
                choice = list.dia[i];
            }
            if (r < best_any) {
                best_any = r;
                any = list.dia[i];
            }
        }
        g_choosing = false;
        mat.column_bar_dia = choice != 0.0 ? choice : any;
    }
    if (g_ctx.report_on == 1) g_ctx.column_report_flag = 1;
    double r = check_column_bars_for_dia();
    if (r >= 0.0) return 0.0;
    return check_fail(r, "主柱主筋净距＜50", COLUMN_CAPTION);
}

void report_write_column_bars() {
    FILE* f = g_ctx.out_file;
    if (!f) return;
    const double rho_min = g_tables.limits.column_min_ratio;
    report_write_square_column_bars(f, g_strength.column.ratio >= rho_min, ">=");
}

// ---- Base-plate and step bar layers ---------------------------------------

double check_plate_lower_for_dia() {
    const JobMaterials& mat = g_job.materials;
    const JobLoads& l = g_job.loads;
    const DesignLimits& lim = g_tables.limits;
    double d = mat.plate_bar_dia;
    double cov = mat.cover;
    double fy = g_tables.plate_steel.fy;
    double xi = g_tables.plate_steel.xi;
    double lambda = lim.plate_ratio_limit;
    double cw = g_job.sizes.column_width;
    bool more = more_than_one_step();
    check_require_positive(d, "底板钢筋直径");
    require_table_positive(fy, "T_B5021.txt", "底板钢筋强度设计值");

    PlateSection& ps = g_strength.plate;
    ps.inner_width = more ? g_geom.width_1 : cw;
    ps.outer_width = more ? g_geom.width_2 : g_geom.width_1;
    ps.thickness = more ? g_geom.height_2 : g_geom.height_1;
    double b = ps.outer_width, bi = ps.inner_width, hp = ps.thickness;
    if (!(hp > 0.0)) return section_fail("底板厚度hp", hp);
    if (!(b > 0.0)) return section_fail("底板宽度b", b);

    // Width/height ratio of the cantilever, rounded down to one decimal (a
    // ratio that is a whole tenth in exact arithmetic stays that tenth).
    double r = std::floor(10.0 * (b - bi) / 2.0 / hp + TFD_GRID_EPS) / 10.0;
    if (lambda > 2.5) {
        if (check_is_check_run()) {
            char m1[CHECK_MESSAGE_SIZE], m2[CHECK_MESSAGE_SIZE], m3[CHECK_MESSAGE_SIZE];
            format_message(m1, "请注意：您设置的底板宽高比＝%.2f ＞ 2.50\n", lambda);
            format_message(m2, "%s\n", m1);
            format_message(m3, "%s　　　　现在基础底板宽高比＝%.2f\n", m2, r);
            check_notice_once(CHECK_NOTICE_PLATE_RATIO, m3, PLATE_CAPTION);
        }
    } else if (tol_greater(r, lambda)) {
        return check_fail(check_excess(r, lambda), "底板宽高比 > 2.5", PLATE_CAPTION);
    }
    if (more) {
        double hs = g_geom.height_1 + g_geom.height_2;
        if (!(hs > 0.0)) return section_fail("台阶高度H1+H2", hs);
        double r2 = std::floor(10.0 * (g_geom.width_2 - cw) / 2.0 / hs + TFD_GRID_EPS) / 10.0;
        if (tol_greater(r2, lambda))
            return check_fail(check_excess(r2, lambda), "台阶底板宽高比 > 2.5", PLATE_CAPTION);
    }

    // Eccentricity of the compression on the base.  With no compression
    // force any moment lifts the base off the ground (unbounded
    // eccentricity), and no moment at all leaves it centred.
    double H = g_geom.total_height;
    double base = g_geom.base_width;
    double ecc_limit = lim.eccentricity_limit;
    require_table_positive(ecc_limit, "T_Design.txt", "偏心距限值");
    double me1 = std::fabs(H * l.nx - g_geom.top_offset_front * l.na);
    double me2 = std::fabs(H * l.ny - g_geom.top_offset_side * l.na);
    double me = me1 > me2 ? me1 : me2;
    double e_allowed = base / ecc_limit;
    if (l.na > 0.0) {
        double e = me / l.na;
        if (tol_greater(e, e_allowed))
            return check_fail(check_excess(e, e_allowed), "偏心距e > 1/6底板宽度", PLATE_CAPTION);
    } else if (me > 0.0) {
        return check_fail(me, "偏心距e > 1/6底板宽度", PLATE_CAPTION);
    }
    if (ecc_limit < 6.0)
        check_notice_once(CHECK_NOTICE_ECCENTRICITY, "偏心距已突破1/6底板宽度，请注意！",
                          PLATE_CAPTION);

    double A = b * b, W = b * b * b / 6.0;
    double mx = H * l.nx, my = H * l.ny;
    if (g_job.header.type_code == 3) {
        mx = H * l.nx - g_job.angle.front_slope * l.na * H;
        my = H * l.ny - g_job.angle.side_slope * l.na * H;
    }
    mx = std::fabs(mx);
    my = std::fabs(my);
    double M = mx > my ? mx : my;
    double p_max = l.na / A + M / W;
    double p_min = l.na / A - M / W;
    double mp = plate_moment(b, bi, p_max, p_min);
    double h0 = hp - (1.5 * d + g_tables.bottom_cover.cover) / 1000.0;
    if (!(h0 > 0.0)) return section_fail("底板下层有效高度h0", h0);

    BarLayerResults& L = g_strength.lower_layer;
    layer_bars(L, mp, h0, fy, xi, d, hp * b, b, cov);
    L.p_max = p_max;
    L.p_min = p_min;
    if (g_ctx.plate_report_flag && writing_report()) report_write_plate_bars(11);
    return 0.0;
}

double check_plate_upper_for_dia() {
    const JobMaterials& mat = g_job.materials;
    const JobLoads& l = g_job.loads;
    double d = mat.plate_bar_dia;
    double cov = mat.cover;
    double fy = g_tables.plate_steel.fy;
    double xi = g_tables.plate_steel.xi;
    double cw = g_job.sizes.column_width;
    check_require_positive(d, "底板钢筋直径");
    require_table_positive(fy, "T_B5021.txt", "底板钢筋强度设计值");

    const PlateSection& ps = g_strength.plate;
    double b = ps.outer_width, bi = ps.inner_width, hp = ps.thickness;
    double cf, cs;
    column_section_widths(&cf, &cs);
    double ci = cw;
    if (more_than_one_step()) ci += 2.0 * g_job.sizes.step_width[1];
    double A = b * b - cf * cs;
    double I = (b * b * b * b - ci * ci * ci * ci) / 12.0;
    if (!(b > 0.0)) return section_fail("底板宽度b", b);
    if (!(A > 0.0)) return section_fail("底板上层受力面积A", A);
    if (!(I > 0.0)) return section_fail("底板上层截面惯性矩I", I);
    double W = I / (0.5 * b);

    double M = uplift_moment(g_geom.total_height - hp);
    double p_max = l.te / A + M / W;
    double p_min = l.te / A - M / W;
    double mp = plate_moment(b, bi, p_max, p_min);
    double h0 = hp - (1.5 * d + cov) / 1000.0;
    if (!(h0 > 0.0)) return section_fail("底板上层有效高度h0", h0);

    BarLayerResults& L = g_strength.upper_layer;
    layer_bars(L, mp, h0, fy, xi, d, hp * b, b, cov);
    L.p_max = p_max;
    L.p_min = p_min;
    if (g_ctx.plate_report_flag && writing_report()) report_write_plate_bars(12);
    return 0.0;
}

double check_step_bars_for_dia() {
    const JobMaterials& mat = g_job.materials;
    const JobLoads& l = g_job.loads;
    double d = mat.step_bar_dia;
    double cov = mat.cover;
    double fy = g_tables.step_steel.fy;
    double xi = g_tables.step_steel.xi;
    check_require_positive(d, "台阶钢筋直径");
    require_table_positive(fy, "T_B5021.txt", "台阶钢筋强度设计值");

    const PlateSection& ps = g_strength.plate;
    double b = ps.outer_width, bi = ps.inner_width;
    double hs = g_geom.height_1 + g_geom.height_2;
    double cf, cs;
    column_section_widths(&cf, &cs);
    double A = b * b - cf * cs;
    double I = (b * b * b * b - (cf * cs) * (cf * cs)) / 12.0;
    if (!(hs > 0.0)) return section_fail("台阶高度hs", hs);
    if (!(b > 0.0)) return section_fail("底板宽度b", b);
    if (!(A > 0.0)) return section_fail("台阶受力面积A", A);
    if (!(I > 0.0)) return section_fail("台阶截面惯性矩I", I);
    if (!(bi > 0.0)) return section_fail("台阶截面宽度b'", bi);
    double W = I / (0.5 * b);

    double M = uplift_moment(g_geom.total_height - hs);
    double p_max = l.te / A + M / W;
    double p_min = l.te / A - M / W;
    double mp = plate_moment(b, cf, p_max, p_min);
    double h0 = hs - (1.5 * d + cov) / 1000.0;
    if (!(h0 > 0.0)) return section_fail("台阶有效高度h0", h0);

    BarLayerResults& L = g_strength.step_layer;
    layer_bars(L, mp, h0, fy, xi, d, bi * hs, g_geom.width_1, cov);
    L.p_max = p_max;
    L.p_min = p_min;
    if (g_ctx.step_report_flag && writing_report()) report_write_plate_bars(13);
    return 0.0;
}

double check_plate_lower_bars() {
    JobMaterials& mat = g_job.materials;
    if (mat.plate_bar_dia == 0.0)
        choose_layer_dia(&mat.plate_bar_dia, check_plate_lower_for_dia, &g_strength.lower_layer,
                         "底板钢筋");
    g_ctx.plate_report_flag = 1;
    return check_plate_lower_for_dia() != 0.0 ? 3.0 : 0.0;
}

double check_plate_upper_bars() {
    JobMaterials& mat = g_job.materials;
    if (mat.plate_bar_dia == 0.0)
        choose_layer_dia(&mat.plate_bar_dia, check_plate_upper_for_dia, &g_strength.upper_layer,
                         "底板钢筋");
    g_ctx.plate_report_flag = 1;
    return check_plate_upper_for_dia() != 0.0 ? 3.0 : 0.0;
}

double check_step_bars() {
    JobMaterials& mat = g_job.materials;
    if (mat.step_bar_dia == 0.0)
        choose_layer_dia(&mat.step_bar_dia, check_step_bars_for_dia, &g_strength.step_layer,
                         "台阶钢筋");
    g_ctx.step_report_flag = 1;
    return check_step_bars_for_dia() != 0.0 ? 3.0 : 0.0;
}

void report_write_plate_bars(int item) {
    FILE* f = g_ctx.out_file;
    if (!f) return;
    const JobMaterials& mat = g_job.materials;
    if (item == 11) {
        const BarLayerResults& L = g_strength.lower_layer;
        fmt_fprintf(f, "\n");
        fmt_fprintf(f, "2、柔性基础底板抗弯强度计算:\n");
        fmt_fprintf(f, "%s",
                    steel_kind_text(mat.plate_steel_kind, "   底板主筋种类：235",
                                    "   底板主筋种类：335", "   底板主筋种类：400",
                                    "   底板主筋种类：其它"));
        fmt_fprintf(f, "   保护层：%.lf mm", mat.cover);
        double bottom = g_tables.bottom_cover.cover;
        if (bottom > 45) fmt_fprintf(f, "   底板下层保护层：%.lf mm", bottom);
        fmt_fprintf(f, "\n");
        fmt_fprintf(f, "   底板下层配筋直径: %.lf mm  根数: %.lf", L.dia, L.count);
        write_layer_tail(f, L);
    } else if (item == 12) {
        const BarLayerResults& L = g_strength.upper_layer;
        fmt_fprintf(f, "\n");
        fmt_fprintf(f, "   底板上层配筋直径: %.lf mm  根数: %.lf", L.dia, L.count);
        write_layer_tail(f, L);
    } else if (item == 13) {
        if (!more_than_one_step()) return;
        const BarLayerResults& L = g_strength.step_layer;
        fmt_fprintf(f, "\n");
        fmt_fprintf(f, "%s",
                    steel_kind_text(mat.step_steel_kind, "   台阶主筋种类：235",
                                    "   台阶主筋种类：335", "   台阶主筋种类：400",
                                    "   台阶主筋种类：其它"));
        fmt_fprintf(f, "\n");
        fmt_fprintf(f, "   台阶上层配筋直径: %.lf mm  根数: %.lf", L.dia, L.count);
        write_layer_tail(f, L);
    }
}

// ---- Punching and shear ---------------------------------------------------

namespace {

// Effective depth of a plate section of height h (m).
double section_depth(double h) {
    return h - (1.5 * g_job.materials.plate_bar_dia + g_job.materials.cover) / 1000.0;
}

int section_index(int section) { return section == 2 ? 2 : 1; }

}  // namespace

double check_punching(int section) {
    int k = section_index(section);
    bool more = more_than_one_step();
    double cw = g_job.sizes.column_width;
    double h, at, b;
    if (!more) {
        h = g_geom.height_1;
        at = cw;
        b = g_geom.width_1;
    } else if (k == 1) {
        h = g_geom.height_2;
        at = g_geom.width_1;
        b = g_geom.width_2;
    } else {
        h = g_geom.height_1 + g_geom.height_2;
        at = cw;
        b = g_geom.width_2;
    }
    double beta = 1.0;
    if (h <= 0.8) beta = 1.0;
    else if (h >= 2.0) beta = 0.9;
    else beta = 1.0 - (h - 0.8) * 0.08333333333333331;
    double h0 = section_depth(h);
    double ab = at + 2.0 * h0;
    double am = (at + ab) / 2.0;
    double R = 0.7 * beta * g_tables.concrete.ft * am * h0 * 1000.0;
    double F = 0.5 * (b + ab) * (0.5 * b - 0.5 * at - h0) * g_strength.lower_layer.p_max;
    SectionResults& s = g_strength.sections;
    s.punch_load[k] = F;
    s.punch_resistance[k] = R;
    if (tol_greater(F, R))
        return check_fail(check_excess(F, R),
                          k == 1 ? "1-1 底板下压不满足!（技术规定9.3.3）"
                                 : "2-2 底板下压不满足!（技术规定9.3.3）",
                          SECTION_CAPTION);
    if (writing_report() && (more ? k == 2 : k == 1)) {
        FILE* f = g_ctx.out_file;
        fmt_fprintf(f, "\n");
        fmt_fprintf(f, "3、底板冲切计算:\n");
        fmt_fprintf(f, "     1-1 F1 < 0.7BFtAmHo  (%.2lf kN < %.2f kN)\n", s.punch_load[1],
                    s.punch_resistance[1]);
        if (more)
            fmt_fprintf(f, "     2-2 F2 < 0.7BFtAmHo  (%.2lf kN < %.2f kN)\n", s.punch_load[2],
                        s.punch_resistance[2]);
    }
    return 0.0;
}

double check_shear(int section) {
    int k = section_index(section);
    bool more = more_than_one_step();
    double cw = g_job.sizes.column_width;
    double h, a, b, w;
    if (!more) {
        h = g_geom.height_1;
        a = cw;
        b = g_geom.width_1;
        w = g_geom.width_1;
    } else if (k == 1) {
        h = g_geom.height_2;
        a = g_geom.width_1;
        b = g_geom.width_2;
        w = g_geom.width_2;
    } else {
        h = g_geom.height_1 + g_geom.height_2;
        a = cw;
        b = g_geom.width_2;
        w = g_geom.width_1;
    }
    if (!(b > 0.0)) return section_fail("底板宽度b", b);
    double l = (b - a) / 2.0;
    const BarLayerResults& P = k == 1 ? g_strength.upper_layer : g_strength.step_layer;
    double h0 = section_depth(h);
    double R = 0.6 * w * h0 * g_tables.concrete.ft * 1000.0;
    double V = 0.25 * (P.p_max + P.p_min + (a + b) * (P.p_max - P.p_min) / (2.0 * b)) * (a + b) * l;
    SectionResults& s = g_strength.sections;
    s.shear_load[k] = V;
    s.shear_resistance[k] = R;
    if (tol_greater(V, R))
        return check_fail(check_excess(V, R),
                          k == 1 ? "1-1 底板抗剪不满足!（技术规定9.3.4）"
                                 : "2-2 底板抗剪不满足!（技术规定9.3.4）",
                          SECTION_CAPTION);
    if (writing_report() && (more ? k == 2 : k == 1)) {
        FILE* f = g_ctx.out_file;
        fmt_fprintf(f, "\n");
        fmt_fprintf(f, "4、底板抗剪计算:\n");
        fmt_fprintf(f, "     1-1 V1 < 0.6BoHoFt  (%.2lf kN < %.2f kN)\n", s.shear_load[1],
                    s.shear_resistance[1]);
        if (more)
            fmt_fprintf(f, "     2-2 V2 < 0.6BoHoFt  (%.2lf kN < %.2f kN)\n", s.shear_load[2],
                        s.shear_resistance[2]);
    }
    return 0.0;
}
