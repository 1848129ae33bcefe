// Run driver of the rock family.
#pragma once

// Run driver of the three rock programs; program_type 7, 71 or 72.
void design_run_rock(long program_type);
