// Plausible ranges of the job files, one table per layout section.
//
// Units as the file gives them: loads kN, lengths of the foundation mm, soil
// layers and tower heights m, strengths kPa, unit weights kN/m^3, angles
// degrees.  The bounds are generous physical limits of a transmission-tower
// foundation, far beyond any that can be built: they keep damaged values out
// of the loops, counts and divisions of the checks, nothing else.  Where a
// value of 0 means "chosen by the program" or "none", 0 stands as well.
#include "design/common/job_ranges.h"

#include <string>

#include "design/common/design.h"

namespace {

const JobLoads& L = g_job.loads;
const JobGround& G = g_job.ground;
const JobMaterials& M = g_job.materials;
const JobBolt& B = g_job.bolt;
const JobAngle& A = g_job.angle;
const JobDrawTable& D = g_job.draw;

const RangeRow kLoads[] = {
    range_real("下压力N", -JOB_RANGE_LOAD, JOB_RANGE_LOAD, &L.na),
    range_real("下压水平力Nx", -JOB_RANGE_LOAD, JOB_RANGE_LOAD, &L.nx),
    range_real("下压水平力Ny", -JOB_RANGE_LOAD, JOB_RANGE_LOAD, &L.ny),
    range_real("上拔力T", -JOB_RANGE_LOAD, JOB_RANGE_LOAD, &L.te),
    range_real("上拔水平力Tx", -JOB_RANGE_LOAD, JOB_RANGE_LOAD, &L.tx),
    range_real("上拔水平力Ty", -JOB_RANGE_LOAD, JOB_RANGE_LOAD, &L.ty),
};

const RangeRow kSoil[] = {
    range_real("地基承载力特征值fak", 0, 1e5, &G.fak),
    range_real("土层数", 0, (double)DESIGN_MAX_ITEMS, &G.layer_count),
    range_array("土层厚度", 0, 1000, &G.layer_thickness[1], &G.layer_count, DESIGN_MAX_ITEMS),
    range_array("土层重度", 0, 100, &G.layer_unit_weight[1], &G.layer_count, DESIGN_MAX_ITEMS),
    range_real("浮重度", 0, 100, &G.buoyant_weight),
    range_real("地下水位", -1000, 1000, &G.water_high),
    range_real("地下水位", -1000, 1000, &G.water_low),
    range_real("软弱下卧层深度", 0, 1000, &G.weak_depth),
    range_real("软弱下卧层承载力", 0, 1e5, &G.weak_fa),
    range_real("压力扩散角", 0, 90, &G.spread_angle),
};

const RangeRow kMaterials[] = {
    range_real("主柱钢筋直径", 6, JOB_RANGE_BAR, &M.column_bar_dia, true),
    range_real("台阶钢筋直径", 6, JOB_RANGE_BAR, &M.step_bar_dia, true),
    range_real("底板钢筋直径", 6, JOB_RANGE_BAR, &M.plate_bar_dia, true),
    range_real("基础个数", 1, 10000, &M.foundation_count),
    range_real("保护层厚度", 0, 1000, &M.cover),
    range_real("根开", 0, JOB_RANGE_LENGTH, &M.opening_front),
    range_real("根开", 0, JOB_RANGE_LENGTH, &M.opening_side),
};

const RangeRow kBolt[] = {
    range_real("地脚螺栓个数", 1, 100, &B.bolt_count, true),
    range_real("地脚螺栓直径", 10, 200, &B.bolt_dia, true),
};

const RangeRow kBoltSlopes[] = {
    range_real("主材正面坡度", -10, 10, &A.front_slope),
    range_real("主材侧面坡度", -10, 10, &A.side_slope),
};

const RangeRow kAngle[] = {
    range_real("插入角钢锚固钢筋直径", 6, JOB_RANGE_BAR, &A.anchor_dia, true),
    range_real("插入角钢肢宽", 20, 1000, &A.leg_width),
    range_real("插入角钢肢厚", 1, 100, &A.thickness),
    range_real("插入角钢准距", 0, 1000, &A.gauge),
    range_real("插入角钢截面积", 10, 1e6, &A.area),
    range_real("连接螺栓直径", 6, JOB_RANGE_BAR, &A.link_bolt_dia, true),
    range_real("每排连接螺栓数", 0, 100, &A.link_bolts_per_row),
    range_real("连接螺栓排数", 0, 100, &A.link_bolt_rows),
    range_real("插入角钢伸出长度", 0, JOB_RANGE_LENGTH, &A.extension),
    range_real("主材正面坡度", -10, 10, &A.front_slope),
    range_real("主材侧面坡度", -10, 10, &A.side_slope),
    range_real("坡度计算高度", 1, 1e6, &A.slope_h, true),
    range_real("主材宽度", -1e6, 1e6, &A.x1),
    range_real("主材宽度", -1e6, 1e6, &A.x2),
    range_real("主材宽度", -1e6, 1e6, &A.y1),
    range_real("主材宽度", -1e6, 1e6, &A.y2),
    range_real("插入角钢尺寸", -JOB_RANGE_LENGTH, JOB_RANGE_LENGTH, &A.leg_extra[1]),
    range_real("插入角钢尺寸", -JOB_RANGE_LENGTH, JOB_RANGE_LENGTH, &A.leg_extra[2]),
    range_real("插入角钢尺寸", -JOB_RANGE_LENGTH, JOB_RANGE_LENGTH, &A.leg_extra[3]),
};

// The first value of the tower-height section is the angle of the line
// direction on the plan layout, passed through to the drawing data file.
const RangeRow kDraw[] = {
    range_real("线路方向角", -360, 360, &D.draw_param),
    range_real("塔高表行数", 0, (double)DESIGN_MAX_ITEMS, &D.row_count),
    range_array("塔高", 0, 1000, &D.tower_height[1], &D.row_count, DESIGN_MAX_ITEMS),
    range_array("根开", 0, JOB_RANGE_LENGTH, &D.opening_a[1], &D.row_count, DESIGN_MAX_ITEMS),
    range_array("根开", 0, JOB_RANGE_LENGTH, &D.opening_b[1], &D.row_count, DESIGN_MAX_ITEMS),
};

}  // namespace

void job_check_rows(const RangeRow* rows, size_t n) {
    std::string file = std::string("设计计算数据文件") + g_ctx.job_name;
    range_check(rows, n, file.c_str(), DESIGN_CAPTION);
}

void job_check_ranges_loads() { job_check_rows(kLoads); }
void job_check_ranges_soil() { job_check_rows(kSoil); }
void job_check_ranges_materials() { job_check_rows(kMaterials); }
void job_check_ranges_bolts() { job_check_rows(kBolt); }
void job_check_ranges_bolt_slopes() { job_check_rows(kBoltSlopes); }
void job_check_ranges_angle() { job_check_rows(kAngle); }
void job_check_ranges_draw_table() { job_check_rows(kDraw); }
