// Bill-of-material model: the run's records, item codes and part names,
// bar masses and the rounding rules that every item calculator shares.
#include "drawing/bom/bom.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "design/common/constants.h"
#include "drawing/bom/items.h"
#include "drawing/bom/rebar.h"
#include "platform/plat.h"
#include "platform/tokens.h"

// Holds the records of the bill of materials and the shared steps that fill them. Item calculators
// turn diameters or section areas into masses per millimetre, round bar weights and store entries
// under their item number, which is checked before it is used as an index. The list file is later
// written from those entries and read back into the rows and the totals, and the summary copy
// comes from these totals, so it is valid only after the read-back. Values that cannot be used end
// the run with a message box.
BomTable g_bom_table;
BomRows g_bom_rows;
ConcreteVolumes g_concrete_volumes;
MaterialTotals g_material_totals;
BomItemRefs g_bom_refs;
BomItemFlags g_bom_flags;
BarMasses g_bar_masses;

// Assigning value-initialised temporaries zeroes every member and sets the code and unit pointers
// to null, so a field added to a record is cleared without a change here.
void bom_reset() {
    g_bom_table = BomTable();
    g_bom_rows = BomRows();
    g_concrete_volumes = ConcreteVolumes();
    g_material_totals = MaterialTotals();
    g_bom_refs = BomItemRefs();
    g_bom_flags = BomItemFlags();
    g_bar_masses = BarMasses();
    g_anchor_angle = AnchorAngleWork();
    bom_rebar_reset();
}

namespace {

// Several codes share one printed name, so an item must be identified by its code.
struct PartName {
    const char* code;
    const char* name;
};

// Item codes of the suite and the part names the material table prints.
const PartName kPartNames[] = {
    {"b1", "地脚螺栓"}, {"b2", "栓定位盘"}, {"b7", "地栓箍筋"}, {"br", "地栓箍筋"},
    {"b8", "地栓箍筋"}, {"b9", "地栓箍筋"}, {"m1", "螺帽"},     {"d1", "垫片"},
    {"m2", "锚筋"},     {"jd1", "脚钉"},    {"r1", "主  筋"},   {"r2", "主  筋"},
    {"h1", "箍  筋"},   {"h2", "箍  筋"},   {"h3", "外箍筋"},   {"h3n", "内箍筋"},
    {"h4", "箍  筋"},   {"s1", "台阶主筋"}, {"s2", "底板上筋"}, {"s2_D", "底板下筋"},
    {"s9", "架立钢筋"}, {"j1", "插入角钢"}, {"j2", "锚固角钢"}, {"j3", "锚固螺杆"},
    {"DW", "定位板"},   {"j4", "加强钢板"}, {"j5", "加强钢板"},
};

}  // namespace

// The whole code is compared, case included, so "h3" and "h3n" stay apart. The result is a string
// literal that the caller must not free.
const char* bom_part_name(const char* code) {
    if (!code) return "";
    for (const PartName& p : kPartNames)
        if (std::strcmp(p.code, code) == 0) return p.name;
    return "";
}

int bom_item_slot(int n) {
    if (n < 0 || n > BOM_MAX_ITEM) {
        char text[200];
        std::snprintf(text, sizeof text,
                      "材料表编号%d超出0至%d的范围，请检查D_Control.txt中的材料编号起始值!", n,
                      (int)BOM_MAX_ITEM);
        plat_fatal(text, BOM_CAPTION);
    }
    return n;
}

void bom_spec_prefix_number(const char* prefix, double value, int item) {
    int n = bom_item_slot(item);
    char text[200];
    if (!std::isfinite(value)) {
        std::snprintf(text, sizeof text, "材料表第%d项的规格数值有误!", n);
        plat_fatal(text, BOM_CAPTION);
    }
    long whole = tok_trunc(value);   // toward zero, clamped to long
    char spec[64];
    // snprintf returns the length the full text needs, so this test also catches a text cut off by
    // the buffer.
    int len = std::snprintf(spec, sizeof spec, "%s%ld", prefix, whole);
    if (len < 0 || len > BOM_SPEC_MAX_CHARS) {
        std::snprintf(text, sizeof text, "材料表第%d项的规格文字超过%d个字符!", n,
                      (int)BOM_SPEC_MAX_CHARS);
        plat_fatal(text, BOM_CAPTION);
    }
    // The extra byte is the terminator; at most 20 bytes go into the 30-byte field.
    std::memcpy(g_bom_table.spec[n], spec, (size_t)len + 1);
}

// Section area in mm2 times steel density in kg per mm3: a 16 mm bar has about 201.06 mm2, giving
// 0.001578 kg per mm.
double bom_bar_mass(double dia) { return dia * dia * 0.25 * TFD_PI * 7.85 * 1e-6; }

double bom_angle_mass(double area_cm2) { return area_cm2 * 100.0 * 7.85 * 1e-6; }

// The bolt stirrup and angle masses are not set here. The diameters, the stirrup's above all, must
// be final before the call.
void bom_compute_bar_masses() {
    g_bar_masses.main_bar = bom_bar_mass(g_foundation.column_bar_dia);
    g_bar_masses.stirrup = bom_bar_mass(g_rebar.stirrup_dia);
    g_bar_masses.ring_bar = bom_bar_mass(g_type_settings.ring_bar_dia);
    g_bar_masses.step_bar = bom_bar_mass(g_foundation.step_bar_dia);
    g_bar_masses.plate_bar = bom_bar_mass(g_foundation.plate_bar_dia);
    g_bar_masses.erection_bar = bom_bar_mass(g_type_settings.erection_bar_dia);
}

double bom_round_weight(double w) {
    if (!std::isfinite(w)) plat_fatal("材料表重量计算有误!", BOM_CAPTION);
    // For example 1.578 becomes 157.8, then 158.3, is cut to 158 and gives 1.58.
    return std::trunc(w * 100.0 + 0.5) / 100.0;
}

double bom_bar_unit_weight(double length, double mass_per_mm) {
    return bom_round_weight(length * mass_per_mm);
}

// Code and unit are kept as pointers, so their strings must outlive the bill. A second call with
// the same number overwrites the entry but leaves its spec.
void bom_put_item(int n, const char* code, double dim_a, double dim_b, double length,
                  double count, const char* unit, double unit_weight) {
    int i = bom_item_slot(n);
    g_bom_table.item_no[i] = n;
    g_bom_table.code[i] = code;
    g_bom_table.dim_a[i] = dim_a;
    g_bom_table.dim_b[i] = dim_b;
    g_bom_table.length[i] = length;
    g_bom_table.count[i] = count;
    g_bom_table.unit[i] = unit;
    g_bom_table.unit_weight[i] = unit_weight;
    g_bom_table.total_weight[i] = unit_weight * count;
}

double bom_volume_m3(double mm3, bool allowance) {
    return mm3 * 1e-9 + (allowance ? 0.0005 : 0.0);
}

double bom_round_volume(double v) {
    if (!std::isfinite(v)) plat_fatal("材料表体积数值有误!", BOM_CAPTION);
    // The volumes come back as three-decimal texts; a value such as 1.005
    // is held as 1.00499999..., which would lose its half-up step.  The
    // 1e-7 (in hundredths, 1e-9 m3) is far below the file's 0.001 m3.
    return std::trunc((v + 0.005) * 100.0 + 1e-7) / 100.0;
}

double bom_require_nonzero(double v, const char* file, const char* what) {
    // Zero, or so small (subnormal) that a quotient by it is not finite.
    if (!(std::fabs(v) >= DBL_MIN) || !std::isfinite(v)) {
        char text[200];
        std::snprintf(text, sizeof text, "%s文件数据有误：%s不能为0!", file ? file : "", what);
        plat_fatal(text, BOM_CAPTION);
    }
    return v;
}

void bom_summary_totals(FrameSummary* out) {
    out->steel_total = g_material_totals.steel_total;
    out->bolt_weight = g_material_totals.bolt_weight;
    out->angle_weight = g_material_totals.angle_weight;
    out->body_volume = g_material_totals.body_volume;
    out->lean_volume = g_material_totals.lean_volume;
    out->cap_volume = g_material_totals.cap_volume;
    out->ring_volume = g_material_totals.ring_volume;
}
