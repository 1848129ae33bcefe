// Excavated optimiser: plan sizes from the search terms, the grid with both
// bounds, the depth loop and its limits, cost, candidate record, read-back,
// confirmation of the choice, result file.
//
// The search tests replace the check sequence by a stand-in that records
// every candidate it is asked about and passes or fails it by a rule of the
// test, so that the grid itself is what is tested.  The geometry pass and
// the cost are the real ones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "design/common/design.h"
#include "design/common/tables.h"
#include "design/dug/dug.h"
#include "design/dug/opti.h"
#include "design/dug/run_state.h"
#include "design/slab/check_strength.h"
#include "design/slab/geometry.h"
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

struct Seen {
    DugSizes s;
    double depth;  // burial depth as derived
};
std::vector<Seen> g_seen;
bool (*g_rule)(const Seen&) = nullptr;

bool pass_all(const Seen&) { return true; }

// Stand-in check sequence: leaves bar results for the cost and follows the
// check policy (a check run ends with a clause message).
double stand_in_checks() {
    Seen v{g_dug.sizes, g_dug_geom.burial_depth};
    if (g_dug_opti.file.file) g_seen.push_back(v);
    g_job.materials.column_bar_dia = 20;
    g_strength.column.bars_per_side = 5;
    bool pass = g_rule ? g_rule(v) : true;
    if (!pass && g_job.header.calc_mode == 1) plat_fatal("替代校核不满足!", "铁塔基础设计程序");
    return pass ? 0 : 1;
}

class DugOpti : public testing::Test {
protected:
    std::string root, program;
    void SetUp() override {
        root = opti_test::make_root(&program);
        dug_reset();
        std::strcpy(g_ctx.install_dir, "C:\\TFD\\");
        g_ctx.program_type = 5;
        g_job.header.type_code = 5;
        g_job.header.calc_mode = 0;
        g_tables.limits.min_depth = 1.5;
        g_dug.sizes.exposure = 0.1;
        prices("620 43960 48 0.1\n");
        g_dug_opti.check_sequence = stand_in_checks;
        g_seen.clear();
        g_rule = pass_all;
    }
    void TearDown() override { h_cleanup(root); }
    void ranges(const std::string& text) { h_write(program + "/T_OptiTw.txt", text); }
    void prices(const std::string& text) { h_write(program + "/T_OptiPrice.txt", text); }
    std::string candidates() { return h_read(program + "/Middle_Result.txt"); }
    void search() {
        opti_read_ranges_dug();
        opti_begin_candidates_dug();
        opti_search_dug();
    }
};

// Column 0.8 m, cylinder term 0, frustum 0.3 m: the cylinder is the column
// (0.8 m, 0 high), the base 0.8 + 2 x (0.3 + 0.1) = 1.6 m with a 0.1 m
// plate; exposure 0.1 becomes 0.2, so the column is 3.0 - 0.4 + 0.2 = 2.8 m.
TEST_F(DugOpti, PlanSizesFollowFromTheSearchTerms) {
    ranges("800 800\n0 0\n300 300\n3000 3000\n");
    search();
    ASSERT_EQ(g_seen.size(), 1u);
    const DugSizes& s = g_seen[0].s;
    EXPECT_DOUBLE_EQ(s.column_dia, 0.8);
    EXPECT_DOUBLE_EQ(s.cylinder_dia, 0.8);
    EXPECT_DOUBLE_EQ(s.cylinder_height, 0.0);
    EXPECT_DOUBLE_EQ(s.frustum_height, 0.3);
    EXPECT_NEAR(s.base_dia, 1.6, 1e-12);
    EXPECT_DOUBLE_EQ(s.plate_height, 0.1);
    EXPECT_DOUBLE_EQ(s.exposure, 0.2);
    EXPECT_NEAR(s.column_height, 2.8, 1e-12);
    EXPECT_NEAR(g_seen[0].depth, 3.0, 1e-12);
    EXPECT_EQ(g_dug_opti.feasible_count, 1);
}

// Both bounds searched, nothing beyond; w outermost, then f, then the column
// side; 800-1600 mm gives 9 sides with 1.6 m itself.
TEST_F(DugOpti, GridHoldsBothBoundsAndNothingBeyondInSearchOrder) {
    ranges("800 1600\n0 300\n300 500\n3000 3200\n");
    g_rule = [](const Seen& v) { return v.depth > 3.2 - 1e-9; };
    search();
    ASSERT_EQ(g_seen.size(), 4u * 3u * 9u * 3u);
    size_t k = 0;
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 3; ++b)
            for (int c = 0; c < 9; ++c)
                for (int t = 0; t < 3; ++t, ++k) {
                    const Seen& v = g_seen[k];
                    EXPECT_NEAR(v.s.cylinder_height, 0.1 * a, 1e-9);
                    EXPECT_NEAR(v.s.frustum_height, 0.3 + 0.1 * b, 1e-9);
                    EXPECT_NEAR(v.s.column_dia, 0.8 + 0.1 * c, 1e-9);
                    EXPECT_NEAR(v.depth, 3.0 + 0.1 * t, 1e-9);
                    EXPECT_TRUE(opti_test::on_grid(v.s.column_dia, 0.8, 1.6));
                    EXPECT_TRUE(opti_test::on_grid(v.s.cylinder_height, 0.0, 0.3));
                    EXPECT_TRUE(opti_test::on_grid(v.s.frustum_height, 0.3, 0.5));
                    EXPECT_TRUE(opti_test::on_grid(v.depth, 3.0, 3.2));
                }
    EXPECT_EQ(g_dug_opti.feasible_count, 4 * 3 * 9);
}

TEST_F(DugOpti, MinimumBurialDepthRaisesTheDepthBound) {
    g_tables.limits.min_depth = 3.4;
    ranges("800 800\n0 0\n300 300\n3000 3600\n");
    search();
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_NEAR(g_seen[0].depth, 3.4, 1e-12);
    EXPECT_DOUBLE_EQ(g_dug_opti.ranges.depth.lo, 3.4);
}

// 49 depths: lo + 4.8 m is the last one tried, lo + 4.9 m is never reached.
// A frustum of 0.9 m gives a 2.8 m base, so ht/D stays below 3.5.
TEST_F(DugOpti, FortyNinthDepthIsTheLast) {
    ranges("800 800\n0 0\n900 900\n2000 9000\n");
    g_rule = [](const Seen& v) { return v.depth > 2.0 + 4.8 - 1e-9; };
    search();
    ASSERT_EQ(g_seen.size(), 49u);
    EXPECT_NEAR(g_seen.back().depth, 6.8, 1e-9);

    g_seen.clear();
    g_rule = [](const Seen& v) { return v.depth > 2.0 + 4.9 - 1e-9; };
    EXPECT_EXIT(search(), testing::ExitedWithCode(1), pattern("优化计算无解,请分析原始数据"));
}

TEST_F(DugOpti, UpperBoundBelowLowerBoundRecordsNothing) {
    ranges("800 800\n300 0\n300 300\n3000 3000\n");
    EXPECT_EXIT(search(), testing::ExitedWithCode(1), pattern("优化计算无解,请分析原始数据"));
}

// D = 1.6 m: ht/D > 3.5 beyond ht = 5.6 m (depth 5.7 m).  Such a depth ends
// that plan but not the run; the next, wider plan is still searched.
TEST_F(DugOpti, SlenderDepthEndsThePlanNotTheRun) {
    ranges("800 900\n0 0\n300 300\n5000 6000\n");
    g_rule = [](const Seen& v) { return v.s.column_dia > 0.85 && v.depth > 5.75; };
    search();
    // ht/D = 5.6 / 1.6 = 3.5 exactly at depth 5.7 m is still tried.
    ASSERT_EQ(g_seen.size(), 8u + 9u);
    EXPECT_NEAR(g_seen[7].depth, 5.7, 1e-9);
    EXPECT_NEAR(g_seen[8].s.column_dia, 0.9, 1e-9);
    EXPECT_NEAR(g_seen.back().depth, 5.8, 1e-9);
    EXPECT_EQ(g_dug_opti.feasible_count, 1);
}

TEST_F(DugOpti, RangeFileFailures) {
    EXPECT_EXIT(opti_run_dug(), testing::ExitedWithCode(1),
                pattern("[基础优化设计] info\n不能打开数据文件(T_OptiTw.txt)!"));
    ranges("800 800\n0 0\n300 300\n");
    EXPECT_EXIT(opti_run_dug(), testing::ExitedWithCode(1),
                pattern("数据文件(T_OptiTw.txt)有误或不完整!"));
    ranges("800 10800\n0 0\n300 300\n3000 3000\n");
    EXPECT_EXIT(opti_run_dug(), testing::ExitedWithCode(1),
                pattern("数据文件(T_OptiTw.txt)第1行的优化范围超过99个取值!"));
}

TEST_F(DugOpti, MissingPriceFileEndsTheRunAtTheFirstFeasibleCandidate) {
    std::remove((program + "/T_OptiPrice.txt").c_str());
    ranges("800 800\n0 0\n300 300\n3000 3100\n");
    g_rule = [](const Seen& v) { return v.depth > 3.05; };
    EXPECT_EXIT(search(), testing::ExitedWithCode(1),
                pattern("[基础设计程序] info\n不能打开T_OptiPrice.txt"));
}

// The prices are read for the first recorded candidate and kept for the
// others: a price file that goes away after it was read changes nothing.
TEST_F(DugOpti, PricesAreReadOncePerRun) {
    opti_read_prices_dug();
    std::remove((program + "/T_OptiPrice.txt").c_str());
    opti_read_prices_dug();
    EXPECT_DOUBLE_EQ(g_dug_opti.prices.concrete_price, 620);
    EXPECT_DOUBLE_EQ(g_dug_opti.prices.excavation_factor, 0.1);
    opti_reset_dug();
    EXPECT_EXIT(opti_read_prices_dug(), testing::ExitedWithCode(1),
                pattern("[基础设计程序] info\n不能打开T_OptiPrice.txt"));
}

// Worked out by hand (pi = 3.14159265358927): column 0.8 x 0.8 x 2.8 m,
// frustum 0.3 m from 0.8 to 1.6 m, plate 1.6 m x 0.1 m; H = 3.2, h = 3.0,
// ht = 2.9 m.  V = 1.792 + pi 0.3 (2.56 + 1.28 + 0.64) / 12 + pi 0.064
// = 2.3449203 m3; steel 5 x pi 400 / 4 x 1e-6 x 3.2 = 0.0050265 m3;
// B = sqrt(pi 2.56 / 4) = 1.4179631, a = 1.5179631, b = a + 0.87
// = 2.3879631, E = (a2 + ab + b2) x 3.0 / 3 = 11.6314194, factor
// 1 + (2.9 - 1.8) x 0.1 = 1.11: 12.9108755 m3;
// cost 620 V + 43960 steel + 48 earth = 2294.54.
TEST_F(DugOpti, CostOfOneCandidateByHand) {
    DugSizes& s = g_dug.sizes;
    s = DugSizes{0.8, 2.8, 0.2, 0.8, 0.0, 0.3, 1.6, 0.1};
    design_derive_geometry_dug();
    g_job.materials.column_bar_dia = 20;
    g_strength.column.bars_per_side = 5;
    opti_read_prices_dug();
    EXPECT_NEAR(opti_cost_dug(), 2294.5397, 1e-3);
    EXPECT_NEAR(g_dug_opti.candidate.concrete_qty, 2.3449203, 1e-6);
    EXPECT_NEAR(g_dug_opti.candidate.steel_qty, 0.0050265, 1e-7);
    EXPECT_NEAR(g_dug_opti.candidate.earth_qty, 12.9108755, 1e-6);

    // ht = 6 m exactly still takes the graded factor 1 + 4.2 x 0.1; beyond 6
    // m it is 1 + 4.2 x 1.25 x 0.1.
    g_dug_geom.uplift_depth = 6.0;
    g_dug_geom.burial_depth = 6.1;
    opti_cost_dug();
    double a = g_dug_geom.equivalent_width + 0.1, b = a + 1.8;
    double e = (a * a + a * b + b * b) * 6.1 / 3;
    EXPECT_NEAR(g_dug_opti.candidate.earth_qty, e * 1.42, 1e-9);
    g_dug_geom.uplift_depth = 6.1;
    opti_cost_dug();
    b = a + 0.3 * 6.1;
    e = (a * a + a * b + b * b) * 6.1 / 3;
    EXPECT_NEAR(g_dug_opti.candidate.earth_qty, e * 1.525, 1e-9);
}

TEST_F(DugOpti, CandidateRecordLayout) {
    ranges("800 800\n0 0\n300 300\n3000 3000\n");
    search();
    // The sizes of the first test; cost and quantities as worked out above.
    EXPECT_EQ(candidates(),
              " 2295\n"
              "  2.345  0.005 12.911\n"
              "  0.800  2.800  0.200\n"
              "  0.800  0.000\n"
              "  0.300\n"
              "  1.600  0.100\n"
              "\n");
}

std::string record(int cost, double cd) {
    char buf[200];
    std::snprintf(buf, sizeof buf,
                  " %d\n  1.000  0.005 10.000\n %6.3f  2.800  0.200\n  1.000  0.100\n"
                  "  0.300\n  1.800  0.100\n\n",
                  cost, cd);
    return buf;
}

TEST_F(DugOpti, FirstRecordOfTheLowestPrintedCostWins) {
    h_write(program + "/Middle_Result.txt",
            record(2400, 0.8) + record(2300, 0.9) + record(2300, 1.0) + record(2500, 1.1));
    opti_pick_best_dug();
    EXPECT_EQ(g_dug_opti.records_read, 4);
    EXPECT_EQ(g_dug_opti.chosen_record, 1);
    const DugSizes& s = g_dug.sizes;
    EXPECT_DOUBLE_EQ(s.column_dia, 0.9);
    EXPECT_DOUBLE_EQ(s.column_height, 2.8);
    EXPECT_DOUBLE_EQ(s.exposure, 0.2);
    EXPECT_DOUBLE_EQ(s.cylinder_dia, 1.0);
    EXPECT_DOUBLE_EQ(s.cylinder_height, 0.1);
    EXPECT_DOUBLE_EQ(s.frustum_height, 0.3);
    EXPECT_DOUBLE_EQ(s.base_dia, 1.8);
    EXPECT_DOUBLE_EQ(s.plate_height, 0.1);
    EXPECT_DOUBLE_EQ(g_job.sizes.column_width, 0.9);
    EXPECT_DOUBLE_EQ(g_job.sizes.column_height, 2.8);
}

TEST_F(DugOpti, OnlyTheFirst1999RecordsTakePart) {
    std::string text;
    for (int i = 0; i < 1999; ++i) text += record(3000, 0.8);
    text += record(1000, 1.2);
    h_write(program + "/Middle_Result.txt", text);
    opti_pick_best_dug();
    EXPECT_EQ(g_dug_opti.records_read, 1999);
    EXPECT_EQ(g_dug_opti.chosen_record, 0);
    EXPECT_DOUBLE_EQ(g_dug.sizes.column_dia, 0.8);
}

TEST_F(DugOpti, RecordCutShortAtTheEndIsNoRecord) {
    std::string cut = record(1000, 1.2);
    h_write(program + "/Middle_Result.txt",
            record(3000, 0.8) + cut.substr(0, cut.find("  1.800")));
    opti_pick_best_dug();
    EXPECT_EQ(g_dug_opti.records_read, 1);
    EXPECT_DOUBLE_EQ(g_dug.sizes.column_dia, 0.8);
}

TEST_F(DugOpti, CandidateFileFailures) {
    EXPECT_EXIT(opti_pick_best_dug(), testing::ExitedWithCode(1),
                pattern("[基础设计程序] info\n不能打开数据文件(Middle_Result.txt)!"));
    h_write(program + "/Middle_Result.txt", "");
    EXPECT_EXIT(opti_pick_best_dug(), testing::ExitedWithCode(1),
                pattern("数据文件(Middle_Result.txt)有误!"));
    h_write(program + "/Middle_Result.txt", " 2300\n 1.0 x\n");
    EXPECT_EXIT(opti_pick_best_dug(), testing::ExitedWithCode(1),
                pattern("数据文件(Middle_Result.txt)有误!"));
}

TEST_F(DugOpti, CandidateFileThatCannotBeCreatedEndsTheRun) {
    // A folder in the way of the file.
    h_write(program + "/Middle_Result.txt/x", "");
    EXPECT_EXIT(opti_begin_candidates_dug(), testing::ExitedWithCode(1),
                pattern("不能创建数据文件(Middle_Result.txt)!"));
}

// The chosen sizes as read back fail their check: the check run's clause
// message ends the run, never a success.
TEST_F(DugOpti, ChosenSizesThatFailTheirCheckEndTheRunWithTheClause) {
    h_write(program + "/Middle_Result.txt", record(2300, 0.9));
    opti_pick_best_dug();
    g_rule = [](const Seen&) { return false; };
    EXPECT_EXIT(opti_confirm_choice_dug(), testing::ExitedWithCode(1),
                pattern("替代校核不满足!"));
    g_rule = pass_all;
    opti_confirm_choice_dug();
    EXPECT_NEAR(g_dug_geom.burial_depth, 2.8 + 0.1 + 0.3 + 0.1 - 0.2, 1e-12);
}

TEST_F(DugOpti, ResultFileInMillimetres) {
    g_dug.sizes = DugSizes{0.8, 2.7, 0.3, 1.0, 0.1, 0.5, 2.2, 0.1};
    g_job.materials.column_bar_dia = 20;
    opti_write_result_dug();
    EXPECT_EQ(h_read(program + "/OptiDat_TW.txt"),
              " 800 2700 300\n 1000 100\n 500\n 2200 100\n 20\n");
}

}  // namespace
