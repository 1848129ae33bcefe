// Rock foundations: the input, size and concrete sections of the report.
#include "design/common/design.h"
#include "design/common/report_kit.h"
#include "design/common/tables.h"
#include "design/rock/rock.h"
#include "platform/fmt.h"

// Prints the rock sections of the report from the job and from the results in g_rock, and writes
// nothing when no output file is open. Lengths held in metres are multiplied by 1000 for printing.
// The type code shapes the output: type 72 gets no size section, and its concrete section
// describes the drilled holes and the rock class instead of body and protective-layer volumes. The
// volumes of types 7 and 71 come from g_rock, so a check pass has to run before they are printed.
void report_write_input_rock() {
    FILE* f = g_ctx.out_file;
    if (!f) return;
    const RockGround& g = g_rock_job.ground;
    report_write_input_opening(f);

    fmt_fprintf(f, "\n");
    fmt_fprintf(f, "2、地质参数:\n");
    fmt_fprintf(f, "   钢筋与砂浆或细石砼间的粘结强度 = %.lf kPa\n", g.bond_bar_grout);
    fmt_fprintf(f, "   砂浆或细石砼与岩石间的粘结强度 = %.lf kPa\n", g.bond_grout_rock);
    fmt_fprintf(f, "   岩石等代极限剪切强度 =  %.lf kPa\n", g.rock_shear);

    fmt_fprintf(f, "\n");
    fmt_fprintf(f, "3、其它:\n");
    report_write_calc_mode(f, true);
    report_write_gamma_f(f);
}

void report_write_sizes_rock() {
    FILE* f = g_ctx.out_file;
    // Leaves before the heading, so type 72 does not get an empty section.
    if (!f || g_job.header.type_code == 72) return;
    const RockSizes& s = g_rock_job.sizes;
    const double e = g_job.sizes.exposure;
    report_write_sizes_heading(f);
    // Height is the sum of both parts: 2.5 m of burial and 0.2 m of exposure print as 2700 mm. A
    // negative exposure reduces it.
    fmt_fprintf(f, "   基础高度: %6.lf mm", (s.burial_depth + e) * 1000);
    fmt_fprintf(f, "       基础埋深: %6.lf mm\n", s.burial_depth * 1000);
    fmt_fprintf(f, "   基顶直径: %6.lf mm", s.top_dia * 1000);
    fmt_fprintf(f, "       基底直径: %6.lf mm\n", s.base_dia * 1000);
    fmt_fprintf(f, "   主柱露头: %6.lf mm", e * 1000);
    fmt_fprintf(f, "       防护层厚: %6.lf mm\n", g_rock_job.materials.protect_layer * 1000);
    report_write_openings(f);
}

void report_write_concrete_rock() {
    FILE* f = g_ctx.out_file;
    if (!f) return;
    const double count = g_job.materials.foundation_count;
    fmt_fprintf(f, "\n---------------------  混凝土及防护层  ---------------------\n\n");
    if (g_job.header.type_code != 72) {
        const double vc = g_rock.concrete_volume, vp = g_rock.protect_volume;
        fmt_fprintf(f, "1、混凝土标号：    C%ld\n", g_job.materials.concrete_grade);
        // The product uses the unrounded volume, so it can differ from the printed factors: 1.2344
        // for 3 foundations shows 1.234 x 3 = 3.703.
        fmt_fprintf(f, "     基础混凝土：%8.3lf x %.lf = %8.3lf m^3\n", vc, count, vc * count);
        fmt_fprintf(f, "2、防护层体积：  %8.3lf x %.lf = %8.3lf m^3\n", vp, count, vp * count);
        return;
    }
    fmt_fprintf(f, "1、锚孔直径: %5.lf mm", g_rock.anchor_hole_dia * 1000);
    fmt_fprintf(f, " 锚孔深度: %5.lf mm", g_rock.anchor_hole_depth * 1000);
    // Bolt spacing is already in millimetres, unlike the hole sizes from g_rock above, so it takes
    // no factor.
    fmt_fprintf(f, " 地栓间距: %5.lf mm\n\n", g_rock_job.materials.bolt_spacing);
    const long rc = g_rock_job.materials.rock_class;
    // Any class other than 1, 2 or 3 prints as "无".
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
