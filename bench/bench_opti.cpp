// Speed of the slab optimiser: one check pass (the hot path of the grid
// search) and the whole optimisation run of the sample job
// sample/c/TFD/jobs/slab3_opt.dat (search, candidate file written and read
// back, confirmation pass).
//
// Runs in a temporary copy of the sample installation.  Reported counters:
// check passes per second, and for the whole run its check passes and
// feasible records.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "design/common/design.h"
#include "design/common/inclined.h"
#include "design/common/tables.h"
#include "design/slab/check_strength.h"
#include "design/slab/checks.h"
#include "design/slab/geometry.h"
#include "design/slab/job.h"
#include "design/slab/opti.h"
#include "design/slab/run_state.h"

namespace fs = std::filesystem;

namespace {

std::string g_root;
long g_passes = 0;

double counted_check_all() {
    ++g_passes;
    return check_all();
}

void make_root() {
    if (!g_root.empty()) return;
    fs::path root = fs::temp_directory_path() /
                    ("tfd_bench_opti_" +
                     std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(fs::path(TFD_SOURCE_DIR) / "sample", root, fs::copy_options::recursive);
    g_root = root.string();
    setenv("TFD_ROOT", g_root.c_str(), 1);
    setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
}

// The design run up to the optimiser: job, tables, inclined loads.
void load_sample_job() {
    make_root();
    slab_reset();
    std::strcpy(g_ctx.install_dir, "C:\\TFD\\");
    std::strcpy(g_ctx.job_name, "C:\\TFD\\jobs\\slab3_opt.dat");
    g_ctx.program_type = 3;
    job_read();
    table_load_all();
    table_load_plate();
    table_load_angle();
    design_transform_loads();
}

// One check pass on the job's own sizes (a candidate that passes every
// check, the longest path through the sequence).
void BM_CheckPass(benchmark::State& state) {
    load_sample_job();
    g_job.sizes.exposure = 0.2;
    if (check_all() != 0) {
        state.SkipWithError("the sample job's sizes do not pass");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(check_all());
    state.counters["check_passes_per_s"] =
        benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CheckPass);

// The whole optimisation of the sample job.
void BM_OptimisationRun(benchmark::State& state) {
    long passes = 0, runs = 0, records = 0;
    for (auto _ : state) {
        state.PauseTiming();
        load_sample_job();
        g_opti.check_sequence = counted_check_all;
        g_passes = 0;
        state.ResumeTiming();
        opti_run();
        passes += g_passes;
        records = g_opti.feasible_count;
        ++runs;
    }
    state.counters["check_passes_per_run"] = (double)passes / (double)(runs ? runs : 1);
    state.counters["records_per_run"] = (double)records;
    state.counters["check_passes_per_s"] =
        benchmark::Counter((double)passes, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OptimisationRun)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!g_root.empty()) fs::remove_all(g_root);
    return 0;
}
