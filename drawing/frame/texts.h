// Number and label texts: formatters that leave a number with one or two
// decimals (or a prefixed integer) in the shared format buffer for the
// caller to print, single integers as TEXT, compound labels built from
// integers and separators (bar counts "12%%c20@150", bolt counts "4M36",
// spans "3X200=600"), the scale ratio "1 : n" and a decimal number.
//
// Numbers shown "as integers" are truncated toward zero and written in
// decimal digits, never rounded.  Every text is written through the DXF
// writer's TEXT writers on layer "0"; the character count passed to the
// aligned writers is the byte length of the text (GBK).  Texts longer than
// their buffers are cut at the buffer's length, never in the middle of a
// double-byte character.  A number that is not finite ends the program
// with a message: no such number is ever written.
#pragma once
#include <cstddef>

// Buffer capacities (terminator included).
constexpr size_t kTextBufferSize = 30;   // compound texts and the format buffer
constexpr size_t kTextNumberSize = 10;   // one number inside a compound text
constexpr size_t kTextPlainNumberSize = 15;
constexpr size_t kTextLongNumberSize = 20;

// The buffer the formatters fill; valid until the next formatter call.
struct FormatBuffer {
    char text[kTextBufferSize];
};
extern FormatBuffer g_format_buffer;

// ---- Helpers shared by the annotation routines -----------------------------

// The integer of a value: truncated toward zero, clamped to the range of a
// 32-bit integer; a value that is not finite ends the program.
long text_integer(double value);
// Digits of text_integer(value) into buf (capacity size, terminator
// included), cut to fit.  Returns buf.
char* text_integer_digits(double value, char* buf, size_t size);
// The same digits held by value, for a caller that prints them at once.
struct TextDigits {
    char text[kTextLongNumberSize];
};
TextDigits text_digits(double value);
// Appends src to the text in buf (capacity size) as far as it fits, whole
// characters only (a GBK double-byte character is never split).  Returns
// false when src was cut; a caller building a text from parts appends
// nothing more after a cut.
bool text_append(char* buf, size_t size, const char* src);

// ---- Formatters into g_format_buffer (no drawing) -----------------------

// value + 0.05, integer part, ".", one decimal digit: 2.96 -> "3.0".
void text_format_decimal1(double value);
// value + 0.005, integer part, ".", two decimal digits: 1.999 -> "2.00".
void text_format_decimal2(double value);
// prefix, then the integer of the value.  The prefix may be
// g_format_buffer.text itself.
void text_format_prefixed(const char* prefix, double value);

// ---- Single integers as TEXT (height 3, tiny ones 1; width factor 0.8) -----

void text_number_centered(double value, double angle, double x, double y);
void text_number_right(double value, double angle, double x, double y);
void text_number_left(double value, double angle, double x, double y);
void text_number_centered_tiny(double value, double angle, double x, double y);
void text_number_right_tiny(double value, double angle, double x, double y);
void text_number_left_tiny(double value, double angle, double x, double y);

// ---- Compound labels (k1, k2, k3 printed as integers) --------------------

// prefix + value, height 2.5, starting at (x, y), angle 0.
void text_prefixed_number(const char* prefix, double value, double x, double y);
void text_prefixed_number_rotated(const char* prefix, double value, double x, double y,
                                  double angle, double height);
// Plain writer (width factor 0.75), angle 0.
void text_prefixed_number_plain(const char* prefix, double value, double x, double y,
                                double height);
void text_wrapped_number(const char* prefix, double value, const char* suffix, double x,
                         double y, double angle, double height);
// value + suffix, at most 9 characters.
void text_suffixed_number(double value, const char* suffix, double x, double y, double angle,
                          double height);
void text_joined(const char* s1, const char* s2, double x, double y, double angle,
                 double height);
// k1 + sep + k2, height 2.5, centred on (x, y).
void text_pair_centered(double k1, const char* sep, double k2, double x, double y,
                        double angle);
// k1 + sep + k2, height 2.5, right-aligned at (x - 1, y + 1).
void text_pair_right_horizontal(double k1, const char* sep, double k2, double x, double y);
void text_pair_right_vertical(double k1, const char* sep, double k2, double x, double y);
void text_prefixed_pair_right(const char* prefix, double k1, const char* sep, double k2,
                              double x, double y, double angle);
// k1 + s1 + k2 + s2 + k3, height 2.5, at (x - 1, y + 1).
void text_triple_centered(double k1, const char* s1, double k2, const char* s2, double k3,
                          double x, double y, double angle);
void text_triple_right(double k1, const char* s1, double k2, const char* s2, double k3,
                       double x, double y, double angle);
void text_triple_right_horizontal(double k1, const char* s1, double k2, const char* s2,
                                  double k3, double x, double y);
void text_triple_right_vertical(double k1, const char* s1, double k2, const char* s2,
                                double k3, double x, double y);
// "1 : " + scale, height 4, centred on (x, y).
void text_scale_ratio(double x, double y, double scale);
// The value with 2, 3 or (any other k) 1 decimals, plain writer, angle 0.
void text_decimal(double decimals, double value, double x, double y, double height);
