/*
 * Runs petapp through the shell and returns its merged output and exit status. RunPetapp saves the
 * input to a file, redirects it to standard input, reads the pipe to its end and only then
 * collects the status. Its files and the tests' folders share one root per process, removed at
 * exit by a static object that the first MakeTempDir call creates.
 */
#include "tests/runner/RunnerProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::filesystem::path ProcessTempRoot() {
    return std::filesystem::temp_directory_path() / ("petapp_test_" + std::to_string(::getpid()));
}

// The test process's folder goes when the process ends.
struct TempRootCleanup {
    ~TempRootCleanup() {
        // With an error_code remove_all doesn't throw on a file system error; an exception leaving
        // a destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(ProcessTempRoot(), ignored);
    }
};

}  // namespace

std::string MakeTempDir(const std::string& name) {
    static TempRootCleanup cleanup;
    auto dir = ProcessTempRoot() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

std::string FieldOf(const std::string& output, const std::string& prefix, const std::string& key) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(prefix, 0) != 0) continue;
        // The leading blank keeps `x` from matching inside `max=`. The 2 added below skips that
        // blank and the equals sign. For the last field on a line find gives npos, and substr then
        // stops at the line's end.
        const size_t at = line.find(" " + key + "=");
        if (at == std::string::npos) continue;
        const size_t from = at + key.size() + 2;
        return line.substr(from, line.find(' ', from) - from);
    }
    return "";
}

ProcessResult RunPetapp(const std::string& args, const std::string& input) {
    std::string inFile = MakeTempDir("stdin") + "/input.txt";
    {
        std::ofstream in(inFile, std::ios::binary);
        in << input;
    }
    std::string cmd = std::string(PETAPP_BINARY) + " " + args + " < '" + inFile + "' 2>&1";
    ProcessResult result;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    // The status stays -1 here, which no exit code equals.
    if (!pipe) return result;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) result.output.append(buf, n);
    int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
