#pragma once
// The pet's reactions and personality. For now it stands in: made with the pet, it holds the
// pet it belongs to and remembers the last reaction asked of it.

#include "pets/live/PetPersonality.h"
#include "pets/live/PetReactTrigger.h"
#include "pets/live/PetReaction.h"

class PetController;

class PetPersonalityController {
public:
    void Initialize(PetController* pet) { _pet = pet; }
    // The pet's destruction step.
    void OnDestroy() { _pet = nullptr; }
    PetController* Pet() const { return _pet; }
    const PetPersonality& Personality() const { return _personality; }

    // Starts a reaction; the template may be none.
    void ReactTo(PetReactTrigger trigger, const PetReaction* reaction) {
        _last = trigger;
        _lastReaction = PetReaction::FromTemplate(reaction);
        _lastReaction.Trigger = trigger;
        ++_count;
    }
    // Drops the pending reaction of that trigger without its callback.
    void StopReactTo(PetReactTrigger trigger) {
        if (_last == trigger) _last = PetReactTrigger::None;
    }

    PetReactTrigger LastTrigger() const { return _last; }
    const PetReaction& LastReaction() const { return _lastReaction; }
    int ReactionCount() const { return _count; }

private:
    PetController* _pet = nullptr;
    PetPersonality _personality;
    PetReactTrigger _last = PetReactTrigger::None;
    PetReaction _lastReaction;
    int _count = 0;
};
