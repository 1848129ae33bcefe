// Report kit: the blocks of the calculation report that every design family
// writes the same way.
#include "design/common/report_kit.h"

#include <cstring>
#include <ctime>
#include <string>

#include "design/common/anchor_bolts.h"
#include "design/common/check_policy.h"
#include "design/common/design.h"
#include "design/common/inclined.h"
#include "design/common/results.h"
#include "design/common/tables.h"
#include "platform/fmt.h"
#include "platform/plat.h"

namespace {

// Name of the open report, kept for the messages about it
// (DesignContext.out_path is reused for every other file name).
char g_report_name[DESIGN_NAME_SIZE];
// Holds the text whose c_str() goes to plat_fatal; at file scope it outlives the function that
// formats it, and each new message replaces the last.
std::string g_msg;

}  // namespace

// ---- Opening and closing --------------------------------------------------

const char* report_title(long type_code, int sunk, int bolted) {
    // The flags matter only for type 3. A sunk straight column has its own code 21, whose title is
    // returned whatever sunk says.
    switch (type_code) {
    case 1: return "\n                   台阶直柱基础设计计算书\n";
    case 2: return "\n                   板式直柱基础设计计算书\n";
    case 3:
        // Tested before sunk, so a job with both flags set gets the bolted title.
        if (bolted) return "\n               板式斜柱基础（地栓）设计计算书\n";
        if (sunk) return "\n               板式斜柱基础（下沉）设计计算书\n";
        return "\n                   板式斜柱基础设计计算书\n";
    case 21: return "\n               板式直柱基础（下沉）设计计算书\n";
    case 4: return "\n                 全掏挖基础设计计算书\n";
    case 5: return "\n               半掏挖直柱基础设计计算书\n";
    case 6: return "\n               半掏挖斜柱基础设计计算书\n";
    case 7: return "\n              岩石嵌固基础设计计算书\n";
    case 71: return "\n              岩石嵌固_高柱基础设计计算书\n";
    case 72: return "\n              岩石直锚基础设计计算书\n";
    default: return "";
    }
}

// The type code and the sunk and bolted flags must be final before this call, because the title is
// chosen and written here.
void report_open() {
    design_build_job_path(".res");
    // Copied while out_path still holds the report path, so a failure on opening and one on
    // closing both name the report.
    std::strcpy(g_report_name, g_ctx.out_path);
    g_ctx.out_file = plat_fopen(g_ctx.out_path, "w");
    if (!g_ctx.out_file) {
        g_msg = fmt_string("不能创建计算书文件(%s)!", g_report_name);
        plat_fatal(g_msg.c_str(), DESIGN_CAPTION);
    }
    FILE* f = g_ctx.out_file;
    fmt_fprintf(f, "%s", report_title(g_job.header.type_code, g_ctx.sunk, g_ctx.bolted));
    fmt_fprintf(f, "    **************************************************\n");
    fmt_fprintf(f, "数据文件：%s\n", g_ctx.job_name);
    struct tm now;
    plat_now(&now);
    char when[28];
    // The format gives 17 characters (10 for the date, 2 blanks, 5 for the time), which fit. When
    // strftime returns 0 the buffer contents are unspecified, so it is emptied before it is
    // printed.
    if (std::strftime(when, sizeof when, "%Y-%m-%d  %H:%M", &now) == 0) when[0] = 0;
    fmt_fprintf(f, "日期时间：%s", when);
    fmt_fprintf(f, "\t\t版本：%s", REPORT_VERSION);
    fmt_fprintf(f, "\n");
}

// Does nothing while no report is open, that is before report_open and after report_close.
void report_write_weak_layer() {
    FILE* f = g_ctx.out_file;
    if (!f) return;
    const JobGround& g = g_job.ground;
    // Only flag 1 prints the layer data; every other value gives the line that says there is no
    // weak layer.
    if (g.weak_layer_flag == 1) {
        fmt_fprintf(f, "   下卧层深:%5.2lf m", g.weak_depth);
        fmt_fprintf(f, "   扩散角:%4.1lf°", g.spread_angle);
        fmt_fprintf(f, "   下卧层承载力:%.lf kPa\n", g.weak_fa);
    } else {
        fmt_fprintf(f, "   无软弱下卧层;\n");
    }
}

// A second call finds out_file null and returns, so the closing line is written once.
void report_close() {
    FILE* f = g_ctx.out_file;
    if (!f) return;
    fmt_fprintf(f, "\n-------------------------  结束  -------------------------\n");
    // Cleared before the close is attempted, so the context holds no pointer to a closed stream,
    // on the error path either.
    g_ctx.out_file = nullptr;
    // The results of the single prints are not tested anywhere in the report; a failed write is
    // noticed here, through the return value of the close.
    if (plat_fclose_written(f) != 0) {
        g_msg = fmt_string("写计算书文件(%s)出错!", g_report_name);
        plat_fatal(g_msg.c_str(), DESIGN_CAPTION);
    }
}
// ---- Input data -------------------------------------------------------------

void report_write_input_opening(FILE* f) {
    const DesignJob& j = g_job;
    // Load kind 1 prints the uplift banner and 2 the compression banner; any other value prints
    // none and the section starts with its heading.
    if (j.header.load_kind == 1) fmt_fprintf(f, "\n             －－－－－（拉基础）－－－－－\n");
    else if (j.header.load_kind == 2) fmt_fprintf(f, "\n             －－－－－（压基础）－－－－－\n");
    fmt_fprintf(f, "\n--------------------     原始数据     --------------------\n\n");
    fmt_fprintf(f, "1、基础作用力:\n");
    // The first value of each row is 8 wide and the other two 7, so the N row and the T row line
    // up in columns.
    fmt_fprintf(f, "   Na = %8.2lf kN", j.loads.na);
    fmt_fprintf(f, "   Nx = %7.2lf kN", j.loads.nx);
    fmt_fprintf(f, "   Ny = %7.2lf kN\n", j.loads.ny);
    fmt_fprintf(f, "   Te = %8.2lf kN", j.loads.te);
    fmt_fprintf(f, "   Tx = %7.2lf kN", j.loads.tx);
    fmt_fprintf(f, "   Ty = %7.2lf kN\n", j.loads.ty);
}

void report_write_column_loads(FILE* f) {
    // Prints g_tloads as it stands and transforms nothing, so the load transformation must have
    // run before; after design_reset alone the values would not belong to the job.
    const TransformedLoads& t = g_tloads;
    fmt_fprintf(f, "   斜插基础作用力坐标变换值:\n");
    fmt_fprintf(f, "   Na'= %8.2lf kN", t.na_t);
    fmt_fprintf(f, "   Nx'= %7.2lf kN", t.nx_t);
    fmt_fprintf(f, "   Ny'= %7.2lf kN\n", t.ny_t);
    fmt_fprintf(f, "   Te'= %8.2lf kN", t.te_t);
    fmt_fprintf(f, "   Tx'= %7.2lf kN", t.tx_t);
    fmt_fprintf(f, "   Ty'= %7.2lf kN\n", t.ty_t);
}

void report_write_bearing_fix(FILE* f) {
    // The code comes from the job but the two factors come from g_tables, so the table entry for
    // this same code must be loaded first.
    fmt_fprintf(f, "   承载力修正系数：%ld", g_job.ground.bearing_fix_code);
    fmt_fprintf(f, "（宽度修正：%4.2lf", g_tables.bearing_fix.eta_b);
    fmt_fprintf(f, " 深度修正：%4.2lf ）\n", g_tables.bearing_fix.eta_d);
}

void report_write_calc_mode(FILE* f, bool line_end) {
    // Mode 0 is the optimisation; every other value is reported as a check calculation.
    const bool optimise = g_job.header.calc_mode == 0;
    if (line_end) fmt_fprintf(f, optimise ? "   计算类型: 优化计算\n" : "   计算类型: 校验计算\n");
    else fmt_fprintf(f, optimise ? "   计算类型: 优化计算" : "   计算类型: 校验计算");
}

void report_write_gamma_f(FILE* f) {
    // As with the bearing correction, the code is the job's and the factor is the one already
    // looked up in g_tables.
    fmt_fprintf(f, "   基础附加分项系数：%ld", g_job.materials.gamma_f_code);
    fmt_fprintf(f, "（γf = %4.1lf）\n", g_tables.gamma_f.gamma_f);
}

void report_write_round_bar_area(FILE* f, double required, double provided, double count) {
    // The unrounded areas are compared, and equal areas take the 不满足 branch. The printed numbers
    // are whole, so 1000.4 against 1000.2 reads "1000 > 1000".
    if (required < provided)
        fmt_fprintf(f, "      (As = %.lf mm^2 < %.lfmm^2  N = %.lf )\n", required, provided, count);
    else
        fmt_fprintf(f, "      (As = %.lf mm^2 > %.lfmm^2  N = %.lf 不满足)\n", required, provided,
                    count);
}

// ---- Sizes ------------------------------------------------------------------

void report_write_sizes_heading(FILE* f) {
    // Closes a line that the block before left open; after a finished line it adds a blank one.
    fmt_fprintf(f, "\n");
    fmt_fprintf(f, "\n--------------------     基础尺寸     --------------------\n\n");
}

void report_write_openings(FILE* f) {
    // Openings are held in metres, so 4.5 prints as 4500 mm.
    fmt_fprintf(f, "   正面根开: %6.lf mm", g_job.materials.opening_front * 1000);
    fmt_fprintf(f, "       侧面根开: %6.lf mm\n", g_job.materials.opening_side * 1000);
}

// ---- Strength ---------------------------------------------------------------

void report_write_square_column_bars(FILE* f, bool ratio_met, const char* met_sign) {
    // Reads the column results of the latest check pass, so check_column_bars_for_dia must have
    // run for the sizes being reported.
    const ColumnBarResults& c = g_strength.column;
    const JobMaterials& mat = g_job.materials;
    const double rho_min = g_tables.limits.column_min_ratio;
    fmt_fprintf(f, "--------------------     强度计算     --------------------\n\n");
    fmt_fprintf(f, "1、主柱正截面承载力计算：\n");
    fmt_fprintf(f, "%s", report_bar_steel_text(mat.column_steel_kind));
    fmt_fprintf(f, "  主筋直径: %.lf mm  箍筋直径: %.lf mm\n", mat.column_bar_dia, c.stirrup_dia);
    // bars_per_side counts the corner bars on both sides, so the total is 4 (m - 1): 5 bars per
    // side give 16 bars, not 20.
    fmt_fprintf(f, "   保护层: %.lf mm", mat.cover);
    fmt_fprintf(f, "   主筋根数: %.lf   主筋间距: %.lf mm\n", 4.0 * (c.bars_per_side - 1.0),
                c.spacing);
    // The caller decides whether the ratio is met; rho_min is only printed here, so the caller
    // must have judged against the same limit.
    if (ratio_met)
        fmt_fprintf(f, "   配筋率: %5.4lf%% %s %4.3lf%%", c.ratio, met_sign, rho_min);
    else
        fmt_fprintf(f, "   配筋率: %5.4lf%% < %4.3lf%% 不满足", c.ratio, rho_min);
    // The ratio line is still open at this point. Both branches end it, with the added bars shown
    // only when there are any.
    if (c.extra_bars > 0) fmt_fprintf(f, "  (其中构造配筋: %.lf)\n", c.extra_bars);
    else fmt_fprintf(f, "\n");
    // Each direction is judged on its own against the same provided area, 2 m a(d): 5 bars of 20
    // mm give 2 x 5 x 314.16 = 3142 mm^2. One line can therefore fail while the other passes.
    if (c.required_x < c.provided)
        fmt_fprintf(f, "      (Asx = %.lf mm^2 < %.lfmm^2  Nx = %.lf )\n", c.required_x, c.provided,
                    c.bars_per_side);
    else
        fmt_fprintf(f, "      (Asx = %.lf mm^2 > %.lfmm^2  Nx = %.lf 不满足)\n", c.required_x,
                    c.provided, c.bars_per_side);
    if (c.required_y < c.provided)
        fmt_fprintf(f, "      (Asy = %.lf mm^2 < %.lfmm^2  Ny = %.lf )\n", c.required_y, c.provided,
                    c.bars_per_side);
    else
        fmt_fprintf(f, "      (Asy = %.lf mm^2 > %.lfmm^2  Ny = %.lf 不满足)\n", c.required_y,
                    c.provided, c.bars_per_side);
}

const char* report_bar_steel_text(long kind) {
    // Returns string literals, which the caller must not free; a code outside the three listed
    // reads 其它.
    switch (kind) {
    case 235: return "   主筋种类：235";
    case 335: return "   主筋种类：335";
    case 400: return "   主筋种类：400";
    default: return "   主筋种类：其它";
    }
}

// ---- Closing sections ---------------------------------------------------------

void report_write_concrete() {
    FILE* f = check_report_file();
    long type = g_job.header.type_code;
    // The bolted flag overrides the type: type 3 or 6 gets the angle steel heading only without
    // bolts.
    if ((type == 3 || type == 6) && !g_ctx.bolted)
        fmt_fprintf(f, "\n---------------------  混凝土及角钢  ---------------------\n\n");
    else
        fmt_fprintf(f, "\n---------------------  混凝土及地栓  ---------------------\n\n");
    fmt_fprintf(f, "1、混凝土等级：C%ld\n", g_job.materials.concrete_grade);
    double vc = g_vol.concrete;
    double count = g_job.materials.foundation_count;
    // The total uses the unrounded volume, so it can differ in the last digit from the product of
    // the printed factors: 1.2344 x 4 prints as 1.234 x 4 = 4.938.
    fmt_fprintf(f, "   基础混凝土体积：%8.3lf x %.lf = %8.3lf m^3\n", vc, count, vc * count);
}

void report_write_tail() {
    FILE* f = check_report_file();
    // An unbolted type 3 job has no anchor bolts to report and goes to the angle steel block;
    // every other job takes this branch.
    if (g_job.header.type_code != 3 || g_ctx.bolted) {
        const BoltChoice& c = g_bolt_choice;
        // A diameter of zero in the job means none was entered. The flag changes only the wording;
        // diameter and areas come from g_bolt_choice in both cases, so the bolt choice must be
        // filled for an entered diameter too.
        bool given = g_job.bolt.bolt_dia != 0.0;
        fmt_fprintf(f, "\n");
        if (given)
            fmt_fprintf(f, "2、地脚螺栓等级：%ld \t输入地栓直径：%.lf mm\n", g_job.bolt.bolt_grade,
                        c.dia);
        else
            fmt_fprintf(f, "2、地脚螺栓等级：%ld \t地脚螺栓直径：%.lf mm\n", g_job.bolt.bolt_grade,
                        c.dia);
        // The ">" is fixed text and no areas are compared here, so the relation must have been
        // settled before the report reaches this point.
        if (given)
            fmt_fprintf(f, "    （输入地栓面积＝%.lf mm^2 > 计算地栓面积＝%.lf mm^2）\n", c.area,
                        c.required_area);
        else
            fmt_fprintf(f, "    （所选地栓面积＝%.lf mm^2 > 计算地栓面积＝%.lf mm^2）\n", c.area,
                        c.required_area);
        double k = g_job.bolt.bolt_count;
        double count = g_job.materials.foundation_count;
        // Bolts per foundation times foundations: 4 x 4 = 16.
        fmt_fprintf(f, "   地脚螺栓数量：%.lf x %.lf = %.lf\n", k, count, k * count);
    } else {
        report_write_angle_steel();
    }
}
