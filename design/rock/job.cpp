// Rock foundations: the job file reader.
#include "design/common/design.h"
#include "design/common/job_kit.h"
#include "design/rock/rock.h"
#include "platform/plat.h"

// Fills g_job and g_rock_job by taking tokens from the job file strictly in sequence, so the order
// of the reads is the file layout. The type code must match the program's before any section is
// read, and it then decides which material values are present. Ranges are tested on the raw file
// values, and only afterwards are lengths divided into metres.
RockJob g_rock_job;

void job_read_rock() {
    DesignJob& j = g_job;
    RockJob& k = g_rock_job;
    TokenReader r = job_begin();
    FILE* f = r.file;
    char word[DESIGN_NAME_SIZE];
    const long code = j.header.type_code;
    if (code != g_ctx.program_type) {
        fclose(f);
        plat_fatal("数据文件类型不是岩石嵌固基础！", DESIGN_CAPTION);
    }

    job_read_loads(&r);

    // Read only to step past the word ahead of the numbers; its text is not examined, here or in
    // the two sections below.
    tok_word(&r, word, sizeof word);
    k.ground.bond_bar_grout = tok_double(&r);
    k.ground.bond_grout_rock = tok_double(&r);
    k.ground.rock_shear = tok_double(&r);

    tok_word(&r, word, sizeof word);
    j.materials.gamma_f_code = tok_long(&r);
    j.materials.concrete_grade = tok_long(&r);
    k.materials.column_shape = tok_long(&r);
    // Type 71 has three extra values at this point, type 72 three different ones, type 7 none.
    // Reading the wrong set would shift every later token into the wrong field.
    if (code == 71) {
        j.materials.column_steel_kind = tok_long(&r);
        j.materials.column_bar_dia = tok_double(&r);
        j.materials.cover = tok_double(&r);
    } else if (code == 72) {
        k.materials.rock_class = tok_long(&r);
        k.materials.anchor_hole_dia = tok_double(&r);
        k.materials.bolt_spacing = tok_double(&r);
    }
    j.materials.foundation_count = tok_double(&r);
    k.materials.protect_layer = tok_double(&r);
    j.materials.opening_front = tok_double(&r);
    j.materials.opening_side = tok_double(&r);

    tok_word(&r, word, sizeof word);
    k.sizes.top_dia = tok_double(&r);
    k.sizes.base_dia = tok_double(&r);
    j.sizes.exposure = tok_double(&r);
    k.sizes.burial_depth = tok_double(&r);

    job_read_bolts(&r);

    job_end(&r, false);
    job_check_ranges_rock();
    job_common_to_metres();

    k.sizes.top_dia /= 1000.0;
    k.sizes.base_dia /= 1000.0;
    j.sizes.exposure /= 1000.0;
    k.sizes.burial_depth /= 1000.0;
    k.materials.protect_layer /= 1000.0;
    // A bar diameter of 0 means the job leaves the choice to the program.
    if (code == 71 && j.materials.column_bar_dia == 0.0) g_ctx.choose_column_dia = 1;
}
