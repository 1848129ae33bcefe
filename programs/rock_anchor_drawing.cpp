// Drawing program of the rock anchor foundation.
#include "drawing/frame/frame.h"
#include "drawing/types/front.h"

int main() { return frame_main(front_draw_rock_anchor, front_summary_figures); }
