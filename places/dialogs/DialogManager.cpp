/*
 * Brings screens onto canvases and takes them off again, driving each one through the
 * DialogController life cycle. A show request runs as a routine: it finds or creates the canvas,
 * finds or builds the screen, then lets the screen's state decide between entering, waiting and
 * answering at once. A hide or removal waits for a running entry, starts the exit, and does its
 * clean-up in the final exit action. Registration is split in two: _dialogs maps a screen id to a
 * canvas id, and that canvas holds the screen itself, so both have to change together. Initialize
 * must come first, because no canvas can be made without the container it loads.
 */
#include "places/dialogs/DialogManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/assets/AssetManager.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "core/tween/LumoTween.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "places/widgets/CanvasControl.h"

namespace {

// Local position, relative to the UI container, given to a canvas once CreateCanvas has registered
// it.
const engine::Vector3 kCanvasPosition(0.0f, 40.0f, 0.0f);

// `t` is not clamped: 0 gives a, 1 gives b, and Lerp(0.8, 0, 0.25) gives 0.6.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

// 1. Initialisation.

engine::Routine DialogManager::Initialize() {
    engine::Log::Info("[DialogMgr] Initialize");
    // The flag keeps a repeated Initialize from adding the listener twice, and tells Shutdown and
    // OnDestroy whether there is one to remove.
    if (!_listening) {
        Signal::AddListener<SignalType::ScreenOrientationChanged, &DialogManager::ChangeCanvasOrientation>(this);
        _listening = true;
    }

    // Shared with the callback, so the slot lives as long as either side needs it. It stays empty
    // when there is no asset manager or nothing was made, which leads to the failure branch below.
    auto container = std::make_shared<engine::Ref<engine::GameObject>>();
    if (AssetManager* assets = Manager::AssetManager()) {
        auto handle = assets->Instantiate(kContainerKey, engine::Vector3(), nullptr,
                                          [container](engine::GameObject* made) { *container = made; });
        while (!handle.IsDone()) co_await engine::NextFrame();
    }
    if (engine::GameObject* ui = container->Get()) {
        _uiContainer = ui->transform();
        DontDestroyOnLoad(ui);
        ui->SetName(kContainerKey);
        engine::Routine create = CreateCanvas(kDefaultCanvasId);
        // The default canvas must be finished before the sweep below, which destroys every
        // CanvasControl that is not initialised by then.
        co_await create;
        // Canvases placed in a scene by hand go; those the manager made are initialised.
        std::vector<CanvasControl*> found = FindObjectsOfType<CanvasControl>();
        for (auto it = found.rbegin(); it != found.rend(); ++it)
            if (!(*it)->Initialized()) Destroy((*it)->gameObject());
    } else {
        HandleFail("UI Container failed to Initialize.");
    }
    // Sent after a failure too: it tells listeners that initialisation is over, not that the
    // container exists.
    Signal::Send<SignalType::DialogManagerInitialized>();
}

// Returns no result: failures go to HandleFail, and a caller finds out whether the canvas exists
// by calling FindCanvas afterwards. The id is taken by value because the routine goes on after the
// call that made it has returned.
engine::Routine DialogManager::CreateCanvas(std::string canvasId) {
    AssetManager* assets = Manager::AssetManager();
    if (assets == nullptr || !_uiContainer) {
        HandleFail("The canvas " + canvasId + " could not be instantiated.");
        co_return;
    }
    auto result = std::make_shared<AsyncResult>(AsyncResult::None);
    auto made = std::make_shared<engine::Ref<CanvasControl>>();
    AssetManager::InstantiateCallbackT<CanvasControl> onMade = [result, made](AsyncResult r, CanvasControl* control) {
        *result = r;
        *made = control;
    };
    // Routines with arguments are made before they are awaited (see engine/core/Routine.h).
    engine::Routine instantiate =
        assets->Instantiate<CanvasControl>(canvasId, engine::Vector3(), _uiContainer.Get(), std::move(onMade), true, true);
    co_await instantiate;
    co_await engine::NextFrame();

    CanvasControl* control = made->Get();
    // The control is checked as well as the result, since it may have been destroyed during the
    // frame waited above.
    if (*result != AsyncResult::Succeeded || control == nullptr) {
        HandleFail("The canvas " + canvasId + " could not be instantiated.");
    } else if (!control->Initialize(canvasId)) {
        HandleFail("The Canvas " + canvasId + " failed to initialize.");
    } else if (FindCanvas(canvasId) != nullptr) {
        DestroyObject(control->gameObject());  // another request made it first
    } else {
        // Registered only after Initialize succeeded, so FindCanvas does not hand out a canvas
        // that is still being set up.
        _canvases[canvasId] = control;
        control->transform()->SetLocalPosition(kCanvasPosition);
    }
}

// 2. Showing.

engine::Routine DialogManager::ShowRoutine(ShowRequest request) {
    // 2.1 The canvas.
    if (request.Canvas.empty()) request.Canvas = kDefaultCanvasId;
    const std::string canvasId = request.Canvas;
    if (FindCanvas(canvasId) == nullptr) {
        engine::Routine create = CreateCanvas(canvasId);
        co_await create;
        // The second lookup stands in for a result from CreateCanvas. It also succeeds when a
        // parallel request registered the canvas first and this request's copy was dropped.
        if (FindCanvas(canvasId) == nullptr) {
            FailShow(request, "The Canvas: " + canvasId + " could not be instantiated or initialized.", nullptr);
            co_return;
        }
    }
    // 2.2 The id.
    const std::string id = request.Id;
    // Held as a Ref because the screen can be destroyed during any of the waits below; the Ref
    // then tests as empty.
    engine::Ref<DialogController> dialog;

    // An id whose screen is gone from its canvas counts as unregistered, so a new instance is
    // built. The same holds for a screen still being created, as registration happens only in
    // ShowInternal.
    if (_dialogs.count(id) && Registered(id) != nullptr) {
        // 2.3 A registered instance: a leaving one is shown again once its exit is complete.
        dialog = Registered(id);
        if (dialog->State() == DCState::Removing) {
            // The whole request is copied into the callback, so its data and both of its callbacks
            // survive until the exit ends. The manager is held through Self() and tested, as it
            // may be gone by then.
            dialog->ExitCompleteActions.push_back(
                [self = Self(), request](AsyncResult) {
                    if (self) self->StartRoutine(self->ShowAgainNextFrame(request));
                });
            co_return;
        }
        // A registered screen gets the new data without being initialised again. A Hidden one also
        // enters on the canvas it already has, since ShowInternal registers only from None and
        // Initializing.
        if (request.Data) dialog->SetData(request.Data);
    } else {
        // 2.4 A new instance.
        _loading.insert(id);
        AssetManager* assets = Manager::AssetManager();
        CanvasControl* canvas = FindCanvas(canvasId);
        auto created = std::make_shared<engine::Ref<DialogController>>();
        if (assets != nullptr && canvas != nullptr && canvas->MyCanvas) {
            AssetManager::InstantiateCallbackT<DialogController> onMade = [created](AsyncResult result,
                                                                                    DialogController* made) {
                if (result == AsyncResult::Succeeded) *created = made;
            };
            engine::Routine instantiate = assets->Instantiate<DialogController>(
                id, engine::Vector3(), canvas->MyCanvas->transform(), std::move(onMade), false);
            co_await instantiate;
        }
        dialog = *created;
        // IsScreen rejects an object whose controller is not the kind the request asked for. The
        // instance is passed to FailShow, which destroys it.
        if (!dialog || !request.IsScreen(dialog.Get())) {
            FailShow(request, "The Dialog could not be Instantiated.", dialog);
            co_return;
        }
        if (request.Data) dialog->SetData(request.Data);
        dialog->SetCanvas(canvasId);
        dialog->gameObject()->SetActive(true);
        // Starts as None, so an initialisation that ends without reporting is treated as a
        // failure.
        auto initResult = std::make_shared<AsyncResult>(AsyncResult::None);
        engine::RoutineHandle init =
            dialog->StartRoutine(dialog->BaseInitialize([initResult](AsyncResult result) { *initResult = result; }));
        co_await init;

        // 2.5 Only the first successful creation of a screen is shown.
        if (*initResult != AsyncResult::Succeeded || !dialog) {
            FailShow(request, "Initialization of Dialog: " + id + " Failed", dialog);
            co_return;
        }
        // The mark is missing when a hide cancelled the creation or another request for this id
        // finished first. With two shows of one id, the first to get here erases the mark and goes
        // on; the second finds none and destroys its own instance, calling neither of its
        // callbacks.
        if (!_loading.count(id)) {
            DestroyObject(dialog->gameObject());
            co_return;
        }
        _loading.erase(id);
    }

    // 2.6 - 2.7
    if (request.OnInit) request.OnInit(AsyncResult::Succeeded, dialog.Get());
    co_await engine::NextFrame();
    // IsDestroyPending catches a screen whose destruction has been ordered but not yet carried
    // out, while the Ref still points to it.
    if (!dialog || dialog->gameObject()->IsDestroyPending()) {
        // Removed during that frame (a show asked from the screen's own handler before it
        // removes itself): the request is made again, for a new instance.
        request.OnInit = nullptr;
        // OnInit has already heard Succeeded and was cleared above, so the second run does not
        // call it again. OnEntered travels on with the request.
        engine::Routine again = ShowRoutine(std::move(request));
        co_await again;
        co_return;
    }
    ShowInternal(dialog, canvasId, request.OnEntered);
}

engine::Routine DialogManager::ShowAgainNextFrame(ShowRequest request) {
    // After the exit's final action: a removed screen is gone by then and is made anew.
    co_await engine::NextFrame();
    engine::Routine show = ShowRoutine(std::move(request));
    co_await show;
}

// Answers both callbacks with Failed. `own` is empty when the request failed before it had an
// instance, for example when its canvas could not be made.
void DialogManager::FailShow(const ShowRequest& request, const std::string& reason,
                             const engine::Ref<DialogController>& own) {
    engine::Log::Error("[DialogMgr] The Dialog: " + request.Id + " Failed to show: " + reason);
    if (request.OnInit) request.OnInit(AsyncResult::Failed, nullptr);
    if (request.OnEntered) request.OnEntered(AsyncResult::Failed);
    // Only the instance this request made goes; a registered instance of the screen stays.
    if (own) DestroyObject(own->gameObject());
}

// 3. Entering.

void DialogManager::ShowInternal(const engine::Ref<DialogController>& dialog, const std::string& canvasId,
                                 DialogTransitionCallback onEntered) {
    const std::string& name = dialog->Name();
    switch (dialog->State()) {
        case DCState::Hidden:
            engine::Log::Info("Dialog: " + name + " was HIDDEN. Showing Now...");
            // A hidden screen is still registered, so it is not sorted again and keeps its place
            // in the drawing order.
            EnterDialog(dialog.Get(), std::move(onEntered));
            break;
        case DCState::Hiding:
        case DCState::Removing:
            engine::Log::Info("Cannot show the active dialog " + name + " yet, it is currently hiding.");
            // Nothing is answered yet. The callback holds a Ref rather than a pointer, because the
            // running exit may end by destroying the screen.
            dialog->ExitCompleteActions.push_back([self = Self(), dialog, canvasId, onEntered](AsyncResult) {
                if (self) self->StartRoutine(self->ShowInternalNextFrame(dialog, canvasId, onEntered));
            });
            break;
        case DCState::Entering:
            engine::Log::Info("This dialog is already on it's way in. Do not need to call Enter again.");
            // Joins the running entry, so this caller is answered by the same Entered call as the
            // first one.
            dialog->EnterCompleteActions.push_back(std::move(onEntered));
            break;
        case DCState::Active:
            engine::Log::Info("This dialog has already entered and active. Invoking onComplete immediately.");
            if (onEntered) onEntered(AsyncResult::Succeeded);
            break;
        case DCState::None:
        case DCState::Initializing:
            // Must precede the entry: it sets the parent, position and drawing order that the
            // entry animation starts from.
            RegisterOnCanvas(dialog.Get(), canvasId);
            EnterDialog(dialog.Get(), std::move(onEntered));
            break;
    }
}

engine::Routine DialogManager::ShowInternalNextFrame(engine::Ref<DialogController> dialog, std::string canvasId,
                                                     DialogTransitionCallback onEntered) {
    // After the exit's final action, which may have destroyed the screen.
    co_await engine::NextFrame();
    // A screen destroyed by its exit is answered with Failed and not rebuilt, unlike in
    // ShowRoutine, which makes a new instance. One that still exists goes through the state switch
    // again.
    if (!dialog || dialog->gameObject()->IsDestroyPending()) {
        if (onEntered) onEntered(AsyncResult::Failed);
        co_return;
    }
    ShowInternal(dialog, canvasId, std::move(onEntered));
}

void DialogManager::EnterDialog(DialogController* dialog, DialogTransitionCallback onEntered) {
    // Added before BaseEnter, because a screen without an animation may call Entered from inside
    // Enter, and a callback added later would miss that walk.
    dialog->EnterCompleteActions.push_back(std::move(onEntered));
    dialog->BaseEnter();
}

// Fills both halves of the registration that Registered looks up. The key is the screen's Name,
// which BaseInitialize sets, so this can only run after initialisation.
void DialogManager::RegisterOnCanvas(DialogController* dialog, const std::string& canvasId) {
    CanvasControl* canvas = FindCanvas(canvasId);
    const std::string name = dialog->Name();
    _dialogs[name] = canvasId;
    if (canvas != nullptr) canvas->Dialogs[name] = dialog;
    dialog->gameObject()->SetActive(true);
    if (engine::RectTransform* panel = dialog->MainPanel()) panel->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    if (canvas != nullptr && canvas->MyCanvas) dialog->transform()->SetParent(canvas->MyCanvas->transform(), false);
    dialog->gameObject()->SetName(name);
    dialog->SetCanvas(canvasId);
    // Comes last because sorting reads canvas->Dialogs and reorders children of the canvas: the
    // screen must already be in the map and under its parent.
    SortCanvas(canvasId, dialog);
}

// 4. Sorting: higher SortingOrder is drawn on top; equal orders keep the map's (id) order.

void DialogManager::SortCanvas(const std::string& canvasId, DialogController* added) {
    CanvasControl* canvas = FindCanvas(canvasId);
    if (canvas == nullptr) return;
    // Without sort orders, the screen registered last is simply drawn on top.
    if (!canvas->UseDialogSortOrder) {
        added->transform()->SetAsLastSibling();
        return;
    }
    std::vector<DialogController*> sorted;
    for (const auto& [id, dialog] : canvas->Dialogs) {
        if (!dialog) continue;
        // upper_bound finds the place after all entries of the same order, which keeps equal ones
        // in map order. With A at 5, B at 0 and C at 5 the list grows as A, then B A, then B A C.
        auto at = std::upper_bound(sorted.begin(), sorted.end(), dialog->SortingOrder,
                                   [](int32_t order, const DialogController* d) { return order < d->SortingOrder; });
        sorted.insert(at, dialog.Get());
    }
    // Raising them in ascending order leaves the highest on top. Other children of the canvas end
    // up below all the sorted screens.
    for (DialogController* dialog : sorted) dialog->transform()->SetAsLastSibling();
}

// 5. Hiding and removing.

void DialogManager::HideInternal(const std::string& id, bool destroy, DialogTransitionCallback onExited) {
    auto registered = _dialogs.find(id);
    // A screen still being created also lands here, because it has no entry until ShowInternal.
    // Its caller hears Failed, and ShowRoutine destroys the instance once it sees that the loading
    // mark is gone.
    if (registered == _dialogs.end()) {
        engine::Log::Warning("The Dialog " + id + " does not exist and cannot be hidden.");
        _loading.erase(id);  // a creation under way is cancelled
        if (onExited) onExited(AsyncResult::Failed);
        return;
    }
    engine::Ref<DialogController> dialog = Registered(id);
    if (!dialog) {
        engine::Log::Error("The Dialog " + id + " Cannot be found in its Canvas: " + registered->second);
        // Drops an entry that no longer leads to a screen. The message above has to come first, as
        // it reads the canvas id through this iterator.
        _dialogs.erase(registered);
        if (onExited) onExited(AsyncResult::Failed);
        return;
    }
    const std::string& name = dialog->Name();
    switch (dialog->State()) {
        case DCState::Entering:
            engine::Log::Info("[DialogMgr] Cannot hide " + name + " yet, Entered() has not been called!");
            // The request is repeated in full once the entry is done. It carries the id instead of
            // the screen, so the registration is looked up afresh at that time.
            dialog->EnterCompleteActions.push_back(
                [self = Self(), id, destroy, onExited](AsyncResult) {
                    if (self) self->HideInternal(id, destroy, onExited);
                });
            break;
        case DCState::Hiding:
        case DCState::Removing:
            engine::Log::Warning("Dialog " + name + " is already exiting");
            // Joins the exit under way; the final action that exit was started with decides
            // whether the screen is destroyed.
            dialog->ExitCompleteActions.push_back(std::move(onExited));
            break;
        case DCState::Hidden:
            engine::Log::Info("Dialog " + name + " is already inactive");
            // No exit is run for a hidden screen, so the answer is Failed even when the next line
            // goes on to remove it. The caller is answered before the screen is destroyed.
            if (onExited) onExited(AsyncResult::Failed);
            FinishExit(dialog, destroy);
            break;
        default:
            // Added before BaseExit for the same reason as in EnterDialog: Exit may call Exited
            // straight away.
            dialog->ExitCompleteActions.push_back(std::move(onExited));
            dialog->BaseExit([self = Self(), dialog, destroy] {
                if (self) self->FinishExit(dialog, destroy);
            });
            break;
    }
}

// The end of every hide. Without `destroy` it changes nothing, and the screen stays registered for
// a later show.
void DialogManager::FinishExit(const engine::Ref<DialogController>& dialog, bool destroy) {
    if (!destroy || !dialog) return;
    dialog->BaseDestroy();
    // Name and canvas id are copied because they are still needed after the screen's object has
    // been handed over for destruction.
    const std::string name = dialog->Name();
    const std::string canvasId = dialog->Canvas();
    CanvasControl* canvas = FindCanvas(canvasId);
    if (canvas != nullptr) canvas->Dialogs.erase(name);
    auto registered = _dialogs.find(name);
    // The entry goes only if it still names this screen's canvas; an id registered on another
    // canvas in the meantime is left alone.
    if (registered != _dialogs.end() && registered->second == canvasId) _dialogs.erase(registered);
    DestroyObject(dialog->gameObject());
    // A canvas other than the default one goes with its last screen, and the next show that names
    // it creates it again. The default canvas stays even when empty.
    if (canvasId != kDefaultCanvasId && canvas != nullptr && canvas->Dialogs.empty()) {
        _canvases.erase(canvasId);
        DestroyObject(canvas->gameObject());
    }
}

void DialogManager::HandleHideFail(const std::string& dialog, DialogTransitionCallback onComplete) {
    engine::Log::Warning("The Dialog" + dialog + " does not exist.");
    RemoveFromMemory(dialog);
    if (onComplete) onComplete(AsyncResult::Failed);
}

// Removes the registration only; the screen's object is neither exited nor destroyed. The canvas
// is looked up before the erase because its id is read from the entry.
void DialogManager::RemoveFromMemory(const std::string& id) {
    auto registered = _dialogs.find(id);
    if (registered == _dialogs.end()) return;
    if (CanvasControl* canvas = FindCanvas(registered->second)) canvas->Dialogs.erase(id);
    _dialogs.erase(registered);
}

// 6. Orientation.

void DialogManager::ChangeCanvasOrientation(OrientationType orientation) {
    const bool portrait = orientation == OrientationType::Portrait;
    // The match value runs from 0.8 to 0 when turning to portrait and from 0 to 0.8 when turning
    // to landscape. The tween interpolates from this fixed start, not from the scaler's current
    // value.
    const float start = portrait ? 0.8f : 0.0f;
    const float target = portrait ? 0.0f : 0.8f;
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    // The scale factor the canvases will reach when the tween ends. In portrait the target 0
    // reduces it to w / kReferenceSize. In landscape at 2000 x 1000 the divisor is Lerp(0.5, 1,
    // 0.8) = 0.9 times kReferenceSize, giving 1000 / (0.9 * kReferenceSize).
    const float expected = portrait ? w / Lerp(kReferenceSize, kReferenceSize * w / h, target)
                                    : h / Lerp(kReferenceSize * h / w, kReferenceSize, target);

    for (const auto& [id, canvas] : _canvases) {
        // The tween outlives this call, so it captures a Ref and checks it at each step; the
        // canvas may be destroyed in the meantime.
        engine::Ref<CanvasControl> control = canvas;
        LumoTween::StepFunction(
            [control, start, target](float v) {
                if (!control || !control->MyScaler) {
                    LumoTween::KillTweensWithTag(kOrientationTweenTag);
                    return;
                }
                control->MyScaler->SetMatchWidthOrHeight(Lerp(start, target, v));
            },
            kOrientationTweenTime, EaseType::EaseOutQuad, {}, 0.0f, kOrientationTweenTag);
    }
    for (const auto& [id, canvasId] : _dialogs) {
        DialogController* dialog = Registered(id);
        engine::Canvas* canvas = GetCanvas(canvasId);
        // The safe-area panels run their own tween, from the present scale to the expected one,
        // because the scalers have only begun to move. With no canvas to ask, the start is 1.
        if (dialog != nullptr) dialog->AdjustForScreenSafe(canvas != nullptr ? canvas->scaleFactor() : 1.0f, expected);
    }
}

// 7. Shutdown.

engine::Routine DialogManager::Shutdown() {
    if (_listening) {
        Signal::RemoveListener<SignalType::ScreenOrientationChanged, &DialogManager::ChangeCanvasOrientation>(this);
        _listening = false;
    }
    // Stops the scaler tweens before the canvases they work on are destroyed.
    LumoTween::KillTweensWithTag(kOrientationTweenTag);
    // The ids are copied first because FinishExit erases from _dialogs, which would break a loop
    // running over the map itself.
    std::vector<std::string> ids;
    for (const auto& [id, canvas] : _dialogs) ids.push_back(id);
    for (const std::string& id : ids) {
        auto reported = std::make_shared<bool>(false);
        // Screens leave one after another, each wait ending when the callback is called. An id
        // that has vanished since the copy is answered at once with Failed, so it does not hold up
        // the loop; a screen still entering is waited for through its entry and its exit.
        HideInternal(id, true, [reported](AsyncResult) { *reported = true; });
        while (!*reported) co_await engine::NextFrame();
    }
    _dialogs.clear();
    for (auto& [id, canvas] : _canvases)
        if (canvas) DestroyObject(canvas->gameObject());
    _canvases.clear();
    if (_uiContainer) DestroyObject(_uiContainer->gameObject());
    _uiContainer.Reset();
    _loading.clear();
    // Leaves a frame for the destructions ordered above before the shutdown counts as done.
    co_await engine::NextFrame();
}

void DialogManager::OnDestroy() {
    // Covers a manager destroyed without Shutdown; after a Shutdown the flag is already false and
    // nothing is removed twice.
    if (_listening) Signal::RemoveListener<SignalType::ScreenOrientationChanged, &DialogManager::ChangeCanvasOrientation>(this);
    _listening = false;
    ManagerBase::OnDestroy();
}

// Queries and small operations.

CanvasControl* DialogManager::FindCanvas(const std::string& id) const {
    // Gives nullptr both for an unknown id and for a canvas that was destroyed while its entry
    // remained.
    auto it = _canvases.find(id);
    return it != _canvases.end() ? it->second.Get() : nullptr;
}

// Follows both halves of the registration, from id to canvas id to canvas to screen, and gives
// nullptr as soon as one link is missing or destroyed.
DialogController* DialogManager::Registered(const std::string& id) const {
    auto registered = _dialogs.find(id);
    if (registered == _dialogs.end()) return nullptr;
    CanvasControl* canvas = FindCanvas(registered->second);
    if (canvas == nullptr) return nullptr;
    auto it = canvas->Dialogs.find(id);
    return it != canvas->Dialogs.end() ? it->second.Get() : nullptr;
}

// Falls back to the default canvas, so the result need not be the canvas asked for. Callers that
// must have the exact one use FindCanvas.
engine::Canvas* DialogManager::GetCanvas(const std::string& type) const {
    CanvasControl* canvas = FindCanvas(type);
    if (canvas == nullptr) canvas = FindCanvas(kDefaultCanvasId);
    return canvas != nullptr ? canvas->MyCanvas.Get() : nullptr;
}

// The new place is not stored: on a canvas that uses sort orders, the next registration sorts all
// its screens again.
void DialogManager::MoveInCanvas(const std::string& id, bool toFront) {
    DialogController* dialog = _dialogs.count(id) ? Registered(id) : nullptr;
    if (dialog == nullptr) {
        engine::Log::Warning("Dialog " + id + " not found.");
        return;
    }
    if (toFront)
        dialog->transform()->SetAsLastSibling();
    else
        dialog->transform()->SetAsFirstSibling();
}

void DialogManager::DisableCanvas(const std::string& type, float fade) {
    CanvasControl* canvas = FindCanvas(type);
    engine::CanvasGroup* group = canvas != nullptr ? canvas->GetComponent<engine::CanvasGroup>() : nullptr;
    if (group == nullptr) return;
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    // A fade of 1 leaves the alpha as it is instead of setting it to 1: a group at 0.5 stays at
    // 0.5, while a fade of 0.3 takes it to 0.3.
    if (!engine::Mathf::Approximately(fade, 1.0f)) group->SetAlpha(fade);
}

void DialogManager::EnableCanvas(const std::string& type) {
    CanvasControl* canvas = FindCanvas(type);
    engine::CanvasGroup* group = canvas != nullptr ? canvas->GetComponent<engine::CanvasGroup>() : nullptr;
    if (group == nullptr) return;
    group->SetInteractable(true);
    group->SetBlocksRaycasts(true);
    // Sets full opacity whatever the alpha was before DisableCanvas; the earlier value is not
    // kept.
    group->SetAlpha(1.0f);
}

std::vector<std::pair<std::string, std::vector<std::string>>> DialogManager::DialogsByCanvas() const {
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    for (const auto& [canvasId, canvas] : _canvases) {
        // The entry is added before the check, so a destroyed canvas still appears, with an empty
        // list.
        auto& entry = out.emplace_back(canvasId, std::vector<std::string>());
        if (!canvas) continue;
        for (const auto& [id, dialog] : canvas->Dialogs) entry.second.push_back(id);
    }
    return out;
}

void DialogManager::PrintDialogs() const {
    std::string text = "CURRENT DIALOGS";
    for (const auto& [canvasId, canvas] : _canvases) {
        text += "\n    CANVAS: " + canvasId;
        if (!canvas) continue;
        for (const auto& [id, dialog] : canvas->Dialogs) text += "\n        " + id;
    }
    engine::Log::Info(text);
}

// Objects go back through the asset manager that instantiated them; the engine's own Destroy is
// the fallback when that manager no longer exists. Null is ignored, so callers need not check.
void DialogManager::DestroyObject(engine::GameObject* object) {
    if (object == nullptr) return;
    if (AssetManager* assets = Manager::AssetManager())
        assets->Destroy(object);
    else
        Destroy(object);
}
