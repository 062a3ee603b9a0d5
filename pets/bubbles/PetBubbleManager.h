#pragma once
// The pets' bubble templates. For now it only takes part in start-up.

#include "core/managers/ManagerBase.h"

class PetBubbleManager : public ManagerBase {
public:
    engine::Routine Initialize() override;
};
