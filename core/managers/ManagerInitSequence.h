#pragma once
// The ordered groups of managers that start-up initialises or activates, group by group.

#include <string>
#include <vector>

#include "core/managers/InitPhase.h"
#include "core/managers/InitResult.h"
#include "core/managers/InitState.h"
#include "engine/core/Ref.h"

class ManagerBase;

// Managers started together, in list order. An entry may be empty (a missing manager).
struct ManagerInitGroup {
    std::string GroupName;
    std::vector<engine::Ref<ManagerBase>> Managers;
};

struct ManagerInitSequence {
    std::vector<ManagerInitGroup> Groups;
    InitResult Result = InitResult::None;  // outcome of the last run

    bool InitSucceeded() const { return Result == InitResult::Success; }

    // Share of the sequence's managers whose state is at or above passThreshold; a manager
    // listed twice counts twice, empty entries do not count, an empty sequence gives 0.
    float GetPercentComplete(InitState passThreshold) const;

    // The phase report: a header line, then per group its name and one line per manager with
    // the manager's log of that phase (no manager lines for Shutdown), then an empty line.
    std::string GetInitLog(InitPhase phase) const;
};
