// Material list file D_Clb.Txt, its read-back, and the hand-off file
// T_namely.Txt of a tension foundation.
#include "drawing/bom/clb.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "drawing/bom/bolts.h"
#include "drawing/bom/bom.h"
#include "drawing/frame/frame.h"
#include "drawing/model/foundation.h"
#include "platform/fmt.h"
#include "platform/outfile.h"
#include "platform/plat.h"
#include "platform/tokens.h"

namespace {

[[noreturn]] void fail(const std::string& text) { plat_fatal(text.c_str(), BOM_CAPTION); }

// One row to print: the item number the reference holds, when the item was
// listed in this run and the row's condition holds.
void pick(int* rows, int* n, int ref, int flag, bool condition) {
    if (!flag || !condition) return;
    if (*n >= CLB_MAX_ROWS)
        fail(fmt_string("材料表超过%d行，不能写入材料表文件!", (int)CLB_MAX_ROWS));
    rows[(*n)++] = bom_item_slot(ref);
}

// Rows in the order of the file.
int rows_to_print(int* rows) {
    const BomItemRefs& r = g_bom_refs;
    const BomItemFlags& f = g_bom_flags;
    const TypeSettings& ts = g_type_settings;
    bool bolts = ts.has_anchor_bolts != 0;
    bool as_rods = ts.bolts_as_rods == 1;
    bool option2 = ts.bolt_option == 2;
    bool kind403 = g_foundation.drawing_kind == DRAWING_KIND_ROCK_ANCHOR;
    bool nut_rows = (bolts && as_rods && !option2) || kind403;
    int n = 0;
    pick(rows, &n, r.anchor_bolts, f.anchor_bolts, bolts && !option2 && ts.skip_bolt_rows == 0);
    pick(rows, &n, r.nuts, f.nuts, nut_rows);
    pick(rows, &n, r.washers, f.washers, nut_rows);
    pick(rows, &n, r.anchor_bars, f.anchor_bars,
         bolts && as_rods && !option2 && bom_bolt_is_large() && !kind403);
    pick(rows, &n, r.step_bolts, f.step_bolts, true);
    pick(rows, &n, r.bolt_stirrup_b7, f.bolt_stirrup_b7, bolts);
    pick(rows, &n, r.bolt_stirrup_b8, f.bolt_stirrup_b8, bolts);
    pick(rows, &n, r.bolt_ring_br, f.bolt_ring_br, bolts);
    pick(rows, &n, r.inserted_angle, f.inserted_angle, true);
    pick(rows, &n, r.anchor_angle, f.anchor_angle, true);
    if (g_inserted_angle.connection_form == 2) {
        pick(rows, &n, r.stiffener_a, f.stiffener_a, true);
        pick(rows, &n, r.stiffener_b, f.stiffener_b, true);
    } else {
        pick(rows, &n, r.anchor_rod, f.anchor_rod, true);
        pick(rows, &n, r.locating_plate, f.locating_plate, true);
    }
    pick(rows, &n, r.main_bars, f.main_bars, true);
    pick(rows, &n, r.side_bars, f.side_bars, true);
    pick(rows, &n, r.main_bars_inclined, f.main_bars_inclined, true);
    pick(rows, &n, r.main_bars_inclined_alt, f.main_bars_inclined_alt, true);
    pick(rows, &n, r.stirrups, f.stirrups, true);
    pick(rows, &n, r.inner_ties, f.inner_ties, true);
    pick(rows, &n, r.inner_ties_alt, f.inner_ties_alt, true);
    pick(rows, &n, r.round_stirrups, f.round_stirrups, true);
    pick(rows, &n, r.ring_stirrups, f.ring_stirrups, true);
    pick(rows, &n, r.step_bars, f.step_bars, true);
    pick(rows, &n, r.slab_top_bars, f.slab_top_bars, true);
    pick(rows, &n, r.slab_bottom_bars, f.slab_bottom_bars, true);
    pick(rows, &n, r.erection_bars, f.erection_bars, true);
    return n;
}

void require_finite(double v, int item) {
    if (!std::isfinite(v)) fail(fmt_string("材料表第%d项的数值有误，不能写入材料表文件!", item));
}

void write_row(FILE* f, int i) {
    const BomTable& t = g_bom_table;
    require_finite(t.item_no[i], i);
    require_finite(t.dim_a[i], i);
    require_finite(t.dim_b[i], i);
    require_finite(t.length[i], i);
    require_finite(t.count[i], i);
    require_finite(t.unit_weight[i], i);
    require_finite(t.total_weight[i], i);
    fmt_fprintf(f, "%5.lf %5s %5s %6.lf %6.lf %6.lf %6.lf %6s %6.2lf %6.1lf\n", t.item_no[i],
                t.code[i] ? t.code[i] : "", t.spec[i], t.dim_a[i], t.dim_b[i], t.length[i],
                t.count[i], t.unit[i] ? t.unit[i] : "", t.unit_weight[i], t.total_weight[i]);
}

// Whole part of a real for an "%d" field, clamped to int.
int whole_int(double v) {
    long w = tok_trunc(v);
    if (w > INT_MAX) return INT_MAX;
    if (w < INT_MIN) return INT_MIN;
    return (int)w;
}

// rows: the row count of the D_Clb.Txt it goes with, so that the
// compression run numbers its items and places its table after the rows
// the tension run really printed.
void write_namely(int rows) {
    const FoundationGeometry& g = g_foundation;
    std::string path = g_drawing_paths.install_dir + "program\\T_namely.Txt";
    OutFile out;
    FILE* f = outfile_open(&out, path) ? out.file : nullptr;
    if (!f) fail("不能建立数据文件" + path + "!");
    fmt_fprintf(f, "%ld %ld %d %d\n", (long)rows,
                g_control_settings.detailed_concrete_table != 0 ? 3L : 1L,
                whole_int(g.elevation_scale), whole_int(g.column_height - g.exposure));
    if (!outfile_commit(&out)) fail("写数据文件" + path + "失败!");
}

// Name of the material list file in messages.
std::string clb_name() { return g_drawing_paths.install_dir + "D_Clb.txt"; }

[[noreturn]] void bad_file() { fail("材料表文件" + clb_name() + "数据有误或不完整!"); }

// A word of the file that must be a number.
double number_of(const char* word) {
    char* end = nullptr;
    double v = std::strtod(word, &end);
    if (end == word || *end != '\0' || !std::isfinite(v)) bad_file();
    return v;
}

bool is_angle_item(const char* code) {
    static const char* const kAngleItems[] = {"j1", "j2", "j3", "DW", "j4", "j5"};
    for (const char* c : kAngleItems)
        if (std::strcmp(code, c) == 0) return true;
    return false;
}

double row_total(int row) { return number_of(g_bom_rows.rows[row].total_weight); }

// Sum of the total weights of rows first..last that the file holds.
double rows_total(int first, int last) {
    double sum = 0.0;
    for (int i = first; i <= last && i <= g_bom_rows.count; ++i) sum += row_total(i);
    return sum;
}

}  // namespace

void bom_write_clb() {
    int declared = g_bom_table.declared_rows;
    if (declared < 0 || declared > CLB_MAX_ROWS)
        fail(fmt_string("材料表行数%d超出0至%d的范围，不能写入材料表文件!", declared,
                        (int)CLB_MAX_ROWS));
    int rows[CLB_MAX_ROWS];
    int n = rows_to_print(rows);
    double count = g_foundation.foundation_count;
    const ConcreteVolumes& v = g_concrete_volumes;
    double volumes[4] = {v.body * count, v.lean * count, v.cap * count, v.ring * count};
    for (double x : volumes)
        if (!std::isfinite(x)) fail("混凝土方量有误，不能写入材料表文件!");

    std::string path = g_drawing_paths.install_dir + "\\D_Clb.Txt";
    std::string name = g_drawing_paths.install_dir + "D_Clb.Txt";
    // Both hand-off files are renamed into place only when complete.
    OutFile out;
    FILE* f = outfile_open(&out, path) ? out.file : nullptr;
    if (!f) fail("不能建立材料表文件" + name + "!");
    fmt_fprintf(f, "%ld\n", (long)n);
    for (int i = 0; i < n; ++i) write_row(f, rows[i]);
    fmt_fprintf(f, "%8.3f %8.3f %8.3f %8.3f\n", volumes[0], volumes[1], volumes[2], volumes[3]);
    if (!outfile_commit(&out)) fail("写材料表文件" + name + "失败!");

    if (g_foundation.load_kind == 1) write_namely(n);
}

void bom_read_clb() {
    std::string path = g_drawing_paths.install_dir + "D_Clb.txt";
    // The list this run has just written may still wait for its rename.
    FILE* f = plat_fopen(outfile_read_name(path).c_str(), "r");
    if (!f) plat_fatal("不能打开材料表文件!", BOM_CAPTION);
    std::string text = "材料表文件" + clb_name() + "数据有误或不完整!";
    TokenReader r{f, text.c_str(), BOM_CAPTION};
    long count = tok_long(&r);
    if (count < 0 || count > CLB_MAX_ROWS) {
        std::fclose(f);
        fail(fmt_string("材料表文件%s的行数%ld超出0至%d的范围!", clb_name().c_str(), count,
                        (int)CLB_MAX_ROWS));
    }
    g_bom_rows = BomRows();
    g_bom_rows.count = (int)count;
    const size_t size = BOM_SPEC_MAX_CHARS + 1;
    for (int i = 1; i <= count; ++i) {
        BomRow& row = g_bom_rows.rows[i];
        char* fields[10] = {row.item_no, row.code,  row.spec,        row.dim_a,
                            row.dim_b,   row.length, row.count,      row.unit,
                            row.unit_weight, row.total_weight};
        for (char* field : fields) tok_word(&r, field, size);
    }
    double volumes[4];
    for (double& x : volumes) x = tok_double(&r);
    std::fclose(f);

    // Every numeric word of a row must be a number.
    for (int i = 1; i <= count; ++i) {
        const BomRow& row = g_bom_rows.rows[i];
        const char* numbers[7] = {row.item_no, row.dim_a,       row.dim_b,       row.length,
                                  row.count,   row.unit_weight, row.total_weight};
        for (const char* w : numbers) number_of(w);
    }

    MaterialTotals& t = g_material_totals;
    t.body_volume = bom_round_volume(volumes[0]);
    t.lean_volume = bom_round_volume(volumes[1]);
    t.cap_volume = bom_round_volume(volumes[2]);
    t.ring_volume = bom_round_volume(volumes[3]);
    t.row_count = (int)count;
    t.steel_total = rows_total(1, (int)count);

    const TypeSettings& ts = g_type_settings;
    bool bolts = ts.has_anchor_bolts != 0;
    bool listed = ts.has_anchor_bolts == 1 && ts.bolt_option != 2;
    double bolt = 0.0;
    if (ts.bolts_as_rods == 0)
        bolt = listed ? rows_total(1, 1) : 0.0;
    else if (ts.bolts_as_rods == 1)
        bolt = listed ? rows_total(1, bom_bolt_is_large() ? 4 : 3) : 0.0;
    if (g_foundation.inclined_bolted && bolts) bolt = rows_total(1, 1);
    if (g_foundation.drawing_kind == DRAWING_KIND_ROCK_ANCHOR) bolt = rows_total(1, 4);
    // The bolt rows come first; a file without the anchor-bolt row (an
    // inserted angle in place of bolts, bolt rows skipped) has no bolt weight.
    if (count < 1 || std::strcmp(g_bom_rows.rows[1].code, "b1") != 0) bolt = 0.0;
    t.bolt_weight = bolt;
    // The angle steel: the inserted and anchoring angles, the anchoring rods
    // and their locating plate or the two stiffening plates, wherever the
    // rows stand (a sheet without them has no angle weight).
    double angle = 0.0;
    for (int i = 1; i <= count; ++i)
        if (is_angle_item(g_bom_rows.rows[i].code)) angle += row_total(i);
    t.angle_weight = angle;
}
