// Runs of the excavated family: the start and the end every excavated run
// shares and the run driver of the half-excavated straight column (type 5);
// the fully excavated (type 4) and the inclined column (type 6) have theirs
// in full.h and inclined.h.
#pragma once

// Run driver of half_dug_column_design.
void design_run_dug();
// Start of every excavated run: sets the program type, reads the job and
// refuses a calculation mode other than 0 or 1.  True for an optimisation
// run (calc mode 0).
bool design_start_dug(long program_type);
// End of every excavated run: the final, reporting pass of check_sequence
// (which must pass), the concrete and the closing section (anchor bolts, or
// the inserted angle of type 6), the end of the report, the drawing data
// file and, after an optimisation, the result file.
void design_finish_dug(double (*check_sequence)(), bool optimise);
// Search (optimisation runs), report head, checks and outputs of a
// half-excavated run whose job and tables are read.
void design_run_loaded_dug(bool optimise);
// Opens the report and writes its header, input and size sections.
void report_write_head_dug();
