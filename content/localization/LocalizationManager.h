#pragma once
// Language choice and localised texts. For now it only takes part in start-up.

#include "core/managers/ManagerBase.h"

class LocalizationManager : public ManagerBase {
public:
    engine::Routine Initialize() override;
};
