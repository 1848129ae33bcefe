// Slab straight-column design program, type code 2.
#include "design/common/design.h"
#include "design/common/design_main.h"
#include "design/slab/run.h"
#include "design/slab/variants.h"

static void run() { design_run_slab_column(2); }

int main(int argc, char** argv) { return design_main(argc, argv, run); }
