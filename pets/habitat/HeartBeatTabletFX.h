#pragma once
// The heart-beat tablet's screen: the heart icon beats at the scanned rate (its loop's time scale),
// the circle icon breathes endlessly, the readout's state machine gets "On" and "Off".

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class LumoTweenSet;

class HeartBeatTabletFX : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::Animator> HeartBeatReadout;
    engine::Ref<engine::GameObject> HeartIcon;
    engine::Ref<engine::GameObject> CircleIcon;

    float BeatsPerSecond() const { return _beatsPerSecond; }
    const std::shared_ptr<LumoTweenSet>& HeartLoop() const { return _heartLoop; }

    // Beats at that rate (beats per second).
    void ScanPet(float beatsPerSecond);
    void Stop();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void BuildHeartLoop();

    float _beatsPerSecond = 1.0f;
    engine::Vector3 _heartScale = engine::Vector3(1, 1, 1);
    engine::Vector3 _circleScale = engine::Vector3(1, 1, 1);
    std::shared_ptr<LumoTweenSet> _heartLoop;
    std::shared_ptr<LumoTweenSet> _heartReset;
    std::shared_ptr<LumoTweenSet> _circleLoop;
};
