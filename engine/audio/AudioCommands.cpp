// The audio module's runner options.

#include <string>

#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioMixer.h"
#include "engine/console/OptionTable.h"
#include "engine/core/Services.h"

namespace {

const bool kLogAudio = engine::OptionTable::Add({
    "--log-audio", "", "log every sound started", nullptr, [](const std::string&) {
        engine::AudioLog::SetEnabled(true);
        return std::string();
    }});

const bool kAudioOut = engine::OptionTable::Add({
    "--audio-out", "FILE", "write the run's sound to FILE (16-bit 48 kHz stereo WAV) at the end",
    [](const std::string& value) { return value.empty() ? std::string("needs a file name") : std::string(); },
    [](const std::string& value) {
        engine::Services::Get<engine::AudioMixer>().RecordTo(value);
        return std::string();
    }});

}  // namespace
