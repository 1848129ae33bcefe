// The slab straight-column programs (type 2, and 21 sunk into a slope) and
// the stepped straight-column program (type 1, also the gravity form coded
// 10 in the job): their run drivers and check sequences.
//
// All three are the design template with their own run driver and check
// sequence.  The slab programs optimise with the template optimiser; the
// stepped program lays its steps out from the base width (opti_stepped.h).
// The stepped program's own checks (step compression with the rigid-angle
// requirement, step shear) are declared in checks.h.
#pragma once

// Check sequence of the slab straight-column programs: uplift (and, for a
// job coded 21, the hillside uplift as well), bearing, weak layer,
// overturning, column, plate and step bars, punching and shear of one or
// two sections, step tension, anchor bolts; the concrete and anchor-bolt
// report sections when reporting.  Returns CHECK_PASSED,
// CHECK_FAILED_STABILITY or CHECK_FAILED_STRENGTH (checks.h).
double check_all_slab_column();
// Check sequence of the stepped program: uplift, bearing, weak layer,
// overturning, column bars, step compression, step shear, step tension,
// anchor bolts; the closing report sections when reporting.
double check_all_stepped();
