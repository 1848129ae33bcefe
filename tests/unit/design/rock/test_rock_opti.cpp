// Rock optimiser: search grid (both bounds of every range, the bottom
// diameters from 0.3 m above the top, the depth cap), raised bounds,
// every passing depth recorded, cost worked out by hand, candidate record
// layout, read-back and choice of the first cheapest record, result file,
// and the failures of the files.
//
// The search tests replace the check sequence by a stand-in that records
// every candidate it is asked about and passes or fails it by a rule of the
// test, so that the grid itself is what is tested.  The volumes and the
// cost are the real ones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "design/common/anchor_bolts.h"
#include "design/common/constants.h"
#include "design/common/design.h"
#include "design/common/tables.h"
#include "design/rock/opti.h"
#include "design/rock/rock.h"
#include "design/rock/run_state.h"
#include "design/slab/checks.h"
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

std::string box(const char* caption, const char* text) {
    return "\\[" + pattern(caption) + "\\] info\n" + pattern(text);
}

// One candidate as the check sequence saw it.
struct Seen {
    double d, db, hb, e;
};
std::vector<Seen> g_seen;
bool (*g_rule)(const Seen&) = nullptr;

// Stand-in check sequence: derives the volumes like the real one, sets the
// bolt diameter for the cost and follows the check policy (a check run
// ends with a clause message).
double stand_in_checks() {
    const RockSizes& s = g_rock_job.sizes;
    Seen v{s.top_dia, s.base_dia, s.burial_depth, g_job.sizes.exposure};
    if (g_opti_rock.file.file) g_seen.push_back(v);
    std::memset(&g_rock, 0, sizeof g_rock);
    if (g_job.header.type_code != 72) rock_volumes();
    g_bolt_choice.dia = 24;
    bool pass = g_rule ? g_rule(v) : true;
    if (!pass && g_job.header.calc_mode == 1) plat_fatal("替代校核不满足!", "铁塔基础设计程序");
    return pass ? 0 : 2;
}

bool pass_all(const Seen&) { return true; }

bool near(double a, double b) { return std::fabs(a - b) < 1e-9; }

class RockOpti : public testing::Test {
protected:
    std::string root, program;
    void SetUp() override {
        root = opti_test::make_root(&program);
        rock_reset();
        std::strcpy(g_ctx.install_dir, "C:\\TFD\\");
        g_ctx.program_type = 7;
        g_job.header.type_code = 7;
        g_job.header.calc_mode = 0;
        g_job.bolt.bolt_count = 4;
        g_job.sizes.exposure = 0.2;
        g_rock_job.materials.column_shape = 1;
        g_rock_job.materials.protect_layer = 0.05;
        g_tables.limits.min_depth = 0.5;
        prices("620 43960 48 0.1\n");
        g_opti_rock.check_sequence = stand_in_checks;
        g_seen.clear();
        g_rule = pass_all;
    }
    void TearDown() override { h_cleanup(root); }
    void ranges(const std::string& text) { h_write(program + "/T_OptiYs.txt", text); }
    void prices(const std::string& text) { h_write(program + "/T_OptiPrice.txt", text); }
    std::string candidates() { return h_read(program + "/Middle_Result.txt"); }
    // Distinct values of one field in search order.
    static std::vector<double> distinct(double Seen::*field, double top = -1) {
        std::vector<double> out;
        for (const Seen& v : g_seen) {
            if (top >= 0 && !near(v.d, top)) continue;
            double x = v.*field;
            bool have = false;
            for (double y : out) have = have || near(x, y);
            if (!have) out.push_back(x);
        }
        return out;
    }
    static void expect_values(const std::vector<double>& got, const std::vector<double>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << i;
    }
};

}  // namespace

// ------------------------------------------------------------ search grid

TEST_F(RockOpti, TopRangeSearchesBothBounds) {
    ranges("800 1000\n0 1500\n1500 1500\n");
    opti_run_rock();
    expect_values(distinct(&Seen::d), {0.8, 0.9, 1.0});
}

// Bottom upper bound 1500 mm: a top of 0.8 m tries 1.1 to 1.5 m, a top of
// 1.2 m only the bound itself, a top of 1.3 m none.
TEST_F(RockOpti, BottomDiametersStartThreeTenthsAboveTheTop) {
    ranges("800 1300\n0 1500\n1500 1500\n");
    opti_run_rock();
    expect_values(distinct(&Seen::db, 0.8), {1.1, 1.2, 1.3, 1.4, 1.5});
    expect_values(distinct(&Seen::db, 1.2), {1.5});
    expect_values(distinct(&Seen::db, 1.3), {});
    EXPECT_EQ(g_seen.size(), 5u + 4 + 3 + 2 + 1);
}

TEST_F(RockOpti, LowerBottomBoundChangesNothing) {
    ranges("800 900\n0 1500\n1500 1600\n");
    opti_run_rock();
    std::vector<Seen> first = g_seen;
    std::string file = candidates();
    g_seen.clear();
    opti_reset_rock();
    g_opti_rock.check_sequence = stand_in_checks;
    ranges("800 900\n1400 1500\n1500 1600\n");
    opti_run_rock();
    ASSERT_EQ(g_seen.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_NEAR(g_seen[i].db, first[i].db, 1e-12);
    EXPECT_EQ(candidates(), file);
}

// However large the bottom range, a top of 1.0 m tries at most 21 bottom
// diameters, 1.3 to 3.3 m, the last one included.
TEST_F(RockOpti, BottomDiametersReachTwoPointThreeMetresAboveTheTop) {
    ranges("1000 1000\n0 9000\n1500 1500\n");
    opti_run_rock();
    std::vector<double> want;
    for (int j = 0; j <= 20; ++j) want.push_back(1.3 + 0.1 * j);
    expect_values(distinct(&Seen::db), want);
}

// Depths 1500 to 1800 mm: 1.5, 1.6, 1.7 and 1.8 m for every plan, and each
// passing depth is recorded (here all but 1.6 m).
TEST_F(RockOpti, EveryPassingDepthOfAPlanIsRecorded) {
    g_rule = [](const Seen& v) { return !near(v.hb, 1.6); };
    ranges("800 900\n0 1200\n1500 1800\n");
    opti_run_rock();
    // Plans (0.8, 1.1), (0.8, 1.2), (0.9, 1.2): 4 depths each.
    ASSERT_EQ(g_seen.size(), 12u);
    expect_values(distinct(&Seen::hb), {1.5, 1.6, 1.7, 1.8});
    EXPECT_EQ(g_opti_rock.feasible_count, 9);
    EXPECT_EQ(g_opti_rock.records_read, 9);
}

TEST_F(RockOpti, MinimumBurialDepthRaisesTheDepthSearch) {
    g_tables.limits.min_depth = 1.7;
    ranges("800 800\n0 1100\n1500 1800\n");
    opti_run_rock();
    expect_values(distinct(&Seen::hb), {1.7, 1.8});
    EXPECT_NEAR(g_opti_rock.ranges.depth.lo, 1.7, 1e-12);
}

TEST_F(RockOpti, AtMostFiftyDepthsPerPlan) {
    ranges("800 800\n0 1100\n500 9000\n");
    opti_run_rock();
    ASSERT_EQ(g_seen.size(), 50u);
    EXPECT_NEAR(g_seen.front().hb, 0.5, 1e-12);
    EXPECT_NEAR(g_seen.back().hb, 5.4, 1e-9);
}

// Zero sizes are no body: a top or a depth of 0 is not tried.
TEST_F(RockOpti, ZeroTopOrDepthIsNotTried) {
    g_tables.limits.min_depth = 0;
    ranges("0 100\n0 400\n0 100\n");
    opti_run_rock();
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_NEAR(g_seen[0].d, 0.1, 1e-12);
    EXPECT_NEAR(g_seen[0].db, 0.4, 1e-12);
    EXPECT_NEAR(g_seen[0].hb, 0.1, 1e-12);
}

TEST_F(RockOpti, ExposureBelowTwoHundredMillimetresBecomesTwoHundred) {
    g_job.sizes.exposure = 0.1;
    ranges("800 800\n0 1100\n1500 1500\n");
    opti_run_rock();
    ASSERT_FALSE(g_seen.empty());
    EXPECT_NEAR(g_seen[0].e, 0.2, 1e-12);
    EXPECT_NEAR(g_job.sizes.exposure, 0.2, 1e-12);
    opti_write_result_rock();
    EXPECT_EQ(h_read(program + "/OptiDat_YS.txt"), " 800 1100\n 200 1500\n 0\n");
}

// ------------------------------------------------------------- failures

TEST_F(RockOpti, NoFeasibleCandidateEndsTheRunAndLeavesTheEmptyFile) {
    g_rule = [](const Seen&) { return false; };
    ranges("800 800\n0 1100\n1500 1500\n");
    EXPECT_EXIT(opti_run_rock(), testing::ExitedWithCode(1),
                box("基础设计程序", "优化计算无解,请分析原始数据"));
    EXPECT_TRUE(h_exists(program + "/Middle_Result.txt"));
    EXPECT_EQ(candidates(), "");
}

TEST_F(RockOpti, RangeFileMissingOrShort) {
    EXPECT_EXIT(opti_run_rock(), testing::ExitedWithCode(1),
                box("基础优化设计", "不能打开数据文件(T_OptiYs.txt)!"));
    ranges("800 1000\n1100 1500\n1500\n");
    EXPECT_EXIT(opti_run_rock(), testing::ExitedWithCode(1),
                box("基础优化设计", "数据文件(T_OptiYs.txt)有误或不完整!"));
}

// The price file is read at the first recorded candidate.
TEST_F(RockOpti, PriceFileMissingAtTheFirstFeasibleCandidate) {
    std::remove((program + "/T_OptiPrice.txt").c_str());
    ranges("800 800\n0 1100\n1500 1500\n");
    EXPECT_EXIT(opti_run_rock(), testing::ExitedWithCode(1),
                box("基础设计程序", "不能打开T_OptiPrice.txt"));
}

// ... and kept for every later one.
TEST_F(RockOpti, PricesAreReadOncePerRun) {
    opti_read_prices_rock();
    std::remove((program + "/T_OptiPrice.txt").c_str());
    opti_read_prices_rock();
    EXPECT_DOUBLE_EQ(g_opti_rock.prices.steel_price, 43960);
    opti_reset_rock();
    EXPECT_EXIT(opti_read_prices_rock(), testing::ExitedWithCode(1),
                box("基础设计程序", "不能打开T_OptiPrice.txt"));
}

TEST_F(RockOpti, CandidateFileThatCannotBeCreated) {
    ranges("800 800\n0 1100\n1500 1500\n");
    ASSERT_EQ(mkdir((program + "/Middle_Result.txt").c_str(), 0755), 0);
    EXPECT_EXIT(opti_run_rock(), testing::ExitedWithCode(1),
                box("基础设计程序", "不能创建数据文件(Middle_Result.txt)!"));
}

TEST_F(RockOpti, ChosenSizesThatFailTheirCheckEndTheRunWithTheClauseMessage) {
    // Passes while the search runs, fails once the candidate file is closed.
    g_rule = [](const Seen&) { return g_opti_rock.file.file != nullptr; };
    ranges("800 800\n0 1100\n1500 1500\n");
    EXPECT_EXIT(opti_run_rock(), testing::ExitedWithCode(1),
                box("铁塔基础设计程序", "替代校核不满足!"));
}

// ------------------------------------------------------------------- cost

// Top 0.8 m (round), bottom 1.2 m, depth 1.5 m, exposure 0.2 m, four M24
// bolts; prices 620 per m3 of concrete, 43960 per m3 of steel.
//   V = pi 1.5 (1.44 + 0.64 + 0.96) / 12 + pi 0.64 / 4 x 0.2
//     = 1.1938052 + 0.1005310 = 1.2943362 m3;
//   S = pi x 4 x 576 / 4 x 1e-6 x 1.7 = 0.0030762 m3;
//   cost = 620 V + 43960 S = 802.4884 + 135.2318 = 937.7202.
TEST_F(RockOpti, CostOfOneCandidateByHand) {
    RockSizes& s = g_rock_job.sizes;
    s.top_dia = 0.8;
    s.base_dia = 1.2;
    s.burial_depth = 1.5;
    rock_volumes();
    g_bolt_choice.dia = 24;
    opti_read_prices_rock();
    double cost = opti_cost_rock();
    const OptiCandidate& c = g_opti_rock.candidate;
    EXPECT_NEAR(c.concrete_qty, 1.2943362, 1e-7);
    EXPECT_NEAR(c.steel_qty, 0.0030762, 1e-7);
    EXPECT_EQ(c.earth_qty, 0);
    EXPECT_NEAR(cost, 937.7202, 1e-3);
    EXPECT_DOUBLE_EQ(c.cost, cost);

    // The direct anchor has no body volume: only its bolts are priced.
    g_job.header.type_code = 72;
    std::memset(&g_rock, 0, sizeof g_rock);
    cost = opti_cost_rock();
    EXPECT_EQ(c.concrete_qty, 0);
    EXPECT_NEAR(cost, 43960 * TFD_PI * 576e-6 * 1.7, 1e-9);
}

TEST_F(RockOpti, CandidateRecordLayout) {
    g_job.sizes.exposure = 0.2;
    ranges("800 800\n0 1100\n1500 1500\n");
    opti_run_rock();
    // Top 0.8, bottom 1.1, depth 1.5: V = pi 1.5 (1.21 + 0.64 + 0.88) / 12
    // + 0.100531 = 1.072068 + 0.100531 = 1.172599; steel 0.0030762 as
    // below; cost 727.01 + 135.23 = 862.24.
    EXPECT_EQ(candidates(),
              " 862\n"
              "  1.173  0.003  0.000\n"
              "  0.800  1.100\n"
              "  0.200  1.500\n"
              "\n");
}

// -------------------------------------------------------------- read-back

namespace {

void write_record(OptiOutFile* f, double cost, double d) {
    opti_out_printf(f, " %.lf\n", cost);
    opti_out_printf(f, " %6.3lf %6.3lf %6.3lf\n", 1.0, 0.003, 0.0);
    opti_out_printf(f, " %6.3lf %6.3lf\n", d, d + 0.4);
    opti_out_printf(f, " %6.3lf %6.3lf\n", 0.2, 1.6);
    opti_out_printf(f, "\n");
}

}  // namespace

// 937.4 and 936.6 both print as 937: the first record wins although its
// unrounded cost was higher.
TEST_F(RockOpti, CostsThatPrintAlikeKeepTheFirstRecord) {
    opti_out_create(&g_opti_rock.file, OPTI_ROCK_CANDIDATE_FILE);
    write_record(&g_opti_rock.file, 1200, 0.8);
    write_record(&g_opti_rock.file, 937.4, 0.9);
    write_record(&g_opti_rock.file, 936.6, 1.0);
    opti_out_close(&g_opti_rock.file);
    opti_pick_best_rock();
    const RockSizes& s = g_rock_job.sizes;
    EXPECT_DOUBLE_EQ(s.top_dia, 0.9);
    EXPECT_DOUBLE_EQ(s.base_dia, 1.3);
    EXPECT_DOUBLE_EQ(g_job.sizes.exposure, 0.2);
    EXPECT_DOUBLE_EQ(s.burial_depth, 1.6);
    EXPECT_EQ(g_opti_rock.records_read, 3);
}

TEST_F(RockOpti, RecordCutShortAtTheEndIsNoRecord) {
    // The second record lost its depth: it does not take part, although its
    // cost would win.
    h_write(program + "/Middle_Result.txt",
            " 938\n 1.294 0.003 0.000\n 0.800 1.200\n 0.200 1.500\n\n"
            " 100\n 1.000 0.003 0.000\n 0.900 1.300\n 0.200\n");
    opti_pick_best_rock();
    EXPECT_DOUBLE_EQ(g_rock_job.sizes.top_dia, 0.8);
    EXPECT_EQ(g_opti_rock.records_read, 1);
}

TEST_F(RockOpti, OnlyTheFirst1000RecordsTakePart) {
    opti_out_create(&g_opti_rock.file, OPTI_ROCK_CANDIDATE_FILE);
    for (int i = 0; i < 1000; ++i) write_record(&g_opti_rock.file, 5000 + i, 0.8);
    write_record(&g_opti_rock.file, 10, 1.1);  // record 1001: cheapest, beyond the limit
    opti_out_close(&g_opti_rock.file);
    opti_pick_best_rock();
    EXPECT_DOUBLE_EQ(g_rock_job.sizes.top_dia, 0.8);
    EXPECT_EQ(g_opti_rock.records_read, 1000);
}

TEST_F(RockOpti, CandidateFileFailures) {
    EXPECT_EXIT(opti_pick_best_rock(), testing::ExitedWithCode(1),
                box("基础设计程序", "不能打开数据文件(Middle_Result.txt)!"));
    h_write(program + "/Middle_Result.txt", " 938\n 1.294 0.003 x\n 0.800 1.200\n 0.200 1.500\n");
    EXPECT_EXIT(opti_pick_best_rock(), testing::ExitedWithCode(1),
                box("基础设计程序", "数据文件(Middle_Result.txt)有误!"));
    h_write(program + "/Middle_Result.txt", "\n\n");
    EXPECT_EXIT(opti_pick_best_rock(), testing::ExitedWithCode(1),
                box("基础设计程序", "数据文件(Middle_Result.txt)有误!"));
}

// ----------------------------------------------------------------- result

TEST_F(RockOpti, ResultFileInMillimetres) {
    RockSizes& s = g_rock_job.sizes;
    s.top_dia = 1.0;
    s.base_dia = 1.6;
    s.burial_depth = 2.0;
    g_job.sizes.exposure = 0.5;
    g_job.materials.column_bar_dia = 20;
    // Only the high column carries its bar diameter.
    opti_write_result_rock();
    EXPECT_EQ(h_read(program + "/OptiDat_YS.txt"), " 1000 1600\n 500 2000\n 0\n");
    g_job.header.type_code = 71;
    opti_write_result_rock();
    EXPECT_EQ(h_read(program + "/OptiDat_YS.txt"), " 1000 1600\n 500 2000\n 20\n");
}
