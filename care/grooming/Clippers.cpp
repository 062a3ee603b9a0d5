/*
 * Runs the buzzing sound, the particles and the blade shake while PlayAnimation is on, and cleans
 * by frame time on contact. Initialize has to record the rest positions of the blades before the
 * first shake, because Update places them relative to those.
 */
#include "care/grooming/Clippers.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace Grooming {

void Clippers::Initialize() {
    GroomingItem::Initialize();
    if (_blades1) _blades1StartPosition = _blades1->localPosition();
    if (_blades2) _blades2StartPosition = _blades2->localPosition();
}

void Clippers::PlayAnimation(bool on) {
    if (on) {
        Play(SoundId::Grooming_Clippers);
        SetEffectsActive(true, 100.3f);
    } else {
        Stop(SoundId::Grooming_Clippers);
        SetEffectsActive(false, 0.0f);
    }
    _isAnimating = on;
}

void Clippers::CleanEffect(engine::Collider* other, GroomingPetEffect* spot) {
    GroomingItem::CleanEffect(other, spot);
    if (spot != nullptr) spot->Clean(FrameTime() * 1.6f);
}

void Clippers::SetEffectColor(const engine::Color& color1, const engine::Color& color2) {
    for (size_t i = 0; i < _particlesToColor.size(); ++i)
        if (_particlesToColor[i]) _particlesToColor[i]->main().startColor = i % 2 == 0 ? color1 : color2;
}

void Clippers::Update() {
    GroomingItem::Update();
    if (!_isAnimating) return;
    // PingPong runs from 0 to 0.02 and back, so buzz swings between -0.01 and 0.01. At 0.015 it
    // gives 0.005, moving one blade right and the other left by that much.
    const float buzz = engine::Mathf::PingPong(engine::Time::time(), 0.02f) - 0.01f;
    if (_blades1) _blades1->SetLocalPosition(_blades1StartPosition + engine::Vector3::Right() * buzz);
    if (_blades2) _blades2->SetLocalPosition(_blades2StartPosition + engine::Vector3::Left() * buzz);
}

void Clippers::OnDisable() {
    GroomingItem::OnDisable();
    Stop(SoundId::Grooming_Clippers);
}

}  // namespace Grooming
