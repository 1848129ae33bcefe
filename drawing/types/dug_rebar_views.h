// Reinforcement drawings "配 筋 图" of the excavated programs.
//
// The excavated foundations are cast against the soil of a dug shaft: a
// round cylinder, an enlarged frustum and a base plate.  The half-excavated
// straight-column and inclined-column programs draw the column with its
// bars on top of the cylinder, the excavation lines "开挖线" and the slope
// of the dig (view_dug_rebar).
//
// (x, y) is the column axis at the top of the cylinder, s the scale
// denominator.  The driver stores the drawn sizes (real millimetres / s) in
// g_scaled before anything is drawn; its parts and the shared column views
// read them:
//   column_width, column_width_y, column_height, exposure,
//   cylinder_dia, base_dia (also base_width and base_width_y),
//   cylinder_height, frustum_height, plate_height,
//   base_thickness = cylinder + frustum + plate heights (T),
//   bolt_spacing = bolt_spacing_y (bolted programs) or
//   column_top_offset[0], [1] (the others).
#pragma once

// The whole half-excavated view: scaled sizes, column elevation, column
// top (inclined-angle detail or bolt cap), outline of cylinder, frustum and
// base plate, bottom cover, diameters below, height dimensions, excavation
// lines and the title (none on sheet mode 3).  A scale that is not
// positive ends the program with a message.
void view_dug_rebar(double x, double y, double s);

// Height dimensions on the left (total, exposure, depth below ground,
// column, cylinder, frustum and plate heights), the ground line and its
// hatch.  Reads g_scaled as stored by view_dug_rebar.
void view_dug_height_dims(double x, double y);

// Centre line, outer-extent dimensions above the column and the dashed
// excavation lines with their caption "开挖线".  Reads g_scaled; the outer
// extent is drawn at the view's scale denominator s.
void view_dug_excavation(double x, double y, double s);

// ---- Fully excavated program ------------------------------------------------
// (x, y) is the column axis at the top of the frustum; the column is the
// cylinder itself.  The driver sets g_foundation.cylinder_height to the
// column height and stores: column_height = cylinder_height (hc),
// column_width = column_width_y = cylinder_dia (D), base_dia = base_width
// = base_width_y (Db), frustum_height, plate_height, exposure,
// bolt_spacing = bolt_spacing_y, base_thickness = frustum + plate (T).

// The whole view: sizes, bottom cover, column with its bars, bolt cap,
// diameters below, height dimensions and the title (none on sheet mode 3).
void view_full_dug_rebar(double x, double y, double s);

// Outline, main bars, round stirrups, ring stirrups, labels, ground line,
// section marks A-A and the 100 mm marks.  Warns (OK box, no icon) when
// frustum + plate less the cover is shorter than the anchorage length and
// goes on.  A round column of two bars or fewer, or a ring-stirrup spacing
// that is not positive, ends the program with a message.
void view_full_dug_column_rebar(double x, double y, double s);

// Height dimensions on the left: total, exposure, depth below ground,
// plate, frustum and column heights.
void view_full_dug_height_dims(double x, double y);

// Main section of the fully excavated foundation, (x, y) the base bottom on
// the axis: widths at 1:20, heights at view_full_dug_section_scale; the
// outline, the cage with its bars and 17 stirrups, the width and height
// dimensions, the ground line and the bar labels.  Sets
// g_foundation.cylinder_height to the column height and stores the drawn
// column width (D), height and base widths in g_scaled.  A ring-stirrup
// spacing that is not positive ends the program with a message.
void view_full_dug_section(double x, double y);

// Vertical scale denominator of the main section by the column height
// (mm, rounded to whole millimetres): 20 up to 4000, 25 up to 5000, 30 up
// to 6000, 40 up to 8000, otherwise 48.
double view_full_dug_section_scale(double column_height);
