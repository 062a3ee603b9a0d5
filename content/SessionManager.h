#pragma once
// Play-time tracking. For now it only takes part in start-up.

#include "core/ManagerBase.h"

class SessionManager : public ManagerBase {
public:
    engine::Routine Initialize() override;
};
