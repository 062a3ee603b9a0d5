// Wires the navigation bar's lock to the progress meter (its buttons are ignored while a
// blocking award runs), and the habitat's awards, their points and lock to the meter.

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
    HabitatHooks::SetProgressPoints([](ProgressType type) {
        const UnlockManager* unlocks = Manager::UnlockManager();
        if (unlocks == nullptr) return 0;
        switch (type) {
            case ProgressType::Small: return unlocks->SmallAmountValue();
            case ProgressType::Med: return unlocks->MedAmountValue();
            case ProgressType::Large: return unlocks->LargeAmountValue();
            default: return 0;
        }
    });
    return true;
}();

}  // namespace
