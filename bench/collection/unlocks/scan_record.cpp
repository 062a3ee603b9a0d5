// UnlockManager::HandleScanSuccess recording six results (a typed code's road, no reveal open)
// over player saves of 10, 100 and 500 unlock records, each result written at once as the scan
// road writes it. Targets: cost linear in the records (compare each run with the 10-record run
// of the same execution), six results over 500 records under 16.7 ms.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/core/managers/BenchManagers.h"
#include "collection/unlocks/UnlockManager.h"
#include "content/saves/SaveManager.h"
#include "core/managers/Manager.h"
#include "core/managers/ManagerDirector.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

constexpr int kResults = 6;

struct RecordWorld {
    std::unique_ptr<engine::Engine> eng = std::make_unique<engine::Engine>();
    std::string dir;
    SaveManager* saves = nullptr;
    UnlockManager* unlocks = nullptr;
    bool ready = false;

    RecordWorld() {
        dir = BenchManagers::MakeDataFolder("petapp_record_bench");
        Manager::Wire<SaveManager>();
        Manager::Wire<UnlockManager>();
        engine::GameObject* root = engine::GameObject::Create("ManagerDirector");
        auto* director = root->AddComponent<ManagerDirector>();
        saves = engine::GameObject::Create("SaveManager", root->transform())->AddComponent<SaveManager>();
        unlocks = engine::GameObject::Create("UnlockManager", root->transform())->AddComponent<UnlockManager>();
        director->InitializationSequence.Groups = {{"Saves", {saves}}, {"Features", {unlocks}}};
        ready = BenchManagers::Start(*director, *eng);
    }
    ~RecordWorld() {
        eng.reset();
        std::filesystem::remove_all(dir);
    }

    // A save of exactly `records` unlock records, the six scanned pets among none of them.
    void Fill(int records) {
        saves->ClearPlayerSaveData();
        for (int i = 0; i < records; ++i)
            saves->UnlockPet("owned_" + std::to_string(i), UnlockMethod::Debug, "", 0, false);
    }
};

RecordWorld& World() {
    static RecordWorld* world = new RecordWorld();
    return *world;
}

void BM_HandleScanSuccess(benchmark::State& state) {
    RecordWorld& w = World();
    if (!w.ready) {
        state.SkipWithError("the save and unlock managers did not start");
        return;
    }
    const int records = static_cast<int>(state.range(0));
    std::vector<RevealResult> results;
    for (int i = 0; i < kResults; ++i) results.emplace_back("scanned_" + std::to_string(i), 0);
    w.Fill(records);
    for (auto _ : state) {
        // The six scanned pets are new again in each pass: the save is rebuilt outside the clock.
        state.PauseTiming();
        w.Fill(records);
        state.ResumeTiming();
        w.unlocks->HandleScanSuccess(results, UnlockMethod::Manual, false);
    }
    if (static_cast<int>(w.saves->GetUnlockedPets().size()) != records + kResults)
        state.SkipWithError("not every result was recorded");
    state.counters["records"] = records;
}
BENCHMARK(BM_HandleScanSuccess)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
