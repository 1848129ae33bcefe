// Anchor bolts of a job (T_Bolt.txt rows): the choice or the check of the
// bolt diameter, shared by the slab, excavated and rock families.
//
// Units: bolt diameters mm, bolt areas mm^2, forces kN.
#pragma once

// Anchor bolts of the job (T_Bolt.txt rows).
struct BoltChoice {
    double required_area;  // te * 1000 / (bolt strength * bolt count) (mm^2)
    double dia;            // diameter of the chosen (or given) row (mm)
    double area;           // its effective area (mm^2)
    double spacing;        // its third value, written with the bolt (BOLT section)
};
extern BoltChoice g_bolt_choice;

// Chooses (JobBolt.bolt_dia 0) or checks (given diameter) the anchor bolts;
// 0 when adequate, else a positive value.  Captions CHECK_BOLT_CAPTION.
double check_bolts();
