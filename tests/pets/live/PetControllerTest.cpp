// The live pet: sockets of the three skeleton families, the tier glow its unlock record earns
// (pieces, caps, colours, depth sort), the request turn and the small lookups.

#include <fstream>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/tables/CharacterAnimationData.h"
#include "content/saves/SaveManager.h"
#include "core/tween/LumoTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/render/Material.h"
#include "pets/habitat/Habitat.h"
#include "pets/live/PetController.h"
#include "pets/live/PetDrag.h"
#include "places/framework/LocationManager.h"
#include "pets/scroll/DragIntercept.h"
#include "pets/scroll/SceneObject.h"
#include "pets/scroll/ScrollScene.h"
#include "tests/pets/PetsTestKit.h"

namespace {

// Only the terrier sets a Weight. The lookup test depends on that: the terrier answers with the
// audio label "Large", the dolphin, which leaves the field out, with "Small".
const char* kLivePets = R"({"Id": "PetsData", "Version": 1, "Tag": "", "DefaultPet": "terrier", "Pets": [
    {"Id": "terrier", "Asset": "Pet_Terrier", "Weight": 2},
    {"Id": "parrot", "Asset": "Pet_Parrot"},
    {"Id": "dolphin", "Asset": "Pet_Dolphin"}
]})";

// Each test unlocks a pet in the save data first, if it needs a glow, then builds it under `stage`
// and reads the pieces back from the controller. The unlock record has to be complete before
// BuildPet, because the tier effect is made while the pet is being built.
class PetControllerTest : public PetsTestKit {
protected:
    // The tests fetch SaveManager, PetBuilder and LocationManager by these names, so those entries
    // have to stay in the list.
    PetControllerTest() {
        Only({"AssetManager", "DataManager", "SaveManager", "AnalyticsManager", "SessionManager", "LocationManager",
              "PetBuilder", "PetBubbleManager"});
    }
    // The catalogue goes in before InitializeAll so that the managers start with these three pets.
    // A failed ASSERT here makes GoogleTest skip the test body, so no test runs with `save` or
    // `stage` still null.
    void SetUp() override {
        PetsTestKit::SetUp();
        UsePetCatalogue(kLivePets);
        ASSERT_TRUE(InitializeAll());
        save = Get<SaveManager>("SaveManager");
        stage = engine::GameObject::Create("Stage");
    }

    // Writes the colours straight into the record that UnlockPet has just made, so a later
    // BuildPet finds tier and colours together. ASSERT_NE leaves only this helper, not the calling
    // test; it also requires the return type to be void.
    void Unlock(const std::string& id, int tier, engine::Color primary = engine::Color::White(),
                engine::Color secondary = engine::Color::White()) {
        save->UnlockPet(id, UnlockMethod::Debug, "", tier, false);
        PetUnlockRecord* record = save->GetPetUnlockRecord(id);
        ASSERT_NE(record, nullptr);
        record->PrimaryColor = primary;
        record->SecondaryColor = secondary;
    }

    // A missing effect and an effect without a parent both give "", which lets the case table
    // write "no piece" as an empty string and compare without null checks.
    static std::string ParentName(engine::ParticleSystem* ps) {
        return ps && ps->transform()->parent() ? ps->transform()->parent()->name() : "";
    }

    // Collects the main effect with its child emitters first, then the joint glows, then the head
    // glow. A pet without a tier effect or head glow simply adds nothing for it, so the result may
    // be empty.
    static std::vector<engine::ParticleSystem*> Emitters(PetController* pet) {
        std::vector<engine::ParticleSystem*> all;
        if (pet->TierEffect())
            for (auto* ps : pet->TierEffect()->GetComponentsInChildren<engine::ParticleSystem>(true)) all.push_back(ps);
        for (auto* ps : pet->JointGlows()) all.push_back(ps);
        if (pet->HeadGlow()) all.push_back(pet->HeadGlow());
        return all;
    }

    SaveManager* save = nullptr;
    engine::GameObject* stage = nullptr;
    engine::LogCapture log;
};

// One save serves all the cases, so their order matters: the terrier without a record has to come
// before the first terrier unlock. The dolphin goes from tier 2 to tier 1, which also shows that a
// later unlock with a lower tier takes effect.
TEST_F(PetControllerTest, GlowPiecesFollowTheTierAndTheSocketsOfTheSkeleton) {
    struct Case {
        const char* id;
        int tier;  // -2: no record (first, before any unlock of the pet)
        // Empty means that the pet keeps its own list and the effect made by BuildPet is checked
        // as it is.
        std::vector<PetSocket> jointSockets;
        const char* main;  // bone of the main effect, "" for none
        std::vector<std::string> joints;
        const char* head;
    };
    // Vectors compare element by element, so this is also the order in which JointGlows has to
    // return the knees.
    const std::vector<std::string> fourKnees = {"backKnee_L", "backKnee_R", "frontKnee_L", "frontKnee_R"};
    const Case cases[] = {
        {"terrier", -2, {}, "", {}, ""},
        {"terrier", -1, {}, "", {}, ""},
        {"terrier", 0, {}, "", {}, ""},
        {"terrier", 1, {}, "Spine1_M", {}, ""},
        {"terrier", 2, {}, "Spine1_M", fourKnees, "Head_M"},
        {"parrot", 2, {}, "Spine1_M", {"Knee_L", "Knee_R"}, "Head_M"},
        {"dolphin", 2, {}, "Spine1_M", {}, "Head_M"},
        {"dolphin", 1, {}, "Spine1_M", {}, ""},
        // A listed set replaces the knees; sockets the skeleton lacks get nothing.
        {"terrier", 2, {PetSocket::JAW, PetSocket::KNEE_L, PetSocket::FRONTKNEE_R}, "Spine1_M", {"Jaw_M", "frontKnee_R"}, "Head_M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " tier " + std::to_string(c.tier));
        // Tier -1 still writes a record; only -2 skips the unlock.
        if (c.tier >= -1) Unlock(c.id, c.tier);
        PetController* pet = BuildPet(c.id, stage->transform());
        ASSERT_NE(pet, nullptr);
        // BuildPet has already made the glows from the old list, so a changed list shows only
        // after SetUpgradeEffect makes them again. Medium is used because the cap check below
        // expects 500 for every case. For the last case KNEE_L finds no bone on the terrier, which
        // leaves Jaw_M and frontKnee_R from three listed sockets.
        if (!c.jointSockets.empty()) {
            pet->jointSockets = c.jointSockets;
            pet->SetUpgradeEffect(TierEffectQuality::Medium);
        }
        // A pet without a record reads as tier 0, while a recorded -1 comes back as -1.
        EXPECT_EQ(pet->TierLevel(), c.tier >= -1 ? c.tier : 0);
        EXPECT_EQ(ParentName(pet->TierEffect()), c.main);
        std::vector<std::string> joints;
        for (auto* glow : pet->JointGlows()) joints.push_back(ParentName(glow));
        EXPECT_EQ(joints, c.joints);
        EXPECT_EQ(ParentName(pet->HeadGlow()), c.head);
        // The cap of 500 is the one Medium gives, so a freshly built pet starts at that quality.
        // Cases without emitters pass through here with nothing to compare.
        for (auto* ps : Emitters(pet)) EXPECT_EQ(ps->main().maxParticles, 500) << ps->name();
        // The pet is removed and a frame is run before the next case, so that two cases never
        // share the stage.
        Get<PetBuilder>("PetBuilder")->DestroyPet(pet);
        Step();
    }
}

TEST_F(PetControllerTest, QualitySetsTheCapOfEveryEmitterAndEffectsCanBeHeldOn) {
    Unlock("terrier", 2);
    PetController* pet = BuildPet("terrier", stage->transform());
    ASSERT_NE(pet, nullptr);
    const std::pair<TierEffectQuality, int> qualities[] = {
        {TierEffectQuality::Light, 250}, {TierEffectQuality::Medium, 500},
        {TierEffectQuality::High, 750},  {TierEffectQuality::VeryHigh, 1000}};
    for (const auto& [quality, cap] : qualities) {
        pet->SetUpgradeEffect(quality);
        Step();  // the previous pieces go at the frame's end
        const auto emitters = Emitters(pet);
        // Seven pieces at each quality: changing it alters the particle cap, not the number of
        // emitters.
        ASSERT_EQ(emitters.size(), 2u + 4u + 1u);  // main (with its sparkle), four knees, head
        for (auto* ps : emitters) EXPECT_EQ(ps->main().maxParticles, cap);
    }
    // While the override is on, EnableTierEffect(false) leaves the effect active. Once it is
    // cleared, the same call switches off both the main effect and the head glow.
    pet->SetOverrideEffectsActivate(true);
    pet->EnableTierEffect(false);
    EXPECT_TRUE(pet->TierEffect()->gameObject()->activeSelf());
    pet->SetOverrideEffectsActivate(false);
    pet->EnableTierEffect(false);
    EXPECT_FALSE(pet->TierEffect()->gameObject()->activeSelf());
    EXPECT_FALSE(pet->HeadGlow()->gameObject()->activeSelf());
}

// Full brightness keeps the hue and raises the largest channel to 1: the red (0.4, 0, 0) becomes
// (1, 0, 0) and the blue 0.25 becomes 1. The two colours share no channel, so a mix-up of primary
// and secondary would show at once.
TEST_F(PetControllerTest, ADarkRedTierTwoGlowTintsAtFullBrightnessButEmitsTheDarkRed) {
    const engine::Color darkRed(0.4f, 0.0f, 0.0f, 1.0f);
    const engine::Color darkBlue(0.0f, 0.0f, 0.25f, 1.0f);
    Unlock("terrier", 2, darkRed, darkBlue);
    PetController* pet = BuildPet("terrier", stage->transform());
    ASSERT_NE(pet, nullptr);
    // Needs a ParticleSystemRenderer on the same object as the emitter.
    auto material = [](engine::ParticleSystem* ps) { return ps->GetComponent<engine::ParticleSystemRenderer>()->material(); };

    engine::ParticleSystem* glow = pet->TierEffect();
    ASSERT_NE(glow, nullptr);
    // The recorded colour has alpha 1, so an alpha of 0.5 here cannot have come from the record.
    const engine::Color tint = material(glow)->GetColor("_TintColor");
    EXPECT_FLOAT_EQ(tint.r, 1.0f);
    EXPECT_FLOAT_EQ(tint.g, 0.0f);
    EXPECT_FLOAT_EQ(tint.a, 0.5f);  // the tint's own alpha stays
    // The sparkle is found by position, so it has to remain the first child of the main effect.
    auto* sparkle = glow->transform()->GetChild(0)->gameObject()->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(sparkle, nullptr);
    // The sparkle takes the primary colour unscaled, both in its emission and in its start colour:
    // red stays 0.4 where the main glow's tint has 1.
    const engine::Color emission = material(sparkle)->GetColor("_EmisColor");
    EXPECT_FLOAT_EQ(emission.r, 0.4f);
    EXPECT_FLOAT_EQ(sparkle->main().startColor.color().r, 0.4f);
    EXPECT_FLOAT_EQ(sparkle->main().startColor.color().g, 0.0f);

    // Joint and head glows take the secondary colour at full brightness.
    for (auto* ps : pet->JointGlows()) EXPECT_FLOAT_EQ(material(ps)->GetColor("_TintColor").b, 1.0f);
    // The head glow carries the colour in its start colour, whereas the joints are checked through
    // their material tint.
    EXPECT_FLOAT_EQ(pet->HeadGlow()->main().startColor.color().b, 1.0f);
    EXPECT_FLOAT_EQ(pet->HeadGlow()->main().startColor.color().r, 0.0f);
}

TEST_F(PetControllerTest, TheGlowSortsByTheDepthRuleInAScrollScene) {
    Unlock("terrier", 2);
    auto* scroll = engine::GameObject::Create("ScrollScene")->AddComponent<ScrollScene>();
    scroll->SpriteSortBackWall = 10.0f;
    PetController* pet = BuildPet("terrier", stage->transform());
    ASSERT_NE(pet, nullptr);
    // The pet is built on the plain stage, so its scene is assigned by hand. Scene and position
    // both have to be set before UpdateEffectSpriteOrder, since no frame runs in between to
    // refresh the orders.
    pet->Object->Scene = scroll;
    pet->transform()->SetPosition(engine::Vector3(0, 0, 7.5f));
    pet->UpdateEffectSpriteOrder();
    const auto& sprites = pet->EffectSprites();
    // The loop below indexes `expected` by the size of `sprites`, so a different count has to stop
    // the test here.
    ASSERT_EQ(sprites.size(), 7u);
    // Offsets from the lowest enabled order: main 0, sparkle 1, joints and head 2.
    const std::vector<int> expected = {60, 61, 62, 62, 62, 62, 62};
    for (size_t i = 0; i < sprites.size(); ++i) EXPECT_EQ(sprites[i]->sortingOrder(), expected[i]) << i;
}

TEST_F(PetControllerTest, ARequestTurnsThePetToFaceTheChildWithItsBehaviourOff) {
    // The last argument builds the pet with its behaviour on; without that, finding it off after
    // the request would prove nothing.
    PetController* pet = BuildPet("terrier", stage->transform(), true);
    ASSERT_NE(pet, nullptr);
    ASSERT_TRUE(pet->IsBehaviorEnabled());
    // Uses the app's own animation table, so the LookUp and Idle requests are checked against real
    // states. If the file cannot be opened, the parser throws on the empty input and the test
    // fails here.
    std::ifstream shipped(std::string(PETAPP_ASSETS_DIR) + "/Data/PetAnimationData.json");
    pet->AnimationController->SetAnimationDataManually(nlohmann::json::parse(shipped).get<CharacterAnimationData>());
    // The turn runs from 90 to 180 degrees. The bounds after 0.4 s leave half a degree at either
    // end, so they catch both a pet that has not started and one that snapped round; at 0.9 s the
    // turn has to be finished.
    pet->transform()->SetLocalEulerAngles(engine::Vector3(0, 90, 0));
    pet->RequestActivity(PetBubbleType::Feed, 1.2f, 1.5f);
    EXPECT_FALSE(pet->IsBehaviorEnabled());
    EXPECT_EQ(pet->AnimationController->GetLastRequestedState(), AnimType::LookUp);
    ASSERT_EQ(pet->BubbleController().ShowingBubbles().size(), 1u);
    EXPECT_TRUE(pet->BubbleController().ShowingBubbles()[0]->IsRequest());
    StepSeconds(0.4f);
    const float halfway = pet->transform()->localEulerAngles().y;
    EXPECT_GT(halfway, 90.5f);
    EXPECT_LT(halfway, 179.5f);
    StepSeconds(0.5f);
    EXPECT_NEAR(pet->transform()->localEulerAngles().y, 180.0f, 0.01f);
    // The end of the turn does not give the behaviour back; that comes only with the removal of
    // the request below.
    EXPECT_FALSE(pet->IsBehaviorEnabled());

    pet->RemoveRequest(true);
    StepSeconds(0.3f);  // the hide animation
    EXPECT_TRUE(pet->BubbleController().ShowingBubbles().empty());
    EXPECT_TRUE(pet->IsBehaviorEnabled());
    EXPECT_EQ(pet->AnimationController->GetLastRequestedState(), AnimType::Idle);
}

TEST_F(PetControllerTest, ATurnWhosePetIsGoneStopsOnlyItself) {
    PetController* pet = BuildPet("terrier", stage->transform());
    ASSERT_NE(pet, nullptr);
    int otherSteps = 0;
    // This bystander carries the tag "FocusPet", so a stop made by that tag would end it as well.
    // Its 2 s outlast the 0.4 s stepped below, so it cannot run out by itself during the test.
    auto other = LumoTween::StepFunction([&otherSteps](float) { ++otherSteps; }, 2.0f, EaseType::Linear, {}, 0.0f, "FocusPet");
    pet->RequestActivity(PetBubbleType::Wash, 1.0f, 1.0f);
    auto turn = pet->RequestTurn();
    // The turn has to be running before the pet goes, otherwise finding it inactive later would
    // mean nothing.
    ASSERT_TRUE(turn && turn->Active());
    // Takes the pet away at once, so the very next step of the turn already finds it gone.
    engine::Object::DestroyImmediate(pet->gameObject());
    StepSeconds(0.2f);
    EXPECT_FALSE(turn->Active());
    EXPECT_TRUE(other->Active());
    const int before = otherSteps;
    StepSeconds(0.2f);
    EXPECT_GT(otherSteps, before);
}

TEST_F(PetControllerTest, SocketsBonesAndSmallLookups) {
    PetController* terrier = BuildPet("terrier", stage->transform());
    PetController* dolphin = BuildPet("dolphin", stage->transform());
    ASSERT_NE(terrier, nullptr);
    ASSERT_NE(dolphin, nullptr);
    for (PetController* pet : {terrier, dolphin}) {
        EXPECT_EQ(pet->GetSocketTransform(PetSocket::NECK), nullptr);
        EXPECT_EQ(pet->GetSocketTransform(PetSocket::PELVIS), nullptr);
        ASSERT_NE(pet->GetSocketTransform(PetSocket::HEAD), nullptr);
        EXPECT_EQ(pet->GetSocketTransform(PetSocket::HEAD)->name(), "Head_M");
        EXPECT_TRUE(pet->IsValidPet());
        EXPECT_TRUE(pet->HasEyeLids());
    }
    // The two skeletons differ here: the terrier has back toes, while the dolphin has no back
    // knee, and a missing socket gives null.
    EXPECT_NE(terrier->GetSocketTransform(PetSocket::BACKTOES_L), nullptr);
    EXPECT_EQ(dolphin->GetSocketTransform(PetSocket::BACKKNEE_L), nullptr);
    EXPECT_EQ(terrier->GetLabelAudioAddressables(), "Large");  // Heavy
    EXPECT_EQ(dolphin->GetLabelAudioAddressables(), "Small");
    EXPECT_EQ(terrier->GetMaterial(PetMaterialType::NONE), nullptr);
    // The captured log accumulates, so this has to be checked before the twin bone below is made.
    EXPECT_FALSE(log.Contains("Multiple bones/transforms of the same name"));

    // A repeated bone name is logged and the first transform stays.
    engine::GameObject* twin = engine::GameObject::Create("Head_M", terrier->SkeletonRoot.Get());
    // The terrier was built before the twin existed, so a second controller over the same skeleton
    // is used to meet both Head_M transforms.
    auto* copy = terrier->gameObject()->AddComponent<PetController>();
    copy->SkeletonRoot = terrier->SkeletonRoot;
    engine::Object::DestroyImmediate(copy);
    (void)twin;
    EXPECT_TRUE(log.Contains("Multiple bones/transforms of the same name: 'Head_M'!"));
}

}  // namespace

namespace {

TEST_F(PetControllerTest, CareOptionsHabitatsAndFocus) {
    PetController* pet = BuildPet("terrier", stage->transform());
    ASSERT_NE(pet, nullptr);
    // The request comes before the options, so its Groom bubble already exists when ShowOptions
    // runs and keeps the request's scale and offset of 1.0 instead of 0.8 and 1.35. It is made
    // first yet listed third below, so the list does not follow the order of creation.
    pet->RequestActivity(PetBubbleType::Groom, 1.0f, 1.0f);
    EXPECT_TRUE(pet->ShowOptions());
    std::vector<PetBubbleType> shown;
    for (const PetBubble* bubble : pet->BubbleController().ShowingBubbles()) {
        shown.push_back(bubble->Type);
        if (bubble->Type == PetBubbleType::Groom) continue;  // made by the request
        EXPECT_FLOAT_EQ(bubble->Scale(), 0.8f);
        EXPECT_FLOAT_EQ(bubble->Offset(), 1.35f);
    }
    // Never coloured: Color instead of Wash.
    EXPECT_EQ(shown, (std::vector<PetBubbleType>{PetBubbleType::Feed, PetBubbleType::Color, PetBubbleType::Groom,
                                                 PetBubbleType::Checkup}));
    pet->HideOptions(false);  // the request stays
    StepSeconds(0.3f);
    ASSERT_EQ(pet->BubbleController().ShowingBubbles().size(), 1u);
    EXPECT_TRUE(pet->BubbleController().ShowingBubbles()[0]->IsRequest());
    // With true the request bubble goes too; with false above it was the one bubble left.
    pet->HideOptions(true);
    StepSeconds(0.3f);
    EXPECT_TRUE(pet->BubbleController().ShowingBubbles().empty());

    auto* home = engine::GameObject::Create("Home")->AddComponent<Habitat>();
    auto* beach = engine::GameObject::Create("Beach")->AddComponent<Habitat>();
    // Setting a new habitat also takes the pet out of the previous one, so it is never listed in
    // both; null just takes it out.
    pet->SetCurrentHabitat(home);
    pet->SetCurrentHabitat(beach);
    EXPECT_TRUE(home->Pets().empty());
    ASSERT_EQ(beach->Pets().size(), 1u);
    pet->SetCurrentHabitat(nullptr);
    EXPECT_TRUE(beach->Pets().empty());

    // Selecting focuses through the active scroll scene, unless a drop target holds the pet.
    auto* scroll = engine::GameObject::Create("ScrollScene")->AddComponent<ScrollScene>();
    Get<LocationManager>("LocationManager")->ActiveScrollScene = scroll;
    // A pet held by an interceptor refuses focus. Clearing the field is enough for the same call
    // to succeed below.
    pet->Object->Movable->InterceptedBy = engine::GameObject::Create("Holder")->AddComponent<DragIntercept>();
    pet->SelectHabitatPet();
    EXPECT_FALSE(pet->IsFocused);
    pet->Object->Movable->InterceptedBy = nullptr;
    pet->SelectHabitatPet();
    EXPECT_TRUE(pet->IsFocused);
    EXPECT_TRUE(log.Contains("Selected: terrier"));

    // Dropping the skin keeps the shared default.
    pet->ClearTexture();
    // The texture falls back to the builder's default and does not become null.
    EXPECT_EQ(pet->MyTexture, Get<PetBuilder>("PetBuilder")->DefaultPetTexture);
}

}  // namespace
