// A job in a folder with a Chinese name and with a Chinese job name
// (C:\TFD\工程\基础甲.dat, GBK in memory, UTF-8 in the host's file names):
// designed with its name on the command line, drawn through T_Name.txt, its
// anchor bolts drawn from B_基础甲.cad.  The Windows build runs the same
// chain under Wine (scripts/test-windows).
//
// Where the expected values come from: the same job in the ASCII-named
// sample folder (C:\TFD\jobs\slab2.dat), run in the same installation.  The
// name may change only the texts that print it: the report's "数据文件："
// line, the captions of the closing boxes and the job name field of the
// summary files; the drawing data file and the DXF are the same byte for
// byte.
#include <gtest/gtest.h>

#include <string>

#include "tests/programs/test_drawing_support.h"
#include "tests/support/harness.h"

namespace {

using drawing_test::audit_dxf;

const std::string kFolder = "C:\\TFD\\工程\\";
const std::string kAscii = "C:\\TFD\\jobs\\";

// Host name of a Windows path of the installation: GBK names are UTF-8 on
// the host.
std::string host(const std::string& root, const std::string& winpath) {
    return h_host(root, h_utf8(winpath));
}

std::string replace_all(std::string s, const std::string& from, const std::string& to) {
    for (size_t i = s.find(from); i != std::string::npos; i = s.find(from, i + to.size()))
        s.replace(i, from.size(), to);
    return s;
}

class ChineseNames : public testing::Test {
protected:
    std::string root;
    void SetUp() override {
        root = h_make_root(true);
        ASSERT_FALSE(root.empty());
        h_write(host(root, kFolder + "基础甲.dat"), h_read(host(root, kAscii + "slab2.dat")));
    }
    void TearDown() override { h_cleanup(root); }
    void name_file(const std::string& winpath) {
        h_write(host(root, "C:\\TFD\\program\\T_Name.txt"), winpath + "\n");
    }
};

TEST_F(ChineseNames, DesignDrawingAndBoltsRunAsForAnAsciiName) {
    // The reference: the sample job under its own name.
    ASSERT_EQ(h_run(root, "slab_column_design", {kAscii + "slab2.dat"}).exit_code, 0);
    name_file(kAscii + "slab2.cad");
    ASSERT_EQ(h_run(root, "slab_column_drawing").exit_code, 0);
    const std::string ref_res = h_read(host(root, kAscii + "slab2.res"));
    const std::string ref_cad = h_read(host(root, kAscii + "slab2.cad"));
    const std::string ref_dxf = h_read(host(root, kAscii + "slab2.dxf"));
    const std::string ref_txt = h_read(host(root, kAscii + "slab2.txt"));
    const std::string ref_l = h_read(host(root, kAscii + "L_slab2.cad"));
    const std::string ref_b = h_read(host(root, kAscii + "B_slab2.cad"));
    ASSERT_NE(ref_res.find("数据文件：" + kAscii + "slab2.dat\n"), std::string::npos);

    // Design, the name (GBK) on the command line.
    ProgRun design = h_run(root, "slab_column_design", {kFolder + "基础甲.dat"});
    ASSERT_EQ(design.exit_code, 0) << design.err;
    EXPECT_EQ(design.err, h_box(kFolder + "基础甲.dat", "板式直柱基础设计计算完成!"));
    EXPECT_EQ(h_read(host(root, kFolder + "基础甲.res")),
              replace_all(ref_res, "数据文件：" + kAscii + "slab2.dat", "数据文件：" + kFolder + "基础甲.dat"));
    EXPECT_EQ(h_read(host(root, kFolder + "基础甲.cad")), ref_cad);

    // Drawing, the path in T_Name.txt.
    name_file(kFolder + "基础甲.cad");
    ProgRun drawing = h_run(root, "slab_column_drawing");
    ASSERT_EQ(drawing.exit_code, 0) << drawing.err;
    EXPECT_EQ(drawing.err.substr(0, drawing.err.find('\n') + 1), "[" + h_utf8(kFolder + "基础甲.cad") + "] info\n");
    EXPECT_EQ(h_read(host(root, kFolder + "基础甲.dxf")), ref_dxf);
    EXPECT_EQ(h_read(host(root, kFolder + "B_基础甲.cad")), ref_b);
    // The summary files carry the job name: "slab2,200,..." and "... slab2".
    EXPECT_EQ(h_read(host(root, kFolder + "基础甲.txt")), replace_all(ref_txt, "slab2", "基础甲"));
    EXPECT_EQ(h_read(host(root, kFolder + "L_基础甲.cad")), replace_all(ref_l, "slab2", "基础甲"));

    // Anchor-bolt sheet from the B_ file of the Chinese-named job.
    name_file(kFolder + "B_基础甲.cad");
    ProgRun bolts = h_run(root, "anchor_bolt_drawing");
    ASSERT_EQ(bolts.exit_code, 0) << bolts.err;
    EXPECT_EQ(bolts.err.substr(0, bolts.err.find('\n') + 1), "[" + h_utf8(kFolder + "B_基础甲.cad") + "] info\n");
    const std::string bolt_dxf = host(root, kFolder + "B_基础甲.dxf");
    ASSERT_TRUE(h_exists(bolt_dxf));
    ProgRun audit = audit_dxf(bolt_dxf);
    EXPECT_EQ(audit.exit_code, 0) << audit.out;
}

TEST_F(ChineseNames, JobNamedInTNameTxt) {
    // A design program without a command line takes the job from T_Name.txt.
    name_file(kFolder + "基础甲.dat");
    ProgRun design = h_run(root, "slab_column_design");
    ASSERT_EQ(design.exit_code, 0) << design.err;
    EXPECT_EQ(design.err, h_box(kFolder + "基础甲.dat", "板式直柱基础设计计算完成!"));
    EXPECT_TRUE(h_exists(host(root, kFolder + "基础甲.cad")));
}

}  // namespace
