// One frame of 60 carried objects' drop shadows over a ground of 200 colliders on the shadow
// layers 14 and 15 among 200 on other layers lying across the rays: every object moves, then
// its shadow's UpdateShadow casts its ground ray and follows. Beside it, the same moves with the
// bare Bullet ray (same mask, same world) and a plain placement of the shadow.

#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/shadows/ShadowComponent.h"
#include "core/tween/LumoTween.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace engine;

constexpr int kCarried = 60;
constexpr int kGround = 200;
constexpr int kOther = 200;

struct Scene {
    Engine engine;
    std::vector<Transform*> bodies;
    std::vector<ShadowComponent*> shadows;
    std::vector<Transform*> plainShadows;  // for the bare form
    btDiscreteDynamicsWorld* bullet = nullptr;
    int frame = 0;

    Scene() {
        GameObject::Create("LumoTween")->AddComponent<LumoTween>();
        // Ground tiles of 2 x 2 in a 20 x 10 grid, floors and platforms at two heights.
        for (int i = 0; i < kGround; ++i) {
            GameObject* go = GameObject::Create("Ground" + std::to_string(i));
            const bool platform = i % 2 == 1;
            go->SetLayer(platform ? 15 : 14);
            go->transform()->SetPosition(Vector3(static_cast<float>(i % 20) * 2.0f, platform ? 0.5f : -0.5f,
                                                 static_cast<float>(i / 20) * 2.0f));
            go->AddComponent<BoxCollider>()->SetSize(Vector3(2, 1, 2));
        }
        // Other colliders (props, walls, touch areas) between the objects and the ground.
        for (int i = 0; i < kOther; ++i) {
            GameObject* go = GameObject::Create("Other" + std::to_string(i));
            go->SetLayer(8 + i % 4);  // 8..11
            go->transform()->SetPosition(Vector3(static_cast<float>(i % 20) * 2.0f + 0.5f, 2.0f,
                                                 static_cast<float>(i / 20) * 2.0f + 0.5f));
            go->AddComponent<BoxCollider>()->SetSize(Vector3(1, 1, 1));
        }
        uint32_t seed = 12345;  // a fixed stream of the bench's own
        auto next = [&seed](float lo, float hi) {
            seed = seed * 1664525u + 1013904223u;
            return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        for (int i = 0; i < kCarried; ++i) {
            const Vector3 at(next(0.0f, 38.0f), next(2.5f, 4.5f), next(0.0f, 18.0f));
            GameObject* body = GameObject::Create("Body" + std::to_string(i));
            body->transform()->SetPosition(at);
            bodies.push_back(body->transform());
            GameObject* shadowGo = GameObject::Create("Shadow" + std::to_string(i));
            auto* shadow = shadowGo->AddComponent<ShadowComponent>();
            shadow->Sprite = GameObject::Create("Sprite", shadowGo->transform())->AddComponent<SpriteRenderer>();
            shadow->DropTarget = GameObject::Create("Marker", shadowGo->transform())->AddComponent<SpriteRenderer>();
            shadow->MyObject = body->transform();
            shadow->Initialize();
            shadows.push_back(shadow);
            plainShadows.push_back(GameObject::Create("Plain" + std::to_string(i))->transform());
        }
        bullet = PhysicsWorld::Get().bulletWorld();
        Physics::Raycast(Vector3(0, 10, 0), Vector3::Down());  // colliders in the world
    }

    // Carried objects sway a little every frame.
    void MoveBodies() {
        const float dx = (++frame % 2 == 0) ? 0.05f : -0.05f;
        for (Transform* body : bodies) body->SetPosition(body->position() + Vector3(dx, 0.0f, 0.0f));
    }
};

Scene& World() {
    static Scene scene;
    return scene;
}

void BM_ShadowUpdate(benchmark::State& state) {
    Scene& s = World();
    for (auto _ : state) {
        s.MoveBodies();
        for (ShadowComponent* shadow : s.shadows) shadow->UpdateShadow(false);
    }
    int grounded = 0;
    for (ShadowComponent* shadow : s.shadows) grounded += shadow->Target().y < 1.0f;
    state.counters["grounded"] = grounded;
}

void BM_ShadowUpdate_BareRay(benchmark::State& state) {
    Scene& s = World();
    for (auto _ : state) {
        s.MoveBodies();
        for (size_t i = 0; i < s.bodies.size(); ++i) {
            const Vector3 p = s.bodies[i]->position();
            const btVector3 from(p.x, p.y + ShadowComponent::ProbeHeight, p.z);
            const btVector3 to = from - btVector3(0, ShadowComponent::ProbeLength, 0);
            btCollisionWorld::ClosestRayResultCallback cb(from, to);
            cb.m_collisionFilterGroup = -1;
            cb.m_collisionFilterMask = ShadowComponent::GroundLayers;
            s.bullet->rayTest(from, to, cb);
            const Vector3 ground = cb.hasHit() ? Vector3(cb.m_hitPointWorld.x(), cb.m_hitPointWorld.y(),
                                                         cb.m_hitPointWorld.z())
                                               : p;
            s.plainShadows[i]->SetPosition(ground);
        }
    }
}

BENCHMARK(BM_ShadowUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShadowUpdate_BareRay)->Unit(benchmark::kMicrosecond);

}  // namespace
