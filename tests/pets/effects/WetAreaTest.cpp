// Wet areas on the carrying stage: a mud area at (4, 0, 3) with radius 2, its wet feet (a
// footprint emitter under it) and the rainbow overlay.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "content/analytics/AnalyticsServiceClient.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "pets/brain/CharacterBrain.h"
#include "pets/brain/WanderAction.h"
#include "pets/effects/PetFootprintFX.h"
#include "pets/effects/PetRainbowCloudFX.h"
#include "pets/effects/PetWetArea.h"
#include "pets/effects/PetWetFeetFX.h"
#include "pets/habitat/HabitatHooks.h"
#include "tests/pets/scroll/CarryStageKit.h"

namespace {

// Counts the lines of the analytics event file that contain all the given texts, in whatever
// order. A file that cannot be opened gives 0, since the read loop then never runs.
int WetEventCount(std::initializer_list<std::string> texts) {
    std::ifstream in(AnalyticsServiceClient::EventsPath());
    int count = 0;
    for (std::string line; std::getline(in, line);) {
        bool all = true;
        for (const std::string& text : texts) all = all && line.find(text) != std::string::npos;
        if (all) ++count;
    }
    return count;
}

// Wet feet of that type with one footprint emitter.
std::shared_ptr<engine::ObjectTemplate> WetFeetTemplate(PetWetFeetFXType type, std::shared_ptr<engine::Texture2D> tex) {
    // Captures type and texture by value, because the template runs this later, after
    // WetFeetTemplate has returned.
    return engine::ObjectTemplate::Create("WetFeet", [type, tex](engine::Transform* parent) {
        engine::GameObject* root = engine::GameObject::Create("WetFeet", parent);
        auto* fx = root->AddComponent<PetWetFeetFX>();
        fx->FXType = type;
        fx->RainbowTex = tex;
        engine::GameObject* prints = engine::GameObject::Create("Footprints", root->transform());
        auto* emitter = prints->AddComponent<engine::ParticleSystem>();
        // Keeps the emitter silent until the footprint component starts it. The size of 0.25 below
        // is the emitter's own, which tests expect wherever no other size applies.
        emitter->main().playOnAwake = false;
        emitter->main().startSize = 0.25f;
        auto* footprint = prints->AddComponent<PetFootprintFX>();
        footprint->FX = emitter;
        fx->FootprintFXs.emplace_back(footprint);
        return root;
    });
}

// Places one mud area and, well outside it, one pet whose behaviour is off, so the pet moves only
// when a test moves it. Hooks and the splash template record what an entry causes in awards and
// splashes. Tests put the pet in through DropIn or by setting its position, then give the area
// time for its next check.
class WetAreaTest : public CarryStageKit {
protected:
    void SetUp() override {
        CarryStageKit::SetUp();
        // The tests count events in the file, so collection has to be on before a pet enters.
        AnalyticsServiceClient::SetAnalyticsCollectionEnabled(true);
        // The hook is global and captures this fixture, which is why TearDown has to replace it.
        HabitatHooks::SetAddProgress([this](ProgressType type, engine::Vector2, bool blocking) {
            awards.push_back(type);
            EXPECT_FALSE(blocking);
        });
        HabitatHooks::SetProgressPoints([](ProgressType type) { return type == ProgressType::Small ? 5 : 0; });
        scroll->SplashPrefab = engine::ObjectTemplate::Create("Splash", [this](engine::Transform* parent) {
            engine::GameObject* splash = engine::GameObject::Create("Splash", parent);
            // Records where the splash object stands at the moment it is created.
            splashes.push_back(splash->transform()->position());
            return splash;
        });
        mudTex = engine::Texture2D::Create(4, 4, "Mud");
        engine::GameObject* go = engine::GameObject::Create("MudArea");
        go->transform()->SetPosition(engine::Vector3(4, 0, 3));
        area = go->AddComponent<PetWetArea>();
        area->Radius = 2.0f;
        area->_petReactTrigger = PetReactTrigger::Mud;
        area->WetFeetFX = WetFeetTemplate(PetWetFeetFXType::Mud, mudTex);
        // Eight units from the area's centre, with a radius of 2, so no test starts with the pet
        // already inside.
        pet = Pet("terrier", engine::Vector3(-4, 0, 3));
        ASSERT_NE(pet, nullptr);
        // A pet acting on its own could walk into or out of the area and spoil the timings.
        pet->SetBehaviorEnabled(false);
        Step(2);
    }
    // The hooks are cleared before the base class takes the stage down, so nothing that happens
    // during teardown can call into the fixture.
    void TearDown() override {
        HabitatHooks::SetAddProgress({});
        HabitatHooks::SetProgressPoints({});
        CarryStageKit::TearDown();
    }

    // Carried into the area and put down there.
    void DropIn(PetController* p, const engine::Vector3& at = engine::Vector3(4, 0, 3)) {
        SceneMovable* movable = p->Object->Movable.Get();
        // The drag must start before the pet is moved. Otherwise the area could see a pet that is
        // not carried at its centre and count the entry too early.
        movable->OnDragStart(p->transform()->position());
        p->transform()->SetPosition(at);
        // Long enough for the area to check at least once while the pet is held above it; the list
        // must still be empty.
        StepSeconds(0.2f);
        EXPECT_TRUE(area->PetsInArea().empty()) << "a carried pet does not enter";
        movable->OnDragEnd(at);
        movable->EndDrop();  // the toss's end, as the scene runs it
        // Gives the area time for the check that lets the pet in.
        StepSeconds(0.1f);
    }
    std::vector<PetWetFeetFX*> Feet(PetController* p) const { return p->GetComponentsInChildren<PetWetFeetFX>(true); }
    // Reads the strength of the wet look from the pet's body material: 1 when it shows fully, 0
    // when it has faded out.
    float BottomFade(PetController* p) const { return PetWetFeetFX::BodyMaterial(p)->GetFloat("_BottomUpTexFade"); }

    WanderAction wander;  // outlives the engine's brains
    PetWetArea* area = nullptr;
    PetController* pet = nullptr;
    std::shared_ptr<engine::Texture2D> mudTex;
    std::vector<ProgressType> awards;
    std::vector<engine::Vector3> splashes;
};

TEST_F(WetAreaTest, APetDroppedInMudEarnsTheActivityAndOneWanderingInDoesNot) {
    const struct {
        bool wanders;
        int events;
    } cases[] = {{false, 1}, {true, 0}};
    // Both rounds use the same pet, drop first, so the second also shows that an earlier award is
    // not repeated.
    for (const auto& c : cases) {
        pet->transform()->SetPosition(engine::Vector3(-4, 0, 3));
        StepSeconds(0.1f);
        // The pet must have left the list first, since an entry is what triggers the reaction.
        ASSERT_TRUE(area->PetsInArea().empty());
        splashes.clear();
        awards.clear();
        if (c.wanders) {
            wander.Init(pet);
            pet->Brain->SetAction(&wander, nullptr, true);
            // The action has to be running at the moment of entry, because it is what sets this
            // case apart from a drop.
            ASSERT_EQ(pet->Brain->GetCurrentActionName(), "WanderAction");
            pet->transform()->SetPosition(engine::Vector3(4, 0, 3));
            StepSeconds(0.1f);
        } else {
            DropIn(pet);
        }
        ASSERT_EQ(area->PetsInArea().size(), 1u) << c.wanders;
        EXPECT_EQ(pet->PersonalityController().LastTrigger(), PetReactTrigger::Mud);
        ASSERT_EQ(splashes.size(), 1u);
        EXPECT_FLOAT_EQ(splashes[0].y, 0.0f);
        // In the second round the feet from the first are still lingering, so a single set means
        // they were taken up again and not doubled.
        EXPECT_EQ(Feet(pet).size(), 1u);
        // The file is not emptied between rounds. The drop writes one matching event and the
        // wandering pet adds none, so the total is 1 both times.
        EXPECT_EQ(WetEventCount({"Habitat_Activity", "Mud", "Safari", "Terrier", "\"Points_Awarded\""}), 1) << c.wanders;
        // The awards list, unlike the event file, is cleared in each round and so gives 1, then 0.
        EXPECT_EQ(awards.size(), static_cast<size_t>(c.events)) << c.wanders;
    }
}

TEST_F(WetAreaTest, TheWetLookLingersTenSecondsFadesAndIsGoneAfterFifteen) {
    DropIn(pet);
    // Lets the look fade in fully before it is measured.
    StepSeconds(1.2f);
    ASSERT_EQ(Feet(pet).size(), 1u);
    EXPECT_FLOAT_EQ(BottomFade(pet), 1.0f);
    EXPECT_EQ(PetWetFeetFX::BodyMaterial(pet)->GetTexture("_BottomUpTex"), mudTex);
    pet->transform()->SetPosition(engine::Vector3(-4, 0, 3));
    StepSeconds(0.1f);
    EXPECT_TRUE(area->PetsInArea().empty());
    // The rows lie on both sides of each limit: still full shortly before 10 s, faded by 11.2 s,
    // effect object still there at 14.8 s and gone at 15.3 s.
    const struct {
        float until;  // seconds after leaving
        bool present;
        float fade;
    } steps[] = {{9.8f, true, 1.0f}, {11.2f, true, 0.0f}, {14.8f, true, 0.0f}, {15.3f, false, 0.0f}};
    // The 0.1 s used to notice the exit already counts. The first round therefore advances 9.8 -
    // 0.1 = 9.7 s and the second 11.2 - 9.8 = 1.4 s.
    float at = 0.1f;
    for (const auto& s : steps) {
        StepSeconds(s.until - at);
        at = s.until;
        Step();
        EXPECT_EQ(!Feet(pet).empty(), s.present) << s.until;
        EXPECT_NEAR(BottomFade(pet), s.fade, 1e-4f) << s.until;
    }
    // The pet outlives the effect, so the mud texture must be taken off its material as well.
    EXPECT_EQ(PetWetFeetFX::BodyMaterial(pet)->GetTexture("_BottomUpTex"), nullptr);
}

TEST_F(WetAreaTest, FootprintsStopWhileCarriedAndTakeTheWeightsSize) {
    DropIn(pet);
    StepSeconds(0.3f);
    ASSERT_EQ(Feet(pet).size(), 1u);
    PetFootprintFX* footprint = Feet(pet)[0]->FootprintFXs[0].Get();
    engine::ParticleSystem* emitter = footprint->FX.Get();
    EXPECT_TRUE(footprint->Grounded());
    EXPECT_TRUE(emitter->emission().enabled);
    EXPECT_TRUE(emitter->isPlaying());
    // The catalogue row has no paw texture: the emitter keeps its own size.
    EXPECT_FLOAT_EQ(emitter->main().startSize.constant(), 0.25f);
    // Lifting the pet turns the emission off within one frame, although the wet feet themselves
    // stay on it.
    pet->Object->Movable->OnDragStart(pet->transform()->position());
    Step();
    EXPECT_FALSE(emitter->emission().enabled);
    pet->Object->Movable->OnDragEnd(pet->transform()->position());
    pet->Object->Movable->EndDrop();
    Step();
    // The same emitter goes on once the pet is down; no new entry is needed for that.
    EXPECT_TRUE(emitter->emission().enabled);

    const struct {
        PetWeight weight;
        float size;
    } weights[] = {{PetWeight::Light, 0.2f}, {PetWeight::Heavy, 0.4f}, {PetWeight::ExtraHeavy, 0.5f}};
    for (const auto& w : weights) {
        // Works on a copy of the row and hands it back with SetData. SetupFootprint is then called
        // by hand, because the size is worked out there and the footprint was already set up on
        // entry.
        PetData data = pet->Data();
        data.Weight = w.weight;
        pet->SetData(data);
        footprint->SetupFootprint();
        EXPECT_FLOAT_EQ(emitter->main().startSize.constant(), w.size);
    }
}

TEST_F(WetAreaTest, AMissingPawTextureIsLoggedAndTheFootprintsStillPlay) {
    PetData data = pet->Data();
    // The texture name matches no asset, and the scale of 0.7 must then stay without effect: the
    // size checked below is still the emitter's own 0.25.
    data.PawAsset = "Paw_Nowhere";
    data.PawScale = 0.7f;
    // Set before the drop, since the footprints read the row when they are set up.
    pet->SetData(data);
    DropIn(pet);
    StepSeconds(0.3f);
    EXPECT_EQ(log.Count("Could not find Sprite Texture: 'Paw_Nowhere'."), 1);
    ASSERT_EQ(Feet(pet).size(), 1u);
    engine::ParticleSystem* emitter = Feet(pet)[0]->FootprintFXs[0]->FX.Get();
    EXPECT_FLOAT_EQ(emitter->main().startSize.constant(), 0.25f);
    EXPECT_TRUE(emitter->emission().enabled);
}

TEST_F(WetAreaTest, EnteringWithAnotherTypesFeetSwapsThemAndALingeringOwnIsRenewed) {
    auto lava = WetFeetTemplate(PetWetFeetFXType::Lava, engine::Texture2D::Create(4, 4, "Lava"));
    // Puts lava feet on the pet directly, without a lava area, so that it enters the mud already
    // wearing another type.
    lava->Instantiate(pet->transform());
    Step(2);
    ASSERT_EQ(Feet(pet).size(), 1u);
    DropIn(pet);
    Step();
    std::vector<PetWetFeetFX*> feet = Feet(pet);
    ASSERT_EQ(feet.size(), 1u);
    // Still one set, but now of the area's type: the lava feet were removed, not joined by a
    // second set.
    EXPECT_EQ(feet[0]->FXType, PetWetFeetFXType::Mud);
    StepSeconds(1.2f);
    EXPECT_EQ(PetWetFeetFX::BodyMaterial(pet)->GetTexture("_BottomUpTex"), mudTex);

    // Out, lingering past its fade, then in again: the same effect shows again.
    pet->transform()->SetPosition(engine::Vector3(-4, 0, 3));
    // Between the two limits: the look has faded, yet the effect object is not due for removal
    // until 15 s after leaving.
    StepSeconds(11.5f);
    ASSERT_TRUE(feet[0]->Lingering());
    ASSERT_NEAR(BottomFade(pet), 0.0f, 1e-4f);
    DropIn(pet);
    Step();
    ASSERT_EQ(Feet(pet).size(), 1u);
    // The same object as before, so the lingering effect was revived and not replaced.
    EXPECT_EQ(Feet(pet)[0], feet[0]);
    EXPECT_FALSE(feet[0]->Lingering());
    // 11.5 + 6 = 17.5 s since the pet left, past the 15 s at which the first countdown would have
    // removed the feet. Entering again must have cancelled it.
    StepSeconds(6.0f);  // beyond the old removal time
    ASSERT_EQ(Feet(pet).size(), 1u);
    EXPECT_FLOAT_EQ(BottomFade(pet), 1.0f);
}

TEST_F(WetAreaTest, TheStateLinesNameThePetsInTheAreaAndTheWetLook) {
    DropIn(pet);
    // The expected line prints the fade as 1.000, so the look has to be fully in first.
    StepSeconds(1.2f);
    ASSERT_EQ(Feet(pet).size(), 1u);
    const struct {
        engine::GameObject* object;
        const char* component;
        const char* line;
    } cases[] = {{area->gameObject(), "PetWetArea", "state MudArea PetWetArea pets=terrier"},
                 {Feet(pet)[0]->gameObject(), "PetWetFeetFX", "state WetFeet PetWetFeetFX type=Mud fade=1.000"}};
    for (const auto& c : cases) {
        const engine::StatePrinter* printer = engine::StateTable::Find(c.component);
        ASSERT_NE(printer, nullptr) << c.component;
        const std::vector<std::string> lines = engine::StateTable::Lines(*printer, *c.object, c.object->name());
        ASSERT_EQ(lines.size(), 1u) << c.component;
        EXPECT_EQ(lines[0], c.line);
    }
}

TEST_F(WetAreaTest, ADestroyedPetLeavesTheListAtTheNextCheck) {
    DropIn(pet);
    ASSERT_EQ(area->PetsInArea().size(), 1u);
    engine::Object::Destroy(pet->gameObject());
    // The member is cleared because the object goes away in the next frame and the pointer would
    // be left dangling.
    pet = nullptr;
    StepSeconds(0.1f);
    EXPECT_TRUE(area->PetsInArea().empty());
}

TEST_F(WetAreaTest, ThePetClearsItsWetFeetAndItsCloudOverlay) {
    DropIn(pet);
    engine::GameObject* go = engine::GameObject::Create("Cloud", pet->transform());
    go->AddComponent<PetRainbowCloudFX>();
    Step(2);
    ASSERT_EQ(Feet(pet).size(), 1u);
    // Both effects are cleared through the pet itself while it still stands in the mud; the frame
    // after lets the destruction take place.
    pet->RemoveWetEffect();
    pet->ResetCloudPukeEffect();
    Step();
    EXPECT_TRUE(Feet(pet).empty());
    EXPECT_TRUE(pet->GetComponentsInChildren<PetRainbowCloudFX>(true).empty());
}

TEST_F(WetAreaTest, TheRainbowOverlayRenewsOnEveryHitAndRestoresTheMaterial) {
    auto original = engine::Texture2D::Create(2, 2, "Original");
    auto material = PetWetFeetFX::BodyMaterial(pet);
    // Set before the overlay starts, so there is a texture other than null for it to put back at
    // the end.
    material->SetTexture("_OverlayTex", original);
    auto rainbow = engine::Texture2D::Create(4, 4, "Rainbow");
    engine::GameObject* go = engine::GameObject::Create("Cloud", pet->transform());
    auto* cloud = go->AddComponent<PetRainbowCloudFX>();
    cloud->RainbowTex = rainbow;
    StepSeconds(1.2f);
    EXPECT_EQ(material->GetTexture("_OverlayTex"), rainbow);
    EXPECT_FLOAT_EQ(material->GetTextureScale("_OverlayTex").x, 3.0f);
    const engine::StatePrinter* printer = engine::StateTable::Find("PetRainbowCloudFX");
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(engine::StateTable::Lines(*printer, *go, go->name()),
              std::vector<std::string>{"state Cloud PetRainbowCloudFX pet=terrier lingering=1"});
    // This fade runs the other way round from the wet look's: 0 while the rainbow shows and 1 once
    // the material is back to normal.
    EXPECT_NEAR(material->GetFloat("_OverlayFade"), 0.0f, 1e-4f);
    StepSeconds(8.0f);
    // Comes 9.2 s after the start. The overlay still shows 9 s later, at 18.2 s, so its time runs
    // from the latest hit and not from the first.
    cloud->FadeOutFX();  // a new hit
    StepSeconds(9.0f);
    EXPECT_NEAR(material->GetFloat("_OverlayFade"), 0.0f, 1e-4f);
    StepSeconds(2.5f);  // Time after the hit, then the 1 s fade-out
    Step();
    EXPECT_EQ(pet->GetComponentsInChildren<PetRainbowCloudFX>(true).size(), 0u);
    // Texture, scale and fade all return to their values from before; the scale goes from 3 back
    // to 1.
    EXPECT_EQ(material->GetTexture("_OverlayTex"), original);
    EXPECT_FLOAT_EQ(material->GetTextureScale("_OverlayTex").x, 1.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_OverlayFade"), 1.0f);
}

}  // namespace
