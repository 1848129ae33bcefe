// Shared set-up of the check tests: a fresh installation (the sample one,
// with the tables the worked examples use written over it), a slab job with
// simple sizes, and a report file in memory.
//
// The worked foundation (type 2, straight column, one step, no water):
//   column 0.6 m wide, 2.0 m high, exposure 0.2 m; one step 1.2 m out,
//   0.4 m high.  B = 0.6 + 2 x 1.2 = 3.0 m, H = 2.4 m, D = 2.2 m,
//   ht = 1.8 m.  Soil class 1: critical-depth factor 1.0 (hc = 3.0 m > ht),
//   gamma_s = 16, uplift angle 45 deg (tan = 1 to 1e-12).  Openings 20 m.
//   Vt = ht/3 (B^2 + B'^2 + B B') with B' = 3 + 2 x 1.8 = 6.6:
//      0.6 x (9 + 43.56 + 19.8) = 43.416 m^3; no overlap.
//   Vc = 0.36 x 2.0 + 9 x 0.4 = 4.32 m^3; V0 = 4.32 - 0.36 x 0.2 - 3.6 = 0.648.
//   gamma_f = 1.1, overturning factor 1.3, reinforced concrete 24 / 14,
//   plain 23 / 13.  Soil layers (1.0 m, 18) and (3.0 m, 20).
//   Bearing correction code 2: eta_b 0.3, eta_d 1.6.  C25: ft = 1.27.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "design/common/anchor_bolts.h"
#include "design/common/design.h"
#include "design/common/tables.h"
#include "design/slab/check_strength.h"
#include "design/slab/checks.h"
#include "design/slab/geometry.h"
#include "design/slab/run_state.h"
#include "tests/support/harness.h"

namespace check_test {

// Regular expression that matches text literally.
inline std::string literal_re(const std::string& text) {
    std::string r;
    for (char c : text) {
        if (std::strchr(".[]{}()\\*+?|^$", c) && c != 0) r += '\\';
        r += c;
    }
    return r;
}

// Regular expression for the transcript of one information box.
inline std::string box_re(const char* caption_gbk, const char* text_gbk) {
    return literal_re(h_box(caption_gbk, text_gbk));
}

inline void write_table(const std::string& root, const char* name, const char* text) {
    h_write(root + "/c/TFD/program/" + name, text);
}

class CheckTest : public testing::Test {
protected:
    std::string root;
    FILE* report = nullptr;

    void SetUp() override {
        root = h_make_root(true);
        setenv("TFD_ROOT", root.c_str(), 1);
        write_table(root, "T_B5017.txt", "1\n1 0.9 1.1 1.3\n");
        write_table(root, "T_B5019.txt", "1\n25 11.9 1.27 28000\n");
        write_table(root, "T_B6212.txt",
                    "3\n0.15 0.40 1.00 0.90\n0.40 0.70 0.90 0.80\n0.70 1.00 0.80 0.75\n");
        write_table(root, "T_B6311.txt", "1\n1 1.0 1.0\n");
        write_table(root, "T_B6312.txt", "1\n1 16 45 0 0\n");
        write_table(root, "T_B7220.txt", "1\n2 0.3 1.6\n");
        write_table(root, "T_B505.txt", "23 13\n24 14\n");
        write_table(root, "T_Design.txt", "0.5 0.2\n2.5 0.15\n6\n");
        write_table(root, "T_B9410.txt",
                    "3\n0 1.0 1.2 1.4 1.6 1.8\n20 190 240 270 290 300\n"
                    "25 200 250 280 300 320\n");
        write_table(root, "T_Bolt.txt", "3\n16 157 100\n20 245 120\n24 353 140\n");
        write_table(root, "T_B5023.txt", "1\n35 160\n");

        slab_reset();
        std::strcpy(g_ctx.install_dir, "C:\\TFD\\");
        std::strcpy(g_ctx.job_name, "C:\\TFD\\jobs\\t.dat");
        g_ctx.program_type = 2;

        DesignJob& j = g_job;
        j.header.type_code = 2;
        j.header.calc_mode = 0;
        j.header.load_kind = 1;
        j.loads = JobLoads{600, 0, 0, 100, 30, 40};
        j.ground.soil_class = 1;
        j.ground.bearing_fix_code = 2;
        j.ground.fak = 60;
        j.ground.layer_count = 2;
        j.ground.layer_thickness[1] = 1.0;
        j.ground.layer_unit_weight[1] = 18;
        j.ground.layer_thickness[2] = 3.0;
        j.ground.layer_unit_weight[2] = 20;
        j.ground.buoyant_weight = 10;
        j.materials.gamma_f_code = 1;
        j.materials.concrete_grade = 25;
        j.materials.column_steel_kind = 335;
        j.materials.step_steel_kind = 335;
        j.materials.plate_steel_kind = 335;
        j.materials.foundation_count = 4;
        j.materials.cover = 50;
        j.materials.opening_front = 20;
        j.materials.opening_side = 20;
        j.sizes.column_width = 0.6;
        j.sizes.column_height = 2.0;
        j.sizes.exposure = 0.2;
        j.sizes.step_count = 1;
        j.sizes.step_width[1] = 1.2;
        j.sizes.step_height[1] = 0.4;
        j.bolt.bolt_grade = 35;
        j.bolt.bolt_count = 4;
        j.bolt.bolt_dia = 0;
        table_load_all();
    }

    void TearDown() override {
        if (report) std::fclose(report);
        g_ctx.out_file = nullptr;
        h_cleanup(root);
    }

    // Starts the printing pass: the checks write into an in-memory report.
    void start_report() {
        report = std::tmpfile();
        ASSERT_NE(report, nullptr);
        g_ctx.out_file = report;
        g_ctx.report_on = 1;
    }

    // The report written so far, as UTF-8.
    std::string report_text() {
        std::fflush(report);
        std::rewind(report);
        std::string s;
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, report)) > 0) s.append(buf, n);
        std::fseek(report, 0, SEEK_END);
        return h_utf8(s);
    }

    // Clears the report written so far.
    void clear_report() {
        std::fclose(report);
        start_report();
    }
};

}  // namespace check_test
