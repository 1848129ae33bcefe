// The formatter against an exact reference.
//
// Every double is m 2^e, so its decimal expansion is finite; the reference
// below forms it with schoolbook arithmetic on decimal strings (doubling
// and halving, no floating point), rounds it by hand half away from zero
// and pads it as printf does.  The formatter must give exactly that for
// every fixed-point format the programs write, and exactly what the C
// library gives for every value that is not an exact tie (the C library
// rounds those correctly) and for every other conversion.
#include <gtest/gtest.h>

#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/fmt.h"

namespace {

// ---- Exact reference ------------------------------------------------------

std::string dec_double(const std::string& d) {
    std::string out(d.size(), '0');
    int carry = 0;
    for (size_t i = d.size(); i-- > 0;) {
        int v = (d[i] - '0') * 2 + carry;
        out[i] = (char)('0' + v % 10);
        carry = v / 10;
    }
    return carry ? "1" + out : out;
}

// Halves the digit string of K 10^-frac; an odd last digit adds a '5'.
std::string dec_half(const std::string& d, size_t* frac) {
    std::string out;
    int rem = 0;
    for (char c : d) {
        int v = rem * 10 + (c - '0');
        out.push_back((char)('0' + v / 2));
        rem = v % 2;
    }
    if (rem) {
        out.push_back('5');
        ++*frac;
    }
    return out;
}

// |v| as integer digits and all its fraction digits.
void exact_decimal(double v, std::string* int_part, std::string* frac_part) {
    double a = std::fabs(v);
    if (a == 0) {
        *int_part = "0";
        frac_part->clear();
        return;
    }
    int e2;
    double f = std::frexp(a, &e2);
    uint64_t m = (uint64_t)std::ldexp(f, 53);
    int e = e2 - 53;
    std::string d = std::to_string(m);
    size_t frac = 0;
    for (; e > 0; --e) d = dec_double(d);
    for (; e < 0; ++e) d = dec_half(d, &frac);
    while (d.size() <= frac) d.insert(d.begin(), '0');
    *int_part = d.substr(0, d.size() - frac);
    *frac_part = d.substr(d.size() - frac);
    size_t nz = int_part->find_first_not_of('0');
    *int_part = nz == std::string::npos ? "0" : int_part->substr(nz);
}

struct Flags {
    bool left, plus, space, zero, alt;
};

// printf's "%<flags><width>.<prec>f" of v, whose exact expansion is ip.fp,
// with halves rounded away from zero.
std::string ref_fixed(double v, std::string ip, std::string fp, int prec, int width, Flags fl) {
    bool up = fp.size() > (size_t)prec && fp[prec] >= '5';
    if (fp.size() < (size_t)prec) fp.append(prec - fp.size(), '0');
    fp.resize(prec);
    std::string digits = ip + fp;
    if (up) {
        size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) digits.insert(digits.begin(), '1');
        else ++digits[i - 1];
    }
    std::string body = digits.substr(0, digits.size() - prec);
    if (prec > 0 || fl.alt) body += ".";
    body += digits.substr(digits.size() - prec);
    std::string sign = std::signbit(v) ? "-" : fl.plus ? "+" : fl.space ? " " : "";
    size_t len = sign.size() + body.size();
    size_t pad = (size_t)width > len ? width - len : 0;
    if (fl.left) return sign + body + std::string(pad, ' ');
    if (fl.zero) return sign + std::string(pad, '0') + body;
    return std::string(pad, ' ') + sign + body;
}

std::string ref_fixed(double v, int prec, int width, Flags fl) {
    std::string ip, fp;
    exact_decimal(v, &ip, &fp);
    return ref_fixed(v, ip, fp, prec, width, fl);
}

std::string directive(int prec, int width, Flags fl, bool ell) {
    std::string d = "%";
    if (fl.left) d += '-';
    if (fl.plus) d += '+';
    if (fl.space) d += ' ';
    if (fl.zero) d += '0';
    if (fl.alt) d += '#';
    if (width > 0) d += std::to_string(width);
    d += '.';
    // "%.lf" is precision 0 as the programs write it.
    if (prec > 0) d += std::to_string(prec);
    d += ell ? "lf" : "f";
    return d;
}

std::string ours(const char* format, double v) { return fmt_string(format, v); }

std::string libc(const char* format, double v) {
    std::vector<char> buf(2048);
    int n = std::snprintf(buf.data(), buf.size(), format, v);
    return std::string(buf.data(), n);
}

// True when v is an exact binary tie at prec digits: an odd multiple of
// 2^-(prec+1) (only those make v 10^prec end in exactly .5).
bool is_tie(double v, int prec) {
    std::string ip, fp;
    exact_decimal(v, &ip, &fp);
    return fp.size() == (size_t)prec + 1 && fp.back() == '5';
}

// The fixed-point formats of the programs (reports, drawing data files,
// candidate files, lists, DXF numbers), as width and precision.
struct WP {
    int width, prec;
};
const std::vector<WP> kProgramFormats = {
    {0, 0}, {5, 0}, {6, 0},  {0, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {0, 2}, {4, 2},
    {5, 2}, {6, 2}, {7, 2},  {8, 2}, {10, 2}, {0, 3}, {4, 3}, {6, 3}, {8, 3}, {0, 4},
    {5, 4}, {6, 4}, {0, 6},
};
const Flags kNoFlags = {false, false, false, false, false};

// One value at several formats: exactly the reference, and exactly the C
// library where the value is no tie at that precision.
void expect_matches(double v, const std::vector<WP>& formats, Flags fl, bool ell = true) {
    std::string ip, fp;
    exact_decimal(v, &ip, &fp);
    for (const WP& f : formats) {
        std::string d = directive(f.prec, f.width, fl, ell);
        std::string got = ours(d.c_str(), v);
        ASSERT_EQ(got, ref_fixed(v, ip, fp, f.prec, f.width, fl))
            << d << " of " << std::hexfloat << v;
        const bool tie = fp.size() == (size_t)f.prec + 1 && fp.back() == '5';
        if (!tie) {
            ASSERT_EQ(got, libc(d.c_str(), v)) << d << " of " << std::hexfloat << v;
        }
    }
}

void expect_matches(double v, int prec, int width, Flags fl, bool ell = true) {
    expect_matches(v, std::vector<WP>{{width, prec}}, fl, ell);
}

std::vector<WP> precisions(std::initializer_list<int> ps) {
    std::vector<WP> out;
    for (int p : ps) out.push_back(WP{0, p});
    return out;
}

// ---- The reference itself ---------------------------------------------------

TEST(FmtReference, ExpandsAndRoundsByHand) {
    std::string ip, fp;
    exact_decimal(0.1, &ip, &fp);
    EXPECT_EQ(ip, "0");
    EXPECT_EQ(fp, "1000000000000000055511151231257827021181583404541015625");
    exact_decimal(2980.5, &ip, &fp);
    EXPECT_EQ(ip + "." + fp, "2980.5");
    EXPECT_EQ(ref_fixed(2.5, 0, 0, kNoFlags), "3");
    EXPECT_EQ(ref_fixed(-1.25, 1, 6, kNoFlags), "  -1.3");
    EXPECT_EQ(ref_fixed(0.15, 1, 0, kNoFlags), "0.1");
    EXPECT_EQ(ref_fixed(9.995, 2, 0, kNoFlags), "9.99");  // 9.99499999...
    EXPECT_EQ(ref_fixed(99.5, 0, 0, kNoFlags), "100");
    EXPECT_TRUE(is_tie(0.375, 2));
    EXPECT_FALSE(is_tie(0.375, 3));
    EXPECT_FALSE(is_tie(0.35, 1));
}

// ---- Values of every kind at every format -----------------------------------

// Random values over the magnitudes the files hold (millimetres, metres,
// kN, costs of millions), random bits over a wide exponent range, and
// values on the decimal grid of each precision (the ones that print as
// round numbers, and their neighbours one unit in the last place away).
TEST(FmtExact, RandomAndStructuredValuesAtEveryProgramFormat) {
    std::mt19937_64 rng(20261227);
    std::vector<double> values;
    std::uniform_real_distribution<double> mm(-20000.0, 20000.0);
    std::uniform_int_distribution<int> expo(-40, 70);
    for (int i = 0; i < 3000; ++i) values.push_back(mm(rng));
    for (int i = 0; i < 3000; ++i) {
        double m = std::ldexp((double)(rng() >> 11), -53) + 0.5;  // [0.5, 1)
        values.push_back((rng() & 1 ? -1 : 1) * std::ldexp(m, expo(rng)));
    }
    for (int p = 0; p <= 6; ++p) {
        const double unit = std::pow(10.0, -p);
        for (int i = 0; i < 400; ++i) {
            double grid = (double)(long long)(mm(rng) / unit) * unit;
            double half = grid + 0.5 * unit;
            values.push_back(grid);
            values.push_back(half);
            values.push_back(std::nextafter(half, INFINITY));
            values.push_back(std::nextafter(half, -INFINITY));
        }
    }
    for (double v : values) expect_matches(v, kProgramFormats, kNoFlags);
}

// Exact ties at every precision the programs use and beyond: odd multiples
// of 2^-(p+1), of both signs, small and large.  The C library would round
// them to the even digit; here they go away from zero.
TEST(FmtExact, TiesAtEveryPrecisionGoAwayFromZero) {
    std::mt19937_64 rng(7);
    for (int p = 0; p <= 10; ++p) {
        for (int i = 0; i < 2000; ++i) {
            uint64_t odd = ((rng() >> (i % 2 ? 12 : 40)) | 1);
            double v = std::ldexp((double)odd, -(p + 1));
            if (i % 3 == 0) v = -v;
            ASSERT_TRUE(is_tie(v, p));
            expect_matches(v, p, 0, kNoFlags);
            expect_matches(v, p, 12, kNoFlags, false);
        }
    }
    // The programs' own examples: 2.5, 1.25, 2980.5, 0.125, 0.0625.
    EXPECT_EQ(ours("%.lf", 2980.5), "2981");
    EXPECT_EQ(ours("%.lf", -2980.5), "-2981");
    EXPECT_EQ(ours("%6.lf", 0.5), "     1");
    EXPECT_EQ(ours("%.1lf", 1.25), "1.3");
    EXPECT_EQ(ours("%8.2lf", 0.125), "    0.13");
    EXPECT_EQ(ours("%6.3lf", 0.0625), " 0.063");
    EXPECT_EQ(ours("%5.4lf", 0.00005), "0.0001");  // 0.00005 is no tie: it lies above
    EXPECT_EQ(ours("%f", 0.0000005), "0.000000");  // 4.99999999999999977e-07: below
    EXPECT_EQ(ours("%f", 0x1p-20), "0.000001");    // 9.5367431640625e-07
    EXPECT_EQ(ours("%f", 3 * 0x1p-7), "0.023438");  // 0.0234375
}

// Every flag the C library knows, with widths, on ties and on others.
TEST(FmtExact, FlagsAndWidths) {
    const double values[] = {0.0, -0.0, 2.5, -2.5, 1.25, -0.125, 123.456, -98765.4321, 1e-7,
                             0.999, 9.5, -9.5, 99.995, 1e15 + 0.5};
    for (int bits = 0; bits < 32; ++bits) {
        Flags fl = {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0,
                    (bits & 16) != 0};
        for (double v : values)
            for (int w : {0, 1, 6, 12, 25})
                for (int p : {0, 1, 2, 3, 6}) expect_matches(v, p, w, fl);

    }
    EXPECT_EQ(ours("%+08.2f", 2.125), "+0002.13");
    EXPECT_EQ(ours("%-+8.1f|", 0.25), "+0.3    |");
    EXPECT_EQ(ours("% .0f", 0.5), " 1");
    EXPECT_EQ(ours("%#.0f", 2.5), "3.");
    EXPECT_EQ(ours("%-08.1f|", -1.25), "-1.3    |");  // '-' wins over '0'
    EXPECT_EQ(fmt_string("%*.*f|", -7, 1, 0.75), "0.8    |");  // negative width: '-'
    EXPECT_EQ(fmt_string("%.*f", -1, 0.5), "0.500000");       // negative precision: none
}

// Negative zero keeps its sign as printf does, and so does a negative value
// that rounds to zero.
TEST(FmtExact, NegativeZero) {
    EXPECT_EQ(ours("%.2f", -0.0), "-0.00");
    EXPECT_EQ(ours("%.lf", -0.0), "-0");
    EXPECT_EQ(ours("%6.3lf", -0.0), "-0.000");
    EXPECT_EQ(ours("%.2f", -0.004), "-0.00");
    EXPECT_EQ(ours("%.0f", -0.5), "-1");
    EXPECT_EQ(ours("%.0f", -0.49999999999999994), "-0");
    EXPECT_EQ(ours("%+.1f", 0.0), "+0.0");
    EXPECT_EQ(ours("%.2f", -0.0), libc("%.2f", -0.0));
    EXPECT_EQ(ours("%8.2lf", -0.001), libc("%8.2lf", -0.001));
}

// Near 1e15 the binary grid is 1/8 apart: the last fractional digits are
// ties or exact, and an integer part of 16 digits must carry cleanly.
TEST(FmtExact, LargeMagnitudes) {
    EXPECT_EQ(ours("%.0f", 1e15 + 0.5), "1000000000000001");
    EXPECT_EQ(ours("%.0f", 999999999999999.5), "1000000000000000");
    EXPECT_EQ(ours("%.2f", 1e15 + 0.125), "1000000000000000.13");
    EXPECT_EQ(ours("%.1f", 1e15 + 0.25), "1000000000000000.3");
    EXPECT_EQ(ours("%.3f", -1e15 - 0.375), "-1000000000000000.375");
    EXPECT_EQ(ours("%.lf", 9007199254740993.0), "9007199254740992");  // 2^53 + 1 is not a double
    std::vector<double> big;
    // Each base and its neighbours on both sides (the fast path ends at
    // 2^127).
    for (double base : {1e15, 2e15, 0x1p53, 0x1p63, 0x1p64, 1e19, 1e20, 0x1p126, 0x1p127, 1e38,
                        1e100, 1e300, DBL_MAX}) {
        const int n = base > 1e30 ? 4 : 20;
        double up = base, down = base;
        for (int i = 0; i < n; ++i) {
            for (double v : {up, down}) {
                big.push_back(v);
                big.push_back(-v);
            }
            if (up < DBL_MAX) up = std::nextafter(up, INFINITY);
            down = std::nextafter(down, 0.0);
        }
    }
    std::mt19937_64 rng(15);
    std::uniform_real_distribution<double> near(-2e15, 2e15);
    for (int i = 0; i < 2000; ++i) big.push_back(near(rng));
    for (double v : big) expect_matches(v, precisions({0, 1, 2, 3, 6}), kNoFlags);
    EXPECT_EQ(ours("%.0f", DBL_MAX), libc("%.0f", DBL_MAX));
    EXPECT_EQ(ours("%.2f", 0x1p127).size(), 39u + 3u);
}

// Tiny values, subnormals and precisions far beyond the programs' own: the
// digits are exact to the last place the format asks for.
TEST(FmtExact, TinyValuesAndHighPrecisions) {
    const double values[] = {DBL_MIN, DBL_TRUE_MIN, 0x1p-126, 0x1p-127, 0x1p-128, 0x1p-130,
                             1e-20, 5e-21, 0.1, 1.0 / 3, 2.0 / 3, 0.5, 123.456, 1e15 + 0.125};
    for (double v : values)
        expect_matches(v, precisions({0, 6, 20, 21, 22, 23, 24, 30, 60, 330}), kNoFlags);
    // Ties that need more digits than the fast path holds.
    for (int p = 20; p <= 40; ++p) {
        double v = std::ldexp(3.0, -(p + 1));
        ASSERT_TRUE(is_tie(v, p));
        expect_matches(v, p, 0, kNoFlags);
        expect_matches(-v - 1, p, 0, kNoFlags);
    }
    EXPECT_EQ(ours("%.1074f", DBL_TRUE_MIN), libc("%.1074f", DBL_TRUE_MIN));
}

// The other conversions the programs use stay exactly as printf gives them,
// at the largest counts and values.  (Infinities and NaN are refused before
// anything is written.)
TEST(FmtExact, OtherConversionsAreThoseOfPrintf) {
    char ours_buf[256], libc_buf[256];
#define SAME(...)                                                          \
    do {                                                                   \
        fmt_snprintf(ours_buf, sizeof ours_buf, __VA_ARGS__);              \
        std::snprintf(libc_buf, sizeof libc_buf, __VA_ARGS__);             \
        EXPECT_STREQ(ours_buf, libc_buf) << #__VA_ARGS__;                  \
    } while (0)
    for (long v : {0L, 1L, -1L, 7L, 42L, -305L, 99999L, LONG_MAX, LONG_MIN, (long)INT_MAX}) {
        SAME("%ld", v);
        SAME("%03ld", v);
        SAME("%02ld", v);
        SAME("%.ld", v);
        SAME("%5ld|%-5ld|%+ld|% ld|%08ld|%.3ld|%8.3ld|%-8.3ld|", v, v, v, v, v, v, v, v);
    }
    for (int v : {0, 1, -1, 30, 255, -4096, INT_MAX, INT_MIN}) {
        SAME("%d", v);
        SAME("%4d|%-4d|%+d|% d|%04d|%.0d|%.5d|%i", v, v, v, v, v, v, v, v);
        SAME("%*d|%-*d|%.*d", 6, v, 6, v, 3, v);
        SAME("%u|%5u|%x|%X|%o|%#x", (unsigned)v, (unsigned)v, (unsigned)v, (unsigned)v,
             (unsigned)v, (unsigned)v);
        SAME("%hd|%hhd|%hu", v, v, v);
    }
    SAME("%lld|%zu|%zd|%jd|%td", LLONG_MIN, (size_t)SIZE_MAX, (ptrdiff_t)-5, (intmax_t)INTMAX_MAX,
         (ptrdiff_t)PTRDIFF_MIN);
    for (const char* s : {"", "a", "TYPE", "基础设计程序", "C:\\TFD\\jobs\\slab3.dat"}) {
        SAME("%s|", s);
        SAME("%5s|%-6s|%.3s|%8.2s|%-8.2s|%*s|", s, s, s, s, s, 7, s);
    }
    SAME("%c|%3c|%-3c|", 'x', 'y', 'z');
    for (double v : {0.0, -0.0, 2.5, 1234565.0, 1e-5, 123456789.0, 0.0001234, 1e300, 3.0})
        SAME("%g|%e|%.3g|%E|%G|%10.4e|%a", v, v, v, v, v, v, v);
    SAME("%5.1lf%%|%%|%.3f|%F", 12.3, 1.5, 2.0);
    SAME("%Lf|%.2Lf", (long double)2.5, (long double)1.125);
    SAME("%-8s%8.2lf%6ld%3s", "L63x5", 1.875, 12L, "根");
#undef SAME
}

// The text is built in place and only copied out: long texts are whole,
// and a short buffer gets the prefix that fits and the full length.
TEST(FmtExact, LongTextsAndShortBuffers) {
    std::string s(5000, 'x');
    std::string t = fmt_string("%s|%.40f|%s", s.c_str(), 1e300, s.c_str());
    EXPECT_EQ(t, s + "|" + libc("%.40f", 1e300) + "|" + s);
    char small[8];
    EXPECT_EQ(fmt_snprintf(small, sizeof small, "%8.2lf|", 1.125), 9);
    EXPECT_STREQ(small, "    1.1");
    EXPECT_EQ(fmt_snprintf(small, 0, "%d", 12345), 5);
    FILE* f = tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(fmt_fprintf(f, "%s %.lf\n", s.c_str(), 2.5), (int)s.size() + 3);
    rewind(f);
    std::string back(s.size() + 3, 0);
    EXPECT_EQ(std::fread(&back[0], 1, back.size(), f), back.size());
    EXPECT_EQ(back, s + " 3\n");
    fclose(f);
}

// The scan for "nan" and "inf" tokens: as the C locale's tolower and
// isalnum have it, for every byte before and after them and for random
// texts full of near misses.
bool ref_has_nonfinite(const std::string& t) {
    auto word = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; };
    for (size_t i = 0; i + 3 <= t.size(); ++i) {
        std::string w;
        for (size_t k = 0; k < 3; ++k) w += (char)std::tolower((unsigned char)t[i + k]);
        if (w != "nan" && w != "inf") continue;
        if (i > 0 && word((unsigned char)t[i - 1])) continue;
        if (i + 3 < t.size() && std::isalnum((unsigned char)t[i + 3])) continue;
        return true;
    }
    return false;
}

TEST(FmtExact, NonFiniteTokensAsTheCLocaleReadsThem) {
    for (const char* tok : {"nan", "NaN", "INF", "inf", "nAn", "iNf"}) {
        for (int b = 0; b < 256; ++b) {
            for (bool before : {true, false}) {
                std::string t = before ? std::string(1, (char)b) + tok : tok + std::string(1, (char)b);
                t = " " + t + " ";
                ASSERT_EQ(fmt_has_nonfinite(t.data(), t.size()), ref_has_nonfinite(t)) << t << " " << b;
            }
        }
    }
    std::mt19937_64 rng(9);
    const char alphabet[] = "nNaAiIfF_.-+ 0123456789\xB1\xED\x80z";
    for (int i = 0; i < 20000; ++i) {
        std::string t;
        for (int k = 0, n = (int)(rng() % 12); k < n; ++k) t += alphabet[rng() % (sizeof alphabet - 1)];
        ASSERT_EQ(fmt_has_nonfinite(t.data(), t.size()), ref_has_nonfinite(t)) << t;
    }
}

}  // namespace
