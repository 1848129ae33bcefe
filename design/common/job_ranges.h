// Plausible ranges of the job files, one table per layout section: the
// sections the layouts share are here, each layout's own in its family's
// job_ranges.cpp.
//
// Values as the file gives them, before any change of unit: the first value
// outside its range is refused with
// "设计计算数据文件<job>中<what> = <value>超出合理范围<lo>～<hi>!", exit code 1.
#pragma once
#include <cstddef>

#include "platform/ranges.h"

// Bounds shared by the tables (units as the file gives them).
constexpr double JOB_RANGE_LOAD = 1e5;    // kN, any force of one foundation
constexpr double JOB_RANGE_LENGTH = 1e5;  // mm, any length of the foundation or the tower base
constexpr double JOB_RANGE_BAR = 100;     // mm, a bar or bolt diameter

// Checks rows[0..n-1] against the job file.
void job_check_rows(const RangeRow* rows, size_t n);
template <size_t N>
void job_check_rows(const RangeRow (&rows)[N]) {
    job_check_rows(rows, N);
}

// The shared sections: loads; soil (slab and excavated layouts); materials
// (slab and excavated); anchor bolts; the slopes that follow the bolts of
// the anchor-bolted inclined column; the inserted angle; the tower-height
// table.
void job_check_ranges_loads();
void job_check_ranges_soil();
void job_check_ranges_materials();
void job_check_ranges_bolts();
void job_check_ranges_bolt_slopes();
void job_check_ranges_angle();
void job_check_ranges_draw_table();
