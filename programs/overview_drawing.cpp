// Overview drawing program: up to 30 foundations from a list of L_ files.
#include "drawing/types/overview.h"

int main() { return front_overview_main(); }
