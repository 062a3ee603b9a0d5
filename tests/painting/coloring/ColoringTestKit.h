#pragma once
// Today's colouring page for tests of the colouring book: the art organizer's catalogue holds one
// page, so the unlocks' calendar gives that page on every day. The calendar's earlier source comes
// back when the object goes.
//
// ColoringTestKit: the collection kit with the managers the colouring place uses (the art
// organizer among them) on the shipped assets, the app's layer names, a 1920 x 1080 screen, and
// today's page "page_01" taken from the shipped page table.

#include <optional>
#include <string>

#include "collection/unlocks/UnlockManager.h"
#include "content/tables/ColoringPagesData.h"
#include "content/tables/DataManager.h"
#include "core/managers/Manager.h"
#include "core/util/SceneLayers.h"
#include "painting/art/ArtOrganizer.h"
#include "places/framework/LocationManager.h"
#include "tests/collection/CollectionTestKit.h"

class TodaysColoringPage {
public:
    TodaysColoringPage(ArtOrganizer& art, const ColoringPageData& page) {
        ColoringPagesData table;
        table.Pages.push_back(page);
        art.LoadPages(&table);
        _previous = UnlockManager::SetColoringPages({[] {
                                                         const ArtOrganizer* pages = Manager::ArtOrganizer();
                                                         return pages != nullptr ? pages->GetColoringPageCount() : 0;
                                                     },
                                                     [](int index) {
                                                         const ArtOrganizer* pages = Manager::ArtOrganizer();
                                                         return pages != nullptr ? pages->GetPageIdAtIndex(index) : std::string();
                                                     }});
    }
    ~TodaysColoringPage() { UnlockManager::SetColoringPages(_previous); }
    TodaysColoringPage(const TodaysColoringPage&) = delete;
    TodaysColoringPage& operator=(const TodaysColoringPage&) = delete;

    // The shipped table's row of that id, or a bare row when it lacks it.
    static ColoringPageData ShippedRow(const std::string& id) {
        const DataManager* data = Manager::DataManager();
        if (const ColoringPagesData* pages = data != nullptr ? data->GetData<ColoringPagesData>() : nullptr)
            for (const ColoringPageData& row : pages->Pages)
                if (row.Id == id) return row;
        return ColoringPageData(id, "Page", "ColoringPage_00", "", 1);
    }

private:
    UnlockManager::ColoringPageSource _previous;
};

class ColoringTestKit : public CollectionTestKit {
protected:
    ColoringTestKit() {
        Only({"AssetManager", "DataManager", "SaveManager", "AnalyticsManager", "SessionManager", "MiniGameManager",
              "SoundManager", "MusicManager", "LocalizationManager", "DialogManager", "LocationManager",
              "OnboardingManager", "UnlockManager", "ArtOrganizer"});
        ScreenSize(1920, 1080);
    }
    void AddManagers() override {
        CollectionTestKit::AddManagers();
        Manager::Wire<ArtOrganizer>();
        Add<ArtOrganizer>("ArtOrganizer");
    }
    void SetUp() override {
        CollectionTestKit::SetUp();
        // The app's layer names, as its start registers them: the brush and region cameras see
        // their layers only.
        SceneLayers::Register();
        UseShippedAssets();
        ASSERT_TRUE(InitializeAll());
        places = Get<LocationManager>("LocationManager");
        art = Get<ArtOrganizer>("ArtOrganizer");
        today.emplace(*art, TodaysColoringPage::ShippedRow("page_01"));
    }
    void TearDown() override {
        today.reset();
        CollectionTestKit::TearDown();
    }

    bool Ready() const { return places->StateName() == "Ready" && !places->CurrentTransition(); }
    bool UntilReady(int frames = 900) {
        for (int i = 0; i < frames && !Ready(); ++i) Step();
        return Ready();
    }

    LocationManager* places = nullptr;
    ArtOrganizer* art = nullptr;
    std::optional<TodaysColoringPage> today;
};
