// Views of the stepped program (drawing kind 101: a rigid base of stacked
// square steps under an upright column): the reinforcement drawing
// "配 筋 图", an elevation with the column reinforcement standing on the
// step outline, and the plan "平 面 图" with the column, the anchor bolts
// and the nested step outlines.
//
// Both drivers store the drawn sizes (real millimetres / s) of the column,
// the bolt square, the steps and the base in g_scaled before any part is
// drawn; the outlines, the shared column, cap and dimension views read
// them.  In the reinforcement drawing (x, y) is the column axis at the top
// of the steps (the foundation bottom lies at y - T); in the plan it is the
// centre.  Outlines are 0.3 wide polylines on layer "0", centre lines on
// layer "1".
//
// A stepped base needs at least one step: a step count below 1, beyond the
// step arrays (FRONT_MAX_STEPS) or not a number, and a scale denominator
// that is not positive, end the program with a message.
#pragma once

// Caption of the messages of these views.
#define VIEW_STEPPED_CAPTION "基础绘图程序"

// Reinforcement drawing: scaled sizes, column elevation, step outline,
// protective cap (when the bolt items were listed), width and height
// chains, title.
void view_stepped_rebar(double x, double y, double s);

// Step outline of the reinforcement drawing from g_scaled: the steps from
// the top one down, the bottom line, the lean layer, the concrete hatch in
// the lower left corner and the bottom-cover mark "保护层".
void view_stepped_outline(double x, double y);

// Plan: scaled sizes (no heights), plan outline, width chains below (not
// on sheet mode 3) and left, title.
void view_stepped_plan(double x, double y, double s);

// Plan outline: centre lines, column, anchor-bolt dots (with the bolt
// square dimensions for 4 or 8 bolts in a square), the step outlines (the
// last one is the base) and the lean layer.
void view_stepped_plan_outline(double x, double y, double s);
