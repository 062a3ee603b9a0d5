#pragma once
// Runs the petapp binary in a child process and collects its output and exit status.

#include <string>

struct ProcessResult {
    int status = -1;
    std::string output;  // standard output and standard error together
};

// `args` is appended to the petapp command line as is (already quoted); `input` is fed to
// standard input.
ProcessResult RunPetapp(const std::string& args, const std::string& input = "");

// True when the run's output contains `text`.
inline bool Has(const ProcessResult& r, const std::string& text) { return r.output.find(text) != std::string::npos; }

// How often `part` stands in `text`, not overlapping.
inline int CountOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// The value of `key=` (up to the next blank) in the first line of `output` that starts with
// `prefix` and has that key; empty when none has.
std::string FieldOf(const std::string& output, const std::string& prefix, const std::string& key);

// A fresh, empty folder under the test's temporary directory.
std::string MakeTempDir(const std::string& name);
