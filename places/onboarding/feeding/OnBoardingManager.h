#pragma once
// The second onboarding manager. For now it only takes part in start-up.

#include "core/managers/ManagerBase.h"

class OnBoardingManager : public ManagerBase {
public:
    engine::Routine Initialize() override;
};
