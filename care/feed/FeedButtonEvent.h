#pragma once
// The press event of a feeding-place button: its listeners (the place's button handlers, bound
// in the scene data) get the pressed button, in the order they were added.

#include <functional>
#include <utility>
#include <vector>

class TreatActionButton;

class FeedButtonEvent {
public:
    using Handler = std::function<void(TreatActionButton*)>;

    void AddListener(Handler handler) {
        if (handler) _listeners.push_back(std::move(handler));
    }
    void RemoveAllListeners() { _listeners.clear(); }
    size_t ListenerCount() const { return _listeners.size(); }
    // Calls a copy of the list, so a handler may change it.
    void Invoke(TreatActionButton* button) const {
        const std::vector<Handler> listeners = _listeners;
        for (const Handler& handler : listeners) handler(button);
    }

private:
    std::vector<Handler> _listeners;
};
