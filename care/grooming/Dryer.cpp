/*
 * Keeps the air and its sound on for as long as PlayAnimation says, and separately turns on the
 * contact effects over spots that are not clean yet.
 */
#include "care/grooming/Dryer.h"

namespace Grooming {

void Dryer::Initialize() {
    GroomingItem::Initialize();
    for (const auto& air : _airParticles)
        if (air) air->gameObject()->SetActive(false);
}

void Dryer::PlayAnimation(bool on) {
    if (on)
        Play(SoundId::Grooming_HairDryer);
    else
        Stop(SoundId::Grooming_HairDryer);
    for (const auto& air : _airParticles)
        if (air) air->gameObject()->SetActive(on);
}

void Dryer::CleanEffect(engine::Collider* other, GroomingPetEffect* spot) {
    GroomingItem::CleanEffect(other, spot);
    if (spot == nullptr) return;
    // Checked before Clean, so the step that finishes a spot still shows the effects.
    if (!spot->IsClean()) SetEffectsActive(true, 1.0f);
    spot->Clean(FrameTime() * 1.6f);
}

void Dryer::OnDisable() {
    GroomingItem::OnDisable();
    Stop(SoundId::Grooming_HairDryer);
}

}  // namespace Grooming
