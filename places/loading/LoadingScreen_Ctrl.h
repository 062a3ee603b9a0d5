#pragma once
// The full-screen cover of every place change, shown on "ModalCanvas" by the place manager. Its
// entry dissolves the background in over 0.5 s ("_FadeAmount" from -0.05, clear, to 1.1,
// covering; EaseOutQuart) and fades the spinner in; its exit dissolves back (EaseInQuart), fades
// the spinner out and plays General_LoadingOpen 0.2 s in. The dissolve runs on the screen's own
// copy of the background's material, so the shared material never changes.
//
// A dissolve step that finds the screen's object inactive ends its tween at once, which still
// reports Entered or Exited. While the screen is active the spinner turns 6 degrees clockwise a
// frame (per frame, not per second), wrapping to 0 once past -360.

#include <memory>

#include "core/tween/LumoTweenSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "places/dialogs/DialogController.h"

namespace engine {
class Gradient;
class Image;
class Material;
}  // namespace engine

class LoadingScreen_Ctrl : public DialogController {
public:
    static constexpr float _dissolveMin = -0.05f;  // fully clear
    static constexpr float _dissolveMax = 1.1f;    // fully covering
    static constexpr float kDissolveTime = 0.5f;
    static constexpr float kSpinnerShowDelay = 0.15f;
    static constexpr float kSpinnerFadeTime = 0.25f;
    static constexpr float kSpinStep = 6.0f;  // degrees a frame
    static constexpr float kOpenSoundDelay = 0.2f;
    static constexpr const char* kSpinnerIconPath = "UI_General/Icon_Spinner";  // a ring of fading dots

    // Template data.
    engine::Ref<engine::Image> Background;  // its material carries "_FadeAmount"
    engine::Ref<engine::GameObject> Spinner;  // its graphic is faded, the object turned
    engine::Ref<engine::GameObject> ProgressGrp;  // hidden at initialisation, never shown
    engine::Ref<engine::Image> LoadingFill;  // optional, tinted by SetGradient

    engine::Routine Initialize() override;
    void Terminate() override {}
    void Enter() override;
    void Exit() override;
    // A LoadingSetUpData: the object is made active exactly when Hide is false. None changes nothing.
    void SetData(std::shared_ptr<DialogSetUpData> data) override;
    // Tints LoadingFill with the gradient's colour at 0.
    void SetGradient(const engine::Gradient& gradient);

    // The private copy of the background's material (none before initialisation or without one).
    const std::shared_ptr<engine::Material>& BackgroundMaterial() const { return _backgroundMat; }
    float SpinAngle() const { return _spinEulers.z; }

protected:
    void Update() override;

private:
    std::shared_ptr<LumoTweenSet> Dissolve(const char* tag, float from, float to, EaseType ease, TweenAction end);
    void ShowSpinner();
    void HideSpinner();
    engine::Routine PlayOpenSound();

    engine::Vector3 _spinEulers;
    std::shared_ptr<engine::Material> _backgroundMat;
    std::shared_ptr<LumoTweenSet> _spinnerFade;
};
