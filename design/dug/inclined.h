// Half-excavated inclined column (type 6; a job coded 60 is read as 6): the
// excavated body of the half-excavated straight column with a column that
// leans along the tower leg and carries an inserted angle steel instead of
// anchor bolts.
//
// The design follows the excavated variant (design/dug/dug.h) step for step:
// the job reader reads the inserted-angle block in place of the anchor
// bolts, the geometry pass takes the leaning column's section, length and
// top offsets, the bearing moment counts the offsets, the column bars use
// the loads in the column axes (design/common/inclined.h), and the check sequence
// ends with the inserted-angle check.  Names the excavated straight column
// already uses carry the suffix _dug6.
#pragma once

// Run driver of half_dug_inclined_design: reads the job, loads the
// excavated tables and the inserted-angle tables, transforms the loads into
// the column axes, writes the report header, input and sizes, optimises
// when the job asks for it (calc mode 0, design/dug/opti.h), runs the checks
// with their report blocks, the concrete and inserted-angle closing
// sections, and writes the drawing data file (and, after an optimisation,
// OptiDat_TW.txt).
void design_run_dug6();
