// Bill of materials of one drawing run: the records that hold the bill
// while it is built, the rows read back from the material list file, the
// concrete volumes and the totals, the item numbers and present flags that
// the views and the list writer use, and the bar masses per millimetre.
//
// Units: lengths mm, weights kg, volumes m3 (computed in mm3, times 1e-9).
// Every record is one global instance, zero at start-up, written only by
// the bill-of-material code.  The reinforcement values shared with the
// views (RebarResults, g_rebar) live with the foundation description in
// drawing/model/foundation.h.
#pragma once

#include "design/common/constants.h"
#include "drawing/frame/frame.h"
#include "drawing/model/foundation.h"

// The bill holds 30 entries indexed directly by the item number, so item
// numbers run from 0 to 29 (0 stays unused with an item number base of 1
// or more).  A number outside that range is refused, never written.
enum { BOM_CAPACITY = 30 };
enum { BOM_MAX_ITEM = BOM_CAPACITY - 1 };
// Text fields of the bill (terminator included).
enum { BOM_TEXT_SIZE = 30 };
// A size text (prefix and digits) is one token of the material list
// file, read back as a word of at most 19 characters.
enum { BOM_SPEC_MAX_CHARS = 19 };

// The bill being built.  Parallel arrays indexed by the item number.
struct BomTable {
    double item_no[BOM_CAPACITY];            // printed item number (= index)
    const char* code[BOM_CAPACITY];          // item code ("b1", "r2", "s2_D" ...)
    char spec[BOM_CAPACITY][BOM_TEXT_SIZE];  // "%%c16", "M30", "-20", "Q345" ...
    double dim_a[BOM_CAPACITY];              // first sketch dimension, mm (0: none)
    double dim_b[BOM_CAPACITY];              // second sketch dimension, mm (0: none)
    double length[BOM_CAPACITY];             // length of one item, mm
    double count[BOM_CAPACITY];              // pieces for all foundations of the job
    const char* unit[BOM_CAPACITY];          // "根", "块", "个" or "套"
    double unit_weight[BOM_CAPACITY];        // kg, one item
    double total_weight[BOM_CAPACITY];       // kg, count x unit_weight
    int declared_rows;                       // first line of the material list file
};

// One row of the material list file as read back: ten words of text.
// Unit comes before count here; the file has count before unit.
struct BomRow {
    char item_no[BOM_TEXT_SIZE];
    char code[BOM_TEXT_SIZE];
    char spec[BOM_TEXT_SIZE];
    char dim_a[BOM_TEXT_SIZE];
    char dim_b[BOM_TEXT_SIZE];
    char length[BOM_TEXT_SIZE];
    char unit[BOM_TEXT_SIZE];
    char count[BOM_TEXT_SIZE];
    char unit_weight[BOM_TEXT_SIZE];
    char total_weight[BOM_TEXT_SIZE];
};

// The bill read back: rows[1..count]; row 0 is never filled, so at most
// BOM_MAX_ITEM rows.
struct BomRows {
    int count;
    BomRow rows[BOM_CAPACITY];
};

// Concrete volumes of one foundation, m3.
struct ConcreteVolumes {
    double body;   // foundation body
    double lean;   // lean-concrete layer
    double cap;    // protective cap over the anchor bolts
    double ring;   // anti-weathering ring (rock); cap block of the rock direct anchor
};

// Totals of the read-back bill: volumes for all foundations (m3, to 0.01),
// weights for all foundations (kg).
struct MaterialTotals {
    double body_volume;
    double lean_volume;
    double cap_volume;
    double ring_volume;
    double steel_total;
    double bolt_weight;
    double angle_weight;
    int row_count;          // copy of BomRows.count
};

// The item number each calculator wrote last (balloons of the views; the
// list writer finds the rows by them).
struct BomItemRefs {
    int anchor_bolts, bolt_stirrup_b7, bolt_ring_br, bolt_stirrup_b8;
    int nuts, washers, anchor_bars, step_bolts;
    int main_bars, side_bars, main_bars_inclined, main_bars_inclined_alt;
    int stirrups, inner_ties, inner_ties_alt, round_stirrups, ring_stirrups;
    int step_bars, slab_top_bars, slab_bottom_bars, erection_bars;
    int inserted_angle, anchor_angle, anchor_rod, locating_plate;
    int stiffener_a, stiffener_b;
};

// Present flags (0 or 1), one beside each reference: set by the calculator
// that listed the item (anchor_bolts is a copy of
// TypeSettings.has_anchor_bolts).
struct BomItemFlags {
    int anchor_bolts, bolt_stirrup_b7, bolt_ring_br, bolt_stirrup_b8;
    int nuts, washers, anchor_bars, step_bolts;
    int main_bars, side_bars, main_bars_inclined, main_bars_inclined_alt;
    int stirrups, inner_ties, inner_ties_alt, round_stirrups, ring_stirrups;
    int step_bars, slab_top_bars, slab_bottom_bars, erection_bars;
    int inserted_angle, anchor_angle, anchor_rod, locating_plate;
    int stiffener_a, stiffener_b;
};

// Bar masses, kg per mm of bar (d x d x 0.25 x pi x 7.85e-6), and of the
// inserted angle (area cm2 x 100 x 7.85e-6; the anchoring angle too).
struct BarMasses {
    double main_bar;       // FoundationGeometry.column_bar_dia
    double stirrup;        // RebarResults.stirrup_dia (after the 800 mm rule)
    double ring_bar;       // TypeSettings.ring_bar_dia
    double step_bar;       // FoundationGeometry.step_bar_dia
    double plate_bar;      // FoundationGeometry.plate_bar_dia
    double erection_bar;   // TypeSettings.erection_bar_dia
    double bolt_stirrup;   // AnchorBoltData stirrup diameter (bolt-cage stirrups)
    double angle;          // InsertedAngleData.area
};

extern BomTable g_bom_table;
extern BomRows g_bom_rows;
extern ConcreteVolumes g_concrete_volumes;
extern MaterialTotals g_material_totals;
extern BomItemRefs g_bom_refs;
extern BomItemFlags g_bom_flags;
extern BarMasses g_bar_masses;

// Caption of the bill-of-material messages.
#define BOM_CAPTION "基础绘图程序"

// Clears every record above and the run state of the item calculators (the
// anchoring-angle working values, the clash question not asked yet): start
// of a run; tests.
void bom_reset();

// Part name that the material table prints for an item code ("主  筋" for
// r1 and r2 ...); "" for a code that is none of the suite's.
const char* bom_part_name(const char* code);

// Refuses an item number outside 0..29 (the item number base of
// D_Control.txt, raised in a compression run by the tension run's count,
// plus the items of the list): information box
// "材料表编号<n>超出0至29的范围，请检查D_Control.txt中的材料编号起始值!"
// and exit code 1.  Returns n.  Every writer of a bill entry goes through it.
int bom_item_slot(int n);

// spec of item n := prefix + the decimal digits of value truncated toward
// zero to a whole number.  Prefixes: "%%c" plain bar (steel 235),
// "%%u%%c%%u" ribbed bar, "M" bolts, nuts and rods, "-" plates and
// washers, "Q" steel grade.  A text longer than 19 characters cannot be
// carried by the material list file and is refused (message naming the
// item, exit code 1).
void bom_spec_prefix_number(const char* prefix, double value, int item);

// Mass per mm of a bar of diameter d: d x d x 0.25 x pi x 7.85e-6 kg.
double bom_bar_mass(double dia);
// Mass per mm of an angle of section area a (cm2): a x 100 x 7.85e-6 kg.
double bom_angle_mass(double area_cm2);
// Sets g_bar_masses.main_bar, stirrup, ring_bar, step_bar, plate_bar and
// erection_bar from the foundation description, the type settings and
// g_rebar.stirrup_dia (the list builders call it before any item).
void bom_compute_bar_masses();

// Unit weight of a bar item: w = length x mass per mm, rounded half up to
// 0.01 kg as (whole part of (w x 100 + 0.5)) / 100.  The total of the item
// is this rounded value times the count.
double bom_round_weight(double w);
double bom_bar_unit_weight(double length, double mass_per_mm);

// Fills entry n of the bill (item_no = n) and its total weight
// count x unit_weight.  The unit weight is stored as given: bar items pass
// bom_bar_unit_weight, plates, angles, nuts, washers and rods their
// unrounded weight.  spec is left to bom_spec_prefix_number.
void bom_put_item(int n, const char* code, double dim_a, double dim_b, double length,
                  double count, const char* unit, double unit_weight);

// Volume in m3 of a body computed in mm3: mm3 x 1e-9, plus the 0.0005 m3
// allowance (the rounding allowance before printing with three decimals)
// when allowance is true.
double bom_volume_m3(double mm3, bool allowance);
// A volume read back from the material list file brought to 0.01 m3:
// (whole part of ((v + 0.005) x 100)) / 100.
double bom_round_volume(double v);

// A value that a formula divides by and that the input can make zero is
// refused before the division: information box
// "<file>文件数据有误：<what>不能为0!" and exit code 1.  Returns v.
double bom_require_nonzero(double v, const char* file, const char* what);

// Copies the material totals into the closing box's figures.
void bom_summary_totals(FrameSummary* out);
