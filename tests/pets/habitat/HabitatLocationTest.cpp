// The habitat place over its shipped scene: the start tile by the arrival, the focus pet first on
// the priority point, remembered poses, the cap, the pet follow rule, the colouring-gift reminder,
// and the reveal's two ways in.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/saves/SaveManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Camera.h"
#include "pets/habitat/Habitat.h"
#include "pets/habitat/HabitatLocation.h"
#include "pets/habitat/HabitatTileManager.h"
#include "pets/habitat/PetSpawner.h"
#include "pets/live/PetController.h"
#include "pets/scroll/ScrollScene.h"
#include "places/framework/LocationManager.h"
#include "places/framework/LocationSceneTable.h"
#include "places/framework/LocationStandIn.h"
#include "places/navigation/Navigation_Ctrl.h"
#include "places/dialogs/DialogManager.h"
#include "tests/pets/PetsTestKit.h"

namespace {

// Each row pairs a pet's id with its asset name. The order matters, because Unlock(n) takes the
// first n rows: Unlock(2) gives the terrier and the poodle, which leaves the corgi locked for the
// tests that spawn it.
const char* const kHabitatPets[][2] = {
    {"terrier", "Pet_Terrier"}, {"poodle", "Pet_Poodle"},   {"dalmatian", "Pet_Dalmatian"}, {"beagle", "Pet_Beagle"},
    {"husky", "Pet_Husky"},     {"corgi", "Pet_Corgi"},     {"pug", "Pet_Pug"},             {"kitten", "Pet_Kitten"},
    {"bunny", "Pet_Bunny"},     {"hamster", "Pet_Hamster"}, {"pony", "Pet_Pony"},           {"parrot", "Pet_Parrot"},
    {"lion", "Pet_Lion"},       {"tiger", "Pet_Tiger"},     {"elephant", "Pet_Elephant"},   {"giraffe", "Pet_Giraffe"},
    {"zebra", "Pet_Zebra"},     {"hippo", "Pet_Hippo"},     {"cheetah", "Pet_Cheetah"},     {"meerkat", "Pet_Meerkat"},
    {"welko", "Pet_Welko"},     {"unicorn", "Pet_Unicorn"}, {"dragon", "Pet_Dragon"},       {"pegasus", "Pet_Pegasus"},
    {"griffin", "Pet_Griffin"},
};
// Taken from the table, so the two cannot drift apart. With 25 pets it is above the cap of 20 that
// the cap test needs to reach.
constexpr int kHabitatPetCount = static_cast<int>(std::size(kHabitatPets));

std::string HabitatCatalogue() {
    std::string json = R"({"Id": "PetsData", "Version": 1, "Tag": "", "DefaultPet": "terrier", "Pets": [)";
    // The comma goes in front of each entry but the first, which keeps the list valid JSON without
    // a trailing comma.
    for (int i = 0; i < kHabitatPetCount; ++i)
        json += std::string(i ? "," : "") + R"({"Id": ")" + kHabitatPets[i][0] + R"(", "Asset": ")" + kHabitatPets[i][1] + "\"}";
    return json + "]}";
}

// A place to leave the habitat for.
class HabitatDoorPlace : public LocationStandIn {
public:
    std::string Parent() const override { return "Root"; }
    void Terminate() override {}
};
// The constant exists for its initialiser, which registers the place under its scene name before
// the tests run, so that GoTo("HabitatDoor") can find it.
const bool kHabitatDoor = LocationSceneTable::Add<HabitatDoorPlace>({.Scene = "HabitatDoor"});

class HabitatLocationTest : public PetsTestKit {
protected:
    HabitatLocationTest() {
        Only({"AssetManager", "DataManager", "SaveManager", "AnalyticsManager", "SessionManager", "LocationManager",
              "PetBuilder"});
    }
    void SetUp() override {
        PetsTestKit::SetUp();
        // The catalogue has to be in place before the managers are initialised, so that they start
        // with these pets. The pointers below are fetched after that.
        UsePetCatalogue(HabitatCatalogue());
        ASSERT_TRUE(InitializeAll());
        places = Get<LocationManager>("LocationManager");
        save = Get<SaveManager>("SaveManager");
    }
    void TearDown() override {
        // The gift check is static and would outlive the test that set it; an empty function
        // removes it before the next test.
        HabitatLocation::SetColoringGiftCheck({});
        PetsTestKit::TearDown();
    }
    void Unlock(int n) {
        for (int i = 0; i < n; ++i) save->UnlockPet(kHabitatPets[i][0], UnlockMethod::Debug, "", 1, false);
    }
    HabitatLocation* Visit() {
        places->GoTo("Habitat");
        // Arrival takes three things: the habitat is the current place, it is active, and the
        // location manager has settled in Ready. Stopping at the first would hand the tests a
        // place still being entered.
        const auto entered = [this] {
            auto* habitat = places->GetCurrentLocation<HabitatLocation>();
            return habitat != nullptr && habitat->IsActive() && places->StateName() == "Ready";
        };
        for (int i = 0; i < 900 && !entered(); ++i) Step();
        HabitatLocation* habitat = places->GetCurrentLocation<HabitatLocation>();
        // The method returns a value, so the fatal ASSERT macros cannot be used here. The failure
        // is recorded and null is returned, and the callers assert on it themselves.
        EXPECT_NE(habitat, nullptr);
        if (habitat != nullptr) {
            EXPECT_TRUE(habitat->IsActive());
        }
        return habitat;
    }
    PetController* Pet(HabitatLocation* habitat, const std::string& id) {
        // Null entries are skipped. A pet still being built is not in the list yet, so null can
        // mean "not yet", and some tests poll on that.
        for (const auto& pet : habitat->ScrollScene->Characters)
            if (pet && pet->Id == id) return pet.Get();
        return nullptr;
    }
    static std::vector<int> Live(const HabitatLocation* habitat) {
        std::vector<int> out;
        for (const Habitat* tile : habitat->HabitatTileManager->VisibleHabitats()) out.push_back(tile->HabitatIndex);
        return out;
    }
    // The placement logged right after the pet's creation line.
    std::string PlacementOf(const std::string& id) const {
        const std::vector<std::string> texts = log.Texts();
        std::string found;
        // For each creation line of this pet the inner loop takes the next "Initializing pet: "
        // line and keeps the text after " at: ", whose length is the 5 added. A later visit
        // overwrites the result of an earlier one, and a pet that was not created gives an empty
        // string.
        for (size_t i = 0; i < texts.size(); ++i) {
            if (texts[i] != "Creating pet: " + id) continue;
            for (size_t j = i + 1; j < texts.size(); ++j)
                if (texts[j].rfind("Initializing pet: ", 0) == 0) {
                    found = texts[j].substr(texts[j].find(" at: ") + 5);
                    break;
                }
        }
        return found;  // the last visit's
    }

    LocationManager* places = nullptr;
    SaveManager* save = nullptr;
    // Built with the fixture, so it is already capturing when SetUp runs. Counts cover the whole
    // test, over all its visits.
    engine::LogCapture log;
};

TEST_F(HabitatLocationTest, TheArrivalChoosesTheStartTileTheIntroAndThePetInView) {
    Unlock(3);
    // poodle stood on the hidden arctic tile (0) when the habitat was last left.
    places->RememberPetPositions({{"poodle", Orientation(engine::Vector3(2, 0, 3), engine::Vector3(0, 90, 0), 0)}});
    struct Case {
        const char* name;
        bool coloring;
        const char* react;
        std::vector<int> live;
        bool reactFlag;  // and poodle's tile 0 shown
    };
    // An ordinary arrival shows tiles 1 to 3 and one from the colouring station 2 to 4. Tile 0 is
    // in neither set; it becomes active in the last case because poodle was remembered there.
    const Case cases[] = {
        {"neither key", false, "", {1, 2, 3}, false},
        {"from the colouring station", true, "", {2, 3, 4}, false},
        {"from the salon with poodle", false, "poodle", {1, 2, 3}, true},
    };
    for (const Case& c : cases) {
        // All three values are written for each case, so nothing set for an earlier arrival can
        // decide the next one.
        places->SetDestinationData("ColoringStation", c.coloring);
        places->SetDestinationData("PetReactOnHabitatIntro", c.react);
        places->FocusPet = "";
        HabitatLocation* habitat = Visit();
        ASSERT_NE(habitat, nullptr) << c.name;
        EXPECT_EQ(habitat->FromColoringStation(), c.coloring) << c.name;
        EXPECT_EQ(Live(habitat), c.live) << c.name;
        EXPECT_EQ(habitat->HabitatTileManager->HabitatAt(0)->IsActive(), c.reactFlag) << c.name;
        EXPECT_EQ(habitat->PetReactOnHabitatIntro, c.reactFlag) << c.name;
        // The intro ends with the camera over the colouring station or over the ordinary focus
        // point, depending on the arrival, and just x is compared.
        const engine::Vector3 target = c.coloring ? habitat->ColorStation->position() : habitat->_focusTransform->position();
        StepSeconds(3.0f);  // the intro slide
        EXPECT_NEAR(habitat->ScrollScene->EnvCam->transform()->position().x, target.x, 0.05f) << c.name;
        // The habitat has to be left completely before the next case, or the next Visit would find
        // it still current and not arrive afresh.
        places->GoTo("HabitatDoor");
        for (int i = 0; i < 300 && !(places->CurrentLocationName() == "HabitatDoor" && places->StateName() == "Ready"); ++i)
            Step();
    }
}

TEST_F(HabitatLocationTest, TheFocusPetComesFirstOnThePriorityPointAndPosesAreKept) {
    Unlock(4);
    // The dalmatian is third in unlock order, so seeing it created first shows that the focus pet
    // is moved ahead of the others.
    places->FocusPet = "dalmatian";
    places->RememberPetPositions({{"beagle", Orientation(engine::Vector3(-4, 0, 5), engine::Vector3(0, 90, 0), 1)}});
    HabitatLocation* habitat = Visit();
    ASSERT_NE(habitat, nullptr);
    const std::vector<std::string> texts = log.Texts();
    const auto first = std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("Creating pet: ", 0) == 0; });
    ASSERT_NE(first, texts.end());
    EXPECT_EQ(*first, "Creating pet: dalmatian");
    EXPECT_EQ(log.Count("Count is 52 : 76"), 1);

    PetController* focus = Pet(habitat, "dalmatian");
    ASSERT_NE(focus, nullptr);
    const engine::Transform* priority = engine::GameObject::Find("PrioritySpawnPoint")->transform();
    // The expected pose goes through the same Describe as the logged one, so the two texts can be
    // compared directly.
    EXPECT_EQ(PlacementOf("dalmatian"), PetSpawner::Describe(Orientation(priority->position(), priority->localEulerAngles(), 0)));
    ASSERT_NE(focus->CurrentHabitat(), nullptr);
    EXPECT_EQ(focus->CurrentHabitat()->gameObject()->name(), "Habitat_House");

    // A remembered pose is its tile's position plus the remembered offset, whatever the points.
    const engine::Vector3 tile = habitat->HabitatTileManager->GetHabitatPosFromIndex(1);
    EXPECT_EQ(PlacementOf("beagle"),
              PetSpawner::Describe(Orientation(tile + engine::Vector3(-4, 0, 5), engine::Vector3(0, 90, 0), 1)));

    // Leaving remembers each pet relative to its tile; coming back puts it there again.
    places->GoTo("HabitatDoor");
    // The wait ends as soon as the habitat is no longer the current place; the remembered
    // positions are read at that point.
    for (int i = 0; i < 300 && places->CurrentLocationName() == "Habitat"; ++i) Step();
    ASSERT_EQ(places->GetPetPositions().count("dalmatian"), 1u);
    const Orientation kept = places->GetPetPositions().at("dalmatian");
    habitat = Visit();
    ASSERT_NE(habitat, nullptr);
    Orientation expected = kept;
    // The stored position is an offset from the pet's tile, so the tile's position is added to get
    // the world pose. It is read after the second arrival, so the sum uses where the tile stands
    // on this visit.
    expected.Position = habitat->HabitatTileManager->GetHabitatPosFromIndex(kept.HabitatIndex) + kept.Position;
    EXPECT_EQ(PlacementOf("dalmatian"), PetSpawner::Describe(expected));
}

TEST_F(HabitatLocationTest, TheCapStopsCreation) {
    Unlock(kHabitatPetCount);
    // The memory size must be set before the visit, because the pets are created, and the cap
    // applied, on the way in.
    engine::SystemInfo::SetSystemMemorySize(500);
    HabitatLocation* habitat = Visit();
    ASSERT_NE(habitat, nullptr);
    EXPECT_EQ(log.Count("20 pets created. Pet Cap Reached!"), 1);
    // Without an id the text matches the creation line of any pet, so 20 means that 5 of the 25
    // unlocked pets were left out.
    EXPECT_EQ(log.Count("Creating pet: "), 20);
    EXPECT_EQ(habitat->ScrollScene->Characters.size(), 20u);
}

TEST_F(HabitatLocationTest, TheLastColouredPetFollowsTheCameraBeyondTwo) {
    Unlock(1);
    save->SetLastColoredPet("terrier");
    HabitatLocation* habitat = Visit();
    ASSERT_NE(habitat, nullptr);
    StepSeconds(3.0f);
    // With the tile manager off, moving the camera below cannot change the tiles around the pet,
    // and the distance stays the one the case sets.
    habitat->HabitatTileManager->SetActive(false);
    PetController* pet = Pet(habitat, "terrier");
    ASSERT_NE(pet, nullptr);
    engine::Transform* cam = habitat->Cam()->transform();
    struct Case {
        float gap;
        bool sent;
    };
    // The gap is the pet's x less the camera's. The limit of 2 is exclusive, so exactly 2 sends
    // nothing, and the sign does not matter: 2.5 gives a speed of 0.75 * 2.5 = 1.875 and -3 gives
    // 2.25.
    for (const Case c : {Case{2.0f, false}, Case{2.5f, true}, Case{-3.0f, true}}) {
        const engine::Vector3 p = pet->transform()->position();
        // (Raised, so never within 0.1 of the reference position, where the rule rests.)
        cam->SetPosition(engine::Vector3(p.x - c.gap, habitat->_refCamPosition.y + 1.0f, cam->position().z));
        pet->NavMeshAgent->ResetPath();
        // A speed of 1 marks "not sent", as neither of the two follow speeds equals it. Resetting
        // the path clears what the previous case started.
        pet->NavMeshAgent->SetSpeed(1.0f);
        habitat->UpdatePetFollow();
        EXPECT_FLOAT_EQ(pet->NavMeshAgent->speed(), c.sent ? 0.75f * std::fabs(c.gap) : 1.0f) << c.gap;
    }
}

TEST_F(HabitatLocationTest, TheColouringGiftPlaysOncePerVisitAndNeverBeforeTileThree) {
    HabitatLocation::SetColoringGiftCheck([] { return true; });
    HabitatLocation* habitat = Visit();
    ASSERT_NE(habitat, nullptr);
    ASSERT_TRUE(habitat->NewColoringGift());
    StepSeconds(3.0f);
    HabitatTileManager* ring = habitat->HabitatTileManager.Get();
    // The ring is switched off so that its current tile stays 2 although the camera is moved to
    // the station. That separates the tile condition from the camera's position.
    ring->SetActive(false);
    engine::Transform* cam = habitat->Cam()->transform();
    const float station = habitat->ColorStation->position().x;
    cam->SetPosition(engine::Vector3(station, cam->position().y, cam->position().z));
    ASSERT_EQ(ring->CurrentHabitat()->HabitatIndex, 2);
    // Three seconds are more than the viewing time needed further down, so a ticker that ran on
    // tile 2 would show here.
    for (int i = 0; i < 3; ++i) habitat->UpdateColoringGift(1.0f);
    EXPECT_FALSE(habitat->ColoringStationViewed());
    EXPECT_FLOAT_EQ(habitat->ColoringStationViewTicker(), 0.0f);

    // The ring is switched on just long enough to work out its current tile from the camera, which
    // is now 3, and is then stopped again so that the test alone supplies the time.
    ring->SetActive(true);
    Step(2);
    ASSERT_EQ(ring->CurrentHabitat()->HabitatIndex, 3);
    ring->SetActive(false);
    habitat->UpdateColoringGift(1.5f);
    EXPECT_FALSE(habitat->ColoringStationViewed());
    // 1.5 s was not enough, and 0.6 s more makes 2.1 s, which completes the viewing. The ticker
    // goes back to 0 at that moment.
    habitat->UpdateColoringGift(0.6f);
    EXPECT_TRUE(habitat->ColoringStationViewed());
    EXPECT_FLOAT_EQ(habitat->ColoringStationViewTicker(), 0.0f);
    // Once viewed, the ticker no longer runs, so even 5 s more cannot start the gift again in this
    // visit.
    habitat->UpdateColoringGift(5.0f);
    EXPECT_FLOAT_EQ(habitat->ColoringStationViewTicker(), 0.0f);
}

TEST_F(HabitatLocationTest, ASpawnedPetIsListedOnceBuiltAndAnUpgradedHiddenPetComesFifteenLeft) {
    Unlock(2);
    places->RememberPetPositions({{"poodle", Orientation(engine::Vector3(0, 0, 3), engine::Vector3(0, 0, 0), 0)}});
    HabitatLocation* habitat = Visit();
    ASSERT_NE(habitat, nullptr);
    StepSeconds(3.0f);
    const size_t before = habitat->ScrollScene->Characters.size();
    habitat->SpawnUnlockedPet("corgi");
    EXPECT_EQ(habitat->ScrollScene->Characters.size(), before);  // not yet built
    // Building the pet takes some steps, and it joins the scene's list when that is done. The
    // limit of 30 keeps a failed build from hanging the test.
    for (int i = 0; i < 30 && habitat->ScrollScene->Characters.size() == before; ++i) Step();
    ASSERT_EQ(habitat->ScrollScene->Characters.size(), before + 1);
    PetController* spawned = Pet(habitat, "corgi");
    ASSERT_NE(spawned, nullptr);
    // The pet has just been listed, so its scale-up is still under way; 0.8 s later it has reached
    // full size.
    EXPECT_LT(spawned->transform()->localScale().x, 1.0f);
    StepSeconds(0.8f);
    EXPECT_NEAR(spawned->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(spawned->transform()->localEulerAngles().y, 180.0f, 0.5f);
    EXPECT_FALSE(spawned->IsBehaviorEnabled());

    PetController* hidden = Pet(habitat, "poodle");
    ASSERT_NE(hidden, nullptr);
    // The poodle was remembered on tile 0, which an ordinary arrival leaves hidden, so it exists
    // in the list but is inactive in the scene.
    ASSERT_FALSE(hidden->gameObject()->activeInHierarchy());
    habitat->HabitatTileManager->SetActive(false);
    // The camera's x is read before the call, because the pet's new place is measured from it: 15
    // to the left, within 0.5.
    const float camX = habitat->ScrollScene->EnvCam->transform()->position().x;
    habitat->FocusUpgradedPet("poodle");
    EXPECT_TRUE(hidden->gameObject()->activeInHierarchy());
    EXPECT_NEAR(hidden->transform()->position().x, camX - 15.0f, 0.5f);
    EXPECT_NEAR(hidden->transform()->localEulerAngles().y, 180.0f, 0.5f);
    habitat->FocusUpgradedPet("nobody");  // nothing happens
}

class HabitatBadgeTest : public HabitatLocationTest {
protected:
    // The base constructor has already limited the managers to its own list, so this adds the
    // dialog manager to it. The other habitat tests run without dialogs.
    HabitatBadgeTest() { Include("DialogManager"); }
};

TEST_F(HabitatBadgeTest, TheNewPetsBadgeCountsTheSpawnedPetOnlyWhenItsScaleUpEnds) {
    Unlock(2);
    HabitatLocation* habitat = Visit();
    ASSERT_NE(habitat, nullptr);
    StepSeconds(1.0f);
    auto* dialogs = Get<DialogManager>("DialogManager");
    ASSERT_NE(dialogs, nullptr);
    Navigation_Ctrl* bar = dialogs->GetActiveDialog<Navigation_Ctrl>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->NewPetsContainer && bar->NewPetsText);
    // The call adds to the saved count, so passing the negated count brings it to 0, and the badge
    // starts hidden.
    save->SaveNewlyUnlockedPets(-save->GetNewlyUnlockedPets(), false);
    bar->UpdateNewPetAmount();
    ASSERT_FALSE(bar->NewPetsContainer->activeSelf());

    // The saved count is 1 before the pet is spawned, so a badge refreshed too early would already
    // show it. The checks below therefore tell when the refresh comes.
    save->SaveNewlyUnlockedPets(1, false);
    habitat->SpawnUnlockedPet("corgi");
    for (int i = 0; i < 30 && Pet(habitat, "corgi") == nullptr; ++i) Step();
    ASSERT_NE(Pet(habitat, "corgi"), nullptr);
    StepSeconds(0.2f);
    EXPECT_FALSE(bar->NewPetsContainer->activeSelf()) << "not while the pet still grows";
    // Together with the 0.2 s above this makes 0.7 s since the pet was seen in the list, by which
    // time its growth has ended and the badge has been refreshed.
    StepSeconds(0.5f);
    EXPECT_TRUE(bar->NewPetsContainer->activeSelf());
    EXPECT_EQ(bar->NewPetsText->text(), "1");
}

}  // namespace
