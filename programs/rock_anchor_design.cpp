// Rock direct-anchor design program, type code 72.
#include "design/common/design.h"
#include "design/common/design_main.h"
#include "design/rock/rock.h"
#include "design/rock/run.h"

static void run() { design_run_rock(72); }

int main(int argc, char** argv) { return design_main(argc, argv, run); }
