// One physics step of 250 treats falling into a bowl, through the engine (pre-step, Bullet's
// step, poses written back, contact calls) and as the bare stepSimulation on the same world.
// Each form starts from the same fresh scene and runs the same 300 steps.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"

namespace {

using namespace engine;

constexpr float kDt = 0.02f;
constexpr int kSteps = 300;

// The inside of a half sphere of radius 6, open at the top, rim at y 6.
std::shared_ptr<Mesh> Bowl() {
    const int rings = 8, segments = 24;
    const float radius = 6;
    std::vector<Vector3> vertices;
    for (int i = 0; i <= rings; ++i) {
        float polar = 3.14159265f * 0.5f * static_cast<float>(i) / rings;  // 0 at the bottom
        for (int j = 0; j < segments; ++j) {
            float around = 6.2831853f * static_cast<float>(j) / segments;
            vertices.push_back(Vector3(radius * std::sin(polar) * std::cos(around), radius - radius * std::cos(polar),
                                       radius * std::sin(polar) * std::sin(around)));
        }
    }
    std::vector<int> triangles;
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            int a = i * segments + j, b = i * segments + (j + 1) % segments;
            int c = a + segments, d = b + segments;
            triangles.insert(triangles.end(), {a, c, b, b, c, d});
        }
    auto mesh = std::make_shared<Mesh>("Bowl");
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    return mesh;
}

struct Treats {
    Engine engine;
    Treats() {
        GameObject* bowl = GameObject::Create("Bowl");
        bowl->AddComponent<MeshCollider>()->SetSharedMesh(Bowl());
        for (int i = 0; i < 250; ++i) {
            GameObject* treat = GameObject::Create("Treat" + std::to_string(i));
            int x = i % 5, z = (i / 5) % 5, y = i / 25;
            treat->transform()->SetPosition(Vector3(x * 0.7f - 1.4f, 4 + y * 0.7f, z * 0.7f - 1.4f));
            if (i % 3 == 0)
                treat->AddComponent<BoxCollider>()->SetSize(Vector3(0.4f, 0.3f, 0.5f));
            else
                treat->AddComponent<SphereCollider>()->SetRadius(0.25f);
            treat->AddComponent<Rigidbody>()->SetMass(0.1f);
        }
        PhysicsWorld::Get().Sync();
    }
};

void BM_Step_Engine(benchmark::State& state) {
    Treats scene;
    PhysicsWorld& world = PhysicsWorld::Get();
    for (auto _ : state) world.Step(kDt);
}

void BM_Step_Bullet(benchmark::State& state) {
    Treats scene;
    btDiscreteDynamicsWorld* world = PhysicsWorld::Get().bulletWorld();
    for (auto _ : state) world->stepSimulation(kDt, 0, kDt);
}

BENCHMARK(BM_Step_Engine)->Iterations(kSteps)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step_Bullet)->Iterations(kSteps)->Repetitions(5)->Unit(benchmark::kMicrosecond);

}  // namespace
