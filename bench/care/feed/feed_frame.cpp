// One feeding-place frame at the treat limit: 250 dispensed treats falling and settling on the
// floor in front of the pet, the 30 container treats frozen in their pile, the three zones with
// their treat sets, and the landing marker following a released treat with the place's
// prediction every frame. Beside it, bare stepSimulation on the same Bullet world (the same
// bodies and shapes). Each form starts from a fresh scene and runs the same 300 frames.
//
// And the prediction itself beside a plain loop of the same 100 vector steps.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <string>

#include "care/feed/FeedLocation.h"
#include "care/feed/PetTreat.h"
#include "care/feed/TreatDropPredictor.h"
#include "care/feed/TreatTrigger.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Application.h"

namespace {

using namespace engine;

constexpr int kFrames = 300;

// The place's landing marker: moved every frame to where the followed body will be 0.125 s on.
class MarkerFollow : public Component {
public:
    Ref<Rigidbody> Body;

protected:
    void Update() override {
        if (Body) transform()->SetPosition(FeedLocation::Predict(Body.Get(), Body->transform()->position(), Body->velocity(), 0.125f));
    }
};

GameObject* Block(const std::string& name, const Vector3& at, const Vector3& size, bool trigger = false) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(at);
    auto* box = object->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return object;
}

GameObject* TreatObject(const std::string& name, const Vector3& at, bool kinematic) {
    GameObject* treat = GameObject::Create(name);
    treat->transform()->SetPosition(at);
    treat->AddComponent<PetTreat>();
    treat->AddComponent<BoxCollider>()->SetSize(Vector3(0.6f, 0.3f, 0.3f));
    treat->AddComponent<Rigidbody>()->SetIsKinematic(kinematic);
    return treat;
}

struct FeedScene {
    Engine engine;
    FeedScene() {
        Application::SetTargetFrameRate(60);
        Time::SetFixedDeltaTime(1.0f / 60.0f);  // one physics step a frame
        Physics::SetGravity(FeedLocation::FeedGravity());
        Block("Floor", Vector3(0, -3.25f, 0), Vector3(30, 0.5f, 12));
        Block("DragWall", Vector3(0, 5, -1), Vector3(30, 20, 0.2f));
        Block("FrontWall", Vector3(0, 5, -3.4f), Vector3(30, 20, 0.2f));
        Block("LeftWall", Vector3(-5.3f, 5, -1), Vector3(0.2f, 20, 6));
        Block("RightWall", Vector3(5.3f, 5, -1), Vector3(0.2f, 20, 6));
        Block("Pedestal", Vector3(3, -2.85f, -2), Vector3(1.2f, 0.3f, 1.2f));
        const struct {
            const char* name;
            Vector3 at, size;
            TreatTrigger::TriggerType type;
        } zones[] = {{"ChompTrigger", {0.75f, -1.1f, -1.9f}, {1.6f, 1.4f, 1.6f}, TreatTrigger::TriggerType::CHOMP},
                     {"InterestTrigger", {0.5f, -1, -2}, {4, 4, 2.4f}, TreatTrigger::TriggerType::INTEREST},
                     {"FlavorTargetArea", {3, -2, -2}, {1.4f, 1.6f, 1.6f}, TreatTrigger::TriggerType::FLAVOR}};
        for (const auto& z : zones) {
            GameObject* object = Block(z.name, z.at, z.size, true);
            auto* zone = object->AddComponent<TreatTrigger>();
            zone->Type = z.type;
            zone->Collider = object->GetComponent<BoxCollider>();
        }
        GameObject* last = nullptr;
        for (int i = 0; i < 250; ++i)
            last = TreatObject("Treat" + std::to_string(i), Vector3(-4.5f + 0.7f * (i % 13), -1.5f + 0.4f * (i / 13), -2.0f - 0.1f * (i % 3)), false);
        for (int i = 0; i < 30; ++i)
            TreatObject("Container" + std::to_string(i), Vector3(-4.1f + 0.5f * (i % 3), 0.7f + 0.3f * (i / 3), 0), true);
        GameObject* marker = GameObject::Create("Predictor");
        marker->AddComponent<TreatDropPredictor>();
        marker->AddComponent<SphereCollider>()->SetRadius(0.12f);
        marker->GetComponent<SphereCollider>()->SetIsTrigger(true);
        marker->AddComponent<Rigidbody>()->SetIsKinematic(true);
        marker->AddComponent<MarkerFollow>()->Body = last->GetComponent<Rigidbody>();
        engine.Step();  // Awake and Start
    }
};

void BM_FeedFrame_Place(benchmark::State& state) {
    FeedScene scene;
    for (auto _ : state) scene.engine.Step();
}

void BM_FeedFrame_Bullet(benchmark::State& state) {
    FeedScene scene;
    btDiscreteDynamicsWorld* world = PhysicsWorld::Get().bulletWorld();
    const float dt = Time::fixedDeltaTime();
    for (auto _ : state) world->stepSimulation(dt, 0, dt);
}

void BM_Predict_Place(benchmark::State& state) {
    Vector3 p(1, 2, 3), v(4, 5, 0);
    for (auto _ : state) {
        Vector3 at = FeedLocation::Predict(nullptr, p, v, 10.0f);  // never reached: all 100 steps
        benchmark::DoNotOptimize(at);
        p.x += 1e-6f;
    }
}

void BM_Predict_Plain(benchmark::State& state) {
    const float dt = 0.02f;
    const float g[3] = {0, -50, 0};
    float p0[3] = {1, 2, 3};
    for (auto _ : state) {
        float p[3] = {p0[0], p0[1], p0[2]}, s[3] = {4 * dt, 5 * dt, 0};
        for (int n = 1; n <= 100; ++n)
            for (int k = 0; k < 3; ++k) {
                s[k] = (s[k] + g[k] * dt * dt) * (1.0f - dt * 0.0f);
                p[k] += s[k];
            }
        benchmark::DoNotOptimize(p);
        p0[0] += 1e-6f;
    }
}

BENCHMARK(BM_FeedFrame_Place)->Iterations(kFrames)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FeedFrame_Bullet)->Iterations(kFrames)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Predict_Place);
BENCHMARK(BM_Predict_Plain);

}  // namespace
