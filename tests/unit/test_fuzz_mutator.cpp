// The fuzzing mutator: files rebuild byte for byte, each edit changes only
// its place, and the non-finite scan finds "nan"/"inf" words but not letters
// inside words or inside GBK characters.
#include <gtest/gtest.h>

#include <set>

#include "fuzz/mutator.h"

namespace {

TEST(FuzzMutator, FilesRebuildByteForByte) {
    const char* cases[] = {
        "TYPE\n 2 1\nDESI\n",            // LF, leading blank
        "8 35\r\n36 1350 200\r\n",       // CRLF
        "81 201 50 1  draw_slab",        // no line end at the end, double blank
        "\n\n  \t\n",                    // blank lines, tabs
        "650  300 \n300  200 \n",        // trailing blanks
        "\xBB\xF9\xB4\xA1 1.5e3 -2\n",   // GBK text before numbers
        "",
    };
    for (const char* c : cases) EXPECT_EQ(fuzz_render(fuzz_parse(c), {}), c) << c;
}

TEST(FuzzMutator, EachEditChangesItsPlaceOnly) {
    const std::string text = "TYPE\n 2 1\r\n 600 1500 200 2\nEND";
    FuzzDoc doc = fuzz_parse(text);
    struct Case {
        FuzzEdit edit;
        const char* want;
    } cases[] = {
        {{FUZZ_REPLACE, 2, 1, "1e308"}, "TYPE\n 2 1\r\n 600 1e308 200 2\nEND"},
        {{FUZZ_REPLACE, 1, 0, "nan"}, "TYPE\n nan 1\r\n 600 1500 200 2\nEND"},
        {{FUZZ_DELETE_TOKEN, 2, 0, ""}, "TYPE\n 2 1\r\n 1500 200 2\nEND"},
        {{FUZZ_DUP_TOKEN, 1, 1, ""}, "TYPE\n 2 1 1\r\n 600 1500 200 2\nEND"},
        {{FUZZ_INSERT_TOKEN, 2, 3, "-1"}, "TYPE\n 2 1\r\n 600 1500 200 2 -1\nEND"},
        {{FUZZ_DELETE_LINE, 1, 0, ""}, "TYPE\n 600 1500 200 2\nEND"},
        {{FUZZ_DUP_LINE, 1, 0, ""}, "TYPE\n 2 1\r\n 2 1\r\n 600 1500 200 2\nEND"},
        {{FUZZ_DUP_LINE, 3, 0, ""}, "TYPE\n 2 1\r\n 600 1500 200 2\nEND\nEND"},
        {{FUZZ_CUT, 2, 1, ""}, "TYPE\n 2 1\r\n 600 1500"},
        {{FUZZ_CUT, 3, -1, ""}, "TYPE\n 2 1\r\n 600 1500 200 2\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(fuzz_render(doc, {c.edit}), c.want) << fuzz_describe(doc, c.edit);
    // Edits name places of the original file, so two of them apply
    // together as each does alone.
    EXPECT_EQ(fuzz_render(doc, {{FUZZ_DELETE_LINE, 1, 0, ""}, {FUZZ_REPLACE, 2, 3, "0"}}),
              "TYPE\n 600 1500 200 0\nEND");
}

TEST(FuzzMutator, NumbersAsTheReadersTakeThem) {
    for (const char* s : {"0", "-1", "+2", "1500", "0.13", ".5", "5.", "1e308", "-1E-320", "2147483647"})
        EXPECT_TRUE(fuzz_is_number(s)) << s;
    for (const char* s : {"", "-", ".", "e5", "1e", "1e+", "TYPE", "nan", "inf", "12a", "1.2.3", "draw_slab"})
        EXPECT_FALSE(fuzz_is_number(s)) << s;
}

TEST(FuzzMutator, NonFiniteWordsAreFound) {
    struct Case {
        const char* text;
        bool found;
    } cases[] = {
        {"  tau=  -nan MPa\n", true},
        {"< inf kN", true},
        {"x = -INF\n", true},
        {"Infinity", true},
        {"1.#INF", true},
        {"info confine nano\n", false},
        {"$DWGCODEPAGE\nANSI_936\n", false},
        // GBK character whose trail byte is 'i', then "nf": no word "inf".
        {"\xB0inf", false},
        {"\xB0\xA1 nan", true},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(fuzz_find_nonfinite(c.text, nullptr), c.found) << c.text;
    std::string where;
    ASSERT_TRUE(fuzz_find_nonfinite("a\nb\n  P = inf kPa\r\nc", &where));
    EXPECT_EQ(where, "line 3:   P = inf kPa");
}

TEST(FuzzMutator, NumbersOfFortyDigitsAreFound) {
    // 1e40 printed with "%.2f" has 41 digits; the largest count a sheet
    // holds has a handful.
    std::string huge = "  La = 10000000000000000303786028427003666890752.00 mm\n";
    std::string where;
    ASSERT_TRUE(fuzz_find_huge_number("x\n" + huge, &where));
    EXPECT_EQ(where, "line 2: " + huge.substr(0, huge.size() - 1));
    EXPECT_FALSE(fuzz_find_huge_number(" 9007199254740992 2147483647 123456789012345678901234567890123456789\n", nullptr));
}

TEST(FuzzMutator, MutantsNameRealPlacesAndRepeatWithTheSeed) {
    FuzzDoc doc = fuzz_parse("TYPE\n 2 1\nDESI\n 335 335 335 25\n 20 16 14 14\nEND\n");
    FuzzRng a{42}, b{42};
    std::set<std::string> values;
    for (int i = 0; i < 2000; i++) {
        std::vector<FuzzEdit> ea = fuzz_mutate(doc, a), eb = fuzz_mutate(doc, b);
        ASSERT_FALSE(ea.empty());
        ASSERT_LE(ea.size(), 4u);
        ASSERT_EQ(fuzz_render(doc, ea), fuzz_render(doc, eb));
        for (const FuzzEdit& e : ea) {
            ASSERT_GE(e.line, 0);
            ASSERT_LT(e.line, (int)doc.lines.size());
            if (e.kind == FUZZ_REPLACE && e.text != "x" && e.text != "1x") {
                // Replacements go into numeric fields only.
                EXPECT_TRUE(fuzz_is_number(doc.lines[e.line].tokens[e.token].text));
                values.insert(e.text);
            }
        }
    }
    for (const char* v : {"1e308", "-1e308", "1e-320", "nan", "inf", "1e20", "0", "-1", "2147483647",
                          "9007199254740992"})
        EXPECT_TRUE(values.count(v)) << v;
}

}  // namespace
