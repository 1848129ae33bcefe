// printf with fixed-point ties rounded away from zero.
//
// The format is walked conversion by conversion.  Fixed-point (%f, %lf,
// %F), signed and unsigned decimal (%d, %ld, %u ...), strings and single
// characters are written here; every other conversion (%g, %e, %x, long
// double ...) is handed to the C library as it stands.
//
// A fixed-point number is rounded from its exact binary value: v = m 2^e
// with m a 53-bit integer, so v 10^p = m 10^p 2^e.  For the magnitudes and
// precisions the files use (|v| < 2^127, p <= 22) that product and its
// remainder fit 128-bit integers and the digits come out exactly; beyond
// them the decimal expansion is formed digit by digit (m 5^-e or m 2^e in
// base 10^9).  Either way a remainder of at least one half rounds away from
// zero: the C library's result, except that an exact tie goes outwards
// where it would go to the even digit.
#include "platform/fmt.h"

#include "platform/plat.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

typedef unsigned __int128 u128;

// Output under construction: a buffer on the stack that moves to the heap
// when a text outgrows it.
class Sink {
public:
    Sink() : data_(local_), len_(0), cap_(sizeof local_) {}
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    void put(char c) {
        if (len_ == cap_) grow(1);
        data_[len_++] = c;
    }
    void put(const char* s, size_t n) {
        if (n > cap_ - len_) grow(n);
        std::memcpy(data_ + len_, s, n);
        len_ += n;
    }
    void fill(char c, size_t n) {
        if (n > cap_ - len_) grow(n);
        std::memset(data_ + len_, c, n);
        len_ += n;
    }
    const char* data() const { return data_; }
    size_t size() const { return len_; }

private:
    void grow(size_t more) {
        size_t cap = cap_ * 2;
        while (cap - len_ < more) cap *= 2;
        heap_.resize(cap);
        if (data_ == local_) std::memcpy(heap_.data(), local_, len_);
        data_ = heap_.data();
        cap_ = cap;
    }

    char local_[512];
    char* data_;
    size_t len_, cap_;
    std::vector<char> heap_;
};

// One conversion's flags, width and precision as parsed.
struct Spec {
    bool left = false;   // '-'
    bool plus = false;   // '+'
    bool space = false;  // ' '
    bool alt = false;    // '#'
    bool zero = false;   // '0'
    bool group = false;  // '\''
    int width = 0;
    int prec = -1;       // -1: none given
};

// Writes body (already signed) into width: left-justified, zero-padded
// after the sign (when zero_ok), or right-justified with blanks.
void pad_out(Sink& out, const Spec& sp, const char* sign, size_t sign_len, const char* body,
             size_t body_len, bool zero_ok) {
    size_t n = sign_len + body_len;
    size_t pad = sp.width > 0 && (size_t)sp.width > n ? (size_t)sp.width - n : 0;
    if (sp.left) {
        out.put(sign, sign_len);
        out.put(body, body_len);
        out.fill(' ', pad);
    } else if (sp.zero && zero_ok) {
        out.put(sign, sign_len);
        out.fill('0', pad);
        out.put(body, body_len);
    } else {
        out.fill(' ', pad);
        out.put(sign, sign_len);
        out.put(body, body_len);
    }
}

// Decimal digits of v into the end of buf (at least 40 bytes); returns the
// first digit.  Zero gives "0".
const char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

char* u64_digits(uint64_t v, char* end) {
    char* p = end;
    while (v >= 100) {
        const unsigned r = (unsigned)(v % 100);
        v /= 100;
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * r, 2);
    }
    if (v >= 10) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * v, 2);
    } else {
        *--p = (char)('0' + v);
    }
    return p;
}

char* u128_digits(u128 v, char* end) {
    const uint64_t kChunk = 10000000000000000000ull;  // 10^19
    if (v <= UINT64_MAX) return u64_digits((uint64_t)v, end);
    char* p = end;
    while (v > UINT64_MAX) {
        uint64_t low = (uint64_t)(v % kChunk);
        v /= kChunk;
        for (int i = 0; i < 19; ++i) {
            *--p = (char)('0' + low % 10);
            low /= 10;
        }
    }
    return u64_digits((uint64_t)v, p);
}

const int kFastMaxPrec = 22;  // 10^22 m < 2^127 for every 53-bit m

// A finite a > 0 as m 2^e with m odd.
void split_binary(double a, uint64_t* m, int* e) {
    uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    const int biased = (int)((bits >> 52) & 0x7ff);
    uint64_t mant = bits & ((1ull << 52) - 1);
    int exp;
    if (biased == 0) {
        exp = -1074;  // subnormal: no hidden bit
    } else {
        mant |= 1ull << 52;
        exp = biased - 1075;
    }
    const int tz = __builtin_ctzll(mant);
    *m = mant >> tz;
    *e = exp + tz;
}

struct Pow10 {
    u128 v[kFastMaxPrec + 1];
    Pow10() {
        v[0] = 1;
        for (int i = 1; i <= kFastMaxPrec; ++i) v[i] = v[i - 1] * 10;
    }
};
const Pow10 kPow10;

u128 pow10_u128(int p) { return kPow10.v[p]; }

// Fast path: a >= 0 finite, a < 2^127, p <= kFastMaxPrec.  Writes the
// text of a rounded to p decimals, ties away from zero ("12.345", "0.50",
// "3" or "3." with point), so that it ends just before end; returns its
// first character, or null when a or p is beyond the path.  end must have
// kFastText characters of room before it.
const size_t kFastText = 64;  // 39 integer digits, the point, 22 decimals

char* fixed_fast(double a, int p, bool point, char* end) {
    if (p > kFastMaxPrec || !(a < 0x1p127)) return nullptr;
    uint64_t whole = 0;  // integer part (of a, then of the rounded value)
    u128 frac = 0;       // p fractional digits, rounded
    bool big = false;    // the integer part is m 2^e beyond 64 bits
    u128 big_whole = 0;
    if (a != 0) {
        uint64_t m;
        int e;
        split_binary(a, &m, &e);
        if (e >= 0) {
            // An integer: no rounding at all.
            if (e + 64 - __builtin_clzll(m) <= 64) {
                whole = m << e;
            } else {
                big = true;
                big_whole = (u128)m << e;
            }
        } else {
            const int s = -e;
            whole = s < 64 ? m >> s : 0;
            const uint64_t fpart = s < 64 ? m & ((1ull << s) - 1) : m;
            if (s < 128 && fpart != 0) {
                const u128 scaled = (u128)fpart * pow10_u128(p);
                u128 fq = scaled >> s;
                const u128 r = scaled & (((u128)1 << s) - 1);
                if (r >= ((u128)1 << (s - 1))) ++fq;
                frac = fq;
                if (frac == pow10_u128(p)) {
                    frac = 0;
                    ++whole;
                }
            }
            // s >= 128: fpart 10^p < 2^127 <= half of 2^s, rounds down to 0.
        }
    }
    char* q = end;
    if (p > 0) {
        char* fq = frac <= UINT64_MAX ? u64_digits((uint64_t)frac, q) : u128_digits(frac, q);
        for (char* z = q - p; z < fq; ++z) *z = '0';
        q -= p;
    }
    if (point) *--q = '.';
    return big ? u128_digits(big_whole, q) : u64_digits(whole, q);
}

// Base-10^9 unsigned integer, least significant limb first.
struct BigDec {
    std::vector<uint32_t> limb;
    void mul_small(uint32_t k) {
        uint64_t carry = 0;
        for (uint32_t& l : limb) {
            uint64_t v = (uint64_t)l * k + carry;
            l = (uint32_t)(v % 1000000000u);
            carry = v / 1000000000u;
        }
        while (carry) {
            limb.push_back((uint32_t)(carry % 1000000000u));
            carry /= 1000000000u;
        }
    }
    std::string digits() const {
        std::string s;
        char b[16];
        for (size_t i = limb.size(); i-- > 0;) {
            char* end = b + sizeof b;
            char* p = u64_digits(limb[i], end);
            if (i + 1 != limb.size()) s.append(9 - (size_t)(end - p), '0');
            s.append(p, (size_t)(end - p));
        }
        return s.empty() ? std::string("0") : s;
    }
};

// Slow path for any finite a >= 0 and p >= 0: the digits of the integer
// N = round(a 10^p), ties away from zero, at least p + 1 of them.
void fixed_magnitude_digits(double a, int p, std::string& digits) {
    if (a == 0) {
        digits.assign((size_t)p + 1, '0');
        return;
    }
    uint64_t m;
    int e;
    split_binary(a, &m, &e);
    // a = K 10^-point exactly, K an integer.
    BigDec k;
    k.limb.push_back((uint32_t)(m % 1000000000u));
    if (m >= 1000000000u) k.limb.push_back((uint32_t)((m / 1000000000u) % 1000000000u));
    if (m >= 1000000000000000000ull) k.limb.push_back((uint32_t)(m / 1000000000000000000ull));
    long point = 0;
    if (e >= 0) {
        for (int i = 0; i < e; i += 29) k.mul_small(1u << (e - i < 29 ? e - i : 29));
    } else {
        // m / 2^s = m 5^s / 10^s.
        const int s = -e;
        for (int i = 0; i < s; i += 13) {
            uint32_t five = 1;
            for (int j = 0; j < 13 && i + j < s; ++j) five *= 5;
            k.mul_small(five);
        }
        point = s;
    }
    std::string d = k.digits();
    if (p >= point) {
        d.append((size_t)(p - point), '0');
    } else {
        // Drop the digits beyond p; the dropped part is at least one half
        // exactly when its first digit is 5 or more.
        size_t drop = (size_t)(point - p);
        bool up = false;
        if (drop <= d.size()) {
            up = d[d.size() - drop] >= '5';
            d.resize(d.size() - drop);
        } else {
            d.clear();
        }
        if (d.empty()) d = "0";
        if (up) {
            size_t i = d.size();
            while (i > 0 && d[i - 1] == '9') d[--i] = '0';
            if (i == 0)
                d.insert(d.begin(), '1');
            else
                ++d[i - 1];
        }
    }
    if (d.size() < (size_t)p + 1) d.insert(0, (size_t)p + 1 - d.size(), '0');
    digits.swap(d);
}

// The whole %f conversion of a finite value.
void put_fixed(Sink& out, const Spec& sp, double v) {
    const int p = sp.prec < 0 ? 6 : sp.prec;
    const bool point = p > 0 || sp.alt;
    const double a = std::fabs(v);
    const char sign = std::signbit(v) ? '-' : sp.plus ? '+' : sp.space ? ' ' : 0;
    const size_t sign_len = sign ? 1 : 0;

    char buf[kFastText + 64];
    char* const end = buf + sizeof buf;
    std::string slow;
    const char* body = fixed_fast(a, p, point, end);
    size_t len;
    if (body) {
        len = (size_t)(end - body);
    } else {
        // The digits of N = round(a 10^p); the point goes before the last p.
        fixed_magnitude_digits(a, p, slow);
        if (point) slow.insert(slow.size() - (size_t)p, 1, '.');
        body = slow.data();
        len = slow.size();
    }
    const size_t pad = sp.width > 0 && (size_t)sp.width > sign_len + len
                           ? (size_t)sp.width - sign_len - len : 0;
    if (!sp.left && body != slow.data() && pad <= (size_t)(body - buf) - 1) {
        // Sign and padding fit before the text: one copy of it all.
        char* q = const_cast<char*>(body);
        if (sp.zero) {
            for (size_t i = 0; i < pad; ++i) *--q = '0';
            if (sign) *--q = sign;
        } else {
            if (sign) *--q = sign;
            for (size_t i = 0; i < pad; ++i) *--q = ' ';
        }
        out.put(q, (size_t)(end - q));
        return;
    }
    if (!sp.left && !sp.zero) out.fill(' ', pad);
    if (sign) out.put(sign);
    if (!sp.left && sp.zero) out.fill('0', pad);
    out.put(body, len);
    if (sp.left) out.fill(' ', pad);
}

// Signed or unsigned decimal.
void put_decimal(Sink& out, const Spec& sp, bool neg, unsigned long long mag) {
    char buf[48];
    char* const end = buf + sizeof buf;
    char* d = end;
    if (!(sp.prec == 0 && mag == 0)) d = u64_digits(mag, end);
    size_t nd = (size_t)(end - d);
    const size_t zeros = sp.prec > 0 && (size_t)sp.prec > nd ? (size_t)sp.prec - nd : 0;
    char sign[1];
    size_t sign_len = 0;
    if (neg) sign[sign_len++] = '-';
    else if (sp.plus) sign[sign_len++] = '+';
    else if (sp.space) sign[sign_len++] = ' ';
    const size_t len = sign_len + zeros + nd;
    const size_t pad = sp.width > 0 && (size_t)sp.width > len ? (size_t)sp.width - len : 0;
    const bool zero_pad = sp.zero && !sp.left && sp.prec < 0;
    if (!sp.left && !zero_pad) out.fill(' ', pad);
    out.put(sign, sign_len);
    if (zero_pad) out.fill('0', pad);
    out.fill('0', zeros);
    out.put(d, nd);
    if (sp.left) out.fill(' ', pad);
}

// One directive through the C library.
void put_libc(Sink& out, const char* directive, ...) {
    va_list ap;
    va_start(ap, directive);
    va_list ap2;
    va_copy(ap2, ap);
    char small[256];
    int n = std::vsnprintf(small, sizeof small, directive, ap);
    va_end(ap);
    if (n >= 0) {
        if (n < (int)sizeof small) {
            out.put(small, (size_t)n);
        } else {
            std::vector<char> big((size_t)n + 1);
            std::vsnprintf(big.data(), big.size(), directive, ap2);
            out.put(big.data(), (size_t)n);
        }
    }
    va_end(ap2);
}

// A directive as written, with the values of its '*' width and precision.
struct Directive {
    const char* start;
    size_t len;
    bool width_arg, prec_arg;
    int star_width, star_prec;
};

// One directive and its value through the C library.
template <class T>
void put_directive(Sink& out, const Directive& d, T value) {
    const std::string text(d.start, d.len);
    const char* f = text.c_str();
    if (d.width_arg && d.prec_arg) put_libc(out, f, d.star_width, d.star_prec, value);
    else if (d.width_arg) put_libc(out, f, d.star_width, value);
    else if (d.prec_arg) put_libc(out, f, d.star_prec, value);
    else put_libc(out, f, value);
}

// Formats into out; a directive it does not know is copied as it stands.
void format_to(Sink& out, const char* f, va_list ap) {
    while (*f) {
        if (*f != '%') {
            const char* p = std::strchr(f, '%');
            size_t n = p ? (size_t)(p - f) : std::strlen(f);
            out.put(f, n);
            f += n;
            continue;
        }
        const char* start = f++;
        if (*f == '%') {
            out.put('%');
            ++f;
            continue;
        }
        Spec sp;
        for (;; ++f) {
            if (*f == '-') sp.left = true;
            else if (*f == '+') sp.plus = true;
            else if (*f == ' ') sp.space = true;
            else if (*f == '#') sp.alt = true;
            else if (*f == '0') sp.zero = true;
            else if (*f == '\'') sp.group = true;
            else break;
        }
        bool width_arg = false, prec_arg = false;
        int star_width = 0, star_prec = 0;
        if (*f == '*') {
            width_arg = true;
            star_width = va_arg(ap, int);
            if (star_width < 0) {
                sp.left = true;
                sp.width = star_width == INT_MIN ? INT_MAX : -star_width;
            } else {
                sp.width = star_width;
            }
            ++f;
        } else {
            long w = 0;
            while (*f >= '0' && *f <= '9') {
                if (w < INT_MAX / 10) w = w * 10 + (*f - '0');
                ++f;
            }
            sp.width = (int)w;
        }
        if (*f == '.') {
            ++f;
            if (*f == '*') {
                prec_arg = true;
                star_prec = va_arg(ap, int);
                sp.prec = star_prec < 0 ? -1 : star_prec;
                ++f;
            } else {
                long p = 0;
                while (*f >= '0' && *f <= '9') {
                    if (p < INT_MAX / 10) p = p * 10 + (*f - '0');
                    ++f;
                }
                sp.prec = (int)p;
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
            out.put(start, std::strlen(start));
            return;
        }
        ++f;
        const size_t dlen = (size_t)(f - start);
        // The directive as written, through the C library.
#define TFD_FMT_LIBC(value)                                                              \
    put_directive(out, Directive{start, dlen, width_arg, prec_arg, star_width, star_prec}, \
                  value)
        switch (conv) {
        case 'd': case 'i': {
            long long v;
            if (len == 1) v = va_arg(ap, long);
            else if (len == 2) v = va_arg(ap, long long);
            else if (len == 6) v = (long long)va_arg(ap, ptrdiff_t);
            else if (len == 7) v = va_arg(ap, intmax_t);
            else if (len == 8) v = va_arg(ap, ptrdiff_t);
            else if (len == 3) v = (short)va_arg(ap, int);
            else if (len == 4) v = (signed char)va_arg(ap, int);
            else v = va_arg(ap, int);
            if (len == 5 || sp.group) {
                TFD_FMT_LIBC(v);
                break;
            }
            unsigned long long mag = v < 0 ? 0ull - (unsigned long long)v : (unsigned long long)v;
            put_decimal(out, sp, v < 0, mag);
            break;
        }
        case 'u': {
            unsigned long long v;
            if (len == 1) v = va_arg(ap, unsigned long);
            else if (len == 2) v = va_arg(ap, unsigned long long);
            else if (len == 6) v = va_arg(ap, size_t);
            else if (len == 7) v = va_arg(ap, uintmax_t);
            else if (len == 8) v = (unsigned long long)va_arg(ap, ptrdiff_t);
            else if (len == 3) v = (unsigned short)va_arg(ap, unsigned int);
            else if (len == 4) v = (unsigned char)va_arg(ap, unsigned int);
            else v = va_arg(ap, unsigned int);
            if (len == 5 || sp.group) {
                TFD_FMT_LIBC(v);
                break;
            }
            Spec us = sp;
            us.plus = us.space = false;  // no sign on an unsigned conversion
            put_decimal(out, us, false, v);
            break;
        }
        case 'x': case 'X': case 'o':
            if (len == 1) TFD_FMT_LIBC(va_arg(ap, unsigned long));
            else if (len == 2) TFD_FMT_LIBC(va_arg(ap, unsigned long long));
            else if (len == 6) TFD_FMT_LIBC(va_arg(ap, size_t));
            else if (len == 7) TFD_FMT_LIBC(va_arg(ap, uintmax_t));
            else if (len == 8) TFD_FMT_LIBC(va_arg(ap, ptrdiff_t));
            else TFD_FMT_LIBC(va_arg(ap, unsigned int));
            break;
        case 'c': {
            int c = va_arg(ap, int);
            if (len != 0 || sp.zero) {
                TFD_FMT_LIBC(c);
                break;
            }
            const char ch = (char)(unsigned char)c;
            pad_out(out, sp, "", 0, &ch, 1, false);
            break;
        }
        case 's': {
            const char* s = va_arg(ap, const char*);
            if (!s || len != 0 || sp.zero) {
                TFD_FMT_LIBC(s);
                break;
            }
            size_t n = sp.prec < 0 ? std::strlen(s) : strnlen(s, (size_t)sp.prec);
            pad_out(out, sp, "", 0, s, n, false);
            break;
        }
        case 'p':
            TFD_FMT_LIBC(va_arg(ap, void*));
            break;
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A': {
            if (len == 5) {
                TFD_FMT_LIBC(va_arg(ap, long double));
                break;
            }
            double v = va_arg(ap, double);
            if ((conv == 'f' || conv == 'F') && std::isfinite(v) && !sp.group)
                put_fixed(out, sp, v);
            else
                TFD_FMT_LIBC(v);
            break;
        }
        case 'n':
            (void)va_arg(ap, void*);
            break;
        default:
            out.put(start, dlen);
            break;
        }
    }
}

#undef TFD_FMT_LIBC

// ---- refusal of numbers that are not finite --------------------------------

const char* g_refusal_caption = "铁塔基础程序";

// Letters and digits as the C locale has them (the suite runs in it).
bool alnum_c(unsigned char c) {
    return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
}
char lower_c(char c) { return c >= 'A' && c <= 'Z' ? (char)(c + ('a' - 'A')) : c; }

bool word_char(unsigned char c) { return alnum_c(c) || c == '_' || c == '.'; }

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

void check_finite(const Sink& out, FILE* f) {
    if (!fmt_has_nonfinite(out.data(), out.size())) return;
    const char* name = f ? plat_written_name(f) : nullptr;
    refuse_nonfinite(name ? name : plat_written_name(nullptr));
}

}  // namespace

void fmt_set_refusal_caption(const char* caption) { g_refusal_caption = caption; }

bool fmt_has_nonfinite(const char* text, size_t n) {
    for (size_t i = 0; i + 3 <= n; ++i) {
        const char a = lower_c(text[i]);
        if (a != 'n' && a != 'i') continue;
        const char b = lower_c(text[i + 1]);
        const char c = lower_c(text[i + 2]);
        bool hit = (a == 'n' && b == 'a' && c == 'n') || (a == 'i' && b == 'n' && c == 'f');
        if (!hit) continue;
        if (i > 0 && word_char((unsigned char)text[i - 1])) continue;
        if (i + 3 < n && alnum_c((unsigned char)text[i + 3])) continue;
        return true;
    }
    return false;
}

int fmt_vsnprintf(char* buf, size_t size, const char* format, va_list ap) {
    Sink out;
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
    Sink out;
    va_list ap;
    va_start(ap, format);
    format_to(out, format, ap);
    va_end(ap);
    check_finite(out, f);
    size_t w = std::fwrite(out.data(), 1, out.size(), f);
    return w == out.size() ? (int)w : -1;
}

std::string fmt_string(const char* format, ...) {
    Sink out;
    va_list ap;
    va_start(ap, format);
    format_to(out, format, ap);
    va_end(ap);
    check_finite(out, nullptr);
    return std::string(out.data(), out.size());
}

std::string fmt_fixed(double value, int precision) {
    return fmt_string("%.*f", precision, value);
}
