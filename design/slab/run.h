// Run drivers of the slab family: the slab straight column (types 2, 21),
// the slab inclined column (3, 31, 32) and the stepped foundation (1, 10).
#pragma once

// Run driver of the slab straight-column programs; program_type 2 or 21.
void design_run_slab_column(long program_type);
// Run driver of the stepped straight-column program (type 1).
void design_run_stepped();

// Run driver of the three slab inclined-column programs (31, 3, 32).
void design_run_slab_inclined(long program_type);
