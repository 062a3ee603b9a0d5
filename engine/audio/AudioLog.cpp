/*
 * Holds the audio log's switch in a service and passes lines on to the main log while it is on.
 */
#include "engine/audio/AudioLog.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace engine {
namespace {

struct AudioLogState : Service {
    bool enabled = false;
};

}  // namespace

bool AudioLog::IsEnabled() {
    // No state found counts as off.
    const AudioLogState* state = Services::Find<AudioLogState>();
    return state && state->enabled;
}

void AudioLog::SetEnabled(bool on) { Services::Get<AudioLogState>().enabled = on; }

void AudioLog::Write(std::string_view line) {
    if (IsEnabled()) Log::Info(line);
}

}  // namespace engine
