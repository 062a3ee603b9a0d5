// The scanner screen over the camera's picture (the committed fixtures, or the test pattern) with
// the reveal's stand-in above it: decoding, the lookup's answers, the time-out and its message.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "collection/reveal/PetRevealSetUp.h"
#include "collection/reveal/PetReveal_Ctrl.h"
#include "collection/scan/ScanError_Ctrl.h"
#include "collection/scan/ScanSetupData.h"
#include "collection/scan/Scan_Ctrl.h"
#include "collection/shelf/PetInventoryLocation.h"
#include "content/saves/SaveManager.h"
#include "engine/camera/WebCamSource.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Permissions.h"
#include "places/dialogs/DialogManager.h"
#include "places/framework/LocationManager.h"
#include "tests/collection/CollectionTestKit.h"

namespace {

// Drives the scanner screen frame by frame, with a stored picture or the test pattern as the
// camera's view. The usual order is Film, then OpenScanner, then StepUntil, which runs frames
// until a log line or a dialog appears. Outcomes are read from the captured log, the saved unlock
// records and the results handed to the reveal. A derived fixture starts the same screens without
// the product table, and some later tests call the unlock manager directly or refuse the camera.
const std::string kBarcodes = std::string(PETAPP_SOURCE_DIR) + "/tests/fixtures/barcodes/";

// Every wait built on this fixture is bounded in frames, so a screen that never comes fails the
// test instead of hanging it. The log capture is a member and therefore exists before SetUp runs,
// which lets tests look for lines written during start-up.
class Scan_CtrlTest : public CollectionTestKit {
protected:
    // Waits and run lengths below are counted in frames of 1/30 s: 120 frames are 4 s, and half a
    // second of scanning text is 15 frames.
    Scan_CtrlTest() { FrameRate(30); }

    void BeforeManagers() override {
        CollectionTestKit::BeforeManagers();
        // The answer is in place before the managers start, so the scanner can open its camera at
        // once. The test of a refused camera overrides it before showing the scanner.
        engine::Permissions::Set(engine::Permissions::kCamera, engine::PermissionAnswer::Granted);
    }
    void SetUp() override {
        CollectionTestKit::SetUp();
        UseShippedAssets();
        ASSERT_TRUE(InitializeAll());
        dialogs = Get<DialogManager>("DialogManager");
        saves = Get<SaveManager>("SaveManager");
    }

    // Films the fixture (a file name under tests/fixtures/barcodes) or, with "", the test pattern.
    void Film(const std::string& fixture) {
        if (fixture.empty()) {
            engine::WebCamSource::SetPicture(nullptr);
            return;
        }
        std::string why;
        // A failed ASSERT returns from this helper only; the test is marked as failed, but its
        // caller carries on.
        ASSERT_TRUE(engine::WebCamSource::LoadPicture(kBarcodes + fixture, why)) << why;
    }

    // The reveal, then the scanner under it; the scanner once its camera is open.
    Scan_Ctrl* OpenScanner(bool showClose = true) {
        dialogs->Show<PetReveal_Ctrl>("ModalCanvas", std::make_shared<PetRevealSetUp>("", UnlockMethod::Scan, true, 0));
        for (int i = 0; i < 120 && !dialogs->IsDialogActive<PetReveal_Ctrl>(); ++i) Step();
        auto setup = std::make_shared<ScanSetupData>();
        setup->ShowCloseButton = showClose;
        dialogs->Show<Scan_Ctrl>(DialogManager::kDefaultCanvasId, setup);
        Scan_Ctrl* scanner = nullptr;
        // The scanner becomes active some frames after Show, and its camera may open later still,
        // so both are polled for at most 4 s. If the camera does not open in that time the result
        // is null, which is why a test without a camera cannot use this helper.
        for (int i = 0; i < 120 && (scanner == nullptr || !scanner->CameraOpened()); ++i) {
            Step();
            if (dialogs->IsDialogActive<Scan_Ctrl>()) scanner = dialogs->GetActiveDialog<Scan_Ctrl>();
        }
        return scanner != nullptr && scanner->CameraOpened() ? scanner : nullptr;
    }

    // The condition is tested before each step, so one that already holds costs no frame, and once
    // more after the last step.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 120) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    // A pet without a record gives -9, which is no tier used here, so it cannot pass for tier 0 or
    // 1.
    int TierOf(const std::string& pet) const {
        const PetUnlockRecord* record = saves->GetPetUnlockRecord(pet);
        return record != nullptr ? record->tier : -9;
    }

    engine::LogCapture log;
    DialogManager* dialogs = nullptr;
    SaveManager* saves = nullptr;
};

TEST_F(Scan_CtrlTest, AProductCodeIsDecodedLookedUpAndRecordedAtTierOne) {
    Film("ean13-5060120200013-camera.jpg");
    Scan_Ctrl* scanner = OpenScanner();
    ASSERT_NE(scanner, nullptr);
    EXPECT_TRUE(log.Contains("Open Camera"));
    EXPECT_FALSE(scanner->DeviceCam->FrontFacing());  // the back camera, whatever was preferred
    ASSERT_TRUE(StepUntil([&] { return log.Contains("DECODED TEXT FROM Barcode: "); }));
    EXPECT_TRUE(log.Contains("DECODED TEXT FROM Barcode: 5060120200013"));
    // The decoded code has moved the scanner out of Scanning, and this state holds back further
    // decoding although the barcode is still in view.
    EXPECT_EQ(scanner->CurrentScanState(), ScanState::AwardPet);
    for (const char* pet : {"lion", "tiger", "elephant"}) {
        EXPECT_TRUE(log.Contains(std::string("Unlocking: ") + pet));
        EXPECT_EQ(TierOf(pet), 1) << pet;
        EXPECT_EQ(saves->GetPetUnlockRecord(pet)->UnlockType, UnlockMethod::Scan);
    }
    PetReveal_Ctrl* reveal = dialogs->GetActiveDialog<PetReveal_Ctrl>();
    ASSERT_NE(reveal, nullptr);
    // The comparison covers the order as well: the pets reach the reveal in the order in which
    // they are listed.
    EXPECT_EQ(reveal->ScanResults(),
              (std::vector<RevealResult>{{"lion", 1}, {"tiger", 1}, {"elephant", 1}}));
    EXPECT_FALSE(reveal->MysteryReveal());
    // No second decode while the pets are answered.
    Step(60);
    EXPECT_EQ(log.Count("DECODED TEXT FROM Barcode: "), 1);
    // The preview holds the camera's picture.
    ASSERT_TRUE(scanner->Preview());
    EXPECT_EQ(scanner->Preview()->width(), Scan_Ctrl::kPreviewWidth);
    EXPECT_EQ(scanner->CameraFeed->texture(), scanner->Preview());
}

TEST_F(Scan_CtrlTest, AnUnlistedCodeShowsTheInvalidMessageAndStopsDecodingUntilAnswered) {
    Film("ean13-4006381333931-camera.jpg");
    Scan_Ctrl* scanner = OpenScanner();
    ASSERT_NE(scanner, nullptr);
    ASSERT_TRUE(StepUntil([&] { return dialogs->IsDialogActive<ScanError_Ctrl>(); }));
    EXPECT_TRUE(log.Contains("This barcode is not valid!!"));
    ScanError_Ctrl* message = dialogs->GetActiveDialog<ScanError_Ctrl>();
    EXPECT_EQ(message->ErrorTitle->text(), "Hmm, that's not a pet code");
    EXPECT_EQ(message->RetryButtonText->text(), "Try again");
    EXPECT_EQ(message->CancelButtonText->text(), "Cancel");
    EXPECT_EQ(saves->GetUnlockedPets().size(), 0u);
    EXPECT_EQ(scanner->CurrentScanState(), ScanState::AwardPet);
    // Three seconds with the same barcode in front of the camera must not add a second decode.
    Step(90);
    EXPECT_EQ(log.Count("DECODED TEXT FROM Barcode: "), 1);

    // Retry scans again and reads the same code once more.
    message->HandleRetry();
    // The state and the text are checked without a step in between, so the retry has to set both
    // within the call.
    EXPECT_EQ(scanner->CurrentScanState(), ScanState::Scanning);
    EXPECT_EQ(scanner->ScanMessage->text(), "Scanning.");
    // The count reaching 2 shows that a rejected code is not remembered: after a retry it is read
    // and looked up afresh.
    ASSERT_TRUE(StepUntil([&] { return log.Count("DECODED TEXT FROM Barcode: ") == 2; }));

    // Cancel outside the shelf closes the message, the scanner and the reveal.
    ASSERT_TRUE(StepUntil([&] { return dialogs->IsDialogActive<ScanError_Ctrl>(); }));
    // The retry ended the first message, so the one now showing is fetched again instead of using
    // the old pointer.
    dialogs->GetActiveDialog<ScanError_Ctrl>()->HandleCancel();
    ASSERT_TRUE(StepUntil([&] {
        return !dialogs->IsDialogActive<ScanError_Ctrl>() && !dialogs->IsDialogActive<Scan_Ctrl>() &&
               !dialogs->IsDialogActive<PetReveal_Ctrl>();
    }));
    EXPECT_EQ(saves->GetUnlockedPets().size(), 0u);
}

TEST_F(Scan_CtrlTest, AllPetsOwnedGiveTheirMessage) {
    // The pets are recorded beforehand at the tier a scan would give, so nothing is left for this
    // code to unlock.
    for (const char* pet : {"bison", "boar", "rhino"}) saves->UnlockPet(pet, UnlockMethod::Debug, "", 1, false);
    Film("upca-084512200042-camera.jpg");
    ASSERT_NE(OpenScanner(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return dialogs->IsDialogActive<ScanError_Ctrl>(); }));
    EXPECT_TRUE(log.Contains("DECODED TEXT FROM Barcode: 084512200042"));
    EXPECT_EQ(dialogs->GetActiveDialog<ScanError_Ctrl>()->ErrorTitle->text(), "You already have these pets!");
    EXPECT_FALSE(log.Contains("Unlocking: "));
}

TEST_F(Scan_CtrlTest, TheTimeOutMessageLetsDecodingGoOnAndGoesWithTheScanner) {
    Film("");
    Scan_Ctrl* scanner = OpenScanner();
    ASSERT_NE(scanner, nullptr);
    // The two waits bracket the time limit: nothing may show after 29 s, and the message must come
    // once 31 s have passed, with up to 30 frames more for it to open.
    StepSeconds(29.0f);
    EXPECT_FALSE(dialogs->IsDialogActive<ScanError_Ctrl>());
    StepSeconds(2.0f);
    ASSERT_TRUE(StepUntil([&] { return dialogs->IsDialogActive<ScanError_Ctrl>(); }, 30));
    EXPECT_EQ(dialogs->GetActiveDialog<ScanError_Ctrl>()->ErrorTitle->text(), "No barcode found");
    // Unlike the message for an unlisted code, the time-out leaves the scanner in its scanning
    // state, which is what lets the next code through.
    EXPECT_EQ(scanner->CurrentScanState(), ScanState::Scanning);

    // A code read now is looked up; the time-out message stays.
    Film("ean13-5060120100016-camera.jpg");
    // The picture is changed while the camera is open, and the running scanner picks it up without
    // being reopened.
    ASSERT_TRUE(StepUntil([&] { return log.Contains("Unlocking: terrier"); }));
    EXPECT_TRUE(dialogs->IsDialogActive<ScanError_Ctrl>());

    // Removing the scanner takes the message with it.
    dialogs->Remove<Scan_Ctrl>();
    ASSERT_TRUE(StepUntil([&] { return !dialogs->IsDialogActive<Scan_Ctrl>() && !dialogs->IsDialogActive<ScanError_Ctrl>(); }));
    // Removing the scanner takes only its own message along. Cancelling, by contrast, closes the
    // reveal too.
    EXPECT_TRUE(dialogs->IsDialogActive<PetReveal_Ctrl>());
}

TEST_F(Scan_CtrlTest, RetryRestartsTheCountAndNoTimeCountsWithoutACamera) {
    Film("");
    Scan_Ctrl* scanner = OpenScanner();
    ASSERT_NE(scanner, nullptr);
    // The limit is shortened after opening and takes effect on the running count, so the test
    // needs seconds instead of half a minute.
    scanner->ScanToleranceTime = 4.0f;
    StepSeconds(5.0f);
    ASSERT_TRUE(StepUntil([&] { return dialogs->IsDialogActive<ScanError_Ctrl>(); }, 30));
    dialogs->GetActiveDialog<ScanError_Ctrl>()->HandleRetry();
    EXPECT_FLOAT_EQ(scanner->CurrentScanningTime(), 0.0f);
    EXPECT_FALSE(scanner->ScanErrorDisplaying());
    // The frames spent closing the message come on top of the 3.5 s below, so the closing has to
    // stay under half a second for the 4 s limit not to be reached early.
    ASSERT_TRUE(StepUntil([&] { return !dialogs->IsDialogActive<ScanError_Ctrl>(); }, 30));
    StepSeconds(3.5f);
    EXPECT_FALSE(dialogs->IsDialogActive<ScanError_Ctrl>());
    StepSeconds(1.0f);
    EXPECT_TRUE(StepUntil([&] { return dialogs->IsDialogActive<ScanError_Ctrl>(); }, 30));

    // A closed camera counts nothing.
    dialogs->GetActiveDialog<ScanError_Ctrl>()->HandleRetry();
    scanner->DeviceCam->Close();
    // The value is taken after closing the camera. The 5 s that follow exceed the 4 s limit, so a
    // count that went on would show.
    const float counted = scanner->CurrentScanningTime();
    StepSeconds(5.0f);
    EXPECT_FLOAT_EQ(scanner->CurrentScanningTime(), counted);
}

TEST_F(Scan_CtrlTest, TheScanningTextCyclesByHalfSeconds) {
    Film("");
    Scan_Ctrl* scanner = OpenScanner();
    ASSERT_NE(scanner, nullptr);
    // Read at each frame's end: the text of the timer then, and the resets at 1.5 s.
    std::string last;
    // Each entry is a text and the number of frames in a row that showed it; a new entry starts
    // when the text differs from the last one.
    std::vector<std::pair<std::string, int>> runs;
    for (int frame = 0; frame < 30 * 4; ++frame) {
        Step();
        const std::string text = scanner->ScanMessage->text();
        if (runs.empty() || runs.back().first != text) runs.emplace_back(text, 0);
        ++runs.back().second;
    }
    // Four seconds hold about eight half-second texts. Six runs are the least accepted, which
    // leaves at least four whole ones to check.
    ASSERT_GE(runs.size(), 6u);
    // After the first (partial) run: each text holds 15 frames of 1/30 s, the last one a frame
    // longer, since the reset frame leaves it standing.
    for (size_t i = 1; i + 1 < runs.size(); ++i) {
        // The loop stops before the final run, since the end of the recording cuts it short and it
        // has no successor to compare.
        const std::string& text = runs[i].first;
        const std::string next = text == "Scanning." ? "Scanning.." : text == "Scanning.." ? "Scanning..." : "Scanning.";
        EXPECT_EQ(runs[i + 1].first, next);
        // The tolerance of one frame absorbs rounding when steps of 1/30 s are added up to half a
        // second.
        EXPECT_NEAR(runs[i].second, text == "Scanning..." ? 16 : 15, 1) << text;
    }
}

}  // namespace

namespace {

// The shipped assets without the product table: no product map, so every code is answered as
// not listed.
class ScanWithoutProductsTest : public Scan_CtrlTest {
protected:
    void SetUp() override {
        // The base kit's SetUp is called directly, passing over the parent's, which would start
        // the managers on the full assets. The pointers the parent normally fills are therefore
        // set again at the end.
        CollectionTestKit::SetUp();
        namespace fs = std::filesystem;
        const fs::path shipped(PETAPP_ASSETS_DIR), folder = fs::path(root_) / "assets-without-products";
        fs::create_directories(folder);
        // Everything except the manifest is linked, so the shipped folder stays unchanged and only
        // the manifest is a real, edited copy. A relative target would be resolved from the new
        // folder, so the assets path has to be absolute.
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "manifest.json") fs::create_symlink(entry.path(), folder / entry.path().filename());
        nlohmann::json manifest =
            nlohmann::json::parse(engine::Files::ReadAllText((shipped / "manifest.json").string()).value_or("{}"));
        nlohmann::json& assets = manifest["assets"];
        // Erasing returns the iterator to the following entry, so the loop advances in its body; a
        // step in the header as well would skip the entry after a removed one.
        for (auto it = assets.begin(); it != assets.end();)
            it = (*it)["key"] == "SKUData" ? assets.erase(it) : it + 1;
        ASSERT_TRUE(engine::Files::WriteAllText((folder / "manifest.json").string(), manifest.dump()));
        // The path has to be switched before the managers start, because they read their assets
        // during initialisation.
        engine::Application::SetStreamingAssetsPath(folder.string());
        ASSERT_TRUE(InitializeAll());
        dialogs = Get<DialogManager>("DialogManager");
        saves = Get<SaveManager>("SaveManager");
    }
};

TEST_F(ScanWithoutProductsTest, EveryCodeIsNotListed) {
    Film("ean13-5060120200013-camera.jpg");
    Scan_Ctrl* scanner = OpenScanner();
    ASSERT_NE(scanner, nullptr);
    EXPECT_TRUE(log.Contains("Could not Load SKUSData from DataManager."));
    // An empty product map does not keep the scanner from opening or decoding; the lookup then
    // answers as it does for an unlisted code.
    EXPECT_TRUE(scanner->Products().empty());
    ASSERT_TRUE(StepUntil([&] { return log.Contains("This barcode is not valid!!"); }));
    EXPECT_TRUE(log.Contains("DECODED TEXT FROM Barcode: 5060120200013"));
    EXPECT_TRUE(StepUntil([&] { return dialogs->IsDialogActive<ScanError_Ctrl>(); }));
    EXPECT_EQ(saves->GetUnlockedPets().size(), 0u);
}

// The recording of a successful lookup.
TEST_F(Scan_CtrlTest, ScannedPetsAreRecordedAtTierOneOnlyWhileTheRevealIsOpen) {
    UnlockManager* unlocks = Get<UnlockManager>("UnlockManager");
    // The lion starts at tier 0 with another unlock method, so the second half can show that a
    // scan rewrites both.
    saves->UnlockPet("lion", UnlockMethod::Reward, "", 0, false);
    // No reveal: the scanner goes and nothing is recorded.
    Film("");
    ASSERT_NE(OpenScanner(), nullptr);
    dialogs->Remove<PetReveal_Ctrl>();
    ASSERT_TRUE(StepUntil([&] { return !dialogs->IsDialogActive<PetReveal_Ctrl>(); }));
    // The lookup's answer is passed in directly, so no barcode is needed. With no reveal to
    // receive the pets, the call closes the scanner and leaves the saves alone.
    unlocks->HandleScanSuccess({{"tiger", 0}}, UnlockMethod::Scan, false);
    EXPECT_TRUE(StepUntil([&] { return !dialogs->IsDialogActive<Scan_Ctrl>(); }));
    EXPECT_FALSE(saves->IsPetUnlocked("tiger"));

    // With the reveal: an owned tier-0 pet and a new one, both at tier 1, handed on in order.
    dialogs->Show<PetReveal_Ctrl>("ModalCanvas", std::make_shared<PetRevealSetUp>("", UnlockMethod::Scan, true, 0));
    ASSERT_TRUE(StepUntil([&] { return dialogs->IsDialogActive<PetReveal_Ctrl>(); }));
    // The tiger comes in with tier 0 and still ends at 1, so the incoming tier is not what gets
    // recorded. The final true reappears as the reveal's mystery flag.
    unlocks->HandleScanSuccess({{"tiger", 0}, {"lion", 1}}, UnlockMethod::Scan, true);
    EXPECT_EQ(TierOf("tiger"), 1);
    EXPECT_EQ(TierOf("lion"), 1);
    EXPECT_EQ(saves->GetPetUnlockRecord("lion")->UnlockType, UnlockMethod::Scan);
    PetReveal_Ctrl* reveal = dialogs->GetActiveDialog<PetReveal_Ctrl>();
    EXPECT_EQ(reveal->ScanResults(), (std::vector<RevealResult>{{"tiger", 1}, {"lion", 1}}));
    EXPECT_TRUE(reveal->MysteryReveal());
    EXPECT_LT(log.IndexOf("Unlocking: tiger"), log.IndexOf("Unlocking: lion"));
}

}  // namespace

namespace {

TEST_F(Scan_CtrlTest, WithoutTheCameraPermissionTheScannerStaysOpenWithoutATimeOut) {
    // This must come before the scanner is shown, since it replaces the grant made for every test
    // in this fixture.
    engine::Permissions::Set(engine::Permissions::kCamera, engine::PermissionAnswer::Denied);
    dialogs->Show<PetReveal_Ctrl>("ModalCanvas", std::make_shared<PetRevealSetUp>("", UnlockMethod::Scan, true, 0));
    dialogs->Show<Scan_Ctrl>();
    ASSERT_TRUE(StepUntil([&] { return dialogs->IsDialogActive<Scan_Ctrl>(); }));
    Scan_Ctrl* scanner = dialogs->GetActiveDialog<Scan_Ctrl>();
    // This is just past the limit bracketed in the time-out test, so a count running without a
    // camera would have raised the message.
    StepSeconds(31.0f);
    EXPECT_FALSE(scanner->CameraOpened());
    EXPECT_FLOAT_EQ(scanner->CurrentScanningTime(), 0.0f);
    EXPECT_FALSE(dialogs->IsDialogActive<ScanError_Ctrl>());
    EXPECT_FALSE(log.Contains("DECODED TEXT FROM Barcode: "));
    // The close button (hidden unless asked for) still closes both screens.
    scanner->CloseDialog();
    EXPECT_TRUE(StepUntil([&] { return !dialogs->IsDialogActive<Scan_Ctrl>() && !dialogs->IsDialogActive<PetReveal_Ctrl>(); }));
}

}  // namespace

namespace {

TEST_F(Scan_CtrlTest, CancelOnTheShelfGoesThroughThePlacesOwnRemoval) {
    LocationManager* places = Get<LocationManager>("LocationManager");
    places->GoTo("PetInventory");
    // The shelf must be the current place and ready before the scan, because cancelling takes a
    // different route there. Loading it may take up to 600 frames, or 20 s.
    ASSERT_TRUE(StepUntil([&] { return places->GetCurrentLocation<PetInventoryLocation>() != nullptr && places->StateName() == "Ready"; }, 600));
    Film("ean13-4006381333931-camera.jpg");
    ASSERT_NE(OpenScanner(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return dialogs->IsDialogActive<ScanError_Ctrl>(); }));
    dialogs->GetActiveDialog<ScanError_Ctrl>()->HandleCancel();
    // The reveal's exit reloads the shelf, which builds its theme before the reveal has exited.
    EXPECT_TRUE(StepUntil([&] {
        return !dialogs->IsDialogActive<ScanError_Ctrl>() && !dialogs->IsDialogActive<Scan_Ctrl>() &&
               !dialogs->IsDialogActive<PetReveal_Ctrl>();
    }, 600));
    // The reload has to end on the shelf again, not leave the player without a place.
    EXPECT_NE(places->GetCurrentLocation<PetInventoryLocation>(), nullptr);
}

}  // namespace

namespace {

// A scanner destroyed without its removal leaves its message; answering it then does nothing.
TEST_F(Scan_CtrlTest, AMessageAnsweredAfterTheScannerHasGoneDoesNothing) {
    Film("ean13-4006381333931-camera.jpg");
    Scan_Ctrl* scanner = OpenScanner();
    ASSERT_NE(scanner, nullptr);
    ASSERT_TRUE(StepUntil([&] { return dialogs->IsDialogActive<ScanError_Ctrl>(); }));
    ScanError_Ctrl* message = dialogs->GetActiveDialog<ScanError_Ctrl>();
    // Destroying the object directly bypasses the dialog manager's removal, the step that would
    // have taken the message along.
    engine::Object::DestroyImmediate(scanner->gameObject());
    Step();
    // The message outlives the scanner that opened it, so its answer must cope with that scanner
    // being gone.
    message->HandleCancel();
    Step(5);
    EXPECT_TRUE(dialogs->IsDialogActive<PetReveal_Ctrl>());  // the cancel removed nothing
    // The message is still active five frames after the cancel, so it can be answered a second
    // time; by the end it must be gone.
    dialogs->GetActiveDialog<ScanError_Ctrl>()->HandleRetry();
    EXPECT_TRUE(StepUntil([&] { return !dialogs->IsDialogActive<ScanError_Ctrl>(); }));
}

}  // namespace
