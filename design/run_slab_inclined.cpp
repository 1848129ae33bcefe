// Run driver of the slab inclined-column programs (plain 3, sunk 31,
// anchor-bolted 32): they differ only in their own type code.
#include "design/cad.h"
#include "design/design.h"
#include "design/inclined.h"
#include "design/report.h"

void design_run_slab_inclined(long program_type) {
    g_ctx.program_type = program_type;
    job_read();
    design_transform_loads();
    report_open();
    report_write_input();
    report_write_sizes();
    g_ctx.report_on = 1;
    report_close();
    cad_write();
}
