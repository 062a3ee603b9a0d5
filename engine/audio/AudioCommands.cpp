// The audio module's runner options.

#include <string>

#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioMixer.h"
#include "engine/console/OptionTable.h"
#include "engine/console/StateTable.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"

namespace {

// An object with several sources gets one entry for each, in the order GetComponents returns them.
// A source without a clip is still listed.
void PrintSources(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (engine::AudioSource* a : object.GetComponents<engine::AudioSource>())
        out.emplace_back()
            .Text("clip", a->clip() ? a->clip()->name() : "")
            .Flag("enabled", a->isActiveAndEnabled())
            .Flag("playing", a->isPlaying())
            .Flag("loop", a->loop())
            .Number("volume", a->volume())
            .Number("pitch", a->pitch())
            .Number("time", a->time());
}

// The constant is there for its initialiser, which registers the printer while the program's
// statics are being set up.
const bool kSourceState = engine::StateTable::Add({"AudioSource", PrintSources});

const bool kLogAudio = engine::OptionTable::Add({
    "--log-audio", "", "log every sound started", nullptr, [](const std::string&) {
        // Sets the switch that AudioLog::Write checks for each line, so it takes effect from the
        // next sound started.
        engine::AudioLog::SetEnabled(true);
        return std::string();
    },
    false, engine::HelpGroup::Probes});

const bool kAudioOut = engine::OptionTable::Add({
    "--audio-out", "FILE", "write the run's sound to FILE (16-bit 48 kHz stereo WAV) at the end",
    [](const std::string& value) { return value.empty() ? std::string("needs a file name") : std::string(); },
    [](const std::string& value) {
        // This only notes the path and starts the recording. The samples gather in memory, and the
        // mixer's destructor writes the file.
        engine::Services::Get<engine::AudioMixer>().RecordTo(value);
        return std::string();
    },
    false, engine::HelpGroup::Probes});

}  // namespace
