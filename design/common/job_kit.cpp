// Job file kit: the pieces the readers of the three job layouts share.
#include "design/common/job_kit.h"

#include <cmath>
#include <string>

#include "design/common/design.h"
#include "platform/fmt.h"
#include "platform/plat.h"

namespace {
// TokenReader is handed a bare character pointer, so this text has to outlive job_reader, which
// returns the reader by value. Another job_reader call rewrites the string that an earlier reader
// still points into.
std::string g_bad_text;
std::string g_cap_text;
}  // namespace

TokenReader job_reader(FILE* f) {
    g_bad_text = fmt_string("设计计算数据文件%s有误或不完整!", g_ctx.job_name);
    return TokenReader{f, g_bad_text.c_str(), DESIGN_CAPTION};
}

// The cap protects the fixed arrays of g_job: the count comes from the file, and job_read_array
// would write past their end with a larger one.
long job_count(double n, const char* what) {
    long k = design_count(n);
    if (k > DESIGN_MAX_ITEMS) {
        g_cap_text = fmt_string("设计计算数据文件%s中%s超过%d!", g_ctx.job_name, what,
                                (int)DESIGN_MAX_ITEMS);
        plat_fatal(g_cap_text.c_str(), DESIGN_CAPTION);
    }
    return k;
}

// Arrays are 1-based: a[0] is left untouched, so the array needs n + 1 elements. With n at 0 or
// below nothing is read.
void job_read_array(TokenReader* r, double* a, long n) {
    for (long i = 1; i <= n; ++i) a[i] = tok_double(r);
}

void job_read_loads(TokenReader* r) {
    char word[DESIGN_NAME_SIZE];
    // The section word only moves the reader on; its text is not compared with anything.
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
    // A count such as 0.4 truncates to 0, so the columns are not read and the next token is taken
    // as the closing word by job_end.
    if (only_whole_rows && tok_trunc(t.row_count) == 0) return;
    long rows = job_count(t.row_count, "塔高表行数");
    // The table is stored column by column: two rows arrive as both heights, then both opening_a
    // values, then both opening_b values.
    job_read_array(r, t.tower_height, rows);
    job_read_array(r, t.opening_a, rows);
    job_read_array(r, t.opening_b, rows);
}

void job_loads_absolute() {
    JobLoads& l = g_job.loads;
    l.na = std::fabs(l.na);
    l.nx = std::fabs(l.nx);
    l.ny = std::fabs(l.ny);
    l.te = std::fabs(l.te);
    l.tx = std::fabs(l.tx);
    l.ty = std::fabs(l.ty);
}

TokenReader job_begin() {
    TokenReader r = job_reader(job_open());
    job_read_header(&r);
    return r;
}

// Must come after the layout's own sections, since it consumes the last tokens and closes the
// file. Clearing r->file marks this reader as finished; other copies of the pointer are not
// cleared.
void job_end(TokenReader* r, bool only_whole_rows) {
    job_read_draw_table(r, only_whole_rows);
    char word[DESIGN_NAME_SIZE];
    tok_word(r, word, sizeof word);
    fclose(r->file);
    r->file = nullptr;
}

// Call once, after the range checks, whose bounds are in millimetres. A second call would divide
// again: 5000 becomes 5, then 0.005.
void job_common_to_metres() {
    job_loads_absolute();
    g_job.materials.opening_front /= 1000.0;
    g_job.materials.opening_side /= 1000.0;
}

FILE* job_open() {
    FILE* f = plat_fopen(g_ctx.job_name, "r");
    if (!f) plat_fatal("不能打开设计计算数据文件(*.dat)!", DESIGN_CAPTION);
    return f;
}

void job_read_header(TokenReader* r) {
    char word[DESIGN_NAME_SIZE];
    tok_word(r, word, sizeof word);
    JobHeader& h = g_job.header;
    h.type_code = tok_long(r);
    h.calc_mode = tok_long(r);
    h.load_kind = tok_long(r);
}

void job_read_soil_layers(TokenReader* r) {
    char word[DESIGN_NAME_SIZE];
    tok_word(r, word, sizeof word);
    JobGround& g = g_job.ground;
    g.soil_class = tok_long(r);
    g.bearing_fix_code = tok_long(r);
    g.fak = tok_double(r);
    g.layer_count = tok_double(r);
    // layer_count stays as read, while the loops use the whole number from job_count. All
    // thicknesses precede all unit weights.
    long layers = job_count(g.layer_count, "土层数");
    job_read_array(r, g.layer_thickness, layers);
    job_read_array(r, g.layer_unit_weight, layers);
}

// Reads no section word, because these values continue the section that job_read_soil_layers
// opened.
void job_read_water_and_weak_layer(TokenReader* r) {
    JobGround& g = g_job.ground;
    g.buoyant_weight = tok_double(r);
    g.water_high = tok_double(r);
    g.water_low = tok_double(r);
    g.weak_depth = tok_double(r);
    g.weak_fa = tok_double(r);
    g.spread_angle = tok_double(r);
}

void job_read_bolts(TokenReader* r) {
    char word[DESIGN_NAME_SIZE];
    tok_word(r, word, sizeof word);
    JobBolt& b = g_job.bolt;
    b.bolt_grade = tok_long(r);
    b.bolt_count = tok_double(r);
    b.bolt_dia = tok_double(r);
}

void job_read_angle(TokenReader* r, FILE* f) {
    char word[DESIGN_NAME_SIZE];
    JobAngle& a = g_job.angle;
    tok_word(r, word, sizeof word);
    a.angle_grade = tok_long(r);
    a.anchor_grade = tok_long(r);
    a.spare = tok_double(r);
    a.anchor_dia = tok_double(r);
    a.leg_width = tok_double(r);
    a.thickness = tok_double(r);
    a.gauge = tok_double(r);
    a.area = tok_double(r);
    a.link_bolt_dia = tok_double(r);
    a.link_bolts_per_row = tok_double(r);
    a.link_bolt_rows = tok_double(r);
    a.extension = tok_double(r);
    a.front_slope = tok_double(r);
    a.side_slope = tok_double(r);
    a.slope_h = tok_double(r);
    a.x1 = tok_double(r);
    a.x2 = tok_double(r);
    a.y1 = tok_double(r);
    a.y2 = tok_double(r);
    // Slopes not given are derived from the leg widths at two levels.
    if (a.front_slope < 0.001 || a.side_slope < 0.001) {
        // The height is a divisor below, so zero is refused, but only when the slopes have to be
        // derived. The file is closed first because plat_fatal does not come back.
        if (a.slope_h == 0.0) {
            fclose(f);
            g_cap_text = fmt_string(
                "设计计算数据文件%s中主材坡度为0且坡度计算高度为0，无法计算坡度!",
                g_ctx.job_name);
            plat_fatal(g_cap_text.c_str(), DESIGN_CAPTION);
        }
        // One slope below 0.001 is enough to replace both. Half the width difference over the
        // height gives the slope: x1 = 1200, x2 = 1000 and slope_h = 2000 give 200 * 0.5 / 2000 =
        // 0.05.
        a.front_slope = (a.x1 - a.x2) * 0.5 / a.slope_h;
        a.side_slope = (a.y1 - a.y2) * 0.5 / a.slope_h;
    }
    for (int i = 1; i <= 3; ++i) a.leg_extra[i] = tok_double(r);
}
