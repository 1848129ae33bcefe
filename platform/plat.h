// Platform layer: the few operating-system services the suite uses, in one
// place.  Every string passed in is GBK, as the programs hold it.  On
// Windows (plat_win.cpp) message boxes are real and paths are used as
// written; elsewhere (plat_posix.cpp) message boxes go to standard error
// (UTF-8) and Windows paths are mapped onto a folder tree at open time.
#pragma once
#include <cstdio>
#include <string>

// Message-box flags, values as the Windows API has them (passed to
// MessageBoxW as they are).  On standard error only the button set and the
// icon matter.
enum : unsigned {
    PLAT_MB_OK = 0x0,
    PLAT_MB_YESNO = 0x4,
    PLAT_MB_ICONINFORMATION = 0x40,
    PLAT_MB_TASKMODAL = 0x2000,
};
// Answers.
enum : int { PLAT_IDOK = 1, PLAT_IDYES = 6, PLAT_IDNO = 7 };

// Windows: MessageBoxW with the caption, text (both converted from code
// page 936 to UTF-16) and flags; a Yes/No box returns the button pressed.
// With TFD_MESSAGES=stderr, and always on other systems: writes
// "[<caption>] <kind>\n<text>\n" to standard error in UTF-8 (LF line ends).
// kind is "question" for a Yes/No box, "info" with the information icon,
// otherwise "notice".  A Yes/No box then reads one line from standard input:
// y, yes or 是 (any case) is Yes, anything else (or end of input) is No.
int plat_message_box(const char* text, const char* caption, unsigned flags);

// Information box, then exit code 1.
[[noreturn]] void plat_fatal(const char* text, const char* caption);

// Windows: the path as written.  Elsewhere, maps a Windows path (GBK,
// backslashes, drive letter) onto the host:
// X:\a\b -> $TFD_ROOT/x/a/b ($HOME/.tfd when TFD_ROOT is unset); a path
// starting with '/' is a host path; anything else is relative.  Names are
// converted to UTF-8 and, where the exact name does not exist, matched
// without regard to letter case component by component.
std::string plat_host_path(const char* path);

// fopen with the modes the C library knows ("r", "w": text, CR LF on
// Windows; "rb", "wb": bytes as they are).  Windows: _wfopen of the UTF-16
// form of the GBK name; rename replaces an existing file.  Elsewhere
// through the path mapping; for writing, an existing file whose name differs
// only in letter case is reused.  An empty name or a folder does not open
// (null, as for a missing file).
FILE* plat_fopen(const char* path, const char* mode);
int plat_remove(const char* path);
int plat_rename(const char* from, const char* to);
bool plat_file_exists(const char* path);
// True when path names an existing file that may not be written: the file's
// read-only attribute (here: no write permission bit set for anyone).  This
// binds every user, administrators included, as the attribute does on
// Windows; opening such a file for writing through plat_fopen fails.
bool plat_file_read_only(const char* path);
// True when path names an existing folder.
bool plat_is_folder(const char* path);
// True when two names name one file as this system matches names: without
// regard to letter case (the host names here; the UTF-16 names, compared as
// the Windows file system compares them, on Windows).
bool plat_same_file_name(const char* a, const char* b);

// Name of a file opened for writing through plat_fopen (as it was given),
// or null for a stream it did not open; for a null stream, the name of the
// latest file opened for writing (null before the first).
const char* plat_written_name(FILE* f);

// Temporary output files.  A registered name is removed when the process
// ends without unregistering it: at exit (every exit path, plat_fatal
// included) and on an interrupt, termination or hang-up signal, whose
// handler unlinks the registered names and then lets the signal end the
// process as it would have.  Up to PLAT_MAX_TEMPS names at a time.
enum : int { PLAT_MAX_TEMPS = 8 };
bool plat_temp_register(const char* path);
void plat_temp_unregister(const char* path);

// Closes a file that was written; 0 when every write and the close went
// well, non-zero when anything failed (ferror or fclose).
int plat_fclose_written(FILE* f);

// Line reader: like fgets but drops the line end (LF or CR LF).  Returns
// false at end of file with nothing read.  *had_eol (may be null) tells
// whether a line end was seen (false for a last line without one, or a line
// longer than the buffer).
bool plat_read_line(FILE* f, char* buf, size_t size, bool* had_eol);

// Joins argv[1..] with single blanks (the one command-line string).  On
// Windows the arguments are taken in UTF-16 and converted to GBK.
std::string plat_join_args(int argc, char** argv);

// Local time now, or SOURCE_DATE_EPOCH (seconds, UTC) when set.
void plat_now(struct tm* out);

// GBK helpers.
inline bool plat_gbk_lead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
std::string plat_gbk_to_utf8(const char* gbk);
std::string plat_utf8_to_gbk(const char* utf8);
// Copies src into dst (capacity size, terminator included) only if it fits
// whole; returns false (dst empty) when it does not.
bool plat_copy_fit(char* dst, size_t size, const char* src);
