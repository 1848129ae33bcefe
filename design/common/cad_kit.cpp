// Drawing data file kit shared by the three layouts of <job>.cad.
#include "design/common/cad_kit.h"

#include <cmath>
#include <cstring>
#include <string>

#include "design/common/anchor_bolts.h"
#include "design/common/design.h"
#include "design/common/inclined.h"
#include "platform/fmt.h"
#include "platform/outfile.h"
#include "platform/plat.h"

namespace {

// Kept apart from g_ctx.out_path, which is scratch for every file name built, so that the messages
// of cad_num and cad_close still name this file. The strcpy in cad_open fits because both buffers
// hold DESIGN_NAME_SIZE characters.
char g_cad_name[DESIGN_NAME_SIZE];
std::string g_msg;
// Written to a temporary name and renamed when complete: a run refused
// half-way keeps the job's previous drawing data file.
OutFile g_out;

}  // namespace

FILE* cad_open() {
    design_build_job_path(".cad");
    std::strcpy(g_cad_name, g_ctx.out_path);
    g_out = OutFile{};
    FILE* f = outfile_open(&g_out, g_ctx.out_path) ? g_out.file : nullptr;
    if (!f) {
        g_msg = fmt_string("不能创建绘图数据文件(%s)!", g_cad_name);
        plat_fatal(g_msg.c_str(), DESIGN_CAPTION);
    }
    g_ctx.out_file = f;
    return f;
}

void cad_close(FILE* f) {
    g_ctx.out_file = nullptr;
    // A handle other than the one cad_open returned is refused like a failed write, and the commit
    // is then not attempted.
    if (f != g_out.file || !outfile_commit(&g_out)) {
        g_msg = fmt_string("写绘图数据文件(%s)出错!", g_cad_name);
        plat_fatal(g_msg.c_str(), DESIGN_CAPTION);
    }
}

double cad_num(double v) {
    if (!std::isfinite(v)) {
        g_msg = fmt_string("绘图数据文件(%s)中有无效数值，计算有误!", g_cad_name);
        plat_fatal(g_msg.c_str(), DESIGN_CAPTION);
    }
    return v;
}

void cad_keyword(FILE* f, const char* word) { fmt_fprintf(f, "%s\n", word); }

void cad_row(FILE* f, const char* fmt, const double* v, long n) {
    // Reading starts at v[1], so v[0] is never written; with n = 0 only the line end comes out.
    for (long i = 1; i <= n; ++i) fmt_fprintf(f, fmt, cad_num(v[i]));
    fmt_fprintf(f, "\n");
}

// The caller supplies the diameter, but the spacing comes from g_bolt_choice, so check_bolts has
// to run first. "%.lf" has an empty precision and rounds to whole numbers.
void cad_write_bolts(FILE* f, long flag, double dia) {
    const JobBolt& b = g_job.bolt;
    cad_keyword(f, "BOLT");
    fmt_fprintf(f, " %ld %ld\n", b.bolt_grade, flag);
    fmt_fprintf(f, " %.lf %.lf %.lf\n", cad_num(b.bolt_count), cad_num(dia),
                cad_num(g_bolt_choice.spacing));
}

void cad_write_angle(FILE* f) {
    const JobAngle& a = g_job.angle;
    cad_keyword(f, "XCJG");
    fmt_fprintf(f, " %.4lf %.4lf\n", cad_num(a.front_slope), cad_num(a.side_slope));
    fmt_fprintf(f, " %ld %.lf %.lf %.lf %.lf %.lf\n", a.angle_grade, cad_num(a.leg_width),
                cad_num(a.thickness), cad_num(a.gauge), cad_num(a.area), cad_num(a.extension));
    // Anchor diameter, count and rows are taken from g_angle_steel rather than from the job, so
    // they must be settled before this call.
    fmt_fprintf(f, " %ld %.lf %.lf %.lf\n", a.anchor_grade, cad_num(g_angle_steel.anchor_dia),
                cad_num(g_angle_steel.anchor_count), cad_num(g_angle_steel.anchor_rows));
    fmt_fprintf(f, " %.lf %.lf %.lf\n", cad_num(a.link_bolt_dia), cad_num(a.link_bolts_per_row),
                cad_num(a.link_bolt_rows));
    fmt_fprintf(f, " %.lf %.lf %.lf\n", cad_num(a.leg_extra[1]), cad_num(a.leg_extra[2]),
                cad_num(a.leg_extra[3]));
}

void cad_write_draw_table(FILE* f, bool only_whole_rows) {
    const JobDrawTable& t = g_job.draw;
    cad_keyword(f, "DRAW");
    fmt_fprintf(f, " %.lf %.lf\n", cad_num(t.draw_param), cad_num(t.row_count));
    // A row count of 0.5 truncates to 0 and writes no rows when only_whole_rows is set; otherwise
    // design_count makes it one row. A count of 0 without the flag still writes three empty lines.
    if (!only_whole_rows || tok_trunc(t.row_count) != 0) {
        long rows = design_count(t.row_count);
        // Index 19 is the last element of the three arrays, so the cap keeps cad_row inside them.
        if (rows > DESIGN_MAX_ITEMS) rows = DESIGN_MAX_ITEMS;  // the reader rejects more
        cad_row(f, " %6.2lf", t.tower_height, rows);
        cad_row(f, " %.lf", t.opening_a, rows);
        cad_row(f, " %.lf", t.opening_b, rows);
    }
    cad_keyword(f, "END");
}
