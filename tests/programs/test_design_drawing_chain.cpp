// Design run, then drawing run: each of the slab inclined-column, slab
// straight-column and stepped design programs writes the drawing data file
// of a sample job, and the drawing program of the same foundation type
// draws from that very file (its path in program\T_Name.txt) without a
// message other than its closing box.
//
// Where the expected values come from:
// - the design side: its closing box (the design programs' texts) and the
//   drawing data file byte for byte: for slab3 and slab32 against
//   tests/data/expected/<job>.cad, worked out by hand from the job and the
//   tables (derivation in tests/programs/test_check_runs.cpp);
//   for slab2 and step1 against the texts of
//   tests/support/front_fixtures.h, which the whole-program tests of those
//   design programs derive;
// - the drawing side: the empty sheet and the summary box lines of
//   tests/programs/test_drawing_programs.cpp; the box shows the lines of
//   the drawing kind that the file asks for (slab3: inserted angle; slab32:
//   anchor bolts of the bolted inclined column; slab2 and step1: anchor
//   bolts and cap).  The column stirrups and ties count as the elevation
//   draws them: the run's spaces + 1 and the one below the column foot,
//   one fewer than the former bills (slab3: 11 -> 10 of 0.48 and 0.36 kg,
//   -0.9; slab2 and slab32: 11 -> 10 of 1.18 and 1.01 kg, -2.2; step1: 10
//   -> 8 and 9 -> 8).  That the values land where they are meant is tested
//   on the same files by tests/unit/test_front_design_files.cpp.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/programs/test_drawing_support.h"
#include "tests/support/front_fixtures.h"
#include "tests/support/harness.h"

namespace {

using namespace drawing_test;

std::string expected_file(const char* name) {
    return h_read(h_source_dir() + "/tests/data/expected/" + name);
}

struct Chain {
    const char* job;
    const char* design;
    const char* design_box;
    std::string cad;       // the file the design writes
    const char* drawing;
    std::string summary;   // GBK
};

void PrintTo(const Chain& c, std::ostream* os) { *os << c.job; }

class DesignDrawingChain : public testing::TestWithParam<Chain> {
protected:
    std::string root;
    void SetUp() override {
        root = h_make_root(true);
        ASSERT_FALSE(root.empty());
    }
    void TearDown() override { h_cleanup(root); }
    std::string job(const char* ext) const {
        return std::string("C:\\TFD\\jobs\\") + GetParam().job + ext;
    }
};

TEST_P(DesignDrawingChain, DrawingProgramDrawsTheDesignedFoundation) {
    const Chain& c = GetParam();
    ProgRun design = h_run(root, c.design, {job(".dat")});
    ASSERT_EQ(design.exit_code, 0) << design.err;
    EXPECT_EQ(design.err, h_box(job(".dat"), c.design_box));
    const std::string cad = h_read(h_host(root, job(".cad")));
    EXPECT_EQ(cad, c.cad);

    h_write(h_host(root, "C:\\TFD\\program\\T_Name.txt"), job(".cad") + "\n");
    ProgRun drawing = h_run(root, c.drawing);
    EXPECT_EQ(drawing.exit_code, 0) << drawing.err;
    EXPECT_EQ(drawing.err, h_box(job(".cad"), c.summary));
    const std::string dxf = h_host(root, job(".dxf"));
    ASSERT_TRUE(h_exists(dxf));
    expect_drawn_sheet(dxf, h_read(h_host(root, "C:\\TFD\\D_Clb.Txt")), {"材 料 表", "配 筋 图"});
    // The design's file is read, not rewritten.
    EXPECT_EQ(h_read(h_host(root, job(".cad"))), cad);
}

INSTANTIATE_TEST_SUITE_P(
    SampleJobs, DesignDrawingChain,
    testing::Values(
        Chain{"slab3", "slab_inclined_design", "板式斜柱基础设计计算完成!", expected_file("slab3.cad"),
              "slab_inclined_drawing", R"(板式斜柱：单基材料统计
------------------------
  插入角钢(kg): 155.9
  其它钢材(kg): 504.7
  *******************
  基础体积(m3): 7.240
  垫层体积(m3): 1.300
)"},
        Chain{"slab32", "slab_inclined_bolt_design", "板式斜柱(地拴)基础设计计算完成!",
              expected_file("slab32.cad"),
              "slab_inclined_drawing", R"(板式斜柱：单基材料统计
------------------------
  地脚螺栓(kg): 51.2
  其它钢材(kg): 748.5
  *******************
  基础体积(m3): 8.930
  垫层体积(m3): 1.450
)"},
        Chain{"slab2", "slab_column_design", "板式直柱基础设计计算完成!", CAD_DESIGNED_SLAB2,
              "slab_column_drawing",
              R"(板式直柱：单基材料统计
------------------------
  地脚螺栓(kg): 51.2
  其它钢材(kg): 745.8
  *******************
  基础体积(m3): 8.910
  垫层体积(m3): 1.450
  保 护 帽(m3): 0.040
)"},
        // Four M33 bolts of the tabled row (length 1250 kept): sets of
        // 0.59 + 8.39 + 1.01 = 9.99 kg, 4 x 9.99 = 40.0; other steel 110.8 of
        // column bars and stirrups plus the bolt cage at 10 mm (0.61654
        // kg/m): b7 side 33 + 200, length 4 x 233 + 25.1 x 10 = 1183, 0.73 kg
        // x 7 = 5.1; b8 q = sqrt(2 x 200^2 - 43^2) = 279.6, length 20 + 279.6
        // + 33 + 125 = 457.6, 0.28 kg x 7 = 2.0: 117.9; then one stirrup
        // and one tie fewer (the elevation draws 8): 117.9 - 0.96 - 0.36.
        Chain{"step1", "stepped_column_design", "台阶直柱基础设计计算完成!", CAD_DESIGNED_STEP1,
              "stepped_drawing", R"(台阶直柱：单基材料统计
------------------------
  地脚螺栓(kg): 40.0
  其它钢材(kg): 116.6
  *******************
  基础体积(m3): 6.970
  垫层体积(m3): 1.020
  保 护 帽(m3): 0.030
)"}),
    [](const testing::TestParamInfo<Chain>& info) { return std::string(info.param.job); });

}  // namespace
