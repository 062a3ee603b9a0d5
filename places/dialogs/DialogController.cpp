/*
 * Runs a screen through its life cycle and gives it the animation helpers and modules it uses on
 * the way. BaseInitialize, BaseEnter and BaseExit set the state and then start the screen's own
 * Initialize, Enter or Exit. Active and Hidden are set by Entered and Exited, which also call the
 * waiting transition callbacks. Safe-area panels are collected once at initialisation and placed
 * again at each entry. Modules are built from named templates, kept in _modules and terminated
 * before the screen itself.
 */
#include "places/dialogs/DialogController.h"

#include <utility>

#include "content/audio/SoundId.h"
#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "core/tween/FunctionClip.h"
#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "engine/core/Log.h"
#include "engine/math/Rect.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "places/dialogs/DialogManager.h"
#include "places/widgets/ScreenSafePanel.h"

namespace {

constexpr float kScreenSafeTime = 0.3f;

// The sound of every slide.
void PlaySlideSound() {
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(SoundId::General_UI_Swish);
}

// Calls every callback of the list with Succeeded, those added meanwhile included, and leaves it
// empty. Each entry is taken out before it runs, so a walk started from inside a callback never
// calls an entry twice.
void RunTransitionList(std::vector<DialogTransitionCallback>& list) {
    while (!list.empty()) {
        // Swapping the list out lets a callback append to it without disturbing the loop below. If
        // A and B are waiting and A adds C, the first batch is A, B and the second is C.
        std::vector<DialogTransitionCallback> batch;
        batch.swap(list);
        for (auto& callback : batch)
            if (callback) callback(AsyncResult::Succeeded);
    }
}

// The gaps between the screen's edges and its safe area, in canvas units.
struct SafeGaps {
    float top = 0, bottom = 0, right = 0, left = 0;
};

// Divides pixels by the canvas scale, so scale must not be 0. On a 1000 x 2000 screen with a safe
// area at (0, 60) of 1000 x 1840 and scale 2, bottom is 30, top is (2000 - 60 - 1840) / 2 = 50,
// and both sides are 0.
SafeGaps GapsFor(float scale) {
    const engine::Rect safe = engine::Screen::SafeArea();
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    const float s = 1.0f / scale;
    SafeGaps gaps;
    gaps.left = s * safe.x;
    gaps.bottom = s * safe.y;
    gaps.right = s * (w - safe.x - safe.width);
    gaps.top = s * (h - safe.y - safe.height);
    return gaps;
}

}  // namespace

DialogController::DialogController() { _state.CreateStates(DCState::None, true); }

// The z part is reported as 0 whatever the rectangle's depth; without a rectangle the result is a
// default vector.
engine::Vector3 DialogController::Position() const {
    const engine::RectTransform* rect = engine::RectTransform::Of(transform());
    if (rect == nullptr) return engine::Vector3();
    const engine::Vector2 p = rect->anchoredPosition();
    return engine::Vector3(p.x, p.y, 0.0f);
}

engine::Routine DialogController::BaseInitialize(ResultCallback callback) {
    _name = TypeName();
    _mainPanel = engine::RectTransform::Of(transform());
    // This failure comes before any state change, so the screen's own Initialize never runs.
    if (!_mainPanel) {
        engine::Log::Error("Dialog Controller Initialization Failed. Must have a Rect Transform on root.");
        if (callback) callback(AsyncResult::Failed);
        co_return;
    }
    // Emptied first so that a second initialisation does not list the same panels twice.
    _screenSafe.clear();
    for (ScreenSafePanel* panel : gameObject()->GetComponentsInChildren<ScreenSafePanel>())
        if (auto* rect = engine::RectTransform::Of(panel->transform())) _screenSafe.emplace_back(rect);

    // Set before Initialize runs, because InitializationFailed reports a failure by putting the
    // state back to None, which is tested afterwards. Setting it later would hide the failure.
    _state.SetState(DCState::Initializing);
    co_await Initialize();
    engine::Log::Info(_name + "Init Complete. State is: " + EnumUtils::ToString(_state.CurrentState()));
    if (!_state.Is(DCState::None)) {
        if (callback) callback(AsyncResult::Succeeded);
        // The callback has already run by now; the routine itself ends a frame later.
        co_await engine::NextFrame();
    } else if (callback) {
        callback(AsyncResult::Failed);
    }
}

// Has its effect on the result only when called before Initialize finishes: BaseInitialize then
// finds None and answers Failed.
void DialogController::InitializationFailed(const std::string& reason) {
    _state.SetState(DCState::None);
    engine::Log::Error("[DialogCtrl] Initialization of: " + _name + " failed because: " + reason +
                       " state is: " + EnumUtils::ToString(_state.CurrentState()));
}

void DialogController::BaseEnter() {
    _state.SetState(DCState::Entering);
    gameObject()->SetActive(true);
    const float scale = CanvasScale();
    // The object is switched on and its panels are put in place at once, before Enter, so an entry
    // animation starts from the right layout.
    AdjustForScreenSafeInternal(true, scale, scale);
    Enter();
}

void DialogController::BaseExit(std::function<void()> terminateAction) {
    // Stored before Exit is called, since Exit may reach Exited in the same call and that reads
    // it. An empty action also replaces one left from an earlier exit, which would otherwise run
    // again.
    _finalExitedAction = std::move(terminateAction);
    _state.SetState(_finalExitedAction ? DCState::Removing : DCState::Hiding);
    Exit();
}

void DialogController::Entered() {
    // The state changes before the callbacks run, so they already see an active screen.
    _state.SetState(DCState::Active);
    RunTransitionList(EnterCompleteActions);
}

void DialogController::Exited() {
    _state.SetState(DCState::Hidden);
    gameObject()->SetActive(false);
    // The waiting callbacks come before the final action, which may do away with the screen.
    RunTransitionList(ExitCompleteActions);
    // Kept until the next exit request replaces it; a copy, as it may start that request.
    if (std::function<void()> action = _finalExitedAction) action();
}

void DialogController::BaseDestroy() {
    std::vector<engine::Ref<DialogModule>> modules;
    // The list is emptied before the loop, so a module that calls DestroyModule while terminating
    // finds nothing to erase and cannot upset the iteration. The screen's own Terminate follows
    // once its modules have ended.
    modules.swap(_modules);
    for (auto& module : modules)
        if (module) module->TerminateBase();
    Terminate();
}

void DialogController::DestroyModule(DialogModule* module) {
    for (auto it = _modules.begin(); it != _modules.end(); ++it) {
        if (it->Get() != module) continue;
        if (*it) Destroy((*it)->gameObject());
        _modules.erase(it);
        // Erasing invalidates the iterator, so the walk has to stop here. A module that is not in
        // the list changes nothing.
        return;
    }
}

void DialogController::DestroyAllModules() {
    for (auto& module : _modules)
        if (module) Destroy(module->gameObject());
    _modules.clear();
}

// Falls back to 1, where pixels and canvas units are equal, while there is no dialog manager or
// canvas.
float DialogController::CanvasScale() const {
    DialogManager* dialogs = Manager::DialogManager();
    engine::Canvas* canvas = dialogs != nullptr ? dialogs->GetCanvas(_canvas) : nullptr;
    return canvas != nullptr ? canvas->scaleFactor() : 1.0f;
}

void DialogController::AdjustForScreenSafe() {
    const float scale = CanvasScale();
    AdjustForScreenSafeInternal(true, scale, scale);
}

void DialogController::AdjustForScreenSafe(float fromScale, float toScale) {
    AdjustForScreenSafeInternal(false, fromScale, toScale);
}

void DialogController::AdjustForScreenSafeInternal(bool instant, float fromScale, float toScale) {
    (void)fromScale;
    if (_screenSafe.empty()) return;
    // A scale of 0 or less is replaced by 1 to keep GapsFor from dividing by zero.
    const SafeGaps gaps = GapsFor(toScale > 0.0f ? toScale : 1.0f);
    const engine::Vector2 targetMin(gaps.left, gaps.bottom);
    // The upper right corner moves inwards with negative offsets: a top gap of 50 gives y = -50.
    const engine::Vector2 targetMax(-gaps.right, -gaps.top);
    if (instant) {
        for (auto& panel : _screenSafe) {
            if (!panel) continue;
            panel->SetOffsetMin(targetMin);
            panel->SetOffsetMax(targetMax);
        }
        return;
    }
    auto set = LumoTween::CreateSet("ScreenSafeTween");
    for (size_t i = 0; i < _screenSafe.size(); ++i) {
        engine::Ref<engine::RectTransform> panel = _screenSafe[i];
        // The animation starts from the offsets the panel has now, so a new adjustment carries on
        // from wherever the last one left it.
        const engine::Vector2 startMin = panel ? panel->offsetMin() : engine::Vector2();
        const engine::Vector2 startMax = panel ? panel->offsetMax() : engine::Vector2();
        set->Track(static_cast<int>(i))->AddStepFunction(
            [panel, startMin, startMax, targetMin, targetMax](float v) {
                // The panel may be destroyed while the tween runs, so it is tested at each step.
                // At v = 0.5 an offset going from 0 to 30 stands at 15.
                if (!panel) return;
                panel->SetOffsetMin(startMin + (targetMin - startMin) * v);
                panel->SetOffsetMax(startMax + (targetMax - startMax) * v);
            },
            kScreenSafeTime, EaseType::EaseOutQuad);
    }
    set->Play();
}

std::shared_ptr<LumoTweenSet> DialogController::FadeContents(engine::GameObject* go, float from, float to, float time,
                                                             TweenAction endAnimationAction, float delay,
                                                             EaseType easeType) {
    (void)from;
    // Without an object the end action still runs, at once, so a chain of steps goes on; the
    // caller gets a null set. Cover and Slide do the same.
    if (go == nullptr) {
        if (endAnimationAction) endAnimationAction();
        return nullptr;
    }
    return LumoTween::UIFadeTo(go->GetComponentsInChildren<engine::Graphic>(), to, time, easeType,
                               std::move(endAnimationAction), delay);
}

std::shared_ptr<LumoTweenSet> DialogController::Cover(engine::GameObject* go, float from, float to, float time,
                                                      TweenAction endAnimationAction, float delay, EaseType easeType) {
    (void)from;
    if (go == nullptr) {
        if (endAnimationAction) endAnimationAction();
        return nullptr;
    }
    // Takes the one graphic on the object itself, whereas FadeContents also takes those of its
    // children.
    return LumoTween::UIFadeTo(go->GetComponent<engine::Graphic>(), to, time, easeType, std::move(endAnimationAction),
                               delay);
}

std::shared_ptr<LumoTweenSet> DialogController::Slide(engine::GameObject* go, const engine::Vector3& offset,
                                                      float time, TweenAction endAnimationAction, float delay,
                                                      EaseType easeType) {
    if (go == nullptr) {
        if (endAnimationAction) endAnimationAction();
        return nullptr;
    }
    // The sound is played when the slide is requested, so with a delay it is heard before the
    // movement starts.
    PlaySlideSound();
    return LumoTween::UIMoveBy(engine::RectTransform::Of(go->transform()), offset, time, easeType,
                               std::move(endAnimationAction), delay);
}

std::shared_ptr<LumoTweenSet> DialogController::SlideUp(engine::GameObject* go, float amount, float time,
                                                        TweenAction endAnimationAction, float delay, EaseType easeType) {
    return Slide(go, engine::Vector3(0.0f, amount, 0.0f), time, std::move(endAnimationAction), delay, easeType);
}

std::shared_ptr<LumoTweenSet> DialogController::SlideDown(engine::GameObject* go, float amount, float time,
                                                          TweenAction endAnimationAction, float delay,
                                                          EaseType easeType) {
    // The direction lies only in the sign: an amount of 200 becomes an offset of (0, -200, 0), and
    // a negative amount slides up.
    return Slide(go, engine::Vector3(0.0f, -amount, 0.0f), time, std::move(endAnimationAction), delay, easeType);
}

std::shared_ptr<LumoTweenSet> DialogController::SlideLeft(engine::GameObject* go, float amount, float time,
                                                          TweenAction endAnimationAction, float delay,
                                                          EaseType easeType) {
    return Slide(go, engine::Vector3(-amount, 0.0f, 0.0f), time, std::move(endAnimationAction), delay, easeType);
}

std::shared_ptr<LumoTweenSet> DialogController::SlideRight(engine::GameObject* go, float amount, float time,
                                                           TweenAction endAnimationAction, float delay,
                                                           EaseType easeType) {
    return Slide(go, engine::Vector3(amount, 0.0f, 0.0f), time, std::move(endAnimationAction), delay, easeType);
}

void DialogController::MoveBy(engine::GameObject* panel, const engine::Vector3& amount) {
    engine::RectTransform* rect = panel != nullptr ? engine::RectTransform::Of(panel->transform()) : nullptr;
    // Relative to the present position, so repeated calls add up, while MoveTo sets an absolute
    // one. A null panel or one without a rectangle is left alone.
    if (rect != nullptr) rect->SetAnchoredPosition3D(rect->anchoredPosition3D() + amount);
}

void DialogController::MoveTo(engine::RectTransform* panel, const engine::Vector3& position) {
    if (panel != nullptr) panel->SetAnchoredPosition3D(position);
}

// Changes images and texts only and keeps their red, green and blue; other kinds of graphic keep
// their alpha.
void DialogController::AlphaContentsInstant(engine::GameObject* go, float alpha) {
    if (go == nullptr) return;
    auto setAlpha = [alpha](engine::Graphic* graphic) {
        engine::Color color = graphic->color();
        color.a = alpha;
        graphic->SetColor(color);
    };
    for (engine::Image* image : go->GetComponentsInChildren<engine::Image>()) setAlpha(image);
    for (engine::Text* text : go->GetComponentsInChildren<engine::Text>()) setAlpha(text);
}

// Builds the template with the given name under panel and uses find to get the module from the new
// object. Null is returned when there is no usable template or no module on the copy.
DialogModule* DialogController::AddModuleOf(const std::string& name, engine::Transform* panel,
                                            const engine::Vector3& pos, DialogModule* (*find)(engine::GameObject*)) {
    const ModuleTemplate* found = nullptr;
    for (const auto& module : Modules) {
        if (module.Name == name) {
            // The first match wins when two templates share a name.
            found = &module;
            break;
        }
    }
    if (found == nullptr || !found->Build) {
        engine::Log::Warning("Dialog Module: " + name + " was not found.");
        return nullptr;
    }
    engine::GameObject* copy = found->Build(panel);
    DialogModule* module = copy != nullptr ? find(copy) : nullptr;
    if (module == nullptr) {
        engine::Log::Error("Dialog Module: " + name + " does not have a ModuleController.");
        // The copy already exists under the panel, so it is destroyed here; nothing else keeps
        // track of it.
        if (copy != nullptr) Destroy(copy);
        return nullptr;
    }
    module->InitializeBase(name, this, engine::Vector2(pos.x, pos.y));
    // InitializeBase was given x and y only; this sets the full position, z included.
    if (module->Rect) module->Rect->SetAnchoredPosition3D(pos);
    // Only listed modules are terminated by BaseDestroy or found by DestroyModule.
    _modules.emplace_back(module);
    return module;
}
