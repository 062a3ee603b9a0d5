// Every screen class of the app is in the screen table and shows and goes from its template on a
// started app.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/startup/AppScenes.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "places/dialogs/DialogManager.h"
#include "places/dialogs/DialogScreenTable.h"
#include "tests/core/StartupTestKit.h"
#include "tests/engine/platform/TempDir.h"

namespace {

// The order matters to the log check below. Debug_Ctrl has to stay ahead of PerformanceDebug_Ctrl
// and PetDebug_Ctrl, because their log lines end in the same text and would satisfy the search for
// Debug_Ctrl if they came first.
const std::vector<std::string> kAppScreens = {
    "AgeGate_Ctrl", "AgeGateSkB_Ctrl", "ConfirmMessage_Ctrl", "GenericMessage_Ctrl", "LoadingScreen_Ctrl",
    "Navigation_Ctrl", "OnboardingGesturePlayer_Ctrl", "InventoryPetFocus_Ctrl", "PetReveal_Ctrl",
    "PetViewer_Ctrl", "Progress_Ctrl", "ScanError_Ctrl", "Scan_Ctrl", "ThemeSelection_Ctrl", "SkBColoring_Ctrl",
    "SkBPageOptions_Ctrl", "ColoringControls_Ctrl", "ColoringHud_Ctrl", "ColoringPagePreview_Ctrl",
    "ColoringTools_Ctrl", "CreateAPageHUD_Ctrl", "LineArt_Ctrl", "ColorPicker_Ctrl", "SalonAdvance_Ctrl",
    "Debug_Ctrl", "Landing_Ctrl", "Parents_Ctrl", "PerformanceDebug_Ctrl", "PetDebug_Ctrl", "PetFeed_Ctrl",
    "TestTexture_Ctrl", "Videos_Ctrl", "DailyInspiration_Ctrl", "GalleryDetails_Ctrl", "PhotoCapture_Ctrl",
    "PhotoLimit_Ctrl", "PhotoModify_Ctrl", "PhotoSticker_Ctrl"};

class ScreenTableTest : public startup_test::StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        engine::Application::SetPersistentDataPath(dir.Path());
        // Preferences are cleared before and after each test, so the start-up sees no values of an
        // earlier test and leaves none behind.
        engine::PlayerPrefs::Reset();
        RegisterAppScenes();
    }
    void TearDown() override {
        // The base fixture is torn down first, so that whatever it still writes to the preferences
        // is wiped by the reset that follows.
        StartupFixture::TearDown();
        engine::PlayerPrefs::Reset();
    }
    platform_test::TempDir dir;
};

TEST_F(ScreenTableTest, EveryScreenShowsAndGoesFromItsTemplate) {
    // Guards the list, and with the comparison below the table too: a new screen needs an entry
    // above and a new number here.
    ASSERT_EQ(kAppScreens.size(), 38u);
    // Ids() is expected in sorted order, so a copy is sorted and the list keeps its own order for
    // the loop.
    std::vector<std::string> sorted = kAppScreens;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(DialogScreenTable::Ids(), sorted);

    engine::SceneManager::LoadScene("Main");
    // The landing screen's own log line marks the end of the start-up. The limit of 1200 frames is
    // 20 seconds of game time at 60 frames a second.
    ASSERT_TRUE(StepUntil([&] { return log.Contains("Landing_CtrlInit Complete. State is: Initializing"); }, 60 * 20));
    DialogManager* dialogs = Manager::DialogManager();
    ASSERT_NE(dialogs, nullptr);
    for (const std::string& id : kAppScreens) {
        // Checked for the two skipped screens as well, since it comes before the skips: they too
        // need a catalog entry of the kind "template".
        const engine::ContentCatalog::Entry* entry = engine::ContentCatalog::Find(id);
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_EQ(entry->Kind, "template");
        if (id == "Landing_Ctrl") continue;  // shown by the start-up
        if (id == "ThemeSelection_Ctrl") continue;  // initialises only over the shelf place
        DialogScreenTable::Find(id)->Show(*dialogs, "ModalCanvas");
        // Showing takes several frames, and the log line is looked for only after them.
        eng->StepFrames(8);
        // The log grows over the whole run, so the id in front of the text is what ties the line
        // to this screen.
        EXPECT_TRUE(log.Contains(id + "Init Complete. State is: Initializing")) << id;
        DialogScreenTable::Find(id)->Remove(*dialogs);
        // The loading screen dissolves in and out over half a second each before it goes.
        eng->StepFrames(id == "LoadingScreen_Ctrl" ? 60 : 1);
    }
    // Asked once at the end, which covers the start-up and all screens shown in the loop.
    EXPECT_FALSE(log.Contains("Failed to show"));
    EXPECT_FALSE(log.Contains("does not exist"));
}

}  // namespace
