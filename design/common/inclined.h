// Inclined column: the tower loads in the column's own axes, and the
// inserted angle steel that anchors the tower leg in the column.
//
// The column of a slab inclined-column foundation leans along the tower leg
// with the front and side slopes of JobAngle (horizontal per vertical).  The
// loads arrive in the global axes (vertical, two horizontals); the column
// and the inserted angle work in the axes of the leaning column.
//
// Units: forces kN, stresses MPa, angle sizes mm, angle area mm^2.
#pragma once

// The compression and uplift cases in the column axes (kN, non-negative).
struct TransformedLoads {
    double na_t, nx_t, ny_t;  // compression: axial, transverse x', y'
    double te_t, tx_t, ty_t;  // uplift: axial, transverse x', y'
};
extern TransformedLoads g_tloads;

// The three components of one load vector rotated into the column axes of
// each leg quadrant 0..3 (vertical v', horizontals x', y').
struct RotatedLoads {
    double v[4], x[4], y[4];
};
extern RotatedLoads g_rotated;

// Results of the inserted-angle check (overwritten by every check pass).
struct AngleSteelResults {
    double sigma;            // normal stress (MPa)
    double tau;              // shear stress (MPa)
    double sigma_principal;  // principal stress (MPa)
    double sigma_allowed;    // [sigma] of T_xcJG.txt
    double tau_allowed;      // [tau] of T_xcJG.txt
    double anchor_count;     // anchor bolts through the angle
    double anchor_dia;       // their diameter (mm)
    double anchor_rows;      // 2 for a leg of 180 mm or more, else 1
    double anchor_load;      // load per bolt Nb (kN)
    double anchor_capacity;  // capacity per bolt Nc (kN)
};
extern AngleSteelResults g_angle_steel;

// Caption of the load transformation's message.
#define INCLINED_CAPTION "铁塔基础设计程序"
// Caption of the inserted-angle check's messages.
#define ANGLE_CAPTION "铁塔基础优化设计程序"

// Rotates the load vector (vertical v, horizontals x, y) into the column
// axes of leg quadrant q (0..3) by the shortest rotation that takes the
// vertical onto the column axis, and stores it in g_rotated for q.  A
// rotation that does not keep the vector's length ends the program.
void design_rotate_loads(int quadrant, double v, double x, double y);

// Fills g_tloads from JobLoads: the compression case (-Na, Nx, Ny) in
// quadrant 0 and the uplift case (Te, Tx, Ty) in quadrant 3; the smallest
// axial value gives the compression case, the largest the uplift case.
// Called once, right after the tables are loaded.
void design_transform_loads();

// Steel name of an angle grade code: "Q235" for 2351..2353, "Q345" for
// 3451..3453, "Q390" for 3901..3903; null for any other code.
const char* design_angle_grade_name(long angle_grade);

// Number of link-bolt rows that weaken the angle section: 1 for the row
// codes 1 and 10, 2 for 2 and 20; any other code is rejected (information
// box naming the job file, exit code 1).
int check_angle_link_rows(double link_bolt_rows);

// Normal, shear and principal stress of the inserted angle, and the anchor
// bolts through it.  Every failure ends the program (in check and
// optimisation runs alike); returns 0.
double check_angle_steel();

// Report lines of the inserted angle (the closing section of an
// inserted-angle job): the stresses against their limits and the anchors.
void report_write_angle_steel();
