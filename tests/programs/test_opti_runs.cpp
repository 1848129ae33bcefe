// Whole program: optimisation runs (CalcMode 0) of the slab inclined-column
// program on the sample job slab3_opt.dat (two steps) and on the same job
// with one step, checked by properties rather than by copied output:
//  - the chosen sizes (OptiDat_GR.txt and the SIZE section of the drawing
//    data file) are the first record of the minimum printed cost in
//    Optimize_Result.txt;
//  - the chosen record's cost, recomputed here from the cost formula (the
//    optimiser's quantities: concrete with the bedding layer, column, step and
//    plate bars from the check run's DESI section, excavation frustum with
//    its depth factor; sample prices 620, 43960, 48, 0.1), prints to the
//    recorded whole number;
//  - recorded candidates pass when run as check runs, and one depth step
//    shallower fails (each plan is recorded at its first passing depth);
//  - one grid step below the optimum in each searched direction either
//    fails its check run or costs at least as much (to the printed unit);
//    only neighbours that the search enumerates are compared (the search
//    rules: raised base-width bound, lower half of the base widths, upper
//    step at least h2 + 0.1 m inside the base);
//  - every recorded size is on the 0.1 m grid of its range, the range
//    bounds of the step heights and the column width among them.
// Ranges are the sample's T_OptiRx.txt (300-500, 300-600, 500-800,
// 1500-4000, 1500-3500 mm); T_Design.txt's minimum depth 0.5 m lies below
// the depth range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace {

const double kPi = 3.14159265358927;
const char* const kProgram = "slab_inclined_design";

// Sample ranges (m), line by line of T_OptiRx.txt.
const double kLo[5] = {0.3, 0.3, 0.5, 1.5, 1.5};
const double kHi[5] = {0.5, 0.6, 0.8, 4.0, 3.5};
// Sample prices (T_OptiPrice.txt) and the job's leg slopes.
const double kConcrete = 620, kSteel = 43960, kEarth = 48, kFactor = 0.1;
const double kSlope = 0.1;

bool near(double a, double b) { return std::fabs(a - b) < 1e-6; }

long grid_count(double lo, double hi) {
    double s = std::floor((hi - lo) / 0.1 + 1e-6);
    return s < 0 ? 0 : (long)s + 1;
}

bool on_grid(double v, double lo, double hi) {
    double k = (v - lo) / 0.1;
    return std::fabs(k - std::round(k)) < 1e-6 && v > lo - 1e-6 && v < hi + 1e-6;
}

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

// Reads Optimize_Result.txt: cost, three quantities, column width, column
// height, exposure, step count, widths, heights.
std::vector<Record> read_records(const std::string& text) {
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

size_t cheapest(const std::vector<Record>& r) {
    size_t best = 0;
    for (size_t i = 1; i < r.size(); ++i)
        if (r[i].cost < r[best].cost) best = i;
    return best;
}

std::string mm(double m) {
    char b[32];
    snprintf(b, sizeof b, "%.0f", std::round(m * 1000));
    return b;
}

// The job text with other sizes and calculation mode.
std::string job_with(const std::string& job, const Plan& p, int calc_mode) {
    std::string t = job;
    size_t head = t.find("TYPE\n3 0 1\n");
    t.replace(head, 11, "TYPE\n3 " + std::to_string(calc_mode) + " 1\n");
    size_t a = t.find("SIZE\n"), b = t.find("ANGLE\n");
    std::string size = "SIZE\n" + mm(p.cw) + " " + mm(p.ch) + " " + mm(p.exp) + " " +
                       std::to_string(p.w.size()) + "\n";
    for (size_t i = 0; i < p.w.size(); ++i) size += (i ? " " : "") + mm(p.w[i]);
    size += "\n";
    for (size_t i = 0; i < p.h.size(); ++i) size += (i ? " " : "") + mm(p.h[i]);
    size += "\n";
    t.replace(a, b - a, size);
    return t;
}

// Bars of a check run (DESI section of the drawing data file).
struct Bars {
    double column_dia, step_dia, plate_bottom_dia;
    double column_per_side, step_count, plate_bottom_count;
};

Bars read_bars(const std::string& cad) {
    std::istringstream in(cad.substr(cad.find("DESI\n") + 5));
    double kinds[4], top_dia, top_count;
    Bars b;
    in >> kinds[0] >> kinds[1] >> kinds[2] >> kinds[3];
    in >> b.column_dia >> b.step_dia >> top_dia >> b.plate_bottom_dia;
    in >> b.column_per_side >> b.step_count >> top_count >> b.plate_bottom_count;
    return b;
}

// The optimiser's cost of a foundation of the inclined program (type 3).
double cost_of(const Plan& p, const Bars& bars) {
    size_t n = p.h.size();
    double b = p.base(), d = p.depth();
    double ht = p.ch;
    for (double v : p.h) ht += v;
    double t = d - p.h[n - 1];
    double area = p.cw * p.cw * (1 + kSlope * kSlope);  // sqrt(1.01)^2
    double vc = area * p.ch, w = p.cw;
    for (size_t i = 0; i < n; ++i) {
        w += 2 * p.w[i];
        vc += w * w * p.h[i];
    }
    double concrete = vc + 0.05 * (b + 0.1) * (b + 0.1);
    auto bar = [](double dia) { return kPi / 4 * dia * dia * 1e-6; };
    double w2 = n > 1 ? p.w[1] : 0;
    double steel = 4 * (bars.column_per_side - 1) * bar(bars.column_dia) * ht +
                   2 * (b - 2 * w2) * bars.step_count * bar(bars.step_dia) +
                   4 * b * bars.plate_bottom_count * bar(bars.plate_bottom_dia);
    double a = b + 0.1, top = a + 0.3 * t;
    double e = d / 3 * (a * a + top * top + a * top);
    double f = t <= 6 + 1e-9 ? (t - 1.8) * kFactor : 4.2 * 1.25 * kFactor;
    return kConcrete * concrete + kSteel * steel + kEarth * e * (1 + f);
}

class OptiRun : public testing::Test {
protected:
    std::string root, job;
    int runs = 0;
    void SetUp() override {
        root = h_make_root(true);
        job = h_read(h_host(root, "C:\\TFD\\jobs\\slab3_opt.dat"));
        ASSERT_NE(job.find("TYPE\n3 0 1\n"), std::string::npos);
    }
    void TearDown() override { h_cleanup(root); }

    // Optimisation run of the job text; returns the records.
    std::vector<Record> optimise(const std::string& text) {
        h_write(h_host(root, "C:\\TFD\\jobs\\opt.dat"), text);
        ProgRun r = h_run(root, kProgram, {"C:\\TFD\\jobs\\opt.dat"});
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(r.err, h_box("C:\\TFD\\jobs\\opt.dat", "板式斜柱基础计算完成（优化）!"));
        return read_records(h_read(h_host(root, "C:\\TFD\\program\\Optimize_Result.txt")));
    }
    // Check run of the sizes; passed, and then its cost.
    bool check(const Plan& p, double* cost) {
        std::string name = "chk" + std::to_string(++runs);
        h_write(h_host(root, "C:\\TFD\\jobs\\" + name + ".dat"), job_with(job, p, 1));
        ProgRun r = h_run(root, kProgram, {"C:\\TFD\\jobs\\" + name + ".dat"});
        if (r.exit_code != 0) return false;
        if (cost) *cost = cost_of(p, read_bars(h_read(h_host(root, "C:\\TFD\\jobs\\" + name + ".cad"))));
        return true;
    }
    Plan at_depth(Plan p, double d) const {
        p.ch += d - p.depth();
        return p;
    }

    // Chosen sizes = first cheapest record; its cost recomputed.
    void expect_choice(const std::vector<Record>& recs, size_t best) {
        const Plan& p = recs[best].plan;
        std::string gr = " " + mm(p.cw) + " " + mm(p.ch) + " " + mm(p.exp) + " " +
                         std::to_string(p.w.size()) + "\n";
        for (double v : p.w) gr += " " + mm(v) + " ";
        gr += "\n";
        for (double v : p.h) gr += " " + mm(v) + " ";
        gr += "\n 22\n";  // the job's column bar diameter
        EXPECT_EQ(h_read(h_host(root, "C:\\TFD\\program\\OptiDat_GR.txt")), gr);
        std::string cad = h_read(h_host(root, "C:\\TFD\\jobs\\opt.cad"));
        std::string size = "SIZE\n " + mm(p.cw) + " " + mm(p.ch) + " " + mm(p.exp) + " " +
                           std::to_string(p.w.size()) + "\n";
        EXPECT_NE(cad.find(size), std::string::npos) << cad;
        double cost = 0;
        ASSERT_TRUE(check(p, &cost));
        EXPECT_NEAR(cost, recs[best].cost, 0.5 + 1e-6);
    }

    // Recorded candidates pass as check runs; one depth step shallower
    // (within the range) fails.
    void expect_records_check(const std::vector<Record>& recs, size_t best) {
        std::set<size_t> pick = {0, best, recs.size() - 1};
        for (size_t i = 0; i < recs.size(); i += recs.size() / 8 + 1) pick.insert(i);
        for (size_t i : pick) {
            const Plan& p = recs[i].plan;
            EXPECT_TRUE(check(p, nullptr)) << "record " << i;
            if (p.depth() - 0.1 > kLo[4] - 1e-6) {
                EXPECT_FALSE(check(at_depth(p, p.depth() - 0.1), nullptr)) << "record " << i;
            }
        }
    }
};

// The raised base-width bound as the search leaves it when it reaches the
// plan (h1, h2, cw) (h1 < 0: one-step search), or -1 when the search never
// reaches it.
double raised_b0(double h1, double h2, double cw) {
    double blo = kLo[3];
    bool two = h1 >= 0;
    long n1 = two ? grid_count(kLo[0], kHi[0]) : 1;
    for (long i = 0; i < n1; ++i) {
        double a = two ? kLo[0] + 0.1 * i : 0;
        for (long j = 0; j < grid_count(kLo[1], kHi[1]); ++j) {
            double b = kLo[1] + 0.1 * j;
            for (long k = 0; k < grid_count(kLo[2], kHi[2]); ++k) {
                double c = kLo[2] + 0.1 * k;
                double x = c + 2 * (a + b) + 0.1;
                if (x > blo) blo = x;
                if (blo > kHi[3] + 1e-6) break;
                if (near(a, two ? h1 : 0) && near(b, h2) && near(c, cw)) return blo;
            }
        }
    }
    return -1;
}

// Whether the search enumerates a plan: base width among the lower half
// of the widths from the raised bound; for two steps the upper step width
// W1 = cw + 2 h1 + 0.1 + 0.1 d (d < 30) and a lowest step of at least
// h2 + 0.1.
bool searched(const Plan& p) {
    bool two = p.h.size() == 2;
    double h1 = two ? p.h[0] : -1, h2 = two ? p.h[1] : p.h[0];
    double b0 = raised_b0(h1, h2, p.cw);
    if (b0 < 0) return false;
    double b = p.base();
    long nb = (grid_count(b0, kHi[3]) - 1) / 2 + 1;
    double l = std::round((b - b0) / 0.1);
    if (!near(b0 + 0.1 * l, b) || l < 0 || l >= nb) return false;
    if (!two) return true;
    double w1 = p.cw + 2 * p.w[0];
    double d = std::round((w1 - (p.cw + 2 * h1 + 0.1)) / 0.1);
    if (!near(p.cw + 2 * h1 + 0.1 + 0.1 * d, w1) || d < 0 || d > 29) return false;
    return p.w[1] > h2 + 0.1 - 1e-9;
}

// Lower neighbours of a plan at the same burial depth: each step height,
// the column width (base and upper step kept), the base width (upper step
// kept) and the upper step width (base kept).
std::vector<std::pair<std::string, Plan>> lower_neighbours(const Plan& p) {
    std::vector<std::pair<std::string, Plan>> out;
    double d = p.depth();
    auto keep_depth = [d](Plan q) {
        q.ch += d - q.depth();
        return q;
    };
    for (size_t i = 0; i < p.h.size(); ++i) {
        Plan q = p;
        q.h[i] -= 0.1;
        if (q.h[i] > (p.h.size() == 2 && i == 0 ? kLo[0] : kLo[1]) - 1e-6)
            out.push_back({"step height " + std::to_string(i + 1), keep_depth(q)});
    }
    Plan c = p;
    c.cw -= 0.1;
    c.w[0] += 0.05;
    if (c.cw > kLo[2] - 1e-6) out.push_back({"column width", c});
    Plan b = p;
    b.w.back() -= 0.05;
    out.push_back({"base width", b});
    if (p.w.size() == 2) {
        Plan u = p;
        u.w[0] -= 0.05;
        u.w[1] += 0.05;
        out.push_back({"upper step width", u});
    }
    return out;
}

}  // namespace

TEST_F(OptiRun, TwoStepJob) {
    std::vector<Record> recs = optimise(job);
    ASSERT_GT(recs.size(), 10u);
    ASSERT_LT(recs.size(), 1999u);  // every record takes part
    size_t best = cheapest(recs);
    expect_choice(recs, best);
    expect_records_check(recs, best);

    // Grid: every recorded size on the 0.1 m grid of its range; the bounds
    // of both step heights and the column width occur.
    std::set<long> h1s, h2s, cws;
    for (const Record& r : recs) {
        const Plan& p = r.plan;
        ASSERT_EQ(p.h.size(), 2u);
        EXPECT_TRUE(on_grid(p.h[0], kLo[0], kHi[0])) << p.h[0];
        EXPECT_TRUE(on_grid(p.h[1], kLo[1], kHi[1])) << p.h[1];
        EXPECT_TRUE(on_grid(p.cw, kLo[2], kHi[2])) << p.cw;
        EXPECT_TRUE(on_grid(p.depth(), kLo[4], kHi[4])) << p.depth();
        EXPECT_TRUE(on_grid(p.base(), 0.0, kHi[3])) << p.base();
        EXPECT_TRUE(searched(p)) << p.cw << " " << p.base();
        EXPECT_DOUBLE_EQ(p.exp, 0.2);
        h1s.insert(std::lround(p.h[0] * 10));
        h2s.insert(std::lround(p.h[1] * 10));
        cws.insert(std::lround(p.cw * 10));
    }
    EXPECT_EQ(h1s, (std::set<long>{3, 4, 5}));
    EXPECT_EQ(h2s, (std::set<long>{3, 4, 5, 6}));
    EXPECT_EQ(cws, (std::set<long>{5, 6, 7, 8}));

    // One grid step below the optimum.
    const Plan& opt = recs[best].plan;
    int compared = 0;
    for (const auto& nb : lower_neighbours(opt)) {
        if (!searched(nb.second)) continue;
        ++compared;
        double cost = 0;
        if (check(nb.second, &cost)) {
            EXPECT_GE(cost, recs[best].cost - 0.5) << nb.first;
        }
    }
    EXPECT_GE(compared, 1);
    if (opt.depth() - 0.1 > kLo[4] - 1e-6) {
        EXPECT_FALSE(check(at_depth(opt, opt.depth() - 0.1), nullptr));
    }
}

TEST_F(OptiRun, OneStepJob) {
    std::string one = job;
    size_t a = one.find("SIZE\n"), b = one.find("ANGLE\n");
    // One step, and an exposure of 100 mm, which the optimiser raises to
    // 200 mm for the search, the drawing data file and OptiDat_GR.txt.
    one.replace(a, b - a, "SIZE\n600 2800 100 1\n1200\n500\n");
    job = one;
    std::vector<Record> recs = optimise(one);
    ASSERT_GT(recs.size(), 3u);
    size_t best = cheapest(recs);
    expect_choice(recs, best);
    expect_records_check(recs, best);

    std::set<long> hs, cws;
    for (const Record& r : recs) {
        const Plan& p = r.plan;
        ASSERT_EQ(p.h.size(), 1u);
        // Line 2 of the range file gives the one step's height.
        EXPECT_TRUE(on_grid(p.h[0], kLo[1], kHi[1])) << p.h[0];
        EXPECT_TRUE(on_grid(p.cw, kLo[2], kHi[2])) << p.cw;
        EXPECT_TRUE(on_grid(p.depth(), kLo[4], kHi[4])) << p.depth();
        EXPECT_TRUE(on_grid(p.base(), 0.0, kHi[3])) << p.base();
        EXPECT_TRUE(searched(p)) << p.cw << " " << p.base();
        EXPECT_DOUBLE_EQ(p.exp, 0.2);
        hs.insert(std::lround(p.h[0] * 10));
        cws.insert(std::lround(p.cw * 10));
    }
    EXPECT_TRUE(hs.count(6));  // the upper bound of line 2
    EXPECT_TRUE(cws.count(5) && cws.count(8));

    const Plan& opt = recs[best].plan;
    for (const auto& nb : lower_neighbours(opt)) {
        if (!searched(nb.second)) continue;
        double cost = 0;
        if (check(nb.second, &cost)) {
            EXPECT_GE(cost, recs[best].cost - 0.5) << nb.first;
        }
    }
    if (opt.depth() - 0.1 > kLo[4] - 1e-6) {
        EXPECT_FALSE(check(at_depth(opt, opt.depth() - 0.1), nullptr));
    }
}

TEST_F(OptiRun, RangeFileMissingEndsBeforeAnyOutput) {
    std::remove(h_host(root, "C:\\TFD\\program\\T_OptiRx.txt").c_str());
    h_write(h_host(root, "C:\\TFD\\jobs\\opt.dat"), job);
    ProgRun r = h_run(root, kProgram, {"C:\\TFD\\jobs\\opt.dat"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box("基础优化设计", "不能打开数据文件(T_OptiRx.txt)!"));
    EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\jobs\\opt.res")));
}

TEST_F(OptiRun, NoFeasibleSizeEndsWithTheNoSolutionMessage) {
    // A depth range of 0.5-0.6 m cannot hold the uplift load.
    h_write(h_host(root, "C:\\TFD\\program\\T_OptiRx.txt"),
            "300 500\n300 600\n500 800\n1500 4000\n500 600\n");
    h_write(h_host(root, "C:\\TFD\\jobs\\opt.dat"), job);
    ProgRun r = h_run(root, kProgram, {"C:\\TFD\\jobs\\opt.dat"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box("基础设计程序", "优化计算无解,请分析原始数据"));
    EXPECT_EQ(h_read(h_host(root, "C:\\TFD\\program\\Optimize_Result.txt")), "");
    EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\jobs\\opt.res")));
}
