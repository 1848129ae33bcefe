// Job file reader, slab-family layout (the shared pieces: job_kit.h).
// Lengths are millimetres in the file and metres in memory.
#include "design/slab/job.h"

#include "design/common/design.h"
#include "design/common/job_kit.h"
#include "platform/plat.h"

namespace {

const char* mismatch_text(long program_type) {
    switch (program_type) {
    case 1: return "数据文件类型不是刚性基础的!";
    case 2: return "数据文件类型不是柔性基础的!";
    case 3: return "数据文件类型不是斜插基础的!";
    default: return "数据文件类型不对!";
    }
}

}  // namespace

// Reading is positional: each token call takes the next value, so the order of statements is the
// file format, and a call moved or dropped shifts everything after it. The local code picks the
// optional blocks near the end.
void job_read() {
    DesignJob& j = g_job;
    const char* mismatch = mismatch_text(g_ctx.program_type);
    TokenReader r = job_begin();
    FILE* f = r.file;
    char word[DESIGN_NAME_SIZE];
    // Codes 10 and 30 are folded to 1 and 3 before the comparison with program_type, and a flag in
    // g_ctx keeps the difference. Codes 21, 31 and 32 are compared as they stand.
    long code = j.header.type_code;
    if (code == 10) {
        g_ctx.gravity = 1;
        code = 1;
    } else if (code == 30) {
        g_ctx.variant = 1;
        code = 3;
    }
    if (code != g_ctx.program_type) {
        fclose(f);
        plat_fatal(mismatch, DESIGN_CAPTION);
    }

    job_read_loads(&r);

    job_read_soil_layers(&r);
    j.ground.spare = tok_long(&r);
    j.ground.groundwater_flag = tok_long(&r);
    j.ground.weak_layer_flag = tok_long(&r);
    j.ground.spare2[0] = tok_double(&r);
    j.ground.spare2[1] = tok_double(&r);
    job_read_water_and_weak_layer(&r);

    // Read only to step past it; the text is not used.
    tok_word(&r, word, sizeof word);
    j.materials.gamma_f_code = tok_long(&r);
    j.materials.concrete_grade = tok_long(&r);
    j.materials.column_steel_kind = tok_long(&r);
    j.materials.step_steel_kind = tok_long(&r);
    j.materials.plate_steel_kind = tok_long(&r);
    j.materials.column_bar_dia = tok_double(&r);
    j.materials.step_bar_dia = tok_double(&r);
    j.materials.plate_bar_dia = tok_double(&r);
    j.materials.foundation_count = tok_double(&r);
    j.materials.cover = tok_double(&r);
    j.materials.opening_front = tok_double(&r);
    j.materials.opening_side = tok_double(&r);

    tok_word(&r, word, sizeof word);
    j.sizes.column_width = tok_double(&r);
    j.sizes.column_height = tok_double(&r);
    j.sizes.exposure = tok_double(&r);
    j.sizes.step_count = tok_double(&r);
    // The count must be known before the arrays: all widths come first, then all heights, stored
    // from index 1.
    long steps = job_count(j.sizes.step_count, "台阶数");
    job_read_array(&r, j.sizes.step_width, steps);
    job_read_array(&r, j.sizes.step_height, steps);

    if (code == 21 || code == 31) {
        j.slope.leg_position = tok_double(&r);
        j.slope.slope_line_angle = tok_double(&r);
        j.slope.column_direction = tok_double(&r);
        j.slope.slope_angle = tok_double(&r);
        j.slope.edge_distance = tok_double(&r) / 1000.0;
    }
    if (code == 1 || code == 2 || code == 21 || code == 32) {
        job_read_bolts(&r);
    }
    if (code == 32) {
        j.angle.front_slope = tok_double(&r);
        j.angle.side_slope = tok_double(&r);
    }
    if (code == 3 || code == 31) job_read_angle(&r, f);

    job_end(&r, true);
    // Must come before the divisions by 1000 below, because the limits on the sizes apply to
    // millimetres.
    job_check_ranges_slab(code);

    // Folded to 3 only now, since the block choices and the range check above still tell 31 and 32
    // apart. A 32 job ends as type 3 with bolted and variant set; 21 stays 21.
    if (code == 31) {
        g_ctx.sunk = 1;
        code = 3;
    } else if (code == 32) {
        g_ctx.bolted = 1;
        g_ctx.variant = 1;
        code = 3;
    }
    j.header.type_code = code;

    j.sizes.column_width /= 1000.0;
    j.sizes.column_height /= 1000.0;
    j.sizes.exposure /= 1000.0;
    for (long i = 1; i <= steps; ++i) {
        j.sizes.step_width[i] /= 1000.0;
        j.sizes.step_height[i] /= 1000.0;
        // Equal sizes pass. A step 400 wide and 300 high gives 0.3 < 0.4 and is refused. Jobs read
        // as code 10 are tested too.
        if (code == 1 && j.sizes.step_height[i] < j.sizes.step_width[i])
            plat_fatal("台阶基础：台阶宽 ＞ 台阶高", DESIGN_CAPTION);
    }
    job_common_to_metres();
    // Zero in the file leaves the column bar diameter to be chosen by the program.
    if (j.materials.column_bar_dia == 0.0) g_ctx.choose_column_dia = 1;
}
