// A fresh installation for a test that writes a whole drawing: C:\TFD\ with
// its D_Color.txt (layers 0, 2, 1 in colours 7, 3, 1) and a job
// D:\jobs\<name>.cad, mapped under a temporary TFD_ROOT.  The run state is
// cleared when the test ends.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "drawing/frame/dxf.h"
#include "drawing/frame/frame.h"
#include "drawing/types/run.h"
#include "tests/support/harness.h"

class DrawingFixture : public testing::Test {
protected:
    // The installation, the job's paths and files: the last step of SetUp,
    // after the foundation is set up (which starts from a clean run).
    void open_drawing_job(const std::string& name) {
        root_ = h_make_root(false);
        ASSERT_FALSE(root_.empty());
        setenv("TFD_ROOT", root_.c_str(), 1);
        g_drawing_paths.install_dir = "C:\\TFD\\";
        g_drawing_paths.job_path = "D:\\jobs\\" + name + ".cad";
        h_write(h_host(root_, "C:\\TFD\\program\\D_Color.txt"), "7 3 1\n");
        h_write(h_host(root_, g_drawing_paths.job_path), "TYPE\n");
    }
    // A further foundation drawn on the same sheet: setup starts it from a
    // clean run; the open drawing and the job's paths stay.
    void next_foundation(const std::function<void()>& setup) {
        const DxfOutput dxf = g_dxf;
        const DrawingPaths paths = g_drawing_paths;
        setup();
        g_dxf = dxf;
        g_drawing_paths = paths;
    }
    void TearDown() override {
        front_reset_run();
        h_cleanup(root_);
    }
    std::string root_;
};
