// The habitat's tile ring: the set-up around a start tile, steps both ways round the ring, one
// step per call for a jump, no step on an edge, tile membership at edges, tiles carrying, hiding
// and showing their pets after the navigation rebuild; and the sky and music that follow the
// middle tile.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/saves/SaveManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "pets/habitat/Habitat.h"
#include "pets/habitat/HabitatTileManager.h"
#include "pets/habitat/MusicHabitatControl.h"
#include "pets/habitat/SkyControl.h"
#include "pets/live/PetController.h"
#include "places/framework/LocationManager.h"
#include "tests/pets/PetsTestKit.h"

namespace {

const char* kRingPets = R"({"Id": "PetsData", "Version": 1, "Tag": "", "DefaultPet": "terrier", "Pets": [
    {"Id": "terrier", "Asset": "Pet_Terrier"},
    {"Id": "parrot", "Asset": "Pet_Parrot"}
]})";

constexpr float kWidth = 10.0f;

class HabitatRingTest : public PetsTestKit {
protected:
    HabitatRingTest() { Only({"AssetManager", "DataManager", "SaveManager", "LocationManager", "PetBuilder"}); }
    void SetUp() override {
        PetsTestKit::SetUp();
        UsePetCatalogue(kRingPets);
        ASSERT_TRUE(InitializeAll());
    }

    // n tiles "Tile0".. edges at +-kWidth / 2, then the set-up at start. Spaced (gaps between)
    // at x = i * spacing; else edge to edge with the start tile at 0 and its left one before it.
    HabitatTileManager* Ring(int n, int start, float spacing = 0.0f) {
        auto* ring = engine::GameObject::Create("Ring")->AddComponent<HabitatTileManager>();
        for (int i = 0; i < n; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Tile" + std::to_string(i));
            const int slot = ((i - start) % n + n + 1) % n - 1;
            go->transform()->SetPosition(engine::Vector3(spacing > 0.0f ? static_cast<float>(i) * spacing
                                                                        : static_cast<float>(slot) * kWidth,
                                                         0, 0));
            auto* tile = go->AddComponent<Habitat>();
            tile->LeftEdge = engine::GameObject::Create("L", go->transform())->transform();
            tile->LeftEdge->SetLocalPosition(engine::Vector3(-kWidth / 2, 0, 0));
            tile->RightEdge = engine::GameObject::Create("R", go->transform())->transform();
            tile->RightEdge->SetLocalPosition(engine::Vector3(kWidth / 2, 0, 0));
            tile->Music = i % 2 == 0 ? MusicId::Music_Beach : MusicId::Music_Arctic;
            tile->SkyTopColor = engine::Color(static_cast<float>(i) / static_cast<float>(n), 0, 0, 1);
            ring->Habitats.emplace_back(tile);
        }
        ring->StartingHabitatIndex = start;
        ring->InitialHabitatSetup();
        return ring;
    }

    static std::vector<int> Live(const HabitatTileManager* ring) {
        std::vector<int> out;
        for (const Habitat* tile : ring->VisibleHabitats()) out.push_back(tile ? tile->HabitatIndex : -1);
        return out;
    }
    // The live three meet edge to edge, and only they are shown.
    static void ExpectContiguous(const HabitatTileManager* ring, const std::string& what) {
        const auto live = ring->VisibleHabitats();
        EXPECT_FLOAT_EQ(live[0]->RightX(), live[1]->LeftX()) << what;
        EXPECT_FLOAT_EQ(live[1]->RightX(), live[2]->LeftX()) << what;
        int shown = 0;
        for (const auto& tile : ring->Habitats) shown += tile->IsActive() ? 1 : 0;
        EXPECT_EQ(shown, std::min(3, ring->Count())) << what;
    }
    static float MiddleX(const HabitatTileManager* ring) { return ring->CurrentHabitat()->Position().x; }
};

TEST_F(HabitatRingTest, TheSetUpLaysOutTheStartTileAndItsNeighbours) {
    struct Case {
        int tiles, start;
        std::vector<int> live;
    };
    const Case cases[] = {
        {5, 3, {2, 3, 4}}, {5, 2, {1, 2, 3}}, {4, 3, {2, 3, 0}}, {5, 0, {4, 0, 1}}, {5, 9, {3, 4, 0}}, {5, -1, {4, 0, 1}},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.tiles) + " tiles from " + std::to_string(c.start);
        // The scene data leaves gaps; the right tile is put against the middle one.
        const float spacing = 12.0f;
        HabitatTileManager* ring = Ring(c.tiles, c.start, spacing);
        EXPECT_EQ(Live(ring), c.live) << what;
        EXPECT_EQ(ring->StartingHabitatIndex, c.live[1]) << what;
        for (int i = 0; i < c.tiles; ++i) EXPECT_EQ(ring->HabitatAt(i)->HabitatIndex, i) << what;
        // The middle keeps its scene position; the right tile is put against it.
        EXPECT_FLOAT_EQ(MiddleX(ring), static_cast<float>(c.live[1]) * spacing) << what;
        const auto live = ring->VisibleHabitats();
        EXPECT_FLOAT_EQ(live[2]->LeftX(), live[1]->RightX()) << what;
        for (const auto& tile : ring->Habitats)
            EXPECT_EQ(tile->IsActive(), tile.Get() == live[0] || tile.Get() == live[1] || tile.Get() == live[2]) << what;
        engine::Object::Destroy(ring->gameObject());
        for (const auto& tile : ring->Habitats) engine::Object::Destroy(tile->gameObject());
        Step();
    }
}

TEST_F(HabitatRingTest, WalkingOnVisitsEveryTileInRingOrderAndComesBack) {
    struct Case {
        const char* name;
        int tiles, start;
        float direction;
        std::vector<int> middles;
    };
    const Case cases[] = {
        {"right from 2", 5, 2, 1, {3, 4, 0, 1, 2}},
        {"left from 2", 5, 2, -1, {1, 0, 4, 3, 2}},
        {"left from 0 brings the last", 5, 0, -1, {4, 3}},
        {"right from the last brings 0", 5, 4, 1, {0, 1}},
        {"three tiles", 3, 1, 1, {2, 0, 1, 2}},
        {"three tiles leftward", 3, 1, -1, {0, 2, 1}},
    };
    for (const Case& c : cases) {
        HabitatTileManager* ring = Ring(c.tiles, c.start);
        for (size_t i = 0; i < c.middles.size(); ++i) {
            const Habitat* middle = ring->CurrentHabitat();
            const float beyond = c.direction > 0 ? middle->RightX() + 0.5f : middle->LeftX() - 0.5f;
            ASSERT_TRUE(ring->StepRing(beyond)) << c.name;
            EXPECT_EQ(ring->CurrentHabitat()->HabitatIndex, c.middles[i]) << c.name << " step " << i;
            ExpectContiguous(ring, std::string(c.name) + " step " + std::to_string(i));
            // The far side's new tile is the ring neighbour of the old outer tile.
            const auto live = Live(ring);
            EXPECT_EQ(live[0], (live[1] + c.tiles - 1) % c.tiles) << c.name;
            EXPECT_EQ(live[2], (live[1] + 1) % c.tiles) << c.name;
        }
        engine::Object::Destroy(ring->gameObject());
        for (const auto& tile : ring->Habitats) engine::Object::Destroy(tile->gameObject());
        Step();
    }
}

TEST_F(HabitatRingTest, AJumpStepsOneTileACallAndAnEdgeNone) {
    HabitatTileManager* ring = Ring(5, 2);
    const Habitat* middle = ring->CurrentHabitat();
    EXPECT_FALSE(ring->StepRing(middle->LeftX()));
    EXPECT_FALSE(ring->StepRing(middle->RightX()));
    EXPECT_FALSE(ring->StepRing(MiddleX(ring)));
    EXPECT_EQ(ring->CurrentHabitat(), middle);

    // Three tiles to the right of the middle's centre: one step per call until it is under it.
    const float target = MiddleX(ring) + 3.0f * kWidth;
    int steps = 0;
    while (ring->StepRing(target)) {
        ++steps;
        ASSERT_LE(steps, 10);
    }
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(ring->CurrentHabitat()->Contains(target));
    EXPECT_EQ(ring->CurrentHabitat()->HabitatIndex, 0);
    ExpectContiguous(ring, "after the jump");
}

TEST_F(HabitatRingTest, AnEdgeBelongsToTheTileOnItsLeftAndToNeitherByThePhysicsRule) {
    HabitatTileManager* ring = Ring(5, 2);
    const auto live = ring->VisibleHabitats();
    const float edge = live[1]->LeftX();
    EXPECT_EQ(ring->GetHabitatFromPos(engine::Vector3(edge, 0, 0)), live[0]->HabitatIndex);
    EXPECT_EQ(ring->GetHabitatFromPos(engine::Vector3(edge + 0.01f, 0, 0)), live[1]->HabitatIndex);
    EXPECT_FALSE(live[0]->Contains(edge));
    EXPECT_FALSE(live[1]->Contains(edge));
    EXPECT_EQ(ring->GetHabitatFromPos(engine::Vector3(-1000, 0, 0)), -1);
    EXPECT_EQ(ring->GetHabitatPosFromIndex(2), engine::Vector3(0, 0, 0));
    EXPECT_EQ(ring->GetHabitatPosFromIndex(3), engine::Vector3(kWidth, 0, 0));
    EXPECT_EQ(ring->GetHabitatPosFromIndex(7), engine::Vector3::Zero());
}

TEST_F(HabitatRingTest, TilesCarryTheirPetsAndHideAndShowThem) {
    HabitatTileManager* ring = Ring(5, 2);
    Habitat* left = ring->VisibleHabitats()[0];
    PetController* pet = BuildPet("terrier", nullptr, true);
    ASSERT_NE(pet, nullptr);
    pet->transform()->SetPosition(left->Position() + engine::Vector3(1.5f, 0.0f, 2.0f));
    pet->SetCurrentHabitat(left);
    ASSERT_EQ(left->Pets().size(), 1u);
    pet->MyTexture = engine::Texture2D::Create(2, 2, "OwnSkin");  // a skin of its own, not the shared default

    // Stepping right hides the old left tile: its pet goes and so does its skin.
    ASSERT_TRUE(ring->StepRing(ring->CurrentHabitat()->RightX() + 0.5f));
    EXPECT_FALSE(left->IsActive());
    EXPECT_FALSE(pet->gameObject()->activeSelf());
    EXPECT_FALSE(pet->MyTexture);

    // Coming back moves the tile with its pet, and shows the pet only once the rebuild is over.
    pet->SetBehaviorEnabled(false);
    ASSERT_TRUE(ring->StepRing(ring->CurrentHabitat()->LeftX() - 0.5f));
    ASSERT_TRUE(left->IsActive());
    EXPECT_EQ(ring->VisibleHabitats()[0], left);
    EXPECT_FALSE(pet->gameObject()->activeSelf());
    Step(2);
    EXPECT_FALSE(pet->gameObject()->activeSelf());
    Step(2);
    EXPECT_TRUE(pet->gameObject()->activeSelf());
    EXPECT_TRUE(pet->IsBehaviorEnabled());
    EXPECT_TRUE(pet->MyTexture);  // streamed again (the default, as it has no file)
    // Without a navigation mesh it stays where its tile put it.
    EXPECT_NEAR(pet->transform()->position().x, left->Position().x + 1.5f, 1e-4f);

    // A destroyed pet leaves the tile's list.
    engine::Object::Destroy(pet->gameObject());
    Step();
    EXPECT_TRUE(left->Pets().empty());
    left->SetPosition(left->Position() + engine::Vector3(5, 0, 0));  // nothing to carry
}

TEST_F(HabitatRingTest, MovingATileKeepsEveryPetsOffset) {
    HabitatTileManager* ring = Ring(5, 2);
    Habitat* middle = ring->CurrentHabitat();
    std::vector<engine::Vector3> offsets;
    std::vector<PetController*> pets;
    for (const char* id : {"terrier", "parrot"}) {
        PetController* pet = BuildPet(id, nullptr);
        ASSERT_NE(pet, nullptr);
        pet->transform()->SetPosition(middle->Position() + engine::Vector3(static_cast<float>(pets.size()) - 2.0f, 0.3f, 4.0f));
        pet->SetCurrentHabitat(middle);
        pet->SetCurrentHabitat(middle);  // listed once
        offsets.push_back(pet->transform()->position() - middle->Position());
        pets.push_back(pet);
    }
    EXPECT_EQ(middle->Pets().size(), 2u);
    middle->SetPosition(engine::Vector3(-40, 1, 0));
    for (size_t i = 0; i < pets.size(); ++i) {
        const engine::Vector3 now = pets[i]->transform()->position() - middle->Position();
        EXPECT_NEAR(engine::Vector3::Distance(now, offsets[i]), 0.0f, 1e-4f) << i;
    }
}

TEST_F(HabitatRingTest, TheSkyAndTheMusicFollowTheMiddleTile) {
    HabitatTileManager* ring = Ring(4, 2);
    auto* ambience = engine::GameObject::Create("Ambience");
    auto* sky = ambience->AddComponent<SkyControl>();
    sky->Tiles = ring;
    sky->SkyTop = engine::GameObject::Create("Top")->AddComponent<engine::SpriteRenderer>();
    auto* music = ambience->AddComponent<MusicHabitatControl>();
    music->Tiles = ring;
    Step();
    sky->Initialize();
    EXPECT_FLOAT_EQ(sky->SkyTop->color().r, 0.5f);  // tile 2 of 4, at once
    ASSERT_EQ(music->Tracks().size(), 2u);           // two tracks over four tiles
    EXPECT_TRUE(music->Tracks().at(MusicId::Music_Beach).cameraInBounds);
    EXPECT_FALSE(music->Tracks().at(MusicId::Music_Arctic).cameraInBounds);
    EXPECT_EQ(music->CurrentTile(), ring->CurrentHabitat());

    ASSERT_TRUE(ring->StepRing(ring->CurrentHabitat()->RightX() + 0.5f));  // onto tile 3
    Step();
    EXPECT_TRUE(music->Tracks().at(MusicId::Music_Arctic).cameraInBounds);
    EXPECT_FALSE(music->Tracks().at(MusicId::Music_Beach).cameraInBounds);
    // Eased, not jumped: a frame moves it a fraction (frame time x 2) of the way to 0.75.
    const float r = sky->SkyTop->color().r;
    EXPECT_GT(r, 0.5f);
    EXPECT_LT(r, 0.75f);
    StepSeconds(5.0f);
    EXPECT_NEAR(sky->SkyTop->color().r, 0.75f, 1e-3f);

    music->SwapCurrentTrack(MusicId::Music_Arctic, MusicId::Music_PartyMode);
    EXPECT_EQ(music->Tracks().at(MusicId::Music_Arctic).currentTrack, MusicId::Music_PartyMode);
    music->ResetToOriginal(MusicId::Music_Arctic);
    EXPECT_EQ(music->Tracks().at(MusicId::Music_Arctic).currentTrack, MusicId::Music_Arctic);
}

}  // namespace
