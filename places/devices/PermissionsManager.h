#pragma once
// Device permission requests. For now it only takes part in start-up.

#include "core/managers/ManagerBase.h"

class PermissionsManager : public ManagerBase {
public:
    engine::Routine Initialize() override;
};
