// Overview program pieces: the first-line splitter, the grid placement, the
// summary-file reader and the mini views' texts, worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/frame/dxf.h"
#include "drawing/types/overview.h"
#include "drawing/types/overview_views.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/harness.h"

namespace {

struct Text {
    double x, y;
    std::string text;
};

// TEXT entities of a captured DXF: insertion point (10, 20) and text (1).
std::vector<Text> texts(const std::string& dxf) {
    std::vector<std::string> lines;
    std::istringstream in(dxf);
    std::string l;
    while (std::getline(in, l)) lines.push_back(l);
    std::vector<Text> out;
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        if (lines[i] != "  0" || lines[i + 1] != "TEXT") continue;
        Text t{0, 0, ""};
        for (size_t j = i + 2; j + 1 < lines.size() && lines[j] != "  0"; j += 2) {
            if (lines[j] == " 10") t.x = std::stod(lines[j + 1]);
            if (lines[j] == " 20") t.y = std::stod(lines[j + 1]);
            if (lines[j] == "  1") t.text = lines[j + 1];
        }
        out.push_back(t);
    }
    return out;
}

struct Seg {
    double x1, y1, x2, y2;
};

// LINE entities of a captured DXF.
std::vector<Seg> segments(const std::string& dxf) {
    std::vector<std::string> lines;
    std::istringstream in(dxf);
    std::string l;
    while (std::getline(in, l)) lines.push_back(l);
    std::vector<Seg> out;
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        if (lines[i] != "  0" || lines[i + 1] != "LINE") continue;
        Seg g{0, 0, 0, 0};
        for (size_t j = i + 2; j + 1 < lines.size() && lines[j] != "  0"; j += 2) {
            if (lines[j] == " 10") g.x1 = std::stod(lines[j + 1]);
            if (lines[j] == " 20") g.y1 = std::stod(lines[j + 1]);
            if (lines[j] == " 11") g.x2 = std::stod(lines[j + 1]);
            if (lines[j] == " 21") g.y2 = std::stod(lines[j + 1]);
        }
        out.push_back(g);
    }
    return out;
}

bool has_segment(const std::vector<Seg>& v, double x1, double y1, double x2, double y2) {
    for (const auto& g : v)
        if (std::abs(g.x1 - x1) < 1e-9 && std::abs(g.y1 - y1) < 1e-9 && std::abs(g.x2 - x2) < 1e-9 &&
            std::abs(g.y2 - y2) < 1e-9)
            return true;
    return false;
}

const Text* find(const std::vector<Text>& v, const std::string& s) {
    for (const auto& t : v)
        if (t.text == s) return &t;
    return nullptr;
}

TEST(OverviewSplit, OnlyBlanksSeparateTokens) {
    struct Case {
        const char* line;
        int count;
    } cases[] = {
        {"6 3 130 150", 4},   {"   6  3   130 150   ", 4}, {"6 3 130", 3},
        {"6 3 130 150 9", 5}, {"", 0},                     {"6\t3 130 150", 3},
    };
    for (const auto& c : cases) {
        std::string tok[8];
        EXPECT_EQ(front_overview_split(c.line, tok, 8), c.count) << c.line;
    }
    std::string tok[4];
    ASSERT_EQ(front_overview_split("  6  3 130   150 ", tok, 4), 4);
    EXPECT_EQ(tok[0], "6");
    EXPECT_EQ(tok[1], "3");
    EXPECT_EQ(tok[2], "130");
    EXPECT_EQ(tok[3], "150");
}

TEST(OverviewPosition, SevenEntriesThreePerRow) {
    // x = 130 * column + 110, y = 560 - 150 * row.
    const double expect[7][2] = {{110, 560}, {240, 560}, {370, 560}, {110, 410},
                                 {240, 410}, {370, 410}, {110, 260}};
    for (long k = 0; k < 7; ++k) {
        double x, y;
        front_overview_position(k, 3, 130, 150, &x, &y);
        EXPECT_EQ(x, expect[k][0]) << k;
        EXPECT_EQ(y, expect[k][1]) << k;
    }
}

std::string temp_file(const std::string& bytes) {
    std::string root = h_make_root(false);
    std::string path = root + "/L_t.cad";
    h_write(path, bytes);
    return path;
}

TEST(OverviewReader, SlabWithoutStepsAndShortConcreteLine) {
    OverviewEntry e;
    std::memset(&e, 0, sizeof e);
    e.concrete[3] = 9.99;   // left over from an earlier entry
    std::string path = temp_file("81 201 50 4  a1\n600 1500 200 0\n12.5 40.0 \n25 1.24");
    front_overview_read_entry(path, &e);
    EXPECT_EQ(e.marker, 81);
    EXPECT_EQ(e.drawing_kind, 201);
    EXPECT_EQ(e.foundation_count, 4);
    EXPECT_STREQ(e.name, "a1");
    EXPECT_EQ(e.steel[0], 12.5);
    EXPECT_EQ(e.steel[1], 40.0);
    EXPECT_EQ(e.concrete[0], 25);
    EXPECT_EQ(e.concrete[1], 1.24);
    EXPECT_EQ(e.concrete[2], 0);
    EXPECT_EQ(e.concrete[3], 0);
}

TEST(OverviewReader, FractionalStepCountIsRoundedUpAndOtherKindsStopAtLineTwo) {
    OverviewEntry e;
    front_overview_read_entry(
        temp_file("81 101 50 1  s\n600 1500 200 1.5\n500 400 \n300 200 \n1.0 2.0 \n20 3.00 10 0.40"),
        &e);
    EXPECT_EQ(e.step_width[1], 400);
    EXPECT_EQ(e.step_height[1], 200);
    EXPECT_EQ(e.concrete[2], 10);
    EXPECT_EQ(e.concrete[3], 0.40);
    front_overview_read_entry(temp_file("81 501 50 1  b\n100 200 300 0\n"), &e);
    EXPECT_EQ(e.drawing_kind, 501);
    EXPECT_EQ(e.main[2], 300);
}

void set_entry(long kind, double grade) {
    std::memset(&g_overview_entry, 0, sizeof g_overview_entry);
    g_overview_entry.marker = 81;
    g_overview_entry.drawing_kind = kind;
    g_overview_entry.scale = 50;
    std::strcpy(g_overview_entry.name, "n");
    g_overview_entry.steel[0] = 12.3;
    g_overview_entry.steel[1] = 45.6;
    g_overview_entry.concrete[0] = grade;
    g_overview_entry.concrete[1] = 1.24;
}

TEST(OverviewMaterialBox, LabelsAndValues) {
    struct Case {
        long kind;
        double grade;
        const char* steel_label;
        const char* grade_label;
    } cases[] = {
        {311, 35, "插入角钢", "C20"}, {212, 25, "插入角钢", "C25"}, {301, 40, "底脚螺栓", "C40"},
        {201, 15, "底脚螺栓", "C15"}, {403, 30, "底脚螺栓", "C30"},
    };
    for (const auto& c : cases) {
        set_entry(c.kind, c.grade);
        auto t = texts(capture([] { view_overview_material_box(0, 0); }));
        EXPECT_NE(find(t, c.steel_label), nullptr) << c.kind;
        const Text* g = find(t, c.grade_label);
        ASSERT_NE(g, nullptr) << c.kind;
        EXPECT_EQ(g->x, 22);
        EXPECT_EQ(g->y, -25);
        // 12.3 + 45.6 = 57.9; 1.24 + 0.05 -> "1.2"; no lean layer: "0.0".
        EXPECT_NE(find(t, "57.9"), nullptr);
        EXPECT_NE(find(t, "0.0"), nullptr);
        EXPECT_EQ(g_overview_entry.concrete[4], 1.24);
        EXPECT_NE(find(t, "C10"), nullptr);
        // Eight captions, three steel and three concrete labels, six values.
        EXPECT_EQ(t.size(), 20u);
        // Right-aligned on x + 48.5 with height 2.5: "57.9" starts 4 x 2.5 left of it.
        const Text* total = find(t, "57.9");
        ASSERT_NE(total, nullptr);
        EXPECT_DOUBLE_EQ(total->x, 38.5);
        EXPECT_DOUBLE_EQ(total->y, -18);
    }
}

TEST(OverviewDugView, RockEmbeddedExposureTextAboveOrBelowTheTop) {
    // Kind 401 at (0, 0), s = 50, column 2500, base diameter 1200 (Db = 24):
    // xd2 = -12 - 32 = -44, text at x = -45.  Exposure 500: e = 10, h = 60,
    // y0 = -50, top = 10, text at 10 - 5 - 2 = 3.  Exposure 400: e = 8,
    // h = 58, y0 = -50, top = 8, text at 8 + 2 = 10.
    struct Case {
        double exposure;
        const char* text;
        double y;
    } cases[] = {{500, "500", 3}, {400, "400", 10}};
    for (const auto& c : cases) {
        set_entry(401, 25);
        g_overview_entry.main[0] = 800;
        g_overview_entry.main[1] = 2500;
        g_overview_entry.main[2] = c.exposure;
        g_overview_entry.section[0] = 800;
        g_overview_entry.section[1] = 1200;
        auto t = texts(capture([] { view_overview_dug(0, 0, 50); }));
        const Text* e = find(t, c.text);
        ASSERT_NE(e, nullptr);
        EXPECT_DOUBLE_EQ(e->x, -45);
        EXPECT_DOUBLE_EQ(e->y, c.y);
        // Depth below ground: the column height 2500.
        EXPECT_NE(find(t, "2500"), nullptr);
    }
}

// Kind 401 at (0, 0), s = 50, column 800 on a base of 1200: the diameter
// rows under the view span the drawn sizes, D = 16 and Db = 24, at
// y0 - 3 - 13 = -66 and 10 lower (y0 = -(60 - 10) = -50, no heights).
TEST(OverviewDugView, DiameterRowsSpanTheDrawnDiameters) {
    set_entry(401, 25);
    g_overview_entry.main[0] = 800;
    g_overview_entry.main[1] = 2500;
    g_overview_entry.main[2] = 500;
    g_overview_entry.section[0] = 800;
    g_overview_entry.section[1] = 1200;
    auto g = segments(capture([] { view_overview_dug(0, 0, 50); }));
    EXPECT_TRUE(has_segment(g, -8, -66, 8, -66));
    EXPECT_TRUE(has_segment(g, -12, -76, 12, -76));
    EXPECT_FALSE(has_segment(g, 0, -66, 0, -66));
}

// Rock direct anchor at (0, 0), s = 50: holes of 100 (d = 2) 600 apart
// (S = 12), 2000 deep (H = 40).  Each hole's width below it at -52 carries
// its text outside: the left one leads off to the left from -7.
TEST(OverviewRockAnchorView, HoleWidthTextsStandOutside) {
    set_entry(72, 25);
    g_overview_entry.main[0] = 100;
    g_overview_entry.main[1] = 2000;
    g_overview_entry.main[2] = 600;
    std::string out = capture([] { view_overview_rock_anchor(0, 0, 50); });
    auto g = segments(out);
    EXPECT_TRUE(has_segment(g, -5, -52, -7, -52));
    EXPECT_TRUE(has_segment(g, -7, -52, -10, -52));
    EXPECT_TRUE(has_segment(g, 7, -52, 10, -52));
    EXPECT_FALSE(has_segment(g, -5, -52, -8, -52));
}

TEST(OverviewSlabView, NameIsCentredAsTenCharacters) {
    double xs[2];
    const char* names[2] = {"ab", "abcdefghijklmno"};
    for (int i = 0; i < 2; ++i) {
        set_entry(202, 25);
        g_overview_entry.main[0] = 600;
        g_overview_entry.main[1] = 1500;
        g_overview_entry.main[2] = 200;
        g_overview_entry.main[3] = 1;
        g_overview_entry.step_width[0] = 650;
        g_overview_entry.step_height[0] = 300;
        std::strcpy(g_overview_entry.name, names[i]);
        auto t = texts(capture([] { view_overview_slab(100, 500, 50); }));
        const Text* n = find(t, names[i]);
        ASSERT_NE(n, nullptr);
        xs[i] = n->x;
        // (100, 500), s = 50: w = 12, h = 30, e = 4, b1 = 13, t1 = 6, L = 1;
        // y0 = 500 - 26 = 474, base bottom 468; the lean layer spans
        // 100 -/+ (6 + 13 + 0 + 1) between 468 and 467.
        auto g = segments(capture([] { view_overview_slab(100, 500, 50); }));
        EXPECT_TRUE(has_segment(g, 80, 468, 120, 468));
        EXPECT_TRUE(has_segment(g, 120, 468, 120, 467));
        EXPECT_TRUE(has_segment(g, 120, 467, 80, 467));
        EXPECT_TRUE(has_segment(g, 80, 467, 80, 468));
        // Kind 202 draws the lean-layer margin "50" under the base only, not
        // beside the heights: two texts "50".
        int fifty = 0;
        for (const auto& x : t) fifty += x.text == "50";
        EXPECT_EQ(fifty, 2);
    }
    EXPECT_EQ(xs[0], xs[1]);
}

}  // namespace
