// Independent check of a DXF written by a test: runs scripts/dxf_audit.py
// with Debian's python3-ezdxf on it.
#pragma once
#include <string>
#include <vector>

struct DxfAudit {
    bool passed;          // the auditor's exit code was 0
    int exit_code;
    std::string output;   // what the auditor printed (its findings)
};

struct DxfAuditOptions {
    bool layers = true;                // layers 0/1/2 with their line types, style STANDARD
    std::vector<std::string> texts;    // TEXT contents that must be present (UTF-8)
    std::vector<std::string> counts;   // "LINE=3": exact entity counts
};

// host_path is a host file name (not a Windows path).
DxfAudit dxf_audit(const std::string& host_path, const DxfAuditOptions& options = DxfAuditOptions());
