// Platform layer: path mapping, message transcript, line reader, clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/plat.h"
#include "tests/support/harness.h"

namespace {

struct RootGuard {
    std::string root;
    std::string old;
    bool had_old;
    RootGuard() : root(h_make_root(false)) {
        const char* o = getenv("TFD_ROOT");
        had_old = o != nullptr;
        if (o) old = o;
        setenv("TFD_ROOT", root.c_str(), 1);
    }
    ~RootGuard() {
        if (had_old) setenv("TFD_ROOT", old.c_str(), 1);
        else unsetenv("TFD_ROOT");
        h_cleanup(root);
    }
};

TEST(PlatPath, DriveLettersMapUnderTheRootInLowerCase) {
    RootGuard g;
    EXPECT_EQ(plat_host_path("c:\\Vekmar\\ZuliPath.txt"), g.root + "/c/Vekmar/ZuliPath.txt");
    EXPECT_EQ(plat_host_path("D:\\a\\b.txt"), g.root + "/d/a/b.txt");
}

TEST(PlatPath, DoubledAndMixedSeparatorsFold) {
    RootGuard g;
    EXPECT_EQ(plat_host_path("C:\\TFD\\\\program\\T_Name.txt"), g.root + "/c/TFD/program/T_Name.txt");
    EXPECT_EQ(plat_host_path("C:/TFD//jobs\\a.dat"), g.root + "/c/TFD/jobs/a.dat");
}

TEST(PlatPath, HostAndRelativePathsStayAsTheyAre) {
    RootGuard g;
    EXPECT_EQ(plat_host_path("/tmp/x/y.txt"), "/tmp/x/y.txt");
    EXPECT_EQ(plat_host_path("jobs\\a.dat"), "jobs/a.dat");
}

TEST(PlatPath, UnsetRootFallsBackToHome) {
    RootGuard g;
    unsetenv("TFD_ROOT");
    const char* home = getenv("HOME");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(plat_host_path("c:\\a.txt"), std::string(home) + "/.tfd/c/a.txt");
}

TEST(PlatPath, GbkTrailByteBackslashIsNotASeparator) {
    RootGuard g;
    // "表" is B1 ED; "\xD5\x5C" ("誠"-like) has 5C as its trail byte.
    const char name[] = "C:\\TFD\\\xB1\xED\xD5\x5C.txt";
    std::string host = plat_host_path(name);
    EXPECT_EQ(host, g.root + "/c/TFD/" + plat_gbk_to_utf8("\xB1\xED\xD5\x5C") + ".txt");
    h_write(g.root + "/c/TFD/x", "");
    FILE* f = plat_fopen(name, "w");
    ASSERT_NE(f, nullptr);
    fputs("abc", f);
    fclose(f);
    EXPECT_EQ(h_read(host), "abc");
}

TEST(PlatPath, CaseInsensitiveOpenForReading) {
    RootGuard g;
    h_write(g.root + "/c/TFD/program/D_Clb.Txt", "x 1\n");
    FILE* f = plat_fopen("C:\\tfd\\PROGRAM\\d_clb.txt", "r");
    ASSERT_NE(f, nullptr);
    char buf[16];
    ASSERT_TRUE(plat_read_line(f, buf, sizeof buf, nullptr));
    EXPECT_STREQ(buf, "x 1");
    fclose(f);
}

TEST(PlatPath, WritingReusesAFileThatDiffersOnlyInCase) {
    RootGuard g;
    h_write(g.root + "/c/TFD/D_Clb.Txt", "old\n");
    FILE* f = plat_fopen("C:\\TFD\\D_Clb.txt", "w");
    ASSERT_NE(f, nullptr);
    fputs("new\n", f);
    EXPECT_EQ(plat_fclose_written(f), 0);
    EXPECT_EQ(h_read(g.root + "/c/TFD/D_Clb.Txt"), "new\n");
    EXPECT_FALSE(h_exists(g.root + "/c/TFD/D_Clb.txt"));
}

TEST(PlatPath, MissingFileDoesNotOpen) {
    RootGuard g;
    EXPECT_EQ(plat_fopen("C:\\none\\x.txt", "r"), nullptr);
    EXPECT_FALSE(plat_file_exists("C:\\none\\x.txt"));
}

TEST(PlatPath, EmptyNameAndFolderDoNotOpen) {
    RootGuard g;
    h_write(g.root + "/c/TFD/jobs/a.dat", "x");
    for (const char* mode : {"r", "w"}) {
        EXPECT_EQ(plat_fopen("", mode), nullptr) << mode;
        EXPECT_EQ(plat_fopen("C:\\TFD\\jobs", mode), nullptr) << mode;
        EXPECT_EQ(plat_fopen("C:\\TFD\\jobs\\", mode), nullptr) << mode;
    }
    FILE* f = plat_fopen("C:\\TFD\\jobs\\a.dat", "r");
    ASSERT_NE(f, nullptr);
    fclose(f);
}

TEST(PlatLine, DropsLfAndCrLf) {
    RootGuard g;
    h_write(g.root + "/a.txt", "one\r\ntwo\nthree");
    FILE* f = fopen((g.root + "/a.txt").c_str(), "r");
    char buf[32];
    bool eol;
    ASSERT_TRUE(plat_read_line(f, buf, sizeof buf, &eol));
    EXPECT_STREQ(buf, "one");
    EXPECT_TRUE(eol);
    ASSERT_TRUE(plat_read_line(f, buf, sizeof buf, &eol));
    EXPECT_STREQ(buf, "two");
    ASSERT_TRUE(plat_read_line(f, buf, sizeof buf, &eol));
    EXPECT_STREQ(buf, "three");
    EXPECT_FALSE(eol);
    EXPECT_FALSE(plat_read_line(f, buf, sizeof buf, &eol));
    fclose(f);
}

TEST(PlatMessage, TranscriptIsUtf8WithCaptionAndKind) {
    testing::internal::CaptureStderr();
    plat_message_box("不能打开T_Name.txt文件!", "铁塔基础优化设计软件",
                     PLAT_MB_OK | PLAT_MB_ICONINFORMATION);
    plat_message_box("第一行\n第二行", "标题", PLAT_MB_OK);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err,
              "[\xE9\x93\x81\xE5\xA1\x94\xE5\x9F\xBA\xE7\xA1\x80\xE4\xBC\x98\xE5\x8C\x96"
              "\xE8\xAE\xBE\xE8\xAE\xA1\xE8\xBD\xAF\xE4\xBB\xB6] info\n"
              "\xE4\xB8\x8D\xE8\x83\xBD\xE6\x89\x93\xE5\xBC\x80T_Name.txt\xE6\x96\x87\xE4\xBB\xB6!\n"
              "[\xE6\xA0\x87\xE9\xA2\x98] notice\n"
              "\xE7\xAC\xAC\xE4\xB8\x80\xE8\xA1\x8C\n\xE7\xAC\xAC\xE4\xBA\x8C\xE8\xA1\x8C\n");
}

TEST(PlatMessage, FatalShowsInfoBoxAndExitsWithOne) {
    EXPECT_EXIT(plat_fatal("出错", "基础设计程序"), testing::ExitedWithCode(1),
                "\\] info");
}

TEST(PlatClock, SourceDateEpochIsUtc) {
    setenv("SOURCE_DATE_EPOCH", "1700000000", 1);  // 2023-11-14 22:13:20 UTC
    struct tm t;
    plat_now(&t);
    EXPECT_EQ(t.tm_year + 1900, 2023);
    EXPECT_EQ(t.tm_mon + 1, 11);
    EXPECT_EQ(t.tm_mday, 14);
    EXPECT_EQ(t.tm_hour, 22);
    EXPECT_EQ(t.tm_min, 13);
    EXPECT_EQ(t.tm_sec, 20);
    unsetenv("SOURCE_DATE_EPOCH");
}

TEST(PlatArgs, JoinedWithSingleBlanks) {
    char a0[] = "prog", a1[] = "C:\\My", a2[] = "Jobs\\a.dat";
    char* argv[] = {a0, a1, a2, nullptr};
    EXPECT_EQ(plat_join_args(3, argv), "C:\\My Jobs\\a.dat");
    EXPECT_EQ(plat_join_args(1, argv), "");
}

TEST(PlatGbk, CopyFitRejectsWhatDoesNotFit) {
    char buf[5];
    EXPECT_TRUE(plat_copy_fit(buf, sizeof buf, "abcd"));
    EXPECT_STREQ(buf, "abcd");
    EXPECT_FALSE(plat_copy_fit(buf, sizeof buf, "abcde"));
    EXPECT_STREQ(buf, "");
}

}  // namespace
