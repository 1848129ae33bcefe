// Excavated foundations: the start and the end every excavated run shares,
// and the run driver of the half-excavated straight column (type 5).
#include "design/dug/run.h"

#include <string>

#include "design/common/check_policy.h"
#include "design/common/inclined.h"
#include "design/common/report_kit.h"
#include "design/dug/dug.h"
#include "design/dug/opti.h"
#include "platform/fmt.h"
#include "platform/plat.h"

namespace {
std::string g_msg;
}  // namespace

void report_write_head_dug() {
    report_open();
    report_write_input_dug();
    report_write_sizes_dug();
}

bool design_start_dug(long program_type) {
    g_ctx.program_type = program_type;
    job_read_dug();
    // A mode other than 0 or 1 would let a failing check pass as if it
    // were an optimisation candidate.
    const bool optimise = g_job.header.calc_mode == 0;
    if (!optimise && g_job.header.calc_mode != 1) {
        g_msg = fmt_string("设计计算数据文件%s中计算类型%ld有误(应为0或1)!", g_ctx.job_name,
                           g_job.header.calc_mode);
        plat_fatal(g_msg.c_str(), DESIGN_CAPTION);
    }
    return optimise;
}

void design_finish_dug(double (*check_sequence)(), bool optimise) {
    g_ctx.report_on = 1;
    check_require_final_pass(check_sequence());
    report_write_concrete();
    // The inclined column closes with its inserted angle in place of the
    // anchor bolts.
    if (g_job.header.type_code == 6) report_write_angle_steel();
    else report_write_tail();
    report_close();
    cad_write_dug();
    if (optimise) opti_write_result_dug();
}

// The course of a half-excavated run (straight or inclined column) once its
// tables are loaded: search, report head, checks, drawing data and result.
void design_run_loaded_dug(bool optimise) {
    // The search's files are read before the report is opened, so that a
    // missing one ends the run before any output is touched.
    if (optimise) {
        opti_read_ranges_dug();
        opti_read_prices_dug();
    }
    design_derive_geometry_dug();
    report_write_head_dug();
    // The size section shows the job's own sizes; the checks, the drawing
    // data and the result file describe the cheapest candidate.
    if (optimise) opti_run_dug();
    design_finish_dug(check_all_dug, optimise);
}

void design_run_dug() {
    const bool optimise = design_start_dug(5);
    table_load_all_dug();
    design_run_loaded_dug(optimise);
}
