// Drawing data files <job>.cad of each foundation type, written in the
// design programs' layouts (keyword lines, value lines beginning with a
// blank, lengths "%.lf", slopes "%.4lf", tower heights " %6.2lf").  The
// sizes are consistent with the design side's formulas and tables: bolt
// spacings from T_Bolt.txt (M30 180, M36 220, M42 250), view scales from
// the total height (<= 2000 mm: 20) and the column width (<= 700 mm: 10),
// rock slope (Db - d) / 2 / hb between 1/8 and 1/6, outer extents as the
// writers compute them.
#pragma once
#include <string>

// Slab straight column (type 2), tension foundation: column 600, two steps
// of outstands 650 and 300, heights 300 and 200 (total height 2000: scales
// 20 and 10), four M36 anchor bolts on a 220 square, three tower heights.
inline const std::string CAD_SLAB_2 =
    "TYPE\n 2 1\n"
    "DESI\n 335 335 335 25\n 20 16 14 14\n 5 12 14 14\n 2 50 70\n 20 10\n"
    "SIZE\n 600 1500 200 2\n 650  300 \n 300  200 \n"
    "BOLT\n 35 1\n 4 36 220\n"
    "DRAW\n 30 3\n  24.00  27.00  30.00\n 5620 6190 6760\n 5620 6190 6760\n"
    "END\n";

// Stepped foundation (type 1): plain C15 body, column 500, three steps
// (total height 1200 + 1100 = 2300: scale 25), bottom cover 70.
inline const std::string CAD_STEPPED_1 =
    "TYPE\n 1 1\n"
    "DESI\n 235 235 235 15\n 16 0 0 0\n 4 0 0 0\n 2 50 70\n 25 10\n"
    "SIZE\n 500 1200 200 3\n 300  300  300 \n 400  400  300 \n"
    "BOLT\n 35 1\n 4 30 180\n"
    "DRAW\n 0 1\n  24.00\n 5200\n 5200\n"
    "END\n";

// Slab inclined column with inserted angle (type 3): the slab of CAD_SLAB_2
// carrying a Q345 L125x10 (area 2437 mm2), slopes 0.1 and 0.08, five
// anchoring rods in two rows.
inline const std::string CAD_SLAB_INCLINED_3 =
    "TYPE\n 3 1\n"
    "DESI\n 335 335 335 25\n 20 16 14 14\n 5 12 14 14\n 2 50 70\n 20 10\n"
    "SIZE\n 600 1500 200 2\n 650  300 \n 300  200 \n"
    "XCJG\n 0.1000 0.0800\n 3451 125 10 50 2437 300\n 2351 20 5 2\n 20 2 3\n 0 0 0\n"
    "DRAW\n 0 2\n  27.00  30.00\n 6130 6760\n 6130 6760\n"
    "END\n";

// Slab inclined column held by anchor bolts (type 32): BOLT with the slope
// line.
inline const std::string CAD_SLAB_INCLINED_32 =
    "TYPE\n 32 1\n"
    "DESI\n 335 335 335 25\n 20 16 14 14\n 5 12 14 14\n 2 50 70\n 20 10\n"
    "SIZE\n 600 1500 200 3\n 650  300  200 \n 300  200  200 \n"
    "BOLT\n 35 1\n 4 36 220\n 0.1000 0.0800\n"
    "DRAW\n 0 1\n  27.00\n 6130\n 6130\n"
    "END\n";

// Half-excavated straight column (type 5): square column 800, cylinder
// 1000 x 1500, frustum 600, base 1800 x 300 (total height 3600: scales 25
// and 15); outer extent 500 + tan(4.03 deg) x 1000 = 570 for phi 25.
inline const std::string CAD_HALF_DUG_5 =
    "TYPE\n 5 1\n"
    "DESI\n 335 25 1\n 22\n 6\n 4 50 70\n 25 15\n 570\n"
    "SIZE\n 800 1200 200\n 1000 1500\n 600\n 1800 300\n"
    "BOLT\n 35 1\n 4 42 250\n"
    "DRAW\n 0 2\n  27.00  30.00\n 6130 6760\n 6130 6760\n"
    "END\n";

// Fully excavated (type 4): round column 1000 x 2500 (the cylinder line
// holds two zeros), frustum 800, base 1800 x 300; no tower-height rows (the
// excavated layout then writes three empty lines).
inline const std::string CAD_FULL_DUG_4 =
    "TYPE\n 4 1\n"
    "DESI\n 335 25 0\n 20\n 8\n 4 50 70\n 25 15\n 500\n"
    "SIZE\n 1000 2500 200\n 0 0\n 800\n 1800 300\n"
    "BOLT\n 35 1\n 4 42 250\n"
    "DRAW\n 0 0\n\n\n\n"
    "END\n";

// Half-excavated inclined column (type 6): the body of CAD_HALF_DUG_5 with a
// Q345 L140x12 (area 3251 mm2), slopes 0.1 and 0.1, six rods in one row;
// the finer scale bands give 40 for 3600 mm.
inline const std::string CAD_HALF_DUG_INCLINED_6 =
    "TYPE\n 6 1\n"
    "DESI\n 335 25 1\n 22\n 6\n 4 50 70\n 40 15\n 570\n"
    "SIZE\n 800 1200 200\n 1000 1500\n 600\n 1800 300\n"
    "XCJG\n 0.1000 0.1000\n 3451 140 12 55 3251 300\n 2351 20 6 1\n 20 2 3\n 0 0 0\n"
    "DRAW\n 0 1\n  30.00\n 6760\n 6760\n"
    "END\n";

// Rock embedded column (type 7): top 800, bottom 1280, burial 1600
// (slope 240 / 1600 = 0.15), exposure 200 (scales 20 and 15); outer extent
// 640 + 1600 = 2240.  The counts line carries the protective layer (50) in
// the cover's place.
inline const std::string CAD_ROCK_7 =
    "TYPE\n 7 1\n"
    "DESI\n 25 0\n 4 50 50\n 20 15\n 2240\n"
    "SIZE\n 800  1280\n 200  1600\n"
    "BOLT\n 35 0\n 4 36 220\n"
    "DRAW\n 0 2\n  27.00  30.00\n 6130 6760\n 6130 6760\n"
    "END\n";

// Rock high column (type 71): the socket of CAD_ROCK_7 under a 1000 mm
// exposure (total 2600: scale 25), 12 bars of 20 mm, cover 50, protective
// layer 100.
inline const std::string CAD_ROCK_HIGH_71 =
    "TYPE\n 71 1\n"
    "DESI\n 25 0\n 335 20 12 50\n 4 100 50\n 25 15\n 2240\n"
    "SIZE\n 800  1280\n 1000  1600\n"
    "BOLT\n 35 0\n 4 36 220\n"
    "DRAW\n 0 2\n  27.00  30.00\n 6130 6760\n 6130 6760\n"
    "END\n";

// Rock direct anchor (type 72): anchor holes 110 x 1800, the constant 600,
// outer extent 0; the BOLT section names 8 bolts (the program draws 4).
inline const std::string CAD_ROCK_ANCHOR_72 =
    "TYPE\n 72 1\n"
    "DESI\n 25 0\n 110 1800 600\n 4 0 50\n 20 10\n 0\n"
    "SIZE\n 600  600\n 200  500\n"
    "BOLT\n 35 0\n 8 36 220\n"
    "DRAW\n 0 1\n  30.00\n 6760\n 6760\n"
    "END\n";

// Drawing data files as the design programs write them for two sample
// jobs (the whole-program tests of those programs check these bytes against
// hand-worked values; tests/programs/test_design_drawing_chain.cpp checks
// that the programs still write them).  slab2.dat, slab_column_design:
// column 800 x 2800, exposure 200, two steps of outstand 700 and height
// 400; 7 column bars a side of 22 mm; four M36 bolts (spacing 220 from
// T_Bolt.txt); elevation scale 40: the tension sheet's room for the
// column is (2800 + 200)/s <= 95 (31.6 and up), the base 3600/40 <= 126.
inline const std::string CAD_DESIGNED_SLAB2 =
    "TYPE\n 2 1\n"
    "DESI\n 335 335 335 25\n 22 14 14 14\n 7 18 19 19\n 1 50 70\n 40 15\n"
    "SIZE\n 800 2800 200 2\n 700  700 \n 400  400 \n"
    "BOLT\n 35 1\n 4 36 220\n"
    "DRAW\n 1 2\n  24.00  27.00\n 8600 9100\n 8600 9100\n"
    "END\n";

// step1.dat, stepped_column_design: column 600 x 1800, exposure 200, three
// steps of 400 x 400; C20; 5 bars a side of 20 mm; four M33 bolts (spacing
// 200); bottom cover 70 for a stepped foundation.
inline const std::string CAD_DESIGNED_STEP1 =
    "TYPE\n 1 1\n"
    "DESI\n 335 235 235 20\n 20 0 0 0\n 5 0 0 0\n 1 50 70\n 25 10\n"
    "SIZE\n 600 1800 200 3\n 400  400  400 \n 400  400  400 \n"
    "BOLT\n 35 1\n 4 33 200\n"
    "DRAW\n 1 2\n  24.00  27.00\n 6500 7100\n 6500 7100\n"
    "END\n";
