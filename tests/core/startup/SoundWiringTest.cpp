// The start-up wires the sound components' lookups: the PetController above an animated model,
// and the place manager's current place.

#include <gtest/gtest.h>

#include <string>

#include "content/audio/SoundHooks.h"
#include "core/managers/ManagerDirector.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "pets/live/PetController.h"
#include "places/framework/LocationController.h"
#include "places/framework/LocationManager.h"

namespace {

// A place whose entry ends only when the test says so.
class WiringTestPlace : public LocationController {
public:
    std::string Parent() const override { return "Root"; }
    // Nothing to prepare, so initialising ends at once and the place goes straight on to its
    // entry.
    engine::Routine Initialize() override { co_return; }
    // Deliberately does not report Entered, which leaves the place in LocationState::Entering.
    void Enter() override {}
    // Reports at once, so leaving the place never has to wait.
    void Exit(bool) override { Exited(true); }
};

TEST(SoundWiringTest, TheWeightIsThatOfThePetAboveTheAnimatedModel) {
    engine::Engine e;
    engine::GameObject* pet = engine::GameObject::Create("Pet");
    PetData data;
    // A value other than nullopt and easy to tell apart, so the lookup must really have read this
    // pet's data.
    data.Weight = PetWeight::ExtraHeavy;
    pet->AddComponent<PetController>()->SetData(data);
    engine::GameObject* body = engine::GameObject::Create("Body", pet->transform());
    engine::GameObject* model = engine::GameObject::Create("Model", body->transform());
    // The controller sits two levels up: the search passes Body, which has none, and finds it on
    // Pet.
    EXPECT_EQ(SoundHooks::PetWeightOf(model), PetWeight::ExtraHeavy);
    // The search skips the object it is given, so the pet itself yields nothing although it
    // carries the controller.
    EXPECT_EQ(SoundHooks::PetWeightOf(pet), std::nullopt) << "from the parent upwards";
    // An object without a parent ends the search at once, with nullopt and not a default weight.
    EXPECT_EQ(SoundHooks::PetWeightOf(engine::GameObject::Create("Prop")), std::nullopt);
}

TEST(SoundWiringTest, ThePlaceIsTheCurrentPlaceActiveOnlyOnceEntered) {
    engine::Engine e;
    auto* director = engine::GameObject::Create("ManagerDirector")->AddComponent<ManagerDirector>();
    auto* places = engine::GameObject::Create("LocationManager")->AddComponent<LocationManager>();
    director->InitializationSequence.Groups = {{"Places", {places}}};
    director->RegisterManagers();
    // The place manager is initialised through its own routine; the director is here only so that
    // the hook can find the manager.
    engine::RoutineHandle init = places->StartRoutine(places->BaseInitialize());
    // The waits are bounded at ten frames, so a routine that never ends fails the test instead of
    // hanging it.
    for (int i = 0; i < 10 && !init.IsDone(); ++i) e.Step();
    ASSERT_TRUE(init.IsDone());
    // An initialised manager without a loaded place gives no value, which differs from a place
    // that is present but not active.
    EXPECT_FALSE(SoundHooks::CurrentPlace().has_value());

    engine::SceneManager::Register("WiringTestPlace", [](engine::Scene&) {
        auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        // The root object is named like its scene and given its camera while the scene is built,
        // before the manager takes the place over.
        engine::GameObject::Create("WiringTestPlace")->AddComponent<WiringTestPlace>()->SetCam(camera);
    });
    engine::SceneManager::LoadSceneAsync("WiringTestPlace", engine::LoadSceneMode::Additive);
    for (int i = 0; i < 10 && !places->CurrentLocation(); ++i) e.Step();
    LocationController* place = places->CurrentLocation();
    ASSERT_NE(place, nullptr);
    // The place can become current before its entry has begun; one more frame brings it to
    // Entering.
    e.Step();
    ASSERT_EQ(place->State(), LocationState::Entering);
    std::optional<SoundHooks::Place> seen = SoundHooks::CurrentPlace();
    ASSERT_TRUE(seen.has_value());
    EXPECT_FALSE(seen->active);  // a sound waits while its place enters
    EXPECT_EQ(seen->camera.Get(), place->Cam());
    // Makes the camera comparison above mean something, since two nulls would be equal as well.
    EXPECT_NE(place->Cam(), nullptr);
    // Ends the entry by hand. The next lookup asks the hook again, because seen is a snapshot
    // taken while the place was entering.
    place->Entered(true);
    EXPECT_TRUE(SoundHooks::CurrentPlace()->active);
    engine::SceneManager::Unregister("WiringTestPlace");
}

}  // namespace
