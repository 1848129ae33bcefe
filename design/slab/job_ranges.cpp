// Plausible ranges of the slab job layout (the shared sections:
// design/common/job_ranges.h).
#include "design/common/design.h"
#include "design/common/job_ranges.h"
#include "design/slab/job.h"

namespace {

// The rows below keep addresses inside g_job, so one constant table checks whatever job is loaded
// at the time of the call.
const JobSizes& S = g_job.sizes;
const JobSlope& P = g_job.slope;

// The step count stands before the two arrays that use it as their length. Array rows start at
// element 1, as element 0 is unused. Exposure may be negative.
const RangeRow kSlabSizes[] = {
    range_real("主柱宽", 0, JOB_RANGE_LENGTH, &S.column_width),
    range_real("主柱高", 0, JOB_RANGE_LENGTH, &S.column_height),
    range_real("露头", -JOB_RANGE_LENGTH, JOB_RANGE_LENGTH, &S.exposure),
    range_real("台阶数", 0, (double)DESIGN_MAX_ITEMS, &S.step_count),
    range_array("台阶宽", 0, JOB_RANGE_LENGTH, &S.step_width[1], &S.step_count, DESIGN_MAX_ITEMS),
    range_array("台阶高", 0, JOB_RANGE_LENGTH, &S.step_height[1], &S.step_count, DESIGN_MAX_ITEMS),
};

const RangeRow kSlope[] = {
    range_real("塔腿位置", -360, 360, &P.leg_position),
    range_real("坡线角度", -360, 360, &P.slope_line_angle),
    range_real("主柱方向", -360, 360, &P.column_direction),
    range_real("坡度角", -90, 90, &P.slope_angle),
    range_real("边距", -JOB_RANGE_LENGTH, JOB_RANGE_LENGTH, &P.edge_distance),
};

}  // namespace

// The conditions mirror the optional blocks of job_read and must change with them. The code has to
// arrive before 31 and 32 are folded to 3: 31 checks slope and angle, 32 bolts and bolt slopes.
void job_check_ranges_slab(long code) {
    job_check_ranges_loads();
    job_check_ranges_soil();
    job_check_ranges_materials();
    job_check_rows(kSlabSizes);
    if (code == 21 || code == 31) job_check_rows(kSlope);
    if (code == 1 || code == 2 || code == 21 || code == 32) job_check_ranges_bolts();
    if (code == 32) job_check_ranges_bolt_slopes();
    if (code == 3 || code == 31) job_check_ranges_angle();
    job_check_ranges_draw_table();
}
