#pragma once
// Analytics sink. For now it only takes part in start-up.

#include "core/ManagerBase.h"

class AnalyticsManager : public ManagerBase {
public:
    engine::Routine Initialize() override;
};
