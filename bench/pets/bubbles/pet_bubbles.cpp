// One frame of 10, 30 and 100 live terriers (behaviour off), each with two pending reactions
// (Shake and SnowBall, whose template delays keep them waiting) and two showing care buttons
// (Feed and Groom), plus one PetReactTrigger broadcast (a Cannon whose source is out of every
// gate). The bubbles' and reactions' share is the frame with them less the same frame of the same
// pets once they are gone and without the broadcast, measured in the same run. Targets: that share linear in pets
// (ratio_to_10: per pet against the 10-pet run of the same execution) and under 150 us for 30
// pets (15 % of the 1 ms habitat frame).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/core/managers/BenchManagers.h"
#include "content/assets/AssetManager.h"
#include "content/tables/DataManager.h"
#include "core/managers/Manager.h"
#include "core/managers/ManagerDirector.h"
#include "core/signals/Signal.h"
#include "core/tween/LumoTween.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "pets/bubbles/PetBubbleManager.h"
#include "pets/bubbles/PetBubbleTemplates.h"
#include "pets/builder/PetBuilder.h"
#include "pets/builder/PetTemplates.h"
#include "pets/live/PetController.h"

namespace {

double g_perPetAt10 = 0.0;

struct BubbleWorld {
    std::unique_ptr<engine::Engine> eng = std::make_unique<engine::Engine>();
    std::string dir;
    PetBuilder* builder = nullptr;
    std::vector<PetController*> pets;
    engine::GameObject* source = nullptr;
    bool ready = false;

    explicit BubbleWorld(int count) {
        dir = BenchManagers::MakeDataFolder("petapp_bubble_bench");
        engine::ContentCatalog::RegisterText(
            "PetsData",
            R"({"Id": "PetsData", "Version": 1, "Tag": "", "DefaultPet": "terrier", "Pets": [
                {"Id": "terrier", "Asset": "Pet_Terrier"}]})",
            {"Data"});
        Manager::Wire<AssetManager>();
        Manager::Wire<DataManager>();
        Manager::Wire<PetBuilder>();
        Manager::Wire<PetBubbleManager>();
        engine::GameObject::Create("LumoTween")->AddComponent<LumoTween>();
        engine::GameObject* root = engine::GameObject::Create("ManagerDirector");
        auto* director = root->AddComponent<ManagerDirector>();
        auto* assets = engine::GameObject::Create("AssetManager", root->transform())->AddComponent<AssetManager>();
        auto* data = engine::GameObject::Create("DataManager", root->transform())->AddComponent<DataManager>();
        builder = engine::GameObject::Create("PetBuilder", root->transform())->AddComponent<PetBuilder>();
        PetTemplates::SetUpBuilder(*builder);
        auto* bubbles = engine::GameObject::Create("PetBubbleManager", root->transform())->AddComponent<PetBubbleManager>();
        PetBubbleTemplates::SetUpManager(*bubbles);
        director->InitializationSequence.Groups = {{"Core", {assets}}, {"Data", {data}}, {"Features", {builder, bubbles}}};
        if (!BenchManagers::Start(*director, *eng)) return;
        int answered = 0;
        for (int i = 0; i < count; ++i) {
            const engine::Vector3 at(static_cast<float>(i % 20) * 3.0f - 30.0f, 0.0f, static_cast<float>(i / 20) * 3.0f);
            builder->StartRoutine(builder->InstantiatePet(
                "terrier", nullptr, at,
                [this, &answered](PetController* pet) {
                    ++answered;
                    if (pet != nullptr) pets.push_back(pet);
                },
                false, false));
        }
        for (int i = 0; i < 10 && answered < count; ++i) eng->Step();
        source = engine::GameObject::Create("FarCannon");
        source->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 1000.0f));
        ready = static_cast<int>(pets.size()) == count;
    }
    ~BubbleWorld() {
        eng.reset();
        std::filesystem::remove_all(dir);
    }

    void Load() {
        PetReaction waiting;
        waiting.Delay = 1e6f;
        for (PetController* pet : pets) pet->PersonalityController().ReactTo(PetReactTrigger::Shake, &waiting);
        eng->StepSeconds(0.55f);  // the gap between two triggers
        for (PetController* pet : pets) {
            pet->PersonalityController().ReactTo(PetReactTrigger::SnowBall, &waiting);
            pet->BubbleController().DisplayBubble(PetBubbleType::Feed, 0.0f, 0.8f, 1.35f, true, false);
            pet->BubbleController().DisplayBubble(PetBubbleType::Groom, 0.0f, 0.8f, 1.35f, true, false);
        }
        eng->StepSeconds(1.0f);  // the buttons have popped
    }
    void Unload() {
        for (PetController* pet : pets) {
            pet->PersonalityController().StopReactTo(PetReactTrigger::Shake);
            pet->PersonalityController().StopReactTo(PetReactTrigger::SnowBall);
            pet->BubbleController().HideAllBubbles(0.0f);
        }
        eng->StepSeconds(1.0f);
    }
    // Microseconds a frame over `frames` frames, each with its broadcast when asked.
    double Frames(int frames, bool broadcast) {
        PetReaction cannon;
        cannon.Source.Transform = source->transform();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) {
            if (broadcast) Signal::Send<SignalType::PetReactTrigger>(PetReactTrigger::Cannon, cannon);
            eng->Step();
        }
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / frames;
    }
};

void BM_PetBubblesFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BubbleWorld w(count);
    if (!w.ready) {
        state.SkipWithError("the pets were not built");
        return;
    }
    constexpr int kFrames = 20;
    double loaded = 0.0, bare = 0.0;
    w.Load();
    for (auto _ : state) loaded += w.Frames(kFrames, true);
    const double runs = static_cast<double>(state.iterations());
    w.Unload();
    for (int i = 0; i < static_cast<int>(runs); ++i) bare += w.Frames(kFrames, false);
    const double frame = loaded / runs, share = (loaded - bare) / runs;
    const double perPet = share / static_cast<double>(count);
    if (count == 10) g_perPetAt10 = perPet;
    state.counters["frame_us"] = frame;
    state.counters["bare_frame_us"] = bare / runs;
    state.counters["bubbles_us"] = share;
    state.counters["bubbles_us_per_pet"] = perPet;
    state.counters["ratio_to_10"] = g_perPetAt10 > 0.0 ? perPet / g_perPetAt10 : 0.0;
}
BENCHMARK(BM_PetBubblesFrame)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
