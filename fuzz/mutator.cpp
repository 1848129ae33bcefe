#include "fuzz/mutator.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

uint64_t FuzzRng::next() {
    uint64_t x = state ? state : 0x9E3779B97F4A7C15ull;
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    state = x;
    return x;
}

uint32_t FuzzRng::below(uint32_t n) { return (uint32_t)(next() % n); }

static bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

FuzzDoc fuzz_parse(const std::string& bytes) {
    FuzzDoc doc;
    size_t i = 0, n = bytes.size();
    while (i < n) {
        FuzzLine line;
        size_t end = bytes.find('\n', i);
        size_t stop = end == std::string::npos ? n : end;
        // A CR right before the LF belongs to the line end.
        size_t body_end = stop;
        if (end != std::string::npos && stop > i && bytes[stop - 1] == '\r') body_end = stop - 1;
        size_t p = i;
        std::string sep;
        while (p < body_end) {
            if (is_blank(bytes[p])) {
                sep += bytes[p++];
                continue;
            }
            size_t q = p;
            while (q < body_end && !is_blank(bytes[q])) q++;
            line.tokens.push_back({sep, bytes.substr(p, q - p)});
            sep.clear();
            p = q;
        }
        line.tail = sep;
        line.eol = bytes.substr(body_end, (end == std::string::npos ? n : end + 1) - body_end);
        doc.lines.push_back(line);
        i = end == std::string::npos ? n : end + 1;
    }
    return doc;
}

std::string fuzz_render(const FuzzDoc& doc, const std::vector<FuzzEdit>& edits) {
    std::map<std::pair<int, int>, std::string> replaced;
    std::map<std::pair<int, int>, std::vector<std::string>> inserted;
    std::set<std::pair<int, int>> deleted, duplicated;
    std::set<int> deleted_lines, duplicated_lines;
    int cut_line = -1, cut_token = 0;
    for (const FuzzEdit& e : edits) {
        std::pair<int, int> at{e.line, e.token};
        switch (e.kind) {
        case FUZZ_REPLACE: replaced[at] = e.text; break;
        case FUZZ_DELETE_TOKEN: deleted.insert(at); break;
        case FUZZ_DUP_TOKEN: duplicated.insert(at); break;
        case FUZZ_INSERT_TOKEN: inserted[at].push_back(e.text); break;
        case FUZZ_DELETE_LINE: deleted_lines.insert(e.line); break;
        case FUZZ_DUP_LINE: duplicated_lines.insert(e.line); break;
        case FUZZ_CUT:
            if (cut_line < 0 || e.line < cut_line || (e.line == cut_line && e.token < cut_token)) {
                cut_line = e.line;
                cut_token = e.token;
            }
            break;
        }
    }
    std::string out;
    for (int l = 0; l < (int)doc.lines.size(); l++) {
        const FuzzLine& line = doc.lines[l];
        bool cut_here = l == cut_line;
        if (cut_here && cut_token < 0) break;
        if (deleted_lines.count(l) && !cut_here) continue;
        std::string text;
        for (int t = 0; t < (int)line.tokens.size(); t++) {
            const FuzzToken& tok = line.tokens[t];
            std::pair<int, int> at{l, t};
            auto r = replaced.find(at);
            const std::string& word = r == replaced.end() ? tok.text : r->second;
            if (!deleted.count(at)) {
                text += tok.sep.empty() && t > 0 ? " " : tok.sep;
                text += word;
                if (duplicated.count(at)) text += " " + word;
            }
            auto ins = inserted.find(at);
            if (ins != inserted.end())
                for (const std::string& w : ins->second) text += " " + w;
            if (cut_here && t == cut_token) return out + text;
        }
        if (cut_here) return out + text;
        text += line.tail + line.eol;
        out += text;
        if (duplicated_lines.count(l)) {
            if (line.eol.empty()) out += "\n";
            out += text;
        }
    }
    return out;
}

bool fuzz_is_number(const std::string& s) {
    size_t i = 0, n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-')) i++;
    size_t digits = 0;
    while (i < n && isdigit((unsigned char)s[i])) i++, digits++;
    if (i < n && s[i] == '.') {
        i++;
        while (i < n && isdigit((unsigned char)s[i])) i++, digits++;
    }
    if (digits == 0) return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        i++;
        if (i < n && (s[i] == '+' || s[i] == '-')) i++;
        size_t exp = 0;
        while (i < n && isdigit((unsigned char)s[i])) i++, exp++;
        if (exp == 0) return false;
    }
    return i == n;
}

const std::vector<std::string>& fuzz_special_values() {
    static const std::vector<std::string> values = {
        "1e308", "-1e308", "1e-320", "-1e-320", "nan", "-nan", "inf", "-inf", "1e20", "-1e20",
        "0", "-0", "-1", "1", "2147483647", "-2147483648", "2147483648", "4294967296",
        "9007199254740992", "9007199254740993", "1e9", "1000000", "100000", "0.0001", "1e-9",
        "0.5", "-0.5", "99999999999999999999", "1.7976931348623157e308", "4.9e-324",
    };
    return values;
}

// A value derived from the original number: scaled up or down, negated,
// shifted by one, or given a fraction where a count is expected.
static std::string derived_value(const std::string& orig, FuzzRng& rng) {
    double v = strtod(orig.c_str(), nullptr);
    char buf[64];
    switch (rng.below(9)) {
    case 0: v *= 10; break;
    case 1: v *= 1000; break;
    case 2: v *= 1e6; break;
    case 3: v = -v; break;
    case 4: v += 1; break;
    case 5: v -= 1; break;
    case 6: v /= 1000; break;
    case 7: v += 0.5; break;
    default: return "-" + orig;
    }
    snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

std::vector<FuzzEdit> fuzz_mutate(const FuzzDoc& doc, FuzzRng& rng) {
    std::vector<std::pair<int, int>> numbers, tokens;
    for (int l = 0; l < (int)doc.lines.size(); l++)
        for (int t = 0; t < (int)doc.lines[l].tokens.size(); t++) {
            tokens.push_back({l, t});
            if (fuzz_is_number(doc.lines[l].tokens[t].text)) numbers.push_back({l, t});
        }
    std::vector<FuzzEdit> edits;
    if (doc.lines.empty()) return edits;
    uint32_t roll = rng.below(100);
    int count = roll < 60 ? 1 : roll < 85 ? 2 : roll < 95 ? 3 : 4;
    const std::vector<std::string>& special = fuzz_special_values();
    for (int k = 0; k < count; k++) {
        uint32_t what = rng.below(100);
        if (what < 75 && !numbers.empty()) {
            std::pair<int, int> at = numbers[rng.below((uint32_t)numbers.size())];
            const std::string& orig = doc.lines[at.first].tokens[at.second].text;
            std::string value = rng.below(100) < 60 ? special[rng.below((uint32_t)special.size())]
                                                    : derived_value(orig, rng);
            edits.push_back({FUZZ_REPLACE, at.first, at.second, value});
            continue;
        }
        int line = (int)rng.below((uint32_t)doc.lines.size());
        if (tokens.empty() || what < 80) {
            edits.push_back({what % 2 ? FUZZ_DUP_LINE : FUZZ_DELETE_LINE, line, 0, ""});
            continue;
        }
        std::pair<int, int> at = tokens[rng.below((uint32_t)tokens.size())];
        switch (what % 5) {
        case 0: edits.push_back({FUZZ_DELETE_TOKEN, at.first, at.second, ""}); break;
        case 1: edits.push_back({FUZZ_DUP_TOKEN, at.first, at.second, ""}); break;
        case 2:
            edits.push_back({FUZZ_INSERT_TOKEN, at.first, at.second,
                             special[rng.below((uint32_t)special.size())]});
            break;
        case 3: edits.push_back({FUZZ_CUT, at.first, at.second, ""}); break;
        default:
            // A non-number where a number may be expected.
            edits.push_back({FUZZ_REPLACE, at.first, at.second, rng.below(2) ? "x" : "1x"});
            break;
        }
    }
    return edits;
}

std::string fuzz_describe(const FuzzDoc& doc, const FuzzEdit& e) {
    auto token_text = [&](int l, int t) -> std::string {
        if (l < 0 || l >= (int)doc.lines.size()) return "";
        if (t < 0 || t >= (int)doc.lines[l].tokens.size()) return "";
        return doc.lines[l].tokens[t].text;
    };
    char where[64];
    snprintf(where, sizeof where, "line %d token %d", e.line + 1, e.token + 1);
    std::string orig = token_text(e.line, e.token);
    switch (e.kind) {
    case FUZZ_REPLACE: return std::string(where) + ": " + orig + " -> " + e.text;
    case FUZZ_DELETE_TOKEN: return std::string(where) + ": " + orig + " removed";
    case FUZZ_DUP_TOKEN: return std::string(where) + ": " + orig + " written twice";
    case FUZZ_INSERT_TOKEN: return std::string(where) + ": " + e.text + " inserted after " + orig;
    case FUZZ_DELETE_LINE: return "line " + std::to_string(e.line + 1) + " removed";
    case FUZZ_DUP_LINE: return "line " + std::to_string(e.line + 1) + " written twice";
    case FUZZ_CUT:
        if (e.token < 0) return "file cut before line " + std::to_string(e.line + 1);
        return "file cut after " + std::string(where);
    }
    return "?";
}

static std::string line_at(const std::string& bytes, size_t i) {
    size_t start = bytes.rfind('\n', i);
    start = start == std::string::npos ? 0 : start + 1;
    size_t stop = bytes.find('\n', i);
    if (stop == std::string::npos) stop = bytes.size();
    int line = 1;
    for (size_t k = 0; k < start; k++) line += bytes[k] == '\n';
    std::string text = bytes.substr(start, std::min<size_t>(stop - start, 120));
    while (!text.empty() && text.back() == '\r') text.pop_back();
    return "line " + std::to_string(line) + ": " + text;
}

bool fuzz_find_huge_number(const std::string& bytes, std::string* where) {
    size_t run = 0;
    for (size_t i = 0; i < bytes.size(); i++) {
        run = isdigit((unsigned char)bytes[i]) ? run + 1 : 0;
        if (run >= 40) {
            if (where) *where = line_at(bytes, i);
            return true;
        }
    }
    return false;
}

bool fuzz_find_nonfinite(const std::string& bytes, std::string* where) {
    size_t n = bytes.size(), i = 0;
    while (i < n) {
        unsigned char c = (unsigned char)bytes[i];
        if (c >= 0x81 && c <= 0xFE && i + 1 < n) {
            i += 2;
            continue;
        }
        if (!isalpha(c)) {
            i++;
            continue;
        }
        size_t j = i;
        while (j < n && isalpha((unsigned char)bytes[j])) j++;
        std::string word = bytes.substr(i, j - i);
        for (char& ch : word) ch = (char)tolower((unsigned char)ch);
        if (word == "nan" || word == "inf" || word == "infinity") {
            if (where) *where = line_at(bytes, i);
            return true;
        }
        i = j;
    }
    return false;
}
