// Stepped optimiser: the step layout from the base width (remainder table),
// the column height at the lowest depth, T_OptiGx.txt and the grid search.
//
// The search tests replace the check sequence by a stand-in that records
// every candidate and passes it, so that the grid and the layouts are what
// is tested; geometry, volumes and cost are the real ones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "design/common/design.h"
#include "design/common/tables.h"
#include "design/slab/check_strength.h"
#include "design/slab/geometry.h"
#include "design/slab/opti.h"
#include "design/slab/opti_stepped.h"
#include "design/slab/run_state.h"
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

// ------------------------------------------------------------ step layout

struct LayoutCase {
    double p1, p2, cw, b;
    std::vector<double> widths;  // top step first; empty: no layout
};

class StepLayout : public testing::Test {
protected:
    void SetUp() override { slab_reset(); }
};

TEST_F(StepLayout, RemainderTableCaseByCase) {
    // P = ((B - cw) - 2 p2) / 2 is what the steps above the lowest cover;
    // k = whole p1 in P, r the remainder.
    const LayoutCase cases[] = {
        // P = 0.6, k = 2, r = 0: two upper steps of p1 and the lowest p2.
        {0.3, 0.3, 0.6, 2.4, {0.3, 0.3, 0.3}},
        // P = 0.65, k = 2, r = 0.05: the top step widened by 0.1.
        {0.3, 0.3, 0.6, 2.5, {0.4, 0.3, 0.3}},
        // P = 0.4, k = 1, r = 0.1: top step p1 + 0.1, no further p1.
        {0.3, 0.3, 0.6, 2.0, {0.4, 0.3}},
        // P = 0.45, r = 0.15 and P = 0.5, r = 0.2: top step p1 + 0.2.
        {0.3, 0.3, 0.6, 2.1, {0.5, 0.3}},
        {0.3, 0.3, 0.6, 2.2, {0.5, 0.3}},
        // P = 0.55, r = 0.25 with p1 = 0.3: an extra 0.3 step.
        {0.3, 0.3, 0.6, 2.3, {0.3, 0.3, 0.3}},
        // P = 0.2 < p1 (k = 0): two steps (p1, p2) whatever P is.
        {0.3, 0.3, 0.6, 1.6, {0.3, 0.3}},
        // P = -0.3: P / p1 + 1e-5 truncates to 0, still the two steps.
        {0.3, 0.3, 0.6, 0.6, {0.3, 0.3}},
        // p1 = 0.4: P = 0.7 (r = 0.3) and P = 0.75 (r = 0.35).
        {0.4, 0.3, 0.6, 2.6, {0.4, 0.3, 0.3}},
        {0.4, 0.3, 0.6, 2.7, {0.4, 0.4, 0.3}},
        // P = 0.8 = 2 x 0.4 exactly: r = 0 (or p1 in floating point).
        {0.4, 0.3, 0.6, 2.8, {0.4, 0.4, 0.3}},
        // p1 = 0.5: P = 0.9 (r = 0.4) and P = 0.95 (r = 0.45).
        {0.5, 0.3, 0.6, 3.0, {0.5, 0.4, 0.3}},
        {0.5, 0.3, 0.6, 3.1, {0.5, 0.5, 0.3}},
        // p1 = 0.6: P = 1.1 (r = 0.5), 1.15 (r = 0.55), 1.2 (r = 0).
        {0.6, 0.3, 0.6, 3.4, {0.6, 0.5, 0.3}},
        {0.6, 0.3, 0.6, 3.5, {0.6, 0.6, 0.3}},
        {0.6, 0.3, 0.6, 3.6, {0.6, 0.6, 0.3}},
        // p1 = 0.6, P = 1.45 (k = 2, r = 0.25): p1 x 2, 0.3, p2.
        {0.6, 0.3, 0.6, 4.1, {0.6, 0.6, 0.3, 0.3}},
        // The lowest projection p2 = 0.5: P = (2.2 - 1.0) / 2 = 0.6.
        {0.3, 0.5, 0.6, 2.8, {0.3, 0.3, 0.5}},
        // k = 9 (P = 2.7) is the largest multiple laid out: ten steps.
        {0.3, 0.3, 0.6, 6.6, {0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3}},
        // No layout: k = 10 (P = 3.0), p1 not 0.3..0.6 in whole 100 mm,
        // a remainder off the 50 mm raster (P = 0.61, r = 0.01), and P
        // below -p1 (P = -0.35).
        {0.3, 0.3, 0.6, 7.2, {}},
        {0.7, 0.3, 0.6, 3.0, {}},
        {0.8, 0.3, 0.6, 3.0, {}},
        {0.35, 0.3, 0.6, 3.0, {}},
        {0.3, 0.3, 0.6, 2.42, {}},
        {0.3, 0.3, 0.6, 0.5, {}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "p1 " << c.p1 << " p2 " << c.p2 << " cw " << c.cw
                                        << " B " << c.b);
        JobSizes& s = g_job.sizes;
        for (int i = 0; i <= DESIGN_MAX_ITEMS; ++i) s.step_width[i] = s.step_height[i] = 9.0;
        double n = opti_step_layout(c.cw, c.b, c.p1, c.p2);
        if (c.widths.empty()) {
            EXPECT_EQ(n, 0);
            EXPECT_EQ(s.step_width[1], 9.0);  // sizes left alone
            continue;
        }
        ASSERT_EQ(n, (double)c.widths.size());
        for (size_t i = 0; i < c.widths.size(); ++i) {
            EXPECT_NEAR(s.step_width[i + 1], c.widths[i], 1e-12) << "step " << i + 1;
            // Every step exactly as high as it projects.
            EXPECT_EQ(s.step_height[i + 1], s.step_width[i + 1]);
        }
        for (int i = (int)c.widths.size() + 1; i <= DESIGN_MAX_ITEMS; ++i) {
            EXPECT_EQ(s.step_width[i], 0.0);
            EXPECT_EQ(s.step_height[i], 0.0);
        }
        // The laid-out base covers B, at most 0.1 m more per side except
        // for the two-step form of k = 0.
        double sum = 0;
        for (double w : c.widths) sum += w;
        double base = c.cw + 2 * sum;
        if (c.b >= c.cw + 2 * (c.p1 + c.p2) - 1e-9) {
            EXPECT_GE(base, c.b - 1e-9);
            EXPECT_LE(base, c.b + 0.2 + 1e-9);
        }
    }
}

TEST_F(StepLayout, EveryCellOfTheRemainderTable) {
    // The remainder table transcribed cell by cell (mm): for each p1 and
    // each remainder r on the 50 mm raster below p1, the form of the upper
    // steps: K = p1 x k; T = a top step of the given width, then p1 x
    // (k - 1); E = p1 x k, then one extra step of the given width.  The
    // lowest step p2 = 400 mm follows in every form.
    struct Cell {
        int p1, r;
        char form;
        int value;
    } cells[] = {
        {300, 0, 'K', 0},   {300, 50, 'T', 400},  {300, 100, 'T', 400}, {300, 150, 'T', 500},
        {300, 200, 'T', 500}, {300, 250, 'E', 300},
        {400, 0, 'K', 0},   {400, 50, 'T', 500},  {400, 100, 'T', 500}, {400, 150, 'T', 600},
        {400, 200, 'T', 600}, {400, 250, 'E', 300}, {400, 300, 'E', 300}, {400, 350, 'E', 400},
        {500, 0, 'K', 0},   {500, 50, 'T', 600},  {500, 100, 'T', 600}, {500, 150, 'T', 700},
        {500, 200, 'T', 700}, {500, 250, 'E', 300}, {500, 300, 'E', 300}, {500, 350, 'E', 400},
        {500, 400, 'E', 400}, {500, 450, 'E', 500},
        {600, 0, 'K', 0},   {600, 50, 'T', 700},  {600, 100, 'T', 700}, {600, 150, 'T', 800},
        {600, 200, 'T', 800}, {600, 250, 'E', 300}, {600, 300, 'E', 300}, {600, 350, 'E', 400},
        {600, 400, 'E', 400}, {600, 450, 'E', 500}, {600, 500, 'E', 500}, {600, 550, 'E', 600},
    };
    const int cw = 600, p2 = 400;
    for (const Cell& c : cells) {
        for (int k = 1; k <= 3; ++k) {
            // B such that P = ((B - cw) - 2 p2) / 2 = k p1 + r.
            int b = cw + 2 * (k * c.p1 + c.r) + 2 * p2;
            SCOPED_TRACE(testing::Message() << "p1 " << c.p1 << " r " << c.r << " k " << k
                                            << " B " << b);
            std::vector<int> expect;
            if (c.form == 'T') expect.push_back(c.value);
            for (int i = 0; i < (c.form == 'T' ? k - 1 : k); ++i) expect.push_back(c.p1);
            if (c.form == 'E') expect.push_back(c.value);
            expect.push_back(p2);

            JobSizes& s = g_job.sizes;
            for (int i = 0; i <= DESIGN_MAX_ITEMS; ++i) s.step_width[i] = s.step_height[i] = 9.0;
            double n = opti_step_layout(cw / 1000.0, b / 1000.0, c.p1 / 1000.0, p2 / 1000.0);
            ASSERT_EQ(n, (double)expect.size());
            int sum = 0;
            for (size_t i = 0; i < expect.size(); ++i) {
                EXPECT_NEAR(s.step_width[i + 1], expect[i] / 1000.0, 1e-12) << "step " << i + 1;
                EXPECT_EQ(s.step_height[i + 1], s.step_width[i + 1]);
                sum += expect[i];
            }
            // The laid-out base is B itself or, for the odd 50 mm
            // remainders, 100 mm wider.
            EXPECT_EQ(cw + 2 * sum - b, c.r % 100 == 0 ? 0 : 100);
        }
    }
}

TEST_F(StepLayout, ColumnHeightAtTheLowestDepth) {
    // Steps 0.4, 0.3, 0.3 high: Hs = 1.0; lowest depth 1.5 m, exposure
    // 0.2 m: column height 1.5 - 1.0 + 0.2 = 0.7 m.
    g_job.sizes.exposure = 0.2;
    g_opti.ranges.depth = OptiRange{1.5, 3.0};
    opti_step_layout(0.6, 2.5, 0.3, 0.3);
    EXPECT_NEAR(opti_column_height_at_min_depth(0.6, 3), 0.7, 1e-12);
    EXPECT_NEAR(g_opti_stepped.summed_height, 1.0, 1e-12);
    // Steps reaching below the lowest depth give a negative height:
    // P = 2.1 = 7 x 0.3, eight steps, Hs = 2.4.
    opti_step_layout(0.6, 5.4, 0.3, 0.3);
    EXPECT_NEAR(opti_column_height_at_min_depth(0.6, 8), -0.7, 1e-12);
}

// --------------------------------------------------------- search and file

struct Seen {
    double cw, ch, n, b, d, hs;
    double w[DESIGN_MAX_ITEMS + 1], h[DESIGN_MAX_ITEMS + 1];
};
std::vector<Seen> g_seen;

double stand_in_checks() {
    design_volumes();
    const JobSizes& s = g_job.sizes;
    Seen v{};
    v.cw = s.column_width;
    v.ch = s.column_height;
    v.n = s.step_count;
    v.b = g_geom.base_width;
    v.d = g_geom.burial_depth;
    for (int i = 1; i <= (int)s.step_count; ++i) {
        v.w[i] = s.step_width[i];
        v.h[i] = s.step_height[i];
        v.hs += s.step_height[i];
    }
    if (g_opti.file.file) g_seen.push_back(v);
    g_job.materials.column_bar_dia = 20;
    g_strength.column.bars_per_side = 5;
    return 0;
}

class SteppedSearch : public testing::Test {
protected:
    std::string root, program;
    void SetUp() override {
        root = opti_test::make_root(&program);
        slab_reset();
        std::strcpy(g_ctx.install_dir, "C:\\TFD\\");
        g_ctx.program_type = 1;
        g_job.header.type_code = 1;
        g_job.header.calc_mode = 0;
        g_job.materials.opening_front = 8.0;
        g_job.materials.opening_side = 8.0;
        JobSizes& s = g_job.sizes;
        s.column_width = 0.6;
        s.column_height = 1.8;
        s.exposure = 0.2;
        s.step_count = 3;
        for (int i = 1; i <= 3; ++i) s.step_width[i] = s.step_height[i] = 0.4;
        h_write(program + "/T_OptiPrice.txt", "620 43960 48 0.1\n");
        g_opti.check_sequence = stand_in_checks;
        g_seen.clear();
    }
    void TearDown() override { h_cleanup(root); }
    void ranges(const std::string& text) { h_write(program + "/T_OptiGx.txt", text); }
    std::string candidates() { return h_read(program + "/Optimize_Result.txt"); }
};

TEST_F(SteppedSearch, GridIncludesBothBoundsAndNoBaseBeyondTheRange) {
    ranges("300 0\n300 0\n500 700\n2000 2400\n1500 1500\n");
    opti_run_stepped();
    ASSERT_FALSE(g_seen.empty());
    bool cw_lo = false, cw_hi = false, b_lo = false, b_hi = false;
    for (const Seen& v : g_seen) {
        EXPECT_TRUE(opti_test::on_grid(v.cw, 0.5, 0.7)) << v.cw;
        EXPECT_TRUE(opti_test::on_grid(v.b, 2.0, 2.4)) << v.b;  // laid-out base within range
        EXPECT_NEAR(v.d, 1.5, 1e-9);
        for (int i = 1; i <= (int)v.n; ++i) EXPECT_EQ(v.h[i], v.w[i]);
        // The column height puts the base at the depth: D = Hs + ch - 0.2.
        EXPECT_NEAR(v.hs + v.ch - 0.2, v.d, 1e-9);
        cw_lo |= std::fabs(v.cw - 0.5) < 1e-9;
        cw_hi |= std::fabs(v.cw - 0.7) < 1e-9;
        b_lo |= std::fabs(v.b - 2.0) < 1e-9;
        b_hi |= std::fabs(v.b - 2.4) < 1e-9;
    }
    EXPECT_TRUE(cw_lo && cw_hi && b_lo && b_hi);
    // B = 2.4 m with a 0.5 m column: P = 0.65 lays out 0.4, 0.3, 0.3, a
    // 2.5 m base beyond the range: not tried.
    for (const Seen& v : g_seen) EXPECT_FALSE(std::fabs(v.b - 2.5) < 1e-9);
    EXPECT_GT(g_opti_stepped.layouts_skipped, 0);
    // The job's sizes hold the cheapest candidate; its exposure became 0.2.
    EXPECT_EQ(g_job.sizes.exposure, 0.2);
}

TEST_F(SteppedSearch, SecondValuesOfTheProjectionLinesDoNotMatter) {
    ranges("300 800\n300 500\n500 700\n2000 2600\n1500 1700\n");
    opti_run_stepped();
    std::string first = candidates();
    size_t seen = g_seen.size();
    ASSERT_GT(seen, 0u);
    g_seen.clear();
    TearDown();
    SetUp();
    ranges("300 0\n300 99999\n500 700\n2000 2600\n1500 1700\n");
    opti_run_stepped();
    EXPECT_EQ(g_seen.size(), seen);
    EXPECT_EQ(candidates(), first);
}

TEST_F(SteppedSearch, ProjectionsAreClamped) {
    // 250 mm becomes 300 and 600 mm for the lowest step becomes 500.
    ranges("250 0\n600 0\n600 600\n2600 2600\n1500 2000\n");
    opti_read_stepped_ranges();
    EXPECT_DOUBLE_EQ(g_opti.ranges.step_projection, 0.3);
    EXPECT_DOUBLE_EQ(g_opti.ranges.base_step_projection, 0.5);
    ranges("900 0\n100 0\n600 600\n2600 2600\n1500 2000\n");
    opti_read_stepped_ranges();
    EXPECT_DOUBLE_EQ(g_opti.ranges.step_projection, 0.8);
    EXPECT_DOUBLE_EQ(g_opti.ranges.base_step_projection, 0.3);
    EXPECT_DOUBLE_EQ(g_opti.ranges.column_width.lo, 0.6);
    EXPECT_DOUBLE_EQ(g_opti.ranges.base_width.hi, 2.6);
    EXPECT_DOUBLE_EQ(g_opti.ranges.depth.hi, 2.0);
}

TEST_F(SteppedSearch, UpperProjectionWithoutLayoutFindsNothing) {
    // 700 mm (and, clamped, anything above 600) has no layout.
    ranges("700 0\n300 0\n500 700\n2000 3000\n1500 2500\n");
    EXPECT_EXIT(opti_run_stepped(), testing::ExitedWithCode(1),
                "\\[" + h_utf8("基础设计程序") + "\\] info\n" +
                    pattern("优化计算无解,请分析原始数据"));
}

TEST_F(SteppedSearch, StepsBelowTheLowestDepthEndTheColumnLoop) {
    // B = 3.0 m, lowest depth 0.95 m, exposure 0.2 m: the 0.6 m column
    // lays out 0.3 x 3 + 0.3 (Hs = 1.2 > 1.15) and ends the column loop,
    // so the 0.8 m column (0.5, 0.3, 0.3: Hs = 1.1) is not tried.
    ranges("300 0\n300 0\n600 800\n3000 3000\n950 2000\n");
    EXPECT_EXIT(opti_run_stepped(), testing::ExitedWithCode(1),
                pattern("优化计算无解,请分析原始数据"));
    // The 0.8 m column alone is a candidate.
    ranges("300 0\n300 0\n800 800\n3000 3000\n950 2000\n");
    opti_run_stepped();
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_NEAR(g_seen[0].hs, 1.1, 1e-12);
    EXPECT_NEAR(g_seen[0].ch, 0.95 - 1.1 + 0.2 + 0.2, 1e-9);  // first depth >= Hs
}

TEST_F(SteppedSearch, StepsBelowTheLowestDepthEndTheColumnLoopBeforeTheBaseLimit) {
    // B = 2.5 m, lowest depth 0.7 m, exposure 0.2 m: the 0.6 m column lays
    // out 0.4, 0.3, 0.3 (a 2.6 m base, wider than the range) with Hs = 1.0
    // > 0.9 m, a negative column height, so the loop ends there and the
    // 0.7 m column (0.3 x 3, Hs = 0.9 m, a 2.5 m base) is not tried.
    ranges("300 0\n300 0\n600 700\n2500 2500\n700 2000\n");
    EXPECT_EXIT(opti_run_stepped(), testing::ExitedWithCode(1),
                pattern("优化计算无解,请分析原始数据"));
    ranges("300 0\n300 0\n700 700\n2500 2500\n700 2000\n");
    opti_run_stepped();
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_NEAR(g_seen[0].b, 2.5, 1e-9);
    EXPECT_NEAR(g_seen[0].d, 0.9, 1e-9);  // first depth >= Hs: column height 0.2 m
    EXPECT_NEAR(g_seen[0].ch, 0.2, 1e-9);
}

TEST_F(SteppedSearch, MinimumDepthRaisesTheLowerDepthBound) {
    g_tables.limits.min_depth = 1.8;
    ranges("300 0\n300 0\n600 600\n2400 2400\n1500 2500\n");
    opti_run_stepped();
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_NEAR(g_seen[0].d, 1.8, 1e-9);
    EXPECT_NEAR(g_opti.ranges.depth.lo, 1.8, 1e-12);
}

TEST_F(SteppedSearch, MissingRangeFile) {
    EXPECT_EXIT(opti_run_stepped(), testing::ExitedWithCode(1),
                "\\[" + h_utf8("基础优化设计") + "\\] info\n" +
                    pattern("不能打开数据文件(T_OptiGx.txt)!"));
}

}  // namespace
