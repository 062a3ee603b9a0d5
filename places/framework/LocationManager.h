#pragma once
// The place service. For now it only takes part in start-up.

#include "core/managers/ManagerBase.h"

class LocationManager : public ManagerBase {
public:
    engine::Routine Initialize() override;
};
