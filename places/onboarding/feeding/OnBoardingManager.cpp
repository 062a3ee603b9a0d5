/*
 * Waits one frame at start-up and takes no saved steps.
 */
#include "places/onboarding/feeding/OnBoardingManager.h"

engine::Routine OnBoardingManager::Initialize() { co_await engine::NextFrame(); }
