// Program traits: the constants that differ between the drawing programs,
// set once by the front end (FrontProgram.traits) and read by the views and
// the list builders instead of naming a program.
#pragma once

struct ProgramTraits {
    int bolted_column;          // 1 but in the two inclined programs
    int split_main_bars;        // main bars as corner and side bars (not the slab programs)
    int has_weathering_layer;   // the three rock programs
    int slab_family;            // slab column, slab inclined and stepped programs
    // Name of the program's type settings file under program\ ("D_04_qz.txt"),
    // for messages about a value read from it; null where there is none
    // (the anchor-bolt program).
    const char* settings_file;
};

extern ProgramTraits g_program_traits;
