// Writing and renaming files over existing ones: what a reader of the file
// sees afterwards is what rewriting it in place would give (content, mode,
// links), and a rename that fails leaves the old file as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/plat.h"
#include "tests/support/harness.h"

namespace {

class PlatFiles : public testing::Test {
protected:
    std::string root, dir;
    void SetUp() override {
        root = h_make_root(false);
        setenv("TFD_ROOT", root.c_str(), 1);
        dir = root + "/c/TFD/jobs";
        h_write(dir + "/x", "");
    }
    void TearDown() override { h_cleanup(root); }
    bool write(const char* path, const char* text) {
        FILE* f = plat_fopen(path, "w");
        if (!f) return false;
        fputs(text, f);
        return plat_fclose_written(f) == 0;
    }
    static mode_t mode_of(const std::string& p) {
        struct stat st;
        return stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }
};

TEST_F(PlatFiles, RewritingKeepsTheNameAndTheMode) {
    h_write(dir + "/Slab3.Res", "old text that is longer than the new\n");
    chmod((dir + "/Slab3.Res").c_str(), 0640);
    ASSERT_TRUE(write("C:\\TFD\\jobs\\slab3.res", "new\n"));
    EXPECT_EQ(h_read(dir + "/Slab3.Res"), "new\n");
    EXPECT_EQ(mode_of(dir + "/Slab3.Res"), 0640u);
    EXPECT_FALSE(h_exists(dir + "/slab3.res"));
}

TEST_F(PlatFiles, AReadOnlyFileIsRefusedAndKept) {
    h_write(dir + "/a.res", "kept\n");
    chmod((dir + "/a.res").c_str(), 0444);
    EXPECT_FALSE(write("C:\\TFD\\jobs\\a.res", "new\n"));
    EXPECT_EQ(h_read(dir + "/a.res"), "kept\n");
}

TEST_F(PlatFiles, LinksSeeTheNewContent) {
    h_write(dir + "/target.txt", "old\n");
    ASSERT_EQ(symlink("target.txt", (dir + "/sym.txt").c_str()), 0);
    ASSERT_EQ(link((dir + "/target.txt").c_str(), (dir + "/hard.txt").c_str()), 0);
    ASSERT_TRUE(write("C:\\TFD\\jobs\\sym.txt", "through the symbolic link\n"));
    struct stat st;
    ASSERT_EQ(lstat((dir + "/sym.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(h_read(dir + "/target.txt"), "through the symbolic link\n");
    EXPECT_EQ(h_read(dir + "/hard.txt"), "through the symbolic link\n");
    ASSERT_TRUE(write("C:\\TFD\\jobs\\hard.txt", "through the hard link\n"));
    EXPECT_EQ(h_read(dir + "/target.txt"), "through the hard link\n");
}

TEST_F(PlatFiles, RenameReplacesTheOldFileAndLeavesNothingElse) {
    h_write(dir + "/a.dxf", "old\n");
    h_write(dir + "/a.dxf.tmp", "new\n");
    EXPECT_EQ(plat_rename("C:\\TFD\\jobs\\a.dxf.tmp", "C:\\TFD\\jobs\\A.DXF"), 0);
    EXPECT_EQ(h_read(dir + "/a.dxf"), "new\n");
    EXPECT_FALSE(h_exists(dir + "/a.dxf.tmp"));
    EXPECT_FALSE(h_exists(dir + "/a.dxf.tfd-old"));
    // Onto a name that does not exist yet.
    h_write(dir + "/b.tmp", "b\n");
    EXPECT_EQ(plat_rename("C:\\TFD\\jobs\\b.tmp", "C:\\TFD\\jobs\\b.dxf"), 0);
    EXPECT_EQ(h_read(dir + "/b.dxf"), "b\n");
    // A source that does not exist: the target stays.
    EXPECT_NE(plat_rename("C:\\TFD\\jobs\\none.tmp", "C:\\TFD\\jobs\\b.dxf"), 0);
    EXPECT_EQ(h_read(dir + "/b.dxf"), "b\n");
}

// A rename that cannot be done (here: across file systems) puts the old
// file back.
TEST_F(PlatFiles, FailedRenameKeepsTheOldFile) {
    struct stat a, b;
    if (stat("/dev/shm", &a) != 0 || stat(dir.c_str(), &b) != 0 || a.st_dev == b.st_dev)
        GTEST_SKIP() << "no second file system";
    std::string src = "/dev/shm/tfd_plat_files_" + std::to_string(getpid());
    h_write(src, "new\n");
    h_write(dir + "/c.dxf", "old\n");
    EXPECT_NE(plat_rename(src.c_str(), "C:\\TFD\\jobs\\c.dxf"), 0);
    EXPECT_EQ(h_read(dir + "/c.dxf"), "old\n");
    EXPECT_FALSE(h_exists(dir + "/c.dxf.tfd-old"));
    EXPECT_EQ(h_read(src), "new\n");
    std::remove(src.c_str());
}

}  // namespace
