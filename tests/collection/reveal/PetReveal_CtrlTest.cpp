// The pet reveal on its shipped template with the shipped pets: the starter's box, a scanned
// bundle tapped through, the exit's records and routes, and scanned pets that cannot be built.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "collection/reveal/PetRevealSetUp.h"
#include "collection/scan/Scan_Ctrl.h"
#include "collection/shelf/PetInventoryLocation.h"
#include "core/signals/Signal.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "pets/habitat/HabitatLocation.h"
#include "places/framework/LocationSceneTable.h"
#include "places/framework/LocationStandIn.h"
#include "collection/reveal/PetReveal_Ctrl.h"
#include "collection/unlocks/UnlockManager.h"
#include "content/localization/LocalizationManager.h"
#include "content/saves/SaveManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "pets/live/PetController.h"
#include "pets/scroll/ScrollScene.h"
#include "places/dialogs/DialogManager.h"
#include "places/framework/LocationManager.h"
#include "places/widgets/StandardButton.h"
#include "content/localization/Language.h"
#include "tests/collection/CollectionTestKit.h"

namespace {

// The theater's place as far as the reveal sees it: its name and its light.
class RevealTheaterStandIn : public LocationStandIn {
public:
    std::string Parent() const override { return "Lobby"; }
    void Terminate() override {}
};
// The initialiser runs the registration during static initialisation, before the tests start, so
// the theater test can go to this scene by name.
const bool kRevealTheater = LocationSceneTable::Add<RevealTheaterStandIn>({.Scene = "Theater"});

struct ScanOpenedNotes {
    int heard = 0;
    void Heard() { ++heard; }
};

// Runs the reveal inside the full set of managers. Dialogs open and close over several frames, so
// the tests act, step frames until a condition holds, and then read the dialog, the save or the
// location. The manager pointers are filled in SetUp once initialisation has succeeded.
class PetReveal_CtrlTest : public CollectionTestKit {
protected:
    void SetUp() override {
        CollectionTestKit::SetUp();
        UseShippedPets();
        // A fatal failure here ends SetUp and keeps the test body from running, so the pointers
        // below are not used while null.
        ASSERT_TRUE(InitializeAll());
        dialogs = Get<DialogManager>("DialogManager");
        saves = Get<SaveManager>("SaveManager");
        unlocks = Get<UnlockManager>("UnlockManager");
        texts = Get<LocalizationManager>("LocalizationManager");
    }

    // Checks before each step and once more after the last, so a condition that already holds
    // costs no frame and one met on the final frame still counts. The cap stops a condition that
    // never comes true from hanging the run.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !done(); ++i) Step();
        return done();
    }
    // The result of the wait is not checked here: on a timeout the caller gets whatever the dialog
    // manager reports as active, which is why callers assert that the pointer is not null before
    // using it.
    PetReveal_Ctrl* ShowReveal(const std::string& pet, UnlockMethod method, int tier) {
        dialogs->Show<PetReveal_Ctrl>("ModalCanvas", std::make_shared<PetRevealSetUp>(pet, method, false, tier));
        StepUntil([&] { return dialogs->IsDialogActive<PetReveal_Ctrl>(); });
        return dialogs->GetActiveDialog<PetReveal_Ctrl>();
    }
    // Waits for the dialog to be gone from the manager altogether, not just inactive. Pointers to
    // the reveal should not be used after this.
    bool Closed() {
        return StepUntil([&] { return dialogs->GetDialog<PetReveal_Ctrl>() == nullptr; });
    }
    // A pet with no record yields a default record, so an expectation fails with a readable value
    // and not through a null pointer. The default is static because a reference to it is returned.
    const PetUnlockRecord& Record(const std::string& id) const {
        static const PetUnlockRecord none;
        const PetUnlockRecord* record = saves->GetPetUnlockRecord(id);
        return record != nullptr ? *record : none;
    }

    // Built with the fixture, before SetUp, so it is in place for start-up as well as for the test
    // body.
    engine::LogCapture log;
    DialogManager* dialogs = nullptr;
    SaveManager* saves = nullptr;
    UnlockManager* unlocks = nullptr;
    LocalizationManager* texts = nullptr;
};

TEST_F(PetReveal_CtrlTest, TheStarterComesOutOfTheBoxAsYourFirstPetAndGoesToTheSalon) {
    // The record starts at tier -1 and the reveal is opened with the same tier; both the record
    // and the reveal's result are expected to read 0 once the box is open.
    saves->UnlockPet("terrier", UnlockMethod::Reward, "", -1, false);
    PetReveal_Ctrl* reveal = ShowReveal("terrier", UnlockMethod::Reward, -1);
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(reveal->RevealState(), PetReveal_Ctrl::State::Box);
    ASSERT_EQ(reveal->Pets().count("terrier"), 1u);
    PetController* pet = reveal->Pets().at("terrier").Get();
    ASSERT_NE(pet, nullptr);
    // The pet is built while the box is still shut, but kept inactive until the box opens.
    EXPECT_FALSE(pet->gameObject()->activeSelf());

    reveal->HandleClickToOpen();
    reveal->HandleClickToOpen();  // ignored while the box opens
    // Long enough for the box to open. Had the second tap been taken as well, the reveal could
    // have moved past the Pet state checked next.
    StepSeconds(1.2f);
    EXPECT_EQ(reveal->RevealState(), PetReveal_Ctrl::State::Pet);
    EXPECT_TRUE(pet->gameObject()->activeSelf());
    EXPECT_EQ(reveal->RevealText->Toptext->text(), "Your first pet!");
    EXPECT_EQ(Record("terrier").tier, 0);
    EXPECT_EQ(reveal->ScanResults().front()._tierLevel, 0);

    // With a single pet there is nothing further to show, so a tap in the Pet state closes the
    // reveal. The exit writes the records checked below.
    reveal->HandleClickToOpen();
    ASSERT_TRUE(Closed());
    EXPECT_TRUE(log.Contains("First unlock! 1"));
    EXPECT_TRUE(Record("terrier").RecentlyUnlocked);
    // The exit trades the first-time flag for the recent one, and the pet then counts as newly
    // unlocked.
    EXPECT_FALSE(Record("terrier").FirstTimeUnlock);
    EXPECT_EQ(saves->PlayerSave().LastUnlockedPet, "terrier");
    EXPECT_EQ(saves->GetNewlyUnlockedPets(), 1);
}

TEST_F(PetReveal_CtrlTest, AScannedBundleOfTwoShowsOneOfTwoAndTapsThrough) {
    PetReveal_Ctrl* reveal = ShowReveal("", UnlockMethod::Scan, 0);
    ASSERT_NE(reveal, nullptr);
    // The results go to the unlock manager and not to the dialog. The open reveal hears of them
    // within this call, since its state has changed before any frame is stepped.
    unlocks->HandleScanSuccess({{"lion", 0}, {"tiger", 0}}, UnlockMethod::Scan, false);
    EXPECT_EQ(reveal->RevealState(), PetReveal_Ctrl::State::Transition);
    ASSERT_TRUE(StepUntil([&] { return reveal->RevealState() == PetReveal_Ctrl::State::Pet; }));
    // The counter shown counts from one while the focus index counts from zero: index 1 below goes
    // with the text "2".
    EXPECT_EQ(reveal->RevealText->Count->text(), "1");
    EXPECT_EQ(reveal->RevealText->Total->text(), "2");
    EXPECT_EQ(reveal->RevealText->Toptext->text(), texts->GetTranslation("MyPets_UpgradeNewPet"));
    EXPECT_TRUE(reveal->Pets().at("lion")->gameObject()->activeSelf());
    // Both pets of the bundle exist from the start; moving the focus only switches which one is
    // active.
    EXPECT_FALSE(reveal->Pets().at("tiger")->gameObject()->activeSelf());

    reveal->HandleClickToOpen();
    StepSeconds(0.8f);
    EXPECT_EQ(reveal->CurrentFocusIndex(), 1);
    EXPECT_EQ(reveal->RevealText->Count->text(), "2");
    EXPECT_FALSE(reveal->Pets().at("lion")->gameObject()->activeSelf());
    EXPECT_TRUE(reveal->Pets().at("tiger")->gameObject()->activeSelf());

    // The focus is on the last of the two, so this tap leaves the reveal.
    reveal->HandleClickToOpen();
    ASSERT_TRUE(Closed());
    EXPECT_FALSE(log.Contains("First unlock!"));
    for (const char* id : {"lion", "tiger"}) {
        // Each result was sent with tier 0 and the record ends at 1.
        EXPECT_EQ(Record(id).tier, 1) << id;
        EXPECT_TRUE(Record(id).RecentlyUnlocked) << id;
    }
    // The last pet of the bundle is the one remembered.
    EXPECT_EQ(saves->PlayerSave().LastUnlockedPet, "tiger");
    EXPECT_EQ(saves->GetNewlyUnlockedPets(), 2);
}

TEST_F(PetReveal_CtrlTest, AFirstTimePetAlreadyInTheSceneBecomesRecentButIsNotCounted) {
    auto* scroll = engine::GameObject::Create("Scroll")->AddComponent<ScrollScene>();
    Get<LocationManager>("LocationManager")->ActiveScrollScene = scroll;
    // Puts a lion under the active scroll scene before the scan, so only the tiger is new to the
    // scene. Both end up recent, but the count of newly unlocked pets is 1.
    ASSERT_NE(BuildPet("lion", scroll->transform()), nullptr);
    PetReveal_Ctrl* reveal = ShowReveal("", UnlockMethod::Manual, 0);
    ASSERT_NE(reveal, nullptr);
    unlocks->HandleScanSuccess({{"lion", 0}, {"tiger", 0}}, UnlockMethod::Manual, false);
    ASSERT_TRUE(StepUntil([&] { return reveal->RevealState() == PetReveal_Ctrl::State::Pet; }));
    // Removes the dialog directly, with only the first pet seen. The records must still be written
    // for the whole bundle, the tiger included.
    dialogs->Remove<PetReveal_Ctrl>();
    ASSERT_TRUE(Closed());
    EXPECT_TRUE(Record("lion").RecentlyUnlocked);
    EXPECT_TRUE(Record("tiger").RecentlyUnlocked);
    EXPECT_EQ(saves->GetNewlyUnlockedPets(), 1);
}

TEST_F(PetReveal_CtrlTest, AScannedPetThatCannotBeBuiltIsSkippedAndWithNoneTheRevealCloses) {
    PetReveal_Ctrl* reveal = ShowReveal("", UnlockMethod::Manual, 0);
    ASSERT_NE(reveal, nullptr);
    // The unknown pet comes first, so the reveal has to get past it to reach the lion.
    unlocks->HandleScanSuccess({{"nosuchpet", 0}, {"lion", 0}}, UnlockMethod::Manual, false);
    ASSERT_TRUE(StepUntil([&] { return reveal->RevealState() == PetReveal_Ctrl::State::Pet; }));
    EXPECT_TRUE(log.Contains("Pet: nosuchpet is not propperly set up."));
    // The skipped pet is dropped from the results as well, and the lion, sent with tier 0, is held
    // with tier 1.
    EXPECT_EQ(reveal->ScanResults(), (std::vector<RevealResult>{{"lion", 1}}));
    EXPECT_TRUE(reveal->Pets().at("lion")->gameObject()->activeSelf());
    dialogs->Remove<PetReveal_Ctrl>();
    ASSERT_TRUE(Closed());

    reveal = ShowReveal("", UnlockMethod::Manual, 0);
    ASSERT_NE(reveal, nullptr);
    unlocks->HandleScanSuccess({{"nosuchpet", 0}}, UnlockMethod::Manual, false);
    // No tap is made here: with no pet left to show, the reveal closes by itself.
    ASSERT_TRUE(Closed());
    EXPECT_TRUE(saves->IsPetUnlocked("nosuchpet"));  // recorded before the reveal
}

TEST_F(PetReveal_CtrlTest, TheCameraButtonOpensTheScannerUnderneathAndOnTheShelfBackRemovesBoth) {
    LocationManager* places = Get<LocationManager>("LocationManager");
    places->GoTo("PetInventory");
    ASSERT_TRUE(StepUntil([&] { return places->GetCurrentLocation<PetInventoryLocation>() != nullptr; }));
    ScanOpenedNotes notes;
    Signal::AddListener<SignalType::ScanDialogOpened, &ScanOpenedNotes::Heard>(&notes);
    // Shown directly because the third argument is true here, where ShowReveal passes false. The
    // instructions panel is expected to be up in this mode.
    dialogs->Show<PetReveal_Ctrl>("ModalCanvas", std::make_shared<PetRevealSetUp>("", UnlockMethod::Scan, true, 0));
    ASSERT_TRUE(StepUntil([&] { return dialogs->IsDialogActive<PetReveal_Ctrl>(); }));
    PetReveal_Ctrl* reveal = dialogs->GetActiveDialog<PetReveal_Ctrl>();
    EXPECT_TRUE(reveal->InstructionContainer->gameObject()->activeSelf());
    reveal->GoToCamera();
    // The state change and the signal both happen inside GoToCamera, before a frame is stepped.
    // The scanner dialog itself needs some frames to become active.
    EXPECT_EQ(reveal->RevealState(), PetReveal_Ctrl::State::Scan);
    EXPECT_EQ(notes.heard, 1);
    Signal::RemoveListener<SignalType::ScanDialogOpened>(&notes, &ScanOpenedNotes::Heard);
    ASSERT_TRUE(StepUntil([&] { return dialogs->IsDialogActive<Scan_Ctrl>(); }));
    Scan_Ctrl* scanner = dialogs->GetActiveDialog<Scan_Ctrl>();
    // The reveal was shown on "ModalCanvas", while the scanner is on the default canvas.
    EXPECT_EQ(scanner->Canvas(), DialogManager::kDefaultCanvasId);
    EXPECT_TRUE(scanner->CloseButton->activeSelf());
    StepSeconds(1.0f);
    // The panel is shrunk to nothing, and the touch blocker is off while the scanner is up.
    EXPECT_FLOAT_EQ(reveal->InstructionContainer->localScale().x, 0.0f);
    EXPECT_FALSE(reveal->TouchBlocker->activeSelf());

    PetInventoryLocation* shelf = places->GetCurrentLocation<PetInventoryLocation>();
    // The shelf's back action has been replaced by a callback. It works once: calling it reports
    // the step as handled, clears the callback and takes away both dialogs.
    ASSERT_TRUE(static_cast<bool>(shelf->BackOverride));
    EXPECT_TRUE(shelf->GoBackOverride());
    EXPECT_FALSE(static_cast<bool>(shelf->BackOverride));
    ASSERT_TRUE(Closed());
    EXPECT_TRUE(StepUntil([&] { return dialogs->GetDialog<Scan_Ctrl>() == nullptr; }));
}

TEST_F(PetReveal_CtrlTest, InTheHabitatNewPetsSpawnTheLastNewOneAndUpgradesFocusTheLastResult) {
    LocationManager* places = Get<LocationManager>("LocationManager");
    places->GoTo("Habitat");
    ASSERT_TRUE(StepUntil([&] { return places->GetCurrentLocation<HabitatLocation>() != nullptr; }));
    HabitatLocation* habitat = places->GetCurrentLocation<HabitatLocation>();
    struct Case {
        std::vector<RevealResult> results;
        std::string spawned, focused;
    };
    // The order of the cases matters, because the save carries over: the first unlocks both pets,
    // which makes the second a pure upgrade.
    const Case cases[] = {
        {{{"lion", 0}, {"tiger", 0}}, "tiger", ""},     // both new
        {{{"tiger", 0}, {"lion", 0}}, "tiger", "lion"},  // both owned now: upgrades only
    };
    for (const Case& c : cases) {
        PetReveal_Ctrl* reveal = ShowReveal("", UnlockMethod::Manual, 0);
        ASSERT_NE(reveal, nullptr);
        unlocks->HandleScanSuccess(c.results, UnlockMethod::Manual, false);
        ASSERT_TRUE(StepUntil([&] { return reveal->RevealState() == PetReveal_Ctrl::State::Pet; }));
        dialogs->Remove<PetReveal_Ctrl>();
        ASSERT_TRUE(Closed());
        // The habitat is shared by both cases. The second spawns nothing, so "tiger" is still
        // there from the first, while the focus moves to "lion", the last result. In the first
        // case nothing is focused.
        EXPECT_EQ(habitat->SpawnedPet(), c.spawned);
        EXPECT_EQ(habitat->FocusedPet(), c.focused);
    }
}

TEST_F(PetReveal_CtrlTest, ARewardInTheTheaterDarkensItsLightOnlyWhileTheScreenIsOpen) {
    LocationManager* places = Get<LocationManager>("LocationManager");
    places->GoTo("Theater");
    ASSERT_TRUE(StepUntil([&] { return places->GetCurrentLocation<RevealTheaterStandIn>() != nullptr; }));
    auto* light = engine::GameObject::Create("TheaterLight")->AddComponent<engine::Light>();
    light->transform()->SetLocalEulerAngles(engine::Vector3(10.0f, 20.0f, 0.0f));
    // The light is handed to the current location, which is set up before the reveal opens.
    places->CurrentLocation()->SetLight(light);
    const engine::Color sky(0.9f, 0.8f, 0.7f, 1.0f);
    engine::RenderSettings::SetAmbientSkyColor(sky);
    // Read back from the transform, so the later comparison uses the angles in the form the engine
    // returns them.
    const engine::Vector3 angles = light->transform()->localEulerAngles();

    // With the terrier already in the save, the lion is not the player's first pet.
    saves->UnlockPet("terrier", UnlockMethod::Debug, "", 0, false);
    PetReveal_Ctrl* reveal = ShowReveal("lion", UnlockMethod::Reward, 0);
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(engine::RenderSettings::ambientSkyColor(), engine::Color(0.4f, 0.5f, 0.6f, 1.0f));
    // The pitch goes from 10 to 33 while the reveal is open, along with the darker ambient colour.
    EXPECT_NEAR(light->transform()->localEulerAngles().x, 33.0f, 0.01f);
    // The first tap opens the box; the second, once the box has had time to open, leaves the
    // reveal.
    reveal->HandleClickToOpen();
    StepSeconds(1.2f);
    reveal->HandleClickToOpen();
    ASSERT_TRUE(Closed());
    // Closing must bring back both the ambient colour and the light's angles, or the theater would
    // stay dark.
    EXPECT_EQ(engine::RenderSettings::ambientSkyColor(), sky);
    EXPECT_NEAR(light->transform()->localEulerAngles().x, angles.x, 0.01f);
    EXPECT_NEAR(light->transform()->localEulerAngles().y, angles.y, 0.01f);
}

}  // namespace

// The scan instructions, once slid in, are laid out whole inside their panel in each language
// (no line clipped away), the camera button stands on the bottom edge, and the text is gone once
// the scanner is up.
TEST_F(PetReveal_CtrlTest, TheScanInstructionsFitTheirPanelAndGoWithIt) {
    // Both languages run in the same app, so each pass has to remove its dialogs before the next
    // begins.
    for (const Language language : {Language::English, Language::German}) {
        SCOPED_TRACE(static_cast<int>(language));
        engine::RoutineHandle change = texts->StartRoutine(texts->SetNewLanguage(language, "", false));
        // The language change is a routine that runs over frames. Waiting for it keeps the dialog
        // from being built with the previous language's text.
        ASSERT_TRUE(StepUntil([&] { return change.IsDone(); }));
        dialogs->Show<PetReveal_Ctrl>("ModalCanvas", std::make_shared<PetRevealSetUp>("", UnlockMethod::Scan, true, 0));
        ASSERT_TRUE(StepUntil([&] { return dialogs->IsDialogActive<PetReveal_Ctrl>(); }));
        PetReveal_Ctrl* reveal = dialogs->GetActiveDialog<PetReveal_Ctrl>();
        // Lets the panel finish sliding in, since the corners below are measured in world space.
        StepSeconds(1.5f);
        engine::Text* text = reveal->RevealText->BottomText.Get();
        // An empty text would fit any panel, so the test stops here if there is none.
        ASSERT_NE(text->text(), "");
        EXPECT_EQ(text->text(), texts->GetTranslation("MyPets_PetRevealDialogScanInstructions"));
        EXPECT_TRUE(text->fits());
        EXPECT_LE(text->fitSize(), 120);
        // Corner 0 is used as the low corner and corner 2 as the high one, so the four comparisons
        // together place the text's rectangle wholly inside the panel.
        const auto inner = engine::RectTransform::Of(text->transform())->GetWorldCorners();
        const auto panel = reveal->InstructionContainer->GetWorldCorners();
        EXPECT_GE(inner[0].x, panel[0].x);
        EXPECT_GE(inner[0].y, panel[0].y);
        EXPECT_LE(inner[2].x, panel[2].x);
        EXPECT_LE(inner[2].y, panel[2].y);
        engine::RectTransform* cam = engine::RectTransform::Of(reveal->CamButton->transform());
        EXPECT_NEAR(cam->anchoredPosition().y, 0.0f, 0.5f);
        // With the pivot at the bottom of the button, a vertical position near 0 puts its lower
        // edge, not its centre, at the anchor.
        EXPECT_FLOAT_EQ(cam->pivot().y, 0.0f);

        reveal->GoToCamera();
        ASSERT_TRUE(StepUntil([&] { return dialogs->IsDialogActive<Scan_Ctrl>(); }));
        StepSeconds(1.0f);
        EXPECT_FALSE(reveal->RevealText->MainContainer->activeSelf());
        dialogs->Remove<PetReveal_Ctrl>();
        ASSERT_TRUE(Closed());
        // The scanner is a dialog of its own and stays open when the reveal goes, so it is removed
        // separately.
        dialogs->Remove<Scan_Ctrl>();
        ASSERT_TRUE(StepUntil([&] { return dialogs->GetDialog<Scan_Ctrl>() == nullptr; }));
    }
}
