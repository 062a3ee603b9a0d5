#pragma once
// The stored settings: a small key-value store of ints, floats and texts kept between runs in
// "PlayerPrefs.json" in the persistent data folder. The file is read on first use (or by Load())
// and rewritten whole and atomically on every change and by Save(), so a crash never loses more
// than the change being written. A save of the very text this run last wrote, to a file still
// there, writes nothing. Each value keeps its kind: asking for an int under a key that holds a
// text gives the default.
//
// File form: {"Key": {"type": "int" | "float" | "string", "value": ...}, ...}. An unreadable file
// (bad JSON or not an object) is moved aside to "PlayerPrefs.json.bad" with a warning and the store
// starts empty; single entries of the wrong form are skipped with a warning.

#include <string>

namespace engine {

class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the whole store (nothing when the file still holds this run's last write of it);
    // false (with an error logged) when the file could not be written, in which case the values
    // stay in memory and the next write carries them.
    static bool Save();

    // Reads the file of the current data folder now, replacing what is in memory.
    static void Load();

    // The file the store uses: PersistentDataPath() + "/PlayerPrefs.json".
    static std::string FilePath();

    // Forgets the in-memory values; the next use reloads from the current data folder.
    static void Reset();
};

}  // namespace engine
