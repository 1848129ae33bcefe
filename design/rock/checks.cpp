// Rock checks: slope of the socketed body, bolt bond (clause 10.2.2), hole
// diameter (10.3.5), bond between grout and rock (10.2.3), shear strength
// of the rock (10.2.4) and the main bars of the high column.
#include <cmath>
#include <cstring>
#include <string>

#include "design/common/anchor_bolts.h"
#include "design/common/check_policy.h"
#include "design/common/design.h"
#include "design/common/report_kit.h"
#include "design/common/tables.h"
#include "design/common/tolerance.h"
#include "design/rock/rock.h"
#include "platform/fmt.h"
#include "platform/plat.h"

// Filled step by step by the checks below, then read by the report and the drawing file. Loads are
// in kN, anchor_length and bolt_anchorage in mm, the other lengths in m.
RockResults g_rock;
// Holds the figures of the diameter computed last, which during a search is not necessarily the
// one chosen.
RockColumnResults g_rock_column;

namespace {

// Keeps the formatted message alive while plat_fatal uses its text.
std::string g_msg;

// The factor applied to the uplift load in the bond and shear checks.
double gamma_f() { return g_tables.gamma_f.gamma_f; }

// Anchorage length factor of the direct anchor by rock class (mm per mm of
// bolt diameter); a class outside 1..3 has none and is rejected.
double anchor_length_factor(long rock_class) {
    switch (rock_class) {
    case 1: return 25.0;
    case 2: return 35.0;
    case 3: return 45.0;
    default: break;
    }
    g_msg = fmt_string("设计计算数据文件%s中岩石分化程度 = %ld，应为1、2或3!", g_ctx.job_name,
                       rock_class);
    // The function has no value to return for such a class, so it relies on plat_fatal not coming
    // back.
    plat_fatal(g_msg.c_str(), CHECK_CAPTION);
}

// The depth search of the direct anchor: up to 50 tries of resistance(h),
// h raised by 0.1 m after every try that falls short.  Returns the last
// resistance; h is left where the search left it.
template <class F>
double depth_search(double load, double* h, F resistance) {
    // Success is judged by the caller, which compares the returned resistance with the load.
    // Starting at 1.0 m, fifty failed tries test 1.0 to 5.9 m and leave h at 6.0, while r belongs
    // to 5.9.
    double r = 0;
    for (int i = 0; i < 50; ++i) {
        r = resistance(*h);
        if (r >= load) break;
        *h += 0.1;
    }
    return r;
}

}  // namespace

// ---- Sequence -------------------------------------------------------------

double check_all_rock() {
    // Clearing matters beyond tidiness: for types other than 72 the group figures stay 0, and the
    // group comparison in check_rock_shear then passes.
    std::memset(&g_rock, 0, sizeof g_rock);
    const long type = g_job.header.type_code;
    // The direct anchor has no belled body, so slope, volumes and column bars are left out. The
    // order must stand: check_bolt_bond stores the anchor length from which the next two checks
    // start their depth search.
    if (type == 72) {
        if (check_bolts() != 0.0) return CHECK_FAILED_STRENGTH;
        if (check_bolt_bond() != 0.0) return CHECK_FAILED_STRENGTH;
        if (check_rock_bond() != 0.0) return CHECK_FAILED_STRENGTH;
        if (check_rock_shear() != 0.0) return CHECK_FAILED_STRENGTH;
        return CHECK_PASSED;
    }

    const RockSizes& s = g_rock_job.sizes;
    // The depth is the divisor of the slope.
    check_require_positive(s.burial_depth, "基础埋深");
    // Widening on one side per metre of depth: top 0.8, base 1.4 and depth 2.0 give 0.3 / 2.0 =
    // 0.15, inside the limits.
    const double slope = (s.base_dia - s.top_dia) * 0.5 / s.burial_depth;
    if (tol_above(slope, 0.16667) || tol_below(slope, 0.125)) {
        // A check run stops with a message, while other runs get a result code back and can go on
        // with other sizes.
        if (check_is_check_run()) plat_fatal("坡度不满足(1/8--1/6)", CHECK_CAPTION);
        return CHECK_FAILED_STABILITY;
    }
    // Has to precede check_rock_shear, which counts the weight of concrete_volume as resistance.
    rock_volumes();
    if (check_bolts() != 0.0) return CHECK_FAILED_STRENGTH;
    if (check_bolt_bond() != 0.0) return CHECK_FAILED_STRENGTH;
    if (check_rock_bond() != 0.0) return CHECK_FAILED_STRENGTH;
    if (check_rock_shear() != 0.0) return CHECK_FAILED_STRENGTH;
    if (type == 71 && check_column_bars_rock() != 0.0) return CHECK_FAILED_STRENGTH;
    return CHECK_PASSED;
}

// Derives the volumes of the belled body in m and m3. The concrete is a truncated cone plus the
// column part above ground, whose section is a circle for shape 1 and otherwise a square of side
// d.
void rock_volumes() {
    const RockSizes& s = g_rock_job.sizes;
    const double d = s.top_dia, db = s.base_dia, hb = s.burial_depth;
    // Radius at ground level of a break-out cone rising at 45 degrees from the base edge: base 1.4
    // and depth 2.0 give 2.7.
    g_rock.outer_extent = db * 0.5 + hb;
    const double at = g_rock_job.materials.column_shape == 1 ? TFD_PI * d * d / 4 : d * d;
    g_rock.concrete_volume = TFD_PI * hb * (db * db + d * d + db * d) / 12 + at * g_job.sizes.exposure;
    const double ring = TFD_PI * g_rock.outer_extent * g_rock.outer_extent - at;
    const double t = g_rock_job.materials.protect_layer;
    // The protective layer covers the break-out circle less the column; type 71 adds 0.05 m to its
    // thickness.
    g_rock.protect_volume = g_job.header.type_code == 71 ? ring * (t + 0.05) : ring * t;
}

// ---- Bolt bond ------------------------------------------------------------

double check_bolt_bond() {
    const double db = g_bolt_choice.dia;
    const double te = g_job.loads.te;
    // Both start at 0 so that the belled types, which just compute an anchorage length here, pass
    // the comparison at the end.
    double load = 0, resistance = 0;
    if (g_job.header.type_code == 72) {
        const double n = g_job.bolt.bolt_count;
        check_require_positive(n, "地脚螺栓数量");
        // In millimetres: a 30 mm bolt in class 2 rock gets 30 * 35 = 1050.
        g_rock.anchor_length = db * anchor_length_factor(g_rock_job.materials.rock_class);
        load = te * gamma_f() / n;
        // Bolt surface in m2 times bond strength in kPa gives kN: 30 mm, 1050 mm and 2000 kPa make
        // about 198 kN per bolt.
        resistance = TFD_PI * (db / 1000) * (g_rock.anchor_length / 1000) *
                     g_rock_job.ground.bond_bar_grout;
        g_rock.bolt_bond_load = load;
        g_rock.bolt_bond_resistance = resistance;
    } else {
        const double ft = g_tables.concrete.ft;
        check_require_positive(ft, "混凝土抗拉强度设计值(T_B5019.txt)");
        // Bolts thicker than 25 mm need a tenth more length; 25 itself does not. With strength
        // 160, ft 1.1 and a 30 mm bolt the length is 1.1 * 0.16 * 160 / 1.1 * 30 = 768 mm.
        const double k = db > 25 ? 1.1 : 1.0;
        g_rock.bolt_anchorage = k * 0.16 * g_tables.bolt_strength / ft * db;
    }
    // Written before the comparison, so a failing design still has its figures in the report.
    if (check_reporting()) report_write_rock_strength(1);
    if (load > resistance)
        return check_fail(load - resistance, "地脚螺栓粘结强度不满足（技术规定10.2.2）!",
                          CHECK_CAPTION);
    return 0;
}

// ---- Rock bond ------------------------------------------------------------

double check_rock_bond() {
    const double te = g_job.loads.te;
    const double tau_b = g_rock_job.ground.bond_grout_rock;
    double load, resistance;
    if (g_job.header.type_code == 72) {
        const double db = g_bolt_choice.dia;
        const double dh = g_rock_job.materials.anchor_hole_dia;
        // Both diameters are in millimetres: a 36 mm bolt needs a hole of 72 to 108. Unlike the
        // slope test, this is fatal in every kind of run.
        if (tol_below(dh, 2 * db) || tol_above(dh, 3 * db))
            plat_fatal("锚孔直径不满足(2～3)d（技术规定10.3.5）", CHECK_CAPTION);
        const double n = g_job.bolt.bolt_count;
        check_require_positive(n, "地脚螺栓数量");
        load = te * gamma_f() / n;
        // From millimetres to metres, the unit in which depth_search steps.
        double h = g_rock.anchor_length / 1000;
        resistance = depth_search(load, &h, [&](double x) { return TFD_PI * (dh / 1000) * x * tau_b; });
    } else {
        const RockSizes& s = g_rock_job.sizes;
        const double d = s.top_dia, db = s.base_dia, hb = s.burial_depth;
        load = te * gamma_f();
        // Slant height of the cone, from half the difference of the diameters and the depth: 0.8,
        // 1.4 and 2.0 give about 2.02 m. Times the mean circumference it is the side area that
        // bonds to the rock.
        const double slant = std::sqrt((db - d) * (db - d) / 4 + hb * hb);
        resistance = TFD_PI * (d + db) / 2 * slant * tau_b;
    }
    g_rock.rock_bond_load = load;
    g_rock.rock_bond_resistance = resistance;
    if (check_reporting()) report_write_rock_strength(2);
    if (load > resistance)
        return check_fail(load - resistance, "γfTe >πDhoτb 不满足（技术规定10.2.3）", CHECK_CAPTION);
    return 0;
}

// ---- Rock shear -----------------------------------------------------------

double check_rock_shear() {
    const double te = g_job.loads.te;
    const double tau_s = g_rock_job.ground.rock_shear;
    // Type 72 is tested twice, first one anchor with its share of the uplift, then the whole group
    // with all of it. The belled body is tested once.
    if (g_job.header.type_code == 72) {
        const double t = te * gamma_f();
        const double n = g_job.bolt.bolt_count;
        check_require_positive(n, "地脚螺栓数量");
        g_rock.shear_load = t / n;
        double h = g_rock.anchor_length / 1000;
        const double dm = g_rock_job.materials.anchor_hole_dia / 1000;
        // The factor pi * x * (D + x) is the vertical share of the side area of a 45-degree cone
        // that starts with diameter D at depth x.
        g_rock.shear_resistance = depth_search(
            g_rock.shear_load, &h, [&](double x) { return TFD_PI * x * tau_s * (dm + x); });
        // The group acts as one body whose width is the diagonal of a square with the bolt spacing
        // as side, plus one hole. Spacing is in mm and dm already in m: 200 and 0.09 give about
        // 0.373.
        const double a = dm + 1.4142 * g_rock_job.materials.bolt_spacing / 1000;
        // The group search starts at the single anchor's depth rounded up to
        // the next 0.1 m.
        double hg = tol_ceil_tenth(h);
        g_rock.group_load = t;
        g_rock.group_resistance =
            depth_search(t, &hg, [&](double x) { return TFD_PI * x * tau_s * (a + x); });
        // The depth from the group search is the one that goes to the drawing; it is not less than
        // the single anchor's, since the search starts there and just adds.
        g_rock.anchor_hole_depth = hg;
        g_rock.anchor_hole_dia = dm;
    } else {
        const RockSizes& s = g_rock_job.sizes;
        g_rock.shear_load = te * gamma_f();
        // The body's own weight helps against uplift, so it is added to the shear on the cone.
        g_rock.shear_resistance = TFD_PI * s.burial_depth * tau_s * (s.base_dia + s.burial_depth) +
                                  g_tables.unit_weights.concrete * g_rock.concrete_volume;
    }
    if (check_reporting()) report_write_rock_strength(3);
    if (g_rock.shear_load > g_rock.shear_resistance)
        return check_fail(g_rock.shear_load - g_rock.shear_resistance,
                          "γfTe >πhoτb(D+ho)+Qf不满足（技术规定10.2.4）", CHECK_CAPTION);
    // The single-anchor or body result is reported first; this comparison has real figures for
    // type 72 alone.
    if (g_rock.group_load > g_rock.group_resistance)
        return check_fail(g_rock.group_load - g_rock.group_resistance,
                          "群锚桩：γfTe >πhoτb(D+ho)不满足（技术规定10.2.4）", CHECK_CAPTION);
    return 0;
}

// ---- High-column main bars ------------------------------------------------

double check_column_bars_for_dia_rock() {
    // Works on the diameter currently in g_job.materials.column_bar_dia, which the search sets
    // before each call. Returns the steel area provided in mm2, or -1 if the bars stand too close;
    // all other results go to g_rock_column.
    RockColumnResults& c = g_rock_column;
    const double dia = g_job.materials.column_bar_dia;
    const double cv = g_job.materials.cover;
    const double te = g_job.loads.te;
    const double d = g_rock_job.sizes.top_dia;
    const double fc = g_tables.concrete.fc, ft = g_tables.concrete.ft;
    const double fy = g_tables.column_steel.fy;
    // Each of these values is used as a divisor further down, so zero has to be ruled out first.
    check_require_positive(te, "上拔力Te");
    check_require_positive(d, "基顶直径");
    check_require_positive(dia, "主柱主筋直径");
    check_require_positive(fc, "混凝土抗压强度设计值(T_B5019.txt)");
    check_require_positive(fy, "主筋抗拉强度设计值(T_B5021.txt)");

    // The horizontal uplift forces are combined into one: 30 and 40 give 50 kN. With a lever arm
    // of 0.8 m the moment is 40 kNm, and an uplift of 400 kN makes the eccentricity e0 0.1 m.
    const double h = std::sqrt(g_job.loads.tx * g_job.loads.tx + g_job.loads.ty * g_job.loads.ty);
    const double m = h * (g_job.sizes.exposure + g_rock_job.materials.protect_layer);
    const double e0 = m / te;
    const double r = d / 2;
    // Radius of the circle through the bar centres, in metres: diameter 0.8, cover 50 and bar 20
    // give 0.4 - 0.05 - 0.01 = 0.34.
    const double rs = r - cv / 1000 - dia / 2000;
    const double area = TFD_PI * d * d / 4;
    const double beta = alpha_solve_rock(0.86 * te / area / (fc * 1000), e0 / d, d, r - rs);
    // Up to half the bar circle radius the small-eccentricity formula applies and beta is not
    // used. With te = 400, fy = 300, e0 = 0.1 and rs = 0.34 it asks for about 2329 mm2; the 1000
    // turns kN into N.
    if (e0 <= rs / 2)
        c.required_area = 1.1 * te / fy * 1000 * (2 * e0 / rs + 1);
    else
        c.required_area = 1.28 * beta * area * fc * 1000 / fy * 1000;
    const double bar = TFD_PI * dia * dia / 4;
    double n = std::ceil(c.required_area / bar);
    // At least eight bars. Written as a negation so that a count that is not a number also becomes
    // 8.
    if (!(n >= 8)) n = 8;
    c.ratio = n * bar / area / 1e6 * 100;
    // In percent, like the ratio it is compared with: ft 1.1 and fy 300 give 0.165. The larger of
    // this and the minimum by diameter governs.
    const double by_steel = 0.45 * ft / fy * 100;
    c.min_ratio = std::fmax(min_ratio_by_diameter_rock(d), by_steel);
    if (c.ratio < c.min_ratio) {
        // rock_bar_count yields the bars to add, not a new total, so the ratio must be computed
        // again afterwards.
        n += rock_bar_count(c.min_ratio, dia, n, area);
        c.ratio = n * bar / area / 1e6 * 100;
    }
    c.bar_count = n;
    c.provided_area = n * bar;
    c.spacing = TFD_PI * (d - 2 * (dia / 2000 + cv / 1000)) * 1000 / (n - 1);
    double result = c.provided_area;
    // The clear gap is the spacing less one bar diameter. Below 50 mm the diameter counts as
    // unusable, but the figures stay stored.
    if (c.spacing - dia < 50) result = -1;
    // Bars up to 22 mm take 6 mm stirrups, thicker ones 8; a column of 800 mm or more takes 8 in
    // any case.
    c.stirrup_dia = dia <= 22 ? 6 : 8;
    if (d * 1000 >= 800) c.stirrup_dia = 8;
    // Trial diameters leave no trace in the report; final_call is set just for the last
    // computation.
    if (check_reporting() && c.final_call) report_write_rock_column_bars();
    return result;
}

// With a diameter of 0 it tries each listed size and keeps the one with the least steel. The
// choice is written into g_job and stays there, so a later call takes it as given unless the field
// is set back to 0.
double check_column_bars_rock() {
    RockColumnResults& c = g_rock_column;
    c.final_call = 0;
    if (g_job.materials.column_bar_dia == 0.0) {
        const BarDiameterList& list = g_tables.column_bars;
        double best = 0, choice = 0;
        for (long i = 1; i <= list.count && i <= TABLE_MAX_DIAS; ++i) {
            g_job.materials.column_bar_dia = list.dia[i];
            double r = check_column_bars_for_dia_rock();
            // Ranks a size with too narrow a gap behind the workable ones, where the raw -1 would
            // have looked like the smallest area.
            if (r < 0) r = 999999;
            // The first size is taken whatever its result, so choice is set even if none fits; on
            // a tie the earlier size stays.
            if (choice == 0.0 || r < best) {
                best = r;
                choice = list.dia[i];
            }
        }
        g_job.materials.column_bar_dia = choice;
    }
    c.final_call = 1;
    // Computed once more because g_rock_column still holds the last size tried, and because this
    // pass is the one that may be reported.
    const double r = check_column_bars_for_dia_rock();
    c.final_call = 0;
    if (r >= 0) return 0;
    if (check_is_check_run()) plat_fatal("主柱主筋净距＜50", "基础优化设计");
    return r;
}

// ---- Report blocks --------------------------------------------------------

void report_write_rock_strength(int part) {
    FILE* f = check_report_file();
    const long type = g_job.header.type_code;
    // The parts carry the fixed item numbers 1 to 4, so they read properly when the checks call
    // them in the order bolt bond, rock bond, shear.
    if (part == 1) {
        fmt_fprintf(f, "\n--------------------     强度计算     --------------------\n\n");
        fmt_fprintf(f, "1、地脚螺栓选取：\n");
        // The job field stays 0 when the bolt size was computed; the size itself is in
        // g_bolt_choice. This decides between the wording for a computed and an entered diameter.
        const bool chosen = g_job.bolt.bolt_dia == 0.0;
        const long grade = g_job.bolt.bolt_grade;
        const double db = g_bolt_choice.dia, n = g_job.bolt.bolt_count;
        // Grade 235 is printed with a leading Q, other grades as a plain number with their suffix.
        if (grade == 235) {
            if (chosen)
                fmt_fprintf(f, "     地栓种类：Q%ld   计算地栓直径：%.lf mm  地栓数量：%.lf\n", grade,
                            db, n);
            else
                fmt_fprintf(f, "     地栓种类：Q%ld   输入地栓直径：%.lf mm  地栓数量：%.lf\n", grade,
                            db, n);
        } else {
            if (chosen)
                fmt_fprintf(f, "     地栓种类：%ld号   计算地栓直径：%.lf mm  地栓数量：%.lf\n",
                            grade, db, n);
            else
                fmt_fprintf(f, "     地栓种类：%ld号   输入地栓直径：%.lf mm  地栓数量：%.lf\n",
                            grade, db, n);
        }
        // Type 72 shows a load against a resistance, the other types the anchorage length, just as
        // check_bolt_bond computes them.
        if (type == 72) {
            fmt_fprintf(f, "2、地脚螺栓粘结强度：\n");
            fmt_fprintf(f, "     γfT1 <= π*d*lo*τa    ( %.2lf kN < %.2lf kN )\n",
                        g_rock.bolt_bond_load, g_rock.bolt_bond_resistance);
        } else {
            fmt_fprintf(f, "2、地脚螺栓锚固长度：\n");
            fmt_fprintf(f, "     La = %.lf mm", g_rock.bolt_anchorage);
            fmt_fprintf(f, "    (主柱不配筋时，地脚螺栓伸入底部)\n");
        }
    } else if (part == 2) {
        fmt_fprintf(f, "3、岩石粘结强度：\n");
        fmt_fprintf(f, "     γfT1 <= π*D*ho*τb    ( %.2lf kN < %.2lf kN )\n", g_rock.rock_bond_load,
                    g_rock.rock_bond_resistance);
    } else if (part == 3) {
        fmt_fprintf(f, "4、岩石抗剪强度：\n");
        // Two blocks for type 72, single anchor and group; the belled body has one line that
        // includes its own weight.
        if (type == 72) {
            fmt_fprintf(f, "   单根锚桩：\n");
            fmt_fprintf(f, "     γfT1 <= π*ho*τs*(D+ho) ( %.2lf kN < %.2lf kN )\n",
                        g_rock.shear_load, g_rock.shear_resistance);
            fmt_fprintf(f, "   群锚桩：\n");
            fmt_fprintf(f, "     γfTe <= π*ho*τs*(a+ho) ( %.2lf kN < %.2lf kN )\n",
                        g_rock.group_load, g_rock.group_resistance);
        } else {
            fmt_fprintf(f, "     γfTe <= π*ho*τs*(D+ho)+Qf ( %.2lf kN < %.2lf kN )\n",
                        g_rock.shear_load, g_rock.shear_resistance);
        }
    }
}

// Item 5 of the report. It takes its figures from g_rock_column, so it has to be called while
// these belong to the final diameter, as the final_call test ensures.
void report_write_rock_column_bars() {
    FILE* f = check_report_file();
    const RockColumnResults& c = g_rock_column;
    fmt_fprintf(f, "\n");
    fmt_fprintf(f, "5、主柱正截面承载力计算：\n");
    fmt_fprintf(f, "   保护层: %.lf mm  主筋直径: %.lf mm  箍筋直径: %.lf mm\n", g_job.materials.cover,
                g_job.materials.column_bar_dia, c.stirrup_dia);
    fmt_fprintf(f, "   主筋根数: %.lf   主筋间距: %.lf mm  配筋率: %4.3lf%% > %4.3lf%%\n",
                c.bar_count, c.spacing, c.ratio, c.min_ratio);
    report_write_round_bar_area(f, c.required_area, c.provided_area, c.bar_count);
}
