// A fresh installation for a test that writes a whole drawing: C:\TFD\ with
// its D_Color.txt (layers 0, 2, 1 in colours 7, 3, 1) and a job
// D:\jobs\<name>.cad, mapped under a temporary TFD_ROOT.  The run state is
// cleared before and after the test.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "drawing/frame/frame.h"
#include "drawing/types/run.h"
#include "tests/support/harness.h"

class DrawingFixture : public testing::Test {
protected:
    // A clean run with the installation, the job's paths and files; first
    // step of SetUp.
    void open_drawing_job(const std::string& name) {
        front_reset_run();
        root_ = h_make_root(false);
        ASSERT_FALSE(root_.empty());
        setenv("TFD_ROOT", root_.c_str(), 1);
        g_drawing_paths.install_dir = "C:\\TFD\\";
        g_drawing_paths.job_path = "D:\\jobs\\" + name + ".cad";
        h_write(h_host(root_, "C:\\TFD\\program\\D_Color.txt"), "7 3 1\n");
        h_write(h_host(root_, g_drawing_paths.job_path), "TYPE\n");
    }
    void TearDown() override {
        front_reset_run();
        h_cleanup(root_);
    }
    std::string root_;
};
