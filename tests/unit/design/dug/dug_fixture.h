// Shared set-up of the excavated tests: a fresh sample installation and the
// excavated job every fixture starts from, with what its type changes.
//
// Common to every case: soil class 2, bearing correction code 2, fak
// 200 kPa, one soil layer of 18 kN/m^3; gamma_f code 1, C25, column bars
// 335 of 20 mm, cover 50 mm, one foundation, root openings 8.0 m.
#pragma once
#include <cstdlib>
#include <cstring>
#include <string>

#include "design/common/design.h"
#include "design/dug/dug.h"
#include "design/dug/run_state.h"
#include "tests/support/harness.h"

namespace dug_test {

// Makes the installation (returned), resets the excavated run and writes
// the job of program type type: its loads, the thickness of its soil layer,
// its excavated ground and sizes.
inline std::string make_job(long type, const JobLoads& loads, double layer_thickness,
                            const DugGround& ground, const DugSizes& sizes) {
    std::string root = h_make_root(true);
    setenv("TFD_ROOT", root.c_str(), 1);
    dug_reset();
    std::strcpy(g_ctx.install_dir, "C:\\TFD\\");
    std::strcpy(g_ctx.job_name, "C:\\TFD\\jobs\\t.dat");
    g_ctx.program_type = type;
    DesignJob& j = g_job;
    j.header = JobHeader{type, 0, 1};
    j.loads = loads;
    j.ground.soil_class = 2;
    j.ground.bearing_fix_code = 2;
    j.ground.fak = 200;
    j.ground.layer_count = 1;
    j.ground.layer_thickness[1] = layer_thickness;
    j.ground.layer_unit_weight[1] = 18.0;
    g_dug.ground = ground;
    j.materials.gamma_f_code = 1;
    j.materials.concrete_grade = 25;
    j.materials.column_steel_kind = 335;
    j.materials.column_bar_dia = 20;
    j.materials.foundation_count = 1;
    j.materials.cover = 50;
    j.materials.opening_front = j.materials.opening_side = 8.0;
    g_dug.sizes = sizes;
    return root;
}

}  // namespace dug_test
