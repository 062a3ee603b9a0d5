// A scroll scene's frame: 300 scene objects of 8 sprite renderers each, 30 of which moved this
// frame and re-sort through SceneObject::UpdateSpriteOrder, beside a plain loop writing the same
// orders from flat arrays of the same renderers (target: within 2x); and the near-screen pass over
// 30 live pets through the place's camera (target: under 1 % of a 16.7 ms frame, 167 us).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/pets/builder/PetBenchWorld.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "pets/live/PetController.h"
#include "places/framework/LocationManager.h"
#include "places/framework/LocationStandIn.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "pets/scroll/SceneObject.h"
#include "pets/scroll/ScrollScene.h"
#include "pets/scroll/SpriteDepth.h"

namespace {

// Three benchmarks share one lazily built SortWorld, so the depths and sorting orders one leaves
// behind are where the next begins. The two sorting runs first shift a block of props with Move,
// then give that block new orders, either through each SceneObject or through the flat renderer
// and offset arrays. The third run leaves the props alone and repeats FrustumPass over the pets
// registered during construction. Engine frames are stepped only while the world is built, never
// inside a timed loop.
constexpr int kObjects = 300;
constexpr int kRenderers = 8;
// Must divide kObjects evenly: Move takes blocks of this size, and the last one, 270 to 299, has
// to end inside the object list.
constexpr int kMoved = 30;

constexpr int kPets = 30;

// The least a place needs to be made current: it carries the camera given to SetCam, and its
// Terminate does nothing.
class BenchPlace : public LocationStandIn {
public:
    std::string Parent() const override { return ""; }
    void Terminate() override {}
};

// The raw pointers here refer to engine objects made in the constructor. base stands first because
// that construction runs on its engine and builder.
struct SortWorld {
    PetBenchWorld base;
    ScrollScene* scene = nullptr;
    std::vector<PetController*> pets;
    std::vector<SceneObject*> objects;
    std::vector<engine::SpriteRenderer*> renderers;  // kRenderers per object, in order
    // Parallel to renderers: the order, 0 to 7, each sprite had within its own object before any
    // sorting.
    std::vector<int> offsets;

    SortWorld() {
        // A current place with its camera, for the near-screen test.
        Manager::Wire<LocationManager>();
        auto* places = engine::GameObject::Create("LocationManager")->AddComponent<LocationManager>();
        auto* camera = engine::GameObject::Create("EnvCam")->AddComponent<engine::Camera>();
        camera->transform()->SetPosition(engine::Vector3(0.0f, 2.5f, -9.0f));
        camera->SetFieldOfView(40.0f);
        auto* place = engine::GameObject::Create("BenchPlace")->AddComponent<BenchPlace>();
        place->SetCam(camera);
        places->NewSceneLoaded(place);

        scene = engine::GameObject::Create("ScrollScene")->AddComponent<ScrollScene>();
        // Prop depths run from 0 to 7.8, so they all stay below this value. The plain loop reads
        // the same field.
        scene->SpriteSortBackWall = 8.0f;
        scene->EnvCam = camera;
        int answered = 0;
        for (int i = 0; i < kPets; ++i)
            base.builder->StartRoutine(base.builder->InstantiatePet(
                "terrier", nullptr, engine::Vector3(static_cast<float>(i * 3 - 45), 0, 0),
                [this, &answered](PetController* pet) {
                    ++answered;
                    if (pet) pets.push_back(pet);
                },
                false, true));
        // A pet that comes back null still counts as answered, so a failed build does not use up
        // all 20 frames; BM_NearScreenPass notices the shortage by the size of pets.
        for (int i = 0; i < 20 && answered < kPets; ++i) base.eng->Step();
        for (PetController* pet : pets) scene->RegisterPet(pet);
        for (int i = 0; i < kObjects; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Prop");
            // Object 45, for example, stands at x 15 and z 1.0.
            go->transform()->SetPosition(engine::Vector3(static_cast<float>(i % 60) - 30.0f, 0.0f, (i % 40) * 0.2f));
            for (int r = 0; r < kRenderers; ++r) {
                auto* sprite = engine::GameObject::Create("Sprite", go->transform())->AddComponent<engine::SpriteRenderer>();
                sprite->SetSortingOrder(r);
                renderers.push_back(sprite);
                offsets.push_back(r);
            }
            auto* object = go->AddComponent<SceneObject>();
            object->Scene = scene;
            object->LoadSprites();
            objects.push_back(object);
        }
        base.eng->Step();
    }

    // Moves this frame's 30 objects a little in depth.
    int Move(int frame) {
        // Frame 0 takes objects 0 to 29, frame 9 takes 270 to 299, and frame 10 starts again at 0.
        const int first = (frame * kMoved) % kObjects;
        for (int i = 0; i < kMoved; ++i) {
            engine::Transform* t = objects[static_cast<size_t>(first + i)]->transform();
            engine::Vector3 p = t->position();
            // A block comes round every 10 frames, and by then its depths have shifted by 10 of
            // the 40 steps, so the orders have to be worked out afresh. In frame 12, i = 5 puts
            // object 65 at z 3.4.
            p.z = static_cast<float>((frame + i) % 40) * 0.2f;
            t->SetPosition(p);
        }
        return first;
    }
};

// Built on the first call, which each benchmark makes before its timed loop, so construction is
// not measured.
SortWorld& World() {
    static SortWorld world;
    return world;
}

void BM_SceneObjectSort(benchmark::State& state) {
    SortWorld& w = World();
    int frame = 0;
    for (auto _ : state) {
        // Move is timed here and in the plain loop alike, so its cost weighs on both sides.
        const int first = w.Move(frame++);
        for (int i = 0; i < kMoved; ++i) w.objects[static_cast<size_t>(first + i)]->UpdateSpriteOrder();
        benchmark::ClobberMemory();
    }
    state.counters["renderers"] = kMoved * kRenderers;
}

void BM_PlainOrderLoop(benchmark::State& state) {
    SortWorld& w = World();
    int frame = 0;
    for (auto _ : state) {
        const int first = w.Move(frame++);
        for (int i = 0; i < kMoved; ++i) {
            const size_t o = static_cast<size_t>(first + i);
            const float z = w.objects[o]->transform()->position().z;
            for (int r = 0; r < kRenderers; ++r) {
                // Renderers lie eight to an object: object 31, renderer 2 is entry 250.
                const size_t k = o * kRenderers + static_cast<size_t>(r);
                w.renderers[k]->SetSortingOrder(SpriteDepth::Order(w.scene->SpriteSortBackWall, z, w.offsets[k]));
            }
        }
        benchmark::ClobberMemory();
    }
    state.counters["renderers"] = kMoved * kRenderers;
}

void BM_NearScreenPass(benchmark::State& state) {
    SortWorld& w = World();
    // With fewer pets the pass would have less to do and report a flattering time, so the run
    // fails instead.
    if (static_cast<int>(w.pets.size()) != kPets) {
        state.SkipWithError("the pets were not built");
        return;
    }
    for (auto _ : state) {
        // Nothing moves between iterations, so each pass tests the same poses.
        w.scene->FrustumPass();
        benchmark::ClobberMemory();
    }
    state.counters["pets"] = static_cast<double>(w.pets.size());
}

BENCHMARK(BM_SceneObjectSort);
BENCHMARK(BM_PlainOrderLoop);
BENCHMARK(BM_NearScreenPass)->Unit(benchmark::kMicrosecond);

}  // namespace
