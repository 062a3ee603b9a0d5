#pragma once
// The audio log (the runner's --log-audio): one line per sound started. Sources log their own
// plays; a sound manager that plays on a pool of sources turns their lines off
// (AudioSource::SetLogPlays) and writes its own through Write.
//
//     if (engine::AudioLog::IsEnabled()) ...;
//     engine::AudioLog::Write("[Audio] end " + id);

#include <string_view>

namespace engine {

class AudioLog {
public:
    static bool IsEnabled();
    static void SetEnabled(bool on);
    // Logs the line (info) when the audio log is enabled.
    static void Write(std::string_view line);
};

}  // namespace engine
