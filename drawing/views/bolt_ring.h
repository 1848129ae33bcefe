// Anchor bolts set out on a circle, the first bolt on the positive x axis
// and the others counter-clockwise.
#pragma once

// x, y = centre of the bolt circle, s = scale denominator.  mode selects
// the form:
//   mode truncating to 0: the ring inside another view: circle drawn at
//     1/1.1 of its scaled size (mode >= 0), the thick ring stirrup and the
//     balloons of the bolts and of the ring stirrup (their leaders end at
//     y + g_scaled.column_width_y / 2 + 15, set by the calling view);
//   mode > 0: the layout view "地脚螺栓布置图" with centre lines, the
//     line-direction symbol, the angle between bolts and the circle size
//     (a mode of 0.5 draws both forms);
//   mode < 0 (not truncating to 0): small dots only.
// Writes g_scaled.bolt_spacing always, g_scaled.column_width and
// column_width_y for mode > 0.  No bolts (a count that is not positive):
// no dots, no angle annotation, no bolt balloon.
void view_bolt_layout_ring(double x, double y, double s, double mode);
