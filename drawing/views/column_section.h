// Round columns of the rock, excavated and inclined foundations in plan:
// the cross-section "A-A" with main bars, stirrups and the anchor-bolt
// cage, and the column-top plan "平面图" with the bolt pattern or the
// inserted angle, the column and base outlines and their diameters.
//
// Every view takes (x, y) = view centre on the sheet and s = scale
// denominator.  Bar i of the n main bars lies at the angle i * 360 / n from
// the bottom, counter-clockwise, on the circle 5 units inside the column.
#pragma once

// Section: stores g_scaled.cylinder_dia, bolt_spacing and bolt_spacing_y,
// draws the column (drawing kind 401: a plain circle of 1.2 times the
// diameter, no bars, no diameter dimension) or its reinforcement, the
// anchor-bolt cage, the diameter dimension and the title "A-A".
void view_column_section(double x, double y, double s);
// Outline, main bars, stirrup and inner ring, and their balloons (labels
// left out on sheet size 3).  No bars and no bar balloon when the bar
// count is not positive.
void view_column_section_rebar(double x, double y, double s);
// Anchor bolts of the section: the square cage of 4 or 8 bolts, or the
// bolts on a circle with the ring cage; with their balloons.
void view_column_section_bolts(double x, double y, double s);
// Fully excavated program without bolts in the cage: the column drawn 1.5
// times larger beside its base circle, four corner bolts, balloons and the
// diameter dimensions.
void view_column_section_corner_bolts(double x, double y, double s);

// Column-top plan: stores the scaled sizes of the column, its base and
// body heights (and, for the inclined programs, the column-top offset),
// draws the offset column top or the bolt pattern or the inserted angle,
// the outlines, the diameters, the title and the closing dimension.
void view_column_top_plan(double x, double y, double s);
// Diameters of the column and its base, left of the plan.
void view_column_top_diameters(double x, double y, double s);
// "平面图" (sheet size 3: "平 面 图" with a separate scale text) and, for
// an inclined column with inserted angle, the offsets of its top.
void view_column_top_title(double x, double y, double s);
