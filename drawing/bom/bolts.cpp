// Anchor bolts: bolt row of D_bolt_cad.txt, bolt length and weights, the
// anchor-bolt data file B_<job> and the items of the bolt set.
#include "drawing/bom/bolts.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "design/common/constants.h"
#include "drawing/bom/bom.h"
#include "drawing/frame/frame.h"
#include "drawing/model/foundation.h"
#include "platform/fmt.h"
#include "platform/outfile.h"
#include "platform/plat.h"
#include "platform/ranges.h"
#include "platform/tokens.h"

namespace {

const char* const kBadTable = "D_bolt_cad.txt文件数据有误!";
// Stirrups of one bolt cage: a 20 m bolt at a 20 mm pitch.
const double kMaxCageStirrups = 1000;

// Embedded depth of a bolt: from the bolt end to the foundation top.
double embedded_depth() {
    const FoundationGeometry& g = g_foundation;
    return g.exposure + g.column_height - g.bottom_cover;
}

// Columns 2..22 of a bolt row into the bolt record.
void take_row(const double* v) {
    AnchorBoltData& b = g_anchor_bolt;
    b.stirrup_dia = v[1];
    b.stirrup_count = v[2];
    b.stirrup_spacing = v[3];
    b.stirrup_b8_extra = v[4];
    b.rod_length = v[5];
    b.projecting_length = v[6];
    b.thread_length = v[7];
    b.rod_weight = v[8];
    b.nut_across_corners = v[9];
    b.nut_across_flats = v[10];
    b.nut_height = v[11];
    b.nut_weight = v[12];
    b.washer_width = v[13];
    b.washer_thickness = v[14];
    b.washer_hole_dia = v[15];
    b.washer_weight = v[16];
    b.anchor_bar_dia = v[17];
    b.anchor_bar_length = v[18];
    b.anchor_bar_inner_extra = v[19];
    b.anchor_bar_outer_leg = v[20];
    b.anchor_bar_weight = v[21];
}

// Plausible range of each column of the bolt table (mm, kg; 0 of the
// stirrup spacing: no cage).  A stirrup spacing near zero would make the
// stirrup count, and the stirrups drawn, without end.
struct BoltColumnRange {
    const char* what;
    double lo, hi;
    bool zero_ok;
};
const BoltColumnRange kBoltColumns[BOLT_TABLE_COLUMNS] = {
    {"地栓直径", 1, 200, false},      {"箍筋直径", 0, 100, false},
    {"箍筋个数", 0, 1000, false},     {"箍筋间距", 1, 1e4, true},
    {"箍筋加长", -1e5, 1e5, false},   {"螺栓长度", 0, 1e5, false},
    {"螺栓露出长度", 0, 1e5, false},  {"螺纹长度", 0, 1e5, false},
    {"螺栓重量", 0, 1e5, false},      {"螺母对角尺寸", 0, 1000, false},
    {"螺母对边尺寸", 0, 1000, false}, {"螺母高度", 0, 1000, false},
    {"螺母重量", 0, 1e5, false},      {"垫板宽", 0, 1e4, false},
    {"垫板厚", 0, 1000, false},       {"垫板孔径", 0, 1000, false},
    {"垫板重量", 0, 1e5, false},      {"锚筋直径", 0, 200, false},
    {"锚筋长度", 0, 1e5, false},      {"锚筋内伸长度", -1e5, 1e5, false},
    {"锚筋外弯长度", -1e5, 1e5, false}, {"锚筋重量", 0, 1e5, false},
};

void check_table_ranges(const std::string& path, double (*rows)[BOLT_TABLE_COLUMNS], long k) {
    for (long i = 0; i < k; ++i)
        for (int c = 0; c < BOLT_TABLE_COLUMNS; ++c) {
            const BoltColumnRange& col = kBoltColumns[c];
            RangeRow row = range_real(col.what, col.lo, col.hi, &rows[i][c], col.zero_ok);
            RangeFault fault = range_find(&row, 1);
            if (!fault.row) continue;
            std::string where = path + fmt_string("第%ld行", i + 2);
            std::string text = std::string(kBadTable) + "\n" + range_message(where.c_str(), fault);
            plat_fatal(text.c_str(), BOM_CAPTION);
        }
}

// Reads the bolt table and copies the first row of the bolt's diameter.
// Returns whether a row matched.
bool read_bolt_row() {
    std::string path = g_drawing_paths.install_dir + "program\\D_bolt_cad.txt";
    FILE* f = plat_fopen(path.c_str(), "r");
    if (!f) plat_fatal("不能打开D_bolt_cad.txt文件!", BOM_CAPTION);
    TokenReader r = {f, kBadTable, BOM_CAPTION};
    long k = tok_long(&r);
    if (k < 0) plat_fatal(kBadTable, BOM_CAPTION);
    if (k > BOLT_TABLE_MAX_ROWS) plat_fatal("D_bolt_cad.txt文件表格超过60行!", BOM_CAPTION);
    static double rows[BOLT_TABLE_MAX_ROWS][BOLT_TABLE_COLUMNS];
    for (long i = 0; i < k; ++i)
        for (int c = 0; c < BOLT_TABLE_COLUMNS; ++c) rows[i][c] = tok_double(&r);
    std::fclose(f);
    check_table_ranges(path, rows, k);
    for (long i = 0; i < k; ++i) {
        if (rows[i][0] == g_anchor_bolt.bolt_dia) {
            take_row(rows[i]);
            return true;
        }
    }
    return false;
}

// Bolt length, cage stirrup count and rod weight worked out from the
// foundation instead of taken from the table.
void recompute_length(bool matched) {
    AnchorBoltData& b = g_anchor_bolt;
    const FoundationGeometry& g = g_foundation;
    double a = embedded_depth();
    double d = b.bolt_dia;
    if (g.drawing_kind == DRAWING_KIND_ROCK_ANCHOR)
        b.rod_length = g.anchor_hole_depth + b.projecting_length - g.bottom_cover +
                       g_type_settings.cap_rise;
    else if (bom_bolt_is_large())
        b.rod_length = a + b.projecting_length - 2.25 * b.anchor_bar_dia;
    else
        b.rod_length = a + b.projecting_length + 6.25 * d;
    if (b.stirrup_spacing != 0.0) {
        b.stirrup_count = (double)tok_trunc(a / b.stirrup_spacing + 1.0);
        // Every stirrup is drawn: a count beyond what a cage can hold comes
        // from a damaged depth or spacing, never from a foundation.
        if (!(b.stirrup_count <= kMaxCageStirrups)) {
            std::string text = fmt_string(
                "地栓箍筋个数%.0f超过%d，不能绘制(埋深%.0f mm，D_bolt_cad.txt中箍筋间距%g mm)!",
                b.stirrup_count, (int)kMaxCageStirrups, a, b.stirrup_spacing);
            plat_fatal(text.c_str(), BOM_CAPTION);
        }
    } else if (matched) {
        // A bolt row without its stirrup spacing is a fault of the table.
        std::string what = fmt_string("M%ld地栓箍筋间距", tok_trunc(d));
        bom_require_nonzero(b.stirrup_spacing, "D_bolt_cad.txt", what.c_str());
    } else {
        // No row for this diameter (no bolts, or a bolt the table lacks):
        // a cage of unknown spacing gets no stirrups.
        b.stirrup_count = 0.0;
    }
    b.rod_weight = d * d * b.rod_length * 0.25 * TFD_PI * 7.85 * 1e-6;
}

void put_ref(int* ref, int* flag, int n, int flag_value) {
    *ref = n;
    *flag = flag_value;
}

double count_all(double per_foundation) {
    return per_foundation * g_foundation.foundation_count;
}

}  // namespace

bool bom_bolt_is_large() {
    return g_control_settings.large_bolt_detail != 0 || g_anchor_bolt.bolt_dia > 36.0;
}

void bom_select_anchor_bolt() {
    AnchorBoltData& b = g_anchor_bolt;
    bool matched = read_bolt_row();
    if (!matched && b.bolt_dia != 0.0) {
        // A bolt the table does not know would be listed, drawn and handed
        // on with zero length, nut and washer: the drawing cannot be made.
        std::string text =
            fmt_string("D_bolt_cad.txt文件中没有M%g地脚螺栓的数据，不能绘图!", b.bolt_dia);
        plat_fatal(text.c_str(), BOM_CAPTION);
    }
    if (g_foundation.inclined_bolted) b.keep_table_length = 1.0;
    if (b.keep_table_length < 1.0) recompute_length(matched);
    // Only bolts of 42 mm and more (or every bolt drawn as a large one)
    // carry the weight of their anchor bars.
    if (g_control_settings.large_bolt_detail == 0 && b.bolt_dia < 42.0)
        b.anchor_bar_weight = 0.0;
    if (g_type_settings.bolts_as_rods != 0)
        b.set_weight = b.rod_weight;
    else
        b.set_weight = b.nut_weight + b.rod_weight + b.washer_weight + b.anchor_bar_weight;
    if (g_control_settings.write_bolt_data != 0) bom_write_bolt_file();
    // The anchor-bolt detail draws from these same fields.
}

bool bom_bolt_file_name(const std::string& job_path, std::string* out) {
    // Position just after the last path separator; a GBK trail byte may
    // equal a backslash and is stepped over with its lead byte.
    size_t start = 0;
    for (size_t i = 0; i < job_path.size(); ++i) {
        unsigned char c = (unsigned char)job_path[i];
        if (plat_gbk_lead(c) && i + 1 < job_path.size()) {
            ++i;
            continue;
        }
        if (c == '\\') start = i + 1;
    }
    if (start >= job_path.size()) return false;
    *out = job_path.substr(0, start) + "B_" + job_path.substr(start);
    return true;
}

void bom_write_bolt_file() {
    const AnchorBoltData& b = g_anchor_bolt;
    std::string name;
    if (!bom_bolt_file_name(g_drawing_paths.job_path, &name)) {
        std::string text =
            "绘图数据文件名" + g_drawing_paths.job_path + "不完整，不能生成地脚螺栓数据文件名!";
        plat_fatal(text.c_str(), BOM_CAPTION);
    }
    // Renamed over the previous file only when complete.
    OutFile out;
    FILE* f = outfile_open(&out, name) ? out.file : nullptr;
    if (!f) {
        std::string text = "不能建立地脚螺栓数据文件" + name + "!";
        plat_fatal(text.c_str(), BOM_CAPTION);
    }
    fmt_fprintf(f, "%ld %ld\n", (long)BOLT_FILE_KIND, (long)b.bolt_grade);
    fmt_fprintf(f, "%.lf %.lf %.lf %.lf %.1lf\n", b.bolt_dia, b.rod_length, b.projecting_length,
                b.thread_length, b.rod_weight);
    fmt_fprintf(f, "%.1lf %.lf %.lf %.1lf\n", b.nut_across_corners, b.nut_across_flats,
                b.nut_height, b.nut_weight);
    fmt_fprintf(f, "%.lf %.lf %.lf %.1lf\n", b.washer_width, b.washer_thickness,
                b.washer_hole_dia, b.washer_weight);
    if (bom_bolt_is_large())
        fmt_fprintf(f, "%.lf %.lf %.lf %.lf %.1lf\n", b.anchor_bar_dia, b.anchor_bar_length,
                    b.anchor_bar_inner_extra, b.anchor_bar_outer_leg, b.anchor_bar_weight);
    else
        fmt_fprintf(f, "%.lf %.lf %.lf %.lf %.1lf\n", 0.0, 0.0, 0.0, 0.0, 0.0);
    if (!outfile_commit(&out)) {
        std::string text = "写地脚螺栓数据文件" + name + "失败!";
        plat_fatal(text.c_str(), BOM_CAPTION);
    }
}

void bom_item_anchor_bolts(int n) {
    const AnchorBoltData& b = g_anchor_bolt;
    bool rods = g_foundation.drawing_kind == DRAWING_KIND_ROCK_ANCHOR ||
                g_type_settings.bolts_as_rods != 0;
    bom_put_item(n, "b1", 0, 0, b.rod_length, count_all(b.bolt_count), rods ? "根" : "套",
                 b.set_weight);
    bom_spec_prefix_number("M", b.bolt_dia, n);
    put_ref(&g_bom_refs.anchor_bolts, &g_bom_flags.anchor_bolts, n,
            g_type_settings.has_anchor_bolts);
}

void bom_item_bolt_stirrup_b7(int n) {
    const AnchorBoltData& b = g_anchor_bolt;
    double side = b.bolt_dia + b.bolt_spacing;
    double length = 4.0 * side + 25.1 * b.stirrup_dia;
    bom_put_item(n, "b7", side, side, length, count_all(b.stirrup_count), "根",
                 bom_bar_unit_weight(length, g_bar_masses.bolt_stirrup));
    bom_spec_prefix_number("%%c", b.stirrup_dia, n);
    put_ref(&g_bom_refs.bolt_stirrup_b7, &g_bom_flags.bolt_stirrup_b7, n, 1);
}

void bom_item_bolt_ring_br(int n) {
    const AnchorBoltData& b = g_anchor_bolt;
    double dia = b.bolt_dia + 2.0 * b.bolt_spacing;
    double length = 12.5 * b.stirrup_dia + dia * TFD_PI;
    bom_put_item(n, "br", dia, dia, length, count_all(b.stirrup_count), "根",
                 bom_bar_unit_weight(length, g_bar_masses.bolt_stirrup));
    bom_spec_prefix_number("%%c", b.stirrup_dia, n);
    put_ref(&g_bom_refs.bolt_ring_br, &g_bom_flags.bolt_ring_br, n, 1);
}

void bom_item_bolt_stirrup_b8(int n) {
    const AnchorBoltData& b = g_anchor_bolt;
    double s = b.bolt_spacing;
    double inner = b.stirrup_dia + b.bolt_dia;
    double r2 = 2.0 * s * s - inner * inner;
    if (!(r2 >= 0.0)) {
        std::string text = fmt_string(
            "地脚螺栓间距%.0f太小，放不下M%ld螺栓的地栓箍筋!", s, tok_trunc(b.bolt_dia));
        plat_fatal(text.c_str(), BOM_CAPTION);
    }
    double q = std::sqrt(r2);
    double length = 2.0 * b.stirrup_dia + q + b.bolt_dia + b.stirrup_b8_extra;
    bom_put_item(n, "b8", q + b.bolt_dia, 0, length, count_all(b.stirrup_count), "根",
                 bom_bar_unit_weight(length, g_bar_masses.bolt_stirrup));
    bom_spec_prefix_number("%%c", b.stirrup_dia, n);
    put_ref(&g_bom_refs.bolt_stirrup_b8, &g_bom_flags.bolt_stirrup_b8, n, 1);
}

void bom_item_nuts(int n) {
    const AnchorBoltData& b = g_anchor_bolt;
    double per_bolt = g_foundation.drawing_kind == DRAWING_KIND_ROCK_ANCHOR ? 3.0 : 2.0;
    bom_put_item(n, "m1", 0, 0, b.nut_across_corners, count_all(per_bolt * b.bolt_count), "个",
                 b.nut_weight / 2.0);
    bom_spec_prefix_number("M", b.bolt_dia, n);
    put_ref(&g_bom_refs.nuts, &g_bom_flags.nuts, n, 1);
}

void bom_item_washers(int n) {
    const AnchorBoltData& b = g_anchor_bolt;
    bom_put_item(n, "d1", 0, 0, b.washer_width, count_all(b.bolt_count), "个", b.washer_weight);
    bom_spec_prefix_number("-", b.washer_thickness, n);
    put_ref(&g_bom_refs.washers, &g_bom_flags.washers, n, 1);
}

void bom_item_anchor_bars(int n) {
    const AnchorBoltData& b = g_anchor_bolt;
    bom_put_item(n, "m2", 0, 0, b.anchor_bar_length, count_all(3.0 * b.bolt_count), "根",
                 b.anchor_bar_weight / 3.0);
    bom_spec_prefix_number("%%c", b.anchor_bar_dia, n);
    put_ref(&g_bom_refs.anchor_bars, &g_bom_flags.anchor_bars, n, 1);
}

void bom_item_step_bolts(int n) {
    bom_put_item(n, "jd1", 0, 0, 160, count_all(g_anchor_bolt.bolt_count), "个", 0.39);
    bom_spec_prefix_number("M", 16, n);
    put_ref(&g_bom_refs.step_bolts, &g_bom_flags.step_bolts, n, 1);
}
