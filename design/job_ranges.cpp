// Plausible ranges of the job files, one table per layout section.
//
// Units as the file gives them: loads kN, lengths of the foundation mm, soil
// layers and tower heights m, strengths kPa, unit weights kN/m^3, angles
// degrees.  The bounds are generous physical limits of a transmission-tower
// foundation, far beyond any that can be built: they keep damaged values out
// of the loops, counts and divisions of the checks, nothing else.  Where a
// value of 0 means "chosen by the program" or "none", 0 stands as well.
#include <string>

#include "design/design.h"
#include "design/dug.h"
#include "design/rock_design.h"
#include "platform/fmt.h"
#include "platform/ranges.h"

namespace {

const double kLoad = 1e5;     // kN, any force of one foundation
const double kLength = 1e5;   // mm, any length of the foundation or the tower base
const double kBar = 100;      // mm, a bar or bolt diameter
// The count bound as a double, since counts are kept as doubles in g_job; it matches the cap in
// job_count.
const double kItems = DESIGN_MAX_ITEMS;

// Short names for the sections. The rows below take addresses through them, so tables built at
// start-up see whatever g_job holds when a check runs.
const JobLoads& L = g_job.loads;
const JobGround& G = g_job.ground;
const JobMaterials& M = g_job.materials;
const JobSizes& S = g_job.sizes;
const JobSlope& P = g_job.slope;
const JobBolt& B = g_job.bolt;
const JobAngle& A = g_job.angle;
const JobDrawTable& D = g_job.draw;

// Bounds are symmetric because the check runs before job_loads_absolute, while loads may still be
// negative.
const RangeRow kLoads[] = {
    range_real("下压力N", -kLoad, kLoad, &L.na),
    range_real("下压水平力Nx", -kLoad, kLoad, &L.nx),
    range_real("下压水平力Ny", -kLoad, kLoad, &L.ny),
    range_real("上拔力T", -kLoad, kLoad, &L.te),
    range_real("上拔水平力Tx", -kLoad, kLoad, &L.tx),
    range_real("上拔水平力Ty", -kLoad, kLoad, &L.ty),
};

// Soil section of the slab and excavated layouts.
const RangeRow kSoil[] = {
    range_real("地基承载力特征值fak", 0, 1e5, &G.fak),
    range_real("土层数", 0, kItems, &G.layer_count),
    range_array("土层厚度", 0, 1000, &G.layer_thickness[1], &G.layer_count, DESIGN_MAX_ITEMS),
    range_array("土层重度", 0, 100, &G.layer_unit_weight[1], &G.layer_count, DESIGN_MAX_ITEMS),
    range_real("浮重度", 0, 100, &G.buoyant_weight),
    range_real("地下水位", -1000, 1000, &G.water_high),
    range_real("地下水位", -1000, 1000, &G.water_low),
    range_real("软弱下卧层深度", 0, 1000, &G.weak_depth),
    range_real("软弱下卧层承载力", 0, 1e5, &G.weak_fa),
    range_real("压力扩散角", 0, 90, &G.spread_angle),
};

// The trailing true lets 0 through although the lower bound is 6; job_read relies on this for
// column_bar_dia, where 0 asks for a choice. Openings are still in millimetres when this table is
// applied.
const RangeRow kMaterials[] = {
    range_real("主柱钢筋直径", 6, kBar, &M.column_bar_dia, true),
    range_real("台阶钢筋直径", 6, kBar, &M.step_bar_dia, true),
    range_real("底板钢筋直径", 6, kBar, &M.plate_bar_dia, true),
    range_real("基础个数", 1, 10000, &M.foundation_count),
    range_real("保护层厚度", 0, 1000, &M.cover),
    range_real("根开", 0, kLength, &M.opening_front),
    range_real("根开", 0, kLength, &M.opening_side),
};

// Exposure may be negative, widths and heights may not. The array rows start at element 1,
// matching job_read_array, and take the address of the count, so just the entries in use are
// examined: step_count = 3 covers step_width[1] to step_width[3].
const RangeRow kSlabSizes[] = {
    range_real("主柱宽", 0, kLength, &S.column_width),
    range_real("主柱高", 0, kLength, &S.column_height),
    range_real("露头", -kLength, kLength, &S.exposure),
    range_real("台阶数", 0, kItems, &S.step_count),
    range_array("台阶宽", 0, kLength, &S.step_width[1], &S.step_count, DESIGN_MAX_ITEMS),
    range_array("台阶高", 0, kLength, &S.step_height[1], &S.step_count, DESIGN_MAX_ITEMS),
};

// Applied for codes 21 and 31, the ones for which job_read fills these fields. Directions may be
// given as a full turn either way, the slope angle up to vertical on either side.
const RangeRow kSlope[] = {
    range_real("塔腿位置", -360, 360, &P.leg_position),
    range_real("坡线角度", -360, 360, &P.slope_line_angle),
    range_real("主柱方向", -360, 360, &P.column_direction),
    range_real("坡度角", -90, 90, &P.slope_angle),
    range_real("边距", -kLength, kLength, &P.edge_distance),
};

// Shared by the slab, excavated and rock layouts. Count and diameter may both be 0 here; a
// calculation that divides by the count has to test it again, as the rock checks do with
// check_require_positive.
const RangeRow kBolt[] = {
    range_real("地脚螺栓个数", 1, 100, &B.bolt_count, true),
    range_real("地脚螺栓直径", 10, 200, &B.bolt_dia, true),
};

// Code 32 reads its two slopes right after the bolts, without the rest of the angle section, so it
// needs a table of its own. The bounds are ratios of horizontal to vertical, not degrees.
const RangeRow kBoltSlopes[] = {
    range_real("主材正面坡度", -10, 10, &A.front_slope),
    range_real("主材侧面坡度", -10, 10, &A.side_slope),
};

// In the slab layout the slopes are checked after job_read may have derived them, so odd widths
// show up here as well: x1 = 30, x2 = 0 and slope_h = 1 give 15, which is above 10. slope_h may be
// 0, since it is not needed when both slopes are given. The leg_extra entries have a row each
// because their number is fixed and no count field goes with them.
const RangeRow kAngle[] = {
    range_real("插入角钢锚固钢筋直径", 6, kBar, &A.anchor_dia, true),
    range_real("插入角钢肢宽", 20, 1000, &A.leg_width),
    range_real("插入角钢肢厚", 1, 100, &A.thickness),
    range_real("插入角钢准距", 0, 1000, &A.gauge),
    range_real("插入角钢截面积", 10, 1e6, &A.area),
    range_real("连接螺栓直径", 6, kBar, &A.link_bolt_dia, true),
    range_real("每排连接螺栓数", 0, 100, &A.link_bolts_per_row),
    range_real("连接螺栓排数", 0, 100, &A.link_bolt_rows),
    range_real("插入角钢伸出长度", 0, kLength, &A.extension),
    range_real("主材正面坡度", -10, 10, &A.front_slope),
    range_real("主材侧面坡度", -10, 10, &A.side_slope),
    range_real("坡度计算高度", 1, 1e6, &A.slope_h, true),
    range_real("主材宽度", -1e6, 1e6, &A.x1),
    range_real("主材宽度", -1e6, 1e6, &A.x2),
    range_real("主材宽度", -1e6, 1e6, &A.y1),
    range_real("主材宽度", -1e6, 1e6, &A.y2),
    range_real("插入角钢尺寸", -kLength, kLength, &A.leg_extra[1]),
    range_real("插入角钢尺寸", -kLength, kLength, &A.leg_extra[2]),
    range_real("插入角钢尺寸", -kLength, kLength, &A.leg_extra[3]),
};

// A row count of 0 is valid and leaves the three columns with nothing to examine. Tower heights
// are in metres, openings in millimetres.
const RangeRow kDraw[] = {
    range_real("塔高表行数", 0, kItems, &D.row_count),
    range_array("塔高", 0, 1000, &D.tower_height[1], &D.row_count, DESIGN_MAX_ITEMS),
    range_array("根开", 0, kLength, &D.opening_a[1], &D.row_count, DESIGN_MAX_ITEMS),
    range_array("根开", 0, kLength, &D.opening_b[1], &D.row_count, DESIGN_MAX_ITEMS),
};

// The excavated layout keeps its own soil and size values in g_dug and shares loads, soil layers,
// materials, bolts and angle with g_job.
const DugGround& DG = g_dug.ground;
const DugSizes& DS = g_dug.sizes;

// Saturation is a fraction, so 85 percent has to be given as 0.85. The friction angle is in
// degrees, and the starting depth uses the millimetre length bound.
const RangeRow kDugGround[] = {
    range_real("粘聚力c", 0, 1e4, &DG.cohesion),
    range_real("内摩擦角", 0, 90, &DG.friction_angle),
    range_real("地基土水平抗力系数m", 0, 1e7, &DG.soil_m),
    range_real("计算侧向抗力起始深度", 0, kLength, &DG.cone_depth),
    range_real("饱和度", 0, 1, &DG.saturation),
};

// Exposure is the one value here that may be negative. A part of the shaft that a design does not
// have can be entered with a size of 0.
const RangeRow kDugSizes[] = {
    range_real("主柱直径", 0, kLength, &DS.column_dia),
    range_real("主柱高", 0, kLength, &DS.column_height),
    range_real("露头", -kLength, kLength, &DS.exposure),
    range_real("圆柱直径", 0, kLength, &DS.cylinder_dia),
    range_real("圆柱高", 0, kLength, &DS.cylinder_height),
    range_real("圆台高", 0, kLength, &DS.frustum_height),
    range_real("底板直径", 0, kLength, &DS.base_dia),
    range_real("底板高", 0, kLength, &DS.plate_height),
};

// Rock jobs are split the same way: g_rock_job holds the values special to rock, g_job the shared
// ones, and the tables below mix both.
const RockGround& RG = g_rock_job.ground;
const RockMaterials& RM = g_rock_job.materials;
const RockSizes& RS = g_rock_job.sizes;

// The rock checks use these strengths as factors and not as divisors, so a 0 causes no division by
// zero; a bond strength of 0 just gives no bond resistance.
const RangeRow kRockGround[] = {
    range_real("钢筋与砂浆粘结强度", 0, 1e5, &RG.bond_bar_grout),
    range_real("砂浆与岩石粘结强度", 0, 1e5, &RG.bond_grout_rock),
    range_real("岩石等代极限剪切强度", 0, 1e5, &RG.rock_shear),
};

// Takes the place of kMaterials for rock jobs and leaves out step and plate bars. Hole diameter
// and spacing may be 0; in the rock checks the type 72 branches alone use them, and there the hole
// must also lie between 2 and 3 bolt diameters.
const RangeRow kRockMaterials[] = {
    range_real("主柱钢筋直径", 6, kBar, &M.column_bar_dia, true),
    range_real("保护层厚度", 0, 1000, &M.cover),
    range_real("锚孔直径", 10, 1000, &RM.anchor_hole_dia, true),
    range_real("锚筋间距", 10, kLength, &RM.bolt_spacing, true),
    range_real("基础个数", 1, 10000, &M.foundation_count),
    range_real("防风化层厚度", 0, kLength, &RM.protect_layer),
    range_real("根开", 0, kLength, &M.opening_front),
    range_real("根开", 0, kLength, &M.opening_side),
};

// Exposure comes from the shared g_job.sizes, the rest from g_rock_job. A burial depth of 0 passes
// here, but check_all_rock demands a positive one before it divides by it.
const RangeRow kRockSizes[] = {
    range_real("顶部直径", 0, kLength, &RS.top_dia),
    range_real("底部直径", 0, kLength, &RS.base_dia),
    range_real("露头", -kLength, kLength, &S.exposure),
    range_real("埋深", 0, kLength, &RS.burial_depth),
};

// N is deduced from the array, so a row added to a table is checked without touching a count. The
// label is held in a local string to keep its text alive during the range_check call.
template <size_t N>
void check(const RangeRow (&rows)[N]) {
    std::string file = std::string("设计计算数据文件") + g_ctx.job_name;
    range_check(rows, N, file.c_str(), DESIGN_CAPTION);
}

}  // namespace

// Expects the code as job_read has it at that point: 10 and 30 already folded to 1 and 3, but 21,
// 31 and 32 still distinct. The conditions mirror the optional sections of job_read, because a
// section that was not read holds no values of this job.
void job_check_ranges_slab(long code) {
    check(kLoads);
    check(kSoil);
    check(kMaterials);
    check(kSlabSizes);
    if (code == 21 || code == 31) check(kSlope);
    if (code == 1 || code == 2 || code == 21 || code == 32) check(kBolt);
    if (code == 32) check(kBoltSlopes);
    if (code == 3 || code == 31) check(kAngle);
    check(kDraw);
}

// Codes 4 and 5 are checked as bolted, 6 as having an inserted angle; for other codes neither
// table is applied.
void job_check_ranges_dug(long code) {
    check(kLoads);
    check(kSoil);
    check(kDugGround);
    check(kMaterials);
    check(kDugSizes);
    if (code == 4 || code == 5) check(kBolt);
    if (code == 6) check(kAngle);
    check(kDraw);
}

// Takes no code: bolts are checked for rock jobs of all types, and there is no soil layer table.
void job_check_ranges_rock() {
    check(kLoads);
    check(kRockGround);
    check(kRockMaterials);
    check(kRockSizes);
    check(kBolt);
    check(kDraw);
}
