// Job file reader: layout, type-code mapping, units, capacities.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "design/common/design.h"
#include "design/common/design_main.h"
#include "design/slab/job.h"
#include "design/slab/run_state.h"
#include "tests/support/harness.h"

namespace {

// A slab-family job; blocks are chosen by the code as the reader does.
struct JobText {
    // This code also decides which optional blocks text() writes, so changing it changes the
    // layout of the file and not just one number.
    std::string code = "3";
    // A count, then a row of thicknesses and a row of unit weights: the second layer is 3.8 m
    // thick and weighs 18.5.
    std::string layers = "2\n1.2 3.8\n17.0 18.5";
    // A count, then a row of outstands and a row of heights, in millimetres. An outstand of 700 on
    // a height of 400 breaks the rule for stepped foundations, so tests that read a stepped job
    // override this.
    std::string steps = "2\n700 700\n400 400";
    std::string slopes = "0.1 0.1";
    // A height, then two widths for the front and two for the side. They matter only when a slope
    // has to be derived as half the width difference over the height.
    std::string slope_geom = "2000 1400 1000 1200 1000";
    // The second number is the row count. Values are grouped by series, not by row: both tower
    // heights first, then the openings.
    std::string draw = "1 2\n24 27\n8600 9100\n8600 9100";
    std::string loads = "820.5 92.4 78.6\n615.0 86.2 71.3";
    std::string text() const {
        long c = atol(code.c_str());
        std::string s = "TYPE\n" + code + " 1 1\nLOAD\n" + loads + "\nSOIL\n4 2\n180 " + layers +
                        "\n0 1 0\n0 0\n9.5 0 0\n0 0 0\nMATERIAL\n1 25\n335 335 335\n22 14 14\n1 50\n"
                        "8600 8600\nSIZE\n600 2800 200 " + steps + "\n";
        // Codes 10 and 30 share the file layouts of 1 and 3. The other codes keep their own
        // layout, even 31 and 32, which the reader later maps to type 3.
        long m = c == 10 ? 1 : c == 30 ? 3 : c;
        // These values have no heading of their own; they continue the SIZE block, so they must
        // come directly after the steps.
        if (m == 21 || m == 31) s += "1 0 1 25 1500\n";
        if (m == 1 || m == 2 || m == 21 || m == 32) s += "BOLT\n35 4 36\n";
        // Code 32 has no ANGLE block, so its slopes follow the bolts directly. Codes 3, 30 and 31
        // carry them inside ANGLE.
        if (m == 32) s += slopes + "\n";
        if (m == 3 || m == 31)
            s += "ANGLE\n2351 235 0 20\n140 12 55 3251.2\n20 2 3 500\n" + slopes + "\n" +
                 slope_geom + "\n0 0 0\n";
        s += "DRAW\n" + draw + "\nEND\n";
        return s;
    }
};

// Gives each test its own root directory and a reset run state. The job name stays in DOS form;
// C:\jobs\a.dat is found as c/jobs/a.dat under TFD_ROOT.
class JobRead : public testing::Test {
protected:
    std::string root;
    void SetUp() override {
        root = h_make_root(false);
        setenv("TFD_ROOT", root.c_str(), 1);
        slab_reset();
    }
    void TearDown() override { h_cleanup(root); }
    // The program type is set apart from the code in the file, so a test can pair them wrongly on
    // purpose.
    void read(const JobText& j, long program_type) {
        h_write(root + "/c/jobs/a.dat", j.text());
        std::strcpy(g_ctx.job_name, "C:\\jobs\\a.dat");
        g_ctx.program_type = program_type;
        job_read();
    }
};

TEST_F(JobRead, InclinedJobIsReadAndConvertedToMetres) {
    JobText j;
    read(j, 3);
    EXPECT_EQ(g_job.header.type_code, 3);
    EXPECT_DOUBLE_EQ(g_job.loads.na, 820.5);
    EXPECT_DOUBLE_EQ(g_job.loads.ty, 71.3);
    EXPECT_EQ(g_job.ground.soil_class, 4);
    EXPECT_DOUBLE_EQ(g_job.ground.layer_thickness[2], 3.8);  // metres in the file
    EXPECT_DOUBLE_EQ(g_job.ground.layer_unit_weight[1], 17.0);
    EXPECT_EQ(g_job.ground.groundwater_flag, 1);
    EXPECT_DOUBLE_EQ(g_job.materials.opening_front, 8.6);
    EXPECT_DOUBLE_EQ(g_job.materials.cover, 50);  // stays in mm
    EXPECT_DOUBLE_EQ(g_job.sizes.column_width, 0.6);
    EXPECT_DOUBLE_EQ(g_job.sizes.column_height, 2.8);
    EXPECT_DOUBLE_EQ(g_job.sizes.exposure, 0.2);
    EXPECT_DOUBLE_EQ(g_job.sizes.step_width[2], 0.7);
    EXPECT_DOUBLE_EQ(g_job.sizes.step_height[1], 0.4);
    EXPECT_EQ(g_job.angle.angle_grade, 2351);
    EXPECT_DOUBLE_EQ(g_job.angle.area, 3251.2);
    // Like the cover, the angle dimensions stay in millimetres.
    EXPECT_DOUBLE_EQ(g_job.angle.extension, 500);
    EXPECT_DOUBLE_EQ(g_job.angle.front_slope, 0.1);
    EXPECT_DOUBLE_EQ(g_job.draw.tower_height[2], 27);
    // The openings of the drawing table stay in millimetres, while the design opening above, also
    // 8600 in the file, becomes 8.6 m.
    EXPECT_DOUBLE_EQ(g_job.draw.opening_b[1], 8600);
    // A sum of zero proves all four flags clear, as long as none of them is negative.
    EXPECT_EQ(g_ctx.variant + g_ctx.sunk + g_ctx.bolted + g_ctx.gravity, 0);
    EXPECT_EQ(g_ctx.choose_column_dia, 0);
}

TEST_F(JobRead, CodeMappingSetsFlagsAndReadsTheBlocksOfTheFirstCode) {
    struct Case {
        const char* code;
        long program;
        int gravity, variant, sunk, bolted;
        long mapped;
    } cases[] = {
        {"10", 1, 1, 0, 0, 0, 1}, {"30", 3, 0, 1, 0, 0, 3}, {"31", 31, 0, 0, 1, 0, 3},
        {"32", 32, 0, 1, 0, 1, 3}, {"2", 2, 0, 0, 0, 0, 2},  {"21", 21, 0, 0, 0, 0, 21},
    };
    for (const Case& c : cases) {
        // SetUp runs once for the whole loop, so without this reset the gravity flag of code 10
        // could carry over into the later cases.
        slab_reset();
        JobText j;
        j.code = c.code;
        j.steps = "2\n400 300\n400 400";  // stepped jobs need outstand <= height
        read(j, c.program);
        SCOPED_TRACE(c.code);
        EXPECT_EQ(g_ctx.gravity, c.gravity);
        EXPECT_EQ(g_ctx.variant, c.variant);
        EXPECT_EQ(g_ctx.sunk, c.sunk);
        EXPECT_EQ(g_ctx.bolted, c.bolted);
        EXPECT_EQ(g_job.header.type_code, c.mapped);
        // The blocks must be checked against the code in the file: 30, 31 and 32 all end as type 3
        // but carry different blocks.
        long first = atol(c.code);
        if (first == 10 || first == 2 || first == 21 || first == 32) {
            EXPECT_EQ(g_job.bolt.bolt_grade, 35);
            EXPECT_DOUBLE_EQ(g_job.bolt.bolt_dia, 36);
        }
        if (first == 31 || first == 21) {
            EXPECT_DOUBLE_EQ(g_job.slope.slope_angle, 25);
            EXPECT_DOUBLE_EQ(g_job.slope.edge_distance, 1.5);
        }
        if (first == 31 || first == 30) {
            EXPECT_DOUBLE_EQ(g_job.angle.leg_width, 140);
        }
        if (first == 32) {
            EXPECT_DOUBLE_EQ(g_job.angle.side_slope, 0.1);
        }
        EXPECT_DOUBLE_EQ(g_job.draw.tower_height[1], 24);  // the file was read to its end
    }
}

TEST_F(JobRead, MissingSlopesAreDerivedFromTheLegWidths) {
    // (1400 - 1000) * 0.5 / 2000 = 0.1; (1200 - 1000) * 0.5 / 2000 = 0.05.
    JobText j;
    // A slope of 0.0005 counts as missing just as 0 does, so the reader must compare with a small
    // tolerance and not with exact zero.
    j.slopes = "0 0.0005";
    read(j, 3);
    EXPECT_DOUBLE_EQ(g_job.angle.front_slope, 0.1);
    EXPECT_DOUBLE_EQ(g_job.angle.side_slope, 0.05);
}

TEST_F(JobRead, MissingSlopesWithZeroSlopeHeightAreRejected) {
    JobText j;
    j.slopes = "0 0";
    j.slope_geom = "0 1400 1000 1200 1000";
    // Named with the file, instead of slopes of 400 x 0.5 / 0 (infinite).
    EXPECT_EXIT(read(j, 3), testing::ExitedWithCode(1),
                "\\[" + h_utf8("铁塔基础优化设计程序") + "\\] info\n" +
                    h_utf8("设计计算数据文件C:\\\\jobs\\\\a\\.dat中主材坡度为0"));
}

TEST_F(JobRead, RealCountsReadWhileIndexIsBelowCountPlusOne) {
    JobText j;
    // Indices 1, 2 and 3 are all below 2.5 + 1 = 3.5, so each row needs three values; supplying
    // two would shift everything after them.
    j.layers = "2.5\n1 2 3\n17 18 19";  // 2.5 reads three values
    j.steps = "0\n";                      // no steps
    j.draw = "1 0.5";                     // 0.5 truncates to 0: no rows
    read(j, 3);
    EXPECT_DOUBLE_EQ(g_job.ground.layer_thickness[3], 3);
    EXPECT_DOUBLE_EQ(g_job.ground.layer_unit_weight[3], 19);
    // Rows are filled from index 1, so a zero there shows that no step was read.
    EXPECT_DOUBLE_EQ(g_job.sizes.step_width[1], 0);
    EXPECT_DOUBLE_EQ(g_job.draw.tower_height[1], 0);
}

TEST_F(JobRead, LoadsBecomeAbsoluteAndZeroBarChooses) {
    JobText j;
    j.loads = "-820.5 -92.4 78.6\n-615.0 86.2 -71.3";
    std::string t = j.text();
    // The bar line is fixed inside text(), so it is patched in the finished text, and the file is
    // written here instead of through read().
    t.replace(t.find("22 14 14"), 8, "0 14 14");
    h_write(root + "/c/jobs/a.dat", t);
    std::strcpy(g_ctx.job_name, "C:\\jobs\\a.dat");
    g_ctx.program_type = 3;
    job_read();
    EXPECT_DOUBLE_EQ(g_job.loads.na, 820.5);
    EXPECT_DOUBLE_EQ(g_job.loads.nx, 92.4);
    EXPECT_DOUBLE_EQ(g_job.loads.te, 615.0);
    EXPECT_DOUBLE_EQ(g_job.loads.ty, 71.3);
    EXPECT_EQ(g_ctx.choose_column_dia, 1);
}

TEST_F(JobRead, SteppedOutstandEqualToHeightIsAccepted) {
    JobText j;
    j.code = "1";
    j.steps = "2\n400 500\n400 500";
    read(j, 1);
    EXPECT_DOUBLE_EQ(g_job.sizes.step_width[2], 0.5);
}

TEST_F(JobRead, SteppedOutstandAboveHeightIsRejected) {
    JobText j;
    j.code = "1";
    // Only the second step is over, 501 against 500, so the check has to cover each step and hold
    // to the millimetre.
    j.steps = "2\n400 501\n400 500";
    EXPECT_EXIT(read(j, 1), testing::ExitedWithCode(1),
                h_utf8("台阶基础：台阶宽 ＞ 台阶高"));
}

TEST_F(JobRead, MismatchTextsFollowTheProgramType) {
    struct Case {
        const char* code;
        long program;
        const char* text;
    } cases[] = {{"3", 31, "数据文件类型不对!"},
                 {"31", 3, "数据文件类型不是斜插基础的!"},
                 {"2", 1, "数据文件类型不是刚性基础的!"},
                 {"3", 2, "数据文件类型不是柔性基础的!"},
                 {"30", 32, "数据文件类型不对!"}};
    // The last case pairs 30 with 32. Both map to type 3, so the comparison has to use the code
    // before mapping.
    for (const Case& c : cases) {
        JobText j;
        j.code = c.code;
        // The read runs in a child process, so its exit ends neither the loop nor the test.
        EXPECT_EXIT(read(j, c.program), testing::ExitedWithCode(1),
                    "\\[" + h_utf8("铁塔基础优化设计程序") + "\\] info\n" + h_utf8(c.text))
            << c.code;
    }
}

TEST_F(JobRead, OverCapacityCountsAreRejected) {
    std::string twenty_layers = "20\n";
    // Twenty layers need 40 values. Supplying them keeps the file complete, so only the count can
    // be the reason for rejection.
    for (int i = 0; i < 40; ++i) twenty_layers += "1 ";
    std::string twenty_rows = "1 20\n";
    for (int i = 0; i < 60; ++i) twenty_rows += "1 ";
    JobText a;
    a.layers = twenty_layers;
    EXPECT_EXIT(read(a, 3), testing::ExitedWithCode(1), h_utf8("土层数超过19"));
    JobText b;
    // 19.5 reaches index 20, because 20 < 20.5. No step values follow, so the count must be
    // rejected before any are read.
    b.steps = "19.5\n";
    EXPECT_EXIT(read(b, 3), testing::ExitedWithCode(1), h_utf8("台阶数超过19"));
    JobText c;
    c.draw = twenty_rows;
    EXPECT_EXIT(read(c, 3), testing::ExitedWithCode(1), h_utf8("塔高表行数超过19"));
    JobText d;
    d.layers = "19\n";
    for (int i = 0; i < 38; ++i) d.layers += "1 ";
    read(d, 3);  // 19 is the capacity itself
    EXPECT_DOUBLE_EQ(g_job.ground.layer_unit_weight[19], 1);
}

TEST_F(JobRead, TruncatedOrMalformedJobIsReported) {
    JobText j;
    std::string full = j.text();
    // Twelve characters keep the heading, its line break and "1 2", so the file ends in the middle
    // of the number 25.
    std::string cut = full.substr(0, full.find("MATERIAL") + 12);
    h_write(root + "/c/jobs/a.dat", cut);
    std::strcpy(g_ctx.job_name, "C:\\jobs\\a.dat");
    g_ctx.program_type = 3;
    std::string expected = h_utf8("设计计算数据文件C:\\jobs\\a.dat有误或不完整!");
    // The message names the file; backslashes are regex escapes here.
    std::string pattern;
    for (char c : expected) {
        if (c == '\\' || c == '.' || c == '(' || c == ')' || c == '*') pattern += '\\';
        pattern += c;
    }
    EXPECT_EXIT(job_read(), testing::ExitedWithCode(1), pattern);
    std::string bad = full;
    // The letter O replaces the last zero. The field must be refused as a whole, not read as 18,
    // and with the same message as a truncated file.
    bad.replace(bad.find("180"), 3, "18O");
    h_write(root + "/c/jobs/a.dat", bad);
    EXPECT_EXIT(job_read(), testing::ExitedWithCode(1), pattern);
}

TEST_F(JobRead, MissingJobFile) {
    std::strcpy(g_ctx.job_name, "C:\\jobs\\none.dat");
    g_ctx.program_type = 3;
    EXPECT_EXIT(job_read(), testing::ExitedWithCode(1),
                h_utf8("不能打开设计计算数据文件\\(\\*\\.dat\\)!"));
}

// The count is the number of indices from 1 that stay below the value plus one: 2.5 gives 1, 2 and
// 3, and a negative value gives none.
TEST(DesignNames, CountAndExtension) {
    EXPECT_EQ(design_count(0), 0);
    EXPECT_EQ(design_count(-1), 0);
    EXPECT_EQ(design_count(2), 2);
    EXPECT_EQ(design_count(2.5), 3);
    EXPECT_EQ(design_count(0.5), 1);
    EXPECT_TRUE(design_job_name_has_ext("a.dat"));
    // An extension counts only when a name stands before the dot.
    EXPECT_FALSE(design_job_name_has_ext(".dat"));
    EXPECT_FALSE(design_job_name_has_ext("abc"));
    EXPECT_FALSE(design_job_name_has_ext("C:\\jobs\\abcdef"));
}

TEST(DesignNames, ClosingTexts) {
    EXPECT_STREQ(design_closing_text(31, 1), "板式斜柱(下沉)基础设计计算完成!");
    EXPECT_STREQ(design_closing_text(31, 0), "基础设计计算完成（优化）!");
    EXPECT_STREQ(design_closing_text(3, 0), "板式斜柱基础计算完成（优化）!");
    EXPECT_STREQ(design_closing_text(4, 0), "全掏挖基础设计计算完成（优化）!");
    // An unknown program type falls back to the general text instead of failing.
    EXPECT_STREQ(design_closing_text(99, 1), "基础设计计算完成!");
}

}  // namespace
