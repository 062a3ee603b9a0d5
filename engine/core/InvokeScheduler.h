#pragma once
// Internal: the running engine's delayed calls by name (Component::Invoke and InvokeRepeating).
// Due calls run in the routine stage, right after the routine pass, in game (scaled) time, in the
// order they fall due (ties: the order they were asked for); each runs at most once per pass and
// a call asked for during the pass runs from the next one. They stop as routines stop: when the
// owner's object becomes inactive in the hierarchy or the owner is destroyed.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/core/StageHook.h"

namespace engine {

class Component;

class InvokeScheduler : public Service {
public:
    InvokeScheduler();
    ~InvokeScheduler() override;

    void Add(Component* owner, const std::string& name, double delay, double repeatRate);
    // Cancels the owner's calls of that name, or all of them for an empty name.
    void Cancel(const Component* owner, const std::string& name);
    bool IsInvoking(const Component* owner, const std::string& name) const;
    // Runs the due calls.
    void Pass();

    // Cancels every call of the owner (deactivation); nothing when the engine has no scheduler.
    static void CancelAll(Component* owner);

private:
    struct Entry {
        Ref<Component> owner;
        std::string name;
        double due = 0.0;
        double repeatRate = 0.0;  // 0 for a single call
        uint64_t order = 0;       // tie-break: the order the calls were asked for
        uint64_t pass = 0;        // the pass during which it was added (it waits for the next)
        bool cancelled = false;
    };
    void Drop(Entry& entry);
    void Compact();

    std::vector<Entry> _entries;
    uint64_t _nextOrder = 0;
    uint64_t _pass = 0;
    bool _inPass = false;
    StageHook _stage;
};

}  // namespace engine
