#pragma once
// The base of every screen. A screen is an object template with a rectangle at its root and one
// component derived from DialogController on it; the dialog manager creates it, hands it its
// set-up data, initialises it, and enters and exits it. The screen answers Enter with Entered and
// Exit with Exited once its animation is done.
//
// The base keeps the life-cycle state (DCState, on an EnumStates machine), the callbacks waiting
// for the entry and the exit, the modules the screen adds at run time, and the panels kept inside
// the device's safe area; it also offers the small animations screens use for their entries and
// exits.
//
// Callbacks of the entry and exit lists are called in list order, entries added during the walk
// included; after the exit callbacks the final exit action runs (the dialog manager's removal),
// so a caller of Remove hears Succeeded before the screen is destroyed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/states/EnumStates.h"
#include "core/tween/Easing.h"
#include "core/tween/LumoTweenType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "places/dialogs/DCState.h"
#include "places/dialogs/DialogCallbacks.h"
#include "places/dialogs/DialogModule.h"
#include "places/dialogs/DialogSetUpData.h"

class LumoTweenSet;

class DialogController : public engine::Component {
public:
    // A module template: built under a panel by AddModule, found by its object name. Build is a
    // builder of the content catalogue's kind (ContentCatalog::TemplateBuilder).
    struct ModuleTemplate {
        std::string Name;
        std::function<engine::GameObject*(engine::Transform* parent)> Build;
    };

    std::vector<DialogTransitionCallback> ExitCompleteActions;
    std::vector<DialogTransitionCallback> EnterCompleteActions;
    // Drawing order on canvases that sort by it; higher is on top. Set in the screen's template.
    int32_t SortingOrder = 0;
    // The module templates the screen can add. Set in the screen's template.
    std::vector<ModuleTemplate> Modules;

    // The screen id: its class name, set at initialisation.
    const std::string& Name() const { return _name; }
    // The id of the canvas the screen stands on.
    const std::string& Canvas() const { return _canvas; }
    void SetCanvas(const std::string& canvas) { _canvas = canvas; }
    // The screen's root rectangle (set at initialisation).
    engine::RectTransform* MainPanel() const { return _mainPanel.Get(); }
    // The anchored position of the screen's own rectangle, z 0.
    engine::Vector3 Position() const;

    DCState State() const { return _state.CurrentState(); }
    bool IsEntering() const { return _state.Is(DCState::Entering); }
    bool IsExiting() const { return _state.Is(DCState::Hiding) || _state.Is(DCState::Removing); }
    bool IsHidden() const { return _state.Is(DCState::Hidden); }
    bool IsActive() const { return _state.Is(DCState::Active); }
    bool DestoyOnExit() const { return _state.Is(DCState::Removing); }

    // The screen prepares its content (a routine over several frames); to fail it calls
    // InitializationFailed.
    virtual engine::Routine Initialize() = 0;
    // The screen releases what it holds; run once when a Remove destroys it.
    virtual void Terminate() = 0;
    // Starts the entry; the screen calls Entered when it is done.
    virtual void Enter() = 0;
    // Starts the exit; the screen calls Exited when it is done.
    virtual void Exit() = 0;
    // The set-up data of a show request, before the first initialisation or a later entry.
    virtual void SetData(std::shared_ptr<DialogSetUpData> data) { (void)data; }

    // Called by the dialog manager.
    // Names the screen, finds its root rectangle and safe-area panels, runs Initialize and
    // reports the result (Succeeded, then one more frame).
    engine::Routine BaseInitialize(ResultCallback callback);
    // Entering: switches the object on, fits the safe-area panels, runs Enter.
    void BaseEnter();
    // Sets the final exit action; Removing with an action, Hiding without; runs Exit.
    void BaseExit(std::function<void()> terminateAction);
    // Terminates every module (in the order added), then the screen itself.
    void BaseDestroy();

    // Called by the screen.
    void Entered();
    void Exited();
    void InitializationFailed(const std::string& reason);

    // A module built from the first template named `name`, under `panel`, at `pos` (anchored);
    // nullptr when there is no such template or it carries no T.
    template <class T>
    T* AddModule(const std::string& name, engine::Transform* panel, const engine::Vector3& pos) {
        return static_cast<T*>(AddModuleOf(name, panel, pos, [](engine::GameObject* copy) -> DialogModule* {
            return copy->GetComponent<T>();
        }));
    }
    // Destroys the module's object without terminating it.
    void DestroyModule(DialogModule* module);
    void DestroyAllModules();
    int ModuleCount() const { return static_cast<int>(_modules.size()); }

    // Fits the safe-area panels at once, with the canvas's scale factor.
    void AdjustForScreenSafe();
    // Moves the safe-area panels to their fit over 0.3 s (tag "ScreenSafeTween").
    void AdjustForScreenSafe(float fromScale, float toScale);
    int ScreenSafeCount() const { return static_cast<int>(_screenSafe.size()); }

    // Animations. With `go` missing they run the end action at once and return no set; the sets
    // carry the tween engine's default tags.
    // Fades every UI graphic under `go` to `to`, from their current alphas (`from` is not used).
    std::shared_ptr<LumoTweenSet> FadeContents(engine::GameObject* go, float from, float to, float time,
                                               TweenAction endAnimationAction = {}, float delay = 0.0f,
                                               EaseType easeType = EaseType::EaseOutQuart);
    // The same for the one UI graphic on `go`.
    std::shared_ptr<LumoTweenSet> Cover(engine::GameObject* go, float from, float to, float time,
                                        TweenAction endAnimationAction = {}, float delay = 0.0f,
                                        EaseType easeType = EaseType::EaseOutQuad);
    // Play General_UI_Swish and move `go`'s rectangle by `amount` in anchored position.
    std::shared_ptr<LumoTweenSet> SlideUp(engine::GameObject* go, float amount, float time,
                                          TweenAction endAnimationAction = {}, float delay = 0.0f,
                                          EaseType easeType = EaseType::EaseOutQuart);
    std::shared_ptr<LumoTweenSet> SlideDown(engine::GameObject* go, float amount, float time,
                                            TweenAction endAnimationAction = {}, float delay = 0.0f,
                                            EaseType easeType = EaseType::EaseOutQuad);
    std::shared_ptr<LumoTweenSet> SlideLeft(engine::GameObject* go, float amount, float time,
                                            TweenAction endAnimationAction = {}, float delay = 0.0f,
                                            EaseType easeType = EaseType::EaseOutQuart);
    std::shared_ptr<LumoTweenSet> SlideRight(engine::GameObject* go, float amount, float time,
                                             TweenAction endAnimationAction = {}, float delay = 0.0f,
                                             EaseType easeType = EaseType::EaseOutQuart);
    // At once: adds `amount` to / sets the panel's anchored 3D position.
    void MoveBy(engine::GameObject* panel, const engine::Vector3& amount);
    void MoveTo(engine::RectTransform* panel, const engine::Vector3& position);
    // Sets the alpha of every UI image and text under `go` at once, keeping their colours.
    void AlphaContentsInstant(engine::GameObject* go, float alpha);

protected:
    DialogController();

private:
    // AddModule for the module found on the built object by `find`.
    DialogModule* AddModuleOf(const std::string& name, engine::Transform* panel, const engine::Vector3& pos,
                              DialogModule* (*find)(engine::GameObject* copy));
    void AdjustForScreenSafeInternal(bool instant, float fromScale, float toScale);
    std::shared_ptr<LumoTweenSet> Slide(engine::GameObject* go, const engine::Vector3& offset, float time,
                                        TweenAction endAnimationAction, float delay, EaseType easeType);
    float CanvasScale() const;

    // The life cycle, begun in None; the changes carry no functions.
    EnumStates<DCState> _state;
    std::function<void()> _finalExitedAction;
    std::vector<engine::Ref<DialogModule>> _modules;
    std::vector<engine::Ref<engine::RectTransform>> _screenSafe;
    std::string _name;
    std::string _canvas;
    engine::Ref<engine::RectTransform> _mainPanel;
};
