// Design program of the half-excavated inclined-column foundation (type 6).
#include "design/common/design.h"
#include "design/dug/inclined.h"
#include "design/common/design_main.h"

int main(int argc, char** argv) { return design_main(argc, argv, design_run_dug6); }
