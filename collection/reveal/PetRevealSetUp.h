#pragma once
// The set-up data handed to PetReveal_Ctrl before it is shown: the pet to reveal (only the
// first id is used), the road, that pet's tier and whether the scanner shows its close button.

#include <string>
#include <utility>
#include <vector>

#include "content/saves/UnlockMethod.h"
#include "places/dialogs/DialogSetUpData.h"

class PetRevealSetUp : public DialogSetUpData {
public:
    PetRevealSetUp() = default;
    // An empty id leaves the list empty.
    PetRevealSetUp(const std::string& petId, UnlockMethod method, bool showCloseOnScan, int tier)
        : UnlockType(method), TierType(tier), ShowCloseOnScan(showCloseOnScan) {
        if (!petId.empty()) PetIds.push_back(petId);
    }

    std::vector<std::string> PetIds;
    UnlockMethod UnlockType = UnlockMethod::Reward;
    int TierType = 0;
    bool ShowCloseOnScan = false;
};
