#include "care/checkup/CheckupPetEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"

namespace Checkup {

bool CheckupPetEffect::WorksWith(CheckupTool tool) const {
    return std::find(_tools.begin(), _tools.end(), tool) != _tools.end();
}

void CheckupPetEffect::SetCleanPercent(float percent) {
    _cleanPercent = percent;
    if (_cleanPercent >= 1.0f) _isClean = true;
}

void CheckupPetEffect::Initialize(engine::Transform* reference, float colliderSizeModifier) {
    _reference = reference;
    if (_collider) _collider->SetRadius(_collider->radius() * colliderSizeModifier);
    if (_alignWithNormal && reference != nullptr) transform()->SetRotation(reference->rotation());
}

void CheckupPetEffect::Start() { ChooseObjects(); }

void CheckupPetEffect::ChooseObjects() {
    if (_started) return;
    _started = true;
    if (_setRandomSeedSame) {
        const int64_t seconds = engine::Clock::UtcNow().Ticks() / engine::DateTime::TicksPerSecond;
        engine::Random::SetSeed(static_cast<uint64_t>(seconds));
    }
    _objectSet = _objects.empty() ? 0 : engine::Random::Range(0, static_cast<int>(_objects.size()));
    for (size_t s = 0; s < _objects.size(); ++s)
        for (const auto& object : _objects[s].Objects)
            if (object) object->SetActive(static_cast<int>(s) == _objectSet);
    _activeObjects.clear();
    if (!_objects.empty()) {
        const auto& set = _objects[static_cast<size_t>(_objectSet)].Objects;
        if (set.size() > 1)
            for (size_t i = 0; i < set.size() / 2; ++i) {
                const auto& drawn = set[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(set.size())))];
                if (drawn) drawn->SetActive(false);
            }
        for (const auto& object : set) {
            if (!object || !object->activeSelf()) continue;
            const int at = _activeObjects.empty() ? 0 : engine::Random::Range(0, static_cast<int>(_activeObjects.size()));
            _activeObjects.insert(_activeObjects.begin() + at, object);
        }
    }
    SetHighlightActive(false);
    SetToolDragging(false);
}

void CheckupPetEffect::Update() {
    engine::Transform* highlight = _highlightParticles.Get();
    if (highlight == nullptr) return;
    highlight->SetParent(nullptr, true);
    highlight->SetRotation(engine::Quaternion::Identity());
    highlight->SetParent(transform(), true);
}

void CheckupPetEffect::OnDestroy() {
    if (engine::Transform* highlight = _highlightParticles.Get()) engine::Object::Destroy(highlight->gameObject());
}

void CheckupPetEffect::Clean(float percent) {
    if (_cleanPercent >= 1.0f) return;
    SetCleanPercent(_cleanPercent + percent);
    const size_t count = _activeObjects.size();
    const size_t hidden = std::min(count, static_cast<size_t>(std::max(0.0f, std::floor(_cleanPercent * static_cast<float>(count)))));
    for (size_t i = 0; i < hidden; ++i)
        if (_activeObjects[i]) _activeObjects[i]->SetActive(false);
    if (_cleanPercent >= 1.0f) StopEmitting();
}

void CheckupPetEffect::StopEmitting() {
    for (const auto& set : _objects)
        for (const auto& object : set.Objects)
            if (object) object->SetActive(false);
    for (const auto& particles : _particles)
        if (particles) particles->Stop();
    _isClean = true;
}

void CheckupPetEffect::SetHighlightActive(bool active) {
    if (_highlightParticles) _highlightParticles->gameObject()->SetActive(active);
}

void CheckupPetEffect::SetToolDragging(bool active) {
    if (_onlyActiveWhileToolDrag) gameObject()->SetActive(active);
}

}  // namespace Checkup
