// Run state of the rock family (types 7, 71 and 72): the common state of
// design_reset plus the rock job and results (g_rock_job, g_rock,
// g_rock_column) and the optimiser (g_opti_rock).
#pragma once

// Clears the whole run state of a rock run, so that a test or a second run
// starts clean with one call.
void rock_reset();
