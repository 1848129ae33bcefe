// Pieces of the platform layer that the POSIX and the Windows implementation
// share.  Only platform/ includes this header.
#pragma once
#include <cstdio>
#include <ctime>

// Writes "[<caption>] <kind>\n<text>\n" to standard error in UTF-8 and, for a
// Yes/No box, reads the answer line from standard input.  Returns PLAT_IDOK,
// PLAT_IDYES or PLAT_IDNO.
int plat_box_to_stderr(const char* text, const char* caption, unsigned flags);

// The answer line of a Yes/No question: y, yes or 是 (GBK or UTF-8), any
// letter case, blanks around it ignored.
bool plat_answer_is_yes(const char* line);

// SOURCE_DATE_EPOCH as seconds, when it is set to a whole number.
bool plat_fixed_epoch(time_t* out);

// Keeps the name a stream was opened for writing by (plat_written_name).
void plat_remember_written(FILE* f, const char* name);
