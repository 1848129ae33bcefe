// Drawing data file kit: what the writers of the three layouts of <job>.cad
// (slab, excavated, rock) share.  Text, one value group per line; keyword
// lines are written with "%s\n"; every value line begins with a blank.
//
// Every number passes the guard cad_num: a value that is not finite is never
// written, the run ends naming the file.
#pragma once
#include <cstdio>

// Creates <job name minus its extension>.cad under a temporary name (the
// previous file stays until the run has gone well) and keeps its name for
// the messages; one that cannot be created ends the
// run ("不能创建绘图数据文件(<file>)!").  The file is DesignContext.out_file
// until cad_close.
FILE* cad_open();
// Closes the file and puts it in place; a write that failed anywhere ends
// the run
// ("写绘图数据文件(<file>)出错!").
void cad_close(FILE* f);

// The guard every number of the drawing data file passes: returns v, or
// ends the run ("绘图数据文件(<file>)中有无效数值，计算有误!") when it is
// not finite.
double cad_num(double v);
void cad_keyword(FILE* f, const char* word);
// v[1..n], each written as fmt, then the line end.
void cad_row(FILE* f, const char* fmt, const double* v, long n);

// BOLT: " %ld %ld" bolt grade and flag, " %.lf %.lf %.lf" bolt count,
// diameter and spacing of the chosen row.
void cad_write_bolts(FILE* f, long flag, double dia);
// XCJG: the inserted angle of an inclined column (slopes, angle, anchors
// through it, link bolts and the three pass-through values of the leg).
void cad_write_angle(FILE* f);
// DRAW: the drawing parameter and the row count, then the tower heights and
// the two openings of each row; END.  With only_whole_rows the rows are
// written only when the count truncates to a non-zero number (slab layout).
void cad_write_draw_table(FILE* f, bool only_whole_rows);
