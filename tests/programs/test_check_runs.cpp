// Whole program: check runs (CalcMode 1) of the slab and stepped design
// programs on their sample jobs, one table of cases.  For each case the
// complete calculation report <job>.res and drawing data file <job>.cad are
// compared byte for byte (GBK) with tests/data/expected/<job>.res and
// <job>.cad, and the run must end with its closing box, nothing on standard
// output and exit code 0.
//
// The expected files were worked out independently of the programs by the
// derive_*.py scripts beside them, which re-derive every value from the job
// file, the sample tables and the design formulas and write each line with
// its line format (ties rounded away from zero); the programs' output was
// then compared with them line by line.  The test does not run the scripts.
// Where the numbers of each pair of jobs come from, block by block:
//
// ==== stepped_column_design on step1 and step10 ====================
// Check runs (CalcMode 1) of stepped_column_design on the
// sample jobs step1.dat (rigid stepped foundation, job code 1) and
// step10.dat (its gravity form, job code 10).  The complete calculation
// report <job>.res and drawing data file <job>.cad are compared byte for
// byte (GBK) with tests/data/expected/step1.res, step1.cad, step10.res and
// step10.cad, and the run must end with its closing box and exit code 0.
// (test_stepped_program.cpp checks selected values of the same runs.)
//
// The expected files were worked out independently of the program by
// tests/data/expected/derive_step1_10.py, which re-derives every value from
// the job file, the sample tables and the design formulas and writes each
// line with its line format (ties rounded away from zero); the program's
// output was then compared with them line by line.  The test does not run
// the script.  Where the numbers come from, block by block:
//
// Jobs (same soil, materials and sizes): soil class 4, bearing correction
//   code 4, fak 180 kPa, one layer 3.5 m of 17.5 kN/m^3; no groundwater, no
//   weak layer; C20 plain concrete; column bars 335, 20 mm; cover 50 mm;
//   openings 6500 mm; column 600 x 1800 mm, exposure 200 mm, three steps
//   400 out / 400 high; 4 anchor bolts of grade 35, diameter chosen.
//   step1.dat:  Na 600, Nx 60, Ny 50; Te 450, Tx 50, Ty 40 kN.
//   step10.dat: Na 520, Nx 45, Ny 40; Te 250, Tx 30, Ty 25 kN (gravity).
// Sample tables: T_B5017 code 1: gamma_f 1.10 (column 3; the gravity form
//   takes column 2: 0.90), overturning 1.10; T_B5019 C20: ft 1.10;
//   T_B5021 335: fy 300; T_B6311 class 4: hc = 3.0 B; T_B6312 class 4:
//   gamma_s 16, alpha 22 deg (0 for the gravity form); T_B7220 code 4:
//   eta_b 0.15, eta_d 1.4; T_B505: plain concrete 23 kN/m^3; T_Design:
//   min depth 0.5 m, column rho 0.2 %; T_B9410 C20: 200 kPa at ratio 1.0;
//   T_B5023 grade 35: 190 N/mm^2.
//
// Header: SOURCE_DATE_EPOCH 1700000000 = 2023-11-14 22:13 UTC.
// Sizes: B = 0.6 + 2 x 1.2 = 3.0 m, H = 1.8 + 1.2 = 3.0 m, D = 2.8 m,
//   ht = 2.4 m, hc = 9.0 m; step widths 1.4, 2.2, 3.0 m.
// Volumes: Vc = 0.36 x 1.8 + (1.96 + 4.84 + 9.0) x 0.4 = 6.968 m^3;
//   V0 = 6.968 - 0.36 x 0.2 - 9 x 0.4 = 3.296; prism soil 2.8 x 9 - 6.896 =
//   18.304 m^3.  step1: B' = 3 + 4.8 tan 22 = 4.9393 < 6.5 m (no overlap),
//   Vt = 0.8 (9 + B'^2 + 3 B') = 38.5719; step10: Vt = ht B^2 = 21.6 m^3.
// 1 Uplift: step1 x = |50, 40| / 450 = 0.142: gamma_e 1; T = 1.1 x 450 =
//   495.00; R = (38.5719 - 3.296) x 16 + 23 Vc = 724.68 kN.  step10
//   x = |30, 25| / 250 = 0.1562: gamma_e = 1 - 0.0062 x 0.1 / 0.25 = 0.9975;
//   T = 0.9 x 250 = 225.00; R = 0.99752 x 18.304 x 16 + 160.264 = 452.40.
// 2 Bearing: Gc = 23 Vc = 160.264, Gs = (21.6 - 3.296) x 17.5 = 320.32;
//   W = 4.5 m^3; step1 P = (1.2 x 480.584 + 600) / 9 = 130.74, +- (180 +
//   150) / W: 204.08 / 57.41; step10 P = 121.86, +- (135 + 120) / W:
//   178.52 / 65.19 kPa; fa = 180 + 1.4 x 17.5 x (2.8 - 0.5) = 236.35 (no
//   width term at B = 3 m), / 0.75 = 315.13, x 1.2 = 378.16 kPa.
// 3 Uplift overturning: a = 3 x 0.707 = 2.121; step1 Ms = (64.031 x 2.6 +
//   2.121 x 450) x 1.1 = 1233.02, Mr = (160.264 + 35.2759 x 16) x 1.2 a =
//   1844.45; step10 Ms = (39.051 x 2.6 + 2.121 x 250) x 1.1 = 694.96,
//   Mr = (160.264 + 18.304 x 16) x 1.2 a = 1153.30 kNm.
// 4 Compression overturning: Ms = (|Nx, Ny| x 3 - a Na) x 1.1 < 0: 0.00;
//   Mr = (160.264 + 18.304 x 17.5) x 1.2 a = 1223.18 kNm (both jobs).
// Column bars (20 mm, h0 = 0.48 m, stirrup 6): step1 ex 0.2, ey 0.16,
//   As = 1.1 x 900000 x 1.25 / 300 = 4125 -> 14 bars, 5 a side;
//   Sx = 3300 x 0.8125 = 2681, Sy = 3300 x 0.8625 = 2846 < 10 x 314.16 =
//   3142; ratio 0.4363 %; spacing (600 - 100 - 20) / 4 = 120; 16 bars.
//   step10 ex 0.216, ey 0.18, As = 2429 -> 8 bars, 3 a side; Sx = 1925 >
//   1885 needs 4 a side, Sy = 1856; provided 2513; ratio 0.3491 %;
//   spacing 160; 12 bars.
// Step compression: M = max(Nx, Ny) x H over W = 4.5; p at each step's
//   face averaged with the edge pressure, from the lowest step up; ratio
//   height / projection 1.0: 200 kPa.  step1 106.67 / 26.67 kPa: 101.33,
//   96.00, 90.67; step10 87.78 / 27.78: 83.78, 79.78, 75.78.
// Step shear: ring W = (3^4 - 0.6^4) / 18 = 4.4928, lever 2.6 m,
//   q = Te / 8.64; V_R = 0.4 x (1.4, 2.2, 3.0) x (1.2, 0.8, 0.4) x 1100 =
//   739.20, 774.40, 528.00.  step1 (M = 130) 150.00, 129.01, 80.25;
//   step10 (M = 78) 85.00, 73.33, 45.74.
// Step tension (22 kN/m^3, limit 0.59 x 1100 = 649): step1 N0 = 450 -
//   22 x 0.36 x 1.8 = 435.744, H = 90: 513.18, 179.34, 80.31; step10
//   N0 = 235.744, H = 55: 298.03, 101.90, 43.85 kPa.
// Anchor bolts: step1 Ar = 450000 / (190 x 4) = 592.1 -> M33 (694 mm^2,
//   spacing 200); step10 Ar = 328.9 -> M24 (353 mm^2, spacing 140).
// Drawing data: type 1 for job codes 1 and 10; no plate or step bars (DESI
//   20 0 0 0, counts 5 or 4 then 0 0 0), bottom cover 70 for a stepped
//   foundation; scales 25 (H 3000 > 2000) and 10 (column 600 <= 700).
//
// ==== slab_column_design and slab_column_sunk_design on slab2 and slab21 
// Check runs (CalcMode 1) of slab_column_design on the sample
// job slab2.dat and of slab_column_sunk_design on slab21.dat (the same
// foundation sunk into a 20 degree hillside).  The complete calculation
// report <job>.res and drawing data file <job>.cad are compared byte for
// byte (GBK) with tests/data/expected/slab2.res, slab2.cad, slab21.res and
// slab21.cad, and the run must end with its closing box and exit code 0.
//
// The expected files were worked out independently of the programs by
// tests/data/expected/derive_slab2_21.py, which re-derives every value from
// the job file, the sample tables and the design formulas and writes each
// line with its line format (ties rounded away from zero); the programs'
// output was then compared with them line by line.  The test does not run
// the script.  Where the numbers come from, block by block:
//
// Job (both): Na 820.5, Nx 92.4, Ny 78.6, Te 615.0, Tx 86.2, Ty 71.3 kN;
//   soil class 4, bearing correction code 2, fak 180 kPa, layers 1.2 m
//   (17.0) and 3.8 m (18.5); no groundwater, no weak layer; C25; bars 335
//   (column 22 mm, steps 14, plate 14); cover 50 mm; openings 8600 mm;
//   column 800 x 2800 mm, exposure 200 mm, two steps 700 out / 400 high;
//   4 anchor bolts of grade 35, M36 given.  slab21.dat adds the hillside
//   line 1 0 0 20 1500: leg A, slope along the line (0 deg), straight
//   column, hillside 20 deg, edge distance 1500 mm.
// Sample tables: T_B5017 code 1: gamma_f 1.10 (column 3), overturning 1.10;
//   T_B5019 C25: ft 1.27; T_B5021 335: fy 300, xi 0.55; T_B6311 class 4:
//   hc = 3.0 B; T_B6312 class 4: gamma_s 16, alpha 22 deg; T_B7220 code 2:
//   eta_b 0, eta_d 1.0; T_B505: reinforced 24 kN/m^3; T_Design: min depth
//   0.5 m, column rho 0.2 %, plate lambda 2.5, plate rho 0.15 %,
//   eccentricity 1/6; T_Bhc70: 70 mm; T_B5023 grade 35: 190 N/mm^2;
//   T_Bolt M36: 817 mm^2, spacing 220.
//
// Header: SOURCE_DATE_EPOCH 1700000000 = 2023-11-14 22:13 UTC.
// Sizes: B = 0.8 + 2 x 1.4 = 3.6 m, H = 2.8 + 0.8 = 3.6 m, D = 3.4 m,
//   ht = 3.0 m, B1 = 2.2 m (straight column: no top offsets).
// Volumes: Vc = 0.64 x 2.8 + 2.2^2 x 0.4 + 3.6^2 x 0.4 = 8.912 m^3;
//   B' = 3.6 + 6 tan 22 = 6.02416, Vt = 1.0 x (B^2 + B'^2 + B B') =
//   70.9374 m^3 (ht < hc = 10.8 m); openings 8.6 m > B': no overlap;
//   V0 = 8.912 - 0.64 x 0.2 - 3.6^2 x 0.4 = 3.6 m^3.
// 1 Uplift: x = |Tx, Ty| / Te = 111.866 / 615 = 0.18190 in the first row
//   of T_B6212: gamma_e = 1 - 0.0319 x 0.1 / 0.25 = 0.98724; T = 1.1 x 615 =
//   676.50 kN.  Level ground (printed for code 2, silent for code 21):
//   R = gamma_e (Vt - V0) 16 + 24 Vc = 1277.54 kN.  Hillside (code 21
//   only): no lean, L = 3.0 / tan 20 - 1.8 - 1.5 = 4.94243 m, h' = L tan 20
//   / (1 + tan 22 tan 20) = 1.56828 m (prism 1.43 m); Vc' = 0.64 x 2.8 +
//   2.2^2 x 0.4 + 3.6^2 x 0.4 = 8.912 m^3; V = h' (B^2 + 2B h' tan 22 +
//   4/3 h'^2 tan^2 22) = 28.3190 m^3; le = 0.2 m; R = [(ht - h') B^2 + V -
//   (Vc' - 0.64 x 0.2 - 3.6^2 x 0.4)] x 16 x gamma_e + 24 Vc' = 897.44 kN.
// 2 Bearing: Gc = 24 Vc = 213.888, Gs = (B^2 ht - V0) x 17 = 599.76 kN;
//   Mx = 3.6 x 92.4 = 332.64, My = 3.6 x 78.6 = 282.96 kNm, W = B^3 / 6 =
//   7.776 m^3; P = (1.2 (Gc + Gs) + 820.5) / B^2 = 138.65, Pmax / Pmin =
//   P +- 615.6 / W = 217.81 / 59.48 kPa; fa = 180 + 1.0 x 17 x (3.4 - 0.5)
//   = 229.3, / 0.75 = 305.73, x 1.2 = 366.88 kPa.
// 3 Uplift overturning: a = 3.6 x 0.707 = 2.5452; Ms = (111.866 x 3.2 +
//   a x 615) x 1.1 = 2115.60; Mr = (24 Vc + (Vt - V0) x 16) x 1.2 a =
//   3943.90 kNm.
// 4 Compression overturning: Ms = (|Nx, Ny| x 3.6 - a x 820.5) x 1.1 < 0:
//   0.00; Mr = (24 Vc + (D B^2 - Vc + 0.64 x 0.2) x 17) x 1.2 a = 2485.08.
// Column bars (22 mm, h0 = 0.8 - 0.1 - 0.022 = 0.678 m): ex = 86.2 x 2.8 /
//   615, ey = 71.3 x 2.8 / 615; As = 1.1 x 2000 Te (ex/h0 + 0.5 + ey/h0) /
//   300 = 7025 mm^2: 19 bars, 6 a side; Sx = 4383 needs 7 a side, Sy =
//   4683 < 2 x 7 x 380.13 = 5322 mm^2; ratio 7 x 380.13 / 0.64e6 =
//   0.4158 % >= max(0.2, 0.45 x 1.27 / 300 x 100); stirrup 8 (column
//   800 mm); spacing (800 - 100 - 22) / 6 = 113 mm; 24 main bars.
// Plate bars (b' = 2.2, b = 3.6, hp = 0.4 m; Mp = (2b + b') ((pmax - pmin)
//   (b + b') / 2b + pmin + pmax) (b - b')^2 / 48): lower Na / b^2 +- 332.64
//   / W = 106.09 / 20.53 kPa, Mp 75.05 kNm, h0 = 0.4 - 0.091, As 1117:
//   8 + 7 bars for 0.15 % of 0.4 x 3.6, 19 for spacings <= 200 mm; upper
//   (Te over b^2 - 0.64, I = (b^4 - 2.2^4) / 12, lever 3.2 m) 91.14 / 8.70
//   kPa, Mp 63.81, As 892: 6 + 9 -> 19 bars; steps (hs = 0.8 m, I = (b^4 -
//   0.64^2) / 12, lever 2.8 m, cantilever from the 0.8 m column) 81.03 /
//   18.80 kPa, Mp 180.15, As 1136: 8 + 10 bars for 0.15 % of 2.2 x 0.8,
//   spacing (2200 - 114) / 17 = 123 mm.
// Punching (ft 1.27, beta_hp 1, h0 = h - 0.071): 1-1 at 2.2, ab 2.858:
//   F = 0.5 x 6.458 x 0.371 x 106.09 = 127.09 < R = 0.7 x 1.27 x 2.529 x
//   0.329 x 1000 = 739.68; 2-2 (h 0.8, at 0.8, h0 0.729): 208.50 < 990.92 kN.
// Shear: 1-1 R = 0.6 x 3.6 x 0.329 x 1270 = 902.51, V from the upper layer
//   168.75; 2-2 R = 0.6 x 2.2 x 0.729 x 1270 = 1222.10, V from the step
//   layer 212.32 kN.
// Step tension (22 kN/m^3, H = Tx + Ty = 157.5): N0 = 615 - 22 x 0.64 x 2.8
//   = 575.576; 1-1 (2.2 m, gamma_1 = 1.55 (0.7 + 120/1600)) N0 / 4.84 +
//   441 / (1.20125 x 1.77467) = 325.79; 2-2 (N0 - 22 x 4.84 x 0.4) / 12.96 +
//   504 / (1.20125 x 7.776) = 95.08 < 0.59 x 1270 = 749.30 kPa.
// Concrete and bolts: 8.912 x 1 m^3; Ar = 615000 / (190 x 4) = 809 mm^2
//   <= 817 mm^2 of the given M36; 4 x 1 bolts.
// Drawing data: type 2 for job codes 2 and 21; DESI bars 22 14 14 14 and
//   counts 7 18 19 19, bottom cover 70; scales 25 (H 3600 > 2000) and 15
//   (column 800 > 700); BOLT grade 35, 4 x M36 at spacing 220; the DRAW
//   table passed through.
//
// ==== slab_inclined_design and slab_inclined_sunk_design on slab3 and slab31 
// Check runs (CalcMode 1) of slab_inclined_design on the
// sample job slab3.dat and of slab_inclined_sunk_design on slab31.dat (the
// same foundation on a 25 degree hillside).  The complete calculation report
// <job>.res and drawing data file <job>.cad are compared byte for byte (GBK)
// with tests/data/expected/slab3.res, slab3.cad, slab31.res and slab31.cad,
// and the run must end with its closing box and exit code 0.
//
// The expected files were worked out independently of the programs by
// tests/data/expected/derive_slab3_31.py, which re-derives every value from
// the job file, the sample tables and the design formulas and writes each
// line with its line format (ties rounded away from zero); the programs'
// output was then compared with them line by line.  The test does not run
// the script.  Where the numbers come from, block by block:
//
// Job (both): Na 820.5, Nx 92.4, Ny 78.6, Te 615.0, Tx 86.2, Ty 71.3 kN;
//   soil class 4, bearing correction code 2, fak 180 kPa, layers 1.2 m
//   (17.0) and 3.8 m (18.5); no groundwater, no weak layer; C25; bars 335
//   (column 22 mm, steps 14, plate 14); cover 50 mm; openings 8600 mm;
//   column 600 x 2800 mm, exposure 200 mm, two steps 700 out / 400 high;
//   angle Q235 (2351) L160x14, gauge 60, 4329.6 mm^2, link bolts 2 rows of
//   2 M20, 500 mm above the top; slopes 0.1 / 0.1; anchors grade 235 M20.
//   slab31.dat adds: leg A, slope across the line (0 deg), column leaning
//   with the slope (+1), hillside 25 deg, edge distance 1500 mm.
// Sample tables: T_B5017 code 1: gamma_f 1.10 (column 3), overturning 1.10;
//   T_B5019 C25: fc 11.9, ft 1.27, Ec 28000; T_B5021 335: fy 300, xi 0.55;
//   T_B6311 class 4: hc = 3.0 B; T_B6312 class 4: gamma_s 16, alpha 22 deg;
//   T_B7220 code 2: eta_b 0, eta_d 1.0; T_B505: reinforced 24 kN/m^3;
//   T_Design: min depth 0.5 m, column rho 0.2 %, plate lambda 2.5, plate rho
//   0.15 %, eccentricity 1/6; T_Bhc70: 70 mm; T_xcJG 2351: 215 / 125 MPa;
//   T_xcMS 235: 140 MPa.
//
// Header: SOURCE_DATE_EPOCH 1700000000 = 2023-11-14 22:13 UTC.
// Loads in the column axes: n = (0.1, 0.1, 1) / sqrt(1.02) for compression
//   (quadrant 0, v = -Na) and (-0.1, -0.1, 1) / sqrt(1.02) for uplift
//   (quadrant 3), turned by the shortest rotation: Na' 829.35, Nx' 10.32,
//   Ny' 3.48; Te' 624.54, Tx' 24.53, Ty' 9.63 kN.
// Sizes: B = 0.6 + 2 x 1.4 = 3.4 m, H = 2.8 + 0.8 = 3.6 m, D = 3.4 m,
//   ht = 3.0 m, B1 = 2.0 m, column length L = 2.8 sqrt(1.02) = 2.82786 m.
// Volumes: column section 0.36 x 1.01 = 0.3636 m^2; Vc = 2.0^2 x 0.4 +
//   3.4^2 x 0.4 + 0.3636 x 2.8 = 7.24208 m^3; B' = 3.4 + 6 tan 22 = 5.82416,
//   Vt = 1.0 x (B^2 + B'^2 + B B') = 65.2829 m^3 (ht < hc = 10.2 m); the
//   openings 8600 + 2 x 0.1 x 3600 = 9320 mm > B': no overlap;
//   V0 = Vc - 0.3636 x 0.2 - 3.4^2 x 0.4 = 2.54536 m^3.
// 1 Uplift: x = |(86.2 - 61.5, 71.3 - 61.5)| / 615 = 0.0432: gamma_e 1.0;
//   T = 1.1 x 615 = 676.50 kN; level ground: R = (Vt - V0) x 16 + 24 Vc =
//   1177.61 kN.  Hillside: m = ht x 0.1 = 0.3 m, L = 3.0 / tan 25 - 1.7 -
//   1.5 - 0.3 = 2.93352 m, h' = L tan25 / (1 + tan22 tan25) = 1.15106 m
//   (prism 1.85 m); Vc' = 0.36 L + 2.0^2 x 0.4 + 3.4^2 x 0.4 = 7.24203 m^3;
//   V = h' (B^2 + 2B h' tan22 + 4/3 h'^2 tan^2 22) = 17.2783 m^3;
//   le = 0.2 sqrt(1.02); R = [(ht - h') B^2 + V - (Vc' - 0.36 le -
//   B^2 x 0.4)] x 16 + 24 Vc' = 751.52 kN.
// 2 Bearing: Gc = 24 Vc = 173.810, Gs = (B^2 ht - V0) x 17 = 546.289 kN;
//   Mx = 3.6 x 92.4 - 0.36 x 820.5 = 37.26, My = 3.6 x 78.6 - 295.38 =
//   -12.42 kNm (the lean outweighs Ny: the moment presses on the other
//   edge, so its magnitude counts); W = B^3 / 6 = 6.55067 m^3;
//   P = (1.2 (Gc + Gs) + 820.5) / B^2 = 145.73, Pmax / Pmin = P +- (37.26 +
//   12.42) / W = 153.31 / 138.14 kPa; fa = 180 + 1.0 x 17 x (3.4 - 0.5) =
//   229.3, / 0.75 = 305.73, x 1.2 = 366.88 kPa.
// 3 Uplift overturning: a = 3.4 x 0.707 = 2.4038, e = 0.36 sqrt 2;
//   Ms = (|Tx, Ty| x 3.2 + (a - e) x 615) x 1.1 = 1675.52; Mr = (24 Vc +
//   (Vt - V0) x 16) x 1.2 a = 3396.89 kNm.
// 4 Compression overturning: Ms = (|Nx, Ny| x 3.6 - a x 820.5) x 1.1 < 0:
//   0.00; Mr = (24 Vc + (D B^2 - Vc + 0.3636 x 0.2) x 17) x 1.2 a = 2077.17.
// Column bars (22 mm, h0 = 0.478 m): As = max(1.1 x 2000 (Nx' + Ny') L /
//   h0 / 300, 1.1 x 2000 (Tx' + Ty') L / h0 / 300) = 1482.0 mm^2; m0 = 4,
//   raised to 8; 3 bars a side; Asx = 2200 (Ty' L / h0 + 2 Tx' L / 3 / h0) /
//   300 = 1127, Asy = 2200 (2 Ty' L / 3 / h0 + Tx' L / h0) / 300 = 1343 <
//   2 x 3 x 380.13 = 2281 mm^2; ratio 3 x 380.13 / 0.36e6 = 0.3168 % >=
//   max(0.2, 0.45 x 1.27 / 300 x 100); stirrup 6; spacing (600 - 100 - 22) / 2.
// Plate bars (b' = 2.0, b = 3.4, hp = 0.4 m; Mp = (2b + b') ((pmax - pmin)
//   (b + b') / 2b + pmin + pmax) (b - b')^2 / 48): lower Na / b^2 +-
//   37.26 / W = 76.67 / 65.29 kPa, Mp 54.26 kNm, h0 = 0.4 - 0.091, As 807,
//   6 + 8 bars for 0.15 % of 0.4 x 3.4, 18 for spacings <= 200 mm; upper
//   (Te over b^2 - 0.3636, I = (b^4 - 2.0^4) / 12, lever 3.2 m, M = 3.2 x
//   (86.2 - 61.5)) 68.64 / 41.22 kPa, Mp 47.30, As 661, 5 + 9 -> 18 bars;
//   steps (hs = 0.8 m, I = (b^4 - 0.3636^2) / 12, lever 2.8 m, cantilever
//   from 0.6 / cos(atan 0.1)) 65.50 / 44.36 kPa, Mp 147.56, As 931, 7 + 9 bars
//   for 0.15 % of 2.0 x 0.8, spacing (2000 - 114) / 15.
// Punching (ft 1.27, beta_hp 1): 1-1 h0 0.329, am 2.329: R = 681.19, F =
//   0.5 (3.4 + 2.658) 0.371 x 76.67 = 86.15; 2-2 h0 0.729, am 1.329:
//   R = 861.30, F = 140.39 kN.
// Shear: 1-1 R = 0.6 x 3.4 x 0.329 x 1270 = 852.37, V from the upper layer
//   124.39; 2-2 R = 0.6 x 2.0 x 0.729 x 1270 = 1111.00, V from the step
//   layer 171.21 kN.
// Step tension (22 kN/m^3, H = Tx + Ty = 157.5, gamma_1 = 1.55 x 0.775):
//   N0 = 615 - 22 x 0.36 x 2.8; 1-1 N0 / 4 + 441 / (1.20125 x 8/6) = 423.54,
//   2-2 (N0 - 22 x 4 x 0.4) / 11.56 + 504 / (1.20125 x 6.5507) = 112.29 <
//   0.59 x 1270 = 749.30 kPa.
// Angle: sigma = Na' / 4329.6 = 191.55 (net section for Te': 167.5);
//   tau = 24.53 x 1000 x 1.5 / 160 / 14 = 16.43; principal
//   sqrt(191.55^2 + 3 x 16.43^2) = 193.65 MPa; anchors: n0 = ceil(829.35e3 /
//   (0.43 x 314.16 x sqrt(28000 x 11.9))) = 11, Nc = 140 x 314.16 / 1000 =
//   43.98 kN: 19 anchors (43.65 kN each), one row (160 < 180 mm).
// Drawing data: type 3 for job codes 3 and 31; DESI bars 22 14 14 14 and
//   counts 3 16 18 18; scales 25 (H 3600 > 2000) and 10 (column 600 <= 700).
//
// ==== slab_inclined_design and slab_inclined_bolt_design on slab30 and slab32 
// Check runs (CalcMode 1) of the slab inclined-column
// programs on the sample jobs slab30.dat (slab_inclined_design, job code 30:
// inserted angle, axial form of the column check, compression foundation)
// and slab32.dat (slab_inclined_bolt_design, job code 32: anchor bolts,
// tension foundation).  The complete calculation report <job>.res and the
// complete drawing data file <job>.cad are compared byte for byte (GBK)
// with the files stored in tests/data/expected/, together with the closing
// message and the exit code.
//
// The stored files were worked out by hand: tests/data/expected/
// derive_slab30_32.py re-derives every value from the job, the sample
// tables and the design formulas and writes the files with the report's
// line formats (fixed point, ties away from zero).  The test does not run
// it.  Where each block's numbers come from (both jobs have the same loads,
// soil, materials and sizes; they differ in the type block and load kind):
//
// Tables: T_B5017 code 1 (gamma_f 1.10, overturning 1.10); T_B5019 C25
// (fc 11.9, ft 1.27, Ec 28000); T_B5021 335 (fy 300, xi 0.550); T_B6312
// class 4 (gamma_s 16, uplift angle 22 deg); T_B6311 class 4 (hc = 3.0 B);
// T_B7220 code 2 (eta_b 0, eta_d 1.0); T_B505 (reinforced concrete 24);
// T_Design (column minimum 0.2 %, plate ratio limit 2.5, plate minimum
// 0.15 %, eccentricity limit 6); T_Bhc70 70 mm; T_xcJG 2351 ([sigma] 215,
// [tau] 125); T_xcMS 235 (anchor shear 140); T_B5023 grade 35 (190);
// T_Bolt M36 (817 mm^2, spacing 220).  Date: SOURCE_DATE_EPOCH
// 1700000000 = 2023-11-14 22:13 UTC.
//
// Header and input: the job's values with the line formats.  Loads in the
// column axes (slopes 0.1 / 0.1): r = sqrt(1.02), column axis n = (+-0.1 /
// r, +-0.1 / r, 1 / r), shortest rotation of the vertical onto n:
//   compression (quadrant 0, v = -820.5, x = 92.4, y = 78.6):
//     v' = -n_x x - n_y y + n_z v = -829.348, x' = 10.316, y' = -3.484;
//   uplift (quadrant 3, v = 615, x = 86.2, y = 71.3):
//     v' = 624.536, x' = 24.530, y' = 9.630.
//
// Sizes: column 800 x 2800 mm, exposure 200, two steps 700 out and 400
// high: B = 0.8 + 2 x 1.4 = 3.6 m, H = 3.6, D = 3.4, ht = 3.0 m,
// B1 = 2.2 m, B2 = 3.6 m.
//
// 1 Uplift: x = |(86.2 - 61.5, 71.3 - 61.5)| / 615 = 0.0432 <= 0.15, so
//   gamma_e = 1.  ht = 3.0 <= hc = 10.8: B' = 3.6 + 6 tan 22 = 6.02416,
//   Vt = (B^2 + B'^2 + B B') = 70.9374 m^3; openings 8.6 + 2 x 0.1 x 3.6 =
//   9.32 m > B', no overlap.  Column area 0.64 x 1.01 = 0.6464 m^2,
//   Vc = 2.2^2 x 0.4 + 3.6^2 x 0.4 + 0.6464 x 2.8 = 8.92992 m^3,
//   V0 = Vc - 0.6464 x 0.2 - 0.4 x 12.96 = 3.61664 m^3.
//   T = 1.1 x 615 = 676.50; R = (70.9374 - 3.61664) x 16 + 8.92992 x 24 =
//   1291.45 kN.
// 2 Bearing: Gc = 214.318, Gs = (12.96 x 3.0 - 3.61664) x 17 = 599.477;
//   Mx = |3.6 x 92.4 - 0.36 x 820.5| = 37.26, My = |3.6 x 78.6 - 295.38|
//   = 12.42 (the lean of Na outweighs Ny: the moment turns the other way
//   and presses on the opposite edge), W = 3.6^3 / 6 = 7.776;
//   N' = 1.2 (Gs + Gc) + 820.5 = 1797.054, P = N' / 12.96 = 138.66,
//   Pmax / Pmin = P +- (Mx + My) / W = 145.05 / 132.27;
//   fa = 180 + 1.0 x 17 x (3.4 - 0.5) = 229.3, / 0.75 = 305.73, x 1.2 =
//   366.88 kPa.
// 3 Uplift overturning: a = 3.6 x 1.414 / 2 = 2.5452, e = 0.36 sqrt 2;
//   Ms = (111.874 x 3.2 + (a - e) x 615) x 1.1 = 1771.18; Mr = 1291.45 x
//   1.2 x a = 3944.40 kNm.
// 4 Compression overturning: 121.31 x 3.6 - a x 820.5 < 0, so Ms = 0;
//   prism soil 3.4 x 12.96 - (8.92992 - 0.12928) = 35.2634 m^3;
//   Mr = (214.318 + 35.2634 x 17) x 1.2 x a = 2485.53 kNm.
//
// Column main bars (22 mm given, axial form of codes 30 and 32):
//   h0 = 0.8 - 0.1 - 0.022 = 0.678; ex = 86.2 x 2.8 / 615 = 0.39246,
//   ey = 0.32462, k = ex / h0 + 0.5 + ey / h0 = 1.55763; As = 1.1 x 2000 x
//   624.536 x k / 300 = 7134 (the moment form, 1045, is smaller): 19 bars,
//   6 per side; Sx = 1.1 x 2000 x Te' ((2 ex / 6) / h0 + 6 / 20 + ey / h0) /
//   300 = 4450 (2 x 6 x 380.13 = 4562 covers it); Sy with mx = 6 = 4756
//   needs 7 per side; 2 x 7 x 380.13 = 5322 mm^2; ratio 7 x 380.13 /
//   640000 = 0.4158 % >= 0.2 %; spacing (800 - 100 - 22) / 6 = 113 mm;
//   stirrups 8 mm (800 mm column).  24 main bars, 7 per side in the DESI
//   section.
// Plate, lower layer (downward): b' = 2.2, b = 3.6, hp = 0.4 (ratio
//   floor(17.5) / 10 = 1.7 <= 2.5); eccentricity 37.26 / 820.5 = 0.045 <
//   B / 6; M = the larger of |3.6 x 92.4 - 0.1 x 820.5 x 3.6| = 37.26 and
//   |3.6 x 78.6 - 295.38| = 12.42; p = 820.5 / 12.96 +- 37.26 / 7.776 = 68.10 / 58.52; Mp = 51.56;
//   h0 = 0.4 - (21 + 70) / 1000 = 0.309; As = Mp x 1000 / ((h0 - 0.55 h0 /
//   2) 300) = 767 -> 5 bars of 14, 0.15 % of 0.4 x 3.6 adds 10 (15 bars,
//   2309 mm^2, 0.1604 %), the 200 mm rule adds 4: 19 at 193.7 mm.
// Plate, upper layer (uplift): A = 12.96 - 0.6464, I = (3.6^4 - 2.2^4) /
//   12, lever 3.2: M = (86.2 - 61.5) x 3.2 = 79.04; p = 615 / A +- M / W
//   = 61.76 / 38.13; Mp = 45.65; h0 = 0.329; As = 638 -> 5 + 10, 19 bars.
// Step layer: hs = 0.8, I = (3.6^4 - 0.6464^2) / 12, lever 2.8:
//   M = 69.16; p = 58.86 / 41.03; Mp (inner width 0.8 sqrt 1.01) = 144.43;
//   h0 = 0.729; As = 911 -> 6 + 12 for 0.15 % of 2.2 x 0.8; spacing
//   (2200 - 114) / 17 = 123 mm: 18 bars.
// Punching (h0 = h - 0.071, beta 1): section 1 h 0.4, at 2.2, ab 2.858:
//   F = 0.5 x 6.458 x 0.371 x 68.10 = 81.58, R = 0.7 x 1.27 x 2.529 x 0.329
//   x 1000 = 739.68; section 2 h 0.8, at 0.8, ab 2.258: 133.84 / 990.92.
// Shear: section 1 (a 2.2, b 3.6, w 3.6, upper-layer pressures) 120.70 /
//   902.51; section 2 (a 0.8, w 2.2, step-layer pressures) 170.61 /
//   1222.10 kN.
// Plain-concrete tension: N0 = 615 - 22 x 0.64 x 2.8 = 575.576,
//   H = 86.2 + 71.3 = 157.5; section 1 (2.2 m, gamma1 1.20125):
//   575.576 / 4.84 + 2.8 H / (1.20125 x 2.2^3 / 6) = 325.79; section 2
//   (3.6 m): (575.576 - 22 x 4.84 x 0.4) / 12.96 + 3.2 H / (1.20125 x
//   7.776) = 95.08; limit 0.59 x 1.27 x 1000 = 749.30 kPa.
// Concrete: 8.930 m^3 x 1.
// slab30, inserted angle L160x14 (A 4329.6), two link-bolt rows of M20:
//   sigma = max(829.35e3 / 4329.6, 624.54e3 / (4329.6 - 21.5 x 2 x 14)) =
//   191.55; tau = 1.5 x 24.53e3 / (160 x 14) = 16.43; principal
//   sqrt(191.55^2 + 3 tau^2) = 193.65 MPa; anchors M20: start
//   ceil(829.35e3 / (0.43 x 314.16 x sqrt(28000 x 11.9))) = 11, capacity
//   140 x 314.16 / 1000 = 43.98 kN, 829.35 / 19 = 43.65 < 43.98: 19
//   anchors, one row (160 < 180 mm).  Drawing type 30, load kind 2.
// slab32, anchor bolts: Ar = 615000 / (190 x 4) = 809 mm^2 < 817 mm^2 of
//   the given M36.  Drawing type 32, load kind 1, BOLT with the slopes.
// Drawing scales: H = 3600 > 2000 mm gives 25, the 800 mm column 15.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/harness.h"

namespace {

struct CheckRunCase {
    const char* program;
    const char* job;           // sample job under C:\TFD\jobs, without extension
    const char* closing_text;  // GBK
};

// Check runs of the stepped program close with the same text for both job
// codes (chosen by the program's type, not the job's).
const CheckRunCase kCases[] = {
    {"stepped_column_design", "step1", "台阶直柱基础设计计算完成!"},
    {"stepped_column_design", "step10", "台阶直柱基础设计计算完成!"},
    {"slab_column_design", "slab2", "板式直柱基础设计计算完成!"},
    {"slab_column_sunk_design", "slab21", "板式直柱(下沉)基础设计计算完成!"},
    {"slab_inclined_design", "slab3", "板式斜柱基础设计计算完成!"},
    {"slab_inclined_sunk_design", "slab31", "板式斜柱(下沉)基础设计计算完成!"},
    {"slab_inclined_design", "slab30", "板式斜柱基础设计计算完成!"},
    {"slab_inclined_bolt_design", "slab32", "板式斜柱(地拴)基础设计计算完成!"},
};

class CheckRun : public testing::TestWithParam<CheckRunCase> {
protected:
    std::string root;
    void SetUp() override { root = h_make_root(true); }
    void TearDown() override { h_cleanup(root); }
};

std::string expected_file(const std::string& name) {
    return h_read(h_source_dir() + "/tests/data/expected/" + name);
}

// First differing line (UTF-8, numbered from 1), or "" when equal.
std::string first_difference(const std::string& got, const std::string& want) {
    size_t g = 0, w = 0;
    for (int line = 1;; ++line) {
        size_t ge = got.find('\n', g), we = want.find('\n', w);
        std::string gl = got.substr(g, ge == std::string::npos ? std::string::npos : ge - g);
        std::string wl = want.substr(w, we == std::string::npos ? std::string::npos : we - w);
        if (gl != wl || (ge == std::string::npos) != (we == std::string::npos))
            return "line " + std::to_string(line) + ":\n  got:  " + h_utf8(gl) +
                   "\n  want: " + h_utf8(wl);
        if (ge == std::string::npos) return got == want ? "" : "trailing bytes";
        g = ge + 1;
        w = we + 1;
    }
}

TEST_P(CheckRun, CompleteReportAndDrawingData) {
    const CheckRunCase& c = GetParam();
    const std::string job = std::string("C:\\TFD\\jobs\\") + c.job;
    ProgRun r = h_run(root, c.program, {job + ".dat"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, h_box(job + ".dat", c.closing_text));
    EXPECT_EQ(r.out, "");

    for (const char* ext : {".res", ".cad"}) {
        const std::string want = expected_file(std::string(c.job) + ext);
        ASSERT_FALSE(want.empty()) << "missing expected file " << c.job << ext;
        ASSERT_TRUE(h_exists(h_host(root, job + ext))) << c.job << ext;
        const std::string got = h_read(h_host(root, job + ext));
        EXPECT_EQ(got, want) << c.job << ext << " differs at " << first_difference(got, want);
    }
}

INSTANTIATE_TEST_SUITE_P(SampleJobs, CheckRun, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CheckRunCase>& i) {
                             return std::string(i.param.job);
                         });

}  // namespace
