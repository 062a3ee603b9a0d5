#pragma once
// The base of one effect on a cared-for pet (a grooming spot, a check-up mark). At start it shows
// one of its looks at random with about half of a many-piece look drawn away, and keeps the shown
// pieces in a random order; Clean hides them in that order in proportion to the clean share, and
// at 1 the effect is clean (StopEmitting: every piece off, its particles stopped). The highlight
// stays upright and goes with the effect.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Random.h"

template <class Kind>
class CarePetEffect : public engine::Component {
public:
    struct EffectObjects {
        std::vector<engine::Ref<engine::GameObject>> Objects;
    };
    // How one tool kind sits on this effect.
    struct ToolPlacement {
        explicit ToolPlacement(Kind tool) : _tool(tool) {}
        Kind Tool() const { return _tool; }
        const engine::Vector3& Offset() const { return _offset; }
        const engine::Vector3& Rotation() const { return _rotation; }
        Kind _tool;
        engine::Vector3 _offset;
        engine::Vector3 _rotation{-90.0f, 0.0f, 0.0f};
    };

    // Template data.
    std::vector<EffectObjects> _objects;
    std::vector<Kind> _tools;
    bool _alignWithNormal = false;
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;
    engine::Ref<engine::SphereCollider> _collider;
    bool _setRandomSeedSame = false;
    engine::Ref<engine::Transform> _highlightParticles;
    std::vector<ToolPlacement> _toolPlacements;

    const std::vector<Kind>& Tools() const { return _tools; }
    bool WorksWith(Kind tool) const { return std::find(_tools.begin(), _tools.end(), tool) != _tools.end(); }
    const std::vector<ToolPlacement>& ToolPlacements() const { return _toolPlacements; }
    float CleanPercent() const { return _cleanPercent; }
    bool IsClean() const { return _isClean; }
    int ObjectSet() const { return _objectSet; }
    // The pieces shown at start, in the order Clean hides them.
    const std::vector<engine::Ref<engine::GameObject>>& ActiveObjects() const { return _activeObjects; }
    engine::Transform* Reference() const { return _reference.Get(); }

    void Initialize(engine::Transform* reference, float colliderSizeModifier) {
        _reference = reference;
        if (_collider) _collider->SetRadius(_collider->radius() * colliderSizeModifier);
        if (_alignWithNormal && reference != nullptr) transform()->SetRotation(reference->rotation());
    }
    void Clean(float percent);
    void StopEmitting();
    void SetHighlightActive(bool active) {
        if (_highlightParticles) _highlightParticles->gameObject()->SetActive(active);
    }
    // The start choice (run by Start, or at once by a test).
    void ChooseObjects();

protected:
    // The seed of the choice with _setRandomSeedSame: whole seconds of the place's clock.
    virtual uint64_t SameSeed() const = 0;
    // After the choice.
    virtual void OnChosen() {}

    void Start() override { ChooseObjects(); }
    void Update() override;
    void OnDestroy() override {
        if (engine::Transform* highlight = _highlightParticles.Get()) engine::Object::Destroy(highlight->gameObject());
    }

    float _cleanPercent = 0.0f;
    bool _isClean = false;

private:
    bool _started = false;
    int _objectSet = 0;
    std::vector<engine::Ref<engine::GameObject>> _activeObjects;
    engine::Ref<engine::Transform> _reference;
};

template <class Kind>
void CarePetEffect<Kind>::ChooseObjects() {
    if (_started) return;
    _started = true;
    if (_setRandomSeedSame) engine::Random::SetSeed(SameSeed());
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
    OnChosen();
}

template <class Kind>
void CarePetEffect<Kind>::Update() {
    engine::Transform* highlight = _highlightParticles.Get();
    if (highlight == nullptr) return;
    highlight->SetParent(nullptr, true);
    highlight->SetRotation(engine::Quaternion::Identity());
    highlight->SetParent(transform(), true);
}

template <class Kind>
void CarePetEffect<Kind>::Clean(float percent) {
    if (_cleanPercent >= 1.0f) return;
    _cleanPercent += percent;
    const size_t count = _activeObjects.size();
    const size_t hidden = std::min(count, static_cast<size_t>(std::max(0.0f, std::floor(_cleanPercent * static_cast<float>(count)))));
    for (size_t i = 0; i < hidden; ++i)
        if (_activeObjects[i]) _activeObjects[i]->SetActive(false);
    if (_cleanPercent >= 1.0f) StopEmitting();
}

template <class Kind>
void CarePetEffect<Kind>::StopEmitting() {
    for (const auto& look : _objects)
        for (const auto& object : look.Objects)
            if (object) object->SetActive(false);
    for (const auto& particles : _particles)
        if (particles) particles->Stop();
    _isClean = true;
}
