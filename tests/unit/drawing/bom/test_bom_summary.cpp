// Summary files: the names cut from the job path, the exact bytes of the
// overview data file L_<job> for slab, fully excavated and rock
// direct-anchor foundations, the grade line for every pairing of body and
// lean-layer grades, the exact bytes of the one-line summary <job>.txt,
// which files the settings ask for, and the refusals of a job path
// without extension, a step count beyond the step arrays, a figure that
// is not a number and a file that cannot be created or written.
//
// Expected bytes are worked out by hand from the file formats: "%.lf"
// whole millimetres, "%.1lf" weights (ties away from zero: 269.25 is
// written 269.3), "%.2f" volumes; W1 = bolt weight of a bolted column or
// angle weight otherwise, W2 = steel total - W1; the grade-G volume is
// body + lean + cap + ring when the lean layer has the body's grade.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "drawing/bom/bom.h"
#include "drawing/bom/summary.h"
#include "drawing/frame/frame.h"
#include "drawing/model/foundation.h"
#include "drawing/types/run.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/harness.h"

namespace {

const char* const kJob = "C:\\TFD\\jobs\\J1.cad";
const char* const kOverview = "C:\\TFD\\jobs\\L_J1.cad";
const char* const kCsv = "C:\\TFD\\jobs\\J1.txt";
const char* const kHeader = "基础名,主柱露头,地栓重量,角钢重量,其它,C10,C15,C20,C25,C30";

void reset_all() { front_reset_run(); }

// Slab straight column of two steps, four foundations, bolted: bolts
// 269.25 kg of 1416.75 kg steel; C20 body 22.40 m3, C15 lean 1.60, cap 0.36.
void slab_job() {
    FoundationGeometry& g = g_foundation;
    g.drawing_kind = DRAWING_KIND_SLAB_COLUMN_2;
    g.foundation_count = 4;
    g.column_width = 600;
    g.column_height = 2800;
    g.exposure = 200;
    g.step_count = 2;
    g.step_width[0] = 900;
    g.step_width[1] = 700;
    g.step_height[0] = 400;
    g.step_height[1] = 350;
    g.concrete_grade = 20;
    g_set_cad_settings.lean_grade = 15;
    g_program_traits.bolted_column = 1;
    MaterialTotals& t = g_material_totals;
    t.bolt_weight = 269.25;
    t.steel_total = 1416.75;
    t.body_volume = 22.40;
    t.lean_volume = 1.60;
    t.cap_volume = 0.36;
}

class Summary : public testing::Test {
protected:
    void SetUp() override {
        root_ = h_make_root(false);
        ASSERT_FALSE(root_.empty());
        setenv("TFD_ROOT", root_.c_str(), 1);
        reset_all();
        g_drawing_paths.install_dir = "C:\\TFD\\";
        g_drawing_paths.job_path = kJob;
        h_write(host(kJob), "TYPE\n");
    }
    void TearDown() override {
        reset_all();
        h_cleanup(root_);
    }
    std::string host(const char* win) { return h_host(root_, win); }
    std::string root_;
};

// ---- Names ---------------------------------------------------------------------

TEST(SummaryNames, CutFromTheJobPathOnlyWithItsExtension) {
    struct Case {
        std::string job, overview, csv, name;
    } good[] = {
        {"C:\\TFD\\jobs\\J1.cad", "C:\\TFD\\jobs\\L_J1.cad", "C:\\TFD\\jobs\\J1.txt", "J1"},
        {"J1.cad", "L_J1.cad", "J1.txt", "J1"},
        {"D:\\线路\\塔位12.cad", "D:\\线路\\L_塔位12.cad", "D:\\线路\\塔位12.txt", "塔位12"},
        // a double-byte character whose trail byte is a backslash
        {"D:\\a\\\xd5\x5c" "1.cad", "D:\\a\\L_\xd5\x5c" "1.cad", "D:\\a\\\xd5\x5c" "1.txt",
         "\xd5\x5c" "1"},
    };
    for (const Case& c : good) {
        SummaryNames n;
        ASSERT_TRUE(bom_summary_names(c.job, &n)) << c.job;
        EXPECT_EQ(n.overview_file, c.overview);
        EXPECT_EQ(n.csv_file, c.csv);
        EXPECT_EQ(n.foundation_name, c.name);
    }
    const char* bad[] = {"C:\\TFD\\jobs\\", "C:\\TFD\\jobs\\.cad", "C:\\TFD\\jobs\\J1.ca",
                         "C:\\TFD\\jobs\\J1cad", "cad", "", "C:\\a.b\\cad", "D:\\j\\A.c\xd5\x5c"};
    for (const char* j : bad) {
        SummaryNames n;
        EXPECT_FALSE(bom_summary_names(j, &n)) << j;
    }
}

// ---- Overview data file ----------------------------------------------------------

TEST_F(Summary, OverviewFileOfATwoStepSlab) {
    slab_job();
    bom_write_overview_file();
    EXPECT_EQ(h_read(host(kOverview)),
              "81 201 50 4  J1\n"
              "600 2800 200 2\n"
              "900 700 \n"
              "400 350 \n"
              "269.3 1147.5 \n"
              "20 22.40 15 1.96");
}

// Fully excavated: no cylinder, angle-connected column without angle steel.
TEST_F(Summary, OverviewFileOfAFullyExcavatedFoundation) {
    FoundationGeometry& g = g_foundation;
    g.drawing_kind = DRAWING_KIND_FULL_DUG;
    g.foundation_count = 1;
    g.column_width = 800;
    g.column_height = 3000;
    g.exposure = 300;
    g.cylinder_dia = 1200;
    g.base_dia = 2400;
    g.cylinder_height = 2000;
    g.frustum_height = 800;
    g.plate_height = 400;
    g.concrete_grade = 25;
    g_set_cad_settings.lean_grade = 10;
    g_material_totals.steel_total = 800;
    g_material_totals.body_volume = 12.30;
    g_material_totals.lean_volume = 0.80;
    bom_write_overview_file();
    EXPECT_EQ(h_read(host(kOverview)),
              "81 302 50 1  J1\n"
              "800 3000 300 0\n"
              "1200 2400\n"
              "0 800 400\n"
              "0.0 800.0 \n"
              "25 12.30 10 0.80");
    EXPECT_EQ(g.cylinder_height, 0);
}

// Rock direct anchor: anchor hole, bolt spacing, outer extent and the cap
// sizes of the settings; the excavated heights are cleared.
TEST_F(Summary, OverviewFileOfARockDirectAnchor) {
    FoundationGeometry& g = g_foundation;
    g.drawing_kind = DRAWING_KIND_ROCK_ANCHOR;
    g.foundation_count = 2;
    g.anchor_hole_dia = 110;
    g.anchor_hole_depth = 3500;
    g_anchor_bolt.bolt_spacing = 400;
    g.cylinder_dia = 300;
    g.base_dia = 500;
    g.cylinder_height = 700;
    g.frustum_height = 100;
    g.plate_height = 50;
    g.outer_extent = 800;
    g_type_settings.cap_rise = 150;
    g_type_settings.cap_embed = 100;
    g.concrete_grade = 30;
    g_set_cad_settings.lean_grade = 75;
    g_program_traits.bolted_column = 1;
    g_material_totals.bolt_weight = 85.4;
    g_material_totals.steel_total = 120;
    g_material_totals.body_volume = 1.20;
    g_material_totals.ring_volume = 0.30;
    bom_write_overview_file();
    EXPECT_EQ(h_read(host(kOverview)),
              "81 403 50 2  J1\n"
              "110 3500 400 0\n"
              "300 500\n"
              "800 150 100\n"
              "85.4 34.6 \n"
              "30 1.20");
    EXPECT_EQ(g.cylinder_height, 0);
    EXPECT_EQ(g.frustum_height, 0);
    EXPECT_EQ(g.plate_height, 0);
}

// Body 3.50, lean 0.40, cap 0.10: all four 4.00, the rest 0.50.
TEST_F(Summary, GradeLineForEveryPairingOfGrades) {
    struct Case {
        int grade;
        double lean_grade;
        const char* last_line;
    } cases[] = {
        {20, 20, "20 4.00"},          {15, 15, "15 4.00"},  {20, 15, "20 3.50 15 0.50"},
        {20, 75, "20 3.50"},          {25, 10, "25 3.50 10 0.50"},
        {10, 10, "10 4.00"},          {20, 0, "20 3.50"},
    };
    for (const Case& c : cases) {
        slab_job();
        g_foundation.concrete_grade = c.grade;
        g_set_cad_settings.lean_grade = c.lean_grade;
        g_material_totals.body_volume = 3.50;
        g_material_totals.lean_volume = 0.40;
        g_material_totals.cap_volume = 0.10;
        bom_write_overview_file();
        std::string s = h_read(host(kOverview));
        EXPECT_EQ(s.substr(s.rfind('\n') + 1), c.last_line) << c.grade << " " << c.lean_grade;
    }
}

TEST_F(Summary, StepCountBeyondTheStepArraysIsRefused) {
    slab_job();
    g_foundation.step_count = 11;
    EXPECT_EXIT(bom_write_overview_file(), testing::ExitedWithCode(1),
                box(std::string("绘图数据文件") + kJob + "的台阶数超出0至10的范围!"));
}

TEST_F(Summary, FractionalStepCountIsWrittenAsTheStepsDrawn) {
    // 2.5 steps: the start-up takes it (kind 201), the drawing data file
    // holds and the views draw three steps, and the overview rounds the
    // count up: the file says 3 and lists the three steps.
    slab_job();
    g_foundation.step_count = 2.5;
    g_foundation.step_width[2] = 500;
    g_foundation.step_height[2] = 300;
    bom_write_overview_file();
    EXPECT_EQ(h_read(host(kOverview)),
              "81 201 50 4  J1\n"
              "600 2800 200 3\n"
              "900 700 500 \n"
              "400 350 300 \n"
              "269.3 1147.5 \n"
              "20 22.40 15 1.96");
    // 2.3 as well: "%.lf" would print 2 and leave a third width unread.
    g_foundation.step_count = 2.3;
    bom_write_overview_file();
    EXPECT_NE(h_read(host(kOverview)).find("600 2800 200 3\n900 700 500 \n"), std::string::npos);
}

TEST_F(Summary, FigureThatIsNotANumberIsRefused) {
    slab_job();
    g_material_totals.steel_total = NAN;
    EXPECT_EXIT(bom_write_overview_file(), testing::ExitedWithCode(1),
                box(std::string(kOverview) + "文件数据有误：钢材合计不是有效数值!"));
    EXPECT_FALSE(h_exists(host(kOverview)));
}

// ---- One-line summary ------------------------------------------------------------

TEST_F(Summary, CsvOfABoltedC25FoundationWithC15Lean) {
    slab_job();
    g_foundation.concrete_grade = 25;
    g_foundation.exposure = 300;
    bom_write_summary_csv();
    EXPECT_EQ(h_read(host(kCsv)),
              std::string("J1,300,269.25,0,1147.50,0,1.96,0,22.40,0\n") + kHeader);
}

TEST_F(Summary, CsvVolumeFieldsByGrade) {
    struct Case {
        int bolted, grade;
        double lean_grade;
        const char* line;
    } cases[] = {
        // no bolts: "0" then the angle weight 96.40, the rest 1320.35
        {0, 20, 20, "J1,200,0,96.40,1320.35,0,0,24.36,0,0"},
        {1, 20, 15, "J1,200,269.25,0,1147.50,0,1.96,22.40,0,0"},
        {1, 15, 10, "J1,200,269.25,0,1147.50,1.96,22.40,0,0,0"},
        {1, 15, 15, "J1,200,269.25,0,1147.50,0,24.36,0,0,0"},
        {1, 30, 75, "J1,200,269.25,0,1147.50,0,0,0,0,22.40"},
    };
    for (const Case& c : cases) {
        slab_job();
        g_program_traits.bolted_column = c.bolted;
        g_material_totals.angle_weight = 96.40;
        g_foundation.concrete_grade = c.grade;
        g_set_cad_settings.lean_grade = c.lean_grade;
        bom_write_summary_csv();
        EXPECT_EQ(h_read(host(kCsv)), std::string(c.line) + "\n" + kHeader) << c.line;
    }
}

// ---- Which files ---------------------------------------------------------------

TEST_F(Summary, SettingsChooseTheFiles) {
    slab_job();
    bom_write_summaries();
    EXPECT_FALSE(h_exists(host(kOverview)));
    EXPECT_FALSE(h_exists(host(kCsv)));

    g_control_settings.write_overview_data = 1;
    g_draw_settings.summary_mode = 1;
    bom_write_summaries();
    EXPECT_TRUE(h_exists(host(kOverview)));
    EXPECT_FALSE(h_exists(host(kCsv)));

    g_draw_settings.summary_mode = 2;
    bom_write_summaries();
    EXPECT_TRUE(h_exists(host(kCsv)));
}

// ---- Failures --------------------------------------------------------------------

TEST_F(Summary, JobPathWithoutExtensionIsRefused) {
    slab_job();
    g_control_settings.write_overview_data = 1;
    g_drawing_paths.job_path = "C:\\TFD\\jobs\\J1";
    EXPECT_EXIT(bom_write_summaries(), testing::ExitedWithCode(1),
                box("绘图数据文件名C:\\TFD\\jobs\\J1没有三个字母的扩展名，不能生成汇总文件名!"));
}

TEST_F(Summary, FileThatCannotBeCreatedIsReported) {
    slab_job();
    g_drawing_paths.job_path = "C:\\TFD\\nofolder\\J1.cad";
    EXPECT_EXIT(bom_write_overview_file(), testing::ExitedWithCode(1),
                box("不能建立一览图绘图数据文件C:\\TFD\\nofolder\\L_J1.cad!"));
    EXPECT_EXIT(bom_write_summary_csv(), testing::ExitedWithCode(1),
                box("不能建立基础汇总文件C:\\TFD\\nofolder\\J1.txt!"));
}

// A device that is always full: the writes fail when the file is closed.
TEST_F(Summary, FailedWriteIsReportedNotTakenForSuccess) {
    slab_job();
    // The files are written under their names + ".tmp" and renamed.
    ASSERT_EQ(symlink("/dev/full", (host(kOverview) + ".tmp").c_str()), 0);
    ASSERT_EQ(symlink("/dev/full", (host(kCsv) + ".tmp").c_str()), 0);
    EXPECT_EXIT(bom_write_overview_file(), testing::ExitedWithCode(1),
                box(std::string("写一览图绘图数据文件") + kOverview + "失败!"));
    EXPECT_EXIT(bom_write_summary_csv(), testing::ExitedWithCode(1),
                box(std::string("写基础汇总文件") + kCsv + "失败!"));
}

}  // namespace
