// Helpers of the drawing unit tests: the DXF text a drawing routine writes,
// and message-box patterns for death tests.
#pragma once
#include <cstdio>
#include <functional>
#include <string>

#include "drawing/frame/dxf.h"
#include "tests/support/harness.h"

// Everything the routine writes through the DXF writer, as text (the
// writer's file is a temporary one meanwhile).
inline std::string capture(const std::function<void()>& write) {
    FILE* f = std::tmpfile();
    g_dxf.file = f;
    write();
    g_dxf.file = nullptr;
    std::string s;
    std::rewind(f);
    int c;
    while ((c = std::fgetc(f)) != EOF) s.push_back((char)c);
    std::fclose(f);
    return s;
}

inline bool has(const std::string& out, const std::string& part) {
    return out.find(part) != std::string::npos;
}

// A regular expression that matches the text literally (death-test
// patterns are POSIX extended regular expressions).
inline std::string literal(const std::string& s) {
    std::string r;
    for (char c : s) {
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) r += '\\';
        r += c;
    }
    return r;
}

// Pattern of the information box with the drawing library's caption.
inline std::string box(const std::string& text) { return literal(h_box("基础绘图程序", text)); }
