#pragma once
// The pet catalogue and builder. For now it only takes part in start-up.

#include "core/managers/ManagerBase.h"

class PetBuilder : public ManagerBase {
public:
    engine::Routine Initialize() override;
};
