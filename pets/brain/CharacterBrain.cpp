/*
 * Drives one pet by repeatedly scoring its actions and running the winner. Initialize sets up
 * traits and deciders, then the Think routine calls ChooseAction, which collects the deciders'
 * offers, takes the best and passes it to SetAction. That ends the current action and parks the
 * new one as pending, and Update begins it once its delay is over. Reaction and investigate
 * signals raise a trait and ask for an extra pass. Actions are held here as plain pointers to
 * copies that the deciders own.
 */
#include "pets/brain/CharacterBrain.h"

#include <algorithm>

#include "core/signals/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "pets/brain/BrainDebugger.h"
#include "pets/brain/CharacterAction.h"
#include "pets/live/PetController.h"

namespace {

constexpr float kThinkStartDelay = 0.1f;
constexpr float kThinkGrace = 0.5f;
constexpr float kUntargetedInvestigateChance = 0.4f;

struct BrainLog : engine::Service {
    bool choices = false;
};

float Distance(const PetController& pet, const engine::GameObject& source) {
    return engine::Vector3::Distance(pet.transform()->position(), source.transform()->position());
}

// Named a pet (even one that is gone) other than this one.
bool NamesOther(const engine::Ref<PetController>& named, const PetController* self) {
    // A gone pet still has a non-zero id, so a signal meant for it is not mistaken for one that
    // names nobody, which any pet may answer.
    return named.InstanceId() != 0 && named.Get() != self;
}

}  // namespace

void CharacterBrain::SetLogChoices(bool on) { engine::Services::Get<BrainLog>().choices = on; }

void CharacterBrain::Initialize(PetController* pet) {
    if (_initialized) return;
    _initialized = true;
    // Set before the deciders' Init, which reads Character to hand the pet to each action.
    Character = pet;
    Signal::AddListener<SignalType::TriggerReaction, &CharacterBrain::HandleTriggerReaction>(this);
    Signal::AddListener<SignalType::TriggerInvestigate, &CharacterBrain::HandleTriggerInvestigate>(this);
    for (CharacterTrait& trait : Traits) trait.Init();
    for (ActionDecider& decider : ActionDeciders) decider.Init(this);
    engine::Ref<CharacterBrain> self(this);
    _thinkDelay = WaitAndDoCallback(kThinkStartDelay, [self] {
        if (!self) return;
        // This callback runs inside the delay routine; the handle is dropped first because
        // StartThinking refuses while that routine is running.
        self->_thinkDelay = {};
        self->StartThinking();
    });
}

void CharacterBrain::StartThinking() {
    if (!_initialized || _think.IsRunning() || _thinkDelay.IsRunning()) return;
    if (!gameObject()->activeInHierarchy()) return;
    _think = StartRoutine(Think());
}

engine::Routine CharacterBrain::Think() {
    for (;;) {
        _lastChangeTime = engine::Time::time();
        ChooseAction();
        const float w = engine::Random::Range(WaitRange.x, WaitRange.y);
        // The grace lets an action begun shortly after the pass leave the wait unchanged. For w of
        // 4, an action begun at second 1 has run 3 seconds on waking, below 3.5, so 1 more is
        // waited; one begun at 0.3 has run 3.7 and the next pass follows. A w below 0.5 drops the
        // grace, which would make the limit negative.
        const float grace = w < kThinkGrace ? 0.0f : kThinkGrace;
        bool waited = false;
        while (engine::Time::time() - _lastChangeTime < w - grace) {
            co_await engine::WaitSeconds(std::clamp(w - (engine::Time::time() - _lastChangeTime), 0.0f, w));
            waited = true;
        }
        // A wait drawn at 0 must not run passes back to back within one frame.
        if (!waited) co_await engine::NextFrame();
    }
}

void CharacterBrain::OnEnable() {
    if (_enabled) StartThinking();
}

void CharacterBrain::OnDisable() { CancelPendingBegin(); }

void CharacterBrain::Update() {
    if (!_enabled) return;
    const float dt = engine::Time::deltaTime();
    for (CharacterTrait& trait : Traits) trait.UpdateValue(dt);
    if (_currentAction != nullptr) _currentAction->UpdateAction();
    // The frame test keeps a delay of 0 from beginning the action in the frame that chose it.
    if (_pendingAction != nullptr && engine::Time::frameCount() > _pendingFrame &&
        engine::Time::time() >= _pendingBeginTime)
        BeginAction(_pendingAction);
}

void CharacterBrain::OnDestroy() {
    Signal::RemoveListener<SignalType::TriggerReaction, &CharacterBrain::HandleTriggerReaction>(this);
    Signal::RemoveListener<SignalType::TriggerInvestigate, &CharacterBrain::HandleTriggerInvestigate>(this);
    // The deciders destroy their actions below, so pointers to them and decisions holding them go
    // first. End is not called on the current action.
    _currentAction = nullptr;
    _pendingAction = nullptr;
    _potentialActions.clear();
    for (ActionDecider& decider : ActionDeciders) decider.Terminate();
}

void CharacterBrain::SetEnabled(bool enabled) {
    if (enabled && !isActiveAndEnabled()) engine::Component::SetEnabled(true);
    _enabled = enabled;
    if (!enabled) CancelPendingBegin();
    if (_currentAction != nullptr) {
        _currentAction->SetEnabled(enabled);
        if (enabled) {
            ChooseAction();
        } else {
            _currentAction = nullptr;
        }
    } else if (enabled) {
        ChooseAction();
    }
    if (BrainDebugger) BrainDebugger->SetEnabled(enabled);
    if (enabled) StartThinking();
}

void CharacterBrain::ChooseAction(bool) {
    if (!_enabled || !Character) return;
    if (_currentAction != nullptr && !_currentAction->Interruptible()) return;
    ClearPotentialDecisions();
    for (ActionDecider& decider : ActionDeciders) decider.GeneratePotentialDecisions();
    std::optional<ActionDecision> best = GetBestPotentialAction();
    if (best) {
        if (engine::Services::Get<BrainLog>().choices)
            engine::Log::Info("[petapp] " + Character->Id + " chose " + BrainDebugger::DecisionString(*best));
        SetAction(*best);
        return;
    }
    // Nothing scored above 0: the pet is left without an action until a later pass.
    CancelPendingBegin();
    if (_currentAction != nullptr) {
        CharacterAction* ending = _currentAction;
        _currentAction = nullptr;
        ending->End();
    }
}

void CharacterBrain::SetAction(const ActionDecision& decision) { SetAction(decision.Action, decision.Target, false); }

// Choosing the running action again ends it and begins it anew after the delay.
void CharacterBrain::SetAction(CharacterAction* action, const std::shared_ptr<ActionTarget>& target, bool immediate) {
    if (!_enabled || action == nullptr) return;
    CancelPendingBegin();
    if (_currentAction != nullptr) {
        CharacterAction* ending = _currentAction;
        // Cleared before End runs, so code called from End finds no current action and cannot end
        // it twice.
        _currentAction = nullptr;
        ending->End();
    }
    action->SetTarget(target);
    if (immediate) {
        BeginAction(action);
        return;
    }
    const float delay = engine::Random::Range(ChangeWaitRange.x, ChangeWaitRange.y);
    if (!isActiveAndEnabled()) return;  // delayed work is dropped while the object is hidden
    _pendingAction = action;
    _pendingBeginTime = engine::Time::time() + delay;
    _pendingFrame = engine::Time::frameCount();
}

void CharacterBrain::BeginAction(CharacterAction* action) {
    _pendingAction = nullptr;
    _currentAction = action;
    action->Begin(Character.Get());
    // Makes Think count its wait from the beginning of the action, not from the choice.
    _lastChangeTime = engine::Time::time();
}

void CharacterBrain::CancelPendingBegin() { _pendingAction = nullptr; }

void CharacterBrain::AddPotentialDecision(ActionDecision decision) {
    // The list stays in ascending order without equal scores, so the first offered wins a tie.
    // With 0.2 and 0.5 listed, 0.3 goes between them and another 0.5 is dropped with neither
    // callback run.
    auto at = std::lower_bound(_potentialActions.begin(), _potentialActions.end(), decision);
    if (at != _potentialActions.end() && !(decision < *at)) return;  // an equal score is already offered
    _potentialActions.insert(at, std::move(decision));
}

std::optional<ActionDecision> CharacterBrain::GetBestPotentialAction() {
    if (_potentialActions.empty()) return std::nullopt;
    ActionDecision best = _potentialActions.back();
    for (size_t i = 0; i < _potentialActions.size(); ++i) {
        const ActionDecision& option = _potentialActions[i];
        // The last option is the winner; with three listed, the first two get the not-chosen
        // callback and then the third the chosen one.
        const std::function<void()>& callback =
            i + 1 < _potentialActions.size() ? option.OnNotChosenCallback : option.OnChosenCallback;
        if (callback) callback();
    }
    if (BrainDebugger) BrainDebugger->LogChoice(best, _potentialActions);
    return best;
}

CharacterTrait* CharacterBrain::FindTrait(TraitType type) {
    for (CharacterTrait& trait : Traits)
        if (trait.Type == type) return &trait;
    return nullptr;
}

const CharacterTrait* CharacterBrain::FindTrait(TraitType type) const {
    for (const CharacterTrait& trait : Traits)
        if (trait.Type == type) return &trait;
    return nullptr;
}

float CharacterBrain::GetTraitValue(TraitType type) const {
    const CharacterTrait* trait = FindTrait(type);
    return trait ? trait->GetValue() : 0.0f;
}

float CharacterBrain::GetInverseTraitValue(TraitType type) const {
    // A missing trait reads 0 and its inverse therefore 1.
    return 1.0f - std::clamp(GetTraitValue(type), 0.0f, 1.0f);
}

void CharacterBrain::SetTraitValue(TraitType type, float value) {
    if (CharacterTrait* trait = FindTrait(type)) trait->SetValue(value);
}

std::string CharacterBrain::GetCurrentActionName() const {
    // Deciders name their copies "ActionDecider", so that is the text unless the action overrides
    // the naming; it is empty while a chosen action is still pending.
    return _currentAction != nullptr ? _currentAction->Name() : std::string();
}

engine::RoutineHandle CharacterBrain::WaitAndDoCallback(float seconds, std::function<void()> callback) {
    if (!gameObject()->activeInHierarchy() || gameObject()->IsDestroyPending()) return {};
    return StartRoutine([seconds, callback = std::move(callback)]() -> engine::Routine {
        co_await engine::WaitSeconds(seconds);
        if (callback) callback();
    });
}

void CharacterBrain::HandleTriggerReaction(const ReactInfo& info) {
    PetController* pet = Character.Get();
    if (pet == nullptr || NamesOther(info.Target, pet)) return;
    if (info.Source && Distance(*pet, *info.Source) > info.Range) return;
    _reactInfo = info;
    // Raised before the pass so that the deciders score with it. The value and the info are set
    // even if ChooseAction returns early.
    SetTraitValue(TraitType::REACTIVE, 1.0f);
    ChooseAction();
}

void CharacterBrain::HandleTriggerInvestigate(const InvestigateInfo& info) {
    PetController* pet = Character.Get();
    if (pet == nullptr || NamesOther(info.TargetCharacter, pet)) return;
    if (info.Source && Distance(*pet, *info.Source) > info.Range) return;
    // Signals naming no pet are taken up only on draws of 0.4 or less, so not every pet in range
    // need respond; a named pet skips the draw.
    if (info.TargetCharacter.InstanceId() == 0 && engine::Random::Value() > kUntargetedInvestigateChance) return;
    _investigateInfo = info;
    SetTraitValue(TraitType::CURIOUS, 1.0f);
    ChooseAction();
}
