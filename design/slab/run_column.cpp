// Run driver of the slab straight-column programs (plain 2 and sunk into a
// slope 21): the template's run with their own check sequence, no
// inclined-column steps and the template optimiser.
#include "design/common/tables.h"
#include "design/slab/cad.h"
#include "design/slab/checks.h"
#include "design/slab/geometry.h"
#include "design/slab/job.h"
#include "design/slab/opti.h"
#include "design/slab/report.h"
#include "design/slab/variants.h"

void design_run_slab_column(long program_type) {
    g_ctx.program_type = program_type;
    job_read();
    table_load_all();
    table_load_plate();
    const bool optimise = g_job.header.calc_mode == 0;
    if (optimise) {
        g_opti.check_sequence = check_all_slab_column;
        opti_run();
    }
    design_derive_geometry();
    report_open();
    report_write_input();
    report_write_sizes();
    g_ctx.report_on = 1;
    check_require_final_pass(check_all_slab_column());
    report_close();
    cad_write();
    if (optimise) opti_write_result();
}
