#pragma once
// A grooming tool on the table (its rest place is its parent: local position zero). Held, it
// follows the finger along the scene's drag wall (the place's DragWallCast), turns to face it,
// fades its shadow over _shadowFadeDist, grows its contact volume (0.5 a second while touching a
// spot, 1.5 while not, until the next Initialize) and keeps the spots of its kind it touches, by
// weak handle. Let go, it hops back to rest in c = distance / 10 clamped to [0.25, 1]: c / 2 to
// fly, c / 2 more to settle the shadow, a hop of 3c (set "GroomingItemReturn" + its name); a drop
// with its own set complete, in Cleaning and with the leaves clean, asks the place to finish.
//
// The subclasses (brush, buffer, clippers, dryer, perfume, accessory) clean spots in OnTrigger /
// CleanEffect by their own amounts. Amounts use the frame time of the latest frame, however many
// physics steps run in it.

#include <memory>
#include <vector>

#include "care/grooming/GroomingPetEffect.h"
#include "care/grooming/GroomingPetEffects.h"
#include "care/grooming/GroomingTool.h"
#include "content/audio/SoundId.h"
#include "care/tools/TouchingEffects.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

class LumoTweenSet;

namespace Grooming {

class GroomingLocation;

class GroomingItem : public engine::Component {
public:
    // Scene data.
    engine::Ref<GroomingLocation> _location;
    engine::Ref<engine::Collider> _touchCollider;
    engine::Ref<engine::SpriteRenderer> _shadow;
    engine::Ref<engine::Transform> _rotationObject;
    engine::Vector3 _pickUpRotationModifier;
    GroomingTool _tool = GroomingTool::None;
    std::vector<engine::Ref<engine::ParticleSystem>> _effects;
    std::vector<engine::Ref<engine::ParticleSystem>> _coloredParticles;
    std::vector<engine::Ref<engine::Renderer>> _coloredRenderers;
    std::vector<engine::Color> _possibleColors;
    engine::Ref<engine::Collider> _hitCollider;
    float _rotationSmoothing = 0.8f;
    float _positionSmoothing = 0.5f;
    float _shadowFadeDist = 2.5f;

    GroomingTool Tool() const { return _tool; }
    bool IsCleaning() const { return _cleaning; }
    bool Dragging() const { return _dragging; }
    bool Returning() const;
    float EffectEndTimer() const { return _effectEndTimer; }
    // The spots it touches now (gone ones skipped).
    std::vector<GroomingPetEffect*> CollidingPetEffects() const;
    // c of the return hop for a local distance from the rest place.
    static float ReturnScale(float distance);

    virtual void Reset();
    virtual void OnReset() {}
    virtual void Initialize();
    virtual void OnTap(const engine::Vector3& position, const engine::Vector3& hitPoint) {
        (void)position;
        (void)hitPoint;
    }
    virtual void DragStart(const engine::Vector3& screenPos, const engine::Vector3& hitPos);
    virtual void DragEnd(const engine::Vector3& screenPos);
    virtual void DragUpdate(const engine::Vector3& screenPos);
    virtual void PlayAnimation(bool on) { (void)on; }
    virtual void OnTrigger() {}
    virtual void CleanEffect(engine::Collider* other, GroomingPetEffect* spot);
    virtual void SetEffectsActive(bool active, float endTimer);

    void SetColor();
    void UpdateShadow();
    // The spot of this tool's kind on the collider (its object or its parent), or none.
    GroomingPetEffect* SpotOf(engine::Collider* other) const;

    // The contact steps (the engine's trigger callbacks call these).
    void TriggerEnter(engine::Collider* other);
    void TriggerStay(engine::Collider* other);
    void TriggerExit(engine::Collider* other);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override { TriggerEnter(other); }
    void OnTriggerStay(engine::Collider* other) override { TriggerStay(other); }
    void OnTriggerExit(engine::Collider* other) override { TriggerExit(other); }

    // The frame time of the latest frame (also inside the physics steps).
    float FrameTime() const { return _frameTime; }
    GroomingPetEffects::PetEffect* Set() const;
    bool IsListed(GroomingPetEffect* spot) const { return _collidingPetEffects.Contains(spot); }
    void List(GroomingPetEffect* spot) { _collidingPetEffects.Add(spot); }
    void Unlist(GroomingPetEffect* spot) { _collidingPetEffects.Remove(spot); }
    void ClearList() { _collidingPetEffects.Clear(); }
    static void Play(SoundId sound);
    static void StopAll(SoundId sound);
    void HandleWashReset();

    bool _dragging = false;
    engine::Vector3 _targetPos;
    engine::Quaternion _targetRot = engine::Quaternion::Identity();
    engine::Color _shadowBaseColor = engine::Color::White();
    std::shared_ptr<LumoTweenSet> _endAnim;
    bool _playingSFX = false;
    bool _cleaning = false;
    bool _colorSet = false;
    float _effectEndTimer = 1.0f;
    engine::Vector3 _hitColliderStartSize;
    TouchingEffects<GroomingPetEffect> _collidingPetEffects;
    float _frameTime = 0.0f;
    bool _listening = false;
};

}  // namespace Grooming
