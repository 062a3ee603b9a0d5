#pragma once
// The app test kit of the collection layer: the pets kit's engine and managers, then the
// collection layer's manager of "Main" (UnlockManager) as the start-up builds it.

#include "collection/unlocks/ProgressEffects.h"
#include "collection/unlocks/UnlockManager.h"
#include "tests/pets/PetsTestKit.h"

class CollectionTestKit : public PetsTestKit {
protected:
    void AddManagers() override {
        PetsTestKit::AddManagers();
        Manager::Wire<UnlockManager>();
        Add<UnlockManager>("UnlockManager", [](UnlockManager* unlocks) { ProgressEffects::SetUp(*unlocks); });
    }
};
