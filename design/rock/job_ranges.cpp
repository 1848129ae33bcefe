// Plausible ranges of the rock job layout (the shared sections:
// design/common/job_ranges.h).
#include "design/common/design.h"
#include "design/common/job_ranges.h"
#include "design/rock/rock.h"

namespace {

// Tables of limits for the rock layout, each row tied to a job field by address, so the tables can
// exist before the job is read. The limits are in the file's own units, so the check has to run
// before lengths become metres: a burial depth of 2500 would otherwise be compared as 2.5.
const JobMaterials& M = g_job.materials;
const JobSizes& S = g_job.sizes;
const RockGround& RG = g_rock_job.ground;
const RockMaterials& RM = g_rock_job.materials;
const RockSizes& RS = g_rock_job.sizes;

const RangeRow kRockGround[] = {
    range_real("钢筋与砂浆粘结强度", 0, 1e5, &RG.bond_bar_grout),
    range_real("砂浆与岩石粘结强度", 0, 1e5, &RG.bond_grout_rock),
    range_real("岩石等代极限剪切强度", 0, 1e5, &RG.rock_shear),
};

// One table serves all three types, including fields that only type 71 or 72 reads.
const RangeRow kRockMaterials[] = {
    range_real("主柱钢筋直径", 6, JOB_RANGE_BAR, &M.column_bar_dia, true),
    range_real("保护层厚度", 0, 1000, &M.cover),
    range_real("锚孔直径", 10, 1000, &RM.anchor_hole_dia, true),
    range_real("锚筋间距", 10, JOB_RANGE_LENGTH, &RM.bolt_spacing, true),
    range_real("基础个数", 1, 10000, &M.foundation_count),
    range_real("防风化层厚度", 0, JOB_RANGE_LENGTH, &RM.protect_layer),
    range_real("根开", 0, JOB_RANGE_LENGTH, &M.opening_front),
    range_real("根开", 0, JOB_RANGE_LENGTH, &M.opening_side),
};

// Exposure is the one size that may be negative.
const RangeRow kRockSizes[] = {
    range_real("顶部直径", 0, JOB_RANGE_LENGTH, &RS.top_dia),
    range_real("底部直径", 0, JOB_RANGE_LENGTH, &RS.base_dia),
    range_real("露头", -JOB_RANGE_LENGTH, JOB_RANGE_LENGTH, &S.exposure),
    range_real("埋深", 0, JOB_RANGE_LENGTH, &RS.burial_depth),
};

}  // namespace

// Follows the order in which job_read_rock() reads the sections, with the drawing table last.
void job_check_ranges_rock() {
    job_check_ranges_loads();
    job_check_rows(kRockGround);
    job_check_rows(kRockMaterials);
    job_check_rows(kRockSizes);
    job_check_ranges_bolts();
    job_check_ranges_draw_table();
}
