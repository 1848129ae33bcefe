// Excavated foundations: the design tables of the shear method (cone
// tangent, bearing-capacity coefficients Mb/Md/Mc, uplift coefficients A1
// and A2) and the table set of the excavated programs.
#include "design/common/tables.h"
#include <string>

#include "design/dug/dug.h"
#include "platform/fmt.h"
#include "platform/plat.h"

DugTables g_dug_tables;

namespace {

const char* const kCaption = "基础设计程序";
std::string g_msg;

[[noreturn]] void bad_table(const char* file, const char* what) {
    g_msg = fmt_string("数据文件(%s)有误：%s!", file, what);
    plat_fatal(g_msg.c_str(), kCaption);
}

double lerp(double x, double xa, double xb, double va, double vb) {
    return va + (vb - va) / (xb - xa) * (x - xa);
}

// A1/A2 table as read: c columns and r rows (row 0 the lambda keys).
struct UpliftTable {
    long cols, rows;
    double v[DUG_UPLIFT_MAX][DUG_UPLIFT_MAX];
};

// The two tables as read in this run: the uplift check looks them up on
// every pass, and no table file changes while a program runs.  A copy holds
// for the path it came from and until the tables are cleared.
struct UpliftCopy {
    std::string path;
    long generation;
    UpliftTable table;
};
UpliftCopy g_uplift_read[2];

const UpliftTable& read_uplift_file(int k) {
    const char* file = k == 1 ? "T_TableA1.txt" : "T_TableA2.txt";
    design_build_path(g_ctx.install_dir, (std::string("program\\") + file).c_str());
    UpliftCopy& copy = g_uplift_read[k == 1 ? 0 : 1];
    if (!copy.path.empty() && copy.generation == g_table_generation && copy.path == g_ctx.out_path)
        return copy.table;
    copy.path.clear();
    FILE* f = plat_fopen(g_ctx.out_path, "r");
    std::string open_text = fmt_string("不能打开数据文件(%s)!", file);
    if (!f) plat_fatal(open_text.c_str(), kCaption);
    std::string bad = fmt_string("数据文件(%s)有误或不完整!", file);
    TokenReader r{f, bad.c_str(), kCaption};
    double c = tok_double(&r), n = tok_double(&r);
    // Two rows and two columns at least: a key row and column and one value;
    // beyond the fixed storage the file cannot be held.
    if (!(c >= 2 && c <= DUG_UPLIFT_MAX && n >= 2 && n <= DUG_UPLIFT_MAX)) {
        fclose(f);
        plat_fatal(bad.c_str(), kCaption);
    }
    UpliftTable& t = copy.table;
    t.cols = (long)c;
    t.rows = (long)n;
    for (long i = 0; i < t.rows; ++i)
        for (long j = 0; j < t.cols; ++j) t.v[i][j] = tok_double(&r);
    fclose(f);
    for (long j = 2; j < t.cols; ++j)
        if (!(t.v[0][j] > t.v[0][j - 1])) bad_table(file, "λ应递增");
    for (long i = 2; i < t.rows; ++i)
        if (!(t.v[i][0] > t.v[i - 1][0])) bad_table(file, "φ应递增");
    copy.path = g_ctx.out_path;
    copy.generation = g_table_generation;
    return t;
}

// Bracketing pair (lo, hi) of x among keys[1..n-1]: the first key >= x and
// the one before it; outside the keys both are the nearest end.
void bracket(const double* keys, long stride, long n, double x, long* lo, long* hi) {
    long i = 1;
    while (i < n && keys[i * stride] < x) ++i;
    if (i >= n) {
        *lo = *hi = n - 1;
    } else if (i == 1) {
        *lo = *hi = 1;
    } else {
        *lo = i - 1;
        *hi = i;
    }
}

double weight(double x, double a, double b) { return b == a ? 0.0 : (x - a) / (b - a); }

}  // namespace

double table_read_b6211() {
    table_read_keyed("T_B6211.txt", 2, "不能打开数据文件(T_B6211.txt)!", kCaption);
    long i = table_find_key(&g_table_scratch, g_job.ground.soil_class);
    if (i != 0) g_dug_tables.b6211_factor = g_table_scratch.v[i][2];
    return g_dug_tables.b6211_factor;
}

double table_b6232_value(double phi) {
    const DugTables& t = g_dug_tables;
    const double* p = t.b6232_phi;
    const double* v = t.b6232_value;
    if (phi < 0.0) return v[1];  // below the table: its first row
    for (int i = 1; i <= 5; ++i)
        if (phi < p[i + 1]) return lerp(phi, p[i], p[i + 1], v[i], v[i + 1]);
    return v[6];
}

double table_read_b6232(double phi) {
    table_read_keyed("T_B6232.txt", 2, "不能打开数据文件(T_B6232.txt)!", kCaption);
    const TableScratch& s = g_table_scratch;
    static const double kPhi[7] = {0, 0, 10, 20, 30, 40, 45};
    if (s.rows < 6) bad_table("T_B6232.txt", "应有φ = 0、10、20、30、40、45六行");
    DugTables& t = g_dug_tables;
    t.b6232_rows = s.rows;
    for (long i = 1; i <= s.rows; ++i) {
        t.b6232_phi[i] = s.v[i][1];
        t.b6232_value[i] = s.v[i][2];
    }
    for (int i = 1; i <= 6; ++i)
        if (t.b6232_phi[i] != kPhi[i]) bad_table("T_B6232.txt", "第1至6行的φ应为0、10、20、30、40、45");
    t.cone_tangent = table_b6232_value(phi);
    return t.cone_tangent;
}

void table_read_b7230(double phi) {
    table_read_keyed("T_B7230.txt", 4, "不能打开数据文件(T_B7230.txt)!", kCaption);
    const TableScratch& s = g_table_scratch;
    if (s.rows < 1) bad_table("T_B7230.txt", "没有数据行");
    for (long i = 2; i <= s.rows; ++i)
        if (!(s.v[i][1] > s.v[i - 1][1])) bad_table("T_B7230.txt", "φ应递增");
    long i = 1;
    while (i <= s.rows && s.v[i][1] < phi) ++i;
    DugTables& t = g_dug_tables;
    if (i == 1 || i > s.rows) {
        // Outside the table: the nearest row.
        long k = i == 1 ? 1 : s.rows;
        t.mb = s.v[k][2];
        t.md = s.v[k][3];
        t.mc = s.v[k][4];
        return;
    }
    const double* a = s.v[i - 1];
    const double* b = s.v[i];
    double w = (phi - a[1]) / (b[1] - a[1]);
    t.mb = a[2] + w * (b[2] - a[2]);
    t.md = a[3] + w * (b[3] - a[3]);
    t.mc = a[4] + w * (b[4] - a[4]);
}

double table_read_uplift_a(int k, double lambda, double phi) {
    const UpliftTable& t = read_uplift_file(k);
    long r0, r1, c0, c1;
    bracket(&t.v[0][0], DUG_UPLIFT_MAX, t.rows, phi, &r0, &r1);
    bracket(&t.v[0][0], 1, t.cols, lambda, &c0, &c1);
    double wr = weight(phi, t.v[r0][0], t.v[r1][0]);
    double at0 = t.v[r0][c0] + wr * (t.v[r1][c0] - t.v[r0][c0]);
    double at1 = t.v[r0][c1] + wr * (t.v[r1][c1] - t.v[r0][c1]);
    double wc = weight(lambda, t.v[0][c0], t.v[0][c1]);
    return at0 + wc * (at1 - at0);
}

double table_uplift_coefficient(int k, double ht, double d) {
    double lambda = ht / d + 1e-10;
    double phi = g_dug.ground.friction_angle;
    if (k == 1) {
        if (!(lambda >= 0.8 && lambda <= 5.0 && phi >= 6.0 && phi <= 20.0)) return 0.0;
    } else {
        if (!(lambda >= 0.6 && lambda <= 4.0 && phi >= 2.0 && phi <= 48.0)) return 0.0;
    }
    return table_read_uplift_a(k, lambda, phi);
}

void table_reset_dug() {
    g_dug_tables = DugTables{};
    for (UpliftCopy& c : g_uplift_read) c = UpliftCopy{};
}

void table_load_all_dug() {
    const double phi = g_dug.ground.friction_angle;
    table_read_gamma_f();
    table_read_concrete();
    table_read_rebar_steel(TABLE_MEMBER_COLUMN, g_job.materials.column_steel_kind);
    table_read_gamma_e();
    table_read_bearing_fix();
    table_read_b9410();
    table_read_unit_weights();
    table_read_b6211();
    table_read_b6232(phi);
    table_read_b7230(phi);
    table_read_steel();
    table_read_limits();
    table_read_bolt();
    // The uplift check of every pass may look up A1 and A2: both tables are
    // read, and a missing or damaged one reported, before the report is
    // opened.
    read_uplift_file(1);
    read_uplift_file(2);
}
