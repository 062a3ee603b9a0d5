#include "core/states/SimpleStates.h"

#include "engine/core/Log.h"

void SimpleStates::State::AddLinkTo(const std::string& target, StateFunc func) {
    if (!func || _links.count(target) != 0) {
        engine::Log::Info("Add StateLink Error");
        return;
    }
    _links.emplace(target, std::move(func));
}

void SimpleStates::State::ProcessLinkTo(const std::string& target) {
    auto it = _links.find(target);
    if (it == _links.end() || !it->second) return;
    StateFunc link = it->second;  // the link may change this state's links while it runs
    link();
}

SimpleStates::State* SimpleStates::CreateState(const std::string& name) {
    if (name.empty() || _stateList.count(name) != 0) {
        engine::Log::Info("Error creating State " + name + ": must have a unique name.");
        return nullptr;
    }
    auto state = std::make_unique<State>(name);
    State* created = state.get();
    _stateList.emplace(name, std::move(state));
    return created;
}

SimpleStates::State* SimpleStates::GetState(const std::string& name) {
    auto it = _stateList.find(name);
    return it == _stateList.end() ? nullptr : it->second.get();
}

void SimpleStates::Begin(const std::string& name) {
    _hasBegun = true;
    SetState(name);
}

void SimpleStates::SetState(const std::string& name) {
    if (!_hasBegun) engine::Log::Warning(Name + ": You must call Begin() first.");
    State* target = GetState(name);
    if (target == nullptr) {
        engine::Log::Warning("You are attempting to set an invalid state: " + name);
        return;
    }
    if (State* current = _currentState) {
        if (StateFunc exit = current->OnExit) exit();
        current->ProcessLinkTo(name);
        _lastState = current->Name();
    }
    _currentState = target;
    if (StateFunc enter = target->OnEnter) enter();
}

bool SimpleStates::Is(std::string_view name) const {
    return _currentState != nullptr && _currentState->Name() == name;
}

bool SimpleStates::Is(std::initializer_list<std::string_view> names) const {
    for (std::string_view name : names) {
        if (Is(name)) return true;
    }
    return false;
}

bool SimpleStates::Is(const std::vector<std::string>& names) const {
    for (const std::string& name : names) {
        if (Is(name)) return true;
    }
    return false;
}

std::string SimpleStates::CurrentState() const {
    return _currentState == nullptr ? std::string() : _currentState->Name();
}
