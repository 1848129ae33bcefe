#include "tests/support/dxf_check.h"

#include "tests/support/harness.h"

namespace {

std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        if (c == '\'') q += "'\\''";
        else q += c;
    }
    return q + "'";
}

}  // namespace

DxfAudit dxf_audit(const std::string& host_path, const DxfAuditOptions& options) {
    std::string cmd = "/usr/bin/python3 " + quote(h_source_dir() + "/scripts/dxf_audit.py");
    if (options.layers) cmd += " --layers";
    for (const auto& t : options.texts) cmd += " --text " + quote(t);
    for (const auto& c : options.counts) cmd += " --count " + quote(c);
    cmd += " " + quote(host_path);
    ProgRun r = h_shell(cmd);
    return DxfAudit{r.exit_code == 0, r.exit_code, r.out};
}
