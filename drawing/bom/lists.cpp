// List builders of the bill of materials.
#include "drawing/bom/lists.h"

#include <cmath>

#include "drawing/bom/bolts.h"
#include "drawing/bom/bom.h"
#include "drawing/bom/items.h"
#include "drawing/bom/rebar.h"
#include "drawing/frame/frame.h"
#include "drawing/model/foundation.h"
#include "drawing/model/gauge.h"
#include "platform/tokens.h"

namespace {

typedef void (*ItemFn)(int);

// Numbers items from the item number base: every listed item takes the
// next number; an absent group lowers the base by its size so that the
// numbers stay consecutive.
struct Numbering {
    long pos = 0;
    void item(ItemFn fn) {
        long n = g_control_settings.item_number_base + pos;
        // Out-of-range numbers are refused by the calculators' slot check;
        // clamp here so that the conversion stays defined.
        if (n < -1) n = -1;
        if (n > BOM_CAPACITY) n = BOM_CAPACITY;
        fn((int)n);
        ++pos;
    }
    void absent(int size) {
        g_control_settings.item_number_base -= size;
        pos += size;
    }
};

bool rods() { return g_type_settings.bolts_as_rods == 1; }
bool has_bolts() { return g_type_settings.has_anchor_bolts != 0; }
bool many_bars() { return g_foundation.column_bars_per_side >= 9.0; }
long whole_steps() { return tok_trunc(g_foundation.step_count); }

// The anchor-bolt group as sets or rods.
void bolt_group(Numbering* num, bool as_rods) {
    num->item(bom_item_anchor_bolts);
    if (as_rods) {
        num->item(bom_item_nuts);
        num->item(bom_item_washers);
        if (bom_bolt_is_large()) num->item(bom_item_anchor_bars);
    }
    if (bom_bolt_square_pattern()) {
        num->item(bom_item_bolt_stirrup_b7);
        num->item(bom_item_bolt_stirrup_b8);
    } else {
        num->item(bom_item_bolt_ring_br);
    }
}

// The group when there are bolts, else its numbers given up.
void bolt_group_if_bolts(Numbering* num, bool as_rods) {
    if (has_bolts())
        bolt_group(num, as_rods);
    else
        num->absent(bom_bolt_group_size(as_rods));
}

// Inserted angle, anchoring angle and their rods and plate (connection
// forms 1 and 3) or stiffeners (form 2; any other form too when
// stiffeners_otherwise, as in the inclined columns).
void angle_group(Numbering* num, bool stiffeners_otherwise) {
    int form = g_inserted_angle.connection_form;
    num->item(bom_item_inserted_angle);
    num->item(bom_item_anchor_angle);
    if (form == 1 || form == 3) {
        num->item(bom_item_anchor_rod);
        num->item(bom_item_locating_plate);
    } else if (form == 2 || stiffeners_otherwise) {
        num->item(bom_item_stiffener_a);
        num->item(bom_item_stiffener_b);
    }
}

void inner_ties(Numbering* num) {
    num->item(bom_item_inner_ties);
    if (many_bars()) num->item(bom_item_inner_ties_alt);
}

// Angle masses and gauges of an inserted angle.
void angle_masses() {
    double mass = bom_angle_mass(g_inserted_angle.area);
    g_bar_masses.angle = mass;
    g_anchor_angle.mass = mass;
    view_read_angle_gauges(g_drawing_paths.install_dir, g_inserted_angle.leg_width,
                           g_inserted_angle.anchor_dia);
    g_anchor_angle.gauge = g_inserted_angle.gauge;
}

// Pitch of bars spread over a width; a bar count that leaves no space is
// refused when the bars are listed, otherwise the pitch is 0.
double pitch(double width, double bars, bool listed, const char* what) {
    double spaces = bars - 1.0;
    if (spaces == 0.0) {
        if (!listed) return 0.0;
        bom_require_nonzero(spaces, g_drawing_paths.job_path.c_str(), what);
    }
    return width / spaces;
}

// Step 8: bar pitches of the slab (programs that do not split the main
// bars).  Step bars are listed for two steps, base-plate bars for one or
// two (the inclined slab lists them always).
void slab_pitches(bool inclined) {
    if (g_program_traits.split_main_bars != 0) return;
    const FoundationGeometry& g = g_foundation;
    long steps = whole_steps();
    int kind = g.drawing_kind;
    bool step_listed = inclined ? kind == DRAWING_KIND_SLAB_INCLINED_2
                                : (kind == DRAWING_KIND_SLAB_COLUMN_2 ||
                                   kind == DRAWING_KIND_SLAB_COLUMN) && steps == 2;
    bool plate_listed = inclined ? kind != DRAWING_KIND_HALF_DUG_INCLINED
                                 : (kind == DRAWING_KIND_SLAB_COLUMN_2 ||
                                    kind == DRAWING_KIND_SLAB_COLUMN) &&
                                       (steps == 1 || steps == 2);
    g_rebar.step_bar_pitch =
        pitch(2.0 * g.step_width[1] + g.column_width - 2.0 * (1.5 * g.step_bar_dia + g.cover),
              g.step_bar_count, step_listed, "台阶钢筋根数减1");
    double w = g.base_width - 2.0 * (1.5 * g.plate_bar_dia + g.cover);
    g_rebar.plate_top_pitch = pitch(w, g.plate_top_bar_count, plate_listed, "底板上层钢筋根数减1");
    g_rebar.plate_bottom_pitch =
        pitch(w, g.plate_bottom_bar_count, plate_listed, "底板下层钢筋根数减1");
}

double stirrup_count_from_spaces() {
    return g_foundation.step_count >= 1.0 ? g_rebar.stirrup_spaces + 3.0
                                          : g_rebar.stirrup_spaces + 1.0;
}

// Step 2 of both prologues (step 1, one foundation on sheet size 3, is the
// front end's: it reads the count).
void prologue_start() { bom_anchor_angle_from_inserted(); }

// Steps 5 and 6 of both prologues.
void prologue_masses() {
    if (g_foundation.column_width >= 800.0) g_rebar.stirrup_dia = 8;
    bom_compute_bar_masses();
}

void prologue() {
    FoundationGeometry& g = g_foundation;
    prologue_start();
    bom_select_anchor_bolt();
    g_bar_masses.bolt_stirrup = bom_bar_mass(g_anchor_bolt.stirrup_dia);
    if (g.drawing_kind != DRAWING_KIND_ROCK_EMBEDDED && g.drawing_kind != DRAWING_KIND_ROCK_ANCHOR)
        bom_anchorage_length();
    prologue_masses();
    if (g_type_settings.leg_connection == 2) {
        double h = g.exposure + g.column_height;
        g_rebar.column_top_offset[0] = g_inserted_angle.front_slope * h;
        g_rebar.column_top_offset[1] = h * g_inserted_angle.side_slope;
        g_rebar.column_slant_length =
            std::sqrt(h * h + g_rebar.column_top_offset[0] * g_rebar.column_top_offset[0] +
                      g_rebar.column_top_offset[1] * g_rebar.column_top_offset[1]);
        angle_masses();
    }
    slab_pitches(false);
    if (g.drawing_kind != DRAWING_KIND_ROCK_HIGH_COLUMN) {
        g_rebar.stirrup_count = stirrup_count_from_spaces();
        g_rebar.stirrup_spaces = g_rebar.stirrup_count;
    } else {
        g_rebar.stirrup_count = g_rebar.stirrup_spaces;
    }
}

void prologue_inclined() {
    FoundationGeometry& g = g_foundation;
    prologue_start();
    if (g.inclined_bolted) {
        bom_select_anchor_bolt();
        g_bar_masses.bolt_stirrup = bom_bar_mass(g_anchor_bolt.stirrup_dia);
    }
    bom_anchorage_length();
    prologue_masses();
    double h = g.base_thickness + g.column_height;
    g_rebar.column_slant_length =
        std::sqrt(g_rebar.column_top_offset[1] * g_rebar.column_top_offset[1] +
                  g_rebar.column_top_offset[0] * g_rebar.column_top_offset[0] + h * h);
    angle_masses();
    slab_pitches(true);
    g_rebar.stirrup_count = stirrup_count_from_spaces();
    g_rebar.stirrup_spaces = g_rebar.stirrup_count;
}

// Slab column bars: step bars for two steps, then the base-plate bars.
void slab_bars(Numbering* num, bool with_step_bars) {
    if (with_step_bars) num->item(bom_item_step_bars);
    num->item(bom_item_slab_top_bars);
    num->item(bom_item_slab_bottom_bars);
    num->item(bom_item_erection_bars);
}

}  // namespace

bool bom_bolt_square_pattern() {
    double n = g_anchor_bolt.bolt_count;
    return (n == 4.0 || n == 8.0) && g_control_settings.bolts_on_circle != 1;
}

int bom_bolt_group_size(bool as_rods) {
    int size = bom_bolt_square_pattern() ? 3 : 2;
    if (as_rods) size += bom_bolt_is_large() ? 3 : 2;
    return size;
}

void bom_build_list() {
    prologue();
    const FoundationGeometry& g = g_foundation;
    const TypeSettings& ts = g_type_settings;
    Numbering num;
    switch (g.drawing_kind) {
    case DRAWING_KIND_STEPPED:
    case DRAWING_KIND_SLAB_COLUMN_2:
    case DRAWING_KIND_SLAB_COLUMN: {
        if (g.load_kind == 2) g_control_settings.item_number_base += g.namely_item_base;
        bolt_group_if_bolts(&num, rods() && g.load_kind == 0);
        num.item(bom_item_main_bars);
        if (g.drawing_kind == DRAWING_KIND_STEPPED) {
            num.item(bom_item_side_bars);
            num.item(bom_item_stirrups);
            inner_ties(&num);
            bom_volume_stepped();
            bom_volume_cap();
            if (ts.has_lean_layer) bom_volume_lean();
        } else {
            num.item(bom_item_stirrups);
            inner_ties(&num);
            long steps = whole_steps();
            if (steps == 1 || steps == 2) slab_bars(&num, steps == 2);
            bom_volume_stepped();
            if (ts.has_lean_layer) bom_volume_lean();
            bom_volume_cap();
        }
        break;
    }
    case DRAWING_KIND_HALF_DUG_COLUMN:
        bolt_group_if_bolts(&num, rods());
        num.item(bom_item_main_bars);
        num.item(bom_item_side_bars);
        num.item(bom_item_stirrups);
        inner_ties(&num);
        bom_volume_dug();
        bom_volume_cap();
        break;
    case DRAWING_KIND_FULL_DUG:
        if (ts.bolt_option != 2) bolt_group_if_bolts(&num, rods() && has_bolts());
        num.item(bom_item_main_bars);
        num.item(bom_item_round_stirrups);
        num.item(bom_item_ring_stirrups);
        bom_volume_dug_shaped();
        bom_volume_cap();
        break;
    case DRAWING_KIND_ROCK_EMBEDDED:
        if (ts.leg_connection == 2) {
            angle_group(&num, false);
            bom_volume_rock();
        } else {
            bolt_group(&num, rods());
            bom_volume_rock();
            bom_volume_cap();
        }
        break;
    case DRAWING_KIND_ROCK_HIGH_COLUMN:
        bolt_group(&num, rods());
        num.item(bom_item_main_bars);
        num.item(bom_item_round_stirrups);
        num.item(bom_item_ring_stirrups);
        bom_volume_rock();
        bom_volume_cap();
        break;
    case DRAWING_KIND_ROCK_ANCHOR:
        num.item(bom_item_anchor_bolts);
        num.item(bom_item_nuts);
        num.item(bom_item_washers);
        num.item(bom_item_step_bolts);
        bom_volume_rock();
        bom_volume_cap();
        break;
    default:
        break;
    }
}

void bom_build_list_inclined() {
    prologue_inclined();
    const FoundationGeometry& g = g_foundation;
    const TypeSettings& ts = g_type_settings;
    Numbering num;
    int kind = g.drawing_kind;
    if (kind != DRAWING_KIND_SLAB_INCLINED_2 && kind != DRAWING_KIND_SLAB_INCLINED &&
        kind != DRAWING_KIND_HALF_DUG_INCLINED)
        return;
    bool bolted = kind != DRAWING_KIND_HALF_DUG_INCLINED && g.inclined_bolted;
    if (bolted) {
        if (ts.has_inserted_angle) {
            num.item(bom_item_anchor_bolts);
            num.item(bom_item_bolt_stirrup_b7);
            num.item(bom_item_bolt_stirrup_b8);
        } else {
            num.absent(3);
        }
    } else if (ts.has_inserted_angle) {
        angle_group(&num, true);
    } else {
        num.absent(4);
    }
    num.item(bom_item_main_bars_inclined);
    if (kind == DRAWING_KIND_HALF_DUG_INCLINED) {
        num.item(bom_item_main_bars_inclined_alt);
        num.item(bom_item_stirrups);
        inner_ties(&num);
        bom_volume_dug_inclined();
        return;
    }
    num.item(bom_item_stirrups);
    inner_ties(&num);
    slab_bars(&num, kind == DRAWING_KIND_SLAB_INCLINED_2);
    bom_volume_stepped_inclined();
    if (ts.has_lean_layer) bom_volume_lean();
    if (bolted) bom_volume_cap();
}
