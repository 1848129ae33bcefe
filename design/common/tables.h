// Design tables: the coefficients of the design regulation (partial factors,
// material strengths, soil parameters, bolt sizes, limits), read from the
// text tables under <installation folder>program\ once per run and kept in
// g_tables for every later check pass.
//
// Keyed table format: the row count k ("%lf"), then k rows of a fixed number
// of "%lf" values; the first column is the key.  A lookup takes the first
// row, in file order, whose first column truncated to an integer equals the
// key.  Where no row matches, the values keep what they held before (zero at
// start-up), except for the values later formulas divide by (concrete and
// bar strengths with their moduli, the anchor-bolt strength): a missing key
// there is reported with the file and the key, exit code 1.
//
// Rows of the tables and the bar lists are numbered from 1 (index 0 unused),
// except TableB9410 whose rows are numbered from 0.
#pragma once

enum {
    TABLE_MAX_ROWS = 49,        // rows of a keyed table and of T_Bolt.txt
    TABLE_COLS = 5,             // columns of the shared scratch table
    TABLE_B9410_MAX_ROWS = 50,  // rows of T_B9410.txt (numbered 0..49)
    TABLE_B9410_COLS = 6,
    TABLE_MAX_DIAS = 29,        // diameters of one bar list
};

// Members that carry their own bar steel (argument of table_read_rebar_steel).
enum { TABLE_MEMBER_COLUMN = 1, TABLE_MEMBER_STEP = 2, TABLE_MEMBER_PLATE = 3 };

// The shared scratch table every keyed table is read into: v[i][c] is row i
// (1..rows), column c (1..TABLE_COLS).
struct TableScratch {
    long rows;
    double v[TABLE_MAX_ROWS + 1][TABLE_COLS + 1];
};

// T_B5017.txt (key JobMaterials.gamma_f_code).
struct TableGammaF {
    double gamma_f;           // column 2 for a gravity job, else column 3
    double gamma_f_overturn;  // column 4: overturning factor
};

// T_B5019.txt (key JobMaterials.concrete_grade), N/mm^2.
struct TableConcrete {
    double fc;  // column 2: compressive design strength
    double ft;  // column 3: tensile design strength
    double ec;  // column 4: modulus of elasticity
};

// T_B5021.txt (key: the steel kind of one member), N/mm^2.
struct TableRebarSteel {
    double fy;    // column 2: tensile design strength
    double fy_c;  // column 3: compressive design strength
    double xi;    // column 4: relative depth of the compression zone
};

// One row of T_Bolt.txt.
struct TableBoltRow {
    double dia;      // mm
    double area;     // effective (stress) area, mm^2
    double spacing;  // third value, written to the drawing data file
};
struct TableBolt {
    long rows;  // rows read (0 when the count is below 1)
    TableBoltRow row[TABLE_MAX_ROWS + 1];
};

// T_B6212.txt rows 1 to 3: gamma_e runs linearly from ge_from at x_from to
// ge_to at x_to.
struct TableGammaE {
    double x_from[4], x_to[4], ge_from[4], ge_to[4];
};

// T_B6311.txt (key soil class, classes 5 to 10 use key 4).
struct TableSoilFactor {
    double factor;  // critical depth hc = factor x base width
};

// T_B6312.txt (key soil class).
struct TableSoilUplift {
    double unit_weight;  // calculation unit weight gamma_s, kN/m^3
    double angle;        // uplift angle alpha, degrees (0 for gravity jobs)
};

// T_B7220.txt (key JobGround.bearing_fix_code).
struct TableBearingFix {
    double eta_b;  // width correction factor
    double eta_d;  // depth correction factor
};

// T_B9410.txt: rows 0..rows-1, columns 1..6.  Row 0 holds the ratios of
// columns 2 to 6; every further row a concrete grade and its allowable
// pressures (kPa).
struct TableB9410 {
    long rows;
    double v[TABLE_B9410_MAX_ROWS][TABLE_B9410_COLS + 1];
};

// T_B505.txt, kN/m^3.
struct TableUnitWeights {
    double concrete, concrete_buoyant;      // plain concrete
    double reinforced, reinforced_buoyant;  // reinforced concrete
};

// T_Design.txt.
struct DesignLimits {
    double min_depth;           // minimum burial depth, m
    double column_min_ratio;    // column minimum reinforcement ratio, %
    double plate_ratio_limit;   // base-plate width/height ratio limit
    double plate_min_ratio;     // base-plate minimum reinforcement ratio, %
    double eccentricity_limit;  // base width / eccentricity limit (6 = B/6)
};

// T_Steel.txt (column bars) and T_Steel_DB.txt (plate and step bars).
struct BarDiameterList {
    long count;
    double dia[TABLE_MAX_DIAS + 1];  // mm, dia[1..count] in file order
};

// T_Bhc70.txt.
struct BottomCover {
    double cover;  // cover of the base-plate lower bars, mm
};

// T_xcJG.txt (key JobAngle.angle_grade), MPa.
struct TableAngleSteel {
    double sigma_allowed;  // [sigma]
    double tau_allowed;    // [tau]
};

// T_xcMS.txt (key JobAngle.anchor_grade), N/mm^2.
struct TableAnchorSteel {
    double tension;  // column 2
    double shear;    // column 3: design strength used for the anchors
};

// Every table of a design run.
struct DesignTables {
    TableGammaF gamma_f;
    TableConcrete concrete;
    TableRebarSteel column_steel, step_steel, plate_steel;
    double rebar_es;  // T_B5021.txt column 5 (modulus of the bars), shared
    TableBolt bolt;
    double bolt_strength;  // T_B5023.txt: design strength of the anchor bolts
    TableGammaE gamma_e;
    TableSoilFactor soil_factor;
    TableSoilUplift soil_uplift;
    TableBearingFix bearing_fix;
    TableB9410 b9410;
    TableUnitWeights unit_weights;
    DesignLimits limits;
    BarDiameterList column_bars;  // T_Steel.txt
    BarDiameterList plate_bars;   // T_Steel_DB.txt, plate and step bars
    BottomCover bottom_cover;
    TableAngleSteel angle_steel;
    TableAnchorSteel anchor_steel;
};

extern DesignTables g_tables;
extern TableScratch g_table_scratch;

// Clears every table (start of a run, tests).  Tables are read from disk
// once per run and kept; clearing them starts a new generation, so that
// copies kept elsewhere are read again.
void table_reset();
extern long g_table_generation;

// Loaders, called once per run right after the job is read.
// T_B5017, T_B5019, T_B5021 (column bars), T_B6212, T_B6311, T_B6312,
// T_B7220, T_B9410, T_B505, T_Design, T_Steel, T_Bolt (with T_B5023).
void table_load_all();
// T_Steel_DB, T_B5021 (plate bars, then step bars), T_Bhc70.
void table_load_plate();
// T_xcJG, then T_xcMS.
void table_load_angle();

// Reads a keyed table of cols columns (1..TABLE_COLS) from
// install_dir + "program\" + file into g_table_scratch.  caption is the
// caption of the file's messages; open_text the message shown when it cannot
// be opened.  A file that is short or holds a bad number, or more rows than
// TABLE_MAX_ROWS, is rejected naming the file (exit code 1).
void table_read_keyed(const char* file, int cols, const char* open_text, const char* caption);
// The lookup rule: the first row (1..rows) whose first column truncated to
// an integer equals key; 0 when none does.
long table_find_key(const TableScratch* t, long key);

// One reader per file.
void table_read_gamma_f();
void table_read_concrete();
void table_read_rebar_steel(int member, long steel_kind);
void table_read_gamma_e();
double table_read_soil_factor();  // returns the factor
void table_read_soil_uplift();
void table_read_bearing_fix();
void table_read_b9410();
void table_read_unit_weights();
void table_read_limits();
long table_read_steel();     // returns the count
long table_read_steel_db();  // returns the count
void table_read_bolt();      // reads T_B5023.txt itself
double table_read_bolt_steel();  // returns the strength
void table_read_bottom_cover();
// which 1: T_xcJG.txt (angle steel), 2: T_xcMS.txt (anchors through the angle).
void table_read_xc(int which);

// True when the job holds anchor bolts whose strength the checks divide by:
// a bolt count other than 0 on a job that is not an inserted-angle job.
bool table_job_uses_bolts();

// Horizontal-load factor gamma_e for the ratio x of horizontal to uplift
// force, from the three rows of TableGammaE.
double table_gamma_e(double x);

// Allowed base pressure of a rigid foundation (kPa) for the ratio
// x = summed step height / summed projection (T_B9410.txt).
double table_rigid_pressure_limit(double x);
