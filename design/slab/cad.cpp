// Drawing data file writer (slab family).
#include "design/slab/cad.h"

#include <cmath>

#include "design/common/anchor_bolts.h"
#include "design/common/cad_kit.h"
#include "design/common/tables.h"
#include "design/slab/checks.h"
#include "design/slab/geometry.h"
#include "platform/fmt.h"

long cad_type_code() {
    const long code = g_job.header.type_code;
    if (code == 21) return 2;
    if (g_ctx.sunk) return 3;
    if (g_ctx.bolted) return 32;
    if (g_ctx.variant) return 30;
    return code;
}

bool cad_elevation_fits(double s, long type, long load_kind, double hc, double bw) {
    if (type == 32) return hc <= 97 * s && bw <= 106 * s;
    if (type == 3 || type == 30) return hc + 5 <= 77 * s && bw <= 106 * s;
    if (load_kind == 0) return hc + 200 <= 103 * s && bw <= (type == 1 ? 114 : 126) * s;
    return hc + 200 <= 95 * s && bw <= 126 * s;
}

double cad_view_scale(char kind) {
    if (kind == 'P') {
        static const double kSteps[] = {20, 25, 30, 40, 50};
        const double hc = std::round(cad_num(g_job.sizes.column_height * 1000));
        const double bw = std::round(cad_num(g_geom.base_width * 1000));
        const long type = cad_type_code();
        int i = std::round(cad_num(g_geom.total_height * 1000)) <= 2000 ? 0 : 1;
        while (i < 4 && !cad_elevation_fits(kSteps[i], type, g_job.header.load_kind, hc, bw)) ++i;
        return kSteps[i];
    }
    return std::round(cad_num(g_job.sizes.column_width * 1000)) <= 700 ? 10 : 15;
}

void cad_write() {
    FILE* f = cad_open();
    const DesignJob& j = g_job;
    const long mapped = j.header.type_code;

    cad_keyword(f, "TYPE");
    fmt_fprintf(f, " %ld %ld\n", cad_type_code(), j.header.load_kind);

    cad_keyword(f, "DESI");
    fmt_fprintf(f, " %ld %ld %ld %ld\n", j.materials.column_steel_kind,
                j.materials.step_steel_kind, j.materials.plate_steel_kind,
                j.materials.concrete_grade);
    fmt_fprintf(f, " %.lf %.lf %.lf %.lf\n", cad_num(j.materials.column_bar_dia),
                cad_num(j.materials.step_bar_dia), cad_num(g_strength.upper_layer.dia),
                cad_num(g_strength.lower_layer.dia));
    fmt_fprintf(f, " %.lf %.lf %.lf %.lf\n", cad_num(g_strength.column.bars_per_side),
                cad_num(g_strength.step_layer.count), cad_num(g_strength.upper_layer.count),
                cad_num(g_strength.lower_layer.count));
    const double bottom_cover = mapped == 1 ? 70.0 : g_tables.bottom_cover.cover;
    fmt_fprintf(f, " %.lf %.lf %.lf\n", cad_num(j.materials.foundation_count),
                cad_num(j.materials.cover), cad_num(bottom_cover));
    const double elevation_scale = cad_view_scale('P');
    const double section_scale = cad_view_scale('A');
    fmt_fprintf(f, " %.lf %.lf\n", elevation_scale, section_scale);

    cad_keyword(f, "SIZE");
    fmt_fprintf(f, " %.lf %.lf %.lf %.lf\n", cad_num(j.sizes.column_width * 1000),
                cad_num(j.sizes.column_height * 1000), cad_num(j.sizes.exposure * 1000),
                cad_num(j.sizes.step_count));
    long steps = design_count(j.sizes.step_count);
    if (steps > DESIGN_MAX_ITEMS) steps = DESIGN_MAX_ITEMS;  // the reader rejects more
    double mm[DESIGN_MAX_ITEMS + 1];
    for (long i = 1; i <= steps; ++i) mm[i] = j.sizes.step_width[i] * 1000;
    cad_row(f, " %.lf ", mm, steps);
    for (long i = 1; i <= steps; ++i) mm[i] = j.sizes.step_height[i] * 1000;
    cad_row(f, " %.lf ", mm, steps);

    if (mapped == 1 || mapped == 2 || mapped == 21 || g_ctx.bolted) {
        cad_write_bolts(f, 1L, j.bolt.bolt_dia != 0.0 ? j.bolt.bolt_dia : g_bolt_choice.dia);
        if (g_ctx.bolted)
            fmt_fprintf(f, " %.4lf %.4lf\n", cad_num(j.angle.front_slope), cad_num(j.angle.side_slope));
    } else {
        cad_write_angle(f);
    }

    cad_write_draw_table(f, true);
    cad_close(f);
}
