// Tests of the Windows platform layer, run under Wine by scripts/test-windows
// (or on Windows itself).  The cross build has no test framework, so this is
// a small program of its own: each check prints what failed, and the exit
// code is the number of failed checks (0 when all passed).
//
// Where the expected values come from: the UTF-16 code units are those of
// the characters in the Unicode standard (铁 U+94C1, 塔 U+5854, ...), the
// UTF-8 bytes are their UTF-8 encoding, the GBK bytes those of code page 936
// (铁 CC FA, 塔 CB FE); the flag values are those of the Windows API
// (MB_ICONINFORMATION 0x40, MB_TASKMODAL 0x2000, MB_YESNO 0x4, IDYES 6,
// IDNO 7); SOURCE_DATE_EPOCH 1700000000 is 2023-11-14 22:13:20 UTC.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <io.h>
#include <windows.h>

#include "platform/outfile.h"
#include "platform/plat.h"
#include "platform/plat_win.h"

namespace {

int g_failed = 0;
int g_checks = 0;

void check(bool ok, const char* what, int line) {
    ++g_checks;
    if (!ok) {
        ++g_failed;
        std::printf("FAILED line %d: %s\n", line, what);
    }
}
#define CHECK(cond) check((cond), #cond, __LINE__)

std::string hex(const std::string& s) {
    std::string h;
    char b[4];
    for (unsigned char c : s) {
        std::snprintf(b, sizeof b, "%02X ", c);
        h += b;
    }
    return h;
}

#define CHECK_BYTES(got, want)                                                      \
    do {                                                                            \
        std::string g_ = (got), w_ = (want);                                        \
        check(g_ == w_, #got " == " #want, __LINE__);                               \
        if (g_ != w_) std::printf("  got  %s\n  want %s\n", hex(g_).c_str(), hex(w_).c_str()); \
    } while (0)

// The test's own scratch folder (UTF-16 and GBK forms).
std::wstring g_dir_w;
std::string g_dir;

std::string read_raw(const std::wstring& path) {
    std::string s;
    FILE* f = _wfopen(path.c_str(), L"rb");
    if (!f) return "<missing>";
    char b[4096];
    size_t n;
    while ((n = std::fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
    std::fclose(f);
    return s;
}

void write_raw(const std::wstring& path, const std::string& bytes) {
    FILE* f = _wfopen(path.c_str(), L"wb");
    if (!f) return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

void remove_tree(const std::wstring& dir) {
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW((dir + L"\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            std::wstring n = fd.cFileName;
            if (n == L"." || n == L"..") continue;
            std::wstring p = dir + L"\\" + n;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) remove_tree(p);
            else DeleteFileW(p.c_str());
        } while (FindNextFileW(h, &fd));
        FindClose(h);
    }
    RemoveDirectoryW(dir.c_str());
}

// ---- message boxes through the seam --------------------------------------

struct BoxCall {
    std::wstring text, caption;
    unsigned flags = 0;
    int calls = 0;
};
BoxCall g_box;
int g_box_answer = IDOK;

int record_box(const wchar_t* text, const wchar_t* caption, unsigned flags) {
    g_box.text = text;
    g_box.caption = caption;
    g_box.flags = flags;
    ++g_box.calls;
    return g_box_answer;
}

void test_message_box_call() {
    _putenv("TFD_MESSAGES=");
    plat_win_set_message_box(record_box);

    // An error box: information icon, the program's caption.
    g_box = BoxCall();
    g_box_answer = IDOK;
    int r = plat_message_box("不能打开T_Name.txt文件!", "铁塔基础优化设计软件",
                             PLAT_MB_OK | PLAT_MB_ICONINFORMATION);
    CHECK(r == PLAT_IDOK);
    CHECK(g_box.calls == 1);
    CHECK(g_box.flags == 0x40);
    CHECK(g_box.caption == std::wstring(L"\u94C1\u5854\u57FA\u7840\u4F18\u5316\u8BBE\u8BA1\u8F6F\u4EF6"));
    CHECK(g_box.text == std::wstring(L"\u4E0D\u80FD\u6253\u5F00T_Name.txt\u6587\u4EF6!"));

    // The closing summary: task-modal information box, several lines.
    g_box = BoxCall();
    r = plat_message_box("钢筋重量: 12.3kg\n混凝土: 1.25m3", "C:\\TFD\\工程\\基础甲.cad",
                         PLAT_MB_OK | PLAT_MB_ICONINFORMATION | PLAT_MB_TASKMODAL);
    CHECK(r == PLAT_IDOK);
    CHECK(g_box.flags == 0x2040);
    CHECK(g_box.text == std::wstring(L"\u94A2\u7B4B\u91CD\u91CF: 12.3kg\n\u6DF7\u51DD\u571F: 1.25m3"));
    CHECK(g_box.caption == std::wstring(L"C:\\TFD\\\u5DE5\u7A0B\\\u57FA\u7840\u7532.cad"));

    // The Yes/No question returns the button pressed.
    g_box_answer = IDYES;
    CHECK(plat_message_box("继续吗?", "基础绘图程序", PLAT_MB_YESNO | PLAT_MB_ICONINFORMATION) == PLAT_IDYES);
    CHECK(g_box.flags == 0x44);
    g_box_answer = IDNO;
    CHECK(plat_message_box("继续吗?", "基础绘图程序", PLAT_MB_YESNO | PLAT_MB_ICONINFORMATION) == PLAT_IDNO);
    // A box that could not be shown (0) is no Yes.
    g_box_answer = 0;
    CHECK(plat_message_box("继续吗?", "基础绘图程序", PLAT_MB_YESNO) == PLAT_IDNO);

    // With TFD_MESSAGES=stderr the box is not shown.
    _putenv("TFD_MESSAGES=stderr");
    g_box = BoxCall();
    std::fflush(stderr);
    int saved = _dup(2);
    std::wstring sink = g_dir_w + L"\\box.txt";
    FILE* f = _wfopen(sink.c_str(), L"wb");
    _dup2(_fileno(f), 2);
    plat_message_box("第一行\n第二行", "标题", PLAT_MB_OK);
    std::fflush(stderr);
    _dup2(saved, 2);
    _close(saved);
    std::fclose(f);
    CHECK(g_box.calls == 0);
    CHECK_BYTES(read_raw(sink), "[\xE6\xA0\x87\xE9\xA2\x98] notice\n"
                                "\xE7\xAC\xAC\xE4\xB8\x80\xE8\xA1\x8C\n\xE7\xAC\xAC\xE4\xBA\x8C\xE8\xA1\x8C\n");

    _putenv("TFD_MESSAGES=");
    plat_win_set_message_box(nullptr);
}

// ---- text conversions ----------------------------------------------------

void test_conversions() {
    CHECK_BYTES(std::string("铁塔"), "\xCC\xFA\xCB\xFE");  // the literals are GBK
    CHECK_BYTES(plat_gbk_to_utf8("铁塔 a"), "\xE9\x93\x81\xE5\xA1\x94 a");
    CHECK_BYTES(plat_utf8_to_gbk("\xE9\x93\x81\xE5\xA1\x94 a"), "\xCC\xFA\xCB\xFE a");
    // Bytes that are not GBK stay as they are, the rest is converted.
    CHECK_BYTES(plat_gbk_to_utf8("a\xFF" "b\xCC\xFA\x81"), "a\xFF" "b\xE9\x93\x81\x81");
    // A character that GBK lacks (Thai U+0E01) stays as it is.
    CHECK_BYTES(plat_utf8_to_gbk("\xE0\xB8\x81x"), "\xE0\xB8\x81x");
    CHECK(plat_win_wide("基础\xD5\x5C") == std::wstring(L"\u57FA\u7840") + plat_win_wide("\xD5\x5C"));
    CHECK(plat_win_wide("\xD5\x5C").size() == 1);
    CHECK_BYTES(plat_win_gbk(L"\u5DE5\u7A0B"), "工程");
}

// ---- files ---------------------------------------------------------------

void test_files() {
    // A folder and a file with Chinese names, reached through GBK paths.
    std::wstring sub_w = g_dir_w + L"\\\u5DE5\u7A0B";  // 工程
    CHECK(_wmkdir(sub_w.c_str()) == 0);
    std::string sub = g_dir + "\\工程";
    std::string file = sub + "\\基础甲.res";

    FILE* f = plat_fopen(file.c_str(), "w");
    CHECK(f != nullptr);
    if (f) {
        std::fputs("第1行\n2\n", f);
        CHECK(plat_fclose_written(f) == 0);
    }
    // The name on disk is the UTF-16 form of the GBK name; text mode wrote
    // CR LF.
    std::wstring file_w = sub_w + L"\\\u57FA\u7840\u7532.res";
    CHECK_BYTES(read_raw(file_w), "\xB5\xDA" "1\xD0\xD0\r\n2\r\n");
    CHECK(plat_file_exists(file.c_str()));
    CHECK(plat_file_exists(sub.c_str()));

    // Read back in text mode: the CR is gone, and so it is through the line
    // reader from a binary open.
    char buf[64];
    bool eol = false;
    f = plat_fopen(file.c_str(), "r");
    CHECK(f != nullptr);
    if (f) {
        CHECK(plat_read_line(f, buf, sizeof buf, &eol) && eol);
        CHECK_BYTES(buf, "第1行");
        std::fclose(f);
    }
    f = plat_fopen(file.c_str(), "rb");
    CHECK(f != nullptr);
    if (f) {
        CHECK(plat_read_line(f, buf, sizeof buf, &eol) && eol);
        CHECK_BYTES(buf, "第1行");
        CHECK(plat_read_line(f, buf, sizeof buf, &eol) && eol);
        CHECK_BYTES(buf, "2");
        std::fclose(f);
    }
    // Case is the file system's: another spelling opens the same file.
    std::string upper = sub + "\\基础甲.RES";
    f = plat_fopen(upper.c_str(), "r");
    CHECK(f != nullptr);
    if (f) std::fclose(f);

    // A GBK trail byte equal to '\' is no separator.
    std::string trail = sub + "\\\xD5\x5C.txt";
    f = plat_fopen(trail.c_str(), "w");
    CHECK(f != nullptr);
    if (f) std::fclose(f);
    CHECK(plat_file_exists(trail.c_str()));
    WIN32_FIND_DATAW fd;
    std::wstring pattern = sub_w + L"\\*.txt";
    HANDLE h = FindFirstFileW(pattern.c_str(), &fd);
    CHECK(h != INVALID_HANDLE_VALUE);
    if (h != INVALID_HANDLE_VALUE) {
        CHECK(std::wstring(fd.cFileName) == plat_win_wide("\xD5\x5C.txt"));
        CHECK(!FindNextFileW(h, &fd));
        FindClose(h);
    }

    // No file: an empty name, a folder, a missing folder.
    for (const char* mode : {"r", "w"}) {
        CHECK(plat_fopen("", mode) == nullptr);
        CHECK(plat_fopen(sub.c_str(), mode) == nullptr);
        CHECK(plat_fopen((sub + "\\").c_str(), mode) == nullptr);
        CHECK(plat_fopen((sub + "\\无\\a.txt").c_str(), mode) == nullptr);
    }
    CHECK(!plat_file_exists(""));
    CHECK(!plat_file_exists((sub + "\\无.txt").c_str()));

    // Rename replaces an existing file, as a finished output replaces the
    // previous one.
    std::string a = sub + "\\甲.dxf", b = sub + "\\甲.dxf.tmp";
    f = plat_fopen(a.c_str(), "w");
    if (f) {
        std::fputs("old\n", f);
        std::fclose(f);
    }
    f = plat_fopen(b.c_str(), "w");
    if (f) {
        std::fputs("new\n", f);
        std::fclose(f);
    }
    CHECK(plat_rename(b.c_str(), a.c_str()) == 0);
    CHECK(!plat_file_exists(b.c_str()));
    CHECK_BYTES(read_raw(sub_w + L"\\\u7532.dxf"), "new\r\n");
    CHECK(plat_rename(b.c_str(), a.c_str()) != 0);  // gone already
    CHECK(plat_remove(a.c_str()) == 0);
    CHECK(!plat_file_exists(a.c_str()));
    CHECK(plat_remove(a.c_str()) != 0);

    // The host path is the path as written.
    CHECK_BYTES(plat_host_path("C:\\TFD\\\\jobs\\a.dat"), "C:\\TFD\\\\jobs\\a.dat");
}

// ---- outputs: read-only files, names, temporary files --------------------

void test_outputs() {
    std::string keep = g_dir + "\\keep.txt";
    std::wstring keep_w = g_dir_w + L"\\keep.txt";

    // A read-only file is not written, neither directly nor through a
    // temporary file renamed over it.
    write_raw(keep_w, "previous\n");
    CHECK(SetFileAttributesW(keep_w.c_str(), FILE_ATTRIBUTE_READONLY));
    CHECK(plat_file_read_only(keep.c_str()));
    errno = 0;
    CHECK(plat_fopen(keep.c_str(), "w") == nullptr);
    CHECK(errno == EACCES);
    OutFile o;
    CHECK(!outfile_open(&o, keep));
    CHECK(SetFileAttributesW(keep_w.c_str(), FILE_ATTRIBUTE_NORMAL));
    CHECK(!plat_file_read_only(keep.c_str()));
    CHECK(!plat_file_read_only(g_dir.c_str()));
    CHECK(!plat_file_read_only((g_dir + "\\none.txt").c_str()));
    CHECK(plat_is_folder(g_dir.c_str()));
    CHECK(!plat_is_folder(keep.c_str()));
    CHECK(!plat_is_folder(""));

    // Names match as the file system matches them: letter case aside, but
    // a GBK character is no pair of letters (81 41 and 81 61 are two
    // characters, 丂 and 乣).
    CHECK(plat_same_file_name("C:\\TFD\\Jobs\\A.dxf", "c:\\tfd\\jobs\\a.DXF"));
    CHECK(plat_same_file_name("C:\\TFD\\\\D_Clb.Txt", "C:\\TFD\\D_Clb.txt"));
    CHECK(plat_same_file_name("C:/TFD/jobs/../D_Clb.Txt", "C:\\TFD\\.\\D_Clb.txt"));
    CHECK(plat_same_file_name("C:\\工程\\基础甲.CAD", "c:\\工程\\基础甲.cad"));
    CHECK(!plat_same_file_name("C:\\\x81\x41.txt", "C:\\\x81\x61.txt"));
    CHECK(!plat_same_file_name("C:\\基础甲.txt", "C:\\基础乙.txt"));

    // The name a stream was opened for writing by.
    FILE* f = plat_fopen(keep.c_str(), "w");
    CHECK(f != nullptr);
    if (f) {
        CHECK(plat_written_name(f) && std::string(plat_written_name(f)) == keep);
        // Open for writing, the file can still be removed, as elsewhere.
        CHECK(plat_remove(keep.c_str()) == 0);
        std::fclose(f);
        CHECK(!plat_file_exists(keep.c_str()));
    }

    // A complete output replaces the previous one; its temporary file is
    // gone.
    write_raw(keep_w, "previous\n");
    CHECK(outfile_open(&o, keep));
    if (o.file) {
        std::fputs("new\n", o.file);
        CHECK(outfile_commit(&o));
    }
    CHECK_BYTES(read_raw(keep_w), "new\r\n");
    CHECK(!plat_file_exists((keep + ".tmp").c_str()));
}

// ---- clock ---------------------------------------------------------------

void test_clock() {
    _putenv("TZ=CST-8");
    _tzset();
    _putenv("SOURCE_DATE_EPOCH=1700000000");
    struct tm t;
    plat_now(&t);
    CHECK(t.tm_year + 1900 == 2023 && t.tm_mon + 1 == 11 && t.tm_mday == 14);
    CHECK(t.tm_hour == 22 && t.tm_min == 13 && t.tm_sec == 20);
    // Not a number, or unset: the local clock, eight hours ahead of UTC here.
    for (const char* sde : {"SOURCE_DATE_EPOCH=12x", "SOURCE_DATE_EPOCH="}) {
        _putenv(sde);
        time_t now = time(nullptr);
        plat_now(&t);
        struct tm u;
        gmtime_s(&u, &now);
        int minutes = (t.tm_hour * 60 + t.tm_min) - (u.tm_hour * 60 + u.tm_min);
        if (minutes < 0) minutes += 24 * 60;
        CHECK(minutes >= 479 && minutes <= 481);
    }
    _putenv("TZ=");
    _tzset();
}

// ---- whole processes: command line, transcript, fatal end ----------------

// Child modes, started by run_child.
int child_main(int argc, char** argv) {
    std::string mode = argv[1];
    if (mode == "--args") {
        std::string joined = plat_join_args(argc, argv);
        std::fwrite(joined.data(), 1, joined.size(), stdout);
        return 0;
    }
    if (mode == "--fatal-half-way") {
        // A run that ends with an error while its output is half written.
        std::string dir = plat_win_gbk(_wgetenv(L"TFD_TEST_DIR"));
        OutFile o;
        if (!outfile_open(&o, dir + "\\keep.txt")) return 3;
        std::fputs("half", o.file);
        std::fflush(o.file);
        plat_fatal("stop", "test");
    }
    if (mode == "--boxes") {
        plat_message_box("数据文件有误", "基础设计程序", PLAT_MB_OK | PLAT_MB_ICONINFORMATION);
        int a = plat_message_box("继续吗?", "基础绘图程序", PLAT_MB_YESNO | PLAT_MB_ICONINFORMATION);
        int b = plat_message_box("再问?", "基础绘图程序", PLAT_MB_YESNO | PLAT_MB_ICONINFORMATION);
        std::printf("%d %d\n", a, b);
        plat_fatal("不能打开D_Control.txt控制文件!", "基础绘图程序");
    }
    return 99;
}

struct ChildRun {
    DWORD code = 999;
    std::string out, err;
};

HANDLE inheritable(const std::wstring& path, bool write) {
    SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, TRUE};
    return CreateFileW(path.c_str(), write ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ, &sa,
                       write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

ChildRun run_child(const std::wstring& args, const std::string& input) {
    ChildRun r;
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring in = g_dir_w + L"\\in.txt", out = g_dir_w + L"\\out.txt", err = g_dir_w + L"\\err.txt";
    write_raw(in, input);
    HANDLE hin = inheritable(in, false), hout = inheritable(out, true), herr = inheritable(err, true);
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = hin;
    si.hStdOutput = hout;
    si.hStdError = herr;
    PROCESS_INFORMATION pi = {};
    std::wstring cmd = L"\"" + std::wstring(self) + L"\" " + args;
    std::vector<wchar_t> line(cmd.begin(), cmd.end());
    line.push_back(0);
    if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi)) {
        WaitForSingleObject(pi.hProcess, 30000);
        GetExitCodeProcess(pi.hProcess, &r.code);
        CloseHandle(pi.hProcess);
        CloseHandle(pi.hThread);
    }
    CloseHandle(hin);
    CloseHandle(hout);
    CloseHandle(herr);
    r.out = read_raw(out);
    r.err = read_raw(err);
    return r;
}

void test_processes() {
    // The exit of a run stopped half-way removes the temporary file, still
    // open as it is, and the previous output stands.
    write_raw(g_dir_w + L"\\keep.txt", "previous\n");
    _wputenv((L"TFD_TEST_DIR=" + g_dir_w).c_str());
    _putenv("TFD_MESSAGES=stderr");
    ChildRun h = run_child(L"--fatal-half-way", "");
    _putenv("TFD_MESSAGES=");
    CHECK(h.code == 1);
    CHECK_BYTES(h.err, "[test] info\nstop\n");
    CHECK_BYTES(read_raw(g_dir_w + L"\\keep.txt"), "previous\n");
    CHECK(read_raw(g_dir_w + L"\\keep.txt.tmp") == "<missing>");

    // The command line is taken in UTF-16 and converted to GBK, whatever
    // the system's code page.
    ChildRun a = run_child(L"--args \"C:\\My Jobs\\\u5DE5\u7A0B\\\u57FA\u7840\u7532.dat\" x", "");
    CHECK(a.code == 0);
    CHECK_BYTES(a.out, "--args C:\\My Jobs\\工程\\基础甲.dat x");

    // The transcript: UTF-8, LF line ends, Yes from "是" in GBK, No at the
    // end of input, then the fatal box and exit code 1.
    _putenv("TFD_MESSAGES=stderr");
    ChildRun b = run_child(L"--boxes", "是\r\n");
    _putenv("TFD_MESSAGES=");
    CHECK(b.code == 1);
    CHECK_BYTES(b.out, "6 7\r\n");
    CHECK_BYTES(b.err,
                "[\xE5\x9F\xBA\xE7\xA1\x80\xE8\xAE\xBE\xE8\xAE\xA1\xE7\xA8\x8B\xE5\xBA\x8F] info\n"
                "\xE6\x95\xB0\xE6\x8D\xAE\xE6\x96\x87\xE4\xBB\xB6\xE6\x9C\x89\xE8\xAF\xAF\n"
                "[\xE5\x9F\xBA\xE7\xA1\x80\xE7\xBB\x98\xE5\x9B\xBE\xE7\xA8\x8B\xE5\xBA\x8F] question\n"
                "\xE7\xBB\xA7\xE7\xBB\xAD\xE5\x90\x97?\n"
                "[\xE5\x9F\xBA\xE7\xA1\x80\xE7\xBB\x98\xE5\x9B\xBE\xE7\xA8\x8B\xE5\xBA\x8F] question\n"
                "\xE5\x86\x8D\xE9\x97\xAE?\n"
                "[\xE5\x9F\xBA\xE7\xA1\x80\xE7\xBB\x98\xE5\x9B\xBE\xE7\xA8\x8B\xE5\xBA\x8F] info\n"
                "\xE4\xB8\x8D\xE8\x83\xBD\xE6\x89\x93\xE5\xBC\x80" "D_Control.txt"
                "\xE6\x8E\xA7\xE5\x88\xB6\xE6\x96\x87\xE4\xBB\xB6!\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && argv[1][0] == '-' && argv[1][1] == '-') return child_main(argc, argv);

    wchar_t tmp[MAX_PATH];
    GetTempPathW(MAX_PATH, tmp);
    g_dir_w = std::wstring(tmp) + L"tfd-platform-" + std::to_wstring(GetCurrentProcessId());
    _wmkdir(g_dir_w.c_str());
    g_dir = plat_win_gbk(g_dir_w.c_str());

    test_message_box_call();
    test_conversions();
    test_files();
    test_outputs();
    test_clock();
    test_processes();

    std::printf("platform tests (system code page %u): %d checks, %d failed\n", GetACP(), g_checks,
                g_failed);
    remove_tree(g_dir_w);
    return g_failed;
}
