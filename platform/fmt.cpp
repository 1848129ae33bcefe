// printf with fixed-point ties rounded away from zero.
//
// The format is walked conversion by conversion.  Everything but a
// fixed-point conversion is handed to the C library as it stands; for a %f
// the binary value is tested for an exact tie at the asked precision (its
// decimal expansion ends in a 5 right after the last printed digit), and a
// tie is moved one unit of the last binary place away from zero, which the
// C library then rounds outwards without changing any other digit.
#include "platform/fmt.h"

#include "platform/plat.h"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// True when v printed with prec digits after the point lies exactly
// half-way between two results.  v = m 2^e with m odd; 2 v 10^p =
// m 5^p 2^(e+p+1) is an odd integer (v 10^p ends in exactly .5) only when
// e + p + 1 = 0.
bool is_exact_tie(double v, int prec) {
    if (!std::isfinite(v) || v == 0 || prec < 0 || prec > 1100) return false;
    int exp2;
    double f = std::frexp(std::fabs(v), &exp2);
    long long m = (long long)std::ldexp(f, 53);
    int e = exp2 - 53;
    while ((m & 1) == 0) {
        m >>= 1;
        ++e;
    }
    return e + prec + 1 == 0;
}

// Value moved far enough away from zero that printf rounds the tie up, but
// not so far that any other digit changes.
double away_from_tie(double v, int prec) {
    double up = std::nextafter(v, v < 0 ? -INFINITY : INFINITY);
    (void)prec;
    return up;
}

void append_conv(std::string& out, const std::string& directive, ...) {
    va_list ap;
    va_start(ap, directive);
    va_list ap2;
    va_copy(ap2, ap);
    char small[256];
    int n = std::vsnprintf(small, sizeof small, directive.c_str(), ap);
    va_end(ap);
    if (n < 0) {
        va_end(ap2);
        return;
    }
    if (n < (int)sizeof small) {
        out.append(small, n);
    } else {
        std::vector<char> big(n + 1);
        std::vsnprintf(big.data(), big.size(), directive.c_str(), ap2);
        out.append(big.data(), n);
    }
    va_end(ap2);
}

// Formats into a string; a directive it does not know is copied as it stands.
void format_to(std::string& out, const char* f, va_list ap) {
    while (*f) {
        if (*f != '%') {
            const char* p = std::strchr(f, '%');
            size_t n = p ? (size_t)(p - f) : std::strlen(f);
            out.append(f, n);
            f += n;
            continue;
        }
        const char* start = f++;
        if (*f == '%') {
            out.push_back('%');
            ++f;
            continue;
        }
        // flags
        while (*f && std::strchr("-+ #0'", *f)) ++f;
        int width_arg = 0, prec_arg = 0;
        int star_width = 0, star_prec = 0;
        if (*f == '*') {
            width_arg = 1;
            star_width = va_arg(ap, int);
            ++f;
        } else {
            while (*f >= '0' && *f <= '9') ++f;
        }
        int prec = -1;
        if (*f == '.') {
            ++f;
            if (*f == '*') {
                prec_arg = 1;
                star_prec = va_arg(ap, int);
                prec = star_prec < 0 ? -1 : star_prec;
                ++f;
            } else {
                prec = 0;
                while (*f >= '0' && *f <= '9') prec = prec * 10 + (*f++ - '0');
            }
        }
        // length
        int len = 0;  // 0 none, 1 l, 2 ll, 3 h, 4 hh, 5 L, 6 z, 7 j, 8 t
        if (*f == 'l') {
            ++f;
            len = 1;
            if (*f == 'l') {
                ++f;
                len = 2;
            }
        } else if (*f == 'h') {
            ++f;
            len = 3;
            if (*f == 'h') {
                ++f;
                len = 4;
            }
        } else if (*f == 'L') {
            ++f;
            len = 5;
        } else if (*f == 'z') {
            ++f;
            len = 6;
        } else if (*f == 'j') {
            ++f;
            len = 7;
        } else if (*f == 't') {
            ++f;
            len = 8;
        }
        char conv = *f;
        if (!conv) {
            out.append(start);
            return;
        }
        ++f;
        std::string directive(start, f);
        auto emit_int = [&](auto value) {
            if (width_arg && prec_arg) append_conv(out, directive, star_width, star_prec, value);
            else if (width_arg) append_conv(out, directive, star_width, value);
            else if (prec_arg) append_conv(out, directive, star_prec, value);
            else append_conv(out, directive, value);
        };
        switch (conv) {
        case 'd': case 'i':
            if (len == 1) emit_int(va_arg(ap, long));
            else if (len == 2) emit_int(va_arg(ap, long long));
            else if (len == 6) emit_int(va_arg(ap, size_t));
            else if (len == 7) emit_int(va_arg(ap, intmax_t));
            else if (len == 8) emit_int(va_arg(ap, ptrdiff_t));
            else emit_int(va_arg(ap, int));
            break;
        case 'u': case 'x': case 'X': case 'o':
            if (len == 1) emit_int(va_arg(ap, unsigned long));
            else if (len == 2) emit_int(va_arg(ap, unsigned long long));
            else if (len == 6) emit_int(va_arg(ap, size_t));
            else if (len == 7) emit_int(va_arg(ap, uintmax_t));
            else if (len == 8) emit_int(va_arg(ap, ptrdiff_t));
            else emit_int(va_arg(ap, unsigned int));
            break;
        case 'c':
            emit_int(va_arg(ap, int));
            break;
        case 's':
            emit_int(va_arg(ap, const char*));
            break;
        case 'p':
            emit_int(va_arg(ap, void*));
            break;
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A': {
            if (len == 5) {
                long double lv = va_arg(ap, long double);
                emit_int(lv);
                break;
            }
            double v = va_arg(ap, double);
            if ((conv == 'f' || conv == 'F') && std::isfinite(v)) {
                int p = prec < 0 ? 6 : prec;
                if (is_exact_tie(v, p)) v = away_from_tie(v, p);
            }
            emit_int(v);
            break;
        }
        case 'n':
            (void)va_arg(ap, void*);
            break;
        default:
            out.append(directive);
            break;
        }
    }
}

// ---- refusal of numbers that are not finite --------------------------------

const char* g_refusal_caption = "铁塔基础程序";

bool word_char(unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; }

[[noreturn]] void refuse_nonfinite(const char* file) {
    std::string text = "计算结果中有无效数值(非有限数)，不能写入文件";
    if (file && *file) {
        // An output written under its temporary name is named as itself.
        std::string name = file;
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0)
            name.erase(name.size() - 4);
        text += "(" + name + ")";
    }
    text += "!";
    plat_fatal(text.c_str(), g_refusal_caption);
}

void check_finite(const std::string& out, FILE* f) {
    if (!fmt_has_nonfinite(out.data(), out.size())) return;
    const char* name = f ? plat_written_name(f) : nullptr;
    refuse_nonfinite(name ? name : plat_written_name(nullptr));
}

}  // namespace

void fmt_set_refusal_caption(const char* caption) { g_refusal_caption = caption; }

bool fmt_has_nonfinite(const char* text, size_t n) {
    for (size_t i = 0; i + 3 <= n; ++i) {
        char a = (char)std::tolower((unsigned char)text[i]);
        if (a != 'n' && a != 'i') continue;
        char b = (char)std::tolower((unsigned char)text[i + 1]);
        char c = (char)std::tolower((unsigned char)text[i + 2]);
        bool hit = (a == 'n' && b == 'a' && c == 'n') || (a == 'i' && b == 'n' && c == 'f');
        if (!hit) continue;
        if (i > 0 && word_char((unsigned char)text[i - 1])) continue;
        if (i + 3 < n && std::isalnum((unsigned char)text[i + 3])) continue;
        return true;
    }
    return false;
}

int fmt_vsnprintf(char* buf, size_t size, const char* format, va_list ap) {
    std::string out;
    va_list cp;
    va_copy(cp, ap);
    format_to(out, format, cp);
    va_end(cp);
    check_finite(out, nullptr);
    if (size > 0) {
        size_t n = out.size() < size - 1 ? out.size() : size - 1;
        std::memcpy(buf, out.data(), n);
        buf[n] = 0;
    }
    return (int)out.size();
}

int fmt_snprintf(char* buf, size_t size, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    int n = fmt_vsnprintf(buf, size, format, ap);
    va_end(ap);
    return n;
}

int fmt_fprintf(FILE* f, const char* format, ...) {
    std::string out;
    va_list ap;
    va_start(ap, format);
    format_to(out, format, ap);
    va_end(ap);
    check_finite(out, f);
    size_t w = std::fwrite(out.data(), 1, out.size(), f);
    return w == out.size() ? (int)w : -1;
}

std::string fmt_string(const char* format, ...) {
    std::string out;
    va_list ap;
    va_start(ap, format);
    format_to(out, format, ap);
    va_end(ap);
    check_finite(out, nullptr);
    return out;
}

std::string fmt_fixed(double value, int precision) {
    return fmt_string("%.*f", precision, value);
}
