// Material-table placers: the rows each program announces, the order of
// their steps (list built and B_<job> written, D_Clb.Txt written, read
// back, tables drawn from what was read), the positions of the tables by
// sheet, load kind and concrete-table form, and one drawing per drawing
// kind group audited by an independent reader.
//
// Each foundation is a small hand-made description run with the sample
// installation's tables (D_Steel.txt, D_bolt_cad.txt, D_Jg.txt).  The files
// a placer writes are compared with the bytes the list builder, the list
// writer and the bolt selection give for the same description when called
// directly (their own tests check those bytes by hand), and, for the rock
// direct anchor, with the bytes worked out by hand in the list builder's
// test.  The tables are compared with the table drawers called directly at
// the positions worked out by hand: left edge x - 140, header at y, rows at
// y - 30, concrete table at y' = y - 30 - 10 n, height table at y' - 10
// after the short and y' - 30 after the long concrete table.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "drawing/bom/bolts.h"
#include "drawing/bom/bom.h"
#include "drawing/bom/clb.h"
#include "drawing/bom/items.h"
#include "drawing/bom/lists.h"
#include "drawing/bom/rebar.h"
#include "drawing/bom/tables.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/model/foundation.h"
#include "drawing/types/placers.h"
#include "drawing/types/run.h"
#include "platform/fmt.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/dxf_check.h"
#include "tests/support/harness.h"

namespace {

const char* const kJob = "C:\\TFD\\jobs\\g1.cad";
const char* const kClb = "C:\\TFD\\D_Clb.Txt";
const char* const kNamely = "C:\\TFD\\program\\T_namely.Txt";
const char* const kBoltFile = "C:\\TFD\\jobs\\B_g1.cad";

typedef void (*Placer)(double, double);

// The description a placer starts from, kept to run the builders directly.
struct State {
    FoundationGeometry foundation;
    TowerHeightTable heights;
    AnchorBoltData bolt;
    InsertedAngleData angle;
    TypeSettings type;
    ProgramTraits traits;
    RebarResults rebar;
    ControlSettings control;
    SetCadSettings setcad;
};

State save() {
    return {g_foundation,     g_tower_heights,    g_anchor_bolt, g_inserted_angle,
            g_type_settings,  g_program_traits,   g_rebar,       g_control_settings,
            g_set_cad_settings};
}

void restore(const State& s) {
    g_foundation = s.foundation;
    g_tower_heights = s.heights;
    g_anchor_bolt = s.bolt;
    g_inserted_angle = s.angle;
    g_type_settings = s.type;
    g_program_traits = s.traits;
    g_rebar = s.rebar;
    g_control_settings = s.control;
    g_set_cad_settings = s.setcad;
    bom_reset();
}

class Placers : public ::testing::Test {
public:
    void SetUp() override {
        root_ = h_make_root(true);
        ASSERT_FALSE(root_.empty());
        setenv("TFD_ROOT", root_.c_str(), 1);
        front_reset_run();
        g_drawing_paths.install_dir = "C:\\TFD\\";
        g_drawing_paths.job_path = kJob;
        g_control_settings.item_number_base = 1;
        g_control_settings.sheet_size = 2;
        g_control_settings.write_bolt_data = 1;
        g_set_cad_settings.lean_margin = 100;
        g_set_cad_settings.lean_thickness = 100;
        g_set_cad_settings.lean_grade = 15;
        g_set_cad_settings.cap_grade = 15;
        FoundationGeometry& g = g_foundation;
        g.load_kind = 0;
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
        g.elevation_scale = 20;
        AnchorBoltData& b = g_anchor_bolt;
        b.bolt_dia = 24;
        b.bolt_count = 4;
        b.bolt_spacing = 200;
        b.bolt_grade = 35;
        b.keep_table_length = 1;
        TypeSettings& ts = g_type_settings;
        ts.has_anchor_bolts = 1;
        ts.erection_bar_dia = 12;
        ts.ring_bar_dia = 8;
        ts.ring_bar_spacing = 500;
        TowerHeightTable& t = g_tower_heights;
        t.row_count = 2;
        t.present = 1;
        t.tower_height[0] = 24;
        t.tower_height[1] = 27;
        t.opening_a[0] = t.opening_b[0] = 5620;
        t.opening_a[1] = t.opening_b[1] = 6190;
    }
    void TearDown() override {
        front_reset_run();
        h_cleanup(root_);
    }

    // ---- Descriptions of each program's foundation ---------------------------
    void slab_column_two_steps() {
        FoundationGeometry& g = g_foundation;
        g.drawing_kind = DRAWING_KIND_SLAB_COLUMN_2;
        g.step_count = 2;
        g.step_width[2] = g.step_width_y[2] = 300;
        g.step_height[2] = 300;
        g_program_traits.split_main_bars = 0;
        g_program_traits.bolted_column = 1;
        g_program_traits.slab_family = 1;
    }
    void stepped() {
        g_foundation.drawing_kind = DRAWING_KIND_STEPPED;
        g_program_traits.split_main_bars = 1;
        g_program_traits.bolted_column = 1;
        g_program_traits.slab_family = 1;
    }
    void dug_body() {
        FoundationGeometry& g = g_foundation;
        g.step_count = 0;
        g.cylinder_dia = 1200;
        g.cylinder_height = 800;
        g.frustum_height = 300;
        g.base_dia = 2000;
        g.plate_height = 300;
        g_program_traits.split_main_bars = 1;
    }
    void half_dug_column() {
        dug_body();
        g_foundation.drawing_kind = DRAWING_KIND_HALF_DUG_COLUMN;
        g_program_traits.bolted_column = 1;
    }
    void full_dug() {
        dug_body();
        g_foundation.drawing_kind = DRAWING_KIND_FULL_DUG;
        g_foundation.column_shape = 0;
        g_foundation.column_bars_per_side = 12;
        g_program_traits.bolted_column = 1;
    }
    void inserted_angle() {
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
        a.leg_width_int = 125;
        a.thickness_int = 10;
        a.anchor_grade = 68;
    }
    void half_dug_inclined() {
        dug_body();
        inserted_angle();
        g_foundation.drawing_kind = DRAWING_KIND_HALF_DUG_INCLINED;
        g_rebar.column_top_offset[0] = 200;
        g_rebar.column_top_offset[1] = 150;
        g_type_settings.has_anchor_bolts = 0;
        g_type_settings.has_inserted_angle = 1;
    }
    void slab_inclined_two_steps() {
        slab_column_two_steps();
        inserted_angle();
        g_foundation.drawing_kind = DRAWING_KIND_SLAB_INCLINED_2;
        g_program_traits.bolted_column = 0;
        g_rebar.column_top_offset[0] = 240;
        g_rebar.column_top_offset[1] = 180;
        g_type_settings.has_inserted_angle = 1;
        g_type_settings.has_anchor_bolts = 1;
        g_type_settings.draw_leg_option = 1;
    }
    void rock_column() {
        FoundationGeometry& g = g_foundation;
        g.step_count = 0;
        g.column_shape = 0;
        g.cylinder_dia = 1000;
        g.base_dia = 1200;
        g.column_height = 1600;
        g.outer_extent = 1500;
        g.protect_ring_height = 300;
        g.plate_height = 1600;
        g_program_traits.has_weathering_layer = 1;
        g_program_traits.bolted_column = 1;
        g_type_settings.leg_connection = 1;
        g_type_settings.ring_grade = 15;
    }
    void rock_high_column() {
        rock_column();
        g_foundation.drawing_kind = DRAWING_KIND_ROCK_HIGH_COLUMN;
        g_foundation.column_bars_per_side = 12;
        g_foundation.column_height = 3000;
        g_foundation.protect_layer = 100;
        g_anchor_bolt.bolt_count = 6;   // sets on a circle
        g_rebar.stirrup_spaces = 10;
    }
    void rock_embedded_angle() {
        rock_column();
        inserted_angle();
        g_foundation.drawing_kind = DRAWING_KIND_ROCK_EMBEDDED;
        g_foundation.column_height = 1500;
        g_type_settings.leg_connection = 2;
        g_program_traits.bolted_column = 0;
    }
    // The rock direct anchor of the list builder's test: four M24 rods in
    // 100 mm holes 1500 deep, two foundations.
    void rock_anchor() {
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
        g_program_traits.has_weathering_layer = 1;
        g_program_traits.bolted_column = 1;
    }

    // Runs the placer at (x, y) into a captured entity stream.
    std::string place(Placer p, double x, double y) {
        return capture([&] { p(x, y); });
    }
    // The tables as the drawers draw them, from the read-back rows, at the
    // positions given (y_height < 0: none).
    std::string tables(double x, double y, bool header, double y_height) {
        return capture([&] {
            if (header) bom_table_header(x, y);
            bom_draw_steel_rows(x, y - 30);
            bom_draw_concrete_table(x, y - 30 - 10.0 * g_bom_rows.count);
            if (y_height >= 0) bom_draw_height_table(x, y_height);
        });
    }
    std::string file(const char* winpath) { return h_read(h_host(root_, winpath)); }
    bool exists(const char* winpath) { return h_exists(h_host(root_, winpath)); }
    void remove_file(const char* winpath) { std::remove(h_host(root_, winpath).c_str()); }

    // What the builder, the bolt selection and the list writer give for the
    // description s when called directly: D_Clb.Txt and B_<job>.
    struct Direct {
        std::string clb, bolt_file;
    };
    Direct direct(const State& s, int declared, bool inclined) {
        State after = save();
        BomRows rows = g_bom_rows;
        MaterialTotals totals = g_material_totals;
        remove_file(kBoltFile);
        restore(s);
        g_bom_table.declared_rows = declared;
        if (inclined)
            bom_build_list_inclined();
        else
            bom_build_list();
        bom_write_clb();
        Direct d{file(kClb), exists(kBoltFile) ? file(kBoltFile) : std::string()};
        restore(after);
        g_bom_rows = rows;
        g_material_totals = totals;
        return d;
    }

    std::string root_;
};

// ---- Rows announced ---------------------------------------------------------

TEST_F(Placers, BoltRowsOfTheVariant) {
    // sets 3 / 2, rods large 6 / 5, rods 5 / 4; without bolts 0, rock 2 / 1.
    struct Case { double count; long circle; int large; int rods; bool bolts; bool rock; int rows; };
    const Case cases[] = {
        {4, 0, 0, 0, true, false, 3},  {6, 0, 0, 0, true, false, 2},  {4, 0, 1, 1, true, false, 6},
        {12, 0, 1, 1, true, false, 5}, {8, 0, 0, 1, true, false, 5},  {4, 1, 0, 1, true, false, 4},
        {4, 0, 0, 0, false, false, 0}, {4, 0, 0, 1, false, true, 2},  {6, 0, 0, 0, false, true, 1},
        {4, 0, 0, 2, true, false, 5},   // any non-zero rods setting counts as rods
    };
    for (const Case& c : cases) {
        g_anchor_bolt.bolt_count = c.count;
        g_control_settings.bolts_on_circle = c.circle;
        g_control_settings.large_bolt_detail = c.large;
        g_type_settings.bolts_as_rods = c.rods;
        EXPECT_EQ(front_bom_bolt_rows(c.bolts, c.rock, false), c.rows)
            << c.count << " " << c.circle << " " << c.rods << " " << c.bolts << c.rock;
    }
    // A bolt above 36 is large by its size.
    g_anchor_bolt.bolt_count = 4;
    g_control_settings.bolts_on_circle = 0;
    g_control_settings.large_bolt_detail = 0;
    g_type_settings.bolts_as_rods = 1;
    g_anchor_bolt.bolt_dia = 42;
    EXPECT_EQ(front_bom_bolt_rows(true, false, false), 6);
    // The half-excavated straight column takes a square pattern only when
    // bolts_on_circle is 0.
    g_type_settings.bolts_as_rods = 0;
    g_control_settings.bolts_on_circle = 2;
    EXPECT_EQ(front_bom_bolt_rows(true, false, false), 3);
    EXPECT_EQ(front_bom_bolt_rows(true, false, true), 2);
}

// Each program's count: when the settings agree with the list, the count
// announced is the rows written (first line of D_Clb.Txt) and the count
// handed on in T_namely.Txt.
TEST_F(Placers, RowsAnnouncedByEachProgram) {
    struct Case {
        const char* name;
        std::function<void(Placers*)> setup;
        Placer placer;
        int rows;
    };
    const Case cases[] = {
        // Slab column 201, 10 bars a side, rods, large bolts, square: 6 + 4 + 4.
        {"slab column 201 rods large square",
         [](Placers* t) {
             t->slab_column_two_steps();
             g_foundation.load_kind = 0;   // rods only on an ordinary sheet
             g_foundation.column_bars_per_side = g_foundation.column_bars_per_side_y = 10;
             g_type_settings.bolts_as_rods = 1;
             g_control_settings.large_bolt_detail = 1;
         },
         front_place_bom_slab_column, 14},
        // Slab column 202 (one step), sets square: 3 + 3 + 3.
        {"slab column 202",
         [](Placers* t) {
             t->slab_column_two_steps();
             g_foundation.drawing_kind = DRAWING_KIND_SLAB_COLUMN;
             g_foundation.step_count = 1;
         },
         front_place_bom_slab_column, 9},
        // Stepped, sets square: 3 + 4; without bolts 0 + 4; 9 bars 3 + 5.
        {"stepped", [](Placers* t) { t->stepped(); }, front_place_bom_stepped, 7},
        {"stepped without bolts",
         [](Placers* t) {
             t->stepped();
             g_type_settings.has_anchor_bolts = 0;
         },
         front_place_bom_stepped, 4},
        {"stepped 9 bars",
         [](Placers* t) {
             t->stepped();
             g_foundation.column_bars_per_side = g_foundation.column_bars_per_side_y = 9;
         },
         front_place_bom_stepped, 8},
        // Half-excavated column, rods, large, square: 6 + 4.
        {"half dug column rods large",
         [](Placers* t) {
             t->half_dug_column();
             g_type_settings.bolts_as_rods = 1;
             g_control_settings.large_bolt_detail = 1;
         },
         front_place_bom_half_dug_column, 10},
        // Fully excavated: option 2 gives 3; sets square 3 + 3.
        {"full dug option 2",
         [](Placers* t) {
             t->full_dug();
             g_type_settings.bolt_option = 2;
         },
         front_place_bom_full_dug, 3},
        {"full dug sets", [](Placers* t) { t->full_dug(); }, front_place_bom_full_dug, 6},
        // Half-excavated inclined with the angle: 4 + 4.
        {"half dug inclined", [](Placers* t) { t->half_dug_inclined(); },
         front_place_bom_half_dug_inclined, 8},
        // Slab inclined 211 with the angle drawn: 4 + 3 + 4; held by bolts 3 + 3 + 4.
        {"slab inclined angle", [](Placers* t) { t->slab_inclined_two_steps(); },
         front_place_bom_slab_inclined, 11},
        {"slab inclined bolted",
         [](Placers* t) {
             t->slab_inclined_two_steps();
             g_foundation.inclined_bolted = 1;
             g_anchor_bolt.bolt_dia = 36;
         },
         front_place_bom_slab_inclined, 10},
        // Rock high column, sets on a circle: 2 + 3 (b1, br, main bars,
        // circular and ring stirrups).
        {"rock high column", [](Placers* t) { t->rock_high_column(); },
         front_place_bom_rock_high_column, 5},
        // Rock embedded with the inserted angle: j1, j2, j3, DW.
        {"rock embedded angle", [](Placers* t) { t->rock_embedded_angle(); },
         front_place_bom_rock_embedded, 4},
        {"rock anchor", [](Placers* t) { t->rock_anchor(); }, front_place_bom_rock_anchor, 4},
    };
    State start = save();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restore(start);
        remove_file(kNamely);
        g_foundation.load_kind = 1;   // T_namely.Txt written
        c.setup(this);
        place(c.placer, 594, 420);
        EXPECT_EQ(g_bom_table.declared_rows, c.rows);
        EXPECT_EQ(g_bom_rows.count, c.rows);
        std::string clb = file(kClb);
        EXPECT_EQ(clb.substr(0, clb.find('\n')), std::to_string(c.rows));
        if (g_foundation.load_kind == 1) {
            std::string namely = file(kNamely);
            EXPECT_EQ(namely.substr(0, namely.find(' ')), std::to_string(c.rows));
        }
    }
}

TEST_F(Placers, CountThatDiffersFromTheListFollowsTheRowsWritten) {
    // The slab inclined program announces no angle rows when the leg is not
    // drawn (0 + 3 + 4 = 7), but the builder lists j1, j2, j3, DW all the
    // same: the list holds 11 rows and the compression run must continue
    // from 11.
    slab_inclined_two_steps();
    g_type_settings.draw_leg_option = 0;
    g_foundation.load_kind = 1;
    State s = save();
    place(front_place_bom_slab_inclined, 594, 420);
    std::string clb = file(kClb);
    EXPECT_EQ(g_bom_rows.count, 11);
    EXPECT_EQ(g_bom_table.declared_rows, 11);
    EXPECT_EQ(file(kNamely).substr(0, 3), "11 ");
    // D_Clb.Txt is what the writer gives for the announced 7 (it writes the
    // rows it prints).
    EXPECT_EQ(clb, direct(s, 7, true).clb);

}

TEST_F(Placers, RockCageWithoutBoltsIsNotCounted) {
    // Rock high column without bolts: the rock count announces 1 row for the
    // ring stirrup, but a cage without bolts is not printed: 3 rows.
    rock_high_column();
    g_type_settings.has_anchor_bolts = 0;
    g_foundation.load_kind = 1;
    place(front_place_bom_rock_high_column, 594, 420);
    EXPECT_EQ(g_bom_rows.count, 3);
    EXPECT_EQ(g_bom_table.declared_rows, 3);
    EXPECT_EQ(file(kNamely).substr(0, 2), "3 ");
}

// ---- Order of the steps and the files written ---------------------------------

TEST_F(Placers, RockAnchorWritesTheListBuiltReadsItBackAndDrawsIt) {
    rock_anchor();
    g_foundation.load_kind = 1;
    State s = save();
    // A stale list of another run, in the reader's letter case: replaced.
    h_write(h_host(root_, "C:\\TFD\\D_Clb.txt"), "1\n 1 r1 %%c8 0 0 100 1 根 1.00 1.0\n 0 0 0 0\n");
    std::string dxf = place(front_place_bom_rock_anchor, 594, 420);

    // The list builder's hand-worked bill of this foundation, written over
    // the stale file (names match without regard to letter case).
    const char* clb = "C:\\TFD\\D_Clb.txt";
    EXPECT_FALSE(exists(kClb));
    EXPECT_EQ(file(clb),
              "4\n"
              "    1    b1   M24      0      0    950      8     根   3.37   27.0\n"
              "    2    m1   M24      0      0     40     24     个   0.12    2.8\n"
              "    3    d1   -12      0      0     70      8     个   0.41    3.3\n"
              "    4   jd1   M16      0      0    160      8     个   0.39    3.1\n"
              "   0.024    0.000    0.065    0.108\n");
    std::string written = file(clb);
    std::string bolt_file = file(kBoltFile);
    remove_file(clb);
    Direct d = direct(s, 4, false);
    EXPECT_EQ(written, d.clb);
    // B_<job> as the bolt selection writes it (M24 row kept as tabled).
    ASSERT_FALSE(d.bolt_file.empty());
    EXPECT_EQ(bolt_file, d.bolt_file);
    EXPECT_EQ(bolt_file.substr(0, 5), "8 35\n");
    // Tension foundation: T_namely.Txt with the 4 rows, the short table (1),
    // scale 20 and the column below ground, 1800 - 200.
    EXPECT_EQ(file(kNamely), "4 1 20 1600\n");

    // Read back before drawing: rows and totals of the file just written.
    ASSERT_EQ(g_bom_rows.count, 4);
    EXPECT_STREQ(g_bom_rows.rows[1].code, "b1");
    EXPECT_STREQ(g_bom_rows.rows[4].total_weight, "3.1");
    EXPECT_NEAR(g_material_totals.steel_total, 36.2, 1e-9);
    EXPECT_DOUBLE_EQ(g_material_totals.cap_volume, 0.07);

    // Header (454, 420), rows from 390, concrete table at 390 - 40 = 350;
    // height table always 30 lower, at 320, also after the short table.
    EXPECT_EQ(dxf, tables(454, 420, true, 320));
    EXPECT_NE(dxf.find("材 料 表"), std::string::npos);
    EXPECT_NE(dxf.find("2x0.01=0.02"), std::string::npos);
}

TEST_F(Placers, RockAnchorOnTheA3SheetHasNoHeightTable) {
    rock_anchor();
    g_control_settings.sheet_size = 3;
    g_foundation.foundation_count = 1;  // as the front end reads it for sheet size 3
    std::string dxf = place(front_place_bom_rock_anchor, 425, 302);
    // One foundation on the A3 sheet: the list counts 4 bolts.
    EXPECT_EQ(g_foundation.foundation_count, 1);
    EXPECT_EQ(file(kClb).substr(0, 2), "4\n");
    EXPECT_NE(file(kClb).find("    1    b1   M24      0      0    950      4 "), std::string::npos);
    EXPECT_EQ(dxf, tables(285, 302, true, -1));
    // Not a tension foundation: no hand-off file.
    EXPECT_FALSE(exists(kNamely));
}

TEST_F(Placers, WithoutBoltDataSettingNoBoltFile) {
    stepped();
    g_control_settings.write_bolt_data = 0;
    place(front_place_bom_stepped, 594, 420);
    EXPECT_FALSE(exists(kBoltFile));
    EXPECT_EQ(g_bom_rows.count, 7);
}

// Every program: the files are the builders' own, and the tables stand at
// their positions.
TEST_F(Placers, FilesAreTheBuildersAndTablesStandAtTheirPositions) {
    struct Case {
        const char* name;
        std::function<void(Placers*)> setup;
        Placer placer;
        bool inclined;
        int detailed;
        double gap;   // below the concrete table
    };
    const Case cases[] = {
        {"rock high column", [](Placers* t) { t->rock_high_column(); },
         front_place_bom_rock_high_column, false, 0, 30},
        {"rock embedded", [](Placers* t) { t->rock_embedded_angle(); },
         front_place_bom_rock_embedded, false, 0, 10},
        {"rock embedded long table", [](Placers* t) { t->rock_embedded_angle(); },
         front_place_bom_rock_embedded, false, 1, 30},
        {"slab column", [](Placers* t) { t->slab_column_two_steps(); },
         front_place_bom_slab_column, false, 1, 30},
        {"half dug column", [](Placers* t) { t->half_dug_column(); },
         front_place_bom_half_dug_column, false, 0, 10},
        {"slab inclined", [](Placers* t) { t->slab_inclined_two_steps(); },
         front_place_bom_slab_inclined, true, 0, 10},
        {"full dug", [](Placers* t) { t->full_dug(); }, front_place_bom_full_dug, false, 1, 30},
        {"stepped", [](Placers* t) { t->stepped(); }, front_place_bom_stepped, false, 0, 10},
        {"half dug inclined", [](Placers* t) { t->half_dug_inclined(); },
         front_place_bom_half_dug_inclined, true, 0, 10},
    };
    State start = save();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restore(start);
        remove_file(kBoltFile);
        c.setup(this);
        g_control_settings.detailed_concrete_table = c.detailed;
        State s = save();
        std::string dxf = place(c.placer, 668, 420);
        int n = g_bom_rows.count;
        ASSERT_GT(n, 0);
        std::string clb = file(kClb);
        std::string bolt_file = exists(kBoltFile) ? file(kBoltFile) : std::string();
        Direct d = direct(s, n, c.inclined);
        EXPECT_EQ(clb, d.clb);
        EXPECT_EQ(bolt_file, d.bolt_file);
        double yc = 420 - 30 - 10.0 * n;
        EXPECT_EQ(dxf, tables(528, 420, true, yc - c.gap));
    }
}

TEST_F(Placers, TensionAndCompressionFoundationsShareTheTable) {
    // (placer, load kind, sheet): header, height table.
    struct Case {
        const char* name;
        Placer placer;
        bool slab;
        int load_kind;
        long sheet;
        bool header;
        bool height;
    };
    const Case cases[] = {
        {"slab ordinary A2", front_place_bom_slab_column, true, 0, 2, true, true},
        {"slab tension A2", front_place_bom_slab_column, true, 1, 2, true, false},
        {"slab compression A2", front_place_bom_slab_column, true, 2, 2, false, true},
        {"slab compression A3", front_place_bom_slab_column, true, 2, 3, false, false},
        {"slab tension A3", front_place_bom_slab_column, true, 1, 3, true, false},
        {"slab sheet 1", front_place_bom_slab_column, true, 0, 1, true, false},
        {"stepped ordinary A2", front_place_bom_stepped, false, 0, 2, true, true},
        {"stepped tension A2", front_place_bom_stepped, false, 1, 2, true, false},
        {"stepped compression A2", front_place_bom_stepped, false, 2, 2, false, true},
        {"stepped compression A3", front_place_bom_stepped, false, 2, 3, false, false},
    };
    State start = save();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restore(start);
        remove_file(kNamely);
        if (c.slab)
            slab_column_two_steps();
        else
            stepped();
        g_foundation.load_kind = c.load_kind;
        g_control_settings.sheet_size = c.sheet;
        if (c.load_kind == 2) g_foundation.namely_item_base = 7;
        double y = 300;
        std::string dxf = place(c.placer, 891, y);
        int n = g_bom_rows.count;
        // The compression list continues the tension numbers (base 1 + 7).
        if (c.load_kind == 2) {
            EXPECT_STREQ(g_bom_rows.rows[1].item_no, "8");
        }
        EXPECT_EQ(exists(kNamely), c.load_kind == 1);
        double yc = y - 30 - 10.0 * n;
        EXPECT_EQ(dxf, tables(751, y, c.header, c.height ? yc - 10 : -1));
        if (!c.header) {
            EXPECT_EQ(dxf.find("材 料 表"), std::string::npos);
        }
    }
}

TEST_F(Placers, WithoutTowerHeightsNoHeightTable) {
    half_dug_column();
    g_tower_heights = TowerHeightTable();
    std::string dxf = place(front_place_bom_half_dug_column, 594, 420);
    EXPECT_EQ(dxf, tables(454, 420, true, -1));
}

// ---- Whole drawings audited ---------------------------------------------------

TEST_F(Placers, DrawingsOfEachGroupAuditClean) {
    struct Case {
        const char* name;
        std::function<void(Placers*)> setup;
        Placer placer;
    };
    const Case cases[] = {
        {"rock anchor", [](Placers* t) { t->rock_anchor(); }, front_place_bom_rock_anchor},
        {"rock high column", [](Placers* t) { t->rock_high_column(); },
         front_place_bom_rock_high_column},
        {"slab inclined", [](Placers* t) { t->slab_inclined_two_steps(); },
         front_place_bom_slab_inclined},
        {"slab column", [](Placers* t) { t->slab_column_two_steps(); },
         front_place_bom_slab_column},
        {"half dug inclined", [](Placers* t) { t->half_dug_inclined(); },
         front_place_bom_half_dug_inclined},
        {"full dug", [](Placers* t) { t->full_dug(); }, front_place_bom_full_dug},
        {"stepped", [](Placers* t) { t->stepped(); }, front_place_bom_stepped},
    };
    State start = save();
    h_write(h_host(root_, kJob), "TYPE\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restore(start);
        c.setup(this);
        g_control_settings.detailed_concrete_table = 1;
        dxf_open();
        dxf_write_header(0, 0, 594, 420);
        dxf_write_tables();
        dxf_begin_entities();
        c.placer(594, 420);
        dxf_end_section();
        dxf_close();
        DxfAuditOptions opt;
        opt.texts = {h_utf8("材 料 表"), h_utf8("钢材合计")};
        DxfAudit a = dxf_audit(h_host(root_, "C:\\TFD\\jobs\\g1.dxf"), opt);
        EXPECT_TRUE(a.passed) << a.output;
    }
}

}  // namespace
