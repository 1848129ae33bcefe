// Token-aware mutator of the suite's free-format text files (job files,
// drawing data files, tables, lists).  A file is split into lines and
// whitespace-delimited tokens, keeping every separator and line end, so a
// file rebuilt without edits is byte-identical.  An edit names a place of
// the original file; any subset of a mutant's edits can be applied alone,
// which is how a finding is cut down to the one value that shows it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct FuzzToken {
    std::string sep;   // white space before the token
    std::string text;  // the token's bytes (GBK text stays as it is)
};

struct FuzzLine {
    std::vector<FuzzToken> tokens;
    std::string tail;  // white space after the last token
    std::string eol;   // "\n", "\r\n" or "" (last line without a line end)
};

struct FuzzDoc {
    std::vector<FuzzLine> lines;
};

enum FuzzEditKind {
    FUZZ_REPLACE = 0,      // token (line, token) becomes text
    FUZZ_DELETE_TOKEN,     // token (line, token) is left out
    FUZZ_DUP_TOKEN,        // token (line, token) is written twice
    FUZZ_INSERT_TOKEN,     // text is written after token (line, token)
    FUZZ_DELETE_LINE,      // line is left out
    FUZZ_DUP_LINE,         // line is written twice
    FUZZ_CUT,              // the file ends after token (line, token); token -1: before the line
};

struct FuzzEdit {
    int kind;
    int line;
    int token;
    std::string text;
};

// 64-bit xorshift generator: fast, and the same seed gives the same run.
struct FuzzRng {
    uint64_t state;
    uint64_t next();
    uint32_t below(uint32_t n);  // 0 .. n-1 (n > 0)
};

FuzzDoc fuzz_parse(const std::string& bytes);
std::string fuzz_render(const FuzzDoc& doc, const std::vector<FuzzEdit>& edits);

// A token that the readers take as a number: optional sign, digits with an
// optional decimal point, optional exponent.
bool fuzz_is_number(const std::string& token);

// The values written into numeric fields: large, tiny, negative,
// non-finite-looking and boundary numbers.
const std::vector<std::string>& fuzz_special_values();

// One mutant: one to four edits, most of them a numeric field given a
// special value or a value derived from the original (scaled, negated,
// shifted by one, given a fraction); the rest cut, duplicate or drop lines
// and tokens.
std::vector<FuzzEdit> fuzz_mutate(const FuzzDoc& doc, FuzzRng& rng);

// "line 12 token 3: 250 -> 1e308" (lines and tokens counted from 1).
std::string fuzz_describe(const FuzzDoc& doc, const FuzzEdit& edit);

// Whether bytes hold "nan", "inf" or "infinity" (any letter case) as a word
// of its own: a maximal run of ASCII letters, GBK double-byte characters
// stepped over so that a trail byte is never taken for a letter.  *where
// (may be null) gets the line number and the line.
bool fuzz_find_nonfinite(const std::string& bytes, std::string* where);

// Whether bytes hold a number of 40 or more digits before its decimal
// point: a finite value no foundation has (1e308 printed with "%f"), which
// shows that a value passed the readers unchecked.
bool fuzz_find_huge_number(const std::string& bytes, std::string* where);
