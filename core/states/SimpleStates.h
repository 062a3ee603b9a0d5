#pragma once
// A passive state machine over states named by text.
//
// A change (SetState) runs, synchronously and before it returns: the current
// state's OnExit, its link to the target, then the target's OnEnter. A state
// function may itself call SetState; that nested change runs at that point.
// OnUpdate and OnFixedUpdate are stored for the owner and never called here.

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/states/StateFunc.h"

class SimpleStates {
public:
    class State {
    public:
        explicit State(std::string name) : _name(std::move(name)) {}

        StateFunc OnEnter;
        StateFunc OnUpdate;
        StateFunc OnFixedUpdate;
        StateFunc OnExit;

        const std::string& Name() const { return _name; }
        // Stores the function run when changing from this state to target; an empty
        // function or a second link to the same target is refused ("Add StateLink Error").
        void AddLinkTo(const std::string& target, StateFunc func);
        // Runs the link to target, if there is one.
        void ProcessLinkTo(const std::string& target);

    private:
        std::string _name;
        std::map<std::string, StateFunc> _links;
    };

    explicit SimpleStates(std::string name) : Name(std::move(name)) {}

    // A new empty state, or nullptr (with a log line) for an empty or taken name.
    State* CreateState(const std::string& name);
    // The state of that name, or nullptr.
    State* GetState(const std::string& name);
    // Marks the machine begun, then changes to the state.
    void Begin(const std::string& name);
    // Changes state; an unknown name is refused with a warning.
    void SetState(const std::string& name);
    bool Is(std::string_view name) const;
    bool Is(std::initializer_list<std::string_view> names) const;
    bool Is(const std::vector<std::string>& names) const;
    // The current state's name; empty before the first change.
    std::string CurrentState() const;
    // The name of the state left by the last change; empty at start.
    const std::string& LastState() const { return _lastState; }

    // The machine's name, used in its warnings.
    std::string Name;

private:
    std::string _lastState;
    std::map<std::string, std::unique_ptr<State>> _stateList;
    State* _currentState = nullptr;
    bool _hasBegun = false;
};
