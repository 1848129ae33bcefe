// Slab inclined-column design program, type code 3.
#include "design/common/design.h"
#include "design/common/design_main.h"
#include "design/slab/run.h"

static void run() { design_run_slab_inclined(3); }

int main(int argc, char** argv) { return design_main(argc, argv, run); }
