// The line-art picker with its page and book panels, and the create-a-page HUD, on a sticker
// stack outside any place.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/inventory/InvType.h"
#include "content/inventory/StickerItem.h"
#include "content/tables/InventoryGroupData.h"
#include "core/signals/Signal.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "painting/coloring/CreateAPageHUD_Ctrl.h"
#include "painting/coloring/LineArtGroup_ScrollMod.h"
#include "painting/coloring/LineArt_Ctrl.h"
#include "painting/coloring/LineArt_ScrollMod.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/lists/InfiniteGroupScroll.h"
#include "painting/surfaces/SurfaceManager.h"
#include "painting/surfaces/SurfaceStack.h"
#include "painting/surfaces/UndoItem.h"
#include "places/dialogs/DialogManager.h"
#include "tests/places/PlacesTestKit.h"

namespace lineartpickertest {

using engine::Vector2;

// Every SelectSticker sent: the item's id, the position and the item's drag flag and offset.
struct Sent {
    std::string id;
    Vector2 pos;
    bool dragOut;
    engine::Vector3 offset;
};
struct StickerLog {
    std::vector<Sent> sent;
    // The flag and offset are copied while the signal is handled; the same item is sent again
    // later with other values, so keeping a reference to it would lose the first record.
    void Heard(const StickerItem& item, const Vector2& pos) { sent.push_back({item.Id, pos, item.DragOut, item.DragOffset}); }
};

// A history entry that changes nothing: the HUD test needs just the number of steps that can be
// undone or redone.
class NoopStep : public UndoItem {
public:
    void Undo() override {}
    void Redo() override {}
};

// Six pages, "cat_0" .. "cat_2" in the book "LA_Pets" and "sea_0" .. "sea_2" in "LA_Sea", on the
// active sticker stack; with the table the books sort sea before pets.
class LineArtPickerTest : public PlacesTestKit {
protected:
    LineArtPickerTest() {
        Only({"AssetManager", "DataManager", "SoundManager", "DialogManager", "LocationManager"});
        ScreenSize(2048, 1536);
        FrameRate(60);
    }

    void SetUp() override {
        PlacesTestKit::SetUp();
        UseEmptyAssets();
    }

    // Registers content, starts the managers and fills the stack, in that order. A failed ASSERT
    // in here returns from Start alone, and the test's own checks run next.
    void Start(bool withTable) {
        // The data manager wants at least one table.
        engine::ContentCatalog::RegisterText("ColorsData", R"({"Id": "ColorsData", "Colors": [{"Id": "0", "Color": "D7263D"}]})",
                                             {"Data"});
        // The LineArt list is empty: the pages come from the stack below and the table gives just
        // the books. Sort 1 puts LA_Sea before LA_Pets with 2, the reverse of the order in which
        // the rows stand.
        if (withTable)
            engine::ContentCatalog::RegisterText("LineArtData", R"({"Id": "LineArtData", "LineArt": [],
                "Groups": [{"Id": "LA_Pets", "Sort": 2, "Asset": "Pets"}, {"Id": "LA_Sea", "Sort": 1, "Asset": "Sea"}]})",
                                                 {"Data"});
        ASSERT_TRUE(InitializeAll());
        dialogs = Get<DialogManager>("DialogManager");
        stack = SurfaceStack::Build(false);
        stack->Initialize();
        for (const char* book : {"cat", "sea"})
            for (int i = 0; i < 3; ++i) {
                StickerData row;
                row.Id = std::string(book) + "_" + std::to_string(i);
                row.Asset = "LineArt_" + row.Id;
                // The std::string makes this a comparison of text; comparing two char pointers
                // would compare addresses.
                stack->Assets->AddItem(InvType::LineArt, std::make_shared<StickerItem>(book == std::string("cat") ? "LA_Pets" : "LA_Sea",
                                                                                       row, nullptr));
            }
        Signal::AddListener<SignalType::SelectSticker, &StickerLog::Heard>(&stickers);
    }
    // Also called by hand at the top of a loop, before any Start; the removal then meets no
    // listener of this fixture.
    void TearDown() override {
        Signal::RemoveListener<SignalType::SelectSticker, &StickerLog::Heard>(&stickers);
        PlacesTestKit::TearDown();
    }

    // Shows the picker and waits a second, long enough for the drawer's slide to end. The result
    // can be null, which the first test checks.
    LineArt_Ctrl* ShowPicker() {
        dialogs->Show<LineArt_Ctrl>();
        StepSeconds(1.0f);
        return dialogs->GetDialog<LineArt_Ctrl>();
    }
    // Searches the slots of the list, not the items, so it finds a page just while a panel shows
    // it. The cast drops an empty slot and a panel of another type; without a match the result is
    // null.
    LineArt_ScrollMod* Page(LineArt_Ctrl& picker, const std::string& id) const {
        InfiniteGroupScroll* list = picker.ItemsScroll.Get();
        for (int i = 0; i < list->SlotCount(); ++i)
            if (auto* page = dynamic_cast<LineArt_ScrollMod*>(list->Panel(i)); page && page->Id() == id) return page;
        return nullptr;
    }
    // The id of the panel nearest the list's centre.
    static std::string CentreId(const LineArt_Ctrl& picker) {
        const InfiniteGroupScroll* list = picker.ItemsScroll.Get();
        std::string best;
        float nearest = 1e9f;
        for (int i = 0; i < list->SlotCount(); ++i) {
            // Slots are placed inside the container, which itself moves when the list scrolls, so
            // the sum is the slot's distance from the centre: container at -340 and slot at 340
            // give 0.
            const float x = std::fabs(list->Container->anchoredPosition().x + list->Slot(i)->anchoredPosition().x);
            // Strictly less, so of two panels equally near the earlier slot wins. With no panel at
            // all the id stays empty.
            if (list->Panel(i) && x < nearest) {
                nearest = x;
                best = list->Panel(i)->Id();
            }
        }
        return best;
    }
    static Vector2 ScreenOf(const engine::Component& panel) {
        const engine::Vector3 p = panel.transform()->position();
        return Vector2(p.x, p.y);
    }
    static engine::PointerEventData Pointer(Vector2 pos, Vector2 delta = {}, bool dragging = false) {
        engine::PointerEventData data(nullptr);
        data.position = pos;
        data.delta = delta;
        data.dragging = dragging;
        // A dragging pointer is not eligible for a click, so its release should not count as a
        // tap.
        data.eligibleForClick = !dragging;
        return data;
    }

    // Set by Start and replaced when a test starts again; null until then.
    DialogManager* dialogs = nullptr;
    SurfaceManager* stack = nullptr;
    StickerLog stickers;
};

// Without the line-art table the pages stand in the leftover group, with an error line; with it
// they are sorted into the books.
TEST_F(LineArtPickerTest, PagesGoIntoBooksOrOneGroupWithoutTheTable) {
    struct Case {
        bool table;
        std::vector<std::string> groups;
    };
    for (const Case& c : {Case{false, {"-1"}}, Case{true, {"LA_Sea", "LA_Pets"}}}) {
        SCOPED_TRACE(c.table ? "with the table" : "without it");
        // The test framework has already run SetUp once, so a pass first undoes it and then builds
        // the fixture anew for its own case.
        TearDown();
        SetUp();
        engine::LogCapture log;
        Start(c.table);
        LineArt_Ctrl* picker = ShowPicker();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->HasLineArtData(), c.table);
        EXPECT_EQ(log.Contains("LineArtData is missing"), !c.table);
        EXPECT_EQ(picker->Items().size(), 6u);
        std::vector<std::string> groups;
        for (const ScrollGroup& group : picker->ItemsScroll->Groups()) groups.push_back(group.Id);
        EXPECT_EQ(groups, c.groups);
        EXPECT_EQ(picker->ItemsScroll->HorzSpacing, 340.0f);
        EXPECT_FALSE(picker->Hidden());
        EXPECT_NEAR(picker->DrawerContainer->anchoredPosition().y, 0.0f, 1e-3f) << "the drawer slid up by 1000";
        ASSERT_NE(Page(*picker, "cat_0"), nullptr);
        EXPECT_EQ(Page(*picker, "cat_0")->PageName->text(), "Page: cat_0 - LineArt_cat_0");
    }
}

// A tap sends the page at (0, 0) with DragOut false, also after the page was dropped before; a
// drop sends the drop point, DragOut true and an offset within [-1, 1]; a drag released inside
// the list sends nothing.
TEST_F(LineArtPickerTest, TapsAndDropsHandPagesToTheStickerLayer) {
    Start(false);
    LineArt_Ctrl* picker = ShowPicker();
    LineArt_ScrollMod* page = Page(*picker, "cat_1");
    ASSERT_NE(page, nullptr);

    // Called directly, without pointer events. It makes the page the picker's item but leaves the
    // panel unselected.
    page->DragOut();
    EXPECT_TRUE(page->IsOut());
    EXPECT_EQ(picker->SelectedItem(), page);
    EXPECT_FALSE(page->IsSelected());
    // So far off that the point lies outside the list and both parts of the offset reach their
    // limits, 1 and -1.
    const Vector2 far = ScreenOf(*page->PageThumb) + Vector2(5000.0f, -5000.0f);
    page->ReleaseDragOut(far);
    ASSERT_EQ(stickers.sent.size(), 1u);
    EXPECT_EQ(stickers.sent[0].pos, far);
    EXPECT_TRUE(stickers.sent[0].dragOut);
    EXPECT_EQ(stickers.sent[0].offset, engine::Vector3(1.0f, -1.0f, 0.0f));
    EXPECT_FALSE(page->IsOut());

    page->Touch();
    std::string failure;
    EXPECT_TRUE(page->Select(failure));
    ASSERT_EQ(stickers.sent.size(), 2u);
    EXPECT_EQ(stickers.sent[1].pos, Vector2(0.0f, 0.0f));
    EXPECT_FALSE(stickers.sent[1].dragOut);
    EXPECT_EQ(picker->SelectedItem(), page);

    struct Case {
        Vector2 local, size, fraction;
    };
    // Local position over size, held within -1 and 1: -65 / 260 = -0.25 and 50 / 200 = 0.25, while
    // -900 / 260 is about -3.5 and becomes -1. A size of zero gives zero instead of a division.
    for (const Case c : {Case{{0, 0}, {260, 200}, {0, 0}}, Case{{-65, 50}, {260, 200}, {-0.25f, 0.25f}},
                         Case{{-900, 900}, {260, 200}, {-1, 1}}, Case{{10, 10}, {0, 0}, {0, 0}}})
        EXPECT_EQ(LineArt_ScrollMod::OffsetFraction(c.local, c.size), c.fraction) << c.local.ToString();

    // A press on the centre page, a small drag along the strip and a release: nothing sent.
    stickers.sent.clear();
    InfiniteGroupScroll* list = picker->ItemsScroll.Get();
    LineArt_ScrollMod* centre = Page(*picker, CentreId(*picker));
    ASSERT_NE(centre, nullptr);
    const Vector2 at = ScreenOf(*centre);
    list->OnPress(Pointer(at));
    // The position and the delta describe the same 12 pixels of movement; the step after it lets a
    // frame pass with the drag in progress.
    list->OnDragStep(Pointer(at + Vector2(12, 0), Vector2(12, 0), true));
    Step(1);
    list->OnRelease(Pointer(at + Vector2(12, 0), {}, true));
    StepSeconds(0.5f);
    EXPECT_TRUE(stickers.sent.empty());
}

// Re-opening centres the list on the page picked last; an exit while hidden ends at once.
TEST_F(LineArtPickerTest, ReopeningCentresOnTheLastPageAndAHiddenExitEndsAtOnce) {
    Start(false);
    LineArt_Ctrl* picker = ShowPicker();
    const std::string first = CentreId(*picker);
    std::string other;
    // No break, so the last match wins. One id at most equals the centre page, and a page without
    // a panel is passed over.
    for (const char* id : {"sea_1", "cat_2", "sea_0"})
        if (id != first && Page(*picker, id)) other = id;
    ASSERT_FALSE(other.empty());
    std::string failure;
    Page(*picker, other)->Select(failure);
    dialogs->Hide<LineArt_Ctrl>();
    StepSeconds(0.6f);
    // The pointer is used after Hide: hiding slides the drawer to -1000 and keeps the dialog
    // object.
    EXPECT_TRUE(picker->Hidden());
    EXPECT_NEAR(picker->DrawerContainer->anchoredPosition().y, -1000.0f, 1e-3f);
    // Moves the hidden list off the picked page; otherwise the check below could pass just because
    // nothing had scrolled.
    picker->ItemsScroll->JumpToItem(picker->Items().front(), false, {});
    StepSeconds(1.0f);
    dialogs->Show<LineArt_Ctrl>();
    StepSeconds(1.5f);
    EXPECT_EQ(CentreId(*picker), other);

    picker->HideDrawer({});
    StepSeconds(0.5f);
    bool exited = false;
    // No step runs between the call and the check, so the callback has to come from inside
    // BaseExit.
    picker->BaseExit([&exited] { exited = true; });
    EXPECT_TRUE(exited);
    EXPECT_NEAR(picker->DrawerContainer->anchoredPosition().y, -1000.0f, 1e-3f);
}

// A page panel takes sticker items only; a book panel without a row says so.
TEST_F(LineArtPickerTest, PanelsShowWhatTheyWereGiven) {
    Start(false);
    LineArt_Ctrl* picker = ShowPicker();
    LineArt_ScrollMod* page = Page(*picker, "cat_0");
    ASSERT_NE(page, nullptr);
    engine::LogCapture log;
    page->SetData(std::make_shared<BaseInventoryData>("plain"));
    EXPECT_EQ(page->Sticker(), nullptr);
    EXPECT_TRUE(log.Contains("Could not convert data to StickerItem")) << testing::PrintToString(log.Texts());

    // Built by hand, away from the picker. SetData writes its text to BookName, so the label is
    // put in place first.
    auto* book = engine::GameObject::Create("Book")->AddComponent<LineArtGroup_ScrollMod>();
    book->BookName = engine::GameObject::Create("BookName", book->transform())->AddComponent<engine::Text>();
    book->Initialize();
    book->SetData(nullptr);
    EXPECT_EQ(book->BookName->text(), "Group Data Missing!");
    auto sea = std::make_shared<InventoryGroupData>("LA_Sea", "Sea", 1);
    sea->Asset = "Sea";
    book->SetData(sea);
    EXPECT_EQ(book->BookName->text(), "Sea");
    std::string failure;
    // Nothing here ties the book to the picker, and without the table the list has just the
    // leftover group, yet selecting the book scrolls the picker's pages.
    EXPECT_TRUE(book->Select(failure));
    StepSeconds(1.0f);
    // rfind with start 0 tests the prefix; an empty id gives npos and fails.
    EXPECT_EQ(CentreId(*picker).rfind("sea_", 0), 0u) << "the book jumps the pages to its first";
}

// The HUD: the bars slide in; undo and redo start hidden; a placed sticker shows undo and takes
// redo away; each goes once the stack has nothing left for it; the picker opens from its button.
TEST_F(LineArtPickerTest, TheCreateAPageHudFollowsTheHistory) {
    Start(false);
    float bottom = 0.0f, top = 0.0f;
    // The callback gets the HUD before the bars slide, so it can note their starting places, which
    // are gone a second later.
    dialogs->Show<CreateAPageHUD_Ctrl>("", nullptr, [&](AsyncResult, CreateAPageHUD_Ctrl* made) {
        bottom = made->BotContainer->anchoredPosition().y;
        top = made->TopContainer->anchoredPosition().y;
    });
    StepSeconds(1.0f);
    auto* hud = dialogs->GetDialog<CreateAPageHUD_Ctrl>();
    ASSERT_NE(hud, nullptr);
    EXPECT_NEAR(bottom, -250.0f, 1e-3f);
    EXPECT_NEAR(top, 250.0f, 1e-3f);
    EXPECT_NEAR(hud->BotContainer->anchoredPosition().y, 0.0f, 1e-3f);
    EXPECT_NEAR(hud->TopContainer->anchoredPosition().y, 0.0f, 1e-3f);
    EXPECT_FALSE(hud->UndoBtn->gameObject()->activeSelf());
    EXPECT_FALSE(hud->RedoBtn->gameObject()->activeSelf());

    // Null will do for the sticker: the signal alone shows undo, though the test has added no step
    // to the history yet.
    Signal::Send<SignalType::PlacedSticker>(nullptr);
    StepSeconds(0.3f);
    EXPECT_TRUE(hud->UndoBtn->gameObject()->activeSelf());
    EXPECT_FALSE(hud->RedoBtn->gameObject()->activeSelf());

    // Two steps give the four cases: undo leaves 1, then 0; redo leaves 1, then 0. The cases run
    // on one history, so their order counts.
    stack->UndoManager().AddUndoItem(std::make_unique<NoopStep>());
    stack->UndoManager().AddUndoItem(std::make_unique<NoopStep>());
    struct Case {
        bool undo;
        bool undoShown, redoShown;
    };
    // Undo with one step left, undo with none left, redo with one left, redo with none left.
    for (const Case c : {Case{true, true, true}, Case{true, false, true}, Case{false, true, true}, Case{false, true, false}}) {
        SCOPED_TRACE(std::string(c.undo ? "undo" : "redo") + (c.undoShown ? " undo shown" : "") + (c.redoShown ? " redo shown" : ""));
        if (c.undo)
            hud->HandleUndo(hud->UndoBtn.Get());
        else
            hud->HandleRedo(hud->RedoBtn.Get());
        StepSeconds(0.3f);
        EXPECT_EQ(hud->UndoBtn->gameObject()->activeSelf(), c.undoShown);
        EXPECT_EQ(hud->RedoBtn->gameObject()->activeSelf(), c.redoShown);
        if (c.undoShown) {
            EXPECT_EQ(hud->UndoBtn->transform()->localScale(), engine::Vector3(1, 1, 1));
        }
    }

    engine::LogCapture log;
    hud->Save();
    hud->SelectLineArt();
    StepSeconds(1.0f);
    EXPECT_TRUE(log.Contains("Select Save."));
    EXPECT_TRUE(log.Contains("Select Use line Art."));
    EXPECT_TRUE(hud->LineArtDialogOpened());
    EXPECT_TRUE(dialogs->IsDialogActive<LineArt_Ctrl>());
    // The picker is still open at this point, so its removal below comes from the HUD's exit.
    dialogs->Hide<CreateAPageHUD_Ctrl>();
    StepSeconds(1.0f);
    EXPECT_EQ(dialogs->GetDialog<LineArt_Ctrl>(), nullptr) << "the HUD's exit removes the picker";
}

}  // namespace lineartpickertest
