#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

std::vector<SinkEntry>& Sinks() {
    static std::vector<SinkEntry> sinks;
    return sinks;
}

int g_nextSinkId = 1;
int64_t g_frame = 0;

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogLine line{level, std::string(text), g_frame};
    // A sink may add or remove sinks; deliver to a snapshot.
    auto snapshot = Sinks();
    for (auto& entry : snapshot) entry.sink(line);
}

int Log::AddSink(Sink sink) {
    int id = g_nextSinkId++;
    Sinks().push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = Sinks();
    sinks.erase(std::remove_if(sinks.begin(), sinks.end(), [id](const SinkEntry& e) { return e.id == id; }),
                sinks.end());
}

void Log::SetFrame(int64_t frame) { g_frame = frame; }
int64_t Log::Frame() { return g_frame; }

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

LogCapture::LogCapture() {
    id_ = Log::AddSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { Log::RemoveSink(id_); }

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> out;
    out.reserve(lines_.size());
    for (auto& l : lines_) out.push_back(l.text);
    return out;
}

bool LogCapture::Contains(std::string_view text) const { return IndexOf(text) >= 0; }

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (auto& l : lines_)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

int LogCapture::IndexOf(std::string_view text, int from) const {
    for (int i = std::max(from, 0); i < static_cast<int>(lines_.size()); ++i)
        if (lines_[i].text.find(text) != std::string::npos) return i;
    return -1;
}

}  // namespace engine
