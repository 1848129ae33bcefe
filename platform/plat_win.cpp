// Platform layer on Windows: real message boxes, paths used as written and
// opened through their UTF-16 form, GBK through code page 936, the clock.
//
// Every string the programs hold is GBK whatever the system's code page, so
// nothing here goes through the "ANSI" forms of the API: names and texts are
// converted with code page 936 explicitly and handed to the wide functions.
#include "platform/plat.h"
#include "platform/plat_internal.h"
#include "platform/plat_win.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <windows.h>
#include <shellapi.h>

namespace {

const UINT kGbk = 936;

int show_box(const wchar_t* text, const wchar_t* caption, unsigned flags) {
    return MessageBoxW(nullptr, text, caption, flags);
}

PlatMessageBoxW g_box = show_box;

// Length in bytes of the character that starts at p in code page cp.
size_t char_len(const char* p, UINT cp) {
    unsigned char c = (unsigned char)p[0];
    if (cp == kGbk) return plat_gbk_lead(c) && p[1] ? 2 : 1;
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    for (size_t i = 1; i < n; ++i)
        if (((unsigned char)p[i] & 0xC0) != 0x80) return i;
    return n;
}

// n bytes of code page cp to UTF-16; false when they are not valid there.
bool to_wide(const char* in, size_t n, UINT cp, std::wstring* out) {
    out->clear();
    if (n == 0) return true;
    int w = MultiByteToWideChar(cp, MB_ERR_INVALID_CHARS, in, (int)n, nullptr, 0);
    if (w <= 0) return false;
    out->resize(w);
    MultiByteToWideChar(cp, MB_ERR_INVALID_CHARS, in, (int)n, &(*out)[0], w);
    return true;
}

// UTF-16 to code page cp; false when a character has no form there.
bool from_wide(const std::wstring& in, UINT cp, std::string* out) {
    out->clear();
    if (in.empty()) return true;
    BOOL lost = FALSE;
    BOOL* lostp = cp == CP_UTF8 ? nullptr : &lost;
    DWORD fl = cp == CP_UTF8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    int m = WideCharToMultiByte(cp, fl, in.data(), (int)in.size(), nullptr, 0, nullptr, lostp);
    if (m <= 0 || lost) return false;
    out->resize(m);
    WideCharToMultiByte(cp, fl, in.data(), (int)in.size(), &(*out)[0], m, nullptr, lostp);
    return !lost;
}

// Text from one code page to another.  A character that is not valid in the
// source or has no form in the target is kept byte for byte, so that nothing
// of the text is lost (as the iconv form does on other systems).
std::string recode(const char* in, UINT from, UINT to) {
    std::string out;
    std::wstring w;
    size_t n = std::strlen(in);
    if (to_wide(in, n, from, &w) && from_wide(w, to, &out)) return out;
    out.clear();
    std::string piece;
    for (size_t i = 0; i < n;) {
        size_t k = char_len(in + i, from);
        if (to_wide(in + i, k, from, &w) && from_wide(w, to, &piece))
            out += piece;
        else
            out.append(in + i, k);
        i += k;
    }
    return out;
}

std::wstring wide_path(const char* path) { return plat_win_wide(path); }

DWORD attributes(const char* path) {
    if (!path || !*path) return INVALID_FILE_ATTRIBUTES;
    return GetFileAttributesW(wide_path(path).c_str());
}

bool read_only_attr(DWORD a) {
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY) &&
           (a & FILE_ATTRIBUTE_READONLY);
}

// Registered temporary files (UTF-16 names in fixed buffers, so that the
// signal handler can reach them without allocating).
struct TempSlot {
    volatile sig_atomic_t used;
    wchar_t name[1024];
};
TempSlot g_temps[PLAT_MAX_TEMPS];

void remove_temps() {
    for (TempSlot& t : g_temps)
        if (t.used) {
            DeleteFileW(t.name);
            t.used = 0;
        }
}

void remove_temps_at_exit() { remove_temps(); }

extern "C" void remove_temps_on_signal(int sig) {
    for (TempSlot& t : g_temps)
        if (t.used) DeleteFileW(t.name);
    signal(sig, SIG_DFL);
    raise(sig);
}

void install_temp_cleanup() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    std::atexit(remove_temps_at_exit);
    // Ctrl+C, Ctrl+Break and the C library's termination request; a
    // process ended from outside (TerminateProcess) runs no code at all.
    const int sigs[] = {SIGINT, SIGTERM, SIGBREAK};
    for (int sig : sigs) {
        void (*old)(int) = signal(sig, remove_temps_on_signal);
        // A signal that was ignored when the program started stays ignored.
        if (old == SIG_IGN) signal(sig, SIG_IGN);
    }
}


void set_errno_from_last_error() {
    switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        errno = ENOENT;
        break;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
        errno = EEXIST;
        break;
    default:
        errno = EACCES;
        break;
    }
}

// The full form of a name as the system resolves it: '/' as '\\', doubled
// separators folded, "." and ".." taken out, relative to the working folder.
std::wstring full_path(const std::wstring& name) {
    if (name.empty()) return name;
    DWORD n = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    if (n == 0) return name;
    std::wstring out(n, L'\0');
    DWORD m = GetFullPathNameW(name.c_str(), n, &out[0], nullptr);
    if (m == 0 || m >= n) return name;
    out.resize(m);
    return out;
}

// A file created (or truncated) for writing, as fopen's "w" modes do, but
// shared for deletion too, as on other systems: a temporary output that is
// still open when the program ends can then be removed at exit (the C
// library's own open would refuse that until it is closed).
FILE* create_for_writing(const std::wstring& name, const char* mode, const std::wstring& wmode) {
    bool update = std::strchr(mode, '+') != nullptr;
    HANDLE h = CreateFileW(name.c_str(), GENERIC_WRITE | (update ? GENERIC_READ : 0),
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        set_errno_from_last_error();
        return nullptr;
    }
    bool binary = std::strchr(mode, 'b') != nullptr;
    int fd = _open_osfhandle((intptr_t)h, (binary ? _O_BINARY : _O_TEXT) | (update ? _O_RDWR : _O_WRONLY));
    if (fd < 0) {
        CloseHandle(h);
        return nullptr;
    }
    FILE* f = _wfdopen(fd, wmode.c_str());
    if (!f) _close(fd);
    return f;
}

}  // namespace

PlatMessageBoxW plat_win_set_message_box(PlatMessageBoxW fn) {
    PlatMessageBoxW old = g_box;
    g_box = fn ? fn : show_box;
    return old;
}

std::wstring plat_win_wide(const char* gbk) {
    std::wstring w;
    if (!gbk || !*gbk) return w;
    int n = (int)std::strlen(gbk);
    int m = MultiByteToWideChar(kGbk, 0, gbk, n, nullptr, 0);
    if (m <= 0) return w;
    w.resize(m);
    MultiByteToWideChar(kGbk, 0, gbk, n, &w[0], m);
    return w;
}

std::string plat_win_gbk(const wchar_t* wide) {
    std::string s;
    if (!wide || !*wide) return s;
    int n = (int)wcslen(wide);
    int m = WideCharToMultiByte(kGbk, 0, wide, n, nullptr, 0, nullptr, nullptr);
    if (m <= 0) return s;
    s.resize(m);
    WideCharToMultiByte(kGbk, 0, wide, n, &s[0], m, nullptr, nullptr);
    return s;
}

std::string plat_gbk_to_utf8(const char* gbk) { return recode(gbk, kGbk, CP_UTF8); }
std::string plat_utf8_to_gbk(const char* utf8) { return recode(utf8, CP_UTF8, kGbk); }

int plat_message_box(const char* text, const char* caption, unsigned flags) {
    const char* to = getenv("TFD_MESSAGES");
    if (to && std::strcmp(to, "stderr") == 0) {
        // The transcript is the same byte for byte as on other systems: no
        // CR is added before the line ends.
        // (A program without a standard error handle writes nowhere.)
        HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
        if (err && err != INVALID_HANDLE_VALUE) {
            fflush(stderr);
            _setmode(_fileno(stderr), _O_BINARY);
        }
        return plat_box_to_stderr(text, caption, flags);
    }
    fflush(stdout);
    std::wstring t = plat_win_wide(text ? text : "");
    std::wstring c = plat_win_wide(caption ? caption : "");
    int r = g_box(t.c_str(), c.c_str(), flags);
    if (!(flags & PLAT_MB_YESNO)) return PLAT_IDOK;
    return r == IDYES ? PLAT_IDYES : PLAT_IDNO;
}

std::string plat_host_path(const char* path) { return path ? path : ""; }

FILE* plat_fopen(const char* path, const char* mode) {
    // An empty name names no file, and a folder is no file either.
    if (!path || !*path || !mode) return nullptr;
    std::wstring w = wide_path(path);
    struct _stat64 st;
    if (_wstat64(w.c_str(), &st) == 0 && (st.st_mode & _S_IFDIR)) {
        errno = EISDIR;
        return nullptr;
    }
    bool writing = std::strpbrk(mode, "wa+") != nullptr;
    if (writing && read_only_attr(GetFileAttributesW(w.c_str()))) {
        errno = EACCES;
        return nullptr;
    }
    std::wstring wm(mode, mode + std::strlen(mode));
    FILE* f = mode[0] == 'w' ? create_for_writing(w, mode, wm) : _wfopen(w.c_str(), wm.c_str());
    if (f && writing) plat_remember_written(f, path);
    return f;
}

int plat_remove(const char* path) {
    if (!path || !*path) {
        errno = ENOENT;
        return -1;
    }
    return _wremove(wide_path(path).c_str());
}

int plat_rename(const char* from, const char* to) {
    if (!from || !*from || !to || !*to) {
        errno = ENOENT;
        return -1;
    }
    // Over an existing file as on other systems: the new file replaces it.
    if (MoveFileExW(wide_path(from).c_str(), wide_path(to).c_str(), MOVEFILE_REPLACE_EXISTING))
        return 0;
    set_errno_from_last_error();
    return -1;
}

bool plat_file_read_only(const char* path) { return read_only_attr(attributes(path)); }

bool plat_is_folder(const char* path) {
    DWORD a = attributes(path);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool plat_temp_register(const char* path) {
    std::wstring w = wide_path(path ? path : "");
    if (w.empty() || w.size() >= sizeof g_temps[0].name / sizeof(wchar_t)) return false;
    for (TempSlot& t : g_temps)
        if (t.used && w == t.name) return true;
    for (TempSlot& t : g_temps) {
        if (t.used) continue;
        std::memcpy(t.name, w.c_str(), (w.size() + 1) * sizeof(wchar_t));
        t.used = 1;
        install_temp_cleanup();
        return true;
    }
    return false;
}

void plat_temp_unregister(const char* path) {
    std::wstring w = wide_path(path ? path : "");
    for (TempSlot& t : g_temps)
        if (t.used && w == t.name) t.used = 0;
}

bool plat_same_file_name(const char* a, const char* b) {
    std::wstring wa = full_path(wide_path(a ? a : "")), wb = full_path(wide_path(b ? b : ""));
    return CompareStringOrdinal(wa.c_str(), (int)wa.size(), wb.c_str(), (int)wb.size(), TRUE) ==
           CSTR_EQUAL;
}

bool plat_file_exists(const char* path) {
    if (!path || !*path) return false;
    return GetFileAttributesW(wide_path(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string plat_join_args(int argc, char** argv) {
    // The C runtime's argv is in the system's code page, which need not be
    // 936: take the arguments in UTF-16 and convert them to GBK, when the
    // wide command line splits into the same count.
    std::vector<std::string> args;
    int wargc = 0;
    LPWSTR* wargv = CommandLineToArgvW(GetCommandLineW(), &wargc);
    if (wargv && wargc == argc) {
        for (int i = 1; i < wargc; ++i) args.push_back(plat_win_gbk(wargv[i]));
    } else {
        for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    }
    if (wargv) LocalFree(wargv);
    std::string s;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) s += ' ';
        s += args[i];
    }
    return s;
}

void plat_now(struct tm* out) {
    time_t t;
    if (plat_fixed_epoch(&t)) {
        gmtime_s(out, &t);
        return;
    }
    t = time(nullptr);
    localtime_s(out, &t);
}
