// Fork server for fuzzing runs, loaded into a program with LD_PRELOAD.
// Starting a sanitizer build costs more than most runs themselves, so the
// program is started once and forked for every run before its main():
// each child gets its own installation folder (TFD_ROOT), working folder
// and standard error file, and runs the program from the start.
//
// Protocol (descriptors set up by tfd_fuzz): the driver writes a request
// "<root>\0<stderr file>\0" to descriptor 198; the server forks, writes the
// child's pid (int) to descriptor 199, waits for it and writes its wait
// status (int).  The driver kills a child that overruns its time limit.
// Without TFD_FORKSERVER in the environment the library does nothing.
#include <fcntl.h>
#include <iconv.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

const int kRequestFd = 198;
const int kStatusFd = 199;

bool write_int(int value) {
    const char* p = (const char*)&value;
    size_t left = sizeof value;
    while (left > 0) {
        ssize_t n = write(kStatusFd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= (size_t)n;
    }
    return true;
}

void child_setup(const char* root, const char* err_path) {
    close(kRequestFd);
    close(kStatusFd);
    setpgid(0, 0);
    signal(SIGPIPE, SIG_DFL);
    setenv("TFD_ROOT", root, 1);
    unsetenv("TFD_FORKSERVER");
    if (chdir(root) != 0) _exit(125);
    int in = open("/dev/null", O_RDONLY);
    int out = open("/dev/null", O_WRONLY);
    int err = open(err_path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0) _exit(125);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    close(in);
    close(out);
    close(err);
}

__attribute__((constructor)) void forkserver_start() {
    if (!getenv("TFD_FORKSERVER")) return;
    // The message boxes convert GBK with iconv: load its module once here
    // rather than in every child.
    iconv_t keep = iconv_open("UTF-8", "GBK");
    (void)keep;
    static char request[8192];
    for (;;) {
        size_t len = 0;
        int zeros = 0;
        while (zeros < 2) {
            if (len >= sizeof request) _exit(2);
            ssize_t n = read(kRequestFd, request + len, 1);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) _exit(0);
            if (request[len] == '\0') zeros++;
            len++;
        }
        const char* root = request;
        const char* err_path = request + strlen(request) + 1;
        pid_t pid = fork();
        if (pid < 0) _exit(3);
        if (pid == 0) {
            child_setup(root, err_path);
            return;  // on into the program's own start-up and main()
        }
        if (!write_int((int)pid)) _exit(0);
        int status = 0;
        while (waitpid(pid, &status, 0) < 0) {
            if (errno != EINTR) {
                status = -1;
                break;
            }
        }
        if (!write_int(status)) _exit(0);
    }
}

}  // namespace
