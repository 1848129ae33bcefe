// Token reader for the free-format text files (job files, drawing data
// files, tables).  Values are whitespace-delimited (CR counts as white
// space).  A missing value or a token that is not a number is reported
// through the reader's failure text (information box, exit code 1), never
// computed on as a stale zero.
#pragma once
#include <cstdio>

struct TokenReader {
    FILE* file;
    const char* fail_text;     // message shown on a missing or bad value
    const char* fail_caption;  // its caption
};

// A word of at most size-1 bytes ("%s"); a longer word is a failure.
void tok_word(TokenReader* r, char* buf, size_t size);
// "%ld": a whole number, optionally signed.
long tok_long(TokenReader* r);
// "%lf": a finite real number.
double tok_double(TokenReader* r);
// Non-failing forms: return false at end of file or on a bad token.
bool tok_try_long(FILE* f, long* out);
bool tok_try_double(FILE* f, double* out);
bool tok_try_word(FILE* f, char* buf, size_t size);
// One token already read as text: a plain decimal number (no hexadecimal,
// no inf or nan) that is finite; false otherwise.
bool tok_parse_double(const char* s, double* out);
// Integer conversion of a real as the formulas ask (truncation toward
// zero), clamped to the range of long; NaN is reported as a failure.
long tok_trunc(double v);
