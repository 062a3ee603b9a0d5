// Carrying in a scroll scene and walking pets.
//
// BM_CarryStep_Worst: one carrying step (ScrollScene::MoveObject) at its most expensive: the
// drop-target ray finds nothing, the wall and floor rays both hit, the landing check meets a
// chain of nav obstacles on every one of its 10 box casts, and the only navigation mesh lies 1,000
// units away, so all 100 mesh searches (radius 2 to 200) fail. BM_CarryStep_Direct makes the same
// physics and navigation queries straight through Physics and NavMesh at the same points, in the
// same world. Target: the step within 1.2x of the direct queries.
//
// BM_WalkingPets/N: one engine frame with N (10, 30, 100) terriers walking back and forth;
// BM_WalkingAgents/N: the same frame with each pet's PetController switched off, so its agent
// walks alone. The difference is the pets' per-frame update (movement, turning, arrival,
// speed parameter). Targets: linear in pets; 30 pets under a quarter of the habitat's 1 ms
// frame budget (250 us).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/pets/builder/PetBenchWorld.h"
#include "core/util/SceneLayers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Ray.h"
#include "pets/live/PetController.h"
#include "pets/scroll/SceneMovable.h"
#include "pets/scroll/SceneObject.h"
#include "pets/scroll/ScrollScene.h"

namespace {

using engine::Vector3;

engine::GameObject* Box(const std::string& name, const char* layer, const Vector3& at, const Vector3& size,
                        bool trigger = false) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetLayer(engine::LayerMask::NameToLayer(layer));
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return go;
}

struct CarryWorld {
    std::unique_ptr<engine::Engine> eng = std::make_unique<engine::Engine>();
    ScrollScene* scene = nullptr;
    SceneMovable* carried = nullptr;
    Vector3 touch;
    // The direct queries' inputs, as the step makes them.
    engine::Ray ray;
    std::vector<Vector3> casts;
    Vector3 boxHalf{0.1f, 0.1f, 0.1f};
    Vector3 down;
    int interceptMask = 0, wallMask = 0, floorMask = 0, navMask = 0;
    bool ok = false;

    CarryWorld() {
        SceneLayers::Register();
        engine::GameObject* camObject = engine::GameObject::Create("EnvCam");
        auto* camera = camObject->AddComponent<engine::Camera>();
        camera->transform()->SetPosition(Vector3(0.0f, 2.5f, -9.0f));
        camera->SetFieldOfView(40.0f);
        Box("SceneFloor", "SceneFloor", Vector3(0, -0.05f, 3), Vector3(60, 0.1f, 10));
        Box("BackWall", "SceneWall", Vector3(0, 0, 8.05f), Vector3(60, 20, 0.1f));
        // The only navigation mesh, far away.
        engine::GameObject* far = engine::GameObject::Create("FarFloor");
        far->transform()->SetPosition(Vector3(1000, -0.5f, 0));
        far->AddComponent<engine::NavMeshGeometry>(engine::Mesh::Box(Vector3(10, 1, 10)));
        engine::GameObject::Create("FarMesh")->AddComponent<engine::NavMeshSurface>()->BuildNavMesh();

        scene = engine::GameObject::Create("ScrollScene")->AddComponent<ScrollScene>();
        scene->EnvCam = camera;
        scene->LeftDropEdge = -28;
        scene->RightDropEdge = 28;
        scene->MinDropEdge = -1;
        engine::GameObject* prop = engine::GameObject::Create("Carried");
        prop->SetLayer(engine::LayerMask::NameToLayer("SceneObject"));
        prop->transform()->SetPosition(Vector3(0, 1, 2));
        auto* box = prop->AddComponent<engine::BoxCollider>();
        box->SetSize(boxHalf * 2.0f);
        box->SetIsTrigger(true);
        auto* object = prop->AddComponent<SceneObject>();
        object->ObjCollider = box;
        object->NavCollider = box;
        carried = prop->AddComponent<SceneMovable>();
        scene->RegisterEnvObject(object);
        object->ColliderExtents = boxHalf;
        eng->Step();

        // The touch: the middle of the screen, over the floor in front of the wall.
        touch = camera->ViewportToScreenPoint(Vector3(0.5f, 0.1f, 10.0f));
        touch.z = 0;
        ray = camera->ScreenPointToRay(touch);
        interceptMask = 1 << engine::LayerMask::NameToLayer("SceneIntercept");
        wallMask = 1 << engine::LayerMask::NameToLayer("SceneWall");
        floorMask = 1 << engine::LayerMask::NameToLayer("SceneFloor");
        navMask = 1 << engine::LayerMask::NameToLayer("SceneNavCollider");
        engine::RaycastHit floor;
        if (!engine::Physics::Raycast(ray, floor, 150, floorMask, engine::QueryTriggerInteraction::Collide)) return;
        // Eleven obstacles 0.5 deep side by side behind the floor point: each push lands in the next.
        const float z0 = floor.point.z - 0.05f;
        for (int i = 0; i < 11; ++i)
            Box("Obstacle", "SceneNavCollider", Vector3(floor.point.x, 0.2f, z0 + 0.5f * static_cast<float>(i)),
                Vector3(2, 0.4f, 0.5f), true);
        eng->Step();
        // The points the step casts from: the raised floor point, then behind each obstacle.
        casts.push_back(Vector3(floor.point.x, floor.point.y + 0.75f, floor.point.z));
        for (int i = 0; i < 9; ++i) casts.push_back(Vector3(floor.point.x, 5.0f, z0 + 0.5f * static_cast<float>(i) + 0.36f));
        down = Vector3(floor.point.x, 5.0f, z0 + 0.5f * 9.0f + 0.36f);

        scene->SetEnvObjectInteraction(InteractType::Drag, object);
        scene->PickUpObject(touch, carried);
        // One step to check it takes the worst path: obstacles met, no mesh found.
        int lost = 0;
        const int sink = engine::Log::AddSink([&lost](const engine::LogLine& line) {
            if (line.text == "Unable to find Nav Mesh in Scene!") ++lost;
        });
        scene->MoveObject(touch, Vector3(1, 0, 0));
        engine::Log::RemoveSink(sink);
        ok = lost == 1 && scene->OriginalCollisionCenter() != 0.0f;
    }
};

CarryWorld& Carry() {
    static CarryWorld world;
    return world;
}

void BM_CarryStep_Worst(benchmark::State& state) {
    CarryWorld& w = Carry();
    if (!w.ok) {
        state.SkipWithError("the step does not take the worst path");
        return;
    }
    for (auto _ : state) {
        w.scene->MoveObject(w.touch, Vector3(1, 0, 0));
        benchmark::ClobberMemory();
    }
}

void BM_CarryStep_Direct(benchmark::State& state) {
    CarryWorld& w = Carry();
    if (!w.ok) {
        state.SkipWithError("the step does not take the worst path");
        return;
    }
    int hits = 0;
    const auto collide = engine::QueryTriggerInteraction::Collide;
    for (auto _ : state) {
        engine::RaycastHit hit;
        int found = 0;
        found += engine::Physics::Raycast(w.ray, hit, 40, w.interceptMask, collide);
        found += engine::Physics::Raycast(w.ray, hit, 150, w.wallMask, collide);
        found += engine::Physics::Raycast(w.ray, hit, 150, w.floorMask, collide);
        for (const Vector3& from : w.casts)
            found += engine::Physics::BoxCast(from, w.boxHalf, Vector3::Down(), hit, engine::Quaternion::Identity(), 20,
                                              w.navMask, collide);
        found += engine::Physics::Raycast(w.down, Vector3::Down(), hit, 150, w.floorMask, collide);
        engine::NavMeshHit nav;
        for (int i = 1; i <= 100; ++i) found += engine::NavMesh::SamplePosition(w.down, nav, 2.0f * static_cast<float>(i), -1);
        benchmark::DoNotOptimize(found);
        hits = found;
    }
    // Wall, floor, 10 obstacles and the floor below hit; no mesh is found.
    if (hits != 13) state.SkipWithError("the direct queries missed");
}

// ---- Walking pets

struct WalkWorld {
    PetBenchWorld base;
    std::vector<PetController*> pets;

    explicit WalkWorld(int count) {
        engine::GameObject* floor = engine::GameObject::Create("Floor");
        floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
        floor->AddComponent<engine::NavMeshGeometry>(engine::Mesh::Box(Vector3(200, 1, 40)));
        engine::GameObject::Create("Mesh")->AddComponent<engine::NavMeshSurface>()->BuildNavMesh();
        int answered = 0;
        for (int i = 0; i < count; ++i)
            base.builder->StartRoutine(base.builder->InstantiatePet(
                "terrier", nullptr, Home(i),
                [this, &answered](PetController* pet) {
                    ++answered;
                    if (pet) pets.push_back(pet);
                },
                true, true));
        for (int i = 0; i < 30 && answered < count; ++i) base.eng->Step();
        base.eng->Step();
        for (size_t i = 0; i < pets.size(); ++i) Send(i);
        for (int i = 0; i < 30; ++i) base.eng->Step();
    }

    static Vector3 Home(size_t i) { return Vector3(static_cast<float>(i % 20) * 4.0f - 40.0f, 0, static_cast<float>(i / 20) * 3.0f - 8.0f); }

    // Walks 3 units one way, then back, for ever.
    void Send(size_t i) {
        PetController* pet = pets[i];
        const Vector3 home = Home(i);
        const bool atHome = Vector3::Distance(pet->transform()->position(), home) < 1.5f;
        pet->SetDestination(atHome ? home + Vector3(3, 0, 0) : home, 1.5f, [this, i] { Send(i); });
    }

    void SetControllers(bool on) {
        for (PetController* pet : pets) pet->SetEnabled(on);
    }
};

void Walk(benchmark::State& state, bool controllers) {
    const int count = static_cast<int>(state.range(0));
    WalkWorld w(count);
    if (static_cast<int>(w.pets.size()) != count) {
        state.SkipWithError("the pets were not built");
        return;
    }
    w.SetControllers(controllers);
    int frame = 0;
    for (auto _ : state) {
        // Without the controllers nobody checks arrival: send them on every 120 frames.
        if (!controllers && ++frame % 120 == 0)
            for (size_t i = 0; i < w.pets.size(); ++i) w.Send(i);
        w.base.eng->Step();
    }
    // (The CSV report wants the same counters on every run, so the check is an error instead.)
    // A pet stands for a frame or two at each arrival before it is sent on, so the last timed
    // frame may catch some standing: they get a few untimed frames to walk on.
    if (controllers) {
        const auto allMoving = [&w] {
            for (PetController* pet : w.pets)
                if (!pet->IsMoving()) return false;
            return true;
        };
        for (int i = 0; i < 60 && !allMoving(); ++i) w.base.eng->Step();
        if (!allMoving()) state.SkipWithError("a pet stood still");
    }
}

void BM_WalkingPets(benchmark::State& state) { Walk(state, true); }
void BM_WalkingAgents(benchmark::State& state) { Walk(state, false); }

BENCHMARK(BM_CarryStep_Worst)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CarryStep_Direct)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkingPets)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkingAgents)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
