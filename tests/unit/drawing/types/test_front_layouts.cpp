// Sheet layouts: the compression foundation's alignment with the tension
// foundation drawn before it on the same sheet.
//
// Worked by hand: tables below the tension run's 12 items,
// 440 - 10 (12 + 5) = 270, 20 higher with the short concrete table (mode 1);
// reinforcement view at 308 + 1450 / 50 - 1200 / 50 = 308 + 29 - 24 = 313,
// so that its ground line (313 + 24) lies at the tension view's 308 + 29.
#include <gtest/gtest.h>

#include "drawing/model/foundation.h"
#include "drawing/types/layouts.h"

namespace {

TEST(FrontLayouts, CompressionRunAlignsWithTheTensionRun) {
    FoundationGeometry saved = g_foundation;
    g_foundation.namely_item_base = 12;
    g_foundation.namely_table_mode = 3;
    g_foundation.namely_tension_scale = 50;
    g_foundation.namely_tension_depth = 1450;
    g_foundation.column_height = 1500.0;
    g_foundation.exposure = 300.0;
    g_foundation.elevation_scale = 50.0;
    EXPECT_DOUBLE_EQ(front_layout_namely_table_y(), 270.0);
    EXPECT_DOUBLE_EQ(front_layout_namely_view_y(), 313.0);
    g_foundation.namely_table_mode = 1;
    EXPECT_DOUBLE_EQ(front_layout_namely_table_y(), 290.0);
    // The tension run's height is divided in whole numbers: 1475 / 50 = 29.
    g_foundation.namely_tension_depth = 1475;
    EXPECT_DOUBLE_EQ(front_layout_namely_view_y(), 313.0);
    // A hand-off file with a scale of 0 does not divide by zero: the ground
    // line is taken at 308.
    g_foundation.namely_tension_scale = 0;
    EXPECT_DOUBLE_EQ(front_layout_namely_view_y(), 284.0);
    g_foundation = saved;
}

}  // namespace
