// Anchor bolts of the bill of materials: the bolt row chosen from the bolt
// table program\D_bolt_cad.txt, the bolt length and weights, the
// anchor-bolt data file B_<job> and the items of the bolt set (bolts,
// nuts, washers, anchor bars, step bolts and bolt-cage stirrups).
//
// D_bolt_cad.txt (text, white-space separated):
//   k                           row count, at most 60
//   k x 22 values               1 bolt diameter (key), 2 cage stirrup
//                               diameter, 3 stirrups per cage, 4 stirrup
//                               spacing, 5 extra length of stirrup b8,
//                               6 bolt length, 7 projecting length, 8 thread
//                               length, 9 rod weight, 10 nut across corners,
//                               11 across flats, 12 nut height, 13 weight of
//                               the nuts of one bolt, 14 washer side, 15
//                               washer thickness, 16 washer hole, 17 washer
//                               weight, 18 anchor-bar diameter, 19 anchor-bar
//                               length, 20 rise of the inner leg, 21 outer
//                               leg above the bolt end, 22 weight of the
//                               three anchor bars of one bolt
// Lengths mm, weights kg.  Columns 2 to 22 land in g_anchor_bolt.
//
// B_<job>: the job path with "B_" put in front of its file name; five lines
//   "%ld %ld\n"                       8 (file kind), bolt grade
//   "%.lf %.lf %.lf %.lf %.1lf\n"     bolt diameter, length, projecting
//                                     length, thread length, rod weight
//   "%.1lf %.lf %.lf %.1lf\n"         nut across corners, across flats,
//                                     height, weight
//   "%.lf %.lf %.lf %.1lf\n"          washer side, thickness, hole, weight
//   "%.lf %.lf %.lf %.lf %.1lf\n"     large bolts: anchor-bar diameter,
//                                     length, inner rise, outer leg, weight;
//                                     otherwise "0 0 0 0 0.0"
#pragma once

#include <string>

// Rows the bolt table may hold.
enum { BOLT_TABLE_MAX_ROWS = 60 };
// Values of one row of the bolt table.
enum { BOLT_TABLE_COLUMNS = 22 };
// File kind written first into B_<job>.
enum { BOLT_FILE_KIND = 8 };

// Large bolt: drawn and listed with three welded anchor bars
// (ControlSettings.large_bolt_detail set, or a diameter above 36).
bool bom_bolt_is_large();

// Chooses the bolt row and works out the bolt, in this order:
//  1. reads install_dir + "program\D_bolt_cad.txt" and takes the first row
//     whose diameter equals g_anchor_bolt.bolt_dia exactly; columns 2..22
//     go into g_anchor_bolt;
//  2. an inclined column held by bolts keeps the table length
//     (keep_table_length := 1);
//  3. with keep_table_length below 1 the length is worked out from the
//     embedded depth a = exposure + column_height - bottom_cover:
//     large bolts a + projecting - 2.25 x anchor-bar diameter, others
//     a + projecting + 6.25 d, the rock direct anchor (kind 403)
//     anchor_hole_depth + projecting - bottom_cover + cap_rise; stirrups
//     per cage := whole part of (a / spacing + 1); rod weight :=
//     d x d x length x 0.25 x pi x 7.85e-6;
//  4. no anchor-bar weight unless large_bolt_detail is set or d >= 42;
//  5. set_weight := rod weight for bolts listed as rods, else rod + nuts +
//     washer + anchor bars;
//  6. writes B_<job> when ControlSettings.write_bolt_data is non-zero.
// Failures (information box, caption "基础绘图程序", exit code 1):
//   "不能打开D_bolt_cad.txt文件!"; more than 60 rows
//   "D_bolt_cad.txt文件表格超过60行!"; a negative count, a missing value or
//   one that is not a number "D_bolt_cad.txt文件数据有误!"; a matching row
//   with a zero stirrup spacing when the cage is recomputed
//   "D_bolt_cad.txt文件数据有误：M<d>地栓箍筋间距不能为0!"; a bolt
//   diameter d other than 0 without its row
//   "D_bolt_cad.txt文件中没有M<d>地脚螺栓的数据，不能绘图!".  Without bolts
//   (diameter 0) nothing is taken and the cage gets no stirrups.
void bom_select_anchor_bolt();

// Name of the anchor-bolt data file of a job path: "B_" put after the last
// backslash (a GBK trail byte equal to a backslash is not one), or in
// front of a name without folder.  False (out untouched) when the path
// ends without a file name.
bool bom_bolt_file_name(const std::string& job_path, std::string* out);

// Writes B_<job> for the current g_anchor_bolt (format above).  A file
// that cannot be created or whose writes fail ends the program with
// "不能建立地脚螺栓数据文件<name>!" or "写地脚螺栓数据文件<name>失败!";
// a job path without file name with
// "绘图数据文件名<path>不完整，不能生成地脚螺栓数据文件名!".
void bom_write_bolt_file();

// Item calculators: each fills entry n of the bill (the number the list
// builder hands it), sets its reference to n and its
// present flag (b1: a copy of TypeSettings.has_anchor_bolts; others 1).
// N = foundation_count, B = bolt_count, d = bolt diameter.
void bom_item_anchor_bolts(int n);      // b1: "M"d, rod length, B N, "套"/"根", set weight
void bom_item_bolt_stirrup_b7(int n);   // b7: square cage stirrup
void bom_item_bolt_ring_br(int n);      // br: ring cage stirrup
void bom_item_bolt_stirrup_b8(int n);   // b8: diagonal cage stirrup
void bom_item_nuts(int n);              // m1: 2 B N nuts (3 B N for kind 403)
void bom_item_washers(int n);           // d1: B N square washers
void bom_item_anchor_bars(int n);       // m2: 3 B N anchor bars
void bom_item_step_bolts(int n);        // jd1: B N step bolts M16 x 160, 0.39 kg
