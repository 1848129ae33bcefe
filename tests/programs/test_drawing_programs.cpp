// The nine foundation-type drawing programs run whole on a drawing data
// file of their own type in a copy of the sample installation.
//
// Where the expected values come from:
// - DXF: the writer's HEADER (limits (0, 0) to (600, 450), with the GBK
//   code page named for readers) and TABLES sections line by line as the
//   DXF format of the suite fixes them (the CONTINUOUS line type's group 72
//   written "   65" like the others, without tabs that strict readers
//   refuse in an integer value), the layer colours being those of
//   the sample D_Color.txt ("7 2 1": layer 0 colour 7, layer 2 colour 2,
//   layer 1 colour 1); until the sheet layouts are drawn the ENTITIES
//   section is empty.
// - Summary box: the lines the closing box shows for each drawing kind,
//   chosen by the program's traits and the sample type settings; the bill
//   of materials is not built yet, so every figure is 0.
// - Messages: the texts and captions of each program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/front_fixtures.h"
#include "tests/support/harness.h"

namespace {

const char* const JOB = "C:\\TFD\\jobs\\test.cad";

// The independent DXF check (scripts/dxf_audit.py on Debian's ezdxf): loads
// and audits the drawing and finds the layers "0", "1", "2" with their line
// types CONTINUOUS, CENTER, DASHED and the text style STANDARD.  Called as
// tests/support/dxf_check.h calls it; program_tests does not link that
// helper.
ProgRun audit_dxf(const std::string& host_path) {
    return h_shell("/usr/bin/python3 '" + h_source_dir() + "/scripts/dxf_audit.py' --layers '" +
                   host_path + "'");
}

std::string sample_cad(const char* name) {
    return h_read(h_source_dir() + "/sample/c/TFD/jobs/" + name);
}

// Summary box lines (GBK) for figures that are all 0.
const std::string SEP = "------------------------\n";
const std::string BOLTS = "  地脚螺栓(kg): 0.0\n";
const std::string ANGLE = "  插入角钢(kg): 0.0\n";
const std::string OTHER = "  其它钢材(kg): 0.0\n";
const std::string VOLUMES = "  *******************\n  基础体积(m3): 0.000\n  垫层体积(m3): 0.000\n";
const std::string CAP = "  保 护 帽(m3): 0.000\n";
const std::string RING = "  防风化层(m3): 0.000\n";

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
};

std::vector<DrawingProgram> programs() {
    return {
        {"rock_high_column_drawing", CAD_ROCK_HIGH_71, "岩石高柱基础绘图程序", "岩石高柱基础绘图程序",
         "数据文件不是岩石高柱基础的!", "D_071_ysgz.txt", "不能打开岩石高柱基础设置文件!",
         "基础绘图程序",
         "岩石嵌固高柱：单基材料统计\n" + SEP + BOLTS + OTHER + VOLUMES + CAP + RING},
        {"rock_embedded_drawing", sample_cad("draw_rock.cad"), "岩石基础绘图程序", "岩石基础绘图程序",
         "数据文件不是岩石基础的!", "D_07_ys.txt", "不能打开岩石基础设置文件!", "基础绘图程序",
         "岩石嵌固直柱：单基材料统计\n" + SEP + BOLTS + OTHER + VOLUMES + CAP + RING},
        // The direct anchor shows its bolts and no other steel.
        {"rock_anchor_drawing", CAD_ROCK_ANCHOR_72, "岩石直锚基础绘图程序", "岩石直锚基础绘图程序",
         "数据文件不是岩石直锚基础的!", "D_072_yszm.txt", "不能打开岩石直锚基础设置文件!",
         "基础绘图程序", "岩石直锚直柱：单基材料统计\n" + SEP + BOLTS + VOLUMES + CAP + RING},
        {"slab_column_drawing", sample_cad("draw_slab.cad"), "板式直柱基础绘图程序",
         "板式直柱基础绘图程序", "数据文件不是板式直柱基础的!", "D_02_rx.txt",
         "不能打开板式直柱基础设置文件!", "板式直柱基础绘图程序",
         "板式直柱：单基材料统计\n" + SEP + BOLTS + OTHER + VOLUMES + CAP},
        {"half_dug_column_drawing", sample_cad("draw_dug.cad"), "半掏挖直柱基础绘图程序",
         "掏挖基础绘图程序", "数据文件不是半掏挖直柱基础的!", "D_05_bz.txt",
         "不能打开半掏挖直柱基础设置文件!", "半掏挖直柱基础绘图程序",
         "半掏挖直柱：单基材料统计\n" + SEP + BOLTS + OTHER + VOLUMES + CAP},
        // Inserted angle (D_03_xc.txt: has_inserted_angle 1); no cap.
        {"slab_inclined_drawing", CAD_SLAB_INCLINED_3, "板式斜柱基础绘图程序", "板式斜柱基础绘图程序",
         "数据文件不是板式斜柱基础的!", "D_03_xc.txt", "不能打开板式斜柱基础设置文件!",
         "板式斜柱基础绘图程序", "板式斜柱：单基材料统计\n" + SEP + ANGLE + OTHER + VOLUMES},
        {"full_dug_drawing", CAD_FULL_DUG_4, "全掏挖基础绘图程序", "全掏挖基础绘图程序",
         "数据文件不是全掏挖基础的!", "D_04_qz.txt", "不能打开全掏挖基础设置文件!",
         "全掏挖基础绘图程序", "全掏挖直柱：单基材料统计\n" + SEP + BOLTS + OTHER + VOLUMES + CAP},
        {"stepped_drawing", CAD_STEPPED_1, "台阶式基础绘图程序", "台阶式基础绘图程序",
         "数据文件不是台阶式基础的!", "D_01_gx.txt", "不能打开台阶式基础设置文件!", "基础绘图程序",
         "台阶直柱：单基材料统计\n" + SEP + BOLTS + OTHER + VOLUMES + CAP},
        {"half_dug_inclined_drawing", CAD_HALF_DUG_INCLINED_6, "半掏挖斜插基础绘图程序",
         "掏挖基础绘图程序", "数据文件不是半掏挖斜插基础的!", "D_06_bx.txt",
         "不能打开半掏挖斜柱基础设置文件!", "半掏挖斜插基础绘图程序",
         "半掏挖斜柱：单基材料统计\n" + SEP + ANGLE + OTHER + VOLUMES},
    };
}

// The whole file of an empty sheet, line by line.
std::string expected_empty_dxf() {
    const char* lines[] = {
        // HEADER
        "  0", "SECTION", "  2", "HEADER", "  9", "$DWGCODEPAGE", "  3", "ANSI_936",
        "  9", "$LIMMIN", " 10", "0.000000", " 20", "0.000000",
        "  9", "$LIMMAX", " 10", "600.000000", " 20", "450.000000", "  0", "ENDSEC",
        // TABLES: line types
        "  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LTYPE", " 70", "     3",
        "  0", "LTYPE", "  2", "CONTINUOUS", " 70", "   64", "  3", "Solid line",
        " 72", "   65", " 73", "    0", " 40", "0.0",
        "  0", "LTYPE", "  2", "CENTER", " 70", "   64", "  3", "____ . ____ . ____",
        " 72", "   65", " 73", "    4", " 40", "20", " 49", "13", " 49", "-3", " 49", "1",
        " 49", "-3",
        "  0", "LTYPE", "  2", "DASHED", " 70", "   64", "  3", "__ __ __ __ __",
        " 72", "   65", " 73", "    2", " 40", "7", " 49", "5", " 49", "-2",
        "  0", "ENDTAB",
        // layers
        "  0", "TABLE", "  2", "LAYER", " 70", "     3",
        "  0", "LAYER", "  2", "0", " 70", "    0", " 62", "   7", "  6", "CONTINUOUS",
        "  0", "LAYER", "  2", "1", " 70", "    64", " 62", "   1", "  6", "CENTER",
        "  0", "LAYER", "  2", "2", " 70", "    64", " 62", "   2", "  6", "DASHED",
        "  0", "ENDTAB",
        // text style
        "  0", "TABLE", "  2", "STYLE", " 70", "     1",
        "  0", "STYLE", "  2", "STANDARD", " 70", "    0", " 40", "0.0", " 41", "0.5",
        " 50", "45.0", " 71", "     0", " 42", "0.2", "  3", "txt", "  4", "HZTXT",
        "  0", "ENDTAB", "  0", "ENDSEC",
        // empty ENTITIES, end of file
        "  0", "SECTION", "  2", "ENTITIES", "0", "ENDSEC", "  0", "EOF",
    };
    std::string out;
    for (const char* l : lines) out += std::string(l) + "\n";
    return out;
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
        return h_run(root, GetParam().program);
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
    EXPECT_EQ(r.err, h_box(JOB, p.summary));
    ASSERT_TRUE(h_exists(dxf()));
    EXPECT_EQ(h_read(dxf()), expected_empty_dxf());
    EXPECT_FALSE(h_exists(dxf() + ".tmp"));
    ProgRun audit = audit_dxf(dxf());
    EXPECT_EQ(audit.exit_code, 0) << audit.out << audit.err;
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
