// Whole-program test harness: a fresh TFD_ROOT holding a copy of the sample
// installation, a way to run a built program in it, and file helpers.
#pragma once
#include <string>
#include <vector>

struct ProgRun {
    int exit_code;     // exit status, or 128 + signal
    std::string err;   // standard error (the message-box transcript, UTF-8)
    std::string out;   // standard output
};

// Creates a fresh temporary TFD_ROOT; with_sample copies sample/ into it.
// The folder is removed by h_cleanup (tests call it at the end; a failing
// test leaves it for inspection when TFD_KEEP is set).
std::string h_make_root(bool with_sample = true);
void h_cleanup(const std::string& root);

// Host path of a Windows path inside root: "C:\TFD\jobs\a.dat" ->
// root + "/c/TFD/jobs/a.dat" (no case folding).
std::string h_host(const std::string& root, const std::string& winpath);

// Runs build/bin/<program> with TFD_ROOT=root, SOURCE_DATE_EPOCH=epoch
// (unset when empty), args as given and input on standard input.  Runs in
// the folder cwd (root when empty).
ProgRun h_run(const std::string& root, const std::string& program,
              const std::vector<std::string>& args = {}, const std::string& input = "",
              const std::string& epoch = "1700000000", const std::string& cwd = "");

// Runs a shell command line; returns its exit status and output.
ProgRun h_shell(const std::string& command);

std::string h_read(const std::string& host_path);   // whole file, bytes
bool h_exists(const std::string& host_path);
void h_write(const std::string& host_path, const std::string& bytes);  // makes folders

// GBK <-> UTF-8 for comparing transcripts with literals (which are GBK).
std::string h_utf8(const std::string& gbk);
std::string h_gbk(const std::string& utf8);

// Transcript block of one message box as the platform layer writes it, in
// UTF-8, from GBK caption and text: "[caption] kind\ntext\n".
std::string h_box(const std::string& caption_gbk, const std::string& text_gbk,
                  const char* kind = "info");

// Source tree and binary folder.
std::string h_source_dir();
std::string h_bin_dir();
