// Speed of the excavated optimisers: the whole runs of the sample jobs
// dug5_opt.dat (half-excavated straight column) and dug6_opt.dat
// (half-excavated inclined column), in this process and as processes.
#include "bench/bench_common.h"
#include "design/dug/dug.h"
#include "design/dug/inclined.h"
#include "design/dug/opti.h"
#include "design/dug/run.h"

namespace {

void reset_dug() {
    opti_reset_dug();
    g_dug = DugJob{};
    g_dug_tables = DugTables{};
}

void BM_Dug5Optimisation(benchmark::State& state) {
    bench::whole_design_run(state, design_run_dug, reset_dug, "half_dug_column_design",
                            "dug5_opt.dat");
}
BENCHMARK(BM_Dug5Optimisation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Dug6Optimisation(benchmark::State& state) {
    bench::whole_design_run(state, design_run_dug6, reset_dug, "half_dug_inclined_design",
                            "dug6_opt.dat");
}
BENCHMARK(BM_Dug6Optimisation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

TFD_BENCH_MAIN()
