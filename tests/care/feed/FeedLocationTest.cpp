#include <gtest/gtest.h>

#include <string>

#include "care/feed/FeedLocation.h"
#include "tests/places/framework/PlaceTestKit.h"

namespace {

// The feeding place's pet is "PetId", else "pet", else the focus pet; its parent is
// "ReturnLocation", else the habitat.
TEST_F(PlaceFixture, TheFeedingPlaceFindsItsPetAndItsWayBack) {
    struct Case {
        const char* petId;
        const char* pet;
        const char* focus;
        const char* returnLocation;
        const char* expectedPet;
        const char* expectedParent;
    };
    for (const Case c : {Case{"", "", "focused", "", "focused", "Habitat"}, Case{"", "bunny", "focused", "Lobby", "bunny", "Lobby"},
                         Case{"kitten", "bunny", "focused", "PetInventory", "kitten", "PetInventory"}}) {
        SCOPED_TRACE(c.expectedPet);
        // Written before any place, so under "Main", which the first place receives.
        places->SetDestinationData("PetId", std::string(c.petId));
        places->SetDestinationData("pet", std::string(c.pet));
        places->SetDestinationData("ReturnLocation", std::string(c.returnLocation));
        places->FocusPet = c.focus;
        ASSERT_TRUE(Visit("PetFeed"));
        const FeedLocation* feed = places->GetCurrentLocation<FeedLocation>();
        ASSERT_NE(feed, nullptr);
        EXPECT_EQ(feed->Pet(), c.expectedPet);
        EXPECT_EQ(feed->Parent(), c.expectedParent);
        places->UnloadCurrentScene();
        ASSERT_TRUE(UntilReady());
    }
}

}  // namespace
