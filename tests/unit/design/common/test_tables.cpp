// Design tables: the keyed lookup, the loaders' rejections and the sample
// installation's tables.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "design/common/design.h"
#include "design/common/run_state.h"
#include "design/common/tables.h"
#include "design/slab/job.h"
#include "tests/support/harness.h"

namespace {

// Escapes the regular-expression specials of a literal message.
std::string re(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (std::strchr("()[]{}.*+?|^$\\", c)) out += '\\';
        out += c;
    }
    return out;
}

// Expected transcript of an information box (GBK texts), as a pattern.
std::string box(const char* caption, const std::string& text) {
    return re(h_box(caption, text));
}

// A fixture installation C:\TFD\ holding only the tables a test writes.
class Tables : public testing::Test {
protected:
    std::string root;
    void SetUp() override {
        root = h_make_root(false);
        setenv("TFD_ROOT", root.c_str(), 1);
        design_reset();
        std::strcpy(g_ctx.install_dir, "C:\\TFD\\");
    }
    void TearDown() override { h_cleanup(root); }
    void put(const std::string& name, const std::string& text) {
        h_write(root + "/c/TFD/program/" + name, text);
    }
    // A keyed table of n rows "key v v ..." with cols columns.
    static std::string rows(long n, int cols) {
        std::string s = std::to_string(n) + "\n";
        for (long i = 1; i <= n; ++i) {
            s += std::to_string(i);
            for (int c = 2; c <= cols; ++c) s += " 1.5";
            s += "\n";
        }
        return s;
    }
};

// --- The keyed lookup -------------------------------------------------------

TEST_F(Tables, LookupTakesTheFirstRowWhoseTruncatedKeyMatches) {
    // Row 1 is keyed 235.9 (truncates to 235), row 2 is a second 235, row 3
    // a 335; a key of 400 is in no row.
    put("T_X.txt", "3\n235.9 1 2\n235 3 4\n335 5 6\n");
    table_read_keyed("T_X.txt", 3, "x", "y");
    ASSERT_EQ(g_table_scratch.rows, 3);
    struct Case { long key; long row; } cases[] = {{235, 1}, {335, 3}, {236, 0}, {400, 0}};
    for (const Case& c : cases) EXPECT_EQ(table_find_key(&g_table_scratch, c.key), c.row) << c.key;
}

TEST_F(Tables, RowCountIsRealAndRowsAreReadWhileNotAboveIt) {
    // 2.7 reads rows 1 and 2 (the third line is not a row); 0.5 reads none.
    put("T_X.txt", "2.7\n1 10\n2 20\n3 30\n");
    table_read_keyed("T_X.txt", 2, "x", "y");
    EXPECT_EQ(g_table_scratch.rows, 2);
    EXPECT_EQ(table_find_key(&g_table_scratch, 3), 0);
    put("T_X.txt", "0.5\n1 10\n");
    table_reset();  // a table is read once per run: the next run reads the new file
    table_read_keyed("T_X.txt", 2, "x", "y");
    EXPECT_EQ(g_table_scratch.rows, 0);
    EXPECT_EQ(table_find_key(&g_table_scratch, 1), 0);
}

// A table is read from disk once per run: the check passes look the same
// tables up again and again, and no table file changes while a program runs.
// A later lookup takes the copy even when the file has gone; a new run
// (table_reset) reads the file again.
TEST_F(Tables, TablesAreReadOncePerRun) {
    put("T_B7220.txt", "2\n1 0.3 1.6\n2 0.5 2.0\n");
    put("T_B505.txt", "23 13\n24 14\n");
    g_job.ground.bearing_fix_code = 2;
    table_read_bearing_fix();
    table_read_unit_weights();
    std::remove((root + "/c/TFD/program/T_B7220.txt").c_str());
    std::remove((root + "/c/TFD/program/T_B505.txt").c_str());
    g_tables.bearing_fix = TableBearingFix{};
    g_tables.unit_weights = TableUnitWeights{};
    g_job.ground.bearing_fix_code = 1;  // the lookup itself runs again
    table_read_bearing_fix();
    EXPECT_DOUBLE_EQ(g_tables.bearing_fix.eta_b, 0.3);
    EXPECT_DOUBLE_EQ(g_tables.bearing_fix.eta_d, 1.6);
    table_read_unit_weights();
    EXPECT_DOUBLE_EQ(g_tables.unit_weights.concrete, 23);
    EXPECT_DOUBLE_EQ(g_tables.unit_weights.reinforced_buoyant, 14);
    // The same file read with another column count is another reading.
    EXPECT_EXIT(table_read_keyed("T_B7220.txt", 2, "不能打开数据文件(T_B7220.txt)!", "基础设计程序"),
                testing::ExitedWithCode(1), box("基础设计程序", "不能打开数据文件(T_B7220.txt)!"));
    table_reset();
    EXPECT_EXIT(table_read_bearing_fix(), testing::ExitedWithCode(1),
                box("基础设计程序", "不能打开数据文件(T_B7220.txt)!"));
    EXPECT_EXIT(table_read_unit_weights(), testing::ExitedWithCode(1),
                box("刚性基础设计程序", "不能打开数据文件(T_B505.txt)!"));
}

// A copy belongs to the installation folder it was read from.
TEST_F(Tables, AnotherInstallationFolderReadsItsOwnTable) {
    put("T_B7220.txt", "1\n2 0.3 1.6\n");
    h_write(root + "/c/Other/program/T_B7220.txt", "1\n2 0.4 2.2\n");
    g_job.ground.bearing_fix_code = 2;
    table_read_bearing_fix();
    EXPECT_DOUBLE_EQ(g_tables.bearing_fix.eta_b, 0.3);
    std::strcpy(g_ctx.install_dir, "C:\\Other\\");
    table_read_bearing_fix();
    EXPECT_DOUBLE_EQ(g_tables.bearing_fix.eta_b, 0.4);
    EXPECT_DOUBLE_EQ(g_tables.bearing_fix.eta_d, 2.2);
}

TEST_F(Tables, SoilClassSevenTakesTheClassFourFactorButNoUpliftRow) {
    put("T_B6311.txt", "4\n1 2.0 1\n2 1.5 1\n3 1.2 1\n4 2.5 1\n");
    put("T_B6312.txt", "4\n1 17 25 0 0\n2 16 20 0 0\n3 15 10 0 0\n4 16 22 0 0\n");
    g_job.ground.soil_class = 7;
    EXPECT_DOUBLE_EQ(table_read_soil_factor(), 2.5);
    table_read_soil_uplift();
    EXPECT_EQ(g_tables.soil_uplift.unit_weight, 0.0);
    EXPECT_EQ(g_tables.soil_uplift.angle, 0.0);
    // Class 2 is in both.
    g_job.ground.soil_class = 2;
    EXPECT_DOUBLE_EQ(table_read_soil_factor(), 1.5);
    table_read_soil_uplift();
    EXPECT_DOUBLE_EQ(g_tables.soil_uplift.unit_weight, 16);
    EXPECT_DOUBLE_EQ(g_tables.soil_uplift.angle, 20);
}

TEST_F(Tables, GravityJobTakesColumnTwoAndNoUpliftAngle) {
    put("T_B5017.txt", "2\n1 0.90 1.10 1.15\n2 0.95 1.30 1.35\n");
    put("T_B6312.txt", "1\n4 16 22 0 0\n");
    g_job.materials.gamma_f_code = 2;
    g_job.ground.soil_class = 4;
    table_read_gamma_f();
    table_read_soil_uplift();
    EXPECT_DOUBLE_EQ(g_tables.gamma_f.gamma_f, 1.30);
    EXPECT_DOUBLE_EQ(g_tables.gamma_f.gamma_f_overturn, 1.35);
    EXPECT_DOUBLE_EQ(g_tables.soil_uplift.angle, 22);
    g_ctx.gravity = 1;
    table_read_gamma_f();
    table_read_soil_uplift();
    EXPECT_DOUBLE_EQ(g_tables.gamma_f.gamma_f, 0.95);
    EXPECT_DOUBLE_EQ(g_tables.gamma_f.gamma_f_overturn, 1.35);
    EXPECT_DOUBLE_EQ(g_tables.soil_uplift.unit_weight, 16);
    EXPECT_EQ(g_tables.soil_uplift.angle, 0.0);
}

TEST_F(Tables, UnmatchedKeysKeepThePreviousValuesWhereNothingDividesByThem) {
    put("T_B7220.txt", "1\n9 0.3 1.6\n");
    put("T_B5017.txt", "1\n1 0.9 1.1 1.1\n");
    g_tables.bearing_fix = {0.5, 2.0};
    g_tables.gamma_f = {1.3, 1.3};
    g_job.ground.bearing_fix_code = 8;
    g_job.materials.gamma_f_code = 3;
    table_read_bearing_fix();
    table_read_gamma_f();
    EXPECT_DOUBLE_EQ(g_tables.bearing_fix.eta_b, 0.5);
    EXPECT_DOUBLE_EQ(g_tables.bearing_fix.eta_d, 2.0);
    EXPECT_DOUBLE_EQ(g_tables.gamma_f.gamma_f, 1.3);
    // The angle tables are cleared before their lookup.
    put("T_xcJG.txt", "1\n3451 310 180\n");
    put("T_xcMS.txt", "1\n88 400 320\n");
    g_tables.angle_steel = {215, 125};
    g_tables.anchor_steel = {170, 140};
    g_job.angle.angle_grade = 2351;
    g_job.angle.anchor_grade = 235;
    table_load_angle();
    EXPECT_EQ(g_tables.angle_steel.sigma_allowed, 0.0);
    EXPECT_EQ(g_tables.angle_steel.tau_allowed, 0.0);
    EXPECT_EQ(g_tables.anchor_steel.shear, 0.0);
}

TEST_F(Tables, RebarSteelFillsItsMemberAndTheSharedModulus) {
    put("T_B5021.txt", "3\n235 210 210 0.614 210000\n335 300 300 0.550 200000\n"
                       "400 360 360 0.518 200000\n");
    table_read_rebar_steel(TABLE_MEMBER_COLUMN, 400);
    table_read_rebar_steel(TABLE_MEMBER_PLATE, 335);
    table_read_rebar_steel(TABLE_MEMBER_STEP, 235);
    EXPECT_DOUBLE_EQ(g_tables.column_steel.fy, 360);
    EXPECT_DOUBLE_EQ(g_tables.column_steel.xi, 0.518);
    EXPECT_DOUBLE_EQ(g_tables.plate_steel.fy, 300);
    EXPECT_DOUBLE_EQ(g_tables.plate_steel.fy_c, 300);
    EXPECT_DOUBLE_EQ(g_tables.step_steel.fy, 210);
    EXPECT_DOUBLE_EQ(g_tables.rebar_es, 210000);  // the last row read
}

// --- gamma_e ------------------------------------------------------------------

TEST_F(Tables, GammaEIsInterpolatedInTheRowsAndFixedAtTheEnds) {
    put("T_B6212.txt", "3\n0.15 0.4 1.0 0.9\n0.4 0.7 0.9 0.8\n0.7 1.0 0.8 0.75\n");
    table_read_gamma_e();
    // 0.55 lies in row 2: 0.9 + (0.55 - 0.4)(0.8 - 0.9)/0.3 = 0.85;
    // 0.5 (tx 30, ty 40, te 100) likewise: 0.9 - 0.1/3 = 0.86667;
    // 0.25 in row 1: 1.0 - 0.1 x 0.1/0.25 = 0.96; 0.85 in row 3: 0.775.
    struct Case { double x, ge; } cases[] = {
        {0.1, 1.0}, {0.15, 1.0}, {0.25, 0.96}, {0.5, 0.9 - 0.1 / 3}, {0.55, 0.85},
        {0.85, 0.775}, {1.0, 0.75}, {1.2, 0.75}};
    for (const Case& c : cases) EXPECT_NEAR(table_gamma_e(c.x), c.ge, 1e-12) << c.x;
}

TEST_F(Tables, GammaEOfARatioInNoRowIsZeroAndARowOfNoLengthGivesItsStart) {
    // A gap between 0.4 and 0.5, and a second row of no length at 0.6.
    put("T_B6212.txt", "3\n0.15 0.4 1.0 0.9\n0.6 0.6 0.85 0.85\n0.7 1.0 0.8 0.75\n");
    table_read_gamma_e();
    EXPECT_EQ(table_gamma_e(0.45), 0.0);
    double ge = table_gamma_e(0.6);
    EXPECT_TRUE(std::isfinite(ge));
    EXPECT_DOUBLE_EQ(ge, 0.85);
}

// --- Rejections -----------------------------------------------------------------

TEST_F(Tables, MoreRowsThanTheCapacityAreRejectedNamingTheFile) {
    put("T_B5017.txt", rows(49, 4));
    g_job.materials.gamma_f_code = 49;
    table_read_gamma_f();  // 49 rows fit
    EXPECT_DOUBLE_EQ(g_tables.gamma_f.gamma_f, 1.5);
    put("T_B5017.txt", rows(50, 4));
    table_reset();  // a table is read once per run: the next run reads the new file
    EXPECT_EXIT(table_read_gamma_f(), testing::ExitedWithCode(1),
                box("基础设计程序", "数据文件(T_B5017.txt)的行数50超过49行!"));
    put("T_Bolt.txt", rows(50, 3));
    EXPECT_EXIT(table_read_bolt(), testing::ExitedWithCode(1),
                box("基础设计程序", "数据文件(T_Bolt.txt)的行数50超过49行!"));
    std::string b9410 = rows(50, 6);
    put("T_B9410.txt", b9410);
    table_read_b9410();  // rows 0..49
    EXPECT_EQ(g_tables.b9410.rows, 50);
    EXPECT_DOUBLE_EQ(g_tables.b9410.v[49][1], 50);
    put("T_B9410.txt", rows(51, 6));
    EXPECT_EXIT(table_read_b9410(), testing::ExitedWithCode(1),
                box("基础设计程序", "数据文件(T_B9410.txt)的行数51超过50行!"));
}

TEST_F(Tables, BarListsHoldAtMost29Diameters) {
    std::string db = "29\n", steel = "30\n";
    for (int i = 1; i <= 29; ++i) db += std::to_string(i) + " ";
    for (int i = 1; i <= 30; ++i) steel += std::to_string(i) + " 1 1 1\n";
    put("T_Steel_DB.txt", db);
    EXPECT_EQ(table_read_steel_db(), 29);
    EXPECT_DOUBLE_EQ(g_tables.plate_bars.dia[29], 29);
    put("T_Steel.txt", steel);
    EXPECT_EXIT(table_read_steel(), testing::ExitedWithCode(1),
                box("基础优化设计", "钢筋文件(T_Steel.txt)中钢筋直径个数30超过29!"));
}

TEST_F(Tables, DivisorTablesRejectAKeyTheyDoNotHold) {
    put("T_B5019.txt", "2\n20 9.6 1.10 25500\n25 11.9 1.27 28000\n");
    put("T_B5021.txt", "1\n335 300 300 0.550 200000\n");
    put("T_B5023.txt", "2\n235 160\n35 190\n");
    g_job.materials.concrete_grade = 30;
    EXPECT_EXIT(table_read_concrete(), testing::ExitedWithCode(1),
                box("基础设计程序", "数据文件(T_B5019.txt)中无混凝土等级C30的数据!"));
    EXPECT_EXIT(table_read_rebar_steel(TABLE_MEMBER_STEP, 400), testing::ExitedWithCode(1),
                box("刚性基础设计程序", "数据文件(T_B5021.txt)中无钢筋种类400的数据!"));
    // An anchor-bolted job (type 2, four bolts) whose grade is missing.
    g_job.header.type_code = 2;
    g_job.bolt.bolt_count = 4;
    g_job.bolt.bolt_grade = 45;
    EXPECT_EXIT(table_read_bolt_steel(), testing::ExitedWithCode(1),
                box("基础设计程序", "数据文件(T_B5023.txt)中无地脚螺栓等级45的数据!"));
    g_job.bolt.bolt_grade = 35;
    EXPECT_DOUBLE_EQ(table_read_bolt_steel(), 190);
}

TEST_F(Tables, JobsWithoutAnchorBoltsNeedNoBoltGrade) {
    put("T_B5023.txt", "1\n35 190\n");
    // Inserted-angle job: no BOLT section, grade 0.
    g_job.header.type_code = 3;
    EXPECT_EQ(table_read_bolt_steel(), 0.0);
    // A bolted inclined job must have its grade.
    g_ctx.bolted = 1;
    g_job.bolt.bolt_count = 4;
    g_job.bolt.bolt_grade = 45;
    EXPECT_EXIT(table_read_bolt_steel(), testing::ExitedWithCode(1), "T_B5023");
    // A job with no bolts at all.
    g_job.bolt.bolt_count = 0;
    EXPECT_EQ(table_read_bolt_steel(), 0.0);
}

TEST_F(Tables, ShortOrMalformedFilesAreReportedNamingTheFile) {
    struct Case {
        const char* file;
        const char* text;
        void (*read)();
        const char* caption;
        const char* message;
    } cases[] = {
        {"T_B5019.txt", "3\n20 9.6 1.10 25500\n25 11.9 1.27 28000\n", [] { table_read_concrete(); },
         "基础设计程序", "数据文件(T_B5019.txt)有误或不完整!"},
        {"T_B6212.txt", "3\n0.15 0.4 1.0 0.9\n0.4 0.7 0,9 0.8\n0.7 1 0.8 0.75\n",
         [] { table_read_gamma_e(); }, "基础设计程序", "数据文件(T_B6212.txt)有误或不完整!"},
        {"T_B505.txt", "23 13\n24\n", [] { table_read_unit_weights(); }, "刚性基础设计程序",
         "数据文件(T_B505.txt)有误或不完整!"},
        {"T_Design.txt", "0.5 0.2\n2.5 0.15\n", [] { table_read_limits(); }, "刚性基础设计程序",
         "数据文件(T_Design.txt)有误或不完整!"},
        {"T_Steel_DB.txt", "10\n10 12 14\n", [] { table_read_steel_db(); }, "基础优化设计",
         "钢筋文件(T_Steel_DB.txt)有误或不完整!"},
        {"T_Steel.txt", "2.5\n10 78.5 0.617 31.4\n", [] { table_read_steel(); }, "基础优化设计",
         "钢筋文件(T_Steel.txt)有误或不完整!"},
        {"T_Bhc70.txt", "", [] { table_read_bottom_cover(); }, "刚性基础设计程序",
         "数据文件(T_Bhc70.txt)有误或不完整!"},
        {"T_B9410.txt", "2\n0 1 1.2 1.4 1.6 1.8\n15 200 280\n", [] { table_read_b9410(); },
         "基础设计程序", "数据文件(T_B9410.txt)有误或不完整!"},
    };
    for (const Case& c : cases) {
        put(c.file, c.text);
        EXPECT_EXIT(c.read(), testing::ExitedWithCode(1), box(c.caption, c.message)) << c.file;
    }
}

TEST_F(Tables, EveryTableThatCannotBeOpenedEndsTheRunWithItsMessage) {
    struct Case {
        void (*read)();
        const char* caption;
        const char* message;
    } cases[] = {
        {[] { table_read_bolt(); }, "基础设计程序", "不能打开数据文件(T_Bolt.txt)!"},
        {[] { table_read_bolt_steel(); }, "基础设计程序", "不能打开数据文件(T_B5023.txt)!"},
        {[] { table_read_gamma_f(); }, "基础设计程序", "不能打开数据文件(T_B5017.txt)!"},
        {[] { table_read_concrete(); }, "基础设计程序", "不能打开数据文件(T_B5019.txt)!"},
        {[] { table_read_rebar_steel(1, 335); }, "刚性基础设计程序",
         "不能打开数据文件(T_B5021.txt)!"},
        {[] { table_read_gamma_e(); }, "基础设计程序", "不能打开数据文件(T_B6212.txt)!"},
        {[] { table_read_soil_factor(); }, "基础设计程序", "不能打开数据文件(T_B6311.txt)!"},
        {[] { table_read_soil_uplift(); }, "刚性基础设计程序", "不能打开数据文件(T_B6312.txt)!"},
        {[] { table_read_bearing_fix(); }, "基础设计程序", "不能打开数据文件(T_B7220.txt)!"},
        {[] { table_read_b9410(); }, "基础设计程序", "不能打开数据文件(T_B9410.txt)!"},
        {[] { table_read_unit_weights(); }, "刚性基础设计程序", "不能打开数据文件(T_B505.txt)!"},
        {[] { table_read_limits(); }, "刚性基础设计程序", "不能打开数据文件(T_Design.txt)!"},
        {[] { table_read_steel(); }, "基础优化设计", "不能打开钢筋文件(T_Steel.txt)!"},
        {[] { table_read_steel_db(); }, "基础优化设计", "不能打开钢筋文件(T_Steel_DB.txt)!"},
        {[] { table_read_bottom_cover(); }, "刚性基础设计程序", "不能打开数据文件(T_Bhc70.txt)!"},
        {[] { table_read_xc(1); }, "刚性基础设计程序", "不能打开数据文件(T_xcJG.txt)!"},
        {[] { table_read_xc(2); }, "刚性基础设计程序", "不能打开数据文件(T_xcMS.txt)!"},
    };
    for (const Case& c : cases)
        EXPECT_EXIT(c.read(), testing::ExitedWithCode(1), "^" + box(c.caption, c.message) + "$")
            << c.message;
}

TEST_F(Tables, LoadAllReadsItsFilesInOrderAndTheBoltReaderReadsTheGrades) {
    // With only the first two tables present the run stops at the third.
    put("T_B5017.txt", "1\n1 0.9 1.1 1.1\n");
    put("T_B5019.txt", "1\n25 11.9 1.27 28000\n");
    g_job.materials.concrete_grade = 25;
    EXPECT_EXIT(table_load_all(), testing::ExitedWithCode(1),
                re(h_utf8("不能打开数据文件(T_B5021.txt)!")));
    put("T_B5021.txt", "1\n335 300 300 0.55 200000\n");
    put("T_B6212.txt", "3\n0.15 0.4 1.0 0.9\n0.4 0.7 0.9 0.8\n0.7 1.0 0.8 0.75\n");
    put("T_B6311.txt", "1\n4 3.0 3.0\n");
    put("T_B6312.txt", "1\n4 16 22 4 0\n");
    put("T_B7220.txt", "1\n2 0 1.0\n");
    put("T_B9410.txt", "1\n0 1 1.2 1.4 1.6 1.8\n");
    put("T_B505.txt", "23 13 24 14\n");
    put("T_Design.txt", "0.5 0.2 2.5 0.15 6\n");
    put("T_Steel.txt", "1\n22 380.1 2.98 69.1\n");
    put("T_Bolt.txt", "2\n30 561 180\n36 817 220\n");
    g_job.materials.column_steel_kind = 335;
    EXPECT_EXIT(table_load_all(), testing::ExitedWithCode(1),
                re(h_utf8("不能打开数据文件(T_B5023.txt)!")));
}

// --- The sample installation -------------------------------------------------------

class SampleTables : public testing::Test {
protected:
    std::string root;
    void SetUp() override {
        root = h_make_root(true);
        setenv("TFD_ROOT", root.c_str(), 1);
        design_reset();
        std::strcpy(g_ctx.install_dir, "C:\\TFD\\");
    }
    void TearDown() override { h_cleanup(root); }
    void load_job(const char* name, long program_type) {
        std::string p = std::string("C:\\TFD\\jobs\\") + name;
        std::strcpy(g_ctx.job_name, p.c_str());
        g_ctx.program_type = program_type;
        job_read();
        table_load_all();
        table_load_plate();
        table_load_angle();
    }
    std::string text(const char* name) { return h_read(root + "/c/TFD/program/" + name); }
};

TEST_F(SampleTables, AnchorBoltedSampleJobFindsEveryKey) {
    // slab32.dat: gamma_f code 1, C25, bars 335, soil class 4, bearing
    // correction 2, bolt grade 35 (four M36 bolts).
    load_job("slab32.dat", 32);
    const DesignTables& t = g_tables;
    // Partial factors of a suspension tower: 0.90 (gravity) / 1.10, 1.10.
    EXPECT_DOUBLE_EQ(t.gamma_f.gamma_f, 1.10);
    EXPECT_DOUBLE_EQ(t.gamma_f.gamma_f_overturn, 1.10);
    // C25 (GB 50010): fc 11.9, ft 1.27, Ec 2.80e4 N/mm^2.
    EXPECT_DOUBLE_EQ(t.concrete.fc, 11.9);
    EXPECT_DOUBLE_EQ(t.concrete.ft, 1.27);
    EXPECT_DOUBLE_EQ(t.concrete.ec, 28000);
    // HRB335: fy = fy' = 300, xi_b 0.550, Es 2.0e5.
    for (const TableRebarSteel* s : {&t.column_steel, &t.plate_steel, &t.step_steel}) {
        EXPECT_DOUBLE_EQ(s->fy, 300);
        EXPECT_DOUBLE_EQ(s->fy_c, 300);
        EXPECT_DOUBLE_EQ(s->xi, 0.550);
    }
    EXPECT_DOUBLE_EQ(t.rebar_es, 200000);
    // gamma_e at 0.55: 0.85.
    EXPECT_NEAR(table_gamma_e(0.55), 0.85, 1e-12);
    // Class 4 (silt): critical depth 3.0 B; gamma_s 16 kN/m^3, alpha 22 deg.
    EXPECT_DOUBLE_EQ(t.soil_factor.factor, 3.0);
    EXPECT_DOUBLE_EQ(t.soil_uplift.unit_weight, 16);
    EXPECT_DOUBLE_EQ(t.soil_uplift.angle, 22);
    // Correction row 2 (fill, clay with e or IL >= 0.85): eta_b 0, eta_d 1.0.
    EXPECT_DOUBLE_EQ(t.bearing_fix.eta_b, 0);
    EXPECT_DOUBLE_EQ(t.bearing_fix.eta_d, 1.0);
    // Rigid-angle table: row 0 the ratios, then C15..C40.
    EXPECT_EQ(t.b9410.rows, 7);
    EXPECT_DOUBLE_EQ(t.b9410.v[0][2], 1.0);
    EXPECT_DOUBLE_EQ(t.b9410.v[0][6], 1.8);
    EXPECT_DOUBLE_EQ(t.b9410.v[3][1], 25);
    EXPECT_DOUBLE_EQ(t.b9410.v[3][2], 200);  // h/b = 1.0 carries 200 kPa
    // Unit weights: concrete 23 (buoyant 13), reinforced 24 (buoyant 14).
    EXPECT_DOUBLE_EQ(t.unit_weights.concrete, 23);
    EXPECT_DOUBLE_EQ(t.unit_weights.concrete_buoyant, 13);
    EXPECT_DOUBLE_EQ(t.unit_weights.reinforced, 24);
    EXPECT_DOUBLE_EQ(t.unit_weights.reinforced_buoyant, 14);
    // Limits.
    EXPECT_DOUBLE_EQ(t.limits.min_depth, 0.5);
    EXPECT_DOUBLE_EQ(t.limits.column_min_ratio, 0.2);
    EXPECT_DOUBLE_EQ(t.limits.plate_ratio_limit, 2.5);
    EXPECT_DOUBLE_EQ(t.limits.plate_min_ratio, 0.15);
    EXPECT_DOUBLE_EQ(t.limits.eccentricity_limit, 6);
    // Bar lists 10..32 mm.
    EXPECT_EQ(t.column_bars.count, 10);
    EXPECT_DOUBLE_EQ(t.column_bars.dia[1], 10);
    EXPECT_DOUBLE_EQ(t.column_bars.dia[7], 22);
    EXPECT_DOUBLE_EQ(t.column_bars.dia[10], 32);
    EXPECT_EQ(t.plate_bars.count, 10);
    EXPECT_DOUBLE_EQ(t.plate_bars.dia[3], 14);
    EXPECT_DOUBLE_EQ(t.plate_bars.dia[10], 32);
    // Lower cover 70 mm; bolt grade 35: 190 N/mm^2.
    EXPECT_DOUBLE_EQ(t.bottom_cover.cover, 70);
    EXPECT_DOUBLE_EQ(t.bolt_strength, 190);
    // M36 is in the bolt table.
    bool m36 = false;
    for (long i = 1; i <= t.bolt.rows; ++i) m36 |= t.bolt.row[i].dia == 36;
    EXPECT_TRUE(m36);
}

TEST_F(SampleTables, InsertedAngleSampleJobFindsItsAngleAndAnchorGrades) {
    // slab3.dat: angle Q235 (2351, t <= 16 mm), anchors 235.
    load_job("slab3.dat", 3);
    EXPECT_DOUBLE_EQ(g_tables.angle_steel.sigma_allowed, 215);
    EXPECT_DOUBLE_EQ(g_tables.angle_steel.tau_allowed, 125);
    EXPECT_DOUBLE_EQ(g_tables.anchor_steel.tension, 170);
    EXPECT_DOUBLE_EQ(g_tables.anchor_steel.shear, 140);
    EXPECT_EQ(g_tables.bolt_strength, 0.0);  // no anchor bolts on this job
}

TEST_F(SampleTables, EverySampleJobLoadsItsTables) {
    struct Case { const char* job; long program; } cases[] = {
        {"slab3.dat", 3}, {"slab30.dat", 3}, {"slab31.dat", 31}, {"slab32.dat", 32}};
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                load_job(c.job, c.program);
                std::exit(g_tables.concrete.ft > 0 && g_tables.column_steel.fy > 0 &&
                                  g_tables.soil_uplift.angle > 0
                              ? 0
                              : 2);
            },
            testing::ExitedWithCode(0), "")
            << c.job;
    }
}

TEST_F(SampleTables, BoltTableHoldsTheStressAreasOfTheCoarseThreads) {
    // As = pi/4 (d - 0.9382 P)^2 (ISO 898-1), coarse pitch P of each size;
    // the table holds the values rounded to whole mm^2, smallest first (the
    // bolt choice takes the first row that is large enough).
    table_read_bolt();  // grade 0, no bolts on the job: no grade needed
    struct Size { double d, p; } sizes[] = {
        {20, 2.5}, {22, 2.5}, {24, 3}, {27, 3}, {30, 3.5}, {33, 3.5}, {36, 4}, {39, 4},
        {42, 4.5}, {45, 4.5}, {48, 5}, {52, 5}, {56, 5.5}, {60, 5.5}, {64, 6}};
    const TableBolt& b = g_tables.bolt;
    ASSERT_EQ(b.rows, 15);
    for (long i = 1; i <= b.rows; ++i) {
        const Size& s = sizes[i - 1];
        double as = 3.14159265358979 / 4 * std::pow(s.d - 0.9382 * s.p, 2);
        EXPECT_DOUBLE_EQ(b.row[i].dia, s.d);
        EXPECT_NEAR(b.row[i].area, as, 0.6) << s.d;
        if (i > 1) {
            EXPECT_GT(b.row[i].area, b.row[i - 1].area);
        }
        EXPECT_GT(b.row[i].spacing, 4 * s.d);  // centre spacing of the bolt group
    }
}

TEST_F(SampleTables, ConcreteAndBarTablesReadWithWholeNumberCountsAndKeys) {
    // The drawing programs read these two with "%ld" for the count and the
    // key ("%ld %lf %lf %lf" and "%ld %lf %lf %lf %lf").
    struct Case { const char* file; int values; long keys[6]; } cases[] = {
        {"T_B5019.txt", 3, {15, 20, 25, 30, 35, 40}}, {"T_B5021.txt", 4, {235, 335, 400}}};
    for (const Case& c : cases) {
        std::istringstream in(text(c.file));
        std::string line;
        std::getline(in, line);
        long n = 0;
        char rest = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%ld %c", &n, &rest), 1) << c.file;
        for (long i = 0; i < n; ++i) {
            std::getline(in, line);
            long key = 0;
            double v[4];
            int got = std::sscanf(line.c_str(), "%ld %lf %lf %lf %lf", &key, &v[0], &v[1], &v[2],
                                  &v[3]);
            EXPECT_EQ(got, 1 + c.values) << c.file << ": " << line;
            EXPECT_EQ(key, c.keys[i]) << c.file;
        }
    }
    // Design strengths of the three bar steels (GB 50010): 210, 300, 360.
    table_read_rebar_steel(TABLE_MEMBER_COLUMN, 235);
    EXPECT_DOUBLE_EQ(g_tables.column_steel.fy, 210);
    EXPECT_DOUBLE_EQ(g_tables.rebar_es, 210000);
    table_read_rebar_steel(TABLE_MEMBER_COLUMN, 400);
    EXPECT_DOUBLE_EQ(g_tables.column_steel.fy, 360);
    // C15 and C40.
    g_job.materials.concrete_grade = 15;
    table_read_concrete();
    EXPECT_DOUBLE_EQ(g_tables.concrete.ft, 0.91);
    g_job.materials.concrete_grade = 40;
    table_read_concrete();
    EXPECT_DOUBLE_EQ(g_tables.concrete.fc, 19.1);
    EXPECT_DOUBLE_EQ(g_tables.concrete.ec, 32500);
}

TEST_F(SampleTables, SoilAndFactorTablesCoverTheirCodes) {
    // Ten soil classes; classes 1-3 cohesive (hard/stiff, plastic, soft),
    // 4 silt, 5-10 granular.  Soft clay lifts the least: 15 kN/m^3, 10 deg.
    for (long c = 1; c <= 10; ++c) {
        g_job.ground.soil_class = c;
        g_tables.soil_uplift = {0, 0};
        g_tables.soil_factor.factor = 0;
        table_read_soil_uplift();
        EXPECT_GT(g_tables.soil_uplift.unit_weight, 0) << c;
        EXPECT_GT(g_tables.soil_uplift.angle, 0) << c;
        EXPECT_GT(table_read_soil_factor(), 0) << c;
    }
    g_job.ground.soil_class = 3;
    table_read_soil_uplift();
    EXPECT_DOUBLE_EQ(g_tables.soil_uplift.unit_weight, 15);
    EXPECT_DOUBLE_EQ(g_tables.soil_uplift.angle, 10);
    // Critical depths of a square base: cohesive soil hard to stiff 2.5 B,
    // plastic 2.0 B, soft 1.5 B; sand and silt 3.0 B (classes 4 to 10).
    struct Depth { long soil_class; double factor; } depths[] = {
        {1, 2.5}, {2, 2.0}, {3, 1.5}, {4, 3.0}, {7, 3.0}, {10, 3.0}};
    for (const Depth& d : depths) {
        g_job.ground.soil_class = d.soil_class;
        EXPECT_DOUBLE_EQ(table_read_soil_factor(), d.factor) << d.soil_class;
    }
    // Tension and angle towers: 1.60; gravity form of row 3: 1.10.
    g_job.materials.gamma_f_code = 3;
    table_read_gamma_f();
    EXPECT_DOUBLE_EQ(g_tables.gamma_f.gamma_f, 1.60);
    g_ctx.gravity = 1;
    table_read_gamma_f();
    EXPECT_DOUBLE_EQ(g_tables.gamma_f.gamma_f, 1.10);
    // Medium/coarse sand and gravel: eta_b 3.0, eta_d 4.4 (row 11).
    g_job.ground.bearing_fix_code = 11;
    table_read_bearing_fix();
    EXPECT_DOUBLE_EQ(g_tables.bearing_fix.eta_b, 3.0);
    EXPECT_DOUBLE_EQ(g_tables.bearing_fix.eta_d, 4.4);
    // Q390 angle of the thickest group; anchors of class 8.8.
    g_job.angle.angle_grade = 3903;
    g_job.angle.anchor_grade = 88;
    table_load_angle();
    EXPECT_DOUBLE_EQ(g_tables.angle_steel.sigma_allowed, 315);
    EXPECT_DOUBLE_EQ(g_tables.anchor_steel.shear, 320);
    // Bolt grades Q235 and Q345 anchor bolts.
    g_job.bolt.bolt_grade = 345;
    EXPECT_DOUBLE_EQ(table_read_bolt_steel(), 205);
}

}  // namespace
