// Drawing program of the stepped foundation.
#include "drawing/frame/frame.h"
#include "drawing/types/front.h"

int main() { return frame_main(front_draw_stepped, front_summary_figures); }
