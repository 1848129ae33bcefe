// Replay of the damaged-input table tests/regress/: one folder per case, a
// case.txt naming the program, its command line, the expected exit code and
// messages, and a root/ folder of files laid over a fresh copy of the sample
// installation.  Each case must end within a second, write no number that is
// not finite into any file, keep every drawing, drawing data file and
// hand-off file that existed before the run as it was, and leave no
// temporary file behind.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <ostream>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace {

// One case.txt in parsed form. Problems in the file are stored in parse_error instead of being
// raised, because the cases are read while the tests are being registered; the test body then
// fails on a non-empty parse_error.
struct RegressCase {
    std::string name;  // folder name
    std::string dir;   // host path of the folder
    std::string program;
    std::string arg;
    std::string t_name;
    // Tells a name key with an empty value, which writes a T_Name.txt holding just a newline, from
    // no name key, which leaves the installation's own file in place.
    bool has_name = false;
    // Asks for one run on the undamaged installation first, so that there are outputs the damaged
    // run could spoil.
    bool prior = false;
    std::vector<std::string> readonly;
    int rc = -1;
    std::vector<std::string> messages;
    std::string note;
    std::string parse_error;
};

std::string regress_dir() { return h_source_dir() + "/tests/regress"; }

// Each line is a key, one space and the value up to the line end: "rc 1" gives key "rc" and value
// "1". A line without a space is all key with an empty value. Repeated readonly and message lines
// add up; for the other keys the last line wins.
RegressCase read_case(const std::string& name) {
    RegressCase c;
    c.name = name;
    c.dir = regress_dir() + "/" + name;
    std::string text = h_read(c.dir + "/case.txt");
    if (text.empty()) c.parse_error = "case.txt missing or empty";
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        // A last line without a newline ends at the text's size; pos then becomes size + 1 and the
        // loop stops.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        // Without this a file with CRLF line ends would leave a carriage return in every value,
        // and program names and messages would not match.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        size_t sp = line.find(' ');
        std::string key = line.substr(0, sp);
        std::string value = sp == std::string::npos ? "" : line.substr(sp + 1);
        if (key == "program") c.program = value;
        else if (key == "arg") c.arg = value;
        else if (key == "name") c.t_name = value, c.has_name = true;
        else if (key == "prior") c.prior = value == "yes";
        else if (key == "readonly") c.readonly.push_back(value);
        else if (key == "rc") c.rc = std::atoi(value.c_str());
        else if (key == "message") c.messages.push_back(value);
        else if (key == "note") c.note = value;
        else c.parse_error = "unknown key " + key;
    }
    // Checked after the loop since keys may come in any order. rc starts at -1, so an expected
    // exit code of 0 still counts as given.
    if (c.program.empty()) c.parse_error = "no program";
    if (c.rc < 0) c.parse_error = "no rc";
    return c;
}

// Folders without a case.txt are passed over, and a regress folder that cannot be opened gives an
// empty list.
std::vector<RegressCase> all_cases() {
    std::vector<std::string> names;
    if (DIR* d = opendir(regress_dir().c_str())) {
        while (struct dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n == "." || n == "..") continue;
            if (h_exists(regress_dir() + "/" + n + "/case.txt")) names.push_back(n);
        }
        closedir(d);
    }
    // readdir returns entries in no set order; sorting keeps the test order the same from one
    // machine to the next.
    std::sort(names.begin(), names.end());
    std::vector<RegressCase> cases;
    for (const std::string& n : names) cases.push_back(read_case(n));
    return cases;
}

// Every regular file under root, by path relative to root, with its bytes.
void list_files(const std::string& root, const std::string& rel,
                std::map<std::string, std::string>* out) {
    // The empty rel of the first call must not put a slash in front: keys read "c/TFD/jobs/x.cad",
    // and the tests use them as paths below root.
    std::string dir = rel.empty() ? root : root + "/" + rel;
    DIR* d = opendir(dir.c_str());
    if (!d) return;
    while (struct dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n == "." || n == "..") continue;
        std::string r = rel.empty() ? n : rel + "/" + n;
        struct stat st;
        // lstat does not follow symbolic links, so a link is neither a directory nor a regular
        // file here and the recursion cannot run in a circle.
        if (lstat((root + "/" + r).c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) list_files(root, r, out);
        else if (S_ISREG(st.st_mode)) (*out)[r] = h_read(root + "/" + r);
    }
    closedir(d);
}

std::string lower(std::string s) {
    // The cast matters for bytes above 0x7F, as in Chinese names: tolower is undefined for a
    // negative char other than EOF.
    for (char& c : s) c = (char)std::tolower((unsigned char)c);
    return s;
}

std::string base_name(const std::string& rel) {
    size_t s = rel.rfind('/');
    return s == std::string::npos ? rel : rel.substr(s + 1);
}

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Drawings, drawing data files and hand-off files: what a refused run must
// leave as it found.
bool kept_output(const std::string& rel) {
    // The name is compared in lower case, the "/jobs/" folder as written. So c/TFD/jobs/slab2.txt
    // is kept output, while c/TFD/program/T_Name.txt is not.
    std::string b = lower(base_name(rel));
    if (ends_with(b, ".cad") || ends_with(b, ".dxf")) return true;
    if (b.compare(0, 2, "b_") == 0 || b.compare(0, 2, "l_") == 0) return true;
    if (b == "d_clb.txt" || b == "t_namely.txt") return true;
    return ends_with(b, ".txt") && rel.find("/jobs/") != std::string::npos;
}

// "nan" or "inf" as a number: not inside a word, in any letter case.
bool has_nonfinite_token(const std::string& s) {
    // The two sides differ: a dot or underscore before the token makes it part of a word, after it
    // does not. "-nan(ind)" and "inf," are found; "info" and "x.inf" are not.
    auto word = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; };
    for (size_t i = 0; i + 3 <= s.size(); ++i) {
        std::string t = lower(s.substr(i, 3));
        if (t != "nan" && t != "inf") continue;
        if (i > 0 && word((unsigned char)s[i - 1])) continue;
        if (i + 3 < s.size() && std::isalnum((unsigned char)s[i + 3])) continue;
        return true;
    }
    return false;
}

struct TimedRun {
    int exit_code = -1;
    bool timed_out = false;
    double seconds = 0;
    std::string err;
};

// Runs the program in root with a wall-time limit; killed when it is over.
TimedRun run_timed(const std::string& root, const RegressCase& c, double limit) {
    TimedRun r;
    char eerr[] = "/tmp/tfd-regress-err-XXXXXX";
    int ferr = mkstemp(eerr);
    int fnull = open("/dev/null", O_RDWR);
    std::string exe = h_bin_dir() + "/" + c.program;
    std::string arg = h_gbk(c.arg);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        // Input from /dev/null gives end of file at once, so a program that asks a question does
        // not wait for a terminal.
        dup2(fnull, 0);
        dup2(fnull, 1);
        dup2(ferr, 2);
        setenv("TFD_ROOT", root.c_str(), 1);
        setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
        // _exit keeps the forked child from flushing the test runner's copied buffers or running
        // its exit handlers. 126 marks a failed chdir, 127 a failed execv.
        if (chdir(root.c_str()) != 0) _exit(126);
        std::vector<char*> av{const_cast<char*>(exe.c_str())};
        // An empty arg means no argument at all, not an empty string as the first one.
        if (!c.arg.empty()) av.push_back(const_cast<char*>(arg.c_str()));
        av.push_back(nullptr);
        execv(exe.c_str(), av.data());
        _exit(127);
    }
    int st = 0;
    for (;;) {
        // waitpid returns 0 while the child runs. Its end is tested before the limit, so a child
        // found finished is not counted as timed out.
        pid_t w = waitpid(pid, &st, WNOHANG);
        double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (w == pid) {
            r.seconds = t;
            break;
        }
        if (t > limit) {
            kill(pid, SIGKILL);
            // Reaps the killed child and fills st, which then yields exit code 128 + 9 = 137.
            waitpid(pid, &st, 0);
            r.timed_out = true;
            r.seconds = t;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A crash becomes 128 plus the signal number, for example 139 for signal 11, and so differs
    // from an ordinary small rc.
    r.exit_code = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    std::string s;
    char b[4096];
    // The child wrote through a duplicate of this descriptor, which shares its file offset;
    // without going back to the start the read would find nothing.
    lseek(ferr, 0, SEEK_SET);
    ssize_t n;
    while ((n = read(ferr, b, sizeof b)) > 0) s.append(b, n);
    r.err = s;
    close(ferr);
    close(fnull);
    unlink(eerr);
    return r;
}

// Makes one shell word: a single quote inside closes the quoted part, adds an escaped quote and
// opens it again, so a'b becomes 'a'\''b'.
std::string quote(const std::string& s) {
    std::string q = "'";
    for (char ch : s) q += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return q + "'";
}

// Names the case in test output instead of dumping its bytes.
void PrintTo(const RegressCase& c, std::ostream* os) { *os << c.name; }

class DamagedInput : public testing::TestWithParam<RegressCase> {};

// The order of the setup counts: T_Name.txt, the earlier run, the damaged files, the write
// protection, and only then the snapshot. The damage itself is thus part of the "before" state,
// and only what the timed run does is judged.
TEST_P(DamagedInput, RefusedCleanly) {
    const RegressCase& c = GetParam();
    ASSERT_TRUE(c.parse_error.empty()) << c.name << ": " << c.parse_error;
    std::string root = h_make_root(true);
    ASSERT_FALSE(root.empty());
    if (c.has_name) h_write(root + "/c/TFD/program/T_Name.txt", h_gbk(c.t_name) + "\n");
    if (c.prior) {
        // The generous limit only catches a hang; the exit code of this run is not checked.
        TimedRun first = run_timed(root, c, 30.0);
        ASSERT_FALSE(first.timed_out) << "the run on the untouched installation did not end";
    }
    if (h_exists(c.dir + "/root")) {
        // The "/." copies the contents of the case's root folder into the installation instead of
        // creating a folder named root inside it. A T_Name.txt among them replaces the one written
        // above.
        ProgRun cp = h_shell("cp -R " + quote(c.dir + "/root/.") + " " + quote(root));
        ASSERT_EQ(cp.exit_code, 0) << cp.out;
    }
    // Comes after the copy, which may have to overwrite these same files.
    for (const std::string& rel : c.readonly) {
        std::string path = root + "/" + rel;
        ASSERT_TRUE(h_exists(path)) << "readonly file " << rel << " does not exist";
        ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    }
    std::map<std::string, std::string> before, after;
    list_files(root, "", &before);

    TimedRun r = run_timed(root, c, 1.0);
    SCOPED_TRACE(c.name + ": " + c.note);
    EXPECT_FALSE(r.timed_out) << "killed after " << r.seconds << " s";
    EXPECT_EQ(r.exit_code, c.rc) << r.err;
    for (const std::string& m : c.messages)
        EXPECT_NE(r.err.find(m), std::string::npos) << "message \"" << m << "\" not in:\n" << r.err;

    list_files(root, "", &after);
    // Only new or changed files are searched for nan and inf, since a damaged input may hold them
    // on purpose. The .tmp check covers all files, so a case must not bring one along.
    for (const auto& f : after) {
        auto b = before.find(f.first);
        bool changed = b == before.end() || b->second != f.second;
        if (changed) {
            EXPECT_FALSE(has_nonfinite_token(f.second)) << f.first << " holds nan or inf";
        }
        EXPECT_FALSE(ends_with(f.first, ".tmp")) << f.first << " left behind";
    }
    for (const auto& f : before) {
        if (!kept_output(f.first)) continue;
        auto a = after.find(f.first);
        EXPECT_TRUE(a != after.end()) << f.first << " was removed";
        if (a != after.end()) {
            EXPECT_TRUE(a->second == f.second) << f.first << " was changed";
        }
    }
    h_shell("chmod -R u+w " + quote(root));
    h_cleanup(root);
}

// Test names may hold only letters, digits and underscores and must be unique, so two folders such
// as a-b and a_b would clash.
std::string case_name(const testing::TestParamInfo<RegressCase>& info) {
    std::string n;
    for (char ch : info.param.name) n += std::isalnum((unsigned char)ch) ? ch : '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Regress, DamagedInput, testing::ValuesIn(all_cases()), case_name);
// Lets the program pass when all_cases() finds nothing; googletest otherwise reports a
// parameterized test without instances as a failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DamagedInput);

// A drawing run ended by a signal while its drawing is half written (here:
// waiting for the answer to its question about the bolt cage) leaves
// neither the temporary file nor a drawing.
TEST(InterruptedDrawing, SignalLeavesNoTemporaryFile) {
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        std::string root = h_make_root(true);
        ASSERT_FALSE(root.empty());
        h_write(root + "/c/TFD/program/T_Name.txt", "C:\\TFD\\jobs\\draw_slab.cad\n");
        std::string temp = root + "/c/TFD/jobs/draw_slab.dxf.tmp";
        // The parent keeps the write end open and sends nothing, so the drawing program blocks at
        // its question instead of reading end of file.
        int in[2];
        ASSERT_EQ(pipe(in), 0);
        int fnull = open("/dev/null", O_RDWR);
        std::string exe = h_bin_dir() + "/slab_column_drawing";
        pid_t pid = fork();
        if (pid == 0) {
            dup2(in[0], 0);
            close(in[1]);
            dup2(fnull, 1);
            dup2(fnull, 2);
            setenv("TFD_ROOT", root.c_str(), 1);
            if (chdir(root.c_str()) != 0) _exit(126);
            execl(exe.c_str(), exe.c_str(), (char*)nullptr);
            _exit(127);
        }
        close(in[0]);
        bool seen = false;
        // Waits up to 500 x 10 ms = 5 s for the temporary file. A signal sent before it exists
        // would prove nothing about its removal.
        for (int i = 0; i < 500 && !seen; ++i) {
            seen = h_exists(temp);
            if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(seen) << "the drawing never started";
        kill(pid, sig);
        int st = 0;
        waitpid(pid, &st, 0);
        // Closed only after the child has ended; closing it earlier would answer the question with
        // end of file and let the program go on.
        close(in[1]);
        close(fnull);
        // The program must die of the signal itself: one that tidies up and then calls exit fails
        // here, even with no file left.
        EXPECT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == sig) << "signal " << sig;
        EXPECT_FALSE(h_exists(temp)) << "signal " << sig;
        EXPECT_FALSE(h_exists(root + "/c/TFD/jobs/draw_slab.dxf")) << "signal " << sig;
        h_cleanup(root);
    }
}

// A missing uplift table is named as itself and found before the report is
// opened: the previous report stays as it was.
TEST(UpliftTables, MissingTableIsNamedBeforeTheReportIsOpened) {
    for (const char* table : {"T_TableA1.txt", "T_TableA2.txt"}) {
        std::string root = h_make_root(true);
        ASSERT_FALSE(root.empty());
        std::string res = root + "/c/TFD/jobs/dug5.res";
        // A marker text in place of a real report: if it reads back unchanged, the run neither
        // emptied the file nor added to it.
        h_write(res, "previous report\n");
        std::remove((root + "/c/TFD/program/" + table).c_str());
        ProgRun r = h_run(root, "half_dug_column_design", {"C:\\TFD\\jobs\\dug5.dat"});
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_NE(r.err.find(h_utf8(std::string("不能打开数据文件(") + table + ")!")), std::string::npos)
            << r.err;
        EXPECT_EQ(h_read(res), "previous report\n");
        h_cleanup(root);
    }
}

}  // namespace
