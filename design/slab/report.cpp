// Calculation report of the slab family: the input data and the sizes.
#include "design/slab/report.h"

#include "design/common/report_kit.h"

#include "design/common/design.h"
#include "design/common/inclined.h"
#include "design/common/tables.h"
#include "design/slab/geometry.h"
#include "platform/fmt.h"

// Writes the input data and the foundation sizes as text into the report held by g_ctx.out_file.
// The run drivers call report_open first, then the input part, then the sizes, and only afterwards
// set report_on and run the checks that report. Both functions just read the global job, table and
// geometry state, and return without output when no file is open. The sizes must come after
// design_derive_geometry and any optimiser run, so that they show the geometry the checks will
// use.
void report_write_input() {
    FILE* f = g_ctx.out_file;
    if (!f) return;
    const DesignJob& j = g_job;
    const long type = j.header.type_code;

    // 1. Loads.
    report_write_input_opening(f);
    // The sections are chosen by the type code stored in the job, not by g_ctx.program_type, which
    // the run driver sets.
    if (type == 3) {
        report_write_column_loads(f);
        fmt_fprintf(f, "\n");
        fmt_fprintf(f, "   正面坡度 = %.4lf  侧面坡度 = %.4lf\n", j.angle.front_slope,
                    j.angle.side_slope);
        if (!g_ctx.bolted) {
            const char* grade = design_angle_grade_name(j.angle.angle_grade);
            // A null grade name drops only this text. It has no line end, so the angle size
            // continues on the same line.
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
    report_write_bearing_fix(f);
    fmt_fprintf(f, "   地基基本承载力: %.lf kPa\n", j.ground.fak);
    fmt_fprintf(f, "   土层数量：%.lf", j.ground.layer_count);
    // The line above prints the count as stored, while the loop uses the converted count and stops
    // at DESIGN_MAX_ITEMS to stay inside the arrays. Slots are numbered from 1.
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
        // At 5 degrees or less the leg letter is left out. Above that, position 3 prints C, and a
        // value other than 1 to 4 prints nothing.
        if (s.slope_angle > 5) {
            static const char kLegs[] = "ABCD";
            for (int p = 1; p <= 4; ++p)
                if (s.leg_position == p) fmt_fprintf(f, "%c", kLegs[p - 1]);
        }
        // The line angle is compared as an integer, whereas the column direction below must equal
        // 0, -1 or 1 exactly.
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
    // Water levels and buoyant weights appear only for a flag of exactly 1; any other value
    // reports no groundwater.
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
    report_write_calc_mode(f, false);
    if (type == 1)
        fmt_fprintf(f, "   混凝土重度：%5.1lf kN/m^3\n", g_tables.unit_weights.concrete);
    else
        fmt_fprintf(f, "   钢筋混凝土重度：%5.1lf kN/m^3\n", g_tables.unit_weights.reinforced);
    report_write_gamma_f(f);
    if (g_ctx.gravity) fmt_fprintf(f, "   本基础为：重力式基础");
}

void report_write_sizes() {
    FILE* f = g_ctx.out_file;
    if (!f) return;
    const JobSizes& s = g_job.sizes;
    report_write_sizes_heading(f);
    // Lengths are held in metres and printed as whole millimetres, so 2.4 becomes 2400.
    fmt_fprintf(f, "   基础埋深: %6.lf mm", g_geom.burial_depth * 1000);
    fmt_fprintf(f, "       底板宽度: %6.lf mm\n", g_geom.base_width * 1000);
    fmt_fprintf(f, "   主柱宽度: %6.lf mm", s.column_width * 1000);
    fmt_fprintf(f, "       主柱高度: %6.lf mm\n", s.column_height * 1000);
    fmt_fprintf(f, "   露    头: %6.lf mm", s.exposure * 1000);
    fmt_fprintf(f, "       台 阶 数: %6.lf\n", s.step_count);
    const long steps = design_count(s.step_count);
    // Step 1 is the top step. An optimised layout with column 0.6, base 2.4 and both projections
    // 0.3 must cover 0.6 above the lowest step, giving three steps of 300 mm width and height.
    for (long i = 1; i <= steps && i <= DESIGN_MAX_ITEMS; ++i) {
        fmt_fprintf(f, "   台阶[%d]宽: %5.lf mm", (int)i, s.step_width[i] * 1000);
        fmt_fprintf(f, "       台阶[%d]高: %5.lf mm\n", (int)i, s.step_height[i] * 1000);
    }
    report_write_openings(f);
}
