#pragma once
// InfiniteScroll: the studio's endlessly wrapping horizontal picker. A fixed ring of `Width` slot
// panels rides a moving strip (`Container`); each slot holds one item panel made from the owner
// screen's module templates, and a slot that wraps from one end of the ring to the other gets a
// fresh panel bound to the next item. Slot i rests at x = HorzSpacing * (Width - 1) / 2 -
// HorzSpacing * i (slot 0 rightmost); the strip's x = 0 is the centre.
//
// Owners set HorzSpacing, fill the list (SetItems, SetGroupedItems), then may slide, jump,
// select and Clear it. The list hears presses, drags, releases, clicks and pointer exits through
// the pointer event trigger on its own object: the strip follows the finger, a fling comes to
// rest on a slot boundary, a tap selects (and with CenterWhenSelected centres) an item, and with
// DragableItems an item lifted far enough leaves the strip and follows the finger under the
// owner screen until it is released.
//
// Ownership: the owner creates and destroys the panels; the list holds weak handles to the
// owner, its slots and panels, and every slide's end action holds one to the list, so anything
// destroyed mid-slide or mid-drag is skipped. At most one strip slide runs at a time; each new
// one force-ends the running one first (its end actions run).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/inventory/InvType.h"
#include "content/tables/BaseInventoryData.h"
#include "content/tables/InventoryGroupData.h"
#include "core/tween/Easing.h"
#include "core/tween/LumoTweenSet.h"
#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "painting/lists/DirectionType.h"
#include "painting/lists/InfiniteScrollDebugger.h"
#include "painting/lists/InfiniteScrollModule.h"
#include "places/dialogs/DialogController.h"

class InfiniteScroll : public engine::Component {
public:
    using Item = std::shared_ptr<BaseInventoryData>;
    using Items = std::vector<Item>;
    using Action = std::function<void()>;

    // Scene data.
    engine::Ref<engine::RectTransform> Container;
    // Builds one slot panel under the strip; its anchored y is the slot's y. Without one a bare
    // rect is made.
    engine::Resources::TemplateBuilder SlotTemplate;
    int Width = 0;
    float VerticalSpacing = 0.0f;
    float HorzSpacing = 0.0f;
    bool LeftToRight = false;
    bool SelectCentered = false;
    bool FocusCentered = false;
    bool FreeDrag = false;
    bool CenterWhenSelected = false;
    bool DragableItems = false;
    DirectionType DragOutDirection = DirectionType::None;
    bool UseCurve = false;
    float CurveHeight = 0.0f;
    float CurveWidth = 0.0f;
    bool VisualizeDebug = false;
    engine::Ref<engine::EventTrigger> Trigger;

    void SetSpacing(float spacing) { HorzSpacing = spacing; }
    void SetFocusCentered(bool focus) { FocusCentered = focus; }

    // Read-only state.
    int CenterPointer() const;
    std::string CenterItemId() const;
    InfiniteScrollModule* FocusedModule() const { return _focusedModule.Get(); }
    InfiniteScrollModule* SelectedModule() const { return _selectedModule.Get(); }
    const Item& SelectedItem() const { return _selectedItem; }
    bool Initialized() const { return _initialized; }
    bool DragItem() const {
        return DragableItems && _touchedModule && !_touchedModule->IsSelected() && _touchedModule->Id() != "Divider";
    }
    bool Busy() const { return _busy; }
    bool ScrollActive() const { return _scrollActive; }
    bool Touching() const { return _touching; }
    bool PlacingDraggedItem() const { return _placingDraggedItem; }
    float ScaleFactor() const { return _scaleFactor; }
    float ContainerWidth() const { return _containerWidth; }
    float ReleaseVelocity() const { return _releaseVelocity; }
    bool Sliding() const { return _tween && _tween->Active(); }
    int ItemsLength() const { return _itemsLength; }
    int TopPointer() const { return _topPointer; }
    int BotPointer() const { return _botPointer; }
    float TopSlotPos() const { return _topSlotPos; }
    float BotSlotPos() const { return _botSlotPos; }
    const Items& ItemList() const { return _items; }
    int SlotCount() const { return static_cast<int>(_slots.size()); }
    engine::RectTransform* Slot(int i) const {
        return i >= 0 && i < static_cast<int>(_slots.size()) ? _slots[i].Get() : nullptr;
    }
    InfiniteScrollModule* Panel(int i) const {
        return i >= 0 && i < static_cast<int>(_swatches.size()) ? _swatches[i].Get() : nullptr;
    }
    // The slot index holding the panel, or -1.
    int SlotOf(const InfiniteScrollModule* panel) const;
    // The x a slot rests at.
    float RestX(int i) const;

    // Owner operations.
    virtual void DeleteModule(const Item& item, std::function<void(const Item&)> completeCallback);
    virtual void Clear();
    virtual void CalculateContainerWidth();
    // The grouped variant's fill from a group table; a no-op here.
    virtual void SetGroupedItems(const Items& items, std::vector<InventoryGroupData>& groups, DialogController* owner,
                                 InvType type, const std::string& moduleTemplate, const Item& selected);
    virtual void SetGroupedItems(const std::vector<Items>& arrays, DialogController* owner, InvType type,
                                 const std::string& moduleTemplate, const std::string& dividerTemplate,
                                 const Item& selected);
    virtual void SetItems(const Items& items, DialogController* owner, InvType type,
                          const std::string& moduleTemplate, const Item& selected);
    virtual void ResetItems(const Item& selected, const Item& centered);
    virtual void JumpToLastInGroup(const std::string& groupId, bool select, Action endAction);
    virtual void JumpToFirstInGroup(const std::string& groupId, bool select, Action endAction);
    virtual void FillContent(const Item& selected, const std::string& moduleTemplate,
                             const std::string& dividerTemplate);
    // The item at a ring index; a fresh blank item (kept until the next call) for an index
    // without one.
    virtual const Item& ItemAtIndex(int index) const;
    virtual int FindStartingItem(const Item& selected) const;
    virtual void EvaluateSlotShift();
    // Replaces slot i's panel by a fresh one bound to the item; the new panel or nullptr.
    virtual InfiniteScrollModule* SetSlot(int slot, const Item& item);
    virtual void ShiftSlot(int slot, bool up);

    void SetScaleFactor();
    void SlideIn();
    void SetSelected(const Item& item);
    void JumpToItem(const Item& item, bool select, Action endAction);
    void SettleOnStartItem(float distance, float time, Action end);
    Item GetDataItemById(const std::string& id) const;
    InfiniteScrollModule* FindActiveModuleWithId(const std::string& id) const;
    void AddToPointers(int amount);
    void AddToPointer(bool bot, int amount);
    void ApplyCurve();
    void EvaluateFocus();
    // The moving part of a frame: EvaluateSlotShift, then EvaluateFocus over the same scan.
    void EvaluateRing();

    // Pointer side.
    void OnPress(const engine::PointerEventData& data);
    void OnDragStep(const engine::PointerEventData& data);
    void OnRelease(const engine::PointerEventData& data);
    void OnClick(const engine::PointerEventData& data);
    void OnExit(const engine::PointerEventData& data);
    void SelectModule(InfiniteScrollModule* panel, bool allowSlide);
    void SlideSelectItems(InfiniteScrollModule* panel, Action onComplete);
    void SlideItems(float velocity);
    void EndTweenSimple(Action endAction);
    static bool IsVectorInDirection(const engine::Vector2& v, DirectionType dir, bool exclusive);
    // The lift height, as a share of the screen height, above which a lifted panel leaves.
    static float DragOutLimit(float aspect);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Creates the slots (once per fill after a Clear).
    void Initialize(const std::string& canvas);
    void FocusModule(int i);
    // The panel of the first slot under the screen point, or nullptr.
    InfiniteScrollModule* GetContainingModule(const engine::Vector2& position);
    // The slot with the greatest / least x, leaving out `except`; -1 when none.
    int FindTopSlot(int except = -1) const;
    int FindBottomSlot(int except = -1) const;
    // FindTopSlot (top) or FindBottomSlot over the last scan's x values.
    int ScannedExtreme(int except, bool top) const;
    // Force-ends the running strip slide (its end actions run) and forgets it.
    void EndSlide();
    // A strip slide by `distance`; at its end the slide is forgotten and `end` runs.
    void MoveStrip(float distance, float time, EaseType ease, Action end);
    void SlideToModule(InfiniteScrollModule* panel, Action endAction);
    void NewSlideToItem(const Item& item, Action endAction);
    void EndTweenSelect();
    void DragOutTouched();
    void ForceDragOut(const engine::Vector2& position);
    // False (with an error) for a spacing that cannot place slots.
    bool SpacingUsable() const;
    bool IsDividerId(const std::string& id) const;
    engine::Camera* CanvasCamera() const;
    void DestroyPanel(InfiniteScrollModule* panel);

    engine::Ref<InfiniteScrollDebugger> _scrollDebugger;
    Items _items;
    std::vector<engine::Ref<engine::RectTransform>> _slots;
    std::vector<engine::Ref<InfiniteScrollModule>> _swatches;
    bool _initialized = false;
    float _scaleFactor = 1.0f;
    float _releaseVelocity = 0.0f;
    std::shared_ptr<LumoTweenSet> _tween;
    bool _touching = false;
    float _topSlotPos = 0.0f;
    float _botSlotPos = 0.0f;
    int _topPointer = 0;
    int _botPointer = 0;
    engine::Ref<DialogController> _controller;
    engine::Ref<InfiniteScrollModule> _selectedModule;
    engine::Ref<InfiniteScrollModule> _touchedModule;
    engine::Ref<InfiniteScrollModule> _focusedModule;
    Item _selectedItem;
    // What ItemAtIndex handed out last for an index without an item.
    mutable Item _blankItem;
    engine::Vector2 _touchPosition;
    engine::Vector2 _touchedDrag;
    engine::Ref<engine::Canvas> _ctrlCanvas;
    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::RectTransform> _dragFromRect;
    bool _placingDraggedItem = false;
    Easing::Function _curve = nullptr;
    float _curveWidthFactor = 0.0f;
    bool _scrollActive = true;
    float _containerWidth = 1150.0f;
    float _usableScreenWidth = 0.0f;
    bool _scaleFactorSet = false;
    std::string _moduleName;
    std::string _dividerName;
    InvType _inventoryType = InvType::None;
    int _itemsLength = 0;
    bool _busy = false;
    // Whether a selection was under way when the current press came; its click is judged by it.
    bool _busyAtPress = false;
    // Counts slides, so that a slide's end forgets only itself.
    int _slideSerial = 0;
    bool _curveWarned = false;
    // Slot and strip x at the last EvaluateSlotShift scan; NaN for a slot that was gone.
    std::vector<float> _slotX;
    float _scanContainerX = 0.0f;
    // The one slot at the centre at the last scan (-1 for none, kManyCentred for more), and the
    // slot its wrap moved (-1 for none).
    static constexpr int kManyCentred = -2;
    int _scanCentred = -1;
    int _scanWrapped = -1;
    // The scan's top and bottom slots (-1 for none), and whether x fell from each slot to the
    // next all the way round but at the top one (no ties, no gone slot).
    int _scanTop = -1;
    int _scanBot = -1;
    bool _scanOrdered = false;
    // Set while the scan's wrap runs: _slotX is in step with the slots.
    bool _scanFresh = false;
};
