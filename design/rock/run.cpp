// Rock foundations: the run driver of the three rock programs.
#include "design/rock/run.h"

#include "design/common/check_policy.h"
#include "design/common/design.h"
#include "design/common/report_kit.h"
#include "design/rock/opti.h"
#include "design/rock/rock.h"

// ---- Run ------------------------------------------------------------------

void design_run_rock(long program_type) {
    g_ctx.program_type = program_type;
    job_read_rock();
    table_load_all_rock();
    // The search's files are read before the report is opened, so that a
    // missing one ends the run before any output is touched.
    if (g_job.header.calc_mode == 0) {
        OptiRange ranges[3];
        opti_read_ranges(OPTI_ROCK_RANGE_FILE, OPTI_RANGE_CAPTION, ranges, 3);
        opti_read_prices_rock();
    }
    report_open();
    report_write_input_rock();
    report_write_sizes_rock();
    // An optimisation job: the search leaves the cheapest candidate, already
    // confirmed by one more check pass, in the job's sizes.
    if (g_job.header.calc_mode == 0) opti_run_rock();
    g_ctx.report_on = 1;
    // Every failure of a check run ends at its check; a final pass that
    // still returned a failure is never reported as a success.
    check_require_final_pass(check_all_rock());
    report_write_concrete_rock();
    report_close();
    cad_write_rock();
    if (g_job.header.calc_mode == 0) opti_write_result_rock();
}
