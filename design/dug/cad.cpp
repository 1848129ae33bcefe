// Excavated foundations: the drawing data file <job>.cad.
#include <cmath>

#include "design/common/anchor_bolts.h"
#include "design/common/cad_kit.h"
#include "design/common/results.h"
#include "design/dug/dug.h"
#include "platform/fmt.h"

// Picks the drawing scales and writes the drawing data of an excavated foundation as the sections
// TYPE, DESI and SIZE, followed by the bolts or the inserted angle and the draw table. The scale
// function turns the sizes into whole millimetres and returns a denominator, one rule for the
// elevation ('P') and another for the remaining views. The writer takes its values from the shared
// job, size and result globals, so the geometry, the outer extent and the bar choice must have
// been computed before it runs.
double cad_view_scale_dug(char kind) {
    const double t = std::round(cad_num(g_dug_geom.total_height * 1000));
    const double c = std::round(cad_num(g_dug.sizes.column_dia * 1000));
    if (g_job.header.type_code == 6) {
        // The leaning column gets finer bands.
        if (kind == 'P')
            return t <= 2000 ? 20 : t <= 2500 ? 25 : t <= 3000 ? 30 : t <= 3500 ? 35 : 40;
        return c <= 700 ? 10 : c <= 1000 ? 15 : 20;
    }
    if (kind == 'P') {
        static const double kSteps[] = {20, 25, 30, 40, 50};
        const DugSizes& z = g_dug.sizes;
        const double hc = std::round(cad_num(z.column_height * 1000));
        const bool full = g_job.header.type_code == 4;
        const double room = full ? 128 : 101;
        // The half-excavated elevation's title stands 57 below its body
        // (cylinder, frustum and plate) and must clear the top plan below
        // it, which reaches half the base diameter + 6 above its centre 160
        // lower: (body + base / 2)/s <= 96.
        const double below = std::round(
            cad_num((z.cylinder_height + z.frustum_height + z.plate_height + z.base_dia / 2) * 1000));
        auto fits = [&](double s) { return hc + 200 <= room * s && (full || below <= 96 * s); };
        // The last step is taken untested, so 50 results even when nothing fits. Column height
        // 2500 with total height 3000 starts at 25: 2700 exceeds 101 * 25 = 2525 but not 101 * 30
        // = 3030, so 30 is used if the base condition holds too.
        int i = t <= 2000 ? 0 : 1;
        while (i < 4 && !fits(kSteps[i])) ++i;
        return kSteps[i];
    }
    return c <= 700 ? 10 : 15;
}

void cad_write_dug() {
    FILE* f = cad_open();
    const DesignJob& j = g_job;
    const DugSizes& s = g_dug.sizes;
    const long type = j.header.type_code;

    fmt_fprintf(f, "%s\n", "TYPE");
    fmt_fprintf(f, " %ld %ld\n", type, j.header.load_kind);
    fmt_fprintf(f, "%s\n", "DESI");
    fmt_fprintf(f, " %ld %ld %ld\n", j.materials.column_steel_kind, j.materials.concrete_grade,
                g_dug.column_shape);
    fmt_fprintf(f, " %.lf\n", cad_num(j.materials.column_bar_dia));
    // For type 4 this is the bar count of the whole round column, stored here by its bar check.
    fmt_fprintf(f, " %.lf\n", cad_num(g_strength.column.bars_per_side));
    fmt_fprintf(f, " %.lf %.lf %.lf\n", cad_num(j.materials.foundation_count), cad_num(j.materials.cover),
                70.0);
    fmt_fprintf(f, " %.lf %.lf\n", cad_view_scale_dug('P'), cad_view_scale_dug('A'));
    fmt_fprintf(f, " %.lf\n", cad_num(g_dug_geom.outer_extent * 1000));
    fmt_fprintf(f, "%s\n", "SIZE");
    fmt_fprintf(f, " %.lf %.lf %.lf\n", cad_num(s.column_dia * 1000), cad_num(s.column_height * 1000),
                cad_num(s.exposure * 1000));
    // Type 4 writes zeros in place of the cylinder, which keeps the line in the section.
    if (type == 4) fmt_fprintf(f, " %.lf %.lf\n", 0.0, 0.0);
    else fmt_fprintf(f, " %.lf %.lf\n", cad_num(s.cylinder_dia * 1000), cad_num(s.cylinder_height * 1000));
    fmt_fprintf(f, " %.lf\n", cad_num(s.frustum_height * 1000));
    fmt_fprintf(f, " %.lf %.lf\n", cad_num(s.base_dia * 1000), cad_num(s.plate_height * 1000));
    if (type == 4 || type == 5) {
        // A bolt diameter given in the job wins; zero means the chosen one is written.
        cad_write_bolts(f, 1L, j.bolt.bolt_dia != 0.0 ? j.bolt.bolt_dia : g_bolt_choice.dia);
    }
    if (type == 6) {
        // Inserted angle: the layout of the slab inclined column's section.
        cad_write_angle(f);
    }
    cad_write_draw_table(f, false);
    cad_close(f);
}
