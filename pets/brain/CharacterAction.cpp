/*
 * Records an action's pet and its begin and end times, and passes walking and animation requests
 * on to the pet.
 */
#include "pets/brain/CharacterAction.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "pets/brain/CharacterBrain.h"
#include "pets/live/PetAnimatorController.h"
#include "pets/live/PetController.h"

void CharacterAction::Init(PetController* pet) { _character = pet; }

void CharacterAction::Begin(PetController* pet) {
    _character = pet;
    _beginTime = engine::Time::time();
}

void CharacterAction::End() { _endTime = engine::Time::time(); }

void CharacterAction::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Disabling ends the run; enabling does not begin one, which takes a call to Begin.
    if (!enabled) End();
}

float CharacterAction::GetTimeSinceLastBegin() const {
    // A _beginTime of 0 means never begun, so the action reads as an hour old, not as just
    // started.
    return _beginTime == 0.0f ? 3600.0f : engine::Time::time() - _beginTime;
}

// Before the first End this is the whole clock time, as _endTime is still 0.
float CharacterAction::GetTimeSinceLastEnd() const { return engine::Time::time() - _endTime; }

CharacterBrain* CharacterAction::Brain() const { return _character ? _character->Brain.Get() : nullptr; }

void CharacterAction::StopInPlace() const {
    if (_character) WalkTo(_character->transform()->position(), 1.5f);
}

void CharacterAction::WalkTo(const engine::Vector3& destination, float speed) const {
    if (_character) _character->SetDestination(destination, speed, {});
}

void CharacterAction::Play(AnimType kind) const {
    if (_character && _character->AnimationController) _character->AnimationController->GoToState(kind, 1.0f, {});
}
