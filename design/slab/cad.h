// Drawing data file <job>.cad: everything a design run hands to the drawing
// program of the same foundation type.
//
// Text, one value group per line.  Keyword lines are written with "%s\n";
// every value line begins with a blank.  Lengths are millimetres written
// rounded to whole millimetres ("%.lf"), slopes with four decimals, counts
// held as reals rounded to whole numbers.  Sections, in order:
//
//   TYPE  " %ld %ld"                 type code, load kind
//   DESI  " %ld %ld %ld %ld"         column, step, plate steel kind; concrete grade
//         " %.lf %.lf %.lf %.lf"     column, step, plate top, plate bottom bar dia
//         " %.lf %.lf %.lf %.lf"     column bars per side, step, plate top, plate bottom bar count
//         " %.lf %.lf %.lf"          foundation count, cover, bottom cover
//         " %.lf %.lf"               elevation scale, section scale
//   SIZE  " %.lf %.lf %.lf %.lf"     column width, column height, exposure, step count n
//         n x " %.lf " then a line end   step outstands
//         n x " %.lf " then a line end   step heights
//   BOLT  " %ld %ld"                 bolt grade, 1
//   (or)  " %.lf %.lf %.lf"          bolt count, bolt diameter, bolt spacing
//         " %.4lf %.4lf"             front, side slope (anchor-bolted inclined column only)
//   XCJG  " %.4lf %.4lf"             front, side slope
//         " %ld %.lf %.lf %.lf %.lf %.lf"  angle grade, leg width, thickness, gauge, area, extension
//         " %ld %.lf %.lf %.lf"      anchor grade, anchor dia, anchor count, anchor rows
//         " %.lf %.lf %.lf"          link-bolt dia, bolts per row, rows
//         " %.lf %.lf %.lf"          three pass-through values of the leg
//   DRAW  " %.lf %.lf"               draw parameter, row count k
//         k x " %6.2lf"              tower heights (m)      } only when k,
//         k x " %.lf"                openings a (mm)        } truncated,
//         k x " %.lf"                openings b (mm)        } is not 0
//   END
//
// BOLT is written for the straight-column types (1, 2, 21) and the
// anchor-bolted inclined column, XCJG for the inserted-angle jobs.
#pragma once

// Writes <job name minus its extension>.cad (an existing file is replaced).
// A file that cannot be created or whose writes fail ends the program
// (information box naming the file, exit code 1).
void cad_write();

// Scale denominator of a view: kind 'P' (elevation) gives 20 when the total
// height of the foundation is at most 2000 mm and 25 otherwise, and steps on
// to 30, 40 and 50 while the reinforcement elevation or the plan beside it
// would leave the drawing sheet (cad_elevation_fits); any other kind
// (section, 'A') gives 10 when the column width is at most 700 mm and 15
// otherwise.  Sizes are compared rounded to whole millimetres.
double cad_view_scale(char kind);

// Whether the reinforcement elevation (column height hc above the step top)
// and the plan of the base (width bw) drawn at 1:s stay inside the sheet
// frame of the drawing program's layout for this type and load kind (A2
// sheets).  Room in paper millimetres, worked out from the layouts'
// positions and what each view draws beyond the foundation (axis, balloons,
// dimension chains, titles):
//   straight columns (types 1, 2), load kind 0: elevation at 300 under the
//     frame top 420, (hc + 200)/s <= 103; plan at 140 over the frame bottom
//     20 and at 145 (stepped 125) right of the frame's left edge 35,
//     bw/s <= 126 (stepped 114);
//   the same, tension and compression sheets: elevation at 308,
//     (hc + 200)/s <= 95; plan at (131, 146), bw/s <= 126;
//   inclined columns with inserted angle (types 3, 30): the root-opening
//     leaders above the column top, (hc + 5)/s <= 77; plan at 130,
//     bw/s <= 106;
//   inclined column held by anchor bolts (type 32): hc/s <= 97,
//     bw/s <= 106.
bool cad_elevation_fits(double s, long type, long load_kind, double hc, double bw);

// Type code of the TYPE line: 2 for a job coded 21, 3 for a sunk job (31),
// 32 for an anchor-bolted one, 30 for the variant, else the job's code.
long cad_type_code();
