// Calculation report: title, header, input and size sections, closing line,
// refused files.  Expected texts are written by hand from the line formats;
// the numbers are the values set in each test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "design/common/design.h"
#include "design/common/inclined.h"
#include "design/common/report_kit.h"
#include "design/common/tables.h"
#include "design/slab/geometry.h"
#include "design/slab/report.h"
#include "design/slab/run_state.h"
#include "tests/support/harness.h"

namespace {

class Report : public testing::Test {
protected:
    std::string root;
    void SetUp() override {
        root = h_make_root(false);
        // The header prints the date and time, so the clock is pinned to let the text be compared
        // literally. The final 1 overrides a value already in the environment.
        setenv("SOURCE_DATE_EPOCH", "1700000000", 1);  // 2023-11-14 22:13:20 UTC
        // Tests set only the fields they need and rely on this reset for the rest; the zero soil
        // weight and uplift angle in the step foundation test come from here.
        slab_reset();
        std::string job = root + "/R1.dat";
        // strcpy below has no bound. The strict comparison leaves room for the terminating null,
        // and a failure here keeps the test body from running.
        ASSERT_LT(job.size(), sizeof g_ctx.job_name);
        std::strcpy(g_ctx.job_name, job.c_str());
    }
    void TearDown() override {
        // Many tests end with the report still open. The stream is closed before the folder is
        // removed, and the pointer is cleared so that the next test does not meet a stale handle.
        if (g_ctx.out_file) fclose(g_ctx.out_file);
        g_ctx.out_file = nullptr;
        h_cleanup(root);
    }
    std::string report() { return h_read(root + "/R1.res"); }
    // The text written by f alone, between two marks of the open report.
    template <class F>
    std::string written_by(F f) {
        // Without this flush, text still buffered from report_open would be missing from the size
        // taken next and would be counted as f's output.
        fflush(g_ctx.out_file);
        size_t before = report().size();
        f();
        // f may close the report itself and leave a null pointer here; fflush(nullptr) is defined
        // and flushes the open output streams.
        fflush(g_ctx.out_file);
        return report().substr(before);
    }
    // ASSERT macros need a function returning void, so callers pick up the stream from
    // g_ctx.out_file instead of a return value.
    void open() {
        report_open();
        ASSERT_NE(g_ctx.out_file, nullptr);
    }
};

TEST_F(Report, TitlesOfEveryTypeCode) {
    struct Case {
        long type;
        int sunk, bolted;
        const char* title;
    };
    // The two flags are varied for type 3: bolted wins when both are set. Code 21 has the sunk
    // title although its flag is 0. Codes without a title give an empty string, not a null
    // pointer, which EXPECT_STREQ would tell apart.
    const Case cases[] = {
        {1, 0, 0, "\n                   台阶直柱基础设计计算书\n"},
        {2, 0, 0, "\n                   板式直柱基础设计计算书\n"},
        {3, 1, 0, "\n               板式斜柱基础（下沉）设计计算书\n"},
        {3, 0, 1, "\n               板式斜柱基础（地栓）设计计算书\n"},
        {3, 1, 1, "\n               板式斜柱基础（地栓）设计计算书\n"},
        {3, 0, 0, "\n                   板式斜柱基础设计计算书\n"},
        {21, 0, 0, "\n               板式直柱基础（下沉）设计计算书\n"},
        {4, 0, 0, "\n                 全掏挖基础设计计算书\n"},
        {5, 0, 0, "\n               半掏挖直柱基础设计计算书\n"},
        {6, 0, 0, "\n               半掏挖斜柱基础设计计算书\n"},
        {7, 0, 0, "\n              岩石嵌固基础设计计算书\n"},
        {71, 0, 0, "\n              岩石嵌固_高柱基础设计计算书\n"},
        {72, 0, 0, "\n              岩石直锚基础设计计算书\n"},
        {30, 0, 0, ""},
        {0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_STREQ(report_title(c.type, c.sunk, c.bolted), c.title);
    }
}

TEST_F(Report, HeaderOfAJobWithoutTitle) {
    g_job.header.type_code = 30;  // no title for this code
    open();
    report_close();
    // The whole file is compared. With an empty title the row of asterisks is the very first text,
    // and the closing line follows the header directly because no section was written.
    EXPECT_EQ(report(), "    **************************************************\n"
                        "数据文件：" + std::string(g_ctx.job_name) + "\n"
                        "日期时间：2023-11-14  22:13\t\t版本：V1.2.3\n"
                        "\n-------------------------  结束  -------------------------\n");
    // report_close has to clear the pointer, since TearDown closes whatever is still set and would
    // otherwise close the same stream twice.
    EXPECT_EQ(g_ctx.out_file, nullptr);
}

TEST_F(Report, InputOfAnAnchorBoltedInclinedJob) {
    // A job coded 32: transformed loads and slopes, no angle-steel lines.
    // Soil class 0 prints no digit ("%.ld" of 0); 800.125 is an exact tie
    // and is written 800.13.
    DesignJob& j = g_job;
    // Type 3, calculation mode 0 and load kind 2. The mode selects 优化计算 in the last section, and
    // the load kind selects the 压基础 banner.
    j.header = JobHeader{3, 0, 2};
    g_ctx.bolted = 1;
    g_ctx.variant = 1;
    // Rounding ties to even would turn 800.125 into 800.12, so the expected 800.13 pins ties being
    // rounded away from zero.
    j.loads = JobLoads{1000, 50.25, 40, 800.125, 30.5, 20};
    // These values all differ from the raw loads above, so a mix-up between the plain and the
    // primed lines would show.
    g_tloads = TransformedLoads{1010.5, 12.25, 3.5, 805.25, 25.75, 9};
    j.angle.front_slope = 0.1;
    j.angle.side_slope = 0.05;
    j.angle.angle_grade = 2351;  // not printed for a bolted job
    j.ground.soil_class = 0;
    j.ground.bearing_fix_code = 4;
    j.ground.fak = 200;
    j.ground.layer_count = 1;
    // Layers are counted from 1; element 0 is not the first layer.
    j.ground.layer_thickness[1] = 5.5;
    j.ground.layer_unit_weight[1] = 18;
    j.ground.groundwater_flag = 1;
    j.ground.buoyant_weight = 9.5;
    j.ground.water_high = 1.5;
    j.ground.water_low = 3.0;
    // This flag brings in the line with depth, spread angle and bearing value. With 0 the report
    // says 无软弱下卧层 instead, as in the step foundation test.
    j.ground.weak_layer_flag = 1;
    j.ground.weak_depth = 4;
    j.ground.spread_angle = 23;
    j.ground.weak_fa = 150;
    j.materials.gamma_f_code = 2;
    g_tables.soil_uplift = TableSoilUplift{17, 25};
    g_tables.bearing_fix = TableBearingFix{0.15, 1.4};
    // The order is plain concrete, plain buoyant, reinforced, reinforced buoyant. This job prints
    // the reinforced pair, 24.0 and 14.0; the stepped foundation prints 23.0 and 13.0 from the
    // same table.
    g_tables.unit_weights = TableUnitWeights{23, 13, 24, 14};
    g_tables.gamma_f.gamma_f = 1.3;
    open();
    std::string s = written_by([] { report_write_input(); });
    EXPECT_EQ(s,
              "\n             －－－－－（压基础）－－－－－\n"
              "\n--------------------     原始数据     --------------------\n\n"
              "1、基础作用力:\n"
              "   Na =  1000.00 kN   Nx =   50.25 kN   Ny =   40.00 kN\n"
              "   Te =   800.13 kN   Tx =   30.50 kN   Ty =   20.00 kN\n"
              "   斜插基础作用力坐标变换值:\n"
              "   Na'=  1010.50 kN   Nx'=   12.25 kN   Ny'=    3.50 kN\n"
              "   Te'=   805.25 kN   Tx'=   25.75 kN   Ty'=    9.00 kN\n"
              "\n"
              "   正面坡度 = 0.1000  侧面坡度 = 0.0500\n"
              "\n"
              "2、地质参数:\n"
              "   土的类别：（计算重度：17 kN/m^3  计算上拔角：25°）\n"
              "   承载力修正系数：4（宽度修正：0.15 深度修正：1.40 ）\n"
              "   地基基本承载力: 200 kPa\n"
              "   土层数量：1 （土层厚度： 5.50 m  土壤重度：18.00 kN/m^3）\n"
              "\n"
              "3、地下水及软弱下卧层:\n"
              "   高水位:1.5 m   低水位:3.0 m\n"
              "   土壤浮重度：  9.5 kN/m^3   钢筋混凝土浮重度： 14.0 kN/m^3\n"
              "   下卧层深: 4.00 m   扩散角:23.0°   下卧层承载力:150 kPa\n"
              "\n"
              "4、其它:\n"
              "   计算类型: 优化计算   钢筋混凝土重度： 24.0 kN/m^3\n"
              "   基础附加分项系数：2（γf =  1.3）\n");
}

// Inserted-angle lines of each steel: the grade text has no line end and is
// continued by the size line; a code outside the three ranges prints no
// grade.  L200x16, gauge 80, 6144 mm^2, 2 rows of 4 M24, 550 mm out.
TEST_F(Report, AngleLinesOfEachSteel) {
    // 2354 lies just above a code that prints Q235 and 3450 just below one that prints Q345, so
    // these two pin the edges of their ranges.
    struct Case {
        long grade;
        const char* text;
    } cases[] = {{2353, "   插入角钢钢种：Q235"}, {3451, "   插入角钢钢种：Q345"},
                 {3453, "   插入角钢钢种：Q345"}, {3902, "   插入角钢钢种：Q390"},
                 {2354, ""},                      {3450, ""}};
    JobAngle& a = g_job.angle;
    // The bolted flag stays 0 after the reset, which is what lets the inserted-angle lines appear
    // for type 3.
    g_job.header = JobHeader{3, 1, 1};
    a.front_slope = 0.125;
    a.side_slope = 0.08;
    a.leg_width = 200;
    a.thickness = 16;
    a.gauge = 80;
    a.area = 6144;
    a.link_bolt_rows = 2;
    a.link_bolts_per_row = 4;
    a.link_bolt_dia = 24;
    a.extension = 550;
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        a.angle_grade = c.grade;
        std::string s = written_by([] { report_write_input(); });
        const std::string slopes = "   正面坡度 = 0.1250  侧面坡度 = 0.0800\n";
        size_t from = s.find(slopes);
        size_t to = s.find("\n2、地质参数:\n");
        // Both marks must be found before the substring is cut, because npos would make its start
        // and length meaningless.
        ASSERT_NE(from, std::string::npos);
        ASSERT_NE(to, std::string::npos);
        // Everything between the slope line and section 2 is compared, so an extra line fails too.
        // Without a grade text the size line follows the slopes directly.
        EXPECT_EQ(s.substr(from + slopes.size(), to - from - slopes.size()),
                  std::string(c.text) +
                      "   角钢规格：L200x16\n"
                      "   钉距：80 mm   截面积：6144 mm^2\n"
                      "   插入角钢与塔腿连接螺栓：2排4M24\n"
                      "   插入角钢伸出基础顶面长度：550 mm\n");
    }
}

// The slope block belongs to jobs coded 21 and to sunk jobs only; a load
// kind other than 1 and 2 has no banner.
TEST_F(Report, SlopeBlockOfACode21JobAndNoBannerForOtherLoadKinds) {
    // Leg 3 prints as C, and the edge distance of 0.8 m prints as 800 mm. The data stays set for
    // all three cases, so a missing block is due to the job type and not to empty input.
    g_job.slope = JobSlope{3, 0, 0, 12.5, 0.8};
    open();
    struct Case {
        long type, load_kind;
        bool slope_block;
    } cases[] = {{21, 0, true}, {2, 3, false}, {1, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        g_job.header = JobHeader{c.type, 1, c.load_kind};
        std::string s = written_by([] { report_write_input(); });
        const std::string head = "\n--------------------     原始数据     --------------------\n\n";
        // The heading must stand at offset 0; a banner would come before it.
        EXPECT_EQ(s.substr(0, head.size()), head);
        // The block ends with the heading of section 3, which also fixes its place directly before
        // that section.
        const std::string block =
            "   下沉斜坡基础参数：\n"
            "     基础塔腿位置：C    山坡方向与线路方向夹角为: 0 度\n"
            "     主柱倾角方向：  直柱式基础\n"
            "     基础所在山坡的计算倾角：12.5°  边缘保证距离：800 mm\n"
            "\n3、地下水及软弱下卧层:\n";
        EXPECT_EQ(s.find(block) != std::string::npos, c.slope_block);
        // The full block could be absent merely because one value differs. Searching for its title
        // alone shows that nothing of it was written.
        EXPECT_EQ(s.find("下沉斜坡基础参数") != std::string::npos, c.slope_block);
    }
}

TEST_F(Report, SlopeBlockOfASunkJob) {
    struct Case {
        double leg, line_angle, direction, slope;
        const char* leg_text;
        const char* line_text;
        const char* direction_text;
    };
    // The line angle is cut to a whole number, so 90.7 prints as 90, not 91. The column direction
    // is not: 0.5 gives no text instead of counting as 0.
    const Case cases[] = {
        {1, 0, 1, 25, "A", "山坡方向与线路方向夹角为: 0 度", "斜柱倾斜方向与山坡同向"},
        {2, 90, -1, 25, "B", "山坡方向与线路方向夹角为: 90 度", "斜柱倾斜方向与山坡反向"},
        {3, 90.7, 0, 5.5, "C", "山坡方向与线路方向夹角为: 90 度", "直柱式基础"},
        {4, 0, 0, 30, "D", "山坡方向与线路方向夹角为: 0 度", "直柱式基础"},
        // Texts defined only for the values listed: nothing in their place.
        {2, 45, 2, 5, "", "", ""},
        {5, 30, 0.5, 25, "", "", ""},
    };
    g_job.header = JobHeader{3, 1, 1};
    // Type 3 alone does not bring in the slope block; this flag does.
    g_ctx.sunk = 1;
    g_job.slope.edge_distance = 1.5;
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leg);
        g_job.slope.leg_position = c.leg;
        g_job.slope.slope_line_angle = c.line_angle;
        g_job.slope.column_direction = c.direction;
        g_job.slope.slope_angle = c.slope;
        std::string s = written_by([] { report_write_input(); });
        const std::string head = "   下沉斜坡基础参数：\n";
        size_t a = s.find(head);
        size_t b = s.find("\n3、地下水及软弱下卧层:\n");
        ASSERT_NE(a, std::string::npos);
        ASSERT_NE(b, std::string::npos);
        char slope[16];
        // Plain snprintf is good enough here because no slope has more than one decimal, so no
        // rounding tie can arise.
        snprintf(slope, sizeof slope, "%3.1f", c.slope);
        // Labels and line ends stay even where a value has no text; only the text itself drops
        // out.
        EXPECT_EQ(s.substr(a, b - a),
                  head + "     基础塔腿位置：" + c.leg_text + "    " + c.line_text + "\n" +
                      "     主柱倾角方向：  " + c.direction_text + "\n" +
                      "     基础所在山坡的计算倾角：" + slope + "°  边缘保证距离：1500 mm\n");
    }
}

TEST_F(Report, StepFoundationTextsAndLinesWithoutLineEnd) {
    // A gravity job (code 10 read as 1) without soil layers: "土层数量：0"
    // and "本基础为：重力式基础" have no line end and are continued by the
    // next writer; a stepped foundation names plain concrete.
    g_job.header = JobHeader{1, 1, 1};
    g_ctx.gravity = 1;
    g_job.ground.soil_class = 7;
    g_job.ground.groundwater_flag = 1;
    g_job.ground.buoyant_weight = 10;
    g_job.ground.water_high = 0.8;
    g_job.ground.water_low = 2.25;  // a tie at one decimal: 2.3
    g_job.materials.gamma_f_code = 1;
    g_tables.unit_weights = TableUnitWeights{23, 13, 24, 14};
    g_tables.gamma_f.gamma_f = 0.9;
    open();
    // The report is closed inside the measured part so that the closing line can be seen to
    // continue the unfinished foundation line.
    std::string s = written_by([] {
        report_write_input();
        report_close();
    });
    EXPECT_NE(s.find("   土的类别：7（计算重度：0 kN/m^3  计算上拔角：0°）\n"), std::string::npos);
    EXPECT_NE(s.find("   土层数量：0\n3、地下水及软弱下卧层:\n"
                     "   高水位:0.8 m   低水位:2.3 m\n"
                     "   土壤浮重度： 10.0 kN/m^3   混凝土浮重度： 13.0 kN/m^3\n"
                     "   无软弱下卧层;\n"),
              std::string::npos);
    const std::string tail =
        "   计算类型: 校验计算   混凝土重度： 23.0 kN/m^3\n"
        "   基础附加分项系数：1（γf =  0.9）\n"
        "   本基础为：重力式基础"
        "\n-------------------------  结束  -------------------------\n";
    // The subtraction below is unsigned and would wrap around if the text were shorter than the
    // tail.
    ASSERT_GE(s.size(), tail.size());
    EXPECT_EQ(s.substr(s.size() - tail.size()), tail);
}

TEST_F(Report, SizesOfAThreeStepFoundation) {
    g_job.header = JobHeader{2, 1, 2};
    JobSizes& z = g_job.sizes;
    // Sizes are held in metres and printed in whole millimetres, for example 0.8 as 800. Steps are
    // counted from 1.
    z.column_width = 0.8;
    z.column_height = 1.5;
    z.exposure = 0.25;
    z.step_count = 3;
    z.step_width[1] = 0.35;
    z.step_width[2] = 0.4;
    z.step_width[3] = 0.6;
    z.step_height[1] = 0.3;
    z.step_height[2] = 0.35;
    z.step_height[3] = 0.4;
    g_job.materials.opening_front = 10.25;
    g_job.materials.opening_side = 12.5;
    // B = 0.8 + 2 (0.35 + 0.4 + 0.6) = 3.5 m; H = 1.5 + 1.05 = 2.55 m;
    // D = H - 0.25 = 2.3 m.
    g_geom.base_width = 3.5;
    // Base width and depth are set by hand because the writer takes them from g_geom; nothing in
    // this test derives them from the sizes.
    g_geom.burial_depth = 2.3;
    open();
    std::string s = written_by([] { report_write_sizes(); });
    EXPECT_EQ(s,
              "\n"
              "\n--------------------     基础尺寸     --------------------\n\n"
              "   基础埋深:   2300 mm       底板宽度:   3500 mm\n"
              "   主柱宽度:    800 mm       主柱高度:   1500 mm\n"
              "   露    头:    250 mm       台 阶 数:      3\n"
              "   台阶[1]宽:   350 mm       台阶[1]高:   300 mm\n"
              "   台阶[2]宽:   400 mm       台阶[2]高:   350 mm\n"
              "   台阶[3]宽:   600 mm       台阶[3]高:   400 mm\n"
              "   正面根开:  10250 mm       侧面根开:  12500 mm\n");
}

TEST_F(Report, ExistingReportIsReplaced) {
    // The old file is longer than the new report, so overwriting without truncation would leave a
    // run of x at the end.
    h_write(root + "/R1.res", std::string(3000, 'x'));
    g_job.header.type_code = 2;
    open();
    report_close();
    std::string s = report();
    // The old contents are gone (a lone 'x' may stand in the folder's name).
    EXPECT_EQ(s.find("xxxxxxxx"), std::string::npos);
    // A line end and 19 spaces open the title of type 2, so the new text starts at the first byte
    // and is not appended.
    EXPECT_EQ(s.substr(0, 20), "\n                   ");
}

TEST_F(Report, ReportThatCannotBeCreatedEndsTheRun) {
    std::string job = root + "/missing/R1.dat";
    std::strcpy(g_ctx.job_name, job.c_str());
    // The exit happens in a child process, and the message is matched against its stderr.
    EXPECT_EXIT(report_open(), testing::ExitedWithCode(1), h_utf8("不能创建计算书文件"));
}

TEST_F(Report, FailedWritesEndTheRunAtClose) {
    // /dev/full accepts the open and fails every write.
    if (!h_exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    // The report path becomes a link to the device, so report_open succeeds through the usual name
    // and the failure shows up only when buffered text is written out.
    ASSERT_EQ(h_shell("ln -s /dev/full '" + root + "/R1.res'").exit_code, 0);
    g_job.header.type_code = 3;
    EXPECT_EXIT(
        {
            report_open();
            report_write_input();
            report_close();
        },
        testing::ExitedWithCode(1), h_utf8("写计算书文件"));
}

}  // namespace
