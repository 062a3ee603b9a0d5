// The start-up wires the habitat's award points to the progress meter's values.

#include <gtest/gtest.h>

#include "collection/unlocks/UnlockManager.h"
#include "core/managers/ManagerDirector.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "pets/habitat/HabitatHooks.h"

namespace {

TEST(HabitatWiringTest, TheAwardPointsAreTheMetersValuesAndNothingWithoutAMeter) {
    engine::Engine e;
    // Nothing is registered yet, so the hook has to answer 0 without finding a meter.
    EXPECT_EQ(HabitatHooks::ProgressPoints(ProgressType::Small), 0);
    auto* director = engine::GameObject::Create("ManagerDirector")->AddComponent<ManagerDirector>();
    auto* unlocks = engine::GameObject::Create("UnlockManager")->AddComponent<UnlockManager>();
    // Two different values, so that a mix-up of Small and Med would show.
    unlocks->SmallValue = 7;
    unlocks->MedValue = 11;
    director->InitializationSequence.Groups = {{"Collection", {unlocks}}};
    // Creating the component is not enough: the manager is looked up through the director, which
    // knows it once it is registered.
    director->RegisterManagers();
    EXPECT_EQ(HabitatHooks::ProgressPoints(ProgressType::Small), 7);
    EXPECT_EQ(HabitatHooks::ProgressPoints(ProgressType::Med), 11);
}

}  // namespace
