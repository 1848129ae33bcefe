// Job file reader of the slab layout (types 1, 10, 2, 21, 3, 30, 31, 32).
#pragma once

// Reads the job file named by g_ctx.job_name into g_job.
void job_read();
