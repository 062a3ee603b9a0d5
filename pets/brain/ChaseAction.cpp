/*
 * Runs a chase frame by frame: Begin fixes the speed, UpdateAction heads for the quarry's current
 * position until it is nearer than CatchDist, and Catch announces the catch and hands over to the
 * brain. After a catch _target is empty, and updates do nothing until a new one is set. End lifts
 * the speed override that Begin put on the pet.
 */
#include "pets/brain/ChaseAction.h"

#include "core/signals/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "pets/brain/CharacterBrain.h"
#include "pets/brain/CharacterTarget.h"
#include "pets/brain/ReactInfo.h"
#include "pets/live/PetController.h"

namespace {

constexpr float kCatchRangeScale = 1.5f;
constexpr float kChooseAgainAfterCatch = 4.0f;

}  // namespace

void ChaseAction::SetTarget(const std::shared_ptr<ActionTarget>& target) {
    CharacterAction::SetTarget(target);
    // A target of another kind, or a pet already gone, leaves the previous quarry in place.
    if (auto* pet = dynamic_cast<CharacterTarget*>(target.get()); pet != nullptr && pet->Target) _target = pet->Target;
}

void ChaseAction::Begin(PetController* pet) {
    CharacterAction::Begin(pet);
    if (!_character) return;
    // With SpeedBuff 2 the pet runs at 1.6 to 2 times its base speed, drawn once per chase.
    _chaseSpeed = SpeedBuff * engine::Random::Range(0.8f, 1.0f) * _character->GetBaseSpeed();
    _character->SetSpeedOverride(_chaseSpeed);
}

void ChaseAction::UpdateAction() {
    CharacterAction::UpdateAction();
    if (!_enabled || !_character) return;
    if (!_target) {
        // Id 0 means no quarry is set, as after a catch; another id with an empty Ref means the
        // quarry was destroyed.
        if (_target.InstanceId() == 0) return;
        // The quarry is gone: stop and choose again.
        _target.Reset();
        StopInPlace();
        if (CharacterBrain* brain = Brain()) brain->ChooseAction();
        return;
    }
    const engine::Vector3 quarry = _target->transform()->position();
    if (engine::Vector3::Distance(_character->transform()->position(), quarry) >= CatchDist) {
        WalkTo(quarry, _chaseSpeed);
        return;
    }
    Catch();
}

void ChaseAction::Catch() {
    ReactInfo info;
    info.Source = _character->gameObject();
    info.FaceSource = true;
    info.Target = _target;
    // CatchDist 2 gives a reaction range of 3, so the quarry just caught is well inside it.
    info.Range = CatchDist * kCatchRangeScale;
    Signal::Send<SignalType::TriggerReaction>(info);
    // Listeners run during Send and may remove this pet, so it is tested again.
    if (!_character) return;
    Play(AnimType::Happy);
    CharacterBrain* brain = Brain();
    if (brain != nullptr) brain->SetTraitValue(TraitType::PLAYFUL, 0.0f);
    // Without this reset the next update would find the quarry still close and catch it again.
    _target.Reset();
    StopInPlace();
    if (brain == nullptr) return;
    // The brain may be gone when the delay ends, so the callback holds a Ref, not the pointer.
    engine::Ref<CharacterBrain> self(brain);
    brain->WaitAndDoCallback(kChooseAgainAfterCatch, [self] {
        if (self) self->ChooseAction();
    });
}

void ChaseAction::End() {
    CharacterAction::End();
    if (_character) _character->ClearSpeedOverride();
}
