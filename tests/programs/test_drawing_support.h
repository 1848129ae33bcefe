// Helpers of the whole-program tests of the drawing programs: the HEADER and
// TABLES sections every sheet starts with, the checks of a drawn sheet, the
// independent DXF audit and the lines of the closing summary box.
//
// Where the expected values come from:
// - DXF: the writer's HEADER (limits (0, 0) to (600, 450), with the GBK
//   code page named for readers) and TABLES sections line by line as the
//   DXF format of the suite fixes them (the CONTINUOUS line type's group 72
//   written "   65" like the others, without tabs that strict readers
//   refuse in an integer value), the layer colours being those of
//   the sample D_Color.txt ("7 2 1": layer 0 colour 7, layer 2 colour 2,
//   layer 1 colour 1); an empty ENTITIES section is what a layout that
//   matches no case writes.
// - Summary box: the lines the closing box shows for each drawing kind,
//   chosen by the program's traits and the sample type settings; the
//   constants below hold the figures of a run that lists no material (0).
#pragma once
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace drawing_test {

// The independent DXF check (scripts/dxf_audit.py on Debian's ezdxf): loads
// and audits the drawing and finds the layers "0", "1", "2" with their line
// types CONTINUOUS, CENTER, DASHED and the text style STANDARD.  Called as
// tests/support/dxf_check.h calls it.
inline ProgRun audit_dxf(const std::string& host_path) {
    return h_shell("/usr/bin/python3 '" + h_source_dir() + "/scripts/dxf_audit.py' --layers '" +
                   host_path + "'");
}

// Summary box lines (GBK) for figures that are all 0.
inline const std::string SEP = "------------------------\n";
inline const std::string BOLTS = "  地脚螺栓(kg): 0.0\n";
inline const std::string ANGLE = "  插入角钢(kg): 0.0\n";
inline const std::string OTHER = "  其它钢材(kg): 0.0\n";
inline const std::string VOLUMES =
    "  *******************\n  基础体积(m3): 0.000\n  垫层体积(m3): 0.000\n";
inline const std::string CAP = "  保 护 帽(m3): 0.000\n";
inline const std::string RING = "  防风化层(m3): 0.000\n";

// The whole file of an empty sheet, line by line.
inline std::string expected_empty_dxf() {
    const char* lines[] = {
        // HEADER
        "  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009",
        "  9", "$DWGCODEPAGE", "  3", "ANSI_936",
        "  9", "$LIMMIN", " 10", "0.000000", " 20", "0.000000",
        "  9", "$LIMMAX", " 10", "600.000000", " 20", "450.000000", "  0", "ENDSEC",
        // TABLES: line types
        "  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LTYPE", " 70", "     3",
        "  0", "LTYPE", "  2", "CONTINUOUS", " 70", "   64", "  3", "Solid line",
        " 72", "   65", " 73", "    0", " 40", "0.0",
        "  0", "LTYPE", "  2", "CENTER", " 70", "   64", "  3", "____ . ____ . ____",
        " 72", "   65", " 73", "    4", " 40", "20", " 49", "13", " 49", "-3", " 49", "1",
        " 49", "-3",
        "  0", "LTYPE", "  2", "DASHED", " 70", "   64", "  3", "__ __ __ __ __",
        " 72", "   65", " 73", "    2", " 40", "7", " 49", "5", " 49", "-2",
        "  0", "ENDTAB",
        // layers
        "  0", "TABLE", "  2", "LAYER", " 70", "     3",
        "  0", "LAYER", "  2", "0", " 70", "    0", " 62", "   7", "  6", "CONTINUOUS",
        "  0", "LAYER", "  2", "1", " 70", "    64", " 62", "   1", "  6", "CENTER",
        "  0", "LAYER", "  2", "2", " 70", "    64", " 62", "   2", "  6", "DASHED",
        "  0", "ENDTAB",
        // text style
        "  0", "TABLE", "  2", "STYLE", " 70", "     1",
        "  0", "STYLE", "  2", "STANDARD", " 70", "    0", " 40", "0.0", " 41", "0.5",
        " 50", "45.0", " 71", "     0", " 42", "0.2", "  3", "txt", "  4", "HZTXT",
        "  0", "ENDTAB", "  0", "ENDSEC",
        // empty ENTITIES, end of file
        "  0", "SECTION", "  2", "ENTITIES", "0", "ENDSEC", "  0", "EOF",
    };
    std::string out;
    for (const char* l : lines) out += std::string(l) + "\n";
    return out;
}

// Group-code/value pairs of a DXF file.
inline std::vector<std::pair<std::string, std::string>> dxf_pairs(const std::string& dxf) {
    std::vector<std::pair<std::string, std::string>> out;
    std::istringstream in(dxf);
    std::string code, value;
    while (std::getline(in, code) && std::getline(in, value)) {
        size_t a = code.find_first_not_of(' ');
        out.push_back({a == std::string::npos ? code : code.substr(a), value});
    }
    return out;
}

// Entities of the ENTITIES section counted by layer, and the strings of its
// TEXT entities.
struct DxfContents {
    std::map<std::string, int> per_layer;
    std::vector<std::string> texts;
    bool has_text(const std::string& t) const {
        for (const std::string& s : texts)
            if (s == t) return true;
        return false;
    }
};

inline DxfContents dxf_contents(const std::string& dxf) {
    DxfContents c;
    std::vector<std::pair<std::string, std::string>> p = dxf_pairs(dxf);
    size_t i = 0;
    while (i < p.size() && !(p[i].first == "2" && p[i].second == "ENTITIES")) ++i;
    std::string kind;
    for (++i; i < p.size(); ++i) {
        if (p[i].first == "0") {
            kind = p[i].second;
            if (kind == "ENDSEC") break;
        } else if (p[i].first == "8" && kind != "VERTEX" && kind != "SEQEND") {
            ++c.per_layer[p[i].second];
        } else if (p[i].first == "1" && kind == "TEXT") {
            c.texts.push_back(p[i].second);
        }
    }
    return c;
}

// Rows of the material list file D_Clb.Txt: the length (whole mm) and the
// total weight (kg) as the tables print them.
struct ClbRow {
    std::string length, weight;
};
inline std::vector<ClbRow> clb_rows(const std::string& text) {
    std::vector<ClbRow> rows;
    std::istringstream in(text);
    long n = 0;
    in >> n;
    for (long k = 0; k < n; ++k) {
        std::string no, code, spec, a, b, len, count, unit, uw, w;
        if (!(in >> no >> code >> spec >> a >> b >> len >> count >> unit >> uw >> w)) break;
        rows.push_back({len, w});
    }
    return rows;
}

// A drawn sheet: the HEADER and TABLES sections exactly as the empty sheet
// has them, a closed ENTITIES section with entities on layer 0, each of the
// given titles as a TEXT, each material row read back from D_Clb.Txt shown
// with its total weight, and a drawing that ezdxf loads and audits clean.
inline void expect_drawn_sheet(const std::string& host_dxf, const std::string& clb_text,
                               const std::vector<std::string>& titles) {
    std::string dxf = h_read(host_dxf);
    std::string empty = expected_empty_dxf();
    std::string head = empty.substr(0, empty.find("ENTITIES\n") + 9);
    ASSERT_GE(dxf.size(), head.size());
    EXPECT_EQ(dxf.substr(0, head.size()), head);
    const std::string tail = "0\nENDSEC\n  0\nEOF\n";
    ASSERT_GE(dxf.size(), tail.size());
    EXPECT_EQ(dxf.substr(dxf.size() - tail.size()), tail);
    DxfContents c = dxf_contents(dxf);
    EXPECT_GT(c.per_layer["0"], 0);
    for (const std::string& t : titles) EXPECT_TRUE(c.has_text(t)) << t;
    std::vector<ClbRow> rows = clb_rows(clb_text);
    EXPECT_FALSE(rows.empty());
    for (const ClbRow& r : rows) EXPECT_TRUE(c.has_text(r.weight)) << r.weight;
    ProgRun audit = audit_dxf(host_dxf);
    EXPECT_EQ(audit.exit_code, 0) << audit.out << audit.err;
}

}  // namespace drawing_test
