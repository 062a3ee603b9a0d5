// The pets' test place "PetStage" (parent "Lobby", no navigation bar): a floor at y 0 over
// x -30..30 and z -2..8 on the layer "EnvFloor" with a navigation mesh built when it is enabled,
// a light, and its scroll scene: the camera "EnvCam" looking along +z, the edge markers at x -30
// and 30, the back wall at z 8, the root "PetsContainer" that `spawn` builds pets under, a
// clickable "Bell" and a movable "Block". The place runs the scene's initialisation, its intro on
// entry (as the habitat does) and its pet memory on exit. Later pet features add their props here.
//
// Carrying and dropping: a "SceneFloor" collider over the floor (top at y 0), the back wall on
// "SceneWall", the nav obstacle "Bench" (x -4) on "SceneNavCollider", the drop targets "Seat"
// (x 6.5: pets, a HouseSeat that hides the pet's shadow) and "Basket" (x -6.5: props up to Small),
// the puddle "Pond" (x 4.5, on the walkable floor over a layer-24 collider), a splash template
// that tints itself, drop edges at x -28 and 28 and MinDropEdge -1.
//
// Stacking and depth: the snowballs "Snowball0" to "Snowball2" (z 4, a snowman judged at three),
// the sand blocks "SandBlock0" (z 7.5) and "SandBlock1" (z 6.5), where the depth rule meets its
// halves, the investigated "Ball" by "PetsContainer", and the spawn template "StageToy".
//
// Care requests: the scroll scene's request manager asks a pet in view every 4 to 6 s, for 10 s.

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
#include "engine/assets/ObjectTemplate.h"
#include "engine/effects/ParticleSystem.h"
#include "core/shadows/ShadowComponent.h"
#include "pets/bubbles/PetActivityRequestManager.h"
#include "pets/scroll/ColorizeFX.h"
#include "pets/scroll/DragIntercept.h"
#include "pets/scroll/EnvObject.h"
#include "pets/scroll/EnvObjectContainer.h"
#include "pets/scroll/SceneClickable.h"
#include "pets/scroll/SceneMovable.h"
#include "pets/scroll/SceneObject.h"
#include "pets/scroll/SceneStackable.h"
#include "pets/scroll/ScrollScene.h"
#include "places/framework/LocationSceneTable.h"
#include "places/framework/LocationStandIn.h"
#include "runner/probes/PetStageBall.h"
#include "runner/probes/ProbeShapes.h"

namespace {

constexpr int kFloorLayerFallback = 14;
constexpr int kSceneObjectLayerFallback = 8;
constexpr int kWaterLayer = 24;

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

engine::GameObject* AddBarrier(const std::string& name, int layer, const engine::Vector3& at, const engine::Vector3& size) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
    return go;
}

DragIntercept* AddDropTarget(const std::string& name, const engine::Vector3& at, const engine::Color& color) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetLayer(LayerOr("SceneIntercept", 12));
    go->transform()->SetPosition(at);
    auto* collider = go->AddComponent<engine::BoxCollider>();
    collider->SetSize(engine::Vector3(2.0f, 1.6f, 1.0f));
    collider->SetIsTrigger(true);
    AddSprite(go, name + "Body", engine::Vector3(0, 0, 0.2f), engine::Vector3(2.0f, 1.0f, 1.0f), color, 0);
    engine::GameObject* platform = engine::GameObject::Create(name + "Platform", go->transform());
    platform->transform()->SetLocalPosition(engine::Vector3(0, 0.5f, 0));
    engine::GameObject* inside = engine::GameObject::Create(name + "Inside", go->transform());
    inside->transform()->SetLocalPosition(engine::Vector3(0, 0.3f, 0));
    auto* target = go->AddComponent<DragIntercept>();
    target->TargetPlatform = platform->transform();
    target->InterceptTarget = inside->transform();
    return target;
}

// A movable stackable prop: a unit touch box, its sprite and a child on "SceneStackable" with the
// stacking collider.
SceneStackable* AddStackable(const std::string& name, const engine::Vector3& at, StackType type, int order,
                             int finishedSize, const engine::Color& color) {
    SceneObject* object = AddProp(name, at, engine::Vector3(1.0f, 1.0f, 0.6f));
    AddSprite(object->gameObject(), name + "Face", engine::Vector3(0, 0, 0), engine::Vector3(1.0f, 1.0f, 1.0f), color, 0);
    object->gameObject()->AddComponent<SceneMovable>()->Size = InterceptSize::Small;
    engine::GameObject* part = engine::GameObject::Create(name + "Stack", object->transform());
    part->SetLayer(LayerOr("SceneStackable", 16));
    auto* box = part->AddComponent<engine::BoxCollider>();
    box->SetSize(engine::Vector3(1.0f, 1.0f, 0.6f));
    box->SetIsTrigger(true);
    // Its drop shadow: a dark square on the floor, apart from the prop's own sprites.
    engine::GameObject* shadowObject = engine::GameObject::Create(name + "Shadow");
    shadowObject->transform()->SetPosition(engine::Vector3(at.x, 0.01f, at.z));
    engine::SpriteRenderer* shadowSprite = AddSprite(shadowObject, name + "ShadowSprite", engine::Vector3(0, 0, 0),
                                                     engine::Vector3(0.9f, 0.5f, 1.0f), engine::Color(0, 0, 0, 0.4f), 0);
    shadowSprite->transform()->SetLocalEulerAngles(engine::Vector3(90.0f, 0.0f, 0.0f));
    auto* shadow = shadowObject->AddComponent<ShadowComponent>();
    shadow->MyObject = object->transform();
    shadow->Sprite = shadowSprite;
    object->SetShadow(shadow);
    auto* stackable = part->AddComponent<SceneStackable>();
    stackable->CompatibleType = type;
    stackable->CorrectOrder = order;
    stackable->FinishedSize = finishedSize;
    return stackable;
}

// The spawn template "StageToy": a container holding an environment object that sorts its sprite.
std::shared_ptr<engine::ObjectTemplate> ToyTemplate() {
    static const auto toy = engine::ObjectTemplate::Create("StageToy", [](engine::Transform* parent) {
        engine::GameObject* holder = engine::GameObject::Create("StageToyContainer", parent);
        auto* container = holder->AddComponent<EnvObjectContainer>();
        container->ID = "StageToy";
        engine::GameObject* go = engine::GameObject::Create("StageToy", holder->transform());
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(engine::Vector3(0.6f, 0.6f, 0.6f));
        box->SetIsTrigger(true);
        AddSprite(go, "StageToyFace", engine::Vector3(0, 0, 0), engine::Vector3(0.6f, 0.6f, 1.0f),
                  engine::Color(0.4f, 0.8f, 0.45f, 1.0f), 0);
        auto* env = go->AddComponent<EnvObject>();
        env->Collider = box;
        env->SpriteOrderManager = true;
        env->Container = container;
        return holder;
    });
    return toy;
}

std::shared_ptr<engine::ObjectTemplate> SplashTemplate() {
    static const auto splash = engine::ObjectTemplate::Create("StageSplash", [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create("StageSplash", parent);
        auto* fx = go->AddComponent<engine::ParticleSystem>();
        fx->main().duration = 0.5f;
        fx->main().loop = false;
        go->AddComponent<ColorizeFX>()->FXs = {fx};
        engine::Object::Destroy(go, 1.0f);
        return go;
    });
    return splash;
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
    auto* requests = scroll->gameObject()->AddComponent<PetActivityRequestManager>();
    requests->MinInterval = 4.0f;
    requests->Maxinterval = 6.0f;
    requests->RequestDuration = 10.0f;
    scroll->RequestMgr = requests;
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
    block->gameObject()->AddComponent<SceneMovable>()->Size = InterceptSize::Small;

    scroll->MinDropEdge = -1.0f;
    scroll->LeftDropEdge = -28.0f;
    scroll->RightDropEdge = 28.0f;
    scroll->SplashPrefab = SplashTemplate();
    scroll->SpawnTemplates = {ToyTemplate()};

    AddBarrier("SceneFloor", LayerOr("SceneFloor", 11), engine::Vector3(0.0f, -0.05f, 3.0f), engine::Vector3(60.0f, 0.1f, 10.0f));
    AddBarrier("BackWall", LayerOr("SceneWall", 10), engine::Vector3(0.0f, 5.0f, 8.05f), engine::Vector3(60.0f, 10.0f, 0.1f));
    engine::GameObject* bench =
        AddBarrier("Bench", LayerOr("SceneNavCollider", 13), engine::Vector3(-4.0f, 0.4f, 3.0f), engine::Vector3(2.0f, 0.8f, 1.0f));
    bench->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    AddSprite(bench, "BenchBody", engine::Vector3(0, 0, 0), engine::Vector3(2.0f, 0.8f, 1.0f),
              engine::Color(0.5f, 0.3f, 0.15f, 1.0f), 0);

    DragIntercept* seat = AddDropTarget("Seat", engine::Vector3(6.5f, 0.5f, 3.5f), engine::Color(0.85f, 0.3f, 0.4f, 1.0f));
    seat->AcceptPets = true;
    seat->HideObjShadow = true;
    seat->_petReactTrigger = PetReactTrigger::HouseSeat;
    seat->_shadow = engine::Color(0.0f, 0.0f, 0.0f, 0.5f);
    DragIntercept* basket = AddDropTarget("Basket", engine::Vector3(-6.5f, 0.5f, 3.5f), engine::Color(0.8f, 0.65f, 0.3f, 1.0f));
    basket->AcceptsObjects = true;
    basket->AcceptsObjectsOfSize = InterceptSize::Small;

    // The snowman's three balls, base first, and two sand blocks on the depth rule's halves
    // ((8 - 7.5) * 5 = 2.5 gives 2, (8 - 6.5) * 5 = 7.5 gives 8).
    for (int i = 0; i < 3; ++i)
        AddStackable("Snowball" + std::to_string(i), engine::Vector3(-1.5f + 1.5f * static_cast<float>(i), 0.5f, 4.0f),
                     StackType::Snowman, i, 3, engine::Color(0.95f, 0.97f, 1.0f, 1.0f));
    AddStackable("SandBlock0", engine::Vector3(-1.0f, 0.5f, 7.5f), StackType::Sandcastle, 0, 0,
                 engine::Color(0.9f, 0.8f, 0.5f, 1.0f));
    AddStackable("SandBlock1", engine::Vector3(1.0f, 0.5f, 6.5f), StackType::Sandcastle, 1, 0,
                 engine::Color(0.85f, 0.72f, 0.45f, 1.0f));
    PetStageBall::Build(engine::Vector3(-1.5f, 0.35f, 0.5f));
    engine::GameObject* pond = AddBarrier("Pond", kWaterLayer, engine::Vector3(4.5f, 0.02f, 1.5f), engine::Vector3(2.0f, 0.04f, 1.4f));
    pond->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    AddSprite(pond, "PondWater", engine::Vector3(0, 0.01f, 0), engine::Vector3(2.0f, 1.4f, 1.0f),
              engine::Color(0.3f, 0.55f, 0.95f, 1.0f), 0)
        ->transform()->SetLocalEulerAngles(engine::Vector3(90.0f, 0.0f, 0.0f));
}

const bool kRegistered = LocationSceneTable::Add<PetStageLocation>(
    {.Scene = "PetStage", .DisableNavigation = true, .Background = engine::Color(0.55f, 0.7f, 0.85f, 1.0f)},
    [](PetStageLocation& place) { BuildStage(place); });

}  // namespace
