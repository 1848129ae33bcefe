// ASCII DXF writer.  Every group code and every value is one line; group
// codes keep their leading blanks exactly as readers of these drawings
// expect them.
#include "drawing/frame/dxf.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "drawing/frame/frame.h"
#include "platform/fmt.h"
#include "platform/outfile.h"
#include "platform/plat.h"

// Turns drawing calls into pairs of group-code and value lines on one shared stream, g_dxf.file.
// The public entity functions are thin: they pick a layer, widths or bulges and hand over to
// helpers in the unnamed namespace. All output fetches the stream through out, so a call made with
// no drawing open ends the program. dxf_open loads the colours that dxf_write_tables needs later
// and opens a temporary file; dxf_close finishes that file and moves it to its real name. A
// non-null file pointer marks a drawing as unfinished, and the exit handler relies on that.
DxfOutput g_dxf;

namespace {

const char* const kCaption = "基础绘图程序";

// A drawing still open when the program ends (every error path ends through
// exit) is an unfinished one: its temporary file is removed.
void discard_unfinished() {
    // A null pointer means there is nothing to discard: no drawing was opened, or dxf_close has
    // already taken the stream over.
    if (!g_dxf.file) return;
    // Closed before the removal, because Windows normally refuses to delete a file that is still
    // open.
    fclose(g_dxf.file);
    g_dxf.file = nullptr;
    if (!g_dxf.temp_path.empty()) {
        plat_remove(g_dxf.temp_path.c_str());
        plat_temp_unregister(g_dxf.temp_path.c_str());
    }
}

// plat_fatal does not return, so callers can use the result without a null test.
FILE* out() {
    if (!g_dxf.file) plat_fatal("DXF文件没有打开，不能写入图形!", kCaption);
    return g_dxf.file;
}

void put(const char* line) {
    FILE* f = out();
    fputs(line, f);
    fputc('\n', f);
}

// Group-code line and a fixed value line.
void pair(const char* code, const char* value) {
    put(code);
    put(value);
}

// "%f" would print a NaN or an infinity as a word, which is no coordinate to a reader. Callers run
// this check before the value's group code goes out.
void check_finite(double v) {
    if (std::isfinite(v)) return;
    std::string text = "DXF文件" + g_dxf.path + "中出现无效数值，图形未生成!";
    plat_fatal(text.c_str(), kCaption);
}

// Group-code line and a real number written "%f".
void real(const char* code, double v) {
    check_finite(v);
    put(code);
    fmt_fprintf(out(), "%f\n", v);
}

// The same, written " %f" (width factors).
void real_blank(const char* code, double v) {
    check_finite(v);
    put(code);
    fmt_fprintf(out(), " %f\n", v);
}

// A simple entity needs no end marker, since the next code 0 line ends it. A POLYLINE does need
// one, which seqend writes after the vertices.
void begin_entity(const char* type, const char* layer) {
    pair("  0", type);
    pair("  8", layer);
}

void line_on(const char* layer, double x1, double y1, double x2, double y2) {
    begin_entity("LINE", layer);
    real(" 10", x1);
    real(" 20", y1);
    real(" 11", x2);
    real(" 21", y2);
}

void circle_on(const char* layer, double cx, double cy, double r) {
    begin_entity("CIRCLE", layer);
    real(" 10", cx);
    real(" 20", cy);
    real(" 40", r);
}

// POLYLINE header with start and end width; closed adds the 70 flag.
void polyline_head(const char* layer, bool closed, double w1, double w2) {
    begin_entity("POLYLINE", layer);
    // Announces that VERTEX records follow, up to SEQEND.
    pair(" 66", "     1");
    // Placeholder point required by the format; the true coordinates are in the vertices.
    pair(" 10", "0.0");
    pair(" 20", "0.0");
    pair(" 30", "0.0");
    if (closed) pair(" 70", "     1");
    // Default widths for the whole polyline. The vertices carry no widths of their own, so a
    // segment runs from w1 at its start to w2 at its end.
    real(" 40", w1);
    real(" 41", w2);
}

// A vertex; bulge null writes none.
void vertex(double x, double y, const char* bulge) {
    // Vertices, like SEQEND, go on layer "0" even when the header names another layer, as for
    // dxf_donut_layer1.
    begin_entity("VERTEX", "0");
    real(" 10", x);
    real(" 20", y);
    if (bulge) pair(" 42", bulge);
}

void seqend() { begin_entity("SEQEND", "0"); }

// A bulge shapes the segment from its own vertex to the next one. This polyline is open, so bulge1
// decides the shape and bulge2 has no segment to act on.
void two_vertex(double x1, double y1, double x2, double y2, double w1, double w2,
                const char* bulge1, const char* bulge2) {
    polyline_head("0", false, w1, w2);
    vertex(x1, y1, bulge1);
    vertex(x2, y2, bulge2);
    seqend();
}

void donut_on(const char* layer, double cx, double cy, double inner, double outer) {
    // The ring is a wide line along its middle circle: w is the wall thickness and r the middle
    // radius. Inner 2 and outer 6 give w = 2 and r = 2, so the line covers radii 1 to 3.
    double w = (outer - inner) / 2;
    double r = (outer + inner) / 4;
    polyline_head(layer, true, w, w);
    // Two half circles, from left to right and back again. The second exists only because the
    // header sets the closed flag.
    vertex(cx - r, cy, "1.0");
    vertex(cx + r, cy, "1.0");
    seqend();
}

// Null becomes an empty value line; leaving the line out would make the reader take the next group
// code as the text.
void text_string(const char* text) { pair("  1", text ? text : ""); }

// Whole degrees for a "%d" field: truncated toward zero, within int.
int whole_degrees(double a) {
    // NaN would pass both range tests below and reach the cast.
    check_finite(a);
    // Converting a double outside the range of int is undefined, so the limits are settled before
    // the cast. In range, 89.7 gives 89 and -0.5 gives 0.
    if (a >= (double)INT_MAX) return INT_MAX;
    if (a <= (double)INT_MIN) return INT_MIN;
    return (int)a;
}

// The longest 32-bit int takes 11 characters and a terminator, so the callers' 16-byte buffers are
// large enough. dxf_write_tables defines layers 0, 1 and 2 only.
void layer_name(int layer, char* buf, size_t size) { fmt_snprintf(buf, size, "%d", layer); }

// Aligned text: justification 72, first point (optional) and alignment point.
void aligned_text(double x, double y, double h, double a, const char* text, const char* justify,
                  bool has_first, double p, double q, bool has_width, double wf) {
    begin_entity("TEXT", "0");
    // With a nonzero code 72 the text hangs on the alignment point in 11/21; the 10/20 point is
    // just an estimate of where it starts.
    if (has_first) {
        real(" 10", p);
        real(" 20", q);
    }
    real(" 40", h);
    if (has_width) real_blank(" 41", wf);
    text_string(text);
    real(" 50", a);
    pair(" 72", justify);
    real(" 11", x);
    real(" 21", y);
}

void centered(double x, double y, double h, double a, const char* text, double n, bool has_width,
              double wf) {
    double p = x, q = y;
    // The text length is estimated as n characters of width h, and the start lies half of it
    // before the centre: x = 100, h = 3, n = 8 gives p = 88. The angle must equal 0 or 90 exactly;
    // at other angles the start stays at the alignment point.
    if (a == 0) {
        p = x - h * n / 2;
    } else if (a == 90) {
        q = y - h * n / 2;
    }
    aligned_text(x, y, h, a, text, "      1", true, p, q, has_width, wf);
}

void right_aligned(double x, double y, double h, double a, const char* text, double n,
                   bool has_width, double wf) {
    bool first = true;
    double p = 0, q = 0;
    // The full estimated length is taken off here: x = 100, h = 3, n = 8 gives p = 76. At angles
    // other than 0 and 90 no first point is written, unlike in centered.
    if (a == 0) {
        p = x - h * n;
        q = y;
    } else if (a == 90) {
        p = x;
        q = y - h * n;
    } else {
        first = false;
    }
    aligned_text(x, y, h, a, text, "      2", first, p, q, has_width, wf);
}

}  // namespace

// ---- File and section writers --------------------------------------------

void dxf_read_layer_colors() {
    std::string name = g_drawing_paths.install_dir + "program\\D_Color.txt";
    FILE* f = plat_fopen(name.c_str(), "r");
    if (!f) plat_fatal("不能打开D_Color.txt文件!", kCaption);
    SettingsReader r{f, "D_Color.txt", kCaption, false};
    g_dxf.color_layer0 = frame_settings_long(&r);
    // The calls follow the order of values in the file, where layer 2 comes before layer 1.
    // Swapping these lines would swap the two colours.
    g_dxf.color_layer2 = frame_settings_long(&r);
    g_dxf.color_layer1 = frame_settings_long(&r);
    fclose(f);
}

bool dxf_name_for_job(const std::string& job_path, std::string* dxf_path) {
    size_t n = job_path.size();
    if (n <= 3) return false;
    // The kept part must end on a character boundary of the GBK text.
    size_t keep = n - 3, i = 0;
    while (i < keep) i += (plat_gbk_lead((unsigned char)job_path[i]) && i + 1 < n) ? 2 : 1;
    // A GBK trail byte can look like an ordinary character, so the walk has to start at the
    // beginning of the path. If it steps past keep, the cut falls inside a character: one ASCII
    // byte, a double-byte character and two more bytes give keep = 2 but i = 3.
    if (i != keep) return false;
    *dxf_path = job_path.substr(0, keep) + "dxf";
    // The dot belongs to the kept part, so "job.cad" becomes "job.dxf".
    return true;
}

void dxf_open_path(const std::string& dxf_path) {
    // One exit handler serves all drawings of the run, since it looks at g_dxf as it stands at
    // exit.
    static bool registered = false;
    if (!registered) {
        std::atexit(discard_unfinished);
        registered = true;
    }
    // Must come before the paths change: it removes the file named by the old temp_path. It also
    // leaves the file pointer null, which the failure test below depends on.
    discard_unfinished();
    g_dxf.path = dxf_path;
    g_dxf.temp_path = dxf_path + ".tmp";
    // A drawing the user made read-only is not replaced (a rename would
    // replace it without asking for write permission on it).
    if (!plat_file_read_only(dxf_path.c_str()) && plat_temp_register(g_dxf.temp_path.c_str()))
        g_dxf.file = plat_fopen(g_dxf.temp_path.c_str(), "w");
    // Catches three cases at once: a read-only target, a failed registration and a failed open.
    if (!g_dxf.file) {
        plat_temp_unregister(g_dxf.temp_path.c_str());
        std::string text = "不能建立DXF文件" + dxf_path + "!";
        plat_fatal(text.c_str(), kCaption);
    }
}

// The colours and the name come first, so a missing colour file or a short job path ends the run
// before a temporary file exists.
void dxf_open() {
    dxf_read_layer_colors();
    std::string name;
    if (!dxf_name_for_job(g_drawing_paths.job_path, &name)) {
        std::string text = "绘图数据文件名" + g_drawing_paths.job_path + "太短，不能生成DXF文件名!";
        plat_fatal(text.c_str(), kCaption);
    }
    dxf_open_path(name);
}

void dxf_write_header(double xmin, double ymin, double xmax, double ymax) {
    pair("  0", "SECTION");
    pair("  2", "HEADER");
    // Texts are GBK: readers decode them by the drawing's code page, and
    // most of them look at the code page only once they know the version.
    pair("  9", "$ACADVER");
    pair("  1", "AC1009");
    pair("  9", "$DWGCODEPAGE");
    pair("  3", "ANSI_936");
    // A header variable is a code 9 name followed by its value; a point value takes codes 10 and
    // 20.
    pair("  9", "$LIMMIN");
    real(" 10", xmin);
    real(" 20", ymin);
    pair("  9", "$LIMMAX");
    real(" 10", xmax);
    real(" 20", ymax);
    pair("  0", "ENDSEC");
}

void dxf_write_tables() {
    char c0[32], c1[32], c2[32];
    fmt_snprintf(c0, sizeof c0, "   %ld", g_dxf.color_layer0);
    fmt_snprintf(c1, sizeof c1, "   %ld", g_dxf.color_layer1);
    fmt_snprintf(c2, sizeof c2, "   %ld", g_dxf.color_layer2);
    // Line types come before layers because the layers refer to them by name. Code 70 after a
    // table name gives its number of entries. In a line type, 73 counts the 49 items and 40 is
    // their total length with gaps negative: CENTER has 4 items and 13 + 3 + 1 + 3 = 20, DASHED
    // has 2 and 5 + 2 = 7. Keep these figures in step when a pattern changes.
    static const char* const head[][2] = {
        {"  0", "SECTION"}, {"  2", "TABLES"},
        {"  0", "TABLE"}, {"  2", "LTYPE"}, {" 70", "     3"},
        {"  0", "LTYPE"}, {"  2", "CONTINUOUS"}, {" 70", "   64"}, {"  3", "Solid line"},
        {" 72", "   65"}, {" 73", "    0"}, {" 40", "0.0"},
        {"  0", "LTYPE"}, {"  2", "CENTER"}, {" 70", "   64"}, {"  3", "____ . ____ . ____"},
        {" 72", "   65"}, {" 73", "    4"}, {" 40", "20"},
        {" 49", "13"}, {" 49", "-3"}, {" 49", "1"}, {" 49", "-3"},
        {"  0", "LTYPE"}, {"  2", "DASHED"}, {" 70", "   64"}, {"  3", "__ __ __ __ __"},
        {" 72", "   65"}, {" 73", "    2"}, {" 40", "7"}, {" 49", "5"}, {" 49", "-2"},
        {"  0", "ENDTAB"},
        {"  0", "TABLE"}, {"  2", "LAYER"}, {" 70", "     3"},
    };
    for (const auto& p : head) pair(p[0], p[1]);
    pair("  0", "LAYER");
    pair("  2", "0");
    pair(" 70", "    0");
    pair(" 62", c0);
    pair("  6", "CONTINUOUS");
    pair("  0", "LAYER");
    pair("  2", "1");
    pair(" 70", "    64");
    pair(" 62", c1);
    pair("  6", "CENTER");
    pair("  0", "LAYER");
    pair("  2", "2");
    pair(" 70", "    64");
    pair(" 62", c2);
    pair("  6", "DASHED");
    // The first pair closes the LAYER table that head left open. The last one closes the section,
    // so no dxf_end_section call belongs after this function.
    static const char* const tail[][2] = {
        {"  0", "ENDTAB"},
        {"  0", "TABLE"}, {"  2", "STYLE"}, {" 70", "     1"},
        {"  0", "STYLE"}, {"  2", "STANDARD"}, {" 70", "    0"}, {" 40", "0.0"},
        {" 41", "0.5"}, {" 50", "45.0"}, {" 71", "     0"}, {" 42", "0.2"},
        {"  3", "txt"}, {"  4", "HZTXT"},
        {"  0", "ENDTAB"}, {"  0", "ENDSEC"},
    };
    for (const auto& p : tail) pair(p[0], p[1]);
}

void dxf_begin_entities() {
    pair("  0", "SECTION");
    pair("  2", "ENTITIES");
}

void dxf_end_section() { pair("0", "ENDSEC"); }

// Writes the opening pair alone; unlike dxf_begin_entities it gives the section no name.
void dxf_begin_section() { pair("0", "SECTION"); }

void dxf_close() {
    pair("  0", "EOF");
    FILE* f = g_dxf.file;
    // Cleared before the close, so that a fatal error below does not make the exit handler close
    // the stream a second time.
    g_dxf.file = nullptr;
    if (plat_fclose_written(f) != 0) {
        // The exit handler skips a null stream, so the temporary file has to be removed here.
        plat_remove(g_dxf.temp_path.c_str());
        std::string text = "写DXF文件" + g_dxf.path + "失败!";
        plat_fatal(text.c_str(), kCaption);
    }
    if (!outfile_rename_into_place(g_dxf.temp_path, g_dxf.path)) {
        std::string text = "不能建立DXF文件" + g_dxf.path + "!";
        plat_fatal(text.c_str(), kCaption);
    }
}

// ---- Entity writers -------------------------------------------------------

void dxf_line(double x1, double y1, double x2, double y2) { line_on("0", x1, y1, x2, y2); }

void dxf_line_layer(double x1, double y1, double x2, double y2, int layer) {
    char name[16];
    layer_name(layer, name, sizeof name);
    line_on(name, x1, y1, x2, y2);
}

void dxf_line_center(double x1, double y1, double x2, double y2) { line_on("1", x1, y1, x2, y2); }

void dxf_line_dashed(double x1, double y1, double x2, double y2) { line_on("2", x1, y1, x2, y2); }

void dxf_circle(double cx, double cy, double r) { circle_on("0", cx, cy, r); }

void dxf_circle_dashed(double cx, double cy, double r) { circle_on("2", cx, cy, r); }

// DXF arcs run counterclockwise from start to end: 0 to 90 is a quarter circle, while 90 to 0 is
// the other three quarters.
void dxf_arc(int layer, double cx, double cy, double r, double start_angle, double end_angle) {
    char name[16];
    layer_name(layer, name, sizeof name);
    begin_entity("ARC", name);
    real(" 10", cx);
    real(" 20", cy);
    pair(" 30", "0.0");
    real(" 40", r);
    real(" 50", start_angle);
    real(" 51", end_angle);
}

void dxf_wide_line(double x1, double y1, double x2, double y2, double w) {
    two_vertex(x1, y1, x2, y2, w, w, nullptr, nullptr);
}

void dxf_wide_line2(double x1, double y1, double x2, double y2, double w) {
    two_vertex(x1, y1, x2, y2, w, w, nullptr, nullptr);
}

// The width is w1 at the first point and w2 at the second; a w2 of 0 gives a pointed tip.
void dxf_tapered_line(double x1, double y1, double x2, double y2, double w1, double w2) {
    two_vertex(x1, y1, x2, y2, w1, w2, nullptr, nullptr);
}

void dxf_donut(double cx, double cy, double inner_dia, double outer_dia) {
    donut_on("0", cx, cy, inner_dia, outer_dia);
}

void dxf_donut_layer1(double cx, double cy, double inner_dia, double outer_dia) {
    donut_on("1", cx, cy, inner_dia, outer_dia);
}

// A bulge is the tangent of a quarter of the arc's angle, so 180 degrees gives tan 45 = 1.
// Positive turns counterclockwise, negative clockwise.
void dxf_half_arc_ccw(double x1, double y1, double x2, double y2, double w1, double w2) {
    two_vertex(x1, y1, x2, y2, w1, w2, "1.0", "1.0");
}

void dxf_half_arc_cw(double x1, double y1, double x2, double y2, double w1, double w2) {
    two_vertex(x1, y1, x2, y2, w1, w2, "-1.0", "-1.0");
}

// 0.414214 is tan 22.5, a 90 degree arc. 2.414214 is tan 67.5, the remaining 270 degrees, which
// the open polyline does not draw.
void dxf_quarter_arc_cw(double x1, double y1, double x2, double y2, double w) {
    two_vertex(x1, y1, x2, y2, w, w, "-0.414214", "-2.414214");
}

void dxf_quarter_arc_ccw(double x1, double y1, double x2, double y2, double w) {
    two_vertex(x1, y1, x2, y2, w, w, "0.414214", "2.414214");
}

// Without code 72 the text is left-aligned, so 10/20 is its true start point.
void dxf_text(double x, double y, double h, double a, const char* text) {
    begin_entity("TEXT", "0");
    real(" 10", x);
    real(" 20", y);
    real(" 40", h);
    real(" 41", 0.75);
    text_string(text);
    real(" 50", a);
}

void dxf_text_width(double x, double y, double h, double a, const char* text, double wf) {
    begin_entity("TEXT", "0");
    real(" 10", x);
    real(" 20", y);
    real(" 40", h);
    real_blank(" 41", wf);
    text_string(text);
    real(" 50", a);
}

void dxf_text_raw(double x, double y, double h, double a, const char* text) {
    int degrees = whole_degrees(a);
    begin_entity("TEXT", "0");
    real(" 10", x);
    real(" 20", y);
    real(" 40", h);
    real_blank(" 41", 0.75);
    put("  1");
    // The string brings its own line end; one missing (or a CR before it)
    // would run the text into the next group code.
    std::string s = text ? text : "";
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    // put adds back the single line end that was stripped, so "abc", "abc\n" and "abc\r\n" all
    // give the same output.
    put(s.c_str());
    put(" 50");
    fmt_fprintf(out(), "%d\n", degrees);
}

void dxf_text_centered(double x, double y, double h, double a, const char* text, double n) {
    // The final 0 is not written, because has_width is false.
    centered(x, y, h, a, text, n, false, 0);
}

void dxf_text_centered_width(double x, double y, double h, double a, const char* text, double n,
                             double wf) {
    centered(x, y, h, a, text, n, true, wf);
}

void dxf_text_middle(double x, double y, double h, double a, const char* text, double n) {
    bool first = true;
    double p = 0, q = 0;
    if (a == 0) {
        // Centred both ways: half the estimated length back and half the height down. At 90
        // degrees the text's down direction points to the right, hence x + h / 2.
        p = x - h * n / 2;
        q = y - h / 2;
    } else if (a == 90) {
        p = x + h / 2;
        q = y - h * n / 2;
    } else {
        first = false;
    }
    aligned_text(x, y, h, a, text, "      4", first, p, q, false, 0);
}

void dxf_text_right(double x, double y, double h, double a, const char* text, double n) {
    right_aligned(x, y, h, a, text, n, false, 0);
}

void dxf_text_right_width(double x, double y, double h, double a, const char* text, double n,
                          double wf) {
    right_aligned(x, y, h, a, text, n, true, wf);
}
