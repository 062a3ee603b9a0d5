#include "care/grooming/GroomingPetEffect.h"

#include <algorithm>
#include <cmath>

#include "care/grooming/Accessory.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Random.h"
#include "engine/render/Material.h"

namespace Grooming {

bool GroomingPetEffect::WorksWith(GroomingTool tool) const {
    return std::find(_tools.begin(), _tools.end(), tool) != _tools.end();
}

Accessory* GroomingPetEffect::AttachedAccessory() const { return _attachedAccessory.Get(); }

void GroomingPetEffect::SetAttachedAccessory(Accessory* accessory) { _attachedAccessory = accessory; }

void GroomingPetEffect::Initialize(engine::Transform* reference, float colliderSizeModifier) {
    _reference = reference;
    if (_collider) _collider->SetRadius(_collider->radius() * colliderSizeModifier);
    if (_alignWithNormal && reference != nullptr) transform()->SetRotation(reference->rotation());
}

void GroomingPetEffect::SetColor(const engine::Color& color1, const engine::Color& color2) {
    for (const auto& renderer : _renderers) {
        const engine::Color& color = engine::Random::Value() <= 0.7f ? color1 : color2;
        if (!renderer) continue;
        if (std::shared_ptr<engine::Material> material = renderer->material()) material->SetColor("_Color", color);
    }
}

void GroomingPetEffect::Start() { ChooseObjects(); }

void GroomingPetEffect::ChooseObjects() {
    if (_started) return;
    _started = true;
    if (_setRandomSeedSame)
        engine::Random::SetSeed(static_cast<uint64_t>(std::floor(engine::Time::realtimeSinceStartupAsDouble())));
    _objectSet = _objects.empty() ? 0 : engine::Random::Range(0, static_cast<int>(_objects.size()));
    for (size_t s = 0; s < _objects.size(); ++s)
        for (const auto& object : _objects[s].Objects)
            if (object) object->SetActive(static_cast<int>(s) == _objectSet);
    _activeObjects.clear();
    if (!_objects.empty()) {
        const auto& look = _objects[static_cast<size_t>(_objectSet)].Objects;
        if (look.size() > 1)
            for (size_t i = 0; i < look.size() / 2; ++i) {
                const auto& drawn = look[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(look.size())))];
                if (drawn) drawn->SetActive(false);
            }
        for (const auto& object : look) {
            if (!object || !object->activeSelf()) continue;
            const int at = _activeObjects.empty() ? 0 : engine::Random::Range(0, static_cast<int>(_activeObjects.size()));
            _activeObjects.insert(_activeObjects.begin() + at, object);
        }
    }
    SetHighlightActive(false);
}

void GroomingPetEffect::Update() {
    engine::Transform* highlight = _highlightParticles.Get();
    if (highlight == nullptr) return;
    highlight->SetParent(nullptr, true);
    highlight->SetRotation(engine::Quaternion::Identity());
    highlight->SetParent(transform(), true);
}

void GroomingPetEffect::OnDestroy() {
    if (engine::Transform* highlight = _highlightParticles.Get()) engine::Object::Destroy(highlight->gameObject());
}

void GroomingPetEffect::Clean(float percent) {
    if (_cleanPercent >= 1.0f) return;
    _cleanPercent += percent;
    const size_t count = _activeObjects.size();
    const size_t hidden = std::min(count, static_cast<size_t>(std::max(0.0f, std::floor(_cleanPercent * static_cast<float>(count)))));
    for (size_t i = 0; i < hidden; ++i)
        if (_activeObjects[i]) _activeObjects[i]->SetActive(false);
    if (_cleanPercent < 1.0f) return;
    for (const auto& look : _objects)
        for (const auto& object : look.Objects)
            if (object) object->SetActive(false);
    for (const auto& particles : _particles)
        if (particles) particles->Stop();
    _isClean = true;
}

void GroomingPetEffect::SetHighlightActive(bool active) {
    if (_highlightParticles) _highlightParticles->gameObject()->SetActive(active);
}

}  // namespace Grooming
