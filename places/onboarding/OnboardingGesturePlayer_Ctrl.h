#pragma once
// The onboarding hand: a screen whose own object is the hand, moved in the space of its canvas's
// root rectangle. PlaySequence converts the prompts' world points (seen by CameraRef, the main
// camera when none) to canvas points and plays the prompts one after another, looping until the
// sequence is stopped or replaced. Each prompt is one tween set tagged "AnimateHand"; the hand is
// shown and hidden through CanvasGrp's opacity.

#include <memory>
#include <string>
#include <vector>

#include "core/tween/LumoTweenSet.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "places/dialogs/DialogController.h"
#include "places/onboarding/OnboardingGestureAnimSetting.h"
#include "places/onboarding/OnboardingGesturePrompt.h"

class OnboardingGesturePlayer_Ctrl : public DialogController {
public:
    static constexpr const char* kHandTag = "AnimateHand";
    static constexpr float kDragHoldTime = 0.25f;

    std::vector<OnboardingGestureAnimSetting> AnimSettings;
    engine::Ref<engine::Camera> CameraRef;
    engine::Ref<engine::Canvas> CanvasRef;
    engine::Ref<engine::CanvasScaler> CanvasScalerRef;  // kept, not used
    engine::Ref<engine::RectTransform> RectRef;
    engine::Ref<engine::CanvasGroup> CanvasGrp;

    engine::Routine Initialize() override;
    void Terminate() override {}
    void Enter() override { Entered(); }
    void Exit() override { Exited(); }
    void PlayAnimation() {}
    void ClearAnimation() {}

    // Stops what plays, then (for a non-empty sequence) converts the points and plays the first
    // prompt.
    void PlaySequence(std::vector<OnboardingGesturePrompt> prompts);
    void NextPrompt();
    // Kills the hand animation and clears playing.
    void StopSequence();
    void ToggleShow(bool show);
    // The first setting of that motion, or nullptr.
    const OnboardingGestureAnimSetting* GetAnimSetting(const std::string& name) const;
    // The point of RectRef's space (depth 0) over which the world point appears.
    engine::Vector3 ConvertPosition(const engine::Vector3& worldPoint) const;
    bool IsPlaying() const { return _playing; }

    int PromptIndex() const { return _promptIndex; }
    const std::vector<OnboardingGesturePrompt>& Prompts() const { return _prompts; }
    float NextPromptDelayTime() const { return _nextPromptDelayTime; }

    // The template: the hand (an image on the screen's own object, hidden) on its canvas.
    static void BuildContent(OnboardingGesturePlayer_Ctrl& player);

protected:
    void OnDestroy() override;

private:
    engine::Routine PromptRoutine(int index);
    // The duration of a motion; 0, with an error logged, when it has no setting.
    float MotionTime(const std::string& name) const;
    std::string Describe() const;

    bool _playing = false;
    std::shared_ptr<LumoTweenSet> _animateHand;
    engine::RoutineHandle _promptRoutine;
    int _promptIndex = -1;
    std::vector<OnboardingGesturePrompt> _prompts;
    float _nextPromptDelayTime = 0.0f;
};
