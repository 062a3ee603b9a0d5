/*
 * Builds a shared stage for carry tests and the fixture that runs on it. A place is registered
 * under the scene name "CarryStage" while statics are initialised; its builder creates the floor,
 * walls, edges and scroll scene, and hands that scene to the place, whose preparation then waits
 * for it to initialise. The fixture starts the managers, travels to the place and steps frames
 * until the scene is ready. Its helpers put pets, props and drop targets into the scene through
 * one shared pointer, so they can be used once SetUp has succeeded.
 */
#pragma once
// A small scroll-scene place for walking, carrying and dropping: a floor (y 0, x -20..20,
// z -2..8) with a navigation mesh, a "SceneFloor" collider over it, a back wall on "SceneWall"
// at z 8, drop edges at x -15 and 15 and MinDropEdge -1, and the camera at (0, 2.5, -9) along +z.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "core/util/SceneLayers.h"
#include "pets/live/PetController.h"
#include "pets/scroll/DragIntercept.h"
#include "pets/scroll/SceneMovable.h"
#include "pets/scroll/SceneObject.h"
#include "pets/scroll/ScrollScene.h"
#include "places/framework/LocationManager.h"
#include "places/framework/LocationSceneTable.h"
#include "places/framework/LocationStandIn.h"
#include "tests/pets/PetsTestKit.h"

class CarryStagePlace : public LocationStandIn {
public:
    // Filled in by the registered builder below. Prepare dereferences it, so the builder has to
    // have run by then.
    engine::Ref<ScrollScene> Scroll;
    std::string Parent() const override { return "Lobby"; }
    void Terminate() override {}

protected:
    // Waits for the scene's own initialisation, so the place does not count as prepared while the
    // scene is still half set up.
    engine::Routine Prepare() override {
        engine::Routine scene = Scroll->Initialize();
        co_await scene;
    }
};

inline engine::GameObject* CarryStageBox(const std::string& name, const char* layer, const engine::Vector3& at,
                                         const engine::Vector3& size, bool trigger = false) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetLayer(engine::LayerMask::NameToLayer(layer));
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return go;
}

// The initialiser registers the place before any test body runs. Being an inline variable, it is
// one object however many test sources include this header, so the scene is added once per
// program.
inline const bool kCarryStageRegistered =
    LocationSceneTable::Add<CarryStagePlace>({.Scene = "CarryStage", .DisableNavigation = true}, [](CarryStagePlace& place) {
        engine::Camera* camera = place.Cam();
        camera->gameObject()->SetName("EnvCam");
        camera->transform()->SetPosition(engine::Vector3(0.0f, 2.5f, -9.0f));
        camera->SetFieldOfView(40.0f);
        engine::GameObject* floor = engine::GameObject::Create("Floor");
        floor->SetLayer(engine::LayerMask::NameToLayer("EnvFloor"));
        // The centre is chosen from the size below: -0.5 + 1/2 puts the top at y 0, and 3 -/+ 10/2
        // gives z -2 to 8.
        floor->transform()->SetPosition(engine::Vector3(0.0f, -0.5f, 3.0f));
        const engine::Vector3 size(40.0f, 1.0f, 10.0f);
        floor->AddComponent<engine::NavMeshGeometry>(engine::Mesh::Box(size));
        floor->AddComponent<engine::BoxCollider>()->SetSize(size);
        engine::GameObject* navigation = engine::GameObject::Create("StageNavMesh");
        // Kept inactive while the surface is added, so that build-on-enable is already set when
        // the object is switched on. The switch then builds the mesh, which is why the floor
        // geometry has to exist first.
        navigation->SetActive(false);
        navigation->AddComponent<engine::NavMeshSurface>()->SetBuildOnEnable(true);
        navigation->SetActive(true);
        CarryStageBox("SceneFloor", "SceneFloor", engine::Vector3(0.0f, -0.05f, 3.0f), engine::Vector3(40.0f, 0.1f, 10.0f));
        // Half the 0.1 depth is taken off z 8.05, so the face towards the camera stands at z 8,
        // the same value as SpriteSortBackWall.
        CarryStageBox("BackWall", "SceneWall", engine::Vector3(0.0f, 5.0f, 8.05f), engine::Vector3(40.0f, 10.0f, 0.1f));
        auto* left = engine::GameObject::Create("LeftEdge")->transform();
        left->SetPosition(engine::Vector3(-20, 0, 0));
        auto* right = engine::GameObject::Create("RightEdge")->transform();
        right->SetPosition(engine::Vector3(20, 0, 0));
        auto* scroll = engine::GameObject::Create("ScrollScene")->AddComponent<ScrollScene>();
        scroll->EnvCam = camera;
        scroll->LeftEdge = left;
        scroll->RightEdge = right;
        // The distance from the camera at z -9 to the edge markers' plane at z 0.
        scroll->DragFocusDistance = 9.0f;
        scroll->SpriteSortBackWall = 8.0f;
        scroll->MinDropEdge = -1.0f;
        // The drop edges lie 5 units inside the floor's ends at x -20 and 20, so there is still
        // floor beyond them for a test to aim at.
        scroll->LeftDropEdge = -15.0f;
        scroll->RightDropEdge = 15.0f;
        scroll->PetsContainer = engine::GameObject::Create("PetsContainer")->transform();
        place.Scroll = scroll;
    });

class CarryStageKit : public PetsTestKit {
protected:
    // The manager list is chosen in the constructor because it must be in place before SetUp calls
    // InitializeAll.
    CarryStageKit() {
        Only({"AssetManager", "DataManager", "SaveManager", "AnalyticsManager", "SessionManager", "LocationManager",
              "PetBuilder", "PetBubbleManager", "SoundManager"});
    }
    void SetUp() override {
        PetsTestKit::SetUp();
        // Comes before GoTo because the stage builder looks its layers up by name.
        SceneLayers::Register();
        UsePetCatalogue(R"({"Id": "PetsData", "Version": 1, "Tag": "", "DefaultPet": "terrier", "Pets": [
            {"Id": "terrier", "Name": "Terrier", "Asset": "Pet_Terrier"},
            {"Id": "parrot", "Name": "Parrot", "Asset": "Pet_Parrot"}]})");
        ASSERT_TRUE(InitializeAll());
        places = Get<LocationManager>("LocationManager");
        places->GoTo("CarryStage");
        // The wait is capped at 200 steps, so a place that does not load ends at the null check
        // below instead of hanging the run.
        for (int i = 0; i < 200 && !(places->ActiveScrollScene && places->ActiveScrollScene->Initialized); ++i) Step();
        scroll = places->ActiveScrollScene.Get();
        ASSERT_NE(scroll, nullptr);
    }

    // A live pet with its behaviour on, standing at the point, registered with the scene.
    PetController* Pet(const std::string& id, const engine::Vector3& at) {
        PetController* pet = BuildPet(id, scroll->PetsContainer.Get(), true);
        // A failed build is passed on as null, so tests check the result before they use the pet.
        if (pet == nullptr) return nullptr;
        pet->transform()->SetPosition(at);
        scroll->RegisterPet(pet);
        // The pet is placed and registered first and gets two frames to settle before its
        // navigation is switched on at that spot.
        Step(2);
        pet->SetNavigationEnabled(true);
        return pet;
    }

    // A movable prop with a touch box and a nav footprint of the given half extents.
    SceneMovable* Prop(const std::string& name, const engine::Vector3& at, const engine::Vector3& half) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetLayer(engine::LayerMask::NameToLayer("SceneObject"));
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider>();
        // The caller gives half extents and the collider wants the full size: a half of 0.5
        // becomes an edge of 1.
        box->SetSize(half * 2.0f);
        box->SetIsTrigger(true);
        auto* object = go->AddComponent<SceneObject>();
        object->Id = name;
        object->ObjCollider = box;
        // One trigger box serves both as the touch area and as the navigation footprint, so the
        // two cannot differ in a test.
        object->NavCollider = box;
        auto* movable = go->AddComponent<SceneMovable>();
        scroll->RegisterEnvObject(object);
        Step();  // colliders join the physics world
        return movable;
    }

    // A drop target on "SceneIntercept" with its platform 0.5 up and its inside 0.3 up.
    DragIntercept* Target(const std::string& name, const engine::Vector3& at) {
        engine::GameObject* go = CarryStageBox(name, "SceneIntercept", at, engine::Vector3(2.0f, 1.6f, 1.0f), true);
        engine::GameObject* platform = engine::GameObject::Create(name + "Platform", go->transform());
        // Local to the target: with the target at y 0.5, the platform is at world y 1.0 and the
        // inside, set below, at 0.8.
        platform->transform()->SetLocalPosition(engine::Vector3(0, 0.5f, 0));
        engine::GameObject* inside = engine::GameObject::Create(name + "Inside", go->transform());
        inside->transform()->SetLocalPosition(engine::Vector3(0, 0.3f, 0));
        auto* target = go->AddComponent<DragIntercept>();
        target->TargetPlatform = platform->transform();
        target->InterceptTarget = inside->transform();
        // The scene looks for its drop targets again once this one is fully set up; a target added
        // after the scene's start would otherwise depend on some later search.
        scroll->FindIntercepts();
        Step();
        return target;
    }

    // Valid for the camera's present place; work it out again after the camera has moved.
    engine::Vector3 Screen(const engine::Vector3& world) const { return scroll->EnvCam->WorldToScreenPoint(world); }

    LocationManager* places = nullptr;
    ScrollScene* scroll = nullptr;
    engine::LogCapture log;
};
