// The nine foundation-type drawing programs run whole on a drawing data
// file of their own type in a copy of the sample installation.
//
// Where the expected values come from: the DXF and the summary box lines as
// tests/programs/test_drawing_support.h says; the messages are the texts and
// captions of each program and of the drawing start-up.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/fmt.h"
#include "tests/programs/test_drawing_support.h"
#include "tests/support/front_fixtures.h"
#include "tests/support/harness.h"

namespace {

using namespace drawing_test;

const char* const JOB = "C:\\TFD\\jobs\\test.cad";

std::string sample_cad(const char* name) {
    return h_read(h_source_dir() + "/sample/c/TFD/jobs/" + name);
}

struct DrawingProgram {
    const char* program;
    std::string cad;
    const char* title;          // caption of the data-file messages
    const char* open_caption;   // caption of "不能打开绘图数据文件!"
    const char* mismatch;
    const char* settings_file;
    const char* settings_missing;
    const char* settings_caption;
    std::string summary;        // GBK
    std::string before = "";    // boxes shown before the summary box
};

void PrintTo(const DrawingProgram& p, std::ostream* os) { *os << p.program; }

bool slab_program(const std::string& program) {
    return program == "slab_column_drawing" || program == "slab_inclined_drawing";
}

// Title of the erection-bar sketch of the slab sheets: the item number that
// the bill gives the erection bars (code s9), then "号钢筋".
std::string erection_bar_title(const std::string& clb_text) {
    std::istringstream in(clb_text);
    long n = 0;
    in >> n;
    std::string line;
    std::getline(in, line);
    for (long k = 0; k < n && std::getline(in, line); ++k) {
        std::istringstream row(line);
        std::string no, code;
        if (row >> no >> code && code == "s9") return no + "号钢筋";
    }
    return "no erection-bar row";
}

// The column stirrups and their inner ties count as the reinforcement
// elevation draws them: on a stepped or slab base the run's spaces + 1 and
// the one below the column foot (slab column, slab inclined, stepped: one
// stirrup and one tie fewer than the former bills, the stepped stirrup two
// fewer), without steps one more tie (half-excavated), and the rock high
// column's spaces + 1 (one stirrup more).
std::vector<DrawingProgram> programs() {
    return {
        {"rock_high_column_drawing", CAD_ROCK_HIGH_71, "岩石高柱基础绘图程序", "岩石高柱基础绘图程序",
         "数据文件不是岩石高柱基础的!", "D_071_ysgz.txt", "不能打开岩石高柱基础设置文件!",
         "基础绘图程序",
         R"(岩石嵌固高柱：单基材料统计
------------------------
  地脚螺栓(kg): 51.3
  其它钢材(kg): 97.3
  *******************
  基础体积(m3): 1.885
  垫层体积(m3): 0.000
  保 护 帽(m3): 0.035
  防风化层(m3): 2.290
)"},
        {"rock_embedded_drawing", sample_cad("draw_rock.cad"), "岩石基础绘图程序", "岩石基础绘图程序",
         "数据文件不是岩石基础的!", "D_07_ys.txt", "不能打开岩石基础设置文件!", "基础绘图程序",
         R"(岩石嵌固直柱：单基材料统计
------------------------
  地脚螺栓(kg): 77.6
  其它钢材(kg): 9.8
  *******************
  基础体积(m3): 1.485
  垫层体积(m3): 0.000
  保 护 帽(m3): 0.035
  防风化层(m3): 3.053
)"},
        // The direct anchor shows its bolts and no other steel.
        {"rock_anchor_drawing", CAD_ROCK_ANCHOR_72, "岩石直锚基础绘图程序", "岩石直锚基础绘图程序",
         "数据文件不是岩石直锚基础的!", "D_072_yszm.txt", "不能打开岩石直锚基础设置文件!",
         "基础绘图程序", R"(岩石直锚直柱：单基材料统计
------------------------
  地脚螺栓(kg): 79.9
  *******************
  基础体积(m3): 0.018
  垫层体积(m3): 0.000
  保 护 帽(m3): 0.035
  防风化层(m3): 0.432
)"},
        {"slab_column_drawing", sample_cad("draw_slab.cad"), "板式直柱基础绘图程序",
         "板式直柱基础绘图程序", "数据文件不是板式直柱基础的!", "D_02_rx.txt",
         "不能打开板式直柱基础设置文件!", "板式直柱基础绘图程序",
         R"(板式直柱：单基材料统计
------------------------
  地脚螺栓(kg): 51.3
  其它钢材(kg): 366.1
  *******************
  基础体积(m3): 2.875
  垫层体积(m3): 0.730
  保 护 帽(m3): 0.035
)", h_box("基础绘图程序", "地栓箍筋与主柱箍筋相碰，程序是否继续？", "question") + h_box("基础绘图程序", "主筋垂直锚固长度不满足，程序已弯钩处理!", "notice")},
        {"half_dug_column_drawing", sample_cad("draw_dug.cad"), "半掏挖直柱基础绘图程序",
         "掏挖基础绘图程序", "数据文件不是半掏挖直柱基础的!", "D_05_bz.txt",
         "不能打开半掏挖直柱基础设置文件!", "半掏挖直柱基础绘图程序",
         R"(半掏挖直柱：单基材料统计
------------------------
  地脚螺栓(kg): 92.9
  其它钢材(kg): 153.6
  *******************
  基础体积(m3): 3.660
  垫层体积(m3): 0.000
  保 护 帽(m3): 0.040
)"},
        // Inserted angle (D_03_xc.txt: has_inserted_angle 1); no cap.
        {"slab_inclined_drawing", CAD_SLAB_INCLINED_3, "板式斜柱基础绘图程序", "板式斜柱基础绘图程序",
         "数据文件不是板式斜柱基础的!", "D_03_xc.txt", "不能打开板式斜柱基础设置文件!",
         "板式斜柱基础绘图程序", R"(板式斜柱：单基材料统计
------------------------
  插入角钢(kg): 50.7
  其它钢材(kg): 359.1
  *******************
  基础体积(m3): 2.880
  垫层体积(m3): 0.730
)", h_box("基础绘图程序", "主筋垂直锚固长度不满足，程序已弯钩处理!", "notice")},
        {"full_dug_drawing", CAD_FULL_DUG_4, "全掏挖基础绘图程序", "全掏挖基础绘图程序",
         "数据文件不是全掏挖基础的!", "D_04_qz.txt", "不能打开全掏挖基础设置文件!",
         "全掏挖基础绘图程序", R"(全掏挖直柱：单基材料统计
------------------------
  地脚螺栓(kg): 92.9
  其它钢材(kg): 96.7
  *******************
  基础体积(m3): 3.993
  垫层体积(m3): 0.000
  保 护 帽(m3): 0.040
)"},
        {"stepped_drawing", CAD_STEPPED_1, "台阶式基础绘图程序", "台阶式基础绘图程序",
         "数据文件不是台阶式基础的!", "D_01_gx.txt", "不能打开台阶式基础设置文件!", "基础绘图程序",
         R"(台阶直柱：单基材料统计
------------------------
  地脚螺栓(kg): 30.9
  其它钢材(kg): 48.1
  *******************
  基础体积(m3): 3.530
  垫层体积(m3): 0.625
  保 护 帽(m3): 0.030
)"},
        {"half_dug_inclined_drawing", CAD_HALF_DUG_INCLINED_6, "半掏挖斜插基础绘图程序",
         "掏挖基础绘图程序", "数据文件不是半掏挖斜插基础的!", "D_06_bx.txt",
         "不能打开半掏挖斜柱基础设置文件!", "半掏挖斜插基础绘图程序",
         R"(半掏挖斜柱：单基材料统计
------------------------
  插入角钢(kg): 108.3
  其它钢材(kg): 145.1
  *******************
  基础体积(m3): 3.667
  垫层体积(m3): 0.000
)"},
    };
}

class DrawingPrograms : public ::testing::TestWithParam<DrawingProgram> {
protected:
    std::string root;
    void SetUp() override {
        root = h_make_root(true);
        ASSERT_FALSE(root.empty());
        h_write(h_host(root, "C:\\TFD\\program\\T_Name.txt"), std::string(JOB) + "\n");
    }
    void TearDown() override { h_cleanup(root); }

    std::string dxf() const { return h_host(root, "C:\\TFD\\jobs\\test.dxf"); }
    ProgRun run(const std::string& cad) {
        h_write(h_host(root, JOB), cad);
        // A clash question of the column ties is answered Yes.
        return h_run(root, GetParam().program, {}, "y\n");
    }
    // A failed run leaves neither a drawing nor a temporary file.
    void expect_no_drawing() const {
        EXPECT_FALSE(h_exists(dxf()));
        EXPECT_FALSE(h_exists(dxf() + ".tmp"));
    }
};

TEST_P(DrawingPrograms, WritesTheSheetAndShowsTheSummary) {
    const DrawingProgram& p = GetParam();
    ProgRun r = run(p.cad);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, p.before + h_box(JOB, p.summary));
    ASSERT_TRUE(h_exists(dxf()));
    // Titles of the material table and of the main views: the reinforcement
    // elevation, or the direct anchor's section and elevation beside its
    // plan layout.
    std::vector<std::string> titles = {"材 料 表", "配 筋 图"};
    if (std::string(p.program) == "rock_anchor_drawing")
        titles = {"材 料 表", "剖面图", "立 面 图", "平面布置图"};
    const std::string clb = h_read(h_host(root, "C:\\TFD\\D_Clb.Txt"));
    if (slab_program(p.program)) titles.push_back(erection_bar_title(clb));
    expect_drawn_sheet(dxf(), clb, titles);
    EXPECT_FALSE(h_exists(dxf() + ".tmp"));
}

TEST_P(DrawingPrograms, MissingDrawingDataFile) {
    const DrawingProgram& p = GetParam();
    ProgRun r = h_run(root, p.program);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box(p.open_caption, "不能打开绘图数据文件!"));
    expect_no_drawing();
}

TEST_P(DrawingPrograms, DataFileOfAnotherType) {
    const DrawingProgram& p = GetParam();
    std::string cad = p.cad;
    size_t eol = cad.find('\n', 5);  // the TYPE value line
    cad.replace(5, eol - 5, " 99 1");
    ProgRun r = run(cad);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box(p.title, p.mismatch));
    expect_no_drawing();
}

TEST_P(DrawingPrograms, MissingTypeSettingsFile) {
    const DrawingProgram& p = GetParam();
    std::string settings = std::string("C:\\TFD\\program\\") + p.settings_file;
    ASSERT_EQ(std::remove(h_host(root, settings).c_str()), 0);
    ProgRun r = run(p.cad);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box(p.settings_caption, p.settings_missing));
    expect_no_drawing();
}

// A bolt diameter that the bolt table lacks (M34 for the file's own bolt)
// ends every program with bolts before anything is written: no sheet, no
// anchor-bolt data file, no material list and no material hand-off.
TEST_P(DrawingPrograms, BoltMissingFromTheBoltTable) {
    const DrawingProgram& p = GetParam();
    std::string cad = p.cad;
    size_t bolt = cad.find("\nBOLT\n");
    if (bolt == std::string::npos) GTEST_SKIP() << "no anchor bolts";
    size_t line = cad.find('\n', bolt + 6) + 1;   // " <count> <diameter> <spacing>"
    size_t end = cad.find('\n', line);
    std::string values = cad.substr(line, end - line);
    size_t a = values.find_first_not_of(' ');
    a = values.find(' ', a);
    size_t b = values.find(' ', a + 1);
    values.replace(a + 1, b - a - 1, "34");
    cad.replace(line, end - line, values);
    ProgRun r = run(cad);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box("基础绘图程序", "D_bolt_cad.txt文件中没有M34地脚螺栓的数据，不能绘图!"))
        << values;
    expect_no_drawing();
    EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\jobs\\B_test.cad")));
    EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\jobs\\L_test.cad")));
    EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\D_Clb.Txt")));
}

// The files of the drawing start-up and of the DXF writer, each missing in
// turn, end every program before a drawing is written.
TEST_P(DrawingPrograms, MissingStartupFile) {
    const DrawingProgram& p = GetParam();
    struct Case {
        const char* file;
        const char* caption;
        const char* message;
    } cases[] = {
        {"c:\\Vekmar\\ZuliPath.txt", "铁塔基础绘图程序", "不能打开c:\\Vekmar\\ZuliPath.txt文件!"},
        {"C:\\TFD\\program\\T_Name.txt", "铁塔基础绘图程序", "不能打开T_Name.txt文件!"},
        {"C:\\TFD\\program\\D_Control.txt", "基础绘图程序", "不能打开D_Control.txt控制文件!"},
        {"C:\\TFD\\program\\D_SetCad.txt", "基础绘图程序", "不能打开D_SetCad设置文件!"},
        {"C:\\TFD\\program\\D_draw.txt", "基础绘图程序", "不能打开D_draw设置文件!"},
        {"C:\\TFD\\program\\D_Color.txt", "基础绘图程序", "不能打开D_Color.txt文件!"},
    };
    h_write(h_host(root, JOB), p.cad);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string host = h_host(root, c.file);
        std::string kept = h_read(host);
        ASSERT_EQ(std::remove(host.c_str()), 0);
        ProgRun r = h_run(root, p.program);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.err, h_box(c.caption, c.message));
        expect_no_drawing();
        h_write(host, kept);
    }
}

// Each section keyword in turn replaced by a wrong word: the message names
// the section before it (TYPE for the first word).
TEST_P(DrawingPrograms, WrongSectionKeyword) {
    const DrawingProgram& p = GetParam();
    bool angle = p.cad.find("\nXCJG\n") != std::string::npos;
    struct Case {
        const char* keyword;
        const char* message;
    } cases[] = {
        {"TYPE", "数据文件有误，TYPE段内!"},
        {"DESI", "数据文件有误，TYPE段内!"},
        {"SIZE", "数据文件有误，DESI段内!"},
        {angle ? "XCJG" : "BOLT", "数据文件有误，SIZE段内!"},
        {"DRAW", angle ? "数据文件有误，XCJG段内!" : "数据文件有误，BOLT段内!"},
        {"END", "数据文件有误，DRAW段内!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        std::string cad = p.cad;
        std::string line = std::string(c.keyword) + "\n";
        size_t at = cad.rfind(line);  // END is the last line
        if (std::string(c.keyword) == "TYPE") at = 0;
        ASSERT_NE(at, std::string::npos);
        cad.replace(at, line.size(), "WORD\n");
        ProgRun r = run(cad);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.err, h_box(p.title, c.message));
        expect_no_drawing();
    }
}

INSTANTIATE_TEST_SUITE_P(Nine, DrawingPrograms, ::testing::ValuesIn(programs()),
                         [](const ::testing::TestParamInfo<DrawingProgram>& info) {
                             return std::string(info.param.program);
                         });

// The drawing kinds that the nine runs above do not reach, with the box each
// shows: a slab straight column of three steps (202, the title of 201); a
// slab inclined column of three steps (212), with its inserted angle (type
// 30) or held by anchor bolts (type 32: the bolt line in the angle's place,
// D_03_xc.txt having has_inserted_angle 1).  Each lists one stirrup and one
// tie fewer than the former bills (0.48 + 0.36 kg), as its elevation draws.
TEST(DrawingKinds, KindsOfOtherStepCounts) {
    const std::string three_steps = "SIZE\n 600 1500 200 3\n 650  300  200 \n 300  200  200 \n";
    auto with_three_steps = [&](std::string cad) {
        size_t a = cad.find("SIZE\n"), b = cad.find("\nBOLT\n");
        if (b == std::string::npos) b = cad.find("\nXCJG\n");
        return cad.substr(0, a) + three_steps + cad.substr(b + 1);
    };
    std::string type30 = with_three_steps(CAD_SLAB_INCLINED_3);
    type30.replace(type30.find(" 3 1\n"), 5, " 30 1\n");
    struct Case {
        const char* what;
        const char* program;
        std::string cad;
        std::string summary;
        std::string before;  // the tie-clash question (answered Yes) and notices
        bool erection_bars;  // the bill lists them (s9)
    } cases[] = {
        {"202", "slab_column_drawing", with_three_steps(CAD_SLAB_2),
         R"(板式直柱：单基材料统计
------------------------
  地脚螺栓(kg): 51.3
  其它钢材(kg): 107.4
  *******************
  基础体积(m3): 4.555
  垫层体积(m3): 0.960
  保 护 帽(m3): 0.035
)", h_box("基础绘图程序", "地栓箍筋与主柱箍筋相碰，程序是否继续？", "question") + h_box("基础绘图程序", "主筋垂直锚固长度不满足，程序已弯钩处理!", "notice"), false},
        {"212, type 30", "slab_inclined_drawing", type30,
         R"(板式斜柱：单基材料统计
------------------------
  插入角钢(kg): 22.6
  其它钢材(kg): 306.5
  *******************
  基础体积(m3): 4.560
  垫层体积(m3): 0.960
)", h_box("基础绘图程序", "主筋垂直锚固长度不满足，程序已弯钩处理!", "notice"), true},
        {"212, type 32", "slab_inclined_drawing", CAD_SLAB_INCLINED_32,
         R"(板式斜柱：单基材料统计
------------------------
  地脚螺栓(kg): 51.3
  其它钢材(kg): 314.2
  *******************
  基础体积(m3): 4.560
  垫层体积(m3): 0.960
)", h_box("基础绘图程序", "地栓箍筋与主柱箍筋相碰，程序是否继续？", "question") + h_box("基础绘图程序", "主筋垂直锚固长度不满足，程序已弯钩处理!", "notice"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.cad.find(three_steps), std::string::npos);
        std::string root = h_make_root(true);
        h_write(h_host(root, "C:\\TFD\\program\\T_Name.txt"), std::string(JOB) + "\n");
        h_write(h_host(root, JOB), c.cad);
        ProgRun r = h_run(root, c.program, {}, "y\n");
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(r.err, c.before + h_box(JOB, c.summary));
        std::string dxf = h_host(root, "C:\\TFD\\jobs\\test.dxf");
        // The erection-bar sketch names the bill's item; the straight
        // column of three steps lists no erection bars and has no sketch.
        const std::string clb = h_read(h_host(root, "C:\\TFD\\D_Clb.Txt"));
        if (c.erection_bars) {
            expect_drawn_sheet(dxf, clb, {"材 料 表", erection_bar_title(clb)});
        } else {
            expect_drawn_sheet(dxf, clb, {"材 料 表"});
            EXPECT_EQ(erection_bar_title(clb), "no erection-bar row");
            EXPECT_EQ(h_read(dxf).find("号钢筋"), std::string::npos);
        }
        h_cleanup(root);
    }
}

// The compression foundation of the slab straight-column and stepped
// programs continues from the tension run's hand-off file.
TEST(DrawingCompressionRun, MissingHandOffFile) {
    struct Case {
        const char* program;
        std::string cad;
    } cases[] = {{"slab_column_drawing", CAD_SLAB_2}, {"stepped_drawing", CAD_STEPPED_1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        std::string root = h_make_root(true);
        h_write(h_host(root, "C:\\TFD\\program\\T_Name.txt"), std::string(JOB) + "\n");
        std::string cad = c.cad;
        cad.replace(cad.find(" 1\nDESI"), 2, " 2");  // load kind 2
        h_write(h_host(root, JOB), cad);
        ProgRun r = h_run(root, c.program);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.err, h_box("基础绘图程序", "不能打开T_namely文件!"));
        EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\jobs\\test.dxf")));
        h_cleanup(root);
    }
}

// A tower's tension foundation (load kind 1) is drawn on the lengthened A2
// sheet with its tables from the top; its compression foundation, drawn in a
// later run from the tension run's hand-off file, adds no frame and no table
// header (its rows continue the tension run's table) and audits clean.
TEST(DrawingCompressionRun, FollowsTheTensionRun) {
    struct Case {
        const char* program;
        std::string cad;
    } cases[] = {{"slab_column_drawing", CAD_SLAB_2}, {"stepped_drawing", CAD_STEPPED_1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        std::string root = h_make_root(true);
        h_write(h_host(root, "C:\\TFD\\program\\T_Name.txt"), std::string(JOB) + "\n");
        const std::string dxf = h_host(root, "C:\\TFD\\jobs\\test.dxf");
        h_write(h_host(root, JOB), c.cad);
        ProgRun tension = h_run(root, c.program, {}, "y\n");
        EXPECT_EQ(tension.exit_code, 0) << tension.err;
        std::string clb = h_read(h_host(root, "C:\\TFD\\D_Clb.Txt"));
        std::vector<std::string> titles = {"材 料 表", "配 筋 图"};
        if (slab_program(c.program)) titles.push_back(erection_bar_title(clb));
        expect_drawn_sheet(dxf, clb, titles);
        EXPECT_TRUE(h_exists(h_host(root, "C:\\TFD\\program\\T_namely.Txt")));

        std::string cad = c.cad;
        cad.replace(cad.find(" 1\nDESI"), 2, " 2");  // load kind 2
        h_write(h_host(root, JOB), cad);
        ProgRun compression = h_run(root, c.program, {}, "y\n");
        EXPECT_EQ(compression.exit_code, 0) << compression.err;
        clb = h_read(h_host(root, "C:\\TFD\\D_Clb.Txt"));
        titles = {"配 筋 图"};
        if (slab_program(c.program)) titles.push_back(erection_bar_title(clb));
        expect_drawn_sheet(dxf, clb, titles);
        EXPECT_FALSE(dxf_contents(h_read(dxf)).has_text("材 料 表"));
        h_cleanup(root);
    }
}

// The rock direct-anchor sheet draws its plan layout at the footprint scale
// 60 of the other sheets: each block of CAD_ROCK_ANCHOR_72, twice its outer
// extent of 600 = 1200 square, is drawn 1200/60 = 20 square about
// (135 -/+ 50, 130 -/+ 35) (tension: the legs 70 apart), not 1200/E, which
// ran over the section view beside it.
TEST(DrawingRockAnchorSheet, PlanLayoutAtTheFootprintScale) {
    std::string root = h_make_root(true);
    h_write(h_host(root, "C:\\TFD\\program\\T_Name.txt"), std::string(JOB) + "\n");
    h_write(h_host(root, JOB), CAD_ROCK_ANCHOR_72);
    ProgRun r = h_run(root, "rock_anchor_drawing");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    std::string dxf = h_read(h_host(root, "C:\\TFD\\jobs\\test.dxf"));
    auto line = [](double x1, double y1, double x2, double y2) {
        char b[200];
        std::snprintf(b, sizeof b, "  0\nLINE\n  8\n0\n 10\n%f\n 20\n%f\n 11\n%f\n 21\n%f\n", x1,
                      y1, x2, y2);
        return std::string(b);
    };
    for (double cx : {85.0, 185.0})
        for (double cy : {95.0, 165.0}) {
            EXPECT_NE(dxf.find(line(cx - 10, cy - 10, cx + 10, cy - 10)), std::string::npos)
                << cx << " " << cy;
            EXPECT_NE(dxf.find(line(cx + 10, cy + 10, cx - 10, cy + 10)), std::string::npos)
                << cx << " " << cy;
        }
    h_cleanup(root);
}

// A foundation count of 0 would divide every figure of the summary box.
TEST(DrawingFoundationCount, ZeroIsRejected) {
    std::string root = h_make_root(true);
    h_write(h_host(root, "C:\\TFD\\program\\T_Name.txt"), std::string(JOB) + "\n");
    std::string cad = CAD_ROCK_7;
    cad.replace(cad.find(" 4 50 50\n"), 9, " 0 50 50\n");
    h_write(h_host(root, JOB), cad);
    ProgRun r = h_run(root, "rock_embedded_drawing");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, h_box("岩石基础绘图程序",
                           std::string("数据文件有误，DESI段内!\n") + JOB + "\n基础个数为0，应大于0!"));
    EXPECT_FALSE(h_exists(h_host(root, "C:\\TFD\\jobs\\test.dxf")));
    h_cleanup(root);
}

}  // namespace

namespace {

// A slab inclined column drawn without its inserted angle (D_03_xc.txt:
// has_inserted_angle 0) lists rebar only: the summary files carry no angle
// weight, and the other steel is the whole bill.
TEST(DrawingSummaryFiles, SheetWithoutAngleItemsHasNoAngleWeight) {
    std::string root = h_make_root(true);
    h_write(h_host(root, "C:\\TFD\\program\\T_Name.txt"), std::string(JOB) + "\n");
    h_write(h_host(root, "C:\\TFD\\program\\D_03_xc.txt"), "1 1 1 0\n1 300 12\n0 26 0\n");
    h_write(h_host(root, JOB), CAD_SLAB_INCLINED_3);
    ProgRun r = h_run(root, "slab_inclined_drawing");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // The bill's total weights, the last field of each row.
    const std::string clb = h_read(h_host(root, "C:\\TFD\\D_Clb.Txt"));
    ASSERT_EQ(clb.find(" j1 "), std::string::npos) << clb;
    double total = 0;
    size_t at = clb.find('\n') + 1;
    int rows = std::atoi(clb.c_str());
    ASSERT_GT(rows, 4);   // more rows than the four once summed as angle steel
    for (int i = 0; i < rows; ++i) {
        size_t end = clb.find('\n', at);
        std::string row = clb.substr(at, end - at);
        total += std::atof(row.c_str() + row.rfind(' ') + 1);
        at = end + 1;
    }
    const std::string overview = h_read(h_host(root, "C:\\TFD\\jobs\\L_test.cad"));
    EXPECT_NE(overview.find(fmt_string("\n0.0 %.1f \n", total)), std::string::npos) << overview;
    const std::string csv = h_read(h_host(root, "C:\\TFD\\jobs\\test.txt"));
    EXPECT_EQ(csv.rfind(fmt_string("test,200,0,0.00,%.2f,", total), 0), 0u) << csv;
    h_cleanup(root);
}

}  // namespace

namespace {

// The rock direct anchor's section: its dimension chains and title reach 61
// below its square of half-side outer_extent / S.  The fixture's 600 mm cap
// at the section scale 10 (half-side 60) would put the title 11 below the
// frame at the layout's y = 130: the section is lifted to 20 + 61 + 1 + 60 =
// 142, its centre line from 265 + 62 = 327 to 265 - 62 = 203.  At the scale
// 15 (half-side 40, 122 < 130) it stays at 130.
TEST(DrawingSheetFit, RockAnchorSectionLiftedClearOfTheFrameBottom) {
    struct Case {
        const char* scales;
        std::string centre_line;
    } cases[] = {
        {" 20 10\n", "LINE\n  8\n1\n 10\n327.000000\n 20\n142.000000\n 11\n203.000000\n 21\n142.000000\n"},
        {" 20 15\n", "LINE\n  8\n1\n 10\n307.000000\n 20\n130.000000\n 11\n223.000000\n 21\n130.000000\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scales);
        std::string root = h_make_root(true);
        h_write(h_host(root, "C:\\TFD\\program\\T_Name.txt"), std::string(JOB) + "\n");
        std::string cad = CAD_ROCK_ANCHOR_72;
        cad.replace(cad.find(" 20 10\n"), 7, c.scales);
        h_write(h_host(root, JOB), cad);
        ProgRun r = h_run(root, "rock_anchor_drawing");
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const std::string dxf = h_host(root, "C:\\TFD\\jobs\\test.dxf");
        EXPECT_NE(h_read(dxf).find(c.centre_line), std::string::npos);
        ProgRun fit = h_shell("/usr/bin/python3 '" + h_source_dir() + "/tests/sheets/sheet_fit.py' '" +
                              dxf + "'");
        EXPECT_EQ(fit.exit_code, 0) << fit.out;
        h_cleanup(root);
    }
}

}  // namespace

namespace {

// Sheets whose notes block met another view or left the frame.  Each case
// designs a sample job and draws it with the sample notes (13 lines of 5,
// 7 apart), finds the notes' first line and, where the erection-bar sketch
// was moved, the right extension line of its upper leg's "100" dimension
// (x + 60, from y + 31 down to y + 22 of the sketch's point), exactly; then
// tests/sheets/sheet_fit.py --notes finds every line of the notes inside
// the frame and no entity in one.
// - slab3, slab inclined with the tower leg (connection form 1): the leg's
//   B-B section of the stub angle reaches x = 488 up to y = 137, into the
//   notes lines 11 to 13 drawn from (450, 200); from (490, 200) they clear
//   it by 2.  The sketch at (531, 83): its upper leg ends at 591, 3 inside
//   the frame (594).
// - slab32, slab inclined held by anchor bolts: the sketch at (485, 110)
//   reached y = 142 and the notes' last line lies at 116 to 121; at
//   (485, 82) its top is 114.
// - dug4 without anchor bolts (bolt option 2 in D_04_qz.txt) on the compact
//   sheet (sheet size 3 in D_Control.txt): from y = 95 the 13th line stood at
//   11, 4 below the frame (15); from 101 it stands at 17.
TEST(DrawingSheetFit, NotesBlockClearOfTheViewsAndInsideTheFrame) {
    struct Case {
        const char* job;
        const char* design;
        const char* drawing;
        const char* control;    // D_Control.txt, or nullptr for the sample's
        const char* qz;         // D_04_qz.txt, or nullptr for the sample's
        std::vector<std::string> at;
    } cases[] = {
        {"slab3", "slab_inclined_design", "slab_inclined_drawing", nullptr, nullptr,
         {"TEXT\n  8\n0\n 10\n490.000000\n 20\n200.000000\n",
          "LINE\n  8\n0\n 10\n591.000000\n 20\n114.000000\n 11\n591.000000\n 21\n105.000000\n"}},
        {"slab32", "slab_inclined_bolt_design", "slab_inclined_drawing", nullptr, nullptr,
         {"TEXT\n  8\n0\n 10\n450.000000\n 20\n200.000000\n",
          "LINE\n  8\n0\n 10\n545.000000\n 20\n113.000000\n 11\n545.000000\n 21\n104.000000\n"}},
        {"dug4", "full_dug_design", "full_dug_drawing", "1 1 0 3 0 0 1\n0 1 45\n1 1 0\n",
         "2 1 0\n14 2000\n1 0\n",
         {"TEXT\n  8\n0\n 10\n280.000000\n 20\n101.000000\n",
          "TEXT\n  8\n0\n 10\n280.000000\n 20\n17.000000\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job);
        std::string root = h_make_root(true);
        if (c.control) h_write(h_host(root, "C:\\TFD\\program\\D_Control.txt"), c.control);
        if (c.qz) h_write(h_host(root, "C:\\TFD\\program\\D_04_qz.txt"), c.qz);
        const std::string job = std::string("C:\\TFD\\jobs\\") + c.job;
        ProgRun d = h_run(root, c.design, {job + ".dat"});
        ASSERT_EQ(d.exit_code, 0) << d.err;
        h_write(h_host(root, "C:\\TFD\\program\\T_Name.txt"), job + ".cad\n");
        ProgRun r = h_run(root, c.drawing, {}, "y\n");
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const std::string dxf = h_host(root, job + ".dxf");
        const std::string text = h_read(dxf);
        for (const std::string& s : c.at) EXPECT_NE(text.find(s), std::string::npos) << s;
        ProgRun fit = h_shell("/usr/bin/python3 '" + h_source_dir() +
                              "/tests/sheets/sheet_fit.py' --notes '" + dxf + "'");
        EXPECT_EQ(fit.exit_code, 0) << fit.out;
        h_cleanup(root);
    }
}

}  // namespace
