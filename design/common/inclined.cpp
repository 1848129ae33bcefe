// Inclined column: load transformation into the column axes and the check of
// the inserted angle steel with its anchor bolts.
#include "design/common/inclined.h"

#include <cmath>
#include <string>

#include "design/common/constants.h"
#include "design/common/design.h"
#include "design/common/tables.h"
#include "platform/fmt.h"
#include "platform/plat.h"

TransformedLoads g_tloads;
RotatedLoads g_rotated;
AngleSteelResults g_angle_steel;

namespace {

// The suite's value of pi.

std::string g_msg;

// Rejects a job value that a formula below cannot work with.
[[noreturn]] void bad_job_value(const std::string& what) {
    g_msg = fmt_string("设计计算数据文件%s中%s!", g_ctx.job_name, what.c_str());
    plat_fatal(g_msg.c_str(), ANGLE_CAPTION);
}

}  // namespace

void design_rotate_loads(int quadrant, double v, double x, double y) {
    if (quadrant < 0 || quadrant > 3) return;
    const double fs = g_job.angle.front_slope;
    const double ss = g_job.angle.side_slope;
    // Unit vector of the column axis; the column leans outwards from the
    // foundation centre, so the signs of its horizontal parts follow the
    // leg's quadrant.  With both slopes 0 the axis is the vertical and the
    // rotation below is the identity.
    const double r = std::sqrt(1.0 + fs * fs + ss * ss);
    const double a = fs / r, b = ss / r, c = 1.0 / r;
    const double sx = (quadrant == 0 || quadrant == 2) ? 1.0 : -1.0;
    const double sy = (quadrant == 0 || quadrant == 1) ? 1.0 : -1.0;
    const double nx = sx * a, ny = sy * b, nz = c;  // nz > 0: 1 + nz never 0

    // Shortest rotation taking the vertical (0, 0, 1) onto n (Rodrigues).
    const double k = 1.0 + nz;
    const double xr = (1.0 - nx * nx / k) * x - nx * ny / k * y + nx * v;
    const double yr = -nx * ny / k * x + (1.0 - ny * ny / k) * y + ny * v;
    const double vr = -nx * x - ny * y + nz * v;

    // A rotation keeps the length of the vector.  The tolerance grows with
    // the load so that rounding of large loads is not taken for an error.
    const double before = std::sqrt(x * x + y * y + v * v);
    const double after = std::sqrt(xr * xr + yr * yr + vr * vr);
    const double tol = 1e-10 * (before > 1.0 ? before : 1.0);
    if (!(std::fabs(before - after) <= tol)) plat_fatal("坐标变换 不对!", INCLINED_CAPTION);

    g_rotated.v[quadrant] = vr;
    g_rotated.x[quadrant] = xr;
    g_rotated.y[quadrant] = yr;
}

void design_transform_loads() {
    const JobLoads& l = g_job.loads;
    // Compression acts downwards (negative vertical) on leg quadrant 0, the
    // uplift upwards on quadrant 3; the other two carry no load.
    design_rotate_loads(0, -l.na, l.nx, l.ny);
    design_rotate_loads(1, 0.0, 0.0, 0.0);
    design_rotate_loads(2, 0.0, 0.0, 0.0);
    design_rotate_loads(3, l.te, l.tx, l.ty);

    // The smallest axial value is the compression case, the largest the
    // uplift case; the search starts from -Na itself and a tie keeps the
    // lower quadrant.
    int qmin = 0, qmax = 0;
    double vmin = -l.na, vmax = -l.na;
    for (int q = 1; q < 4; ++q) {
        if (g_rotated.v[q] < vmin) {
            vmin = g_rotated.v[q];
            qmin = q;
        }
        if (g_rotated.v[q] > vmax) {
            vmax = g_rotated.v[q];
            qmax = q;
        }
    }
    g_tloads.na_t = std::fabs(g_rotated.v[qmin]);
    g_tloads.nx_t = std::fabs(g_rotated.x[qmin]);
    g_tloads.ny_t = std::fabs(g_rotated.y[qmin]);
    g_tloads.te_t = std::fabs(g_rotated.v[qmax]);
    g_tloads.tx_t = std::fabs(g_rotated.x[qmax]);
    g_tloads.ty_t = std::fabs(g_rotated.y[qmax]);
}

const char* design_angle_grade_name(long angle_grade) {
    if (angle_grade >= 2351 && angle_grade <= 2353) return "Q235";
    if (angle_grade >= 3451 && angle_grade <= 3453) return "Q345";
    if (angle_grade >= 3901 && angle_grade <= 3903) return "Q390";
    return nullptr;
}

int check_angle_link_rows(double link_bolt_rows) {
    long code = tok_trunc(link_bolt_rows);
    if (code == 1 || code == 10) return 1;
    if (code == 2 || code == 20) return 2;
    bad_job_value(fmt_string("插入角钢与塔腿连接螺栓排数%g不对(只能是1、2、10或20)", link_bolt_rows));
}

double check_angle_steel() {
    const JobAngle& ja = g_job.angle;
    AngleSteelResults& r = g_angle_steel;
    r.sigma_allowed = g_tables.angle_steel.sigma_allowed;
    r.tau_allowed = g_tables.angle_steel.tau_allowed;

    const double b = ja.leg_width, t = ja.thickness, area = ja.area;
    const int m = check_angle_link_rows(ja.link_bolt_rows);

    // Normal stress: compression on the whole section, uplift on the
    // section less the link-bolt holes.
    if (!(area > 0.0)) bad_job_value(fmt_string("插入角钢截面积%g mm^2不对，无法计算正应力", area));
    const double net = area - (ja.link_bolt_dia + 1.5) * m * t;
    if (!(net > 0.0))
        bad_job_value(fmt_string("插入角钢扣除连接螺栓孔后的截面积%g mm^2不大于0，无法计算正应力", net));
    const double sigma1 = g_tloads.na_t * 1000.0 / area;
    const double sigma2 = g_tloads.te_t * 1000.0 / net;
    r.sigma = sigma1 > sigma2 ? sigma1 : sigma2;
    if (r.sigma > r.sigma_allowed)
        plat_fatal("正应力：σ > [σ] 不满足!（插入角钢面积太小）", ANGLE_CAPTION);

    // Shear stress of the largest transverse force: V S / (I t) with the
    // static moment and the moment of inertia of one leg.
    if (!(b > 0.0) || !(t > 0.0))
        bad_job_value(fmt_string("插入角钢规格L%gx%g不对，无法计算剪应力", b, t));
    double shear = g_tloads.ny_t;
    if (g_tloads.nx_t > shear) shear = g_tloads.nx_t;
    if (g_tloads.tx_t > shear) shear = g_tloads.tx_t;
    if (g_tloads.ty_t > shear) shear = g_tloads.ty_t;
    r.tau = shear * 1000.0 * (b * b * t / 8.0) / (t * b * b * b / 12.0) / t;
    if (r.tau > r.tau_allowed) plat_fatal("剪应力: τ > [τ] 不满足!", ANGLE_CAPTION);

    // Principal stress of the larger axial force with the shear.
    const double force = g_tloads.na_t > g_tloads.te_t ? g_tloads.na_t : g_tloads.te_t;
    const double s = force * 1000.0 / area;
    r.sigma_principal = std::sqrt(s * s + 3.0 * r.tau * r.tau);
    if (r.sigma_principal > r.sigma_allowed) plat_fatal("主应力: σ > [σ] 不满足!", ANGLE_CAPTION);

    // Anchor bolts (studs) through the angle: the starting count from the
    // stud capacity 0.43 As sqrt(Ec fc), then more bolts while the load per
    // bolt reaches the bolt's shear capacity.
    const double d = ja.anchor_dia;
    if (!(d > 0.0)) bad_job_value(fmt_string("锚栓直径%g mm不对，无法计算锚栓个数", d));
    const double ec_fc = g_tables.concrete.ec * g_tables.concrete.fc;
    if (!(ec_fc > 0.0)) {
        g_msg = fmt_string("数据文件T_B5019.txt中混凝土等级C%ld的强度为0，无法计算锚栓个数!",
                           g_job.materials.concrete_grade);
        plat_fatal(g_msg.c_str(), ANGLE_CAPTION);
    }
    if (!(force > 0.0)) bad_job_value("基础作用力为0，无法计算锚栓个数");
    const double as = TFD_PI * d * d / 4.0;
    double n = std::ceil(force * 1000.0 / (0.43 * as * std::sqrt(ec_fc)));
    const double nc = g_tables.anchor_steel.shear * TFD_PI * d * d / 4.0 / 1000.0;
    double nb = force / n;
    for (int k = 0; k < 19 && nb >= nc; ++k) {
        n += 1.0;
        nb = force / n;
    }
    r.anchor_load = nb;
    r.anchor_capacity = nc;
    if (nb > nc) plat_fatal("锚固螺栓抗剪无法满足!", ANGLE_CAPTION);

    r.anchor_count = n;
    r.anchor_dia = d;
    r.anchor_rows = b >= 180.0 ? 2.0 : 1.0;
    return 0;
}

void report_write_angle_steel() {
    FILE* f = g_ctx.out_file;
    if (!f) return;
    const AngleSteelResults& r = g_angle_steel;
    fmt_fprintf(f, "\n");
    fmt_fprintf(f, "2、主角钢强度计算:\t");
    const char* grade = design_angle_grade_name(g_job.angle.angle_grade);
    if (grade) fmt_fprintf(f, "   角钢钢种: %s\n", grade);
    fmt_fprintf(f, "   正应力: σ= %.2lf MPa < [σ] = %.2lf MPa\n", r.sigma, r.sigma_allowed);
    fmt_fprintf(f, "   剪应力: τ=  %.2lf MPa < [τ] = %.2lf MPa\n", r.tau, r.tau_allowed);
    fmt_fprintf(f, "   主应力: σ= %.2lf MPa < [σ] = %.2lf MPa\n", r.sigma_principal,
                r.sigma_allowed);
    fmt_fprintf(f, "\n");
    fmt_fprintf(f, "3、主角钢锚固计算:\n");
    fmt_fprintf(f, "   锚栓个数: %.lf    锚栓等级: %ld 级  锚栓直径: %.lf mm\n", r.anchor_count,
                g_job.angle.anchor_grade, r.anchor_dia);
}
