// Calculation report of the slab family: the input data and the sizes
// (the opening, closing and shared blocks: design/common/report_kit.h).
#pragma once
#include "design/common/report_kit.h"

// Load-kind banner and the input section: loads (and, for the inclined
// column, the loads in the column axes, the slopes and the inserted angle),
// soil, groundwater and weak layer, and the other settings.
void report_write_input();
// Foundation sizes (burial depth, base width, column, steps, openings).
void report_write_sizes();
