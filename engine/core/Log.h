#pragma once
// The engine's log: three levels, any number of sinks.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
    int64_t frame = 0;  // frame count at which the line was logged
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Returns an id for RemoveSink. Sinks are called in the order added; one removed while a
    // line is delivered gets no more lines, one added then gets the next line.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // Set by the frame loop at the start of every frame (and to the current engine's frame when
    // engines change).
    static void SetFrame(int64_t frame);
    static int64_t Frame();

    static const char* LevelName(LogLevel level);
};

// Collects every line logged while it lives; for tests and the runner.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    std::vector<std::string> Texts() const;
    // True when some line contains the text.
    bool Contains(std::string_view text) const;
    // Number of lines that contain the text.
    int Count(std::string_view text) const;
    // Index of the first line containing the text at or after `from`, or -1.
    int IndexOf(std::string_view text, int from = 0) const;
    void Clear() { lines_.clear(); }

private:
    int id_;
    std::vector<LogLine> lines_;
};

}  // namespace engine
