// The shelf place on its scene with the shipped pets: which pets a theme shows and how, the
// boards and bottom edge, the first show and a theme switch, the entry at a revealed pet, the
// back destination, and the place without a shelf table.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "collection/reveal/PetReveal_Ctrl.h"
#include "collection/shelf/InventoryTheme.h"
#include "collection/shelf/PetInventoryItem.h"
#include "collection/shelf/PetInventoryLocation.h"
#include "collection/shelf/PetShelf.h"
#include "collection/shelf/ScrollInventory.h"
#include "collection/shelf/ShelfGraphicController.h"
#include "collection/shelf/ThemeSelection_Ctrl.h"
#include "engine/assets/TextAsset.h"
#include "content/saves/SaveManager.h"
#include "content/saves/UnlockMethod.h"
#include "content/tables/DataManager.h"
#include "core/signals/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "pets/builder/PetBuilder.h"
#include "pets/live/PetController.h"
#include "places/dialogs/DialogManager.h"
#include "places/framework/LocationManager.h"
#include "tests/collection/CollectionTestKit.h"

namespace {

using Themes = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Runs the shelf place inside a stepped scene and checks what it leaves behind: pets, boards,
// camera, log lines and saved state. A test sets its theme table and unlocks first, then calls
// Open, which travels to the place and steps frames until the first theme is built. Theme switches
// are started as routines on the place and stepped until their callback sets a local flag. The
// captured log serves both as a progress signal and as evidence, so a test that opens the shelf a
// second time must clear it first.
class PetShelfTest : public CollectionTestKit {
protected:
    // The shipped pets are chosen before InitializeAll, and the managers are fetched only once
    // that has succeeded. A failed assertion here keeps gtest from running the test body, so the
    // bodies can use the three pointers unchecked.
    void SetUp() override {
        CollectionTestKit::SetUp();
        UseShippedPets();
        ASSERT_TRUE(InitializeAll());
        places = Get<LocationManager>("LocationManager");
        saves = Get<SaveManager>("SaveManager");
        data = Get<DataManager>("DataManager");
    }

    // Replaces the shelf table: rows named as given, with the shipped Pets colours.
    void UseThemes(const Themes& themes) {
        // Starts as an explicit array because a default json value is null: UseThemes({}) must
        // yield an empty Themes list, which the test without theme rows depends on.
        nlohmann::json rows = nlohmann::json::array();
        for (const auto& [name, ids] : themes)
            rows.push_back({{"Id", name},
                            {"Name", name},
                            {"PetIds", ids},
                            {"GradientTopColor", "FFD3E8"},
                            {"TopColor", "F79AC5"},
                            {"EdgeColor", "D8589A"},
                            {"BottomColor", "B8437F"},
                            {"BottomGradientColor", "7E2C58"},
                            {"TileGradientColor", "FCE4F0"},
                            {"UIThemeColor", "F26DA8"},
                            {"PatternScale", 1.0}});
        nlohmann::json table = {{"Id", "InventoryShelfData"}, {"Themes", rows}};
        // The table goes through ParseData as text, so the rows are parsed like a loaded asset.
        // Call this before Open, since the shelf is built from the table on entry.
        data->ParseData<PetsInventoryData>("InventoryShelfData",
                                           std::make_shared<engine::TextAsset>("InventoryShelfData", table.dump()));
    }
    void Unlock(const std::string& id, int tier = 1) { saves->UnlockPet(id, UnlockMethod::Debug, "", tier, false); }

    // The condition is tested before each step, so one that already holds costs no frame. It is
    // evaluated again for the return value, so it must have no side effects. Reaching maxFrames
    // gives false instead of hanging the test.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 2400) {
        for (int i = 0; i < maxFrames && !done(); ++i) Step();
        return done();
    }
    // Goes to the shelf and waits until its first theme is built and the place is ready.
    bool Open() {
        // The log line alone is not enough, because the place can still be in transition when the
        // shelf is finished. It also stays in the capture after a visit, so without log.Clear() a
        // second Open could return before the new shelf is built.
        places->GoTo("PetInventory");
        return StepUntil([&] {
            return log.Contains("SetupPetShelf - End") && places->StateName() == "Ready" && !places->CurrentTransition();
        });
    }
    PetInventoryLocation* Place() const { return places->GetCurrentLocation<PetInventoryLocation>(); }
    PetShelf* Shelf() const { return Place() != nullptr ? Place()->petShelf.Get() : nullptr; }
    // Looks at direct children only and returns null when none has the name, which lets the tests
    // assert that a part is absent as well as present.
    static engine::Transform* Child(PetController* pet, const std::string& name) {
        for (int i = 0; i < pet->transform()->childCount(); ++i)
            if (pet->transform()->GetChild(i)->gameObject()->name() == name) return pet->transform()->GetChild(i);
        return nullptr;
    }
    static bool HasWashBubble(PetController* pet) {
        // Color stands for Wash on a pet never coloured.
        for (const PetBubble* shown : pet->BubbleController().ShowingBubbles())
            if (shown->Type == PetBubbleType::Wash || shown->Type == PetBubbleType::Color) return true;
        return false;
    }
    // How far the pet stands above its slot (its podium stays on the slot).
    static float Raise(PetController* pet) {
        // Needs a pet with a podium, as the result of Find is used directly. A locked pet has
        // none, so call this only for unlocked pets.
        return pet->transform()->position().y - pet->transform()->Find("Podium")->position().y;
    }

    // Collects log lines from the fixture's construction on, and keeps them until Clear.
    engine::LogCapture log;
    // These three are borrowed from the test kit and filled in SetUp; the fixture never deletes
    // them.
    LocationManager* places = nullptr;
    SaveManager* saves = nullptr;
    DataManager* data = nullptr;
};

TEST_F(PetShelfTest, TheShippedPetsShelfListsItsPetsInTableOrderWithoutTheHiddenLockedOne) {
    // One unlocked pet among locked ones makes the build take both paths, which the two load
    // messages checked below rely on.
    Unlock("poodle");
    ASSERT_TRUE(Open());
    PetShelf* shelf = Shelf();
    const std::vector<std::string> expected = {"terrier", "poodle",  "dalmatian", "beagle",  "husky",
                                               "corgi",   "pug",     "kitten",    "siamese", "persian",
                                               "bunny",   "hamster", "pony",      "parrot"};
    EXPECT_EQ(shelf->GetValidThemePetIds(), expected);
    EXPECT_EQ(shelf->InventoryPets().size(), expected.size());
    // Boards are counted from the ids in the row, not from the pets shown: at four to a board, 15
    // ids need 4 boards, the last one only partly filled.
    EXPECT_EQ(shelf->ShelveGraphics().size(), 4u);  // 15 ids, the hidden one counted
    EXPECT_EQ(shelf->NameTags().size(), expected.size());
    EXPECT_EQ(shelf->NameTags()[1]->text(), "Poodle<sup>TM</sup>");
    EXPECT_TRUE(log.Contains("SetupPetShelf - Start: Pets"));
    // The number is the zero-based row of the bottom edge. Fourteen pets take slots 0 to 13, and
    // 13 / 4 gives row 3.
    EXPECT_TRUE(log.Contains("SetupPetShelf - SetPosition: 3"));
    EXPECT_TRUE(log.Contains("Pet successfully loaded!!"));
    EXPECT_TRUE(log.Contains("Locked pet loaded!!"));
    // Each marker carries its shelf index and id, on the touch layer.
    for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
        auto* item = shelf->InventoryPets()[static_cast<size_t>(i)]->GetComponentInChildren<PetInventoryItem>(true);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->InventoryId(), i);
        EXPECT_EQ(item->PetId(), expected[static_cast<size_t>(i)]);
        EXPECT_EQ(item->gameObject()->layer(), PetInventoryItem::kLayer);
    }
    // One index before the start and one past the end: both give an empty id instead of reading
    // outside the list.
    EXPECT_EQ(shelf->GetPetAtIndex(-1), "");
    EXPECT_EQ(shelf->GetPetAtIndex(static_cast<int>(expected.size())), "");
    EXPECT_EQ(shelf->GetPetAtIndex(0), "terrier");
}

// A locked pet stands in its lock box with nothing else; unlocked pets stand on podiums raised by tier.
TEST_F(PetShelfTest, PodiumsShadowsAndLockBoxesFollowTheUnlockAndTier) {
    // The slots follow this order: 0 stays locked, 1 gets tier 0, 2 tier 1, 3 tier 2 and 4 tier
    // -1. The slot numbers in the table of cases below refer to it.
    UseThemes({{"Pets", {"terrier", "poodle", "dalmatian", "beagle", "husky"}}});
    saves->UnlockPet("poodle", UnlockMethod::Debug, "", 0, false);
    Unlock("dalmatian", 1);
    Unlock("beagle", 2);
    saves->UnlockPet("husky", UnlockMethod::Debug, "", -1, false);
    // Set before the shelf is built, and only on the pet in slot 3, so that the bubble check can
    // tell it apart from the other unlocked pets.
    saves->GetPetUnlockRecord("beagle")->RecentlyUnlocked = true;
    ASSERT_TRUE(Open());
    const std::vector<PetController*> pets = Shelf()->InventoryPets();
    ASSERT_EQ(pets.size(), 5u);
    PetController* locked = pets[0];
    EXPECT_NE(Child(locked, "PetBoxLock"), nullptr);
    EXPECT_EQ(Child(locked, "Podium"), nullptr);
    EXPECT_EQ(Child(locked, "PetShadow"), nullptr);
    EXPECT_EQ(locked->TierEffect(), nullptr);
    EXPECT_FALSE(HasWashBubble(locked));
    struct TierCase {
        size_t slot;
        float raise;
        bool two, three;
    };
    // Tier 1 shows the level-two part and lifts the pet by 0.15; tier 2 shows level three instead
    // of level two, not on top of it, and lifts by 0.35. Tiers 0 and -1 both give the plain podium
    // with no lift.
    for (const TierCase& c : std::vector<TierCase>{{1, 0.0f, false, false}, {2, 0.15f, true, false},
                                                   {3, 0.35f, false, true}, {4, 0.0f, false, false}}) {
        PetController* pet = pets[c.slot];
        EXPECT_EQ(Child(pet, "PetBoxLock"), nullptr) << c.slot;
        ASSERT_NE(Child(pet, "PetShadow"), nullptr) << c.slot;
        engine::Transform* podium = Child(pet, "Podium");
        ASSERT_NE(podium, nullptr) << c.slot;
        EXPECT_EQ(podium->Find("PodiumLevelTwo")->gameObject()->activeSelf(), c.two) << c.slot;
        EXPECT_EQ(podium->Find("PodiumLevelThree")->gameObject()->activeSelf(), c.three) << c.slot;
        // Runs after the podium assertion above, because Raise looks the podium up again without a
        // check.
        EXPECT_NEAR(Raise(pet), c.raise, 1e-4f) << c.slot;
        EXPECT_EQ(HasWashBubble(pet), c.slot == 3) << c.slot;
    }
}

// One theme row and its expected layout: shown counts the pets that get a slot, boards follows the
// full id count, and lastRow is the zero-based row on which the bottom edge is placed.
struct BottomEdgeCase {
    const char* what;
    std::vector<std::string> ids;
    size_t shown;
    size_t boards;
    int lastRow;
};

TEST_F(PetShelfTest, HiddenPetsTakeNoSlotButCountForBoardsAndTheBottomEdge) {
    // The bottom row comes from the slot the last id would take, which is the number of pets shown
    // before it divided by four. In the second case four pets precede the hidden id, so 4 / 4
    // gives row 1 although no pet stands there. In the third, rhino takes slot 6 and 6 / 4 gives
    // row 1, while nine ids still need three boards.
    const std::vector<BottomEdgeCase> cases = {
        {"all hidden", {"glitterkitty", "crystalunicorn", "glitterkitty", "crystalunicorn", "glitterkitty"}, 0, 2, 0},
        {"hidden last id opens a row", {"lion", "tiger", "zebra", "hippo", "glitterkitty"}, 4, 2, 1},
        {"nine ids, some hidden", {"lion", "glitterkitty", "tiger", "crystalunicorn", "zebra", "hippo", "boar", "bison", "rhino"}, 7, 3, 1},
    };
    for (const BottomEdgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        UseThemes({{"Pets", c.ids}});
        // Removes the previous case's end message, on which Open would otherwise stop waiting too
        // early, and its SetPosition line, which could satisfy the check below.
        log.Clear();
        ASSERT_TRUE(Open());
        PetShelf* shelf = Shelf();
        EXPECT_EQ(shelf->GetValidThemePetIds().size(), c.shown);
        EXPECT_EQ(shelf->InventoryPets().size(), c.shown);
        EXPECT_EQ(shelf->ShelveGraphics().size(), c.boards);
        EXPECT_TRUE(log.Contains("SetupPetShelf - SetPosition: " + std::to_string(c.lastRow)));
        // Rows grow downwards, so the edge drops by one yOffset per row; in the all-hidden case it
        // stays at BottomEdgeYOffset.
        EXPECT_NEAR(shelf->BottomEdge->position().y, shelf->BottomEdgeYOffset - shelf->yOffset * c.lastRow, 1e-4f);
        // Leaves the place between cases so that the next Open enters it again and builds from the
        // new table.
        places->GoTo("Lobby");
        ASSERT_TRUE(StepUntil([&] { return places->CurrentLocationName() == "Lobby" && places->StateName() == "Ready"; }));
    }
}

// An id the catalogue lacks is left out like a hidden pet; an empty theme gets no boards.
TEST_F(PetShelfTest, AnUnknownIdIsSkippedWithAWarningAndAnEmptyThemeHasNoBoards) {
    UseThemes({{"Pets", {"lion", "nosuchpet", "tiger"}}, {"Safari", {}}});
    ASSERT_TRUE(Open());
    EXPECT_EQ(Shelf()->GetValidThemePetIds(), (std::vector<std::string>{"lion", "tiger"}));
    EXPECT_TRUE(log.Contains("[PetShelf] 'nosuchpet' of Pets is not in the pet catalogue; it is left out."));
    log.Clear();
    bool done = false;
    // The callback captures a local by reference, so the test has to wait for it before the
    // variable goes out of scope.
    Place()->StartRoutine(Place()->OnSwitchTheme(InventoryTheme::Safari, true, [&] { done = true; }));
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_TRUE(log.Contains("No shelf objects were stored!!"));
    EXPECT_TRUE(Shelf()->GetValidThemePetIds().empty());
    EXPECT_TRUE(Shelf()->ShelveGraphics().empty());
    // An empty row is still a valid theme: the place moves on to it, unlike a theme that has no
    // row.
    EXPECT_EQ(Place()->currentInventoryTheme, InventoryTheme::Safari);
}

// No frame makes or destroys more than one pet, building the first theme and switching away.
TEST_F(PetShelfTest, OnePetIsBuiltOrDestroyedPerFrame) {
    UseThemes({{"Pets", {"lion", "tiger", "zebra", "hippo", "boar"}}, {"Safari", {"rhino", "bison"}}});
    PetBuilder* builder = Get<PetBuilder>("PetBuilder");
    places->GoTo("PetInventory");
    // Sums the builder's instance counts over its pet items, so pets still being removed from the
    // old theme and pets already made for the new one are counted together.
    auto live = [&] {
        int count = 0;
        for (const auto& [id, item] : builder->PetItems()) count += item.InstanceCount;
        return count;
    };
    // The baseline is taken before the first step, so a pet made in the very first frame is
    // measured too.
    int last = live(), worst = 0;
    // Steps by hand instead of through StepUntil because the count has to be compared after each
    // single frame; worst keeps the largest net change seen.
    for (int i = 0; i < 2400 && !log.Contains("SetupPetShelf - End"); ++i) {
        Step();
        worst = std::max(worst, std::abs(live() - last));
        last = live();
    }
    ASSERT_EQ(last, 5);
    log.Clear();
    bool done = false;
    // The end message can come before the place is ready, so the switch waits for that state.
    ASSERT_TRUE(StepUntil([&] { return places->StateName() == "Ready"; }));
    Place()->StartRoutine(Place()->OnSwitchTheme(InventoryTheme::Safari, false, [&] { done = true; }));
    for (int i = 0; i < 2400 && !done; ++i) {
        Step();
        worst = std::max(worst, std::abs(live() - last));
        last = live();
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(last, 2);
    // Carries over both loops, so it covers the building of five pets as well as the change from
    // five to two. Exactly 1 means that the count did move, but never by more than one in a frame.
    EXPECT_EQ(worst, 1);
}

// The first show comes in from the right on the second pair; a switch to the left uses the first
// pair, which comes in from the left while the old boards leave to the right.
TEST_F(PetShelfTest, TheBackgroundPairsAlternateAndTheSlidesFollowTheDirection) {
    UseThemes({{"Pets", {"lion"}}, {"Safari", {"tiger"}}});
    ASSERT_TRUE(Open());
    PetShelf* shelf = Shelf();
    // The first show already uses the second pair, so the next switch has to bring back the first.
    EXPECT_EQ(shelf->CurrentTilePatternGradient(), shelf->NextTilePatternGradient.Get());
    // The first pair went out to the left and waits on the right.
    const float viewX = shelf->CurrentTilePatternGradient()->transform()->position().x;
    EXPECT_NEAR(shelf->TilePatternGradient->transform()->position().x, viewX + PetShelf::kBackgroundSlide, 1e-3f);
    const float boardX = shelf->ShelveGraphics()[0]->transform()->position().x;
    EXPECT_NEAR(boardX, shelf->transform()->position().x + shelf->xOffset * 2.0f, 1e-3f);
    engine::GameObject* oldBoard = shelf->ShelveGraphics()[0]->gameObject();
    // The reference turns false once the object is destroyed, so it can be tested after the
    // switch, when the raw pointer can no longer be used.
    engine::Ref<engine::GameObject> watched(oldBoard);
    PetController* oldPet = shelf->InventoryPets()[0];
    const float oldPetX = oldPet->transform()->position().x;
    bool done = false;
    // Passing false asks for the switch to the left, in which the old boards and pets move by
    // +kBoardSlide.
    Place()->StartRoutine(Place()->OnSwitchTheme(InventoryTheme::Safari, false, [&] { done = true; }));
    // Stops either when the old board has reached the end of its slide or when it is gone; the
    // assertion after it makes sure it was the former, so the positions can still be read.
    ASSERT_TRUE(StepUntil([&] { return !watched || watched->transform()->position().x >= boardX + PetShelf::kBoardSlide - 1e-3f; }, 200));
    ASSERT_TRUE(static_cast<bool>(watched));
    EXPECT_NEAR(watched->transform()->position().x, boardX + PetShelf::kBoardSlide, 1e-3f);
    // The old pets travel the same distance as their boards. This is read before waiting for done,
    // because the old shelf is removed by then.
    EXPECT_NEAR(oldPet->transform()->position().x, oldPetX + PetShelf::kBoardSlide, 1e-3f);
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_FALSE(static_cast<bool>(watched));
    EXPECT_EQ(shelf->CurrentTilePatternGradient(), shelf->TilePatternGradient.Get());
    EXPECT_EQ(shelf->GetValidThemePetIds(), std::vector<std::string>{"tiger"});
    // The new board comes to rest where the old one stood, so repeated switches do not shift the
    // shelf sideways.
    EXPECT_NEAR(shelf->ShelveGraphics()[0]->transform()->position().x, boardX, 1e-3f);
}

TEST_F(PetShelfTest, AThemeMemberWithoutARowLeavesTheShelfUnchanged) {
    UseThemes({{"Pets", {"lion"}}});
    ASSERT_TRUE(Open());
    bool done = false;
    Place()->StartRoutine(Place()->OnSwitchTheme(InventoryTheme::OceanPets, true, [&] { done = true; }));
    // The callback arrives even though nothing is switched, so a caller waiting on it is not left
    // hanging.
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_TRUE(log.Contains("[PetShelf] No shelf theme row for OceanPets: the shelf stays as it is."));
    EXPECT_EQ(Shelf()->GetValidThemePetIds(), std::vector<std::string>{"lion"});
    // The shelf's row and the place's theme must stay in step; changing only one of them would
    // leave the bar and the shelf on different themes.
    EXPECT_EQ(Shelf()->CurrentThemeData().Name, "Pets");
    EXPECT_EQ(Place()->currentInventoryTheme, InventoryTheme::Pets);
}

// One pending pet and the expected entry: index is the slot among the shown pets, and cleared
// tells whether the saved pending id is gone after the visit.
struct EntryCase {
    const char* what;
    std::string pending;
    InventoryTheme theme;
    int index;
    bool cleared;
};

// The pending revealed pet decides the theme once; the camera stands at the slot the pet is shown in.
TEST_F(PetShelfTest, TheEntryOpensAtThePendingRevealedPetAndClearsIt) {
    // The rows overlap on purpose. Tiger is in Pets and Safari, and Pets comes first, so it opens
    // there at slot 1. Rhino is in Safari and WhimsyPets and opens in Safari; the hidden
    // glitterkitty takes no slot, so zebra is 0 and rhino 1, not 2.
    UseThemes({{"Pets", {"lion", "tiger"}},
               {"Safari", {"glitterkitty", "zebra", "rhino", "tiger"}},
               {"WhimsyPets", {"rhino"}}});
    Unlock("rhino");
    Unlock("tiger");
    const std::vector<EntryCase> cases = {
        {"none pending", "", InventoryTheme::Pets, 0, true},
        {"unlisted, kept", "dragon", InventoryTheme::Pets, 0, false},
        {"first row decides", "tiger", InventoryTheme::Pets, 1, true},
        {"slot among the shown", "rhino", InventoryTheme::Safari, 1, true},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Written before the place is entered, since the entry reads it to choose the theme.
        saves->SaveLastUnlockedPet(c.pending, false);
        log.Clear();
        ASSERT_TRUE(Open());
        EXPECT_EQ(Place()->currentInventoryTheme, c.theme);
        EXPECT_EQ(Place()->CurrentPetShelfIndex, c.index);
        // A pending pet that no row lists stays saved, so it is not lost by a visit that could not
        // show it.
        EXPECT_EQ(saves->GetLastUnlockedPet(), c.cleared ? "" : c.pending);
        ScrollInventory* scroll = Place()->scrollInventory.Get();
        // Without a pet to show, the camera needs time to arrive at its top position, hence the
        // extra steps. With one, it must already stand one unit above the pet's slot when Open
        // returns.
        if (c.pending.empty() || !c.cleared) {
            StepSeconds(1.6f);
            EXPECT_NEAR(scroll->InventoryCam->transform()->position().y, scroll->CameraTopPosition().y, 1e-3f);
        } else {
            EXPECT_NEAR(scroll->InventoryCam->transform()->position().y, Shelf()->GetPetShelfPos(c.index).y + 1.0f, 1e-3f);
            EXPECT_EQ(Place()->CurrentPetId(), c.pending);
        }
        // Both ways of entering have to end with the shelf free to scroll.
        EXPECT_EQ(scroll->CurrentInteraction(), ScrollInventory::InteractionType::Scroll);
        places->GoTo("Lobby");
        ASSERT_TRUE(StepUntil([&] { return places->CurrentLocationName() == "Lobby" && places->StateName() == "Ready"; }));
    }
}

TEST_F(PetShelfTest, TheBackStepLeadsToTheReturnLocationElseTheLobby) {
    ASSERT_TRUE(Open());
    EXPECT_EQ(Place()->Parent(), "Lobby");
    places->GoTo("Habitat");
    ASSERT_TRUE(StepUntil([&] { return places->CurrentLocationName() == "Habitat" && places->StateName() == "Ready"; }));
    // Handed over after Habitat is ready and before the next GoTo, so that it belongs to the trip
    // to the shelf.
    places->SetDestinationData("ReturnLocation", "Habitat");
    log.Clear();
    ASSERT_TRUE(Open());
    EXPECT_EQ(Place()->Parent(), "Habitat");
}

// The add-pets button opens the reveal's scan road and hides its objects a second later; the
// scanner's opening hides its own a frame later; nothing shows them again.
TEST_F(PetShelfTest, TheAddPetsButtonAndTheScannerHideTheirObjects) {
    UseThemes({{"Pets", {"lion"}}});
    ASSERT_TRUE(Open());
    DialogManager* dialogs = Get<DialogManager>("DialogManager");
    ThemeSelection_Ctrl* bar = dialogs->GetActiveDialog<ThemeSelection_Ctrl>();
    ASSERT_NE(bar, nullptr);
    // Taken while the shelf is the current place, so the later checks keep looking at these same
    // objects.
    engine::GameObject* tags = Shelf()->PetTagsParent->gameObject();
    engine::GameObject* pets = Shelf()->PetsParent->gameObject();
    bar->HandleScanBarCode();
    // The two steps bracket the one-second delay: at 0.8 s the tags are still shown, at 1.2 s they
    // are hidden.
    StepSeconds(0.8f);
    EXPECT_TRUE(tags->activeSelf());
    StepSeconds(0.4f);
    EXPECT_FALSE(tags->activeSelf());
    EXPECT_TRUE(StepUntil([&] { return dialogs->IsDialogActive<PetReveal_Ctrl>(); }, 120));
    // Opening the reveal hides the name tags but not the pets; those go only with the scanner's
    // signal.
    EXPECT_TRUE(pets->activeSelf());
    Signal::Send<SignalType::ScanDialogOpened>();
    // Checked right after the send, without a step, to show that the hiding is put off to a later
    // frame and not done inside the signal handler.
    EXPECT_TRUE(pets->activeSelf());
    Step(2);
    EXPECT_FALSE(pets->activeSelf());
    EXPECT_FALSE(Shelf()->ShelfGraphicParent->gameObject()->activeSelf());
}

// Leaving the place in the middle of a switch: the switch stops with the shelf (or ends), and every
// shelf pet is counted down.
TEST_F(PetShelfTest, LeavingDuringASwitchStopsItAndCountsEveryPetDown) {
    // Safari is long on purpose: with one pet built per frame, eight pets keep the build going for
    // several frames after its start message, so the place is left part-way through.
    UseThemes({{"Pets", {"lion", "tiger", "zebra"}},
               {"Safari", {"rhino", "bison", "boar", "hippo", "cheetah", "meerkat", "monkey", "giraffe"}}});
    ASSERT_TRUE(Open());
    PetBuilder* builder = Get<PetBuilder>("PetBuilder");
    bool done = false;
    Place()->StartRoutine(Place()->OnSwitchTheme(InventoryTheme::Safari, true, [&] { done = true; }));
    ASSERT_TRUE(StepUntil([&] { return log.Contains("SetupPetShelf - Start: Safari"); }, 600));
    places->GoTo("Lobby");
    ASSERT_TRUE(StepUntil([&] { return places->CurrentLocationName() == "Lobby" && places->StateName() == "Ready"; }));
    // A few more frames let removals that are still pending reach the builder's counts.
    Step(5);
    int live = 0;
    for (const auto& [id, item] : builder->PetItems())
        live += item.InstanceCount;
    // The sum covers the old theme and the part of the new one already built; done is not checked,
    // because the switch may either stop or finish.
    EXPECT_EQ(live, 0);
}

// A shelf table without theme rows: the place still opens, with no shelf and no theme bar, and
// the back step leads out.
TEST_F(PetShelfTest, WithoutThemeRowsThePlaceEntersEmptyAndLeadsBack) {
    UseThemes({});
    DialogManager* dialogs = Get<DialogManager>("DialogManager");
    // Open cannot be used here: it waits for the end message of a shelf build, and without rows no
    // shelf is built.
    places->GoTo("PetInventory");
    ASSERT_TRUE(StepUntil([&] { return places->CurrentLocationName() == "PetInventory" && places->StateName() == "Ready"; }));
    EXPECT_TRUE(log.Contains("[PetInventory] No shelf themes: the place opens without a shelf or theme bar."));
    EXPECT_FALSE(dialogs->IsDialogActive<ThemeSelection_Ctrl>());
    EXPECT_TRUE(Place()->PetsInventoryData().empty());
    // The shelf object itself still exists, only without pets, so code that reaches it through the
    // place needs no special case.
    EXPECT_TRUE(Shelf()->InventoryPets().empty());
    EXPECT_EQ(Place()->Parent(), "Lobby");
    places->GoBack();
    EXPECT_TRUE(StepUntil([&] { return places->CurrentLocationName() == "Lobby" && places->StateName() == "Ready"; }));
}

}  // namespace
