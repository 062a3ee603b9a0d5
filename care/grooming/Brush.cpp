/*
 * Cleans by how far the brush travels: Update measures the movement since the previous frame, and
 * the contact callbacks use that distance until the next Update.
 */
#include "care/grooming/Brush.h"

namespace Grooming {

void Brush::OnTrigger() {
    if (_dragDistance <= 0.0f) return;
    SetEffectsActive(true, 0.1f);
    if (!_playingSFX) {
        Play(SoundId::Grooming_Brush);
        _playingSFX = true;
        _audioTimer = 0.3f;
    }
}

void Brush::CleanEffect(engine::Collider* other, GroomingPetEffect* spot) {
    GroomingItem::CleanEffect(other, spot);
    if (spot == nullptr) return;
    // Tested before the small step below, so the first contact with an untouched spot adds only
    // 0.001; after that, 0.9 units of travel add another 0.1.
    if (spot->CleanPercent() > 0.0f && _dragDistance > 0.0f) spot->Clean(_dragDistance / 9.0f);
    spot->Clean(0.001f);
}

void Brush::Update() {
    GroomingItem::Update();
    _audioTimer -= FrameTime();
    if (_audioTimer <= 0.0f) {
        _playingSFX = false;
        Stop(SoundId::Grooming_Brush);
    }
    const engine::Vector3 at = transform()->position();
    _dragDistance = _dragging ? (at - _previousPosition).Magnitude() : 0.0f;
    _previousPosition = at;
}

void Brush::OnDisable() {
    GroomingItem::OnDisable();
    Stop(SoundId::Grooming_Brush);
}

}  // namespace Grooming
