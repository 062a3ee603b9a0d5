#pragma once
// One hand prompt: the gesture, its world points (one or more for TAP, FLIP and SHAKE; the start
// and the end for DRAG), the drag's duration, the time the hand stays hidden before the prompt,
// and an action run each time the prompt has played. The gesture player keeps its own copy and
// converts that copy's points to canvas points, so the same prompt may be played again.

#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "places/onboarding/OnboardingGesture.h"

struct OnboardingGesturePrompt {
    OnboardingGesture Gesture = OnboardingGesture::TAP;
    std::vector<engine::Vector3> Positions;
    float Time = 0.0f;   // seconds, DRAG only
    float Delay = 0.0f;  // seconds
    std::function<void()> Callback;
};
