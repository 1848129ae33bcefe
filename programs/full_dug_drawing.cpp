// Drawing program of the full dug foundation.
#include "drawing/frame/frame.h"
#include "drawing/types/front.h"

int main() { return frame_main(front_draw_full_dug, front_summary_figures); }
