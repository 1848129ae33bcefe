// Drawing data file writer (slab family).
#include "design/cad.h"

#include <cmath>
#include <cstring>
#include <string>

#include "design/check_strength.h"
#include "design/checks.h"
#include "design/design.h"
#include "design/geometry.h"
#include "design/inclined.h"
#include "design/tables.h"
#include "platform/fmt.h"
#include "platform/outfile.h"
#include "platform/plat.h"
#include "platform/tokens.h"

namespace {

char g_cad_name[DESIGN_NAME_SIZE];
std::string g_msg;

// Every number goes through here: a value that is not finite is never
// written to the drawing data file.
double num(double v) {
    if (!std::isfinite(v)) {
        g_msg = fmt_string("绘图数据文件(%s)中有无效数值，计算有误!", g_cad_name);
        plat_fatal(g_msg.c_str(), DESIGN_CAPTION);
    }
    return v;
}

void keyword(FILE* f, const char* word) { fmt_fprintf(f, "%s\n", word); }

// A row of values, each written as fmt, then the line end.
void row(FILE* f, const char* fmt, const double* v, long n) {
    for (long i = 1; i <= n; ++i) fmt_fprintf(f, fmt, num(v[i]));
    fmt_fprintf(f, "\n");
}

}  // namespace

long cad_type_code() {
    const long code = g_job.header.type_code;
    if (code == 21) return 2;
    if (g_ctx.sunk) return 3;
    if (g_ctx.bolted) return 32;
    if (g_ctx.variant) return 30;
    return code;
}

double cad_view_scale(char kind) {
    if (kind == 'P') return std::round(num(g_geom.total_height * 1000)) <= 2000 ? 20 : 25;
    return std::round(num(g_job.sizes.column_width * 1000)) <= 700 ? 10 : 15;
}

void cad_write() {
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
    const long mapped = j.header.type_code;

    keyword(f, "TYPE");
    fmt_fprintf(f, " %ld %ld\n", cad_type_code(), j.header.load_kind);

    keyword(f, "DESI");
    fmt_fprintf(f, " %ld %ld %ld %ld\n", j.materials.column_steel_kind,
                j.materials.step_steel_kind, j.materials.plate_steel_kind,
                j.materials.concrete_grade);
    fmt_fprintf(f, " %.lf %.lf %.lf %.lf\n", num(j.materials.column_bar_dia),
                num(j.materials.step_bar_dia), num(g_strength.upper_layer.dia),
                num(g_strength.lower_layer.dia));
    fmt_fprintf(f, " %.lf %.lf %.lf %.lf\n", num(g_strength.column.bars_per_side),
                num(g_strength.step_layer.count), num(g_strength.upper_layer.count),
                num(g_strength.lower_layer.count));
    const double bottom_cover = mapped == 1 ? 70.0 : g_tables.bottom_cover.cover;
    fmt_fprintf(f, " %.lf %.lf %.lf\n", num(j.materials.foundation_count),
                num(j.materials.cover), num(bottom_cover));
    const double elevation_scale = cad_view_scale('P');
    const double section_scale = cad_view_scale('A');
    fmt_fprintf(f, " %.lf %.lf\n", elevation_scale, section_scale);

    keyword(f, "SIZE");
    fmt_fprintf(f, " %.lf %.lf %.lf %.lf\n", num(j.sizes.column_width * 1000),
                num(j.sizes.column_height * 1000), num(j.sizes.exposure * 1000),
                num(j.sizes.step_count));
    long steps = design_count(j.sizes.step_count);
    if (steps > DESIGN_MAX_ITEMS) steps = DESIGN_MAX_ITEMS;  // the reader rejects more
    double mm[DESIGN_MAX_ITEMS + 1];
    for (long i = 1; i <= steps; ++i) mm[i] = j.sizes.step_width[i] * 1000;
    row(f, " %.lf ", mm, steps);
    for (long i = 1; i <= steps; ++i) mm[i] = j.sizes.step_height[i] * 1000;
    row(f, " %.lf ", mm, steps);

    if (mapped == 1 || mapped == 2 || mapped == 21 || g_ctx.bolted) {
        keyword(f, "BOLT");
        fmt_fprintf(f, " %ld %ld\n", j.bolt.bolt_grade, 1L);
        const double dia = j.bolt.bolt_dia != 0.0 ? j.bolt.bolt_dia : g_bolt_choice.dia;
        fmt_fprintf(f, " %.lf %.lf %.lf\n", num(j.bolt.bolt_count), num(dia),
                    num(g_bolt_choice.spacing));
        if (g_ctx.bolted)
            fmt_fprintf(f, " %.4lf %.4lf\n", num(j.angle.front_slope), num(j.angle.side_slope));
    } else {
        const JobAngle& a = j.angle;
        keyword(f, "XCJG");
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

    keyword(f, "DRAW");
    fmt_fprintf(f, " %.lf %.lf\n", num(j.draw.draw_param), num(j.draw.row_count));
    if (tok_trunc(j.draw.row_count) != 0) {
        long rows = design_count(j.draw.row_count);
        if (rows > DESIGN_MAX_ITEMS) rows = DESIGN_MAX_ITEMS;  // the reader rejects more
        row(f, " %6.2lf", j.draw.tower_height, rows);
        row(f, " %.lf", j.draw.opening_a, rows);
        row(f, " %.lf", j.draw.opening_b, rows);
    }
    keyword(f, "END");

    g_ctx.out_file = nullptr;
    if (!outfile_commit(&out)) {
        g_msg = fmt_string("写绘图数据文件(%s)出错!", g_cad_name);
        plat_fatal(g_msg.c_str(), DESIGN_CAPTION);
    }
}
