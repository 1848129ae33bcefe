// Column cross-section of the slab, stepped and half-excavated programs.
#include "drawing/types/column_section_view.h"

#include "drawing/bom/bom.h"
#include "drawing/frame/annot.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/symbols.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "drawing/views/column_ties.h"
#include "drawing/views/distribution.h"
#include "platform/plat.h"

#include <cmath>

namespace {

const char* const kCaption = "基础绘图程序";

// Offset of a 45-degree hook stroke 5 long.
constexpr double kHook = 3.5360678925035365;

void require_scale(double s) {
    if (!(s > 0)) plat_fatal("主柱截面图的绘图比例必须大于0!", kCaption);
}

const char* angle_grade_text(int code) {
    if (code >= 2351 && code <= 2353) return "Q235L";
    if (code >= 3451 && code <= 3453) return "Q345L";
    return "Q390L";
}

// Count, diameter and spacing of the bolt-cage stirrups beside a leader.
void stirrup_label(double x, double y) {
    const AnchorBoltData& b = g_anchor_bolt;
    text_triple_right(b.stirrup_count, "%%c", b.stirrup_dia, "@", b.stirrup_spacing, x, y, 90);
}

// Whole bolts; a count that is not a number is refused.
long bolt_count() {
    double n = g_anchor_bolt.bolt_count;
    if (std::isnan(n)) plat_fatal("地脚螺栓个数无效，不能绘制主柱截面图!", kCaption);
    return text_integer(n);
}

}  // namespace

void view_stub_section_bolts(double x, double y, double s) {
    require_scale(s);
    const AnchorBoltData& b = g_anchor_bolt;
    double d = 45 / s, t = 15 / s;
    if (b.bolt_count > 6) {
        d /= 1.5;
        t /= 1.5;
    }
    if (g_bom_flags.anchor_bolts == 0 && g_foundation.inclined_bolted == 0) return;

    const double Sx = g_scaled.bolt_spacing, Sy = g_scaled.bolt_spacing_y;
    const double wy = g_scaled.column_width_y;
    const double ytop = y + wy / 2 + 30;
    const long n = bolt_count();
    const bool on_circle = g_control_settings.bolts_on_circle == 1;
    const bool square = (n == 4 || n == 8) && !on_circle;
    if (n == 4 && !on_circle)
        sym_dots_rect4(x, y, Sx, Sy, d);
    else if (n == 8 && !on_circle)
        sym_dots_rect8(x, y, Sx, Sy, d);
    else
        sym_dot_ring(x, y, (double)n, g_control_settings.bolt_start_angle, Sx, d);

    const double y0 = square ? y + Sy / 2 : y + Sy / 2 - 2;
    const double xl = x + Sx / 2 + (t + d) / 2 + 3;
    sym_leader_bubble_above(g_bom_refs.anchor_bolts, x + Sx / 2, y0, xl, y0, xl, ytop);
    text_pair_centered(b.bolt_count, "M", b.bolt_dia, xl - 1, y + wy / 2 + 22, 90);

    if (square) {
        const double e = (t + d) / 2;
        const double l = x - Sx / 2, r = x + Sx / 2, bt = y - Sy / 2, tp = y + Sy / 2;
        // cage stirrup, from the lower end of the left side clockwise
        dxf_wide_line(l - e, bt, l - e, tp, t);
        dxf_quarter_arc_cw(l - e, tp, l, tp + e, t);
        dxf_wide_line(l, tp + e, r, tp + e, t);
        dxf_quarter_arc_cw(r, tp + e, r + e, tp, t);
        dxf_wide_line(r + e, tp, r + e, bt, t);
        dxf_quarter_arc_cw(r + e, bt, r, bt - e, t);
        dxf_wide_line(r, bt - e, l, bt - e, t);
        dxf_quarter_arc_cw(l, bt - e, l - e, bt, t);

        const double x7 = x - Sx / 6;
        sym_leader_bubble_above(g_bom_refs.bolt_stirrup_b7, x7, tp + e, x7, ytop, x7, ytop);
        stirrup_label(x7 - 1, y + wy / 2 + 26);

        // hooks of the stirrup and of the diagonal tie at the lower-left and
        // upper-right corners, d/5 in from the corner along the sides
        dxf_wide_line(l - e, bt + d / 5, l - e + kHook, bt + d / 5 + kHook, t);
        dxf_wide_line(l + d / 5, bt - e, l + d / 5 + kHook, bt - e + kHook, t);
        dxf_wide_line(r + e, tp - d / 5, r + e - kHook, tp - d / 5 - kHook, t);
        dxf_wide_line(r - d / 5, tp + e, r - d / 5 - kHook, tp + e - kHook, t);
        dxf_wide_line(l + d / 5, bt - e, r - d / 5, tp + e, t);

        const double x8 = l - e - 5;
        sym_leader_bubble_above(g_bom_refs.bolt_stirrup_b8, x - Sx / 4, y - Sx / 4, x8,
                                y - Sx / 4, x8, ytop);
        stirrup_label(x8 - 1, y + wy / 2 + 26);
    } else {
        dxf_donut(x, y, Sx + d, Sx + d + 1);
        const double xr = x - Sx / 6;
        sym_leader_bubble_above(g_bom_refs.bolt_ring_br, xr, y + Sy / 2 + 0.2, xr, ytop, xr, ytop);
        stirrup_label(xr - 1, y + wy / 2 + 26);
    }
}

void view_stub_section_angle(double x, double y, double s) {
    require_scale(s);
    const InsertedAngleData& a = g_inserted_angle;
    const double l = a.leg_width / s;
    const double r = a.thickness / (a.leg_width <= 180 ? 10.0 : 18.0);
    const double w = g_scaled.column_width, wy = g_scaled.column_width_y;
    const double h = l / 2;

    dxf_line(x + h, y - h, x - h, y - h);
    dxf_line(x - h, y - h, x - h, y + h);
    dxf_quarter_arc_cw(x - h, y + h, x - h + r, y + h - r, 0);
    const double yi = y + h - r - (l - 3 * r);
    dxf_line(x - h + r, y + h - r, x - h + r, yi);
    dxf_quarter_arc_ccw(x - h + r, yi, x - h + 2 * r, yi - r, 0);
    dxf_line(x - h + 2 * r, yi - r, x + h - r, yi - r);
    dxf_quarter_arc_cw(x + h - r, yi - r, x + h, y - h, 0);

    const double g = a.gauge_lines[0] / 2;
    dim_line_ext_down(x - h, y + w / 2 + 13, x, y + w / 2 + 13);
    text_number_left(g, 0, x + 3, y + w / 2 + 9);
    dim_line_ext_left(x + w / 2 + 9, y - h, x + w / 2 + 9, y);
    text_number_left(g, 90, x + w / 2 + 6, y + 3);

    if (g_control_settings.sheet_size != 3) {
        sym_leader_bubble_right(g_bom_refs.inserted_angle, x + h, y - h, x + w / 2 + 5, y - wy / 2,
                                x + w / 2 + 31, y - wy / 2);
        text_prefixed_pair_right(angle_grade_text(a.angle_grade), a.leg_width, "X", a.thickness,
                                 x + w / 2 + 29, y - wy / 2 + 1, 0);
    } else {
        sym_leader_bubble_right(g_bom_refs.inserted_angle, x + h, y - h, x + w / 2 + 5, y - wy / 2,
                                x + w / 2 + 10, y - wy / 2);
    }
}

void view_stub_elevation(double x, double y, double s) {
    require_scale(s);
    const FoundationGeometry& f = g_foundation;
    g_scaled.bolt_spacing = g_anchor_bolt.bolt_spacing / s;
    g_scaled.bolt_spacing_y = g_anchor_bolt.bolt_spacing_copy / s;
    g_scaled.column_width = f.column_width / s;
    g_scaled.column_width_y = f.column_width_y / s;
    const double wy = g_scaled.column_width_y;

    switch (f.drawing_kind) {
    case DRAWING_KIND_STEPPED:
    case DRAWING_KIND_SLAB_COLUMN_2:
    case DRAWING_KIND_SLAB_COLUMN:
    case DRAWING_KIND_HALF_DUG_COLUMN: {
        view_column_cross_section(x, y, s);
        view_tie_pattern_a(x, y);
        view_stub_section_bolts(x, y, s);
        view_dim_rebar_spread_h(x, y);
        view_dim_rebar_spread_v(x, y);
        const char* title = f.load_kind == 2 ? "B-B" : "A-A";
        if (g_control_settings.sheet_size == 3) {
            text_view_title(x, y, wy / 2 + 37, 0, title);
            text_scale_ratio(x + 30, y - wy / 2 - 36, s);
        } else {
            text_view_title(x, y, wy / 2 + 46, s, title);
        }
        break;
    }
    case DRAWING_KIND_SLAB_INCLINED_2:
    case DRAWING_KIND_SLAB_INCLINED:
    case DRAWING_KIND_HALF_DUG_INCLINED:
        view_column_cross_section(x, y, s);
        view_tie_pattern_a(x, y);
        if (g_type_settings.has_inserted_angle != 0) {
            if (f.inclined_bolted == 0)
                view_stub_section_angle(x, y, s);
            else
                view_stub_section_bolts(x, y, s);
        }
        view_dim_rebar_spread_h(x, y);
        view_dim_rebar_spread_v(x, y);
        if (g_control_settings.sheet_size == 2) text_view_title(x, y, wy / 2 + 46, s, "A-A");
        break;
    default:
        break;
    }
}
