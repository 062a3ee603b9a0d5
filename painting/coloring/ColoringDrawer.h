#pragma once
// The base of the tool box's drawers: a panel (Frame) that slides up out of the box when opened
// and down when closed, with the lists of what the tool in hand paints with. The tool box makes
// one drawer at a time from its module templates (AddModule, which runs Initialize); a closed
// drawer destroys itself, so every opening starts from a fresh instance whose defaults come from
// the HUD's selections or the item handed to Open.
//
// Life (on an EnumStates machine): Inactive (made, lists empty) -> Open -> Closed (lists filled,
// Activate) -> Opening (HandleOpen slides it in) -> Open -> Close -> Closing (HandleClose slides
// it out) -> Closed(): destroyed, back to Inactive. A close asked for while opening waits until
// the drawer is open; a second close while closing replaces the pending end action; an open or
// close in any other state runs its end action at once.
//
// Ownership: the owner screen creates and destroys the drawer. The drawer holds its owner by a
// Ref, and every slide's end holds a Ref to the drawer, so a drawer destroyed mid-slide is
// skipped. Queued actions run in order and are taken off their list before they run.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/states/EnumStates.h"
#include "core/tween/LumoTweenSet.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "painting/coloring/ColorDrawer.h"
#include "painting/coloring/DrawerState.h"
#include "places/dialogs/DialogModule.h"

class ColoringAssets;
class ColoringHud_Ctrl;
class ColoringTools_Ctrl;
class DialogController;
class InfiniteScroll;

class ColoringDrawer : public DialogModule {
public:
    using Action = std::function<void()>;

    // Template data.
    ColorDrawer Type = ColorDrawer::Colors;
    engine::Ref<engine::RectTransform> Frame;
    engine::Ref<engine::RectTransform> Anchor;

    engine::GameObject* Obj() const;
    DrawerState State() const { return _state.CurrentState(); }
    const std::string& SelectedId() const { return _selectedId; }
    ColoringTools_Ctrl* Controller() const { return _myController.Get(); }
    // The id of the item the drawer holds selected, "" for none.
    virtual std::string SelectedItemId() const { return {}; }

    // Takes the owner, builds the state machine, then Reset.
    void Initialize() override;
    void Terminate() override {}
    // Destroys the drawer's object through its owner while it exists.
    virtual void Deactivate();
    // Fills the lists.
    virtual void Activate() {}
    virtual void Reset(DialogController* owner) = 0;
    virtual void HandleOpen() = 0;
    virtual void HandleClose() = 0;

    void Open(const std::string& selected, Action endAction);
    void Close(Action endAction);
    // Re-parents Frame under the rect, keeping its world position.
    void SetAnchor(engine::RectTransform* rect);

protected:
    // Called by HandleOpen and HandleClose when their motion ends.
    void Opened();
    void Closed();

    // The motions shared by the opened drawers: Frame rests at `at` with the main list cleared;
    // opening slides Frame up by 240 from (0, -240) over 0.5 s while the list slides in; closing
    // slides it down by 240 over 0.3 s. Each ends in Opened or Closed. Opening adds the drawer's
    // listeners; they go when it has closed.
    void ResetFrame(const engine::Vector2& at, InfiniteScroll* list);
    void SlideOpen(InfiniteScroll* list);
    void SlideClose();
    // The listeners a drawer keeps while open.
    virtual void AddListeners() {}
    virtual void RemoveListeners() {}

    ColoringHud_Ctrl* Hud() const;
    static ColoringAssets* Assets();
    void OnDestroy() override;

    EnumStates<DrawerState> _state;
    engine::Ref<ColoringTools_Ctrl> _myController;
    std::vector<Action> _openedActions;
    std::vector<Action> _closedActions;
    std::string _selectedId;
    std::shared_ptr<LumoTweenSet> _slide;

private:
    void SetStates();
    static void RunAll(std::vector<Action>& actions);
};
