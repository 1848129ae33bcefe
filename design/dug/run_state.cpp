// Run state of the excavated family.
#include "design/dug/run_state.h"

#include "design/common/run_state.h"
#include "design/dug/dug.h"
#include "design/dug/full.h"
#include "design/dug/opti.h"

void dug_reset() {
    design_reset();
    g_dug = DugJob{};
    g_dug_geom = DugGeometry{};
    table_reset_dug();
    g_dug_results = DugResults{};
    g_round_column = RoundColumnResults{};
    g_elastic_column = ElasticColumnResults{};
    opti_reset_dug();
}
