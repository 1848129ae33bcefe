// Drawing data file writer: exact bytes of small hand-made jobs, the type
// code of each job code, the view scales and the refused files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "design/common/anchor_bolts.h"
#include "design/common/design.h"
#include "design/common/inclined.h"
#include "design/common/tables.h"
#include "design/slab/cad.h"
#include "design/slab/check_strength.h"
#include "design/slab/checks.h"
#include "design/slab/geometry.h"
#include "design/slab/run_state.h"
#include "tests/support/harness.h"

namespace {

class CadWrite : public testing::Test {
protected:
    std::string root;
    void SetUp() override {
        root = h_make_root(false);
        slab_reset();
        std::string job = root + "/J7.dat";
        ASSERT_LT(job.size(), sizeof g_ctx.job_name);
        std::strcpy(g_ctx.job_name, job.c_str());
        materials();
    }
    void TearDown() override { h_cleanup(root); }
    std::string written() { return h_read(root + "/J7.cad"); }

    // Materials and bar results shared by the cases.
    void materials() {
        JobMaterials& m = g_job.materials;
        m.column_steel_kind = 335;
        m.step_steel_kind = 335;
        m.plate_steel_kind = 400;
        m.concrete_grade = 25;
        m.column_bar_dia = 22;  // as left by the bar choice
        m.step_bar_dia = 14;
        m.foundation_count = 2;
        m.cover = 50;
        g_strength.upper_layer.dia = 12;  // plate top bars
        g_strength.lower_layer.dia = 16;  // plate bottom bars
        g_strength.column.bars_per_side = 6;
        g_strength.step_layer.count = 9;
        g_strength.upper_layer.count = 15;
        g_strength.lower_layer.count = 17;
        g_tables.bottom_cover.cover = 40;
    }
    // Column 600 x 2800 mm, exposure 200 mm, outstands 650 and 300 mm,
    // heights 400 and 350 mm: H = 3.55 m.
    void sizes() {
        JobSizes& s = g_job.sizes;
        s.column_width = 0.6;
        s.column_height = 2.8;
        s.exposure = 0.2;
        s.step_count = 2;
        s.step_width[1] = 0.65;
        s.step_width[2] = 0.3;
        s.step_height[1] = 0.4;
        s.step_height[2] = 0.35;
        g_geom.total_height = 2.8 + 0.4 + 0.35;
    }
    void draw_rows() {
        JobDrawTable& d = g_job.draw;
        d.draw_param = 1;
        d.row_count = 2;
        d.tower_height[1] = 24;
        d.tower_height[2] = 27.5;
        d.opening_a[1] = 8600;
        d.opening_a[2] = 9100;
        d.opening_b[1] = 8600;
        d.opening_b[2] = 9150.5;  // an exact tie: written 9151
    }
};

TEST_F(CadWrite, SunkInclinedTensionFoundation) {
    // A job coded 31 is code 3 with the sunk flag after reading.
    g_job.header = JobHeader{3, 1, 1};
    g_ctx.sunk = 1;
    sizes();
    JobAngle& a = g_job.angle;
    a.front_slope = 0.1;
    a.side_slope = 0.05;
    a.angle_grade = 2351;
    a.anchor_grade = 235;
    a.leg_width = 140;
    a.thickness = 12;
    a.gauge = 55;
    a.area = 3251.2;
    a.extension = 500;
    a.link_bolt_dia = 20;
    a.link_bolts_per_row = 3;
    a.link_bolt_rows = 2;
    a.leg_extra[1] = 150;
    a.leg_extra[2] = 80;
    a.leg_extra[3] = 1;
    g_angle_steel.anchor_dia = 20;
    g_angle_steel.anchor_count = 12;
    g_angle_steel.anchor_rows = 1;
    draw_rows();
    cad_write();
    EXPECT_EQ(g_ctx.out_file, nullptr);
    // Scales: H = 3550 mm > 2000 gives 25 at first, and the inclined column
    // of 2800 mm needs (2800 + 5)/s <= 77 on the sheet: 40 (base 2500 mm:
    // 2500/40 <= 106); column 600 mm <= 700 gives 10.
    // Area 3251.2 is written rounded to 3251.  Tower heights "%6.2lf".
    EXPECT_EQ(written(),
              "TYPE\n"
              " 3 1\n"
              "DESI\n"
              " 335 335 400 25\n"
              " 22 14 12 16\n"
              " 6 9 15 17\n"
              " 2 50 40\n"
              " 40 10\n"
              "SIZE\n"
              " 600 2800 200 2\n"
              " 650  300 \n"
              " 400  350 \n"
              "XCJG\n"
              " 0.1000 0.0500\n"
              " 2351 140 12 55 3251 500\n"
              " 235 20 12 1\n"
              " 20 3 2\n"
              " 150 80 1\n"
              "DRAW\n"
              " 1 2\n"
              "  24.00  27.50\n"
              " 8600 9100\n"
              " 8600 9151\n"
              "END\n");
}

TEST_F(CadWrite, AnchorBoltedInclinedFoundation) {
    // A job coded 32: code 3 with the bolted and variant flags; the BOLT
    // section carries the given diameter and a third line of slopes.
    g_job.header = JobHeader{3, 1, 2};
    g_ctx.bolted = 1;
    g_ctx.variant = 1;
    sizes();
    g_job.angle.front_slope = 0.1;
    g_job.angle.side_slope = 0.1;
    g_job.bolt = JobBolt{35, 4, 36};
    g_bolt_choice = BoltChoice{150.0, 36, 817, 200};
    draw_rows();
    cad_write();
    // Elevation scale: the bolted inclined column of 2800 mm needs
    // 2800/s <= 97 and its 2500 mm base 2500/s <= 106: 30.
    EXPECT_EQ(written(),
              "TYPE\n"
              " 32 2\n"
              "DESI\n"
              " 335 335 400 25\n"
              " 22 14 12 16\n"
              " 6 9 15 17\n"
              " 2 50 40\n"
              " 30 10\n"
              "SIZE\n"
              " 600 2800 200 2\n"
              " 650  300 \n"
              " 400  350 \n"
              "BOLT\n"
              " 35 1\n"
              " 4 36 200\n"
              " 0.1000 0.1000\n"
              "DRAW\n"
              " 1 2\n"
              "  24.00  27.50\n"
              " 8600 9100\n"
              " 8600 9151\n"
              "END\n");
}

TEST_F(CadWrite, GravityStepFoundationWithoutTowerHeights) {
    // A job coded 10 is code 1 with the gravity flag: type 1, bottom cover
    // 70 whatever T_Bhc70.txt holds, a BOLT section without slopes with the
    // chosen diameter, and a DRAW section of its first line only.
    g_job.header = JobHeader{1, 1, 2};
    g_ctx.gravity = 1;
    JobSizes& s = g_job.sizes;
    s.column_width = 0.7;
    s.column_height = 1.2;
    s.exposure = 0.2;
    s.step_count = 2;
    s.step_width[1] = 0.3;
    s.step_width[2] = 0.35;
    s.step_height[1] = 0.45;
    s.step_height[2] = 0.35;
    // H = 1.2 + 0.45 + 0.35: 2000 mm (in binary a hair above) gives 20;
    // the 700 mm column gives 10.
    g_geom.total_height = 1.2 + 0.45 + 0.35;
    g_job.bolt = JobBolt{35, 4, 0};
    g_bolt_choice = BoltChoice{230.0, 24, 353, 160};
    g_job.draw.draw_param = 0;
    g_job.draw.row_count = 0;
    cad_write();
    EXPECT_EQ(written(),
              "TYPE\n"
              " 1 2\n"
              "DESI\n"
              " 335 335 400 25\n"
              " 22 14 12 16\n"
              " 6 9 15 17\n"
              " 2 50 70\n"
              " 20 10\n"
              "SIZE\n"
              " 700 1200 200 2\n"
              " 300  350 \n"
              " 450  350 \n"
              "BOLT\n"
              " 35 1\n"
              " 4 24 160\n"
              "DRAW\n"
              " 0 0\n"
              "END\n");
}

TEST_F(CadWrite, TypeCodeOfEachJobCode) {
    struct Case {
        long mapped;
        int gravity, variant, sunk, bolted;
        long expected;
        const char* job;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 0, 1, "1"},   {1, 1, 0, 0, 0, 1, "10"}, {2, 0, 0, 0, 0, 2, "2"},
        {21, 0, 0, 0, 0, 2, "21"}, {3, 0, 0, 0, 0, 3, "3"},  {3, 0, 1, 0, 0, 30, "30"},
        {3, 0, 0, 1, 0, 3, "31"},  {3, 0, 1, 0, 1, 32, "32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job);
        g_job.header.type_code = c.mapped;
        g_ctx.gravity = c.gravity;
        g_ctx.variant = c.variant;
        g_ctx.sunk = c.sunk;
        g_ctx.bolted = c.bolted;
        EXPECT_EQ(cad_type_code(), c.expected);
    }
}

TEST_F(CadWrite, ViewScalesOnBothSidesOfTheirThresholds) {
    struct Case {
        double total_height, column_width;  // m
        double elevation, section;
    };
    const Case cases[] = {
        {2.000, 0.700, 20, 10},
        {2.001, 0.701, 25, 15},
        {0.1 + 0.2 + 1.7, 0.1 * 7, 20, 10},  // equal in exact arithmetic
        {2.0004, 0.7004, 20, 10},            // rounded to whole millimetres
        {1.5, 0.5, 20, 10},
        {4.2, 1.2, 25, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total_height);
        g_geom.total_height = c.total_height;
        g_job.sizes.column_width = c.column_width;
        EXPECT_EQ(cad_view_scale('P'), c.elevation);
        EXPECT_EQ(cad_view_scale('A'), c.section);
        EXPECT_EQ(cad_view_scale('X'), c.section);
    }
}

// The elevation scale steps on to 30, 40 and 50 while the drawing sheet's
// room would be left, each limit hit exactly and by one millimetre more
// (room in paper mm per foundation mm / s: straight columns (hc + 200)/s <=
// 103 on the load-kind-0 sheet and <= 95 on the tension and compression
// sheets, base bw/s <= 126 (stepped on its own sheet 114); inclined
// columns with the inserted angle (hc + 5)/s <= 77, held by bolts hc/s <=
// 97, their bases bw/s <= 106).
TEST_F(CadWrite, ElevationScaleStepsOnUntilTheSheetHoldsTheViews) {
    struct Case {
        long type_code, load_kind;
        int bolted;
        double total, hc, bw;   // mm
        double scale;
    };
    const Case cases[] = {
        {2, 1, 0, 3000, 2175, 3000, 25},  // 2375 = 95 x 25
        {2, 1, 0, 3000, 2176, 3000, 30},
        {2, 1, 0, 3000, 2650, 3000, 30},  // 2850 = 95 x 30
        {2, 1, 0, 3000, 2651, 3000, 40},
        {2, 2, 0, 3000, 2176, 3000, 30},  // the compression sheet as the tension's
        {2, 0, 0, 3000, 2375, 3000, 25},  // 2575 = 103 x 25
        {2, 0, 0, 3000, 2376, 3000, 30},
        {2, 1, 0, 3000, 1500, 3150, 25},  // 126 x 25
        {2, 1, 0, 3000, 1500, 3151, 30},
        {1, 0, 0, 3000, 1500, 2850, 25},  // stepped: 114 x 25
        {1, 0, 0, 3000, 1500, 2851, 30},
        {1, 1, 0, 3000, 1500, 2851, 25},  // its tension sheet: 126
        {3, 1, 0, 3000, 1920, 2000, 25},  // 1925 = 77 x 25
        {3, 1, 0, 3000, 1921, 2000, 30},
        {3, 1, 0, 3000, 2305, 2000, 30},  // 2310 = 77 x 30
        {3, 1, 0, 3000, 2306, 2000, 40},
        {3, 1, 0, 3000, 3075, 2000, 40},  // 3080 = 77 x 40
        {3, 1, 0, 3000, 3076, 2000, 50},
        {3, 1, 0, 9000, 8000, 9000, 50},  // nothing coarser: 50
        {3, 1, 0, 3000, 1500, 2650, 25},  // 106 x 25
        {3, 1, 0, 3000, 1500, 2651, 30},
        {3, 1, 1, 3000, 2425, 2650, 25},  // held by bolts: 97 x 25
        {3, 1, 1, 3000, 2426, 2650, 30},
        {3, 1, 0, 2000, 1535, 2000, 20},  // 1540 = 77 x 20
        {3, 1, 0, 2000, 1536, 2000, 25},  // from 20 on to 25 first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type_code << " " << c.load_kind << " " << c.bolted
                                        << " " << c.hc << " " << c.bw);
        g_job.header.type_code = c.type_code;
        g_job.header.load_kind = c.load_kind;
        g_ctx.bolted = c.bolted;
        g_geom.total_height = c.total / 1000;
        g_job.sizes.column_height = c.hc / 1000;
        g_geom.base_width = c.bw / 1000;
        EXPECT_EQ(cad_view_scale('P'), c.scale);
    }
}

TEST_F(CadWrite, ExistingFileIsReplaced) {
    h_write(root + "/J7.cad", std::string(5000, 'x'));
    g_job.header = JobHeader{2, 1, 1};
    cad_write();
    std::string s = written();
    EXPECT_EQ(s.substr(0, 10), "TYPE\n 2 1\n");
    EXPECT_EQ(s.find('x'), std::string::npos);
}

TEST_F(CadWrite, FileThatCannotBeCreatedEndsTheRun) {
    std::string job = root + "/missing/J7.dat";
    std::strcpy(g_ctx.job_name, job.c_str());
    EXPECT_EXIT(cad_write(), testing::ExitedWithCode(1), h_utf8("不能创建绘图数据文件"));
}

TEST_F(CadWrite, FailedWritesEndTheRun) {
    // /dev/full accepts the open and fails every write; the job's .cad is
    // written as .cad.tmp, a link to it.
    if (!h_exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    std::string link = root + "/full.cad.tmp";
    ASSERT_EQ(h_shell("ln -s /dev/full '" + link + "'").exit_code, 0);
    std::string job = root + "/full.dat";
    std::strcpy(g_ctx.job_name, job.c_str());
    g_job.header = JobHeader{2, 1, 1};
    EXPECT_EXIT(cad_write(), testing::ExitedWithCode(1), h_utf8("写绘图数据文件"));
}

}  // namespace
