// Job file reader of the slab layout (types 1, 10, 2, 21, 3, 30, 31, 32).
#pragma once

// Reads the job file named by g_ctx.job_name into g_job.
void job_read();
// Plausible ranges of the slab layout (values as the file gives them, before
// any change of unit); code: the type code as read (10 taken as 1, 30 as 3).
// The first value outside is refused (design/common/job_ranges.h).
void job_check_ranges_slab(long code);
