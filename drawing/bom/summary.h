// Summary files of a drawing run, written after the DXF is closed:
//
// L_<job> (the job path with "L_" put before its file name), read by the
// overview drawing program to place this foundation on an overview sheet:
//   "81 <kind> 50 <N>  <name>\n"                  (two blanks before the name)
//   "%.lf %.lf %.lf %.lf\n"   kind 403: anchor-hole diameter and depth, bolt
//                             spacing, step count; others: column width,
//                             column height, exposure, step count
//   slab kinds 101, 201, 202, 211, 212:
//   "%.lf " per step, "\n"    step widths (step 1, next to the column, first)
//   "%.lf " per step, "\n"    step heights
//   other kinds:
//   "%.lf %.lf\n"             cylinder (top) diameter, base diameter
//   "%.lf %.lf %.lf\n"        kind 403: outer extent, cap rise, cap embedment;
//                             others: cylinder, frustum and base-plate heights
//                             (302 has no cylinder, 401 to 403 none of them:
//                             those are cleared to 0 first)
//   "%.1lf %.1lf \n"          W1, W2
//   "%ld %.2f"                grade G and its volume, then " 10 %.2f" or
//                             " 15 %.2f" for a lean layer of another grade;
//                             no line break after the last line
// W1 = bolt weight for bolted columns, else angle weight; W2 = steel total
// - W1; volumes are those of all foundations (MaterialTotals).
//
// <job>.txt (the job path with "txt" for its 3-letter extension), for use
// outside the suite: one comma-separated data line
//   name,exposure,bolts,angles,other,C10,C15,C20,C25,C30\n
// (weights "%.2f", bolts "0" when the column is not bolted, angles "0" when
// it is; a volume field "%.2f", or "0" when that grade has no concrete),
// then the header line "基础名,主柱露头,地栓重量,角钢重量,其它,C10,C15,C20,C25,C30"
// without a line break.
//
// The foundation name is the job's file name without its extension.
#pragma once
#include <string>

// Names derived from a job path (the path of the drawing data file).
struct SummaryNames {
    std::string overview_file;     // <folder>\L_<name>.<ext>
    std::string csv_file;          // <folder>\<name>.txt
    std::string foundation_name;   // <name>
};

// True when the job path ends in a file name "<name>.<ext>" with a
// non-empty name and a 3-character extension (a GBK trail byte equal to a
// backslash is not a separator); out is then filled.
bool bom_summary_names(const std::string& job_path, SummaryNames* out);

// Writes L_<job> / <job>.txt for the current run.  Failures (information
// box, caption "基础绘图程序", exit code 1):
//   a job path without such a file name:
//     "绘图数据文件名<path>没有三个字母的扩展名，不能生成汇总文件名!";
//   a step count beyond 10 (L_ only; a count with a fraction is written,
//   with its steps, as the whole number it is rounded up to, as the views
//   and the overview count it):
//     "绘图数据文件<path>的台阶数超出0至10的范围!";
//   a figure that is not a finite number:
//     "<file>文件数据有误：<what>不是有效数值!";
//   a file that cannot be created: "不能建立一览图绘图数据文件<file>!",
//     "不能建立基础汇总文件<file>!";
//   a write that fails: "写一览图绘图数据文件<file>失败!",
//     "写基础汇总文件<file>失败!" (the broken file is removed).
void bom_write_overview_file();
void bom_write_summary_csv();

// Both, as the end of a drawing run asks for them: nothing unless
// ControlSettings.write_overview_data is non-zero; L_<job>, then <job>.txt
// when DrawSettings.summary_mode is also 2.
void bom_write_summaries();
