// Plan layout of the slab and stepped programs.
#include "drawing/types/slab_plan_view.h"

#include <cmath>
#include <cstring>
#include <string>

#include "drawing/bom/bom.h"
#include "drawing/frame/annot.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/symbols.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "drawing/views/plan_layout.h"
#include "platform/fmt.h"
#include "platform/plat.h"

namespace {

const char* const kCaption = "基础绘图程序";

constexpr double kWidthFactor = 0.8;
constexpr double kLegPitch = 100;      // leg spacing along the line
constexpr double kColumn = 8;          // drawn column square
constexpr double kBoltSquare = 3;      // drawn bolt square
constexpr double kCylinder = 10;
constexpr double kTopDx = 2.5;         // column-top offset of an inclined leg
constexpr double kTopDy = 2.0;
// Diagonal dimension: offset of the dimension line from the leg diagonal,
// of its text, and the extra shift of the column-top set.
constexpr double kDiagLine = 7.072135785007073;
constexpr double kDiagText = 8.072135785007073;
constexpr double kDiagTop = 5.25854513584575;

// Whole steps; a count beyond the step arrays or one that is not a number
// is refused before any array is indexed.
int whole_steps() {
    double n = g_foundation.step_count;
    if (std::isnan(n)) plat_fatal("基础台阶数无效数值，不能绘制平面布置图!", kCaption);
    if (!(n >= 1)) return 0;
    if (n > FRONT_MAX_STEPS) {
        std::string text = "基础台阶数" + fmt_string("%g", n) + "超过" +
                           fmt_string("%d", (int)FRONT_MAX_STEPS) + "级，不能绘制平面布置图!";
        plat_fatal(text.c_str(), kCaption);
    }
    return (int)n;
}

void centered(double x, double y, double angle, const char* text) {
    dxf_text_centered_width(x, y, 3, angle, text, (double)std::strlen(text), kWidthFactor);
}

void leg_bolts(double x, double y, int tag, double s, double start_angle) {
    if (g_bom_flags.anchor_bolts != 0) {
        long n = text_integer(g_anchor_bolt.bolt_count);
        if (n == 4 && g_control_settings.bolts_on_circle != 1)
            sym_dots_rect4(x, y, kBoltSquare, kBoltSquare, 15 / s);
        else if (n == 8 && g_control_settings.bolts_on_circle != 1)
            sym_dots_rect8(x, y, kBoltSquare, kBoltSquare, 15 / s);
        else
            sym_dot_ring(x, y, g_anchor_bolt.bolt_count, start_angle, kBoltSquare, 15 / s);
    }
    sym_rectangle(x, y, kColumn, kColumn);
    if (g_foundation.load_kind != 0)
        dxf_text_width(x + 3, y - 11, 6, 0, tag == PLAN_LEG_COMPRESSION ? "（压）" : "（拉）",
                       kWidthFactor);
}

}  // namespace

void view_plan_layout_slab(double x, double y, double angle, double s) {
    if (!(s > 0)) plat_fatal("平面布置图的绘图比例必须大于0!", kCaption);
    int n = whole_steps();
    for (int i = 0; i < n; ++i) {
        g_scaled.step_width[i] = g_foundation.step_width[i] / s;
        g_scaled.step_width_y[i] = g_foundation.step_width_y[i] / s;
    }
    g_scaled.column_width = g_scaled.column_width_y = kColumn;
    g_scaled.bolt_spacing = g_scaled.bolt_spacing_y = kBoltSquare;
    g_scaled.cylinder_dia = kCylinder;

    double lx = kLegPitch;
    double ly = g_foundation.load_kind == 0 ? 80 : 70;
    double h = ly / 2;
    int kind = g_foundation.drawing_kind;
    bool inclined = kind == DRAWING_KIND_SLAB_INCLINED_2 || kind == DRAWING_KIND_SLAB_INCLINED;
    if (inclined) {
        view_plan_leg_inclined(x + 50, y + h, 'A');
        view_plan_leg_inclined(x - 50, y + h, 'B');
        view_plan_leg_inclined(x - 50, y - h, 'C');
        view_plan_leg_inclined(x + 50, y - h, 'D');
    } else if (kind == DRAWING_KIND_STEPPED || kind == DRAWING_KIND_SLAB_COLUMN_2 ||
               kind == DRAWING_KIND_SLAB_COLUMN) {
        view_plan_leg_bolts_mirror(x + 50, y + h, PLAN_LEG_COMPRESSION, s);
        view_plan_leg_bolts(x - 50, y + h, PLAN_LEG_TENSION, s);
        view_plan_leg_bolts_mirror(x - 50, y - h, PLAN_LEG_TENSION, s);
        view_plan_leg_bolts(x + 50, y - h, PLAN_LEG_COMPRESSION, s);
    }
    const double rows[3] = {y + h, y, y - h};
    for (double r : rows) dxf_line_center(x + 57, r, x - 57, r);
    const double cols[3] = {x + 50, x, x - 50};
    for (double c : cols) dxf_line_center(c, y + h + 7, c, y - h - 7);
    view_plan_leg_dims(x, y, lx, ly, 0);
    if (inclined) view_plan_leg_dims(x, y, lx + 2 * kTopDx, ly + 2 * kTopDy, 1);
    view_plan_line_direction(x, y, angle);
    text_view_title(x, y, h + 46, 0, "平面布置图");
}

void view_plan_leg_bolts(double x, double y, int tag, double s) {
    leg_bolts(x, y, tag, s, g_control_settings.bolt_start_angle);
}

void view_plan_leg_bolts_mirror(double x, double y, int tag, double s) {
    leg_bolts(x, y, tag, s, -g_control_settings.bolt_start_angle);
}

void view_plan_leg_inclined(double x, double y, char letter) {
    // Direction of the leg's corner: the top leans that way.
    double sx = (letter == 'A' || letter == 'D') ? 1 : -1;
    double sy = (letter == 'A' || letter == 'B') ? 1 : -1;
    double cx = x + sx * kTopDx, cy = y + sy * kTopDy;
    double e = kColumn / 2;
    sym_rectangle(x, y, kColumn, kColumn);
    dxf_line_center(cx + e + 3, cy, cx - e - 3, cy);
    dxf_line_center(cx, cy + e + 3, cx, cy - e - 3);
    // Outer horizontal side (top or bottom), then outer vertical side.
    dxf_line(cx - e, cy + sy * e, cx + e, cy + sy * e);
    dxf_line(cx + sx * e, cy + e, cx + sx * e, cy - e);
    if (g_foundation.inclined_bolted == 0 && g_type_settings.has_inserted_angle == 1) {
        double k = 1.25;   // half the 2.5 leg of the angle mark
        dxf_wide_line(x - sx * k, y + sy * k, x + sx * k, y + sy * k, 0.3);
        dxf_wide_line(x + sx * k, y + sy * k, x + sx * k, y - sy * k, 0.3);
    } else if (g_foundation.inclined_bolted != 0 && g_type_settings.has_inserted_angle != 0) {
        long n = text_integer(g_anchor_bolt.bolt_count);
        if (n == 4)
            sym_dots_rect4(x, y, kColumn / 3, kColumn / 3, 0.7);
        else if (n == 8)
            sym_dots_rect8(x, y, kColumn / 3, kColumn / 3, 0.7);
    }
    // Corner lines in the order upper right, upper left, lower left, lower
    // right, leaving out the corner opposite the lean.
    const double corners[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (const auto& c : corners) {
        if (c[0] == -sx && c[1] == -sy) continue;
        dxf_line(x + c[0] * e, y + c[1] * e, cx + c[0] * e, cy + c[1] * e);
    }
}

void view_plan_leg_dims(double x, double y, double lx, double ly, int column_top) {
    double out = column_top ? 5 : 0;
    double shift = column_top ? kDiagTop : 0;
    const char* a = column_top ? "A1" : "A";
    const char* b = column_top ? "B1" : "B";
    const char* l = column_top ? "L1" : "L";

    double yd = y - ly / 2 - 4 - 16 - out;
    dim_mark_ext_up(x - lx / 2, yd);
    dim_mark_ext_up(x + lx / 2, yd);
    dxf_line(x - lx / 2, yd, x + lx / 2, yd);
    centered(x, yd + 1, 0, a);

    double xd = x - lx / 2 - 4 - 16 - out;
    dim_mark_ext_right(xd, y - ly / 2);
    dim_mark_ext_right(xd, y + ly / 2);
    dxf_line(xd, y - ly / 2, xd, y + ly / 2);
    centered(xd - 1, y, 90, b);

    double x1 = x - lx / 2 - 4 - kDiagLine - shift;
    double y1 = y - ly / 2 + 4 + kDiagLine + shift;
    dim_mark_diagonal_se(x1, y1);
    dim_mark_diagonal_se(x1 + lx, y1 + ly);
    dxf_line(x1, y1, x1 + lx, y1 + ly);
    centered(x - 4 - kDiagText - shift, y + 4 + kDiagText + shift, 45, l);
}

void view_plan_line_direction(double x, double y, double angle) {
    if (g_foundation.load_kind != 0) angle = 70;
    view_line_direction_arrows(x, y, angle);
    if (text_integer(angle) != 0) {
        // The half angle "θ/2" on both sides of the line, each with its arc.
        dxf_text(x + 2, y + 14, 5, 0, "θ");
        dxf_text(x + 2.5, y + 11.5, 5, 0, "-");
        dxf_text(x + 3, y + 10, 3, 0, "2");
        dxf_quarter_arc_cw(x, y + 8, x + 5, y + 7, 0.1);
        dxf_text(x + 2, y - 15, 5, 0, "θ");
        dxf_text(x + 2.5, y - 17.5, 5, 0, "-");
        dxf_text(x + 3, y - 19, 3, 0, "2");
        dxf_quarter_arc_ccw(x, y - 8, x + 5, y - 7, 0.1);
    }
    view_line_direction_text(x, y);
}
