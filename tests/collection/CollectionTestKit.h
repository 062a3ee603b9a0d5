#pragma once
// The app test kit of the collection layer: the places kit's engine and managers, then the
// collection layer's manager of "Main" (UnlockManager) as the start-up builds it.

#include "collection/unlocks/UnlockManager.h"
#include "tests/places/PlacesTestKit.h"

class CollectionTestKit : public PlacesTestKit {
protected:
    void AddManagers() override {
        PlacesTestKit::AddManagers();
        Manager::Wire<UnlockManager>();
        Add<UnlockManager>("UnlockManager");
    }
};
