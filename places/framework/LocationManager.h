#pragma once
// The place service. For now it only takes part in start-up.

#include <string>

#include "core/managers/ManagerBase.h"

class LocationManager : public ManagerBase {
public:
    engine::Routine Initialize() override;
    // Empty when there is no current place (for now there never is).
    std::string CurrentLocationName() const { return {}; }
};
