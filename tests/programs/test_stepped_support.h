// Helpers of the whole-program tests of the slab straight-column and
// stepped programs: candidate-file records, job files with other sizes.
#pragma once
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace variants_test {

// Sizes of one foundation (m).
struct Plan {
    double cw = 0, ch = 0, exp = 0;
    std::vector<double> w, h;  // outstands and heights, step 1 first
    double depth() const {
        double s = ch - exp;
        for (double v : h) s += v;
        return s;
    }
    double base() const {
        double b = cw;
        for (double v : w) b += 2 * v;
        return b;
    }
};

struct Record {
    double cost;
    Plan plan;
};

// Optimize_Result.txt: cost, three quantities, column width, column height,
// exposure, step count, widths, heights; complete records only.
inline std::vector<Record> read_records(const std::string& text) {
    std::istringstream in(text);
    std::vector<Record> out;
    for (;;) {
        Record r;
        double q[3], n;
        if (!(in >> r.cost >> q[0] >> q[1] >> q[2] >> r.plan.cw >> r.plan.ch >> r.plan.exp >> n))
            break;
        r.plan.w.resize((size_t)n);
        r.plan.h.resize((size_t)n);
        for (double& v : r.plan.w) in >> v;
        for (double& v : r.plan.h) in >> v;
        if (!in) break;
        out.push_back(r);
    }
    return out;
}

// Index of the first record of the smallest cost.
inline size_t cheapest(const std::vector<Record>& r) {
    size_t best = 0;
    for (size_t i = 1; i < r.size(); ++i)
        if (r[i].cost < r[best].cost) best = i;
    return best;
}

inline bool on_grid(double v, double lo, double hi) {
    double k = (v - lo) / 0.1;
    return std::fabs(k - std::round(k)) < 1e-6 && v > lo - 1e-6 && v < hi + 1e-6;
}

inline std::string mm(double m) {
    char b[32];
    std::snprintf(b, sizeof b, "%.0f", std::round(m * 1000));
    return b;
}

// The job text with another calculation mode and other sizes: the mode is
// the second number of the header line, the sizes the three lines after
// "SIZE".
inline std::string job_with(const std::string& job, const Plan& p, int calc_mode) {
    std::string t = job;
    size_t l2 = t.find('\n') + 1;
    size_t sp = t.find(' ', l2);
    size_t sp2 = t.find(' ', sp + 1);
    t.replace(sp + 1, sp2 - sp - 1, std::to_string(calc_mode));
    size_t a = t.find("SIZE\n");
    size_t b = a + 5;
    for (int i = 0; i < 3; ++i) b = t.find('\n', b) + 1;
    std::string size = "SIZE\n" + mm(p.cw) + " " + mm(p.ch) + " " + mm(p.exp) + " " +
                       std::to_string(p.w.size()) + "\n";
    for (double v : p.w) size += mm(v) + " ";
    size += "\n";
    for (double v : p.h) size += mm(v) + " ";
    size += "\n";
    t.replace(a, b - a, size);
    return t;
}

// The part of a text from the first occurrence of marker to its end ("" when
// the marker is missing).
inline std::string from_marker(const std::string& text, const std::string& marker) {
    size_t i = text.find(marker);
    return i == std::string::npos ? std::string() : text.substr(i);
}

}  // namespace variants_test
