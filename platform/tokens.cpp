// Whitespace-delimited token reader for the suite's free-format text files.
#include "platform/tokens.h"

#include <cerrno>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/plat.h"

namespace {

// Reads the next token into buf; false at end of file or when the token
// does not fit.
bool next_token(FILE* f, char* buf, size_t size, bool* too_long) {
    if (too_long) *too_long = false;
    int c;
    do {
        c = fgetc(f);
    } while (c != EOF && std::isspace(c));
    if (c == EOF) return false;
    size_t n = 0;
    while (c != EOF && !std::isspace(c)) {
        if (n + 1 >= size) {
            if (too_long) *too_long = true;
            // Swallow the rest of the token.
            while (c != EOF && !std::isspace(c)) c = fgetc(f);
            buf[0] = 0;
            return false;
        }
        buf[n++] = (char)c;
        c = fgetc(f);
    }
    buf[n] = 0;
    return true;
}

bool parse_long(const char* s, long* out) {
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    if (end == s || *end != 0 || errno == ERANGE) return false;
    *out = v;
    return true;
}


[[noreturn]] void fail(TokenReader* r) { plat_fatal(r->fail_text, r->fail_caption); }

}  // namespace

bool tok_try_word(FILE* f, char* buf, size_t size) { return next_token(f, buf, size, nullptr); }

bool tok_try_long(FILE* f, long* out) {
    char buf[128];
    if (!next_token(f, buf, sizeof buf, nullptr)) return false;
    return parse_long(buf, out);
}

bool tok_try_double(FILE* f, double* out) {
    char buf[128];
    if (!next_token(f, buf, sizeof buf, nullptr)) return false;
    return tok_parse_double(buf, out);
}

void tok_word(TokenReader* r, char* buf, size_t size) {
    if (!next_token(r->file, buf, size, nullptr)) fail(r);
}

long tok_long(TokenReader* r) {
    long v;
    if (!tok_try_long(r->file, &v)) fail(r);
    return v;
}

double tok_double(TokenReader* r) {
    double v;
    if (!tok_try_double(r->file, &v)) fail(r);
    return v;
}

long tok_trunc(double v) {
    if (std::isnan(v)) plat_fatal("数值计算错误!", "铁塔基础设计程序");
    if (v >= (double)LONG_MAX) return LONG_MAX;
    if (v <= (double)LONG_MIN) return LONG_MIN;
    return (long)v;
}

bool tok_parse_double(const char* s, double* out) {
    // Only plain decimal numbers: no hexadecimal, no inf or nan.
    for (const char* p = s; *p; ++p)
        if (!(std::isdigit((unsigned char)*p) || *p == '+' || *p == '-' || *p == '.' ||
              *p == 'e' || *p == 'E'))
            return false;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(s, &end);
    if (end == s || *end != 0 || !std::isfinite(v)) return false;
    *out = v;
    return true;
}
