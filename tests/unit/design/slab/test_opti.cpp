// Slab optimiser: search grid, raised bounds, depth loop, cost, candidate
// file, choice of the cheapest record, result file.
//
// The search tests replace the check sequence by a stand-in that records
// every candidate it is asked about and passes or fails it by a rule of the
// test, so that the grid itself is what is tested.  The geometry, volumes
// and cost are the real ones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "design/common/design.h"
#include "design/common/tables.h"
#include "design/slab/check_strength.h"
#include "design/slab/geometry.h"
#include "design/slab/opti.h"
#include "design/slab/run_state.h"
#include "platform/plat.h"
#include "tests/support/harness.h"
#include "tests/unit/design/common/opti_fixture.h"

namespace {

std::string pattern(const char* gbk) {
    std::string u = h_utf8(gbk), out;
    for (char c : u) {
        if (std::strchr("()[]{}.*+?^$|\\", c)) out += '\\';
        out += c;
    }
    return out;
}

// One candidate as the check sequence saw it.
struct Seen {
    double cw, ch, exp, n;
    double w[4], h[4];
    double b, d;  // base width and burial depth as derived
};
std::vector<Seen> g_seen;
bool (*g_rule)(const Seen&) = nullptr;

bool pass_all(const Seen&) { return true; }

// Stand-in check sequence: derives the volumes like the real one, leaves
// bar results for the cost, and follows the check policy (a check run ends
// with a clause message).
double stand_in_checks() {
    design_volumes();
    const JobSizes& s = g_job.sizes;
    Seen v{};
    v.cw = s.column_width;
    v.ch = s.column_height;
    v.exp = s.exposure;
    v.n = s.step_count;
    for (int i = 1; i <= 3; ++i) {
        v.w[i] = s.step_width[i];
        v.h[i] = s.step_height[i];
    }
    v.b = g_geom.base_width;
    v.d = g_geom.burial_depth;
    // Only the search's candidates (the file is open while it runs).
    if (g_opti.file.file) g_seen.push_back(v);
    g_job.materials.column_bar_dia = 20;
    g_strength.column.bars_per_side = 5;
    g_strength.lower_layer.dia = 14;
    g_strength.lower_layer.count = 16;
    g_strength.step_layer.dia = 12;
    g_strength.step_layer.count = 12;
    bool pass = g_rule ? g_rule(v) : true;
    if (!pass && g_job.header.calc_mode == 1)
        plat_fatal("替代校核不满足!", "铁塔基础设计程序");
    return pass ? 0 : 1;
}

class Opti : public testing::Test {
protected:
    std::string root, program;
    void SetUp() override {
        root = opti_test::make_root(&program);
        slab_reset();
        std::strcpy(g_ctx.install_dir, "C:\\TFD\\");
        g_ctx.program_type = 3;
        g_job.header.type_code = 3;
        g_job.header.calc_mode = 0;
        g_job.materials.opening_front = 8.6;
        g_job.materials.opening_side = 8.6;
        JobSizes& s = g_job.sizes;
        s.column_width = 0.6;
        s.column_height = 2.8;
        s.exposure = 0.2;
        s.step_count = 2;
        s.step_width[1] = s.step_width[2] = 0.7;
        s.step_height[1] = s.step_height[2] = 0.4;
        prices("620 43960 48 0.1\n");
        g_opti.check_sequence = stand_in_checks;
        g_seen.clear();
        g_rule = pass_all;
    }
    void TearDown() override { h_cleanup(root); }
    void ranges(const std::string& text) { h_write(program + "/T_OptiRx.txt", text); }
    void prices(const std::string& text) { h_write(program + "/T_OptiPrice.txt", text); }
    void one_step(double w, double h) {
        JobSizes& s = g_job.sizes;
        s.step_count = 1;
        s.step_width[1] = w;
        s.step_height[1] = h;
        s.step_width[2] = s.step_height[2] = 0;
    }
    std::string candidates() { return h_read(program + "/Optimize_Result.txt"); }
};

}  // namespace

// ------------------------------------------------------------ search grid

TEST_F(Opti, OneStepJobIgnoresLineOneOfTheRangeFile) {
    one_step(0.7, 0.4);
    g_rule = [](const Seen& v) { return v.d > 2.05; };
    ranges("300 600\n300 400\n500 600\n1500 2500\n2000 2200\n");
    opti_run();
    std::vector<Seen> first = g_seen;
    std::string file = candidates();
    ASSERT_FALSE(first.empty());

    // The same job with a wild line 1 searches exactly the same sizes.
    TearDown();
    SetUp();
    one_step(0.7, 0.4);
    g_rule = [](const Seen& v) { return v.d > 2.05; };
    ranges("0 90000\n300 400\n500 600\n1500 2500\n2000 2200\n");
    opti_run();
    ASSERT_EQ(g_seen.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_DOUBLE_EQ(g_seen[i].h[1], first[i].h[1]);
        EXPECT_DOUBLE_EQ(g_seen[i].b, first[i].b);
        EXPECT_DOUBLE_EQ(g_seen[i].d, first[i].d);
    }
    EXPECT_EQ(candidates(), file);
    for (const Seen& v : g_seen) EXPECT_EQ(v.n, 1);
}

TEST_F(Opti, ThirdStepKeepsTheJobSizesAndTheDepthCountsIt) {
    JobSizes& s = g_job.sizes;
    s.step_count = 3;
    s.step_width[3] = 0.25;
    s.step_height[3] = 0.35;
    ranges("300 400\n300 400\n500 600\n1800 2600\n2000 2400\n");
    opti_run();
    ASSERT_FALSE(g_seen.empty());
    bool widest = false;
    for (const Seen& v : g_seen) {
        EXPECT_DOUBLE_EQ(v.w[3], 0.25);
        EXPECT_DOUBLE_EQ(v.h[3], 0.35);
        // The burial depth of every candidate lies in the depth range.
        EXPECT_TRUE(opti_test::on_grid(v.d, 2.0, 2.4)) << v.d;
        // So does its base, 0.5 m wider than the width over steps 1 and 2
        // (B = 1.8 ... 2.2 m is searched; 2.2 + 0.5 m would exceed 2.6 m).
        EXPECT_TRUE(opti_test::on_grid(v.b, 2.3, 2.6)) << v.b;
        widest |= std::fabs(v.b - 2.6) < 1e-9;
    }
    EXPECT_TRUE(widest);
    EXPECT_DOUBLE_EQ(s.step_width[3], 0.25);
    EXPECT_DOUBLE_EQ(s.step_height[3], 0.35);
    EXPECT_EQ(s.step_count, 3);
    // Every record carries three widths and three heights, the third as
    // the job gave it.
    std::string f = candidates();
    EXPECT_NE(f.find("  0.250 \n"), std::string::npos);
    EXPECT_NE(f.find("  0.350 \n"), std::string::npos);
}

TEST_F(Opti, BaseWidthsCoverTheLowerHalfOfTheRemainingRange) {
    // Column 0.5 m and step 0.2 m give B0 = 0.5 + 2 x 0.2 + 0.1 = 1.0 m;
    // 1000-2000 mm then searches 1.0, 1.1, ..., 1.5 m.
    one_step(0.5, 0.2);
    ranges("0 0\n200 200\n500 500\n1000 2000\n1000 1000\n");
    opti_run();
    ASSERT_EQ(g_seen.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(g_seen[i].b, 1.0 + 0.1 * i, 1e-9);
}

TEST_F(Opti, RaisedBaseWidthBoundStaysForLaterSmallerColumns) {
    // h = 0.2, cw = 0.8 raises the bound to 1.3 m; the next step height
    // starts again at cw = 0.5 (X = 1.2 m) but its base widths start at 1.3.
    one_step(0.7, 0.4);
    ranges("0 0\n200 300\n500 800\n800 3000\n1000 1000\n");
    opti_run();
    bool found = false;
    for (const Seen& v : g_seen) {
        if (std::fabs(v.h[1] - 0.3) < 1e-9 && std::fabs(v.cw - 0.5) < 1e-9) {
            EXPECT_NEAR(v.b, 1.3, 1e-9);
            found = true;
            break;
        }
    }
    EXPECT_TRUE(found);
    EXPECT_NEAR(g_opti.ranges.base_width.lo, 0.8 + 2 * 0.3 + 0.1, 1e-9);
}

TEST_F(Opti, MinimumBurialDepthRaisesTheDepthSearch) {
    g_tables.limits.min_depth = 2.3;
    one_step(0.7, 0.4);
    g_rule = [](const Seen& v) { return v.d > 2.45; };
    ranges("0 0\n400 400\n600 600\n1700 1700\n2000 2600\n");
    opti_run();
    ASSERT_EQ(g_seen.size(), 3u);  // 2.3, 2.4, 2.5 m
    EXPECT_NEAR(g_seen[0].d, 2.3, 1e-9);
    EXPECT_NEAR(g_seen[2].d, 2.5, 1e-9);
    // Column height = D - h + exposure: 2.5 - 0.4 + 0.2.
    EXPECT_NEAR(g_job.sizes.column_height, 2.3, 1e-9);
}

TEST_F(Opti, ExposureBelowTwoHundredMillimetresBecomesTwoHundred) {
    g_job.sizes.exposure = 0.1;
    one_step(0.7, 0.4);
    ranges("0 0\n400 400\n600 600\n1700 1700\n2000 2000\n");
    opti_run();
    for (const Seen& v : g_seen) EXPECT_DOUBLE_EQ(v.exp, 0.2);
    EXPECT_DOUBLE_EQ(g_job.sizes.exposure, 0.2);
    // Record: column, column height (2.0 - 0.4 + 0.2), exposure, steps.
    EXPECT_NE(candidates().find("  0.600  1.800  0.200  1\n"), std::string::npos);
}

TEST_F(Opti, UpperStepWidthReachesTheLimitExactly) {
    // h1 = h2 = 0.2, cw = 0.6: B0 = 1.5, W1min = 1.1; at B = 1.7 the
    // lowest step projects (1.7 - 1.1) / 2 = 0.3 = h2 + 0.1, the limit
    // itself (in binary 0.29999999999999993 against 0.30000000000000004),
    // which is searched.  1.5 and 1.6 leave no room.
    ranges("200 200\n200 200\n600 600\n1500 1900\n2000 2000\n");
    opti_run();
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_NEAR(g_seen[0].b, 1.7, 1e-9);
    EXPECT_NEAR(g_seen[0].w[1], 0.25, 1e-9);  // (1.1 - 0.6) / 2
    EXPECT_NEAR(g_seen[0].w[2], 0.3, 1e-9);
}

TEST_F(Opti, TwoStepSearchStaysOnTheGridWithBothBounds) {
    ranges("300 500\n300 400\n500 700\n1900 3300\n2000 2300\n");
    g_rule = [](const Seen& v) { return v.d > 2.15; };
    opti_run();
    ASSERT_FALSE(g_seen.empty());
    bool h1_lo = false, h1_hi = false, h2_lo = false, h2_hi = false, cw_lo = false,
         cw_hi = false, d_lo = false;
    for (const Seen& v : g_seen) {
        EXPECT_TRUE(opti_test::on_grid(v.h[1], 0.3, 0.5)) << v.h[1];
        EXPECT_TRUE(opti_test::on_grid(v.h[2], 0.3, 0.4)) << v.h[2];
        EXPECT_TRUE(opti_test::on_grid(v.cw, 0.5, 0.7)) << v.cw;
        EXPECT_TRUE(opti_test::on_grid(v.d, 2.0, 2.3)) << v.d;
        EXPECT_TRUE(opti_test::on_grid(v.b, 1.9, 3.3)) << v.b;
        EXPECT_GE(v.w[2], v.h[2] + 0.1 - 1e-9);
        h1_lo |= std::fabs(v.h[1] - 0.3) < 1e-9;
        h1_hi |= std::fabs(v.h[1] - 0.5) < 1e-9;
        h2_lo |= std::fabs(v.h[2] - 0.3) < 1e-9;
        h2_hi |= std::fabs(v.h[2] - 0.4) < 1e-9;
        cw_lo |= std::fabs(v.cw - 0.5) < 1e-9;
        cw_hi |= std::fabs(v.cw - 0.7) < 1e-9;
        d_lo |= std::fabs(v.d - 2.0) < 1e-9;
    }
    EXPECT_TRUE(h1_lo && h1_hi && h2_lo && h2_hi && cw_lo && cw_hi && d_lo);
}

TEST_F(Opti, BaseThatReachesTheRootOpeningIsNeverRecorded) {
    // Openings of 1.3 m: a base of 1.3 m or more clashes (1.3 < B + 0.099).
    g_job.materials.opening_front = 1.3;
    g_job.materials.opening_side = 1.3;
    g_job.header.type_code = 2;  // straight column: the opening does not grow with depth
    one_step(0.7, 0.4);
    ranges("0 0\n200 300\n500 500\n800 2000\n1000 1000\n");
    opti_run();
    // h = 0.2 m: B = 1.0, 1.1, 1.2 m are recorded; B = 1.3 m goes through
    // the checks (they pass) but is not recorded, and no later candidate is
    // checked: neither B = 1.4 m nor h = 0.3 m (B0 = 1.2) is ever tried.
    ASSERT_EQ(g_seen.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(g_seen[i].h[1], 0.2, 1e-9);
        EXPECT_NEAR(g_seen[i].b, 1.0 + 0.1 * i, 1e-9);
    }
    EXPECT_EQ(g_opti.feasible_count, 3);
    EXPECT_EQ(g_ctx.base_clash, 1);
    // The choice is one of the three recorded bases (step width 0.25, 0.3
    // or 0.35 m), never the clashing one (0.4 m).
    EXPECT_LT(g_job.sizes.step_width[1], 0.35 + 1e-9);
}

TEST_F(Opti, CandidateFailingTheRatioStillRaisesTheClashFlag) {
    // B = 1.0 m, D = 4.8 m: ht = 4.6 m exceeds 4.5 x B, and the base
    // reaches the 1.05 m opening.  The checks derive the volumes before
    // they judge the ratio, so the clash counts: the next plan, a base of
    // 0.9 m at 3.0 m (ratio 2.8 / 0.9, clear of the opening), is not
    // checked at all.
    g_job.materials.opening_front = 1.05;
    g_job.materials.opening_side = 1.05;
    g_job.header.type_code = 2;
    g_opti.ranges.depth = OptiRange{4.8, 5.0};
    one_step(0.25, 0.2);
    g_job.sizes.column_width = 0.5;
    opti_begin_candidates();
    EXPECT_NE(opti_try_depths(0.2), 0);
    EXPECT_EQ(g_seen.size(), 1u);  // D = 4.8 only: deeper is no better
    EXPECT_EQ(g_ctx.base_clash, 1);
    EXPECT_EQ(g_opti.feasible_count, 0);
    g_job.sizes.step_width[1] = 0.2;  // B = 0.9 m
    g_opti.ranges.depth = OptiRange{3.0, 3.0};
    EXPECT_NE(opti_try_depths(0.2), 0);
    EXPECT_EQ(g_seen.size(), 1u);
    opti_out_close(&g_opti.file);
    EXPECT_EQ(candidates(), "");
}

TEST_F(Opti, CandidateBeyondHeightToWidthLimitIsNeverRecorded) {
    // B = 1.0 m: ht = D - 0.2 exceeds 4.5 x B from D = 4.8 m on.  The
    // stand-in passes every depth from 4.8 m; B = 1.0 m is refused there
    // and not deepened further, B = 1.1 m (cw 0.5 and 0.6 m) is recorded.
    one_step(0.7, 0.2);
    g_rule = [](const Seen& v) { return v.d > 4.75; };
    ranges("0 0\n200 200\n500 600\n1000 1200\n4400 5000\n");
    opti_run();
    double deepest = 0;
    for (const Seen& v : g_seen)
        if (v.b < 1.05) deepest = std::fmax(deepest, v.d);
    EXPECT_NEAR(deepest, 4.8, 1e-9);
    EXPECT_EQ(g_opti.feasible_count, 2);
    // Both records are B = 1.1 m at D = 4.8 m.
    EXPECT_NEAR(g_job.sizes.column_width + 2 * g_job.sizes.step_width[1], 1.1, 1e-9);
}

TEST_F(Opti, DepthsAtWhichTheStepStandsAboveTheGroundAreNotTried) {
    // A 0.6 m step with depths from 0.4 m: at 0.4 and 0.5 m the column would
    // be shorter than its 0.2 m exposure (the step's top above the ground);
    // the first depth tried is 0.6 m, column height 0.2 m.
    one_step(0.7, 0.6);
    ranges("0 0\n600 600\n500 500\n1800 1800\n400 1000\n");
    opti_run();
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_NEAR(g_seen[0].d, 0.6, 1e-9);
    EXPECT_NEAR(g_seen[0].ch, 0.2, 1e-9);
}

TEST_F(Opti, NoFeasibleCandidateEndsTheRunAndLeavesTheEmptyFile) {
    one_step(0.7, 0.4);
    g_rule = [](const Seen&) { return false; };
    ranges("0 0\n400 400\n600 600\n1700 1700\n2000 2000\n");
    EXPECT_EXIT(opti_run(), testing::ExitedWithCode(1),
                "\\[" + h_utf8("基础设计程序") + "\\] info\n" +
                    pattern("优化计算无解,请分析原始数据"));
    EXPECT_TRUE(h_exists(program + "/Optimize_Result.txt"));
    EXPECT_EQ(candidates(), "");
}

TEST_F(Opti, MissingRangeFileEndsTheRun) {
    EXPECT_EXIT(opti_run(), testing::ExitedWithCode(1),
                "\\[" + h_utf8("基础优化设计") + "\\] info\n" +
                    pattern("不能打开数据文件(T_OptiRx.txt)!"));
}

TEST_F(Opti, ChosenSizesThatFailTheirCheckEndTheRunWithTheClauseMessage) {
    // Passes while the search runs, fails once the candidate file is closed.
    one_step(0.7, 0.4);
    g_rule = [](const Seen&) { return g_opti.file.file != nullptr; };
    ranges("0 0\n400 400\n600 600\n1700 1700\n2000 2000\n");
    EXPECT_EXIT(opti_run(), testing::ExitedWithCode(1),
                "\\[" + h_utf8("铁塔基础设计程序") + "\\] info\n" + pattern("替代校核不满足!"));
}

// ------------------------------------------------------------------- cost

TEST_F(Opti, CostOfOneCandidateByHand) {
    // Base 3.0 m of two steps (outstands 0.8 and 0.4 m, heights 0.3 and
    // 0.25 m), column 0.6 m x 2.5 m, exposure 0.2 m: H = 3.05, D = 2.85,
    // T = 2.6 m, Vc = 4.602 m3.
    JobSizes& s = g_job.sizes;
    s.column_width = 0.6;
    s.column_height = 2.5;
    s.step_width[1] = 0.8;
    s.step_width[2] = 0.4;
    s.step_height[1] = 0.3;
    s.step_height[2] = 0.25;
    design_volumes();
    ASSERT_NEAR(g_vol.concrete, 4.602, 1e-9);
    g_job.materials.column_bar_dia = 20;
    g_strength.column.bars_per_side = 5;  // 16 bars
    g_strength.lower_layer.dia = 14;
    g_strength.lower_layer.count = 16;
    g_strength.step_layer.dia = 12;
    g_strength.step_layer.count = 12;
    opti_read_prices();  // 620 per m3, 43960 per m3 of steel, 48 per m3, 0.1
    double cost = opti_cost();
    const OptiCandidate& c = g_opti.candidate;
    // Concrete: 4.602 + 0.05 x 3.1^2 = 5.0825 m3.
    EXPECT_NEAR(c.concrete_qty, 5.0825, 1e-9);
    // Steel: column 4 x 4 x 314.159 mm2 x 3.05 m = 0.0153310 m3; steps
    // 2 x 2.2 m x 12 x 113.097 mm2 = 0.0059715 m3; plate 4 x 3.0 m x 16 x
    // 153.938 mm2 = 0.0295561 m3; total 0.0508586 m3.
    EXPECT_NEAR(c.steel_qty, 0.0508586, 1e-7);
    // Excavation: a = 3.1, b = 3.1 + 0.3 x 2.6 = 3.88, E = 2.85 / 3 x
    // (9.61 + 15.0544 + 12.028) = 34.85778 m3, factor 1 + 0.8 x 0.1.
    EXPECT_NEAR(c.earth_qty, 37.6464024, 1e-7);
    // 620 x 5.0825 + 43960 x 0.0508586 + 48 x 37.6464 = 7193.92.
    EXPECT_NEAR(cost, 7193.92, 0.01);
    EXPECT_DOUBLE_EQ(c.cost, cost);

    // A job coded 21 carries neither bedding nor plate and step bars.
    g_job.header.type_code = 21;
    opti_cost();
    EXPECT_NEAR(c.concrete_qty, 4.602, 1e-9);
    EXPECT_NEAR(c.steel_qty, 0.0153310, 1e-7);
}

TEST_F(Opti, DepthFactorChangesAtSixMetresWithTheLimitIncluded) {
    struct Case {
        double t;  // depth to the top of the base plate
        double factor;
    } cases[] = {
        {1.8, 1.0}, {1.2, 0.94}, {6.0, 1.42}, {std::nextafter(6.0, 7.0), 1.42}, {6.1, 1.525},
    };
    one_step(0.7, 0.4);
    g_opti.prices = {0, 0, 1, 0.1};
    for (const Case& k : cases) {
        g_geom.base_width = 1.9;
        g_geom.uplift_depth = k.t;
        g_geom.burial_depth = k.t + 0.4;
        double a = 2.0, b = 2.0 + 0.3 * k.t;
        double e = (k.t + 0.4) / 3 * (a * a + b * b + a * b);
        EXPECT_NEAR(opti_cost(), e * k.factor, 1e-9) << k.t;
    }
}

// ------------------------------------------------- candidate file, choice

namespace {
void write_record(double cost, double cw) {
    g_opti.candidate = {cost, 1.234, 0.0456, 10.5};
    g_job.sizes.column_width = cw;
    g_opti.feasible_count += 1;
    opti_write_candidate();
}
}  // namespace

TEST_F(Opti, CandidateRecordLayout) {
    opti_begin_candidates();
    write_record(7193.92, 0.6);
    opti_end_search();
    EXPECT_EQ(candidates(),
              " 7194\n"
              "  1.234  0.046  10.500\n"
              "  0.600  2.800  0.200  2\n"
              "  0.700   0.700 \n"
              "  0.400   0.400 \n"
              "\n");
}

TEST_F(Opti, CostsThatPrintAlikeKeepTheFirstRecord) {
    opti_begin_candidates();
    write_record(5230.0, 0.5);
    write_record(5120.4, 0.6);  // prints 5120
    write_record(5119.6, 0.7);  // prints 5120 too: cheaper, but later
    write_record(5121.0, 0.8);
    opti_end_search();
    opti_pick_best();
    EXPECT_DOUBLE_EQ(g_job.sizes.column_width, 0.6);
    EXPECT_EQ(g_opti.records_read, 4);
}

TEST_F(Opti, ChosenRecordReplacesEverySizeSlot) {
    g_job.sizes.step_count = 3;
    for (int i = 1; i <= 5; ++i) g_job.sizes.step_width[i] = g_job.sizes.step_height[i] = 9;
    h_write(program + "/Optimize_Result.txt",
            " 4100\n 1.0 0.01 5.0\n 0.700 1.900 0.200 1\n 0.8123\n 0.4\n\n"
            " 3999\n 1.0 0.01 5.0\n 0.650 2.100 0.200 2\n 0.550 0.350\n 0.300 0.400\n\n");
    opti_pick_best();
    const JobSizes& s = g_job.sizes;
    EXPECT_DOUBLE_EQ(s.column_width, 0.65);
    EXPECT_DOUBLE_EQ(s.column_height, 2.1);
    EXPECT_DOUBLE_EQ(s.exposure, 0.2);
    EXPECT_DOUBLE_EQ(s.step_count, 2);
    EXPECT_DOUBLE_EQ(s.step_width[2], 0.35);
    EXPECT_DOUBLE_EQ(s.step_height[1], 0.3);
    for (int i = 3; i <= DESIGN_MAX_ITEMS; ++i) {
        EXPECT_EQ(s.step_width[i], 0);
        EXPECT_EQ(s.step_height[i], 0);
    }
}

TEST_F(Opti, RecordCutShortAtTheEndIsNoRecord) {
    // The second record lost its heights: it does not take part, although
    // its cost would win.
    h_write(program + "/Optimize_Result.txt",
            " 6000\n 1.0 0.01 5.0\n 0.700 1.900 0.200 1\n 0.800\n 0.400\n\n"
            " 100\n 1.0 0.01 5.0\n 0.500 1.900 0.200 1\n 0.800\n");
    opti_pick_best();
    EXPECT_DOUBLE_EQ(g_job.sizes.column_width, 0.7);
    EXPECT_EQ(g_opti.records_read, 1);
}

TEST_F(Opti, OnlyTheFirst1999RecordsTakePart) {
    opti_begin_candidates();
    for (int i = 0; i < 1999; ++i) write_record(5000 + i, 0.6);
    write_record(10, 0.9);  // record 2000: cheapest, but beyond the limit
    opti_end_search();
    opti_pick_best();
    EXPECT_DOUBLE_EQ(g_job.sizes.column_width, 0.6);
    EXPECT_EQ(g_opti.records_read, 1999);
}

TEST_F(Opti, RecordWithMoreStepsThanAJobHoldsEndsTheReadBack) {
    // A record of 19 steps (a job's capacity) takes part; one of 20 steps
    // cannot go into a job's sizes and ends the read-back, so the cheaper
    // record after it is not read.
    auto record = [](const char* cost, double cw, int n) {
        char head[64];
        snprintf(head, sizeof head, " %s\n 1 1 1\n %.3f 2.0 0.2 %d\n", cost, cw, n);
        std::string r = head;
        for (int k = 0; k < 2; ++k) {
            for (int i = 0; i < n; ++i) r += " 0.100 ";
            r += "\n";
        }
        return r + "\n";
    };
    h_write(program + "/Optimize_Result.txt", record("6000", 0.7, 1) + record("100", 0.55, 19) +
                                                   record("50", 0.5, 20) + record("10", 0.6, 1));
    opti_pick_best();
    const JobSizes& s = g_job.sizes;
    EXPECT_DOUBLE_EQ(s.column_width, 0.55);
    EXPECT_EQ(s.step_count, 19);
    EXPECT_DOUBLE_EQ(s.step_width[19], 0.1);
    EXPECT_DOUBLE_EQ(s.step_height[19], 0.1);
    EXPECT_EQ(g_opti.records_read, 2);
}

TEST_F(Opti, CandidateFileFailures) {
    EXPECT_EXIT(opti_pick_best(), testing::ExitedWithCode(1),
                "\\[" + h_utf8("基础设计程序") + "\\] info\n" +
                    pattern("不能打开数据文件(Optimize_Result.txt)!"));
    h_write(program + "/Optimize_Result.txt", " 6000\n 1.0 0.01 5.0\n 0.700 1.900 0.200 1.5\n");
    EXPECT_EXIT(opti_pick_best(), testing::ExitedWithCode(1),
                pattern("数据文件(Optimize_Result.txt)有误!"));
    h_write(program + "/Optimize_Result.txt", "\n\n");
    EXPECT_EXIT(opti_pick_best(), testing::ExitedWithCode(1),
                pattern("数据文件(Optimize_Result.txt)有误!"));
}

TEST_F(Opti, ResultFileInMillimetres) {
    g_job.materials.column_bar_dia = 22;
    g_job.sizes.exposure = 0.2;
    g_job.sizes.step_width[1] = 0.35;
    opti_write_result();
    EXPECT_EQ(h_read(program + "/OptiDat_GR.txt"),
              " 600 2800 200 2\n"
              " 350  700 \n"
              " 400  400 \n"
              " 22\n");
}
