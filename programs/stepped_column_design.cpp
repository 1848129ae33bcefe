// Stepped straight-column design program, type code 1 (jobs coded 1 and the
// gravity form 10).
#include "design/common/design.h"
#include "design/common/design_main.h"
#include "design/slab/run.h"
#include "design/slab/variants.h"

static void run() { design_run_stepped(); }

int main(int argc, char** argv) { return design_main(argc, argv, run); }
