// Run state of the slab family.
#include "design/slab/run_state.h"

#include "design/common/run_state.h"
#include "design/slab/checks.h"
#include "design/slab/opti.h"
#include "design/slab/opti_stepped.h"

// Assigning a fresh value-initialised object resets whole structs, so fields added to them later
// are covered too.
void slab_reset() {
    design_reset();
    g_stability = StabilityResults{};
    g_steps = StepResults{};
    opti_reset();
    g_opti_stepped = OptiSteppedRanges{};
}
