// Drawing program of the half dug inclined foundation.
#include "drawing/frame/frame.h"
#include "drawing/types/front.h"

int main() { return frame_main(front_draw_half_dug_inclined, front_summary_figures); }
