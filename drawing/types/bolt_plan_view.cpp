// Plan view with the anchor-bolt layout.
#include "drawing/types/bolt_plan_view.h"

#include <cmath>
#include <string>

#include "drawing/bom/bom.h"
#include "drawing/frame/annot.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/symbols.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "drawing/views/step_dims.h"
#include "platform/fmt.h"
#include "platform/plat.h"

namespace {

const char* const kCaption = "基础绘图程序";

constexpr double kBarWidth = 0.5;      // drawn bar line
constexpr double kInset = 2;           // base-plate mesh: inside the base edges
constexpr double kStepInset = 1;       // step mesh: inside the step edges
constexpr double kEndStroke = 2;       // strokes past the ends of a break line

// Whole steps; a count beyond the step arrays or one that is not a number
// is refused before any array is indexed.
int whole_steps() {
    double n = g_foundation.step_count;
    if (std::isnan(n)) plat_fatal("基础台阶数无效数值，不能绘制平面图!", kCaption);
    if (!(n >= 1)) return 0;
    if (n > FRONT_MAX_STEPS) {
        std::string text = "基础台阶数" + fmt_string("%g", n) + "超过" +
                           fmt_string("%d", (int)FRONT_MAX_STEPS) + "级，不能绘制平面图!";
        plat_fatal(text.c_str(), kCaption);
    }
    return (int)n;
}

bool slab_column_kind() {
    int k = g_foundation.drawing_kind;
    return k == DRAWING_KIND_SLAB_COLUMN_2 || k == DRAWING_KIND_SLAB_COLUMN;
}

bool inclined_kind() {
    int k = g_foundation.drawing_kind;
    return k == DRAWING_KIND_SLAB_INCLINED_2 || k == DRAWING_KIND_SLAB_INCLINED;
}

// Kinds with the step mesh: two-step slabs (straight or inclined).
bool step_mesh_kind() {
    int k = g_foundation.drawing_kind;
    return (k == DRAWING_KIND_SLAB_COLUMN_2 || k == DRAWING_KIND_SLAB_INCLINED_2) &&
           text_integer(g_foundation.step_count) != 1;
}

const char* bar_code(int steel_kind) { return steel_kind == 235 ? "%%c" : "%%u%%c%%u"; }

// A broken-out corner in its own frame: u along the first edge and v along
// the second, both measured from the inner corner (cx, cy) in the
// directions (du, dv) on the sheet.  The break line is a polyline from a
// point on the u edge to a point on the v edge.
struct Corner {
    double cx, cy, du, dv;
    double u[6], v[6];
    int n;   // vertices
    double sx(double uu) const { return cx + du * uu; }
    double sy(double vv) const { return cy + dv * vv; }
};

// The v where the line u = uu first meets the break line (the smallest v),
// false when it does not meet it.  A bar that would end on the edge itself
// (where the break line starts) is not drawn.
bool hit_along_v(const Corner& c, double uu, double* vv) {
    bool found = false;
    for (int i = 0; i + 1 < c.n; ++i) {
        double u1 = c.u[i], u2 = c.u[i + 1];
        if ((uu < u1 && uu < u2) || (uu > u1 && uu > u2) || u1 == u2) continue;
        double t = (uu - u1) / (u2 - u1);
        double v = c.v[i] + t * (c.v[i + 1] - c.v[i]);
        if (!found || v < *vv) *vv = v;
        found = true;
    }
    return found;
}

bool hit_along_u(const Corner& c, double vv, double* uu) {
    bool found = false;
    for (int i = 0; i + 1 < c.n; ++i) {
        double v1 = c.v[i], v2 = c.v[i + 1];
        if ((vv < v1 && vv < v2) || (vv > v1 && vv > v2) || v1 == v2) continue;
        double t = (vv - v1) / (v2 - v1);
        double u = c.u[i] + t * (c.u[i + 1] - c.u[i]);
        if (!found || u < *uu) *uu = u;
        found = true;
    }
    return found;
}

// Break line, then the bars across u (running along v), then along u.
void draw_corner(const Corner& c, double pitch, int most, bool end_strokes) {
    for (int i = 0; i + 1 < c.n; ++i)
        dxf_line(c.sx(c.u[i]), c.sy(c.v[i]), c.sx(c.u[i + 1]), c.sy(c.v[i + 1]));
    if (end_strokes) {
        dxf_line(c.sx(c.u[0]), c.sy(c.v[0]), c.sx(c.u[0]), c.sy(c.v[0] - kEndStroke));
        int l = c.n - 1;
        dxf_line(c.sx(c.u[l]), c.sy(c.v[l]), c.sx(c.u[l] - kEndStroke), c.sy(c.v[l]));
    }
    for (int k = 1; k <= most; ++k) {
        double uu = k * pitch, vv = 0;
        if (!hit_along_v(c, uu, &vv) || vv <= 1e-9) break;
        dxf_wide_line(c.sx(uu), c.sy(0), c.sx(uu), c.sy(vv), kBarWidth);
    }
    for (int k = 1; k <= most; ++k) {
        double vv = k * pitch, uu = 0;
        if (!hit_along_u(c, vv, &uu) || uu <= 1e-9) break;
        dxf_wide_line(c.sx(0), c.sy(vv), c.sx(uu), c.sy(vv), kBarWidth);
    }
}

// Break line of a base-plate corner: from the reach U on the bottom (or
// top) edge to the reach V on the right edge, with a jog in its middle.
// Two steps: U = 1.1 b1, V = 0.7 by2, jog between 0.35 and 0.65 of the
// way; other counts: U = 0.8 b1, V = 0.8 by1, jog between 0.4 and 0.62.
void plate_break(Corner* c, int steps) {
    double U, V, t1, t2;
    if (steps == 2) {
        U = 1.1 * g_scaled.step_width[0];
        V = 0.7 * g_scaled.step_width_y[1];
        t1 = 0.35;
        t2 = 0.65;
    } else {
        U = 0.8 * g_scaled.step_width[0];
        V = 0.8 * g_scaled.step_width_y[0];
        t1 = 0.4;
        t2 = 0.62;
    }
    double jog = 0.1 * (U < V ? U : V);
    double tm = (t1 + t2) / 2;
    const double t[6] = {0, t1, tm, tm, t2, 1};
    const double off[6] = {0, 0, jog, -jog, 0, 0};
    for (int i = 0; i < 6; ++i) {
        c->u[i] = U * (1 - t[i]) + off[i];
        c->v[i] = V * t[i] + off[i];
    }
    c->n = 6;
}

}  // namespace

void view_plan_bolts(double x, double y, double s) {
    if (!(s > 0)) plat_fatal("平面图的绘图比例必须大于0!", kCaption);
    int n = whole_steps();
    const FoundationGeometry& f = g_foundation;
    g_scaled.column_width = f.column_width / s;
    g_scaled.column_width_y = f.column_width_y / s;
    if (g_program_traits.bolted_column != 0 || f.inclined_bolted != 0) {
        g_scaled.bolt_spacing = g_anchor_bolt.bolt_spacing / s;
        g_scaled.bolt_spacing_y = g_anchor_bolt.bolt_spacing_copy / s;
    }
    for (int i = 0; i < n; ++i) {
        g_scaled.step_width[i] = f.step_width[i] / s;
        g_scaled.step_width_y[i] = f.step_width_y[i] / s;
    }
    g_scaled.base_width = f.base_width / s;
    g_scaled.base_width_y = f.base_width_y / s;
    g_scaled.base_thickness = f.base_thickness / s;
    if (g_program_traits.bolted_column == 0) {
        g_scaled.column_top_offset[0] = g_rebar.column_top_offset[0] / s;
        g_scaled.column_top_offset[1] = g_rebar.column_top_offset[1] / s;
    }

    view_plan_outline(x, y, s);
    view_plan_mesh(x, y);
    view_plan_mesh_labels(x, y);
    double half = g_scaled.base_width_y / 2;
    bool mode3 = g_control_settings.sheet_size == 3;
    if (!mode3) view_dim_step_plan_below(x, y, half);
    view_dim_step_plan_left(x, y, half);
    if (mode3) {
        text_view_title(x, y, half + 23, 0, "平 面 图");
        text_scale_ratio(x + 30, y - half - 20, s);
    } else {
        text_view_title(x, y, half + 46, s, "平 面 图");
    }
}

void view_plan_outline(double x, double y, double s) {
    (void)s;
    int n = whole_steps();
    double w = g_scaled.column_width, wy = g_scaled.column_width_y;
    long bolts = text_integer(g_anchor_bolt.bolt_count);
    bool off_circle = g_control_settings.bolts_on_circle != 1;
    if (slab_column_kind()) {
        sym_rectangle(x, y, w, wy);
        if (g_type_settings.has_anchor_bolts != 0) {
            double a = g_scaled.bolt_spacing, b = g_scaled.bolt_spacing_y;
            if (bolts == 4 && off_circle)
                sym_dots_rect4(x, y, a, b, 2);
            else if (bolts == 8 && off_circle)
                sym_dots_rect8(x, y, a, b, 2);
            else
                sym_dot_ring(x, y, g_anchor_bolt.bolt_count, g_control_settings.bolt_start_angle,
                             a, 2);
        }
    } else if (inclined_kind()) {
        view_plan_inclined_column(x, y);
    }
    double sb = 0, sby = 0;
    for (int i = 0; i < n; ++i) {
        sb += g_scaled.step_width[i];
        sby += g_scaled.step_width_y[i];
        sym_rectangle(x, y, w + 2 * sb, wy + 2 * sby);
    }
    if (g_type_settings.has_lean_layer != 0) {
        double m = g_set_cad_settings.lean_margin_drawn;
        sym_rectangle(x, y, g_scaled.base_width + 2 * m, g_scaled.base_width_y + 2 * m);
    }
    if (g_type_settings.has_anchor_bolts != 0 && slab_column_kind() &&
        (bolts == 4 || bolts == 8) && off_circle)
        view_dim_column_top(x, y);
    if (g_foundation.inclined_bolted != 0 && g_type_settings.has_anchor_bolts != 0)
        view_dim_column_top(x + g_scaled.column_top_offset[0], y + g_scaled.column_top_offset[1]);
}

void view_plan_inclined_column(double x, double y) {
    double w = g_scaled.column_width, wy = g_scaled.column_width_y;
    double ox = g_scaled.column_top_offset[0], oy = g_scaled.column_top_offset[1];
    double tx = x + ox, ty = y + oy;
    dxf_line_center(tx + w / 2 + 3, ty, tx - w / 2 - 3, ty);
    dxf_line_center(tx, ty + wy / 2 + 3, tx, ty - wy / 2 - 3);
    sym_rectangle(tx, ty, w, wy);
    // Visible sides of the foot and the edges up to the top.
    dxf_line(x - w / 2, y - wy / 2, x + w / 2, y - wy / 2);
    dxf_line(x - w / 2, y - wy / 2, x - w / 2, y + wy / 2);
    dxf_line(x - w / 2, y - wy / 2, tx - w / 2, ty - wy / 2);
    dxf_line(x - w / 2, y + wy / 2, tx - w / 2, ty + wy / 2);
    dxf_line(x + w / 2, y - wy / 2, tx + w / 2, ty - wy / 2);
    if (g_foundation.inclined_bolted == 0) {
        // Inserted angle at the top: outer corner lower left, 1 thick.
        const double px[7] = {5, -5, -5, -4, -4, 4, 5};
        const double py[7] = {-5, -5, 5, 4, -4, -4, -5};
        for (int i = 0; i < 6; ++i)
            dxf_line(tx + px[i], ty + py[i], tx + px[i + 1], ty + py[i + 1]);
    } else if (g_type_settings.has_inserted_angle != 0) {
        long bolts = text_integer(g_anchor_bolt.bolt_count);
        if (bolts == 4)
            sym_dots_rect4(tx, ty, g_scaled.bolt_spacing, g_scaled.bolt_spacing_y, 1.5);
        else if (bolts == 8)
            sym_dots_rect8(tx, ty, g_scaled.bolt_spacing / 3, g_scaled.bolt_spacing_y, 1.5);
    }
    double xv, yl;
    if (text_integer(g_foundation.step_count) == 2) {
        yl = y + wy / 2 + g_scaled.step_width_y[0] + 13;
        xv = x + w / 2 + g_scaled.step_width[0] + 13;
    } else {
        yl = y + 0.35 * g_scaled.base_width_y;
        xv = x + 0.35 * g_scaled.base_width;
    }
    dim_line_ext_down(x, yl, x + ox, yl);
    text_number_left(g_rebar.column_top_offset[0], 0, x + ox + 3, yl - 4);
    dim_line_ext_left(xv, y, xv, y + oy);
    text_number_left(g_rebar.column_top_offset[1], 90, xv - 3, y + oy + 3);
}

void view_plan_mesh(double x, double y) {
    int n = whole_steps();
    double B = g_scaled.base_width, By = g_scaled.base_width_y;
    dxf_line_center(x - B / 2 - 6, y, x + B / 2 + 6, y);
    dxf_line_center(x, y + By / 2 + 6, x, y - By / 2 - 6);
    double w = g_scaled.column_width, wy = g_scaled.column_width_y;
    double sb = 0, sby = 0;
    for (int i = 0; i < n; ++i) {
        sb += g_scaled.step_width[i];
        sby += g_scaled.step_width_y[i];
    }
    B = g_scaled.base_width = w + 2 * sb;
    By = g_scaled.base_width_y = wy + 2 * sby;

    // Base plate, lower right then upper right: u leftwards from the right
    // edge, v inwards from the bottom (top) edge.
    Corner lower = {x + B / 2 - kInset, y - By / 2 + kInset, -1, 1, {}, {}, 0};
    Corner upper = {x + B / 2 - kInset, y + By / 2 - kInset, -1, -1, {}, {}, 0};
    plate_break(&lower, n);
    plate_break(&upper, n);
    draw_corner(lower, kPlanPlatePitch, kPlanPlateBars, true);
    draw_corner(upper, kPlanPlatePitch, kPlanPlateBars, true);

    if (step_mesh_kind()) {
        // First step, lower left: u rightwards, v upwards; the break line
        // runs under the column from w/3 past its face back to w/6, up to
        // 0.7 by1, and out to the left edge between wy/9 and wy/7 above
        // the column face.
        double b1 = g_scaled.step_width[0], by1 = g_scaled.step_width_y[0];
        Corner step = {x - w / 2 - b1 + kStepInset, y - wy / 2 - by1 + kStepInset, 1, 1,
                       {}, {}, 0};
        double face_u = b1 - kStepInset, face_v = by1 - kStepInset;
        const double u[5] = {face_u + w / 3, face_u + w / 6, face_u + w / 6, 0.5 * face_u, 0};
        const double v[5] = {0, 0.7 * by1, face_v + wy / 9, face_v + wy / 9, face_v + wy / 7};
        for (int i = 0; i < 5; ++i) {
            step.u[i] = u[i];
            step.v[i] = v[i];
        }
        step.n = 5;
        draw_corner(step, kPlanStepPitch, kPlanStepBars, false);
    }
}

void view_plan_mesh_labels(double x, double y) {
    const FoundationGeometry& f = g_foundation;
    double B = g_scaled.base_width, By = g_scaled.base_width_y;
    const double p = kPlanPlatePitch;
    double xa = x + B / 2 - kInset - p / 2;
    double ya = y - By / 2 + kInset + p / 2;
    double xr = x + B / 2 + 20;
    const char* code = bar_code(f.plate_steel_kind);

    // Lower bars.
    double yb = y - By / 2 + kInset;
    dxf_line(xa, ya, xa, ya + 3 * p);
    dxf_line(xa, ya, xa - 3 * p, ya);
    for (int k = 1; k <= 3; ++k) dim_tick_backslash(xa, yb + k * p);
    for (int k = 1; k <= 3; ++k) dim_tick_slash(x + B / 2 - kInset - k * p, ya);
    sym_leader_bubble_above(g_bom_refs.slab_bottom_bars, xa, ya, xr, yb, xr, yb + 25);
    text_triple_right(f.plate_bottom_bar_count, code, f.plate_bar_dia, "@",
                      g_rebar.plate_bottom_pitch, xr - 1, yb + 25 - 3, 90);

    // Upper bars.
    double yt = y + By / 2 - 4.2603125;
    double ye = y + By / 2 - kInset;
    dxf_line(xa, yt, xa, yt - 2 * p);
    dxf_line(xa, yt, xa - 3 * p, yt);
    for (int k = 1; k <= 2; ++k) dim_tick_backslash(xa, ye - k * p);
    for (int k = 1; k <= 3; ++k) dim_tick_slash(x + B / 2 - kInset - k * p, yt);
    double yl = yt - 3 * p;
    sym_leader_bubble_above(g_bom_refs.slab_top_bars, xa, yt - 2 * p, xr, yl, xr, yl + 25);
    text_triple_right(f.plate_top_bar_count, code, f.plate_bar_dia, "@",
                      g_rebar.plate_top_pitch, xr - 1, yl + 25 - 3, 90);

    // Step bars.
    if (step_mesh_kind()) {
        const double q = kPlanStepPitch;
        double w = g_scaled.column_width, wy = g_scaled.column_width_y;
        double xc = x - w / 2 - g_scaled.step_width[0];
        double yc = y - wy / 2 - g_scaled.step_width_y[0];
        double xs = xc + kStepInset + q / 2, ys = yc + kStepInset + q / 2;
        dxf_line(xs, ys, xs, ys + 2 * q);
        dxf_line(xs, ys, xs + 2 * q, ys);
        for (int k = 1; k <= 2; ++k) dim_tick_backslash(xs, yc + kStepInset + k * q);
        for (int k = 1; k <= 2; ++k) dim_tick_slash(xc + kStepInset + k * q, ys);
        sym_leader_bubble_above(g_bom_refs.step_bars, xs, ys, xc - 10, yc, xc - 10, yc + 40);
        text_triple_right(f.step_bar_count, bar_code(f.step_steel_kind), f.step_bar_dia, "@",
                          g_rebar.step_bar_pitch, xc - 10 - 1, yc + 40 - 3, 90);
    }
}
