#pragma once
// One spot on a groomed pet: a clump of dirt, a few leaves, tufts of hair, scuffs, a stink cloud,
// or a decoration spot where accessories snap. At start it shows one of its looks at random with
// about half of a many-piece look drawn away, and keeps the shown pieces in a random order; Clean
// hides them in that order in proportion to the clean share, and at 1 the spot is clean (every
// piece off, its particles stopped). Decoration spots are never cleaned.

#include <vector>

#include "care/grooming/GroomingTool.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"

namespace Grooming {

class Accessory;

class GroomingPetEffect : public engine::Component {
public:
    struct EffectObjects {
        std::vector<engine::Ref<engine::GameObject>> Objects;
    };
    // How one accessory kind sits on this spot.
    struct ToolPlacement {
        explicit ToolPlacement(GroomingTool tool) : _tool(tool) {}
        GroomingTool Tool() const { return _tool; }
        const engine::Vector3& Offset() const { return _offset; }
        const engine::Vector3& Rotation() const { return _rotation; }
        GroomingTool _tool;
        engine::Vector3 _offset;
        engine::Vector3 _rotation{-90.0f, 0.0f, 0.0f};
    };

    // Template data.
    std::vector<EffectObjects> _objects;
    std::vector<engine::Ref<engine::Renderer>> _renderers;
    std::vector<GroomingTool> _tools;
    bool _alignWithNormal = false;
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;
    engine::Ref<engine::SphereCollider> _collider;
    bool _setRandomSeedSame = false;
    engine::Ref<engine::Transform> _highlightParticles;
    std::vector<ToolPlacement> _toolPlacements;

    const std::vector<GroomingTool>& Tools() const { return _tools; }
    bool WorksWith(GroomingTool tool) const;
    const std::vector<ToolPlacement>& ToolPlacements() const { return _toolPlacements; }
    float CleanPercent() const { return _cleanPercent; }
    bool IsClean() const { return _isClean; }
    int ObjectSet() const { return _objectSet; }
    // The pieces shown at start, in the order Clean hides them.
    const std::vector<engine::Ref<engine::GameObject>>& ActiveObjects() const { return _activeObjects; }
    engine::Transform* Reference() const { return _reference.Get(); }
    Accessory* AttachedAccessory() const;
    void SetAttachedAccessory(Accessory* accessory);
    bool IsHeadEffect() const { return _isHeadEffect; }
    void SetIsHeadEffect(bool head) { _isHeadEffect = head; }
    bool IsNeckEffect() const { return _isNeckEffect; }
    void SetIsNeckEffect(bool neck) { _isNeckEffect = neck; }

    void Initialize(engine::Transform* reference, float colliderSizeModifier);
    // Each renderer in color1 with chance 0.7, else color2.
    void SetColor(const engine::Color& color1, const engine::Color& color2);
    void Clean(float percent);
    void SetHighlightActive(bool active);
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
    engine::Ref<Accessory> _attachedAccessory;
    bool _isHeadEffect = false;
    bool _isNeckEffect = false;
};

}  // namespace Grooming
