// Calculation report <job>.res: the engineer's record of a design run.
//
// The report is created after the optimiser (so an optimisation run reports
// only the chosen candidate) and stays open in DesignContext.out_file from
// report_open to report_close.  report_open writes the title and header,
// report_write_input the load-kind banner and the input data ("原始数据"),
// report_write_sizes the foundation sizes ("基础尺寸"); the checks append
// their blocks while DesignContext.report_on is 1; report_close writes the
// closing line.  A run that ends with an error in between leaves the report
// written so far.  Some lines end without a line end and are continued by
// whatever is written next: the texts are exact.
#pragma once

// Version text printed in the header.
#define REPORT_VERSION "V1.2.3"

// Creates <job name minus its extension>.res (an existing report is
// replaced) and writes the title, the job name, the date and time and the
// version.  A report that cannot be created ends the program (information
// box naming the file, exit code 1).
void report_open();
// Load-kind banner and the input section: loads (and, for the inclined
// column, the loads in the column axes, the slopes and the inserted angle),
// soil, groundwater and weak layer, and the other settings.
void report_write_input();
// The weak-layer lines of the input section (shared by every layout).
void report_write_weak_layer();
// Foundation sizes (burial depth, base width, column, steps, openings).
void report_write_sizes();
// Closing line; closes the report.  A write that failed anywhere in the
// report ends the program (information box naming the file, exit code 1).
void report_close();

// Title of the report for a type code (after mapping) and the sunk and
// bolted flags, with its leading line end and blanks; empty for a type code
// that has no title.
const char* report_title(long type_code, int sunk, int bolted);
