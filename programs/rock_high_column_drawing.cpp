// Drawing program of the rock high column foundation.
#include "drawing/frame/frame.h"
#include "drawing/types/front.h"

int main() { return frame_main(front_draw_rock_high_column, front_summary_figures); }
