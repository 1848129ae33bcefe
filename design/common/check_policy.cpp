// The check policy and the helpers every check calls.
#include "design/common/check_policy.h"

#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "design/common/constants.h"
#include "design/common/design.h"
#include "platform/fmt.h"
#include "platform/plat.h"

namespace {
std::string g_check_msg;
}  // namespace

bool check_is_check_run() { return g_job.header.calc_mode == 1; }

bool check_reporting() { return g_ctx.report_on == 1; }

double check_fail(double deficit, const char* text, const char* caption) {
    if (check_is_check_run()) plat_fatal(text, caption);
    // A failure must never read as a pass: an exact 0 (or a NaN that slipped
    // through) becomes the smallest positive failure value.
    if (deficit == 0.0 || std::isnan(deficit)) return DBL_MIN;
    return deficit;
}

double check_excess(double value, double limit) {
    double d = value - limit;
    if (d == 0.0 || std::isnan(d)) return DBL_MIN;
    return d;
}

void check_require_positive(double value, const char* what) {
    // A divisor must leave the quotient finite: a subnormal value (such as
    // 1e-320) is positive, yet every finite length divided by it is not.
    if (value >= DBL_MIN && value <= DBL_MAX) return;
    std::string shown = std::isfinite(value) ? fmt_string("%g", value) : std::string("无效数值");
    g_check_msg = fmt_string("设计计算数据文件%s中%s = %s，不能为0或负数!", g_ctx.job_name, what,
                             shown.c_str());
    plat_fatal(g_check_msg.c_str(), CHECK_CAPTION);
}

void check_notice_once(unsigned notice, const char* text, const char* caption) {
    if (g_ctx.notices_shown & notice) return;
    g_ctx.notices_shown |= notice;
    plat_message_box(text, caption, PLAT_MB_OK | PLAT_MB_ICONINFORMATION);
}

FILE* check_report_file() {
    if (!g_ctx.out_file) plat_fatal("计算书文件未打开!", CHECK_CAPTION);
    return g_ctx.out_file;
}

void check_require_final_pass(double result) {
    if (result == CHECK_PASSED) return;
    plat_fatal("校验计算不满足,请查看计算书!", CHECK_CAPTION);
}

double check_bar_area(double d) { return TFD_PI * d * d / 4.0; }

void format_message(char* buf, const char* format, ...) {
    // Formatted into a scratch buffer first, so that buf may also be one of
    // the arguments; cut at a character boundary when it does not fit.
    char tmp[4 * CHECK_MESSAGE_SIZE];
    va_list ap;
    va_start(ap, format);
    int n = fmt_vsnprintf(tmp, sizeof tmp, format, ap);
    va_end(ap);
    if (n < 0) tmp[0] = 0;
    size_t len = std::strlen(tmp);
    size_t keep = 0;
    while (keep < len) {
        size_t step = plat_gbk_lead((unsigned char)tmp[keep]) && keep + 1 < len ? 2 : 1;
        if (keep + step > (size_t)CHECK_MESSAGE_SIZE - 1) break;
        keep += step;
    }
    std::memcpy(buf, tmp, keep);
    buf[keep] = 0;
}
