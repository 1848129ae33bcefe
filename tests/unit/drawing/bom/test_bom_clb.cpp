// Material list file D_Clb.Txt: the exact bytes of a hand-made bill (rows
// in the file's fixed order, only the rows listed and allowed, the volume
// line for all foundations), the hand-off file T_namely.Txt of a tension
// foundation, the read-back rows and totals, and the refusal of bad
// counts, short or malformed files and values that are not numbers.
//
// Expected bytes follow the row format "%5.lf %5s %5s %6.lf %6.lf %6.lf
// %6.lf %6s %6.2lf %6.1lf" (units are two GBK bytes, so "%6s" pads them
// with four blanks) and "%8.3f" for the volumes; read-back volumes are
// (whole part of ((v + 0.005) x 100)) / 100 and the weights are the sums
// of the printed total weights.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "drawing/bom/bom.h"
#include "drawing/bom/clb.h"
#include "drawing/frame/frame.h"
#include "drawing/model/foundation.h"
#include "drawing/types/run.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/harness.h"

namespace {

class Clb : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = h_make_root(true);
        ASSERT_FALSE(root_.empty());
        setenv("TFD_ROOT", root_.c_str(), 1);
        front_reset_run();
        g_drawing_paths.install_dir = "C:\\TFD\\";
        g_drawing_paths.job_path = "C:\\TFD\\jobs\\g1.cad";
        g_foundation.foundation_count = 2;
        g_anchor_bolt.bolt_dia = 24;
    }
    void TearDown() override {
        g_drawing_paths = DrawingPaths();
        h_cleanup(root_);
    }
    void item(int n, const char* code, const char* spec, double a, double b, double length,
              double count, const char* unit, double unit_weight) {
        bom_put_item(n, code, a, b, length, count, unit, unit_weight);
        snprintf(g_bom_table.spec[n], BOM_TEXT_SIZE, "%s", spec);
    }
    // A rock direct anchor of 4 M24 bolts, two foundations.
    void rock_anchor_bill() {
        g_foundation.drawing_kind = DRAWING_KIND_ROCK_ANCHOR;
        g_type_settings.has_anchor_bolts = 1;
        item(1, "b1", "M24", 0, 0, 1500, 8, "根", 5.33);
        item(2, "m1", "M24", 0, 0, 40, 24, "个", 0.12);
        item(3, "d1", "-12", 70, 70, 0, 8, "块", 0.41);
        item(4, "jd1", "M16", 0, 0, 160, 8, "根", 0.39);
        g_bom_refs.anchor_bolts = 1; g_bom_flags.anchor_bolts = 1;
        g_bom_refs.nuts = 2; g_bom_flags.nuts = 1;
        g_bom_refs.washers = 3; g_bom_flags.washers = 1;
        g_bom_refs.step_bolts = 4; g_bom_flags.step_bolts = 1;
        g_bom_table.declared_rows = 4;
        // One foundation: 0.617, 0, 0.118, 0.2345 m3.
        g_concrete_volumes = ConcreteVolumes{0.617, 0.0, 0.118, 0.2345};
    }
    std::string clb() { return h_read(h_host(root_, "C:\\TFD\\D_Clb.Txt")); }
    std::string namely() { return h_host(root_, "C:\\TFD\\program\\T_namely.Txt"); }
    void put_clb(const std::string& text) { h_write(h_host(root_, "C:\\TFD\\D_Clb.Txt"), text); }
    std::string root_;
};

const char kRockAnchorFile[] =
    "4\n"
    "    1    b1   M24      0      0   1500      8     根   5.33   42.6\n"
    "    2    m1   M24      0      0     40     24     个   0.12    2.9\n"
    "    3    d1   -12     70     70      0      8     块   0.41    3.3\n"
    "    4   jd1   M16      0      0    160      8     根   0.39    3.1\n"
    "   1.234    0.000    0.236    0.469\n";

TEST_F(Clb, RockAnchorBillBytesAndReadBack) {
    rock_anchor_bill();
    bom_write_clb();
    EXPECT_EQ(clb(), kRockAnchorFile);
    EXPECT_FALSE(h_exists(namely()));   // not a tension foundation

    bom_read_clb();
    const BomRows& r = g_bom_rows;
    ASSERT_EQ(r.count, 4);
    EXPECT_STREQ(r.rows[2].item_no, "2");
    EXPECT_STREQ(r.rows[2].code, "m1");
    EXPECT_STREQ(r.rows[2].spec, "M24");
    EXPECT_STREQ(r.rows[2].length, "40");
    EXPECT_STREQ(r.rows[2].count, "24");
    EXPECT_STREQ(r.rows[2].unit, "个");
    EXPECT_STREQ(r.rows[2].unit_weight, "0.12");
    EXPECT_STREQ(r.rows[2].total_weight, "2.9");
    EXPECT_STREQ(r.rows[3].dim_a, "70");
    EXPECT_STREQ(r.rows[3].dim_b, "70");
    EXPECT_STREQ(r.rows[4].code, "jd1");
    const MaterialTotals& t = g_material_totals;
    // 1.234 -> 1.23, 0.236 -> 0.24, 0.469 -> 0.47.
    EXPECT_DOUBLE_EQ(t.body_volume, 1.23);
    EXPECT_DOUBLE_EQ(t.lean_volume, 0.0);
    EXPECT_DOUBLE_EQ(t.cap_volume, 0.24);
    EXPECT_DOUBLE_EQ(t.ring_volume, 0.47);
    EXPECT_EQ(t.row_count, 4);
    // 42.6 + 2.9 + 3.3 + 3.1 = 51.9: every row is a bolt row.
    EXPECT_NEAR(t.steel_total, 51.9, 1e-9);
    EXPECT_NEAR(t.bolt_weight, 51.9, 1e-9);
    EXPECT_EQ(t.angle_weight, 0.0);   // no angle steel on this sheet
}

TEST_F(Clb, ReadBackOfAFileWrittenInOtherLetterCase) {
    // Written as D_Clb.Txt, read as D_Clb.txt: one file.
    rock_anchor_bill();
    bom_write_clb();
    bom_read_clb();
    EXPECT_EQ(g_bom_rows.count, 4);
    put_clb("0\n   0.000    0.000    0.000    0.000\n");
    bom_read_clb();
    EXPECT_EQ(g_bom_rows.count, 0);
    EXPECT_EQ(g_material_totals.steel_total, 0.0);
    EXPECT_EQ(g_material_totals.bolt_weight, 0.0);
}

TEST_F(Clb, RowsInTheFileOrderAndOnlyWhenAllowed) {
    // Stepped foundation, sets: r numbered before the bolts still comes
    // after them; nuts listed but not rods are not printed.
    g_foundation.drawing_kind = DRAWING_KIND_STEPPED;
    g_foundation.foundation_count = 1;
    g_type_settings.has_anchor_bolts = 1;
    item(1, "r1", "%%u%%c%%u20", 2330, 0, 2330, 16, "根", 5.75);
    item(2, "b1", "M24", 0, 0, 950, 4, "套", 4.18);
    item(3, "h1", "%%c6", 500, 0, 2150.6, 13, "根", 0.48);
    item(4, "m1", "M24", 0, 0, 40, 8, "个", 0.12);
    g_bom_refs.main_bars = 1; g_bom_flags.main_bars = 1;
    g_bom_refs.anchor_bolts = 2; g_bom_flags.anchor_bolts = 1;
    g_bom_refs.stirrups = 3; g_bom_flags.stirrups = 1;
    g_bom_refs.nuts = 4; g_bom_flags.nuts = 1;
    g_bom_table.declared_rows = 3;
    g_concrete_volumes = ConcreteVolumes{2.9725, 0.3265, 0.05, 0.0};
    bom_write_clb();
    // 5.75 x 16 = 92.0, 4.18 x 4 = 16.72 -> 16.7, 0.48 x 13 = 6.24 -> 6.2;
    // 2150.6 -> 2151.
    EXPECT_EQ(clb(),
              "3\n"
              "    2    b1   M24      0      0    950      4     套   4.18   16.7\n"
              "    1    r1 %%u%%c%%u20   2330      0   2330     16     根   5.75   92.0\n"
              "    3    h1  %%c6    500      0   2151     13     根   0.48    6.2\n"
              "   2.973    0.327    0.050    0.000\n");
    bom_read_clb();
    EXPECT_STREQ(g_bom_rows.rows[2].spec, "%%u%%c%%u20");
    // Sets: the bolt weight is row 1; bolts and bars are no angle steel.
    EXPECT_NEAR(g_material_totals.bolt_weight, 16.7, 1e-9);
    EXPECT_NEAR(g_material_totals.steel_total, 114.9, 1e-9);
    EXPECT_EQ(g_material_totals.angle_weight, 0.0);
    EXPECT_DOUBLE_EQ(g_material_totals.body_volume, 2.97);
    EXPECT_DOUBLE_EQ(g_material_totals.lean_volume, 0.33);
    EXPECT_DOUBLE_EQ(g_material_totals.cap_volume, 0.05);
}

TEST_F(Clb, RodsLargeBoltWeightIsTheFirstFourRows) {
    g_foundation.drawing_kind = DRAWING_KIND_HALF_DUG_COLUMN;
    g_foundation.foundation_count = 1;
    g_type_settings.has_anchor_bolts = 1;
    g_type_settings.bolts_as_rods = 1;
    g_anchor_bolt.bolt_dia = 42;
    item(1, "b1", "M42", 0, 0, 1800, 4, "根", 19.6);
    item(2, "m1", "M42", 0, 0, 70, 8, "个", 0.6);
    item(3, "d1", "-20", 120, 120, 0, 4, "块", 2.0);
    item(4, "m2", "%%c16", 0, 0, 400, 12, "根", 0.63);
    item(5, "b7", "%%c8", 400, 0, 1700, 9, "根", 0.67);
    g_bom_refs.anchor_bolts = 1; g_bom_flags.anchor_bolts = 1;
    g_bom_refs.nuts = 2; g_bom_flags.nuts = 1;
    g_bom_refs.washers = 3; g_bom_flags.washers = 1;
    g_bom_refs.anchor_bars = 4; g_bom_flags.anchor_bars = 1;
    g_bom_refs.bolt_stirrup_b7 = 5; g_bom_flags.bolt_stirrup_b7 = 1;
    g_bom_table.declared_rows = 5;
    bom_write_clb();
    bom_read_clb();
    // 78.4 + 4.8 + 8.0 + 7.6 (7.56): the rod, nuts, washers and anchor bars.
    EXPECT_NEAR(g_material_totals.bolt_weight, 78.4 + 4.8 + 8.0 + 7.6, 1e-9);
    EXPECT_NEAR(g_material_totals.steel_total, 78.4 + 4.8 + 8.0 + 7.6 + 6.0, 1e-9);
    // Not large: rows 1 to 3.
    g_anchor_bolt.bolt_dia = 36;
    bom_read_clb();
    EXPECT_NEAR(g_material_totals.bolt_weight, 78.4 + 4.8 + 8.0, 1e-9);
}

TEST_F(Clb, InsertedAngleInPlaceOfBoltsHasNoBoltWeight) {
    g_foundation.drawing_kind = DRAWING_KIND_ROCK_EMBEDDED;
    g_foundation.foundation_count = 1;
    g_type_settings.leg_connection = 2;
    g_type_settings.has_anchor_bolts = 1;
    g_inserted_angle.connection_form = 1;
    item(1, "j1", "Q235", 10, 7.5, 2150, 1, "根", 41.13);
    item(2, "j2", "Q235", 0, 7.5, 125, 2, "根", 2.39);
    item(3, "j3", "M20", 6.8, 7.5, 120, 4, "根", 0.5);
    item(4, "DW", "-6", 80, 0, 80, 1, "块", 0.3);
    g_bom_refs.inserted_angle = 1; g_bom_flags.inserted_angle = 1;
    g_bom_refs.anchor_angle = 2; g_bom_flags.anchor_angle = 1;
    g_bom_refs.anchor_rod = 3; g_bom_flags.anchor_rod = 1;
    g_bom_refs.locating_plate = 4; g_bom_flags.locating_plate = 1;
    g_bom_table.declared_rows = 4;
    bom_write_clb();
    bom_read_clb();
    ASSERT_EQ(g_bom_rows.count, 4);
    EXPECT_STREQ(g_bom_rows.rows[1].code, "j1");
    EXPECT_STREQ(g_bom_rows.rows[4].code, "DW");
    EXPECT_EQ(g_material_totals.bolt_weight, 0.0);
    // 41.1 + 4.8 + 2.0 + 0.3.
    EXPECT_NEAR(g_material_totals.angle_weight, 48.2, 1e-9);
}

TEST_F(Clb, TensionFoundationHandsOnItsRowCount) {
    // The direct anchor's four items on a stepped sheet, bolts as sets: the
    // nuts and washers are not printed, so D_Clb.Txt holds 2 rows (b1, jd1)
    // although 4 were announced, and T_namely.Txt hands on those 2.
    rock_anchor_bill();
    g_foundation.drawing_kind = DRAWING_KIND_STEPPED;
    g_foundation.load_kind = 1;
    g_foundation.elevation_scale = 30.7;
    g_foundation.column_height = 2500;
    g_foundation.exposure = 200;
    g_control_settings.detailed_concrete_table = 1;
    bom_write_clb();
    EXPECT_EQ(clb().substr(0, 2), "2\n");
    EXPECT_EQ(h_read(namely()), "2 3 30 2300\n");
    g_control_settings.detailed_concrete_table = 0;
    bom_write_clb();
    EXPECT_EQ(h_read(namely()), "2 1 30 2300\n");
}

TEST_F(Clb, AngleWeightIsTheAngleRowsWhereverTheyStand) {
    // Slab inclined column with stiffening plates (connection form 2): step
    // bolts first, then j1, j2, j4, j5, then the main bars.
    g_foundation.drawing_kind = DRAWING_KIND_SLAB_INCLINED;
    g_foundation.foundation_count = 1;
    g_inserted_angle.connection_form = 2;
    item(1, "jd1", "M16", 0, 0, 160, 4, "个", 0.39);
    item(2, "j1", "Q345", 10, 7.5, 2600, 1, "根", 49.74);
    item(3, "j2", "Q345", 120, 7.5, 250, 1, "根", 4.2);
    item(4, "j4", "Q235", 0, 7.5, 200, 1, "块", 1.57);
    item(5, "j5", "Q235", 0, 7.5, 150, 1, "块", 1.18);
    item(6, "r1", "%%c20", 2700, 0, 2700, 16, "根", 6.66);
    g_bom_refs.step_bolts = 1; g_bom_flags.step_bolts = 1;
    g_bom_refs.inserted_angle = 2; g_bom_flags.inserted_angle = 1;
    g_bom_refs.anchor_angle = 3; g_bom_flags.anchor_angle = 1;
    g_bom_refs.stiffener_a = 4; g_bom_flags.stiffener_a = 1;
    g_bom_refs.stiffener_b = 5; g_bom_flags.stiffener_b = 1;
    g_bom_refs.main_bars = 6; g_bom_flags.main_bars = 1;
    g_bom_table.declared_rows = 6;
    bom_write_clb();
    bom_read_clb();
    ASSERT_EQ(g_bom_rows.count, 6);
    // Totals 1.6, 49.7, 4.2, 1.6, 1.2, 106.6: angle 49.7 + 4.2 + 1.6 + 1.2,
    // not the first four rows (1.6 + 49.7 + 4.2 + 1.6).
    EXPECT_NEAR(g_material_totals.angle_weight, 56.7, 1e-9);
    EXPECT_NEAR(g_material_totals.steel_total, 164.9, 1e-9);
}

TEST_F(Clb, RowCountWrittenIsTheRowsPrinted) {
    // The placer announced 5, only 4 rows are allowed: the file says 4 and
    // reads back as written.
    rock_anchor_bill();
    g_bom_table.declared_rows = 5;
    bom_write_clb();
    EXPECT_EQ(clb(), kRockAnchorFile);
    bom_read_clb();
    EXPECT_DOUBLE_EQ(g_material_totals.body_volume, 1.23);
}

TEST_F(Clb, RefusedCountsAndValues) {
    rock_anchor_bill();
    g_bom_table.declared_rows = 30;
    EXPECT_EXIT(bom_write_clb(), ::testing::ExitedWithCode(1),
                box("材料表行数30超出0至29的范围，不能写入材料表文件!"));
    g_bom_table.declared_rows = 4;
    g_concrete_volumes.cap = std::nan("");
    EXPECT_EXIT(bom_write_clb(), ::testing::ExitedWithCode(1),
                box("混凝土方量有误，不能写入材料表文件!"));
    g_concrete_volumes.cap = 0;
    g_bom_table.unit_weight[2] = HUGE_VAL;
    EXPECT_EXIT(bom_write_clb(), ::testing::ExitedWithCode(1),
                box("材料表第2项的数值有误，不能写入材料表文件!"));
}

TEST_F(Clb, BadFilesReadBackReported) {
    rock_anchor_bill();
    const std::string bad = box("材料表文件C:\\TFD\\D_Clb.txt数据有误或不完整!");
    struct Case { const char* what; std::string text; std::string message; };
    const std::string row = "    1    b1   M24      0      0   1500      8     根   5.33   42.6\n";
    const Case cases[] = {
        {"count above 29", "30\n", box("材料表文件C:\\TFD\\D_Clb.txt的行数30超出0至29的范围!")},
        {"negative count", "-1\n", box("材料表文件C:\\TFD\\D_Clb.txt的行数-1超出0至29的范围!")},
        {"empty file", "", bad},
        {"count not a number", "x\n", bad},
        {"rows missing", "2\n" + row + "   1.234    0.000    0.236    0.469\n", bad},
        {"volume line missing", "1\n" + row, bad},
        {"weight not a number", "1\n    1    b1   M24      0      0   1500      8     根   5.33   4x\n"
                                "   1.234    0.000    0.236    0.469\n", bad},
        {"word too long", "1\n    1    b1   M24456789012345678901      0      0   1500      8     根   5.33   42.6\n"
                          "   1.234    0.000    0.236    0.469\n", bad},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put_clb(c.text);
        EXPECT_EXIT(bom_read_clb(), ::testing::ExitedWithCode(1), c.message);
    }
    std::remove(h_host(root_, "C:\\TFD\\D_Clb.Txt").c_str());
    EXPECT_EXIT(bom_read_clb(), ::testing::ExitedWithCode(1), box("不能打开材料表文件!"));
}

TEST_F(Clb, UnwritableListFileReported) {
    rock_anchor_bill();
    // A folder where the file should be.
    h_write(h_host(root_, "C:\\TFD\\D_Clb.Txt\\x"), "");
    EXPECT_EXIT(bom_write_clb(), ::testing::ExitedWithCode(1),
                box("不能建立材料表文件C:\\TFD\\D_Clb.Txt!"));
}

}  // namespace
