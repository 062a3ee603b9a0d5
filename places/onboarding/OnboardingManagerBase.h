#pragma once
// What both onboarding managers do: remember the steps done in this run per place (keys
// "<place>_<step id>"), and play looping hand prompts on the one OnboardingGesturePlayer_Ctrl
// screen, which is obtained through the dialog framework on the first play request (requests
// made while it is being obtained are dropped; a failed attempt is made again by the next one).

#include <set>
#include <string>
#include <vector>

#include "core/managers/ManagerBase.h"
#include "core/util/AsyncResult.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "places/onboarding/OnboardingGesturePlayer_Ctrl.h"
#include "places/onboarding/OnboardingGesturePrompt.h"

class OnboardingManagerBase : public ManagerBase {
public:
    // Inside the engine's editor every step counts as not yet done. Set in the scene data.
    bool EditorAlwaysPlayOnboarding = false;
    // The keys of the steps done in this run.
    std::set<std::string> Viewed;

    // True for the empty id or a step not done in the current place (always in the editor with
    // EditorAlwaysPlayOnboarding).
    bool CheckStep(const std::string& stepId) const;
    // Marks the step done in the current place; with stopPlaying then stops the hand.
    void CompleteStep(const std::string& stepId, bool stopPlaying);
    // The step can show again.
    void ResetStep(const std::string& stepId);
    // "<current place>_<step id>".
    std::string GetLocationStepId(const std::string& stepId) const;

    // Plays the prompts in a loop, seen through `camera` (the main camera when none).
    void Play(engine::Camera* camera, std::vector<OnboardingGesturePrompt> prompts);
    void Play(engine::Camera* camera, OnboardingGesturePrompt prompt);
    // Kills the hand's animation, clears playing and hides the hand.
    void Stop();
    bool IsPlaying() const;

    OnboardingGesturePlayer_Ctrl* GesturePlayer() const { return _gesturePlayer.Get(); }
    bool Loading() const { return _loading; }

protected:
    // The current place's name.
    virtual std::string LocationName() const;
    // The screen's initialisation callback.
    virtual void HandleLoaded(AsyncResult result, OnboardingGesturePlayer_Ctrl* player);
    virtual void OnStepCompleted(const std::string& key) { (void)key; }
    virtual void OnStepReset(const std::string& key) { (void)key; }
    std::string Describe() const;

    engine::Ref<OnboardingGesturePlayer_Ctrl> _gesturePlayer;

private:
    engine::Routine LoadRoutine(engine::Ref<engine::Camera> camera, std::vector<OnboardingGesturePrompt> prompts);

    bool _loading = false;
};
