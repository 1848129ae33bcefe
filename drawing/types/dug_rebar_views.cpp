// Reinforcement drawings of the half-excavated and fully excavated programs.
#include "drawing/types/dug_rebar_views.h"

#include <cstring>
#include <string>

#include "drawing/bom/bom.h"
#include "drawing/bom/rebar.h"
#include "drawing/frame/annot.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/symbols.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "drawing/views/column_elevation.h"
#include "drawing/views/column_top.h"
#include "drawing/views/pedestal.h"
#include "platform/fmt.h"
#include "platform/plat.h"

namespace {

const char* const kCaption = "基础绘图程序";

constexpr double kOutline = 0.3;   // cylinder, frustum and base plate
constexpr double kGround = 0.35;   // ground line
constexpr double kFullOutline = 0.4;   // fully excavated body
constexpr double kBar = 0.8;       // main bars

// Every size of the view is a real size divided by the scale denominator.
void require_scale(double s) {
    if (!(s > 0)) plat_fatal("配筋图的绘图比例必须大于0!", kCaption);
}

// Cylinder + frustum + plate heights, drawn.
double body_height() {
    return g_scaled.cylinder_height + g_scaled.frustum_height + g_scaled.plate_height;
}

// Lean of the column per unit of height above the foundation bottom: the
// column-top offset over the height of body and column.  Zero for an
// upright (or bolted) column and for a body without height.
double slope_ratio() {
    double height = body_height() + g_scaled.column_height;
    if (!(height > 0)) return 0;
    return g_scaled.column_top_offset[0] / height;
}

// Bottom cover: a 100 mm dimension on the right of the base plate with the
// cover and "保护层" beside it.
void bottom_cover(double x, double y, double s, double T) {
    double xr = x + g_scaled.base_dia / 2;
    dim_line_ext_left(xr + 13, y - T, xr + 13, y - T + 100 / s);
    text_number_left(g_foundation.bottom_cover, 90, xr + 12, y - T + 100 / s + 3);
    dxf_text(xr + 12, y - T + 100 / s + 8, 3, 90, "保护层");
}

}  // namespace

void view_dug_rebar(double x, double y, double s) {
    require_scale(s);
    const FoundationGeometry& f = g_foundation;
    ScaledSizes& z = g_scaled;
    z.column_width = f.column_width / s;
    z.column_width_y = f.column_width_y / s;
    z.column_height = f.column_height / s;
    z.exposure = f.exposure / s;
    z.cylinder_dia = f.cylinder_dia / s;
    z.base_dia = f.base_dia / s;
    z.base_width = z.base_width_y = z.base_dia;
    z.cylinder_height = f.cylinder_height / s;
    z.frustum_height = f.frustum_height / s;
    z.plate_height = f.plate_height / s;
    z.base_thickness = body_height();
    if (g_program_traits.bolted_column != 0) {
        z.bolt_spacing = z.bolt_spacing_y = g_anchor_bolt.bolt_spacing / s;
        z.column_top_offset[0] = z.column_top_offset[1] = 0;
    } else {
        z.column_top_offset[0] = g_rebar.column_top_offset[0] / s;
        z.column_top_offset[1] = g_rebar.column_top_offset[1] / s;
    }
    const double w = z.column_width, D = z.cylinder_dia, Db = z.base_dia;
    const double hc = z.cylinder_height, hf = z.frustum_height, hp = z.plate_height;
    const double T = z.base_thickness;
    const double k = slope_ratio();

    view_column_elevation_rebar(x, y, s);

    if (g_program_traits.bolted_column == 0) {
        if (g_type_settings.has_inserted_angle != 0) view_column_top_detail(x, y, s);
    } else if (g_type_settings.has_anchor_bolts == 1) {
        view_cap_elevation(x, y, s);
    }

    // Cylinder: left side, top on both sides of the column, right side.
    dxf_wide_line(x - D / 2, y - hc, x - D / 2, y, kOutline);
    dxf_wide_line(x - D / 2, y, x + T * k, y, kOutline);
    dxf_wide_line(x + w / 2 + T * k, y, x + D / 2, y, kOutline);
    dxf_wide_line(x + D / 2, y, x + D / 2, y - hc, kOutline);
    // Frustum: slopes and the joint with the cylinder up to the axis.
    dxf_wide_line(x - Db / 2, y - hc - hf, x - D / 2, y - hc, kOutline);
    dxf_wide_line(x - D / 2, y - hc, x + (hp + hf) * k, y - hc, kOutline);
    dxf_wide_line(x + D / 2, y - hc, x + Db / 2, y - hc - hf, kOutline);
    // Base plate: sides, joint with the frustum (left half), bottom.
    dxf_wide_line(x - Db / 2, y - T, x - Db / 2, y - hc - hf, kOutline);
    dxf_wide_line(x - Db / 2, y - hc - hf, x, y - hc - hf, kOutline);
    dxf_wide_line(x + Db / 2, y - T, x + Db / 2, y - hc - hf, kOutline);
    dxf_wide_line(x - Db / 2, y - T, x + Db / 2, y - T, kOutline);

    bottom_cover(x, y, s, T);
    dim_column_diameters_below(x, y - T, f.cylinder_dia, f.base_dia);
    view_dug_height_dims(x, y);
    view_dug_excavation(x, y, s);

    if (g_control_settings.sheet_size != 3) text_view_title(x, y, T + 46, s, "配 筋 图");
}

void view_dug_height_dims(double x, double y) {
    const FoundationGeometry& f = g_foundation;
    const ScaledSizes& z = g_scaled;
    const double w = z.column_width, h = z.column_height, e = z.exposure, Db = z.base_dia;
    const double hc = z.cylinder_height, hf = z.frustum_height, hp = z.plate_height;
    const double T = body_height();
    const double k = slope_ratio();
    const double Dt = h + T, Dg = Dt - e;
    const double xd = x - Db / 2 - 16, yb = y - T;

    // Outer (total) and inner (chain) dimension lines, ground mark, joints.
    dxf_line(xd - 10, yb, xd - 10, yb + Dt);
    dxf_line(xd, yb, xd, yb + Dt);
    dim_mark_ext_right_two_rows(xd, yb);
    dim_mark_ext_right_two_rows(xd, yb + Dt);
    dxf_line(xd - 13, yb + Dt - e, xd - 1, yb + Dt - e);
    dim_tick_backslash(xd - 10, yb + Dt - e);
    dim_mark_ext_right(xd, yb + hp + hf + hc);
    dim_mark_ext_right(xd, yb + hp + hf);
    dim_mark_ext_right(xd, yb + hp);

    // Values in millimetres.
    double depth = f.column_height - f.exposure + f.cylinder_height + f.frustum_height +
                   f.plate_height;
    text_number_left(f.exposure, 90, xd - 11, yb + Dt + 2);
    text_number_centered(depth, 90, xd - 11, yb + Dg / 2);
    text_number_centered(f.column_height, 90, xd - 1, yb + T + h / 2);
    text_number_centered(f.cylinder_height, 90, xd - 1, yb + hp + hf + hc / 2);
    text_number_centered(f.frustum_height, 90, xd - 1, yb + hp + hf / 2);
    text_number_centered(f.plate_height, 90, xd - 1, yb - 5);

    // Ground line from the (leaning) column faces and its hatch.
    const double yg = y + h - e;
    const double xl = x - w / 2 + Dg * k, xr = x + w / 2 + Dg * k;
    dxf_wide_line(xl, yg, x - Db / 2 - 3, yg, kGround);
    dxf_wide_line(xr, yg, x + Db / 2 + 3, yg, kGround);
    long marks = text_integer((Db - w) / 2 / 9 + 1);
    for (long i = 0; i < marks; ++i) sym_ground_hatch(xl - 4 - 9 * i, yg);
    for (long i = 0; i < marks; ++i) sym_ground_hatch(xr + 5 + 9 * i, yg);
}

void view_dug_excavation(double x, double y, double s) {
    const FoundationGeometry& f = g_foundation;
    const ScaledSizes& z = g_scaled;
    const double h = z.column_height, e = z.exposure, D = z.cylinder_dia;
    const double T = body_height();
    const double E = f.outer_extent / s;

    dxf_line_center(x, y - T - 3, x, y + h + 3);

    const double yd = y + h + 33;
    dim_mark_ext_down(x, yd);
    dim_mark_ext_down_two_rows(x + E, yd + 10);
    dim_mark_ext_down_two_rows(x - E, yd + 10);
    dxf_line(x - E, yd + 10, x + E, yd + 10);
    dxf_line(x - E, yd, x + E, yd);
    text_format_prefixed("%%c ", 2 * f.outer_extent);
    dxf_text_centered_width(x, yd + 11, 3, 0, g_format_buffer.text,
                            (double)std::strlen(g_format_buffer.text), 0.8);
    text_number_centered(f.outer_extent, 0, x - E / 2, yd + 1);
    text_number_centered(f.outer_extent, 0, x + E / 2, yd + 1);

    dxf_line_dashed(x - D / 2, y, x - E, y + h - e);
    dxf_line_dashed(x + D / 2, y, x + E, y + h - e);
    dxf_text_width(x + E + 5, y + h - e - 15, 5, 60, "开挖线", 0.8);
}

// ---- Fully excavated program -----------------------------------------------

namespace {

// Pitch of the drawn main bars of the round column: n bars around, half of
// them across the drawn half; two bars or fewer leave no pitch.
double round_bar_pitch(double w) {
    double n = g_foundation.column_bars_per_side;
    if (!(n > 2))
        plat_fatal(("圆柱主筋根数" + fmt_string("%g", n) + "不足3根，不能绘制配筋图!").c_str(),
                   kCaption);
    return (w - 4) / (n / 2 - 1);
}

// Ring-stirrup spacing of the type settings; every ring count divides by it.
double ring_spacing() {
    double rs = g_type_settings.ring_bar_spacing;
    if (!(rs > 0))
        plat_fatal(("环向箍筋间距" + fmt_string("%g", rs) + "无效，不能绘制配筋图!").c_str(),
                   kCaption);
    return rs;
}

}  // namespace

void view_full_dug_rebar(double x, double y, double s) {
    require_scale(s);
    FoundationGeometry& f = g_foundation;
    f.cylinder_height = f.column_height;
    ScaledSizes& z = g_scaled;
    z.cylinder_height = z.column_height = f.column_height / s;
    z.cylinder_dia = z.column_width = z.column_width_y = f.cylinder_dia / s;
    z.base_dia = z.base_width = z.base_width_y = f.base_dia / s;
    z.frustum_height = f.frustum_height / s;
    z.plate_height = f.plate_height / s;
    z.exposure = f.exposure / s;
    z.bolt_spacing = z.bolt_spacing_y = g_anchor_bolt.bolt_spacing / s;
    z.base_thickness = z.plate_height + z.frustum_height;
    const double T = z.base_thickness;

    bottom_cover(x, y, s, T);
    view_full_dug_column_rebar(x, y, s);
    view_cap_elevation(x, y, s);
    dim_column_diameters_below(x, y - T, f.cylinder_dia, f.base_dia);
    view_full_dug_height_dims(x, y);

    if (g_control_settings.sheet_size != 3) text_view_title(x, y, T + 46, s, "配 筋 图");
}

void view_full_dug_column_rebar(double x, double y, double s) {
    require_scale(s);
    const FoundationGeometry& f = g_foundation;
    const ScaledSizes& z = g_scaled;
    const double w = z.column_width, hc = z.column_height, e = z.exposure;
    const double Db = z.base_dia, B = z.base_width;
    const double hf = z.frustum_height, hp = z.plate_height, T = hf + hp;
    const double p = g_rebar.stirrup_pitch / s;
    const double v = 100 / s;

    // 1. Centre line and outline.
    dxf_line_center(x, y - T - 3, x, y + hc + 3);
    dxf_wide_line(x - w / 2, y, x - w / 2, y + hc, kFullOutline);
    dxf_wide_line(x + w / 2, y, x + w / 2, y + hc, kFullOutline);
    dxf_wide_line(x - w / 2, y + hc, x + w / 2, y + hc, kFullOutline);
    dxf_wide_line(x - Db / 2, y - hf, x - w / 2, y, kFullOutline);
    dxf_wide_line(x + Db / 2, y - hf, x + w / 2, y, kFullOutline);
    dxf_wide_line(x - w / 2, y, x, y, kFullOutline);
    dxf_wide_line(x - Db / 2, y - T, x - Db / 2, y - hf, kFullOutline);
    dxf_wide_line(x + Db / 2, y - T, x + Db / 2, y - hf, kFullOutline);
    dxf_wide_line(x - Db / 2, y - hf, x, y - hf, kFullOutline);
    dxf_wide_line(x - Db / 2, y - T, x + Db / 2, y - T, kFullOutline);

    // 2. Anchorage of the main bars in frustum and plate.
    if (f.plate_height + f.frustum_height - f.cover < g_rebar.anchorage_length)
        plat_message_box(VIEW_ANCHORAGE_WARNING, kCaption, PLAT_MB_OK);

    // 3. Main bars of the drawn half.
    const double n = f.column_bars_per_side;
    const double q = round_bar_pitch(w);
    long last = 0;
    for (long i = 0; i <= n / 4; ++i) {
        dxf_wide_line(x + w / 2 - 2 - i * q, y + hc - 2, x + w / 2 - 2 - i * q, y - T + 2, kBar);
        last = i;
    }
    if (n / 4 != (double)text_integer(n / 4)) {
        double xb = x + w / 2 - 2 - (last + 1) * q + 0.2;
        dxf_wide_line(xb, y + hc - 2, xb, y - T + 2, kOutline);
    }

    // 4. Round stirrups: one in the plate, two at 100 mm round the column
    // foot, then at the pitch up the column.
    const double xs = x + w / 2 - 1.2;
    dxf_line(x, y - T + 5, xs, y - T + 5);
    dxf_line(x, y - v, xs, y - v);
    dxf_line(x, y + v, xs, y + v);
    long ups = text_integer(g_rebar.stirrup_spaces - 3);
    for (long i = 1; i <= ups; ++i)
        dxf_line(x, y + v + i * (p - 0.2), xs, y + v + i * (p - 0.2));

    // 5. Ring stirrups down from the column top.
    const double rs = ring_spacing();
    const double ring_run = f.column_height + f.plate_height + f.frustum_height - 90;
    // A ring below the foot of the main bars has no bar to hold: it is not
    // drawn (the bill counts the rings over the whole run all the same).
    const double bar_foot = y - T + 2;
    for (long i = 0; i * rs <= ring_run; ++i) {
        double yr = y + hc - 5 - i * rs / s;
        if (yr < bar_foot) break;
        dxf_line_dashed(x, yr, xs, yr);
    }

    // 6. Ring label from the second bar from the right.
    const double x2nd = x + w / 2 - 2 - q, xe = x + 0.8 * B;
    sym_leader_bubble_right(g_bom_refs.ring_stirrups, x2nd, y + hc - 5, x2nd, y + hc - 2, xe,
                            y + hc - 2);
    text_prefixed_pair_right("%%c", g_type_settings.ring_bar_dia, "@", rs, xe - 5, y + hc - 2,
                             0);

    // 7. Ground line and hatch.
    const double yg = y + hc - e, side = (B - w) / 2;
    dxf_wide_line(x - w / 2, yg, x - w / 2 - side, yg, kGround);
    dxf_wide_line(x + w / 2, yg, x + w / 2 + side, yg, kGround);
    long marks = text_integer(side / 9 + 1);
    for (long i = 0; i < marks; ++i) sym_ground_hatch(x - w / 2 - 4 - 9 * i, yg);
    for (long i = 0; i < marks; ++i) sym_ground_hatch(x + w / 2 + 5 + 9 * i, yg);

    // 8. Section marks A-A.
    const double yA = yg - 2 * p;
    for (int side_sign = -1; side_sign <= 1; side_sign += 2) {
        double x0 = x + side_sign * (w / 2 + 10), x1 = x + side_sign * (w / 2 + 20);
        double xt = x1 - side_sign * 3;
        dxf_wide_line(x0, yA, x1, yA, kOutline);
        dxf_wide_line(xt, yA + 3, xt, yA - 7, kOutline);
        dxf_text_centered(x + side_sign * (w / 2 + 13), yA - 8, 5, 0, "A", 1);
    }

    // 9. 100 mm marks round the column foot.
    const double xm = x - w / 2 - 13;
    dim_mark_ext_right(xm, y);
    dim_mark_ext_right(xm, y + v);
    dim_mark_ext_right(xm, y - v);
    dxf_line(xm, y - v, xm, y + v);
    text_number_left(100, 90, xm - 1, y + v + 2);
    text_number_left(100, 90, xm - 1, y - v - 8);

    // 10. Main-bar label.
    sym_leader_bubble_right(g_bom_refs.main_bars, x + w / 2 - 2, y + hc - 3, x + w / 2 + 10,
                            y + hc + 7, xe, y + hc + 7);
    text_pair_centered(n, f.column_steel_kind == 235 ? "%%c" : "%%u%%c%%u", f.column_bar_dia,
                       xe - 5, y + hc + 7, 0);

    // 11. Round-stirrup label.
    const double ys = y + v + 3 * p;
    sym_leader_bubble_right(g_bom_refs.round_stirrups, x2nd, ys, x2nd, ys + p / 2, xe,
                            ys + p / 2);
    text_triple_right(bom_column_stirrups(), "%%c", g_rebar.stirrup_dia, "@",
                      g_rebar.stirrup_pitch, xe - 5, ys + p / 2, 0);
}

void view_full_dug_height_dims(double x, double y) {
    const FoundationGeometry& f = g_foundation;
    const ScaledSizes& z = g_scaled;
    const double hc = z.column_height, e = z.exposure, Db = z.base_dia;
    const double hf = z.frustum_height, hp = z.plate_height, T = hf + hp;
    const double xd = x - Db / 2 - 16, yb = y - T;
    const double Dg = hc - e + T, Dt = Dg + e;

    dim_mark_ext_right_two_rows(xd, yb);
    dim_mark_ext_right_two_rows(xd, yb + Dt);
    dxf_line(xd - 10, yb, xd - 10, yb + Dt);
    dxf_line(xd - 13, yb + Dt - e, xd - 1, yb + Dt - e);
    dim_tick_backslash(xd - 10, yb + Dt - e);
    double depth = f.column_height - f.exposure + f.frustum_height + f.plate_height;
    text_number_centered(depth, 90, xd - 11, yb + Dg / 2);
    text_number_left(f.exposure, 90, xd - 11, yb + Dt + 2);
    dim_mark_ext_right(xd, yb + hp);
    dim_mark_ext_right(xd, yb + hp + hf);
    dxf_line(xd, yb, xd, yb + Dt);
    text_number_centered(f.plate_height, 90, xd - 1, yb - hp - 1);
    text_number_centered(f.frustum_height, 90, xd - 1, yb + hp + hf / 2);
    text_number_centered(f.column_height, 90, xd - 1, yb + T + hc / 2);
}

// ---- Main section of the fully excavated foundation -------------------------

double view_full_dug_section_scale(double column_height) {
    double h = (double)text_integer(column_height + (column_height < 0 ? -0.5 : 0.5));
    if (h <= 4000) return 20;
    if (h <= 5000) return 25;
    if (h <= 6000) return 30;
    if (h <= 8000) return 40;
    return 48;
}

void view_full_dug_section(double x, double y) {
    FoundationGeometry& f = g_foundation;
    f.cylinder_height = f.column_height;
    const double sv = view_full_dug_section_scale(f.column_height);
    const double D = f.cylinder_dia / 20, Db = f.base_dia / 20;
    const double hc = f.column_height / sv, hf = f.frustum_height / sv, hp = f.plate_height / sv;
    const double e = f.exposure / sv;
    const double Ht = hf + hp + hc;
    ScaledSizes& z = g_scaled;
    z.column_width = z.column_width_y = D;
    z.column_height = hc;
    z.base_width = z.base_width_y = Db;

    // 2. Outline.
    dxf_line(x - Db / 2, y, x + Db / 2, y);
    dxf_line(x - Db / 2, y, x - Db / 2, y + hp);
    dxf_line(x + Db / 2, y, x + Db / 2, y + hp);
    dxf_line(x - Db / 2, y + hp, x - D / 2, y + hp + hf);
    dxf_line(x + Db / 2, y + hp, x + D / 2, y + hp + hf);
    dxf_line(x - D / 2, y + hp + hf, x - D / 2, y + Ht);
    dxf_line(x + D / 2, y + hp + hf, x + D / 2, y + Ht);
    dxf_line(x - D / 2, y + Ht, x + D / 2, y + Ht);

    // 3. Cage: inset rectangle, four bars a side, 17 stirrups.
    const double xl = x - D / 2 + 2, xr = x + D / 2 - 2;
    const double yt = y + Ht - 2, ybot = y + 2;
    dxf_line(xl, ybot, xr, ybot);
    dxf_line(xr, ybot, xr, yt);
    dxf_line(xr, yt, xl, yt);
    dxf_line(xl, yt, xl, ybot);
    const double u = (Ht - 6) / 17;
    const double d_in[4] = {D / 20, D / 7, D / 7 + D / 10, D / 7 + D / 5};
    for (int i = 0; i < 4; ++i) {
        double top_left = i == 2 ? ybot + (Ht - 6) * 0.9375 : yt;
        dxf_line(xl + d_in[i], ybot, xl + d_in[i], top_left);
        dxf_line(xr - d_in[i], ybot, xr - d_in[i], yt);
    }
    const double xs = xl + d_in[2], xrs = xr - d_in[2];
    for (int i = 1; i <= 17; ++i) {
        dxf_line(xl, ybot + i * u, xr, ybot + i * u);
        dim_tick_backslash(xs, ybot + i * u);
    }
    dim_tick_backslash(xs, yt);

    // 4. Dimensions.
    dim_horizontal_ext_up(f.cylinder_dia, x - D / 2, y - 15, x + D / 2, y - 15);
    dim_horizontal_ext_up((f.base_dia - f.cylinder_dia) / 2, x - Db / 2, y - 15, x - D / 2,
                          y - 15);
    dim_horizontal_ext_up((f.base_dia - f.cylinder_dia) / 2, x + D / 2, y - 15, x + Db / 2,
                          y - 15);
    dim_horizontal_ext_up(f.base_dia, x - Db / 2, y - 20, x + Db / 2, y - 20);
    const double total = f.plate_height + f.frustum_height + f.column_height;
    const double xv = x + Db / 2 + 20;
    dim_vertical_ext_left(total - 100, xv, ybot, xv, yt);
    dim_vertical_ext_left_text_below(50, xv, y, xv, ybot);
    dim_vertical_ext_left_text_above(50, xv, yt, xv, y + Ht);
    const double xh = x - Db / 2 - 15;
    dim_vertical_ext_right(f.plate_height, xh, y, xh, y + hp);
    dim_vertical_ext_right(f.frustum_height, xh, y + hp, xh, y + hp + hf);
    dim_vertical_ext_right(f.column_height - f.exposure, xh, y + hp + hf, xh, y + Ht - e);
    dim_vertical_ext_right(f.exposure, xh, y + Ht - e, xh, y + Ht);
    dim_vertical_ext_right(total - f.exposure, x - Db / 2 - 20, y, x - Db / 2 - 20, y + Ht - e);

    // 5. Ground line.
    const double yg = y + Ht - e, side = (Db - D) / 2;
    dxf_wide_line(x - D / 2, yg, x - D / 2 - side, yg, kOutline);
    dxf_wide_line(x + D / 2, yg, x + D / 2 + side, yg, kOutline);
    long marks = text_integer(side / 9 + 1);
    for (long i = 0; i < marks; ++i) sym_ground_hatch(x - D / 2 - 4 - 9 * i, yg);
    for (long i = 0; i < marks; ++i) sym_ground_hatch(x + D / 2 + 5 + 9 * i, yg);

    // 6. Labels.
    const double ym = y + Ht - 4 - 0.3125 * (Ht - 6);
    const double xe = xl + D + D / 7 + 12;
    sym_leader_straight_bubble_right(g_bom_refs.main_bars, xl, ym, xe, ym);
    text_pair_centered(f.column_bars_per_side, "%%c", f.column_bar_dia, xe - 6, ym + 2, 0);
    const double ticks[5] = {0, D / 20, 3 * D / 20, 5 * D / 20, 7 * D / 20};
    for (double t : ticks) dim_tick_slash(xl + t, ym);
    for (double t : ticks) dim_tick_slash(xr - t, ym);

    // Upper stirrups: the dense zone at 50 mm, 100 mm long, holds three.
    const double yu = y + Ht - 4, xul = xs - D / 2 - 10;
    sym_leader_bubble_left(g_bom_refs.round_stirrups, xs, yu, xs, yu + 6, xul, yu + 6);
    text_triple_right(3, "%%c", g_rebar.stirrup_dia, "@", 50, xul + 18, yu + 6, 0);
    // Lower stirrups at the pitch: the rest of the item, so that the two
    // labels add up to its count.
    const double yh = y + Ht - 4 - 0.5 * (Ht - 6), xll = xs - D / 2 - 12;
    sym_leader_straight_bubble_left(g_bom_refs.round_stirrups, xs, yh, xll, yh);
    text_triple_right(bom_column_stirrups() - 3, "%%c", g_rebar.stirrup_dia, "@",
                      g_rebar.stirrup_pitch, xll + 18, yh, 0);
    // Ring stirrups.
    const double rs = ring_spacing();
    const double xre = xrs + D / 2 + 10;
    sym_leader_straight_bubble_right(g_bom_refs.ring_stirrups, xrs, yh, xre, yh);
    text_triple_right((double)text_integer((total - 90) / rs), "%%c", g_type_settings.ring_bar_dia,
                      "@", rs, xre, yh, 0);
    for (int k : {0, 3, 6, 9, 13}) dim_tick_backslash(xrs, ybot + k * u);
    dim_tick_backslash(xrs, yt);
}
