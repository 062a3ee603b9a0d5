/*
 * Drives an InfiniteScroll list with hand-made pointer events and hands back what its panels were
 * told. SetUp builds the canvas, the owner screen and an empty list; a test then fills the list,
 * through Fill or its own SetItems call, and steps a frame before it looks at slots. Tap and
 * DragFrom send the list Pointer data, and the results are read from the panels' counters, the
 * strip position and the captured log. Screen points are worked out from the live strip, so they
 * must be asked for again once it has moved.
 */
#pragma once
// A scroll list on a plain owner screen under an overlay canvas filling a 2048 x 1536 screen,
// with panels that record every call the list makes on them. Screen x of a slot at strip x is
// 1024 + x; the list's band lies along the bottom of the screen (y 50 .. 250, its middle at 150).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tween/LumoTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "painting/lists/InfiniteScroll.h"
#include "painting/lists/InfiniteScrollModule.h"
#include "places/dialogs/DialogController.h"
#include "tests/places/PlacesTestKit.h"

// Counts the list's calls; any item is accepted.
class ScrollTestPanel : public InfiniteScrollModule {
public:
    int Marks = 0, Selects = 0, Unselects = 0, Touches = 0, DragOuts = 0, Releases = 0, Returns = 0, Inits = 0;
    bool FailSelect = false;
    // While false, DragOut is counted but goes no further; true also hands the call on to the base
    // class.
    bool SelectOnDragOut = false;  // the base behaviour

    void Initialize() override { ++Inits; }
    void SetData(const Item& item) override {
        BaseData = item;
        _id = item ? item->Id : std::string();
        gameObject()->SetName(_id);
    }
    // A refused Select gives its reason in `failure` and leaves _selected as it was, yet the
    // attempt is still counted.
    bool Select(std::string& failure) override {
        ++Selects;
        if (FailSelect) {
            failure = "it was told to fail";
            return false;
        }
        _selected = true;
        return true;
    }
    void Unselect() override {
        ++Unselects;
        _selected = false;
    }
    void MarkSelected() override {
        ++Marks;
        _selected = true;
    }
    void Touch() override { ++Touches; }
    void DragOut() override {
        ++DragOuts;
        if (SelectOnDragOut) InfiniteScrollModule::DragOut();
    }
    void ReleaseDragOut(const engine::Vector2&) override { ++Releases; }
    void ReturnToDrawer() override { ++Returns; }
};

class ScrollTestOwner : public DialogController {
public:
    engine::Routine Initialize() override { co_return; }
    void Terminate() override {}
    void Enter() override { Entered(); }
    void Exit() override { Exited(); }
};

class ScrollListTestKit : public PlacesTestKit {
protected:
    using Item = InfiniteScroll::Item;
    using Items = InfiniteScroll::Items;

    ScrollListTestKit() {
        Only({"AssetManager"});
        // SlotScreen relies on this width: its 1024 is half of 2048.
        ScreenSize(2048, 1536);
    }

    void SetUp() override {
        PlacesTestKit::SetUp();
        canvas = engine::Canvas::Create("TestCanvas");
        engine::RectTransform* ownerRect = engine::RectTransform::Create("Owner", canvas->transform());
        ownerRect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
        ownerRect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
        ownerRect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
        owner = ownerRect->gameObject()->AddComponent<ScrollTestOwner>();
        // Both names lead to the same builder, so a divider is a recording panel too and PanelAt's
        // cast holds for it.
        owner->Modules = {{"Panel", &BuildPanel}, {"DividerPanel", &BuildPanel}};
        engine::RectTransform* listRect = engine::RectTransform::Create("List", ownerRect);
        listRect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
        listRect->SetAnchorMax(engine::Vector2(1.0f, 0.0f));
        // The anchors span the parent's width, so a zero x keeps that width; they meet in y, so
        // 200 is the height itself.
        listRect->SetSizeDelta(engine::Vector2(0.0f, 200.0f));
        listRect->SetAnchoredPosition(engine::Vector2(0.0f, 150.0f));
        engine::RectTransform* container = engine::RectTransform::Create("Container", listRect);
        container->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
        list = listRect->gameObject()->AddComponent<InfiniteScroll>();
        list->Container = container;
        list->Width = 11;
        list->HorzSpacing = 100.0f;
        list->VerticalSpacing = 100.0f;
    }

    static engine::GameObject* BuildPanel(engine::Transform* parent) {
        engine::RectTransform* rect = engine::RectTransform::Create("Panel", parent);
        rect->SetSizeDelta(engine::Vector2(90.0f, 90.0f));
        rect->gameObject()->AddComponent<ScrollTestPanel>();
        return rect->gameObject();
    }

    static Items MakeItems(int count, const std::string& prefix = "item") {
        Items items;
        for (int i = 0; i < count; ++i) items.push_back(std::make_shared<BaseInventoryData>(prefix + std::to_string(i)));
        return items;
    }

    // Fills the list and lets its Start run.
    void Fill(int count, int selected = -1) {
        // Kept in the fixture so that a test can compare the list's items with these very
        // pointers. `selected` must be below `count`; any negative value selects nothing.
        items = MakeItems(count);
        list->SetItems(items, owner, InvType::Color, "Panel", selected >= 0 ? items[selected] : nullptr);
        Step(1);
    }

    // The cast is unchecked: use this only when the list was filled with panels made by
    // BuildPanel.
    ScrollTestPanel* PanelAt(int slot) const { return static_cast<ScrollTestPanel*>(list->Panel(slot)); }
    float StripX() const { return list->Container->anchoredPosition().x; }
    // The slot at the centre (strip x + slot x within half a pitch), or -1.
    int CentreSlot() const {
        // With a pitch of 100 a slot counts as centred when it is less than 50 away; at exactly 50
        // it does not, so a strip halfway between two slots gives -1.
        for (int i = 0; i < list->SlotCount(); ++i)
            if (std::fabs(StripX() + list->Slot(i)->anchoredPosition().x) < list->HorzSpacing * 0.5f) return i;
        return -1;
    }
    std::string CentreId() const {
        const int slot = CentreSlot();
        return slot >= 0 && list->Panel(slot) ? list->Panel(slot)->Id() : std::string();
    }
    // Screen point of a slot's centre at the band's height.
    engine::Vector2 SlotScreen(int slot) const {
        return engine::Vector2(1024.0f + StripX() + list->Slot(slot)->anchoredPosition().x, 150.0f);
    }

    engine::PointerEventData Pointer(engine::Vector2 pos, engine::Vector2 delta = {}, bool dragging = false,
                                     bool eligible = true) const {
        engine::PointerEventData data(nullptr);
        data.position = pos;
        data.delta = delta;
        data.dragging = dragging;
        data.eligibleForClick = eligible;
        return data;
    }
    // No frame runs between the three calls. The release and the click both carry `end`, so a
    // finger that slid is played by passing two different points.
    void Tap(engine::Vector2 pos, engine::Vector2 end) {
        list->OnPress(Pointer(pos));
        list->OnRelease(Pointer(end));
        list->OnClick(Pointer(end));
    }
    // A press at `from`, drag steps of `step`, no release.
    void DragFrom(engine::Vector2 from, engine::Vector2 step, int steps) {
        list->OnPress(Pointer(from));
        engine::Vector2 pos = from;
        for (int i = 0; i < steps; ++i) {
            pos = pos + step;
            // The position moves before it is sent, so the first drag event is already one step
            // away from the press. From y 150 with steps of 30, six steps end at 330, above the
            // band's top at 250.
            list->OnDragStep(Pointer(pos, step, true, false));
            Step(1);
        }
        last = pos;
    }
    int Count(const std::string& text) const { return log.Count(text); }

    engine::LogCapture log;
    engine::Canvas* canvas = nullptr;
    ScrollTestOwner* owner = nullptr;
    InfiniteScroll* list = nullptr;
    Items items;
    engine::Vector2 last;
};
