#pragma once
// The pet's mind: a utility scorer that, every few seconds and whenever a request arrives,
// scores each decider's options and runs the best one.
//
// Life:
//  1. Initialize (from the pet's Awake): listeners for TriggerReaction and TriggerInvestigate,
//     the traits' start draws, every decider's action copy; 0.1 s later the think routine.
//  2. Think routine: a pass (ChooseAction), then a wait drawn from WaitRange (grace 0.5 s) that
//     an action begin pushes back; always at least one frame between passes. Routines stop with
//     the object; when it is shown again with the brain on, the routine starts again.
//  3. Each frame while enabled: the traits refill, the current action updates.
//  4. A chosen action begins after a delay drawn from ChangeWaitRange (at the end of the brain's
//     frame update, at least one frame later); meanwhile it is pending and the brain has no
//     current action. A later choice, a pass without options, switching off or hiding the
//     object cancels it. The begin is timed by the update, so a pass allocates nothing.
//  5. OnDestroy: listeners removed, action copies destroyed.
// Requests are kept as copies whose objects are Refs: a source or pet that is gone counts as
// none.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "engine/math/Vector2.h"
#include "pets/brain/ActionDecider.h"
#include "pets/brain/ActionDecision.h"
#include "pets/brain/CharacterTrait.h"
#include "pets/brain/InvestigateInfo.h"
#include "pets/brain/ReactInfo.h"
#include "pets/brain/TraitType.h"

class BrainDebugger;
class CharacterAction;
class PetController;

class CharacterBrain : public engine::Component {
public:
    // Scene data.
    engine::Ref<PetController> Character;  // set by Initialize
    engine::Vector2 ChangeWaitRange = engine::Vector2(0.2f, 0.5f);
    engine::Vector2 WaitRange = engine::Vector2(2.0f, 4.0f);
    std::vector<CharacterTrait> Traits;
    std::vector<ActionDecider> ActionDeciders;
    engine::Ref<::BrainDebugger> BrainDebugger;

    void Initialize(PetController* pet);
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }

    // One scoring pass now (the flag has no effect).
    void ChooseAction(bool immediate = false);
    void SetAction(const ActionDecision& decision);
    void SetAction(CharacterAction* action, const std::shared_ptr<ActionTarget>& target, bool immediate);

    void AddPotentialDecision(ActionDecision decision);
    void ClearPotentialDecisions() { _potentialActions.clear(); }
    std::optional<ActionDecision> GetBestPotentialAction();
    // Ascending by score.
    const std::vector<ActionDecision>& PotentialActions() const { return _potentialActions; }

    // 0 without such a trait.
    float GetTraitValue(TraitType type) const;
    // 1 minus the value clamped to [0, 1].
    float GetInverseTraitValue(TraitType type) const;
    // Clamped to [0, 1]; nothing without such a trait.
    void SetTraitValue(TraitType type, float value);

    const ReactInfo* GetReactInfo() const { return _reactInfo ? &*_reactInfo : nullptr; }
    void ClearReactInfo() { _reactInfo.reset(); }
    const InvestigateInfo* GetInvestigateInfo() const { return _investigateInfo ? &*_investigateInfo : nullptr; }
    void ClearInvestigateInfo() { _investigateInfo.reset(); }

    // The running action's Name, or "".
    std::string GetCurrentActionName() const;
    CharacterAction* CurrentAction() const { return _currentAction; }
    // Chosen, waiting out its change delay.
    CharacterAction* PendingAction() const { return _pendingAction; }
    bool IsThinking() const { return _think.IsRunning(); }

    // Runs the callback after that many seconds; dropped when the object is not active now, and
    // stopped with the object.
    engine::RoutineHandle WaitAndDoCallback(float seconds, std::function<void()> callback);

    // --log-brains: every pass's choice is logged (for the running engine).
    static void SetLogChoices(bool on);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HandleTriggerReaction(const ReactInfo& info);
    void HandleTriggerInvestigate(const InvestigateInfo& info);
    engine::Routine Think();
    void StartThinking();
    void BeginAction(CharacterAction* action);
    void CancelPendingBegin();
    CharacterTrait* FindTrait(TraitType type);
    const CharacterTrait* FindTrait(TraitType type) const;

    bool _initialized = false;
    bool _enabled = true;
    float _lastChangeTime = 0.0f;
    std::optional<ReactInfo> _reactInfo;
    std::optional<InvestigateInfo> _investigateInfo;
    CharacterAction* _currentAction = nullptr;
    CharacterAction* _pendingAction = nullptr;
    float _pendingBeginTime = 0.0f;
    int64_t _pendingFrame = 0;
    engine::RoutineHandle _thinkDelay;
    engine::RoutineHandle _think;
    std::vector<ActionDecision> _potentialActions;
};
