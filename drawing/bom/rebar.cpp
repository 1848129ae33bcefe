// Reinforcement items of the bill of materials and the anchorage length of
// the column main bars.
#include "drawing/bom/rebar.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "design/common/constants.h"
#include "drawing/bom/bom.h"
#include "drawing/frame/frame.h"
#include "drawing/model/foundation.h"
#include "platform/fmt.h"
#include "platform/plat.h"
#include "platform/ranges.h"
#include "platform/tokens.h"

namespace {

// Captions: the strength tables are the design program's own and keep its
// caption; the thin-base messages are the tower-drawing ones.
const char* const kCapTables = "基础设计程序";
const char* const kCapTower = "铁塔基础绘图程序";
const char* const kBadSteel = "D_Steel.txt文件数据有误!";
// Stirrups of one column: a 20 m column at a 20 mm pitch.
const double kMaxColumnStirrups = 1000;
const char* const kClash = "地栓箍筋与主柱箍筋相碰，程序是否继续？";

// The clash question is asked at most once a run.
bool g_clash_asked = false;

[[noreturn]] void fatal(const std::string& text, const char* caption) {
    plat_fatal(text.c_str(), caption);
}

// A fault of the drawing data file, named by its path.
[[noreturn]] void bad_job_value(const std::string& what) {
    fatal(g_drawing_paths.job_path + "文件数据有误：" + what + "!", BOM_CAPTION);
}

FILE* open_table(const char* file, const char* open_text, const char* caption) {
    std::string path = g_drawing_paths.install_dir + "program\\" + file;
    FILE* f = plat_fopen(path.c_str(), "r");
    if (!f) plat_fatal(open_text, caption);
    return f;
}

// Row count of a table: a whole number, not negative.
long read_count(TokenReader* r) {
    long k = tok_long(r);
    if (k < 0) plat_fatal(r->fail_text, r->fail_caption);
    return k;
}

// D_Steel.txt: stirrup diameter, spacing limit and ring lap of the main
// bar.  Every row is read (a short or malformed table is reported even when
// an earlier row matched); the first row of the diameter wins.
void read_steel_table() {
    FILE* f = open_table("D_Steel.txt", "不能打开D_Steel.txt文件!", BOM_CAPTION);
    TokenReader r = {f, kBadSteel, BOM_CAPTION};
    long k = read_count(&r);
    double key = (double)tok_trunc(g_foundation.column_bar_dia);
    bool found = false;
    double stirrup = 0.0, limit = 0.0, lap = 0.0;
    for (long i = 0; i < k; ++i) {
        double dia = tok_double(&r);
        double v1 = tok_double(&r);
        double v2 = tok_double(&r);
        double v3 = tok_double(&r);
        // Plausible ranges (mm): the stirrups of the column are counted
        // from these and drawn one by one.
        const RangeRow rows[] = {
            range_real("主筋直径", 1, 200, &dia),
            range_real("箍筋直径", 0, 100, &v1),
            range_real("箍筋间距", 10, 1e4, &v2, true),
            range_real("搭接长度", 0, 1e5, &v3),
        };
        RangeFault fault = range_find(rows, 4);
        if (fault.row) {
            std::fclose(f);
            std::string where = fmt_string("D_Steel.txt第%ld行", i + 2);
            fatal(std::string(kBadSteel) + "\n" + range_message(where.c_str(), fault), BOM_CAPTION);
        }
        if (!found && dia == key) {
            found = true;
            stirrup = v1;
            limit = v2;
            lap = v3;
        }
    }
    std::fclose(f);
    if (k == 0) return;   // nothing to search: the values stay
    if (!found) plat_fatal("没有该直径的主筋，请重新选择主筋直径!", BOM_CAPTION);
    g_rebar.stirrup_dia = stirrup;
    g_rebar.stirrup_spacing_limit = limit;
    g_rebar.ring_lap = lap;
}

// Column `col` (2 or 3: 1 is the key) of the first row of a strength table
// whose key equals `key`; `cols` values a row.  A missing key, or a
// strength of 0 or less, is reported.
double read_strength(const char* file, int cols, int col, long key, const char* key_text,
                     const char* value_name) {
    std::string open_text = std::string("不能打开数据文件(") + file + ")!";
    FILE* f = open_table(file, open_text.c_str(), kCapTables);
    std::string bad = fmt_string("数据文件(%s)有误或不完整!", file);
    TokenReader r = {f, bad.c_str(), kCapTables};
    long k = read_count(&r);
    bool found = false;
    double value = 0.0;
    for (long i = 0; i < k; ++i) {
        double row_key = 0.0, v = 0.0;
        for (int c = 1; c <= cols; ++c) {
            double x = tok_double(&r);
            if (c == 1) row_key = x;
            if (c == col) v = x;
        }
        if (!found && tok_trunc(row_key) == key) {
            found = true;
            value = v;
        }
    }
    std::fclose(f);
    if (!found) fatal(fmt_string("数据文件(%s)中无%s%ld的数据!", file, key_text, key), kCapTables);
    if (!(value > 0.0))
        fatal(fmt_string("数据文件(%s)中%s%ld的%s不能为0或负数!", file, key_text, key, value_name),
              kCapTables);
    return value;
}

bool plain_steel(int kind) { return kind == 235; }
const char* bar_prefix(int kind) { return plain_steel(kind) ? "%%c" : "%%u%%c%%u"; }
// The two hooks of a plain bar.
double hooks(int kind, double dia) { return plain_steel(kind) ? 12.5 * dia : 0.0; }

double count_all(double per_foundation) {
    return per_foundation * g_foundation.foundation_count;
}

// Fills entry n as a bar item ("根", unit weight rounded to 0.01 kg) and
// its size text.
void put_bar(int n, const char* code, double dim_a, double dim_b, double length, double count,
             double mass, const char* prefix, double dia) {
    bom_put_item(n, code, dim_a, dim_b, length, count, "根", bom_bar_unit_weight(length, mass));
    bom_spec_prefix_number(prefix, dia, n);
}

void mark(int* ref, int* flag, int n) {
    *ref = n;
    *flag = 1;
}

// Thin-base checks of the main bars: the base must hold 0.45 la and 250 mm
// of straight anchorage, and with a 22 d hook the whole la.
void check_thin_base(const char* text) {
    double a = bom_anchorage_depth();
    double la = g_rebar.anchorage_length;
    double d = g_foundation.column_bar_dia;
    if (a < 0.45 * la || a < 250.0 || a + 22.0 * d < la) plat_fatal(text, kCapTower);
}

// Length of a main bar of vertical leg dim_a: straight when the base holds
// la, otherwise bent into the base with the hook of g_rebar.hook_length.
// kind_402_hook: the high column bends without a horizontal leg.
double main_bar_length(double dim_a, bool kind_402_hook) {
    const FoundationGeometry& g = g_foundation;
    double a = bom_anchorage_depth();
    double la = g_rebar.anchorage_length;
    double d = g.column_bar_dia;
    double length = dim_a + hooks(g.column_steel_kind, d);
    if (la <= a) return length;
    double h;
    if (kind_402_hook) {
        h = 0.0;
    } else {
        if (a < 0.4 * la) {
            plat_message_box("主柱垂直锚固长度小于0.4×锚固长度!", BOM_CAPTION, PLAT_MB_OK);
            std::exit(1);
        }
        h = std::fmax(15.0 * d, la - a);
    }
    g_rebar.hook_length = h;
    return length + h + 0.5;
}

// Bars between the corners of both faces, all foundations.
double side_bar_count() {
    const FoundationGeometry& g = g_foundation;
    return count_all(2.0 * g.column_bars_per_side + 2.0 * (g.column_bars_per_side_y - 2.0) - 4.0);
}

// First dimension and length of the item numbered just before n (the main
// bars, whose bent shape the side bars repeat).
void previous_item(int n, double* dim_a, double* length) {
    int p = bom_item_slot(n - 1);
    *dim_a = g_bom_table.dim_a[p];
    *length = g_bom_table.length[p];
}

// Bars a side of the column as the tie tables know them (3 to 16).
int tie_bars_per_side() {
    double v = g_foundation.column_bars_per_side;
    long n = tok_trunc(v);
    if (n < 3 || n > 16 || (double)n != v)
        bad_job_value(fmt_string("主柱每边钢筋根数%g不在3至16之间，不能计算内箍筋", v));
    return (int)n;
}

// Clear width of the stirrup.
double stirrup_width() { return g_foundation.column_width - 2.0 * g_foundation.cover; }

// The Yes/No question when the ties come closer to the bolts than the bolt
// cage needs.  No ends the program.
void ask_clash(double clear_space) {
    const AnchorBoltData& b = g_anchor_bolt;
    double limit = 0.5 * b.bolt_spacing + 0.5 * b.bolt_dia + 8.0;
    if (!(clear_space < limit) || g_clash_asked) return;
    g_clash_asked = true;
    int answer =
        plat_message_box(kClash, BOM_CAPTION, PLAT_MB_YESNO | PLAT_MB_ICONINFORMATION);
    if (answer != PLAT_IDYES) std::exit(1);
}

}  // namespace

void bom_rebar_reset() { g_clash_asked = false; }

double bom_anchorage_depth() {
    return g_foundation.base_thickness - g_foundation.bottom_cover;
}

double bom_tie_clearance(double d) {
    static const double kDia[] = {12, 14, 16, 20, 22, 25, 26, 30, 32};
    static const double kClear[] = {5, 6, 7, 8, 9, 10, 11, 12, 13};
    for (int i = 0; i < 9; ++i)
        if (d <= kDia[i]) return kClear[i];
    return 13.0;
}

void bom_anchorage_length() {
    const FoundationGeometry& g = g_foundation;
    RebarResults& rr = g_rebar;
    read_steel_table();

    double d = g.column_bar_dia;
    double sd = rr.stirrup_dia;
    double cv = g.cover;
    double r;
    if (g.drawing_kind == DRAWING_KIND_ROCK_HIGH_COLUMN)
        r = g.exposure + g.column_height - 2.0 * (sd + d) - cv - g.bottom_cover;
    else if (g.step_count < 1.0)
        r = g.column_height - 2.0 * (cv + sd + d);
    else
        r = g.column_height - (cv + sd + d) - 100.0;
    if (!(rr.stirrup_spacing_limit > 0.0))
        fatal(fmt_string("D_Steel.txt文件数据有误：主筋直径%ld的箍筋间距必须大于0!",
                         tok_trunc(d)),
              BOM_CAPTION);
    double spaces = (double)tok_trunc(r / rr.stirrup_spacing_limit + 0.999);
    // Every stirrup is drawn: more than a column can hold comes from a
    // damaged height or spacing.
    if (spaces > kMaxColumnStirrups)
        bad_job_value(fmt_string("主柱箍筋个数%.0f超过%d(布置长度%.0f，箍筋间距%g)", spaces,
                                 (int)kMaxColumnStirrups, r, rr.stirrup_spacing_limit));
    if (spaces < 1.0)
        bad_job_value(fmt_string("主柱箍筋布置长度%.0f太短，不能布置箍筋", r));
    rr.stirrup_spaces = spaces;
    rr.stirrup_pitch = (double)tok_trunc(r / spaces + 0.555);

    double alpha = plain_steel(g.column_steel_kind) ? 0.16 : 0.14;
    double k = tok_trunc(d) > 25 ? 1.1 : 1.0;
    double ft = read_strength("T_B5019.txt", 4, 3, g.concrete_grade, "混凝土等级C",
                              "抗拉强度设计值");
    double fy = read_strength("T_B5021.txt", 5, 2, g.column_steel_kind, "钢筋种类",
                              "强度设计值");
    rr.anchorage_length = d * alpha * k * fy / ft;
}

void bom_item_main_bars(int n) {
    const FoundationGeometry& g = g_foundation;
    bool high_column = g.drawing_kind == DRAWING_KIND_ROCK_HIGH_COLUMN;
    if (!high_column) check_thin_base("基础底板太薄，锚固不满足。");
    double dim_a = (high_column ? g.exposure + g.column_height : g.column_height + g.base_thickness) -
                   g.cover - g.bottom_cover;
    double length = main_bar_length(dim_a, high_column);
    double per;
    switch (g.drawing_kind) {
    case DRAWING_KIND_STEPPED:
    case DRAWING_KIND_HALF_DUG_COLUMN: per = 4.0; break;
    case DRAWING_KIND_FULL_DUG:
    case DRAWING_KIND_ROCK_HIGH_COLUMN: per = g.column_bars_per_side; break;
    default: per = (g.column_bars_per_side - 1.0) * 4.0; break;   // every bar of a square column
    }
    bool bent = g_rebar.anchorage_length > bom_anchorage_depth() && !high_column;
    put_bar(n, bent ? "r2" : "r1", dim_a, g_rebar.hook_length, length, count_all(per),
            g_bar_masses.main_bar, bar_prefix(g.column_steel_kind), g.column_bar_dia);
    mark(&g_bom_refs.main_bars, &g_bom_flags.main_bars, n);
}

void bom_item_side_bars(int n) {
    const FoundationGeometry& g = g_foundation;
    double la = g_rebar.anchorage_length;
    bool straight = la <= bom_anchorage_depth();
    double dim_a, length;
    if (straight) {
        dim_a = g.column_height - g.cover + la;
        length = dim_a + hooks(g.column_steel_kind, g.column_bar_dia);
    } else {
        previous_item(n, &dim_a, &length);
    }
    put_bar(n, straight ? "r1" : "r2", dim_a, g_rebar.hook_length, length, side_bar_count(),
            g_bar_masses.main_bar, bar_prefix(g.column_steel_kind), g.column_bar_dia);
    mark(&g_bom_refs.side_bars, &g_bom_flags.side_bars, n);
}

void bom_item_main_bars_inclined(int n) {
    const FoundationGeometry& g = g_foundation;
    check_thin_base("基础底板太薄,锚固不满足。");
    double dim_a = g_rebar.column_slant_length - g.cover - g.bottom_cover;
    double length = main_bar_length(dim_a, false);
    double per = g.drawing_kind == DRAWING_KIND_HALF_DUG_INCLINED
                     ? 4.0
                     : (g.column_bars_per_side - 1.0) * 4.0;
    bool bent = g_rebar.anchorage_length > bom_anchorage_depth();
    put_bar(n, bent ? "r2" : "r1", dim_a, g_rebar.hook_length, length, count_all(per),
            g_bar_masses.main_bar, bar_prefix(g.column_steel_kind), g.column_bar_dia);
    mark(&g_bom_refs.main_bars_inclined, &g_bom_flags.main_bars_inclined, n);
}

void bom_item_main_bars_inclined_alt(int n) {
    const FoundationGeometry& g = g_foundation;
    double la = g_rebar.anchorage_length;
    bool straight = la <= bom_anchorage_depth();
    double dim_a, length;
    if (straight) {
        double full = g.column_height + g.base_thickness;
        if (full == 0.0) bad_job_value("主柱高度与底板厚度之和不能为0");
        dim_a = g_rebar.column_slant_length * g.column_height / full - g.cover + la;
        length = dim_a + hooks(g.column_steel_kind, g.column_bar_dia);
    } else {
        previous_item(n, &dim_a, &length);
    }
    put_bar(n, straight ? "r1" : "r2", dim_a, g_rebar.hook_length, length, side_bar_count(),
            g_bar_masses.main_bar, bar_prefix(g.column_steel_kind), g.column_bar_dia);
    mark(&g_bom_refs.main_bars_inclined_alt, &g_bom_flags.main_bars_inclined_alt, n);
}

double bom_column_stirrups() {
    const FoundationGeometry& g = g_foundation;
    const double m = g_rebar.stirrup_spaces;
    if (g.drawing_kind == DRAWING_KIND_ROCK_HIGH_COLUMN) return m + 1.0;
    if (g.drawing_kind == DRAWING_KIND_FULL_DUG)
        return m + (g_type_settings.bolt_option == 2 ? 2.0 : 0.0);
    return g.step_count >= 1.0 ? m - 1.0 : m + 1.0;
}

void bom_item_stirrups(int n) {
    double sd = g_rebar.stirrup_dia;
    double side = stirrup_width();
    double length = 4.0 * side + 25.1 * sd;
    put_bar(n, "h1", side, side, length, count_all(bom_column_stirrups()), g_bar_masses.stirrup,
            "%%c", sd);
    mark(&g_bom_refs.stirrups, &g_bom_flags.stirrups, n);
}

void bom_item_inner_ties(int n) {
    int m = tie_bars_per_side();
    double w0 = stirrup_width();
    double d = g_foundation.column_bar_dia;
    double sd = g_rebar.stirrup_dia;
    double D = bom_tie_clearance(d);
    double p = w0 / (m - 1);   // bar pitch along a face
    const char* code = "h2";
    double dim_a, dim_b, length;
    if (m == 3 || m == 5 || m == 9) {
        code = "h1";
        dim_a = d + 0.5 * (w0 - d) * 1.414 + 2.0 * sd;
        dim_b = dim_a;
        length = 2.0 * (dim_a + dim_b) + 25.1 * sd;
    } else {
        // Bar pitches spanned by the tie across (a) and along (b) the face.
        double across = 1.0, along = 1.0;
        switch (m) {
        case 4: across = 1; along = 1; break;
        case 6: across = 1; along = 2; break;
        case 7: across = 2; along = 2; break;
        case 8: across = 3; along = 2; break;
        case 10: across = 1; along = 4; break;
        case 11: across = 2; along = 4; break;
        case 12: across = 3; along = 4; break;
        case 13: across = 2; along = 5; break;
        case 14: across = 1; along = 6; break;
        case 15: across = 2; along = 6; break;
        default: across = 3; along = 6; break;   // 16
        }
        dim_a = across * p + D;
        dim_b = (along * p - 0.5 * D) * 1.4142;
        length = 4.0 * (dim_a + dim_b) + 37.3 * sd;
    }
    double clear = -1.0;   // no question for other bar counts
    switch (m) {
    case 3: case 5: clear = 0.25 * w0; break;
    case 4: case 7: clear = w0 / 3.0; break;
    case 6: clear = 1.5 * w0 / 5.0; break;
    case 8: clear = 2.5 * w0 / 7.0; break;
    default: break;
    }
    if (clear >= 0.0) ask_clash(clear);
    put_bar(n, code, dim_a, dim_b, length, count_all(bom_column_stirrups()), g_bar_masses.stirrup,
            "%%c", sd);
    mark(&g_bom_refs.inner_ties, &g_bom_flags.inner_ties, n);
}

void bom_item_inner_ties_alt(int n) {
    int m = tie_bars_per_side();
    if (m < 9) bad_job_value(fmt_string("主柱每边钢筋根数%d少于9，没有第二种内箍筋", m));
    double w0 = stirrup_width();
    double sd = g_rebar.stirrup_dia;
    double D = bom_tie_clearance(g_foundation.column_bar_dia);
    double p = w0 / (m - 1);
    static const double kAcross[] = {4, 5, 6, 7, 6, 7, 8, 9};   // m = 9 .. 16
    static const double kAlong[] = {2, 2, 2, 2, 3, 3, 3, 3};
    double dim_a = kAcross[m - 9] * p + D;
    double dim_b = (kAlong[m - 9] * p - 0.5 * D) * 1.4142;
    double length = 4.0 * (dim_a + dim_b) + 37.3 * sd;
    if (m == 9) ask_clash(0.25 * w0);
    put_bar(n, "h2", dim_a, dim_b, length, count_all(bom_column_stirrups()), g_bar_masses.stirrup,
            "%%c", sd);
    mark(&g_bom_refs.inner_ties_alt, &g_bom_flags.inner_ties_alt, n);
}

void bom_item_round_stirrups(int n) {
    const FoundationGeometry& g = g_foundation;
    double sd = g_rebar.stirrup_dia;
    double e = 2.0 * sd + g.column_width - 2.0 * g.cover;
    double length = (e + sd) * TFD_PI + g_rebar.ring_lap;
    put_bar(n, "h3", 0.0, g.column_width - 2.0 * g.cover, length, count_all(bom_column_stirrups()),
            g_bar_masses.stirrup, "%%c", sd);
    mark(&g_bom_refs.round_stirrups, &g_bom_flags.round_stirrups, n);
}

void bom_item_ring_stirrups(int n) {
    const FoundationGeometry& g = g_foundation;
    const TypeSettings& ts = g_type_settings;
    double rd = ts.ring_bar_dia;
    double e = g.column_width - 2.0 * g.cover - 2.0 * g.column_bar_dia - 2.0 * g_rebar.stirrup_dia;
    double length = (e + rd) * TFD_PI + g_rebar.ring_lap;
    double h = g.drawing_kind == DRAWING_KIND_ROCK_HIGH_COLUMN
                   ? g.exposure + g.column_height - 2.0 * g.bottom_cover
                   : g.plate_height + g.column_height + g.frustum_height - 90.0;
    bom_require_nonzero(ts.ring_bar_spacing, g_program_traits.settings_file, "内箍筋间距");
    // Rings at both ends of the height and at every spacing between.
    double rings = (double)tok_trunc(h / ts.ring_bar_spacing) + 1.0;
    put_bar(n, "h3n", 0.0, e, length, count_all(rings), g_bar_masses.ring_bar, "%%c", rd);
    if (ts.bolt_option == 2) g_bar_masses.stirrup = bom_bar_mass(rd);
    mark(&g_bom_refs.ring_stirrups, &g_bom_flags.ring_stirrups, n);
}

void bom_item_step_bars(int n) {
    const FoundationGeometry& g = g_foundation;
    double dim_a = 2.0 * g.step_width[0] + g.column_width - 2.0 * g.cover;
    double leg = g_type_settings.step_bar_option == 0
                     ? 20.0 * g.step_bar_dia
                     : g.step_height[1] + g.step_height[0] - 2.0 * g.cover;
    double length = dim_a + 2.0 * leg + hooks(g.step_steel_kind, g.step_bar_dia);
    put_bar(n, "s1", dim_a, leg, length, count_all(2.0 * g.step_bar_count), g_bar_masses.step_bar,
            bar_prefix(g.step_steel_kind), g.step_bar_dia);
    mark(&g_bom_refs.step_bars, &g_bom_flags.step_bars, n);
}

namespace {

void slab_bars(int n, const char* code, double bars) {
    const FoundationGeometry& g = g_foundation;
    double dim_a = g.base_width - 2.0 * g.cover;
    double length = dim_a + hooks(g.plate_steel_kind, g.plate_bar_dia);
    put_bar(n, code, dim_a, 0.0, length, count_all(2.0 * bars), g_bar_masses.plate_bar,
            bar_prefix(g.plate_steel_kind), g.plate_bar_dia);
}

}  // namespace

void bom_item_slab_top_bars(int n) {
    slab_bars(n, "s2", g_foundation.plate_top_bar_count);
    mark(&g_bom_refs.slab_top_bars, &g_bom_flags.slab_top_bars, n);
}

void bom_item_slab_bottom_bars(int n) {
    slab_bars(n, "s2_D", g_foundation.plate_bottom_bar_count);
    mark(&g_bom_refs.slab_bottom_bars, &g_bom_flags.slab_bottom_bars, n);
}

void bom_item_erection_bars(int n) {
    const FoundationGeometry& g = g_foundation;
    const TypeSettings& ts = g_type_settings;
    double e = ts.erection_bar_dia;
    double p = g.plate_bar_dia;
    double cv = g.cover;
    bool two_steps = tok_trunc(g.step_count) == 2;
    double H = two_steps ? g.step_height[1] : g.step_height[0];
    double h = H - 2.0 * cv - 3.0 * p - 0.5 * e;
    double l = std::sqrt(h * h + 100.0);
    double length;
    if (ts.erection_bar_shape == 1) {
        if (!(g.plate_top_bar_count >= 2.0))
            bad_job_value(fmt_string("底板上筋根数%g少于2根，不能计算架立钢筋", g.plate_top_bar_count));
        length = 2.0 * l + p + (g.base_width - 2.0 * (1.5 * p + cv)) / (g.plate_top_bar_count - 1.0) +
                 e + 20.0 + 200.0;
    } else {
        double o = two_steps ? g.step_height[1] - cv - g.bottom_cover : g.step_height[0] - 2.0 * cv;
        length = 3.0 * (2.0 * ts.erection_bar_leg + 2.0 * (o - 3.0 * p - e));
    }
    double cls = g.erection_bar_class;
    put_bar(n, "s9", 0.0, 0.0, length, count_all(cls * cls), g_bar_masses.erection_bar, "%%c", e);
    mark(&g_bom_refs.erection_bars, &g_bom_flags.erection_bars, n);
}
