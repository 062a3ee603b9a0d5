#pragma once
// An ordered list of listeners invoked together, like a UI toolkit's scene-wired event
// (a button's click, an event trigger's entry). Listeners are plain callables; AddListener
// returns an id for RemoveListener.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Appends a listener; the same callable added twice is called twice. Returns its id (> 0).
    int AddListener(Listener listener) {
        if (!listener) return 0;
        int id = ++_nextId;
        _listeners.push_back({id, std::move(listener)});
        return id;
    }

    // Takes out the listener with that id; false when there is none.
    bool RemoveListener(int id) {
        for (auto it = _listeners.begin(); it != _listeners.end(); ++it) {
            if (it->id == id) {
                _listeners.erase(it);
                return true;
            }
        }
        return false;
    }

    void RemoveAllListeners() { _listeners.clear(); }
    std::size_t GetListenerCount() const { return _listeners.size(); }

    // Calls every listener in the order added. The list is copied first, so listeners added or
    // removed during the call take effect from the next Invoke.
    void Invoke(Args... args) const {
        if (_listeners.empty()) return;
        std::vector<Entry> snapshot = _listeners;
        for (auto& entry : snapshot) entry.fn(args...);
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> _listeners;
    int _nextId = 0;
};

}  // namespace engine
