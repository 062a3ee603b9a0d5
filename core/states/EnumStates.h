#pragma once
// A passive state machine over the members of an enumeration (which needs ENUM_NAMES,
// see EnumUtils.h).
//
// A change (SetState) runs, synchronously and before it returns: the current
// state's OnExit, its link to the target, then the target's OnEnter. A state
// function may itself call SetState; that nested change runs at that point.
// OnUpdate and OnFixedUpdate are stored for the owner and never called here.

#include <map>
#include <memory>
#include <utility>

#include "core/states/StateFunc.h"
#include "core/util/EnumUtils.h"
#include "engine/core/Log.h"

template <typename E>
class EnumStates {
public:
    class State {
    public:
        explicit State(E name) : _name(name) {}

        StateFunc OnEnter;
        StateFunc OnUpdate;
        StateFunc OnFixedUpdate;
        StateFunc OnExit;

        E Name() const { return _name; }
        // Stores the function run when changing from this state to target; an empty
        // function or a second link to the same target is refused ("Add StateLink Error").
        void AddLinkTo(E target, StateFunc func) {
            if (!func || _links.count(target) != 0) {
                engine::Log::Info("Add StateLink Error");
                return;
            }
            _links.emplace(target, std::move(func));
        }
        // Runs the link to target, if there is one.
        void ProcessLinkTo(E target) {
            auto it = _links.find(target);
            if (it == _links.end() || !it->second) return;
            StateFunc link = it->second;  // the link may change this state's links while it runs
            link();
        }

    private:
        E _name;
        std::map<E, StateFunc> _links;
    };

    // A new empty state, or nullptr (with a log line) when the member already has one.
    State* CreateState(E name) {
        if (_stateList.count(name) != 0) {
            engine::Log::Info("[EnumStates] Error creating State " + EnumUtils::ToString(name) +
                              ": must have a unique name.");
            return nullptr;
        }
        auto state = std::make_unique<State>(name);
        State* created = state.get();
        _stateList.emplace(name, std::move(state));
        return created;
    }

    // One state per member, in EnumUtils::GetEnumArray order; with setBeginState, marks
    // the machine begun and changes to beginState.
    void CreateStates(E beginState, bool setBeginState) {
        for (E member : EnumUtils::GetEnumArray<E>()) CreateState(member);
        if (setBeginState) {
            _hasBegun = true;
            SetState(beginState);
        }
    }

    // The member's state, or nullptr.
    State* GetState(E name) {
        auto it = _stateList.find(name);
        return it == _stateList.end() ? nullptr : it->second.get();
    }

    // Marks the machine begun, then changes to the state.
    void Begin(E name) {
        _hasBegun = true;
        SetState(name);
    }

    // Changes state; a member without a state is refused with a warning.
    void SetState(E name) {
        if (!_hasBegun) engine::Log::Warning("[EnumStates] You must call Begin() first.");
        State* target = GetState(name);
        if (target == nullptr) {
            engine::Log::Warning("[EnumStates] State " + EnumUtils::ToString(name) + "not found.");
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

    bool Is(E name) const { return _currentState != nullptr && _currentState->Name() == name; }
    // The current state's member; the enumeration's zero value before the first change.
    E CurrentState() const { return _currentState == nullptr ? E{} : _currentState->Name(); }
    // The member left by the last change; the zero value at start.
    E LastState() const { return _lastState; }

private:
    std::map<E, std::unique_ptr<State>> _stateList;
    State* _currentState = nullptr;
    bool _hasBegun = false;
    E _lastState{};
};
