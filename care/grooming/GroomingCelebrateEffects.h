#pragma once
// The burst shown when the cleaning is done: when first active it fades in over fadeIn / 2 s,
// grows to its authored scale in fadeIn s, shrinks and fades out by fadeIn + fadeOut s, turning
// 45 degrees from a random start angle meanwhile (set "Fade Set").

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"

namespace Grooming {

class GroomingCelebrateEffects : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> Burst;
    float RotationRandom = 45.0f;
    float fadeIn = 1.15f;
    float fadeOut = 0.8f;

protected:
    void Start() override;

private:
    engine::Vector3 _burstDefaultScale;
};

}  // namespace Grooming
