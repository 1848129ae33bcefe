// Drawing start-up: the installation folder and the job path, the three
// drawing settings files, the hand-over to the program's drawing driver and
// the closing material summary of one foundation.
//
// Every drawing program but the overview program is
//
//     int main() { return frame_main(front_draw_xxx, front_summary_figures); }
//
// The overview program has its own start-up and uses frame_read_paths and
// frame_read_settings.
#pragma once
#include <cstdio>
#include <string>

// Installation folder and job path, set once at start-up.
struct DrawingPaths {
    // First line of c:\Vekmar\ZuliPath.txt, unchanged.  Used as a plain
    // prefix: every settings and table path is install_dir + "program\" +
    // name, so the line ends with a backslash.
    std::string install_dir;
    // First line of install_dir + "program\T_Name.txt": the job's drawing
    // data file <job>.cad (the B_ file in the anchor-bolt program, the list
    // file in the overview program).  dxf_open replaces its last 3
    // characters by "dxf".
    std::string job_path;
};

// program\D_Control.txt
struct ControlSettings {
    long write_bolt_data;       // 1.1 nonzero: write the anchor-bolt data file B_<job>
    long write_overview_data;   // 1.2 nonzero: write L_<job> (and <job>.txt) after the DXF
    long line1_value3;          // 1.3 kept, unused
    long sheet_size;            // 1.4 2 = A2 sheet (code 20), otherwise A3 (code 30)
    long line1_value5;          // 1.5 kept, unused
    long line1_value6;          // 1.6 kept, unused
    long item_number_base;      // 1.7 first bill-of-material item number
    long bolts_on_circle;       // 2.1 1 = anchor bolts on a circle even for 4 or 8
    long draw_bolt_layout;      // 2.2 nonzero: add the anchor-bolt layout view
    double bolt_start_angle;    // 2.3 degrees, first bolt on the bolt circle
    long dim_above_ground;      // 3.1 nonzero: split the column height at the ground line
    long detailed_concrete_table;  // 3.2 nonzero: long form of the totals table
    int large_bolt_detail;      // 3.3 nonzero: every bolt treated as one above 36 mm
};

// program\D_SetCad.txt
struct SetCadSettings {
    double lean_margin;         // 1.1 mm, lean-concrete projection on each side
    double lean_thickness;      // 1.2 mm
    double lean_grade;          // 1.3 concrete grade number of the lean layer (75 = C7.5)
    double cap_width;           // 2.1 mm, protective cap plan size; below 100: automatic
    double cap_height;          // 2.2 mm, used when cap_width >= 100
    double cap_grade;           // 2.3 grade number of the cap (10, 15, 20: concrete)
    double line3_value;         // 3   mm, root-opening widening of the slab inclined program
    double lean_margin_drawn;   // derived: 3.0 when lean_margin > 0, else 0.0 (sheet units)
    double lean_thickness_drawn;  // derived: 3.0 when lean_thickness > 0, else 0.0
};

// program\D_draw.txt
struct DrawSettings {
    int summary_mode;           // 2 = also write the one-line summary <job>.txt
};

// The run's globals.  Zero until frame_read_settings fills them.
extern DrawingPaths g_drawing_paths;
extern ControlSettings g_control_settings;
extern SetCadSettings g_set_cad_settings;
extern DrawSettings g_draw_settings;

// Figures of the closing box, gathered by the program after its driver has
// run (from FoundationGeometry, TypeSettings, ProgramTraits and
// MaterialTotals; the fields carry those records' names).  Weights in kg and
// volumes in m3 are for all foundation_count foundations.
struct FrameSummary {
    int drawing_kind;           // FoundationGeometry.drawing_kind
    double foundation_count;    // FoundationGeometry.foundation_count (N)
    int inclined_bolted;        // FoundationGeometry.inclined_bolted
    int leg_connection;         // TypeSettings.leg_connection
    int has_anchor_bolts;       // TypeSettings.has_anchor_bolts
    int bolt_option;            // TypeSettings.bolt_option
    int has_inserted_angle;     // TypeSettings.has_inserted_angle
    int bolted_column;          // ProgramTraits.bolted_column
    int has_weathering_layer;   // ProgramTraits.has_weathering_layer
    double steel_total;         // MaterialTotals.steel_total
    double bolt_weight;         // MaterialTotals.bolt_weight
    double angle_weight;        // MaterialTotals.angle_weight
    double body_volume;         // MaterialTotals.body_volume
    double lean_volume;         // MaterialTotals.lean_volume
    double cap_volume;          // MaterialTotals.cap_volume
    double ring_volume;         // MaterialTotals.ring_volume
};

// The drawing driver: the program's front end, no arguments.  It returns
// only after the DXF file is closed; on any failure it ends the program.
typedef void (*FrameDriver)();
// Fills the closing box's figures from the run's records.
typedef void (*FrameSummarySource)(FrameSummary* out);

// Program entry: paths, settings, driver, summary box (caption: the job
// path).  Returns exit code 0 after a normal run; every failure ends the
// program with exit code 1 after an information box.
int frame_main(FrameDriver driver, FrameSummarySource summary);

// Clears the paths, the three settings records, the DXF output record (a
// drawing still open is not closed) and the format buffer: start of a run;
// tests.
void frame_reset();

// Steps 1 and 2 of the start-up: reads g_drawing_paths from the path file
// and program\T_Name.txt (messages and exit code 1 when either is missing).
void frame_read_paths();

// Reads D_Control.txt, D_SetCad.txt and D_draw.txt into the settings
// records (cleared first).  Values missing at the end of a file keep 0; a
// token that is not a number, and a file that cannot be opened, end the
// program with a message naming the file.
void frame_read_settings();

// Result of frame_summary_text.
enum FrameSummaryStatus {
    FRAME_SUMMARY_OK = 0,
    FRAME_SUMMARY_BAD_COUNT = 1,   // foundation count 0 or not finite where it divides
    FRAME_SUMMARY_TOO_LONG = 2,    // the text would not fit its 400-character box
};
// Capacity of the summary text, terminator included.
enum { FRAME_SUMMARY_CAPACITY = 400 };

// Builds the closing box's text (one foundation: every figure divided by
// foundation_count, except the anchor-bolt program's bolt weight).  *text
// is set only when the result is FRAME_SUMMARY_OK.
int frame_summary_text(const FrameSummary& in, std::string* text);

// Shows the summary box for the figures (information icon, task-modal,
// caption g_drawing_paths.job_path); a bad count or an over-long text ends the
// program with a message instead.
void frame_show_summary(const FrameSummary& in);

// ---- Settings-file values (D_*.txt) ---------------------------------------
// Plain white-space separated values; line breaks are not tested.  A value
// missing at the end of the file reads as 0 (the files are often short); a
// token that is present but is not a number ends the program with
// "<name>文件数据有误!" and the given caption.
struct SettingsReader {
    FILE* file;
    const char* name;       // file name for the message, e.g. "D_Control.txt"
    const char* caption;
    bool at_end;            // end of file reached: every further value is 0
};
long frame_settings_long(SettingsReader* r);     // "%ld"
int frame_settings_int(SettingsReader* r);       // "%d"
double frame_settings_double(SettingsReader* r); // "%lf", finite
