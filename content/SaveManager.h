#pragma once
// Owner of the player and device save files. For now it only takes part in start-up.

#include "core/ManagerBase.h"

class SaveManager : public ManagerBase {
public:
    engine::Routine Initialize() override;
};
