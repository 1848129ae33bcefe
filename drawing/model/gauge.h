// Angle gauge table program\D_Jg.txt: the standard gauge lines of the
// connecting bolts on a tower-leg angle, by leg width, and the weight of
// one anchoring rod, by rod diameter.
//
// File (GBK text, white-space separated values):
//   k1                                  rows of the gauge table (at most 20)
//   k1 x  leg  single  first  second    leg width (key), gauge of a single
//                                       line, first and second line of two
//                                       rows; mm from the heel of the angle
//   k2                                  rows of the rod table (at most 20)
//   k2 x  dia  weight                   rod diameter (key, mm), kg per rod
#pragma once
#include <string>

// Rows each table of D_Jg.txt may hold.
enum { GAUGE_MAX_ROWS = 20 };

// Reads install_dir + "program\D_Jg.txt" (again on every call; the caller
// passes the installation folder of the run) and looks up
// the leg width g_inserted_angle.leg_width and the rod diameter anchor_dia,
// both keys compared as whole millimetres (truncated toward zero); the
// first matching row wins.  A match sets g_inserted_angle.gauge_lines[0..2]
// or g_anchor_bolt.rod_weight; without a match those keep their values.
// width_hint is accepted and not used (callers pass a leg width).
//
// Failures end the program (information box, caption "基础绘图程序", exit
// code 1): the file cannot be opened ("不能打开D_Jg.txt文件!"); a count
// above 20 ("D_Jg.txt文件表格超过20行!"); a count below 0, a missing value
// (file shorter than its counts) or a value that is not a number
// ("D_Jg.txt文件数据有误!").
void view_read_angle_gauges(const std::string& install_dir, double width_hint,
                             double anchor_dia);
