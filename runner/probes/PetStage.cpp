// The pets' test place "PetStage" (parent "Lobby", no navigation bar): a floor at y 0 over
// x -30..30 and z -2..8 on the layer "EnvFloor" with a navigation mesh built when it is enabled,
// a light, and its scroll scene: the camera "EnvCam" looking along +z, the edge markers at x -30
// and 30, the back wall at z 8, the root "PetsContainer" that `spawn` builds pets under, a
// clickable "Bell" and a movable "Block". The place runs the scene's initialisation, its intro on
// entry (as the habitat does) and its pet memory on exit. Later pet features add their props here.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "pets/scroll/SceneClickable.h"
#include "pets/scroll/SceneMovable.h"
#include "pets/scroll/SceneObject.h"
#include "pets/scroll/ScrollScene.h"
#include "places/framework/LocationSceneTable.h"
#include "places/framework/LocationStandIn.h"
#include "runner/probes/ProbeShapes.h"

namespace {

constexpr int kFloorLayerFallback = 14;
constexpr int kSceneObjectLayerFallback = 8;

class PetStageLocation : public LocationStandIn {
public:
    engine::Ref<ScrollScene> Scroll;  // scene data

    std::string Parent() const override { return "Lobby"; }
    void Terminate() override {}

    void Enter() override {
        if (!Scroll) {
            Entered(true);
            return;
        }
        engine::Ref<PetStageLocation> self(this);
        Scroll->Enter([self] { if (self) self->Entered(true); }, 0.35f, 10.0f);
    }
    void Exit(bool) override {
        if (Scroll) Scroll->Exit({});
        Exited(true);
    }

protected:
    engine::Routine Prepare() override {
        if (!Scroll) co_return;
        engine::Routine scene = Scroll->Initialize();
        co_await scene;
    }
};

int LayerOr(const char* name, int fallback) {
    const int layer = engine::LayerMask::NameToLayer(name);
    return layer >= 0 ? layer : fallback;
}

std::shared_ptr<engine::Sprite> WhiteSquare() {
    auto texture = engine::Texture2D::Create(1, 1, "StageWhite");
    texture->SetPixel32(0, 0, engine::Color32(255, 255, 255, 255));
    return engine::Sprite::Create(texture, engine::Rect(0, 0, 1, 1), engine::Vector2(0.5f, 0.5f), 1.0f, "StageSquare");
}

engine::SpriteRenderer* AddSprite(engine::GameObject* parent, const std::string& name, const engine::Vector3& at,
                                  const engine::Vector3& size, const engine::Color& color, int order) {
    engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(size);
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(WhiteSquare());
    sprite->SetColor(color);
    sprite->SetSortingOrder(order);
    return sprite;
}

// A touchable prop: its touch box on the layer "SceneObject" and its scene object.
SceneObject* AddProp(const std::string& name, const engine::Vector3& at, const engine::Vector3& box) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetLayer(LayerOr("SceneObject", kSceneObjectLayerFallback));
    go->transform()->SetPosition(at);
    auto* collider = go->AddComponent<engine::BoxCollider>();
    collider->SetSize(box);
    collider->SetIsTrigger(true);
    auto* object = go->AddComponent<SceneObject>();
    object->Id = name;
    object->ObjCollider = collider;
    return object;
}

void BuildStage(PetStageLocation& place) {
    engine::Camera* camera = place.Cam();
    if (camera != nullptr) {
        camera->gameObject()->SetName("EnvCam");
        camera->gameObject()->SetTag("MainCamera");  // the camera that touches by object name go through
        camera->transform()->SetPosition(engine::Vector3(0.0f, 2.5f, -9.0f));
        camera->transform()->SetEulerAngles(engine::Vector3(8.0f, 0.0f, 0.0f));
        camera->SetFieldOfView(40.0f);
    }

    engine::GameObject* lightObject = engine::GameObject::Create("Light");
    lightObject->transform()->SetEulerAngles(engine::Vector3(50.0f, -30.0f, 0.0f));
    auto* light = lightObject->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    place.SetLight(light);

    engine::GameObject* floor = engine::GameObject::Create("Floor");
    floor->SetLayer(LayerOr("EnvFloor", kFloorLayerFallback));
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

    engine::GameObject* pets = engine::GameObject::Create("PetsContainer");

    engine::GameObject* left = engine::GameObject::Create("LeftEdge");
    left->transform()->SetPosition(engine::Vector3(-30.0f, 0.0f, 0.0f));
    engine::GameObject* right = engine::GameObject::Create("RightEdge");
    right->transform()->SetPosition(engine::Vector3(30.0f, 0.0f, 0.0f));

    auto* scroll = engine::GameObject::Create("ScrollScene")->AddComponent<ScrollScene>();
    scroll->EnvCam = camera;
    scroll->LeftEdge = left->transform();
    scroll->RightEdge = right->transform();
    scroll->DragFocusDistance = 9.0f;
    scroll->CameraDeceleration = 0.5f;
    scroll->CameraElasticity = 0.5f;
    scroll->SpriteSortBackWall = 8.0f;
    scroll->PetsContainer = pets->transform();
    place.Scroll = scroll;

    SceneObject* bell = AddProp("Bell", engine::Vector3(-3.0f, 1.0f, 2.0f), engine::Vector3(1.0f, 1.4f, 0.4f));
    AddSprite(bell->gameObject(), "BellBody", engine::Vector3(0, 0.1f, 0), engine::Vector3(1.0f, 1.2f, 1.0f),
              engine::Color(0.95f, 0.78f, 0.2f, 1.0f), 0);
    AddSprite(bell->gameObject(), "BellClapper", engine::Vector3(0, -0.6f, -0.01f), engine::Vector3(0.3f, 0.3f, 1.0f),
              engine::Color(0.55f, 0.35f, 0.1f, 1.0f), 1);
    bell->gameObject()->AddComponent<SceneClickable>()->sound = SoundId::General_Button_Press;

    SceneObject* block = AddProp("Block", engine::Vector3(3.0f, 0.5f, 1.0f), engine::Vector3(1.0f, 1.0f, 0.6f));
    AddSprite(block->gameObject(), "BlockFace", engine::Vector3(0, 0, 0), engine::Vector3(1.0f, 1.0f, 1.0f),
              engine::Color(0.3f, 0.55f, 0.9f, 1.0f), 0);
    block->gameObject()->AddComponent<SceneMovable>();
}

const bool kRegistered = LocationSceneTable::Add<PetStageLocation>(
    {.Scene = "PetStage", .DisableNavigation = true, .Background = engine::Color(0.55f, 0.7f, 0.85f, 1.0f)},
    [](PetStageLocation& place) { BuildStage(place); });

}  // namespace
