// Whole program: optimisation runs of the half-excavated straight-column
// design program (type 5) on the sample job dug5_opt.dat (dug5.dat with
// CalcMode 0) and the sample range file T_OptiTw.txt (column side
// 800-1000 mm, cylinder term 0-300 mm, frustum height 300-600 mm, burial
// depth 3000-4500 mm).
//
// The expected values are properties that follow from the file formats
// and the search, not numbers copied from a run:
//  - the chosen sizes are those of the first record of the lowest cost in
//    Middle_Result.txt (costs compared as printed);
//  - OptiDat_TW.txt and the SIZE block of the drawing data file hold the
//    chosen sizes in millimetres, and the report's concrete volume is the
//    chosen record's concrete quantity;
//  - every record has a 0.1 m plate, a 0.2 m exposure or more (the job's
//    300 mm), cylinder = side + 2w, base = side + 2w + 2 (f + 0.1), and
//    side, w, f and the burial depth on the 0.1 m grid inside their ranges,
//    with both bounds of the side and of w searched;
//  - every recorded candidate, put into the job as a check run, passes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace {

const char* kJob = "C:\\TFD\\jobs\\dug5_opt.dat";
const char* kProgram = "C:\\TFD\\program\\";

struct Record {
    double v[12];  // cost, 3 quantities, side, column h, exposure, cyl d, cyl h, f, base, plate
};

std::vector<Record> read_records(const std::string& text) {
    std::istringstream in(text);
    std::vector<Record> out;
    Record r;
    for (;;) {
        int k = 0;
        while (k < 12 && (in >> r.v[k])) ++k;
        if (k < 12) break;
        out.push_back(r);
    }
    return out;
}

std::vector<double> numbers(const std::string& text) {
    std::istringstream in(text);
    std::vector<double> out;
    double x;
    while (in >> x) out.push_back(x);
    return out;
}

bool on_grid(double v, double lo, double hi) {
    double k = (v - lo) / 0.1;
    return std::fabs(k - std::round(k)) < 1e-6 && v >= lo - 1e-6 && v <= hi + 1e-6;
}

std::string mm(double m) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", std::round(m * 1000));
    return buf;
}

class DugOptiRun : public testing::Test {
protected:
    std::string root;
    void SetUp() override { root = h_make_root(true); }
    void TearDown() override { h_cleanup(root); }
    std::string program_file(const char* name) {
        return h_read(h_host(root, std::string(kProgram) + name));
    }
};

TEST_F(DugOptiRun, ChoosesTheFirstCheapestRecordAndWritesItEverywhere) {
    ProgRun r = h_run(root, "half_dug_column_design", {kJob});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, h_box(kJob, "半掏挖直柱基础计算完成（优化）!"));

    std::vector<Record> recs = read_records(program_file("Middle_Result.txt"));
    ASSERT_FALSE(recs.empty());
    size_t best = 0;
    for (size_t i = 1; i < recs.size(); ++i)
        if (recs[i].v[0] < recs[best].v[0]) best = i;
    const double* c = recs[best].v;

    std::vector<double> res = numbers(program_file("OptiDat_TW.txt"));
    ASSERT_EQ(res.size(), 9u);
    for (int k = 0; k < 8; ++k) EXPECT_NEAR(res[k], std::round(c[4 + k] * 1000), 1e-9) << k;
    EXPECT_EQ(res[8], 20);  // the job's column bar diameter

    std::string cad = h_read(h_host(root, "C:\\TFD\\jobs\\dug5_opt.cad"));
    std::string size = "SIZE\n " + mm(c[4]) + " " + mm(c[5]) + " " + mm(c[6]) + "\n " +
                       mm(c[7]) + " " + mm(c[8]) + "\n " + mm(c[9]) + "\n " + mm(c[10]) + " " +
                       mm(c[11]) + "\nBOLT\n";
    EXPECT_NE(cad.find(size), std::string::npos) << cad;

    std::string report = h_utf8(h_read(h_host(root, "C:\\TFD\\jobs\\dug5_opt.res")));
    EXPECT_NE(report.find(h_utf8("   计算类型: 优化计算\n")), std::string::npos);
    // The size section shows the job's own sizes.
    EXPECT_NE(report.find(h_utf8("   主柱直径:    800 mm       主柱高度:   2000 mm\n")), std::string::npos);
    char volume[80];
    std::snprintf(volume, sizeof volume, "   基础混凝土体积：%8.3f x 1 = %8.3f m^3", c[1], c[1]);
    EXPECT_NE(report.find(h_utf8(volume)), std::string::npos) << report;
    EXPECT_EQ(report.find(h_utf8("非正常结束")), std::string::npos);
}

TEST_F(DugOptiRun, EveryRecordIsOnTheGridInsideItsRange) {
    ProgRun r = h_run(root, "half_dug_column_design", {kJob});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    std::vector<Record> recs = read_records(program_file("Middle_Result.txt"));
    ASSERT_FALSE(recs.empty());
    std::set<long> sides, terms;
    for (const Record& rec : recs) {
        const double* v = rec.v;
        double side = v[4], ch = v[5], exposure = v[6], cyl = v[7], w = v[8], f = v[9],
               base = v[10], plate = v[11];
        EXPECT_TRUE(on_grid(side, 0.8, 1.0)) << side;
        EXPECT_TRUE(on_grid(w, 0.0, 0.3)) << w;
        EXPECT_TRUE(on_grid(f, 0.3, 0.6)) << f;
        EXPECT_DOUBLE_EQ(plate, 0.1);
        EXPECT_DOUBLE_EQ(exposure, 0.3);
        EXPECT_NEAR(cyl, side + 2 * w, 1e-9);
        EXPECT_NEAR(base, side + 2 * w + 2 * (f + 0.1), 1e-9);
        EXPECT_TRUE(on_grid(ch + w + f + plate - exposure, 3.0, 4.5));
        sides.insert(std::lround(side * 10));
        terms.insert(std::lround(w * 10));
    }
    EXPECT_EQ(sides, (std::set<long>{8, 9, 10}));
    EXPECT_EQ(terms, (std::set<long>{0, 1, 2, 3}));
}

TEST_F(DugOptiRun, EveryRecordedCandidatePassesAsACheckRun) {
    ProgRun r = h_run(root, "half_dug_column_design", {kJob});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    std::vector<Record> recs = read_records(program_file("Middle_Result.txt"));
    ASSERT_FALSE(recs.empty());
    std::string job = h_read(h_host(root, kJob));
    const char* cand = "C:\\TFD\\jobs\\cand.dat";
    for (const Record& rec : recs) {
        const double* v = rec.v;
        std::string text = job;
        text.replace(text.find("5 0 1"), 5, "5 1 1");
        std::string sizes = mm(v[4]) + " " + mm(v[5]) + " " + mm(v[6]) + "\n" + mm(v[7]) + " " +
                            mm(v[8]) + "\n" + mm(v[9]) + "\n" + mm(v[10]) + " " + mm(v[11]) + "\n";
        size_t from = text.find("SIZE\n") + 5, to = text.find("BOLT");
        text.replace(from, to - from, sizes);
        h_write(h_host(root, cand), text);
        ProgRun c = h_run(root, "half_dug_column_design", {cand});
        EXPECT_EQ(c.exit_code, 0) << sizes << c.err;
        EXPECT_EQ(c.err, h_box(cand, "半掏挖直柱基础设计计算完成!")) << sizes;
    }
}

TEST_F(DugOptiRun, EmptyRangeEndsWithNoSolutionAndNoDrawingData) {
    h_write(h_host(root, std::string(kProgram) + "T_OptiTw.txt"),
            "800 1000\n300 0\n300 600\n3000 4500\n");
    ProgRun r = h_run(root, "half_dug_column_design", {kJob});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box("基础设计程序", "优化计算无解,请分析原始数据"));
    EXPECT_EQ(program_file("Middle_Result.txt"), "");
    EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\jobs\\dug5_opt.cad")));
    EXPECT_FALSE(h_exists(h_host(root, std::string(kProgram) + "OptiDat_TW.txt")));
}

TEST_F(DugOptiRun, MissingRangeFileIsReported) {
    std::remove(h_host(root, std::string(kProgram) + "T_OptiTw.txt").c_str());
    ProgRun r = h_run(root, "half_dug_column_design", {kJob});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box("基础优化设计", "不能打开数据文件(T_OptiTw.txt)!"));
    EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\jobs\\dug5_opt.cad")));
}

}  // namespace
