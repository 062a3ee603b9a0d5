#pragma once
// How long one motion of the onboarding hand lasts ("press", "release", "flip", "shake").

#include <string>

struct OnboardingGestureAnimSetting {
    std::string Animation;
    float Time = 0.0f;  // seconds
};
