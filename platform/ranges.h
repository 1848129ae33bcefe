// Plausible ranges of the values a file gives.  Every value that drives a
// loop, a count or a division has a generous physical range, written once
// per file layout as a table of rows; a reader checks its table once the
// values are read and refuses the first value outside, before anything is
// computed or drawn.  The ranges are wide: they keep out damaged values
// (a load of 1e20 kN, a count of two thousand million, a bolt of 1e-320
// mm), never a foundation that can be built.
#pragma once
#include <cstddef>
#include <string>

struct RangeRow {
    const char* what;     // the value's name in messages (GBK)
    double lo, hi;        // the range, both bounds included
    bool zero_ok;         // 0 also stands ("chosen by the program", "none")
    const double* real;   // the value (or the first element of an array), or
    const long* whole;    // a whole-number value, or
    const int* integer;   // an int value
    const double* count;  // array rows: how many elements (i < count + 1)
    long capacity;        // array rows: elements the array holds
};

constexpr RangeRow range_real(const char* what, double lo, double hi, const double* v,
                              bool zero_ok = false) {
    return RangeRow{what, lo, hi, zero_ok, v, nullptr, nullptr, nullptr, 0};
}
constexpr RangeRow range_whole(const char* what, double lo, double hi, const long* v) {
    return RangeRow{what, lo, hi, false, nullptr, v, nullptr, nullptr, 0};
}
constexpr RangeRow range_int(const char* what, double lo, double hi, const int* v) {
    return RangeRow{what, lo, hi, false, nullptr, nullptr, v, nullptr, 0};
}
// Elements first[0 .. count) of an array, count given as a real the way the
// files give counts (2.5 stands for three elements).
constexpr RangeRow range_array(const char* what, double lo, double hi, const double* first,
                               const double* count, long capacity) {
    return RangeRow{what, lo, hi, false, first, nullptr, nullptr, count, capacity};
}

struct RangeFault {
    const RangeRow* row;  // null when every value lies inside
    double value;
    long index;           // array rows: 1-based element, else 0
};

// First value of rows[0 .. n) outside its range.
RangeFault range_find(const RangeRow* rows, size_t n);

// "<file>中<what>[i] = <value>超出合理范围<lo>～<hi>!" in GBK.
std::string range_message(const char* file, const RangeFault& fault);

// Checks the rows; the first value outside ends the program with
// range_message(file, ...) in an information box under caption.
void range_check(const RangeRow* rows, size_t n, const char* file, const char* caption);
