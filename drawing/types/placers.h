// Material-table placers of the nine foundation-type drawing programs.
//
// A placer is called by its program's sheet layout once the DXF header is
// written and the sheet frame drawn, with the top right corner (x, y) of
// the frame's drawing area (e.g. (594, 420) on the A2 sheet, (425, 302) on
// the A3 sheet).  In this order it
//   1. announces the rows of the material list (BomTable.declared_rows):
//      anchor-bolt rows + column rows + slab rows, counted per program;
//   2. has the list built (bom_build_list, or bom_build_list_inclined for
//      the two inclined programs; the builder writes B_<job> when
//      ControlSettings.write_bolt_data is set), written (D_Clb.Txt, and
//      T_namely.Txt for a tension foundation) and read back;
//   3. draws the tables 140 wide down the right edge, left edge x - 140:
//      header at (x, y), item rows at (x, y - 30), concrete table at
//      (x, y') with y' = y - 30 - 10 x rows read back, and on the A2 sheet
//      (sheet_size 2) with tower heights the height table at (x, y' - g),
//      g = 30 after the long concrete table, else 10.
// The placer runs before the views that print item numbers in balloons.
//
// Anchor-bolt rows (bolts = has_anchor_bolts 1, rods = bolts_as_rods
// non-zero, large = large_bolt_detail or a bolt above 36, square = 4 or 8
// bolts not set on a circle):
//   sets square 3, sets circle 2, rods large square 6, rods large circle 5,
//   rods square 5, rods circle 4; without bolts 0 (the two rock placers:
//   2 square, 1 circle).
//
// The announced count is also the item-number base that the compression
// foundation of a tower continues from (T_namely.Txt).  Where a settings
// combination makes it differ from the rows the list actually holds, the
// placer keeps the two equal: it takes the rows written and writes the
// list file again, so that the hand-off file carries the true count.
#pragma once

// Rock high column (drawing kind 402): anchor-bolt rows (4 with an inserted
// angle) + main bars, circular and ring stirrups; height table 30 below the
// concrete table.
void front_place_bom_rock_high_column(double x, double y);

// Rock embedded column (401): anchor-bolt rows, or 4 angle rows with an
// inserted angle (leg connection 2).
void front_place_bom_rock_embedded(double x, double y);

// Rock direct anchor (403): b1, m1, d1, jd1; height table 30 below the
// concrete table.
void front_place_bom_rock_anchor(double x, double y);

// Slab straight column (201, 202): bolt rows + 3 column rows (4 with 9 or
// more bars a side) + slab rows (4 for 201, 3 for 202).  On the A2 sheet the
// compression foundation draws no header (its rows continue the tension
// foundation's table) and the tension foundation no height table.
void front_place_bom_slab_column(double x, double y);

// Half-excavated straight column (301): bolt rows (square when
// bolts_on_circle is 0) + 4 column rows (5 with many bars).
void front_place_bom_half_dug_column(double x, double y);

// Slab inclined column (211, 212): bolt rows (3, held by bolts with the
// bolt items set) or angle rows (4, when the inserted angle is listed and
// drawn) + 3 or 4 column rows + slab rows (4 for 211, 3 for 212).
void front_place_bom_slab_inclined(double x, double y);

// Fully excavated (302): 3 when bolt_option is 2, else bolt rows + 3.
void front_place_bom_full_dug(double x, double y);

// Stepped (101): bolt rows (bolts: has_anchor_bolts non-zero) + 4 column
// rows (5 with many bars).  On the A2 sheet as the slab straight column,
// but a height table for every load kind but the tension foundation.
void front_place_bom_stepped(double x, double y);

// Half-excavated inclined column (311): 4 angle rows when the inserted
// angle is listed + 4 column rows (5 with many bars).
void front_place_bom_half_dug_inclined(double x, double y);

// Anchor-bolt rows announced for the current settings and bolts; rock
// selects the rock placers' count without bolts; circle_unless_zero the
// half-excavated straight column's pattern test (square only when
// bolts_on_circle is 0).
int front_bom_bolt_rows(bool bolts, bool rock, bool circle_unless_zero);
