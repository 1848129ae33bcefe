// Foundation description of one drawing run.
//
// The front end of a drawing program fills these records from the drawing
// data file <job>.cad and from the program's type settings file; the views,
// the bill-of-material calculators and the summary box read them afterwards.
// Every record is plain global data, zero at start-up.  Lengths are
// millimetres as in the drawing data file.
//
// The three layouts of the drawing data file put partly different values
// into the same fields:
//   rock (types 7, 71, 72): cylinder_dia / base_dia are the top and bottom
//     diameters of the socket, column_height is the burial depth;
//   slab and stepped (1, 2, 3, 30, 32): steps, no excavated body;
//   dug (4, 5, 6, 60): column, excavated cylinder, frustum and base plate.
#pragma once

#include "drawing/model/scaled.h"
#include "drawing/model/traits.h"

enum { FRONT_MAX_STEPS = 10 };       // steps of a slab or stepped base
enum { FRONT_MAX_DRAW_ROWS = 10 };   // rows of the tower-height table

// Drawing kinds (DrawingKind) set by the front ends.
enum {
    DRAWING_KIND_STEPPED = 101,
    DRAWING_KIND_SLAB_COLUMN_2 = 201,   // slab straight column, two steps
    DRAWING_KIND_SLAB_COLUMN = 202,     // slab straight column, other step counts
    DRAWING_KIND_SLAB_INCLINED_2 = 211,
    DRAWING_KIND_SLAB_INCLINED = 212,
    DRAWING_KIND_HALF_DUG_COLUMN = 301,
    DRAWING_KIND_FULL_DUG = 302,
    DRAWING_KIND_HALF_DUG_INCLINED = 311,
    DRAWING_KIND_ROCK_EMBEDDED = 401,
    DRAWING_KIND_ROCK_HIGH_COLUMN = 402,
    DRAWING_KIND_ROCK_ANCHOR = 403,
    DRAWING_KIND_ANCHOR_BOLT = 501,
};

// Layout family of the drawing data file (DataFamily).
enum DataFamily { DATA_FAMILY_SLAB = 1, DATA_FAMILY_DUG = 2, DATA_FAMILY_ROCK = 3 };

struct FoundationGeometry {
    // identity and materials
    int type_code;           // FoundationType of the TYPE line (30/32 -> 3, 60 -> 6)
    int load_kind;           // 0 ordinary sheet, 1 tension, 2 compression
    int drawing_kind;        // DrawingKind, set once after END
    int concrete_grade;      // C number
    int column_shape;        // 0 round column, 1 square column of side d
    int column_steel_kind;   // SteelKind of the column bars
    int step_steel_kind;     // SteelKind of the step bars s1 (slab programs)
    int plate_steel_kind;    // SteelKind of the base-plate bars s2, s2_D
    int inclined_bolted;     // slab inclined column held by anchor bolts (TYPE 32)

    // bars, counts and scales
    double column_bar_dia;
    double step_bar_dia;
    double plate_bar_dia;            // lower-layer diameter (the last one read)
    double column_bars_per_side;     // n; round column: the bar count
    double column_bars_per_side_y;
    double step_bar_count;
    double plate_top_bar_count;
    double plate_bottom_bar_count;
    double foundation_count;         // N identical foundations (> 0)
    double cover;
    double bottom_cover;
    double protect_layer;            // rock high column
    double elevation_scale;          // scale denominator of the main views
    double section_scale;            // scale denominator of the column section
    double outer_extent;
    double anchor_hole_dia;          // rock direct anchor
    double anchor_hole_depth;        // rock direct anchor
    int namely_item_base;            // T_namely.Txt of the tension run
    int namely_table_mode;
    int namely_tension_scale;        // TS: elevation scale of the tension run
    int namely_tension_depth;        // TH: its column height below ground

    // sizes
    double column_width;
    double column_width_y;
    double column_height;            // rock: burial depth
    double exposure;
    double step_count;
    double step_width[FRONT_MAX_STEPS];    // step 1 (next to the column) first
    double step_width_y[FRONT_MAX_STEPS];
    double step_height[FRONT_MAX_STEPS];
    double cylinder_dia;             // rock: top diameter
    double cylinder_height;
    double frustum_height;
    double base_dia;                 // rock: bottom diameter
    double plate_height;
    double base_width;
    double base_width_y;
    double base_thickness;
    double protect_ring_height;
    double erection_bar_class;       // 5..9 from base_width, set by the front end
};

// The DRAW section: tower nominal heights and root openings.
struct TowerHeightTable {
    double draw_param;
    double row_count;
    int present;                     // row_count != 0
    double tower_height[FRONT_MAX_DRAW_ROWS];   // m
    double opening_a[FRONT_MAX_DRAW_ROWS];      // mm
    double opening_b[FRONT_MAX_DRAW_ROWS];      // mm
};

// Anchor bolts as the BOLT section gives them.  The bolt-table values of
// D_bolt_cad.txt are added to this record by the anchor-bolt selection.
struct AnchorBoltData {
    int bolt_grade;                  // 35, 45, 235
    double keep_table_length;
    double bolt_count;
    double bolt_dia;
    double bolt_spacing;             // side of the bolt square / circle diameter
    double bolt_spacing_copy;        // read by the plan and column-top views
    // Row of D_bolt_cad.txt chosen by bolt_dia (columns 2 to 22), with the
    // bolt length and weights worked out by bom_select_anchor_bolt; the
    // anchor-bolt detail draws from them and B_<job> carries them.
    double stirrup_dia;              // 2  bolt-cage stirrups b7, br, b8
    double stirrup_count;            // 3  stirrups per cage (recomputed)
    double stirrup_spacing;          // 4
    double stirrup_b8_extra;         // 5  added to the length of b8
    double rod_length;               // 6  bolt length (recomputed)
    double projecting_length;        // 7  above the foundation top
    double thread_length;            // 8
    double rod_weight;               // 9  kg, one bolt rod (recomputed); for an
                                     //    inserted angle: one anchoring rod
                                     //    (D_Jg.txt rod table)
    double nut_across_corners;       // 10 length of the nut item m1
    double nut_across_flats;         // 11
    double nut_height;               // 12
    double nut_weight;               // 13 kg, the nuts of one bolt
    double washer_width;             // 14 side of the square washer plate
    double washer_thickness;         // 15
    double washer_hole_dia;          // 16
    double washer_weight;            // 17 kg, one washer
    double anchor_bar_dia;           // 18 anchor bars of a large bolt
    double anchor_bar_length;        // 19
    double anchor_bar_inner_extra;   // 20
    double anchor_bar_outer_leg;     // 21
    double anchor_bar_weight;        // 22 kg, the three anchor bars of one bolt
    double set_weight;               // kg listed for one bolt (item b1)
};

struct LegExtra {
    int code;
    double a, b;
};

// Inserted angle steel (XCJG section) and the angle block of the settings.
struct InsertedAngleData {
    double front_slope, side_slope;
    int angle_grade;                 // AngleGradeCode
    double leg_width, thickness, gauge;
    double area;                     // cm^2 after reading (file: mm^2)
    double extension;
    int anchor_grade;
    double anchor_dia;
    double anchor_count;             // rounded up to whole rows after reading
    double anchor_rows;
    double link_bolt_dia, link_bolts_per_row, link_bolt_rows;
    LegExtra leg_extra;
    int leg_width_int, thickness_int;
    int connection_form;             // 1/3 anchoring rods and plate, 2 stiffeners
    double locating_hole_dia;
    double stiffener_dims[4];
    double leg_view_dims[4];
    double anchor_angle_dims[4];
    // Gauge lines of the leg (D_Jg.txt), mm from the heel: [0] single line,
    // [1] and [2] first and second line of two rows.
    double gauge_lines[3];
    // Length of the inserted angle, mm (set by its bill-of-material item,
    // read by the tower-leg views).
    double angle_length;
};

// Values of the type settings file, or fixed by the front end.
struct TypeSettings {
    int leg_connection;              // 1 anchor bolts, 2 inserted angle (rock)
    int has_anchor_bolts;
    int bolts_as_rods;
    int has_lean_layer;
    int has_inserted_angle;
    int bolt_option;                 // fully excavated: 2 drops the bolts
    double ring_bar_dia, ring_bar_spacing;
    int erection_bar_shape;
    double erection_bar_leg, erection_bar_dia;
    int step_bar_option;
    int column_top_option;
    int draw_leg_option;
    int skip_bolt_rows;
    double ring_concrete_height, ring_gravel_height;
    double ring_grade;
    double cap_rise, cap_embed;
    int angle_layout_mode;
    int draw_tower_leg;
};

extern FoundationGeometry g_foundation;
extern TowerHeightTable g_tower_heights;
extern AnchorBoltData g_anchor_bolt;
extern InsertedAngleData g_inserted_angle;
extern TypeSettings g_type_settings;

// Reinforcement values shared by the bill of materials and the views.  The
// inclined front ends set column_top_offset; the rebar calculators the rest.
struct RebarResults {
    double stirrup_dia;
    double stirrup_spacing_limit;
    double ring_lap;
    double stirrup_spaces;
    double stirrup_pitch;
    double stirrup_count;
    double anchorage_length;
    double hook_length;
    double step_bar_pitch, plate_top_pitch, plate_bottom_pitch;
    double column_top_offset[2];     // top of an inclined column: front, side
    double column_slant_length;
};
extern RebarResults g_rebar;

// Clears every record of the foundation description (tests; start of a run).
void front_reset_foundation();

// Size class of a foundation from its base width b (mm): 5 for b <= 3000,
// 6 <= 4000, 7 <= 5000, 8 <= 6000, otherwise 9; a width equal to a limit
// in exact arithmetic counts as equal.  The front end stores it in
// FoundationGeometry.erection_bar_class once the base width is derived.
double front_size_class(double base_width);
