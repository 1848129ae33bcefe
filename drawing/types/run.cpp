// Run state of a drawing program: one reset for every floor's records.
#include "drawing/types/run.h"

#include "drawing/bom/bom.h"
#include "drawing/frame/frame.h"
#include "drawing/model/foundation.h"
#include "drawing/types/overview.h"
#include "drawing/views/bolt_detail.h"

void front_reset_run() {
    front_reset_foundation();
    frame_reset();
    bom_reset();
    g_view_chord = ViewChordScratch();
    g_overview_entry = OverviewEntry();
}
