// The scroll scene in a small test place: the camera's pan, snap back, glide and slides, the
// touch-down that stops a slide, the scene objects' announcement, the pets' focus, intro, memory,
// tier glow and finders, and the handles that outlive destroyed pets.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/saves/SaveManager.h"
#include "core/tween/LumoTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "pets/live/PetController.h"
#include "pets/scroll/SceneClickable.h"
#include "pets/scroll/SceneMovable.h"
#include "pets/scroll/SceneMovableListener.h"
#include "pets/scroll/DragIntercept.h"
#include "pets/scroll/SceneObject.h"
#include "pets/scroll/ScrollScene.h"
#include "places/framework/LocationManager.h"
#include "places/framework/LocationSceneTable.h"
#include "places/framework/LocationStandIn.h"
#include "tests/pets/PetsTestKit.h"

namespace {

// These pets have no Name entry; the tests here identify them by id.
const char* kScrollPets = R"({"Id": "PetsData", "Version": 1, "Tag": "", "DefaultPet": "terrier", "Pets": [
    {"Id": "terrier", "Asset": "Pet_Terrier"},
    {"Id": "parrot", "Asset": "Pet_Parrot"}
]})";

class ScrollStagePlace : public LocationStandIn {
public:
    // Set by the stage builder below and needed as soon as Prepare runs.
    engine::Ref<ScrollScene> Scroll;
    std::string Parent() const override { return "Lobby"; }
    void Terminate() override {}

protected:
    // Ends when the scene's initialisation ends, so the place becomes ready together with its
    // scene.
    engine::Routine Prepare() override {
        engine::Routine scene = Scroll->Initialize();
        co_await scene;
    }
};

// Camera at (0, 2.5, -9) looking along +z, markers at x -30 and 30 on z 0.
const bool kScrollStage = LocationSceneTable::Add<ScrollStagePlace>({.Scene = "ScrollSceneStage"}, [](ScrollStagePlace& place) {
    engine::Camera* camera = place.Cam();
    camera->gameObject()->SetName("EnvCam");
    camera->transform()->SetPosition(engine::Vector3(0.0f, 2.5f, -9.0f));
    camera->SetFieldOfView(40.0f);
    auto* left = engine::GameObject::Create("LeftEdge")->transform();
    left->SetPosition(engine::Vector3(-30, 0, 0));
    auto* right = engine::GameObject::Create("RightEdge")->transform();
    right->SetPosition(engine::Vector3(30, 0, 0));
    auto* scroll = engine::GameObject::Create("ScrollScene")->AddComponent<ScrollScene>();
    scroll->EnvCam = camera;
    scroll->LeftEdge = left;
    scroll->RightEdge = right;
    // Matches the 9 units from the camera at z -9 to the markers at z 0, the depth WorldAtScreen
    // uses as well.
    scroll->DragFocusDistance = 9.0f;
    scroll->CameraDeceleration = 0.5f;
    scroll->CameraElasticity = 0.5f;
    scroll->SpriteSortBackWall = 8.0f;
    scroll->PetsContainer = engine::GameObject::Create("PetsContainer")->transform();
    place.Scroll = scroll;
    // Made before the scene initialises, so the first search finds exactly this one object.
    // Another SceneObject here would change the counts in the initialisation test.
    engine::GameObject::Create("Early")->AddComponent<SceneObject>();
});

class ScrollSceneTest : public PetsTestKit {
protected:
    ScrollSceneTest() {
        Only({"AssetManager", "DataManager", "SaveManager", "AnalyticsManager", "SessionManager", "LocationManager",
              "PetBuilder", "PetBubbleManager"});
    }
    void SetUp() override {
        PetsTestKit::SetUp();
        UsePetCatalogue(kScrollPets);
        ASSERT_TRUE(InitializeAll());
        places = Get<LocationManager>("LocationManager");
        places->GoTo("ScrollSceneStage");
        // Waits for both publication and initialisation, for at most 200 steps, because the edges
        // and lists are filled while the scene initialises.
        for (int i = 0; i < 200 && !(places->ActiveScrollScene && places->ActiveScrollScene->Initialized); ++i) Step();
        scroll = places->ActiveScrollScene.Get();
        ASSERT_NE(scroll, nullptr);
        // Valid while this place is loaded. A test that travels on has to take the camera from the
        // new scene.
        cam = scroll->EnvCam->transform();
    }

    float CamX() const { return cam->position().x; }
    // Writes the position directly, past the scene's own limits, so a test can start with a marker
    // already in view.
    void SetCamX(float x) {
        engine::Vector3 p = cam->position();
        p.x = x;
        cam->SetPosition(p);
    }
    // A world point at the screen pixel, on the markers' plane.
    engine::Vector3 WorldAtScreen(float x, float y) const {
        // The third value is the depth from the camera: -9 + 9 = 0.
        return scroll->EnvCam->ScreenToWorldPoint(engine::Vector3(x, y, 9.0f));
    }
    // Unlike a pet on a carry stage, this one gets no extra frames and no navigation, so it stands
    // where it is put. A failed build returns null and registers nothing.
    PetController* Pet(const std::string& id, const engine::Vector3& at) {
        PetController* pet = BuildPet(id, scroll->PetsContainer.Get());
        if (pet != nullptr) {
            pet->transform()->SetPosition(at);
            scroll->RegisterPet(pet);
        }
        return pet;
    }

    LocationManager* places = nullptr;
    ScrollScene* scroll = nullptr;
    engine::Transform* cam = nullptr;
    engine::LogCapture log;
};

TEST_F(ScrollSceneTest, InitialisationLogsInOrderAndAnnouncesEveryObjectOnce) {
    const int found = log.Count("Found 1 scene objects in the scene");
    EXPECT_EQ(found, 1);
    EXPECT_EQ(log.Count("[EnvironmentMap] Environment Initialization Complete."), 1);
    ASSERT_EQ(scroll->EnvObjects().size(), 1u);
    SceneObject* early = engine::GameObject::Find("Early")->GetComponent<SceneObject>();
    // Being found by the scene counts as the announcement. The object remembers that, so its own
    // first frame does not add it a second time.
    EXPECT_TRUE(early->Announced());
    EXPECT_EQ(early->Scene.Get(), scroll);
    Step(3);  // its own first frame has passed: no second announcement
    EXPECT_EQ(scroll->EnvObjects().size(), 1u);

    // One made later joins on its first frame, once.
    auto* late = engine::GameObject::Create("Late")->AddComponent<SceneObject>();
    Step(3);
    ASSERT_EQ(scroll->EnvObjects().size(), 2u);
    // Later objects are appended, so the early one keeps index 0.
    EXPECT_EQ(scroll->EnvObjects()[1].Get(), late);
}

TEST_F(ScrollSceneTest, PanIsDampedPastAMarkerAndClampedInsideThem) {
    const float vLeftInView = scroll->CamLeftEdge() - 1.5f;  // the left marker a sixth into the view
    struct Case {
        const char* name;
        float elasticity, startX, deltaX;
        float expectX;  // NAN: start - delta * dragScale
    };
    // A positive drag moves the camera left. With elasticity 0 it does not move further past the
    // edge but may still come back. The hard limits stand 1 unit inside the markers: -30 + 1 = -29
    // and 30 - 1 = 29; the last two cases use elasticity 1, so damping cannot stop them short of
    // the limit.
    const Case cases[] = {
        {"free inside", 0.5f, 0.0f, 100.0f, NAN},
        {"elasticity 1 never damps", 1.0f, vLeftInView, 100.0f, NAN},
        {"stiff past the left marker", 0.0f, vLeftInView, 100.0f, vLeftInView},
        {"moving away is not damped", 0.0f, vLeftInView, -100.0f, NAN},
        {"clamped at left + 1", 1.0f, -28.8f, 1000.0f, -29.0f},
        {"clamped at right - 1", 1.0f, 28.8f, -1000.0f, 29.0f},
    };
    for (const Case& c : cases) {
        scroll->CameraElasticity = c.elasticity;
        SetCamX(c.startX);
        scroll->MoveCamera(engine::Vector3(c.deltaX, 0, 0));
        // NAN marks the cases whose result depends on the screen-based drag scale. It has to be
        // tested with isnan because NAN equals nothing, itself included.
        const float expect = std::isnan(c.expectX) ? c.startX - c.deltaX * scroll->DragScale() : c.expectX;
        EXPECT_NEAR(CamX(), expect, 1e-3f) << c.name;
    }
}

TEST_F(ScrollSceneTest, MarkersOneUnitApartHoldTheCameraAtTheirMidpoint) {
    scroll->LeftEdge->SetPosition(engine::Vector3(4, 0, 0));
    scroll->RightEdge->SetPosition(engine::Vector3(5, 0, 0));
    // The limits are derived from the markers, so they are worked out again after the markers have
    // moved.
    scroll->SetUpEnvironmentConstraints();
    for (float delta : {-300.0f, 0.0f, 300.0f}) {
        SetCamX(0.0f);
        scroll->MoveCamera(engine::Vector3(delta, 0, 0));
        // The limits cross here: 4 + 1 = 5 on the left and 5 - 1 = 4 on the right. The camera then
        // goes to (5 + 4) / 2 = 4.5, even for a drag of 0.
        EXPECT_FLOAT_EQ(CamX(), 4.5f) << delta;
    }
    // The slide's limits are inverted too (the view is wider than the world): the middle again.
    scroll->SlideCameraToTarget(engine::Vector3(20, 0, 0), 0.1f);
    StepSeconds(0.3f);
    EXPECT_NEAR(CamX(), (scroll->CamLeftEdge() + scroll->CamRightEdge()) * 0.5f, 1e-3f);
}

TEST_F(ScrollSceneTest, ReleaseWithTheLeftMarkerInViewSnapsBackInAQuarterSecondWhateverTheSpeed) {
    // Full elasticity keeps damping out of the small drags below, so both speeds really move the
    // camera.
    scroll->CameraElasticity = 1.0f;
    for (float speed : {5.0f, 400.0f}) {
        SetCamX(scroll->CamLeftEdge() - 1.0f);
        scroll->OnDragStart(engine::Vector3(100, 100, 0));
        // Six steps at 0.01 s each: speed 5 gives 0.05 pixels a step and speed 400 gives 4. The
        // buffered speed must not influence the snap back.
        for (int i = 0; i < 6; ++i) scroll->OnDragUpdate(engine::Vector3(100, 100, 0), engine::Vector3(speed * 0.01f, 0, 0));
        scroll->OnDragEnd(engine::Vector3(100, 100, 0));
        ASSERT_TRUE(scroll->CameraSlide()) << speed;
        EXPECT_EQ(scroll->CameraSlide()->Tag(), "cameraSnapBack");
        // The length is fixed at 0.25 s, although the two drags leave the camera at different
        // distances from the edge.
        EXPECT_NEAR(scroll->CameraSlide()->Length(), 0.25f, 1e-4f);
        StepSeconds(0.3f);
        EXPECT_NEAR(CamX(), scroll->CamLeftEdge(), 1e-3f) << speed;
        // The release has also closed the drag, so the next round starts without an interaction.
        EXPECT_EQ(scroll->CurrentInteraction(), InteractType::None);
    }
}

TEST_F(ScrollSceneTest, AReleaseRightAfterADragStartGlidesByNothing) {
    // This first drag exists to fill the buffer of recent steps and to let its glide run out. If a
    // new drag start kept those steps, the second release would glide again.
    for (int i = 0; i < 6; ++i) scroll->OnDragUpdate(engine::Vector3(100, 100, 0), engine::Vector3(-80, 0, 0));
    scroll->OnDragEnd(engine::Vector3(100, 100, 0));
    StepSeconds(1.2f);
    const float rest = CamX();
    scroll->OnDragStart(engine::Vector3(100, 100, 0));  // clears the buffered steps
    scroll->OnDragEnd(engine::Vector3(100, 100, 0));
    ASSERT_TRUE(scroll->CameraSlide());
    // A settling slide is still started, but with no buffered movement it ends where it began.
    EXPECT_EQ(scroll->CameraSlide()->Tag(), "cameraSettle");
    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(CamX(), rest);
}

TEST_F(ScrollSceneTest, AGlidePastAnEdgeStopsOnItInAQuarterSecondPerUnit) {
    // Starts 8 units short of the right edge, which leaves room for the drag and for a glide that
    // would overshoot.
    SetCamX(scroll->CamRightEdge() - 8.0f);
    for (int i = 0; i < 6; ++i) scroll->OnDragUpdate(engine::Vector3(100, 100, 0), engine::Vector3(-200, 0, 0));
    // Measured after the drag, since the updates have already moved the camera right. The
    // assertion below makes sure that some way is left to glide.
    const float gap = scroll->CamRightEdge() - CamX();
    ASSERT_GT(gap, 0.0f);
    scroll->OnDragEnd(engine::Vector3(100, 100, 0));
    ASSERT_TRUE(scroll->CameraSlide());
    EXPECT_EQ(scroll->CameraSlide()->Tag(), "cameraSettle");
    // The time follows the shortened way, not the speed: a gap of 2 units would take 0.5 s.
    EXPECT_NEAR(scroll->CameraSlide()->Length(), gap * 0.25f, 1e-4f);
    StepSeconds(gap * 0.25f + 0.1f);
    EXPECT_NEAR(CamX(), scroll->CamRightEdge(), 1e-3f);
}

TEST_F(ScrollSceneTest, ATouchDownStopsASlideRunsItsEndAndCancelsThePendingIntroTarget) {
    // Left pending, so that the touch below has something to cancel. If it survived, the intro at
    // the end would head for x -15.
    scroll->SetIntroCameraTarget(engine::Vector3(-15, 0, 0), nullptr);
    int ended = 0;
    scroll->SlideCameraToTarget(engine::Vector3(10, 0, 0), 1.0f, [&ended] { ++ended; });
    // Stops well inside the 1 s slide, so the camera has to be somewhere between 0 and 10.
    StepSeconds(0.3f);
    const float stopped = CamX();
    EXPECT_GT(stopped, 0.0f);
    EXPECT_LT(stopped, 10.0f);
    scroll->OnDown(engine::Vector3(5, 5, 0));
    // An interrupted slide still runs its end action, at once, so callers waiting for it are not
    // left hanging.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(scroll->CameraSlide());
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(CamX(), stopped);

    // The intro now slides back onto the camera's own place, not onto the cancelled target.
    int entered = 0;
    scroll->Enter([&entered] { ++entered; }, 0.35f, 10.0f);
    // Without a pet or a target the intro starts to the right of its goal, by 60 * 0.35 = 21
    // units.
    EXPECT_NEAR(CamX(), stopped + 60.0f * 0.35f, 1e-3f);
    StepSeconds(2.4f);
    EXPECT_EQ(entered, 0);
    // Together with the 2.4 s before it, this brackets the end of the intro between 2.4 and 2.6 s.
    StepSeconds(0.2f);
    EXPECT_EQ(entered, 1);
    // The goal is held between the edges; the camera's old place is used as it is when it already
    // lies inside them.
    EXPECT_NEAR(CamX(), std::clamp(stopped, scroll->CamLeftEdge(), scroll->CamRightEdge()), 1e-3f);
}

TEST_F(ScrollSceneTest, TheSceneLeavesAnotherScenesPublicationAlone) {
    auto* other = engine::GameObject::Create("Other")->AddComponent<ScrollScene>();
    places->ActiveScrollScene = other;
    // Immediate destruction lets the publication be checked without a frame in between. From here
    // on the fixture's scroll and cam pointers must not be used.
    engine::Object::DestroyImmediate(scroll->gameObject());
    EXPECT_EQ(places->ActiveScrollScene.Get(), other);
    engine::Object::DestroyImmediate(other->gameObject());
    // The scene that is published does take its entry with it when it goes.
    EXPECT_FALSE(places->ActiveScrollScene);
}

TEST_F(ScrollSceneTest, FocusingTheFocusedPetDoesNothingAndADestroyedOneOnlyClearsTheFocus) {
    PetController* pet = Pet("terrier", engine::Vector3(6, 0, 0));
    ASSERT_NE(pet, nullptr);
    int first = 0, second = 0;
    scroll->FocusPet(pet, [&first] { ++first; });
    EXPECT_TRUE(pet->IsFocused);
    EXPECT_EQ(scroll->GetFocusedPet(), pet);
    EXPECT_EQ(scroll->CurrentPet(), "terrier");
    // The pet already has the focus, so the call returns without a new slide and its callback is
    // dropped, not queued: second is still 0 when the first slide has ended.
    scroll->FocusPet(pet, [&second] { ++second; });
    StepSeconds(1.6f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_NEAR(CamX(), 6.0f, 1e-3f);
    // Half a turn about y makes the pet face -z, towards the camera, which looks along +z.
    EXPECT_NEAR(pet->transform()->localEulerAngles().y, 180.0f, 1e-2f);

    // The raw pet pointer is dead after this line; the checks below go through the scene, which
    // has to notice that its handle is empty.
    engine::Object::DestroyImmediate(pet->gameObject());
    EXPECT_EQ(scroll->GetFocusedPet(), nullptr);
    scroll->UnFocusPet();
    scroll->OnDragStart(engine::Vector3(1, 1, 0));  // unfocuses too
    EXPECT_EQ(scroll->GetClosestCharacter(engine::Vector3(6, 0, 0), 100.0f, false, false), nullptr);
    // The destroyed pet's entry stays in Characters, so the finders must skip empty handles
    // themselves.
    EXPECT_TRUE(scroll->GetAllPetsInView(false, false).empty());
    EXPECT_EQ(scroll->GetCurrentPetController(), nullptr);
    EXPECT_EQ(scroll->Characters.size(), 1u);  // never pruned
}

TEST_F(ScrollSceneTest, APetIntroSlidesOntoThePetAndEndsWithoutAHabitat) {
    PetController* pet = Pet("parrot", engine::Vector3(-8, 0, 0));
    ASSERT_NE(pet, nullptr);
    // Has to be set before Enter, which picks the pet intro by this id.
    places->FocusPet = "parrot";
    int entered = 0;
    scroll->Enter([&entered] { ++entered; }, 0.35f, 10.0f);
    // -8 + 10 = 2: the third argument of Enter is the distance at which a pet intro starts. The
    // camera is put there at once, before any frame.
    EXPECT_NEAR(CamX(), 2.0f, 1e-3f);  // the pet's x + 10
    EXPECT_FALSE(pet->IsBehaviorEnabled());
    StepSeconds(1.45f);
    EXPECT_EQ(entered, 0);
    // The end falls between 1.45 and 1.65 s after the start.
    StepSeconds(0.2f);
    EXPECT_EQ(entered, 1);
    EXPECT_NEAR(CamX(), -8.0f, 1e-3f);
    // Outside the habitat the pet is released with the intro. Its id stays as the current pet, so
    // the controller can still be found.
    EXPECT_EQ(scroll->GetFocusedPet(), nullptr);
    EXPECT_EQ(scroll->CurrentPet(), "parrot");
    EXPECT_EQ(scroll->GetCurrentPetController(), pet);
}

TEST_F(ScrollSceneTest, ClosestPetTiesGoToTheFirstRegisteredAndTheViewIncludesItsBorder) {
    PetController* a = Pet("terrier", engine::Vector3(-2, 0, 0));
    PetController* b = Pet("parrot", engine::Vector3(2, 0, 0));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(scroll->GetClosestCharacter(engine::Vector3(0, 0, 0), 5.0f, false, false), a);
    // Both pets are 2 units away, so a range of 1.9 reaches neither.
    EXPECT_EQ(scroll->GetClosestCharacter(engine::Vector3(0, 0, 0), 1.9f, false, false), nullptr);
    EXPECT_EQ(scroll->GetClosestCharacter(engine::Vector3(0, 0, 0), 2.0f, false, false), a);  // range inclusive
    // Setting the holder directly is enough to mark the pet as held, with no seat or animation.
    // With the third argument true such a pet is passed over, and the equally distant second one
    // is found.
    a->Object->Movable->InterceptedBy = engine::GameObject::Create("Holder")->AddComponent<DragIntercept>();
    EXPECT_EQ(scroll->GetClosestCharacter(engine::Vector3(0, 0, 0), 5.0f, true, false), b);
    a->Object->Movable->InterceptedBy = nullptr;

    // On the viewport's left border exactly.
    const engine::Vector3 border = scroll->EnvCam->ViewportToWorldPoint(engine::Vector3(0.0f, 0.5f, 9.0f));
    // Viewport x 0 is the left border, at the depth of the markers' plane.
    a->transform()->SetPosition(border);
    // One hundredth of a unit outside, to show that the border itself still counts as in view and
    // anything past it does not.
    b->transform()->SetPosition(border - engine::Vector3(0.01f, 0, 0));
    const std::vector<PetController*> seen = scroll->GetAllPetsInView(false, false);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], a);
}

TEST_F(ScrollSceneTest, TierGlowStaysHalfAScreenBeyondAndGoesAtSixTenths) {
    SaveManager* save = Get<SaveManager>("SaveManager");
    // Both ids are unlocked before the pets are built; the glow checks rest on every pet having a
    // tier effect.
    save->UnlockPet("terrier", UnlockMethod::Debug, "", 2, false);
    save->UnlockPet("parrot", UnlockMethod::Debug, "", 2, false);
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    struct Case {
        const char* name;
        float screenX;
        bool glows;
    };
    // The glow reaches half a screen past each border, from -0.5 to 1.5 widths. The cases at -0.49
    // and 1.49 lie just inside that band and those at -0.6 and 1.6 outside it.
    const Case cases[] = {{"0.5 widths left", -0.49f * w, true},
                          {"0.5 widths right", 1.49f * w, true},
                          {"0.6 widths left", -0.6f * w, false},
                          {"0.6 widths right", 1.6f * w, false}};
    std::vector<PetController*> pets;
    for (const Case& c : cases) {
        // Two ids are shared by four pets in turn, so the result has to follow each pet's place
        // and not its id.
        PetController* pet = Pet(pets.size() % 2 ? "parrot" : "terrier", WorldAtScreen(c.screenX, h * 0.5f));
        ASSERT_NE(pet, nullptr);
        ASSERT_NE(pet->TierEffect(), nullptr) << c.name;
        pets.push_back(pet);
    }
    // Puts all four in place again when the last one is built, so the result does not depend on
    // what happened during the later builds.
    for (size_t i = 0; i < pets.size(); ++i) pets[i]->transform()->SetPosition(WorldAtScreen(cases[i].screenX, h * 0.5f));
    // The glow is switched as time passes and not by the move itself, so the scene needs this time
    // to look at the pets again.
    StepSeconds(1.1f);
    for (size_t i = 0; i < pets.size(); ++i) {
        EXPECT_EQ(pets[i]->TierEffect()->gameObject()->activeSelf(), cases[i].glows) << cases[i].name;
        // The same widened band decides both, so a pet can be off screen and still count as
        // inside.
        EXPECT_EQ(scroll->VerifyInFrustum(pets[i]->transform()), cases[i].glows) << cases[i].name;
    }
}

TEST_F(ScrollSceneTest, TheMemoryKeepsTheFirstPetOfAnIdAndLeavesOutHeldAndDestroyedPets) {
    PetController* first = Pet("terrier", engine::Vector3(1, 0, 2));
    PetController* twin = Pet("terrier", engine::Vector3(5, 0, 5));
    PetController* held = Pet("parrot", engine::Vector3(3, 0, 1));
    ASSERT_TRUE(first && twin && held);
    first->transform()->SetLocalEulerAngles(engine::Vector3(0, 90, 0));
    // A held pet stands on its holder and not at a place of its own, so its pose is left out. With
    // the twin skipped for its repeated id, one entry remains.
    held->Object->Movable->InterceptedBy = engine::GameObject::Create("Holder")->AddComponent<DragIntercept>();
    int done = 0;
    scroll->Exit([&done] { ++done; });
    // Exit finishes within the call, with no frame needed.
    EXPECT_EQ(done, 1);
    const auto& memory = places->GetPetPositions();
    ASSERT_EQ(memory.size(), 1u);
    // Refers into the stored map, which the next Exit replaces, so it must not be read after that
    // call.
    const Orientation& pose = memory.at("terrier");
    EXPECT_FLOAT_EQ(pose.Position.x, 1.0f);
    EXPECT_FLOAT_EQ(pose.Position.z, 2.0f);
    EXPECT_NEAR(pose.Rotation.y, 90.0f, 1e-3f);
    EXPECT_EQ(pose.HabitatIndex, 0);

    // A destroyed first pet lets the next of its id be remembered; the map is replaced whole.
    engine::Object::DestroyImmediate(first->gameObject());
    held->Object->Movable->InterceptedBy = nullptr;
    scroll->Exit({});
    // The twin now stands for "terrier" and the released parrot is the second entry. An empty
    // callback is accepted by Exit.
    ASSERT_EQ(places->GetPetPositions().size(), 2u);
    EXPECT_FLOAT_EQ(places->GetPetPositions().at("terrier").Position.x, 5.0f);
}

// ---- The scene object's companions

TEST_F(ScrollSceneTest, DragVelocityCapsYFromAboveAndXBothWays) {
    auto* movable = engine::GameObject::Create("Mover")->AddComponent<SceneMovable>();
    struct Case {
        engine::Vector3 in, out;
    };
    // Each case isolates a limit: y 5 comes down to 2, x -4 to -3 while y -5 stays, and x 3.5 to 3
    // with y already on its limit. The last lies within all of them.
    const Case cases[] = {{{0, 5, 9}, {0, 2, 9}}, {{-4, -5, 0}, {-3, -5, 0}}, {{3.5f, 2, 1}, {3, 2, 1}},
                          {{1, 1, 1}, {1, 1, 1}}};
    for (const Case& c : cases) {
        movable->SetDragVelocity(c.in);
        EXPECT_EQ(movable->DragVelocity(), c.out);
    }
}

TEST_F(ScrollSceneTest, JoiningLinksTheCompanionsAndSortsTheSprites) {
    engine::GameObject* go = engine::GameObject::Create("Prop");
    go->transform()->SetPosition(engine::Vector3(0, 0, 3.5f));
    auto* clickable = go->AddComponent<SceneClickable>();
    auto* movable = go->AddComponent<SceneMovableListener>();
    auto* object = go->AddComponent<SceneObject>();
    std::vector<std::string> heard;
    // The handlers write to a shared list, so the check below covers the order of the two calls as
    // well as their number.
    movable->OnStartDrag = [&heard](const engine::Vector3&) { heard.push_back("start"); };
    movable->OnEndDrag = [&heard](const engine::Vector3&) { heard.push_back("end"); };
    // Children are made in the order of the calls below, and the expected offsets and orders are
    // listed in that same sequence.
    auto sprite = [go](const char* name, int order, bool enabled) {
        auto* r = engine::GameObject::Create(name, go->transform())->AddComponent<engine::SpriteRenderer>();
        r->SetSortingOrder(order);
        r->SetEnabled(enabled);
        return r;
    };
    sprite("Back", 7, true);
    sprite("Off", 2, false);
    sprite("Front", 9, true);
    sprite("Low", 5, true);
    Step(2);  // announced on its first frame

    EXPECT_EQ(object->Scene.Get(), scroll);
    EXPECT_EQ(clickable->SceneObject.Get(), object);
    EXPECT_EQ(movable->SceneObject.Get(), object);
    EXPECT_EQ(movable->MoveTarget.Get(), go);  // an empty target is its own object
    EXPECT_FALSE(movable->IsPet);
    // Offsets over the lowest enabled order (5); a disabled renderer keeps 0.
    EXPECT_EQ(object->Orders(), (std::vector<int>{2, 0, 4, 0}));
    // round((8 - 3.5) * 5) = round(22.5) = 22 (halves to even): 22 * 5 = 110.
    std::vector<int> orders;
    for (const auto& r : object->Sprites()) orders.push_back(r->sortingOrder());
    // Offsets 2, 0, 4 and 0 on top of 110. The disabled renderer is written as well and gets the
    // plain base.
    EXPECT_EQ(orders, (std::vector<int>{112, 110, 114, 110}));

    movable->SetObjectPosition(engine::Vector3(0, 0, 7.0f));
    // (8 - 7) * 5 = 5 steps of 5 orders give 25, and the first sprite's offset of 2 makes 27.
    // Moving through the movable sorts at once, without a frame.
    EXPECT_EQ(object->Sprites()[0]->sortingOrder(), 5 * 5 + 2);

    object->StartDrag(engine::Vector3(0, 0, 0));
    // The scene object forwards the drag to its linked movable, which is why the links are checked
    // first.
    EXPECT_TRUE(movable->IsDragged());
    object->EndDrag(engine::Vector3(0, 0, 0));
    EXPECT_TRUE(movable->EndedDrag());
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "end"}));

    // A tap without Action still logs; one with Action runs it.
    object->Tap(engine::Vector3(0, 0, 0), engine::Vector3(0, 0, 0));
    // The tap is logged even when no action is set, so an empty Action has to be tolerated.
    EXPECT_EQ(log.Count("Clicked on Object."), 1);
    int acted = 0;
    clickable->Action = [&acted] { ++acted; };
    object->Tap(engine::Vector3(0, 0, 0), engine::Vector3(0, 0, 0));
    EXPECT_EQ(acted, 1);
}

TEST_F(ScrollSceneTest, LoadSpritesCallsBackWithNoneOrOneRenderer) {
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<SceneObject>();
    int calls = 0;
    // The callback has to run even when there is nothing to load, or whatever waits for the
    // sprites would wait for ever.
    bare->LoadSprites([&calls] { ++calls; });
    EXPECT_TRUE(bare->Orders().empty());
    auto* single = engine::GameObject::Create("Single")->AddComponent<SceneObject>();
    single->gameObject()->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(12);
    single->LoadSprites([&calls] { ++calls; });
    EXPECT_EQ(single->Orders(), (std::vector<int>{0}));
    // Both callbacks have run by now, though no frame was stepped.
    EXPECT_EQ(calls, 2);
    bare->HaltSpriteOrder = true;
    bare->UpdateSpriteOrder();  // nothing to sort, nothing happens
}

}  // namespace

namespace {

TEST_F(ScrollSceneTest, EnteringTheHabitatWithAPetToReactEndsAfterASecondAndUnfocusesAfterOneAndAHalf) {
    Get<SaveManager>("SaveManager")->UnlockPet("terrier", UnlockMethod::Debug, "", 1, false);
    // The destination data and the focused pet are set before GoTo, since the habitat reads them
    // on the way in.
    places->SetDestinationData("PetReactOnHabitatIntro", "terrier");
    places->FocusPet = "terrier";
    places->GoTo("Habitat");
    // Until the habitat's own scroll scene starts its intro on the terrier it spawned.
    ScrollScene* habitat = nullptr;
    for (int i = 0; i < 600; ++i) {
        Step();
        habitat = places->ActiveScrollScene.Get();
        // All three conditions are needed: during the journey the published scene can still be the
        // old one, and a new scene has no focused pet until its intro begins.
        if (places->CurrentLocationName() == "Habitat" && habitat != nullptr && habitat->GetFocusedPet() != nullptr) break;
    }
    ASSERT_NE(habitat, nullptr);
    PetController* pet = habitat->GetFocusedPet();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->Id, "terrier");
    LocationController* place = places->CurrentLocation();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->Name(), "Habitat");
    // Read before the slide, so the camera is compared with the place the pet had when the intro
    // aimed at it.
    const float petX = pet->transform()->position().x;

    StepSeconds(1.6f);  // the slide onto the pet
    EXPECT_NEAR(habitat->EnvCam->transform()->position().x, petX, 1e-3f);
    EXPECT_EQ(habitat->GetFocusedPet(), pet);  // held while it reacts
    // 1.6 + 0.8 = 2.4 s in total. The slide takes about 1.5 s, so the end action due 1 s after it
    // has not run yet and the place is not active.
    StepSeconds(0.8f);
    EXPECT_FALSE(place->IsActive());
    StepSeconds(0.3f);  // 1 s after the slide: the place's end action, its entry done
    EXPECT_TRUE(place->IsActive());
    EXPECT_EQ(habitat->GetFocusedPet(), pet);
    // 1.6 + 0.8 + 0.3 + 0.5 = 3.2 s, just past the 1.5 + 1.5 = 3.0 s at which the pet is let go.
    // The entry has ended about half a second earlier, with the focus still held.
    StepSeconds(0.5f);  // 1.5 s after the slide: unfocused
    EXPECT_EQ(habitat->GetFocusedPet(), nullptr);
    EXPECT_TRUE(pet->IsBehaviorEnabled());
}

}  // namespace

namespace {

TEST_F(ScrollSceneTest, ACarriedObjectNearASideScrollsTheCameraOnceAFrame) {
    // This fixture does not register the scene layers itself. The name is added when the lookup
    // finds none, so a layer that is already set up is left as it is.
    if (engine::LayerMask::NameToLayer("SceneObject") < 0) engine::LayerMask::SetLayerName(8, "SceneObject");
    auto* go = engine::GameObject::Create("Carried");
    go->SetLayer(engine::LayerMask::NameToLayer("SceneObject"));
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    auto* movable = go->AddComponent<SceneMovable>();
    // The collider is linked before the first frame, so the object is complete when it announces
    // itself and a touch can find it.
    go->AddComponent<SceneObject>()->ObjCollider = box;
    Step(2);
    // With nothing carried the call returns the camera's present place and moves nothing.
    EXPECT_EQ(scroll->SlideCameraForEdgeDrag(), cam->position());  // nothing carried

    struct Case {
        const char* name;
        float viewportX, step;
    };
    // A carried object at 0.9 or 0.1 of the width moves the camera 0.1 units towards that side; in
    // the middle it does not move.
    const Case cases[] = {{"right side", 0.9f, 0.1f}, {"left side", 0.1f, -0.1f}, {"middle", 0.5f, 0.0f}};
    for (const Case& c : cases) {
        // The camera is put back before the object is placed, because the viewport point below is
        // converted from the camera's current position.
        SetCamX(0.0f);
        Step();  // a new frame clears the once-a-frame flag
        go->transform()->SetPosition(scroll->EnvCam->ViewportToWorldPoint(engine::Vector3(c.viewportX, 0.5f, 9.0f)));
        // The drag calls take screen pixels, so the object's world place is converted back; the
        // touch then lands on its collider.
        const engine::Vector3 at = scroll->EnvCam->WorldToScreenPoint(go->transform()->position());
        scroll->OnDragStart(at);
        ASSERT_EQ(scroll->CurrentInteraction(), InteractType::Drag) << c.name;
        EXPECT_TRUE(movable->IsDragged());
        scroll->OnDragUpdate(at, engine::Vector3(0, 0, 0));
        scroll->OnDragUpdate(at, engine::Vector3(0, 0, 0));  // same frame: no second step
        // Two updates in one frame give a single step of 0.1, not 0.2, so the scroll speed does
        // not depend on how many touch events arrive.
        EXPECT_NEAR(CamX(), c.step, 1e-4f) << c.name;
        scroll->OnDragEnd(at);
        scroll->OnUp(at);
        EXPECT_EQ(scroll->CurrentInteraction(), InteractType::None);
        EXPECT_FALSE(movable->IsDragged());
        StepSeconds(1.0f);  // the toss lands before the next pick-up
    }
}

}  // namespace
