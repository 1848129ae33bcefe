// Anchor-bolt sheet: the B_<job> reader, the material table of one bolt set
// and the sheet layout.
#include "drawing/types/front_anchor_bolt.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "drawing/bom/bolts.h"
#include "drawing/bom/bom.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/sheet.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "drawing/views/bolt_detail.h"
#include "platform/plat.h"
#include "platform/ranges.h"
#include "platform/tokens.h"

namespace {

const char* const kCaption = FRONT_ANCHOR_BOLT_CAPTION;

// True when only white space is left in the file.
bool at_end_of_file(FILE* f) {
    int c;
    do {
        c = std::fgetc(f);
    } while (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v');
    if (c == EOF) return true;
    std::ungetc(c, f);
    return false;
}

// Text of the table cells: the integer of a value, or a plain string.
void cell_right(double x, double y, double h, const char* text) {
    dxf_text_right(x, y, h, 0.0, text, (double)std::strlen(text));
}

void cell_integer_right(double x, double y, double h, double value) {
    char buf[kTextPlainNumberSize];
    text_integer_digits(value, buf, sizeof buf);
    cell_right(x, y, h, buf);
}

}  // namespace

void front_read_anchor_bolt() {
    const std::string& path = g_drawing_paths.job_path;
    FILE* f = plat_fopen(path.c_str(), "r");
    if (!f) plat_fatal("不能打开绘图数据文件!", kCaption);

    const std::string bad = "地脚螺栓数据文件" + path + "数据有误!";
    TokenReader r{f, bad.c_str(), kCaption};

    // Line 1: file kind and bolt grade.  A first token that is not a whole
    // number cannot be the kind 8: the file is of another kind.
    if (at_end_of_file(f)) plat_fatal(bad.c_str(), kCaption);
    long kind = 0;
    if (!tok_try_long(f, &kind) || kind != BOLT_FILE_KIND) plat_fatal("数据文件不是地栓的!", kCaption);
    long grade = tok_long(&r);
    // Any grade but 35 and 45 is printed as 235; keep it within an int.
    if (grade < INT_MIN || grade > INT_MAX) grade = 235;

    AnchorBoltData& b = g_anchor_bolt;
    b.bolt_grade = (int)grade;
    // Line 2: bolt diameter, length, projecting length, thread length, rod weight.
    b.bolt_dia = tok_double(&r);
    b.rod_length = tok_double(&r);
    b.projecting_length = tok_double(&r);
    b.thread_length = tok_double(&r);
    b.rod_weight = tok_double(&r);
    // Line 3: nut across corners, across flats, height, weight of the nuts.
    b.nut_across_corners = tok_double(&r);
    b.nut_across_flats = tok_double(&r);
    b.nut_height = tok_double(&r);
    b.nut_weight = tok_double(&r);
    // Line 4: washer side, thickness, hole, weight.
    b.washer_width = tok_double(&r);
    b.washer_thickness = tok_double(&r);
    b.washer_hole_dia = tok_double(&r);
    b.washer_weight = tok_double(&r);
    // Line 5: anchor bars (zeros for a bolt without them).
    b.anchor_bar_dia = tok_double(&r);
    b.anchor_bar_length = tok_double(&r);
    b.anchor_bar_inner_extra = tok_double(&r);
    b.anchor_bar_outer_leg = tok_double(&r);
    b.anchor_bar_weight = tok_double(&r);
    std::fclose(f);
    // Plausible ranges (mm, kg): the sheet is drawn to these sizes.
    const double kLength = 1e5, kWeight = 1e5;
    static const RangeRow kBoltFile[] = {
        range_real("地脚螺栓直径", 1, 200, &b.bolt_dia),
        range_real("螺栓长度", 0, kLength, &b.rod_length),
        range_real("螺栓露出长度", 0, kLength, &b.projecting_length),
        range_real("螺纹长度", 0, kLength, &b.thread_length),
        range_real("螺栓重量", 0, kWeight, &b.rod_weight),
        range_real("螺母对角尺寸", 0, 1000, &b.nut_across_corners),
        range_real("螺母对边尺寸", 0, 1000, &b.nut_across_flats),
        range_real("螺母高度", 0, 1000, &b.nut_height),
        range_real("螺母重量", 0, kWeight, &b.nut_weight),
        range_real("垫板宽", 0, 10000, &b.washer_width),
        range_real("垫板厚", 0, 1000, &b.washer_thickness),
        range_real("垫板孔径", 0, 1000, &b.washer_hole_dia),
        range_real("垫板重量", 0, kWeight, &b.washer_weight),
        range_real("锚筋直径", 0, 200, &b.anchor_bar_dia),
        range_real("锚筋长度", 0, kLength, &b.anchor_bar_length),
        range_real("锚筋内伸长度", -kLength, kLength, &b.anchor_bar_inner_extra),
        range_real("锚筋外弯长度", -kLength, kLength, &b.anchor_bar_outer_leg),
        range_real("锚筋重量", 0, kWeight, &b.anchor_bar_weight),
    };
    RangeFault fault = range_find(kBoltFile, sizeof kBoltFile / sizeof kBoltFile[0]);
    if (fault.row) plat_fatal((bad + "\n" + range_message(path.c_str(), fault)).c_str(), kCaption);

    g_foundation.drawing_kind = DRAWING_KIND_ANCHOR_BOLT;
    // The set stands on a column held by anchor bolts: the closing box shows
    // the bolt weight of the set.
    g_program_traits.bolted_column = 1;
}

void front_draw_anchor_bolt() {
    front_read_anchor_bolt();
    dxf_open();
    dxf_write_header(0.0, 0.0, 600.0, 450.0);
    dxf_write_tables();
    dxf_begin_entities();
    frame_draw_sheet(40, 35.0, 15.0);
    front_place_bom_anchor_bolt(215.0, 302.0);
    view_bolt_detail(100.0, 185.0, 5.0);
    dxf_end_section();
    dxf_close();
}

void front_place_bom_anchor_bolt(double x, double y) {
    bom_bolt_table_header(x - 70, y);
    bom_bolt_table_rows(x - 70, y - 18);
}

void bom_bolt_table_header(double x, double y) {
    dxf_wide_line(x, y, x, y - 18, 0.4);
    dxf_wide_line(x, y - 10, x + 70, y - 10, 0.4);
    dxf_wide_line(x, y - 18, x + 70, y - 18, 0.4);
    const double columns[] = {10, 30, 45, 55};
    for (double c : columns) dxf_line(x + c, y - 10, x + c, y - 18);

    dxf_text(x + 23, y - 8, 5, 0, "材 料 表");
    const int grade = g_anchor_bolt.bolt_grade;
    const char* grade_text = grade == 35 ? "(35)" : grade == 45 ? "(45)" : "(235)";
    dxf_text(x + 60, y - 8, 2, 0, grade_text);

    const double yc = y - 16;
    dxf_text(x + 2, yc, 3, 0, "编号");
    dxf_text(x + 12, yc, 3, 0, "名称及规格");
    dxf_text(x + 32, yc, 3, 0, "长度");
    dxf_text(x + 39, yc, 1.5, 0, "(mm)");
    dxf_text(x + 47, yc, 3, 0, "数量");
    dxf_text(x + 57, yc, 3, 0, "重量");
    dxf_text(x + 64, yc, 1.5, 0, "(kg)");
}

double front_anchor_bolt_set_weight() {
    const AnchorBoltData& b = g_anchor_bolt;
    double w = b.rod_weight + b.nut_weight + b.washer_weight;
    if (bom_bolt_is_large()) w += b.anchor_bar_weight;
    return w;
}

void bom_bolt_table_rows(double x, double y) {
    const AnchorBoltData& b = g_anchor_bolt;
    const bool four = bom_bolt_is_large();
    const double set_weight = front_anchor_bolt_set_weight();
    g_material_totals.bolt_weight = set_weight;

    // Grid: always four data rows and the total row.
    dxf_wide_line(x, y, x, y - 32, 0.4);
    dxf_wide_line(x, y - 32, x + 70, y - 32, 0.4);
    const double columns[] = {10, 30, 45, 55};
    for (double c : columns) dxf_line(x + c, y, x + c, y - 24);
    dxf_line(x + 20, y - 24, x + 20, y - 32);
    for (int k = 1; k <= 4; ++k) dxf_line(x, y - 6 * k, x + 70, y - 6 * k);

    const int rows = four ? 4 : 3;
    const char* const numbers[] = {"1", "2", "3", "4"};
    for (int k = 1; k <= rows; ++k) dxf_text(x + 4, y - 6 * k + 1, 3, 0, numbers[k - 1]);

    auto base = [&](int k) { return y - 6 * k + 1; };
    const double xn = x + 12;
    FormatBuffer& fb = g_format_buffer;

    // Row 1: "M<d>-<L/10>", L the length below the projecting end (less the
    // 180-degree hook, 6.25 d, of a bolt without anchor bars).
    double L = b.rod_length - b.projecting_length;
    if (!four) L -= 6.25 * b.bolt_dia;
    text_format_prefixed("M", b.bolt_dia);
    text_append(fb.text, sizeof fb.text, "-");
    text_format_prefixed(fb.text, L / 10);
    dxf_text(xn, base(1), 2.5, 0, fb.text);
    // Row 2: nuts.
    text_format_prefixed("螺帽 M", b.bolt_dia);
    dxf_text(xn, base(2), 2.5, 0, fb.text);
    // Row 3: square washer plate, thickness x side.
    text_format_prefixed("垫片 -", b.washer_thickness);
    text_append(fb.text, sizeof fb.text, "x");
    text_format_prefixed(fb.text, b.washer_width);
    dxf_text(xn, base(3), 2.0, 0, fb.text);
    // Row 4: anchor bars.
    if (four) {
        text_format_prefixed("%%c", b.anchor_bar_dia);
        dxf_text(xn, base(4), 2.5, 0, fb.text);
    }

    // Length, count and weight columns.
    const double h = four ? 2.5 : 2.0;
    const double lengths[] = {b.rod_length, 0.0, b.washer_width, b.anchor_bar_length};
    const double weights[] = {b.rod_weight, b.nut_weight, b.washer_weight, b.anchor_bar_weight};
    const char* const counts[] = {"1", "2", "1", "3"};
    for (int k = 1; k <= rows; ++k) {
        if (k != 2) cell_integer_right(x + 42, base(k), h, lengths[k - 1]);
        cell_right(x + 52, base(k), h, counts[k - 1]);
        text_format_decimal1(weights[k - 1]);
        cell_right(x + 67, base(k), h, fb.text);
    }

    // Total of the set.
    dxf_text(x + 3, y - 30, 4, 0, "合计");
    dxf_text(x + 12, y - 30, 2, 0, "(kg)");
    text_format_decimal1(set_weight);
    dxf_text(x + 40, y - 30, 3, 0, fb.text);
}

void front_weld_quarter_ul_none(double, double, double) {}
void front_weld_quarter_ur_none(double, double, double) {}
void front_weld_quarter_lr_none(double, double, double) {}
void front_weld_quarter_ll_none(double, double, double) {}
