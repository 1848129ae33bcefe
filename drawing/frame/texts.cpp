// Number and label texts.  Every text is built in a bounded buffer first
// (never formatted into a buffer it reads from) and written with one call
// of a TEXT writer.
#include "drawing/frame/texts.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "drawing/frame/dxf.h"
#include "platform/fmt.h"
#include "platform/plat.h"

// Turns numbers and label pieces into short bounded strings, then either passes them to a DXF TEXT
// writer or leaves them in the shared format buffer. Both paths take their whole numbers from
// text_integer, so the finite check and the clamp come before any digit is produced. text_append
// does the bounded copying, and its false result lets Number and Compound end a label at the first
// cut. The text_format functions overwrite one buffer, so a caller must use or copy a result
// before asking for the next.
FormatBuffer g_format_buffer;

namespace {

const char* const kCaption = "基础绘图程序";
const double kWidth = 0.8;

double length_of(const char* text) { return (double)std::strlen(text); }

// A negative value is written as its magnitude's text with a leading "-";
// a text that shows zero keeps no sign.
void signed_text(bool negative, const char* magnitude, char* buf, size_t size) {
    buf[0] = '\0';
    // True when the magnitude holds nothing but zeros and points. With one decimal, -0.04 arrives
    // here as "0.0" and is written without a sign, while -0.06 arrives as "0.1" and becomes
    // "-0.1".
    bool zero = std::strspn(magnitude, "0.") == std::strlen(magnitude);
    if (negative && !zero) text_append(buf, size, "-");
    text_append(buf, size, magnitude);
}

// Digits of a number converted in a buffer of the given capacity.
struct Number {
    char text[kTextLongNumberSize];
    // False when the digits did not fit. Compound reads it to stop the label, because a shortened
    // number must not be followed by a separator or suffix.
    bool whole;
    Number(double value, size_t size) {
        if (size > sizeof text) size = sizeof text;
        char digits[32];
        fmt_snprintf(digits, sizeof digits, "%ld", text_integer(value));
        text[0] = '\0';
        // A capacity of 10 leaves room for 9 characters, so 1234567890 is kept as "123456789" with
        // whole false. The longest clamped value, "-2147483648", has 11 characters and fits the
        // capacities 15 and 20.
        whole = text_append(text, size, digits);
    }
};

// Pieces joined in a 30-character buffer; once a piece is cut the text
// ends there.
struct Compound {
    char text[kTextBufferSize];
    // Once set it stays set, so a later short piece cannot slip into space that a longer one
    // failed to fit.
    bool full = false;
    Compound() { text[0] = '\0'; }
    Compound& add(const char* s) {
        if (!full) full = !text_append(text, sizeof text, s);
        return *this;
    }
    Compound& add(const Number& n) {
        add(n.text);
        // The digits that did fit stay in the label. The number was cut in its own buffer, which
        // the append above cannot notice, so the flag is raised here.
        if (!n.whole) full = true;
        return *this;
    }
    Compound& add(double value) { return add(Number(value, kTextNumberSize)); }
};

// Uses the 20-character capacity, so a clamped integer is never shortened here. Any align other
// than 'c' or 'r' gives left alignment, the one case that needs no text length.
void number_text(double value, double angle, double x, double y, double h, char align) {
    Number n(value, kTextLongNumberSize);
    if (align == 'c')
        dxf_text_centered_width(x, y, h, angle, n.text, length_of(n.text), kWidth);
    else if (align == 'r')
        dxf_text_right_width(x, y, h, angle, n.text, length_of(n.text), kWidth);
    else
        dxf_text_width(x, y, h, angle, n.text, kWidth);
}

// Shifts the anchor by (-1, +1) in drawing units whatever the angle is; the offset is not rotated
// with the text.
void right_25(const char* text, double x, double y, double angle) {
    dxf_text_right_width(x - 1, y + 1, 2.5, angle, text, length_of(text), kWidth);
}

// Clears the buffer before copying, so text must not point into g_format_buffer. Callers build
// their result in a local array first.
void set_format_buffer(const char* text) {
    std::memset(g_format_buffer.text, 0, sizeof g_format_buffer.text);
    text_append(g_format_buffer.text, sizeof g_format_buffer.text, text);
}

// Integer part and decimals of a non-negative value for the given number of
// decimals, with the rounding increment added before the integer part is
// taken (so that it carries into the integer part).
void decimals_of(double magnitude, int decimals, char* buf, size_t size) {
    // Any count other than 2 is treated as one decimal.
    double scale = decimals == 2 ? 100 : 10;
    double half = decimals == 2 ? 0.005 : 0.05;
    double v = magnitude + half;
    // For 1.999 with two decimals v is 2.004, so i is 2 and f is 0, giving "2.00". Splitting
    // before adding the increment would leave i at 1 with a fraction of 100 hundredths.
    long i = text_integer(v);
    long f = text_integer((v - (double)i) * scale);
    // A single-digit fraction needs its leading zero: 3.05 gives f = 5 and must read "3.05", not
    // "3.5".
    if (decimals == 2)
        fmt_snprintf(buf, size, f < 10 ? "%ld.0%ld" : "%ld.%ld", i, f);
    else
        fmt_snprintf(buf, size, "%ld.%ld", i, f);
}

}  // namespace

// ---- Helpers ------------------------------------------------------------

long text_integer(double value) {
    // Must come first: a NaN fails both range comparisons below and would reach the cast, whose
    // result is then undefined.
    if (!std::isfinite(value)) {
        std::string text = "DXF文件" + g_dxf.path + "中出现无效数值，图形未生成!";
        plat_fatal(text.c_str(), kCaption);
    }
    // Clamping before the cast keeps the conversion defined where long has 32 bits. The limits
    // themselves are returned unchanged.
    if (value >= (double)INT_MAX) return INT_MAX;
    if (value <= (double)INT_MIN) return INT_MIN;
    return (long)value;
}

char* text_integer_digits(double value, char* buf, size_t size) {
    char digits[32];
    fmt_snprintf(digits, sizeof digits, "%ld", text_integer(value));
    // With no room even for a terminator buf is left untouched, but the value has already been
    // checked by text_integer.
    if (size == 0) return buf;
    buf[0] = '\0';
    text_append(buf, size, digits);
    return buf;
}

// Returning the array inside a struct gives each call its own storage, so several results can be
// used in one expression.
TextDigits text_digits(double value) {
    TextDigits d;
    text_integer_digits(value, d.text, sizeof d.text);
    return d;
}

// buf must already hold a terminated string shorter than size, since appending starts at its
// terminator. src must not lie inside buf, because the copy overwrites that terminator. A null src
// counts as an empty piece and returns true.
bool text_append(char* buf, size_t size, const char* src) {
    if (!src) return true;
    if (size == 0) return *src == '\0';
    size_t len = std::strlen(buf);
    const unsigned char* s = (const unsigned char*)src;
    bool whole = true;
    while (*s) {
        // A lead byte directly before the terminator is taken as a single byte; treating it as a
        // pair would step past the end of src.
        size_t n = (plat_gbk_lead(*s) && s[1] != '\0') ? 2 : 1;
        // One byte is reserved for the terminator. With size 10 and 8 bytes used, a double-byte
        // character would need 10 of the 9 usable bytes, so it is dropped whole and the last byte
        // stays free.
        if (len + n > size - 1) {
            whole = false;
            break;
        }
        for (size_t j = 0; j < n; j++) buf[len++] = (char)s[j];
        s += n;
    }
    buf[len] = '\0';
    return whole;
}

// ---- Formatters ---------------------------------------------------------

void text_format_decimal1(double value) {
    text_integer(value);  // refuses a value that is not finite
    char magnitude[kTextBufferSize], text[kTextBufferSize];
    decimals_of(std::fabs(value), 1, magnitude, sizeof magnitude);
    // Rounding works on the magnitude and the sign is added afterwards, so negative values round
    // symmetrically: -2.96 gives "-3.0".
    signed_text(value < 0, magnitude, text, sizeof text);
    set_format_buffer(text);
}

void text_format_decimal2(double value) {
    text_integer(value);
    char magnitude[kTextBufferSize], text[kTextBufferSize];
    decimals_of(std::fabs(value), 2, magnitude, sizeof magnitude);
    signed_text(value < 0, magnitude, text, sizeof text);
    set_format_buffer(text);
}

void text_format_prefixed(const char* prefix, double value) {
    // Built apart first: the prefix may be the format buffer itself.
    Compound c;
    // If the prefix is cut at 29 bytes, the number is left out completely.
    c.add(prefix).add(Number(value, kTextLongNumberSize));
    set_format_buffer(c.text);
}

// ---- Single integers ----------------------------------------------------

void text_number_centered(double value, double angle, double x, double y) {
    number_text(value, angle, x, y, 3, 'c');
}
void text_number_right(double value, double angle, double x, double y) {
    number_text(value, angle, x, y, 3, 'r');
}
void text_number_left(double value, double angle, double x, double y) {
    number_text(value, angle, x, y, 3, 'l');
}
void text_number_centered_tiny(double value, double angle, double x, double y) {
    number_text(value, angle, x, y, 1, 'c');
}
void text_number_right_tiny(double value, double angle, double x, double y) {
    number_text(value, angle, x, y, 1, 'r');
}
void text_number_left_tiny(double value, double angle, double x, double y) {
    number_text(value, angle, x, y, 1, 'l');
}

// ---- Compound labels ----------------------------------------------------

void text_prefixed_number(const char* prefix, double value, double x, double y) {
    Compound c;
    c.add(prefix).add(value);
    dxf_text_width(x, y, 2.5, 0, c.text, kWidth);
}

void text_prefixed_number_rotated(const char* prefix, double value, double x, double y,
                                  double angle, double height) {
    Compound c;
    c.add(prefix).add(value);
    dxf_text_width(x, y, height, angle, c.text, kWidth);
}

void text_prefixed_number_plain(const char* prefix, double value, double x, double y,
                                double height) {
    Compound c;
    // Capacity 15 holds any clamped integer in full, so only the label's 29-byte limit can shorten
    // this number, unlike the 9-character limit in text_prefixed_number.
    c.add(prefix).add(Number(value, kTextPlainNumberSize));
    dxf_text(x, y, height, 0, c.text);
}

void text_wrapped_number(const char* prefix, double value, const char* suffix, double x,
                         double y, double angle, double height) {
    Compound c;
    c.add(prefix).add(value).add(suffix);
    dxf_text_width(x, y, height, angle, c.text, kWidth);
}

void text_suffixed_number(double value, const char* suffix, double x, double y, double angle,
                          double height) {
    // Built in a 10-character buffer; a number cut there takes no suffix.
    char digits[32], text[kTextNumberSize] = "";
    fmt_snprintf(digits, sizeof digits, "%ld", text_integer(value));
    // The suffix shares the 9 usable bytes with the digits: 12345 leaves 4 bytes for it.
    if (text_append(text, sizeof text, digits)) text_append(text, sizeof text, suffix);
    dxf_text_width(x, y, height, angle, text, kWidth);
}

void text_joined(const char* s1, const char* s2, double x, double y, double angle,
                 double height) {
    Compound c;
    c.add(s1).add(s2);
    dxf_text_width(x, y, height, angle, c.text, kWidth);
}

void text_pair_centered(double k1, const char* sep, double k2, double x, double y,
                        double angle) {
    Compound c;
    // Each number is truncated separately, so 12.9, "@" and 150.2 give "12@150".
    c.add(k1).add(sep).add(k2);
    dxf_text_centered_width(x, y, 2.5, angle, c.text, length_of(c.text), kWidth);
}

void text_pair_right_horizontal(double k1, const char* sep, double k2, double x, double y) {
    Compound c;
    c.add(k1).add(sep).add(k2);
    right_25(c.text, x, y, 0);
}

void text_pair_right_vertical(double k1, const char* sep, double k2, double x, double y) {
    Compound c;
    c.add(k1).add(sep).add(k2);
    right_25(c.text, x, y, 90);
}

void text_prefixed_pair_right(const char* prefix, double k1, const char* sep, double k2,
                              double x, double y, double angle) {
    Compound c;
    c.add(prefix).add(k1).add(sep).add(k2);
    right_25(c.text, x, y, angle);
}

void text_triple_centered(double k1, const char* s1, double k2, const char* s2, double k3,
                          double x, double y, double angle) {
    Compound c;
    // Three numbers of 9 characters use 27 of the 29 bytes, leaving 2 for both separators
    // together.
    c.add(k1).add(s1).add(k2).add(s2).add(k3);
    // Centred on the shifted point (x - 1, y + 1), whereas text_pair_centered uses (x, y) itself.
    dxf_text_centered_width(x - 1, y + 1, 2.5, angle, c.text, length_of(c.text), kWidth);
}

void text_triple_right(double k1, const char* s1, double k2, const char* s2, double k3,
                       double x, double y, double angle) {
    Compound c;
    c.add(k1).add(s1).add(k2).add(s2).add(k3);
    right_25(c.text, x, y, angle);
}

void text_triple_right_horizontal(double k1, const char* s1, double k2, const char* s2,
                                  double k3, double x, double y) {
    text_triple_right(k1, s1, k2, s2, k3, x, y, 0);
}

void text_triple_right_vertical(double k1, const char* s1, double k2, const char* s2,
                                double k3, double x, double y) {
    text_triple_right(k1, s1, k2, s2, k3, x, y, 90);
}

void text_scale_ratio(double x, double y, double scale) {
    Compound c;
    c.add("1 : ").add(Number(scale, kTextLongNumberSize));
    dxf_text_centered_width(x, y, 4, 0, c.text, length_of(c.text), kWidth);
}

void text_decimal(double decimals, double value, double x, double y, double height) {
    // The decimal count is truncated too, so 2.9 selects two decimals.
    long k = text_integer(decimals);
    text_integer(value);
    double v = std::fabs(value);
    long i = text_integer(v);
    double r = v - (double)i;
    char magnitude[kTextBufferSize], text[kTextBufferSize];
    if (k == 2) {
        long m = text_integer((r + 0.005) * 100);
        // The integer part was taken before rounding, so a carry must be moved by hand. For 2.996,
        // r + 0.005 is 1.001 and m is 100; i becomes 3 and the text "3.00" instead of "2.100".
        if (m >= 100) i += 1, m = 0;
        fmt_snprintf(magnitude, sizeof magnitude, "%ld.%02ld", i, m);
    } else if (k == 3) {
        long m = text_integer((r + 0.0005) * 1000);
        if (m >= 1000) i += 1, m = 0;
        // The width of 3 keeps leading zeros: 1.005 gives m = 5 and "1.005".
        fmt_snprintf(magnitude, sizeof magnitude, "%ld.%03ld", i, m);
    } else {
        long m = text_integer((r + 0.05) * 10);
        if (m >= 10) i += 1, m = 0;
        fmt_snprintf(magnitude, sizeof magnitude, "%ld.%ld", i, m);
    }
    signed_text(value < 0, magnitude, text, sizeof text);
    dxf_text(x, y, height, 0, text);
}
