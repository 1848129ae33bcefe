// tfd_fuzz: runs the suite's programs on mutated input files and keeps what
// goes wrong as reproducer folders of the damaged-input regression table.
//
//   tfd_fuzz --target NAME [--seconds S] [--runs N] [--jobs J] [--bin DIR]
//            [--sample DIR] [--fuzz DIR] [--out DIR] [--work DIR]
//            [--timeout MS] [--seed N] [--max-save N] [--no-fork]
//
// The targets and their seeds are listed in <fuzz>/targets.txt; a seed is
// <fuzz>/corpus/<target>/<installation path>.  For every seed the sample
// installation is copied once and the program run on it untouched (the
// previous outputs); each worker keeps its own copy of that installation,
// lays the mutant over it, runs the program with a time limit and puts the
// installation back.  A run is a finding when the program crashes (signal
// or sanitizer report), overruns the time limit or the file size limit,
// leaves a temporary file, writes a drawing data file without END or a
// DXF without EOF, writes "nan" or "inf" or a number of 40 digits into any
// file, or ends with an error having changed or removed a previous drawing
// data file, DXF or hand-off file.  A finding is run again without the fork server, cut down
// to the fewest edits that still show it and saved as <out>/<target>-<n>/
// (case.txt and root/).
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fuzz/mutator.h"

namespace {

// Filled by main from the command line before the workers are forked, so each worker reads its own
// inherited copy and no locking is needed.
struct Options {
    std::string target;
    double seconds = 60;
    long runs = 0;  // 0: no limit but the time
    int jobs = 8;
    // work may stay empty on the command line. main puts the temporary folder under TMPDIR or /tmp
    // then, and stores the path of the new folder back here.
    std::string bin, sample, fuzz, out, work;
    // Applies to mutant runs and to their confirmation. The untouched run in make_template has its
    // own limit of 30 seconds.
    int timeout_ms = 2000;
    // 0 makes main take the clock as the seed; a nonzero value gives each worker number the same
    // generator state again.
    uint64_t seed = 0;
    // Counts reproducer folders for one class of findings (kind, detail and program), not for the
    // whole session.
    int max_save = 3;
    bool fork_server = true;
    // In units of 2^20 bytes and without a command line option. set_limits turns 64 into 67108864
    // bytes.
    long fsize_mb = 64;
};

Options g_opt;

// Tells cheaply whether a file was touched, without reading it. A file replaced by one with the
// same bytes still compares as different, which is why check_run looks at the contents before it
// reports a changed previous output.
struct FileSig {
    ino_t ino;
    off_t size;
    long long mtime_ns;
    bool operator!=(const FileSig& o) const {
        return ino != o.ino || size != o.size || mtime_ns != o.mtime_ns;
    }
};

using Tree = std::map<std::string, FileSig>;

// One seed and the program that reads it.
struct Scenario {
    // Names the same file below the corpus folder, the template and each working installation, so
    // it is joined to whichever root is meant.
    std::string seed_rel;  // installation-relative host path, e.g. c/TFD/jobs/slab3.dat
    std::string program;
    std::string job;       // Windows path of the job
    // Share of the runs relative to the other seeds of the target; the weights need not add up to
    // 1, since pick scales by their sum.
    double weight = 1;
    bool design = false;   // job on the command line (else in program\T_Name.txt)
    std::string seed_bytes;
    // The parsed form of seed_bytes. The line and token numbers of a FuzzEdit refer to this
    // document, so it must not change once mutants exist.
    FuzzDoc doc;
    std::string tpl;       // template installation (sample + previous outputs)
    // Taken after the untouched run, so previous outputs belong to the installation and
    // reset_installation restores them instead of deleting them.
    Tree tpl_tree;
    int prior_rc = 0;
};

// Filled before the workers are forked and not reordered afterwards: a candidate file names its
// scenario by its index here, and worker and main process must mean the same entry.
std::vector<Scenario> g_scen;
// Corpus files of the target that differ from the sample's or that the
// sample does not hold: laid into every installation of the target.
std::vector<std::string> g_extra;



// ---------------------------------------------------------------- files

bool read_file(const std::string& path, std::string* out) {
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return false;
    // Cleared only after the open succeeded, so a missing file leaves the caller's string as it
    // was.
    out->clear();
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out->append(buf, n);
    fclose(f);
    return true;
}

bool write_file(const std::string& path, const std::string& bytes) {
    // Removing the old file first creates a new one instead of truncating in place, so a process
    // that still has the old file open keeps its contents.
    unlink(path.c_str());
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first in the condition so that the file is closed after a short write too; its
    // result also counts, because buffered bytes may fail only when they are flushed.
    return fclose(f) == 0 && ok;
}

void make_dirs(const std::string& path) {
    // Creates the path prefix by prefix: for a/b/c it makes a, a/b and a/b/c. Starting at 1 skips
    // the empty prefix of an absolute path. Results of mkdir are ignored, since most prefixes
    // usually exist already.
    for (size_t i = 1; i <= path.size(); i++)
        if (i == path.size() || path[i] == '/') mkdir(path.substr(0, i).c_str(), 0755);
}

std::string parent_of(const std::string& path) {
    size_t s = path.rfind('/');
    return s == std::string::npos ? "." : path.substr(0, s);
}

std::string base_of(const std::string& path) {
    size_t s = path.rfind('/');
    return s == std::string::npos ? path : path.substr(s + 1);
}

// Fills tree with paths relative to root. Folders are not entered in tree; they go to dirs when
// the caller asks for them, a parent before its children. A folder that cannot be opened adds
// nothing.
void walk(const std::string& root, const std::string& rel, Tree* tree, std::vector<std::string>* dirs) {
    std::string dir = rel.empty() ? root : root + "/" + rel;
    DIR* d = opendir(dir.c_str());
    if (!d) return;
    while (dirent* e = readdir(d)) {
        if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, "..")) continue;
        std::string r = rel.empty() ? e->d_name : rel + "/" + e->d_name;
        struct stat st;
        // lstat does not follow symbolic links, so a link is recorded as an entry of its own and a
        // link to a folder is not descended into.
        if (lstat((root + "/" + r).c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            if (dirs) dirs->push_back(r);
            walk(root, r, tree, dirs);
        } else {
            (*tree)[r] = {st.st_ino, st.st_size,
                          (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
        }
    }
    closedir(d);
}

Tree tree_of(const std::string& root) {
    Tree t;
    walk(root, "", &t, nullptr);
    return t;
}

void remove_tree(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return;
    if (S_ISDIR(st.st_mode)) {
        if (DIR* d = opendir(path.c_str())) {
            // The names are gathered and the folder closed before anything is deleted. The listing
            // is thus not read while it changes, and deep trees do not hold one open handle per
            // level.
            std::vector<std::string> names;
            while (dirent* e = readdir(d))
                if (strcmp(e->d_name, ".") && strcmp(e->d_name, "..")) names.push_back(e->d_name);
            closedir(d);
            for (const std::string& n : names) remove_tree(path + "/" + n);
        }
        rmdir(path.c_str());
    } else {
        unlink(path.c_str());
    }
}

bool copy_file(const std::string& from, const std::string& to) {
    std::string bytes;
    return read_file(from, &bytes) && write_file(to, bytes);
}

// Folders are made before the files, which gives every file its place and carries over empty
// folders too. Contents are copied, but not times, so signatures of the copy cannot be compared
// with those of the source.
void copy_tree(const std::string& from, const std::string& to) {
    Tree t;
    std::vector<std::string> dirs;
    walk(from, "", &t, &dirs);
    make_dirs(to);
    for (const std::string& d : dirs) make_dirs(to + "/" + d);
    for (auto& kv : t) copy_file(from + "/" + kv.first, to + "/" + kv.first);
}

std::string lower(std::string s) {
    for (char& c : s) c = (char)tolower((unsigned char)c);
    return s;
}

bool ends_with(const std::string& s, const std::string& tail) {
    // The size test comes first because the subtraction would wrap round for a string shorter than
    // tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// ---------------------------------------------------------------- runs

struct RunResult {
    // Raw value as waitpid gives it, to be read with WIFEXITED and its relatives. -1 stands for a
    // fork that failed.
    int status = 0;        // wait status
    bool timed_out = false;
    std::string err;       // standard error
};

std::string g_shim;         // fork-server library
std::vector<std::string> g_env;

// Starts from the caller's environment but drops the variables that steer the suite, the
// sanitizers, preloading, the date and the locale, then sets fixed values. Results therefore do
// not depend on such settings in the caller's shell.
void build_env() {
    g_env.clear();
    for (char** e = environ; *e; e++) {
        std::string v = *e;
        if (v.rfind("TFD_", 0) == 0 || v.rfind("ASAN_OPTIONS=", 0) == 0 ||
            v.rfind("UBSAN_OPTIONS=", 0) == 0 || v.rfind("LD_PRELOAD=", 0) == 0 ||
            v.rfind("SOURCE_DATE_EPOCH=", 0) == 0 || v.rfind("LC_ALL=", 0) == 0)
            continue;
        g_env.push_back(v);
    }
    g_env.push_back("SOURCE_DATE_EPOCH=1700000000");
    g_env.push_back("LC_ALL=C");
    // Sanitizer reports get exit codes of their own, apart from the
    // programs' exit code 1 of a refused run.
    g_env.push_back("ASAN_OPTIONS=detect_leaks=0:exitcode=86:verify_asan_link_order=0:"
                    "handle_abort=1:allocator_may_return_null=0:detect_stack_use_after_return=0:"
                    "malloc_context_size=3:quarantine_size_mb=16");
    // The exit codes 86 and 87 are tested by number in check_run; change them in both places.
    g_env.push_back("UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:exitcode=87");
}

// The returned pointers lead into the strings of *store, so store must outlive the exec call and
// must not be changed in between.
std::vector<char*> env_block(const std::vector<std::string>& extra, std::vector<std::string>* store) {
    *store = g_env;
    // All strings are added before the first pointer is taken, because a growing vector may move
    // its strings and leave earlier pointers dangling.
    for (const std::string& e : extra) store->push_back(e);
    std::vector<char*> v;
    for (std::string& s : *store) v.push_back(&s[0]);
    v.push_back(nullptr);
    return v;
}

// Called in the child between fork and exec, so the limits bind the program and not the fuzzer. A
// write beyond the file size raises SIGXFSZ, which check_run reports as a hang; the core limit of
// 0 keeps crashes from leaving core files.
void set_limits() {
    struct rlimit fs = {(rlim_t)g_opt.fsize_mb << 20, (rlim_t)g_opt.fsize_mb << 20};
    setrlimit(RLIMIT_FSIZE, &fs);
    struct rlimit core = {0, 0};
    setrlimit(RLIMIT_CORE, &core);
}

int pidfd_of(pid_t pid) {
#ifdef SYS_pidfd_open
    // Gives a negative result on a kernel without this call; wait_limited then falls back to
    // asking repeatedly.
    return (int)syscall(SYS_pidfd_open, pid, 0);
#else
    (void)pid;
    return -1;
#endif
}

// Waits for a child with a time limit; kills its process group when it
// overruns.  Returns the wait status.
int wait_limited(pid_t pid, int timeout_ms, bool* timed_out) {
    *timed_out = false;
    int status = 0;
    int fd = pidfd_of(pid);
    if (fd >= 0) {
        // A pidfd becomes readable when its process ends, so poll sleeps until the exit or the
        // time limit, whichever comes first.
        struct pollfd p = {fd, POLLIN, 0};
        int r;
        do r = poll(&p, 1, timeout_ms); while (r < 0 && errno == EINTR);
        close(fd);
        if (r == 0) {
            *timed_out = true;
            // The negative number addresses the process group, which takes along processes the
            // program has started. The second kill reaches the child itself even if its group has
            // not been set up.
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
        }
        // Runs after a kill as well: the child has to be reaped, and its status then shows SIGKILL
        // while timed_out tells the reason.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
        return status;
    }
    struct timespec start, now;
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return status;
        clock_gettime(CLOCK_MONOTONIC, &now);
        // The nanosecond part may be negative and still comes out right: from 1.9 s to 2.1 s it is
        // 1000 - 800 = 200 ms.
        long ms = (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
        if (ms > timeout_ms) {
            *timed_out = true;
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
            return status;
        }
        usleep(500);
    }
}

// The pointers lead into *prog and *arg, which the caller has to keep alive until the exec. A
// program that is not a design program gets no argument; it finds its job in T_Name.txt, written
// by make_template.
std::vector<char*> argv_of(const Scenario& s, std::string* prog, std::string* arg) {
    *prog = g_opt.bin + "/" + s.program;
    *arg = s.job;
    std::vector<char*> argv = {&(*prog)[0]};
    if (s.design) argv.push_back(&(*arg)[0]);
    argv.push_back(nullptr);
    return argv;
}

// One run by fork and exec, the program's own start-up included.
RunResult run_exec(const Scenario& s, const std::string& root, const std::string& err_path, int timeout_ms) {
    RunResult res;
    std::string prog, arg, store_unused;
    std::vector<char*> argv = argv_of(s, &prog, &arg);
    std::vector<std::string> store;
    // Arguments and environment are built before the fork, so the child has little left to do but
    // set itself up and call execve.
    std::vector<char*> envp = env_block({"TFD_ROOT=" + root}, &store);
    pid_t pid = fork();
    if (pid == 0) {
        // Parent and child both set the group. Whichever runs first, the group exists by the time
        // wait_limited may have to kill it.
        setpgid(0, 0);
        set_limits();
        // 125 here and 127 after a failed execve are neither 0 nor 1, so check_run does not
        // mistake a failed start for an ordinary refused run.
        if (chdir(root.c_str()) != 0) _exit(125);
        int in = open("/dev/null", O_RDONLY), out = open("/dev/null", O_WRONLY);
        int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0) _exit(125);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        execve(prog.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    if (pid < 0) {
        res.status = -1;
        return res;
    }
    setpgid(pid, pid);
    res.status = wait_limited(pid, timeout_ms, &res.timed_out);
    // Read only after the child has been waited for, so what the program itself wrote to standard
    // error is complete.
    read_file(err_path, &res.err);
    return res;
}

// A started fork server of one scenario.
struct Server {
    // -1 means not started; worker tests for it to start a server on first use or again after
    // server_stop.
    pid_t pid = -1;
    // The fuzzer's ends of two pipes: requests are written to req, child numbers and wait statuses
    // are read from st.
    int req = -1, st = -1;
};

// A pipe may pass fewer bytes than asked for, so the loop goes on until len is used up. An end of
// file, which read reports as 0, counts as failure: the other side has gone.
bool io_all(int fd, void* buf, size_t len, bool out) {
    char* p = (char*)buf;
    while (len > 0) {
        ssize_t n = out ? write(fd, p, len) : read(fd, p, len);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        len -= (size_t)n;
    }
    return true;
}

// Does nothing to a server that was not started. The final assignment sets pid back to -1, which
// makes a second call harmless and lets worker start a new one.
void server_stop(Server* sv) {
    if (sv->pid > 0) {
        close(sv->req);
        close(sv->st);
        kill(sv->pid, SIGKILL);
        while (waitpid(sv->pid, nullptr, 0) < 0 && errno == EINTR) {}
    }
    *sv = Server();
}

bool server_start(const Scenario& s, const std::string& cwd, Server* sv) {
    int req[2], st[2];
    // Close-on-exec keeps these ends out of every other program the worker starts. A stray copy of
    // the write end in another process would hide the death of this server, as the reader would
    // see no end of file.
    if (pipe2(req, O_CLOEXEC) != 0) return false;
    if (pipe2(st, O_CLOEXEC) != 0) {
        close(req[0]);
        close(req[1]);
        return false;
    }
    std::string prog, arg;
    std::vector<char*> argv = argv_of(s, &prog, &arg);
    std::vector<std::string> store;
    std::vector<char*> envp = env_block({"TFD_ROOT=" + cwd, "TFD_FORKSERVER=1", "LD_PRELOAD=" + g_shim}, &store);
    pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        set_limits();
        // A descriptor made by dup2 does not carry the close-on-exec flag, so 198 and 199 are the
        // pipe ends that stay open in the started program.
        dup2(req[0], 198);
        dup2(st[1], 199);
        if (chdir(cwd.c_str()) != 0) _exit(125);
        int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        execve(prog.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    // The parent gives up the child's ends. With its own copy of st[1] open, it would wait for a
    // dead server's answer without end.
    close(req[0]);
    close(st[1]);
    if (pid < 0) {
        close(req[1]);
        close(st[0]);
        return false;
    }
    sv->pid = pid;
    sv->req = req[1];
    sv->st = st[0];
    // True says only that the process was forked. If chdir or execve fails in it, the pipes close
    // and the first run_server returns false.
    return true;
}

// One request: send the installation and the error file, read the child's number, wait for its
// status. False means the conversation broke off; worker then stops the server and runs the mutant
// by run_exec.
bool run_server(Server* sv, const std::string& root, const std::string& err_path, int timeout_ms, RunResult* res) {
    // Two zero-terminated strings one after the other; adding the character '\0' to a std::string
    // does append a byte, so msg.size() counts both terminators.
    std::string msg = root + '\0' + err_path + '\0';
    int child = 0;
    if (!io_all(sv->req, &msg[0], msg.size(), true) || !io_all(sv->st, &child, sizeof child, false))
        return false;
    struct pollfd p = {sv->st, POLLIN, 0};
    int r;
    do r = poll(&p, 1, timeout_ms); while (r < 0 && errno == EINTR);
    res->timed_out = r == 0;
    if (r == 0) {
        // Only the run's own process is killed, not the server. Its status is still read below,
        // which keeps the pipe in step for the next request.
        kill(-child, SIGKILL);
        kill(child, SIGKILL);
    }
    if (!io_all(sv->st, &res->status, sizeof res->status, false)) return false;
    read_file(err_path, &res->err);
    return true;
}

// ---------------------------------------------------------------- checks

struct Finding {
    // Empty means that nothing was found. check_run also uses "huge" for numbers of 40 or more
    // digits.
    std::string kind;    // crash, hang, partial, nonfinite, prior
    // Part of a finding's identity: it goes into the keys for repeats and classes, and
    // same_finding compares it for crashes. Text that varies from run to run would split one cause
    // into many.
    std::string detail;  // what exactly
    // For "nonfinite" and "huge" the path is followed by the place that the search returned, so it
    // is text for the reader and not a path to open.
    std::string file;    // the file concerned, installation-relative
    bool any() const { return !kind.empty(); }
};

bool is_handoff(const std::string& rel) {
    std::string b = lower(base_of(rel));
    if (ends_with(b, ".cad") || ends_with(b, ".dxf")) return true;
    if (b.rfind("b_", 0) == 0 || b.rfind("l_", 0) == 0) return true;
    if (b == "d_clb.txt" || b == "t_namely.txt") return true;
    // <job>.txt next to the job's drawing data file (jobs folder).
    return ends_with(b, ".txt") && lower(rel).find("/program/") == std::string::npos;
}

// Skips line ends and spaces at the end of the file and blanks before the text, so a file ending
// in "  END", a line end and an empty line gives "END".
std::string last_line(const std::string& bytes) {
    size_t end = bytes.size();
    while (end > 0 && (bytes[end - 1] == '\n' || bytes[end - 1] == '\r' || bytes[end - 1] == ' ')) end--;
    size_t start = bytes.rfind('\n', end == 0 ? 0 : end - 1);
    start = start == std::string::npos ? 0 : start + 1;
    std::string l = bytes.substr(start, end - start);
    size_t b = l.find_first_not_of(" \t");
    return b == std::string::npos ? "" : l.substr(b);
}

// Gives a short text that names the fault and its source place, or "" when the output holds no
// report. It prefers the SUMMARY line and otherwise takes the line with "runtime error:".
std::string sanitizer_summary(const std::string& err) {
    size_t p = err.find("SUMMARY: ");
    if (p == std::string::npos) {
        p = err.find("runtime error:");
        if (p == std::string::npos) return "";
        size_t s = err.rfind('\n', p);
        s = s == std::string::npos ? 0 : s + 1;
        // Cuts the folder off the front: "/src/app/read.cpp:12:5: runtime error: x" becomes
        // "read.cpp:12:5: runtime error: x". The test against s ignores a slash that belongs to an
        // earlier line.
        size_t slash = err.rfind('/', p);
        if (slash != std::string::npos && slash >= s) s = slash + 1;
        size_t e = err.find('\n', p);
        return err.substr(s, e == std::string::npos ? std::string::npos : e - s);
    }
    size_t e = err.find('\n', p);
    // 9 is the length of "SUMMARY: ", so the line starts with the sanitizer's name.
    std::string line = err.substr(p + 9, e == std::string::npos ? std::string::npos : e - p - 9);
    // Keep the file and line, not the folder.
    size_t slash = line.rfind('/');
    size_t space = line.find(' ');
    // Example: "AddressSanitizer: heap-buffer-overflow /src/app/read.cpp:12:5 in f" has its last
    // slash before read.cpp; the text between the space before the path and that slash goes,
    // leaving "AddressSanitizer: heap-buffer-overflow read.cpp:12:5 in f".
    if (slash != std::string::npos && space != std::string::npos && slash > space) {
        size_t from = line.rfind(' ', slash);
        line = line.substr(0, from + 1) + line.substr(slash + 1);
    }
    return line;
}

// Returns the first thing that is wrong, testing the way the program ended before the files it
// left. before must be taken after the mutant was laid in and before the program ran, or the
// mutant itself would count as written.
Finding check_run(const Scenario& s, const std::string& root, const Tree& before, const RunResult& res) {
    Finding f;
    if (res.timed_out) return {"hang", "over the time limit", ""};
    if (WIFSIGNALED(res.status)) {
        int sig = WTERMSIG(res.status);
        if (sig == SIGXFSZ) return {"hang", "output beyond the file size limit", ""};
        std::string sum = sanitizer_summary(res.err);
        return {"crash", sum.empty() ? std::string("signal ") + strsignal(sig) : sum, ""};
    }
    int rc = WIFEXITED(res.status) ? WEXITSTATUS(res.status) : -1;
    std::string sum = sanitizer_summary(res.err);
    if (rc == 86 || rc == 87 || !sum.empty() || res.err.find("ERROR: AddressSanitizer") != std::string::npos)
        return {"crash", sum.empty() ? "sanitizer exit " + std::to_string(rc) : sum, ""};
    // 0 is a finished run and 1 a refused one; the programs have no other regular exit code here.
    if (rc != 0 && rc != 1) return {"crash", "exit code " + std::to_string(rc), ""};

    Tree now = tree_of(root);
    // Files that are new or whose signature changed. Removed files do not appear here; the
    // comparison for refused runs below looks for them.
    std::vector<std::string> written;
    for (auto& kv : now) {
        auto b = before.find(kv.first);
        if (b == before.end() || b->second != kv.second) written.push_back(kv.first);
    }
    for (const std::string& rel : written)
        if (ends_with(lower(rel), ".tmp")) return {"partial", "temporary file left", rel};
    for (const std::string& rel : written) {
        std::string b = lower(base_of(rel));
        std::string bytes;
        if (!read_file(root + "/" + rel, &bytes)) continue;
        // Files starting with b_ or l_ are left out of the END test even with the ending .cad.
        if (ends_with(b, ".cad") && b.rfind("b_", 0) != 0 && b.rfind("l_", 0) != 0 && last_line(bytes) != "END")
            return {"partial", "drawing data file without END", rel};
        if (ends_with(b, ".dxf") && last_line(bytes) != "EOF") return {"partial", "DXF without EOF", rel};
    }
    for (const std::string& rel : written) {
        std::string bytes, where;
        if (!read_file(root + "/" + rel, &bytes)) continue;
        if (fuzz_find_nonfinite(bytes, &where)) {
            std::string b = lower(base_of(rel));
            size_t dot = b.rfind('.');
            // The detail names the sort of file and not the file, so the same fault in the outputs
            // of different jobs falls into one class: slab3.dxf gives ".dxf". The prefixes b_ and
            // l_ take precedence over the ending.
            std::string ext = dot == std::string::npos ? b : b.substr(dot);
            if (b.rfind("b_", 0) == 0) ext = "B_";
            if (b.rfind("l_", 0) == 0) ext = "L_";
            f = {"nonfinite", "nan or inf in a " + ext + " file", rel + " " + where};
            return f;
        }
        if (fuzz_find_huge_number(bytes, &where)) {
            f = {"huge", "number of 40 or more digits in " + base_of(rel), rel + " " + where};
            return f;
        }
    }
    if (rc != 0) {
        // A refused run keeps the previous drawing data file, DXF and
        // hand-off files as they were.
        for (auto& kv : before) {
            // The seed is skipped because it is the mutated input, which differs from the template
            // by design.
            if (kv.first == s.seed_rel || !is_handoff(kv.first)) continue;
            auto n = now.find(kv.first);
            if (n == now.end()) return {"prior", "previous output removed by a refused run", kv.first};
            if (n->second != kv.second) {
                // A different signature may come from rewriting the same bytes, which is allowed.
                // The old contents are read from the template, since before holds signatures only.
                std::string a, b;
                read_file(s.tpl + "/" + kv.first, &a);
                read_file(root + "/" + kv.first, &b);
                if (a != b) return {"prior", "previous output changed by a refused run", kv.first};
            }
        }
    }
    return f;
}

// Puts an installation back as its template has it (the mutated seed is
// written anew before the next run).
void reset_installation(const Scenario& s, const std::string& root, const Tree& before) {
    // Works in three steps: delete files the template lacks, remove folders it has no files in,
    // then copy back what was changed or removed. Untouched files are left alone, which makes this
    // much cheaper than a new copy.
    Tree now;
    std::vector<std::string> dirs;
    walk(root, "", &now, &dirs);
    const Tree& tpl = s.tpl_tree;
    for (auto& kv : now)
        if (!tpl.count(kv.first)) unlink((root + "/" + kv.first).c_str());
    std::set<std::string> tpl_dirs;
    for (auto& kv : tpl) tpl_dirs.insert(parent_of(kv.first));
    // Sorted in descending order, so a folder comes after everything below it: c/a/b is handled
    // before c/a.
    std::sort(dirs.rbegin(), dirs.rend());
    for (const std::string& d : dirs) {
        bool keep = false;
        // A folder stays when a template file lies in it or deeper. The added "/" keeps c/job from
        // being taken for a parent of c/jobs.
        for (const std::string& t : tpl_dirs)
            if (t == d || t.rfind(d + "/", 0) == 0) keep = true;
        if (!keep) remove_tree(root + "/" + d);
    }
    for (auto& kv : tpl) {
        auto n = now.find(kv.first);
        auto b = before.find(kv.first);
        // Compared with before and not with the template's signatures: the copy has inodes and
        // times of its own and would differ from the template in every file.
        bool same = n != now.end() && b != before.end() && !(n->second != b->second);
        if (!same && kv.first != s.seed_rel) {
            // The program may have removed the folder together with the file.
            make_dirs(parent_of(root + "/" + kv.first));
            copy_file(s.tpl + "/" + kv.first, root + "/" + kv.first);
        }
    }
}

// ---------------------------------------------------------------- findings

struct Candidate {
    // Index into g_scen, which also tells what document the edits belong to.
    int scen;
    std::vector<FuzzEdit> edits;
    Finding finding;
};

// Runs one mutant the plain way (fork and exec) on a fresh copy of the
// template.
Finding confirm(int si, const std::vector<FuzzEdit>& edits, const std::string& scratch) {
    const Scenario& s = g_scen[si];
    // Starting from nothing keeps leftovers of an earlier attempt out of the verdict.
    remove_tree(scratch);
    copy_tree(s.tpl, scratch);
    write_file(scratch + "/" + s.seed_rel, fuzz_render(s.doc, edits));
    // Taken with the mutant already in place, so the tree holds the state the program starts from.
    Tree before = tree_of(scratch);
    // The error file lies beside the scratch installation, where check_run does not count it among
    // the files written.
    RunResult res = run_exec(s, scratch, scratch + "/../confirm-stderr.txt", g_opt.timeout_ms);
    Finding f = check_run(s, scratch, before, res);
    remove_tree(scratch);
    return f;
}

// For a crash the detail must agree, so that cutting down does not slide from one fault to
// another. For the other kinds the same kind is enough.
bool same_finding(const Finding& a, const Finding& b) {
    return a.kind == b.kind && (a.kind != "crash" || a.detail == b.detail);
}

// Cuts a finding down to the fewest edits that still show it: each edit
// alone first, then leaving out one edit at a time.
bool minimize(Candidate* c, const std::string& scratch) {
    Finding f = confirm(c->scen, c->edits, scratch);
    // False means that a fresh installation and a plain start do not show the finding again;
    // worker drops it.
    if (!same_finding(f, c->finding)) return false;
    c->finding = f;
    if (c->edits.size() > 1) {
        for (const FuzzEdit& e : c->edits) {
            Finding g = confirm(c->scen, {e}, scratch);
            if (same_finding(g, c->finding)) {
                // The braces copy e before the assignment replaces the vector that e refers into,
                // and the return below ends the loop over it.
                c->edits = {e};
                c->finding = g;
                return true;
            }
        }
        // i stays where it is after a successful removal, because the next edit has moved into its
        // place. From A, B, C with A not needed, B is tried next at index 0; if B is needed, i
        // becomes 1 and C is tried. The last edit is kept.
        for (size_t i = 0; i < c->edits.size() && c->edits.size() > 1;) {
            std::vector<FuzzEdit> less = c->edits;
            less.erase(less.begin() + (long)i);
            Finding g = confirm(c->scen, less, scratch);
            if (same_finding(g, c->finding)) {
                c->edits = less;
                c->finding = g;
            } else {
                i++;
            }
        }
    }
    return true;
}

// Keeps a text on one line, which the line-based candidate.txt and case.txt depend on.
std::string escape_line(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return s;
}

std::string describe(const Candidate& c) {
    const Scenario& s = g_scen[c.scen];
    std::string d;
    for (const FuzzEdit& e : c.edits) d += (d.empty() ? "" : "; ") + fuzz_describe(s.doc, e);
    return base_of(s.seed_rel) + " " + d;
}

// Candidate files that workers hand to the main process.
void save_candidate(const std::string& dir, const Candidate& c) {
    make_dirs(dir);
    FILE* f = fopen((dir + "/candidate.txt").c_str(), "w");
    if (!f) return;
    // Five lines of fixed order (scenario, kind, detail, file, number of edits) and then one line
    // per edit. load_candidate reads them by position, so both functions must change together.
    fprintf(f, "%d\n%s\n%s\n%s\n%zu\n", c.scen, c.finding.kind.c_str(), escape_line(c.finding.detail).c_str(),
            escape_line(c.finding.file).c_str(), c.edits.size());
    // The text stands last because it may be empty or hold spaces; load_candidate takes the rest
    // of the line.
    for (const FuzzEdit& e : c.edits) fprintf(f, "%d %d %d %s\n", e.kind, e.line, e.token, e.text.c_str());
    fclose(f);
}

bool load_candidate(const std::string& dir, Candidate* c) {
    std::string text;
    if (!read_file(dir + "/candidate.txt", &text)) return false;
    std::vector<std::string> lines;
    size_t p = 0;
    while (p < text.size()) {
        size_t e = text.find('\n', p);
        if (e == std::string::npos) e = text.size();
        lines.push_back(text.substr(p, e - p));
        p = e + 1;
    }
    if (lines.size() < 5) return false;
    c->scen = atoi(lines[0].c_str());
    c->finding = {lines[1], lines[2], lines[3]};
    size_t n = (size_t)atol(lines[4].c_str());
    c->edits.clear();
    for (size_t i = 0; i < n && 5 + i < lines.size(); i++) {
        FuzzEdit e;
        int used = 0;
        // %n stores how many characters were read so far and is not counted in the result, hence
        // the test against 3. The blank before it skips the separator, so used points at the
        // edit's text.
        if (sscanf(lines[5 + i].c_str(), "%d %d %d %n", &e.kind, &e.line, &e.token, &used) < 3) return false;
        e.text = lines[5 + i].substr((size_t)used);
        c->edits.push_back(e);
    }
    // The index is checked here because main uses it on g_scen without a further test.
    return c->scen >= 0 && c->scen < (int)g_scen.size();
}

// Writes one reproducer folder of the regression table.
std::string write_reproducer(const Candidate& c) {
    const Scenario& s = g_scen[c.scen];
    std::string dir;
    // Takes the first free number, so folders of earlier sessions are not overwritten. Only the
    // main process comes here, after the workers have ended, so no two callers compete for a
    // number.
    for (int n = 1;; n++) {
        dir = g_opt.out + "/" + g_opt.target + "-" + std::to_string(n);
        struct stat st;
        if (stat(dir.c_str(), &st) != 0) break;
    }
    // Of the corpus files that the sample lacks, the job's own file.
    std::string job_rel = s.job;
    for (char& ch : job_rel)
        if (ch == '\\') ch = '/';
    // Turns the job's Windows path into the form of the corpus paths: C:\TFD\jobs\slab3 has become
    // C:/TFD/jobs/slab3 above and becomes c/TFD/jobs/slab3 here.
    if (job_rel.size() > 2 && job_rel[1] == ':') job_rel = std::string(1, (char)tolower(job_rel[0])) + job_rel.substr(2);
    for (const std::string& rel : g_extra) {
        // Letter case is ignored, as the job is written as a Windows path. The seed is passed over
        // because its mutated form is written below.
        if (lower(rel) != lower(job_rel) || rel == s.seed_rel) continue;
        make_dirs(dir + "/root/" + parent_of(rel));
        copy_file(g_opt.fuzz + "/corpus/" + g_opt.target + "/" + rel, dir + "/root/" + rel);
    }
    make_dirs(dir + "/root/" + parent_of(s.seed_rel));
    write_file(dir + "/root/" + s.seed_rel, fuzz_render(s.doc, c.edits));
    FILE* f = fopen((dir + "/case.txt").c_str(), "w");
    if (!f) return "";
    fprintf(f, "program %s\n", s.program.c_str());
    // Matches the two ways a program gets its job: on the command line or through T_Name.txt.
    if (s.design)
        fprintf(f, "arg %s\n", s.job.c_str());
    else
        fprintf(f, "name %s\n", s.job.c_str());
    fprintf(f, "prior yes\n");
    fprintf(f, "rc 1\n");
    fprintf(f, "note found by scripts/fuzz %s: %s (%s%s%s) after %s\n", g_opt.target.c_str(),
            c.finding.kind.c_str(), escape_line(c.finding.detail).c_str(), c.finding.file.empty() ? "" : ": ",
            escape_line(c.finding.file).c_str(), escape_line(describe(c)).c_str());
    fclose(f);
    return dir;
}

// ---------------------------------------------------------------- set-up

void find_extra_files() {
    Tree corpus = tree_of(g_opt.fuzz + "/corpus/" + g_opt.target);
    for (auto& kv : corpus) {
        std::string a, b;
        read_file(g_opt.fuzz + "/corpus/" + g_opt.target + "/" + kv.first, &a);
        // Needs the scenario-independent corpus folder and the sample only; the list is then the
        // same for every template of the target.
        if (!read_file(g_opt.sample + "/" + kv.first, &b) || a != b) g_extra.push_back(kv.first);
    }
}

bool load_targets() {
    std::string manifest;
    std::string path = g_opt.fuzz + "/targets.txt";
    if (!read_file(path, &manifest)) {
        fprintf(stderr, "tfd_fuzz: cannot read %s\n", path.c_str());
        return false;
    }
    std::set<std::string> names;
    size_t p = 0;
    while (p < manifest.size()) {
        size_t e = manifest.find('\n', p);
        if (e == std::string::npos) e = manifest.size();
        std::string line = manifest.substr(p, e - p);
        p = e + 1;
        if (line.empty() || line[0] == '#') continue;
        // The widths in the sscanf format are one less than these sizes, which leaves room for the
        // terminating zero.
        char target[64], seed[256], program[64], job[256];
        double weight;
        // A line is used only if all five fields are read: target, seed, weight, program and job,
        // separated by blanks.
        if (sscanf(line.c_str(), "%63s %255s %lf %63s %255s", target, seed, &weight, program, job) != 5) continue;
        // Collected for other targets too, so that the message about an unknown target can list
        // what there is.
        names.insert(target);
        if (g_opt.target != target) continue;
        Scenario s;
        s.seed_rel = seed;
        s.weight = weight;
        s.program = program;
        s.job = job;
        // The name of the program decides how it gets its job; see argv_of and make_template.
        s.design = ends_with(s.program, "_design");
        std::string seed_path = g_opt.fuzz + "/corpus/" + g_opt.target + "/" + s.seed_rel;
        if (!read_file(seed_path, &s.seed_bytes)) {
            fprintf(stderr, "tfd_fuzz: cannot read seed %s\n", seed_path.c_str());
            return false;
        }
        s.doc = fuzz_parse(s.seed_bytes);
        g_scen.push_back(s);
    }
    if (g_scen.empty()) {
        fprintf(stderr, "tfd_fuzz: no target %s in %s; targets:", g_opt.target.c_str(), path.c_str());
        for (const std::string& n : names) fprintf(stderr, " %s", n.c_str());
        fprintf(stderr, "\n");
        return false;
    }
    return true;
}

// Template installation of a scenario: the sample, the job name, and what
// the program writes when run on it untouched.
bool make_template(Scenario& s, int index) {
    s.tpl = g_opt.work + "/tpl" + std::to_string(index);
    copy_tree(g_opt.sample, s.tpl);
    // Written before the program is run and before tpl_tree is taken, so the job name becomes part
    // of the template and is restored after each mutant.
    if (!s.design) write_file(s.tpl + "/c/TFD/program/T_Name.txt", s.job + "\n");
    // Files of the corpus that the sample does not hold (or holds
    // otherwise) are laid in first.
    for (const std::string& rel : g_extra) {
        make_dirs(parent_of(s.tpl + "/" + rel));
        copy_file(g_opt.fuzz + "/corpus/" + g_opt.target + "/" + rel, s.tpl + "/" + rel);
    }
    Tree before = tree_of(s.tpl);
    RunResult res = run_exec(s, s.tpl, g_opt.work + "/prior-stderr.txt", 30000);
    s.prior_rc = WIFEXITED(res.status) ? WEXITSTATUS(res.status) : -1;
    // A finding on the untouched seed is only reported and does not stop the session; an exit code
    // other than 0 or 1 does, below.
    Finding f = check_run(s, s.tpl, before, res);
    if (f.any())
        fprintf(stderr, "tfd_fuzz: the untouched %s already shows: %s (%s) %s\n", s.seed_rel.c_str(),
                f.kind.c_str(), f.detail.c_str(), f.file.c_str());
    if (s.prior_rc != 0 && s.prior_rc != 1) {
        fprintf(stderr, "tfd_fuzz: %s on the untouched %s ends with %d\n", s.program.c_str(), s.seed_rel.c_str(),
                s.prior_rc);
        return false;
    }
    unlink((g_opt.work + "/prior-stderr.txt").c_str());
    // Taken last, so that it includes the outputs of the untouched run.
    s.tpl_tree = tree_of(s.tpl);
    return true;
}

double now_s() {
    struct timespec t;
    // The monotonic clock does not jump when the date is set, and it is common to all processes,
    // so workers can compare it with the deadline that main computed.
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

// ---------------------------------------------------------------- workers

struct Stats {
    long runs = 0, findings = 0, refused = 0;
};

int pick(FuzzRng& rng, double total) {
    // The upper 53 bits divided by 2^53 give an even value from 0 up to but not including 1,
    // scaled to total. With weights 1 and 3 and r = 2.5, the first is passed over, r becomes 1.5,
    // and the second is chosen.
    double r = (double)(rng.next() >> 11) * (1.0 / 9007199254740992.0) * total;
    for (size_t i = 0; i < g_scen.size(); i++) {
        if (r < g_scen[i].weight) return (int)i;
        r -= g_scen[i].weight;
    }
    // Reached when rounding in the subtractions leaves r just not below the last weight.
    return (int)g_scen.size() - 1;
}

void worker(int w, double deadline, long quota) {
    std::string dir = g_opt.work + "/w" + std::to_string(w);
    make_dirs(dir);
    // Gives each worker a start of its own that depends on the seed: seed 5 and worker 2 give
    // 5000015 + 15838 + 1 = 5015854.
    FuzzRng rng{g_opt.seed * 1000003ull + (uint64_t)w * 7919ull + 1};
    double total = 0;
    std::vector<std::string> roots(g_scen.size());
    std::vector<Server> servers(g_scen.size());
    for (size_t i = 0; i < g_scen.size(); i++) total += g_scen[i].weight;
    std::string err_path = dir + "/stderr.txt";
    Stats st;
    std::map<std::string, int> seen;  // findings per kind and place, to spare minimizing repeats
    int saved = 0;
    // A quota of 0 leaves the deadline as the only end. Both are tested between mutants, so a run
    // or a minimization under way is finished first.
    while (now_s() < deadline && (quota <= 0 || st.runs < quota)) {
        int si = pick(rng, total);
        Scenario& s = g_scen[si];
        std::vector<FuzzEdit> edits = fuzz_mutate(s.doc, rng);
        std::string& root = roots[si];
        // The installation is copied when its scenario is first picked, so seeds that are rarely
        // chosen cost nothing before.
        if (root.empty()) {
            root = dir + "/s" + std::to_string(si);
            copy_tree(s.tpl, root);
        }
        write_file(root + "/" + s.seed_rel, fuzz_render(s.doc, edits));
        Tree before = tree_of(root);
        RunResult res;
        bool ok = false;
        if (g_opt.fork_server) {
            if (servers[si].pid < 0) server_start(s, root, &servers[si]);
            ok = servers[si].pid > 0 && run_server(&servers[si], root, err_path, g_opt.timeout_ms, &res);
            // Stopping resets the entry, so the next mutant of this scenario gets a new server
            // while this one is run by run_exec.
            if (!ok) server_stop(&servers[si]);
        }
        if (!ok) res = run_exec(s, root, err_path, g_opt.timeout_ms);
        st.runs++;
        if (WIFEXITED(res.status) && WEXITSTATUS(res.status) == 1) st.refused++;
        Finding f = check_run(s, root, before, res);
        // Must come after check_run, which still reads the files left behind, and before the
        // continue below, so that the next mutant starts from a restored installation.
        reset_installation(s, root, before);
        if (!f.any()) continue;
        st.findings++;
        // Minimizing costs several runs (a hang two seconds each): spare it
        // for repeats of a finding already seen at the same place.
        std::string key = f.kind + "|" + f.detail + "|" + std::to_string(si);
        // Raising the count first lets the first 6 hangs or 30 other findings of a key through;
        // further ones still count in st.findings.
        if (++seen[key] > (f.kind == "hang" ? 6 : 30)) continue;
        // With a single edit the place is known without minimizing, so a second hit on the same
        // token with the same kind of edit is dropped at once, whatever its value.
        if (edits.size() == 1) {
            std::string at = key + "|" + std::to_string(edits[0].kind) + ":" + std::to_string(edits[0].line) + ":" +
                             std::to_string(edits[0].token);
            if (++seen[at] > 1) continue;
        }
        Candidate c{si, edits, f};
        if (!minimize(&c, dir + "/scratch")) continue;
        std::string place;
        for (const FuzzEdit& e : c.edits)
            place += std::to_string(e.kind) + ":" + std::to_string(e.line) + ":" + std::to_string(e.token) + " ";
        // Different mutants may shrink to the same edits. The prefix "min|" keeps these keys apart
        // from those counted above.
        if (++seen["min|" + c.finding.kind + "|" + c.finding.detail + "|" + std::to_string(si) + "|" + place] > 1)
            continue;
        // Numbered from 0 without gaps, because main stops reading at the first number that is
        // missing.
        save_candidate(dir + "/found/" + std::to_string(saved++), c);
    }
    for (Server& sv : servers) server_stop(&sv);
    // Written when the loop has ended. A worker that dies earlier leaves no such file, and main
    // adds nothing for it.
    FILE* f = fopen((dir + "/stats.txt").c_str(), "w");
    if (f) {
        fprintf(f, "%ld %ld %ld\n", st.runs, st.findings, st.refused);
        fclose(f);
    }
}

void usage() {
    fprintf(stderr,
            "usage: tfd_fuzz --target NAME [--seconds S] [--runs N] [--jobs J] [--bin DIR] [--sample DIR]\n"
            "                [--fuzz DIR] [--out DIR] [--work DIR] [--timeout MS] [--seed N] [--max-save N]\n"
            "                [--no-fork]\n");
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        // Returns the argument after the current option and moves i past it, so that the loop does
        // not take it for an option. A missing value ends the program with code 2.
        auto val = [&]() -> std::string {
            if (i + 1 >= argc) {
                usage();
                exit(2);
            }
            return argv[++i];
        };
        if (a == "--target") g_opt.target = val();
        else if (a == "--seconds") g_opt.seconds = atof(val().c_str());
        else if (a == "--runs") g_opt.runs = atol(val().c_str());
        else if (a == "--jobs") g_opt.jobs = std::max(1, atoi(val().c_str()));
        else if (a == "--bin") g_opt.bin = val();
        else if (a == "--sample") g_opt.sample = val();
        else if (a == "--fuzz") g_opt.fuzz = val();
        else if (a == "--out") g_opt.out = val();
        else if (a == "--work") g_opt.work = val();
        else if (a == "--timeout") g_opt.timeout_ms = atoi(val().c_str());
        else if (a == "--seed") g_opt.seed = strtoull(val().c_str(), nullptr, 10);
        else if (a == "--max-save") g_opt.max_save = atoi(val().c_str());
        else if (a == "--no-fork") g_opt.fork_server = false;
        else {
            usage();
            return 2;
        }
    }
    if (g_opt.target.empty() || g_opt.bin.empty() || g_opt.sample.empty() || g_opt.fuzz.empty() ||
        g_opt.out.empty()) {
        usage();
        return 2;
    }
    if (g_opt.seed == 0) g_opt.seed = (uint64_t)time(nullptr);
    char self[4096];
    // readlink does not terminate the text, so one byte is kept free and the zero is set on the
    // next line; a failure gives an empty string.
    ssize_t len = readlink("/proc/self/exe", self, sizeof self - 1);
    self[len > 0 ? len : 0] = '\0';
    g_shim = parent_of(len > 0 ? self : argv[0]) + "/libtfd_forkserver.so";
    // Without a readable library next to the program, the runs go through fork and exec, which is
    // slower but gives the same checks.
    if (access(g_shim.c_str(), R_OK) != 0) g_opt.fork_server = false;
    build_env();
    // With the signal ignored, writing to a server that has died returns an error to io_all
    // instead of ending the worker.
    signal(SIGPIPE, SIG_IGN);
    if (!load_targets()) return 2;
    find_extra_files();
    std::string base = g_opt.work.empty() ? (getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp") : g_opt.work;
    std::string tmpl = base + "/tfd-fuzz-XXXXXX";
    // Replaces the X characters in tmpl itself with a unique name, so sessions sharing a base
    // folder do not meet.
    if (!mkdtemp(&tmpl[0])) {
        fprintf(stderr, "tfd_fuzz: cannot make a work folder in %s\n", base.c_str());
        return 2;
    }
    g_opt.work = tmpl;
    // Done before the workers are forked, so that they inherit the template paths and signatures
    // stored in the scenarios.
    for (size_t i = 0; i < g_scen.size(); i++)
        if (!make_template(g_scen[i], (int)i)) {
            remove_tree(g_opt.work);
            return 2;
        }

    // The clock starts after the templates are made; their preparation is not taken off the
    // requested time.
    double start = now_s();
    double deadline = start + g_opt.seconds;
    std::vector<pid_t> kids;
    for (int w = 0; w < g_opt.jobs; w++) {
        long quota = g_opt.runs > 0 ? (g_opt.runs + g_opt.jobs - 1 - w) / g_opt.jobs : 0;
        pid_t pid = fork();
        if (pid == 0) {
            worker(w, deadline, quota);
            // _exit instead of exit, so that the child does not flush output buffers inherited
            // from the parent a second time.
            _exit(0);
        }
        if (pid > 0) kids.push_back(pid);
    }
    // The results below are read from files, so every worker has to be finished first.
    for (pid_t k : kids)
        while (waitpid(k, nullptr, 0) < 0 && errno == EINTR) {}
    double elapsed = now_s() - start;

    Stats total;
    std::vector<Candidate> cands;
    for (int w = 0; w < g_opt.jobs; w++) {
        std::string dir = g_opt.work + "/w" + std::to_string(w);
        std::string text;
        if (read_file(dir + "/stats.txt", &text)) {
            Stats st;
            sscanf(text.c_str(), "%ld %ld %ld", &st.runs, &st.findings, &st.refused);
            total.runs += st.runs;
            total.findings += st.findings;
            total.refused += st.refused;
        }
        for (int n = 0;; n++) {
            Candidate c;
            if (!load_candidate(dir + "/found/" + std::to_string(n), &c)) break;
            cands.push_back(c);
        }
    }
    // Same kind, same detail and same place found by two workers: once.
    std::map<std::string, std::vector<Candidate>> classes;
    std::set<std::string> places;
    for (const Candidate& c : cands) {
        std::string place = std::to_string(c.scen);
        for (const FuzzEdit& e : c.edits)
            place += " " + std::to_string(e.kind) + ":" + std::to_string(e.line) + ":" + std::to_string(e.token);
        // insert reports in second whether the key is new; the values written by the edits are not
        // part of it, so two values at one place count as one mutant.
        if (!places.insert(c.finding.kind + "|" + c.finding.detail + "|" + place).second) continue;
        // The class adds the program but not the seed, so one fault reached through several seeds
        // is listed under one heading.
        classes[c.finding.kind + ": " + c.finding.detail + " (" + g_scen[c.scen].program + ")"].push_back(c);
    }
    printf("target %s: %ld runs in %.0f s (%.0f runs/s, %d workers), %ld refused with exit code 1\n",
           g_opt.target.c_str(), total.runs, elapsed, elapsed > 0 ? (double)total.runs / elapsed : 0.0,
           g_opt.jobs, total.refused);
    if (classes.empty()) printf("no crash, hang, non-finite output or partial output\n");
    make_dirs(g_opt.out);
    for (auto& kv : classes) {
        printf("%s: %zu distinct mutant(s)\n", kv.first.c_str(), kv.second.size());
        int n = 0;
        for (const Candidate& c : kv.second) {
            std::string where = describe(c);
            // The limit holds for each class. With a max_save of 3, three mutants get a folder,
            // the next five are only named, and later ones appear just in the count above.
            if (n++ < g_opt.max_save) {
                std::string dir = write_reproducer(c);
                printf("  %s  %s\n", dir.c_str(), where.c_str());
            } else if (n <= g_opt.max_save + 5) {
                printf("  (not saved)  %s\n", where.c_str());
            }
        }
    }
    remove_tree(g_opt.work);
    // 0 means nothing found and 1 at least one finding; 2 is used above for a wrong call or a
    // failed set-up.
    return classes.empty() ? 0 : 1;
}
