#pragma once
// Logic states (places, drawers, care activities, the studio) run on these machines; animated
// behaviour runs on engine::AnimatorController with StateMachineBehaviour; nothing hand-rolls a
// state field.
//
// The passive state machine under EnumStates and SimpleStates, over any ordered key type.
// A change (SetState) runs, synchronously and before it returns: the current state's OnExit, its
// link to the target, then the target's OnEnter. A state function may itself call SetState; that
// nested change runs at that point. OnUpdate and OnFixedUpdate are stored for the owner and never
// called here. The machines differ only in their log lines and which keys they accept, given by
// the hooks at the bottom.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/states/StateFunc.h"
#include "engine/core/Log.h"

template <typename Key>
class KeyedStates {
public:
    class State {
    public:
        explicit State(Key name) : _name(std::move(name)) {}

        StateFunc OnEnter;
        StateFunc OnUpdate;
        StateFunc OnFixedUpdate;
        StateFunc OnExit;

        const Key& Name() const { return _name; }
        // Stores the function run when changing from this state to target; an empty
        // function or a second link to the same target is refused ("Add StateLink Error").
        void AddLinkTo(const Key& target, StateFunc func) {
            if (!func || _links.count(target) != 0) {
                engine::Log::Info("Add StateLink Error");
                return;
            }
            _links.emplace(target, std::move(func));
        }
        // Runs the link to target, if there is one.
        void ProcessLinkTo(const Key& target) {
            auto it = _links.find(target);
            if (it == _links.end() || !it->second) return;
            StateFunc link = it->second;  // the link may change this state's links while it runs
            link();
        }

    private:
        Key _name;
        std::map<Key, StateFunc> _links;
    };

    KeyedStates(const KeyedStates&) = delete;
    KeyedStates& operator=(const KeyedStates&) = delete;

    // A new empty state, or nullptr (with a log line) for a refused or taken key.
    State* CreateState(const Key& name) {
        if (!AcceptsName(name) || _stateList.count(name) != 0) {
            engine::Log::Info(TakenNameLine(name));
            return nullptr;
        }
        auto state = std::make_unique<State>(name);
        State* created = state.get();
        _stateList.emplace(name, std::move(state));
        return created;
    }

    // The state of that key, or nullptr.
    State* GetState(const Key& name) {
        auto it = _stateList.find(name);
        return it == _stateList.end() ? nullptr : it->second.get();
    }

    // Marks the machine begun, then changes to the state.
    void Begin(const Key& name) {
        _hasBegun = true;
        SetState(name);
    }

    // Changes state; a key without a state is refused with a warning and changes nothing.
    void SetState(const Key& name) {
        if (!_hasBegun) engine::Log::Warning(NotBegunLine());
        State* target = GetState(name);
        if (target == nullptr) {
            engine::Log::Warning(MissingStateLine(name));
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

    bool Is(const Key& name) const { return _currentState != nullptr && _currentState->Name() == name; }
    // The current state's key; the key type's empty value before the first change.
    Key CurrentState() const { return _currentState == nullptr ? Key{} : _currentState->Name(); }
    // The key of the state left by the last change; the empty value at start.
    const Key& LastState() const { return _lastState; }

protected:
    KeyedStates() = default;
    ~KeyedStates() = default;

    // Marks the machine begun without a change (EnumStates::CreateStates).
    void MarkBegun() { _hasBegun = true; }
    // The current state, or nullptr before the first change.
    const State* Current() const { return _currentState; }

    // The machine's wording and key check.
    virtual bool AcceptsName(const Key& name) const = 0;
    virtual std::string TakenNameLine(const Key& name) const = 0;
    virtual std::string NotBegunLine() const = 0;
    virtual std::string MissingStateLine(const Key& name) const = 0;

private:
    std::map<Key, std::unique_ptr<State>> _stateList;
    State* _currentState = nullptr;
    bool _hasBegun = false;
    Key _lastState{};
};
