#pragma once
// A celebration burst: at start the sprite pops in from nothing, turns 45 degrees from a random
// angle and fades out again, over fadeIn + fadeOut seconds. The burst object stays.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"

class CelebrateEffects : public engine::Component {
public:
    static constexpr const char* Tag = "Fade Set";

    // Scene data.
    engine::Ref<engine::SpriteRenderer> Burst;
    float RotationRandom = 45.0f;  // degrees either way
    float fadeIn = 1.15f;
    float fadeOut = 0.8f;

protected:
    void Start() override;

private:
    engine::Vector3 _burstDefaultScale;
};
