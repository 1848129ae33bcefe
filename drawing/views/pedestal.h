// Top of the column in the reinforcement elevations: the anchor bolts
// standing out of the concrete and the protective cap over them, with the
// cap's height and width, its material and the bolt item balloon.
//
// Called with x = column axis, y = the elevation's reference line (the
// column top lies at y + g_scaled.column_height) and s = the elevation's
// scale denominator.  The calling view has stored g_scaled.column_height,
// column_width, bolt_spacing and base_width.  Layer "0" outlines, layer "2"
// the cap outline.
#pragma once

// Printed size of the protective cap, mm.  With SetCadSettings.cap_width
// of 100 or more the settings give both; otherwise the height is 200 for
// bolts up to 52 mm and 250 above, and the width is the bolt spacing plus
// 200.
struct CapSize {
    double height;
    double width;
};
CapSize view_cap_size();

// Two bolts in elevation (when TypeSettings.has_anchor_bolts is set), the
// dashed cap outline, its height and width dimensions, the material leader
// ("C10保护帽", "C15保护帽", "C20保护帽" by the cap grade, otherwise
// "1:3水泥砂浆" / "保护帽") and the bolt balloon with the bolt count label.
void view_cap_elevation(double x, double y, double s);

// Five schematic bolts under a mortar cap.  Sets g_scaled.bolt_spacing to
// two thirds of g_scaled.column_width first; later views see that value.
void view_cap_elevation_simple(double x, double y, double s);

// One schematic bolt: a 0.8-wide line 120 mm (real) high from (xb, yt) and
// its two nut lines.
void view_cap_bolt(double xb, double yt, double s);
