// Soil formulas shared by the slab and excavated families.
#pragma once

// Corrected bearing capacity fa (kPa) for width b and depth d (m).
double design_bearing_capacity(int weak_layer, double b, double d, double fak, double gamma,
                               double gamma_m);
