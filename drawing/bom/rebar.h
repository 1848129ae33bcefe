// Reinforcement items of the bill of materials: column main bars (corner
// bars and side bars, straight or bent into the base), rectangular stirrups
// and inner ties, circular stirrups of round columns, step bars, the upper
// and lower base-plate bars and the erection bars of the upper mat, with
// the stirrup pitch and the anchorage length of the main bars.
//
// Units: lengths mm, weights kg.  N = FoundationGeometry.foundation_count.
// Unit weights are length x mass per mm rounded half up to 0.01 kg; the
// total is that times the count.  Plain bars (steel 235) are written
// "%%c<d>" and get 12.5 d of hooks on their length; ribbed bars
// "%%u%%c%%u<d>".  Stirrups, ties and erection bars are plain bars.
//
// Tables (under install_dir + "program\", white-space separated):
//   D_Steel.txt   k, then k rows: main-bar diameter (key), stirrup
//                 diameter, stirrup spacing limit, lap of a circular stirrup
//   T_B5019.txt   k, then k rows: concrete grade (key), fc, ft, Ec
//   T_B5021.txt   k, then k rows: steel kind (key), fy, fy', xi_b, Es
#pragma once

// Anchorage of the main bars and the stirrup layout of the column:
//  1. D_Steel.txt: the first row whose diameter equals the whole part of
//     column_bar_dia gives g_rebar.stirrup_dia, stirrup_spacing_limit and
//     ring_lap (a table of 0 rows leaves them as they are);
//  2. stirrup run r (d main bar, sd stirrup, cv cover):
//       kind 402:        exposure + column_height - 2 (sd + d) - cv - bottom_cover
//       no steps:        column_height - 2 (cv + sd + d)
//       step_count >= 1: column_height - (cv + sd + d) - 100
//     stirrup_spaces = whole part of (r / limit + 0.999),
//     stirrup_pitch = whole part of (r / stirrup_spaces + 0.555);
//  3. la = d x alpha x k x fy / ft: alpha 0.16 for steel 235, else 0.14;
//     k 1.1 when the whole part of d is above 25, else 1.0; ft column 3 of T_B5019.txt by
//     concrete_grade, fy column 2 of T_B5021.txt by column_steel_kind.
// Failures (information box, exit code 1):
//   "不能打开D_Steel.txt文件!" / "D_Steel.txt文件数据有误!" (short, negative
//   count, not a number) / "没有该直径的主筋，请重新选择主筋直径!" (caption
//   "基础绘图程序"); a spacing limit of 0 or less; a run too short for one
//   stirrup space (message naming the drawing data file);
//   "不能打开数据文件(T_B5019.txt)!", "不能打开数据文件(T_B5021.txt)!",
//   "数据文件(<file>)有误或不完整!", a grade or kind missing from its table,
//   a strength of 0 or less (caption "基础设计程序").
void bom_anchorage_length();

// Depth available for anchoring the main bars in the base:
// base_thickness - bottom_cover.
double bom_anchorage_depth();

// Clear distance D (mm) that a tie keeps from a main bar of diameter d:
//   d   12  14  16  18,20  22  24,25  26  28,30  32
//   D    5   6   7    8     9   10    11   12   13
// A diameter between two listed ones takes the clearance of the next
// larger one, a diameter below 12 that of 12, one above 32 that of 32.
double bom_tie_clearance(double d);

// Clears the run state of the reinforcement items (the clash question has
// not been asked yet).  Start of a run; tests.
void bom_rebar_reset();

// Item calculators.  Each fills entry n of the bill, sets its BomItemRefs
// entry to n and its BomItemFlags entry to 1.  a = bom_anchorage_depth(),
// la = g_rebar.anchorage_length, d = column_bar_dia, n_side =
// column_bars_per_side.
//
// Main bars (corner bars, or every bar of a slab or round column):
//   thin base (not kind 402): a < 0.45 la, a < 250 or a + 22 d < la ends
//   with "基础底板太薄，锚固不满足。" (caption "铁塔基础绘图程序");
//   dim_a = (kind 402: exposure + column_height; else column_height +
//   base_thickness) - cover - bottom_cover; la <= a: straight, length dim_a;
//   else bent with hook h = max(15 d, la - a) (kind 402: 0) stored in
//   g_rebar.hook_length, length dim_a + h + 0.5; code "r2" when bent and
//   not kind 402, else "r1"; dim_b = hook_length.  Count 4 N (101, 301),
//   4 (n_side - 1) N (201, 202 and every kind not named), n_side N (302,
//   402).
void bom_item_main_bars(int n);
// Side bars between the corners: la <= a: dim_a = column_height - cover +
// la, "r1"; else dim_a and length of item n - 1, "r2".  Count
// (2 n_side + 2 (n_side_y - 2) - 4) N.
void bom_item_side_bars(int n);
// Main bars of an inclined column along column_slant_length - cover -
// bottom_cover; thin-base checks for every kind ("基础底板太薄,锚固不满足。");
// count 4 N for kind 311, else 4 (n_side - 1) N.
void bom_item_main_bars_inclined(int n);
// Side bars of the half-excavated inclined column: la <= a: dim_a =
// column_slant_length x column_height / (column_height + base_thickness)
// - cover + la; else dim_a and length of item n - 1; count as the side bars.
void bom_item_main_bars_inclined_alt(int n);
// Column stirrups of one foundation as the reinforcement elevation draws
// them: the bill, every balloon label and the section agree on it.  With m
// = g_rebar.stirrup_spaces after the list prologue (the run's spaces + 3
// on a stepped or slab base, + 1 without steps):
//   rectangular columns (every elevation with the stirrups 100 mm above and
//   below the column foot and one at each pitch up the run): the run's
//   spaces + 1 plus the one below the foot, m - 1 with steps, m + 1
//   without;
//   rock high column (one at each end of the spaces): m + 1;
//   fully excavated column (one in the plate, two round the foot, the
//   rest up the column): m, and m + 2 without anchor bolts (bolt option 2:
//   three at 50 mm at the top in place of the top one).
double bom_column_stirrups();
// Closed stirrup "h1": side column_width - 2 cover, length 4 side + 25.1 sd;
// count bom_column_stirrups() N.
void bom_item_stirrups(int n);
// Inner ties inside the stirrup ("h1" diamond for 3, 5 and 9 bars a side,
// "h2" otherwise), count bom_column_stirrups() N (one tie in each stirrup); bars a side from 3 to 16.  When
// the clear space beside the bolts is smaller than 0.5 bolt_spacing + 0.5
// bolt_dia + 8 the Yes/No question "地栓箍筋与主柱箍筋相碰，程序是否继续？"
// is asked (once a run); No ends the program with exit code 1.
void bom_item_inner_ties(int n);
// Second inner-tie item "h2" for 9 to 16 bars a side (same question for 9).
void bom_item_inner_ties_alt(int n);
// Circular stirrup "h3" of a round column: ring diameter e = 2 sd +
// column_width - 2 cover, length (e + sd) pi + ring_lap; count
// bom_column_stirrups() N.
void bom_item_round_stirrups(int n);
// Inner ring "h3n" of ring_bar_dia: e = column_width - 2 cover - 2 d - 2 sd,
// length (e + rd) pi + ring_lap; rings over the height h (kind 402:
// exposure + column_height - 2 bottom_cover; else plate_height +
// column_height + frustum_height - 90) at ring_bar_spacing, both ends
// included: (whole part of (h / spacing) + 1) N.  bolt_option 2 also sets
// g_bar_masses.stirrup to the mass of the ring bar.
void bom_item_ring_stirrups(int n);
// Step bars "s1": dim_a = 2 step_width(1) + column_width - 2 cover; leg
// 20 step_bar_dia (step_bar_option 0) or step_height(2) + step_height(1) -
// 2 cover; length dim_a + 2 legs; count 2 step_bar_count N.
void bom_item_step_bars(int n);
// Base-plate bars "s2" (upper) and "s2_D" (lower): base_width - 2 cover;
// count 2 x bars x N.
void bom_item_slab_top_bars(int n);
void bom_item_slab_bottom_bars(int n);
// Erection bars "s9" that hold the upper mat: count erection_bar_class^2 N.
void bom_item_erection_bars(int n);
