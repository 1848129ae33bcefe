// Run state of the slab family (slab straight and inclined columns, the
// stepped foundation): the common state of design_reset plus the stability
// and step results (g_stability, g_steps) and the two optimisers' states
// (g_opti, g_opti_stepped).
#pragma once

// Clears the whole run state of a slab or stepped run, so that a test or a
// second run starts clean with one call.
void slab_reset();
