// Calculation report: header, input data, sizes and the closing line.
#include "design/slab/report.h"

#include <cstring>
#include <ctime>
#include <string>

#include "design/common/design.h"
#include "design/slab/geometry.h"
#include "design/common/inclined.h"
#include "design/common/tables.h"
#include "platform/fmt.h"
#include "platform/plat.h"
#include "platform/tokens.h"

namespace {

// Name of the open report, kept for the messages about it
// (DesignContext.out_path is reused for every other file name).
char g_report_name[DESIGN_NAME_SIZE];
std::string g_msg;

}  // namespace

const char* report_title(long type_code, int sunk, int bolted) {
    switch (type_code) {
    case 1: return "\n                   台阶直柱基础设计计算书\n";
    case 2: return "\n                   板式直柱基础设计计算书\n";
    case 3:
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

void report_open() {
    design_build_job_path(".res");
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
    if (std::strftime(when, sizeof when, "%Y-%m-%d  %H:%M", &now) == 0) when[0] = 0;
    fmt_fprintf(f, "日期时间：%s", when);
    fmt_fprintf(f, "\t\t版本：%s", REPORT_VERSION);
    fmt_fprintf(f, "\n");
}

void report_write_weak_layer() {
    FILE* f = g_ctx.out_file;
    if (!f) return;
    const JobGround& g = g_job.ground;
    if (g.weak_layer_flag == 1) {
        fmt_fprintf(f, "   下卧层深:%5.2lf m", g.weak_depth);
        fmt_fprintf(f, "   扩散角:%4.1lf°", g.spread_angle);
        fmt_fprintf(f, "   下卧层承载力:%.lf kPa\n", g.weak_fa);
    } else {
        fmt_fprintf(f, "   无软弱下卧层;\n");
    }
}

void report_write_input() {
    FILE* f = g_ctx.out_file;
    if (!f) return;
    const DesignJob& j = g_job;
    const long type = j.header.type_code;

    if (j.header.load_kind == 1) fmt_fprintf(f, "\n             －－－－－（拉基础）－－－－－\n");
    else if (j.header.load_kind == 2) fmt_fprintf(f, "\n             －－－－－（压基础）－－－－－\n");
    fmt_fprintf(f, "\n--------------------     原始数据     --------------------\n\n");

    // 1. Loads.
    fmt_fprintf(f, "1、基础作用力:\n");
    fmt_fprintf(f, "   Na = %8.2lf kN", j.loads.na);
    fmt_fprintf(f, "   Nx = %7.2lf kN", j.loads.nx);
    fmt_fprintf(f, "   Ny = %7.2lf kN\n", j.loads.ny);
    fmt_fprintf(f, "   Te = %8.2lf kN", j.loads.te);
    fmt_fprintf(f, "   Tx = %7.2lf kN", j.loads.tx);
    fmt_fprintf(f, "   Ty = %7.2lf kN\n", j.loads.ty);
    if (type == 3) {
        fmt_fprintf(f, "   斜插基础作用力坐标变换值:\n");
        fmt_fprintf(f, "   Na'= %8.2lf kN", g_tloads.na_t);
        fmt_fprintf(f, "   Nx'= %7.2lf kN", g_tloads.nx_t);
        fmt_fprintf(f, "   Ny'= %7.2lf kN\n", g_tloads.ny_t);
        fmt_fprintf(f, "   Te'= %8.2lf kN", g_tloads.te_t);
        fmt_fprintf(f, "   Tx'= %7.2lf kN", g_tloads.tx_t);
        fmt_fprintf(f, "   Ty'= %7.2lf kN\n", g_tloads.ty_t);
        fmt_fprintf(f, "\n");
        fmt_fprintf(f, "   正面坡度 = %.4lf  侧面坡度 = %.4lf\n", j.angle.front_slope,
                    j.angle.side_slope);
        if (!g_ctx.bolted) {
            const char* grade = design_angle_grade_name(j.angle.angle_grade);
            if (grade) fmt_fprintf(f, "   插入角钢钢种：%s", grade);
            fmt_fprintf(f, "   角钢规格：L%.lfx%.lf\n", j.angle.leg_width, j.angle.thickness);
            fmt_fprintf(f, "   钉距：%.lf mm   截面积：%.lf mm^2\n", j.angle.gauge, j.angle.area);
            fmt_fprintf(f, "   插入角钢与塔腿连接螺栓：%.lf排%.lfM%.lf\n", j.angle.link_bolt_rows,
                        j.angle.link_bolts_per_row, j.angle.link_bolt_dia);
            fmt_fprintf(f, "   插入角钢伸出基础顶面长度：%.lf mm\n", j.angle.extension);
        }
    }

    // 2. Soil.
    fmt_fprintf(f, "\n");
    fmt_fprintf(f, "2、地质参数:\n");
    fmt_fprintf(f, "   土的类别：%.ld", j.ground.soil_class);
    fmt_fprintf(f, "（计算重度：%.lf kN/m^3", g_tables.soil_uplift.unit_weight);
    fmt_fprintf(f, "  计算上拔角：%.lf°）\n", g_tables.soil_uplift.angle);
    fmt_fprintf(f, "   承载力修正系数：%ld", j.ground.bearing_fix_code);
    fmt_fprintf(f, "（宽度修正：%4.2lf", g_tables.bearing_fix.eta_b);
    fmt_fprintf(f, " 深度修正：%4.2lf ）\n", g_tables.bearing_fix.eta_d);
    fmt_fprintf(f, "   地基基本承载力: %.lf kPa\n", j.ground.fak);
    fmt_fprintf(f, "   土层数量：%.lf", j.ground.layer_count);
    const long layers = design_count(j.ground.layer_count);
    for (long i = 1; i <= layers && i <= DESIGN_MAX_ITEMS; ++i) {
        fmt_fprintf(f, " （土层厚度：%5.2lf m", j.ground.layer_thickness[i]);
        fmt_fprintf(f, "  土壤重度：%5.2lf kN/m^3）\n", j.ground.layer_unit_weight[i]);
    }

    // Hillside of a sunk foundation.  Texts are defined only for the
    // values listed; any other value prints nothing in their place.
    if (type == 21 || g_ctx.sunk) {
        const JobSlope& s = j.slope;
        fmt_fprintf(f, "   下沉斜坡基础参数：\n");
        fmt_fprintf(f, "     基础塔腿位置：");
        if (s.slope_angle > 5) {
            static const char kLegs[] = "ABCD";
            for (int p = 1; p <= 4; ++p)
                if (s.leg_position == p) fmt_fprintf(f, "%c", kLegs[p - 1]);
        }
        const long line_angle = tok_trunc(s.slope_line_angle);
        const char* line_text = line_angle == 0    ? "山坡方向与线路方向夹角为: 0 度"
                                : line_angle == 90 ? "山坡方向与线路方向夹角为: 90 度"
                                                   : "";
        fmt_fprintf(f, "    %s\n", line_text);
        const char* dir_text = s.column_direction == 0.0    ? "直柱式基础"
                               : s.column_direction == -1.0 ? "斜柱倾斜方向与山坡反向"
                               : s.column_direction == 1.0  ? "斜柱倾斜方向与山坡同向"
                                                            : "";
        fmt_fprintf(f, "     主柱倾角方向：");
        fmt_fprintf(f, "  %s\n", dir_text);
        fmt_fprintf(f, "     基础所在山坡的计算倾角：%3.1lf°", s.slope_angle);
        fmt_fprintf(f, "  边缘保证距离：%.lf mm\n", s.edge_distance * 1000);
    }

    // 3. Groundwater and weak underlying layer.
    fmt_fprintf(f, "\n");
    fmt_fprintf(f, "3、地下水及软弱下卧层:\n");
    if (j.ground.groundwater_flag == 1) {
        fmt_fprintf(f, "   高水位:%3.1lf m", j.ground.water_high);
        fmt_fprintf(f, "   低水位:%3.1lf m\n", j.ground.water_low);
        fmt_fprintf(f, "   土壤浮重度：%5.1lf kN/m^3", j.ground.buoyant_weight);
        if (type == 1)
            fmt_fprintf(f, "   混凝土浮重度：%5.1lf kN/m^3\n", g_tables.unit_weights.concrete_buoyant);
        else
            fmt_fprintf(f, "   钢筋混凝土浮重度：%5.1lf kN/m^3\n",
                        g_tables.unit_weights.reinforced_buoyant);
    } else {
        fmt_fprintf(f, "   无地下水;\n");
    }
    report_write_weak_layer();

    // 4. Other settings.
    fmt_fprintf(f, "\n");
    fmt_fprintf(f, "4、其它:\n");
    if (j.header.calc_mode == 0) fmt_fprintf(f, "   计算类型: 优化计算");
    else fmt_fprintf(f, "   计算类型: 校验计算");
    if (type == 1)
        fmt_fprintf(f, "   混凝土重度：%5.1lf kN/m^3\n", g_tables.unit_weights.concrete);
    else
        fmt_fprintf(f, "   钢筋混凝土重度：%5.1lf kN/m^3\n", g_tables.unit_weights.reinforced);
    fmt_fprintf(f, "   基础附加分项系数：%ld", j.materials.gamma_f_code);
    fmt_fprintf(f, "（γf = %4.1lf）\n", g_tables.gamma_f.gamma_f);
    if (g_ctx.gravity) fmt_fprintf(f, "   本基础为：重力式基础");
}

void report_write_sizes() {
    FILE* f = g_ctx.out_file;
    if (!f) return;
    const JobSizes& s = g_job.sizes;
    fmt_fprintf(f, "\n");
    fmt_fprintf(f, "\n--------------------     基础尺寸     --------------------\n\n");
    fmt_fprintf(f, "   基础埋深: %6.lf mm", g_geom.burial_depth * 1000);
    fmt_fprintf(f, "       底板宽度: %6.lf mm\n", g_geom.base_width * 1000);
    fmt_fprintf(f, "   主柱宽度: %6.lf mm", s.column_width * 1000);
    fmt_fprintf(f, "       主柱高度: %6.lf mm\n", s.column_height * 1000);
    fmt_fprintf(f, "   露    头: %6.lf mm", s.exposure * 1000);
    fmt_fprintf(f, "       台 阶 数: %6.lf\n", s.step_count);
    const long steps = design_count(s.step_count);
    for (long i = 1; i <= steps && i <= DESIGN_MAX_ITEMS; ++i) {
        fmt_fprintf(f, "   台阶[%d]宽: %5.lf mm", (int)i, s.step_width[i] * 1000);
        fmt_fprintf(f, "       台阶[%d]高: %5.lf mm\n", (int)i, s.step_height[i] * 1000);
    }
    fmt_fprintf(f, "   正面根开: %6.lf mm", g_job.materials.opening_front * 1000);
    fmt_fprintf(f, "       侧面根开: %6.lf mm\n", g_job.materials.opening_side * 1000);
}

void report_close() {
    FILE* f = g_ctx.out_file;
    if (!f) return;
    fmt_fprintf(f, "\n-------------------------  结束  -------------------------\n");
    g_ctx.out_file = nullptr;
    if (plat_fclose_written(f) != 0) {
        g_msg = fmt_string("写计算书文件(%s)出错!", g_report_name);
        plat_fatal(g_msg.c_str(), DESIGN_CAPTION);
    }
}
