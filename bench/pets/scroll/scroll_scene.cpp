// A scroll scene's frame of depth sorting: 300 scene objects of 8 sprite renderers each, 30 of
// which moved this frame and re-sort through SceneObject::UpdateSpriteOrder, beside a plain loop
// writing the same orders from flat arrays of the same renderers (target: within 2x).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "pets/scroll/SceneObject.h"
#include "pets/scroll/ScrollScene.h"
#include "pets/scroll/SpriteDepth.h"

namespace {

constexpr int kObjects = 300;
constexpr int kRenderers = 8;
constexpr int kMoved = 30;

struct SortWorld {
    std::unique_ptr<engine::Engine> eng = std::make_unique<engine::Engine>();
    ScrollScene* scene = nullptr;
    std::vector<SceneObject*> objects;
    std::vector<engine::SpriteRenderer*> renderers;  // kRenderers per object, in order
    std::vector<int> offsets;

    SortWorld() {
        scene = engine::GameObject::Create("ScrollScene")->AddComponent<ScrollScene>();
        scene->SpriteSortBackWall = 8.0f;
        for (int i = 0; i < kObjects; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Prop");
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
        eng->Step();
    }

    // Moves this frame's 30 objects a little in depth.
    int Move(int frame) {
        const int first = (frame * kMoved) % kObjects;
        for (int i = 0; i < kMoved; ++i) {
            engine::Transform* t = objects[static_cast<size_t>(first + i)]->transform();
            engine::Vector3 p = t->position();
            p.z = static_cast<float>((frame + i) % 40) * 0.2f;
            t->SetPosition(p);
        }
        return first;
    }
};

SortWorld& World() {
    static SortWorld world;
    return world;
}

void BM_SceneObjectSort(benchmark::State& state) {
    SortWorld& w = World();
    int frame = 0;
    for (auto _ : state) {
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
                const size_t k = o * kRenderers + static_cast<size_t>(r);
                w.renderers[k]->SetSortingOrder(SpriteDepth::Order(w.scene->SpriteSortBackWall, z, w.offsets[k]));
            }
        }
        benchmark::ClobberMemory();
    }
    state.counters["renderers"] = kMoved * kRenderers;
}

BENCHMARK(BM_SceneObjectSort);
BENCHMARK(BM_PlainOrderLoop);

}  // namespace
