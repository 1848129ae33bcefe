// Plausible ranges of the excavated job layout (the shared sections:
// design/common/job_ranges.h).
#include "design/common/design.h"
#include "design/common/job_ranges.h"
#include "design/dug/dug.h"

namespace {

// The rows below bind limits to the fields of g_dug by address, so a check tests whatever the
// fields hold when it is called, which must be the values before conversion to metres.
const DugGround& DG = g_dug.ground;
const DugSizes& DS = g_dug.sizes;

const RangeRow kDugGround[] = {
    range_real("粘聚力c", 0, 1e4, &DG.cohesion),
    range_real("内摩擦角", 0, 90, &DG.friction_angle),
    range_real("地基土水平抗力系数m", 0, 1e7, &DG.soil_m),
    range_real("计算侧向抗力起始深度", 0, JOB_RANGE_LENGTH, &DG.cone_depth),
    range_real("饱和度", 0, 1, &DG.saturation),
};

// Only the exposure may be negative; the other sizes start at 0.
const RangeRow kDugSizes[] = {
    range_real("主柱直径", 0, JOB_RANGE_LENGTH, &DS.column_dia),
    range_real("主柱高", 0, JOB_RANGE_LENGTH, &DS.column_height),
    range_real("露头", -JOB_RANGE_LENGTH, JOB_RANGE_LENGTH, &DS.exposure),
    range_real("圆柱直径", 0, JOB_RANGE_LENGTH, &DS.cylinder_dia),
    range_real("圆柱高", 0, JOB_RANGE_LENGTH, &DS.cylinder_height),
    range_real("圆台高", 0, JOB_RANGE_LENGTH, &DS.frustum_height),
    range_real("底板直径", 0, JOB_RANGE_LENGTH, &DS.base_dia),
    range_real("底板高", 0, JOB_RANGE_LENGTH, &DS.plate_height),
};

}  // namespace

// Expects the folded code: a raw 60 would match neither branch and skip both the bolt and the
// inserted-angle ranges. Sections are tested in the order the reader takes them.
void job_check_ranges_dug(long code) {
    job_check_ranges_loads();
    job_check_ranges_soil();
    job_check_rows(kDugGround);
    job_check_ranges_materials();
    job_check_rows(kDugSizes);
    if (code == 4 || code == 5) job_check_ranges_bolts();
    if (code == 6) job_check_ranges_angle();
    job_check_ranges_draw_table();
}
