// List builders: the items each drawing kind lists and the numbers they
// carry, the item number base as a working value (compression run, absent
// groups), the shared inputs the builders prepare (stirrup count, bar
// pitches, slant length of an inserted angle) and the refusal of a zero
// bar-count divisor.
//
// Expected numbers follow the item sequences of each kind: the items carry
// consecutive numbers from the base; a group that is absent gives up its
// numbers first.  The foundation is a small hand-made description run with
// the sample installation's tables (D_Steel.txt, D_bolt_cad.txt, D_Jg.txt,
// the strength tables).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawing/bom/bom.h"
#include "drawing/bom/clb.h"
#include "drawing/bom/items.h"
#include "drawing/bom/lists.h"
#include "drawing/bom/rebar.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/model/foundation.h"
#include "drawing/types/run.h"
#include "drawing/views/bolt_ring.h"
#include "tests/support/harness.h"

namespace {

// One expected bill row: the item number the builder stored for a group of items, and the code
// that must stand in that row. The expected number is not a field, because expect_listed takes it
// from the position in the list.
struct Listed {
    int ref;
    const char* code;
};

// Fixture for the list builders. It describes a small stepped foundation with one step, four M24
// bolts in a square and two foundations; the tests then change the kind, counts or settings they
// are about. Description, settings, item table and results are all globals, so a test sets its
// inputs, calls a builder and reads the results from the same globals.
class Lists : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = h_make_root(true);
        ASSERT_FALSE(root_.empty());
        setenv("TFD_ROOT", root_.c_str(), 1);
        // The run state is global and outlives a test, so it is reset before any value is set;
        // done later, the reset would undo the description below.
        front_reset_run();
        g_program_traits.split_main_bars = 1;
        g_drawing_paths.install_dir = "C:\\TFD\\";
        g_drawing_paths.job_path = "C:\\TFD\\jobs\\g1.cad";
        // The builders work on this value in place: a missing group lowers it. A test that builds
        // a second list after that has to set it back to 1, or the numbering starts from the
        // lowered value.
        g_control_settings.item_number_base = 1;
        g_control_settings.sheet_size = 2;
        FoundationGeometry& g = g_foundation;
        g.drawing_kind = DRAWING_KIND_STEPPED;
        g.concrete_grade = 20;
        g.column_steel_kind = 335;
        g.step_steel_kind = 335;
        g.plate_steel_kind = 335;
        g.column_bar_dia = 20;
        g.step_bar_dia = 12;
        g.plate_bar_dia = 12;
        g.column_bars_per_side = 6;
        g.column_bars_per_side_y = 6;
        g.column_width = 600;
        g.column_width_y = 600;
        g.column_height = 1800;
        g.exposure = 200;
        g.base_thickness = 600;
        g.cover = 50;
        g.bottom_cover = 70;
        g.foundation_count = 2;
        g.step_count = 1;
        g.step_width[1] = 500;
        g.step_width_y[1] = 500;
        g.step_height[1] = 400;
        g.step_bar_count = 11;
        g.plate_top_bar_count = 11;
        g.plate_bottom_bar_count = 13;
        g.base_width = 2200;
        g.base_width_y = 2200;
        g.erection_bar_class = 5;
        AnchorBoltData& b = g_anchor_bolt;
        b.bolt_dia = 24;
        b.bolt_count = 4;
        b.bolt_spacing = 200;
        // The bolt length of the sample table is kept; the 950 printed in
        // RockAnchorFromDescriptionToListFile depends on it.
        b.keep_table_length = 1;
        TypeSettings& ts = g_type_settings;
        ts.has_anchor_bolts = 1;
        ts.erection_bar_dia = 12;
        ts.ring_bar_dia = 8;
        ts.ring_bar_spacing = 500;
    }
    // Also called by hand in the middle of RockEmbeddedAngleStiffenersForFormTwoOnly, so it must
    // leave things ready for another SetUp.
    void TearDown() override {
        g_drawing_paths = DrawingPaths();
        h_cleanup(root_);
    }
    // The listed items, by their references, in the order given.
    void expect_listed(const std::vector<Listed>& items) {
        // Rows are numbered from 1, so the first expected item is checked against reference 1 and
        // table row 1. A list that starts elsewhere, such as that of the compression run, cannot
        // be checked with this helper.
        int n = 0;
        for (const Listed& it : items) {
            ++n;
            SCOPED_TRACE(it.code);
            EXPECT_EQ(it.ref, n);
            // A failure here leaves only this helper; the calling test goes on with its next
            // check.
            ASSERT_NE(g_bom_table.code[n], nullptr);
            EXPECT_STREQ(g_bom_table.code[n], it.code);
        }
        // Nothing listed beyond.
        if (n + 1 < BOM_CAPACITY) {
            // A null code marks an unused row. Only the row right after the last expected one is
            // looked at, and the test on BOM_CAPACITY keeps a full list from being read past its
            // end.
            EXPECT_EQ(g_bom_table.code[n + 1], nullptr);
        }
    }
    std::string root_;
};

// A reference to the global, not a copy, so it shows what the latest build stored. The lists given
// to expect_listed copy the numbers out of it and must therefore be written after the builder
// call.
const BomItemRefs& R = g_bom_refs;

TEST_F(Lists, GroupSizes) {
    // sets square 3, sets circle 2; rods + m1, d1 (+ m2 for large bolts).
    struct Case { double count; long circle; int large; bool rods; int size; };
    // The circle comes from the setting or from the bolt count: 4 and 8 bolts are a square, 6 and
    // 12 a circle, and 4 with the setting on is a circle too. Worked through: 4 rods in a square
    // give 3 + 2 = 5 items, the large detail makes it 6; 6 rods on a circle give 2 + 2 = 4.
    const Case cases[] = {{4, 0, 0, false, 3}, {8, 0, 0, false, 3}, {6, 0, 0, false, 2},
                          {4, 1, 0, false, 2}, {4, 0, 0, true, 5},  {6, 0, 0, true, 4},
                          {4, 0, 1, true, 6},  {12, 0, 1, true, 5}};
    for (const Case& c : cases) {
        g_anchor_bolt.bolt_count = c.count;
        g_control_settings.bolts_on_circle = c.circle;
        g_control_settings.large_bolt_detail = c.large;
        EXPECT_EQ(bom_bolt_group_size(c.rods), c.size) << c.count << " " << c.rods;
    }
    g_anchor_bolt.bolt_count = 4;
    g_anchor_bolt.bolt_dia = 42;   // large by its diameter
    EXPECT_EQ(bom_bolt_group_size(true), 6);
}

TEST_F(Lists, SteppedWithBoltsSetsSquare) {
    bom_build_list();
    // The bolt group takes 1 to 3, so the bars start at 4. With split_main_bars set, this kind
    // lists the column bars in two rows that share the code r2: corner bars under main_bars, the
    // others under side_bars.
    expect_listed({{R.anchor_bolts, "b1"}, {R.bolt_stirrup_b7, "b7"}, {R.bolt_stirrup_b8, "b8"},
                   {R.main_bars, "r2"}, {R.side_bars, "r2"}, {R.stirrups, "h1"},
                   {R.inner_ties, "h2"}});
    EXPECT_EQ(g_control_settings.item_number_base, 1);
    // Stirrup count: spaces + 3 with a step; the spaces take the same value.
    EXPECT_EQ(g_rebar.stirrup_count, g_rebar.stirrup_spaces);
    // With three added to the spaces, a count above 3 shows that the builder found at least one
    // space.
    EXPECT_GT(g_rebar.stirrup_count, 3);
    EXPECT_GT(g_concrete_volumes.body, 0);
    EXPECT_GT(g_concrete_volumes.cap, 0);
    EXPECT_EQ(g_concrete_volumes.lean, 0);   // no lean layer set
}

TEST_F(Lists, SteppedWithoutBoltsGivesUpTheGroupNumbers) {
    g_type_settings.has_anchor_bolts = 0;
    bom_build_list();
    expect_listed({{R.main_bars, "r2"}, {R.side_bars, "r2"}, {R.stirrups, "h1"},
                   {R.inner_ties, "h2"}});
    EXPECT_EQ(g_bom_flags.anchor_bolts, 0);
    // Item numbers are fixed steps from the base. The main bars stand at base + 3, which is 4 with
    // bolts; lowering the base to -2 brings them to -2 + 3 = 1, so the printed numbers have no
    // gap.
    EXPECT_EQ(g_control_settings.item_number_base, 1 - 3);
}

TEST_F(Lists, CompressionRunContinuesTheTensionNumbers) {
    // The tension list had 9 rows: the compression list starts at 10.
    g_foundation.load_kind = 2;
    // Load kind 2 makes the builder start at namely_item_base + 1 = 10 in place of the 1 set by
    // the fixture. The three bolt items take 10 to 12, the two r2 rows 13 and 14, the stirrups 15
    // and the inner ties 16.
    g_foundation.namely_item_base = 9;
    bom_build_list();
    EXPECT_EQ(R.anchor_bolts, 10);
    EXPECT_EQ(R.bolt_stirrup_b7, 11);
    EXPECT_EQ(R.bolt_stirrup_b8, 12);
    EXPECT_EQ(R.main_bars, 13);
    EXPECT_EQ(R.inner_ties, 16);
    EXPECT_EQ(g_control_settings.item_number_base, 10);
}

TEST_F(Lists, SlabTwoStepsTenBarsSetsCircle) {
    FoundationGeometry& g = g_foundation;
    g.drawing_kind = DRAWING_KIND_SLAB_COLUMN_2;
    g.step_count = 2;
    // Ten bars a side bring a second row of inner ties, inner_ties_alt, also coded h2. The same
    // kind with the six bars of the fixture lists one h2 row, as the rods test below shows.
    g.column_bars_per_side = 10;
    g.column_bars_per_side_y = 10;
    g.step_width[2] = 300;
    g.step_height[2] = 300;
    // Six bolts count as a circle without the circle setting, so the group is b1 and br and the
    // main bars start at 3.
    g_anchor_bolt.bolt_count = 6;
    g_program_traits.split_main_bars = 0;
    bom_build_list();
    expect_listed({{R.anchor_bolts, "b1"}, {R.bolt_ring_br, "br"}, {R.main_bars, "r2"},
                   {R.stirrups, "h1"}, {R.inner_ties, "h2"}, {R.inner_ties_alt, "h2"},
                   {R.step_bars, "s1"}, {R.slab_top_bars, "s2"}, {R.slab_bottom_bars, "s2_D"},
                   {R.erection_bars, "s9"}});
    // Pitches: step bars (2 x 500 + 600 - 2 (1.5 x 12 + 50)) / 10 = 146.4;
    // plate w = 2200 - 2 (18 + 50) = 2064, 2064 / 10 and 2064 / 12.
    EXPECT_NEAR(g_rebar.step_bar_pitch, 146.4, 1e-9);
    // The divisors 10, 10 and 12 are one less than the bar counts 11, 11 and 13, because n bars
    // have n - 1 spaces between them. That is why a count of one has no pitch; see
    // ZeroBarCountRefusedWhenItsBarsAreListed.
    EXPECT_NEAR(g_rebar.plate_top_pitch, 206.4, 1e-9);
    EXPECT_NEAR(g_rebar.plate_bottom_pitch, 172.0, 1e-9);
}

// Bolts on a circle: the ring balloons inside a view read the numbers the
// bill gives, anchor bolts 1 and the ring cage stirrup br 2 (there is no
// b9 row in any bill).
TEST_F(Lists, BoltRingBalloonsReadTheBillsItems) {
    FoundationGeometry& g = g_foundation;
    g.drawing_kind = DRAWING_KIND_SLAB_COLUMN_2;
    g.step_count = 2;
    g.step_width[2] = 300;
    g.step_height[2] = 300;
    g_anchor_bolt.bolt_count = 6;
    // The bill has to be built before the view is drawn: the balloons take their numbers from the
    // references stored here.
    bom_build_list();
    ASSERT_EQ(R.anchor_bolts, 1);
    ASSERT_EQ(R.bolt_ring_br, 2);
    FILE* f = std::tmpfile();
    // The drawing code writes to this stream, so a temporary file put in its place catches the
    // output for the count below.
    g_dxf.file = f;
    view_bolt_layout_ring(100, 100, 20, 0);
    // Detached before the file is read and closed, so that nothing drawn later can reach a closed
    // stream.
    g_dxf.file = nullptr;
    std::string out;
    // A stream that was written to must be repositioned before it is read; this also goes back to
    // the first byte.
    std::rewind(f);
    // The character is held in an int so that EOF stays distinct from every byte value, including
    // the high bytes of GBK text.
    for (int c; (c = std::fgetc(f)) != EOF;) out.push_back((char)c);
    std::fclose(f);
    // Counts the DXF texts that are exactly n: group code 1 padded to three columns, then the
    // value on a line of its own. The closing line break keeps a search for 1 from matching 10.
    auto bubbles = [&](const char* n) {
        int k = 0;
        for (size_t p = out.find("  1\n" + std::string(n) + "\n"); p != std::string::npos;
             p = out.find("  1\n" + std::string(n) + "\n", p + 1))
            ++k;
        return k;
    };
    EXPECT_EQ(bubbles("1"), 1);
    EXPECT_EQ(bubbles("2"), 1);
    // Rows start at 1, so a balloon with 0 would point to no row of the bill.
    EXPECT_EQ(bubbles("0"), 0);
}

TEST_F(Lists, SlabTwoStepsRodsOnACircle) {
    FoundationGeometry& g = g_foundation;
    g.drawing_kind = DRAWING_KIND_SLAB_COLUMN_2;
    g.step_count = 2;
    g.step_width[2] = 300;
    g.step_height[2] = 300;
    g_anchor_bolt.bolt_count = 6;
    g_type_settings.bolts_as_rods = 1;
    bom_build_list();
    // Nuts and washers come between the bolts and the ring stirrup, so br moves from 2 to 4 and
    // the main bars from 3 to 5. This slab kind lists one r2 row although split_main_bars is still
    // set.
    expect_listed({{R.anchor_bolts, "b1"}, {R.nuts, "m1"}, {R.washers, "d1"},
                   {R.bolt_ring_br, "br"}, {R.main_bars, "r2"}, {R.stirrups, "h1"},
                   {R.inner_ties, "h2"}, {R.step_bars, "s1"}, {R.slab_top_bars, "s2"},
                   {R.slab_bottom_bars, "s2_D"}, {R.erection_bars, "s9"}});
}

TEST_F(Lists, SlabWithOneStepHasNoStepBarsAndOtherCountsNoSlabBars) {
    FoundationGeometry& g = g_foundation;
    g.drawing_kind = DRAWING_KIND_SLAB_COLUMN;
    bom_build_list();
    expect_listed({{R.anchor_bolts, "b1"}, {R.bolt_stirrup_b7, "b7"}, {R.bolt_stirrup_b8, "b8"},
                   {R.main_bars, "r2"}, {R.stirrups, "h1"}, {R.inner_ties, "h2"},
                   {R.slab_top_bars, "s2"}, {R.slab_bottom_bars, "s2_D"},
                   {R.erection_bars, "s9"}});
    // The first list filled nine rows and the next fills six. Row 7 has to be empty again for the
    // check beyond the last item, so the table is cleared between the two builds.
    bom_reset();
    g_control_settings.item_number_base = 1;
    // Three steps are outside what this kind lists slab bars for: s2, s2_D and s9 all drop out,
    // while the column items keep their numbers 1 to 6.
    g.step_count = 3;
    g.step_width[2] = g.step_width[3] = 300;
    g.step_height[2] = g.step_height[3] = 300;
    bom_build_list();
    expect_listed({{R.anchor_bolts, "b1"}, {R.bolt_stirrup_b7, "b7"}, {R.bolt_stirrup_b8, "b8"},
                   {R.main_bars, "r2"}, {R.stirrups, "h1"}, {R.inner_ties, "h2"}});
}

TEST_F(Lists, HalfDugColumnRodsLargeSquare) {
    FoundationGeometry& g = g_foundation;
    g.drawing_kind = DRAWING_KIND_HALF_DUG_COLUMN;
    g.step_count = 0;
    g.cylinder_dia = 1200;
    g.cylinder_height = 800;
    g.frustum_height = 300;
    g.base_dia = 2000;
    g.plate_height = 300;
    g_type_settings.bolts_as_rods = 1;
    // The large detail is switched on by the setting, although the bolts stay M24. It adds the
    // anchor bars m2 after the washers, which makes a group of six, so the main bars start at 7.
    g_control_settings.large_bolt_detail = 1;
    bom_build_list();
    expect_listed({{R.anchor_bolts, "b1"}, {R.nuts, "m1"}, {R.washers, "d1"},
                   {R.anchor_bars, "m2"}, {R.bolt_stirrup_b7, "b7"}, {R.bolt_stirrup_b8, "b8"},
                   {R.main_bars, "r2"}, {R.side_bars, "r2"}, {R.stirrups, "h1"},
                   {R.inner_ties, "h2"}});
    // No step: stirrup count = spaces + 1.
    EXPECT_EQ(g_rebar.stirrup_count, g_rebar.stirrup_spaces);
}

TEST_F(Lists, FullDugWithoutBoltsOrWithOption2) {
    FoundationGeometry& g = g_foundation;
    g.drawing_kind = DRAWING_KIND_FULL_DUG;
    g.column_shape = 0;
    g.step_count = 0;
    g.column_bars_per_side = 12;
    g.cylinder_dia = 1200;
    g.cylinder_height = 800;
    g.frustum_height = 300;
    g.base_dia = 2000;
    g.plate_height = 300;
    // Option 2 leaves the bolt items out without lowering the base, so the main bars take 1
    // directly. In the second half has_anchor_bolts is 0 and the base does go down, to -2, with
    // the same three rows as the result.
    g_type_settings.bolt_option = 2;
    bom_build_list();
    expect_listed({{R.main_bars, "r2"}, {R.round_stirrups, "h3"}, {R.ring_stirrups, "h3n"}});
    EXPECT_EQ(g_control_settings.item_number_base, 1);

    // No bolts and rods: the group given up is the sets group (3).
    bom_reset();
    g_control_settings.item_number_base = 1;
    g_type_settings.bolt_option = 0;
    g_type_settings.has_anchor_bolts = 0;
    g_type_settings.bolts_as_rods = 1;
    bom_build_list();
    expect_listed({{R.main_bars, "r2"}, {R.round_stirrups, "h3"}, {R.ring_stirrups, "h3n"}});
    // As rods in a square the group would have five items, but three numbers are given up: 1 - 3 =
    // -2, and the main bars at -2 + 3 are again item 1.
    EXPECT_EQ(g_control_settings.item_number_base, -2);
}

TEST_F(Lists, RockHighColumnListsTheGroupWithoutBolts) {
    FoundationGeometry& g = g_foundation;
    g.drawing_kind = DRAWING_KIND_ROCK_HIGH_COLUMN;
    g.column_shape = 0;
    g.step_count = 0;
    g.column_bars_per_side = 12;
    g.cylinder_dia = 1200;
    g.base_dia = 1200;
    g.column_height = 3000;
    g_anchor_bolt.bolt_count = 6;
    g_type_settings.has_anchor_bolts = 0;
    g_rebar.stirrup_spaces = 0;
    bom_build_list();
    // Unlike the other kinds without bolts, this one keeps the bolt rows and their numbers. Six
    // bolts on a circle as sets take 1 and 2, so the main bars, coded r1 here, are item 3.
    expect_listed({{R.anchor_bolts, "b1"}, {R.bolt_ring_br, "br"}, {R.main_bars, "r1"},
                   {R.round_stirrups, "h3"}, {R.ring_stirrups, "h3n"}});
    EXPECT_EQ(g_bom_flags.anchor_bolts, 0);   // listed, not printed
    // Kind 402 keeps the stirrup count at the spaces.
    EXPECT_EQ(g_rebar.stirrup_count, g_rebar.stirrup_spaces);
}

TEST_F(Lists, RockEmbeddedWithInsertedAngle) {
    FoundationGeometry& g = g_foundation;
    g.drawing_kind = DRAWING_KIND_ROCK_EMBEDDED;
    g.column_height = 1500;
    g.exposure = 200;
    g.cylinder_dia = 1000;
    g.base_dia = 1000;
    // Leg connection 2 puts the angle items in place of the bolt group, even though the fixture
    // still has has_anchor_bolts set.
    g_type_settings.leg_connection = 2;
    InsertedAngleData& a = g_inserted_angle;
    a.front_slope = 0.1;
    a.side_slope = 0.05;
    a.leg_width = 125;
    a.thickness = 10;
    a.gauge = 50;
    a.area = 24.37;
    a.angle_grade = 2351;
    a.anchor_dia = 20;
    a.anchor_count = 4;
    // Form 1 is held by rods and so adds j3 and the plate DW; the next test shows the lists of
    // forms 2 and 0.
    a.connection_form = 1;
    a.extension = 300;
    bom_build_list();
    expect_listed({{R.inserted_angle, "j1"}, {R.anchor_angle, "j2"}, {R.anchor_rod, "j3"},
                   {R.locating_plate, "DW"}});
    // h = 1700: offsets 170 and 85, slant sqrt(1700^2 + 170^2 + 85^2).
    EXPECT_NEAR(g_rebar.column_top_offset[0], 170, 1e-9);
    EXPECT_NEAR(g_rebar.column_top_offset[1], 85, 1e-9);
    // The builder works out the offsets itself here, as slope times height: 0.1 x 1700 = 170 and
    // 0.05 x 1700 = 85. The slant length is then about 1710.6.
    EXPECT_NEAR(g_rebar.column_slant_length, std::sqrt(1700.0 * 1700 + 170 * 170 + 85 * 85),
                1e-9);
    // 24.37 cm2 x 100 x 7.85e-6 kg per mm.
    EXPECT_NEAR(g_bar_masses.angle, 0.01913045, 1e-12);
    // Same figure as above, because the working anchor angle takes its section from the inserted
    // angle.
    EXPECT_NEAR(g_anchor_angle.mass, 0.01913045, 1e-12);
}

// The stiffening plates belong to connection form 2 only; a rock-embedded
// angle of another form lists the two angles alone.
TEST_F(Lists, RockEmbeddedAngleStiffenersForFormTwoOnly) {
    g_foundation.drawing_kind = DRAWING_KIND_ROCK_EMBEDDED;
    g_foundation.column_height = 1500;
    g_foundation.exposure = 200;
    g_type_settings.leg_connection = 2;
    InsertedAngleData& a = g_inserted_angle;
    a.leg_width = 125;
    a.thickness = 10;
    a.gauge = 50;
    a.area = 24.37;
    a.angle_grade = 2351;
    a.anchor_dia = 20;
    a.anchor_count = 4;
    a.extension = 300;
    a.connection_form = 2;
    bom_build_list();
    expect_listed({{R.inserted_angle, "j1"}, {R.anchor_angle, "j2"}, {R.stiffener_a, "j4"},
                   {R.stiffener_b, "j5"}});
    // Running the fixture's own steps by hand gives the second half a new root folder and a reset
    // run. TearDown must come first, since SetUp overwrites root_ and the first folder could then
    // no longer be removed; the framework's own TearDown removes the second one.
    TearDown();
    SetUp();
    g_foundation.drawing_kind = DRAWING_KIND_ROCK_EMBEDDED;
    g_foundation.column_height = 1500;
    g_foundation.exposure = 200;
    g_type_settings.leg_connection = 2;
    g_inserted_angle = a;
    g_inserted_angle.connection_form = 0;
    bom_build_list();
    expect_listed({{R.inserted_angle, "j1"}, {R.anchor_angle, "j2"}});
}

TEST_F(Lists, RockAnchorListsBoltsNutsWashersAndStepBolts) {
    FoundationGeometry& g = g_foundation;
    g.drawing_kind = DRAWING_KIND_ROCK_ANCHOR;
    g.anchor_hole_dia = 90;
    g.anchor_hole_depth = 1500;
    bom_build_list();
    // Nuts and washers are listed although bolts_as_rods is not set, and there are no column bars:
    // the four items are the whole bill of this kind.
    expect_listed({{R.anchor_bolts, "b1"}, {R.nuts, "m1"}, {R.washers, "d1"},
                   {R.step_bolts, "jd1"}});
}

TEST_F(Lists, RockAnchorFromDescriptionToListFile) {
    // Four M24 bolts in 100 mm holes 1500 deep, two foundations, bolts as
    // rods with the table length 950 (sample row M24: rod 3.37 kg, nuts of
    // one bolt 0.23 kg, nut across corners 39.55, washer 70 x 12, 0.41 kg).
    FoundationGeometry& g = g_foundation;
    g.drawing_kind = DRAWING_KIND_ROCK_ANCHOR;
    g.step_count = 0;
    g.anchor_hole_dia = 100;
    g.anchor_hole_depth = 1500;
    g.bottom_cover = 50;
    g.outer_extent = 300;
    g_type_settings.bolts_as_rods = 1;
    g_type_settings.cap_rise = 100;
    g_type_settings.cap_embed = 50;
    // bom_write_clb refuses a value outside 0 to 29 here. The count on the first line of the file
    // comes from the rows it prints.
    g_bom_table.declared_rows = 4;
    bom_build_list();
    bom_write_clb();
    // b1 3.37 x 8 = 26.96; m1 3 x 4 x 2 = 24 nuts of 0.115 kg, 2.76; d1
    // 0.41 x 8 = 3.28; jd1 0.39 x 8 = 3.12.  Volumes x 2: grout
    // pi/4 x 100^2 x (50 + 1500 - 50) = 0.011781 m3 -> 0.024; cap
    // (200 + 200)^2 x 200 = 0.032 + 0.0005 -> 0.065; cap block
    // 600 x 600 x (100 + 50) = 0.054 -> 0.108.
    EXPECT_EQ(h_read(h_host(root_, "C:\\TFD\\D_Clb.Txt")),
              "4\n"
              "    1    b1   M24      0      0    950      8     根   3.37   27.0\n"
              "    2    m1   M24      0      0     40     24     个   0.12    2.8\n"
              "    3    d1   -12      0      0     70      8     个   0.41    3.3\n"
              "    4   jd1   M16      0      0    160      8     个   0.39    3.1\n"
              "   0.024    0.000    0.065    0.108\n");
    bom_read_clb();
    EXPECT_EQ(g_material_totals.row_count, 4);
    // The printed volumes are cut to two places after adding 0.005: 0.024 gives 2.9 hundredths and
    // so 0.02, 0.065 gives 7 and so 0.07, 0.108 gives 11.3 and so 0.11.
    EXPECT_DOUBLE_EQ(g_material_totals.body_volume, 0.02);
    EXPECT_DOUBLE_EQ(g_material_totals.cap_volume, 0.07);
    EXPECT_DOUBLE_EQ(g_material_totals.ring_volume, 0.11);
    // Kind 403: the bolt weight is the four rows, 27.0 + 2.8 + 3.3 + 3.1.
    EXPECT_NEAR(g_material_totals.bolt_weight, 36.2, 1e-9);
    // The sum is taken over the printed weights. The unrounded ones, 26.96 + 2.76 + 3.28 + 3.12,
    // would make 36.12.
    EXPECT_NEAR(g_material_totals.steel_total, 36.2, 1e-9);
}

TEST_F(Lists, ZeroBarCountRefusedWhenItsBarsAreListed) {
    FoundationGeometry& g = g_foundation;
    g.drawing_kind = DRAWING_KIND_SLAB_COLUMN;
    g_program_traits.split_main_bars = 0;
    g.plate_top_bar_count = 1;
    // One top bar makes the divisor 1 - 1 = 0. The exit happens in a child process, so the test
    // itself goes on and can build again; the empty pattern accepts any message.
    EXPECT_EXIT(bom_build_list(), ::testing::ExitedWithCode(1), "");
    // Step bars of one step are not listed: a single step bar is no fault.
    g.plate_top_bar_count = 11;
    g.step_bar_count = 1;
    bom_build_list();
    // The divisor is 0 here too, but with one step no s1 row is listed, so the pitch stays 0 and
    // the build goes on to the plate bars.
    EXPECT_EQ(g_rebar.step_bar_pitch, 0);
    EXPECT_NEAR(g_rebar.plate_top_pitch, 206.4, 1e-9);
}

TEST_F(Lists, A3SheetListsTheCountTheFrontEndRead) {
    // The front end's reader makes it one foundation on sheet size 3; the
    // builder lists for the count it finds.
    g_control_settings.sheet_size = 3;
    g_foundation.foundation_count = 1;
    bom_build_list();
    EXPECT_EQ(g_foundation.foundation_count, 1);
    EXPECT_EQ(g_bom_table.count[R.main_bars], 4);   // 4 corner bars x 1
    g_foundation.foundation_count = 2;
    // Built again without a reset: no group was given up, so the base is still 1 and the main bars
    // land on row 4 once more, where the new count replaces the old.
    bom_build_list();
    EXPECT_EQ(g_foundation.foundation_count, 2);
    EXPECT_EQ(g_bom_table.count[R.main_bars], 8);   // 4 corner bars x 2
}

// ---- Inclined kinds ----------------------------------------------------------

class ListsInclined : public Lists {
protected:
    // Turns the stepped description into a two-step slab foundation with an inclined column and an
    // angle section. Whether the angle items are listed is left to the tests, through
    // has_inserted_angle.
    void SetUp() override {
        // Has to run first, because it resets the run and would wipe the values set below.
        Lists::SetUp();
        FoundationGeometry& g = g_foundation;
        g.drawing_kind = DRAWING_KIND_SLAB_INCLINED_2;
        g.step_count = 2;
        g.step_width[2] = 300;
        g.step_height[2] = 300;
        g_program_traits.split_main_bars = 0;
        // The offsets are given as input here and agree with the slopes below over a height of
        // 2400: 0.1 x 2400 = 240 and 0.075 x 2400 = 180.
        g_rebar.column_top_offset[0] = 240;
        g_rebar.column_top_offset[1] = 180;
        InsertedAngleData& a = g_inserted_angle;
        a.front_slope = 0.1;
        a.side_slope = 0.075;
        a.leg_width = 125;
        a.thickness = 10;
        a.gauge = 50;
        a.area = 24.37;
        a.angle_grade = 2351;
        a.anchor_dia = 20;
        a.anchor_count = 4;
        a.connection_form = 1;
        a.extension = 300;
    }
};

TEST_F(ListsInclined, SlabInclinedWithoutAngleItems) {
    bom_build_list_inclined();
    expect_listed({{R.main_bars_inclined, "r2"}, {R.stirrups, "h1"}, {R.inner_ties, "h2"},
                   {R.step_bars, "s1"}, {R.slab_top_bars, "s2"}, {R.slab_bottom_bars, "s2_D"},
                   {R.erection_bars, "s9"}});
    // The angle group has four items, so a missing one lowers the base to -3 and the main bars at
    // -3 + 4 become item 1.
    EXPECT_EQ(g_control_settings.item_number_base, 1 - 4);
    // Slant: sqrt(180^2 + 240^2 + (600 + 1800)^2).
    EXPECT_NEAR(g_rebar.column_slant_length, std::sqrt(180.0 * 180 + 240 * 240 + 2400.0 * 2400),
                1e-9);
}

TEST_F(ListsInclined, SlabInclinedWithAngleItemsOtherStepCount) {
    g_foundation.drawing_kind = DRAWING_KIND_SLAB_INCLINED;
    g_type_settings.has_inserted_angle = 1;
    bom_build_list_inclined();
    // With the angle group present the base stays at 1 and the main bars start at 5. This kind
    // lists no s1 row although the description still has two steps.
    expect_listed({{R.inserted_angle, "j1"}, {R.anchor_angle, "j2"}, {R.anchor_rod, "j3"},
                   {R.locating_plate, "DW"}, {R.main_bars_inclined, "r2"}, {R.stirrups, "h1"},
                   {R.inner_ties, "h2"}, {R.slab_top_bars, "s2"},
                   {R.slab_bottom_bars, "s2_D"}, {R.erection_bars, "s9"}});
}

TEST_F(ListsInclined, SlabInclinedHeldByBolts) {
    // Holding by bolts goes before the angle setting on the next line: the three bolt items
    // replace the four angle items and the main bars start at 4.
    g_foundation.inclined_bolted = 1;
    g_type_settings.has_inserted_angle = 1;
    bom_build_list_inclined();
    expect_listed({{R.anchor_bolts, "b1"}, {R.bolt_stirrup_b7, "b7"}, {R.bolt_stirrup_b8, "b8"},
                   {R.main_bars_inclined, "r2"}, {R.stirrups, "h1"}, {R.inner_ties, "h2"},
                   {R.step_bars, "s1"}, {R.slab_top_bars, "s2"}, {R.slab_bottom_bars, "s2_D"},
                   {R.erection_bars, "s9"}});
    EXPECT_GT(g_concrete_volumes.cap, 0);
}

TEST_F(ListsInclined, HalfDugInclinedMainBarsAreOneAndTwo) {
    FoundationGeometry& g = g_foundation;
    g.drawing_kind = DRAWING_KIND_HALF_DUG_INCLINED;
    g.step_count = 0;
    g.cylinder_dia = 1200;
    g.cylinder_height = 800;
    g.frustum_height = 300;
    g.base_dia = 2000;
    g.plate_height = 300;
    // Here the split gives the inclined bars two references, main_bars_inclined and
    // main_bars_inclined_alt, and so moves the stirrups to 3. The angle items are off, so their
    // numbers are given up first.
    g_program_traits.split_main_bars = 1;
    bom_build_list_inclined();
    EXPECT_EQ(R.main_bars_inclined, 1);
    EXPECT_EQ(R.main_bars_inclined_alt, 2);
    EXPECT_EQ(R.stirrups, 3);
    EXPECT_EQ(R.inner_ties, 4);
    EXPECT_EQ(g_bom_flags.inserted_angle, 0);
}

}  // namespace
