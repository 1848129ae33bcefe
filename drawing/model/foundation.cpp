// The foundation description of the run: one instance of each record.
#include "drawing/model/foundation.h"

#include "design/common/constants.h"

FoundationGeometry g_foundation;
TowerHeightTable g_tower_heights;
AnchorBoltData g_anchor_bolt;
InsertedAngleData g_inserted_angle;
TypeSettings g_type_settings;
ProgramTraits g_program_traits;
ScaledSizes g_scaled;
RebarResults g_rebar;

void front_reset_foundation() {
    g_foundation = FoundationGeometry();
    g_tower_heights = TowerHeightTable();
    g_anchor_bolt = AnchorBoltData();
    g_inserted_angle = InsertedAngleData();
    g_type_settings = TypeSettings();
    g_program_traits = ProgramTraits();
    g_scaled = ScaledSizes();
    g_rebar = RebarResults();
}

double front_size_class(double b) {
    // Base widths are sums of step widths: a width equal to a limit in exact
    // arithmetic counts as equal.
    auto within = [b](double limit) { return b <= limit * (1 + TFD_REL_TOL); };
    if (within(3000)) return 5;
    if (within(4000)) return 6;
    if (within(5000)) return 7;
    if (within(6000)) return 8;
    return 9;
}
