#pragma once
// A pet's personality and reactions: a plain object owned by its PetController. It holds the
// pet's trait record and turns what happens to the pet (a PetReactTrigger, broadcast on the bus
// or called directly, with an optional template) into a pending PetReaction that pops an
// emotion bubble after its delay, once or repeatedly.
//
// ReactTo accepts a trigger only past the trigger's own cooldown and 0.5 s after the last
// accepted trigger of any kind; a refused one records nothing. At most one reaction is pending
// per trigger: a newer one replaces it. The pet calls Update once a frame and Release when it
// is destroyed; the bus listener holds the pet by Ref, so a gone pet hears nothing.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "pets/live/PetPersonality.h"
#include "pets/live/PetReactTrigger.h"
#include "pets/live/PetReaction.h"

class PetController;

class PetPersonalityController {
public:
    static constexpr float kGapBetweenAny = 0.5f;

    PetPersonalityController();
    ~PetPersonalityController();
    PetPersonalityController(const PetPersonalityController&) = delete;
    PetPersonalityController& operator=(const PetPersonalityController&) = delete;

    // Stores the pet, seeds its brain's ACTIVE trait and listens to the bus.
    void Initialize(PetController* pet);
    // The pet's destruction step: stops listening, drops every pending reaction.
    void Release();
    void OnDestroy() { Release(); }

    PetController* Pet() const { return _petController.Get(); }
    const PetPersonality& Personality() const { return _personality; }

    // Starts a reaction; the template may be none.
    void ReactTo(PetReactTrigger trigger, const PetReaction* reaction);
    // The bus's form.
    void OnReactSignal(PetReactTrigger trigger, const PetReaction& reaction) { ReactTo(trigger, &reaction); }
    // Drops the pending reaction of that trigger without its callback.
    void StopReactTo(PetReactTrigger trigger);
    // The destroy callback of every reaction: drops its entry.
    void OnRemoveReaction(PetReaction& reaction);
    // Once a frame: every pending reaction's step.
    void Update(float deltaTime);

    // The pending reaction of the trigger, or none.
    const PetReaction* Pending(PetReactTrigger trigger) const;
    int PendingCount() const { return static_cast<int>(_reactions.size()); }
    // The cooldown of a trigger, 0 when it has none.
    float WaitTime(PetReactTrigger trigger) const;

    // The last accepted trigger (None before any), a copy of its reaction as built, and how many
    // were accepted.
    PetReactTrigger LastTrigger() const { return _last; }
    const PetReaction& LastReaction() const { return _lastReaction; }
    int ReactionCount() const { return _count; }

private:
    // The trigger's row of the reaction table.
    static void ApplyRow(PetReactTrigger trigger, PetReaction& reaction);

    PetPersonality _personality;
    engine::Ref<PetController> _petController;
    std::map<PetReactTrigger, std::shared_ptr<PetReaction>> _reactions;
    std::map<PetReactTrigger, float> _previousReactTimeMap;
    float _previousReactTimeAll = -1000.0f;
    std::map<PetReactTrigger, float> ReactWaitTimeMap;
    bool _listening = false;
    PetReactTrigger _last = PetReactTrigger::None;
    PetReaction _lastReaction;
    int _count = 0;
};
