// The content manifest ("manifest.json"): the bytes are the manifest of a catalogue root.
// Whatever it holds, the catalogue keeps only entries whose files lie inside the root: every
// location it gives for a key of the manifest is a path under the root with no ".." part.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ContentCatalog.h"
#include "engine/core/Engine.h"

namespace {

std::string gRoot;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "manifest: %s\n", what.c_str());
    std::abort();
}

bool InsideRoot(const std::string& path) {
    if (path.compare(0, gRoot.size() + 1, gRoot + "/") != 0) return false;
    for (const auto& part : std::filesystem::path(path.substr(gRoot.size() + 1)))
        if (part == "..") return false;
    return true;
}

// The keys the manifest names, as a plain reading sees them.
std::vector<std::string> KeysOf(const std::string& text) {
    std::vector<std::string> keys;
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("assets") || !json["assets"].is_array()) return keys;
    for (const auto& item : json["assets"])
        if (item.is_object() && item.contains("key") && item["key"].is_string())
            keys.push_back(item["key"].get<std::string>());
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    gRoot = (base / ("petapp_manifest_fuzz_" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(gRoot);
    std::atexit([] { std::filesystem::remove_all(gRoot); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(gRoot + "/manifest.json", std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    auto engine = std::make_unique<engine::Engine>();
    if (!engine::ContentCatalog::LoadManifest(gRoot)) return 0;
    for (const std::string& key : KeysOf(text)) {
        auto handle = engine::ContentCatalog::LoadResourceLocationsAsync(key);
        engine::ContentCatalog::Update();
        if (!handle.IsDone()) Fail("the locations of \"" + key + "\" were not ready after an update");
        for (const auto& location : handle.Result())
            if (!location.Path.empty() && !InsideRoot(location.Path))
                Fail("\"" + key + "\" is located outside the root: " + location.Path);
        engine::ContentCatalog::Release(handle);
    }
    return 0;
}
