// Drawing start-up, drawing settings and the closing material summary.
#include "drawing/frame/frame.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "drawing/frame/dxf.h"
#include "drawing/frame/texts.h"
#include "platform/fmt.h"
#include "platform/outfile.h"
#include "platform/plat.h"

// Runs a drawing program from start to finish: frame_main reads the paths, then the settings,
// calls the driver, puts the output files in place and shows the material figures for one
// foundation. The results of the reading steps live in the globals below. The paths must be read
// first, because the settings files are found through install_dir. All settings values pass
// through one tokenizer, next_token, and three converters that share its end-of-file rule.
// Failures end the program through plat_fatal, except in frame_summary_text, which returns a
// status for frame_show_summary to act on.
DrawingPaths g_drawing_paths;
ControlSettings g_control_settings;
SetCadSettings g_set_cad_settings;
DrawSettings g_draw_settings;

void frame_reset() {
    g_drawing_paths = DrawingPaths();
    g_control_settings = ControlSettings();
    g_set_cad_settings = SetCadSettings();
    g_draw_settings = DrawSettings();
    // Overwrites the stream pointer as well, so no drawing should be open when this is called.
    g_dxf = DxfOutput();
    g_format_buffer = FormatBuffer();
}

namespace {

const char* const kStartCaption = "铁塔基础绘图程序";
const char* const kSettingsCaption = "基础绘图程序";

// Reads the first line of a text file (line end dropped, any length).  An
// empty file gives an empty line.
void read_first_line(FILE* f, std::string* line) {
    line->clear();
    char buf[512];
    // A line longer than the buffer arrives in pieces. eol stops the loop after the piece that
    // holds the line end, so the second line is not read.
    bool eol = false;
    while (!eol && plat_read_line(f, buf, sizeof buf, &eol)) line->append(buf);
}

// Next white-space separated token; false at the end of the file.
bool next_token(SettingsReader* r, std::string* tok) {
    tok->clear();
    if (r->at_end) return false;
    // An int, so that EOF stays distinct from the byte 0xFF.
    int c;
    do {
        c = fgetc(r->file);
    } while (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f');
    if (c == EOF) {
        // fgetc returns EOF for a read error too; without this test a damaged file would pass for
        // a short one and give zeros.
        if (ferror(r->file)) {
            std::string text = std::string(r->name) + "文件数据有误!";
            plat_fatal(text.c_str(), r->caption);
        }
        // Remembered in the reader, so later calls return at once. A file holding "5 7" read three
        // times gives 5, 7 and 0.
        r->at_end = true;
        return false;
    }
    // The white space that ends the token is consumed with it. A last token with no line end after
    // it is still returned; the end of the file is noted on the next call.
    while (c != EOF && !(c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f')) {
        tok->push_back((char)c);
        c = fgetc(r->file);
    }
    return true;
}

[[noreturn]] void bad_value(SettingsReader* r) {
    std::string text = std::string(r->name) + "文件数据有误!";
    plat_fatal(text.c_str(), r->caption);
}

// Needs install_dir, so frame_read_paths must have run.
FILE* open_settings(const char* name, const char* fail_text) {
    std::string path = g_drawing_paths.install_dir + "program\\" + name;
    FILE* f = plat_fopen(path.c_str(), "r");
    if (!f) plat_fatal(fail_text, kSettingsCaption);
    return f;
}

}  // namespace

long frame_settings_long(SettingsReader* r) {
    std::string tok;
    if (!next_token(r, &tok)) return 0;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good value.
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(tok.c_str(), &end, 10);
    // Rejects a token with no digits, one with characters left over such as "12a" or "3.5", and
    // one too large for long.
    if (end == tok.c_str() || *end != 0 || errno == ERANGE) bad_value(r);
    return v;
}

int frame_settings_int(SettingsReader* r) {
    std::string tok;
    if (!next_token(r, &tok)) return 0;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(tok.c_str(), &end, 10);
    // Where long is wider than int, strtol accepts numbers that int cannot hold, hence the extra
    // range test.
    if (end == tok.c_str() || *end != 0 || errno == ERANGE || v < INT_MIN || v > INT_MAX)
        bad_value(r);
    return (int)v;
}

double frame_settings_double(SettingsReader* r) {
    std::string tok;
    if (!next_token(r, &tok)) return 0.0;
    char* end = nullptr;
    double v = std::strtod(tok.c_str(), &end);
    // strtod accepts "inf" and "nan" and returns an infinity on overflow; the finite test turns
    // all of these away.
    if (end == tok.c_str() || *end != 0 || !std::isfinite(v)) bad_value(r);
    return v;
}

void frame_read_paths() {
    g_drawing_paths = DrawingPaths();
    FILE* f = plat_fopen("c:\\Vekmar\\ZuliPath.txt", "r");
    if (!f) plat_fatal("不能打开c:\\Vekmar\\ZuliPath.txt文件!", kStartCaption);
    read_first_line(f, &g_drawing_paths.install_dir);
    fclose(f);

    // T_Name.txt is located through the folder just read, so the two files cannot be read in the
    // other order.
    std::string name = g_drawing_paths.install_dir + "program\\T_Name.txt";
    f = plat_fopen(name.c_str(), "r");
    if (!f) plat_fatal("不能打开T_Name.txt文件!", kStartCaption);
    read_first_line(f, &g_drawing_paths.job_path);
    fclose(f);
}

void frame_read_settings() {
    g_control_settings = ControlSettings();
    g_set_cad_settings = SetCadSettings();
    g_draw_settings = DrawSettings();

    FILE* f = open_settings("D_Control.txt", "不能打开D_Control.txt控制文件!");
    SettingsReader r{f, "D_Control.txt", kSettingsCaption, false};
    ControlSettings& c = g_control_settings;
    // The values have no names in the file: the order of these calls is the file's layout. Adding
    // or dropping a read shifts all the values after it.
    c.write_bolt_data = frame_settings_long(&r);
    c.write_overview_data = frame_settings_long(&r);
    c.line1_value3 = frame_settings_long(&r);
    c.sheet_size = frame_settings_long(&r);
    c.line1_value5 = frame_settings_long(&r);
    c.line1_value6 = frame_settings_long(&r);
    c.item_number_base = frame_settings_long(&r);
    c.bolts_on_circle = frame_settings_long(&r);
    c.draw_bolt_layout = frame_settings_long(&r);
    // Read as a double because the long reader would reject an angle such as 22.5.
    c.bolt_start_angle = frame_settings_double(&r);
    c.dim_above_ground = frame_settings_long(&r);
    c.detailed_concrete_table = frame_settings_long(&r);
    c.large_bolt_detail = frame_settings_int(&r);
    fclose(f);

    f = open_settings("D_SetCad.txt", "不能打开D_SetCad设置文件!");
    // A fresh reader also clears at_end. If it stayed set after a short D_Control.txt, all values
    // here would read as 0.
    r = SettingsReader{f, "D_SetCad.txt", kSettingsCaption, false};
    SetCadSettings& s = g_set_cad_settings;
    s.lean_margin = frame_settings_double(&r);
    s.lean_thickness = frame_settings_double(&r);
    s.lean_grade = frame_settings_double(&r);
    s.cap_width = frame_settings_double(&r);
    s.cap_height = frame_settings_double(&r);
    s.cap_grade = frame_settings_double(&r);
    s.line3_value = frame_settings_double(&r);
    fclose(f);

    f = open_settings("D_draw.txt", "不能打开D_draw设置文件!");
    r = SettingsReader{f, "D_draw.txt", kSettingsCaption, false};
    g_draw_settings.summary_mode = frame_settings_int(&r);
    fclose(f);

    // The drawn sizes are symbolic, not to scale: 50 mm and 100 mm both give 3.0, and zero or less
    // gives 0.0.
    s.lean_margin_drawn = s.lean_margin > 0 ? 3.0 : 0.0;
    s.lean_thickness_drawn = s.lean_thickness > 0 ? 3.0 : 0.0;
}

int frame_summary_text(const FrameSummary& in, std::string* out) {
    const double n = in.foundation_count;
    // Kind 501 with a bolted column prints the undivided bolt weight and nothing else, so it is
    // the one case that works without a foundation count.
    const bool divides = in.drawing_kind != 501 || !in.bolted_column;
    if (divides && (n == 0 || !std::isfinite(n))) return FRAME_SUMMARY_BAD_COUNT;

    std::string text;
    const char* title = nullptr;
    switch (in.drawing_kind) {
    case 101: title = "台阶直柱：单基材料统计"; break;
    case 201: case 202: title = "板式直柱：单基材料统计"; break;
    case 211: case 212: title = "板式斜柱：单基材料统计"; break;
    case 301: title = "半掏挖直柱：单基材料统计"; break;
    case 302: title = "全掏挖直柱：单基材料统计"; break;
    case 311: title = "半掏挖斜柱：单基材料统计"; break;
    case 401: title = "岩石嵌固直柱：单基材料统计"; break;
    case 402: title = "岩石嵌固高柱：单基材料统计"; break;
    case 403: title = "岩石直锚直柱：单基材料统计"; break;
    // Other kinds, 501 among them, get no title line.
    default: break;
    }
    if (title) text += fmt_string("%s\n", title);

    const std::string separator = fmt_string("%s\n", "------------------------");
    auto bolt_line = [&](double w) { text += fmt_string("  地脚螺栓(kg): %.1f\n", w); };
    auto angle_line = [&](double w) { text += fmt_string("  插入角钢(kg): %.1f\n", w); };
    auto other_line = [&](double w) { text += fmt_string("  其它钢材(kg): %.1f\n", w); };

    if (in.bolted_column) {
        if (in.drawing_kind == 501) {
            bolt_line(in.bolt_weight);  // the anchor-bolt sheet: the whole set weight
        } else {
            text += separator;
            // With leg connection 2 the inserted angle is the one steel line shown.
            if (in.leg_connection == 2) {
                angle_line(in.angle_weight / n);
            } else {
                if (in.has_anchor_bolts == 1 && in.bolt_option != 2) bolt_line(in.bolt_weight / n);
                // The other steel is what remains after the bolts. A total of 500 kg with 200 kg
                // of bolts for 4 foundations gives 50.0 for bolts and 75.0 for the rest.
                if (in.drawing_kind != 403) other_line((in.steel_total - in.bolt_weight) / n);
            }
        }
    } else {
        text += separator;
        // Tested before has_inserted_angle, so an inclined bolted foundation takes this branch
        // whatever that field holds.
        if (in.inclined_bolted) {
            if (in.has_inserted_angle) bolt_line(in.bolt_weight / n);
            other_line((in.steel_total - in.bolt_weight) / n);
        } else if (in.has_inserted_angle == 1) {
            angle_line(in.angle_weight / n);
            other_line((in.steel_total - in.angle_weight) / n);
        } else {
            other_line(in.steel_total / n);
        }
    }

    if (in.drawing_kind != 501) {
        text += fmt_string("%s\n", "  *******************");
        text += fmt_string("  基础体积(m3): %.3f\n", in.body_volume / n);
        text += fmt_string("  垫层体积(m3): %.3f\n", in.lean_volume / n);
        if (in.bolted_column)
            text += fmt_string("  保 护 帽(m3): %.3f\n", in.cap_volume / n);
        if (in.has_weathering_layer)
            text += fmt_string("  防风化层(m3): %.3f\n", in.ring_volume / n);
    }

    // size() counts bytes without the terminator, so 399 bytes fit and 400 do not. A Chinese
    // character takes more than one byte.
    if (text.size() + 1 > FRAME_SUMMARY_CAPACITY) return FRAME_SUMMARY_TOO_LONG;
    *out = text;
    return FRAME_SUMMARY_OK;
}

void frame_show_summary(const FrameSummary& in) {
    std::string text;
    switch (frame_summary_text(in, &text)) {
    case FRAME_SUMMARY_OK:
        break;
    case FRAME_SUMMARY_BAD_COUNT: {
        std::string msg = g_drawing_paths.job_path + "\n基础个数为" +
                          fmt_string("%g", in.foundation_count) + "，不能统计单基材料!";
        // plat_fatal does not return, so control does not fall into the next case.
        plat_fatal(msg.c_str(), kSettingsCaption);
    }
    default:
        plat_fatal("单基材料统计文字超过400个字符!", kSettingsCaption);
    }
    plat_message_box(text.c_str(), g_drawing_paths.job_path.c_str(),
                     PLAT_MB_TASKMODAL | PLAT_MB_ICONINFORMATION);
}

int frame_main(FrameDriver driver, FrameSummarySource summary) {
    fmt_set_refusal_caption(kSettingsCaption);
    // The drawing and the hand-off files replace the previous ones together,
    // once the whole run has gone well.
    outfile_defer_renames();
    frame_read_paths();
    frame_read_settings();
    driver();
    // Starts at zero, so a figure the summary source does not set counts as 0.
    FrameSummary figures = FrameSummary();
    if (summary) summary(&figures);
    std::string failed;
    // Done before the box is shown, so the files are in place while the message waits for the
    // user.
    if (!outfile_finish_run(&failed)) {
        std::string text = "不能建立文件" + failed + "!";
        plat_fatal(text.c_str(), kSettingsCaption);
    }
    frame_show_summary(figures);
    return 0;
}
