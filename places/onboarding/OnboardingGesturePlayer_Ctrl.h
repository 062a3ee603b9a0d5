#pragma once
// The looping hand prompts of the onboarding steps. For now it has no content: its initialisation ends at
// once, and it answers Enter and Exit with Entered and Exited at once.

#include "engine/core/Routine.h"
#include "places/dialogs/DialogController.h"

class OnboardingGesturePlayer_Ctrl : public DialogController {
public:
    engine::Routine Initialize() override { co_return; }
    void Terminate() override {}
    void Enter() override { Entered(); }
    void Exit() override { Exited(); }
};
