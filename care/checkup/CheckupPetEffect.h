#pragma once
// One mark on a check-up pet (a temperature spot, an eye, a runny nose, a heart spot, a measuring
// point, a boo-boo). At start it shows one random set of its decoration objects with about half of
// them drawn away, and keeps the shown ones in a random order; Clean hides them in that order in
// proportion to the clean percent, and at 1 the mark is clean (StopEmitting).

#include <vector>

#include "care/checkup/CheckupTool.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Vector3.h"
#include "engine/physics/SphereCollider.h"

namespace Checkup {

class CheckupPetEffect : public engine::Component {
public:
    struct EffectObjects {
        std::vector<engine::Ref<engine::GameObject>> Objects;
    };
    struct ToolPlacement {
        explicit ToolPlacement(CheckupTool tool) : _tool(tool) {}
        CheckupTool Tool() const { return _tool; }
        const engine::Vector3& Offset() const { return _offset; }
        const engine::Vector3& Rotation() const { return _rotation; }
        CheckupTool _tool;
        engine::Vector3 _offset;
        engine::Vector3 _rotation{-90.0f, 0.0f, 0.0f};
    };

    // Template data.
    std::vector<EffectObjects> _objects;
    std::vector<CheckupTool> _tools;
    bool _alignWithNormal = false;
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;
    engine::Ref<engine::SphereCollider> _collider;
    bool _setRandomSeedSame = false;
    engine::Ref<engine::Transform> _highlightParticles;
    bool _doesMoveWithPet = true;
    bool _onlyActiveWhileToolDrag = false;
    std::vector<ToolPlacement> _toolPlacements;
    bool _isHeadEffect = false;
    bool _isNeckEffect = false;

    const std::vector<CheckupTool>& Tools() const { return _tools; }
    bool WorksWith(CheckupTool tool) const;
    bool DoesMoveWithPet() const { return _doesMoveWithPet; }
    const std::vector<ToolPlacement>& ToolPlacements() const { return _toolPlacements; }
    bool IsHeadEffect() const { return _isHeadEffect; }
    bool IsNeckEffect() const { return _isNeckEffect; }

    float CleanPercent() const { return _cleanPercent; }
    // At 1 or more the mark is clean too; below, its clean flag stays as it is.
    void SetCleanPercent(float percent);
    bool IsClean() const { return _isClean; }
    void SetClean(bool clean) { _isClean = clean; }
    int ObjectSet() const { return _objectSet; }
    // The decorations shown at start, in the order Clean hides them (gone ones skipped).
    const std::vector<engine::Ref<engine::GameObject>>& ActiveObjects() const { return _activeObjects; }
    engine::Transform* Reference() const { return _reference.Get(); }

    void Initialize(engine::Transform* reference, float colliderSizeModifier);
    void Clean(float percent);
    void StopEmitting();
    void SetHighlightActive(bool active);
    void SetToolDragging(bool active);
    // The start choice (run by Start, or at once by a test).
    void ChooseObjects();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float _cleanPercent = 0.0f;
    bool _isClean = false;
    bool _started = false;
    int _objectSet = 0;
    std::vector<engine::Ref<engine::GameObject>> _activeObjects;
    engine::Ref<engine::Transform> _reference;
};

}  // namespace Checkup
