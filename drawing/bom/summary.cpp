// Summary files of a drawing run: the overview data file L_<job> and the
// one-line summary <job>.txt.
#include "drawing/bom/summary.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "drawing/bom/bom.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "platform/fmt.h"
#include "platform/outfile.h"
#include "platform/plat.h"

namespace {

[[noreturn]] void refuse(const std::string& text) { plat_fatal(text.c_str(), BOM_CAPTION); }

SummaryNames job_names() {
    SummaryNames names;
    const std::string& job = g_drawing_paths.job_path;
    if (!bom_summary_names(job, &names))
        refuse("绘图数据文件名" + job + "没有三个字母的扩展名，不能生成汇总文件名!");
    return names;
}

// A figure about to be written: never NaN or infinity.
double finite(double v, const std::string& file, const char* what) {
    if (!std::isfinite(v)) refuse(file + "文件数据有误：" + what + "不是有效数值!");
    return v;
}

// The weights: W1 the bolts of a bolted column, else the inserted angle;
// W2 the rest of the steel.
void weights(const std::string& file, double* w1, double* w2) {
    const MaterialTotals& t = g_material_totals;
    *w1 = g_program_traits.bolted_column != 0 ? t.bolt_weight : t.angle_weight;
    finite(*w1, file, "地栓或角钢重量");
    *w2 = finite(t.steel_total, file, "钢材合计") - *w1;
}

void check_volumes(const std::string& file) {
    const MaterialTotals& t = g_material_totals;
    finite(t.body_volume, file, "基础混凝土量");
    finite(t.lean_volume, file, "垫层混凝土量");
    finite(t.cap_volume, file, "护帽混凝土量");
    finite(t.ring_volume, file, "防风化层混凝土量");
}

// A summary file is written to a temporary name and renamed when complete,
// so a run that ends with an error keeps the previous one.
OutFile g_out;

FILE* create(const std::string& name, const char* what) {
    if (!outfile_open(&g_out, name)) refuse(std::string("不能建立") + what + name + "!");
    return g_out.file;
}

void finish(FILE* f, const std::string& name, const char* what) {
    (void)f;
    if (!outfile_commit(&g_out)) refuse(std::string("写") + what + name + "失败!");
}

bool slab_kind(int kind) {
    return kind == DRAWING_KIND_STEPPED || kind == DRAWING_KIND_SLAB_COLUMN_2 ||
           kind == DRAWING_KIND_SLAB_COLUMN || kind == DRAWING_KIND_SLAB_INCLINED_2 ||
           kind == DRAWING_KIND_SLAB_INCLINED;
}

const char* const kOverviewWhat = "一览图绘图数据文件";
const char* const kCsvWhat = "基础汇总文件";

}  // namespace

bool bom_summary_names(const std::string& job_path, SummaryNames* out) {
    // Start of the file name: just after the last backslash; a GBK trail
    // byte may equal a backslash and is stepped over with its lead byte.
    // The name must end on a character boundary 4 bytes before the end.
    size_t n = job_path.size(), start = 0, i = 0;
    bool boundary_at_dot = false;
    while (i < n) {
        if (i + 4 == n) boundary_at_dot = true;
        unsigned char c = (unsigned char)job_path[i];
        if (plat_gbk_lead(c) && i + 1 < n) {
            i += 2;
            continue;
        }
        if (c == '\\') start = i + 1;
        ++i;
    }
    if (!boundary_at_dot || n < start + 5 || job_path[n - 4] != '.') return false;
    for (size_t k = n - 3; k < n; ++k)
        if (job_path[k] == '\\' || plat_gbk_lead((unsigned char)job_path[k])) return false;
    out->overview_file = job_path.substr(0, start) + "L_" + job_path.substr(start);
    out->csv_file = job_path.substr(0, n - 3) + "txt";
    out->foundation_name = job_path.substr(start, n - 4 - start);
    return true;
}

void bom_write_overview_file() {
    SummaryNames names = job_names();
    const std::string& file = names.overview_file;
    FoundationGeometry& g = g_foundation;
    const MaterialTotals& t = g_material_totals;
    int kind = g.drawing_kind;
    bool slab = slab_kind(kind);

    // Sizes that the rock and fully excavated foundations do not have.
    if (kind == DRAWING_KIND_FULL_DUG) g.cylinder_height = 0;
    if (kind == DRAWING_KIND_ROCK_EMBEDDED || kind == DRAWING_KIND_ROCK_HIGH_COLUMN ||
        kind == DRAWING_KIND_ROCK_ANCHOR)
        g.cylinder_height = g.frustum_height = g.plate_height = 0;

    // The drawing data file and the views count a step count with a
    // fraction up (2.5 steps read and draw three), and so does the overview
    // that reads this file: the steps written and the count written before
    // them are that whole number.
    int steps = 0;
    if (slab) {
        double s = std::ceil(g.step_count);
        if (!(s >= 0 && s <= FRONT_MAX_STEPS))
            refuse("绘图数据文件" + g_drawing_paths.job_path +
                   fmt_string("的台阶数超出0至%d的范围!", (int)FRONT_MAX_STEPS));
        steps = (int)s;
    }
    double line2[4];
    if (kind == DRAWING_KIND_ROCK_ANCHOR) {
        line2[0] = g.anchor_hole_dia, line2[1] = g.anchor_hole_depth;
        line2[2] = g_anchor_bolt.bolt_spacing;
    } else {
        line2[0] = g.column_width, line2[1] = g.column_height, line2[2] = g.exposure;
    }
    line2[3] = slab ? (double)steps : g.step_count;
    double line3[2] = {g.cylinder_dia, g.base_dia};
    double line4[3] = {g.cylinder_height, g.frustum_height, g.plate_height};
    if (kind == DRAWING_KIND_ROCK_ANCHOR) {
        line4[0] = g.outer_extent, line4[1] = g_type_settings.cap_rise;
        line4[2] = g_type_settings.cap_embed;
    }
    for (double v : line2) finite(v, file, "基础尺寸");
    if (slab) {
        for (int i = 0; i < steps; ++i) {
            finite(g.step_width[i], file, "台阶宽度");
            finite(g.step_height[i], file, "台阶高度");
        }
    } else {
        for (double v : line3) finite(v, file, "基础尺寸");
        for (double v : line4) finite(v, file, "基础尺寸");
    }
    finite(g.foundation_count, file, "基础个数");
    double w1, w2;
    weights(file, &w1, &w2);
    check_volumes(file);

    long grade = g.concrete_grade;
    long lean_grade = text_integer(g_set_cad_settings.lean_grade);
    double minor = t.lean_volume + t.cap_volume + t.ring_volume;

    FILE* f = create(file, kOverviewWhat);
    fmt_fprintf(f, "%s %ld %.lf %.lf  %s\n", "81", (long)kind, 50.0, g.foundation_count,
                names.foundation_name.c_str());
    fmt_fprintf(f, "%.lf %.lf %.lf %.lf\n", line2[0], line2[1], line2[2], line2[3]);
    if (slab) {
        for (int i = 0; i < steps; ++i) fmt_fprintf(f, "%.lf ", g.step_width[i]);
        fmt_fprintf(f, "\n");
        for (int i = 0; i < steps; ++i) fmt_fprintf(f, "%.lf ", g.step_height[i]);
        fmt_fprintf(f, "\n");
    } else {
        fmt_fprintf(f, "%.lf %.lf\n", line3[0], line3[1]);
        fmt_fprintf(f, "%.lf %.lf %.lf\n", line4[0], line4[1], line4[2]);
    }
    fmt_fprintf(f, "%.1lf ", w1);
    fmt_fprintf(f, "%.1lf ", w2);
    fmt_fprintf(f, "\n");
    fmt_fprintf(f, "%ld %.2f", grade, lean_grade == grade ? t.body_volume + minor : t.body_volume);
    if ((lean_grade == 10 || lean_grade == 15) && lean_grade != grade)
        fmt_fprintf(f, "%s %.2f", lean_grade == 10 ? " 10" : " 15", minor);
    finish(f, file, kOverviewWhat);
}

void bom_write_summary_csv() {
    SummaryNames names = job_names();
    const std::string& file = names.csv_file;
    const FoundationGeometry& g = g_foundation;
    const MaterialTotals& t = g_material_totals;
    finite(g.exposure, file, "主柱露头");
    double w1, w2;
    weights(file, &w1, &w2);
    check_volumes(file);

    long grade = g.concrete_grade;
    long lean_grade = text_integer(g_set_cad_settings.lean_grade);
    double minor = t.lean_volume + t.cap_volume + t.ring_volume;
    double all = t.body_volume + minor;

    FILE* f = create(file, kCsvWhat);
    fmt_fprintf(f, "%s,", names.foundation_name.c_str());
    fmt_fprintf(f, "%.lf,", g.exposure);
    if (g_program_traits.bolted_column == 0) {
        fmt_fprintf(f, "%s,", "0");
        fmt_fprintf(f, "%.2f,", w1);
    } else {
        fmt_fprintf(f, "%.2f,", w1);
        fmt_fprintf(f, "%s,", "0");
    }
    fmt_fprintf(f, "%.2f,", w2);

    // One field of a grade: "%.2f" of its volume, "0" when it has none.
    auto field = [f](bool present, double v, const char* end) {
        if (present)
            fmt_fprintf(f, "%.2f%s", v, end);
        else
            fmt_fprintf(f, "%d%s", 0, end);
    };
    field(lean_grade == 10, minor, ",");
    for (long c : {15L, 20L}) {
        if (grade == c)
            field(true, lean_grade == c ? all : t.body_volume, ",");
        else
            field(lean_grade == c, minor, ",");
    }
    field(grade == 25, t.body_volume, ",");
    field(grade == 30, t.body_volume, "\n");

    const char* const header[] = {"基础名,", "主柱露头,", "地栓重量,", "角钢重量,", "其它,",
                                  "C10,",    "C15,",      "C20,",      "C25,",      "C30"};
    for (const char* h : header) fmt_fprintf(f, "%s", h);
    finish(f, file, kCsvWhat);
}

void bom_write_summaries() {
    if (g_control_settings.write_overview_data == 0) return;
    bom_write_overview_file();
    if (g_draw_settings.summary_mode == 2) bom_write_summary_csv();
}
