// Path mapping: a path that exists as spelt, or whose folder does, is mapped
// without matching every name; the result must be the one of matching every
// name from the root down.  The reference below is that rule written out
// plainly: every component converted to UTF-8 and, where the exact name does
// not exist, matched without regard to letter case in its folder.
#include <gtest/gtest.h>

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/plat.h"
#include "tests/support/harness.h"

namespace {

bool exists(const std::string& p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0;
}

std::string ref_match(const std::string& dir, const std::string& name) {
    if (exists(dir.empty() ? name : dir + "/" + name)) return name;
    DIR* d = opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return name;
    std::string found = name;
    while (struct dirent* e = readdir(d)) {
        if (strcasecmp(e->d_name, name.c_str()) == 0) {
            found = e->d_name;
            break;
        }
    }
    closedir(d);
    return found;
}

std::string ref_host_path(const char* path) {
    std::string base;
    const char* rest = path;
    bool absolute = false;
    if (std::isalpha((unsigned char)path[0]) && path[1] == ':') {
        base = std::string(getenv("TFD_ROOT")) + "/" + (char)std::tolower((unsigned char)path[0]);
        rest = path + 2;
        absolute = true;
    } else if (path[0] == '/' || path[0] == '\\') {
        absolute = true;
    }
    std::vector<std::string> parts;
    std::string cur;
    for (size_t i = 0; rest[i]; ++i) {
        unsigned char c = (unsigned char)rest[i];
        if (c >= 0x81 && c <= 0xFE && rest[i + 1]) {
            cur += rest[i];
            cur += rest[++i];
        } else if (c == '\\' || c == '/') {
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        } else {
            cur += rest[i];
        }
    }
    if (!cur.empty()) parts.push_back(cur);
    std::string host = base;
    for (const std::string& part : parts) {
        std::string comp = plat_gbk_to_utf8(part.c_str());
        if (comp == ".") continue;
        std::string dir = host.empty() && absolute ? "/" : host;
        if (comp != "..") comp = ref_match(dir, comp);
        host = host.empty() ? (absolute ? "/" + comp : comp) : host + "/" + comp;
    }
    if (host.empty()) host = absolute ? (base.empty() ? "/" : base) : ".";
    return host;
}

class PathMap : public testing::Test {
protected:
    std::string root, old_cwd;
    void SetUp() override {
        root = h_make_root(false);
        setenv("TFD_ROOT", root.c_str(), 1);
        // A tree with names in mixed case, GBK names (stored in UTF-8 on
        // the host) and a name whose GBK trail byte is 5C.
        const std::string gbk_dir = plat_gbk_to_utf8("\xBB\xF9\xB4\xA1");  // 基础
        const std::string trail = plat_gbk_to_utf8("\xB1\xED\xD5\x5C");    // trail byte 5C
        h_write(root + "/c/TFD/program/D_Clb.Txt", "x");
        h_write(root + "/c/TFD/program/T_Name.txt", "x");
        h_write(root + "/c/TFD/jobs/slab3.dat", "x");
        h_write(root + "/c/TFD/jobs/" + gbk_dir + "/A.dat", "x");
        h_write(root + "/c/TFD/jobs/" + trail + ".txt", "x");
        h_write(root + "/c/Vekmar/ZuliPath.txt", "x");
        h_write(root + "/d/Only/Here.TXT", "x");
        char buf[4096];
        old_cwd = getcwd(buf, sizeof buf) ? buf : "/";
        ASSERT_EQ(chdir((root + "/c/TFD").c_str()), 0);
    }
    void TearDown() override {
        if (chdir(old_cwd.c_str()) != 0) {
        }
        h_cleanup(root);
    }
};

// Every case maps as the name-by-name rule does: paths that exist as
// spelt, in another letter case, missing files in existing folders (a file
// about to be written), missing folders, GBK names, doubled and mixed
// separators, "." and "..", relative and host paths.
TEST_F(PathMap, FastAndNameByNameMappingAgree) {
    const char* cases[] = {
        "C:\\TFD\\program\\D_Clb.Txt",
        "c:\\tfd\\PROGRAM\\d_clb.txt",
        "C:\\TFD\\program\\D_Clb.txt",
        "C:\\TFD\\program\\new_file.txt",
        "C:\\TFD\\PROGRAM\\New_File.txt",
        "C:\\tfd\\jobs\\SLAB3.DAT",
        "C:\\TFD\\jobs\\slab3.res",
        "C:\\TFD\\none\\slab3.res",
        "C:\\none\\at\\all.txt",
        "C:\\TFD\\\\program\\\\T_Name.txt",
        "C:/TFD//jobs\\slab3.dat",
        "C:\\TFD\\.\\jobs\\.\\slab3.dat",
        "C:\\TFD\\jobs\\..\\program\\T_NAME.TXT",
        "C:\\TFD\\JOBS\\..\\program\\T_Name.txt",
        "C:\\TFD\\jobs\\..",
        "C:\\TFD\\jobs\\\xBB\xF9\xB4\xA1\\A.dat",
        "C:\\TFD\\jobs\\\xBB\xF9\xB4\xA1\\a.DAT",
        "C:\\TFD\\JOBS\\\xBB\xF9\xB4\xA1\\b.dat",
        "C:\\TFD\\jobs\\\xB1\xED\xD5\x5C.txt",
        "C:\\TFD\\jobs\\\xB1\xED\xD5\x5C.TXT",
        "C:\\TFD\\jobs\\\xB1\xED\xD5\x5C\\x.txt",
        "c:\\Vekmar\\ZuliPath.txt",
        "C:\\VEKMAR\\zulipath.TXT",
        "D:\\only\\here.txt",
        "D:\\",
        "C:",
        "C:\\TFD\\",
        "program\\D_Clb.txt",
        "PROGRAM\\d_clb.txt",
        "program\\missing.txt",
        "jobs\\\xBB\xF9\xB4\xA1\\a.dat",
        "..\\TFD\\program\\t_name.txt",
        "./jobs//slab3.dat",
        ".",
        "D_Clb.txt",
        "",
    };
    const std::string host_prefix = root + "/c/TFD/";
    std::vector<std::string> all(std::begin(cases), std::end(cases));
    // The same cases as host paths.
    all.push_back(host_prefix + "program/d_clb.txt");
    all.push_back(host_prefix + "PROGRAM/D_Clb.Txt");
    all.push_back(host_prefix + "jobs/slab3.dat");
    all.push_back(host_prefix + "jobs//x.txt");
    all.push_back("/");
    for (const std::string& c : all)
        EXPECT_EQ(plat_host_path(c.c_str()), ref_host_path(c.c_str())) << c;
}

// The values the mapping gives for a few of them, written out.
TEST_F(PathMap, ResultsSpelledOut) {
    const std::string c = root + "/c";
    EXPECT_EQ(plat_host_path("c:\\tfd\\PROGRAM\\d_clb.txt"), c + "/TFD/program/D_Clb.Txt");
    EXPECT_EQ(plat_host_path("C:\\TFD\\PROGRAM\\New_File.txt"), c + "/TFD/program/New_File.txt");
    EXPECT_EQ(plat_host_path("C:\\TFD\\none\\Slab3.res"), c + "/TFD/none/Slab3.res");
    EXPECT_EQ(plat_host_path("C:\\TFD\\jobs\\\xB1\xED\xD5\x5C.TXT"),
              c + "/TFD/jobs/" + plat_gbk_to_utf8("\xB1\xED\xD5\x5C") + ".txt");
    EXPECT_EQ(plat_host_path("PROGRAM\\d_clb.txt"), "program/D_Clb.Txt");
    EXPECT_EQ(plat_host_path("program\\missing.txt"), "program/missing.txt");
    EXPECT_EQ(plat_host_path("C:\\TFD\\jobs\\..\\program\\T_NAME.TXT"),
              c + "/TFD/jobs/../program/T_Name.txt");
    EXPECT_EQ(plat_host_path("."), ".");
}

}  // namespace
