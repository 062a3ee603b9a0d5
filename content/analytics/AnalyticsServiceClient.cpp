/*
 * Stands in for a remote service by writing to two files in the data folder. Events are appended
 * to one file, each with a copy of the user properties at that moment, while the properties file
 * is rewritten whole when a value changes. The static methods share one ClientState, which holds
 * the collection switch and a cached property map. That map is read on first use and read again
 * when the data folder's path changes.
 */
#include "content/analytics/AnalyticsServiceClient.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "content/saves/Data.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/platform/Files.h"

namespace {

// The stored user properties, for the clean-up of killed writes (events are appended in place).
const bool kWritten = engine::Files::AddWrittenFile(AnalyticsServiceClient::UserPropertiesFile);

// The client of the running engine.
struct ClientState : engine::Service {
    // Gates events only; user properties are stored whether it is on or off.
    bool Enabled = false;
    // Empty means that nothing has been read yet; a real path is never empty because it ends in
    // the file name.
    std::string LoadedFrom;  // user-properties file the map was read from
    // A std::map sorts by key, so properties are written in name order, not in the order they were
    // set.
    std::map<std::string, std::string> Properties;
};

ClientState& State() { return engine::Services::Get<ClientState>(); }

// The part before the last slash: "a/b/events.jsonl" gives "a/b", and a path without a slash gives
// an empty string.
std::string Folder(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Returns the cached map, loading it first when the current path differs from the one last read.
// The other methods reach the properties through here, so a changed data folder is noticed on the
// next call.
std::map<std::string, std::string>& Properties() {
    ClientState& state = State();
    std::string path = AnalyticsServiceClient::UserPropertiesPath();
    if (state.LoadedFrom == path) return state.Properties;
    // Recorded before reading, so a missing or unreadable file is tried once and not again on
    // every call. The path stays recorded until it changes or Reset clears it.
    state.LoadedFrom = path;
    state.Properties.clear();
    std::optional<std::string> text = engine::Files::ReadAllText(path);
    if (!text) return state.Properties;
    try {
        nlohmann::json json = nlohmann::json::parse(*text);
        // Valid JSON of another shape, such as an array, is thrown into the same handling as a
        // parse error.
        if (!json.is_object()) throw std::runtime_error("not an object");
        for (auto it = json.begin(); it != json.end(); ++it)
            if (it.value().is_string()) state.Properties[it.key()] = it.value().get<std::string>();
    } catch (const std::exception& e) {
        // A failed read leaves no properties at all instead of a partly filled map.
        state.Properties.clear();
        std::string bad = engine::Files::KeepBad(path);
        engine::Log::Warning("[AnalyticsService] Could not read the user properties (" + std::string(e.what()) +
                             "); kept the file as: " + bad);
    }
    return state.Properties;
}

// Appends the line in one write; a last line left unfinished by a crash is closed first, so
// every event stays on a line of its own.
bool AppendLine(const std::string& path, std::string line) {
    // O_CREAT creates the file but not the folders above it, so the folder has to exist first.
    engine::Files::CreateDirectory(Folder(path));
    // Read access is needed for the check of the last byte, and O_APPEND puts each write at the
    // current end of the file.
    int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        // Starts as a newline so that a failed read adds no extra line break. If the file ends in
        // {"event":"Ra, the new text begins with a newline and the broken fragment stays alone on
        // its line.
        char last = '\n';
        if (::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n') line.insert(line.begin(), '\n');
    }
    line += '\n';
    const char* data = line.data();
    std::size_t left = line.size();
    bool ok = true;
    // write may take fewer bytes than asked, so the loop goes on from where it stopped. A call
    // interrupted by a signal is simply repeated.
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // Some file systems report a write error only on close, so its result counts too.
    if (::close(fd) != 0) ok = false;
    return ok;
}

}  // namespace

// The three factories set Type together with the one field that belongs to it; the other value
// fields keep their defaults. LogEvent relies on this pairing, since it reads only the field that
// Type selects.
AnalyticsServiceParameter AnalyticsServiceParameter::Text(std::string name, std::string value) {
    AnalyticsServiceParameter p;
    p.Name = std::move(name);
    p.Type = Kind::Text;
    p.TextValue = std::move(value);
    return p;
}

AnalyticsServiceParameter AnalyticsServiceParameter::Int64(std::string name, int64_t value) {
    AnalyticsServiceParameter p;
    p.Name = std::move(name);
    p.Type = Kind::Int64;
    p.IntValue = value;
    return p;
}

AnalyticsServiceParameter AnalyticsServiceParameter::Double(std::string name, double value) {
    AnalyticsServiceParameter p;
    p.Name = std::move(name);
    p.Type = Kind::Double;
    p.DoubleValue = value;
    return p;
}

// Kept in memory only, so it has to be called again for each new engine and after Reset.
void AnalyticsServiceClient::SetAnalyticsCollectionEnabled(bool enabled) { State().Enabled = enabled; }

bool AnalyticsServiceClient::AnalyticsCollectionEnabled() { return State().Enabled; }

// Builds the whole event in memory and hands it over as a single line. With collection off it
// returns before touching any file.
void AnalyticsServiceClient::LogEvent(const std::string& name,
                                      const std::vector<AnalyticsServiceParameter>& parameters) {
    if (!State().Enabled) return;
    using Json = nlohmann::ordered_json;
    // An array of objects instead of one object keyed by name, so each value can carry its type
    // and the order is kept.
    Json list = Json::array();
    for (const AnalyticsServiceParameter& p : parameters) {
        Json item = Json::object();
        item["name"] = p.Name;
        switch (p.Type) {
            case AnalyticsServiceParameter::Kind::Text:
                item["type"] = "string";
                item["value"] = p.TextValue;
                break;
            case AnalyticsServiceParameter::Kind::Int64:
                item["type"] = "int64";
                item["value"] = p.IntValue;
                break;
            case AnalyticsServiceParameter::Kind::Double:
                item["type"] = "double";
                // JSON has no NaN or infinity; the library writes such a value as null.
                item["value"] = p.DoubleValue;
                break;
        }
        list.push_back(std::move(item));
    }
    // Copied into the event, so later property changes do not affect lines already written.
    Json properties = Json::object();
    for (const auto& [key, value] : Properties()) properties[key] = value;

    Json line = Json::object();
    line["event"] = name;
    line["parameters"] = std::move(list);
    line["userProperties"] = std::move(properties);
    std::string path = EventsPath();
    // The indent of -1 gives compact output and line breaks inside text are escaped, so the event
    // stays on one line. The replace handler substitutes invalid UTF-8 where the default would
    // throw.
    if (!AppendLine(path, line.dump(-1, ' ', false, Json::error_handler_t::replace)))
        engine::Log::Error("[AnalyticsService] Could not write the event " + name + " to " + path + ": " +
                           std::strerror(errno));
}

// The event is still written with its "parameters" key, holding an empty array.
void AnalyticsServiceClient::LogEvent(const std::string& name) { LogEvent(name, {}); }

void AnalyticsServiceClient::SetUserProperty(const std::string& name, const std::string& value) {
    SetUserProperties({{name, value}});
}

// Changes the shared map in place and then writes all of it, so properties set earlier stay in the
// file. If a name occurs twice in the list, the later value wins.
void AnalyticsServiceClient::SetUserProperties(const std::vector<std::pair<std::string, std::string>>& changes) {
    auto& properties = Properties();
    bool changed = false;
    for (const auto& [name, value] : changes) {
        auto it = properties.find(name);
        // An equal value does not count as a change: setting "Progression" to "New" twice writes
        // the file once.
        if (it != properties.end() && it->second == value) continue;
        properties[name] = value;
        changed = true;
    }
    if (!changed) return;
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, text] : properties) json[key] = text;
    if (!engine::Files::WriteAllText(UserPropertiesPath(),
                                     json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)))
        engine::Log::Error("[AnalyticsService] Could not write the user properties to " + UserPropertiesPath());
}

// A reference to the live map, not a copy: later changes show through it, and Reset or a changed
// data folder empties or refills it.
const std::map<std::string, std::string>& AnalyticsServiceClient::UserProperties() { return Properties(); }

// Plain concatenation, so any slash between folder and file has to come from PDP_PATH. It is
// worked out on each call and follows the current data folder.
std::string AnalyticsServiceClient::EventsPath() { return Data::PDP_PATH() + EventsFile; }

std::string AnalyticsServiceClient::UserPropertiesPath() { return Data::PDP_PATH() + UserPropertiesFile; }

// Clearing LoadedFrom is what makes the next use read the file again. The files themselves are
// left alone.
void AnalyticsServiceClient::Reset() {
    ClientState& state = State();
    state.Enabled = false;
    state.LoadedFrom.clear();
    state.Properties.clear();
}
