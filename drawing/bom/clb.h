// Material list file and its read-back.
//
// D_Clb.Txt in the installation folder (written as "D_Clb.Txt", read as
// "D_Clb.txt": names are matched without regard to letter case):
//   "%ld\n"                 row count
//   one line a row          "%5.lf %5s %5s %6.lf %6.lf %6.lf %6.lf %6s %6.2lf %6.1lf\n"
//                           item no, code, spec, dim a, dim b, length,
//                           count, unit, unit weight, total weight
//   "%8.3f %8.3f %8.3f %8.3f\n"  body, lean, cap and ring volumes (m3) of
//                           all foundations (one foundation x foundation_count)
// Rows come in a fixed order, anchor-bolt rows first:
//   b1, m1, d1, m2, jd1, b7, b8, br, j1, j2, then j4, j5 (connection form 2)
//   or j3, DW, then r, side bars, inclined main bars, second inclined main
//   bars, h1, inner ties, second inner ties, h3, h3n, s1, s2, s2_D, s9.
// A row is printed only for an item listed in this run (its BomItemFlags
// entry set) and, for the bolt rows, when the bolts are listed as such.
// The row count written is the number of rows printed, so that the file
// always reads back as it was written (BomTable.declared_rows, the count
// the material-table placer announces, is the same in every ordinary run).
//
// program\T_namely.Txt, written for a tension foundation (load kind 1),
// one line "%ld %ld %d %d\n": the row count of D_Clb.Txt; 3 when
// detailed_concrete_table is set, else 1; whole part of elevation_scale;
// whole part of (column_height - exposure).  The compression run of the
// same tower reads it to continue the item numbering.
//
// Capacity: at most 29 rows (BomRows.rows[1..29]).
#pragma once

// Rows the material list file may hold.
enum { CLB_MAX_ROWS = 29 };

// Writes D_Clb.Txt and, for load kind 1, T_namely.Txt.  Failures
// (information box, caption "基础绘图程序", exit code 1): a declared row
// count outside 0..29, more than 29 rows to print, a value that is not a
// finite number, a file that cannot be created
// ("不能建立材料表文件<path>!", "不能建立数据文件<path>!") or whose writes
// fail ("写材料表文件<path>失败!", "写数据文件<path>失败!").
void bom_write_clb();

// Reads D_Clb.txt into g_bom_rows and g_material_totals: rows as text
// (unit before count in the record), volumes brought to 0.01 m3, steel
// total = sum of the total weights, bolt weight by the bolt rows at the
// head of the file (0 when the first row is not the anchor-bolt row b1),
// angle weight = sum of the angle-steel rows (j1, j2, j3, DW, j4, j5).
// Failures (information box, caption "基础绘图程序", exit code 1):
// "不能打开材料表文件!"; a row count
// below 0 or above 29 ("材料表文件<path>的行数<n>超出0至29的范围!"); a
// value missing, a word longer than 19 characters or a number that is not
// one ("材料表文件<path>数据有误或不完整!").
void bom_read_clb();
