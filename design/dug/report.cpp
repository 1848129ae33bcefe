// Excavated foundations: the input and size sections of the calculation report.
#include "design/common/report_kit.h"
#include "design/common/tables.h"
#include "design/dug/dug.h"
#include "platform/fmt.h"

void report_write_input_dug() {
    FILE* f = g_ctx.out_file;
    if (!f) return;
    const DesignJob& j = g_job;
    const DugJob& d = g_dug;
    const long type = j.header.type_code;

    report_write_input_opening(f);
    if (type == 6) report_write_column_loads(f);

    fmt_fprintf(f, "\n");
    fmt_fprintf(f, "2、地质参数:\n");
    fmt_fprintf(f, "   土的类别：%ld", j.ground.soil_class);
    fmt_fprintf(f, "\n");
    report_write_bearing_fix(f);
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
    report_write_calc_mode(f, true);
    fmt_fprintf(f, "   基础附加分项系数γf：%6.2lf", g_tables.gamma_f.gamma_f);
}

void report_write_sizes_dug() {
    FILE* f = g_ctx.out_file;
    if (!f) return;
    const DugSizes& s = g_dug.sizes;
    report_write_sizes_heading(f);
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
    report_write_openings(f);
}
