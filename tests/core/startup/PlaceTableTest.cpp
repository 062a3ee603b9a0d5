// Every place of the app is a registered scene whose root object carries its place, with the
// parent and bars of its class.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "places/framework/ISurfaceManagerReference.h"
#include "places/framework/LocationController.h"
#include "places/framework/LocationSceneTable.h"
#include "tests/core/StartupTestKit.h"

namespace {

using PlaceTableTest = startup_test::StartupFixture;

TEST_F(PlaceTableTest, EveryPlaceIsASceneWithItsParent) {
    struct Row {
        // One name serves three purposes below: the scene to load, the root object to find in it
        // and the name the place reports.
        const char* scene;
        // A parent need not have a row of its own: "Root" has none, and Landing names itself.
        const char* parent;
        bool bars;
        // True where the place hands out a surface manager, as Coloring and PetPhotoShoot do.
        bool surfaces;
    };
    const Row rows[] = {
        {"Landing", "Landing", true, false},     {"Lobby", "Landing", true, false},
        {"Theater", "Lobby", true, false},       {"Habitat", "Lobby", true, false},
        {"PetInventory", "Lobby", true, false},       {"PetsViewer", "Root", true, false},
        {"Coloring", "Habitat", false, true}, {"PetFeed", "Habitat", false, false},
        {"PetSalon", "Habitat", true, false},    {"PetWash", "Habitat", true, false},
        {"PetGrooming", "Habitat", true, false}, {"PetCheckup", "Habitat", true, false},
        {"PetGallery", "Lobby", true, false},    {"PetPhotoShoot", "PetGallery", false, true},
        {"PetPhoto", "Lobby", true, false},      {"PetCaveRace", "Habitat", true, false},
    };
    std::vector<std::string> names;
    for (const Row& row : rows) names.push_back(row.scene);
    // Scenes() is expected in sorted order, while the rows are grouped for reading. Comparing
    // whole lists catches a place missing from either side, so a new place needs a row here.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(LocationSceneTable::Scenes(), names);

    MakeDirector();  // places then initialise as in a running app, here without a place manager
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scene);
        ASSERT_TRUE(engine::SceneManager::IsRegistered(row.scene));
        // Additive loading keeps the director's scene in place while the places come and go.
        engine::SceneManager::LoadSceneAsync(row.scene, engine::LoadSceneMode::Additive);
        // Loading, initialising and entering are spread over frames; six are allowed for the place
        // to become active.
        eng->StepFrames(6);
        engine::GameObject* root = engine::GameObject::Find(row.scene);
        ASSERT_NE(root, nullptr);
        auto* place = root->GetComponent<LocationController>();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->Name(), row.scene);
        EXPECT_EQ(place->Parent(), row.parent);
        EXPECT_EQ(place->ShowBars(), row.bars);
        EXPECT_TRUE(place->IsActive());  // entered: a stand-in answers at once
        EXPECT_NE(place->Cam(), nullptr);
        // The interface is not part of LocationController, so it takes a dynamic_cast to ask for
        // it, and null is the normal answer for a place without surfaces.
        const auto* owner = dynamic_cast<const ISurfaceManagerReference*>(place);
        // Both halves must hold: a place that implements the interface but returns a null manager
        // counts as having no surfaces.
        EXPECT_EQ(owner != nullptr && owner->SurfaceManager(), row.surfaces);
        // Each place is gone before the next one loads, so a row is judged with no other place of
        // the table present.
        engine::SceneManager::UnloadSceneAsync(row.scene);
        eng->StepFrames(3);
    }
}

}  // namespace
