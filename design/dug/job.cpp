// Excavated foundations: the job file reader (types 4, 5 and 6).
#include "design/common/job_kit.h"
#include "design/dug/dug.h"
#include "platform/plat.h"

// Tokens are taken strictly in file order: shared sections go through the common helpers into
// g_job, the excavated values into g_dug. Once read, the values are range-checked, then converted
// to metres, and the column is copied back into g_job.sizes for the shared checks and report
// sections.
DugJob g_dug;

namespace {

const char* mismatch_text(long program_type) {
    switch (program_type) {
    case 4: return "数据文件类型不是全掏挖基础！";
    case 5: return "数据文件类型不是半掏挖直柱基础！";
    default: return "数据文件类型不是半掏挖斜柱基础！";
    }
}

}  // namespace

void job_read_dug() {
    DesignJob& j = g_job;
    DugJob& d = g_dug;
    const char* mismatch = mismatch_text(g_ctx.program_type);
    TokenReader r = job_begin();
    FILE* f = r.file;
    char word[DESIGN_NAME_SIZE];
    // Code 60 is folded into 6 first, so such a file passes the type test of program 6 and takes
    // the type 6 branches below.
    long code = j.header.type_code == 60 ? 6 : j.header.type_code;
    if (code != g_ctx.program_type) {
        fclose(f);
        plat_fatal(mismatch, DESIGN_CAPTION);
    }
    j.header.type_code = code;

    job_read_loads(&r);

    job_read_soil_layers(&r);
    d.ground.bearing_method = tok_long(&r);
    j.ground.groundwater_flag = tok_long(&r);
    j.ground.weak_layer_flag = tok_long(&r);
    d.ground.cohesion = tok_double(&r);
    d.ground.friction_angle = tok_double(&r);
    d.ground.soil_m = tok_double(&r);
    d.ground.cone_depth = tok_double(&r);
    d.ground.saturation = tok_double(&r);
    job_read_water_and_weak_layer(&r);

    // The word is consumed but not used; it moves the reader on to the number behind it.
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
        job_read_bolts(&r);
    }

    // Inserted angle of the inclined column, as in the slab layout.
    if (code == 6) job_read_angle(&r, f);

    job_end(&r, false);
    // The limits are in file units, so this must stay ahead of the divisions: a 1200 mm column is
    // tested as 1200, not 1.2.
    job_check_ranges_dug(code);
    job_common_to_metres();

    // A length added to DugSizes needs its own line here, or it stays in millimetres.
    s.column_dia /= 1000.0;
    s.column_height /= 1000.0;
    s.exposure /= 1000.0;
    s.cylinder_dia /= 1000.0;
    s.cylinder_height /= 1000.0;
    s.base_dia /= 1000.0;
    s.plate_height /= 1000.0;
    s.frustum_height /= 1000.0;
    d.ground.cone_depth /= 1000.0;
    // Whatever cylinder the file gave is replaced by the column's values, already in metres.
    if (code == 4) {
        s.cylinder_dia = s.column_dia;
        s.cylinder_height = s.column_height;
    }
    // The template's sections and checks know the column by these fields.
    j.sizes.column_width = s.column_dia;
    // These are copies, so a later change to g_dug.sizes must be mirrored again, as
    // opti_mirror_sizes_dug does.
    j.sizes.column_height = s.column_height;
    j.sizes.exposure = s.exposure;
}
