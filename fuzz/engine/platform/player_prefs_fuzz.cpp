// The stored settings ("PlayerPrefs.json"): the bytes are the file the store loads. What it
// keeps is saved, loaded again without a word and saved again to the same text.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/PlayerPrefs.h"

namespace {

std::string gFile;

[[noreturn]] void Fail(const std::string& what, const std::string& text) {
    std::fprintf(stderr, "stored settings: %s\n  saved: %s\n", what.c_str(), text.c_str());
    std::abort();
}

std::string Saved() {
    if (!engine::PlayerPrefs::Save()) Fail("the store could not be saved", "");
    return engine::Files::ReadAllText(gFile).value_or("<missing>");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    new engine::Engine();
    // Memory-backed when the machine has it: every save is flushed to disk.
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::filesystem::path dir = base / ("petapp_prefs_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir.string());
    gFile = engine::PlayerPrefs::FilePath();
    std::atexit([] { std::filesystem::remove_all(std::filesystem::path(gFile).parent_path()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(gFile, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::PlayerPrefs::Reset();
    engine::PlayerPrefs::Load();
    const std::string first = Saved();

    engine::PlayerPrefs::Reset();
    engine::LogCapture log;
    engine::PlayerPrefs::Load();
    if (!log.Lines().empty()) Fail("the saved store loads with \"" + log.Lines().front().text + "\"", first);
    const std::string second = Saved();
    if (second != first) Fail("a second save gave " + second, first);
    std::filesystem::remove(gFile + ".bad");
    return 0;
}
