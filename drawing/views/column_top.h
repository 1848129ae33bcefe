// Top of the column elevation of the slab and excavated reinforcement
// drawings: the inserted angle steel leaving the column top with its
// balloon, grade and size label and its length out of the concrete; or,
// for an inclined column held by anchor bolts, the two bolts with nuts and
// hook, the protective cap with its height and width, the cap label and
// the bolt balloon.
//
// Reads the drawn sizes stored by the column elevation before:
// g_scaled.base_thickness (T), column_height (Hs), column_width (W) and
// base_width (B); the top offset g_rebar.column_top_offset[0] (mm).  The
// column axis passes (x, y - T) and leans by off = offset/s over
// H = T + Hs, so its top lies at (x + off, y + Hs).
#pragma once

// Caption of the column-top messages.
#define VIEW_COLUMN_TOP_CAPTION "基础绘图程序"

// The same arguments as view_column_elevation_rebar.  A scale that is not
// positive, or a column without height (T + Hs not positive), ends the
// program with a message.
void view_column_top_detail(double x, double y, double s);
