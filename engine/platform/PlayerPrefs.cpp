/*
 * Keeps typed settings in memory and mirrors them to one JSON file in the data folder. Getters and
 * setters go through Loaded, which reads the file when needed, and a change to the entries is
 * written out at once by Save as a whole new file. Each entry is stored with its type beside its
 * value, so an int, a float and a text come back as what they were. A file that is broken as a
 * whole is moved aside, while a single bad entry is skipped.
 */
#include "engine/platform/PlayerPrefs.h"

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

// The stored settings, for the clean-up of killed writes.
const bool kWritten = Files::AddWrittenFile("PlayerPrefs.json");

using Json = nlohmann::json;
using Value = std::variant<int, float, std::string>;

struct Store : Service {
    std::map<std::string, Value> entries;
    bool loaded = false;
    // The path the entries came from, which is also where Save writes them.
    std::string loadedFrom;
    // What this run last wrote, and where: a save of the same text to a file still there is skipped.
    std::string writtenTo;
    std::string writtenText;
};

Store& S() { return Services::Get<Store>(); }

// Reloads when first used and whenever the data folder has changed since the last load.
Store& Loaded() {
    // Load fills this same Store through S(), so the reference stays good. Load must not call
    // Loaded itself, or the two would recurse.
    auto& s = S();
    if (!s.loaded || s.loadedFrom != PlayerPrefs::FilePath()) PlayerPrefs::Load();
    return s;
}

// JSON has no NaN or infinities; those floats are written as texts.
Json FloatToJson(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // Widening a float to double is exact, so narrowing it again in FloatFromJson gives the same
    // float.
    return static_cast<double>(v);
}

// A number that no float holds (9e91) has no value, like a text that names none.
std::optional<float> FloatFromJson(const Json& j) {
    if (j.is_number()) {
        const double d = j.get<double>();
        // The comparison is negated so that a NaN would be refused too, and the range is tested
        // before the cast because narrowing an out-of-range double is undefined.
        if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) return std::nullopt;
        return static_cast<float>(d);
    }
    if (j.is_string()) {
        const auto& t = j.get_ref<const std::string&>();
        if (t == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (t == "Infinity") return std::numeric_limits<float>::infinity();
        if (t == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

// The entry's value, or a reason why it cannot be used.
std::variant<Value, std::string> ReadEntry(const Json& entry) {
    if (!entry.is_object()) return std::string("not an object");
    auto type = entry.find("type");
    auto value = entry.find("value");
    if (type == entry.end() || !type->is_string()) return std::string("no \"type\" text");
    if (value == entry.end()) return std::string("no \"value\"");
    const auto& kind = type->get_ref<const std::string&>();
    if (kind == "int") {
        // True for signed and unsigned integers; 3.0 is parsed as a floating-point number and
        // refused.
        if (!value->is_number_integer()) return std::string("the value is not an integer");
        // Large unsigned numbers are tested as unsigned: read as int64_t, 18446744073709551615
        // would turn into -1 and pass the range test below.
        if (value->is_number_unsigned()) {
            auto u = value->get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int>::max()))
                return std::string("the value is out of range");
            return Value(static_cast<int>(u));
        }
        auto i = value->get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
            return std::string("the value is out of range");
        return Value(static_cast<int>(i));
    }
    if (kind == "float") {
        auto f = FloatFromJson(*value);
        if (!f) return std::string("the value is not a float");
        return Value(*f);
    }
    if (kind == "string") {
        if (!value->is_string()) return std::string("the value is not a text");
        // The Value wrapper is needed: a bare std::string would select the result's other
        // alternative and be taken for a failure reason.
        return Value(value->get<std::string>());
    }
    return "unknown type \"" + kind + "\"";
}

void SetValue(const std::string& key, Value value) {
    // Loading comes before the insertion, since a load clears the entries and would lose the new
    // value. If the save then fails, the value still stays in memory.
    Loaded().entries[key] = std::move(value);
    PlayerPrefs::Save();
}

// The stored type must match exactly, with no conversion: after SetInt("x", 3), GetFloat("x",
// 0.5f) gives 0.5.
template <typename T>
T GetValue(const std::string& key, const T& defaultValue) {
    auto& entries = Loaded().entries;
    auto it = entries.find(key);
    if (it == entries.end()) return defaultValue;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

}  // namespace

std::string PlayerPrefs::FilePath() { return Files::Combine(Application::PersistentDataPath(), "PlayerPrefs.json"); }

void PlayerPrefs::Load() {
    auto& s = S();
    const std::string path = FilePath();
    s.entries.clear();
    // Marked as loaded before reading, so a missing or broken file also counts as loaded and is
    // not tried again on every access.
    s.loaded = true;
    s.loadedFrom = path;

    // Moves the file away before the next save can overwrite it. The callers return right after,
    // with the entries still empty.
    auto broken = [&](const std::string& reason) {
        std::string bad = Files::KeepBad(path);
        std::string kept = bad.empty() ? "it could not be moved aside" : "it was kept as " + bad;
        Log::Warning("[PlayerPrefs] The stored settings file " + path + " is broken (" + reason + "); " + kept +
                     " and the settings start empty.");
    };

    auto text = Files::ReadAllText(path);
    // No text can mean a missing file or an unreadable one. A missing file is the normal first
    // start and passes silently.
    if (!text) {
        if (Files::Exists(path)) broken("it cannot be read");
        return;
    }
    // The false argument turns exceptions off; a syntax error gives a discarded value instead.
    Json root = Json::parse(*text, nullptr, false);
    if (root.is_discarded()) {
        broken("not valid JSON");
        return;
    }
    if (!root.is_object()) {
        broken("not a JSON object");
        return;
    }
    for (auto it = root.begin(); it != root.end(); ++it) {
        auto read = ReadEntry(it.value());
        if (auto* reason = std::get_if<std::string>(&read)) {
            // The other settings still load. The skipped one is not in the entries, so the next
            // write of the file leaves it out.
            Log::Warning("[PlayerPrefs] Skipped the setting \"" + it.key() + "\" in " + path + ": " + *reason + ".");
            continue;
        }
        s.entries[it.key()] = std::get<Value>(std::move(read));
    }
}

bool PlayerPrefs::Save() {
    auto& s = Loaded();
    Json root = Json::object();
    // The map iterates in key order, so equal entries give equal text, which the comparison below
    // relies on.
    for (const auto& [key, value] : s.entries) {
        Json entry;
        if (auto* i = std::get_if<int>(&value)) {
            entry = {{"type", "int"}, {"value", *i}};
        } else if (auto* f = std::get_if<float>(&value)) {
            entry = {{"type", "float"}, {"value", FloatToJson(*f)}};
        } else {
            entry = {{"type", "string"}, {"value", std::get<std::string>(value)}};
        }
        root[key] = std::move(entry);
    }
    // Invalid UTF-8 in a text is replaced rather than failing the whole write.
    std::string text = root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    // The existence test makes a save write again when the file was deleted meanwhile. A load does
    // not fill these fields, so the first save of a run writes even unchanged settings.
    if (s.writtenTo == s.loadedFrom && s.writtenText == text && Files::Exists(s.loadedFrom)) return true;
    // Forgotten until the write has succeeded, so after a failure the next save tries again.
    s.writtenTo.clear();
    s.writtenText.clear();
    if (!Files::WriteAllText(s.loadedFrom, text)) {
        Log::Error("[PlayerPrefs] Could not save the stored settings.");
        return false;
    }
    s.writtenTo = s.loadedFrom;
    s.writtenText = std::move(text);
    return true;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { SetValue(key, value); }
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return GetValue<int>(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { SetValue(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return GetValue<float>(key, defaultValue); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { SetValue(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return GetValue<std::string>(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) { return Loaded().entries.count(key) > 0; }

void PlayerPrefs::DeleteKey(const std::string& key) {
    // Deleting a key that is not there writes nothing.
    if (Loaded().entries.erase(key) > 0) Save();
}

void PlayerPrefs::DeleteAll() {
    // Loading first matters here as well: otherwise the load inside Save would bring the file's
    // entries back after the clear.
    Loaded().entries.clear();
    Save();
}

// Drops only the state in memory; the file stays, and the next access loads it again.
void PlayerPrefs::Reset() { S() = Store(); }

}  // namespace engine
