// Run driver of the slab inclined-column programs (plain 3, sunk 31,
// anchor-bolted 32): they differ only in their own type code.
#include "design/design.h"

void design_run_slab_inclined(long program_type) {
    g_ctx.program_type = program_type;
    job_read();
}
