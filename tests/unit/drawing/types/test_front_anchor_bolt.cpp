// Anchor-bolt sheet: the sample anchor-bolt data file is exactly what the
// bolt selection writes for the slab job's M36 bolts, the reader takes its
// values into the bolt record, and the material table's grade text, set
// weight and grid.
//
// Expected values: the M36 row of the sample D_bolt_cad.txt (rod 1350,
// projecting 200, thread 180, 10.79 kg; nuts 60.79 / 55 / 31, 0.78 kg;
// washer 100 x 18, hole 39, 1.24 kg) written with the data file's formats;
// set weights summed by hand from the row's weights.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "drawing/bom/bolts.h"
#include "drawing/bom/bom.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/model/foundation.h"
#include "drawing/types/front_anchor_bolt.h"
#include "drawing/types/run.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/harness.h"

namespace {

size_t count(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) n++;
    return n;
}

class AnchorBoltSheet : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = h_make_root(true);
        ASSERT_FALSE(root_.empty());
        setenv("TFD_ROOT", root_.c_str(), 1);
        front_reset_run();
        g_drawing_paths.install_dir = "C:\\TFD\\";
    }
    void TearDown() override {
        front_reset_run();
        h_cleanup(root_);
    }
    std::string root_;
};

TEST_F(AnchorBoltSheet, SampleFileIsWhatTheBoltSelectionWritesForTheSlabJob) {
    // The slab job's BOLT section: grade 35, table length kept, M36.
    g_drawing_paths.job_path = "C:\\TFD\\jobs\\draw_slab.cad";
    g_foundation.drawing_kind = DRAWING_KIND_SLAB_COLUMN;
    g_anchor_bolt.bolt_grade = 35;
    g_anchor_bolt.keep_table_length = 1;
    g_anchor_bolt.bolt_dia = 36;
    g_control_settings.write_bolt_data = 1;
    const std::string host = h_host(root_, "C:\\TFD\\jobs\\B_draw_slab.cad");
    std::remove(host.c_str());
    bom_select_anchor_bolt();
    const std::string written = h_read(host);
    EXPECT_EQ(written, "8 35\n36 1350 200 180 10.8\n60.8 55 31 0.8\n100 18 39 1.2\n0 0 0 0 0.0\n");
    EXPECT_EQ(written, h_read(h_source_dir() + "/sample/c/TFD/jobs/B_draw_slab.cad"));
}

TEST_F(AnchorBoltSheet, ReaderTakesTheEighteenValuesInFileOrder) {
    g_drawing_paths.job_path = "C:\\TFD\\jobs\\B_x.cad";
    h_write(h_host(root_, g_drawing_paths.job_path),
            "8 45\r\n42 1500 230 210 16.3\r\n71.3 65 34 1.2\r\n120 20 45 2.0\r\n20 500 60 100 3.7\r\n");
    front_read_anchor_bolt();
    const AnchorBoltData& b = g_anchor_bolt;
    EXPECT_EQ(b.bolt_grade, 45);
    const double got[] = {b.bolt_dia, b.rod_length, b.projecting_length, b.thread_length,
                          b.rod_weight, b.nut_across_corners, b.nut_across_flats, b.nut_height,
                          b.nut_weight, b.washer_width, b.washer_thickness, b.washer_hole_dia,
                          b.washer_weight, b.anchor_bar_dia, b.anchor_bar_length,
                          b.anchor_bar_inner_extra, b.anchor_bar_outer_leg, b.anchor_bar_weight};
    const double want[] = {42, 1500, 230, 210, 16.3, 71.3, 65, 34, 1.2,
                           120, 20, 45, 2.0, 20, 500, 60, 100, 3.7};
    for (int i = 0; i < 18; ++i) EXPECT_DOUBLE_EQ(got[i], want[i]) << "value " << i + 1;
    EXPECT_EQ(g_foundation.drawing_kind, DRAWING_KIND_ANCHOR_BOLT);
    EXPECT_EQ(g_program_traits.bolted_column, 1);
}

TEST_F(AnchorBoltSheet, GradeTextOfTheHeader) {
    struct Case {
        int grade;
        const char* text;
    } cases[] = {{35, "(35)"}, {45, "(45)"}, {40, "(235)"}, {235, "(235)"}, {0, "(235)"}};
    for (const Case& c : cases) {
        g_anchor_bolt.bolt_grade = c.grade;
        std::string dxf = capture([] { bom_bolt_table_header(0, 0); });
        EXPECT_NE(dxf.find(std::string("  1\n") + c.text + "\n"), std::string::npos) << c.grade;
        // Three wide lines and four column lines.
        EXPECT_EQ(count(dxf, "  0\nLINE\n"), 4u);
    }
}

TEST_F(AnchorBoltSheet, SetWeightWithAnchorBarsOnlyForFourRows) {
    struct Case {
        double dia;
        int large_detail;
        double want;   // rod + nuts + washer (+ anchor bars)
    } cases[] = {
        {36, 0, 10.8 + 0.8 + 1.2},        // three rows: anchor bars left out
        {42, 0, 10.8 + 0.8 + 1.2 + 3.7},  // above 36
        {30, 1, 10.8 + 0.8 + 1.2 + 3.7},  // every bolt drawn large
    };
    for (const Case& c : cases) {
        g_anchor_bolt.bolt_dia = c.dia;
        g_control_settings.large_bolt_detail = c.large_detail;
        g_anchor_bolt.rod_weight = 10.8;
        g_anchor_bolt.nut_weight = 0.8;
        g_anchor_bolt.washer_weight = 1.2;
        g_anchor_bolt.anchor_bar_weight = 3.7;
        std::string dxf = capture([] { bom_bolt_table_rows(0, 0); });
        EXPECT_DOUBLE_EQ(g_material_totals.bolt_weight, c.want) << c.dia;
        // The grid always has four data rows: four column lines, the total
        // row's divider and four row lines.
        EXPECT_EQ(count(dxf, "  0\nLINE\n"), 9u) << c.dia;
    }
}

TEST_F(AnchorBoltSheet, WeldMarkHooksDrawNothing) {
    std::string dxf = capture([] {
        front_weld_quarter_ul_none(10, 10, 1);
        front_weld_quarter_ur_none(10, 10, 1);
        front_weld_quarter_lr_none(10, 10, 1);
        front_weld_quarter_ll_none(10, 10, 1);
    });
    EXPECT_TRUE(dxf.empty());
}

}  // namespace
