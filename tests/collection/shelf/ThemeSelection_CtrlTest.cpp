// The theme bar over the shelf place: the selector's moves, refused choices, the switch it starts,
// the spinner's turn, and the bar away from the shelf.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "collection/shelf/PetInventoryLocation.h"
#include "collection/shelf/PetShelf.h"
#include "collection/shelf/ScrollInventory.h"
#include "collection/shelf/ThemeSelectionSetUpData.h"
#include "collection/shelf/ThemeSelection_Ctrl.h"
#include "content/saves/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "places/dialogs/DialogManager.h"
#include "places/framework/LocationManager.h"
#include "tests/collection/CollectionTestKit.h"

namespace {

class ThemeSelection_CtrlTest : public CollectionTestKit {
protected:
    void SetUp() override {
        CollectionTestKit::SetUp();
        UseShippedPets();
        ASSERT_TRUE(InitializeAll());
        places = Get<LocationManager>("LocationManager");
        dialogs = Get<DialogManager>("DialogManager");
    }
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames && !done(); ++i) Step();
        return done();
    }
    // Opens the shelf (at a theme through a pending revealed pet) and waits for the bar to be ready.
    ThemeSelection_Ctrl* Open(const std::string& pendingPet = "") {
        if (!pendingPet.empty()) {
            Get<SaveManager>("SaveManager")->UnlockPet(pendingPet, UnlockMethod::Debug, "", 1, false);
            Get<SaveManager>("SaveManager")->SaveLastUnlockedPet(pendingPet, false);
        }
        places->GoTo("PetInventory");
        if (!StepUntil([&] { return log.Contains("SetupPetShelf - End") && places->StateName() == "Ready"; })) return nullptr;
        StepSeconds(0.5f);  // the selector's first move
        return dialogs->GetActiveDialog<ThemeSelection_Ctrl>();
    }
    float SelectorX(ThemeSelection_Ctrl* bar) const {
        return engine::RectTransform::Of(bar->themeSelector->transform())->anchoredPosition().x;
    }
    static constexpr float kFirstTab = -1.5f * ThemeSelection_Ctrl::kTabPitch;

    engine::LogCapture log;
    LocationManager* places = nullptr;
    DialogManager* dialogs = nullptr;
};

TEST_F(ThemeSelection_CtrlTest, TheSameTabAndATabDuringASwitchAreRefused) {
    ThemeSelection_Ctrl* bar = Open();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->FinishedThemeSetup());
    EXPECT_NEAR(SelectorX(bar), kFirstTab, 1e-3f);
    bar->SetTheme(0);
    EXPECT_TRUE(bar->FinishedThemeSetup());
    EXPECT_FALSE(log.Contains("SetupPetShelf - Start: Safari"));

    bar->SetTheme(1);
    EXPECT_FALSE(bar->FinishedThemeSetup());
    ScrollInventory* scroll = places->GetCurrentLocation<PetInventoryLocation>()->scrollInventory.Get();
    EXPECT_EQ(scroll->CurrentInteraction(), ScrollInventory::InteractionType::Deactivated);  // parked for the switch
    bar->SetTheme(2);  // refused: the switch to Safari runs
    EXPECT_EQ(bar->CurrentTheme(), 1);
    ASSERT_TRUE(StepUntil([&] { return bar->FinishedThemeSetup(); }));
    EXPECT_EQ(places->GetCurrentLocation<PetInventoryLocation>()->currentInventoryTheme, InventoryTheme::Safari);
    EXPECT_FALSE(log.Contains("SetupPetShelf - Start: WhimsyPets"));
    EXPECT_NEAR(SelectorX(bar), kFirstTab + ThemeSelection_Ctrl::kTabPitch, 1e-3f);
    EXPECT_FALSE(bar->loadingSpinner->enabled());
    EXPECT_EQ(scroll->CurrentInteraction(), ScrollInventory::InteractionType::Scroll);
    EXPECT_NEAR(scroll->InventoryCam->transform()->position().y, scroll->CameraTopPosition().y, 1e-3f);
    // The first press after the callback works.
    bar->SetTheme(2);
    ASSERT_TRUE(StepUntil([&] { return bar->FinishedThemeSetup(); }));
    EXPECT_TRUE(log.Contains("SetupPetShelf - Start: WhimsyPets"));
}

// Opened at OceanPets (a revealed ocean pet), the selector stands 420 right of the first tab; back
// to Pets it moves 420 left and the new theme comes in from the left.
TEST_F(ThemeSelection_CtrlTest, FromTheFourthThemeToTheFirstTheSelectorMovesBackAndTheShelfComesFromTheLeft) {
    ThemeSelection_Ctrl* bar = Open("dolphin");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->CurrentTheme(), 3);
    EXPECT_NEAR(SelectorX(bar), kFirstTab + 420.0f, 1e-3f);
    PetShelf* shelf = places->GetCurrentLocation<PetInventoryLocation>()->petShelf.Get();
    const float viewX = shelf->CurrentTilePatternGradient()->transform()->position().x;
    bar->SetTheme(0);
    // The new background is put on the left and slides in from there.
    ASSERT_TRUE(StepUntil([&] { return shelf->CurrentTilePatternGradient()->transform()->position().x < viewX - 20.0f; }, 200));
    bool spinnerShown = false;
    ASSERT_TRUE(StepUntil([&] {
        spinnerShown = spinnerShown || bar->loadingSpinner->enabled();
        return bar->FinishedThemeSetup();
    }));
    EXPECT_TRUE(spinnerShown);
    EXPECT_NEAR(SelectorX(bar), kFirstTab, 1e-3f);
    EXPECT_NEAR(shelf->CurrentTilePatternGradient()->transform()->position().x, viewX, 1e-3f);
}

TEST_F(ThemeSelection_CtrlTest, TheSpinnerTurnsSixDegreesAFrameAndWrapsAfterMinus360) {
    ThemeSelection_Ctrl* bar = Open();
    ASSERT_NE(bar, nullptr);
    std::vector<float> angles;
    for (int i = 0; i < 130; ++i) {
        angles.push_back(bar->SpinAngle());
        Step();
    }
    bool sawFull = false;
    for (size_t i = 1; i < angles.size(); ++i) {
        const float expected = angles[i - 1] - 6.0f < -360.0f ? 0.0f : angles[i - 1] - 6.0f;
        EXPECT_FLOAT_EQ(angles[i], expected) << i;
        EXPECT_GE(angles[i], -360.0f);
        sawFull = sawFull || angles[i] == -360.0f;
    }
    EXPECT_TRUE(sawFull);
}

TEST_F(ThemeSelection_CtrlTest, AwayFromTheShelfTheBarFailsToInitialize) {
    dialogs->Show<ThemeSelection_Ctrl>(DialogManager::kDefaultCanvasId, std::make_shared<ThemeSelectionSetUpData>());
    ASSERT_TRUE(StepUntil([&] { return log.Contains("Location is not correct"); }, 300));
}

}  // namespace
