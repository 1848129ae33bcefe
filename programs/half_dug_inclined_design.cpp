// Design program of the half-excavated inclined-column foundation (type 6).
#include "design/common/design.h"
#include "design/common/design_main.h"
#include "design/dug/inclined.h"

int main(int argc, char** argv) { return design_main(argc, argv, design_run_dug6); }
