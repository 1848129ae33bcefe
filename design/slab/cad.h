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
// height of the foundation is at most 2000 mm and 25 otherwise; any other
// kind (section, 'A') gives 10 when the column width is at most 700 mm and
// 15 otherwise.  Both compare the size rounded to whole millimetres.
double cad_view_scale(char kind);

// Type code of the TYPE line: 2 for a job coded 21, 3 for a sunk job (31),
// 32 for an anchor-bolted one, 30 for the variant, else the job's code.
long cad_type_code();
