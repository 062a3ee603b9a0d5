// The start-up wires the sound components' pet lookup: the PetController above an animated model.

#include <gtest/gtest.h>

#include "content/audio/SoundHooks.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "pets/live/PetController.h"

namespace {

TEST(SoundWiringTest, TheWeightIsThatOfThePetAboveTheAnimatedModel) {
    engine::Engine e;
    engine::GameObject* pet = engine::GameObject::Create("Pet");
    PetData data;
    data.Weight = PetWeight::ExtraHeavy;
    pet->AddComponent<PetController>()->SetData(data);
    engine::GameObject* body = engine::GameObject::Create("Body", pet->transform());
    engine::GameObject* model = engine::GameObject::Create("Model", body->transform());
    EXPECT_EQ(SoundHooks::PetWeightOf(model), PetWeight::ExtraHeavy);
    EXPECT_EQ(SoundHooks::PetWeightOf(pet), std::nullopt) << "from the parent upwards";
    EXPECT_EQ(SoundHooks::PetWeightOf(engine::GameObject::Create("Prop")), std::nullopt);
}

}  // namespace
