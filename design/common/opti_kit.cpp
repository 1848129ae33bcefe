// Shared optimiser machinery: size grid, range and price files,
// candidate file writer and reader, choice of the cheapest record.
#include "design/common/opti_kit.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "design/common/constants.h"
#include "design/common/design.h"
#include "platform/fmt.h"
#include "platform/plat.h"
#include "platform/ranges.h"
#include "platform/tokens.h"

namespace {

const char* const OPTI_FILE_CAPTION = "基础设计程序";

// Message texts must outlive the token reader that shows them.
std::string g_kit_msg;

// Leaves the path in g_ctx.out_path, which the next call overwrites, so callers open the file
// before building another path.
void build_program_path(const char* file_name) {
    std::string rel = std::string("program\\") + file_name;
    design_build_path(g_ctx.install_dir, rel.c_str());
}

void copy_name(char* dst, size_t size, const char* name) {
    if (!plat_copy_fit(dst, size, name)) {
        // Names are the suite's own fixed file names; keep what fits.
        std::strncpy(dst, name, size - 1);
        // strncpy writes no terminator when the name fills the space, so it is set here. The
        // stored copy serves the messages; files are opened with the full name.
        dst[size - 1] = 0;
    }
}

// 10^k for k = 0..22: every one is a double exactly.
const double kExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A plain decimal number, as the candidate files hold them.  The files'
// own numbers ("5494", "-0.036") have at most 15 digits: the digits are an
// exact integer N, 10^k is exact, and N / 10^k rounded once is the nearest
// double, what strtod gives.  Anything else goes through strtod.
bool parse_number(const char* s, double* out) {
    if (!*s) return false;
    {
        const char* p = s;
        bool neg = false;
        if (*p == '+' || *p == '-') neg = *p++ == '-';
        uint64_t n = 0;
        int digits = 0, decimals = 0;
        bool point = false;
        for (; *p; ++p) {
            if (*p == '.' && !point) {
                point = true;
            } else if (*p >= '0' && *p <= '9') {
                // A long digit string may wrap n, which is defined for unsigned arithmetic and
                // harmless here: more than 15 digits discard n below.
                n = n * 10 + (uint64_t)(*p - '0');
                ++digits;
                if (point) ++decimals;
            } else {
                break;
            }
        }
        // A character that stopped the loop, as in "1e5", leaves *p non-zero and sends the text to
        // tok_parse_double. The digit limit also keeps decimals within kExactPow10. For "-0.036",
        // n is 36 with 4 digits and 3 decimals, giving 36 / 1000, then the sign.
        if (!*p && digits > 0 && digits <= 15) {
            double v = (double)n / kExactPow10[decimals];
            *out = neg ? -v : v;
            return true;
        }
    }
    return tok_parse_double(s, out);
}

// White space as the C locale's isspace has it.
bool is_blank(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Next byte of the file, or EOF.
int in_getc(OptiInFile* in) {
    // Equal positions mean the buffer is used up, or still empty after opti_in_open.
    if (in->pos == in->len) {
        in->pos = 0;
        in->len = std::fread(in->buf, 1, sizeof in->buf, in->file);
        if (in->len == 0) return EOF;
    }
    // The cast keeps a byte of 0xFF from being taken for EOF.
    return (unsigned char)in->buf[in->pos++];
}

[[noreturn]] void in_malformed(OptiInFile* in) {
    g_kit_msg = fmt_string("数据文件(%s)有误!", in->name);
    if (in->file) fclose(in->file);
    in->file = nullptr;
    plat_fatal(g_kit_msg.c_str(), OPTI_FILE_CAPTION);
}

}  // namespace

// ---------------------------------------------------------------- grid

long opti_grid_count(double lo, double hi) {
    // The tolerance keeps the upper bound on the grid when rounding puts the quotient just below a
    // whole number. With 0.1 steps, 1.0 to 1.5 gives 5 steps and so 6 values.
    double steps = std::floor((hi - lo) / OPTI_GRID_STEP + TFD_GRID_EPS);
    // An upper bound below the lower one gives an empty grid. NaN needs its own test, as it would
    // pass both comparisons and reach the cast.
    if (std::isnan(steps) || steps < 0) return 0;
    // Capping before the cast keeps a huge or infinite quotient out of the conversion to long.
    if (steps >= OPTI_GRID_MAX) return OPTI_GRID_MAX;
    return (long)steps + 1;
}

// i runs from 0 to opti_grid_count - 1. Multiplying by the index avoids the rounding error that
// repeated addition would build up.
double opti_grid_value(double lo, long i) { return lo + OPTI_GRID_STEP * (double)i; }

// Allows a grid value to land slightly above hi through rounding without being dropped.
bool opti_exceeds(double v, double hi) { return v > hi + TFD_GRID_EPS; }

// ------------------------------------------------------ range and price

void opti_read_ranges(const char* file_name, const char* caption, OptiRange* ranges, int count) {
    build_program_path(file_name);
    FILE* f = plat_fopen(g_ctx.out_path, "r");
    if (!f) {
        g_kit_msg = fmt_string("不能打开数据文件(%s)!", file_name);
        plat_fatal(g_kit_msg.c_str(), caption);
    }
    // Set before the reader is made and left alone until the last token is read, because the
    // reader points into this string.
    g_kit_msg = fmt_string("数据文件(%s)有误或不完整!", file_name);
    TokenReader r{f, g_kit_msg.c_str(), caption};
    for (int i = 0; i < count; ++i) {
        ranges[i].lo = tok_double(&r);
        ranges[i].hi = tok_double(&r);
    }
    fclose(f);
    // Plausible range of every bound (mm): the grid between them is walked
    // in 0.1 m steps.
    for (int i = 0; i < count; ++i) {
        const RangeRow rows[] = {
            range_real("优化范围下限", 0, 1e5, &ranges[i].lo),
            range_real("优化范围上限", 0, 1e5, &ranges[i].hi),
        };
        // Checked while the values are still millimetres, as the bounds are. A lower bound above
        // the upper one passes here and yields an empty grid in opti_grid_count.
        RangeFault fault = range_find(rows, 2);
        if (!fault.row) continue;
        std::string where = fmt_string("数据文件(%s)第%d行", file_name, i + 1);
        g_kit_msg = range_message(where.c_str(), fault);
        plat_fatal(g_kit_msg.c_str(), caption);
    }
    // Converts to metres, the unit of the grid: 2500 becomes 2.5.
    for (int i = 0; i < count; ++i) {
        ranges[i].lo /= 1000.0;
        ranges[i].hi /= 1000.0;
    }
}

void opti_read_price_file(OptiPrices* prices) {
    build_program_path("T_OptiPrice.txt");
    FILE* f = plat_fopen(g_ctx.out_path, "r");
    if (!f) plat_fatal("不能打开T_OptiPrice.txt", OPTI_FILE_CAPTION);
    g_kit_msg = "数据文件(T_OptiPrice.txt)有误或不完整!";
    TokenReader r{f, g_kit_msg.c_str(), OPTI_FILE_CAPTION};
    // Values are collected in p and copied to *prices only once all four are within range.
    OptiPrices p;
    p.concrete_price = tok_double(&r);
    p.steel_price = tok_double(&r);
    p.earth_price = tok_double(&r);
    p.excavation_factor = tok_double(&r);
    fclose(f);
    const RangeRow rows[] = {
        range_real("混凝土单价", 0, 1e9, &p.concrete_price),
        range_real("钢材单价", 0, 1e9, &p.steel_price),
        range_real("土方单价", 0, 1e9, &p.earth_price),
        range_real("放坡系数", 0, 100, &p.excavation_factor),
    };
    RangeFault fault = range_find(rows, 4);
    if (fault.row) {
        g_kit_msg = range_message("数据文件(T_OptiPrice.txt)", fault);
        plat_fatal(g_kit_msg.c_str(), OPTI_FILE_CAPTION);
    }
    *prices = p;
}

// -------------------------------------------------------------- writer

void opti_out_create(OptiOutFile* out, const char* file_name) {
    copy_name(out->name, sizeof out->name, file_name);
    build_program_path(file_name);
    // Mode "w" empties an existing file of that name.
    out->file = plat_fopen(g_ctx.out_path, "w");
    if (!out->file) {
        g_kit_msg = fmt_string("不能创建数据文件(%s)!", file_name);
        plat_fatal(g_kit_msg.c_str(), OPTI_FILE_CAPTION);
    }
}

void opti_out_printf(OptiOutFile* out, const char* format, ...) {
    char buf[512];
    va_list ap;
    va_start(ap, format);
    int n = fmt_vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    // The return value is the full length of the text, so one of 512 or more means that buf holds
    // a cut line.
    if (n < 0 || n >= (int)sizeof buf) {
        // The record formats are short; a line that does not fit is a
        // program fault, reported as a failed write.
        g_kit_msg = fmt_string("写数据文件(%s)出错!", out->name);
        fclose(out->file);
        out->file = nullptr;
        plat_fatal(g_kit_msg.c_str(), OPTI_FILE_CAPTION);
    }
    fwrite(buf, 1, (size_t)n, out->file);
}

// Takes values[1..n]; item formats one double and must bring its own separator, or the reader
// would see adjacent numbers as one. The line break is written even for an empty list.
void opti_out_list(OptiOutFile* out, const char* item, const double* values, long n) {
    for (long i = 1; i <= n; ++i) opti_out_printf(out, item, values[i]);
    fputc('\n', out->file);
}

// Failed writes are reported here, from the result of closing, since opti_out_printf does not look
// at what fwrite returns.
void opti_out_close(OptiOutFile* out) {
    int bad = plat_fclose_written(out->file);
    out->file = nullptr;
    if (bad) {
        g_kit_msg = fmt_string("写数据文件(%s)出错!", out->name);
        plat_fatal(g_kit_msg.c_str(), OPTI_FILE_CAPTION);
    }
}

// -------------------------------------------------------------- reader

bool opti_in_open(OptiInFile* in, const char* file_name) {
    copy_name(in->name, sizeof in->name, file_name);
    build_program_path(file_name);
    in->file = plat_fopen(g_ctx.out_path, "r");
    in->pos = in->len = 0;
    return in->file != nullptr;
}

// Line breaks count as blanks, so a record may span lines. False means the file ended before n
// values were found; those already read stay in out.
bool opti_in_values(OptiInFile* in, double* out, int n) {
    for (int k = 0; k < n; ++k) {
        int c;
        do {
            c = in_getc(in);
        } while (c != EOF && is_blank(c));
        if (c == EOF) return false;
        char tok[64];
        size_t len = 0;
        while (c != EOF && !is_blank(c)) {
            // Leaves room for the terminator: 63 characters fit, and a longer token is rejected as
            // malformed.
            if (len + 1 >= sizeof tok) in_malformed(in);
            tok[len++] = (char)c;
            c = in_getc(in);
        }
        tok[len] = 0;
        if (!parse_number(tok, &out[k])) in_malformed(in);
    }
    return true;
}

void opti_in_close(OptiInFile* in) {
    // A null file is skipped, so closing after a failed open or a second time does nothing.
    if (in->file) fclose(in->file);
    in->file = nullptr;
}

// -------------------------------------------------------------- choice

void opti_best_init(OptiBest* best) {
    best->count = 0;
    // -1 marks that nothing has been offered, so the first cost is taken whatever its size; the 0
    // in cost is not compared.
    best->index = -1;
    best->cost = 0;
}

bool opti_best_offer(OptiBest* best, double cost) {
    // Every offer is counted, taken or not, so index is the record's zero-based position in the
    // order of offers.
    long i = best->count++;
    // Strictly less keeps the earlier record on a tie: costs 50, 40, 40 return true, true, false
    // and leave index 1 with count 3.
    if (best->index < 0 || cost < best->cost) {
        best->index = i;
        best->cost = cost;
        return true;
    }
    return false;
}
