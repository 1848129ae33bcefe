// Tables on the sheet: the bill of materials "材 料 表" (header, one row per
// item with a small sketch of the bar or part, total row), the concrete and
// steel table and the table of tower nominal heights and root openings.
//
// Every table is 140 wide; (x, y) is the top left corner of the part being
// drawn, in sheet units.  The table's right and top edges lie on the sheet
// frame.  Thin lines are layer "0" lines, wide lines constant-width
// polylines (0.4 for borders, 0.5 for bar sketches); texts are left-aligned
// TEXT entities unless right-aligned.  The tables draw from the rows and
// totals read back from the material list file (g_bom_rows,
// g_material_totals) and from the foundation description.
//
// Column grid of the material table: x, x+10, x+35, x+45, x+75, x+90,
// x+100, x+110, x+125, x+140: item number, part name, size text,
// sketch, length, count, unit, weight of one, subtotal.
#pragma once

// Longest value text a table cell prints (bytes).
enum { BOM_CELL_MAX_CHARS = 14 };

// The 30-high header.
void bom_table_header(double x, double y);

// The item rows of g_bom_rows, 10 high each, from y down.  A row count
// outside 0..29, or a value longer than 14 characters, is refused
// (information box, caption "基础绘图程序", exit code 1).
void bom_draw_steel_rows(double x, double y);

// A 10-high total row with the steel total.
void bom_table_total(double x, double y);

// The concrete and steel table: one row (10 high) or, with
// ControlSettings.detailed_concrete_table set, three rows (30 high).  The
// volume texts read "<N>x<one foundation>=<all foundations>"; a foundation
// count of 0 is refused.
void bom_draw_concrete_table(double x, double y);

// The tower-height table, 20 + 10 k high for the k rows of g_tower_heights
// (at most 10; more are refused).
void bom_draw_height_table(double x, double y);

// ---- Texts of the tables ---------------------------------------------------

// Grade text of the concrete grade g ("C15" ... "C40"; any other grade is
// written "C" + its whole number).  Returns a pointer into buf.
const char* bom_concrete_grade_text(double grade, char* buf, unsigned size);
// "<N>x" + v / N with two decimals + "=" + v with two decimals.
void bom_volume_text(double v, char* buf, unsigned size);
// Tower height h with two decimals: whole part, ".", hundredths (24.05,
// 24.50, 24.00); hundredths that round up to a whole metre carry into it.
void bom_height_text(double h, char* buf, unsigned size);

// ---- Sketches ------------------------------------------------------------
// Each takes the row's sketch corner (x0 = x + 45, y0 = bottom of the row)
// and the row's dim_a and dim_b texts.  T = y0 + 10 is the row top.

void bom_sketch_h1(double x0, double y0, const char* a, const char* b);
void bom_sketch_h2(double x0, double y0, const char* a, const char* b);
void bom_sketch_h3(double x0, double y0, const char* a, const char* b);
void bom_sketch_h4(double x0, double y0, const char* a, const char* b);
void bom_sketch_br(double x0, double y0, const char* a, const char* b);
void bom_sketch_b1(double x0, double y0, const char* a, const char* b);
void bom_sketch_b2(double x0, double y0, const char* a, const char* b);
void bom_sketch_r1(double x0, double y0, const char* a, const char* b);
void bom_sketch_r2(double x0, double y0, const char* a, const char* b);
void bom_sketch_s1(double x0, double y0, const char* a, const char* b);
void bom_sketch_s2(double x0, double y0, const char* a, const char* b);
void bom_sketch_j1(double x0, double y0, const char* a, const char* b);
void bom_sketch_j2(double x0, double y0, const char* a, const char* b);
void bom_sketch_j3(double x0, double y0, const char* a, const char* b);
void bom_sketch_dw(double x0, double y0, const char* a, const char* b);
void bom_sketch_j4(double x0, double y0, const char* a, const char* b);
void bom_sketch_j5(double x0, double y0, const char* a, const char* b);

// Draws the sketch of an item code at (x0, y0) (r2 one unit higher, as the
// rows place it); codes without a sketch draw nothing.
void bom_draw_sketch(const char* code, double x0, double y0, const char* a, const char* b);
