// Run state that every design family shares.
#pragma once

// Clears the state every design family shares: g_ctx, g_job, the tables,
// the anchor-bolt choice, the check-pass results (results.h), the inclined
// column's loads and angle results and the round-section coefficients.
// Called at the start of a run; a test or a second run in the same process
// calls its family's reset (slab_reset, dug_reset, rock_reset), which calls
// this one.
void design_reset();
