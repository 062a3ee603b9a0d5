#pragma once
// Shakes one object (its own when Target is unset) around its resting local position, when
// enabled (ShakeOnEnabled) or on Play. The rest is taken at the first play of each enabled
// period; every play starts from rest and every shake ends in Stop, back at rest. Axes that
// are off do not move.

#include <memory>

#include "core/tween/LumoTweenSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class Shake : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::GameObject> Target;
    bool ShakeOnEnabled = true;
    float ShakeTime = 1.0f;
    float ShakeFrequency = 3.0f;
    float ShakeIntensity = 0.2f;
    // Handed to the track; the pass still ends in Stop, so a shake plays once.
    bool Loop = false;
    int LoopCount = -1;
    bool ShakeX = true;
    bool ShakeY = true;
    bool ShakeZ = false;

    // Nothing on a missing or inactive target.
    void Play();
    // Ends the running shake and puts the target back at rest.
    void Stop();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<LumoTweenSet> _animShake;
    engine::Vector3 _origin;
    bool _recOrigin = false;
};
