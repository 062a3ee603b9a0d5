// One grooming physics step with a held brush over a pet carrying 40 spots: the pet's kinematic
// body with its box, the 40 spot triggers under it (dirt, leaves, hair, stink in turn), the
// brush's kinematic body with its touch box and its contact sphere over all of them, and the
// place's drag wall. The brush's trigger-stay steps run for every spot (the dirt ones are
// cleaned, the others passed over). Beside it, bare stepSimulation on the same Bullet world. Each
// form starts from a fresh scene and runs the same 300 frames: the whole frame, the physics step
// with its contact calls (the goal: within 1.3x of Bullet's), and Bullet's alone.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <string>

#include "care/grooming/Brush.h"
#include "care/grooming/GroomingPetEffect.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Application.h"

namespace {

using namespace engine;
using Grooming::GroomingPetEffect;
using Grooming::GroomingTool;

constexpr int kFrames = 300;
constexpr int kSpots = 40;

Rigidbody* Kinematic(GameObject* object) {
    auto* body = object->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    return body;
}

struct GroomScene {
    Engine engine;
    GroomScene() {
        Application::SetTargetFrameRate(60);
        Time::SetFixedDeltaTime(1.0f / 60.0f);  // one physics step a frame
        GameObject* wall = GameObject::Create("DragWall");
        wall->transform()->SetPosition(Vector3(0, 0, -1.8f));
        wall->AddComponent<BoxCollider>()->SetSize(Vector3(40, 20, 0.1f));

        GameObject* pet = GameObject::Create("Pet");
        pet->AddComponent<BoxCollider>()->SetSize(Vector3(2, 2, 2));
        Kinematic(pet);
        const GroomingTool kinds[] = {GroomingTool::Brush, GroomingTool::HairDryer, GroomingTool::Clippers, GroomingTool::Perfume};
        for (int i = 0; i < kSpots; ++i) {
            GameObject* made = GameObject::Create("Spot" + std::to_string(i), pet->transform());
            made->transform()->SetLocalPosition(Vector3(-0.9f + 0.045f * i, -0.9f + 0.045f * ((i * 7) % kSpots), -1.1f));
            auto* spot = made->AddComponent<GroomingPetEffect>();
            spot->_tools = {kinds[i % 4]};
            GroomingPetEffect::EffectObjects look;
            for (int p = 0; p < 4; ++p) look.Objects.emplace_back(GameObject::Create("Piece", made->transform()));
            spot->_objects.push_back(look);
            auto* sphere = made->AddComponent<SphereCollider>();
            sphere->SetRadius(0.12f);
            sphere->SetIsTrigger(true);
            spot->_collider = sphere;
        }

        GameObject* tool = GameObject::Create("Brush");
        tool->transform()->SetPosition(Vector3(0, 0, -1.8f));
        auto* brush = tool->AddComponent<Grooming::Brush>();
        brush->_tool = GroomingTool::Brush;
        tool->AddComponent<BoxCollider>()->SetSize(Vector3(0.7f, 0.45f, 0.45f));
        GameObject* area = GameObject::Create("HitArea", tool->transform());
        auto* hit = area->AddComponent<SphereCollider>();
        hit->SetRadius(2.0f);
        hit->SetIsTrigger(true);
        brush->_hitCollider = hit;
        Kinematic(tool);
        engine.Step();  // Awake and Start
        brush->DragStart(Vector3(), Vector3());
        engine.Step();
    }
};

void BM_GroomContacts_Place(benchmark::State& state) {
    GroomScene scene;
    for (auto _ : state) scene.engine.Step();
}

// The physics step alone: Bullet's pass, the poses written back and the contact calls to the brush.
void BM_GroomContacts_Step(benchmark::State& state) {
    GroomScene scene;
    PhysicsWorld& world = PhysicsWorld::Get();
    const float dt = Time::fixedDeltaTime();
    for (auto _ : state) world.Step(dt);
}

void BM_GroomContacts_Bullet(benchmark::State& state) {
    GroomScene scene;
    btDiscreteDynamicsWorld* world = PhysicsWorld::Get().bulletWorld();
    const float dt = Time::fixedDeltaTime();
    for (auto _ : state) world->stepSimulation(dt, 0, dt);
}

BENCHMARK(BM_GroomContacts_Place)->Iterations(kFrames)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GroomContacts_Step)->Iterations(kFrames)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GroomContacts_Bullet)->Iterations(kFrames)->Repetitions(5)->Unit(benchmark::kMicrosecond);

}  // namespace
