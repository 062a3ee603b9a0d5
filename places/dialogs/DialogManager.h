#pragma once
// The dialog service: shows, hides and removes screens by their controller class on named
// canvases.
//
// A screen's id is its controller's class name (screen classes live at global scope); the same
// text is the catalogue key of its template. There is at most one instance of a screen class:
// the first show creates it under its canvas, later shows reuse it; Hide keeps the instance,
// hidden, for a later show, and Remove destroys it. Canvases are made on demand from the
// templates named by their ids ("DefaultCanvas" at initialisation; "ModalCanvas",
// "FixedHeightCanvas", "PerspectiveCanvas" when first named) under the container "UI", which
// lives for the whole run; a canvas other than "DefaultCanvas" goes with its last screen.
//
// Requests are frame-bound: a show loads the template, initialises the screen and enters it one
// frame after its initialisation callback; a hide or remove ends when the screen reports Exited.
// Several requests for one screen are reconciled through its state, its entry and exit lists and
// the set of screens being created. A show of a screen that is leaving is made again in the
// frame after the exit, once the removal is complete.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "core/managers/ManagerBase.h"
#include "core/util/AsyncResult.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "places/dialogs/DialogCallbacks.h"
#include "places/dialogs/DialogController.h"
#include "places/dialogs/DialogSetUpData.h"
#include "engine/render/Camera.h"
#include "places/widgets/OrientationType.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine
class CanvasControl;

class DialogManager : public ManagerBase {
public:
    static constexpr const char* kDefaultCanvasId = "DefaultCanvas";
    static constexpr const char* kContainerKey = "UI";
    static constexpr const char* kOrientationTweenTag = "orientationChangeTween";
    static constexpr float kOrientationTweenTime = 0.3f;
    static constexpr float kReferenceSize = 2048.0f;

    // Makes the container "UI" and "DefaultCanvas", then sends DialogManagerInitialized.
    engine::Routine Initialize() override;
    // Removes every screen (waiting for each), then destroys the canvases and the container.
    engine::Routine Shutdown() override;

    // Starts the show routine and returns at once. An empty canvas id means "DefaultCanvas".
    template <class T>
    void Show(const std::string& canvas = kDefaultCanvasId, std::shared_ptr<DialogSetUpData> initialData = nullptr,
              DialogResult<T> onInit = nullptr, DialogTransitionCallback onEntered = nullptr) {
        StartRoutine(ShowRoutine(MakeRequest<T>(canvas, std::move(initialData), std::move(onInit), std::move(onEntered))));
    }
    // The show routine without an initialisation callback; it ends when the screen's entry has
    // been started.
    template <class T>
    engine::Routine ShowAsync(std::string canvas = kDefaultCanvasId, std::shared_ptr<DialogSetUpData> initialData = nullptr,
                              DialogTransitionCallback onEntered = nullptr) {
        engine::Routine show = ShowRoutine(MakeRequest<T>(canvas, std::move(initialData), nullptr, std::move(onEntered)));
        co_await show;
    }
    // Lets the screen exit and keeps it, hidden.
    template <class T>
    void Hide(DialogTransitionCallback onExited = nullptr) {
        HideInternal(ScreenId<T>(), false, std::move(onExited));
    }
    // Lets the screen exit and destroys it.
    template <class T>
    void Remove(DialogTransitionCallback onExited = nullptr) {
        HideInternal(ScreenId<T>(), true, std::move(onExited));
    }

    // The registered instance in any state, or nullptr with a warning.
    template <class T>
    T* GetDialog() {
        const std::string id = ScreenId<T>();
        if (!_dialogs.count(id)) {
            engine::Log::Warning("Cound not get the Dialog: " + id);
            return nullptr;
        }
        return dynamic_cast<T*>(Registered(id));
    }
    // The registered instance when it is Active, else nullptr (a warning when none is registered).
    template <class T>
    T* GetActiveDialog() {
        const std::string id = ScreenId<T>();
        if (!_dialogs.count(id)) {
            engine::Log::Warning("Cound not get the Dialog: " + id + ". It may not be active.");
            return nullptr;
        }
        DialogController* dialog = Registered(id);
        return dialog != nullptr && dialog->IsActive() ? dynamic_cast<T*>(dialog) : nullptr;
    }
    template <class T>
    bool IsDialogActive() {
        DialogController* dialog = _dialogs.count(ScreenId<T>()) ? Registered(ScreenId<T>()) : nullptr;
        return dialog != nullptr && dialog->IsActive();
    }
    // Draws the screen on top of its canvas.
    template <class T>
    void MoveToFront() {
        MoveInCanvas(ScreenId<T>(), true);
    }
    // Draws the named screen below the others of its canvas.
    void MoveToBack(const std::string& name) { MoveInCanvas(name, false); }

    // The canvas with that id, or that of "DefaultCanvas" when there is none.
    engine::Canvas* GetCanvas(const std::string& type) const;
    // The canvas's group stops taking input and, unless `fade` is about 1, takes `fade` as alpha.
    void DisableCanvas(const std::string& type, float fade);
    void EnableCanvas(const std::string& type);
    // Logs the registered screens grouped by canvas.
    void PrintDialogs() const;
    // The canvases and the screens registered on them, by canvas.
    std::vector<std::pair<std::string, std::vector<std::string>>> DialogsByCanvas() const;
    // Listener of ScreenOrientationChanged: eases every canvas's scaler to the orientation's
    // match and re-fits the screens' safe-area panels.
    void ChangeCanvasOrientation(OrientationType orientation);
    // Forgets the screen and reports Failed.
    void HandleHideFail(const std::string& dialog, DialogTransitionCallback onComplete);

    // Handed to canvases whose template has no camera; nothing sets it by default.
    engine::Camera* DefaultUICamera() const { return _defaultUICamera.Get(); }
    void SetDefaultUICamera(engine::Camera* camera) { _defaultUICamera = camera; }

    // A screen's id: its controller's class name (the type may be incomplete).
    template <class T>
    static std::string ScreenId() {
        std::string_view text = __PRETTY_FUNCTION__;
        const std::string_view key = "T = ";
        auto start = text.find(key);
        if (start == std::string_view::npos) return {};
        start += key.size();
        auto end = text.find_first_of(";]", start);
        return std::string(text.substr(start, end - start));
    }

protected:
    void OnDestroy() override;

private:
    struct ShowRequest {
        std::string Id;
        std::string Canvas;
        std::shared_ptr<DialogSetUpData> Data;
        std::function<void(AsyncResult, DialogController*)> OnInit;
        DialogTransitionCallback OnEntered;
        std::function<bool(DialogController*)> IsScreen;  // the instance is of the requested class
    };

    template <class T>
    static ShowRequest MakeRequest(const std::string& canvas, std::shared_ptr<DialogSetUpData> data,
                                   DialogResult<T> onInit, DialogTransitionCallback onEntered) {
        ShowRequest request;
        request.Id = ScreenId<T>();
        request.Canvas = canvas;
        request.Data = std::move(data);
        if (onInit)
            request.OnInit = [onInit = std::move(onInit)](AsyncResult result, DialogController* dialog) {
                onInit(result, dynamic_cast<T*>(dialog));
            };
        request.OnEntered = std::move(onEntered);
        request.IsScreen = [](DialogController* dialog) { return dynamic_cast<T*>(dialog) != nullptr; };
        return request;
    }

    engine::Routine ShowRoutine(ShowRequest request);
    engine::Routine ShowAgainNextFrame(ShowRequest request);
    engine::Routine CreateCanvas(std::string canvasId);
    void ShowInternal(const engine::Ref<DialogController>& dialog, const std::string& canvasId,
                      DialogTransitionCallback onEntered);
    engine::Routine ShowInternalNextFrame(engine::Ref<DialogController> dialog, std::string canvasId,
                                          DialogTransitionCallback onEntered);
    void EnterDialog(DialogController* dialog, DialogTransitionCallback onEntered);
    void RegisterOnCanvas(DialogController* dialog, const std::string& canvasId);
    void SortCanvas(const std::string& canvasId, DialogController* added);
    void FailShow(const ShowRequest& request, const std::string& reason, const engine::Ref<DialogController>& own);
    void HideInternal(const std::string& id, bool destroy, DialogTransitionCallback onExited);
    void FinishExit(const engine::Ref<DialogController>& dialog, bool destroy);
    void RemoveFromMemory(const std::string& id);
    void MoveInCanvas(const std::string& id, bool toFront);
    void DestroyObject(engine::GameObject* object);
    // The handle that the screens' callback lists hold on the manager.
    engine::Ref<DialogManager> Self() { return engine::Ref<DialogManager>(this); }

    // The canvas of that id when it exists, else nullptr.
    CanvasControl* FindCanvas(const std::string& id) const;
    // The instance registered under the id on its canvas, or nullptr.
    DialogController* Registered(const std::string& id) const;

    engine::Ref<engine::Transform> _uiContainer;
    std::map<std::string, engine::Ref<CanvasControl>> _canvases;
    std::map<std::string, std::string> _dialogs;  // screen id -> canvas id
    std::set<std::string> _loading;
    engine::Ref<engine::Camera> _defaultUICamera;
    bool _listening = false;
};
