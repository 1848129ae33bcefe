// Speed of the slab optimiser as a whole run: the sample job
// slab3_opt.dat (inclined column), in this process and as a process.  The
// check pass itself is measured in bench_opti.
#include "bench/bench_common.h"
#include "design/slab/run.h"

namespace {

void run_slab3() { design_run_slab_inclined(3); }

void BM_Slab3Optimisation(benchmark::State& state) {
    bench::whole_design_run(state, run_slab3, nullptr, "slab_inclined_design", "slab3_opt.dat");
}
BENCHMARK(BM_Slab3Optimisation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

TFD_BENCH_MAIN()
