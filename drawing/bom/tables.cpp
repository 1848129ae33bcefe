// Tables on the sheet: bill of materials with its sketches, concrete and
// steel table, tower-height table.
#include "drawing/bom/tables.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "drawing/bom/bom.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "platform/fmt.h"
#include "platform/plat.h"

namespace {

const double kBorder = 0.4;   // table borders
const double kBar = 0.5;      // bar sketches

void wide(double x1, double y1, double x2, double y2) { dxf_wide_line(x1, y1, x2, y2, kBorder); }
void bar(double x1, double y1, double x2, double y2) { dxf_wide_line(x1, y1, x2, y2, kBar); }
void bar_ccw(double x1, double y1, double x2, double y2) {
    dxf_half_arc_ccw(x1, y1, x2, y2, kBar, kBar);
}
void bar_cw(double x1, double y1, double x2, double y2) {
    dxf_half_arc_cw(x1, y1, x2, y2, kBar, kBar);
}

// Right-aligned value text: the character count is the byte length.
void text_right(double x, double y, double h, const char* t) {
    dxf_text_right(x, y, h, 0, t, (double)std::strlen(t));
}

// "<prefix><a>x<b>" with a and b as whole numbers.
void angle_label(const char* prefix, double a, double b, double x, double y) {
    char text[kTextBufferSize];
    fmt_snprintf(text, sizeof text, "%s%ldx%ld", prefix, text_integer(a), text_integer(b));
    dxf_text(x, y, 2.8, 0, text);
}

// r1 and s2: the straight bar, hooked at both ends for plain steel 235.
void straight_bar(double x0, double y0, const char* a, int steel_kind) {
    double X = x0 + 9, T = y0 + 10;
    if (steel_kind == 235) {
        bar(X, T - 4, X - 4, T - 4);
        bar_ccw(X - 4, T - 4, X - 4, T - 7);
        bar(X - 4, T - 7, X + 16, T - 7);
        bar_ccw(X + 16, T - 7, X + 16, T - 4);
        bar(X + 16, T - 4, X + 12, T - 4);
    } else {
        bar(x0 + 4, T - 7, x0 + 26, T - 7);
    }
    dxf_text(x0 + 13, T - 5, 2, 0, a);
}

[[noreturn]] void refuse(const std::string& text) { plat_fatal(text.c_str(), BOM_CAPTION); }

// A table value as read back from the material list file; longer texts
// than a cell holds are refused, never cut.
const char* cell(const char* t, int row) {
    if (std::strlen(t) > (size_t)BOM_CELL_MAX_CHARS) {
        std::string text = fmt_string("材料表第%d行的数据", row) + t +
                           fmt_string("超过%d个字符!", (int)BOM_CELL_MAX_CHARS);
        refuse(text);
    }
    return t;
}

const char* lean_grade_text(double g) {
    if (g == 75) return "C7.5";
    if (g == 15) return "C15";
    if (g == 20) return "C20";
    return "C10";
}

// Ring and cap grades: 15, 20, 25, 30, otherwise C10.
const char* minor_grade_text(double g) {
    if (g == 15) return "C15";
    if (g == 20) return "C20";
    if (g == 25) return "C25";
    if (g == 30) return "C30";
    return "C10";
}

bool inclined_kind(int kind) {
    return kind == DRAWING_KIND_SLAB_INCLINED_2 || kind == DRAWING_KIND_SLAB_INCLINED ||
           kind == DRAWING_KIND_HALF_DUG_INCLINED;
}

// Diagonal of two openings, whole millimetres rounded half up.
long diagonal(double a, double b) { return text_integer(std::sqrt(a * a + b * b) + 0.5); }

}  // namespace

// ---- Texts -----------------------------------------------------------------

const char* bom_concrete_grade_text(double grade, char* buf, unsigned size) {
    fmt_snprintf(buf, size, "C%ld", text_integer(grade));
    return buf;
}

void bom_volume_text(double v, char* buf, unsigned size) {
    double n = bom_require_nonzero(g_foundation.foundation_count,
                                   g_drawing_paths.job_path.c_str(), "基础个数");
    char prefix[kTextBufferSize];
    if (n == 1 || n == 2 || n == 3 || n == 4)
        fmt_snprintf(prefix, sizeof prefix, "%ldx", (long)n);
    else if (n == std::trunc(n))
        fmt_snprintf(prefix, sizeof prefix, "%ldx", text_integer(n));
    else
        fmt_snprintf(prefix, sizeof prefix, "%gx", n);
    text_format_decimal2(v / n);
    std::string one = g_format_buffer.text;
    text_format_decimal2(v);
    fmt_snprintf(buf, size, "%s%s=%s", prefix, one.c_str(), g_format_buffer.text);
}

void bom_height_text(double h, char* buf, unsigned size) {
    text_integer(h);   // refuses a value that is not finite
    double v = std::fabs(h);
    long whole = text_integer(v);
    long f = text_integer((v - (double)whole + 0.005) * 100);
    if (f >= 100) whole += 1, f -= 100;
    fmt_snprintf(buf, size, "%s%ld%s%ld", h < 0 ? "-" : "", whole, f >= 10 ? "." : ".0", f);
}

// ---- Sketches ----------------------------------------------------------------

void bom_sketch_h1(double x0, double y0, const char* a, const char* b) {
    double X = x0 + 9, T = y0 + 10;
    bar(X, T - 2, X + 16, T - 2);
    bar(X + 16, T - 2, X + 16, T - 8);
    bar(X + 16, T - 8, X, T - 8);
    bar(X, T - 8, X, T - 2);
    bar(X + 16, T - 6, X + 13, T - 6);
    bar(X + 14, T - 8, X + 14, T - 5);
    dxf_text(x0 + 16, T - 5, 2, 0, a);
    dxf_text(x0 + 6, T - 7, 2, 90, b);
}

void bom_sketch_h2(double x0, double y0, const char* a, const char* b) {
    double X = x0 + 9, T = y0 + 10;
    const double p[9][2] = {{X, T - 4},      {X, T - 6},      {X + 6, T - 8},
                            {X + 10, T - 8}, {X + 16, T - 6}, {X + 16, T - 4},
                            {X + 10, T - 2}, {X + 6, T - 2},  {X, T - 4}};
    for (int i = 0; i < 8; ++i) bar(p[i][0], p[i][1], p[i + 1][0], p[i + 1][1]);
    bar(X + 16, T - 6, X + 14, T - 4.7);
    bar(X + 15, T - 6.5, X + 13, T - 5.2);
    dxf_text(x0 + 16, T - 5, 2, 0, a);
    dxf_text(x0 + 5, T - 6, 2, 45, b);
}

void bom_sketch_h3(double x0, double y0, const char*, const char* b) {
    double T = y0 + 10;
    dxf_circle(x0 + 20, T - 5, 4);
    dxf_text(x0 + 14, T - 7, 2, 90, b);
}

void bom_sketch_h4(double x0, double y0, const char* a, const char*) {
    double X = x0 + 9, T = y0 + 10;
    bar(X, T - 2, X - 4, T - 2);
    bar_ccw(X - 4, T - 2, X - 4, T - 5);
    bar(X - 4, T - 5, X + 16, T - 5);
    bar_cw(X + 16, T - 5, X + 16, T - 8);
    bar(X + 16, T - 8, X + 12, T - 8);
    dxf_text(x0 + 14, T - 4, 2, 0, a);
}

void bom_sketch_br(double x0, double y0, const char* a, const char*) {
    dxf_donut(x0 + 14, y0 + 5, 7, 7.5);
    dxf_line(x0 + 10.5, y0 + 5, x0 + 17.5, y0 + 5);
    dxf_text(x0 + 13, y0 + 5.2, 1.5, 0, a);
    dxf_text(x0 + 13, y0 + 3, 1.5, 0, "内径");
}

void bom_sketch_b1(double x0, double y0, const char*, const char*) {
    int g = g_anchor_bolt.bolt_grade;
    const char* t = g == 35 ? "35" : g == 45 ? "45" : "235";
    dxf_text(x0 + 14, y0 + 3, 2.5, 0, t);
}

void bom_sketch_b2(double x0, double y0, const char*, const char* b) {
    double T = y0 + 10;
    dxf_circle(x0 + 20, T - 5, 4);
    dxf_circle(x0 + 20, T - 5, 3);
    dxf_text(x0 + 10, T - 8.5, 2, 90, b);
}

void bom_sketch_r1(double x0, double y0, const char* a, const char*) {
    straight_bar(x0, y0, a, g_foundation.column_steel_kind);
}

void bom_sketch_r2(double x0, double y0, const char* a, const char* b) {
    double X = x0 + 9, T = y0 + 10;
    if (g_foundation.column_steel_kind == 235) {
        bar(X - 4, T - 7, X + 16, T - 7);
        bar(X + 16, T - 7, X + 16, T - 3);
        bar_ccw(X + 16, T - 3, X + 14, T - 3);
        bar(X + 14, T - 3, X + 14, T - 5);
        bar(X, T - 10, X - 4, T - 10);
        bar_ccw(X - 4, T - 7, X - 4, T - 10);
    } else {
        bar(x0 + 4, T - 7, x0 + 24, T - 7);
        bar(x0 + 24, T - 7, x0 + 24, T - 3);
    }
    dxf_text(x0 + 11, T - 5, 2, 0, a);
    dxf_text(x0 + 28.5, T - 8, 2, 90, b);
}

void bom_sketch_s1(double x0, double y0, const char* a, const char* b) {
    double T = y0 + 10;
    if (g_foundation.step_steel_kind == 235) {
        double A = x0 + 11;
        bar(A, T - 6, A, T - 8);
        dxf_quarter_arc_cw(A, T - 8, A - 2, T - 8, kBar);
        bar(A - 2, T - 8, A - 2, T - 2);
        bar(A - 2, T - 2, A + 14, T - 2);
        bar(A + 14, T - 2, A + 14, T - 8);
        dxf_quarter_arc_cw(A + 14, T - 8, A + 12, T - 8, kBar);
        bar(A + 12, T - 8, A + 12, T - 6);
    } else {
        double B = x0 + 9;
        bar(B, T - 8, B, T - 2);
        bar(B, T - 2, B + 16, T - 2);
        bar(B + 16, T - 2, B + 16, T - 8);
    }
    dxf_text(x0 + 14, T - 5, 2, 0, a);
    dxf_text(x0 + 28.5, T - 8, 2, 90, b);
}

void bom_sketch_s2(double x0, double y0, const char* a, const char*) {
    straight_bar(x0, y0, a, g_foundation.plate_steel_kind);
}

void bom_sketch_j1(double x0, double y0, const char*, const char*) {
    angle_label("L", g_inserted_angle.leg_width_int, g_inserted_angle.thickness_int, x0 + 10,
                y0 + 3);
}

void bom_sketch_j2(double x0, double y0, const char*, const char*) {
    const InsertedAngleData& d = g_inserted_angle;
    if (d.connection_form == 2)
        angle_label("L", d.leg_view_dims[1], d.leg_view_dims[2], x0 + 10, y0 + 3);
    else
        angle_label("L", d.leg_width_int, d.thickness_int, x0 + 10, y0 + 3);
}

void bom_sketch_j3(double x0, double y0, const char*, const char*) {
    int g = g_inserted_angle.anchor_grade;
    const char* t = g == 68   ? "6.8 级"
                    : g == 58 ? "5.8 级"
                    : g == 48 ? "4.8 级"
                    : g == 88 ? "8.8 级"
                              : "10.9 级";
    dxf_text(x0 + 10, y0 + 3, 2.8, 0, t);
}

void bom_sketch_dw(double x0, double y0, const char*, const char*) {
    const InsertedAngleData& d = g_inserted_angle;
    angle_label("-", 6, 2 * (d.gauge - d.thickness), x0 + 10, y0 + 3);
}

void bom_sketch_j4(double x0, double y0, const char*, const char*) {
    const InsertedAngleData& d = g_inserted_angle;
    angle_label("-", d.stiffener_dims[3], d.stiffener_dims[2], x0 + 10, y0 + 3);
}

void bom_sketch_j5(double x0, double y0, const char* a, const char* b) {
    bom_sketch_j4(x0, y0, a, b);
}

void bom_draw_sketch(const char* code, double x0, double y0, const char* a, const char* b) {
    struct Entry {
        const char* code;
        void (*draw)(double, double, const char*, const char*);
    };
    static const Entry kSketches[] = {
        {"h1", bom_sketch_h1},   {"b7", bom_sketch_h1}, {"h2", bom_sketch_h2},
        {"h3", bom_sketch_h3},   {"h3n", bom_sketch_h3}, {"b9", bom_sketch_h3},
        {"b8", bom_sketch_h4},   {"h4", bom_sketch_h4}, {"br", bom_sketch_br},
        {"b1", bom_sketch_b1},   {"b2", bom_sketch_b2}, {"r1", bom_sketch_r1},
        {"s1", bom_sketch_s1},   {"s2", bom_sketch_s2}, {"s2_D", bom_sketch_s2},
        {"j1", bom_sketch_j1},   {"j2", bom_sketch_j2}, {"j3", bom_sketch_j3},
        {"DW", bom_sketch_dw},   {"j4", bom_sketch_j4}, {"j5", bom_sketch_j5},
    };
    if (!code) return;
    if (std::strcmp(code, "r2") == 0) {
        bom_sketch_r2(x0, y0 + 1, a, b);
        return;
    }
    for (const Entry& e : kSketches)
        if (std::strcmp(e.code, code) == 0) {
            e.draw(x0, y0, a, b);
            return;
        }
}

// ---- Material table --------------------------------------------------------

void bom_table_header(double x, double y) {
    wide(x, y, x, y - 30);
    wide(x, y - 30, x + 140, y - 30);
    dxf_line(x, y - 15, x + 140, y - 15);
    const double cols[] = {10, 35, 45, 75, 90, 100, 110};
    for (double c : cols) dxf_line(x + c, y - 15, x + c, y - 30);
    dxf_line(x + 125, y - 22.5, x + 125, y - 30);
    dxf_line(x + 110, y - 22.5, x + 140, y - 22.5);

    dxf_text(x + 52, y - 12, 7, 0, "材 料 表");
    dxf_text(x + 3, y - 22, 5, 0, "编");
    dxf_text(x + 3, y - 29, 5, 0, "号");
    dxf_text(x + 16.5, y - 25, 5, 0, "名 称");
    dxf_text(x + 38, y - 22, 5, 0, "规");
    dxf_text(x + 38, y - 29, 5, 0, "格");
    dxf_text(x + 50, y - 25, 5, 0, "简图及尺寸");
    dxf_text(x + 78, y - 22, 5, 0, "长度");
    dxf_text(x + 79, y - 29, 3, 0, "(mm)");
    dxf_text(x + 93, y - 22, 5, 0, "数");
    dxf_text(x + 93, y - 29, 5, 0, "量");
    dxf_text(x + 103, y - 22, 5, 0, "单");
    dxf_text(x + 103, y - 29, 5, 0, "位");
    dxf_text(x + 119, y - 22, 5, 0, "重 量");
    dxf_text(x + 132, y - 21, 2.5, 0, "(kg)");
    dxf_text(x + 113.5, y - 29, 5, 0, "一件");
    dxf_text(x + 128.5, y - 29, 5, 0, "小计");
}

void bom_draw_steel_rows(double x, double y) {
    int n = g_bom_rows.count;
    if (n < 0 || n > BOM_MAX_ITEM)
        refuse(fmt_string("材料表行数%d超出0至%d的范围!", n, (int)BOM_MAX_ITEM));
    // Every value is checked before anything is drawn.
    for (int i = 1; i <= n; ++i) {
        const BomRow& r = g_bom_rows.rows[i];
        const char* fields[] = {r.item_no, r.spec,  r.dim_a,       r.dim_b,
                                r.length,  r.count, r.unit_weight, r.total_weight};
        for (const char* t : fields) cell(t, i);
        cell(r.unit, i);
    }

    for (int i = 1; i <= n - 1; ++i) dxf_line(x, y - 10 * i, x + 140, y - 10 * i);
    wide(x, y - 10 * n, x + 140, y - 10 * n);
    wide(x, y, x, y - 10 * n);
    const double cols[] = {10, 35, 45, 75, 90, 100, 110, 125};
    for (double c : cols) dxf_line(x + c, y, x + c, y - 10 * n);

    for (int i = 1; i <= n; ++i) {
        const BomRow& r = g_bom_rows.rows[i];
        double b = y - 10 * i;
        dxf_text(x + 4, b + 2, 5, 0, r.item_no);
        dxf_text(x + 14.5, b + 2, 5, 0, bom_part_name(r.code));
        bool steel_grade = std::strcmp(r.spec, "Q235") == 0 || std::strcmp(r.spec, "Q345") == 0 ||
                           std::strcmp(r.spec, "Q390") == 0;
        dxf_text(steel_grade ? x + 36 : x + 38, b + 3, 3, 0, r.spec);
        bom_draw_sketch(r.code, x + 45, b, r.dim_a, r.dim_b);
        text_right(x + 87, b + 3, 2.5, r.length);
        text_right(x + 97, b + 3, 2.5, r.count);
        dxf_text(x + 103.5, b + 2, 5, 0, r.unit);
        text_right(x + 122, b + 3, 2.5, r.unit_weight);
        text_right(x + 139, b + 3, 2.5, r.total_weight);
    }
}

void bom_table_total(double x, double y) {
    dxf_line(x + 45, y, x + 45, y - 10);
    wide(x, y, x, y - 10);
    wide(x, y - 10, x + 140, y - 10);
    dxf_text(x + 10, y - 9, 4, 0, "合 计");
    dxf_text(x + 25, y - 8, 2.5, 0, "(kg)");
    text_decimal(1, g_material_totals.steel_total, x + 75, y - 9, 3.5);
}

// ---- Concrete table --------------------------------------------------------

void bom_draw_concrete_table(double x, double y) {
    const MaterialTotals& t = g_material_totals;
    char grade[kTextBufferSize], volume[64];
    bom_concrete_grade_text(g_foundation.concrete_grade, grade, sizeof grade);

    if (g_control_settings.detailed_concrete_table == 0) {
        bom_volume_text(t.body_volume, volume, sizeof volume);
        wide(x, y - 10, x + 140, y - 10);
        wide(x, y, x, y - 10);
        const double cols[] = {35, 45, 75, 100};
        for (double c : cols) dxf_line(x + c, y, x + c, y - 10);
        dxf_text(x + 9, y - 8, 5, 0, "混 凝 土");
        dxf_text(x + 38, y - 6.5, 3, 0, grade);
        dxf_text(x + 47, y - 6.5, 3, 0, volume);
        dxf_text(x + 71, y - 6.5, 3, 0, "m");
        dxf_text(x + 72.5, y - 6, 1.5, 0, "3");
        dxf_text(x + 82, y - 8, 5, 0, "钢 材");
        text_decimal(1, t.steel_total, x + 114, y - 7, 3);
        dxf_text(x + 130, y - 7, 2.5, 0, "kg");
        return;
    }

    bool weathering = g_program_traits.has_weathering_layer != 0;
    double second = weathering ? t.ring_volume : t.lean_volume;
    // Refuses a zero foundation count before the first entity.
    bom_volume_text(t.body_volume, volume, sizeof volume);

    dxf_line(x + 10, y - 10, x + 90, y - 10);
    dxf_line(x + 10, y - 20, x + 90, y - 20);
    wide(x, y - 30, x + 140, y - 30);
    wide(x, y, x, y - 30);
    const double cols[] = {10, 35, 45, 90};
    for (double c : cols) dxf_line(x + c, y, x + c, y - 30);
    wide(x + 110, y, x + 110, y - 30);

    dxf_text(x + 3, y - 9, 5, 0, "混");
    dxf_text(x + 3, y - 16, 5, 0, "凝");
    dxf_text(x + 3, y - 23, 5, 0, "土");
    dxf_text(x + 3, y - 28, 2, 0, "(m )");
    dxf_text(x + 5.5, y - 27, 1.5, 0, "3");

    dxf_text(x + 15, y - 8, 5, 0, "基  础");
    const char* row2 = !weathering ? "垫  层"
                       : g_foundation.drawing_kind == DRAWING_KIND_ROCK_HIGH_COLUMN ? "承 台"
                                                                                     : "防风化层";
    dxf_text(x + 15, y - 18, 5, 0, row2);
    bool cap = g_program_traits.bolted_column != 0 || g_foundation.inclined_bolted != 0;
    if (cap) dxf_text(x + 15, y - 28, 5, 0, "地栓护帽");

    dxf_text(x + 38, y - 7, 3, 0, grade);
    dxf_text(x + 38, y - 17, 3, 0,
             weathering ? minor_grade_text(g_type_settings.ring_grade)
                        : lean_grade_text(g_set_cad_settings.lean_grade));
    dxf_text(x + 38, y - 27, 3, 0, minor_grade_text(g_set_cad_settings.cap_grade));

    dxf_text(x + 59, y - 7, 3, 0, volume);
    if (bom_round_volume(second) > 0.0001) {
        bom_volume_text(second, volume, sizeof volume);
        dxf_text(x + 59, y - 17, 3, 0, volume);
    }
    if (bom_round_volume(t.cap_volume) > 0.0001) {
        bom_volume_text(t.cap_volume, volume, sizeof volume);
        dxf_text(x + 59, y - 27, 3, 0, volume);
    }

    dxf_text(x + 96, y - 12, 5, 0, "合计");
    double sum = bom_round_volume(t.body_volume) + bom_round_volume(second) +
                 bom_round_volume(t.cap_volume);
    text_format_decimal2(sum);
    dxf_text(x + 96, y - 22, 3, 0, g_format_buffer.text);

    dxf_text(x + 117, y - 10, 5, 0, "钢材合计");
    dxf_text(x + 123, y - 14, 2, 0, "(kg)");
    text_decimal(1, t.steel_total, x + 121, y - 26, 3);
}

// ---- Tower-height table ----------------------------------------------------

void bom_draw_height_table(double x, double y) {
    const TowerHeightTable& h = g_tower_heights;
    if (!std::isfinite(h.row_count) || h.row_count < 0 || h.row_count > FRONT_MAX_DRAW_ROWS)
        refuse("绘图数据文件" + g_drawing_paths.job_path +
               fmt_string("的塔高表行数超出0至%d的范围!", (int)FRONT_MAX_DRAW_ROWS));
    int k = (int)h.row_count;
    bool inclined = inclined_kind(g_foundation.drawing_kind);
    double bottom = y - (10 * k + 20);

    wide(x, y, x, bottom);
    wide(x, bottom, x + 140, bottom);
    dxf_line(x, y - 20, x + 140, y - 20);
    dxf_line(x + 35, y - 10, x + 140, y - 10);
    dxf_line(x + 35, y, x + 35, bottom);
    dxf_line(x + 70, y - 10, x + 70, bottom);
    dxf_line(x + 105, y - 10, x + 105, bottom);
    if (inclined) {
        dxf_line(x + 52.5, y - 10, x + 52.5, bottom);
        dxf_line(x + 87.5, y - 10, x + 87.5, bottom);
        dxf_line(x + 122.5, y - 10, x + 122.5, bottom);
    }
    for (int i = 1; i <= k - 1; ++i) dxf_line(x, y - 20 - 10 * i, x + 140, y - 20 - 10 * i);

    dxf_text(x + 4, y - 14, 5, 0, "塔呼称高");
    dxf_text(x + 27, y - 14, 2.5, 0, "(m)");
    dxf_text(x + 70, y - 8, 5, 0, "基 础 根 开");
    dxf_text(x + 107, y - 8, 3, 0, "(mm)");
    if (inclined) {
        dxf_text(x + 42, y - 18, 3.5, 0, "A");
        dxf_text(x + 59.5, y - 18, 3.5, 0, "A1");
        dxf_text(x + 77, y - 18, 3.5, 0, "B");
        dxf_text(x + 94.5, y - 18, 3.5, 0, "B1");
        dxf_text(x + 112, y - 18, 3.5, 0, "L");
        dxf_text(x + 129.5, y - 18, 3.5, 0, "L1");
    } else {
        dxf_text(x + 51, y - 18, 4, 0, "A");
        dxf_text(x + 86, y - 18, 4, 0, "B");
        dxf_text(x + 121, y - 18, 4, 0, "L");
    }

    for (int i = 0; i < k; ++i) {
        double base = y - 28 - 10 * i;
        double a = h.opening_a[i], b = h.opening_b[i];
        char height[kTextBufferSize], text[kTextBufferSize];
        bom_height_text(h.tower_height[i], height, sizeof height);
        if (!inclined) {
            dxf_text(x + 13, base, 3, 0, height);
            fmt_snprintf(text, sizeof text, "%ld", text_integer(a));
            dxf_text(x + 48, base, 3, 0, text);
            fmt_snprintf(text, sizeof text, "%ld", text_integer(b));
            dxf_text(x + 83, base, 3, 0, text);
            fmt_snprintf(text, sizeof text, "%ld", diagonal(a, b));
            dxf_text(x + 118, base, 3, 0, text);
            continue;
        }
        double a1 = a + 2 * g_rebar.column_top_offset[0];
        double b1 = b + 2 * g_rebar.column_top_offset[1];
        const double xs[] = {39, 56.5, 74, 91.5, 109, 126.5};
        const long vs[] = {text_integer(a), text_integer(a1), text_integer(b),
                           text_integer(b1), diagonal(a, b),   diagonal(a1, b1)};
        dxf_text(x + 12, base, 3, 0, height);
        for (int j = 0; j < 6; ++j) {
            fmt_snprintf(text, sizeof text, "%ld", vs[j]);
            dxf_text(x + xs[j], base, 3, 0, text);
        }
    }
}
