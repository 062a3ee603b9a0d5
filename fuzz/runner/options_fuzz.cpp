// The runner's command line: the bytes are its arguments, one a line. A command line that is
// read holds a screen of positive sizes within bounds and a frame count within bounds; a
// refused one gives one line of reason.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/console/OptionTable.h"
#include "runner/Options.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "options: %s\n", what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    std::vector<std::string> words = {"petapp"};
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string word;
    while (std::getline(in, word)) words.push_back(word);
    std::vector<const char*> argv;
    for (const std::string& w : words) argv.push_back(w.c_str());

    RunnerOptions options;
    std::string error;
    const bool read = ParseRunnerOptions(static_cast<int>(argv.size()), argv.data(), options, error);
    if (!read) {
        if (error.empty()) Fail("a refusal without a reason");
        if (error.find('\n') != std::string::npos) Fail("a reason of more than one line: " + error);
        return 0;
    }
    if (!error.empty()) Fail("a command line read with a reason: " + error);
    if (options.screenWidth <= 0 || options.screenHeight <= 0 || options.screenWidth > 16384 ||
        options.screenHeight > 16384)
        Fail("a screen of " + std::to_string(options.screenWidth) + "x" + std::to_string(options.screenHeight));
    if (options.frames && (*options.frames < 0 || *options.frames > 100000000))
        Fail("a frame count of " + std::to_string(*options.frames));
    engine::OptionTable::Clear();
    return 0;
}
