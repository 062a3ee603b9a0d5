#pragma once
// Times one tracked activity. For now it only takes part in start-up.

#include "core/ManagerBase.h"

class MiniGameManager : public ManagerBase {
public:
    engine::Routine Initialize() override;
};
