// The tier look of a model (a body renderer under "Model" with the pet surface material), the
// race flag and the race trail.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "pets/effects/PetRaceFlagWave.h"
#include "pets/effects/PetRaceTrailEffect.h"
#include "pets/effects/PetTierFX.h"
#include "tests/pets/PetsTestKit.h"

namespace {

// Tests the effects on objects built in code, with empty assets and a short manager list. Model
// assembles a pet and starts its tier component; the tests then move time forward and read the
// result from the component's property block, the renderer's material and the log.
class TierFXTest : public PetsTestKit {
protected:
    TierFXTest() { Only({"AssetManager", "DialogManager"}); }
    void SetUp() override {
        PetsTestKit::SetUp();
        UseEmptyAssets();
        ASSERT_TRUE(InitializeAll());
    }

    // Builds root, "Model" and body in the hierarchy the component works on. body_ and skin_ are
    // overwritten by each call, so they describe the model made last.
    PetTierFX* Model(PetTierFX::Tier tier, const char* materialKey = "PetSurfaceShader_Emissive") {
        engine::GameObject* root = engine::GameObject::Create("Pet");
        engine::GameObject* model = engine::GameObject::Create("Model", root->transform());
        // A scale other than 1 lets the first test tell a tier 2 particle set that took over the
        // model's scale from one left at the default.
        model->transform()->SetLocalScale(engine::Vector3(2, 2, 2));
        engine::GameObject* body = engine::GameObject::Create("Body", model->transform());
        body_ = body->AddComponent<engine::SkinnedMeshRenderer>();
        body_->SetSharedMesh(engine::Mesh::Box(engine::Vector3(1, 1, 1)));
        skin_ = engine::Material::Create(engine::Shader::Find("Pets/Surface"), "Skin");
        // These rim values are what a return to tier 1 must blend back to: the tests look for a
        // power of 3.0 and a maximum of 0.8.
        skin_->SetColor("_RimColor", engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
        skin_->SetFloat("_RimStrength", 1.0f);
        skin_->SetFloat("_RimPower", 3.0f);
        skin_->SetFloat("_RimMax", 0.8f);
        body_->SetSharedMaterial(skin_);
        // The root stays inactive while the component is added and filled in, so that on
        // activation it finds its mesh, tier and material key already set.
        root->SetActive(false);
        auto* fx = root->AddComponent<PetTierFX>();
        fx->Mesh = body_;
        fx->CurrentTier = tier;
        fx->EmissivePetMaterial_Asset = materialKey;
        root->SetActive(true);
        return fx;
    }
    // The animated values are read from the component's property block, not from the material.
    float Block(PetTierFX* fx, const char* name) const { return fx->Block().GetFloat(name); }

    engine::SkinnedMeshRenderer* body_ = nullptr;
    // Holds the original skin, so it can still be compared after the renderer has been given the
    // emissive material.
    std::shared_ptr<engine::Material> skin_;
    engine::LogCapture log_;
};

TEST_F(TierFXTest, ASceneTierThreeLoadsAllThreeBlendsTwoSecondsAndThenPulses) {
    PetTierFX* fx = Model(PetTierFX::Tier::Tier3);
    Step(3);
    ASSERT_NE(fx->Tier3Particles(), nullptr);
    ASSERT_NE(fx->Tier2Particles(), nullptr);
    EXPECT_EQ(fx->Tier2Particles()->transform()->parent()->gameObject()->name(), "Model");
    EXPECT_EQ(fx->Tier2Particles()->transform()->localScale().x, 2.0f);
    // The tier 3 particles take the body's own mesh as their shape.
    EXPECT_EQ(fx->Tier3Particles()->shape().mesh, body_->sharedMesh());
    ASSERT_NE(fx->EmissivePetMaterial, nullptr);
    EXPECT_EQ(body_->sharedMaterial(), fx->EmissivePetMaterial);
    // The material is exchanged but the pet's texture is carried over; without that the pet would
    // lose its skin on reaching a higher tier.
    EXPECT_EQ(body_->sharedMaterial()->mainTexture(), skin_->mainTexture());
    EXPECT_TRUE(fx->Blending());
    // Just past the two-second blend. The pulse must not begin until the blend is over, as both
    // drive the same shader values.
    StepSeconds(2.1f);
    EXPECT_FALSE(fx->Blending());
    EXPECT_TRUE(fx->Pulsing());
    EXPECT_FLOAT_EQ(fx->CurrentSettings().EmissionPower, 0.9f);
    // Half a pulse (2 s of 4) later the curve is at its top.
    StepSeconds(2.0f);
    // At the top of the curve the rim power is 2 above its setting while the emission has sunk
    // from 0.9 to 0. The tolerances absorb the part of the 2.1 s that already belonged to the
    // pulse.
    EXPECT_NEAR(Block(fx, "_RimPower"), fx->GlowSettingsTier3.RimPower + 2.0f, 0.1f);
    EXPECT_NEAR(Block(fx, "_EmissionPower"), 0.0f, 0.05f);
    StepSeconds(2.0f);
    EXPECT_NEAR(Block(fx, "_EmissionPower"), 0.9f, 0.05f);
}

TEST_F(TierFXTest, BackToTierOneDestroysBothParticleSetsAndBlendsToTheMaterialsRim) {
    PetTierFX* fx = Model(PetTierFX::Tier::Tier3);
    // Long enough for the blend to tier 3 to end, so the change to tier 1 interrupts a running
    // pulse.
    StepSeconds(2.5f);
    engine::GameObject* two = fx->Tier2Particles()->gameObject();
    engine::GameObject* three = fx->Tier3Particles()->gameObject();
    // The references turn false once their objects are destroyed, so the test need not touch the
    // raw pointers again.
    engine::Ref<engine::GameObject> twoRef(two), threeRef(three);
    engine::Input::QueueKeyDown(engine::KeyCode::Alpha1);
    Step(2);
    EXPECT_EQ(log_.Count("Updating to Tier 1"), 1);
    EXPECT_FALSE(twoRef);
    EXPECT_FALSE(threeRef);
    // NextTier changes as soon as the key is handled, while CurrentTier follows at the end of the
    // blend. In between the pulse is already off.
    EXPECT_EQ(fx->NextTier(), PetTierFX::Tier::Tier1);
    EXPECT_FALSE(fx->Pulsing());
    StepSeconds(2.1f);
    EXPECT_EQ(fx->CurrentTier, PetTierFX::Tier::Tier1);
    EXPECT_FALSE(fx->Pulsing());
    // Back at the skin's own 3.0 and 0.8, with no emission left.
    EXPECT_FLOAT_EQ(Block(fx, "_RimPower"), 3.0f);
    EXPECT_FLOAT_EQ(Block(fx, "_RimMax"), 0.8f);
    EXPECT_FLOAT_EQ(Block(fx, "_EmissionPower"), 0.0f);
}

TEST_F(TierFXTest, KeysChangeTheTierAndTierThreeToTwoKeepsTheTierThreeParticles) {
    PetTierFX* fx = Model(PetTierFX::Tier::Tier1);
    Step(2);
    EXPECT_EQ(fx->Tier2Particles(), nullptr);
    EXPECT_EQ(fx->EmissivePetMaterial, nullptr);  // tier 1 asks for nothing
    engine::Input::QueueKeyDown(engine::KeyCode::Alpha3);
    Step(3);
    ASSERT_NE(fx->Tier3Particles(), nullptr);
    // The second key comes three frames after the first, while the blend to tier 3 is still
    // running, so this also covers a change in mid-blend.
    engine::Input::QueueKeyDown(engine::KeyCode::Alpha2);
    Step(3);
    EXPECT_EQ(log_.Count("Updating to Tier 3"), 1);
    EXPECT_EQ(log_.Count("Updating to Tier 2"), 1);
    EXPECT_NE(fx->Tier3Particles(), nullptr);
    StepSeconds(2.1f);
    EXPECT_EQ(fx->CurrentTier, PetTierFX::Tier::Tier2);
    EXPECT_FLOAT_EQ(fx->CurrentSettings().EmissionPower, 0.333f);
    // One emitter of each kind, however often the tier changed.
    int two = 0, three = 0;
    for (engine::ParticleSystem* ps : fx->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        // Each comparison adds 0 or 1. A second load for a tier already visited would show up here
        // as 2.
        two += ps->gameObject()->name() == "FX_Pet_Tier_2";
        three += ps->gameObject()->name() == "FX_Pet_Tier_3";
    }
    EXPECT_EQ(two, 1);
    EXPECT_EQ(three, 1);
}

TEST_F(TierFXTest, AFailedMaterialLoadKeepsTheMaterialAndWarns) {
    PetTierFX* fx = Model(PetTierFX::Tier::Tier2, "PetSurfaceShader_Nowhere");
    Step(3);
    EXPECT_EQ(body_->sharedMaterial(), skin_);
    EXPECT_EQ(fx->EmissivePetMaterial, nullptr);
    EXPECT_TRUE(log_.Contains("Could not load PetSurfaceShader_Nowhere"));
    // Particles and material load independently: a missing material costs the glow but not the
    // emitter.
    EXPECT_NE(fx->Tier2Particles(), nullptr);
}

TEST_F(TierFXTest, TheRaceTrailEndsFivePointFourSecondsAfterDisable) {
    engine::GameObject* trail = engine::GameObject::Create("Trail");
    // With playOnAwake off, whatever plays later was started by Enable.
    trail->AddComponent<engine::ParticleSystem>()->main().playOnAwake = false;
    engine::GameObject* sparks = engine::GameObject::Create("Sparks", trail->transform());
    auto* child = sparks->AddComponent<engine::ParticleSystem>();
    child->main().playOnAwake = false;
    auto* line = sparks->AddComponent<engine::TrailRenderer>();
    auto* effect = trail->AddComponent<PetRaceTrailEffect>();
    effect->Init();
    // Init collects from the object itself and its children: one emitter on each gives 2, and the
    // one trail sits on the child.
    EXPECT_EQ(effect->EmitterCount(), 2u);
    EXPECT_EQ(effect->TrailCount(), 1u);
    EXPECT_EQ(engine::StateTable::Lines(*engine::StateTable::Find("PetRaceTrailEffect"), *trail, "Trail"),
              std::vector<std::string>{"state Trail PetRaceTrailEffect emitters=2 trails=1"});
    effect->Enable();
    EXPECT_TRUE(child->isPlaying());
    EXPECT_TRUE(line->emitting());
    engine::Ref<engine::GameObject> alive(trail);
    effect->Disable();
    StepSeconds(0.5f);
    // Emission stops early, but the object stays so that what was already emitted can run out.
    EXPECT_FALSE(line->emitting());
    EXPECT_FALSE(child->isEmitting());
    // Together 5.2 s since Disable, still short of 5.4; the next 0.4 s bring it to 5.6, past the
    // end.
    StepSeconds(4.7f);
    EXPECT_TRUE(alive);
    StepSeconds(0.4f);
    EXPECT_FALSE(alive);
}

TEST_F(TierFXTest, TheRaceFlagStartsFoldedAwayAndFoldsOutAndBack) {
    engine::GameObject* holder = engine::GameObject::Create("FlagHolder");
    engine::GameObject* flag = engine::GameObject::Create("Flag", holder->transform());
    flag->transform()->SetPosition(engine::Vector3(1, 2, 0));
    // Kept inactive until the flag and offsets are set, because the component folds the flag away
    // when it starts.
    holder->SetActive(false);
    auto* wave = holder->AddComponent<PetRaceFlagWave>();
    wave->ObjectGroup = flag;
    wave->HiddenPositionOffset = engine::Vector3(0, -1, 0);
    wave->HiddenRotationOffset = engine::Vector3(0, 0, 90);
    wave->HiddenScale = 0.0f;
    holder->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(flag->transform()->localScale().x, 0.0f);
    // The flag stood at y = 2 and the hidden offset is -1, so it starts at 1. Show must bring it
    // back to 2, the position it had before.
    EXPECT_FLOAT_EQ(flag->transform()->position().y, 1.0f);
    const engine::StatePrinter& printer = *engine::StateTable::Find("PetRaceFlagWave");
    wave->Show();
    EXPECT_EQ(engine::StateTable::Lines(printer, *holder, "FlagHolder"),
              std::vector<std::string>{"state FlagHolder PetRaceFlagWave animating=1"});
    // Longer than the fold takes, as the state line confirms by going back to animating=0.
    StepSeconds(0.6f);
    EXPECT_EQ(engine::StateTable::Lines(printer, *holder, "FlagHolder"),
              std::vector<std::string>{"state FlagHolder PetRaceFlagWave animating=0"});
    EXPECT_NEAR(flag->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(flag->transform()->position().y, 2.0f, 1e-3f);
    wave->Hide();
    StepSeconds(0.6f);
    EXPECT_NEAR(flag->transform()->localScale().x, 0.0f, 1e-3f);
    EXPECT_NEAR(flag->transform()->position().y, 1.0f, 1e-3f);
    wave->Wave();  // no animator: nothing
}

}  // namespace
