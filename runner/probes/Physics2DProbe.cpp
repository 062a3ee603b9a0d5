// "Physics2DProbe": a small scene for the 2D physics world seen from outside. Three edges on
// "SceneFloor" and a shelf on "Default" lie across x -20..20; a kinematic box crosses three gate
// triggers and a dynamic box falls onto the top edge.
//
//     petapp --scene Physics2DProbe --log-physics --script -   (then: ray2d X Y [DISTANCE] [LAYER ...], seconds S)

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"

namespace {

using namespace engine;

// The layer the 3D probe names too, on the app's number.
constexpr int kSceneFloorLayer = 11;

void Edge(const char* name, const std::vector<Vector2>& points, int layer) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->AddComponent<EdgeCollider2D>()->SetPoints(points);
}

GameObject* Box(const std::string& name, const Vector2& at, const Vector2& size, bool trigger) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(Vector3(at.x, at.y, 0));
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return go;
}

void Build(Scene&) {
    LayerMask::SetLayerName(kSceneFloorLayer, "SceneFloor");

    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition(Vector3(0, 4, -30));
    cam->AddComponent<Camera>();

    Edge("EdgeLow", {{-20, 0}, {20, 0}}, kSceneFloorLayer);
    Edge("EdgeMid", {{-20, 3}, {20, 3}}, kSceneFloorLayer);
    Edge("EdgeHigh", {{-20, 6}, {0, 6}, {10, 6}, {20, 6}}, kSceneFloorLayer);
    Edge("Shelf", {{-5, 4.5f}, {5, 4.5f}}, 0);

    const float gates[] = {2, 6, 10};
    for (int i = 0; i < 3; ++i) Box("Gate" + std::to_string(i + 1), Vector2(gates[i], 1), Vector2(1, 4), true);

    GameObject* mover = Box("Mover", Vector2(-2, 1), Vector2(1, 1), false);
    auto* moverBody = mover->AddComponent<Rigidbody2D>();
    moverBody->SetBodyType(RigidbodyType2D::Kinematic);
    moverBody->SetVelocity(Vector2(4, 0));

    GameObject* faller = Box("Faller", Vector2(-10, 10), Vector2(1, 1), false);
    faller->AddComponent<Rigidbody2D>();
}

const bool kRegistered = [] {
    SceneManager::Register("Physics2DProbe", Build);
    return true;
}();

}  // namespace
