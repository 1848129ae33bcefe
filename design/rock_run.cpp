// Rock foundations: run driver, job file reader, table set, report sections
// and the drawing data file.
#include <cmath>
#include <cstring>
#include <string>

#include "design/checks.h"
#include "design/design.h"
#include "design/opti.h"
#include "design/opti_kit.h"
#include "design/report.h"
#include "design/rock_design.h"
#include "design/rock_opti.h"
#include "design/tables.h"
#include "design/variants.h"
#include "platform/fmt.h"
#include "platform/outfile.h"
#include "platform/plat.h"
#include "platform/tokens.h"

RockJob g_rock_job;

namespace {

std::string g_msg;
char g_cad_name[DESIGN_NAME_SIZE];


// Every number of the drawing data file goes through here: a value that
// is not finite is never written.
double num(double v) {
    if (!std::isfinite(v)) {
        g_msg = fmt_string("绘图数据文件(%s)中有无效数值，计算有误!", g_cad_name);
        plat_fatal(g_msg.c_str(), DESIGN_CAPTION);
    }
    return v;
}

void row(FILE* f, const char* fmt, const double* v, long n) {
    for (long i = 1; i <= n; ++i) fmt_fprintf(f, fmt, num(v[i]));
    fmt_fprintf(f, "\n");
}

// The tower-height table's rows (the reader rejects more than 19).
long draw_rows() {
    long k = design_count(g_job.draw.row_count);
    return k > (long)DESIGN_MAX_ITEMS ? (long)DESIGN_MAX_ITEMS : k;
}

}  // namespace

// ---- Run ------------------------------------------------------------------

void design_run_rock(long program_type) {
    g_ctx.program_type = program_type;
    job_read_rock();
    table_load_all_rock();
    // The search's files are read before the report is opened, so that a
    // missing one ends the run before any output is touched.
    if (g_job.header.calc_mode == 0) {
        OptiRange ranges[3];
        opti_read_ranges(OPTI_ROCK_RANGE_FILE, OPTI_RANGE_CAPTION, ranges, 3);
        opti_read_prices_rock();
    }
    report_open();
    report_write_input_rock();
    report_write_sizes_rock();
    // An optimisation job: the search leaves the cheapest candidate, already
    // confirmed by one more check pass, in the job's sizes.
    if (g_job.header.calc_mode == 0) opti_run_rock();
    g_ctx.report_on = 1;
    // Every failure of a check run ends at its check; a final pass that
    // still returned a failure is never reported as a success.
    check_require_final_pass(check_all_rock());
    report_write_concrete_rock();
    report_close();
    cad_write_rock();
    if (g_job.header.calc_mode == 0) opti_write_result_rock();
}

// ---- Job file -------------------------------------------------------------

void job_read_rock() {
    DesignJob& j = g_job;
    RockJob& k = g_rock_job;
    FILE* f = plat_fopen(g_ctx.job_name, "r");
    if (!f) plat_fatal("不能打开设计计算数据文件(*.dat)!", DESIGN_CAPTION);
    TokenReader r = job_reader(f);
    char word[DESIGN_NAME_SIZE];

    tok_word(&r, word, sizeof word);
    j.header.type_code = tok_long(&r);
    j.header.calc_mode = tok_long(&r);
    j.header.load_kind = tok_long(&r);
    const long code = j.header.type_code;
    if (code != g_ctx.program_type) {
        fclose(f);
        plat_fatal("数据文件类型不是岩石嵌固基础！", DESIGN_CAPTION);
    }

    job_read_loads(&r);

    tok_word(&r, word, sizeof word);
    k.ground.bond_bar_grout = tok_double(&r);
    k.ground.bond_grout_rock = tok_double(&r);
    k.ground.rock_shear = tok_double(&r);

    tok_word(&r, word, sizeof word);
    j.materials.gamma_f_code = tok_long(&r);
    j.materials.concrete_grade = tok_long(&r);
    k.materials.column_shape = tok_long(&r);
    if (code == 71) {
        j.materials.column_steel_kind = tok_long(&r);
        j.materials.column_bar_dia = tok_double(&r);
        j.materials.cover = tok_double(&r);
    } else if (code == 72) {
        k.materials.rock_class = tok_long(&r);
        k.materials.anchor_hole_dia = tok_double(&r);
        k.materials.bolt_spacing = tok_double(&r);
    }
    j.materials.foundation_count = tok_double(&r);
    k.materials.protect_layer = tok_double(&r);
    j.materials.opening_front = tok_double(&r);
    j.materials.opening_side = tok_double(&r);

    tok_word(&r, word, sizeof word);
    k.sizes.top_dia = tok_double(&r);
    k.sizes.base_dia = tok_double(&r);
    j.sizes.exposure = tok_double(&r);
    k.sizes.burial_depth = tok_double(&r);

    tok_word(&r, word, sizeof word);
    j.bolt.bolt_grade = tok_long(&r);
    j.bolt.bolt_count = tok_double(&r);
    j.bolt.bolt_dia = tok_double(&r);

    job_read_draw_table(&r, false);
    tok_word(&r, word, sizeof word);
    fclose(f);
    job_check_ranges_rock();

    job_loads_absolute();

    j.materials.opening_front /= 1000.0;
    j.materials.opening_side /= 1000.0;
    k.sizes.top_dia /= 1000.0;
    k.sizes.base_dia /= 1000.0;
    j.sizes.exposure /= 1000.0;
    k.sizes.burial_depth /= 1000.0;
    k.materials.protect_layer /= 1000.0;
    if (code == 71 && j.materials.column_bar_dia == 0.0) g_ctx.choose_column_dia = 1;
}

// ---- Tables ---------------------------------------------------------------

void table_load_all_rock() {
    table_read_limits();
    table_read_gamma_f();
    table_read_concrete();
    if (g_job.header.type_code == 71) {
        // The high column's bar strength is divided by: its row must exist.
        table_read_rebar_steel(TABLE_MEMBER_COLUMN, g_job.materials.column_steel_kind);
    } else {
        // No bars: the table is read, a missing row keeps the values.
        table_read_keyed("T_B5021.txt", 5, "不能打开数据文件(T_B5021.txt)!", "刚性基础设计程序");
        long i = table_find_key(&g_table_scratch, g_job.materials.column_steel_kind);
        if (i != 0) {
            g_tables.column_steel.fy = g_table_scratch.v[i][2];
            g_tables.column_steel.fy_c = g_table_scratch.v[i][3];
            g_tables.column_steel.xi = g_table_scratch.v[i][4];
            g_tables.rebar_es = g_table_scratch.v[i][5];
        }
    }
    table_read_gamma_e();
    table_read_b9410();
    table_read_unit_weights();
    table_read_steel();
    table_read_bolt();
    table_read_bolt_steel();
}

// ---- Report ---------------------------------------------------------------

void report_write_input_rock() {
    FILE* f = g_ctx.out_file;
    if (!f) return;
    const DesignJob& j = g_job;
    const RockGround& g = g_rock_job.ground;
    if (j.header.load_kind == 1) fmt_fprintf(f, "\n             －－－－－（拉基础）－－－－－\n");
    else if (j.header.load_kind == 2) fmt_fprintf(f, "\n             －－－－－（压基础）－－－－－\n");
    fmt_fprintf(f, "\n--------------------     原始数据     --------------------\n\n");
    fmt_fprintf(f, "1、基础作用力:\n");
    fmt_fprintf(f, "   Na = %8.2lf kN", j.loads.na);
    fmt_fprintf(f, "   Nx = %7.2lf kN", j.loads.nx);
    fmt_fprintf(f, "   Ny = %7.2lf kN\n", j.loads.ny);
    fmt_fprintf(f, "   Te = %8.2lf kN", j.loads.te);
    fmt_fprintf(f, "   Tx = %7.2lf kN", j.loads.tx);
    fmt_fprintf(f, "   Ty = %7.2lf kN\n", j.loads.ty);

    fmt_fprintf(f, "\n");
    fmt_fprintf(f, "2、地质参数:\n");
    fmt_fprintf(f, "   钢筋与砂浆或细石砼间的粘结强度 = %.lf kPa\n", g.bond_bar_grout);
    fmt_fprintf(f, "   砂浆或细石砼与岩石间的粘结强度 = %.lf kPa\n", g.bond_grout_rock);
    fmt_fprintf(f, "   岩石等代极限剪切强度 =  %.lf kPa\n", g.rock_shear);

    fmt_fprintf(f, "\n");
    fmt_fprintf(f, "3、其它:\n");
    if (j.header.calc_mode == 0) fmt_fprintf(f, "   计算类型: 优化计算\n");
    else fmt_fprintf(f, "   计算类型: 校验计算\n");
    fmt_fprintf(f, "   基础附加分项系数：%ld", j.materials.gamma_f_code);
    fmt_fprintf(f, "（γf = %4.1lf）\n", g_tables.gamma_f.gamma_f);
}

void report_write_sizes_rock() {
    FILE* f = g_ctx.out_file;
    if (!f || g_job.header.type_code == 72) return;
    const RockSizes& s = g_rock_job.sizes;
    const double e = g_job.sizes.exposure;
    fmt_fprintf(f, "\n");
    fmt_fprintf(f, "\n--------------------     基础尺寸     --------------------\n\n");
    fmt_fprintf(f, "   基础高度: %6.lf mm", (s.burial_depth + e) * 1000);
    fmt_fprintf(f, "       基础埋深: %6.lf mm\n", s.burial_depth * 1000);
    fmt_fprintf(f, "   基顶直径: %6.lf mm", s.top_dia * 1000);
    fmt_fprintf(f, "       基底直径: %6.lf mm\n", s.base_dia * 1000);
    fmt_fprintf(f, "   主柱露头: %6.lf mm", e * 1000);
    fmt_fprintf(f, "       防护层厚: %6.lf mm\n", g_rock_job.materials.protect_layer * 1000);
    fmt_fprintf(f, "   正面根开: %6.lf mm", g_job.materials.opening_front * 1000);
    fmt_fprintf(f, "       侧面根开: %6.lf mm\n", g_job.materials.opening_side * 1000);
}

void report_write_concrete_rock() {
    FILE* f = g_ctx.out_file;
    if (!f) return;
    const double count = g_job.materials.foundation_count;
    fmt_fprintf(f, "\n---------------------  混凝土及防护层  ---------------------\n\n");
    if (g_job.header.type_code != 72) {
        const double vc = g_rock.concrete_volume, vp = g_rock.protect_volume;
        fmt_fprintf(f, "1、混凝土标号：    C%ld\n", g_job.materials.concrete_grade);
        fmt_fprintf(f, "     基础混凝土：%8.3lf x %.lf = %8.3lf m^3\n", vc, count, vc * count);
        fmt_fprintf(f, "2、防护层体积：  %8.3lf x %.lf = %8.3lf m^3\n", vp, count, vp * count);
        return;
    }
    fmt_fprintf(f, "1、锚孔直径: %5.lf mm", g_rock.anchor_hole_dia * 1000);
    fmt_fprintf(f, " 锚孔深度: %5.lf mm", g_rock.anchor_hole_depth * 1000);
    fmt_fprintf(f, " 地栓间距: %5.lf mm\n\n", g_rock_job.materials.bolt_spacing);
    const long rc = g_rock_job.materials.rock_class;
    const char* rock = rc == 1   ? "未分化和微分化岩石。"
                       : rc == 2 ? "中等分化岩石。"
                       : rc == 3 ? "强分化岩石。"
                                 : "无";
    fmt_fprintf(f, "   岩石分化程度：%s\n", rock);
    fmt_fprintf(f, "\n");
    fmt_fprintf(f, "2、混凝土标号：C%ld\n", g_job.materials.concrete_grade);
    fmt_fprintf(f, "\n");
    const double v = 0.432;
    fmt_fprintf(f, "3、混凝土体积：%8.3lf x %.lf = %8.3lf m^3\n", v, count, v * count);
}

// ---- Drawing data file ----------------------------------------------------

double cad_view_scale_rock(char kind) {
    const RockSizes& s = g_rock_job.sizes;
    if (kind == 'P')
        return std::round(num((s.burial_depth + g_job.sizes.exposure) * 1000)) <= 2000 ? 20 : 25;
    return std::round(num(s.top_dia * 1000)) <= 700 ? 10 : 15;
}

void cad_write_rock() {
    design_build_job_path(".cad");
    std::strcpy(g_cad_name, g_ctx.out_path);
    // Written to a temporary name and renamed when complete: a run refused
    // half-way keeps the job's previous drawing data file.
    OutFile out;
    FILE* f = outfile_open(&out, g_ctx.out_path) ? out.file : nullptr;
    if (!f) {
        g_msg = fmt_string("不能创建绘图数据文件(%s)!", g_cad_name);
        plat_fatal(g_msg.c_str(), DESIGN_CAPTION);
    }
    g_ctx.out_file = f;
    const DesignJob& j = g_job;
    const RockJob& k = g_rock_job;
    const long code = j.header.type_code;

    fmt_fprintf(f, "TYPE\n");
    fmt_fprintf(f, " %ld %ld\n", code, j.header.load_kind);

    fmt_fprintf(f, "DESI\n");
    // The column-shape code is carried as the job gives it.
    fmt_fprintf(f, " %ld %ld\n", j.materials.concrete_grade, k.materials.column_shape);
    if (code == 71)
        fmt_fprintf(f, " %ld %.lf %.lf %.lf\n", j.materials.column_steel_kind,
                    num(j.materials.column_bar_dia), num(g_rock_column.bar_count),
                    num(j.materials.cover));
    else if (code == 72)
        fmt_fprintf(f, " %.lf %.lf %.lf\n", num(g_rock.anchor_hole_dia * 1000),
                    num(g_rock.anchor_hole_depth * 1000), 600.0);
    fmt_fprintf(f, " %.lf %.lf %.lf\n", num(j.materials.foundation_count),
                num(k.materials.protect_layer * 1000), 50.0);
    fmt_fprintf(f, " %.lf %.lf\n", cad_view_scale_rock('P'), cad_view_scale_rock('A'));
    fmt_fprintf(f, " %.lf\n", num(code == 72 ? 0.0 : g_rock.outer_extent * 1000));

    fmt_fprintf(f, "SIZE\n");
    fmt_fprintf(f, " %.lf  %.lf\n", num(k.sizes.top_dia * 1000), num(k.sizes.base_dia * 1000));
    fmt_fprintf(f, " %.lf  %.lf\n", num(j.sizes.exposure * 1000),
                num(k.sizes.burial_depth * 1000));

    fmt_fprintf(f, "BOLT\n");
    fmt_fprintf(f, " %ld %ld\n", j.bolt.bolt_grade, 0L);
    fmt_fprintf(f, " %.lf %.lf %.lf\n", num(j.bolt.bolt_count), num(g_bolt_choice.dia),
                num(g_bolt_choice.spacing));

    fmt_fprintf(f, "DRAW\n");
    fmt_fprintf(f, " %.lf %.lf\n", num(j.draw.draw_param), num(j.draw.row_count));
    const long rows = draw_rows();
    row(f, " %6.2lf", j.draw.tower_height, rows);
    row(f, " %.lf", j.draw.opening_a, rows);
    row(f, " %.lf", j.draw.opening_b, rows);
    fmt_fprintf(f, "END\n");

    g_ctx.out_file = nullptr;
    if (!outfile_commit(&out)) {
        g_msg = fmt_string("写绘图数据文件(%s)出错!", g_cad_name);
        plat_fatal(g_msg.c_str(), DESIGN_CAPTION);
    }
}
