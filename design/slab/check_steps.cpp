// Step checks of rigid (plain-concrete) foundations: tension and bending of
// every horizontal section through the steps under uplift (clause 9.2.1),
// the allowed base pressure by the rigid angle of the steps (T_B9410.txt),
// and the report blocks of the step checks (compression, shear, tension).
//
// The tension check judges the sections from the top down and stops at the
// first that fails.  Its report block is written when the last section is
// reached or a section fails, before that section is judged: it holds the
// sections evaluated so far, a failing one with ">" and the failure line,
// so that the report of a failing run ends with that line.
#include <string>

#include "design/common/tables.h"
#include "design/slab/checks.h"
#include "platform/fmt.h"
#include "platform/plat.h"

StepResults g_steps;

namespace {

const double kStepConcreteWeight = 22.0;  // kN/m^3, fixed for this check
std::string g_step_msg;

// Number of steps of the job; more than the arrays hold is rejected.
long step_count() {
    long n = design_count(g_job.sizes.step_count);
    if (n > DESIGN_MAX_ITEMS) {
        g_step_msg = fmt_string("设计计算数据文件%s中台阶数超过%d!", g_ctx.job_name,
                                (int)DESIGN_MAX_ITEMS);
        plat_fatal(g_step_msg.c_str(), CHECK_CAPTION);
    }
    return n;
}

}  // namespace

double check_step_tension() {
    StepResults& r = g_steps;
    const JobSizes& z = g_job.sizes;
    const JobLoads& l = g_job.loads;
    long n = step_count();
    double cw = z.column_width, ch = z.column_height;
    double limit = 0.59 * g_tables.concrete.ft * 1000.0;
    r.tension_count = 0;
    if (n == 0) return 0;
    check_require_positive(cw, "主柱宽度");

    double n0 = l.te - kStepConcreteWeight * cw * cw * ch;  // uplift less the column
    double h = l.tx + l.ty;  // the two horizontal forces added
    double w_prev = 0.0, h_prev = 0.0, w = cw;
    for (long i = 1; i <= n; ++i) {
        w += 2.0 * z.step_width[i];
        double ni = n0 - kStepConcreteWeight * w_prev * w_prev * h_prev;
        double a = w * w;
        double wm = w * w * w / 6.0;
        double hmm = w * 1000.0;
        if (hmm < 400.0) hmm = 400.0;
        if (hmm > 1600.0) hmm = 1600.0;
        double g1 = (0.7 + 120.0 / hmm) * 1.55;
        double m = (h_prev + ch) * h;
        r.label[i] = (double)i;
        r.tension_stress[i] = ni / a + m / (g1 * wm);
        r.tension_limit[i] = limit;
        r.tension_count = (int)i;
        bool fails = r.tension_stress[i] > r.tension_limit[i];
        if ((fails || i == n) && check_reporting()) report_write_steps(3);
        if (fails)
            return check_fail(check_excess(r.tension_stress[i], r.tension_limit[i]),
                              "台阶抗拉不满足!（技术规定9.2.1）", CHECK_CAPTION);
        w_prev = w;
        h_prev = z.step_height[i];
    }
    return 0;
}

void report_write_steps(int item) {
    const StepResults& r = g_steps;
    FILE* f = check_report_file();
    switch (item) {
    case 1:
        fmt_fprintf(f, "\n");
        fmt_fprintf(f, "2、底板正截面承载力计算：\n");
        for (int i = 1; i <= r.compression_count; ++i) {
            double p = r.compression_pressure[i], a = r.compression_allowed[i];
            double k = r.compression_label[i];
            if (p > a) {
                fmt_fprintf(f, "   %.lf-%.lf P > [Po]", k, k);
                fmt_fprintf(f, "   (%7.2lf kPa > %7.2lf kPa)\n", p, a);
                fmt_fprintf(f, CHECK_FAIL_LINE);
            } else {
                fmt_fprintf(f, "   %.lf-%.lf P < [Po]", k, k);
                fmt_fprintf(f, "   (%7.2lf kPa < %7.2lf kPa)\n", p, a);
            }
        }
        break;
    case 2:
        fmt_fprintf(f, "\n");
        fmt_fprintf(f, "3、底板上拔剪切承载力计算:\n");
        for (int i = 1; i <= r.shear_count; ++i) {
            double v = r.shear_load[i], a = r.shear_allowed[i];
            double k = r.shear_label[i];
            if (a < v) {
                fmt_fprintf(f, "   %.lf-%.lf V > 0.4·bohxft", k, k);
                fmt_fprintf(f, "   (%7.2lf kPa > %7.2lf kPa)\n", v, a);
                fmt_fprintf(f, CHECK_FAIL_LINE);
            } else {
                fmt_fprintf(f, "   %.lf-%.lf V < 0.4·bohxft", k, k);
                fmt_fprintf(f, "   (%7.2lf kPa < %7.2lf kPa)\n", v, a);
            }
        }
        break;
    case 3: {
        bool rigid = g_job.header.type_code == 1;
        fmt_fprintf(f, "\n");
        fmt_fprintf(f, rigid ? "4、混凝土受拉构件正截面承载力计算：\n"
                             : "5、混凝土受拉构件正截面承载力计算：\n");
        for (int i = 1; i <= r.tension_count; ++i) {
            double s = r.tension_stress[i], a = r.tension_limit[i];
            double k = r.label[i];
            bool fails = s > a;
            if (rigid) {
                fmt_fprintf(f, fails ? "   %.lf-%.lf Te/Ah + Ms/γ1/Wo > 0.59ft"
                                     : "   %.lf-%.lf Te/Ah + Ms/γ1/Wo < 0.59ft",
                            k, k);
                fmt_fprintf(f, fails ? "   (%7.2lf kPa > %7.2lf kPa)\n"
                                     : "   (%7.2lf kPa < %7.2lf kPa)\n",
                            s, a);
            } else {
                fmt_fprintf(f, fails ? "     %.lf-%.lf Te/Ah+Ms/γ1/Wo > 0.59ft"
                                     : "     %.lf-%.lf Te/Ah+Ms/γ1/Wo < 0.59ft",
                            k, k);
                fmt_fprintf(f, fails ? "     (%7.2lf kPa > %7.2lf kPa)\n"
                                     : "     (%7.2lf kPa < %7.2lf kPa)\n",
                            s, a);
            }
            if (fails) fmt_fprintf(f, CHECK_FAIL_LINE);
        }
        break;
    }
    default:
        break;
    }
}
