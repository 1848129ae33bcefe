// Run state of the rock family.
#include "design/rock/run_state.h"

#include "design/common/run_state.h"
#include "design/rock/opti.h"
#include "design/rock/rock.h"

void rock_reset() {
    design_reset();
    g_rock_job = RockJob{};
    g_rock = RockResults{};
    g_rock_column = RockColumnResults{};
    opti_reset_rock();
}
