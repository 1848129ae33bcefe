// Run driver of the fully excavated foundation (type 4).
#include <string>

#include "design/dug/dug.h"
#include "design/dug/full.h"
#include "design/dug/run.h"
#include "platform/fmt.h"
#include "platform/plat.h"

namespace {

std::string g_msg;

// A value that a formula divides by: the job must give it positive.
void require_job_value(double v, const char* what) {
    if (v > 0.0) return;
    g_msg = fmt_string("设计计算数据文件%s中%s = %g，不能为0或负数!", g_ctx.job_name, what, v);
    plat_fatal(g_msg.c_str(), DESIGN_CAPTION);
}

}  // namespace

void design_run_full_dug() {
    const bool optimise = design_start_dug(4);
    // The column formulas divide by these (the search chooses the diameter).
    if (!optimise) require_job_value(g_dug.sizes.column_dia, "主柱直径");
    require_job_value(g_dug.ground.soil_m, "地基系数m");
    require_job_value(g_job.loads.te, "上拔力Te");
    table_load_all_dug();
    design_derive_geometry_dug();
    if (optimise) opti_run_full_dug();
    // Silent pass: every derived value of the final sizes in place.
    g_ctx.report_on = 0;
    check_all_full_dug();
    report_write_head_dug();
    design_finish_dug(check_all_full_dug, optimise);
}
