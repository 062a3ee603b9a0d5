/*
 * Puts the ball together on a new game object: layer and position first, then the trigger box, the
 * scene components and the drawn shape. One radius sizes both the box and the shape, so what is
 * touched and what is seen stay in step.
 */
#include "runner/probes/PetStageBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "pets/brain/InvestigateComponent.h"
#include "pets/scroll/EnvObject.h"
#include "pets/scroll/SceneMovable.h"
#include "pets/scroll/SceneObject.h"
#include "runner/probes/ProbeShapes.h"

namespace {

constexpr int kSceneObjectLayerFallback = 8;
constexpr float kRadius = 0.35f;

}  // namespace

engine::GameObject* PetStageBall::Build(const engine::Vector3& at) {
    engine::GameObject* go = engine::GameObject::Create("Ball");
    const int layer = engine::LayerMask::NameToLayer("SceneObject");
    // A negative index means the name has no layer, and the fixed number then stands in.
    go->SetLayer(layer >= 0 ? layer : kSceneObjectLayerFallback);
    go->transform()->SetPosition(at);
    auto* collider = go->AddComponent<engine::BoxCollider>();
    // Edge 0.7, twice the radius, so the box just encloses the drawn ball.
    collider->SetSize(engine::Vector3(2.0f * kRadius, 2.0f * kRadius, 2.0f * kRadius));
    collider->SetIsTrigger(true);
    auto* object = go->AddComponent<SceneObject>();
    object->Id = "Ball";
    object->ObjCollider = collider;
    go->AddComponent<SceneMovable>();
    go->AddComponent<EnvObject>();
    go->AddComponent<InvestigateComponent>();
    ProbeShapes::AddBall(go, kRadius, engine::Color(0.9f, 0.25f, 0.3f, 1.0f));
    return go;
}
