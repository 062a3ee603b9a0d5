#pragma once
// Plays a sound when enabled (AutoPlay) or on PlaySound: the item's own clip choice, or with
// SoundIndex 0 or more that clip of the item, which plays even while sound effects are off.

#include "content/audio/SoundId.h"
#include "engine/core/Component.h"

class SoundTrigger : public engine::Component {
public:
    // Scene data.
    SoundId SoundFX = SoundId::Unkknown;
    int SoundIndex = -1;
    bool AutoPlay = true;

    void PlaySound();

protected:
    void OnEnable() override;
};
