// Design program of the half-excavated straight-column foundation (type 5).
#include "design/common/design.h"
#include "design/common/design_main.h"
#include "design/dug/dug.h"
#include "design/dug/run.h"

int main(int argc, char** argv) { return design_main(argc, argv, design_run_dug); }
