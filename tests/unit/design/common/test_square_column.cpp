// Main bars of a square column: the pairs a side and the minimum ratio,
// worked out by hand.
#include <gtest/gtest.h>

#include "design/common/results.h"
#include "design/common/run_state.h"
#include "design/common/square_column.h"
#include "design/common/tables.h"

TEST(SquareColumn, PairCountGrowsUntilTwoSidesCarryTheArea) {
    struct Case {
        double start, a, s, bars;
    } cases[] = {
        {3, 380.13, 2000, 3},   // 2 x 3 x 380.13 = 2280.78 already carries it
        {3, 380.13, 5000, 7},   // 5000 / 760.26 = 6.58: seven a side
        {6, 380.13, 4562, 7},   // 2 x 6 x 380.13 = 4561.56 falls short by 0.44
        {4, 314.16, 6283.2, 10},  // exactly 2 x 10 x 314.16
    };
    for (const Case& c : cases)
        EXPECT_EQ(column_pair_count(c.start, c.a, c.s), c.bars) << c.s;
}

TEST(SquareColumn, PairCountOfAnAbsurdAreaEndsAtOnce) {
    // Beyond 2^52 whole bars the count is taken in one step instead of
    // counting up (the excavated column used to count for ever).
    EXPECT_EQ(column_pair_count(4, 1.0, 1e300), 5e299);
}

TEST(SquareColumn, MinimumRatioIsTheLargerAndStays) {
    design_reset();
    g_tables.concrete.ft = 1.27;
    g_tables.limits.column_min_ratio = 0.2;
    // 0.45 x 1.27 / 300 x 100 = 0.1905 %: the table's 0.2 % holds.
    EXPECT_DOUBLE_EQ(column_min_ratio(300), 0.2);
    // 0.45 x 1.27 / 210 x 100 = 0.27214 %: it replaces the table's value.
    EXPECT_NEAR(column_min_ratio(210), 0.272143, 1e-6);
    EXPECT_NEAR(g_tables.limits.column_min_ratio, 0.272143, 1e-6);
    EXPECT_NEAR(g_strength.column_min_ratio, 0.272143, 1e-6);
}
