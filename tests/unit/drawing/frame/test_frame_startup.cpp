// Drawing start-up: the path file, T_Name.txt, the three settings files and
// the whole entry with its closing summary box.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "drawing/frame/frame.h"
#include "tests/support/drawing_capture.h"
#include "tests/support/harness.h"

namespace {

// A temporary installation C:\TFD\ named by the path file, with the job
// C:\TFD\jobs\J1.cad in T_Name.txt and complete settings files.
class FrameStartup : public testing::Test {
protected:
    // Runs before each test, so every test gets its own root folder and a complete set of files.
    // The assertion leaves SetUp before anything is written when no root could be made, and
    // googletest then skips the test body.
    void SetUp() override {
        root_ = h_make_root(false);
        ASSERT_FALSE(root_.empty());
        // The last argument 1 replaces the value left by an earlier test, which names a folder
        // already cleaned up.
        setenv("TFD_ROOT", root_.c_str(), 1);
        write_defaults();
    }
    // Writes all five files again, so a test that has spoiled one can also call this to get back
    // to a readable state.
    void write_defaults() {
        put("c:\\Vekmar\\ZuliPath.txt", "C:\\TFD\\\r\n");
        put("C:\\TFD\\program\\T_Name.txt", "C:\\TFD\\jobs\\J1.cad\r\n");
        put("C:\\TFD\\program\\D_Control.txt", "1 1 0 2 0 0 1\n1 1 45.5\n1 1 1\n");
        put("C:\\TFD\\program\\D_SetCad.txt", "100 100 10\n0 0 20\n50\n");
        put("C:\\TFD\\program\\D_draw.txt", "2\n");
    }
    void TearDown() override {
        // The paths are global and would otherwise carry over into the next test. The settings
        // need no reset here because reading clears them first.
        g_drawing_paths = DrawingPaths();
        h_cleanup(root_);
    }
    // Takes the Windows form of a path, absolute or relative, and writes to its counterpart under
    // root_.
    void put(const char* win, const std::string& bytes) { h_write(h_host(root_, win), bytes); }
    void drop(const char* win) { std::remove(h_host(root_, win).c_str()); }
    // The order matters: the settings files are looked up under the installation folder, which
    // frame_read_paths has to fill first.
    void read_all() {
        frame_read_paths();
        frame_read_settings();
    }
    std::string root_;
};

TEST_F(FrameStartup, ReadsPathsAndEverySetting) {
    read_all();
    EXPECT_EQ(g_drawing_paths.install_dir, "C:\\TFD\\");
    EXPECT_EQ(g_drawing_paths.job_path, "C:\\TFD\\jobs\\J1.cad");
    const ControlSettings& c = g_control_settings;
    EXPECT_EQ(c.write_bolt_data, 1);
    EXPECT_EQ(c.write_overview_data, 1);
    EXPECT_EQ(c.line1_value3, 0);
    EXPECT_EQ(c.sheet_size, 2);
    EXPECT_EQ(c.item_number_base, 1);
    EXPECT_EQ(c.bolts_on_circle, 1);
    EXPECT_EQ(c.draw_bolt_layout, 1);
    // 45.5 has an exact binary form, so comparing for equality is sound.
    EXPECT_EQ(c.bolt_start_angle, 45.5);
    EXPECT_EQ(c.dim_above_ground, 1);
    EXPECT_EQ(c.detailed_concrete_table, 1);
    EXPECT_EQ(c.large_bolt_detail, 1);
    const SetCadSettings& s = g_set_cad_settings;
    EXPECT_EQ(s.lean_margin, 100);
    EXPECT_EQ(s.lean_thickness, 100);
    EXPECT_EQ(s.lean_grade, 10);
    EXPECT_EQ(s.cap_width, 0);
    EXPECT_EQ(s.cap_height, 0);
    EXPECT_EQ(s.cap_grade, 20);
    EXPECT_EQ(s.line3_value, 50);
    // The value from the file stays 100 in lean_margin; the drawn width is kept apart from it.
    EXPECT_EQ(s.lean_margin_drawn, 3.0);
    EXPECT_EQ(s.lean_thickness_drawn, 3.0);
    EXPECT_EQ(g_draw_settings.summary_mode, 2);
}

TEST_F(FrameStartup, ValuesMissingAtTheEndKeepZero) {
    // D_Control.txt with its first line only; the values run on across
    // lines (line breaks are not tested)
    put("C:\\TFD\\program\\D_Control.txt", "0 1 0 3\n0 0 5\n");
    put("C:\\TFD\\program\\D_SetCad.txt", "0 0.001");
    // An empty file is accepted and leaves the mode at 0, whereas a missing one ends the run.
    put("C:\\TFD\\program\\D_draw.txt", "");
    read_all();
    const ControlSettings& c = g_control_settings;
    EXPECT_EQ(c.sheet_size, 3);
    // The 5 stands third on the second line but is the seventh value overall (4 + 3), so it lands
    // here and not in the angle.
    EXPECT_EQ(c.item_number_base, 5);
    EXPECT_EQ(c.bolts_on_circle, 0);
    EXPECT_EQ(c.draw_bolt_layout, 0);
    EXPECT_EQ(c.bolt_start_angle, 0.0);
    EXPECT_EQ(c.dim_above_ground, 0);
    EXPECT_EQ(c.detailed_concrete_table, 0);
    EXPECT_EQ(c.large_bolt_detail, 0);
    // a margin of 0 is not drawn; any positive thickness is drawn 3.0 wide
    EXPECT_EQ(g_set_cad_settings.lean_margin_drawn, 0.0);
    EXPECT_EQ(g_set_cad_settings.lean_thickness_drawn, 3.0);
    EXPECT_EQ(g_set_cad_settings.lean_grade, 0.0);
    EXPECT_EQ(g_draw_settings.summary_mode, 0);
}

TEST_F(FrameStartup, LeanLayerDrawnWidths) {
    // 3.0 sheet units for any positive margin or thickness, however small
    struct { const char* set_cad; double margin, thickness; } cases[] = {
        {"0 0 15\n", 0.0, 0.0},
        {"0.001 100 15\n", 3.0, 3.0},
        {"100 0.001 15\n", 3.0, 3.0},
        {"100 0 15\n", 3.0, 0.0},
        {"-50 -1 15\n", 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set_cad);
        put("C:\\TFD\\program\\D_SetCad.txt", c.set_cad);
        read_all();
        EXPECT_EQ(g_set_cad_settings.lean_margin_drawn, c.margin);
        EXPECT_EQ(g_set_cad_settings.lean_thickness_drawn, c.thickness);
    }
}

// An empty first line is a valid value, not an error: both paths become empty strings and reading
// goes on.
TEST_F(FrameStartup, EmptyFirstLinesAreUsedAsTheyStand) {
    put("c:\\Vekmar\\ZuliPath.txt", "\n");
    // with an empty installation folder the settings lie under program\ of
    // the working folder
    put("program\\T_Name.txt", "\n");
    put("program\\D_Control.txt", "");
    put("program\\D_SetCad.txt", "");
    // 7 differs from the 2 in the default file under C:\TFD\, so finding it shows that the
    // relative folder was read.
    put("program\\D_draw.txt", "7");
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    // The relative paths resolve against the working folder, which belongs to the whole process.
    // It is put back before the checks, or later tests would start in a folder that TearDown
    // cleans up.
    ASSERT_EQ(chdir(root_.c_str()), 0);
    read_all();
    ASSERT_EQ(chdir(here), 0);
    EXPECT_EQ(g_drawing_paths.install_dir, "");
    EXPECT_EQ(g_drawing_paths.job_path, "");
    EXPECT_EQ(g_draw_settings.summary_mode, 7);
}

TEST_F(FrameStartup, SettingsAreClearedBeforeReading) {
    // The 9s are leftovers from an imagined earlier read. Each file below holds a single number
    // and so supplies neither field; a 0 can only come from the clearing.
    g_control_settings.bolts_on_circle = 9;
    g_set_cad_settings.line3_value = 9;
    put("C:\\TFD\\program\\D_Control.txt", "0\n");
    put("C:\\TFD\\program\\D_SetCad.txt", "0\n");
    read_all();
    EXPECT_EQ(g_control_settings.bolts_on_circle, 0);
    EXPECT_EQ(g_set_cad_settings.line3_value, 0);
}

// A number must fill its whole token and fit its field: 45度 fails despite the leading 45,
// 99999999999 exceeds a 32-bit integer, and nan is refused although C parsers accept it as a real
// number.
TEST_F(FrameStartup, TokenThatIsNotANumberIsReported) {
    struct { const char* file; const char* bytes; const char* message; } cases[] = {
        {"C:\\TFD\\program\\D_Control.txt", "1 1 0 x 0 0 1\n", "D_Control.txt文件数据有误!"},
        // a whole number is expected; "1.5" would be read as 1 and stop the rest
        {"C:\\TFD\\program\\D_Control.txt", "1 1 0 2 0 0 1.5\n", "D_Control.txt文件数据有误!"},
        {"C:\\TFD\\program\\D_Control.txt", "1 1 0 2 0 0 1\n1 1 45度\n", "D_Control.txt文件数据有误!"},
        {"C:\\TFD\\program\\D_Control.txt", "1 1 0 2 0 0 1\n1 1 45\n0 0 99999999999\n",
         "D_Control.txt文件数据有误!"},
        {"C:\\TFD\\program\\D_SetCad.txt", "100 100 C10\n", "D_SetCad.txt文件数据有误!"},
        {"C:\\TFD\\program\\D_SetCad.txt", "100 nan 10\n", "D_SetCad.txt文件数据有误!"},
        {"C:\\TFD\\program\\D_draw.txt", "two\n", "D_draw.txt文件数据有误!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        // Undoes the previous case. D_Control.txt is read before D_SetCad.txt, so a bad one left
        // behind would be reported in place of the later file.
        write_defaults();
        put(c.file, c.bytes);
        // The read runs in a child process, so its exit with code 1 does not end the test program
        // and the loop can go on.
        EXPECT_EXIT(read_all(), testing::ExitedWithCode(1),
                    literal(h_box("基础绘图程序", c.message)));
    }
}

TEST_F(FrameStartup, MissingFilesEndTheRun) {
    struct { const char* file; const char* caption; const char* message; } cases[] = {
        {"C:\\TFD\\program\\D_draw.txt", "基础绘图程序", "不能打开D_draw设置文件!"},
        {"C:\\TFD\\program\\D_SetCad.txt", "基础绘图程序", "不能打开D_SetCad设置文件!"},
        {"C:\\TFD\\program\\D_Control.txt", "基础绘图程序", "不能打开D_Control.txt控制文件!"},
        {"C:\\TFD\\program\\T_Name.txt", "铁塔基础绘图程序", "不能打开T_Name.txt文件!"},
        {"c:\\Vekmar\\ZuliPath.txt", "铁塔基础绘图程序", "不能打开c:\\Vekmar\\ZuliPath.txt文件!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Removed files stay removed, so the table must run against the reading order. In the
        // third pass all three settings files are gone and D_Control.txt is named, being the first
        // of them to be read.
        drop(c.file);
        EXPECT_EXIT(read_all(), testing::ExitedWithCode(1), literal(h_box(c.caption, c.message)));
    }
}

// The entry with a stand-in driver and figures of a slab straight-column
// run: the box comes after the driver, with the job path as caption.
bool driver_ran = false;
void stand_in_driver() { driver_ran = true; }
// Totals for four foundations. The steel total includes the bolts, so other steel is 1234 - 234 =
// 1000 before the division.
void slab_figures(FrameSummary* f) {
    f->drawing_kind = 202;
    f->foundation_count = 4;
    f->has_anchor_bolts = 1;
    f->leg_connection = 1;
    f->bolted_column = 1;
    f->steel_total = 1234.0;
    f->bolt_weight = 234.0;
    f->body_volume = 20.0;
    f->lean_volume = 2.0;
    f->cap_volume = 0.4;
}
// The count is overwritten after the call, since slab_figures sets it to 4. Everything else stays
// valid, leaving the zero as the sole cause of the rejection.
void no_foundations(FrameSummary* f) {
    slab_figures(f);
    f->foundation_count = 0;
}

// No read_all here: the entry reads the files itself, which the job path in the caption confirms.
// It runs in this process because driver_ran, set in a child, would not be seen here.
TEST_F(FrameStartup, EntryRunsTheDriverAndShowsTheSummaryBox) {
    driver_ran = false;
    // The box text arrives on stderr. Comparing the whole capture also shows that nothing else was
    // printed there.
    testing::internal::CaptureStderr();
    int rc = frame_main(stand_in_driver, slab_figures);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(driver_ran);
    // one foundation of four: 234 / 4 = 58.5, 1000 / 4 = 250, 20 / 4 = 5
    EXPECT_EQ(err, h_box("C:\\TFD\\jobs\\J1.cad",
                         "板式直柱：单基材料统计\n"
                         "------------------------\n"
                         "  地脚螺栓(kg): 58.5\n"
                         "  其它钢材(kg): 250.0\n"
                         "  *******************\n"
                         "  基础体积(m3): 5.000\n"
                         "  垫层体积(m3): 0.500\n"
                         "  保 护 帽(m3): 0.100\n"));
}

TEST_F(FrameStartup, EntryRejectsAFoundationCountOfZero) {
    // On this error the caption is the program title and the job path moves into the first line of
    // the message.
    EXPECT_EXIT(frame_main(stand_in_driver, no_foundations), testing::ExitedWithCode(1),
                literal(h_box("基础绘图程序",
                              "C:\\TFD\\jobs\\J1.cad\n基础个数为0，不能统计单基材料!")));
}

}  // namespace
