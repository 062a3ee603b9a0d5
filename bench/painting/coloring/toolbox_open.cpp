// The frame that opens the colouring book's tool box on the colours drawer: the studio's tools of
// "SkBToolsData" (11 tool panels on the list, each with its model) bound again, and a new colours
// drawer with its ring of the shipped colours, beside the bare AddModule and SetData calls for
// the same panels (11 "Tool_Swatch" with their tools, one ring of "Marker_Swatch" with colours)
// and one engine frame, in the same run. The box was shown once before, as on a second opening.
// Targets: within 1.3x of the bare calls, and within one 16.7 ms frame.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/assets/AssetManager.h"
#include "content/inventory/InvType.h"
#include "content/inventory/ToolItem.h"
#include "content/tables/ColorsData.h"
#include "content/tables/DataManager.h"
#include "core/managers/Manager.h"
#include "core/managers/ManagerDirector.h"
#include "core/managers/ManagerInitSequence.h"
#include "core/tween/LumoTween.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "painting/coloring/ColoringDrawer.h"
#include "painting/coloring/ColoringHud_Ctrl.h"
#include "painting/coloring/ColoringToolsSetup.h"
#include "painting/coloring/ColoringTools_Ctrl.h"
#include "painting/coloring/ColorsDrawer.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/lists/InfiniteScroll.h"
#include "painting/lists/InfiniteScrollModule.h"
#include "painting/surfaces/SurfaceManager.h"
#include "painting/surfaces/SurfaceStack.h"
#include "places/dialogs/DialogManager.h"
#include "places/framework/LocationManager.h"

namespace {

// The managers of the painting screens on the shipped assets, a painting stack with the studio's
// inventory, the HUD shown and the studio's tool box shown once and hidden again.
struct World {
    engine::Engine engine;
    DialogManager* dialogs = nullptr;
    SurfaceManager* surfaces = nullptr;
    ColoringTools_Ctrl* box = nullptr;
    int ringWidth = 0;

    World() {
        engine::LogCapture log;
        engine::Screen::SetResolution(2048, 1536);
        engine::Application::SetStreamingAssetsPath(PETAPP_ASSETS_DIR);
        Manager::Wire<AssetManager>();
        Manager::Wire<DataManager>();
        Manager::Wire<DialogManager>();
        Manager::Wire<LocationManager>();
        engine::GameObject::Create("LumoTween")->AddComponent<LumoTween>();
        auto* director = engine::GameObject::Create("ManagerDirector")->AddComponent<ManagerDirector>();
        auto* assets = engine::GameObject::Create("AssetManager")->AddComponent<AssetManager>();
        auto* data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        dialogs = engine::GameObject::Create("DialogManager")->AddComponent<DialogManager>();
        auto* places = engine::GameObject::Create("LocationManager")->AddComponent<LocationManager>();
        ManagerInitGroup group;
        group.GroupName = "Screens";
        group.Managers = {assets, data, dialogs, places};
        director->InitializationSequence.Groups.push_back(group);
        director->RegisterManagers();
        for (ManagerBase* manager : {static_cast<ManagerBase*>(assets), static_cast<ManagerBase*>(data), static_cast<ManagerBase*>(dialogs), static_cast<ManagerBase*>(places)})
            Run(manager, manager->BaseInitialize());
        surfaces = SurfaceStack::Build(false);
        surfaces->Initialize();
        Run(surfaces->Assets.Get(), surfaces->Assets->LoadColoringAssets(true, false, true));
        dialogs->Show<ColoringHud_Ctrl>();
        Frames(30);
        Open();
        Frames(120);
        box = dialogs->GetDialog<ColoringTools_Ctrl>();
        if (box == nullptr) {
            for (const std::string& line : log.Texts()) std::fprintf(stderr, "%s\n", line.c_str());
            std::abort();
        }
        if (auto* colours = box ? dynamic_cast<ColorsDrawer*>(box->ActiveDrawer()) : nullptr)
            ringWidth = colours->Scroll->Width;
        Hide();
    }

    void Run(engine::Component* owner, engine::Routine routine) {
        engine::RoutineHandle handle = owner->StartRoutine(std::move(routine));
        for (int i = 0; i < 1000 && !handle.IsDone(); ++i) engine.Step();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step();
    }
    void Open() {
        auto setup = std::make_shared<ColoringToolsSetup>(engine::Color(1.0f, 1.0f, 1.0f, 1.0f), std::vector<std::string>());
        setup->SkB = true;
        dialogs->Show<ColoringTools_Ctrl>("PerspectiveCanvas", setup);
    }
    // Hides the box and lets its exit and the drawer's slide end.
    void Hide() {
        dialogs->Hide<ColoringTools_Ctrl>();
        for (int i = 0; i < 200 && !(box->IsHidden() && box->ActiveDrawer() == nullptr); ++i) engine.Step();
        Frames(2);
    }
    // Shows the box again up to the frame whose update starts its entry.
    void ShowUpToEntry() {
        Open();
        for (int i = 0; i < 60 && !box->EntryPending(); ++i) engine.Step();
    }
};

World& TheWorld() {
    static World* world = new World();
    return *world;
}

void BM_ToolBoxOpenFrame(benchmark::State& state) {
    World& world = TheWorld();
    if (!world.box || !world.box->EntryPending()) world.ShowUpToEntry();
    int panels = 0;
    for (auto _ : state) {
        world.engine.Step();
        state.PauseTiming();
        panels = world.box->ToolsScroll->SlotCount();
        if (auto* colours = dynamic_cast<ColorsDrawer*>(world.box->ActiveDrawer())) panels += colours->Scroll->SlotCount();
        world.Hide();
        world.ShowUpToEntry();
        state.ResumeTiming();
    }
    state.counters["panels"] = panels;
}
BENCHMARK(BM_ToolBoxOpenFrame)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_BareAddModules(benchmark::State& state) {
    World& world = TheWorld();
    ColoringTools_Ctrl* box = world.box;
    engine::RectTransform* parent = engine::RectTransform::Create("BareParent", box->transform());
    std::vector<std::shared_ptr<ToolItem>> tools = world.surfaces->Assets->GetItemList<ToolItem>(InvType::Tool);
    std::vector<std::shared_ptr<SwatchData>> colours = world.surfaces->Assets->GetItemList<SwatchData>(InvType::Color);
    std::vector<InfiniteScrollModule*> made;
    int panels = 0;
    for (auto _ : state) {
        for (int i = 0; i < 11 && !tools.empty(); ++i) {
            auto* panel = box->AddModule<InfiniteScrollModule>("Tool_Swatch", parent->transform(), engine::Vector3());
            if (panel) panel->SetData(tools[i % tools.size()]);
            made.push_back(panel);
        }
        for (int i = 0; i < world.ringWidth && !colours.empty(); ++i) {
            auto* panel = box->AddModule<InfiniteScrollModule>("Marker_Swatch", parent->transform(), engine::Vector3());
            if (panel) panel->SetData(colours[i % colours.size()]);
            made.push_back(panel);
        }
        world.engine.Step();
        state.PauseTiming();
        panels = static_cast<int>(made.size());
        for (InfiniteScrollModule* panel : made)
            if (panel) box->DestroyModule(panel);
        made.clear();
        world.engine.Step();
        state.ResumeTiming();
    }
    state.counters["panels"] = panels;
}
BENCHMARK(BM_BareAddModules)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
