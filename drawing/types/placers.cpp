// Material-table placers: announce the rows, build, write and read back the
// material list, and draw the tables down the right edge of the sheet.
#include "drawing/types/placers.h"

#include "drawing/bom/bolts.h"
#include "drawing/bom/bom.h"
#include "drawing/bom/clb.h"
#include "drawing/bom/lists.h"
#include "drawing/bom/tables.h"
#include "drawing/frame/frame.h"
#include "drawing/model/foundation.h"

namespace {

// Width of every table; the placers get the frame's right edge.
const double TABLE_WIDTH = 140.0;
// Height of the material-table header and of one item row.
const double HEADER_HEIGHT = 30.0;
const double ROW_HEIGHT = 10.0;

bool large_sheet() { return g_control_settings.sheet_size == 2; }
bool many_bars() { return g_foundation.column_bars_per_side >= 9.0; }
bool bolts_set() { return g_type_settings.has_anchor_bolts == 1; }

// Steps 1 and 2: announce, build, write, read back.  When the rows the
// list holds differ from the count announced, the list is written again
// with the true count, so that T_namely.Txt hands the compression run the
// number of rows its tension run really used.
void build_write_read(int declared, bool inclined) {
    g_bom_table.declared_rows = declared;
    if (inclined)
        bom_build_list_inclined();
    else
        bom_build_list();
    bom_write_clb();
    bom_read_clb();
    if (g_bom_rows.count != g_bom_table.declared_rows) {
        g_bom_table.declared_rows = g_bom_rows.count;
        bom_write_clb();
    }
}

// Steps 3 to 5: the tables from the frame's corner (x, y).  The rows start
// 30 below the corner whether or not the header is drawn; the height table
// comes only on the large sheet and with tower heights.
void draw_tables(double x, double y, bool header, bool height, bool gap_always_30) {
    x -= TABLE_WIDTH;
    if (header) bom_table_header(x, y);
    bom_draw_steel_rows(x, y - HEADER_HEIGHT);
    double yc = y - HEADER_HEIGHT - ROW_HEIGHT * g_material_totals.row_count;
    bom_draw_concrete_table(x, yc);
    if (height && large_sheet() && g_tower_heights.present) {
        double gap = gap_always_30 || g_control_settings.detailed_concrete_table != 0 ? 30.0 : 10.0;
        bom_draw_height_table(x, yc - gap);
    }
}

// Header of the slab straight-column and stepped programs: a compression
// foundation (load kind 2) continues the tension foundation's table drawn
// above it, on every sheet.
bool pair_header() { return g_foundation.load_kind != 2; }

}  // namespace

int front_bom_bolt_rows(bool bolts, bool rock, bool circle_unless_zero) {
    bool square = circle_unless_zero
                      ? (g_anchor_bolt.bolt_count == 4.0 || g_anchor_bolt.bolt_count == 8.0) &&
                            g_control_settings.bolts_on_circle == 0
                      : bom_bolt_square_pattern();
    if (!bolts) return rock ? (square ? 2 : 1) : 0;
    int rows = square ? 3 : 2;
    if (g_type_settings.bolts_as_rods != 0) rows += bom_bolt_is_large() ? 3 : 2;
    return rows;
}

void front_place_bom_rock_high_column(double x, double y) {
    int bolt_rows = g_type_settings.leg_connection == 2 ? 4 : front_bom_bolt_rows(bolts_set(), true, false);
    build_write_read(bolt_rows + 3, false);
    draw_tables(x, y, true, true, true);
}

void front_place_bom_rock_embedded(double x, double y) {
    int rows = g_type_settings.leg_connection == 2 ? 4 : front_bom_bolt_rows(bolts_set(), true, false);
    build_write_read(rows, false);
    draw_tables(x, y, true, true, false);
}

void front_place_bom_rock_anchor(double x, double y) {
    build_write_read(4, false);
    draw_tables(x, y, true, true, true);
}

void front_place_bom_slab_column(double x, double y) {
    const FoundationGeometry& g = g_foundation;
    int slab_rows = g.drawing_kind == DRAWING_KIND_SLAB_COLUMN_2 ? 4 : 3;
    build_write_read(front_bom_bolt_rows(bolts_set(), false, false) + (many_bars() ? 4 : 3) + slab_rows,
                     false);
    // Every sheet but the A2 one is the compact A3 sheet: header (not for a
    // compression foundation), rows and concrete table.
    bool height = g.load_kind == 0 || g.load_kind == 2;
    draw_tables(x, y, pair_header(), height, false);
}

void front_place_bom_half_dug_column(double x, double y) {
    build_write_read(front_bom_bolt_rows(bolts_set(), false, true) + (many_bars() ? 5 : 4), false);
    draw_tables(x, y, true, true, false);
}

void front_place_bom_slab_inclined(double x, double y) {
    const FoundationGeometry& g = g_foundation;
    const TypeSettings& ts = g_type_settings;
    int head_rows;
    if (g.inclined_bolted)
        head_rows = ts.has_inserted_angle != 0 ? 3 : 0;
    else
        head_rows = ts.has_inserted_angle == 1 && ts.draw_leg_option != 0 ? 4 : 0;
    int slab_rows = g.drawing_kind == DRAWING_KIND_SLAB_INCLINED_2 ? 4 : 3;
    build_write_read(head_rows + (many_bars() ? 4 : 3) + slab_rows, true);
    draw_tables(x, y, true, true, false);
}

void front_place_bom_full_dug(double x, double y) {
    int rows = g_type_settings.bolt_option == 2 ? 3 : front_bom_bolt_rows(bolts_set(), false, false) + 3;
    build_write_read(rows, false);
    draw_tables(x, y, true, true, false);
}

void front_place_bom_stepped(double x, double y) {
    bool bolts = g_type_settings.has_anchor_bolts != 0;
    build_write_read(front_bom_bolt_rows(bolts, false, false) + (many_bars() ? 5 : 4), false);
    draw_tables(x, y, pair_header(), g_foundation.load_kind != 1, false);
}

void front_place_bom_half_dug_inclined(double x, double y) {
    int angle_rows = g_type_settings.has_inserted_angle == 1 ? 4 : 0;
    build_write_read(angle_rows + (many_bars() ? 5 : 4), true);
    draw_tables(x, y, true, true, false);
}
