/*
 * Runs one timed reaction: Begin copies the brain's pending request and fixes the length,
 * UpdateAction turns the pet each frame until the time is up and then hands control back to the
 * brain. Without a pending request the pet just stands for Wait seconds.
 */
#include "pets/brain/ReactAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "pets/brain/CharacterBrain.h"
#include "pets/live/PetController.h"

void ReactAction::GetPotentialTargets(std::vector<std::shared_ptr<ActionTarget>>& targets) {
    CharacterAction::GetPotentialTargets(targets);
    targets.push_back(_target);
}

void ReactAction::SetTarget(const std::shared_ptr<ActionTarget>& target) {
    CharacterAction::SetTarget(target);
    _target = target;
}

void ReactAction::Begin(PetController* pet) {
    CharacterAction::Begin(pet);
    float length = Wait;
    CharacterBrain* brain = Brain();
    const ReactInfo* pending = brain ? brain->GetReactInfo() : nullptr;
    if (pending != nullptr) {
        _info = *pending;
        // With Wait at 1, an override of 2.5 gives 2.5 seconds, while the default of -1 leaves 1
        // second.
        if (_info->WaitOverride > 0.0f) length = _info->WaitOverride;
        if (_info->ReactAnimOverride != AnimType::None) Play(_info->ReactAnimOverride);
    } else {
        _info.reset();
    }
    StopInPlace();
    _startTime = engine::Time::time();
    _duration = length;
}

void ReactAction::UpdateAction() {
    CharacterAction::UpdateAction();
    if (!_character) return;
    if (_info) {
        // FaceForward wins when both flags are set.
        if (_info->FaceForward) {
            _character->FaceDirection(engine::Vector3::Back());
        } else if (_info->Source && _info->FaceSource) {
            const engine::Vector3 to =
                (_info->Source->transform()->position() - _character->transform()->position()).Normalized();
            // A pet standing on the source has no direction to turn to, so it keeps its heading.
            if (to.Magnitude() > 0.00001f) _character->FaceDirection(to);
        }
    }
    if (engine::Time::time() > _startTime + _duration) {
        CharacterBrain* brain = Brain();
        if (brain == nullptr) return;
        // The request and its trait are cleared first, so that ChooseAction decides without the
        // finished reaction.
        brain->ClearReactInfo();
        brain->SetTraitValue(TraitType::REACTIVE, 0.0f);
        brain->ChooseAction();
    }
}

void ReactAction::End() {
    CharacterAction::End();
    _info.reset();
}
