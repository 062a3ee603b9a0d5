#pragma once
// The base of the pet's actions. An action is an asset: each decider of each pet runs its own
// copy (Clone), so an action's state belongs to one pet. The brain calls, in this order: Init
// once; then for every run SetTarget, Begin, UpdateAction each frame while it is current, End
// (or SetEnabled(false), which ends it). Every override calls the base operation first.
//
// Walks go through the pet's SetDestination with no arrival callback; to stop in place is to
// walk to the pet's own position at speed 1.5. The pet is held as a Ref, so an action whose pet
// is gone does nothing.

#include <memory>
#include <string>
#include <vector>

#include "content/tables/CharacterAnimationData.h"
#include "engine/core/Ref.h"

class ActionTarget;
class CharacterBrain;
class PetController;

class CharacterAction {
public:
    virtual ~CharacterAction() = default;

    // A fresh copy of this asset.
    virtual std::unique_ptr<CharacterAction> Clone() const = 0;
    // The class's name ("WanderAction").
    virtual const char* KindName() const = 0;

    virtual std::string Name() const { return _name; }
    virtual void SetName(const std::string& name) { _name = name; }
    virtual void Init(PetController* pet);
    virtual void Begin(PetController* pet);
    virtual void End();
    virtual void UpdateAction() {}
    virtual bool Interruptible() const { return true; }
    virtual void SetEnabled(bool enabled);
    virtual void GetPotentialTargets(std::vector<std::shared_ptr<ActionTarget>>&) {}
    virtual void SetTarget(const std::shared_ptr<ActionTarget>&) {}
    // 3600 when it never began.
    float GetTimeSinceLastBegin() const;
    float GetTimeSinceLastEnd() const;

    PetController* Character() const { return _character.Get(); }
    bool IsActionEnabled() const { return _enabled; }

protected:
    // The pet's brain, or null.
    CharacterBrain* Brain() const;
    // Walks to the pet's own position at 1.5.
    void StopInPlace() const;
    void WalkTo(const engine::Vector3& destination, float speed) const;
    // GoToState at speed 1 without an end callback.
    void Play(AnimType kind) const;

    engine::Ref<PetController> _character;
    bool _enabled = true;
    float _beginTime = 0.0f;
    float _endTime = 0.0f;
    bool _ended = false;
    std::string _name;
};
