#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

#include "engine/core/ListenerList.h"

namespace engine {
namespace {

// The log is the process's output: its sinks are not run state and outlive engines (the runner
// and the tests attach theirs before an engine exists). Never destroyed, as lines may be logged
// while other statics go at exit.
ListenerList<const LogLine&>& Sinks() {
    static auto* sinks = new ListenerList<const LogLine&>();
    return *sinks;
}

int64_t g_frame = 0;

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogLine line{level, std::string(text), g_frame};
    Sinks().Send(line);
}

int Log::AddSink(Sink sink) { return Sinks().Add(std::move(sink)); }

void Log::RemoveSink(int id) { Sinks().Remove(id); }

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
