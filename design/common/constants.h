// Constants of the whole suite.  The design programs and the drawing
// programs compute with these values, so an area, a weight or a limit test is
// the same number wherever it is worked out.  Nothing else may define them.
#pragma once

// The suite's value of pi: every area, volume and angle uses it.
constexpr double TFD_PI = 3.14159265358927;

// Steel weighs 7.85e-6 kg per cubic millimetre wherever a weight is computed.
constexpr double TFD_STEEL_KG_PER_MM3 = 7.85e-6;
