// Shared by the benchmarks: a temporary copy of the sample installation,
// whole design runs in this process, and whole program runs as processes.
#pragma once

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "design/common/design.h"
#include "design/common/design_main.h"
#include "design/common/run_state.h"
#include "design/common/tables.h"
#include "design/slab/opti.h"

extern char** environ;

namespace bench {

namespace fs = std::filesystem;

inline std::string& root() {
    static std::string r;
    return r;
}

// The sample installation copied to a fresh folder, TFD_ROOT pointing at
// it and the clock fixed, as the program tests run.
inline void make_root() {
    if (!root().empty()) return;
    fs::path r = fs::temp_directory_path() /
                 ("tfd_bench_" + std::to_string(getpid()) + "_" +
                  std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(r);
    fs::copy(fs::path(TFD_SOURCE_DIR) / "sample", r, fs::copy_options::recursive);
    root() = r.string();
    setenv("TFD_ROOT", root().c_str(), 1);
    setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
}

inline void remove_root() {
    if (!root().empty()) fs::remove_all(root());
    root().clear();
}

// Standard error goes to /dev/null while it lives (the closing message box
// of every run).
struct QuietStderr {
    int saved;
    QuietStderr() {
        fflush(stderr);
        saved = dup(2);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        close(null);
    }
    ~QuietStderr() {
        fflush(stderr);
        dup2(saved, 2);
        close(saved);
    }
};

// One whole design run of a sample job in this process, as its program
// runs it: path file, job name from the command line, tables, checks or
// optimisation, report and drawing data file.  The state a previous run
// left is cleared first (reset clears the family's own).
inline int design_run_in_process(void (*run)(), void (*reset)(), const char* job) {
    design_reset();
    table_reset();
    opti_reset();
    if (reset) reset();
    std::string arg = std::string("C:\\TFD\\jobs\\") + job;
    char prog[] = "design";
    char* argv[] = {prog, &arg[0], nullptr};
    return design_main(2, argv, run);
}

// One whole program run as its own process (standard streams on
// /dev/null); returns its exit code.
inline int run_process(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string path = std::string(TFD_BIN_DIR) + "/" + program;
    argv.push_back(&path[0]);
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    int rc = posix_spawn(&pid, path.c_str(), &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string read_file(const std::string& path) {
    std::string s;
    if (FILE* f = fopen(path.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
        fclose(f);
    }
    return s;
}

// The files a design run of job leaves: report and drawing data file.
inline std::string run_outputs(const char* job) {
    std::string base = root() + "/c/TFD/jobs/" + std::string(job, std::strlen(job) - 4);
    return read_file(base + ".res") + "\n--\n" + read_file(base + ".cad");
}

// The job's whole run, in this process (range 0) or as a process (range
// 1).  Before timing, the in-process run is checked to write what the
// program writes.
inline void whole_design_run(benchmark::State& state, void (*run)(), void (*reset)(),
                             const char* program, const char* job) {
    make_root();
    const bool as_process = state.range(0) != 0;
    std::string arg = std::string("C:\\TFD\\jobs\\") + job;
    if (!as_process) {
        if (run_process(program, {arg}) != 0) {
            state.SkipWithError("the program did not end normally");
            return;
        }
        const std::string expected = run_outputs(job);
        int rc;
        {
            QuietStderr quiet;
            rc = design_run_in_process(run, reset, job);
        }
        if (rc != 0 || run_outputs(job) != expected) {
            state.SkipWithError("the run in this process differs from the program's");
            return;
        }
    }
    for (auto _ : state) {
        int rc;
        if (as_process) {
            rc = run_process(program, {arg});
        } else {
            QuietStderr quiet;
            rc = design_run_in_process(run, reset, job);
        }
        if (rc != 0) {
            state.SkipWithError("the run did not end normally");
            return;
        }
    }
    state.SetLabel(as_process ? "process" : "in process");
}

}  // namespace bench

#define TFD_BENCH_MAIN()                                              \
    int main(int argc, char** argv) {                                 \
        benchmark::Initialize(&argc, argv);                           \
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1; \
        benchmark::RunSpecifiedBenchmarks();                          \
        benchmark::Shutdown();                                        \
        bench::remove_root();                                         \
        return 0;                                                     \
    }
