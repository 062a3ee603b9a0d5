#pragma once
// ListenerList<Args...>: an ordered list of callbacks that survives changes made while it
// delivers. Send calls the listeners in the order added:
//  - one removed during a send (by itself, by another listener, or by a destructor that runs
//    meanwhile) is not called again, not even later in the same send; its callable is kept
//    until no send is running, so a listener may remove itself while it runs;
//  - one added during a send takes part from the next send;
//  - one added with a target Object is skipped, and dropped, once that object is gone.
// Sends may nest. Main thread only.
//
//     engine::ListenerList<bool> paused;
//     int id = paused.Add(this, [this](bool p) { OnPaused(p); });
//     paused.Send(true);
//     paused.Remove(id);

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ObjectLife.h"

namespace engine {

template <class... Args>
class ListenerList {
public:
    using Fn = std::function<void(Args...)>;

    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    // Returns an id for Remove, never 0 (0 for an empty callable, which is not added).
    int Add(Fn fn) { return Insert(nullptr, std::move(fn)); }
    // A listener that lives as long as `target` (an engine Object): skipped once the object is
    // destroyed.
    template <class Target>
    int Add(const Target* target, Fn fn) {
        if (!target) return Insert(nullptr, std::move(fn));
        return Insert(target->Life(), std::move(fn));
    }

    // False for an unknown or already removed id.
    bool Remove(int id) {
        for (auto& e : _entries)
            if (e.id == id && !e.removed) {
                e.removed = true;
                ++_removed;
                Compact();
                return true;
            }
        return false;
    }

    // Calls every listener present when the send began that is still there and whose target
    // lives. An exception from a listener ends the send and goes on to the caller.
    void Send(Args... args) {
        const size_t count = _entries.size();
        SendingScope scope(*this);
        for (size_t i = 0; i < count && i < _entries.size(); ++i) {
            Entry& e = _entries[i];  // a deque keeps its elements in place as it grows
            if (e.removed) continue;
            if (e.targeted && !(e.life && e.life->alive)) {
                e.removed = true;
                ++_removed;
                continue;
            }
            e.fn(args...);
        }
    }

    // Listeners not removed (targets gone included until the next send notices).
    size_t size() const { return _entries.size() - _removed; }
    bool empty() const { return size() == 0; }
    void Clear() {
        for (auto& e : _entries)
            if (!e.removed) {
                e.removed = true;
                ++_removed;
            }
        Compact();
    }

private:
    struct Entry {
        int id = 0;
        Fn fn;
        std::shared_ptr<detail::ObjectLife> life;
        bool targeted = false;
        bool removed = false;
    };
    struct SendingScope {
        explicit SendingScope(ListenerList& l) : list(l) { ++list._sending; }
        ~SendingScope() {
            --list._sending;
            list.Compact();
        }
        ListenerList& list;
    };

    int Insert(std::shared_ptr<detail::ObjectLife> life, Fn fn) {
        if (!fn) return 0;
        Entry e;
        e.id = ++_nextId;
        e.fn = std::move(fn);
        if (life) {
            e.life = std::move(life);
            e.targeted = true;
        }
        _entries.push_back(std::move(e));
        return _nextId;
    }

    // Drops removed entries once no send runs. The callables are destroyed after the list is
    // whole again, since their captures' destructors may call back into it.
    void Compact() {
        if (_sending > 0 || _removed == 0) return;
        std::vector<Fn> dropped;
        std::deque<Entry> kept;
        for (auto& e : _entries) {
            if (e.removed)
                dropped.push_back(std::move(e.fn));
            else
                kept.push_back(std::move(e));
        }
        _entries = std::move(kept);
        _removed = 0;
    }

    std::deque<Entry> _entries;
    size_t _removed = 0;
    int _sending = 0;
    int _nextId = 0;
};

}  // namespace engine
