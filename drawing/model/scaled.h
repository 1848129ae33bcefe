// Scaled sizes: the drawn sizes (real size / scale denominator) of the view
// being drawn.  A view writes the fields it needs just before it draws; the
// dimension groups it calls read them.  Element 0 of the step arrays is the
// top step next to the column.
#pragma once

struct ScaledSizes {
    double column_width, column_width_y;
    double base_width, base_width_y;
    double base_thickness;
    double step_width[18];
    double step_width_y[10];
    double step_height[10];
    double column_height, exposure;
    double cylinder_dia, base_dia;
    double cylinder_height, frustum_height, plate_height;
    double protect_layer;
    double bolt_spacing, bolt_spacing_y;
    double column_top_offset[2];
};

extern ScaledSizes g_scaled;
