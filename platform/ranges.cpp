// Plausible-range tables of the file readers.
#include "platform/ranges.h"

#include <cmath>

#include "platform/fmt.h"
#include "platform/plat.h"

namespace {

bool inside(const RangeRow& r, double v) {
    if (!std::isfinite(v)) return false;
    if (r.zero_ok && v == 0.0) return true;
    return v >= r.lo && v <= r.hi;
}

}  // namespace

RangeFault range_find(const RangeRow* rows, size_t n) {
    for (size_t k = 0; k < n; ++k) {
        const RangeRow& r = rows[k];
        if (r.whole) {
            if (!inside(r, (double)*r.whole)) return RangeFault{&r, (double)*r.whole, 0};
        } else if (r.integer) {
            if (!inside(r, (double)*r.integer)) return RangeFault{&r, (double)*r.integer, 0};
        } else if (r.count) {
            for (long i = 0; i < r.capacity && (double)i < *r.count; ++i)
                if (!inside(r, r.real[i])) return RangeFault{&r, r.real[i], i + 1};
        } else if (r.real) {
            if (!inside(r, *r.real)) return RangeFault{&r, *r.real, 0};
        }
    }
    return RangeFault{nullptr, 0.0, 0};
}

std::string range_message(const char* file, const RangeFault& f) {
    std::string what = f.row->what;
    if (f.index > 0) what += fmt_string("[%ld]", f.index);
    std::string value = std::isfinite(f.value) ? fmt_string("%.6g", f.value) : "?";
    return fmt_string("%s中%s = %s超出合理范围%.6g～%.6g!", file, what.c_str(), value.c_str(),
                      f.row->lo, f.row->hi);
}

void range_check(const RangeRow* rows, size_t n, const char* file, const char* caption) {
    RangeFault f = range_find(rows, n);
    if (f.row) plat_fatal(range_message(file, f).c_str(), caption);
}
