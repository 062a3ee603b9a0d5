/*
 * Runs a sliding panel through its state machine. Open and Close queue end actions and change the
 * state, the state's OnEnter calls the subclass's HandleOpen or HandleClose, and the end of the
 * motion calls Opened or Closed, which set the resting state and run the queue. Subclasses supply
 * Reset, the handlers and any listeners, and can use SlideOpen and SlideClose as ready-made
 * motions. Both directions share the _slide handle, so each new motion kills the one before it.
 */
#include "painting/coloring/ColoringDrawer.h"

#include <utility>

#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "core/tween/LumoTween.h"
#include "engine/core/GameObject.h"
#include "painting/coloring/ColoringHud_Ctrl.h"
#include "painting/coloring/ColoringTools_Ctrl.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/lists/InfiniteScroll.h"
#include "painting/surfaces/SurfaceManager.h"
#include "places/dialogs/DialogManager.h"
#include "places/framework/LocationManager.h"

engine::GameObject* ColoringDrawer::Obj() const { return Frame ? Frame->gameObject() : nullptr; }

// The state machine is built before Reset, so a subclass's Reset can rely on it. _myController
// stays null when the owner is some other kind of screen, so users of Controller() must allow for
// null.
void ColoringDrawer::Initialize() {
    _myController = dynamic_cast<ColoringTools_Ctrl*>(Parent.Get());
    SetStates();
    Reset(Parent.Get());
}

void ColoringDrawer::SetStates() {
    _state.CreateStates(DrawerState::Inactive, true);
    engine::Ref<ColoringDrawer> self(this);
    _state.GetState(DrawerState::Opening)->OnEnter = [self] {
        if (self) self->HandleOpen();
    };
    _state.GetState(DrawerState::Closing)->OnEnter = [self] {
        if (self) self->HandleClose();
    };
}

void ColoringDrawer::RunAll(std::vector<Action>& actions) {
    // The list is swapped into a local before the loop, so an action that calls Open or Close adds
    // to the emptied member list and not to the vector being walked.
    std::vector<Action> run;
    run.swap(actions);
    for (Action& action : run)
        if (action) action();
}

// One call can pass through several states: an Inactive drawer is activated and becomes Closed,
// and the second test then takes it on to Opening.
void ColoringDrawer::Open(const std::string& selected, Action endAction) {
    _selectedId = selected;
    if (_state.Is(DrawerState::Inactive)) {
        Activate();
        _state.SetState(DrawerState::Closed);
    }
    if (_state.Is(DrawerState::Closed)) {
        // Queued before the state changes, because SlideOpen without a Frame reaches Opened at
        // once, and Opened empties this list.
        _openedActions.push_back(std::move(endAction));
        _state.SetState(DrawerState::Opening);
        return;
    }
    if (endAction) endAction();
}

void ColoringDrawer::Opened() {
    // Open has to be set before the queue runs: a Close that was waiting is in that queue and
    // slides the drawer out only if it finds this state.
    _state.SetState(DrawerState::Open);
    RunAll(_openedActions);
}

void ColoringDrawer::Close(Action endAction) {
    if (_state.Is(DrawerState::Open)) {
        _closedActions.push_back(std::move(endAction));
        _state.SetState(DrawerState::Closing);
    } else if (_state.Is(DrawerState::Opening)) {
        // The opening's own end action is dropped here and will not run; a further Close while
        // opening likewise replaces the one waiting.
        _openedActions.clear();
        engine::Ref<ColoringDrawer> self(this);
        _openedActions.push_back([self, endAction] {
            if (self) self->Close(endAction);
        });
    } else if (_state.Is(DrawerState::Closing)) {
        _closedActions.clear();
        _closedActions.push_back(std::move(endAction));
    } else if (endAction) {
        endAction();
    }
}

void ColoringDrawer::Closed() {
    // The choice that closes the box hides it inside the choice's own signal, before the drawer
    // hears it; so the drawer keeps listening while it slides out.
    RemoveListeners();
    Deactivate();
    _state.SetState(DrawerState::Inactive);
    Signal::Send<SignalType::ColoringDrawerClosed>(Type);
    Reset(Parent.Get());
    RunAll(_closedActions);
}

void ColoringDrawer::Deactivate() {
    if (gameObject() == nullptr || gameObject()->IsDestroyPending()) return;
    if (Parent)
        Parent->DestroyModule(this);
    else
        Destroy(gameObject());
}

void ColoringDrawer::SetAnchor(engine::RectTransform* rect) {
    if (Frame && rect) Frame->transform()->SetParent(rect->transform(), true);
}

void ColoringDrawer::ResetFrame(const engine::Vector2& at, InfiniteScroll* list) {
    if (Frame) Frame->SetAnchoredPosition(at);
    if (list) list->Clear();
}

void ColoringDrawer::SlideOpen(InfiniteScroll* list) {
    engine::Ref<ColoringDrawer> self(this);
    if (_slide) _slide->Kill();
    if (Frame) {
        Frame->SetAnchoredPosition(engine::Vector2(0.0f, -240.0f));
        // The move is relative, so the start at -240 plus 240 brings Frame to rest at y 0.
        _slide = LumoTween::UIMoveBy(Frame.Get(), engine::Vector3(0.0f, 240.0f, 0.0f), 0.5f, EaseType::EaseOutQuart,
                                     [self] {
                                         if (self) self->Opened();
                                     });
    }
    if (list) list->SlideIn();
    AddListeners();
    if (!Frame) Opened();
}

void ColoringDrawer::SlideClose() {
    engine::Ref<ColoringDrawer> self(this);
    if (_slide) _slide->Kill();
    if (!Frame) {
        Closed();
        return;
    }
    _slide = LumoTween::UIMoveBy(Frame.Get(), engine::Vector3(0.0f, -240.0f, 0.0f), 0.3f, EaseType::EaseInQuart,
                                 [self] {
                                     if (self) self->Closed();
                                 });
}

ColoringHud_Ctrl* ColoringDrawer::Hud() const {
    DialogManager* dialogs = Manager::DialogManager();
    return dialogs ? dialogs->GetDialog<ColoringHud_Ctrl>() : nullptr;
}

ColoringAssets* ColoringDrawer::Assets() {
    LocationManager* places = Manager::LocationManager();
    SurfaceManager* surfaces = places ? places->ActiveSurfaceManager.Get() : nullptr;
    return surfaces ? surfaces->Assets.Get() : nullptr;
}

void ColoringDrawer::OnDestroy() {
    RemoveListeners();
    if (_slide) _slide->Kill();
    _slide.reset();
}
