// Wires the navigation bar's lock to the progress meter: its buttons are ignored while a
// blocking award runs.

#include "collection/unlocks/UnlockManager.h"
#include "core/managers/Manager.h"
#include "places/navigation/Navigation_Ctrl.h"

namespace {

const bool kNavigationWired = [] {
    Navigation_Ctrl::SetNavigationBlocked([] {
        const UnlockManager* unlocks = Manager::UnlockManager();
        return unlocks != nullptr && unlocks->BlockNavigation();
    });
    return true;
}();

}  // namespace
