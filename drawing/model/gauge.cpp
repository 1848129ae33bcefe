// Angle gauge table program\D_Jg.txt.
#include "drawing/model/gauge.h"

#include <string>

#include "drawing/model/foundation.h"
#include "platform/plat.h"
#include "platform/tokens.h"

namespace {

// Loads both tables of the gauge file into local arrays, then copies the matching rows into the
// shared angle and bolt records. Both tables are read to the end before either lookup, so a bad
// value in the second one ends the run before any record changes. The leg width must already be in
// g_inserted_angle when the call is made.
const char* const kCaption = "基础绘图程序";
const char* const kBadData = "D_Jg.txt文件数据有误!";
const char* const kTooManyRows = "D_Jg.txt文件表格超过20行!";

// Row count of one table: 0..20, or the program ends.
long read_count(TokenReader* r) {
    long k = tok_long(r);
    if (k < 0) plat_fatal(kBadData, kCaption);
    // The count bounds loops over fixed arrays of 20 elements, so both limits are checked before
    // it is returned.
    if (k > GAUGE_MAX_ROWS) plat_fatal(kTooManyRows, kCaption);
    return k;
}

}  // namespace

void view_read_angle_gauges(const std::string& install_dir, double width_hint,
                             double anchor_dia) {
    (void)width_hint;  // the key is always the leg width of the angle
    std::string path = install_dir + "program\\D_Jg.txt";
    FILE* f = plat_fopen(path.c_str(), "r");
    if (!f) plat_fatal("不能打开D_Jg.txt文件!", kCaption);
    TokenReader r = {f, kBadData, kCaption};

    double leg[GAUGE_MAX_ROWS], single[GAUGE_MAX_ROWS];
    double first[GAUGE_MAX_ROWS], second[GAUGE_MAX_ROWS];
    long k1 = read_count(&r);
    for (long i = 0; i < k1; ++i) {
        leg[i] = tok_double(&r);
        single[i] = tok_double(&r);
        first[i] = tok_double(&r);
        second[i] = tok_double(&r);
    }
    double dia[GAUGE_MAX_ROWS], weight[GAUGE_MAX_ROWS];
    // This count is found only by position, after exactly k1 rows of four values.
    long k2 = read_count(&r);
    for (long i = 0; i < k2; ++i) {
        dia[i] = tok_double(&r);
        weight[i] = tok_double(&r);
    }
    std::fclose(f);

    long leg_key = tok_trunc(g_inserted_angle.leg_width);
    for (long i = 0; i < k1; ++i) {
        // Truncating both sides lets 100.0 match 100.7, but 99.9 becomes 99 and does not match
        // 100.
        if (tok_trunc(leg[i]) == leg_key) {
            g_inserted_angle.gauge_lines[0] = single[i];
            g_inserted_angle.gauge_lines[1] = first[i];
            g_inserted_angle.gauge_lines[2] = second[i];
            break;
        }
    }
    long rod_key = tok_trunc(anchor_dia);
    for (long i = 0; i < k2; ++i) {
        if (tok_trunc(dia[i]) == rod_key) {
            g_anchor_bolt.rod_weight = weight[i];
            break;
        }
    }
}
