#include "pets/live/PetAnimatorController.h"

#include "content/tables/DataManager.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "core/util/EnumUtils.h"
#include "engine/animation/Animator.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void PetAnimatorController::Awake() {
    _animator = GetComponentInChildren<engine::Animator>(true);
    if (!_animator) engine::Log::Error("Character Animator not found!  Exceptions will occur!");
}

void PetAnimatorController::OnDestroy() { StopListening(); }

void PetAnimatorController::GoToState(AnimType kind, float speed, EndAction onEnd) {
    if (!gameObject()->activeInHierarchy()) return;
    StartRoutine(RunRequest(kind, speed, std::move(onEnd)));
}

engine::Routine PetAnimatorController::RunRequest(AnimType kind, float speed, EndAction onEnd) {
    // 1. The row's parameters, at once.
    if (const CharacterAnimatorState* row = FindState(kind)) {
        if (engine::Animator* animator = _animator.Get()) animator->SetSpeed(speed);
        _lastRequestedState = kind;
        ApplyState(*row);
    }
    // 2. Earlier callbacks complete first.
    while (_animEndAction) co_await engine::NextFrame();
    // 3. This request's callback becomes the pending one.
    if (!onEnd) co_return;
    engine::Log::Info("[PET]  Setting New " + EnumUtils::ToString(kind) + " Animation end delegate.");
    _animEndAction = std::move(onEnd);
    _endActiontype = kind;
    if (!_listening) {
        Signal::AddListener<SignalType::PetAnimationEnd, &PetAnimatorController::AnimEndCatcher>(this, true);
        _listening = true;
    }
}

void PetAnimatorController::AnimEndCatcher(AnimType kind) {
    engine::Log::Info("[PET] " + EnumUtils::ToString(kind) + " Animation ended. Playing End Action...");
    if (kind != _endActiontype || !_animEndAction) return;
    StopListening();
    // Cleared before it runs, so a request made from the callback takes its place at once.
    EndAction action = std::move(_animEndAction);
    _animEndAction = nullptr;
    action();
}

void PetAnimatorController::StopListening() {
    if (!_listening) return;
    _listening = false;
    Signal::RemoveListener<SignalType::PetAnimationEnd, &PetAnimatorController::AnimEndCatcher>(this);
}

void PetAnimatorController::GoToState(AnimType kind, const CharacterAnimationData& table) {
    const CharacterAnimatorState* last = nullptr;
    for (const CharacterAnimatorState& row : table.States)
        if (row.Type == kind) last = &row;
    if (last) ApplyState(*last);
}

void PetAnimatorController::ApplyState(const CharacterAnimatorState& row) {
    if (const CharacterAnimationData* data = AnimData())
        for (const AnimatorParam& p : data->DefaultValues.Params) ApplyParam(p);
    for (const AnimatorParam& p : row.Params) ApplyParam(p);
}

void PetAnimatorController::ApplyParam(const AnimatorParam& param) {
    engine::Animator* animator = _animator.Get();
    if (!animator) return;
    switch (param.Type) {
        case ParamType::FLOAT: animator->SetFloat(param.Name, param.FloatValue); break;
        case ParamType::INT: animator->SetInteger(param.Name, param.IntValue); break;
        case ParamType::BOOL: animator->SetBool(param.Name, param.BoolValue); break;
        case ParamType::TRIGGER:
            if (param.BoolValue)
                animator->SetTrigger(param.Name);
            else
                animator->ResetTrigger(param.Name);
            break;
    }
}

void PetAnimatorController::UpdateLiveParam(const std::string& name, float value) {
    const CharacterAnimationData* data = AnimData();
    engine::Animator* animator = _animator.Get();
    if (!data || !animator) return;
    for (const LiveParamInfo& live : data->LiveParams)
        if (live.Name == name) animator->SetFloat(live.ParamName, value);
}

const CharacterAnimationData* PetAnimatorController::AnimData() {
    if (_animData) return _animData.get();
    const DataManager* dataManager = Manager::DataManager();
    if (!dataManager) return nullptr;
    if (const auto* table = dataManager->GetData<CharacterAnimationData>())
        _animData = std::make_shared<const CharacterAnimationData>(*table);
    return _animData.get();
}

void PetAnimatorController::SetAnimationDataManually(const CharacterAnimationData& table) {
    _animData = std::make_shared<const CharacterAnimationData>(table);
}

void PetAnimatorController::SetCharacterType(CharacterType type) {
    _characterType = type;
    _animData.reset();
}

const CharacterAnimatorState* PetAnimatorController::FindState(AnimType kind) {
    const CharacterAnimationData* data = AnimData();
    if (!data) return nullptr;
    for (const CharacterAnimatorState& row : data->States)
        if (row.Type == kind) return &row;
    return nullptr;
}

bool PetAnimatorController::GetBoolParam(const std::string& name) const {
    engine::Animator* animator = _animator.Get();
    return animator ? animator->GetBool(name) : false;
}

void PetAnimatorController::Loop(bool loop) {
    (void)loop;
    if (engine::Animator* animator = _animator.Get()) animator->Play("Happy");
}

namespace {

const bool kPetAnimatorState = engine::StateTable::Add({"PetAnimatorController",
    [](engine::GameObject& object, std::vector<engine::StateFields>& out) {
        for (auto* c : object.GetComponents<PetAnimatorController>()) {
            AnimType pending = c->PendingEndType();
            out.emplace_back()
                .Word("last", EnumUtils::ToString(c->GetLastRequestedState()))
                .Word("pending", pending == AnimType::None ? "none" : EnumUtils::ToString(pending));
        }
    }});

}  // namespace
