#pragma once
// The base of the grooming and check-up tools. A tool rests at its local origin (its parent is
// its rest place). Held, it follows the finger along the place's drag wall (Place::DragWallCast),
// turns to face it, fades its shadow over _shadowFadeDist, grows its contact volume (0.5 a second
// while touching an effect, 1.5 while not) and keeps the effects of its kind it touches, by weak
// handle. Let go, HopHome flies it back to rest in c = distance / 10 clamped to [0.25, 1]: c / 2
// to fly, a hop of 3c (set <return tag> + its name). Leaving an "InterestArea" collider ends the
// cleaning and turns a disgusted pet back to Idle.
//
// Place gives PetEffect(Kind) (the Group of a kind), DragWallCast, Pet and TriggerPetAnimation;
// Effect gives WorksWith(Kind) and IsClean. The members are in CareItem.inl, compiled once per
// place's tool class.

#include <memory>
#include <string>
#include <vector>

#include "care/tools/TouchingEffects.h"
#include "content/audio/SoundId.h"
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

template <class Place, class Effect, class Kind, class EffectGroup>
class CareItem : public engine::Component {
public:
    // Scene data.
    engine::Ref<Place> _location;
    engine::Ref<engine::Collider> _touchCollider;
    engine::Ref<engine::SpriteRenderer> _shadow;
    engine::Ref<engine::Transform> _rotationObject;
    engine::Vector3 _pickUpRotationModifier;
    Kind _tool = Kind::None;
    std::vector<engine::Ref<engine::ParticleSystem>> _effects;
    std::vector<engine::Ref<engine::ParticleSystem>> _coloredParticles;
    std::vector<engine::Ref<engine::Renderer>> _coloredRenderers;
    std::vector<engine::Color> _possibleColors;
    engine::Ref<engine::Collider> _hitCollider;
    float _rotationSmoothing = 0.8f;
    float _positionSmoothing = 0.5f;
    float _shadowFadeDist = 2.5f;

    Kind Tool() const { return _tool; }
    bool IsCleaning() const { return _cleaning; }
    bool Dragging() const { return _dragging; }
    bool Returning() const;
    float EffectEndTimer() const { return _effectEndTimer; }
    // The effects it touches now (gone ones skipped).
    std::vector<Effect*> CollidingPetEffects() const { return _collidingPetEffects.Live(); }
    // c of the return hop for a local distance from the rest place.
    static float ReturnScale(float distance);

    virtual void Reset() { ClearList(); }
    virtual void OnReset() {}
    virtual void SetColor();
    virtual void OnTap(const engine::Vector3& position, const engine::Vector3& hitPoint) {
        (void)position;
        (void)hitPoint;
    }
    virtual void DragStart(const engine::Vector3& position, const engine::Vector3& hitPoint) = 0;
    virtual void DragEnd(const engine::Vector3& position) = 0;
    virtual void DragUpdate(const engine::Vector3& position);
    virtual void PlayAnimation(bool on) { (void)on; }
    virtual void OnTrigger() {}
    virtual void CleanEffect(engine::Collider* other, Effect* effect);
    virtual void SetEffectsActive(bool active, float endTimer);

    void UpdateShadow();
    // The effect of this tool's kind on the collider (its object or its parent), or none.
    Effect* EffectOf(engine::Collider* other) const { return _effectLookup.Of(other, _tool); }
    // The place's effect group of this tool's kind, or none.
    EffectGroup* Group() const;

    // The contact steps (the engine's trigger callbacks call these).
    virtual void TriggerEnter(engine::Collider* other);
    virtual void TriggerStay(engine::Collider* other);
    virtual void TriggerExit(engine::Collider* other);

protected:
    explicit CareItem(std::string returnTag) : _returnTag(std::move(returnTag)) {}

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { FrameStep(); }
    void OnTriggerEnter(engine::Collider* other) override { TriggerEnter(other); }
    void OnTriggerStay(engine::Collider* other) override { TriggerStay(other); }
    void OnTriggerExit(engine::Collider* other) override { TriggerExit(other); }

    // The per-frame step: the effects' end timer, then while held the follow, the shadow,
    // WhileHeld and the contact volume's growth (when ColliderGrows).
    void FrameStep();
    virtual void WhileHeld() {}
    virtual bool ColliderGrows() const { return true; }
    // The colours once, the contact volume back to its size at start.
    void ResetContactArea();
    // The return hop stopped, held, touch box off, effects hidden, following from where it is.
    void PickUp();
    // The flight back to rest.
    void HopHome();

    bool IsListed(Effect* effect) const { return _collidingPetEffects.Contains(effect); }
    void List(Effect* effect) { _collidingPetEffects.Add(effect); }
    void Unlist(Effect* effect) { _collidingPetEffects.Remove(effect); }
    void ClearList() { _collidingPetEffects.Clear(); }
    static void Play(SoundId sound);
    static void Stop(SoundId sound);
    void HandleWashReset() { OnReset(); }

    bool _dragging = false;
    engine::Vector3 _targetPos;
    engine::Quaternion _targetRot = engine::Quaternion::Identity();
    engine::Color _shadowBaseColor = engine::Color::White();
    std::shared_ptr<LumoTweenSet> _endAnim;
    bool _cleaning = false;
    bool _colorSet = false;
    float _effectEndTimer = 1.0f;
    engine::Vector3 _hitColliderStartSize;
    TouchingEffects<Effect> _collidingPetEffects;
    mutable EffectLookup<Effect> _effectLookup;
    bool _listening = false;

private:
    std::string _returnTag;
};
