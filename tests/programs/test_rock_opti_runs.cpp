// Whole program: optimisation runs (CalcMode 0) of the three rock design
// programs on the sample jobs rock7_opt.dat, rock71_opt.dat and
// rock72_opt.dat (the check-run jobs with calc mode 0; rock7_opt has a
// 100 mm exposure, rock71_opt lets the program choose its bar diameter),
// checked by properties rather than by copied output:
//  - the chosen sizes (OptiDat_YS.txt and the SIZE section of the drawing
//    data file) are the first record of the minimum printed cost in
//    Middle_Result.txt;
//  - every record's cost, recomputed here from the cost formula, prints to
//    the recorded whole number: concrete 620 per m3 x the body volume
//    pi hb (Db^2 + d^2 + Db d) / 12 + At e (At = pi d^2 / 4 for the round
//    top of rock7, d^2 for the square top of rock71, no volume for the
//    direct anchor) + steel 43960 per m3 x pi x 4 x 24^2 / 4 x 1e-6 x
//    (hb + e), four M24 bolts (the bolt choice of the check runs: required
//    area 250000 / (190 x 4) = 328.95 mm2 -> M24);
//  - recorded candidates pass when run as check runs, and the depths of the
//    chosen plan that were not recorded fail as check runs;
//  - every recorded size is on the 0.1 m grid inside its range (sample
//    T_OptiYs.txt: top 800-1200, bottom up to 2000, depth 1500-3000 mm;
//    bottom from 0.3 m above the top), the bounds of each range among the
//    recorded values; the exposure is the job's, raised to at least 0.2 m
//    (rock7_opt 100 -> 200 mm, rock71_opt 500 mm, rock72_opt 0 -> 200 mm).
// The direct anchor's checks do not depend on the sizes, so every plan of
// the grid is recorded (40 plans x 16 depths) and the first record, at the
// lowest depth, is chosen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace {

const double kPi = 3.14159265358927;
const double kConcrete = 620, kSteel = 43960;
const double kTopLo = 0.8, kTopHi = 1.2, kBottomHi = 2.0, kDepthLo = 1.5, kDepthHi = 3.0;

struct Record {
    double cost, concrete, steel, earth;
    double d, db, e, hb;
};

std::vector<Record> read_records(const std::string& text) {
    std::istringstream in(text);
    std::vector<Record> out;
    Record r;
    while (in >> r.cost >> r.concrete >> r.steel >> r.earth >> r.d >> r.db >> r.e >> r.hb)
        out.push_back(r);
    return out;
}

size_t first_cheapest(const std::vector<Record>& r) {
    size_t best = 0;
    for (size_t i = 1; i < r.size(); ++i)
        if (r[i].cost < r[best].cost) best = i;
    return best;
}

bool on_grid(double v, double lo, double hi) {
    double k = (v - lo) / 0.1;
    return std::fabs(k - std::round(k)) < 1e-6 && v > lo - 1e-6 && v < hi + 1e-6;
}

bool near(double a, double b) { return std::fabs(a - b) < 1e-6; }

std::string mm(double m) {
    char b[32];
    snprintf(b, sizeof b, "%.0f", std::round(m * 1000));
    return b;
}

struct OptRun {
    const char* job;
    const char* program;
    long type;
    int shape;        // 1 round top, else square
    double exposure;  // the job's exposure raised to at least 0.2 m
    const char* box;
};
void PrintTo(const OptRun& c, std::ostream* os) { *os << c.job; }

class RockOptiRun : public testing::TestWithParam<OptRun> {
protected:
    std::string root;
    void SetUp() override {
        root = h_make_root(true);
        ASSERT_FALSE(root.empty());
    }
    void TearDown() override { h_cleanup(root); }
    std::string win(const char* job, const char* ext) const {
        return std::string("C:\\TFD\\jobs\\") + job + ext;
    }
    std::string host(const char* job, const char* ext) const { return h_host(root, win(job, ext)); }
    std::string program_file(const char* name) const {
        return h_host(root, std::string("C:\\TFD\\program\\") + name);
    }

    double cost_of(const OptRun& c, const Record& r) const {
        double v = 0;
        if (c.type != 72) {
            double at = c.shape == 1 ? kPi * r.d * r.d / 4 : r.d * r.d;
            v = kPi * r.hb * (r.db * r.db + r.d * r.d + r.db * r.d) / 12 + at * r.e;
        }
        double steel = kPi * 4 * 24 * 24 / 4 * 1e-6 * (r.hb + r.e);
        return kConcrete * v + kSteel * steel;
    }

    // The optimisation job as a check run of the given sizes (and, for the
    // high column, the bar diameter the search settled on).
    ProgRun check_run(const OptRun& c, const std::string& job, const Record& r,
                      const std::string& bar) {
        std::string t = job;
        std::string type = std::to_string(c.type);
        t.replace(t.find(type + " 0 1\n"), type.size() + 5, type + " 1 1\n");
        size_t a = t.find("SIZE\n"), b = t.find("BOLT\n");
        t.replace(a, b - a,
                  "SIZE\n" + mm(r.d) + " " + mm(r.db) + "\n" + mm(r.e) + " " + mm(r.hb) + "\n");
        if (c.type == 71) t.replace(t.find("335 0 50"), 8, "335 " + bar + " 50");
        h_write(host("check", ".dat"), t);
        return h_run(root, c.program, {win("check", ".dat")});
    }
};

TEST_P(RockOptiRun, ChoosesTheFirstCheapestRecordOfTheGrid) {
    const OptRun& c = GetParam();
    const std::string job = h_read(host(c.job, ".dat"));
    ProgRun run = h_run(root, c.program, {win(c.job, ".dat")});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.err, h_box(win(c.job, ".dat"), c.box));

    const std::vector<Record> recs = read_records(h_read(program_file("Middle_Result.txt")));
    ASSERT_FALSE(recs.empty());
    const Record& best = recs[first_cheapest(recs)];

    // Result file and drawing data carry the chosen sizes.
    std::string bar = c.type == 71 ? "" : "0";
    {
        std::istringstream in(h_read(program_file("OptiDat_YS.txt")));
        double v[5] = {-1, -1, -1, -1, -1};
        in >> v[0] >> v[1] >> v[2] >> v[3] >> v[4];
        ASSERT_TRUE(in) << "OptiDat_YS.txt";
        EXPECT_EQ(v[0], std::round(best.d * 1000));
        EXPECT_EQ(v[1], std::round(best.db * 1000));
        EXPECT_EQ(v[2], std::round(c.exposure * 1000));
        EXPECT_EQ(v[3], std::round(best.hb * 1000));
        if (c.type == 71) {
            EXPECT_GT(v[4], 0);  // the diameter the bar choice settled on
            bar = mm(v[4] / 1000);
        } else {
            EXPECT_EQ(v[4], 0);
        }
    }
    const std::string cad = h_read(host(c.job, ".cad"));
    EXPECT_NE(cad.find("SIZE\n " + mm(best.d) + "  " + mm(best.db) + "\n " + mm(c.exposure) + "  " + mm(best.hb) +
                       "\nBOLT\n 35 0\n 4 24 140\n"),
              std::string::npos)
        << cad;
    const std::string res = h_read(host(c.job, ".res"));
    EXPECT_NE(res.find("   计算类型: 优化计算\n"), std::string::npos);

    // Every record: sizes on the grid inside their ranges, cost as printed.
    bool top_lo = false, top_hi = false, bottom_hi = false, depth_lo = false, depth_hi = false;
    for (const Record& r : recs) {
        EXPECT_TRUE(on_grid(r.d, kTopLo, kTopHi)) << r.d;
        EXPECT_TRUE(on_grid(r.db, r.d + 0.3, std::fmin(kBottomHi, r.d + 2.3))) << r.d << " " << r.db;
        EXPECT_TRUE(on_grid(r.hb, kDepthLo, kDepthHi)) << r.hb;
        EXPECT_DOUBLE_EQ(r.e, c.exposure);
        EXPECT_EQ(r.earth, 0);
        EXPECT_LE(std::fabs(cost_of(c, r) - r.cost), 0.5 + 1e-6) << r.d << " " << r.db << " " << r.hb;
        if (c.type != 72) {
            // The body's slope lies within 1/8 and 1/6.
            double slope = (r.db - r.d) / 2 / r.hb;
            EXPECT_TRUE(slope >= 0.125 - 1e-9 && slope <= 0.16667 + 1e-9) << slope;
        }
        top_lo |= near(r.d, kTopLo);
        top_hi |= near(r.d, kTopHi);
        bottom_hi |= near(r.db, kBottomHi);
        depth_lo |= near(r.hb, kDepthLo);
        depth_hi |= near(r.hb, kDepthHi);
    }
    EXPECT_TRUE(top_lo && top_hi && bottom_hi && depth_lo && depth_hi);
    if (c.type == 72) {
        // Every plan passes alike: 5 tops with 10, 9, 8, 7, 6 bottoms, 16
        // depths; the first record (0.8, 1.1, 1.5 m) is the cheapest.
        EXPECT_EQ(recs.size(), 40u * 16);
        EXPECT_EQ(first_cheapest(recs), 0u);
    }

    // Recorded candidates pass as check runs: the chosen one, the first,
    // the last and every 25th.
    std::vector<const Record*> sample = {&best, &recs.front(), &recs.back()};
    for (size_t i = 25; i < recs.size(); i += 25) sample.push_back(&recs[i]);
    for (const Record* r : sample) {
        ProgRun check = check_run(c, job, *r, bar);
        EXPECT_EQ(check.exit_code, 0) << r->d << " " << r->db << " " << r->hb << "\n" << check.err;
    }

    // The depths of the chosen plan that were not recorded fail their
    // check runs (every passing depth is recorded).
    if (c.type != 72) {
        int failing = 0;
        for (int k = 0; k <= 15; ++k) {
            Record r = best;
            r.hb = kDepthLo + 0.1 * k;
            bool recorded = false;
            for (const Record& x : recs)
                recorded |= near(x.d, r.d) && near(x.db, r.db) && near(x.hb, r.hb);
            if (recorded) continue;
            ++failing;
            ProgRun check = check_run(c, job, r, bar);
            EXPECT_EQ(check.exit_code, 1) << r.hb;
        }
        EXPECT_GT(failing, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SampleJobs, RockOptiRun,
    testing::Values(OptRun{"rock7_opt", "rock_embedded_design", 7, 1, 0.2, "岩石嵌固基础计算完成（优化）!"},
                    OptRun{"rock71_opt", "rock_high_column_design", 71, 0, 0.5, "基础设计计算完成（优化）!"},
                    OptRun{"rock72_opt", "rock_anchor_design", 72, 1, 0.2, "基础设计计算完成（优化）!"}),
    [](const testing::TestParamInfo<OptRun>& info) { return std::string(info.param.job); });

// The size section describes the job as read (exposure 100 mm); the
// concrete section and the result file the chosen candidate with the
// exposure raised to 200 mm.  rock7_opt's choice is top 0.8, bottom 1.2,
// depth 1.5 m (the first record of the sample's cheapest cost 938, see
// the cost test of the optimiser): V = pi 1.5 x 3.04 / 12 + pi 0.64 / 4 x
// 0.2 = 1.29434 m3 (x 4 = 5.177).
TEST(RockOptiReport, SizesAsReadConcreteOfTheChoice) {
    std::string root = h_make_root(true);
    ProgRun run = h_run(root, "rock_embedded_design", {"C:\\TFD\\jobs\\rock7_opt.dat"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string res = h_read(h_host(root, "C:\\TFD\\jobs\\rock7_opt.res"));
    EXPECT_NE(res.find("   主柱露头:    100 mm"), std::string::npos) << h_utf8(res);
    EXPECT_NE(res.find("     基础混凝土：   1.294 x 4 =    5.177 m^3\n"), std::string::npos)
        << h_utf8(res);
    EXPECT_EQ(h_read(h_host(root, "C:\\TFD\\program\\OptiDat_YS.txt")), " 800 1200\n 200 1500\n 0\n");
    h_cleanup(root);
}

}  // namespace
