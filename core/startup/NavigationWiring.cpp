// Wires the navigation bar's lock to the progress meter (its buttons are ignored while a
// blocking award runs), and the habitat's awards and lock to the meter.

#include "collection/unlocks/UnlockManager.h"
#include "core/managers/Manager.h"
#include "pets/habitat/HabitatHooks.h"
#include "places/navigation/Navigation_Ctrl.h"

namespace {

const bool kNavigationWired = [] {
    const auto blocked = [] {
        const UnlockManager* unlocks = Manager::UnlockManager();
        return unlocks != nullptr && unlocks->BlockNavigation();
    };
    Navigation_Ctrl::SetNavigationBlocked(blocked);
    HabitatHooks::SetNavigationBlocked(blocked);
    HabitatHooks::SetAddProgress([](ProgressType type, engine::Vector2 point, bool blocking) {
        if (UnlockManager* unlocks = Manager::UnlockManager()) unlocks->AddProgress(type, point, blocking);
    });
    HabitatHooks::SetSmallValue([] {
        const UnlockManager* unlocks = Manager::UnlockManager();
        return unlocks != nullptr ? unlocks->SmallAmountValue() : 0;
    });
    return true;
}();

}  // namespace
