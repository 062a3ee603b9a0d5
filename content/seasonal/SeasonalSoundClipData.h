#pragma once
// Scene data of a seasonal controller: a clip played once while its season is active. Delay is
// carried and not read.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

struct SeasonalSoundClipData {
    std::string Season;
    std::shared_ptr<engine::AudioClip> Clip;
    float Volume = 1.0f;
    float Delay = 0.0f;
};
