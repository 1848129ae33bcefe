// Check sequence of the slab design template, the policy that every check
// follows, the anchor-bolt choice and the closing report sections.
#include <cfloat>
#include <cmath>
#include <string>

#include "design/check_strength.h"
#include "design/checks.h"
#include "design/geometry.h"
#include "design/inclined.h"
#include "design/tables.h"
#include "platform/fmt.h"
#include "platform/plat.h"

BoltChoice g_bolt_choice;

namespace {
std::string g_check_msg;
}  // namespace

// ---- Policy helpers -------------------------------------------------------

bool check_is_check_run() { return g_job.header.calc_mode == 1; }

bool check_reporting() { return g_ctx.report_on == 1; }

double check_fail(double deficit, const char* text, const char* caption) {
    if (check_is_check_run()) plat_fatal(text, caption);
    // A failure must never read as a pass: an exact 0 (or a NaN that slipped
    // through) becomes the smallest positive failure value.
    if (deficit == 0.0 || std::isnan(deficit)) return DBL_MIN;
    return deficit;
}

double check_excess(double value, double limit) {
    double d = value - limit;
    if (d == 0.0 || std::isnan(d)) return DBL_MIN;
    return d;
}

void check_require_positive(double value, const char* what) {
    // A divisor must leave the quotient finite: a subnormal value (such as
    // 1e-320) is positive, yet every finite length divided by it is not.
    if (value >= DBL_MIN && value <= DBL_MAX) return;
    std::string shown = std::isfinite(value) ? fmt_string("%g", value) : std::string("无效数值");
    g_check_msg = fmt_string("设计计算数据文件%s中%s = %s，不能为0或负数!", g_ctx.job_name, what,
                             shown.c_str());
    plat_fatal(g_check_msg.c_str(), CHECK_CAPTION);
}

void check_notice_once(unsigned notice, const char* text, const char* caption) {
    if (g_ctx.notices_shown & notice) return;
    g_ctx.notices_shown |= notice;
    plat_message_box(text, caption, PLAT_MB_OK | PLAT_MB_ICONINFORMATION);
}

FILE* check_report_file() {
    if (!g_ctx.out_file) plat_fatal("计算书文件未打开!", CHECK_CAPTION);
    return g_ctx.out_file;
}

// ---- Check sequence -------------------------------------------------------

double check_all() {
    design_volumes();

    double r = g_ctx.sunk ? check_uplift_sunk() : check_uplift_on_volumes();
    if (r != 0.0) return CHECK_FAILED_STABILITY;

    // The bearing check works out the volumes itself.
    if (check_bearing() != 0.0) return CHECK_FAILED_STABILITY;
    if (g_job.ground.weak_layer_flag == 1 && check_weak_layer() != 0.0)
        return CHECK_FAILED_STABILITY;
    if (check_overturn_uplift() != 0.0) return CHECK_FAILED_STABILITY;
    if (check_overturn_down() != 0.0) return CHECK_FAILED_STABILITY;

    if (check_column_bars() != 0.0) return CHECK_FAILED_STRENGTH;
    if (check_plate_lower_bars() != 0.0) return CHECK_FAILED_STRENGTH;
    if (check_plate_upper_bars() != 0.0) return CHECK_FAILED_STRENGTH;
    if (check_step_bars() != 0.0) return CHECK_FAILED_STRENGTH;

    bool two_sections = design_count(g_job.sizes.step_count) > 1;
    if (check_punching(1) != 0.0) return CHECK_FAILED_STRENGTH;
    if (two_sections && check_punching(2) != 0.0) return CHECK_FAILED_STRENGTH;
    if (check_shear(1) != 0.0) return CHECK_FAILED_STRENGTH;
    if (two_sections && check_shear(2) != 0.0) return CHECK_FAILED_STRENGTH;

    if (check_step_tension() != 0.0) return CHECK_FAILED_STRENGTH;

    if (g_ctx.bolted) {
        if (check_bolts() != 0.0) return CHECK_FAILED_STRENGTH;
    } else {
        check_angle_steel();  // every failure of it ends the program
    }

    if (check_reporting()) {
        report_write_concrete();
        report_write_tail();
    }
    return CHECK_PASSED;
}

// ---- Anchor bolts ---------------------------------------------------------

double check_bolts() {
    BoltChoice& c = g_bolt_choice;
    const TableBolt& t = g_tables.bolt;
    double k = g_job.bolt.bolt_count;
    if (k == 0.0) return 0;  // no bolts to check

    double f = g_tables.bolt_strength;
    check_require_positive(f, "地脚螺栓强度设计值(T_B5023.txt)");
    check_require_positive(k, "地脚螺栓数量");
    c.required_area = g_job.loads.te * 1000.0 / (f * k);
    long rows = t.rows < 0 ? 0 : (t.rows > (long)TABLE_MAX_ROWS ? (long)TABLE_MAX_ROWS : t.rows);

    if (g_job.bolt.bolt_dia != 0.0) {
        // Given diameter: it must be a row of the table and large enough.
        for (long i = 1; i <= rows; ++i) {
            if (t.row[i].dia != g_job.bolt.bolt_dia) continue;
            c.dia = g_job.bolt.bolt_dia;
            c.area = t.row[i].area;
            c.spacing = t.row[i].spacing;
            if (c.area < c.required_area)
                plat_fatal("输入的地脚螺栓规格不满足!", CHECK_BOLT_CAPTION);
            return 0;
        }
        return check_fail(k, "地脚螺栓无此规格，重新输入!", CHECK_BOLT_CAPTION);
    }

    // Choice: the first row, in file order, whose area reaches the required one.
    for (long i = 1; i <= rows; ++i) {
        if (t.row[i].area >= c.required_area) {
            c.dia = t.row[i].dia;
            c.area = t.row[i].area;
            c.spacing = t.row[i].spacing;
            return 0;
        }
    }
    // No row is large enough: the row count, or, for a table without rows,
    // the required area itself (never 0).
    return check_fail(rows >= 1 ? (double)rows : c.required_area, "地脚螺栓无法选择计算!",
                      CHECK_BOLT_CAPTION);
}

// ---- Closing report sections ---------------------------------------------

void report_write_concrete() {
    FILE* f = check_report_file();
    long type = g_job.header.type_code;
    if ((type == 3 || type == 6) && !g_ctx.bolted)
        fmt_fprintf(f, "\n---------------------  混凝土及角钢  ---------------------\n\n");
    else
        fmt_fprintf(f, "\n---------------------  混凝土及地栓  ---------------------\n\n");
    fmt_fprintf(f, "1、混凝土等级：C%ld\n", g_job.materials.concrete_grade);
    double vc = g_vol.concrete;
    double count = g_job.materials.foundation_count;
    fmt_fprintf(f, "   基础混凝土体积：%8.3lf x %.lf = %8.3lf m^3\n", vc, count, vc * count);
}

void report_write_tail() {
    FILE* f = check_report_file();
    if (g_job.header.type_code != 3 || g_ctx.bolted) {
        const BoltChoice& c = g_bolt_choice;
        bool given = g_job.bolt.bolt_dia != 0.0;
        fmt_fprintf(f, "\n");
        if (given)
            fmt_fprintf(f, "2、地脚螺栓等级：%ld \t输入地栓直径：%.lf mm\n", g_job.bolt.bolt_grade,
                        c.dia);
        else
            fmt_fprintf(f, "2、地脚螺栓等级：%ld \t地脚螺栓直径：%.lf mm\n", g_job.bolt.bolt_grade,
                        c.dia);
        if (given)
            fmt_fprintf(f, "    （输入地栓面积＝%.lf mm^2 > 计算地栓面积＝%.lf mm^2）\n", c.area,
                        c.required_area);
        else
            fmt_fprintf(f, "    （所选地栓面积＝%.lf mm^2 > 计算地栓面积＝%.lf mm^2）\n", c.area,
                        c.required_area);
        double k = g_job.bolt.bolt_count;
        double count = g_job.materials.foundation_count;
        fmt_fprintf(f, "   地脚螺栓数量：%.lf x %.lf = %.lf\n", k, count, k * count);
    } else {
        report_write_angle_steel();
    }
}
