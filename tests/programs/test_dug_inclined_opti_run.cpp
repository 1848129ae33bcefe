// Whole program: optimisation runs of the half-excavated inclined design
// program (type 6) on the sample job dug6_opt.dat (dug6.dat with CalcMode 0)
// and the sample range file T_OptiTw.txt (column side 800-1000 mm, cylinder
// term 0-300 mm, frustum height 300-600 mm, burial depth 3000-4500 mm).
//
// The expected values are properties that follow from the file formats and
// the search, not numbers copied from a run:
//  - the chosen sizes are those of the first record of the lowest cost in
//    Middle_Result.txt (costs compared as printed), written to
//    OptiDat_TW.txt and to the SIZE block of the drawing data file, which
//    goes on with the inserted angle's XCJG section;
//  - the report's size section shows the job's own sizes (dug6.dat);
//  - the chosen candidate, put into the job as a check run, passes;
//  - an overstressed inserted angle (1500 mm^2: sigma = 449.03e3 /
//    (1500 - 602) = 500 MPa > 215 MPa) ends the whole run at the first
//    candidate that reaches the angle check.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace {

const char* kJob = "C:\\TFD\\jobs\\dug6_opt.dat";
const char* kProgram = "C:\\TFD\\program\\";

std::vector<double> numbers(const std::string& text) {
    std::istringstream in(text);
    std::vector<double> out;
    double x;
    while (in >> x) out.push_back(x);
    return out;
}

std::string mm(double m) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", std::round(m * 1000));
    return buf;
}

class DugInclinedOptiRun : public testing::Test {
protected:
    std::string root;
    void SetUp() override { root = h_make_root(true); }
    void TearDown() override { h_cleanup(root); }
    std::string program_file(const char* name) {
        return h_read(h_host(root, std::string(kProgram) + name));
    }
};

TEST_F(DugInclinedOptiRun, ChoosesTheFirstCheapestRecordWhichPassesAsACheckRun) {
    ProgRun r = h_run(root, "half_dug_inclined_design", {kJob});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, h_box(kJob, "半掏挖斜柱基础计算完成（优化）!"));

    // Records of 12 numbers: cost, 3 quantities, the 8 sizes (m).
    std::vector<double> all = numbers(program_file("Middle_Result.txt"));
    ASSERT_GE(all.size(), 12u);
    ASSERT_EQ(all.size() % 12, 0u);
    size_t best = 0;
    for (size_t i = 12; i < all.size(); i += 12)
        if (all[i] < all[best]) best = i;
    const double* c = &all[best + 4];

    std::vector<double> res = numbers(program_file("OptiDat_TW.txt"));
    ASSERT_EQ(res.size(), 9u);
    for (int k = 0; k < 8; ++k) EXPECT_NEAR(res[k], std::round(c[k] * 1000), 1e-9) << k;
    EXPECT_EQ(res[8], 20);  // the job's column bar diameter

    std::string sizes = mm(c[0]) + " " + mm(c[1]) + " " + mm(c[2]) + "\n " + mm(c[3]) + " " +
                        mm(c[4]) + "\n " + mm(c[5]) + "\n " + mm(c[6]) + " " + mm(c[7]) + "\n";
    std::string cad = h_read(h_host(root, "C:\\TFD\\jobs\\dug6_opt.cad"));
    EXPECT_NE(cad.find("SIZE\n " + sizes + "XCJG\n 0.1000 0.1000\n"), std::string::npos) << cad;

    std::string report = h_utf8(h_read(h_host(root, "C:\\TFD\\jobs\\dug6_opt.res")));
    EXPECT_NE(report.find(h_utf8("   计算类型: 优化计算\n")), std::string::npos);
    EXPECT_NE(report.find(h_utf8("   主柱直径:    800 mm       主柱高度:   2000 mm\n")),
              std::string::npos);
    EXPECT_EQ(report.find(h_utf8("非正常结束")), std::string::npos);

    // The chosen sizes as a check run.
    std::string text = h_read(h_host(root, kJob));
    text.replace(text.find("6 0 1"), 5, "6 1 1");
    size_t from = text.find("SIZE\n") + 5, to = text.find("ANGLE");
    std::string plain = sizes;
    for (size_t at; (at = plain.find("\n ")) != std::string::npos;) plain.erase(at + 1, 1);
    text.replace(from, to - from, plain);
    const char* cand = "C:\\TFD\\jobs\\cand.dat";
    h_write(h_host(root, cand), text);
    ProgRun k = h_run(root, "half_dug_inclined_design", {cand});
    EXPECT_EQ(k.exit_code, 0) << plain << k.err;
    EXPECT_EQ(k.err, h_box(cand, "半掏挖斜柱基础设计计算完成!"));
}

TEST_F(DugInclinedOptiRun, OverstressedAngleEndsTheWholeRun) {
    std::string job = h_host(root, kJob);
    std::string text = h_read(job);
    text.replace(text.find("4329.6"), 6, "1500");
    h_write(job, text);
    ProgRun r = h_run(root, "half_dug_inclined_design", {kJob});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box("铁塔基础优化设计程序", "正应力：σ > [σ] 不满足!（插入角钢面积太小）"));
    EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\jobs\\dug6_opt.cad")));
    EXPECT_FALSE(h_exists(h_host(root, std::string(kProgram) + "OptiDat_TW.txt")));
}

}  // namespace
