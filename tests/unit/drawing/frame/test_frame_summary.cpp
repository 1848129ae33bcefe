// Closing material summary: which lines each drawing program shows, and
// every figure for one foundation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawing/frame/frame.h"

namespace {

// Figures as the programs leave them: totals for all N foundations.
FrameSummary figures(int kind, double n) {
    FrameSummary f = FrameSummary();
    f.drawing_kind = kind;
    f.foundation_count = n;
    f.bolted_column = 1;
    f.leg_connection = 1;
    f.has_anchor_bolts = 1;
    f.steel_total = 1000.0;
    f.bolt_weight = 200.0;
    f.angle_weight = 300.0;
    f.body_volume = 10.0;
    f.lean_volume = 1.0;
    f.cap_volume = 0.2;
    f.ring_volume = 0.5;
    return f;
}

std::string text_of(const FrameSummary& f) {
    std::string t;
    EXPECT_EQ(frame_summary_text(f, &t), FRAME_SUMMARY_OK);
    return t;
}

const char* const kSep = "------------------------\n";
const char* const kStars = "  *******************\n";

struct SummaryCase {
    const char* name;
    FrameSummary in;
    std::string expected;
};

std::vector<SummaryCase> cases() {
    std::vector<SummaryCase> v;
    // Two foundations: every figure halved: 200 / 2, (1000 - 200) / 2,
    // 10 / 2, 1 / 2, 0.2 / 2.
    v.push_back({"slab column, two foundations", figures(201, 2),
                 std::string("板式直柱：单基材料统计\n") + kSep + "  地脚螺栓(kg): 100.0\n" +
                     "  其它钢材(kg): 400.0\n" + kStars + "  基础体积(m3): 5.000\n" +
                     "  垫层体积(m3): 0.500\n" + "  保 护 帽(m3): 0.100\n"});
    // Rock direct anchor: the anchor-bolt line and no other-steel line; the
    // anti-weathering layer of the rock programs.
    {
        FrameSummary f = figures(403, 1);
        f.has_weathering_layer = 1;
        v.push_back({"rock direct anchor", f,
                     std::string("岩石直锚直柱：单基材料统计\n") + kSep + "  地脚螺栓(kg): 200.0\n" +
                         kStars + "  基础体积(m3): 10.000\n" + "  垫层体积(m3): 1.000\n" +
                         "  保 护 帽(m3): 0.200\n" + "  防风化层(m3): 0.500\n"});
    }
    // Rock embedded with inserted angle steel: only the angle line.
    {
        FrameSummary f = figures(401, 2);
        f.leg_connection = 2;
        f.has_weathering_layer = 1;
        v.push_back({"rock embedded, inserted angle", f,
                     std::string("岩石嵌固直柱：单基材料统计\n") + kSep + "  插入角钢(kg): 150.0\n" +
                         kStars + "  基础体积(m3): 5.000\n" + "  垫层体积(m3): 0.500\n" +
                         "  保 护 帽(m3): 0.100\n" + "  防风化层(m3): 0.250\n"});
    }
    // Fully excavated with bolt option 2: no bolt line, yet the other steel
    // still leaves out the bolt weight.
    {
        FrameSummary f = figures(302, 1);
        f.bolt_option = 2;
        v.push_back({"full dug, bolts dropped", f,
                     std::string("全掏挖直柱：单基材料统计\n") + kSep + "  其它钢材(kg): 800.0\n" +
                         kStars + "  基础体积(m3): 10.000\n" + "  垫层体积(m3): 1.000\n" +
                         "  保 护 帽(m3): 0.200\n"});
    }
    // Anchor-bolt program: the set weight alone, not divided by N.
    {
        FrameSummary f = figures(501, 2);
        f.bolt_weight = 12.34;
        v.push_back({"anchor-bolt sheet", f, "  地脚螺栓(kg): 12.3\n"});
    }
    // Slab inclined column held by anchor bolts (type 32).
    {
        FrameSummary f = figures(211, 1);
        f.bolted_column = 0;
        f.inclined_bolted = 1;
        f.has_inserted_angle = 1;
        v.push_back({"slab inclined, bolted", f,
                     std::string("板式斜柱：单基材料统计\n") + kSep + "  地脚螺栓(kg): 200.0\n" +
                         "  其它钢材(kg): 800.0\n" + kStars + "  基础体积(m3): 10.000\n" +
                         "  垫层体积(m3): 1.000\n"});
    }
    // Inclined column with inserted angle: the angle comes out of the steel.
    {
        FrameSummary f = figures(311, 2);
        f.bolted_column = 0;
        f.has_inserted_angle = 1;
        v.push_back({"half dug inclined, inserted angle", f,
                     std::string("半掏挖斜柱：单基材料统计\n") + kSep + "  插入角钢(kg): 150.0\n" +
                         "  其它钢材(kg): 350.0\n" + kStars + "  基础体积(m3): 5.000\n" +
                         "  垫层体积(m3): 0.500\n"});
    }
    // Inclined column on the compact sheet (no inserted-angle items).
    {
        FrameSummary f = figures(212, 4);
        f.bolted_column = 0;
        v.push_back({"slab inclined, compact", f,
                     std::string("板式斜柱：单基材料统计\n") + kSep + "  其它钢材(kg): 250.0\n" +
                         kStars + "  基础体积(m3): 2.500\n" + "  垫层体积(m3): 0.250\n"});
    }
    // The flags are tested for exactly 1 where the lines ask for 1: an
    // inserted-angle flag 2 on an inclined column without bolts shows the
    // whole steel as other steel; an anchor-bolt flag 2 on a bolted column
    // drops the bolt line, the other steel still leaves out the bolts.
    {
        FrameSummary f = figures(212, 1);
        f.bolted_column = 0;
        f.has_inserted_angle = 2;
        v.push_back({"slab inclined, angle flag 2", f,
                     std::string("板式斜柱：单基材料统计\n") + kSep + "  其它钢材(kg): 1000.0\n" +
                         kStars + "  基础体积(m3): 10.000\n" + "  垫层体积(m3): 1.000\n"});
    }
    {
        FrameSummary f = figures(202, 1);
        f.has_anchor_bolts = 2;
        v.push_back({"slab column, bolt flag 2", f,
                     std::string("板式直柱：单基材料统计\n") + kSep + "  其它钢材(kg): 800.0\n" +
                         kStars + "  基础体积(m3): 10.000\n" + "  垫层体积(m3): 1.000\n" +
                         "  保 护 帽(m3): 0.200\n"});
    }
    // Without anchor bolts the bolt line goes; exact ties round away from
    // zero: 0.25 -> 0.3, 0.0625 -> 0.063.
    {
        FrameSummary f = figures(101, 2);
        f.has_anchor_bolts = 0;
        f.steel_total = 0.5;
        f.bolt_weight = 0;
        f.body_volume = 0.125;
        f.lean_volume = 0;
        f.cap_volume = 0;
        v.push_back({"stepped, no bolts", f,
                     std::string("台阶直柱：单基材料统计\n") + kSep + "  其它钢材(kg): 0.3\n" +
                         kStars + "  基础体积(m3): 0.063\n" + "  垫层体积(m3): 0.000\n" +
                         "  保 护 帽(m3): 0.000\n"});
    }
    return v;
}

TEST(FrameSummaryText, LinesAndFiguresPerDrawingKind) {
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text_of(c.in), c.expected);
    }
}

TEST(FrameSummaryText, TitlePerDrawingKind) {
    struct { int kind; const char* title; } titles[] = {
        {101, "台阶直柱：单基材料统计\n"},     {201, "板式直柱：单基材料统计\n"},
        {202, "板式直柱：单基材料统计\n"},     {211, "板式斜柱：单基材料统计\n"},
        {212, "板式斜柱：单基材料统计\n"},     {301, "半掏挖直柱：单基材料统计\n"},
        {302, "全掏挖直柱：单基材料统计\n"},   {311, "半掏挖斜柱：单基材料统计\n"},
        {401, "岩石嵌固直柱：单基材料统计\n"}, {402, "岩石嵌固高柱：单基材料统计\n"},
        {403, "岩石直锚直柱：单基材料统计\n"},
    };
    for (const auto& t : titles) {
        SCOPED_TRACE(t.kind);
        std::string text = text_of(figures(t.kind, 1));
        EXPECT_EQ(text.substr(0, std::string(t.title).size()), t.title);
        EXPECT_EQ(text.substr(std::string(t.title).size(), 25), kSep);
    }
}

TEST(FrameSummaryText, CountThatCannotDivideIsRejected) {
    std::string t = "unchanged";
    EXPECT_EQ(frame_summary_text(figures(201, 0), &t), FRAME_SUMMARY_BAD_COUNT);
    EXPECT_EQ(frame_summary_text(figures(302, NAN), &t), FRAME_SUMMARY_BAD_COUNT);
    EXPECT_EQ(t, "unchanged");
    // the anchor-bolt sheet divides nothing
    EXPECT_EQ(frame_summary_text(figures(501, 0), &t), FRAME_SUMMARY_OK);
}

TEST(FrameSummaryText, TextBeyondTheBoxCapacityIsRejected) {
    FrameSummary f = figures(201, 1);
    f.steel_total = 1e300;  // "%.1f" of it alone is 302 characters
    std::string t = "unchanged";
    EXPECT_EQ(frame_summary_text(f, &t), FRAME_SUMMARY_TOO_LONG);
    EXPECT_EQ(t, "unchanged");
    // the longest ordinary text fits with room to spare
    FrameSummary rock = figures(402, 1);
    rock.has_weathering_layer = 1;
    rock.steel_total = 99999999.9;
    EXPECT_LT(text_of(rock).size(), (size_t)FRAME_SUMMARY_CAPACITY);
}

}  // namespace
