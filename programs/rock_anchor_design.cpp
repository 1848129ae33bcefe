// Rock direct-anchor design program, type code 72.
#include "design/design.h"
#include "design/rock_design.h"

static void run() { design_run_rock(72); }

int main(int argc, char** argv) { return design_main(argc, argv, run); }
