// Overview drawing program: list file, summary files, grid layout.
#include "drawing/types/overview.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/sheet.h"
#include "drawing/types/overview_views.h"
#include "platform/fmt.h"
#include "platform/outfile.h"
#include "platform/plat.h"
#include "platform/ranges.h"

// Reads an overview list and its summary files and draws one small view per file into a single DXF
// sheet. front_overview_main sets up paths and settings, front_draw_overview opens the drawing and
// reads the list, and for each path it reads the summary, works out the grid cell and picks the
// view by drawing kind. Values pass to the views through this one global entry, which is
// overwritten for each file, so a view has to be drawn before the next read. Bad input ends the
// program in the readers, so the drawing loop has no error paths of its own.
OverviewEntry g_overview_entry;

namespace {

const char* const kListCaption = "铁塔基础绘图程序";
const char* const kEntryCaption = "一览图绘图程序";

// Callers rely on this never returning: front_overview_read_list goes on to use values that a
// failed check would have left unset.
[[noreturn]] void list_fail(const std::string& path, const std::string& what) {
    std::string text = "一览图列表文件" + path + what;
    plat_fatal(text.c_str(), kListCaption);
}

[[noreturn]] void entry_fail(const std::string& path, const std::string& what) {
    std::string text = "一览图绘图数据文件" + path + what;
    plat_fatal(text.c_str(), kEntryCaption);
}

// A list value: the integer of its leading decimal digits.  The token as a
// whole must be a number ("130", "130.0"), not "abc" or "13x".
bool list_value(const std::string& token, long* out) {
    const char* s = token.c_str();
    char* end = nullptr;
    double v = std::strtod(s, &end);
    if (end == s || *end != '\0' || !std::isfinite(v)) return false;
    // The limit keeps the result inside a 32-bit long, so the conversion below cannot overflow. A
    // fraction is cut off, not rounded: "130.9" passes the check and gives 130.
    if (v > 1e9 || v < -1e9) return false;
    *out = std::atol(s);
    return true;
}

// These two groups decide both how front_overview_read_entry parses the rest of a summary and
// which view front_draw_overview calls, so a new kind must fit the layout and the view of its
// group. Kind 403 is in neither group and is tested by itself in both places.
bool slab_kind(long k) { return k == 101 || k == 201 || k == 202 || k == 211 || k == 212; }
bool dug_kind(long k) { return k == 301 || k == 302 || k == 311 || k == 401 || k == 402; }

// Whitespace-delimited values of a summary file (CR counts as white space).
struct EntryTokens {
    // The whole file is held here and pos moves forward through it, so values are taken strictly
    // in file order and line breaks carry no meaning.
    std::string text;
    size_t pos;
    bool next(std::string* word) {
        while (pos < text.size() && std::strchr(" \t\r\n\f\v", text[pos]) && text[pos] != '\0') ++pos;
        // False means the text is used up, which need_double treats as fatal and optional_double
        // as a value left out.
        if (pos >= text.size()) return false;
        size_t start = pos;
        while (pos < text.size() && !std::strchr(" \t\r\n\f\v", text[pos])) ++pos;
        *word = text.substr(start, pos - start);
        return true;
    }
};

bool parse_double(const std::string& w, double* out) {
    char* end = nullptr;
    double v = std::strtod(w.c_str(), &end);
    // On failure *out keeps its old value. Trailing characters, infinities and NaN are refused, so
    // later range checks and divisions see finite numbers.
    if (end == w.c_str() || *end != '\0' || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

double need_double(EntryTokens* t, const std::string& path) {
    std::string w;
    double v = 0;
    if (!t->next(&w)) entry_fail(path, "数据不全!");
    if (!parse_double(w, &v)) entry_fail(path, "数据有误：" + w + "不是有效数值!");
    return v;
}

// A value that the file may leave out (the lean layer of another grade).
bool optional_double(EntryTokens* t, const std::string& path, double* out) {
    std::string w;
    if (!t->next(&w)) return false;
    // Only the end of the file counts as left out; a word that is present but is no number is
    // still fatal.
    if (!parse_double(w, out)) entry_fail(path, "数据有误：" + w + "不是有效数值!");
    return true;
}

}  // namespace

int front_overview_split(const char* line, std::string* tokens, int capacity) {
    std::string s(line);
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return 0;
    size_t b = s.find_last_not_of(' ');
    s = s.substr(a, b - a + 1);
    int n = 0;
    size_t pos = 0;
    // Trailing blanks were cut off above, so a blank found here is followed by another token and
    // the search for the next start succeeds. A run of blanks counts as one separator: "3 2  130
    // 150" gives four tokens.
    while (true) {
        size_t blank = s.find(' ', pos);
        std::string tok = s.substr(pos, blank == std::string::npos ? std::string::npos : blank - pos);
        if (n < capacity) tokens[n] = tok;
        // Counts tokens beyond the capacity too, without storing them, so the caller can tell five
        // tokens from four.
        ++n;
        if (blank == std::string::npos) break;
        pos = s.find_first_not_of(' ', blank);
    }
    return n;
}

void front_overview_read_list(const std::string& path, OverviewList* out) {
    for (auto& p : out->paths) p.clear();
    out->count = out->per_row = out->column_pitch = out->row_pitch = 0;
    FILE* f = plat_fopen(path.c_str(), "r");
    if (!f) {
        std::string text = "不能打开一览图列表文件" + path + "!";
        plat_fatal(text.c_str(), kListCaption);
    }
    char line[kOverviewPathSize];
    bool eol = false;
    // An empty file is turned into an empty line, which splits into 0 tokens and fails the test
    // for four.
    if (!plat_read_line(f, line, sizeof line, &eol)) line[0] = '\0';
    std::string tokens[4];
    int n = front_overview_split(line, tokens, 4);
    if (n != 4) {
        std::fclose(f);
        plat_fatal("数据有误，请检查数据文件！", kListCaption);
    }
    long v[4];
    for (int i = 0; i < 4; ++i) {
        if (!list_value(tokens[i], &v[i])) {
            std::fclose(f);
            list_fail(path, "第一行数据有误：" + tokens[i] + "不是有效数值!");
        }
    }
    out->count = v[0];
    out->per_row = v[1];
    out->column_pitch = v[2];
    out->row_pitch = v[3];
    // This has to come before the path loop, because paths has room for 30 entries and the loop
    // trusts count.
    if (out->count > kOverviewCapacity) {
        std::fclose(f);
        list_fail(path, fmt_string("列出%ld个基础，超过一张一览图的30个!", out->count).c_str());
    }
    if (out->count < 0) {
        std::fclose(f);
        list_fail(path, fmt_string("的基础个数%ld小于0!", out->count).c_str());
    }
    // per_row is the divisor in front_overview_position. An empty list never gets there, so it may
    // carry 0.
    if (out->count > 0 && out->per_row < 1) {
        std::fclose(f);
        list_fail(path, fmt_string("的每行基础数%ld无效，至少为1!", out->per_row).c_str());
    }
    // Plausible ranges of the grid (sheet millimetres): the sheet is 600 by
    // 450, so a pitch beyond ten sheets places nothing on it.
    const RangeRow grid[] = {
        range_whole("每行基础数", 0, kOverviewCapacity, &out->per_row),
        range_whole("列距", -6000, 6000, &out->column_pitch),
        range_whole("行距", -6000, 6000, &out->row_pitch),
    };
    // Negative pitches pass and make the grid run the other way. With at most 30 entries a cell
    // offset stays within 29 * 6000 = 174000, far inside a long.
    RangeFault fault = range_find(grid, sizeof grid / sizeof grid[0]);
    if (fault.row) {
        std::fclose(f);
        plat_fatal(range_message(("一览图列表文件" + path).c_str(), fault).c_str(), kListCaption);
    }
    for (long k = 0; k < out->count; ++k) {
        if (!plat_read_line(f, line, sizeof line, &eol)) {
            // A path the list does not hold is an empty one: its summary
            // file cannot be opened.
            std::fclose(f);
            plat_fatal("不能打开一览图绘图数据文件!", kEntryCaption);
        }
        if (!eol && std::strlen(line) + 1 >= sizeof line) {
            std::fclose(f);
            list_fail(path, fmt_string("第%ld行的文件名超过%d个字符!", k + 2, kOverviewPathSize - 1).c_str());
        }
        out->paths[k] = line;
    }
    std::fclose(f);
}

void front_overview_read_entry(const std::string& path, OverviewEntry* out) {
    // Clearing first matters for more than tidiness: fields that this kind of file does not hold
    // stay 0, and 0 lies inside their ranges in the table below, so one table serves all the
    // kinds.
    std::memset(out, 0, sizeof *out);
    FILE* f = plat_fopen(path.c_str(), "rb");
    if (!f) plat_fatal("不能打开一览图绘图数据文件!", kEntryCaption);
    EntryTokens t{std::string(), 0};
    char buf[4096];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) t.text.append(buf, got);
    // fread returns 0 both at the end of the file and on an error, so the stream has to be asked
    // before it is closed.
    bool bad = std::ferror(f) != 0;
    std::fclose(f);
    if (bad) entry_fail(path, "读不出!");

    std::string w;
    // Stays 0 when the first word is missing or is no integer, so those cases end in the same
    // message as a wrong marker.
    long marker = 0;
    if (t.next(&w)) {
        char* end = nullptr;
        long m = std::strtol(w.c_str(), &end, 10);
        if (end != w.c_str() && *end == '\0') marker = m;
    }
    if (marker != 81) plat_fatal("数据文件不是一览图数据文件!", kEntryCaption);
    out->marker = marker;
    if (!t.next(&w)) entry_fail(path, "数据不全!");
    {
        char* end = nullptr;
        out->drawing_kind = std::strtol(w.c_str(), &end, 10);
        if (end == w.c_str() || *end != '\0') entry_fail(path, "数据有误：" + w + "不是有效数值!");
    }
    out->scale = need_double(&t, path);
    out->foundation_count = need_double(&t, path);
    if (!t.next(&w)) entry_fail(path, "数据不全!");
    // The length is counted in bytes and must leave room for the terminator, which the copy below
    // takes along with size + 1. The name is a single word, as white space ends it.
    if (w.size() >= (size_t)kOverviewNameSize)
        entry_fail(path, "的基础名" + w + "超过19个字符!");
    std::memcpy(out->name, w.c_str(), w.size() + 1);
    for (double& v : out->main) v = need_double(&t, path);

    long kind = out->drawing_kind;
    bool slab = slab_kind(kind);
    bool other = dug_kind(kind) || kind == 403;
    // Whatever follows in such a file is neither read nor checked, and its scale may be anything.
    if (!slab && !other) return;   // drawn by none of the views: its cell stays empty
    // The views divide by the scale, so zero and negative values must stop here.
    if (!(out->scale > 0)) entry_fail(path, fmt_string("的比例%g无效!", out->scale));
    if (slab) {
        // A fractional count is rounded up, so 2.5 reads three steps; zero or less reads none.
        // view_overview_slab repeats this rounding and the two must agree.
        double n = std::ceil(out->main[3]);
        if (n > kOverviewStepCapacity)
            entry_fail(path, fmt_string("的台阶数%g超过10!", out->main[3]));
        int steps = n > 0 ? (int)n : 0;
        // The file holds all the widths first and then all the heights, not pairs.
        for (int i = 0; i < steps; ++i) out->step_width[i] = need_double(&t, path);
        for (int i = 0; i < steps; ++i) out->step_height[i] = need_double(&t, path);
    } else {
        // Kind 403 shares this layout with the dug kinds, although its view gives the three
        // heights another meaning.
        for (double& v : out->section) v = need_double(&t, path);
        for (double& v : out->heights) v = need_double(&t, path);
    }
    for (double& v : out->steel) v = need_double(&t, path);
    out->concrete[0] = need_double(&t, path);
    out->concrete[1] = need_double(&t, path);
    // The lean grade and volume come as a pair: with no grade both stay 0, but a grade without a
    // volume is fatal. The fifth value, the total, is filled in later by
    // view_overview_material_box.
    if (optional_double(&t, path, &out->concrete[2])) out->concrete[3] = need_double(&t, path);

    // Plausible ranges (mm, kg, m^3): the views are drawn to these sizes.
    const double kLength = 1e5;
    const RangeRow rows[] = {
        range_real("比例", 1, 1000, &out->scale),
        range_real("基础个数", 0, 10000, &out->foundation_count),
        range_real("尺寸", -kLength, kLength, &out->main[0]),
        range_real("尺寸", -kLength, kLength, &out->main[1]),
        range_real("尺寸", -kLength, kLength, &out->main[2]),
        range_real("尺寸", -kLength, kLength, &out->main[3]),
        range_array("台阶宽", 0, kLength, out->step_width, &out->main[3], kOverviewStepCapacity),
        range_array("台阶高", 0, kLength, out->step_height, &out->main[3], kOverviewStepCapacity),
        range_real("直径", 0, kLength, &out->section[0]),
        range_real("直径", 0, kLength, &out->section[1]),
        range_real("高度", -kLength, kLength, &out->heights[0]),
        range_real("高度", -kLength, kLength, &out->heights[1]),
        range_real("高度", -kLength, kLength, &out->heights[2]),
        range_real("钢材重量", 0, 1e9, &out->steel[0]),
        range_real("钢材重量", 0, 1e9, &out->steel[1]),
        range_real("混凝土强度等级", 0, 100, &out->concrete[0]),
        range_real("混凝土量", 0, 1e6, &out->concrete[1]),
        range_real("垫层混凝土强度等级", 0, 100, &out->concrete[2]),
        range_real("垫层混凝土量", 0, 1e6, &out->concrete[3]),
    };
    RangeFault fault = range_find(rows, sizeof rows / sizeof rows[0]);
    if (fault.row) {
        std::string text = range_message(("一览图绘图数据文件" + path).c_str(), fault);
        plat_fatal(text.c_str(), kEntryCaption);
    }
}

void front_overview_position(long k, long per_row, long column_pitch, long row_pitch,
                             double* x, double* y) {
    // With 3 per row and pitches 130 and 150, entry 4 falls in row 1, column 1 and gets x = 130 +
    // 110 = 240, y = 560 - 150 = 410. The views take this y as ground level.
    long row = k / per_row;
    long column = k - row * per_row;
    *x = (double)(column_pitch * column + 110);
    *y = (double)(560 - row * row_pitch);
}

void front_draw_overview() {
    // A DXF file holds its header, tables and entities in this order, and the entities section
    // must stay open until the last view is drawn.
    dxf_open();
    dxf_write_header(0, 0, 600, 450);
    dxf_write_tables();
    dxf_begin_entities();
    frame_draw_sheet(10, 35, 20);

    OverviewList list;
    front_overview_read_list(g_drawing_paths.job_path, &list);
    for (long k = 0; k < list.count; ++k) {
        front_overview_read_entry(list.paths[k], &g_overview_entry);
        double x, y;
        // The cell depends on k alone, so an entry whose kind has no view leaves a gap and the
        // later ones keep their places.
        front_overview_position(k, list.per_row, list.column_pitch, list.row_pitch, &x, &y);
        long kind = g_overview_entry.drawing_kind;
        double s = g_overview_entry.scale;
        if (slab_kind(kind))
            view_overview_slab(x, y, s);
        else if (dug_kind(kind))
            view_overview_dug(x, y, s);
        else if (kind == 403)
            view_overview_rock_anchor(x, y, s);
    }
    dxf_end_section();
    dxf_close();
}

int front_overview_main() {
    fmt_set_refusal_caption("基础绘图程序");
    // Comes before the drawing opens its output, and outfile_finish_run settles the matter after
    // it. The success box is shown only once that call has returned true.
    outfile_defer_renames();
    frame_read_paths();
    frame_read_settings();
    front_draw_overview();
    std::string failed;
    if (!outfile_finish_run(&failed)) {
        std::string text = "不能建立文件" + failed + "!";
        plat_fatal(text.c_str(), "基础绘图程序");
    }
    plat_message_box("一览图图形生成成功!", g_drawing_paths.job_path.c_str(),
                     PLAT_MB_OK | PLAT_MB_ICONINFORMATION);
    return 0;
}
