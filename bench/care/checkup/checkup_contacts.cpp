// One check-up physics step with a held heart monitor over a pet carrying the nine marks: the
// pet's kinematic body with its box, the nine mark triggers under it, the tool's kinematic body
// with its touch box and its contact sphere over all nine, and the place's drag wall. The tool's
// trigger-stay steps run for every mark it touches (the heart mark is worked, the others are
// passed over). Beside it, bare stepSimulation on the same Bullet world (the same bodies and
// shapes). Each form starts from a fresh scene and runs the same 300 frames: the whole frame, the
// physics step with its contact calls (the goal: within 1.3x of Bullet's), and Bullet's alone.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <string>

#include "care/checkup/CheckupPetEffect.h"
#include "care/checkup/HeartMonitor.h"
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
using Checkup::CheckupPetEffect;
using Checkup::CheckupTool;

constexpr int kFrames = 300;

Rigidbody* Kinematic(GameObject* object) {
    auto* body = object->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    return body;
}

struct CheckupScene {
    Engine engine;
    CheckupScene() {
        Application::SetTargetFrameRate(60);
        Time::SetFixedDeltaTime(1.0f / 60.0f);  // one physics step a frame
        GameObject* wall = GameObject::Create("DragWall");
        wall->transform()->SetPosition(Vector3(0, 0, -1.8f));
        wall->AddComponent<BoxCollider>()->SetSize(Vector3(40, 20, 0.1f));

        GameObject* pet = GameObject::Create("Pet");
        pet->transform()->SetPosition(Vector3(0, 0, 0));
        pet->AddComponent<BoxCollider>()->SetSize(Vector3(2, 2, 2));
        Kinematic(pet);
        const CheckupTool tools[] = {CheckupTool::MeasuringTape, CheckupTool::MeasuringTape, CheckupTool::VisualChecker,
                                     CheckupTool::VisualChecker, CheckupTool::Thermometer,   CheckupTool::Tissue,
                                     CheckupTool::HeartMonitor,  CheckupTool::BandAid,       CheckupTool::HeartMonitor};
        for (int i = 0; i < 9; ++i) {
            GameObject* made = GameObject::Create("Mark" + std::to_string(i), pet->transform());
            made->transform()->SetLocalPosition(Vector3(-0.8f + 0.2f * i, -0.8f + 0.2f * i, -1.1f));
            auto* mark = made->AddComponent<CheckupPetEffect>();
            mark->_tools = {tools[i]};
            auto* sphere = made->AddComponent<SphereCollider>();
            sphere->SetRadius(0.4f);
            sphere->SetIsTrigger(true);
            mark->_collider = sphere;
        }

        GameObject* tool = GameObject::Create("HeartMonitor");
        tool->transform()->SetPosition(Vector3(0, 0, -1.8f));
        auto* monitor = tool->AddComponent<Checkup::HeartMonitor>();
        monitor->_tool = CheckupTool::HeartMonitor;
        tool->AddComponent<BoxCollider>()->SetSize(Vector3(0.9f, 0.7f, 0.4f));
        GameObject* area = GameObject::Create("HitArea", tool->transform());
        auto* hit = area->AddComponent<SphereCollider>();
        hit->SetRadius(2.0f);
        hit->SetIsTrigger(true);
        monitor->_hitCollider = hit;
        monitor->_colliderDoesGrow = false;
        Kinematic(tool);
        engine.Step();  // Awake and Start
        monitor->DragStart(Vector3(), Vector3());
        monitor->DragUpdate(Vector3());
        engine.Step();
    }
};

void BM_CheckupContacts_Place(benchmark::State& state) {
    CheckupScene scene;
    for (auto _ : state) scene.engine.Step();
}

// The physics step alone: Bullet's pass, the poses written back and the contact calls to the tool.
void BM_CheckupContacts_Step(benchmark::State& state) {
    CheckupScene scene;
    PhysicsWorld& world = PhysicsWorld::Get();
    const float dt = Time::fixedDeltaTime();
    for (auto _ : state) world.Step(dt);
}

void BM_CheckupContacts_Bullet(benchmark::State& state) {
    CheckupScene scene;
    btDiscreteDynamicsWorld* world = PhysicsWorld::Get().bulletWorld();
    const float dt = Time::fixedDeltaTime();
    for (auto _ : state) world->stepSimulation(dt, 0, dt);
}

BENCHMARK(BM_CheckupContacts_Place)->Iterations(kFrames)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckupContacts_Step)->Iterations(kFrames)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckupContacts_Bullet)->Iterations(kFrames)->Repetitions(5)->Unit(benchmark::kMicrosecond);

}  // namespace
