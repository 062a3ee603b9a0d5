// The pets' test place "PetStage" (parent "Lobby", no navigation bar): a floor at y 0 over
// x -30..30 and z -2..8 on the layer "EnvFloor" with a navigation mesh built when it is enabled,
// a camera looking along +z, a light and the empty root "PetsContainer" that `spawn` builds
// pets under. Later pet features add their props here.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "places/framework/LocationSceneTable.h"
#include "places/framework/LocationStandIn.h"
#include "runner/probes/ProbeShapes.h"

namespace {

constexpr int kFloorLayerFallback = 14;

class PetStageLocation : public LocationStandIn {
public:
    std::string Parent() const override { return "Lobby"; }
    void Terminate() override {}
};

void BuildStage(PetStageLocation& place) {
    if (engine::Camera* camera = place.Cam()) {
        camera->transform()->SetPosition(engine::Vector3(0.0f, 2.5f, -9.0f));
        camera->transform()->SetEulerAngles(engine::Vector3(8.0f, 0.0f, 0.0f));
        camera->SetFieldOfView(40.0f);
    }

    engine::GameObject* lightObject = engine::GameObject::Create("Light");
    lightObject->transform()->SetEulerAngles(engine::Vector3(50.0f, -30.0f, 0.0f));
    auto* light = lightObject->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    place.SetLight(light);

    const int floorLayer = engine::LayerMask::NameToLayer("EnvFloor");
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    floor->SetLayer(floorLayer >= 0 ? floorLayer : kFloorLayerFallback);
    floor->transform()->SetPosition(engine::Vector3(0.0f, -0.5f, 3.0f));
    const engine::Vector3 size(60.0f, 1.0f, 10.0f);
    floor->AddComponent<engine::NavMeshGeometry>(engine::Mesh::Box(size));
    floor->AddComponent<engine::BoxCollider>()->SetSize(size);
    ProbeShapes::AddBox(floor, size, engine::Color(0.62f, 0.6f, 0.55f, 1.0f));

    engine::GameObject* navigation = engine::GameObject::Create("StageNavMesh");
    navigation->SetActive(false);
    auto* surface = navigation->AddComponent<engine::NavMeshSurface>();
    surface->SetBuildOnEnable(true);
    navigation->SetActive(true);

    engine::GameObject::Create("PetsContainer");
}

const bool kRegistered = LocationSceneTable::Add<PetStageLocation>(
    {.Scene = "PetStage", .DisableNavigation = true, .Background = engine::Color(0.55f, 0.7f, 0.85f, 1.0f)},
    [](PetStageLocation& place) { BuildStage(place); });

}  // namespace
