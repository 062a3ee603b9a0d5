#pragma once
// The onboarding steps and hand prompts of the feeding place. Its hand moves on the canvas it
// was made on.

#include "places/onboarding/OnboardingManagerBase.h"

class OnBoardingManager : public OnboardingManagerBase {
public:
    engine::Routine Initialize() override;
};
