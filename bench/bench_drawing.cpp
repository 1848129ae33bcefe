// Speed of one drawing: the slab inclined-column sheet of the sample job
// slab3 (drawing data file written by its design run first), as a process:
// settings, drawing data file, views, bill of materials, DXF and hand-off
// files.
#include <cstdio>

#include "bench/bench_common.h"

namespace {

void BM_Slab3Drawing(benchmark::State& state) {
    bench::make_root();
    if (bench::run_process("slab_inclined_design", {"C:\\TFD\\jobs\\slab3.dat"}) != 0) {
        state.SkipWithError("the design run did not end normally");
        return;
    }
    std::string name = bench::root() + "/c/TFD/program/T_Name.txt";
    if (FILE* f = fopen(name.c_str(), "w")) {
        fputs("C:\\TFD\\jobs\\slab3.cad\n", f);
        fclose(f);
    }
    for (auto _ : state) {
        if (bench::run_process("slab_inclined_drawing", {}) != 0) {
            state.SkipWithError("the drawing run did not end normally");
            return;
        }
    }
    state.SetLabel("process");
}
BENCHMARK(BM_Slab3Drawing)->Unit(benchmark::kMillisecond);

}  // namespace

TFD_BENCH_MAIN()
