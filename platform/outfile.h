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

// Renames a complete temporary file over its output (an existing output
// that is read-only is refused: false, the temporary file removed).  While
// a run defers its renames, the rename waits for outfile_finish_run, so
// that a run refused after one output is complete keeps every previous
// output; the temporary file stays registered for removal until then.
bool outfile_rename_into_place(const std::string& temp_path, const std::string& path);
// The name to read an output by in the run that writes it: its temporary
// file while the rename waits, else the output itself.  Names are matched
// as the platform opens them (without regard to letter case).
std::string outfile_read_name(const std::string& path);
// From here on, outputs are renamed into place only by outfile_finish_run.
void outfile_defer_renames();
// Renames every output completed since outfile_defer_renames, in order.
// False when one cannot be renamed (*failed: its name); the ones after it
// are removed.
bool outfile_finish_run(std::string* failed);
