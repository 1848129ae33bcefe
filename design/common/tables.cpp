// Design tables: readers of the regulation's coefficient tables under
// <installation folder>program\.  Every file is opened, read and closed by
// its own reader; the values chosen by the job's codes stay in g_tables for
// the rest of the run.
#include "design/common/tables.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "design/common/check_policy.h"
#include "design/common/design.h"
#include "platform/fmt.h"
#include "platform/plat.h"
#include "platform/ranges.h"
#include "platform/tokens.h"

// Turns the text tables into the coefficients the design formulas use. A keyed reader has its file
// loaded into g_table_scratch, range-checked and remembered, then looks up the row for the job's
// code and copies the values it needs into g_tables; files without a key are read straight into
// their own structs. The scratch table is shared, so a reader must copy its values out before the
// next keyed read. g_job and the flags in g_ctx have to be set before the loaders run. A damaged
// file ends the program through plat_fatal. Two functions at the end interpolate in tables already
// loaded.
DesignTables g_tables;
TableScratch g_table_scratch;
// Only ever counts up, so a copy kept elsewhere can compare the number it was made under with this
// one to see that the tables were cleared.
long g_table_generation = 0;

namespace {

// Captions of the tables' messages.
const char* const kCapBase = "基础设计程序";
const char* const kCapRigid = "刚性基础设计程序";
const char* const kCapOpti = "基础优化设计";

// Message texts built at the point of failure (plat_fatal does not return).
std::string g_text;

// Opens install_dir + "program\" + file for reading; open_text on failure.
FILE* table_open(const char* file, const char* open_text, const char* caption) {
    std::string suffix = std::string("program\\") + file;
    // The joined path is left in g_ctx.out_path, replacing the path held there before. The opened
    // file belongs to the caller, who closes it.
    design_build_path(g_ctx.install_dir, suffix.c_str());
    FILE* f = plat_fopen(g_ctx.out_path, "r");
    if (!f) plat_fatal(open_text, caption);
    return f;
}

// Token reader whose failures (end of file, a value that is not a number)
// name the file: "<kind>(<file>)有误或不完整!".
struct TableReader {
    TokenReader tok;
    std::string text;
};

// The text has to be complete before its characters are handed to the token reader; leave r->text
// unchanged and r in place while tokens are being read.
void reader_init(TableReader* r, FILE* f, const char* kind, const char* file,
                 const char* caption) {
    r->text = fmt_string("%s(%s)有误或不完整!", kind, file);
    r->tok = TokenReader{f, r->text.c_str(), caption};
}

// Closes the file itself, so the caller must not have closed it already. The message is built in
// g_text because it has to outlive this formatting step until plat_fatal shows it.
[[noreturn]] void too_many(FILE* f, const char* kind, const char* file, long count, int cap,
                           const char* caption) {
    fclose(f);
    g_text = fmt_string("%s(%s)的行数%ld超过%d行!", kind, file, count, cap);
    plat_fatal(g_text.c_str(), caption);
}

// Rows a real row count k stands for: rows i = 1, 2, ... while i <= k.
long rows_of(double k) {
    // A count of 3.7 stands for 3 rows; 0.9, 0 or a negative count stands for none, which leaves
    // the table empty and not in error.
    if (k < 1.0) return 0;
    return tok_trunc(std::floor(k));
}

// The keyed tables read so far in this run, as read (by full path and
// column count).  No table file changes while a program runs, so a table
// that the check passes look up again and again is read from disk once.
struct KeyedCopy {
    std::string path;
    int cols;
    TableScratch table;
};
std::vector<KeyedCopy> g_keyed_read;

// T_B505.txt as read (the uplift and bearing checks read it on every pass).
bool g_unit_weights_read = false;
TableUnitWeights g_unit_weights_copy;

}  // namespace

// The structs hold only plain numbers, so zeroing their bytes gives empty tables. The remembered
// copies have to go as well, or the next read would bring back the old run's values without
// opening a file.
void table_reset() {
    std::memset(&g_tables, 0, sizeof g_tables);
    std::memset(&g_table_scratch, 0, sizeof g_table_scratch);
    g_keyed_read.clear();
    g_unit_weights_read = false;
    ++g_table_generation;
}

// ---------------------------------------------------------------------------
// Keyed tables

namespace {

// Plausible ranges of the keyed design tables, column by column (units as
// the tables give them: strengths N/mm^2, moduli N/mm^2, unit weights
// kN/m^3, angles degrees, bolt sizes mm and mm^2).  The checks divide by
// these values or multiply loads by them; the bounds are far beyond any
// material or soil and keep damaged values out.  Key columns are not listed.
struct TableColumnRange {
    const char* file;
    int column;
    const char* what;
    double lo, hi;
};
// The lower bounds tell which values may be zero: strengths, moduli and bolt areas must be
// positive, while soil factors, angles and the bolt spacing may be 0. T_B6212.txt has its first
// column listed because that column holds a ratio and not a key. A new keyed table gets no range
// check until its columns are added here.
const TableColumnRange kTableRanges[] = {
    {"T_B5017.txt", 2, "荷载分项系数", 0.01, 100},
    {"T_B5017.txt", 3, "荷载分项系数", 0.01, 100},
    {"T_B5017.txt", 4, "倾覆分项系数", 0.01, 100},
    {"T_B5019.txt", 2, "混凝土抗压强度设计值fc", 0.1, 1000},
    {"T_B5019.txt", 3, "混凝土抗拉强度设计值ft", 0.01, 100},
    {"T_B5019.txt", 4, "混凝土弹性模量Ec", 100, 1e7},
    {"T_B5021.txt", 2, "钢筋抗拉强度设计值fy", 1, 1e4},
    {"T_B5021.txt", 3, "钢筋抗压强度设计值fy'", 1, 1e4},
    {"T_B5021.txt", 4, "相对界限受压区高度ξb", 0.01, 1},
    {"T_B5021.txt", 5, "钢筋弹性模量Es", 1e3, 1e7},
    {"T_B5023.txt", 2, "地脚螺栓强度设计值", 1, 1e4},
    {"T_Bolt.txt", 2, "地脚螺栓有效截面积", 1, 1e6},
    {"T_Bolt.txt", 3, "地脚螺栓间距", 0, 1e5},
    {"T_B6311.txt", 2, "系数", 0, 100},
    {"T_B6311.txt", 3, "系数", 0, 100},
    {"T_B6312.txt", 2, "土的重度", 0, 100},
    {"T_B6312.txt", 3, "上拔角", 0, 90},
    {"T_B7220.txt", 2, "承载力修正系数ηb", 0, 100},
    {"T_B7220.txt", 3, "承载力修正系数ηd", 0, 100},
    {"T_xcJG.txt", 2, "角钢强度设计值", 1, 1e4},
    {"T_xcJG.txt", 3, "角钢抗剪强度设计值", 1, 1e4},
    {"T_xcMS.txt", 2, "锚固钢筋抗拉强度设计值", 1, 1e4},
    {"T_xcMS.txt", 3, "锚固钢筋抗剪强度设计值", 1, 1e4},
    {"T_B6212.txt", 1, "水平力与上拔力之比", 0, 100},
    {"T_B6212.txt", 2, "水平力与上拔力之比", 0, 100},
    {"T_B6212.txt", 3, "水平荷载影响系数", 0, 100},
    {"T_B6212.txt", 4, "水平荷载影响系数", 0, 100},
    {"T_B6211.txt", 2, "系数", 0, 100},
    {"T_B6232.txt", 1, "内摩擦角", 0, 90},
    {"T_B6232.txt", 2, "系数", -100, 100},
    {"T_B7230.txt", 2, "承载力系数Mb", 0, 1000},
    {"T_B7230.txt", 3, "承载力系数Md", 0, 1000},
    {"T_B7230.txt", 4, "承载力系数Mc", 0, 1000},
};

void check_rows(const RangeRow* rows, size_t n, const char* file, const char* caption) {
    // A null fault.row means that the values passed; otherwise the message names the file and the
    // value at fault, and the program ends.
    RangeFault fault = range_find(rows, n);
    if (!fault.row) return;
    g_text = range_message(fmt_string("数据文件(%s)", file).c_str(), fault);
    plat_fatal(g_text.c_str(), caption);
}

void check_table_ranges(const char* file, const TableScratch& t, int cols, const char* caption) {
    for (const TableColumnRange& c : kTableRanges) {
        // Columns past cols were not read and hold 0, which would fail any range with a positive
        // lower bound, so they are left out.
        if (std::strcmp(c.file, file) != 0 || c.column > cols) continue;
        for (long i = 1; i <= t.rows; ++i) {
            RangeRow row = range_real(c.what, c.lo, c.hi, &t.v[i][c.column]);
            RangeFault fault = range_find(&row, 1);
            if (!fault.row) continue;
            std::string where = fmt_string("数据文件(%s)第%ld行", file, i + 1);
            g_text = range_message(where.c_str(), fault);
            plat_fatal(g_text.c_str(), caption);
        }
    }
}

}  // namespace

// Fills g_table_scratch either from a remembered copy or from disk. Both ways give the same rows,
// so callers need not know which one was taken. Pointers into the scratch table show other data
// after the next call.
void table_read_keyed(const char* file, int cols, const char* open_text, const char* caption) {
    if (cols < 1) cols = 1;
    if (cols > TABLE_COLS) cols = TABLE_COLS;
    design_build_path(g_ctx.install_dir, (std::string("program\\") + file).c_str());
    for (const KeyedCopy& k : g_keyed_read) {
        // The column count is part of the match because unread columns are stored as 0. The same
        // file asked for with 2 and later with 3 columns is therefore read from disk twice.
        if (k.cols == cols && k.path == g_ctx.out_path) {
            g_table_scratch.rows = k.table.rows;
            // The one extra row is the unused row 0. Rows beyond the count keep what an earlier
            // table left there, and table_find_key stops before them.
            std::memcpy(g_table_scratch.v, k.table.v, sizeof k.table.v[0] * (k.table.rows + 1));
            return;
        }
    }
    FILE* f = table_open(file, open_text, caption);
    TableReader r;
    reader_init(&r, f, "数据文件", file, caption);
    long rows = rows_of(tok_double(&r.tok));
    // Checked before the first row is stored, since the scratch array has room for rows 1 to
    // TABLE_MAX_ROWS only.
    if (rows > TABLE_MAX_ROWS) too_many(f, "数据文件", file, rows, TABLE_MAX_ROWS, caption);
    TableScratch& t = g_table_scratch;
    t.rows = 0;
    for (long i = 1; i <= rows; ++i) {
        // Values are taken one after another, so cols has to equal the number of values in a row
        // of the file. With 3 asked for and 5 present, the fourth value would become the key of
        // row 2.
        for (int c = 1; c <= cols; ++c) t.v[i][c] = tok_double(&r.tok);
        // Clears what a wider table read earlier may have left in these columns.
        for (int c = cols + 1; c <= TABLE_COLS; ++c) t.v[i][c] = 0.0;
        t.rows = i;
    }
    fclose(f);
    check_table_ranges(file, t, cols, caption);
    // Comes after the range check, so a table that failed it is never remembered.
    g_keyed_read.push_back(KeyedCopy{g_ctx.out_path, cols, t});
}

long table_find_key(const TableScratch* t, long key) {
    // Where a key appears twice, the earlier row wins. A first column of 30.9 matches key 30. The
    // result 0 cannot be mistaken for a row, as rows start at 1.
    for (long i = 1; i <= t->rows && i <= TABLE_MAX_ROWS; ++i)
        if (tok_trunc(t->v[i][1]) == key) return i;
    return 0;
}

namespace {

// Reports a key that a table must hold because later formulas divide by
// its values.
[[noreturn]] void missing_key(const char* text_format, const char* file, long key,
                              const char* caption) {
    // text_format must take the file name as %s first and the key as %ld second.
    g_text = fmt_string(text_format, file, key);
    plat_fatal(g_text.c_str(), caption);
}

}  // namespace

void table_read_gamma_f() {
    table_read_keyed("T_B5017.txt", 4, "不能打开数据文件(T_B5017.txt)!", kCapBase);
    long i = table_find_key(&g_table_scratch, g_job.materials.gamma_f_code);
    // An unknown code leaves both factors as they were, and the program goes on.
    if (i == 0) return;
    const double* v = g_table_scratch.v[i];
    // Only the load factor depends on the gravity flag, so g_ctx.gravity must be set before this
    // reader runs; the overturning factor is the same column for both kinds of job.
    g_tables.gamma_f.gamma_f = g_ctx.gravity == 1 ? v[2] : v[3];
    g_tables.gamma_f.gamma_f_overturn = v[4];
}

void table_read_concrete() {
    table_read_keyed("T_B5019.txt", 4, "不能打开数据文件(T_B5019.txt)!", kCapBase);
    long key = g_job.materials.concrete_grade;
    long i = table_find_key(&g_table_scratch, key);
    // Does not return, so the row index used below is at least 1.
    if (i == 0) missing_key("数据文件(%s)中无混凝土等级C%ld的数据!", "T_B5019.txt", key, kCapBase);
    const double* v = g_table_scratch.v[i];
    g_tables.concrete.fc = v[2];
    g_tables.concrete.ft = v[3];
    g_tables.concrete.ec = v[4];
}

// Looks up one member's steel kind and stores its strengths with that member. Called once for each
// member; the later calls normally find the table among the remembered copies.
void table_read_rebar_steel(int member, long steel_kind) {
    table_read_keyed("T_B5021.txt", 5, "不能打开数据文件(T_B5021.txt)!", kCapRigid);
    long i = table_find_key(&g_table_scratch, steel_kind);
    if (i == 0)
        missing_key("数据文件(%s)中无钢筋种类%ld的数据!", "T_B5021.txt", steel_kind, kCapRigid);
    const double* v = g_table_scratch.v[i];
    TableRebarSteel* s = nullptr;
    switch (member) {
    case TABLE_MEMBER_COLUMN: s = &g_tables.column_steel; break;
    case TABLE_MEMBER_STEP: s = &g_tables.step_steel; break;
    case TABLE_MEMBER_PLATE: s = &g_tables.plate_steel; break;
    default: break;
    }
    // For a member code outside the three known ones only the shared modulus below is stored.
    if (s) {
        s->fy = v[2];
        s->fy_c = v[3];
        s->xi = v[4];
    }
    // One modulus serves all members, so the latest call decides it. After table_load_all and then
    // table_load_plate it is the one from the step bars' row.
    g_tables.rebar_es = v[5];
}

void table_read_gamma_e() {
    table_read_keyed("T_B6212.txt", 4, "不能打开数据文件(T_B6212.txt)!", kCapBase);
    TableGammaE& g = g_tables.gamma_e;
    // Rows are taken by position, not by key, so their order in the file matters. With fewer than
    // three rows the remaining entries keep their earlier values.
    for (long i = 1; i <= 3 && i <= g_table_scratch.rows; ++i) {
        const double* v = g_table_scratch.v[i];
        g.x_from[i] = v[1];
        g.x_to[i] = v[2];
        g.ge_from[i] = v[3];
        g.ge_to[i] = v[4];
    }
}

double table_read_soil_factor() {
    table_read_keyed("T_B6311.txt", 3, "不能打开数据文件(T_B6311.txt)!", kCapBase);
    long key = g_job.ground.soil_class;
    // Class 7, for example, is looked up as key 4. The change is made to the local key only, so
    // g_job keeps the real class.
    if (key >= 5 && key <= 10) key = 4;  // the other soils share the class-4 row
    long i = table_find_key(&g_table_scratch, key);
    if (i != 0) g_tables.soil_factor.factor = g_table_scratch.v[i][2];
    return g_tables.soil_factor.factor;
}

void table_read_soil_uplift() {
    // Asks for all five columns to stay in step with the file, though only columns 2 and 3 are
    // used. Unlike the soil factor, classes 5 to 10 are looked up under their own keys here.
    table_read_keyed("T_B6312.txt", 5, "不能打开数据文件(T_B6312.txt)!", kCapRigid);
    long i = table_find_key(&g_table_scratch, g_job.ground.soil_class);
    if (i != 0) {
        g_tables.soil_uplift.unit_weight = g_table_scratch.v[i][2];
        g_tables.soil_uplift.angle = g_table_scratch.v[i][3];
    }
    // A gravity foundation carries no soil cone.
    if (g_ctx.gravity == 1) g_tables.soil_uplift.angle = 0.0;
}

void table_read_bearing_fix() {
    table_read_keyed("T_B7220.txt", 3, "不能打开数据文件(T_B7220.txt)!", kCapBase);
    long i = table_find_key(&g_table_scratch, g_job.ground.bearing_fix_code);
    if (i == 0) return;
    // These two factors feed design_bearing_capacity, where eta_b scales the width term and eta_d
    // the depth term.
    g_tables.bearing_fix.eta_b = g_table_scratch.v[i][2];
    g_tables.bearing_fix.eta_d = g_table_scratch.v[i][3];
}

// Has its own reader because the table is wider than the shared scratch table and its rows start
// at 0. The count in the file includes the row of ratios, so a count of 4 means three concrete
// grades.
void table_read_b9410() {
    const char* file = "T_B9410.txt";
    FILE* f = table_open(file, "不能打开数据文件(T_B9410.txt)!", kCapBase);
    TableReader r;
    reader_init(&r, f, "数据文件", file, kCapBase);
    long rows = rows_of(tok_double(&r.tok));
    if (rows > TABLE_B9410_MAX_ROWS) too_many(f, "数据文件", file, rows, TABLE_B9410_MAX_ROWS, kCapBase);
    TableB9410& t = g_tables.b9410;
    t.rows = 0;
    for (long i = 0; i < rows; ++i) {
        for (int c = 1; c <= TABLE_B9410_COLS; ++c) t.v[i][c] = tok_double(&r.tok);
        t.rows = i + 1;
    }
    fclose(f);
}

void table_read_unit_weights() {
    if (g_unit_weights_read) {
        // Puts the values back as they were read, replacing anything written over
        // g_tables.unit_weights since.
        g_tables.unit_weights = g_unit_weights_copy;
        return;
    }
    const char* file = "T_B505.txt";
    FILE* f = table_open(file, "不能打开数据文件(T_B505.txt)!", kCapRigid);
    TableReader r;
    reader_init(&r, f, "数据文件", file, kCapRigid);
    TableUnitWeights& u = g_tables.unit_weights;
    // The file holds just these four numbers without a count or key, so the order of the reads is
    // the file format.
    u.concrete = tok_double(&r.tok);
    u.concrete_buoyant = tok_double(&r.tok);
    u.reinforced = tok_double(&r.tok);
    u.reinforced_buoyant = tok_double(&r.tok);
    fclose(f);
    const RangeRow rows[] = {
        range_real("混凝土重度", 0, 100, &u.concrete),
        range_real("混凝土浮重度", 0, 100, &u.concrete_buoyant),
        range_real("钢筋混凝土重度", 0, 100, &u.reinforced),
        range_real("钢筋混凝土浮重度", 0, 100, &u.reinforced_buoyant),
    };
    check_rows(rows, 4, file, kCapRigid);
    // The copy is made only after the ranges have passed, and the flag is set last, so later calls
    // can rely on it.
    g_unit_weights_copy = u;
    g_unit_weights_read = true;
}

void table_read_limits() {
    const char* file = "T_Design.txt";
    FILE* f = table_open(file, "不能打开数据文件(T_Design.txt)!", kCapRigid);
    TableReader r;
    reader_init(&r, f, "数据文件", file, kCapRigid);
    DesignLimits& l = g_tables.limits;
    // The order of these five reads is the file format. column_min_ratio() may later raise the
    // column ratio in place; reading this file again would bring back the lower value.
    l.min_depth = tok_double(&r.tok);
    l.column_min_ratio = tok_double(&r.tok);
    l.plate_ratio_limit = tok_double(&r.tok);
    l.plate_min_ratio = tok_double(&r.tok);
    l.eccentricity_limit = tok_double(&r.tok);
    fclose(f);
    const RangeRow rows[] = {
        range_real("最小埋深", 0, 100, &l.min_depth),
        range_real("主柱最小配筋率", 0, 100, &l.column_min_ratio),
        range_real("底板配筋率限值", 0, 100, &l.plate_ratio_limit),
        range_real("底板最小配筋率", 0, 100, &l.plate_min_ratio),
        range_real("偏心距限值", 0, 100, &l.eccentricity_limit),
    };
    check_rows(rows, 5, file, kCapRigid);
}

// ---------------------------------------------------------------------------
// Bar lists

namespace {

// Reads the "%ld" count of a bar list and checks it against the capacity.
long bar_count(TableReader* r, FILE* f, const char* file) {
    long n = tok_long(&r->tok);
    // A negative count gets the general message about a damaged file, while one above
    // TABLE_MAX_DIAS gets its own message with the numbers. A count of 0 is accepted and gives an
    // empty list.
    if (n < 0) plat_fatal(r->text.c_str(), kCapOpti);
    if (n > TABLE_MAX_DIAS) {
        fclose(f);
        g_text = fmt_string("钢筋文件(%s)中钢筋直径个数%ld超过%d!", file, n, (int)TABLE_MAX_DIAS);
        plat_fatal(g_text.c_str(), kCapOpti);
    }
    return n;
}

}  // namespace

long table_read_steel() {
    const char* file = "T_Steel.txt";
    FILE* f = table_open(file, "不能打开钢筋文件(T_Steel.txt)!", kCapOpti);
    TableReader r;
    reader_init(&r, f, "钢筋文件", file, kCapOpti);
    long n = bar_count(&r, f, file);
    BarDiameterList& list = g_tables.column_bars;
    list.count = 0;
    for (long i = 1; i <= n; ++i) {
        list.dia[i] = tok_double(&r.tok);
        // The three values still have to be read to reach the next bar; without this the area of
        // bar 1 would be taken as the diameter of bar 2.
        for (int c = 2; c <= 4; ++c) tok_double(&r.tok);  // area, mass, perimeter: not used here
        list.count = i;
    }
    fclose(f);
    return list.count;
}

long table_read_steel_db() {
    const char* file = "T_Steel_DB.txt";
    FILE* f = table_open(file, "不能打开钢筋文件(T_Steel_DB.txt)!", kCapOpti);
    TableReader r;
    reader_init(&r, f, "钢筋文件", file, kCapOpti);
    long n = bar_count(&r, f, file);
    BarDiameterList& list = g_tables.plate_bars;
    list.count = 0;
    for (long i = 1; i <= n; ++i) {
        // This file has one value for each bar, unlike T_Steel.txt with its four.
        list.dia[i] = tok_double(&r.tok);
        list.count = i;
    }
    fclose(f);
    return list.count;
}

void table_read_bottom_cover() {
    const char* file = "T_Bhc70.txt";
    FILE* f = table_open(file, "不能打开数据文件(T_Bhc70.txt)!", kCapRigid);
    TableReader r;
    reader_init(&r, f, "数据文件", file, kCapRigid);
    // The file is a single number, without count or key.
    g_tables.bottom_cover.cover = tok_double(&r.tok);
    fclose(f);
}

// ---------------------------------------------------------------------------
// Anchor bolts

bool table_job_uses_bolts() {
    long code = g_job.header.type_code;
    // Types 3 and 6 count as angle jobs unless g_ctx.bolted is set. With type 3 and 4 bolts the
    // result is false when bolted is 0 and true when it is set.
    bool angle_job = (code == 3 || code == 6) && !g_ctx.bolted;
    return !angle_job && g_job.bolt.bolt_count != 0.0;
}

void table_read_bolt() {
    table_read_keyed("T_Bolt.txt", 3, "不能打开数据文件(T_Bolt.txt)!", kCapBase);
    TableBolt& b = g_tables.bolt;
    b.rows = g_table_scratch.rows;
    // Keeps the whole table, not one row, so all bolt sizes stay available. The row limit of the
    // scratch table equals that of b.row, so the copy fits.
    for (long i = 1; i <= b.rows; ++i) {
        b.row[i].dia = g_table_scratch.v[i][1];
        b.row[i].area = g_table_scratch.v[i][2];
        b.row[i].spacing = g_table_scratch.v[i][3];
    }
    // Must follow the copying loop, because it reads another keyed table into the same scratch
    // table.
    table_read_bolt_steel();
}

double table_read_bolt_steel() {
    table_read_keyed("T_B5023.txt", 2, "不能打开数据文件(T_B5023.txt)!", kCapBase);
    long key = g_job.bolt.bolt_grade;
    long i = table_find_key(&g_table_scratch, key);
    if (i != 0)
        g_tables.bolt_strength = g_table_scratch.v[i][2];
    else if (table_job_uses_bolts())
        missing_key("数据文件(%s)中无地脚螺栓等级%ld的数据!", "T_B5023.txt", key, kCapBase);
    return g_tables.bolt_strength;
}

// ---------------------------------------------------------------------------
// Inserted angle steel

void table_read_xc(int which) {
    // Any value other than 1 selects the anchor table.
    if (which == 1) {
        // Cleared first, unlike in most readers here, so that an unknown grade leaves 0 and not
        // the strengths of an earlier call. The range check demands at least 1 from the file, so 0
        // means that the grade was not found.
        g_tables.angle_steel.sigma_allowed = 0.0;
        g_tables.angle_steel.tau_allowed = 0.0;
        table_read_keyed("T_xcJG.txt", 3, "不能打开数据文件(T_xcJG.txt)!", kCapRigid);
        long i = table_find_key(&g_table_scratch, g_job.angle.angle_grade);
        if (i == 0) return;
        g_tables.angle_steel.sigma_allowed = g_table_scratch.v[i][2];
        g_tables.angle_steel.tau_allowed = g_table_scratch.v[i][3];
    } else {
        g_tables.anchor_steel.tension = 0.0;
        g_tables.anchor_steel.shear = 0.0;
        table_read_keyed("T_xcMS.txt", 3, "不能打开数据文件(T_xcMS.txt)!", kCapRigid);
        long i = table_find_key(&g_table_scratch, g_job.angle.anchor_grade);
        if (i == 0) return;
        g_tables.anchor_steel.tension = g_table_scratch.v[i][2];
        g_tables.anchor_steel.shear = g_table_scratch.v[i][3];
    }
}

// ---------------------------------------------------------------------------
// Loaders

void table_load_all() {
    table_read_gamma_f();
    table_read_concrete();
    table_read_rebar_steel(TABLE_MEMBER_COLUMN, g_job.materials.column_steel_kind);
    table_read_gamma_e();
    table_read_soil_factor();
    table_read_soil_uplift();
    table_read_bearing_fix();
    table_read_b9410();
    table_read_unit_weights();
    table_read_limits();
    table_read_steel();
    table_read_bolt();
}

// Runs after table_load_all if the shared bar modulus is to come from the step bars, whose reader
// is the last of the three to set it.
void table_load_plate() {
    table_read_steel_db();
    table_read_rebar_steel(TABLE_MEMBER_PLATE, g_job.materials.plate_steel_kind);
    table_read_rebar_steel(TABLE_MEMBER_STEP, g_job.materials.step_steel_kind);
    table_read_bottom_cover();
}

void table_load_angle() {
    table_read_xc(1);
    table_read_xc(2);
}

// ---------------------------------------------------------------------------
// Horizontal-load factor

namespace {

// Linear interpolation within one row; a row of zero length gives its start.
double gamma_e_row(int i, double x) {
    const TableGammaE& g = g_tables.gamma_e;
    double len = g.x_to[i] - g.x_from[i];
    if (len == 0.0) return g.ge_from[i];
    // For a row falling from 1.0 at x = 0.2 to 0.8 at x = 0.6, x = 0.4 gives 1.0 + 0.2 * (-0.2) /
    // 0.4 = 0.9.
    return g.ge_from[i] + (x - g.x_from[i]) * (g.ge_to[i] - g.ge_from[i]) / len;
}

}  // namespace

double table_gamma_e(double x) {
    const TableGammaE& g = g_tables.gamma_e;
    double r = 0.0;
    // The rows are tried in order, so a ratio on the border of two rows is taken from the earlier
    // one.
    if (x <= g.x_from[1])
        r = g.ge_from[1];
    else if (x <= g.x_to[1])
        r = gamma_e_row(1, x);
    else if (g.x_from[2] <= x && x <= g.x_to[2])
        r = gamma_e_row(2, x);
    else if (g.x_from[3] <= x && x <= g.x_to[3])
        r = gamma_e_row(3, x);
    // These fixed end values override whatever the rows gave: x = 1.2 returns 0.75 and x = 0.1
    // returns 1.0. The table therefore decides only for ratios strictly between 0.15 and 1.0.
    if (x >= 1.0) return 0.75;
    if (x <= 0.15) return 1.0;
    return r;
}

// ---- Allowed pressure of rigid foundations (T_B9410.txt) -------------------

namespace {

[[noreturn]] void bad_b9410() {
    plat_fatal("数据文件(T_B9410.txt)有误或不完整!", CHECK_RIGID_CAPTION);
}

double interpolate(const TableB9410& t, long row, int c, double x) {
    // The ratios come from row 0 and the pressures from the grade's row. Ratios 1.0 and 1.2 with
    // pressures 200 and 250 give 225 at x = 1.1. Equal neighbouring ratios are rejected, as the
    // division below needs a gap.
    double x0 = t.v[0][c], x1 = t.v[0][c + 1];
    if (x1 == x0) bad_b9410();
    return t.v[row][c] + (x - x0) * (t.v[row][c + 1] - t.v[row][c]) / (x1 - x0);
}

}  // namespace

double table_rigid_pressure_limit(double x) {
    const TableB9410& t = g_tables.b9410;
    // At least two rows are needed: the ratios in row 0 and one concrete grade.
    if (t.rows < 2 || t.rows > TABLE_B9410_MAX_ROWS) bad_b9410();
    // Row 1 is used when no row carries the job's concrete grade. The search starts at 1 because
    // row 0 holds ratios, not a grade.
    long d = 1;
    for (long i = 1; i < t.rows; ++i) {
        if (tok_trunc(t.v[i][1]) == g_job.materials.concrete_grade) {
            d = i;
            break;
        }
    }
    // Tested on its own because comparisons with NaN are false; it would otherwise pass every test
    // below and return the last column.
    if (std::isnan(x)) plat_fatal("不满足刚性角要求！", CHECK_RIGID_CAPTION);
    // Lets a ratio that misses 1.0 only by rounding, such as 1 - 5e-11, count as 1.0 and not fail
    // the next test.
    if (std::fabs(x - 1.0) < 1e-10) x = 1.0;
    if (x < 1.0) plat_fatal("不满足刚性角要求！", CHECK_RIGID_CAPTION);
    // The fixed limits only choose the pair of columns, here 2 and 3; the interpolation itself
    // uses the ratios in the file, so the two should agree.
    if (x < 1.2) return interpolate(t, d, 2, x);
    if (x < 1.4) return interpolate(t, d, 3, x);
    if (x < 1.6) return interpolate(t, d, 4, x);
    if (x <= 1.8) return interpolate(t, d, 5, x);
    // Above 1.8 the pressure no longer grows and stays at the last column's value.
    return t.v[d][6];
}
