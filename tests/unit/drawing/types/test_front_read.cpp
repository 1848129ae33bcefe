// Readers of the drawing front ends: the drawing data file <job>.cad, the
// type settings files and the compression run's hand-off file, with the
// sizes each front end derives.  Expected values are worked out by hand from
// the fixture files (tests/support/front_fixtures.h) and the derivation
// rules of each program.
#include <gtest/gtest.h>

#include <string>

#include "drawing/frame/frame.h"
#include "drawing/model/foundation.h"
#include "drawing/types/front.h"
#include "drawing/types/run.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/front_fixtures.h"
#include "tests/support/harness.h"

namespace {

// Pattern for a message box: caption and text as the platform writes them.
std::string box(const char* caption, const std::string& text) {
    // EXPECT_EXIT reads its last argument as a regular expression and searches the child's error
    // output for it, so the caption and text go through literal() before they are used as a
    // pattern.
    return literal(h_box(caption, text));
}

// Gives each test its own temporary installation. A test writes the data file with job(), may
// overwrite a settings file or preset a global, then calls one reader and checks the globals it
// filled. The readers take no arguments and return nothing, so this order is the whole interface:
// whatever a reader should see must be in place before the call.
class FrontRead : public ::testing::Test {
protected:
    // Kept without a trailing slash. The code that builds a path adds its own, as in root +
    // "/program/".
    std::string root;

    void SetUp() override {
        root = h_make_root(false);
        // A fatal failure here ends SetUp and GoogleTest skips the test body, so no reader runs on
        // paths built from an empty root.
        ASSERT_FALSE(root.empty());
        // The paths are set after this reset, so that it cannot undo them.
        front_reset_run();
        g_drawing_paths.install_dir = root + "/";
        g_drawing_paths.job_path = root + "/jobs/job.cad";
        // The sample installation's type settings.
        settings("D_01_gx.txt", "1 1 0\n");
        settings("D_02_rx.txt", "1 1 0\n1 300 12\n0\n");
        settings("D_03_xc.txt", "1 1 1 1\n1 300 12\n0 26 0\n");
        settings("D_04_qz.txt", "1 1 0\n14 2000\n");
        settings("D_05_bz.txt", "1 0\n");
        settings("D_06_bx.txt", "1 1 1 26\n");
        settings("D_07_ys.txt", "1\n0\n150 50 15\n1 1 0\n");
        settings("D_071_ysgz.txt", "14 2000\n");
        settings("D_072_yszm.txt", "200 100 20\n");
    }
    void TearDown() override { h_cleanup(root); }

    // Writes below install_dir, where the readers look up their type settings. A test that calls
    // it again for a name written by SetUp replaces the sample values, provided it does so before
    // the reader runs.
    void settings(const char* name, const std::string& text) {
        h_write(root + "/program/" + name, text);
    }
    void job(const std::string& text) { h_write(root + "/jobs/job.cad", text); }
};

// ---- Values landing in their fields ---------------------------------------

TEST_F(FrontRead, SlabColumnReadsEveryLineAndDerivesTheBase) {
    job(CAD_SLAB_2);
    front_read_slab_column();
    const FoundationGeometry& g = g_foundation;
    EXPECT_EQ(g.type_code, 2);
    EXPECT_EQ(g.load_kind, 1);
    EXPECT_EQ(g.drawing_kind, 201);  // two steps
    EXPECT_EQ(g.column_steel_kind, 335);
    EXPECT_EQ(g.step_steel_kind, 335);
    EXPECT_EQ(g.plate_steel_kind, 335);
    EXPECT_EQ(g.concrete_grade, 25);
    EXPECT_EQ(g.column_bar_dia, 20);
    EXPECT_EQ(g.step_bar_dia, 16);
    EXPECT_EQ(g.plate_bar_dia, 14);  // the lower-layer value, read last
    EXPECT_EQ(g.column_bars_per_side, 5);
    EXPECT_EQ(g.column_bars_per_side_y, 5);
    EXPECT_EQ(g.step_bar_count, 12);
    EXPECT_EQ(g.plate_top_bar_count, 14);
    EXPECT_EQ(g.plate_bottom_bar_count, 14);
    // The file's own count. With sheet_size 3 the same file gives 1, see
    // CompactSheetDrawsOneFoundation.
    EXPECT_EQ(g.foundation_count, 2);
    EXPECT_EQ(g.cover, 50);
    EXPECT_EQ(g.bottom_cover, 70);
    EXPECT_EQ(g.elevation_scale, 20);
    EXPECT_EQ(g.section_scale, 10);
    EXPECT_EQ(g.column_width, 600);
    EXPECT_EQ(g.column_width_y, 600);
    EXPECT_EQ(g.column_height, 1500);
    EXPECT_EQ(g.exposure, 200);
    EXPECT_EQ(g.step_width[0], 650);
    EXPECT_EQ(g.step_width[1], 300);
    EXPECT_EQ(g.step_width_y[1], 300);
    EXPECT_EQ(g.step_height[0], 300);
    EXPECT_EQ(g.step_height[1], 200);
    // 600 + 2 x (650 + 300) and 300 + 200.
    EXPECT_EQ(g.base_width, 2500);
    EXPECT_EQ(g.base_width_y, 2500);
    EXPECT_EQ(g.base_thickness, 500);
    EXPECT_EQ(g_anchor_bolt.bolt_grade, 35);
    EXPECT_EQ(g_anchor_bolt.keep_table_length, 1);
    EXPECT_EQ(g_anchor_bolt.bolt_count, 4);
    EXPECT_EQ(g_anchor_bolt.bolt_dia, 36);
    EXPECT_EQ(g_anchor_bolt.bolt_spacing_copy, 220);
    const TowerHeightTable& t = g_tower_heights;
    EXPECT_EQ(t.draw_param, 30);
    EXPECT_EQ(t.row_count, 3);
    // Follows from the row count: three rows give 1, and a table without rows gives 0.
    EXPECT_EQ(t.present, 1);
    EXPECT_DOUBLE_EQ(t.tower_height[2], 30.0);
    // Each side has its own line of openings, 5620 6190 6760 in both. Checking the first value of
    // A and the last of B shows that neither line is shifted against the three rows.
    EXPECT_EQ(t.opening_a[0], 5620);
    EXPECT_EQ(t.opening_b[2], 6760);
    // D_02_rx.txt; a tension run lists the bolts as sets.
    EXPECT_EQ(g_type_settings.has_lean_layer, 1);
    EXPECT_EQ(g_type_settings.has_anchor_bolts, 1);
    EXPECT_EQ(g_type_settings.bolts_as_rods, 0);
    // The second settings line, "1 300 12", in the order shape, leg, diameter.
    EXPECT_EQ(g_type_settings.erection_bar_shape, 1);
    EXPECT_EQ(g_type_settings.erection_bar_leg, 300);
    EXPECT_EQ(g_type_settings.erection_bar_dia, 12);
    EXPECT_EQ(g_program_traits.bolted_column, 1);
    EXPECT_EQ(g_program_traits.split_main_bars, 0);
    EXPECT_EQ(g_program_traits.slab_family, 1);
}

// Runs the same job with different SIZE sections. The kind looks at the whole part of the step
// count: 2 and 2.5 give 201, while 3 and 0 give 202. The step widths have no influence on it.
TEST_F(FrontRead, SlabDrawingKindFollowsTheWholeStepCount) {
    struct Case {
        const char* size;
        int kind;
        double base_width;
    } cases[] = {
        {"SIZE\n 600 1500 200 2\n 650  300 \n 300  200 \n", 201, 2500},
        // Widths 300 and 200 on a 600 column: 600 + 2 x 500.
        {"SIZE\n 600 1500 200 2\n 300  200 \n 300  200 \n", 201, 1600},
        // 2.5 steps: three values per run, the kind of two steps.
        {"SIZE\n 600 1500 200 2.5\n 650  300  100 \n 300  200  100 \n", 201, 2700},
        {"SIZE\n 600 1500 200 3\n 650  300  100 \n 300  200  100 \n", 202, 2700},
        // No steps: no width or height lines, the base is the column.
        {"SIZE\n 600 1500 200 0\n", 202, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // The cases share one process and one set of globals. Without the reset, a size left by
        // the previous case could satisfy the next one's expectation.
        front_reset_foundation();
        std::string text = CAD_SLAB_2;
        size_t a = text.find("SIZE\n"), b = text.find("BOLT\n");
        // Swaps the SIZE section alone: the text before "SIZE\n", the case's section, then
        // everything from "BOLT\n" on. Each case must therefore bring its own keyword line and end
        // with a line break.
        job(text.substr(0, a) + c.size + text.substr(b));
        front_read_slab_column();
        EXPECT_EQ(g_foundation.drawing_kind, c.kind);
        // A fractional step count adds a full extra width: 2.5 steps give 600 + 2 x (650 + 300 +
        // 100) = 2700, the same base as 3 steps, although the drawing kinds differ.
        EXPECT_EQ(g_foundation.base_width, c.base_width);
    }
    // Refers to the last case of the loop, the one without steps, whose globals are still in
    // place. A case appended after it would break this check.
    EXPECT_EQ(g_foundation.base_thickness, 0);
}

// Text with the first `from` replaced by `to`.
std::string with(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    // Must be a non-fatal check: an ASSERT returns without a value, which does not compile in a
    // function that returns a string. The test fails but goes on, hence the guard below, since
    // replace() at npos would throw std::out_of_range.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The class depends on the base width each reader has derived, so every foundation type must set
// its base before classing it. A limit belongs to the lower class: 600 + 2 x (1400 + 300) = 4000
// is still 6, and 600 + 2 x (1401 + 300) = 4002 is 7.
TEST_F(FrontRead, ReaderSetsTheSizeClassOfItsBase) {
    struct Case {
        const char* what;
        // An owning string, because with() returns a temporary; a pointer into it would dangle
        // once the table is built.
        std::string cad;
        void (*read)();
        double base_width, size_class;
    } cases[] = {
        // 600 + 2 x (1400 + 300): on the 4000 limit.
        {"slab column", with(CAD_SLAB_2, " 650  300 \n", " 1400  300 \n"), front_read_slab_column,
         4000, 6},
        {"slab column", with(CAD_SLAB_2, " 650  300 \n", " 1401  300 \n"), front_read_slab_column,
         4002, 7},
        // 500 + 2 x (300 + 300 + 300)
        {"stepped", CAD_STEPPED_1, front_read_stepped, 2300, 5},
        // the enlarged base diameter
        {"half-dug column", with(CAD_HALF_DUG_5, " 1800 300\n", " 5200 300\n"),
         front_read_half_dug_column, 5200, 8},
        {"full dug", CAD_FULL_DUG_4, front_read_full_dug, 1800, 5},
        // the bottom diameter of the socket
        {"rock embedded", with(CAD_ROCK_7, " 800  1280\n", " 800  6000.5\n"),
         front_read_rock_embedded, 6000.5, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        front_reset_foundation();
        job(c.cad);
        c.read();
        // Checked before the class, so that a failure shows whether the base width or the classing
        // of it went wrong.
        EXPECT_EQ(g_foundation.base_width, c.base_width);
        EXPECT_EQ(g_foundation.erection_bar_class, c.size_class);
    }
}

TEST_F(FrontRead, CompactSheetDrawsOneFoundation) {
    job(CAD_SLAB_2);  // two foundations
    g_control_settings.sheet_size = 3;
    front_read_slab_column();
    EXPECT_EQ(g_foundation.foundation_count, 1);
    // The second run reads the same job file. The reset removes the count of 1 left by the first
    // run, and sheet_size is set after it so that the value holds when the reader starts.
    front_reset_foundation();
    g_control_settings.sheet_size = 2;
    front_read_slab_column();
    EXPECT_EQ(g_foundation.foundation_count, 2);
}

TEST_F(FrontRead, TraitsNameTheProgramsSettingsFile) {
    struct Case {
        void (*read)();
        const std::string cad;
        const char* file;
    } cases[] = {
        {front_read_full_dug, CAD_FULL_DUG_4, "D_04_qz.txt"},
        {front_read_rock_high_column, CAD_ROCK_HIGH_71, "D_071_ysgz.txt"},
        {front_read_stepped, CAD_STEPPED_1, "D_01_gx.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        front_reset_foundation();
        job(c.cad);
        c.read();
        // Compares characters. EXPECT_EQ on C strings would compare their addresses.
        EXPECT_STREQ(g_program_traits.settings_file, c.file);
    }
}

TEST_F(FrontRead, SteppedDiscardsTheSlabValuesAndBoltsOffTheCircle) {
    job(CAD_STEPPED_1);
    // Preset to 1, so that the 0 expected below can only come from the reader.
    g_control_settings.bolts_on_circle = 1;
    front_read_stepped();
    const FoundationGeometry& g = g_foundation;
    EXPECT_EQ(g.drawing_kind, 101);
    EXPECT_EQ(g.column_steel_kind, 235);
    EXPECT_EQ(g.step_steel_kind, 0);
    EXPECT_EQ(g.plate_steel_kind, 0);
    EXPECT_EQ(g.concrete_grade, 15);
    EXPECT_EQ(g.column_bar_dia, 16);
    EXPECT_EQ(g.step_bar_dia, 0);
    EXPECT_EQ(g.column_bars_per_side, 4);
    EXPECT_EQ(g.step_bar_count, 0);
    // 500 + 2 x 900 and 400 + 400 + 300.
    EXPECT_EQ(g.base_width, 2300);
    EXPECT_EQ(g.base_thickness, 1100);
    EXPECT_EQ(g_control_settings.bolts_on_circle, 0);  // four bolts
    EXPECT_EQ(g_program_traits.split_main_bars, 1);
}

// A count of 0 is valid input: the reader takes no rows, marks the table as not present and leaves
// its first entry at 0.
TEST_F(FrontRead, TowerHeightTableWithoutRows) {
    job(CAD_FULL_DUG_4);
    front_read_full_dug();
    EXPECT_EQ(g_tower_heights.row_count, 0);
    EXPECT_EQ(g_tower_heights.present, 0);
    EXPECT_EQ(g_tower_heights.tower_height[0], 0);
}

TEST_F(FrontRead, FullDugColumnIsItsCylinder) {
    job(CAD_FULL_DUG_4);
    front_read_full_dug();
    const FoundationGeometry& g = g_foundation;
    EXPECT_EQ(g.drawing_kind, 302);
    EXPECT_EQ(g.column_shape, 0);
    EXPECT_EQ(g.cylinder_dia, 1000);
    EXPECT_EQ(g.cylinder_height, 2500);
    // A round column has no separate second width, so the cylinder diameter stands in for it.
    EXPECT_EQ(g.column_width_y, 1000);
    EXPECT_EQ(g.column_bars_per_side_y, 8);
    EXPECT_EQ(g.base_width, 1800);
    EXPECT_EQ(g.base_width_y, 1800);
    // The cylinder's 2500 is not part of the base here, unlike in the half-dug column, where the
    // cylinder height is included.
    EXPECT_EQ(g.base_thickness, 300 + 800);
    EXPECT_EQ(g.outer_extent, 500);
    EXPECT_EQ(g_type_settings.bolt_option, 1);
    // The second line of D_04_qz.txt, "14 2000": diameter, then spacing.
    EXPECT_EQ(g_type_settings.ring_bar_dia, 14);
    EXPECT_EQ(g_type_settings.ring_bar_spacing, 2000);
}

TEST_F(FrontRead, HalfDugColumnBody) {
    job(CAD_HALF_DUG_5);
    front_read_half_dug_column();
    const FoundationGeometry& g = g_foundation;
    EXPECT_EQ(g.drawing_kind, 301);
    EXPECT_EQ(g.column_steel_kind, 335);
    EXPECT_EQ(g.concrete_grade, 25);
    EXPECT_EQ(g.column_shape, 1);
    EXPECT_EQ(g.column_bar_dia, 22);
    EXPECT_EQ(g.column_bars_per_side_y, 6);
    EXPECT_EQ(g.cylinder_dia, 1000);
    EXPECT_EQ(g.cylinder_height, 1500);
    EXPECT_EQ(g.frustum_height, 600);
    EXPECT_EQ(g.base_dia, 1800);
    EXPECT_EQ(g.plate_height, 300);
    EXPECT_EQ(g.outer_extent, 570);
    // Taken from base_dia, so code that works with a base width can handle the round base too.
    EXPECT_EQ(g.base_width, 1800);
    EXPECT_EQ(g.base_thickness, 600 + 1500 + 300);
    EXPECT_EQ(g_anchor_bolt.bolt_spacing_copy, 250);
    EXPECT_EQ(g_type_settings.has_anchor_bolts, 1);
    EXPECT_EQ(g_type_settings.bolts_as_rods, 0);
}

TEST_F(FrontRead, SlabInclinedWithInsertedAngle) {
    job(CAD_SLAB_INCLINED_3);
    // Set by hand because this fixture does not call frame_read_settings(). The value enters the
    // openings: the file's 6130 becomes 6130 + 2 x 200 x 0.1 = 6170 along A and 6130 + 2 x 200 x
    // 0.08 = 6162 along B.
    g_set_cad_settings.line3_value = 200;
    front_read_slab_inclined();
    const FoundationGeometry& g = g_foundation;
    const InsertedAngleData& a = g_inserted_angle;
    EXPECT_EQ(g.type_code, 3);
    EXPECT_EQ(g.load_kind, 0);  // discarded: no tension/compression split
    EXPECT_EQ(g.drawing_kind, 211);
    // Separates the two variants that share type code 3: 0 here with the inserted angle, 1 for a
    // file of type 32, where anchor bolts hold the column.
    EXPECT_EQ(g.inclined_bolted, 0);
    EXPECT_DOUBLE_EQ(a.front_slope, 0.1);
    EXPECT_DOUBLE_EQ(a.side_slope, 0.08);
    EXPECT_EQ(a.angle_grade, 3451);
    EXPECT_EQ(a.leg_width_int, 125);
    EXPECT_EQ(a.thickness_int, 10);
    EXPECT_EQ(a.gauge, 50);
    EXPECT_DOUBLE_EQ(a.area, 24.37);  // 2437 mm2 in cm2
    EXPECT_EQ(a.extension, 300);
    EXPECT_EQ(a.anchor_grade, 2351);
    EXPECT_EQ(a.anchor_dia, 20);
    // Five rods in two rows: 4 x floor(5 x 0.25 + 0.999) = 8.
    EXPECT_EQ(a.anchor_count, 8);
    EXPECT_EQ(a.link_bolt_dia, 20);
    EXPECT_EQ(a.link_bolts_per_row, 2);
    EXPECT_EQ(a.link_bolt_rows, 3);
    EXPECT_EQ(a.connection_form, 1);
    // The middle value of the last settings line, "0 26 0".
    EXPECT_EQ(a.locating_hole_dia, 26);
    EXPECT_EQ(g_type_settings.has_anchor_bolts, 1);  // = has_inserted_angle
    EXPECT_EQ(g_type_settings.skip_bolt_rows, 1);
    // Openings + 2 x 200 x slope: 40 along A, 32 along B.
    EXPECT_DOUBLE_EQ(g_tower_heights.opening_a[0], 6170);
    EXPECT_DOUBLE_EQ(g_tower_heights.opening_a[1], 6800);
    EXPECT_DOUBLE_EQ(g_tower_heights.opening_b[0], 6162);
    EXPECT_DOUBLE_EQ(g_tower_heights.opening_b[1], 6792);
    // Column top offset: h = 1500 + 300 + 200 (two steps) times the slopes.
    EXPECT_DOUBLE_EQ(g_rebar.column_top_offset[0], 200);
    EXPECT_DOUBLE_EQ(g_rebar.column_top_offset[1], 160);
    EXPECT_EQ(g.base_width, 2500);
    EXPECT_EQ(g_program_traits.bolted_column, 0);
}

TEST_F(FrontRead, SlabInclinedType30IsConnectionForm3) {
    std::string text = CAD_SLAB_INCLINED_3;
    // Changes type 3 to 30 in the type line; the 5 is the length of " 3 1\n". If the fixture no
    // longer held that line, find() would return npos and replace() would throw, failing the test.
    text.replace(text.find(" 3 1\n"), 5, " 30 1\n");
    job(text);
    // Form 2 in the first value makes the reader expect three more lines of four numbers, the
    // angle block. The twelve numbers all differ, so a swapped line or a shifted value shows up.
    settings("D_03_xc.txt", "2 1 1 1\n1 300 12\n0 26 0\n"
                            "1 2 3 4\n5 6 7 8\n9 10 11 12\n");
    front_read_slab_inclined();
    EXPECT_EQ(g_foundation.type_code, 3);
    // Type 30 overrides the form 2 of the settings file, but only after the file's form has
    // decided that the angle block is read.
    EXPECT_EQ(g_inserted_angle.connection_form, 3);
    EXPECT_EQ(g_foundation.inclined_bolted, 0);
    EXPECT_EQ(g_type_settings.skip_bolt_rows, 1);
    // The angle block of form 2 was read in the order of D_03_xc.txt.
    EXPECT_EQ(g_inserted_angle.stiffener_dims[3], 4);
    EXPECT_EQ(g_inserted_angle.leg_view_dims[0], 5);
    EXPECT_EQ(g_inserted_angle.anchor_angle_dims[3], 12);
}

// Type 32 is folded into type code 3 with inclined_bolted set. Both switches are preset to 1, so
// the zeros checked below show that the reader clears them.
TEST_F(FrontRead, SlabInclinedBoltedSwitchesTheSummaryFilesOff) {
    job(CAD_SLAB_INCLINED_32);
    g_control_settings.write_overview_data = 1;
    g_control_settings.bolts_on_circle = 1;
    front_read_slab_inclined();
    const FoundationGeometry& g = g_foundation;
    EXPECT_EQ(g.type_code, 3);
    EXPECT_EQ(g.inclined_bolted, 1);
    EXPECT_EQ(g.drawing_kind, 212);  // three steps
    EXPECT_EQ(g_control_settings.write_overview_data, 0);
    EXPECT_EQ(g_control_settings.bolts_on_circle, 0);
    EXPECT_EQ(g_type_settings.skip_bolt_rows, 0);
    EXPECT_EQ(g_anchor_bolt.bolt_spacing_copy, 220);
    EXPECT_DOUBLE_EQ(g_inserted_angle.front_slope, 0.1);
    EXPECT_DOUBLE_EQ(g_inserted_angle.side_slope, 0.08);
    // h = 1500 + 300 only: the second step counts only with two steps.
    EXPECT_DOUBLE_EQ(g_rebar.column_top_offset[0], 180);
    EXPECT_EQ(g_inserted_angle.anchor_count, 0);
}

// Without steps the column top leans over the column height alone.
TEST_F(FrontRead, SlabInclinedWithoutSteps) {
    std::string text = CAD_SLAB_INCLINED_3;
    // This job has an XCJG section after SIZE where the straight column has BOLT, so the splice
    // ends at that keyword.
    size_t a = text.find("SIZE\n"), b = text.find("XCJG\n");
    job(text.substr(0, a) + "SIZE\n 600 1500 200 0\n" + text.substr(b));
    front_read_slab_inclined();
    // The same rule as for the straight column: no steps gives the second kind of the pair, not
    // the first.
    EXPECT_EQ(g_foundation.drawing_kind, 212);
    // h = 1500 times the slopes 0.1 and 0.08.
    EXPECT_DOUBLE_EQ(g_rebar.column_top_offset[0], 150);
    EXPECT_DOUBLE_EQ(g_rebar.column_top_offset[1], 120);
    EXPECT_EQ(g_foundation.base_width, 600);
    EXPECT_EQ(g_foundation.base_thickness, 0);
}

TEST_F(FrontRead, HalfDugInclinedType60) {
    std::string text = CAD_HALF_DUG_INCLINED_6;
    text.replace(text.find(" 6 1\n"), 5, " 60 1\n");
    job(text);
    // The settings ask for stiffening plates (form 2, with its angle block).
    settings("D_06_bx.txt", "2 1 1 26\n1 2 3 4\n5 6 7 8\n9 10 11 12\n");
    front_read_half_dug_inclined();
    const InsertedAngleData& a = g_inserted_angle;
    EXPECT_EQ(g_foundation.type_code, 6);
    EXPECT_EQ(g_foundation.drawing_kind, 311);
    EXPECT_EQ(a.connection_form, 3);  // whatever D_06_bx.txt says
    EXPECT_EQ(a.anchor_angle_dims[3], 12);
    EXPECT_DOUBLE_EQ(a.area, 32.51);
    // Six rods in one row: 2 x floor(6 x 0.5 + 0.999) = 6.
    EXPECT_EQ(a.anchor_count, 6);
    EXPECT_EQ(a.leg_width_int, 140);
    EXPECT_EQ(a.thickness_int, 12);
    EXPECT_EQ(a.locating_hole_dia, 26);
    // h = 1200 + 1500 + 600 + 300 = 3600.
    EXPECT_DOUBLE_EQ(g_rebar.column_top_offset[0], 360);
    EXPECT_DOUBLE_EQ(g_rebar.column_top_offset[1], 360);
    EXPECT_EQ(g_foundation.base_width, 1800);
    // Cylinder, frustum and plate: 1500 + 600 + 300 = 2400. The 1200 of column above them counts
    // for the lean of the column top but not for the base.
    EXPECT_EQ(g_foundation.base_thickness, 2400);
}

// The count becomes 2 x rows x floor(count / (2 x rows) + 0.999), a whole number of rods for each
// half row. Nine rods in 3 rows: 6 x floor(1.5 + 0.999) = 12. Eight in 2 rows stay 8, since 4 x
// floor(2.999) = 8. Zero rows count as one, so 1 rod becomes 2 x floor(1.499) = 2, and zero rods
// stay zero.
TEST_F(FrontRead, AnchorRodsRoundUpToWholeRows) {
    struct Case {
        double count, rows, rounded;
    } cases[] = {{5, 2, 8}, {8, 2, 8}, {9, 3, 12}, {5, 1, 6}, {6, 1, 6}, {1, 0, 2}, {0, 2, 0}};
    for (const Case& c : cases) {
        g_inserted_angle.anchor_count = c.count;
        g_inserted_angle.anchor_rows = c.rows;
        // Works in place on the global record and reads no file, so the cases need no job and no
        // reset: both inputs are set anew each time.
        front_round_anchor_count();
        EXPECT_EQ(g_inserted_angle.anchor_count, c.rounded) << c.count << " in " << c.rows;
    }
}

TEST_F(FrontRead, RockEmbedded) {
    job(CAD_ROCK_7);
    g_control_settings.bolts_on_circle = 1;
    front_read_rock_embedded();
    const FoundationGeometry& g = g_foundation;
    EXPECT_EQ(g.drawing_kind, 401);
    EXPECT_EQ(g.concrete_grade, 25);
    EXPECT_EQ(g.column_shape, 0);
    EXPECT_EQ(g.foundation_count, 4);
    EXPECT_EQ(g.cover, 50);
    EXPECT_EQ(g.bottom_cover, 50);
    EXPECT_EQ(g.elevation_scale, 20);
    EXPECT_EQ(g.section_scale, 15);
    EXPECT_EQ(g.outer_extent, 2240);
    EXPECT_EQ(g.column_width, 800);
    EXPECT_EQ(g.column_width_y, 800);
    EXPECT_EQ(g.base_width, 1280);
    EXPECT_EQ(g.cylinder_height, 200);
    EXPECT_EQ(g.plate_height, 1600);
    // Sum of the first two values in the settings line "150 50 15"; the third becomes ring_grade.
    EXPECT_EQ(g.protect_ring_height, 150 + 50);
    EXPECT_EQ(g_control_settings.bolts_on_circle, 0);
    EXPECT_EQ(g_type_settings.leg_connection, 1);
    EXPECT_EQ(g_type_settings.has_anchor_bolts, 1);
    EXPECT_EQ(g_type_settings.ring_grade, 15);
    EXPECT_EQ(g_inserted_angle.connection_form, 1);
    EXPECT_EQ(g_anchor_bolt.keep_table_length, 0);
    EXPECT_EQ(g_program_traits.has_weathering_layer, 1);
}

TEST_F(FrontRead, RockEmbeddedAngleBlockOrder) {
    job(CAD_ROCK_7);
    // Form 2 again brings an angle block, here after the line "2 2 1" that fills leg_connection,
    // angle_layout_mode and draw_tower_leg.
    settings("D_07_ys.txt", "2\n0\n150 50 15\n2 2 1\n1 2 3 4\n5 6 7 8\n9 10 11 12\n");
    front_read_rock_embedded();
    // Stiffeners, anchoring angle, then leg view (not the inclined order).
    EXPECT_EQ(g_inserted_angle.stiffener_dims[0], 1);
    EXPECT_EQ(g_inserted_angle.anchor_angle_dims[0], 5);
    EXPECT_EQ(g_inserted_angle.leg_view_dims[0], 9);
    EXPECT_EQ(g_type_settings.leg_connection, 2);
    EXPECT_EQ(g_type_settings.angle_layout_mode, 2);
    EXPECT_EQ(g_type_settings.draw_tower_leg, 1);
}

TEST_F(FrontRead, RockHighColumnKeepsTheTableLength) {
    job(CAD_ROCK_HIGH_71);
    front_read_rock_high_column();
    const FoundationGeometry& g = g_foundation;
    EXPECT_EQ(g.drawing_kind, 402);
    EXPECT_EQ(g.column_steel_kind, 335);
    EXPECT_EQ(g.column_bar_dia, 20);
    EXPECT_EQ(g.column_bars_per_side, 12);
    EXPECT_EQ(g.cover, 50);
    EXPECT_EQ(g.protect_layer, 100);
    EXPECT_EQ(g.exposure, 1000);
    EXPECT_EQ(g.protect_ring_height, 50);
    EXPECT_EQ(g_type_settings.cap_rise, 50);
    EXPECT_EQ(g_anchor_bolt.keep_table_length, 1.0);  // BOLT 1.2 is 0
    EXPECT_EQ(g_type_settings.ring_bar_dia, 14);
    EXPECT_EQ(g_type_settings.bolts_as_rods, 0);
}

TEST_F(FrontRead, RockAnchorAlwaysFourBolts) {
    job(CAD_ROCK_ANCHOR_72);
    // Starts at 1 to show that fixing the count at four bolts also takes them off the circle.
    g_control_settings.bolts_on_circle = 1;
    front_read_rock_anchor();
    const FoundationGeometry& g = g_foundation;
    EXPECT_EQ(g.drawing_kind, 403);
    EXPECT_EQ(g_anchor_bolt.bolt_count, 4);  // the file names 8
    EXPECT_EQ(g.anchor_hole_dia, 110);
    EXPECT_EQ(g.anchor_hole_depth, 1800);
    EXPECT_EQ(g.outer_extent, 600);          // hole line, not the last line
    EXPECT_EQ(g.cover, 0);                   // counts line value 2 discarded
    EXPECT_EQ(g.column_width, 1200);         // 2 x outer extent
    // D_072_yszm.txt holds "200 100 20": rise, embedment and ring grade in that order.
    EXPECT_EQ(g_type_settings.cap_rise, 200);
    EXPECT_EQ(g_type_settings.cap_embed, 100);
    EXPECT_EQ(g_type_settings.ring_grade, 20);
    EXPECT_EQ(g_type_settings.bolts_as_rods, 1);
    EXPECT_EQ(g_control_settings.bolts_on_circle, 0);
}

TEST_F(FrontRead, CompressionRunReadsTheHandOffFile) {
    std::string text = CAD_SLAB_2;
    // Turns the tension job (load kind 1) into a compression job (load kind 2), the kind that
    // needs the hand-off file.
    text.replace(text.find(" 2 1\n"), 5, " 2 2\n");
    job(text);
    settings("D_02_rx.txt", "1 1 1\n1 300 12\n0\n");
    // The name differs from the one read in the case of its extension. On a case-sensitive file
    // system a plain open would miss it, so the lookup has to ignore case. The four values are
    // item base, table mode, tension scale and tension depth.
    settings("T_namely.Txt", "12 3 20 1300\n");  // read as T_namely.txt
    front_read_slab_column();
    // Stays 0 although the first settings line now ends in 1. The same ending gives 1 in
    // OrdinarySheetKeepsBoltsAsRods, where the load kind is 0.
    EXPECT_EQ(g_type_settings.bolts_as_rods, 0);
    EXPECT_EQ(g_foundation.namely_item_base, 12);
    EXPECT_EQ(g_foundation.namely_table_mode, 3);
    EXPECT_EQ(g_foundation.namely_tension_scale, 20);
    EXPECT_EQ(g_foundation.namely_tension_depth, 1300);
}

TEST_F(FrontRead, OrdinarySheetKeepsBoltsAsRods) {
    std::string text = CAD_STEPPED_1;
    // Load kind 0 is neither a tension nor a compression run, so no hand-off file is needed here.
    text.replace(text.find(" 1 1\n"), 5, " 1 0\n");
    job(text);
    settings("D_01_gx.txt", "0 1 1\n");
    front_read_stepped();
    EXPECT_EQ(g_type_settings.bolts_as_rods, 1);
    EXPECT_EQ(g_type_settings.has_lean_layer, 0);
}

// A settings file may end early: "1 1" fills the first two values and the rest keep 0 without a
// message. A value that is present but unreadable is an error instead, see
// BadSettingsValueIsReported.
TEST_F(FrontRead, ShortSettingsFileKeepsZeros) {
    job(CAD_SLAB_2);
    settings("D_02_rx.txt", "1 1\n");
    front_read_slab_column();
    EXPECT_EQ(g_type_settings.has_anchor_bolts, 1);
    EXPECT_EQ(g_type_settings.erection_bar_dia, 0);
    EXPECT_EQ(g_type_settings.step_bar_option, 0);
}

// ---- Faults of the drawing data file --------------------------------------

struct BadCad {
    const char* what;
    std::string text;
    // The text expected in the message box; it names the section in which reading stopped.
    const char* message;
};

// Keeps the marker and drops all that follows, which imitates a file that breaks off there. A
// missing marker is recorded as a failure, but the function goes on: npos plus the marker's length
// wraps round, so just a short prefix is returned.
std::string cut_after(const std::string& text, const char* marker) {
    size_t at = text.find(marker);
    if (at == std::string::npos) ADD_FAILURE() << "no " << marker;
    return text.substr(0, at + std::string(marker).size());
}

// Does the same as with(), for the fault tables: when the text is missing it records a failure and
// returns the input unchanged, so the case cannot pass unnoticed.
std::string replace_once(std::string text, const char* from, const char* to) {
    if (text.find(from) == std::string::npos) {
        ADD_FAILURE() << "no " << from;
        return text;
    }
    text.replace(text.find(from), std::string(from).size(), to);
    return text;
}

using FrontReadDeath = FrontRead;

// A section ends when the next keyword has been read, so a missing keyword is reported under the
// section before it: no DESI gives the TYPE message, and no END gives the DRAW message. Faults
// inside a section carry that section's own message.
TEST_F(FrontReadDeath, MalformedSlabFileStopsWithItsSectionMessage) {
    const std::string& s = CAD_SLAB_2;
    // The step limits follow the number of values to read. A fractional count takes one more value
    // per run, as 2.5 steps take three, so 10.5 would need eleven and is rejected just like 11.
    const BadCad cases[] = {
        {"first word not TYPE", replace_once(s, "TYPE\n", "TPYE\n"), FRONT_BAD_TYPE},
        {"keyword over 19 characters", replace_once(s, "TYPE\n", "TYPEXXXXXXXXXXXXXXXXXX\n"),
         FRONT_BAD_TYPE},
        {"empty file", "", FRONT_BAD_TYPE},
        {"type line cut", cut_after(s, "TYPE\n 2"), FRONT_BAD_TYPE},
        {"DESI keyword missing", replace_once(s, "DESI\n", "DESX\n"), FRONT_BAD_TYPE},
        {"DESI cut", cut_after(s, " 20 16"), FRONT_BAD_DESI},
        {"DESI bad token", replace_once(s, " 5 12 14 14", " 5 l2 14 14"), FRONT_BAD_DESI},
        {"DESI integer field holds a real", replace_once(s, " 335 335 335 25", " 335 335 335 2.5"),
         FRONT_BAD_DESI},
        {"foundation count 0", replace_once(s, " 2 50 70\n", " 0 50 70\n"), FRONT_BAD_DESI},
        {"elevation scale 0", replace_once(s, " 20 10\n", " 0 10\n"), FRONT_BAD_DESI},
        {"SIZE keyword missing", replace_once(s, "SIZE\n", "END\n"), FRONT_BAD_DESI},
        {"step heights cut", cut_after(s, " 650  300 \n 300 "), FRONT_BAD_SIZE},
        {"step width not a number", replace_once(s, " 650  300 ", " 650  3OO "), FRONT_BAD_SIZE},
        {"11 steps", replace_once(s, " 600 1500 200 2\n", " 600 1500 200 11\n"), FRONT_BAD_SIZE},
        {"10.5 steps", replace_once(s, " 600 1500 200 2\n", " 600 1500 200 10.5\n"),
         FRONT_BAD_SIZE},
        {"negative step count", replace_once(s, " 600 1500 200 2\n", " 600 1500 200 -1\n"),
         FRONT_BAD_SIZE},
        {"BOLT keyword missing", replace_once(s, "BOLT\n", "XCJG\n"), FRONT_BAD_SIZE},
        {"BOLT cut", cut_after(s, " 4 36"), FRONT_BAD_BOLT},
        {"DRAW keyword missing", replace_once(s, "DRAW\n", "DRAWING\n"), FRONT_BAD_BOLT},
        {"11 tower rows", replace_once(s, " 30 3\n", " 30 11\n"), FRONT_BAD_DRAW},
        {"openings cut", cut_after(s, " 5620 6190 6760\n 5620"), FRONT_BAD_DRAW},
        {"tower height not a number", replace_once(s, "  27.00", "  27,00"), FRONT_BAD_DRAW},
        {"END missing", cut_after(s, " 5620 6190 6760\n 5620 6190 6760\n"), FRONT_BAD_DRAW},
        {"END misspelt", replace_once(s, "END\n", "ENDE\n"), FRONT_BAD_DRAW},
    };
    for (const BadCad& c : cases) {
        SCOPED_TRACE(c.what);
        job(c.text);
        // The reader runs in a child process, which must end with code 1 and print the box. The
        // globals it changes there do not reach this process, so the loop needs no reset between
        // cases; the job file is written before the child starts.
        EXPECT_EXIT(front_read_slab_column(), ::testing::ExitedWithCode(1),
                    box("板式直柱基础绘图程序", c.message));
    }
}

TEST_F(FrontReadDeath, ZeroFoundationCountNamesFileAndValue) {
    job(replace_once(CAD_HALF_DUG_5, " 4 50 70\n", " 0 50 70\n"));
    // A zero count gets a longer message than a cut or malformed line: the section message, the
    // path of the data file and the offending value, each on its own line.
    std::string text = std::string(FRONT_BAD_DESI) + "\n" + g_drawing_paths.job_path + "\n" +
                       "基础个数为0，应大于0!";
    EXPECT_EXIT(front_read_half_dug_column(), ::testing::ExitedWithCode(1),
                box("半掏挖直柱基础绘图程序", text));
}

TEST_F(FrontReadDeath, AngleSectionFaults) {
    const std::string& s = CAD_HALF_DUG_INCLINED_6;
    // XCJG takes the place of BOLT in this layout, and the rule for missing keywords is the same:
    // without XCJG the SIZE message appears, without DRAW the XCJG message. The grade is read as a
    // whole number, so 345.1 is rejected.
    const BadCad cases[] = {
        {"XCJG keyword missing", replace_once(s, "XCJG\n", "BOLT\n"), FRONT_BAD_SIZE},
        {"XCJG cut", cut_after(s, " 2351 20"), FRONT_BAD_XCJG},
        {"angle grade a real", replace_once(s, " 3451 140", " 345.1 140"), FRONT_BAD_XCJG},
        {"DRAW missing after XCJG", replace_once(s, "DRAW\n", "END\n"), FRONT_BAD_XCJG},
    };
    for (const BadCad& c : cases) {
        SCOPED_TRACE(c.what);
        job(c.text);
        EXPECT_EXIT(front_read_half_dug_inclined(), ::testing::ExitedWithCode(1),
                    box("半掏挖斜插基础绘图程序", c.message));
    }
}

TEST_F(FrontReadDeath, RockLayoutFaults) {
    const BadCad cases[] = {
        // A type-7 file has no bar line: given to the high-column program
        // it is rejected by its type code before anything else is read.
        {"type 7 in the high-column program", CAD_ROCK_7, "数据文件不是岩石高柱基础的!"},
        {"bar line cut", cut_after(CAD_ROCK_HIGH_71, " 335 20"), FRONT_BAD_DESI},
        {"section scale 0", replace_once(CAD_ROCK_HIGH_71, " 25 15\n", " 25 0\n"),
         FRONT_BAD_DESI},
        {"rock size cut", cut_after(CAD_ROCK_HIGH_71, " 1000 "), FRONT_BAD_SIZE},
    };
    for (const BadCad& c : cases) {
        SCOPED_TRACE(c.what);
        job(c.text);
        // Matches the message alone, without the program's caption; the pattern may match anywhere
        // in the output.
        EXPECT_EXIT(front_read_rock_high_column(), ::testing::ExitedWithCode(1),
                    literal(h_utf8(c.message)));
    }
}

TEST_F(FrontReadDeath, BadSettingsValueIsReported) {
    job(CAD_SLAB_2);
    // The second number is written with letters O instead of zeros. The reader must stop there and
    // not take the 3 it could parse.
    settings("D_02_rx.txt", "1 1 0\n1 3OO 12\n0\n");
    EXPECT_EXIT(front_read_slab_column(), ::testing::ExitedWithCode(1),
                box("板式直柱基础绘图程序", "D_02_rx.txt文件数据有误!"));
}

// The order of the checks matters. SetUp writes no T_namely.txt, so the missing file has to be
// tested first; the later steps create it and then overwrite it.
TEST_F(FrontReadDeath, HandOffFileFaults) {
    job(replace_once(CAD_STEPPED_1, " 1 1\n", " 1 2\n"));
    EXPECT_EXIT(front_read_stepped(), ::testing::ExitedWithCode(1),
                box("基础绘图程序", "不能打开T_namely文件!"));
    // Two of the four values. Unlike a type settings file, a short hand-off file is an error and
    // does not fall back to zeros.
    settings("T_namely.txt", "12 3\n");
    EXPECT_EXIT(front_read_stepped(), ::testing::ExitedWithCode(1),
                box("基础绘图程序", "T_namely文件数据有误!"));
    // The third value is the scale of the tension view, which must be greater than 0.
    settings("T_namely.txt", "12 3 0 1300\n");
    EXPECT_EXIT(front_read_stepped(), ::testing::ExitedWithCode(1),
                literal(h_utf8("比例为0，应大于0!")));
}

}  // namespace
