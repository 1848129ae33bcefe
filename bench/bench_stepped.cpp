// Speed of the stepped optimiser: the whole run of the sample job
// step1opt.dat, in this process and as a process.
#include "bench/bench_common.h"
#include "design/slab/opti_stepped.h"
#include "design/slab/run.h"
#include "design/slab/variants.h"

namespace {

void BM_SteppedOptimisation(benchmark::State& state) {
    bench::whole_design_run(state, design_run_stepped, nullptr, "stepped_column_design",
                            "step1opt.dat");
}
BENCHMARK(BM_SteppedOptimisation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

TFD_BENCH_MAIN()
