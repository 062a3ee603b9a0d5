#pragma once
// The progress meter and pet unlocks. For now it takes part in start-up and logs the requests
// it gets.

#include <string>

#include "collection/unlocks/ProgressType.h"
#include "content/saves/UnlockMethod.h"
#include "core/managers/ManagerBase.h"
#include "engine/math/Vector2.h"

class UnlockManager : public ManagerBase {
public:
    engine::Routine Initialize() override;

    void AddProgress(ProgressType type, engine::Vector2 progressParticleSpawnPosition, bool blocking);
    void UnlockPetById(const std::string& petId, UnlockMethod method);
    // True while an award blocks navigation.
    bool BlockNavigation() const { return _blockNavigation; }

private:
    bool _blockNavigation = false;
};
