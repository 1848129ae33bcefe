// Anchor bolts of the bill of materials: the sample bolt table read as
// meant, the bolt length and weights worked out from the foundation, the
// exact bytes of the anchor-bolt data file B_<job>, the items of the bolt
// set, and the refusal of a bad table or an unwritable data file.
//
// Expected values are worked out by hand: embedded depth a = exposure +
// column height - bottom cover; bolt length a + projecting + 6.25 d
// (large bolts: a + projecting - 2.25 x anchor-bar diameter); rod weight
// d x d x length x 0.25 x pi x 7.85e-6 with pi = 3.14159265358927; cage
// stirrup mass 8 x 8 x 0.25 x pi x 7.85e-6 = 0.000394584 kg/mm; bar weights
// rounded half up to 0.01 kg before they are multiplied by the count.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawing/bom/bolts.h"
#include "drawing/bom/bom.h"
#include "drawing/frame/frame.h"
#include "drawing/model/foundation.h"
#include "drawing/types/run.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/harness.h"

namespace {

const char* const kJob = "C:\\TFD\\jobs\\J1.cad";
const char* const kBoltFile = "C:\\TFD\\jobs\\B_J1.cad";

class Bolts : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = h_make_root(true);
        ASSERT_FALSE(root_.empty());
        setenv("TFD_ROOT", root_.c_str(), 1);
        front_reset_run();
        g_drawing_paths.install_dir = "C:\\TFD\\";
        g_drawing_paths.job_path = kJob;
        // A column 2500 high standing 200 out of the ground, bottom cover
        // 50: embedded depth a = 2650.
        g_foundation.exposure = 200;
        g_foundation.column_height = 2500;
        g_foundation.bottom_cover = 50;
        g_foundation.foundation_count = 1;
        g_foundation.drawing_kind = DRAWING_KIND_SLAB_COLUMN;
    }
    void TearDown() override {
        g_drawing_paths = DrawingPaths();
        h_cleanup(root_);
    }
    std::string bolt_file() { return h_read(h_host(root_, kBoltFile)); }
    void table(const std::string& text) {
        h_write(h_host(root_, "C:\\TFD\\program\\D_bolt_cad.txt"), text);
    }
    std::string root_;
};

TEST_F(Bolts, SampleRowOfM30KeptAsTabled) {
    // Row M30 of the sample table: cage stirrups 8 mm, 6 per cage at 200,
    // b8 extra 100 (two 6.25 d hooks), length 1150, projecting 170, thread
    // 150, rod 6.38 kg; GB/T 6170 nut e 50.85, s 46, m 25.6, two nuts 0.45
    // kg; plate washer 90 x 16 with a 33 hole, 0.91 kg; anchor bars 16 x
    // 400 (50, 80), 1.89 kg.
    g_anchor_bolt.bolt_dia = 30;
    g_anchor_bolt.bolt_grade = 35;
    g_anchor_bolt.keep_table_length = 1;
    g_control_settings.write_bolt_data = 1;
    bom_select_anchor_bolt();
    const AnchorBoltData& b = g_anchor_bolt;
    EXPECT_EQ(b.stirrup_dia, 8);
    EXPECT_EQ(b.stirrup_count, 6);
    EXPECT_EQ(b.stirrup_spacing, 200);
    EXPECT_EQ(b.stirrup_b8_extra, 100);
    EXPECT_EQ(b.rod_length, 1150);
    EXPECT_EQ(b.projecting_length, 170);
    EXPECT_EQ(b.thread_length, 150);
    EXPECT_EQ(b.rod_weight, 6.38);
    EXPECT_EQ(b.nut_across_corners, 50.85);
    EXPECT_EQ(b.nut_across_flats, 46);
    EXPECT_EQ(b.nut_height, 25.6);
    EXPECT_EQ(b.nut_weight, 0.45);
    EXPECT_EQ(b.washer_width, 90);
    EXPECT_EQ(b.washer_thickness, 16);
    EXPECT_EQ(b.washer_hole_dia, 33);
    EXPECT_EQ(b.washer_weight, 0.91);
    EXPECT_EQ(b.anchor_bar_dia, 16);
    EXPECT_EQ(b.anchor_bar_length, 400);
    EXPECT_EQ(b.anchor_bar_inner_extra, 50);
    EXPECT_EQ(b.anchor_bar_outer_leg, 80);
    EXPECT_EQ(b.anchor_bar_weight, 0.0);   // below 42 mm: no anchor-bar weight
    EXPECT_DOUBLE_EQ(b.set_weight, 0.45 + 6.38 + 0.91);
    // Line 2 carries the table's length 1150 and rod weight 6.38 -> "6.4";
    // 50.85 is held a little above the tie -> "50.9"; 25.6 -> "26";
    // 0.45 (held above) -> "0.5"; 0.91 -> "0.9"; no large bolt: zeros.
    EXPECT_EQ(bolt_file(),
              "8 35\n"
              "30 1150 170 150 6.4\n"
              "50.9 46 26 0.5\n"
              "90 16 33 0.9\n"
              "0 0 0 0 0.0\n");
}

TEST_F(Bolts, SampleTableWeightsFollowFromItsSizes) {
    // Every row of the sample table, table length kept: the rod weight is
    // d x d x pi/4 x length x 7.85e-6, the anchor bars 3 x length x their
    // bar mass, the washer plate (side^2 - pi/4 hole^2) x thickness x
    // 7.85e-6, each to 0.01 kg; the nut's least width across corners lies
    // between 1.09 and 1.155 times the width across flats (GB/T 6170).
    // The diameters are those the design programs can choose: every row of
    // the sample T_Bolt.txt has its row here.
    std::vector<double> dias;
    FILE* f = std::fopen(h_host(root_, "C:\\TFD\\program\\T_Bolt.txt").c_str(), "r");
    ASSERT_NE(f, nullptr);
    long n = 0;
    ASSERT_EQ(std::fscanf(f, "%ld", &n), 1);
    for (long i = 0; i < n; ++i) {
        double d, area, spacing;
        ASSERT_EQ(std::fscanf(f, "%lf %lf %lf", &d, &area, &spacing), 3);
        dias.push_back(d);
    }
    std::fclose(f);
    EXPECT_EQ(dias.size(), 15u);   // M20 ... M64 with M22, M33 and M45
    const double pi = 3.14159265358927;
    g_control_settings.large_bolt_detail = 1;   // keep the anchor-bar weights
    for (double d : dias) {
        front_reset_foundation();
        g_anchor_bolt.bolt_dia = d;
        g_anchor_bolt.keep_table_length = 1;
        bom_select_anchor_bolt();
        const AnchorBoltData& b = g_anchor_bolt;
        SCOPED_TRACE(d);
        ASSERT_GT(b.rod_length, 0);
        EXPECT_NEAR(b.rod_weight, d * d * pi / 4 * b.rod_length * 7.85e-6, 0.005);
        EXPECT_NEAR(b.anchor_bar_weight,
                    3 * b.anchor_bar_length * bom_bar_mass(b.anchor_bar_dia), 0.005);
        EXPECT_NEAR(b.washer_weight,
                    (b.washer_width * b.washer_width - pi / 4 * b.washer_hole_dia * b.washer_hole_dia) *
                        b.washer_thickness * 7.85e-6,
                    0.005);
        EXPECT_GT(b.washer_hole_dia, d);
        EXPECT_GE(b.nut_across_corners, 1.09 * b.nut_across_flats);
        EXPECT_LE(b.nut_across_corners, 1.155 * b.nut_across_flats);
        EXPECT_GT(b.projecting_length, 2 * b.nut_height + b.washer_thickness);
        EXPECT_GT(b.stirrup_spacing, 0);
    }
}

TEST_F(Bolts, M42LengthFromTheFoundationWithAnchorBars) {
    // a = 2650; length 2650 + 230 - 2.25 x 20 = 2835; stirrups
    // whole(2650 / 200 + 1) = 14; rod 42 x 42 x 2835 x 0.785398 x 7.85e-6
    // = 30.8327 kg; anchor bars kept (3.70 kg) from 42 mm up.
    g_anchor_bolt.bolt_dia = 42;
    g_anchor_bolt.bolt_grade = 45;
    g_control_settings.write_bolt_data = 1;
    bom_select_anchor_bolt();
    const AnchorBoltData& b = g_anchor_bolt;
    EXPECT_DOUBLE_EQ(b.rod_length, 2835);
    EXPECT_EQ(b.stirrup_count, 14);
    EXPECT_NEAR(b.rod_weight, 30.8326734, 1e-6);
    EXPECT_EQ(b.anchor_bar_weight, 3.7);
    EXPECT_NEAR(b.set_weight, 1.21 + 30.8326734 + 2.01 + 3.7, 1e-6);
    EXPECT_EQ(bolt_file(),
              "8 45\n"
              "42 2835 230 210 30.8\n"
              "71.3 65 34 1.2\n"
              "120 20 45 2.0\n"
              "20 500 60 100 3.7\n");
}

TEST_F(Bolts, M39IsLargeButCarriesNoAnchorBarWeight) {
    // Large (above 36): length 2650 + 215 - 2.25 x 18 = 2824.5, rod 26.4869
    // kg; the fifth line carries the bars, weight 0 (below 42).
    g_anchor_bolt.bolt_dia = 39;
    g_anchor_bolt.bolt_grade = 35;
    g_control_settings.write_bolt_data = 1;
    bom_select_anchor_bolt();
    EXPECT_DOUBLE_EQ(g_anchor_bolt.rod_length, 2824.5);
    EXPECT_NEAR(g_anchor_bolt.rod_weight, 26.4868512, 1e-6);
    EXPECT_EQ(g_anchor_bolt.anchor_bar_weight, 0.0);
    EXPECT_EQ(bolt_file(),
              "8 35\n"
              "39 2825 215 195 26.5\n"
              "66.4 60 33 1.0\n"
              "110 18 42 1.5\n"
              "18 450 50 90 0.0\n");
}

TEST_F(Bolts, M24HookedWithoutAnchorBars) {
    // length 2650 + 140 + 6.25 x 24 = 2940; rod 10.4407 kg; fifth line zero.
    g_anchor_bolt.bolt_dia = 24;
    g_anchor_bolt.bolt_grade = 235;
    g_control_settings.write_bolt_data = 1;
    bom_select_anchor_bolt();
    EXPECT_DOUBLE_EQ(g_anchor_bolt.rod_length, 2940);
    EXPECT_NEAR(g_anchor_bolt.rod_weight, 10.4406936, 1e-6);
    EXPECT_EQ(bolt_file(),
              "8 235\n"
              "24 2940 140 120 10.4\n"
              "39.5 36 22 0.2\n"
              "70 12 26 0.4\n"
              "0 0 0 0 0.0\n");
}

TEST_F(Bolts, LargeBoltDetailMakesEveryBoltLarge) {
    // M24 drawn large: length 2650 + 140 - 2.25 x 14 = 2758.5, and the
    // anchor bars (1.27 kg) are kept and written.
    g_anchor_bolt.bolt_dia = 24;
    g_control_settings.large_bolt_detail = 1;
    g_control_settings.write_bolt_data = 1;
    bom_select_anchor_bolt();
    EXPECT_DOUBLE_EQ(g_anchor_bolt.rod_length, 2758.5);
    EXPECT_EQ(g_anchor_bolt.anchor_bar_weight, 1.27);
    std::string f = bolt_file();
    EXPECT_NE(f.find("\n14 350 50 70 1.3\n"), std::string::npos) << f;
}

TEST_F(Bolts, RockDirectAnchorLengthAndInclinedColumnKeepsTheTable) {
    // Kind 403: hole 1800 + projecting 170 - bottom cover 50 + cap rise 150
    // = 2070; stirrups still from a = 2650: 14.
    g_anchor_bolt.bolt_dia = 30;
    g_foundation.drawing_kind = DRAWING_KIND_ROCK_ANCHOR;
    g_foundation.anchor_hole_depth = 1800;
    g_type_settings.cap_rise = 150;
    bom_select_anchor_bolt();
    EXPECT_DOUBLE_EQ(g_anchor_bolt.rod_length, 2070);
    EXPECT_EQ(g_anchor_bolt.stirrup_count, 14);

    // A bolted inclined column keeps the tabled 1150 whatever it asked.
    front_reset_foundation();
    g_anchor_bolt.bolt_dia = 30;
    g_foundation.inclined_bolted = 1;
    bom_select_anchor_bolt();
    EXPECT_EQ(g_anchor_bolt.keep_table_length, 1.0);
    EXPECT_EQ(g_anchor_bolt.rod_length, 1150);
}

TEST_F(Bolts, RodsListOnlyTheRodWeight) {
    g_anchor_bolt.bolt_dia = 30;
    g_anchor_bolt.keep_table_length = 1;
    g_type_settings.bolts_as_rods = 1;
    bom_select_anchor_bolt();
    EXPECT_EQ(g_anchor_bolt.set_weight, 6.38);
    // No data file unless asked for.
    EXPECT_FALSE(h_exists(h_host(root_, kBoltFile)));
}

TEST_F(Bolts, NoBoltsKeepZeros) {
    // No bolts (diameter 0): nothing is taken, the cage has no stirrups
    // (no division by the missing spacing) and the length is a + 0.
    bom_select_anchor_bolt();
    EXPECT_EQ(g_anchor_bolt.stirrup_count, 0.0);
    EXPECT_EQ(g_anchor_bolt.stirrup_dia, 0.0);
    EXPECT_DOUBLE_EQ(g_anchor_bolt.rod_length, 2650);
    EXPECT_EQ(g_anchor_bolt.rod_weight, 0.0);
    EXPECT_EQ(g_anchor_bolt.set_weight, 0.0);
}

TEST_F(Bolts, DiameterMissingFromTheTableIsRefused) {
    // A bolt the table lacks would be listed at 0 mm and 0 kg, its cage as
    // "0" stirrups and B_<job> all zeros: the drawing ends instead, before
    // the data file is written.
    table("2\n"
          "30 8 6 200 100 1150 170 150 6.38 50.85 46 25.6 0.45 90 16 33 0.91 16 400 50 80 1.89\n"
          "36 10 7 200 125 1350 200 180 10.79 60.79 55 31 0.78 100 18 39 1.24 16 400 50 80 1.89\n");
    g_control_settings.write_bolt_data = 1;
    const double missing[] = {33, 30.5, 300};
    const char* const messages[] = {"D_bolt_cad.txt文件中没有M33地脚螺栓的数据，不能绘图!",
                                    "D_bolt_cad.txt文件中没有M30.5地脚螺栓的数据，不能绘图!",
                                    "D_bolt_cad.txt文件中没有M300地脚螺栓的数据，不能绘图!"};
    for (int i = 0; i < 3; ++i) {
        g_anchor_bolt.bolt_dia = missing[i];
        EXPECT_EXIT(bom_select_anchor_bolt(), testing::ExitedWithCode(1), box(messages[i]))
            << missing[i];
    }
    EXPECT_FALSE(h_exists(h_host(root_, kBoltFile)));
}

struct TableFault {
    const char* name;
    std::string text;
    const char* message;
};

TEST_F(Bolts, BadTablesAreRefused) {
    std::string sixty_one = "61\n";
    for (int i = 0; i < 61; ++i) {
        for (int c = 0; c < 22; ++c) sixty_one += c ? " 1" : std::to_string(100 + i);
        sixty_one += "\n";
    }
    const TableFault cases[] = {
        {"61 rows", sixty_one, "D_bolt_cad.txt文件表格超过60行!"},
        {"short row", "1\n30 8 6 200 100 1150 170\n", "D_bolt_cad.txt文件数据有误!"},
        {"not a number", "1\n30 8 6 x 100 1150 170 150 6.38 50.85 46 25.6 0.45 90 16 33 0.91 16 400 50 80 1.89\n",
         "D_bolt_cad.txt文件数据有误!"},
        {"negative count", "-1\n", "D_bolt_cad.txt文件数据有误!"},
        {"zero spacing", "1\n30 8 6 0 100 1150 170 150 6.38 50.85 46 25.6 0.45 90 16 33 0.91 16 400 50 80 1.89\n",
         "D_bolt_cad.txt文件数据有误：M30地栓箍筋间距不能为0!"},
    };
    g_anchor_bolt.bolt_dia = 30;
    for (const TableFault& c : cases) {
        table(c.text);
        EXPECT_EXIT(bom_select_anchor_bolt(), testing::ExitedWithCode(1), box(c.message)) << c.name;
    }
}

TEST_F(Bolts, SixtyRowsAreRead) {
    std::string text = "60\n";
    for (int i = 0; i < 60; ++i) {
        for (int c = 0; c < 22; ++c) text += c ? " " + std::to_string(c + 1) : std::to_string(100 + i);
        text += "\n";
    }
    table(text);
    g_anchor_bolt.bolt_dia = 159;   // the last row
    g_anchor_bolt.keep_table_length = 1;
    bom_select_anchor_bolt();
    EXPECT_EQ(g_anchor_bolt.rod_length, 6);
    EXPECT_EQ(g_anchor_bolt.anchor_bar_outer_leg, 21);
}

TEST_F(Bolts, MissingTable) {
    std::remove(h_host(root_, "C:\\TFD\\program\\D_bolt_cad.txt").c_str());
    EXPECT_EXIT(bom_select_anchor_bolt(), testing::ExitedWithCode(1),
                box("不能打开D_bolt_cad.txt文件!"));
}

TEST_F(Bolts, DataFileThatCannotBeCreated) {
    g_anchor_bolt.bolt_dia = 30;
    g_control_settings.write_bolt_data = 1;
    g_drawing_paths.job_path = "C:\\TFD\\nofolder\\J1.cad";
    EXPECT_EXIT(bom_select_anchor_bolt(), testing::ExitedWithCode(1),
                box("不能建立地脚螺栓数据文件C:\\TFD\\nofolder\\B_J1.cad!"));
    g_drawing_paths.job_path = "C:\\TFD\\jobs\\";
    EXPECT_EXIT(bom_select_anchor_bolt(), testing::ExitedWithCode(1),
                box("绘图数据文件名C:\\TFD\\jobs\\不完整，不能生成地脚螺栓数据文件名!"));
}

TEST_F(Bolts, DataFileWriteErrorIsReported) {
    if (!h_exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    // B_J1.cad is written as B_J1.cad.tmp, here a link to the full device:
    // it opens, and its writes fail.
    g_anchor_bolt.bolt_dia = 30;
    g_control_settings.write_bolt_data = 1;
    std::string target = h_host(root_, kBoltFile);
    h_write(target, "");
    std::remove(target.c_str());
    ASSERT_EQ(symlink("/dev/full", (target + ".tmp").c_str()), 0);
    EXPECT_EXIT(bom_select_anchor_bolt(), testing::ExitedWithCode(1),
                box("写地脚螺栓数据文件C:\\TFD\\jobs\\B_J1.cad失败!"));
}

TEST(BoltFileName, PrefixAfterTheLastBackslash) {
    std::string out;
    ASSERT_TRUE(bom_bolt_file_name("C:\\TFD\\jobs\\J1.cad", &out));
    EXPECT_EQ(out, "C:\\TFD\\jobs\\B_J1.cad");
    ASSERT_TRUE(bom_bolt_file_name("J1.cad", &out));
    EXPECT_EQ(out, "B_J1.cad");
    // A GBK character whose trail byte is 0x5C is no separator.
    ASSERT_TRUE(bom_bolt_file_name("C:\\jobs\\\x95\x5c" "1.cad", &out));
    EXPECT_EQ(out, "C:\\jobs\\B_\x95\x5c" "1.cad");
    out = "kept";
    EXPECT_FALSE(bom_bolt_file_name("C:\\jobs\\", &out));
    EXPECT_FALSE(bom_bolt_file_name("", &out));
    EXPECT_EQ(out, "kept");
}

// ---- Items of the bolt set ----------------------------------------------------------

class BoltItems : public Bolts {
protected:
    void SetUp() override {
        Bolts::SetUp();
        // Four M30 bolts on a 200 square, table length kept, two
        // foundations.
        g_anchor_bolt.bolt_dia = 30;
        g_anchor_bolt.bolt_count = 4;
        g_anchor_bolt.bolt_spacing = 200;
        g_anchor_bolt.keep_table_length = 1;
        g_foundation.foundation_count = 2;
        g_type_settings.has_anchor_bolts = 1;
        bom_select_anchor_bolt();
        g_bar_masses.bolt_stirrup = bom_bar_mass(g_anchor_bolt.stirrup_dia);
    }
};

struct ItemRow {
    const char* code;
    const char* spec;
    double dim_a, dim_b, length, count;
    const char* unit;
    double unit_weight;
};

void expect_row(int n, const ItemRow& r) {
    const BomTable& t = g_bom_table;
    SCOPED_TRACE(r.code);
    EXPECT_EQ(t.item_no[n], n);
    EXPECT_STREQ(t.code[n], r.code);
    EXPECT_STREQ(t.spec[n], r.spec);
    EXPECT_NEAR(t.dim_a[n], r.dim_a, 1e-6);
    EXPECT_NEAR(t.dim_b[n], r.dim_b, 1e-6);
    EXPECT_NEAR(t.length[n], r.length, 1e-6);
    EXPECT_EQ(t.count[n], r.count);
    EXPECT_STREQ(t.unit[n], r.unit);
    EXPECT_NEAR(t.unit_weight[n], r.unit_weight, 1e-9);
    EXPECT_NEAR(t.total_weight[n], r.unit_weight * r.count, 1e-9);
}

TEST_F(BoltItems, EveryItemOfTheSet) {
    bom_item_anchor_bolts(1);
    bom_item_bolt_stirrup_b7(2);
    bom_item_bolt_ring_br(3);
    bom_item_bolt_stirrup_b8(4);
    bom_item_nuts(5);
    bom_item_washers(6);
    bom_item_step_bolts(7);
    // b1: 8 sets of 0.45 + 6.38 + 0.91 kg.
    expect_row(1, {"b1", "M30", 0, 0, 1150, 8, "套", 7.74});
    // b7: side 30 + 200 = 230, length 4 x 230 + 25.1 x 8 = 1120.8,
    // 1120.8 x 0.000394584 = 0.4422 -> 0.44; 6 stirrups x 2.
    expect_row(2, {"b7", "%%c8", 230, 230, 1120.8, 12, "根", 0.44});
    // br: ring 30 + 400 = 430, 12.5 x 8 + 430 pi = 1450.8848, 0.5725 -> 0.57.
    expect_row(3, {"br", "%%c8", 430, 430, 1450.8848410, 12, "根", 0.57});
    // b8: q = sqrt(2 x 200^2 - 38^2) = sqrt(78556) = 280.2784;
    // 16 + 280.2784 + 30 + 100 = 426.2784, 0.1682 -> 0.17.
    expect_row(4, {"b8", "%%c8", 310.2784330, 0, 426.2784330, 12, "根", 0.17});
    // m1: two nuts a bolt, half of 0.45 each.
    expect_row(5, {"m1", "M30", 0, 0, 50.85, 16, "个", 0.225});
    expect_row(6, {"d1", "-16", 0, 0, 90, 8, "个", 0.91});
    expect_row(7, {"jd1", "M16", 0, 0, 160, 8, "个", 0.39});
    const BomItemRefs& r = g_bom_refs;
    const BomItemFlags& f = g_bom_flags;
    EXPECT_EQ(r.anchor_bolts, 1);
    EXPECT_EQ(r.bolt_stirrup_b7, 2);
    EXPECT_EQ(r.bolt_ring_br, 3);
    EXPECT_EQ(r.bolt_stirrup_b8, 4);
    EXPECT_EQ(r.nuts, 5);
    EXPECT_EQ(r.washers, 6);
    EXPECT_EQ(r.step_bolts, 7);
    EXPECT_EQ(f.anchor_bolts + f.bolt_stirrup_b7 + f.bolt_ring_br + f.bolt_stirrup_b8 + f.nuts +
                  f.washers + f.step_bolts,
              7);
}

TEST_F(BoltItems, RodsAndRockAnchorNuts) {
    // Bolts listed as rods: unit "根", the rod weight only; the flag is a
    // copy of has_anchor_bolts.
    g_type_settings.bolts_as_rods = 1;
    g_type_settings.has_anchor_bolts = 0;
    bom_select_anchor_bolt();
    bom_item_anchor_bolts(3);
    expect_row(3, {"b1", "M30", 0, 0, 1150, 8, "根", 6.38});
    EXPECT_EQ(g_bom_flags.anchor_bolts, 0);
    EXPECT_EQ(g_bom_refs.anchor_bolts, 3);
    // Rock direct anchor, 4 bolts, one foundation: 12 nuts, bolts "根".
    g_type_settings.bolts_as_rods = 0;
    g_foundation.drawing_kind = DRAWING_KIND_ROCK_ANCHOR;
    g_foundation.foundation_count = 1;
    bom_item_nuts(2);
    EXPECT_EQ(g_bom_table.count[2], 12);
    bom_item_anchor_bolts(1);
    EXPECT_STREQ(g_bom_table.unit[1], "根");
}

TEST_F(BoltItems, AnchorBarsOfAnM42) {
    g_anchor_bolt.bolt_dia = 42;
    bom_select_anchor_bolt();
    bom_item_anchor_bars(4);
    // Three bars 20 x 500 a bolt, 3.70 / 3 kg each, 3 x 4 x 2 = 24.
    expect_row(4, {"m2", "%%c20", 0, 0, 500, 24, "根", 3.7 / 3.0});
    EXPECT_EQ(g_bom_refs.anchor_bars, 4);
    EXPECT_EQ(g_bom_flags.anchor_bars, 1);
}

TEST_F(BoltItems, DiagonalStirrupThatCannotFit) {
    // 2 x 20^2 = 800 < (8 + 30)^2 = 1444: no diagonal stirrup fits.
    g_anchor_bolt.bolt_spacing = 20;
    EXPECT_EXIT(bom_item_bolt_stirrup_b8(4), testing::ExitedWithCode(1),
                box("地脚螺栓间距20太小，放不下M30螺栓的地栓箍筋!"));
}

TEST_F(BoltItems, ItemNumberBeyondTheTableIsRefused) {
    EXPECT_EXIT(bom_item_anchor_bolts(30), testing::ExitedWithCode(1),
                box("材料表编号30超出0至29的范围，请检查D_Control.txt中的材料编号起始值!"));
}

}  // namespace
