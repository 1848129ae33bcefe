// Cross-section "A-A" ("B-B" for a compression foundation) through the
// square column of the slab, stepped and half-excavated programs: the
// column with its main bars, stirrup and inner ties, the bar-spread
// dimensions and, at the level of the section, the anchor-bolt group with
// its cage stirrups or the inserted angle steel.
//
// (x, y) is the column centre on the sheet, s the scale denominator of the
// section (FoundationGeometry.section_scale).  The driver stores the drawn
// bolt spacings and column widths in g_scaled before it draws; the shared
// section, tie and spread views and the two parts below read them.
#pragma once

// The section by drawing kind (101, 201, 202, 301: bolts and title;
// 211, 212, 311: bolts or angle, title on the large sheet only).  A scale
// that is not positive ends the program with a message.
void view_stub_elevation(double x, double y, double s);

// Anchor bolts in the section with the square cage stirrups (4 or 8 bolts)
// or the ring stirrup (bolts on a circle), their balloons and labels.
// Draws nothing when the foundation has no anchor-bolt item and no
// inclined column held by bolts.
void view_stub_section_bolts(double x, double y, double s);

// Inserted angle steel in the section: outline with toes and root, gauge
// dimensions, balloon and (large sheet) grade and size label.
void view_stub_section_angle(double x, double y, double s);
