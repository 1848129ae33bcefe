// Half-excavated inclined column: run driver.
#include "design/dug_inclined.h"

#include <string>

#include "design/checks.h"
#include "design/design.h"
#include "design/dug.h"
#include "design/dug_opti.h"
#include "design/inclined.h"
#include "design/report.h"
#include "design/tables.h"
#include "design/variants.h"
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
    g_ctx.program_type = 6;
    job_read_dug();
    // A mode other than 0 or 1 would let a failing check pass as if it
    // were an optimisation candidate.
    const bool optimise = g_job.header.calc_mode == 0;
    if (!optimise && g_job.header.calc_mode != 1) {
        g_msg = fmt_string("设计计算数据文件%s中计算类型%ld有误(应为0或1)!", g_ctx.job_name,
                           g_job.header.calc_mode);
        plat_fatal(g_msg.c_str(), DESIGN_CAPTION);
    }
    table_load_all_dug();
    table_load_angle();
    require_angle_strengths();
    design_transform_loads();
    // The search's files are read before the report is opened, so that a
    // missing one ends the run before any output is touched.
    if (optimise) {
        opti_read_ranges_dug();
        opti_read_prices_dug();
    }
    design_derive_geometry_dug();
    report_open();
    report_write_input_dug();
    report_write_sizes_dug();
    // The size section shows the job's own sizes; the checks, the drawing
    // data and the result file describe the cheapest candidate.
    if (optimise) opti_run_dug();
    g_ctx.report_on = 1;
    check_require_final_pass(check_all_dug());
    report_write_concrete();
    report_write_angle_steel();  // the inserted angle in place of anchor bolts
    report_close();
    cad_write_dug();
    if (optimise) opti_write_result_dug();
}
