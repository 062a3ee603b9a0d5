/*
 * Ties the polishing sound and the spin of the cloth to PlayAnimation, while the contact steps
 * clean by frame time.
 */
#include "care/grooming/Buffer.h"

#include "engine/math/Quaternion.h"

namespace Grooming {

void Buffer::PlayAnimation(bool on) {
    if (on)
        Play(SoundId::Grooming_Buffer);
    else
        Stop(SoundId::Grooming_Buffer);
    _isAnimating = on;
}

void Buffer::OnTrigger() { SetEffectsActive(true, 0.3f); }

void Buffer::CleanEffect(engine::Collider* other, GroomingPetEffect* spot) {
    GroomingItem::CleanEffect(other, spot);
    if (spot != nullptr) spot->Clean(FrameTime() * 1.6f);
}

void Buffer::Update() {
    GroomingItem::Update();
    // Multiplying on the right turns the cloth about its own z axis, at 1000 degrees a second: a
    // frame of 0.02 s adds 20 degrees.
    if (_isAnimating && _clothTransform)
        _clothTransform->SetLocalRotation(_clothTransform->localRotation() *
                                          engine::Quaternion::Euler(engine::Vector3(0.0f, 0.0f, FrameTime() * 1000.0f)));
}

void Buffer::OnDisable() {
    GroomingItem::OnDisable();
    Stop(SoundId::Grooming_Buffer);
}

}  // namespace Grooming
