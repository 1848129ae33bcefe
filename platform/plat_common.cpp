// Platform layer: what is the same on every operating system (the names of
// the files being written, the message transcript on standard error, the
// fatal end, line reading, buffer copies).
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/plat.h"
#include "platform/plat_internal.h"

namespace {

// Streams opened for writing, with the names they were opened by (for
// messages about what is written to them).  A stream address reused by a
// later open takes the new name.
struct WrittenFile {
    FILE* file;
    std::string name;
};
std::vector<WrittenFile> g_written;

std::string g_last_written;

}  // namespace

void plat_remember_written(FILE* f, const char* name) {
    g_last_written = name;
    for (WrittenFile& w : g_written)
        if (w.file == f) {
            w.name = name;
            return;
        }
    g_written.push_back(WrittenFile{f, name});
}

const char* plat_written_name(FILE* f) {
    if (!f) return g_last_written.empty() ? nullptr : g_last_written.c_str();
    for (const WrittenFile& w : g_written)
        if (w.file == f) return w.name.c_str();
    return nullptr;
}

bool plat_answer_is_yes(const char* line) {
    std::string a = line ? line : "";
    while (!a.empty() && (a.back() == '\n' || a.back() == '\r' || a.back() == ' ' || a.back() == '\t'))
        a.pop_back();
    size_t s = 0;
    while (s < a.size() && (a[s] == ' ' || a[s] == '\t')) ++s;
    a = a.substr(s);
    std::string lower;
    for (char c : a) lower.push_back((char)std::tolower((unsigned char)c));
    if (lower == "y" || lower == "yes" || a == "是") return true;
    // The answer may come in UTF-8 from a terminal: "是" is E6 98 AF.
    return a == "\xE6\x98\xAF";
}

int plat_box_to_stderr(const char* text, const char* caption, unsigned flags) {
    const char* kind = (flags & PLAT_MB_YESNO) ? "question"
                       : (flags & PLAT_MB_ICONINFORMATION) ? "info" : "notice";
    std::string block = "[" + plat_gbk_to_utf8(caption ? caption : "") + "] " + kind + "\n" +
                        plat_gbk_to_utf8(text ? text : "") + "\n";
    fflush(stdout);
    fputs(block.c_str(), stderr);
    fflush(stderr);
    if (!(flags & PLAT_MB_YESNO)) return PLAT_IDOK;
    char line[256];
    if (!fgets(line, sizeof line, stdin)) return PLAT_IDNO;
    return plat_answer_is_yes(line) ? PLAT_IDYES : PLAT_IDNO;
}

void plat_fatal(const char* text, const char* caption) {
    plat_message_box(text, caption, PLAT_MB_OK | PLAT_MB_ICONINFORMATION);
    exit(1);
}

bool plat_fixed_epoch(time_t* out) {
    const char* sde = getenv("SOURCE_DATE_EPOCH");
    if (!sde || !*sde) return false;
    char* end = nullptr;
    long long v = strtoll(sde, &end, 10);
    if (!end || *end != 0) return false;
    *out = (time_t)v;
    return true;
}

int plat_fclose_written(FILE* f) {
    if (!f) return -1;
    int bad = fflush(f) != 0 || ferror(f);
    if (fclose(f) != 0) bad = 1;
    return bad;
}

bool plat_read_line(FILE* f, char* buf, size_t size, bool* had_eol) {
    if (had_eol) *had_eol = false;
    if (size == 0) return false;
    if (!fgets(buf, (int)size, f)) {
        buf[0] = 0;
        return false;
    }
    size_t n = std::strlen(buf);
    if (n > 0 && buf[n - 1] == '\n') {
        buf[--n] = 0;
        if (had_eol) *had_eol = true;
        if (n > 0 && buf[n - 1] == '\r') buf[--n] = 0;
    } else if (n > 0 && buf[n - 1] == '\r') {
        // CR as the last byte the buffer could take: a CR LF line end split
        // by the buffer, or a lone CR at the end of the file.
        int c = fgetc(f);
        if (c == '\n' || c == EOF) {
            buf[--n] = 0;
            if (had_eol) *had_eol = (c == '\n');
        } else {
            ungetc(c, f);
        }
    }
    return true;
}

bool plat_copy_fit(char* dst, size_t size, const char* src) {
    size_t n = std::strlen(src);
    if (n + 1 > size) {
        if (size) dst[0] = 0;
        return false;
    }
    std::memcpy(dst, src, n + 1);
    return true;
}
