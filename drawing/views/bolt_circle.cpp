// Anchor-bolt layout of bolts on a circle.
#include "drawing/views/bolt_circle.h"

#include <cmath>
#include <string>

#include "design/common/constants.h"
#include "drawing/frame/annot.h"
#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/frame/symbols.h"
#include "drawing/frame/texts.h"
#include "drawing/model/foundation.h"
#include "platform/fmt.h"
#include "platform/plat.h"

namespace {

const char* const kCaption = "基础绘图程序";

double sind(double a) { return std::sin(a * TFD_PI / 180); }
double cosd(double a) { return std::cos(a * TFD_PI / 180); }

// Point at radius R and angle a (0 at the top, counter-clockwise).
double px(double x, double R, double a) { return x - R * sind(a); }
double py(double y, double R, double a) { return y + R * cosd(a); }

// value with one decimal and the degree sign.
void degrees_text(double value, double x, double y, double rotation) {
    text_format_decimal1(value);
    text_joined(g_format_buffer.text, "%%d", x, y, rotation, 3);
}

}  // namespace

void view_bolt_layout(double x, double y, double dot_scale) {
    double n = g_anchor_bolt.bolt_count;
    // The pitch of the bolts divides by their count.
    if (!(n > 0) || !std::isfinite(n)) {
        std::string num = std::isfinite(n) ? fmt_string("%g", n) : "无效数值";
        std::string text = "地脚螺栓个数" + num + "不是正数，不能画地脚螺栓布置图!";
        plat_fatal(text.c_str(), kCaption);
    }
    double a0 = g_control_settings.bolt_start_angle;
    double P = 360 / n;
    g_scaled.bolt_spacing = 40;

    dxf_line_center(x, y + 40, x, y - 40);
    dxf_line_center(x + 40, y, x - 40, y);
    sym_dot_ring(x, y, n, a0, 40, 10 / dot_scale);
    dxf_circle(x, y, 20.5);
    dxf_circle(x, y, 23.5);
    for (long i = 0; i < n; i++) {
        double t = a0 + i * P;
        dxf_line(px(x, 35, t), py(y, 35, t), x, y);
    }

    if (text_integer(a0) != 0) {
        sym_arrowhead(x, y + 23.5, 0.9, 0);
        sym_arrowhead(px(x, 23.5, a0), py(y, 23.5, a0), 0.9, a0 + 180);
        degrees_text(a0, x - 25 * sind(a0 / 2) - 2, y + 25 * cosd(a0 / 2), a0 / 2);
    }

    for (long i = 1; i < n; i++) {
        double t0 = a0 + (i - 1) * P, t1 = a0 + i * P;
        sym_arrowhead(px(x, 23.5, t0), py(y, 23.5, t0), 0.9, t0);
        sym_arrowhead(px(x, 23.5, t1), py(y, 23.5, t1), 0.9, t1 + 180);
        double m = a0 + (i - 0.5) * P;
        if (m > 90 && m < 270)
            degrees_text(P, px(x, 28, m), py(y, 28, m), m + 180);
        else
            degrees_text(P, px(x, 25, m), py(y, 25, m), m);
    }

    double c = P - a0;
    sym_arrowhead(x + 23.5 * sind(c), y + 23.5 * cosd(c), 0.9, a0 - P);
    sym_arrowhead(x, y + 23.5, 0.9, 180);
    if (P != a0) degrees_text(c, x + 25 * sind(c / 2) - 1, y + 25 * cosd(c / 2), -c / 2);

    double phi = 90 - c;
    dim_aligned_points(x, y, x + 20.5 * cosd(phi), y + 20.5 * sind(phi), 40,
                       g_anchor_bolt.bolt_spacing, 90 - P + a0);
    text_view_title(x, y - 50, 0, 0, "地脚螺栓布置图");
}
