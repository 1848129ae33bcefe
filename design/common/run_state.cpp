// Run state that every design family shares.
#include "design/common/run_state.h"

#include "design/common/anchor_bolts.h"
#include "design/common/design.h"
#include "design/common/inclined.h"
#include "design/common/results.h"
#include "design/common/round_section.h"
#include "design/common/tables.h"

// Replaces each shared object as a whole, so nothing carries over to the next job; new shared
// state must be added here. Close the report first, because the handle in g_ctx is overwritten.
void design_reset() {
    g_ctx = DesignContext{};
    g_job = DesignJob{};
    table_reset();
    g_bolt_choice = BoltChoice{};
    g_geom = DesignGeometry{};
    g_vol = DesignVolumes{};
    g_strength = StrengthResults{};
    g_tloads = TransformedLoads{};
    g_rotated = RotatedLoads{};
    g_angle_steel = AngleSteelResults{};
    g_rock_alpha = RockAlphaState{};
}
