#pragma once
// The seasonal content calendar. For now it takes part in start-up with no active season.

#include <set>
#include <string>

#include "core/managers/ManagerBase.h"

class SeasonalContentManager : public ManagerBase {
public:
    engine::Routine Initialize() override;

    // True once the active seasons are known.
    bool Initialized() const { return _initialized; }
    std::set<std::string> ActiveSeasons() const { return {}; }

private:
    bool _initialized = false;
};
