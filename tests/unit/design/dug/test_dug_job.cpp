// Excavated job reader: the branches of the fully excavated (4) and the
// inclined (6) layouts, and capacities.  Jobs are the sample dug5.dat with
// its type code and blocks edited; expected values are the job's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "design/common/design.h"
#include "design/dug/dug.h"
#include "design/dug/run_state.h"
#include "design/slab/geometry.h"
#include "tests/support/harness.h"

namespace {

// Checks the excavated job reader by feeding it edited copies of one sample job. A test sets the
// program type, writes its text through job(), calls job_read_dug() and compares the global job
// and excavation state that the call fills. That state outlives a test, so the fixture resets it
// and builds a fresh root folder each time.
class DugJobRead : public testing::Test {
protected:
    std::string root, sample;
    void SetUp() override {
        root = h_make_root(true);
        // The last argument overwrites the value left by the previous test, whose root folder
        // TearDown has already removed.
        setenv("TFD_ROOT", root.c_str(), 1);
        dug_reset();
        std::strcpy(g_ctx.job_name, "C:\\TFD\\jobs\\t.dat");
        sample = h_read(h_host(root, "C:\\TFD\\jobs\\dug5.dat"));
    }
    void TearDown() override { h_cleanup(root); }
    void job(const std::string& text) { h_write(h_host(root, g_ctx.job_name), text); }
    // Replaces the first match only. A missing pattern fails the test but does not stop it, and
    // the text comes back unedited.
    static std::string edit(std::string s, const char* from, const char* to) {
        size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) s.replace(at, std::strlen(from), to);
        return s;
    }
};

TEST_F(DugJobRead, SampleJobInMetres) {
    g_ctx.program_type = 5;
    job(sample);
    job_read_dug();
    const DugSizes& s = g_dug.sizes;
    EXPECT_DOUBLE_EQ(s.column_dia, 0.8);
    EXPECT_DOUBLE_EQ(s.cylinder_height, 1.7);
    EXPECT_DOUBLE_EQ(s.base_dia, 2.0);
    EXPECT_DOUBLE_EQ(g_job.materials.opening_side, 8.0);
    EXPECT_EQ(g_dug.ground.bearing_method, 1);
    EXPECT_EQ(g_dug.ground.friction_angle, 20.0);
    EXPECT_EQ(g_dug.column_shape, 1);
    EXPECT_EQ(g_job.bolt.bolt_grade, 35);
    EXPECT_EQ(g_job.draw.opening_b[2], 8600.0);
}

TEST_F(DugJobRead, FullyExcavatedJobTakesTheColumnAsItsCylinder) {
    g_ctx.program_type = 4;
    job(edit(sample, "5 1 1", "4 1 1"));
    job_read_dug();
    // The diameter equals the 0.8 m column, and the height below is 2.0 m, not the 1.7 m the same
    // sample gives as type 5.
    EXPECT_DOUBLE_EQ(g_dug.sizes.cylinder_dia, 0.8);
    EXPECT_DOUBLE_EQ(g_dug.sizes.cylinder_height, 2.0);
}

TEST_F(DugJobRead, InclinedJobDerivesMissingSlopes) {
    g_ctx.program_type = 6;
    std::string angle =
        "XCJG\n2351 235 0 20\n160 14 60 4329.6\n20 2 2 500\n0 0.0005\n2000 1400 1000 1200 1000\n"
        "0 0 0\nDRAW\n";
    // The replacement ends in DRAW again, so the sample's drawing block still follows its heading.
    // The file's type code 60 must be stored as 6.
    job(edit(edit(sample, "5 1 1", "60 1 1"), "BOLT\n35 4 0\nDRAW\n", angle.c_str()));
    job_read_dug();
    EXPECT_EQ(g_job.header.type_code, 6);
    EXPECT_DOUBLE_EQ(g_job.angle.front_slope, 0.1);
    EXPECT_DOUBLE_EQ(g_job.angle.side_slope, 0.05);
    EXPECT_EQ(g_job.angle.leg_width, 160.0);
    EXPECT_EQ(g_job.draw.row_count, 2.0);
}

using DugJobReadDeath = DugJobRead;

TEST_F(DugJobReadDeath, MoreThan19LayersAreRefused) {
    g_ctx.program_type = 5;
    job(edit(sample, "200 1\n", "200 20\n"));
    // The exit happens in a child process, so the test program itself carries on.
    EXPECT_EXIT(job_read_dug(), testing::ExitedWithCode(1), "t.dat.*19!");
}

}  // namespace
