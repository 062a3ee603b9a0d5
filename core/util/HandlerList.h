#pragma once
// An ordered list of event handlers that is replaced, never changed in place: adding appends
// (a handler added twice is called twice), removing takes out the last equal entry and accepts
// a missing one, and a delivery works on the list as it was when the delivery began, so
// handlers added or removed meanwhile take effect from the next event.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

template <typename Handler>
class HandlerList {
public:
    using Items = std::vector<Handler>;

    // Empty handlers are not added.
    void Add(const Handler& handler) {
        if (!handler) return;
        auto next = std::make_shared<Items>(*_items);
        next->push_back(handler);
        _items = std::move(next);
    }

    void Remove(const Handler& handler) {
        for (std::size_t i = _items->size(); i-- > 0;) {
            if ((*_items)[i] == handler) {
                auto next = std::make_shared<Items>(*_items);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                _items = std::move(next);
                return;
            }
        }
    }

    bool Empty() const { return _items->empty(); }
    int Count() const { return static_cast<int>(_items->size()); }

    // Calls every handler in order with the arguments.
    template <typename... Args>
    void Deliver(const Args&... args) const {
        const std::shared_ptr<const Items> items = _items;  // kept alive through the delivery
        for (const Handler& handler : *items) handler(args...);
    }

private:
    std::shared_ptr<const Items> _items = std::make_shared<const Items>();
};
