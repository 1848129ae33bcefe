// Anchor-bolt layout of bolts on a circle: every entity of a four-bolt
// layout with a start angle of 30 degrees worked out by hand from the
// diagram's fixed radii, the start-angle and closing-sector rules, the
// one-decimal angle texts, a refused bolt count, and an audited drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "drawing/frame/annot.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/symbols.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "drawing/types/run.h"
#include "drawing/views/bolt_circle.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/dxf_check.h"
#include "tests/support/harness.h"

namespace {

const double kS3 = std::sqrt(3.0) / 2;  // cos 30 = sin 60
const double kPi = 3.14159265358927;
double sd(double a) { return std::sin(a * kPi / 180); }
double cd(double a) { return std::cos(a * kPi / 180); }

size_t count(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) n++;
    return n;
}

class BoltCircle : public testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        front_reset_run();
    }
};

TEST_F(BoltCircle, FourBoltsFromThirtyDegreesEveryEntity) {
    // Bolt circle 600 mm, four bolts at 30, 120, 210 and 300 degrees
    // (pitch 90), centre (100, 200), dots of 10/4 = 2.5.
    g_anchor_bolt.bolt_count = 4;
    g_anchor_bolt.bolt_spacing = 600;
    g_control_settings.bolt_start_angle = 30;
    g_scaled.bolt_spacing = 123;
    std::string got = capture([] { view_bolt_layout(100, 200, 4); });

    std::string expected = capture([] {
        dxf_line_center(100, 240, 100, 160);
        dxf_line_center(140, 200, 60, 200);
        sym_dot_ring(100, 200, 4, 30, 40, 2.5);
        dxf_circle(100, 200, 20.5);
        dxf_circle(100, 200, 23.5);
        // radial lines, radius 35: (x - 35 sin a, y + 35 cos a)
        dxf_line(100 - 35 * 0.5, 200 + 35 * kS3, 100, 200);     // 30
        dxf_line(100 - 35 * kS3, 200 - 35 * 0.5, 100, 200);     // 120
        dxf_line(100 + 35 * 0.5, 200 - 35 * kS3, 100, 200);     // 210
        dxf_line(100 + 35 * kS3, 200 + 35 * 0.5, 100, 200);     // 300
        // start angle 30: arrows at the top and on bolt 0, text at 15 degrees
        sym_arrowhead(100, 223.5, 0.9, 0);
        sym_arrowhead(100 - 23.5 * 0.5, 200 + 23.5 * kS3, 0.9, 210);
        text_joined("30.0", "%%d", 100 - 25 * sd(15) - 2, 200 + 25 * cd(15), 15, 3);
        // sector 1: bolts at 30 and 120, middle 75 (radius 25, rotation 75)
        sym_arrowhead(100 - 23.5 * 0.5, 200 + 23.5 * kS3, 0.9, 30);
        sym_arrowhead(100 - 23.5 * kS3, 200 - 23.5 * 0.5, 0.9, 300);
        text_joined("90.0", "%%d", 100 - 25 * sd(75), 200 + 25 * cd(75), 75, 3);
        // sector 2: 120 and 210, middle 165: radius 28, rotation 345
        sym_arrowhead(100 - 23.5 * kS3, 200 - 23.5 * 0.5, 0.9, 120);
        sym_arrowhead(100 + 23.5 * 0.5, 200 - 23.5 * kS3, 0.9, 390);
        text_joined("90.0", "%%d", 100 - 28 * sd(165), 200 + 28 * cd(165), 345, 3);
        // sector 3: 210 and 300, middle 255: radius 28, rotation 435
        sym_arrowhead(100 + 23.5 * 0.5, 200 - 23.5 * kS3, 0.9, 210);
        sym_arrowhead(100 + 23.5 * kS3, 200 + 23.5 * 0.5, 0.9, 480);
        text_joined("90.0", "%%d", 100 - 28 * sd(255), 200 + 28 * cd(255), 435, 3);
        // closing sector 300 -> 360: P - a0 = 60
        sym_arrowhead(100 + 23.5 * kS3, 200 + 23.5 * 0.5, 0.9, -60);
        sym_arrowhead(100, 223.5, 0.9, 180);
        text_joined("60.0", "%%d", 100 + 25 * 0.5 - 1, 200 + 25 * kS3, -30, 3);
        // aligned dimension to the point at 30 degrees (mathematical sense),
        // angle 90 - 90 + 30 = 30
        dim_aligned_points(100, 200, 100 + 20.5 * kS3, 200 + 20.5 * 0.5, 40, 600, 30);
        text_view_title(100, 150, 0, 0, "地脚螺栓布置图");
    });
    EXPECT_EQ(got, expected);
    EXPECT_EQ(g_scaled.bolt_spacing, 40);
    // the aligned dimension prints the real bolt circle
    EXPECT_NE(got.find("\n600\n"), std::string::npos);
}

TEST_F(BoltCircle, StartAngleAndClosingSectorRules) {
    struct {
        double count, start;
        size_t arrows;        // POLYLINE count minus the 5 of the title and the dots
        const char* sector;   // sector text
        const char* closing;  // closing text, "" when left out
        const char* first;    // start-angle text, "" when left out
    } cases[] = {
        // below 1 degree counts as none; the closing sector still uses 0.5
        {4, 0.5, 8, "90.0%%d", "89.5%%d", ""},
        // start angle equal to the pitch: no closing text, its arrows stay
        {4, 90, 10, "90.0%%d", "", "90.0%%d"},
        {12, 0, 24, "30.0%%d", "30.0%%d", ""},
        // 360 / 7 = 51.43 -> 51.4
        {7, 0, 14, "51.4%%d", "51.4%%d", ""},
    };
    for (const auto& c : cases) {
        g_anchor_bolt.bolt_count = c.count;
        g_anchor_bolt.bolt_spacing = 800;
        g_control_settings.bolt_start_angle = c.start;
        std::string got = capture([] { view_bolt_layout(0, 0, 2); });
        std::string dots = capture([&] { sym_dot_ring(0, 0, c.count, c.start, 40, 5); });
        std::string title = capture([] { text_view_title(0, -50, 0, 0, "地脚螺栓布置图"); });
        size_t polys = count(got, "POLYLINE") - count(dots, "POLYLINE") - count(title, "POLYLINE");
        EXPECT_EQ(polys, c.arrows) << c.count << " " << c.start;
        size_t texts = count(got, "\n" + std::string(c.sector) + "\n");
        size_t sectors = (size_t)c.count - 1;
        if (std::string(c.closing) == c.sector) sectors++;
        if (std::string(c.first) == c.sector) sectors++;
        EXPECT_EQ(texts, sectors) << c.count << " " << c.start;
        if (*c.closing && std::string(c.closing) != c.sector) {
            EXPECT_EQ(count(got, "\n" + std::string(c.closing) + "\n"), 1u);
        }
    }
}

TEST_F(BoltCircle, DrawnSizeDoesNotDependOnTheBoltCircle) {
    g_anchor_bolt.bolt_count = 6;
    g_anchor_bolt.bolt_spacing = 600;
    std::string small = capture([] { view_bolt_layout(50, 50, 2); });
    g_anchor_bolt.bolt_spacing = 1200;
    std::string large = capture([] { view_bolt_layout(50, 50, 2); });
    ASSERT_NE(small.find("\n600\n"), std::string::npos);
    size_t p = small.find("\n600\n");
    EXPECT_EQ(small.substr(0, p), large.substr(0, p));
    EXPECT_NE(large.find("\n1200\n"), std::string::npos);
}

TEST_F(BoltCircle, BoltCountThatIsNotPositiveIsRefusedBeforeDrawing) {
    g_anchor_bolt.bolt_count = 0;
    EXPECT_EXIT(capture([] { view_bolt_layout(0, 0, 2); }), testing::ExitedWithCode(1),
                box("地脚螺栓个数0不是正数，不能画地脚螺栓布置图!"));
    g_anchor_bolt.bolt_count = -3;
    EXPECT_EXIT(capture([] { view_bolt_layout(0, 0, 2); }), testing::ExitedWithCode(1),
                box("地脚螺栓个数-3不是正数，不能画地脚螺栓布置图!"));
}

TEST_F(BoltCircle, DrawingPassesTheIndependentAudit) {
    std::string root = h_make_root(false);
    ASSERT_FALSE(root.empty());
    std::string path = root + "/layout.dxf";
    g_dxf.color_layer0 = 7;
    g_dxf.color_layer2 = 3;
    g_dxf.color_layer1 = 1;
    g_anchor_bolt.bolt_count = 8;
    g_anchor_bolt.bolt_spacing = 900;
    g_control_settings.bolt_start_angle = 22.5;
    dxf_open_path(path);
    dxf_write_header(0, 0, 200, 200);
    dxf_write_tables();
    dxf_begin_entities();
    view_bolt_layout(100, 100, 4);
    dxf_end_section();
    dxf_close();
    DxfAuditOptions opt;
    opt.texts = {"45.0%%d", "22.5%%d", "900", h_utf8("地脚螺栓布置图")};
    DxfAudit a = dxf_audit(path, opt);
    EXPECT_TRUE(a.passed) << a.output;
    g_dxf = DxfOutput();
    h_cleanup(root);
}

}  // namespace
