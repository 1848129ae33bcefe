// Excavated foundations: run driver, job file reader, report sections and
// drawing data file.
#include <cmath>
#include <cstring>
#include <string>

#include "design/check_strength.h"
#include "design/checks.h"
#include "design/dug.h"
#include "design/dug_opti.h"
#include "design/geometry.h"
#include "design/inclined.h"
#include "design/report.h"
#include "design/tables.h"
#include "design/variants.h"
#include "platform/fmt.h"
#include "platform/outfile.h"
#include "platform/plat.h"
#include "platform/tokens.h"

DugJob g_dug;

namespace {

std::string g_msg;
char g_cad_name[DESIGN_NAME_SIZE];



const char* mismatch_text(long program_type) {
    switch (program_type) {
    case 4: return "数据文件类型不是全掏挖基础！";
    case 5: return "数据文件类型不是半掏挖直柱基础！";
    default: return "数据文件类型不是半掏挖斜柱基础！";
    }
}

// Every number of the drawing data file goes through here.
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

}  // namespace

void job_read_dug() {
    DesignJob& j = g_job;
    DugJob& d = g_dug;
    const char* mismatch = mismatch_text(g_ctx.program_type);
    FILE* f = plat_fopen(g_ctx.job_name, "r");
    if (!f) plat_fatal("不能打开设计计算数据文件(*.dat)!", DESIGN_CAPTION);
    TokenReader r = job_reader(f);
    char word[DESIGN_NAME_SIZE];

    tok_word(&r, word, sizeof word);
    j.header.type_code = tok_long(&r);
    j.header.calc_mode = tok_long(&r);
    j.header.load_kind = tok_long(&r);
    long code = j.header.type_code == 60 ? 6 : j.header.type_code;
    if (code != g_ctx.program_type) {
        fclose(f);
        plat_fatal(mismatch, DESIGN_CAPTION);
    }
    j.header.type_code = code;

    job_read_loads(&r);

    tok_word(&r, word, sizeof word);
    j.ground.soil_class = tok_long(&r);
    j.ground.bearing_fix_code = tok_long(&r);
    j.ground.fak = tok_double(&r);
    j.ground.layer_count = tok_double(&r);
    long layers = job_count(j.ground.layer_count, "土层数");
    job_read_array(&r, j.ground.layer_thickness, layers);
    job_read_array(&r, j.ground.layer_unit_weight, layers);
    d.ground.bearing_method = tok_long(&r);
    j.ground.groundwater_flag = tok_long(&r);
    j.ground.weak_layer_flag = tok_long(&r);
    d.ground.cohesion = tok_double(&r);
    d.ground.friction_angle = tok_double(&r);
    d.ground.soil_m = tok_double(&r);
    d.ground.cone_depth = tok_double(&r);
    d.ground.saturation = tok_double(&r);
    j.ground.buoyant_weight = tok_double(&r);
    j.ground.water_high = tok_double(&r);
    j.ground.water_low = tok_double(&r);
    j.ground.weak_depth = tok_double(&r);
    j.ground.weak_fa = tok_double(&r);
    j.ground.spread_angle = tok_double(&r);

    tok_word(&r, word, sizeof word);
    j.materials.gamma_f_code = tok_long(&r);
    j.materials.concrete_grade = tok_long(&r);
    d.column_shape = tok_long(&r);
    j.materials.column_steel_kind = tok_long(&r);
    j.materials.column_bar_dia = tok_double(&r);
    j.materials.foundation_count = tok_double(&r);
    j.materials.cover = tok_double(&r);
    j.materials.opening_front = tok_double(&r);
    j.materials.opening_side = tok_double(&r);

    tok_word(&r, word, sizeof word);
    DugSizes& s = d.sizes;
    s.column_dia = tok_double(&r);
    s.column_height = tok_double(&r);
    s.exposure = tok_double(&r);
    s.cylinder_dia = tok_double(&r);
    s.cylinder_height = tok_double(&r);
    s.frustum_height = tok_double(&r);
    s.base_dia = tok_double(&r);
    s.plate_height = tok_double(&r);

    if (code == 4 || code == 5) {
        tok_word(&r, word, sizeof word);
        j.bolt.bolt_grade = tok_long(&r);
        j.bolt.bolt_count = tok_double(&r);
        j.bolt.bolt_dia = tok_double(&r);
    }

    if (code == 6) {
        // Inserted angle of the inclined column, as in the slab layout.
        JobAngle& a = j.angle;
        tok_word(&r, word, sizeof word);
        a.angle_grade = tok_long(&r);
        a.anchor_grade = tok_long(&r);
        a.spare = tok_double(&r);
        a.anchor_dia = tok_double(&r);
        a.leg_width = tok_double(&r);
        a.thickness = tok_double(&r);
        a.gauge = tok_double(&r);
        a.area = tok_double(&r);
        a.link_bolt_dia = tok_double(&r);
        a.link_bolts_per_row = tok_double(&r);
        a.link_bolt_rows = tok_double(&r);
        a.extension = tok_double(&r);
        a.front_slope = tok_double(&r);
        a.side_slope = tok_double(&r);
        a.slope_h = tok_double(&r);
        a.x1 = tok_double(&r);
        a.x2 = tok_double(&r);
        a.y1 = tok_double(&r);
        a.y2 = tok_double(&r);
        // Slopes not given are derived from the leg widths at two levels.
        if (a.front_slope < 0.001 || a.side_slope < 0.001) {
            if (a.slope_h == 0.0) {
                fclose(f);
                g_msg = fmt_string(
                    "设计计算数据文件%s中主材坡度为0且坡度计算高度为0，无法计算坡度!",
                    g_ctx.job_name);
                plat_fatal(g_msg.c_str(), DESIGN_CAPTION);
            }
            a.front_slope = (a.x1 - a.x2) * 0.5 / a.slope_h;
            a.side_slope = (a.y1 - a.y2) * 0.5 / a.slope_h;
        }
        for (int i = 1; i <= 3; ++i) a.leg_extra[i] = tok_double(&r);
    }

    job_read_draw_table(&r, false);
    tok_word(&r, word, sizeof word);
    fclose(f);
    job_check_ranges_dug(code);

    job_loads_absolute();

    j.materials.opening_front /= 1000.0;
    j.materials.opening_side /= 1000.0;
    s.column_dia /= 1000.0;
    s.column_height /= 1000.0;
    s.exposure /= 1000.0;
    s.cylinder_dia /= 1000.0;
    s.cylinder_height /= 1000.0;
    s.base_dia /= 1000.0;
    s.plate_height /= 1000.0;
    s.frustum_height /= 1000.0;
    d.ground.cone_depth /= 1000.0;
    if (code == 4) {
        s.cylinder_dia = s.column_dia;
        s.cylinder_height = s.column_height;
    }
    // The template's sections and checks know the column by these fields.
    j.sizes.column_width = s.column_dia;
    j.sizes.column_height = s.column_height;
    j.sizes.exposure = s.exposure;
}

void report_write_input_dug() {
    FILE* f = g_ctx.out_file;
    if (!f) return;
    const DesignJob& j = g_job;
    const DugJob& d = g_dug;
    const long type = j.header.type_code;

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
    if (type == 6) {
        const TransformedLoads& t = g_tloads;
        fmt_fprintf(f, "   斜插基础作用力坐标变换值:\n");
        fmt_fprintf(f, "   Na'= %8.2lf kN", t.na_t);
        fmt_fprintf(f, "   Nx'= %7.2lf kN", t.nx_t);
        fmt_fprintf(f, "   Ny'= %7.2lf kN\n", t.ny_t);
        fmt_fprintf(f, "   Te'= %8.2lf kN", t.te_t);
        fmt_fprintf(f, "   Tx'= %7.2lf kN", t.tx_t);
        fmt_fprintf(f, "   Ty'= %7.2lf kN\n", t.ty_t);
    }

    fmt_fprintf(f, "\n");
    fmt_fprintf(f, "2、地质参数:\n");
    fmt_fprintf(f, "   土的类别：%ld", j.ground.soil_class);
    fmt_fprintf(f, "\n");
    fmt_fprintf(f, "   承载力修正系数：%ld", j.ground.bearing_fix_code);
    fmt_fprintf(f, "（宽度修正：%4.2lf", g_tables.bearing_fix.eta_b);
    fmt_fprintf(f, " 深度修正：%4.2lf ）\n", g_tables.bearing_fix.eta_d);
    fmt_fprintf(f, "   地基基本承载力: %.lf kPa", j.ground.fak);
    fmt_fprintf(f, "  土的内摩阻角: φ= %.lf°\n", d.ground.friction_angle);
    fmt_fprintf(f, "   土壤凝聚力：c = %.lf kPa", d.ground.cohesion);
    if (type == 4) fmt_fprintf(f, "  地基系数: m = %.lf kN/m^4\n", d.ground.soil_m);
    else fmt_fprintf(f, "\n");
    const bool water = j.ground.groundwater_flag == 1;
    const TableUnitWeights& uw = g_tables.unit_weights;
    fmt_fprintf(f, "   地基土的实际饱和度：Sr = %4.2lf\n", d.ground.saturation);
    fmt_fprintf(f, "   混凝土      重度：%.lf kN/m^3", uw.concrete);
    if (water) fmt_fprintf(f, "   浮重度：%.lf kN/m^3", uw.concrete_buoyant);
    fmt_fprintf(f, "\n");
    fmt_fprintf(f, "   钢筋混凝土  重度：%.lf kN/m^3", uw.reinforced);
    if (water) fmt_fprintf(f, "   浮重度：%.lf kN/m^3", uw.reinforced_buoyant);
    fmt_fprintf(f, "\n");
    fmt_fprintf(f, "   土层数量：%.lf", j.ground.layer_count);
    const long layers = design_count(j.ground.layer_count);
    for (long i = 1; i <= layers && i <= DESIGN_MAX_ITEMS; ++i) {
        fmt_fprintf(f, " （土层厚度：%.lf m", j.ground.layer_thickness[i]);
        fmt_fprintf(f, "  土壤重度：%5.2lf kN/m^3）\n", j.ground.layer_unit_weight[i]);
    }
    fmt_fprintf(f, "\n");

    fmt_fprintf(f, "3、地下水及软弱下卧层:\n");
    if (water) {
        fmt_fprintf(f, "   高水位:%3.1lf m", j.ground.water_high);
        fmt_fprintf(f, "   低水位:%3.1lf m", j.ground.water_low);
        fmt_fprintf(f, "   浮容重:%5.1lf kN/m^3\n", j.ground.buoyant_weight);
    } else {
        fmt_fprintf(f, "   无地下水;\n");
    }
    report_write_weak_layer();
    fmt_fprintf(f, "\n");

    fmt_fprintf(f, "4、其它:\n");
    if (j.header.calc_mode == 0) fmt_fprintf(f, "   计算类型: 优化计算\n");
    else fmt_fprintf(f, "   计算类型: 校验计算\n");
    fmt_fprintf(f, "   基础附加分项系数γf：%6.2lf", g_tables.gamma_f.gamma_f);
}

void report_write_sizes_dug() {
    FILE* f = g_ctx.out_file;
    if (!f) return;
    const DugSizes& s = g_dug.sizes;
    fmt_fprintf(f, "\n");
    fmt_fprintf(f, "\n--------------------     基础尺寸     --------------------\n\n");
    fmt_fprintf(f, "   基础埋深: %6.lf mm", g_dug_geom.burial_depth * 1000);
    fmt_fprintf(f, "       主柱露头: %6.lf mm\n", s.exposure * 1000);
    fmt_fprintf(f, "   主柱直径: %6.lf mm", s.column_dia * 1000);
    fmt_fprintf(f, "       主柱高度: %6.lf mm\n", s.column_height * 1000);
    if (g_job.header.type_code != 4) {
        fmt_fprintf(f, "   圆柱直径: %6.lf mm", s.cylinder_dia * 1000);
        fmt_fprintf(f, "       圆柱高度: %6.lf mm\n", s.cylinder_height * 1000);
    }
    fmt_fprintf(f, "                             圆台高度: %6.lf mm\n", s.frustum_height * 1000);
    fmt_fprintf(f, "   底板直径: %6.lf mm", s.base_dia * 1000);
    fmt_fprintf(f, "       底板高度: %6.lf mm\n", s.plate_height * 1000);
    fmt_fprintf(f, "   正面根开: %6.lf mm", g_job.materials.opening_front * 1000);
    fmt_fprintf(f, "       侧面根开: %6.lf mm\n", g_job.materials.opening_side * 1000);
}

double cad_view_scale_dug(char kind) {
    const double t = std::round(num(g_dug_geom.total_height * 1000));
    const double c = std::round(num(g_dug.sizes.column_dia * 1000));
    if (g_job.header.type_code == 6) {
        // The leaning column gets finer bands.
        if (kind == 'P')
            return t <= 2000 ? 20 : t <= 2500 ? 25 : t <= 3000 ? 30 : t <= 3500 ? 35 : 40;
        return c <= 700 ? 10 : c <= 1000 ? 15 : 20;
    }
    if (kind == 'P') return t <= 2000 ? 20 : 25;
    return c <= 700 ? 10 : 15;
}

void cad_write_dug() {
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
    const DesignJob& j = g_job;
    const DugSizes& s = g_dug.sizes;
    const long type = j.header.type_code;

    fmt_fprintf(f, "%s\n", "TYPE");
    fmt_fprintf(f, " %ld %ld\n", type, j.header.load_kind);
    fmt_fprintf(f, "%s\n", "DESI");
    fmt_fprintf(f, " %ld %ld %ld\n", j.materials.column_steel_kind, j.materials.concrete_grade,
                g_dug.column_shape);
    fmt_fprintf(f, " %.lf\n", num(j.materials.column_bar_dia));
    fmt_fprintf(f, " %.lf\n", num(g_strength.column.bars_per_side));
    fmt_fprintf(f, " %.lf %.lf %.lf\n", num(j.materials.foundation_count), num(j.materials.cover),
                70.0);
    fmt_fprintf(f, " %.lf %.lf\n", cad_view_scale_dug('P'), cad_view_scale_dug('A'));
    fmt_fprintf(f, " %.lf\n", num(g_dug_geom.outer_extent * 1000));
    fmt_fprintf(f, "%s\n", "SIZE");
    fmt_fprintf(f, " %.lf %.lf %.lf\n", num(s.column_dia * 1000), num(s.column_height * 1000),
                num(s.exposure * 1000));
    if (type == 4) fmt_fprintf(f, " %.lf %.lf\n", 0.0, 0.0);
    else fmt_fprintf(f, " %.lf %.lf\n", num(s.cylinder_dia * 1000), num(s.cylinder_height * 1000));
    fmt_fprintf(f, " %.lf\n", num(s.frustum_height * 1000));
    fmt_fprintf(f, " %.lf %.lf\n", num(s.base_dia * 1000), num(s.plate_height * 1000));
    if (type == 4 || type == 5) {
        fmt_fprintf(f, "%s\n", "BOLT");
        fmt_fprintf(f, " %ld %ld\n", j.bolt.bolt_grade, 1L);
        const double dia = j.bolt.bolt_dia != 0.0 ? j.bolt.bolt_dia : g_bolt_choice.dia;
        fmt_fprintf(f, " %.lf %.lf %.lf\n", num(j.bolt.bolt_count), num(dia),
                    num(g_bolt_choice.spacing));
    }
    if (type == 6) {
        // Inserted angle: the layout of the slab inclined column's section.
        const JobAngle& a = j.angle;
        fmt_fprintf(f, "%s\n", "XCJG");
        fmt_fprintf(f, " %.4lf %.4lf\n", num(a.front_slope), num(a.side_slope));
        fmt_fprintf(f, " %ld %.lf %.lf %.lf %.lf %.lf\n", a.angle_grade, num(a.leg_width),
                    num(a.thickness), num(a.gauge), num(a.area), num(a.extension));
        fmt_fprintf(f, " %ld %.lf %.lf %.lf\n", a.anchor_grade, num(g_angle_steel.anchor_dia),
                    num(g_angle_steel.anchor_count), num(g_angle_steel.anchor_rows));
        fmt_fprintf(f, " %.lf %.lf %.lf\n", num(a.link_bolt_dia), num(a.link_bolts_per_row),
                    num(a.link_bolt_rows));
        fmt_fprintf(f, " %.lf %.lf %.lf\n", num(a.leg_extra[1]), num(a.leg_extra[2]),
                    num(a.leg_extra[3]));
    }
    fmt_fprintf(f, "%s\n", "DRAW");
    fmt_fprintf(f, " %.lf %.lf\n", num(j.draw.draw_param), num(j.draw.row_count));
    long rows = design_count(j.draw.row_count);
    if (rows > DESIGN_MAX_ITEMS) rows = DESIGN_MAX_ITEMS;  // the reader rejects more
    row(f, " %6.2lf", j.draw.tower_height, rows);
    row(f, " %.lf", j.draw.opening_a, rows);
    row(f, " %.lf", j.draw.opening_b, rows);
    fmt_fprintf(f, "%s\n", "END");
    if (!outfile_commit(&out)) {
        g_msg = fmt_string("写绘图数据文件(%s)出错!", g_cad_name);
        plat_fatal(g_msg.c_str(), DESIGN_CAPTION);
    }
}

void design_run_dug() {
    g_ctx.program_type = 5;
    job_read_dug();
    // A mode other than 0 or 1 would let a failing check pass as if it
    // were an optimisation candidate.
    const bool optimise = g_job.header.calc_mode == 0;
    if (!optimise && g_job.header.calc_mode != 1) {
        g_msg = fmt_string("设计计算数据文件%s中计算类型%ld有误(应为0或1)!", g_ctx.job_name,
                           g_job.header.calc_mode);
        plat_fatal(g_msg.c_str(), DESIGN_CAPTION);
    }
    table_load_all_dug();
    // The search's files are read before the report is opened, so that a
    // missing one ends the run before any output is touched.
    if (optimise) {
        opti_read_ranges_dug();
        opti_read_prices_dug();
    }
    design_derive_geometry_dug();
    report_open();
    report_write_input_dug();
    report_write_sizes_dug();
    // The size section shows the job's own sizes; the checks, the drawing
    // data and the result file describe the cheapest candidate.
    if (optimise) opti_run_dug();
    g_ctx.report_on = 1;
    check_require_final_pass(check_all_dug());
    report_write_concrete();
    report_write_tail();
    report_close();
    cad_write_dug();
    if (optimise) opti_write_result_dug();
}
