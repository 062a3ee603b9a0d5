// The start-up wires the habitat's small award to the progress meter's SmallValue.

#include <gtest/gtest.h>

#include "collection/unlocks/UnlockManager.h"
#include "core/managers/ManagerDirector.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "pets/habitat/HabitatHooks.h"

namespace {

TEST(HabitatWiringTest, TheSmallAwardIsTheMetersSmallValueAndNothingWithoutAMeter) {
    engine::Engine e;
    EXPECT_EQ(HabitatHooks::SmallValue(), 0);
    auto* director = engine::GameObject::Create("ManagerDirector")->AddComponent<ManagerDirector>();
    auto* unlocks = engine::GameObject::Create("UnlockManager")->AddComponent<UnlockManager>();
    unlocks->SmallValue = 7;
    director->InitializationSequence.Groups = {{"Collection", {unlocks}}};
    director->RegisterManagers();
    EXPECT_EQ(HabitatHooks::SmallValue(), 7);
}

}  // namespace
