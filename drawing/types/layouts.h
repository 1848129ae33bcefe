// Sheet layouts of the nine foundation-type drawing programs.
//
// The last stage of every front end: opens the job's DXF file, writes the
// header (0, 0)-(600, 450) and the tables, draws the sheet frame and notes,
// the material tables down the right edge (the program's placer, which
// builds, writes and reads back the material list) and the views at their
// fixed positions and scales, closes the file and, when the control
// settings ask for overview data, writes the summary files.
//
// Which sheet and which views are drawn depends on the sheet size (2 =
// large A2 sheets, anything else the compact A3 sheets), on how the anchor
// bolts are laid out, on the tower-leg connection and, in the slab
// straight-column and stepped programs, on the load kind: a tower's tension
// foundation (1) is drawn on the left of a lengthened A2 sheet, its
// compression foundation (2) in a later run to the right of it, aligned on
// the tension run's ground line read back from T_namely.Txt.  A case that
// no layout names (e.g. an unknown leg connection) leaves the entities
// section empty.
//
// Some layouts change settings before the placer runs (e.g. the compact
// sheets drop the anchoring rods), so the material list sees them.
#pragma once

void front_layout_rock_high_column();
void front_layout_rock_embedded();
void front_layout_rock_anchor();
void front_layout_slab_column();
void front_layout_half_dug_column();
void front_layout_slab_inclined();
void front_layout_full_dug();
void front_layout_stepped();
void front_layout_half_dug_inclined();

// Compression run: top of the material tables below the tension run's
// tables, and the reference height of the reinforcement view so that its
// ground line matches the tension view's (308 + TH / TS).
double front_layout_namely_table_y();
double front_layout_namely_view_y();
