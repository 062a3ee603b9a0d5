#pragma once
// How an AudioItem's sound is placed in space. When Enabled is false the sound is flat, at the
// sound manager's position. Position is set from each play request of the item.

#include "engine/audio/AudioSource.h"
#include "engine/math/Vector3.h"

struct SpatializeInfo {
    bool Enabled = false;
    // 0: flat (2D) .. 1: fully positioned (3D).
    float SpatialBlend = 0.0f;
    float MinDist = 0.0f;
    float MaxDist = 500.0f;
    // Stored as 0 logarithmic, 1 linear, 2 the sound manager's custom curve.
    engine::AudioRolloffMode RolloffMode = engine::AudioRolloffMode::Logarithmic;
    engine::Vector3 Position;
};
