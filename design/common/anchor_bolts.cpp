// Choice or check of the anchor bolts.
#include "design/common/anchor_bolts.h"

#include "design/common/check_policy.h"
#include "design/common/design.h"
#include "design/common/tables.h"
#include "platform/plat.h"

BoltChoice g_bolt_choice;

double check_bolts() {
    BoltChoice& c = g_bolt_choice;
    const TableBolt& t = g_tables.bolt;
    double k = g_job.bolt.bolt_count;
    if (k == 0.0) return 0;  // no bolts to check

    double f = g_tables.bolt_strength;
    check_require_positive(f, "地脚螺栓强度设计值(T_B5023.txt)");
    check_require_positive(k, "地脚螺栓数量");
    c.required_area = g_job.loads.te * 1000.0 / (f * k);
    long rows = t.rows < 0 ? 0 : (t.rows > (long)TABLE_MAX_ROWS ? (long)TABLE_MAX_ROWS : t.rows);

    if (g_job.bolt.bolt_dia != 0.0) {
        // Given diameter: it must be a row of the table and large enough.
        for (long i = 1; i <= rows; ++i) {
            if (t.row[i].dia != g_job.bolt.bolt_dia) continue;
            c.dia = g_job.bolt.bolt_dia;
            c.area = t.row[i].area;
            c.spacing = t.row[i].spacing;
            if (c.area < c.required_area)
                plat_fatal("输入的地脚螺栓规格不满足!", CHECK_BOLT_CAPTION);
            return 0;
        }
        return check_fail(k, "地脚螺栓无此规格，重新输入!", CHECK_BOLT_CAPTION);
    }

    // Choice: the first row, in file order, whose area reaches the required one.
    for (long i = 1; i <= rows; ++i) {
        if (t.row[i].area >= c.required_area) {
            c.dia = t.row[i].dia;
            c.area = t.row[i].area;
            c.spacing = t.row[i].spacing;
            return 0;
        }
    }
    // No row is large enough: the row count, or, for a table without rows,
    // the required area itself (never 0).
    return check_fail(rows >= 1 ? (double)rows : c.required_area, "地脚螺栓无法选择计算!",
                      CHECK_BOLT_CAPTION);
}
