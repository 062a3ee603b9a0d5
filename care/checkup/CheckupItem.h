#pragma once
// A check-up tool on the shelf. Held, it follows the finger along the scene's back wall (the
// place's DragWallCast), turns, fades its shadow over _shadowFadeDist, grows its contact area and
// keeps the marks of its group it touches (by weak handle: a mark destroyed meanwhile is dropped).
// Let go, it hops back to its shelf spot (its local origin) in C = distance / 10 clamped to
// [0.25, 1]: T = C / 2 to fly, T more to settle the shadow, a hop of 3C (set "CheckupItemReturn" +
// its name). A drag that ends with the tool's group complete tells the place (HandleCompleteCheckup).
//
// The subclasses (tissue, thermometer, eye checker, measuring tape, heart monitor, bandage) work
// their marks in OnTrigger / CleanEffect and add their own readings and animations.

#include <memory>
#include <string>
#include <vector>

#include "care/checkup/CheckupPetEffect.h"
#include "care/checkup/CheckupPetEffects.h"
#include "care/checkup/CheckupTool.h"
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
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

class LumoTweenSet;

namespace engine {
class Animator;
}

namespace Checkup {

class CheckupLocation;

class CheckupItem : public engine::Component {
public:
    // Scene data.
    engine::Ref<CheckupLocation> _location;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Collider> _touchCollider;
    engine::Ref<engine::SpriteRenderer> _shadow;
    engine::Ref<engine::Transform> _rotationObject;
    engine::Vector3 _pickUpRotationModifier;
    CheckupTool _tool = CheckupTool::None;
    std::vector<engine::Ref<engine::ParticleSystem>> _effects;
    std::vector<engine::Ref<engine::ParticleSystem>> _coloredParticles;
    std::vector<engine::Ref<engine::Renderer>> _coloredRenderers;
    std::vector<engine::Color> _possibleColors;
    engine::Ref<engine::Collider> _hitCollider;
    bool _colliderDoesGrow = true;
    float _rotationSmoothing = 0.8f;
    float _shadowFadeDist = 2.5f;
    float _positionSmoothing = 0.5f;
    engine::Ref<engine::BoxCollider> _scrubCollider;

    CheckupTool Tool() const { return _tool; }
    bool IsCleaning() const { return _cleaning; }
    bool Dragging() const { return _dragging; }
    bool Returning() const;
    float EffectEndTimer() const { return _effectEndTimer; }
    // The marks it works now (gone ones skipped).
    std::vector<CheckupPetEffect*> CollidingPetEffects() const;
    // C of the return flight for a local distance from the shelf spot.
    static float ReturnScale(float distance);

    virtual void Reset();
    virtual void OnReset() {}
    virtual void Initialize(engine::GameObject* burst);
    virtual void SetColor();
    virtual void OnTap(const engine::Vector3& position, const engine::Vector3& hitPoint) {
        (void)position;
        (void)hitPoint;
    }
    virtual void DragStart(const engine::Vector3& position, const engine::Vector3& hitPoint);
    virtual void DragEnd(const engine::Vector3& position);
    virtual void DragUpdate(const engine::Vector3& position);
    virtual void PlayAnimation(bool on) { (void)on; }
    virtual void OnTrigger() {}
    virtual void CleanEffect(engine::Collider* other, CheckupPetEffect* mark);
    virtual void SetEffectsActive(bool active, float endTimer);

    void PlayBurst(engine::Transform* at);
    void UpdateShadow();
    void UpdateBrushSize();
    // The mark of this tool's group on the collider (its object or its parent), or none.
    CheckupPetEffect* MarkOf(engine::Collider* other) const;
    CheckupPetEffects::PetEffect* Group() const;
    float GroupCompletion() const;

    // The contact steps (the engine's trigger callbacks call these).
    virtual void TriggerEnter(engine::Collider* other);
    virtual void TriggerStay(engine::Collider* other);
    virtual void TriggerExit(engine::Collider* other);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override { TriggerEnter(other); }
    void OnTriggerStay(engine::Collider* other) override { TriggerStay(other); }
    void OnTriggerExit(engine::Collider* other) override { TriggerExit(other); }

    // The base per-frame step (the tape runs it twice).
    void FrameStep();
    bool IsListed(CheckupPetEffect* mark) const { return _collidingPetEffects.Contains(mark); }
    void List(CheckupPetEffect* mark) { _collidingPetEffects.Add(mark); }
    void Unlist(CheckupPetEffect* mark) { _collidingPetEffects.Remove(mark); }
    void ClearList() { _collidingPetEffects.Clear(); }
    static void Play(SoundId sound);
    static void Stop(SoundId sound);
    void HandleWashReset();
    // Works an unclean mark at `rate` for this physics step; true when that completed the group
    // (the tool then bursts at `burstAt` and reports the finished check).
    bool WorkMark(CheckupPetEffect* mark, float rate, engine::Transform* burstAt);

    bool _dragging = false;
    engine::Vector3 _targetPos;
    engine::Quaternion _targetRot = engine::Quaternion::Identity();
    engine::Color _shadowBaseColor = engine::Color::White();
    std::shared_ptr<LumoTweenSet> _endAnim;
    float _scrubTime = 0.0f;
    bool _cleaning = false;
    float _effectEndTimer = 1.0f;
    engine::Vector3 _hitColliderStartSize;
    bool _colorSet = false;
    engine::Ref<engine::GameObject> _burstEffect;
    TouchingEffects<CheckupPetEffect> _collidingPetEffects;
    bool _listening = false;
};

}  // namespace Checkup
