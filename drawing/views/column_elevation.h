// Elevations of the foundation column with its reinforcement, drawn inside
// the reinforcement drawings of the slab, stepped and excavated programs.
//
// Both views read the drawn sizes that the calling reinforcement view has
// stored in g_scaled before: base_thickness (T), column_height (Hs),
// exposure (Es), column_width (W), base_width (B), cylinder_dia and
// step_width[0]; and the bar values of g_foundation, g_rebar, the item
// numbers of g_bom_refs / g_bom_table.  They need at least two main bars
// per side (the bar pitch is (W - 4)/(n - 1)); fewer end the program with
// a message.
#pragma once

// Caption of the column-elevation messages.
#define VIEW_COLUMN_CAPTION "基础绘图程序"
// Shown (OK box, no icon) when the base is thinner than the anchorage
// length of the main bars; the drawing goes on.
#define VIEW_ANCHORAGE_WARNING "主筋垂直锚固长度不满足，程序已弯钩处理!"

// General elevation: a vertical column, or one leaning by the column-top
// offset (RebarResults.column_top_offset[0]/s) in the inclined-column
// programs.  Its axis passes x at the foundation bottom (y - T); the step
// top (column foot) lies at y.  Draws the axis, the outline, the root
// opening references of inserted-angle columns, the main bars of the right
// half, the stirrups as half-width lines with their hidden twins, the bar
// ends in the base, the ground line, the section marks, the 100 mm marks
// at the step top and the item balloons with their bar labels.
void view_column_elevation_rebar(double x, double y, double s);

// Straight column of width W standing on y with its axis at x (stepped
// program): outline, main bars, stirrups, lean layer, ground line, section
// marks, balloons of the entries 4, 5 and 6 of the bill, and the cover
// mark "保护层".
void view_column_elevation_straight(double x, double y, double s);
