#pragma once
// The sink's faucet, a tappable prop: on, water particles run, the stream line grows and the long
// faucet sound plays; "Faucet" and a Small award are recorded at most once every _faucetCooldown
// seconds (the cool-down runs whether the water is on or not). Off, the particles stop and go a
// second later, the stream drains and the sound stops.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class LineRenderer;
class ObjectTemplate;
class ParticleSystem;
}  // namespace engine

class FaucetFX : public engine::Component {
public:
    // Scene data.
    std::shared_ptr<engine::ObjectTemplate> WaterParticles;
    engine::Ref<engine::LineRenderer> WaterStream;
    engine::Ref<engine::GameObject> StreamBegin;
    engine::Ref<engine::GameObject> StreamEnd;
    float StreamLength = 1.0f;
    float _faucetCooldown = 10.0f;

    bool On = false;

    bool InCooldown() const { return _isInCooldown; }
    engine::ParticleSystem* WaterDrops() const { return _waterDrops.Get(); }

    // Bound to the faucet's tap.
    void Toggle();
    void TurnOn();
    void TurnOff();

protected:
    void Update() override;

private:
    engine::Ref<engine::ParticleSystem> _waterDrops;
    float _currentFaucetTime = 0.0f;
    bool _isInCooldown = false;
    std::string _audioInstanceId;
};
