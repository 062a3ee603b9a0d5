/*
 * Finds the folder for persistent files and moves JSON and text between files and memory. ReadJson
 * goes through ReadText, parses the text and hands the value to the caller's function; WriteJson
 * lets the caller fill a value, turns it into text and passes that to WriteText. Both log a
 * failure and return false. Init fixes the root folder, and before it has run PDP_PATH works the
 * path out on each call.
 */
#include "content/saves/Data.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace {

// The root remembered by Init, per running engine.
struct DataRoot : engine::Service {
    // Empty until Init runs, which is what PDP_PATH tests.
    std::string path;
};

// Returns a reference so that Init can assign through it.
std::string& RootPath() { return engine::Services::Get<DataRoot>().path; }

std::string WithSlash(std::string folder) {
    // Lets a file name be appended directly: "/data/app" becomes "/data/app/", and a path that
    // ends in a slash is unchanged. The result is never empty, so a root set by Init always counts
    // as set.
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

std::string Data::PDP_PATH() {
    const std::string& root = RootPath();
    if (!root.empty()) return root;
    return WithSlash(engine::Application::PersistentDataPath());
}

void Data::Init() { RootPath() = WithSlash(engine::Application::PersistentDataPath()); }

std::vector<uint8_t> Data::ReadStreamFullyToBytes(std::istream& stream) {
    constexpr size_t kChunk = 16384;
    std::vector<uint8_t> bytes;
    char buffer[kChunk];
    while (stream) {
        stream.read(buffer, kChunk);
        // A last, partial read puts the stream in a failed state, yet gcount still tells how many
        // bytes arrived, so they are appended before the loop tests the stream. 20000 bytes come
        // as 16384 and then 3616.
        std::streamsize got = stream.gcount();
        // Ends the loop when the length is an exact multiple of the chunk, as the extra read then
        // brings nothing.
        if (got <= 0) break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    return bytes;
}

bool Data::ReadJson(const std::string& path, const JsonReader& read) {
    std::string error;
    std::optional<std::string> text = ReadText(path, error);
    if (!text) {
        LogLoadError(path, error);
        return false;
    }
    try {
        // The caller's function runs inside the try, so a missing field or wrong type that throws
        // is logged like malformed text. What it stored before throwing stays stored.
        read(nlohmann::json::parse(*text));
        return true;
    } catch (const std::exception& e) {
        LogLoadError(path, e.what());
        return false;
    }
}

bool Data::WriteJson(const std::string& path, const JsonWriter& write) {
    std::string text;
    try {
        nlohmann::json json;
        write(json);
        // The whole text is built before the file is touched, so an exception from the caller's
        // function or from dump, which throws on invalid UTF-8, leaves an existing file as it was.
        text = json.dump();
    } catch (const std::exception& e) {
        LogSaveError(e.what());
        return false;
    }
    // WriteText logs its own failure, so nothing is logged here.
    return WriteText(path, text);
}

std::optional<std::string> Data::ReadText(const std::string& path, std::string& error) {
    // Tested first so that a folder gets its own reason.
    if (engine::Files::DirectoryExists(path)) {
        error = "the path is a folder";
        return std::nullopt;
    }
    std::optional<std::string> text = engine::Files::ReadAllText(path);
    // error is set only on failure; the existence check merely chooses the wording.
    if (!text) error = engine::Files::Exists(path) ? "the file could not be read" : "the file does not exist";
    return text;
}

bool Data::WriteText(const std::string& path, const std::string& text) {
    if (engine::Files::WriteAllText(path, text)) return true;
    LogSaveError("could not write " + path);
    return false;
}

void Data::EnsureFolder(const std::string& folder) {
    // An empty name is skipped, and so is a folder that already exists.
    if (!folder.empty() && !engine::Files::DirectoryExists(folder)) engine::Files::CreateDirectory(folder);
}

void Data::LogLoadError(const std::string& path, const std::string& why) {
    engine::Log::Error("Error: unable to load JSON File: " + path + " - " + why);
}

void Data::LogSaveError(const std::string& why) { engine::Log::Error("Error: cannot save json file. - " + why); }

void Data::LogBinaryUnsupported(const std::string& path) {
    engine::Log::Error("Error: binary data files are not supported: " + path);
}
