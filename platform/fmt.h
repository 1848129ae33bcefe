// printf-family output with engineers' rounding.  The suite's files are read
// by engineers who round half away from zero; the C library rounds an exact
// binary tie (2.5, 1.25, 2980.5) to even.  These take ordinary printf
// formats and give the C library's result except that every fixed-point
// conversion (%f, %lf, %F) rounds an exact tie away from zero.  Every number
// written to a report, drawing data file, list or DXF goes through them.
#pragma once
#include <cstdarg>
#include <cstdio>
#include <string>

// No number that is not finite is ever written: when the text produced
// holds "nan" or "inf" as a number, every function here ends the program
// with an information box naming the file being written (the stream's own
// name for fmt_fprintf, the latest file opened for writing otherwise), and
// the registered temporary files are removed.
void fmt_set_refusal_caption(const char* caption);
// True when text[0..n) holds a number token that is not finite: "nan" or
// "inf" in any letter case, optionally signed, that is not part of a word.
bool fmt_has_nonfinite(const char* text, size_t n);

int fmt_vsnprintf(char* buf, size_t size, const char* format, va_list ap);
int fmt_snprintf(char* buf, size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
int fmt_fprintf(FILE* f, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
std::string fmt_string(const char* format, ...)
    __attribute__((format(printf, 1, 2)));

// One fixed-point number: precision digits after the point, ties away from
// zero.  Returns the text (no width, no flags).
std::string fmt_fixed(double value, int precision);
