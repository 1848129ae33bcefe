// Sheet layouts of the nine foundation-type drawing programs.
#include "drawing/types/layouts.h"

#include <algorithm>

#include "drawing/bom/summary.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/sheet.h"
#include "drawing/model/foundation.h"
#include "drawing/types/bolt_plan_view.h"
#include "drawing/types/column_section_view.h"
#include "drawing/types/dug_rebar_views.h"
#include "drawing/types/placers.h"
#include "drawing/types/rock_anchor_views.h"
#include "drawing/types/slab_plan_view.h"
#include "drawing/types/slab_rebar_view.h"
#include "drawing/types/stepped_views.h"
#include "drawing/views/bolt_circle.h"
#include "drawing/views/bolt_detail.h"
#include "drawing/views/column_section.h"
#include "drawing/views/plan_layout.h"
#include "drawing/views/rock_column.h"
#include "drawing/views/tower_leg.h"

namespace {

bool large_sheet() { return g_control_settings.sheet_size == 2; }

// Anchor bolts drawn on a circle: neither 4 nor 8 of them, or set so.
bool ring() {
    double n = g_anchor_bolt.bolt_count;
    return (n != 4.0 && n != 8.0) || g_control_settings.bolts_on_circle != 0;
}

bool bolt_test() { return ring() && g_control_settings.draw_bolt_layout != 0; }

void bolts_if(double x, double y) {
    if (bolt_test()) view_bolt_layout(x, y, 4.0);
}

bool rods() { return g_type_settings.bolts_as_rods == 1 && g_type_settings.has_anchor_bolts == 1; }

double E() { return g_foundation.elevation_scale; }
double S() { return g_foundation.section_scale; }
double D() { return g_tower_heights.draw_param; }

void begin_sheet() {
    dxf_open();
    dxf_write_header(0.0, 0.0, 600.0, 450.0);
    dxf_write_tables();
    dxf_begin_entities();
}

void end_sheet() {
    dxf_end_section();
    dxf_close();
    if (g_control_settings.write_overview_data != 0) bom_write_summaries();
}

// The placer and the two main views of a slab or stepped program.
struct SlabViews {
    void (*place)(double x, double y);
    void (*rebar)(double x, double y, double s);
    void (*plan)(double x, double y, double s);
};

// A tower's tension foundation (load kind 1) on the left of the lengthened
// A2 sheet.
void tension_sheet(const SlabViews& v) {
    frame_draw_sheet(24, 35.0, 20.0);
    v.place(891.0, 420.0);
    v.rebar(131.0, 308.0, E());
    v.plan(131.0, 146.0, E());
    view_stub_elevation(451.0, 308.0, S());
}

// Its compression foundation (load kind 2) in a later run, to the right, on
// the tension run's ground line (the caller adds the notes).
void compression_sheet(const SlabViews& v) {
    v.place(891.0, front_layout_namely_table_y());
    v.rebar(291.0, front_layout_namely_view_y(), E());
    v.plan(291.0, 146.0, E());
    view_stub_elevation(611.0, 308.0, S());
    view_plan_layout_slab(483.0, 128.0, D(), 50.0);
}

}  // namespace

double front_layout_namely_table_y() {
    const FoundationGeometry& g = g_foundation;
    double y = 440.0 - 10.0 * (g.namely_item_base + 5);
    if (g.namely_table_mode == 1) y += 20.0;
    return y;
}

double front_layout_namely_view_y() {
    const FoundationGeometry& g = g_foundation;
    // TS of 0 (no hand-off scale) would divide by zero: the tension ground
    // line is then taken at 308.
    int ts = g.namely_tension_scale;
    int lift = ts != 0 ? g.namely_tension_depth / ts : 0;
    return 308.0 + lift - (g.column_height - g.exposure) / E();
}

void front_layout_rock_high_column() {
    begin_sheet();
    if (large_sheet()) {
        frame_draw_sheet_and_notes(20, 35.0, 20.0, 449.0, 250.0);
        front_place_bom_rock_high_column(594.0, 420.0);
        view_rock_column(145.0, 320.0, E());
        view_column_top_plan(145.0, 125.0, E());
        view_column_section(315.0, 320.0, S());
        view_plan_layout(325.0, 140.0, D(), 60.0);
        bolts_if(500.0, 125.0);
    } else {
        frame_draw_sheet(30, 35.0, 15.0);
        front_place_bom_rock_high_column(425.0, 302.0);
        view_rock_column(125.0, 230.0, E());
        view_column_top_plan(125.0, 75.0, E());
        view_column_section(235.0, 215.0, S());
        bolts_if(240.0, 80.0);
        frame_draw_notes(290.0, 155.0);
    }
    end_sheet();
}

void front_layout_rock_embedded() {
    TypeSettings& ts = g_type_settings;
    begin_sheet();
    if (ts.leg_connection == 1) {
        if (g_control_settings.sheet_size == 3) ts.bolts_as_rods = 0;
        if (rods() && large_sheet()) {
            frame_draw_sheet(20, 35.0, 20.0);
            front_place_bom_rock_embedded(594.0, 420.0);
            view_rock_column(125.0, 350.0, E());
            view_column_top_plan(125.0, 140.0, E());
            view_column_section(400.0, 130.0, S());
            view_plan_layout(275.0, 130.0, D(), 60.0);
            view_bolt_detail(275.0, 350.0, 5.0);
            bolts_if(500.0, 125.0);
            frame_draw_notes(460.0, 210.0);
        } else if (rods()) {
            frame_draw_sheet(30, 35.0, 15.0);
            front_place_bom_rock_embedded(425.0, 302.0);
            view_rock_column(105.0, 250.0, E());
            view_column_top_plan(105.0, 75.0, E());
            g_foundation.section_scale = 20.0;
            view_column_section(215.0, 225.0, 20.0);
            view_bolt_detail(215.0, 137.0, 11.0);
            bolts_if(375.0, 95.0);
            frame_draw_notes(295.0, 155.0);
        } else if (large_sheet()) {
            frame_draw_sheet_and_notes(20, 35.0, 20.0, 449.0, 250.0);
            front_place_bom_rock_embedded(594.0, 420.0);
            view_rock_column(145.0, 350.0, E());
            view_column_top_plan(145.0, 125.0, E());
            view_column_section(315.0, 320.0, S());
            view_plan_layout(325.0, 140.0, D(), 60.0);
            bolts_if(500.0, 125.0);
        } else {
            frame_draw_sheet(30, 35.0, 15.0);
            front_place_bom_rock_embedded(425.0, 302.0);
            view_rock_column(125.0, 230.0, E());
            view_column_top_plan(125.0, 75.0, E());
            view_column_section(235.0, 215.0, S());
            bolts_if(240.0, 80.0);
            frame_draw_notes(290.0, 155.0);
        }
    } else if (ts.leg_connection == 2) {
        if (large_sheet()) {
            frame_draw_sheet(20, 35.0, 20.0);
            front_place_bom_rock_embedded(594.0, 420.0);
            view_rock_column(115.0, 340.0, E());
            view_column_top_plan(115.0, 130.0, E());
            view_plan_layout(285.0, 130.0, D(), 60.0);
            if (ts.draw_tower_leg != 0) view_tower_leg(280.0, 310.0, 10.0);
            frame_draw_notes(430.0, 240.0);
        } else {
            frame_draw_sheet(30, 35.0, 15.0);
            front_place_bom_rock_embedded(425.0, 302.0);
            view_rock_column(125.0, 230.0, E());
            view_column_top_plan(125.0, 75.0, E());
            if (ts.draw_tower_leg != 0) view_tower_leg(235.0, 195.0, 10.0);
            frame_draw_notes(290.0, g_inserted_angle.connection_form == 2 ? 185.0 : 195.0);
        }
    }
    end_sheet();
}

void front_layout_rock_anchor() {
    begin_sheet();
    frame_draw_sheet(20, 35.0, 20.0);
    front_place_bom_rock_anchor(594.0, 420.0);
    // The section's dimension chains and title reach 61 below its square
    // of half-side outer_extent / S; a wide cap at a fine section scale
    // lifts the section the least that keeps its title 1 above the frame.
    const double half = g_foundation.outer_extent / S();
    view_rock_anchor_section(265.0, std::max(130.0, 20.0 + 61.0 + 1.0 + half), S());
    view_rock_anchor_concrete(265.0, 350.0, E());
    view_rock_anchor_elevation(135.0, 350.0, E());
    // Footprints at the footprint scale of the other sheets; the elevation
    // scale would draw them over the section view.
    view_plan_layout(135.0, 130.0, D(), 60.0);
    view_bolt_detail(415.0, 330.0, 5.0);
    frame_draw_notes(465.0, 260.0);
    end_sheet();
}

void front_layout_slab_column() {
    TypeSettings& ts = g_type_settings;
    int kind = g_foundation.load_kind;
    begin_sheet();
    if (kind == 0 && large_sheet()) {
        if (rods()) {
            frame_draw_sheet_and_notes(21, 35.0, 20.0, 523.0, 200.0);
            front_place_bom_slab_column(668.0, 420.0);
            view_slab_rebar(145.0, 300.0, E());
            view_plan_bolts(145.0, 140.0, E());
            view_plan_layout_slab(305.0, 140.0, D(), 50.0);
            view_slab_rebar_marks(585.0, 110.0);
            view_bolt_detail(295.0, 350.0, 5.0);
            bolts_if(475.0, 300.0);
            view_stub_elevation(435.0, 140.0, S());
        } else {
            frame_draw_sheet_and_notes(20, 35.0, 20.0, 449.0, 200.0);
            front_place_bom_slab_column(594.0, 420.0);
            view_slab_rebar(145.0, 300.0, E());
            view_plan_bolts(145.0, 140.0, E());
            view_plan_layout_slab(325.0, 140.0, D(), 50.0);
            view_slab_rebar_marks(475.0, 110.0);
            if (bolt_test()) {
                view_stub_elevation(285.0, 310.0, S());
                view_bolt_layout(405.0, 300.0, 4.0);
            } else {
                view_stub_elevation(325.0, 320.0, S());
            }
        }
    } else if (kind == 0) {
        ts.bolts_as_rods = 0;
        if (bolt_test()) {
            frame_draw_sheet_and_notes(31, 35.0, 15.0, 385.0, 155.0);
            front_place_bom_slab_column(530.0, 302.0);
            view_bolt_layout(345.0, 215.0, 4.0);
        } else {
            frame_draw_sheet_and_notes(30, 35.0, 15.0, 315.0, 155.0);
            front_place_bom_slab_column(425.0, 302.0);
        }
        view_slab_rebar(125.0, ts.has_anchor_bolts != 0 ? 215.0 : 235.0, E());
        view_plan_bolts(125.0, 85.0, E());
        view_stub_elevation(245.0, 135.0, S());
        view_slab_rebar_marks(ts.erection_bar_shape == 2 ? 205.0 : 225.0, 245.0);
    } else if (kind == 1) {
        tension_sheet({front_place_bom_slab_column, view_slab_rebar, view_plan_bolts});
        view_slab_rebar_marks(619.0, ring() ? 182.0 : 150.0);
    } else if (kind == 2) {
        compression_sheet({front_place_bom_slab_column, view_slab_rebar, view_plan_bolts});
        view_slab_rebar_marks(619.0, 70.0);
        frame_draw_notes(715.0, 110.0);
    }
    end_sheet();
}

void front_layout_half_dug_column() {
    begin_sheet();
    if (large_sheet() && rods()) {
        frame_draw_sheet_and_notes(21, 35.0, 20.0, 528.0, 220.0);
        front_place_bom_half_dug_column(668.0, 420.0);
        view_dug_rebar(145.0, 280.0, E());
        view_column_top_plan(145.0, 120.0, E());
        view_stub_elevation(455.0, 140.0, S());
        view_plan_layout(300.0, 140.0, D(), E());
        view_bolt_detail(300.0, 350.0, 5.0);
        bolts_if(465.0, 320.0);
    } else if (large_sheet()) {
        frame_draw_sheet_and_notes(20, 35.0, 20.0, 454.0, 220.0);
        front_place_bom_half_dug_column(594.0, 420.0);
        view_dug_rebar(145.0, 280.0, E());
        view_column_top_plan(145.0, 120.0, E());
        view_stub_elevation(325.0, 320.0, S());
        view_plan_layout(325.0, 140.0, D(), E());
        bolts_if(515.0, 120.0);
    } else if (rods()) {
        frame_draw_sheet_and_notes(32, 35.0, 15.0, 495.0, 115.0);
        front_place_bom_half_dug_column(635.0, 302.0);
        view_dug_rebar(125.0, 195.0, E());
        view_column_top_plan(125.0, 85.0, E());
        view_stub_elevation(245.0, 215.0, S());
        view_bolt_detail(365.0, 245.0, 5.0);
        bolts_if(245.0, 85.0);
    } else {
        frame_draw_sheet_and_notes(30, 35.0, 15.0, 310.0, 115.0);
        front_place_bom_half_dug_column(425.0, 302.0);
        view_dug_rebar(125.0, 195.0, E());
        view_column_top_plan(125.0, 85.0, E());
        view_stub_elevation(235.0, 215.0, S());
        bolts_if(235.0, 85.0);
    }
    end_sheet();
}

void front_layout_slab_inclined() {
    TypeSettings& ts = g_type_settings;
    double yn = g_tower_heights.present != 0 ? 200.0 : 230.0;
    bool leg = ts.draw_leg_option != 0 && ts.has_inserted_angle == 1;
    begin_sheet();
    if (large_sheet() && g_foundation.inclined_bolted != 0) {
        frame_draw_sheet(20, 35.0, 20.0);
        front_place_bom_slab_inclined(594.0, 420.0);
        view_stub_elevation(ts.has_inserted_angle != 0 ? 375.0 : 355.0, 340.0, S());
        view_slab_rebar(145.0, 290.0, E());
        view_plan_bolts(145.0, 130.0, E());
        view_plan_layout_slab(355.0, 130.0, D(), 60.0);
        frame_draw_notes(450.0, yn);
        // 28 lower than 110 the Z's upper leg and its "100" (32 above the
        // sketch's y) stand 2 below a notes block of 13 lines from 200.
        view_slab_rebar_marks(485.0, 82.0);
    } else if (large_sheet() && leg && g_inserted_angle.connection_form == 2) {
        frame_draw_sheet(21, 35.0, 20.0);
        front_place_bom_slab_inclined(668.0, 420.0);
        view_stub_elevation(455.0, 120.0, S());
        frame_draw_notes(535.0, yn);
        view_slab_rebar_marks(585.0, 110.0);
        view_tower_leg(280.0, 310.0, 10.0);
        view_slab_rebar(145.0, 300.0, E());
        view_plan_bolts(145.0, 130.0, E());
        view_plan_layout_slab(325.0, 130.0, D(), 60.0);
    } else if (large_sheet() && leg) {
        frame_draw_sheet(20, 35.0, 20.0);
        front_place_bom_slab_inclined(594.0, 420.0);
        view_stub_elevation(385.0, 280.0, S());
        // The tower leg's B-B section of the stub angle reaches x = 488 up to
        // y = 137: 40 right of 450 the notes' last lines clear it by 2.
        frame_draw_notes(490.0, yn);
        // 4 left of its place the Z's upper leg and its "100" end 2 inside
        // the frame (594); 27 lower it clears a notes block of 13 lines from 200.
        view_slab_rebar_marks(ts.erection_bar_shape == 2 ? 515.0 : 531.0, 83.0);
        view_tower_leg(280.0, 310.0, 10.0);
        view_slab_rebar(145.0, 300.0, E());
        view_plan_bolts(145.0, 130.0, E());
        view_plan_layout_slab(325.0, 130.0, D(), 60.0);
    } else if (large_sheet()) {
        frame_draw_sheet(20, 35.0, 20.0);
        front_place_bom_slab_inclined(594.0, 420.0);
        view_stub_elevation(325.0, 320.0, S());
        view_slab_rebar_marks(495.0, 110.0);
        frame_draw_notes(435.0, yn);
        view_slab_rebar(145.0, 300.0, E());
        view_plan_bolts(145.0, 130.0, E());
        view_plan_layout_slab(325.0, 130.0, D(), 60.0);
    } else {
        // The compact sheet draws every view 1.2 times smaller; the scales
        // of the drawing data stay as they are.
        ts.draw_leg_option = 0;
        ts.has_inserted_angle = 0;
        frame_draw_sheet(30, 35.0, 15.0);
        front_place_bom_slab_inclined(425.0, 302.0);
        view_stub_elevation(235.0, 215.0, 1.2 * S());
        view_slab_rebar_marks(220.0, 85.0);
        frame_draw_notes(290.0, 145.0);
        view_slab_rebar(115.0, 215.0, 1.2 * E());
        view_plan_bolts(115.0, 85.0, 1.2 * E());
    }
    end_sheet();
}

void front_layout_full_dug() {
    TypeSettings& ts = g_type_settings;
    begin_sheet();
    if (ts.bolt_option == 2) {
        // Without anchor bolts the drawing always fits the A3 sheet.
        bool l = large_sheet();
        frame_draw_sheet(30, 35.0, 15.0);
        front_place_bom_full_dug(425.0, 302.0);
        view_column_section_corner_bolts(315.0, l ? 125.0 : 155.0, E());
        view_full_dug_section(155.0, l ? 65.0 : 75.0);
        // 6 above 95 the compact sheet's notes hold 13 lines of 7 whose last
        // stands 2 above the frame (15); the corner-bolt section still clears
        // the first.
        frame_draw_notes(280.0, l ? 75.0 : 101.0);
    } else if (large_sheet() && rods()) {
        frame_draw_sheet_and_notes(21, 35.0, 20.0, 523.0, 220.0);
        front_place_bom_full_dug(668.0, 420.0);
        view_full_dug_rebar(145.0, 275.0, E());
        view_column_top_plan(145.0, 120.0, E());
        view_column_section(445.0, 130.0, S());
        view_plan_layout(310.0, 130.0, D(), 60.0);
        view_bolt_detail(310.0, 350.0, 5.0);
        bolts_if(475.0, 320.0);
    } else if (large_sheet()) {
        frame_draw_sheet_and_notes(20, 35.0, 20.0, 449.0, 220.0);
        front_place_bom_full_dug(594.0, 420.0);
        view_full_dug_rebar(145.0, 275.0, E());
        view_column_top_plan(145.0, 120.0, E());
        view_column_section(325.0, 320.0, S());
        view_plan_layout(325.0, 150.0, D(), 60.0);
        bolts_if(505.0, 120.0);
    } else {
        ts.bolts_as_rods = 0;
        frame_draw_sheet(30, 35.0, 15.0);
        front_place_bom_full_dug(425.0, 302.0);
        view_full_dug_rebar(125.0, 195.0, E());
        view_column_top_plan(125.0, 85.0, E());
        view_column_section(235.0, 205.0, S());
        bolts_if(235.0, 95.0);
        frame_draw_notes(310.0, 155.0);
    }
    end_sheet();
}

void front_layout_stepped() {
    TypeSettings& ts = g_type_settings;
    int kind = g_foundation.load_kind;
    begin_sheet();
    if (kind == 0 && large_sheet()) {
        if (rods()) {
            frame_draw_sheet_and_notes(21, 35.0, 20.0, 523.0, 200.0);
            front_place_bom_stepped(668.0, 420.0);
            view_stepped_rebar(125.0, 300.0, E());
            view_stepped_plan(125.0, 140.0, E());
            view_plan_layout_slab(295.0, 135.0, D(), 50.0);
            view_bolt_detail(295.0, 350.0, 5.0);
            if (g_anchor_bolt.bolt_count != 4.0 && g_control_settings.bolts_on_circle != 0 &&
                g_control_settings.draw_bolt_layout != 0)
                view_bolt_layout(465.0, 320.0, 4.0);
            view_stub_elevation(435.0, 125.0, S());
        } else {
            frame_draw_sheet_and_notes(20, 35.0, 20.0, 449.0, 200.0);
            front_place_bom_stepped(594.0, 420.0);
            view_stepped_rebar(125.0, 300.0, E());
            view_stepped_plan(125.0, 140.0, E());
            view_plan_layout_slab(305.0, 140.0, D(), 50.0);
            if (bolt_test()) {
                view_stub_elevation(255.0, 320.0, S());
                view_bolt_layout(385.0, 320.0, 4.0);
            } else {
                view_stub_elevation(305.0, 320.0, S());
            }
        }
    } else if (kind == 0) {
        ts.bolts_as_rods = 0;
        frame_draw_sheet_and_notes(30, 35.0, 15.0, 290.0, 135.0);
        front_place_bom_stepped(425.0, 302.0);
        view_stepped_rebar(115.0, 215.0, E());
        view_stepped_plan(115.0, 85.0, E());
        view_stub_elevation(235.0, 225.0, S());
        bolts_if(235.0, 85.0);
    } else if (kind == 1) {
        tension_sheet({front_place_bom_stepped, view_stepped_rebar, view_stepped_plan});
    } else if (kind == 2) {
        compression_sheet({front_place_bom_stepped, view_stepped_rebar, view_stepped_plan});
        if (ring()) {
            view_bolt_layout(627.0, 83.0, 4.0);
            frame_draw_notes(755.0, 146.0);
        } else {
            frame_draw_notes(755.0, 110.0);
        }
    }
    end_sheet();
}

void front_layout_half_dug_inclined() {
    TypeSettings& ts = g_type_settings;
    bool leg = ts.draw_leg_option == 1 && ts.has_inserted_angle == 1;
    double t = g_inserted_angle.leg_width > 160.0 ? 15.0 : 10.0;
    begin_sheet();
    if (large_sheet() && leg && g_inserted_angle.connection_form == 2) {
        frame_draw_sheet(21, 35.0, 20.0);
        front_place_bom_half_dug_inclined(668.0, 420.0);
        view_stub_elevation(415.0, 120.0, S());
        view_tower_leg(280.0, 310.0, t);
        frame_draw_notes(535.0, 230.0);
        view_plan_layout(285.0, 140.0, D(), 60.0);
        view_dug_rebar(135.0, 280.0, E());
        view_column_top_plan(135.0, 120.0, E());
    } else if (large_sheet() && leg) {
        frame_draw_sheet(20, 35.0, 20.0);
        front_place_bom_half_dug_inclined(594.0, 420.0);
        view_stub_elevation(385.0, 320.0, S());
        view_tower_leg(280.0, 310.0, t);
        frame_draw_notes(445.0, 230.0);
        view_plan_layout(285.0, 140.0, D(), 60.0);
        view_dug_rebar(135.0, 280.0, E());
        view_column_top_plan(135.0, 120.0, E());
    } else if (large_sheet()) {
        frame_draw_sheet(20, 35.0, 20.0);
        front_place_bom_half_dug_inclined(594.0, 420.0);
        view_dug_rebar(135.0, 280.0, E());
        view_column_top_plan(135.0, 120.0, E());
        frame_draw_notes(445.0, 230.0);
        view_stub_elevation(295.0, 320.0, S());
        view_plan_layout(295.0, 140.0, D(), 60.0);
    } else {
        ts.has_inserted_angle = 0;
        frame_draw_sheet(31, 35.0, 15.0);
        front_place_bom_half_dug_inclined(530.0, 302.0);
        view_dug_rebar(125.0, 195.0, E());
        view_column_top_plan(125.0, 85.0, E());
        view_stub_elevation(295.0, 215.0, S());
        frame_draw_notes(375.0, 145.0);
    }
    end_sheet();
}
