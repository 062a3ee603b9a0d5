#pragma once
// The root folder of every file the app keeps, and whole records read from and
// written to JSON files (field binding as in engine/assets/Json.h).
//
// Paths are the folder text directly followed by the file name: no separator is
// added, so a folder text without its final "/" glues the name onto the folder's
// last part. Writes are whole and atomic.

#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class Data {
public:
    Data() = delete;

    // The persistent data folder followed by "/" (the root remembered by the running engine's
    // Init once it ran).
    static std::string PDP_PATH();
    static void Init();

    // Reads folder + fileName with LoadJson. Only the JSON form exists: binary true
    // logs an error and gives nothing.
    template <typename T>
    static std::optional<T> LoadData(const std::string& folder, const std::string& fileName, bool binary) {
        if (binary) {
            LogBinaryUnsupported(folder + fileName);
            return std::nullopt;
        }
        return LoadJson<T>(folder + fileName);
    }

    // Creates the folder when missing, then writes folder + fileName with SaveAsJson.
    template <typename T>
    static bool WriteData(const T& record, const std::string& folder, const std::string& fileName, bool binary) {
        if (binary) {
            LogBinaryUnsupported(folder + fileName);
            return false;
        }
        EnsureFolder(folder);
        return SaveAsJson(record, folder + fileName);
    }

    // The record parsed from the whole file, or nothing (with the error
    // "Error: unable to load JSON File: <path> - <why>") when it cannot be read or parsed.
    template <typename T>
    static std::optional<T> LoadJson(const std::string& path) {
        T record{};
        if (!ReadJson(path, [&record](const nlohmann::json& json) { from_json(json, record); })) return std::nullopt;
        return record;
    }

    // Replaces the file with the record as compact JSON, making its folder first.
    // False (with the error "Error: cannot save json file. - <why>") when it fails.
    template <typename T>
    static bool SaveAsJson(const T& record, const std::string& path) {
        return WriteJson(path, [&record](nlohmann::json& json) { to_json(json, record); });
    }

    // Everything left in the stream, read in chunks of 16384 bytes.
    static std::vector<uint8_t> ReadStreamFullyToBytes(std::istream& stream);

private:
    // The record's own binding (JSON_RECORD) is found by argument lookup.
    using JsonReader = std::function<void(const nlohmann::json&)>;
    using JsonWriter = std::function<void(nlohmann::json&)>;
    // Parses the whole file and hands it to the reader; false (logged) when the file cannot be
    // read, is not JSON or the reader throws.
    static bool ReadJson(const std::string& path, const JsonReader& read);
    // Fills a JSON value with the writer and writes it compact; false (logged) when either fails.
    static bool WriteJson(const std::string& path, const JsonWriter& write);
    static std::optional<std::string> ReadText(const std::string& path, std::string& error);
    static bool WriteText(const std::string& path, const std::string& text);
    static void EnsureFolder(const std::string& folder);
    static void LogLoadError(const std::string& path, const std::string& why);
    static void LogSaveError(const std::string& why);
    static void LogBinaryUnsupported(const std::string& path);
};
