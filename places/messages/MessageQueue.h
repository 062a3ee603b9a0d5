#pragma once
// The messages of one message screen class: the current one (on screen, or about to be) and those
// shown while it was open, which wait in order.
//
// A screen instance offers every set-up record it is given; the first becomes current, later ones
// wait, and a record already taken is not taken twice (a show request that is made again hands
// its record once more). The instance that enters owns the current message. When the owner exits,
// or goes without exiting, the next waiting message becomes current and the screen is to be shown
// again for it. An instance that never entered (a second creation, or one removed while it was
// being made) owns nothing; when it was the last instance of its class, a current message that
// nobody shows is dropped, so the waiting ones still come.
//
// Kept in the running engine's services (RunValue), so it outlives the screen instances, which
// are destroyed when a message closes.

#include <algorithm>
#include <deque>
#include <memory>

#include "engine/core/Ref.h"
#include "places/dialogs/DialogController.h"

template <class Setup>
class MessageQueue {
public:
    // True when `setup` is the current message, false when it waits.
    bool Offer(const std::shared_ptr<Setup>& setup) {
        if (!setup) return false;
        if (setup == _current) return true;
        if (std::find(_waiting.begin(), _waiting.end(), setup) != _waiting.end()) return false;
        if (!_current) {
            _current = setup;
            return true;
        }
        _waiting.push_back(setup);
        return false;
    }

    // The entering instance takes the current message (the first waiting one when there is none);
    // nullptr when there is no message at all.
    std::shared_ptr<Setup> Entered(DialogController* by) {
        if (!_current && !_waiting.empty()) Next();
        if (_current) _owner = by;
        return _current;
    }

    // The instance exits or goes: true when it owned the current message and another one is
    // waiting, which is current now and must be shown.
    bool Left(const DialogController* by) {
        if (!_current || _owner.Get() != by) return false;
        return Next();
    }

    // An instance that never entered goes; `lastOne`: no other instance of its class is left.
    // True when a waiting message became current and must be shown.
    bool Abandoned(bool lastOne) {
        if (!lastOne || !_current || _owner) return false;
        return Next();
    }

    const std::shared_ptr<Setup>& Current() const { return _current; }
    bool Owns(const DialogController* instance) const { return _current && _owner.Get() == instance; }
    int WaitingCount() const { return static_cast<int>(_waiting.size()); }

private:
    // Drops the current message; true when a waiting one took its place.
    bool Next() {
        _current.reset();
        _owner.Reset();
        if (_waiting.empty()) return false;
        _current = std::move(_waiting.front());
        _waiting.pop_front();
        return true;
    }

    std::shared_ptr<Setup> _current;
    engine::Ref<DialogController> _owner;
    std::deque<std::shared_ptr<Setup>> _waiting;
};
