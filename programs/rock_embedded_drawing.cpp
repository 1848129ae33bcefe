// Drawing program of the rock embedded foundation.
#include "drawing/frame/frame.h"
#include "drawing/types/front.h"

int main() { return frame_main(front_draw_rock_embedded, front_summary_figures); }
