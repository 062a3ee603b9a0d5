#include "places/onboarding/OnboardingManager.h"

engine::Routine OnboardingManager::Initialize() {
    co_await engine::NextFrame();
}
