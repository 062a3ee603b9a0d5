/*
 * Initialization that waits one frame and does nothing else.
 */
#include "places/OnboardingManager.h"

engine::Routine OnboardingManager::Initialize() {
    co_await engine::NextFrame();
}
