// Whole-process timing for scripts/bench: runs a reference program and a
// program in turn, N times each, and prints the median wall time of each in
// milliseconds and their ratio.
//
//   run_in_turn N REFERENCE -- PROGRAM [ARGS...]
//
// Both run with standard input, output and error on /dev/null; a program
// that does not end with exit code 0 is reported and ends this tool with
// exit code 2.  Each time is taken from just before the process is started
// to just after it has been waited for.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace {

double run_once(char** argv) {
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    timespec a, b;
    clock_gettime(CLOCK_MONOTONIC, &a);
    pid_t pid;
    if (posix_spawn(&pid, argv[0], &fa, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(2);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    clock_gettime(CLOCK_MONOTONIC, &b);
    posix_spawn_file_actions_destroy(&fa);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not end normally\n", argv[0]);
        std::exit(2);
    }
    return (double)(b.tv_sec - a.tv_sec) * 1e3 + (double)(b.tv_nsec - a.tv_nsec) / 1e6;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5 || std::strcmp(argv[3], "--") != 0) {
        std::fprintf(stderr, "usage: run_in_turn N REFERENCE -- PROGRAM [ARGS...]\n");
        return 2;
    }
    int n = std::atoi(argv[1]);
    if (n < 1) n = 1;
    char* reference[] = {argv[2], nullptr};
    char** program = argv + 4;
    // One unmeasured run of each: the files are in the page cache and the
    // program's outputs exist, as they do for every measured run.
    run_once(reference);
    run_once(program);
    std::vector<double> ref, prog;
    for (int i = 0; i < n; ++i) {
        ref.push_back(run_once(reference));
        prog.push_back(run_once(program));
    }
    double r = median(ref), p = median(prog);
    std::printf("%.3f %.3f %.2f\n", r, p, p / r);
    return 0;
}
