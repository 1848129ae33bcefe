// Half-excavated inclined column: run driver.
#include <string>

#include "design/common/check_policy.h"
#include "design/common/inclined.h"
#include "design/common/tables.h"
#include "design/dug/dug.h"
#include "design/dug/run.h"
#include "platform/fmt.h"
#include "platform/plat.h"

namespace {

std::string g_msg;

// The inserted-angle check divides by and compares with the strengths of
// the angle's grade (T_xcJG.txt) and the anchors' grade (T_xcMS.txt): a
// grade that its table does not hold would fail the angle for a reason
// that is not its own.
void require_angle_strengths() {
    const TableAngleSteel& a = g_tables.angle_steel;
    if (!(a.sigma_allowed > 0.0) || !(a.tau_allowed > 0.0)) {
        g_msg = fmt_string("数据文件(T_xcJG.txt)中没有插入角钢钢种%ld的强度设计值!",
                           g_job.angle.angle_grade);
        plat_fatal(g_msg.c_str(), CHECK_RIGID_CAPTION);
    }
    if (!(g_tables.anchor_steel.shear > 0.0)) {
        g_msg = fmt_string("数据文件(T_xcMS.txt)中没有锚栓等级%ld的强度设计值!",
                           g_job.angle.anchor_grade);
        plat_fatal(g_msg.c_str(), CHECK_RIGID_CAPTION);
    }
}

}  // namespace

void design_run_dug6() {
    const bool optimise = design_start_dug(6);
    table_load_all_dug();
    table_load_angle();
    require_angle_strengths();
    design_transform_loads();
    design_run_loaded_dug(optimise);
}
