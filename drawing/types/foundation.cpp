// The foundation description of the run: one instance of each record.
#include "drawing/types/foundation.h"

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
