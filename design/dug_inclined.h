// Half-excavated inclined column (type 6; a job coded 60 is read as 6): the
// excavated body of the half-excavated straight column with a column that
// leans along the tower leg and carries an inserted angle steel instead of
// anchor bolts.
//
// The design follows the excavated variant (design/dug.h) step for step:
// the job reader reads the inserted-angle block in place of the anchor
// bolts, the geometry pass takes the leaning column's section, length and
// top offsets, the bearing moment counts the offsets, the column bars use
// the loads in the column axes (design/inclined.h), and the check sequence
// ends with the inserted-angle check.  Names the excavated straight column
// already uses carry the suffix _dug6.
#pragma once

// Information box of a job that asks for the optimisation (calc mode 0):
// the excavated optimiser is not part of this program yet.
#define DUG6_NO_OPTI_TEXT "半掏挖斜柱基础程序暂不提供优化计算(计算类型0)，请按校验计算(计算类型1)输入!"

// Run driver of half_dug_inclined_design: reads the job, loads the
// excavated tables and the inserted-angle tables, transforms the loads into
// the column axes, writes the report header, input and sizes, runs the
// checks with their report blocks, the concrete and inserted-angle closing
// sections, and writes the drawing data file.
void design_run_dug6();
