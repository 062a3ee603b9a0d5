/*
 * Sprays on contact and, while held, at random intervals; both share _sprayTimer, which Update
 * counts down only during a drag.
 */
#include "care/grooming/Perfume.h"

#include "engine/platform/Random.h"

namespace Grooming {

void Perfume::CleanEffect(engine::Collider* other, GroomingPetEffect* spot) {
    // Restarts the wait, so Update does not spray again right after this contact.
    _sprayTimer = 1.0f;
    Play(SoundId::Grooming_Perfume);
    GroomingItem::CleanEffect(other, spot);
    if (spot != nullptr) spot->Clean(1.0f);
    SetEffectsActive(true, 0.2f);
}

void Perfume::Update() {
    GroomingItem::Update();
    if (!_dragging) return;
    _sprayTimer -= FrameTime();
    if (_sprayTimer > 0.0f) return;
    _sprayTimer = engine::Random::Range(0.8f, 1.5f);
    Play(SoundId::Grooming_Perfume);
    SetEffectsActive(true, 0.2f);
}

void Perfume::OnDisable() {
    GroomingItem::OnDisable();
    Stop(SoundId::Grooming_Perfume);
}

}  // namespace Grooming
