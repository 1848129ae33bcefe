// Report kit: the blocks of the calculation report <job>.res that every
// design family writes the same way.
//
// The report is created after the optimiser (so an optimisation run reports
// only the chosen candidate) and stays open in DesignContext.out_file from
// report_open to report_close.  report_open writes the title and header; the
// family's input section begins with report_write_input_opening (load-kind
// banner, "原始数据", the loads) and its size section with
// report_write_sizes_heading ("基础尺寸"); the checks append their blocks
// while DesignContext.report_on is 1; the closing sections (concrete, anchor
// bolts or inserted angle) and report_close end it.  A run that ends with an
// error in between leaves the report written so far.  Some lines end without
// a line end and are continued by whatever is written next: the texts are
// exact.
#pragma once
#include <cstdio>

// Version text printed in the header.
#define REPORT_VERSION "V1.2.3"

// Creates <job name minus its extension>.res (an existing report is
// replaced) and writes the title, the job name, the date and time and the
// version.  A report that cannot be created ends the program (information
// box naming the file, exit code 1).
void report_open();
// Closing line; closes the report.  A write that failed anywhere in the
// report ends the program (information box naming the file, exit code 1).
void report_close();

// Title of the report for a type code (after mapping) and the sunk and
// bolted flags, with its leading line end and blanks; empty for a type code
// that has no title.
const char* report_title(long type_code, int sunk, int bolted);

// Load-kind banner, the "原始数据" heading and item 1: the six loads.
void report_write_input_opening(FILE* f);
// The loads in the axes of an inclined column (slab type 3, excavated 6).
void report_write_column_loads(FILE* f);
// The weak-layer lines of the input section (shared by every layout).
void report_write_weak_layer();
// The bearing correction code with its width and depth factors (slab and
// excavated layouts).
void report_write_bearing_fix(FILE* f);
// "计算类型" with the calculation mode; line_end ends the line (excavated and
// rock layouts), else the next item continues it (slab layout).
void report_write_calc_mode(FILE* f, bool line_end);
// The gamma_f code of the job with its factor (slab and rock layouts).
void report_write_gamma_f(FILE* f);

// The "基础尺寸" heading, and the closing lines of every size section: the
// front and side root openings.
void report_write_sizes_heading(FILE* f);
void report_write_openings(FILE* f);

// The main bars of a square column (slab and excavated layouts) from
// g_strength.column.  ratio_met says whether the ratio meets the minimum
// ratio of T_Design.txt; met_sign is the relation printed then (the slab
// layout writes ">=", the excavated one ">").
void report_write_square_column_bars(FILE* f, bool ratio_met, const char* met_sign);
// The steel area line of a round column (required against provided, bar
// count n), shared by the fully excavated and the rock high column.
void report_write_round_bar_area(FILE* f, double required, double provided, double count);
// "   主筋种类：235" and its siblings for a steel kind code.
const char* report_bar_steel_text(long kind);

// Closing report sections: concrete volume, then anchor bolts or the
// inserted angle steel.
void report_write_concrete();
void report_write_tail();
