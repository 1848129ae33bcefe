// Job file kit: the pieces the readers of the three job layouts (slab,
// excavated, rock) share.  The job file is free-format: one ignored word
// opens each section, values follow in a fixed order, line breaks carry no
// meaning.  Lengths are millimetres in the file.
#pragma once
#include <cstdio>

#include "design/common/job_kit.h"
#include "platform/tokens.h"

// Helpers shared by the readers of the three job layouts (slab, excavated,
// rock).  The reader fails with "设计计算数据文件<job>有误或不完整!".
TokenReader job_reader(FILE* f);
// Entries a count read from the job stands for; more than the arrays' 19 is
// rejected ("设计计算数据文件<job>中<what>超过19!").
long job_count(double n, const char* what);
// Reads a[1..n].
void job_read_array(TokenReader* r, double* a, long n);
// The six loads as absolute values.
void job_loads_absolute();
// The load section: its word, the compression force with its two
// horizontal forces, the uplift force with its two.
void job_read_loads(TokenReader* r);
// The tower-height section: its word, the drawing parameter and the row
// count, then the three columns of rows.  With only_whole_rows the rows are
// read only when the count truncates to a non-zero number (slab layout).
void job_read_draw_table(TokenReader* r, bool only_whole_rows);
// The start of every layout's reader: opens the job file (job_open), makes
// its reader (job_reader) and reads the header section (job_read_header).
// The open file is the reader's file.
TokenReader job_begin();
// The end of every layout's reader: the tower-height section
// (job_read_draw_table), the closing word, and the file closed.
void job_end(TokenReader* r, bool only_whole_rows);
// What every layout does to the values it shares once read: the loads as
// absolute values (job_loads_absolute) and the root openings in metres.
void job_common_to_metres();
// Opens the job file named by DesignContext.job_name; one that cannot be
// opened ends the run ("不能打开设计计算数据文件(*.dat)!").
FILE* job_open();
// The header section: its word, the type code, the calculation mode and the
// load kind.
void job_read_header(TokenReader* r);
// The first values of the soil section: its word, the soil class, the
// bearing correction code, fak, the layer count and the layers' thicknesses
// and unit weights (slab and excavated layouts).
void job_read_soil_layers(TokenReader* r);
// The last values of the soil section (slab and excavated layouts): the
// buoyant unit weight, the high and low water levels, the weak layer's
// depth, bearing capacity and spread angle.
void job_read_water_and_weak_layer(TokenReader* r);
// The anchor-bolt section: its word, the bolt grade, count and diameter.
void job_read_bolts(TokenReader* r);
// The inserted-angle section of an inclined column (slab and excavated
// layouts); slopes not given are derived from the leg widths at two levels
// (a zero height for them is rejected, closing f).
void job_read_angle(TokenReader* r, FILE* f);
