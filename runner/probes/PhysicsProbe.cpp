// "PhysicsProbe": a small scene for the physics world seen from outside. A camera looks at a box
// on a floor; three balls fall through a trigger beside it. Each body is drawn as a plain shape
// (floor grey, box orange, trigger see-through green, balls blue), so a screenshot shows them.
//
//     petapp --scene PhysicsProbe --log-physics --script -   (then: ray X Y [LAYER ...], seconds S)

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "runner/probes/ProbeShapes.h"

namespace {

using namespace engine;

// The probe names only the layers it uses, on the app's numbers.
constexpr int kSceneObjectLayer = 8;
constexpr int kSceneFloorLayer = 11;

GameObject* Box(const char* name, const Vector3& at, const Vector3& size, int layer, bool trigger, const Color& color) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->SetLayer(layer);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    ProbeShapes::AddBox(go, size, color);
    return go;
}

void Build(Scene&) {
    LayerMask::SetLayerName(kSceneObjectLayer, "SceneObject");
    LayerMask::SetLayerName(kSceneFloorLayer, "SceneFloor");

    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition(Vector3(0, 4, -8));
    cam->transform()->LookAt(Vector3(0, 2, 0));
    cam->AddComponent<Camera>();

    Box("ProbeFloor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20), kSceneFloorLayer, false, Color(0.6f, 0.6f, 0.62f, 1));
    Box("ProbeBox", Vector3(0, 2, 0), Vector3(1, 1, 1), kSceneObjectLayer, false, Color(0.95f, 0.55f, 0.15f, 1));
    Box("ProbeTrigger", Vector3(5, 0.5f, 0), Vector3(4, 1, 4), 0, true, Color(0.3f, 0.9f, 0.4f, 0.35f));

    const Vector3 drops[] = {{4, 3, -1}, {5, 6, 0}, {6, 9, 1}};
    for (int i = 0; i < 3; ++i) {
        GameObject* ball = GameObject::Create("ProbeBall" + std::to_string(i + 1));
        ball->transform()->SetPosition(drops[i]);
        ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
        ball->AddComponent<Rigidbody>();
        ProbeShapes::AddBall(ball, 0.5f, Color(0.25f, 0.45f, 0.95f, 1));
    }
}

const bool kRegistered = [] {
    SceneManager::Register("PhysicsProbe", Build);
    return true;
}();

}  // namespace
