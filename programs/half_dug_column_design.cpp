// Design program of the half-excavated straight-column foundation (type 5).
#include "design/common/design.h"
#include "design/dug/dug.h"
#include "design/dug/run.h"
#include "design/common/design_main.h"

int main(int argc, char** argv) { return design_main(argc, argv, design_run_dug); }
