// Plan view "平 面 图" of the slab straight-column and slab inclined-column
// programs: the column (upright, or inclined with its offset top), the
// anchor bolts or inserted angle, the step and lean-layer outlines, the
// centre lines, two broken-out corners of the base plate and one of the
// first step with their bar meshes, the mesh labels and the plan
// dimension chains.
//
// (x, y) is the centre of the plan, s the scale denominator.  The view
// stores its drawn sizes in g_scaled before any part is drawn; the parts
// read them from there.
#pragma once

// Pitch of the drawn bars of the base-plate mesh and of the step mesh, and
// the most bars drawn each way.
constexpr double kPlanPlatePitch = 5.00825;
constexpr int kPlanPlateBars = 29;
constexpr double kPlanStepPitch = 3.75;
constexpr int kPlanStepBars = 26;

// The whole view: scaled sizes, outline, meshes, labels, the dimension
// chains below (not on sheet mode 3) and left, the title.  A scale that is
// not positive, or a step count beyond the step arrays, ends the program
// with a message.
void view_plan_bolts(double x, double y, double s);
// Column and bolts (or the inclined column), step outlines, lean layer,
// column-top dimensions.
void view_plan_outline(double x, double y, double s);
// Inclined column: offset top with its centre lines, the visible sides of
// the foot, the corner lines, the angle mark or bolt dots, and the two
// offset dimensions.
void view_plan_inclined_column(double x, double y);
// Centre lines and the broken-out corners with their bar meshes; resets
// g_scaled.base_width and base_width_y to the sum of column and steps.
void view_plan_mesh(double x, double y);
// Leaders, bubbles and bar texts of the meshes.
void view_plan_mesh_labels(double x, double y);
