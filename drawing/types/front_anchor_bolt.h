// Anchor-bolt sheet: one A4 sheet for the anchor-bolt set of a foundation,
// drawn from the anchor-bolt data file B_<job> that the bolt selection of a
// foundation drawing program writes (format in drawing/bom/bolts.h).  The
// sheet holds the anchor-bolt detail and a small material table of the set
// (bolt, nuts, washer and, for a large bolt, the anchor bars).
//
// The program is
//
//     int main() { return frame_main(front_draw_anchor_bolt, front_summary_figures); }
//
// with the job path of program\T_Name.txt naming the B_ file itself.
#pragma once

// Caption of the program's messages.
#define FRONT_ANCHOR_BOLT_CAPTION "地栓基础绘图程序"

// The driver: reads the B_ file into g_anchor_bolt (drawing kind 501) and
// draws the sheet to the job path with its last 3 characters replaced by
// "dxf": the A4 frame (sheet code 40 at (35, 15)), the material table with
// its upper right corner at (215, 302) and the anchor-bolt detail at
// (100, 185), scale 1:5.  Failures (information box, caption
// FRONT_ANCHOR_BOLT_CAPTION, exit code 1, no DXF written):
//   the file cannot be opened        "不能打开绘图数据文件!"
//   first value not the kind 8       "数据文件不是地栓的!"
//   a value missing (truncated file) or not a number
//                                    "地脚螺栓数据文件<path>数据有误!"
void front_draw_anchor_bolt();

// Reads the B_ file named by g_drawing_paths.job_path into g_anchor_bolt
// (bolt grade and the 18 bolt values), sets the drawing kind 501 and the
// bolted-column trait; the first part of the driver.
void front_read_anchor_bolt();

// Material table with its upper right corner at (x, y): the header at
// (x - 70, y), the rows at (x - 70, y - 18).
void front_place_bom_anchor_bolt(double x, double y);

// Header of the table, upper left corner (x, y): title "材 料 表", the
// steel grade "(35)", "(45)" or "(235)" and the column captions.
void bom_bolt_table_header(double x, double y);

// Rows of the table, upper left corner (x, y): bolt, nuts, washer and, for a
// large bolt (bom_bolt_is_large), the anchor bars; then the total.  Stores
// the set weight in g_material_totals.bolt_weight (the closing box prints
// it for the anchor-bolt sheet).
void bom_bolt_table_rows(double x, double y);

// Set weight of the table: rod + nuts + washer, plus the anchor bars of a
// large bolt.
double front_anchor_bolt_set_weight();

// Weld marks of the anchorage detail on this sheet: none.  Same arguments
// as the view_weld_quarter_* symbols.
void front_weld_quarter_ul_none(double x, double y, double s);
void front_weld_quarter_ur_none(double x, double y, double s);
void front_weld_quarter_lr_none(double x, double y, double s);
void front_weld_quarter_ll_none(double x, double y, double s);
