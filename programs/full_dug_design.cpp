// Design program of the fully excavated foundation (type 4).
#include "design/common/design.h"
#include "design/common/design_main.h"
#include "design/dug/full.h"

int main(int argc, char** argv) { return design_main(argc, argv, design_run_full_dug); }
