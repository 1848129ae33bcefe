// Rock foundations: the drawing data file <job>.cad.
#include <cmath>

#include "design/common/anchor_bolts.h"
#include "design/common/cad_kit.h"
#include "design/common/design.h"
#include "design/rock/rock.h"
#include "platform/fmt.h"

// Kind 'P' goes by total height, any other kind by top diameter. Rounding to whole millimetres
// keeps floating-point noise from tipping a limit case: 1.8 m depth plus 0.2 m exposure is 2000
// and gives 20, while 2001 gives 25.
double cad_view_scale_rock(char kind) {
    const RockSizes& s = g_rock_job.sizes;
    if (kind == 'P')
        return std::round(cad_num((s.burial_depth + g_job.sizes.exposure) * 1000)) <= 2000 ? 20 : 25;
    return std::round(cad_num(s.top_dia * 1000)) <= 700 ? 10 : 15;
}

// Run it after the rock checks, since it prints their results from g_rock and g_rock_column.
// Lengths held in metres are multiplied back to millimetres; cover and bar diameter already are in
// millimetres.
void cad_write_rock() {
    FILE* f = cad_open();
    const DesignJob& j = g_job;
    const RockJob& k = g_rock_job;
    const long code = j.header.type_code;

    fmt_fprintf(f, "TYPE\n");
    fmt_fprintf(f, " %ld %ld\n", code, j.header.load_kind);

    fmt_fprintf(f, "DESI\n");
    // The column-shape code is carried as the job gives it.
    fmt_fprintf(f, " %ld %ld\n", j.materials.concrete_grade, k.materials.column_shape);
    // Types 71 and 72 get an extra record of different content, other types none, so the number of
    // lines depends on the type.
    if (code == 71)
        fmt_fprintf(f, " %ld %.lf %.lf %.lf\n", j.materials.column_steel_kind,
                    cad_num(j.materials.column_bar_dia), cad_num(g_rock_column.bar_count),
                    cad_num(j.materials.cover));
    else if (code == 72)
        fmt_fprintf(f, " %.lf %.lf %.lf\n", cad_num(g_rock.anchor_hole_dia * 1000),
                    cad_num(g_rock.anchor_hole_depth * 1000), 600.0);
    fmt_fprintf(f, " %.lf %.lf %.lf\n", cad_num(j.materials.foundation_count),
                cad_num(k.materials.protect_layer * 1000), 50.0);
    fmt_fprintf(f, " %.lf %.lf\n", cad_view_scale_rock('P'), cad_view_scale_rock('A'));
    // Type 72 skips rock_volumes and has no outer extent, hence the 0.
    fmt_fprintf(f, " %.lf\n", cad_num(code == 72 ? 0.0 : g_rock.outer_extent * 1000));

    fmt_fprintf(f, "SIZE\n");
    fmt_fprintf(f, " %.lf  %.lf\n", cad_num(k.sizes.top_dia * 1000), cad_num(k.sizes.base_dia * 1000));
    fmt_fprintf(f, " %.lf  %.lf\n", cad_num(j.sizes.exposure * 1000),
                cad_num(k.sizes.burial_depth * 1000));

    cad_write_bolts(f, 0L, g_bolt_choice.dia);

    cad_write_draw_table(f, false);
    cad_close(f);
}
