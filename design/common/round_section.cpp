// Round column sections shared by the rock and excavated families.
#include "design/common/round_section.h"

#include <cmath>

#include "design/common/check_policy.h"
#include "design/common/constants.h"
#include "platform/plat.h"

// Working state of the three alpha functions; each solve overwrites it.
RockAlphaState g_rock_alpha;

double min_ratio_by_diameter_rock(double d) {
    const double mm = d * 1000;
    // Both limits join the straight line without a jump: 300 mm gives 0.65 and 2000 mm gives 0.2.
    // In between, 1000 mm gives about 0.465.
    if (mm < 300) return 0.65;
    if (mm > 2000) return 0.2;
    return 0.2 + (2000 - mm) * 0.0002647058823529412;
}

double rock_bar_count(double rho, double dia, double c, double a) {
    const double bar = TFD_PI * dia * dia / 4;
    // 1e6 turns m^2 into mm^2 and 100 gives percent. With c = 8, dia = 20, a = 0.5 and rho = 0.65,
    // k = 2 reaches 0.628 and k = 3 reaches 0.691, so 3 is returned. At least 1 is returned even
    // if c bars suffice, and 50 even if rho is not reached.
    for (int k = 1; k <= 50; ++k)
        if ((c + k) * bar * 100 / (a * 1e6) >= rho) return k;
    return 50;
}

// Evaluates the two equilibrium residuals at the current alpha and beta, stores them and returns
// their sum of squares; count 1 leaves r2 out of the sum.
double alpha_residual_rock(int count, double a, double b, double D, double t) {
    const RockAlphaState& s = g_rock_alpha;
    const double sn = std::sin(TFD_PI * s.alpha);
    const double common = (1 - 2 * t / D) * s.beta * sn / TFD_PI + sn * sn * sn / (3 * TFD_PI);
    const double r1 = a * b - common;
    const double r2 = b * (std::sin(2 * TFD_PI * s.alpha) / (2 * TFD_PI) + (1 - 2 * s.alpha) * s.beta -
                           s.alpha) -
                      common;
    g_rock_alpha.r1 = r1;
    g_rock_alpha.r2 = r2;
    double sum = r1 * r1;
    if (count >= 2) sum += r2 * r2;
    return sum;
}

void alpha_iterate_rock(double a, double b, double D, double t) {
    RockAlphaState& s = g_rock_alpha;
    for (int it = 0; it < 300; ++it) {
        const double r = alpha_residual_rock(2, a, b, D, t);
        // The last evaluation was at the accepted point, so r1 and r2 belong to the returned alpha
        // and beta.
        if (r < 1e-8) return;
        double* vars[2] = {&s.beta, &s.alpha};
        double g[2];
        double gsum = 0;
        for (int v = 0; v < 2; ++v) {
            const double x = *vars[v];
            *vars[v] = x * 1.00001;
            // Forward difference with a relative step of 1e-5, so a variable at zero has no usable
            // slope. Each variable is restored before the next is moved.
            g[v] = (alpha_residual_rock(2, a, b, D, t) - r) / (x * 0.00001);
            *vars[v] = x;
            gsum += g[v] * g[v];
        }
        // The negated test also catches NaN, which would otherwise spread into both variables.
        if (!(gsum > 0) || !std::isfinite(gsum)) break;
        // Moves along the gradient by the length at which a linear model of r becomes zero.
        s.beta -= r / gsum * g[0];
        s.alpha -= r / gsum * g[1];
    }
    s.beta = s.alpha = 0;
    plat_fatal("求解 alpha1 系数迭代无解！", CHECK_CAPTION);
}

double alpha_solve_rock(double a, double b, double D, double t) {
    // Fixed start values make the result independent of earlier solves.
    g_rock_alpha.beta = 0.15;
    g_rock_alpha.alpha = 0.08;
    g_rock_alpha.r1 = g_rock_alpha.r2 = 0;
    alpha_iterate_rock(a, b, D, t);
    return g_rock_alpha.beta;
}
