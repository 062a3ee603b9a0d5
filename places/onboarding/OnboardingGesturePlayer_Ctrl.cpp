/*
 * Shows an onboarding hand that acts out a list of gestures over and over. PlaySequence converts
 * the prompts' world points to canvas points and calls NextPrompt, which picks the next index and
 * starts PromptRoutine; that builds a tween whose last step runs the prompt's callback and calls
 * NextPrompt again. The loop therefore goes on until StopSequence ends it or a prompt cannot be
 * played. The prompt list, the index and the next prompt's delay are the state these steps share.
 */
#include "places/onboarding/OnboardingGesturePlayer_Ctrl.h"

#include <utility>

#include "core/tween/LumoTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "places/dialogs/DialogScreenTable.h"

namespace {

constexpr float kHandSize = 180.0f;

// Enters the screen and its builder in the table during static initialization.
const bool kRegistered =
    DialogScreenTable::Add<OnboardingGesturePlayer_Ctrl>(70, {}, &OnboardingGesturePlayer_Ctrl::BuildContent);

}  // namespace

void OnboardingGesturePlayer_Ctrl::BuildContent(OnboardingGesturePlayer_Ctrl& player) {
    // The screen's own rectangle is the hand, centred on its point; it never takes a touch.
    engine::RectTransform* hand = engine::RectTransform::Of(player.transform());
    hand->SetAnchorMin(engine::Vector2(0.5f, 0.5f));
    hand->SetAnchorMax(engine::Vector2(0.5f, 0.5f));
    hand->SetSizeDelta(engine::Vector2(kHandSize, kHandSize));
    auto* image = player.gameObject()->AddComponent<engine::Image>();
    image->SetColor(engine::Color(1.0f, 0.92f, 0.8f, 0.9f));
    image->SetRaycastTarget(false);
    auto* group = player.gameObject()->AddComponent<engine::CanvasGroup>();
    // The hand starts invisible. ToggleShow works through this alpha rather than through the
    // object's active state, because routines need the object to be active.
    group->SetAlpha(0.0f);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    player.CanvasGrp = group;
    // Seconds per motion, looked up by these exact names in MotionTime; a renamed entry must be
    // renamed in PromptRoutine too.
    player.AnimSettings = {{"press", 0.3f}, {"release", 0.4f}, {"flip", 1.0f}, {"shake", 1.0f}};
    // Without a canvas above it RectRef stays empty, and ConvertPosition then leaves the points
    // unconverted.
    if (engine::Canvas* canvas = player.GetComponentInParent<engine::Canvas>(true)) {
        player.CanvasRef = canvas;
        player.RectRef = engine::RectTransform::Of(canvas->transform());
        player.CanvasScalerRef = canvas->GetComponent<engine::CanvasScaler>();
    }
}

std::string OnboardingGesturePlayer_Ctrl::Describe() const { return name() + " (" + TypeName() + ")"; }

engine::Routine OnboardingGesturePlayer_Ctrl::Initialize() { co_await engine::NextFrame(); }

// Both halves of a prompt have to be stopped: a live tween would call NextPrompt at its end, and a
// waiting routine would build a new tween. The hand's visibility is left as it is, so a caller
// that wants it gone also calls ToggleShow(false).
void OnboardingGesturePlayer_Ctrl::StopSequence() {
    if (_animateHand) _animateHand->Kill();
    _animateHand.reset();
    StopRoutine(_promptRoutine);  // a prompt waiting for the end of its frame goes too
    _playing = false;
}

void OnboardingGesturePlayer_Ctrl::ToggleShow(bool show) {
    if (CanvasGrp) CanvasGrp->SetAlpha(show ? 1.0f : 0.0f);
}

// Stops the running sequence before its prompts are replaced, so an empty list simply stops it.
// Points are converted once, here; a camera that moves later does not shift them.
void OnboardingGesturePlayer_Ctrl::PlaySequence(std::vector<OnboardingGesturePrompt> prompts) {
    StopSequence();
    if (prompts.empty()) return;
    // NextPrompt increments before use, so -1 makes it begin with prompt 0.
    _promptIndex = -1;
    _prompts = std::move(prompts);
    for (OnboardingGesturePrompt& prompt : _prompts)
        for (engine::Vector3& point : prompt.Positions) point = ConvertPosition(point);
    NextPrompt();
}

void OnboardingGesturePlayer_Ctrl::NextPrompt() {
    if (_prompts.empty()) return;
    const int count = static_cast<int>(_prompts.size());
    ++_promptIndex;
    if (_promptIndex >= count) _promptIndex = 0;
    // Looks one prompt ahead, wrapping round: with 3 prompts, index 2 reads the delay of prompt 0.
    // A single prompt reads its own delay.
    _nextPromptDelayTime = _prompts[(_promptIndex + 1) % count].Delay;
    if (!gameObject()->activeInHierarchy()) return;  // hidden: nothing can run until shown again
    _promptRoutine = StartRoutine(PromptRoutine(_promptIndex));
}

// Returns the first match as a pointer into AnimSettings, so it must not be kept across a change
// to that vector.
const OnboardingGestureAnimSetting* OnboardingGesturePlayer_Ctrl::GetAnimSetting(const std::string& name) const {
    for (const OnboardingGestureAnimSetting& setting : AnimSettings)
        if (setting.Animation == name) return &setting;
    return nullptr;
}

// An unknown name is logged and gives 0 s, so the gesture still plays, without that pause.
float OnboardingGesturePlayer_Ctrl::MotionTime(const std::string& name) const {
    if (const OnboardingGestureAnimSetting* setting = GetAnimSetting(name)) return setting->Time;
    engine::Log::Error(Describe() + ": No animation setting found for: " + name);
    return 0.0f;
}

// Goes from world to viewport with the camera that sees the point, from viewport to screen pixels,
// and from there into the canvas's rectangle. The viewport position is a fraction of the view,
// which lets two different cameras be combined: (0.5, 0.25) on a 2048 x 1536 screen without a
// canvas camera is pixel (1024, 384).
engine::Vector3 OnboardingGesturePlayer_Ctrl::ConvertPosition(const engine::Vector3& worldPoint) const {
    const engine::Camera* worldCamera = CameraRef ? CameraRef.Get() : engine::Camera::main();
    if (worldCamera == nullptr || !RectRef) {
        engine::Log::Warning(Describe() + ": no camera or canvas to place the hand with; the point is kept");
        return engine::Vector3(worldPoint.x, worldPoint.y, 0.0f);
    }
    const engine::Vector3 viewport = worldCamera->WorldToViewportPoint(worldPoint);
    // An overlay canvas is drawn straight in screen pixels, so the conversion to a local point
    // below takes no camera for it.
    const bool overlay = !CanvasRef || CanvasRef->renderMode() == engine::RenderMode::ScreenSpaceOverlay;
    const engine::Camera* canvasCamera = CanvasRef ? CanvasRef->worldCamera() : nullptr;
    engine::Vector2 screen;
    if (canvasCamera != nullptr) {
        const engine::Vector3 point = canvasCamera->ViewportToScreenPoint(viewport);
        screen = engine::Vector2(point.x, point.y);
    } else {
        // A canvas without a camera covers the screen.
        screen = engine::Vector2(viewport.x * static_cast<float>(engine::Screen::Width()),
                                 viewport.y * static_cast<float>(engine::Screen::Height()));
    }
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(RectRef.Get(), screen,
                                                                     overlay ? nullptr : canvasCamera, local);
    return engine::Vector3(local.x, local.y, 0.0f);
}

engine::Routine OnboardingGesturePlayer_Ctrl::PromptRoutine(int index) {
    _playing = true;
    // At the start of each round the hand is put far to the side, at 4096 for a width of 2048, so
    // it is not seen at its old place before the first step moves it.
    if (index == 0)
        transform()->SetPosition(engine::Vector3(2.0f * static_cast<float>(engine::Screen::Width()), 0.0f, 0.0f));
    ToggleShow(true);
    co_await engine::EndOfFrame();
    // The list may have changed during the wait, so the index is checked again before use.
    if (index < 0 || index >= static_cast<int>(_prompts.size())) co_return;
    const OnboardingGesturePrompt prompt = _prompts[static_cast<size_t>(index)];
    const size_t points = prompt.Positions.size();
    // A drag needs a start and an end, a flip or shake at least one point. A tap may have none; it
    // then goes straight on to its callback. A prompt that fails here ends the loop, since no
    // tween is built to call NextPrompt.
    if ((prompt.Gesture == OnboardingGesture::DRAG && points < 2) ||
        (prompt.Gesture != OnboardingGesture::TAP && points < 1)) {
        engine::Log::Error(Describe() + ": Not enough hand positions defined for " + EnumUtils::ToString(prompt.Gesture) +
                           " gesture!");
        co_return;
    }

    engine::Ref<OnboardingGesturePlayer_Ctrl> self(this);
    const auto show = [self] {
        if (self) self->ToggleShow(true);
    };
    const auto hideBeforeDelay = [self] {
        // The delay is read when the step runs, not when the tween is built. A hand hidden after
        // one point is shown again by the move to the next.
        if (self && self->_nextPromptDelayTime > 0.0f) self->ToggleShow(false);
    };
    engine::GameObject* hand = gameObject();
    auto set = LumoTween::CreateSet(kHandTag);
    LumoTweenTrack* track = set->Track(0);
    if (prompt.Delay > 0.0f) {
        // The hand stays hidden during the prompt's own delay, and the end of the wait shows it.
        ToggleShow(false);
        track->AddWait(prompt.Delay, show);
    }
    switch (prompt.Gesture) {
        case OnboardingGesture::TAP: {
            const float press = MotionTime("press");
            const float release = MotionTime("release");
            // Each point takes press plus release, 0.3 + 0.4 = 0.7 s with the settings from
            // BuildContent, so two points take 1.4 s. The move itself takes no time: the hand
            // jumps.
            for (const engine::Vector3& point : prompt.Positions) {
                track->AddLocalMoveTo(hand, point, 0.0f, EaseType::EaseInOutQuad, show);
                track->AddWait(press);
                track->AddWait(release, hideBeforeDelay);
            }
            break;
        }
        case OnboardingGesture::DRAG:
            track->AddLocalMoveTo(hand, prompt.Positions[0], 0.0f, EaseType::EaseInOutQuad, show);
            track->AddWait(kDragHoldTime);
            // Positions beyond the second are ignored, and prompt.Time sets the length of the drag
            // alone, without the hold before it and the release after it.
            track->AddLocalMoveTo(hand, prompt.Positions[1], prompt.Time, EaseType::EaseInOutQuad);
            track->AddWait(MotionTime("release"));
            break;
        case OnboardingGesture::FLIP:
        case OnboardingGesture::SHAKE: {
            const float motion = MotionTime(prompt.Gesture == OnboardingGesture::FLIP ? "flip" : "shake");
            for (const engine::Vector3& point : prompt.Positions) {
                track->AddLocalMoveTo(hand, point, 0.0f, EaseType::EaseInOutQuad, show);
                track->AddWait(motion, hideBeforeDelay);
            }
            break;
        }
    }
    std::function<void()> callback = prompt.Callback;
    // Being last on the track, this runs after all motions. The player is tested after the
    // callback, which may have destroyed it.
    track->AddWait(0.0f, [self, callback] {
        if (callback) callback();
        if (self) self->NextPrompt();
    });
    _animateHand = set;
    set->Play();
}

// Kills the tween so that its steps do not go on moving the hand of a destroyed player.
void OnboardingGesturePlayer_Ctrl::OnDestroy() {
    if (_animateHand) _animateHand->Kill();
    _animateHand.reset();
    _playing = false;
}
