// Rock foundations: the table set of a run.
#include "design/common/design.h"
#include "design/common/tables.h"

void table_load_all_rock() {
    table_read_limits();
    table_read_gamma_f();
    table_read_concrete();
    if (g_job.header.type_code == 71) {
        // The high column's bar strength is divided by: its row must exist.
        table_read_rebar_steel(TABLE_MEMBER_COLUMN, g_job.materials.column_steel_kind);
    } else {
        // No bars: the table is read, a missing row keeps the values.
        table_read_keyed("T_B5021.txt", 5, "不能打开数据文件(T_B5021.txt)!", "刚性基础设计程序");
        long i = table_find_key(&g_table_scratch, g_job.materials.column_steel_kind);
        if (i != 0) {
            g_tables.column_steel.fy = g_table_scratch.v[i][2];
            g_tables.column_steel.fy_c = g_table_scratch.v[i][3];
            g_tables.column_steel.xi = g_table_scratch.v[i][4];
            g_tables.rebar_es = g_table_scratch.v[i][5];
        }
    }
    table_read_gamma_e();
    table_read_b9410();
    table_read_unit_weights();
    table_read_steel();
    table_read_bolt();
    table_read_bolt_steel();
}
