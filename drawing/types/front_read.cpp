// Reader of the drawing data file <job>.cad and the steps the nine front
// ends share.
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "drawing/bom/bom.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/types/front.h"
#include "platform/fmt.h"
#include "platform/plat.h"
#include "platform/ranges.h"
#include "platform/tokens.h"

namespace {

const char* const NAMELY_BAD = "T_namely文件数据有误!";
const char* const BASIC_CAPTION = "基础绘图程序";

bool accepts(const FrontProgram* p, int code) {
    for (int c : p->accepted)
        if (c != 0 && c == code) return true;
    return false;
}

// The next word must be the keyword; otherwise the message of the section
// before it.
void expect_keyword(TokenReader* r, const char* keyword, const char* fail_text) {
    r->fail_text = fail_text;
    char word[20];
    tok_word(r, word, sizeof word);
    if (std::strcmp(word, keyword) != 0) plat_fatal(fail_text, r->fail_caption);
}

int read_int(TokenReader* r) {
    long v = tok_long(r);
    if (v < INT_MIN || v > INT_MAX) plat_fatal(r->fail_text, r->fail_caption);
    return (int)v;
}

double read_double(TokenReader* r) { return tok_double(r); }

// A step or row count indexes arrays of `limit` entries.
double read_count(TokenReader* r, int limit) {
    double n = tok_double(r);
    if (n < 0.0 || n > limit) plat_fatal(r->fail_text, r->fail_caption);
    return n;
}

// A value the drawing divides by must be positive.
void require_positive(const TokenReader* r, double v, const char* what) {
    if (v > 0.0) return;
    std::string text = r->fail_text;
    text += "\n";
    text += g_drawing_paths.job_path;
    text += "\n";
    text += fmt_string("%s为%g，应大于0!", what, v);
    plat_fatal(text.c_str(), r->fail_caption);
}

// Values read while the counter (from 0) is below n.
void read_run(TokenReader* r, double* dst, double n) {
    for (int i = 0; i < n; ++i) dst[i] = read_double(r);
}

void read_desi_rock(TokenReader* r) {
    FoundationGeometry& g = g_foundation;
    double scratch;
    g.concrete_grade = read_int(r);
    g.column_shape = read_int(r);
    if (g.type_code == 71) {
        g.column_steel_kind = read_int(r);
        g.column_bar_dia = read_double(r);
        g.column_bars_per_side = read_double(r);
        g.cover = read_double(r);
        g.foundation_count = read_double(r);
        g.protect_layer = read_double(r);
        g.bottom_cover = read_double(r);
    } else if (g.type_code == 72) {
        g.anchor_hole_dia = read_double(r);
        g.anchor_hole_depth = read_double(r);
        g.outer_extent = read_double(r);
        g.foundation_count = read_double(r);
        scratch = read_double(r);
        g.bottom_cover = read_double(r);
    } else {
        g.foundation_count = read_double(r);
        g.cover = read_double(r);
        g.bottom_cover = read_double(r);
    }
    g.elevation_scale = read_double(r);
    g.section_scale = read_double(r);
    if (g.type_code == 72)
        scratch = read_double(r);
    else
        g.outer_extent = read_double(r);
    (void)scratch;
}

void read_desi_slab(TokenReader* r, int stepped) {
    FoundationGeometry& g = g_foundation;
    double scratch;
    g.column_steel_kind = read_int(r);
    if (stepped) {
        scratch = read_double(r);
        scratch = read_double(r);
    } else {
        g.step_steel_kind = read_int(r);
        g.plate_steel_kind = read_int(r);
    }
    g.concrete_grade = read_int(r);
    g.column_bar_dia = read_double(r);
    if (stepped) {
        for (int i = 0; i < 3; ++i) scratch = read_double(r);
    } else {
        g.step_bar_dia = read_double(r);
        g.plate_bar_dia = read_double(r);
        g.plate_bar_dia = read_double(r);  // the lower-layer diameter is kept
    }
    g.column_bars_per_side = read_double(r);
    if (stepped) {
        for (int i = 0; i < 3; ++i) scratch = read_double(r);
    } else {
        g.step_bar_count = read_double(r);
        g.plate_top_bar_count = read_double(r);
        g.plate_bottom_bar_count = read_double(r);
    }
    g.foundation_count = read_double(r);
    g.cover = read_double(r);
    g.bottom_cover = read_double(r);
    g.elevation_scale = read_double(r);
    g.section_scale = read_double(r);
    (void)scratch;
}

void read_desi_dug(TokenReader* r) {
    FoundationGeometry& g = g_foundation;
    g.column_steel_kind = read_int(r);
    g.concrete_grade = read_int(r);
    g.column_shape = read_int(r);
    g.column_bar_dia = read_double(r);
    g.column_bars_per_side = read_double(r);
    g.foundation_count = read_double(r);
    g.cover = read_double(r);
    g.bottom_cover = read_double(r);
    g.elevation_scale = read_double(r);
    g.section_scale = read_double(r);
    g.outer_extent = read_double(r);
}

void read_size(TokenReader* r, DataFamily family) {
    FoundationGeometry& g = g_foundation;
    if (family == DATA_FAMILY_ROCK) {
        g.cylinder_dia = read_double(r);
        g.base_dia = read_double(r);
        g.exposure = read_double(r);
        g.column_height = read_double(r);
    } else if (family == DATA_FAMILY_SLAB) {
        g.column_width = read_double(r);
        g.column_height = read_double(r);
        g.exposure = read_double(r);
        g.step_count = read_count(r, FRONT_MAX_STEPS);
        if (g.step_count > 0) {
            read_run(r, g.step_width, g.step_count);
            read_run(r, g.step_height, g.step_count);
        }
    } else {
        g.column_width = read_double(r);
        g.column_height = read_double(r);
        g.exposure = read_double(r);
        double dia = read_double(r);
        double height = read_double(r);
        if (g.type_code != 4) {  // the fully excavated column is its cylinder
            g.cylinder_dia = dia;
            g.cylinder_height = height;
        }
        g.frustum_height = read_double(r);
        g.base_dia = read_double(r);
        g.plate_height = read_double(r);
    }
}

void read_bolt(TokenReader* r) {
    AnchorBoltData& b = g_anchor_bolt;
    b.bolt_grade = read_int(r);
    b.keep_table_length = read_double(r);
    b.bolt_count = read_double(r);
    b.bolt_dia = read_double(r);
    b.bolt_spacing = read_double(r);
    if (g_foundation.type_code == 32) {
        g_inserted_angle.front_slope = read_double(r);
        g_inserted_angle.side_slope = read_double(r);
    }
}

void read_xcjg(TokenReader* r) {
    InsertedAngleData& a = g_inserted_angle;
    a.front_slope = read_double(r);
    a.side_slope = read_double(r);
    a.angle_grade = read_int(r);
    a.leg_width = read_double(r);
    a.thickness = read_double(r);
    a.gauge = read_double(r);
    a.area = read_double(r);
    a.extension = read_double(r);
    a.anchor_grade = read_int(r);
    a.anchor_dia = read_double(r);
    a.anchor_count = read_double(r);
    a.anchor_rows = read_double(r);
    a.link_bolt_dia = read_double(r);
    a.link_bolts_per_row = read_double(r);
    a.link_bolt_rows = read_double(r);
    a.leg_extra.code = read_int(r);
    a.leg_extra.a = read_double(r);
    a.leg_extra.b = read_double(r);
}

void read_draw(TokenReader* r) {
    TowerHeightTable& t = g_tower_heights;
    t.draw_param = read_double(r);
    t.row_count = read_count(r, FRONT_MAX_DRAW_ROWS);
    t.present = t.row_count != 0.0 ? 1 : 0;
    if (t.row_count > 0) {
        read_run(r, t.tower_height, t.row_count);
        read_run(r, t.opening_a, t.row_count);
        read_run(r, t.opening_b, t.row_count);
    }
}

// ---- Plausible ranges of the drawing data file, one table per section ----
//
// Sizes in millimetres, tower heights in metres, scales as denominators.
// The bounds are far beyond any foundation that can be built; they keep a
// damaged count or size from driving a drawing loop without end.

const double kLength = 1e5;  // mm
const double kBar = 200;     // mm, a bar or bolt diameter
const double kBars = 1000;   // bars of one layer or one kind

const FoundationGeometry& G = g_foundation;
const AnchorBoltData& B = g_anchor_bolt;
const InsertedAngleData& A = g_inserted_angle;
const TowerHeightTable& T = g_tower_heights;

const RangeRow kDesi[] = {
    range_int("混凝土强度等级", 0, 100, &G.concrete_grade),
    range_real("主柱钢筋直径", 0, kBar, &G.column_bar_dia),
    range_real("台阶钢筋直径", 0, kBar, &G.step_bar_dia),
    range_real("底板钢筋直径", 0, kBar, &G.plate_bar_dia),
    range_real("主柱每边钢筋根数", 0, kBars, &G.column_bars_per_side),
    range_real("台阶钢筋根数", 0, kBars, &G.step_bar_count),
    range_real("底板上层钢筋根数", 0, kBars, &G.plate_top_bar_count),
    range_real("底板下层钢筋根数", 0, kBars, &G.plate_bottom_bar_count),
    range_real("基础个数", 0, 10000, &G.foundation_count),
    range_real("保护层厚度", 0, 1000, &G.cover),
    range_real("底板保护层厚度", 0, 1000, &G.bottom_cover),
    range_real("防风化层厚度", 0, kLength, &G.protect_layer),
    range_real("立面图比例", 1, 1000, &G.elevation_scale),
    range_real("断面图比例", 1, 1000, &G.section_scale),
    range_real("基坑外缘尺寸", -kLength, kLength, &G.outer_extent),
    range_real("锚孔直径", 0, 1000, &G.anchor_hole_dia),
    range_real("锚孔深度", 0, kLength, &G.anchor_hole_depth),
};

const RangeRow kSize[] = {
    range_real("主柱宽", 0, kLength, &G.column_width),
    range_real("主柱高", 0, kLength, &G.column_height),
    range_real("露头", -kLength, kLength, &G.exposure),
    range_array("台阶宽", 0, kLength, G.step_width, &G.step_count, FRONT_MAX_STEPS),
    range_array("台阶高", 0, kLength, G.step_height, &G.step_count, FRONT_MAX_STEPS),
    range_real("圆柱直径", 0, kLength, &G.cylinder_dia),
    range_real("圆柱高", 0, kLength, &G.cylinder_height),
    range_real("圆台高", 0, kLength, &G.frustum_height),
    range_real("底板直径", 0, kLength, &G.base_dia),
    range_real("底板高", 0, kLength, &G.plate_height),
};

const RangeRow kBolt[] = {
    range_real("地脚螺栓个数", 0, 100, &B.bolt_count),
    range_real("地脚螺栓直径", 0, kBar, &B.bolt_dia),
    range_real("地脚螺栓间距", 0, kLength, &B.bolt_spacing),
    range_real("主材正面坡度", -10, 10, &A.front_slope),
    range_real("主材侧面坡度", -10, 10, &A.side_slope),
};

const RangeRow kXcjg[] = {
    range_real("主材正面坡度", -10, 10, &A.front_slope),
    range_real("主材侧面坡度", -10, 10, &A.side_slope),
    range_real("插入角钢肢宽", 0, 1000, &A.leg_width),
    range_real("插入角钢肢厚", 0, 100, &A.thickness),
    range_real("插入角钢准距", 0, 1000, &A.gauge),
    range_real("插入角钢截面积", 0, 1e6, &A.area),
    range_real("插入角钢伸出长度", 0, kLength, &A.extension),
    range_real("锚固钢筋直径", 0, kBar, &A.anchor_dia),
    range_real("锚固钢筋根数", 0, kBars, &A.anchor_count),
    range_real("锚固钢筋排数", 0, 100, &A.anchor_rows),
    range_real("连接螺栓直径", 0, kBar, &A.link_bolt_dia),
    range_real("每排连接螺栓数", 0, 100, &A.link_bolts_per_row),
    range_real("连接螺栓排数", 0, 100, &A.link_bolt_rows),
    range_real("插入角钢尺寸", -kLength, kLength, &A.leg_extra.a),
    range_real("插入角钢尺寸", -kLength, kLength, &A.leg_extra.b),
};

const RangeRow kDraw[] = {
    range_real("线路方向角", -360, 360, &T.draw_param),
    range_array("塔高", 0, 1000, T.tower_height, &T.row_count, FRONT_MAX_DRAW_ROWS),
    range_array("根开", 0, kLength, T.opening_a, &T.row_count, FRONT_MAX_DRAW_ROWS),
    range_array("根开", 0, kLength, T.opening_b, &T.row_count, FRONT_MAX_DRAW_ROWS),
};

// The first value of a section outside its range: the section's message,
// the file and the value.
template <size_t N>
void check_section(const TokenReader* r, const RangeRow (&rows)[N]) {
    RangeFault fault = range_find(rows, N);
    if (!fault.row) return;
    std::string text = r->fail_text;
    text += "\n";
    text += range_message(g_drawing_paths.job_path.c_str(), fault);
    plat_fatal(text.c_str(), r->fail_caption);
}

}  // namespace

void front_begin(const FrontProgram* p) {
    g_program_traits = p->traits;
    g_tower_heights.draw_param = p->draw_param_default;
    g_tower_heights.row_count = 1.0;
    g_tower_heights.tower_height[0] = 0.0;
    g_tower_heights.opening_a[0] = 0.0;
    g_tower_heights.opening_b[0] = 0.0;
}

void front_read_drawing_data(const FrontProgram* p) {
    const char* path = g_drawing_paths.job_path.c_str();
    FILE* f = plat_fopen(path, "r");
    if (!f) plat_fatal("不能打开绘图数据文件!", p->open_caption);

    TokenReader r{f, FRONT_BAD_TYPE, p->title};
    FoundationGeometry& g = g_foundation;

    expect_keyword(&r, "TYPE", FRONT_BAD_TYPE);
    g.type_code = read_int(&r);
    int load_kind = read_int(&r);
    // The slab inclined sheet has no tension/compression split.
    g.load_kind = p == &FRONT_SLAB_INCLINED ? 0 : load_kind;
    if (!accepts(p, g.type_code)) plat_fatal(p->mismatch_text, p->title);

    expect_keyword(&r, "DESI", FRONT_BAD_TYPE);
    r.fail_text = FRONT_BAD_DESI;
    if (p->family == DATA_FAMILY_ROCK)
        read_desi_rock(&r);
    else if (p->family == DATA_FAMILY_SLAB)
        read_desi_slab(&r, p->stepped);
    else
        read_desi_dug(&r);
    require_positive(&r, g.foundation_count, "基础个数");
    require_positive(&r, g.elevation_scale, "立面图比例");
    require_positive(&r, g.section_scale, "断面图比例");
    check_section(&r, kDesi);
    // The compact sheet of size 3 draws and lists one foundation.
    if (g_control_settings.sheet_size == 3) g.foundation_count = 1;

    expect_keyword(&r, "SIZE", FRONT_BAD_DESI);
    r.fail_text = FRONT_BAD_SIZE;
    read_size(&r, p->family);
    check_section(&r, kSize);

    int angle_section = g.type_code == 3 || g.type_code == 30 || g.type_code == 6 ||
                        g.type_code == 60;
    const char* section_text = angle_section ? FRONT_BAD_XCJG : FRONT_BAD_BOLT;
    expect_keyword(&r, angle_section ? "XCJG" : "BOLT", FRONT_BAD_SIZE);
    r.fail_text = section_text;
    if (angle_section) {
        read_xcjg(&r);
        check_section(&r, kXcjg);
    } else {
        read_bolt(&r);
        check_section(&r, kBolt);
    }

    expect_keyword(&r, "DRAW", section_text);
    r.fail_text = FRONT_BAD_DRAW;
    read_draw(&r);
    check_section(&r, kDraw);

    expect_keyword(&r, "END", FRONT_BAD_DRAW);
    fclose(f);
}

SettingsReader front_open_settings(const FrontProgram* p) {
    std::string path = g_drawing_paths.install_dir + "program\\" + p->traits.settings_file;
    FILE* f = plat_fopen(path.c_str(), "r");
    if (!f) {
        std::string text = std::string("不能打开") + p->settings_noun + "!";
        plat_fatal(text.c_str(), p->settings_caption);
    }
    return SettingsReader{f, p->traits.settings_file, p->settings_caption, false};
}

void front_close_settings(SettingsReader* r) {
    if (r->file) fclose(r->file);
    r->file = nullptr;
    // Plausible ranges of the type settings (mm): the spacings divide the
    // heights into the stirrups drawn, the sizes place them.
    const TypeSettings& t = g_type_settings;
    const RangeRow rows[] = {
        range_real("内圈箍筋直径", 0, kBar, &t.ring_bar_dia),
        range_real("内圈箍筋间距", 1, 1e4, &t.ring_bar_spacing, true),
        range_real("架立筋长度", -kLength, kLength, &t.erection_bar_leg),
        range_real("架立筋直径", 0, kBar, &t.erection_bar_dia),
        range_real("防风化层混凝土高度", -kLength, kLength, &t.ring_concrete_height),
        range_real("防风化层碎石高度", -kLength, kLength, &t.ring_gravel_height),
        range_real("防风化层混凝土强度等级", 0, 100, &t.ring_grade),
        range_real("护帽高度", -kLength, kLength, &t.cap_rise),
        range_real("护帽埋入深度", -kLength, kLength, &t.cap_embed),
    };
    RangeFault fault = range_find(rows, sizeof rows / sizeof rows[0]);
    if (fault.row) {
        std::string text = std::string(r->name) + "文件数据有误!\n" + range_message(r->name, fault);
        plat_fatal(text.c_str(), r->caption);
    }
}

void front_read_angle_block(SettingsReader* r, double* first, double* second, double* third) {
    double* lines[3] = {first, second, third};
    for (double* line : lines)
        for (int i = 0; i < 4; ++i) line[i] = frame_settings_double(r);
}

void front_read_namely() {
    std::string path = g_drawing_paths.install_dir + "program\\T_namely.txt";
    FILE* f = plat_fopen(path.c_str(), "r");
    if (!f) plat_fatal("不能打开T_namely文件!", BASIC_CAPTION);
    TokenReader r{f, NAMELY_BAD, BASIC_CAPTION};
    FoundationGeometry& g = g_foundation;
    g.namely_item_base = read_int(&r);
    g.namely_table_mode = read_int(&r);
    g.namely_tension_scale = read_int(&r);
    g.namely_tension_depth = read_int(&r);
    fclose(f);
    // Plausible ranges: material-table rows, table mode, the tension run's
    // scale and its column height below ground (mm).
    static const RangeRow kNamely[] = {
        range_int("材料表行数", 0, 1000, &g.namely_item_base),
        range_int("材料表形式", 0, 100, &g.namely_table_mode),
        range_int("比例", -1000, 1000, &g.namely_tension_scale),
        range_int("主柱埋深", -kLength, kLength, &g.namely_tension_depth),
    };
    RangeFault fault = range_find(kNamely, sizeof kNamely / sizeof kNamely[0]);
    if (fault.row) {
        std::string text = std::string(NAMELY_BAD) + "\n" + range_message(path.c_str(), fault);
        plat_fatal(text.c_str(), BASIC_CAPTION);
    }
    // The compression layout divides by the tension run's scale.
    if (g.namely_tension_scale <= 0) {
        std::string text = std::string(NAMELY_BAD) + "\n" + path + "\n" +
                           fmt_string("比例为%d，应大于0!", g.namely_tension_scale);
        plat_fatal(text.c_str(), BASIC_CAPTION);
    }
}

void front_round_anchor_count() {
    InsertedAngleData& a = g_inserted_angle;
    if (a.anchor_rows > 1)
        a.anchor_count = 4.0 * std::floor(a.anchor_count * 0.25 + 0.999);
    else
        a.anchor_count = 2.0 * std::floor(a.anchor_count * 0.5 + 0.999);
}

void front_slab_base_sizes() {
    FoundationGeometry& g = g_foundation;
    double sum_x = 0.0, sum_y = 0.0, sum_h = 0.0;
    for (int i = 0; i < g.step_count; ++i) {
        sum_x += g.step_width[i];
        sum_y += g.step_width_y[i];
        sum_h += g.step_height[i];
    }
    g.base_width = g.column_width + 2.0 * sum_x;
    g.base_width_y = g.column_width_y + 2.0 * sum_y;
    g.base_thickness = sum_h;
}

void front_rock_body_sizes() {
    FoundationGeometry& g = g_foundation;
    g.base_width = g.base_dia;
    g.cylinder_height = g.exposure;
    g.plate_height = g.column_height;
    g_anchor_bolt.bolt_spacing_copy = g_anchor_bolt.bolt_spacing;
}

int front_trunc_int(double v) {
    long t = tok_trunc(v);
    if (t > INT_MAX) return INT_MAX;
    if (t < INT_MIN) return INT_MIN;
    return (int)t;
}

void front_summary_figures(FrameSummary* out) {
    *out = FrameSummary();
    out->drawing_kind = g_foundation.drawing_kind;
    out->foundation_count = g_foundation.foundation_count;
    out->inclined_bolted = g_foundation.inclined_bolted;
    out->leg_connection = g_type_settings.leg_connection;
    out->has_anchor_bolts = g_type_settings.has_anchor_bolts;
    out->bolt_option = g_type_settings.bolt_option;
    out->has_inserted_angle = g_type_settings.has_inserted_angle;
    out->bolted_column = g_program_traits.bolted_column;
    out->has_weathering_layer = g_program_traits.has_weathering_layer;
    bom_summary_totals(out);   // 0 until the bill of materials is built
}
