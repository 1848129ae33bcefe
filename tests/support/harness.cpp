#include "tests/support/harness.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/plat.h"

std::string h_source_dir() { return TFD_SOURCE_DIR; }
std::string h_bin_dir() { return TFD_BIN_DIR; }

static std::string shell_quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        if (c == '\'') q += "'\\''";
        else q += c;
    }
    return q + "'";
}

std::string h_make_root(bool with_sample) {
    const char* tmp = getenv("TMPDIR");
    std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/tfd-test-XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back(0);
    if (!mkdtemp(buf.data())) return "";
    std::string root = buf.data();
    if (with_sample) {
        std::string cmd = "cp -R " + shell_quote(h_source_dir() + "/sample/.") + " " + shell_quote(root);
        if (std::system(cmd.c_str()) != 0) return "";
    }
    return root;
}

void h_cleanup(const std::string& root) {
    if (root.empty() || getenv("TFD_KEEP")) return;
    std::string cmd = "rm -rf " + shell_quote(root);
    if (std::system(cmd.c_str()) != 0) { /* left behind */ }
}

std::string h_host(const std::string& root, const std::string& winpath) {
    std::string p = winpath;
    std::string out = root;
    size_t i = 0;
    if (p.size() >= 2 && p[1] == ':') {
        out += "/";
        out += (char)tolower((unsigned char)p[0]);
        i = 2;
    }
    std::string rest = p.substr(i);
    for (char& c : rest)
        if (c == '\\') c = '/';
    if (!rest.empty() && rest[0] != '/') out += "/";
    return out + rest;
}

static std::string slurp_fd(int fd) {
    std::string s;
    char b[4096];
    lseek(fd, 0, SEEK_SET);
    ssize_t n;
    while ((n = read(fd, b, sizeof b)) > 0) s.append(b, n);
    return s;
}

ProgRun h_run(const std::string& root, const std::string& program,
              const std::vector<std::string>& args, const std::string& input,
              const std::string& epoch, const std::string& cwd) {
    ProgRun r{-1, "", ""};
    char ein[] = "/tmp/tfd-in-XXXXXX", eout[] = "/tmp/tfd-out-XXXXXX", eerr[] = "/tmp/tfd-err-XXXXXX";
    int fin = mkstemp(ein), fout = mkstemp(eout), ferr = mkstemp(eerr);
    if (write(fin, input.data(), input.size()) != (ssize_t)input.size()) return r;
    lseek(fin, 0, SEEK_SET);
    std::string exe = h_bin_dir() + "/" + program;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fin, 0);
        dup2(fout, 1);
        dup2(ferr, 2);
        setenv("TFD_ROOT", root.c_str(), 1);
        if (epoch.empty()) unsetenv("SOURCE_DATE_EPOCH");
        else setenv("SOURCE_DATE_EPOCH", epoch.c_str(), 1);
        if (chdir((cwd.empty() ? root : cwd).c_str()) != 0) _exit(126);
        std::vector<char*> av;
        av.push_back(const_cast<char*>(exe.c_str()));
        for (const auto& a : args) av.push_back(const_cast<char*>(a.c_str()));
        av.push_back(nullptr);
        execv(exe.c_str(), av.data());
        _exit(127);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    r.exit_code = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    r.out = slurp_fd(fout);
    r.err = slurp_fd(ferr);
    close(fin);
    close(fout);
    close(ferr);
    unlink(ein);
    unlink(eout);
    unlink(eerr);
    return r;
}

ProgRun h_shell(const std::string& command) {
    ProgRun r{-1, "", ""};
    std::string cmd = command + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char b[4096];
    size_t n;
    while ((n = fread(b, 1, sizeof b, p)) > 0) r.out.append(b, n);
    int st = pclose(p);
    r.exit_code = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    return r;
}

std::string h_read(const std::string& path) {
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return "";
    std::string s;
    char b[4096];
    size_t n;
    while ((n = fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
    fclose(f);
    return s;
}

bool h_exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

void h_write(const std::string& path, const std::string& bytes) {
    size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        std::string cmd = "mkdir -p " + shell_quote(path.substr(0, slash));
        if (std::system(cmd.c_str()) != 0) return;
    }
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return;
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

std::string h_utf8(const std::string& gbk) { return plat_gbk_to_utf8(gbk.c_str()); }
std::string h_gbk(const std::string& utf8) { return plat_utf8_to_gbk(utf8.c_str()); }

std::string h_box(const std::string& caption_gbk, const std::string& text_gbk, const char* kind) {
    return "[" + h_utf8(caption_gbk) + "] " + kind + "\n" + h_utf8(text_gbk) + "\n";
}
