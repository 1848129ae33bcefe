// Run-wide state of a design program and the helpers that build its file
// names.
#include "design/common/design.h"

#include <cmath>
#include <cstring>
#include <string>

#include "platform/fmt.h"
#include "platform/plat.h"

DesignContext g_ctx;
DesignJob g_job;

namespace {
std::string g_msg;
}  // namespace

void design_name_too_long(const char* what, const char* name, const char* caption) {
    g_msg = fmt_string("%s过长(超过%d个字符): %s", what, DESIGN_NAME_SIZE - 1, name);
    plat_fatal(g_msg.c_str(), caption);
}

long design_count(double n) {
    if (std::isnan(n)) plat_fatal("数值计算错误!", DESIGN_CAPTION);
    if (n <= 0) return 0;
    if (n > 1e6) return 1000000;
    // ceil of 0 < n <= 1e6: its whole part, one more when a fraction is left.
    long whole = (long)n;
    return (double)whole < n ? whole + 1 : whole;
}

void design_build_path(const char* prefix, const char* suffix) {
    std::string p = std::string(prefix) + suffix;
    if (!plat_copy_fit(g_ctx.out_path, sizeof g_ctx.out_path, p.c_str()))
        design_name_too_long("文件名", p.c_str(), DESIGN_CAPTION);
}

bool design_job_name_has_ext(const char* name) {
    size_t n = std::strlen(name);
    return n > 4 && name[n - 4] == '.';
}

void design_build_job_path(const char* ext) {
    if (!design_job_name_has_ext(g_ctx.job_name)) {
        g_msg = fmt_string("作业名%s没有4个字符的扩展名(如.dat)!", g_ctx.job_name);
        plat_fatal(g_msg.c_str(), DESIGN_CAPTION);
    }
    std::string base(g_ctx.job_name, std::strlen(g_ctx.job_name) - 4);
    design_build_path(base.c_str(), ext);
}
