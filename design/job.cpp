// Job file reader, slab-family layout.
//
// The job file is free-format: one ignored word opens each section, values
// follow in a fixed order, line breaks carry no meaning.  Lengths are in
// millimetres in the file and metres in memory.
#include <cmath>
#include <cstring>
#include <string>

#include "design/design.h"
#include "platform/fmt.h"
#include "platform/plat.h"
#include "platform/tokens.h"

namespace {
// Kept at namespace scope because job_reader puts a raw pointer to its text into the reader it
// returns; a local string would be gone by then. Calling job_reader again reassigns it, which can
// invalidate the pointer an earlier reader was given.
std::string g_bad_text;
std::string g_cap_text;
}  // namespace

// Builds the error text before anything is read, so g_ctx.job_name must already be set. The FILE
// stays the caller's to close.
TokenReader job_reader(FILE* f) {
    g_bad_text = fmt_string("设计计算数据文件%s有误或不完整!", g_ctx.job_name);
    return TokenReader{f, g_bad_text.c_str(), DESIGN_CAPTION};
}

// Turns a count read as a double into a loop bound. A count equal to DESIGN_MAX_ITEMS passes, one
// more is fatal; this cap keeps job_read_array inside the fixed arrays, so call it before reading
// any counted list.
long job_count(double n, const char* what) {
    long k = design_count(n);
    if (k > DESIGN_MAX_ITEMS) {
        g_cap_text = fmt_string("设计计算数据文件%s中%s超过%d!", g_ctx.job_name, what,
                                (int)DESIGN_MAX_ITEMS);
        plat_fatal(g_cap_text.c_str(), DESIGN_CAPTION);
    }
    return k;
}

// Fills a[1] to a[n] and leaves a[0] alone, so the array needs n + 1 slots. With n = 0 nothing is
// read and the reader does not move.
void job_read_array(TokenReader* r, double* a, long n) {
    for (long i = 1; i <= n; ++i) a[i] = tok_double(r);
}

// Signs stay as the file gives them; job_loads_absolute drops them later, after the range check.
void job_read_loads(TokenReader* r) {
    char word[DESIGN_NAME_SIZE];
    tok_word(r, word, sizeof word);
    JobLoads& l = g_job.loads;
    l.na = tok_double(r);
    l.nx = tok_double(r);
    l.ny = tok_double(r);
    l.te = tok_double(r);
    l.tx = tok_double(r);
    l.ty = tok_double(r);
}

void job_read_draw_table(TokenReader* r, bool only_whole_rows) {
    char word[DESIGN_NAME_SIZE];
    tok_word(r, word, sizeof word);
    JobDrawTable& t = g_job.draw;
    t.draw_param = tok_double(r);
    t.row_count = tok_double(r);
    // draw_param and row_count are already stored here. An empty table has no column values in the
    // file, so going on would take the next section's text for numbers.
    if (only_whole_rows && tok_trunc(t.row_count) == 0) return;
    long rows = job_count(t.row_count, "塔高表行数");
    // The table is stored by column, not by row: two rows stand in the file as h1 h2 a1 a2 b1 b2.
    job_read_array(r, t.tower_height, rows);
    job_read_array(r, t.opening_a, rows);
    job_read_array(r, t.opening_b, rows);
}

// Later formulas treat the loads as magnitudes, whatever sign convention the file used.
void job_loads_absolute() {
    JobLoads& l = g_job.loads;
    l.na = std::fabs(l.na);
    l.nx = std::fabs(l.nx);
    l.ny = std::fabs(l.ny);
    l.te = std::fabs(l.te);
    l.tx = std::fabs(l.tx);
    l.ty = std::fabs(l.ty);
}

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

// Reads the sections in file order into g_job. The type code from the header decides which
// optional sections follow, so one wrong condition shifts every later value. Range checks run on
// the values read, then lengths become metres and load signs are dropped. The g_ctx flags are set
// here but not cleared.
void job_read() {
    DesignJob& j = g_job;
    const char* mismatch = mismatch_text(g_ctx.program_type);
    FILE* f = plat_fopen(g_ctx.job_name, "r");
    if (!f) plat_fatal("不能打开设计计算数据文件(*.dat)!", DESIGN_CAPTION);
    TokenReader r = job_reader(f);
    char word[DESIGN_NAME_SIZE];

    tok_word(&r, word, sizeof word);
    j.header.type_code = tok_long(&r);
    j.header.calc_mode = tok_long(&r);
    j.header.load_kind = tok_long(&r);
    // A working copy: header.type_code keeps the file's own value until the folded code is written
    // back near the end.
    long code = j.header.type_code;
    // Folding comes before the comparison, so a file of type 10 is accepted where program_type is
    // 1, and 30 where it is 3. Codes 21, 31 and 32 are not folded yet and must equal program_type
    // themselves.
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

    tok_word(&r, word, sizeof word);
    j.ground.soil_class = tok_long(&r);
    j.ground.bearing_fix_code = tok_long(&r);
    j.ground.fak = tok_double(&r);
    j.ground.layer_count = tok_double(&r);
    // The count is capped before the arrays are read. Thicknesses come first as a block, then unit
    // weights: for two layers t1 t2 w1 w2.
    long layers = job_count(j.ground.layer_count, "土层数");
    job_read_array(&r, j.ground.layer_thickness, layers);
    job_read_array(&r, j.ground.layer_unit_weight, layers);
    // Spare values are read too, since each read moves the reader on by one value and the fields
    // behind would otherwise slip.
    j.ground.spare = tok_long(&r);
    j.ground.groundwater_flag = tok_long(&r);
    j.ground.weak_layer_flag = tok_long(&r);
    j.ground.spare2[0] = tok_double(&r);
    j.ground.spare2[1] = tok_double(&r);
    j.ground.buoyant_weight = tok_double(&r);
    j.ground.water_high = tok_double(&r);
    j.ground.water_low = tok_double(&r);
    j.ground.weak_depth = tok_double(&r);
    j.ground.weak_fa = tok_double(&r);
    j.ground.spread_angle = tok_double(&r);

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
    long steps = job_count(j.sizes.step_count, "台阶数");
    job_read_array(&r, j.sizes.step_width, steps);
    job_read_array(&r, j.sizes.step_height, steps);

    // These values follow the step heights directly, without an opening word of their own.
    if (code == 21 || code == 31) {
        j.slope.leg_position = tok_double(&r);
        j.slope.slope_line_angle = tok_double(&r);
        j.slope.column_direction = tok_double(&r);
        j.slope.slope_angle = tok_double(&r);
        // Converted while reading, so it is left out of the conversion block further down; 1500
        // becomes 1.5.
        j.slope.edge_distance = tok_double(&r) / 1000.0;
    }
    // The same codes select the bolt table in job_check_ranges_slab; change both lists together.
    if (code == 1 || code == 2 || code == 21 || code == 32) {
        tok_word(&r, word, sizeof word);
        j.bolt.bolt_grade = tok_long(&r);
        j.bolt.bolt_count = tok_double(&r);
        j.bolt.bolt_dia = tok_double(&r);
    }
    if (code == 32) {
        j.angle.front_slope = tok_double(&r);
        j.angle.side_slope = tok_double(&r);
    }
    if (code == 3 || code == 31) {
        tok_word(&r, word, sizeof word);
        j.angle.angle_grade = tok_long(&r);
        j.angle.anchor_grade = tok_long(&r);
        j.angle.spare = tok_double(&r);
        j.angle.anchor_dia = tok_double(&r);
        j.angle.leg_width = tok_double(&r);
        j.angle.thickness = tok_double(&r);
        j.angle.gauge = tok_double(&r);
        j.angle.area = tok_double(&r);
        j.angle.link_bolt_dia = tok_double(&r);
        j.angle.link_bolts_per_row = tok_double(&r);
        j.angle.link_bolt_rows = tok_double(&r);
        j.angle.extension = tok_double(&r);
        j.angle.front_slope = tok_double(&r);
        j.angle.side_slope = tok_double(&r);
        j.angle.slope_h = tok_double(&r);
        j.angle.x1 = tok_double(&r);
        j.angle.x2 = tok_double(&r);
        j.angle.y1 = tok_double(&r);
        j.angle.y2 = tok_double(&r);
        // Slopes not given are derived from the leg widths at two levels.
        if (j.angle.front_slope < 0.001 || j.angle.side_slope < 0.001) {
            // slope_h is the divisor below. A zero is harmless while both slopes are given, so it
            // is rejected just in this branch.
            if (j.angle.slope_h == 0.0) {
                fclose(f);
                g_cap_text = fmt_string(
                    "设计计算数据文件%s中主材坡度为0且坡度计算高度为0，无法计算坡度!",
                    g_ctx.job_name);
                plat_fatal(g_cap_text.c_str(), DESIGN_CAPTION);
            }
            // Half the width difference over the height, as the leg leans in from both sides: x1 =
            // 6, x2 = 4, slope_h = 10 gives 0.1. One slope below 0.001 is enough for both to be
            // replaced.
            j.angle.front_slope = (j.angle.x1 - j.angle.x2) * 0.5 / j.angle.slope_h;
            j.angle.side_slope = (j.angle.y1 - j.angle.y2) * 0.5 / j.angle.slope_h;
        }
        for (int i = 1; i <= 3; ++i) j.angle.leg_extra[i] = tok_double(&r);
    }

    job_read_draw_table(&r, true);
    tok_word(&r, word, sizeof word);
    fclose(f);
    // Must stay ahead of the folding and the conversion: the check tells 31 and 32 from 3, and its
    // length bounds are in millimetres.
    job_check_ranges_slab(code);

    if (code == 31) {
        g_ctx.sunk = 1;
        code = 3;
    } else if (code == 32) {
        g_ctx.bolted = 1;
        g_ctx.variant = 1;
        code = 3;
    }
    // From here on 10 is seen as 1, and 30, 31 and 32 as 3, with the g_ctx flags carrying the
    // difference; 21 stays 21.
    j.header.type_code = code;

    // Bar diameters and cover are left in millimetres on purpose of the formulas that divide them
    // by 1000 themselves.
    j.materials.opening_front /= 1000.0;
    j.materials.opening_side /= 1000.0;
    j.sizes.column_width /= 1000.0;
    j.sizes.column_height /= 1000.0;
    j.sizes.exposure /= 1000.0;
    for (long i = 1; i <= steps; ++i) {
        j.sizes.step_width[i] /= 1000.0;
        j.sizes.step_height[i] /= 1000.0;
        // Applies to code 1, which includes files of type 10. A step 300 wide and 300 high passes;
        // 300 wide and 250 high stops the run.
        if (code == 1 && j.sizes.step_height[i] < j.sizes.step_width[i])
            plat_fatal("台阶基础：台阶宽 ＞ 台阶高", DESIGN_CAPTION);
    }
    job_loads_absolute();
    // A diameter of 0 asks the program to choose one. The flag records that request, because the
    // field itself may be overwritten by the chosen size.
    if (j.materials.column_bar_dia == 0.0) g_ctx.choose_column_dia = 1;
}
