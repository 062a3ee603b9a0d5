#pragma once
// An ordered list of event handlers that survives changes made while it delivers, as
// engine::ListenerList does. Adding appends (a handler added twice is called twice); removing
// takes out the last equal entry and accepts a missing one. Deliver calls the handlers in the
// order added:
//  - one removed during a delivery (by itself, by another handler, or by a destructor that runs
//    meanwhile) is not called again, not even later in the same delivery; it is kept until no
//    delivery runs, so a handler may remove itself while it runs;
//  - one added during a delivery takes part from the next one;
//  - one whose target is gone (a Handler with TargetAlive() false: a Callback of a destroyed
//    engine Object) is skipped and dropped.
// Deliveries may nest. Main thread only.
//
//     HandlerList<InputPosition> taps;
//     taps.Add(InputPosition(this, &Pet::OnTap));
//     taps.Deliver(position);
//     taps.Remove(InputPosition(this, &Pet::OnTap));

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

template <typename Handler>
class HandlerList {
public:
    HandlerList() = default;
    HandlerList(const HandlerList&) = delete;
    HandlerList& operator=(const HandlerList&) = delete;

    // Empty handlers are not added.
    void Add(const Handler& handler) {
        if (!handler) return;
        DropGone();
        _entries.push_back(Entry{handler, false});
    }

    // Takes out the last equal handler; false when there is none.
    bool Remove(const Handler& handler) {
        for (std::size_t i = _entries.size(); i-- > 0;) {
            Entry& e = _entries[i];
            if (!Live(e) || !(e.handler == handler)) continue;
            Mark(e);
            Compact();
            return true;
        }
        return false;
    }

    bool Contains(const Handler& handler) const {
        for (const Entry& e : _entries)
            if (Live(e) && e.handler == handler) return true;
        return false;
    }

    // Handlers that would be called now.
    int Count() const {
        int n = 0;
        for (const Entry& e : _entries) n += Live(e) ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    void Clear() {
        for (Entry& e : _entries)
            if (!e.removed) Mark(e);
        Compact();
    }

    // Calls every handler present when the delivery began that is still there and whose target
    // lives, with the arguments. An exception from a handler ends the delivery and goes on to
    // the caller.
    template <typename... Args>
    void Deliver(const Args&... args) const {
        const std::size_t count = _entries.size();
        DeliveringScope scope(*this);
        for (std::size_t i = 0; i < count && i < _entries.size(); ++i) {
            Entry& e = _entries[i];  // a deque keeps its elements in place as it grows
            if (e.removed) continue;
            if (!Alive(e.handler)) {
                Mark(e);
                continue;
            }
            e.handler(args...);
        }
    }

    // Calls f with every handler that would be called now, in order (for listings).
    template <typename F>
    void ForEach(F&& f) const {
        for (const Entry& e : _entries)
            if (Live(e)) f(e.handler);
    }

private:
    struct Entry {
        Handler handler;
        bool removed = false;
    };
    struct DeliveringScope {
        explicit DeliveringScope(const HandlerList& l) : list(l) { ++list._delivering; }
        ~DeliveringScope() {
            --list._delivering;
            list.Compact();
        }
        const HandlerList& list;
    };

    static bool Alive(const Handler& handler) {
        if constexpr (requires { handler.TargetAlive(); })
            return handler.TargetAlive();
        else
            return true;
    }
    static bool Live(const Entry& e) { return !e.removed && Alive(e.handler); }
    void Mark(Entry& e) const {
        e.removed = true;
        ++_removed;
    }
    void DropGone() {
        for (Entry& e : _entries)
            if (!e.removed && !Alive(e.handler)) Mark(e);
        Compact();
    }

    // Drops removed entries once no delivery runs. The handlers are destroyed after the list is
    // whole again, since their destructors may call back into it.
    void Compact() const {
        if (_delivering > 0 || _removed == 0) return;
        std::vector<Handler> dropped;
        std::deque<Entry> kept;
        for (Entry& e : _entries) {
            if (e.removed)
                dropped.push_back(std::move(e.handler));
            else
                kept.push_back(std::move(e));
        }
        _entries = std::move(kept);
        _removed = 0;
    }

    // Mutable: a delivery marks the entries of gone targets and compacts when it ends.
    mutable std::deque<Entry> _entries;
    mutable std::size_t _removed = 0;
    mutable int _delivering = 0;
};
