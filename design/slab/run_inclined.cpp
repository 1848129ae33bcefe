// Run driver of the slab inclined-column programs (plain 3, sunk 31,
// anchor-bolted 32): they differ only in their own type code.
#include "design/common/inclined.h"
#include "design/common/tables.h"
#include "design/slab/cad.h"
#include "design/slab/checks.h"
#include "design/slab/geometry.h"
#include "design/slab/job.h"
#include "design/slab/opti.h"
#include "design/slab/report.h"

void design_run_slab_inclined(long program_type) {
    g_ctx.program_type = program_type;
    job_read();
    table_load_all();
    table_load_plate();
    table_load_angle();
    design_transform_loads();
    if (g_job.header.calc_mode == 0) opti_run();
    design_derive_geometry();
    report_open();
    report_write_input();
    report_write_sizes();
    g_ctx.report_on = 1;
    check_all();
    report_close();
    cad_write();
    if (g_job.header.calc_mode == 0) opti_write_result();
}
