// Shared optimiser machinery: size grid, range and price files,
// candidate file writer and reader, choice of the cheapest record.
#include "design/common/opti_kit.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

#include "design/common/constants.h"
#include "design/common/design.h"
#include "platform/fmt.h"
#include "platform/plat.h"

namespace {

const char* const OPTI_FILE_CAPTION = "基础设计程序";

// Message texts must outlive the token reader that shows them.
std::string g_kit_msg;

void build_program_path(const char* file_name) {
    std::string rel = std::string("program\\") + file_name;
    design_build_path(g_ctx.install_dir, rel.c_str());
}

void copy_name(char* dst, size_t size, const char* name) {
    if (!plat_copy_fit(dst, size, name)) {
        // Names are the suite's own fixed file names; keep what fits.
        std::strncpy(dst, name, size - 1);
        dst[size - 1] = 0;
    }
}

// A plain decimal number, as the candidate files hold them.
bool parse_number(const char* s, double* out) {
    if (!*s) return false;
    for (const char* p = s; *p; ++p)
        if (!(std::isdigit((unsigned char)*p) || *p == '+' || *p == '-' || *p == '.' ||
              *p == 'e' || *p == 'E'))
            return false;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(s, &end);
    if (end == s || *end != 0 || !std::isfinite(v)) return false;
    *out = v;
    return true;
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
    double steps = std::floor((hi - lo) / OPTI_GRID_STEP + TFD_GRID_EPS);
    if (std::isnan(steps) || steps < 0) return 0;
    if (steps >= OPTI_GRID_MAX) return OPTI_GRID_MAX;
    return (long)steps + 1;
}

double opti_grid_value(double lo, long i) { return lo + OPTI_GRID_STEP * (double)i; }

bool opti_exceeds(double v, double hi) { return v > hi + TFD_GRID_EPS; }

// ------------------------------------------------------ range and price

void opti_read_ranges(const char* file_name, const char* caption, OptiRange* ranges, int count) {
    build_program_path(file_name);
    FILE* f = plat_fopen(g_ctx.out_path, "r");
    if (!f) {
        g_kit_msg = fmt_string("不能打开数据文件(%s)!", file_name);
        plat_fatal(g_kit_msg.c_str(), caption);
    }
    g_kit_msg = fmt_string("数据文件(%s)有误或不完整!", file_name);
    TokenReader r{f, g_kit_msg.c_str(), caption};
    for (int i = 0; i < count; ++i) {
        ranges[i].lo = tok_double(&r);
        ranges[i].hi = tok_double(&r);
    }
    fclose(f);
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
    OptiPrices p;
    p.concrete_price = tok_double(&r);
    p.steel_price = tok_double(&r);
    p.earth_price = tok_double(&r);
    p.excavation_factor = tok_double(&r);
    fclose(f);
    *prices = p;
}

// -------------------------------------------------------------- writer

void opti_out_create(OptiOutFile* out, const char* file_name) {
    copy_name(out->name, sizeof out->name, file_name);
    build_program_path(file_name);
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
    if (n < 0 || n >= (int)sizeof buf) {
        // The record formats are short; a line that does not fit is a
        // program fault, reported as a failed write.
        g_kit_msg = fmt_string("写数据文件(%s)出错!", out->name);
        fclose(out->file);
        out->file = nullptr;
        plat_fatal(g_kit_msg.c_str(), OPTI_FILE_CAPTION);
    }
    fputs(buf, out->file);
}

void opti_out_list(OptiOutFile* out, const char* item, const double* values, long n) {
    for (long i = 1; i <= n; ++i) opti_out_printf(out, item, values[i]);
    fputc('\n', out->file);
}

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
    return in->file != nullptr;
}

bool opti_in_values(OptiInFile* in, double* out, int n) {
    for (int k = 0; k < n; ++k) {
        int c;
        do {
            c = getc(in->file);
        } while (c != EOF && std::isspace(c));
        if (c == EOF) return false;
        char tok[64];
        size_t len = 0;
        while (c != EOF && !std::isspace(c)) {
            if (len + 1 >= sizeof tok) in_malformed(in);
            tok[len++] = (char)c;
            c = getc(in->file);
        }
        tok[len] = 0;
        if (!parse_number(tok, &out[k])) in_malformed(in);
    }
    return true;
}

void opti_in_close(OptiInFile* in) {
    if (in->file) fclose(in->file);
    in->file = nullptr;
}

// -------------------------------------------------------------- choice

void opti_best_init(OptiBest* best) {
    best->count = 0;
    best->index = -1;
    best->cost = 0;
}

bool opti_best_offer(OptiBest* best, double cost) {
    long i = best->count++;
    if (best->index < 0 || cost < best->cost) {
        best->index = i;
        best->cost = cost;
        return true;
    }
    return false;
}
