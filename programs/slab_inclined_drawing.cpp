// Drawing program of the slab inclined foundation.
#include "drawing/frame/frame.h"
#include "drawing/types/front.h"

int main() { return frame_main(front_draw_slab_inclined, front_summary_figures); }
