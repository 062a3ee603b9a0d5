#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "care/feed/FeedLocation.h"
#include "care/feed/PetTreat.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/render/Texture2D.h"
#include "places/framework/LocationManager.h"
#include "tests/places/PlacesTestKit.h"

namespace {

using engine::ContentCatalog;

// A feeding place over a small treat table whose textures and templates are made in code.
class FeedInventoryTest : public PlacesTestKit {
protected:
    FeedInventoryTest() { Only({"AssetManager", "DataManager", "SoundManager", "DialogManager", "LocationManager"}); }

    void SetUp() override {
        PlacesTestKit::SetUp();
        UseEmptyAssets();
        // The two "bone" rows differ in icon, so a test can tell which one survived. The
        // thumbnails cover a key that loads, an empty one and "Lost", which Start leaves
        // unregistered on purpose.
        table_ = R"({"Id": "PetTreatsData",
            "Treats": [{"Id": "bone", "Icon": "Icon_A", "TreatPrefab": "Treat_A", "Thumbnail": "Icon_B"},
                       {"Id": "fish", "Icon": "Icon_A", "TreatPrefab": "Treat_A", "Thumbnail": ""},
                       {"Id": "bone", "Icon": "Icon_B", "TreatPrefab": "Treat_A", "Thumbnail": "Lost"}],
            "Flavors": [{"Id": "six", "Icon": "Icon_A", "BaseColor": "FF0000", "AccentColor": "00FF0080",
                         "ShadeColor": "nocolour", "TreatTexture": "Icon_B", "EffectsPrefab": "FX_A"}]})";
    }

    // Returns void because the fatal ASSERT_TRUE inside requires it. Content is registered before
    // InitializeAll, so the managers find it when they start.
    void Start() {
        if (withTable_) ContentCatalog::RegisterText("PetTreatsData", table_, {"Data"});
        // The factory captures its key by value, since it may run after the loop variable is gone.
        // Naming the texture after its key lets tests identify the loaded icon.
        for (const std::string key : {"Icon_A", "Icon_B"})
            ContentCatalog::RegisterAsset<engine::Texture2D>(key, [key] { return engine::Texture2D::Create(4, 4, key); });
        ContentCatalog::RegisterTemplate("Treat_A", [](engine::Transform* parent) {
            engine::GameObject* treat = engine::GameObject::Create("Treat_A", parent);
            treat->AddComponent<PetTreat>();
            return treat;
        });
        ContentCatalog::RegisterTemplate("FX_A", [](engine::Transform* parent) { return engine::GameObject::Create("FX_A", parent); });
        ASSERT_TRUE(InitializeAll());
        places_ = Get<LocationManager>("LocationManager");
    }

    // Waits for the ready state and the end of the transition, giving up after 600 steps so that a
    // stuck load fails the caller's null check instead of hanging.
    FeedLocation* Visit() {
        places_->GoTo("PetFeed");
        for (int i = 0; i < 600 && !(places_->StateName() == "Ready" && !places_->CurrentTransition()); ++i) Step();
        return places_->GetCurrentLocation<FeedLocation>();
    }

    // Sums the counts of the four registered assets. A key added to the table must be added here
    // too, or its leak goes unnoticed.
    int HeldReferences() const {
        int held = 0;
        for (const char* key : {"Icon_A", "Icon_B", "Treat_A", "FX_A"}) held += ContentCatalog::ReferenceCount(key);
        return held;
    }

    std::string table_;
    bool withTable_ = true;
    LocationManager* places_ = nullptr;
};

TEST_F(FeedInventoryTest, ItemsAreBuiltFromTheRowsAndReleasedWhenThePlaceIsLeft) {
    Start();
    engine::LogCapture log;
    FeedLocation* feed = Visit();
    ASSERT_NE(feed, nullptr);

    // Two rows of one id leave the one delivered last, and the earlier one's assets went back.
    ASSERT_EQ(feed->GetInventoryKeyList(InvType::PetTreat).size(), 2u);
    auto bone = feed->GetItem<PetTreatItem>(InvType::PetTreat, "bone");
    ASSERT_NE(bone, nullptr);
    EXPECT_EQ(bone->Icon->texture()->name(), "Icon_B");
    EXPECT_EQ(bone->Thumbnail, nullptr);
    EXPECT_EQ(log.Count("Could not find Sprite Texture: 'Lost', for Inventory data: 'PetTreatData, id = bone'."), 1);
    // An empty name loads nothing and says nothing.
    EXPECT_EQ(feed->GetItem<PetTreatItem>(InvType::PetTreat, "fish")->Thumbnail, nullptr);
    // The total is still the single "Lost" message, which shows that the empty thumbnail of "fish"
    // logged nothing.
    EXPECT_EQ(log.Count("Could not find"), 1);
    EXPECT_EQ(feed->GetItem(InvType::PetTreat, "nosuch", true), nullptr);
    EXPECT_EQ(feed->GetItemList<PetTreatItem>(InvType::PetTreat).size(), 2u);
    // "bone" exists in this inventory, so the null comes from the item type that was asked for.
    EXPECT_EQ(feed->GetItem<PetTreatFlavorItem>(InvType::PetTreat, "bone"), nullptr);

    // Copies of the treat template carry the row's id.
    engine::GameObject* copy = bone->TreatPrefab->Instantiate(nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<PetTreat>()->TypeId, "bone");
    // The copy was made without a parent, so the test destroys it itself.
    engine::Object::DestroyImmediate(copy);

    // Six digits, eight with alpha, and a text that is no colour (white).
    auto flavor = feed->GetItem<PetTreatFlavorItem>(InvType::PetTreatFlavor, "six");
    ASSERT_NE(flavor, nullptr);
    EXPECT_EQ(flavor->BaseColor, engine::Color(1, 0, 0, 1));
    // The last two digits are alpha: hex 80 is 128, about 0.502 of 255.
    EXPECT_EQ(flavor->AccentColor, engine::Color(0, 1, 0, 128 / 255.0f));
    EXPECT_EQ(flavor->ShadeColor, engine::Color(1, 1, 1, 1));
    EXPECT_NE(flavor->EffectsPrefab, nullptr);
    EXPECT_NE(flavor->TreatTexture, nullptr);

    // Leaving releases everything; a second visit loads the same again.
    places_->UnloadCurrentScene();
    for (int i = 0; i < 600 && !(places_->StateName() == "Ready" && !places_->CurrentTransition()); ++i) Step();
    // bone and flavor are still in scope here, so the count reaches zero through the unload and
    // not through the test dropping its items.
    EXPECT_EQ(HeldReferences(), 0);
    feed = Visit();
    ASSERT_NE(feed, nullptr);
    EXPECT_EQ(feed->Count(InvType::PetTreat), 2);
    EXPECT_EQ(feed->Count(InvType::PetTreatFlavor), 1);
}

TEST_F(FeedInventoryTest, WithoutTheTableBothLoadersSaySoAndTheInventoryStaysEmpty) {
    withTable_ = false;
    // Keeps an entry under the "Data" label, so the treat table is the only thing absent.
    ContentCatalog::RegisterText("Other", "{}", {"Data"});
    Start();
    engine::LogCapture log;
    FeedLocation* feed = Visit();
    ASSERT_NE(feed, nullptr);
    EXPECT_EQ(log.Count("PetTreatsData is not found."), 2);
    EXPECT_EQ(feed->Count(InvType::PetTreat) + feed->Count(InvType::PetTreatFlavor), 0);
}

// Deliveries after the inventory was unloaded, or the place destroyed, go back at once.
TEST_F(FeedInventoryTest, LateDeliveriesAreReleasedAndAddNothing) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "unloaded");
        // The framework has already run SetUp once, so tearing down first keeps the calls paired
        // and gives both cases a fresh start.
        TearDown();
        SetUp();
        Start();
        places_->GoTo("PetFeed");
        FeedLocation* feed = nullptr;
        // Stops at the first step where the place exists while loads are still pending, the window
        // this test needs.
        for (int i = 0; i < 600 && (feed == nullptr || ContentCatalog::PendingCount() == 0); ++i) {
            Step();
            feed = places_->GetCurrentLocation<FeedLocation>();
        }
        ASSERT_NE(feed, nullptr);
        // Without a pending load the checks below would pass without testing anything.
        ASSERT_GT(ContentCatalog::PendingCount(), 0);
        if (destroy) {
            engine::Object::DestroyImmediate(feed->gameObject());
        } else {
            feed->UnloadPetTreats();
            feed->UnloadPetTreatFlavors();
        }
        Step(5);
        EXPECT_EQ(HeldReferences(), 0);
        // After the destroy case feed points to a dead object, so only the unloaded place may be
        // asked for its counts.
        if (!destroy) {
            EXPECT_EQ(feed->Count(InvType::PetTreat) + feed->Count(InvType::PetTreatFlavor), 0);
        }
    }
}

TEST(FeedShuffleTest, AShuffleIsAPermutationThatTheClockReplays) {
    // Pins the clock, so two equal lists shuffled with no step in between must come out in the
    // same order.
    engine::Clock::SetStart(engine::DateTime(2026, 1, 2, 3, 4, 5, 0, engine::DateTimeKind::Utc));
    std::vector<int> first = {1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> second = first;
    FeedLocation::Shuffle(first);
    FeedLocation::Shuffle(second);
    EXPECT_EQ(first, second);
    // Sorting a copy back to 1 to 8 reveals any element that was lost or duplicated.
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<int> none;
    FeedLocation::Shuffle(none);
    EXPECT_TRUE(none.empty());
    // The clock is shared static state, so it is put back for the tests that follow.
    engine::Clock::Reset();
}

}  // namespace
