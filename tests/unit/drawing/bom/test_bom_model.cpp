// Bill-of-material model: bar masses, the 0.01 kg weight rule, volumes and
// their read-back rounding, size texts, the 30-entry capacity and
// the totals that reach the closing box.  Expected values are worked out by
// hand from m = d x d x 0.25 x pi x 7.85e-6 kg/mm (pi = 3.14159265358927)
// and the rounding rules.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "drawing/bom/bom.h"
#include "drawing/frame/frame.h"
#include "drawing/model/foundation.h"
#include "drawing/types/front.h"
#include "drawing/types/run.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/harness.h"

namespace {

class BomModel : public ::testing::Test {
protected:
    void SetUp() override {
        front_reset_run();
    }
};

TEST_F(BomModel, BarMassesPerMillimetre) {
    // d = 8: 64 x 0.25 x pi = 50.2654825 mm2, x 7.85e-6 = 0.000394584 kg/mm
    // (0.395 kg/m, the standard mass of an 8 mm bar); d = 20: 314.159265
    // mm2 -> 0.002466150 kg/mm (2.47 kg/m); d = 22: 380.132711 mm2 ->
    // 0.002984042 kg/mm (2.98 kg/m).
    g_foundation.column_bar_dia = 22;
    g_rebar.stirrup_dia = 8;
    g_type_settings.ring_bar_dia = 10;
    g_foundation.step_bar_dia = 16;
    g_foundation.plate_bar_dia = 20;
    g_type_settings.erection_bar_dia = 0;   // no erection bars: no mass
    bom_compute_bar_masses();
    EXPECT_NEAR(g_bar_masses.main_bar, 0.0029840418, 1e-10);
    EXPECT_NEAR(g_bar_masses.stirrup, 0.0003945840, 1e-10);
    EXPECT_NEAR(g_bar_masses.ring_bar, 0.0006165375, 1e-10);   // 78.539816 mm2
    EXPECT_NEAR(g_bar_masses.step_bar, 0.0015783361, 1e-10);   // 201.061930 mm2
    EXPECT_NEAR(g_bar_masses.plate_bar, 0.0024661502, 1e-10);
    EXPECT_EQ(g_bar_masses.erection_bar, 0.0);
    // Nothing else is touched: the bolt-cage and angle masses are set when
    // the bolt row and the angle are known.
    EXPECT_EQ(g_bar_masses.bolt_stirrup, 0.0);
    EXPECT_EQ(g_bar_masses.angle, 0.0);
}

TEST_F(BomModel, AngleMassFromSectionArea) {
    // L125x8: section 19.750 cm2 -> 1975 mm2 x 7.85e-6 = 0.01550375 kg/mm,
    // the 15.504 kg/m of the equal-leg angle table.
    EXPECT_NEAR(bom_angle_mass(19.750), 0.01550375, 1e-12);
}

struct WeightCase {
    const char* name;
    double w;          // kg before rounding
    double expected;   // kg
};

TEST_F(BomModel, UnitWeightRoundedHalfUpToHundredths) {
    const WeightCase cases[] = {
        // 1000 mm at 0.000617 kg/mm: 61.7 + 0.5 = 62.2, whole part 62.
        {"0.617", 0.617, 0.62},
        // An exact binary tie goes up (printf would give 0.12).
        {"tie 0.125", 0.125, 0.13},
        {"just below the tie", 0.12499, 0.12},
        {"2.004", 2.004, 2.00},
        {"zero", 0.0, 0.0},
    };
    for (const WeightCase& c : cases) EXPECT_DOUBLE_EQ(bom_round_weight(c.w), c.expected) << c.name;
    EXPECT_DOUBLE_EQ(bom_bar_unit_weight(1000, 0.000617), 0.62);
    // A 20 mm bar of 3450 mm: 3450 x 0.002466150 = 8.5082 kg -> 8.51 kg.
    EXPECT_DOUBLE_EQ(bom_bar_unit_weight(3450, bom_bar_mass(20)), 8.51);
}

TEST_F(BomModel, TotalIsTheRoundedUnitWeightTimesTheCount) {
    // 8 mm stirrup of 2133.6 mm: 2133.6 x 0.000394584 = 0.84188 kg -> 0.84;
    // 40 pieces weigh 40 x 0.84 = 33.60 kg (not 40 x 0.84188 = 33.68).
    double uw = bom_bar_unit_weight(2133.6, bom_bar_mass(8));
    bom_put_item(6, "h1", 520, 520, 2133.6, 40, "根", uw);
    EXPECT_EQ(g_bom_table.item_no[6], 6);
    EXPECT_STREQ(g_bom_table.code[6], "h1");
    EXPECT_EQ(g_bom_table.dim_a[6], 520);
    EXPECT_EQ(g_bom_table.dim_b[6], 520);
    EXPECT_EQ(g_bom_table.length[6], 2133.6);
    EXPECT_EQ(g_bom_table.count[6], 40);
    EXPECT_STREQ(g_bom_table.unit[6], "根");
    EXPECT_DOUBLE_EQ(g_bom_table.unit_weight[6], 0.84);
    EXPECT_DOUBLE_EQ(g_bom_table.total_weight[6], 33.6);
    // Plates and nuts keep their weight unrounded: a nut of 0.1235 kg,
    // 16 pieces = 1.976 kg.
    bom_put_item(2, "m1", 0, 0, 55.4, 16, "个", 0.1235);
    EXPECT_DOUBLE_EQ(g_bom_table.unit_weight[2], 0.1235);
    EXPECT_DOUBLE_EQ(g_bom_table.total_weight[2], 1.976);
}

TEST_F(BomModel, VolumesFromCubicMillimetres) {
    // Automatic cap of a 400 bolt group: (400 + 200)^2 x 200 = 72 000 000
    // mm3 = 0.072 m3, with the allowance 0.0725 m3.
    EXPECT_DOUBLE_EQ(bom_volume_m3(600.0 * 600.0 * 200.0, true), 0.0725);
    // Lean layer 100 thick projecting 100 round a 2400 base:
    // 2600 x 2600 x 100 = 676 000 000 mm3 = 0.676 m3 (+ 0.0005).
    EXPECT_DOUBLE_EQ(bom_volume_m3(2600.0 * 2600.0 * 100.0, true), 0.6765);
    // Bodies without the allowance (fully excavated, rock).
    EXPECT_DOUBLE_EQ(bom_volume_m3(2600.0 * 2600.0 * 100.0, false), 0.676);
}

struct VolumeCase {
    double written;    // three decimals, as the material list holds it
    double expected;   // m3 to 0.01
};

TEST_F(BomModel, ReadBackVolumesRoundedToHundredths) {
    const VolumeCase cases[] = {
        {1.234, 1.23}, {1.236, 1.24}, {0.004, 0.00}, {2.995, 3.00},
        // Three-decimal halves that double arithmetic holds just below the
        // half (1.00499..., 0.28499...): still rounded up.
        {1.005, 1.01}, {0.285, 0.29}, {12.345, 12.35},
    };
    for (const VolumeCase& c : cases)
        EXPECT_DOUBLE_EQ(bom_round_volume(c.written), c.expected) << c.written;
}

struct SpecCase {
    const char* prefix;
    double value;
    const char* expected;
};

TEST_F(BomModel, SpecificationPrefixAndWholeNumber) {
    const SpecCase cases[] = {
        {"%%c", 8, "%%c8"},                  // plain bar, steel 235
        {"%%u%%c%%u", 25.9, "%%u%%c%%u25"},  // ribbed bar: truncated, not rounded
        {"M", 30, "M30"},                    // bolt
        {"-", 20, "-20"},                    // washer plate
        {"Q", 345, "Q345"},                  // angle steel grade
        // 9 characters of prefix and 10 digits: the 19 a list word can hold.
        {"%%u%%c%%u", 1234567890, "%%u%%c%%u1234567890"},
    };
    int item = 1;
    for (const SpecCase& c : cases) {
        bom_spec_prefix_number(c.prefix, c.value, item);
        EXPECT_STREQ(g_bom_table.spec[item], c.expected) << c.expected;
        ++item;
    }
}

TEST_F(BomModel, SpecificationLongerThanAListWordIsRefused) {
    EXPECT_EXIT(bom_spec_prefix_number("%%u%%c%%u", 12345678901.0, 3),
                testing::ExitedWithCode(1), box("材料表第3项的规格文字超过19个字符!"));
}

TEST_F(BomModel, ItemNumbersZeroToTwentyNineFitTheTable) {
    bom_put_item(0, "b1", 0, 0, 1200, 8, "套", 10.5);
    bom_put_item(29, "s9", 0, 0, 980, 25, "根", 0.6);
    bom_spec_prefix_number("%%c", 12, 29);
    EXPECT_EQ(g_bom_table.item_no[29], 29);
    EXPECT_STREQ(g_bom_table.spec[29], "%%c12");
    EXPECT_DOUBLE_EQ(g_bom_table.total_weight[0], 84.0);
    EXPECT_EQ(bom_item_slot(29), 29);
}

TEST_F(BomModel, ItemNumberBeyondTheTableIsRefused) {
    // An item number base of 20 with ten items would need number 30.
    const std::string msg = "材料表编号30超出0至29的范围，请检查D_Control.txt中的材料编号起始值!";
    EXPECT_EXIT(bom_put_item(30, "s9", 0, 0, 980, 25, "根", 0.6), testing::ExitedWithCode(1),
                box(msg));
    EXPECT_EXIT(bom_spec_prefix_number("%%c", 12, 30), testing::ExitedWithCode(1), box(msg));
    EXPECT_EXIT(bom_item_slot(-1), testing::ExitedWithCode(1),
                box("材料表编号-1超出0至29的范围，请检查D_Control.txt中的材料编号起始值!"));
}

TEST_F(BomModel, ZeroDivisorIsRefusedNamingFileAndValue) {
    EXPECT_EQ(bom_require_nonzero(12, "D_02_rx.txt", "底板上筋根数"), 12);
    EXPECT_EXIT(bom_require_nonzero(0, "D_02_rx.txt", "底板上筋根数"), testing::ExitedWithCode(1),
                box("D_02_rx.txt文件数据有误：底板上筋根数不能为0!"));
}

TEST_F(BomModel, PartNamesOfTheItemCodes) {
    const char* const pairs[][2] = {
        {"b1", "地脚螺栓"}, {"br", "地栓箍筋"}, {"m1", "螺帽"},     {"r1", "主  筋"},
        {"r2", "主  筋"},   {"h3", "外箍筋"},   {"h3n", "内箍筋"},  {"s2", "底板上筋"},
        {"s2_D", "底板下筋"}, {"DW", "定位板"}, {"j5", "加强钢板"}, {"x7", ""},
    };
    for (const auto& p : pairs) EXPECT_STREQ(bom_part_name(p[0]), p[1]) << p[0];
    EXPECT_STREQ(bom_part_name(nullptr), "");
}

TEST_F(BomModel, TotalsReachTheClosingBox) {
    // Two slab foundations with anchor bolts: the box shows one of them.
    g_foundation.drawing_kind = 201;
    g_foundation.foundation_count = 2;
    g_type_settings.leg_connection = 1;
    g_type_settings.has_anchor_bolts = 1;
    g_program_traits.bolted_column = 1;
    g_material_totals.steel_total = 1234.6;
    g_material_totals.bolt_weight = 234.6;
    g_material_totals.body_volume = 12.34;
    g_material_totals.lean_volume = 1.36;
    g_material_totals.cap_volume = 0.28;
    FrameSummary f;
    front_summary_figures(&f);
    EXPECT_EQ(f.steel_total, 1234.6);
    EXPECT_EQ(f.bolt_weight, 234.6);
    std::string text;
    ASSERT_EQ(frame_summary_text(f, &text), FRAME_SUMMARY_OK);
    // 234.6 / 2 = 117.3; (1234.6 - 234.6) / 2 = 500.0; 12.34 / 2 = 6.170;
    // 1.36 / 2 = 0.680; 0.28 / 2 = 0.140.
    EXPECT_EQ(text, std::string("板式直柱：单基材料统计\n------------------------\n") +
                        "  地脚螺栓(kg): 117.3\n  其它钢材(kg): 500.0\n  *******************\n" +
                        "  基础体积(m3): 6.170\n  垫层体积(m3): 0.680\n  保 护 帽(m3): 0.140\n");
}

}  // namespace
