// The pet spawner: the memory cap, the weights of favourite tiles, the priority point, and a run
// in a small place whose spawn points have no tile (the fallback: a free point in view, else the
// pet goes back to the builder and creation goes on); the decorative random spawner.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/saves/SaveManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "pets/habitat/Habitat.h"
#include "pets/habitat/PetSpawnPoint.h"
#include "pets/habitat/PetSpawner.h"
#include "pets/habitat/UnlockedPetsRandomSpawner.h"
#include "pets/live/PetController.h"
#include "pets/scroll/ScrollScene.h"
#include "places/framework/LocationManager.h"
#include "places/framework/LocationSceneTable.h"
#include "places/framework/LocationStandIn.h"
#include "tests/pets/PetsTestKit.h"

namespace {

const char* kSpawnPets = R"({"Id": "PetsData", "Version": 1, "Tag": "", "DefaultPet": "terrier", "Pets": [
    {"Id": "terrier", "Asset": "Pet_Terrier"},
    {"Id": "parrot", "Asset": "Pet_Parrot"},
    {"Id": "poodle", "Asset": "Pet_Terrier"},
    {"Id": "bison", "Asset": "Pet_Terrier"},
    {"Id": "rhino", "Asset": "Pet_Terrier"}
]})";

// The cases stand on both sides of each limit: 1024 has no cap and 1023 gets 30, while 512 gets 30
// and 511 gets 20.
TEST(PetSpawnerRules, TheCapFollowsTheDevicesMemory) {
    struct Case {
        int megabytes, cap;
    };
    const Case cases[] = {{2048, PetSpawner::kNoCap}, {1024, PetSpawner::kNoCap}, {1023, 30}, {512, 30},
                          {511, 20},                  {500, 20}};
    for (const Case& c : cases) EXPECT_EQ(PetSpawner::PetCap(c.megabytes), c.cap) << c.megabytes;
}

// Gives each test a fresh catalogue, managers and log capture, so the log counts below start from
// zero. Four of the five pets share the terrier's asset, as these tests tell pets apart by id and
// position.
class PetSpawnerTest : public PetsTestKit {
protected:
    PetSpawnerTest() {
        Only({"AssetManager", "DataManager", "SaveManager", "AnalyticsManager", "SessionManager", "LocationManager",
              "PetBuilder"});
    }
    void SetUp() override {
        PetsTestKit::SetUp();
        UsePetCatalogue(kSpawnPets);
        ASSERT_TRUE(InitializeAll());
    }

    // The game object's name matters here: it is what a list of favourites refers to.
    Habitat* Tile(const std::string& name) { return engine::GameObject::Create(name)->AddComponent<Habitat>(); }
    // A null tile is allowed and makes a point that no favourite can match.
    PetSpawnPoint* Point(Habitat* tile, bool priority = false, bool active = true) {
        auto* point = engine::GameObject::Create("Point")->AddComponent<PetSpawnPoint>();
        point->Habitat = tile;
        point->Priority = priority;
        point->gameObject()->SetActive(active);
        return point;
    }
    engine::LogCapture log;
};

// A point's weight is the number of times it appears in the candidate list. A favourite gives its
// tile's points as many entries as there are names from its place to the end of the list. With
// TileA then TileB, pa is listed 2 times and pb once; with TileA twice the shares add up to 3.
TEST_F(PetSpawnerTest, EarlierFavouritesWeighMoreAndARepeatedNameCountsTwice) {
    Habitat* a = Tile("TileA");
    Habitat* b = Tile("TileB");
    Habitat* other = Tile("TileC");
    PetSpawnPoint* pa = Point(a);
    PetSpawnPoint* pb = Point(b);
    PetSpawnPoint* pc = Point(other);
    PetSpawnPoint* none = Point(nullptr);
    const std::vector<PetSpawnPoint*> points = {pa, pb, pc, none};
    auto count = [](const std::vector<PetSpawnPoint*>& list, PetSpawnPoint* p) {
        return std::count(list.begin(), list.end(), p);
    };
    struct Case {
        std::vector<std::string> favorites;
        long a, b, c;
    };
    const Case cases[] = {
        {{"TileA", "TileB"}, 2, 1, 0},
        {{"TileB", "TileA"}, 1, 2, 0},
        {{"TileA", "TileA"}, 3, 0, 0},  // 2 + 1
        {{"Nowhere"}, 0, 0, 0},
        {{}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto candidates = PetSpawner::Candidates(points, c.favorites);
        EXPECT_EQ(count(candidates, pa), c.a);
        EXPECT_EQ(count(candidates, pb), c.b);
        EXPECT_EQ(count(candidates, pc), c.c);
        // Checked for each list, including the empty one: a point without a tile is never a
        // candidate.
        EXPECT_EQ(count(candidates, none), 0);
    }
}

TEST_F(PetSpawnerTest, ThePriorityPointIsTheLastMarkedElseTheFirst) {
    PetSpawnPoint* first = Point(nullptr);
    PetSpawnPoint* marked = Point(nullptr, true);
    PetSpawnPoint* lastMarked = Point(nullptr, true);
    PetSpawnPoint* plain = Point(nullptr);
    EXPECT_EQ(PetSpawner::PriorityPoint({first, marked, plain, lastMarked}), lastMarked);
    EXPECT_EQ(PetSpawner::PriorityPoint({first, marked, plain}), marked);
    // With no point marked, the order of the list decides, so plain wins here because it comes
    // first. An empty list gives null, which a caller has to expect.
    EXPECT_EQ(PetSpawner::PriorityPoint({plain, first}), plain);
    EXPECT_EQ(PetSpawner::PriorityPoint({}), nullptr);

    // Inactive points are found only among all points.
    auto* root = engine::GameObject::Create("Root");
    PetSpawnPoint* shown = Point(nullptr);
    PetSpawnPoint* hidden = Point(nullptr, false, false);
    shown->transform()->SetParent(root->transform());
    hidden->transform()->SetParent(root->transform());
    // The hidden point counts here and is left out by the active search, so the choice of function
    // decides whether switched-off points are seen.
    EXPECT_EQ(PetSpawner::GetAllSpawnPoints(root->transform()).size(), 2u);
    EXPECT_EQ(PetSpawner::GetActiveSpawnPoints(root->transform()), std::vector<PetSpawnPoint*>{shown});
    // A null root in the list is skipped, and the other roots are still searched.
    EXPECT_EQ(PetSpawner::GetAllSpawnPoints(std::vector<engine::Transform*>{nullptr, root->transform()}).size(), 2u);
}

// A scroll scene whose container holds two spawn points without a tile.
class SpawnStagePlace : public LocationStandIn {
public:
    engine::Ref<ScrollScene> Scroll;
    std::string Parent() const override { return "Lobby"; }
    void Terminate() override {}

protected:
    // Waits for the scroll scene's own initialisation, so the place is not ready before that has
    // finished. Scroll has to be set by then, which the scene builder registered below does.
    engine::Routine Prepare() override {
        engine::Routine scene = Scroll->Initialize();
        co_await scene;
    }
};

// Registers the scene while the program's static objects are initialised. Neither point is given a
// tile, so no favourite can match and the spawner has to use its fallback. The container stays at
// the origin, so the local x values -2 and 3 are also the world positions that the test expects.
const bool kSpawnStage = LocationSceneTable::Add<SpawnStagePlace>({.Scene = "SpawnStage"}, [](SpawnStagePlace& place) {
    auto* scroll = engine::GameObject::Create("ScrollScene")->AddComponent<ScrollScene>();
    scroll->EnvCam = place.Cam();
    scroll->PetsContainer = engine::GameObject::Create("PetsContainer")->transform();
    for (float x : {-2.0f, 3.0f}) {
        engine::GameObject* go = engine::GameObject::Create("Spot", scroll->PetsContainer.Get());
        go->transform()->SetLocalPosition(engine::Vector3(x, 0, 1));
        go->AddComponent<PetSpawnPoint>();
    }
    place.Scroll = scroll;
});

TEST_F(PetSpawnerTest, WithoutFavouriteTilesPetsTakeTheFreePointsAndTheRestGoBack) {
    SaveManager* save = Get<SaveManager>("SaveManager");
    // Three pets for two points, so exactly one must go without.
    for (const char* id : {"terrier", "parrot", "poodle"}) save->UnlockPet(id, UnlockMethod::Debug, "", 1, false);
    LocationManager* places = Get<LocationManager>("LocationManager");
    places->GoTo("SpawnStage");
    // Waits at most 300 frames. The reference is tested before Initialized is read, because there
    // may be no active scene yet while the place loads.
    for (int i = 0; i < 300 && !(places->ActiveScrollScene && places->ActiveScrollScene->Initialized); ++i) Step();
    ScrollScene* scene = places->ActiveScrollScene.Get();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->Initialized);

    EXPECT_EQ(log.Count("PetSpawner: InitPets"), 1);
    // The counts have to add up: 3 pets created, 2 initialised at a point and 1 reported without
    // one.
    EXPECT_EQ(log.Count("Creating pet: "), 3);  // creation goes on after a pet finds no point
    EXPECT_EQ(log.Count("Initializing pet: "), 2);
    EXPECT_EQ(log.Count("[PetSpawner] No free spawn point for "), 1);
    std::vector<float> xs;
    for (const auto& pet : scene->Characters)
        if (pet) xs.push_back(pet->transform()->position().x);
    // Which pet takes which point is not part of the rule, so only the sorted positions are
    // compared.
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 2u);  // the third went back through the builder
    EXPECT_NEAR(xs[0], -2.0f, 1e-4f);
    EXPECT_NEAR(xs[1], 3.0f, 1e-4f);
}

TEST_F(PetSpawnerTest, TheRandomSpawnerFillsSpotsWithEligiblePetsOnceAndLeavesTheRestEmpty) {
    SaveManager* save = Get<SaveManager>("SaveManager");
    // Bison and rhino are excluded, so only terrier and parrot can fill the three spots. They are
    // unlocked in a mixed order, so the excluded ones have to be passed over, not just left at the
    // end.
    for (const char* id : {"bison", "terrier", "rhino", "parrot"}) save->UnlockPet(id, UnlockMethod::Debug, "", 1, false);
    auto* spawner = engine::GameObject::Create("Decor")->AddComponent<UnlockedPetsRandomSpawner>();
    std::vector<engine::Vector3> spots = {{-3, 0, 1}, {0, 0, 1}, {3, 0, 1}};
    for (const engine::Vector3& at : spots) {
        engine::GameObject* spot = engine::GameObject::Create("Spot");
        spot->transform()->SetPosition(at);
        spawner->Spawners.emplace_back(spot);
    }
    // Stops once two pets are there, or after 20 frames. The five further frames give a wrongly
    // added third pet time to appear before the count is checked.
    for (int i = 0; i < 20 && spawner->Pets().size() < 2; ++i) Step();
    Step(5);
    EXPECT_TRUE(spawner->Initialized());
    ASSERT_EQ(spawner->Pets().size(), 2u);
    std::vector<std::string> ids;
    for (const auto& pet : spawner->Pets()) {
        ASSERT_TRUE(pet);
        ids.push_back(pet->Id);
        // At one of the first two spots; the third stays empty.
        const float x = pet->transform()->position().x;
        EXPECT_TRUE(std::fabs(x + 3.0f) < 1e-4f || std::fabs(x) < 1e-4f) << x;
        EXPECT_FALSE(pet->IsBehaviorEnabled());
    }
    // The order of the pets is random, so the ids are sorted before the comparison.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"parrot", "terrier"}));
    EXPECT_FALSE(UnlockedPetsRandomSpawner::IsExcluded("terrier"));
    // Boar and monkey are not in this catalogue, so the exclusion goes by id alone and needs no
    // pet data.
    for (const char* id : {"bison", "boar", "monkey", "rhino"}) EXPECT_TRUE(UnlockedPetsRandomSpawner::IsExcluded(id));
}

}  // namespace
