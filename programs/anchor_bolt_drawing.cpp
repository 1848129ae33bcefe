// Drawing program of the anchor-bolt set: one A4 sheet from B_<job>.
#include "drawing/frame/frame.h"
#include "drawing/types/front.h"
#include "drawing/types/front_anchor_bolt.h"

int main() { return frame_main(front_draw_anchor_bolt, front_summary_figures); }
