// Run state of the excavated family (types 4, 5 and 6): the common state of
// design_reset plus the excavated job, geometry, tables and results
// (g_dug, g_dug_geom, g_dug_tables, g_dug_results), the round column of
// type 4 (g_round_column, g_elastic_column) and the optimiser (g_dug_opti).
#pragma once

// Clears the whole run state of an excavated run, so that a test or a
// second run starts clean with one call.
void dug_reset();
