#pragma once
// The onboarding steps and hand prompts of the colouring place. It also tells the save manager
// of every step done or reset (the save keeps none of them, so a step lasts for the run), and
// gives the hand the dialog framework's "DefaultCanvas" to move on.

#include "places/onboarding/OnboardingManagerBase.h"

class OnboardingManager : public OnboardingManagerBase {
public:
    // Takes the save's done steps, then waits one frame.
    engine::Routine Initialize() override;
    // Takes the save's done steps again (nothing starts it).
    engine::Routine RefreshSaveData();

protected:
    void HandleLoaded(AsyncResult result, OnboardingGesturePlayer_Ctrl* player) override;
    void OnStepCompleted(const std::string& key) override;
    void OnStepReset(const std::string& key) override;
    // Removes the hand's screen.
    void OnDestroy() override;

private:
    void LoadViewed();
};
