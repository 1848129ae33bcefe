// Drawing program of the half dug column foundation.
#include "drawing/frame/frame.h"
#include "drawing/types/front.h"

int main() { return frame_main(front_draw_half_dug_column, front_summary_figures); }
