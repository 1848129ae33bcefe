// Run driver of the stepped straight-column program (type 1; jobs coded 1
// and 10): plain-concrete steps, so no plate tables, its own check sequence
// and its own optimiser, which lays the steps out from the base width.
#include "design/common/tables.h"
#include "design/slab/cad.h"
#include "design/slab/checks.h"
#include "design/slab/geometry.h"
#include "design/slab/job.h"
#include "design/slab/opti.h"
#include "design/slab/opti_stepped.h"
#include "design/slab/report.h"
#include "design/slab/variants.h"

void design_run_stepped() {
    g_ctx.program_type = 1;
    job_read();
    table_load_all();
    const bool optimise = g_job.header.calc_mode == 0;
    if (optimise) {
        g_opti.check_sequence = check_all_stepped;
        opti_run_stepped();
    }
    design_derive_geometry();
    report_open();
    report_write_input();
    report_write_sizes();
    g_ctx.report_on = 1;
    check_require_final_pass(check_all_stepped());
    report_close();
    cad_write();
    if (optimise) opti_write_result();
}
