// Fixed-point output rounds exact ties away from zero; all else as printf.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#include "platform/fmt.h"
#include "platform/tokens.h"

namespace {

struct FmtCase {
    const char* format;
    double value;
    const char* expected;
};

class FmtTies : public testing::TestWithParam<FmtCase> {};

TEST_P(FmtTies, MatchesEngineersRounding) {
    const FmtCase& c = GetParam();
    char buf[64];
    fmt_snprintf(buf, sizeof buf, c.format, c.value);
    EXPECT_STREQ(buf, c.expected) << c.format << " of " << c.value;
}

// 2.5, 1.25, 2980.5 and 1e6 + 0.5 are exact binary ties: printf would give
// 2, 1.2, 2980 and 1000000.  0.15 is 0.1499999999999999944... in binary, so
// it is no tie and stays 0.1; 649.9999999 is not near a tie at all.
INSTANTIATE_TEST_SUITE_P(
    Table, FmtTies,
    testing::Values(FmtCase{"%.0f", 2.5, "3"}, FmtCase{"%.0f", -2.5, "-3"},
                    FmtCase{"%.1f", 1.25, "1.3"}, FmtCase{"%.1f", -1.25, "-1.3"},
                    FmtCase{"%.0lf", 2980.5, "2981"}, FmtCase{"%.1f", 0.15, "0.1"},
                    FmtCase{"%.2lf", 649.9999999, "650.00"},
                    FmtCase{"%.0f", 1e6 + 0.5, "1000001"}, FmtCase{"%.lf", 2.5, "3"},
                    FmtCase{"%.lf", 3.5, "4"}, FmtCase{"%8.2lf", 1.125, "    1.13"},
                    FmtCase{"%8.2lf", -1.125, "   -1.13"}, FmtCase{"%.4lf", 0.00005, "0.0001"},
                    FmtCase{"%.4lf", 1.23456, "1.2346"}, FmtCase{"%f", 0.5, "0.500000"},
                    FmtCase{"%.0f", 0.4999999999999999, "0"}, FmtCase{"%.3f", 2.0, "2.000"},
                    FmtCase{"%-8.1f|", 0.25, "0.3     |"}, FmtCase{"%e", 2.5, "2.500000e+00"},
                    // 0.0625 is a tie at three decimals only; 0.35 lies below
                    // its tie in binary; 1e300 has no fractional digits.
                    FmtCase{"%.2f", 0.125, "0.13"}, FmtCase{"%.3f", 0.0625, "0.063"},
                    FmtCase{"%.4f", 0.0625, "0.0625"}, FmtCase{"%.2f", 0.0625, "0.06"},
                    FmtCase{"%.0f", 7102.4, "7102"}, FmtCase{"%.1f", 0.35, "0.3"},
                    FmtCase{"%.0f", 123456.5, "123457"}, FmtCase{"%.3f", -0.0005, "-0.001"}));

TEST(Fmt, MixedConversionsPassThrough) {
    char buf[128];
    fmt_snprintf(buf, sizeof buf, "%s=%ld %d %5.1lf%% %c", "n", 42L, -3, 12.25, 'x');
    EXPECT_STREQ(buf, "n=42 -3  12.3% x");
    EXPECT_EQ(fmt_string("%*.*f", 7, 1, 0.75), "    0.8");
}

TEST(Fmt, LongOutputIsNotCut) {
    std::string s(300, 'a');
    EXPECT_EQ(fmt_string("%s%.1f", s.c_str(), 0.25), s + "0.3");
}

TEST(Fmt, FixedHelper) {
    EXPECT_EQ(fmt_fixed(2.5, 0), "3");
    EXPECT_EQ(fmt_fixed(-0.125, 2), "-0.13");
}

TEST(Tokens, ReadsWordsNumbersAndRejectsBadTokens) {
    FILE* f = tmpfile();
    fputs("TYPE\r\n 3  1\t2.5e1 abc 12x\n", f);
    rewind(f);
    char w[8];
    long l;
    double d;
    EXPECT_TRUE(tok_try_word(f, w, sizeof w));
    EXPECT_STREQ(w, "TYPE");
    EXPECT_TRUE(tok_try_long(f, &l));
    EXPECT_EQ(l, 3);
    EXPECT_TRUE(tok_try_long(f, &l));
    EXPECT_EQ(l, 1);
    EXPECT_TRUE(tok_try_double(f, &d));
    EXPECT_DOUBLE_EQ(d, 25.0);
    EXPECT_FALSE(tok_try_double(f, &d));  // abc
    EXPECT_FALSE(tok_try_long(f, &l));    // 12x
    EXPECT_FALSE(tok_try_double(f, &d));  // end of file
    fclose(f);
}

TEST(Tokens, NonFiniteAndOverlongAreRejected) {
    FILE* f = tmpfile();
    fputs("inf nan 0x10 abcdefghij", f);
    rewind(f);
    double d;
    char w[8];
    EXPECT_FALSE(tok_try_double(f, &d));
    EXPECT_FALSE(tok_try_double(f, &d));
    EXPECT_FALSE(tok_try_double(f, &d));
    EXPECT_FALSE(tok_try_word(f, w, sizeof w));
    fclose(f);
}

TEST(Tokens, FailingReaderShowsItsMessage) {
    FILE* f = tmpfile();
    fputs("1", f);
    rewind(f);
    TokenReader r{f, "数据文件有误", "标题"};
    EXPECT_EQ(tok_long(&r), 1);
    EXPECT_EXIT(tok_double(&r), testing::ExitedWithCode(1), "");
    fclose(f);
}

TEST(Tokens, TruncationIsClamped) {
    EXPECT_EQ(tok_trunc(2.9), 2);
    EXPECT_EQ(tok_trunc(-2.9), -2);
    EXPECT_EQ(tok_trunc(1e300), LONG_MAX);
    EXPECT_EQ(tok_trunc(-1e300), LONG_MIN);
}

}  // namespace
