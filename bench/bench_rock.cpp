// Speed of the rock optimiser: the whole run of the sample job
// rock72_opt.dat (direct anchor), in this process and as a process.
#include "bench/bench_common.h"
#include "design/rock/opti.h"
#include "design/rock/rock.h"
#include "design/rock/run.h"
#include "design/rock/run_state.h"

namespace {

void reset_rock() {
    rock_reset();
    opti_reset_rock();
}

void run_rock72() { design_run_rock(72); }

void BM_Rock72Optimisation(benchmark::State& state) {
    bench::whole_design_run(state, run_rock72, reset_rock, "rock_anchor_design",
                            "rock72_opt.dat");
}
BENCHMARK(BM_Rock72Optimisation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

TFD_BENCH_MAIN()
