// Platform layer on POSIX systems: message boxes on standard error, Windows
// paths mapped onto a folder tree, GBK through iconv, the clock.
#include "platform/plat.h"
#include "platform/plat_internal.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <ctime>
#include <dirent.h>
#include <iconv.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string convert(const char* in, const char* from, const char* to) {
    std::string out;
    iconv_t cd = iconv_open(to, from);
    if (cd == (iconv_t)-1) return in;
    size_t inleft = std::strlen(in);
    char* inp = const_cast<char*>(in);
    std::vector<char> buf(inleft * 4 + 16);
    while (inleft > 0) {
        char* outp = buf.data();
        size_t outleft = buf.size();
        size_t r = iconv(cd, &inp, &inleft, &outp, &outleft);
        out.append(buf.data(), buf.size() - outleft);
        if (r == (size_t)-1) {
            if (errno == E2BIG) continue;
            // An invalid or incomplete sequence: keep the byte as it is and
            // go on, so that nothing of the text is lost.
            out.push_back(*inp);
            ++inp;
            --inleft;
        }
    }
    iconv_close(cd);
    return out;
}

bool path_exists(const std::string& p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0;
}

// Finds the entry of dir whose name equals name without regard to letter
// case; returns it, or name itself when there is none.
std::string match_entry(const std::string& dir, const std::string& name) {
    std::string full = (dir.empty() ? std::string() : dir + "/") + name;
    if (dir.empty()) full = name;
    if (path_exists(full)) return name;
    DIR* d = opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return name;
    std::string found = name;
    while (struct dirent* e = readdir(d)) {
        if (strcasecmp(e->d_name, name.c_str()) == 0) {
            found = e->d_name;
            break;
        }
    }
    closedir(d);
    return found;
}

// Splits a GBK Windows path into components at '\' and '/', stepping over
// double-byte characters whose trail byte may be '\'.
// A file is read-only when no write permission bit is set: the stand-in for
// the read-only attribute, which binds administrators too (access(2) would
// let root write anything).
bool read_only(const std::string& host) {
    struct stat st;
    return stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Registered temporary files, as host names in fixed buffers so that the
// signal handler can reach them without allocating.
struct TempSlot {
    volatile sig_atomic_t used;
    char host[4096];
};
TempSlot g_temps[PLAT_MAX_TEMPS];

void remove_temps() {
    for (TempSlot& t : g_temps)
        if (t.used) {
            unlink(t.host);
            t.used = 0;
        }
}

void remove_temps_at_exit() { remove_temps(); }

extern "C" void remove_temps_on_signal(int sig) {
    // unlink, signal and raise are async-signal-safe.
    for (TempSlot& t : g_temps)
        if (t.used) unlink(t.host);
    signal(sig, SIG_DFL);
    raise(sig);
}

void install_temp_cleanup() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    std::atexit(remove_temps_at_exit);
    const int sigs[] = {SIGINT, SIGTERM, SIGHUP};
    for (int sig : sigs) {
        struct sigaction sa;
        std::memset(&sa, 0, sizeof sa);
        sa.sa_handler = remove_temps_on_signal;
        sigemptyset(&sa.sa_mask);
        struct sigaction old;
        // A signal that was ignored when the program started stays ignored.
        if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
        sigaction(sig, &sa, nullptr);
    }
}

std::vector<std::string> split_gbk(const char* p) {
    std::vector<std::string> parts;
    std::string cur;
    for (size_t i = 0; p[i]; ++i) {
        unsigned char c = (unsigned char)p[i];
        if (plat_gbk_lead(c) && p[i + 1]) {
            cur.push_back(p[i]);
            cur.push_back(p[i + 1]);
            ++i;
            continue;
        }
        if (c == '\\' || c == '/') {
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
            continue;
        }
        cur.push_back(p[i]);
    }
    if (!cur.empty()) parts.push_back(cur);
    return parts;
}

}  // namespace

std::string plat_gbk_to_utf8(const char* gbk) { return convert(gbk, "GBK", "UTF-8"); }
std::string plat_utf8_to_gbk(const char* utf8) { return convert(utf8, "UTF-8", "GBK"); }

int plat_message_box(const char* text, const char* caption, unsigned flags) {
    return plat_box_to_stderr(text, caption, flags);
}

std::string plat_host_path(const char* path) {
    std::string base;
    const char* rest = path;
    bool absolute = false;
    if (std::isalpha((unsigned char)path[0]) && path[1] == ':') {
        const char* root = getenv("TFD_ROOT");
        if (root && *root) {
            base = root;
        } else {
            const char* home = getenv("HOME");
            base = std::string(home ? home : "") + "/.tfd";
        }
        while (base.size() > 1 && base.back() == '/') base.pop_back();
        base += "/";
        base += (char)std::tolower((unsigned char)path[0]);
        rest = path + 2;
        absolute = true;
    } else if (path[0] == '/' || path[0] == '\\') {
        absolute = true;
        base = "";
    }
    // Components in host spelling: GBK names become UTF-8 (an ASCII name is
    // the same in both); "." names the folder it stands in.
    std::vector<std::string> comps;
    for (const std::string& part : split_gbk(rest)) {
        bool ascii = true;
        for (char c : part) ascii = ascii && (unsigned char)c < 0x80;
        std::string comp = ascii ? part : plat_gbk_to_utf8(part.c_str());
        if (comp != ".") comps.push_back(comp);
    }
    if (comps.empty()) return absolute ? (base.empty() ? "/" : base) : ".";

    // The host path of the first n components with the given last name.
    auto join = [&](size_t n, const std::string* last) {
        std::string host = base;
        for (size_t i = 0; i < n; ++i) {
            const std::string& comp = (last && i + 1 == n) ? *last : comps[i];
            if (host.empty())
                host = absolute ? "/" + comp : comp;
            else
                host += "/" + comp;
        }
        return host;
    };
    // Names are matched component by component, and a name that exists as
    // spelt is taken as it is: so a path that exists as spelt maps to
    // itself, and one whose folder exists as spelt needs only its last name
    // matched.  Anything else is matched from the root down.
    const size_t n = comps.size();
    std::string host = join(n, nullptr);
    if (path_exists(host)) return host;
    std::string dir = join(n - 1, nullptr);
    if (n == 1 || path_exists(dir)) {
        if (comps[n - 1] == "..") return host;
        if (dir.empty() && absolute) dir = "/";
        std::string last = match_entry(dir, comps[n - 1]);
        return join(n, &last);
    }
    host = base;
    for (size_t i = 0; i < n; ++i) {
        std::string comp = comps[i];
        std::string d = host;
        if (d.empty() && absolute) d = "/";
        if (comp != "..") comp = match_entry(d, comp);
        if (host.empty())
            host = absolute ? "/" + comp : comp;
        else
            host += "/" + comp;
    }
    return host;
}

namespace {

// A plain file of our own with one name: one that may be replaced by a new
// file of the same name and mode without anyone seeing a difference in its
// content, links or permissions.
bool plain_own_file(const std::string& host, struct stat* st) {
    return lstat(host.c_str(), st) == 0 && S_ISREG(st->st_mode) && st->st_nlink == 1 &&
           st->st_uid == geteuid();
}

}  // namespace

FILE* plat_fopen(const char* path, const char* mode) {
    // An empty name names no file, and a folder is no file either (the C
    // library here would open a folder for reading and fail only at the
    // first read).
    if (!path || !*path) return nullptr;
    std::string host = plat_host_path(path);
    struct stat st;
    if (stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return nullptr;
    }
    bool writing = std::strpbrk(mode, "wa+") != nullptr;
    if (writing && read_only(host)) {
        errno = EACCES;
        return nullptr;
    }
    // Rewriting a file from its start: the file system would write the old
    // file's truncation through at once (ext4 does so to guard against a
    // lost rewrite), which costs more than the whole run.  A writable file
    // of our own is removed instead and created anew with its mode; the
    // content is the same either way.
    FILE* f = nullptr;
    if (mode[0] == 'w' && plain_own_file(host, &st) && access(host.c_str(), W_OK) == 0 &&
        unlink(host.c_str()) == 0) {
        f = fopen(host.c_str(), mode);
        if (f) fchmod(fileno(f), st.st_mode & 07777);
    } else {
        f = fopen(host.c_str(), mode);
    }
    if (f && writing) plat_remember_written(f, path);
    return f;
}

int plat_remove(const char* path) { return remove(plat_host_path(path).c_str()); }

int plat_rename(const char* from, const char* to) {
    const std::string src = plat_host_path(from), dst = plat_host_path(to);
    // Renaming over an existing file makes the file system write the new
    // file through at once, as for a truncation.  The old file is moved
    // aside first, and back when the new one cannot take its name; it is
    // removed once the new one has.
    struct stat s_st, d_st;
    if (lstat(src.c_str(), &s_st) == 0 && S_ISREG(s_st.st_mode) && plain_own_file(dst, &d_st)) {
        const std::string aside = dst + ".tfd-old";
        if (rename(dst.c_str(), aside.c_str()) == 0) {
            if (rename(src.c_str(), dst.c_str()) == 0) {
                unlink(aside.c_str());
                return 0;
            }
            int err = errno;
            rename(aside.c_str(), dst.c_str());
            errno = err;
            return -1;
        }
    }
    return rename(src.c_str(), dst.c_str());
}

bool plat_file_exists(const char* path) { return path_exists(plat_host_path(path)); }

bool plat_file_read_only(const char* path) {
    return path && *path && read_only(plat_host_path(path));
}

bool plat_same_file_name(const char* a, const char* b) {
    return strcasecmp(plat_host_path(a).c_str(), plat_host_path(b).c_str()) == 0;
}

bool plat_is_folder(const char* path) {
    struct stat st;
    return path && *path && stat(plat_host_path(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool plat_temp_register(const char* path) {
    std::string host = plat_host_path(path);
    if (host.size() >= sizeof g_temps[0].host) return false;
    for (TempSlot& t : g_temps)
        if (t.used && host == t.host) return true;
    for (TempSlot& t : g_temps) {
        if (t.used) continue;
        std::memcpy(t.host, host.c_str(), host.size() + 1);
        t.used = 1;
        install_temp_cleanup();
        return true;
    }
    return false;
}

void plat_temp_unregister(const char* path) {
    std::string host = plat_host_path(path);
    for (TempSlot& t : g_temps)
        if (t.used && host == t.host) t.used = 0;
}

std::string plat_join_args(int argc, char** argv) {
    std::string s;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) s += ' ';
        s += argv[i];
    }
    return s;
}

void plat_now(struct tm* out) {
    time_t t;
    if (plat_fixed_epoch(&t)) {
        gmtime_r(&t, out);
        return;
    }
    t = time(nullptr);
    localtime_r(&t, out);
}
