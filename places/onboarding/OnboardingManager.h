#pragma once
// Onboarding steps and gesture prompts. For now it only takes part in start-up.

#include "core/managers/ManagerBase.h"

class OnboardingManager : public ManagerBase {
public:
    engine::Routine Initialize() override;
};
