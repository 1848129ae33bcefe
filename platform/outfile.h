// Output files written whole or not at all.  A drawing, a drawing data file
// or a hand-off file is written to "<name>.tmp" in the same folder and
// renamed over its name only when it is complete, so a run that ends with
// an error leaves the previous file untouched and no partial one.  The
// temporary name is registered with the platform layer, which removes it on
// every exit that does not commit it (plat_fatal included) and on the
// interrupt, termination and hang-up signals.
#pragma once
#include <cstdio>
#include <string>

struct OutFile {
    FILE* file;             // the temporary file being written (null when closed)
    std::string path;       // the output's name (Windows path, GBK)
    std::string temp_path;  // path + ".tmp"
};

// Opens the temporary file for path.  False (nothing opened) when an
// existing file of that name may not be written (read-only) or when the
// temporary file cannot be created.
bool outfile_open(OutFile* o, const std::string& path);
// Closes the temporary file and renames it over the output.  False when a
// write, the close or the rename failed; the temporary file is removed then
// and the previous output is left as it was.
bool outfile_commit(OutFile* o);
// Closes and removes the temporary file (nothing when none is open).
void outfile_discard(OutFile* o);
